// The one reset of the cross-section library (see reset_state.h).
#include "section/reset_state.h"

#include "section/polygon_search_context.h"
#include "section/polygon_update.h"
#include "section/state_block.h"
#include "section/steel_profile_lookup.h"
#include "base/reset_state.h"

SectionState Section_State;

void Reset_Section_Block() {
  // The block owns nothing (the engine's section belongs to its caller): a fresh block.
  Section_State = SectionState{};
}

void Reset_Section_State() {
  Reset_Section_Block();

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
