// Limit diameters of crack control (EN 1992-1-1 Table 7.2N and (7.6N)/(7.7N), DIN EN 1992-1-1/NA
// Table 7.2DE, DIN 1045-1, ÖNORM B 4700, DIN 1045 (7.88)) and the minimum reinforcement at first
// cracking under restraint, against the tables and hand calculations.
#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcchecks/check_material.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/limit_diameters.h"

namespace {

// Table 7.2N: w = 30, σs = 250 between 280 (12) and 240 (16): φs* = 15.0;
// w = 25 between the rows 30 (15.0) and 20 (8 + 0.75 · 4 = 11.0): 13.0; a row value alone;
// σs ≤ 30 takes the column 30.
TEST(Grenzdurchmesser, Table72N) {
  struct Fall {
    double w, sigma, phi;
  } faelle[] = {{30, 250, 15.0}, {25, 250, 13.0}, {30, 280, 12.0}, {40, 200, 32.0}, {10, 20, 40.0}, {50, 400, 8.0}};
  for (const Fall& f : faelle) {
    double phi = -1, faktor = -1;
    EXPECT_EQ(Get_Grenzdurchmesser_EC2(f.w, f.sigma, &phi, &faktor), 0);
    EXPECT_NEAR(phi, f.phi, 1e-12) << f.w << " " << f.sigma;
  }
}

// No table value: σs above 450 → raise by σs/450; a zero corner (w = 20, σs = 420, column 450 of
// row 20) → raise by 420/400; never below 1.001.
TEST(Grenzdurchmesser, RaiseRequests) {
  double phi = 0, faktor = 0;
  EXPECT_EQ(Get_Grenzdurchmesser_EC2(20, 420, &phi, &faktor), 1);
  EXPECT_NEAR(faktor, 1.05, 1e-12);
  EXPECT_EQ(Get_Grenzdurchmesser_EC2(30, 500, &phi, &faktor), 1);
  EXPECT_NEAR(faktor, 500.0 / 450.0, 1e-12);
  EXPECT_EQ(Get_Grenzdurchmesser_EC2(20, 400.2, &phi, &faktor), 1);
  EXPECT_NEAR(faktor, 1.001, 1e-12);
}

GrenzdurchmesserLage Lage(int variante, int na_de) {
  GrenzdurchmesserLage l{};
  l.variante = variante;
  l.na_de = na_de;
  l.sigma_s = 250;
  l.wk = 0.3;
  l.Es = 200000;
  l.fct_eff = 2.9;
  l.kt = 0.4;
  l.kzt0 = 1.0;
  // slab 100 × 30, d1 = 5 cm, ρp,eff = 0.01203 (As = 10.05 cm², Ac,eff = 835.3 cm²)
  l.b = 100, l.h = 30, l.d = 5, l.A = 3000;
  l.As = 10.05;
  l.Ac_eff = 10.05 / 0.01203;
  l.kc = 0.4;
  l.hcr = 15;
  return l;
}

// Forward rule, σs = 250, wk = 0.3, fct,eff = 2.9, pure bending of a 30 cm slab with h − d = 5 cm:
// EN 1992-1-1 (7.6N): φs = 15.0 · (2.9/2.9) · 0.4 · 15/(2 · 5) = 9.0 mm (the table's 15.0 mm
// alone would be too large for this thin slab);
// (7.7N) tension, hcr = h = 30: 15.0 · 30/(8 · 5) = 11.25 mm;
// DIN EN 1992-1-1/NA Table 7.2DE: φs* = 3.48·10⁶ · 0.3/250² = 16.704 mm, × fct,eff/2.9 = 1;
// DIN 1045-1: 18 · 200000 · 0.3/250² = 17.28 mm × max(0.6 · 250 · 0.01203, 2.9)/3.0 = 16.704 mm.
TEST(Grenzdurchmesser, ForwardByStandard) {
  double phi = 0, faktor = 0;
  GrenzdurchmesserLage l = Lage(4, 0);
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, 9.0, 1e-12);
  l.zug = 1;
  l.hcr = 30;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, 11.25, 1e-12);
  l = Lage(4, 1);
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, 16.704, 1e-12);
  l = Lage(1, 0);
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, 17.28 * 2.9 / 3.0, 1e-12);
  // A layer without stress takes no part: φ = 0.
  l.sigma_s = 0.0005;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_EQ(phi, 0.0);
}

