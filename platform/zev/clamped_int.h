// A number of the mark-up taken as an integer (a count, a code, a unit, a palette index). The
// file may hold any finite double; converting one outside the range of int is undefined, so the
// value is first clamped to ±10^9: far beyond every meaningful count or code, and far enough
// from the limits of int that the sums and differences the readers form with it stay in range.
#pragma once

#include <algorithm>
#include <cmath>

inline constexpr double ZEV_INT_LIMIT = 1e9;

// Truncated toward zero like int(v), after clamping; 0 for NaN.
inline int Clamped_Int(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -ZEV_INT_LIMIT, ZEV_INT_LIMIT));
}
