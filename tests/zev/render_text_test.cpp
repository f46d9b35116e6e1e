// Report text as the renderer splits it: switches, groups, and bytes to Unicode.
#include "zev/render_text.h"

#include <gtest/gtest.h>

#include "text/cp850.h"
#include "zev/string_length.h"

namespace {

TEST(RenderText, EveryByteShowsAPrintableCharacter) {
  for (int b = 0; b < 256; ++b) {
    char32_t c = Zev_Char(static_cast<unsigned char>(b));
    EXPECT_GE(c, U' ') << b;
    EXPECT_NE(c, U'\x7F') << b;
  }
  for (const cp850::SymbolByte& s : cp850::Viewer_Symbols) EXPECT_EQ(Zev_Char(s.byte), s.symbol);
  EXPECT_EQ(Zev_Char(0xBA), U'α');
  EXPECT_EQ(Zev_Char(0xE0), U'α');
  EXPECT_EQ(Zev_Char(0x84), U'ä');
  EXPECT_EQ(Zev_Char(0x88), U'⇒');  // the report's arrow byte
  EXPECT_EQ(Zev_Char('\t'), U' ');
}

TEST(RenderText, SwitchesSplitRunsAndGroupsMarkRows) {
  ZevLineMarks marks;
  std::vector<ZevTextRun> runs = Split_Zev_Text("A╬\\sb╬r = 5 kN/m╬/2╬r ╬{╬L 0 -1 -1 1.000000 1.000000 }"_zev, &marks);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "A");
  EXPECT_EQ(runs[1].text, "sb");
  EXPECT_EQ(runs[1].style, ZEV_STYLE_INDEX);
  EXPECT_EQ(runs[2].text, " = 5 kN/m");
  EXPECT_EQ(runs[3].text, "2");
  EXPECT_EQ(runs[3].style, ZEV_STYLE_EXPONENT);
  EXPECT_EQ(runs[4].text, " ");
  EXPECT_EQ(marks.rule_under, 1);

  ZevLineMarks sum;
  Split_Zev_Text(" 12.5 ╬{╬L 0 -1 -1 0.000000 0.000000 }"_zev, &sum);
  EXPECT_EQ(sum.rule_under, 2);

  // A framed group prints nothing: its number names the edges of the line's frame (0x0D00 top
  // and sides, 0x0500 sides, 0x0700 bottom and sides); other bits are ignored.
  ZevLineMarks framed;
  runs = Split_Zev_Text(" ╬{╬R3328}Hinweis ╬bfett╬r╬t╬uunter╬_"_zev, &framed);
  EXPECT_EQ(framed.frame, ZEV_FRAME_TOP | ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT);
  EXPECT_EQ(runs[0].text, " Hinweis ");
  EXPECT_EQ(runs[1].text, "fett");
  EXPECT_EQ(runs[1].style, ZEV_STYLE_BOLD);
  EXPECT_EQ(runs[2].tab, 1);
  EXPECT_EQ(runs[2].text, "unter");
  EXPECT_EQ(runs[2].style, ZEV_STYLE_UNDERLINE);
  EXPECT_EQ(Zev_Plain_Utf8("σ╬\\Ed╬r ≤ f╬\\yd╬X╬"_zev), "σEd ≤ fyd");
  struct FrameCase {
    const char* line;
    int edges;
  };
  for (const FrameCase& c : {FrameCase{" ╬{╬R1280} x"_zev, ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT},
                             FrameCase{" ╬{╬R1792}"_zev, ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT | ZEV_FRAME_BOTTOM},
                             FrameCase{" ╬{╬R3}"_zev, 0}, FrameCase{" ╬{╬R-1}"_zev, 0},
                             FrameCase{" ╬{╬R 65280}"_zev, 0x0F00}}) {  // 0xFF00: only the edge bits count
    ZevLineMarks m;
    EXPECT_EQ(Zev_Plain_Utf8(c.line).find('('), std::string::npos) << c.line;
    Split_Zev_Text(c.line, &m);
    EXPECT_EQ(m.frame, c.edges) << c.line;
  }
}

// Tables line up because every printed character takes one cell: the renderer's count of
// printed characters is the writers' measure (MT_String_Length) for every kind of line.
TEST(RenderText, PrintedCharactersAgreeWithTheWritersMeasure) {
  for (const char* line : {"    1   0.00      ∞    Sand   "_zev, " ╬rNr ╬rz      ╬re╬\\ah╬r    ╬rSchicht "_zev,
                           "         ╬rm     ╬rkN/m╬/2╬r           "_zev, " 12.5 ╬{╬L 0 -1 -1 1.000000 1.000000 }"_zev,
                           "╬H╬NWandabmessungen ╬_nicht╬r da"_zev}) {
    int cells = 0;
    for (const ZevTextRun& r : Split_Zev_Text(line, nullptr)) cells += r.chars + r.tab;
    EXPECT_EQ(cells, MT_String_Length(line)) << cp850::To_Utf8(line);
  }
}

}  // namespace
