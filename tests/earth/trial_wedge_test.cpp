// The trial wedge on plane sliding surfaces against the closed forms of the plane sliding
// surface: Coulomb's K_agh on level ground and under an unbounded slope, the surcharge's
// K_aph·q, the layered method's K_agh,i·σ_v layer by layer with γ′ below the water level, and
// the cohesion's −2c·√K_a for δ = 0.
#include "earth/trial_wedge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Rad = 0.017453292519943295;

KeilSchicht Schicht(double dicke, double phi, double delta, double gamma, double gamma_w = 0.0,
                    double c = 0.0) {
  KeilSchicht s;
  s.dicke = dicke;
  s.phi = phi;
  s.delta = delta;
  s.gamma = gamma;
  s.gamma_unter_wasser = gamma_w;
  s.kohaesion = c;
  return s;
}

// Coulomb, vertical wall, ground slope β, horizontal component:
// K_agh = cos²φ / {cos δ·[1 + √(sin(φ + δ)·sin(φ − β) / (cos δ·cos β))]²}·cos δ.
double Coulomb(double phi, double delta, double beta) {
  const double p = phi * Rad, d = delta * Rad, b = beta * Rad;
  const double w = 1.0 + std::sqrt(std::sin(p + d) * std::sin(p - b) / (std::cos(d) * std::cos(b)));
  return std::cos(p) * std::cos(p) / (w * w);
}

// Level ground, φ 30°, δ 20°, γ 19: K_agh = 0.75 / (1 + √(sin 50°·sin 30° / cos 20°))²
// = 0.75 / (1 + 0.6384)² = 0.2794; at 3 m E_h = 0.2794·19·3²/2 = 23.89 kN/m,
// e_h = 0.2794·19·3 = 15.92 kN/m²; the sliding surface maximises
// tan(ϑ − 30°) / [tan ϑ·(1 + tan(ϑ − 30°)·tan 20°)]: ϑ = 55.98° (tan ϑ = 1.4816), and there the
// wedge factor K_V = sin(ϑ − φ)·cos δ / cos(ϑ − φ − δ) = 0.4375·0.9397/0.9931 = 0.4140
// = K_agh·tan ϑ.
TEST(Gleitkeil, LevelGroundIsCoulomb) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 20.0, 19.0)};
  const double K = Coulomb(30.0, 20.0, 0.0);
  EXPECT_NEAR(K, 0.2794, 5e-5);
  const KeilErgebnis r = Calc_Gleitkeil(b, 3.0);
  EXPECT_NEAR(r.E_h, K * 19.0 * 9.0 / 2.0, 1e-6);
  EXPECT_NEAR(r.E_h, 23.89, 0.005);
  EXPECT_NEAR(r.e_h, K * 19.0 * 3.0, 1e-4);
  EXPECT_NEAR(r.theta, 55.98, 0.01);
  EXPECT_NEAR(K * std::tan(r.theta * Rad), 0.4140, 2e-4);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(b, 1.0, 3.0), K * 19.0 * (9.0 - 1.0) / 2.0, 1e-6);
  // Above the ground nothing.
  EXPECT_EQ(Calc_Gleitkeil(b, -0.5).E_h, 0.0);
}

// An unbounded slope β 20° from the wall: K_agh(β) = 0.75 / (1 + √(sin 50°·sin 10° /
// (cos 20°·cos 20°)))² = 0.3892; a ground raised level by 1 m over the whole width is the
// level ground of depth z + 1 (its fill of the first layer's soil).
TEST(Gleitkeil, UnboundedSlopeAndRaisedGroundAreCoulomb) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 20.0, 19.0)};
  b.gelaende = {{0.0, 0.0}, {1000.0, -1000.0 * std::tan(20.0 * Rad)}};
  const double Kb = Coulomb(30.0, 20.0, 20.0);
  EXPECT_NEAR(Kb, 0.3892, 5e-5);
  const KeilErgebnis r = Calc_Gleitkeil(b, 2.5);
  EXPECT_NEAR(r.E_h, Kb * 19.0 * 2.5 * 2.5 / 2.0, 1e-6);
  EXPECT_NEAR(r.e_h, Kb * 19.0 * 2.5, 1e-4);

  b.gelaende = {{0.0, -1.0}};
  const double K = Coulomb(30.0, 20.0, 0.0);
  EXPECT_NEAR(Calc_Gleitkeil(b, 2.0).E_h, K * 19.0 * 9.0 / 2.0, 1e-6);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(b, 0.0, 2.0), K * 19.0 * (9.0 - 1.0) / 2.0, 1e-6);
}

