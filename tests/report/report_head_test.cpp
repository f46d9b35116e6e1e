// The head block of a report page, the contents entry of the report file, the drawing palette
// and the word tables of the load input.
#include <gtest/gtest.h>

#include "text/cp850.h"
#include "markup/graphics_writer.h"
#include "report/load_words.h"
#include "report/report_head_block.h"
#include "report/wall_palette.h"
#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

using ReportHead = ReportTest;

// Each callback writes one fixed line to the head block's FILE and ignores its context pointer, so
// the table read back from it holds exactly that line.
void Write_Block_Line(FILE* f, void*) { std::fputs(" Zeile des Blocks\n", f); }
void Write_Sketch_Line(FILE* f, void*) { std::fputs(" Skizze\n", f); }
void Write_Dimension_Line(FILE* f, void*) { std::fputs(" Abmessungen\n", f); }

// A head shaped like the wall's: title, subtitle, a move of -0.6 cm, and sketch and dimension
// callbacks, but no block, so each test adds or leaves out the block itself.
ReportHeadBlock Wall_Like_Head() {
  ReportHeadBlock h;
  Init_Report_Head_Block(&h);
  h.title = "Titel";
  h.subtitle = " Bemessung nach X";
  h.title_offset = -0.6;
  h.sketch = Write_Sketch_Line;
  h.dimensions = Write_Dimension_Line;
  return h;
}

TEST_F(ReportHead, DefaultsAreNoPictureNoTextsAndShowBlock) {
  // Title is set before Init so the test shows that Init overwrites it with null rather than
  // keeping what was there.
  ReportHeadBlock h;
  h.title = "x";
  Init_Report_Head_Block(&h);
  EXPECT_EQ(h.title, nullptr);
  EXPECT_EQ(h.picture_number, -1);
  EXPECT_EQ(h.show_block, 1);
  EXPECT_EQ(h.block, nullptr);
  EXPECT_DOUBLE_EQ(h.picture_width, 0.0);
}

// The wall's head: title table, move of -0.6 cm, empty material table, sketch and dimension
// block from the same stored height, then the first block with its title.
TEST_F(ReportHead, WallHeadReadsBackAsTitleMaterialSketchDimensionsAndBlock) {
  ReportHeadBlock h = Wall_Like_Head();
  h.block_title = "Belastung";
  h.block = Write_Block_Line;
  int r = -1;
  // Written captures what the head block writes; r keeps its return, which is 1 here and 0 in the
  // next test once show_block is 0.
  const ZevDocument doc = Parse(Written([&](FILE* f) { r = Write_Report_Head_Block(f, &h); }));
  EXPECT_EQ(r, 1);
  std::vector<const ZevTableBlock*> tables;
  std::vector<std::string> layout;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind == ZEV_BLOCK_TABLE) tables.push_back(&b.table);
    if (b.kind == ZEV_BLOCK_LAYOUT) layout.push_back(b.layout.call);
  }
  // No version file below the test's EXEC folder for the wall's product: no version table.
  ASSERT_EQ(tables.size(), 5u);
  // Title and subtitle each count once in title_counts; the subtitle keeps its leading blank as
  // given.
  EXPECT_EQ(tables[0]->titles, (std::vector<std::string>{"Titel", " Bemessung nach X"}));
  EXPECT_EQ(tables[0]->title_counts[0], 1);
  EXPECT_EQ(tables[0]->title_counts[1], 1);
  // The second table is the material table, with no title or lines because neither concrete nor
  // reinforcement is set.
  EXPECT_TRUE(tables[1]->titles.empty());
  EXPECT_TRUE(tables[1]->lines.empty());
  EXPECT_EQ(tables[2]->lines, std::vector<std::string>{"Skizze"});
  EXPECT_EQ(tables[3]->lines, std::vector<std::string>{"Abmessungen"});
  EXPECT_EQ(tables[4]->titles, std::vector<std::string>{"Belastung"});
  EXPECT_EQ(tables[4]->lines, std::vector<std::string>{"Zeile des Blocks"});
  int restores = 0;
  for (const std::string& c : layout) restores += c == "restoreYPosition";
  EXPECT_EQ(restores, 2);
}

