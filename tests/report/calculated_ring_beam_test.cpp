// Masonry checks at the depth of a ring beam, end to end. The ring beam is a spring support of
// the wall strip: the shear jumps there by its reaction, and the tables by depth print two rows
// at its depth, one for either side. A check at that depth (the given check depth "bei z", or the
// governing check the closing names) reads the side that governs, as a reader of the tables takes
// the worse of the two rows; a depth beside the ring beam, beyond the beam's same point
// (1e-5 · h), is a depth of its own side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"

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

// The shear check of a check point (its lines from `heading` up to the next check point): V_Ed,
// V_Rd and U as printed; NaN where a line is missing.
struct Shear {
  double V_Ed = NAN, V_Rd = NAN, U = NAN;
};
Shear Shear_At(const std::vector<std::string>& lines, const std::string& heading) {
  Shear s;
  bool in = false, shear = false;
  for (const std::string& l : lines) {
    if (!in) {
      in = l.find(heading) != std::string::npos;
      continue;
    }
    if (l.find("\xCEH") != std::string::npos && l.find("nachweis") != std::string::npos) break;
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
    const Shear s = Shear_At(lines, "Standsicherheitsnachweise bei z = 0.88 m");
    EXPECT_NEAR(s.V_Ed, c.V_Ed, 0.0101);
    EXPECT_NEAR(s.V_Rd, 47.44, 0.0101);
    EXPECT_NEAR(s.U, c.U, 0.0011);
  }
}

// The governing check the closing names lies at the ring beam (stiffer springs, 1000 MN/m): the
// closing's block shows the side it names, with its utilisation, not the other side's forces;
// with the given check depth there as well, that check point shows it, and the closing adds no
// block of its own.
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
    double V_Ed, V_Rd, U;
  };
  const Case cases[] = {
      {"two-sided", true, 1.375, 0.20, "0.88", 9.96, 47.44, 0.210},
      {"cantilever", false, 0.80, 0.20, "1.45", 12.35, 43.50, 0.284},
      {"two-sided, the given check depth at the ring beam", true, 1.375, 0.875, "0.88", 9.96, 47.44, 0.210},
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
    const bool given_depth = std::fabs(c.check_depth - 0.875) < 1e-9;
    EXPECT_EQ(Contains(lines, block), !given_depth);
    const Shear s = Shear_At(lines, given_depth ? "Standsicherheitsnachweise"_cp + at : block);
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

}  // namespace
