// Masonry results by depth: per design situation the utilisation diagram of the printed checks,
// the tables of the compression, shear and bending-tension checks with their remarks, the limit
// lines of slenderness and cross-section area; then the planned eccentricities (rare
// combination). Utilisations U = N_Ed/N_Rd, U_s = V_Ed/V_Rd, U_z = M_zEd/M_zRd, U_k = e_k/(d/3).
#include <algorithm>
#include <string>

#include "text/cp850.h"
#include "qwt/palette.h"
#include "report/check_text.h"
#include "report/design_values.h"
#include "report/whole_diagram.h"
#include "report/masonry_sections.h"
#include "report/sized_rows.h"
#include "wall/kellerwand.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"
#include "markup/free_text.h"
#include "base/differing_decimals.h"
#include "markup/relation_signs.h"

namespace {


enum MwCheck { MW_DRUCK, MW_SCHUB, MW_BIEGEZUG };

struct MwTableText {
  const char* title;
  const char* head;
  const char* units;
  const char* legend1;
  const char* legend2;
};

const MwTableText& Table_Text(MwCheck k) {
  static const MwTableText texts[3] = {
      {" Nachweis für zentrische und exzentrische Druckbeanspruchung\n"_zev,
       "   z      U       N╬\\Ed╬r      M╬\\Ed╬r     e╬\\d╬r     φ         N╬\\Rd╬r  "_zev,
       "   m      -      kN/m     kNm/m    cm     -        kN/m   ",
       "  U = N╬\\Ed╬r / N╬\\Rd╬r: Druckausnutzungsgrad,  N╬\\Ed╬r,M╬\\Ed╬r,e╬\\d╬r: maßgebende Bemessungsgrößen und Ausmitte,\n"_zev,
       "  φ: Abminderungsfaktor zur Ermittlung von N╬\\Rd╬r: Normalkraftwiderstand\n"_zev},
      {" Nachweis für Schubbeanspruchung\n"_zev,
       "   z      U╬\\s╬r      N╬\\Ed╬r      M╬\\Ed╬r     e╬\\d╬r      V╬\\Ed╬r     f╬\\vk╬r       V╬\\Rd╬r  "_zev,
       "   m      -      kN/m     kNm/m    cm     kN/m     MN/m╬/2╬r    kN/m   "_zev,
       "  U╬\\s╬r = V╬\\Ed╬r / V╬\\Rd╬r: Schubausnutzungsgrad,  V╬\\Ed,N╬\\Ed╬r,M╬\\Ed╬r,e╬\\d╬r╬r: maßgebende Bemessungsgrößen und Ausmitte\n"_zev,
       "  f╬\\vk╬r: charakteristische Schubfestigkeit,  V╬\\Rd╬r: Querkraftwiderstand\n"_zev},
      {" Nachweis für Biegezugbeanspruchung\n"_zev,
       "   z      U╬\\z╬r      N╬\\Ed╬r      M╬\\Ed╬r     e╬\\d╬r      M╬\\zEd╬r     M╬\\zRd╬r    f╬\\x1╬r  "_zev,
       "   m      -      kN/m     kNm/m    cm     kNm/m    kNm/m   MN/m² "_zev,
       "  U╬\\z╬r = M╬\\zEd╬r / M╬\\zRd╬r: Ausnutzungsgrad,  N╬\\Ed╬r,M╬\\Ed╬r,e╬\\d╬r: Bemessungsgrößen und Ausmitte,\n"_zev,
       "  M╬\\zEd╬r,M╬\\zRd╬r: maßgebende Bemessungsgrößen aus Querlast,  f╬\\x1╬r: Biegezugfestigkeit (Bruchfuge parallel zur Lagerfuge)\n"_zev},
  };
  return texts[k];
}

// The utilisation cell ("%6.3lf"): a stored failure without a ratio to print is not a number:
// "--" below 0, "> 10" from 10 on ("≥ 10" at exactly 10).
std::string Utilisation_Cell(double U) {
  if (U < 0.0) return Determined_Cell(U, 6, 3);
  char text[32];
  if (U >= 10.0)
    Report_Snprintf(text, sizeof text, "%s 10", Get_Relation_Sign_GE(static_cast<float>(U), 10.0f));
  else
    Report_Snprintf(text, sizeof text, "%.3lf", U);
  return std::string(text).insert(0, 6 - std::min<std::size_t>(6, std::string(text).size()), ' ');
}

// What the remark of a table row says: the first rule that applies.
enum class Remark { None, NotComputed, NotCarriedOut, Tension, PhiNotPositive, AreaNotPositive, BeyondThird, AboveOne,
                    BelowZero };

Remark Row_Remark_Kind(MwCheck k, int flags, double U) {
  if (flags & MW_PUNKT_ABBRUCH) return Remark::NotComputed;
  if (!(flags & MW_PUNKT_GEFUEHRT)) return Remark::NotCarriedOut;
  if (flags & MW_PUNKT_ZUG) return Remark::Tension;
  if ((flags & MW_PUNKT_PHI_NULL) && k == MW_DRUCK) return Remark::PhiNotPositive;
  if ((flags & MW_PUNKT_PHI_NULL) && k == MW_SCHUB) return Remark::AreaNotPositive;
  if (flags & MW_PUNKT_ED_UEBER_D3) return Remark::BeyondThird;
  if (U > 1.0) return Remark::AboveOne;
  if (U < 0.0) return Remark::BelowZero;
  return Remark::None;
}

// The remark of a table row.
std::string Row_Remark(MwCheck k, int flags, double U) {
  switch (Row_Remark_Kind(k, flags, U)) {
    case Remark::NotComputed: return " nicht berechnet !"_zev;
    case Remark::NotCarriedOut: return " nicht geführt !"_zev;
    case Remark::Tension: return std::string(" ") + "╬HN╬\\Ed╬r╬H > 0 (Zug)╬r"_zev;
    case Remark::PhiNotPositive: return std::string(" ") + "╬Hφ ≤ 0╬r"_zev;
    case Remark::AreaNotPositive: return std::string(" ") + "╬HA╬\\c╬r ≤ 0╬r"_zev;
    case Remark::BeyondThird: return std::string(" ") + "e╬\\d╬r > d/3"_zev;
    case Remark::AboveOne: return std::string(" ") + "╬HU > 1╬r"_zev;
    case Remark::BelowZero: return std::string(" ") + "╬HU < 0"_zev;
    case Remark::None: break;
  }
  return "";
}

// Why a utilisation is not drawn where no flag says why: 10 and more, or below 0.
std::string Ratio_Reason(double U) {
  return U >= 10.0 ? std::string("U ") + Get_Relation_Sign_GE(static_cast<float>(U), 10.0f) + " 10" : "U < 0";
}

// Why a point of check k has no utilisation the diagram draws (stored below 0, or 10 and more),
// in the words of its row's remark (the reason, not the verdict); empty where it has one.
std::string No_Ratio_Reason(MwCheck k, int flags, double U) {
  if (U >= 0.0 && U < 10.0) return "";
  switch (Row_Remark_Kind(k, flags, U)) {
    case Remark::NotComputed: return "nicht berechnet";
    case Remark::NotCarriedOut: return "nicht geführt"_zev;
    case Remark::Tension: return "N╬\\Ed╬r > 0 (Zug)"_zev;
    case Remark::PhiNotPositive: return "φ ≤ 0"_zev;
    case Remark::AreaNotPositive: return "A╬\\c╬r ≤ 0"_zev;
    case Remark::BeyondThird: return "e╬\\d╬r > d/3"_zev;
    default: break;
  }
  return Ratio_Reason(U);
}

void Write_Check_Table(FILE* f, const WallResultsContext& c, int s, MwCheck k) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const MwTableText& t = Table_Text(k);
  ZEV_reserveSpaceCM(f, 3.0f);
  Begin_Free_Text(f);
  std::fputs(t.title, f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
  // The columns of z, U, N_Ed, M_Ed, e_d and the check's own, sized by their widest values.
  SizedRows rows = k == MW_DRUCK  ? SizedRows({6, 6, 8, 8, 6, 6, 10}, {0, 1, 4, 5, 6})
                   : k == MW_SCHUB ? SizedRows({6, 6, 8, 8, 6, 8, 8, 8}, {0, 1, 4, 5, 7})
                                   : SizedRows({6, 6, 8, 8, 6, 8, 8, 6}, {0, 1, 4, 6, 7});
  // The nodes that keep both sides' rows: a thinner upper wall's step in every check (the sides
  // differ in thickness, and so in their resistances); the ring beam's in the shear check (its
  // reaction makes the shear force jump), with the head's depth 0 besides.
  const std::vector<double> both_sides = k == MW_SCHUB ? std::vector<double>{0.0, c.verblender_z, c.ringanker_z}
                                                       : std::vector<double>{c.verblender_z, 0.0};
  for (int i : Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten, KW_EINFUEGEKOTEN, both_sides)) {
    const MwPunktErgebnis& p = r.mw_punkte[i];
    const std::string z = Number(Get_Printed_Depth(c, i), 6, 2);
    if (k == MW_DRUCK) {
      const MwDruckErgebnis& x = p.druck[s];
      rows.Add({z, Utilisation_Cell(x.U), Number(x.N_Ed, 8, 2), Number(x.M_Ed, 8, 2), Number(x.e_d * 100.0, 6, 1),
                Number(x.Phi, 6, 3), Number(x.N_Rd, 10, 2)},
               Row_Remark(k, x.flags, x.U));
    } else if (k == MW_SCHUB) {
      const MwSchubErgebnis& x = p.schub[s];
      // (no normal force: e_d has no value)
      const std::string e_d = Shear_Joint_Open(x) ? "---" : Number(x.e_d * 100.0, 6, 1);
      rows.Add({z, Utilisation_Cell(x.U_s), Number(x.N_Ed, 8, 2), Number(x.M_Ed, 8, 2), e_d, Number(x.V_Ed, 8, 2),
                Number(x.f_vk, 8, 3), Number(x.V_Rd, 8, 2)},
               Row_Remark(k, x.flags, x.U_s));
    } else {
      const MwBiegezugErgebnis& x = p.biegezug[s];
      rows.Add({z, Utilisation_Cell(x.U_z), Number(x.N_Ed, 8, 2), Number(x.M_Ed, 8, 2), Number(x.e_d * 100.0, 6, 1),
                Number(x.M_zEd, 8, 2), Number(x.M_zRd, 8, 2), Number(x.f_x1, 6, 2)},
               Row_Remark(k, x.flags, x.U_z));
    }
  }
  rows.Write_Table(f, t.head, t.units);
  std::fputs("#END_OF_TEXT\n", f);
  if (w->Druck.Druck_Allgemein) {
    ZEV_setYPositionCM(f, 1, -0.6f);
    Report_Printf(f, "#SHOWTABLE\n0 0 %d\n", 2);
    std::fputs(t.legend1, f);
    std::fputs(t.legend2, f);
    std::fputs("0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
  }
}

std::vector<double> Point_Values(const KellerwandErgebnisse& r, double (*value)(const MwPunktErgebnis&, int),
                                 int s) {
  std::vector<double> v(static_cast<std::size_t>(r.n_punkte > 0 ? r.n_punkte : 0), 0.0);
  for (int i = 0; i < r.n_punkte && r.mw_punkte; ++i) v[i] = value(r.mw_punkte[i], s);
  return v;
}

// The ordinate that marks a utilisation without a ratio to draw.
constexpr double No_Ratio = -1.0;

// A utilisation component of a diagram: a stored failure without a ratio (−1) or a ratio of 10
// and more is no value to draw to scale (a bar of −1 would read as a negative utilisation, one
// of 20 would squash every other bar): its bands are drawn as bands without ordinates, marked at
// the axis, the figure broken there and the reasons (`reasons`, one per point) beside them,
// while the tables print "--" and "> 10" with their remarks.
DepthComponent Utilisation_Component(const char* index, std::vector<double> values, std::vector<std::string> reasons) {
  for (double& u : values)
    if (u < 0.0 || u >= 10.0) u = No_Ratio;
  DepthComponent k = Black_Red_Component({}, {"U", index, std::move(values), std::move(reasons)});
  k.leer_marke = No_Ratio;
  k.printed_decimals = 3;  // the tables' "%6.3lf"
  return k;
}

// Under a diagram of utilisations that has bands without a ratio: the line that says what the
// figure draws along its axis there (the column of zig-zag symbols of a band without ordinates),
// the reason standing beside the stretch.
void Write_Band_Symbol_Legend(FILE* f, const std::vector<DepthComponent>& k) {
  bool any = false;
  for (const DepthComponent& c : k)
    any = any || (c.second.values.size() > 1 &&
                  std::find(c.second.values.begin(), c.second.values.end(), c.leer_marke) != c.second.values.end());
  if (!any) return;
  Begin_Free_Text(f);
  std::fputs(" Zackenband an der Achse: kein Ausnutzungsgrad (Grund daneben)\n", f);
  std::fputs("#END_OF_TEXT\n", f);
}

// A check's utilisation and flags at a point in situation s.
struct PointCheck {
  double U;
  int flags;
};

// Why a point has no U_k the diagram draws: e_k beyond d/3 (the table's remark), or a ratio of
// 10 and more or none.
std::vector<std::string> Eccentricity_Reasons(const KellerwandErgebnisse& r) {
  std::vector<std::string> reasons;
  for (int i = 0; i < r.n_punkte && r.mw_punkte; ++i) {
    const MwPunktErgebnis& p = r.mw_punkte[i];
    if (p.U_k >= 0.0 && p.U_k < 10.0)
      reasons.emplace_back();
    else if (p.flags & MW_PUNKT_EK_UEBER_D3)
      reasons.emplace_back("e╬\\k╬r > d/3"_zev);
    else
      reasons.push_back(Ratio_Reason(p.U_k));
  }
  return reasons;
}

// The room of a utilisation diagram with its table, asked for before the headings and the title
// above the diagram (one left behind at a page's foot otherwise); they take five lines more with
// their gaps. Where all of it does not fit a page, the headings and the title stay with the
// diagram and the table follows on the next page.
void Keep_Utilisation_Diagram(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw) {
  const KellerwandDruck& d = c.wall->Druck;
  if (d.Druck_Nachweise_Grafik && d.Druck_Nachweise_Tabelle &&
      (sw.Ausgabe_Mw_Druck || sw.Ausgabe_Mw_Biegezug || sw.Ausgabe_Mw_Schub))
    Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, c.ringanker_z) + 4 + 5);
}

