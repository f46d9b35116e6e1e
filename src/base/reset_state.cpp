// The one reset of the tool library (see reset_state.h).
#include "base/reset_state.h"

#include "base/qwt_export.h"
#include "base/memory_run_files.h"
#include "base/message_output.h"
#include "base/read_fault.h"
#include "base/versioned_record.h"
#include "base/working_files.h"

void Reset_Base_State() {
  Reset_Lesefehler_Feld();
  Reset_Data_Version_Stack();
  Reset_QWTExportEnd();
  Set_File_Prefix("");
  Reset_Memory_Run_Files();
  Set_Message_Mode(0);
}
