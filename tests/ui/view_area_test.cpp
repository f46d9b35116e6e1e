// View-area table, item constructors and their extent rules, scrolling, activity, hover
// tracking with short keys, tool-tips and push buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "text/cp850.h"
#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/mouse_control.h"
#include "ui/ui_fixture.h"
#include "ui/view_area_draw.h"

namespace {

using ui_test::UiTest;
using Areas = UiTest;

int Dark_On_Screen(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += UiTest::Dark(QWT_Screen_Pixel(x, y));
  return n;
}

TEST_F(Areas, TwentyOneAreasAndTheLowestFreedSlotIsTakenAgain) {
  Define_Sheet();
  for (int i = 0; i < VIEW_AREA_SLOTS; ++i) EXPECT_EQ(Create_View_Area(110, 130, 200, 200, 0, 0), i);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Create_View_Area(110, 130, 200, 200, 0, 0), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // A call with -1 does nothing.
  Add_Text_to_View_Area(-1, 0, 0, "x", 4096, 0, 0);
  Update_View_Area(-1);
  EXPECT_EQ(Get_View_Area_Background(-1), -1);
  EXPECT_EQ(Get_View_Area_Background(20), -1);
  Delete_View_Area(12);
  Delete_View_Area(5);
  EXPECT_EQ(Get_View_Area_Background(5), -1);
  EXPECT_EQ(Create_View_Area(110, 130, 200, 200, 0, 0), 5);
  EXPECT_EQ(Create_View_Area(110, 130, 200, 200, 0, 0), 12);
}

TEST_F(Areas, ExtentGrowsByTheRulesOfEachKind) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 300, 300, 0, 0);
  ViewArea* a = View_Area_Slot(area);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->background, Nearest_Color_Index(255, 251, 240));
  Pop_RFont(4096);
  const int w = pxQTxX("Bemessung");
  Push_RFont();
  // A right-aligned text at x ends at x; the extent grows from its new left end.
  Add_Text_to_View_Area(area, 200, 30, "Bemessung", 4096 | VIEW_FONT_SHADOW | VIEW_FONT_LIGHT_SHADOW, 0, 1);
  EXPECT_EQ(a->items.back().x1, 200 - w);
  EXPECT_EQ(a->items.back().style, 2);  // the shadow wins over the light shadow
  EXPECT_EQ(a->items.back().font, 4096);
  EXPECT_EQ(a->content_width, 200 + 10);
  EXPECT_EQ(a->content_height, 40);
  struct Case {
    const char* what;
    void (*add)(int area);
    int width, height;  // expected extent after the item, from an empty area
  };
  static int target = 0, index = 0;
  static const ChoiceEntry entries[] = {{0, "a"}, {0, "b"}};
  const Case cases[] = {
      {"click area: height only by its top", [](int ar) { Add_Click_Area_to_View_Area(ar, 10, 20, 50, 300, 1, &target); }, 60, 30},
      {"line: each point + 10", [](int ar) { Add_Line_to_View_Area(ar, 70, 5, 10, 90, 0); }, 80, 100},
      {"filled rectangle: no margin", [](int ar) { Add_Filled_Rect_to_View_Area(ar, 70, 5, 10, 90, 0); }, 70, 90},
      {"bitmap: both corners + 10", [](int ar) { Add_Bitmap_to_View_Area(ar, "x.bmp", 5, 6, 40, 50, 0); }, 50, 60},
      {"choice: characters x 8 + 10", [](int ar) { Add_Choice_to_View_Area(ar, 20, 30, entries, 4096, 10, 2, &index, nullptr); }, 20 + 80 + 10, 40},
      {"picture choice: + 31 and + 16", [](int ar) { Add_Picture_Toggle_to_View_Area(ar, 20, 30, "p.bmp", 16, 8, 3, 0, &index, nullptr); }, 20 + 16 + 31, 30 + 8 + 16},
      {"button: no margin", [](int ar) { Add_Button_to_View_Area(ar, 20, 30, 40, 18, "b.bmp", 0, 0, 18, nullptr, 9, &target, nullptr); }, 60, 48},
  };
  for (const Case& c : cases) {
    Clear_View_Area(area);
    EXPECT_EQ(a->content_width, 0) << c.what;
    c.add(area);
    EXPECT_EQ(a->content_width, c.width) << c.what;
    EXPECT_EQ(a->content_height, c.height) << c.what;
  }
}

