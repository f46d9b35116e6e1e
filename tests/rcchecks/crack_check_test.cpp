// Crack reinforcement of a force state on the cracked section and the crack check over the
// combinations: strain state, effective area, the standard's crack width, the raising of the
// reinforcement, the minimum reinforcement and the failure codes of every slot.
#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcdesign/check_material.h"
#include "rcchecks/crack_check.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/crack_reinforcement.h"
#include "rcchecks/crack_width.h"
#include "rcchecks/limit_diameters.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/strain_state.h"

namespace {

struct Riss : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  Rissnachweis r{};
  void Platte(Norm norm, int verfahren) {
    Fill_Materialsatz_Gebrauch(m, norm);
    Init_Rissnachweis(&r);
    r.Materialsatz = &m;
    r.Querschnittsart = 0;
    r.Abmessungen[0] = 100, r.Abmessungen[1] = 30;
    r.d[0] = r.d[1] = 5;
    r.c[0] = r.c[1] = 4.2;
    r.Verfahren = verfahren;
    r.Mindest_Verfahren = 1;
    r.Zwangart = RISS_ZWANG_KEIN;
    r.Platte = 1;
    r.kzt = r.kzt0 = 1.0;
    r.wk[0] = r.wk[1] = 0.3;
    r.Grenzwert[0] = r.Grenzwert[1] = 16;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// Check only (adjustment 0), method 4, EN 1992-1-1 recommended, slab 100 × 30 with 10.05 cm² at
// the bottom under M = 60 kNm: the steel stress of the state equals M/(As z) with the lever arm
// of the state's compression zone (within the curvature of the parabola, 2 %), and the crack
// width follows the standard's rule with hc,ef = (h − x)/3 of the cracked section.
TEST_F(Riss, LoadCaseCheckOnly) {
  Platte(Norm::EN_Empfehlung, RISS_BERECHNUNG);
  r.Anpassung = 0;
  r.As[0] = 10.05;
  r.M = 60;
  EXPECT_EQ(Calc_Rissbewehrung(1, &r), 0);
  const double e_unten = r.eps[0] / 1000, e_oben = r.eps[1] / 1000;
  ASSERT_LT(e_oben, 0.0);
  ASSERT_GT(e_unten, 0.0);
  const double x = 30 * (-e_oben) / (e_unten - e_oben);
  const double sigma_elastisch = 60e-3 / (10.05e-4 * (0.25 - x / 300));  // MN/m², z = d − x/3
  EXPECT_NEAR(r.sigma_s[0], sigma_elastisch, 0.02 * sigma_elastisch);
  EXPECT_EQ(r.sigma_s[1], 0.0);
  EXPECT_NEAR(r.Ac_eff[0], 100 * (30 - x) / 3, 1e-6);
  RissbreiteLage l{4, 0, 0, r.sigma_s[0], 10.05, r.Ac_eff[0], 16, 4.2, 0.3, 200000, 33000, 2.9, 0.4, 0,
                   e_oben, e_unten, 3.4, 0.425};
  RissbreiteErgebnis e{};
  Calc_Rissbreite_Norm(&l, &e);
  EXPECT_NEAR(r.wk_cal[0], e.wk, 1e-12);
  EXPECT_NEAR(r.sr_max[0], e.sr_max, 1e-12);
  EXPECT_EQ(r.As[0], 10.05);
}

// Raising (adjustment 1), limit diameters, German annex: starting without reinforcement under
// M = 60 kNm, the layer grows until Ø16 is permissible: at the end φlim ≥ 16 mm with the reached
// area, while the last step (at most 10 %) was needed.
TEST_F(Riss, RaisingUntilTheDiameterIsPermissible) {
  Platte(Norm::EN_Deutschland, RISS_GRENZDURCHMESSER);
  r.M = 60;
  EXPECT_EQ(Calc_Rissbewehrung(1, &r), 0);
  EXPECT_GT(r.As[0], 1.0);
  EXPECT_GE(r.Grenzwert[0], 16.0 - 1e-9);
  // Table 7.2DE at the reached stress: φ = 3.48·10⁶ · 0.3/σs² ≥ 16 ⇔ σs ≤ 255.4 N/mm²
  EXPECT_LE(r.sigma_s[0], std::sqrt(3.48e6 * 0.3 / 16) + 1e-9);
  EXPECT_GT(r.sigma_s[0], 0.8 * std::sqrt(3.48e6 * 0.3 / 16));
  EXPECT_EQ(r.As[1], 0.0);
}

// Check only with a section that cannot carry the forces without more steel: −1.
TEST_F(Riss, CheckOnlyWithoutStateFails) {
  Platte(Norm::EN_Empfehlung, RISS_GRENZDURCHMESSER);
  r.Anpassung = 0;
  r.As[0] = 0.5;
  r.M = 200;
  EXPECT_EQ(Calc_Rissbewehrung(1, &r), 1);
  EXPECT_EQ(r.As[0], -1.0);
  EXPECT_EQ(r.sigma_s[0], 0.0);
}

// No forces: only the minimum reinforcement, the same as the kernel's own (centric restraint,
// German annex: 9.83 cm² per face for Ø12 in a 25 cm wall).
TEST_F(Riss, NoForcesOnlyMinimum) {
  Platte(Norm::EN_Deutschland, RISS_GRENZDURCHMESSER);
  r.Abmessungen[1] = 25;
  r.Grenzwert[0] = r.Grenzwert[1] = 12;
  r.Zwangart = RISS_ZWANG_ZENTRISCH;
  r.F = 725;
  EXPECT_EQ(Calc_Rissbewehrung(1, &r), 0);
  EXPECT_NEAR(r.As_min[0], 9.83, 0.005);
  EXPECT_NEAR(r.As_min[1], 9.83, 0.005);
  EXPECT_NEAR(r.k_min, 0.8, 1e-12);
}

// Crack widths after Schießl (method 2) and Noakowski (method 3), check only, on a member
// 100 × 20 cm (A = 2000 cm²) with a layer 4 cm inside each face under centric tension: both
// layers carry σs = N/(As1 + As2), the effective area of each is 2.5 · 4 · 100 = 1000 cm²
// (tension case, factor k = 1.0); C30/37, Es = 200 000, wk = 0.3 mm, Ø12 given, long-term.
//  Schießl: fct,eff = 0.24 · 30^(2/3) = 2.31717; ρ = As/A; σsr = 0.5 fct,eff/ρ.
//   a) As = 5 + 5, N = 200 kN, σs = 200: σsr = 463.4 > σs, so ρ' = (0.5 · 2.31717/200)
//      · 2000/1000 = 0.011586, σsr = 200; x = min(0.6, 0.5) = 0.5; E' = 200 000/(1.7 · 0.5 ·
//      200) = 1176.47; Ø = 4 ρ' (0.3 E' − 50)/(0.8 · 1.0) = 17.549 mm;
//      w = (12 · 0.8/(4 ρ') + 50)/E' = 0.21858 mm.
//   b) As = 20 + 20, N = 800 kN: σsr = 115.86 < σs, ρ' = 0.02, x = 0.16779: Ø = 16.205 mm,
//      w = 0.24051 mm.
//   c) as a) with poor bond (β = 0.5, τ = 1.6): Ø = 5.3670 mm, w = 0.59198 mm.
//  Noakowski: f' = 35^(2/3) = 10.6999, kh = 0.85 − 0.002 · 20 = 0.81, g(20) = 7.4/9 = 0.82222;
//  without moment e = 0, f = 0.5: fct,eff = 0.6 f' · 0.46 kh = 2.39206.
//   a) As = 5 + 5: σsr = 478.4 > σs: σsr = σ0 = 200, c' = 1, Δσ = 200 − 112 = 88,
//      E' = 200 000/4.65; Ø = (0.3 E'/Δσ)^1.12 · 200^−0.88 · f' = 26.955 mm;
//      w = (Δσ/E') (200^0.88/f' · 12)^(1/1.12) = 0.14565 mm.
//   b) As = 20 + 20: σsr = 119.60 ≤ σs: σ0 = 89.70, c' = 0.75: Ø = 32.241 mm, w = 0.12413 mm.
//   c) as a) with poor bond (1.02, 0.98): Ø = 9.6363 mm, w = 0.37198 mm.
//   d) As = 5 + 5, N = 200 kN with M = 4 kNm: layer forces 100 ± 4/0.12, σs = 266.67 and
//      133.33; e = M/(0.01 N h) = 4/40 = 0.1 for both layers in tension, f = 0.22:
//      fct,eff = ((0.82222 · 0.6 + 0.6)/1.6) f' · 0.46 · 0.81 = 2.72430; layer 1: σsr = 239.74
//      ≤ 266.67: Ø = 15.584 mm, w = 0.23757 mm; layer 2: σsr = σs = 133.33, Ø above the
//      bound: 60 mm, w = 0.070612 mm.
TEST_F(Riss, SchiesslAndNoakowskiUnderTension) {
  struct Fall {
    const char* name;
    int verfahren, verbund;
    double As, N, M;
    double sigma[2], fct, phi[2], w[2];
  };
  const Fall faelle[] = {
      {"S a", RISS_SCHIESSL, 0, 5, 200, 0, {200, 200}, 2.31717, {17.5492, 17.5492}, {0.218577, 0.218577}},
      {"S b", RISS_SCHIESSL, 0, 20, 800, 0, {200, 200}, 2.31717, {16.2051, 16.2051}, {0.240509, 0.240509}},
      {"S c", RISS_SCHIESSL, 1, 5, 200, 0, {200, 200}, 2.31717, {5.36699, 5.36699}, {0.591980, 0.591980}},
      {"N a", RISS_NOAKOWSKI, 0, 5, 200, 0, {200, 200}, 2.39206, {26.9547, 26.9547}, {0.145655, 0.145655}},
      {"N b", RISS_NOAKOWSKI, 0, 20, 800, 0, {200, 200}, 2.39206, {32.2414, 32.2414}, {0.124130, 0.124130}},
      {"N c", RISS_NOAKOWSKI, 1, 5, 200, 0, {200, 200}, 2.39206, {9.63628, 9.63628}, {0.371985, 0.371985}},
      {"N d", RISS_NOAKOWSKI, 0, 5, 200, 4, {266.667, 133.333}, 2.72430, {15.5837, 60.0}, {0.237570, 0.0706115}},
  };
  for (const Fall& f : faelle) {
    Platte(Norm::EN_Empfehlung, f.verfahren);
    r.Abmessungen[1] = 20;
    r.d[0] = r.d[1] = 4;
    r.Grenzwert[0] = r.Grenzwert[1] = 12;
    r.Verbund = f.verbund;
    r.Anpassung = 0;
    r.As[0] = r.As[1] = f.As;
    r.N = f.N;
    r.M = f.M;
    EXPECT_EQ(Calc_Rissbewehrung(1, &r), 0) << f.name;
    EXPECT_NEAR(r.fct_eff_last, f.fct, 5e-5) << f.name;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << f.name << " layer " << i + 1);
      EXPECT_NEAR(r.sigma_s[i], f.sigma[i], 2e-3);
      if (f.verfahren == RISS_SCHIESSL) {
        EXPECT_NEAR(r.Ac_eff[i], 1000.0, 1e-9);
      }
      EXPECT_NEAR(r.Grenzwert[i], f.phi[i], 2e-4 * f.phi[i]);
      EXPECT_NEAR(r.wk_cal[i], f.w[i], 2e-4 * f.w[i]);
    }
  }
}

