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

#include "base/rounding.h"

inline constexpr double Tiefen_Toleranz = 1e-5;

inline bool Gleiche_Tiefe(double a, double b) { return std::fabs(a - b) < Tiefen_Toleranz; }

// b lies below a by at least the tolerance: a band from a to b has height.
inline bool Tiefer_Als(double b, double a) { return b - a >= Tiefen_Toleranz; }

// A depth (m) as every table of the report prints it, to the centimetre: one decimal rounding
// (`Round_To_Decimals`, halves up) of the depth itself. Rounded first to the millimetre and then
// to the centimetre, a depth within half a millimetre of a half centimetre would read a
// hundredth apart from the same depth rounded once (0.7645 kept as 0.765 reads 0.77, rounded
// once 0.76). The depth is taken to the nanometre before (far below the decimals an input keeps,
// far above the error of the sums that make a depth): a depth computed as a sum reads as the
// depth it stands for (0.575 − 0.2 = 0.37499999999999994 in doubles reads 0.38, as 0.375 does).
inline constexpr int Tiefe_Druckstellen = 2;
inline double Gedruckte_Tiefe(double z) { return Round_To_Decimals(Round_To_Decimals(z, 9), Tiefe_Druckstellen); }
