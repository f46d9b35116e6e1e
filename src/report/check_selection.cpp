// Check selection, method texts and slenderness of the results text (see check_selection.h).
#include "report/check_selection.h"

#include <cstring>

#include "text/cp850.h"
#include "markup/relation_signs.h"
#include "rcbridge/slenderness_limit.h"
#include "bemop/mw_bemop.h"
#include "bemop/mw_bemop_report.h"
#include "bemop/stb_bemop.h"
#include "report/wall_dimensions.h"
#include "report/wall_results.h"
#include "standards/creep_shrinkage.h"
#include "standards/material_set.h"
#include "standards/nad_satz.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

// Symbol bytes of the report font.
constexpr const char* ALPHA = "\xBA";
constexpr const char* GAMMA = "\xC0";
constexpr const char* PHI = "\xDA";
constexpr const char* EPSILON = "\xBE";
constexpr const char* PROMILLE = "\x89";

// True when at least one of the three design situations is flagged for printing;
// Get_Wall_Print_Switches needs this before it shows the limit-state results of either material.
bool Any_Situation(const KellerwandDruck& d) {
  return d.Druck_Situation_Staendig || d.Druck_Situation_Aussergewoehnlich || d.Druck_Situation_Erdbeben;
}

// The check switches of the options page that counts: Eurocode 2 for a Eurocode 2 set, else DIN.
struct ConcreteSwitches {
  // Switches copied from whichever options page counts. A zero switch turns its check off. The two
  // stress limits count only by their sign, as checked in Get_Wall_Print_Switches.
  int schub, brand, riss, zwang_art, riss_last, spannung;
  double zul_sigma_s, zul_sigma_c;
};

ConcreteSwitches Get_Concrete_Switches(const Kellerwand* w) {
  ConcreteSwitches c{};
  const StbBemop* o = w->Parameter.Stb;
  // Without concrete options every switch stays zero, so every concrete check that depends on one
  // of them is left out of the report.
  if (!o) return c;
  // Is_Ec2_Set picks the ec_ fields. A set that is not marked `neu` falls to the din_ fields even
  // when en1992_1 is set.
  if (Is_Ec2_Set(w->Ergebnisse.material)) {
    c = {o->ec_schubbemessung, o->ec_querschnittsausnutzung, o->ec_rissnachweis, o->ec_erstriss_zwang, o->ec_rissbreite_last,
         o->ec_spannungsnachweis, o->ec_zul_sigma_s, o->ec_zul_sigma_c};
  } else {
    c = {o->din_schubbemessung, o->din_querschnittsausnutzung, o->din_rissnachweis, o->din_erstriss_zwang,
         o->din_rissbreite_last, o->din_spannungsnachweis, o->din_zul_sigma_s, o->din_zul_sigma_c};
  }
  return c;
}

}  // namespace

// Both flags are required: an en1992_1 set that is not `neu` counts as DIN here and everywhere
// this is used.
bool Is_Ec2_Set(const StbMaterialSatz& m) { return m.neu && m.en1992_1; }

bool Crack_Width_Computed(const Kellerwand* w) {
  const StbBemop* o = w->Parameter.Stb;
  // With no concrete options, crack widths count as computed.
  if (!o) return true;
  const int verfahren = Is_Ec2_Set(w->Ergebnisse.material) ? o->ec_rissverfahren : o->din_rissverfahren;
  // Only method 1 means no widths. Every other value, 0 included, counts as computed.
  return verfahren != 1;
}

