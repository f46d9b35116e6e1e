// The one reset of the wall's bridge into the section design (see reset_state.h).
#include "rcbridge/reset_state.h"

#include "rcbridge/state_block.h"
#include "rcbridge/wall_design_bridge.h"
#include "rcchecks/reset_state.h"
#include "rcdesign/reset_state.h"
#include "bemop/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

RcbridgeState Rcbridge_State;

void Reset_Rcbridge_Block() {
  // What the block owns: the arrays and the material set of the active design record (freed
  // as the block records), then a fresh block.
  Reset_Stb_Bruecke();
  Rcbridge_State = RcbridgeState{};
}

void Reset_Rcbridge_State() {
  Reset_Rcbridge_Block();

  // The libraries it links, upper ones first.
  Reset_Rcchecks_State();
  Reset_Rcdesign_State();
  Reset_Bemop_State();
  Reset_Standards_State();
  Reset_Base_State();
}
