// Design values and extreme support reactions of the results text (see design_values.h).
#include "report/design_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "markup/graphics_writer.h"
#include "report/sized_rows.h"
#include "report/whole_diagram.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

constexpr double Diagram_Width_Default = 16.0;  // total width W of the results text, cm
constexpr const char* Head_Nvm = "   z      min N    min V    min M    max N    max V    max M";
constexpr const char* Units_Nvm = "   m       kN/m     kN/m    kNm/m     kN/m     kN/m    kNm/m";
constexpr const char* Head_Nm = "   z      min N    min M    max N    max M";
constexpr const char* Units_Nm = "   m       kN/m    kNm/m     kN/m    kNm/m";

// Values of one extreme of a situation at every point: component k (0 N, 1 V, 2 M) of the
// force triple of extreme e.
std::vector<double> Point_Values(const KellerwandErgebnisse& r, int situation, int extreme, int k) {
  std::vector<double> v(static_cast<std::size_t>(std::max(r.n_punkte, 0)), 0.0);
  if (!r.stb_punkte) return v;
  for (int i = 0; i < r.n_punkte; ++i) v[i] = r.stb_punkte[i].situation[situation].kraefte[extreme][k];
  return v;
}

void Write_Situation_Heading(FILE* f, const char* text) {
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  std::fputs(text, f);
  std::fputs("#END_OF_TEXT\n", f);
}

// The two diagrams of the minima and the maxima (with the design-value diagram flag) and the
// table of both (with the table flag).
void Write_Min_Max_Display(FILE* f, WallResultsContext& c, const std::vector<DesignCurve>& minima,
                           const std::vector<DesignCurve>& maxima, double width, const char* head, const char* units,
                           double exception1, double exception2) {
  const KellerwandDruck& d = c.wall->Druck;
  if (d.Druck_Bemessungsgroessen_Grafik) {
    Write_Design_Diagram(f, c, minima, width);
    // (the maxima's diagram kept with the table of both)
    if (d.Druck_Bemessungsgroessen_Tabelle) Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, exception1, exception2));
    Write_Design_Diagram(f, c, maxima, width);
    c.grafik.breite = Diagram_Width_Default;
  }
  if (d.Druck_Bemessungsgroessen_Tabelle) {
    std::vector<DesignCurve> all = minima;
    all.insert(all.end(), maxima.begin(), maxima.end());
    Write_Design_Table(f, c, head, units, all, exception1, exception2);
  }
}

// The display of the six extremes N, V, M (minima, then maxima); values(extreme, k) gives
// component k (0 N, 1 V, 2 M) of the force triple of an extreme at every point.
template <class Values>
void Write_Six_Extremes(FILE* f, WallResultsContext& c, Values values) {
  const std::vector<DesignCurve> minima = {
      {"min N", values(KW_MIN_N, 0)}, {"min V", values(KW_MIN_V, 1)}, {"min M", values(KW_MIN_M, 2)}};
  const std::vector<DesignCurve> maxima = {
      {"max N", values(KW_MAX_N, 0)}, {"max V", values(KW_MAX_V, 1)}, {"max M", values(KW_MAX_M, 2)}};
  Write_Min_Max_Display(f, c, minima, maxima, 12.0, Head_Nvm, Units_Nvm, c.verblender_z, c.ringanker_z);
}

void Write_Situation(FILE* f, WallResultsContext& c, int situation) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ZEV_setYPositionCM(f, 1, -0.6f);
  Write_Six_Extremes(f, c, [&](int extreme, int k) { return Point_Values(r, situation, extreme, k); });
  if (w->Druck.Druck_Lagergroessen) Write_Extreme_Support_Reactions(f, c);
}

}  // namespace

std::vector<int> Get_Design_Table_Rows(const double* z, int n, const double* inserted, int n_inserted,
                                       const std::vector<double>& exceptions) {
  constexpr double same = 0.001;  // m
  const auto near = [&](double a, double b) { return std::fabs(a - b) < same; };
  std::vector<int> rows;
  for (int j = 0; j < n; ++j) {
    if (j > 0 && near(z[j], z[j - 1]) &&
        std::none_of(exceptions.begin(), exceptions.end(), [&](double e) { return std::fabs(z[j] - e) <= same; }) &&
        std::any_of(inserted, inserted + std::max(n_inserted, 0), [&](double l) { return l >= 0.0 && near(z[j], l); }))
      continue;
    rows.push_back(j);
  }
  return rows;
}

