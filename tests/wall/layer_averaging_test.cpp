// Layer averaging of earth pressure: within each soil layer the ordinates become constant with
// the resultant kept (hand values in the comments), boundaries matched within 1e-5 m.
#include "wall/layer_averaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rows {
  std::vector<ErddruckBand> r;
  // Rows from the depths given, e_h linear from eh0 at the first depth to eh1 at the last,
  // e_v = e_h / 2.
  Rows(std::vector<double> z, double eh0, double eh1) {
    const double z0 = z.front(), z1 = z.back();
    auto eh = [&](double d) { return eh0 + (eh1 - eh0) * (d - z0) / (z1 - z0); };
    r.resize(z.size() - 1);
    Init_ErddruckBand(static_cast<int>(r.size()), r.data());
    for (std::size_t i = 0; i + 1 < z.size(); ++i) {
      r[i].z_oben = z[i];
      r[i].z_unten = z[i + 1];
      r[i].e_h[0] = eh(z[i]);
      r[i].e_h[1] = eh(z[i + 1]);
      r[i].e_v[0] = eh(z[i]) / 2;
      r[i].e_v[1] = eh(z[i + 1]) / 2;
    }
  }
  int n() const { return static_cast<int>(r.size()); }
};

struct Profile {
  Bodenprofil p{};
  explicit Profile(std::vector<double> dicken) {
    Init_Bodenprofil(&p, 0, 0, static_cast<int>(dicken.size()), nullptr);
    for (std::size_t i = 0; i < dicken.size(); ++i) p.schichten[i].dicke = dicken[i];
  }
  ~Profile() { Free_Bodenprofil(&p); }
};

TEST(LayerAveraging, LinearPressureOverOneLayerBecomesItsMean) {
  // 0 → 20 kN/m² over 2 m: E = 20 kN/m, spread over 2 m = 10 kN/m² (e_v: 5 kN/m²).
  Profile pr({2.0});
  Rows rows({0.0, 1.0, 2.0}, 0.0, 20.0);
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  for (const ErddruckBand& b : rows.r) {
    EXPECT_DOUBLE_EQ(b.e_h[0], 10.0);
    EXPECT_DOUBLE_EQ(b.e_h[1], 10.0);
    EXPECT_DOUBLE_EQ(b.e_v[0], 5.0);
    EXPECT_DOUBLE_EQ(b.e_v[1], 5.0);
  }
}

TEST(LayerAveraging, ThinRowsAreAveragedWithTheirLayer) {
  // 0 → 20 kN/m² over 2 m with a row from 1.0 m to 1.0005 m (a band of a sum, 0.5 mm, two
  // depths): E = 20 kN/m, spread over 2 m = 10 kN/m² in every row, the thin one included.
  // A row of 5 µm has no height (one depth): it keeps its ordinates and adds no force.
  for (const double h : {0.0005, 0.00005, 0.000015}) {
    SCOPED_TRACE(h);
    Profile pr({2.0});
    Rows rows({0.0, 1.0, 1.0 + h, 2.0}, 0.0, 20.0);
    Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
    for (const ErddruckBand& b : rows.r) {
      EXPECT_NEAR(b.e_h[0], 10.0, 1e-9);
      EXPECT_NEAR(b.e_h[1], 10.0, 1e-9);
    }
  }
  Profile pr({2.0});
  Rows rows({0.0, 1.0, 1.000005, 2.0}, 0.0, 20.0);
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  EXPECT_NEAR(rows.r[0].e_h[0], (0.5 * 10.0 * 1.0 + 0.5 * (10.00005 + 20.0) * 0.999995) / 2.0, 1e-9);
  EXPECT_NEAR(rows.r[1].e_h[0], 10.0, 1e-9);
}

