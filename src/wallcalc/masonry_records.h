// A masonry check's result as the wall's records keep it: the compression, buckling and plate
// shear records of a point with their failures, and what each offers the governing check of the
// summary. A record fails where it refuses its check (Mw_Punkt_Verweigert: e_d > d/3, Φ ≤ 0, a
// tensile force, no calculation possible), whatever ratio stands beside the refusal, and where
// its utilisation lies outside 0 to 1.
#pragma once

#include <limits>

#include "wall/kellerwand_results.h"

struct MauerwerkErgebnis;
struct MwMassgebend;

// The utilisation a record offers the governing check: its own, or −1 (a failure without a
// ratio) where it refuses its check beside a ratio of at most 1.
double Kellerwand_Mw_Angebot(double U, int flags);

// The results of the stability call at point p (depth z) into its record `rec` of situation s;
// each check that ran offers its utilisation there to `massgebend`, and each failure sets
// KW_MW_FEHLER in its summary.
void Kellerwand_Mw_Standsicherheit_Nehmen(MwPunktErgebnis& rec, int p, int s, const MauerwerkErgebnis& e, double z,
                                          MwMassgebend& massgebend);

// The result of the buckling call as a buckling record; `schlank` the check's slenderness (the
// wall's, or its part's at the point) beyond the limit (no resistance to compare with: failed
// without a ratio). Its offer to the governing check at depth z as the record `stelle` names it,
// and a failure into the summary, as above.
MwDruckErgebnis Kellerwand_Mw_Knicken(const MauerwerkErgebnis& k, bool schlank);
void Kellerwand_Mw_Knicken_Anbieten(const MwDruckErgebnis& x, double z, const MwStelle& stelle, MwMassgebend& massgebend);

// How a check's record refuses its check: the planned eccentricity by e_k > d/3, the bending
// tension by e_d > d/3, the others (compression, buckling, shear) by every refusal of
// Mw_Punkt_Verweigert.
enum class MwVerweigerung { Exzentrizitaet, Biegezug, Sonst };
// Whether a check's record (utilisation U, flags) fails without a ratio to print: refused ("Nachweis
// kann nicht erbracht werden") or with a utilisation below 0 or of 10 and more.
bool Kellerwand_Mw_Ohne_Verhaeltnis(double U, int flags, MwVerweigerung art);

// A record of a check as the one order of the masonry checks sees it: the choice of the side a
// check at a node shows (the points at one depth where the forces may jump: a ring beam's
// reaction, a facing's step), of the worst compression point of the wall, of a part's worst
// buckling point, and of the point each failed check is named at and shown. What its record
// offers (a failure without a ratio −1, a check not carried out 0, else its utilisation) and the
// measure of its forces, the larger the worse (first rank, then second, then third); a
// compression or buckling record that shows its Φ its Φ as well (NaN for every other record).
struct MwSeite {
  double angebot;
  double mass[3];
  double phi = std::numeric_limits<double>::quiet_NaN();
};
// Compression and buckling: e_d/d (the buckling check's e_m; d the thickness at the record's point
// in cm, e_d alone where it is not given), then e_d, then |N_Ed|; its Φ where the record shows
// one (carried out, not refused for e > d/3, a tensile force, a check that could not run or the
// slenderness limit).
MwSeite Kellerwand_Mw_Seite(const MwDruckErgebnis& x, double d = 0.0);
// Bending tension and plate shear (checks without Φ): failed without a ratio, e_d/d (d as above),
// then e_d, then |M_z,Ed| (|V_Ed|); else |M_z,Ed| (|V_Ed|), then e_d.
MwSeite Kellerwand_Mw_Seite(const MwBiegezugErgebnis& x, double d = 0.0);
MwSeite Kellerwand_Mw_Seite(const MwSchubErgebnis& x, double d = 0.0);
// The planned eccentricity of a point: e_k/d (d as above), then e_k.
MwSeite Kellerwand_Mw_Seite_Exzentrizitaet(const MwPunktErgebnis& p, double d = 0.0);
// Whether record u governs over record U, the one order of the masonry checks: the record whose
// offer governs (MwMassgebend::Gilt_Vor: a failure without a ratio over every other, else the
// larger utilisation); where neither offer governs over the other (both failed without a ratio,
// or alike), of two that show a Φ the smaller Φ (the one that fails most: Φ ≤ 0 before a Φ whose
// utilisation is 10 and more), else the worse forces (the larger e/d of a record without Φ; of two
// with the same Φ, where 2e/d > 1 leaves Φ = −0.024·λ, the larger e), so that walls alike show
// the same record. Of two records alike in all, neither governs (the first stays).
bool Kellerwand_Mw_Seite_Gilt_Vor(const MwSeite& u, const MwSeite& U);
