// Rounding to decimals and steps, sign and power, checked against hand values. Where a
// literal has no exact binary value, the comment gives the stored value and the product the
// formula floor(x * 10^n + 0.5) / 10^n then sees.
#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RoundToDecimals, TableOfCases) {
  struct Case {
    double x;
    int n;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      {2.5, 0, 3.0, "halves go up"},
      {-2.5, 0, -2.0, "halves go towards plus infinity: floor(-2.0)"},
      {0.5, 0, 1.0, ""},
      {-0.5, 0, 0.0, "floor(0.0)"},
      {0.125, 2, 0.13, "0.125 is exact: floor(13.0) / 100"},
      {-0.125, 2, -0.12, "floor(-12.0) / 100"},
      {0.124, 2, 0.12, ""},
      // 1.005 is stored as 1.00499999999999989..., times 100 gives the double
      // 100.49999999999998579 (spacing 1.42e-14 there), + 0.5 stays below 101: 1.00.
      {1.005, 2, 1.0, "stored just below 1.005"},
      // 2.675 is stored as 2.67499999999999982..., times 100 = 267.49999999999998224 lies
      // closer to 267.5 than half the spacing (5.7e-14), so the product is 267.5: 2.68.
      {2.675, 2, 2.68, "product rounds to the half"},
      // 123456.785 is stored as 123456.78499999999767...; times 100 rounds to 12345678.5.
      {123456.785, 2, 123456.79, ""},
      {-1.45, 1, -1.4, "-14.5 + 0.5 = -14"},
      {0.0000049, 5, 0.0, ""},
      {0.0000051, 5, 0.00001, ""},
      {1.23456789, 5, 1.23457, ""},
      {-1.23456789, 8, -1.23456789, ""},
      {1.0e-9, 8, 0.0, ""},
      {7.77, 13, 7.77, ""},
      // The table markers of missing extremes pass through unchanged at every n.
      {1e100, 0, 1e100, "marker"},
      {1e100, 2, 1e100, "marker"},
      {1e100, 5, 1e100, "marker"},
      {1e100, 13, 1e100, "marker"},
      {-1e100, 2, -1e100, "marker"},
      {-1e100, 10, -1e100, "marker"},
      {9.99e99, 3, 9.99e99, ""},
      // A value whose scaled form overflows keeps its value: 1e300 * 1e10 is no double.
      {1e300, 10, 1e300, "no overflow to infinity"},
      {-1e300, 13, -1e300, "no overflow to infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " to " << c.n << " decimals: " << c.why;
}

TEST(RoundToDecimals, TextPathAbove13Decimals) {
  // n = 14: x + 1e-20 printed with "%.14f" and read back.
  EXPECT_EQ(Round_To_Decimals(0.1, 14), 0.1);
  EXPECT_EQ(Round_To_Decimals(2.4e-15, 14), 0.0);   // below the half of 1e-14
  EXPECT_EQ(Round_To_Decimals(5e-15, 14), 1e-14);   // the addend pushes the half up
  EXPECT_EQ(Round_To_Decimals(1.25, 15), 1.25);
  EXPECT_EQ(Round_To_Decimals(1e100, 14), 1e100);
  EXPECT_EQ(Round_To_Decimals(-1e100, 20), -1e100);
  EXPECT_EQ(Round_To_Decimals(1.5, 400), 1.5);      // far beyond a double's digits
}

TEST(RoundToDecimals, NonFiniteValuesStay) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Round_To_Decimals(inf, 2), inf);
  EXPECT_EQ(Round_To_Decimals(-inf, 2), -inf);
  EXPECT_TRUE(std::isnan(Round_To_Decimals(std::nan(""), 2)));
}

