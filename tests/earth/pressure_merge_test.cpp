// Merge of pressure distributions: common bands, sums of interpolated ordinates, governing
// coefficients and citations, and the minimum earth pressure and compaction minimum checked
// against hand calculations.
#include "earth/coefficients.h"
#include "earth/pressure_merge.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "base/allocation.h"
#include "base/same_depth.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;

// Coulomb, horizontal component, vertical wall, level ground (independent of the library):
// K_ah = cos²φ / (1 + √(sin(φ + δ) sin φ / cos δ))².
double Coulomb(double phi, double delta) {
  const double p = phi * Rad, d = delta * Rad;
  const double w = std::sqrt(std::sin(p + d) * std::sin(p) / std::cos(d));
  return std::cos(p) * std::cos(p) / ((1.0 + w) * (1.0 + w));
}

ErddruckBand Zeile(double oben, double unten, double eh0, double eh1) {
  ErddruckBand b;
  Init_ErddruckBand(1, &b);
  b.z_oben = oben;
  b.z_unten = unten;
  b.e_h[0] = eh0;
  b.e_h[1] = eh1;
  return b;
}

class Mischen : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* rows = nullptr;
  int n = 0;
  int n_min = 0;
  ErddruckBand* min = nullptr;

  void SetUp() override {
    EarthResetTest::SetUp();
    Init_Bodenprofil(&p, 0, 0, 1, nullptr);
    p.schichten[0].dicke = 10.0;
    p.schichten[0].delta = 0.0;
    p.mindesterddruck = 0.0;
    Init_ErddruckParameter(&par, nullptr);
  }
  void TearDown() override {
    Free_ErddruckBaender(n, &rows);
    Free_ErddruckBaender(n_min, &min);
    Free_Bodenprofil(&p);
    EarthResetTest::TearDown();
  }
  void Setze(const std::vector<ErddruckBand>& z) {
    Free_ErddruckBaender(n, &rows);
    n = Append_ErddruckBaender(0, &rows, int(z.size()), z.data());
  }
  void Merge(int flag) {
    Free_ErddruckBaender(n_min, &min);
    n = Merge_ErddruckBaender(flag, &p, &par, n, &rows, &n_min, &min);
  }
};

// Two overlapping rows [0, 2] (e_h 0 → 20) and [1, 3] (10 → 30) give the bands [0, 1], [1, 2],
// [2, 3]. Hand: [0, 1] 0 → 10 (first row alone); [1, 2] (10 + 10) → (20 + 20) = 20 → 40;
// [2, 3] 20 → 30. The force is kept: inputs 20 + 40 = bands 5 + 30 + 25 = 60 kN/m.
TEST_F(Mischen, OverlappingRowsAddOnCommonBands) {
  ErddruckBand a = Zeile(0.0, 2.0, 0.0, 20.0), b = Zeile(1.0, 3.0, 10.0, 30.0);
  a.sigma_eff[0] = 0.0, a.sigma_eff[1] = 40.0;
  b.e_v[0] = -1.0, b.e_v[1] = -3.0;
  Setze({a, b});
  Merge(0);
  ASSERT_EQ(n, 3);
  const double erwartet[3][4] = {{0, 1, 0, 10}, {1, 2, 20, 40}, {2, 3, 20, 30}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(rows[k].z_oben, erwartet[k][0]);
    EXPECT_DOUBLE_EQ(rows[k].z_unten, erwartet[k][1]);
    EXPECT_NEAR(rows[k].e_h[0], erwartet[k][2], 1e-12);
    EXPECT_NEAR(rows[k].e_h[1], erwartet[k][3], 1e-12);
  }
  EXPECT_NEAR(rows[1].sigma_eff[0], 20.0, 1e-12);  // σ′ of the first row at 1 m
  EXPECT_NEAR(rows[1].e_v[0], -1.0, 1e-12);         // e_v of the second row at its top
  EXPECT_NEAR(rows[2].e_v[1], -3.0, 1e-12);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 3.0), 60.0, 1e-9);
  // Resultant of [0, 1] (triangle 0 → 10): 2/3 m.
  EXPECT_NEAR(rows[0].z_angriff, 2.0 / 3.0, 1e-12);
  EXPECT_EQ(n_min, 0);
  EXPECT_EQ(min, nullptr);
}

