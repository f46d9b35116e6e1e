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
  // W1 with the active share mu and the compaction pressure e_vh = 25 kN/m².
  Kellerwand* Compacted_W1(double mu) {
    Kellerwand* w = W1();
    if (!w) return nullptr;
    w->Bodenprofil.aktivanteil = mu;
    w->Bodenprofil.verdichtungserddruck = 25.0;
    return w;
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
  for (const std::string& l : Lines_Between(lines, heading, "Zusammenstellung der Einwirkungen")) {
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
    Kellerwand* w = Compacted_W1(c.mu);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report_Lines(w);
    ASSERT_TRUE(Contains(lines, cp850::From_Utf8(c.approach))) << Dumped(lines);

    // The compaction line states the pressure and the range of the minimum.
    EXPECT_TRUE(
        Contains(lines,
                 "Verdichtungserddruck e\xCE\\vh\xCEr = 25.00 kN/m\xFD (Mindestwert ab z\xCE\\1\xCEr = "
                 "0.42 m bis zum Wandfu\xE1)"))
        << Dumped(lines);

    const std::vector<std::string> table = Lines_Between(lines, "ständig wirkender resultierender Erddruck"_cp,
                                                   "Horizontaler Anteil der Erddruckkraft");
    for (const auto& [z, eh] : {std::pair{1.20, 25.00}, std::pair{1.60, 25.00}, std::pair{2.45, 33.50}}) {
      const std::vector<double> printed = Eh_At(table, z);
      ASSERT_FALSE(printed.empty()) << "no row at z = " << z << "\n" << Dumped(table);
      for (double v : printed) EXPECT_DOUBLE_EQ(v, eh) << "z = " << z << "\n" << Dumped(table);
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
  Kellerwand* w = Compacted_W1(1.0);
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 3.6;
  w->Zweiseitig = 0;
  w->Knicklaenge = 7.2;
  const std::vector<std::string> lines = Report_Lines(w);
  // A cantilever's rows hold the foot's B_y, B_z and M_B.
  const std::vector<double> g = Support_Row(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
  const std::vector<double> p = Support_Row(lines, "Lagerreaktionen der charakteristischen Lasten", "p");
  ASSERT_EQ(g.size(), 3u) << Dumped(lines);
  ASSERT_EQ(p.size(), 3u) << Dumped(lines);
  EXPECT_NEAR(std::fabs(g[2]), 127.80, 0.02);
  EXPECT_NEAR(std::fabs(g[0]), 91.72, 0.02);
  EXPECT_NEAR(std::fabs(p[2]), 7.14, 0.01);
  const std::vector<double> max = Support_Row(lines, "extremale Lagerreaktionen", "max");
  const std::vector<double> min = Support_Row(lines, "extremale Lagerreaktionen", "min");
  ASSERT_EQ(max.size(), 3u) << Dumped(lines);
  ASSERT_EQ(min.size(), 3u) << Dumped(lines);
  EXPECT_NEAR(std::max(std::fabs(max[2]), std::fabs(min[2])), 183.24, 0.03);

  // Bending design at the foot (DIN 1045-1 10.2, parabola-rectangle 9.1.6: α_R = 17/21,
  // k_a = 99/238; C20/25 f_cd = 0.85 · 20 / 1.5 = 11.333 MN/m²; B500A 9.2.4 with the rising
  // branch to f_td = 456.5 at 25 ‰), d = 25 cm, with N_Ed = −103.58 kN/m (own weight and the
  // vertical earth pressure, as printed): M_Eds = 183.24 + 103.58 · 0.10 = 193.60 kNm/m;
  // α_R ξ (1 − k_a ξ) · 0.25² · 11.333 = 0.19360 → ξ = 0.4063, ε_s1 = 3.5 (1 − ξ)/ξ = 5.11 ‰,
  // σ_s = 434.8 + 21.7 · (5.11 − 2.17)/(25 − 2.17) = 437.6 MN/m²;
  // A_s = (0.8095 · 0.4063 · 0.25 · 11.333 − 0.10358) / 437.6 = 18.93 cm²/m (14.30 with the
  // compaction cut at 2.0 m and compared with the at-rest pressure).
  const std::vector<std::string> fuss = Lines_Between(lines, "Nachweise am Wandfu\xE1", "Querkraftbemessung");
  std::vector<double> As;
  for (const std::string& l : fuss)
    if (l.find("statisch erforderliche Bewehrung") != std::string::npos) As = Numbers(l);
  ASSERT_EQ(As.size(), 2u) << Dumped(fuss);
  EXPECT_NEAR(As[1], 18.93, 0.02);
}

// The compaction increase inclined as the soil rows of each share (W1 propped, e_vh = 25 kN/m²,
// the "Verkehr" surcharge variable, so the permanent table holds soil, compaction and water):
//   e_v = μ · max(e_vh, e_ah) · tan δ_a + (1 − μ) · max(e_vh, e_0h) · tan δ_0,
// δ_a = 2/3 φ (21.67° in layer 1, 20.00° in layer 2), δ_0 = 0 on level ground (DIN 4085:2017 8.1:
// the at-rest pressure parallel to the ground surface). Below z_1 = 0.418 m e_vh = 25 exceeds
// e_ah and e_0h everywhere (see the head of the file).
//   μ = 0 ("Erdruhedruck"): e_v = 0 at every depth, E_v = 0. The at-rest excess inclined by δ_a
//     instead gave (25 − 0.4627 · 18 · 0.418) · tan 21.67° = 21.52 · 0.3973 = 8.55 at 0.42 m and
//     E_v = 18.78 · 0.3973 + 11.78 · 0.3640 = 11.75 kN/m (the excess areas of layers 1 and 2).
//   μ = 0.5: e_v = 0.5 · 25 · tan 21.67° = 4.97 at 1.20 m in layer 1, 0.5 · 25 · tan 20° = 4.55
//     from 1.20 m in layer 2 down to the foot (water carries none);
//     E_v = 0.5 · (25 · 0.418 / 2 + 25 · 0.782) · 0.3973 + 0.5 · 25 · 1.25 · 0.3640
//         = 0.5 · 24.775 · 0.3973 + 0.5 · 31.25 · 0.3640 = 4.92 + 5.69 = 10.61 kN/m.
// E_h of both: 25 · 0.418 / 2 + 25 · (2.45 − 0.418) + 10 · 0.85² / 2 = 5.23 + 50.80 + 3.61 = 59.64.
TEST_F(CalculatedCompaction, EachShareIsInclinedAsItsSoilRows) {
  struct Case {
    double mu;
    const char* approach;
    std::vector<std::pair<double, double>> e_v;  // depth, e_v of every row there
    double E_v;
  };
  const Case cases[] = {
      {0.0, "Erdruhedruck", {{0.42, 0.0}, {1.60, 0.0}, {2.45, 0.0}}, 0.0},
      {0.5, "erhöhter aktiver", {{1.60, 4.55}, {2.45, 4.55}}, 10.61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.approach);
    Kellerwand* w = Compacted_W1(c.mu);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report_Lines(w);
    ASSERT_TRUE(Contains(lines, cp850::From_Utf8(c.approach))) << Dumped(lines);
    const std::vector<std::string> table = Lines_Between(lines, "ständig wirkender resultierender Erddruck"_cp,
                                                   "veränderlich wirkender"_cp);
    for (const auto& [z, ev] : c.e_v) {
      bool seen = false;
      for (const std::string& l : table) {
        const std::vector<double> n = Numbers(l);
        if (n.size() < 3 || std::fabs(n[0] - z) > 0.005) continue;
        seen = true;
        EXPECT_NEAR(n[2], ev, 0.005) << "z = " << z << "\n" << Dumped(table);
      }
      EXPECT_TRUE(seen) << "no row at z = " << z << "\n" << Dumped(table);
    }
    if (c.mu == 0.0) {
      for (const std::string& l : table) {
        const std::vector<double> n = Numbers(l);
        if (n.size() >= 3) {
          EXPECT_EQ(n[2], 0.0) << l;
        }
      }
    }
    for (const auto& [name, value] : {std::pair{"Horizontaler Anteil der Erddruckkraft", 59.64},
                                      std::pair{"Vertikaler Anteil der Erddruckkraft", c.E_v}}) {
      bool seen = false;
      for (const std::string& l : table) {
        if (l.find(name) == std::string::npos) continue;
        const std::vector<double> n = Numbers(l);
        ASSERT_FALSE(n.empty()) << l;
        EXPECT_NEAR(n[0], value, 0.011) << l;
        seen = true;
        break;
      }
      EXPECT_TRUE(seen) << name << "\n" << Dumped(table);
    }
  }
}

// The compaction depth z_2 of the soil block is the wall's: no sheet shows it, the program writes
// 0, and every run sets it 0, so that the compaction pressure holds from z_1 down to the foot as
// the page says. W1 (μ = 0.5) with e_vh = 10 kN/m² from the design-parameter sheet, the file's
// z_2 = -1.00 m (before, the merges held e_vh from the ground: e_h = 10.00 at z = 0, E_h = 38.57
// kN/m) against its twin with z_2 = 0: both reports are one, byte for byte, and by hand
// (DIN 4085, compaction earth pressure: e_vh reached where the passive pressure of the soil weight
// equals it, δ_p = 0, level ground, layer 1 φ 32.5°, γ 18 kN/m³):
//   K_pgh = tan²(45° + 32.5°/2) = tan²(61.25°) = 3.3225,  z_1 = 10 / (3.3225 · 18) = 0.167 m;
// above z_1 the minimum grows from 0 at the ground, below it each share takes the larger of e_vh
// and its own pressure, e_h = μ · max(e_vh, e_ah) + (1 − μ) · max(e_vh, e_0h) (+ water):
//   layer 1 (to 1.20 m): e_ah = 0.2507 · 18 z ≤ 5.41, e_0h = (1 − sin 32.5°) · 18 z ≤ 9.99: e_h = 10;
//   layer 2 (φ 30°, γ 19, γ' 11 below the water at 1.60 m, c = 2): e_ah ≤ 8.94 < 10 (the soil
//   rows), e_0h = 0.5 σ_v = 10.80 at 1.20 m, 14.60 at 1.60 m, 0.5 · 38.55 = 19.28 at 2.45 m:
//   e_h = 10.40, 12.30, 14.64 + 10 · 0.85 = 23.14;
//   E_h = 10 · 0.167 / 2 + 10 · (1.20 − 0.167) + (10.40 + 12.30) / 2 · 0.40
//         + (12.30 + 14.64) / 2 · 0.85 + 8.50 · 0.85 / 2
//       = 0.84 + 10.33 + 4.54 + 11.45 + 3.61 = 30.76 kN/m.
// The save after the run keeps the file's z_2 (the report driver gives the record back as read,
// as it does the water level and the depth range the run sets): the file is written back as it
// was read, and opened again it computes as before.
TEST_F(CalculatedCompaction, TheFilesDepthZ2IsTheWalls) {
  const std::string vorher = "  -1.000000e+00  0.000000e+00  0.000000e+00  1.000000e+00 ";
  const auto report = [&](const char* z2, std::string* gespeichert) {
    Kellerwand* w =
        Sample_Edited("W1", vorher, std::string("  -1.000000e+00  1.000000e+01  ") + z2 + "  1.000000e+00 ");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return std::string();
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    const std::string bytes = Read_File(dir / "W1_01.ZEV");
    *gespeichert = Write_Text(w);
    TearDown();
    SetUp();
    return bytes;
  };
  std::string datei, zwilling;
  const std::string z2 = report("-1.000000e+00", &datei);
  const std::string null = report("0.000000e+00", &zwilling);
  EXPECT_TRUE(z2 == null) << "the report of z_2 = -1.00 m is not its twin's";
  EXPECT_NE(datei.find("  1.000000e+01  -1.000000e+00  1.000000e+00 "), std::string::npos) << datei;
  EXPECT_NE(zwilling.find("  1.000000e+01  0.000000e+00  1.000000e+00 "), std::string::npos) << zwilling;

  const std::vector<std::string> lines = All_Lines(Parse(z2));
  EXPECT_TRUE(Contains(lines,
                       "Verdichtungserddruck e\xCE\\vh\xCEr = 10.00 kN/m\xFD (Mindestwert ab z\xCE\\1\xCEr = "
                       "0.17 m bis zum Wandfu\xE1)"))
      << Dumped(lines);
  const std::vector<std::string> table =
      Lines_Between(lines, "ständig wirkender resultierender Erddruck"_cp, "veränderlich wirkender"_cp);
  for (const auto& [z, eh] :
       {std::pair{0.00, 0.00}, std::pair{0.17, 10.00}, std::pair{1.60, 12.30}, std::pair{2.45, 23.14}}) {
    const std::vector<double> printed = Eh_At(table, z);
    ASSERT_FALSE(printed.empty()) << "no row at z = " << z << "\n" << Dumped(table);
    for (double v : printed) EXPECT_DOUBLE_EQ(v, eh) << "z = " << z << "\n" << Dumped(table);
  }
  EXPECT_EQ(Eh_At(table, 1.20), (std::vector<double>{10.00, 10.40})) << Dumped(table);
  bool seen = false;
  for (const std::string& l : table)
    if (l.find("Horizontaler Anteil der Erddruckkraft") != std::string::npos) {
      const std::vector<double> n = Numbers(l);
      ASSERT_FALSE(n.empty()) << l;
      EXPECT_NEAR(n[0], 30.76, 0.005) << l;
      seen = true;
    }
  EXPECT_TRUE(seen) << Dumped(table);
}

}  // namespace
