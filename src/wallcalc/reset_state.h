// The one reset of the wall calculation: every process-wide value of this library back to its
// state at program start (load images freed, the extreme-value runs and the value hook's running
// state cleared), so that two calculations in one process do not see each other's state.
#pragma once

void Reset_Wallcalc_State();