TEST(LayerAveraging, TwoLayersAverageSeparately) {
  // 0 → 30 kN/m² over 3 m, layers 1 m and 2 m:
  // layer 1: (0 + 10) / 2 = 5; layer 2: (10 + 30) / 2 = 20 kN/m².
  Profile pr({1.0, 2.0});
  Rows rows({0.0, 1.0, 2.0, 3.0}, 0.0, 30.0);
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  EXPECT_DOUBLE_EQ(rows.r[0].e_h[1], 5.0);
  EXPECT_DOUBLE_EQ(rows.r[1].e_h[0], 20.0);
  EXPECT_DOUBLE_EQ(rows.r[2].e_h[1], 20.0);
}

TEST(LayerAveraging, BoundariesMatchWithinTheGeometricTolerance) {
  // Depths summed up in floating point (0.1 · 18 ≠ 1.8 exactly) still meet the boundary 1.8;
  // and a start depth 1e-7 off the first row's top still finds it.
  std::vector<double> z;
  double d = 0.0;
  for (int i = 0; i <= 18; ++i, d += 0.1) z.push_back(d);
  z.push_back(3.0);
  ASSERT_NE(z[18], 1.8);
  Profile pr({1.8, 1.2});
  Rows rows(z, 0.0, 30.0);  // e_h = 10 · z
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 1e-7);
  // Layer 1: mean of 0 … 18 = 9; layer 2: mean of 18 … 30 = 24 kN/m².
  EXPECT_NEAR(rows.r[0].e_h[0], 9.0, 1e-9);
  EXPECT_NEAR(rows.r[17].e_h[1], 9.0, 1e-9);
  EXPECT_NEAR(rows.r[18].e_h[0], 24.0, 1e-9);
}

TEST(LayerAveraging, BoundaryInsideARowTakesTheRestIntoTheLayer) {
  // Layer 1 ends at 1.5 m inside the row 1 … 2 m: the whole distribution 0 … 20 over 2 m is
  // averaged in layer 1 (10 kN/m²); layer 2 finds no row left.
  Profile pr({1.5, 5.0});
  Rows rows({0.0, 1.0, 2.0}, 0.0, 20.0);
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  EXPECT_DOUBLE_EQ(rows.r[0].e_h[0], 10.0);
  EXPECT_DOUBLE_EQ(rows.r[1].e_h[1], 10.0);
}

TEST(LayerAveraging, ZeroHeightRowsAndEmptyLayersAndNoStart) {
  // A zero-height row keeps its ordinates; a layer of thickness 0 is skipped.
  Profile pr({0.0, 2.0});
  Rows rows({0.0, 1.0, 1.0, 2.0}, 0.0, 20.0);
  rows.r[1].e_h[0] = rows.r[1].e_h[1] = 99.0;
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  EXPECT_DOUBLE_EQ(rows.r[0].e_h[0], 10.0);
  EXPECT_DOUBLE_EQ(rows.r[1].e_h[0], 99.0);
  EXPECT_DOUBLE_EQ(rows.r[2].e_h[1], 10.0);

  // No row starts at the start depth: nothing changes.
  Rows other({0.0, 1.0, 2.0}, 0.0, 20.0);
  Average_Erddruck_By_Layers(&pr.p, other.n(), other.r.data(), 0.5);
  EXPECT_DOUBLE_EQ(other.r[0].e_h[0], 0.0);
  EXPECT_DOUBLE_EQ(other.r[1].e_h[1], 20.0);
}

TEST(LayerAveraging, StartsAtTheGroundLevel) {
  // Rows from −0.5 (free height) to 2 m; start depth 0: the row above stays, 0 … 2 averaged.
  Profile pr({2.0});
  Rows rows({-0.5, 0.0, 1.0, 2.0}, 0.0, 25.0);  // e_h = 10 · (z + 0.5)
  Average_Erddruck_By_Layers(&pr.p, rows.n(), rows.r.data(), 0.0);
  EXPECT_DOUBLE_EQ(rows.r[0].e_h[1], 5.0);
  // Mean of 5 … 25 over 2 m = 15 kN/m².
  EXPECT_DOUBLE_EQ(rows.r[1].e_h[0], 15.0);
  EXPECT_DOUBLE_EQ(rows.r[2].e_h[1], 15.0);
}

}  // namespace
