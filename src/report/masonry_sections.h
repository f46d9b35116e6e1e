// The masonry check sections of the results text: utilisations and planned eccentricities by
// depth, the checks in full at the check points with the buckling checks, the simplified
// limit-load check of basement walls and the framed summary of the stability. What they show, and
// what the closing says, the verdict of the masonry results decides once (masonry_verdict.h);
// they render it.
#pragma once

#include <cmath>
#include <cstdio>

#include "report/check_selection.h"
#include "report/masonry_verdict.h"
#include "report/wall_results.h"

// Utilisations by depth per design situation (diagram, tables, limit lines), then the section
// on the planned eccentricities.
void Write_Masonry_Results_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s);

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
// buckling checks, as the verdict chose them.
void Write_Masonry_Check_Points(FILE* stream, const WallResultsContext& c, const MasonryVerdict& v);
// The checks the closing names (failed, or with the largest utilisation) at their records, where
// the check points did not print them there (a point between them, or its print switch off): the
// stability's, then the serviceability check's.
void Write_Masonry_Governing_Check(FILE* stream, const WallResultsContext& c, const MasonryVerdict& v);
// The limit-load section (with `Ausgabe_Mw_Grenzlast`) and the closing of the masonry results
// with the summary ("Standsicherheit gewährleistet" or not, and why).
void Write_Masonry_Limit_Load_And_Summary(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                          const MasonryVerdict& v);
