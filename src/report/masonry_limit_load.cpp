// The simplified limit-load check of masonry basement walls at up to three points (the arch
// model needs N_Ed,inf ≥ N_lim,d; the resistance N_Rd carries N_Ed,sup) and the framed summary
// of the masonry results, as the verdict of the masonry results decided them (masonry_verdict.h).
#include <algorithm>
#include <cmath>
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
#include "base/differing_decimals.h"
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
// limit (DIN 1053-100; EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu Anhang C). The record's rules
// refuse a value only beyond its limit (h > 2.601 m, d < 23.999 cm, h_c > h + 0.001 m,
// Kellerwand_Grenzlast_Voraussetzungen), so each pair reads apart as its sign says: in the
// decimals in which it differs where the usual ones print it alike ("h = 2.603 m > 2.60 m",
// "d = 23.96 cm < 24 cm", "h_c = 2.303 m > 1.15·h = 2.300 m"); a fixed limit keeps its form.
void Write_Preconditions_Not_Met(FILE* f, const MwGrenzlastErgebnis& g, const Kellerwand* w) {
  const int v = g.voraussetzungen;
  const double h = w->Wandhoehe, d = w->Wanddicke, h_c = Kellerwand_Anschuetthoehe(*w);
  if (v & MW_GRENZLAST_HOEHE)
    Report_Printf(f, "   lichte Höhe der Kellerwand h = %.*lf m > 2.60 m\n"_zev, Strict_Sign_Limit_Decimals(h, 2, 2.60, 2).a,
                  h);
  if (v & MW_GRENZLAST_DICKE_24)
    Report_Printf(f, "   Wanddicke d = %.*lf cm < 24 cm\n"_zev, Strict_Sign_Limit_Decimals(d, 1, 24.0, 0).a, d);
  if (v & MW_GRENZLAST_DICKE_20)
    Report_Printf(f, "   Wanddicke d = %.*lf cm < 20 cm\n"_zev, Strict_Sign_Limit_Decimals(d, 1, 20.0, 0).a, d);
  if (v & MW_GRENZLAST_OBERWAND)
    std::fputs("   Wanddicke nicht über die ganze Höhe gleich (oberer Wandteil mit geringerer Dicke)\n"_zev, f);
  if (v & MW_GRENZLAST_ANSCHUETT_H) {
    const DifferingDecimals n = Strict_Sign_Decimals(h_c, 2, h, 2);
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.*lf m > h = %.*lf m\n"_zev, n.a, h_c, n.b, h);
  }
  if (v & MW_GRENZLAST_ANSCHUETT_115) {
    const DifferingDecimals n = Strict_Sign_Decimals(h_c, 2, 1.15 * h, 2);
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.*lf m > 1.15╬/.╬rh = %.*lf m\n"_zev, n.a, h_c, n.b, 1.15 * h);
  }
  if (v & MW_GRENZLAST_KRAGWAND)
    std::fputs("   Kragwand: keine Kellerdecke, die als Scheibe die Erddruckkräfte aufnimmt\n"_zev, f);
  if (v & MW_GRENZLAST_VERKEHRSLAST)
    Write_Check_Line(f, Format_Check_Line("   charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r = %.*lf "
                                          "kN/m╬/2╬r > 5 kN/m╬/2╬r (alle Auflasten)"_zev,
                                          Strict_Sign_Limit_Decimals(g.q_A, 2, 5.0, 0).a, g.q_A));
  if (v & MW_GRENZLAST_BOESCHUNG) std::fputs("   Böschung: die Geländeoberfläche steigt an\n"_zev, f);
  if (v & MW_GRENZLAST_KEIN_BODEN) Report_Printf(f, "   %s\n", Get_No_Backfill_Text(w).c_str());
  if (v & MW_GRENZLAST_WASSER) std::fputs("   hydrostatischer Druck: Grundwasser oberhalb des Wandfußes\n"_zev, f);
  if (v & MW_GRENZLAST_KOPFMOMENT)
    for (const std::string& load : Head_Load_Moment_Words(w, g.kopflasten_mit_moment))
      Write_Check_Line(f, "   " + load + " (keine zentrische Auflast)");
}

// The sign between N_Ed,inf and N_lim,d (the single-precision comparison of the report's signs) as
// the arch's verdict on the full values reads them: "<" where the arch fails, however close the
// values (two that differ beyond the arch's band may be one float); the equal sign where it holds
// within its band below N_lim,d (two that the band takes as equal may be two floats).
const char* Arch_Relation_Sign(bool arch, double n_ed_inf, double n_lim_d) {
  if (!arch) return "<";
  const double below = n_lim_d > 0.0 ? std::max(n_ed_inf, n_lim_d) : n_ed_inf;
  return Get_Relation_Sign_LE(static_cast<float>(below), static_cast<float>(n_lim_d));
}

