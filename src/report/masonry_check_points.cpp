// Masonry checks at the check points: at the wall head, the wall foot, the point of maximum
// compression utilisation (or shear force) and the given depth, each design situation in full
// text with the governing forces, eccentricity, resistance, utilisation and verdict; then the
// planned eccentricity of the rare combination and the buckling checks; and the governing blocks
// before the closing. It renders what the verdict of the masonry results decided
// (masonry_verdict.h): which points, records and blocks.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "markup/free_text.h"
#include "markup/relation_signs.h"
#include "report/check_lines.h"
#include "report/check_text.h"
#include "report/masonry_sections.h"
#include "wallcalc/check_points.h"
#include "wall/kellerwand.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

// The refusal that ends a check: " (<reason>)  ⇒  Nachweis kann nicht erbracht werden !".
void Write_Refusal(FILE* f, const char* reason) {
  Report_Printf(f, " (%s)  %s  ╬_Nachweis kann nicht erbracht werden╬r !\n"_zev, reason, REPORT_ARROW);
}

// "Ausnutzung U = 0.732 < 1  ⇒  Nachweis erbracht" or the failure ("U > 10", or no ratio with
// the reason the record's flags give); `indent` blanks before it.
void Write_Utilisation(FILE* f, const char* indent, double U, int flags) {
  const char* reason = (flags & MW_PUNKT_ZUG)       ? "Zugkraft N╬\\Ed╬r > 0"_zev
                       : (flags & MW_PUNKT_ABBRUCH) ? "Berechnung nicht möglich"_zev
                                                    : "kein Tragwiderstand";
  Report_Printf(f, "%sAusnutzung %s\n", indent, Utilisation_Verdict(U, reason).c_str());
}

// A record whose check could not be made for a reason of its own: the checks could not run at
// the point, or the normal force is tensile (masonry carries none); true when it was written.
bool Write_Not_Checkable(FILE* f, const char* indent, int flags) {
  if (flags & MW_PUNKT_ABBRUCH) {
    Report_Printf(f, "%sBerechnung an dieser Stelle nicht möglich (Geometrie, Material oder Optionen)  %s  "
                     "╬_Nachweis kann nicht erbracht werden╬r !\n"_zev,
                  indent, REPORT_ARROW);
    return true;
  }
  if (flags & MW_PUNKT_ZUG) {
    Report_Printf(f, "%sZugkraft N╬\\Ed╬r > 0 (Mauerwerk nimmt keinen Zug auf)  %s  "
                     "╬_Nachweis kann nicht erbracht werden╬r !\n"_zev,
                  indent, REPORT_ARROW);
    return true;
  }
  return false;
}

// "<what> <resistance symbol> = 12.35 <unit>  ≥  <action symbol> = 10.00 <unit>": the resistance
// against its action with the sign of their single-precision comparison; a strict sign between two
// that two decimals print alike in the decimals in which they differ ("12.346 > 12.345"), the
// action in no more than the 0.001 to which the beam's forces are held.
std::string Resistance_Against_Action(const char* what, double resistance, const char* action_symbol, double action,
                                      const char* unit) {
  const char* sign = Get_Relation_Sign_GE(static_cast<float>(resistance), static_cast<float>(action));
  const DifferingDecimals n = Relation_Sign_Decimals(sign, action, 2, resistance, 2, KW_BALKEN_STELLEN);
  return Format_Check_Line("%s = %.*lf %s  %s  %s = %.*lf %s", what, n.b, resistance, unit, sign, action_symbol, n.a,
                           action, unit);
}

