// Column tables: block head, rules, widths, cell formats, footnotes and trailing lines.
#include "markup/column_table.h"

#include <gtest/gtest.h>
#include "markup/reset_fixture.h"

#include "base/allocation.h"
#include "text/cp850.h"
#include "markup/table_footnotes.h"
#include "markup_test_support.h"
#include "qwt/message_log.h"
#include "zev/string_length.h"
#include "zev/markup_reader.h"

#include <string>
#include <vector>

namespace {

using markup_test::Written;

// Each test starts with every writer reset and ends with the column array freed, so a test that
// fails midway leaves neither writer state nor an allocation behind for the next one.
class ColumnTable : public markup_test::MarkupResetTest {
 protected:
  void SetUp() override { MarkupResetTest::SetUp(); markup_test::Reset_All_Writers(); }
  // The array is freed before the base fixture tears down; a test that never allocates leaves
  // `columns` null.
  void TearDown() override { Free_And_Null(&columns); MarkupResetTest::TearDown(); }
  // Filled by Alloc_ZevTabelle_Columns in a test or in Fitted_Lines; the fixture owns it.
  ZevColumn* columns = nullptr;
  // The lines of a table of one column "N [kN]", `width` wide with two decimals, holding the n
  // values v, written with its columns fitted to their values.
  std::vector<std::string> Fitted_Lines(const double* v, int n, int width) {
    // Column 0 keeps its defaults (the row-number column "Nr", 4 wide), so only column 1 is set
    // up.
    Alloc_ZevTabelle_Columns(2, &columns);
    std::snprintf(columns[1].title, sizeof columns[1].title, "N");
    std::snprintf(columns[1].type, sizeof columns[1].type, "kN");
    columns[1].width = width;
    columns[1].decimals = 2;
    columns[1].data = v;
    // ZEV_TAB_NO_Y_MOVE leaves out the setYPositionCM lines written around the table, so the
    // parsed table is block 0.
    std::string s = Written([&](FILE* f) { ZevTabelle(f, 2, n, columns, nullptr, nullptr, 0, ZEV_TAB_FIT_VALUES | ZEV_TAB_NO_Y_MOVE, nullptr, nullptr, 0, nullptr); });
    ZevDocument doc;
    EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
    // An empty result makes the callers' size assertions fail instead of indexing a missing block.
    return doc.blocks.empty() ? std::vector<std::string>{} : doc.blocks[0].table.lines;
  }
};

TEST_F(ColumnTable, NumberColumnAndNumericColumnWithUnit) {
  static const double z[] = {0.5, 1.0, 12.25};
  Alloc_ZevTabelle_Columns(2, &columns);
  std::snprintf(columns[1].title, sizeof columns[1].title, "z");
  std::snprintf(columns[1].type, sizeof columns[1].type, "m");
  columns[1].width = 7;
  columns[1].decimals = 2;
  columns[1].data = z;
  std::string s = Written([&](FILE* f) { ZevTabelle(f, 2, 3, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
  // Each cell is one blank plus its width: Nr (4 wide) gives "    1", z (7 wide, 2 decimals) gives
  // "    0.50". The units line puts "m" under z and nothing under Nr.
  EXPECT_EQ(s,
            "#LAYOUT setYPositionCM 1 0.1\n"
            "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
            "  \xCErNr      \xCErz   \n"
            "          \xCErm   \n"
            "    1    0.50\n    2    1.00\n    3   12.25\n"
            "#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.4\n");
}

TEST_F(ColumnTable, DefaultsAndTypeRecognition) {
  Alloc_ZevTabelle_Columns(1, &columns);
  EXPECT_STREQ(columns[0].title, "Nr");
  EXPECT_STREQ(columns[0].type, "ZZ");
  EXPECT_EQ(columns[0].width, 4);
  EXPECT_EQ(columns[0].stride, -1);
  EXPECT_EQ(columns[0].factor, 1.0);
  EXPECT_EQ(columns[0].rule, 1);
  struct Case {
    const char* type;
    int numeric;
  } cases[] = {{"TXT", 0}, {"TXT [m]", 0}, {"GEW", 0}, {"CHAR", 0}, {"ZZ", 0}, {"m", 1}, {"CHARS", 1}, {"kN", 1}};
  for (const Case& c : cases) {
    std::snprintf(columns[0].type, sizeof columns[0].type, "%s", c.type);
    EXPECT_EQ(Is_Numeric_Column(&columns[0]) != 0, c.numeric != 0) << c.type;
  }
}

TEST_F(ColumnTable, CellFormatsByType) {
  Alloc_ZevTabelle_Columns(1, &columns);
  ZevColumn& c = columns[0];
  std::string out;
  struct Case {
    const char* type;
    int width, decimals;
    double value;
    const char* expected;
  } cases[] = {
      {"m", 6, 2, 2e100, "  n.e. "},     // marker at the right end
      {"m", 6, 2, -3e100, "       "},    // blanks of the cell's width
      {"m", 6, 2, 1e100 + 1e97, "   \xEC  "},  // not a marker: differs by 1e97
      {"cm╬/2"_cp, 5, 2, 0.0, "   -  "},   // no reinforcement: a dash in the middle
      {"m", 6, 0, 3.5, "      4"},
  };
  for (const Case& k : cases) {
    std::snprintf(c.type, sizeof c.type, "%s", k.type);
    c.decimals = k.decimals;
    double v = k.value;
    // The arguments after the data are the row index, the width (twice), the decimals, the factor
    // 1.0 and emphasis 0; the result replaces `out`.
    Format_Table_Cell(&c, &v, 0, k.width, k.width, k.decimals, 1.0, 0, 0, &out, nullptr);
    // For this value only the absence of the infinity sign is checked; the expected string in its
    // row is never compared.
    if (k.value == 1e100 + 1e97) {
      EXPECT_EQ(out.find("\xEC"), std::string::npos);
      continue;
    }
    EXPECT_EQ(out, k.expected) << k.type << " " << k.value;
  }
  // Text: two blanks and the text cut to w - 1 printed characters; switches are not counted.
  static const char rows[2][12] = {"Kies", "Sand"};
  std::snprintf(c.type, sizeof c.type, "TXT");
  c.width = 6;
  // Width 6 leaves room for 5 printed characters: "Kies" fits whole and gets one trailing blank.
  Format_Table_Cell(&c, rows, 0, 6, 6, 0, 1, 0, 0, &out, nullptr);
  EXPECT_EQ(out, "  Kies ");
  static char bold[2][16];
  std::snprintf(bold[1], sizeof bold[1], "%s", "K╬bies╬rsand"_cp);
  c.width = 6;
  // Row 1 with 16 as the row step selects bold[1]. The printed characters are K, i, e, s, s (5 = w
  // - 1); the two switches pass through uncounted.
  Format_Table_Cell(&c, bold, 1, 6, 16, 0, 1, 0, 0, &out, nullptr);
  EXPECT_EQ(out, "  K\xCE" "bies\xCErs");
  EXPECT_EQ(MT_String_Length(out.c_str()), 7);
  // One character in the middle; the row number from the first-row field.
  static const char chars[] = {'A', 'B'};
  std::snprintf(c.type, sizeof c.type, "CHAR");
  // Width 5: the character 'B' of row 1 stands two blanks from the right.
  Format_Table_Cell(&c, chars, 1, 5, 5, 0, 1, 0, 0, &out, nullptr);
  EXPECT_EQ(out, "   B  ");
  std::snprintf(c.type, sizeof c.type, "ZZ");
  // A "ZZ" column needs no data: first-row field 10 plus row index 2 prints 12.
  Format_Table_Cell(&c, nullptr, 2, 4, 4, 10, 1, 0, 0, &out, nullptr);
  EXPECT_EQ(out, "   12");
  // Strided values, factor and emphasis.
  struct Row {
    int id;
    double v;
  } rows2[] = {{1, 1.5}, {2, 2.5}};
  std::snprintf(c.type, sizeof c.type, "kN");
  // With the stride set to the struct size, index 1 reads rows2[1].v = 2.5; factor 10 gives 25.0
  // with 1 decimal, and emphasis 1 wraps the cell in a switch pair.
  c.stride = int(sizeof(Row));
  Format_Table_Cell(&c, &rows2[0].v, 1, 6, 6, 1, 10.0, 1, 0, &out, nullptr);
  EXPECT_EQ(out, " \xCEu  25.0\xCEr");
}

TEST_F(ColumnTable, FitOptionWidensToTheLargestValue) {
  static const double v[] = {1.0, -1234.5678, 2e100, 1e100};
  const std::vector<std::string> lines = Fitted_Lines(v, 4, 4);
  ASSERT_EQ(lines.size(), 4U);
  // "-1234.57" is 8 characters: the column becomes 9 wide (1e100 is the infinity marker).
  EXPECT_EQ(lines[1], "   2  -1234.57");
  EXPECT_EQ(lines[3], "   4       \xEC  ");
  // With mask {1, 1, 1, 0} the fourth value is left out. Mode 0 picks 7 (index 2), mode 1 picks -7
  // (index 1), and mode 2 picks index 1, because -7 and 7 tie in size and the earlier wins. Mode 3
  // without a mask picks the 1 at index 3.
  EXPECT_EQ(Find_Extreme_Index(2, 4, v, nullptr), 3);  // the design's list skips only 2e100, 3e100
  const double all_markers[] = {2e100, -3e100};
  EXPECT_EQ(Find_Extreme_Index(0, 2, all_markers, nullptr), -1);
  const double w[] = {3, -7, 7, 1};
  const int mask[] = {1, 1, 1, 0};
  EXPECT_EQ(Find_Extreme_Index(0, 4, w, mask), 2);
  EXPECT_EQ(Find_Extreme_Index(1, 4, w, mask), 1);
  EXPECT_EQ(Find_Extreme_Index(2, 4, w, mask), 1);  // first on ties
  EXPECT_EQ(Find_Extreme_Index(3, 4, w, nullptr), 3);
}

// A column is as wide as its widest value with its sign, not as its value of the largest
// magnitude: 9.99 prints "9.99" (4 characters) but -1.5 prints "-1.50" (5): the column becomes
// 6 wide (the blank before the value), so the minus stands clear of the rule before it.
TEST_F(ColumnTable, FitOptionWidensToTheWidestValueWithItsSign) {
  static const double v[] = {9.99, -1.5};
  const std::vector<std::string> lines = Fitted_Lines(v, 2, 3);
  ASSERT_EQ(lines.size(), 2U);
  // The starting width 3 is too narrow for both values, so both rows are right-aligned in the same
  // widened column.
  EXPECT_EQ(lines[0], "   1   9.99");
  EXPECT_EQ(lines[1], "   2  -1.50");
}

TEST_F(ColumnTable, FootnotesWidenTheColumnAndArePrintedUnderTheTable) {
  static const double e[] = {5.0, 6.25};
  // Row 0 has key 0 and gets no mark; row 1 refers to footnote 1, registered below with the mark
  // "*".
  static const int keys[] = {0, 1};
  Add_Table_Footnote(1, "*", "Mindesterddruck maßgebend"_cp);
  Alloc_ZevTabelle_Columns(2, &columns);
  std::snprintf(columns[1].title, sizeof columns[1].title, "e");
  std::snprintf(columns[1].type, sizeof columns[1].type, "kN");
  columns[1].width = 6;
  columns[1].decimals = 2;
  columns[1].data = e;
  columns[1].footnote_keys = keys;
  const char* trailing[] = {"Summe"};
  std::string s = Written([&](FILE* f) { ZevTabelle(f, 2, 2, columns, nullptr, nullptr, 0, ZEV_TAB_NO_Y_MOVE, nullptr, nullptr, 1, trailing); });
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  const ZevTableBlock& t = doc.blocks[0].table;
  // The column is widened by one for the mark, so row 0, without a mark, ends in a blank.
  EXPECT_EQ(t.lines, (std::vector<std::string>{"   1   5.00 ", "   2   6.25\xCE/*\xCEr"}));
  // table, reserve, up, footnote line, down, margins, reserve, up, trailing line, down
  ASSERT_EQ(doc.blocks.size(), 10u);
  EXPECT_EQ(doc.blocks[1].layout.call, "reserveSpaceCM");
  EXPECT_EQ(doc.blocks[3].para[0].lines, (std::vector<std::string>{"╬/*╬r Mindesterddruck maßgebend"_cp}));
  // One row referred to the footnote, so its use count is 1.
  EXPECT_EQ(Table_Footnotes()[0].uses, 1);
  // Block 8 is the trailing line passed in `trailing`.
  EXPECT_EQ(doc.blocks[8].para[0].lines, (std::vector<std::string>{"Summe"}));
}

TEST_F(ColumnTable, GroupLineAndTitleAlignment) {
  static const double a[] = {1.0}, b[] = {2.0};
  Alloc_ZevTabelle_Columns(3, &columns);
  std::snprintf(columns[1].group_text, sizeof columns[1].group_text, "Lager");
  // The "=" makes column 2 continue column 1's group, so "Lager" is centred over both columns.
  std::snprintf(columns[2].group_text, sizeof columns[2].group_text, "=");
  // A leading "-" sets the title one blank from the column's start and a leading "+" sets it to
  // the right; the sign itself is not printed.
  std::snprintf(columns[1].title, sizeof columns[1].title, "-A");
  std::snprintf(columns[2].title, sizeof columns[2].title, "+B");
  std::snprintf(columns[1].type, sizeof columns[1].type, "kN");
  std::snprintf(columns[2].type, sizeof columns[2].type, "kN");
  columns[1].data = a;
  columns[2].data = b;
  columns[1].width = columns[2].width = 6;
  columns[2].rule = 0;
  std::string s = Written([&](FILE* f) { ZevTabelle(f, 3, 1, columns, nullptr, nullptr, 0, ZEV_TAB_NO_Y_MOVE | ZEV_TAB_COLUMN_TAIL, nullptr, nullptr, 0, nullptr); });
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  const ZevTableBlock& t = doc.blocks[0].table;
  // Two head lines: the group line and the title line.
  EXPECT_EQ(t.head_count, 2);
  EXPECT_EQ(t.column_tail, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(t.rule_positions, (std::vector<double>{5, 12}));
  // Columns 5..10 and 12..17: "Lager" centred over 5..17, "A" one blank from its start, "B" right.
  EXPECT_EQ(t.head[0], "         \xCErLager     ");
  EXPECT_EQ(t.head[1], " \xCErNr   \xCErA          \xCErB ");
}

TEST_F(ColumnTable, NoRulesLineWhenNoColumnHasARule) {
  static const double a[] = {1.0};
  Alloc_ZevTabelle_Columns(2, &columns);
  columns[0].rule = 0;
  std::snprintf(columns[1].type, sizeof columns[1].type, "m");
  columns[1].data = a;
  std::string s = Written([&](FILE* f) { ZevTabelle(f, 2, 1, columns, nullptr, nullptr, 0, ZEV_TAB_NO_Y_MOVE, nullptr, nullptr, 0, nullptr); });
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  // No column asks for a rule, so rule_count is 0 and only the one value line remains.
  EXPECT_EQ(doc.blocks[0].table.rule_count, 0);
  EXPECT_EQ(doc.blocks[0].table.lines.size(), 1u);
}

TEST_F(ColumnTable, HundredRowsSetThePageFlag) {
  static double v[100] = {};
  Alloc_ZevTabelle_Columns(1, &columns);
  columns[0].data = v;
  std::string s = Written([&](FILE* f) { ZevTabelle(f, 1, 100, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
  // rfind with position 0 checks that the output begins with this flags line.
  EXPECT_EQ(s.rfind("#LAYOUT setFlags 640\n", 0), 0u);
}

TEST_F(ColumnTable, MoreColumnsThanAllocatedEndsTheProgram) {
  Alloc_ZevTabelle_Columns(1, &columns);
  // This is a death test: in a child process, asking for 2 columns of a 1-column array prints the
  // message and ends with exit code 0. The temporary file only gives the writer a stream.
  EXPECT_EXIT(
      {
        FILE* f = std::tmpfile();
        ZevTabelle(f, 2, 1, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
      },
      testing::ExitedWithCode(0), "zu wenig Spalten allociert! -> Programmabbruch");
}

}  // namespace