void Write_Utilisation_Diagram(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw, int s) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  std::vector<DepthComponent> k;
  auto add = [&](const char* index, MwCheck check, PointCheck (*at)(const MwPunktErgebnis&, int)) {
    std::vector<double> values;
    std::vector<std::string> reasons;
    for (int i = 0; i < r.n_punkte && r.mw_punkte; ++i) {
      const PointCheck p = at(r.mw_punkte[i], s);
      values.push_back(p.U);
      reasons.push_back(No_Ratio_Reason(check, p.flags, p.U));
    }
    k.push_back(Utilisation_Component(index, std::move(values), std::move(reasons)));
  };
  if (sw.Ausgabe_Mw_Druck)
    add("d", MW_DRUCK, [](const MwPunktErgebnis& p, int s) { return PointCheck{p.druck[s].U, p.druck[s].flags}; });
  if (sw.Ausgabe_Mw_Biegezug)
    add("z", MW_BIEGEZUG,
        [](const MwPunktErgebnis& p, int s) { return PointCheck{p.biegezug[s].U_z, p.biegezug[s].flags}; });
  if (sw.Ausgabe_Mw_Schub)
    add("s", MW_SCHUB, [](const MwPunktErgebnis& p, int s) { return PointCheck{p.schub[s].U_s, p.schub[s].flags}; });
  ZEV_reserveSpaceCM(f, 6.0f);
  Begin_Free_Text(f);
  std::fputs(" Ausnutzungen aus ", f);
  const char* druck = "Druck- (U╬\\d╬r)"_zev;
  const char* biegezug = "Biegezug- (U╬\\z╬r)"_zev;
  const char* schub = "Schub- (U╬\\s╬r) "_zev;
  const bool d = sw.Ausgabe_Mw_Druck, z = sw.Ausgabe_Mw_Biegezug, v = sw.Ausgabe_Mw_Schub;
  if (d && z && v) {
    std::fputs(druck, f), std::fputs(", ", f), std::fputs(biegezug, f), std::fputs(" und ", f),
        std::fputs(schub, f);
  } else if (d && z) {
    std::fputs(druck, f), std::fputs(" ", f), std::fputs(biegezug, f), std::fputs(" ", f);
  } else if (d && v) {
    std::fputs(druck, f), std::fputs(" und ", f), std::fputs(schub, f);
  } else if (z && v) {
    std::fputs(biegezug, f), std::fputs(" und ", f), std::fputs(schub, f);
  } else if (d) {
    std::fputs(druck, f), std::fputs(" ", f);
  } else if (z) {
    std::fputs(biegezug, f), std::fputs(" ", f);
  } else {
    std::fputs(schub, f);
  }
  std::fputs("beanspruchung\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
  Write_Depth_Diagram(f, c, k, 4.0 * static_cast<double>(k.size()));
  Write_Band_Symbol_Legend(f, k);
}

