// The one reset of the wall's bridge into the section design (see reset_state.h).
#include "rcbridge/reset_state.h"

#include "rcbridge/bridge_options.h"
#include "rcbridge/design_run.h"
#include "rcbridge/record_filler.h"
#include "rcbridge/wall_design_bridge.h"

void Reset_Rcbridge_State() {
  Reset_Bemessungsoptionen_Puffer();
  Reset_StbKriechVorgaben();
  Reset_Stb_Bruecke();
  Stb_Meldungen = nullptr;
}
