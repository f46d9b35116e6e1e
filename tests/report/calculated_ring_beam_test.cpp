// Masonry checks at a node of the wall, end to end: the points of the beam at one depth where the
// forces may jump, a ring beam (a spring support of the wall strip: the shear jumps there by its
// reaction) or a facing's step (the thinner upper wall above the full thickness), and the tables
// by depth print a row for either side. Every check point at such a node (the given check depth
// "bei z", the largest compression utilisation or shear, the largest moment, the middle of the
// backfill, the governing check the closing names) shows the side that governs, as a reader of the
// tables takes the worse of the rows; a depth beside the node, beyond the beam's same point
// (1e-5 · h), is a depth of its own side. The ring beam's design support value is its own, and the
// upper wall is checked with its own thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"

namespace {

using namespace report_test;

// The sample wall W3 (EN 1996-1-1 with the German annex; 30 cm calcium-silicate masonry,
// f_vk0 = 0.22 MN/m², γ_M = 1.5, l = 1 m; sand φ = 30°, γ = 18 kN/m³; head load 60 kN/m) made
// 2.75 m high with the ground 0.50 m below the head, and a ring beam at h_r above the foot.
class CalculatedRingBeam : public CalculatedReportTest {
 protected:
  Kellerwand* W3_Ring(bool two_sided, double h_r, double spring, double check_depth) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = 2.75;
    w->Zweiseitig = two_sided ? 1 : 0;
    w->RingbalkenKote = h_r;
    w->RingbalkenFeder = spring;
    All_Print_Options(w);
    w->Druck.Druck_Z = check_depth;
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// The shear check of a check point's lines: V_Ed, V_Rd and U as printed; NaN where a line is
// missing.
struct Shear {
  double V_Ed = NAN, V_Rd = NAN, U = NAN;
};
Shear Shear_In(const std::vector<std::string>& block) {
  Shear s;
  bool shear = false;
  for (const std::string& l : block) {
    if (l.find("Nachweis für Schubbeanspruchung"_cp) != std::string::npos) shear = true;
    if (!shear) continue;
    const std::vector<double> n = Numbers(l);
    if (l.find("Schnittgrößenkombination V"_cp) != std::string::npos && !n.empty()) s.V_Ed = n[0];
    if (l.find("aufnehmbare Kraft V") != std::string::npos && !n.empty()) s.V_Rd = n[0];
    if (l.find("Ausnutzung U = ") != std::string::npos && !n.empty()) {
      s.U = n[0];
      break;
    }
  }
  return s;
}

// Whether a line opens the next check point or section: a heading ("╬H…") or the limit-load
// check's title.
bool Next_Section(const std::string& l) {
  return l.rfind("\xCEH", 0) == 0 || l.find("Grenzlastnachweis f\x81r Kellerw") != std::string::npos;
}

// The lines of the check point whose heading holds `heading` (where `heading` has no note in
// parentheses, one whose heading has none either) up to the next check point.
std::vector<std::string> Check_Block(const std::vector<std::string>& lines, const std::string& heading) {
  const bool note = heading.find('(') != std::string::npos;
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (in && Next_Section(l)) break;
    if (in) out.push_back(l);
    in = in || (Next_Section(l) && l.find(heading) != std::string::npos && (note || l.find('(') == std::string::npos));
  }
  return out;
}

// The shear check of the check point whose heading holds `heading`.
Shear Shear_At(const std::vector<std::string>& lines, const std::string& heading) {
  return Shear_In(Check_Block(lines, heading));
}

// The ring beam 1.375 m above the foot (spring 100 MN/m): z = 1.375 m from the head, 0.875 m
// below ground, printed "bei z = 0.88 m"; the given check depth 0.875 m and beside it.
//
// The tables by depth print at 0.88 m (persistent and transient situation; the shear check:
// z, U_s, N_Ed, M_Ed, e_d, V_Ed, f_vk, V_Rd):
//   two-sided   "0.88 0.061 -67.90 -0.04 0.1 -2.88 0.356 47.44"  (above the ring beam)
//               "0.88 0.184 -67.90 -0.04 0.1  8.71 0.356 47.44"  (below it)
//   cantilever  "0.88 0.076 -67.90 -1.06 1.6 -3.62 0.356 47.44"
//               "0.88 0.127 -67.90 -1.06 1.6  6.03 0.356 47.44"
// The jump of the two-sided wall, 8.71 − (−2.88) = 11.59 kN/m, is the ring beam's design
// reaction 1.35 · C_y = 1.35 · 8.59 = 11.60 kN/m (C_y of the characteristic reactions' table).
//
// Plate shear by hand (DIN EN 1996-1-1/NA, NCI to 6.2, as DIN 1053-100, 9.9.5; per m of wall):
//   e = |M_Ed / N_Ed| = 1.06 / 67.90 = 0.016 m (two-sided 0.04 / 67.90 = 0.001 m);
//   compressed depth t_c = min(1.5 · (d − 2e), d) = min(1.5 · (0.30 − 0.031), 0.30) = 0.30 m;
//   σ_D = N_Ed / t_c = 0.0679 / 0.30 = 0.226 MN/m²;  f_vk = f_vk0 + 0.6 · σ_D = 0.22 + 0.136
//   = 0.356 MN/m²;  f_vd = f_vk / γ_M = 0.237 MN/m²;  V_Rd = t_c · f_vd / c = 0.30 · 0.237 / 1.5
//   = 0.04744 MN/m = 47.44 kN/m (c = 1.5).
//   U = |V_Ed| / V_Rd: two-sided 2.88 / 47.44 = 0.061 above, 8.71 / 47.44 = 0.184 below;
//   cantilever 3.62 / 47.44 = 0.076 above, 6.03 / 47.44 = 0.127 below.
// At the ring beam (and within the beam's same point of it, 1e-5 · 2.75 m = 0.0275 mm) the check
// takes the larger, the side below; 0.05 mm and 0.5 mm above it the depth lies in the element
// above (its own point there), below it in the element below. (0.5 mm away V_Ed has changed by
// the earth load over 0.5 mm, 1.35 · 6.1 kN/m² · 0.0005 m = 0.004 kN/m: U within 0.001.)
TEST_F(CalculatedRingBeam, GivenCheckDepthAtTheRingBeamTakesTheSideThatGoverns) {
  struct Case {
    const char* what;
    bool two_sided;
    double offset;  // m, below the ring beam when positive
    double V_Ed, U;
  };
  const Case cases[] = {
      {"two-sided, at the ring beam", true, 0.0, 8.71, 0.184},
      {"two-sided, 0.01 mm above (the same point)", true, -0.00001, 8.71, 0.184},
      {"two-sided, 0.01 mm below (the same point)", true, 0.00001, 8.71, 0.184},
      {"two-sided, 0.05 mm above", true, -0.00005, -2.88, 0.061},
      {"two-sided, 0.05 mm below", true, 0.00005, 8.71, 0.184},
      {"two-sided, 0.5 mm above", true, -0.0005, -2.88, 0.061},
      {"two-sided, 0.5 mm below", true, 0.0005, 8.71, 0.184},
      {"cantilever, at the ring beam", false, 0.0, 6.03, 0.127},
      {"cantilever, 0.01 mm above (the same point)", false, -0.00001, 6.03, 0.127},
      {"cantilever, 0.01 mm below (the same point)", false, 0.00001, 6.03, 0.127},
      {"cantilever, 0.05 mm above", false, -0.00005, -3.62, 0.076},
      {"cantilever, 0.05 mm below", false, 0.00005, 6.03, 0.127},
      {"cantilever, 0.5 mm above", false, -0.0005, -3.62, 0.076},
      {"cantilever, 0.5 mm below", false, 0.0005, 6.03, 0.127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3_Ring(c.two_sided, 1.375, 100.0, 0.875 + c.offset);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    // The block's depth is its point's own: 0.05 and 0.5 mm above the ring beam (0.87495 and
    // 0.8745 m below the ground) 0.87, at the ring beam's point (0.875 m) and below 0.88.
    const std::string at = c.offset < -0.00003 ? "0.87" : "0.88";
    const Shear s = Shear_At(lines, "Standsicherheitsnachweise bei z = " + at + " m");
    EXPECT_NEAR(s.V_Ed, c.V_Ed, 0.0101);
    EXPECT_NEAR(s.V_Rd, 47.44, 0.0101);
    EXPECT_NEAR(s.U, c.U, 0.0011);
  }
}

// The governing check the closing names lies at the ring beam (stiffer springs, 1000 MN/m): the
// block that shows it shows the side it names, with its utilisation, not the other side's forces;
// where a check point lies there (the given check depth, the largest compression utilisation), that
// check point shows it, and the closing adds no block of its own.
//   Two-sided, ring beam 1.375 m above the foot (0.88 m): the shear table prints at 0.88 m
//   "0.087 -67.90 -1.77 2.6 -4.14 0.356 47.44" and "0.210 -67.90 -1.77 2.6 9.96 0.356 47.44";
//   e = 1.77 / 67.90 = 0.026 m, t_c = min(1.5 · (0.30 − 0.052), 0.30) = 0.30 m, V_Rd = 47.44 kN/m
//   as above; U = 9.96 / 47.44 = 0.210 (the wall's largest), the side above 4.14 / 47.44 = 0.087.
//   Cantilever, ring beam 0.80 m above the foot (1.45 m): "0.229 -71.83 -4.81 6.7 -9.96 0.393
//   43.50" and "0.284 -71.83 -4.81 6.7 12.35 0.393 43.50"; e = 4.81 / 71.83 = 0.067 m, t_c =
//   1.5 · (0.30 − 0.134) = 0.249 m, σ_D = 0.07183 / 0.249 = 0.288 MN/m², f_vk = 0.22 + 0.6 ·
//   0.288 = 0.393 MN/m², f_vd = 0.393 / 1.5 = 0.262 MN/m², V_Rd = 0.249 · 0.262 / 1.5 = 0.0435
//   MN/m = 43.5 kN/m (43.50 from the unrounded forces); U = 12.35 / 43.5 = 0.284, the side above
//   9.96 / 43.5 = 0.229.
TEST_F(CalculatedRingBeam, GoverningCheckAtTheRingBeamShowsTheSideItNames) {
  struct Case {
    const char* what;
    bool two_sided;
    double h_r;
    double check_depth;  // m below ground
    const char* depth;   // of the ring beam, as printed
    const char* shown;   // the check point that shows it (null: the closing's own block)
    double V_Ed, V_Rd, U;
  };
  const Case cases[] = {
      {"two-sided", true, 1.375, 0.20, "0.88", nullptr, 9.96, 47.44, 0.210},
      {"cantilever, the largest compression utilisation at the ring beam", false, 0.80, 0.20, "1.45",
       " (maximale Druckausnutzung)", 12.35, 43.50, 0.284},
      {"two-sided, the given check depth at the ring beam", true, 1.375, 0.875, "0.88", "", 9.96, 47.44, 0.210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3_Ring(c.two_sided, c.h_r, 1000.0, c.check_depth);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> closing = Closing_Lines(lines);
    const std::string at = " bei z = " + std::string(c.depth) + " m";
    EXPECT_TRUE(Contains(closing, "s. Nachweis für Schubbeanspruchung"_cp + at)) << Dump(closing);
    const std::string block = "Maßgebender Nachweis"_cp + at + " (größte Ausnutzung)"_cp;
    EXPECT_EQ(Contains(lines, block), c.shown == nullptr);
    const Shear s = Shear_At(lines, c.shown != nullptr ? "Standsicherheitsnachweise"_cp + at + c.shown : block);
    EXPECT_NEAR(s.V_Ed, c.V_Ed, 0.0101);
    EXPECT_NEAR(s.V_Rd, c.V_Rd, 0.0101);
    EXPECT_NEAR(s.U, c.U, 0.0011);
  }
}

// ---- the ring beam's design support value ------------------------------------------------

// The design table's two rows at the ring beam's depth (printed `depth`), each "z min N min V
// min M max N max V max M": the side above, then the side below.
std::vector<std::vector<double>> Design_Rows_At(const std::vector<std::string>& lines, double depth) {
  std::vector<std::vector<double>> rows;
  for (const std::string& l :
       Lines_Between(lines, "extremale Bemessungsgrößen [kN/m, kNm/m]"_cp, "extremale Lagerreaktionen")) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == 7 && std::fabs(n[0] - depth) < 0.006) rows.push_back(n);
  }
  return rows;
}

// The ring beam's column C_y of the support tables: the design value of a wall with a ring beam
// comes from the ring beam's own support point (a cantilever's support points are the ring beam
// and the foot: taken by its place in the list, its first point, the ring beam, read as the head
// and its second, the foot, as the ring beam, B_y printed as C_y).
//
// By hand (EN 1990, 6.4.3.2, Table A1.2(B) with DIN EN 1990/NA: γ_G,sup = 1.35, γ_G,inf = 1.0,
// γ_Q = 1.5, 0 where favourable; W3 has one permanent action, its head load 60 kN/m centric and
// its own weight axial, so C_y,g comes from the earth pressure alone and has one sign):
//   max C_y = max(1.0 · C_y,g, 1.35 · C_y,g) + 1.5 · max(C_y,q, 0),
//   min C_y = min(1.0 · C_y,g, 1.35 · C_y,g) + 1.5 · min(C_y,q, 0),
// with C_y,g and C_y,q = C_y,g+p − C_y,g of the characteristic table. E.g. the cantilever with the
// ring beam at h/3 (1000 MN/m): C_y,g = 13.99 kN/m, min/max 13.99 / 1.35 · 13.99 = 18.89 kN/m
// (printed before: 3.76 / 5.08, the foot's B_y); at h/2 with 100 MN/m 7.15 / 9.65 (before 10.61 /
// 14.32). With a variable head load H_k = 5 kN/m (category A, the cantilever, ring beam at h/2,
// 1000 MN/m): C_y,g = 7.93, C_y,q = −12.35 kN/m: max 1.35 · 7.93 = 10.71, min 7.93 − 1.5 · 12.35
// = −10.59 kN/m.
// With only permanent actions every design combination is 1.0 or 1.35 times the characteristic
// one, so the ring beam's reaction is the jump of the design shear at its depth: V below − V above
// of the factor 1.0 (the rows' values of the smaller magnitude) and of 1.35 (the larger), e.g.
// −8.42 → 10.47 kN/m: 18.89 kN/m.
TEST_F(CalculatedRingBeam, RingBeamTakesItsOwnDesignSupportValue) {
  struct Case {
    bool two_sided;
    double h_r;       // m above the foot
    double spring;    // MN/m
    double H_q;       // variable head load, kN/m (0: none)
  };
  std::vector<Case> cases;
  for (const bool two_sided : {true, false})
    for (const double h_r : {2.75 / 3.0, 2.75 / 2.0, 2.0 * 2.75 / 3.0})
      for (const double spring : {100.0, 1000.0}) cases.push_back({two_sided, h_r, spring, 0.0});
  cases.push_back({false, 2.75 / 2.0, 1000.0, 5.0});
  cases.push_back({false, 2.75 / 2.0, 1000.0, -5.0});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.two_sided ? "two-sided" : "cantilever") + ", ring beam " + std::to_string(c.h_r) +
                 " m above the foot, " + std::to_string(c.spring) + " MN/m, H_q = " + std::to_string(c.H_q));
    Kellerwand* w = W3_Ring(c.two_sided, c.h_r, c.spring, 0.20);
    ASSERT_NE(w, nullptr);
    if (c.H_q != 0.0) {
      KellerwandLasten& l = w->Lasten;
      l.Wandlast[l.WandlastAnzahl++] = Wandlast{"Nutzlast", c.H_q, 0.0, 0.0, 3, 0};
    }
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    // (the stored values, rounded to 0.001: C_y of all loads, then of the permanent action; the
    // design maxima, then the minima)
    const double g = r.auflager_char[6 + 5], q = r.auflager_char[5] - g;
    const double max_hand = std::max(g, 1.35 * g) + 1.5 * std::max(q, 0.0);
    const double min_hand = std::min(g, 1.35 * g) + 1.5 * std::min(q, 0.0);
    EXPECT_GT(std::fabs(g), 1.0);
    EXPECT_NEAR(r.auflager_design[5], max_hand, 0.003);
    EXPECT_NEAR(r.auflager_design[6 + 5], min_hand, 0.003);
    // As printed: the characteristic table's g and g+p rows and the design table's rows.
    const std::vector<double> g_row = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
    const std::vector<double> gp_row = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g+p");
    const std::vector<double> min_row = Row_After(lines, "extremale Lagerreaktionen", "min");
    const std::vector<double> max_row = Row_After(lines, "extremale Lagerreaktionen", "max");
    ASSERT_FALSE(g_row.empty() || gp_row.empty() || min_row.empty() || max_row.empty()) << Dump(lines);
    EXPECT_NEAR(g_row.back(), g, 0.0051);
    EXPECT_NEAR(gp_row.back(), g + q, 0.0051);
    EXPECT_NEAR(max_row.back(), max_hand, 0.0081);
    EXPECT_NEAR(min_row.back(), min_hand, 0.0081);
    // (the foot's B_y stays in its own column)
    EXPECT_NEAR(max_row[max_row.size() - 4], r.auflager_design[2], 0.0051);
    if (c.H_q != 0.0) continue;
    const double depth = 2.75 - c.h_r - 0.50;
    const std::vector<std::vector<double>> rows = Design_Rows_At(lines, depth);
    ASSERT_EQ(rows.size(), 2u) << Dump(lines);
    // V of the factor 1.0 and of 1.35 on either side (min V and max V of a row, by magnitude).
    const auto V = [](const std::vector<double>& row, bool larger) {
      const bool max_larger = std::fabs(row[5]) > std::fabs(row[2]);
      return larger == max_larger ? row[5] : row[2];
    };
    const double jump_1 = V(rows[1], false) - V(rows[0], false), jump_135 = V(rows[1], true) - V(rows[0], true);
    EXPECT_NEAR(std::max(jump_1, jump_135), max_row.back(), 0.0151);
    EXPECT_NEAR(std::min(jump_1, jump_135), min_row.back(), 0.0151);
  }
}