void Write_Limit_Lines(FILE* f, const Kellerwand* w) {
  const MwZusammenfassung& m = w->Ergebnisse.mw;
  Begin_Free_Text(f);
  const int limit = Masonry_Slenderness_Limit(w);
  if ((m.flags & (KW_MW_SCHLANKHEIT | KW_MW_SCHLANKHEIT_VOLL)) && Kellerwand_Oberwand(*w)) {
    // A thinner upper wall: each part with its own thickness and buckling length, the upper wall
    // (the head's slenderness, the wall's h_k) and the wall in full thickness (the stepped strip's
    // effective height), each where it exceeds.
    if (m.flags & KW_MW_SCHLANKHEIT)
      Report_Printf(f, " Schlankheit der Oberwand λ = h╬\\k╬r/d╬\\v╬r = %s > %d nicht zugelassen !\n"_zev,
                    Masonry_Slenderness_Number(m.schlankheit, limit).c_str(), limit);
    if (m.flags & KW_MW_SCHLANKHEIT_VOLL)
      Report_Printf(f,
                    " Schlankheit der Wand in voller Dicke λ = h╬\\ef╬r/d = %s > %d nicht zugelassen (h╬\\ef╬r = %.2lf m aus "
                    "der Knicklast der abgestuften Wand) !\n"_zev,
                    Masonry_Slenderness_Number(m.schlankheit_voll, limit).c_str(), limit,
                    w->Knicklaenge * w->Ergebnisse.herleitung.knick_faktor_voll);
  } else if (m.flags & KW_MW_SCHLANKHEIT) {
    Report_Printf(f, " Schlankheiten λ = h╬\\k╬r/d = %s > %d nicht zugelassen !\n"_zev,
                  Masonry_Slenderness_Number(m.schlankheit, limit).c_str(), limit);
  }
  // (refused below 0.04 m² less 1e-5, in the decimals in which A reads below 400 cm²)
  if (m.flags & KW_MW_FLAECHE)
    Report_Printf(
        f,
        " Gesamtfläche des Querschnitts A = %.*lf cm╬/2╬r < 400 cm╬/2╬r als tragendes Teil nicht zugelassen !\n"_zev,
        Strict_Sign_Limit_Decimals(m.flaeche, 2, 400.0, 0).a, m.flaeche);
  std::fputs("#END_OF_TEXT\n", f);
}

