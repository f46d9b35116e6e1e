// The one comparison of a concrete wall's slenderness with its limit: of a reinforced wall λ = l0/i
// with λ_lim (DIN 1045-1, 8.6.3 (1); EN 1992-1-1, 5.8.3.1), beyond which it is designed by second
// order theory, and of a plain wall l_col/h with its admissible limit (DIN 1045-1, 10.2 (2): 85;
// EN 1992-1-1, 12.6.5.1: 86), beyond which it cannot be designed. Beyond only where λ exceeds the
// limit by more than 0.001, the tolerance of the design's comparisons: the design sets its flags by
// it and the report's slenderness block its relation sign, so that "λ ... > λ_lim" stands exactly
// where the verdict beside it and the closing say that the limit is exceeded.
#pragma once

constexpr bool Schlankheit_Ueber_Grenze(double lambda, double grenze) { return lambda > grenze + 0.001; }
