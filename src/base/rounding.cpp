// Rounding to decimals and to steps, sign, square and power.
#include "base/rounding.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Powers of ten 10^0 .. 10^18; the decimal rounding reads entries 0 to 13.
constexpr std::array<double, 19> Powers_Of_Ten = {
    1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

}  // namespace

double Round_To_Decimals(double x, int n) {
  if (n < 0) n = 0;
  if (n <= 13) {
    const double p = Powers_Of_Ten[static_cast<std::size_t>(n)];
    const double r = std::floor(x * p + 0.5) / p;
    // A huge finite x would overflow when scaled; it has no decimals to round anyway.
    return (std::isfinite(x) && !std::isfinite(r)) ? x : r;
  }
  // Long path: the text conversion rounds; the small addend pushes exact halves upwards.
  // The buffer holds any double's integer digits with 150 decimals; further decimals lie far
  // below a double's precision, and a text cut there still reads back to the right value.
  char number[512];
  std::snprintf(number, sizeof number, "%.*f", n, x + std::pow(10.0, -6.0 - n));
  return std::strtod(number, nullptr);
}

double Round_To_Step(double a, double step) {
  const double k = step == 0.0 ? 1.0 : 1.0 / step;
  const double q = std::fabs(a) * k + 0.5555555555555556;  // five ninths
  // Truncation towards zero; within the 32-bit range as an int conversion, beyond it in double
  // (the conversion would be undefined there).
  const bool in_int = q > -2147483649.0 && q < 2147483648.0;
  const double m = in_int ? static_cast<double>(static_cast<int>(q)) : std::trunc(q);
  const double r = m / k;
  return a < 0.0 ? -r : r;
}

double Get_Sign(double x) {
  if (std::fabs(x) < 1e-6) return 0.0;
  return x < 0.0 ? -1.0 : 1.0;
}

double Calc_Square(double x) { return x * x; }

