// Whether a masonry wall has a thinner upper wall above its facing ("Verblender") is one decision
// (`Kellerwand_Oberwand`), end to end: the calculation computes the wall it decides on, and page 1
// (its dimensions and its sketch) and the load summary show that wall. A facing whose values lie
// at the edge of being none is refused by name rather than computed thicker than entered.
//
// The sample wall W3 (EN 1996-1-1 with the German annex; h = 2.50 m, d = 30 cm, γ = 18 kN/m³; the
// ground 0.50 m below the head; sand φ = 30°; the ceiling V = 60 kN/m centric; f_k = 5.0 MN/m²,
// η = 0.85, γ_M = 1.5: f_d = 0.85 · 5.0 / 1.5 = 2.833 MN/m², EN 1996-1-1, 2.4.3 and 3.7.2 with
// DIN EN 1996-1-1/NA).
//
// By hand, for the wall the run computes (t = d_v with an upper wall, else d):
//  - the head check (EN 1996-1-1, 6.1.2.1 and 6.1.2.2 (1)): e_d = 0 of a centric ceiling, raised
//    to the least eccentricity 0.05 t, Φ = 1 − 2 · 0.05 = 0.90, N_Rd = Φ · t · f_d:
//    t = 0.175 m: 0.9 · 0.175 · 2833.3 = 446.25 kN/m; t = 0.30 m: 0.9 · 0.30 · 2833.3 = 765.00 kN/m;
//  - the plate shear's compressed area at the head, e = 0: A_c = t · 100 cm (1750 or 3000 cm²/m);
//  - the foot's vertical reaction of the permanent loads: B_z = −(V + γ · d_v · L_o + γ · d ·
//    (h − L_o) + E_av), L_o the upper wall's length, E_av = ½ · 1.83 · 2.00 = 1.83 kN/m the wall
//    friction of the earth (e_av = 1.83 kN/m² at the foot): without an upper wall
//    −(60 + 18 · 0.30 · 2.50 + 1.83) = −75.33 kN/m; an upper wall of 2.48 m (facing 0.02 m):
//    −(60 + 18 · 0.175 · 2.48 + 18 · 0.30 · 0.02 + 1.83) = −69.75 kN/m;
//  - the own weight of the load summary at the head: γ · t = 18 · 0.175 = 3.15 or 18 · 0.30 = 5.40
//    kN/m².
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report/wall_sketch.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_results.h"

namespace {

using namespace report_test;

// What the rule makes of a facing: an upper wall, none, a refusal; or an upper wall too thin for
// the beam (0.1 mm against 30 cm below: its stiffness vanishes beside the wall's, the analysis
// stops with its singular system, by name).
enum class Facing { Upper_Wall, None, Refused, Upper_Wall_Singular };

struct Case {
  double H, d_v;  // facing height (m), upper wall's thickness (cm)
  Facing expect;
  double h = 2.50;  // the wall's height, m
};

const char* Name(Facing f) {
  return f == Facing::Upper_Wall ? "upper wall" : f == Facing::None ? "none" : f == Facing::Refused ? "refused" : "singular";
}

class CalculatedUpperWall : public CalculatedReportTest {
 protected:
  Kellerwand* W3_With(double h, double H, double d_v) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->Knicklaenge = h;
    w->VerblenderHoehe = H;
    w->VerblenderDicke = d_v;
    All_Print_Options(w);
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// The first number behind `key` in the lines from `from` on.
double Behind(const std::vector<std::string>& lines, const std::string& from, const std::string& key) {
  const auto start = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.find(from) != std::string::npos; });
  for (auto it = start; it != lines.end(); ++it) {
    const std::size_t p = it->find(key);
    if (p == std::string::npos) continue;
    const std::vector<double> n = Numbers(it->substr(p + key.size()));
    if (!n.empty()) return n[0];
  }
  return NAN;
}

// The load summary's first row (the ground) of the permanent earth pressure and own weight: z,
// e_h, e_v, e_res, g.
std::vector<double> Ground_Row_Of_The_Load_Summary(const std::vector<std::string>& lines) {
  const auto start = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("resultierender Erddruck und Wandeigengewicht") != std::string::npos;
  });
  for (auto it = start; it != lines.end(); ++it)
    if (const std::vector<double> n = Numbers(*it); n.size() == 5) return n;
  return {};
}