namespace {

// Clause texts of the four stress-strain laws the method block cites: concrete and steel for the
// ultimate states, the nonlinear concrete law (serviceability law 1) and steel for serviceability.
struct ClauseSet {
  const char* uls_concrete;
  const char* uls_steel;
  const char* nonlinear_concrete;
  const char* sls_steel;
};

// The order decides a set with several flags: en1992_1 wins over oenorm, and oenorm over din_fb.
// `neu` is not checked, since the only caller runs just for `neu` sets.
ClauseSet Get_Clauses(const StbMaterialSatz& m) {
  if (m.en1992_1) return {"3.1.7 (Bild 3.3)", "3.2.7 (Bild 3.8)", "3.1.5 (Bild 3.2)", "3.2.7 (Bild 3.8)"};
  if (m.oenorm) return {"3.4.1.1 (Bild 7)", "3.4.1.2 (Bild 9)", "3.4.1.1 (Bild 7)", "3.4.1.2 (Bild 9)"};
  if (m.din_fb) return {"4.2.1.3.3 b)", "4.2.2.3.2 b)", "4.2.1.3.3 a)", "4.2.2.3.2 a)"};
  return {"9.1.6 (Gleichung 65)", "9.2.4 (Bild 27)", "9.1.5 (Gleichung 62)", "9.2.3 (Bild 26)"};
}

void Write_Linear_Law(FILE* f, double ratio) {
  // The sentence stays open with a trailing blank, so the caller goes on with "und der
  // Spannungsdehnungslinie für die Bewehrung".
  Report_Printf(f, "einer linearen Spannungsdehnungsbeziehung für den Beton\n  ╬Smit %sE = Es/Ec = %.2lf "_cp, ALPHA, ratio);
}

// The parenthesis after the creep coefficient and shrinkage strain: which of them were
// computed, and with what (nothing when neither was).
void Write_Creep_Inputs(FILE* f, const BetonDaten::KriechAngaben& k) {
  // When neither value was computed, nothing is written, and the caller's "." follows the
  // shrinkage strain directly.
  if (!k.phi_berechnet && !k.eps_cs_berechnet) return;
  std::fputs(" (", f);
  if (k.phi_berechnet) Report_Printf(f, "%seff", PHI);
  if (k.phi_berechnet && k.eps_cs_berechnet) std::fputs(", ", f);
  if (k.eps_cs_berechnet) Report_Printf(f, "%scs", EPSILON);
  Report_Printf(f, " berechnet mit: Zementfestigkeitsklasse %s,\n", Get_Zement_Klasse_Name(k.zementklasse));
  Report_Printf(f, "  ╬Srelative Luftfeuchte RH = %.0lf%%"_cp, k.RH);
  // A height h0 above 0.001 is printed itself. Otherwise the perimeter U and the area Ac are
  // printed instead.
  if (k.h0 > 0.001) Report_Printf(f, ", Bezugshöhe h0 = %.1lf cm"_cp, k.h0);
  else Report_Printf(f, ", der Trocknung ausgesetzter Umfang U = %.1lf cm, Bruttofläche Ac = %.1lf cm2"_cp, k.U, k.Ac);
  if (k.phi_berechnet) {
    Report_Printf(f, ", Belastungsbeginn t0k = %.0lf d, ", k.t0k);
    // The line is broken only in the U/Ac case, whose text is the longer one.
    if (k.h0 < 0.001) std::fputs("\n  ╬S"_cp, f);
    Report_Printf(f, "Dauerlastfaktor feff = M1perm/M1Ed = %.2lf", k.feff);
  }
  std::fputs(")", f);
}

void Write_Concrete_Texts(FILE* f, const StbMaterialSatz& m) {
  const ClauseSet c = Get_Clauses(m);
  // Only the first concrete and the first steel are described. The caller checks that both arrays
  // are present and not empty before this runs.
  const BetonDaten& b = m.beton[0];
  const StahlDaten& s = m.stahl[0];
  // ÖNORM applies only when en1992_1 is not also set, the same precedence as Get_Clauses. It drops
  // the alpha prefix of fcd and the ftd line.
  const bool oenorm = m.oenorm && !m.en1992_1;
  std::fputs("  ╬SNachweise in den Grenzzuständen der Tragfähigkeit werden mit der Spannungsdehnungslinie für den Beton nach "_cp, f);
  const std::string prefix = oenorm ? "" : std::string(ALPHA) + " ";
  Report_Printf(f, "%s\n  ╬Smit fcd = %sfck / %sc = %.1lf MN/m2 "_cp, c.uls_concrete, prefix.c_str(), GAMMA, b.fcd);
  std::fputs("und der Spannungsdehnungslinie für die Bewehrung nach "_cp, f);
  Report_Printf(f, "%s mit fyd = fyk / %ss = %.1lf MN/m2", c.uls_steel, GAMMA, s.fyd);
  if (!oenorm) Report_Printf(f, "\n  ╬Sund ftd = ftk / %ss = %.1lf MN/m2"_cp, GAMMA, s.ftd);
  Report_Printf(f, " geführt ! Materialsicherheitsbeiwerte: %sc = %.2lf  %ss = %.2lf."_cp, GAMMA, m.gamma_c, GAMMA, m.gamma_s);
  std::fputs("\n", f);

  std::fputs("  ╬SNachweise im Grenzzustand der Gebrauchstauglichkeit werden mit "_cp, f);
  // A zero or negative Ecm gives a ratio of 0 rather than a division by zero.
  const double es_ec = b.Ecm > 0.0 ? s.Es / b.Ecm : 0.0;
  // Serviceability law: 0 is the ULS concrete curve at fck, and 1 is the nonlinear curve at fcm. 3
  // and above with a given ratio above 0.001 print that ratio. Anything else, 2 and negatives
  // included, prints Es/Ecm, e.g. 200000 / 33000 = 6.06.
  if (m.gesetz_art == 0) {
    std::fputs("der Spannungsdehnungslinie für den Beton nach "_cp, f);
    Report_Printf(f, "%s\n  ╬Smit fc = fck = %.1lf MN/m2 "_cp, c.uls_concrete, b.fck);
  } else if (m.gesetz_art == 1) {
    // The mean strength the run's serviceability law takes (the material set's f_cm).
    std::fputs("der Spannungsdehnungslinie für den Beton nach "_cp, f);
    Report_Printf(f, "%s\n  ╬Smit fc = fcm = %.1lf MN/m2 "_cp, c.nonlinear_concrete, b.fcm);
  } else if (m.gesetz_art >= 3 && m.n_verhaeltnis > 0.001) {
    Report_Printf(f, "einer linearen Spannungsdehnungsbeziehung für den Beton\n  ╬Smit %sE = %.1lf "_cp, ALPHA, m.n_verhaeltnis);
  } else {
    Write_Linear_Law(f, es_ec);
  }
  std::fputs("und der Spannungsdehnungslinie für die Bewehrung nach "_cp, f);
  Report_Printf(f, "%s mit fy = fyk", c.sls_steel);
  if (!oenorm) Report_Printf(f, ", ft = ftk und %suk = %ssu", EPSILON, EPSILON);
  std::fputs(" geführt !\n"_cp, f);

  // The creep paragraph appears only for a creep coefficient above 0.001 or a shrinkage strain
  // below −0.001, because shrinkage is stored negative.
  if (b.phi > 0.001 || b.eps_cs < -0.001) {
    std::fputs("  ╬SBei Verformungsberechnungen wird der Kriech- und Schwindeinfluss über eine Modifikation der Spannungsdehnungslinie des Betons mit dem\n"_cp, f);
    Report_Printf(f, "  ╬SKriechbeiwert %seff = %.3lf und dem Schwindmaß %scs = %.3lf%s berücksichtigt"_cp, PHI, b.phi, EPSILON,
                 b.eps_cs, PROMILLE);
    Write_Creep_Inputs(f, b.kriech);
    std::fputs(".\n", f);
  }
}

}  // namespace

