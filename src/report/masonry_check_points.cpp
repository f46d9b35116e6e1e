// Masonry checks at the check points: at the wall head, the wall foot, the point of maximum
// compression utilisation (or shear force) and the given depth, each design situation in full
// text with the governing forces, eccentricity, resistance, utilisation and verdict; then the
// planned eccentricity of the rare combination and the buckling checks.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp850.h"
#include "markup/free_text.h"
#include "markup/relation_signs.h"
#include "report/check_lines.h"
#include "report/check_text.h"
#include "report/masonry_sections.h"
#include "wallcalc/check_points.h"
#include "wallcalc/limit_load_points.h"
#include "wallcalc/masonry_governing.h"
#include "wallcalc/masonry_records.h"
#include "wall/kellerwand.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"
#include "base/rounding.h"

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

const char* GE(double resistance, double action) {
  return Get_Relation_Sign_GE(static_cast<float>(resistance), static_cast<float>(action));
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
  Report_Printf(f, "%saufnehmbare Kraft N╬\\Rd╬r = %.2lf kN/m  %s  N╬\\Ed╬r = %.2lf kN/m\n"_zev, indent, R,
               GE(R, N), N);
  Write_Utilisation(f, indent, x.U, x.flags);
}

// At a facing's step, the node whose sides are the upper wall's last point and the wall's in full
// thickness first, the part whose side a check shows, with the thickness its e/d and Φ are taken
// with: "Oberwand d_v = 17.5 cm", "Wand in voller Dicke d = 30.0 cm"; empty elsewhere.
std::string Step_Part(const Kellerwand* w, int k) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!Kellerwand_Oberwand(*w) || k < 0 || k >= r.n_punkte || !r.mw_punkte) return "";
  const KellerwandKnoten n = Kellerwand_Knoten(r, k);
  if (Kellerwand_Dicke_Am_Punkt(*w, n.oben) == Kellerwand_Dicke_Am_Punkt(*w, n.unten)) return "";
  const double d = Kellerwand_Dicke_Am_Punkt(*w, k);
  return d < w->Wanddicke ? Format_Check_Line("Oberwand d╬\\v╬r = %.1lf cm"_zev, d)
                          : Format_Check_Line("Wand in voller Dicke d = %.1lf cm", d);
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
  Report_Printf(f, "     aufnehmbares Moment M╬\\Rd╬r = %.2lf kNm/m  %s  M╬\\Ed╬r = %.2lf kNm/m\n"_zev,
               x.M_zRd, GE(x.M_zRd, x.M_zEd), x.M_zEd);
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
  Report_Printf(f, "     aufnehmbare Kraft V╬\\Rd╬r = %.2lf kN/m  %s  V╬\\Ed╬r = %.2lf kN/m\n"_zev, x.V_Rd,
               GE(x.V_Rd, V), V);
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

// The names the calculation gives the checks it can keep as governing.
struct CheckName {
  MasonryCheckKind kind;
  const char* name;
};
constexpr CheckName Check_Names[] = {
    {MasonryCheckKind::Eccentricity, MW_EXZENTRIZITAETSNACHWEIS},
    {MasonryCheckKind::Compression, MW_DRUCKNACHWEIS},
    {MasonryCheckKind::BendingTension, MW_BIEGEZUGNACHWEIS},
    {MasonryCheckKind::Shear, MW_SCHUBNACHWEIS},
    {MasonryCheckKind::Buckling, MW_KNICKNACHWEIS},
    {MasonryCheckKind::Slenderness, MW_SCHLANKHEIT},
    {MasonryCheckKind::LimitLoad, MW_GRENZLASTNACHWEIS},
};

MasonryCheckKind Governing_Kind(const char* name) {
  const std::string_view n = name;
  for (const CheckName& c : Check_Names)
    if (n == c.name) return c.kind;
  return MasonryCheckKind::Other;
}

const char* Check_Name(MasonryCheckKind g) {
  for (const CheckName& c : Check_Names)
    if (c.kind == g) return c.name;
  return "";
}