// ---- the thin wall above a facing's step ------------------------------------------------------

// The thickness a point's checks took, m: from its planned eccentricity as the check computed it,
// U_k = e_k / (d/3); NaN where the ratio has no value.
double Thickness_Of(const MwPunktErgebnis& p) {
  return p.U_k > 1e-6 && p.U_k < 10.0 && std::fabs(p.e_k) > 1e-5 ? 3.0 * std::fabs(p.e_k) / p.U_k : NAN;
}

// The check at the given depth ("Standsicherheitsnachweise bei z = … m").
std::vector<std::string> Given_Depth_Block(const std::vector<std::string>& lines) {
  return Check_Block(lines, "Standsicherheitsnachweise bei z = ");
}

// A facing's step ("Verblender": the full thickness d = 30 cm from the foot up to h_v, the thinner
// upper wall d_v above it) is a node of the beam, the upper wall's last point and the full wall's
// first point at one depth. The upper wall's points, the step's upper side among them, and every
// depth above the step are checked with d_v; the step's lower side and every depth below it with
// d. A given check depth 0.1, 1 or 5 mm above the step reads d_v, and its planned eccentricity
// tends to the step's upper side: e_k changes by about |V_k / N_k| per metre (0.15 at most on these
// walls), U_k by less than 1 % over 5 mm, against 7 % and more between d_v and d (30/28).
//
// By hand, the issue's wall (W3 2.75 m high as a cantilever, h_v = 1.35 m, d_v = 17.5 cm, the step
// 1.40 m below the head, 0.90 m below the ground), given depth 1 mm above the step (the tables
// print N_Ed = −87.45 kN/m, M_Ed = −1.15 kNm/m; N_Ek = −64.78 kN/m, M_Ek = −0.85 kNm/m: the earth
// pressure on the upper wall about its own axis, the ceiling centric on it):
//   compression at the section (EN 1996-1-1, 6.1.2.2, eq. (6.4); DIN 1053-100, 9.9.1):
//   e_d = 1.15/87.45 = 0.0131 m, Φ = 1 − 2 · 0.0131/0.175 = 0.850, f_d = ζ f_k/γ_M = 0.85 · 5.0/1.5
//   = 2.833 MN/m², N_Rd = Φ · d_v · f_d = 0.850 · 0.175 · 2833 = 421.5 kN/m, U = 87.45/421.5 = 0.207
//   (with d: e_d = 0.05 d = 0.015 m, (6.5), Φ = 0.900, N_Rd = 765 kN/m, U = 0.114);
//   planned eccentricity (DIN EN 1996-1-1/NA, NCI to 6.1.2.1; DIN 1053-100, 9.2): e_k = 0.85/64.78
//   = 0.0131 m ≤ d_v/3 = 0.0583 m, U_k = 0.0131/0.0583 = 0.225 (with d: 0.131).
TEST_F(CalculatedRingBeam, ThinWallAboveAFacingStepIsCheckedWithItsOwnThickness) {
  struct Facing {
    double h_v, d_v;  // m, cm
  };
  const Facing facings[] = {{0.60, 11.5}, {0.90, 17.5}, {1.20, 24.0}, {1.35, 17.5}, {1.50, 28.0}};
  // m, below the step where positive; the step first (the reference of the depths above it)
  const double offsets[] = {0.0, -0.0001, -0.001, -0.005, 0.0001, 0.001, 0.005};
  constexpr double f_d = 0.85 * 5.0 / 1.5 * 1000.0;  // kN/m² (EN 1996-1-1, 3.6.1 and its NA)
  for (const bool two_sided : {true, false})
    for (const Facing& v : facings) {
      double U_k_step = NAN;
      for (const double off : offsets) {
        SCOPED_TRACE(std::string(two_sided ? "two-sided" : "cantilever") + ", h_v = " + std::to_string(v.h_v) +
                     " m, d_v = " + std::to_string(v.d_v) + " cm, given depth " + std::to_string(off * 1000.0) +
                     " mm below the step");
        Kellerwand* w = W3_Ring(two_sided, 0.0, 0.0, 2.75 - v.h_v - 0.50 + off);
        ASSERT_NE(w, nullptr);
        w->VerblenderHoehe = v.h_v;
        w->VerblenderDicke = v.d_v;
        const std::vector<std::string> lines = Report(w);
        const KellerwandErgebnisse& r = w->Ergebnisse;
        ASSERT_GE(r.bei_z.index, 0);
        const KellerwandKnoten k = Kellerwand_Knoten(r, r.bei_z.index);
        const double above = v.d_v / 100.0, below = 0.30;
        if (off == 0.0) {
          ASSERT_EQ(k.unten, k.oben + 1) << "the step has two sides";
          EXPECT_NEAR(Thickness_Of(r.mw_punkte[k.oben]), above, 1e-9);
          EXPECT_NEAR(Thickness_Of(r.mw_punkte[k.unten]), below, 1e-9);
          U_k_step = r.mw_punkte[k.oben].U_k;
          continue;
        }
        // (a depth of its own: one point, or the two sides of the section boundary the given depth
        // makes, forces alike)
        for (int q = k.oben; q <= k.unten; ++q) {
          const MwPunktErgebnis& p = r.mw_punkte[q];
          EXPECT_NEAR(Thickness_Of(p), off < 0.0 ? above : below, 1e-9) << q;
          if (off < 0.0) {
            EXPECT_NEAR(p.U_k, U_k_step, 0.01 * std::max(1.0, U_k_step)) << q;
          }
        }
        // The printed compression check takes the same thickness: N_Rd = Φ · d · f_d.
        const std::vector<std::string> block = Given_Depth_Block(lines);
        const double phi = Number_Behind(block, "Abminderungsfaktor ");
        const double N_Rd = Number_Behind(block, "aufnehmbare Kraft N");
        if (phi >= 0.05 && !std::isnan(N_Rd)) {
          EXPECT_NEAR(N_Rd / (phi * f_d), off < 0.0 ? above : below, 0.0015) << Dump(block);
        }
      }
    }
}

