// Test support of the wall report: the wall record's fixture on the report tests' reset base with
// the working-file names of process 1, walls of a few shapes, and reading written mark-up back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "earth/component_method.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "markup/column_table.h"
#include "markup/graphics_writer.h"
#include "report/wall_report.h"
#include "report/wall_sketch.h"
#include "reset_fixture.h"
#include "standards/nad_satz.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "wall/wall_fixture.h"
#include "zev/markup_reader.h"

namespace report_test {

using namespace wall_test;

using WallTest = wall_test::WallRecordTest<ReportResetTest>;

class ReportTest : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();  // every library's process state of a fresh start
    Form_Working_File_Names(1);
  }
  // A concrete wall 2.75 m high, 30 cm thick, held at head and foot, ground level 0.3 m below
  // the head, one soil layer.
  Kellerwand* Small_Wall() {
    Kellerwand* w = Default_Wall();
    w->Wandhoehe = 2.75;
    w->Wanddicke = 30.0;
    w->Freihoehe = 0.3;
    w->Knicklaenge = 2.75;
    w->Zweiseitig = 1;
    w->Schichtanzahl = 1;
    Bodenschicht& s = w->Bodenprofil.schichten[0];
    s.dicke = 100.0;
    s.phi = 30.0;
    s.gamma = 18.0;
    s.gamma_unter_wasser = 10.0;
    return w;
  }
};

// A report test that runs the calculation: the design-check definitions of the program's private
// data folder.
class CalculatedReportTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ::setenv("QWT_PRIVAT", (fs::path(KELLERWAND_SOURCE_DIR) / "data" / "PRIVAT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QWT_PRIVAT");
    ReportTest::TearDown();
  }
  // Reads a wall input file as the program does at its start.
  Kellerwand* Read_Wall(const fs::path& path) {
    Reset_StbBemop_Material_Refresh();
    Set_MwBemop_Norm(MW_NORM_EC6);
    Init_Nad_Modul();
    FILE* f = std::fopen(path.c_str(), "r");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return nullptr;
    Kellerwand* w = New_Wall();
    EXPECT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);
    Set_Eingabedatei(w, path.filename().string());  // as the program names its input file
    return w;
  }
  // Reads the sample wall NAME of examples/ (the working files keep the prefix W1).
  Kellerwand* Sample(const std::string& name) {
    return Read_Wall(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / name / (name + "_01.INP"));
  }
  // The sample wall NAME with the first `from` of its input file made `to`, or null.
  Kellerwand* Sample_Edited(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / name / (name + "_01.INP"));
    const std::size_t k = text.find(from);
    EXPECT_NE(k, std::string::npos) << from;
    if (k == std::string::npos) return nullptr;
    text.replace(k, from.size(), to);
    Write_File(dir / "edited.INP", text);
    return Read_Wall(dir / "edited.INP");
  }
  // The sample wall NAME designed to DIN 1053-100 (the standard's line of its input file changed),
  // or null.
  Kellerwand* Sample_Din_1053(const std::string& name) { return Sample_Edited(name, "\n 2 0\n", "\n 1 0\n"); }
  // The sample wall NAME (a Eurocode wall) under the recommended values of the Eurocodes (the
  // national-annex set "EC-Standardparameter"), or null.
  Kellerwand* Sample_Recommended(const std::string& name) {
    return Sample_Edited(name, "\xAE" "Deutschland\xAF", "\xAE" "EC-Standardparameter\xAF");
  }
  // Calculates and reports a wall read by Sample; the report's lines.
  std::vector<std::string> Report_Lines(Kellerwand* w);
};