// The record of a check at a point in situation s (buckling: of buckling record b): its
// utilisation and flags.
struct CheckRecord {
  double U;
  int flags;
};
CheckRecord Record_Of(MasonryCheckKind g, const KellerwandErgebnisse& r, int point, int s, int b) {
  const MwPunktErgebnis& p = r.mw_punkte[point];
  switch (g) {
    case MasonryCheckKind::Eccentricity: return {p.U_k, p.flags};
    case MasonryCheckKind::Compression: return {p.druck[s].U, p.druck[s].flags};
    case MasonryCheckKind::BendingTension: return {p.biegezug[s].U_z, p.biegezug[s].flags};
    case MasonryCheckKind::Shear: return {p.schub[s].U_s, p.schub[s].flags};
    case MasonryCheckKind::Buckling:
      if (b >= 0) return {r.mw_knicken[b].situation[s].U, r.mw_knicken[b].situation[s].flags};
      break;
    case MasonryCheckKind::Slenderness: break;
    case MasonryCheckKind::LimitLoad: break;
    case MasonryCheckKind::Other: break;
  }
  return {-1.0, 0};
}

// A check the check points print as failed without a ratio: refused ("Nachweis kann nicht
// erbracht werden": e > d/3, Φ ≤ 0 or A_c ≤ 0, a tensile force, no calculation possible, the
// slenderness beyond its limit) or with a utilisation of 10 and more or none.
bool Printed_Without_Ratio(MasonryCheckKind g, const CheckRecord& x) {
  return Kellerwand_Mw_Ohne_Verhaeltnis(x.U, x.flags,
                                        g == MasonryCheckKind::Eccentricity     ? MwVerweigerung::Exzentrizitaet
                                        : g == MasonryCheckKind::BendingTension ? MwVerweigerung::Biegezug
                                                                                : MwVerweigerung::Sonst);
}

// A record of check g at point p in situation s as the one order of the masonry checks sees it
// (Kellerwand_Mw_Seite_Gilt_Vor), with the thickness at the point (d_v or d at a facing's step).
MwSeite Side_Of(MasonryCheckKind g, const Kellerwand* w, int p, int s) {
  const MwPunktErgebnis& x = w->Ergebnisse.mw_punkte[p];
  const double d = Kellerwand_Dicke_Am_Punkt(*w, p);
  switch (g) {
    case MasonryCheckKind::Eccentricity: return Kellerwand_Mw_Seite_Exzentrizitaet(x, d);
    case MasonryCheckKind::BendingTension: return Kellerwand_Mw_Seite(x.biegezug[s], d);
    case MasonryCheckKind::Shear: return Kellerwand_Mw_Seite(x.schub[s], d);
    default: return Kellerwand_Mw_Seite(x.druck[s], d);
  }
}

// The point whose record of check g in situation s a check point at point p reads: where p lies
// at a node of the beam (a ring beam, a facing's step), the forces may jump there and the node
// has a point on either side: the side that governs, as a reader of the tables by depth takes the
// worse of the rows at that depth; the upper one where they are alike. (The buckling records hold
// the side that governs already.)
int Node_Side(MasonryCheckKind g, const Kellerwand* w, int p, int s) {
  const KellerwandKnoten k = Kellerwand_Knoten(w->Ergebnisse, p);
  int side = k.oben;
  for (int q = k.oben + 1; q <= k.unten; ++q)
    if (Kellerwand_Mw_Seite_Gilt_Vor(Side_Of(g, w, q, s), Side_Of(g, w, side, s))) side = q;
  return side;
}

}  // namespace

const char* const Masonry_Slenderness_Check = "Begrenzung der Schlankheit";
const char* const Masonry_Eccentricity_Check = MW_EXZENTRIZITAETSNACHWEIS;

int Masonry_Slenderness_Limit(const Kellerwand* w) { return w->Parameter.Norm == KW_NORM_EUROCODE ? 27 : 25; }

SlendernessPart Masonry_Slenderness_Part(const Kellerwand* w, int flags) {
  if (!Kellerwand_Oberwand(*w)) return SlendernessPart::Wall;
  return (flags & MW_PUNKT_OBERWAND) ? SlendernessPart::UpperWall : SlendernessPart::FullThickness;
}

SlendernessPart Masonry_Wall_Slenderness_Part(const Kellerwand* w) {
  return Kellerwand_Oberwand(*w) ? SlendernessPart::UpperWall : SlendernessPart::Wall;
}

std::string Masonry_Slenderness_Number(double lambda, int limit) {
  // (the limit is exceeded beyond limit + 0.001, by λ rounded to nine decimals)
  int n = 2;
  if (Round_To_Decimals(lambda, 9) > limit + 0.001)
    while (n < 9 && !(Round_To_Decimals(lambda, n) > limit + 0.001)) ++n;
  return Format_Check_Line("%.*lf", n, lambda);
}

