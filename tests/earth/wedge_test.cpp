// The closed forms of the plane sliding surface against the Coulomb wedge solved numerically
// (coulomb_wedge.h): active maximum and passive minimum of the wall force over the sliding
// angle, the sliding angle itself, the surcharge coefficient and the wedge factors.
#include "coulomb_wedge.h"
#include "earth/coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct KeilFall {
  double alpha, beta, delta, phi;
};

// Wall inclinations of both signs, rising and falling ground, with and without wall friction.
constexpr KeilFall Faelle[] = {
    {0, 0, 0, 30},   {0, 0, 20, 30},  {10, 0, 20, 30},  {-10, 0, 20, 30}, {0, 15, 20, 30},
    {10, 15, 20, 30}, {-10, 15, 20, 30}, {10, -15, 10, 25}, {-15, 10, 0, 35}, {5, 20, 15, 27.5},
};

class Keil : public ::testing::TestWithParam<KeilFall> {};

TEST_P(Keil, ActiveSoilWeightAndSlidingAngleAreTheWedgeMaximum) {
  const KeilFall f = GetParam();
  double theta = 0;
  const double K = wedge::K(true, wedge::Weight, f.alpha, f.beta, f.delta, f.phi, &theta);
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, f.alpha, f.beta, f.delta, f.phi), K, 1e-6);
  EXPECT_NEAR(Calc_Gleitflaechenwinkel(1, f.alpha, f.beta, f.delta, f.phi), theta, 1e-3);
}

TEST_P(Keil, PassiveSoilWeightAndSlidingAngleAreTheWedgeMinimum) {
  const KeilFall f = GetParam();
  double theta = 0;
  const double K = wedge::K(false, wedge::Weight, f.alpha, f.beta, f.delta, f.phi, &theta);
  EXPECT_NEAR(Calc_Kgh_MuellerBreslau(0, f.alpha, f.beta, f.delta, f.phi), K, 1e-6 * K);
  EXPECT_NEAR(Calc_Gleitflaechenwinkel(0, f.alpha, f.beta, f.delta, f.phi), theta, 1e-3);
}

// The surcharge p per m² of horizontal projection loads the wedge with p times the
// projection of its ground surface: K_aph = K_agh cos α cos β / cos(α + β) for this α.
TEST_P(Keil, ActiveSurchargeIsTheWedgeMaximum) {
  const KeilFall f = GetParam();
  const double K = wedge::K(true, wedge::Surcharge, f.alpha, f.beta, f.delta, f.phi);
  EXPECT_NEAR(Calc_Kaph(1, f.alpha, f.beta, f.delta, f.phi), K, 1e-6);
  EXPECT_NEAR(Calc_Kaph(0, f.alpha, f.beta, f.delta, f.phi), K, 1e-6);
}

// Wedge factors: horizontal wall force per unit of a vertical load, or of a horizontal load
// pushing the wedge towards the wall, on the wedge of the soil weight's sliding surface.
TEST_P(Keil, WedgeFactorsAreTheWallForcePerUnitLoad) {
  const KeilFall f = GetParam();
  double theta = 0;
  wedge::K(true, wedge::Weight, f.alpha, f.beta, f.delta, f.phi, &theta);
  const double V = wedge::Wall_Force_H(true, f.alpha, f.delta, f.phi, theta, 0.0, -1.0, false);
  const double H = wedge::Wall_Force_H(true, f.alpha, f.delta, f.phi, theta, -1.0, 0.0, false);
  EXPECT_NEAR(Calc_Keilbeiwert_Vertikal(1, 0, f.alpha, f.beta, f.delta, f.phi), V, 1e-5);
  EXPECT_NEAR(Calc_Keilbeiwert_Horizontal(0, f.alpha, f.beta, f.delta, f.phi), H, 1e-5);
}

std::string Name(const ::testing::TestParamInfo<KeilFall>& i) {
  auto z = [](double v) {
    std::string t = std::to_string(static_cast<int>(std::lround(std::fabs(v) * 10)));
    return (v < 0 ? "m" : "") + t;
  };
  const KeilFall& f = i.param;
  return "a" + z(f.alpha) + "_b" + z(f.beta) + "_d" + z(f.delta) + "_p" + z(f.phi);
}

INSTANTIATE_TEST_SUITE_P(Coulomb, Keil, ::testing::ValuesIn(Faelle), Name);

// The sign question of the surcharge factor: with the α of the Müller-Breslau form, the form
// cos α cos β / cos(α − β) misses the wedge by 5 to 10 % once wall and ground are inclined;
// cos(α + β) meets it. Checked here on the wedge alone, without the library.
TEST(KeilAuflast, SurchargeFactorFollowsCosAlphaPlusBeta) {
  const double alpha = 10, beta = 15, delta = 20, phi = 30;
  const double a = alpha * wedge::Rad, b = beta * wedge::Rad;
  const double Kg = wedge::K(true, wedge::Weight, alpha, beta, delta, phi);
  const double Kp = wedge::K(true, wedge::Surcharge, alpha, beta, delta, phi);
  EXPECT_NEAR(Kp / Kg, std::cos(a) * std::cos(b) / std::cos(a + b), 1e-6);
  EXPECT_GT(std::fabs(Kp / Kg - std::cos(a) * std::cos(b) / std::cos(a - b)), 0.05 * Kp / Kg);
}

}  // namespace
