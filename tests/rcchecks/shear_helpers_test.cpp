// The helpers of the shear design: torsion coefficients of a rectangle, the minimum shear
// reinforcement ratio, the resistance of given links and the plain-concrete compression check.
#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcdesign/check_material.h"
#include "rcchecks/crack_check_record.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/stress_check.h"
#include "rcchecks/watertightness_check.h"
#include "rcchecks/minimum_shear_reinforcement.h"
#include "rcchecks/plain_concrete_compression.h"
#include "rcchecks/shear_design.h"
#include "rcchecks/shear_share.h"
#include "rcchecks/torsion_coefficients.h"
#include "standards/standard_codes.h"

namespace {

// It = c1 b a³, Wt = c2 b a²; table rows 1.5 (0.196, 0.231) and 2.0 (0.229, 0.246).
TEST(Torsionsbeiwerte, TableRowsAndInterpolation) {
  struct Fall {
    double a, b, c1, c2;
  } faelle[] = {
      {10, 20, 0.229, 0.246},                            // r = 2 belongs to the interval 2 … 3
      {20, 35, 0.196 + 0.5 * 0.033, 0.231 + 0.5 * 0.015}, // r = 1.75, halfway
      {20, 10, 0.14, 0.208},                             // r < 1: the row 1.0
      {10, 100, 0.333, 0.333},                           // r ≥ 10
      {10, 95, 0.299 + 3.5 / 4 * 0.014, 0.299 + 3.5 / 4 * 0.014},
  };
  for (const Fall& f : faelle) {
    double It = 0, Wt = 0;
    Get_Torsionsbeiwerte(f.a, f.b, &It, &Wt);
    EXPECT_NEAR(It, f.c1 * f.b * f.a * f.a * f.a, 1e-9) << f.b / f.a;
    EXPECT_NEAR(Wt, f.c2 * f.b * f.a * f.a, 1e-9) << f.b / f.a;
  }
}

// ρw,min: EN 1992-1-1 (9.5N) 0.08 √fck/fyk; DIN EN 1992-1-1/NA (9.5aDE) and DIN 1045-1 (13.2.3)
// 0.16 fctm/fyk; ÖNORM 0.15 fctm/fyk; DIN 1045 (7.88) none.
TEST(Mindestschubbewehrung, ByStandard) {
  NadEc2 empfohlen{}, din{}, de{};
  Init_Nad_Ec2(&empfohlen);
  Init_Nad_Ec2_Norm(1, &din);
  Init_Nad_Ec2_Norm(1, &de);
  de.basis = 1;
  EXPECT_NEAR(Calc_Mindestschubbewehrung(4, 30, 2.9, 500, &empfohlen), 0.08 * std::sqrt(30.0) / 500, 1e-15);
  EXPECT_NEAR(Calc_Mindestschubbewehrung(21, 30, 2.9, 500, &empfohlen), 0.08 * std::sqrt(30.0) / 500, 1e-15);
  EXPECT_NEAR(Calc_Mindestschubbewehrung(4, 30, 2.9, 500, &de), 0.16 * 2.9 / 500, 1e-15);
  EXPECT_NEAR(Calc_Mindestschubbewehrung(1, 30, 2.9, 500, &din), 0.16 * 2.9 / 500, 1e-15);
  EXPECT_NEAR(Calc_Mindestschubbewehrung(3, 30, 2.9, 500, &din), 0.15 * 2.9 / 500, 1e-15);
  EXPECT_EQ(Calc_Mindestschubbewehrung(0, 30, 2.9, 500, &din), 0.0);
  EXPECT_EQ(Calc_Mindestschubbewehrung(4, 30, 2.9, 0.0, &de), 0.0);
}

struct Anteil : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  Schubbemessung s{};
  void TearDown() override {
    Free_StbMaterialSatz(&m);
    RcchecksResetTest::TearDown();
  }
};

