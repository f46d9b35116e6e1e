// The one reset of the wall report (see reset_state.h).
#include "report/reset_state.h"

#include "report/wall_palette.h"
#include "report/wall_report.h"
#include "wallcalc/reset_state.h"
#include "wall/reset_state.h"
#include "rcchecks/reset_state.h"
#include "extremes/reset_state.h"
#include "earth/reset_state.h"
#include "bemop/reset_state.h"
#include "standards/reset_state.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

void Reset_Report_State() {
  // No report half written from before.
  Abandon_Report_File();
  // The drawing palette and the sketch's colour roles as at program start.
  Init_Farbpalette();
  Set_Sketch_Colours(28, 23, 14, 15);
  Reset_Last_Wall_Calculation_Result();

  // The libraries it links, upper ones first.
  Reset_Wallcalc_State();
  Reset_Wall_State();
  Reset_Rcchecks_State();
  Reset_Extremes_State();
  Reset_Earth_State();
  Reset_Bemop_State();
  Reset_Standards_State();
  Reset_Markup_State();
  Reset_Base_State();
}
