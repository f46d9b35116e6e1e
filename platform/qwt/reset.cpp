// Reset of every part of the GUI library.
#include "qwt/reset.h"

#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/help.h"
#include "qwt/message_box.h"
#include "qwt/mouse_control.h"
#include "qwt/mouse_wheel.h"
#include "qwt/pictures.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/shell_reset.h"
#include "qwt/styling.h"

void QWT_Reset() {
  QWT_Reset_Script();  // first: the screen's exit must not report the old script's lines
  QWT_Reset_Sheets();
  QWT_Reset_Screen();
  QWT_Reset_Draw();
  QWT_Reset_Styling();
  QWT_Reset_Events();
  QWT_Reset_Mouse_Control();
  QWT_Reset_Message_Box();
  QWT_Reset_Help();
  QWT_Reset_Pictures();
  M_SCROLL = 0;
  QWT_Reset_Shell();  // fonts, message log, signal response, application number, window
}