// "Nachweis entfällt" when the check was not carried out (false), else the governing forces
// when they are not zero.
bool Write_Carried_Out_And_Forces(FILE* f, const char* indent, const MwDruckErgebnis& x) {
  if ((x.flags & MW_PUNKT_ABBRUCH) && !(x.flags & MW_PUNKT_GEFUEHRT)) return !Write_Not_Checkable(f, indent, x.flags);
  if (!(x.flags & MW_PUNKT_GEFUEHRT)) {
    Report_Printf(f, "%sN╬\\Ed╬r ≥ 0 : Nachweis entfällt!\n"_zev, indent);
    return false;
  }
  if (std::fabs(x.N_Ed) > 0.001 || std::fabs(x.M_Ed) > 0.001) {
    Report_Printf(f, "%smaßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m"_zev,
                 indent, x.N_Ed, x.M_Ed);
    if (x.flags & MW_PUNKT_MAX_M_MIN_N) std::fputs("  ('max M + min N')", f);
    std::fputs("\n", f);
  }
  return !Write_Not_Checkable(f, indent, x.flags);
}

// Φ (refused when not above 0), the resistance N_Rd against N_Ed (compression positive) and
// the utilisation with its verdict.
void Write_Phi_Resistance_Utilisation(FILE* f, const char* indent, const MwDruckErgebnis& x) {
  Report_Printf(f, "%sAbminderungsfaktor φ = %.3lf"_zev, indent, x.Phi);
  if (x.flags & MW_PUNKT_PHI_NULL) return Write_Refusal(f, "╬Hφ ≤ 0╬r"_zev);
  std::fputs("\n", f);
  const double N = -x.N_Ed, R = -x.N_Rd;
  Report_Printf(f, "%s%s\n", indent,
                Resistance_Against_Action("aufnehmbare Kraft N╬\\Rd╬r"_zev, R, "N╬\\Ed╬r"_zev, N, "kN/m").c_str());
  Write_Utilisation(f, indent, x.U, x.flags);
}

// At a facing's step the part whose side a check shows (Masonry_Step_Part), with the thickness
// its e/d and Φ are taken with: "Oberwand d_v = 17.5 cm", "Wand in voller Dicke d = 30.0 cm";
// empty elsewhere.
std::string Step_Part(const Kellerwand* w, int k) {
  const double d = Kellerwand_Dicke_Am_Punkt(*w, k);
  switch (Masonry_Step_Part(w, k)) {
    case SlendernessPart::UpperWall: return Format_Check_Line("Oberwand d╬\\v╬r = %.1lf cm"_zev, d);
    case SlendernessPart::FullThickness: return Format_Check_Line("Wand in voller Dicke d = %.1lf cm", d);
    case SlendernessPart::Wall: break;
  }
  return "";
}

// The part line of a check at a facing's step (Step_Part), `indent` blanks before it.
void Write_Step_Part(FILE* f, const char* indent, const std::string& part) {
  if (!part.empty()) Report_Printf(f, "%s%s\n", indent, part.c_str());
}

void Write_Compression(FILE* f, const MwDruckErgebnis& x, const std::string& part = "") {
  std::fputs("   Nachweis für zentrische und exzentrische Druckbeanspruchung\n"_zev, f);
  Write_Step_Part(f, "     ", part);
  if (!Write_Carried_Out_And_Forces(f, "     ", x)) return;
  Report_Printf(f, "     Lastausmitte e╬\\d╬r = %.3lf m"_zev, x.e_d);
  if (x.flags & MW_PUNKT_ED_UEBER_D3) return Write_Refusal(f, "e╬\\d╬r > d/3"_zev);
  std::fputs("\n", f);
  Write_Phi_Resistance_Utilisation(f, "     ", x);
}

