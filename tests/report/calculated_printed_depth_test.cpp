// One point, one printed depth, end to end: every table by depth (the earth-pressure tables and
// the results), every check point's heading and the closing print a point's depth from one
// decimal rounding of its own depth below the ground (halves up). The checks keep their depths
// to the millimetre; rounded to the millimetre first, a depth within half a millimetre of a half
// centimetre read a hundredth apart in the earth-pressure tables and in the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "earth_depth_rows.h"
#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CalculatedPrintedDepth : public CalculatedReportTest {
 protected:
  // The sample `name` with every print option, made h high (the sample's own free height).
  Kellerwand* Wall(const char* name, double h) {
    Kellerwand* w = Sample(name);
    if (w == nullptr) return nullptr;
    All_Print_Options(w);
    w->Wandhoehe = h;
    return w;
  }
  // The titles of the tables without a row at the printed depth `z`, and of those with one.
  static std::vector<std::string> Without(const std::vector<PrintedDepthTable>& tables, const std::string& z) {
    std::vector<std::string> out;
    for (const PrintedDepthTable& t : tables)
      if (std::find(t.z.begin(), t.z.end(), z) == t.z.end()) out.push_back(t.title);
    return out;
  }
  static std::vector<std::string> With(const std::vector<PrintedDepthTable>& tables, const std::string& z) {
    std::vector<std::string> out;
    for (const PrintedDepthTable& t : tables)
      if (std::find(t.z.begin(), t.z.end(), z) != t.z.end()) out.push_back(t.title);
    return out;
  }
  // The earth-pressure tables that reach the depth of a surcharge's band (its own table and the
  // summary of the variable total), and the result tables after the summary.
  static void Split(const std::vector<PrintedDepthTable>& tables, std::vector<PrintedDepthTable>* earth,
                    std::vector<PrintedDepthTable>* results) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < tables.size(); ++k)
      if (Earth_Summary_Table(tables[k])) last = k + 1;
    for (std::size_t k = 0; k < tables.size(); ++k) {
      const PrintedDepthTable& t = tables[k];
      if (k >= last)
        results->push_back(t);
      else if (t.title.find("Auflast") != std::string::npos || t.title.find("ver\x84nderlich") != std::string::npos)
        earth->push_back(t);
    }
  }
  // The result point whose own depth below the ground (the free height a below the head) is z.
  static int Point_At(const Kellerwand& w, double z) {
    const KellerwandErgebnisse& r = w.Ergebnisse;
    for (int p = 0; p < r.n_punkte; ++p)
      if (std::fabs(r.punkt_tiefe[p] - w.Freihoehe - z) < 1e-6) return p;
    return -1;
  }
  // The depth z below the ground (a surcharge's band end, by hand) is a result point's own, and
  // it prints as `printed` in the earth-pressure tables that reach it and in every result table,
  // never as `other` in these; every depth of the summary stands in the result tables with its
  // text.
  static void Expect_One_Printed_Depth(const Kellerwand& w, const std::vector<std::string>& lines, double z,
                                       const std::string& printed, const std::string& other) {
    EXPECT_GE(Point_At(w, z), 0) << "no result point at z = " << z << " m";
    std::vector<PrintedDepthTable> earth, results;
    Split(Printed_Depth_Tables(lines), &earth, &results);
    ASSERT_GE(earth.size(), 2u) << Dump(lines);
    ASSERT_GE(results.size(), 5u) << Dump(lines);
    EXPECT_EQ(Without(earth, printed), std::vector<std::string>{}) << Dump(lines);
    EXPECT_EQ(Without(results, printed), std::vector<std::string>{}) << Dump(lines);
    EXPECT_EQ(With(results, other), std::vector<std::string>{}) << Dump(lines);
    for (const std::string& f : Earth_Depth_Row_Faults(w, lines)) ADD_FAILURE() << f;
  }
};

