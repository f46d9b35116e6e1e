// The selection of the walls holds every pair once, and the matrix's own trial wedge reproduces
// the closed forms of DIN 4085.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// The selection holds every pair, applies the concrete's checks to concrete walls only, and
// stays small.
TEST(WallMatrixSelection, EveryPairOnce) {
  const std::vector<Fall> faelle = Paarweise_Faelle();
  std::set<Paar> gedeckt;
  for (const Fall& c : faelle) {
    for (int f = 0; f < F_ANZAHL; ++f) {
      if (Nur_Beton(f)) {
        EXPECT_EQ(c[f] < 0, Mauerwerk(c[F_NORM])) << Fall_Name(c);
      } else {
        EXPECT_GE(c[f], 0) << Fall_Name(c);
      }
    }
    for (const Paar& p : Paare_Von(c)) gedeckt.insert(p);
  }
  for (const Paar& p : Alle_Paare())
    EXPECT_TRUE(gedeckt.count(p)) << Faktor_Namen[p.f1] << " = " << Stufen_Namen[p.f1][p.v1] << " with "
                                  << Faktor_Namen[p.f2] << " = " << Stufen_Namen[p.f2][p.v2];
  // 7 standards × 5 supports is the least; the full product would be 7 · 5 · 3 · 4 · 3 · 3 · 8 · 2.
  EXPECT_GE(faelle.size(), 35u);
  EXPECT_LE(faelle.size(), 50u);
}

// The matrix's own trial wedge (the reference of its wedge invariants) against closed forms:
// level ground, φ 30°, δ 20°, γ 18, H = 3 m, DIN 4085 Gl. (7): K_agh = cos² φ / (1 + √(sin(φ + δ)
// sin(φ − β) / (cos δ cos β)))² = 0.27938 (β = 0), 0.31952 (ground rising at β = 10° without end);
//   the soil: ½ 18 · 3² · 0.27938 = 22.630 kN/m; with 10 kN/m² unbounded: 0.27938 (81 + 30) = 31.012;
//   water at 1.0 m (γ' 10): 0.27938 (½ 18 · 1 + 18 · 1 · 2 + ½ 10 · 2²) = 0.27938 · 65 = 18.160;
//   the rising ground: ½ 18 · 9 · 0.31952 = 25.881;
// a strip at the surface (W1 at 3.5 m, γ 19, 100 kN/m² from 0.5 to 1.3 m): the wedge that just holds
// the strip, θ = 69.62° (3.5 cot θ = 1.30 m), ½ 19 · 3.5² · cot θ = 43.22 kN/m, (43.22 + 80) tan 39.62° /
// (1 + tan 39.62° tan 20°) = 78.40, less the soil's ½ 19 · 3.5² · 0.27938 = 32.51: the strip's share
// 45.89 kN/m (the wedge factor's K_V V = 0.4140 · 80 = 33.1 is the lower bound below it);
// layered weights under one φ (γ 18 to 1.0 m, γ 20 below; the plane's weight stays ∝ cot θ, so
// θ = ϑ_a): 0.27938 (½ 18 · 1 + 18 · 1 · 2 + ½ 20 · 2²) = 0.27938 · 85 = 23.747;
// W1 as it is (layer 1 to 1.20 m φ 32.5°, δ 21.67°, γ 18, γ' 10; layer 2 φ 30°, δ 20°, γ 19,
// γ' 11; water at 1.60 m), the strip above to the foot at 2.45 m, layer by layer: layer 1 at
// 1.20 m 17.42 − 3.25 = 14.17 (θ 48.14° and 57.47°), layer 2 at 2.45 m 54.84 − 14.50 = 40.33 and
// at 1.20 m 20.37 − 3.62 = 16.75: 14.17 + 40.33 − 16.75 = 37.75 kN/m.
TEST(WallMatrixSelection, OwnTrialWedgeReproducesClosedForms) {
  Probe_Keil eben;
  eben.phi = 30.0, eben.delta = 20.0, eben.gamma = 18.0, eben.gamma_w = 10.0;
  EXPECT_NEAR(Probe_Maximum(eben, 3.0), 22.630, 0.005);
  EXPECT_NEAR(Probe_Anteil(eben, Probe_Last{0.0, -1.0, 10.0, 0.0}, 3.0), 31.012 - 22.630, 0.005);
  Probe_Keil nass = eben;
  nass.wasser = 1.0;
  EXPECT_NEAR(Probe_Maximum(nass, 3.0), 18.160, 0.005);
  Probe_Keil steigend = eben;
  steigend.gelaende = {{0.0, 0.0}, {1000.0, -1000.0 * std::tan(10.0 * M_PI / 180.0)}};
  EXPECT_NEAR(Probe_Maximum(steigend, 3.0), 25.881, 0.005);
  Probe_Keil w1 = eben;
  w1.gamma = 19.0;
  EXPECT_NEAR(Probe_Anteil(w1, Probe_Last{0.5, 1.3, 100.0, 0.0}, 3.5), 45.89, 0.01);
  Probe_Keil lagen = eben;
  lagen.schichten = {{1.0, 18.0, 18.0}, {1e9, 20.0, 20.0}};
  EXPECT_NEAR(Probe_Maximum(lagen, 3.0), 23.747, 0.005);
  Probe_Keil w1_1, w1_2;
  w1_1.wasser = w1_2.wasser = 1.6;
  w1_1.schichten = w1_2.schichten = {{1.2, 18.0, 10.0}, {1e9, 19.0, 11.0}};
  w1_1.phi = 32.5, w1_1.delta = 2.0 / 3.0 * 32.5;
  w1_2.phi = 30.0, w1_2.delta = 20.0;
  const Probe_Last streifen{0.5, 1.3, 100.0, 0.0};
  EXPECT_NEAR(Probe_Anteil(w1_1, streifen, 1.2), 14.17, 0.01);
  EXPECT_NEAR(Probe_Anteil(w1_2, streifen, 2.45), 40.33, 0.01);
  EXPECT_NEAR(Probe_Anteil(w1_2, streifen, 1.2), 16.75, 0.01);
}

}  // namespace wall_matrix
