// The one reset of the reinforced-concrete checks (see reset_state.h).
#include "rcchecks/reset_state.h"

#include "rcchecks/fire_design.h"
#include "rcchecks/hot_section_design.h"
#include "rcchecks/temperature_profile_store.h"
#include "rcdesign/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Rcchecks_State() {
  // The fire design's process-wide values: the stored temperature fields, the cell filter and
  // the fire-design record of the hot design.
  Reset_Temperaturprofil_Speicher();
  Reset_Brand_Zellfilter();
  Reset_Brand_Heissbemessung();

  // The libraries it links, upper ones first.
  Reset_Rcdesign_State();
  Reset_Standards_State();
  Reset_Base_State();
}
