// Creep coefficient and shrinkage strain against hand calculations of EN 1992-1-1, Annex B and
// 3.1.4, and of DIN 1045-1, 9.1.4 with DAfStb Heft 525 (MC 90 forms); strength development.
#include "standards/creep_shrinkage.h"

#include "text/cp850.h"

#include <gtest/gtest.h>
#include "standards/reset_fixture.h"

#include <cmath>
#include <string>

namespace {

constexpr int ZEMENT_42_5_N = 2;  // group N: α = 0, α_ds1 = 4, α_ds2 = 0.12, α_as = 700
constexpr double T_INF = 1e9;     // any t from 25550 days on is t = ∞

class CreepShrinkage : public standards_test::StandardsResetTest {
 protected:
  void TearDown() override { StandardsResetTest::TearDown(); }
};

// C30/37 (fcm = 38), 42.5 N, t0 = 28 d, t = ∞; the same numbers under both forms, as fcm > 35:
//   α1 = (35/38)^0.7 = 0.9441, α2 = (35/38)^0.2 = 0.9837, α3 = (35/38)^0.5 = 0.9597
//   β(fcm) = 16.76/√38 = 2.7188 (EN 1992-1-1 (B.4) prints 16.8, the rounded 5.3 √10 of MC 90)
//   β(t0) = 1/(0.1 + 28^0.2) = 1/(0.1 + 1.9477) = 0.4884; Δt = 25550 - 28 = 25522
// Case 1: RH 50 %, h0 150 mm: (h0/1000)^(1/3) = 0.5313
//   φ_RH = (1 + 0.5 × 0.9441/0.5313) × 0.9837 = 1.8576; φ0 = 1.8576 × 2.7188 × 0.4884 = 2.4669
//   β_H = 1.5 (1 + 0.6^18) 150 + 250 × 0.9597 = 465.0; β_c = (25522/25987)^0.3 = 0.99460
//   φ = 2.4669 × 0.99460 = 2.4536
// Case 2: RH 80 %, h0 600 mm: (0.6)^(1/3) = 0.8434
//   φ_RH = (1 + 0.2 × 0.9441/0.8434) × 0.9837 = 1.2039; φ0 = 1.5988
//   β_H = 1.5 (1 + 0.96^18) 600 + 239.9 = 1571.6 > 1500 × 0.9597 = 1439.6 → 1439.6
//   β_c = (25522/26961.6)^0.3 = 0.98367; φ = 1.5727
TEST_F(CreepShrinkage, CreepCoefficientOfC30BothForms) {
  for (int norm : {4, 21, 1}) {
    Set_Kriech_Norm(norm);
    SCOPED_TRACE(norm);
    KriechzahlWerte w = Calc_Kriechzahl_Werte(50.0, ZEMENT_42_5_N, 150.0, 28.0, T_INF, 38.0);
    EXPECT_NEAR(w.alpha1, 0.9441, 5e-5);
    EXPECT_NEAR(w.phi_RH, 1.8576, 5e-5);
    EXPECT_NEAR(w.beta_fcm, 2.7188, 5e-5);
    EXPECT_NEAR(w.beta_t0, 0.4884, 5e-5);
    EXPECT_NEAR(w.beta_H, 465.0, 0.05);
    EXPECT_NEAR(w.beta_c, 0.99460, 5e-6);
    EXPECT_NEAR(w.phi, 2.4536, 1e-4);
    EXPECT_NEAR(Calc_Kriechzahl(80.0, ZEMENT_42_5_N, 600.0, 28.0, T_INF, 38.0), 1.5727, 1e-4);
    EXPECT_NEAR(Calc_Kriechzahl_Werte(80.0, ZEMENT_42_5_N, 600.0, 28.0, T_INF, 38.0).beta_H, 1439.6, 0.05);
  }
}

// The forms differ below fcm 35: C20/25 (fcm 28), RH 50 %, h0 150 mm, t0 28 d, t = ∞.
//   β(fcm) = 16.76/√28 = 3.1673, β(t0) = 0.4884
//   Eurocode (α = 1): φ_RH = 1 + 0.5/0.5313 = 1.9410; φ0 = 3.0030; β_H = 225.0 + 250 = 475.0;
//     β_c = (25522/25997)^0.3 = 0.99448; φ = 2.9864
//   DIN 1045-1 (α1 = 1.25^0.7 = 1.1691, α2 = 1.25^0.2 = 1.0456, α3 = 1.25^0.5 = 1.1180):
//     φ_RH = (1 + 0.5 × 1.1691/0.5313) × 1.0456 = 2.1960; φ0 = 3.3974; β_H = 225.0 + 279.5 = 504.5;
//     β_c = 0.99414; φ = 3.3775
TEST_F(CreepShrinkage, CreepCoefficientBelowFcm35DependsOnTheForms) {
  Set_Kriech_Norm(4);
  EXPECT_NEAR(Calc_Kriechzahl(50.0, ZEMENT_42_5_N, 150.0, 28.0, T_INF, 28.0), 2.9864, 1e-4);
  KriechzahlWerte w = Calc_Kriechzahl_Werte(50.0, ZEMENT_42_5_N, 150.0, 28.0, T_INF, 30.0);
  EXPECT_EQ(w.alpha1, 1.0);
  EXPECT_NEAR(w.beta_fcm, 3.06, 0.005);  // 16.76/√30
  Set_Kriech_Norm(1);
  EXPECT_NEAR(Calc_Kriechzahl(50.0, ZEMENT_42_5_N, 150.0, 28.0, T_INF, 28.0), 3.3775, 1e-4);
}

TEST_F(CreepShrinkage, CreepCoefficientWorkedExampleAndTimes) {
  Set_Kriech_Norm(4);
  // RH 50, h0 200, C30/37: φ_RH = 1.777, β_H = 540, β_c(25550) = 0.9937, φ = 2.346.
  KriechzahlWerte w = Calc_Kriechzahl_Werte(50.0, ZEMENT_42_5_N, 200.0, 28.0, 25550.0, 38.0);
  EXPECT_NEAR(w.phi_RH, 1.7777, 5e-5);
  EXPECT_NEAR(w.beta_H, 540.0, 0.05);
  EXPECT_NEAR(w.phi, 2.346, 5e-4);
  // After one year (Δt = 337 d, case 1 above): β_c = (337/(465.0 + 337))^0.3 = 0.77098, φ = 1.9019.
  EXPECT_NEAR(Calc_Kriechzahl(50.0, ZEMENT_42_5_N, 150.0, 28.0, 365.0, 38.0), 1.9019, 1e-4);
  // Cement group R, t0 = 1 d: t0,eff = 1 × (9/(2 + 1) + 1)^1 = 4 d. Group S: 1 × 4^-1 → 0.5 d.
  EXPECT_NEAR(Calc_Kriechzahl_Werte(50.0, 3, 150.0, 1.0, T_INF, 38.0).t0_eff, 4.0, 1e-12);
  EXPECT_EQ(Calc_Kriechzahl_Werte(50.0, 0, 150.0, 1.0, T_INF, 38.0).t0_eff, 0.5);
}

TEST_F(CreepShrinkage, MissingOrBadInputsGiveZeroNotNaN) {
  for (int norm : {1, 4}) {
    Set_Kriech_Norm(norm);
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 0.0, 28.0, T_INF, 38.0), 0.0);
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 150.0, 28.0, T_INF, 0.0), 0.0);
    EXPECT_EQ(Calc_Kriechzahl(50.0, 2, 150.0, 28.0, 10.0, 38.0), 0.0);  // t below t0: no creep
    EXPECT_EQ(Calc_Schwindmass(50.0, 2, 0.001, 0.0, T_INF, 38.0, 30.0), 0.0);
    EXPECT_EQ(Calc_Schwindmass_Werte(50.0, 2, 150.0, 40.0, 30.0, 38.0, 30.0).eps_cd, 0.0);  // t < ts: no drying
    double phi = Calc_Kriechzahl(50.0, 2, 150.0, -5.0, -1.0, 38.0);
    EXPECT_FALSE(std::isnan(phi));
    EXPECT_FALSE(std::isnan(Calc_Schwindmass(50.0, 2, 150.0, -5.0, -1.0, 38.0, 30.0)));
    // A cement class out of 0-5 takes the nearest class.
    EXPECT_EQ(Calc_Kriechzahl(50.0, 9, 150.0, 1.0, T_INF, 38.0), Calc_Kriechzahl(50.0, 5, 150.0, 1.0, T_INF, 38.0));
    EXPECT_EQ(Calc_Kriechzahl(50.0, -2, 150.0, 1.0, T_INF, 38.0), Calc_Kriechzahl(50.0, 0, 150.0, 1.0, T_INF, 38.0));
  }
  EXPECT_STREQ(Get_Zement_Klasse_Name(7), "52.5 R");
  EXPECT_STREQ(Get_Zement_Gruppe_Name(0), "S");
}