// Two walls with a facing, by hand (EN 1996-1-1, 6.1.2.2, eq. (6.4), with its German annex: Φ = 1 −
// 2 e_d/d, N_Rd = Φ · d · f_d, f_d = 0.85 · 5.0/1.5 = 2.833 MN/m²; the planned eccentricity e_k ≤
// d/3, DIN EN 1996-1-1/NA, NCI to 6.1.2.1), from the forces the report prints (each wall part
// carrying its loads on its own axis, the upper wall's axial force passing to the lower wall's axis
// as a couple at the step):
//   W3 2.75 m, cantilever, h_v = 1.35 m, d_v = 17.5 cm, 1 mm above the step (0.899 m): see above;
//   Φ = 0.850, N_Rd = 421.5 kN/m, U = 0.207; U_k = 0.225.
//   W3 2.50 m, two-sided, h_v = 1.80 m, d_v = 17.5 cm, the step 0.70 m below the head (0.20 m below
//   the ground):
//     3 mm above it: N_Ed = −62.22 kN/m, M_Ed = 4.59 kNm/m, e_d = 0.0738 m, Φ = 1 − 2 · 0.0738/0.175
//     = 0.157, N_Rd = 0.157 · 0.175 · 2833 = 77.8 kN/m (77.62 from the unrounded Φ), U = 62.22/77.62
//     = 0.802;
//     at the step, its upper side: −62.23, 4.61: e_d = 0.0741 m, Φ = 0.153, N_Rd = 75.86 kN/m, U =
//     0.820; its lower side (d = 30 cm): −84.00, −0.26: e_d = 0.05 d = 0.015 m (the least
//     eccentricity, EN 1996-1-1, (6.5)), Φ = 0.900, N_Rd = 765.0 kN/m, U = 0.110. The compression
//     table prints both rows at 0.20 m; the check at the step shows the upper side, the one that
//     governs.
TEST_F(CalculatedRingBeam, FacingStepWallsOfTheIssueByHand) {
  struct Case {
    const char* what;
    bool two_sided;
    double h, h_v, depth;       // m; the given depth below ground
    double phi, N_Rd, U, U_k;  // as printed; U_k NaN: not looked at
  };
  const Case cases[] = {
      {"cantilever, 1 mm above the step", false, 2.75, 1.35, 0.899, 0.850, 421.51, 0.207, 0.225},
      {"two-sided, 3 mm above the step", true, 2.50, 1.80, 0.197, 0.157, 77.62, 0.802, NAN},
      {"two-sided, at the step", true, 2.50, 1.80, 0.20, 0.153, 75.86, 0.820, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3_Ring(c.two_sided, 0.0, 0.0, c.depth);
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.h;
    w->VerblenderHoehe = c.h_v;
    w->VerblenderDicke = 17.5;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> block = Given_Depth_Block(lines);
    EXPECT_NEAR(Number_Behind(block, "Abminderungsfaktor "), c.phi, 0.0011) << Dump(block);
    EXPECT_NEAR(Number_Behind(block, "aufnehmbare Kraft N"), c.N_Rd, 0.011);
    EXPECT_NEAR(Number_Behind(block, "Ausnutzung U = "), c.U, 0.0011);
    if (!std::isnan(c.U_k)) {
      EXPECT_NEAR(Number_Behind(block, "/ (d/3) = "), c.U_k, 0.0011);
      EXPECT_EQ(Contains(block, "d/3\xCEr)"), c.U_k > 1.0) << Dump(block);
    }
  }
}

// ---- every check point at a node -------------------------------------------------------------

// Every check point that lies at a node of the beam shows, check by check, the side that governs
// (the larger utilisation; where neither side has one, the worse forces: the larger |V_Ed| for
// shear, the larger e_d, then |N_Ed| for compression and buckling, the larger e_k for the planned
// eccentricity), not the first point at its depth: the given depth, the largest compression
// utilisation, the largest shear, the largest moment and the middle of the backfill alike.
//
// W3 2.75 m with the ring beam at h/3 (1000 MN/m), 1.33 m below the ground; the shear table there:
//   cantilever  "1.33 0.177 -71.00 -3.74 5.3 -8.42 0.366 47.48" (above), "… 10.47 0.366 47.48"
//   two-sided   "1.33 0.150 -71.00 -1.61 2.3 -7.25 0.362 48.27" (above), "… 8.87 0.362 48.27"
// Plate shear by hand as above (DIN EN 1996-1-1/NA, NCI to 6.2): cantilever e = 3.74/71.00 =
// 0.0527 m, t_c = min(1.5 · (0.30 − 0.105), 0.30) = 0.292 m, σ_D = 0.0710/0.292 = 0.243 MN/m²,
// f_vk = 0.22 + 0.6 · 0.243 = 0.366 MN/m², V_Rd = 0.292 · 0.366/(1.5 · 1.5) = 0.0475 MN/m, U =
// 10.47/47.48 = 0.221 (above 8.42/47.48 = 0.177); two-sided e = 1.61/71.00 = 0.023 m, t_c = 0.30 m,
// f_vk = 0.22 + 0.6 · 0.237 = 0.362, V_Rd = 0.30 · 0.362/2.25 = 48.27 kN/m, U = 8.87/48.27 = 0.184.
// W3 5.00 m two-sided with the ring beam at h/2 (100 MN/m), 2.00 m below the ground: both sides fail,
// e_d = 11.92/75.97 = 0.157 m > d/3 · … (Φ ≤ 0, A_c ≤ 0); the shear table's rows "2.00 -- … -18.66"
// and "2.00 -- … 38.31 … A_c ≤ 0": the check shows V_Ed = 38.31 kN/m, at the ring beam and within
// its same point (1e-5 · 5 m = 0.05 mm); 0.1 mm below the ring beam, a depth of its own, 38.30.
// The compression fails most below the ring beam, at z = 3.42 m: e_d = 18.86/88.39 = 0.213 m, Φ =
// 1 − 2·0.213/0.30 = −0.42 (EN 1996-1-1, 6.1.2.2 (6.4)) against −0.046 at the ring beam (e_d = 0.157
// m): the point of the largest compression utilisation is there, its shear V_Ed = 1.87 kN/m with
// A_c ≤ 0 (before: the first refused point from the head down, the ring beam).
TEST_F(CalculatedRingBeam, EveryCheckPointAtTheRingBeamShowsTheSideThatGoverns) {
  struct Case {
    const char* what;
    bool two_sided;
    double h, h_r, spring, check_depth;  // m, MN/m; the given depth below ground, < 0 none
    bool compression;                    // the compression check printed
    const char* heading;
    double V_Ed, V_Rd, U;  // V_Rd, U NaN: the check refuses (A_c ≤ 0)
  };
  const double h3 = 2.75 / 3.0, at_h3 = 2.75 - h3 - 0.50;
  const Case cases[] = {
      {"cantilever, largest compression utilisation", false, 2.75, h3, 1000.0, -1.0, true,
       "bei z = 1.33 m (maximale Druckausnutzung)", 10.47, 47.48, 0.221},
      {"cantilever, largest shear", false, 2.75, h3, 1000.0, -1.0, false, "bei z = 1.33 m (maximale Querkraft)", 10.47,
       47.48, 0.221},
      {"cantilever, the given depth", false, 2.75, h3, 1000.0, at_h3, true, "Standsicherheitsnachweise bei z = 1.33 m",
       10.47, 47.48, 0.221},
      {"two-sided, largest shear", true, 2.75, h3, 1000.0, -1.0, true, "bei z = 1.33 m (maximale Querkraft)", 8.87,
       48.27, 0.184},
      {"two-sided, the given depth", true, 2.75, h3, 1000.0, at_h3, true, "Standsicherheitsnachweise bei z = 1.33 m",
       8.87, 48.27, 0.184},
      {"both sides fail, largest compression utilisation", true, 5.0, 2.5, 100.0, -1.0, true,
       "bei z = 3.42 m (maximale Druckausnutzung)", 1.87, NAN, NAN},
      {"both sides fail, the given depth", true, 5.0, 2.5, 100.0, 2.0, true, "Standsicherheitsnachweise bei z = 2.00 m",
       38.31, NAN, NAN},
      {"both sides fail, the given depth 0.05 mm below", true, 5.0, 2.5, 100.0, 2.00005, true,
       "Standsicherheitsnachweise bei z = 2.00 m", 38.31, NAN, NAN},
      {"both sides fail, the given depth 0.1 mm below", true, 5.0, 2.5, 100.0, 2.0001, true,
       "Standsicherheitsnachweise bei z = 2.00 m", 38.30, NAN, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3_Ring(c.two_sided, c.h_r, c.spring, std::max(c.check_depth, 0.0));
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.h;
    w->Druck.Druck_Bei_Z = c.check_depth >= 0.0 ? 1 : 0;
    w->Druck.Druck_Mw_Druck = c.compression ? 1 : 0;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> block = Check_Block(lines, c.heading);
    ASSERT_FALSE(block.empty()) << c.heading;
    const Shear s = Shear_In(block);
    EXPECT_NEAR(s.V_Ed, c.V_Ed, 0.0051) << Dump(block);
    if (std::isnan(c.V_Rd)) {
      EXPECT_TRUE(Contains(block, "A\xCE\\c\xCEr \xF3 0")) << Dump(block);
      continue;
    }
    EXPECT_NEAR(s.V_Rd, c.V_Rd, 0.0051);
    EXPECT_NEAR(s.U, c.U, 0.0011);
  }
}

// The buckling check at a node: on each side, the side that governs. Walls alike print alike: the
// buckling check at the largest moment equals that at the given depth at the same node, which
// takes the side that governs since the last round. The ring beam's two sides carry the same N and
// M; the two sides of a band's edge can fail both (Φ ≤ 0) with forces of their own (companion
// forces of other combinations), where the larger e_m governs: W3 2.50 m, held hinged at head and
// foot, 30 cm, head load 45 kN/m, surcharges 10 kN/m² (unbounded) and 30 kN/m² from 0.5 to 1.5 m:
// the strip's corner 0.5 · tan(45° + 30°/2) = 0.866 m below the ground. Each side keeps, of its
// sets that fail, the one that fails most (the smallest Φ_m; where 2e_m/d > 1 leaves Φ_m = −0.024 ·
// λ = −0.200 for every set, the larger e_m): the side with N_Ed = −54.63, M_Ed = 20.04 kNm/m, e_m =
// 20.04/54.63 + 2.50/450 = 0.372 m (the other side's sets less, 0.229 m at −52.72, 11.79). W3
// 3.00 m, 17.5 cm, units by strength class, the strip 0.2 to 0.8 m, the given depth 1.00 m (λ =
// 3.00/0.175 = 17.14 > 15: creep): N_Ed = −53.48, M_Ed = 24.44: e_m = 0.4570 + 3.00/450 = 0.4637,
// + 0.002 · 1.5 · 3.00 · √(0.4637/0.175) = 0.0146: 0.478 m (Φ_m = −0.024 · 17.14 = −0.411).
// The ring beam by hand (EN 1996-1-1/NA, NCI to 6.1.2.2, as DIN 1053-100, 9.9.2: Φ_m = 1.14 (1 − 2
// e_m/d) − 0.024 h_k/d, λ = h_k/d = 2.50/0.30 = 8.33 ≤ 10 without creep; N_Rd = Φ_m d f_d, f_d =
// 2.833 MN/m²), e_m as printed: the cantilever at h/3, 1.33 m: e_m = |M/N| + h_k/450 = 0.0392 +
// 2.50/450 = 0.0447 m (the initial eccentricity of a freestanding wall as of every other, EN
// 1996-1-1, 5.5.1.1 (4)), Φ_m = 1.14 · 0.702 − 0.200 = 0.600, N_Rd = 0.600 · 0.30 · 2833 = 510
// kN/m, U = 95.46/510 = 0.187; two-sided, 2.80 m
// high, the ring beam 1.15 m above the foot in the middle of the backfill ((2.80 + 0.50)/2 = 1.65 m
// below the head, 1.15 m below the ground): e_m = 0.023 m, Φ_m = 1.14 · 0.847 − 0.200 = 0.765,
// N_Rd = 0.765 · 0.30 · 2833 = 650 kN/m (652.97 from the unrounded e_m), U = 93.85/653 = 0.144.
TEST_F(CalculatedRingBeam, BucklingAtANodeTakesTheSideThatGoverns) {
  struct Strip {
    double h, d, from, to;
    bool units;  // masonry by strength class and mortar group
  };
  struct Case {
    const char* what;
    bool two_sided;
    double h, h_r, check_depth;  // m; < 0 none
    const Strip* strip;
    const char* heading;
    const char* same_as;  // the given depth's block at the same node, or null
    double e_m, phi, N_Rd, U;  // phi NaN: Φ ≤ 0
  };
  const Strip corner{2.50, 30.0, 0.5, 1.5, false}, thin{3.00, 17.5, 0.2, 0.8, true};
  const Case cases[] = {
      {"ring beam, largest moment", false, 2.75, 2.75 / 3.0, 2.75 - 2.75 / 3.0 - 0.50, nullptr,
       "Knicksicherheitsnachweis bei z = 1.33 m (maximales Biegemoment)", "Knicksicherheitsnachweis bei z = 1.33 m",
       0.045, 0.600, 509.96, 0.187},
      {"ring beam, middle of the backfill", true, 2.80, 1.15, -1.0, nullptr,
       "Knicksicherheitsnachweis in Mitte der Anschütthöhe (z = 1.15 m)"_cp, nullptr, 0.023, 0.768, 652.97, 0.144},
      {"a strip's corner, both sides fail", true, 2.50, 0.0, 0.8660254, &corner,
       "Knicksicherheitsnachweis bei z = 0.87 m (maximales Biegemoment)", "Knicksicherheitsnachweis bei z = 0.87 m",
       0.372, NAN, NAN, NAN},
      {"the given depth in a thin wall, both sides fail", true, 3.00, 0.0, 1.0, &thin,
       "Knicksicherheitsnachweis bei z = 1.00 m (maximales Biegemoment)", "Knicksicherheitsnachweis bei z = 1.00 m",
       0.478, NAN, NAN, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3_Ring(c.two_sided, c.h_r, c.h_r > 0.0 ? 1000.0 : 0.0, std::max(c.check_depth, 0.0));
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.h;
    w->Druck.Druck_Bei_Z = c.check_depth >= 0.0 ? 1 : 0;
    if (const Strip* s = c.strip) {
      w->Wanddicke = s->d;
      w->Knicklaenge = s->h;
      w->FederKopf = w->FederFuss = 0.0;  // hinged
      w->Lagerungsart = 0;
      w->Lasten.Wandlast[0].V = 45.0;
      Set_Surcharge(w, 0, 3, 0.0, 0.0, -1.0, 10.0);
      Set_Surcharge(w, 1, 3, 0.0, s->from, s->to, 30.0);
      if (s->units) w->Parameter.Mw->freie_parameter = 0;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> block = Check_Block(lines, c.heading);
    ASSERT_FALSE(block.empty()) << c.heading;
    if (c.same_as != nullptr) {
      EXPECT_EQ(Dump(block), Dump(Check_Block(lines, c.same_as)));
    }
    EXPECT_NEAR(Number_Behind(block, "Gesamtausmitte e"), c.e_m, 0.0005) << Dump(block);
    if (std::isnan(c.phi)) {
      EXPECT_TRUE(Contains(block, "\xDA \xF3 0")) << Dump(block);
      continue;
    }
    EXPECT_NEAR(Number_Behind(block, "Abminderungsfaktor "), c.phi, 0.0005);
    EXPECT_NEAR(Number_Behind(block, "aufnehmbare Kraft N"), c.N_Rd, 0.0051);
    EXPECT_NEAR(Number_Behind(block, "Ausnutzung U = "), c.U, 0.0005);
  }
}

}  // namespace
