// The one reset of the wall report (see reset_state.h).
#include "report/reset_state.h"

#include "report/wall_palette.h"
#include "report/wall_report.h"

void Reset_Report_State() {
  // No report half written from before.
  Abandon_Report_File();
  // The drawing palette and the sketch's colour roles as at program start.
  Init_Farbpalette();
  Set_Sketch_Colours(28, 23, 14, 15);
  Reset_Last_Wall_Calculation_Result();
}
