// Report renderer: the golden mark-up files and hand-made reports rendered to PDF and PNG, and
// checked through what a reader of the PDF sees (pdftotext, word boxes) and through pixels.
#include "zev/report_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "render_test_support.h"
#include "zev/render_page.h"

namespace {

using render_test::Pdf_Text;
using render_test::Png;
using render_test::Read_File;
using render_test::ScratchDir;
using render_test::Write_File;

const std::string Golden = KELLERWAND_GOLDEN_DIR;

// Page geometry written down by hand (A4 210 x 297 mm; text area from 2.0 cm on the left,
// 2.2 cm from the top to 1.5 cm above the bottom: 29.7 - 2.2 - 1.5 = 26.0 cm high).
constexpr double Pt_Per_Cm = 72.0 / 2.54;
constexpr double Left_Pt = 2.0 * Pt_Per_Cm;
constexpr double Top_Pt = 2.2 * Pt_Per_Cm;
// DejaVu Sans Mono advances 1233/2048 em; tables are set at 8.5 pt.
constexpr double Cell_Pt = 1233.0 / 2048.0 * 8.5;

int Render(const std::string& report_text, const std::string& report, const std::string& pdf,
           ZevRenderResult* result, const std::string& png_dir = "", double dpi = 150) {
  Write_File(report, report_text);
  ZevRenderOptions options;
  options.png_dir = png_dir;
  options.png_dpi = dpi;
  return Render_Zev_File(report.c_str(), pdf.c_str(), options, result);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Whether some line of the extracted text has exactly these words.
bool Has_Line_Of_Words(const std::string& text, const std::vector<std::string>& words) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (Words(line) == words) return true;
  return false;
}

void Expect_No_Raw_Bytes(const std::string& text, const std::string& name) {
  for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\f') << name << ": control byte " << int(c);
  EXPECT_EQ(text.find("╬"), std::string::npos) << name << ": a switch byte reached the page";
  EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << name << ": replacement character";
  EXPECT_EQ(text.find("«"), std::string::npos) << name;
  EXPECT_EQ(text.find("»"), std::string::npos) << name;
}

// A free-text block of the given lines (each written with its leading blank).
std::string Free_Text(const std::vector<std::string>& lines) {
  std::string s = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (const std::string& l : lines) s += " " + l + "\n";
  return s + "#END_OF_TEXT\n";
}

std::vector<std::string> Numbered(const std::string& stem, int n) {
  std::vector<std::string> v;
  for (int k = 1; k <= n; ++k) v.push_back(stem + " " + std::to_string(k));
  return v;
}

TEST(ReportRenderer, GoldenFilesGiveTheirTextsAsUnicode) {
  ScratchDir dir("golden");
  struct Case {
    const char* file;
    std::vector<const char*> texts;  // UTF-8, each must be in the extracted text
  } cases[] = {
      {"column_table.zev", {"Belastung infolge Erddruck", "Beton C30/37", "Bewehrung B500A", "ohne Umlagerung", "Schicht"}},
      {"contents.zev", {"POS. 12: Kelleraußenwand Achse A", "Vorschriften"}},
      {"drawing.zev", {"Wandskizze", "Maßstab 1:50", "Sand", "Kies", "Ton", "Lehm", "q = 5.0", "24"}},
      {"free_text.zev", {"Keine Bemessung möglich:", "Wanddicke 12 cm zu gering"}},
      {"paragraph_tabs.zev", {"Lastfall", "ständig", "12.50 kN/m", "Ende der Liste"}},
      {"report_lists.zev", {"Erddruck nach DIN 4085: 20% Mindesterddruck", "Horizontaler Anteil der Erddruckkraft",
                            "= 24.50 kN/m", "Erddruckbeiwert", "γ", "Wichte des Bodens"}},
      {"user_comment.zev", {"Die Wand wurde mit dem Bodengutachten vom 12.03. abgestimmt", "Verfüllen"}},
  };
  for (const Case& c : cases) {
    std::string pdf = dir / (std::string(c.file) + ".pdf");
    ZevRenderResult result;
    ASSERT_EQ(Render_Zev_File((Golden + "/" + c.file).c_str(), pdf.c_str(), {}, &result), ZEV_RENDER_OK) << c.file;
    EXPECT_TRUE(result.faults.empty()) << c.file << ": " << result.faults[0].message;
    EXPECT_EQ(result.pages, 1) << c.file;
    std::string text = Pdf_Text(pdf);
    for (const char* t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << c.file << ": " << t << "\n" << text;
    Expect_No_Raw_Bytes(text, c.file);
  }
}

// Every content line of the golden column table shows up as a line of the same words: the
// padded cells, the infinity signs and the markers "n.e.", "auto", "---" as the writer left them.
TEST(ReportRenderer, TableLinesOfTheGoldenTableKeepTheirCells) {
  ScratchDir dir("table_lines");
  std::string pdf = dir / "t.pdf";
  ASSERT_EQ(Render_Zev_File((Golden + "/column_table.zev").c_str(), pdf.c_str(), {}, nullptr), ZEV_RENDER_OK);
  std::string text = Pdf_Text(pdf);
  ZevDocument doc;
  ASSERT_EQ(Read_Zev_File((Golden + "/column_table.zev").c_str(), &doc), 0);
  const ZevTableBlock* table = nullptr;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE) table = &b.table;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->lines.size(), 7u);
  for (const std::string& line : table->lines)
    EXPECT_TRUE(Has_Line_Of_Words(text, Words(cp850::To_Utf8(line)))) << cp850::To_Utf8(line) << "\n" << text;
  EXPECT_TRUE(Has_Line_Of_Words(text, {"1", "0.00", "∞", "Sand"}));
  EXPECT_TRUE(Has_Line_Of_Words(text, {"2", "0.50", "-∞", "Kies"}));
}

TEST(ReportRenderer, SymbolBytesAndRelationSignsBecomeUnicode) {
  ScratchDir dir("symbols");
  std::string symbols;
  std::string expected;
  for (const cp850::SymbolByte& s : cp850::Viewer_Symbols) {
    symbols += ' ';
    symbols += static_cast<char>(s.byte);
    expected += ' ';
    cp850::Append_Utf8(expected, s.symbol);
  }
  std::string report = Free_Text({symbols, "σ╬\\Ed╬r ≤ f╬\\yd╬r = 435 N/mm╬/2╬r"_zev, "ε ≥ 2.0 ‰"_zev,
                                   "α╬\\cc╬r = 0.85"_zev, "Ø 12 ╬bfett╬r ╬uunter╬r"_zev});
  std::string pdf = dir / "s.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "s.zev", pdf, &result), ZEV_RENDER_OK);
  std::string text = Pdf_Text(pdf);
  EXPECT_TRUE(Has_Line_Of_Words(text, Words(expected))) << text;
  for (const char* t : {"≤", "≥", "σ", "ε", "‰", "α", "Ø", "435 N/mm", "0.85", "fett", "unter"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  Expect_No_Raw_Bytes(text, "symbols");
}

// A table whose rules line holds a single rule at column 6 and a double rule ("26.8 27.2") at
// column 27. At 300 dpi the rule's centre lies at x = 2.0 cm + (column + 0.5) cells.
TEST(ReportRenderer, DoubleRuleShowsAsTwoLines) {
  ScratchDir dir("rules");
  std::string row(40, 'M');
  row[5] = row[6] = row[7] = ' ';
  row[26] = row[27] = row[28] = ' ';
  std::string report = "#SHOWTABLE\n0 0 0\n 1 0 -1 -1 3\n 6. 26.8 27.2\n " + row + "\n";
  for (int k = 0; k < 6; ++k) report += " " + row + "\n";
  report += "#END_OF_TEXT\n";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "r.zev", dir / "r.pdf", &result, dir / "png", 300), ZEV_RENDER_OK);
  Png png(dir / "png/page_001.png");
  ASSERT_TRUE(png.Ok());
  const double k = 300.0 / 72.0;
  const int y = int((Top_Pt + 3.5 * 0.38 * Pt_Per_Cm) * k);  // inside the third row
  auto dark_runs = [&](int column) {
    int x1 = int((Left_Pt + column * Cell_Pt) * k) + 1, x2 = int((Left_Pt + (column + 1) * Cell_Pt) * k) - 1;
    int runs = 0;
    bool in = false;
    for (int x = x1; x <= x2; ++x) {
      bool d = png.Dark(x, y);
      if (d && !in) ++runs;
      in = d;
    }
    return runs;
  };
  EXPECT_EQ(dark_runs(6), 1);
  EXPECT_EQ(dark_runs(27), 2);
  // The blank cells beside the rules stay clean: both lines lie inside column 27.
  EXPECT_EQ(dark_runs(26), 0);
  EXPECT_EQ(dark_runs(28), 0);
  EXPECT_EQ(dark_runs(5), 0);
}

