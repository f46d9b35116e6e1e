// The message box of the window mode (Draw_Message, PrintMessage), in the test process on SDL's
// dummy video driver: SDL events are queued as the window would deliver them. What the box shows
// while it waits is caught by the event wait's signal response, which runs only when the wait
// finds nothing queued: it takes a snapshot and then queues the key that ends the box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/message_log.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "qwt/signal_response.h"
#include "qwt/styling.h"
#include "qwt/window.h"
#include "qwt/window_dummy_fixture.h"

namespace {

int Closes = 0;
int Count_Close() {
  ++Closes;
  return 0;  // "go on"
}

// The wait hook: counts the waits that found nothing queued, snapshots the screen as "during"
// the first time and queues Enter, so that a box never waits for good.
volatile std::sig_atomic_t Wait_Flag = 0;
int Empty_Waits = 0;
void On_Empty_Wait() {
  if (Empty_Waits++ == 0) QWT_Snapshot("during");
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&e);
  // The flag stays raised: should Enter not end the box, the next empty wait counts again.
}

class WindowMessage : public qwt_test::DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    Closes = 0;
    Empty_Waits = 0;
    Wait_Flag = 1;
    Put_Signal_Response_to_Event_Loop(&Wait_Flag, On_Empty_Wait);
  }
  void TearDown() override {
    DummyWindowTest::TearDown();  // closes the window, forgets the wait hook
    Wait_Flag = 0;
  }
  // A plain screen of one colour that the box does not use, snapshot as "before".
  void Plain_Screen() {
    pxBgc(15);
    pxCls();
    ASSERT_EQ(QWT_Snapshot("before"), 0);
  }
  qwt_test::Png Shot(const char* name) const { return qwt_test::Png(dir / (std::string(name) + ".png")); }
};

// Draw_Message shows the "ABBRUCH" box in the middle of the screen and waits: the person's Enter
// (queued only once the box waited) ends it; the lines stand in the box while it waits, the
// screen under it is back afterwards, and the box is logged as before.
TEST_F(WindowMessage, DrawMessageWaitsForEnterShowsTheLinesAndRestoresTheScreen) {
  Plain_Screen();
  const std::vector<std::string> lines = {"ABBRUCH", "QWT ist nicht korrekt installiert",
                                          "(DATA, EXEC oder/und TEMP unbekannt)"};
  Init_Message();
  for (const std::string& l : lines) Fill_Message(l.c_str());
  Draw_Message();
  EXPECT_EQ(Empty_Waits, 1);  // it waited, and the one Enter ended it
  EXPECT_TRUE(QWT_Message_Lines().empty());
  EXPECT_TRUE(Logged("ABBRUCH\nQWT ist nicht korrekt installiert\n(DATA, EXEC oder/und TEMP unbekannt)"));

  int box[4], ok[4];
  QWT_Window_Message_Layout(lines, box, ok);
  EXPECT_NEAR((box[0] + box[2]) / 2, NPIXEL_X / 2, 1);  // centred
  EXPECT_NEAR((box[1] + box[3]) / 2, NPIXEL_Y / 2, 1);
  EXPECT_TRUE(box[0] < ok[0] && ok[2] < box[2] && box[1] < ok[1] && ok[3] < box[3]);
  const qwt_test::Png before = Shot("before"), during = Shot("during");
  ASSERT_TRUE(during.Ok());
  // Each line's strip holds dark text pixels while the box is up; the plain screen had none.
  const int step = 14;  // the sheet font's line height (RFONT_HEIGHT of 4096)
  for (int i = 0; i < 3; ++i) {
    const int y1 = box[1] + 16 + step * i, y2 = y1 + step - 1;
    EXPECT_GT(during.Dark_Pixels(box[0] + 3, y1, box[2] - 3, y2), 20) << "line " << i;
    EXPECT_EQ(before.Dark_Pixels(box[0] + 3, y1, box[2] - 3, y2), 0);
  }
  EXPECT_GT(during.Dark_Pixels(ok[0] + 2, ok[1] + 2, ok[2] - 2, ok[3] - 2), 5);  // "OK"
  ASSERT_EQ(QWT_Snapshot("after_box"), 0);
  const qwt_test::Png restored = Shot("after_box");
  EXPECT_TRUE(before.Same_As(restored));
}

// Enter, Esc, Space and a click on OK end the box at once; a click beside OK, another key and a
// pointer move do not (the box waits on until the hook's Enter).
TEST_F(WindowMessage, BoxEndsOnEnterEscSpaceOrOkOnly) {
  const std::vector<std::string> lines = {"Lesefehler !!!"};
  int box[4], ok[4];
  QWT_Window_Message_Layout(lines, box, ok);
  struct Case {
    const char* what;
    int waits;  // empty waits seen: 0 ended by the queued event, 1 ended by the hook's Enter
  };
  const Case cases[] = {{"Enter", 0}, {"Esc", 0},         {"Space", 0}, {"click OK", 0},
                        {"x", 1},     {"click beside", 1}, {"move", 1}};
  for (const Case& c : cases) {
    const std::string w = c.what;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Empty_Waits = 0;
    if (w == "Enter") Key(SDLK_RETURN);
    if (w == "Esc") Key(SDLK_ESCAPE);
    if (w == "Space") Type(" ");
    if (w == "click OK") Click((ok[0] + ok[2]) / 2, (ok[1] + ok[3]) / 2);
    if (w == "x") Type("x");
    if (w == "click beside") Click(ok[2] + 5, (ok[1] + ok[3]) / 2);
    if (w == "move") {
      SDL_Event e{};
      e.type = SDL_MOUSEMOTION;
      e.motion.x = ok[0] + 3, e.motion.y = ok[1] + 3;
      Push(e);
    }
    Init_Message();
    Fill_Message("Lesefehler !!!");
    Draw_Message();
    EXPECT_EQ(Empty_Waits, c.waits) << w;
  }
}

