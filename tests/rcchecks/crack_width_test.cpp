// Crack width of one layer under load by the standard's rule, against the hand calculation of a
// slab strip.
#include "rcchecks/crack_width.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Slab 100 × 30 cm, Ø16, As = 10.05 cm²/m, d1 = 5 cm (c = 50 − 8 = 42 mm), C30/37 (Ecm 33000,
// fct,eff 2.9), B500 (Es 200000), kt = 0.4, pure bending, σs = 250 N/mm².
// Cracked section: αe = 6.0606, ρ = 10.05/(100 · 25) = 0.00402; x/d = αe ρ (−1 + √(1 + 2/(αe ρ)))
// = 0.1976, x = 4.94 cm.
constexpr double x_gerissen = 4.94;

RissbreiteLage Platte(int variante, int na_de, double hc) {
  RissbreiteLage l{};
  l.variante = variante;
  l.na_de = na_de;
  l.sigma_s = 250;
  l.As = 10.05;
  l.Ac_eff = 100 * hc;
  l.ds = 16;
  l.c = 4.2;
  l.wk = 0.3;
  l.Es = 200000;
  l.Ecm = 33000;
  l.fct_eff = 2.9;
  l.kt = 0.4;
  l.eps1 = -0.5, l.eps2 = 1.25;  // edge 1 compressed
  l.k3 = 3.4, l.k4 = 0.425;
  return l;
}

TEST(Rissbreite, CrackedNeutralAxis) {
  const double ae = 200000.0 / 33000.0, rho = 10.05 / 2500.0;
  const double xi = ae * rho * (-1 + std::sqrt(1 + 2 / (ae * rho)));
  EXPECT_NEAR(xi * 25, x_gerissen, 0.005);
}

// EN 1992-1-1 recommended: Figure 7.1 hc,ef = min(2.5 · 5, (30 − 4.94)/3, 15) = 8.353 cm;
// ρp,eff = 10.05/835.3 = 0.01203; (7.9) 250 − 0.4 · 2.9 (1/0.01203 + 6.06) = 146.5 < 0.6 · 250:
// εsm − εcm = 150/200000 = 0.75 ‰; (7.11) sr,max = 3.4 · 42 + 0.8 · 0.5 · 0.425 · 16/0.01203
// = 142.8 + 226.1 = 368.9 mm; wk = 368.9 · 0.75 ‰ = 0.277 mm.
TEST(Rissbreite, EnRecommended) {
  const double hc = Calc_hc_ef(4, 0, RISS_FALL_BIEGUNG, 30, 5, x_gerissen);
  EXPECT_NEAR(hc, (30 - x_gerissen) / 3, 1e-12);
  RissbreiteLage l = Platte(4, 0, hc);
  RissbreiteErgebnis e{};
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 0);
  EXPECT_NEAR(e.rho, 0.01203, 0.00001);
  EXPECT_NEAR(e.eps_diff, 0.75, 1e-12);
  EXPECT_NEAR(e.sr_max, 368.9, 0.05);
  EXPECT_NEAR(e.wk, 0.277, 0.0005);
  // the cover enters sr,max uncapped: 60 mm of cover add 3.4 · 18 mm
  l.c = 6.0;
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 0);
  EXPECT_NEAR(e.sr_max, 368.9 + 3.4 * 18, 0.05);
  // permissible diameter for wk = 0.3: (0.3/0.00075 − 142.8) · 0.01203/(0.8 · 0.5 · 0.425)
  l.c = 4.2;
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 0);
  EXPECT_NEAR(e.phi_zul, (400 - 142.8) * e.rho / 0.17, 1e-9);
}

// German annex: Figure NA.7.1 b) hc,ef = min(2.5 d1, (h − x)/2) = min(12.5, 12.53) = 12.5 cm,
// ρp,eff = 10.05/1250 = 0.00804; (7.11DE) sr,max = φ/(3.6 ρp,eff) ≤ σs φ/(3.6 fct,eff): ρ is taken
// as fct,eff/σs = 0.0116 (ρ σs = 2.01 < 2.9): sr,max = 250 · 16/(3.6 · 2.9) = 383.1 mm;
// (7.9) max(250 − 0.4 · 2.9 (86.2 + 6.06), 150) = 150: 0.75 ‰; wk = 0.287 mm.
TEST(Rissbreite, GermanAnnex) {
  const double hc = Calc_hc_ef(4, 1, RISS_FALL_BIEGUNG, 30, 5, x_gerissen);
  EXPECT_NEAR(hc, 12.5, 1e-12);
  RissbreiteLage l = Platte(4, 1, hc);
  l.k3 = 0.0, l.k4 = 1.0 / 3.6;
  RissbreiteErgebnis e{};
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 0);
  EXPECT_NEAR(e.sr_max, 250.0 * 16 / (3.6 * 2.9), 1e-9);
  EXPECT_NEAR(e.eps_diff, 0.75, 1e-12);
  EXPECT_NEAR(e.wk, 0.287, 0.0005);
}

// Tension members: hc,ef = min(2.5 d1, h/2) under every variant; glass-fibre bar of 32 mm: kφ = 2.1.
TEST(Rissbreite, TensionAndGlassFibre) {
  EXPECT_EQ(Calc_hc_ef(4, 0, RISS_FALL_ZUG, 30, 5, 0), 12.5);
  EXPECT_EQ(Calc_hc_ef(4, 1, RISS_FALL_ZUG, 16, 5, 0), 8.0);
  EXPECT_EQ(Calc_hc_ef(4, 0, RISS_FALL_KEIN, 30, 5, 0), 0.0);
  RissbreiteLage l = Platte(4, 0, 12.5);
  l.gfk = 1;
  l.ds = 32;
  RissbreiteErgebnis e{};
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 0);
  EXPECT_NEAR(e.sr_max, 32 / (2.1 * e.rho), 1e-9);
  l.sigma_s = 0;
  EXPECT_EQ(Calc_Rissbreite_Norm(&l, &e), 1);
  EXPECT_EQ(e.wk, 0.0);
}

}  // namespace
