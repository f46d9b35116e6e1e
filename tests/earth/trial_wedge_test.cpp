// The trial wedge on plane sliding surfaces against the closed forms of the plane sliding
// surface: Coulomb's K_agh on level ground and under an unbounded slope, the surcharge's
// K_aph·q, the layered method's K_agh,i·σ_v layer by layer with γ′ below the water level, and
// the cohesion's −2c·√K_a for δ = 0. The search from depth to depth (Gleitkeilsuche) against a
// wedge of the test's own, its largest force found by a dense scan of the planes.
#include "earth/trial_wedge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// ---- The test's own wedge: its soil a polygon (the wall from the plane's depth up to the ground,
// the ground up to where the plane first meets it, the plane back to the wall), weighed slab by
// slab between the depths where the unit weight changes (the polygon clipped to each slab,
// its area by the shoelace formula); the force by the equilibrium of trial_wedge.h. Its
// largest force: every plane 0.05° apart from φ to 90°, then the golden section about the best
// one, the highest plane met kept (a wedge that jumps beyond a corner of the ground has its
// largest force just before the jump).
using Punkt = std::pair<double, double>;

std::vector<Punkt> Polylinie(const KeilBoden& b) {
  std::vector<Punkt> g = b.gelaende;
  if (g.empty()) g = {{0.0, b.z_oben}};
  if (g.front().first > 0.0) g.insert(g.begin(), {0.0, g.front().second});
  g.emplace_back(g.back().first + 1e4, g.back().second);
  return g;
}

double Flaeche(const std::vector<Punkt>& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punkt &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.first * v.second - v.first * u.second;
  }
  return std::fabs(a) / 2.0;
}

// The part of the polygon below (unten) or above the depth d.
std::vector<Punkt> Schnitt(const std::vector<Punkt>& p, double d, bool unten) {
  std::vector<Punkt> r;
  const auto drin = [&](const Punkt& q) { return unten ? q.second >= d : q.second <= d; };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punkt &u = p[i], &v = p[(i + 1) % p.size()];
    if (drin(u)) r.push_back(u);
    if (drin(u) != drin(v))
      r.push_back({u.first + (v.first - u.first) * (d - u.second) / (v.second - u.second), d});
  }
  return r;
}

double Eigene_Kraft(const KeilBoden& b, int schicht, double z, double theta) {
  const std::vector<Punkt> g = Polylinie(b);
  const double t = std::tan(theta * Rad);
  // The first point where the plane is no longer below the ground.
  const auto unter = [&](const Punkt& p) { return z - p.first * t - p.second; };
  if (unter(g.front()) <= 0.0) return 0.0;
  double X = 0.0;
  std::vector<Punkt> poly{{0.0, z}, g.front()};
  for (std::size_t k = 0; k + 1 < g.size(); ++k) {
    const double a = unter(g[k]), c = unter(g[k + 1]);
    if (c <= 0.0) {
      X = g[k].first + (g[k + 1].first - g[k].first) * a / (a - c);
      break;
    }
    poly.push_back(g[k + 1]);
  }
  poly.push_back({X, z - X * t});
  std::vector<double> d{b.z_oben};
  for (const KeilSchicht& s : b.schichten) d.push_back(d.back() + s.dicke);
  const std::vector<double> grenzen = d;
  if (b.wasserstand < 1e90) d.push_back(b.wasserstand);
  std::sort(d.begin(), d.end());
  d.insert(d.begin(), -1e6);
  d.push_back(1e6);
  double V = 0.0;
  for (std::size_t k = 0; k + 1 < d.size(); ++k) {
    if (!(d[k + 1] > d[k])) continue;
    const double mitte = k == 0 ? d[1] - 1.0 : k + 2 == d.size() ? d[k] + 1.0 : (d[k] + d[k + 1]) / 2.0;
    std::size_t i = 0;
    while (i + 1 < b.schichten.size() && mitte > grenzen[i + 1]) ++i;
    const KeilSchicht& s = b.schichten[i];
    V += (mitte > b.wasserstand ? s.gamma_unter_wasser : s.gamma) *
         Flaeche(Schnitt(Schnitt(poly, d[k], true), d[k + 1], false));
  }
  // The loads: a buried one (on a level base) as far as the plane passes below its base.
  for (const KeilLast& l : b.lasten) {
    double bis = l.ende < 0.0 ? X : std::min(l.ende, X);
    if (!l.auf_gelaende) bis = l.tiefe < z ? std::min(bis, (z - l.tiefe) / t) : 0.0;
    if (bis > l.anfang) V += l.q * (bis - std::max(0.0, l.anfang));
  }
  const KeilSchicht& s = b.schichten[static_cast<std::size_t>(schicht)];
  const double w = (theta - s.phi) * Rad, L = X / std::cos(theta * Rad);
  return (V * std::tan(w) - s.kohaesion * L * std::cos(s.phi * Rad) / std::cos(w)) /
         (1.0 + std::tan(w) * std::tan(s.delta * Rad));
}

