// The masonry check sections of the results text: utilisations and planned eccentricities by
// depth, the checks in full at the check points with the buckling checks, the simplified
// limit-load check of basement walls and the framed summary of the stability.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report/check_selection.h"
#include "report/wall_results.h"

// Utilisations by depth per design situation (diagram, tables, limit lines), then the section
// on the planned eccentricities.
void Write_Masonry_Results_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s);
// The checks the closing summary can name as governing (by the names the calculation gives
// them); the limit-load check is printed at its points by its own section.
enum class MasonryCheckKind { Eccentricity, Compression, BendingTension, Shear, Buckling, Slenderness, LimitLoad, Other };
// One check printed at a point (index of the result point) in a design situation; a buckling
// check with the record it printed (KW_KNICK_..., else −1).
struct MasonryPrintedPoint {
  int index;
  MasonryCheckKind kind;
  int situation;
  int record = -1;
};

// The summary names a governing check ("maximale Ausnutzung U = ... s. <check> bei z = ...")
// only without a failed check and with 0.001 < U_max ≤ 1: a utilisation above 1 is a failure
// even where it rounds to 1.000.
inline bool Masonry_Summary_Names_Governing(const MwZusammenfassung& m) {
  return !(m.flags & KW_MW_FEHLER) && m.U_max > 0.001 && m.U_max <= 1.0;
}

// The summary of a wall whose stability is not ensured names the failed check it keeps as
// governing (a utilisation above 1, of 10 and more, or without a ratio).
inline bool Masonry_Summary_Names_Failure(const MwZusammenfassung& m) {
  return !Masonry_Summary_Names_Governing(m) && m.nachweis[0] != '\0' && (m.U_max < 0.0 || m.U_max > 1.0);
}

// The slenderness limit of the wall's standard (DIN 1053-100: λ ≤ 25; EN 1996-1-1, 5.5.1.4 (2):
// 27).
int Masonry_Slenderness_Limit(const Kellerwand* w);
// The part of the wall a slenderness is judged for: the wall of one thickness, or, with a thinner
// upper wall, the upper wall (h_k/d_v, the wall's buckling length on the safe side) or the wall
// in full thickness below it (h_ef,d/d, the effective height of the stepped strip).
enum class SlendernessPart { Wall, UpperWall, FullThickness };
// The part a buckling record's check was made in (its side of the point).
SlendernessPart Masonry_Slenderness_Part(const Kellerwand* w, int flags);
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
// The part the wall's refusal names: the wall, or its thinner upper wall (judged at the head,
// the summary's slenderness h_k/d_v).
SlendernessPart Masonry_Wall_Slenderness_Part(const Kellerwand* w);
// The names of the slenderness limit and of the serviceability check as the report's checks and
// its closing name them.
extern const char* const Masonry_Slenderness_Check;
extern const char* const Masonry_Eccentricity_Check;

// A plate-shear result under a moment without a normal force: the bed joint opens, e_d = M/N has
// no value and no area is compressed (the check refuses it).
inline bool Shear_Joint_Open(const MwSchubErgebnis& x) {
  return (x.flags & MW_PUNKT_PHI_NULL) && std::fabs(x.N_Ed) <= 0.001 && std::fabs(x.M_Ed) > 0.001;
}

// The planned eccentricity under a moment without a normal force: e_k = M/N has no value, the
// bed joint opens (beyond d/3, the check refuses it).
inline bool Eccentricity_Joint_Open(const MwPunktErgebnis& p) {
  return (p.flags & MW_PUNKT_EK_UEBER_D3) && std::fabs(p.N_Ek) <= 0.001 && std::fabs(p.M_Ek) > 0.001;
}

// The checks at the wall head, the wall foot, the governing point and the given depth, then the
// buckling checks; the checks it printed.
std::vector<MasonryPrintedPoint> Write_Masonry_Check_Points(FILE* stream, const WallResultsContext& c,
                                                           const WallPrintSwitches& s);