// Only decimals may be cut from a number field's text; a value whose sign, integer digits or
// exponent do not fit shows a row of '#' as long as the field, never a shorter number.
TEST_F(Areas, NumberThatDoesNotFitShowsHashes) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 300, 300, 0, 0);
  ViewArea* a = View_Area_Slot(area);
  struct Case {
    const char* format;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {"%5.3f", 2.75, "2.750"},      // fits
      {"%5.3f", 12.345, "12.34"},    // decimals cut
      {"%5.3f", 12345.6, "12345"},   // every integer digit still shown
      {"%5.3f", 123456.0, "#####"},  // a height of 123 456 m is no "12345"
      {"%5.3f", 1e30, "#####"},      // the "10000" of a cut "1000000...0.000"
      {"%5.3f", -12345.0, "#####"},  // the sign and five digits need six characters
      {"%5.0f", 99999.0, "99999"},
      {"%5.0f", 99999999.0, "#####"},  // a buckling length of 99 999 999 is no "99999"
      {"%5.0f", -1.0, "   -1"},        // the rigid support's -1
      {"%3.0f", 100.0, "100"},
      {"%3.0f", 1000.0, "###"},
      {"%6.2f", 1234.5, "1234.5"},
      {"%g", 1e30, "#"},  // "1e+30" holds no decimal point to cut at
  };
  for (const Case& c : cases) {
    double v = c.value;
    Add_Float_Field_to_View_Area(area, 20, 20, &v, c.format, 4096, 0, nullptr);
    EXPECT_EQ(Format_Float_Field(a->items.back()), c.shown) << c.format << " " << c.value;
    EXPECT_EQ(Float_Field_Fits(a->items.back()), std::string(c.shown).find('#') == std::string::npos)
        << c.format << " " << c.value;
  }
}

TEST_F(Areas, NumberFormatsChoiceIndicesAndLastItemSetters) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 300, 300, 0, 0);
  ViewArea* a = View_Area_Slot(area);
  double v = 12.345, n = -1.0, odd = 3.0;
  Add_Float_Field_to_View_Area(area, 20, 20, &v, "%5.3f", 4096 | VIEW_FONT_BOLD, 0, nullptr);
  EXPECT_EQ(a->items.back().size, 5);  // "0.000"
  EXPECT_EQ(a->items.back().font, 0);  // 0x1000 and the style flags removed
  EXPECT_EQ(a->items.back().style, 1);
  EXPECT_EQ(Format_Float_Field(a->items.back()), "12.34");
  Add_Float_Field_to_View_Area(area, 20, 20, &n, "%5.3f", 4096, 0, nullptr);
  EXPECT_EQ(Format_Float_Field(a->items.back()), "-1.00");
  // A format that is no single floating conversion never meets the double: "%g" is used.
  Add_Float_Field_to_View_Area(area, 20, 20, &odd, "%s", 4096, 0, nullptr);
  EXPECT_EQ(a->items.back().text, "%g");
  Set_Last_Item_Text(area, "auto");
  EXPECT_EQ(a->items.back().alt_text, "auto");
  static const ChoiceEntry entries[] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
  for (int bad : {7, -1, 5}) {
    int index = bad;
    Add_Choice_to_View_Area(area, 20, 60, entries, 4096, 4, 5, &index, nullptr);
    EXPECT_EQ(index, 0) << bad;
  }
  int kept = 4;
  Add_Choice_to_View_Area(area, 20, 60, entries, 4096, 4, 5, &kept, nullptr);
  EXPECT_EQ(kept, 4);
  // Setters act only on the last item of their kind.
  std::size_t count = a->items.size();
  Set_Last_Item_Text(area, "x");  // last is a choice: nothing
  Set_Last_Click_Area_Value(area, 18);
  Set_Last_Bitmap_Fixed(area);
  EXPECT_EQ(a->items.back().size, 4 * 8);  // unchanged shown width
  EXPECT_TRUE(a->items.back().alt_text.empty());
  EXPECT_EQ(a->items.size(), count);
  // Null bound variables add no item.
  Add_Checkbox_to_View_Area(area, 20, 20, "x", 4096, 0, nullptr, nullptr);
  Add_Float_Field_to_View_Area(area, 20, 20, nullptr, "%f", 4096, 0, nullptr);
  EXPECT_EQ(a->items.size(), count);
}

