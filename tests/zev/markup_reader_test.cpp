// Reader of the report mark-up: hand-written fixtures in the forms the report writers use.
#include "zev/markup_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "text/cp850.h"

namespace {

ZevDocument Parse_Ok(const std::string& text) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(text, &doc), 0) << "line " << doc.error_line << ": " << doc.error;
  return doc;
}

std::string Table_With_Rules(const char* column_line, const char* rules_line) {
  return std::string("#SHOWTABLE\n0 0 0\n") + column_line + "\n" + rules_line + "\n Nr  z\n     m\n   1  0.50\n#END_OF_TEXT\n";
}

TEST(MarkupReader, ReadsRulePositionsInEveryForm) {
  struct Case {
    const char* column_line;
    const char* rules_line;
    std::vector<ZevRule> rules;
  } cases[] = {
      {" 1 1 -1 -1 2", " 5 12", {{5, 0}, {12, 0}}},                                       // whole columns
      {"1 1 -1 -1 1", "13.5", {{13.5, 0}}},                                               // between characters
      {"1 1 -1 -1 2", "3.5 24.5", {{3.5, 0}, {24.5, 0}}},
      {"1 1 -1 -1 3", "6. 26.8 27.2", {{6, 0}, {27, 1}}},                                 // double rule at 27
      {"1 1 -1 -1 5", "6. 26.8 27.2 54.8 55.2", {{6, 0}, {27, 1}, {55, 1}}},
      {" 1 1 -1 -1 2", " 8.000000 16.000000", {{8, 0}, {16, 0}}},                        // "%f"
      {" 1 1 -1 -1 1 0 0 0 0 0 0 0 2", " 5.000000", {{5, 0}}},                           // with the tail
  };
  for (const Case& c : cases) {
    ZevDocument doc = Parse_Ok(Table_With_Rules(c.column_line, c.rules_line));
    ASSERT_EQ(doc.blocks.size(), 1u);
    const ZevTableBlock& t = doc.blocks[0].table;
    EXPECT_EQ(t.rules, c.rules) << c.rules_line;
    EXPECT_EQ(t.head, (std::vector<std::string>{"Nr  z", "    m"}));
    EXPECT_EQ(t.lines, (std::vector<std::string>{"  1  0.50"}));
  }
  ZevDocument tail = Parse_Ok(Table_With_Rules(" 1 1 -1 -1 1 0 0 0 0 0 0 0 2", " 5.000000"));
  EXPECT_EQ(tail.blocks[0].table.column_tail, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(MarkupReader, ReadsTitlesFreeTextAndContents) {
  ZevDocument doc = Parse_Ok(
      "#NEWPAGE\n#LAYOUT setFlags 896\n#CONTENTS\n POS. 3: Kellerwand \n"
      "#SHOWTABLE\n 1 2 1\n Vorschriften\n  Beton C30/37\n  Bewehrung B500A\n ohne Umlagerung\n"
      " 0 0 -1 -1\n Zeile 1\n \n#END_OF_TEXT\n");
  ASSERT_EQ(doc.blocks.size(), 4u);
  EXPECT_EQ(doc.blocks[0].kind, ZEV_BLOCK_NEWPAGE);
  EXPECT_EQ(doc.blocks[1].kind, ZEV_BLOCK_LAYOUT);
  EXPECT_EQ(doc.blocks[2].contents, "POS. 3: Kellerwand ");
  const ZevTableBlock& t = doc.blocks[3].table;
  EXPECT_EQ(t.titles, (std::vector<std::string>{"Vorschriften", " Beton C30/37", " Bewehrung B500A", "ohne Umlagerung"}));
  EXPECT_EQ(t.title_counts[1], 2);
  EXPECT_EQ(t.rule_count, -1);
  EXPECT_TRUE(t.rules.empty());
  EXPECT_EQ(t.lines, (std::vector<std::string>{"Zeile 1", ""}));
}

TEST(MarkupReader, ReadsRunningTextWithBreaksAndTabs) {
  ZevDocument doc = Parse_Ok(
      "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n1 28.5\n-1\n A\xCEtB\n#END_OF_TEXT\n0x1004\n2 0.5\n"
      "0x0\n3\n-1\n C\n#END_OF_TEXT\n0x2000\n-1\n");
  ASSERT_EQ(doc.blocks.size(), 1u);
  const std::vector<ZevParaSection>& p = doc.blocks[0].para;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].params.style, 7);
  EXPECT_EQ(p[0].params.tabs, (std::vector<ZevParaTab>{{2, 4}, {1, 28.5}}));
  EXPECT_EQ(p[0].lines, (std::vector<std::string>{"A\xCEtB"}));
  EXPECT_EQ(p[0].end.flags, 0x1004);
  EXPECT_EQ(p[0].end.spacing, 0.5);
  EXPECT_EQ(p[1].params.style, 3);
  EXPECT_EQ(p[1].end.flags, 0x2000);
}