void Write_Bending_Tension(FILE* f, const MwBiegezugErgebnis& x, const std::string& part = "") {
  std::fputs("   Nachweis für Biegezugbeanspruchung (Bruchfuge parallel zur Lagerfuge)\n"_zev, f);
  Write_Step_Part(f, "     ", part);
  if (std::fabs(x.N_Ed) > 0.001 || std::fabs(x.M_Ed) > 0.001)
    Report_Printf(
        f, "     maßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m\n"_zev,
        x.N_Ed, x.M_Ed);
  if (!(x.flags & MW_PUNKT_GEFUEHRT)) {
    std::fputs("     M╬\\z,Ed╬r ≤ 0 : Nachweis entfällt!\n"_zev, f);
    return;
  }
  Report_Printf(f, "     Lastausmitte e╬\\d╬r = %.3lf m"_zev, x.e_d);
  if (x.flags & MW_PUNKT_ED_UEBER_D3) return Write_Refusal(f, "e╬\\d╬r > d/3"_zev);
  std::fputs("\n", f);
  std::fputs("     Biegebeanspruchung aus Horizontallast:\n", f);
  Report_Printf(f, "     %s\n",
                Resistance_Against_Action("aufnehmbares Moment M╬\\Rd╬r"_zev, x.M_zRd, "M╬\\Ed╬r"_zev, x.M_zEd, "kNm/m")
                    .c_str());
  Report_Printf(f, "     charakteristische Biegezugfestigkeit f╬\\x1╬r = %.3lf MN/m╬/2╬r\n"_zev, x.f_x1);
  Write_Utilisation(f, "     ", x.U_z, x.flags);
}

void Write_Shear(FILE* f, const MwSchubErgebnis& x, const std::string& part = "") {
  std::fputs("   Nachweis für Schubbeanspruchung (Plattenschub)\n"_zev, f);
  Write_Step_Part(f, "     ", part);
  if (std::fabs(x.V_Ed) > 0.001)
    Report_Printf(
        f,
        "     maßgebende Schnittgrößenkombination V╬\\Ed╬r = %.2lf kN/m (N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m)\n"_zev,
        x.V_Ed, x.N_Ed, x.M_Ed);
  if ((x.flags & MW_PUNKT_ABBRUCH) && !(x.flags & MW_PUNKT_GEFUEHRT)) {
    Write_Not_Checkable(f, "     ", x.flags);
    return;
  }
  if (!(x.flags & MW_PUNKT_GEFUEHRT)) {
    std::fputs("     V╬\\Ed╬r = 0 : Nachweis entfällt!\n"_zev, f);
    return;
  }
  if (Write_Not_Checkable(f, "     ", x.flags)) return;
  if (Shear_Joint_Open(x)) {
    // A moment without a normal force: e_d = M_Ed/N_Ed has no value, the bed joint opens.
    std::fputs("     Lastausmitte: keine Normalkraft, M╬\\Ed╬r öffnet die Lagerfuge\n"_zev, f);
  } else {
    Report_Printf(f, "     Lastausmitte e╬\\d╬r = %.3lf m"_zev, x.e_d);
    if (x.flags & MW_PUNKT_ED_UEBER_D3) return Write_Refusal(f, "e╬\\d╬r > d/3"_zev);
    std::fputs("\n", f);
  }
  Report_Printf(f, "     überdrückte Wandfläche A╬\\c╬r = %.3lf cm╬/2╬r/m"_zev, x.A_c);
  if (x.flags & MW_PUNKT_PHI_NULL) return Write_Refusal(f, "╬HA╬\\c╬r ≤ 0╬r"_zev);
  std::fputs("\n", f);
  Report_Printf(f, "     charakteristische Schubfestigkeit f╬\\vk╬r = %.3lf MN/m╬/2╬r\n"_zev, x.f_vk);
  const double V = std::fabs(x.V_Ed);
  Report_Printf(f, "     %s\n",
                Resistance_Against_Action("aufnehmbare Kraft V╬\\Rd╬r"_zev, x.V_Rd, "V╬\\Ed╬r"_zev, V, "kN/m").c_str());
  Write_Utilisation(f, "     ", x.U_s, x.flags);
}

