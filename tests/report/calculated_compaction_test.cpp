// Compaction earth pressure of the wall, end to end: the sample wall W1 with a compaction
// pressure is read, calculated and reported, and the report's permanent pressure, its compaction
// line and the support moments are checked against hand calculations to DIN 4085.
//
// W1: ground 0.30 m below the head, backfill 2.45 m (propped) or 3.30 m (cantilever of 3.60 m);
// layer 1 to 1.20 m: φ = 32.5°, γ = 18 kN/m³; layer 2: φ = 30°, γ = 19, γ' = 11 kN/m³,
// c = 2 kN/m²; δ = 2/3 φ; water at 1.60 m; surcharge "Verkehr" 5 kN/m² (variable).
//
// Compaction depth z_1 (DIN 4085 6.5: the compaction pressure e_vh is reached where the passive
// pressure of the soil weight equals it; δ_p = 0, level ground, layer 1):
//   K_pgh = tan²(45° + 32.5°/2) = tan²(61.25°) = 3.3225,  z_1 = 25 / (3.3225 · 18) = 0.418 m.
// Below z_1 the horizontal pressure is at least e_vh down to the foot, for the active share μ
// against the active pressure and for 1 − μ against the at-rest pressure:
//   e_h = μ · max(e_vh, e_ah) + (1 − μ) · max(e_vh, e_0h)   (plus water u = 10 (z − 1.60)).
// Largest soil pressures of W1 (DIN 4085 6.4.1 K_0 = 1 − sin φ; 6.3.1 K_ah = 0.279 < K_0):
// propped foot z = 2.45 m, σ'_v = 18·1.20 + 19·0.40 + 11·0.85 = 38.55 kN/m², e_0h = 0.5 · 38.55
// = 19.28; cantilever foot z = 3.30 m, σ'_v = 47.90, e_0h = 23.95 < 25; layer 1, z = 1.20 m:
// e_0h = (1 − sin 32.5°) · 21.6 = 9.99. e_vh governs below z_1 for every μ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/nad_satz.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"

