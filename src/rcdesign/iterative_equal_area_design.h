// Iterative design of n design layers with one common area, the last fallback of the
// symmetric design: from up to three chosen ultimate strain planes one edge strain at a time
// is moved with an adaptive step until the section with equal layers is in equilibrium with
// the design forces (strain domains of DIN 1045-1, 10.2; EN 1992-1-1, 6.1). When the walk
// stalls it may hand the problem to the design with separate areas and make that symmetric, or
// report the best state it met.
//
// Works on `StbKontext_Arbeit` with the depths `Bemessungslagen_z`. Units as in
// kernel_context.h.
#pragma once

#include "rcdesign/kernel_context.h"
#include "rcdesign/reinforcement_result.h"
#include "rcdesign/stress_resultants.h"

// The copies of steel law 3 are those of the equal-area designs (`Gleiche_Lagen_Gesetze`,
// equal_area_design.h), rewritten by every call.

// Codes: 0 found (items 1 to 4 and 7 to 10, item 6 = 0); 1 nothing found; −1 the design with
// separate areas was taken and made symmetric; −2 the best approximate state is reported; or
// the positive code of that design when it failed.
int Bemessung_Gleiche_Lagen_Iterativ(int n, BewehrungsErgebnis* ergebnis, double N, double M,
                                     double gamma);
