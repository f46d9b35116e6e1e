// A backfill of 0.10 m is a backfill, end to end: a wall whose free height a lies 0.10 m below
// its height h, both as the input file gives them, is computed with its soil. In doubles h − a
// falls below 0.10 for most heights (3.30 − 3.20 = 0.0999999999999996), and the wall was
// computed without soil ("keine Anschüttung (Anschütthöhe h_c = 0.0999999999999996 m < 0.10 m)"),
// every depth from the head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "earth_depth_rows.h"
#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CalculatedBackfillHeight : public CalculatedReportTest {};

// W1 (concrete, two layers) and W3 (masonry, one layer), every print option, made h = 3.30,
// 5.85 and 10.05 m high (10.05 m: h + a = 20 m, the highest the data check admits) with the free
// height a = h − 0.10 m as the file's text gives it ("%.6f"). Each is computed with its soil: the
// dimensions name the backfill h_c = 0.100 m, the earth-pressure tables run from the ground
// (0.00) to the foot (0.10), the head's check stands at −a below the ground, and the record keeps
// its layers after the report.
TEST_F(CalculatedBackfillHeight, TenCentimetresAsReadKeepTheSoil) {
  for (const char* name : {"W1", "W3"})
    for (const double h : {3.30, 5.85, 10.05}) {
      char a_text[32];
      std::snprintf(a_text, sizeof a_text, "%.6f", h - 0.10);
      SCOPED_TRACE(std::string(name) + ", h = " + std::to_string(h) + " m, a = " + a_text + " m");
      Kellerwand* w = Sample(name);
      ASSERT_NE(w, nullptr);
      All_Print_Options(w);
      w->Wandhoehe = h;
      w->Freihoehe = std::strtod(a_text, nullptr);
      const int layers = w->Schichtanzahl;
      ASSERT_GT(layers, 0);
      const std::vector<std::string> lines = Report_Lines(w);
      EXPECT_EQ(w->Schichtanzahl, layers);
      EXPECT_FALSE(Contains(lines, "keine Ansch\x81ttung")) << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Ansch\x81tth\x94he h\xCE\\c\xCEr = 0.100 m")) << Dump(lines);
      int earth = 0;
      for (const PrintedDepthTable& t : Printed_Depth_Tables(lines)) {
        if (t.title.find("Erddruck") == std::string::npos || t.z.empty()) continue;
        ++earth;
        EXPECT_EQ(t.z.front(), "0.00") << t.title;
        EXPECT_EQ(t.z.back(), "0.10") << t.title;
      }
      EXPECT_GT(earth, 0) << Dump(lines);
      char head[32];
      std::snprintf(head, sizeof head, "(z = -%.2f m", w->Freihoehe);
      EXPECT_TRUE(Contains(lines, std::string("am Wandkopf ") + head)) << head << Dump(lines);
    }
}

// The run's decision of soil in use stands for the record it computed: W1 made 3.30 m high with
// a backfill of 0.10 m keeps its soil, with 0.05 m (below the 0.10 m of the soil rule) it has
// none. After the report the record holds the layers as entered again (its layer count 2 in both),
// but soil in use is what the run decided: a sketch drawn of the record then (as the page checks
// draw it again) has soil exactly where the report's has. Before any run the layers entered count.
TEST_F(CalculatedBackfillHeight, SoilInUseIsTheRunsDecisionAfterTheReport) {
  for (const char* a_text : {"3.200000", "3.250000"}) {
    const bool soil = std::string(a_text) == "3.200000";
    SCOPED_TRACE(std::string("a = ") + a_text + " m");
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = 3.30;
    w->Freihoehe = std::strtod(a_text, nullptr);
    EXPECT_TRUE(Kellerwand_Mit_Boden(*w));  // not computed: the layers entered
    const std::vector<std::string> lines = Report_Lines(w);
    EXPECT_EQ(Contains(lines, "keine Ansch\x81ttung"), !soil) << Dump(lines);
    EXPECT_EQ(w->Schichtanzahl, 2);
    EXPECT_EQ(Kellerwand_Mit_Boden(*w), soil);
    WallSketchAreas areas{};
    std::FILE* scratch = std::tmpfile();
    ASSERT_NE(scratch, nullptr);
    Draw_Wall_Sketch(scratch, w, &areas);
    std::fclose(scratch);
    const bool drawn = std::any_of(areas.areas.begin(), areas.areas.end(),
                                   [](const SketchArea& r) { return r.element == SketchElement::Soil; });
    EXPECT_EQ(drawn, soil);
  }
}

}  // namespace