TEST_F(ReportHead, BlockTitleWithoutCallbackWritesNoBlock) {
  ReportHeadBlock h = Wall_Like_Head();
  h.block_title = "Belastung";
  int r = -1;
  const ZevDocument doc = Parse(Written([&](FILE* f) { r = Write_Report_Head_Block(f, &h); }));
  EXPECT_EQ(r, 1);
  // A block title without a block callback gives no titled table, and the return stays 1.
  EXPECT_FALSE(Contains(Table_Titles(doc), "Belastung"));
  // With show_block at 0, the callback is never called although it is set, and the return drops to
  // 0.
  h.show_block = 0;
  h.block = Write_Block_Line;
  EXPECT_EQ(Written([&](FILE* f) { r = Write_Report_Head_Block(f, &h); }).find("Zeile des Blocks"), std::string::npos);
  EXPECT_EQ(r, 0);
}

TEST_F(ReportHead, MaterialTextsAndPictureAreWritten) {
  ReportHeadBlock h;
  Init_Report_Head_Block(&h);
  h.title = "T";
  h.subtitle = "U";
  h.beton = "C30/37";
  h.bewehrung1 = "B500A";
  h.picture_number = 7;
  h.picture_width = 4.0;
  h.picture_height = 3.0;
  const std::string text = Written([&](FILE* f) { Write_Report_Head_Block(f, &h); });
  const ZevDocument doc = Parse(text);
  EXPECT_EQ(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 1);
  // Picture number 7 appears in the file name zero-padded to three digits, as DPL_007.OCM, with
  // the picture height 3.0 on the same line.
  EXPECT_NE(text.find("27 0.0 3.0 %FONT%\\DPL_007.OCM\n"), std::string::npos);
  // Reinforcement before concrete, each once.
  EXPECT_NE(text.find("#SHOWTABLE\n0 2 0\n Bewehrung B500A\n Beton C30/37\n0 0 -1 -1\n"), std::string::npos);
}

TEST_F(ReportHead, ProductFolderByApplicationNumber) {
  EXPECT_STREQ(Get_Report_Product_Folder(101), "ZK-RVT01");
  EXPECT_STREQ(Get_Report_Product_Folder(100), "ZK-RAVAZ");
  EXPECT_STREQ(Get_Report_Product_Folder(58), "ZK-DPL58");
  EXPECT_STREQ(Get_Report_Product_Folder(56), "ZK-DPL56");
  EXPECT_STREQ(Get_Report_Product_Folder(45), "ZK-RODID");
}

TEST_F(ReportHead, VersionLineStandsAtThirteenCentimetres) {
  const fs::path exec = dir / "EXEC";
  fs::create_directories(exec / "ZK-RAVAZ");
  // Application number 100 maps to the folder ZK-RAVAZ, so its VERSION file under EXEC is the one
  // read.
  Write_File(exec / "ZK-RAVAZ" / "VERSION", "Version 9.1\n");
  ::setenv("EXEC", exec.c_str(), 1);
  ::setenv("QWT_APPLICATION", "100", 1);
  // The reset makes the next call read QWT_APPLICATION again; the second reset after unsetting
  // keeps later tests from seeing 100.
  QWT_Reset_Application_Number();
  ReportHeadBlock h = Wall_Like_Head();
  const std::string text = Written([&](FILE* f) { Write_Report_Head_Block(f, &h); });
  ::unsetenv("QWT_APPLICATION");
  QWT_Reset_Application_Number();
  EXPECT_NE(text.find("#LAYOUT setMarginsCM 1 13 0\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESVersion 9.1\n"),
            std::string::npos)
      << text;
  // Parsing the whole text as well checks that the version line keeps the head readable as a
  // document.
  Parse(text);
}