std::string Masonry_Slenderness_Words(const Kellerwand* w, double lambda, SlendernessPart part, double h_ef) {
  const int limit = Masonry_Slenderness_Limit(w);
  const std::string value = Masonry_Slenderness_Number(lambda, limit);
  switch (part) {
    case SlendernessPart::UpperWall:
      return Format_Check_Line("Schlankheit der Oberwand λ = h╬\\k╬r/d╬\\v╬r = %s > %d"_zev, value.c_str(), limit);
    case SlendernessPart::FullThickness:
      return Format_Check_Line(
          "Schlankheit der Wand in voller Dicke λ = h╬\\ef╬r/d = %s > %d, h╬\\ef╬r = %.2lf m aus der Knicklast der abgestuften Wand"_zev,
          value.c_str(), limit, h_ef);
    case SlendernessPart::Wall: break;
  }
  return Format_Check_Line("Schlankheit λ = %s > %d"_zev, value.c_str(), limit);
}

std::string Masonry_Slenderness_Reason(const Kellerwand* w, double lambda, SlendernessPart part, double h_ef) {
  return Masonry_Slenderness_Words(w, lambda, part, h_ef) + " (nicht zugelassen)";
}

namespace {

// A check point of the stability: its kind (0 head, 1 foot, 2 the largest compression utilisation
// or shear force, 3 the given depth), its point, its heading and depth.
struct MasonryStabilityPoint {
  int kind, index;
  const char* heading;
  double z;
};

// The check points the print switches choose, in the order they print: the head, the foot, the
// point of the largest compression utilisation (else of the largest shear force) between them, the
// given depth between them.
std::vector<MasonryStabilityPoint> Stability_Points(const WallResultsContext& c, const WallPrintSwitches& sw) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int n = r.n_punkte;
  std::vector<MasonryStabilityPoint> points;
  int lo = -1, hi = n;
  if (d.Druck_Wandkopf) {
    points.push_back({0, 0, " ╬HStandsicherheitsnachweise am Wandkopf (z = %.2lf m)\n"_zev, Get_Printed_Depth(c, 0)});
    lo = 0;
  }
  if (d.Druck_Wandfuss) {
    points.push_back(
        {1, n - 1, " ╬HStandsicherheitsnachweise am Wandfuß (z = %.2lf m)\n"_zev, Get_Printed_Depth(c, n - 1)});
    hi = n - 1;
  }
  auto between = [&](int k) { return lo < k && k < hi; };
  if (d.Druck_Wandmitte && sw.Ausgabe_Mw_Druck && between(r.max_druckausnutzung.index)) {
    const int k = r.max_druckausnutzung.index;
    points.push_back({2, k, " ╬HStandsicherheitsnachweise bei z = %.2lf m (maximale Druckausnutzung)\n"_zev,
                      Get_Printed_Depth(c, k)});
  } else if (d.Druck_Wandmitte && sw.Ausgabe_Mw_Schub && between(r.max_querkraft.index)) {
    const int k = r.max_querkraft.index;
    points.push_back({2, k, " ╬HStandsicherheitsnachweise bei z = %.2lf m (maximale Querkraft)\n"_zev,
                      Get_Printed_Depth(c, k)});
  }
  if (d.Druck_Bei_Z && between(r.bei_z.index)) {
    const int k = r.bei_z.index;
    points.push_back({3, k, " ╬HStandsicherheitsnachweise bei z = %.2lf m\n"_zev, Get_Printed_Depth(c, k)});
  }
  return points;
}

