// Walls whose page 1 sketches tests/app/e2e_matrix_layout.sh lays out on pages and checks with
// tests/app/layout_lines.py: loads and slopes that the sketch's frame cuts or that meet its
// marks. Each report is calculated and written here; KW_MATRIX_DUMP=<folder> writes it there as
// <name>.zev with its text as <name>.txt (the first line names the wall) and the areas the
// sketch's pieces occupy as <name>.sketch (Write_Sketch_Areas), as the wall matrix does;
// KW_MATRIX_WALLS computes only the walls named, KW_MATRIX_LIST lists them all and computes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "report/wall_dimensions.h"
#include "report_test_support.h"
#include "sketch_text_faults.h"
#include "wall/kellerwand.h"

namespace {

using namespace report_test;

struct SketchWall {
  std::string name;   // the name of its dump
  std::string about;  // what it is
  std::function<void(Kellerwand*)> aendern;
  std::string sample = "W1";  // the sample it starts from
};

// Written for the sketch of page 1: the report's figures switched off (the earth pressure, the
// loads, the design values and the checks drawn; their tables stay).
void Sketch_Only(Kellerwand* w) {
  KellerwandDruck& d = w->Druck;
  d.Druck_Erddruck_Grafik = d.Druck_Lasten_Grafik = d.Druck_Bemessungsgroessen_Grafik = d.Druck_Nachweise_Grafik = 0;
}

// W1's surcharge replaced by a variable strip of 30 kN/m² from `anfang`, `laenge` long.
std::function<void(Kellerwand*)> Strip(double anfang, double laenge) {
  return [=](Kellerwand* w) { Set_Surcharge(w, 0, 3, 0.0, anfang, anfang + laenge, 30.0); };
}

// W1 as a cantilever with active pressure, both layers γ 19, φ 30° (the boundary kept at
// 1.20 m), no water, no cohesion, under a slope from the wall 2.00 m long and 1.00 m high, its
// surcharge q 50 kN/m² (variable, unbounded) from 2.00 m.
void Slope_Wall(Kellerwand* w) {
  w->Zweiseitig = 0;
  w->Knicklaenge = 2.0 * w->Wandhoehe;
  for (int k = 0; k < 2; ++k) {
    Bodenschicht& s = w->Bodenprofil.schichten[k];
    s.phi = 30.0, s.gamma = 19.0, s.kohaesion = 0.0;
  }
  w->Bodenprofil.aktivanteil = 1.0;
  w->Grundwasser = 0;
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 2.0, 1.0, 26.57, 19.0, 0};
  Set_Surcharge(w, 0, 3, 0.0, 2.0, -1.0, 50.0);
}

// W1 under a slope rising from the wall at 20° over 100 m (100 · tan 20° = 36.40 m), its
// surcharge standing on it.
void Slope_20(Kellerwand* w) {
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 100.0, 36.40, 20.0, 19.0, 0};
}

// A rising slope 0.50 m off the wall, 3.00 m long and 1.00 m high.
void Slope_050(Kellerwand* w) {
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] =
      Boeschungsabschnitt{0.50, 3.00, 1.00, std::atan2(1.00, 3.00) * 180.0 / M_PI, 19.0, 0};
}

// W1 `hoehe` m high (a cantilever where `kragarm`) under that slope, its first layer `dicke` m
// thick; the ground water at `wasser` m (0: as W1 has it) and a strip of `q` kN/m² from `anfang`
// to `ende` beside W1's surcharge (q 0: none). Written for the sketch of page 1, and its figures
// for the values at lines crowded under the ground (a thin first layer, the water, the strip's
// and the slope's steps; at 0.85 and 0.86 m two steps 0.01 m apart).
std::function<void(Kellerwand*)> Thin_Layer_Under_Slope(double hoehe, bool kragarm, double dicke,
                                                        double wasser, double anfang = 0.0, double ende = 0.0,
                                                        double q = 0.0) {
  return [=](Kellerwand* w) {
    w->Wandhoehe = hoehe;
    w->Knicklaenge = kragarm ? 2.0 * hoehe : hoehe;
    if (kragarm) w->Zweiseitig = 0;
    w->Bodenprofil.schichten[0].dicke = dicke;
    if (wasser > 0.0) {
      w->Grundwasser = 1;
      w->Wasserspiegel = wasser;
    }
    Slope_050(w);
    if (q > 0.0) {
      Set_Surcharge(w, 1, 3, 0.0, anfang, ende, q);
      std::snprintf(w->Lasten.AuflastName[1], sizeof w->Lasten.AuflastName[1], "%s", "Str");
    }
  };
}

// The sample W3 (masonry 30 cm, 2.50 m high, held at the top under the slab's 60 kN/m) `hoehe` m
// high with a thinner upper wall 17.5 cm thick over a facing `verblender` m high, written for its
// sketch.
std::function<void(Kellerwand*)> W3_Facing(double hoehe, double verblender) {
  return [=](Kellerwand* w) {
    w->Wandhoehe = hoehe;
    w->Knicklaenge = hoehe;
    w->VerblenderDicke = 17.5;
    w->VerblenderHoehe = verblender;
    Sketch_Only(w);
  };
}

// The second layer's level mark over a first layer thinner than the mark's text is high, under
// a slope 0.50 m off the wall: W1 1.20 and 2.75 m high with first layers from 0.05 to 0.40 m.
std::vector<SketchWall> Thin_Layers_Under_Slope() {
  std::vector<SketchWall> walls;
  for (double hoehe : {1.20, 2.75})
    for (double dicke : {0.05, 0.08, 0.10, 0.12, 0.15, 0.20, 0.25, 0.30, 0.40}) {
      char name[64], about[128];
      std::snprintf(name, sizeof name, "sketch_slope_%03d_layer_%03d",
                    static_cast<int>(std::lround(hoehe * 100)), static_cast<int>(std::lround(dicke * 100)));
      std::snprintf(about, sizeof about, "W1 %.2f m high, slope 0.50/3.00/1.00 m, first layer %.2f m", hoehe,
                    dicke);
      walls.push_back({name, about, Thin_Layer_Under_Slope(hoehe, false, dicke, 0.0)});
    }
  return walls;
}