// Eurocode shrinkage, C30/37 (fck 30, fcm 38), group N, ts = 7 d, t = ∞ (Δt = 25543 d):
//   ε_ca = 2.5 (30 - 10) 10⁻⁶ × β_as(25550) = 0.0500 ‰ (β_as = 1 - e^(-0.2 × 159.8) = 1.0000)
// Case 1: RH 50 %, h0 150 mm:
//   β_RH = 1.55 (1 - 0.5³) = 1.35625; ε_cd,0 = 0.85 × 660 × e^(-0.456) × 1.35625 = 0.48224 ‰
//   β_ds = 25543/(25543 + 0.04 √150³ = 73.48) = 0.99713; k_h = 1 - 0.0015 × 50 = 0.925
//   ε_cd = 0.48224 × 0.99713 × 0.925 = 0.44479 ‰; ε_cs = -0.4948 ‰
// Case 2: RH 80 %, h0 600 mm:
//   β_RH = 1.55 (1 - 0.512) = 0.7564; ε_cd,0 = 0.26895 ‰; β_ds = 25543/(25543 + 587.9) = 0.97750
//   k_h = 0.70; ε_cd = 0.18403 ‰; ε_cs = -0.2340 ‰
TEST_F(CreepShrinkage, EurocodeShrinkageOfC30) {
  for (int norm : {4, 21}) {
    Set_Kriech_Norm(norm);
    SchwindmassWerte w = Calc_Schwindmass_Werte(50.0, ZEMENT_42_5_N, 150.0, 7.0, T_INF, 38.0, 30.0);
    EXPECT_NEAR(1000.0 * w.eps_ca, 0.0500, 5e-5);
    EXPECT_NEAR(1000.0 * w.eps_cd0, 0.48224, 5e-6);
    EXPECT_NEAR(w.beta_ds, 0.99713, 5e-6);
    EXPECT_DOUBLE_EQ(w.k_h, 0.925);
    EXPECT_NEAR(w.eps_cs, -0.4948, 1e-4);
    EXPECT_NEAR(Calc_Schwindmass(80.0, ZEMENT_42_5_N, 600.0, 7.0, T_INF, 38.0, 30.0), -0.2340, 1e-4);
  }
  // Worked example: RH 50, h0 200, ts 0: k_h 0.85, β_ds 0.996, ε_cs = -0.458 ‰.
  Set_Kriech_Norm(4);
  EXPECT_NEAR(Calc_Schwindmass(50.0, ZEMENT_42_5_N, 200.0, 0.0, 25550.0, 38.0, 30.0), -0.458, 5e-4);
}

