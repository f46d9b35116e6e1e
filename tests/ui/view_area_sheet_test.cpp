// A test sheet with one item of each kind, driven by the event script as a person would use it:
// clicks on check boxes, radio buttons and click areas, in-place editing of number, text and
// choice fields with the edit chain, disabled items, snapshots before and after, scrolling.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/mouse_control.h"
#include "qwt/mouse_wheel.h"
#include "ui/popup_list.h"
#include "ui/ui_fixture.h"
#include "ui/view_area.h"
#include "ui/view_area_draw.h"

namespace {

using ui_test::UiTest;

int Callback_Count = 0;
double* Callback_Pointer = nullptr;
int On_Number(double* v) {
  ++Callback_Count;
  Callback_Pointer = v;
  return 0;
}
int Int_Callback_Count = 0;
int Int_Callback_Value = -1;
int On_Int(int v) {
  ++Int_Callback_Count;
  Int_Callback_Value = v;
  return 0;
}

const ChoiceEntry Grades[] = {{0, "C20/25"}, {0, "C25/30"}, {7, "C30/37"}, {0, "C35/45"}};

// The test sheet. The area stands at (110, 130)-(550, 420) with no bars, so an item at content
// (x, y) is on the screen at (110 + x, 130 + y).
struct TestSheet {
  int on = 1, off = 0;
  int ring = 0, tight = 0, kind = 0, clicked = 0, grade = 1;
  double thickness = 0.30, height = 2.75;
  char position[16] = "Pos. 1    ";  // 10 characters: its maximum length
  int area = -1;

  void Build(const std::string& picture) {
    UiTest_Define();
    area = Create_View_Area(110, 130, 550, 420, 0, 0);
    Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
    Add_Text_to_View_Area(area, 20, 20, "Kellerwand", 4096 | VIEW_FONT_BOLD, BLACK_CI, 0);
    Add_Checkbox_to_View_Area(area, 40, 50, "Ringbalken", 4096, BLACK_CI, &ring, &on);
    Set_Last_Item_Callback(area, On_Int);
    Add_Checkbox_to_View_Area(area, 240, 50, "Wasserdicht", 4096, BLACK_CI, &tight, &off);
    Add_Radiobutton_to_View_Area(area, 40, 80, "Stahlbeton", 4096, BLACK_CI, 0, &kind, &on);
    Add_Radiobutton_to_View_Area(area, 240, 80, "Mauerwerk", 4096, BLACK_CI, 1, &kind, &on);
    Set_Last_Item_Callback(area, On_Int);
    Add_Float_Field_to_View_Area(area, 40, 115, &thickness, "%5.2f", 4096, BLACK_CI, &on);
    Set_Last_Item_Callback(area, On_Number);
    Add_Float_Field_to_View_Area(area, 240, 115, &height, "%5.2f", 4096, BLACK_CI, &off);
    Set_Last_Item_Text(area, "auto");
    Add_Text_Field_to_View_Area(area, 40, 145, position, 4096, BLACK_CI, &on);
    Add_Choice_to_View_Area(area, 40, 175, Grades, 4096, 10, 4, &grade, &on);
    Add_Click_Area_to_View_Area(area, 240, 140, 300, 180, 7, &clicked);
    Add_Bitmap_to_View_Area(area, picture.c_str(), 330, 20, 361, 51, YELLOW_CI);
    Update_View_Area(area);
  }
  static void UiTest_Define() {
    Define_Prop_Sheet(100, 100, 560, 460, 0, 0, "TEST", 0, 0);
    Add_Text_Button_to_PS(480, 430, 550, 452, "OK", 2);
  }
};

class Sheet : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Callback_Count = Int_Callback_Count = 0;
    Callback_Pointer = nullptr;
    Int_Callback_Value = -1;
    Write_Bmp((dir / "testpic.bmp").string(), 32, 32, [](int, int) { return 0xFF0000u; });
    ::setenv("EXEC", dir.c_str(), 1);
  }
};

