// Limit diameters of crack control (EN 1992-1-1 Table 7.2N and (7.6N)/(7.7N), DIN EN 1992-1-1/NA
// Table 7.2DE, DIN 1045-1, ÖNORM B 4700, DIN 1045 (7.88)) and the minimum reinforcement at first
// cracking under restraint, against the tables and hand calculations.
#include <gtest/gtest.h>
#include "rcchecks/reset_fixture.h"

#include <cmath>

#include "rcdesign/check_material.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/limit_diameters.h"

namespace {

// Table 7.2N: w = 30, σs = 250 between 280 (12) and 240 (16): φs* = 15.0;
// w = 25 between the rows 30 (15.0) and 20 (8 + 0.75 · 4 = 11.0): 13.0; a row value alone;
// σs = 30 on row 10 its last value, 40 mm.
// Below the stress at which a row reaches its largest diameter φR = 40 mm (row 40 at 160,
// row 30 at 120, row 20 at 90, row 10 at 30 N/mm²) the row is continued by the relation the
// table rests on, φs* ∝ wk/σs² (EN 1992-1-1 7.3.4 with the assumptions of the table's note;
// DIN EN 1992-1-1/NA (7.7DE): φs* = wk · 3.48·10⁶/σs²), from its point (φR, σR):
//   row 10, σs = 20: 40 · (30/20)² = 90 mm (the flat column 30 gave 40 mm before);
//   row 30, σs = 100: 40 · (120/100)² = 57.6 mm; σs = 120 the table's 40 mm;
//   row 40, σs = 80: 40 · (160/80)² = 160 mm;
//   w = 25, σs = 100: row 30 57.6, row 20 between 120 (32) and 90 (40) 37.333 → 47.467 mm.
TEST(Grenzdurchmesser, Table72N) {
  struct Fall {
    double w, sigma, phi;
    bool fortgesetzt;
  } faelle[] = {{30, 250, 15.0, false},  {25, 250, 13.0, false}, {30, 280, 12.0, false},
                {40, 200, 32.0, false},  {10, 30, 40.0, false},  {50, 400, 8.0, false},
                {10, 20, 90.0, true},    {30, 100, 57.6, true},  {30, 120, 40.0, false},
                {40, 80, 160.0, true},   {25, 100, (57.6 + 32.0 + 20.0 / 30.0 * 8.0) / 2.0, true}};
  for (const Fall& f : faelle) {
    double phi = -1, faktor = -1;
    bool fortgesetzt = !f.fortgesetzt;
    EXPECT_EQ(Get_Grenzdurchmesser_EC2(f.w, f.sigma, &phi, &faktor, &fortgesetzt), 0);
    EXPECT_NEAR(phi, f.phi, 1e-9) << f.w << " " << f.sigma;
    EXPECT_EQ(fortgesetzt, f.fortgesetzt) << f.w << " " << f.sigma;
  }
}

// The continued table both ways: the inverse rule gives back the stress of every diameter the
// forward rule gave (a stress for every φs*), and for a diameter beyond a row's largest one
// (40 mm) never a stress above the one the table gives that diameter (σR of the row).
TEST(Grenzdurchmesser, Table72NContinuedBothWays) {
  const double sigma_R[4] = {160, 120, 90, 30};  // rows 40, 30, 20, 10
  for (int r = 0; r < 4; ++r) {
    const double w = Grenzdurchmesser_EC2_w[r];
    for (double sigma : {1.0, 10.0, 25.0, 29.0, 55.0, 80.0, 100.0, 119.0, 150.0}) {
      if (sigma >= sigma_R[r]) continue;
      double phi = 0, faktor = 0;
      ASSERT_EQ(Get_Grenzdurchmesser_EC2(w, sigma, &phi, &faktor), 0);
      EXPECT_GT(phi, 40.0);
      bool fortgesetzt = false;
      const double s = Calc_Grenzspannung(4, 0, phi, w / 100.0, 200000, 0, &fortgesetzt);
      EXPECT_NEAR(s, sigma, 1e-9) << "w " << w;
      EXPECT_TRUE(fortgesetzt);
      EXPECT_LT(s, sigma_R[r]);
    }
  }
}

// The table holds EN 1992-1-1 Table 7.2N ("Maximum bar diameters φs* for crack control",
// σs = 160 … 450 N/mm², wk = 0.4, 0.3, 0.2 mm) cell by cell, extended by the columns 120 … 30 and
// the row 0.1 mm (the report names it so). The point each row is continued from is its largest
// diameter, 40 mm, where the extended row first reaches it: 0.4 mm at 160 (Table 7.2N's own
// cell), 0.3 mm at 120, 0.2 mm at 90, 0.1 mm at 30 N/mm²; beyond the rows the outer row; between
// two rows no single point.
TEST(Grenzdurchmesser, Table72NOfTheStandardAndTheContinuationPoints) {
  const double sigma[8] = {450, 400, 360, 320, 280, 240, 200, 160};
  const double en[3][8] = {{6, 8, 10, 12, 16, 20, 32, 40}, {5, 6, 8, 10, 12, 16, 25, 32}, {0, 4, 5, 6, 8, 12, 16, 25}};
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 8; ++j) {
      EXPECT_EQ(Grenzdurchmesser_EC2_sigma[j], sigma[j]);
      EXPECT_EQ(Grenzdurchmesser_EC2[r][j], en[r][j]) << "wk 0." << 4 - r << ", sigma " << sigma[j];
    }
  struct Fall {
    double w;
    bool ein_punkt;
    double sigma_R;
  } faelle[] = {{40, true, 160}, {30, true, 120}, {20, true, 90}, {10, true, 30},
                {50, true, 160}, {5, true, 30},   {25, false, 0},  {35, false, 0}};
  for (const Fall& f : faelle) {
    double s = -1, phi = -1;
    EXPECT_EQ(Get_Grenzdurchmesser_EC2_Fortsetzung(f.w, &s, &phi), f.ein_punkt) << f.w;
    if (!f.ein_punkt) continue;
    EXPECT_EQ(s, f.sigma_R) << f.w;
    EXPECT_EQ(phi, 40.0) << f.w;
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

// DIN 1045-1, 11.2.3, Table 20: the limit diameters d_s* by σs and wk as the table prints them
// (whole millimetres), which the forward rule must give with fct,eff = fct0 = 3.0 MN/m² and a
// first term of (132) below the bound (d_s = d_s* · fct,eff/fct0 = d_s*):
//   σs [MN/m²]   160  200  240  280  320  360  400  450
//   wk 0.4 mm     56   36   25   18   14   11    9    7
//   wk 0.3 mm     42   27   19   14   11    8    7    5
//   wk 0.2 mm     28   18   13    9    7    6    5    4
// The table rests on d_s* = 3.6·10⁶ · wk/σs² (σs in MN/m², d_s* in mm; 18 Es wk/σs² with
// Es = 200000 MN/m²): wk 0.3, σs 160: 1.08·10⁶/25600 = 42.19 → 42; 3.48·10⁶ (Table 7.2DE of
// DIN EN 1992-1-1/NA) would give 40.78 → 41, which the table does not print.
TEST(Grenzdurchmesser, Din1045_1Table20) {
  const double sigma[8] = {160, 200, 240, 280, 320, 360, 400, 450};
  const struct {
    double wk;
    double ds[8];
  } zeilen[] = {{0.4, {56, 36, 25, 18, 14, 11, 9, 7}},
                {0.3, {42, 27, 19, 14, 11, 8, 7, 5}},
                {0.2, {28, 18, 13, 9, 7, 6, 5, 4}}};
  for (const auto& z : zeilen)
    for (int j = 0; j < 8; ++j) {
      GrenzdurchmesserLage l = Lage(1, 0);
      l.wk = z.wk;
      l.sigma_s = sigma[j];
      l.fct_eff = 3.0;
      l.As = 1.0;  // σs · 1/(4 · 5 · 100) ≤ 0.23 < 3.0: the bound governs
      double phi = 0, faktor = 0;
      ASSERT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
      EXPECT_NEAR(phi, z.ds[j], 0.5) << "wk " << z.wk << " sigma " << sigma[j];
    }
}

// DIN 1045-1, 11.2.3 (132), the limit diameter under load:
//   d_s = d_s* · σs · As/(4 (h − d) b fct0) ≥ d_s* · fct,eff/fct0,  fct0 = 3.0 MN/m²,
// with (h − d) the axis distance of the layer and b the width; the effective tension area of the
// crack-width calculation does not enter.
//  - The first term governs: σs = 200, wk 0.3 (d_s* = 27.0 mm), As = 30 cm², h − d = 5 cm,
//    b = 100 cm: 200 · 30/(4 · 5 · 100) = 3.0 > fct,eff 2.9 → d_s = 27.0 · 3.0/3.0 = 27.0 mm.
//  - A thin wall where (h − x)/2 bounds Ac,eff (here 400 cm², half of 2.5 · 5 · 100 = 1250):
//    the area changes nothing: σs = 230.94, As = 14.28 cm², fct,eff = 2.21, wk 0.3:
//    d_s* = 1.08·10⁶/230.94² = 20.250 mm; first term 20.250 · 230.94 · 14.28/(4 · 5 · 100 · 3.0)
//    = 11.13 mm; bound 20.250 · 2.21/3.0 = 14.92 mm, which governs.
//  - Without an axis distance (h − d = 0) the first term has no value: the bound alone.
TEST(Grenzdurchmesser, Din1045_1UnderLoadBy132) {
  double phi = 0, faktor = 0;
  GrenzdurchmesserLage l = Lage(1, 0);
  l.sigma_s = 200;
  l.As = 30;
  l.Ac_eff = 1250;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, 27.0, 1e-9);
  l.sigma_s = 230.94;
  l.As = 14.28;
  l.fct_eff = 2.21;
  l.h = 22;
  l.Ac_eff = 400;
  const double stern = 1.08e6 / (230.94 * 230.94);
  EXPECT_NEAR(stern, 20.250, 0.0005);
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, stern * 2.21 / 3.0, 1e-9);
  EXPECT_NEAR(phi, 14.92, 0.005);
  // The first term alone, with fct,eff lowered below it: 11.13 mm.
  l.fct_eff = 1.0;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, stern * 230.94 * 14.28 / 6000.0, 1e-9);
  EXPECT_NEAR(phi, 11.13, 0.005);
  l.d = 0;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0);
  EXPECT_NEAR(phi, stern * 1.0 / 3.0, 1e-9);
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