// The links of the beam of the shear tests (asw = 5.576 cm²/m, z = 49.5 cm, cot θ = 2.5) carry
// VRd,s = 0.5576 · 495 · 434.78 · 2.5 = 300 kN (EN 1992-1-1 (6.8)).
TEST_F(Anteil, LinksCarryTheirDesignForce) {
  Fill_Materialsatz(m, Norm::EN_Empfehlung, 30, 2.9);
  Init_Schubbemessung(&s);
  s.Materialsatz = &m;
  s.Querschnittsart = SCHUB_RECHTECK;
  s.bw = 30, s.h = 60, s.d = 55, s.d1 = s.d2 = 5, s.A = 1800, s.I = 540000, s.xi = 0.2, s.zeta = 0.9;
  s.Asl = 10;
  s.VEd = s.VEd_s = 300;
  Calc_Schubbemessung(1, &s);
  EXPECT_NEAR(Calc_Schub_Anteil(&s, s.asw[0], 0), 300.0, 1e-9);
  EXPECT_EQ(Calc_Schub_Anteil(&s, 0.0005, 0), 0.0);
  s.alpha = 0.0;
  Calc_Schub_Anteil(&s, 1.0, 0);
  EXPECT_EQ(s.alpha, 90.0);
  s.Buegelstahl = 14;
  EXPECT_EQ(Calc_Schub_Anteil(&s, 1.0, 0), -1.0);
  // Joint reinforcement, EN 1992-1-1 (6.25) with μ = 0.6 ("glatt", roughness 2): 1 cm²/m at 90°
  // gives 0.1 · 434.78 · 0.6 = 26.09 (N/mm² per … of the joint's shear stress × 100).
  s.Buegelstahl = 2;
  EXPECT_NEAR(Calc_Schub_Anteil(&s, 1.0, 1), 0.1 * 500 / 1.15 * 0.6, 1e-9);
}

TEST_F(Anteil, OldStandardAndOenormGiveMinusOne) {
  Fill_Materialsatz(m, Norm::Oenorm, 30, 2.9);
  Init_Schubbemessung(&s);
  s.Materialsatz = &m;
  EXPECT_EQ(Calc_Schub_Anteil(&s, 5.0, 0), -1.0);
  m.oenorm = 0;
  m.neu = 0;
  EXPECT_EQ(Calc_Schub_Anteil(&s, 5.0, 0), -1.0);
}

// Plain concrete, rectangle 100 × 30 under N = −3000 kN: σ = 3000 kN/0.3 m² = 10 MN/m² against
// fcd η1 × plain factor: 17 → met (0), 0.5 · 17 = 8.5 → exceeded (9), 0.5 · 19.98 = 9.99 → within
// 0.01, written as the limit.
TEST_F(Anteil, PlainConcreteCompression) {
  Fill_Materialsatz(m, Norm::EN_Empfehlung, 30, 2.9);
  Init_Schubbemessung(&s);
  s.Materialsatz = &m;
  s.Querschnittsart = SCHUB_RECHTECK;
  s.bw = 100, s.h = 30;
  s.NEd = -3000;
  EXPECT_EQ(Calc_Druckspannung_Unbewehrt(&s), 0);
  EXPECT_NEAR(s.dFtd, 10.0, 1e-9);
  EXPECT_NEAR(s.VRd_max, 17.0, 1e-12);
  s.Unbewehrt_Faktor = 0.5;
  EXPECT_EQ(Calc_Druckspannung_Unbewehrt(&s), 9);
  m.beton[0].fcd = 19.98;
  EXPECT_EQ(Calc_Druckspannung_Unbewehrt(&s), 0);
  EXPECT_NEAR(s.dFtd, 9.99, 1e-9);
}

}  // namespace

namespace {

// The resets of the check records: the non-zero defaults, and no result of a run survives.
TEST(Pruefsaetze, ResetsWriteTheirDefaults) {
  Schubbemessung s{};
  s.asw[0] = 5, s.VRd_c = 7, s.theta = 30, s.Buegelstahl = 9;
  Init_Schubbemessung(&s);
  EXPECT_EQ(s.alpha, 90.0);
  EXPECT_EQ(s.sigma_s, 300.0);
  EXPECT_EQ(s.vmin_Ein, 1);
  EXPECT_EQ(s.Buegelstahl, 2);
  EXPECT_EQ(s.Rauigkeit, 2);
  EXPECT_EQ(s.beta, 1.0);
  EXPECT_EQ(s.Kreisfaktor, 1.0);
  EXPECT_EQ(s.Unbewehrt_Faktor, 1.0);
  EXPECT_EQ(s.asw[0], 0.0);
  EXPECT_EQ(s.VRd_c, 0.0);
  EXPECT_EQ(s.theta, 0.0);
  Rissnachweis r{};
  r.As[0] = 3;
  Init_Rissnachweis(&r);
  EXPECT_EQ(r.Anpassung, 1);
  EXPECT_EQ(r.As[0], 0.0);
  Rissbreite rb{};
  rb.As_min[0] = 4;
  Init_Rissbreite(&rb);
  EXPECT_EQ(rb.As_min[0], 0.0);
  Spannungsnachweis sp{};
  sp.sigma_s[0] = 100;
  Init_Spannungsnachweis(&sp);
  EXPECT_EQ(sp.Erhoehung, 1);
  EXPECT_EQ(sp.sigma_s[0], 0.0);
  Dichtigkeitsnachweis d{};
  d.x = 50;
  Init_Dichtigkeitsnachweis(&d);
  EXPECT_EQ(d.Erhoehung, 1);
  EXPECT_EQ(d.x, 0.0);
}

}  // namespace