int Design_Table_Lines(const WallResultsContext& c, double exception1, double exception2) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  if (r.n_punkte < 1 || !r.punkt_z) return 0;
  return 2 + static_cast<int>(Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten, KW_EINFUEGEKOTEN,
                                                    {exception1, exception2})
                                  .size());
}

void Write_Design_Table(FILE* f, const WallResultsContext& c, const char* head, const char* units,
                        const std::vector<DesignCurve>& curves, double exception1, double exception2) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  if (r.n_punkte < 1 || !r.punkt_z) return;
  ZEV_setFlags(f, 640);
  // One rule after each column (the depth's 6 characters, then 9 per curve, wider where a value
  // with its sign needs it), the last one the table's right edge: a table of 3 or 5 columns is
  // drawn with its own columns.
  const int columns = static_cast<int>(curves.size()) + 1;
  std::vector<int> widths(std::size_t(columns), 8), rules;
  widths[0] = 6;
  for (int k = 0; k < columns; ++k) rules.push_back(k);
  SizedRows rows(widths, rules);
  for (int i :
       Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten, KW_EINFUEGEKOTEN, {exception1, exception2})) {
    std::vector<std::string> cells{Number(Get_Printed_Depth(c, i), 6, 2)};
    for (const DesignCurve& curve : curves) cells.push_back(Number(curve.values[i], 8, 2));
    rows.Add(std::move(cells));
  }
  rows.Write_Table(f, head, units);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setFlags(f, 896);
}

void Write_Design_Diagram(FILE* f, WallResultsContext& c, const std::vector<DesignCurve>& curves, double width) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  const int bands = r.punkt_z && r.n_punkte > 1 ? r.n_punkte - 1 : 0;
  std::vector<ErddruckAnteil> components(curves.size());
  for (std::size_t k = 0; k < curves.size(); ++k) {
    ErddruckAnteil& a = components[k];
    Init_ErddruckAnteil(&a, 0, bands);
    Report_Snprintf(a.aktiv_symbol, sizeof a.aktiv_symbol, "%s", curves[k].name);
    a.aktiv_index[0] = '\0';
    a.stil = 3;
    a.farbmodus = 2;  // colours written plain
    for (int i = 0; i < bands; ++i) {
      ErddruckBand& b = a.aktiv[i];
      b.z_oben = r.punkt_z[i] + c.z_kopf;
      b.z_unten = r.punkt_z[i + 1] + c.z_kopf;
      b.e_h[0] = curves[k].values[i];
      b.e_h[1] = curves[k].values[i + 1];
    }
  }
  Set_Fill_Pattern_Mode(1);
  c.grafik.breite = width;
  c.grafik.werte_tabelle = c.wall->Druck.Druck_Bemessungsgroessen_Tabelle;
  Print_Whole_Diagram(f, c.grafik, c.profil, static_cast<int>(components.size()), components.data());
  c.grafik.werte_tabelle = 0;
  for (ErddruckAnteil& a : components) Free_ErddruckAnteil(&a);
}

void Write_Design_Values(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  if (!d.Druck_Bemessungsgroessen ||
      !(d.Druck_Bemessungsgroessen_Grafik || d.Druck_Bemessungsgroessen_Tabelle))
    return;
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  std::fputs(" ╬Hextremale Bemessungsgrößen [kN/m, kNm/m]\n"_cp, f);
  std::fputs("#END_OF_TEXT\n", f);
  const int mask = w->Ergebnisse.situation_maske;
  if (d.Druck_Situation_Staendig) {
    if (mask & 0x11) Write_Situation_Heading(f, " ständige und vorübergehende Bemessungssituation\n"_cp);
    Write_Situation(f, c, 0);
  }
  if (d.Druck_Situation_Aussergewoehnlich && (mask & 0x01)) {
    Write_Situation_Heading(f, " außergewöhnliche Bemessungssituation\n"_cp);
    Write_Situation(f, c, 1);
  }
  if (d.Druck_Situation_Erdbeben && (mask & 0x10)) {
    Write_Situation_Heading(f, " Erdbeben-Bemessungssituation\n");
    Write_Situation(f, c, 2);
  }
}

