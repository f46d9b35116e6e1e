// Two values printed in the decimals in which they differ (see differing_decimals.h).
#include "base/differing_decimals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The number that "%.*f" of v with n decimals reads as.
double Read_As(double v, int n) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", n, v);
  return std::strtod(text, nullptr);
}

// Whether a with `na` decimals and b with `nb` read as numbers in the order of a and b.
bool Read_Apart(double a, int na, double b, int nb) {
  const double x = Read_As(a, na), y = Read_As(b, nb);
  return a < b ? x < y : x > y;
}

}  // namespace

DifferingDecimals Differing_Decimals(double a, double b, int from, int a_most) {
  if (a == b || !std::isfinite(a) || !std::isfinite(b)) return {from, from};
  for (int n = from; n <= Differing_Decimals_Most; ++n)
    if (Read_Apart(a, std::min(n, a_most), b, n)) return {std::min(n, a_most), n};
  for (int n = from; n <= Differing_Decimals_Most; ++n)
    if (Read_Apart(a, n, b, n)) return {n, n};
  return {Differing_Decimals_Most, Differing_Decimals_Most};
}

DifferingDecimals Strict_Sign_Decimals(double a, int na, double b, int nb, int a_most) {
  if (a == b || !std::isfinite(a) || !std::isfinite(b) || Read_Apart(a, na, b, nb)) return {na, nb};
  return Differing_Decimals(a, b, std::max(na, nb), a_most);
}

DifferingDecimals Strict_Sign_Limit_Decimals(double a, int na, double limit, int nl) {
  // (a limit that its decimals print exactly reads as itself in any more: a's decimals that read
  // apart from it in as many read apart from it as printed)
  const DifferingDecimals n = Strict_Sign_Decimals(a, na, limit, nl);
  return Read_As(limit, nl) == limit ? DifferingDecimals{n.a, nl} : n;
}
