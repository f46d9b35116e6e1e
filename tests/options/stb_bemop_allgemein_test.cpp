// The general page of the concrete options: the variants by product (none for 33, 35, 84; only
// the head line with the design switch off; 114 and 115 as 104 and 105; the layout alignment of
// 105) and the wall's page driven by the event script as a person would use it, with snapshots
// before and after (kept in the build tree for a look by eye).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "options/stb_bemop_allgemein.h"
#include "options/stb_bemop_seite.h"
#include "qwt/event_script.h"
#include "qwt/shell.h"
#include "ui/ui_fixture.h"

namespace {

class AllgemeinTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ::setenv("EXEC", KELLERWAND_EXEC_DIR, 1);
    Set_Bemop_Stufe(2);
    Set_Bemop_Kriechen(1);
    Set_Bemop_Exposition(0);
    Set_Bemop_Normen(20);
    Produkt(56);
  }
  void TearDown() override {
    ::unsetenv("QWT_APPLICATION");
    QWT_Reset_Application_Number();
    Reset_StbBemop_Vorlage();
    Reset_Bemop_Listen();
    Reset_StbBemop_Seite();
    Reset_Bemop_Settings();
    UiTest::TearDown();
  }
  static void Produkt(int p) {
    ::setenv("QWT_APPLICATION", std::to_string(p).c_str(), 1);
    QWT_Reset_Application_Number();
    Reset_StbBemop_Vorlage();
    Reset_Bemop_Listen();
    Reset_StbBemop_Seite();
  }
  // The page state of a new record of the running product.
  static void Neue_Seite() {
    StbBemop* r = Create_StbBemop();
    ASSERT_NE(r, nullptr);
    Load_StbBemop_Page(r, 3);
    Free_StbBemop(r);
  }
  static const ViewItem* Feld_Von(int area, const double* wert) {
    for (const ViewItem& it : View_Area_Slot(area)->items)
      if (it.kind == VI_FLOAT && it.number == wert) return &it;
    return nullptr;
  }
  // Kinds, positions and texts of the items: what the page draws.
  static std::vector<std::string> Zeichnung(int area) {
    std::vector<std::string> z;
    for (const ViewItem& it : View_Area_Slot(area)->items)
      z.push_back(std::to_string(it.kind) + " " + std::to_string(it.x1) + "," + std::to_string(it.y1) + " " +
                  std::to_string(it.x2) + "," + std::to_string(it.y2) + " " + it.text);
    return z;
  }
};

TEST_F(AllgemeinTest, ProductsWithoutGeneralPageDrawNothing) {
  const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
  for (int p : {33, 35, 84}) {
    Produkt(p);
    Neue_Seite();
    Add_Text_to_View_Area(area, 5, 5, "vorher", 4096, BLACK_CI, 0);
    Draw_StbBemop_Allgemein(area, 3);
    ASSERT_EQ(View_Area_Slot(area)->items.size(), 1u) << p;  // not even cleared
    Clear_View_Area(area);
  }
}

TEST_F(AllgemeinTest, DesignSwitchOffShowsOnlyTheHeadLine) {
  Produkt(0);
  Neue_Seite();
  seite.bemessen = 0;
  const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
  Draw_StbBemop_Allgemein(area, 3);
  const auto& items = View_Area_Slot(area)->items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, VI_FILLED_RECT);
  EXPECT_EQ(items[1].kind, VI_CHECKBOX);
  EXPECT_EQ(items[1].text, "Der Stab soll bemessen werden");
  EXPECT_EQ(items[1].value, &seite.bemessen);
  seite.bemessen = 1;
  Draw_StbBemop_Allgemein(area, 3);
  EXPECT_GT(View_Area_Slot(area)->items.size(), 10u);
}