// The walls listed, then `more`.
std::vector<SketchWall> With(std::vector<SketchWall> listed, std::vector<SketchWall> more) {
  for (SketchWall& s : more) listed.push_back(std::move(s));
  return listed;
}

const std::vector<SketchWall>& Sketch_Walls() {
  static const std::vector<SketchWall> listed = {
      {"sketch_w1", "W1 as it is", [](Kellerwand*) {}},
      {"sketch_strip_beyond", "W1 with a variable strip of 30 kN/m2 from 6.00 m, 2.00 m long",
       Strip(6.0, 2.0)},
      {"sketch_strip_cut", "W1 with a variable strip of 30 kN/m2 from 2.00 m, 6.00 m long", Strip(2.0, 6.0)},
      {"sketch_slope_q50",
       "W1 cantilever, active, gamma 19 phi 30, slope 2.00 x 1.00 m from the wall, q 50 from 2.00 m",
       Slope_Wall},
      {"sketch_slope_20", "W1 under a 20 degree slope over 100 m", Slope_20},
      // (W1's surcharge at the ground and a strip under it: the strip's level mark "0.10" clear
      // of the surcharge's arrows that run down to the ground beside it)
      {"sketch_strip_buried", "W1 with a strip of 20 kN/m2 0.10 m under the ground from 1.00 to 2.00 m",
       [](Kellerwand* w) { Set_Surcharge(w, 1, 3, 0.10, 1.0, 2.0, 20.0); }},
      // (a strip 1.00 m under the ground: its level mark beyond its last arrow, the depth clear
      // of that arrow)
      {"sketch_strip_deep", "W1 with a strip of 20 kN/m2 1.00 m under the ground from 0.50 to 1.50 m",
       [](Kellerwand* w) { Set_Surcharge(w, 1, 3, 1.00, 0.5, 1.5, 20.0); }},
      // (a strip 5 mm under the ground, the least depth page 1 prints ("Lastangriff unter NN
      // 0.01 m"): drawn as a load in the ground, its line and its mark "0.01" just under the
      // ground's line among W1's arrows)
      {"sketch_strip_005", "W1 with a strip of 20 kN/m2 0.005 m under the ground from 0.50 to 1.50 m",
       [](Kellerwand* w) { Set_Surcharge(w, 1, 3, 0.005, 0.5, 1.5, 20.0); }},
      // (a first layer thinner than a level mark's text is high under a slope 0.50 m off the wall:
      // the second layer's mark clear of the slope's line, of "Schicht 1" and of the ground
      // water's and the strip's texts)
      {"sketch_cantilever_200_layer_010_strip_50",
       "W1 as a 2.00 m cantilever, first layer 0.10 m c 10, water 0.09 m, slope 0.50/3.00/1.00 m, "
       "strip 50 kN/m2 0-0.20 m",
       [](Kellerwand* w) {
         Thin_Layer_Under_Slope(2.00, true, 0.10, 0.09, 0.0, 0.20, 50.0)(w);
         w->Bodenprofil.schichten[0].kohaesion = 10.0;
       }},
      {"sketch_120_layer_015_strip_60",
       "W1 1.20 m high, first layer 0.15 m, water 0.16 m, slope 0.50/3.00/1.00 m, strip 60 kN/m2 0.10-0.30 m",
       Thin_Layer_Under_Slope(1.20, false, 0.15, 0.16, 0.10, 0.30, 60.0)},
      {"sketch_cantilever_100_layer_005_strip_60",
       "W1 as a 1.00 m cantilever, first layer 0.05 m, water 0.06 m, slope 0.50/3.00/1.00 m, "
       "strip 60 kN/m2 0.10-0.30 m",
       Thin_Layer_Under_Slope(1.00, true, 0.05, 0.06, 0.10, 0.30, 60.0)},
      // (every text of the sketch placed against every one before it and against the wall's
      // fills: a layer's name moved off the slope clear of the ground water's depth, a strip's
      // value at the wall clear of the wall's, a value clear of the cut slope's text, the upper
      // wall's thickness under the scale line, a strip's value off the facing and the wall of the
      // storey above, a surcharge's depth just under the ground clear of the ground's)
      {"sketch_cantilever_100_slope_layer_020_strip_60",
       "W1 as a 1.00 m cantilever, first layer 0.20 m, water 0.15 m, slope from the wall 2.00/1.00 m, "
       "strip 60 kN/m2 0.10-0.30 m",
       [](Kellerwand* w) {
         Thin_Layer_Under_Slope(1.00, true, 0.20, 0.15, 0.10, 0.30, 60.0)(w);
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 2.00, 1.00, std::atan2(1.00, 2.00) * 180.0 / M_PI, 19.0, 0};
       }},
      {"sketch_slope_050_strip_60", "W1 under a slope 0.50/3.00/1.00 m, strip 60 kN/m2 0.10-0.30 m",
       [](Kellerwand* w) {
         Slope_050(w);
         Sketch_Only(w);
         Set_Surcharge(w, 1, 3, 0.0, 0.10, 0.30, 60.0);
       }},
      {"sketch_w3_facing", "W3 with an upper wall 17.5 cm thick over a facing 1.50 m high", W3_Facing(2.50, 1.50), "W3"},
      {"sketch_w3_facing_500", "W3 5.00 m high with an upper wall 17.5 cm thick over a facing 2.50 m high",
       W3_Facing(5.00, 2.50), "W3"},
      {"sketch_w3_facing_strip", "W3 with an upper wall over a facing 1.50 m high, strip 30 kN/m2 0.10-0.40 m",
       [](Kellerwand* w) {
         W3_Facing(2.50, 1.50)(w);
         Set_Surcharge(w, 0, 3, 0.0, 0.10, 0.40, 30.0);
       },
       "W3"},
      {"sketch_strip_buried_010", "W1 with a strip of 30 kN/m2 0.10 m under the ground from 0.00 to 0.20 m",
       [](Kellerwand* w) {
         Sketch_Only(w);
         Set_Surcharge(w, 1, 3, 0.10, 0.0, 0.20, 30.0);
       }},
      // (the ground water's depth clear of the first layer's name over a narrow soil)
      {"sketch_cantilever_100_water_025", "W1 as a 1.00 m cantilever, water 0.25 m",
       [](Kellerwand* w) {
         w->Wandhoehe = 1.00;
         w->Knicklaenge = 2.00;
         w->Zweiseitig = 0;
         w->Grundwasser = 1;
         w->Wasserspiegel = 0.25;
         Sketch_Only(w);
       }},
  };
  static const std::vector<SketchWall> walls = With(listed, Thin_Layers_Under_Slope());
  return walls;
}