// W1 (first layer 1.20 m, φ = 32.5°) with a variable strip of 80 kN/m² from 1.2 to 1.6 m from
// the wall, every print option, the ground 0.30 m below the head (the sample) and at the head.
// The strip's pressure begins where the line from its near edge at the friction angle meets the
// wall (DIN 4085, strip loads): z = 1.2 · tan 32.5° = 1.2 · 0.637070 = 0.764484 m below the
// ground, a point of the beam. Rounded once, halves up, it prints 0.76 in the strip's table, in
// the summary and in every result table. (Kept to the millimetre first, rounded up from 4/9 of
// it, it is 0.765 m, and the results printed 0.77 of the wall backfilled to its head.)
TEST_F(CalculatedPrintedDepth, StripCornerPrintsOneDepth) {
  constexpr double corner = 0.764484;
  EXPECT_NEAR(1.2 * std::tan(32.5 * M_PI / 180.0), corner, 1e-6);
  for (const double a : {0.30, 0.0}) {
    SCOPED_TRACE("free height " + std::to_string(a) + " m");
    Kellerwand* w = Wall("W1", 2.75);
    ASSERT_NE(w, nullptr);
    w->Freihoehe = a;
    Set_Surcharge(w, 0, 3, 0.0, 1.2, 1.6, 80.0);
    Expect_One_Printed_Depth(*w, Report_Lines(w), corner, "0.76", "0.77");
  }
}

// W3 (masonry, EN 1996-1-1, free height a = 0.50 m) made 2.75 m high, every print option, with a
// variable strip of 50 kN/m² 0 to 0.2 m from the wall on a base 1.125 m below the ground: its
// pressure begins at its base, z = 1.125 m (its near edge at the wall: 1.125 + 0 · tan φ), and the
// middle of the backfill h_c/2 = (2.75 − 0.50)/2 = 1.125 m is the buckling and limit-load point
// (EN 1996-1-1, 6.1.2.2; EN 1996-3, Annex C). Rounded once, halves up: 1.13 in every table, in
// the headings of both checks and where the given depth's limit-load block refers to the one at
// mid-backfill. (The results printed 1.12: the point 1.625 m below the head less 0.50 m is
// 1.125 exactly in binary, and printf rounds a half to even.)
TEST_F(CalculatedPrintedDepth, BuriedStripAtMidBackfillPrintsOneDepth) {
  Kellerwand* w = Wall("W3", 2.75);
  ASSERT_NE(w, nullptr);
  ASSERT_DOUBLE_EQ(w->Freihoehe, 0.50);
  Set_Surcharge(w, 0, 3, 1.125, 0.0, 0.2, 50.0);
  const std::vector<std::string> lines = Report_Lines(w);
  Expect_One_Printed_Depth(*w, lines, 1.125, "1.13", "1.12");
  for (const char* line : {"Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.13 m)",
                           "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.13 m)",
                           "s. Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.13 m)"})
    EXPECT_TRUE(Contains(lines, line)) << line << Dump(lines);
}

// A depth made by a sum reads as the depth it stands for: W1 made 2.135 m high (ground 0.30 m
// below the head), every print option. Its foot lies 2.135 − 0.30 = 1.835 m below the ground,
// 1.8349999999999997 in doubles, as the earth pressure's depth range and the results both form
// it; rounded once, halves up, 1.84: the last row of every table by depth (earth pressure and
// results) and the foot's heading. (Rounded in doubles, the earth-pressure tables would read 1.83.)
TEST_F(CalculatedPrintedDepth, FootMadeByASumPrintsItsDecimalDepth) {
  Kellerwand* w = Wall("W1", 2.135);
  ASSERT_NE(w, nullptr);
  ASSERT_DOUBLE_EQ(w->Freihoehe, 0.30);
  ASSERT_LT(w->Wandhoehe - w->Freihoehe, 1.835);  // the double just below the half
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<PrintedDepthTable> tables = Printed_Depth_Tables(lines);
  ASSERT_GE(tables.size(), 8u) << Dump(lines);
  for (const PrintedDepthTable& t : tables) {
    ASSERT_FALSE(t.z.empty()) << t.title;
    EXPECT_EQ(t.z.back(), "1.84") << t.title;
  }
  EXPECT_TRUE(Contains(lines, "Nachweise am Wandfu\xE1 (z = 1.84 m ab GOK)")) << Dump(lines);
  for (const std::string& f : Earth_Depth_Row_Faults(*w, lines)) ADD_FAILURE() << f;
}

