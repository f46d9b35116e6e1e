// Test support of the concrete options pages (DIN 1045-1 and EN 1992-1-1) drawn into one view
// area: the start and the cleanup every such test shares (graphics, fonts, sheets, the page's
// palette, the settings of a level-2 page with creep, a new record of the running product), and
// the searches over the items the page drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop.h"
#include "options/stb_bemop_seite.h"
#include "qwt/event_script.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "standards/creep_shrinkage.h"
#include "ui/progress_display.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace options_test {

class StbSeitenTest : public qwt_test::QwtTest {
 protected:
  // The start every page test shares, on a screen of the given size ("760x1300"). Call through
  // ASSERT_NO_FATAL_FAILURE: it stops where the graphics fail to start.
  void Seite_Starten(const char* bildschirm) {
    qwt_test::QwtTest::SetUp();
    ::setenv("QWT_SCREEN", bildschirm, 1);
    ::setenv("EXEC", KELLERWAND_EXEC_DIR, 1);
    Reset_View_Areas();
    Reset_Progress_Displays();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    pxSCR(20, 255, 251, 240);
    // The page's band and note colours, as the design-parameter sheet defines them in the palette.
    pxSCR(21, 26, 187, 196);
    pxSCR(22, 203, 248, 235);
    pxSCR(23, 234, 244, 215);
    Reset_Bemop_Settings();
    Set_Bemop_Stufe(2);
    Set_Bemop_Kriechen(1);
    Set_Bemop_Exposition(0);
    Set_Bemop_Normen(20);
    Reset_Kriech_Norm();
  }
  // The cleanup every page test shares; the page's own resets and qwt_test::QwtTest::TearDown follow it.
  void Seite_Beenden() {
    Reset_View_Areas();
    Reset_Progress_Displays();
    ::unsetenv("QWT_APPLICATION");
    ::unsetenv("QWT_SCREEN");
    QWT_Reset_Application_Number();
    Reset_StbBemop_Vorlage();
    Reset_Bemop_Listen();
    Reset_StbBemop_Seite();
    Reset_Bemop_Settings();
    Reset_Kriech_Norm();
  }
  // The running product, with the page state of a new record of it.
  static void Produkt(int p) {
    ::setenv("QWT_APPLICATION", std::to_string(p).c_str(), 1);
    QWT_Reset_Application_Number();
    Reset_StbBemop_Vorlage();
    Reset_Bemop_Listen();
    Reset_StbBemop_Seite();
    StbBemop* r = Create_StbBemop();
    ASSERT_NE(r, nullptr);
    Load_StbBemop_Page(r, 3);
    Free_StbBemop(r);
  }
  // The sheet of the scripted tests, with the page's area (20, 40)-(520, 1280) laid over it.
  void Blatt() {
    Delete_View_Area(area);
    Define_Prop_Sheet(10, 10, 750, 1290, 0, 0, "NACHWEISPARAMETER", 0, 0);
    Add_Text_Button_to_PS(670, 1255, 740, 1280, "OK", 2);
    area = Create_View_Area(20, 40, 520, 1280, 0, 0);
    Add_Escape_Area_to_PS(20, 40, 520, 1280, 1, 20);
  }

  // The page drawn afresh into `area`.
  virtual void Zeichnen() = 0;

  // Script lines of the scripted tests: a click on the check box or into the float field that
  // edits `wert` (screen position = area origin (20, 40) + item position).
  std::string Klick_Box(const void* wert) const {
    const ViewItem* it = Item_Von(wert, VI_CHECKBOX);
    EXPECT_NE(it, nullptr);
    return it ? "click " + std::to_string(20 + it->x1 - 14) + " " + std::to_string(40 + it->y1 - 4) + "\n"
              : std::string("# none\n");
  }
  std::string Klick_Feld(const double* wert) const {
    const ViewItem* it = Item_Von(wert, VI_FLOAT);
    EXPECT_NE(it, nullptr);
    return it ? "click " + std::to_string(20 + it->x1 + 20) + " " + std::to_string(40 + it->y1 - 4) + "\n"
              : std::string("# none\n");
  }
  // One step of the script at a time, closed with OK: the page is redrawn after each change, so
  // later items move.
  void Schritt(const std::string& zeilen) {
    Script(zeilen + "press 2\n");
    int id;
    while ((id = Edit_Prop_Sheet()) == 20)
      if (Handle_View_Area_Event(area)) Zeichnen();
    EXPECT_EQ(id, 2);
    EXPECT_EQ(QWT_Script_Unused_Count(), 0);
  }

  const std::vector<ViewItem>& Items() const { return View_Area_Slot(area)->items; }
  // Every text the page shows: texts, labels of check boxes and radio buttons (UTF-8).
  std::vector<std::string> Texte() const {
    std::vector<std::string> t;
    for (const ViewItem& it : Items())
      if (it.kind == VI_TEXT || it.kind == VI_CHECKBOX || it.kind == VI_RADIO) t.push_back(cp850::To_Utf8(it.text));
    return t;
  }
  bool Zeigt(const std::string& text) const {
    const auto t = Texte();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  bool Zeigt_Anfang(const std::string& anfang) const {
    for (const std::string& t : Texte())
      if (t.rfind(anfang, 0) == 0) return true;
    return false;
  }
  // The item of the given kind that edits `wert` (a float field's number, any other item's value).
  const ViewItem* Item_Von(const void* wert, int kind) const {
    for (const ViewItem& it : Items()) {
      const void* v = kind == VI_FLOAT ? static_cast<const void*>(it.number) : static_cast<const void*>(it.value);
      if (it.kind == kind && v == wert) return &it;
    }
    return nullptr;
  }
  // The text or check box with the given text (UTF-8).
  const ViewItem* Text_Item(const std::string& text) const {
    for (const ViewItem& it : Items())
      if ((it.kind == VI_TEXT || it.kind == VI_CHECKBOX) && cp850::To_Utf8(it.text) == text) return &it;
    return nullptr;
  }
  // The file names of the pictures the page shows.
  std::vector<std::string> Bilder() const {
    std::vector<std::string> b;
    for (const ViewItem& it : Items())
      if (it.kind == VI_BITMAP) b.push_back(it.text);
    return b;
  }
  // Each field of the left column has a row of its own: no two value or choice fields left of
  // x0 + 100 closer than 12 pixels.
  void Felder_In_Eigenen_Zeilen() const {
    std::vector<int> felder;
    for (const ViewItem& it : Items())
      if ((it.kind == VI_FLOAT || it.kind == VI_CHOICE) && it.x1 < 12 + 100) felder.push_back(it.y1);
    std::sort(felder.begin(), felder.end());
    for (std::size_t i = 1; i < felder.size(); ++i) EXPECT_GE(felder[i] - felder[i - 1], 12) << felder[i];
  }
  static bool Editierbar(const ViewItem* it) { return it && (it->enabled == nullptr || *it->enabled != 0); }

  int area = -1;
};

}  // namespace options_test
