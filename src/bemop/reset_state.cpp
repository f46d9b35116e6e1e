// The one reset of the design-option records (see reset_state.h).
#include "bemop/reset_state.h"

#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/material_refresh_seam.h"
#include "bemop/mw_bemop.h"
#include "bemop/mw_nachweistitel.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "bemop/stb_bemop_text.h"
#include "bemop/stb_nachweistitel.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Bemop_State() {
  Reset_Bemop_Settings();
  Reset_StbBemop_Vorlage();
  Reset_MwBemop();
  Reset_Bemop_Listen();
  Reset_StbBemop_Beff_Frage();
  Reset_StbBemop_Material_Refresh();
  Reset_Stb_Nachweistitel();
  Reset_Mw_Nachweistitel();
  Reset_Kriech_Teilform();

  // The libraries it links, upper ones first.
  Reset_Standards_State();
  Reset_Base_State();
}