// Surcharge i of the load sheet (the count raised to hold it): its kind (2 permanent, 3
// variable), the depth it acts at, from `anfang` to `ende` from the wall (ende < 0: unbounded),
// q in kN/m².
inline void Set_Surcharge(Kellerwand* w, int i, int art, double tiefe, double anfang, double ende, double q) {
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = std::max(l.AuflastAnzahl, i + 1);
  l.AuflastArt[i] = art;
  l.AuflastTiefe[i] = tiefe;
  l.AuflastUnbegrenzt[i] = ende < 0.0 ? 1 : 0;
  l.AuflastAnfang[i] = anfang;
  l.AuflastEnde[i] = ende;
  l.AuflastWert[i] = q;
}

// The areas of the wall's sketch: a line "window XL XR YTOP YB", a line "area INDEX KIND X0 Y0 X1
// Y1 ELEMENT" for each piece (KIND box, line or triangle, m; INDEX the surcharge's number or -1) and a
// line "surcharge I Q START END" for each surcharge of the wall (END "-" unbounded), what a
// check of the sketch reads the drawing against.
inline void Write_Sketch_Areas(const std::string& path, const Kellerwand* w) {
  std::FILE* scratch = std::tmpfile();
  ASSERT_NE(scratch, nullptr);
  WallSketchAreas a{};
  Draw_Wall_Sketch(scratch, w, &a);
  std::fclose(scratch);
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fprintf(f, "window %.4f %.4f %.4f %.4f\n", a.xl, a.xr, a.ytop, a.yb);
  for (const SketchArea& r : a.areas)
    std::fprintf(f, "area %d %s %.4f %.4f %.4f %.4f %s\n", r.index,
                 r.shape == SketchShape::Line ? "line" : r.shape == SketchShape::Triangle ? "triangle" : "box", r.x0, r.y0,
                 r.x1, r.y1, Sketch_Element_Name(r.element));
  const KellerwandLasten& l = w->Lasten;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    std::fprintf(f, "surcharge %d %.2f %.2f ", i, l.AuflastWert[i], l.AuflastAnfang[i]);
    if (l.AuflastUnbegrenzt[i])
      std::fprintf(f, "-\n");
    else
      std::fprintf(f, "%.2f\n", l.AuflastEnde[i]);
  }
  std::fclose(f);
}

// Every print option of the print-control sheet switched on.
inline void All_Print_Options(Kellerwand* w) {
  KellerwandDruck& d = w->Druck;
  for (int KellerwandDruck::*flag :
       {&KellerwandDruck::Druck_Allgemein, &KellerwandDruck::Druck_NDP_Liste,
        &KellerwandDruck::Druck_Vorschriften, &KellerwandDruck::Druck_Erddruck,
        &KellerwandDruck::Druck_Erddruck_Grafik, &KellerwandDruck::Druck_Erddruck_Tabelle,
        &KellerwandDruck::Druck_Erddruck_Horizontal, &KellerwandDruck::Druck_Erddruck_Vertikal,
        &KellerwandDruck::Druck_Erddruck_Boden, &KellerwandDruck::Druck_Erddruck_Auflast,
        &KellerwandDruck::Druck_Erddruck_Wasser, &KellerwandDruck::Druck_Erddruck_Ausfuehrlich,
        &KellerwandDruck::Druck_Lasten, &KellerwandDruck::Druck_Lasten_Grafik,
        &KellerwandDruck::Druck_Lasten_Tabelle, &KellerwandDruck::Druck_Lasten_Horizontal,
        &KellerwandDruck::Druck_Lasten_Vertikal, &KellerwandDruck::Druck_Lagergroessen,
        &KellerwandDruck::Druck_Situation_Staendig, &KellerwandDruck::Druck_Situation_Aussergewoehnlich,
        &KellerwandDruck::Druck_Situation_Erdbeben, &KellerwandDruck::Druck_Bemessungsgroessen,
        &KellerwandDruck::Druck_Bemessungsgroessen_Grafik, &KellerwandDruck::Druck_Bemessungsgroessen_Tabelle,
        &KellerwandDruck::Druck_Nachweise, &KellerwandDruck::Druck_Nachweise_Grafik,
        &KellerwandDruck::Druck_Nachweise_Tabelle, &KellerwandDruck::Druck_Biegebemessung,
        &KellerwandDruck::Druck_Schubbemessung, &KellerwandDruck::Druck_Rissnachweis,
        &KellerwandDruck::Druck_Spannungsnachweis, &KellerwandDruck::Druck_Riss_Zwang,
        &KellerwandDruck::Druck_Riss_Last, &KellerwandDruck::Druck_Spannung_Bewehrung,
        &KellerwandDruck::Druck_Spannung_Beton, &KellerwandDruck::Druck_Mw_Druck,
        &KellerwandDruck::Druck_Mw_Biegezug, &KellerwandDruck::Druck_Mw_Schub,
        &KellerwandDruck::Druck_Mw_Knicken, &KellerwandDruck::Druck_Mw_Grenzlast,
        &KellerwandDruck::Druck_Mw_Exzentrizitaet, &KellerwandDruck::Druck_Wandkopf,
        &KellerwandDruck::Druck_Wandfuss, &KellerwandDruck::Druck_Wandmitte, &KellerwandDruck::Druck_Bei_Z,
        &KellerwandDruck::Druck_Fazit})
    d.*flag = 1;
}

