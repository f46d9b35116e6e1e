// The one reset of the standards and materials: every process-wide value of this library back to its
// state at program start (records freed, caches and remembered sheet positions forgotten, hooks
// and settings at their defaults), so that two calculations in one process do not see each
// other's state. Each library has one such reset; it calls the resets of the libraries it links
// (upper ones first), so one call puts the library and all below it back; the platform's own is
// `QWT_Reset_Shell` (the screen's parts are not linked), which a test fixture calls after it. The national-annex set, the application's
// hooks and the factor rows are gone with it, as before the start of a process: the set
// "Deutschland" is activated again on first use, the application installs its hooks at its start.
#pragma once

void Reset_Standards_State();
// The library's state block as a calculation starts (state_block.h), the libraries below
// untouched: the working values fresh (the save area of a scaled material set, the text buffers),
// what was loaded or given once and the calculation reads kept (the national-annex set and its
// module, the application's hooks, the factor rows, the masonry rule set, the edition and creep
// standard of the wall): the state of a fresh process after its start and the reading of the
// wall. Part of the wall calculation's `Reset_Calculation_State`.
void Reset_Standards_Block();
