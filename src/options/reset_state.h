// The one reset of the design-option pages: every process-wide value of this library back to
// its state at program start (the page states, the page widths, remembered sheet positions), so
// that two calculations in one process do not see each other's state. Each library has one such
// reset; it calls the resets of the libraries it links (upper ones first: the option records,
// then the view areas), so one call puts the library and all below it back; the platform's own
// is `QWT_Reset`, which a test fixture calls after it.
#pragma once

void Reset_Options_State();