// ÖNORM, wk = 0.15, σs = 320: raised by 320/300 before any table value is read.
// DIN 1045 (7.88), σs = 150, row 0, axis distance 5 cm, h = 100 cm: 36.01 · max(1, 0.1 · 100/5) =
// 72.02 → bounded to 60 mm; the spacing of the last cell, 25.01 cm.
TEST(Grenzdurchmesser, OenormAndOldDin) {
  double phi = 0, faktor = 0, abstand = 0, sigma = 0;
  GrenzdurchmesserLage l = Lage(3, 0);
  l.wk = 0.15;
  l.sigma_s = 320;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 1);
  EXPECT_NEAR(faktor, 320.0 / 300.0, 1e-12);
  l = Lage(0, 0);
  l.sigma_s = 150;
  l.fyd = 500;  // σs is limited to 0.8 fyd = 400 first
  l.h = 100;
  l.ds = 16;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, &abstand, &sigma), 0);
  EXPECT_EQ(phi, 60.0);
  EXPECT_NEAR(abstand, 25.01, 1e-12);
  // σs = 300 in row 2 (environment row 4): between 350 (5) and 280 (8): 5 + 50/70 · 3 = 7.143 mm,
  // × 2.0 = 14.286 mm; spacing between the cells 12 (10 cm) and 16 (15 cm): 12.86 cm.
  l.sigma_s = 300;
  l.umwelt = 4;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, &abstand, &sigma), 0);
  EXPECT_NEAR(phi, 2.0 * (5 + 50.0 / 70.0 * 3), 1e-12);
  EXPECT_NEAR(abstand, 10 + (phi - 12) / 4 * 5, 1e-12);
  // With a steel of fyd = 285.7 (βS/1.75) σs is first limited to 0.8 fyd = 228.57: between 240 (12)
  // and 200 (16): 13.143 mm, × 2.0.
  l.fyd = 500 / 1.75;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, &abstand, &sigma), 0);
  EXPECT_NEAR(sigma, 0.8 * 500 / 1.75, 1e-12);
  EXPECT_NEAR(phi, 2.0 * (12 + (240 - sigma) / 40 * 4), 1e-12);
}

// Inverse rule: Table 7.2N at w = 30: φ* = 12 → 280; between the rows w = 25, φ* = 12: row 30 280,
// row 20 between 8 (280) and 12 (240) → 240: 260; German annex √(3.48·10⁶ · 0.3/12) = 294.96;
// φ* at or above the row's value at 30 (40 mm) → −6; φ* below the first table value of row 20 (4 mm
// at 400) → 400.
TEST(Grenzdurchmesser, Inverse) {
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 12, 0.3, 200000, 0), 280.0, 1e-12);
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 12, 0.25, 200000, 0), 260.0, 1e-12);
  EXPECT_NEAR(Calc_Grenzspannung(4, 1, 12, 0.3, 200000, 0), std::sqrt(3.48e6 * 0.3 / 12), 1e-9);
  EXPECT_EQ(Calc_Grenzspannung(4, 0, 40, 0.3, 200000, 0), RISS_CODE_TABELLE);
  EXPECT_EQ(Calc_Grenzspannung(4, 0, 3, 0.2, 200000, 0), 400.0);
  EXPECT_NEAR(Calc_Grenzspannung(1, 0, 12, 0.3, 200000, 0), std::sqrt(18.0 * 200000 * 0.3 / 12), 1e-9);
  // DIN 1045 (7.88) row 0: φ* = 20 between 16 (350) and 25 (280): 350 − 4/9 · 70.
  EXPECT_NEAR(Calc_Grenzspannung(0, 0, 20, 0.3, 200000, 0), 350 - 4.0 / 9 * 70, 1e-9);
}

struct Mindest : rcchecks_test::RcchecksResetTest {
  StbMaterialSatz m{};
  Rissbreite r{};
  // Wall 25 cm (b = 100), d1 = d2 = 5 cm, Ø12, wk 0.3, kzt 1, fctm 2.9.
  void Wand(Norm norm, int zwang) {
    Fill_Materialsatz(m, norm, 30, 2.9);
    Init_Rissbreite(&r);
    r.Materialsatz = &m;
    r.Anzahl_Lagen = 2;
    r.Verfahren = 1;
    r.Zwangart = zwang;
    r.Platte = 1;
    r.b = 100, r.h = 25, r.A = 2500, r.I = 100.0 * 25 * 25 * 25 / 12, r.zs = 12.5;
    r.d[0] = r.d[1] = 5;
    r.ds[0] = r.ds[1] = 12;
    r.wk[0] = r.wk[1] = 0.3;
    r.kzt = 1.0;
    // centric: the cracking force fct,eff · A = 2.9 MN/m² · 0.25 m² = 725 kN
    r.F = zwang == RISS_ZWANG_ZENTRISCH ? 725.0 : 0.0;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// Centric restraint, EN 1992-1-1 recommended (7.1): k = 1.0 (h ≤ 300 mm), kc = 1.0,
// Act = 100 · 25/2 = 1250 cm² per face, σs = 280 (Table 7.2N, w 0.3, φ* = 12 · 2.9/2.9):
// As,min = 1.0 · 1.0 · 2.9 · 1250/280 = 12.95 cm² per face.
TEST_F(Mindest, CentricRestraintEnRecommended) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_ZENTRISCH);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 1.0, 1e-12);
  EXPECT_NEAR(r.fct_eff, 2.9, 1e-12);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.Act[i], 1250, 1e-9);
    EXPECT_NEAR(r.kc[i], 1.0, 1e-12);
    EXPECT_NEAR(r.sigma_s[i], 280, 1e-9);
    EXPECT_NEAR(r.As_min[i], 2.9 * 1250 / 280, 1e-9);
  }
  EXPECT_NEAR(r.As_min[0], 12.95, 0.005);
}

