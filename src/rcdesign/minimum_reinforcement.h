// Minimum reinforcement step of the bending design: raises the designed areas of the design
// layers to the context's minimum ratio `Mindestbewehrungsgrad` (per cent of the gross
// concrete area). The ratio refers to the statically required concrete section (as the
// minimum of compression members in DIN 1045 (7.88), 25.2.2.1): the section reinforced with
// exactly ρmin·Ac is checked first, and the ratio is scaled by γ/λ, the required over the
// reached safety factor of that section.
//
// Units as in kernel_context.h: areas m², depths m, N kN (tension positive), M kNm.
#pragma once

#include "rcdesign/kernel_context.h"
#include "rcdesign/reinforcement_result.h"
#include "rcdesign/stress_resultants.h"

// Work arrays: the share of each design layer in the added steel, and the trial areas.
extern double (&Mindestbewehrung_Gewichte)[STB_MAX_STAEBE];
extern double (&Mindestbewehrung_Versuch)[STB_MAX_STAEBE];

// Gross concrete area of the context's zones (m²).
double Calc_Betonflaeche_Zonen(const StbQuerschnittKontext* ctx);

// Raises `flaechen`[0 .. n-1] (in and out) to the minimum reinforcement. The layer of index_neg
// takes the whole addition under M < 0 and index_pos under M > 0 when the design had no steel
// (mode 0). The mode is passed to the strain-state solver as its law flag; |γ| < 1e-5 asks
// for the variable factor. 0: nothing to change, or the raised section's strain state was found
// (then written into items 1 to 4 and 10, item 15 |= 1). 1: the state of the minimum trial
// was not found (nothing changed). Otherwise the code of the failed solver for the raised
// section (the raised areas stay). n outside 1 .. 64 or a null argument returns 1.
int Calc_Mindestbewehrung(const StbQuerschnittKontext* ctx, double* flaechen,
                          const double* tiefen, int index_neg, int index_pos, int n, double N,
                          double M, int modus, double gamma, BewehrungsErgebnis* ergebnis);
