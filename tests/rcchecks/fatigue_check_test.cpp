// Fatigue check: the steel stress range of a tie against N/As, the raising of the layers until
// EN 1992-1-1 (6.71) holds, the concrete criteria (6.77) and (6.78) under uniform compression,
// and the driver's groups and slots.
#include "rcchecks/fatigue_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rcdesign/check_material.h"

namespace {

struct Ermuedung : ::testing::Test {
  StbMaterialSatz m{};
  Schwingnachweis s{};
  double N[2] = {0, 0}, M[2] = {0, 0};
  void SetUp() override { Fill_Materialsatz_Gebrauch(m, Norm::EN_Empfehlung); }
  void TearDown() override { Free_StbMaterialSatz(&m); }
  // Section 30 × 60 cm (h = 60), layers 5 cm from both edges, two load states.
  void Balken() {
    Init_Schwingnachweis(&s);
    s.Querschnittsart = 0;
    s.Abmessungen[0] = 60, s.Abmessungen[1] = 30;
    s.d[0] = s.d[1] = 5;
    s.Materialsatz = &m;
    s.n = 2;
    s.N = N, s.M = M;
    s.Vereinfacht = 1;  // γF,fat = 1
  }
};

// Tie 30 × 60 under N = 100 and 300 kN with 5 + 5 cm²: cracked, both layers carry N/10 cm²:
// σs = 100 and 300 MN/m², Δσs = 200 MN/m². Permitted range (EN 1992-1-1 Table 6.3N, straight
// bars): ΔσRsk/γs,fat = 162.5/1.15 = 141.30 MN/m² → both layers are raised until
// 2 As · 141.30 ≥ 200 kN, As ≥ 200/(2 · 14.130) = 7.077 cm² (one last step of at most 1.4 %).
TEST_F(Ermuedung, TieIsRaisedUntilTheRangeFits) {
  Balken();
  N[0] = 100, N[1] = 300;
  s.As1 = s.As2 = 5;
  s.dsigma_Rsk_s = 162.5 / 1.15;
  s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.sigma_max_0[0], 300.0, 0.01);
  EXPECT_NEAR(s.sigma_min_0[0], 100.0, 0.01);
  EXPECT_NEAR(s.sigma_max_0[1], 300.0, 0.01);
  const double As_erf = 200.0 / (2 * 162.5 / 1.15 / 10);
  EXPECT_NEAR(As_erf, 7.077, 0.001);
  EXPECT_GE(s.As1, As_erf - 1e-6);
  EXPECT_LE(s.As1, As_erf * 1.015);
  EXPECT_NEAR(s.As2, s.As1, 1e-9);
  // The final range fits: Δσ = 200 kN/(2 As).
  EXPECT_NEAR(s.sigma_max[0] - s.sigma_min[0], 2000.0 / (2 * s.As1), 0.01);
  EXPECT_LE(s.sigma_max[0] - s.sigma_min[0], 162.5 / 1.15 + 1e-6);

  // Stresses only: nothing raised, the stresses of the given reinforcement.
  Balken();
  s.As1 = s.As2 = 5;
  s.dsigma_Rsk_s = 162.5 / 1.15;
  s.Modus = 0;
  s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.As1, 5.0);
  EXPECT_NEAR(s.sigma_max[0] - s.sigma_min[0], 200.0, 0.01);

  // γF,fat = 1.5 (not simplified): the ranges are taken times 1.5.
  Balken();
  s.Vereinfacht = 0, s.gamma_F_fat = 1.5;
  s.As1 = s.As2 = 5;
  s.dsigma_Rsk_s = 162.5 / 1.15;
  s.Modus = 0, s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.sigma_max_0[0], 450.0, 0.01);
}

