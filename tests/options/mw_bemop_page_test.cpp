// The masonry option page: which items the material part and the checks part draw for the
// standards, annexes and host products (tables of cases), what drawing resets, the clamps of
// the fields, and the page in a sheet driven by the event script as a person would use it, with
// snapshots kept in the build tree for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_page.h"
#include "options/mw_bemop_seite.h"
#include "qwt/event_script.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"
#include "ui/ui_fixture.h"

namespace {

class MwPageTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Reset_MwBemop_Seite();
    Produkt(100);
    Norm(MW_NORM_DIN1053, true);
  }
  void TearDown() override {
    ::unsetenv("QWT_APPLICATION");
    QWT_Reset_Application_Number();
    Reset_MwBemop();
    Reset_MwBemop_Seite();
    Reset_Mw_Material();
    Get_Nad_Ec6()->basis = 1;
    UiTest::TearDown();
  }
  // Makes p the running product; the template is built anew, the standard stays.
  static void Produkt(int p) {
    const int norm = Get_MwBemop_Norm();
    ::setenv("QWT_APPLICATION", std::to_string(p).c_str(), 1);
    QWT_Reset_Application_Number();
    Reset_MwBemop();
    Set_MwBemop_Norm(norm);
  }
  static void Norm(int code, bool deutsch) {
    Get_Nad_Ec6()->basis = deutsch ? 1 : 0;
    Set_MwBemop_Norm(code);
    Set_Mw_Nad(code);
  }
  // The page state of a new record of the running product and standard.
  static void Neue_Seite() {
    MwBemop* r = Create_MwBemop();
    ASSERT_NE(r, nullptr);
    Load_MwBemop_Page(r);
    Free_MwBemop(r);
    Set_MwBemop_Textfarbe(BLACK_CI);
  }
  static void Alle_Nachweise() {
    for (int MwBemop::*n : {&MwBemop::nw_druck, &MwBemop::nw_knicken, &MwBemop::nw_horizontallast,
                            &MwBemop::nw_schiefe_biegung, &MwBemop::nw_biegung_knicken, &MwBemop::nw_teilflaeche,
                            &MwBemop::nw_biegezug, &MwBemop::nw_schub, &MwBemop::nw_grenzlast,
                            &MwBemop::nw_mindestauflast, &MwBemop::nw_exzentrizitaet, &MwBemop::nw_randdehnung,
                            &MwBemop::zug_ignorieren})
      mw_seite.*n = 1;
  }
  static std::vector<std::string> Texte(int area) {
    std::vector<std::string> t;
    for (const ViewItem& it : View_Area_Slot(area)->items)
      if (it.kind == VI_TEXT || it.kind == VI_CHECKBOX || it.kind == VI_RADIO) t.push_back(it.text);
    return t;
  }
  static bool Hat(int area, const std::string& text) {
    const auto t = Texte(area);
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  static const ViewItem* Item(int area, const std::string& text, int kind = 0) {
    for (const ViewItem& it : View_Area_Slot(area)->items)
      if (it.text == text && (kind == 0 || it.kind == kind)) return &it;
    return nullptr;
  }
  static const ViewItem* Feld(int area, const void* wert) {
    for (const ViewItem& it : View_Area_Slot(area)->items)
      if ((it.kind == VI_FLOAT && it.number == wert) || (it.kind == VI_CHOICE && it.value == wert)) return &it;
    return nullptr;
  }
  // The sub-headings of the checks part in drawing order.
  static std::vector<std::string> Gruppen(int area) {
    static const std::vector<std::string> alle = {
        "Abmessungen der Mauersteine", "Knicksicherheitsnachweis", "Teilflächenpressung"_cp, "Schubnachweis",
        "Grenzlastnachweis",           "Nachweis der Mindestauflast", "Dehnungsnachweis", "Schnittgrößenermittlung"_cp};
    std::vector<std::string> g;
    for (const std::string& t : Texte(area))
      if (std::find(alle.begin(), alle.end(), t) != alle.end()) g.push_back(t);
    return g;
  }
  static int Neue_Flaeche() { return Create_View_Area(30, 60, 620, 740, 0, 1); }
};

