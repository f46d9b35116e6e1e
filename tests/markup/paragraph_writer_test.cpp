// Paragraph writer: parameter blocks only on change, lines with their leading blank, breaks.
#include "markup/paragraph_writer.h"

#include <gtest/gtest.h>
#include "markup/reset_fixture.h"
#include <unistd.h>

#include "markup_test_support.h"

namespace {

using markup_test::Written;

class ParagraphWriter : public markup_test::MarkupResetTest {
 protected:
  void SetUp() override { MarkupResetTest::SetUp(); markup_test::Reset_All_Writers(); }
};

TEST_F(ParagraphWriter, SameParametersWriteOneBlockAndContinueTheLine) {
  std::string s = Written([](FILE* f) {
    Set_Para_Text_Style(3);
    EXPECT_EQ(Print_Para_Text(f, "a%d", 1), 0);
    EXPECT_EQ(Print_Para_Text(f, "b\n"), 0);
    EXPECT_EQ(End_Para_Text(f), 0);
  });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x0\n3\n-1\n a1b\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, StyleChangeWritesABreakAndANewParameterBlock) {
  std::string s = Written([](FILE* f) {
    Set_Para_Text_Style(3);
    Print_Para_Text(f, "eins");
    Set_Para_Text_Style(5);
    Print_Para_Text(f, "zwei\n");
    End_Para_Text(f);
  });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x0\n3\n-1\n eins\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n zwei\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, TwoPiecesLeaveTheLineOpen) {
  std::string s = Written([](FILE* f) {
    Print_Para_Text(f, "a\nb");
    EXPECT_EQ(Para_Writer_State(), 3);
    Print_Para_Text(f, "c");
    End_Para_Text(f);
  });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x0\n4\n-1\n a\n bc\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, EndWithoutTextWritesNothing) {
  std::string s = Written([](FILE* f) {
    Print_Para_Text(f, "x\n");
    End_Para_Text(f);
    EXPECT_EQ(End_Para_Text(f), -1);
  });
  EXPECT_EQ(s, "\n#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, TabListKeepsTheFirstHundredStops) {
  std::vector<double> positions(150);
  for (int i = 0; i < 150; ++i) positions[std::size_t(i)] = i + 1;
  std::string s = Written([&](FILE* f) {
    Set_Para_Text_Style(3);
    Set_Para_Tabs(2, nullptr, positions.data(), 150);
    Print_Para_Text(f, "x\n");
    End_Para_Text(f);
  });
  EXPECT_NE(s.find("0x40\n3\n0x0 100\n2 1\n"), std::string::npos);
  EXPECT_NE(s.find("2 100\n-1\n"), std::string::npos);
  EXPECT_EQ(s.find("2 101\n"), std::string::npos);
}

TEST_F(ParagraphWriter, BreakFlagAndSpacingEnterTheBreakBlock) {
  std::string s = Written([](FILE* f) {
    Print_Para_Text(f, "x\n");
    Set_Para_Break_Flag();
    End_Para_Text(f);
  });
  EXPECT_TRUE(s.ends_with(" x\n#END_OF_TEXT\n0x2000\n-1\n")) << s;
  ParaBreak b{0, 0.5, 2};
  EXPECT_EQ(Written([&](FILE* f) { Write_Para_Break(f, &b, 0); }), "0x1004\n2 0.5\n");
  EXPECT_EQ(Written([&](FILE* f) { Write_Para_Break(f, &b, 1); }), "0x1000\n2 0.5\n-1\n");
}

TEST_F(ParagraphWriter, OptionalFieldsWriteTheirLines) {
  ParagraphParams p = Default_Para_Params();
  p.spacing_once = 0.2;
  p.left_value = 1;
  p.left_unit_flags = 1;
  p.factor = 1.5;
  p.trailing_value = 0.3;
  p.trailing_unit_flags = 8;
  p.pair[1] = 7;
  EXPECT_EQ(Written([&](FILE* f) { Write_Para_Params(f, &p, 0); }),
            "0xe30\n4\n2 0.2\n1 1 2 0\n1.5\n4 0.3\n0 7\n");
  EXPECT_EQ(Para_Unit_Code(3), 2);
  EXPECT_EQ(Para_Unit_Code(1), 1);
  EXPECT_EQ(Para_Unit_Code(0), 4);
}

TEST_F(ParagraphWriter, WriteErrorsReturnMinusOne) {
  FILE* f = std::tmpfile();
  FILE* ro = fdopen(dup(fileno(f)), "r");
  ASSERT_NE(ro, nullptr);
  std::setvbuf(ro, nullptr, _IONBF, 0);  // the failing write shows at once
  EXPECT_EQ(Print_Para_Text(ro, "x\n"), -1);
  std::fclose(ro);
  std::fclose(f);
}

}  // namespace
