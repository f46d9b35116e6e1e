// Stress check: stresses of the uncracked and the cracked section against closed forms, the
// raising of the reinforcement to the permitted stresses, the sign convention of the concrete
// limit, and the driver over the combinations.
#include "rcchecks/stress_check.h"

#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <algorithm>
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
  // Circle (r = 0) or ring of outer radius R, bars at 5 cm from the outer and inner face:
  // As1 on 32 bars of the outer ring (radius R − 5), As2 on the inner ring (radius r + 5).
  void Kreis(double R, double r, double As1, double As2) {
    Init_Spannungsnachweis(&s);
    s.Querschnittsart = 3;
    s.Abmessungen[0] = R, s.Abmessungen[2] = r;
    s.d[0] = s.d[1] = 5;
    s.Materialsatz = &m;
    s.As[0] = As1, s.As[1] = As2;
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

// A ring under pure tension (R = 30, r = 15 cm; concrete without tensile strength): the plane
// of strains is uniform, so every bar of both rings has the same strain and the steel alone
// carries N: σs = N / (As1 + As2) (DIN 1045-1, 11.1.4; EN 1992-1-1, 7.2 (5): the stresses of the
// cracked section). N = 200 kN on 16 + 8 cm²: σs = 200 / 24 = 8.333 kN/cm² = 83.33 MN/m², the
// strain 83.33 / 200000 = 0.4167 ‰ at both edges. The inner ring holds n = ⌊32 · As2/As1⌋ bars
// of As2/n, at most 32; an inner area larger than the outer one is not placed (only As1 counts).
// Layer 2 reports no stress of its own: a circle's stress is that of its most stretched bar.
TEST_F(Spannung, RingUnderPureTensionStrainsEveryBarAlike) {
  struct Fall {
    double As1, As2, sigma;
  };
  const Fall faelle[] = {
      {16, 8, 200.0 / 24 * 10},   // 16 inner bars of 0.5 cm²
      {16, 16, 200.0 / 32 * 10},  // 32 inner bars of 0.5 cm²
      {16, 0, 200.0 / 16 * 10},   // no inner ring
      {16, 20, 200.0 / 16 * 10},  // the inner area exceeds the outer one: left out
  };
  for (const Fall& f : faelle) {
    Kreis(30, 15, f.As1, f.As2);
    s.Erhoehung = 0;
    s.sigma_s_zul[0] = s.sigma_s_zul[1] = 1000;
    s.N1 = s.N2 = 200;
    EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0) << f.As2;
    EXPECT_NEAR(s.sigma_s[0], f.sigma, 0.001 * f.sigma) << f.As2;
    EXPECT_EQ(s.sigma_s[1], 0.0) << f.As2;
    EXPECT_NEAR(s.eps[0], f.sigma / 200, 0.001 * f.sigma / 200) << f.As2;
    EXPECT_NEAR(s.eps[1], f.sigma / 200, 0.001 * f.sigma / 200) << f.As2;
    EXPECT_EQ(s.As[0], f.As1);
    EXPECT_EQ(s.As[1], f.As2);
  }
}