void Write_Extreme_Support_Reactions(FILE* f, const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  ZEV_reserveSpaceCM(f, 3.0f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  std::fputs(" \xCEHextremale Lagerreaktionen [kN/m, kNm/m]\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.5f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  if (w->Zweiseitig) std::fputs(" oben (Lager A) und", f);
  std::fputs(" unten (Lager B)", f);
  if (c.ringanker) std::fputs(", Ringbalken (Lager C)", f);
  std::fputs("\n", f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);

  // Design support values: the maxima (first group of six), then the minima.
  const double* v = w->Ergebnisse.auflager_design;
  static constexpr char labels[2][4] = {"min", "max"};
  Write_Support_Value_Table(f, c, 2, labels, [v](int value, int row) { return row == 0 ? v[6 + value] : v[value]; },
                            nullptr);
  ZEV_setYPositionCM(f, 1, 0.6f);
}

namespace {

// Values of one extreme of a check kind's combination at every point: component k (0 N, 1 V,
// 2 M) of the force triple of extreme e; the stress triples or the crack triples.
std::vector<double> Check_Values(const KellerwandErgebnisse& r, bool stress, int extreme, int k) {
  std::vector<double> v(static_cast<std::size_t>(std::max(r.n_punkte, 0)), 0.0);
  if (!r.stb_punkte) return v;
  for (int i = 0; i < r.n_punkte; ++i)
    v[i] = (stress ? r.stb_punkte[i].spannung : r.stb_punkte[i].riss).kraefte[extreme][k];
  return v;
}

void Write_Display_Heading(FILE* f, const char* heading) {
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  std::fputs(heading, f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
}

}  // namespace

void Write_Rare_Combination_Values(FILE* f, WallResultsContext& c) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  ZEV_reserveSpaceCM(f, 3.0f);
  Write_Display_Heading(f, " ╬Hextremale Bemessungsgrößen╬r [kN/m, kNm/m]\n"_zev);
  const std::vector<DesignCurve> minima = {{"min N", Check_Values(r, true, KW_MIN_N, 0)},
                                           {"min M", Check_Values(r, true, KW_MIN_M, 2)}};
  const std::vector<DesignCurve> maxima = {{"max N", Check_Values(r, true, KW_MAX_N, 0)},
                                           {"max M", Check_Values(r, true, KW_MAX_M, 2)}};
  Write_Min_Max_Display(f, c, minima, maxima, 8.0, Head_Nm, Units_Nm, c.verblender_z, 0.0);
}

void Write_Limit_Load_Values(FILE* f, WallResultsContext& c) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  const KellerwandDruck& d = c.wall->Druck;
  Write_Display_Heading(f, " ╬Hextremale Bemessungsgrößen╬r [kN/m]\n"_zev);
  const std::vector<DesignCurve> both = {{"min N", Check_Values(r, false, KW_MIN_N, 0)},
                                         {"max N", Check_Values(r, false, KW_MAX_N, 0)}};
  if (d.Druck_Bemessungsgroessen_Grafik) {
    if (d.Druck_Bemessungsgroessen_Tabelle) Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, 0.0));
    Write_Design_Diagram(f, c, both, 8.0);
    c.grafik.breite = Diagram_Width_Default;
  }
  if (d.Druck_Bemessungsgroessen_Tabelle)
    Write_Design_Table(f, c, "   z      min N    max N", "   m       kN/m     kN/m", both, c.verblender_z, 0.0);
}

void Write_Check_Combination_Values(FILE* f, WallResultsContext& c, bool stress) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  ZEV_reserveSpaceCM(f, 3.0f);
  Write_Display_Heading(f, " ╬Hextremale Bemessungsgrößen╬r [kN/m, kNm/m]\n"_zev);
  // The crack and the stress check design a section for N and M: the shear force of their
  // combinations is neither computed nor used, and columns of V would read 0.00 at every depth.
  const std::vector<DesignCurve> minima = {{"min N", Check_Values(r, stress, KW_MIN_N, 0)},
                                           {"min M", Check_Values(r, stress, KW_MIN_M, 2)}};
  const std::vector<DesignCurve> maxima = {{"max N", Check_Values(r, stress, KW_MAX_N, 0)},
                                           {"max M", Check_Values(r, stress, KW_MAX_M, 2)}};
  Write_Min_Max_Display(f, c, minima, maxima, 8.0, Head_Nm, Units_Nm, c.verblender_z, c.ringanker_z);
}
