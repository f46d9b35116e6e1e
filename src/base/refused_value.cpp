// A value that a rule refuses, as its message prints it (see refused_value.h).
#include "base/refused_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A double's shortest exact text needs at most 17 significant digits; a value below 1 shows
// them after its leading zeros (the smallest normal magnitude 2.2e-308 among them).
constexpr int Most_Significant_Digits = 17;
constexpr int Most_Decimals = 330;
// The relative difference within which a printed number reads as the value typed: its leading
// digits kept (a value that reads as 0, or rounded to a digit of its own, "-0.001" for -0.0006,
// is another value).
constexpr double As_Typed = 0.01;

// Below this magnitude a value whose field shows only zeros is printed in powers of ten (the
// magnitude at which printf's "%g" turns to them as well): its first digit lies beyond the
// fourth decimal, and its zeros would have to be counted.
constexpr double Smallest_Plain = 1e-4;

std::string Printed(double value, char conversion, int precision) {
  char text[400];
  std::snprintf(text, sizeof text, conversion == 'g' ? "%.*g" : conversion == 'e' ? "%.*e" : "%.*f", precision,
                value);
  return text;
}

// Whether the text shows no digit but zeros ("0.00", "-0.000").
bool Only_Zeros(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

}  // namespace

std::string Refused_Value_Text(double value, char conversion, int precision,
                               const std::function<bool(double)>& refused) {
  // A value the field's decimals show as zeros, smaller than a plain number is read: in powers
  // of ten, from its first digit on (1e-300, not a 0 followed by three hundred decimals).
  if (conversion == 'f' && std::isfinite(value) && value != 0.0 && std::fabs(value) < Smallest_Plain &&
      Only_Zeros(Printed(value, 'f', precision))) {
    conversion = 'e';
    precision = 0;
  }
  const int most = conversion == 'f' ? Most_Decimals : Most_Significant_Digits;
  for (int p = precision;; ++p) {
    std::string text = Printed(value, conversion, p);
    if (!std::isfinite(value) || p + 1 >= most) return text;
    const double read = std::strtod(text.c_str(), nullptr);
    if (read == value) return text;
    // As typed: the value within a hundredth of it.
    const bool as_typed = std::fabs(read - value) <= As_Typed * std::fabs(value);
    if (as_typed && refused(read)) return text;
  }
}
