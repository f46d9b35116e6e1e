// The one reset of the beam analysis: every process-wide value of this library back to its
// state at program start (records freed, caches and remembered sheet positions forgotten, hooks
// and settings at their defaults), so that two calculations in one process do not see each
// other's state. Each library has one such reset; it calls the resets of the libraries it links
// (upper ones first), so one call puts the library and all below it back; the platform's own is
// `QWT_Reset_Shell` (the screen's parts are not linked), which a test fixture calls after it.
#pragma once

void Reset_Beam_State();
// The library's state block alone (state_block.h), the libraries below untouched: part of the
// wall calculation's `Reset_Calculation_State`. The analysis table installed with
// `Set_DulaRun_Analysis` stays (the full reset takes the default again).
void Reset_Beam_Block();