// An axis distance of zero or below is refused: the field keeps the value it showed when the
// page was drawn (a bar's axis lies inside the section); every layout's distance fields do so.
TEST_F(AllgemeinTest, AxisDistancesRefuseZeroAndNegativeValues) {
  const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
  struct Layout {
    int produkt, querbewehrung;
  };
  for (const Layout& l : {Layout{56, 0}, Layout{56, 1}, Layout{105, 0}, Layout{0, 0}}) {
    SCOPED_TRACE(l.produkt);
    Produkt(l.produkt);
    Neue_Seite();
    seite.querbewehrung = l.querbewehrung;
    seite.achsabstand_1 = 5.0, seite.achsabstand_2 = 4.5, seite.achsabstand_3 = 4.0, seite.achsabstand_4 = 3.5;
    Draw_StbBemop_Allgemein(area, 3);
    int gefunden = 0;
    for (double* a : {&seite.achsabstand_1, &seite.achsabstand_2, &seite.achsabstand_3, &seite.achsabstand_4}) {
      const ViewItem* it = Feld_Von(area, a);
      if (it == nullptr) continue;
      ++gefunden;
      ASSERT_NE(it->on_double, nullptr);
      const double vorher = *a;
      for (double falsch : {-3.0, 0.0}) {
        *a = falsch;
        it->on_double(a);
        EXPECT_DOUBLE_EQ(*a, vorher);
      }
      *a = 6.5;
      it->on_double(a);
      EXPECT_DOUBLE_EQ(*a, 6.5);
    }
    EXPECT_GE(gefunden, 2);
  }
}

TEST_F(AllgemeinTest, FourCornerLayoutAlignsTheBaseReinforcement) {
  struct Fall {
    int anordnung;
    double g1, g3, g4;  // top right, bottom right, bottom left after the drawing (top left 1.0)
    int frei1, frei3, frei4;
  };
  // Start: top left 1, top right 2, bottom right 3, bottom left 4.
  for (const Fall& f : {Fall{0, 1, 1, 1, 0, 0, 0}, Fall{1, 1, 4, 4, 0, 0, 1}, Fall{2, 2, 2, 1, 1, 0, 0},
                        Fall{3, 2, 3, 4, 1, 1, 1}}) {
    SCOPED_TRACE(f.anordnung);
    Produkt(105);
    Neue_Seite();
    const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
    seite.bew_anordnung = f.anordnung;
    seite.grundbew_2 = 1.0, seite.grundbew_1 = 2.0, seite.grundbew_3 = 3.0, seite.grundbew_4 = 4.0;
    Draw_StbBemop_Allgemein(area, 3);
    EXPECT_DOUBLE_EQ(seite.grundbew_2, 1.0);
    EXPECT_DOUBLE_EQ(seite.grundbew_1, f.g1);
    EXPECT_DOUBLE_EQ(seite.grundbew_3, f.g3);
    EXPECT_DOUBLE_EQ(seite.grundbew_4, f.g4);
    ASSERT_NE(Feld_Von(area, &seite.grundbew_2), nullptr);
    EXPECT_EQ(*Feld_Von(area, &seite.grundbew_2)->enabled, 1);
    EXPECT_EQ(*Feld_Von(area, &seite.grundbew_1)->enabled, f.frei1);
    EXPECT_EQ(*Feld_Von(area, &seite.grundbew_3)->enabled, f.frei3);
    EXPECT_EQ(*Feld_Von(area, &seite.grundbew_4)->enabled, f.frei4);
    Delete_View_Area(area);
  }
}

TEST_F(AllgemeinTest, ProductsOfTheBridgeFamilyDrawAsTheirBase) {
  for (auto [base, family] : {std::pair{104, 114}, std::pair{105, 115}}) {
    Produkt(base);
    Neue_Seite();
    int area = Create_View_Area(110, 130, 590, 520, 0, 0);
    Draw_StbBemop_Allgemein(area, 3);
    const auto a = Zeichnung(area);
    Delete_View_Area(area);
    Produkt(family);
    Neue_Seite();
    area = Create_View_Area(110, 130, 590, 520, 0, 0);
    Draw_StbBemop_Allgemein(area, 3);
    EXPECT_EQ(Zeichnung(area), a) << family;
    Delete_View_Area(area);
  }
  // 105 shows the layout as the picture toggle and the cross of axis distances.
  Produkt(105);
  Neue_Seite();
  const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
  Draw_StbBemop_Allgemein(area, 3);
  int toggles = 0;
  for (const ViewItem& it : View_Area_Slot(area)->items) toggles += it.kind == VI_PICTURE_CHOICE;
  EXPECT_EQ(toggles, 1);
  ASSERT_NE(Feld_Von(area, &seite.achsabstand_4), nullptr);
  EXPECT_EQ(Feld_Von(area, &seite.achsabstand_4)->x1, 12 + 93);
}