namespace {

using namespace report_test;

class CalculatedCompaction : public CalculatedReportTest {
 protected:
  // The sample wall W1 as the program reads it at its start.
  Kellerwand* W1() { return Sample("W1"); }
  // Calculates and reports the wall; the report's lines.
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// The horizontal ordinate of the printed rows at depth z (every row at that depth), or NaN.
std::vector<double> Eh_At(const std::vector<std::string>& table, double z) {
  std::vector<double> out;
  for (const std::string& l : table) {
    const std::vector<double> n = Numbers(l);
    if (n.size() >= 2 && std::fabs(n[0] - z) < 0.005) out.push_back(n[1]);
  }
  return out;
}

// The horizontal ordinate of the permanent total rows at depth z (m below ground), linear within
// its band.
double Eh_In_Rows(const KellerwandErgebnisse& r, double z) {
  for (int i = 0; i < r.n_staendig; ++i) {
    const ErddruckBand& b = r.staendig[i];
    if (z >= b.z_oben - 1e-9 && z <= b.z_unten + 1e-9 && b.z_unten > b.z_oben)
      return b.e_h[0] + (b.e_h[1] - b.e_h[0]) * (z - b.z_oben) / (b.z_unten - b.z_oben);
  }
  return NAN;
}

// The characteristic support row "g" (A_y, M_A, B_y, B_z, M_B) and the design row "max".
std::vector<double> Support_Row(const std::vector<std::string>& lines, const std::string& heading,
                                const std::string& key) {
  for (const std::string& l : Section(lines, heading, "Zusammenstellung der Einwirkungen")) {
    std::vector<std::string> w = Words(l);
    if (!w.empty() && w[0] == key) return Numbers(l);
  }
  return {};
}

// W1 propped (2.75 m, backfill 2.45 m) with e_vh = 25 kN/m², for the three earth-pressure
// approaches. By hand (see the head of the file), below z_1 = 0.42 m:
//   z = 1.20 (above the water): e_h = 25.00;  z = 1.60: 25.00 + 0 = 25.00;
//   z = 2.00: 25.00 + 10 · 0.40 = 29.00;      z = 2.45 (foot): 25.00 + 10 · 0.85 = 33.50.
// The faults these catch: the active pass given the at-rest share (μ = 1 then compared e_vh with
// e_0h: 6.31 + (25 − 14.60) = 16.71 at 1.60 m), the at-rest wall given the active pass cut at
// 2.0 m (33.29 at 1.60, 27.78 at 2.45), and the mixed wall's active half ending at 2.0 m
// (0.5 · e_ah + 0.5 · 25 + u below it).
TEST_F(CalculatedCompaction, EachShareHoldsTheCompactionPressureToTheFoot) {
  struct Case {
    double mu;
    const char* approach;
  };
  for (const Case c :
       {Case{1.0, "aktiver Erddruck"}, Case{0.0, "Erdruhedruck"}, Case{0.5, "erhöhter aktiver"}}) {
    SCOPED_TRACE(c.approach);
    Kellerwand* w = W1();
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.aktivanteil = c.mu;
    w->Bodenprofil.verdichtungserddruck = 25.0;
    const std::vector<std::string> lines = Report(w);
    ASSERT_TRUE(Contains(lines, cp850::From_Utf8(c.approach))) << Dump(lines);

    // The compaction line states the pressure and the range of the minimum.
    EXPECT_TRUE(
        Contains(lines,
                 "Verdichtungserddruck e\xCE\\vh\xCEr = 25.00 kN/m\xFD (Mindestwert ab z\xCE\\1\xCEr = "
                 "0.42 m bis zum Wandfu\xE1)"))
        << Dump(lines);

    const std::vector<std::string> table = Section(lines, "ständig wirkender resultierender Erddruck"_cp,
                                                   "Horizontaler Anteil der Erddruckkraft");
    for (const auto& [z, eh] : {std::pair{1.20, 25.00}, std::pair{1.60, 25.00}, std::pair{2.45, 33.50}}) {
      const std::vector<double> printed = Eh_At(table, z);
      ASSERT_FALSE(printed.empty()) << "no row at z = " << z << "\n" << Dump(table);
      for (double v : printed) EXPECT_DOUBLE_EQ(v, eh) << "z = " << z << "\n" << Dump(table);
    }
    // Between the rows (no band edge at 2.00 m): the record's rows themselves.
    EXPECT_NEAR(Eh_In_Rows(w->Ergebnisse, 2.00), 29.00, 0.005);
    // Up to z_1 the minimum grows from the ground: 25 · 0.20 / 0.418 = 11.96 at 0.20 m, where
    // K_ah σ_v = 0.251 · 3.6 = 0.90 and K_0 σ_v = 0.463 · 3.6 = 1.67 are less.
    EXPECT_NEAR(Eh_In_Rows(w->Ergebnisse, 0.20), 25.0 * 0.20 / 0.4180, 0.01);
  }
}

// W1 as a cantilever of 3.60 m (backfill 3.30 m, ground 0.30 m below the head), active, e_vh = 25.
// Characteristic foot moment of soil, compaction and water (DIN 4085 6.5; water 10 kN/m³):
//   triangle to z_1:     25 · 0.418 / 2 = 5.225 kN/m at 3.30 − 2 · 0.418 / 3 = 3.021 m → 15.79
//   e_vh from z_1:       25 · (3.30 − 0.418)² / 2                                 → 103.82
//   water from 1.60 m:   10 · 1.70³ / 6                                           →   8.19
//   M_B,g = 127.80 kNm/m (the rows with e_vh only to 2.0 m and compared with e_0h gave 101.33).
// The surcharge (active, DIN 4085 6.3.1: K_ah = 0.2506 in layer 1, 0.2794 in layer 2):
//   M_B,p = 5 · 0.2506 · 1.20 · 2.70 + 5 · 0.2794 · 2.10 · 1.05 = 4.06 + 3.08 = 7.14 kNm/m.
// Design (DIN 1055-100, γ_G = 1.35, γ_Q = 1.50): M_Ed = 1.35 · 127.80 + 1.50 · 7.14 = 183.24.
// Shears: B_y,g = 5.225 + 25 · 2.882 + 10 · 1.70² / 2 = 91.72 kN/m.
TEST_F(CalculatedCompaction, CantileverFootMomentTakesTheCompactionToTheFoot) {
  Kellerwand* w = W1();
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 3.6;
  w->Zweiseitig = 0;
  w->Knicklaenge = 7.2;
  w->Bodenprofil.aktivanteil = 1.0;
  w->Bodenprofil.verdichtungserddruck = 25.0;
  const std::vector<std::string> lines = Report(w);
  // A cantilever's rows hold the foot's B_y, B_z and M_B.
  const std::vector<double> g = Support_Row(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
  const std::vector<double> p = Support_Row(lines, "Lagerreaktionen der charakteristischen Lasten", "p");
  ASSERT_EQ(g.size(), 3u) << Dump(lines);
  ASSERT_EQ(p.size(), 3u) << Dump(lines);
  EXPECT_NEAR(std::fabs(g[2]), 127.80, 0.02);
  EXPECT_NEAR(std::fabs(g[0]), 91.72, 0.02);
  EXPECT_NEAR(std::fabs(p[2]), 7.14, 0.01);
  const std::vector<double> max = Support_Row(lines, "extremale Lagerreaktionen", "max");
  const std::vector<double> min = Support_Row(lines, "extremale Lagerreaktionen", "min");
  ASSERT_EQ(max.size(), 3u) << Dump(lines);
  ASSERT_EQ(min.size(), 3u) << Dump(lines);
  EXPECT_NEAR(std::max(std::fabs(max[2]), std::fabs(min[2])), 183.24, 0.03);

  // Bending design at the foot (DIN 1045-1 10.2, parabola-rectangle 9.1.6: α_R = 17/21,
  // k_a = 99/238; C20/25 f_cd = 0.85 · 20 / 1.5 = 11.333 MN/m²; B500A 9.2.4 with the rising
  // branch to f_td = 456.5 at 25 ‰), d = 25 cm, with N_Ed = −103.58 kN/m (own weight and the
  // vertical earth pressure, as printed): M_Eds = 183.24 + 103.58 · 0.10 = 193.60 kNm/m;
  // α_R ξ (1 − k_a ξ) · 0.25² · 11.333 = 0.19360 → ξ = 0.4063, ε_s1 = 3.5 (1 − ξ)/ξ = 5.11 ‰,
  // σ_s = 434.8 + 21.7 · (5.11 − 2.17)/(25 − 2.17) = 437.6 MN/m²;
  // A_s = (0.8095 · 0.4063 · 0.25 · 11.333 − 0.10358) / 437.6 = 18.93 cm²/m (14.30 with the
  // compaction cut at 2.0 m and compared with the at-rest pressure).
  const std::vector<std::string> fuss = Section(lines, "Nachweise am Wandfu\xE1", "Querkraftbemessung");
  std::vector<double> As;
  for (const std::string& l : fuss)
    if (l.find("statisch erforderliche Bewehrung") != std::string::npos) As = Numbers(l);
  ASSERT_EQ(As.size(), 2u) << Dump(fuss);
  EXPECT_NEAR(As[1], 18.93, 0.02);
}

}  // namespace