// The decimals of N_Ed,inf and N_lim,d: two each, and where the sign between them is strict, as
// many as it takes for the pair to read apart as it says, N_Ed,inf with no more than the decimals
// the beam's forces are held to: an arch that fails ("29.995 < 30.000", where two decimals read
// "30.00 < 30.00"; "19.726 < 19.72603"), one that holds above N_lim,d ("19.730 > 19.726", where two
// read "19.73 > 19.73"). The arch fails only below N_lim,d (N_Ed,inf < N_lim,d · (1 − MW_BOGEN_BAND))
// and holds with ">" only above it (as single floats), so that the two always read apart in the
// sign's order. An arch that holds with the equal sign prints two decimals ("30.00 ≤ 30.00").
DifferingDecimals Arch_Decimals(bool arch, double n_ed_inf, double n_lim_d) {
  return Relation_Sign_Decimals(Arch_Relation_Sign(arch, n_ed_inf, n_lim_d), n_ed_inf, 2, n_lim_d, 2,
                                KW_BALKEN_STELLEN);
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
    // The arch model holds when N_Ed,inf reaches N_lim,d, compared on the full values (the record's
    // verdict, Mw_Grenzlast_Bogen_Haelt); the sign says that verdict.
    const bool arch = Mw_Grenzlast_Bogen_Haelt(g.N_Ed_inf, g.N_lim_d);
    const DifferingDecimals n = Arch_Decimals(arch, g.N_Ed_inf, g.N_lim_d);
    Report_Printf(f, " minimale Normalkraft N╬\\Ed,inf╬r = %.*lf kN/m  %s  N╬\\lim,d╬r = %.*lf kN/m\n"_zev, n.a,
                  g.N_Ed_inf, Arch_Relation_Sign(arch, g.N_Ed_inf, g.N_lim_d), n.b, g.N_lim_d);
    if (!arch) {
      std::fputs("  ⇒  Die Gültigkeit des Bogenmodells ist nicht gewährleistet"_zev, f);
      std::fputs("  !! Nachweis ╬Hnicht╬r erfüllt !!\n"_zev, f);
    } else {
      // N_Ed,sup against N_Rd (the sign of their single-precision comparison): a strict sign between
      // two that two decimals print alike in the decimals in which they differ, N_Ed,sup in no more
      // than the beam's.
      const char* sign = Get_Relation_Sign_GE(static_cast<float>(g.N_Ed_sup), static_cast<float>(g.N_Rd));
      const DifferingDecimals m = Relation_Sign_Decimals(sign, g.N_Ed_sup, 2, g.N_Rd, 2, KW_BALKEN_STELLEN);
      Report_Printf(f, " maximale Normalkraft N╬\\Ed,sup╬r = %.*lf kN/m  %s  N╬\\Rd╬r = %.*lf kN/m\n"_zev, m.a,
                    g.N_Ed_sup, sign, m.b, g.N_Rd);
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

// The stability's verdict with its reason; `stated` false for a proven stability: its largest
// utilisation without the verdict (the closing's verdict is then another's).
void Write_Stability(FILE* f, const WallResultsContext& c, const MasonryVerdict& v, bool stated) {
  const MwZusammenfassung& m = v.stability.m;
  switch (v.stability.why) {
    case StabilityCase::Slender:
      Write_Not(f, "Standsicherheit", "gewährleistet"_zev);
      for (const MasonryReason& x : v.reasons) Write_Failure_Reason(f, x.check, x.z, x.note);
      return;
    case StabilityCase::Failure:
      Write_Not(f, "Standsicherheit", "gewährleistet"_zev);
      if (!v.reasons.empty())
        for (const MasonryReason& x : v.reasons) Write_Failure_Reason(f, x.check, x.z, x.note);
      else if (m.flags & KW_MW_FEHLER_ROUTINE)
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

// The serviceability check (planned eccentricities), whenever it was checked: failed, its reason
// where it fails most, as its block shows it; else its largest utilisation, whatever the
// stability's verdict.
void Write_Serviceability(FILE* f, const WallResultsContext& c, const MasonryVerdict& v) {
  const MwZusammenfassung& m = c.wall->Ergebnisse.mw;
  const char* check = Masonry_Eccentricity_Check;
  if (!(m.flags & KW_MW_GZG)) return;
  if (m.flags & KW_MW_FEHLER_GZG) {
    Write_Not(f, "Gebrauchstauglichkeit", "gewährleistet"_zev);
    Write_Failure_Reason(f, v.serviceability_reason, Get_Printed_Kept_Depth(c, v.z_serviceability));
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
void Write_Summary(FILE* f, const WallResultsContext& c, const MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  Begin_Free_Text(f);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 3328);
  if (v.serviceability_first) Write_Serviceability(f, c, v);
  Write_Stability(f, c, v, !v.serviceability_first);
  if (!v.serviceability_first) Write_Serviceability(f, c, v);
  if (v.stability.Is() == Stability::Proven) Write_Restraint_Hint(f, w);
  Write_Annex_Fallback_Lines(f, w, Closing_Frame_Inner);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 1792);
  std::fputs("#END_OF_TEXT\n", f);
}

// The limit load's governing block before the closing (MasonryVerdict: where the closing names it
// at a record the section did not show).
void Write_Governing_Limit_Load(FILE* f, const WallResultsContext& c, const MasonryVerdict& v) {
  if (v.limit_load_governing < 0) return;
  std::string listed;
  const std::string heading =
      Write_Point_Heading(f,
                          v.limit_load_failed ? " ╬HMaßgebender Nachweis bei z = %.2lf m (nicht erfüllt)\n"_zev
                                              : " ╬HMaßgebender Nachweis bei z = %.2lf m (größte Ausnutzung)\n"_zev,
                          Get_Printed_Kept_Depth(c, v.limit_load_z));
  Write_Limit_Load_Text(f, c.wall->Ergebnisse.mw_grenzlast[v.limit_load_governing], c.wall, heading.c_str(), &listed,
                        " Grenzlastnachweis für Kellerwände (vereinfacht)\n"_zev);
}

}  // namespace

void Write_Masonry_Limit_Load_And_Summary(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                                          const MasonryVerdict& v) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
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
    // The conditions of the method are the wall's: listed at the first point that refuses it.
    std::string listed;
    for (const MasonryLimitLoadPoint& p : v.limit_load)
      Write_Limit_Load_Text(f, r.mw_grenzlast[p.record], w, Write_Point_Heading(f, p.heading, p.z).c_str(), &listed);
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  if (!d.Druck_Fazit) return;
  Write_Governing_Limit_Load(f, c, v);
  Write_Summary(f, c, v);
}
