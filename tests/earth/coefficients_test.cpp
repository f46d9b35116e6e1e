// Earth-pressure coefficients against closed forms and hand values of DIN 4085 and the
// textbook rules, the mix with the at-rest pressure, the passive methods, and bad input.
#include "earth/citation_slots.h"
#include "earth/coefficients.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
double Tan2(double deg) { return std::pow(std::tan(deg * Rad), 2); }

class Beiwerte : public earth_test::EarthResetTest {
 protected:
  void SetUp() override {
    EarthResetTest::SetUp();
  }
};

// Active, vertical wall, level ground: Rankine tan²(45° − φ/2) without wall friction;
// Coulomb with wall friction, horizontal component K_ah = cos²φ / (1 + √(sin(φ+δ) sin φ / cos δ))².
TEST_F(Beiwerte, ActiveSoilWeightMatchesRankineAndCoulomb) {
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 30), 1.0 / 3.0, 1e-12);
  for (double phi : {15.0, 22.5, 30.0, 37.5})
    EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, 0, 0, phi), Tan2(45 - phi / 2), 1e-12) << phi;
  // φ = 30°, δ = 20°: K_ah = 0.75 / (1 + √(0.76604 · 0.5 / 0.93969))² = 0.2794.
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, 0, 20, 30), 0.2794, 5e-5);
  // φ = 20°, δ = 10°: 0.88302 / (1 + √(0.5 · 0.34202 / 0.98481))² = 0.4400.
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, 0, 10, 20), 0.4400, 5e-5);
  // Only the magnitude of δ counts.
  EXPECT_DOUBLE_EQ(Calc_Kgh_MuellerBreslau(1, 0, 0, -20, 30), Calc_Kgh_MuellerBreslau(1, 0, 0, 20, 30));
}

TEST_F(Beiwerte, PassivePlaneSurfaceMatchesRankine) {
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 30), 3.0, 1e-12);
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 25), Tan2(45 + 12.5), 1e-12);
  // DIN 4085 curved surface and the yearbook method reduce to tan²(45° + φ/2) as well.
  EXPECT_NEAR(Calc_Kpgh_Din4085(0, 0, 0, 30), 3.0, 1e-12);
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 30), 3.0, 1e-9);
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 35), Tan2(45 + 17.5), 1e-9);
}

// Cohesion: K_ch = 2 cos φ cos δ / (1 ± sin(φ + δ)), for δ = 0 2·√K_a and 2·√K_p.
TEST_F(Beiwerte, CohesionCoefficientsMatchClosedForms) {
  for (double phi : {0.0, 20.0, 30.0, 35.0}) {
    const double Ka = Tan2(45 - phi / 2), Kp = Tan2(45 + phi / 2);
    EXPECT_NEAR(Calc_Kch(1, 0, 0, 0, phi, 30, 0), 2 * std::sqrt(Ka), 1e-12) << phi;
    EXPECT_NEAR(Calc_Kch(0, 0, 0, 0, phi, 90, 1), 2 * std::sqrt(Kp), 1e-12) << phi;
  }
  const double phi = 30, d = 20;
  EXPECT_NEAR(Calc_Kch(1, 0, 0, d, phi, 30, 0),
              2 * std::cos(phi * Rad) * std::cos(d * Rad) / (1 + std::sin((phi + d) * Rad)), 1e-12);
  EXPECT_NEAR(Calc_Kch(0, 0, 0, d, phi, 90, 0),
              2 * std::cos(phi * Rad) * std::cos(d * Rad) / (1 - std::sin((phi + d) * Rad)), 1e-12);
  // DIN 4085 Gl.(43) at α = β = δ = 0: 2 tan(45° + φ/2); the yearbook form: tan(45° + φ/2).
  EXPECT_NEAR(Calc_Kpch_Din4085(0, 0, 0, 30), 2 * std::tan(60 * Rad), 1e-12);
  EXPECT_NEAR(Calc_Kpch_Tunnelbau(0, 30), std::tan(60 * Rad), 1e-9);
}