TEST_F(CreepShrinkage, EurocodeKhFollowsTable3_3) {
  Set_Kriech_Norm(4);
  // EN 1992-1-1, Table 3.3: h0 100 → 1.0, 200 → 0.85, 300 → 0.75, ≥ 500 → 0.70, linear between.
  struct { double h0, k_h; } rows[] = {{50, 1.0}, {100, 1.0}, {150, 0.925}, {200, 0.85}, {250, 0.80},
                                       {300, 0.75}, {400, 0.725}, {500, 0.70}, {900, 0.70}};
  for (auto r : rows)
    EXPECT_NEAR(Calc_Schwindmass_Werte(50.0, 2, r.h0, 0.0, T_INF, 38.0, 30.0).k_h, r.k_h, 1e-12) << r.h0;
}

// DIN 1045-1 shrinkage, C30/37 (fcm 38), cement 42.5 N (α_as 700, α_ds1 4, α_ds2 0.12), ts 7 d:
//   ε_cas = 700 (38/98)^2.5 10⁻⁶ × β_as = 0.06554 ‰
//   ε_cds,0 = (220 + 440) e^(-0.12 × 3.8) 10⁻⁶ = 0.41832 ‰; β_s1 = (35/38)^0.1 = 0.99181
// Case 1: RH 50 %, h0 150 mm: β_RH = 1.35625; β_ds = √(25543/(350 × 1.5² + 25543)) = 0.98493
//   ε_cds = 0.41832 × 1.35625 × 0.98493 = 0.55879 ‰; ε_cs = -0.6243 ‰
// Case 2: RH 80 %, h0 600 mm: β_RH = 0.7564; β_ds = √(25543/(12600 + 25543)) = 0.81833
//   ε_cds = 0.25893 ‰; ε_cs = -0.3245 ‰
TEST_F(CreepShrinkage, DinShrinkageOfC30) {
  Set_Kriech_Norm(1);
  SchwindmassWerte w = Calc_Schwindmass_Werte(50.0, ZEMENT_42_5_N, 150.0, 7.0, T_INF, 38.0, 30.0);
  EXPECT_NEAR(1000.0 * w.eps_ca, 0.06554, 5e-6);
  EXPECT_NEAR(1000.0 * w.eps_cd0, 0.41832, 5e-6);
  EXPECT_NEAR(w.beta_ds, 0.98493, 5e-6);
  EXPECT_NEAR(w.eps_cs, -0.6243, 1e-4);
  EXPECT_NEAR(Calc_Schwindmass(80.0, ZEMENT_42_5_N, 600.0, 7.0, T_INF, 38.0, 30.0), -0.3245, 1e-4);
}

