// The masonry check sections of the results text: utilisations and planned eccentricities by
// depth, the checks in full at the check points with the buckling checks, the simplified
// limit-load check of basement walls and the framed summary of the stability.
#pragma once

#include <cstdio>

#include "report/check_selection.h"
#include "report/wall_results.h"

// Utilisations by depth per design situation (diagram, tables, limit lines), then the section
// on the planned eccentricities.
void Write_Masonry_Results_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s);
// The checks at the wall head, the wall foot, the governing point and the given depth, then the
// buckling checks.
void Write_Masonry_Check_Points(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s);
// The limit-load section (with `Ausgabe_Mw_Grenzlast`) and the closing of the masonry results
// with the summary ("Standsicherheit gewährleistet" or not).
void Write_Masonry_Limit_Load_And_Summary(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s);
