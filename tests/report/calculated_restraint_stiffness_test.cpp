// Restraint degrees on a wall with a thinner upper wall above a facing, end to end: each degree
// is the share of the stepped wall's own end stiffness (tests/wall/wall_end_stiffness_test.cpp
// derives it by hand), and the report prints the spring the beam took.
//
// The wall: the sample W3 (EN 1996-1-1 with the German annex, E = 4750 MN/m², d = 30 cm) made
// 2.75 m high, a variable surcharge of 5 kN/m² on the ground, a facing 1.50 m high, so an upper
// wall of L_o = 1.25 m and d_v = 17.5 cm; head 50 %, foot 60 %.
//   EI = 4750 · 0.30³/12 = 10.6875 MNm²/m, EI/EI_v = (0.30/0.175)³ = 5.038;
//   head (foot hinged): EI/K = (2.75/3) · [1 − (1.50/2.75)³] · 5.038 + (2.75/3) · (1.50/2.75)³
//     = 4.018 m, K = 2.660 MNm; 50 % → k = 50/50 · 2.660 = 2.660 MNm, printed "2.7 MNm";
//   foot (head hinged): EI/K = 1.25³/(3 · 2.75²) · 5.038 + (2.75³ − 1.25³)/(3 · 2.75²) = 1.264 m,
//     K = 8.453 MNm; 60 % → k = 60/40 · 8.453 = 12.68 MNm, printed "13 MNm".
// With the full wall's stiffness (3EI/h = 11.66 MNm) they were 11.66 and 17.49 ("12" and "17"):
// 81 % and 67 % of the stepped wall's restraint. Foot rigid (100 %), head 50 %: the head's far end
// rigid, K = 3.864 MNm, printed "3.9 MNm".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

class CalculatedRestraintStiffness : public CalculatedReportTest {
 protected:
  // W3 made 2.75 m high with the surcharge, two-sided with restraint degrees; an upper wall of
  // L_o m of 17.5 cm (0: none).
  Kellerwand* W3_Restrained(double L_o, double kopf, double fuss) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = 2.75;
    if (L_o > 0.0) {
      w->VerblenderHoehe = 2.75 - L_o;
      w->VerblenderDicke = 17.5;
    }
    w->Zweiseitig = 1;
    w->Lagerungsart = 1;
    w->EinspanngradKopf = kopf;
    w->EinspanngradFuss = fuss;
    Set_Surcharge(w, 0, 3, 0.0, 0.0, -1.0, 5.0);
    All_Print_Options(w);
    return w;
  }
  std::string Report_Text(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    text = Read_File(dir / "W1_01.ZEV");
    return ZEV_Report_Text_Utf8(Parse(text));
  }
  std::string text;
};

// The report's lines of the supports ("oben  (Lager A): ...").
std::string Support_Lines(const std::string& printed) {
  std::string lines;
  std::size_t from = 0;
  for (std::size_t k; (k = printed.find("(Lager ", from)) != std::string::npos; from = k + 1) {
    const std::size_t begin = printed.rfind('\n', k) + 1, end = printed.find('\n', k);
    lines += printed.substr(begin, end - begin) + "\n";
    k = end == std::string::npos ? printed.size() - 1 : end;
  }
  return lines;
}

// The eccentricity table's rows (z, U_k, e_k, N_Ek, M_Ek) at the printed depth z.
std::vector<std::vector<double>> Eccentricity_Rows_At(const std::vector<std::string>& lines, double z) {
  std::vector<std::vector<double>> rows;
  for (const std::string& l : Lines_Between(lines, "planmäßige Exzentrizitäten e"_cp, " Ausnutzungsgrad,")) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == 5 && std::fabs(n[0] - z) < 0.001) rows.push_back(n);
  }
  return rows;
}

