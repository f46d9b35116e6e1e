// The one reset of the wall calculation: every process-wide value of this library back to its
// state at program start (its state block, state_block.h: the load images and the beam block's
// arrays freed, the models of the last run freed), so that two calculations in one process do
// not see each other's state. It calls the resets of the libraries it links (upper ones first),
// so one call puts the library and all below it back; the platform's own is `QWT_Reset_Shell`
// (the screen's parts are not linked), which a test fixture calls after it.
#pragma once

void Reset_Wallcalc_State();

// The state of one calculation back to program start: this library's block and the state
// blocks of the calculation libraries below it (`Reset_<Library>_Block`: the design bridge's,
// the masonry checks', the fire design's, the section design's, the beam analysis's, the extreme
// values', the section engine's and the earth pressure's), but not the input of the calculation
// (the wall record, its options, the standards' annex set, the soil profile). `Calc_Kellerwand`
// starts with it.
void Reset_Calculation_State();
