// Limit-case bookkeeping of the coefficient functions (private to the earth library): the
// flags of coefficients.h and the guard that keeps NaN and infinity out of every result.
#pragma once

#include "earth/coefficients.h"
#include "earth/decimals.h"
#include "base/allocation.h"
#include "base/interpolation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <cmath>

namespace earth::beiwert {

void Set_Grenzfall(int bits);

// A finite result passes; NaN gives `ersatz` (flagged invalid input); ±infinity gives ±1e100
// (flagged unbounded).
double Endlich(double x, double ersatz = 0.0);

// x at n decimals compared with zero, as every sign and equality test of the coefficients.
using earth::R;

inline double Sqr(double x) { return x * x; }

// pow for a base that must not be negative: a negative base is input outside the rule.
inline double Potenz(double basis, double exponent) {
  if (basis < 0.0) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    basis = 0.0;
  }
  return std::pow(basis, exponent);
}

// True when all angles are finite numbers; otherwise flags invalid input.
bool Winkel_Endlich(double a, double b, double c, double d);

}  // namespace earth::beiwert
