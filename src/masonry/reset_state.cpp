// The one reset of the masonry checks (see reset_state.h).
#include "masonry/reset_state.h"

#include "masonry/masonry_record.h"
#include "masonry/state_block.h"
#include "bemop/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

MasonryState Masonry_State;

void Reset_Masonry_Block() {
  Free_Mauerwerk_Parameter(&Masonry_State.Nachweis);
  Masonry_State = MasonryState{};
}

void Reset_Masonry_State() {
  Reset_Masonry_Block();

  // The libraries it links, upper ones first.
  Reset_Bemop_State();
  Reset_Standards_State();
  Reset_Base_State();
}
