// Property sheets driven by the event script: ids in order, escape areas with the mouse state,
// questions and in-place editors on the way, and every headless run ending through the close
// handler.
#include "qwt/prop_sheets.h"

#include <cstdio>
#include <vector>

#include "text/cp850.h"
#include "qwt/editors.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/message_log.h"
#include "qwt/bmp_file.h"
#include "qwt/pictures.h"
#include "qwt/screen.h"
#include "qwt/px_draw.h"
#include "qwt/styling.h"
#include "qwt_fixture.h"

namespace {

using qwt_test::Png;
using qwt_test::QwtTest;
namespace fs = std::filesystem;

// The test's close handler records and leaves by an exception, so the process lives on.
struct FrameClosed {};
int Close_Count = 0;
int Close_By_Throwing() {
  ++Close_Count;
  throw FrameClosed{};
}
int Close_With_Code_7() {
  std::fputs("test close handler ran\n", stderr);
  std::exit(7);
}

// A small sheet: button 5, an escape area 20, an OK button 2.
void Define_Test_Sheet() {
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "TEST", 16, 1);
  Add_Text_Button_to_PS(120, 130, 180, 154, "Knopf", 5);
  Add_Escape_Area_to_PS(200, 200, 300, 300, 1, 20);
  Add_Text_Button_to_PS(420, 360, 480, 384, "OK", 2);
}

using SheetScript = QwtTest;

TEST_F(SheetScript, DrivesASheetAndGetsIdsAndValuesInOrder) {
  Close_Count = 0;
  QWTSetCloseFct(Close_By_Throwing);
  Script(
      "press 5\n"
      "click 250 260       # escape area 20\n"
      "answer no\n"
      "type 3,25\n"
      "type Wandhöhe\n"
      "move 10 10          # nothing there\n"
      "key Esc             # waits for hitkey\n"
      "press 2\n");
  Define_Test_Sheet();
  std::vector<std::string> seen;
  try {
    for (;;) {
      int id = Edit_Prop_Sheet();
      seen.push_back("id " + std::to_string(id));
      if (id == 20) {
        // The view area under the escape area sees the press, then the release.
        seen.push_back("mouse " + std::to_string(M_LEFT) + " " + std::to_string(M_XPOS) + " " + std::to_string(M_YPOS));
        Get_Mouse_Event();
        seen.push_back("released " + std::to_string(M_LEFT == 0));
        Init_Message();
        Fill_Message("Wert ändern?"_cp);
        seen.push_back("answer " + std::to_string(Answer_is_Yes(1)));
        double value = 1.5;
        int go_on = Short_Edit_Float(240, 250, "%.2f", &value);
        seen.push_back("float " + std::to_string(go_on) + " " + std::to_string(value));
        char text[512] = "alt";
        go_on = Short_Edit_Text(240, 250, text, 20, 0);
        seen.push_back("text " + std::to_string(go_on) + " " + text);
      }
      if (id == 2) seen.push_back("key " + std::to_string(getkey()));
    }
  } catch (const FrameClosed&) {
    seen.push_back("closed");
  }
  const std::vector<std::string> expected = {
      "id 5", "id 20", "mouse 1 250 260", "released 1", "answer 0", "float 1 3.250000",
      "text 1 Wandh\x94he", "id 2", "key 27", "closed",
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Close_Count, 1);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  // One snapshot per Edit_Prop_Sheet call: three ids and the call that closed the frame.
  EXPECT_TRUE(fs::exists(dir / "sheet_0004.png"));
  EXPECT_FALSE(fs::exists(dir / "sheet_0005.png"));
}

TEST_F(SheetScript, RunsWithEndedScriptOrNoScriptCloseThroughTheHandler) {
  Define_Test_Sheet();
  QWTSetCloseFct(Close_With_Code_7);
  Script("press 5\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(7), "test close handler ran");
  QWT_Reset_Script();  // no QWT_SCRIPT at all
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(7), "test close handler ran");
}

TEST_F(SheetScript, CloseHandlerThatReturnsAtTheEndStopsWithCode2) {
  Define_Test_Sheet();
  QWTSetCloseFct([] { return 0; });
  Script("close\npress 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // "close" answered "go on"
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "close handler returned instead of ending the run");
}

TEST_F(SheetScript, ScriptLinesTheSheetCannotTakeStopTheRunNamingTheLine) {
  Define_Test_Sheet();
  Script("press 5\npress 6\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "line 2: \"press 6\": the current sheet \\(\"TEST\"\\) has no element");
  Script("type 12\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "line 1: \"type 12\": no in-place editor is open");
  Script("answer yes\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "line 1: \"answer yes\": no question is open");
}