class SketchWalls : public CalculatedReportTest {};

TEST_F(SketchWalls, ReportsAreWritten) {
  const char* dump = std::getenv("KW_MATRIX_DUMP");
  std::vector<std::string> names;
  for (const SketchWall& s : Sketch_Walls()) names.push_back(s.name);
  if (Walls_Listed(names)) return;
  // (the walls a page check names alone, each of them a wall of this list)
  const std::set<std::string> asked = Walls_Asked_Of(names, "SketchWalls");
  for (const SketchWall& s : Sketch_Walls()) {
    if (!asked.empty() && !asked.count(s.name)) continue;
    SCOPED_TRACE(s.name);
    Kellerwand* w = Sample(s.sample);
    ASSERT_NE(w, nullptr);
    s.aendern(w);
    ASSERT_EQ(Create_Wall_Report(w, 0), 0);
    const std::string markup = Read_File(dir / "W1_01.ZEV");
    const std::vector<std::string> lines = All_Lines(Parse(markup));
    EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    if (!dump) continue;
    Write_Report_Dump(dump, s.name, s.about, lines, markup, w);
  }
}

// The areas the pieces of the wall's sketch occupy, as it records them while it draws.
WallSketchAreas Recorded_Sketch_Areas(const Kellerwand* w) {
  WallSketchAreas a{};
  std::FILE* scratch = std::tmpfile();
  EXPECT_NE(scratch, nullptr);
  if (!scratch) return a;
  Draw_Wall_Sketch(scratch, w, &a);
  std::fclose(scratch);
  return a;
}

// Whether the line `l` (a recorded segment) runs through the inside of the box `t`: the segment
// clipped to the box (Liang–Barsky), a part left means it crosses.
bool Line_Through_Box(const SketchArea& l, const SketchArea& t) {
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
  double t0 = 0, t1 = 1;
  bool inside = true;
  for (auto [p, q] :
       {std::pair{-dx, l.x0 - t.x0}, {dx, t.x1 - l.x0}, {-dy, l.y0 - t.y0}, {dy, t.y1 - l.y0}}) {
    if (p == 0)
      inside = inside && q >= 0;
    else if (p < 0)
      t0 = std::max(t0, q / p);
    else
      t1 = std::min(t1, q / p);
  }
  return inside && t0 < t1;
}

// The level marks of the sketch never write over each other: over a first layer thinner than a
// mark's text is high (0.342 cm over its line at size 0.6: 0.21 m at W1's 1:60) the second
// layer's mark stood under the ground's, its depth written over "0.00", and at 19.70 m high
// (1:345) the 1.20 m boundary's as well. Read from the areas the sketch records: no two marks'
// texts overlap, nor two triangles.
TEST_F(SketchWalls, LevelMarksOfAThinLayerStandApart) {
  struct Case {
    double dicke, hoehe;
  };
  for (const Case c : {Case{0.05, 2.75}, Case{0.10, 2.75}, Case{0.15, 2.75}, Case{0.20, 2.75}, Case{1.20, 19.70}}) {
    SCOPED_TRACE(testing::Message() << "first layer " << c.dicke << " m, wall " << c.hoehe << " m");
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.schichten[0].dicke = c.dicke;
    w->Wandhoehe = c.hoehe;
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    std::vector<SketchArea> texts, triangles;
    for (const SketchArea& r : a.areas)
      if (r.element == SketchElement::LevelMarks)
        (r.shape == SketchShape::Triangle ? triangles : texts).push_back(r);
    ASSERT_GE(triangles.size(), 2u);
    auto overlap = [](const SketchArea& p, const SketchArea& q) {
      return std::min(p.x1, q.x1) - std::max(p.x0, q.x0) > 1e-6 && std::min(p.y1, q.y1) - std::max(p.y0, q.y0) > 1e-6;
    };
    for (const auto* kind : {&texts, &triangles})
      for (std::size_t i = 0; i < kind->size(); ++i)
        for (std::size_t j = i + 1; j < kind->size(); ++j)
          EXPECT_FALSE(overlap((*kind)[i], (*kind)[j]))
              << "(" << (*kind)[i].x0 << ", " << (*kind)[i].y0 << ") and (" << (*kind)[j].x0 << ", " << (*kind)[j].y0 << ")";
  }
}

// The second layer's level mark keeps clear of a slope: a level line of the soil leaves a gap where
// it would run through a mark of another depth, the slope's stretch of the ground leaves none. Over
// a first layer thinner than a mark's text is high (0.342 cm over its line at size 0.6), the
// second layer's mark at the earth face meets the ground's, and the nearest free place to the
// right lay on the slope rising from 0.50 m off the wall: "0.05" with the slope's line through it
// (W4 made 15.00 m high, 1:290; W1 with that slope). Read from the areas the sketch records: no
// sloping line of the ground comes into a level mark's text.
TEST_F(SketchWalls, TheSecondLayersMarkKeepsClearOfASlope) {
  struct Case {
    const char* sample;
    double hoehe;
  };
  for (const Case c : {Case{"W4", 15.0}, Case{"W1", 2.75}}) {
    SCOPED_TRACE(testing::Message() << c.sample << " " << c.hoehe << " m high");
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.hoehe;
    w->Knicklaenge = c.hoehe;
    w->Bodenprofil.schichten[0].dicke = 0.05;
    w->Boeschung = 1;
    ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
    w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.50, 3.00, 1.00, std::atan2(1.00, 3.00) * 180.0 / M_PI, 19.0, 0};
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    std::vector<SketchArea> slopes, texts;
    for (const SketchArea& r : a.areas) {
      if (r.element == SketchElement::Soil && r.shape == SketchShape::Line && r.y0 != r.y1) slopes.push_back(r);
      if (r.element == SketchElement::LevelMarks && r.shape == SketchShape::Box) texts.push_back(r);
    }
    ASSERT_FALSE(slopes.empty());
    ASSERT_GE(texts.size(), 2u);
    for (const SketchArea& l : slopes)
      for (const SketchArea& t : texts) {
        EXPECT_FALSE(Line_Through_Box(l, t)) << "the slope from (" << l.x0 << ", " << l.y0 << ") to (" << l.x1
                                             << ", " << l.y1 << ") through the mark's text (" << t.x0 << ", "
                                             << t.y0 << ") to (" << t.x1 << ", " << t.y1 << ")";
      }
  }
}