// An unbounded surcharge from the wall adds K_aph·q·z (vertical wall, level ground: K_aph =
// K_agh): q 20 at 3 m, 0.2794·20·3 = 16.76 kN/m, e_h + 0.2794·20 = 5.59 kN/m². A surcharge on
// an unbounded slope adds K_aph(β)·q·z with K_aph = K_agh for the vertical wall. A load lying
// beyond the widest wedge that still gives a positive force adds nothing.
TEST(Gleitkeil, UnboundedSurchargeAddsKaphQ) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 20.0, 19.0)};
  const double K = Coulomb(30.0, 20.0, 0.0);
  const double E0 = Calc_Gleitkeil(b, 3.0).E_h;
  b.lasten = {KeilLast{0.0, -1.0, 20.0}};
  const KeilErgebnis r = Calc_Gleitkeil(b, 3.0);
  EXPECT_NEAR(r.E_h - E0, K * 20.0 * 3.0, 1e-6);
  EXPECT_NEAR(r.E_h - E0, 16.76, 0.005);
  EXPECT_NEAR(r.e_h, K * (19.0 * 3.0 + 20.0), 1e-4);
  EXPECT_NEAR(r.V, 20.0 * 3.0 / std::tan(r.theta * Rad), 1e-9);

  b.gelaende = {{0.0, 0.0}, {1000.0, -1000.0 * std::tan(20.0 * Rad)}};
  const double Kb = Coulomb(30.0, 20.0, 20.0);
  EXPECT_NEAR(Calc_Gleitkeil(b, 2.5).E_h, Kb * (19.0 * 2.5 * 2.5 / 2.0 + 20.0 * 2.5), 1e-6);

  // From 3·cot φ = 5.2 m on, the plane at φ (force 0) is the widest: a load there adds nothing.
  b.gelaende.clear();
  b.lasten = {KeilLast{5.3, -1.0, 20.0}};
  EXPECT_NEAR(Calc_Gleitkeil(b, 3.0).E_h, E0, 1e-9);
}

// Layers and water (the layered method, e_h = K_i·σ_v with the coefficient of the layer at z):
// layer 1 φ 30°, δ 20°,
// γ 19 / γ′ 10, 2 m; layer 2 φ 25°, δ 16.67°, γ 18 / γ′ 9; water at 1.5 m; q 10 unbounded.
// K_2 = cos²25° / (1 + √(sin 41.67°·sin 25° / cos 16.67°))² = 0.8214 / (1 + 0.5416)² = 0.3457.
// σ_v(2) = 10 + 19·1.5 + 10·0.5 = 43.5; σ_v(3) = 43.5 + 9 = 52.5 kN/m²:
// e_h(3) = 0.3457·52.5 = 18.15 kN/m²; the force of layer 2 from 2 to 3 m
// = 0.3457·(43.5 + 52.5)/2 = 16.59 kN/m. Layer 1 from 0 to 2 m: K_1 = 0.2794,
// ∫ σ_v = 10·2 + 19·1.5²/2 + 19·1.5·0.5 + 10·0.5²/2 = 20 + 21.375 + 14.25 + 1.25 = 56.875,
// force 15.89 kN/m.
TEST(Gleitkeil, LayersAndWaterFollowTheLayeredMethod) {
  KeilBoden b;
  b.schichten = {Schicht(2.0, 30.0, 20.0, 19.0, 10.0), Schicht(5.0, 25.0, 25.0 * 2.0 / 3.0, 18.0, 9.0)};
  b.wasserstand = 1.5;
  b.lasten = {KeilLast{0.0, -1.0, 10.0}};
  const double K1 = Coulomb(30.0, 20.0, 0.0), K2 = Coulomb(25.0, 25.0 * 2.0 / 3.0, 0.0);
  EXPECT_NEAR(K2, 0.3457, 5e-5);
  const KeilErgebnis r = Calc_Gleitkeil(b, 3.0);
  EXPECT_EQ(r.schicht, 1);
  EXPECT_NEAR(r.e_h, K2 * 52.5, 1e-4);
  // The wedge down to 3 m with layer 2's values: K_2·∫σ_v = 0.3457·(56.875 + 48.0) = 36.25.
  EXPECT_NEAR(r.E_h, K2 * (56.875 + 48.0), 1e-6);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(b, 2.0, 3.0), 16.59, 0.005);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(b, 0.0, 2.0), K1 * 56.875, 1e-6);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(b, 0.0, 3.0), K1 * 56.875 + K2 * 48.0, 1e-6);
  // At the boundary the depth belongs to the layer above.
  EXPECT_EQ(Calc_Gleitkeil(b, 2.0).schicht, 0);
  EXPECT_NEAR(Calc_Gleitkeil(b, 2.0).E_h, K1 * 56.875, 1e-6);
  // One soil split into two layers is one soil: under an unbounded slope of 20° the second
  // layer takes K_agh(β) = 0.3892 as the first, e_h(3) = 0.3892·(19·3 + 10) = 26.08 kN/m².
  KeilBoden e;
  e.schichten = {Schicht(1.2, 30.0, 20.0, 19.0), Schicht(5.0, 30.0, 20.0, 19.0)};
  e.gelaende = {{0.0, 0.0}, {1000.0, -1000.0 * std::tan(20.0 * Rad)}};
  e.lasten = {KeilLast{0.0, -1.0, 10.0}};
  EXPECT_NEAR(Calc_Gleitkeil(e, 3.0).e_h, Coulomb(30.0, 20.0, 20.0) * (19.0 * 3.0 + 10.0), 1e-4);
  EXPECT_NEAR(Calc_Gleitkeil(e, 3.0).e_h, 26.08, 0.005);
  EXPECT_NEAR(Calc_Gleitkeil_Kraft(e, 0.0, 3.0), Calc_Gleitkeil_Schicht(e, 0, 3.0).E_h, 1e-9);
}

