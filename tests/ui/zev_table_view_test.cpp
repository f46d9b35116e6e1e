// A report-table file shown in the table sheet through the event script: the title in the log
// and on the screen, break and OK ending it, the table's text drawn; a missing file or table
// gives the message; the geometry record is made once from the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "text/cp850.h"
#include "qwt/message_log.h"
#include "qwt/styling.h"
#include "ui/display_services.h"
#include "ui/ui_fixture.h"
#include "zev/zev_table_sheet.h"

namespace {

using qwt_test::Png;
using ui_test::UiTest;

class TableView : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Reset_ZEV_Table_View();
  }
  void TearDown() override {
    Reset_ZEV_Table_View();
    UiTest::TearDown();
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The message list of a beam run as the calculation leaves it.
  std::string Message_List() {
    return Write("NMSG.ZEV", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                             " Warnung 12: Bewehrung\n"
                             " Meldung: Ende der Berechnung\n"
                             "#END_OF_TEXT\n");
  }
};

TEST_F(TableView, SheetOpensWithItsTitleShowsTheTextAndOkEndsIt) {
  const std::string title = "Fehlermeldungen und Warnungen";
  Script("snapshot table\npress 2\n");
  Show_ZEV_Table_File(Message_List().c_str(), title.c_str());
  EXPECT_EQ(QWT_Sheet_Count(), 0);
  EXPECT_TRUE(QWT_Script_Used_Up());
  EXPECT_TRUE(Logged("sheet \"" + title + "\" shown"));
  EXPECT_TRUE(Logged("table \"" + title + "\": Warnung 12: Bewehrung"));
  EXPECT_FALSE(Logged("Fehler beim Anzeigen"));

  Png shot(dir / "table.png");
  ASSERT_TRUE(shot.Ok());
  // 1024 x 768: the sheet (20, 20)-(1003, 747); its title bar from y 22 to 39 with the title in
  // light text from x 28; the table's lines at x 38, the first from y 54, the second from 69.
  const std::uint32_t bar = QWT_Palette_Rgb(QWT_Styling().prop_sheet_colours[5]);
  EXPECT_EQ(shot.At(24, 24), bar);
  int title_pixels = 0;
  for (int y = 24; y <= 37; ++y)
    for (int x = 28; x <= 228; ++x) title_pixels += shot.At(x, y) != bar;
  EXPECT_GT(title_pixels, 100);
  EXPECT_GT(shot.Dark_Pixels(38, 54, 238, 68), 50);
  EXPECT_GT(shot.Dark_Pixels(38, 69, 238, 83), 50);
  EXPECT_EQ(shot.Dark_Pixels(38, 84, 238, 300), 0);  // nothing below the two lines
  // The second line is longer: its text reaches further right.
  EXPECT_EQ(shot.Dark_Pixels(38 + 22 * 7, 54, 400, 68), 0);
  EXPECT_GT(shot.Dark_Pixels(38 + 22 * 7, 69, 400, 83), 10);
}

TEST_F(TableView, BreakEndsTheSheetToo) {
  Script("press 1\n");
  Show_ZEV_Table_File(Message_List().c_str(), "Berechnung");
  EXPECT_EQ(QWT_Sheet_Count(), 0);
  EXPECT_TRUE(QWT_Script_Used_Up());
  EXPECT_TRUE(Logged("sheet \"Berechnung\" shown"));
}

TEST_F(TableView, MissingFileOrTableGivesTheMessageAndNoSheet) {
  const std::string no_table = Write("CMSG.ZEV", "#CONTENTS\n Berechnung\n");
  const std::string unclosed = Write("OPEN.ZEV", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Warnung: x\n");
  const std::string title = "Fehlermeldungen und Warnungen";
  Script("press 2\n");  // must stay unused
  for (const std::string& file : {(dir / "NMSG.ZEV").string(), no_table, unclosed}) {
    QWT_Clear_Message_Log();
    Show_ZEV_Table_File(file.c_str(), title.c_str());
    EXPECT_TRUE(Logged("Fehler beim Anzeigen der Tabelle \"" + title + "\"")) << file;
    EXPECT_FALSE(Logged("shown")) << file;
  }
  QWT_Clear_Message_Log();
  Show_ZEV_Table_File(nullptr, "Berechnung");
  EXPECT_TRUE(Logged("Fehler beim Anzeigen der Tabelle \"Berechnung\""));
  EXPECT_EQ(QWT_Sheet_Count(), 0);
  EXPECT_EQ(QWT_Script_Unused_Count(), 1);
}

TEST_F(TableView, GeometryIsMadeOnceFromTheScreen) {
  EXPECT_EQ(ZEV_Table_View_Geometry(), nullptr);
  Show_ZEV_Table_File((dir / "missing.zev").string().c_str(), "x");
  const ZEVTableGeometry* g = ZEV_Table_View_Geometry();
  ASSERT_NE(g, nullptr);
  // 1024 x 768: (20, 20)-(1003, 747), the centre (511, 383), flags 768, options 1 0 0 0.
  EXPECT_EQ(g->flags, 768);
  EXPECT_EQ(g->x1, 20);
  EXPECT_EQ(g->y1, 20);
  EXPECT_EQ(g->x2, 1003);
  EXPECT_EQ(g->y2, 747);
  EXPECT_EQ(g->centre_x, 511);
  EXPECT_EQ(g->centre_y, 383);
  EXPECT_EQ(g->options[0], 1);
  EXPECT_EQ(g->options[3], 0);
}

}  // namespace