// ÖNORM B 4700, 3.4.10, tables of the limit diameters by wk (0.15 and 0.30 mm), by the
// stress and by r = μ[%]/√kzt0 (μ = 100 As/Ac,eff); linear in σs on the two rows that enclose r,
// then in r (below 0.25 through the rows 0.25 and 0.5; from 2.5 on the row 2.5 alone); between
// the two tables linear in wk. Without the section factor (d = 0):
//   wk 0.30, σs 250, r 1.0: row 1.0 between 260 (20) and 240 (24): 22; r 1.25: with row 1.5
//     (28/32 → 30): 26; kzt0 = 4 halves r: μ 2.0 → r 1.0: 22;
//   wk 0.30, σs 200, r 0.1: row 0.25 (14/16 → 15), row 0.5 (26/34 → 30): 15 − 0.6 · 15 = 6;
//   wk 0.30, σs 100 (at or below 180 the columns 180 and 0 are equal), r 1.2: 42 + 0.4 · 8
//     = 45.2;
//   wk 0.30, σs 300, r 3.0: row 2.5 alone, 36; r 2.25: (28 + 36)/2 = 32;
//   wk 0.30, σs 380 (not above 380: still the table), r 1.0: 10;
//   wk 0.15, σs 270, r 1.75: row 1.5 between 300 (3) and 260 (6): 5.25; row 2.0 (4/8): 7.0;
//     6.125; σs 300, r 1.0: the column 300 alone, 3;
//   wk 0.20, σs 250, r 1.0: table 0.15 (5/7 → 6), table 0.30 22: 6 + 16/3 = 11.333.
// The section factor with d = 5, b = 100, A = 3000: Ac,eff = 1000 < A: max(1, 0.2 · 1000/500)
// = 1; d = 1: 0.2 · 1000/100 = 2.0; Ac,eff = A, r 0.3 (row 0.25 between 10 and 12: 11, row
// 0.5 between 16 and 20: 18; 11 + 7 · 0.2 = 12.4): × max(0.5, 0.1 · 3000/500) = 0.6.
TEST(Grenzdurchmesser, OenormTables) {
  struct Fall {
    double wk, sigma, mu, kzt0, d, Ac_eff, phi;
  } faelle[] = {
      {0.30, 250, 1.0, 1, 0, 1000, 22.0},  {0.30, 250, 1.25, 1, 0, 1000, 26.0},
      {0.30, 250, 2.0, 4, 0, 1000, 22.0},  {0.30, 200, 0.1, 1, 0, 1000, 6.0},
      {0.30, 100, 1.2, 1, 0, 1000, 45.2},  {0.30, 300, 3.0, 1, 0, 1000, 36.0},
      {0.30, 300, 2.25, 1, 0, 1000, 32.0}, {0.30, 380, 1.0, 1, 0, 1000, 10.0},
      {0.15, 270, 1.75, 1, 0, 1000, 6.125}, {0.15, 300, 1.0, 1, 0, 1000, 3.0},
      {0.20, 250, 1.0, 1, 0, 1000, 6.0 + 16.0 / 3.0},
      {0.30, 250, 1.0, 1, 5, 1000, 22.0},  {0.30, 250, 1.0, 1, 1, 1000, 44.0},
      {0.30, 250, 0.3, 1, 5, 3000, 0.6 * 12.4},
  };
  for (const Fall& f : faelle) {
    GrenzdurchmesserLage l = Lage(3, 0);
    l.wk = f.wk;
    l.sigma_s = f.sigma;
    l.kzt0 = f.kzt0;
    l.d = f.d;
    l.Ac_eff = f.Ac_eff;
    l.As = f.mu * f.Ac_eff / 100.0;
    double phi = 0, faktor = 0;
    EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 0) << f.wk << " " << f.sigma << " " << f.mu;
    EXPECT_NEAR(phi, f.phi, 1e-9) << f.wk << " " << f.sigma << " " << f.mu;
  }
  // Above the tables: wk 0.30 beyond 380 asks for 390/380; any other wk beyond 300.
  GrenzdurchmesserLage l = Lage(3, 0);
  double phi = 0, faktor = 0;
  l.sigma_s = 390;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 1);
  EXPECT_NEAR(faktor, 390.0 / 380.0, 1e-12);
  l.wk = 0.2;
  l.sigma_s = 350;
  EXPECT_EQ(Calc_Grenzdurchmesser(&l, &phi, &faktor, nullptr, nullptr), 1);
  EXPECT_NEAR(faktor, 350.0 / 340.0, 1e-12);
}