// A depth of a half centimetre prints up whatever side of the half its double lies on: W3
// (masonry, EN 1996, free height a = 0.50 m) made 2.75 m high, every print option, with a facing
// 1.215 m high and an upper wall 17.5 cm thick. The step lies h − 1.215 = 1.535 m below the head
// and 1.535 − 0.50 = 1.035 m below the ground, 1.03499999999999992 in doubles as the results form
// it (a node of the beam, a row on either side of it in every result table). Halves up it prints
// 1.04 in every result table and in the heading of the upper wall's buckling check at its most
// utilised point, which stands at the step; never 1.03. (Rounded in decimals it printed 1.03 everywhere: the
// double times 100 is 103.49999999999999.)
TEST_F(CalculatedPrintedDepth, FacingStepAtAHalfCentimetrePrintsUp) {
  Kellerwand* w = Wall("W3", 2.75);
  ASSERT_NE(w, nullptr);
  ASSERT_DOUBLE_EQ(w->Freihoehe, 0.50);
  w->VerblenderHoehe = 1.215;
  w->VerblenderDicke = 17.5;
  ASSERT_LT((w->Wandhoehe - w->VerblenderHoehe - w->Freihoehe) * 100.0, 103.5);  // the double below the half
  const std::vector<std::string> lines = Report_Lines(w);
  std::vector<PrintedDepthTable> earth, results;
  Split(Printed_Depth_Tables(lines), &earth, &results);
  ASSERT_GE(results.size(), 5u) << Dump(lines);
  EXPECT_EQ(Without(results, "1.04"), std::vector<std::string>{}) << Dump(lines);
  EXPECT_EQ(With(results, "1.03"), std::vector<std::string>{}) << Dump(lines);
  EXPECT_EQ(With(earth, "1.03"), std::vector<std::string>{}) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "Knicksicherheitsnachweis der Oberwand bei z = 1.04 m (gr\x94\xE1te Ausnutzung)")) << Dump(lines);
  for (const std::string& line : lines) EXPECT_EQ(line.find("z = 1.03 m"), std::string::npos) << line;
}

