// The simplified limit-load check of masonry basement walls at up to three points (the arch
// model needs N_Ed,inf ≥ N_lim,d; the resistance N_Rd carries N_Ed,sup) and the framed summary
// of the masonry results.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "markup/free_text.h"
#include "markup/relation_signs.h"
#include "masonry/masonry_checks.h"
#include "report/annex_used.h"
#include "report/check_lines.h"
#include "report/check_text.h"
#include "report/design_values.h"
#include "report/masonry_sections.h"
#include "report/wall_dimensions.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/limit_load_points.h"
#include "wallcalc/masonry_governing.h"
#include "zev/layout_calls.h"
#include "base/refused_value.h"
#include "base/report_format.h"

namespace {



// "Wandkopflast 1 Decke mit Moment M = 5.90 kNm/m", one for each head load whose own moment
// refuses the method (bit k of `loads`: `Wandlast[k]`, named by its number and name as the load
// block names it): the moment with as many decimals as it takes to read beyond 0.001 kNm/m, as
// it is (0.0012 kNm/m, not 0.001).
std::vector<std::string> Head_Load_Moment_Words(const Kellerwand* w, int loads) {
  std::vector<std::string> words;
  for (int k = 0; k < std::min(w->Lasten.WandlastAnzahl, KW_WANDLAST_MAX); ++k) {
    if (!(loads & (1 << k))) continue;
    const Wandlast& q = w->Lasten.Wandlast[k];
    const std::string name = Get_Load_Print_Name(q.name, KW_WANDLAST_NAME_MAX);
    const std::string M =
        Refused_Value_Text(q.M, 'f', 2, [](double p) { return std::fabs(p) > MW_KOPFMOMENT_GRENZE; });
    words.push_back(Format_Check_Line("Wandkopflast %d%s%s mit Moment M = %s kNm/m", k + 1, name.empty() ? "" : " ",
                                      name.c_str(), M.c_str()));
  }
  return words;
}

// The preconditions of the simplified check that the wall does not meet, each with its value and
// limit (DIN 1053-100; EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu Anhang C).
void Write_Preconditions_Not_Met(FILE* f, const MwGrenzlastErgebnis& g, const Kellerwand* w) {
  const int v = g.voraussetzungen;
  const double h = w->Wandhoehe, d = w->Wanddicke, h_c = Kellerwand_Anschuetthoehe(*w);
  if (v & MW_GRENZLAST_HOEHE) Report_Printf(f, "   lichte Höhe der Kellerwand h = %.2lf m > 2.60 m\n"_zev, h);
  if (v & MW_GRENZLAST_DICKE_24) Report_Printf(f, "   Wanddicke d = %.1lf cm < 24 cm\n"_zev, d);
  if (v & MW_GRENZLAST_DICKE_20) Report_Printf(f, "   Wanddicke d = %.1lf cm < 20 cm\n"_zev, d);
  if (v & MW_GRENZLAST_OBERWAND)
    std::fputs("   Wanddicke nicht über die ganze Höhe gleich (oberer Wandteil mit geringerer Dicke)\n"_zev, f);
  if (v & MW_GRENZLAST_ANSCHUETT_H)
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.2lf m > h = %.2lf m\n"_zev, h_c, h);
  if (v & MW_GRENZLAST_ANSCHUETT_115)
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.2lf m > 1.15╬/.╬rh = %.2lf m\n"_zev, h_c, 1.15 * h);
  if (v & MW_GRENZLAST_KRAGWAND)
    std::fputs("   Kragwand: keine Kellerdecke, die als Scheibe die Erddruckkräfte aufnimmt\n"_zev, f);
  if (v & MW_GRENZLAST_VERKEHRSLAST)
    Write_Check_Line(f, Format_Check_Line("   charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r = %.2lf "
                                          "kN/m╬/2╬r > 5 kN/m╬/2╬r (alle Auflasten)"_zev,
                                          g.q_A));
  if (v & MW_GRENZLAST_BOESCHUNG) std::fputs("   Böschung: die Geländeoberfläche steigt an\n"_zev, f);
  if (v & MW_GRENZLAST_KEIN_BODEN) Report_Printf(f, "   %s\n", Get_No_Backfill_Text(w).c_str());
  if (v & MW_GRENZLAST_WASSER) std::fputs("   hydrostatischer Druck: Grundwasser oberhalb des Wandfußes\n"_zev, f);
  if (v & MW_GRENZLAST_KOPFMOMENT)
    for (const std::string& load : Head_Load_Moment_Words(w, g.kopflasten_mit_moment))
      Write_Check_Line(f, "   " + load + " (keine zentrische Auflast)");
}

// The text of a limit-load point. The conditions are the wall's, the same at every point: listed
// at the first point that refuses the method (`listed` is then set to its heading), the later
// ones refer to it.
void Write_Limit_Load_Text(FILE* f, const MwGrenzlastErgebnis& g, const Kellerwand* w, const char* heading,
                           std::string* listed, const char* title = "") {
  ZEV_setYPositionCM(f, 1, -0.3f);
  Begin_Free_Text(f);
  std::fputs(title, f);
  if (!(g.flags & MW_PUNKT_GEFUEHRT)) {
    std::fputs(" N╬\\Ed╬r ≥ 0 : Nachweis entfällt!\n"_zev, f);
  } else if (g.flags & MW_PUNKT_NICHT_ANWENDBAR) {
    std::fputs(" Die Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt !\n"_zev, f);
    if (listed->empty()) {
      Write_Preconditions_Not_Met(f, g, w);
      *listed = heading;
    } else {
      Report_Printf(f, "   s. %s\n", listed->c_str());
    }
  } else {
    // The arch model holds when N_Ed,inf reaches N_lim,d (compared on the full values).
    Report_Printf(
        f, " minimale Normalkraft N╬\\Ed,inf╬r = %.2lf kN/m  %s  N╬\\lim,d╬r = %.2lf kN/m\n"_zev, g.N_Ed_inf,
        Get_Relation_Sign_LE(static_cast<float>(g.N_Ed_inf), static_cast<float>(g.N_lim_d)), g.N_lim_d);
    if (g.N_lim_d > g.N_Ed_inf) {
      std::fputs("  ⇒  Die Gültigkeit des Bogenmodells ist nicht gewährleistet"_zev, f);
      std::fputs("  !! Nachweis ╬Hnicht╬r erfüllt !!\n"_zev, f);
    } else {
      Report_Printf(f, " maximale Normalkraft N╬\\Ed,sup╬r = %.2lf kN/m  %s  N╬\\Rd╬r = %.2lf kN/m\n"_zev,
                   g.N_Ed_sup,
                   Get_Relation_Sign_GE(static_cast<float>(g.N_Ed_sup), static_cast<float>(g.N_Rd)), g.N_Rd);
      // U is the larger of the two quotients (the arch's lower bound and the resistance): the line
      // names the one it is.
      const char* quotient = Mw_Grenzlast_Widerstand_Massgebend(g.N_Ed_inf, g.N_Ed_sup, g.N_lim_d, g.N_Rd)
                                 ? " (N╬\\Ed,sup╬r / N╬\\Rd╬r)"_zev
                                 : " (N╬\\lim,d╬r / N╬\\Ed,inf╬r)"_zev;
      Report_Printf(f, " Ausnutzung %s\n",
                    Utilisation_Verdict(g.U, "kein Tragwiderstand N╬\\Rd╬r"_zev, quotient).c_str());
    }
  }
  std::fputs("#END_OF_TEXT\n", f);
}

// The heading of a point (its text without the mark-up's bold switches and line end, for a
// reference to it).
std::string Write_Point_Heading(FILE* f, const char* heading, double z) {
  ZEV_reserveSpaceCM(f, 3.0f);
  Begin_Free_Text(f);
  Report_Printf(f, heading, z);
  std::fputs("#END_OF_TEXT\n", f);
  std::string text = Format_Check_Line(heading, z);
  for (std::size_t k; (k = text.find("\xCEH")) != std::string::npos;) text.erase(k, 2);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.substr(text.find_first_not_of(' '));
}

// Whether the options choose a check of the wall's stability: compression, bending tension,
// shear, buckling or the limit load (the planned eccentricities are a serviceability check).
bool Masonry_Stability_Checked(const Kellerwand* w) {
  const MwBemop* o = w->Parameter.Mw;
  return o == nullptr || o->nw_druck || o->nw_biegezug || o->nw_schub || o->nw_knicken || o->nw_grenzlast;
}

// The closing's reason "Grund: <check> bei z = <z> m nicht erfüllt<note>" in its frame; where the
// line is longer than the box, the depth goes on in the next line, and a note in parentheses
// where it does not fit.
void Write_Failure_Reason(FILE* f, const std::string& check, double z, const std::string& note = "") {
  const std::string zeile = Format_Check_Line(" Grund: %s bei z = %.2lf m nicht erfüllt"_zev, check.c_str(), z);
  if (Fit_Check_Line(" " + zeile, Closing_Cells).size() == 1) {
    Write_Closing_Line(f, zeile + note);
    return;
  }
  Write_Closing_Line(f, " Grund: " + check);
  Write_Closing_Line(f, Format_Check_Line("   bei z = %.2lf m nicht erfüllt"_zev, z) + note);
}

// A verdict that does not hold: "<what>   nicht   <verdict>", bold.
void Write_Not(FILE* f, const char* what, const char* verdict) {
  Report_Printf(f, " ╬{╬R%d} ╬H%s   ╬_nicht╬r╬H   %s \n"_zev, Closing_Frame_Inner, what, verdict);
}

// The largest utilisation of a check that holds, "<lead>maximale Ausnutzung U = 0.441  <  1<tail>",
// and where it stands, "s. <check> bei z = 1.00 m".
void Write_Largest(FILE* f, const char* lead, double U, const char* tail, const char* check, double z) {
  const UtilisationText t = Get_Utilisation_Text(U);
  Report_Printf(f, " ╬{╬R%d} %smaximale Ausnutzung U = %s  %s  1%s \n"_zev, Closing_Frame_Inner, lead, t.value.c_str(),
                t.sign, tail);
  Report_Printf(f, " ╬{╬R%d} s. %s bei z = %.2lf m \n"_zev, Closing_Frame_Inner, check, z);
}

// The first limit-load record that refuses the method (its conditions are the wall's, alike at
// every point), or null.
const MwGrenzlastErgebnis* Refusing_Limit_Load(const KellerwandErgebnisse& r) {
  for (const MwGrenzlastErgebnis& g : r.mw_grenzlast)
    if ((g.flags & MW_PUNKT_GEFUEHRT) && (g.flags & MW_PUNKT_NICHT_ANWENDBAR)) return &g;
  return nullptr;
}

// The reason the stability is not proven: the buckling check not chosen (or not carried out),
// the limit-load method refused where it was chosen (its conditions, or the moment on the head),
// and that the compression, bending-tension and shear checks that ran do not take the wall's
// slenderness.
void Write_Slenderness_Not_Covered(FILE* f, const WallResultsContext& c, const MwZusammenfassung& m) {
  const Kellerwand* w = c.wall;
  const MwBemop* o = w->Parameter.Mw;
  const bool buckling = o != nullptr && o->nw_knicken;
  std::vector<std::string> names;
  if (o != nullptr && o->nw_druck) names.push_back("Druck");
  if (o != nullptr && o->nw_biegezug) names.push_back("Biegezug");
  if (o != nullptr && o->nw_schub) names.push_back("Schub");
  // "der Nachweis für Druckbeanspruchung erfasst ...", "die Nachweise für Druck- und
  // Schubbeanspruchung erfassen ..."
  std::string checks;
  for (std::size_t k = 0; k < names.size(); ++k)
    checks += (k == 0 ? "" : k + 1 == names.size() ? "- und " : "-, ") + names[k];
  if (!checks.empty())
    checks = std::string(names.size() == 1 ? "der Nachweis für "_cp : "die Nachweise für "_cp) + checks +
             "beanspruchung" + (names.size() == 1 ? " erfasst" : " erfassen") + " die Schlankheit der Wand nicht";
  // Chosen, but switched off by a buckling length of 0: said so, not that it was not chosen.
  const bool without_length = w->Ergebnisse.herleitung.knicken_ohne_knicklaenge != 0;
  const std::string missing = without_length ? "kein Knicksicherheitsnachweis geführt (vorgegebene Knicklänge h╬\\k╬r = 0)"_cp
                              : buckling     ? "kein Knicksicherheitsnachweis geführt"_cp
                                             : "kein Knicksicherheitsnachweis gewählt"_cp;
  const MwGrenzlastErgebnis* g = (m.flags & KW_MW_GRENZLAST_VERWEIGERT) ? Refusing_Limit_Load(w->Ergebnisse) : nullptr;
  if (g != nullptr && (g->voraussetzungen & MW_GRENZLAST_KOPFMOMENT)) {
    // A head load with a moment of its own: only the buckling check judges such a wall. Each
    // such load is named with its moment.
    std::string loads;
    for (const std::string& load : Head_Load_Moment_Words(w, g->kopflasten_mit_moment))
      loads += (loads.empty() ? "" : "; ") + load;
    Write_Closing_Line(f, " Grund: " + loads +
                              ": der Grenzlastnachweis setzt eine zentrische Wandkopflast voraus; über eine "
                              "solche Wand entscheidet der Knicksicherheitsnachweis"_zev +
                              (without_length ? " (nicht geführt: vorgegebene Knicklänge h╬\\k╬r = 0)"_cp
                               : buckling     ? " (nicht geführt)"_cp
                                              : " (nicht gewählt)"_cp));
    if (!checks.empty()) Write_Closing_Line(f, "   " + checks);
  } else if (g != nullptr) {
    if (m.z_grenzlast >= 0.0)
      Write_Failure_Reason(f, "Voraussetzungen des Grenzlastnachweises", Get_Printed_Kept_Depth(c, m.z_grenzlast));
    else
      Write_Closing_Line(f, " Grund: Voraussetzungen des Grenzlastnachweises nicht erfüllt"_cp);
    Write_Closing_Line(f, "   und " + missing + (checks.empty() ? "" : "; " + checks));
  } else {
    Write_Closing_Line(f, " Grund: " + missing + (checks.empty() ? "" : "; " + checks));
  }
}

// What the closing says of the stability, and why.
enum class Stability { Proven, NotProven, Failed };
enum class StabilityCase { Slender, Failure, NoCheckChosen, SlendernessNotCovered, NoUtilisation, Proven };

struct StabilityVerdict {
  StabilityCase why;
  MwZusammenfassung m;  // the calculation's summary, or the first failure the check points printed
  bool named_first;
  Stability Is() const {
    return why == StabilityCase::Proven                                                      ? Stability::Proven
           : why == StabilityCase::NoCheckChosen || why == StabilityCase::SlendernessNotCovered ? Stability::NotProven
                                                                                          : Stability::Failed;
  }
};

// The check that failed, where it failed (printed there, or under "Maßgebender Nachweis"): the
// first failure without a ratio the check points printed, else the calculation's.
StabilityVerdict Stability_Verdict(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed) {
  StabilityVerdict v{StabilityCase::Proven, w->Ergebnisse.mw, false};
  MwZusammenfassung first;
  if (Masonry_First_Printed_Failure(w, printed, &first)) v.m = first, v.named_first = true;
  const MwZusammenfassung& m = v.m;
  if (m.flags & (KW_MW_SCHLANKHEIT | KW_MW_SCHLANKHEIT_VOLL))
    v.why = StabilityCase::Slender;
  else if (Masonry_Summary_Names_Failure(m) || (m.flags & KW_MW_FEHLER))
    v.why = StabilityCase::Failure;
  else if (!Masonry_Stability_Checked(w))
    v.why = StabilityCase::NoCheckChosen;
  else if (m.flags & KW_MW_NICHT_NACHGEWIESEN)
    v.why = StabilityCase::SlendernessNotCovered;
  else if (!Masonry_Summary_Names_Governing(m))
    v.why = StabilityCase::NoUtilisation;
  return v;
}

// The stability's verdict with its reason; `stated` false for a proven stability: its largest
// utilisation without the verdict (the closing's verdict is then another's).
void Write_Stability(FILE* f, const WallResultsContext& c, const std::vector<MasonryPrintedPoint>& printed,
                     const StabilityVerdict& v, bool stated) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const MwZusammenfassung& m = v.m;
  switch (v.why) {
    case StabilityCase::Slender: {
      // Beyond the slenderness limit: the limit once, at the point it is judged at (its buckling
      // check there, else the governing block; a thinner upper wall's at the head, named), the
      // full-thickness wall's below a thinner upper wall at its most utilised point with the
      // stepped strip's length, then every other check that failed, each once.
      Write_Not(f, "Standsicherheit", "gewährleistet"_zev);
      if (r.mw.flags & KW_MW_SCHLANKHEIT) {
        const int p = Kellerwand_Schlankheit_Punkt(*w);
        bool buckling = false;
        for (const MasonryPrintedPoint& q : printed)
          buckling = buckling || (q.index == p && q.kind == MasonryCheckKind::Buckling);
        Write_Failure_Reason(
            f, buckling ? MW_KNICKNACHWEIS : Masonry_Slenderness_Check,
            r.punkt_z ? Get_Printed_Depth(c, p) : c.z_kopf,
            " (" + Masonry_Slenderness_Words(w, r.mw.schlankheit, Masonry_Wall_Slenderness_Part(w), w->Knicklaenge) + ")");
      }
      if ((r.mw.flags & KW_MW_SCHLANKHEIT_VOLL) && Kellerwand_Oberwand(*w)) {
        // Where the report says it (Masonry_Slenderness_Said), else at its most utilised point, else
        // at the foot.
        const MasonryPrintedPoint* said = Masonry_Slenderness_Said(w, printed, SlendernessPart::FullThickness);
        const int p = said != nullptr                            ? said->index
                      : r.mw_knicken[KW_KNICK_VOLL].punkt[0] >= 0 ? r.mw_knicken[KW_KNICK_VOLL].punkt[0]
                                                                  : r.n_punkte - 1;
        const double h_ef = w->Knicklaenge * r.herleitung.knick_faktor_voll;
        Write_Failure_Reason(f, Masonry_Slenderness_Check, r.punkt_z ? Get_Printed_Depth(c, p) : c.z_kopf,
                             " (" + Masonry_Slenderness_Words(w, r.mw.schlankheit_voll, SlendernessPart::FullThickness, h_ef) +
                                 ")");
      }
      for (const MasonryFailedCheck& x : Masonry_Failed_Checks(w))
        Write_Failure_Reason(f, x.name, Get_Printed_Kept_Depth(c, x.z));
      return;
    }
    case StabilityCase::Failure:
      Write_Not(f, "Standsicherheit", "gewährleistet"_zev);
      if (Masonry_Summary_Names_Failure(m)) {
        // The check named first, then every other that failed, each once (a stepped wall's
        // buckling check once for each part): a reader who mends one learns of the others. Each
        // where it fails most, as its block shows it.
        const std::string first = Masonry_Check_Name_At(w, m.nachweis, m.stelle_max);
        const std::vector<MasonryFailedCheck> failed = Masonry_Failed_Checks(w);
        double z = m.z_max;
        for (const MasonryFailedCheck& x : failed)
          if (x.name == first) z = x.z;
        Write_Failure_Reason(f, first, Get_Printed_Kept_Depth(c, z));
        for (const MasonryFailedCheck& x : failed)
          if (x.name != first) Write_Failure_Reason(f, x.name, Get_Printed_Kept_Depth(c, x.z));
      } else if (m.flags & KW_MW_FEHLER_ROUTINE)
        Write_Closing_Line(f, " Grund: Fehler bei der Berechnung der Nachweise (s. Fehlerliste)");
      else
        Write_Closing_Line(f, " Grund: mindestens ein Nachweis ist nicht erfüllt (s. Nachweise oben)"_zev);
      return;
    case StabilityCase::NoCheckChosen:
      // Only the planned eccentricities were checked (serviceability): no chosen check looked at
      // the stability.
      Write_Not(f, "Standsicherheit", "nachgewiesen");
      Write_Closing_Line(f, " Grund: kein Nachweis der Standsicherheit gewählt (Bemessungsparameter)"_zev);
      return;
    case StabilityCase::SlendernessNotCovered:
      // No chosen check failed, but none that takes the wall's slenderness was carried out: what
      // is missing, then the largest utilisation of the checks that ran.
      Write_Not(f, "Standsicherheit", "nachgewiesen");
      Write_Slenderness_Not_Covered(f, c, m);
      if (Masonry_Summary_Names_Governing(m)) Write_Largest(f, "geführte Nachweise: "_cp, m.U_max, "", m.nachweis, Get_Printed_Kept_Depth(c, m.z_max));
      return;
    case StabilityCase::NoUtilisation:
      Write_Not(f, "Standsicherheit", "gewährleistet"_zev);
      Write_Closing_Line(f, " Grund: keine Ausnutzung ermittelt (kein Nachweis geführt)"_zev);
      return;
    case StabilityCase::Proven:
      if (stated)
        Write_Largest(f, "╬H"_zev, m.U_max,
                      Format_Check_Line("  %s  Standsicherheit gewährleistet"_zev, REPORT_ARROW).c_str(), m.nachweis,
                      Get_Printed_Kept_Depth(c, m.z_max));
      else
        Write_Largest(f, "Standsicherheit: ", m.U_max, "", m.nachweis, Get_Printed_Kept_Depth(c, m.z_max));
      return;
  }
}