// A row of zero height gives no depth and adds to no band.
TEST_F(Mischen, RowOfZeroHeightIsLeftOut) {
  Setze({Zeile(0.0, 2.0, 0.0, 20.0), Zeile(1.0, 1.0, 100.0, 100.0)});
  Merge(0);
  ASSERT_EQ(n, 1);
  EXPECT_DOUBLE_EQ(rows[0].e_h[0], 0.0);
  EXPECT_DOUBLE_EQ(rows[0].e_h[1], 20.0);
}

TEST_F(Mischen, NothingToMergeChangesNothing) {
  ErddruckBand* leer = nullptr;
  int nm = 7;
  ErddruckBand* m = nullptr;
  EXPECT_EQ(Merge_ErddruckBaender(1, &p, &par, 0, &leer, &nm, &m), 0);
  EXPECT_EQ(leer, nullptr);
  EXPECT_EQ(nm, 0);
  EXPECT_EQ(m, nullptr);
}

// Depths closer than the tolerance of one depth (`Gleiche_Tiefe`, 0.01 mm) are one depth; a
// band is never shorter and never upside down, and a row is never read beyond its own ends. The
// soil [0, 1.6] (e_h 0 → 16), the water from z_w = 1.6 + o to the foot 2.45 (γ_w·(z − z_w),
// DIN 4085) and a steep thin row from z_w down 0.03 mm (0 → 3, as a strip's edge), o from
// −1 mm to 1 mm. Hand: the forces 0.5·16·1.6 = 12.8, 0.5·10·(0.85 − o)² and 0.5·3·0.00003 kN/m
// together; every ordinate within 0 and 16 + 8.5 + 3.
TEST_F(Mischen, DepthsWithinTheToleranceAreOneDepth) {
  for (const double o : {0.0, 1e-6, -1e-6, 5e-6, -5e-6, 9e-6, -9e-6, 1e-5, -1e-5, 1.5e-5, -1.5e-5, 5e-5, -5e-5,
                         1e-4, -1e-4, 1e-3, -1e-3}) {
    SCOPED_TRACE(o);
    const double zw = 1.6 + o, L = 0.00003;
    Setze({Zeile(0.0, 1.6, 0.0, 16.0), Zeile(zw, 2.45, 0.0, 10.0 * (2.45 - zw)), Zeile(zw, zw + L, 0.0, 3.0)});
    Merge(0);
    ASSERT_GT(n, 0);
    double kraft = 0.0;
    for (int k = 0; k < n; ++k) {
      SCOPED_TRACE(k);
      const ErddruckBand& r = rows[k];
      EXPECT_GE(r.z_unten - r.z_oben, Tiefen_Toleranz - 1e-12) << r.z_oben << " .. " << r.z_unten;
      if (k > 0) {
        EXPECT_EQ(r.z_oben, rows[k - 1].z_unten);
      }
      for (const double e : r.e_h) {
        EXPECT_GE(e, -1e-9) << r.z_oben << " .. " << r.z_unten;
        EXPECT_LE(e, 16.0 + 8.5 + 3.0 + 1e-9);
      }
      kraft += (r.z_unten - r.z_oben) * (r.e_h[0] + r.e_h[1]) / 2.0;
    }
    EXPECT_NEAR(kraft, 12.8 + 5.0 * (0.85 - o) * (0.85 - o) + 1.5 * L, 0.001);
  }
}

