// Golden report blocks: each writer's output compared byte for byte with a small file that was
// checked by eye once (tests/markup/golden), and the reader's block model of each file compared
// with the model written down here. The test never writes the golden files; it leaves its own
// output in the build tree (actual/) for inspection.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/allocation.h"
#include "text/cp850.h"
#include "markup/arrows_and_marks.h"
#include "markup/contents_entry.h"
#include "markup/free_text.h"
#include "markup/report_lines.h"
#include "markup/user_comment.h"
#include "markup_test_support.h"
#include "zev/markup_reader.h"

namespace {

using markup_test::Written;

// A column table with title lines of all three kinds, units line, rules and every cell marker.
void Write_Column_Table(FILE* f) {
  static const double z[] = {0.0, 0.5, 1.25, 2.0, 2.75, 3.5, 4.0};
  static const double e[] = {1e100, -1e100, 2e100, 3e100, -2e100, -3e100, 12.345};
  static const char schicht[7][8] = {"Sand", "Kies", "Lehm", "Ton", "Schluff", "Fels", "Sand"};
  ZevColumn* c = nullptr;
  Alloc_ZevTabelle_Columns(4, &c);
  std::snprintf(c[1].title, sizeof c[1].title, "z");
  std::snprintf(c[1].type, sizeof c[1].type, "m");
  c[1].width = 6;
  c[1].decimals = 2;
  c[1].data = z;
  std::snprintf(c[2].title, sizeof c[2].title, "%s", "e╬\\ah╬r"_cp);
  std::snprintf(c[2].type, sizeof c[2].type, "%s", "kN/m╬/2╬r"_cp);
  c[2].width = 8;
  c[2].decimals = 2;
  c[2].data = e;
  std::snprintf(c[3].title, sizeof c[3].title, "-Schicht");
  std::snprintf(c[3].type, sizeof c[3].type, "TXT");
  c[3].width = 8;
  c[3].data = schicht;
  const int counts[3] = {1, 2, 1};
  const char* titles[] = {"Belastung infolge Erddruck", " Beton C30/37", " Bewehrung B500A", "ohne Umlagerung"};
  ZevTabelle(f, 4, 7, c, nullptr, nullptr, 0, 0, counts, titles, 0, nullptr);
  Free_And_Null(&c);
}

void Write_Free_Text(FILE* f) {
  Begin_Free_Text(f);
  Print_Free_Text_Line(f, "%s", "Keine Bemessung möglich:"_cp);
  Print_Free_Text_Line(f, "  Wanddicke %.0f cm zu gering", 12.0);
  End_Free_Text(f);
}

// Two paragraphs: a tabbed one (style 5, stops at 4 and 8.5 cm) and a plain one (style 3).
void Write_Paragraph_With_Tabs(FILE* f) {
  const double tabs[] = {4.0, 8.5};
  Set_Para_Text_Style(5);
  Set_Para_Tabs(2, nullptr, tabs, 2);
  Print_Para_Text(f, "Lastfall\xCEt" "Anteil\xCEt" "Wert\n");
  Print_Para_Text(f, "G\xCEt%s\xCEt%.2f kN/m\n", "ständig"_cp, 12.5);
  Reset_Para_Params();
  Set_Para_Text_Style(3);
  Print_Para_Text(f, "Ende der Liste");
  End_Para_Text(f);
}

// A drawing that uses every command number the program writes.
void Write_Drawing(FILE* f) {
  const char* captions[6] = {"Wandskizze", "", "", "", "Maßstab 1:50"_cp, ""};
  Write_Grafic_Header(f, 0, 0, 4, 3, 2, 2, 0, captions);
  std::fprintf(Plot_Stream, " 4 %d\n", 2);             // pen
  std::fprintf(Plot_Stream, " 6 %.2f\n", 0.02);        // line width (section pictures)
  std::fprintf(Plot_Stream, " 7 %d\n", 7);             // colour number
  std::fprintf(Plot_Stream, " 8 %d\n", 6);             // font
  std::fprintf(Plot_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);  // dashed
  std::fprintf(Plot_Stream, " 13 %lf\n", 0.3);         // text height
  Draw_Line(0, 0, 4, 0);
  Draw_Text(1, 1, "Sand");
  Draw_Text_Centered(2, 1, "Kies");
  Grafic_State().text_rotation = std::acos(-1.0) / 2;
  Draw_Text_At_Angle(0.5, 2, "Ton");
  Draw_Text_Rotated(1.5, 2, "Lehm");
  Grafic_State().text_rotation = 0;
  Draw_Fill_Pattern(20);
  const double xs[] = {0, 1, 0}, ys[] = {0, 0, 1};
  Write_Filled_Polygon(3, xs, ys);
  Draw_Filled_Rectangle(3, 1, 2, 0.5);
  Draw_Group_Begin();
  Set_Plot_Colour(255, 0, 0);
  Draw_Group_End();
  Draw_Colour_Command_59();
  Draw_Colour_Command_60();
  Draw_Colour_Command_61();
  std::fprintf(Plot_Stream, " 19 %.1f %.1f %.1f %.1f %.1f\n", 1.0, 2.0, 3.0, 4.0, 5.0);  // section pictures
  std::fprintf(Plot_Stream, " 21 1\n");
  std::fprintf(Plot_Stream, "23 1 20\n");
  std::fprintf(Plot_Stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  Draw_Dimension(0, -0.5, 0.245, -0.5, 0.1, 0.01, 2);  // "24" with raised "5", in the middle
  Draw_Arrow_Labelled(2, 2, std::acos(-1.0) / 2, 0.5, 0.1, 0.06, 2, 0.3, "q = %.1f", 5.0);
  std::fprintf(Plot_Stream, " -1\n");
}

void Write_Contents(FILE* f) {
  Write_Report_Contents(f, 0, "12", "Kelleraußenwand Achse A"_cp);
  Write_Report_Contents(f, 1, nullptr, "Vorschriften");
}

// Font 4096 with 10 pixels per character: 60 characters fit the 600 pixels.
void Write_User_Comment(FILE* f) {
  Set_Text_Width_Function(markup_test::Ten_Pixels_Per_Character);
  Print_User_Comment(f,
                     "Die Wand wurde mit dem Bodengutachten vom 12.03. abgestimmt und ist vor dem "
                     "Verfüllen abzunehmen.\n"_cp
                     "\n"
                     "Bewehrungsplan:http://example.org/plaene/kellerwand-achse-a-revision-7.pdf\n");
}

// A report line, a value list with its first cell at the margin, a legend.
void Write_Report_Lists(FILE* f) {
  Print_Report_Line(f, "Erddruck nach DIN 4085: %d%% Mindesterddruck", 20);
  Set_Value_List_Tabs(0, 28, 30);
  Print_Value_List_Cell(f, "Horizontaler Anteil der Erddruckkraft");
  Print_Value_List_Cell(f, "E╬\\ah╬r"_cp);
  Print_Value_List_Cell(f, "= %.2lf %s", 24.5, "kN/m");
  End_Value_List(f);
  Add_Symbol_Legend_Entry("K╬\\agh╬r"_cp, "Erddruckbeiwert");
  Add_Symbol_Legend_Entry("γ"_cp, "Wichte des Bodens");
  Print_Symbol_Legend(f);
}

struct Golden {
  const char* name;
  void (*write)(FILE*);
};

const Golden Goldens[] = {
    {"column_table.zev", Write_Column_Table}, {"free_text.zev", Write_Free_Text},
    {"paragraph_tabs.zev", Write_Paragraph_With_Tabs}, {"drawing.zev", Write_Drawing},
    {"contents.zev", Write_Contents}, {"user_comment.zev", Write_User_Comment},
    {"report_lists.zev", Write_Report_Lists},
};

std::string Read_File(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Written_Golden(const Golden& g) {
  markup_test::Reset_All_Writers();
  std::string actual = Written(g.write);
  markup_test::Reset_All_Writers();
  std::filesystem::create_directories(KELLERWAND_ACTUAL_DIR);
  std::ofstream(std::filesystem::path(KELLERWAND_ACTUAL_DIR) / g.name, std::ios::binary) << actual;
  return actual;
}

TEST(GoldenBlocks, WritersMatchTheGoldenFilesByteForByte) {
  for (const Golden& g : Goldens) {
    std::filesystem::path golden = std::filesystem::path(KELLERWAND_GOLDEN_DIR) / g.name;
    std::string actual = Written_Golden(g);
    EXPECT_TRUE(std::filesystem::exists(golden)) << golden;
    EXPECT_EQ(actual, Read_File(golden)) << g.name << " (output left in " << KELLERWAND_ACTUAL_DIR << ")\n"
                                         << cp850::To_Utf8(actual);
  }
}

// Block models written down by hand from the mark-up's rules.

ZevBlock Layout(const char* call, std::vector<double> numbers) {
  ZevBlock b;
  b.kind = ZEV_BLOCK_LAYOUT;
  b.layout.call = call;
  b.layout.numbers = std::move(numbers);
  return b;
}

ZevBlock Keyword(ZevBlockKind kind) {
  ZevBlock b;
  b.kind = kind;
  return b;
}

ZevBlock Para(std::vector<ZevParaSection> sections) {
  ZevBlock b;
  b.kind = ZEV_BLOCK_PARA;
  b.para = std::move(sections);
  return b;
}

ZevParaSection Section(int style, std::vector<ZevParaTab> tabs, std::vector<std::string> lines, int break_flags) {
  ZevParaSection s;
  s.params.flags = tabs.empty() ? 0 : 0x40;
  s.params.style = style;
  s.params.tabs = std::move(tabs);
  s.lines = std::move(lines);
  s.end.flags = break_flags;
  return s;
}

ZevCommand Cmd(int code, std::vector<double> numbers, const char* text = nullptr) {
  return ZevCommand{code, std::move(numbers), text ? text : "", text ? 1 : 0};
}

std::vector<ZevBlock> Expected_Column_Table() {
  ZevBlock t = Keyword(ZEV_BLOCK_TABLE);
  t.table.title_counts[0] = 1;
  t.table.title_counts[1] = 2;
  t.table.title_counts[2] = 1;
  t.table.titles = {"Belastung infolge Erddruck", " Beton C30/37", " Bewehrung B500A", "ohne Umlagerung"};
  t.table.head_count = 1;
  t.table.units = 1;
  t.table.rule_count = 3;
  // Widths 4 (Nr), 6 (z), 8 (e_ah), 8 (Schicht): columns start at 0, 5, 12, 21.
  t.table.rule_positions = {5, 12, 21};
  t.table.rules = {{5, 0}, {12, 0}, {21, 0}};
  // Titles centred; "z" and "e_ah" end at the decimal point (columns 8 and 17); "-Schicht"
  // one blank from its column's start.
  t.table.head = {" ╬rNr     ╬rz      ╬re╬\\ah╬r    ╬rSchicht "_cp, "        ╬rm     ╬rkN/m╬/2╬r           "_cp};
  t.table.lines = {
      "   1   0.00      ∞    Sand   "_cp,  //  1e100: " ∞  " at the right end of 8
      "   2   0.50     -∞    Kies   "_cp,  // -1e100
      "   3   1.25    n.e.   Lehm   "_cp,  //  2e100
      "   4   2.00     auto  Ton    "_cp,  //  3e100
      "   5   2.75      ---  Schluff"_cp,  // -2e100
      "   6   3.50           Fels   "_cp,  // -3e100: blanks
      "   7   4.00    12.35  Sand   "_cp,  // 12.345 rounded half up
  };
  return {Layout("setYPositionCM", {1, 0.1}), t, Layout("setYPositionCM", {1, -0.4})};
}

std::vector<ZevBlock> Expected_Free_Text() {
  ZevBlock t = Keyword(ZEV_BLOCK_TABLE);
  t.table.rule_count = -1;
  t.table.lines = {"Keine Bemessung möglich:"_cp, "  Wanddicke 12 cm zu gering"};
  return {t};
}

std::vector<ZevBlock> Expected_Paragraph_With_Tabs() {
  return {Para({Section(5, {{2, 4}, {2, 8.5}}, {"Lastfall╬tAnteil╬tWert"_cp, "G╬tständig╬t12.50 kN/m"_cp}, 0x4),
                Section(3, {}, {"Ende der Liste"}, 0x0)})};
}

std::vector<ZevBlock> Expected_Drawing() {
  ZevBlock g = Keyword(ZEV_BLOCK_GRAFIC);
  g.grafic.caption_present[0] = 1;
  g.grafic.caption_present[4] = 1;
  g.grafic.captions = {"Wandskizze", "Maßstab 1:50"_cp};
  g.grafic.mark = -1;
  g.grafic.extents[1] = 8;  // 4 m at scale 2
  g.grafic.extents[3] = 6;
  g.grafic.commands = {
      Cmd(4, {2}), Cmd(6, {0.02}), Cmd(7, {7}), Cmd(8, {6}), Cmd(38, {2, 0.1, 0.1, 0}), Cmd(13, {0.3}),
      Cmd(1, {0, 0, 8, 0}), Cmd(2, {2, 2}, "Sand"), Cmd(9, {4, 2, 4, 2, 210}, "Kies"),
      Cmd(14, {90, 0}), Cmd(3, {1, 4}, "Ton"), Cmd(14, {90, 0}), Cmd(10, {3, 4, 3, 4, 210}, "Lehm"),
      Cmd(20, {20}), Cmd(18, {3, 0, 0, 2, 0, 0, 2}),
      Cmd(24, {4, 1, 6, 2}),  // corners (6,2) and (4,1) put in the axes' order
      Cmd(30, {}), Cmd(52, {}), Cmd(50, {255, 0, 0}), Cmd(31, {}), Cmd(53, {}),
      Cmd(59, {}), Cmd(60, {}), Cmd(61, {}),
      Cmd(19, {1, 2, 3, 4, 5}), Cmd(21, {1}), Cmd(23, {1, 20}), Cmd(27, {0, 0}, "%FONT%\\UserCommentLogo.ocm"),
      // Dimension 0.245 m at unit 0.01: "24" and raised "5". Size 0.1 cm, scale 2: the line runs
      // 0.05 m beyond both ends (paper -0.1 .. 0.59 at y -1.0); extension lines 0.2 m above and
      // 0.1 m below; ticks +-0.03 m (0.1 * 0.5657 * 1.5 * cos 45 deg / 2); text height 0.21,
      // 0.16 cm above the middle, moved back by half the raised text's width (0.5 * 0.9 * 0.75 *
      // 0.21 = 0.070875) so that the two stand centred; raised text 0.4 * 2 * 0.21 = 0.168
      // behind the value and 0.02625 above it.
      Cmd(30, {}), Cmd(52, {}), Cmd(4, {1}), Cmd(38, {0, 0}),
      Cmd(1, {-0.1, -1, 0.59, -1}), Cmd(1, {0, -0.6, 0, -1.2}), Cmd(1, {0.49, -0.6, 0.49, -1.2}),
      Cmd(1, {-0.06, -1.06, 0.06, -0.94}), Cmd(1, {0.43, -1.06, 0.55, -0.94}),
      Cmd(13, {0.21}), Cmd(8, {6}), Cmd(14, {0, 0}), Cmd(10, {0.174125, -0.84, 0.174125, -0.84, 210}, "24"),
      Cmd(13, {0.1575}), Cmd(14, {0, 0}), Cmd(3, {0.342125, -0.7875}, "5"), Cmd(31, {}), Cmd(53, {}),
      // Arrow up to (2, 2): shaft from the head base (2, 1.9) to the tail (2, 1.5), head corners
      // (2 +- 0.03, 1.9), label 0.06 below the tail, centred below its point (code 226).
      Cmd(30, {}), Cmd(52, {}), Cmd(20, {55}), Cmd(1, {4, 3.8, 4, 3}), Cmd(18, {3, 4, 4, 4.06, 3.8, 3.94, 3.8}),
      Cmd(13, {0.3}), Cmd(8, {6}), Cmd(14, {0, 0}), Cmd(10, {4, 2.88, 4, 2.88, 226}, "q = 5.0"),
      Cmd(31, {}), Cmd(53, {}),
  };
  return {g};
}

std::vector<ZevBlock> Expected_Contents() {
  ZevBlock with_number = Keyword(ZEV_BLOCK_CONTENTS);
  with_number.contents = "POS. 12: Kelleraußenwand Achse A "_cp;
  ZevBlock without = Keyword(ZEV_BLOCK_CONTENTS);
  without.contents = "Vorschriften ";
  return {Keyword(ZEV_BLOCK_NEWPAGE), Layout("setFlags", {896}), Layout("setLayout", {4113}), with_number,
          Layout("setFlags", {896}), Layout("setLayout", {4113}), without};
}

std::vector<ZevBlock> Expected_User_Comment() {
  ZevBlock logo = Keyword(ZEV_BLOCK_GRAFIC);
  logo.grafic.mark = -1;
  logo.grafic.extents[1] = 1.2;
  logo.grafic.extents[2] = 1.2;
  logo.grafic.commands = {Cmd(27, {0, 0}, "%FONT%\\UserCommentLogo.ocm")};
  // 60 characters of 10 pixels fit 600 pixels: a piece ends after its last blank, a piece
  // without blank at its 60th character.
  return {Layout("setFlags", {0x1000000 | 0x8000000 | 512}), Layout("storeYPosition", {1}), logo,
          Layout("pushMargins", {}), Layout("setMarginsCM", {1, 1.4, 0}), Layout("restoreYPosition", {1}),
          Para({Section(4, {},
                        {"Die Wand wurde mit dem Bodengutachten vom 12.03. abgestimmt ",
                         "und ist vor dem Verfüllen abzunehmen."_cp, " ",
                         "Bewehrungsplan:http://example.org/plaene/kellerwand-achse-a-", "revision-7.pdf"},
                        0x2000)}),
          Layout("popMargins", {0x100000}), Layout("setYPositionCM", {4, 0}), Layout("setFlags", {0x2000000})};
}

std::vector<ZevBlock> Expected_Report_Lists() {
  return {Para({Section(3, {}, {"Erddruck nach DIN 4085: 20% Mindesterddruck"}, 0)}),
          Para({Section(7, {{2, 28}, {2, 30}}, {"Horizontaler Anteil der Erddruckkraft╬tE╬\\ah╬r╬t= 24.50 kN/m"_cp}, 0)}),
          // Tab at 1 + 4, the printed width of "Kagh".
          Para({Section(3, {{2, 5}}, {"K╬\\agh╬r╬tErddruckbeiwert"_cp, "γ╬tWichte des Bodens"_cp}, 0)})};
}

TEST(GoldenBlocks, ReaderModelOfEveryGoldenFileIsTheExpectedOne) {
  struct Model {
    const char* name;
    std::vector<ZevBlock> blocks;
  };
  const Model models[] = {
      {"column_table.zev", Expected_Column_Table()}, {"free_text.zev", Expected_Free_Text()},
      {"paragraph_tabs.zev", Expected_Paragraph_With_Tabs()}, {"drawing.zev", Expected_Drawing()},
      {"contents.zev", Expected_Contents()}, {"user_comment.zev", Expected_User_Comment()},
      {"report_lists.zev", Expected_Report_Lists()},
  };
  for (const Model& m : models) {
    ZevDocument doc;
    std::string path = std::string(KELLERWAND_GOLDEN_DIR) + "/" + m.name;
    ASSERT_EQ(Read_Zev_File(path.c_str(), &doc), 0) << m.name << " line " << doc.error_line << ": " << doc.error;
    ASSERT_EQ(doc.blocks.size(), m.blocks.size()) << m.name;
    for (std::size_t k = 0; k < m.blocks.size(); ++k) EXPECT_TRUE(doc.blocks[k] == m.blocks[k]) << m.name << " block " << k;
  }
}

}  // namespace