const char* Fire_Table_Citation(const WallPrintSwitches& s) {
  if (!s.Brand_Eurocode) return "DIN 4102, Teil 4, Tabelle 35";
  // A null annex name is treated like any name other than "Deutschland", so the plain EN citation
  // is used.
  const char* name = Get_Nad_Werte_Name();
  return name != nullptr && std::strcmp(name, "Deutschland") == 0 ? "DIN EN 1992-1-2, Tabelle 5.4"
                                                                    : "EN 1992-1-2, Tabelle 5.4";
}

bool Fire_Check_Cited(const Kellerwand* w, const WallPrintSwitches& s) {
  // Requires a non-masonry wall with fire output switched on whose results do not carry the
  // unreinforced flag.
  return w->Material != KW_MAUERWERK && s.Ausgabe_Brand && !(w->Ergebnisse.stb.flags & KW_STB_UNBEWEHRT);
}

WallPrintSwitches Get_Wall_Print_Switches(const Kellerwand* w) {
  WallPrintSwitches s{};
  const KellerwandDruck& d = w->Druck;
  const bool situation = Any_Situation(d);
  if (w->Material == KW_MAUERWERK) {
    const MwBemop* o = w->Parameter.Mw;
    // Without masonry options every masonry switch stays zero.
    if (!o) return s;
    // Each masonry check needs both its print flag and its check switch in the options.
    s.Ausgabe_Mw_Druck = d.Druck_Mw_Druck && o->nw_druck;
    s.Ausgabe_Mw_Biegezug = d.Druck_Mw_Biegezug && o->nw_biegezug;
    s.Ausgabe_Mw_Schub = d.Druck_Mw_Schub && o->nw_schub;
    s.Ausgabe_Mw_Knicken = d.Druck_Mw_Knicken && o->nw_knicken;
    s.Ausgabe_Mw_Grenzlast = d.Druck_Mw_Grenzlast && o->nw_grenzlast;
    // The eccentricity check also needs Planned_Eccentricity_Applies, which depends on the wall's
    // standard.
    s.Ausgabe_Mw_Exzentrizitaet = d.Druck_Mw_Exzentrizitaet && o->nw_exzentrizitaet && Planned_Eccentricity_Applies(w);
    // The limit-state block counts only the four section checks. Limit load and eccentricity do
    // not raise it, and a shown situation is required.
    s.Ausgabe_Mw_GZT = (s.Ausgabe_Mw_Druck || s.Ausgabe_Mw_Biegezug || s.Ausgabe_Mw_Schub || s.Ausgabe_Mw_Knicken) && situation;
    return s;
  }
  const ConcreteSwitches c = Get_Concrete_Switches(w);
  // Bending needs a shown situation, and shear needs bending. Fire, crack and stress outputs do
  // not depend on the situation flags.
  s.Ausgabe_Biegung = d.Druck_Biegebemessung && situation;
  s.Ausgabe_Schub = s.Ausgabe_Biegung && d.Druck_Schubbemessung && c.schub;
  // The wall's fire protection by tables (the box of the options page of either standard).
  s.Ausgabe_Brand = d.Druck_Biegebemessung && c.brand;
  s.Brand_Eurocode = Is_Ec2_Set(w->Ergebnisse.material);
  s.Ausgabe_Riss = d.Druck_Rissnachweis && c.riss;
  // A restraint-crack type of 3 or more switches the restraint part off.
  s.Ausgabe_Riss_Zwang = s.Ausgabe_Riss && d.Druck_Riss_Zwang && c.zwang_art < 3;
  s.Ausgabe_Riss_Last = s.Ausgabe_Riss && d.Druck_Riss_Last && c.riss_last;
  s.Ausgabe_Spannung = d.Druck_Spannungsnachweis && c.spannung;
  // The steel stress needs a limit above 0.01, and the concrete stress a limit below −0.01. A zero
  // limit turns either off.
  s.Ausgabe_Spannung_Stahl = s.Ausgabe_Spannung && d.Druck_Spannung_Bewehrung && c.zul_sigma_s > 0.01;
  s.Ausgabe_Spannung_Beton = s.Ausgabe_Spannung && d.Druck_Spannung_Beton && c.zul_sigma_c < -0.01;
  return s;
}