// The mark-up parsed strictly; the test fails on a fault.
inline ZevDocument Parse(const std::string& text) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(text, &doc), 0) << "line " << doc.error_line << ": " << doc.error;
  return doc;
}

// Every content line of every table, in order.
inline std::vector<std::string> Table_Lines(const ZevDocument& doc) {
  std::vector<std::string> lines;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE) lines.insert(lines.end(), b.table.lines.begin(), b.table.lines.end());
  return lines;
}

// Every title line of every table, in order.
inline std::vector<std::string> Table_Titles(const ZevDocument& doc) {
  std::vector<std::string> titles;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE) titles.insert(titles.end(), b.table.titles.begin(), b.table.titles.end());
  return titles;
}

// Every text line of the document in order: table titles, heads and content lines, paragraph
// lines.
inline std::vector<std::string> All_Lines(const ZevDocument& doc) {
  std::vector<std::string> out;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind == ZEV_BLOCK_TABLE) {
      out.insert(out.end(), b.table.titles.begin(), b.table.titles.end());
      out.insert(out.end(), b.table.head.begin(), b.table.head.end());
      out.insert(out.end(), b.table.lines.begin(), b.table.lines.end());
    } else if (b.kind == ZEV_BLOCK_PARA) {
      for (const ZevParaSection& s : b.para) out.insert(out.end(), s.lines.begin(), s.lines.end());
    }
  }
  return out;
}

inline int Count_Blocks(const ZevDocument& doc, ZevBlockKind kind) {
  int n = 0;
  for (const ZevBlock& b : doc.blocks) n += b.kind == kind;
  return n;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The lines of a report whose words place a depth or a point by the ground or the backfill: "…
// m ab GOK" (a depth counted from the ground level), "… in Mitte der Anschütthöhe …". The
// backfill's height itself, named by its symbol ("keine Anschüttung (Anschütthöhe h╬\\c╬r =
// 0.050 m < 0.10 m)", a method's condition "Anschütthöhe h╬\\c╬r ¾ 1.15╬/.╬rh"), is a value the
// wall has also without soil in use and is not counted.
inline std::vector<std::string> Ground_Words(const std::vector<std::string>& lines) {
  static const std::string ground = "ab GOK", backfill = "Ansch\x81tth\x94he", symbol = " h\xCE\\c\xCEr";
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    bool named = l.find(ground) != std::string::npos;
    for (std::size_t k = l.find(backfill); !named && k != std::string::npos; k = l.find(backfill, k + 1))
      named = l.compare(k + backfill.size(), symbol.size(), symbol) != 0;
    if (named) out.push_back(l);
  }
  return out;
}

