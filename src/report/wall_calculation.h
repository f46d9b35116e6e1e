// The wall calculation as the report driver calls it: one complete design of the wall, its
// messages written as lines of the run's error list.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"

// Return codes of `Calc_Kellerwand`.
inline constexpr int CALC_OK = 0;
inline constexpr int CALC_MATERIAL_ERROR = 1;    // the masonry material is invalid
inline constexpr int CALC_BAD_WALL_DATA = 103;   // Check_Kellerwand refused the wall
inline constexpr int CALC_NOT_AVAILABLE = 2;     // this build has no wall calculation

// Runs the wall calculation and fills the computed block of the wall record; 0 success,
// 1 material error, 103 bad wall data, 2 no calculation in this build. `error_list` (may be null) receives one content line
// per message.
int Calc_Kellerwand(Kellerwand* wall, FILE* error_list);
