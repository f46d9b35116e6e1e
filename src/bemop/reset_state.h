// The one reset of the design-option records: every process-wide value of this library back to
// its state at program start (templates and remembered answers forgotten, caches of the grade
// lists and check titles emptied, the creep inputs, hooks and settings at their defaults; the
// colours of the grade lists, which the application gives once, stay: see state_block.h), so
// that two calculations in one process do not see each other's state. It calls the resets of
// the libraries it links (upper ones first); the platform's own is `QWT_Reset_Shell` (the
// screen's parts are not linked), which a test fixture calls after it.
#pragma once

void Reset_Bemop_State();