// Coefficients: the larger value; a strictly larger one above 0.05 brings its citation. Angles:
// the larger magnitude. Layer index: the last input. Minimum mark: cleared by a second input.
TEST_F(Mischen, GoverningCoefficientsAnglesAndCitations) {
  ErddruckBand a = Zeile(0.0, 2.0, 1.0, 1.0), b = Zeile(1.0, 2.0, 1.0, 1.0);
  a.Kagh = 0.30, b.Kagh = 0.40;
  a.K0gh = 0.50, b.K0gh = 0.04;
  a.Kch = 0.0, b.Kch = 0.04;  // larger, but not above 0.05: no citation
  a.alpha = -5.0, b.alpha = 3.0;
  a.schicht = 0, b.schicht = -7;
  a.mindest = 1;
  a.zitat_gleichung[0] = Dup_String("Ka-A");
  b.zitat_gleichung[0] = Dup_String("Ka-B");
  a.zitat_gleichung[1] = Dup_String("K0-A");
  b.zitat_gleichung[4] = Dup_String("Kc-B");
  Setze({a, b});
  Free_ErddruckBand_Texte(&a);
  Free_ErddruckBand_Texte(&b);
  p.aktivanteil = 0.4;
  Merge(0);
  ASSERT_EQ(n, 2);
  // [0, 1]: row a alone.
  EXPECT_EQ(rows[0].schicht, 0);
  EXPECT_EQ(rows[0].mindest, 1);
  EXPECT_STREQ(rows[0].zitat_gleichung[0], "Ka-A");
  // [1, 2]: both.
  EXPECT_EQ(rows[1].schicht, -1);
  EXPECT_EQ(rows[1].mindest, 0);
  EXPECT_DOUBLE_EQ(rows[1].Kagh, 0.40);
  EXPECT_STREQ(rows[1].zitat_gleichung[0], "Ka-B");
  EXPECT_DOUBLE_EQ(rows[1].K0gh, 0.50);
  EXPECT_STREQ(rows[1].zitat_gleichung[1], "K0-A");
  EXPECT_DOUBLE_EQ(rows[1].Kch, 0.04);
  EXPECT_EQ(rows[1].zitat_gleichung[4], nullptr);
  EXPECT_DOUBLE_EQ(rows[1].alpha, -5.0);
  // K_gh,cal = K0 (1 − a) + K a = 0.5 · 0.6 + 0.4 · 0.4 = 0.46.
  EXPECT_NEAR(rows[1].Kgh_cal, 0.46, 1e-12);
  EXPECT_NEAR(rows[1].e_h[0], 2.0, 1e-12);
}

// Without the check the pairs M and L still go into e_h and e_v and are emptied.
TEST_F(Mischen, PairsMAndLFoldIntoTheOrdinatesWithoutTheCheck) {
  ErddruckBand a = Zeile(0.0, 1.0, 1.0, 2.0);
  a.e_w[0] = 3.0, a.e_w[1] = 4.0;
  a.e_v[0] = -1.0, a.e_v[1] = -1.0;
  a.e_L[0] = -0.5, a.e_L[1] = 0.5;
  Setze({a});
  Merge(0);
  ASSERT_EQ(n, 1);
  EXPECT_DOUBLE_EQ(rows[0].e_h[0], 4.0);
  EXPECT_DOUBLE_EQ(rows[0].e_h[1], 6.0);
  EXPECT_DOUBLE_EQ(rows[0].e_v[0], -1.5);
  EXPECT_DOUBLE_EQ(rows[0].e_v[1], -0.5);
  EXPECT_DOUBLE_EQ(rows[0].e_w[0], 0.0);
  EXPECT_DOUBLE_EQ(rows[0].e_L[1], 0.0);
}

