// Minimum ratio of shear reinforcement ρw,min of a standard (DIN 1045-1, 13.2.3; EN 1992-1-1,
// 9.2.2 (5) with the national annex; ÖNORM B 4700). The section design multiplies it by the
// width and sin α; the shear design uses the same rules inside.
#pragma once

#include "standards/nad_ec2.h"

// Design code 0 DIN 1045 (7.88), 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700,
// 4 EN 1992-1-1, 21 EN 1992-2; strengths in MN/m². Code 0 or fyk below 0.001 → 0;
// ÖNORM 0.15 fctm/fyk; Eurocode: German annex (base code not 0) 0.16 fctm/fyk, else
// ρ-coefficient √fck/fyk; the others ρ-coefficient fctm/fyk (ρ-coefficient: 9.2.2 (5) of the
// part; a null part counts as the recommended 0.08).
double Calc_Mindestschubbewehrung(int norm_code, double fck, double fctm, double fyk, const NadEc2* nad);