TEST(MarkupReader, ReadsDrawingsAsCommandLists) {
  ZevDocument doc = Parse_Ok(
      "#SHOWGRAFIC\n 1 0 1\n Wandskizze\n M 1:50\n 0 0 0\n-1\n0.000000 20.000000 0.000000 10.000000\n"
      " 1  0.000000 0.000000 1.000000 2.000000\n"
      " 38 0   0\n 38 2 0.1 0.1 0\n"
      " 9 1.000000 2.000000 1.000000 2.000000 210 \xAEq = 5 kN\xAF\n"
      "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"
      "59\n -1\n"
      "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie C30\n");
  ASSERT_EQ(doc.blocks.size(), 2u);
  const ZevGraficBlock& g = doc.blocks[0].grafic;
  EXPECT_EQ(g.caption_present[0], 1);
  EXPECT_EQ(g.caption_present[2], 1);
  EXPECT_EQ(g.captions, (std::vector<std::string>{"Wandskizze", "M 1:50"}));
  EXPECT_EQ(g.extents[1], 20.0);
  ASSERT_EQ(g.commands.size(), 6u);
  EXPECT_EQ(g.commands[0], (ZevCommand{1, {0, 0, 1, 2}, "", 0}));
  EXPECT_EQ(g.commands[1], (ZevCommand{38, {0, 0}, "", 0}));
  EXPECT_EQ(g.commands[2], (ZevCommand{38, {2, 0.1, 0.1, 0}, "", 0}));
  EXPECT_EQ(g.commands[3], (ZevCommand{9, {1, 2, 1, 2, 210}, "q = 5 kN", 1}));
  EXPECT_EQ(g.commands[4], (ZevCommand{27, {0, 0}, "%FONT%\\UserCommentLogo.ocm", 1}));
  EXPECT_EQ(g.commands[5], (ZevCommand{59, {}, "", 0}));
  EXPECT_EQ(doc.blocks[1].kind, ZEV_BLOCK_XYPLOT);
  EXPECT_EQ(doc.blocks[1].raw.size(), 2u);
}

TEST(MarkupReader, DropsCarriageReturns) {
  ZevDocument doc = Parse_Ok("#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n Text\r\n#END_OF_TEXT\r\n");
  EXPECT_EQ(doc.blocks[0].table.lines, (std::vector<std::string>{"Text"}));
}

