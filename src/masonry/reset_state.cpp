// The one reset of the masonry checks (see reset_state.h).
#include "masonry/reset_state.h"
#include "options/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Masonry_State() {
  // The library keeps no process-wide state: its checks work on the records they are given.

  // The libraries it links, upper ones first.
  Reset_Options_State();
  Reset_Standards_State();
  Reset_Base_State();
}