// The wall (56) in a sheet: the area stands at (110, 130), so content (x, y) is on the screen at
// (110 + x, 130 + y). The page: "Querbewehrung (horizontal)" at (32, 87); ticked, the factor row
// at y 108 (field at x 72), the axis heading at 133 and the axis rows at 172 and 193 with the
// vertical values at x 62 and the horizontal ones at x 119.
TEST_F(AllgemeinTest, WallPageDrivenByTheScript) {
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  Load_StbBemop_Page(r, 3);
  Define_Prop_Sheet(100, 100, 700, 560, 0, 0, "NACHWEISPARAMETER", 0, 0);
  Add_Text_Button_to_PS(620, 530, 690, 552, "OK", 2);
  const int area = Create_View_Area(110, 130, 590, 520, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 590, 520, 1, 20);
  Draw_StbBemop_Allgemein(area, 3);
  EXPECT_EQ(seite.bemessen, 1);
  Script(
      "snapshot stb_allg_wand_before\n"
      "click 127 213\n"    // the check box "Querbewehrung (horizontal)"
      "click 184 233\n"    // the factor field (72, 108)
      "type 0,35\n"
      "click 231 297\n"    // horizontal axis distance, outer (119, 172)
      "type 3,5\n"
      "snapshot stb_allg_wand_after\n"
      "press 2\n");
  int id;
  while ((id = Edit_Prop_Sheet()) == 20)
    if (Handle_View_Area_Event(area)) Draw_StbBemop_Allgemein(area, 3);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  EXPECT_EQ(seite.querbewehrung, 1);
  EXPECT_DOUBLE_EQ(seite.querbew_faktor, 0.35);
  EXPECT_DOUBLE_EQ(seite.achsabstand_2, 3.5);
  ASSERT_NE(Feld_Von(area, &seite.grundbew_4), nullptr);  // the horizontal base reinforcement
  Store_StbBemop_Page(r, 3);
  EXPECT_EQ(r->querbewehrung, 1);
  EXPECT_DOUBLE_EQ(r->querbew_faktor, 0.35);
  EXPECT_DOUBLE_EQ(r->achsabstand_2, 3.5);
  Free_StbBemop(r);

  qwt_test::Png before(dir / "stb_allg_wand_before.png"), after(dir / "stb_allg_wand_after.png");
  ASSERT_TRUE(before.Ok());
  ASSERT_TRUE(after.Ok());
  std::filesystem::create_directories(OPTIONS_SNAPSHOT_KEEP_DIR);
  for (const char* n : {"stb_allg_wand_before.png", "stb_allg_wand_after.png"})
    std::filesystem::copy_file(dir / n, std::filesystem::path(OPTIONS_SNAPSHOT_KEEP_DIR) / n,
                               std::filesystem::copy_options::overwrite_existing);
  // The picture box (237, 40)-(457, 220): the horizontal bars (red) show only in the second
  // picture.
  auto rot = [](const qwt_test::Png& png) {
    int n = 0;
    for (int y = 170; y <= 350; ++y)
      for (int x = 347; x <= 567; ++x) {
        const std::uint32_t c = png.At(x, y);
        n += ((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
      }
    return n;
  };
  EXPECT_EQ(rot(before), 0);
  EXPECT_GT(rot(after), 50);
  // The inner horizontal base reinforcement (119, 273) exists only with the horizontal
  // reinforcement; before, the page ends above it.
  EXPECT_EQ(before.Dark_Pixels(225, 392, 275, 410), 0);
  EXPECT_GT(after.Dark_Pixels(225, 392, 275, 410), 5);
}

}  // namespace