inline std::vector<std::string> CalculatedReportTest::Report_Lines(Kellerwand* w) {
  EXPECT_EQ(Create_Wall_Report(w, 0), 0);
  return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
}

// The lines after the first one holding `from` up to the first one holding `to`.
inline std::vector<std::string> Lines_Between(const std::vector<std::string>& lines, const std::string& from,
                                              const std::string& to) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in) {
      in = l.find(from) != std::string::npos;
      continue;
    }
    if (l.find(to) != std::string::npos) break;
    out.push_back(l);
  }
  return out;
}

// The lines for a failure message, one per line behind a bar.
inline std::string Dumped(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  | " + l + "\n";
  return s;
}

// The lines of a check point with each line that the report broke to keep it at body size
// joined again: a further line stands two cells deeper than the line it continues and goes on
// with a note in parentheses or with the depth ("bei z = ..." of the masonry closing's reason).
inline std::vector<std::string> Unfolded(const std::vector<std::string>& lines) {
  const auto indent = [](const std::string& l) { return l.find_first_not_of(' '); };
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const std::size_t i = indent(l);
    if (!out.empty() && i != std::string::npos && indent(out.back()) != std::string::npos &&
        i == indent(out.back()) + 2 && (l.compare(i, 1, "(") == 0 || l.compare(i, 8, "bei z = ") == 0))
      // (a framed line ends in the frame's blank)
      out.back() = out.back().substr(0, out.back().find_last_not_of(' ') + 1) + " " + l.substr(i);
    else
      out.push_back(l);
  }
  return out;
}

// The lines from the first one holding `from` up to (not including) the next one holding `to`
// ("" = to the end). Empty when `from` is not found.
inline std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from,
                                        const std::string& to) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in && l.find(from) != std::string::npos) {
      in = true;
      continue;
    }
    if (in && !to.empty() && l.find(to) != std::string::npos) break;
    if (in) out.push_back(l);
  }
  return out;
}

// The lines of the report's framed closing in their order, without the frame's code and the
// trailing blanks.
inline std::vector<std::string> Closing_Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("\xCE{\xCER1280} ", 0) == 0) {
      std::string t = l.substr(l.find(' ') + 1);
      while (!t.empty() && t.back() == ' ') t.pop_back();
      out.push_back(t);
    }
  return out;
}

// The lines as one text, each marked at its start (a failure's listing).
inline std::string Dump(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  | " + l + "\n";
  return s;
}

// A report written for the page checks (KW_MATRIX_DUMP): in the folder `dir` as NAME.txt, its
// text after a first line "# ABOUT" naming the wall, its mark-up as NAME.zev and the areas of its
// sketch as NAME.sketch (Write_Sketch_Areas).
inline void Write_Report_Dump(const std::string& dir, const std::string& name, const std::string& about,
                              const std::string& text, const std::string& markup, const Kellerwand* w) {
  const std::string stem = dir + "/" + name;
  if (std::FILE* f = std::fopen((stem + ".txt").c_str(), "w")) {
    std::fprintf(f, "# %s\n", about.c_str());
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  if (std::FILE* z = std::fopen((stem + ".zev").c_str(), "wb")) {
    std::fputs(markup.c_str(), z);
    std::fclose(z);
  }
  Write_Sketch_Areas(stem + ".sketch", w);
}
// The same with the text given as its lines.
inline void Write_Report_Dump(const std::string& dir, const std::string& name, const std::string& about,
                              const std::vector<std::string>& lines, const std::string& markup, const Kellerwand* w) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  Write_Report_Dump(dir, name, about, text, markup, w);
}

// The walls a page check asks a test to write (KW_MATRIX_WALLS="case36 extra91", blanks or commas
// between): only those are computed; none named, every wall is.
inline std::set<std::string> Walls_Asked_For() {
  std::set<std::string> named;
  if (const char* w = std::getenv("KW_MATRIX_WALLS")) {
    std::string names(w);
    std::replace(names.begin(), names.end(), ',', ' ');
    std::istringstream in(names);
    for (std::string n; in >> n;) named.insert(n);
  }
  return named;
}