TEST_F(Sheet, OneItemOfEachKindDrivenByTheScript) {
  TestSheet s;
  s.Build("testpic.bmp");
  Script(
      "snapshot ui_before\n"
      "click 135 176\n"  // check box "Ringbalken" (150, 180): its glyph
      "click 335 176\n"  // the disabled check box (350, 180): ignored
      "click 335 206\n"  // radio "Mauerwerk" (350, 210)
      "click 380 290\n"  // the click area (350, 270)-(410, 310)
      "click 152 240\n"  // number field (150, 245): edit chain starts
      "type 0,365\n"     // stored (',' as decimal sign), on to the next enabled field
      "type Pos. 2\n"    // the text field (the disabled number field is passed over)
      "key Down\n"       // the choice's list: one down ...
      "key Enter\n"      // ... and taken; no field follows, the chain ends
      "snapshot ui_after\n"
      "press 2\n");
  int acted = 0;
  EXPECT_EQ(Run_Sheet(s.area, &acted), 2);
  EXPECT_EQ(acted, 4);  // check box, radio, click area, the edit chain; not the disabled box
  EXPECT_EQ(s.ring, 1);
  EXPECT_EQ(s.tight, 0);
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.clicked, 7);
  EXPECT_DOUBLE_EQ(s.thickness, 0.365);
  EXPECT_EQ(Callback_Count, 1);
  EXPECT_EQ(Callback_Pointer, &s.thickness);
  EXPECT_EQ(Int_Callback_Count, 2);  // check box and radio
  EXPECT_EQ(Int_Callback_Value, 1);
  EXPECT_DOUBLE_EQ(s.height, 2.75);
  EXPECT_STREQ(s.position, "Pos. 2");
  EXPECT_EQ(s.grade, 2);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);

  qwt_test::Png before(dir / "ui_before.png"), after(dir / "ui_after.png");
  ASSERT_TRUE(before.Ok());
  ASSERT_TRUE(after.Ok());
  std::filesystem::create_directories(UI_SNAPSHOT_KEEP_DIR);
  for (const char* n : {"ui_before.png", "ui_after.png"})
    std::filesystem::copy_file(dir / n, std::filesystem::path(UI_SNAPSHOT_KEEP_DIR) / n,
                               std::filesystem::copy_options::overwrite_existing);
  const std::uint32_t grey = QWT_Palette_Rgb(View_Grey_Colour()), white = 0xFFFFFF;
  // Check box glyph (box from (X - 20, Y - 10)): row 5 bit 3 is set only in the "set" glyph.
  EXPECT_FALSE(Dark(before.At(150 - 17, 180 - 5)));
  EXPECT_TRUE(Dark(after.At(150 - 17, 180 - 5)));
  // Radio dots: row 4, bit 5 is set only in the selected glyph.
  EXPECT_TRUE(Dark(before.At(150 - 15, 210 - 6)));
  EXPECT_FALSE(Dark(after.At(150 - 15, 210 - 6)));
  EXPECT_FALSE(Dark(before.At(350 - 15, 210 - 6)));
  EXPECT_TRUE(Dark(after.At(350 - 15, 210 - 6)));
  // The disabled check box is drawn grey; its glyph's corner is at (X - 20, Y - 10).
  EXPECT_EQ(after.At(330, 170), grey);
  // Enabled fields sit in a white box from (X - 6, Y - 13); the disabled one has none and shows
  // its alternative text in a grey dotted frame.
  EXPECT_EQ(after.At(145, 233), white);
  EXPECT_NE(after.At(345, 233), white);
  EXPECT_EQ(after.At(350 - 7, 245 - 13), grey);
  EXPECT_GT(after.Dark_Pixels(350, 236, 380, 247), 5);  // "auto"
  // The number, text and choice texts changed; the unchanged labels did not.
  auto differs = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += before.At(x, y) != after.At(x, y);
    return n;
  };
  EXPECT_GT(differs(150, 234, 190, 248), 0);
  EXPECT_GT(differs(150, 264, 200, 278), 0);
  EXPECT_GT(differs(150, 294, 200, 308), 0);
  EXPECT_EQ(differs(130, 140, 200, 154), 0);  // the title text
  // The picture (red, (440, 150)-(471, 181)).
  EXPECT_EQ(after.At(455, 165), 0xFF0000u);
  // The choice text is drawn in its entry's colour (entry 2: colour 7).
  EXPECT_GT(after.Dark_Pixels(150, 294, 200, 308, 140), 5);
}