void Write_Eccentricity(FILE* f, const MwPunktErgebnis& p) {
  if (std::fabs(p.N_Ek) > 0.001 || std::fabs(p.M_Ek) > 0.001) {
    Report_Printf(f,
                 "   maßgebende Schnittgrößenkombination N╬\\Ek╬r = %.2lf kN/m  M╬\\Ek╬r = %.2lf kNm/m"_zev,
                 p.N_Ek, p.M_Ek);
    std::fputs("\n", f);
  }
  if (Eccentricity_Joint_Open(p))
    std::fputs("   Lastausmitte: keine Normalkraft, M╬\\Ek╬r öffnet die Lagerfuge"_zev, f);
  else
    Report_Printf(f, "   Lastausmitte e╬\\k╬r = %.3lf m"_zev, p.e_k);
  if (p.flags & MW_PUNKT_EK_UEBER_D3)
    Report_Printf(f, " (%s)  %s  ╬_Nachweis kann nicht erbracht werden╬r !"_zev, "╬He╬\\k╬r╬H > d/3╬r"_zev,
                 REPORT_ARROW);
  else
    Report_Printf(f, " ≤ d/3  %s  Nachweis erbracht"_zev, REPORT_ARROW);
  // The ratio the check is measured by (a failed one is stored as -1 and has none); from 10 on,
  // as every other masonry check prints it, the failure and not the ratio.
  if (p.U_k >= 10.0)
    Report_Printf(f, "\n   Ausnutzung U╬\\k╬r = e╬\\k╬r / (d/3)%s"_zev, Utilisation_Beyond_Ten(p.U_k).c_str());
  else if (p.U_k >= 0.0)
    Report_Printf(f, "\n   Ausnutzung U╬\\k╬r = e╬\\k╬r / (d/3) = %.3lf"_zev, p.U_k);
}

// The refusal of a wall, or of a part of it, beyond the slenderness limit (a part's longer words
// broken before the arrow), with the buckling length h_ef its λ was taken with.
void Write_Slenderness_Refusal(FILE* f, const Kellerwand* w, double lambda, SlendernessPart part, double h_ef) {
  Write_Check_Line(f, Format_Check_Line("   %s  %s  ╬_Nachweis kann nicht erbracht werden╬r !"_zev,
                                        Masonry_Slenderness_Reason(w, lambda, part, h_ef).c_str(), REPORT_ARROW));
}
// The wall's own: the head's slenderness (with a thinner upper wall the upper wall's).
void Write_Slenderness_Refusal(FILE* f, const Kellerwand* w) {
  Write_Slenderness_Refusal(f, w, w->Ergebnisse.mw.schlankheit, Masonry_Wall_Slenderness_Part(w), w->Knicklaenge);
}

// The part of a stepped wall a buckling check was made in and the buckling length it took: the
// upper wall with the wall's h_k (the stepped strip is stiffer than one of d_v throughout: on the
// safe side), the wall in full thickness with the stepped strip's effective height h_ef,d =
// h_k · (N_cr,d / N_cr)^0.5 of the elastic buckling loads in full thickness and stepped.
void Write_Buckling_Part(FILE* f, const Kellerwand* w, const MwKnickErgebnis& k, int s) {
  if (!Kellerwand_Oberwand(*w)) return;
  const KellerwandHerleitung& h = w->Ergebnisse.herleitung;
  if (k.situation[s].flags & MW_PUNKT_OBERWAND) {
    Report_Printf(f, "   Oberwand d╬\\v╬r = %.1lf cm: Knicklänge h╬\\k╬r = %.2lf m (auf der sicheren Seite)\n"_zev,
                  w->VerblenderDicke, w->Knicklaenge);
    return;
  }
  Report_Printf(f, "   Wand in voller Dicke d = %.1lf cm: Knicklänge der abgestuften Wand\n"_zev, w->Wanddicke);
  // The two loads with four digits at least (a thin upper wall's N_cr may be below 1 kN/m): the
  // quotient of the printed loads is their own to 0.1 %, so that they give the printed h_ef.
  const std::string N_cr_d = Significant_Number(h.knick_N_cr_voll, 4), N_cr = Significant_Number(h.knick_N_cr, 4);
  Report_Printf(f, "   h╬\\ef╬r = h╬\\k╬r╬/.╬r(N╬\\cr,d╬r / N╬\\cr╬r)╬/0.5╬r = %.2lf╬/.╬r(%s / %s)╬/0.5╬r = %.2lf m\n"_zev,
                w->Knicklaenge, N_cr_d.c_str(), N_cr.c_str(), k.knicklaenge[s]);
}