// The walls a page check asks for (Walls_Asked_For), each a wall of the test's list `names`
// (`test` names the test in the message).
inline std::set<std::string> Walls_Asked_Of(const std::vector<std::string>& names, const char* test) {
  const std::set<std::string> asked = Walls_Asked_For();
  for (const std::string& n : asked)
    EXPECT_TRUE(std::find(names.begin(), names.end(), n) != names.end())
        << "KW_MATRIX_WALLS names " << n << ", a wall " << test << " does not hold";
  return asked;
}

// KW_MATRIX_LIST=<file>: a test's walls by the names of their dumps, one a line, written there in
// place of computing them (the page checks share all walls out by their cost). False when it is
// not asked for.
inline bool Walls_Listed(const std::vector<std::string>& names) {
  const char* file = std::getenv("KW_MATRIX_LIST");
  if (file == nullptr) return false;
  std::string text;
  for (const std::string& n : names) text += n + "\n";
  std::FILE* f = std::fopen(file, "w");
  const bool written = f != nullptr && std::fputs(text.c_str(), f) >= 0;
  EXPECT_TRUE(f != nullptr && std::fclose(f) == 0 && written) << "KW_MATRIX_LIST: cannot write " << file;
  return true;
}

// The lines of a text.
inline std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Where two reports' mark-up differs, for a failure message: the first line that differs in
// both versions (UTF-8), or which one ends first.
inline std::string First_Difference(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = Split_Lines(a), y = Split_Lines(b);
  const auto [i, j] = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
  if (i == x.end() && j == y.end()) return "the same lines";
  return "line " + std::to_string(i - x.begin() + 1) + ":\n  " + (i == x.end() ? "(the end)" : cp850::To_Utf8(*i)) +
         "\n  against\n  " + (j == y.end() ? "(the end)" : cp850::To_Utf8(*j));
}

// The mark-up without page 1's block of the second soil layer (from its heading " ╬HSchicht 2:" up
// to the next heading or blank line): what two walls that differ only in a layer 2 which gives
// no row on the wall (one that begins below the foot) print alike.
inline std::string Without_Second_Layer(const std::string& markup) {
  const std::string heading = " \xCEHSchicht 2:\n";
  const std::size_t a = markup.find(heading);
  if (a == std::string::npos) return markup;
  std::size_t b = a + heading.size();
  while (b < markup.size() && markup.compare(b, 3, " \xCEH") != 0 && markup[b] != '\n') {
    const std::size_t end = markup.find('\n', b);
    b = end == std::string::npos ? markup.size() : end + 1;
  }
  return markup.substr(0, a) + markup.substr(b);
}

// The drawing commands of the diagram under the first heading holding `heading` (the graphic
// block after that heading's table), or none.
inline std::vector<ZevCommand> Diagram_After(const ZevDocument& doc, const std::string& heading) {
  bool seen = false;
  for (const ZevBlock& b : doc.blocks) {
    if (!seen && b.kind == ZEV_BLOCK_TABLE)
      seen = std::any_of(b.table.lines.begin(), b.table.lines.end(),
                         [&](const std::string& l) { return l.find(heading) != std::string::npos; });
    else if (seen && b.kind == ZEV_BLOCK_GRAFIC)
      return b.grafic.commands;
  }
  return {};
}

// The names of the components a diagram draws (its texts "e╬\\...╬r" over the columns).
inline std::vector<std::string> Diagram_Components(const std::vector<ZevCommand>& diagram) {
  std::vector<std::string> names;
  for (const ZevCommand& c : diagram)
    if (c.code == 9 && c.text.rfind("e\xCE\\", 0) == 0) names.push_back(c.text);
  return names;
}