TEST_F(Areas, ScrollFractionClearRefillAndActivity) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 327, 247, 1, 1);  // visible 200 x 100
  ViewArea* a = View_Area_Slot(area);
  EXPECT_NE(a->vbar, 0);
  EXPECT_NE(a->hbar, 0);
  Add_Filled_Rect_to_View_Area(area, 0, 0, 600, 500, 0);
  // (0.5, -1): x to half the range (600 - 200) / 2, y unchanged; then 2.0: to the end.
  Set_View_Area_Scroll_Fraction(area, 0.5, -1);
  EXPECT_EQ(a->origin_x, 200);
  EXPECT_EQ(a->origin_y, 0);
  Set_View_Area_Scroll_Fraction(area, -1, 2.0);
  EXPECT_EQ(a->origin_y, 400);
  Update_View_Area(area);
  int ox = 0, oy = 0;
  Get_View_Area_Geometry(area, &ox, &oy);
  EXPECT_EQ(ox, 200);
  EXPECT_EQ(oy, 399);  // the GUI library keeps 101 visible rows: 500 - 101
  // The user scrolls; clearing and refilling keeps that position.
  Set_Scrollable_Area_PS(a->handle, 150, 120);
  Clear_View_Area(area);
  Add_Filled_Rect_to_View_Area(area, 0, 0, 600, 500, 0);
  Update_View_Area(area);
  Get_View_Area_Geometry(area, &ox, &oy);
  EXPECT_EQ(ox, 150);
  EXPECT_EQ(oy, 120);
  int sx = 0, sy = 0;
  Get_View_Area_Screen_Position(area, &sx, &sy);
  EXPECT_EQ(sx, 110);
  EXPECT_EQ(sy, 130);
}

int Drawn = 0;
void Count_Draw(int, int, int, int, void*) { ++Drawn; }

TEST_F(Areas, InactiveAreaIsNotDrawnUntilSwitchedOn) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 300, 300, 0, 0);
  Add_Callback_Area_to_View_Area(area, 10, 10, 50, 50, nullptr, Count_Draw);
  Activate_Prop_Sheet();
  Drawn = 0;
  Update_View_Area(area);
  EXPECT_EQ(Drawn, 1);
  Set_View_Area_Activity(area, 0);
  Update_View_Area(area);
  EXPECT_EQ(Drawn, 1);
  Set_View_Area_Activity(area, 1);
  EXPECT_EQ(Drawn, 2);
  Update_View_Area(area);
  EXPECT_EQ(Drawn, 3);
}

TEST_F(Areas, FixedBitmapStaysWhileTheRestScrolls) {
  Write_Bmp((dir / "red.bmp").string(), 8, 8, [](int, int) { return 0xFF0000u; });
  Write_Bmp((dir / "green.bmp").string(), 8, 8, [](int, int) { return 0x00A000u; });
  ::setenv("EXEC", dir.c_str(), 1);
  Define_Sheet();
  int area = Create_View_Area(110, 130, 327, 247, 0, 1);
  Add_Bitmap_to_View_Area(area, "red.bmp", 10, 10, 17, 17, YELLOW_CI);
  Set_Last_Bitmap_Fixed(area);
  Add_Bitmap_to_View_Area(area, "green.bmp", 30, 10, 37, 17, YELLOW_CI);
  Add_Filled_Rect_to_View_Area(area, 0, 0, 5, 400, BLACK_CI);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  EXPECT_EQ(QWT_Screen_Pixel(123, 143), 0xFF0000u);
  EXPECT_EQ(QWT_Screen_Pixel(143, 143), 0x00A000u);
  Set_View_Area_Scroll_Fraction(area, -1, 0.02);  // 5 pixels down
  Update_View_Area(area);
  EXPECT_EQ(QWT_Screen_Pixel(123, 143), 0xFF0000u);
  EXPECT_EQ(QWT_Screen_Pixel(143, 143 - 5), 0x00A000u);
  EXPECT_NE(QWT_Screen_Pixel(143, 143 + 2), 0x00A000u);
}