// The serviceability check (planned eccentricities), whenever it was checked: failed, its reason;
// else its largest utilisation, whatever the stability's verdict.
void Write_Serviceability(FILE* f, const WallResultsContext& c) {
  const MwZusammenfassung& m = c.wall->Ergebnisse.mw;
  const char* check = Masonry_Eccentricity_Check;
  if (!Masonry_Closing_Names_Serviceability(c.wall)) return;
  if (m.flags & KW_MW_FEHLER_GZG) {
    Write_Not(f, "Gebrauchstauglichkeit", "gewährleistet"_zev);
    // Where it fails most, as its block shows it.
    double z = m.z_gzg;
    for (const MasonryFailedCheck& x : Masonry_Failed_Checks(c.wall, true)) z = x.z;
    Write_Failure_Reason(f, check, Get_Printed_Kept_Depth(c, z));
  } else {
    Write_Largest(f, "Gebrauchstauglichkeit: ", m.U_gzg, "", check, Get_Printed_Kept_Depth(c, m.z_gzg));
  }
}

// The hint on a partial restraint the design rests on, for each end that is partly restrained
// (a wall held at both ends may be restrained at one of them only).
void Write_Restraint_Hint(FILE* f, const Kellerwand* w) {
  bool top = false, bottom = false;
  const int mode = w->Lagerungsart;
  const double top_value = mode == 0 ? w->FederKopf : mode == 1 ? w->EinspanngradKopf : w->OptimierungWert1;
  const double bottom_value = mode == 0   ? w->FederFuss
                              : mode == 1 ? w->EinspanngradFuss
                                          : w->OptimierungWert2;
  if (w->Zweiseitig) {
    top = top_value > 0.0;
    bottom = bottom_value > 0.0;
  } else if (mode != 2) {
    bottom = bottom_value > 0.0;
  }
  if (!top && !bottom) return;
  Report_Printf(f, " ╬{╬R%d} \n"_zev, Closing_Frame_Inner);
  Report_Printf(f, " ╬{╬R%d} Hinweis: Eine Teileinspannung durch angrenzende Bauteile (%s%s%s) \n"_zev,
                Closing_Frame_Inner, top ? "Deckenplatten" : "", top && bottom ? ", " : "", bottom ? "Fundamente" : "");
  Report_Printf(f, " ╬{╬R%d}          liegt der Bemessung zugrunde. \n"_zev, Closing_Frame_Inner);
}