struct Groesste {
  double E, theta;
};
Groesste Eigenes_Maximum(const KeilBoden& b, int schicht, double z) {
  const double phi = b.schichten[static_cast<std::size_t>(schicht)].phi, h = 0.05;
  Groesste best{-1e300, 0.0};
  const auto ebene = [&](double th) {
    const double E = Eigene_Kraft(b, schicht, z, th);
    if (E > best.E) best = {E, th};
    return E;
  };
  for (double th = phi + h; th < 90.0; th += h) ebene(th);
  double a = std::max(phi + 1e-9, best.theta - h), c = std::min(90.0 - 1e-9, best.theta + h);
  for (int k = 0; k < 60; ++k) {
    const double u = c - 0.618034 * (c - a), v = a + 0.618034 * (c - a);
    if (ebene(u) > ebene(v))
      c = v;
    else
      a = u;
  }
  return best;
}

// The test's wedge is Coulomb's on level ground (the example of LevelGroundIsCoulomb: φ 30°,
// δ 20°, γ 19, 3 m: 23.89 kN/m at ϑ = 55.98°).
TEST(Gleitkeilsuche, TheTestsOwnWedgeIsCoulombOnLevelGround) {
  KeilBoden b;
  b.schichten = {Schicht(10.0, 30.0, 20.0, 19.0)};
  const Groesste g = Eigenes_Maximum(b, 0, 3.0);
  EXPECT_NEAR(g.E, Coulomb(30.0, 20.0, 0.0) * 19.0 * 9.0 / 2.0, 1e-9);
  EXPECT_NEAR(g.theta, 55.98, 0.01);
}

// Behind a raised ground the largest force moves between two maxima from one depth to the next:
// a berm of 2.5 m, the ground rising by 1.0 m over 3.5 m (16°) and level beyond, φ 20°, δ 0,
// γ 19 / γ′ 9 below the water level 0.4 m under the wall's ground. The planes that end on the
// berm are level ground's: Coulomb's ϑ = 45° + φ/2 = 55°, K_agh = tan² 35° = 0.4903, and the
// plane at 55° ends on the berm down to 2.5·tan 55° = 3.57 m. At 3.5 m
// ∫σ_v dz = 19·0.4²/2 + 19·0.4·3.1 + 9·3.1²/2 = 1.52 + 23.56 + 43.245 = 68.325 kN/m, so that
// maximum is 0.4903·68.325 = 33.50 kN/m; but the flatter planes that reach the raised ground
// carry its heavy fill above the water: their maximum near 37° is 33.87 kN/m (the test's own
// scan), while at 3.4 m the berm's maximum still governs. A search that climbs from 55° at
// 3.48 m stays on the berm's maximum, which is still one at 3.5 m; the depth is searched in
// full, and every depth gives the largest force of the scan.
TEST(Gleitkeilsuche, FindsTheOtherMaximumWhenTheGoverningPlaneJumps) {
  KeilBoden b;
  b.gelaende = {{0.0, 0.0}, {2.5, 0.0}, {6.0, -1.0}};
  b.schichten = {Schicht(100.0, 20.0, 0.0, 19.0, 9.0)};
  b.wasserstand = 0.4;
  const double berme = std::pow(std::tan(35.0 * Rad), 2.0) * 68.325;
  EXPECT_NEAR(berme, 33.50, 0.005);
  // The berm's plane is still a local maximum at 3.5 m, and the scan's maximum lies above it.
  EXPECT_NEAR(Eigene_Kraft(b, 0, 3.5, 55.0), berme, 1e-6);
  EXPECT_GT(Eigene_Kraft(b, 0, 3.5, 55.0), Eigene_Kraft(b, 0, 3.5, 54.5));
  EXPECT_GT(Eigene_Kraft(b, 0, 3.5, 55.0), Eigene_Kraft(b, 0, 3.5, 55.5));
  const Groesste oben = Eigenes_Maximum(b, 0, 3.4), unten = Eigenes_Maximum(b, 0, 3.5);
  EXPECT_NEAR(oben.theta, 55.0, 0.05);
  EXPECT_NEAR(unten.E, 33.87, 0.005);
  EXPECT_LT(unten.theta, 40.0);

  Gleitkeilsuche suche(b);
  double theta_vorher = 0.0;
  int spruenge = 0;
  for (int k = 0; k <= 50; ++k) {
    const double z = 3.0 + 0.02 * k;
    const int voll_vorher = suche.Volle_Suchen();
    const KeilErgebnis r = suche.Schicht(0, z);
    const Groesste g = Eigenes_Maximum(b, 0, z);
    EXPECT_NEAR(r.E_h, g.E, 1e-6 * g.E) << "z = " << z;
    EXPECT_NEAR(r.theta, g.theta, 0.05) << "z = " << z;
    if (k > 0 && std::fabs(g.theta - theta_vorher) > 5.0) {
      ++spruenge;
      EXPECT_GT(z, 3.4);
      EXPECT_LE(z, 3.5);
      EXPECT_EQ(suche.Volle_Suchen(), voll_vorher + 1) << "the depth of the jump searched in full, z = " << z;
    }
    theta_vorher = g.theta;
  }
  EXPECT_EQ(spruenge, 1);
  // Most depths followed the plane of the depth before.
  EXPECT_LT(suche.Volle_Suchen(), 10);
}

