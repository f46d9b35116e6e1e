// The one reset of the wall (see reset_state.h).
#include "wall/reset_state.h"

#include "wall/kellerwand.h"
#include "wall/material_factors.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "earth/reset_state.h"
#include "options/reset_state.h"
#include "standards/reset_state.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

void Reset_Wall_State() {
  Reset_Kellerwand(&Kellerwand_Data);
  Kellerwand_Check_Codes = KellerwandCheckCodes{};
  Reset_Module_State();
  Position_Nummer[0] = '\0';
  Position_Titel[0] = '\0';
  Reset_Material_Teilsicherheitsbeiwerte();

  // The libraries it links, upper ones first.
  Reset_Earth_State();
  Reset_Options_State();
  Reset_Standards_State();
  Reset_Markup_State();
  Reset_Base_State();
}
