// The one reset of the design-option pages (see reset_state.h).
#include "options/reset_state.h"

#include "bemop/reset_state.h"
#include "options/mw_bemop_seite.h"
#include "options/mw_bemop_zeichnen.h"
#include "options/stb_bemop_din.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "ui/reset_state.h"
#include "base/reset_state.h"

void Reset_Options_State() {
  Reset_StbBemop_Seite();
  Reset_MwBemop_Seite();
  Reset_EC2_Neuberechnung();
  Reset_DIN_Neuberechnung();
  Mw_Immer = 1;
  Mw_Nie = 0;

  // The libraries it links, upper ones first.
  Reset_Bemop_State();
  Reset_Ui_State();
  Reset_Base_State();
}