TEST(MarkupReader, ReportsMalformedFilesWithTheirLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text\n", 5},                 // not closed
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text\n#SHOWTABLE\n", 5},     // next block inside
      {"#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n", 4},                      // rules line missing
      {"Text outside\n", 1},
      {"#UNKNOWN\n", 1},
      {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 2 0 0 \xAEText\n -1\n", 6},  // text without 0xAF
      {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n", 7},           // no end line
      {"\n#SHOWPARA\n0x0\n3\n-1\n Text\n#END_OF_TEXT\n0x0\n", 9},            // final -1 missing
      {"\n#SHOWPARA\n0x1\n3\n-1\n", 3},                                       // writer lines unknown
  };
  for (const Case& c : cases) {
    ZevDocument doc;
    EXPECT_EQ(Parse_Zev_Text(c.text, &doc), -1) << cp850::To_Utf8(c.text);
    EXPECT_EQ(doc.error_line, c.line) << cp850::To_Utf8(c.text) << ": " << doc.error;
    EXPECT_FALSE(doc.error.empty());
  }
}

// The end mark of a whole report: the last line that is not empty. It is no block, so the
// blocks of a report read the same with and without it; anywhere else, or spelt otherwise, it is
// an ordinary layout line and the report counts as cut.
TEST(MarkupReader, EndMarkIsTheLastLineOfAWholeReport) {
  const std::string body = "#CONTENTS\n POS. 1 \n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n#END_OF_TEXT\n";
  const std::string mark = std::string(ZEV_END_MARK_LINE) + "\n";
  ZevDocument plain = Parse_Ok(body);
  EXPECT_EQ(plain.end_mark, 0);
  struct Case {
    std::string text;
    int end_mark;
    std::size_t blocks;
  };
  const Case cases[] = {
      {body + mark, 1, 2},
      {body + std::string(ZEV_END_MARK_LINE), 1, 2},             // without its line end
      {body + std::string(ZEV_END_MARK_LINE) + "\r\n\n \n", 1, 2},  // CR, empty lines after it
      {mark + body, 0, 3},                                        // not at the end: a layout line
      {body + mark + "#NEWPAGE\n", 0, 4},                         // something after it
      {body + "#LAYOUT resetMaxMargin\n", 0, 3},                  // the call without the mark's text
      {std::string(ZEV_END_MARK_LINE).substr(0, 30) + "\n", 0, 2},  // cut inside the mark: a fault
  };
  for (const Case& c : cases) {
    ZevDocument doc;
    Parse_Zev_Text_Recovering(c.text, &doc);
    EXPECT_EQ(doc.end_mark, c.end_mark) << c.text;
    EXPECT_EQ(doc.blocks.size(), c.blocks) << c.text;
    if (c.end_mark == 1) {
      EXPECT_EQ(doc.blocks, plain.blocks);
      EXPECT_TRUE(doc.faults.empty());
    }
  }
  // A mark that is not at the end reads as a layout line that resets the max margin (so an
  // earlier reader, which knows no mark, reads the mark at the end so too).
  ZevDocument early = Parse_Ok(mark + body);
  ASSERT_EQ(early.blocks[0].kind, ZEV_BLOCK_LAYOUT);
  EXPECT_EQ(early.blocks[0].layout.call, "resetMaxMargin");
  EXPECT_EQ(early.blocks[0].layout.text, "Ende des Berichts");
}

TEST(MarkupReader, MissingFileIsAnError) {
  ZevDocument doc;
  EXPECT_EQ(Read_Zev_File("/nonexistent/report.zev", &doc), -1);
  EXPECT_NE(doc.error.find("cannot open"), std::string::npos);
}

}  // namespace