// The check list by product under DIN 1053-100 with every check set on the page: the boxes
// offered, the values drawing sets for the checks not offered, and the parameter groups.
TEST_F(MwPageTest, ChecksAndGroupsByProduct) {
  struct Fall {
    int produkt;
    // boxes: horizontal load, biaxial, bending+buckling, partial area, flexural tension, limit
    // load, minimum load, edge strain
    bool box[8];
    // values after drawing for the same eight checks, then zug_ignorieren
    int wert[9];
    std::vector<std::string> gruppen;
  };
  const std::string T = "Teilflächenpressung"_cp, S = "Schnittgrößenermittlung"_cp;
  const Fall faelle[] = {
      {94, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 1}, {"Schubnachweis"}},
      {100, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0},
       {"Abmessungen der Mauersteine", "Knicksicherheitsnachweis", T, "Schubnachweis", "Grenzlastnachweis",
        "Nachweis der Mindestauflast", "Dehnungsnachweis"}},
      {101, {1, 0, 0, 1, 0, 0, 1, 0}, {1, 1, 1, 1, 0, 0, 1, 0, 0}, {"Knicksicherheitsnachweis", T, S}},
      {56, {0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0}, {"Knicksicherheitsnachweis", "Schubnachweis", S}},
      {7, {1, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 0, 1, 0},
       {"Knicksicherheitsnachweis", T, "Schubnachweis", "Dehnungsnachweis"}},
  };
  const char* boxen[8] = {"einer ungewollten Horizontallast",
                          "der schiefen Biegung bei zweiachsiger Beanspruchung",
                          "bei kombinierter Beanspruchung von Biegung und Knicken",
                          "der Teilflächenpressung",
                          "bei Zug- und Biegezugbeanspruchung",
                          "der Grenzlast für Kellerwände",
                          "der Mindestauflast für windbeanspruchte Außenwände",
                          "der zulässigen Randdehnungen (GZG)"};
  int MwBemop::*werte[9] = {&MwBemop::nw_horizontallast, &MwBemop::nw_schiefe_biegung, &MwBemop::nw_biegung_knicken,
                            &MwBemop::nw_teilflaeche,    &MwBemop::nw_biegezug,        &MwBemop::nw_grenzlast,
                            &MwBemop::nw_mindestauflast, &MwBemop::nw_randdehnung,     &MwBemop::zug_ignorieren};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.produkt);
    Produkt(f.produkt);
    Neue_Seite();
    Alle_Nachweise();
    const int area = Neue_Flaeche();
    Draw_MwBemop_Page(area);
    for (int i = 0; i < 8; ++i) {
      const ViewItem* b = Item(area, cp850::From_Utf8(boxen[i]), VI_CHECKBOX);
      EXPECT_EQ(b != nullptr, f.box[i]) << boxen[i];
    }
    for (int i = 0; i < 9; ++i) EXPECT_EQ(mw_seite.*werte[i], f.wert[i]) << i;
    EXPECT_EQ(Gruppen(area), f.gruppen);
    // Product 94 explains where its checks are made.
    EXPECT_EQ(Hat(area, "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."_cp), f.produkt == 94);
    // The horizontal load can be ticked only with the compression check.
    if (const ViewItem* h = Item(area, "einer ungewollten Horizontallast", VI_CHECKBOX)) {
      EXPECT_EQ(h->enabled, &mw_seite.nw_druck);
    }
    // The stored record carries the resets.
    MwBemop r{};
    Copy_MwBemopVorlage(&r);
    Store_MwBemop_Page(&r);
    for (int i = 0; i < 8; ++i)
      if (f.wert[i] == 0) {
        EXPECT_EQ(r.*werte[i], 0) << "stored " << i;
      }
    Delete_View_Area(area);
  }
}

TEST_F(MwPageTest, CompressionOffResetsBiaxialAndCombinedChecksForEveryProduct) {
  for (int p : {94, 100, 101, 56, 7}) {
    SCOPED_TRACE(p);
    Produkt(p);
    Neue_Seite();
    Alle_Nachweise();
    mw_seite.nw_druck = 0;
    const int area = Neue_Flaeche();
    Draw_MwBemop_Page(area);
    EXPECT_EQ(mw_seite.nw_schiefe_biegung, 0);
    EXPECT_EQ(mw_seite.nw_biegung_knicken, 0);
    Delete_View_Area(area);
  }
}

