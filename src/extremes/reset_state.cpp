// The one reset of the extreme-value superposition (see reset_state.h).
#include "extremes/reset_state.h"

#include "extremes/appextr_run.h"
#include "extremes/block_files.h"
#include "extremes/extr_info.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/listing_output.h"
#include "extremes/nw_model.h"
#include "extremes/postview_files.h"
#include "extremes/result_objects.h"
#include "extremes/run_file_seal.h"
#include "extremes/type_ops.h"
#include "extremes/xtr_info.h"
#include "base/reset_state.h"

void Reset_Extremes_State() {
  Reset_Listing_Output();
  Reset_Appextr_Run();
  Reset_Block_Files();
  Reset_NwGruppe_Current();
  Reset_LcModel_Current();
  Reset_Type_Factories();
  Reset_ExtrInfo_Object_Handles();
  Reset_Postview_Counters();
  Reset_Export_Keys();
  Reset_Run_File_Stamp();
  Provenance_Enabled = 0;
  Set_Node_Pass_Memory_Limit(NODE_PASS_MEMORY_LIMIT);
  Clear_Nachweis_Failures();
  Free_Xtr_Arrays();

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
