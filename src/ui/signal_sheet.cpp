// The sheet "SIGNAL EMPFANGEN", run by the GUI library's event loop on the main thread when a
// signal raised the response flag: the user goes on (OK, or any key) or ends the program through
// the abort function given at installation (the abort picture button, or ESC).
// Sheet of 298 x 189 pixels centred on the screen; positions relative to the centre.
#include <array>

#include "text/cp850.h"
#include "ui/signal_handler.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"

namespace {

constexpr int Key_Esc = 27;
constexpr int Id_Ok = 1;
constexpr int Id_Abort = 2;
constexpr int Sheet_Font = 4096;
// The 48 x 32 abort picture of the program folder.
constexpr const char* Abort_Picture = "signal_abbruch.bmp";

constexpr std::array<const char*, 5> Explanation = {
    "Wenn die aktuelle Sitzung", "abgebrochen werden soll,", "klicken Sie auf den neben-",
    "stehenden Button oder betätigen"_cp, "Sie die ESC-Taste.",
};

struct Point {
  int dx, dy;
};
// The scattered "?" marks around the abort button.
constexpr std::array<Point, 4> Question_Marks = {{{80, -36}, {132, -36}, {84, 17}, {126, 17}}};

}  // namespace

void Show_Signal_Sheet() {
  *Signal_Response_Flag() = 0;
  while (hitkey() >= 0) getkey();  // drain the keys typed before the sheet

  // The interrupted drawing keeps its pen, font, viewport and buffering.
  int pen = pxQFgc();
  QWTViewport view;
  pxQVwp(&view);
  int buffering = pxBuff(0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Pop_RFont(Sheet_Font);

  int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 1, 0, "SIGNAL EMPFANGEN", 16, 1);
  Draw_Funny_Area_to_PS(4, cx - 143, cy - 72, cx + 143, cy + 88, 1);
  pxFgc(BLACK_CI);
  for (std::size_t i = 0; i < Explanation.size(); ++i)
    Add_Text_to_PS(cx - 138, cy - 56 + 13 * static_cast<int>(i), Explanation[i]);
  pxFgc(RED_CI);
  for (const Point& p : Question_Marks) pxText(cx + p.dx, cy + p.dy, "?");
  pxFgc(DGREY_CI);
  pxLine(cx - 138, cy + 24, cx + 138, cy + 24);
  pxFgc(WHITE_CI);
  pxLine(cx - 138, cy + 25, cx + 138, cy + 25);
  pxFgc(BLACK_CI);
  Add_Text_to_PS(cx - 138, cy + 44, Signal_Type_Text(Signal_Last_Number(), Signal_Last_Sub_Code()));
  Add_Text_to_PS(cx - 138, cy + 72, "Signal ignorieren:");
  Add_Text_Button_to_PS(cx + 72, cy + 56, cx + 136, cy + 80, "OK", Id_Ok);
  int abort_button = Add_Single_Button_to_PS(cx + 88, cy - 30, Abort_Picture, Id_Abort);
  Change_Action_State_PS(abort_button, 0);
  Activate_Prop_Sheet();

  bool abort = false;
  for (;;) {
    int id = Quick_Check_Prop_Sheet();
    if (id == Id_Ok) break;
    if (id == Id_Abort || id == QWT_PS_FRAME_CLOSED) {
      abort = true;
      break;
    }
    if (hitkey() >= 0) {
      abort = getkey() == Key_Esc;
      break;
    }
  }
  Undefine_Prop_Sheet();
  Push_RFont();
  pxView(view.x1, view.y1, view.x2, view.y2);
  pxBuff(buffering);
  pxFgc(pen);
  if (abort && Signal_Abort_Function() != nullptr) Signal_Abort_Function()();
}
