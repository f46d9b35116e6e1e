// The one reset of the reinforced-concrete checks (see reset_state.h).
#include "rcchecks/reset_state.h"

void Reset_Rcchecks_State() {
  // The library keeps no process-wide state: its checks work on the records they are given.
}