// At rest: DIN 4085:2017 Gl.(55) K0 = 1 − sin φ; the 2011 rule gives the same on level ground.
// Rising ground (2017): linear in β from 1 − sin φ at β = 0 to cos²φ at β = φ, which is the
// active value of a slope at φ with δ = β (Coulomb: sin(φ − β) = 0 gives cos²φ).
TEST_F(Beiwerte, AtRestCoefficients) {
  EXPECT_NEAR(Calc_K0gh(1, 0, 0, 0, 32.5, nullptr), 0.4627, 5e-5);
  EXPECT_NEAR(Calc_K0gh(0, 0, 0, 0, 32.5, nullptr), 1 - std::sin(32.5 * Rad), 1e-12);
  EXPECT_NEAR(Calc_K0gh(0, 0, 0, 20, 32.5, nullptr), 1 - std::sin(32.5 * Rad), 1e-12);
  const double phi = 30, s = 0.5, c2 = 0.75;
  for (double beta : {5.0, 10.0, 20.0}) {
    double d0 = 0;
    EXPECT_NEAR(Calc_K0gh(1, 0, beta, 0, phi, &d0), (1 - s) + beta / phi * (c2 - (1 - s)), 1e-12);
    EXPECT_DOUBLE_EQ(d0, beta);
  }
  EXPECT_NEAR(Calc_K0gh(1, 0, phi, 0, phi, nullptr), Calc_Kgh_MuellerBreslau(1, 0, phi, phi, phi), 1e-12);
  // 2011 rule at β = φ: K' = cos²φ (1 − s)s/(s − s²) = cos²φ; w = √(1/(tan²φ + 1/cos²φ));
  // with δ0 = min(β, δ) = 0: K0 = (tan φ w + 1) cos²φ.
  const double w = std::sqrt(1 / (Tan2(phi) + 1 / c2));
  EXPECT_NEAR(Calc_K0gh(0, 0, phi, 0, phi, nullptr), (std::tan(phi * Rad) * w + 1) * c2, 1e-12);
  // Inclined wall, level ground: the journal rule at r = 0 is K = 1 − sin φ rotated by α.
  double winkel = 1;
  EXPECT_NEAR(Calc_K0_Geneigt(0, 0, phi, &winkel), 1 - s, 1e-12);
  EXPECT_NEAR(winkel, 0.0, 1e-12);
}

// The at-rest surcharge coefficient of 2011 carries the same geometric factor as the active
// one (the wedge area against its loaded ground): cos α cos β / cos(α + β).
TEST_F(Beiwerte, AtRestSurchargeFactor) {
  const double a = 10, b = 15, d = 20, phi = 30;
  const double K0 = Calc_K0gh(0, a, b, d, phi, nullptr);
  EXPECT_NEAR(Calc_K0ph(0, a, b, d, phi),
              K0 * std::cos(a * Rad) * std::cos(b * Rad) / std::cos((a + b) * Rad), 1e-12);
  EXPECT_NEAR(Calc_K0ph(1, 0, b, d, phi), Calc_K0gh(1, 0, b, d, phi, nullptr) / std::cos(b * Rad), 1e-12);
}