TEST_F(Areas, ChoiceTextIsClippedRightOfTheFieldAndTheArrowStays) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 400, 300, 0, 0);
  int index = 0;
  static const ChoiceEntry wide[] = {{0, "WWWWWWWWWWWWWWWWWWWW"}};
  Add_Choice_to_View_Area(area, 40, 40, wide, 4096, 3, 1, &index, nullptr);  // shown width 24
  Activate_Prop_Sheet();
  Update_View_Area(area);
  const int X = 150, Y = 170;
  // Text up to X + w + 6 = 180; from 181 to the arrow box (X + w + 10 = 184) the box is white.
  EXPECT_GT(Dark_On_Screen(X, Y - 10, X + 30, Y), 10);
  for (int x = X + 31; x < X + 34; ++x)
    for (int y = Y - 10; y <= Y; ++y) EXPECT_EQ(QWT_Screen_Pixel(x, y), 0xFFFFFFu) << x << "," << y;
  // The arrow glyph's frame row (X + w + 10 .. X + w + 22, Y - 10).
  EXPECT_TRUE(Dark(QWT_Screen_Pixel(X + 24 + 10, Y - 10)));
  EXPECT_TRUE(Dark(QWT_Screen_Pixel(X + 24 + 22 - 3, Y - 10)));
}

TEST_F(Areas, CheckBoxWithoutLabelShowsItsGlyphAndIsHitLeftOfIt) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 400, 300, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 400, 300, 1, 20);
  int on = 1, value = 0;
  Add_Checkbox_to_View_Area(area, 40, 40, nullptr, 4096, BLACK_CI, &value, &on);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  EXPECT_TRUE(Dark(QWT_Screen_Pixel(150 - 20, 170 - 10)));  // the glyph's corner
  // Without a label the box is hit from X - 20 to X - 9.
  Script("click 142 166\nclick 130 166\npress 2\n");
  int acted = 0;
  EXPECT_EQ(Run_Sheet(area, &acted), 2);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(value, 1);
}