// Compaction minimum down to z_2 = 1.5 m, e_vh = 20, no minimum from the soil weight (m = 0),
// rows e_h = 5 z over [0, 1] and [1, 3]. Bands [0, 1], [1, 1.5], [1.5, 3]. Above 1.5 m the
// ordinates are raised to f · 20; below they stay. Excess rows: [0, 1] 20 → 15 and [1, 1.5]
// 15 → 12.5 (f = 1). With δ = 20°, α = 0 the raised e_v = −e_h tan(0 − 20°) = e_h tan 20°.
TEST_F(Mischen, CompactionMinimumDownToZ2) {
  p.schichten[0].delta = 20.0;
  p.verdichtungserddruck = 20.0;
  p.verdichtung_z2 = 1.5;
  for (double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    p.mindest_faktor = f;
    Setze({Zeile(0.0, 1.0, 0.0, 5.0), Zeile(1.0, 3.0, 5.0, 15.0)});
    Merge(1);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(rows[1].z_unten, 1.5);
    for (int k = 0; k < 2; ++k)
      for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(rows[k].e_h[e], 20.0 * f, 1e-9);
        EXPECT_NEAR(rows[k].e_v[e], 20.0 * f * std::tan(20.0 * Rad), 1e-9);
      }
    EXPECT_NEAR(rows[2].e_h[0], 7.5, 1e-9);
    EXPECT_NEAR(rows[2].e_h[1], 15.0, 1e-9);
    EXPECT_DOUBLE_EQ(rows[0].Kgh_min, 0.0);
    ASSERT_EQ(n_min, 2);
    EXPECT_NEAR(min[0].e_h[0], 20.0 * f, 1e-9);
    EXPECT_NEAR(min[0].e_h[1], 20.0 * f - 5.0, 1e-9);
    EXPECT_NEAR(min[1].e_h[0], 20.0 * f - 5.0, 1e-9);
    EXPECT_NEAR(min[1].e_h[1], 20.0 * f - 7.5, 1e-9);
    EXPECT_NEAR(min[1].e_v[0], (20.0 * f - 5.0) * std::tan(20.0 * Rad), 1e-9);
  }
}

// z_1 = 1 m: over [0, 1] the compaction minimum grows from 0 at the surface to e_vh = 20 at
// 1 m; e_h = 5 z. Excess row 0 → 15. The band itself is raised to 0 → 20: the two lines meet
// at the surface, but the minimum is the larger one throughout the band.
TEST_F(Mischen, CompactionMinimumGrowsDownToZ1) {
  p.verdichtungserddruck = 20.0;
  p.verdichtung_z1 = 1.0;
  p.verdichtung_z2 = -1.0;
  Setze({Zeile(0.0, 2.0, 0.0, 10.0)});
  Merge(1);
  ASSERT_EQ(n, 2);  // split at z_1
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], 20.0, 1e-12);
  ASSERT_GE(n_min, 1);
  EXPECT_DOUBLE_EQ(min[0].z_oben, 0.0);
  EXPECT_DOUBLE_EQ(min[0].z_unten, 1.0);
  EXPECT_NEAR(min[0].e_h[0], 0.0, 1e-12);
  EXPECT_NEAR(min[0].e_h[1], 15.0, 1e-12);
  // [1, 2]: 20 against 5 → 10: excess 15 → 10.
  ASSERT_EQ(n_min, 2);
  EXPECT_NEAR(min[1].e_h[1], 10.0, 1e-12);
}

// z_1 and z_2 outside the rows' depth range add no band beyond the distribution. e_vh = 40,
// z_1 = 4: e_min = 40 z / 4 = 0 → 20 against e_h 0 → 10: one excess row 0 → 10.
TEST_F(Mischen, CompactionDepthsBelowTheRowsAddNoBand) {
  p.verdichtungserddruck = 40.0;
  p.verdichtung_z1 = 4.0;
  p.verdichtung_z2 = -1.0;
  Setze({Zeile(0.0, 2.0, 0.0, 10.0)});
  Merge(1);
  ASSERT_EQ(n, 1);
  EXPECT_DOUBLE_EQ(rows[0].z_unten, 2.0);
  ASSERT_EQ(n_min, 1);
  EXPECT_DOUBLE_EQ(min[0].z_unten, 2.0);
  EXPECT_NEAR(min[0].e_h[1], 10.0, 1e-12);
}