TEST_F(Ermuedung, FirstRaiseAndEqualStates) {
  // Ratio 1.44 on the first iteration: factor 1.1 (not √1.44 = 1.2). One step only (mode 2).
  Balken();
  N[0] = 0.001, N[1] = 1.44 * 100 * 10 / 10;  // 144 kN on 10 cm²: Δσ = 144 with ΔσRsk 100
  s.As1 = s.As2 = 5;
  s.dsigma_Rsk_s = 100;
  s.Modus = 2, s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.As1, 5.5, 1e-3);
  // A section without reinforcement starts with 0.1 cm² in each layer in tension (1 and 2 kN
  // give 50 and 100 MN/m², within the range).
  Balken();
  N[0] = 1, N[1] = 2;
  s.As1 = s.As2 = 0;
  s.dsigma_Rsk_s = 1000;
  s.Modus = 2, s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.As1, 0.1, 1e-12);
  // Two equal states: no range, no results.
  Balken();
  N[0] = N[1] = 200;
  s.As1 = s.As2 = 5;
  s.dsigma_Rsk_s = 100;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.sigma_max_0[0], 0.0);
  EXPECT_EQ(s.As1, 5.0);
  // Glass-fibre bars (ComBAR GFK, grade index 5) are refused.
  Balken();
  N[0] = 100, N[1] = 200;
  m.stahl[0].guete = 5;
  EXPECT_TRUE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.As1, -1.0);
  m.stahl[0].guete = 4;
}

// A circle R = 30 cm with its 32 bars 5 cm inside the face under the centric tension states
// N = 100 and 300 kN: every bar has the same strain, so σs = N/As1: 100 and 300 MN/m² with
// As1 = 10 cm², Δσs = 200 > ΔσRsk/γs,fat = 141.30 MN/m². Raising (step 1.0 cm² for circles):
// ratio 1.4154 on the first iteration → × 1.1 = 11; 1.2868 → × √1.2868 = 12.478; then the step
// governs: 13.478, 14.478 (ratio 0.9776): As1 ≥ 2000/141.30 = 14.154 cm² within one step.
TEST_F(Ermuedung, CircleBarsUnderAlternatingTension) {
  Balken();
  s.Querschnittsart = 3;
  s.Abmessungen[0] = 30, s.Abmessungen[1] = 0, s.Abmessungen[2] = 0;
  s.d[0] = s.d[1] = 5;
  N[0] = 100, N[1] = 300;
  s.As1 = 10, s.As2 = 0;
  s.dsigma_Rsk_s = 162.5 / 1.15;
  s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.sigma_max_0[0], 300.0, 0.01);
  EXPECT_NEAR(s.sigma_min_0[0], 100.0, 0.01);
  EXPECT_EQ(s.sigma_max_0[1], 0.0);  // no inner bars
  EXPECT_NEAR(s.As1, 14.478, 0.001);
  EXPECT_GE(s.As1, 2000.0 / (162.5 / 1.15));
  EXPECT_NEAR(s.sigma_max[0] - s.sigma_min[0], 2000.0 / s.As1, 0.01);
  EXPECT_EQ(s.As2, 0.0);
  // A bar-less circle in tension starts with 1.0 cm² on its outer bars (one raising step).
  Balken();
  s.Querschnittsart = 3;
  s.Abmessungen[0] = 30, s.Abmessungen[1] = s.Abmessungen[2] = 0;
  N[0] = 1, N[1] = 2;
  s.As1 = s.As2 = 0;
  s.dsigma_Rsk_s = 1000;
  s.Modus = 2, s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.As1, 1.0, 1e-12);
  EXPECT_EQ(s.As2, 0.0);
}

// A ring R = 30, Ri = 15 cm with As1 = 10 and As2 = 5 cm²: k = 32 · 5/10 = 16 inner bars. Under
// centric tension all 48 bars strain alike: σs = N/15 cm² = 66.67 and 200 MN/m², Δσs = 133.3 in
// both groups, within 141.30: nothing raised.
TEST_F(Ermuedung, RingWithInnerBars) {
  Balken();
  s.Querschnittsart = 3;
  s.Abmessungen[0] = 30, s.Abmessungen[1] = 0, s.Abmessungen[2] = 15;
  s.d[0] = s.d[1] = 5;
  N[0] = 100, N[1] = 300;
  s.As1 = 10, s.As2 = 5;
  s.dsigma_Rsk_s = 162.5 / 1.15;
  s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(s.sigma_max_0[i], 200.0, 0.01) << i;
    EXPECT_NEAR(s.sigma_min_0[i], 100.0 / 1.5, 0.01) << i;
  }
  EXPECT_EQ(s.As1, 10.0);
  EXPECT_EQ(s.As2, 5.0);
}