// The closing: one verdict on the stability with its own largest utilisation or its reason, the
// serviceability check apart. A failed serviceability check fails the closing: its verdict
// stands first where the stability holds, which then gives its utilisation without a verdict.
void Write_Summary(FILE* f, const WallResultsContext& c, const std::vector<MasonryPrintedPoint>& printed) {
  const Kellerwand* w = c.wall;
  const MwZusammenfassung& m = w->Ergebnisse.mw;
  Begin_Free_Text(f);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 3328);
  const StabilityVerdict v = Stability_Verdict(w, printed);
  const Stability s = v.Is();
  const bool serviceability_first = s == Stability::Proven && (m.flags & KW_MW_GZG) && (m.flags & KW_MW_FEHLER_GZG);
  if (serviceability_first) Write_Serviceability(f, c);
  Write_Stability(f, c, printed, v, !serviceability_first);
  if (!serviceability_first) Write_Serviceability(f, c);
  if (s == Stability::Proven) Write_Restraint_Hint(f, w);
  Write_Annex_Fallback_Lines(f, w, Closing_Frame_Inner);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 1792);
  std::fputs("#END_OF_TEXT\n", f);
}

// The limit load where the closing names it as the stability's governing check (its largest
// utilisation, or its failure) at a point the section did not print (its point's print switch,
// or the section's, off): it stands before the closing, as the other checks' governing block.
void Write_Governing_Limit_Load(FILE* f, const WallResultsContext& c, const std::vector<MasonryPrintedPoint>& printed,
                                const bool shown[3]) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const StabilityVerdict v = Stability_Verdict(w, printed);
  bool failed = v.why == StabilityCase::Failure && Masonry_Summary_Names_Failure(v.m);
  if (!r.punkt_z) return;
  // The record the governing value came from: a failed limit load's where it fails most, as the
  // closing names it; else as the summary keeps it.
  int b = -1;
  double z = v.m.z_max;
  if (Masonry_Closing_Names_Failed_Checks(w, printed))
    for (const MasonryFailedCheck& x : Masonry_Failed_Checks(w))
      if (x.kind == MasonryCheckKind::LimitLoad) b = x.at.satz, z = x.z, failed = true;
  if (b < 0 && std::strcmp(v.m.nachweis, MW_GRENZLASTNACHWEIS) == 0 && (v.why == StabilityCase::Proven || failed))
    b = v.m.stelle_max.satz;
  if (b < 0 || b >= 3 || shown[b]) return;
  std::string listed;
  const std::string heading =
      Write_Point_Heading(f,
                          failed ? " ╬HMaßgebender Nachweis bei z = %.2lf m (nicht erfüllt)\n"_zev
                                 : " ╬HMaßgebender Nachweis bei z = %.2lf m (größte Ausnutzung)\n"_zev,
                          Get_Printed_Kept_Depth(c, z));
  Write_Limit_Load_Text(f, r.mw_grenzlast[b], w, heading.c_str(), &listed,
                        " Grenzlastnachweis für Kellerwände (vereinfacht)\n"_zev);
}

}  // namespace

