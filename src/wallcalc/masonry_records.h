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

// One side of a node of the beam (the points at one depth where the forces may jump: a ring
// beam's reaction, a facing's step) as the choice of the side a check at the node shows sees it:
// what its record offers (a failure without a ratio −1, a check not carried out 0, else its
// utilisation) and the measure of its forces, the larger the worse (first rank, then second); a
// compression or buckling record refused for Φ ≤ 0 its Φ as well (NaN for every other record).
struct MwSeite {
  double angebot;
  double mass[2];
  double phi_null = std::numeric_limits<double>::quiet_NaN();
};
// Compression and buckling: e_d (the buckling check's e_m), then |N_Ed|; refused for Φ ≤ 0 (not for
// a tensile force nor a check that could not run), its Φ.
MwSeite Kellerwand_Mw_Seite(const MwDruckErgebnis& x);
// Bending tension: |M_z,Ed|, then e_d.
MwSeite Kellerwand_Mw_Seite(const MwBiegezugErgebnis& x);
// Plate shear: |V_Ed|.
MwSeite Kellerwand_Mw_Seite(const MwSchubErgebnis& x);
// The planned eccentricity of a point: e_k.
MwSeite Kellerwand_Mw_Seite_Exzentrizitaet(const MwPunktErgebnis& p);
// Whether side u governs over side U, the one decision for every check at a node: the side whose
// offer governs (MwMassgebend::Gilt_Vor: a failure without a ratio over every other, else the
// larger utilisation); where neither offer governs over the other (both failed without a ratio,
// or alike), of two refused for Φ ≤ 0 the smaller Φ (the one that fails most), else the worse
// forces (of two refused for Φ ≤ 0 with the same Φ, where 2e/d > 1 leaves Φ = −0.024·λ, the larger
// e), so that walls alike show the same side. Of two sides alike in both, neither governs (the
// first stays).
bool Kellerwand_Mw_Seite_Gilt_Vor(const MwSeite& u, const MwSeite& U);