void Write_Eccentricity_Section(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool results = d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle;
  const bool values =
      d.Druck_Bemessungsgroessen && (d.Druck_Bemessungsgroessen_Grafik || d.Druck_Bemessungsgroessen_Tabelle);
  // (as the utilisation diagram: the diagram kept with its table, the section's heading and the
  // diagram's title with both)
  const bool keep = d.Druck_Nachweise_Grafik && d.Druck_Nachweise_Tabelle;
  const int keep_lines = Design_Table_Lines(c, c.verblender_z, 0.0) + 4 + 5;
  if (keep && !values) Keep_Diagram_With_Table(f, c.grafik, keep_lines);
  if (values || results) {
    ZEV_reserveSpaceCM(f, 3.0f);
    std::fputs("#SHOWTABLE\n1 0 0\n", f);
    std::fputs(" Nachweis der planmäßigen Exzentrizitäten (GZG)\n0 0 -1 -1\n"_zev, f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  }
  if (values) Write_Rare_Combination_Values(f, c);
  if (d.Druck_Nachweise_Grafik) {
    if (keep && values) Keep_Diagram_With_Table(f, c.grafik, keep_lines);
    ZEV_reserveSpaceCM(f, 6.0f);
    Begin_Free_Text(f);
    std::fputs(" ╬HAusnutzung U╬\\k╬r╬H, planmäßige Exzentrizitäten e╬\\k╬r╬H [cm]\n"_zev, f);
    std::fputs("#END_OF_TEXT\n", f);
    DepthComponent u =
        Utilisation_Component("k", Point_Values(r, [](const MwPunktErgebnis& p, int) { return p.U_k; }, 0),
                              Eccentricity_Reasons(r));
    DepthComponent e =
        Black_Red_Component({}, {"e", "k",
                                 Point_Values(
                                     r, [](const MwPunktErgebnis& p, int) { return p.e_k * 100.0; }, 0)});
    e.farben[1] = BLACK_CI;
    u.muster[0] = u.muster[1] = e.muster[0] = e.muster[1] = 25;
    Write_Depth_Diagram(f, c, {u, e}, 8.0);
    Write_Band_Symbol_Legend(f, {u, e});
  }
  if (d.Druck_Nachweise_Tabelle && r.n_punkte > 0 && r.mw_punkte) {
    ZEV_setFlags(f, 640);
    ZEV_reserveSpaceCM(f, 3.0f);
    Begin_Free_Text(f);
    std::fputs(" Nachweis der planmäßigen Exzentrizitäten\n"_zev, f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 1, -0.6f);
    // (the last rule after M_Ek: the remark stands clear of it)
    SizedRows rows({6, 6, 6, 8, 8}, {0, 1, 4});
    for (int i : Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten, KW_EINFUEGEKOTEN,
                                       {c.verblender_z, 0.0})) {
      const MwPunktErgebnis& p = r.mw_punkte[i];
      const std::string remark =
          (p.flags & MW_PUNKT_EK_UEBER_D3) ? std::string(" ") + "╬He╬\\k╬r╬H > d/3╬r"_zev : std::string();
      // (no normal force: e_k has no value)
      const std::string e_k = Eccentricity_Joint_Open(p) ? "---" : Number(p.e_k * 100.0, 6, 2);
      rows.Add({Number(Get_Printed_Depth(c, i), 6, 2), Utilisation_Cell(p.U_k), e_k, Number(p.N_Ek, 8, 2),
                Number(p.M_Ek, 8, 2)},
               remark);
    }
    rows.Write_Table(f, "   z      U╬\\k╬r      e╬\\k╬r      N╬\\Ek╬r      M╬\\Ek╬r"_zev,
                     "   m      -       cm     kN/m     kNm/m    ");
    std::fputs("#END_OF_TEXT\n", f);
    if (d.Druck_Allgemein) {
      ZEV_setYPositionCM(f, 1, -0.6f);
      Report_Printf(f, "#SHOWTABLE\n0 0 %d\n", 1);
      std::fputs(
          "  U╬\\k╬r = e╬\\k╬r / (d/3): Ausnutzungsgrad,  e╬\\k╬r: planmäßige Exzentrizität,  N╬\\Ek╬r,M╬\\Ek╬r: maßgebende Bemessungsgrößen\n"_zev,
          f);
      std::fputs("0 0 -1 -1\n", f);
      std::fputs("#END_OF_TEXT\n", f);
    }
    ZEV_setFlags(f, 896);
  }
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}

}  // namespace