void Write_Masonry_Limit_Load_And_Summary(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                                          const std::vector<MasonryPrintedPoint>& printed) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  bool shown[3] = {false, false, false};  // the records the section printed
  if (d.Druck_Nachweise && sw.Ausgabe_Mw_Grenzlast) {
    ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
    ZEV_setYPositionCM(f, 4, 0.0f);
    const bool results = d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle;
    const bool values = d.Druck_Bemessungsgroessen &&
                        (d.Druck_Bemessungsgroessen_Grafik || d.Druck_Bemessungsgroessen_Tabelle);
    if (values || results) {
      ZEV_reserveSpaceCM(f, 3.0f);
      std::fputs("#SHOWTABLE\n1 0 0\n", f);
      std::fputs(" Grenzlastnachweis für Kellerwände (vereinfacht)\n"_zev, f);
      std::fputs("0 0 -1 -1\n", f);
      std::fputs("#END_OF_TEXT\n", f);
      ZEV_setYPositionCM(f, 1, -0.3f);
      ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    }
    if (values) {
      ZEV_reserveSpaceCM(f, 3.0f);
      Write_Limit_Load_Values(f, c);
    }
    const int n = r.n_punkte;
    auto depth = [&](int k) { return r.punkt_z && k >= 0 && k < n ? Get_Printed_Depth(c, k) : 0.0; };
    std::string listed;
    const auto point = [&](int b, const char* heading, double z) {
      Write_Limit_Load_Text(f, r.mw_grenzlast[b], w, Write_Point_Heading(f, heading, z).c_str(), &listed);
      shown[b] = true;
    };
    if (d.Druck_Wandkopf && w->Parameter.Norm != KW_NORM_EUROCODE)
      point(0, " ╬H╬HGrenzlastnachweis unterhalb der Kellerdecke\n"_zev, 0.0);
    // The point of the middle (the buckling point) named by what it is, as the buckling check
    // names it: the middle of the backfill with soil in use; without, the middle of the wall, or
    // a cantilever's foot.
    const char* middle = c.boden        ? " ╬HGrenzlastnachweis in Mitte der Anschütthöhe (z = %.2lf m)\n"_zev
                         : w->Zweiseitig ? " ╬HGrenzlastnachweis in Wandmitte (z = %.2lf m)\n"_zev
                                         : " ╬HGrenzlastnachweis am Wandfuß (z = %.2lf m)\n"_zev;
    if (d.Druck_Wandmitte && r.knickpunkt.index >= 0 && r.knickpunkt.index < n)
      point(1, middle, depth(r.knickpunkt.index));
    if (d.Druck_Bei_Z && r.bei_z.index >= 0 && r.bei_z.index < n)
      point(2, " ╬HGrenzlastnachweis bei z = %.2lf m\n"_zev, depth(r.bei_z.index));
    // A wall without a point of the method (a Eurocode wall without a buckling point: a cantilever
    // not backfilled up to its head) is refused by its conditions all the same: they stand here.
    if (!shown[1] && (r.mw_grenzlast[1].flags & MW_PUNKT_NICHT_ANWENDBAR) &&
        !(r.knickpunkt.index >= 0 && r.knickpunkt.index < n)) {
      Write_Limit_Load_Text(f, r.mw_grenzlast[1], w, Write_Point_Heading(f, " ╬HGrenzlastnachweis der Wand\n"_zev, 0.0).c_str(),
                            &listed);
      shown[1] = true;
    }
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  if (!d.Druck_Fazit) return;
  Write_Governing_Limit_Load(f, c, printed, shown);
  Write_Summary(f, c, printed);
}

bool Masonry_Closing_Names_Failed_Checks(const Kellerwand* w, const std::vector<MasonryPrintedPoint>& printed) {
  const StabilityVerdict v = Stability_Verdict(w, printed);
  return v.why == StabilityCase::Slender || (v.why == StabilityCase::Failure && Masonry_Summary_Names_Failure(v.m));
}

bool Masonry_Closing_Names_Serviceability(const Kellerwand* w) {
  return (w->Ergebnisse.mw.flags & KW_MW_GZG) != 0;
}