// Grounds whose force has more than one maximum over the planes, each followed down the wall
// from depth to depth as the surcharge rows take it (nodes 0.05 m apart, every second one
// checked), every depth against the test's own scan: a heavy strip on level ground (the
// maximum of the planes through its far edge, and the soil's own), a buried strip, a strip on a
// ground raised behind a slope, a falling slope with a surcharge, two layers with cohesion and
// water behind a slope (the deeper layer's values), and a slope steeper than the planes near φ
// (the wedge jumps at the toe). And a strip beyond a steep slope at two depths 0.8 m apart:
// at 1.8 m the planes that hold the strip in part have a sharp maximum (10.80 kN/m near 37°)
// just above the soil's own (10.78 kN/m near 47°, the maximum followed from 1.0 m), so sharp
// that the coarse scan's planes miss it.
TEST(Gleitkeilsuche, EveryDepthGivesTheLargestForceOfTheScan) {
  struct Fall {
    std::string name;
    KeilBoden boden;
    int schicht;
    double von, bis, schritt = 0.05;
  };
  std::vector<Fall> faelle;
  {
    KeilBoden b;
    b.schichten = {Schicht(100.0, 30.0, 20.0, 19.0)};
    b.lasten = {KeilLast{2.5, 4.6, 70.0}};
    faelle.push_back({"heavy strip on level ground", b, 0, 0.5, 4.0});
    b.lasten = {KeilLast{1.0, 2.0, 50.0, false, 1.0}};
    faelle.push_back({"strip buried 1 m deep", b, 0, 0.5, 4.0});
  }
  {
    KeilBoden b;
    b.gelaende = {{0.0, 0.0}, {0.5, 0.0}, {3.5, -1.0}};
    b.schichten = {Schicht(100.0, 30.0, 20.0, 18.0, 10.0)};
    b.lasten = {KeilLast{4.0, 5.5, 20.0}};
    faelle.push_back({"strip behind a slope", b, 0, 0.2, 3.6});
  }
  {
    KeilBoden b;
    b.gelaende = {{0.0, 0.0}, {0.5, 0.0}, {2.5, 0.5}};
    b.schichten = {Schicht(100.0, 30.0, 20.0, 19.0)};
    b.lasten = {KeilLast{0.0, -1.0, 10.0}};
    faelle.push_back({"falling slope with a surcharge", b, 0, 0.2, 3.0});
  }
  {
    KeilBoden b;
    b.gelaende = {{0.0, 0.0}, {1.0, 0.0}, {4.0, -1.0}};
    b.schichten = {Schicht(1.0, 30.0, 20.0, 18.0, 10.0), Schicht(100.0, 25.0, 16.67, 19.0, 9.0, 5.0)};
    b.wasserstand = 1.5;
    faelle.push_back({"two layers, cohesion and water behind a slope", b, 1, 1.0, 4.0});
  }
  {
    KeilBoden b;
    b.gelaende = {{0.0, 0.0}, {1.7, 0.0}, {2.9, -1.4}};
    b.schichten = {Schicht(100.0, 22.5, 11.25, 18.0, 8.0, 4.0)};
    b.lasten = {KeilLast{1.9, 3.1, 70.0}};
    faelle.push_back({"slope steeper than the planes", b, 0, 0.2, 2.0});
  }
  {
    KeilBoden b;
    b.gelaende = {{0.0, 0.0}, {1.0, 0.0}, {2.0, -0.75}};
    b.schichten = {Schicht(100.0, 30.0, 15.0, 20.0)};
    b.lasten = {KeilLast{3.0, 4.0, 70.0}};
    faelle.push_back({"strip beyond a steep slope", b, 0, 1.0, 1.8, 0.8});
  }
  for (const Fall& f : faelle) {
    Gleitkeilsuche suche(f.boden);
    for (int k = 0; f.von + f.schritt * k <= f.bis + 1e-9; ++k) {
      const double z = f.von + f.schritt * k;
      const KeilErgebnis r = suche.Schicht(f.schicht, z);
      if (k % 2 && f.schritt < 0.1) continue;
      const Groesste g = Eigenes_Maximum(f.boden, f.schicht, z);
      EXPECT_NEAR(r.E_h, g.E, 1e-6 * std::max(1.0, std::fabs(g.E))) << f.name << ", z = " << z;
    }
  }
}