// The wall pieces the sketch draws (m): their widths and lower ends.
struct Piece {
  double width, bottom;
};
std::vector<Piece> Wall_Pieces(const Kellerwand* w) {
  std::FILE* scratch = std::tmpfile();
  EXPECT_NE(scratch, nullptr);
  WallSketchAreas a{};
  Draw_Wall_Sketch(scratch, w, &a);
  std::fclose(scratch);
  std::vector<Piece> pieces;
  for (const SketchArea& r : a.areas)
    if (r.element == SketchElement::Wall && r.shape == SketchShape::Box)
      pieces.push_back({std::fabs(r.x1 - r.x0), std::max(r.y0, r.y1)});
  return pieces;
}

// Facing heights, thicknesses and upper walls on both sides of every threshold of the rule:
//  - a facing height reading 0.000 m on the sheet (≤ 0.0005 m) is none; one up to the shortest
//    part of a stepped wall under a thickness is refused, above it makes an upper wall;
//  - a thickness below 0.001 cm is none (the record's check drops it), one up to 0.01 cm is
//    refused, above it is one;
//  - a facing within 0.0005 m of the head (the upper wall reading "h_v = 0.000 m") reaches the
//    head: no upper wall, the wall 30 cm thick throughout; an upper wall up to the shortest part
//    is refused, above it is one.
// The shortest part is 0.01 m, on a wall higher than 10 m a thousandth of its height (19.5 m:
// 0.0195 m), the beam's distance of one node: the step of every upper wall computed is a node of
// the beam, its two sides two result points.
TEST_F(CalculatedUpperWall, OneRuleForTheRunPageOneTheSketchAndTheLoadSummary) {
  const Case cases[] = {
      {0.0004, 17.5, Facing::None},        {0.0005, 17.5, Facing::None},       {0.0006, 17.5, Facing::Refused},
      {0.001, 17.5, Facing::Refused},      {0.010, 17.5, Facing::Refused},     {0.0101, 17.5, Facing::Upper_Wall},
      {0.020, 17.5, Facing::Upper_Wall},   {1.25, 17.5, Facing::Upper_Wall},   {1.25, 0.0009, Facing::None},
      {1.25, 0.001, Facing::Refused},      {1.25, 0.010, Facing::Refused},     {1.25, 0.0101, Facing::Upper_Wall_Singular},
      {1.25, 11.5, Facing::Upper_Wall},    {0.005, 0.005, Facing::Refused},    {2.4899, 17.5, Facing::Upper_Wall},
      {2.49, 17.5, Facing::Refused},       {2.4994, 17.5, Facing::Refused},    {2.4995, 17.5, Facing::None},
      {2.50, 17.5, Facing::None},          {2.50, 0.005, Facing::None},        {0.0, 17.5, Facing::None},
      {0.0195, 17.5, Facing::Refused, 19.5}, {0.0196, 17.5, Facing::Upper_Wall, 19.5},
      {19.4805, 17.5, Facing::Refused, 19.5}, {19.4804, 17.5, Facing::Upper_Wall, 19.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("h " + std::to_string(c.h) + " m, facing " + std::to_string(c.H) + " m, d_v " +
                 std::to_string(c.d_v) + " cm: " + Name(c.expect));
    Kellerwand* w = W3_With(c.h, c.H, c.d_v);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const bool upper = Kellerwand_Oberwand(*w);
    EXPECT_EQ(upper, c.expect == Facing::Upper_Wall || c.expect == Facing::Upper_Wall_Singular);
    if (c.expect == Facing::Refused) {
      // Refused by name, with both values: nothing computed.
      const double shortest = std::max(0.01, c.h / 1000.0);
      char limit[40];
      std::snprintf(limit, sizeof limit, "%g", shortest);
      const std::string reason = c.H <= shortest ? " cm: nicht größer als "_cp + std::string(limit) + " m"
                                 : c.d_v <= 0.01 ? " m: nicht größer als 0.01 cm"_cp
                                                 : " m: Wand über dem Verblender nicht höher als "_cp + std::string(limit) + " m";
      EXPECT_TRUE(Contains(lines, c.H <= shortest || c.d_v > 0.01 ? "Verblenderhöhe = "_cp : "Verblenderdicke = "))
          << Dump(lines);
      EXPECT_TRUE(Contains(lines, reason)) << reason << Dump(lines);
      EXPECT_FALSE(Contains(lines, "Standsicherheitsnachweise am Wandkopf")) << Dump(lines);
      continue;
    }
    const double t = upper ? c.d_v / 100.0 : 0.30, L_o = upper ? c.h - c.H : 0.0;
    // Page 1: the upper wall's dimensions exactly where the run has one.
    EXPECT_EQ(Contains(lines, "Wandhöhe bis zur Verblendschale"_cp), upper) << Dump(lines);
    EXPECT_EQ(Contains(lines, "Wanddicke oben"), upper) << Dump(lines);
    if (upper) {
      char hv[80];
      std::snprintf(hv, sizeof hv, " = %.3f m", L_o);
      EXPECT_TRUE(Contains(lines, hv)) << Dump(lines);
      EXPECT_GT(L_o, 0.0005);
    }
    if (c.expect == Facing::Upper_Wall_Singular) {
      EXPECT_TRUE(Contains(lines, "Gleichungssystem singulär"_cp)) << Dump(lines);
      continue;
    }
    // The run: the head checked with the thickness it has.
    const double f_d = 0.85 * 5.0 / 1.5 * 1000.0;  // kN/m²
    EXPECT_NEAR(Behind(lines, "Standsicherheitsnachweise am Wandkopf", "aufnehmbare Kraft N"), 0.9 * t * f_d, 0.006)
        << Dump(lines);
    EXPECT_NEAR(Behind(lines, "Standsicherheitsnachweise am Wandkopf", "Wandfläche A"_cp), t * 1.0e4, 0.0006)
        << Dump(lines);
    // ... loaded with the weight it has (the foot's vertical reaction of g) ...
    if (c.h == 2.50) {
      const double B_z = -(60.0 + 18.0 * t * L_o + 18.0 * 0.30 * (2.50 - L_o) + 1.83);
      EXPECT_NEAR(w->Ergebnisse.auflager_char[9], B_z, 0.011);
    }
    // ... and modelled with its step: a node of the beam, the upper wall's last point and the full
    // wall's first at the step's depth.
    const KellerwandErgebnisse& r = w->Ergebnisse;
    int at_step = 0;
    for (int p = 0; p < r.n_punkte; ++p) at_step += std::fabs(r.punkt_tiefe[p] - L_o) < 1e-6 ? 1 : 0;
    if (upper) {
      EXPECT_EQ(at_step, 2);
    }
    // The sketch: the upper wall d_v wide down to the step (and the facing in front of it, d − d_v
    // wide) where the run has one, else the wall d wide throughout.
    const std::vector<Piece> pieces = Wall_Pieces(w);
    const auto drawn = [&](double width, double bottom) {
      return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        return std::fabs(p.width - width) < 1e-9 && std::fabs(p.bottom - bottom) < 1e-9;
      });
    };
    const bool thinner = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.width < 0.30 - 1e-9; });
    EXPECT_EQ(thinner, upper);
    if (upper) {
      EXPECT_TRUE(drawn(c.d_v / 100.0, L_o));
      EXPECT_TRUE(drawn(0.30 - c.d_v / 100.0, L_o));
    }
    // The load summary's own weight at the ground (0.50 m below the head): γ · d_v where the upper
    // wall reaches below it, else γ · d.
    const std::vector<double> ground = Ground_Row_Of_The_Load_Summary(lines);
    ASSERT_FALSE(ground.empty()) << Dump(lines);
    EXPECT_NEAR(ground.back(), 18.0 * (upper && L_o > 0.50 ? t : 0.30), 0.006) << Dump(lines);
  }
}

}  // namespace