// Automatic minimum (m < 0), φ = 30°, δ = 15°: K_min = Coulomb(40°, 15 · 40/30 = 20°).
// Band [0, 2] with σ′ = 20 z and e_h = 10 z − 10 (cohesion share −10): e_min = 20 K_min z.
// Crossing at z_s = 10 / (10 − 20 K_min) inside the band: the band splits there. Upper row
// e_h = 0 → e_min(z_s) (max(−10, 0) at the top), cohesion share 0, e_v = e_h tan 15°; lower
// row e_min(z_s) → 10 with the cohesion share kept. Excess row [0, z_s]: 10 → 0.
TEST_F(Mischen, MinimumCrossingInsideTheBandSplitsIt) {
  p.mindesterddruck = -1.0;
  p.schichten[0].phi = 30.0;
  p.schichten[0].delta = 15.0;
  ErddruckBand a = Zeile(0.0, 2.0, -10.0, 10.0);
  a.sigma_eff[1] = 40.0;
  a.sigma[1] = 40.0;
  a.e_c[0] = a.e_c[1] = -10.0;
  a.e_v[0] = a.e_v[1] = 1.0;
  Setze({a});
  Merge(1);
  const double K = Coulomb(40.0, 20.0);
  const double zs = 10.0 / (10.0 - 20.0 * K), es = 20.0 * K * zs;
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[0].z_unten, zs, 1e-9);
  EXPECT_NEAR(rows[1].z_oben, zs, 1e-9);
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], es, 1e-9);
  EXPECT_NEAR(rows[1].e_h[0], es, 1e-9);
  EXPECT_NEAR(rows[1].e_h[1], 10.0, 1e-9);
  EXPECT_NEAR(rows[0].sigma_eff[1], 20.0 * zs, 1e-9);
  EXPECT_NEAR(rows[1].sigma[0], 20.0 * zs, 1e-9);
  EXPECT_DOUBLE_EQ(rows[0].e_c[0], 0.0);
  EXPECT_DOUBLE_EQ(rows[1].e_c[1], -10.0);
  EXPECT_NEAR(rows[0].e_v[1], es * std::tan(15.0 * Rad), 1e-9);
  EXPECT_NEAR(rows[1].e_v[1], 1.0, 1e-12);  // the producer's e_v where e_h governs
  EXPECT_NEAR(rows[0].Kgh_min, K, 1e-12);
  ASSERT_EQ(n_min, 1);
  EXPECT_NEAR(min[0].z_unten, zs, 1e-6);
  EXPECT_NEAR(min[0].e_h[0], 10.0, 1e-9);
  EXPECT_NEAR(min[0].e_h[1], 0.0, 1e-6);
  EXPECT_NEAR(min[0].Kgh_cal, K, 1e-12);
}

// e_h and e_min both proportional to σ′ (no cohesion): the lines meet at σ′ = 0. With
// φ = 30° (K_a = 1/3 > K_min = tan² 25° = 0.2174) nothing is raised; with φ = 45°
// (K_a = tan² 22.5° = 0.1716 < K_min) the minimum governs the whole band.
TEST_F(Mischen, ProportionalLinesRaiseOnlyWhereTheMinimumIsLarger) {
  p.mindesterddruck = -1.0;
  p.schichten[0].delta = 0.0;
  const double Kmin = std::pow(std::tan(25.0 * Rad), 2);
  struct Fall { double phi, Ka; bool angehoben; };
  for (Fall f : {Fall{30.0, 1.0 / 3.0, false}, Fall{45.0, std::pow(std::tan(22.5 * Rad), 2), true}}) {
    SCOPED_TRACE(f.phi);
    p.schichten[0].phi = f.phi;
    ErddruckBand a = Zeile(1.0, 3.0, 20.0 * f.Ka, 60.0 * f.Ka);
    a.sigma_eff[0] = 20.0, a.sigma_eff[1] = 60.0;
    Setze({a});
    Merge(1);
    ASSERT_EQ(n, 1);
    const double K = f.angehoben ? Kmin : f.Ka;
    EXPECT_NEAR(rows[0].e_h[0], 20.0 * K, 1e-9);
    EXPECT_NEAR(rows[0].e_h[1], 60.0 * K, 1e-9);
    EXPECT_EQ(n_min, f.angehoben ? 1 : 0);
  }
}