// Inverse rule: Table 7.2N at w = 30: φ* = 12 → 280; between the rows w = 25, φ* = 12: row 30 280,
// row 20 between 8 (280) and 12 (240) → 240: 260; German annex √(3.48·10⁶ · 0.3/12) = 294.96;
// φ* = 40, the row's largest value, → 120 (its stress in the table); beyond it the table
// continued (φs* ∝ 1/σs², see Table72N): φ* = 60 → 120 · √(40/60) = 97.98; between the rows
// w = 25, φ* = 60: row 30 97.98, row 20 90 · √(40/60) = 73.48 → 85.73; φ* below the first table
// value of row 20 (4 mm at 400) → 400.
TEST(Grenzdurchmesser, Inverse) {
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 12, 0.3, 200000, 0), 280.0, 1e-12);
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 12, 0.25, 200000, 0), 260.0, 1e-12);
  EXPECT_NEAR(Calc_Grenzspannung(4, 1, 12, 0.3, 200000, 0), std::sqrt(3.48e6 * 0.3 / 12), 1e-9);
  bool fortgesetzt = true;
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 40, 0.3, 200000, 0, &fortgesetzt), 120.0, 1e-12);
  EXPECT_FALSE(fortgesetzt);
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 60, 0.3, 200000, 0, &fortgesetzt), 120.0 * std::sqrt(40.0 / 60.0), 1e-9);
  EXPECT_TRUE(fortgesetzt);
  EXPECT_NEAR(Calc_Grenzspannung(4, 0, 60, 0.25, 200000, 0),
              (120.0 + 90.0) / 2.0 * std::sqrt(40.0 / 60.0), 1e-9);
  EXPECT_EQ(Calc_Grenzspannung(4, 0, 0.0, 0.3, 200000, 0), RISS_CODE_TABELLE);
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
  // A fresh wall of the standard and restraint, computed with the method: the kernel's result.
  int Neu(Norm norm, int zwang, int verfahren) {
    Free_StbMaterialSatz(&m);
    Wand(norm, zwang);
    r.Verfahren = verfahren;
    return Calc_Mindestbewehrung_Riss(&r);
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcchecksResetTest::TearDown(); }
};