// The contents entry of the report: a blank, "POS. ", number, ": ", title, a blank.
TEST_F(ReportHead, ContentsLineOfTheReportFile) {
  struct Case {
    const char* number;
    const char* title;
    const char* line;
  };
  // Each empty part drops its separator: without a title, ": " goes too, and without a number,
  // "POS. " and ": " go.
  const Case cases[] = {{"12", "Wand Nord", " POS. 12: Wand Nord \n"},
                        {"12", "", " POS. 12 \n"},
                        {"", "Wand Nord", " Wand Nord \n"},
                        {"", "", " \n"}};
  for (const Case& c : cases) {
    FILE* f = Open_Report_File(c.number, c.title, 1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Close_Report_File(f), 0);
    // The fixture's file prefix makes Open_Report_File write W1_01.ZEV in the test folder.
    const std::string text = Read_File(dir / "W1_01.ZEV");
    // the contents line, then the end mark of the (here otherwise empty) report
    EXPECT_EQ(text.substr(text.find("#CONTENTS\n") + 10), c.line + std::string(ZEV_END_MARK_LINE) + "\n")
        << c.number << "|" << c.title;
    // With 1 as the last argument, no page break is written; with 0, below, the file begins with
    // "#NEWPAGE", which rfind at position 0 checks.
    EXPECT_EQ(text.find("#NEWPAGE"), std::string::npos);
  }
  FILE* f = Open_Report_File("1", "T", 0);
  ASSERT_EQ(Close_Report_File(f), 0);
  EXPECT_EQ(Read_File(dir / "W1_01.ZEV").rfind("#NEWPAGE\n", 0), 0u);
}

TEST_F(ReportHead, ReportFileThatCannotBeOpenedGivesNull) {
  // The prefix points into folders that do not exist, so the file cannot be created and
  // Open_Report_File returns null.
  Set_File_Prefix((dir / "no" / "such" / "W1").c_str());
  EXPECT_EQ(Open_Report_File("1", "T", 1), nullptr);
}

// Palette entries by index (Init_Farbpalette's table); an index outside 0..29 writes no colour.
TEST_F(ReportHead, PaletteColoursAreRangeChecked) {
  Reset_Grafic_Writer();
  Init_Farbpalette();
  struct Case {
    int index;
    const char* written;
  };
  // Indices 0 to 29 each write one line; 30, -1 and 1000 write nothing, and Get_Farbpalette
  // returns the index it was given in every case.
  const Case cases[] = {{0, "50 0 0 0\n"},       {23, "50 106 106 106\n"}, {28, "50 160 115 0\n"},
                        {29, "50 252 250 236\n"}, {30, ""},                 {-1, ""},
                        {1000, ""}};
  for (const Case& c : cases) {
    int r = -2;
    const std::string text = Written([&](FILE* f) {
      // Plot_Stream is pointed at the capture only for this call and reset to null afterwards, so
      // no later drawing writes to it.
      Plot_Stream = f;
      r = Get_Farbpalette(c.index);
      Plot_Stream = nullptr;
    });
    EXPECT_EQ(text, c.written) << c.index;
    EXPECT_EQ(r, c.index);
  }
}

// Action kinds and categories come from the input file: an unknown value prints "--".
TEST_F(ReportHead, LoadWordsOfUnknownValuesAreNeutral) {
  EXPECT_STREQ(Get_Einwirkung_Wort(0), "design");
  // The _cp literal gives the words with umlauts in the code page of the header included above,
  // the form the lookup returns.
  EXPECT_STREQ(Get_Einwirkung_Wort(2), "ständig"_cp);
  EXPECT_STREQ(Get_Einwirkung_Wort(3), "veränderlich"_cp);
  EXPECT_STREQ(Get_Einwirkung_Wort(5), "Erdbeben");
  // The same out-of-range values give "--" from both tables; 6 lies just past the last action
  // kind, as 5 is the last one shown.
  for (int v : {-1, 6, 77, -1000}) {
    EXPECT_STREQ(Get_Einwirkung_Wort(v), "--") << v;
    EXPECT_STREQ(Get_Kategorie_Wort(v), "--") << v;
  }
  EXPECT_STREQ(Get_Kategorie_Wort(0), "A/B");
  EXPECT_STREQ(Get_Kategorie_Wort(4), "S");
}

}  // namespace