// Uniform compression of the plain section 30 × 60 (A = 1800 cm²): σc = N/A whatever the law:
// N = −500 and −1000 kN give 2.778 and 5.556 MN/m². With fcd,fat = 12:
// (6.77) Ecd,max + 0.43 √(1 − Requ) = 5.556/12 + 0.42857 √(1 − 0.5) = 0.46296 + 0.30305 = 0.76601;
// (6.78) 0.5 + 0.45 · 2.778/12 = 0.60417, ratio (5.556/12)/0.60417 = 0.76628.
TEST_F(Ermuedung, ConcreteUnderAlternatingCompression) {
  for (int vereinfacht : {0, 1}) {
    Balken();
    N[0] = -500, N[1] = -1000;
    s.As1 = s.As2 = 0;
    s.Vereinfacht = vereinfacht;
    s.fcd_fat = 12;
    s.Stahl_Ein = 0;
    s.Modus = 0;
    EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
    const double smin = 500.0 / 1800 * 10, smax = 1000.0 / 1800 * 10;
    // (the strain state is found to the solver's tolerance)
    EXPECT_NEAR(s.sigma_c[0], smin, 1e-4);
    EXPECT_NEAR(s.sigma_c[1], smax, 1e-4);
    if (vereinfacht == 0) {
      EXPECT_NEAR(s.Beton[0], smax / 12 + 3.0 / 7.0 * std::sqrt(0.5), 1e-5);
      EXPECT_NEAR(s.Beton[0], 0.76601, 1e-5);
      EXPECT_EQ(s.Beton[2], 1.0);
    } else {
      EXPECT_NEAR(s.Beton[2], 0.5 + 0.45 * smin / 12, 1e-6);
      EXPECT_NEAR(s.Beton[0], smax / 12 / (0.5 + 0.45 * smin / 12), 1e-5);
      EXPECT_NEAR(s.Beton[0], 0.76628, 1e-5);
    }
  }
  // (6.78): σc,min = 6, σc,max = 12, fcd,fat = 20: S = 0.5 + 0.45 · 0.3 = 0.635, ratio 0.6/0.635.
  Balken();
  N[0] = -6 * 180, N[1] = -12 * 180;
  s.fcd_fat = 20, s.Stahl_Ein = 0, s.Modus = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_NEAR(s.Beton[2], 0.635, 1e-6);
  EXPECT_NEAR(s.Beton[0], 0.6 / 0.635, 1e-5);
  // A right-hand side above 0.9 violates (6.78): σc,min = 11 of fcd,fat 12 → 0.9125.
  Balken();
  N[0] = -11 * 180, N[1] = -11.5 * 180;
  s.fcd_fat = 12, s.Stahl_Ein = 0, s.Modus = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.Beton[0], -1.0);
}

// EN 1992-1-1 (6.76): fcd,fat = k1 βcc fcd (1 − fck/250) = 0.85 · 1 · (1.0 · 30/1.5) · 0.88 = 14.96.
TEST_F(Ermuedung, FatigueStrengthOfConcrete) {
  EXPECT_NEAR(Calc_fcd_fat(30, 1.0, 1.5, 0.85, 1.0), 14.96, 1e-12);
}

