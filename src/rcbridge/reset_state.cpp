// The one reset of the wall's bridge into the section design (see reset_state.h).
#include "rcbridge/reset_state.h"

#include "rcbridge/bridge_options.h"
#include "rcbridge/design_run.h"
#include "rcbridge/record_filler.h"
#include "rcbridge/wall_design_bridge.h"
#include "rcchecks/reset_state.h"
#include "rcdesign/reset_state.h"
#include "options/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Rcbridge_State() {
  Reset_Bemessungsoptionen_Puffer();
  Reset_StbKriechVorgaben();
  Reset_Stb_Bruecke();
  Stb_Meldungen = nullptr;

  // The libraries it links, upper ones first.
  Reset_Rcchecks_State();
  Reset_Rcdesign_State();
  Reset_Options_State();
  Reset_Standards_State();
  Reset_Base_State();
}
