// A pair printed with a strict sign between it: in its usual decimals where they read in the
// order of the two values, else in the decimals in which the two differ; a value held to fewer
// decimals in no more than those, and a limit that its decimals print exactly in its own form.
#include "base/differing_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// "a <sign> b" with the decimals given, the sign of the two values' comparison.
std::string Pair(double a, double b, DifferingDecimals n) {
  char text[160];
  std::snprintf(text, sizeof text, "%.*f %s %.*f", n.a, a, a < b ? "<" : a > b ? ">" : "=", n.b, b);
  return text;
}

TEST(StrictSignDecimals, EachPairReadsAsItsValuesCompare) {
  constexpr int Held = 3;  // a value held to 0.001
  constexpr int Any = Differing_Decimals_Most;
  struct Case {
    const char* what;
    double a;
    int na;
    double b;
    int nb, a_most;
    bool limit;  // b a limit (Strict_Sign_Limit_Decimals)
    const char* printed;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      // Apart in the usual decimals: as ever.
      {"apart", 19.77, 2, 56.16 / 2.847, 2, Held, false, "19.77 > 19.73"},
      {"apart, a limit", 23.5, 1, 24.0, 0, Any, true, "23.5 < 24"},
      {"apart, a slenderness", 24.5, 2, 25.0, 1, Any, true, "24.50 < 25.0"},
      // 0.39 · 18 · 2.00 · 2.00² / (7.8 · 0.365) = 19.726027 against 13.16 + 18 · 0.365 = 19.730.
      {"alike", 19.730, 2, 56.16 / 2.847, 2, Held, false, "19.730 > 19.726"},
      // 19.726 held to its three decimals: the other one in as many as it takes.
      {"a held", 19.726, 2, 56.16 / 2.847, 2, Held, false, "19.726 < 19.72603"},
      {"a held, b above by 4e-5", 12.345, 2, 12.34504, 2, Held, false, "12.345 < 12.34504"},
      // A value not held (29.9999994 = 30 · (1 − 2e-8)) in as many as the other.
      {"a not held", 30.0 * (1.0 - 2e-8), 2, 30.0, 2, Held, false, "29.999999 < 30.000000"},
      // A fixed limit in its own form: only the value gets more.
      {"thickness against 24 cm", 23.96, 1, 24.0, 0, Any, true, "23.96 < 24"},
      {"height against 2.60 m", 2.603, 2, 2.60, 2, Any, true, "2.603 > 2.60"},
      {"slenderness against 25", 24.996, 2, 25.0, 1, Any, true, "24.996 < 25.0"},
      {"slenderness against 25, two values", 24.996, 2, 25.0, 1, Any, false, "24.996 < 25.000"},
      // A limit that its one decimal rounds (27.345 prints "27.3"): "27.32 < 27.3" reads the
      // other way, both in two decimals.
      {"a limit its decimals round", 27.32, 2, 27.345, 1, Any, true, "27.32 < 27.34"},
      // Equal, or no number: the usual decimals (no strict sign stands between them).
      {"equal", 30.0, 2, 30.0, 2, Held, false, "30.00 = 30.00"},
      {"equal limit", 25.0, 2, 25.0, 1, Any, true, "25.00 = 25.0"},
      {"not a number", nan, 2, 30.0, 2, Held, false, "nan = 30.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DifferingDecimals n =
        c.limit ? Strict_Sign_Limit_Decimals(c.a, c.na, c.b, c.nb) : Strict_Sign_Decimals(c.a, c.na, c.b, c.nb, c.a_most);
    EXPECT_EQ(Pair(c.a, c.b, n), c.printed);
  }
}

}  // namespace
