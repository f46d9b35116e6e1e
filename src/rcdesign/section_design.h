// Section design over all load combinations of a design record (`Calc_Querschnittsbemessung`):
// decides from the section kind, `Rechenmodus`, the standard family and the check switches
// which phases run, and in which order: section build-up, bending design of every combination,
// envelope and failure rules, shear design, serviceability checks, totals, tabulated fire
// design, watertightness without increment.
//
// The hot fire design on a temperature-reduced polygon section is not part of this library
// build: a record asking for it (`Brandbemessung_Ein`, `Rechenmodus` 0, kinds 0 to 3) gets its
// fire and total values marked −1.0 and the result 1, never a success.
#pragma once

#include "rcdesign/design_record.h"
#include "rcdesign/kernel_context.h"

// Result codes.
inline constexpr int STB_QS_OK = 0;
inline constexpr int STB_QS_FEHLER = 1;           // " Allgemeiner Fehler !"
inline constexpr int STB_QS_SPEICHER = 2;         // no memory for the design result record
inline constexpr int STB_QS_DEHNUNGSZUSTAND = 4;  // the fire design found no strain state
inline constexpr int STB_QS_ABBRUCH = 10;         // the user cancelled

// Designs the section of `satz` (kernel context *ctx, set up by the caller) for every load
// combination: n_kr combinations per direction, n_lagen reinforcement layers (2, or 4 for the
// kinds 5 to 7). The int argument is not used. Returns a code above, or the code (> 0) of a
// serviceability check.
int Calc_Querschnittsbemessung(StbBemessungsSatz* satz, int, StbQuerschnittKontext** ctx,
                               int n_kr, int n_lagen);