bool Has_Concrete_Results(const WallPrintSwitches& s) {
  // Shear is not listed because it implies bending; fire alone does not count.
  return s.Ausgabe_Biegung || s.Ausgabe_Riss || s.Ausgabe_Spannung;
}

void Write_Masonry_Method_Block(FILE* f, const Kellerwand* w, const WallPrintSwitches& s) {
  // Returns without writing anything when checks are not printed or when neither the limit-state
  // block nor the limit load is shown.
  if (!w->Druck.Druck_Nachweise || !(s.Ausgabe_Mw_GZT || s.Ausgabe_Mw_Grenzlast)) return;
  ZEV_reserveSpaceCM(f, 3.0f);
  std::fputs("#SHOWTABLE\n1 0 0\n Mauerwerksnachweise\n0 0 -1 -1\n", f);
  if (w->Druck.Druck_Allgemein) {
    const MauerwerkDaten& m = w->Ergebnisse.mauerwerk;
    if (s.Ausgabe_Mw_GZT) {
      std::fputs("  ╬SDie Standsicherheitsnachweise werden nach dem genaueren Verfahren im Grenzzustand der Tragfähigkeit (GZT) geführt.\n"_cp, f);
      if (Planned_Eccentricity_Applies(w))
        std::fputs("  ╬SDer Nachweis der planmäßigen Exzentrizitäten erfolgt im Grenzzustand der Gebrauchstauglichkeit (GZG) für die seltene Bemessungssituation.\n"_cp, f);
      if (m.phi > 0.001)
        Report_Printf(f, "  ╬SBei dem Knicksicherheitsnachweis wird der Kriecheinfluß über den Beiwert %s∞ = %.3lf berücksichtigt.\n"_cp, PHI, m.phi);
    }
    Report_Printf(f, "  ╬SMaterialsicherheitsbeiwert: %s╬TM╬S = %.2lf\n"_cp, GAMMA, m.gamma_m);
  }
  // The table is closed even when Druck_Allgemein is unset, so the heading stands alone in a
  // well-formed block.
  std::fputs("#END_OF_TEXT\n", f);
}