// A level line across the soil never runs through a level mark of another depth. At W1's 1:60 a
// mark (size 0.6) reaches over its line with its triangle 0.6 · 0.22 = 0.132 cm (0.079 m) and its
// text from 0.6 · 0.33 = 0.198 cm (0.119 m) to 0.6 · 0.57 = 0.342 cm (0.205 m): ground water
// 0.15 m over the layers' boundary (1.05 m over 1.20 m; 1.60 m over a first layer 1.75 m thick;
// W4 alike) ran through the boundary's depth "1.20", 0.10 m over it between its triangle and its
// text, 0.05 m over it through its triangle; ground water 0.05 m under the ground or under the
// boundary: that line through the water's triangle. Read from the areas the sketch records: no
// line of the soil or of the ground water comes into a mark's text or bars (0.01 m inside them),
// into its triangle other than at the point on its own line, nor between its triangle and its
// text.
TEST_F(SketchWalls, LevelLinesLeaveTheMarksOfOtherDepthsFree) {
  struct Case {
    const char* sample;
    double wasser, dicke;  // the ground water's depth, the first layer's thickness (0: as it is)
  };
  for (const Case c : {Case{"W1", 1.05, 0.0}, Case{"W1", 1.10, 0.0}, Case{"W1", 1.15, 0.0}, Case{"W1", 1.60, 1.75},
                       Case{"W4", 1.05, 0.0}, Case{"W1", 0.05, 0.0}, Case{"W1", 1.25, 0.0}}) {
    SCOPED_TRACE(testing::Message() << c.sample << ", ground water " << c.wasser << " m, first layer " << c.dicke
                                    << " m");
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    All_Print_Options(w);
    if (c.dicke > 0.0) w->Bodenprofil.schichten[0].dicke = c.dicke;
    w->Grundwasser = 1;
    w->Wasserspiegel = c.wasser;
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    std::vector<SketchArea> lines, marks;
    for (const SketchArea& r : a.areas) {
      if (r.shape == SketchShape::Line && (r.element == SketchElement::Soil || r.element == SketchElement::Water) &&
          r.y0 == r.y1)
        lines.push_back(r);
      if (r.element == SketchElement::LevelMarks && r.shape != SketchShape::Line) marks.push_back(r);
    }
    ASSERT_GE(lines.size(), 3u);  // the ground, the boundary, the ground water
    ASSERT_GE(marks.size(), 6u);
    // (and between a triangle and its text over it, less than the triangle's height above it: the
    // room over the triangle's width from the text's baseline down to the triangle's top)
    std::vector<SketchArea> between;
    for (const SketchArea& t : marks)
      if (t.shape == SketchShape::Triangle)
        for (const SketchArea& x : marks)
          if (x.shape == SketchShape::Box && x.x0 < t.x1 && t.x0 < x.x1 && x.y1 <= t.y0 && t.y0 - x.y1 < t.y1 - t.y0)
            between.push_back({SketchElement::LevelMarks, -1, t.x0, x.y1, t.x1, t.y0, SketchShape::Box});
    const double inside = 0.01;
    for (const auto* kind : {&marks, &between})
      for (const SketchArea& m : *kind)
        for (const SketchArea& l : lines) {
          const bool across = l.x0 < m.x1 && m.x0 < l.x1;
          const bool triangle = m.shape == SketchShape::Triangle;
          const bool within = l.y0 > m.y0 + (kind == &marks ? inside : -1e-9) &&
                              l.y0 < m.y1 - (triangle ? 1e-9 : kind == &marks ? inside : -1e-9);
          EXPECT_FALSE(across && within) << "the line at " << l.y0 << " m from " << l.x0 << " to " << l.x1
                                         << " m through the mark's "
                                         << (kind == &between ? "room under its text" : triangle ? "triangle" : "text")
                                         << " (" << m.x0 << ", " << m.y0 << ") to (" << m.x1 << ", " << m.y1 << ")";
        }
  }
}