// The checks of the stability at check point `cp`, each situation shown, then the planned
// eccentricity; each check's record at a node the side that governs.
void Write_Stability_Point(FILE* f, const WallResultsContext& c, const WallPrintSwitches& sw,
                           const MasonryStabilityPoint& cp, std::vector<MasonryPrintedPoint>& printed) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  const int mask = r.situation_maske;
  // The point whose record a check reads: at a node the side that governs.
  const auto at = [&](MasonryCheckKind g, int s) { return Node_Side(g, c.wall, cp.index, s); };
  Write_Heading_Block(f, cp.heading, cp.z);
  for (int s : Get_Shown_Situations(c.wall)) {
    Begin_Free_Text(f);
    std::fputs(Masonry_Situation_Heading(s, mask), f);
    if (sw.Ausgabe_Mw_Druck) {
      const int k = at(MasonryCheckKind::Compression, s);
      Write_Compression(f, r.mw_punkte[k].druck[s], Step_Part(c.wall, k));
      printed.push_back({k, MasonryCheckKind::Compression, s});
    }
    if (sw.Ausgabe_Mw_Biegezug && cp.kind >= 2) {
      const int k = at(MasonryCheckKind::BendingTension, s);
      Write_Bending_Tension(f, r.mw_punkte[k].biegezug[s], Step_Part(c.wall, k));
      printed.push_back({k, MasonryCheckKind::BendingTension, s});
    }
    if (sw.Ausgabe_Mw_Schub) {
      const int k = at(MasonryCheckKind::Shear, s);
      Write_Shear(f, r.mw_punkte[k].schub[s], Step_Part(c.wall, k));
      printed.push_back({k, MasonryCheckKind::Shear, s});
    }
    std::fputs("#END_OF_TEXT\n", f);
  }
  if (!sw.Ausgabe_Mw_Exzentrizitaet) return;
  const int k = at(MasonryCheckKind::Eccentricity, 0);
  const MwPunktErgebnis& p = r.mw_punkte[k];
  printed.push_back({k, MasonryCheckKind::Eccentricity, 0});
  ZEV_setYPositionCM(f, 1, -0.3f);
  // Without further situations the block is indented by 0.4 cm, then the margin of the check
  // points (0) again: the margin call sets the margin, it does not shift it.
  const bool indent = !(mask & 0x11);
  if (indent) ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  Begin_Free_Text(f);
  std::fputs(" Nachweis der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_zev, f);
  Write_Step_Part(f, "   ", Step_Part(c.wall, k));
  Write_Eccentricity(f, p);
  std::fputs("\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  if (indent) ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}

// A buckling block: the record it prints, its point, its heading and the situations whose records
// stand at that point.
struct MasonryBucklingBlock {
  int record, index;
  std::string heading;
  std::vector<int> situations;
};

// The buckling blocks: the buckling point, the largest moment (a wall of one thickness), the given
// depth; with a thinner upper wall each part's most utilised point, the situations whose records
// stand at one point in one block. A part's point that a block before shows in every one of its
// situations is named in that block's heading instead.
std::vector<MasonryBucklingBlock> Buckling_Blocks(const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int n = r.n_punkte;
  const std::vector<int> situations = Get_Shown_Situations(w);
  std::vector<MasonryBucklingBlock> buckling;
  // (a freestanding wall of one thickness at its foot, whatever its backfill)
  const int kp = Kellerwand_Knicknachweis_Punkt(*w);
  if (kp >= 0 && kp < n) {
    const char* heading = !w->Zweiseitig ? " ╬HKnicksicherheitsnachweis am Wandfuß (z = %.2lf m)\n"_zev
                          : !c.boden
                              ? " ╬HKnicksicherheitsnachweis in Wandmitte (z = %.2lf m)\n"_zev
                              : " ╬HKnicksicherheitsnachweis in Mitte der Anschütthöhe (z = %.2lf m)\n"_zev;
    buckling.push_back({KW_KNICK_KNICKPUNKT, kp, heading, situations});
  }
  const bool stepped = Kellerwand_Oberwand(*w);
  const int km = r.max_moment.index;
  if (!stepped && d.Druck_Wandmitte && km >= 0 && km < n && km != kp)
    buckling.push_back({KW_KNICK_MAX_MOMENT, km,
                        " ╬HKnicksicherheitsnachweis bei z = %.2lf m (maximales Biegemoment)\n"_zev, situations});
  const int kz = r.bei_z.index;
  if (d.Druck_Bei_Z && kz >= 0 && kz < n && kz != kp)
    buckling.push_back({KW_KNICK_BEI_Z, kz, " ╬HKnicksicherheitsnachweis bei z = %.2lf m\n"_zev, situations});
  if (!stepped) return buckling;
  const int specials = static_cast<int>(buckling.size());
  for (const int t : {KW_KNICK_OBERWAND, KW_KNICK_VOLL}) {
    const MwKnickErgebnis& k = r.mw_knicken[t];
    const char* part = t == KW_KNICK_OBERWAND ? "der Oberwand" : "der Wand in voller Dicke";
    // A block before that shows this part's record in all of its situations.
    int shown = -1;
    for (int b = 0; b < specials && shown < 0; ++b) {
      bool all = true;
      for (int s : situations) all = all && k.punkt[s] >= 0 && r.mw_knicken[buckling[b].record].punkt[s] == k.punkt[s];
      if (all) shown = b;
    }
    if (shown >= 0) {
      std::string& h = buckling[shown].heading;
      h.insert(h.size() - 1, std::string(", größte Ausnutzung "_zev) + part);
      continue;
    }
    for (int s : situations) {
      const int p = k.punkt[s];
      if (p < 0) continue;
      bool added = false;
      for (MasonryBucklingBlock& b : buckling)
        if (b.record == t && b.index == p) b.situations.push_back(s), added = true;
      if (!added)
        buckling.push_back({t, p,
                            std::string(" ╬HKnicksicherheitsnachweis "_zev) + part +
                                " bei z = %.2lf m (größte Ausnutzung)\n"_zev,
                            {s}});
    }
  }
  return buckling;
}

// Whether buckling block b is printed after the checks printed so far: beyond the slenderness
// limit the refusal is said once. A wall of one thickness refuses its buckling checks for that one
// reason, said at the point the limit is judged at (its other blocks left out); a stepped wall's
// part beyond its limit says so in its first block refused for it (Masonry_Slenderness_Said), its
// later blocks refused alike left out (each block names its part).
bool Buckling_Block_Printed(const Kellerwand* w, const MasonryBucklingBlock& b,
                            const std::vector<MasonryPrintedPoint>& printed) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!Kellerwand_Oberwand(*w)) return !(r.mw.flags & KW_MW_SCHLANKHEIT) || b.index == Kellerwand_Schlankheit_Punkt(*w);
  bool refused = !b.situations.empty();
  SlendernessPart part = SlendernessPart::FullThickness;
  for (int s : b.situations) {
    const int flags = r.mw_knicken[b.record].situation[s].flags;
    refused = refused && (flags & MW_PUNKT_SCHLANKHEIT);
    if (Masonry_Slenderness_Part(w, flags) == SlendernessPart::UpperWall) part = SlendernessPart::UpperWall;
  }
  return !refused || Masonry_Slenderness_Said(w, printed, part) == nullptr;
}

}  // namespace