void Write_Concrete_Method_Block(FILE* f, const Kellerwand* w, const WallPrintSwitches& s) {
  if (!Has_Concrete_Results(s) || !w->Druck.Druck_Nachweise) return;
  ZEV_reserveSpaceCM(f, 3.0f);
  std::fputs("#SHOWTABLE\n1 0 0\n Stahlbetonbemessung\n0 0 -1 -1\n", f);
  const StbMaterialSatz& m = w->Ergebnisse.material;
  // This guards the [0] accesses in Write_Concrete_Texts. Without both materials, or for an old
  // set, only the heading is written.
  const bool materials = m.beton && m.anzahl_beton > 0 && m.stahl && m.anzahl_stahl > 0;
  if (m.neu && w->Druck.Druck_Allgemein && materials) Write_Concrete_Texts(f, m);
  std::fputs("#END_OF_TEXT\n", f);
}

bool Planned_Eccentricity_Applies(const Kellerwand* w) {
  // Passes only whether the wall's standard is the Eurocode one.
  return Mw_Planned_Eccentricity_Applies(w->Parameter.Norm == KW_NORM_EUROCODE);
}

bool Admissible_Slenderness_Exceeded(const Kellerwand* w) {
  const KellerwandSchlankheit& k = w->Ergebnisse.schlankheit;
  // False for masonry, for old material sets and for a λ of 0.001 or less, where no slenderness
  // was computed.
  if (w->Material == KW_MAUERWERK || !w->Ergebnisse.material.neu || k.lambda <= 0.001) return false;
  // Needs both the l_col/h form and the exceeded flag, the same condition that makes
  // Write_Slenderness_Block print its second limit line.
  return (k.status & KW_SCHLANKHEIT_LCOL_H) && (k.status & KW_SCHLANKHEIT_UEBERSCHRITTEN);
}