// Centric restraint, EN 1992-1-1 recommended (7.1): k = 1.0 (h ≤ 300 mm), kc = 1.0,
// Act = 100 · 25/2 = 1250 cm² per face. Table 7.2N is entered with φs* from (7.7N) inverted
// (7.3.3 (2)), hcr = h = 25 cm, h − d = 5 cm: φs* = 12 · (2.9/2.9) · 8 · 5/25 = 19.2 mm;
// w 0.3 between 240 (16) and 200 (25): σs = 240 − 40 · 3.2/9 = 225.78 N/mm²;
// As,min = 1.0 · 1.0 · 2.9 · 1250/225.78 = 16.06 cm² per face.
TEST_F(Mindest, CentricRestraintEnRecommended) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_ZENTRISCH);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 1.0, 1e-12);
  EXPECT_NEAR(r.fct_eff, 2.9, 1e-12);
  const double sigma = 240.0 - 40.0 * (19.2 - 16.0) / 9.0;
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.Act[i], 1250, 1e-9);
    EXPECT_NEAR(r.kc[i], 1.0, 1e-12);
    EXPECT_NEAR(r.sigma_s[i], sigma, 1e-9);
    EXPECT_NEAR(r.As_min[i], 2.9 * 1250 / sigma, 1e-9);
  }
  EXPECT_NEAR(r.sigma_s[0], 225.78, 0.005);
  EXPECT_NEAR(r.As_min[0], 16.06, 0.005);
}