// EN 1996 with the German annex: unit dimensions with the buckling check for every product;
// product 101 gets the shear group holding only "Elementmauerwerk"; no strain group (the
// frequent combination is reset) and no horizontal load.
TEST_F(MwPageTest, GermanAnnexGroups) {
  Norm(MW_NORM_EC6, true);
  for (int p : {94, 100, 101, 56, 7}) {
    SCOPED_TRACE(p);
    Produkt(p);
    Neue_Seite();
    mw_seite.nw_biegezug = 0, mw_seite.nw_schub = 0, mw_seite.nw_knicken = 1, mw_seite.dehnung_haeufig = 1;
    mw_seite.nw_randdehnung = 1;
    const int area = Neue_Flaeche();
    Draw_MwBemop_Page(area);
    const auto g = Gruppen(area);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g[0], "Abmessungen der Mauersteine");
    EXPECT_EQ(std::count(g.begin(), g.end(), "Dehnungsnachweis"), 0);
    EXPECT_EQ(mw_seite.dehnung_haeufig, 0);
    EXPECT_FALSE(Hat(area, "einer ungewollten Horizontallast"));
    Delete_View_Area(area);
  }
  Produkt(101);
  Neue_Seite();
  mw_seite.nw_schub = 1;
  int area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  EXPECT_TRUE(Hat(area, "Schubnachweis"));
  EXPECT_TRUE(Hat(area, "Elementmauerwerk"));
  EXPECT_FALSE(Hat(area, "Wandscheibe unter Windbelastung"));
  EXPECT_FALSE(Hat(area, "Haftscherfestigkeit f      nicht ansetzen"));
  Delete_View_Area(area);
  // Under DIN 1053-100 product 101 has no shear group.
  Norm(MW_NORM_DIN1053, true);
  Produkt(101);
  Neue_Seite();
  mw_seite.nw_schub = 1;
  area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  EXPECT_FALSE(Hat(area, "Schubnachweis"));
}

// The material part by mode and standard.
TEST_F(MwPageTest, MaterialPartByModeAndStandard) {
  Neue_Seite();
  int area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  // Typed masonry under DIN: its lists, values read-only, the short-wall factor for product 100.
  EXPECT_TRUE(Hat(area, "Steinfestigkeitsklasse"));
  EXPECT_FALSE(Hat(area, "Verbandsmauerwerk"));
  ASSERT_NE(Feld(area, &mw_seite.fk), nullptr);
  EXPECT_EQ(*Feld(area, &mw_seite.fk)->enabled, 0);
  ASSERT_NE(Feld(area, &mw_seite.k0), nullptr);
  EXPECT_EQ(Feld(area, &mw_seite.fxk1), nullptr);
  EXPECT_TRUE(Hat(area, "Nachweise nach DIN 1053-100"));

  // An approved unit: the approval texts, the head-joint box read-only, no mortar lists.
  mw_seite.materialangabe = MW_SPEZIFIZIERT;
  mw_seite.steinsorte = 0, mw_seite.zeile = 21;
  Update_MwBemop_Page();
  Draw_MwBemop_Page(area);
  EXPECT_TRUE(Hat(area, "Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung"));
  EXPECT_TRUE(Hat(area, "Poroton-Planhochlochziegel-T10"));
  EXPECT_EQ(Feld(area, &mw_seite.moertelart), nullptr);
  ASSERT_NE(Item(area, "Stoßfuge unvermörtelt"_cp, VI_CHECKBOX), nullptr);
  EXPECT_EQ(*Item(area, "Stoßfuge unvermörtelt"_cp, VI_CHECKBOX)->enabled, 0);
  ASSERT_NE(Feld(area, &mw_seite.zeile), nullptr);
  EXPECT_EQ(Feld(area, &mw_seite.zeile)->count, 28);
  EXPECT_EQ(std::string(Feld(area, &mw_seite.zeile)->entries[21].text), "T10");
  // A unit without approval: the mortar lists of the kind.
  mw_seite.zeile = 3;
  Update_MwBemop_Page();
  Draw_MwBemop_Page(area);
  ASSERT_NE(Feld(area, &mw_seite.moertelart), nullptr);
  EXPECT_FALSE(Hat(area, "Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung"));

  // Product 56: no short-wall factor; the situation radio "automatisch".
  Delete_View_Area(area);
  Produkt(56);
  Neue_Seite();
  area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  EXPECT_EQ(Feld(area, &mw_seite.k0), nullptr);
  EXPECT_TRUE(Hat(area, "automatisch"));
  EXPECT_FALSE(Hat(area, "normal"));

  // EN 1996 with another annex: free parameters with the note, the flexural strengths shown.
  Delete_View_Area(area);
  Norm(MW_NORM_EC6, false);
  Produkt(100);
  Neue_Seite();
  area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  EXPECT_EQ(mw_seite.materialangabe, MW_FREI);
  EXPECT_TRUE(Hat(area, "Eingabe für nicht-deutsche Normen erforderlich !"_cp));
  ASSERT_NE(Feld(area, &mw_seite.fxk1), nullptr);
  EXPECT_NE(Feld(area, &mw_seite.fxk2), nullptr);
  EXPECT_EQ(*Feld(area, &mw_seite.fk)->enabled, 1);
  EXPECT_TRUE(Hat(area, "Nachweise nach EC 6"));
  // A user-defined factor under another annex: γM alone, and the part ends there.
  mw_seite.situation = 3;
  Draw_MwBemop_Page(area);
  EXPECT_TRUE(Hat(area, "Sicherheitsbeiwert"));
  EXPECT_EQ(Feld(area, &mw_seite.eta), nullptr);
}