struct Driver : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  RissEingabe e{};
  StbLastkombination lk[4]{};
  double erf[4]{}, grenz[4]{}, mindest[4]{}, last[4]{}, kraefte[2]{};
  RissErgebnisse out{};
  void Wand(Norm norm) {
    Fill_Materialsatz_Gebrauch(m, norm);
    e = RissEingabe{};
    e.Querschnittsart = 0;
    e.Abmessungen[0] = 100, e.Abmessungen[1] = 25;
    e.Bruttoflaeche = 0.25;
    for (int r = 0; r < 2; ++r)
      for (int i = 0; i < 2; ++i) e.d[r][i] = 5, e.ds[r][i] = 12;
    e.wk[0] = e.wk[1] = 0.3;
    e.Materialsatz = &m;
    e.Schalter = 2;
    e.Verfahren = RISS_GRENZDURCHMESSER;
    e.Lastriss = 1;
    e.Zwangart = RISS_ZWANG_ZENTRISCH;
    e.Anpassung = 1;
    e.Platte = 1;
    e.kzt = e.kzt0 = 1.0;
    e.Riss = lk;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// One small combination (M = 5 kNm) on 3 cm² of bending reinforcement: the minimum reinforcement
// for centric restraint (9.83 cm², German annex) governs both layers: combination 0; the load
// reinforcement equals the bending reinforcement.
TEST_F(Driver, MinimumGovernsBothLayers) {
  Wand(Norm::EN_Deutschland);
  lk[0].M = 5;
  e.Anzahl_Riss = 1;
  erf[0] = erf[1] = 3.0;
  EXPECT_EQ(Calc_Rissnachweis(&e, 1, 2, erf, grenz, mindest, last, kraefte, &out), 0);
  EXPECT_NEAR(erf[0], 9.83, 0.005);
  EXPECT_NEAR(erf[1], 9.83, 0.005);
  EXPECT_EQ(out.Kombination[0], 0);
  EXPECT_EQ(out.Kombination[1], 0);
  EXPECT_EQ(last[0], 3.0);
  EXPECT_NEAR(out.F, 725, 1e-9);
  EXPECT_EQ(kraefte[1], 5.0);
}

// A layer the check does not raise reports −1; with the crack check switched off (switch 0) no
// combination runs and the load reinforcement equals the bending reinforcement.
TEST_F(Driver, NotRaisedAndSwitchedOff) {
  Wand(Norm::EN_Deutschland);
  e.Zwangart = RISS_ZWANG_KEIN;
  e.Schalter = 0;
  erf[0] = 12, erf[1] = 4;
  EXPECT_EQ(Calc_Rissnachweis(&e, 1, 2, erf, grenz, mindest, last, kraefte, &out), 0);
  EXPECT_EQ(erf[0], 12);
  EXPECT_EQ(last[0], 12);
  EXPECT_EQ(last[1], 4);
  EXPECT_EQ(out.Kombination[0], -1);
  EXPECT_EQ(out.Kombination[1], -1);
}

// A failed minimum reinforcement fails the check, whichever slot holds it. Slab kind 5 (two
// directions) under DIN 1045 (7.88): the second direction has Ø50 bars, beyond Table 14
// (φ* = 50 · max(1, 0.1 · 25/5) = 50 ≥ 36.01 mm in row 0): slot 2 gets −6 and the check
// returns 1 (a result that looks only at slot 0 would have reported success).
// Under EN 1992-1-1 with the recommended values the same bars have a steel stress: Table 7.2N
// is continued beyond its largest diameter (limit_diameters.h), and the check passes.
TEST_F(Driver, FailedMinimumInALaterSlotFails) {
  Wand(Norm::DIN1045_1);
  m.neu = 0;  // DIN 1045 (7.88)
  e.Querschnittsart = 5;
  e.ds[1][0] = e.ds[1][1] = 50;
  e.Lastriss = 0;
  EXPECT_EQ(Calc_Rissnachweis(&e, 4, 4, erf, grenz, mindest, last, kraefte, &out), 1);
  EXPECT_GT(erf[0], 0.0);
  EXPECT_EQ(erf[2], RISS_CODE_TABELLE);

  Free_StbMaterialSatz(&m);
  Wand(Norm::EN_Empfehlung);
  e.Querschnittsart = 5;
  e.ds[1][0] = e.ds[1][1] = 50;
  e.Lastriss = 0;
  for (double& v : erf) v = 0.0;
  EXPECT_EQ(Calc_Rissnachweis(&e, 4, 4, erf, grenz, mindest, last, kraefte, &out), 0);
  EXPECT_GT(erf[2], erf[0]);
  EXPECT_EQ(out.Tabelle, RISS_TABELLE_7_2N | RISS_TABELLE_FORTGESETZT_MINDEST);
}

// kzt = 0 under a bending restraint: the minimum reinforcement is refused (−1 → −3 in the slot),
// no NaN reaches any slot, and the check fails.
TEST_F(Driver, ZeroKztFailsWithoutNaN) {
  Wand(Norm::EN_Empfehlung);
  e.Zwangart = RISS_ZWANG_BIEGUNG;
  e.kzt = 0.0;
  e.Lastriss = 0;
  EXPECT_EQ(Calc_Rissnachweis(&e, 1, 2, erf, grenz, mindest, last, kraefte, &out), 1);
  EXPECT_EQ(erf[0], -3.0);
  for (int k = 0; k < 2; ++k) EXPECT_FALSE(std::isnan(erf[k]) || std::isnan(mindest[k]));
}

}  // namespace
