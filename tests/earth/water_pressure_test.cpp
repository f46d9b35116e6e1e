// Water pressure against the hydrostatic closed form e_w = γ_w (z − z_w), γ_w = 10 kN/m³,
// cut into the layers' bands within the wall's depth range.
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/water_pressure.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <vector>

namespace {

class Wasser : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* rows = nullptr;
  int n = 0;

  void SetUp() override { EarthResetTest::SetUp(); Init_ErddruckParameter(&par, nullptr); }
  void TearDown() override {
    Free_ErddruckBaender(n, &rows);
    Free_Bodenprofil(&p);
    EarthResetTest::TearDown();
  }
  void Profil(const std::vector<double>& dicken, double oben, double fuss) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, 0, int(dicken.size()), nullptr);
    for (std::size_t i = 0; i < dicken.size(); ++i) p.schichten[i].dicke = dicken[i];
    par.oben = oben;
    par.fuss = fuss;
  }
  // The wall's call: a = water level, b = 100, c = 10, d = 0.
  void Rechne(double zw) { Rechne(zw, 100.0, 10.0, 0.0); }
  void Rechne(double a, double b, double c, double d) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Wasserdruck(&p, &par, a, b, c, d, &rows);
  }
  void Erwarte(int k, double oben, double unten, double e0, double e1) {
    SCOPED_TRACE(k);
    ASSERT_LT(k, n);
    EXPECT_NEAR(rows[k].z_oben, oben, 1e-12);
    EXPECT_NEAR(rows[k].z_unten, unten, 1e-12);
    EXPECT_NEAR(rows[k].e_w[0], e0, 1e-12);
    EXPECT_NEAR(rows[k].e_w[1], e1, 1e-12);
    EXPECT_DOUBLE_EQ(rows[k].e_h[0], 0.0);
  }
};

// One layer 6 m, water at 2 m: one row 2 → 6 m, 0 → 40 kN/m²; force 40 · 4 / 2 = 80 kN/m at
// 2 + 2/3 · 4 = 4.667 m (the triangle's centroid, not the band's middle).
TEST_F(Wasser, HydrostaticTriangleBelowTheWaterLevel) {
  Profil({6.0}, 0.0, 6.0);
  Rechne(2.0);
  ASSERT_EQ(n, 1);
  Erwarte(0, 2.0, 6.0, 0.0, 40.0);
  EXPECT_NEAR(rows[0].z_angriff, 2.0 + 4.0 * 2.0 / 3.0, 1e-12);
  double E_w = 0.0, z_w = 0.0;
  Calc_Wasserdruckkraft(&E_w, &z_w, n, rows);
  EXPECT_NEAR(E_w, 80.0, 1e-12);
  EXPECT_NEAR(z_w, 4.0 + 2.0 / 3.0, 1e-12);
}

// A row 0 → 10 kN/m² over 1 m acts at 2/3 of the way down.
TEST_F(Wasser, PointOfApplicationOfOneMetre) {
  Profil({3.0}, 0.0, 3.0);
  Rechne(2.0);
  ASSERT_EQ(n, 1);
  Erwarte(0, 2.0, 3.0, 0.0, 10.0);
  EXPECT_NEAR(rows[0].z_angriff, 2.0 + 2.0 / 3.0, 1e-12);
}

// Layers 3 m and 3 m, water at 1 m: rows [1, 3] 0 → 20 and [3, 6] 20 → 50, continuous.
TEST_F(Wasser, OneRowPerLayerContinuousAtTheBoundary) {
  Profil({3.0, 3.0}, 0.0, 6.0);
  Rechne(1.0);
  ASSERT_EQ(n, 2);
  Erwarte(0, 1.0, 3.0, 0.0, 20.0);
  Erwarte(1, 3.0, 6.0, 20.0, 50.0);
  EXPECT_EQ(rows[0].schicht, 0);
  EXPECT_EQ(rows[1].schicht, 1);
}

// Water level and wall range: below the foot no row; above the wall top (0.5 m) the first row
// starts at the top with 10 · (0.5 − 0) = 5; a layer above the wall top gives no row.
TEST_F(Wasser, WallRangeLimitsTheRows) {
  Profil({4.0}, 0.0, 4.0);
  Rechne(4.5);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
  Rechne(4.0);
  EXPECT_EQ(n, 0);

  Profil({4.0}, 0.5, 4.0);
  Rechne(0.0);
  ASSERT_EQ(n, 1);
  Erwarte(0, 0.5, 4.0, 5.0, 40.0);

  Profil({1.0, 4.0}, 1.5, 5.0);
  Rechne(0.0);
  ASSERT_EQ(n, 1);
  Erwarte(0, 1.5, 5.0, 15.0, 50.0);
  EXPECT_EQ(rows[0].schicht, 1);
}

// The last layer reaches down to the foot (3 m of soil, foot at 5 m), as in the earth
// pressure: water at 1 m gives 0 → 40 over [1, 5].
TEST_F(Wasser, LastLayerReachesTheFoot) {
  Profil({3.0}, 0.0, 5.0);
  Rechne(1.0);
  ASSERT_EQ(n, 1);
  Erwarte(0, 1.0, 5.0, 0.0, 40.0);
}

// General diagram. b >= a: a = 1, b = 3, c = 10, d = 5: 10 (z − 1) to 3 m (20), then slope
// 10 − 5: 30 at 5 m; the row is split at 3 m. b < a: a = 3, b = 1, c = 10, d = −5: 5 (z − 1)
// to 3 m (10), then slope 5 + 10 = 15: 40 at 5 m.
TEST_F(Wasser, KinkedDiagramSplitsTheRow) {
  Profil({5.0}, 0.0, 5.0);
  Rechne(1.0, 3.0, 10.0, 5.0);
  ASSERT_EQ(n, 2);
  Erwarte(0, 1.0, 3.0, 0.0, 20.0);
  Erwarte(1, 3.0, 5.0, 20.0, 30.0);
  Rechne(3.0, 1.0, 10.0, -5.0);
  ASSERT_EQ(n, 2);
  Erwarte(0, 1.0, 3.0, 0.0, 10.0);
  Erwarte(1, 3.0, 5.0, 10.0, 40.0);
}

// Reference length 2.5 m: the ordinates are scaled by 2.5; no layers: no rows.
TEST_F(Wasser, ReferenceLengthAndNoLayers) {
  Profil({6.0}, 0.0, 6.0);
  par.bezugslaenge = 2.5;
  Rechne(2.0);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_w[1], 100.0, 1e-12);
  EXPECT_DOUBLE_EQ(rows[0].bezugslaenge, 2.5);
  Profil({}, 0.0, 6.0);
  Rechne(2.0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

}  // namespace