TEST_F(Sheet, EditChainFollowsTheEditorRules) {
  TestSheet::UiTest_Define();
  int on = 1, off = 0;
  double a = 1, b = 2, c = 3;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.3f", 4096, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(area, 40, 70, &b, "%6.3f", 4096, BLACK_CI, &off);
  Add_Float_Field_to_View_Area(area, 40, 100, &c, "%6.3f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  // Enter/Tab store and go on (the disabled field is passed over); Esc keeps and ends the chain;
  // any other line ends the editor as Esc and stays for the sheet.
  Script(
      "click 152 166\ntype 10\ntype 30\n"  // a, then c (b disabled); no field after c
      "click 152 166\nkey Tab\nkey Esc\n"  // a kept by Tab, c kept by Esc
      "click 152 226\ntype 33\n"            // starts at c
      "click 152 166\npress 2\n");          // the editor of a ends as Esc; "press 2" ends the sheet
  int acted = 0;
  EXPECT_EQ(Run_Sheet(area, &acted), 2);
  EXPECT_EQ(acted, 4);
  EXPECT_EQ(a, 10.0);
  EXPECT_EQ(b, 2.0);
  EXPECT_EQ(c, 33.0);
}

TEST_F(Sheet, ChoicePickedWithTheMouseEndsTheChain) {
  TestSheet::UiTest_Define();
  int on = 1, grade = 0;
  double after = 5;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Choice_to_View_Area(area, 40, 40, Grades, 4096, 10, 4, &grade, &on);
  Set_Last_Item_Callback(area, On_Int);
  Add_Float_Field_to_View_Area(area, 40, 70, &after, "%6.3f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  PopupListState l = Place_Choice_List(150, 170, View_Area_Slot(area)->items[0]);
  EXPECT_EQ(l.top, 175);  // below the field
  EXPECT_EQ(l.left, 143);
  const int entry3_y = l.top + 2 + 3 * 13 + 6;
  Script("click 160 166\nclick " + std::to_string(l.left + 20) + " " + std::to_string(entry3_y) +
         "\n"
         "click 160 166\nkey Down\nkey Esc\n"  // Esc: the old index stays
         "press 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(grade, 3);
  EXPECT_EQ(after, 5.0);  // the chain stopped at the choice
  EXPECT_EQ(Int_Callback_Value, 3);
  // The list put back what it covered and the mouse where it was.
  EXPECT_EQ(QWT_Mouse_Restriction(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Sheet, DisabledItemsTakeNoInput) {
  TestSheet::UiTest_Define();
  int off = 0, box = 0, radio = 0, grade = 1;
  double v = 1.5;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Checkbox_to_View_Area(area, 40, 40, "A", 4096, BLACK_CI, &box, &off);
  Add_Radiobutton_to_View_Area(area, 40, 70, "B", 4096, BLACK_CI, 5, &radio, &off);
  Add_Float_Field_to_View_Area(area, 40, 100, &v, "%5.2f", 4096, BLACK_CI, &off);
  Add_Choice_to_View_Area(area, 40, 130, Grades, 4096, 10, 4, &grade, &off);
  Update_View_Area(area);
  Script("click 135 166\nclick 135 196\nclick 152 226\nclick 152 256\npress 2\n");
  int acted = 0;
  EXPECT_EQ(Run_Sheet(area, &acted), 2);
  EXPECT_EQ(acted, 0);
  EXPECT_EQ(box, 0);
  EXPECT_EQ(radio, 0);
  EXPECT_EQ(v, 1.5);
  EXPECT_EQ(grade, 1);
}

// Text that is no number reaches the number editor: the editor refuses it, the bound value
// stays, and the sheet goes on to the next line.
TEST_F(Sheet, NumberFieldGivenTextThatIsNoNumberKeepsItsValue) {
  TestSheet::UiTest_Define();
  int on = 1;
  double value = 2.5;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Float_Field_to_View_Area(area, 40, 40, &value, "%5.2f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  Script("click 152 166\ntype abc\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(value, 2.5);
}

// A typed value the field cannot show is refused with a message: the old value stays, the
// chain ends as on Esc, and the field goes on showing the old value.
TEST_F(Sheet, TypedValueThatDoesNotFitIsRefused) {
  TestSheet::UiTest_Define();
  int on = 1;
  double height = 2.75, next = 0.3;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Float_Field_to_View_Area(area, 40, 40, &height, "%5.3f", 4096, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(area, 40, 70, &next, "%5.3f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  // 1e30 and 123456 do not fit "%5.3f"; 12345.678 does (decimals are cut), as does 3.1. The
  // message quotes the number as typed.
  Script("click 152 166\ntype 1e30\nsnapshot refused\nclick 152 166\ntype 123456\n"
         "click 152 166\ntype 123456789\nclick 152 196\ntype 12345.678\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(height, 2.75);
  EXPECT_EQ(next, 12345.678);
  EXPECT_TRUE(Logged("Der Wert 1e30 passt nicht in das Feld (5 Zeichen)."));
  EXPECT_TRUE(Logged("Der Wert 123456 passt nicht in das Feld (5 Zeichen)."));
  // Not "1.23457e+08": the digits the person typed.
  EXPECT_TRUE(Logged("Der Wert 123456789 passt nicht in das Feld (5 Zeichen)."));
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
}

// The mouse wheel over an area with a vertical slider scrolls it by 40 pixels a step, within
// its content (a field at y 1000 in 290 visible pixels: the last page lies more than 700 down).
TEST_F(Sheet, MouseWheelScrollsAnAreaWithASlider) {
  TestSheet::UiTest_Define();
  int on = 1;
  double far_down = 1.0;
  const int area = Create_View_Area(110, 130, 550, 420, 0, 1);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Float_Field_to_View_Area(area, 40, 1000, &far_down, "%5.2f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  const ViewArea* a = View_Area_Slot(area);
  ASSERT_NE(a, nullptr);
  M_XPOS = 300, M_YPOS = 300;
  M_SCROLL = 2;
  EXPECT_EQ(Handle_View_Area_Event(area), 1);
  EXPECT_EQ(a->origin_y, 80);
  EXPECT_EQ(M_SCROLL, 0);
  M_SCROLL = -5;  // up beyond the top
  EXPECT_EQ(Handle_View_Area_Event(area), 1);
  EXPECT_EQ(a->origin_y, 0);
  M_SCROLL = 100;  // down beyond the end: the last page
  EXPECT_EQ(Handle_View_Area_Event(area), 1);
  EXPECT_EQ(a->origin_y, a->content_height - (a->y2 - a->y1));
  EXPECT_GT(a->origin_y, 700);
}

TEST_F(Sheet, TextFieldKeepsToTheLengthOfItsBuffer) {
  TestSheet::UiTest_Define();
  int on = 1;
  struct {
    char text[7] = "Wand 1";
    char guard[9] = "GUARD!!!";
  } bound;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Text_Field_to_View_Area(area, 40, 40, bound.text, 4096, BLACK_CI, &on);
  Update_View_Area(area);
  Script("click 152 166\ntype Kellerwand Achse 12\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_STREQ(bound.text, "Keller");  // cut to the 6 characters it had when it was bound
  EXPECT_STREQ(bound.guard, "GUARD!!!");
}

TEST_F(Sheet, AreaLargerThanItsFrameScrollsWithTheSliderAndHitAreasFollow) {
  TestSheet::UiTest_Define();
  int on = 1;
  double v[10];
  // Visible (110, 130)-(533, 250): the vertical bar takes 17 pixels on the right.
  int area = Create_View_Area(110, 130, 550, 250, 0, 1);
  Add_Escape_Area_to_PS(110, 130, 550, 250, 1, 20);
  for (int i = 0; i < 10; ++i) {
    v[i] = i;
    Add_Float_Field_to_View_Area(area, 40, 20 + 40 * i, &v[i], "%5.2f", 4096, BLACK_CI, &on);
  }
  Update_View_Area(area);
  int w = 0, h = 0;
  Get_View_Area_Size(area, &w, &h);
  EXPECT_EQ(w, 423);
  EXPECT_EQ(h, 120);
  // Field 1 (content y 60) is at screen y 190 before scrolling. A click on the bar below its
  // thumb pages down by the visible height (121 pixels); the click at the same place then hits
  // the field whose content y is 60 + 121 - 1 = 180, i.e. field 4, and field 1 is out of view.
  Script(
      "click 152 186\ntype 11\n"  // field 1, then the chain goes on ...
      "key Esc\n"                 // ... and is ended at field 2
      "click 540 245\n"           // the bar (x 539..548)
      "snapshot scrolled\n"
      "click 152 186\ntype 44\nkey Esc\n"
      "press 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(v[1], 11.0);
  EXPECT_EQ(v[2], 2.0);
  int ox = -1, oy = -1;
  Get_View_Area_Geometry(area, &ox, &oy);
  EXPECT_EQ(oy, 121);
  EXPECT_EQ(v[4], 44.0);
  qwt_test::Png shot(dir / "scrolled.png");
  ASSERT_TRUE(shot.Ok());
  // Field 4 (content y 180) now has its white box at screen y 130 + 180 - 121 - 13 = 176.
  EXPECT_EQ(shot.At(146, 177), 0xFFFFFFu);
}

TEST_F(Sheet, EditChainScrollsTheNextFieldIntoView) {
  TestSheet::UiTest_Define();
  int on = 1;
  double v[6] = {0, 1, 2, 3, 4, 5};
  int area = Create_View_Area(110, 130, 550, 250, 0, 1);
  Add_Escape_Area_to_PS(110, 130, 550, 250, 1, 20);
  for (int i = 0; i < 6; ++i) Add_Float_Field_to_View_Area(area, 40, 20 + 40 * i, &v[i], "%5.2f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  // Field 3 (content y 140) lies below the view (height 120): the chain scrolls so that its
  // baseline ends 5 pixels above the bottom: oy = (130 + 140) - 250 + 5 = 25.
  Script("click 152 186\ntype 11\ntype 22\ntype 33\nkey Esc\npress 2\n");
  EXPECT_EQ(Run_Sheet(area), 2);
  EXPECT_EQ(v[1], 11.0);
  EXPECT_EQ(v[2], 22.0);
  EXPECT_EQ(v[3], 33.0);
  EXPECT_EQ(v[4], 4.0);
  int ox = -1, oy = -1;
  Get_View_Area_Geometry(area, &ox, &oy);
  EXPECT_EQ(oy, 65);  // field 4 was reached too: (130 + 180) - 250 + 5
}

TEST_F(Sheet, FieldCloseUnderTheTopCannotBeStartedAndTheChainScrollsBackUp) {
  TestSheet::UiTest_Define();
  int on = 1;
  double d = 0, a = 1, b = 2;
  int area = Create_View_Area(110, 130, 550, 250, 0, 1);
  Add_Escape_Area_to_PS(110, 130, 550, 250, 1, 20);
  // List order: d (content y 108), a (y 150), b (y 30); a text at y 230 makes the content 240 high.
  Add_Float_Field_to_View_Area(area, 40, 108, &d, "%5.2f", 4096, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(area, 40, 150, &a, "%5.2f", 4096, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(area, 40, 30, &b, "%5.2f", 4096, BLACK_CI, &on);
  Add_Text_to_View_Area(area, 40, 230, "Ende", 4096, BLACK_CI, 0);
  Update_View_Area(area);
  int dx = 5, dy = 100;
  Scroll_View_Area_By(area, &dx, &dy);
  EXPECT_EQ(dx, 0);  // no horizontal bar: x stays
  EXPECT_EQ(dy, 100);
  Update_View_Area(area);
  // d's baseline is 8 pixels below the top (screen y 138): a press on it does nothing. a is at
  // screen y 180; the chain goes on to b, above the view, and scrolls to oy = 30 - 13 = 17.
  Script("click 152 136\nclick 152 176\ntype 7\ntype 8\nsnapshot up\npress 2\n");
  int acted = 0;
  EXPECT_EQ(Run_Sheet(area, &acted), 2);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(a, 7.0);
  EXPECT_EQ(b, 8.0);
  int ox = -1, oy = -1;
  Get_View_Area_Geometry(area, &ox, &oy);
  EXPECT_EQ(oy, 17);
}

}  // namespace