// Uncracked full circle (state I, linear concrete law, each bar as (1 − Ec/Es) of its area on
// the steel law) in pure bending: the stress of the most stretched bar, at the outer bar radius
// ρ = 15 cm below (M > 0) or above (M < 0) the centre. By hand: R = 20 cm, As1 = 20 cm² on
// 32 bars, Σ Ai zi² = As1 ρ² / 2 for bars evenly spread; EI = Ec π R⁴ / 4 + (Es − Ec) As1 ρ² / 2
// = 33000 · 1.25664e-3 + 167000 · 20e-4 · 0.0225 / 2 = 41.469 + 3.757 = 45.226 MNm²;
// κ = M / EI = 0.020 / 45.226 = 4.4222e-4 1/m; εs = κ ρ = 6.633e-5; σs = Es εs = 13.27 MN/m².
// The bar at the centre height (the first of the ring) would show nothing.
TEST_F(Spannung, UncrackedCircleInBendingTakesTheMostStretchedBar) {
  const double EI = 33000 * 3.14159265358979 * 0.2 * 0.2 * 0.2 * 0.2 / 4 + 167000 * 20e-4 * 0.15 * 0.15 / 2;
  const double sigma = 200000 * 0.020 / EI * 0.15;
  EXPECT_NEAR(sigma, 13.27, 0.01);
  for (double M : {20.0, -20.0}) {
    Kreis(20, 0, 20, 0);
    s.Zustand_I = 1;
    s.Stabflaeche = 2;
    s.Erhoehung = 0;
    s.sigma_s_zul[0] = s.sigma_s_zul[1] = 1000;
    s.M1 = s.M2 = M;
    EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0) << M;
    EXPECT_NEAR(s.sigma_s[0], sigma, 0.003 * sigma) << M;
    EXPECT_EQ(s.sigma_s[1], 0.0) << M;
  }
}

// A full circle under tension with a small eccentricity (R = 20 cm, bars at ρ = 15 cm, concrete
// cracked through: every bar stretched) is raised in steps of 1.0 cm² on its outer bars until
// the most stretched bar holds σs ≤ 250 MN/m². By hand, the bars alone carry N and M:
// σs,max = N / As1 + M ρ / (As1 ρ² / 2) = (200 + 2 · 600 / 15) / As1 = 280 / As1 kN/cm².
//   As1 = 10: 28.0 kN/cm² = 280 MN/m², r = 1.12; √r = 1.058 < 1 + 1.0/10 = 1.1 → As1 = 11;
//   As1 = 11: 254.5 MN/m², r = 1.018; √r = 1.009 < 1 + 1.0/11 → As1 = 12;
//   As1 = 12: 233.3 MN/m² ≤ 250, done (the least bar, 280/12 − 2 · 80/12 = 10.0 kN/cm², and the
//   concrete edge stay stretched). Steps of 0.1 cm² would have ended near 280/25 = 11.2 cm².
// Without reinforcement the circle starts on its outer bars with one step of 1.0 cm² (N = 30 kN
// on it: 300 MN/m² ≤ 500). Under N = 100 kN that step finds no strain state (1 cm² carries at
// most 52.5 kN at ftd = 525 MN/m²): each stretched edge adds a step, both on the outer bars,
// 3 cm² then carry 333 MN/m² ≤ 500.
TEST_F(Spannung, CircleIsRaisedOnItsOuterBarsInStepsOfOneSquareCentimetre) {
  Kreis(20, 0, 10, 0);
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 250;
  s.N1 = s.N2 = 200;
  s.M1 = s.M2 = 6;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_NEAR(s.As[0], 12.0, 1e-9);
  EXPECT_EQ(s.As[1], 0.0);
  EXPECT_NEAR(s.sigma_s[0], 2800.0 / 12, 0.001 * 2800 / 12);

  Kreis(20, 0, 0, 0);
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 500;
  s.Erhoehung = 2;
  s.N1 = s.N2 = 30;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_NEAR(s.As[0], 1.0, 1e-12);
  EXPECT_EQ(s.As[1], 0.0);
  Kreis(20, 0, 0, 0);
  s.sigma_s_zul[0] = s.sigma_s_zul[1] = 500;
  s.N1 = s.N2 = 100;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_NEAR(s.As[0], 3.0, 1e-12);
  EXPECT_EQ(s.As[1], 0.0);
  EXPECT_NEAR(s.sigma_s[0], 1000.0 / 3, 0.001 * 1000 / 3);
}

