// The names and words the masonry results give their checks: a check's name as the closing names
// it (a stepped wall's buckling check with its part), the slenderness limit of the wall's standard
// and the words of a part beyond it. DIN 1053-100: λ = h_k/d ≤ 25; EN 1996-1-1, 5.5.1.4 (2):
// h_ef/t_ef ≤ 27.
#pragma once

#include <string>

#include "wall/kellerwand_results.h"

struct Kellerwand;

// The slenderness limit of the wall's standard (DIN 1053-100: λ ≤ 25; EN 1996-1-1, 5.5.1.4 (2):
// 27).
int Masonry_Slenderness_Limit(const Kellerwand* w);
// The part of the wall a slenderness is judged for: the wall of one thickness, or, with a thinner
// upper wall, the upper wall (h_k/d_v, the wall's buckling length on the safe side) or the wall
// in full thickness below it (h_ef,d/d, the effective height of the stepped strip).
enum class SlendernessPart { Wall, UpperWall, FullThickness };
// The part a buckling record's check was made in (its side of the point).
SlendernessPart Masonry_Slenderness_Part(const Kellerwand* w, int flags);
// The part the wall's refusal names: the wall, or its thinner upper wall (judged at the head,
// the summary's slenderness h_k/d_v).
SlendernessPart Masonry_Wall_Slenderness_Part(const Kellerwand* w);
// At a facing's step, the node whose sides are the upper wall's last point and the wall's in full
// thickness first, the part whose side a check at result point k shows (its e/d and Φ taken with
// that part's thickness); `Wall` elsewhere.
SlendernessPart Masonry_Step_Part(const Kellerwand* w, int k);
// A check's name as the closing gives it for the part a check at a facing's step shows: "<name>
// der Oberwand", "<name> der Wand in voller Dicke", as the buckling check of a part is named; the
// name itself elsewhere.
std::string Masonry_Name_With_Part(const std::string& name, SlendernessPart part);
// λ beyond the limit with the decimals that decide: two, or more (up to the nine the check rounds
// it to) where two show no more than the limit (27.0011 > 27.001, not "27.00 > 27").
std::string Masonry_Slenderness_Number(double lambda, int limit);
// A slenderness beyond the limit, in the report's code page: "Schlankheit λ = 26.09 > 25";
// "Schlankheit der Oberwand λ = h_k/d_v = 34.29 > 27"; "Schlankheit der Wand in voller Dicke λ =
// h_ef/d = 28.45 > 27, h_ef = 8.54 m aus der Knicklast der abgestuften Wand" (h_ef the length the
// part's λ was taken with).
std::string Masonry_Slenderness_Words(const Kellerwand* w, double lambda, SlendernessPart part, double h_ef);
// The reason a part beyond the limit is not designable: the words and " (nicht zugelassen)".
std::string Masonry_Slenderness_Reason(const Kellerwand* w, double lambda, SlendernessPart part, double h_ef);
// The names of the slenderness limit and of the serviceability check as the report's checks and
// its closing name them.
extern const char* const Masonry_Slenderness_Check;
extern const char* const Masonry_Eccentricity_Check;

// The buckling check's name as the closing gives it for a part of the wall: with a thinner upper
// wall the part ("Knicksicherheitsnachweis der Oberwand", "... der Wand in voller Dicke"), else
// "Knicksicherheitsnachweis".
std::string Masonry_Buckling_Check_Name(SlendernessPart part);
// The part a check names at its record `at`: a stepped wall's buckling check the part of its
// buckling record; every other check, or a record there is none of, the wall.
SlendernessPart Masonry_Part_At(const Kellerwand* wall, MwNachweisArt kind, const MwStelle& at);
// The name of a check as the closing gives it at its record `at`: a stepped wall's buckling check
// with its part, every other by the name the calculation gives it (`Kellerwand_Mw_Nachweis_Name`).
std::string Masonry_Check_Name_At(const Kellerwand* wall, MwNachweisArt kind, const MwStelle& at);