TEST_F(SheetScript, InactiveAndHiddenElementsTakeNoEvents) {
  Define_Test_Sheet();
  Add_Escape_Area_to_PS(0, 0, 50, 50, 0, 33);
  int hidden = Add_Text_Button_to_PS(20, 20, 40, 40, "X", 34);  // over area 33
  Change_Activity_PS(hidden, -1);
  EXPECT_EQ(QWT_Element_Activity(hidden), -1);
  Script("click 30 30\nmove 250 250\npress 34\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 33);  // the hidden button lets the click through
  EXPECT_EQ(Edit_Prop_Sheet(), 20);  // area 20 reacts to moves
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(2), "line 3: \"press 34\": the element with this id is not active");
}

TEST_F(SheetScript, ClickOnButtonReturnsItsIdWithTheButtonUp) {
  Define_Test_Sheet();
  Script("click 150 140\nclick 5 5\npress 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // the click on nothing was passed over
}

using Editors = QwtTest;

TEST_F(Editors, KeysEndTheEditorAndForeignLinesEndItAsEsc) {
  Script("key Tab\nkey Esc\npress 9\ntype abc\n");
  double v = 2.5;
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.1f", &v), 1);  // Tab stores, unchanged
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.1f", &v), 0);  // Esc keeps
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.1f", &v), 0);  // "press 9" ends it as Esc ...
  EXPECT_EQ(QWT_Script_Unused_Count(), 2);             // ... and stays
  QWT_Script_Take();
  QWT_Clear_Message_Log();
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.1f", &v), 0);  // "abc" is refused as Esc ...
  EXPECT_EQ(v, 2.5);                                   // ... the value stays
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_NE(QWT_Message_Log().back().find("line 4: \"abc\" is no number"), std::string::npos);
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.1f", &v), 0);  // used up: as Esc
}

TEST_F(Editors, NumbersTakeEitherDecimalSignAndTextsAreCut) {
  Script("type -0.125\ntype 1,5e3\ntype " + std::string(600, 'x') + "\n");
  double v = 0;
  EXPECT_EQ(Short_Edit_Float(10, 10, "%n", &v), 1);  // a format that is no number format: "%g"
  EXPECT_EQ(v, -0.125);
  EXPECT_EQ(Short_Edit_Float(10, 10, "%.2f", &v), 1);
  EXPECT_EQ(v, 1500.0);
  char buffer[512] = "";
  EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 48, 0), 1);
  EXPECT_EQ(std::string(buffer), std::string(511, 'x'));
}

TEST_F(Editors, EditorBoxIsRemovedAfterEditing) {
  Init_Grafik_Mode();
  Init_RFont();
  pxFgc(GREEN_CI);
  pxRect(0, 0, 200, 100);
  Script("type 7\n");
  double v = 0;
  Short_Edit_Float(20, 20, "%.0f", &v);
  EXPECT_EQ(QWT_Screen_Pixel(25, 25), QWT_Palette_Rgb(GREEN_CI));
}

// Scrollable areas: the callback sees the scroll position and the visible rectangle.
struct Draw_Call {
  int element, ox, oy, x1, y1, x2, y2;
  void* user;
};
std::vector<Draw_Call> Draw_Calls;
void Record_Draw(int element, int ox, int oy, int x1, int y1, int x2, int y2, void* user) {
  Draw_Calls.push_back({element, ox, oy, x1, y1, x2, y2, user});
}

using ScrollArea = QwtTest;

