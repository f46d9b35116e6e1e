// Averaging of an earth-pressure distribution layer by layer (DIN 4085:2011, annex B:
// redistribution of the earth pressure within each soil layer): within every soil layer the
// horizontal ordinates e_h and the vertical ordinates e_v of the rows become constant, with the
// same resultant as before. Depths in m, ordinates in kN/m².
//
// Layer boundaries are matched to row limits as one depth (`Gleiche_Tiefe`, 1e-5 m).
#pragma once

#include "base/same_depth.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

inline constexpr double KW_TOLERANZ = Tiefen_Toleranz;

// Changes the n rows in place, starting at the first row whose top lies at the start depth
// (the ground level of the distribution; the caller passes a negative value as 0) and taking
// the profile's layers in order from there. No row at the start depth: nothing changes.
void Average_Erddruck_By_Layers(const Bodenprofil* profile, int n, ErddruckBand* rows,
                                double start_depth);
