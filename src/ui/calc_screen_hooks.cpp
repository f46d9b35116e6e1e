// The calculation's progress box, cancel question and message boxes on the screen, drawn with
// the GUI library's message box and pixel calls.
#include "ui/calc_screen_hooks.h"

#include <cstring>

#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/help.h"
#include "qwt/message_box.h"
#include "qwt/mouse_control.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "ui/display_services.h"
#include "ui/progress_display.h"

namespace {

constexpr int ESCAPE = 27;

// The box: its lines beside a sand clock, and a line with the state reached below them.
void Screen_Progress_Begin(std::span<const char* const> lines) {
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
  Init_Message();
  Set_Message_Position(x - 165, y - 50);
  Set_Message_Font(4096);
  Set_Message_Symbol(4, 1, 0, 0);
  for (const char* l : lines) Fill_Message(l);
  Show_Message();
  Start_Sandclock(x - 150, y - 45, -1);
  pxFlsh();
  Turn_Sandclock();
}

void Screen_Progress_Step(const char* text) {
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
  pxFgc(GetQWTColor(-1));
  pxRect(x - 149, y + 20, x - 19, y + 32);
  pxFgc(BLACK_CI);
  pxSFnt(4098);
  pxBTxt(x - 22, y + 28, x - 22, y + 28, text, static_cast<int>(std::strlen(text)), 68);
  pxFlsh();
  Turn_Sandclock();
}

void Screen_Progress_End() {
  Quit_Message();
  pxFlsh();
}

// With a question: every key waiting is read, and an Escape among them puts the question.
// Without: one key waiting, and it is Escape.
bool Screen_Cancel_Requested(const char* question) {
  if (question != nullptr) return Ask_On_Key(question, ESCAPE) == 1;
  if (hitkey() < 0) return false;
  return getkey() == ESCAPE;
}

void Screen_Message(const char* title, std::span<const char* const> lines) {
  Init_Message();
  if (title != nullptr) Set_Message_Title(title);
  for (const char* l : lines) Fill_Message(l);
  Draw_Message();
}

// The GUI library's question box: headless it logs the lines with the event script's answer after
// the script lines its event loop takes (snapshots, signals); in window mode the person answers.
bool Screen_Question(std::span<const char* const> lines, bool default_yes) {
  Init_Message();
  for (const char* l : lines) Fill_Message(l != nullptr ? l : "");
  return Answer_is_Yes(default_yes ? 1 : 0) != 0;
}

void Screen_Busy(bool on) { setMouseCursor(on ? 6 : 0); }

void Screen_Help_File(const char* path) { Append_Helpfile(path); }
bool Screen_Table_File(const char* file, const char* title) { return Show_ZEV_Table_File(file, title); }

}  // namespace

CalcUiHooks Screen_Calc_Ui_Hooks() {
  return {Screen_Progress_Begin, Screen_Progress_Step, Screen_Progress_End, Screen_Cancel_Requested, Screen_Message,
          Screen_Busy, Screen_Question, Screen_Help_File, Screen_Table_File};
}

void Install_Screen_Calc_Ui_Hooks() { Set_Calc_Ui_Hooks(Screen_Calc_Ui_Hooks()); }
