// The one reset of the masonry checks (see reset_state.h).
#include "masonry/reset_state.h"

void Reset_Masonry_State() {
  // The library keeps no process-wide state: its checks work on the records they are given.
}
