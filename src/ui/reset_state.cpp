// The one reset of the sheet-side tool library (see reset_state.h).
#include "ui/reset_state.h"

#include "ui/display_services.h"
#include "ui/named_datasets.h"
#include "ui/progress_display.h"
#include "ui/row_table.h"
#include "ui/view_area.h"
#include "ui/view_area_draw.h"
#include "ui/view_area_input.h"
#include "base/reset_state.h"

void Reset_Ui_State() {
  Reset_View_Areas();
  Reset_View_Area_Colours();
  Reset_View_Area_Input();
  Reset_Progress_Displays();
  Reset_ZEV_Table_View();
  Reset_Row_Tables();
  Reset_Named_Datasets();

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
