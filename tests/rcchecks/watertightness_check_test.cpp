// Watertightness check: depth of the compression zone from the strain state, the raising of the
// reinforcement to the required depth, the cracking criterion, tension and the driver.
#include "rcchecks/watertightness_check.h"

#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcdesign/check_material.h"

namespace {

struct Dicht : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  Dichtigkeitsnachweis d{};
  void SetUp() override {
    RcchecksResetTest::SetUp();
    Fill_Materialsatz_Gebrauch(m, Norm::EN_Deutschland);
  }
  // Wall strip 100 × 30 cm, layers 5 cm from the faces, x_min in mm.
  void Wand(double x_min) {
    Init_Dichtigkeitsnachweis(&d);
    d.b = 100, d.h = 30;
    d.d[0] = d.d[1] = 5;
    d.Materialsatz = &m;
    d.Bemessung = 1;
    d.x_min = x_min;
    d.k = 1.0;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// Pure compression: x = the whole thickness (300 mm), met for x_min = 300; a larger x_min is
// replaced by the thickness.
TEST_F(Dicht, PureCompression) {
  Wand(300);
  d.N = -500;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
  EXPECT_EQ(d.x, 300.0);
  Wand(400);
  d.N = -500;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
}

// Bending M = 30 kNm on 5 cm² at the bottom: the cracked compression zone is about
// ξ d = 0.19 · 250 ≈ 48 mm (αe ρ = 6.06 · 0.002); x_min = 80 mm raises the bottom layer until
// x ≥ 80 mm (elastic estimate: αe ρ = 0.32²/(2 · 0.68) = 0.0753, As ≈ 31 cm²).
TEST_F(Dicht, RaisingToTheRequiredDepth) {
  Wand(80);
  d.M = 30;
  d.As[0] = 5;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
  EXPECT_GT(d.x0, 35.0);
  EXPECT_LT(d.x0, 60.0);
  EXPECT_GE(d.x, 80.0);
  EXPECT_GT(d.As[0], 20.0);
  EXPECT_LT(d.As[0], 45.0);
  // check only (design mode 0): x stays and the missed depth fails
  Wand(80);
  d.Bemessung = 0;
  d.M = 30;
  d.As[0] = 5;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 1);
  EXPECT_EQ(d.As[0], -1.0);
}

// Cracking criterion (criterion switch and flag): t = 700 · 2.9 = 2030 kN/m²,
// R = 2030 (1 + 0.13 √(100/30)) = 2511.8 kN/m²; M = 10 kNm: u = 10⁶ · 10 · 15/225000/2511.8 = 0.265
// → uncracked, x = 300 mm; M = 40 kNm: u = 1.062 → cracked, designed.
TEST_F(Dicht, CrackingCriterion) {
  Wand(80);
  d.Kriterium = 1, d.Risskriterium = 1;
  d.M = 10;
  d.As[0] = 5;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
  EXPECT_NEAR(d.Ausnutzung, 1e6 * 10 * 15 / 225000 / (2030 * (1 + 0.13 * std::sqrt(100.0 / 30))), 1e-9);
  EXPECT_EQ(d.x, 300.0);
  Wand(80);
  d.Kriterium = 1, d.Risskriterium = 1;
  d.M = 40;
  d.As[0] = 5;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
  EXPECT_GT(d.Ausnutzung, 1.0);
  EXPECT_LT(d.x, 300.0);
}

// A section entirely in tension (x = 0) fails unless tension is allowed.
TEST_F(Dicht, Tension) {
  Wand(50);
  d.N = 100;
  d.As[0] = d.As[1] = 5;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 1);
  Wand(50);
  d.N = 100;
  d.As[0] = d.As[1] = 5;
  d.Zug_erlaubt = 1;
  EXPECT_EQ(Calc_Dichtigkeit_Querschnitt(&m, &d), 0);
  EXPECT_EQ(d.x, 0.0);
}

// Driver: without combinations slot 0 gets −3 and the check fails (it is not reported as
// success); with one combination the bottom slot is raised (combination 0), the top one not.
TEST_F(Dicht, Driver) {
  DichtEingabe e{};
  e.Querschnittsart = 0;
  e.b = 100, e.h = 30;
  e.d[0][0] = e.d[0][1] = 5;
  e.Materialsatz = &m;
  e.Bemessung = 1;
  e.Erhoehung = 1;
  e.x_min = 80;
  double As[2] = {5, 0};
  DichtErgebnisse out{};
  EXPECT_EQ(Calc_Dichtigkeitsnachweis(&e, nullptr, 0, 1, 2, As, &out), 1);
  EXPECT_EQ(As[0], -3.0);
  StbLastkombination lk{};
  lk.M = 30;
  As[0] = 5;
  EXPECT_EQ(Calc_Dichtigkeitsnachweis(&e, &lk, 1, 1, 2, As, &out), 0);
  EXPECT_GT(As[0], 5.0);
  EXPECT_EQ(out.Kombination[0], 0);
  EXPECT_EQ(out.Kombination[1], -1);
  EXPECT_GE(out.x[0], 80.0);
  EXPECT_EQ(out.x_kleinst, out.x[0]);
  // T-sections are not checked
  e.Querschnittsart = 1;
  EXPECT_EQ(Calc_Dichtigkeitsnachweis(&e, &lk, 1, 1, 2, As, &out), 0);
  EXPECT_EQ(out.x_kleinst, -1.0);
}

}  // namespace