const MasonryPrintedPoint* Masonry_Slenderness_Said(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed,
                                                    SlendernessPart part) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  for (const MasonryPrintedPoint& q : printed) {
    if (q.kind != MasonryCheckKind::Buckling || q.record < 0 || q.record >= KW_KNICK_SAETZE) continue;
    const int flags = r.mw_knicken[q.record].situation[q.situation].flags;
    if ((flags & MW_PUNKT_SCHLANKHEIT) && Masonry_Slenderness_Part(w, flags) == part) return &q;
  }
  return nullptr;
}

std::vector<MasonryPrintedPoint> Write_Masonry_Check_Points(FILE* f, const WallResultsContext& c,
                                                           const WallPrintSwitches& sw) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  std::vector<MasonryPrintedPoint> printed;
  if (!d.Druck_Nachweise || !sw.Ausgabe_Mw_GZT || r.n_punkte < 1 || !r.mw_punkte || !r.punkt_z)
    return printed;
  for (const MasonryStabilityPoint& cp : Stability_Points(c, sw)) Write_Stability_Point(f, c, sw, cp, printed);
  if (!sw.Ausgabe_Mw_Knicken) return printed;
  for (const MasonryBucklingBlock& b : Buckling_Blocks(c)) {
    if (!Buckling_Block_Printed(w, b, printed)) continue;
    Write_Heading_Block(f, b.heading.c_str(), Get_Printed_Depth(c, b.index));
    for (int s : b.situations) {
      Begin_Free_Text(f);
      std::fputs(Masonry_Situation_Heading(s, r.situation_maske), f);
      Write_Buckling(f, w, r.mw_knicken[b.record], s);
      std::fputs("#END_OF_TEXT\n", f);
      printed.push_back({b.index, MasonryCheckKind::Buckling, s, b.record});
    }
  }
  return printed;
}

std::string Masonry_Buckling_Check_Name(SlendernessPart part) {
  switch (part) {
    case SlendernessPart::UpperWall: return "Knicksicherheitsnachweis der Oberwand";
    case SlendernessPart::FullThickness: return "Knicksicherheitsnachweis der Wand in voller Dicke";
    case SlendernessPart::Wall: break;
  }
  return Check_Name(MasonryCheckKind::Buckling);
}

