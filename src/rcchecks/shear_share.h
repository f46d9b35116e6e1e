// Resistance of a given amount of shear reinforcement (or joint reinforcement), used by the
// section design to report what the required links carry.
#pragma once

#include "rcchecks/schubbemessung.h"

// a in cm²/m; the record's results θ, z (and the joint angle αi) of a shear design. Returns
// the resistance in kN (joint flag 0: VRd,s = a fyd z (cot θ + cot α) sin α, DIN 1045-1 (78),
// EN 1992-1-1 (6.13)) or the joint reinforcement's share per area (joint flag set: a fyd times
// (1.2 μ sin α + cos α) DIN 1045-1 (8.08) and DIN EN 1992-1-1/NA, (μ sin α + cos α)
// EN 1992-1-1 (6.25), (cot αi + cot α) sin α DIN 1045-1 (7.01)); 0 when |a| < 0.001; −1.0 under
// DIN 1045 (7.88) and ÖNORM B 4700 and for a link steel index outside 0 … 13. The normalised
// link inclination is written back.
double Calc_Schub_Anteil(Schubbemessung* s, double a, int fuge);