// Where the wedge jumps: the ground rises steeper (1.4 m over 1.2 m, 49.4°) than the planes
// near φ = 22.5° (δ 11.25°, γ 18, c 4), a strip of 70 kN/m² from 1.9 to 3.1 m. A plane through
// the toe (1.7 m, 0) ends there; one a little flatter passes below the toe and ends on the
// raised level, the wedge jumps by the soil under the slope. Between 1.1 and 1.7 m the force is
// largest just before the jump (the test's scan): the wedge of the plane through the toe that
// ends on the raised level, tan ϑ = z/1.7, X = (z + 1.4)·1.7/z, its soil the triangle at the
// wall 1.7·z/2 and the triangle (1.7, 0), (2.9, −1.4), (X, −1.4) of (X − 2.9)·1.4/2, the strip
// 70·(min(X, 3.1) − 1.9). At 1.4 m: ϑ = 39.472°, X = 3.4, A = 1.19 + 0.35 = 1.54 m²,
// V = 18·1.54 + 70·1.2 = 111.72 kN/m, tan(ϑ − φ) = 0.30517, L = 3.4/cos ϑ = 4.4046 m,
// c·L·cos φ/cos(ϑ − φ) = 4·4.4046·0.92388/0.95645 = 17.018, E_h = (111.72·0.30517 − 17.018)/
// (1 + 0.30517·tan 11.25°) = 17.076/1.06070 = 16.10 kN/m. The search of every depth takes
// that value; and where the plane through the toe lies in (φ, 90°) and is flatter than the
// slope (0.70 m < z < 1.98 m), the search from depth to depth searches in full.
TEST(Gleitkeil, TheLargestForceLiesJustBeforeTheWedgeJumps) {
  KeilBoden b;
  b.gelaende = {{0.0, 0.0}, {1.7, 0.0}, {2.9, -1.4}};
  b.schichten = {Schicht(100.0, 22.5, 11.25, 18.0, 8.0, 4.0)};
  b.lasten = {KeilLast{1.9, 3.1, 70.0}};
  const auto vor_dem_sprung = [](double z) {
    const double tn = z / 1.7, X = (z + 1.4) / tn, w = std::atan(tn) - 22.5 * Rad;
    const double V = 18.0 * (1.7 * z / 2.0 + (X - 2.9) * 1.4 / 2.0) + 70.0 * (std::min(X, 3.1) - 1.9);
    const double L = X * std::sqrt(1.0 + tn * tn);
    return (V * std::tan(w) - 4.0 * L * std::cos(22.5 * Rad) / std::cos(w)) /
           (1.0 + std::tan(w) * std::tan(11.25 * Rad));
  };
  EXPECT_NEAR(vor_dem_sprung(1.4), 16.10, 0.005);
  EXPECT_NEAR(Eigenes_Maximum(b, 0, 1.4).E, vor_dem_sprung(1.4), 1e-6 * 16.1);
  Gleitkeilsuche suche(b);
  for (int k = 0; k <= 180; ++k) {
    const double z = 0.2 + 0.01 * k;
    const int voll = suche.Volle_Suchen();
    const double E = suche.Schicht(0, z).E_h;
    if (z > 0.705 && z < 1.98) {
      EXPECT_EQ(suche.Volle_Suchen(), voll + 1) << "z = " << z;
    }
    if (z < 1.1 - 1e-9 || z > 1.7 + 1e-9) continue;
    EXPECT_NEAR(Calc_Gleitkeil_Schicht(b, 0, z).E_h, vor_dem_sprung(z), 1e-9 * 16.1) << "z = " << z;
    EXPECT_NEAR(E, vor_dem_sprung(z), 1e-9 * 16.1) << "z = " << z;
  }
}

}  // namespace