// Every level mark of the sketch stands clear of the layers' names, of the other marks' texts and
// of a slope's line, on every sketch wall: over a first layer thinner than a mark's text is high
// (0.342 cm over its line), under a slope 0.50 m off the wall, the second layer's mark moved off
// the slope stood on "Schicht 1" (W1 1.20 and 2.75 m high with first layers from 0.05 to 0.15 m;
// "0.15" run into "Schicht 1" on one line), and the ground water's mark at its place 1 cm from the
// frame's edge on it where the soil is narrow (W1 as a 1.00 m cantilever, 1:35). Read from the
// areas the sketch records: the layers' names are the soil's boxes after its own (the soil's whole
// area, recorded first); no part of a mark (its triangle, its text, the water's bars) comes into
// a name's box, nor ends less than a blank (0.06 cm, at the marks' text height) before it; no two
// marks' texts overlap; no sloping line of the ground comes into a mark's text.
TEST_F(SketchWalls, LevelMarksStandClearOfTheLayersNamesAndOfTheSlope) {
  for (const SketchWall& s : Sketch_Walls()) {
    SCOPED_TRACE(s.name);
    Kellerwand* w = Sample(s.sample);
    ASSERT_NE(w, nullptr);
    s.aendern(w);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    std::vector<SketchArea> marks, texts, names, slopes;
    bool soil = false;
    for (const SketchArea& r : a.areas) {
      if (r.element == SketchElement::LevelMarks) {
        marks.push_back(r);
        if (r.shape == SketchShape::Box) texts.push_back(r);
      }
      if (r.element == SketchElement::Soil && r.shape == SketchShape::Box) {
        if (soil) names.push_back(r);
        soil = true;
      }
      if (r.element == SketchElement::Soil && r.shape == SketchShape::Line && r.y0 != r.y1)
        slopes.push_back(r);
    }
    ASSERT_FALSE(names.empty());
    ASSERT_FALSE(texts.empty());
    const double blank = 0.06 / Get_Wall_Sketch_Scale(w).scale;
    auto overlap = [](const SketchArea& p, const SketchArea& q, double after) {
      return std::min(p.x1 + after, q.x1) - std::max(p.x0, q.x0) > 1e-6 &&
             std::min(p.y1, q.y1) - std::max(p.y0, q.y0) > 1e-6;
    };
    auto at = [](const SketchArea& r) {
      return testing::Message() << "(" << r.x0 << ", " << r.y0 << ") to (" << r.x1 << ", " << r.y1 << ")";
    };
    for (const SketchArea& m : marks)
      for (const SketchArea& n : names)
        EXPECT_FALSE(overlap(m, n, m.shape == SketchShape::Box ? blank : 0.0))
            << "the mark's " << (m.shape == SketchShape::Triangle ? "triangle " : "text or bars ") << at(m)
            << " on the layer's name " << at(n);
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(overlap(texts[i], texts[j], 0.0)) << at(texts[i]) << " and " << at(texts[j]);
    for (const SketchArea& l : slopes)
      for (const SketchArea& t : texts) EXPECT_FALSE(Line_Through_Box(l, t)) << "the slope through " << at(t);
  }
}

// A level mark as the sketch records it: its triangle, then its text and (the ground water's) its
// bars under its line.
struct RecordedMark {
  std::size_t at;  // the triangle's place among the areas
  SketchArea triangle, text;
  bool bars;
};
std::vector<RecordedMark> Recorded_Marks(const WallSketchAreas& a) {
  std::vector<RecordedMark> marks;
  const auto mark_box = [&](std::size_t j) {
    return j < a.areas.size() && a.areas[j].element == SketchElement::LevelMarks &&
           a.areas[j].shape == SketchShape::Box;
  };
  for (std::size_t j = 0; j + 1 < a.areas.size(); ++j) {
    const SketchArea& t = a.areas[j];
    if (t.element != SketchElement::LevelMarks || t.shape != SketchShape::Triangle || !mark_box(j + 1))
      continue;
    const bool bars = mark_box(j + 2) && std::fabs(a.areas[j + 2].y0 - t.y1) < 1e-9 &&
                      std::fabs(a.areas[j + 2].x0 - t.x0) < 1e-9 &&
                      std::fabs(a.areas[j + 2].x1 - t.x1) < 1e-9;
    marks.push_back({j, t, a.areas[j + 1], bars});
  }
  return marks;
}

// A box of the level marks from (x0, y0) to (x1, y1).
SketchArea Box(double x0, double y0, double x1, double y1) {
  return {SketchElement::LevelMarks, -1, x0, y0, x1, y1, SketchShape::Box};
}

// A level mark writes its depth over its triangle wherever that place is free: only where it is
// taken does the ground water's mark write its text under its bars. (Its places tried in the
// wrong order, under the bars first, W1's "1.60" went under its bars with nothing over its
// triangle.) Read from the areas the sketch records, on every sketch wall and on W1 with its
// ground water from 0.05 to 2.40 m (the layers' boundary at 1.20 m: the water's line near it runs
// its text under the bars): a mark whose text stands under its triangle has its place over the
// triangle (the text moved up to its baseline 0.6 · 0.33 = 0.198 cm over the point, with its
// triangle and bars) met by another piece within a blank (0.1 cm, more than the room keeps: the
// clearance 0.05 cm, a blank from a text), by a line other than its own, or by another mark's
// room (0.15 cm before its point to 0.55 cm after it, up to its text's top). W1's own "1.60"
// stands over its triangle.
TEST_F(SketchWalls, ALevelMarkWritesItsDepthOverItsTriangleWhereThatPlaceIsFree) {
  std::vector<SketchWall> walls = Sketch_Walls();
  for (int n = 1; n <= 48; ++n) {
    const double wasser = 0.05 * n;
    char name[48];
    std::snprintf(name, sizeof name, "W1, ground water %.2f m", wasser);
    const auto water = [=](Kellerwand* w) {
      w->Grundwasser = 1;
      w->Wasserspiegel = wasser;
    };
    walls.push_back({name, name, water});
  }
  int under = 0;
  for (const SketchWall& c : walls) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    c.aendern(w);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    const double k = 1 / Get_Wall_Sketch_Scale(w).scale, gap = 0.1 * k;
    const std::vector<RecordedMark> marks = Recorded_Marks(a);
    ASSERT_FALSE(marks.empty());
    if (c.name == "sketch_w1") {
      // (W1's marks: the ground's "0.00", the layers' boundary "1.20", the ground water's "1.60")
      ASSERT_EQ(marks.size(), 3u);
      const RecordedMark& water = marks.back();
      EXPECT_TRUE(water.bars);
      EXPECT_LE(water.text.y1, water.triangle.y0) << "W1's \"1.60\" under its triangle";
    }
    // (the soil's whole area, recorded first, takes no room)
    std::size_t soil = a.areas.size();
    for (std::size_t j = 0; j < a.areas.size() && soil == a.areas.size(); ++j)
      if (a.areas[j].element == SketchElement::Soil && a.areas[j].shape == SketchShape::Box) soil = j;
    // (a mark's room as the layout takes it: 0.15 cm before its point to 0.55 cm after it, up to
    // its text's top)
    const auto room_of = [&](const RecordedMark& m) {
      const double x = (m.triangle.x0 + m.triangle.x1) / 2, y = m.triangle.y1;
      return Box(x - sketch::Mark_Before * k, y - sketch::Mark_Text_Top * k, x + sketch::Mark_After * k, y);
    };
    for (const RecordedMark& m : marks) {
      if (m.text.y1 <= m.triangle.y0 + 1e-9) continue;
      ++under;
      const double x = (m.triangle.x0 + m.triangle.x1) / 2, y = m.triangle.y1;
      const double dy = y - sketch::Mark_Text_Baseline * k - m.text.y1;
      const SketchArea over = Box(m.text.x0, m.text.y0 + dy, m.text.x1, m.text.y1 + dy);
      // (what meets the text over the triangle, the triangle or the bars within a blank)
      const auto meets = [&](const SketchArea& r) {
        for (const SketchArea& part : {over, m.triangle, m.bars ? a.areas[m.at + 2] : m.triangle}) {
          const SketchArea wide = Box(part.x0 - gap, part.y0 - gap, part.x1 + gap, part.y1 + gap);
          if (r.shape == SketchShape::Line ? Line_Through_Box(r, wide)
                                           : std::min(r.x1, wide.x1) > std::max(r.x0, wide.x0) &&
                                                 std::min(r.y1, wide.y1) > std::max(r.y0, wide.y0))
            return true;
        }
        return false;
      };
      bool taken = false;
      for (std::size_t j = 0; j < a.areas.size() && !taken; ++j) {
        const SketchArea& r = a.areas[j];
        const bool own = j == m.at || j == m.at + 1 || (m.bars && j == m.at + 2);
        const bool own_line = r.shape == SketchShape::Line && r.y0 == r.y1 && std::fabs(r.y0 - y) < 1e-9;
        taken = j != soil && !own && !own_line && meets(r);
      }
      for (const RecordedMark& o : marks)
        if (o.at != m.at) taken = taken || meets(room_of(o));
      EXPECT_TRUE(taken) << "a mark's text (" << m.text.x0 << ", " << m.text.y0 << ") to (" << m.text.x1
                         << ", " << m.text.y1 << ") under its triangle at (" << x << ", " << y
                         << ") though its place over the triangle, (" << over.x0 << ", " << over.y0
                         << ") to (" << over.x1 << ", " << over.y1 << "), is free";
    }
  }
  // (the rule reached a text under its bars: the water near the layers' boundary)
  EXPECT_GT(under, 0);
}