// The scaled rounding is the rounded value times 10^n, so it answers every comparison with
// zero as the rounded value does: at the halves, just below them, for values that round to
// zero from either side, for markers, overflowing and non-finite values.
TEST(RoundToDecimals, ScaledFormComparesWithZeroAsTheRoundedValue) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    int n;
    double scaled;  // floor(x * 10^n + 0.5)
  };
  const Case cases[] = {
      {0.005, 2, 1.0},         // stored 0.005000000000000000104: 0.5 + 0.5 = 1 -> 0.01
      {0.0049, 2, 0.0},        // 0.49 + 0.5 -> 0
      {-0.005, 2, 0.0},        // -0.5 + 0.5 = 0 -> 0.00 (halves towards plus infinity)
      {-0.0051, 2, -1.0},      // -0.51 + 0.5 -> -1
      {4e-9, 8, 0.0},          // 0.4 + 0.5 -> 0
      {6e-9, 8, 1.0},          // 0.6 + 0.5 -> 1
      {-6e-9, 8, -1.0},        // -0.6 + 0.5 -> -1
      {-5e-9, 8, 0.0},         // stored just below 5e-9 in magnitude: -0.49999... + 0.5 -> 0
      {1e100, 2, 1e102},       // marker
      {-1e100, 8, -1e108},
      {1e300, 13, inf},        // the product overflows; the rounded value keeps 1e300
      {-1e300, 13, -inf},
      {inf, 2, inf},
      {-inf, 2, -inf},
      {1.25, 15, 1.25},        // beyond 13 decimals: the rounded value itself
  };
  for (const Case& c : cases) {
    const double s = Round_To_Decimals_Scaled(c.x, c.n);
    const double r = Round_To_Decimals(c.x, c.n);
    EXPECT_EQ(s, c.scaled) << c.x << " to " << c.n << " decimals";
    EXPECT_EQ(s == 0.0, r == 0.0) << c.x;
    EXPECT_EQ(s <= 0.0, r <= 0.0) << c.x;
    EXPECT_EQ(s > 0.0, r > 0.0) << c.x;
  }
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(Round_To_Decimals_Scaled(nan, 2)));
}

TEST(RoundToStep, FiveNinthsAddend) {
  struct Case {
    double a, step, expected;
  };
  const Case cases[] = {
      {1.44, 0.1, 1.4},     // 14.4 + 0.5556 = 14.96 -> 14
      {1.45, 0.1, 1.5},     // 14.5 + 0.5556 = 15.06 -> 15
      {-1.45, 0.1, -1.5},   // sign kept
      {1.4444, 0.1, 1.4},   // remainder 0.444 of a step, below four ninths
      {1.4445, 0.1, 1.5},   // remainder 0.445 of a step, above four ninths
      {2.44, 0.0, 2.0},     // step 0: whole numbers, 2.44 + 0.5556 = 2.9956
      {2.45, 0.0, 3.0},     // 2.45 + 0.5556 = 3.0056
      {0.0123456, 0.001, 0.012},
      {3.0, 0.5, 3.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Round_To_Step(c.a, c.step), c.expected, 1e-12) << c.a << " step " << c.step;
  // Beyond the 32-bit range the truncation still works (no undefined conversion).
  EXPECT_EQ(Round_To_Step(5e9, 1.0), 5e9);
  EXPECT_EQ(Round_To_Step(-5e9, 1.0), -5e9);
}

TEST(SignSquarePower, HandValues) {
  EXPECT_EQ(Get_Sign(5e-7), 0.0);
  EXPECT_EQ(Get_Sign(-2e-6), -1.0);
  EXPECT_EQ(Get_Sign(1e-6), 1.0);  // the tolerance is strict
  EXPECT_EQ(Get_Sign(-7.0), -1.0);
  EXPECT_EQ(Calc_Square(-3.0), 9.0);
  EXPECT_EQ(Calc_Power(-3.0, 2.0), 0.0);
  EXPECT_EQ(Calc_Power(0.0, 0.5), 0.0);
  EXPECT_EQ(Calc_Power(3.0, 2.0), 9.0);
  EXPECT_DOUBLE_EQ(Calc_Power(4.0, 0.5), 2.0);
  EXPECT_DOUBLE_EQ(Calc_Power(2.0, -1.0), 0.5);
}

}  // namespace