// The wall W2 under the recommended values (EN 1992-1-1 7.3.2 (2), 7.3.3 (2)): C20/25,
// fctm = 0.30 · 20^(2/3) = 2.2104, kzt = 0.65 → fct,eff = 1.43676; h = 25 cm, h − d = 5 cm, Ø16,
// wk 0.3, centric restraint: k = 1.0, kc = 1.0, Act = 100 · 25/2 = 1250 cm² per face;
// φs* of (7.7N) inverted = 16 · (2.9/1.43676) · 8 · 5/25 = 51.671 mm, beyond Table 7.2N's largest
// diameter (40 mm at 120 N/mm² in row w 0.3): the table continued by φs* ∝ 1/σs²,
// σs = 120 · √(40/51.671) = 105.58 N/mm² (below the table's 120 of its largest diameter);
// As,min = 1.0 · 1.0 · 1.43676 · 1250/105.58 = 17.01 cm² per face.
TEST_F(Mindest, W2BeyondTable72NEnRecommended) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_ZENTRISCH);
  const double fctm = 0.30 * std::pow(20.0, 2.0 / 3.0);
  m.beton[0].fctm = fctm;
  r.kzt = 0.65;
  r.ds[0] = r.ds[1] = 16;
  r.F = 0.65 * fctm * r.A / 10.0;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_EQ(r.Tabelle_Fortgesetzt, 1);
  const double phi_stern = 16.0 * 2.9 / (0.65 * fctm) * 8.0 * 5.0 / 25.0;
  EXPECT_NEAR(phi_stern, 51.671, 0.0005);
  const double sigma = 120.0 * std::sqrt(40.0 / phi_stern);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.sigma_s[i], sigma, 1e-9);
    EXPECT_NEAR(r.As_min[i], 0.65 * fctm * 1250 / sigma, 1e-9);
  }
  EXPECT_NEAR(r.sigma_s[0], 105.58, 0.005);
  EXPECT_NEAR(r.As_min[0], 17.01, 0.005);
}