TEST_F(Beiwerte, MixWithAtRestPressure) {
  double K0 = 0.5;
  EXPECT_DOUBLE_EQ(Mix_Erddruckbeiwert(1, &K0, 0.3, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(Mix_Erddruckbeiwert(1, &K0, 0.3, 1.0), 0.3);
  EXPECT_DOUBLE_EQ(Mix_Erddruckbeiwert(1, &K0, 0.3, 0.25), 0.5 + 0.25 * (0.3 - 0.5));
  K0 = 0.2;  // active value larger: K0 is raised to it
  EXPECT_DOUBLE_EQ(Mix_Erddruckbeiwert(1, &K0, 0.3, 0.5), 0.3);
  EXPECT_DOUBLE_EQ(K0, 0.3);
  K0 = 0.5;  // passive side: no raise
  EXPECT_DOUBLE_EQ(Mix_Erddruckbeiwert(0, &K0, 3.0, 0.5), 1.75);

  double K = 0, K0a = 0, d0 = 0;
  const double Ka = Tan2(30), K0r = 0.5;
  EXPECT_NEAR(Calc_Kgh(1, 1, 'g', 0.0, 0, 0, 0, 30, 30, 0, &K, &K0a, &d0), K0r, 1e-12);
  EXPECT_NEAR(K, Ka, 1e-12);
  EXPECT_NEAR(Calc_Kgh(1, 1, 'g', 1.0, 0, 0, 0, 30, 30, 0, &K, &K0a, nullptr), Ka, 1e-12);
  EXPECT_NEAR(Calc_Kgh(1, 1, 'g', 0.5, 0, 0, 0, 30, 30, 0, &K, &K0a, nullptr), (Ka + K0r) / 2, 1e-12);
  // At φ = 90° the at-rest value 0 lies below ... both are 0; at φ = 0 both 1.
  EXPECT_NEAR(Calc_Kgh(1, 1, 'g', 0.0, 0, 0, 0, 0, 30, 0, &K, &K0a, nullptr), 1.0, 1e-12);
}

TEST_F(Beiwerte, PassiveMethods) {
  double K = 0, K0 = 0;
  // Method 0, φ = 30, δ = 20 (row δ/φ = −2/3): the table value 5.17, mixed with K0 by a.
  const double r = Calc_Kgh(1, 0, 'g', 0.5, 0, 0, 20, 30, 30, 0, &K, &K0, nullptr);
  EXPECT_DOUBLE_EQ(K, 5.17);
  EXPECT_NEAR(r, 0.5 + 0.5 * (5.17 - 0.5), 1e-12);
  // Between table rows and columns: bilinear. φ = 31.25, δ/φ = −5/6: mean of four cells.
  Calc_Kgh(1, 0, 'g', 1.0, 0, 0, 31.25 * 5 / 6, 31.25, 30, 0, &K, &K0, nullptr);
  EXPECT_NEAR(K, (5.56 + 6.77 + 5.17 + 6.22) / 4, 1e-9);
  // Below φlim the plane surface holds whatever the method.
  Calc_Kgh(1, 0, 'g', 1.0, 0, 0, 0, 25, 30, 0, &K, &K0, nullptr);
  EXPECT_NEAR(K, Tan2(57.5), 1e-12);
  // Method 1: DIN 4085 Gl.(41) for soil weight, Gl.(42) for a surcharge.
  Calc_Kgh(1, 0, 'p', 1.0, 0, 10, 10, 32, 30, 1, &K, &K0, nullptr);
  EXPECT_DOUBLE_EQ(K, Calc_Kpph_Din4085(0, 10, 10, 32));
  // Method 3 with δ = 35 > 27.5: (35/27.5) times the yearbook value at 27.5°.
  Calc_Kgh(1, 0, 'g', 1.0, 0, 0, 35, 40, 30, 3, &K, &K0, nullptr);
  EXPECT_NEAR(K, 35 / 27.5 * Calc_Kpgh_Tunnelbau(27.5, 40), 1e-9);
  const double Kc0 = Calc_Kpch_Tunnelbau(0, 40), Kc = Calc_Kpch_Tunnelbau(27.5, 40);
  EXPECT_NEAR(Calc_Kch(0, 0, 0, -35, 40, 30, 3), Kc0 + 35 / 27.5 * (Kc - Kc0), 1e-9);
  // Inclined wall or ground: the table value corrected by the ratio of DIN Gl.(41) values.
  Calc_Kgh(1, 0, 'g', 1.0, 5, -10, 20, 30, 30, 0, &K, &K0, nullptr);
  EXPECT_NEAR(K, 5.17 * Calc_Kpgh_Din4085(5, -10, 20, 30) / Calc_Kpgh_Din4085(0, 0, 20, 30), 1e-9);
}

// DIN 4085:2017 Gl.(41): the form for the fits' α <= 0 holds up to α < 0.5 rad (rounded to whole
// radians). The fits count α against this program's convention: a wall leaning away from the
// soil by 0.3 rad (α = −0.3 rad here) is α = +0.3 in the fit; the horizontal factor
// cos(α − δp) takes this program's α.
TEST_F(Beiwerte, PassiveDinFormChosenOnWholeRadians) {
  const double a = 0.3, p = 30 * Rad, dp = -10 * Rad;
  const double Kpg0 = (1 + std::sin(p)) / (1 - std::sin(p));
  const double i = std::pow(1 - 0.53 * dp, 0.26 + 5.96 * p);
  const double t = std::pow(1 + 0.72 * a * std::tan(p), 1.03 * p - 3.51);
  EXPECT_NEAR(Calc_Kpgh_Din4085(-a / Rad, 0, 10, 30), Kpg0 * i * t * std::cos(-a - dp), 1e-9);
}

// φ = 0: Kpgh = cos(α − δp), Kpph = cos β cos(α − δp); Gl.(43) Kpch = 2 (1 + β)(1 − α_fit)/cos α
// · cos(α − δp) with the fits' α_fit = −α (a wall leaning towards the soil resists more, as
// the plane surface's 2 cos α/(1 − sin α) does). With α = 5°, β = 10°, δ = 15° (δp = −15°):
// cos(α − δp) = cos 20°.
TEST_F(Beiwerte, PassiveDinAtZeroFriction) {
  const double a = 5, b = 10, d = 15;
  EXPECT_NEAR(Calc_Kpgh_Din4085(a, b, d, 0), std::cos((a + d) * Rad), 1e-12);
  EXPECT_NEAR(Calc_Kpph_Din4085(a, b, d, 0), std::cos(b * Rad) * std::cos((a + d) * Rad), 1e-12);
  EXPECT_NEAR(Calc_Kpch_Din4085(a, b, d, 0),
              2 * (1 + b * Rad) * (1 + a * Rad) / std::cos(a * Rad) * std::cos((a + d) * Rad), 1e-12);
  // 2 · 1.17453 · 1.08727 / 0.99619 · 0.93969 = 2.4092
  EXPECT_NEAR(Calc_Kpch_Din4085(a, b, d, 0), 2.4092, 5e-5);
}

// The curved sliding surface against the plane one, φ = 30°, β = 0, α > 0 = back face leaning
// towards the soil. A curved surface never gives more resistance than the plane one, and with
// δ = 0 the two nearly agree (the plane surface is then almost the critical one).
// Plane (Müller-Breslau, DIN 4085 Gl.(7), passive), Kpgh = cos²(φ − α) / (cos²α (1 − √(sin(φ + |δ|)
// sin φ / (cos(α + |δ|) cos α)))²), checked by a trial-wedge search by hand:
//   δ = 0:   α = −10°: 0.58682 / (0.96985 · 0.49231²) = 2.4967; α = 0: 3.0000; α = +10°: 3.7569
//   δ = 10°: α = −10°: 3.2919; α = 0: 4.0804; α = +10°: 5.3983
// Curved, DIN 4085:2017 Gl.(41) to (43) with the fits' α_fit = −α (radians), δp = −|δ|,
// horizontal factor cos(α − δp), Kpg0 = 3, Kpc0 = (3 − 1) cot 30° = 3.46410:
//   i_g = (1 − 0.53 δp)^(0.26 + 5.96 φ): δ = 0: 1; δ = 10°: 1.092502^3.38058 = 1.34863
//   i_p = i_c = (1 − 1.33 δp)^(0.08 + 2.37 φ): δ = 10°: 1.232129^1.32093 = 1.31750
//   t_g (form of α_fit ≤ 0 at whole radians, exponent 1.03 φ − 3.51 = −2.97069):
//        α = −10° (α_fit = +0.17453): (1 + 0.72 · 0.17453 · 0.57735)^−2.97069 = 0.81215
//        α = +10° (α_fit = −0.17453): (1 − 0.072552)^−2.97069 = 1.25076
//   t_p = t_c = e^(−2 α_fit tan φ) / cos α_fit: α = −10°: 0.81746/0.98481 = 0.83009;
//        α = +10°: 1.22328/0.98481 = 1.24215
//   δ = 0:   Kpgh = 3 · 0.81215 · cos 10° = 2.3994 | 3.0000 | 3 · 1.25076 · cos 10° = 3.6953
//            Kpph = 3 · 0.83009 · cos 10° = 2.4524 | 3.0000 | 3 · 1.24215 · cos 10° = 3.6698
//            Kpch = 3.46410 · 0.83009 · cos 10° = 2.8318 | 3.4641 | 3.46410 · 1.24215 · cos 10° = 4.2376
//   δ = 10°: Kpgh = 3 · 1.34863 · 0.81215 · cos 0 = 3.2859 | 3 · 1.34863 · cos 10° = 3.9844
//                 | 3 · 1.34863 · 1.25076 · cos 20° = 4.7552
//            Kpph = 3 · 1.31750 · 0.83009 = 3.2809 | 3 · 1.31750 · cos 10° = 3.8924
//                 | 3 · 1.31750 · 1.24215 · cos 20° = 4.6135
//            Kpch = 3.46410 · 1.31750 · 0.83009 = 3.7885 | 3.46410 · 1.31750 · cos 10° = 4.4946
//                 | 3.46410 · 1.31750 · 1.24215 · cos 20° = 5.3272
// The cohesion takes the same horizontal factor as the other two: Kpch / Kpph = Kpc0 / Kpg0
// whenever the inclination factors agree (β = 0).
TEST_F(Beiwerte, PassiveCurvedSurfaceFollowsTheWallInclinationOfThePlaneOne) {
  struct Fall {
    double alpha, delta, plan, Kpgh, Kpph, Kpch;
  };
  const Fall faelle[] = {
      {-10, 0, 2.4967, 2.3994, 2.4524, 2.8318},  {0, 0, 3.0000, 3.0000, 3.0000, 3.4641},
      {10, 0, 3.7569, 3.6953, 3.6698, 4.2376},   {-10, 10, 3.2919, 3.2859, 3.2809, 3.7885},
      {0, 10, 4.0804, 3.9844, 3.8924, 4.4946},   {10, 10, 5.3983, 4.7552, 4.6135, 5.3272},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "alpha " << f.alpha << " delta " << f.delta);
    const double Kpgh = Calc_Kpgh_Din4085(f.alpha, 0, f.delta, 30);
    EXPECT_NEAR(Calc_Kgh_MuellerBreslau(0, f.alpha, 0, f.delta, 30), f.plan, 5e-5);
    EXPECT_NEAR(Kpgh, f.Kpgh, 5e-5);
    EXPECT_NEAR(Calc_Kpph_Din4085(f.alpha, 0, f.delta, 30), f.Kpph, 5e-5);
    EXPECT_NEAR(Calc_Kpch_Din4085(f.alpha, 0, f.delta, 30), f.Kpch, 5e-5);
    // The curved surface below the plane one; with δ = 0 within 4 %.
    EXPECT_LE(Kpgh, f.plan + 1e-9);
    if (f.delta == 0) {
      EXPECT_NEAR(Kpgh / f.plan, 1.0, 0.04);
    }
    // Sign of the inclination's effect as for the plane surface: leaning towards the soil raises.
    if (f.alpha > 0) {
      EXPECT_GT(Kpgh, Calc_Kpgh_Din4085(0, 0, f.delta, 30));
      EXPECT_GT(Calc_Kpch_Din4085(f.alpha, 0, f.delta, 30), Calc_Kpch_Din4085(0, 0, f.delta, 30));
    }
    EXPECT_NEAR(Calc_Kpch_Din4085(f.alpha, 0, f.delta, 30) / Calc_Kpph_Din4085(f.alpha, 0, f.delta, 30),
                2 * std::tan(60 * Rad) / 3, 1e-12);
  }
}

TEST_F(Beiwerte, LoadValueTerms) {
  // 1.826 · 0.4 · (0.3 + 0.6 tan 30°) · √(50/5)
  EXPECT_NEAR(Calc_Lastwert_Beiwert_Gewicht(0.4, 30, 50, 5),
              1.826 * 0.4 * (0.3 + 0.6 * std::tan(30 * Rad)) * std::sqrt(10.0), 1e-12);
  EXPECT_NEAR(Calc_Lastwert_Beiwert_Kohaesion(0.4, 30, 50, 5),
              1.826 * 0.4 * (1.2 + 0.9 * std::tan(30 * Rad)) * std::sqrt(10.0), 1e-12);
  EXPECT_EQ(Calc_Lastwert_Beiwert_Gewicht(0.4, 30, 50, 0), 0.0);
}

// Bad input: no NaN, the limit value, and a flag the caller can report.
TEST_F(Beiwerte, FrictionAngleZeroGivesFluidValues) {
  double K = 0, K0 = 0, d0 = 0;
  EXPECT_DOUBLE_EQ(Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_K0gh(0, 0, 0, 0, 0, &d0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_K0gh(1, 0, 0, 0, 0, &d0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_K0gh(1, 0, -10, 0, 0, &d0), 1.0);
  EXPECT_EQ(Get_Beiwert_Grenzfall() & Grenzfall_Erdwiderstand_Unbegrenzt, 0);
  for (int m = 0; m <= 3; ++m) {
    const double r = Calc_Kgh(1, 0, 'g', 1.0, 0, 0, 0, 0, 0, m, &K, &K0, nullptr);
    EXPECT_TRUE(std::isfinite(r) && std::isfinite(K) && std::isfinite(K0)) << m;
    EXPECT_TRUE(std::isfinite(Calc_Kch(0, 0, 0, 0, 0, 0, m))) << m;
  }
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 0), 1.0, 1e-9);
  EXPECT_NEAR(Calc_Kpch_Tunnelbau(0, 0), 1.0, 1e-9);
  for (double v : {Calc_Kaph(1, 0, 0, 0, 0), Calc_K0ph(0, 0, 0, 0, 0), Calc_Gleitflaechenwinkel(1, 0, 0, 0, 0),
                   Calc_Keilbeiwert_Vertikal(1, 0, 0, 0, 0, 0), Calc_Keilbeiwert_Horizontal(0, 0, 0, 0, 0)})
    EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Beiwerte, FrictionAngleAtItsUpperLimit) {
  // φ = 90°: no active pressure, no at-rest pressure, passive resistance without bound.
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 90), 0.0, 1e-12);
  EXPECT_NEAR(Calc_K0gh(1, 0, 0, 0, 90, nullptr), 0.0, 1e-12);
  EXPECT_NEAR(Calc_K0gh(0, 0, 0, 0, 90, nullptr), 0.0, 1e-12);
  EXPECT_EQ(Get_Beiwert_Grenzfall(), Grenzfall_Keiner);
  EXPECT_EQ(Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 90), Unbegrenzt);
  EXPECT_EQ(Calc_Kpgh_Din4085(0, 0, 0, 90), Unbegrenzt);
  EXPECT_EQ(Calc_Kpph_Din4085(0, 0, 0, 90), Unbegrenzt);
  EXPECT_EQ(Calc_Kpch_Din4085(0, 0, 0, 90), Unbegrenzt);
  EXPECT_EQ(Calc_Kpgh_Tunnelbau(0, 90), Unbegrenzt);
  EXPECT_NE(Get_Beiwert_Grenzfall() & Grenzfall_Erdwiderstand_Unbegrenzt, 0);
  double K = 0, K0 = 0;
  for (int m = 0; m <= 3; ++m)
    EXPECT_FALSE(std::isnan(Calc_Kgh(1, 0, 'g', 0.5, 0, 0, 10, 90, 30, m, &K, &K0, nullptr))) << m;
  // Just below the limit everything is finite.
  for (double v : {Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 89.9), Calc_Kpgh_Din4085(0, 0, 10, 89.9),
                   Calc_Gleitflaechenwinkel(1, 0, 0, 0, 90), Calc_Keilbeiwert_Vertikal(1, 0, 0, 0, 0, 90)})
    EXPECT_TRUE(std::isfinite(v));
}

