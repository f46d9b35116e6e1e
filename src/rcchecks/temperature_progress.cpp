// Progress box of the temperature-field computation, drawn with the GUI library's message box
// and pixel calls.
#include "rcchecks/temperature_progress.h"

#include <cstring>

#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "ui/progress_display.h"

void Open_Temperatur_Fortschritt() {
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
  Init_Message();
  Set_Message_Position(x - 165, y - 50);
  Set_Message_Font(4096);
  Set_Message_Symbol(4, 1, 0, 0);
  Fill_Message("  Bitte      ");
  Fill_Message("  etwas      ");
  Fill_Message("  Geduld ....");
  Show_Message();
  Start_Sandclock(x - 150, y - 45, -1);
  pxFlsh();
  Turn_Sandclock();
}

void Show_Temperatur_Fortschritt(const char* text) {
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
  pxFgc(GetQWTColor(-1));
  pxRect(x - 149, y + 20, x - 19, y + 32);
  pxFgc(BLACK_CI);
  pxSFnt(4098);
  pxBTxt(x - 22, y + 28, x - 22, y + 28, text, static_cast<int>(std::strlen(text)), 68);
  pxFlsh();
  Turn_Sandclock();
}

void Close_Temperatur_Fortschritt() {
  Quit_Message();
  pxFlsh();
}