// EN 1992-1-1, 7.3.3 (2) under the recommended values, per face (b = 100 cm, Ø12, wk 0.3,
// fct,eff = 2.9, h − d = 5 cm; Table 7.2N row w 0.3: 450/5, 400/6, 360/8, 320/10, 280/12,
// 240/16, 200/25, 160/32):
//   centric (7.7N), hcr = h, Act = 50 h, kc = 1, k of 7.3.2 (2):
//     h 20:  φs* = 12 · 40/20 = 24.0 → σs = 240 − 40 · 8/9 = 204.44; As = 1.0 · 2.9 · 1000/204.44 = 14.18
//     h 60:  φs* = 12 · 40/60 = 8.0 → σs = 360; k = 1 − 0.007 · 30 = 0.79;
//            As = 0.79 · 2.9 · 3000/360 = 19.09
//     h 100: φs* = 12 · 40/100 = 4.8, below the table's 5 mm → σs = 450 (its highest stress);
//            k = 0.65; As = 0.65 · 2.9 · 5000/450 = 20.94. (The tensile area against the
//            effective one, 0.65 · 5000/1250 = 2.6, reduces nothing further.)
//   bending (7.6N), F = 0: hcr = h/2, Act = 100 · h/2, kc = 0.4:
//     h 25:  φs* = 12 · 2 · 5/(0.4 · 12.5) = 24.0 → σs = 204.44; As = 0.4 · 2.9 · 1250/204.44 = 7.09
//     h 60:  φs* = 12 · 10/(0.4 · 30) = 10.0 → σs = 320; As = 0.4 · 0.79 · 2.9 · 3000/320 = 8.59
//   restraint induced outside the member (k mode 1): k of 7.3.2 (2) is that of self-equilibrating
//   stresses; an imposed restraint takes k = 1.0 (as DIN 1045-1 11.2.2 (5)) at any depth:
//     centric h 60: As = 1.0 · 2.9 · 3000/360 = 24.17; bending h 60: 0.4 · 1.0 · 2.9 · 3000/320 = 10.875
TEST_F(Mindest, GeometryFactorOfTheLimitDiameterEnRecommended) {
  struct Fall {
    int zwang;
    double h, phi_stern, sigma, k, As;
    int k_modus = 0;
  };
  const Fall faelle[] = {
      {RISS_ZWANG_ZENTRISCH, 20, 24.0, 240.0 - 40.0 * 8.0 / 9.0, 1.0, 14.18},
      {RISS_ZWANG_ZENTRISCH, 60, 8.0, 360.0, 0.79, 19.09},
      {RISS_ZWANG_ZENTRISCH, 100, 4.8, 450.0, 0.65, 20.94},
      {RISS_ZWANG_BIEGUNG, 25, 24.0, 240.0 - 40.0 * 8.0 / 9.0, 1.0, 7.09},
      {RISS_ZWANG_BIEGUNG, 60, 10.0, 320.0, 0.79, 8.59},
      {RISS_ZWANG_ZENTRISCH, 60, 8.0, 360.0, 1.0, 24.17, 1},
      {RISS_ZWANG_BIEGUNG, 60, 10.0, 320.0, 1.0, 10.875, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "zwang " << f.zwang << " h " << f.h << " k mode " << f.k_modus);
    Wand(Norm::EN_Empfehlung, f.zwang);
    r.k_Modus = f.k_modus;
    r.h = f.h, r.A = 100.0 * f.h, r.zs = f.h / 2, r.I = 100.0 * f.h * f.h * f.h / 12;
    r.F = f.zwang == RISS_ZWANG_ZENTRISCH ? 2.9 * r.A / 10 : 0.0;
    EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
    const double kc = f.zwang == RISS_ZWANG_ZENTRISCH ? 1.0 : 0.4;
    const double Act = f.zwang == RISS_ZWANG_ZENTRISCH ? 50.0 * f.h : 100.0 * f.h / 2;
    EXPECT_NEAR(r.k, f.k, 1e-12);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(r.kc[i], kc, 1e-12);
      EXPECT_NEAR(r.Act[i], Act, 1e-9);
      EXPECT_NEAR(r.sigma_s[i], f.sigma, 1e-9);
      EXPECT_NEAR(r.As_min[i], kc * f.k * 2.9 * Act / f.sigma, 1e-9);
      EXPECT_NEAR(r.As_min[i], f.As, 0.005);
    }
    Free_StbMaterialSatz(&m);
  }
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
  // A thick wall (h = 80 cm, d1 = 5): k = 0.5 (NDP 7.3.2 (2)); h/d1 = 32 → hc,ef = (2.5 + 0.05 ·
  // 22) · 5 = 18 cm; (7.1) 0.5 · 2.9 · 4000/294.96 = 19.66; (NA.7.5.1) max(0.5 · 2.9 · 4000/500
  // = 11.60, 2.9 · 1800/294.96 = 17.70) = 17.70 governs.
  r.h = 80, r.A = 8000, r.zs = 40, r.I = 100.0 * 80 * 80 * 80 / 12;
  r.F = 2.9 * 8000 / 10;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 0.5, 1e-12);
  EXPECT_NEAR(r.Ac_eff[0], 1800, 1e-9);
  EXPECT_NEAR(r.As_min[0], 2.9 * 1800 / std::sqrt(0.3 * 3.48e6 / 12), 1e-9);
}

// Bending restraint, EN 1992-1-1 recommended, F = 0: σc = 0, ht = h/2 = 12.5, Act = 1250,
// σm = 0, kc = 0.4 (7.2); φs* of (7.6N) inverted: 12 · (2.9/2.9) · 2 · 5/(0.4 · 12.5) = 24 mm,
// σs = 240 − 40 · 8/9 = 204.44 (Table 7.2N, w 0.3): As,min = 0.4 · 1.0 · 2.9 · 1250/204.44
// = 7.09 cm²; Mcr = 2.9 · 130208/12.5 · 0.001 = 30.21 kNm.
TEST_F(Mindest, BendingRestraintEnRecommended) {
  Wand(Norm::EN_Empfehlung, RISS_ZWANG_BIEGUNG);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.kc[0], 0.4, 1e-12);
  EXPECT_NEAR(r.Act[0], 1250, 1e-9);
  EXPECT_NEAR(r.As_min[0], 0.4 * 2.9 * 1250 / (240.0 - 40.0 * 8.0 / 9.0), 1e-9);
  EXPECT_NEAR(r.As_min[0], 7.09, 0.005);
  EXPECT_NEAR(r.Mcr[0], 2.9 * r.I / 12.5 * 0.001, 1e-9);
  EXPECT_NEAR(r.Mcr[1], -r.Mcr[0], 1e-9);
}