// Centric restraint, DIN EN 1992-1-1/NA: k = 0.8 (h ≤ 300 mm); Table 7.2DE
// σs = √(0.3 · 3.48·10⁶/12) = 294.96; (7.1) 1.0 · 0.8 · 2.9 · 1250/294.96 = 9.83 cm²;
// (NA.7.5.1): hc,ef = 2.5 d1 = 12.5 cm (Figure NA.7.1 d), h/d1 = 2 · 25/5 = 10), Ac,eff = 1250;
// max(0.8 · 2.9 · 1250/500 = 5.80 (fyk), 2.9 · 1250/294.96 = 12.29) = 12.29 → min(9.83, 12.29) = 9.83.
TEST_F(Mindest, CentricRestraintGermanAnnex) {
  Wand(Norm::EN_Deutschland, RISS_ZWANG_ZENTRISCH);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 0.8, 1e-12);
  EXPECT_NEAR(r.sigma_s[0], std::sqrt(0.3 * 3.48e6 / 12), 1e-9);
  EXPECT_NEAR(r.Ac_eff[0], 1250, 1e-9);
  EXPECT_NEAR(r.As_min[0], 0.8 * 2.9 * 1250 / std::sqrt(0.3 * 3.48e6 / 12), 1e-9);
  EXPECT_NEAR(r.As_min[1], 9.83, 0.005);
  // A thick wall (h = 80 cm, d1 = 5): k = 0.52; h/d1 = 32 → hc,ef = (2.5 + 0.05 · 22) · 5 = 18 cm;
  // (7.1) 0.52 · 2.9 · 4000/294.96 = 20.45; (NA.7.5.1) max(0.52 · 2.9 · 4000/500 = 12.06,
  // 2.9 · 1800/294.96 = 17.70) = 17.70 governs.
  r.h = 80, r.A = 8000, r.zs = 40, r.I = 100.0 * 80 * 80 * 80 / 12;
  r.F = 2.9 * 8000 / 10;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 0.52, 1e-12);
  EXPECT_NEAR(r.Ac_eff[0], 1800, 1e-9);
  EXPECT_NEAR(r.As_min[0], 2.9 * 1800 / std::sqrt(0.3 * 3.48e6 / 12), 1e-9);
}

// Bending restraint, EN 1992-1-1 recommended, F = 0: σc = 0, ht = h/2 = 12.5, Act = 1250,
// σm = 0, kc = 0.4 (7.2); σs = 280: As,min = 0.4 · 1.0 · 2.9 · 1250/280 = 5.18 cm²;
// Mcr = 2.9 · 130208/12.5 · 0.001 = 30.21 kNm.
TEST_F(Mindest, BendingRestraintEnRecommended) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_BIEGUNG);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.kc[0], 0.4, 1e-12);
  EXPECT_NEAR(r.Act[0], 1250, 1e-9);
  EXPECT_NEAR(r.As_min[0], 0.4 * 2.9 * 1250 / 280, 1e-9);
  EXPECT_NEAR(r.As_min[0], 5.18, 0.005);
  EXPECT_NEAR(r.Mcr[0], 2.9 * r.I / 12.5 * 0.001, 1e-9);
  EXPECT_NEAR(r.Mcr[1], -r.Mcr[0], 1e-9);
}

// kzt = 0 would make fct,eff = 0 and every limit diameter infinite: refused with −1, no NaN.
TEST_F(Mindest, ZeroKztRefused) {
  for (int zwang : {RISS_ZWANG_BIEGUNG, RISS_ZWANG_ZENTRISCH}) {
    for (Norm norm : {Norm::EN_Empfehlung, Norm::EN_Deutschland, Norm::DIN1045_1}) {
      Wand(norm, zwang);
      r.kzt = 0.0;
      EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 0);
      EXPECT_EQ(r.As_min[0], -1.0);
      EXPECT_FALSE(std::isnan(r.As_min[1]));
      Free_StbMaterialSatz(&m);
    }
  }
  EXPECT_STREQ(Riss_kzt_Meldung(), " Rissnachweis: k\xCE\\zt\xCEr ?\n");
}

// A centric restraint force below the cracking force: fct,eff drops to σc = 10 F/A.
TEST_F(Mindest, SmallRestraintForceLowersFctEff) {
  Wand(Norm::EN_Deutschland, RISS_ZWANG_ZENTRISCH);
  r.F = 500;
  Calc_Mindestbewehrung_Riss(&r);
  EXPECT_NEAR(r.fct_eff, 2.0, 1e-12);
}

// The restraint kind "none" and method 0 give zeros; glass-fibre bars are refused with limit
// diameters.
TEST_F(Mindest, NothingToDoAndGlassFibre) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_KEIN);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_EQ(r.As_min[0], 0.0);
  r.Zwangart = RISS_ZWANG_BIEGUNG;
  m.stahl[0].guete = 5;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 0);
  EXPECT_EQ(r.As_min[0], -1.0);
}

}  // namespace