bool Second_Order_Not_Designed(const Kellerwand* w) {
  const KellerwandSchlankheit& k = w->Ergebnisse.schlankheit;
  if (w->Material == KW_MAUERWERK || !w->Ergebnisse.material.neu || k.lambda <= 0.001) return false;
  // The second-order line stands only when the slenderness stays within its admissible limit.
  const bool exceeded = k.status & KW_SCHLANKHEIT_UEBERSCHRITTEN;
  // These are the cases in which Write_Slenderness_Block prints no second-order line. With a limit
  // of 0 or less, an exceeded flag still falls through to the second-order flag.
  if (exceeded && ((k.status & KW_SCHLANKHEIT_LCOL_H) || k.grenze > 0.0)) return false;
  return (k.status & KW_SCHLANKHEIT_THEORIE_II) != 0;
}

namespace {

// The relation of the slenderness to its limit as the design judged it: ">" only beyond it
// (Schlankheit_Ueber_Grenze), else "<" or, where the two are equal or within the design's
// tolerance, "≤".
const char* Slenderness_Sign(double lambda, double limit) {
  if (Schlankheit_Ueber_Grenze(lambda, limit)) return ">";
  // The comparison is in float, so values equal to float precision read "≤". For example, λ =
  // 24.9999999 rounds to 25.0f, which is not below 25.0f, so the sign is "≤".
  return static_cast<float>(lambda) < static_cast<float>(limit) ? "<" : "≤"_cp;
}

}  // namespace

DifferingDecimals Slenderness_Decimals(const char* sign, double lambda, double limit) {
  // A non-strict sign keeps the fixed pair of two decimals for λ and one for the limit.
  if (!Is_Strict_Relation_Sign(sign)) return {2, 1};
  return Strict_Sign_Limit_Decimals(lambda, 2, limit, 1);
}