// k of the German annex, DIN EN 1992-1-1/NA, NDP 7.3.2 (2): "k = 0,8 für h ≤ 300 mm;
// k = 0,5 für h ≥ 800 mm; Zwischenwerte dürfen linear interpoliert werden" (h the smaller of
// the depth and the width): k = 0.8 − 0.3 (h − 30)/50 (h in cm):
//   h 30: 0.80; 45: 0.71; 60: 0.62; 80: 0.50; 100: 0.50.
// DIN 1045-1, 11.2.2 (5) gives the same; the recommended values of EN 1992-1-1, 7.3.2 (2) run
// from 1.0 to 0.65: at 60 cm 1.0 − 0.35 · 30/50 = 0.79.
TEST_F(Mindest, RestraintFactorKOfTheGermanAnnex) {
  struct Fall {
    Norm norm;
    double h, k;
  };
  const Fall faelle[] = {{Norm::EN_Deutschland, 30, 0.80}, {Norm::EN_Deutschland, 45, 0.71},
                         {Norm::EN_Deutschland, 60, 0.62}, {Norm::EN_Deutschland, 80, 0.50},
                         {Norm::EN_Deutschland, 100, 0.50}, {Norm::DIN1045_1, 60, 0.62},
                         {Norm::EN_Empfehlung, 60, 0.79}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.h);
    Wand(f.norm, RISS_ZWANG_ZENTRISCH);
    r.h = f.h, r.A = 100.0 * f.h, r.zs = f.h / 2, r.I = 100.0 * f.h * f.h * f.h / 12;
    r.F = 2.9 * r.A / 10;
    EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
    EXPECT_NEAR(r.k, f.k, 1e-12);
    Free_StbMaterialSatz(&m);
  }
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

// Method 2 (after Schießl), DIN 1045-1, wall 25 cm (b = 100, A = 2500 cm²), d = 5 cm, Ø12,
// wk 0.3, fck 30, good bond: h' = min(b, h) = 25 → k = 0.8;
// fct = 0.3 · 0.8 · 30^(2/3) = 2.31717; bending s = 0.2: a = −25 · 0.2 · fct = −11.5859,
// B = −(5/17) · 0.8 · fct · 1.0 · 0.8 · 0.2 = −0.0872348; hc = min(h/2, 2.5 d) = 12.5;
// D = a² − hc b φ B wk Es / A = 134.233 + 12.5 · 100 · 12 · 0.0872348 · 0.3 · 200000 / 2500
// = 31538.76; ρ = 0.85 (√D − a)/(wk Es) = 0.85 · 189.177/60000 = 0.0026800;
// As,min = ρ A = 6.700 cm² per face. Centric (s = 0.5): 11.002 cm². Factor field v = 1.0.
TEST_F(Mindest, MethodAfterSchiessl) {
  EXPECT_EQ(Neu(Norm::DIN1045_1, RISS_ZWANG_BIEGUNG, 2), 1);
  EXPECT_NEAR(r.k, 0.8, 1e-12);
  EXPECT_NEAR(r.fct_eff, 0.24 * std::pow(30.0, 2.0 / 3.0), 1e-12);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.Act[i], 2500.0, 1e-12);
    EXPECT_NEAR(r.kc[i], 1.0, 1e-12);
    EXPECT_NEAR(r.As_min[i], 6.700, 0.0005);
  }
  EXPECT_EQ(Neu(Norm::DIN1045_1, RISS_ZWANG_ZENTRISCH, 2), 1);
  EXPECT_NEAR(r.As_min[0], 11.002, 0.0005);
  // ÖNORM B 4700 takes v = 0.4 into B and into the factor field.
  EXPECT_EQ(Neu(Norm::Oenorm, RISS_ZWANG_BIEGUNG, 2), 1);
  EXPECT_NEAR(r.kc[0], 0.4, 1e-12);
  const double fct = 0.24 * std::pow(30.0, 2.0 / 3.0), a = -5.0 * fct;
  const double B = -(5.0 / 17.0) * 0.8 * fct * 0.4 * 0.8 * 0.2;
  const double D = a * a - 12.5 * 100 * 12 * B * 0.3 * 200000 / 2500;
  EXPECT_NEAR(r.As_min[0], 0.85 * (std::sqrt(D) - a) / 60000 * 2500, 1e-9);
}