// A depth the user gives prints as every table prints its row: W1 (water 1.60 m below the
// ground) with the water level at z_w = 1.035 m, every print option. Halves up, page 1's line,
// the sketch's level mark ("1.04"), the earth-pressure diagrams' level marks ("1.04 m") and the
// rows at the water level of the earth-pressure tables that have one (the soil's, the water's,
// the permanent summary) all read 1.04; nothing prints the level as 1.03
// (as printf rounded the double 1.03499999999999992 before).
TEST_F(CalculatedPrintedDepth, WaterLevelAtAHalfCentimetrePrintsUpOnEveryPage) {
  Kellerwand* w = Wall("W1", 2.75);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Grundwasser, 1);
  w->Wasserspiegel = 1.035;
  EXPECT_EQ(Create_Wall_Report(w, 0), 0);
  const ZevDocument doc = Parse(Read_File(dir / "W1_01.ZEV"));
  const std::vector<std::string> lines = report_test::All_Lines(doc);
  EXPECT_TRUE(Contains(lines, "anstehendes Grundwasser bei z\xCE\\w\xCEr = 1.04 m")) << Dump(lines);
  int sketch = 0, marks = 0;
  for (const ZevBlock& b : doc.blocks)
    for (const ZevCommand& k : b.kind == ZEV_BLOCK_GRAFIC ? b.grafic.commands : std::vector<ZevCommand>{}) {
      if (!k.has_text) continue;
      sketch += k.text == "1.04";
      marks += k.text == "1.04 m";
      EXPECT_NE(k.text, "1.03") << "a level mark of the water printed down";
      EXPECT_NE(k.text, "1.03 m") << "a level mark of the water printed down";
    }
  EXPECT_EQ(sketch, 1);  // page 1's sketch
  EXPECT_GE(marks, 2);   // the earth-pressure diagrams
  // The earth-pressure tables: up to the last of the summary's.
  const std::vector<PrintedDepthTable> tables = Printed_Depth_Tables(lines);
  std::vector<PrintedDepthTable> earth;
  for (const PrintedDepthTable& t : tables)
    if (Earth_Summary_Table(t)) earth.assign(tables.begin(), tables.begin() + (&t - tables.data()) + 1);
  ASSERT_GE(earth.size(), 2u) << Dump(lines);
  EXPECT_EQ(With(earth, "1.03"), std::vector<std::string>{}) << Dump(lines);
  EXPECT_GE(With(earth, "1.04").size(), 2u) << Dump(lines);  // the soil's and the water's tables
}

// A surcharge's level prints on page 1 where its earth-pressure table prints it: W1 (every print
// option) with a variable strip of 20 kN/m² from the wall out to 0.5 m, its level t below the
// ground. From 5 mm down it is a load in the ground: its pressure begins at its level (its near
// edge at the wall: t + 0 · tan φ = t; DIN 4085, strip loads), the first row of its table;
// higher up it stands on the ground and its table begins at the ground, 0.00. Page 1's line
// "Lastangriff unter NN" gives the level with the table's text, halves up: none at t = 0.0049 m
// (on the ground); 0.01 at t = 0.005 m (the line was left out: printed only above 0.005 m, while
// the table began at 0.01); 0.02 at 0.015 m; 0.13 at 0.125 m (a double that is the half itself).
TEST_F(CalculatedPrintedDepth, SurchargeLevelOnPageOneAsItsTablePrintsIt) {
  struct Case {
    double t;
    const char* printed;  // "": no level line, the table from the ground
  };
  for (const Case& c : {Case{0.0049, ""}, Case{0.005, "0.01"}, Case{0.015, "0.02"}, Case{0.125, "0.13"}}) {
    SCOPED_TRACE("t = " + std::to_string(c.t) + " m");
    Kellerwand* w = Wall("W1", 2.75);
    ASSERT_NE(w, nullptr);
    Set_Surcharge(w, 0, 3, c.t, 0.0, 0.5, 20.0);
    const std::vector<std::string> lines = Report_Lines(w);
    std::vector<std::string> level;
    for (const std::string& l : lines)
      if (l.find("Lastangriff unter NN") != std::string::npos) level.push_back(l);
    const std::vector<PrintedDepthTable> tables = Printed_Depth_Tables(lines);
    const auto table = std::find_if(tables.begin(), tables.end(), [](const PrintedDepthTable& t) {
      return t.title.find("Erddruck aus Auflast 1 (p)") != std::string::npos;
    });
    ASSERT_NE(table, tables.end()) << Dump(lines);
    ASSERT_FALSE(table->z.empty());
    if (*c.printed == '\0') {
      EXPECT_EQ(level, std::vector<std::string>{}) << Dump(lines);
      EXPECT_EQ(table->z.front(), "0.00");
    } else {
      ASSERT_EQ(level.size(), 1u) << Dump(lines);
      EXPECT_NE(level[0].find(std::string("unter NN  ") + c.printed + " m"), std::string::npos) << level[0];
      EXPECT_EQ(table->z.front(), c.printed);
    }
  }
}

}  // namespace
