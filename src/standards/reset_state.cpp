// The one reset of the standards and materials (see reset_state.h and state_block.h).
#include "standards/reset_state.h"

#include <utility>

#include "standards/material_set.h"
#include "standards/state_block.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

StandardsState Standards_State;

void Reset_Standards_Block() {
  // What the block's working part owns (the save area of a scaled material set) freed; the
  // loaded part carried over into the fresh block (its owners move with it, so pointers into
  // the active set stay valid).
  Reset_StbMaterial_Speicher();
  standards_state::Geladen geladen = std::move(Standards_State.Geladen);
  Standards_State = StandardsState{};
  Standards_State.Geladen = std::move(geladen);
}

void Reset_Standards_State() {
  Reset_StbMaterial_Speicher();
  Standards_State = StandardsState{};

  // The libraries it links, upper ones first.
  Reset_Markup_State();
  Reset_Base_State();
}
