// Report lines, value lists, footnotes, legend and literature list.
#include <gtest/gtest.h>
#include "markup/reset_fixture.h"

#include "markup/report_lines.h"
#include "markup_test_support.h"

namespace {

using markup_test::Written;

class ReportLists : public markup_test::MarkupResetTest {
 protected:
  void SetUp() override { MarkupResetTest::SetUp(); markup_test::Reset_All_Writers(); }
};

TEST_F(ReportLists, ReportLineIsOneParagraphAndKeepsPercentSigns) {
  std::string s = Written([](FILE* f) { EXPECT_EQ(Print_Report_Line(f, "%s", "100% ausgenutzt"), 0); });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x0\n3\n-1\n 100% ausgenutzt\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Written([](FILE* f) { Print_Report_Line(f, ""); }), "\n#SHOWPARA\n0x0\n3\n-1\n \n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Written([](FILE* f) { Print_Report_Line(f, "a\n"); }), "\n#SHOWPARA\n0x0\n3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ReportLists, SpacingInReportLines) {
  EXPECT_EQ(Written([](FILE* f) {
              Advance_Report_Lines(f, -0.5);
              Reserve_Report_Lines(f, 3);
            }),
            "#LAYOUT setYPositionCM 1 -0.19\n#LAYOUT reserveSpaceCM 1.14\n");
}

TEST_F(ReportLists, ValueListWithThreeTabsPutsATabBeforeEveryCell) {
  std::string s = Written([](FILE* f) {
    Set_Value_List_Tabs(4, 32, 34);
    EXPECT_EQ(Print_Value_List_Cell(f, "Anteil"), 1);
    EXPECT_EQ(Print_Value_List_Cell(f, "E"), 2);
    EXPECT_EQ(Print_Value_List_Cell(f, "= %.2lf %s", 1.5, "kN"), 0);
    End_Value_List(f);
    EXPECT_EQ(Print_Value_List_Cell(f, "idle"), 0);
  });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 4\n2 32\n2 34\n-1\n \xCEtAnteil\xCEtE\xCEt= 1.50 kN\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ReportLists, FootnotesRefuseATagOrKeyListedBefore) {
  EXPECT_EQ(Add_Table_Footnote(1, "*", "Mindesterddruck"), 1);
  EXPECT_EQ(Add_Table_Footnote(2, "*", "anders"), 0);
  EXPECT_EQ(Add_Table_Footnote(1, "**", "anders"), 0);
  EXPECT_EQ(Add_Table_Footnote(2, "1234567890abc", std::string(300, 'x').c_str()), 2);
  EXPECT_EQ(Table_Footnotes()[1].tag, "123456789");
  EXPECT_EQ(Table_Footnotes()[1].text.size(), 199u);
  Clear_Table_Footnotes();
  EXPECT_TRUE(Table_Footnotes().empty());
}

TEST_F(ReportLists, LegendAndLiterature) {
  EXPECT_EQ(Add_Symbol_Legend_Entry("K", "Beiwert"), 1);
  EXPECT_EQ(Add_Symbol_Legend_Entry("K", "anders"), 0);
  EXPECT_EQ(Count_Symbol_Legend(), 1);
  EXPECT_EQ(Written([](FILE* f) {
              Clear_Symbol_Legend();
              Print_Symbol_Legend(f);
            }),
            "");
  EXPECT_EQ(Add_Literature_Reference("DIN 4085:2011"), 1);
  EXPECT_EQ(Add_Literature_Reference("Kezdi"), 2);
  EXPECT_EQ(Add_Literature_Reference("DIN 4085:2011"), 1);
}

}  // namespace
