// The one reset of the design-option records (see reset_state.h and state_block.h).
#include "bemop/reset_state.h"

#include "bemop/state_block.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

BemopState Bemop_State;

void Reset_Bemop_State() {
  // The block owns nothing to free (records, tables and buffers by value). The colours of the
  // grade lists, which the application gives once from the screen's palette, have always
  // outlived this reset: they move into the fresh block.
  const bemop_state::Geladen geladen = Bemop_State.Geladen;
  Bemop_State = BemopState{};
  Bemop_State.Geladen = geladen;

  // The libraries it links, upper ones first.
  Reset_Standards_State();
  Reset_Base_State();
}
