// Seams of the sheets the main sheet opens (see sub_sheets.h).
#include "app/sub_sheets.h"

#include <string>

#include "text/cp850.h"
#include "qwt/message_box.h"
#include "qwt/message_log.h"

namespace {

int Show_Not_Available(int row) {
  QWT_Log_Line(std::string("sheet \"") + Sub_Sheet_Seams[row].name + "\" is not yet available");
  Init_Message();
  Fill_Message(SHEET_NOT_AVAILABLE_TEXT);
  Draw_Message();
  return 0;
}

}  // namespace

static_assert(sizeof Sub_Sheet_Seams / sizeof Sub_Sheet_Seams[0] == 1);

int Edit_Nachweisparameter_Sheet(KellerwandParameter*) { return Show_Not_Available(0); }
