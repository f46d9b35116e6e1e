// What the user sees on the wall's sheets, run in this process with event scripts and checked
// on the screen's snapshots: the main sheet shows what the record holds after its clamps and
// resets, rigid supports read "starr", a cantilever's foot fields are read-only, its values in
// cm stand clear on the wall picture, and the print-control sheet keeps its columns whole on a
// low screen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/druck_sheet.h"
#include "app/lasten_sheet.h"
#include "app/frame_sheet.h"
#include "app/main_sheet.h"
#include "app/screen_setup.h"
#include "qwt/event_script.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "ui/view_area.h"
#include "ui/view_area_draw.h"
#include "app_wall_fixture.h"
#include "start_screen.h"

namespace {

namespace fs = std::filesystem;

// A PNG read back; pixels as 0x00RRGGBB.
class Shot {
 public:
  explicit Shot(const fs::path& p) : s_(cairo_image_surface_create_from_png(p.c_str())) {}
  ~Shot() { cairo_surface_destroy(s_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool Ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  std::uint32_t At(int x, int y) const {
    const auto* row = cairo_image_surface_get_data(s_) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  int Dark(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const std::uint32_t c = At(x, y);
        n += ((c >> 16) & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100;
      }
    return n;
  }
  // Pixels of the box that differ from the other picture's.
  int Differing(const Shot& o, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) != o.At(x, y);
    return n;
  }

 private:
  cairo_surface_t* s_;
};

class SheetsSeen : public app_test::WallTest {
 protected:
  void SetUp() override {
    app_test::WallTest::SetUp();
    Reset_Main_Sheet();
    Reset_Druck_Sheet();
    Reset_View_Areas();
    ::setenv("QWT_SNAPSHOT_DIR", dir.c_str(), 1);
  }
  void TearDown() override {
    Reset_View_Areas();
    Reset_Main_Sheet();
    ::unsetenv("QWT_SNAPSHOT_DIR");
    ::unsetenv("QWT_SCREEN");
    app_test::WallTest::TearDown();
  }
  // The screen as start-up leaves it: palette, styling, sheet colours and the frame.
  void Screen(const char* size) { app_test::Start_Screen(size); }
  // Runs the main sheet on the default wall with the script; it ends with the finish dialog's OK
  // ("speichern und beenden").
  void Main_Sheet(const std::string& lines, void (*wall)(Kellerwand&) = nullptr, const char* screen = "1024x768") {
    QWT_Reset();
    ASSERT_NO_FATAL_FAILURE(Screen(screen));
    Reset_Kellerwand(&Kellerwand_Data);
    ASSERT_EQ(Init_Kellerwand(&Kellerwand_Data), 0);
    if (wall != nullptr) wall(Kellerwand_Data);
    QWT_Script_Use_Text(lines + "press 8\npress 2\n", "test script");
    EXPECT_EQ(Edit_Wall_Main_Sheet(), 1);
    EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  }
  // True when `text` in the sheet's normal font, black, at the screen point (x, y) (baseline
  // left) gives exactly the pixels of the snapshot there: the text is drawn on the background
  // the snapshot shows left of it and compared over its extent.
  bool Text_At(const fs::path& shot, int x, int y, const char* text, int font = QWT_FONT_NORMAL) {
    Shot s(shot);
    if (!s.Ok()) return false;
    const std::uint32_t bg = s.At(x - 1, y - 12);
    constexpr int colour = 250;  // a free palette entry, set to exactly that background
    pxSCR(colour, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF);
    Pop_RFont(font);
    const int w = pxQTxX(text);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(colour);
    pxRect(x - 1, y - 12, x + w + 1, y + 3);
    pxFgc(BLACK_CI);
    pxText(x, y, text);
    Push_RFont();
    QWT_Snapshot("expected_text");
    Shot e(dir / "expected_text.png");
    return e.Ok() && s.Differing(e, x, y - 11, x + w, y + 3) == 0;
  }
};

// The main sheet's items stand at their point + (5, 40) on the screen.
constexpr int Ox = 5, Oy = 40;
const std::string Masonry = "click 48 92\n";
const std::string Ring = "click 337 355\n";

// A ring-beam level within 0.1 m of the wall's top is stored as the top (2.75 m): the field
// shows 2.750 at once, exactly as when 2.75 is typed.
TEST_F(SheetsSeen, RingBeamFieldShowsTheClampedLevel) {
  Main_Sheet(Masonry + Ring + "type 2.70\nsnapshot clamped\n");
  EXPECT_DOUBLE_EQ(Kellerwand_Data.RingbalkenKote, 2.75);
  EXPECT_DOUBLE_EQ(Main_Sheet_Copy().ring_kote, 2.75);
  Main_Sheet(Masonry + Ring + "type 2.75\nsnapshot typed\n");
  Shot clamped(dir / "clamped.png"), typed(dir / "typed.png");
  ASSERT_TRUE(clamped.Ok());
  ASSERT_TRUE(typed.Ok());
  // The field "%5.3f" at (323, 319): its white box.
  EXPECT_EQ(clamped.Differing(typed, Ox + 317, Oy + 306, Ox + 365, Oy + 324), 0);
}

// The new wall's slope is ticked with h = 0, which stores no slope: after a pass that leaves the
// fields (here the print-control sheet, opened and cancelled) the box shows unticked and the
// slope's fields are gone.
TEST_F(SheetsSeen, SlopeWithoutHeightShowsUnticked) {
  Main_Sheet("snapshot first\npress 3\npress 1\nsnapshot after\n");
  EXPECT_EQ(Kellerwand_Data.Boeschung, 0);
  EXPECT_EQ(Main_Sheet_Copy().boeschung, 0);
  Shot first(dir / "first.png"), after(dir / "after.png");
  ASSERT_TRUE(first.Ok());
  ASSERT_TRUE(after.Ok());
  // The check box glyph of "Böschung" (563, 355): its inner 7 x 7 pixels hold the tick.
  EXPECT_GT(first.Dark(Ox + 546, Oy + 348, Ox + 552, Oy + 354), 5);
  EXPECT_EQ(after.Dark(Ox + 546, Oy + 348, Ox + 552, Oy + 354), 0);
  // The height field h (568, 426) is no longer shown: no text in its box.
  EXPECT_GT(first.Dark(Ox + 566, Oy + 414, Ox + 620, Oy + 428), 5);
  EXPECT_EQ(after.Dark(Ox + 566, Oy + 414, Ox + 620, Oy + 428), 0);
}

// A value that does not fit its field's format shows as "#####" (a buckling length of
// 99 999 999 m read from the file is no "99999"), and a typed value that does not fit is
// refused with a message while the old value stays (a height of 1e30 m).
TEST_F(SheetsSeen, NumbersThatDoNotFitShowHashesAndAreRefused) {
  Main_Sheet("snapshot hashes\nclick 215 236\ntype 1e30\n",
             [](Kellerwand& w) { w.Knicklaenge = 99999999.0; });
  EXPECT_DOUBLE_EQ(Kellerwand_Data.Knicklaenge, 99999999.0);  // kept as read, only shown as '#'
  EXPECT_DOUBLE_EQ(Kellerwand_Data.Wandhoehe, 2.75);
  EXPECT_TRUE(wall_test::Messages().find("Der Wert 1e30 passt nicht in das Feld (5 Zeichen).") != std::string::npos)
      << wall_test::Messages();
  // The buckling length's field (241, 480), "%5.3f", in the fields' font (code 0).
  EXPECT_TRUE(Text_At(dir / "hashes.png", Ox + 241, Oy + 480, "#####", 0));
}

// A rigid support's spring (-1 in the file) reads "starr" beside the field; a cantilever's
// foot is rigid and its fields take no input.
TEST_F(SheetsSeen, RigidSpringsReadStarrAndTheCantileverFootIsReadOnly) {
  // The new wall is a cantilever with a rigid foot (degree 100 %, spring -1).
  // Clicks into the foot's spring (68, 337) and degree (83, 379) fields open no editor: the
  // "type" lines would stop the run.
  Main_Sheet("snapshot cantilever\nclick 80 373\nclick 95 415\n");
  EXPECT_DOUBLE_EQ(Kellerwand_Data.FederFuss, -1.0);
  EXPECT_EQ(Main_Sheet_Copy().en_fuss_feder, 0);
  EXPECT_EQ(Main_Sheet_Copy().en_fuss_grad, 0);
  EXPECT_TRUE(Text_At(dir / "cantilever.png", Ox + 123, Oy + 337, "starr"));
  // Two-sided, springs mode: the foot's fields are editable again, its rigid spring still reads
  // "starr"; the head's hinge (0) keeps its unit.
  Main_Sheet("click 165 440\nclick 48 192\nsnapshot two_sided\n");
  EXPECT_EQ(Main_Sheet_Copy().en_fuss_feder, 1);
  EXPECT_TRUE(Text_At(dir / "two_sided.png", Ox + 123, Oy + 175, "MNm"));
  EXPECT_TRUE(Text_At(dir / "two_sided.png", Ox + 123, Oy + 337, "starr"));
}

// On the smallest screen (800 x 500) the main sheet's items (down to the buckling length at
// y 480) do not fit its area (40..494): the area gets a slider, and a click below its thumb
// pages the items up.
TEST_F(SheetsSeen, MainSheetScrollsOnALowScreen) {
  // The area ends at x 794 - 17 = 777; its slider stands right of it.
  Main_Sheet("snapshot top\nclick 786 480\nsnapshot paged\n", nullptr, "800x500");
  Shot top(dir / "top.png"), paged(dir / "paged.png");
  ASSERT_TRUE(top.Ok());
  ASSERT_TRUE(paged.Ok());
  EXPECT_GT(paged.Differing(top, 5, 40, 777, 494), 1000);
}

// On the smallest screen (800 x 500) the print-control sheet scrolls, and its slider stands
// beside the two columns: the right column's longest line, "Begrenzung der Rissbreite (Last)",
// shows whole, a few pixels clear of the area's right edge.
TEST_F(SheetsSeen, PrintControlSheetShowsItsRightColumnWholeOnALowScreen) {
  ASSERT_NO_FATAL_FAILURE(Screen("800x500"));
  KellerwandDruck druck = Kellerwand_Data.Druck;
  ASSERT_EQ(Init_Kellerwand(&Kellerwand_Data), 0);
  druck = Kellerwand_Data.Druck;
  QWT_Script_Use_Text("snapshot druck\npress 1\n", "test script");
  EXPECT_EQ(Edit_Druck_Sheet(&druck, 0), 0);
  Shot s(dir / "druck.png");
  ASSERT_TRUE(s.Ok());
  // The sheet is 537 wide, centred on (400, 250): x 132..669, y 10..490; its area's content
  // starts at (142, 50), 500 wide (to x 642), the slider right of it. "Begrenzung der
  // Rissbreite (Last)" is the check box at content (310, 246).
  const int ax1 = 142, ay1 = 50, ax2 = 642;
  EXPECT_EQ(s.Dark(ax2 - 1, ay1, ax2, 445), 0) << "a line runs to the area's right edge";
  EXPECT_TRUE(Text_At(dir / "druck.png", ax1 + 310, ay1 + 246, "Begrenzung der Rissbreite (Last)"));
}


// The values in cm on the wall picture (the wall's thickness, a facing's thickness) read as a
// user expects: the unit "cm" once, on white, clear of its field's frame and of every line of the
// picture (no dimension line through it); a facing's thickness only when the wall has a facing
// (no "0.0 cm" for a facing of height 0), and never over the ceiling of a two-sided wall: the
// ceiling shows as the picture alone draws it.
TEST_F(SheetsSeen, ValuesInCmOnTheWallPictureStandClearOnWhite) {
  struct Fall {
    const char* was;
    int material, lagerung;
    double verblender_hoehe;
    int einheiten;       // "cm" units shown
    bool facing_value;   // the facing's thickness shown
  };
  const Fall faelle[] = {
      {"concrete, two-sided", 1, 2, 0.0, 1, false},
      {"concrete, cantilever", 1, 1, 0.0, 1, false},
      {"masonry, two-sided, no facing", 2, 2, 0.0, 1, false},
      {"masonry, two-sided, facing 1.20 m", 2, 2, 1.2, 2, true},
      {"masonry, cantilever, facing 1.20 m", 2, 1, 1.2, 2, true},
  };
  ASSERT_NO_FATAL_FAILURE(Screen("1024x768"));
  ASSERT_EQ(Init_Kellerwand(&Kellerwand_Data), 0);
  const int area = Create_View_Area(Ox, Oy, 1018, 762, 0, 0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    MainSheetCopy c;
    Load_Main_Sheet_Copy(Kellerwand_Data, c);
    c.material = f.material;
    c.lagerung = f.lagerung;
    c.verblender_hoehe = f.verblender_hoehe;
    c.verblender_dicke = 11.5;
    // The picture alone first: the ceiling as it draws it.
    Clear_View_Area(area);
    Draw_Main_Sheet_Items(area, c);
    std::vector<ViewItem> bilder;
    for (const ViewItem& it : View_Area_Slot(area)->items)
      if (it.kind == VI_BITMAP) bilder.push_back(it);
    Clear_View_Area(area);
    for (const ViewItem& b : bilder)
      Add_Bitmap_to_View_Area(area, b.text.c_str(), b.x1, b.y1, b.x2, b.y2, b.count);
    Update_View_Area(area);
    Redraw_View_Area(View_Area_Slot(area));
    QWT_Snapshot("picture");
    Clear_View_Area(area);
    Draw_Main_Sheet_Items(area, c);
    Update_View_Area(area);
    Redraw_View_Area(View_Area_Slot(area));
    QWT_Snapshot("sheet");
    const std::vector<ViewItem> items = View_Area_Slot(area)->items;
    Shot bild(dir / "picture.png"), blatt(dir / "sheet.png");
    ASSERT_TRUE(bild.Ok());
    ASSERT_TRUE(blatt.Ok());

    int einheiten = 0;
    for (const ViewItem& u : items) {
      if (u.kind != VI_TEXT || u.text != "cm") continue;
      ++einheiten;
      SCOPED_TRACE("cm at " + std::to_string(u.x1) + ", " + std::to_string(u.y1));
      const int x = Ox + u.x1, y = Oy + u.y1, w = Text_Width_In_Font("cm", QWT_FONT_NORMAL);
      // Exactly the unit on one background, and that background white.
      EXPECT_EQ(blatt.At(x - 1, y - 12), 0xFFFFFFu);
      EXPECT_TRUE(Text_At(dir / "sheet.png", x, y, "cm"));
      // Nothing above or below it either: no frame or line passes under the unit.
      for (int px = x - 2; px <= x + w + 1; ++px) {
        EXPECT_EQ(blatt.At(px, y - 13), 0xFFFFFFu) << px;
        EXPECT_EQ(blatt.At(px, y + 5), 0xFFFFFFu) << px;
      }
    }
    EXPECT_EQ(einheiten, f.einheiten);
    bool facing = false;
    for (const ViewItem& it : items) facing = facing || (it.kind == VI_FLOAT && it.number == &c.verblender_dicke);
    EXPECT_EQ(facing, f.facing_value);
    // The ceiling of a two-sided wall, (250, 150)-(374, 164) of the picture, untouched.
    if (f.lagerung == 2) {
      EXPECT_EQ(blatt.Differing(bild, Ox + 250, Oy + 150, Ox + 374, Oy + 164), 0);
    }
  }
  Delete_View_Area(area);
}

}  // namespace

namespace {

// The tab shown on the load sheet is clearly marked: its caption is blue, the other's is not
// (pressed alone, the two tabs differed by a pixel of shading). The blue caption pixels of the
// tab row move from the left tab ("Bodenlasten") to the right one ("Wandkopflasten", 110 pixels
// further) when the other tab is chosen.
TEST_F(SheetsSeen, LoadSheetMarksItsActiveTab) {
  ASSERT_NO_FATAL_FAILURE(Screen("1024x768"));
  ASSERT_EQ(Init_Kellerwand(&Kellerwand_Data), 0);
  KellerwandLasten lasten = Kellerwand_Data.Lasten;
  QWT_Script_Use_Text("press 10001\nsnapshot boden\npress 10002\nsnapshot wand\npress 1\n", "test script");
  EXPECT_EQ(Edit_Lasten_Sheet(&lasten), 0);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  // Blue, also where the caption's edges are smoothed into the button's face.
  auto bluish = [](std::uint32_t c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return b > r + 60 && b > g + 60;
  };
  Shot boden(dir / "boden.png"), wand(dir / "wand.png");
  ASSERT_TRUE(boden.Ok());
  ASSERT_TRUE(wand.Ok());
  // Mean x and count of the pixels of the tab row blue in one snapshot and not in the other.
  // On this screen the sheet's tabs (44 to 66 pixels below its top) take the rows 176 to 198.
  auto blue_x = [&](const Shot& a, const Shot& b, int* count) {
    double sum = 0;
    *count = 0;
    for (int y = 170; y <= 200; ++y)
      for (int x = 0; x < 1024; ++x)
        if (bluish(a.At(x, y)) && !bluish(b.At(x, y))) sum += x, ++*count;
    return *count > 0 ? sum / *count : -1.0;
  };
  int n_boden = 0, n_wand = 0;
  const double x_boden = blue_x(boden, wand, &n_boden), x_wand = blue_x(wand, boden, &n_wand);
  EXPECT_GT(n_boden, 20) << "no blue caption with \"Bodenlasten\" shown";
  EXPECT_GT(n_wand, 20) << "no blue caption with \"Wandkopflasten\" shown";
  EXPECT_NEAR(x_wand - x_boden, 110.0, 30.0);
}

}  // namespace
