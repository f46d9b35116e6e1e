// The one reset of the reinforced-concrete checks (see reset_state.h).
#include "rcchecks/reset_state.h"

#include "rcchecks/hot_section_design.h"
#include "rcchecks/state_block.h"
#include "rcchecks/temperature_profile_store.h"
#include "rcdesign/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

RcchecksState Rcchecks_State;

void Reset_Rcchecks_Block() {
  // What the block owns (the grids of the stored temperature fields, the zone arrays and grid
  // of the hot design's record) freed, then a fresh block.
  Reset_Temperaturprofil_Speicher();
  Reset_Brand_Heissbemessung();
  Rcchecks_State = RcchecksState{};
}

void Reset_Rcchecks_State() {
  Reset_Rcchecks_Block();

  // The libraries it links, upper ones first.
  Reset_Rcdesign_State();
  Reset_Standards_State();
  Reset_Base_State();
}
