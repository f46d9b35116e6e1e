// The text form of a double in the option blocks (see block_value.h).
#include "bemop/block_value.h"

#include <cmath>
#include <cstdlib>

namespace {

// "%lf" of the largest double takes 316 characters.
constexpr int Longest_Text = 400;

}  // namespace

void Write_Block_Double(FILE* stream, double value) { std::fprintf(stream, "%lf", value); }

double Block_Double_As_Written(double value) {
  if (!std::isfinite(value)) return value;
  char text[Longest_Text];
  std::snprintf(text, sizeof text, "%lf", value);
  return std::strtod(text, nullptr);
}
