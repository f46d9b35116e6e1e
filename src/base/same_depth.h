// When two depths of the wall are one depth: the one rule of the earth-pressure rows, of the
// distributions merged from them (the sums that load the wall) and of the sorts of depths.
//
// Two depths (m) closer than `Tiefen_Toleranz` are the same depth; a band between them has no
// height. A rule by rounding (say to 5 decimals) does not serve: it parts 1.600000 and
// 1.600009 (9 µm, rounded 0.00001) while a comparison within 0.00001 joins them, and two tests
// that disagree on what is one depth leave a list of depths unsorted and a band upside down.
// The beam takes its own, larger merge distance for its nodes; it never merges less than this.
// Beside the rule, the one text of a depth: `Gedruckte_Tiefe`, the depth every table prints.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/rounding.h"

inline constexpr double Tiefen_Toleranz = 1e-5;

inline bool Gleiche_Tiefe(double a, double b) { return std::fabs(a - b) < Tiefen_Toleranz; }

// b lies below a by at least the tolerance: a band from a to b has height.
inline bool Tiefer_Als(double b, double a) { return b - a >= Tiefen_Toleranz; }

// A depth (m) as every table, heading, closing line and level mark of the report prints it, to
// the centimetre, halves up: the depth is first taken as a whole number of nanometres (far below
// the decimals an input keeps, far above the error of the sums that make a depth), and that
// count is rounded to centimetres in integer arithmetic. A double rounded in decimals would lie
// below the half it stands for (1.035 is 1.03499999999999992 in doubles: scaled by 100 it gives
// 103.49999999999999 and prints 1.03, as 1.025 printed 1.02 and 0.145 printed 0.14), and a
// depth computed as a sum reads as the depth it stands for (0.575 − 0.2 = 0.37499999999999994
// reads 0.38, as 0.375 does). Rounded to the millimetre first and then to the centimetre, a
// depth within half a millimetre of a half centimetre would read a hundredth apart (0.7645 reads
// 0.76, not 0.77). Halves go towards plus infinity at both steps, as `Round_To_Decimals` rounds:
// a depth above the ground (negative, "ab GOK") of −0.505 m prints −0.50, −0.515 m −0.51.
// A depth beyond the range of the count (above 9·10^6 m) or no number is rounded by
// `Round_To_Decimals`.
inline constexpr int Tiefe_Druckstellen = 2;
inline double Gedruckte_Tiefe(double z) {
  const double nm = std::floor(z * 1e9 + 0.5);  // whole nanometres, halves up
  if (!(std::fabs(nm) < 9e15)) return Round_To_Decimals(z, Tiefe_Druckstellen);
  constexpr std::int64_t Zentimeter = 10'000'000;  // nm
  const std::int64_t n = static_cast<std::int64_t>(nm) + Zentimeter / 2;
  const std::int64_t cm = n / Zentimeter - (n % Zentimeter < 0 ? 1 : 0);  // floor, halves up
  return static_cast<double>(cm) / 100.0;
}
