// The decisions of the masonry results text, made once before it is written: which checks the
// check points show and at which record (point, side of a node, design situation, buckling
// record), which buckling blocks stand, which checks of the stability and of the serviceability
// failed and where each fails most, what the closing says and for which reasons, and which
// governing blocks stand before it. The check points, the governing blocks, the limit load's
// blocks and the closing (masonry_check_points.cpp, masonry_limit_load.cpp) only render what it
// decided.
//
// One order of the masonry checks decides every "worst" (Kellerwand_Mw_Seite_Gilt_Vor: a failure
// without a ratio before every ratio, of those the smallest Φ, else the larger e/d, then the larger
// e; else the largest utilisation), and one rule decides "failed" (Kellerwand_Ausnutzung_Versagt,
// or a refusal of the check).
#pragma once

#include <string>
#include <vector>

#include "report/check_selection.h"
#include "report/masonry_check_names.h"
#include "report/wall_results.h"

// The summary names a governing check ("maximale Ausnutzung U = ... s. <check> bei z = ...")
// only without a failed check and with a utilisation above 0.001 that has not failed
// (Kellerwand_Ausnutzung_Versagt: a utilisation above 1 is a failure even where it rounds to
// 1.000).
bool Masonry_Summary_Names_Governing(const MwZusammenfassung& m);
// The summary of a wall whose stability is not ensured names the failed check it keeps as
// governing (a utilisation above 1, of 10 and more, or without a ratio).
bool Masonry_Summary_Names_Failure(const MwZusammenfassung& m);

// One check shown at a point (index of the result point) in a design situation; a buckling check
// with the record it shows (KW_KNICK_..., else −1).
struct MasonryPrintedPoint {
  int index;
  MwNachweisArt kind;
  int situation;
  int record = -1;
};

// A check point of the stability: its kind (0 head, 1 foot, 2 the largest compression utilisation
// or shear force, 3 the given depth), its point, its heading and depth, and the checks it shows in
// the order written: each situation's compression, bending tension and shear, then the planned
// eccentricity (each at a node the side that governs).
struct MasonryStabilityPoint {
  int kind, index;
  const char* heading;
  double z;
  std::vector<MasonryPrintedPoint> checks;
};

// A buckling block: the record it shows, its point, its heading and the situations whose records
// stand at that point.
struct MasonryBucklingBlock {
  int record, index;
  std::string heading;
  std::vector<int> situations;
};

// A check that failed, at the record where it fails most: the check (a stepped wall's buckling
// check by its part), its record (result point, design situation and, for buckling, the record
// of `mw_knicken`, for the limit load that of `mw_grenzlast`), its name as the closing gives it
// and the depth of its point.
struct MasonryFailedCheck {
  MwNachweisArt kind;
  SlendernessPart part;
  MwStelle at;
  std::string name;
  double z;
};

// A check a governing block shows: its kind at its record. A slenderness beyond its limit shows
// the wall's refusal.
struct MasonryGoverningCheck {
  MwNachweisArt kind;
  MwStelle at;
};
// A block "Maßgebender Nachweis bei z = ..." before the closing: the checks that govern or failed
// at one printed depth, each at its record, where the check points did not show it (its depth the
// calculation's, as kept); one block for each depth and heading ("nicht erfüllt", "größte
// Ausnutzung").
struct MasonryGoverningBlock {
  double z;
  bool failed;
  std::vector<MasonryGoverningCheck> checks;
};

// A point of the limit-load section: its record (0 below the ceiling, 1 the buckling point, 2 the
// given depth), its heading and depth.
struct MasonryLimitLoadPoint {
  int record;
  const char* heading;
  double z;
};

// What the closing says of the stability, and why.
enum class Stability { Proven, NotProven, Failed };
enum class StabilityCase { Slender, Failure, NoCheckChosen, SlendernessNotCovered, NoUtilisation, Proven };
struct StabilityVerdict {
  StabilityCase why;
  MwZusammenfassung m;  // the calculation's summary, or the first failure the check points printed
  bool named_first;
  Stability Is() const;
};

// A reason of the closing, "Grund: <check> bei z = <z> m nicht erfüllt<note>", at the printed
// depth z.
struct MasonryReason {
  std::string check;
  double z;
  std::string note;
};

struct MasonryVerdict {
  // The check points and the buckling blocks the report shows (none where the checks at the
  // points are not printed), and every check they show, in the order written.
  std::vector<MasonryStabilityPoint> points;
  std::vector<MasonryBucklingBlock> buckling;
  std::vector<MasonryPrintedPoint> printed;
  // The closing's verdict on the stability; the failed checks it names as its reasons
  // (`names_failed`), and the serviceability's where it failed.
  StabilityVerdict stability;
  bool names_failed = false;
  std::vector<MasonryFailedCheck> failed, failed_serviceability;
  // The reasons of a stability not ensured for a slenderness beyond its limit or a failed check,
  // in the order the closing gives them.
  std::vector<MasonryReason> reasons;
  // The serviceability's verdict stands first (a failed serviceability beside a proven stability).
  bool serviceability_first = false;
  // Its depth as the closing names it: where it fails most, else its largest utilisation's; its
  // name where it failed (at a facing's step with its part).
  double z_serviceability = 0.0;
  std::string serviceability_reason;
  // The governing blocks before the closing, in order.
  std::vector<MasonryGoverningBlock> governing;
  // The limit-load section's points (where it is printed), the records it shows, and the limit
  // load's governing block where the closing names it at a record the section did not show
  // (`limit_load_governing` −1: none).
  std::vector<MasonryLimitLoadPoint> limit_load;
  bool limit_load_shown[3] = {false, false, false};
  int limit_load_governing = -1;
  double limit_load_z = 0.0;
  bool limit_load_failed = false;
};

// The decisions of the masonry results text of the wall of `c` under the print switches `s`.
MasonryVerdict Decide_Masonry_Verdict(const WallResultsContext& c, const WallPrintSwitches& s);
