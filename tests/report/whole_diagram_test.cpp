// A diagram drawn whole, and the rows of a table sized by their values. Figures too wide for the width at the scale asked for are drawn at the
// widest scale at which they fit, and components too many for one row in rows at one scale;
// the diagram writer alone writes nothing for them.
#include "report/whole_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "earth/pressure_diagram.h"
#include "report/sized_rows.h"
#include "zev/markup_reader.h"

namespace {

// n components of one band each, 0 to `e` kN/m² over 0 to 4 m (style 1), owning their rows.
struct Components {
  std::vector<ErddruckAnteil> a;
  Components(int n, double e) : a(std::size_t(n)) {
    for (ErddruckAnteil& x : a) {
      Init_ErddruckAnteil(&x, 0, 1);
      x.stil = 1;
      std::strcpy(x.aktiv_symbol, "e");
      x.aktiv[0].z_oben = 0;
      x.aktiv[0].z_unten = 4;
      x.aktiv[0].e_h[0] = 0;
      x.aktiv[0].e_h[1] = e;
    }
  }
  ~Components() {
    for (ErddruckAnteil& x : a) Free_ErddruckAnteil(&x);
  }
};

// The drawings written: the width (cm) of each from its extents.
std::vector<double> Drawn_Widths(const std::function<void(FILE*)>& write) {
  FILE* f = std::tmpfile();
  write(f);
  std::rewind(f);
  std::string s;
  for (int ch; (ch = std::fgetc(f)) != EOF;) s += char(ch);
  std::fclose(f);
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(s, &doc), 0) << doc.error;
  std::vector<double> w;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_GRAFIC) w.push_back(std::abs(b.grafic.extents[1] - b.grafic.extents[0]));
  return w;
}

ErddruckGrafikOptionen Options(double breite, double massstab_e) {
  ErddruckGrafikOptionen o;
  Init_ErddruckGrafikOptionen(&o);
  o.z_oben = 0;
  o.z_unten = 4;
  o.breite = breite;
  o.massstab_e = massstab_e;
  return o;
}

TEST(WholeDiagram, TooWideAtItsScaleIsDrawnNarrower) {
  // Three figures of 100 kN/m² at 0.28 cm per kN/m² take 3 · 28 = 84 cm: wider than 16 cm.
  Components k(3, 100.0);
  const ErddruckGrafikOptionen o = Options(16.0, 0.28);
  EXPECT_TRUE(Drawn_Widths([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, o, nullptr, 3, k.a.data()), 1); }).empty());
  const std::vector<double> w = Drawn_Widths([&](FILE* f) { EXPECT_NE(Print_Whole_Diagram(f, o, nullptr, 3, k.a.data()), 1); });
  ASSERT_EQ(w.size(), 1u);
  EXPECT_LE(w[0], 16.0 + 1e-6);
  // The scale fills the width: the figures' 300 kN/m² at the width left after the label
  // columns (3 · 1 cm at least), margins (0.25 + 0.25) and gaps (2 · 0.5): at most 11.5 / 300.
  EXPECT_LE(Erddruck_Grafik_Massstab(), 11.5 / 300 + 1e-12);
}

TEST(WholeDiagram, TooManyForOneRowAreDrawnInRows) {
  // Seven figures need 7 · 2 cm (their least width) besides their label columns: not in 8 cm,
  // not even with text and gaps shrunk; in rows of as many as fit, each within the width.
  Components k(7, 10.0);
  const ErddruckGrafikOptionen o = Options(8.0, -1.0);
  EXPECT_TRUE(Drawn_Widths([&](FILE* f) { EXPECT_EQ(Print_Erddruck_Grafik(f, o, nullptr, 7, k.a.data()), 1); }).empty());
  const std::vector<double> w = Drawn_Widths([&](FILE* f) { EXPECT_NE(Print_Whole_Diagram(f, o, nullptr, 7, k.a.data()), 1); });
  ASSERT_GE(w.size(), 2u);
  for (double x : w) EXPECT_LE(x, 8.0 + 1e-6);
}

// The rows of a table by depth sized by their widest cell: "-123.456", 8 characters with its
// sign, in a column of 6 widens it by 2 (its rule from 13 to 15), and its head moves with it;
// each row begins with the blank of a content line, so the rules stand in the blanks between the
// columns.
TEST(SizedRows, ColumnsWidenToTheirWidestValue) {
  SizedRows rows({6, 6, 8}, {0, 1});
  rows.Add({"  1.00", " 0.500", "   12.00"});
  rows.Add({"  2.00", "-123.456", "   -1.00"}, " note");
  EXPECT_EQ(rows.Rule_Line(), "\n6. 15.\n");
  EXPECT_EQ(rows.Widened("   z      U       N"), "   z        U       N");
  FILE* f = std::tmpfile();
  rows.Write(f);
  std::rewind(f);
  std::string s;
  for (int ch; (ch = std::fgetc(f)) != EOF;) s += char(ch);
  std::fclose(f);
  EXPECT_EQ(s, "   1.00    0.500    12.00\n   2.00 -123.456    -1.00  note\n");
}

// A head stands over its column when the columns widen: heads set right-aligned in their
// columns for the least widths (" " + "     z" + " " + "    ed" + " " + "   NRd", each head filling
// its column of 6 to its right edge) end where their column's values end after the widening, in
// the head and in the units line. Here the second column widens by 2 ("-123.456") and the third by
// 3 ("-12345.67"): after the blank that begins a row the values end at 7, 16 and 26, so do "z",
// "ed" and "NRd", "m", "cm" and "kN/m".
TEST(SizedRows, AHeadStandsOverItsColumn) {
  SizedRows rows({6, 6, 6}, {0, 1});
  rows.Add({"  1.00", "  0.50", "  0.00"});
  rows.Add({"  2.00", "-123.456", "-12345.67"});
  FILE* f = std::tmpfile();
  rows.Write_Table(f, "      z     ed    NRd", "      m     cm   kN/m");
  std::rewind(f);
  std::string s;
  for (int ch; (ch = std::fgetc(f)) != EOF;) s += char(ch);
  std::fclose(f);
  std::vector<std::string> lines;
  for (std::size_t i = 0, j; (j = s.find('\n', i)) != std::string::npos; i = j + 1) lines.push_back(s.substr(i, j - i));
  // (the block's opening, its rule line's blank line and positions, then head, units and rows)
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  // The end of each word of a line (the character after its last).
  const auto ends = [](const std::string& l) {
    std::vector<std::size_t> e;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] != ' ' && (i + 1 == l.size() || l[i + 1] == ' ')) e.push_back(i + 1);
    return e;
  };
  const std::vector<std::size_t> values = ends(tail[3]);
  ASSERT_EQ(values, (std::vector<std::size_t>{7, 16, 26})) << s;
  EXPECT_EQ(ends(tail[2]), values) << s;
  EXPECT_EQ(ends(tail[0]), values) << "head: " << tail[0] << "\n" << s;
  EXPECT_EQ(ends(tail[1]), values) << "units: " << tail[1] << "\n" << s;
}

}  // namespace
