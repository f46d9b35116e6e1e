// Window mode in the test process, on SDL's dummy video driver (no X server needed): SDL events
// are queued as the window would deliver them, then the GUI library's waits take them. Checks the
// close button, keys, typed text and the wheel, sheet polls that never block, the in-place
// editors, the question box and the report view's keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "qwt/editors.h"
#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/mouse_wheel.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "qwt/window.h"
#include "qwt/window_dummy_fixture.h"
#include "zev/report_viewer.h"

namespace {

int Closes = 0;
int Count_Close() {
  ++Closes;
  return 0;  // "go on"
}

class WindowEvents : public qwt_test::DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    Closes = 0;
  }
  // A sheet (100, 100)-(560, 460) with OK (id 2) at (480, 430)-(550, 452).
  static void Define_Sheet() {
    Define_Prop_Sheet(100, 100, 560, 460, 0, 0, "TEST", 0, 0);
    Add_Text_Button_to_PS(480, 430, 550, 452, "OK", 2);
  }
};

// The close button runs the program's close handler at the sheet's wait; a handler that says
// "go on" leaves the sheet waiting, and the click on OK ends it. A script is not read.
TEST_F(WindowEvents, CloseButtonRunsTheCloseHandlerAndTheScriptIsNotRead) {
  const std::string script = (dir / "s.qwt").string();
  std::ofstream(script) << "press 1\n";
  ::setenv("QWT_SCRIPT", script.c_str(), 1);
  QWT_Reset_Script();
  QWT_Script_Load();  // as at the start of the screen
  QWTSetCloseFct(Count_Close);
  Define_Sheet();
  Add_Text_Button_to_PS(110, 430, 180, 452, "Abbruch", 1);
  Close_Button();
  Move(300, 300);
  Click(515, 441);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(Closes, 1);
  EXPECT_TRUE(Logged("not read: in window mode the events come from the window"));
}

// Keys, typed characters and the wheel reach GetQWTMessage, hitkey/getkey and M_SCROLL; moves
// that queued up count as one.
TEST_F(WindowEvents, KeysTextAndWheelReachTheEventWait) {
  Set_MouseWheel_Activity(1);
  Move(10, 10);
  Move(20, 20);
  Move(30, 40);
  Wheel(-1);  // toward the person: down, positive
  Type("j");
  Key(SDLK_F1);
  Key(SDLK_a);  // a character key: it arrives as text, not twice
  QWTMessage m;
  InitQWTMessage(&m);
  const int mask = QWT_MASK_MOVE | QWT_MASK_KEY | QWT_MASK_BUTTON;
  GetQWTMessage(mask, &m);
  EXPECT_EQ(m.type, QWT_MSG_MOVE);
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.y, 40);
  EXPECT_EQ(M_SCROLL, 0);
  GetQWTMessage(mask, &m);  // the wheel: a move at the pointer, with the wheel counted
  EXPECT_EQ(m.type, QWT_MSG_MOVE);
  EXPECT_EQ(M_SCROLL, 1);
  GetQWTMessage(mask, &m);
  EXPECT_EQ(m.type, QWT_MSG_KEY);
  EXPECT_EQ(m.key, 'j');
  EXPECT_EQ(getkey(), 'j');
  EXPECT_EQ(hitkey(), 315);  // F1 waits in the window: hitkey takes it without a wait
  EXPECT_EQ(getkey(), 315);
  EXPECT_EQ(getkey(), -1);
  // The arrow and page keys by their codes.
  const SDL_Keycode keys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB, SDLK_BACKSPACE, SDLK_UP, SDLK_DOWN, SDLK_PAGEDOWN};
  const int codes[] = {13, 27, 9, 8, 328, 336, 337};
  for (SDL_Keycode k : keys) Key(k);
  for (int c : codes) EXPECT_EQ(getkey(), c);
}

// A sheet poll takes what waits and never blocks: 0 with nothing there (not a close of the
// frame, as at the end of a script), the button's id after a click on it.
TEST_F(WindowEvents, QuickCheckNeverBlocksAndTakesAClick) {
  Define_Sheet();
  EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);
  Click(515, 441);
  int id = 0;
  for (int i = 0; i < 5 && id == 0; ++i) id = Quick_Check_Prop_Sheet();  // the move comes first
  EXPECT_EQ(id, 2);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), 0);
}