TEST_F(ScrollArea, CallbackOnShowScrollAndActivationWithLimitedOrigin) {
  Draw_Calls.clear();
  Define_Test_Sheet();
  int slot = 42;
  int area = Add_Scrollable_Area_to_PS(120, 160, 319, 259, 1, 0, 10, 10, Record_Draw, &slot, 1);
  int bar = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  ASSERT_NE(bar, 0);
  EXPECT_EQ(Add_VSlider_to_Scrollable_Area(9999, 5, 10, -1, 0), 0);
  Set_VSlider_Speed(bar, 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(area, 190, 400);
  EXPECT_TRUE(Draw_Calls.empty());  // not shown yet
  Activate_Prop_Sheet();
  ASSERT_EQ(Draw_Calls.size(), 1u);
  const Draw_Call& c = Draw_Calls[0];
  EXPECT_EQ(c.element, area);
  EXPECT_EQ(c.user, &slot);
  EXPECT_EQ(c.x1, 120);
  EXPECT_EQ(c.x2, 319);  // the bar stands outside the area (x 325..334)
  EXPECT_EQ(c.y2, 259);
  // 400 rows of content in 100 visible: the origin stops at 300.
  Set_Scrollable_Area_PS(area, 0, 1000);
  int ox = -1, oy = -1;
  Inquire_Scrollable_Area_PS(area, &ox, &oy);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 300);
  EXPECT_EQ(Draw_Calls.size(), 2u);
  EXPECT_EQ(Draw_Calls.back().oy, 300);
  Set_Scrollable_Area_PS(area, 0, -5);
  Inquire_Scrollable_Area_PS(area, &ox, &oy);
  EXPECT_EQ(oy, 0);
  Change_Activity_PS(area, 0);
  Change_Activity_PS(area, 1);
  EXPECT_EQ(Draw_Calls.size(), 4u);  // scrolled back, then activated
  // A click on the bar below its thumb pages down by the visible height.
  Script("click 330 250\npress 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Inquire_Scrollable_Area_PS(area, &ox, &oy);
  EXPECT_EQ(oy, 100);
}

using Buttons = QwtTest;

TEST_F(Buttons, ToolTipShowsOnMoveAndGoesWithTheNextEvent) {
  Define_Test_Sheet();
  int b = Add_Text_Button_to_PS(120, 200, 180, 224, "Tip", 8);
  Set_Comment_to_Button_PS(b, "Bemessung durchführen\nErgebnisse einsehen"_cp);
  EXPECT_EQ(QWT_Button_Comment(b), "Bemessung durchführen\nErgebnisse einsehen"_cp);
  std::uint32_t before = QWT_Screen_Pixel(140, 232);
  Script("move 140 210\nsnapshot tip\npress 2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Png tip(dir / "tip.png");
  ASSERT_TRUE(tip.Ok());
  EXPECT_EQ(tip.At(160, 232), QWT_Palette_Rgb(WHITE_CI));  // the box below the button
  EXPECT_GT(tip.Dark_Pixels(152, 228, 300, 260), 20);      // its two lines of text
  EXPECT_EQ(QWT_Screen_Pixel(140, 232), before);           // gone with "press 2"
}


TEST_F(Buttons, MovedButtonIsDrawnAndHitAtItsNewPlaceOnly) {
  Define_Test_Sheet();
  int b = Add_Text_Button_to_PS(120, 200, 163, 235, "Ende", 8);
  std::uint32_t face = QWT_Screen_Pixel(125, 230);
  ASSERT_EQ(face, QWT_Palette_Rgb(QWT_Styling().prop_sheet_colours[3]));
  Move_Button_PS(b, 400, 150);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(QWT_Button_Rect(b, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, 400);
  EXPECT_EQ(y1, 150);
  EXPECT_EQ(x2, 443);  // the size is kept
  EXPECT_EQ(y2, 185);
  EXPECT_EQ(QWT_Screen_Pixel(405, 180), face);  // drawn at the new place
  EXPECT_EQ(QWT_Screen_Pixel(125, 230), QWT_Palette_Rgb(QWT_Styling().prop_sheet_colours[0]));  // old place cleared
  EXPECT_EQ(QWT_Button_Rect(9999, &x1, &y1, &x2, &y2), 0);
  Script("click 140 220\nclick 420 170\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);  // the click on the old place was passed over
}

// A picture drawn over a picture button and then snapped becomes the button's face: redrawn
// (pressed one pixel down-right, released back) it shows the new picture, the magenta key as
// the button's own ground, and nothing of its old picture.
TEST_F(Buttons, SnappedFaceReplacesTheButtonsPictureKeyShowsTheGround) {
  constexpr std::uint32_t Old = 0x0000C8, New = 0x00A000, Key = 0xFF00FF;
  QWTPicture old_picture, strip;
  old_picture.width = strip.width = 10;
  old_picture.height = strip.height = 8;
  old_picture.pixels.assign(80, Old);  // the old face: blue all over
  strip.pixels.assign(80, Key);        // the new one: a green left half on the key colour
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 5; ++x) strip.pixels[y * 10 + x] = New;
  ASSERT_TRUE(QWT_Write_Bmp24((dir / "alt.bmp").string(), old_picture));
  ASSERT_TRUE(QWT_Write_Bmp24((dir / "neu.bmp").string(), strip));
  ::setenv("EXEC", dir.c_str(), 1);
  Define_Test_Sheet();
  const int b = Add_Single_Button_to_PS(200, 150, "alt.bmp", 7);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(QWT_Button_Rect(b, &x1, &y1, &x2, &y2), 1);
  const std::uint32_t ground = QWT_Palette_Rgb(QWT_Styling().prop_sheet_colours[3]);
  const int px = x1 + 2, py = y1 + 2;  // where the button draws its picture
  ASSERT_EQ(QWT_Screen_Pixel(px + 7, py + 3), Old);

  pxDrawTransparentDIB("neu.bmp", px, py, px + 9, py + 7, 201, -1, 192, 192, 192);
  Snap_Colored_Layout_of_Single_Button(b);
  EXPECT_EQ(QWT_Screen_Pixel(px + 2, py + 3), New);
  EXPECT_EQ(QWT_Screen_Pixel(px + 7, py + 3), ground);  // the key: the ground, not the old blue
  Change_Action_State_PS(b, 1);  // pressed: the face one pixel down and right
  EXPECT_EQ(QWT_Screen_Pixel(px + 5, py + 4), New);
  EXPECT_EQ(QWT_Screen_Pixel(px + 7, py + 4), ground);
  Change_Action_State_PS(b, 0);
  EXPECT_EQ(QWT_Screen_Pixel(px + 4, py + 3), New);
  EXPECT_EQ(QWT_Screen_Pixel(px + 5, py + 3), ground);
}

}  // namespace
