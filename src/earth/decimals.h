// The earth pressure's sign and equality tests compare values at a fixed number of decimals:
// R(x, n) is x rounded to n decimals (`Round_To_Decimals`), short for the formulas.
#pragma once

#include "base/rounding.h"

namespace earth {

inline double R(double x, int n) { return Round_To_Decimals(x, n); }

}  // namespace earth