std::string Masonry_Check_Name_At(const Kellerwand* w, const char* name, const MwStelle& at) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (Governing_Kind(name) != MasonryCheckKind::Buckling || at.satz < 0 || at.satz >= KW_KNICK_SAETZE ||
      at.situation < 0 || at.situation >= KW_SITUATIONEN)
    return name;
  return Masonry_Buckling_Check_Name(Masonry_Slenderness_Part(w, r.mw_knicken[at.satz].situation[at.situation].flags));
}

std::vector<MasonryFailedCheck> Masonry_Failed_Checks(const Kellerwand* w, bool serviceability) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  std::vector<MasonryFailedCheck> failed;
  if (!r.mw_punkte || !r.punkt_z) return failed;
  const std::vector<int> situations = Get_Shown_Situations(w);
  // The groups named apart: each check, the buckling check of a stepped wall by its part; with
  // `serviceability` the planned eccentricities alone, where they failed.
  struct FailedCheckGroup {
    MasonryCheckKind kind;
    SlendernessPart part;
  };
  std::vector<FailedCheckGroup> groups;
  if (serviceability) {
    if (r.mw.flags & KW_MW_FEHLER_GZG) groups.push_back({MasonryCheckKind::Eccentricity, SlendernessPart::Wall});
  } else {
    groups = {{MasonryCheckKind::Compression, SlendernessPart::Wall},
              {MasonryCheckKind::BendingTension, SlendernessPart::Wall},
              {MasonryCheckKind::Shear, SlendernessPart::Wall}};
    if (Kellerwand_Oberwand(*w)) {
      groups.push_back({MasonryCheckKind::Buckling, SlendernessPart::UpperWall});
      groups.push_back({MasonryCheckKind::Buckling, SlendernessPart::FullThickness});
    } else {
      groups.push_back({MasonryCheckKind::Buckling, SlendernessPart::Wall});
    }
  }
  for (const FailedCheckGroup& grp : groups) {
    const MasonryCheckKind g = grp.kind;
    // The worst failed record so far by the one order: where it stands and how the order sees it.
    MwStelle worst;
    MwSeite worst_side{};
    const auto offer = [&](const MwStelle& at, const CheckRecord& rec, const MwSeite& side) {
      if (!Printed_Without_Ratio(g, rec) && !(rec.U > 1.0)) return;
      if (worst.punkt >= 0 && !Kellerwand_Mw_Seite_Gilt_Vor(side, worst_side)) return;
      worst = at;
      worst_side = side;
    };
    if (g == MasonryCheckKind::Buckling) {
      // Every buckling record (the special points', each part's worst point), of the group's part,
      // not refused for a slenderness beyond its limit (the limit names it).
      for (int b = 0; b < KW_KNICK_SAETZE; ++b)
        for (int s : situations) {
          const MwKnickErgebnis& k = r.mw_knicken[b];
          const int p = k.punkt[s];
          if (p < 0 || p >= r.n_punkte) continue;
          const CheckRecord rec = Record_Of(g, r, p, s, b);
          if ((rec.flags & MW_PUNKT_SCHLANKHEIT) || Masonry_Slenderness_Part(w, rec.flags) != grp.part) continue;
          offer(MwStelle{p, s, b}, rec, Kellerwand_Mw_Seite(k.situation[s]));
        }
    } else {
      for (int p = 0; p < r.n_punkte; ++p)
        for (int s : situations) {
          if (g == MasonryCheckKind::Eccentricity && s != 0) continue;
          const CheckRecord x = Record_Of(g, r, p, s, -1);
          const bool carried_out = g == MasonryCheckKind::Eccentricity ? true
                                   : g == MasonryCheckKind::BendingTension
                                       ? (r.mw_punkte[p].biegezug[s].flags & MW_PUNKT_GEFUEHRT) != 0
                                       : (x.flags & (MW_PUNKT_GEFUEHRT | MW_PUNKT_ABBRUCH)) != 0;
          if (carried_out) offer(MwStelle{p, s}, x, Side_Of(g, w, p, s));
        }
    }
    if (worst.punkt < 0) continue;
    const std::string name = g == MasonryCheckKind::Buckling ? Masonry_Buckling_Check_Name(grp.part) : Check_Name(g);
    failed.push_back({g, grp.part, worst, name, r.punkt_z[worst.punkt]});
  }
  if (serviceability) return failed;
  // The limit load at its points (below the ceiling under DIN 1053-100 only, the middle of the
  // backfill, the given depth) where it was carried out within its conditions and failed: the arch
  // model that does not hold (no ratio) before the largest utilisation.
  double worst = 0.0;
  int at = -1, record = -1;
  for (int b = 0; b < 3; ++b) {
    const MwGrenzlastErgebnis& g = r.mw_grenzlast[b];
    const int p = Kellerwand_Grenzlast_Punkt(*w, b);
    if (p < 0 || !(g.flags & MW_PUNKT_GEFUEHRT) || (g.flags & MW_PUNKT_NICHT_ANWENDBAR) || !(g.flags & MW_PUNKT_FEHLER))
      continue;
    const double u = Kellerwand_Grenzlast_Angebot(g);
    if (at < 0 || MwMassgebend::Gilt_Vor(u, worst)) worst = u, at = p, record = b;
  }
  if (at >= 0)
    failed.push_back({MasonryCheckKind::LimitLoad, SlendernessPart::Wall, MwStelle{at, 0, record},
                      Check_Name(MasonryCheckKind::LimitLoad), r.punkt_z[at]});
  return failed;
}