// A drawing of 4 x 4 cm (extents 0 4 0 4, y upwards) at the top of the text area: a rectangle
// in palette colour 7 (0x000081), a square in RGB (200, 0, 0) and, after pattern 0, an
// unfilled square.
TEST(ReportRenderer, FilledShapesOfADrawingShowTheirColours) {
  ScratchDir dir("fill");
  std::string report =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 0.000000 4.000000\n"
      " 7 7\n 24  0.2 0.2 0.8 0.8\n"
      "50 200 0 0\n 18 4 1 1 3 1 3 3 1 3 \n"
      " 20  0\n 18 4 3.2 0.2 3.8 0.2 3.8 0.8 3.2 0.8 \n"
      " -1\n";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "d.zev", dir / "d.pdf", &result, dir / "png", 150), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  Png png(dir / "png/page_001.png");
  ASSERT_TRUE(png.Ok());
  const double k = 150.0 / 72.0;
  auto at = [&](double x_cm, double y_cm) {  // drawing point -> pixel (y runs up from 4 cm)
    return png.At(int((Left_Pt + x_cm * Pt_Per_Cm) * k), int((Top_Pt + (4.0 - y_cm) * Pt_Per_Cm) * k));
  };
  EXPECT_EQ(at(2.0, 2.0), 0xC80000u);
  EXPECT_EQ(at(0.5, 0.5), 0x000081u);
  EXPECT_EQ(at(3.5, 0.5), 0xFFFFFFu);
}

// Anchored texts (9, 10) read their code along the drawing's own axes: "stands above" (V 0)
// is towards larger y, "begins at" (H 1) towards larger x, so on a drawing whose y runs downwards
// (depth) the text of code 201 stands below its point on paper, and one of 225 above it. Each
// case is a drawing of 3 x 3 cm (3.0 + 0.6 cm gap: the seven follow each other on one page, the
// k-th 3.6 k cm below the top of the text area) with one label "HHH" (no descenders, no ink
// left of its start) of capital height 0.4 cm; the ink must lie in the expected quarter around
// the anchor and nowhere else.
TEST(ReportRenderer, AnchoredTextsFollowTheDrawingsAxes) {
  struct Case {
    const char* extents;
    const char* command;  // the anchored text
    double ax, ay;        // the anchor on paper, cm from the drawing's left and top edge
    bool right, below;    // where the text must stand on paper
  } cases[] = {
      {"0 3 0 3", " 9 1.5 1.5 1.5 1.5 201", 1.5, 1.5, true, false},    // y upwards: as on paper
      {"0 3 0 3", " 9 1.5 1.5 1.5 1.5 228", 1.5, 1.5, false, true},
      {"0 3 3 0", " 9 1.5 1.5 1.5 1.5 201", 1.5, 1.5, true, true},     // depth: above is lower
      {"0 3 3 0", " 10 1.5 1.5 1.5 1.5 225", 1.5, 1.5, true, false},   // ... and below higher
      {"3 0 0 3", " 9 1.5 1.5 1.5 1.5 201", 1.5, 1.5, false, false},   // x to the left
      {"3 0 3 0", " 9 1.5 1.5 1.5 1.5 228", 1.5, 1.5, true, false},    // both reversed
      // a box on a depth drawing: 201 begins at its left edge and stands on its edge of
      // smaller depth (the upper one on paper), inside the box
      {"0 3 3 0", " 9 0.5 0.5 2.5 2.5 201", 0.5, 0.5, true, true},
  };
  std::string report;
  for (const Case& c : cases)
    report += std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.extents + "\n 13 0.4\n 14 0 0\n" + c.command +
              " \xAEHHH\xAF\n -1\n";
  ScratchDir dir("anchors");
  ZevRenderResult result;
  const double dpi = 150, k = dpi / 72.0;
  ASSERT_EQ(Render(report, dir / "a.zev", dir / "a.pdf", &result, dir / "png", dpi), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_EQ(result.pages, 1);
  Png png(dir / "png/page_001.png");
  ASSERT_TRUE(png.Ok());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const double top = Top_Pt + 3.6 * double(i) * Pt_Per_Cm;
    const int px = int(std::lround((Left_Pt + c.ax * Pt_Per_Cm) * k));
    const int py = int(std::lround((top + c.ay * Pt_Per_Cm) * k));
    const int reach = int(1.4 * Pt_Per_Cm * k);  // the label is about 1.2 cm wide
    int ink[2][2] = {};  // [below][right], two pixels next to the anchor's lines left out
    for (int y = py - reach; y <= py + reach; ++y)
      for (int x = px - reach; x <= px + reach; ++x)
        if (std::abs(x - px) > 2 && std::abs(y - py) > 2 && png.Dark(x, y)) ++ink[y > py][x > px];
    for (int b = 0; b < 2; ++b)
      for (int r = 0; r < 2; ++r) {
        if (b == int(c.below) && r == int(c.right))
          EXPECT_GT(ink[b][r], 200) << "case " << i << ": no text where expected";
        else
          EXPECT_EQ(ink[b][r], 0) << "case " << i << ": text " << (b ? "below" : "above") << " and "
                                  << (r ? "right" : "left") << " of its anchor";
      }
  }
}

// Five free-text blocks of 30 lines (30 x 0.38 = 11.4 cm, and 0.5 cm below each: two fit in
// 26.0 cm, a third does not) and one of 80 lines (30.4 cm, taller than a page: split after
// floor(26.0 / 0.38) = 68 lines). Pages: [1 2] [3 4] [5] [long 1-68] [long 69-80] = 5.
TEST(ReportRenderer, BlocksThatDoNotFitStartNewPagesUnderTheContentsEntry) {
  ScratchDir dir("pages");
  std::string report = "#NEWPAGE\n#LAYOUT setFlags 896\n#LAYOUT setLayout 4113\n#CONTENTS\n POS. 7: Testwand \n";
  for (int t = 1; t <= 5; ++t) report += Free_Text(Numbered("Tabelle " + std::to_string(t) + " Zeile", 30));
  report += Free_Text(Numbered("Lang Zeile", 80));
  std::string pdf = dir / "p.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "p.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 5);
  const char* first_on_page[] = {"Tabelle 1 Zeile 1\n", "Tabelle 3 Zeile 1\n", "Tabelle 5 Zeile 1\n", "Lang Zeile 1\n",
                                 "Lang Zeile 69\n"};
  for (int page = 1; page <= 5; ++page) {
    std::string text = Pdf_Text(pdf, page, page, "-raw");
    EXPECT_NE(text.find("POS. 7: Testwand"), std::string::npos) << "page " << page;
    EXPECT_NE(text.find(first_on_page[page - 1]), std::string::npos) << "page " << page << "\n" << text;
  }
  EXPECT_NE(Pdf_Text(pdf, 4, 4, "-raw").find("Lang Zeile 68\n"), std::string::npos);
  EXPECT_NE(Pdf_Text(pdf, 2, 2, "-raw").find("Tabelle 4 Zeile 30\n"), std::string::npos);
}