// PrintMessage shows its finished text as it stands: a '%' in it (passed as "%s" argument) is
// drawn unchanged, pixel for pixel as the sheet font draws it at the box's first line, and the
// log holds the text. Line ends of the text become lines of the box.
TEST_F(WindowMessage, PrintMessageShowsAPercentSignUnchanged) {
  Plain_Screen();
  const std::string text = "Ausnutzung 100 % erreicht";
  PrintMessage("%s", text.c_str());
  EXPECT_EQ(Empty_Waits, 1);
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_EQ(QWT_Message_Log().back(), text);

  // The reference: the line drawn by hand on the box's ground where the box puts its first line.
  int box[4], ok[4];
  QWT_Window_Message_Layout({text}, box, ok);
  const int ground = QWT_Styling().prop_sheet_colours[0], ink = QWT_Styling().prop_sheet_colours[4];
  const int y1 = box[1] + 16, y2 = y1 + 13;
  pxFgc(ground);
  pxRect(box[0] + 3, y1, box[2] - 3, y2);
  Pop_RFont(QWT_FONT_NORMAL);
  pxFgc(ink);
  pxText(box[0] + 20, box[1] + 16 + QWT_Font_Ascent(), text.c_str());
  Push_RFont();
  ASSERT_EQ(QWT_Snapshot("reference"), 0);
  const qwt_test::Png during = Shot("during"), reference = Shot("reference");
  int differing = 0, dark = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = box[0] + 3; x <= box[2] - 3; ++x) differing += during.At(x, y) != reference.At(x, y);
  dark = reference.Dark_Pixels(box[0] + 3, y1, box[2] - 3, y2);
  EXPECT_GT(dark, 40);
  EXPECT_EQ(differing, 0);

  // Two lines of text: two lines of the box (the box grows by one line height).
  int box2[4], ok2[4];
  QWT_Window_Message_Layout({"Der Knicksicherheitsnachweis ist aktiviert.\nBitte geben Sie die Knicklänge an"_cp}, box2,
                            ok2);
  EXPECT_EQ((box2[3] - box2[1]) - (box[3] - box[1]), 14);
}

// A message too wide for the screen is wrapped at its spaces: the box stays on the screen, grows
// by the lines, and nothing of the text is left behind when it goes.
TEST_F(WindowMessage, LongMessageIsWrappedInsideTheScreenAndLeavesNothingBehind) {
  Plain_Screen();
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Bemessungswert" + std::to_string(i) + " ";
  text += std::string(300, 'W');  // one word wider than the screen: cut
  int one[4], box[4], ok[4];
  QWT_Window_Message_Layout({"kurz"}, one, ok);
  QWT_Window_Message_Layout({text}, box, ok);
  EXPECT_GE(box[0], 0);
  EXPECT_LT(box[2], NPIXEL_X);
  EXPECT_GE((box[3] - box[1]) - (one[3] - one[1]), 4 * 14);  // at least five lines
  PrintMessage("%s", text.c_str());
  EXPECT_EQ(Empty_Waits, 1);
  ASSERT_EQ(QWT_Snapshot("after_box"), 0);
  EXPECT_TRUE(Shot("before").Same_As(Shot("after_box")));
}

// The close button during the box ends it; the close handler does not run there but at the next
// wait (a sheet's), as with the in-place editors.
TEST_F(WindowMessage, CloseDuringTheBoxEndsItAndReachesTheNextWait) {
  QWTSetCloseFct(Count_Close);
  Close_Button();
  Init_Message();
  Fill_Message("Schreibfehler !!!");
  Draw_Message();
  EXPECT_EQ(Empty_Waits, 0);
  EXPECT_EQ(Closes, 0);
  Define_Prop_Sheet(100, 100, 560, 460, 0, 0, "TEST", 0, 0);
  Add_Text_Button_to_PS(480, 430, 550, 452, "OK", 2);
  Click(515, 441);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(Closes, 1);
}

// The question box logs its lines once and shows no message box after the answer.
// (A box after the answer would have taken the Esc queued behind the Enter.)
TEST_F(WindowMessage, QuestionShowsNoMessageBoxAfterItsAnswer) {
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  EXPECT_EQ(Answer_is_Yes(1), 1);
  EXPECT_EQ(hitkey(), 27);
  int logged = 0;
  for (const std::string& l : QWT_Message_Log()) logged += l == "Aktuelle Bearbeitung abbrechen?";
  EXPECT_EQ(logged, 1);
}

// Headless (no QWT_DISPLAY) the boxes never block and open no window: they only log.
TEST(MessageBoxHeadless, NeverBlocksAndOpensNoWindow) {
  ::unsetenv("QWT_DISPLAY");
  ::unsetenv("QWT_SCRIPT");
  QWT_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Message();
  Fill_Message("Datenfehler !!!");
  Draw_Message();
  PrintMessage("%s", "100 % fertig");
  EXPECT_EQ(QWT_Window_Open(), 0);
  const auto& log = QWT_Message_Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Datenfehler !!!");
  EXPECT_EQ(log.back(), "100 % fertig");
  QWT_Reset();
}

}  // namespace