// The blank-separated words of a line.
inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The numbers among the blank-separated words of a line, in order.
inline std::vector<double> Numbers(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const double x = std::strtod(word.c_str(), &end);
    if (end && *end == '\0') v.push_back(x);
  }
  return v;
}

// The first number after `key` on the first line that holds it (words that are no number passed
// over); NaN when none does.
inline double Number_Behind(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k == std::string::npos) continue;
    const std::vector<double> n = Numbers(l.substr(k + key.size()));
    if (!n.empty()) return n[0];
  }
  return NAN;
}

// The rows of a table by depth under its title (a line of its own, the column heads "z ..." next):
// each row's numbers from its depth on (a "--" left out), up to the first line that is no row.
inline std::vector<std::vector<double>> Table_Rows(const std::vector<std::string>& lines, const std::string& title) {
  std::vector<std::vector<double>> rows;
  const auto row = [](const std::string& l) {
    std::istringstream in(l);
    std::string first;
    char* end = nullptr;
    return (in >> first) && (std::strtod(first.c_str(), &end), end && *end == '\0');
  };
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != title || lines[i + 1].rfind("  z ", 0) != 0) continue;
    std::size_t k = i + 2;
    while (k < lines.size() && k < i + 4 && !row(lines[k])) ++k;
    for (; k < lines.size() && row(lines[k]); ++k) rows.push_back(Numbers(lines[k]));
    break;
  }
  return rows;
}

// The numbers of the first line after `heading` whose first word is `key`.
inline std::vector<double> Row_After(const std::vector<std::string>& lines, const std::string& heading,
                                     const std::string& key) {
  for (const std::string& l : Lines_Between(lines, heading, "\x01")) {
    const std::vector<std::string> w = Words(l);
    if (!w.empty() && w[0] == key) return Numbers(l);
  }
  return {};
}

// The value of the line "<name> ... = <value> kN/m" below the permanent total's table
// ("ständig wirkender resultierender Erddruck"); NaN when there is none.
inline double Permanent_Force(const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& l :
       Lines_Between(lines, "st\x84" "ndig wirkender resultierender Erddruck", "Lagerreaktionen")) {
    if (l.find(name) == std::string::npos) continue;
    const std::vector<double> n = Numbers(l);
    if (!n.empty()) return n[0];
  }
  return NAN;
}

// The horizontal force of the variable earth pressure as the report prints it below its table
// (the variable surcharges' together), kN/m; NaN when it is not printed.
inline double Printed_Eh_p(const std::vector<std::string>& lines) {
  for (const std::string& l : Section(lines, "ver\x84nderlich wirkender resultierender Erddruck",
                                      "Lagerreaktionen der charakteristischen Lasten"))
    if (l.find("Horizontaler Anteil der Erddruckkraft") != std::string::npos) {
      const std::size_t eq = l.find("= ");
      if (eq != std::string::npos) return std::strtod(l.c_str() + eq + 2, nullptr);
    }
  return NAN;
}

// A buckling block of the report: its heading and its lines (up to the next heading or the
// limit-load check's title).
struct BucklingBlock {
  std::string heading;
  std::vector<std::string> lines;
};
inline std::vector<BucklingBlock> Buckling_Blocks(const std::vector<std::string>& lines) {
  std::vector<BucklingBlock> blocks;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.rfind("\xCEH", 0) == 0 || l.find("Grenzlastnachweis f\x81r Kellerw") != std::string::npos) {
      in = l.find("Knicksicherheitsnachweis") != std::string::npos;
      if (in) blocks.push_back({l, {}});
      continue;
    }
    if (in) blocks.back().lines.push_back(l);
  }
  return blocks;
}
// The first block whose heading holds `heading`, or null.
inline const BucklingBlock* Block_With(const std::vector<BucklingBlock>& blocks, const std::string& heading) {
  for (const BucklingBlock& b : blocks)
    if (b.heading.find(heading) != std::string::npos) return &b;
  return nullptr;
}

}  // namespace report_test
