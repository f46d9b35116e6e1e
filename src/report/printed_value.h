// A value as the report prints it with a fixed number of decimals: a value that rounds to zero
// is printed as 0, without the minus sign of a tiny negative value ("-0.00" would read as a
// force or moment of the other direction).
#pragma once

#include <cmath>

// v, or +0.0 when v rounds to zero at `decimals` places (0 .. 6).
inline double Printed_Value(double v, int decimals = 2) {
  static constexpr double half_unit[] = {0.5, 0.05, 0.005, 0.0005, 0.00005, 0.000005, 0.0000005};
  const int d = decimals < 0 ? 0 : decimals > 6 ? 6 : decimals;
  return std::fabs(v) < half_unit[d] ? 0.0 : v;
}