// The printed springs (k = ε/(100 − ε) · K, above) and the springs the beam took (kNm per m).
TEST_F(CalculatedRestraintStiffness, DegreesOfTheSteppedWallTakeItsOwnEndStiffness) {
  struct Fall {
    const char* was;
    double L_o, kopf, fuss;
    double k_kopf, k_fuss;  // MNm (−1 rigid)
    const char *oben, *unten;
  };
  const Fall faelle[] = {
      {"upper wall 1.25 m, 50 % / 60 %", 1.25, 50.0, 60.0, 2.6603, 12.680,
       "oben  (Lager A): Einspanngrad 50% (kD = 2.7 MNm)", "unten (Lager B): Einspanngrad 60% (kD = 13 MNm)"},
      {"upper wall 1.25 m, 50 % / rigid", 1.25, 50.0, 100.0, 3.8640, -1.0,
       "oben  (Lager A): Einspanngrad 50% (kD = 3.9 MNm)", "unten (Lager B): starr eingespannt (kD = ∞)"},
      // Without a facing as before: 3EI/h = 11.659 MNm, 1.5 · 11.659 = 17.489 MNm.
      {"no facing, 50 % / 60 %", 0.0, 50.0, 60.0, 11.659, 17.489,
       "oben  (Lager A): Einspanngrad 50% (kD = 12 MNm)", "unten (Lager B): Einspanngrad 60% (kD = 17 MNm)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = W3_Restrained(f.L_o, f.kopf, f.fuss);
    ASSERT_NE(w, nullptr);
    const std::string printed = Report_Text(w);
    EXPECT_NE(printed.find(f.oben), std::string::npos) << Support_Lines(printed);
    EXPECT_NE(printed.find(f.unten), std::string::npos) << Support_Lines(printed);
    const KellerwandHerleitung& h = w->Ergebnisse.herleitung;
    EXPECT_NEAR(h.feder_kopf, f.k_kopf, 1e-3 * std::fabs(f.k_kopf));
    EXPECT_NEAR(h.feder_fuss, f.k_fuss, 1e-3 * std::fabs(f.k_fuss));
    // What the user entered stays.
    EXPECT_EQ(w->EinspanngradKopf, f.kopf);
    EXPECT_EQ(w->EinspanngradFuss, f.fuss);
  }
}

// The springs entered, not the degrees: the same wall with the springs 2.66 and 12.68 MNm
// computes what the degrees 50 % and 60 % compute, and the characteristic eccentricity at the
// step's upper side (the upper wall's last point, d_v/3 = 5.83 cm) is U_k = 1.449 with them; the
// full wall's springs 11.66 and 17.49 gave 1.278 (the head drawing moment out of the upper wall's
// span).
TEST_F(CalculatedRestraintStiffness, SpringsAndDegreesComputeTheSameSteppedWall) {
  Kellerwand* grade = W3_Restrained(1.25, 50.0, 60.0);
  ASSERT_NE(grade, nullptr);
  Report_Text(grade);
  const KellerwandErgebnisse& rg = grade->Ergebnisse;
  const double k_kopf = rg.herleitung.feder_kopf, k_fuss = rg.herleitung.feder_fuss;
  const std::vector<MwPunktErgebnis> punkte(rg.mw_punkte, rg.mw_punkte + rg.n_punkte);
  const std::vector<double> tiefen(rg.punkt_tiefe, rg.punkt_tiefe + rg.n_punkte);

  // The step's upper point: 1.25 m below the head, the point whose node goes on below it.
  int oben = -1;
  for (int p = 0; p + 1 < rg.n_punkte; ++p)
    if (std::fabs(tiefen[p] - 1.25) < 1e-6 && punkte[p].knoten_folgt) oben = Kellerwand_Knoten(rg, p).oben;
  ASSERT_GE(oben, 0);
  EXPECT_NEAR(punkte[oben].U_k, 1.449, 0.0005);
  // As printed: the step's two rows at z = 1.25 − 0.50 = 0.75 m below the ground, the upper
  // wall's first.
  const std::vector<std::string> lines = All_Lines(Parse(text));
  const std::vector<std::vector<double>> stufe = Eccentricity_Rows_At(lines, 0.75);
  ASSERT_EQ(stufe.size(), 2u) << Dump(lines);
  EXPECT_DOUBLE_EQ(stufe[0][1], 1.449);

  Kellerwand* federn = W3_Restrained(1.25, 0.0, 0.0);
  ASSERT_NE(federn, nullptr);
  federn->Lagerungsart = 0;
  federn->FederKopf = k_kopf;
  federn->FederFuss = k_fuss;
  Report_Text(federn);
  const KellerwandErgebnisse& rf = federn->Ergebnisse;
  ASSERT_EQ(rf.n_punkte, static_cast<int>(punkte.size()));
  for (int p = 0; p < rf.n_punkte; ++p) {
    EXPECT_DOUBLE_EQ(rf.mw_punkte[p].M_Ek, punkte[p].M_Ek) << p;
    EXPECT_DOUBLE_EQ(rf.mw_punkte[p].U_k, punkte[p].U_k) << p;
  }
}

}  // namespace
