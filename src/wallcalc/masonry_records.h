// A masonry check's result as the wall's records keep it: the compression, buckling and plate
// shear records of a point with their failures, and what each offers the governing check of the
// summary. A record fails where it refuses its check (Mw_Punkt_Verweigert: e_d > d/3, Φ ≤ 0, a
// tensile force, no calculation possible), whatever ratio stands beside the refusal, and where
// its utilisation lies outside 0 to 1.
#pragma once

#include "wall/kellerwand_results.h"

struct MauerwerkErgebnis;
struct MwMassgebend;

// The utilisation a record offers the governing check: its own, or −1 (a failure without a
// ratio) where it refuses its check beside a ratio of at most 1.
double Kellerwand_Mw_Angebot(double U, int flags);

// The results of the stability call at a point (compression, bending tension, plate shear) into
// the point's record of situation s; each check that ran offers its utilisation at depth z to
// `massgebend`, and each failure sets KW_MW_FEHLER in its summary.
void Kellerwand_Mw_Standsicherheit_Nehmen(MwPunktErgebnis& rec, int s, const MauerwerkErgebnis& e, double z,
                                          MwMassgebend& massgebend);

// The result of the buckling call into a buckling record; `schlank` a wall beyond the
// slenderness limit (no resistance to compare with: failed without a ratio). Offered at depth z
// and a failure into the summary, as above.
void Kellerwand_Mw_Knicken_Nehmen(MwDruckErgebnis& x, const MauerwerkErgebnis& k, bool schlank, double z,
                                  MwMassgebend& massgebend);
