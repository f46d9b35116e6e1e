// The trial wedge through the foot (strip_wedge.h) against the force polygon of the Coulomb
// wedge solved numerically (coulomb_wedge.h) and against the closed forms: the soil alone gives
// K_agh·γ·h²/2 at Coulomb's sliding angle, a strip's share lies between the wedge factor's K_V·V
// of its part within the soil's wedge and the largest force of the strip alone, and grows with
// the strip's load, its width and the height of its base.
#include "coulomb_wedge.h"
#include "earth/coefficients.h"
#include "earth/strip_wedge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using wedge::Rad;

// The force polygon of a vertical wall on level ground with the soil (γ) and the strips on the
// wedge, the largest E_h over θ.
double Polygon_Force(double h, double gamma, double phi, double delta, const std::vector<Keillast>& lasten,
                     double* theta = nullptr) {
  return wedge::Extremum(
      [&](double t) {
        const double cot = 1.0 / std::tan(t * Rad);
        double V = gamma * h * h * cot / 2.0;
        for (const Keillast& l : lasten) V += l.q * std::max(0.0, std::min(l.ende, (h - l.tiefe) * cot) - l.anfang);
        return wedge::Wall_Force_H(true, 0.0, delta, phi, t, 0.0, -V);
      },
      phi, 90.0, true, theta);
}

struct Fall {
  double h, gamma, phi, delta;
  std::vector<Keillast> lasten;
};

// Soils of φ 25°–35°, δ 0 to ⅔φ, weightless and heavy; strips on the ground and on a base at
// depth, near the wall, across the soil's sliding surface and behind it, one and two at once.
const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> f = {
      {3.5, 19.0, 30.0, 20.0, {{0.5, 1.3, 0.0, 100.0}}},
      {3.5, 19.0, 30.0, 20.0, {{0.5, 1.5, 1.0, 100.0}}},
      {10.0, 20.0, 30.0, 0.0, {{1.0, 4.0, 0.0, 20.0}}},
      {6.0, 18.0, 25.0, 16.7, {{2.0, 6.0, 0.0, 50.0}, {0.0, 0.8, 0.5, 150.0}}},
      {4.0, 0.0, 35.0, 23.3, {{1.0, 2.0, 0.0, 30.0}}},
      {4.0, 21.0, 35.0, 0.0, {{3.5, 9.0, 0.0, 40.0}}},
  };
  return f;
}

TEST(KeilDurchDenFuss, SoilAloneIsCoulombsWedge) {
  for (double phi : {25.0, 30.0, 35.0})
    for (double delta : {0.0, 2.0 / 3.0 * phi}) {
      SCOPED_TRACE(std::to_string(phi) + " / " + std::to_string(delta));
      const Keilkraft k = Calc_Keil_Erddruck(4.0, {19.0, phi, delta}, 0, nullptr);
      EXPECT_NEAR(k.E_h, Calc_Kgh_MuellerBreslau(1, 0.0, 0.0, delta, phi) * 19.0 * 16.0 / 2.0, 1e-6);
      EXPECT_NEAR(k.theta, Calc_Gleitflaechenwinkel(1, 0.0, 0.0, delta, phi), 1e-3);
    }
}

TEST(KeilDurchDenFuss, ForceIsTheMaximumOfTheForcePolygon) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(std::to_string(f.h) + " m, phi " + std::to_string(f.phi));
    const Keilboden b{f.gamma, f.phi, f.delta};
    const int n = int(f.lasten.size());
    double theta = 0.0;
    const double E = Polygon_Force(f.h, f.gamma, f.phi, f.delta, f.lasten, &theta);
    const Keilkraft k = Calc_Keil_Erddruck(f.h, b, n, f.lasten.data());
    EXPECT_NEAR(k.E_h, E, 1e-6 * std::max(1.0, E));
    EXPECT_NEAR(Calc_Keil_Wandkraft(f.h, b, n, f.lasten.data(), k.theta), k.E_h, 1e-9);
    const double share = Calc_Keil_Lastanteil(f.h, b, n, f.lasten.data());
    EXPECT_NEAR(share, E - Polygon_Force(f.h, f.gamma, f.phi, f.delta, {}), 1e-6 * std::max(1.0, E));
    // Between the wedge factor's part at the soil's sliding surface and the loads alone.
    const double theta_a = Calc_Gleitflaechenwinkel(1, 0.0, 0.0, f.delta, f.phi);
    const Keilboden leicht{0.0, f.phi, f.delta};
    EXPECT_GE(share, Calc_Keil_Wandkraft(f.h, leicht, n, f.lasten.data(), theta_a) - 1e-9);
    EXPECT_LE(share, Calc_Keil_Erddruck(f.h, leicht, n, f.lasten.data()).E_h + 1e-9);
  }
}

// A strip's share never falls as its load, its width or its base's height grows (3.5 m, φ 30°,
// δ 20°, γ 19, strips from 0.5 m).
TEST(KeilDurchDenFuss, ShareGrowsWithLoadWidthAndHeight) {
  const Keilboden b{19.0, 30.0, 20.0};
  double vor = 0.0;
  for (double ende = 0.6; ende < 3.0; ende += 0.05) {
    const Keillast l{0.5, ende, 0.0, 100.0};
    const double s = Calc_Keil_Lastanteil(3.5, b, 1, &l);
    EXPECT_GE(s, vor - 1e-9) << ende;
    vor = s;
  }
  vor = 0.0;
  for (double q = 10.0; q <= 200.0; q += 10.0) {
    const Keillast l{0.5, 1.3, 0.0, q};
    const double s = Calc_Keil_Lastanteil(3.5, b, 1, &l);
    EXPECT_GT(s, vor) << q;
    vor = s;
  }
  vor = 0.0;
  for (double t = 2.5; t >= 0.0; t -= 0.25) {
    const Keillast l{0.5, 1.5, t, 100.0};
    const double s = Calc_Keil_Lastanteil(3.5, b, 1, &l);
    EXPECT_GE(s, vor - 1e-9) << t;
    vor = s;
  }
}

}  // namespace