// Word boxes of a PDF page (pdftotext -bbox): the first box of a word.
struct Box {
  double x = -1, y = -1;
};
Box Word_Box(const std::string& pdf, int page, const std::string& word) {
  std::string html = Pdf_Text(pdf, page, page, "-bbox");
  std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
  std::smatch m;
  if (!std::regex_search(html, m, re)) return {};
  return {std::stod(m[1]), std::stod(m[2])};
}

TEST(ReportRenderer, LayoutLinesMoveMarginsAndPositions) {
  ScratchDir dir("layout");
  std::string report = Free_Text(Numbered("Erste", 20));  // 20 x 0.38 + 0.5 = 8.1 cm
  report += "#LAYOUT reserveSpaceCM 18\n";                // 8.1 + 18 > 26.0: a new page
  report += Free_Text({"Zweite"});
  report += "#LAYOUT reserveSpaceCM 17\n";                // room enough: no new page
  report += "#LAYOUT storeYPosition 2\n#LAYOUT pushMargins\n#LAYOUT setMarginsCM 1 5 0\n";
  report += Free_Text({"Rechts", "R2", "R3"});
  report += "#LAYOUT popMargins 0\n#LAYOUT restoreYPosition 2\n";
  report += Free_Text({"Links"});
  report += "#LAYOUT setYPositionCM 4 0\n";               // below the longer column
  report += Free_Text({"Unten"});
  report += "#LAYOUT setYPositionCM 1 2\n";               // 2 cm further down
  report += Free_Text({"Tiefer"});
  std::string pdf = dir / "l.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "l.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_EQ(result.pages, 2);
  EXPECT_GE(Word_Box(pdf, 1, "Erste").x, 0);
  Box zweite = Word_Box(pdf, 2, "Zweite"), rechts = Word_Box(pdf, 2, "Rechts"), links = Word_Box(pdf, 2, "Links");
  Box unten = Word_Box(pdf, 2, "Unten"), tiefer = Word_Box(pdf, 2, "Tiefer");
  ASSERT_GE(zweite.x, 0);
  ASSERT_GE(rechts.x, 0);
  ASSERT_GE(links.x, 0);
  EXPECT_NEAR(rechts.x - zweite.x, 5.0 * Pt_Per_Cm, 0.5);
  EXPECT_NEAR(links.x, zweite.x, 0.5);
  EXPECT_NEAR(links.y, rechts.y, 0.5);
  // "Rechts" has 3 lines + 0.5 cm below: "Unten" starts 3 x 0.38 + 0.5 = 1.64 cm lower.
  EXPECT_NEAR(unten.y - rechts.y, 1.64 * Pt_Per_Cm, 0.5);
  // "Unten": 0.38 + 0.5 cm, then 2 cm.
  EXPECT_NEAR(tiefer.y - unten.y, 2.88 * Pt_Per_Cm, 0.5);
}

// The left margin is absolute and stays inside the text area: (1, 0.4, 0) indents by 0.4 cm,
// (1, 0, 0) goes back, and a negative left margin (the undo of an indent written as a shift) is
// read as 0, never as a margin left of the text area.
TEST(ReportRenderer, MarginsAreAbsoluteAndStayInsideTheTextArea) {
  ScratchDir dir("margins");
  std::string report = Free_Text({"Anfang"});
  report += "#LAYOUT setMarginsCM 1 0.4 0\n";
  report += Free_Text({"Eingerueckt"});
  report += "#LAYOUT setMarginsCM 1 0 0\n";
  report += Free_Text({"Zurueck"});
  report += "#LAYOUT setMarginsCM 1 0.4 0\n#LAYOUT setMarginsCM 1 -0.4 0\n";
  report += Free_Text({"Negativ"});
  std::string pdf = dir / "m.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "m.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  Box anfang = Word_Box(pdf, 1, "Anfang"), ein = Word_Box(pdf, 1, "Eingerueckt");
  Box zurueck = Word_Box(pdf, 1, "Zurueck"), negativ = Word_Box(pdf, 1, "Negativ");
  ASSERT_GE(anfang.x, 0);
  ASSERT_GE(negativ.x, 0);
  EXPECT_NEAR(ein.x - anfang.x, 0.4 * Pt_Per_Cm, 0.5);
  EXPECT_NEAR(zurueck.x, anfang.x, 0.5);
  EXPECT_NEAR(negativ.x, anfang.x, 0.5);
}

// A move up after a table takes back the gap below it, never the table: the legend written
// 0.6 cm up after a table (gap 0.5 cm) starts at the table's end, below its last row. After a
// heading, a move up of 0.3 cm keeps its full effect.
TEST(ReportRenderer, MoveUpStopsAtTheLastBlock) {
  ScratchDir dir("moveup");
  std::string report = Free_Text({"Kopf"});
  report += "#LAYOUT setYPositionCM 1 -0.3\n";
  report += Free_Text({"Zeile", "Letzte"});
  report += "#LAYOUT setYPositionCM 1 -0.6\n";
  report += Free_Text({"Legende"});
  std::string pdf = dir / "u.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "u.zev", pdf, &result), ZEV_RENDER_OK);
  Box kopf = Word_Box(pdf, 1, "Kopf"), zeile = Word_Box(pdf, 1, "Zeile");
  Box letzte = Word_Box(pdf, 1, "Letzte"), legende = Word_Box(pdf, 1, "Legende");
  ASSERT_GE(legende.y, 0);
  // "Kopf": one line 0.38 + gap 0.5 − 0.3 cm.
  EXPECT_NEAR(zeile.y - kopf.y, 0.58 * Pt_Per_Cm, 0.5);
  // The legend follows the last row by one line (0.38 cm): the 0.6 cm up ended at the table.
  EXPECT_NEAR(legende.y - letzte.y, 0.38 * Pt_Per_Cm, 0.5);
}

// A drawing of a picture of the viewer's picture folder (command 27), which cannot be shown,
// leaves no frame and no file name over the text and takes no room: the wall report's
// reinforcement picture stood as an empty frame over the check lists.
TEST(ReportRenderer, PictureThatCannotBeShownLeavesNoFrame) {
  ScratchDir dir("picture");
  std::string report = Free_Text({"Oben"});
  report += "#LAYOUT setYPositionCM 1 -0.6\n";
  report += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.5 0 4.5\n27 0 4.5 %FONT%\\ocm45\\beam_bem45.ocm\n-1\n";
  report += Free_Text({"Unten"});
  std::string pdf = dir / "b.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "b.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_EQ(Pdf_Text(pdf).find("beam_bem45"), std::string::npos);
  Box oben = Word_Box(pdf, 1, "Oben"), unten = Word_Box(pdf, 1, "Unten");
  ASSERT_GE(unten.y, 0);
  // "Oben": one line (0.38 cm) and its gap (0.5 cm), 0.6 cm up stops at its end: "Unten" one
  // line lower, as if the drawing were not there.
  EXPECT_NEAR(unten.y - oben.y, 0.38 * Pt_Per_Cm, 0.5);
}

