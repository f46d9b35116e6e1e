// Rounding to decimals and to steps, sign, square and power: the small numeric functions that
// every calculation and report writer uses. Computed values are rounded with
// `Round_To_Decimals` before they are compared with limits, with zero or with each other, and
// before they are printed. No state survives a call.
#pragma once

#include <cmath>

// x rounded to n decimals (n >= 0; a negative n rounds to whole numbers).
// n <= 13: floor(x * 10^n + 0.5) / 10^n, halves towards plus infinity (2.5 -> 3, -2.5 -> -2).
// n > 13: x + 10^(-6-n) printed with n decimals and read back.
// A finite x whose scaled value overflows is returned unchanged.
double Round_To_Decimals(double x, int n);

// floor(x * 10^n + 0.5) for 0 <= n <= 13: `Round_To_Decimals(x, n)` times 10^n, without its
// division. It has the sign of the rounded value and is zero exactly when that is, so a
// comparison of the rounded value with zero can test this instead (also for an overflowing,
// infinite or NaN x). For n outside 0 .. 13 it is `Round_To_Decimals(x, n)` itself.
inline double Round_To_Decimals_Scaled(double x, int n) {
  constexpr double Powers[14] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5,  1e6,
                                 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
  if (n < 0 || n > 13) return Round_To_Decimals(x, n);
  return std::floor(x * Powers[n] + 0.5);
}

// a rounded to a multiple of step, sign kept: m = trunc(|a| / step + 5/9), result m * step.
// A magnitude moves up once its remainder reaches four ninths of the step. Step 0 rounds to
// whole numbers with the same addend.
double Round_To_Step(double a, double step);

// -1.0, 0.0 or 1.0; |x| < 1e-6 counts as zero.
double Get_Sign(double x);
double Calc_Square(double x);
// x to the power y; 0 for x <= 0 (also for y = 2); y exactly 2 gives x * x. Inline: the
// concrete law evaluates it at every integration point.
inline double Calc_Power(double x, double y) {
  if (x <= 0.0) return 0.0;
  if (y == 2.0) return x * x;
  return std::pow(x, y);
}