// Every text of the sketch stands apart from every other and off the wall, on every sketch wall:
// the texts a reader found touching on walls like these (W1 as a 1.00 m cantilever under a slope
// from the wall: the ground water's "0.15" over "Schicht 1", the wall's "30" run into a strip's
// "10"; a strip's "20" run into a cut slope's "l_β = 3.00 m"; a strip's "10" under the wall of
// the storey above; W3's upper wall's "17⁵" run into the scale line "Maßstab 1:60", a strip's
// "10" under the facing; a strip's "0.10" 0.10 m under the ground on "0.00"). Read
// from the texts as the layout places them (sketch_text_faults.h): none over another, none on its
// line nearer to another than a blank (a third of an em of the rows' texts: 0.21 / 0.73 / 3 =
// 0.096 cm), none over or under another nearer than a descender's depth (a quarter em of the
// marks' texts: 0.144 / 0.73 / 4 = 0.049 cm), none drawn before the wall under its fills.
TEST_F(SketchWalls, EveryTextStandsApartAndOffTheWall) {
  for (const SketchWall& s : Sketch_Walls()) {
    SCOPED_TRACE(s.name);
    Kellerwand* w = Sample(s.sample);
    ASSERT_NE(w, nullptr);
    s.aendern(w);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    for (const std::string& f : sketch_test::Sketch_Text_Faults(w)) ADD_FAILURE() << f;
  }
}

// The texts of W3's sketch with a thinner upper wall over a facing stand apart at every height
// and facing height: the upper wall's thickness ("17⁵", "11⁵", "24") on the row under the scale
// line and a strip's value off the facing (as printed before, "17⁵" ran into the scale line,
// "Maßstab 1:6517⁵", or lay under it, "1:115", on about one facing wall in twelve). W3 2.50 to
// 19.50 m high in steps of 0.50 m, the facing 0.10, 0.25, 0.50, 0.75 and 0.90 of the height, the
// upper wall 11.5, 17.5 and 24 cm thick, with and without a strip of 30 kN/m² at 0.10-0.40 m
// (the layout alone: no wall is computed).
TEST_F(SketchWalls, FacingWallsTextsStandApartAtEveryHeight) {
  int admitted = 0;
  for (int i = 0; i <= 34; ++i)
    for (double share : {0.10, 0.25, 0.50, 0.75, 0.90})
      for (double dv : {11.5, 17.5, 24.0})
        for (bool strip : {false, true}) {
          Kellerwand* w = Sample("W3");
          ASSERT_NE(w, nullptr);
          const double h = 2.50 + 0.50 * i;
          W3_Facing(h, share * h)(w);
          w->VerblenderDicke = dv;
          if (strip) Set_Surcharge(w, 0, 3, 0.0, 0.10, 0.40, 30.0);
          if (Check_Kellerwand(w) != 0 || !Kellerwand_Oberwand(*w)) continue;
          ++admitted;
          for (const std::string& f : sketch_test::Sketch_Text_Faults(w))
            ADD_FAILURE() << "W3 " << h << " m, facing " << share * h << " m, d_v " << dv << " cm"
                          << (strip ? ", strip" : "") << ": " << f;
        }
  // (every wall admitted: the facing's bounds lie well inside these)
  EXPECT_EQ(admitted, 35 * 5 * 3 * 2);
}