// setMarginsCM with both bits (3, w, 0) sets a column of w cm at the right edge of the text
// area (17.5 cm wide): the block starts 17.5 − 3.5 = 14.0 cm right of the area's left edge.
TEST(ReportRenderer, MarginsOfBothSidesSetAColumnAtTheRightEdge) {
  ScratchDir dir("rightcol");
  std::string report = Free_Text({"Links"});
  report += "#LAYOUT setMarginsCM 3 3.5 0\n";
  report += Free_Text({"Rechts"});
  report += "#LAYOUT setMarginsCM 1 0 0\n";
  report += Free_Text({"Wieder"});
  std::string pdf = dir / "r.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "r.zev", pdf, &result), ZEV_RENDER_OK);
  Box links = Word_Box(pdf, 1, "Links"), rechts = Word_Box(pdf, 1, "Rechts"), wieder = Word_Box(pdf, 1, "Wieder");
  ASSERT_GE(rechts.x, 0);
  EXPECT_NEAR(rechts.x - links.x, 14.0 * Pt_Per_Cm, 0.5);
  EXPECT_NEAR(wieder.x, links.x, 0.5);
}

// Keep with next: a heading that fits at the page's foot while the block after it does not goes
// to the next page with that block. 60 lines take 60 · 0.38 + 0.5 = 23.3 cm of the 26.0 cm; the
// heading (0.38 + 0.5 cm) would fit, its list of 8 lines (3.54 cm) would not. A legend line that
// is not bold stays with the block before it.
TEST(ReportRenderer, HeadingStaysWithWhatFollowsIt) {
  ScratchDir dir("keep");
  std::string report = Free_Text(Numbered("Zeile", 60));
  report += "#LAYOUT reserveSpaceCM 2.5\n";
  report += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHUeberschrift\n#END_OF_TEXT\n";
  report += "#LAYOUT setYPositionCM 1 -0.6\n";
  report += Free_Text(Numbered("Liste", 8));
  std::string pdf = dir / "k.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "k.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 2);
  EXPECT_LT(Word_Box(pdf, 1, "Ueberschrift").y, 0) << "heading left alone at the page's foot";
  Box heading = Word_Box(pdf, 2, "Ueberschrift"), liste = Word_Box(pdf, 2, "Liste");
  ASSERT_GE(heading.y, 0);
  EXPECT_NEAR(liste.y - heading.y, 0.38 * Pt_Per_Cm, 0.5);

  std::string legend = Free_Text(Numbered("Zeile", 60));
  legend += Free_Text({"Legende"});
  legend += Free_Text(Numbered("Liste", 8));
  ASSERT_EQ(Render(legend, dir / "l.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_GE(Word_Box(pdf, 1, "Legende").y, 0);

  // Room reserved between a heading and what it heads is room the heading needs below it: the
  // heading (0.88 cm) and a short block (one line, 0.88 cm) fit in the 2.7 cm left below the 60
  // lines, the 3.5 or 6 cm reserved before that block do not, so the heading goes with it to the
  // next page. An empty block between them (a sub-heading left out) holds nothing to keep: the
  // heading goes with what follows it.
  const std::string empty = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n";
  const std::string after_heading[] = {
      "#LAYOUT setYPositionCM 1 -0.5\n#LAYOUT reserveSpaceCM 3.5\n",
      empty + "#LAYOUT reserveSpaceCM 6\n",
  };
  for (const std::string& between : after_heading) {
    std::string reserved = Free_Text(Numbered("Zeile", 60));
    reserved += "#LAYOUT reserveSpaceCM 1\n";
    reserved += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHUeberschrift\n#END_OF_TEXT\n";
    reserved += between;
    reserved += Free_Text({"Unterpunkt"});
    ASSERT_EQ(Render(reserved, dir / "r.zev", pdf, &result), ZEV_RENDER_OK);
    EXPECT_LT(Word_Box(pdf, 1, "Ueberschrift").y, 0) << "heading left alone at the page's foot: " << between;
    EXPECT_GE(Word_Box(pdf, 2, "Ueberschrift").y, 0) << between;
    EXPECT_GE(Word_Box(pdf, 2, "Unterpunkt").y, 0) << between;
  }
}

// A caption (a table of titles alone, no heading's) above what it captions stays with it: the
// standard's name under a section title and above the table of its values goes to the next page
// with that table rather than end page 1 (60 lines take 23.3 of the 26.0 cm; title, caption and
// the table's 8 lines do not fit below them). Written after a table, a caption is that table's
// legend and stays with it.
TEST(ReportRenderer, CaptionStaysWithWhatItCaptions) {
  ScratchDir dir("caption");
  std::string report = Free_Text(Numbered("Zeile", 60));
  report += "#SHOWTABLE\n1 0 0\n Titel\n0 0 -1 -1\n#END_OF_TEXT\n";
  report += "#SHOWTABLE\n0 0 1\n Beschriftung\n0 0 -1 -1\n#END_OF_TEXT\n";
  report += Free_Text(Numbered("Liste", 8));
  std::string pdf = dir / "c.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "c.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 2);
  EXPECT_LT(Word_Box(pdf, 1, "Beschriftung").y, 0) << "caption left alone at the page's foot";
  EXPECT_GE(Word_Box(pdf, 2, "Beschriftung").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "Liste").y, 0);

  std::string legend = Free_Text(Numbered("Zeile", 60));
  legend += "#SHOWTABLE\n0 0 1\n Legende\n0 0 -1 -1\n#END_OF_TEXT\n";
  legend += Free_Text(Numbered("Liste", 8));
  ASSERT_EQ(Render(legend, dir / "l.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_GE(Word_Box(pdf, 1, "Legende").y, 0) << "a legend goes with the table above it";

  // Room reserved after the table starts something new: the caption written then is the title
  // of the next table (the next standard's name in the list of an annex's values), not the
  // legend of the one before.
  std::string next = Free_Text(Numbered("Zeile", 60));
  next += "#LAYOUT reserveSpaceCM 2\n#SHOWTABLE\n0 0 1\n Beschriftung\n0 0 -1 -1\n#END_OF_TEXT\n";
  next += Free_Text(Numbered("Liste", 8));
  ASSERT_EQ(Render(next, dir / "n.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_LT(Word_Box(pdf, 1, "Beschriftung").y, 0) << "the next table's caption left alone at the page's foot";
  EXPECT_GE(Word_Box(pdf, 2, "Beschriftung").y, 0);
}

// A line of running text longer than the text area goes on in further lines, each indented two
// cells beyond the line's own indent, and its block keeps the body size (a long line does not
// shrink its block). The text area is 21.0 − 2.0 − 1.5 = 17.5 cm = 496.1 pt wide: 96 cells of
// 5.167 pt. The long line is 3 blanks (the block's own and two) and Wort01 … Wort30 (7 cells a
// word with its blank): 3 + 13 · 7 − 1 = 93 cells hold Wort01 … Wort13 (14 words: 100 > 96);
// the further lines indented by 5: Wort14 … Wort26 (5 + 90 = 95 cells), then Wort27 … Wort30.
// A table with a head keeps its columns in line: wider than the text area, it is set smaller
// on one line (24 words of 4 characters and their blanks: 119 cells in 496.1 pt).
TEST(ReportRenderer, LongLineOfRunningTextBreaksInsteadOfShrinkingItsBlock) {
  ScratchDir dir("wrap");
  std::string lang = "  ";
  for (int k = 1; k <= 30; ++k) lang += (k < 10 ? " Wort0" : " Wort") + std::to_string(k);
  std::string report = Free_Text({"Kurz", lang});
  std::string zeile;
  for (int k = 1; k <= 24; ++k) zeile += (k < 10 ? " Z00" : " Z0") + std::to_string(k);
  report += "#SHOWTABLE\n0 0 0\n1 0 -1 -1\n Kopf\n" + zeile + "\n#END_OF_TEXT\n";
  // A line too long to be set at 0.9 of the body size (Satz01 … Satz16 and "xx": 16 · 7 − 1 + 3
  // = 114 cells; 496.1 pt / 114 = 0.76 of a cell): it breaks after Satz13 (13 · 7 − 1 = 90
  // cells), the rest indented by 2; and one just too long (14 words and "x": 14 · 7 − 1 + 2 = 99
  // cells; 96.9/99 = 0.98 of the body size), set a little smaller on one line.
  std::string knapp, etwas;
  for (int k = 1; k <= 16; ++k) knapp += (k < 10 ? " Satz0" : " Satz") + std::to_string(k);
  for (int k = 1; k <= 14; ++k) etwas += (k < 10 ? " Teil0" : " Teil") + std::to_string(k);
  report += Free_Text({knapp.substr(1) + " xx"});
  report += Free_Text({etwas.substr(1) + " x"});
  std::string pdf = dir / "w.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "w.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  const double line = 0.38 * Pt_Per_Cm;
  const Box kurz = Word_Box(pdf, 1, "Kurz"), w01 = Word_Box(pdf, 1, "Wort01"), w02 = Word_Box(pdf, 1, "Wort02");
  ASSERT_GE(kurz.x, 0);
  ASSERT_GE(w01.x, 0);
  EXPECT_NEAR(kurz.x, Left_Pt, 0.5);
  EXPECT_NEAR(w01.x, Left_Pt + 3 * Cell_Pt, 0.5);
  EXPECT_NEAR(w02.x - w01.x, 7 * Cell_Pt, 0.1) << "the block set smaller";
  EXPECT_NEAR(w01.y - kurz.y, line, 0.5);
  const std::vector<std::pair<int, int>> lines = {{1, 13}, {14, 26}, {27, 30}};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    for (int n : {lines[k].first, lines[k].second}) {
      SCOPED_TRACE(n);
      const Box b = Word_Box(pdf, 1, (n < 10 ? "Wort0" : "Wort") + std::to_string(n));
      EXPECT_NEAR(b.y - w01.y, double(k) * line, 0.5);
      const int cells = (k == 0 ? 3 : 5) + 7 * (n - lines[k].first);
      EXPECT_NEAR(b.x, Left_Pt + cells * Cell_Pt, 0.5);
    }
  }
  const Box z01 = Word_Box(pdf, 1, "Z001"), z02 = Word_Box(pdf, 1, "Z002"), z24 = Word_Box(pdf, 1, "Z024");
  ASSERT_GE(z01.x, 0);
  EXPECT_NEAR(z24.y, z01.y, 0.5);
  EXPECT_NEAR(z02.x - z01.x, 5 * (496.06 / 119), 0.1) << "the table not set smaller to its 119 cells";
  const Box s01 = Word_Box(pdf, 1, "Satz01"), s02 = Word_Box(pdf, 1, "Satz02"), xx = Word_Box(pdf, 1, "xx");
  ASSERT_GE(xx.x, 0);
  EXPECT_NEAR(s02.x - s01.x, 7 * Cell_Pt, 0.1);
  EXPECT_NEAR(xx.y - s01.y, line, 0.5);
  EXPECT_NEAR(Word_Box(pdf, 1, "Satz13").y, s01.y, 0.5);
  EXPECT_NEAR(Word_Box(pdf, 1, "Satz14").x, Left_Pt + 2 * Cell_Pt, 0.5);
  EXPECT_NEAR(xx.x, Left_Pt + 23 * Cell_Pt, 0.5);
  const Box t01 = Word_Box(pdf, 1, "Teil01"), t02 = Word_Box(pdf, 1, "Teil02"), x = Word_Box(pdf, 1, "x");
  ASSERT_GE(x.x, 0);
  EXPECT_NEAR(x.y, t01.y, 0.5);
  EXPECT_NEAR(t02.x - t01.x, 7 * (496.06 / 99), 0.1);
}

// A drawing of w x h cm whose one text is `word`.
std::string Drawing(const std::string& word, double h) {
  return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 " + std::to_string(h) + "\n 2 1 1 \xAE" + word + "\xAF\n-1\n";
}

// A heading keeps every drawing written under it, not only the first: the reinforcement and
// the stresses under one title stood on two pages, the second drawing on the page after its
// heading. 50 lines take 50 · 0.38 + 0.5 = 19.5 cm of the 26.0 cm; the heading (0.88 cm) and
// the first drawing (3 cm + 0.6 cm gap) would fit, the second below it would not: all three go
// to the next page. Set beside the first (a stored y restored between them), the second needs
// no more room than the first, and the heading stays on the first page with both.
TEST(ReportRenderer, HeadingKeepsEveryDrawingUnderIt) {
  ScratchDir dir("keepdrawings");
  auto report = [](bool beside) {
    std::string r = Free_Text(Numbered("Zeile", 50));
    r += "#LAYOUT reserveSpaceCM 3\n";
    r += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHUeberschrift\n#END_OF_TEXT\n";
    r += "#LAYOUT setYPositionCM 1 -0.6\n#LAYOUT storeYPosition 5\n";
    r += Drawing("Erste", 3.0);
    r += beside ? "#LAYOUT restoreYPosition 5\n#LAYOUT setMarginsCM 1 6 0\n" : "#LAYOUT setYPositionCM 1 -0.5\n";
    r += Drawing("Zweite", 3.0);
    return r;
  };
  std::string pdf = dir / "d.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report(false), dir / "d.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_LT(Word_Box(pdf, 1, "Ueberschrift").y, 0) << "heading apart from its second drawing";
  EXPECT_GE(Word_Box(pdf, 2, "Ueberschrift").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "Erste").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "Zweite").y, 0);

  ASSERT_EQ(Render(report(true), dir / "b.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_GE(Word_Box(pdf, 1, "Ueberschrift").y, 0);
  EXPECT_GE(Word_Box(pdf, 1, "Zweite").y, 0);
}

// A heading keeps the room its drawing asks for where it is set: the drawing, its captions and
// the gap below it. 60 lines take 60 · 0.38 + 0.5 = 23.3 cm of the 26.0 cm, 2.7 cm are left; the
// heading (0.38 cm and its 0.5 cm gap) is followed by a move up of 0.6 cm that stops at the
// heading's line, so the drawing begins 0.38 cm below the heading's top. A drawing of 1.77 cm:
// heading and drawing alone (0.88 + 1.77 = 2.65 cm) would fit, with the drawing's gap of 0.6 cm
// (0.38 + 1.77 + 0.6 = 2.75 cm) it does not: the heading goes to the next page with it (the
// title of the vertical earth pressure's diagram stood alone at a page's foot). A drawing of
// 1.0 cm (0.88 + 1.0 + 0.6 = 2.48 cm) stays on page 1 under its heading.
TEST(ReportRenderer, HeadingKeepsTheRoomItsDrawingAsksFor) {
  ScratchDir dir("keepgap");
  auto report = [](double h) {
    std::string r = Free_Text(Numbered("Zeile", 60));
    r += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHUeberschrift\xCEr [kN/m]\n#END_OF_TEXT\n";
    r += "#LAYOUT setYPositionCM 1 -0.6\n";
    return r + Drawing("Bild", h);
  };
  std::string pdf = dir / "g.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report(1.77), dir / "g.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_LT(Word_Box(pdf, 1, "Ueberschrift").y, 0) << "heading left alone at the page's foot";
  EXPECT_GE(Word_Box(pdf, 2, "Ueberschrift").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "Bild").y, 0);

  ASSERT_EQ(Render(report(1.0), dir / "s.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 1);
  EXPECT_GE(Word_Box(pdf, 1, "Ueberschrift").y, 0);
  EXPECT_GE(Word_Box(pdf, 1, "Bild").y, 0);
}

// A legend moved up to a framed table (0.6 cm up after its 0.5 cm gap) stands 0.1 cm below the
// table's bottom rule instead of on it: one line (0.38 cm) and 0.1 cm below the last row. After
// a table without rules it follows the last row directly (see MoveUpStopsAtTheLastBlock).
TEST(ReportRenderer, LegendStandsClearOfTheTablesBottomRule) {
  ScratchDir dir("legendrule");
  std::string report = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n 8.000000\n Kopf    Wert\n Zeile   1.00\n Letzte  2.00\n#END_OF_TEXT\n";
  report += "#LAYOUT setYPositionCM 1 -0.6\n";
  report += Free_Text({"Legende"});
  std::string pdf = dir / "r.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "r.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  Box letzte = Word_Box(pdf, 1, "Letzte"), legende = Word_Box(pdf, 1, "Legende");
  ASSERT_GE(letzte.y, 0);
  ASSERT_GE(legende.y, 0);
  EXPECT_NEAR(legende.y - letzte.y, 0.48 * Pt_Per_Cm, 0.5);
}

// A framed table keeps on one page what belongs to it: the legend written after it (moved up to
// it), the line of running text that titles it, and a row's further line that holds text only
// right of the last column rule. After 60 lines of running text (60 · 0.38 + 0.5 = 23.3 cm of
// the 26.0 cm) 2.7 cm are left: a table of a head and 3 rows (4 · 0.38 + 0.5 = 2.0 cm) fits
// there, with its legend of 3 lines (1.14 cm more) it does not, so both go to the next page; a
// title (0.38 + 0.5 cm) would fit, it goes with its table of 6 rows (2.8 cm). A table of 81 rows,
// 80 of them with a further line, taller than a page: no page begins with a further line.
TEST(ReportRenderer, TableKeepsItsLegendTitleAndFurtherLinesOnItsPage) {
  ScratchDir dir("tablekeep");
  // (a head line and a units line)
  const std::string head = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n 8.000000\n Kopf    Wert\n Einheit mm\n";
  std::string legend = Free_Text(Numbered("Zeile", 60)) + head + " Zeile   1.00\n Zeile   2.00\n Letzte  3.00\n#END_OF_TEXT\n";
  legend += "#LAYOUT setYPositionCM 1 -0.6\n";
  legend += "#SHOWTABLE\n0 0 3\n Legende erste\n Legende zweite\n Legende dritte\n0 0 -1 -1\n#END_OF_TEXT\n";
  std::string pdf = dir / "k.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(legend, dir / "l.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 2);
  EXPECT_GE(Word_Box(pdf, 2, "Letzte").y, 0) << "the table's last row apart from its legend";
  EXPECT_GE(Word_Box(pdf, 2, "Legende").y, 0);

  std::string title = Free_Text(Numbered("Zeile", 60));
  title += "#LAYOUT reserveSpaceCM 1\n" + Free_Text({"Tabellentitel"}) + "#LAYOUT setYPositionCM 1 -0.6\n";
  title += head;
  for (const std::string& z : Numbered("Reihe", 6)) title += " " + z + "\n";
  title += "#END_OF_TEXT\n";
  ASSERT_EQ(Render(title, dir / "t.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_LT(Word_Box(pdf, 1, "Tabellentitel").y, 0) << "the table's title left alone at the page's foot";
  EXPECT_GE(Word_Box(pdf, 2, "Tabellentitel").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "Kopf").y, 0);

  // (the rule at cell 8: a further line's text begins at cell 10; a first row of one line, so
  // that a page of an even number of lines would end after a row's first line)
  std::string rows = head + " Z0      0.00\n";
  for (int k = 1; k <= 80; ++k) rows += " Z" + std::to_string(k) + "      " + std::to_string(k) + ".00\n           weiter\n";
  rows += "#END_OF_TEXT\n";
  ASSERT_EQ(Render(rows, dir / "r.zev", pdf, &result), ZEV_RENDER_OK);
  ASSERT_GE(result.pages, 3);
  for (int page = 2; page <= result.pages; ++page) {
    const std::string text = Pdf_Text(pdf, page, page, "-layout");
    const std::size_t first = text.find_first_not_of(" \n", text.find(" mm") + 3);
    EXPECT_EQ(text.compare(first, 1, "Z"), 0) << "page " << page << " begins with a row's further line:\n"
                                                << text.substr(0, 200);
  }
}

// A framed table right under the drawing of its values (only layout lines between them) stands
// with the drawing: where it does not fit below it, its head and first rows stay there and the
// rest goes on on the next page, instead of the whole table leaving the drawing at a page's foot.
// A drawing of 10 cm at the top of page 1, the move up of 0.5 cm after it stopping at its foot:
// the table begins 10.1 cm down the 26.0 cm, its two head lines end at 10.86 cm, and
// (26.0 - 10.86) / 0.38 = 39.8, so 39 rows fit on page 1. A table of 45 rows (47 lines, 17.86 cm)
// fits a page alone, not below the drawing: rows 1 to 39 on page 1, 40 to 45 on page 2. One of 80
// rows (taller than a page) begins there too, not at the top of page 2. A split table ends with
// three rows at least: of 41 rows, 39 would leave 2 for page 2, so rows 39 to 41 go there. The
// same table of 45 rows after running text, not a drawing, is kept whole on page 2.
TEST(ReportRenderer, TableUnderTheDrawingOfItsValuesBeginsUnderIt) {
  ScratchDir dir("drawingtable");
  auto table = [](int rows) {
    std::string t = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n 8.000000\n Kopf    Wert\n Einheit mm\n";
    for (int k = 1; k <= rows; ++k) t += " R" + std::to_string(k) + "     " + std::to_string(k) + ".00\n";
    return t + "#END_OF_TEXT\n";
  };
  auto under_drawing = [&](int rows) { return Drawing("Bild", 10.0) + "#LAYOUT setYPositionCM 1 -0.5\n" + table(rows); };
  std::string pdf = dir / "t.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(under_drawing(45), dir / "a.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_EQ(result.pages, 2);
  EXPECT_GE(Word_Box(pdf, 1, "Kopf").y, 0) << "the table's head apart from its drawing";
  EXPECT_GE(Word_Box(pdf, 1, "R39").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "R40").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "R45").y, 0);

  ASSERT_EQ(Render(under_drawing(80), dir / "b.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_GE(Word_Box(pdf, 1, "Kopf").y, 0) << "a table taller than a page apart from its drawing";
  EXPECT_GE(Word_Box(pdf, 1, "R39").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "R40").y, 0);

  ASSERT_EQ(Render(under_drawing(41), dir / "c.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_GE(Word_Box(pdf, 1, "R38").y, 0);
  EXPECT_GE(Word_Box(pdf, 2, "R39").y, 0) << "a page ends the table with fewer than three rows";
  EXPECT_GE(Word_Box(pdf, 2, "R41").y, 0);

  ASSERT_EQ(Render(Free_Text(Numbered("Zeile", 26)) + table(45), dir / "d.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_EQ(result.pages, 2);
  EXPECT_LT(Word_Box(pdf, 1, "Kopf").y, 0) << "a table not under a drawing split although it fits a page";
  EXPECT_GE(Word_Box(pdf, 2, "R1").y, 0);
}

// Two columns side by side (the material tables: concrete on the left, steel beside it from
// the stored y) with footnotes wider than their tables: the right column's footnotes never
// overlap the left column's; they go below them.
TEST(ReportRenderer, ColumnBesideKeepsClearOfTheFirstColumn) {
  ScratchDir dir("columns");
  std::string report = "#LAYOUT storeYPosition 8\n";
  report += Free_Text({"Beton"});
  report += "#LAYOUT setYPositionCM 1 -0.5\n";
  report += "#SHOWTABLE\n0 0 2\n Erste Fussnote der linken Tabelle, breiter als die Spalte daneben\n"
            " Zweite Fussnote der linken Tabelle, ebenso breit wie die erste\n0 0 -1 -1\n#END_OF_TEXT\n";
  report += "#LAYOUT restoreYPosition 8\n#LAYOUT setMarginsCM 1 9 0\n";
  report += Free_Text({"Bewehrung"});
  report += "#LAYOUT setYPositionCM 1 -0.5\n";
  report += "#SHOWTABLE\n0 0 1\n Stahlfussnote\n0 0 -1 -1\n#END_OF_TEXT\n";
  std::string pdf = dir / "c.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "c.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  Box beton = Word_Box(pdf, 1, "Beton"), bewehrung = Word_Box(pdf, 1, "Bewehrung");
  Box zweite = Word_Box(pdf, 1, "Zweite"), stahl = Word_Box(pdf, 1, "Stahlfussnote");
  ASSERT_GE(stahl.y, 0);
  EXPECT_NEAR(bewehrung.y, beton.y, 0.5);  // the tables stand side by side
  EXPECT_GE(stahl.y - zweite.y, 0.38 * Pt_Per_Cm - 0.5) << "the footnotes overlap";
}

// Returning to a stored y and moving up (the wall report after its picture beside the text:
// restoreYPosition 4, setYPositionCM 1 -0.6) stops at the block that ended above the slot: the
// heading that follows stands below the last line of that block, not on it.
TEST(ReportRenderer, MoveUpAfterReturningToASlotStopsAtTheBlockAbove) {
  ScratchDir dir("slotup");
  std::string report = Free_Text({"Titel"});
  report += "#LAYOUT setYPositionCM 1 -0.6\n#LAYOUT storeYPosition 3\n";
  report += Free_Text({"Text", "Mitte", "Letzte"});
  report += "#LAYOUT storeYPosition 4\n#LAYOUT restoreYPosition 3\n#LAYOUT setYPositionCM 1 2\n";
  report += "#LAYOUT restoreYPosition 4\n#LAYOUT setYPositionCM 1 -0.6\n";
  report += Free_Text({"\xCEHUeberschrift"});
  std::string pdf = dir / "s.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "s.zev", pdf, &result), ZEV_RENDER_OK);
  Box letzte = Word_Box(pdf, 1, "Letzte"), heading = Word_Box(pdf, 1, "Ueberschrift");
  ASSERT_GE(heading.y, 0);
  EXPECT_NEAR(heading.y - letzte.y, 0.38 * Pt_Per_Cm, 0.5);
}

const char* Damaged_Report =
    "#NEWPAGE\n#CONTENTS\n POS. 1: Wand \n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile A\n Zeile B\n"  // no "#END_OF_TEXT"
    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 3\n 1  0 0 5 3\n 77 1 2\n 2 1 1 \xAEZeichnung\xAF\n"  // no -1
    "#FOOBAR\n stray line\n"
    "#LAYOUT frobnicate 1\n"
    "\n#SHOWPARA\n0x0\n3\n-1\n Text danach\n";  // running text cut off

TEST(ReportRenderer, DamagedReportRendersWhatItCanAndMarksTheFaults) {
  ScratchDir dir("damaged");
  std::string pdf = dir / "b.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(Damaged_Report, dir / "b.zev", pdf, &result), ZEV_RENDER_OK);
  std::string text = Pdf_Text(pdf, 0, 0, "-raw");
  for (const char* t : {"POS. 1: Wand", "Zeile A", "Zeile B", "Zeichnung", "Text danach"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  for (const char* t : {"[mark-up fault, line 9: table not closed by \"#END_OF_TEXT\"]",
                        "[mark-up fault, line 15: unknown drawing command 77: skipped]",
                        "[mark-up fault, line 17: drawing not closed by -1]",
                        "[mark-up fault, line 17: unknown keyword line \"#FOOBAR\"]",
                        "[mark-up fault, line 19: unknown layout call \"frobnicate\"]",
                        "[mark-up fault, line 26: end of file, expected \"#END_OF_TEXT\"]"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  EXPECT_EQ(result.faults.size(), 6u);
  // The marks stand where the faults are: the table's after its lines, the text's after it.
  EXPECT_LT(text.find("Zeile B"), text.find("line 9:"));
  EXPECT_LT(text.find("line 9:"), text.find("Zeichnung"));
  EXPECT_LT(text.find("Text danach"), text.find("line 26:"));
}

// Every cut of the golden files and random damage: always a PDF, never a crash.
TEST(ReportRenderer, CutAndScrambledReportsNeverCrash) {
  ScratchDir dir("fuzz");
  std::vector<std::string> sources = {Read_File(Golden + "/drawing.zev"), Read_File(Golden + "/column_table.zev"),
                                      Read_File(Golden + "/paragraph_tabs.zev"), Damaged_Report};
  std::mt19937 random(18);
  int renders = 0;
  for (const std::string& source : sources) {
    for (std::size_t cut = 0; cut < source.size(); cut += 7) {
      std::string text = source.substr(0, cut);
      if (cut % 3 == 0 && !text.empty()) text[random() % text.size()] = static_cast<char>(random() % 256);
      ZevDocument doc;
      Parse_Zev_Text_Recovering(text, &doc);
      ZevRenderResult result;
      ASSERT_EQ(Render_Zev_Document(doc, (dir / "f.pdf").c_str(), {}, &result), ZEV_RENDER_OK) << text;
      EXPECT_GE(result.pages, 1);
      ++renders;
    }
  }
  EXPECT_GT(renders, 100);
}

TEST(ReportRenderer, UnreadableReportAndUnwritablePdfAreReported) {
  ZevRenderResult result;
  EXPECT_EQ(Render_Zev_File("/nonexistent/report.zev", "/tmp/never.pdf", {}, &result), ZEV_RENDER_NO_INPUT);
  EXPECT_NE(result.error.find("cannot open"), std::string::npos);
  EXPECT_EQ(Render_Zev_File((Golden + "/free_text.zev").c_str(), "/nonexistent/dir/out.pdf", {}, &result),
            ZEV_RENDER_NO_OUTPUT);
}

// The x-y diagram of the stress-strain law, in its writer's form, and a cut-off one.
TEST(ReportRenderer, XyDiagramShowsItsCaptionAxisTextsAndNotes) {
  ScratchDir dir("xy");
  std::string plot =
      "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie C30/37\n0 2.00 8.00 5.00\n1 0.000000 3.500000\n"
      "-1 0.000000 -1 2.000000\n-1 2.000000 -1 3.500000\n64 1\n0 2 2\n σ in MN/m╬/2╬r\n ε in ‰\n"
      " min σ = 0.0\n max σ = 17.0\n61 1 0.000000 17.000000\n0 0 0\n0\n0.000000 17.000000\n17.000000 17.000000\n";
  std::string report = cp850::From_Utf8(plot);
  std::string pdf = dir / "x.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "x.zev", pdf, &result), ZEV_RENDER_OK);
  EXPECT_TRUE(result.faults.empty());
  std::string text = Pdf_Text(pdf, 0, 0, "-raw");
  for (const char* t : {"Spannungsdehnungslinie C30/37", "σ in MN/m", "ε in ‰", "max σ = 17.0"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  ASSERT_EQ(Render(report.substr(0, report.find("61 1")), dir / "x2.zev", pdf, &result), ZEV_RENDER_OK);
  ASSERT_EQ(result.faults.size(), 1u);
  EXPECT_NE(result.faults[0].message.find("x-y diagram"), std::string::npos);
}

// The rows of framed groups as the renderer lays them out: each row's edges and box, by page.
struct Frame_Recorder : ZevPageTarget {
  struct Row {
    int page, edges;
    double x0, y0, x1, y1;
  };
  std::vector<Row> rows;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_t* Begin_Page(int) override {
    surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cr = cairo_create(surface);
    return cr;
  }
  void End_Page() override {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  void Frame_Edges(int page, int edges, double x0, double y0, double x1, double y1) override {
    rows.push_back({page, edges, x0, y0, x1, y1});
  }
  // The box of a page: top edge, bottom edge, and the sides without a gap between them.
  struct PageBox {
    int tops = 0, bottoms = 0;
    double top = -1, bottom = -1, x0 = -1, x1 = -1;
    bool sides_closed = true;
  };
  PageBox Box_Of_Page(int page) const {
    PageBox b;
    double side_end = -1;
    for (const Row& r : rows) {
      if (r.page != page) continue;
      if (r.edges & ZEV_FRAME_TOP) ++b.tops, b.top = r.y0, side_end = r.y0, b.x0 = r.x0, b.x1 = r.x1;
      if ((r.edges & (ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT)) == (ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT)) {
        if (std::fabs(r.y0 - side_end) > 0.01) b.sides_closed = false;
        side_end = r.y1;
      }
      if (r.edges & ZEV_FRAME_BOTTOM) {
        ++b.bottoms, b.bottom = r.y1;
        if (std::fabs(r.y1 - side_end) > 0.01) b.sides_closed = false;
      }
    }
    return b;
  }
};

ZevDocument Parse(const std::string& report) {
  ZevDocument doc;
  EXPECT_GE(Parse_Zev_Text_Recovering(report, &doc), 0);
  return doc;
}

// The closing summary of a wall: " ╬{╬R3328}" opens a box (top and sides), " ╬{╬R1280}" rows
// have its sides, " ╬{╬R1792}" closes it (bottom and sides). The box spans the table's width
// (the widest line after the written leading blank: " Tragfähigkeit und Gebrauchstauglichkeit ",
// 1 + 13 + 5 + 21 + 1 = 41 characters) and its four rows; the numbers are never printed.
TEST(ReportRenderer, FramedGroupDrawsABoxAroundItsRows) {
  const std::string report = cp850::From_Utf8(
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬{╬R3328}\n"
      " ╬{╬R1280} ╬HTragfähigkeit und Gebrauchstauglichkeit ╬r\n"
      " ╬{╬R1280} kurz \n ╬{╬R1792}\n#END_OF_TEXT\n");
  Frame_Recorder rec;
  std::vector<ZevFault> faults;
  ASSERT_EQ(Render_Zev_Blocks(Parse(report), &rec, &faults), 1);
  EXPECT_TRUE(faults.empty());
  ASSERT_EQ(rec.rows.size(), 4u);
  const int sides = ZEV_FRAME_LEFT | ZEV_FRAME_RIGHT;
  EXPECT_EQ(rec.rows[0].edges, ZEV_FRAME_TOP | sides);
  EXPECT_EQ(rec.rows[1].edges, sides);
  EXPECT_EQ(rec.rows[2].edges, sides);
  EXPECT_EQ(rec.rows[3].edges, ZEV_FRAME_BOTTOM | sides);
  Frame_Recorder::PageBox box = rec.Box_Of_Page(1);
  EXPECT_EQ(box.tops, 1);
  EXPECT_EQ(box.bottoms, 1);
  EXPECT_TRUE(box.sides_closed);
  // First block of the page: from the top of the text area, 4 rows of 0.38 cm.
  EXPECT_NEAR(box.top, Top_Pt, 0.01);
  EXPECT_NEAR(box.bottom, Top_Pt + 4 * 0.38 * Pt_Per_Cm, 0.01);
  EXPECT_NEAR(box.x0, Left_Pt, 0.01);
  EXPECT_NEAR(box.x1, Left_Pt + 41 * Cell_Pt, 0.01);

  ScratchDir dir("frame");
  std::string pdf = dir / "f.pdf";
  ZevRenderResult result;
  ASSERT_EQ(Render(report, dir / "f.zev", pdf, &result), ZEV_RENDER_OK);
  std::string text = Pdf_Text(pdf, 0, 0, "-raw");
  EXPECT_NE(text.find("Tragfähigkeit und Gebrauchstauglichkeit"), std::string::npos) << text;
  for (const char* number : {"3328", "1280", "1792", "("}) EXPECT_EQ(text.find(number), std::string::npos) << number;
}

// A box taller than the room left is split by the page break: closed at the page's foot, opened
// again at the top of the next page. 26.0 cm hold 68 rows of 0.38 cm, so a block of 80 rows
// set at the top of page 2 keeps 68 rows there and 12 on page 3.
TEST(ReportRenderer, FramedGroupSplitByAPageBreakClosesAndReopens) {
  std::string report = Free_Text({"Vorher"});
  report += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  report += cp850::From_Utf8(" ╬{╬R3328}\n");
  for (int k = 2; k < 80; ++k) report += cp850::From_Utf8(" ╬{╬R1280} Zeile " + std::to_string(k) + "\n");
  report += cp850::From_Utf8(" ╬{╬R1792}\n#END_OF_TEXT\n");
  Frame_Recorder rec;
  std::vector<ZevFault> faults;
  ASSERT_EQ(Render_Zev_Blocks(Parse(report), &rec, &faults), 3);
  EXPECT_TRUE(faults.empty());
  const double line = 0.38 * Pt_Per_Cm;
  Frame_Recorder::PageBox first = rec.Box_Of_Page(2), second = rec.Box_Of_Page(3);
  EXPECT_EQ(rec.Box_Of_Page(1).tops, 0);
  EXPECT_EQ(first.tops, 1);
  EXPECT_EQ(first.bottoms, 1);
  EXPECT_TRUE(first.sides_closed);
  EXPECT_NEAR(first.top, Top_Pt, 0.01);
  EXPECT_NEAR(first.bottom, Top_Pt + 68 * line, 0.01);
  EXPECT_EQ(second.tops, 1);
  EXPECT_EQ(second.bottoms, 1);
  EXPECT_TRUE(second.sides_closed);
  EXPECT_NEAR(second.top, Top_Pt, 0.01);
  EXPECT_NEAR(second.bottom, Top_Pt + 12 * line, 0.01);
}

// A box never stays open past its table: a group without its closing line (a damaged or cut
// report) is closed under its last row; a line without a group ends no box and draws nothing.
TEST(ReportRenderer, FramedGroupLeftOpenClosesAtTheTablesEnd) {
  const std::string report = cp850::From_Utf8(
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬{╬R3328}\n ╬{╬R1280} a \n ohne \n#END_OF_TEXT\n");
  Frame_Recorder rec;
  std::vector<ZevFault> faults;
  ASSERT_EQ(Render_Zev_Blocks(Parse(report), &rec, &faults), 1);
  ASSERT_EQ(rec.rows.size(), 3u);
  EXPECT_EQ(rec.rows[2].edges, ZEV_FRAME_BOTTOM);
  EXPECT_NEAR(rec.rows[2].y1, Top_Pt + 2 * 0.38 * Pt_Per_Cm, 0.01);
  Frame_Recorder::PageBox box = rec.Box_Of_Page(1);
  EXPECT_EQ(box.tops, 1);
  EXPECT_EQ(box.bottoms, 1);
  EXPECT_TRUE(box.sides_closed);
}

}  // namespace
