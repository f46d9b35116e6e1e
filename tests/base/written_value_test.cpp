// A double as the program's files keep it: each written form against the text it writes, read
// back by hand (the expected value is the literal of that text), and a value a sheet left as
// shown kept as read.
#include "base/written_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RoundAsWritten, EachFormKeepsTheDigitsItsTextHolds) {
  struct Case {
    double typed;
    Schreibform form;
    double kept;  // the literal of the text the form writes
    const char* text;
  };
  const Case cases[] = {
      // " %lf": six decimals (the input file's lengths, thicknesses, loads, degrees, springs).
      {8.10029995, Schreibform::Lf, 8.100300, "8.100300"},      // a buckling length typed, 8.100 shown
      {2.601000001, Schreibform::Lf, 2.601000, "2.601000"},     // a height
      {23.9989996, Schreibform::Lf, 23.999000, "23.999000"},    // a thickness, cm
      {5.0010004, Schreibform::Lf, 5.001000, "5.001000"},       // a surcharge, kN/m²
      {0.0499999996, Schreibform::Lf, 0.050000, "0.050000"},
      {-0.00050049, Schreibform::Lf, -0.000500, "-0.000500"},
      {0.0000004, Schreibform::Lf, 0.0, "0.000000"},
      {1e-300, Schreibform::Lf, 0.0, "0.000000"},
      {1234567.1234567, Schreibform::Lf, 1234567.123457, "1234567.123457"},
      // " %e": seven significant digits (the soil-profile block).
      {32.512345678, Schreibform::E, 3.251235e+01, "3.251235e+01"},
      {0.66666666666, Schreibform::E, 6.666667e-01, "6.666667e-01"},
      {19.00000049, Schreibform::E, 1.900000e+01, "1.900000e+01"},
      {-1234567.89, Schreibform::E, -1.234568e+06, "-1.234568e+06"},
      {1e-300, Schreibform::E, 1.000000e-300, "1.000000e-300"},
      {0.0, Schreibform::E, 0.0, "0.000000e+00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Round_As_Written(c.typed, c.form), c.kept) << c.typed << " written as " << c.text;
    // Kept once written: the value read from such a text is the value itself.
    EXPECT_EQ(Round_As_Written(c.kept, c.form), c.kept) << c.text;
  }
}

TEST(RoundAsWritten, NoNumberStaysAsItIs) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Schreibform form : {Schreibform::Lf, Schreibform::E}) {
    EXPECT_EQ(Round_As_Written(inf, form), inf);
    EXPECT_EQ(Round_As_Written(-inf, form), -inf);
    EXPECT_TRUE(std::isnan(Round_As_Written(std::nan(""), form)));
    EXPECT_EQ(Round_As_Written(1e300, form), 1e300);  // "%lf" writes all 301 digits
  }
}

// A sheet's value: one typed is stored as its file keeps it; one left as shown stays as the
// record holds it, digits the file would drop included (a value read from a file that holds
// more, named as read by a refusal).
TEST(RoundTypedAsWritten, ValueLeftAsShownStaysAsHeld) {
  EXPECT_EQ(Round_Typed_As_Written(8.10029995, 2.5, Schreibform::Lf), 8.1003);
  EXPECT_EQ(Round_Typed_As_Written(8.10029995, 8.10029995, Schreibform::Lf), 8.10029995);
  EXPECT_EQ(Round_Typed_As_Written(1e-300, 1e-300, Schreibform::Lf), 1e-300);
  EXPECT_EQ(Round_Typed_As_Written(1e-300, 2.75, Schreibform::Lf), 0.0);
  EXPECT_EQ(Round_Typed_As_Written(0.66666666666, 0.5, Schreibform::E), 0.6666667);
  EXPECT_EQ(Round_Typed_As_Written(0.66666666666, 0.66666666666, Schreibform::E), 0.66666666666);
}

}  // namespace