// Above RH = 99 β_s1 % (98.19 % for fcm 38) the concrete swells (MC 90 / Heft 525: β_RH = +0.25
// against -1.55 β_sRH for drying): the drying part changes sign, it does not add shortening.
// RH 99 %, h0 300 mm: β_ds = √(25543/(3150 + 25543)) = 0.94351; ε_cds = -0.25 × 0.41832 × 0.94351
// = -0.09867 ‰ (swelling); ε_cs = -(0.06554 - 0.09867) = +0.0331 ‰.
// RH 98 % (below the threshold): β_RH = 1.55 (1 - 0.98³) = 0.09115; ε_cs = -(0.06554 + 0.03598) = -0.1015 ‰.
TEST_F(CreepShrinkage, DinShrinkageAboveTheHumidityThresholdIsSwelling) {
  Set_Kriech_Norm(1);
  SchwindmassWerte w = Calc_Schwindmass_Werte(99.0, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 38.0, 30.0);
  EXPECT_NEAR(w.beta_s1, 0.99181, 5e-6);
  EXPECT_EQ(w.beta_RH, -0.25);
  EXPECT_NEAR(1000.0 * w.eps_cd, -0.09867, 5e-6);
  EXPECT_NEAR(w.eps_cs, 0.0331, 1e-4);
  double below = Calc_Schwindmass(98.0, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 38.0, 30.0);
  double above = Calc_Schwindmass(98.5, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 38.0, 30.0);
  EXPECT_NEAR(below, -0.1015, 1e-4);
  EXPECT_GT(above, below);  // wetter concrete never shrinks more
  EXPECT_GT(Calc_Schwindmass(100.0, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 38.0, 30.0), 0.0);
  // Without autogenous part (fcm missing) the swelling alone remains: β_s1 takes its limit 1.
  SchwindmassWerte m = Calc_Schwindmass_Werte(99.5, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 0.0, 0.0);
  EXPECT_EQ(m.eps_ca, 0.0);
  EXPECT_EQ(m.beta_s1, 1.0);
  EXPECT_GT(m.eps_cs, 0.0);
  EXPECT_LT(Calc_Schwindmass(98.0, ZEMENT_42_5_N, 300.0, 7.0, T_INF, 0.0, 0.0), 0.0);
}

