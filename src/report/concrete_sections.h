// The concrete check sections of the results text: bending and shear results by depth, crack,
// stress and summary results by depth, the checks at the check points and the framed closing
// summary with the fire-resistance class. The sections share the running maxima of the
// reinforcement.
#pragma once

#include <cstdio>

#include "report/check_selection.h"
#include "report/check_text.h"
#include "report/wall_results.h"

// Bending and shear design by depth per design situation; the error frame of a failed design.
void Write_Concrete_Results_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                     ReinforcementMaxima& m);
// Crack and stress sections, then the summary of the reinforcement by depth. Returns false when
// the results text ends there (neither the stress check nor `Druck_Nachweise`).
bool Write_Crack_Stress_Summary_By_Depth(FILE* stream, WallResultsContext& c, const WallPrintSwitches& s,
                                         ReinforcementMaxima& m);
// The checks at the wall head, the wall foot, the inner point and the given depth.
void Write_Concrete_Check_Points(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s,
                                 ReinforcementMaxima& m);
// The framed closing summary (with `Druck_Fazit`).
void Write_Concrete_Closing_Summary(FILE* stream, const WallResultsContext& c, const WallPrintSwitches& s,
                                    const ReinforcementMaxima& m);