// The driver: plate kinds with two groups; with a single result slot the second half has no
// slots of its own and both groups write into slot 0 (no division by slots/2 = 0, no slot 1).
// Layers symmetric about the centroid share a centric tension equally (moment equilibrium), so
// each layer needs at least (N/2)/141.30: 100 kN → 7.077 cm² for group 0.
TEST_F(Ermuedung, DriverGroupsAndSlots) {
  SchwingEingabe e{};
  e.Querschnittsart = 5;
  e.Abmessungen[0] = 60, e.Abmessungen[1] = 30;
  e.d[0][0] = e.d[0][1] = e.d[1][0] = e.d[1][1] = 5;
  e.Materialsatz = &m;
  e.gamma_c_fat = 1.5, e.gamma_s_fat = 1.15;
  e.dsigma_Rsk_s = 162.5 / 1.15;
  e.gamma_F_fat = 1.0, e.Vereinfacht = 1, e.Stahl_Ein = 1, e.Beton_Ein = 0, e.Modus = 1;
  // Items 0, 2 form group 0 and items 1, 3 group 1 (G = 2).
  StbLastkombination liste[4]{};
  liste[0].N = 100, liste[2].N = 300;  // group 0: Δ 200 kN
  liste[1].N = 100, liste[3].N = 200;  // group 1: Δ 100 kN
  const double fyd = m.stahl[0].fyd, gs = m.gamma_s;
  {
    auto As = std::make_unique<double[]>(1);
    As[0] = 5;
    SchwingErgebnisse out{};
    EXPECT_EQ(Calc_Schwingnachweis(&e, liste, 4, 2, 1, As.get(), &out), 0);
    // The top layer has no slot and starts empty: it is raised from 0.1 cm² on its own, so the
    // bottom layer ends a few steps above the minimum.
    EXPECT_GE(As[0], 7.077);
    EXPECT_LT(As[0], 7.6);
  }
  // Four slots: the second group lands in slots 2 and 3.
  double As4[4] = {5, 5, 5, 5};
  SchwingErgebnisse out{};
  EXPECT_EQ(Calc_Schwingnachweis(&e, liste, 4, 2, 4, As4, &out), 0);
  EXPECT_NEAR(As4[0], 7.077, 0.11);
  EXPECT_EQ(As4[2], 5.0);  // Δσ = 100 kN/10 cm² = 100 < 141.3: not raised
  EXPECT_NEAR(out.sigma_max_0[2] - out.sigma_min_0[2], 100000.0, 10.0);  // kN/m²
  // The partial factors and design strengths are back.
  EXPECT_EQ(m.stahl[0].fyd, fyd);
  EXPECT_EQ(m.gamma_s, gs);
  // Too few load states.
  double As1[1] = {5};
  EXPECT_EQ(Calc_Schwingnachweis(&e, liste, 3, 2, 1, As1, &out), 0);
  EXPECT_EQ(As1[0], -3.0);
}

}  // namespace

namespace {

// The shear part needs the design values of the shear design: C30/37 with γc = 1.5 (fcd 17),
// B500 with fyd 434.78; the section kernel's laws get εc2 −2, εcu2 −3.5, n 2, εsu 25 ‰.
struct ErmuedungSchub : ::testing::Test {
  StbMaterialSatz m{};
  Schwingnachweis s{};
  double N[2] = {0, 0}, M[2] = {0, 0}, V[2] = {0, 0};
  void SetUp() override {
    Fill_Materialsatz(m, Norm::EN_Empfehlung, 30, 2.9);
    m.beton[0].eps_c2 = -2.0, m.beton[0].eps_c2u = -3.5, m.beton[0].n = 2.0;
    for (int j = 0; j < 2; ++j) m.stahl[j].ftd = m.stahl[j].fyd, m.stahl[j].eps_su = 25.0;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); }
  void Querschnitt(double h, double b, double As1) {
    Init_Schwingnachweis(&s);
    s.Querschnittsart = 0;
    s.Abmessungen[0] = h, s.Abmessungen[1] = b;
    s.d[0] = s.d[1] = 5;
    s.Materialsatz = &m;
    s.n = 2;
    s.N = N, s.M = M, s.V = V;
    s.As1 = As1, s.As2 = 0;
    s.Vereinfacht = 1;
    s.Schub_Ein = 1;
    s.fcd_fat = 12;
  }
};

// Slab 100 × 30 cm, d = 25 cm, Asl = 10 cm²/m, no links: VRd,c = 0.12 · 1.8944 · (100 · 0.004 ·
// 30)^(1/3) · 1000 · 250 = 130.11 kN (EN 1992-1-1 (6.2.a)). EN 1992-1-1 6.8.7 (4):
// V = 50 and −10 kN (6.80): (50/130.11)/(0.5 − 10/130.11) = 0.38429/0.42314 = 0.90818;
// V = 50 and 20 kN (6.79): 0.38429/(0.5 + 0.45 · 20/130.11) = 0.38429/0.56917 = 0.67518.
TEST_F(ErmuedungSchub, MemberWithoutLinks) {
  struct Case {
    double V2, ratio;
  } cases[] = {{-10, (50 / 130.11) / (0.5 - 10 / 130.11)}, {20, (50 / 130.11) / (0.5 + 0.45 * 20 / 130.11)}};
  for (const Case& c : cases) {
    Querschnitt(30, 100, 10);
    M[0] = M[1] = 20;
    V[0] = 50, V[1] = c.V2;
    s.Stahl_Ein = 0, s.Modus = 0;
    EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
    EXPECT_NEAR(s.Schub_Werte[3], 130.11, 0.01);  // VRd,c
    EXPECT_NEAR(s.Schub_Beton[0], c.ratio, 2e-4) << c.V2;
  }
  EXPECT_NEAR(s.Schub_Beton[0], 0.67518, 1e-4);
  // Without the simplified rule no criterion is given.
  Querschnitt(30, 100, 10);
  M[0] = M[1] = 20;
  V[0] = 50, V[1] = 20;
  s.Stahl_Ein = 0, s.Modus = 0, s.Vereinfacht = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.Schub_Beton[0], -1.0);
}