// A ring whose concrete stress exceeds its limit raises its outer bars only (the inner ring
// keeps its area), by the factor −σc/limit kept within 1.1 … 1.5.
TEST_F(Spannung, RingRaisedForTheConcreteOnItsOuterBars) {
  Kreis(30, 15, 10, 5);
  s.Erhoehung = 2;
  s.sigma_c_zul = 5;
  s.N1 = s.N2 = -300;
  s.M1 = s.M2 = 150;
  EXPECT_EQ(Calc_Spannungen_Querschnitt(&s), 0);
  EXPECT_LT(s.sigma_c_min, -5.0 * 1.1);
  EXPECT_NEAR(s.As[0], 10 * std::clamp(-s.sigma_c_min / 5, 1.1, 1.5), 1e-9);
  EXPECT_EQ(s.As[1], 5.0);
}

// The raise over the combinations repeats until all of them hold with the reinforcement of all:
// one combination's raise can load another's tension layer. Slab 100 × 30 cm, layers at 5 cm,
// σs ≤ 400 MN/m², σc ≥ −12 MN/m², starting from 9 cm² at face 1 and none at face 2.
// (a) N = −50 kN, M = +140 kNm: face 1 in tension; the concrete limit governs and raises the layers
//     (both, the compressed one from nothing) to about 44 cm² at face 1.
// (b) N = −200 kN, M = −60 kNm: face 2 in tension, raised from nothing to about 3.7 cm² with
//     face 1's 9 cm² in its compression zone.
// With both, (b)'s compression zone holds 44 cm² at face 1. With the compression resultant C at a
// from the compressed edge, T at d = 25 cm and N at h/2 = 15 cm, the equilibrium C = T + |N| and
// the moments about the centre give T = (|M| − |N|·(h/2 − a))/(d − a): T grows as a grows. (b)'s
// compression zone is shallow, so the concrete's resultant lies at about 0.4·x < 5 cm from the
// edge, nearer to it than the layer at 5 cm: the larger compressed layer draws C inward (a grows)
// and σs2 = T/As2 rises, here to just above 400 MN/m²: a second round over the combinations
// raises face 2 once more. Every combination then holds both limits with the final reinforcement.
TEST_F(Spannung, RaiseRepeatsUntilEveryCombinationHoldsWithTheReinforcementOfAll) {
  SpannungEingabe e{};
  e.Querschnittsart = 0;
  e.Abmessungen[0] = 30, e.Abmessungen[1] = 100;
  e.d[0][0] = e.d[0][1] = 5;
  e.Materialsatz = &m;
  e.Erhoehung = 1;
  e.sigma_s_zul[0] = e.sigma_s_zul[1] = 400;
  e.sigma_c_zul = -12;
  StbLastkombination lk[2]{};
  lk[0].N = -50, lk[0].M = 140;
  lk[1].N = -200, lk[1].M = -60;
  double As[2] = {9.0, 0.0}, kraefte[2] = {};
  SpannungErgebnisse out{};
  ASSERT_EQ(Calc_Spannungsnachweis(&e, lk, 2, 1, 2, As, kraefte, &out), 0);
  EXPECT_GT(As[0], 40.0);
  EXPECT_GT(As[1], 3.0);
  EXPECT_LE(out.sigma_s_max[0], 400000.0 + 1e-3);
  EXPECT_LE(out.sigma_s_max[1], 400000.0 + 1e-3) << "face 2 left above its limit after one round";
  EXPECT_GE(out.sigma_c_min[0], -12000.0 - 1e-3);
  // Each combination on its own with the final reinforcement.
  for (const StbLastkombination& k : lk) {
    double sg[2] = {}, c1 = 0.0, c2 = 0.0;
    ASSERT_EQ(Calc_Spannungsnachweis_Teil(&e, k.N, k.M, 0, As, sg, &c1, &c2), 0);
    EXPECT_LE(sg[0], 400.0 + 1e-6);
    EXPECT_LE(sg[1], 400.0 + 1e-6);
    EXPECT_GE(c1, -12.0 - 1e-6);
  }
}

}  // namespace