void Write_Masonry_Results_By_Depth(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (!d.Druck_Nachweise || !sw.Ausgabe_Mw_GZT) return;
  const int mask = r.situation_maske;
  ZEV_reserveSpaceCM(f, 6.0f);
  const bool shown[3] = {d.Druck_Situation_Staendig != 0,
                         (mask & 0x01) && d.Druck_Situation_Aussergewoehnlich,
                         (mask & 0x10) && d.Druck_Situation_Erdbeben};
  // (the first situation's diagram asks for its room before the heading, every further one
  // before its situation's heading)
  const int first = static_cast<int>(std::find(shown, shown + KW_SITUATIONEN, true) - shown);
  if (first < KW_SITUATIONEN) Keep_Utilisation_Diagram(f, c, sw);
  if (d.Druck_Nachweise_Grafik) {
    Begin_Free_Text(f);
    std::fputs(" ╬HStandsicherheitsnachweise\n"_zev, f);
    std::fputs("#END_OF_TEXT\n", f);
  }
  ZEV_reserveSpaceCM(f, 6.0f);
  for (int s = 0; s < KW_SITUATIONEN; ++s) {
    if (s > 0) ZEV_reserveSpaceCM(f, 6.0f);
    if (!shown[s]) continue;
    if (s != first) Keep_Utilisation_Diagram(f, c, sw);
    if (d.Druck_Nachweise_Grafik) {
      Begin_Free_Text(f);
      if (s > 0 || (mask & 0x11)) std::fputs(Situation_Heading(s, " normale Bemessungssituation\n"), f);
      std::fputs("#END_OF_TEXT\n", f);
    }
    if (d.Druck_Nachweise_Grafik && (sw.Ausgabe_Mw_Druck || sw.Ausgabe_Mw_Biegezug || sw.Ausgabe_Mw_Schub))
      Write_Utilisation_Diagram(f, c, sw, s);
    if (d.Druck_Nachweise_Tabelle && r.n_punkte > 0 && r.mw_punkte) {
      ZEV_setFlags(f, 640);
      if (sw.Ausgabe_Mw_Druck) Write_Check_Table(f, c, s, MW_DRUCK);
      if (sw.Ausgabe_Mw_Schub) Write_Check_Table(f, c, s, MW_SCHUB);
      if (sw.Ausgabe_Mw_Biegezug) Write_Check_Table(f, c, s, MW_BIEGEZUG);
      ZEV_setFlags(f, 896);
    }
    if ((d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle) &&
        (r.mw.flags & (KW_MW_SCHLANKHEIT | KW_MW_SCHLANKHEIT_VOLL | KW_MW_FLAECHE)))
      Write_Limit_Lines(f, w);
  }
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  if (sw.Ausgabe_Mw_Exzentrizitaet) Write_Eccentricity_Section(f, c);
}