void Write_Slenderness_Block(FILE* f, const Kellerwand* w) {
  const KellerwandSchlankheit& k = w->Ergebnisse.schlankheit;
  // Masonry is not checked here, only the material set's `neu` flag and a computed λ.
  if (!w->Ergebnisse.material.neu || k.lambda <= 0.001) return;
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  // The sign decides the decimals, so both the sign and the digits come from the same pair of
  // values.
  const char* s1 = Slenderness_Sign(k.lambda, k.grenze);
  const DifferingDecimals n1 = Slenderness_Decimals(s1, k.lambda, k.grenze);
  const bool exceeded = k.status & KW_SCHLANKHEIT_UEBERSCHRITTEN;
  bool second_order_line = true;
  if (k.status & KW_SCHLANKHEIT_LCOL_H) {
    Report_Printf(f, " ╬HSchlankheit λ = l╬\\col╬r╬H/h = %.*lf  %s  %.*lf"_cp, n1.a, k.lambda, s1, n1.b, k.grenze);
    if (Admissible_Slenderness_Exceeded(w)) {
      // The admissible limit grenze2 is printed aligned under the first relation, with its own
      // float comparison.
      Report_Printf(f, "\n ╬H                                %s  %.1lf"_cp,
                   Get_Relation_Sign_LE(static_cast<float>(k.lambda), static_cast<float>(k.grenze2)), k.grenze2);
      Report_Printf(f, "  %s  zulässige Schlankheit überschritten!\n"_cp, REPORT_ARROW);
      second_order_line = false;
    }
  } else if (k.grenze <= 0.0) {
    // A wall without compression has no limit slenderness (it grows without bound as n → 0).
    Report_Printf(f, " ╬HSchlankheit λ = l╬\\0╬r╬H/i = %.2lf  (ohne Druckkraft keine Grenzschlankheit)"_cp, k.lambda);
  } else {
    // The l0/i form. When the slenderness is exceeded, the block ends here without any
    // second-order line.
    Report_Printf(f, " ╬HSchlankheit λ = l╬\\0╬r╬H/i = %.*lf  %s  %.*lf"_cp, n1.a, k.lambda, s1, n1.b, k.grenze);
    if (exceeded) {
      // The block ends with the slenderness line; its line end keeps the table well-formed.
      std::fputs("\n", f);
      second_order_line = false;
    }
  }
  if (second_order_line) {
    if (Second_Order_Not_Designed(w))
      Report_Printf(f, "\n ╬Hschlankes Bauteil  %s  Bemessung nach Theorie II. Ord. erforderlich!  Wird hier nicht durchgeführt.\n"_cp,
                   REPORT_ARROW);
    else
      Report_Printf(f, "  %s  Bemessung nach Theorie II. Ordnung nicht erforderlich.\n", REPORT_ARROW);
  }
  // The limit of a reinforced wall with its formula and the compression it was judged with.
  if (!(k.status & KW_SCHLANKHEIT_LCOL_H) && k.grenze > 0.0 && k.n > 0.0) {
    // A positive factor gives faktor / √n; otherwise the formula is max(25; 16/√n).
    if (k.faktor > 0.0)
      Report_Printf(f, " λ╬\\lim╬r = %.2lf / n╬/1/2╬r = %.1lf"_cp, k.faktor, k.grenze);
    else
      Report_Printf(f, " λ╬\\lim╬r = max(25; 16 / n╬/1/2╬r) = %.1lf"_cp, k.grenze);
    // n with its terms in MN and m (79.00 kN/m: 0.0790 / (0.300 · 11.33) = 0.0232), and the
    // compression it was judged with, where it acts.
    Report_Printf(f, "  mit n = |N╬\\Ed╬r| / (A╬\\c╬r ╬/.╬r f╬\\cd╬r)\n"_cp);
    Report_Printf(f, "   = %.4lf MN/m / (%.3lf m ╬/.╬r %.2lf MN/m╬/2╬r) = %.4lf\n"_cp, k.druck / 1000.0,
                  Kellerwand_Dicke_m(w), k.f_cd, k.n);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const WallResultsContext c = Make_Wall_Results_Context(w);
    // The depth line is printed only when the depth array exists and the stored point index lies
    // within the result points.
    if (r.punkt_z && k.punkt >= 0 && k.punkt < r.n_punkte)
      Report_Printf(f,
                    "   |N╬\\Ed╬r| = %.2lf kN/m: größte Druckkraft bei z = %.2lf m%s\n"
                    "   (ständige und vorübergehende Bemessungssituation)\n"_cp,
                    k.druck, Get_Printed_Depth(c, k.punkt), Depth_Reference(c));
  }
  std::fputs("#END_OF_TEXT\n", f);
  // The block stands apart from what follows (the check points' heading, where the results by
  // depth are not printed), as a table does.
  ZEV_setYPositionCM(f, 1, 0.4f);
}

void Write_Results_Title(FILE* f, const Kellerwand* w, const WallPrintSwitches& s) {
  const KellerwandDruck& d = w->Druck;
  // Without printed checks, the title and the margin that follows are both skipped.
  if (!d.Druck_Nachweise) return;
  if (w->Material == KW_MAUERWERK) {
    if (s.Ausgabe_Mw_GZT) {
      ZEV_reserveSpaceCM(f, 3.0f);
      std::fputs("#SHOWTABLE\n1 0 0\n", f);
      std::fputs(" Bemessung mit dem genaueren Verfahren (GZT)\n", f);
      std::fputs("0 0 -1 -1\n", f);
      std::fputs("#END_OF_TEXT\n", f);
    }
  } else if (s.Ausgabe_Biegung && ((d.Druck_Bemessungsgroessen && (d.Druck_Bemessungsgroessen_Grafik ||
                                                                   d.Druck_Bemessungsgroessen_Tabelle)) ||
                                   d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle)) {
    ZEV_reserveSpaceCM(f, 3.0f);
    std::fputs("#SHOWTABLE\n1 0 0\n", f);
    std::fputs(" Biege", f);
    if (s.Ausgabe_Schub) std::fputs("- und Schub", f);
    std::fputs("bemessung (GZT)\n", f);
    std::fputs("0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
  }
  // The indent is set whenever checks are printed, also when neither title branch wrote a title.
  ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
}