namespace {

// The renderer's reader keeps what it can of a damaged file and marks each fault's place.
TEST(MarkupReader, RecoveringReadKeepsDamagedBlocksAndMarksTheFaults) {
  const char* text =
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n A\n B\n"                     // 1-5: not closed
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n"      // 6-11: no -1
      "#BOGUS\n junk\n#END_OF_TEXT\n"                              // 12-14
      "#LAYOUT setFlags 896\n";                                    // 15
  ZevDocument strict;
  EXPECT_EQ(Parse_Zev_Text(text, &strict), -1);
  EXPECT_EQ(strict.error_line, 6);
  EXPECT_TRUE(strict.blocks.empty());

  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text_Recovering(text, &doc), 3);
  EXPECT_EQ(doc.error_line, 6);
  std::vector<ZevBlockKind> kinds;
  for (const ZevBlock& b : doc.blocks) kinds.push_back(b.kind);
  EXPECT_EQ(kinds, (std::vector<ZevBlockKind>{ZEV_BLOCK_TABLE, ZEV_BLOCK_FAULT, ZEV_BLOCK_GRAFIC, ZEV_BLOCK_FAULT,
                                              ZEV_BLOCK_FAULT, ZEV_BLOCK_LAYOUT}));
  EXPECT_EQ(doc.block_lines, (std::vector<int>{1, 6, 6, 12, 12, 15}));
  EXPECT_EQ(doc.blocks[0].damaged, 1);
  EXPECT_EQ(doc.blocks[0].table.lines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(doc.blocks[2].grafic.commands.size(), 1u);
  EXPECT_EQ(doc.blocks[3].fault, (ZevFault{12, "drawing not closed by -1"}));
  EXPECT_EQ(doc.blocks[4].fault, (ZevFault{12, "unknown keyword line \"#BOGUS\""}));
  EXPECT_EQ(doc.blocks[5].damaged, 0);

  // A whole file reads the same both ways.
  ZevDocument a, b;
  const char* good = "#NEWPAGE\n#CONTENTS\n X \n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n A\n#END_OF_TEXT\n";
  EXPECT_EQ(Parse_Zev_Text(good, &a), 0);
  EXPECT_EQ(Parse_Zev_Text_Recovering(good, &b), 0);
  EXPECT_EQ(a.blocks, b.blocks);
}

// The renderer's block-by-block read gives, read to its end, what the whole recovering read
// gives: damaged blocks with their fault blocks, lines, the end mark; an empty file; a file
// that is not there.
TEST(MarkupReader, BlockStreamReadsWhatTheWholeReadReads) {
  const std::string damaged =
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n A\n B\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n"
      "#BOGUS\n junk\n#END_OF_TEXT\n"
      "#LAYOUT setFlags 896\n";
  std::string whole = "#NEWPAGE\r\n#CONTENTS\n X \n\n#SHOWPARA\n0x0000\n Text\n0x0000\n-1\n";
  // A drawing longer than a page of memory, so that the pages already read are given back.
  whole += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n";
  for (int k = 0; k < 3000; ++k) whole += " 1 0 0 " + std::to_string(k % 10) + " 1\n";
  whole += "-1\n";
  whole += std::string(ZEV_END_MARK_LINE) + "\n";
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  for (const std::string& text : {damaged, whole, std::string()}) {
    const std::string path = (dir / ("block_stream_" + std::to_string(text.size()) + ".zev")).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    ZevDocument expected, streamed;
    const int faults = Read_Zev_File_Recovering(path.c_str(), &expected);
    ZevBlockStream* stream = Open_Zev_Block_Stream(path.c_str(), &streamed);
    ASSERT_NE(stream, nullptr);
    std::size_t steps = 0;
    while (Read_Zev_Block(stream)) {
      ++steps;
      EXPECT_LE(streamed.blocks.size(), 2 * steps) << "one block a step (with its fault block)";
    }
    Close_Zev_Block_Stream(stream);
    std::remove(path.c_str());
    EXPECT_EQ(streamed.blocks, expected.blocks) << text.size();
    EXPECT_EQ(streamed.block_lines, expected.block_lines);
    EXPECT_EQ(streamed.faults, expected.faults);
    EXPECT_EQ(int(streamed.faults.size()), faults);
    EXPECT_EQ(streamed.end_mark, expected.end_mark);
    EXPECT_EQ(streamed.error_line, expected.error_line);
  }
  ZevDocument none;
  EXPECT_EQ(Open_Zev_Block_Stream("/nonexistent/report.zev", &none), nullptr);
  EXPECT_NE(none.error.find("cannot open"), std::string::npos);
}

}  // namespace