// The buckling check of record k in situation s, with the slenderness its Φ was computed with
// (the thickness at its point) and whether creep entered it (above the limit slenderness λ_c of
// the material the check took).
void Write_Buckling(FILE* f, const Kellerwand* w, const MwKnickErgebnis& k, int s) {
  const MwDruckErgebnis& x = k.situation[s];
  const double lambda = k.schlankheit[s];
  Write_Buckling_Part(f, w, k, s);
  if (x.flags & MW_PUNKT_SCHLANKHEIT)
    return Write_Slenderness_Refusal(f, w, lambda, Masonry_Slenderness_Part(w, x.flags), k.knicklaenge[s]);
  if (!Write_Carried_Out_And_Forces(f, "   ", x)) return;
  if (lambda > 0.001) {
    Report_Printf(f, "   Schlankheit λ = %.2lf"_zev, lambda);
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    if (m.kriechzahl > 0.0005 && lambda <= m.grenzschlankheit + 0.0005)
      Report_Printf(f, " ≤ %s  %s  ohne Kriechen"_zev, Short_Number(m.grenzschlankheit, 2).c_str(), REPORT_ARROW);
    std::fputs("\n", f);
  } else {
    std::fputs("   keine Knickgefahr  ⇒  Drucknachweis!\n"_zev, f);
  }
  Report_Printf(f, "   Gesamtausmitte e╬\\m╬r = %.3lf m"_zev, x.e_d);
  if (x.flags & MW_PUNKT_ED_UEBER_D3) {
    Report_Printf(f, " (e╬\\m╬r > d/3)  %s  ╬_Nachweis kann nicht erbracht werden╬r !\n"_zev, REPORT_ARROW);
    return;
  }
  std::fputs("\n", f);
  Write_Phi_Resistance_Utilisation(f, "   ", x);
}

void Write_Heading_Block(FILE* f, const char* heading, double z) {
  ZEV_reserveSpaceCM(f, 3.0f);
  Begin_Free_Text(f);
  Report_Printf(f, heading, z);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.3f);
}

const char* Masonry_Situation_Heading(int s, int mask) {
  if (!(mask & 0x11)) return "";
  return Situation_Heading(s, " normale Bemessungssituation\n");
}

