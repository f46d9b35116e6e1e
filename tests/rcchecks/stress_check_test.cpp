// Stress check: stresses of the uncracked and the cracked section against closed forms, the
// raising of the reinforcement to the permitted stresses, the sign convention of the concrete
// limit, and the driver over the combinations.
#include "rcchecks/stress_check.h"

#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcdesign/check_material.h"

namespace {

struct Spannung : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  Spannungsnachweis s{};
  void SetUp() override {
    RcchecksResetTest::SetUp();
    Fill_Materialsatz_Gebrauch(m, Norm::EN_Empfehlung);
  }
  // Slab 100 × 30 cm, layers at 5 cm from both edges.
  void Platte() {
    Init_Spannungsnachweis(&s);
    s.Querschnittsart = 0;
    s.Abmessungen[0] = 30, s.Abmessungen[1] = 100;
    s.d[0] = s.d[1] = 5;
    s.Materialsatz = &m;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// Uncracked section (linear law, Ecm 33000) under M = 10 kNm: σ = ± M/W = ± 0.01/(1 · 0.3²/6)
// = ± 0.6667 MN/m² at the edges (the 0.001 cm² of bars change nothing visible).
TEST_F(Spannung, UncrackedEdgeStresses) {
  Platte();
  s.Zustand_I = 1;
  s.Erhoehung = 0;
  s.sigma_c_zul = 100;
  s.As[0] = s.As[1] = 0.001;
  s.M1 = s.M2 = 10;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_NEAR(s.sigma_c_min, -0.6667, 0.001);
  EXPECT_NEAR(s.sigma_c_max, 0.6667, 0.001);
}

// Cracked section, 10.05 cm² at the bottom, M = 60 kNm: σs = M/(As z) with z = d − x/3 of the
// state's compression zone (2 % for the curvature of the parabola). With a permitted steel stress
// of 200 MN/m² the layer is raised until σs ≤ 200; the top layer stays empty.
TEST_F(Spannung, SteelStressAndRaising) {
  Platte();
  s.Erhoehung = 0;
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 1000;
  s.As[0] = 10.05;
  s.M1 = s.M2 = 60;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  const double e1 = s.eps[0] / 1000, e2 = s.eps[1] / 1000;
  const double x = 30 * (-e1) / (e2 - e1);
  const double sigma = 0.06 / (10.05e-4 * (0.25 - x / 300));
  EXPECT_NEAR(s.sigma_s[0], sigma, 0.02 * sigma);
  const double vorher = s.sigma_s[0];
  ASSERT_GT(vorher, 200);

  Platte();
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 200;
  s.As[0] = 10.05;
  s.M1 = s.M2 = 60;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_LE(s.sigma_s[0], 200.0 + 1e-6);
  EXPECT_GT(s.sigma_s[0], 200.0 / 1.1);
  EXPECT_GT(s.As[0], 10.05 * vorher / 200 * 0.95);
  EXPECT_EQ(s.As[1], 0.0);
}

// The permitted concrete stress counts by its magnitude: −10 (as the wall options store it) and
// +10 give the same raising, and the final concrete stress is not below −10 MN/m².
TEST_F(Spannung, ConcreteLimitSignConvention) {
  double As_neg[2], As_pos[2], sc = 0;
  for (double zul : {-10.0, 10.0}) {
    Platte();
    s.sigma_c_zul = zul;
    s.As[0] = 12;
    s.M1 = s.M2 = 100;
    EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
    double* ziel = zul < 0 ? As_neg : As_pos;
    ziel[0] = s.As[0], ziel[1] = s.As[1];
    sc = s.sigma_c_min;
  }
  EXPECT_GT(As_pos[0], 12.0);
  EXPECT_EQ(As_neg[0], As_pos[0]);
  EXPECT_EQ(As_neg[1], As_pos[1]);
  EXPECT_GE(sc, -10.0 - 1e-6);
}

// A section without reinforcement whose gross-section edge stresses are both compressive needs
// none; all limits off: nothing but cleared results.
TEST_F(Spannung, CompressedSectionAndLimitsOff) {
  Platte();
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 200;
  s.sigma_c_zul = 15;
  s.N1 = s.N2 = -1000;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_EQ(s.As[0], 0.0);
  EXPECT_EQ(s.As[1], 0.0);
  EXPECT_LT(s.sigma_c_min, 0.0);
  Platte();
  s.sigma_s[0] = 99;
  s.M1 = 60;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_EQ(s.sigma_s[0], 0.0);
}

// Symmetric arrangement: both layers equal after every raise.
TEST_F(Spannung, SymmetricLayers) {
  Platte();
  s.Symmetrisch = 1;
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 200;
  s.As[0] = s.As[1] = 5;
  s.M1 = s.M2 = 60;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_GT(s.As[0], 5.0);
  EXPECT_EQ(s.As[0], s.As[1]);
}

// Driver: two combinations; the larger moment governs the raised bottom layer (combination 1);
// the top layer is not raised (−1); extremes in kN/m²; with the concrete limit given negative
// the check passes without raising when the concrete stays within it.
TEST_F(Spannung, DriverOverCombinations) {
  SpannungEingabe e{};
  e.Querschnittsart = 0;
  e.Abmessungen[0] = 30, e.Abmessungen[1] = 100;
  e.d[0][0] = e.d[0][1] = 5;
  e.Materialsatz = &m;
  e.Erhoehung = 1;
  e.sigma_s_zul[0] = e.sigma_s_zul[1] = 200;
  e.sigma_c_zul = -18;
  StbLastkombination lk[2]{};
  lk[0].M = 30;
  lk[1].M = 60;
  double As[2] = {10.05, 0.0}, kraefte[2] = {};
  SpannungErgebnisse out{};
  EXPECT_EQ(Calc_Spannungsnachweis(&e, lk, 2, 1, 2, As, kraefte, &out), 0);
  EXPECT_GT(As[0], 10.05);
  EXPECT_EQ(out.Kombination[0], 1);
  EXPECT_EQ(out.Kombination[1], -1);
  EXPECT_LE(out.sigma_s_max[0], 200000.0 + 1e-3);
  EXPECT_GT(out.sigma_s_max_0[0], 200000.0);
  EXPECT_LT(out.sigma_c_min[0], 0.0);
  EXPECT_GT(out.sigma_c_min[0], -18000.0);
}

}  // namespace
