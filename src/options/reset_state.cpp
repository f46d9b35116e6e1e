// The one reset of the design options (see reset_state.h).
#include "options/reset_state.h"

#include "options/bemop_settings.h"
#include "options/grade_lists.h"
#include "options/material_refresh_seam.h"
#include "options/mw_bemop.h"
#include "options/mw_bemop_seite.h"
#include "options/mw_bemop_zeichnen.h"
#include "options/mw_nachweistitel.h"
#include "options/stb_bemop.h"
#include "options/stb_bemop_din.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_teilformen.h"
#include "options/stb_bemop_text.h"
#include "options/stb_nachweistitel.h"
#include "standards/reset_state.h"
#include "ui/reset_state.h"
#include "base/reset_state.h"

void Reset_Options_State() {
  Reset_Bemop_Settings();
  Reset_StbBemop_Vorlage();
  Reset_MwBemop();
  Reset_Bemop_Listen();
  Reset_StbBemop_Beff_Frage();
  Reset_StbBemop_Material_Refresh();
  Reset_Stb_Nachweistitel();
  Reset_Mw_Nachweistitel();
  Reset_StbBemop_Seite();
  Reset_MwBemop_Seite();
  Reset_EC2_Neuberechnung();
  Reset_DIN_Neuberechnung();
  Reset_Kriech_Teilform();
  Mw_Immer = 1;
  Mw_Nie = 0;

  // The libraries it links, upper ones first.
  Reset_Standards_State();
  Reset_Ui_State();
  Reset_Base_State();
}
