// Tabulated fire design against the tables of EN 1992-1-2 and DIN 4102-4, and formula (5.7) of
// EN 1992-1-2 against a hand calculation.
#include "rcchecks/fire_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rcchecks/point_values.h"

namespace {

int Klasse(int variante, int code, double q, double b, double a, char* text = nullptr, int staebe = 8,
           double l0 = 0.0, double* be = nullptr, double* ae = nullptr) {
  double b_erf = 0, a_erf = 0;
  const int k = Get_Feuerwiderstandsklasse(variante, code, q, 0, l0, 10, 1000, staebe, b, a, &b_erf, &a_erf, text);
  if (be != nullptr) *be = b_erf;
  if (ae != nullptr) *ae = a_erf;
  return k;
}

// DIN 4102-4 Table 35 (walls, fire on one side), α1 = 0.3: halfway between the columns 0.1 and
// 0.5: class 2 (F 90) needs (100 + 120)/2 = 110 / (10 + 20)/2 = 15; class 3 (F 120) 135/17.5;
// class 4 165/40. A wall of 140 mm with 25 mm axis distance reaches class 3, "F 120-A".
TEST(Brandtabelle, WallCode35) {
  double b[6] = {}, a[6] = {};
  ASSERT_EQ(Get_Brand_Mindestabmessungen(1, 35, 0, 0.3, 0, 0, 0, 0, b, a, 5), 0);
  EXPECT_NEAR(b[2], 110, 1e-9);
  EXPECT_NEAR(a[2], 15, 1e-9);
  EXPECT_NEAR(b[3], 135, 1e-9);
  EXPECT_NEAR(a[3], 17.5, 1e-9);
  char text[16];
  double be = 0, ae = 0;
  EXPECT_EQ(Klasse(1, 35, 0.3, 140, 25, text, 8, 0, &be, &ae), 3);
  EXPECT_STREQ(text, "F 120-A");
  EXPECT_EQ(be, 135);
  EXPECT_EQ(ae, 18);  // 17.5 rounded to whole mm
}

// The largest α1 for class 3 of that wall: width 120 + 30 (α1 − 0.1)/0.4 ≤ 140 → α1 ≤ 0.3667; on
// the scan 0.1 + 0.004 k the last is 0.364 (139.8 mm); 0.368 needs 140.1 mm.
TEST(Brandtabelle, LargestLoadLevel) {
  EXPECT_NEAR(Find_Brand_Ausnutzungsgrenze(1, 35, 0, 0, 0, 0, 0, 140, 25, 3), 0.364, 1e-9);
  EXPECT_EQ(Find_Brand_Ausnutzungsgrenze(1, 35, 0, 0, 0, 0, 0, 70, 25, 0), -1.0);
  for (int code : {57, 58, 59, 912, 7}) EXPECT_EQ(Find_Brand_Ausnutzungsgrenze(1, code, 0, 0, 0, 0, 0, 300, 50, 1), 0.0);
}

// A section exactly at a tabulated width or axis distance reaches the class: Table 35 at α1 0.1,
// class 3 is 120/10: a 120 mm wall with 10 mm reaches F 120; 119.9 mm does not.
TEST(Brandtabelle, ExactTabulatedValuesReachTheClass) {
  EXPECT_EQ(Klasse(1, 35, 0.1, 120, 10), 3);
  EXPECT_EQ(Klasse(1, 35, 0.1, 119.9, 10), 2);
  EXPECT_EQ(Klasse(1, 35, 0.1, 120, 9.9), -1);  // every class of the column needs 10 mm
  // at α1 0.5 class 3 is 150/25, class 2 120/20
  EXPECT_EQ(Klasse(1, 35, 0.5, 150, 25), 3);
  EXPECT_EQ(Klasse(1, 35, 0.5, 150, 24.9), 2);
  // EN 1992-1-2 Table 5.8: a 120 mm slab with 20 mm reaches REI 120.
  char text[16];
  EXPECT_EQ(Klasse(0, 58, 0, 120, 20, text), 3);
  EXPECT_STREQ(text, "REI 120");
  // below class 0: none, "---", the requirement of class 0
  double be = 0, ae = 0;
  EXPECT_EQ(Klasse(0, 58, 0, 50, 20, text, 8, 0, &be, &ae), -1);
  EXPECT_STREQ(text, "---");
  EXPECT_EQ(be, 60);
}

// EN 1992-1-2 Table 5.2a: the classes that need at least 8 bars are not offered to a column with
// 6 bars, for both pairs of the cells (521 and 522): μfi 0.4 → at most class 2, " R 90  ".
TEST(Brandtabelle, EightBarsRuleBothPairs) {
  char text[16];
  EXPECT_EQ(Klasse(0, 521, 0.4, 600, 80, text, 6, 2.0), 2);
  EXPECT_STREQ(text, " R 90  ");
  EXPECT_EQ(Klasse(0, 522, 0.4, 600, 80, text, 6, 2.0), 2);
  // with 8 bars class 5 (between 350/61 and 450/75: 416.7/70.3) is reached
  EXPECT_EQ(Klasse(0, 521, 0.4, 600, 80, text, 8, 2.0), 5);
  EXPECT_EQ(Klasse(0, 522, 0.4, 600, 80, text, 8, 2.0), 5);
  // the empty cell (class 5 at μfi 0.7) is not offered above μfi 0.5
  EXPECT_EQ(Klasse(0, 521, 0.6, 900, 100, text, 8, 2.0), 4);
  // l0,fi = 3.2 m is outside the table's range
  EXPECT_EQ(Klasse(0, 521, 0.4, 600, 80, text, 8, 3.2), -1);
  EXPECT_STREQ(text, "---");
}

// EN 1992-1-2 (5.7), rectangle 250 × 500 mm (h > 1.5 b: b' = 1.2 b = 300 mm), a = 40 mm,
// l0,fi = 3 m, 8 bars (Rn = 12), As = 20 cm², fyd = 435, fcd = 20, αcc = 1.0, R 90:
// ω = 2000 · 435/(125000 · 20) = 0.348, G = 1.348/1.198 = 1.1252;
// μfi = 0.58: S = 83 (1 − 0.58 · 1.1252) + 1.6 · 10 + 9.6 · 2 + 0.09 · 300 + 12 = 103.03,
// R = 120 (103.03/120)^1.8 = 91.2 min ≥ 90; μfi = 0.59 gives 89.7 min.
// (With b' = 2 b h/(b + 1.5 b) = 400 mm, the formula would allow 0.68.)
TEST(Brandtabelle, Formula57) {
  EXPECT_NEAR(Calc_Brand_Stuetze_Ausnutzung(0, 25, 50, 4, 3, 8, 20, 435, 20, 1.0, 2), 0.58, 1e-9);
  // h ≤ 1.5 b: b' = 2 Ac/(b + h): 300 × 400 → 342.9 mm
  const double om = 2000.0 * 435 / (120000.0 * 20), G = (1 + om) / (0.85 + om);
  double erwartet = -1;
  for (int i = 0; i <= 70; ++i) {
    const double mu = 0.7 - 0.01 * i;
    const double S = 83 * (1 - mu * G) + 16 + 19.2 + 0.09 * 2 * 120000.0 / 700 + 12;
    if (S > 0 && 120 * std::pow(S / 120, 1.8) >= 90 - 0.001) {
      erwartet = mu;
      break;
    }
  }
  EXPECT_NEAR(Calc_Brand_Stuetze_Ausnutzung(0, 30, 40, 4, 3, 8, 20, 435, 20, 1.0, 2), erwartet, 1e-9);
  // a = 20 mm: none; a = 90 mm is taken as 80 mm
  EXPECT_EQ(Calc_Brand_Stuetze_Ausnutzung(0, 25, 50, 2, 3, 8, 20, 435, 20, 1.0, 2), -1.0);
  EXPECT_EQ(Calc_Brand_Stuetze_Ausnutzung(0, 25, 50, 9, 3, 8, 20, 435, 20, 1.0, 2),
            Calc_Brand_Stuetze_Ausnutzung(0, 25, 50, 8, 3, 8, 20, 435, 20, 1.0, 2));
  EXPECT_EQ(Calc_Brand_Stuetze_Ausnutzung(0, 25, 50, 4, 3, 8, 20, 435, 20, 1.0, 6), 0.7);
}

// EN 1992-1-2 (5.7), square column 400 × 400 mm, a = 40 mm, l0,fi = 3 m, 8 bars (Rn = 12),
// As = 20 cm², C30/37 with αcc = 0.85 (fcd = 0.85 · 30/1.5 = 17), B500 (fyd = 500/1.15 = 434.78):
// ω = 2000 · 434.78/(160000 · 17) = 0.3197, G = (1 + ω)/(0.85/0.85 + ω) = 1;
// S = 83 (1 − μ) + 1.6 · 10 + 9.6 · 2 + 0.09 · 400 + 12 = 83 (1 − μ) + 83.2.
// R 90: μ = 0.70 gives S = 108.1, R = 120 (108.1/120)^1.8 = 99.4 min ≥ 90.
// R 120 needs S ≥ 120: 1 − μ ≥ 36.8/83 = 0.4434, μ ≤ 0.5566 → 0.55.
TEST(Brandtabelle, Formula57SquareColumnHandCase) {
  const double om = 2000.0 * 434.78 / (160000.0 * 17);
  EXPECT_NEAR(om, 0.3197, 5e-5);
  EXPECT_NEAR(Calc_Brand_Stuetze_Ausnutzung(0, 40, 40, 4, 3, 8, 20, 434.78, 17, 0.85, 2), 0.70, 1e-9);
  EXPECT_NEAR(Calc_Brand_Stuetze_Ausnutzung(0, 40, 40, 4, 3, 8, 20, 434.78, 17, 0.85, 3), 0.55, 1e-9);
}

TEST(Punktwerte, ClearedAndLeftAlone) {
  Punktwert p[3] = {{101, 1, 2, 3}, {102, 4, 5, 6}, {103, 7, 8, 9}};
  Clear_Punktwerte(0, p);
  Clear_Punktwerte(-2, p);
  EXPECT_EQ(p[0].Nummer, 101);
  Clear_Punktwerte(2, p);
  EXPECT_EQ(p[0].Nummer, 0);
  EXPECT_EQ(p[1].Wert, 0.0);
  EXPECT_EQ(p[2].Nummer, 103);
}

}  // namespace