// A slope steeper than φ has no active limit state: the value at β = φ, flagged.
TEST_F(Beiwerte, SlopeSteeperThanFrictionAngle) {
  const double am_limit = Calc_Kgh_MuellerBreslau(1, 0, 30, 20, 30);
  EXPECT_NEAR(am_limit, 0.75, 1e-12);  // sin(φ − β) = 0: cos²φ
  EXPECT_EQ(Get_Beiwert_Grenzfall(), Grenzfall_Keiner);
  EXPECT_DOUBLE_EQ(Calc_Kgh_MuellerBreslau(1, 0, 40, 20, 30), am_limit);
  EXPECT_NE(Get_Beiwert_Grenzfall() & Grenzfall_Boeschung_Steiler_Als_Phi, 0);
  Clear_Beiwert_Grenzfall();
  for (int ed : {0, 1}) {
    const double K0 = Calc_K0gh(ed, 0, 45, 0, 30, nullptr);
    EXPECT_TRUE(std::isfinite(K0));
    EXPECT_DOUBLE_EQ(K0, Calc_K0gh(ed, 0, 30, 0, 30, nullptr)) << ed;
    EXPECT_TRUE(std::isfinite(Calc_K0gh(ed, 10, 60, 0, 30, nullptr)));
    EXPECT_TRUE(std::isfinite(Calc_Kaph(ed, 0, 45, 20, 30)));
    EXPECT_TRUE(std::isfinite(Calc_K0ph(ed, 0, 45, 20, 30)));
  }
  EXPECT_NE(Get_Beiwert_Grenzfall() & Grenzfall_Boeschung_Steiler_Als_Phi, 0);
  double K = 0, K0 = 0;
  EXPECT_TRUE(std::isfinite(Calc_Kgh(1, 1, 'g', 0.5, 0, 40, 20, 30, 30, 0, &K, &K0, nullptr)));
  EXPECT_TRUE(std::isfinite(Calc_Gleitflaechenwinkel(1, 0, 40, 20, 30)));
  EXPECT_TRUE(std::isfinite(Calc_Keilbeiwert_Vertikal(1, 0, 0, 40, 20, 30)));
  // Passive: ground falling away steeper than φ, and wall friction beyond φ.
  EXPECT_TRUE(std::isfinite(Calc_Kgh_MuellerBreslau(0, 0, -40, 0, 30)));
  EXPECT_TRUE(std::isfinite(Calc_Kpgh_Tunnelbau(40, 30)));
  Clear_Beiwert_Grenzfall();
  Calc_Kpch_Tunnelbau(40, 30);
  EXPECT_NE(Get_Beiwert_Grenzfall() & Grenzfall_Ungueltige_Eingabe, 0);
}

TEST_F(Beiwerte, NonFiniteAnglesAreRefused) {
  const double nan = std::nan("");
  EXPECT_FALSE(std::isnan(Calc_Kgh_MuellerBreslau(1, 0, nan, 0, 30)));
  EXPECT_FALSE(std::isnan(Calc_K0gh(1, 0, 0, 0, nan, nullptr)));
  EXPECT_FALSE(std::isnan(Calc_Kpgh_Din4085(0, 0, 0, nan)));
  EXPECT_NE(Get_Beiwert_Grenzfall() & Grenzfall_Ungueltige_Eingabe, 0);
}

}  // namespace
