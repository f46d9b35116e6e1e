// The masonry check engine: prepares the wall of the working record (material, geometry,
// slenderness, buckling length, eccentricity allowances), selects the checks from the switches
// of the working options and runs each selected check on the record's load cases, in the order
// compression, buckling (and combined bending with buckling), shear, partial-area pressure,
// bending tension, accidental actions, basement-wall limit load, minimum load of wind-loaded
// walls, planned eccentricities, edge strain. It writes no text: results and bits only.
#pragma once

#include "masonry/masonry_record.h"

// 0 when the checks ran (their failures are in the result bits); 1 when the engine stopped at
// once: no parameter record, a geometry value below 0.001, or a material that cannot be
// described.
int Calc_Mauerwerk_Einzelnachweise(MauerwerkNachweis* record);
