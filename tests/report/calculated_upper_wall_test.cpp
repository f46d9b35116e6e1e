// Whether a masonry wall has a thinner upper wall above its facing ("Verblender") is one decision
// (`Kellerwand_Oberwand`), end to end: the calculation computes the wall it decides on, and its
// results and load summary show that wall; page 1 (its dimensions and its sketch) shows the facing
// as entered (`Kellerwand_Verblender`). The two differ for an upper wall as thick as the wall
// alone: a wall of one thickness, computed as the same wall without a facing. A facing whose
// values lie at the edge of being none is refused by name rather than computed thicker than
// entered, and so is an upper wall thinner than the beam carries (d_v below 1 cm, and below d/20
// of a wall thicker than 20 cm); every upper wall admitted is computed in equilibrium.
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
#include <iomanip>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report/wall_sketch.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/stepped_wall_hand.h"
#include "wallcalc/wall_calculation.h"

namespace {

using namespace report_test;
using wall_test::Lagerung;
using wall_test::Stufenwand;

// What the rule makes of a facing: an upper wall, a facing entered whose upper wall is as thick as
// the wall (page 1 shows it, the run computes one thickness), none, a refusal.
enum class Facing { Upper_Wall, One_Thickness, None, Refused };

struct Case {
  double H, d_v;  // facing height (m), upper wall's thickness (cm)
  Facing expect;
  const char* refusal = nullptr;  // the refusal's line, when refused
  double h = 2.50;                // the wall's height, m
  double d = 30.0;                // the wall's thickness, cm
};

const char* Name(Facing f) {
  return f == Facing::Upper_Wall      ? "upper wall"
         : f == Facing::One_Thickness ? "one thickness"
         : f == Facing::None          ? "none"
                                      : "refused";
}

class CalculatedUpperWall : public CalculatedReportTest {
 protected:
  Kellerwand* W3_With(double h, double H, double d_v, double d = 30.0) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->Wanddicke = d;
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
//  - a thickness below 0.001 cm is none (the record's check drops it); one below the thinnest
//    upper wall the beam carries is refused, from it on it is one: 1 cm, and d/20 of a wall
//    thicker than 20 cm (30 cm: 1.50 cm, 200 cm: 10.00 cm; 11.5 cm: 1 cm). Thinner, the beam lost
//    its equilibrium or stopped: 0.0101 cm under 30 cm stopped with its singular system;
//  - a facing within 0.0005 m of the head (the upper wall reading "h_v = 0.000 m") reaches the
//    head: no upper wall, the wall 30 cm thick throughout; an upper wall up to the shortest part
//    is refused, above it is one;
//  - an upper wall as thick as the wall (d_v = d, at the six decimals the input file keeps of
//    both: 29.9999999 cm reads back as 30.000000) leaves the wall one thickness: page 1 and the
//    sketch show the facing as entered, the run computes d throughout; 29.99 cm is thinner. A
//    d_v above d by less than the input check sees (it refuses d_v > d + 1e-9 cm) the record's
//    check drops (d_v 0): no facing.
// The shortest part is 0.01 m, on a wall higher than 10 m a thousandth of its height (19.5 m:
// 0.0195 m), the beam's distance of one node: the step of every upper wall computed is a node of
// the beam, its two sides two result points. A refusal names both values, the one at fault first,
// each printed with the decimals that show it refused.
TEST_F(CalculatedUpperWall, OneRuleForTheRunPageOneTheSketchAndTheLoadSummary) {
  const Case cases[] = {
      {0.0004, 17.5, Facing::None},
      {0.0005, 17.5, Facing::None},
      {0.0006, 17.5, Facing::Refused,
       " Verblenderhöhe = 0.0006 m bei Verblenderdicke 17.50 cm: nicht größer als 0.01 m (ohne Verblender 0 "
       "eingeben)"},
      {0.001, 17.5, Facing::Refused,
       " Verblenderhöhe = 0.001 m bei Verblenderdicke 17.50 cm: nicht größer als 0.01 m (ohne Verblender 0 "
       "eingeben)"},
      {0.010, 17.5, Facing::Refused,
       " Verblenderhöhe = 0.01 m bei Verblenderdicke 17.50 cm: nicht größer als 0.01 m (ohne Verblender 0 "
       "eingeben)"},
      {0.0101, 17.5, Facing::Upper_Wall},
      {0.020, 17.5, Facing::Upper_Wall},
      {1.25, 17.5, Facing::Upper_Wall},
      {1.25, 0.0009, Facing::None},
      {1.25, 0.001, Facing::Refused,
       " Verblenderdicke = 0.001 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {1.25, 0.0101, Facing::Refused,
       " Verblenderdicke = 0.01 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {1.25, 0.50, Facing::Refused,
       " Verblenderdicke = 0.50 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {1.25, 1.4999, Facing::Refused,
       " Verblenderdicke = 1.4999 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = "
       "1.50 cm (ohne Verblender 0 eingeben)"},
      {1.25, 1.50, Facing::Upper_Wall},
      {1.25, 11.5, Facing::Upper_Wall},
      {1.25, 29.99, Facing::Upper_Wall},
      {1.25, 29.9999999, Facing::One_Thickness},
      {1.25, 30.0, Facing::One_Thickness},
      {1.25, 30.0000000001, Facing::None},
      {0.0101, 30.0, Facing::One_Thickness},
      {2.4899, 30.0, Facing::One_Thickness},
      {1.25, 11.5, Facing::One_Thickness, nullptr, 2.50, 11.5},
      {1.25, 0.9999, Facing::Refused,
       " Verblenderdicke = 0.9999 cm bei Verblenderhöhe 1.25 m: kleiner als 1.00 cm (ohne Verblender 0 "
       "eingeben)",
       2.50, 11.5},
      {1.25, 1.00, Facing::Upper_Wall, nullptr, 2.50, 11.5},
      {1.25, 9.99, Facing::Refused,
       " Verblenderdicke = 9.99 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 200.0 cm = "
       "10.00 cm (ohne Verblender 0 eingeben)",
       2.50, 200.0},
      {1.25, 10.0, Facing::Upper_Wall, nullptr, 2.50, 200.0},
      {0.005, 0.005, Facing::Refused,
       " Verblenderhöhe = 0.005 m bei Verblenderdicke 0.005 cm: nicht größer als 0.01 m (ohne Verblender 0 "
       "eingeben)"},
      // (both at fault, an upper wall of 5 mm too: the thickness first, its facing height as it
      // is, not as reaching the head)
      {2.495, 0.5, Facing::Refused,
       " Verblenderdicke = 0.50 cm bei Verblenderhöhe 2.495 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {2.4899, 17.5, Facing::Upper_Wall},
      {2.49, 17.5, Facing::Refused,
       " Verblenderhöhe = 2.49 m bei Wandhöhe 2.50 m: Wand über dem Verblender nicht höher als 0.01 m "
       "(Verblender bis zum Wandkopf: Verblenderhöhe = Wandhöhe)"},
      {2.4994, 17.5, Facing::Refused,
       " Verblenderhöhe = 2.499 m bei Wandhöhe 2.50 m: Wand über dem Verblender nicht höher als 0.01 m "
       "(Verblender bis zum Wandkopf: Verblenderhöhe = Wandhöhe)"},
      {2.4995, 17.5, Facing::None},
      {2.50, 17.5, Facing::None},
      {2.50, 0.005, Facing::None},
      {0.0, 17.5, Facing::None},
      {0.0195, 17.5, Facing::Refused,
       " Verblenderhöhe = 0.0195 m bei Verblenderdicke 17.50 cm: nicht größer als 0.0195 m (ohne Verblender "
       "0 eingeben)",
       19.5},
      {0.0196, 17.5, Facing::Upper_Wall, nullptr, 19.5},
      {19.4805, 17.5, Facing::Refused,
       " Verblenderhöhe = 19.4805 m bei Wandhöhe 19.50 m: Wand über dem Verblender nicht höher als 0.0195 m "
       "(Verblender bis zum Wandkopf: Verblenderhöhe = Wandhöhe)",
       19.5},
      {19.4804, 17.5, Facing::Upper_Wall, nullptr, 19.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(12) << "h " << c.h << " m, d " << c.d << " cm, facing " << c.H
                                    << " m, d_v " << c.d_v << " cm: " << Name(c.expect));
    Kellerwand* w = W3_With(c.h, c.H, c.d_v, c.d);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const bool upper = Kellerwand_Oberwand(*w);
    EXPECT_EQ(upper, c.expect == Facing::Upper_Wall);
    // (the facing as entered: an upper wall, or one as thick as the wall)
    const bool facing = c.expect == Facing::Upper_Wall || c.expect == Facing::One_Thickness;
    EXPECT_EQ(Kellerwand_Verblender(*w), facing);
    if (c.expect == Facing::Refused) {
      // Refused by name, with both values: the box of the run and the report's error list (its
      // line in bold for the leading blank); nothing computed.
      ASSERT_NE(c.refusal, nullptr);
      const std::string refusal = cp850::From_Utf8(c.refusal);
      EXPECT_NE(wall_test::Messages().find("Datenfehler !!!\n" + refusal + "\n"), std::string::npos)
          << c.refusal;
      EXPECT_TRUE(Contains(lines, "\xCEH" + refusal.substr(1))) << c.refusal << Dump(lines);
      EXPECT_FALSE(Contains(lines, "Standsicherheitsnachweise am Wandkopf")) << Dump(lines);
      continue;
    }
    const double d = c.d / 100.0, t = upper ? c.d_v / 100.0 : d, L_o = upper ? c.h - c.H : 0.0;
    // Page 1: the facing's upper wall as entered (its length and d_v), whether thinner or not.
    EXPECT_EQ(Contains(lines, "Wandhöhe bis zur Verblendschale"_cp), facing) << Dump(lines);
    EXPECT_EQ(Contains(lines, "Wanddicke oben"), facing) << Dump(lines);
    if (facing) {
      char hv[80], dv[80];
      std::snprintf(hv, sizeof hv, "h\xCE\\v\xCEr = %.3f m", c.h - c.H);
      std::snprintf(dv, sizeof dv, "d\xCE\\v\xCEr = %.1f cm", c.d_v);
      EXPECT_TRUE(Contains(lines, hv)) << hv << Dump(lines);
      EXPECT_TRUE(Contains(lines, dv)) << dv << Dump(lines);
      EXPECT_GT(c.h - c.H, 0.0005);
    }
    // The run: the head checked with the thickness it has.
    const double f_d = 0.85 * 5.0 / 1.5 * 1000.0;  // kN/m²
    EXPECT_NEAR(Behind(lines, "Standsicherheitsnachweise am Wandkopf", "aufnehmbare Kraft N"), 0.9 * t * f_d, 0.006)
        << Dump(lines);
    EXPECT_NEAR(Behind(lines, "Standsicherheitsnachweise am Wandkopf", "Wandfläche A"_cp), t * 1.0e4, 0.0006)
        << Dump(lines);
    // ... loaded with the weight it has (the foot's vertical reaction of g) ...
    if (c.h == 2.50) {
      const double B_z = -(60.0 + 18.0 * t * L_o + 18.0 * d * (2.50 - L_o) + 1.83);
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
    // wide) where the run has one, else the wall d wide throughout; an upper wall as thick as the
    // wall d wide down to its step as entered (the facing in front of it of no width).
    const std::vector<Piece> pieces = Wall_Pieces(w);
    const auto drawn = [&](double width, double bottom) {
      return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        return std::fabs(p.width - width) < 1e-9 && std::fabs(p.bottom - bottom) < 1e-9;
      });
    };
    const bool thinner = std::any_of(pieces.begin(), pieces.end(),
                                     [&](const Piece& p) { return p.width > 1e-9 && p.width < d - 1e-9; });
    EXPECT_EQ(thinner, upper);
    if (upper) {
      EXPECT_TRUE(drawn(c.d_v / 100.0, L_o));
      EXPECT_TRUE(drawn(d - c.d_v / 100.0, L_o));
    }
    if (c.expect == Facing::One_Thickness) {
      EXPECT_TRUE(drawn(d, c.h - c.H));
    }
    // The load summary's own weight at the ground (0.50 m below the head): γ · d_v where the upper
    // wall reaches below it, else γ · d.
    const std::vector<double> ground = Ground_Row_Of_The_Load_Summary(lines);
    ASSERT_FALSE(ground.empty()) << Dump(lines);
    EXPECT_NEAR(ground.back(), 18.0 * (upper && L_o > 0.50 ? t : d), 0.006) << Dump(lines);
  }
}

// An upper wall as thick as the wall leaves a wall of one thickness, end to end: W3 (German annex,
// h = 2.50 m, d = 30 cm, the ground 0.50 m below the head, V = 60 kN/m), its head 50 % and its
// foot 60 % restrained, a facing 1.25 m high with an upper wall of d_v = d = 30 cm (the sheet
// admits it), is computed, checked and printed as the same wall without a facing: the two reports
// agree line for line but for page 1, which shows the facing as entered ("h_v = 1.250 m", "d_v =
// 30.0 cm"); no block prints a stepped wall's buckling loads or parts ("2.50·(0 / 0)^0.5 = 2.50 m"
// before, in every buckling block). So with every check point printed, and with a ring beam 0.50
// m below the head, above the facing (the record's check dropped it beside the upper wall before:
// now it is in the model of both). The limit-load check, refused before for "Wanddicke nicht
// über die ganze Höhe gleich (oberer Wandteil mit geringerer Dicke)", runs, and governs the
// closing (before "U = 0.292, s. Nachweis für Schubbeanspruchung bei z = 2.00 m"). By hand, in the
// middle of the backfill (z = 1.00 m, 1.50 m below the head), DIN EN 1996-3/NA, NCI zu Anhang C
// (EN 1996-3, Annex C, (C.1) and (C.2) with β = 20):
//   the check's loads are the ceiling and the wall's own weight (the earth-pressure load cases
//   enter none of its force sets: the arch carries them): N_Ed,inf = 1.00 · (60 + 18 · 0.30 ·
//   1.50) = 68.10 kN/m, N_Ed,sup = 1.35 · 68.10 = 91.94 kN/m (EN 1990, Table A1.2(B));
//   n_1,lim,d = 0.39 · γ_e · h · h_e² / (7.8 · t) = 0.39 · 18 · 2.50 · 2.00² / (7.8 · 0.30) = 30.00
//   kN/m ≤ N_Ed,inf; n_1,Rd = 0.33 · f_d · t = 0.33 · 2833.3 · 0.30 = 280.50 kN/m ≥ N_Ed,sup (f_d =
//   0.85 · 5.0 / 1.5 = 2.8333 N/mm²);
//   U = max(30.00 / 68.10, 91.94 / 280.50) = max(0.4405, 0.3278) = 0.441, the arch's quotient; the
//   wall's largest: "maximale Ausnutzung U = 0.441 < 1 ⇒ Standsicherheit gewährleistet, s.
//   Grenzlastnachweis bei z = 1.00 m".
TEST_F(CalculatedUpperWall, AnUpperWallAsThickAsTheWallIsAWallOfOneThickness) {
  const auto wall = [&](double facing, double d_v, bool every_point, bool ring) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return w;
    w->Lagerungsart = 1;
    w->EinspanngradKopf = 50.0;
    w->EinspanngradFuss = 60.0;
    w->VerblenderHoehe = facing;
    w->VerblenderDicke = d_v;
    if (ring) {
      w->RingbalkenKote = 2.00;
      w->RingbalkenFeder = 10.0;
    }
    if (every_point) All_Print_Options(w);
    return w;
  };
  const std::string h_v = "Wandh\x94he bis zur Verblendschale h\xCE\\v\xCEr = 1.250 m";
  const std::string d_v = "Wanddicke oben d\xCE\\v\xCEr = 30.0 cm";
  for (const bool every_point : {false, true})
    for (const bool ring : {false, true}) {
      SCOPED_TRACE(std::string(every_point ? "every check point" : "as printed by default") +
                   (ring ? ", ring beam" : ""));
      Kellerwand* w = wall(1.25, 30.0, every_point, ring);
      ASSERT_NE(w, nullptr);
      const std::vector<std::string> lines = Report(w);
      EXPECT_FALSE(Kellerwand_Oberwand(*w));
      EXPECT_TRUE(Kellerwand_Verblender(*w));
      // (the record keeps the facing as entered: saved, the file holds it as before)
      EXPECT_EQ(w->VerblenderHoehe, 1.25);
      EXPECT_EQ(w->VerblenderDicke, 30.0);
      Kellerwand* twin = wall(0.0, 0.0, every_point, ring);
      ASSERT_NE(twin, nullptr);
      const std::vector<std::string> plain = Report(twin);
      // Page 1 shows the facing as entered, and nothing else differs.
      EXPECT_TRUE(Contains(lines, h_v)) << Dump(lines);
      EXPECT_TRUE(Contains(lines, d_v)) << Dump(lines);
      EXPECT_FALSE(Contains(plain, "Verblendschale")) << Dump(plain);
      std::vector<std::string> rest;
      for (const std::string& l : lines)
        if (l.find(h_v) == std::string::npos && l.find(d_v) == std::string::npos) rest.push_back(l);
      const auto [a, b] = std::mismatch(rest.begin(), rest.end(), plain.begin(), plain.end());
      EXPECT_TRUE(a == rest.end() && b == plain.end())
          << "first difference, line " << (a - rest.begin()) << ":\n  with the facing: "
          << (a == rest.end() ? "(the end)" : *a) << "\n  without:         " << (b == plain.end() ? "(the end)" : *b);
      // No part of a stepped wall anywhere.
      for (const char* stepped : {"N\xCE\\cr", "Oberwand", "Wand in voller Dicke", "abgestuft",
                                  "Wanddicke nicht \x81" "ber die ganze H\x94he gleich"})
        EXPECT_FALSE(Contains(lines, stepped)) << stepped << Dump(lines);
      if (ring) {
        EXPECT_TRUE(Kellerwand_Ring_Im_Modell(*w));
        continue;
      }
      // The limit-load check in the middle of the backfill, by hand (above).
      const std::vector<std::string> point =
          Section(lines, "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)", "\xCE{");
      ASSERT_FALSE(point.empty()) << Dump(lines);
      const double N_inf = 1.00 * (60.0 + 18.0 * 0.30 * 1.50), N_sup = 1.35 * N_inf;
      const double N_lim = 0.39 * 18.0 * 2.50 * 2.00 * 2.00 / (7.8 * 0.30), N_Rd = 0.33 * (0.85 * 5.0 / 1.5) * 1000.0 * 0.30;
      EXPECT_NEAR(Number_Behind(point, "N\xCE\\Ed,inf\xCEr = "), N_inf, 0.005) << Dump(point);
      EXPECT_NEAR(Number_Behind(point, "N\xCE\\lim,d\xCEr = "), N_lim, 0.005) << Dump(point);
      EXPECT_NEAR(Number_Behind(point, "N\xCE\\Ed,sup\xCEr = "), N_sup, 0.005) << Dump(point);
      EXPECT_NEAR(Number_Behind(point, "N\xCE\\Rd\xCEr = "), N_Rd, 0.005) << Dump(point);
      const double U = std::max(N_lim / N_inf, N_sup / N_Rd);
      EXPECT_NEAR(U, 0.441, 0.0005);
      EXPECT_TRUE(Contains(point, "Ausnutzung U = 0.441 < 1 (N\xCE\\lim,d\xCEr / N\xCE\\Ed,inf\xCEr)")) << Dump(point);
      // (the closing as printed by default: every check point adds the given depth's blocks)
      if (every_point) continue;
      const std::vector<std::string> closing = Closing_Lines(lines);
      EXPECT_TRUE(Contains(closing, "maximale Ausnutzung U = 0.441  <  1  \x88  Standsicherheit gew\x84hrleistet"))
          << Dump(closing);
      EXPECT_TRUE(Contains(closing, "s. Grenzlastnachweis bei z = 1.00 m")) << Dump(closing);
    }
}

// Every upper wall thinner than the bound is refused, whatever its facing's height: W3 (d = 30 cm,
// the bound d/20 = 1.50 cm) with d_v from 0.0101 cm to just below 1.50 cm, facings from just above
// the shortest (0.01 m) to an upper wall just longer than the shortest; thinner upper walls
// stopped the beam (its singular system at x = 2.50, "mehr als 100 Ergebnispunkte") or were
// computed out of balance. Each value printed with the decimals that show it as it is. (The
// report prints the error list's lines: OneRuleForTheRunPageOneTheSketchAndTheLoadSummary.)
TEST_F(CalculatedUpperWall, EveryUpperWallBelowTheBoundIsRefusedAtEveryFacingHeight) {
  const struct {
    double value;
    const char* text;
  } thicknesses[] = {{0.0101, "0.01"}, {0.1, "0.10"}, {0.5, "0.50"}, {1.0, "1.00"}, {1.4999, "1.4999"}},
    heights[] = {{0.0101, "0.0101"}, {0.5, "0.50"}, {1.25, "1.25"}, {2.128571, "2.13"}, {2.4899, "2.49"}};
  for (const auto& d_v : thicknesses)
    for (const auto& h_v : heights) {
      SCOPED_TRACE(std::string("d_v ") + d_v.text + " cm, facing " + h_v.text + " m");
      Kellerwand* w = W3_With(2.50, h_v.value, d_v.value);
      ASSERT_NE(w, nullptr);
      // The run's error list: the refusal's line and nothing computed.
      std::FILE* fehler = std::tmpfile();
      ASSERT_NE(fehler, nullptr);
      EXPECT_EQ(Calc_Kellerwand(w, fehler), 103);
      std::rewind(fehler);
      std::string liste;
      for (int ch; (ch = std::fgetc(fehler)) != EOF;) liste += static_cast<char>(ch);
      std::fclose(fehler);
      const std::string refusal =
          cp850::From_Utf8(std::string(" Verblenderdicke = ") + d_v.text + " cm bei Verblenderhöhe " + h_v.text +
                           " m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 cm (ohne Verblender 0 eingeben)");
      EXPECT_EQ(liste, " Datenfehler !!!\n" + refusal + "\n") << cp850::To_Utf8(liste);
      EXPECT_EQ(w->Ergebnisse.n_punkte, 0);
      EXPECT_FALSE(Kellerwand_Oberwand(*w));
    }
}

// The supports of the equilibrium's sweep: the three the hand calculation solves (stepped_wall_hand.h)
// and a restrained foot under a hinged head.
enum class Supports { Hinged, Head_Restrained, Foot_Restrained, Cantilever };

const char* Name(Supports s) {
  return s == Supports::Hinged            ? "hinged head and foot"
         : s == Supports::Head_Restrained ? "restrained head, hinged foot"
         : s == Supports::Foot_Restrained ? "hinged head, restrained foot"
                                          : "cantilever";
}

// The earth pressure of W3 by hand (DIN 4085, Coulomb's wedge on a vertical wall under level
// ground, φ = 30°, δ_a = 2/3 φ = 20°, γ = 18 kN/m³): K_agh = cos²φ / (1 + √(sin(φ + δ) sin φ /
// cos δ))² = 0.75 / (1 + √(0.7660 · 0.5 / 0.9397))² = 0.27938; K_0 = 1 − sin φ = 0.5; the increased
// active pressure E'a = 0.5 Ea + 0.5 E0 (its part at rest without a vertical component):
//   e_h(z) = (0.5 · 0.27938 + 0.5 · 0.5) · 18 · z = 7.01445 · z kN/m², z below the ground,
//   e_v(z) = 0.5 · 0.27938 · 18 · z · tan 20° = 0.91519 · z kN/m².
// Over a backfill of h_c: E_h = 7.01445 · h_c²/2, E_v = 0.91519 · h_c²/2 (h_c = 2.00 m: 14.029 and
// 1.830 kN/m; h_c = 19.00 m: 1266.109 and 165.191 kN/m).
constexpr double E_H_PRO_M = 7.014453, E_V_PRO_M = 0.915186;  // kN/m³

// Every upper wall the rule admits is computed, and its supports hold its loads, from the thinnest
// (d_v at its bound: 1 cm, d/20 of a wall thicker than 20 cm) over facing heights from the
// shortest facing to the shortest upper wall, with every support; the design values' tables
// agree with the design reactions. By hand, W3 as above with the ceiling V = 60 kN/m, the ground
// a = 0.50 m below the head, the upper wall L_o = h − h_v long:
//  - horizontally A_y + B_y = E_h (no head load H): 14.029 kN/m (h = 2.50 m), 1266.109 (19.50 m);
//  - vertically B_z = −(V + γ (d_v L_o + d (h − L_o)) + E_v);
//  - the head's reaction A_y of the stepped strip with the couple N · (d − d_v)/2 at the step
//    (stepped_wall_hand.h: N the ceiling, the upper wall's weight and the earth's friction on it);
//    the cantilever's A_y = 0, B_y = E_h;
//  - the design values (EN 1990, 6.4.3.2 with Table A1.2(B) and DIN EN 1990/NA: every load here
//    is permanent, γ_G,sup = 1.35, γ_G,inf = 1.00, each load case on its own): the shear at the
//    head is the head's reaction in every combination, at the foot minus the foot's, so the
//    table's head row holds max/min A_y of the reactions and its foot row −min/−max B_y; hinged at
//    head and foot every load case pushes the head outwards (the earth F(L)/L, each couple C/L),
//    so there max V = 1.35 A_y and min V = 1.00 A_y. At every point the characteristic shear V_k =
//    A_y − ∫ e_h lies between min V and max V, at least 0.35 |V_k| apart (each load case at 1.35
//    on one side and 1.00 on the other; the tables printed min V = max V down the lower wall of a
//    0.0101 cm upper wall).
// E.g. W3 hinged at head and foot, the facing 2.128571 m high, d_v = 1.50 cm at its bound:
// L_o = 0.371429 m above the ground, N = 60 + 18 · 0.015 · 0.371429 = 60.100 kN/m, C = 60.100 ·
// (0.30 − 0.015)/2 = 8.564 kNm/m, F(L) = 7.01445 · (4 − 8/3) = 9.353 kNm/m, A_y = (9.353 +
// 8.564)/2.50 = 7.167 kN/m, B_y = 14.029 − 7.167 = 6.862 kN/m, B_z = −(60 + 18 · (0.015 · 0.371429 +
// 0.30 · 2.128571) + 1.830) = −73.425 kN/m; the head's max V = 1.35 · 7.167 = 9.675 kN/m (with
// d_v = 0.0101 cm the head row printed 8.65 against the reactions' 9.91).
TEST_F(CalculatedUpperWall, EveryAdmittedUpperWallBalancesItsLoads) {
  struct Walls {
    double h, d;
    std::vector<double> d_v, h_v;
    bool every_point;  // the shear's extremes at every point against V_k (below)
  };
  const Walls walls[] = {
      {2.50, 30.0, {1.50, 2.0, 5.0}, {0.0101, 0.50, 1.25, 2.00, 2.128571, 2.4899}, true},
      {2.50, 11.5, {1.00}, {0.0101, 1.25, 2.4899}, true},
      {19.50, 200.0, {10.0}, {0.0196, 9.75, 19.4804}, false},
  };
  const double a = 0.50, V = 60.0, gamma = 18.0;
  for (const Walls& wall : walls)
    for (const double d_v : wall.d_v)
      for (const double h_v : wall.h_v)
        for (const Supports s :
             {Supports::Hinged, Supports::Head_Restrained, Supports::Foot_Restrained, Supports::Cantilever}) {
          SCOPED_TRACE("h " + std::to_string(wall.h) + " m, d " + std::to_string(wall.d) + " cm, d_v " +
                       std::to_string(d_v) + " cm, facing " + std::to_string(h_v) + " m, " + Name(s));
          Kellerwand* w = W3_With(wall.h, h_v, d_v, wall.d);
          ASSERT_NE(w, nullptr);
          w->Zweiseitig = s == Supports::Cantilever ? 0 : 1;
          w->Lagerungsart = 0;
          w->FederKopf = s == Supports::Head_Restrained ? -1.0 : 0.0;
          w->FederFuss = s == Supports::Foot_Restrained || s == Supports::Cantilever ? -1.0 : 0.0;
          std::FILE* fehler = std::tmpfile();
          ASSERT_NE(fehler, nullptr);
          EXPECT_EQ(Calc_Kellerwand(w, fehler), 0);
          const long geschrieben = std::ftell(fehler);
          std::fclose(fehler);
          EXPECT_EQ(geschrieben, 0) << "the run wrote to its error list";
          ASSERT_TRUE(Kellerwand_Oberwand(*w));
          const KellerwandErgebnisse& r = w->Ergebnisse;
          ASSERT_GT(r.n_punkte, 1);

          // By hand.
          const double L = wall.h, L_o = L - h_v, h_c = L - a, d = wall.d / 100.0, t = d_v / 100.0;
          const double E_h = E_H_PRO_M * h_c * h_c / 2.0, E_v = E_V_PRO_M * h_c * h_c / 2.0;
          Stufenwand st{s == Supports::Head_Restrained ? Lagerung::Kopf_Eingespannt
                        : s == Supports::Cantilever    ? Lagerung::Kragwand
                                                       : Lagerung::Gelenkig,
                        L,
                        L_o,
                        d,
                        t,
                        0.0,
                        {{a, L, 0.0, E_H_PRO_M * h_c}}};
          // (the friction on the upper wall below the ground, ∫ e_v from a to L_o)
          const double reibung = L_o > a ? E_V_PRO_M * (L_o - a) * (L_o - a) / 2.0 : 0.0;
          st.C = (V + gamma * t * L_o + reibung) * (d - t) / 2.0;
          st.Loese();
          const double tol = 0.003 + 2e-6 * E_h;  // the record's thousandths; the beam's digits

          // The characteristic supports: all loads (g+p) and the permanent ones (g) alike.
          for (const int g : {0, 6}) {
            const double* c = r.auflager_char + g;
            EXPECT_NEAR(c[0] + c[2], E_h, tol) << "A_y + B_y";
            EXPECT_NEAR(c[3], -(V + gamma * (t * L_o + d * (L - L_o)) + E_v), tol) << "B_z";
            if (s != Supports::Foot_Restrained) {
              EXPECT_NEAR(c[0], st.A_y(), tol) << "A_y";
            }
          }
          // The design values' tables against the design reactions: the head row and the foot row.
          const double* dd = r.auflager_design;  // maxima, then minima
          const auto& kopf = r.stb_punkte[0].situation[0].kraefte;
          const auto& fuss = r.stb_punkte[r.n_punkte - 1].situation[0].kraefte;
          EXPECT_NEAR(kopf[KW_MAX_V][1], w->Zweiseitig ? dd[0] : 0.0, 0.0011) << "head: max V";
          EXPECT_NEAR(kopf[KW_MIN_V][1], w->Zweiseitig ? dd[6] : 0.0, 0.0011) << "head: min V";
          EXPECT_NEAR(fuss[KW_MAX_V][1], -dd[6 + 2], 0.0011) << "foot: max V";
          EXPECT_NEAR(fuss[KW_MIN_V][1], -dd[2], 0.0011) << "foot: min V";
          if (s == Supports::Hinged) {
            EXPECT_NEAR(dd[0], 1.35 * st.A_y(), 1.35 * tol) << "max A_y";
            EXPECT_NEAR(dd[6], st.A_y(), tol) << "min A_y";
          }
          // Every point: the characteristic shear between the extremes, the two apart by the
          // factors. (Not on the 19.5 m wall: there the superposition takes one factor for both
          // extremes of a load case whose shear is below 1e-7 of its deflection in mm, at the
          // points just below the ground, on a wall without a facing alike, e.g. 11.5 cm thick as
          // a cantilever: none of the upper wall's.)
          const double A_y = r.auflager_char[0];
          for (int p = 0; p < r.n_punkte && wall.every_point; ++p) {
            const double x = r.punkt_tiefe[p], z = std::max(0.0, x - a);
            const double V_k = A_y - E_H_PRO_M * z * z / 2.0;
            const double max_V = r.stb_punkte[p].situation[0].kraefte[KW_MAX_V][1],
                         min_V = r.stb_punkte[p].situation[0].kraefte[KW_MIN_V][1];
            EXPECT_LE(min_V, V_k + tol) << "point " << p << " at x = " << x;
            EXPECT_GE(max_V, V_k - tol) << "point " << p << " at x = " << x;
            EXPECT_GE(max_V - min_V, 0.35 * std::fabs(V_k) - tol) << "point " << p << " at x = " << x;
          }
        }
}

// The thinnest upper wall of W3, as printed: hinged at head and foot, the facing 2.128571 m
// high, d_v = 1.50 cm (by hand above): the support reactions of g "7.17 … 6.86 -73.42", summing to
// E_h = 14.03 kN/m; the design values' head row (z = −0.50 m, the head above the ground) min V =
// 7.17 and max V = 9.68 kN/m, the design reactions' A_y 7.17 (min) and 9.68 (max) kN/m.
TEST_F(CalculatedUpperWall, TheThinnestUpperWallPrintsItsReactionsAndItsDesignValuesAlike) {
  Kellerwand* w = W3_With(2.50, 2.128571, 1.50);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const std::vector<double> g = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
  ASSERT_EQ(g.size(), 5u) << Dump(lines);  // A_y, M_A, B_y, B_z, M_B
  EXPECT_NEAR(g[0], 7.167, 0.0051);
  EXPECT_NEAR(g[2], 6.862, 0.0051);
  EXPECT_NEAR(g[0] + g[2], 14.029, 0.0101);
  EXPECT_NEAR(g[3], -73.425, 0.0051);
  const std::vector<std::string> tabelle =
      Lines_Between(lines, "extremale Bemessungsgrößen [kN/m, kNm/m]"_cp, "extremale Lagerreaktionen");
  std::vector<double> kopf;
  for (const std::string& l : tabelle)
    if (const std::vector<double> n = Numbers(l); n.size() == 7 && std::fabs(n[0] + 0.50) < 0.001) {
      kopf = n;  // z, min N, min V, min M, max N, max V, max M
      break;
    }
  ASSERT_EQ(kopf.size(), 7u) << Dump(tabelle);
  EXPECT_NEAR(kopf[2], 7.167, 0.0051);
  EXPECT_NEAR(kopf[5], 1.35 * 7.167, 0.0051);
  const std::vector<double> maxima = Row_After(lines, "extremale Lagerreaktionen", "max"),
                            minima = Row_After(lines, "extremale Lagerreaktionen", "min");
  ASSERT_EQ(maxima.size(), 5u) << Dump(lines);
  ASSERT_EQ(minima.size(), 5u) << Dump(lines);
  EXPECT_EQ(maxima[0], kopf[5]);
  EXPECT_EQ(minima[0], kopf[2]);
}

}  // namespace
