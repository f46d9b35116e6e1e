// Compression check of a plain-concrete section under N, M and V (DIN 1045-1, 10.2;
// EN 1992-1-1, 12.6; DIN 1045 (7.88), 17.9): the smallest principal stress of the gross section
// against the design strength of plain concrete.
#pragma once

#include "rcchecks/schubbemessung.h"

// Writes σ = −σ2 (compression positive, MN/m²) into `dFtd` and the limit into `VRd_max`:
// newer standards fcd η1 × plain factor, DIN 1045 (7.88) βR/2.1. Returns 0, or 9 (0x8 + 0x1)
// when σ exceeds the limit by 0.01 or more (within 0.01 σ is written as the limit).
int Calc_Druckspannung_Unbewehrt(Schubbemessung* s);