// A band wholly in tension with the floor 0 (m = 0, e_vh = 0 to the foot): raised to 0 and its
// cohesion share dropped.
TEST_F(Mischen, BandInTensionIsRaisedToZero) {
  p.verdichtung_z2 = -1.0;
  ErddruckBand a = Zeile(0.0, 1.0, -8.0, -2.0);
  a.e_c[0] = a.e_c[1] = -8.0;
  Setze({a});
  Merge(1);
  ASSERT_EQ(n, 1);
  EXPECT_DOUBLE_EQ(rows[0].e_h[0], 0.0);
  EXPECT_DOUBLE_EQ(rows[0].e_h[1], 0.0);
  EXPECT_DOUBLE_EQ(rows[0].e_c[0], 0.0);
}


// The envelope of two distributions, by hand. a: [0, 2] 0 → 10, [2, 4] 10 → 10; b: [0, 4] 2 → 14
// (b = 2 + 3 z). On the common bands [0, 2] and [2, 4]:
//   [0, 2]: b above a at the top (2 > 0), below at 2 m (8 < 10): crossing where 2 + 3 z = 5 z,
//           z = 1: rows [0, 1] of b (2 → 5) and [1, 2] of a (5 → 10);
//   [2, 4]: a 10 → 10 against b 8 → 14: crossing at 2 + 3 z = 10, z = 2.667: [2, 2.667] of a,
//           [2.667, 4] of b (10 → 14).
// A crossing 0.004 m below a band's top (b = 0.008 + 3 z against a = 5 z on [0, 1]) makes no band
// thinner than the depths' two decimals: the band stays whole, with the row larger at its middle
// (a) and the top raised to b's 0.008.
// A band that only one distribution covers ([4, 5] of a) takes that one.
TEST_F(Mischen, EnvelopeTakesTheLargerOrdinateAtEveryDepth) {
  struct Erwartet {
    double oben, unten, e0, e1;
    int mark;  // 1: the row of b
  };
  struct Fall {
    std::vector<ErddruckBand> a, b;
    std::vector<Erwartet> aus;
  };
  const auto markiert = [](ErddruckBand r) {
    r.mindest = 1;
    return r;
  };
  const Fall faelle[] = {
      {{Zeile(0, 2, 0, 10), Zeile(2, 4, 10, 10)},
       {markiert(Zeile(0, 4, 2, 14))},
       {{0, 1, 2, 5, 1}, {1, 2, 5, 10, 0}, {2, 8.0 / 3.0, 10, 10, 0}, {8.0 / 3.0, 4, 10, 14, 1}}},
      {{Zeile(0, 1, 0, 5), Zeile(4, 5, 1, 2)},
       {markiert(Zeile(0, 1, 0.008, 3.008))},
       {{0, 1, 0.008, 5, 0}, {4, 5, 1, 2, 0}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.aus.size());
    Free_ErddruckBaender(n, &rows);
    n = Envelope_ErddruckBaender(int(f.a.size()), f.a.data(), int(f.b.size()), f.b.data(), &rows);
    ASSERT_EQ(n, int(f.aus.size()));
    for (int k = 0; k < n; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(rows[k].z_oben, f.aus[k].oben, 1e-9);
      EXPECT_NEAR(rows[k].z_unten, f.aus[k].unten, 1e-9);
      EXPECT_NEAR(rows[k].e_h[0], f.aus[k].e0, 1e-9);
      EXPECT_NEAR(rows[k].e_h[1], f.aus[k].e1, 1e-9);
      EXPECT_EQ(rows[k].mindest, f.aus[k].mark);
    }
  }
}

}  // namespace