// Beam 30 × 60 cm, d = 55 cm, z = 0.9 d = 49.5 cm, links 10 cm²/m at 90°, strut 45°
// (tan θfat = 1): σsw = V/(z asw) = 100 kN/(0.495 m · 1000 mm²/m) = 202.02 and 606.06 N/mm².
// Permitted range (EN 1992-1-1 Table 6.3N, links): 162.5/1.15 = 141.30: the links grow by
// 404.04/141.30 = 2.8594 to 28.594 cm²/m (then ΔV/(z asw) = 141.30) (6.71).
TEST_F(ErmuedungSchub, LinkStressRangeRaisesTheLinks) {
  Querschnitt(60, 30, 20);
  M[0] = 50, M[1] = 150;
  V[0] = 100, V[1] = 300;
  s.asw = 10;
  s.theta_user = 45;
  s.dsigma_Rsk_w = 162.5 / 1.15;
  s.Beton_Ein = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  const double r = (300 - 100) * 1000 / (49.5 * 10) / (162.5 / 1.15);
  EXPECT_NEAR(r, 2.8594, 1e-4);
  EXPECT_NEAR(s.asw, 10 * r, 1e-6);
  EXPECT_NEAR(s.sigma_sw[0], 300 * 1000 / (49.5 * 10) / r, 1e-6);
  EXPECT_NEAR(s.sigma_sw[0] - s.sigma_sw[1], 162.5 / 1.15, 1e-6);
  // Stresses only: the links stay.
  Querschnitt(60, 30, 20);
  M[0] = 50, M[1] = 150;
  V[0] = 100, V[1] = 300;
  s.asw = 10, s.theta_user = 45, s.dsigma_Rsk_w = 162.5 / 1.15, s.Beton_Ein = 0, s.Modus = 0;
  EXPECT_FALSE(Calc_Schwingnachweis_Gruppe(1, &s));
  EXPECT_EQ(s.asw, 10.0);
  EXPECT_NEAR(s.sigma_sw[0], 606.06, 0.01);
}

// The driver hands the shear forces and link inputs on and keeps the raised links of the group.
TEST_F(ErmuedungSchub, DriverCarriesTheShearPart) {
  SchwingEingabe e{};
  e.Querschnittsart = 0;
  e.Abmessungen[0] = 60, e.Abmessungen[1] = 30;
  e.d[0][0] = e.d[0][1] = 5;
  e.Materialsatz = &m;
  e.gamma_c_fat = 1.5, e.gamma_s_fat = 1.15;
  e.gamma_F_fat = 1.0, e.Vereinfacht = 1, e.Stahl_Ein = 1, e.Beton_Ein = 0, e.Modus = 1;
  e.Schub_Ein = 1, e.asw = 10, e.Buegelstahl = 2, e.alpha = 90, e.theta_user = 45;
  e.dsigma_Rsk_w = 162.5 / 1.15;
  StbLastkombination liste[2]{};
  liste[0].M = 50, liste[0].V = 100;
  liste[1].M = 150, liste[1].V = 300;
  double As[2] = {20, 0};
  SchwingErgebnisse out{};
  EXPECT_EQ(Calc_Schwingnachweis(&e, liste, 2, 1, 2, As, &out), 0);
  EXPECT_NEAR(out.asw[0], 28.594, 1e-3);
  EXPECT_NEAR(out.sigma_sw[0][0] - out.sigma_sw[0][1], 1000 * 162.5 / 1.15, 1e-3);  // kN/m²
  // A link value below −0.001 switches the shear part off.
  e.asw = -1;
  out = SchwingErgebnisse{};
  EXPECT_EQ(Calc_Schwingnachweis(&e, liste, 2, 1, 2, As, &out), 0);
  EXPECT_EQ(out.asw[0], 0.0);
}

}  // namespace