// The printed buckling check that says the refusal of a part of the wall (or of the wall) for its
// slenderness: the first printed buckling check of that part refused for it. The check points say
// a part's refusal there once (its later blocks refused alike are left out), and the closing names
// it where it is said; null where no printed check says it.
const MasonryPrintedPoint* Masonry_Slenderness_Said(const Kellerwand* wall, const std::vector<MasonryPrintedPoint>& printed,
                                                    SlendernessPart part);
// The first failure without a ratio (refused, or a utilisation of 10 and more or none) in the
// order the check points printed them (points, then their checks), as the report is read: the
// calculation's summary with that check's name, depth and utilisation (−1 for a refusal beside a
// ratio up to 1) in `named`; false when no printed check failed so. Among the checks of the
// stability (a printed refusal counts whatever ratio its record holds and whatever the summary
// keeps); the planned eccentricities, a check of the serviceability, are not among them (the
// serviceability's reason is its worst record, Masonry_Failed_Checks). (The buckling checks of a wall beyond the slenderness limit refuse for that limit, which the
// closing names by itself: they are passed over.)
bool Masonry_First_Printed_Failure(const Kellerwand* wall, const std::vector<MasonryPrintedPoint>& printed,
                                   MwZusammenfassung* named);
// The buckling check's name as the closing gives it for a part of the wall: with a thinner upper
// wall the part ("Knicksicherheitsnachweis der Oberwand", "... der Wand in voller Dicke"), else
// "Knicksicherheitsnachweis".
std::string Masonry_Buckling_Check_Name(SlendernessPart part);
// The name of a governing check as the closing gives it at the record `at` the summary keeps it
// at: a stepped wall's buckling check with its part, every other as the calculation names it.
std::string Masonry_Check_Name_At(const Kellerwand* wall, const char* name, const MwStelle& at);
// A check that failed, at the record where it fails most: the check (a stepped wall's buckling
// check by its part), its record (result point, design situation and, for buckling, the record
// of `mw_knicken`, for the limit load that of `mw_grenzlast`), its name as the closing gives it
// and the depth of its point.
struct MasonryFailedCheck {
  MasonryCheckKind kind;
  SlendernessPart part;
  MwStelle at;
  std::string name;
  double z;
};
// The one decision of which checks failed, where and under which name, that the closing's reasons
// and the blocks that show them both ask: every check of the stability that failed, once each (a
// stepped wall's buckling check once for each part), in the order compression, bending tension,
// shear, buckling (the buckling records refused for a slenderness beyond its limit passed over:
// the limit names them), limit load; with `serviceability` the planned eccentricities alone, where
// they failed. Each at the worst of its records over every point and design situation shown (the
// buckling check over every buckling record of its part) by the one order of the masonry checks
// (Kellerwand_Mw_Seite_Gilt_Vor: a failure without a ratio before every ratio, of those the
// smallest Φ, else the larger e/d, then the larger e; else the largest utilisation; of two alike
// the first); the limit load's failure without a ratio before its largest utilisation.
std::vector<MasonryFailedCheck> Masonry_Failed_Checks(const Kellerwand* wall, bool serviceability = false);
// The checks the closing summary names as governing, at their points with their utilisations,
// when the check points did not print them there (a point between them, or its print switch
// off): the stability's, then the serviceability check's.
void Write_Masonry_Governing_Check(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s,
                                   const std::vector<MasonryPrintedPoint>& printed);
// Whether the closing names the failed checks of the stability (Masonry_Failed_Checks) as its
// reasons: the stability not ensured for a failed check, or beside a slenderness beyond its limit.
bool Masonry_Closing_Names_Failed_Checks(const Kellerwand* wall, const std::vector<MasonryPrintedPoint>& printed);
// Whether the closing names the serviceability check (the planned eccentricities): whenever it
// was checked, failed or with its largest utilisation, whatever the stability's verdict.
bool Masonry_Closing_Names_Serviceability(const Kellerwand* wall);
// The limit-load section (with `Ausgabe_Mw_Grenzlast`) and the closing of the masonry results
// with the summary ("Standsicherheit gewährleistet" or not).
// `printed` the checks the check points printed: the summary names the first failure among them
// (beside the slenderness limit of a wall beyond it), else the calculation's governing check.
void Write_Masonry_Limit_Load_And_Summary(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                          const std::vector<MasonryPrintedPoint>& printed);