TEST_F(Areas, PushButtonShowsItsLooksAndSetsItsResult) {
  // Strip: four looks of 20 x 10 side by side: disabled grey, normal green, over yellow, pressed red.
  Write_Bmp((dir / "buts.bmp").string(), 80, 10, [](int x, int) {
    const std::uint32_t looks[] = {0x808080, 0x00A000, 0xFFFF00, 0xFF0000};
    return looks[x / 20];
  });
  ::setenv("EXEC", dir.c_str(), 1);
  Define_Sheet();
  int area = Create_View_Area(110, 130, 400, 300, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 400, 300, 1, 20);
  int on = 1, result = 0;
  Add_Button_to_View_Area(area, 40, 40, 20, 10, "buts.bmp", 0, WHITE_CI, 18, "Zeile löschen"_cp, 9, &result, &on);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  EXPECT_EQ(QWT_Screen_Pixel(155, 175), 0x00A000u);  // normal look
  // The mouse rests over it: hover look, hand cursor, tool-tip; then leaves the area.
  Script("move 152 172\nmove 155 175\nsnapshot over\nmove 300 290\nmove 450 350\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  qwt_test::Png over(dir / "over.png");
  ASSERT_TRUE(over.Ok());
  EXPECT_EQ(over.At(155, 175), 0xFFFF00u);
  EXPECT_EQ(over.At(160, 197), 0xFFFFFFu);  // the tool-tip box below the mouse (y + 20)
  EXPECT_EQ(QWT_Screen_Pixel(155, 175), 0x00A000u);
  EXPECT_EQ(QWT_Mouse_Cursor(), 0);
  EXPECT_EQ(Tooltip_Shown(nullptr, nullptr, nullptr, nullptr), 0);
  Script("click 155 175\npress 2\n");
  int acted = 0;
  EXPECT_EQ(Run_Sheet(area, &acted), 2);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(result, 9);
  on = 0;
  result = 0;
  Update_View_Area(area);
  EXPECT_EQ(QWT_Screen_Pixel(155, 175), 0x808080u);  // disabled look
  Script("click 155 175\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(result, 0);
}

TEST_F(Areas, ClickAreaCursorAndToolTipWhileTheMouseRests) {
  Define_Sheet();
  int area = Create_View_Area(110, 130, 400, 300, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 400, 300, 1, 20);
  int target = 0;
  Add_Click_Area_to_View_Area(area, 40, 40, 90, 80, 3, &target);
  Set_Last_Click_Area_Value(area, 18);
  Set_Last_Click_Area_Tooltip(area, "Belastung", 4096, 0, 0);
  Script("move 160 180\nmove 161 181\nsnapshot tip\nmove 300 290\nmove 450 350\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  qwt_test::Png tip(dir / "tip.png");
  ASSERT_TRUE(tip.Ok());
  EXPECT_EQ(tip.At(165, 203), 0xFFFFFFu);
  EXPECT_GT(tip.Dark_Pixels(162, 202, 220, 216), 10);
  EXPECT_EQ(target, 0);  // hovering sets nothing
  EXPECT_EQ(QWT_Mouse_Cursor(), 0);
}

TEST_F(Areas, ToolTipNearTheBottomRightEndsNinePixelsInside) {
  M_XPOS = NPIXEL_X - 5, M_YPOS = NPIXEL_Y - 5;
  Show_Tooltip("Zeile 1\nZeile 2", 1);
  int x1, y1, x2, y2;
  ASSERT_EQ(Tooltip_Shown(&x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x2, NPIXEL_X - 9);
  EXPECT_EQ(y2, NPIXEL_Y - 9);
  EXPECT_EQ(y2 - y1, 2 * RFONT_HEIGHT + 5);
  const std::uint32_t under = 0;  // the screen is black after Init_Grafik_Mode
  EXPECT_EQ(QWT_Screen_Pixel(x1 + 2, y1 + 2), 0xFFFFFFu);
  Show_Tooltip(nullptr, 0);
  EXPECT_EQ(QWT_Screen_Pixel(x1 + 2, y1 + 2), under);
  EXPECT_EQ(Tooltip_Shown(nullptr, nullptr, nullptr, nullptr), 0);
}

// The hover tracking ends on the OK key only when the user asked for it ("UseSheetOkShortKey"):
// the key then stays for the sheet; without the setting it goes on to the next mouse event.
TEST_F(Areas, OkShortKeyEndsTheHoverTrackingOnlyWhenSet) {
  for (int setting : {1, 0}) {
    Reset_View_Areas();
    QWT_Reset_Sheets();
    if (setting) ::setenv("QWT_USER_UseSheetOkShortKey", "1", 1);
    else ::unsetenv("QWT_USER_UseSheetOkShortKey");
    Define_Sheet();
    int area = Create_View_Area(110, 130, 400, 300, 0, 0);
    EXPECT_EQ(View_Area_Short_Keys().ok_key, setting);
    while (getkey() != -1) {
    }
    M_XPOS = 200, M_YPOS = 200, M_LEFT = 0;
    Script("move 201 200\nkey Enter\nmove 202 200\nmove 600 600\npress 2\n");
    EXPECT_EQ(Handle_View_Area_Event(area), 0);
    EXPECT_EQ(hitkey(), 13) << setting;
    // With the setting the wait ended at the key: both moves are left; without it the tracking
    // went on until the mouse left the area.
    EXPECT_EQ(QWT_Script_Unused_Count(), setting ? 3 : 1) << setting;
  }
}

}  // namespace
