// The sheet "SIGNAL EMPFANGEN" on the headless GUI library: a signal during a sheet shows its type
// (log and screen), OK or any key goes back to the sheet unchanged, ESC, the abort picture and
// the end of the script end the run through the exit routine with the current exit code.
#include <csignal>
#include <cstdlib>

#include "../qwt/qwt_fixture.h"
#include "ui/signal_handler.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/pictures.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"

namespace {

using qwt_test::Png;
using qwt_test::QwtTest;

int Exit_Code = 0;
int Exit_Calls = 0;
// The program's exit routine: closes the sheets, leaves the screen and ends with the exit code.
void Exit_Routine() {
  ++Exit_Calls;
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  std::exit(Exit_Code);
}

class SignalSheet : public QwtTest {
 protected:
  void SetUp() override {
    qwt_test::QwtTest::SetUp();
    ::setenv("EXEC", KW_DATA_DIR "/EXEC", 1);
    Exit_Code = 0;
    Exit_Calls = 0;
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Init_Signal_Handler(Exit_Routine);
    cx = NPIXEL_X / 2;
    cy = NPIXEL_Y / 2;
    // The sheet the signal interrupts, covering the signal sheet's place.
    Define_Prop_Sheet(cx - 250, cy - 200, cx + 250, cy + 200, 1, 0, "BELASTUNG", 16, 1);
    Add_Text_Button_to_PS(cx - 240, cy + 160, cx - 180, cy + 184, "Abbruch", 1);
    Add_Text_Button_to_PS(cx + 180, cy + 160, cx + 240, cy + 184, "OK", 2);
  }
  void TearDown() override {
    ::unsetenv("EXEC");
    qwt_test::QwtTest::TearDown();
  }
  int cx = 0, cy = 0;
};

TEST_F(SignalSheet, ControlCShowsItsTypeAndOkReturnsToTheSheetUnchanged) {
  pxFgc(GREEN_CI);  // the interrupted drawing's pen survives the sheet
  Script(
      "snapshot before\n"
      "signal INT\n"
      "snapshot signal\n"
      "press 1\n"
      "snapshot after\n"
      "press 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // the OK of the signal sheet was not the sheet's own 1
  EXPECT_EQ(Exit_Calls, 0);
  EXPECT_EQ(pxQFgc(), GREEN_CI);
  EXPECT_EQ(QWT_Sheet_Title(), "BELASTUNG");
  EXPECT_EQ(*Signal_Response_Flag(), 0);
  EXPECT_TRUE(Logged("sheet \"SIGNAL EMPFANGEN\" text: TYP: CONTROL C"));
  EXPECT_FALSE(Logged("not drawn"));  // the abort picture was found

  Png before(dir / "before.png"), shown(dir / "signal.png"), after(dir / "after.png");
  ASSERT_TRUE(before.Ok() && shown.Ok() && after.Ok());
  EXPECT_TRUE(before.Same_As(after));
  EXPECT_FALSE(before.Same_As(shown));
  // The type line "TYP: CONTROL C" at (centre x - 138, baseline centre y + 44).
  Set_RFont(4096);
  int width = pxQTxX("TYP: CONTROL C");
  int top = cy + 44 - QWT_Font_Ascent();
  EXPECT_GT(shown.Dark_Pixels(cx - 138, top, cx - 138 + width, cy + 47), 60);
  EXPECT_EQ(before.Dark_Pixels(cx - 138, top, cx - 138 + width, cy + 47), 0);
  // The abort picture inside its button at centre + (88, -30): the red of its disc, and the
  // transparent grey left out (the button face shows).
  EXPECT_EQ(shown.At(cx + 90 + 24, cy - 30 + 2 + 4), 0xC80000u);
  EXPECT_NE(shown.At(cx + 90 + 1, cy - 30 + 2 + 1), 0xC0C0C0u);
}

TEST_F(SignalSheet, EscEndsThroughTheExitRoutineWithTheCurrentExitCode) {
  Exit_Code = 1;
  Script("signal FPE\nkey Esc\npress 2\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(1), "1 line\\(s\\) unused, from line 3");
}

TEST_F(SignalSheet, AbortPictureAndUsedUpScriptEndTheRun) {
  Exit_Code = 5;
  Script("signal ABRT\nclick " + std::to_string(cx + 110) + " " + std::to_string(cy - 10) + "\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(5), "TYP: ABNORMAL TERM\\.");
  // No close handler is installed: a close of the frame would stop with 2, the sheet's abort
  // button ends with the exit code.
  Script("signal INT\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(5), "");
}

TEST_F(SignalSheet, AnyOtherKeyGoesOnAndKeysTypedBeforeAreDrained) {
  Script("key Esc\nsignal INT\nkey 65\npress 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // the Esc before the signal was drained, 'A' went on
  EXPECT_EQ(Exit_Calls, 0);
  EXPECT_EQ(hitkey(), -1);
}

void Close_Sheets_And_Return() { Exit_Prop_Sheets(); }

TEST_F(SignalSheet, AnAbortFunctionThatReturnsCannotLeaveTheSheetLoopHanging) {
  Init_Signal_Handler(Close_Sheets_And_Return);
  Script("signal INT\nkey Esc\npress 2\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "the sheet being edited was removed during its wait");
}

TEST_F(SignalSheet, AbortPictureIsA48By32BitmapOfTheProgramFolder) {
  const QWTPicture* p = QWT_Load_Picture("SIGNAL_ABBRUCH.BMP");  // found with its case folded
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 48);
  EXPECT_EQ(p->height, 32);
  EXPECT_EQ(p->pixels.front(), 0xC0C0C0u);  // transparent corner
  EXPECT_EQ(p->pixels[16 * 48 + 24], 0xFFFFFFu);  // the cross at the centre
}

}  // namespace