// Cohesion without wall friction (Rankine's plane, ϑ = 45° + φ/2): E_h = K_a·γ·z²/2 − 2c·√K_a·z;
// φ 30°, c 5, γ 19 at 3 m: 0.3333·19·4.5 − 2·5·0.5774·3 = 28.50 − 17.32 = 11.18 kN/m.
TEST(Gleitkeil, CohesionWithoutWallFrictionIsRankine) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 0.0, 19.0, 0.0, 5.0)};
  const KeilErgebnis r = Calc_Gleitkeil(b, 3.0);
  const double K = 1.0 / 3.0;
  EXPECT_NEAR(r.E_h, K * 19.0 * 4.5 - 2.0 * 5.0 * std::sqrt(K) * 3.0, 1e-6);
  EXPECT_NEAR(r.E_h, 11.18, 0.005);
  EXPECT_NEAR(r.theta, 60.0, 0.01);
  EXPECT_NEAR(r.e_h, K * 19.0 * 3.0 - 2.0 * 5.0 * std::sqrt(K), 1e-4);
}

// A strip inside the wedge carries at least the wedge factor on the soil's own plane:
// strip 0.5 to 1.3 m, q 100 (V = 80 kN/m) at the foot of 3.5 m, φ 30°, δ 20°, γ 19: the
// soil's plane ϑ = 55.98° reaches 3.5/1.4816 = 2.36 m, so the whole strip lies in it and
// E_h ≥ K_agh·19·3.5²/2 + K_V·80 = 32.51 + 0.4140·80 = 65.63 kN/m. The search finds more: the
// steepest plane that still holds the whole strip, tan ϑ = 3.5/1.3 = 2.692 (ϑ = 69.6°):
// soil 19·3.5²/(2·2.692) = 43.23, V = 123.23 kN/m, E_h = 123.23·tan 39.62° / (1 + tan 39.62°·
// tan 20°) = 123.23·0.8280/1.3014 = 78.40 kN/m (a hand scan of ϑ confirms the maximum there),
// E_h − soil = 78.40 − 32.51 = 45.89 ≈ 45.9 kN/m.
TEST(Gleitkeil, StripInsideTheWedgeCarriesAtLeastItsWedgeFactor) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 20.0, 19.0)};
  const double E0 = Calc_Gleitkeil(b, 3.5).E_h;
  b.lasten = {KeilLast{0.5, 1.3, 100.0}};
  const KeilErgebnis r = Calc_Gleitkeil(b, 3.5);
  EXPECT_GE(r.E_h, E0 + 0.4140 * 80.0 - 0.01);
  EXPECT_NEAR(r.V, 80.0, 1e-9);
  EXPECT_NEAR(r.E_h - E0, 45.88, 0.05);
  // The same strip in the ground at 1.0 m below the surface: the plane must pass below it.
  b.lasten = {KeilLast{0.5, 1.3, 100.0, false, 1.0}};
  const KeilErgebnis t = Calc_Gleitkeil(b, 3.5);
  EXPECT_GT(t.E_h, E0);
  EXPECT_LT(t.E_h, r.E_h + 1e-9);
}

}  // namespace