// A layer drawn thinner than its name is high keeps no name (the column beside names it with its
// thickness): W1 at 1:60 (1 cm = 0.60 m) on level ground, the names 0.6 · 0.24 = 0.144 cm high,
// 0.0864 m: a first layer of 0.08 m has no room for "Schicht 1", one of 0.09 m has; under a slope
// rising from 0.50 m off the wall (1.00 m over 3.00 m) the name 2 cm = 1.20 m off the face stands
// where the ground has risen (1.20 - 0.50) / 3.00 · 1.00 = 0.23 m: the layer of 0.08 m keeps it.
// W1 20.00 m high (1:350, 0.504 m) with a first layer of 0.05 m keeps none, the second layer its.
TEST_F(SketchWalls, ALayerThinnerThanItsNameKeepsNone) {
  struct Case {
    double hoehe, dicke;
    bool slope, named;
  } const cases[] = {{0, 0.08, false, false}, {0, 0.09, false, true}, {0, 0.08, true, true}, {20.0, 0.05, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "h " << c.hoehe << ", first layer " << c.dicke << (c.slope ? ", slope" : ""));
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    if (c.hoehe > 0) {
      w->Wandhoehe = w->Knicklaenge = c.hoehe;
      w->Freihoehe = 0.0;
    }
    w->Bodenprofil.schichten[0].dicke = c.dicke;
    if (c.slope) Slope_050(w);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchScale sc = Get_Wall_Sketch_Scale(w);
    if (c.hoehe == 0 && !c.slope) {
      ASSERT_NEAR(sc.scale, 100.0 / 60.0, 1e-12);
    }
    if (c.hoehe == 20.0) {
      ASSERT_NEAR(sc.scale, 100.0 / 350.0, 1e-12);
    }
    const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, sc);
    EXPECT_EQ(!std::isnan(laid.p.layer_name[0]), c.named);
    EXPECT_FALSE(std::isnan(laid.p.layer_name[1]));
    for (const std::string& f : sketch_test::Sketch_Text_Faults(w)) ADD_FAILURE() << f;
  }
}

// The rule over thicknesses and heights: W1 1.20 to 20.00 m high, with and without the slope, its
// first layer from 0.000001 m to 1.00 m. Where "Schicht 1" is written its baseline lies in its
// layer (not under the boundary, not over the ground drawn there); where it is left out the layer
// drawn under the name, from the ground over it to the boundary, is thinner than the name is high
// (0.144 cm); no text of the sketch meets another or a fill.
TEST_F(SketchWalls, ALayerKeepsItsNameExactlyWhereItHasRoomForIt) {
  int named = 0, unnamed = 0;
  for (double hoehe : {1.20, 2.75, 5.00, 10.00, 20.00})
    for (double dicke : {0.000001, 0.0001, 0.01, 0.05, 0.0863, 0.0865, 0.10, 0.30, 1.00})
      for (bool slope : {false, true}) {
        SCOPED_TRACE(testing::Message() << "h " << hoehe << ", first layer " << dicke << (slope ? ", slope" : ""));
        Kellerwand* w = Sample("W1");
        ASSERT_NE(w, nullptr);
        w->Wandhoehe = w->Knicklaenge = hoehe;
        w->Freihoehe = 0.0;
        w->Bodenprofil.schichten[0].dicke = dicke;
        if (slope) Slope_050(w);
        if (Check_Kellerwand(w) != 0) continue;
        const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, Get_Wall_Sketch_Scale(w));
        const sketch::Frame& g = laid.g;
        const double k = 1 / g.s, h = 0.6 * 0.24 * k, x = laid.p.layer_name_x;
        const double x1 = x + Drawing_Text_Width("Schicht 1", 0.6 * 0.24) * k;
        const double bottom = std::min(g.t + dicke, g.yb);
        double ground = std::max(sketch::Ground_Drawn(g, x), sketch::Ground_Drawn(g, x1));
        for (double bend : sketch::Ground_Bends(g))
          if (bend > x && bend < x1) ground = std::max(ground, sketch::Ground_Drawn(g, bend));
        const double y = laid.p.layer_name[0];
        if (std::isnan(y)) {
          ++unnamed;
          EXPECT_LT(bottom - ground, h);
        } else {
          ++named;
          EXPECT_LE(y, bottom + 1e-9);
          EXPECT_GE(y, ground - 1e-9);
        }
        for (const std::string& f : sketch_test::Sketch_Text_Faults(w)) ADD_FAILURE() << f;
      }
  EXPECT_GT(named, 20);
  EXPECT_GT(unnamed, 10);
}

// The second layer's top mark takes the nearest free place on either side of its own. W1 (1:60,
// 1 cm = 0.60 m) with a strip of 20 kN/m² 1.00 m under the ground from 0.50 to 1.50 m: the
// strip's line (y 0.30 + 1.00 = 1.30 m) lies 0.20 m over the layers' boundary (1.50 m), within
// the boundary's mark ("1.20", up to 0.342 cm = 0.205 m over its line). Its own place, 0.5 cm =
// 0.30 m right of the earth face (x 0.45 m), reaches with its text 0.355 cm = 0.213 m beyond its
// point (0.663 m), over the strip's line from 0.65 m on; clear of it by the clearance (0.05 cm =
// 0.03 m) the text ends at 0.62 m at the most: x ≤ 0.407 m, in steps of 0.05 cm = 0.03 m from
// 0.45 m: 0.39 m, two steps to the left (to the right the nearest free place lies beyond the
// strip's line and its mark, past x 1.9 m).
TEST_F(SketchWalls, TheSecondLayersMarkTakesTheNearestFreePlaceOnEitherSide) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  Set_Surcharge(w, 1, 3, 1.00, 0.5, 1.5, 20.0);
  ASSERT_EQ(Check_Kellerwand(w), 0);
  const WallSketchScale sc = Get_Wall_Sketch_Scale(w);
  ASSERT_NEAR(sc.scale, 100.0 / 60.0, 1e-12);
  const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, sc);
  EXPECT_NEAR(laid.p.layer2_mark, 0.39, 1e-9);
}

