// When two depths of the wall are one depth: the one rule of the earth-pressure rows, of the
// distributions merged from them (the sums that load the wall) and of the sorts of depths.
//
// Two depths (m) closer than `Tiefen_Toleranz` are the same depth; a band between them has no
// height. A rule by rounding (say to 5 decimals) does not serve: it parts 1.600000 and
// 1.600009 (9 µm, rounded 0.00001) while a comparison within 0.00001 joins them, and two tests
// that disagree on what is one depth leave a list of depths unsorted and a band upside down.
// The beam takes its own, larger merge distance for its nodes; it never merges less than this.
#pragma once

#include <cmath>

inline constexpr double Tiefen_Toleranz = 1e-5;

inline bool Gleiche_Tiefe(double a, double b) { return std::fabs(a - b) < Tiefen_Toleranz; }

// b lies below a by at least the tolerance: a band from a to b has height.
inline bool Tiefer_Als(double b, double a) { return b - a >= Tiefen_Toleranz; }