// The number editor takes the person's typing: the first character replaces the shown value,
// Backspace takes one back, letters are not taken, ',' is a decimal sign, Enter stores; Esc
// keeps the value; a click outside ends it as Esc and stays for the sheet. The screen under the
// editor is back afterwards.
TEST_F(WindowEvents, NumberEditorTakesTypingAndEndsAsTheRulesSay) {
  pxBgc(13);
  pxCls();
  QWT_Snapshot("before");
  double v = 0.30;
  for (const char* t : {"1", ",", "2", "x", "9"}) Type(t);
  Key(SDLK_BACKSPACE);
  Type("5");
  Key(SDLK_RETURN);
  EXPECT_EQ(Short_Edit_Float(200, 200, "%5.2f", &v), 1);
  EXPECT_DOUBLE_EQ(v, 1.25);
  QWT_Snapshot("after");
  EXPECT_TRUE(qwt_test::Png(dir / "before.png").Same_As(qwt_test::Png(dir / "after.png")));

  Type("7");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Short_Edit_Float(200, 200, "%5.2f", &v), 0);
  EXPECT_DOUBLE_EQ(v, 1.25);

  Key(SDLK_TAB);  // Tab stores the value as shown
  EXPECT_EQ(Short_Edit_Float(200, 200, "%5.2f", &v), 1);
  EXPECT_DOUBLE_EQ(v, 1.25);

  // Leaving the box by a click stores what was typed (result 2) and the click stays for the
  // sheet; a click without typing keeps the value as it is.
  Define_Sheet();
  Type("9");
  Click(515, 441);
  EXPECT_EQ(Short_Edit_Float(200, 200, "%5.2f", &v), 2);
  EXPECT_DOUBLE_EQ(v, 9.0);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // the click that ended the editor
  Click(515, 441);
  EXPECT_EQ(Short_Edit_Float(200, 200, "%5.2f", &v), 0);
  EXPECT_DOUBLE_EQ(v, 9.0);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
}



// The text editor: typed text (UTF-8 from the window, CP850 in the buffer) replaces the shown
// text and Tab stores it; a close ends it as Esc, and the close handler runs at the next wait.
TEST_F(WindowEvents, TextEditorStoresTypedTextAndLeavesTheCloseForTheNextWait) {
  char buffer[512] = "Pos. 1";
  Type("Wand ");
  Type("ö");
  Key(SDLK_TAB);
  EXPECT_EQ(Short_Edit_Text(150, 150, buffer, 10, 0), 1);
  EXPECT_STREQ(buffer, "Wand \x94");  // ö is 0x94 in CP850

  QWTSetCloseFct(Count_Close);
  Type("x");
  Close_Button();
  EXPECT_EQ(Short_Edit_Text(150, 150, buffer, 10, 0), 0);
  EXPECT_STREQ(buffer, "Wand \x94");
  EXPECT_EQ(Closes, 0);
  Define_Sheet();
  Click(515, 441);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(Closes, 1);
}

// The question box: a click on "Nein" or "Ja", the keys j / n, Enter for the default, Esc no.
TEST_F(WindowEvents, QuestionIsAnsweredByClickOrKey) {
  struct Case {
    const char* what;
    int default_yes;
    int expected;
  };
  int box[4], yes[4], no[4];
  const std::vector<std::string> lines = {"Daten speichern?"};
  QWT_Window_Question_Layout(lines, box, yes, no);
  EXPECT_LT(yes[2], no[0]);
  const Case cases[] = {{"click no", 1, 0}, {"click yes", 0, 1}, {"j", 0, 1}, {"n", 1, 0},
                        {"Enter", 1, 1},    {"Enter", 0, 0},     {"Esc", 1, 0}, {"click beside", 0, 1}};
  for (const Case& c : cases) {
    std::string w = c.what;
    if (w == "click no") Click((no[0] + no[2]) / 2, (no[1] + no[3]) / 2);
    if (w == "click yes") Click(yes[0] + 2, yes[1] + 2);
    if (w == "j" || w == "n") Type(c.what);
    if (w == "Enter") Key(SDLK_RETURN);
    if (w == "Esc") Key(SDLK_ESCAPE);
    if (w == "click beside") {  // a click beside the buttons is passed over
      Click(box[0] + 3, box[1] + 3);
      Type("y");
    }
    Init_Message();
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(c.default_yes), c.expected) << w << " default " << c.default_yes;
  }
  EXPECT_TRUE(Logged("answer: no (window)"));
}

// The report view takes the keys until Esc (the close button only ends the view: the close
// handler does not run) and puts the screen back.
TEST_F(WindowEvents, ReportViewEndsOnEscOrCloseAndRestoresTheScreen) {
  const std::string report = (dir / "B_01.ZEV").string();
  std::ifstream golden(std::string(KELLERWAND_GOLDEN_DIR) + "/column_table.zev", std::ios::binary);
  std::ofstream(report, std::ios::binary) << golden.rdbuf();
  pxBgc(13);
  pxCls();
  QWT_Snapshot("before");
  QWTSetCloseFct(Count_Close);
  Key(SDLK_PAGEDOWN);
  Key(SDLK_END);
  Wheel(1);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Quick_ZEV_View("x", report.c_str()), 0);
  Close_Button();
  EXPECT_EQ(Quick_ZEV_View("x", report.c_str()), 0);
  EXPECT_EQ(Closes, 0);
  QWT_Snapshot("after");
  EXPECT_TRUE(qwt_test::Png(dir / "before.png").Same_As(qwt_test::Png(dir / "after.png")));
  EXPECT_EQ(Quick_ZEV_View("x", (dir / "missing.ZEV").string().c_str()), -1);  // nothing to show: no wait
}

}  // namespace