bool Masonry_First_Printed_Failure(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed,
                                   MwZusammenfassung* named) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  // A printed refusal fails the stability whatever ratio its record holds and whatever the
  // summary keeps: the walk looks at every printed check of the stability.
  if (!r.mw_punkte || !r.punkt_z) return false;
  for (const MasonryPrintedPoint& q : printed) {
    if (q.index < 0 || q.index >= r.n_punkte || q.kind == MasonryCheckKind::Eccentricity) continue;
    const int b = q.kind == MasonryCheckKind::Buckling ? q.record : -1;
    const CheckRecord x = Record_Of(q.kind, r, q.index, q.situation, b);
    if (!Printed_Without_Ratio(q.kind, x) || (q.kind == MasonryCheckKind::Buckling && (x.flags & MW_PUNKT_SCHLANKHEIT)))
      continue;
    *named = r.mw;
    // A refusal beside a ratio of at most 1 counts as a failure without one.
    named->U_max = x.U >= 0.0 && x.U <= 1.0 ? -1.0 : x.U;
    named->z_max = r.punkt_z[q.index];
    named->stelle_max = MwStelle{q.index, q.situation, b};
    std::snprintf(named->nachweis, sizeof named->nachweis, "%s", Check_Name(q.kind));
    return true;
  }
  return false;
}

namespace {

// Whether the check points printed check g's record `at` (its point, at a node the side whose
// record holds it, its situation; a buckling check's record, or another buckling record at that
// point of the same part: the same check): the planned eccentricity has one record at a point.
bool Printed_At(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed, MasonryCheckKind g,
                const MwStelle& at) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const auto part = [&](int b, int s) { return Masonry_Slenderness_Part(w, r.mw_knicken[b].situation[s].flags); };
  for (const MasonryPrintedPoint& q : printed) {
    if (q.index != at.punkt || q.kind != g) continue;
    if (g == MasonryCheckKind::Eccentricity) return true;
    if (q.situation != at.situation) continue;
    if (g != MasonryCheckKind::Buckling || q.record == at.satz) return true;
    if (q.record >= 0 && q.record < KW_KNICK_SAETZE && at.satz >= 0 && at.satz < KW_KNICK_SAETZE &&
        part(q.record, q.situation) == part(at.satz, at.situation))
      return true;
  }
  return false;
}

