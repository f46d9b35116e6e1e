// The printed depth of a point (`Gedruckte_Tiefe`): to the centimetre, halves up, whatever side
// of the half the depth's double lies on. The expected texts come from the decimal depth in
// whole millimetres by integer arithmetic: a half h mm prints (h + 5) / 10 cm.
#include "base/same_depth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

std::string Text(double z) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2lf", z);
  return t;
}
std::string Printed(double z) { return Text(Gedruckte_Tiefe(z)); }

// Every half centimetre from 0.005 to 19.995 m prints up: the depth as the double its decimal
// text reads as (as a depth typed or read from a file holds it), and as a sum forms it (the
// head 0.40 m above the ground: (z + 0.40) − 0.40, as the results print a point's depth below
// the head less the free height). Rounded in decimals, 135 of the text's doubles lie below
// their half and printed down (1.005 → 1.00, 1.025 → 1.02, 1.035 → 1.03, while 0.875 → 0.88).
TEST(PrintedDepth, EveryHalfCentimetreUpTo20MetresPrintsUp) {
  int down_in_decimals = 0;
  for (int k = 0; k < 2000; ++k) {
    const int mm = 10 * k + 5;
    char decimal[32], expected[32];
    std::snprintf(decimal, sizeof decimal, "%d.%03d", mm / 1000, mm % 1000);
    const int cm = (mm + 5) / 10;
    std::snprintf(expected, sizeof expected, "%d.%02d", cm / 100, cm % 100);
    const double z = std::strtod(decimal, nullptr);
    EXPECT_EQ(Printed(z), expected) << decimal;
    EXPECT_EQ(Printed((z + 0.40) - 0.40), expected) << decimal << " as a sum";
    if (Text(Round_To_Decimals(Round_To_Decimals(z, 9), 2)) != expected) ++down_in_decimals;
  }
  EXPECT_EQ(down_in_decimals, 135);  // the sweep reaches the halves that printed down
}

// Depths above the ground (negative, "ab GOK") halve towards plus infinity, as
// `Round_To_Decimals` rounds: floor(100 z + 0.5) of the decimal depth; never "-0.00".
TEST(PrintedDepth, NegativeDepthsHalveTowardsPlusInfinity) {
  struct Case {
    double z;
    const char* printed;
  };
  const Case cases[] = {
      {-0.505, "-0.50"}, {-0.515, "-0.51"}, {-1.035, "-1.03"}, {-0.495, "-0.49"},
      {-0.005, "0.00"},  {-0.004, "0.00"},  {-0.006, "-0.01"}, {-0.50, "-0.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.z), c.printed) << c.z;
}

// The nanometre count decides: a depth within less than half a nanometre of a half prints as
// the half; one more than half a nanometre below it prints down. A depth within half a millimetre
// of a half centimetre is rounded once (0.7645 → 0.76, not 0.765 → 0.77).
TEST(PrintedDepth, TheNanometreCountDecides) {
  struct Case {
    double z;
    const char* printed;
  };
  const Case cases[] = {
      {1.035 - 4e-10, "1.04"},  // 1 034 999 999.6 nm → 1 035 000 000 nm
      {1.035 + 4e-10, "1.04"},
      {1.035 - 6e-10, "1.03"},  // 1 034 999 999.4 nm → 1 034 999 999 nm
      {0.575 - 0.2, "0.38"},    // 0.37499999999999994
      {2.75 - 1.215 - 0.50, "1.04"},  // the step of a 2.75 m wall with a facing 1.215 m high
      {0.7645, "0.76"},
      {0.7649999, "0.76"},
      {0.765, "0.77"},
      {0.0, "0.00"},
      {19.995, "20.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.z), c.printed) << c.z;
}

// Beyond the count's range (9·10^6 m) the decimal rounding takes over; no number stays none.
TEST(PrintedDepth, BeyondTheCountAndNoNumber) {
  EXPECT_EQ(Gedruckte_Tiefe(1e300), 1e300);
  EXPECT_EQ(Gedruckte_Tiefe(-1e300), -1e300);
  EXPECT_EQ(Printed(8e6 + 0.125), "8000000.13");    // within the count
  EXPECT_EQ(Printed(9.5e6 + 0.125), "9500000.13");  // beyond it, in decimals
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Gedruckte_Tiefe(inf), inf);
  EXPECT_TRUE(std::isnan(Gedruckte_Tiefe(std::nan(""))));
}

}  // namespace