// The planned eccentricity of point k (GZG, rare combination) in a block of its own: without
// further situations indented by 0.4 cm, then the margin of the check points (0) again (the margin
// call sets the margin, it does not shift it).
void Write_Eccentricity_Block(FILE* f, const Kellerwand* w, int k) {
  const bool indent = !(w->Ergebnisse.situation_maske & 0x11);
  if (indent) ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  Begin_Free_Text(f);
  std::fputs(" Nachweis der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_zev, f);
  Write_Step_Part(f, "   ", Step_Part(w, k));
  Write_Eccentricity(f, w->Ergebnisse.mw_punkte[k]);
  std::fputs("\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  if (indent) ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}

// A check of the stability at its record: compression, bending tension or shear of point k in
// situation s.
void Write_Stability_Check(FILE* f, const Kellerwand* w, const MasonryPrintedPoint& x) {
  const MwPunktErgebnis& p = w->Ergebnisse.mw_punkte[x.index];
  const int s = x.situation;
  switch (x.kind) {
    case MwNachweisArt::Druck: Write_Compression(f, p.druck[s], Step_Part(w, x.index)); break;
    case MwNachweisArt::Biegezug: Write_Bending_Tension(f, p.biegezug[s], Step_Part(w, x.index)); break;
    case MwNachweisArt::Schub: Write_Shear(f, p.schub[s], Step_Part(w, x.index)); break;
    default: break;
  }
}

// The checks of the stability at check point `cp`, each situation shown, then the planned
// eccentricity.
void Write_Stability_Point(FILE* f, const WallResultsContext& c, const MasonryStabilityPoint& cp) {
  const int mask = c.wall->Ergebnisse.situation_maske;
  Write_Heading_Block(f, cp.heading, cp.z);
  for (int s : Get_Shown_Situations(c.wall)) {
    Begin_Free_Text(f);
    std::fputs(Masonry_Situation_Heading(s, mask), f);
    for (const MasonryPrintedPoint& x : cp.checks)
      if (x.situation == s && x.kind != MwNachweisArt::Exzentrizitaet) Write_Stability_Check(f, c.wall, x);
    std::fputs("#END_OF_TEXT\n", f);
  }
  for (const MasonryPrintedPoint& x : cp.checks) {
    if (x.kind != MwNachweisArt::Exzentrizitaet) continue;
    ZEV_setYPositionCM(f, 1, -0.3f);
    Write_Eccentricity_Block(f, c.wall, x.index);
  }
}

// A governing block before the closing (see MasonryGoverningBlock): its heading once, then each
// check at its record, the checks of one design situation under one situation heading.
void Write_Governing_Block(FILE* f, const WallResultsContext& c, const MasonryGoverningBlock& g) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  Write_Heading_Block(f,
                      g.failed ? " ╬HMaßgebender Nachweis bei z = %.2lf m (nicht erfüllt)\n"_zev
                               : " ╬HMaßgebender Nachweis bei z = %.2lf m (größte Ausnutzung)\n"_zev,
                      Get_Printed_Kept_Depth(c, g.z));
  int open = -1;  // the situation whose text is open, -1 none
  const auto close = [&] {
    if (open >= 0) std::fputs("#END_OF_TEXT\n", f);
    open = -1;
  };
  for (const MasonryGoverningCheck& x : g.checks) {
    const int s = x.at.situation;
    if (x.kind == MwNachweisArt::Schlankheit) {
      close();
      Begin_Free_Text(f);
      Report_Printf(f, "   %s\n", Masonry_Slenderness_Check);
      Write_Slenderness_Refusal(f, w);
      std::fputs("#END_OF_TEXT\n", f);
      continue;
    }
    if (x.kind == MwNachweisArt::Exzentrizitaet) {
      // (below the stability's checks as a check point sets it apart)
      close();
      if (&x != &g.checks.front()) ZEV_setYPositionCM(f, 1, -0.3f);
      Write_Eccentricity_Block(f, w, x.at.punkt);
      continue;
    }
    if (open != s) {
      close();
      Begin_Free_Text(f);
      std::fputs(Masonry_Situation_Heading(s, r.situation_maske), f);
      open = s;
    }
    if (x.kind == MwNachweisArt::Knicken) {
      std::fputs("   Knicksicherheitsnachweis\n", f);
      Write_Buckling(f, w, r.mw_knicken[x.at.satz], s);
    } else {
      Write_Stability_Check(f, w, MasonryPrintedPoint{x.at.punkt, x.kind, s});
    }
  }
  close();
}

}  // namespace

void Write_Masonry_Check_Points(FILE* f, const WallResultsContext& c, const MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  for (const MasonryStabilityPoint& cp : v.points) Write_Stability_Point(f, c, cp);
  for (const MasonryBucklingBlock& b : v.buckling) {
    Write_Heading_Block(f, b.heading.c_str(), Get_Printed_Depth(c, b.index));
    for (int s : b.situations) {
      Begin_Free_Text(f);
      std::fputs(Masonry_Situation_Heading(s, r.situation_maske), f);
      Write_Buckling(f, w, r.mw_knicken[b.record], s);
      std::fputs("#END_OF_TEXT\n", f);
    }
  }
}

void Write_Masonry_Governing_Check(FILE* f, const WallResultsContext& c, const MasonryVerdict& v) {
  for (const MasonryGoverningBlock& g : v.governing) Write_Governing_Block(f, c, g);
}