// Method 3 (after Noakowski), DIN 1045-1, the same wall, good bond (p1 = 1.12, p2 = 0.88):
// f' = (30 + 5)^(2/3) = 10.6999; k = 0.85 − 0.002 · 25 = 0.80;
// bending: fct = (0.24 · 25 + 2.6)/(0.4 · 25 + 1) · 0.46 · 0.8 · f' = 3.07845;
// t = ((2.046/(0.3 · 200000))^1.12 · 12/f')^(1/2) = 0.0033361; ρ = 0.22 fct t;
// As,min = 0.22 · 3.07845 · 0.0033361 · 2500 = 5.649 cm² per face;
// centric: fct = 0.46 · 0.8 · f' · 0.6 = 2.36253, As,min = 0.5 · fct · t · 2500 = 9.852 cm².
TEST_F(Mindest, MethodAfterNoakowski) {
  EXPECT_EQ(Neu(Norm::DIN1045_1, RISS_ZWANG_BIEGUNG, 3), 1);
  EXPECT_NEAR(r.k, 0.8, 1e-12);
  EXPECT_NEAR(r.fct_eff, 3.07845, 5e-6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.kc[i], 0.22, 1e-12);
    EXPECT_NEAR(r.Act[i], 2500.0, 1e-12);
    EXPECT_NEAR(r.As_min[i], 5.649, 0.0005);
  }
  EXPECT_EQ(Neu(Norm::DIN1045_1, RISS_ZWANG_ZENTRISCH, 3), 1);
  EXPECT_NEAR(r.fct_eff, 2.36253, 5e-6);
  EXPECT_NEAR(r.kc[0], 0.5, 1e-12);
  EXPECT_NEAR(r.As_min[0], 9.852, 0.0005);
}

// Limit diameters under ÖNORM B 4700, the same wall (fct' = 2.9, h = 25 → k = 0.8):
// bending without a restraint force: ht = e = 12.5 cm, Act = 1250 cm², p = max(1, 0.2 · 12.5/5)
// = 1, φ' = 12; wk 0.30: μ = 0.32 % → As,min = 0.32 · 0.8/100 · 1250 = 3.20 cm²;
// wk 0.20 between the curves 0.15 (0.48 %) and 0.30 (0.32 %): μ = 0.48 − 0.16 · 5/15 = 0.42667 %
// → 4.267 cm²; centric: Act = A/2 = 1250, p = max(0.5, 0.1 · 25/5) = 0.5, φ' = 24: μ = 0.44 %
// (wk 0.30), doubled: 0.88 % → 8.80 cm²; at wk 0.15 φ' = 24 is beyond the curve: code −6.
TEST_F(Mindest, LimitDiametersOenorm) {
  Wand(Norm::Oenorm, RISS_ZWANG_BIEGUNG);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 0.8, 1e-12);
  EXPECT_NEAR(r.Act[0], 1250.0, 1e-9);
  EXPECT_NEAR(r.kc[0], 1.0, 1e-12);
  EXPECT_NEAR(r.As_min[0], 3.20, 1e-9);
  EXPECT_NEAR(r.As_min[1], 3.20, 1e-9);
  r.wk[0] = r.wk[1] = 0.2;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.As_min[0], (0.48 - 0.16 / 3.0) * 0.8 / 100 * 1250, 1e-9);
  Free_StbMaterialSatz(&m);
  Wand(Norm::Oenorm, RISS_ZWANG_ZENTRISCH);
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.kc[0], 0.5, 1e-12);
  EXPECT_NEAR(r.As_min[0], 8.80, 1e-9);
  r.wk[0] = r.wk[1] = 0.15;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_EQ(r.As_min[0], RISS_CODE_TABELLE);
}

// Limit diameters under DIN 1045 (7.88), 17.6.2, the same wall of B 35 (βWN = 35): fct' =
// 35^(2/3) = 10.6999 ≥ 8.4, so φ* = 12 (0.1 h/d = 0.5 < 1); fct = 0.25 fct' = 2.67497, k 0.83;
// bending: Act = b · e = 1250 cm², kc = 0.4;
// environment row 0 (Table 14): φ 12 between 10 (400) and 16 (350): σs = 383.33 N/mm²,
// As,min = 0.4 · 2.67497/383.33 · 1250 = 3.489 cm²; row 1 (classes 1 to 3): σs = 280,
// As,min = 4.777 cm²; a crack width of the user (no row) has no table: code −6.
TEST_F(Mindest, LimitDiametersDin1045Of1988) {
  Wand(Norm::DIN1045_1, RISS_ZWANG_BIEGUNG);
  m.neu = 0;
  m.beton[0].fck = 35.0;
  r.Umwelt = 0;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.k, 0.83, 1e-12);
  EXPECT_NEAR(r.fct_eff, 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(r.Act[0], 1250.0, 1e-9);
  EXPECT_NEAR(r.kc[0], 0.4, 1e-12);
  EXPECT_NEAR(r.sigma_s[0], 400.0 - 50.0 / 3.0, 1e-9);
  EXPECT_NEAR(r.As_min[0], 3.489, 0.0005);
  r.Umwelt = 2;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_NEAR(r.sigma_s[1], 280.0, 1e-9);
  EXPECT_NEAR(r.As_min[1], 4.777, 0.0005);
  r.Umwelt = -1;
  EXPECT_EQ(Calc_Mindestbewehrung_Riss(&r), 1);
  EXPECT_EQ(r.As_min[0], RISS_CODE_TABELLE);
}

}  // namespace
