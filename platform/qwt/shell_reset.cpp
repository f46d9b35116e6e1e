// Reset of the GUI library's parts without a screen.
#include "qwt/shell_reset.h"

#include "qwt/event_script.h"
#include "qwt/font_metrics.h"
#include "qwt/message_log.h"
#include "qwt/palette.h"
#include "qwt/shell.h"
#include "qwt/signal_response.h"
#include "qwt/window_mode.h"

void QWT_Reset_Shell() {
  QWT_Reset_Script();
  QWT_Reset_Palette();
  QWT_Reset_Fonts();
  QWT_Clear_Message_Log();
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
  QWT_Reset_Application_Number();
  QWT_Reset_Window();
}