TEST_F(CreepShrinkage, StrengthDevelopment) {
  // EN 1992-1-1 (3.2): β_cc(t) = exp(s (1 - √(28/t))); 1 at 28 days.
  Set_Kriech_Norm(4);
  EXPECT_DOUBLE_EQ(Calc_Betafestigkeit_Alter(0, 28.0), 1.0);
  EXPECT_NEAR(Calc_Betafestigkeit_Alter(0, 7.0), std::exp(0.38 * (1.0 - 2.0)), 1e-15);  // 0.684
  EXPECT_NEAR(Calc_Betafestigkeit_Alter(2, 7.0), std::exp(-0.25), 1e-15);                // 0.779
  EXPECT_NEAR(Calc_Betafestigkeit_Alter(5, 7.0), std::exp(-0.20), 1e-15);                // 0.819
  // DIN 1045-1: s = 0.2 for every class.
  Set_Kriech_Norm(1);
  EXPECT_NEAR(Calc_Betafestigkeit_Alter(0, 7.0), std::exp(-0.20), 1e-15);
  EXPECT_EQ(Calc_Betafestigkeit_Alter(0, 0.0), 0.0);
  EXPECT_EQ(Get_Kriech_Norm(), 1);
}

std::string Utf8(const std::string& s) { return cp850::To_Utf8(s); }

TEST_F(CreepShrinkage, ReportTextOfTheCreepCoefficient) {
  Set_Kriech_Norm(4);
  KriechzahlWerte w = Calc_Kriechzahl_Werte(50.0, ZEMENT_42_5_N, 150.0, 28.0, T_INF, 38.0);
  std::string text = Format_Kriechzahl_Text(w);
  // Head of a final value: ": " φ ╬\ ∞ ╬r as bytes.
  EXPECT_EQ(text.substr(0, 22), "\xCE_Kriechzahl\xCEr: \xDA\xCE\\\xEC\xCEr");
  // α is the mark-up byte 0xBA, the raised dot "╬/.╬r" stands for a multiplication.
  EXPECT_NE(text.find("\xBA\xCE\\1\xCEr"), std::string::npos);
  EXPECT_EQ(Utf8(text),
            "╬_Kriechzahl╬r: φ╬\\∞╬r = φ╬\\0╬r╬/.╬rβ╬\\c╬r = 2.454  mit  φ╬\\0╬r = φ╬\\RH╬r╬/.╬rβ╬\\fcm╬r╬/.╬r"
            "β╬\\t0╬r = 2.467, φ╬\\RH╬r = (1+(1-RH/100)/(0.1╬/.╬rh╬\\0╬r/100)╬/1/3╬r╬/.╬r║╬\\1╬r)╬/.╬r║╬\\2╬r"
            " = 1.858,\n"
            "  β╬\\fcm╬r = 16.76/f╬\\cm╬r╬/1/2╬r = 2.719, β╬\\t0╬r = 1/(0.1+t╬\\0,eff╬r╬/0.2╬r) = 0.488, "
            "t╬\\0,eff╬r = t╬\\0╬r╬/.╬r(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/║╬r = 28.0 d ≥ 0.5 d,\n"
            "  ║ = 0 für Zementgruppe N, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = 0.94, ║╬\\2╬r = f╬\\cm╬r╬/0.2╬r = 0.98, "
            "β╬\\c╬r = (Δt/(β╬\\H╬r+Δt)╬/0.3╬r = 0.995,\n"
            "  Δt = t-t╬\\0╬r = 25522 d, β╬\\H╬r = 150╬/.╬r(1+(1.2╬/.╬rRH/100)╬/18╬r╬/.╬rh╬\\0╬r/100+250╬/.╬r"
            "║╬\\3╬r) = 465 ≤ 1500╬/.╬r║╬\\3╬r, ║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = 0.96\n");
  // At a finite time the head gives the time in hours and φ(t).
  KriechzahlWerte f = Calc_Kriechzahl_Werte(50.0, ZEMENT_42_5_N, 150.0, 28.0, 35.0, 38.0);
  std::string head = Utf8(Format_Kriechzahl_Text(f));
  EXPECT_EQ(head.substr(0, head.find(" = φ")), "╬_Kriechzahl╬r zum Zeitpunkt t = 840 h: φ╬\\t╬r");
  EXPECT_NE(head.find("Δt = t-t╬\\0╬r = 7.00 d,"), std::string::npos);
}

