// Steels of the shear reinforcement by their index in the choice list of the shear options
// (the steel grade index of the material data; 13 = the steel of the longitudinal
// reinforcement), with fyk in MN/m².
#pragma once

#include "standards/material_set.h"

// fyk of the indices 0 to 12: BSt 220/340, BSt 420, BSt 500, B500A, B500B, ComBAR GFK (0: not
// allowed as links), lattice girder (420), B550A, B550B, B600A, B600B, B550 / Ö-BSt 550,
// B600 / Ö-BSt 600.
inline constexpr int BUEGELSTAHL_ANZAHL = 13;
inline constexpr double Buegelstahl_fyk[BUEGELSTAHL_ANZAHL] = {220, 420, 500, 500, 500, 0, 420,
                                                              550, 550, 600, 600, 550, 600};

// Normalised inclination of the links (degrees; written back by the caller): above 90.001
// 90 is taken off once and again while the value before was above 180.001; below -0.001 90 is
// added once and again while the value before was below -90.001; then below 0.001 or above 89
// → 90, below 45 → 45.
double Normalize_Buegelwinkel(double alpha);

// sin, cos and cot of a normalised inclination (90° gives exactly 1, 0, 0).
struct Buegelwinkel {
  double alpha, sin_a, cos_a, cot_a;
};
Buegelwinkel Get_Buegelwinkel(double alpha_normalised);