TEST_F(MwPageTest, ClampsOfTheFactors) {
  Neue_Seite();
  mw_seite.situation = 3;
  const int area = Neue_Flaeche();
  Draw_MwBemop_Page(area);
  const ViewItem* k0 = Feld(area, &mw_seite.k0);
  ASSERT_NE(k0, nullptr);
  ASSERT_NE(k0->on_double, nullptr);
  for (auto [ein, aus] : {std::pair{0.5, 1.0}, std::pair{1.3, 1.25}, std::pair{0.005, 0.0}, std::pair{1.1, 1.1}}) {
    double v = ein;
    k0->on_double(&v);
    EXPECT_DOUBLE_EQ(v, aus) << ein;
  }
  const ViewItem* eta = Feld(area, &mw_seite.eta);
  ASSERT_NE(eta, nullptr);
  double v = 0.8;
  eta->on_double(&v);
  EXPECT_DOUBLE_EQ(v, 0.85);
  v = 0.9;
  eta->on_double(&v);
  EXPECT_DOUBLE_EQ(v, 0.9);
}

TEST_F(MwPageTest, InactiveOptionsDrawNothing) {
  Neue_Seite();
  mw_seite.aktiv = 0;
  const int area = Neue_Flaeche();
  Add_Text_to_View_Area(area, 5, 5, "vorher", 4096, BLACK_CI, 0);
  Draw_MwBemop_Page(area);
  EXPECT_TRUE(View_Area_Slot(area)->items.empty());
}

// Product 100 under DIN 1053-100 in a sheet: the user picks specified masonry, the unit kind
// "Mauerziegel" and the approved unit "T14" (row 23, entry 21: class 6 proposed, fk 2.6 MN/m²
// from the approval table), ticks the limit-load check and enters a unit weight of 20 kN/m³.
class MwPageSheetTest : public MwPageTest {
 protected:
  // Screen point of an item of the area: the box of a check box or radio button, the inside of
  // a field.
  static std::string Klick(int area, const ViewItem* it) {
    const ViewArea* a = View_Area_Slot(area);
    int x = a->x1 + it->x1 - a->origin_x, y = a->y1 + it->y1 - a->origin_y;
    if (it->kind == VI_CHECKBOX || it->kind == VI_RADIO) x -= 14;
    else x += 10;
    return "click " + std::to_string(x) + " " + std::to_string(y - 4) + "\n";
  }
  // Runs the lines and then OK; the loop of the design-parameter sheet.
  static void Schritt(int area, const std::string& zeilen) {
    Script(zeilen + "press 2\n");
    int id;
    while ((id = Edit_Prop_Sheet()) == 20)
      if (Handle_View_Area_Event(area)) {
        Update_MwBemop_Page();
        Draw_MwBemop_Page(area);
      }
    EXPECT_EQ(id, 2);
    EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  }
};

