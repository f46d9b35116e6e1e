// A refused value printed so that it reads as refused and as typed: rounded to the message's
// decimals it could read as its limit, as admissible or as another value than the one typed; it
// gets as many more digits as that takes (the value within a hundredth of it at least), and
// never more than the value holds.
#include "base/refused_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

TEST(RefusedValue, PrintedWithTheDigitsItTakesToReadAsRefused) {
  struct Fall {
    const char* was;
    double wert;
    char art;
    int stellen;
    std::function<bool(double)> verweigert;
    const char* text;
  };
  const double beta = std::atan(1.456 / 4.0) * 180.0 / M_PI;  // 20.0015 degrees
  const Fall faelle[] = {
      // A falling slope is refused below -0.001 m; -0.00 and -0.001 read as level ground.
      {"slope -0.0011 m", -0.0011, 'f', 2, [](double h) { return h < -0.001; }, "-0.0011"},
      {"slope -0.11 m: two decimals suffice", -0.11, 'f', 2, [](double h) { return h < -0.001; }, "-0.11"},
      // arctan(1.456 / 4.0) = 20.0015° against φ' = 20° (refused above 20.001°).
      {"slope angle 20.0015 degrees", beta, 'f', 2, [](double b) { return b > 20.001; }, "20.002"},
      {"negative zero is not negative", -0.0004, 'f', 2, [](double v) { return v < 0.0; }, "-0.0004"},
      {"factor 1.0001 above 1", 1.0001, 'f', 2, [](double k) { return k > 1.0 + 1e-9; }, "1.0001"},
      {"bar 3.9996 mm below 4 mm", 3.9996, 'f', 2, [](double d) { return d < 4.0; }, "3.9996"},
      {"three decimals kept", 0.1784, 'f', 3, [](double k) { return k < 0.1785; }, "0.178"},
      // Within a hundredth of the value, its leading digits: 25.12 reads as the 25.1234 typed,
      // -0.001 not as the -0.0006 typed (below).
      {"a value rounded within a hundredth", 25.1234, 'f', 2, [](double h) { return h > 20.0; }, "25.12"},
      // A strength of 0.0009 MN/m² against the rule f ≥ 0.001: "0.00" is refused as well, but
      // reads as a strength of nothing.
      {"strength 0.0009 below 0.001", 0.0009, 'f', 2, [](double f) { return f < 0.001; }, "0.0009"},
      // A slope length of -0.0001 m against l > 0: "-0.00" reads as 0.
      {"length -0.0001 not above 0", -0.0001, 'f', 2, [](double l) { return l <= 0.0; }, "-0.0001"},
      // A backfill height h - a = 2.75 - 2.7506 = -0.0006 m (with the rounding noise of the
      // difference, -0.00059999999999993) against h - a ≥ -0.0005: "-0.001" is refused too but
      // is not the height typed; the noise is no digit of it.
      {"backfill height -0.0006 m", 2.75 - 2.7506, 'f', 2, [](double h) { return h < -0.0005; }, "-0.0006"},
      // A unit weight of -0.00105 kN/m³ against γ ≥ 0: "-0.001" is refused too, but lies 4.8 % off
      // the value typed (0.00005 / 0.00105); "-0.0010" as well; "-0.00105" is the value.
      {"unit weight -0.00105", -0.00105, 'f', 2, [](double g) { return g < 0.0; }, "-0.00105"},
      // 6 significant digits as "%g" prints them: 5.0000001 reads as 5.
      {"partial factor 5.0000001 above 5", 5.0000001, 'g', 6, [](double g) { return g > 5.0 + 1e-9; }, "5.0000001"},
      {"a huge value in powers of ten", 1e11, 'g', 3, [](double d) { return d > 200.0; }, "1e+11"},
      // A rule that refuses no printed number: the value as it was read, no further digits.
      {"never more than the value holds", -0.0011, 'f', 2, [](double) { return false; }, "-0.0011"},
      {"a value that is no number", std::nan(""), 'f', 2, [](double) { return true; }, "nan"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Refused_Value_Text(f.wert, f.art, f.stellen, f.verweigert), f.text);
  }
}

// A value so small that its field's decimals show only zeros is printed in powers of ten (as
// "%e" prints it) once its first digit lies beyond the fourth decimal, where "%g" turns to them
// too: 1e-300 is not a 0 followed by three hundred decimals. Still refused by the rule and read
// as typed; a value the field's decimals show, or one from the fourth decimal up, stays plain.
TEST(RefusedValue, AValueTooSmallForItsDecimalsInPowersOfTen) {
  struct Fall {
    const char* was;
    double wert;
    int stellen;
    std::function<bool(double)> verweigert;
    const char* text;
  };
  const auto unter_2cm = [](double h) { return h < 0.02; };  // the smallest wall height
  const auto negativ = [](double l) { return l < 0.0; };
  const Fall faelle[] = {
      {"wall height 1e-300 m", 1e-300, 2, unter_2cm, "1e-300"},
      // A strip from 1e-300 m to 4.9e-324 m: l = 4.9e-324 - 1e-300 = -1e-300 m.
      {"strip length -1e-300 m", 4.9e-324 - 1e-300, 2, negativ, "-1e-300"},
      // 4.9e-324 is the smallest double above 0 (4.94e-324); its shortest text that reads as it
      // is "5e-324", the digits beyond add nothing the double holds.
      {"the smallest double", 4.9e-324, 2, unter_2cm, "5e-324"},
      {"1e-7 with two decimals", 1e-7, 2, unter_2cm, "1e-07"},
      {"-1e-7 with three decimals", -1e-7, 3, negativ, "-1e-07"},
      // 1.5e-7 as "2e-07" is 33 % off the value, "1.5e-07" is the value.
      {"1.5e-7: its leading digits", 1.5e-7, 2, unter_2cm, "1.5e-07"},
      // "1e-07" and "1.00e-07" lie within a hundredth of 1.004e-7 but are admitted by the rule.
      {"never read as admissible", 1.004e-7, 2, [](double x) { return x > 1.0035e-7; }, "1.004e-07"},
      {"9e-5: beyond the fourth decimal", 0.00009, 2, unter_2cm, "9e-05"},
      // From the fourth decimal up the zeros are few: a plain number, as before.
      {"0.0001 with two decimals", 0.0001, 2, unter_2cm, "0.0001"},
      {"0.004 with two decimals", 0.004, 2, unter_2cm, "0.004"},
      {"-0.0004 with two decimals", -0.0004, 2, negativ, "-0.0004"},
      // The field's decimals show the value: a plain number however small.
      {"5e-5 with six decimals", 0.00005, 6, unter_2cm, "0.000050"},
      {"0.01 with two decimals", 0.01, 2, unter_2cm, "0.01"},
      {"zero", 0.0, 2, unter_2cm, "0.00"},
      {"-3 m", -3.0, 2, negativ, "-3.00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Refused_Value_Text(f.wert, 'f', f.stellen, f.verweigert), f.text);
  }
}

}  // namespace
