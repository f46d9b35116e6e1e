// The one reset of the extreme-value superposition (see reset_state.h).
#include "extremes/reset_state.h"

#include "extremes/app_result_block.h"
#include "extremes/appextr_run.h"
#include "extremes/extr_info.h"
#include "extremes/lc_model.h"
#include "extremes/listing_output.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nw_model.h"
#include "extremes/postview_files.h"
#include "extremes/postview_stages.h"
#include "extremes/state_block.h"
#include "extremes/xtr_info.h"
#include "base/reset_state.h"

ExtremesState Extremes_State;

void Reset_Extremes_Block() {
  // What the block owns: the open files (block files, post-view index), the models, the result
  // blocks, the export keys, the point-segment index and the arrays of the extreme-value file.
  Reset_Listing_Output();
  Reset_Appextr_Run();
  Reset_Postview_Stages();
  Reset_NwGruppe_Current();
  Reset_LcModel_Current();
  Free_All_AppResultBlocks();
  Reset_Export_Keys();
  Free_Xtr_Arrays();
  Extremes_State = ExtremesState{};
}

void Reset_Extremes_State() {
  Reset_Extremes_Block();

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