// The governing check `g` at depth z (failed or the largest) in the record `at` the summary or
// the decision of the failed checks keeps it at (its point, at a node the side whose record holds
// it, its situation and, for buckling, its record), unless the check points printed that record.
void Write_Governing_Block(FILE* f, const WallResultsContext& c, const std::vector<MasonryPrintedPoint>& printed,
                           MasonryCheckKind g, double z, const MwStelle& at, bool failed) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (g == MasonryCheckKind::Other || g == MasonryCheckKind::LimitLoad) return;
  const int point = at.punkt;
  if (point < 0 || point >= r.n_punkte) return;
  // A wall beyond the slenderness limit: its reason at its point, unless a buckling block there
  // said it.
  if (g == MasonryCheckKind::Slenderness) {
    for (const MasonryPrintedPoint& q : printed)
      if (q.index == point && q.kind == MasonryCheckKind::Buckling) return;
    Write_Heading_Block(f, " ╬HMaßgebender Nachweis bei z = %.2lf m (nicht erfüllt)\n"_zev, Get_Printed_Kept_Depth(c, z));
    Begin_Free_Text(f);
    Report_Printf(f, "   %s\n", Masonry_Slenderness_Check);
    Write_Slenderness_Refusal(f, w);
    std::fputs("#END_OF_TEXT\n", f);
    return;
  }
  // The buckling record the value came from (buckling is checked at the special points only).
  const int b = g == MasonryCheckKind::Buckling ? at.satz : -1;
  if (g == MasonryCheckKind::Buckling && b < 0) return;
  // Already printed at that point in that situation (a buckling check: that record): nothing to add.
  const int s = at.situation;
  if (Printed_At(w, printed, g, at)) return;

  const int mask = r.situation_maske;
  Write_Heading_Block(f,
                     failed ? " ╬HMaßgebender Nachweis bei z = %.2lf m (nicht erfüllt)\n"_zev
                            : " ╬HMaßgebender Nachweis bei z = %.2lf m (größte Ausnutzung)\n"_zev,
                     Get_Printed_Kept_Depth(c, z));
  const MwPunktErgebnis& p = r.mw_punkte[point];
  if (g == MasonryCheckKind::Eccentricity) {
    const bool indent = !(mask & 0x11);
    if (indent) ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    Begin_Free_Text(f);
    std::fputs(" Nachweis der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_zev, f);
    Write_Step_Part(f, "   ", Step_Part(w, point));
    Write_Eccentricity(f, p);
    std::fputs("\n#END_OF_TEXT\n", f);
    if (indent) ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
    return;
  }
  Begin_Free_Text(f);
  std::fputs(Masonry_Situation_Heading(s, mask), f);
  switch (g) {
    case MasonryCheckKind::Compression: Write_Compression(f, p.druck[s], Step_Part(w, point)); break;
    case MasonryCheckKind::BendingTension: Write_Bending_Tension(f, p.biegezug[s], Step_Part(w, point)); break;
    case MasonryCheckKind::Shear: Write_Shear(f, p.schub[s], Step_Part(w, point)); break;
    case MasonryCheckKind::Buckling:
      std::fputs("   Knicksicherheitsnachweis\n", f);
      Write_Buckling(f, w, r.mw_knicken[b], s);
      break;
    default: break;
  }
  std::fputs("#END_OF_TEXT\n", f);
}

}  // namespace

void Write_Masonry_Governing_Check(FILE* f, const WallResultsContext& c, const WallPrintSwitches&,
                                   const std::vector<MasonryPrintedPoint>& printed) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const MwZusammenfassung& m = r.mw;
  if (!w->Druck.Druck_Fazit || r.n_punkte < 1 || !r.mw_punkte || !r.punkt_z) return;
  // Each failed check the closing names, at the record where it fails most, unless the check
  // points printed it there: each reason names the depth of a block that shows it.
  const std::vector<MasonryFailedCheck> failed =
      Masonry_Closing_Names_Failed_Checks(w, printed) ? Masonry_Failed_Checks(w) : std::vector<MasonryFailedCheck>{};
  const MasonryCheckKind governing = Governing_Kind(m.nachweis);
  bool among = false;
  for (const MasonryFailedCheck& x : failed) among = among || x.kind == governing;
  // The summary's governing check where the failed checks do not show it: its largest
  // utilisation, the slenderness beyond its limit; a failure the check points printed stands
  // there already.
  MwZusammenfassung first;
  if (!among && ((m.flags & KW_MW_SCHLANKHEIT) || !Masonry_First_Printed_Failure(w, printed, &first))) {
    const bool names_failure = Masonry_Summary_Names_Failure(m);
    if (Masonry_Summary_Names_Governing(m) || names_failure)
      Write_Governing_Block(f, c, printed, governing, m.z_max, m.stelle_max, names_failure);
  }
  for (const MasonryFailedCheck& x : failed) Write_Governing_Block(f, c, printed, x.kind, x.z, x.at, true);
  if (!Masonry_Closing_Names_Serviceability(w)) return;
  if (m.flags & KW_MW_FEHLER_GZG) {
    for (const MasonryFailedCheck& x : Masonry_Failed_Checks(w, true)) Write_Governing_Block(f, c, printed, x.kind, x.z, x.at, true);
  } else {
    Write_Governing_Block(f, c, printed, MasonryCheckKind::Eccentricity, m.z_gzg, m.stelle_gzg, false);
  }
}