TEST_F(MwPageSheetTest, ApprovedUnitAndLimitLoadByScript) {
  MwBemop* r = Create_MwBemop();
  ASSERT_NE(r, nullptr);
  Load_MwBemop_Page(r);
  Define_Prop_Sheet(20, 20, 1000, 750, 0, 0, "NACHWEISPARAMETER", 0, 0);
  Add_Text_Button_to_PS(900, 720, 990, 745, "OK", 2);
  const int area = Create_View_Area(30, 50, 640, 710, 0, 1);
  Add_Escape_Area_to_PS(30, 50, 640, 710, 1, 20);
  Set_MwBemop_Textfarbe(BLACK_CI);
  Set_MwBemop_Seitenbreite(610 - 72);
  Draw_MwBemop_Page(area);

  Schritt(area, "snapshot mw_typisiert\n" + Klick(area, Item(area, "spezifiziertes Mauerwerk", VI_RADIO)));
  ASSERT_EQ(mw_seite.materialangabe, MW_SPEZIFIZIERT);
  // The unit kind list: one up from "Kalksandstein".
  Schritt(area, "snapshot mw_spezifiziert\n" + Klick(area, Feld(area, &mw_seite.steinsorte)) + "key Up\nkey Enter\n");
  ASSERT_EQ(mw_seite.steinsorte, 0);
  std::string runter;
  for (int i = 0; i < 23; ++i) runter += "key Down\n";
  Schritt(area, Klick(area, Feld(area, &mw_seite.zeile)) + runter + "key Enter\n");
  EXPECT_EQ(mw_seite.zeile, 23);
  EXPECT_EQ(Get_Mauerstein_Eintrag(0, 23), 21);
  EXPECT_EQ(mw_seite.sfk, 2);
  EXPECT_EQ(mw_seite.moertelgruppe, 5);
  EXPECT_NEAR(mw_seite.fk, 2.6, 1e-12);

  // Down to the checks part (Enter on the unit list went on to the class list, which OK
  // closed unchanged).
  Schritt(area, "snapshot mw_zulassung\n");
  EXPECT_EQ(mw_seite.sfk, 2);
  Set_View_Area_Scroll_Fraction(area, -1, 1.0);
  Update_View_Area(area);
  Schritt(area, Klick(area, Item(area, "der Grenzlast für Kellerwände"_cp, VI_CHECKBOX)));
  ASSERT_EQ(mw_seite.nw_grenzlast, 1);
  Set_View_Area_Scroll_Fraction(area, -1, 1.0);
  Update_View_Area(area);
  Schritt(area, Klick(area, Feld(area, &mw_seite.bodenwichte)) + "type 20\n");
  Schritt(area, "snapshot mw_grenzlast\n");
  EXPECT_DOUBLE_EQ(mw_seite.bodenwichte, 20.0);

  Store_MwBemop_Page(r);
  EXPECT_EQ(r->stein_zeile, 23);
  EXPECT_EQ(r->steinsorte, 0);
  EXPECT_EQ(r->freie_parameter, 0);
  EXPECT_EQ(r->sfk, 2);
  EXPECT_EQ(r->moertelgruppe, 5);
  EXPECT_NEAR(r->fk, 2.6, 1e-12);
  EXPECT_EQ(r->nw_grenzlast, 1);
  EXPECT_DOUBLE_EQ(r->bodenwichte, 20.0);
  Free_MwBemop(r);

  std::filesystem::create_directories(OPTIONS_SNAPSHOT_KEEP_DIR);
  for (const char* n : {"mw_typisiert.png", "mw_spezifiziert.png", "mw_zulassung.png", "mw_grenzlast.png"}) {
    ASSERT_TRUE(std::filesystem::exists(dir / n)) << n;
    std::filesystem::copy_file(dir / n, std::filesystem::path(OPTIONS_SNAPSHOT_KEEP_DIR) / n,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The approval note stands in its yellow box only once the approved unit is chosen.
  qwt_test::Png vorher(dir / "mw_spezifiziert.png"), nachher(dir / "mw_zulassung.png");
  auto gelb = [](const qwt_test::Png& png) {
    int n = 0;
    for (int y = 50; y < 710; ++y)
      for (int x = 30; x < 640; ++x) {
        const std::uint32_t c = png.At(x, y);
        n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) < 80;
      }
    return n;
  };
  EXPECT_EQ(gelb(vorher), 0);
  EXPECT_GT(gelb(nachher), 500);
}

}  // namespace