TEST_F(CreepShrinkage, ReportTextOfTheShrinkageStrain) {
  Set_Kriech_Norm(4);
  SchwindmassWerte w = Calc_Schwindmass_Werte(50.0, ZEMENT_42_5_N, 150.0, 7.0, T_INF, 38.0, 30.0);
  EXPECT_EQ(Utf8(Format_Schwindmass_Text(w)),
            "╬_Schwindmaß╬r: ε╬\\cs╬r = -(ε╬\\cas╬r+ε╬\\cds╬r) = -0.495‰  wobei\n"
            "  autogenes Schwinden: ε╬\\cas╬r = ε╬\\cas,0╬r╬/.╬rβ╬\\as╬r = 0.050‰  mit  ε╬\\cas,0╬r = "
            "2.5╬/.╬r(f╬\\ck╬r-10) = 0.050‰, β╬\\as╬r = 1-e╬/-0.2╬/.╬r╬/t╬/1/2╬r = 1.000\n"
            "  Trocknungsschwinden: ε╬\\cds╬r = ε╬\\cds,0╬r╬/.╬rβ╬\\ds╬r╬/.╬rk╬\\h╬r = 0.445‰  mit  "
            "ε╬\\cds,0╬r = 0.85╬/.╬r((220+110╬/.╬r║╬\\ds1╬r)╬/.╬re╬/-║╬\\ds2╬r╬/.╬r╬/f╬\\cm╬r╬//10╬r)╬/.╬r"
            "β╬\\RH╬r = 0.482‰,\n"
            "    k╬\\h╬r = 0.93 für h╬\\0╬r = 15.0 cm, ║╬\\ds1╬r = 4.0 und ║╬\\ds2╬r = 0.12 für Zementgruppe N,\n"
            "    β╬\\RH╬r = 1.55╬/.╬r(1-(RH/100)╬/3╬r) = 1.356 für RH = 50%, β╬\\ds╬r = Δt/(Δt+0.04╬/.╬r"
            "(h╬\\0╬r╬/3╬r)╬/1/2╬r) = 0.997, Δt = t-t╬\\s╬r = 25543 d\n");
  Set_Kriech_Norm(1);
  EXPECT_EQ(Format_Schwindmass_Text(Calc_Schwindmass_Werte(50.0, 2, 150.0, 7.0, T_INF, 38.0, 30.0)), "");
}

}  // namespace