// A strip is drawn as a load in the ground exactly where page 1 writes its depth: from 5 mm down
// (0.005 m prints as 0.01 m, halves up; less as no depth) the text writes "Lastangriff unter NN
// 0.01 m" and the sketch draws the strip's line at its depth from its start to its level mark
// beyond its last arrow, its arrows standing on that line; at 0.0049 m the text writes no depth
// and the sketch draws no line and no mark at its depth, its arrows on the ground (on a slope on
// the ground as drawn). (At 0.005 m the sketch drew the strip on the ground beside the text's
// depth.) W1 with a strip of 20 kN/m² from 0.50 to 1.50 m beside its own surcharge, on level
// ground and under a slope rising from 0.50 m off the wall (3.00/1.00 m). Read from the
// dimension block's lines and the areas the sketch records.
TEST_F(SketchWalls, AStripIsDrawnInTheGroundWhereThePageWritesItsDepth) {
  struct Case {
    double tiefe;
    bool slope, im_boden;
  } const cases[] = {
      {0.005, false, true}, {0.0049, false, false}, {0.005, true, true}, {0.0049, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strip " << c.tiefe << " m under the ground"
                                    << (c.slope ? ", slope" : ""));
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    Set_Surcharge(w, 1, 3, c.tiefe, 0.5, 1.5, 20.0);
    if (c.slope) Slope_050(w);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    // (page 1's text: the depth written for the strip alone, W1's own surcharge stands on the ground)
    const std::string block = Written([&](FILE* f) {
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
      Write_Wall_Dimensions(f, w);
      std::fputs("#END_OF_TEXT\n", f);
    });
    const std::vector<std::string> lines = Table_Lines(Parse(block));
    ASSERT_EQ(Contains(lines, "Lastangriff unter NN  0.01 m"), c.im_boden) << Dump(lines);
    const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, Get_Wall_Sketch_Scale(w));
    const sketch::Frame& g = laid.g;
    const double k = 1 / g.s, depth = g.t + c.tiefe;
    const WallSketchAreas a = Recorded_Sketch_Areas(w);
    // (the strip's pieces: its line, a box of no height, then its arrows, the first box with one)
    const SketchArea* line = nullptr;
    const SketchArea* arrows = nullptr;
    for (const SketchArea& r : a.areas)
      if (r.element == SketchElement::Surcharge && r.index == 1 && r.shape == SketchShape::Box) {
        if (r.y1 - r.y0 < 1e-12 && !line && !arrows) line = &r;
        if (r.y1 - r.y0 > 1e-12 && !arrows) arrows = &r;
      }
    ASSERT_NE(arrows, nullptr);
    std::vector<RecordedMark> at_depth;
    for (const RecordedMark& m : Recorded_Marks(a))
      if (std::fabs(m.triangle.y1 - depth) < 1e-9) at_depth.push_back(m);
    if (c.im_boden) {
      ASSERT_NE(line, nullptr) << "no line at the strip's depth";
      EXPECT_NEAR(line->y0, depth, 1e-9);
      ASSERT_EQ(at_depth.size(), 1u) << "no level mark at the strip's depth";
      const double point = (at_depth[0].triangle.x0 + at_depth[0].triangle.x1) / 2;
      EXPECT_NEAR(line->x0, arrows->x0, 1e-9);
      EXPECT_NEAR(line->x1, point, 1e-9);
      EXPECT_GT(at_depth[0].triangle.x0, arrows->x1);
      // (every arrow's tip on the line, its shaft and head 0.4 cm over it)
      EXPECT_NEAR(arrows->y1, depth, 1e-9);
      EXPECT_NEAR(arrows->y0, depth - sketch::Arrow_Length * k, 1e-9);
    } else {
      EXPECT_TRUE(line == nullptr) << "a line at the strip's depth";
      EXPECT_TRUE(at_depth.empty()) << "a level mark at the strip's depth";
      // (its lowest tip on the ground at its start, the slope's foot)
      EXPECT_NEAR(arrows->y1, sketch::Ground_Drawn(g, arrows->x0), 1e-9);
      EXPECT_NEAR(arrows->y1, g.t, 1e-9);
    }
  }
}

// The ground's level mark makes way for a strip's end arrows where the strip stands on the ground
// only: one in the ground (from 5 mm down, `Auflast_Im_Boden`) has its arrows on its own line,
// and the mark keeps its own place. W1 (1:60, 1 cm = 0.60 m, the earth face at x = 0.15 m) with a
// strip of 20 kN/m² from 0.50 to 1.50 m off the face (x 0.65 to 1.65 m) beside its own
// surcharge. The strip's arrows: 1.00 m / (0.4/3 cm = 0.08 m) = 12.5, so 13 gaps of 0.0769 m,
// 14 places from 0.65 m; those in a level mark's room (0.15 cm = 0.09 m before its point to
// 0.55 cm = 0.33 m after it) left out but its end arrows.
//  - 0.005 and 0.006 m: the mark at its own place, 0.5 cm = 0.30 m right of the face, x =
//    0.45 m; its room reaches 0.78 m: the arrow at 0.7269 m is left out, 13 arrows.
//  - 0.0049 m, on the ground: the start arrow at 0.65 m stands in the mark's text ("0.00",
//    0.355 cm after its point, to 0.663 m); the mark goes before it, its text the arrow's head
//    (0.033 cm) and the clearance (0.05 cm) off it: x = 0.65 − (0.355 + 0.033 + 0.05) · 0.60 =
//    0.3872 m (0.105 cm to the left); its room reaches 0.7172 m: all 14 arrows.
// Read from the marks the sketch records (the ground's at the ground level) and the arrows laid
// out.
TEST_F(SketchWalls, TheGroundMarkMakesWayForTheEndArrowsOfAStripOnTheGroundOnly) {
  const struct Case {
    double tiefe;
    double mark_x;  // m
    std::size_t arrows;
  } cases[] = {{0.0049, 0.3872, 14}, {0.005, 0.45, 13}, {0.006, 0.45, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strip " << c.tiefe << " m under the ground");
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    Set_Surcharge(w, 1, 3, c.tiefe, 0.5, 1.5, 20.0);
    ASSERT_EQ(Check_Kellerwand(w), 0);
    const WallSketchScale sc = Get_Wall_Sketch_Scale(w);
    ASSERT_NEAR(sc.scale, 100.0 / 60.0, 1e-12);
    const sketch::LaidOut laid = sketch::Lay_Out_Sketch(w, sc);
    ASSERT_NEAR(laid.g.d / 2, 0.15, 1e-12);
    std::vector<double> ground;
    for (const RecordedMark& m : Recorded_Marks(Recorded_Sketch_Areas(w)))
      if (std::fabs(m.triangle.y1 - laid.g.t) < 1e-9) ground.push_back((m.triangle.x0 + m.triangle.x1) / 2);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_NEAR(ground[0], c.mark_x, 0.0005);
    EXPECT_EQ(laid.p.arrows[1].xs.size(), c.arrows);
  }
}

}  // namespace
