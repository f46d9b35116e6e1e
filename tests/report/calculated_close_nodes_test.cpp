// Depths of the wall that lie a fraction of a millimetre apart, end to end: the ground a little
// below the head, the water level a little below the ground, a very thin top layer, the ground a
// little below a split depth of the beam. Such depths are one node of the beam (an element that
// short made the equation system singular, and the report then printed forces that did not
// balance); the loads keep their depths and are integrated exactly over the elements they cover
// in part. Each wall is read from its report against the same wall without the offset and
// against the statics of its own earth pressure. A system that is singular all the same ends the
// run: its report is the refusal, as is "Abbruch" on the calculation's protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/calc_ui_hooks.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_solve.h"
#include "beam/dula_beam.h"
#include "beam/dula_run.h"
#include "beam/grb_element.h"
#include "report/wall_report.h"
#include "earth_depth_rows.h"
#include "report_test_support.h"
#include "wallcalc/wall_calculation.h"

namespace {

using namespace report_test;

// The characteristic reactions of one row of the report's table ("g", "p", "g+p"): A_y, M_A,
// B_y, B_z, M_B.
struct Reactions {
  double Ay = NAN, By = NAN;
};

// The horizontal earth-pressure force "Eh = ... kN/m" printed below the table whose title holds
// `title`; NaN when there is none.
double Eh_Below(const std::vector<std::string>& lines, const std::string& title) {
  for (const std::string& l : Lines_Between(lines, title, "Lagerreaktionen")) {
    if (l.find("Horizontaler Anteil der Erddruckkraft") == std::string::npos) continue;
    const std::vector<double> n = Numbers(l);
    if (!n.empty()) return n.back();
  }
  return NAN;
}

constexpr const char* PERMANENT = "st\x84ndig wirkender resultierender Erddruck";
constexpr const char* VARIABLE = "ver\x84nderlich wirkender resultierender Erddruck";
constexpr const char* REACTIONS = "Lagerreaktionen der charakteristischen Lasten";

Reactions Row(const std::vector<std::string>& lines, const std::string& key) {
  const std::vector<double> r = Row_After(lines, REACTIONS, key);
  Reactions out;
  if (r.size() == 5) {
    out.Ay = r[0];
    out.By = r[2];
  }
  return out;
}

class CalculatedCloseNodes : public CalculatedReportTest {
 protected:
  void TearDown() override {
    Set_DulaRun_Analysis(nullptr);
    Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
    CalculatedReportTest::TearDown();
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
  // W1 changed by `change`, reported.
  std::vector<std::string> W1_With(const std::function<void(Kellerwand&)>& change) {
    Kellerwand* w = Sample("W1");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    change(*w);
    return Report(w);
  }
  // The statics of a report: the characteristic reactions of the permanent (g) and the variable
  // (p) loads balance the horizontal earth-pressure forces printed for them (the sample's
  // wall-head load is vertical: no other horizontal load). Each printed value is rounded to
  // 0.01: the sum of three roundings is within 0.015.
  void Expect_Balance(const std::vector<std::string>& lines, bool variable) {
    const Reactions g = Row(lines, "g");
    const double Eg = Eh_Below(lines, PERMANENT);
    ASSERT_FALSE(std::isnan(g.Ay) || std::isnan(Eg)) << Dump(lines);
    EXPECT_NEAR(g.Ay + g.By, Eg, 0.016) << "g: A_y = " << g.Ay << ", B_y = " << g.By << "\n" << Dump(lines);
    if (!variable) return;
    const Reactions p = Row(lines, "p");
    const double Ep = Eh_Below(lines, VARIABLE);
    ASSERT_FALSE(std::isnan(p.Ay) || std::isnan(Ep)) << Dump(lines);
    EXPECT_NEAR(p.Ay + p.By, Ep, 0.016) << "p: A_y = " << p.Ay << ", B_y = " << p.By << "\n" << Dump(lines);
  }
  // Two reports of walls that differ by less than a millimetre print the same reactions and
  // earth-pressure forces, within one unit of their last digit.
  void Expect_Same_Statics(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const char* key : {"g", "p", "g+p"}) {
      SCOPED_TRACE(key);
      const std::vector<double> ra = Row_After(a, REACTIONS, key), rb = Row_After(b, REACTIONS, key);
      ASSERT_EQ(ra.size(), 5u) << Dump(a);
      ASSERT_EQ(rb.size(), 5u) << Dump(b);
      for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_NEAR(ra[i], rb[i], 0.0101) << "column " << i;
    }
    EXPECT_NEAR(Eh_Below(a, PERMANENT), Eh_Below(b, PERMANENT), 0.0101);
    EXPECT_NEAR(Eh_Below(a, VARIABLE), Eh_Below(b, VARIABLE), 0.0101);
  }
};

// W1 with free height 0 (the ground at the head): the hand values E_h = 29.68 kN/m of
// the permanent earth pressure and its reactions A_y + B_y = 5.08 + 24.61 = 29.69 kN/m (row g).
// With the ground 0.2 mm below the head (free height 0.0002 m) the buckling depth
// (h + a)/2 = 1.3751 m lies 0.1 mm from the split depth h/2 = 1.375 m and the earth pressure
// begins 0.2 mm below the head node: the run computed a system singular at x = 1.38 and printed
// A_y + B_y = 0.82 + 15.23 = 16.05 kN/m. Now it prints the wall without the offset.
TEST_F(CalculatedCloseNodes, GroundASplitOfAMillimetreBelowTheHead) {
  const std::vector<std::string> exact = W1_With([](Kellerwand& w) { w.Freihoehe = 0.0; });
  const Reactions g = Row(exact, "g");
  EXPECT_NEAR(g.Ay, 5.08, 0.011) << Dump(exact);
  EXPECT_NEAR(g.By, 24.61, 0.011) << Dump(exact);
  EXPECT_NEAR(Eh_Below(exact, PERMANENT), 29.685, 0.011) << Dump(exact);
  Expect_Balance(exact, true);

  const std::vector<std::string> close = W1_With([](Kellerwand& w) { w.Freihoehe = 0.0002; });
  EXPECT_FALSE(Contains(close, "Balkenberechnung")) << Dump(close);
  Expect_Balance(close, true);
  Expect_Same_Statics(close, exact);
}

// W1 with the water level 0.2 mm below the ground, against the water level at the ground.
TEST_F(CalculatedCloseNodes, WaterLevelAFractionOfAMillimetreBelowTheGround) {
  const std::vector<std::string> exact = W1_With([](Kellerwand& w) { w.Wasserspiegel = 0.0; });
  const std::vector<std::string> close = W1_With([](Kellerwand& w) { w.Wasserspiegel = 0.0002; });
  EXPECT_FALSE(Contains(close, "Balkenberechnung")) << Dump(close);
  Expect_Balance(exact, true);
  Expect_Balance(close, true);
  Expect_Same_Statics(close, exact);
}

// W1 with a top layer 0.2 mm thick (its sand above the sample's second layer), against the
// sample's second layer alone from the ground down.
TEST_F(CalculatedCloseNodes, TopLayerAFractionOfAMillimetreThick) {
  const std::vector<std::string> exact = W1_With([](Kellerwand& w) {
    w.Bodenprofil.schichten[0] = w.Bodenprofil.schichten[1];
    w.Bodenprofil.schichten[0].dicke = 100.0;
    w.Schichtanzahl = 1;
  });
  const std::vector<std::string> close = W1_With([](Kellerwand& w) { w.Bodenprofil.schichten[0].dicke = 0.0002; });
  EXPECT_FALSE(Contains(close, "Balkenberechnung")) << Dump(close);
  Expect_Balance(exact, true);
  Expect_Balance(close, true);
  Expect_Same_Statics(close, exact);
}

// W1 2.7502 m high with the ground 0.3002 m below the head: the ground lies 0.2 mm below the
// split depth d/100 = 0.30 m. Against W1 2.75 m high with free height 0.30 m (the sample).
TEST_F(CalculatedCloseNodes, GroundAFractionOfAMillimetreBelowASplitDepth) {
  const std::vector<std::string> exact = W1_With([](Kellerwand&) {});
  const std::vector<std::string> close = W1_With([](Kellerwand& w) {
    w.Wandhoehe = 2.7502;
    w.Freihoehe = 0.3002;
  });
  EXPECT_FALSE(Contains(close, "Balkenberechnung")) << Dump(close);
  Expect_Balance(exact, true);
  Expect_Balance(close, true);
  Expect_Same_Statics(close, exact);
}

// The balance at offsets that were never singular, far below a millimetre, just below it and
// beyond it (0.01 mm, 0.7 mm and 5 mm): the free height, the water level below the ground and
// the thickness of a top layer.
TEST_F(CalculatedCloseNodes, BalanceAtOffsetsAroundAMillimetre) {
  for (const double offset : {0.00001, 0.0007, 0.005}) {
    SCOPED_TRACE(offset);
    struct Case {
      const char* what;
      std::function<void(Kellerwand&)> change;
    };
    for (const Case& c : {Case{"free height", [&](Kellerwand& w) { w.Freihoehe = offset; }},
                          Case{"water level", [&](Kellerwand& w) { w.Wasserspiegel = offset; }},
                          Case{"top layer", [&](Kellerwand& w) { w.Bodenprofil.schichten[0].dicke = offset; }}}) {
      SCOPED_TRACE(c.what);
      const std::vector<std::string> lines = W1_With(c.change);
      EXPECT_FALSE(Contains(lines, "Balkenberechnung")) << Dump(lines);
      Expect_Balance(lines, true);
    }
  }
}

// W3 (masonry, EN 1996) backfilled to its head: with free height 0 its buckling check fails
// (Φ = −0.140); with the ground 0.2 mm below the head the run computed a singular system and
// read "maximale Ausnutzung U = 0.702 < 1 ⇒ Standsicherheit gewährleistet". Both now print the
// same verdict.
TEST_F(CalculatedCloseNodes, MasonryWallWithTheGroundAFractionOfAMillimetreBelowTheHead) {
  Kellerwand* exact_wall = Sample("W3");
  ASSERT_NE(exact_wall, nullptr);
  exact_wall->Freihoehe = 0.0;
  const std::vector<std::string> exact = Report(exact_wall);
  Kellerwand* close_wall = Sample("W3");
  ASSERT_NE(close_wall, nullptr);
  close_wall->Freihoehe = 0.0002;
  const std::vector<std::string> close = Report(close_wall);
  EXPECT_FALSE(Contains(close, "Balkenberechnung")) << Dump(close);
  EXPECT_TRUE(Contains(exact, "-0.140")) << Dump(exact);
  EXPECT_TRUE(Contains(close, "-0.140")) << Dump(close);
  const std::vector<std::string> closing = Closing_Lines(close);
  ASSERT_FALSE(closing.empty()) << Dump(close);
  // The same lines; a depth they name may read a hundredth apart: the points of the close wall
  // lie 0.2 mm nearer the ground (the node 1.345 m below the head is 1.345 m below the ground in
  // the one, printed 1.35, and 1.3448 m in the other, printed 1.34).
  const std::vector<std::string> exact_closing = Closing_Lines(exact);
  ASSERT_EQ(closing.size(), exact_closing.size()) << Dump(closing) << Dump(exact_closing);
  static const std::regex depth("bei z = (-?[0-9]+\\.[0-9]+) m");
  for (std::size_t i = 0; i < closing.size(); ++i) {
    std::smatch a, b;
    if (std::regex_search(closing[i], a, depth) && std::regex_search(exact_closing[i], b, depth)) {
      EXPECT_EQ(std::string(a.prefix()) + std::string(a.suffix()), std::string(b.prefix()) + std::string(b.suffix()));
      EXPECT_NEAR(std::stod(a[1]), std::stod(b[1]), 0.0101) << closing[i] << " against " << exact_closing[i];
    } else {
      EXPECT_EQ(closing[i], exact_closing[i]);
    }
  }
  bool not_sound = false;
  for (const std::string& l : closing)
    not_sound = not_sound || (l.find("Standsicherheit") != std::string::npos && l.find("nicht") != std::string::npos);
  EXPECT_TRUE(not_sound) << Dump(closing);
}

// A wall hinged at head and foot (statically determinate) under earth pressure alone, of given
// horizontal coefficients (DIN 4085 with K_gh given, δ = 0, active pressure, no cohesion, no
// minimum pressure): its reactions are the statics of the pressure, A_y = ∫ e (h − z) dz / h and
// B_y = ∫ e z dz / h over the backfill (z from the head), e piecewise linear in the depth.
class HingedWall : public CalculatedCloseNodes {
 protected:
  static constexpr double h = 2.75, a = 0.30;
  Kellerwand* Wall() {
    Kellerwand* w = Sample("W1");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->Freihoehe = a;
    w->Lagerungsart = 0;
    w->FederKopf = 0.0;
    w->FederFuss = 0.0;
    w->Lasten.AuflastAnzahl = 0;
    w->Lasten.WandlastAnzahl = 0;
    w->Grundwasser = 0;
    w->Parameter.Umlagerung = 0;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.mindesterddruck = 0.0;
    p.verdichtungserddruck = 0.0;
    w->Schichtanzahl = 2;
    for (int i = 0; i < 2; ++i) {
      Bodenschicht& s = p.schichten[i];
      s.kohaesion = 0.0;
      s.delta = 0.0;
    }
    return w;
  }
  // A_y and B_y of the pressure e(z') (z' below the ground), integrated by Simpson's rule on
  // pieces over which e is linear (the integrand is then quadratic: exact).
  static Reactions Statics(const std::vector<double>& breaks, const std::function<double(double)>& e) {
    Reactions r{0.0, 0.0};
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
      const double z0 = breaks[i], z1 = breaks[i + 1], zm = 0.5 * (z0 + z1);
      // e just inside the piece at its ends (both values of a jump belong to their pieces).
      const double e0 = e(z0 + 1e-12), e1 = e(z1 - 1e-12), em = e(zm);
      auto simpson = [&](double f0, double fm, double f1) { return (z1 - z0) / 6.0 * (f0 + 4.0 * fm + f1); };
      // z from the head = z' + a.
      r.Ay += simpson(e0 * (h - z0 - a), em * (h - zm - a), e1 * (h - z1 - a)) / h;
      r.By += simpson(e0 * (z0 + a), em * (zm + a), e1 * (z1 + a)) / h;
    }
    return r;
  }
  void Expect_Reactions(const std::vector<std::string>& lines, const Reactions& hand) {
    const Reactions g = Row(lines, "g");
    EXPECT_NEAR(g.Ay, hand.Ay, 0.011) << Dump(lines);
    EXPECT_NEAR(g.By, hand.By, 0.011) << Dump(lines);
    EXPECT_NEAR(Eh_Below(lines, PERMANENT), hand.Ay + hand.By, 0.011) << Dump(lines);
  }
};

// A genuine top layer 5 mm thick (K_gh = 0.30, γ = 18 kN/m³) over a layer with K_gh = 0.40,
// γ = 20 kN/m³: 5 mm is beyond the merge distance, the layer keeps its own element and both
// values of the pressure jump at z' = 0.005 m stay (0.30·0.09 = 0.027 and 0.40·0.09 = 0.036
// kN/m²). Hand: e = 0.30·18 z' above, 0.40·(0.09 + 20 (z' − 0.005)) below, backfill 2.45 m:
// E_h = 0.000068 + 0.40 (0.09·2.445 + 10·2.445²) = 24.00 kN/m.
TEST_F(HingedWall, GenuineThinTopLayerKeepsItsPressureJump) {
  Kellerwand* w = Wall();
  ASSERT_NE(w, nullptr);
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 0.005;
  s[0].gamma = 18.0;
  s[0].Kagh_vorgabe = 0.30;
  s[1].dicke = 100.0;
  s[1].gamma = 20.0;
  s[1].Kagh_vorgabe = 0.40;
  const double t = 0.005, hc = h - a;
  const Reactions hand = Statics({0.0, t, hc}, [&](double z) {
    return z < t ? 0.30 * 18.0 * z : 0.40 * (18.0 * t + 20.0 * (z - t));
  });
  EXPECT_NEAR(hand.Ay + hand.By, 24.00, 0.01);
  Expect_Reactions(Report(w), hand);
}

// The water level exactly at the layer boundary (1.00 m below the ground): upper layer
// K_gh = 0.30, γ = 18 kN/m³; lower layer K_gh = 0.40, γ' = 11 kN/m³; water γ_w = 10 kN/m³ from
// the boundary down. Hand: e = 5.4 z' above; 0.40 (18 + 11 (z' − 1)) + 10 (z' − 1) below, down
// to 2.45 m: E_h = 2.70 + 0.40 (18·1.45 + 5.5·1.45²) + 5·1.45² = 2.70 + 15.07 + 10.51 = 28.28.
TEST_F(HingedWall, WaterLevelExactlyAtALayerBoundary) {
  Kellerwand* w = Wall();
  ASSERT_NE(w, nullptr);
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 1.0;
  s[0].gamma = 18.0;
  s[0].gamma_unter_wasser = 8.0;
  s[0].Kagh_vorgabe = 0.30;
  s[1].dicke = 100.0;
  s[1].gamma = 20.0;
  s[1].gamma_unter_wasser = 11.0;
  s[1].Kagh_vorgabe = 0.40;
  w->Grundwasser = 1;
  w->Wasserspiegel = 1.0;
  const double hc = h - a;
  const Reactions hand = Statics({0.0, 1.0, hc}, [&](double z) {
    return z < 1.0 ? 0.30 * 18.0 * z : 0.40 * (18.0 + 11.0 * (z - 1.0)) + 10.0 * (z - 1.0);
  });
  EXPECT_NEAR(hand.Ay + hand.By, 28.28, 0.01);
  Expect_Reactions(Report(w), hand);
}

// ---- runs that end -------------------------------------------------------------------------

// The element library with the supports at the beam's foot taken away (no stiffness of the
// point conditions at a section's end): the beam's axial displacement is then held nowhere.
int Without_Foot_Support(ClcDulaCondition* c, double* matrix) {
  if (c != nullptr && c->kind == CLCDULA_COND_POINT_END) return 0;
  return Grb_Callbacks()->point_condition_matrix(c, matrix);
}
int Define_Without_Foot(int flags, double length, DulaRun_Bound_Support bound) {
  ClcDulaCallbacks table = *Grb_Callbacks();
  table.bound_support = bound;
  table.point_condition_matrix = Without_Foot_Support;
  return Beam_DefineSystem(flags, length, &table) != nullptr ? 1 : 0;
}

// A system made singular on purpose (the foot's supports removed) ends the run where it is
// solved: the report is the refusal, its one message the protocol's words for the singular
// equation, and nothing of a result (no reactions, no checks).
TEST_F(CalculatedCloseNodes, SingularSystemEndsInTheRefusal) {
  DulaRunAnalysis a = Default_DulaRun_Analysis();
  a.define_system = Define_Without_Foot;
  Set_DulaRun_Analysis(&a);
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  const double freihoehe = w->Freihoehe;
  const std::vector<std::string> lines = Report(w);
  EXPECT_EQ(Last_Wall_Calculation_Result(), CALC_RUN_FAILED);
  EXPECT_TRUE(Contains(lines, "Balkenberechnung abgebrochen: Gleichungssystem singul\x84r bei x = ")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "keine Schnittgr\x94\xE1" "en, keine Nachweise")) << Dump(lines);
  // with the elements that meet at the singular equation's node
  EXPECT_TRUE(Contains(lines, " bis ") && (Contains(lines, " (Elemente x = ") || Contains(lines, " (Element x = ")))
      << Dump(lines);
  EXPECT_FALSE(Contains(lines, "Die Berechnung wurde abgebrochen")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, REACTIONS)) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "maximale Bewehrung")) << Dump(lines);
  // The input as it was entered.
  EXPECT_EQ(w->Freihoehe, freihoehe);
  EXPECT_EQ(w->Schichtanzahl, 2);
}

// A stand-in solution that leaves a status line in the protocol (no convergence after 3 steps),
// so that the protocol's table is shown after the solution.
int Solve_With_Status_Line(double spacing) {
  const int ok = ClcDula_Solve(spacing);
  ClcDula_Protocol(CALCPROT_STATUS, 6, 3);
  return ok;
}
bool Answer_Break(const char*, const char*) { return false; }

// "Abbruch" on the calculation's protocol ends the run: the report says so and holds nothing of a
// result; "OK" goes on to the whole report.
TEST_F(CalculatedCloseNodes, BreakOnTheProtocolEndsTheRun) {
  DulaRunAnalysis a = Default_DulaRun_Analysis();
  a.solve = Solve_With_Status_Line;
  Set_DulaRun_Analysis(&a);

  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> ok = Report(w);
  EXPECT_EQ(Last_Wall_Calculation_Result(), CALC_OK);
  EXPECT_TRUE(Contains(ok, REACTIONS)) << Dump(ok);

  CalcUiHooks hooks = Log_Calc_Ui_Hooks();
  hooks.table_file = Answer_Break;
  Set_Calc_Ui_Hooks(hooks);
  const std::vector<std::string> stopped = Report(w);
  EXPECT_EQ(Last_Wall_Calculation_Result(), CALC_RUN_FAILED);
  EXPECT_TRUE(Contains(stopped, "Balkenberechnung abgebrochen: Abbruch im Rechenprotokoll")) << Dump(stopped);
  EXPECT_FALSE(Contains(stopped, REACTIONS)) << Dump(stopped);
}

// ---- depths a few millimetres apart, at every height ------------------------------------------

// What the sweep reads of one report: whether the beam ran, the characteristic reactions of g and
// p (A_y, M_A, B_y, B_z, M_B) with the earth-pressure forces printed for them, the printed
// pressure of the permanent and the variable total (z below the ground, e_h), the rows of the
// design values by depth (z, min N, min V, min M, max N, max V, max M), the buckling check's
// depth of a masonry wall and the closing's governing number (the larger area of the concrete
// closing, the masonry closing's utilisation).
struct ClosePrint {
  bool refused = true;
  std::vector<double> g, p, gp;
  double Eh_g = NAN, Eh_p = NAN;
  std::vector<std::vector<double>> e_g, e_p, rows;
  double knick_z = NAN, closing = NAN, closing_unit = 0.011;
  std::vector<std::string> closing_lines;
};

constexpr const char* DESIGN_VALUES = "extremale Bemessungsgr\x94\xE1" "en";
constexpr const char* BUCKLING_AT = "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = ";

// The rows of a table after `title` (up to `to`) with exactly `columns` numbers.
std::vector<std::vector<double>> Rows(const std::vector<std::string>& lines, const std::string& title, const std::string& to,
                                      std::size_t columns) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : Lines_Between(lines, title, to)) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == columns) out.push_back(n);
  }
  return out;
}

ClosePrint Read_Printed(const std::vector<std::string>& lines) {
  ClosePrint r;
  r.refused = Contains(lines, "Balkenberechnung");
  r.g = Row_After(lines, REACTIONS, "g");
  r.p = Row_After(lines, REACTIONS, "p");
  r.gp = Row_After(lines, REACTIONS, "g+p");
  r.Eh_g = Eh_Below(lines, PERMANENT);
  r.Eh_p = Eh_Below(lines, VARIABLE);
  r.e_g = Rows(lines, PERMANENT, "Horizontaler Anteil", 5);
  r.e_p = Rows(lines, VARIABLE, "Horizontaler Anteil", 4);
  r.rows = Rows(lines, DESIGN_VALUES, "extremale Lagerreaktionen", 7);
  for (const std::string& l : lines)
    if (const std::size_t at = l.find(BUCKLING_AT); at != std::string::npos && std::isnan(r.knick_z))
      r.knick_z = std::strtod(l.c_str() + at + std::strlen(BUCKLING_AT), nullptr);
  r.closing_lines = Closing_Lines(lines);
  for (const std::string& l : r.closing_lines) {
    if (!std::isnan(r.closing)) break;
    const std::vector<double> n = Numbers(l);
    if (l.find("maximale Bewehrung") != std::string::npos && n.size() >= 2) r.closing = std::max(n[0], n[1]);
    if (l.find("maximale Ausnutzung U") != std::string::npos && l.find("Gebrauchstauglichkeit") == std::string::npos &&
        !n.empty()) {
      r.closing = n[0];
      r.closing_unit = 0.0011;
    }
  }
  return r;
}

// The largest printed ordinate of a pressure table (column 1, e_h).
double Largest_Ordinate(const std::vector<std::vector<double>>& rows) {
  double e = 0.0;
  for (const std::vector<double>& r : rows) e = std::max(e, std::fabs(r[1]));
  return e;
}

// A wall held at its head (hinged) and clamped at its foot, loaded by the pressure e of a printed
// table (z below the ground, piecewise linear between its rows; the wall's head a above the
// ground, its height h). With u = h − x the distance of a load from the foot (x from the head),
// a force P there gives the hinge the reaction P u² (3h − u) / (2h³) (propped cantilever, e.g.
// Schneider, Bautabellen, Durchlaufträger/Einfeldträger mit Einspannung); the foot's moment is
// M_B = ∫ e u dz − R_A h (the clamping moment, printed as a magnitude). Integrated by Simpson's rule on each linear piece, split once more
// (the integrand is a polynomial of degree 4 in z: two Simpson halves leave well under 0.1 %).
struct Propped {
  double RA = 0.0, MB = 0.0;
};
Propped Propped_Statics(const std::vector<std::vector<double>>& table, double h, double a) {
  Propped r;
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const double z0 = table[i][0], z1 = table[i + 1][0], e0 = table[i][1], e1 = table[i + 1][1];
    if (!(z1 > z0)) continue;
    for (int half = 0; half < 2; ++half) {
      const double za = z0 + half * (z1 - z0) / 2, zb = za + (z1 - z0) / 2;
      const auto f = [&](double z, double& ra, double& mu) {
        const double e = e0 + (e1 - e0) * (z - z0) / (z1 - z0), u = h - (z + a);
        ra = e * u * u * (3 * h - u) / (2 * h * h * h);
        mu = e * u;
      };
      double ra0, mu0, ram, mum, ra1, mu1;
      f(za, ra0, mu0);
      f((za + zb) / 2, ram, mum);
      f(zb, ra1, mu1);
      r.RA += (zb - za) / 6 * (ra0 + 4 * ram + ra1);
      r.MB += (zb - za) / 6 * (mu0 + 4 * mum + mu1);
    }
  }
  r.MB -= r.RA * h;
  return r;
}

// W1 and W3 at the heights 2.75 to 19.5 m, with their ground a little below the head (free height
// 0.5 to 20 mm) or the water level a little below a layer boundary (0.5 to 20 mm). The split depth
// h/2 and the buckling depth (h + a)/2 then lie a/2 apart, the water level and the boundary o
// apart; up to about h/4000 the run met a singular system and refused the wall (W1 5.00 m high
// with a free height of 2 mm: "Gleichungssystem singulär bei x = 2.50"). Every wall computes, each
// report's statics hold, each printed depth keeps forces of its own, and neighbouring offsets
// print the same wall within what the load between them can change.
class CloseDepthSweep : public CalculatedCloseNodes {
 protected:
  enum Offset { FREE_HEIGHT, WATER_LEVEL };
  static constexpr double Offsets[] = {0.0005, 0.001, 0.002, 0.003, 0.005, 0.01, 0.02};
  static constexpr double Heights[] = {2.75, 5.0, 8.0, 10.0, 12.0, 15.0, 19.5};
  static constexpr double BOUNDARY = 1.20;  // the first layer's thickness below the ground, m

  Kellerwand* Wall(const std::string& name, double h, Offset kind, double o) {
    Kellerwand* w = Sample(name);
    if (w == nullptr) return nullptr;
    All_Print_Options(w);
    w->Wandhoehe = h;
    if (kind == FREE_HEIGHT) {
      w->Freihoehe = o;
    } else {
      // Two layers (W3's one layer over a copy of itself), the boundary 1.20 m below the ground,
      // the water level o below it.
      Bodenprofil& b = w->Bodenprofil;
      if (w->Schichtanzahl < 2) {
        b.schichten[1] = b.schichten[0];
        b.schichten[1].gamma += 1.0;
        w->Schichtanzahl = 2;
      }
      b.schichten[0].dicke = BOUNDARY;
      b.schichten[1].dicke = 100.0;
      w->Grundwasser = 1;
      w->Wasserspiegel = BOUNDARY + o;
    }
    return w;
  }

  // The checks of one report. q: the largest design load ordinate (γ_G = 1.35 on the permanent,
  // γ_Q = 1.50 on the variable total, DIN 1055-100 Table A.3 / EN 1990 Table A1.2(B)), 10 % over.
  void Expect_Own_Statics(const ClosePrint& r, const std::string& about) {
    SCOPED_TRACE(about);
    ASSERT_FALSE(r.refused) << "the wall was refused";
    ASSERT_EQ(r.g.size(), 5u);
    ASSERT_EQ(r.p.size(), 5u);
    // A_y + B_y = E_h of g and of p, within 0.5 % (and the printed roundings).
    EXPECT_NEAR(r.g[0] + r.g[2], r.Eh_g, 0.005 * r.Eh_g + 0.016) << "g: A_y + B_y against E_h";
    if (!std::isnan(r.Eh_p)) {
      EXPECT_NEAR(r.p[0] + r.p[2], r.Eh_p, 0.005 * r.Eh_p + 0.016) << "p: A_y + B_y against E_h";
    }
    // Each printed depth keeps forces of its own: between two rows the shear changes by at most
    // the load over their distance, the moment by at most the shear's and the load's moment over
    // it (the printed depths are rounded to 0.01 m: their distance may be 0.01 m more).
    ASSERT_GE(r.rows.size(), 10u);
    const double q = 1.1 * (1.35 * Largest_Ordinate(r.e_g) + 1.5 * Largest_Ordinate(r.e_p));
    double v_max = 0.0;
    for (const std::vector<double>& row : r.rows) v_max = std::max({v_max, std::fabs(row[2]), std::fabs(row[5])});
    for (std::size_t i = 0; i + 1 < r.rows.size(); ++i) {
      const std::vector<double>&a = r.rows[i], &b = r.rows[i + 1];
      const double dz = std::fabs(b[0] - a[0]) + 0.01;
      const double dv = q * dz + 0.02, dm = v_max * dz + q * dz * dz / 2 + 0.02;
      for (const int c : {2, 5})
        EXPECT_LE(std::fabs(b[c] - a[c]), dv) << "V between z = " << a[0] << " and " << b[0] << " m (column " << c << ")";
      for (const int c : {3, 6})
        EXPECT_LE(std::fabs(b[c] - a[c]), dm) << "M between z = " << a[0] << " and " << b[0] << " m (column " << c << ")";
    }
  }

  // Two neighbouring offsets o1 < o2 of one wall: the same E_h, foot moment, design forces at
  // the foot and governing closing, within 0.5 % (one unit of the last printed digit) and what
  // the load between them can change: the backfill or the water column moves by o2 − o1, which
  // changes E_h by at most (e_max + γ_w h)(o2 − o1), the foot's forces by that and h times it.
  void Expect_Neighbours(const ClosePrint& a, const ClosePrint& b, double h, double d_o, const std::string& about) {
    SCOPED_TRACE(about);
    if (a.refused || b.refused || a.gp.size() != 5 || b.gp.size() != 5 || a.rows.empty() || b.rows.empty()) return;
    const double dE = (std::max(Largest_Ordinate(a.e_g), Largest_Ordinate(b.e_g)) + 10.0 * h) * d_o;
    const auto near = [](double x, double y, double slack) { return std::fabs(x - y) <= 0.005 * std::max(std::fabs(x), std::fabs(y)) + slack; };
    EXPECT_TRUE(near(a.Eh_g, b.Eh_g, 0.011 + dE)) << "E_h " << a.Eh_g << " against " << b.Eh_g;
    EXPECT_TRUE(near(a.gp[4], b.gp[4], 0.011 + dE * h)) << "M_B " << a.gp[4] << " against " << b.gp[4];
    const std::vector<double>&fa = a.rows.back(), &fb = b.rows.back();
    for (const int c : {2, 5}) EXPECT_TRUE(near(fa[c], fb[c], 0.011 + 1.35 * dE)) << "foot V " << fa[c] << " against " << fb[c];
    for (const int c : {3, 6}) EXPECT_TRUE(near(fa[c], fb[c], 0.011 + 1.35 * dE * h)) << "foot M " << fa[c] << " against " << fb[c];
    const double relative = dE * h / std::max(1.0, std::fabs(a.gp[4]));
    // (a wall that cannot be designed prints no area: both the same)
    ASSERT_EQ(std::isnan(a.closing), std::isnan(b.closing)) << Dump(a.closing_lines) << Dump(b.closing_lines);
    if (!std::isnan(a.closing)) {
      EXPECT_TRUE(near(a.closing, b.closing, a.closing_unit + relative * std::fabs(a.closing)))
        << "closing " << a.closing << " against " << b.closing << "\n" << Dump(a.closing_lines);
    }
  }

  void Sweep(const std::string& name, Offset kind) {
    for (const double h : Heights) {
      ClosePrint before;
      double o_before = 0.0;
      for (const double o : Offsets) {
        Kellerwand* w = Wall(name, h, kind, o);
        ASSERT_NE(w, nullptr);
        const double a = w->Freihoehe;
        const std::vector<std::string> lines = Report(w);
        const ClosePrint r = Read_Printed(lines);
        std::ostringstream about;
        about << name << " h = " << h << " m, " << (kind == FREE_HEIGHT ? "free height " : "water level below the boundary ") << o
              << " m";
        Expect_Own_Statics(r, about.str());
        // Every depth of the earth-pressure summary keeps its row in every result table, as a
        // node of the beam or as a point kept inside the element beside one. Both print the
        // same forces. (W1 2.75 m with the water 5 mm under the boundary: the two sides of the
        // node at 1.205 m both read min N -63.81, max M 5.53; at 1.505 m from the head
        // N = 35·1.35 + 1.35·7.5·1.505 + the inclined pressure's share, the same for every
        // combination with γ_G = 1.35, so the smallest N is reached with M from 4.81 to 5.53.
        // No combination needs statically required steel there (A_s0 = 0, the minimum governs),
        // and on that tie the design row names the first combination of the largest |M|: on one
        // side N_Ed -47.61, x 8.14, on the other -63.81, x 15.22, each a state of the same
        // forces; a kept point shows the second. Neither changes a reinforcement.)
        for (const std::string& f : Earth_Depth_Row_Faults(*w, lines)) ADD_FAILURE() << about.str() << ": " << f;
        if (HasFailure()) {
          ADD_FAILURE() << about.str() << "\n" << Dump(lines);
          return;
        }
        // Each depth of the input keeps its row. The report folds a row into the one before it
        // where they lie less than 1 mm apart and it is a special depth of the wall (a split
        // depth, the ground, the water level: one row for a node there); a node elsewhere (a
        // layer boundary) prints its two sides. Below the ground (z ab GOK): the head at −a and
        // the ground at 0; the split depth h/2 and the buckling depth (h + a)/2, a/2 apart; the
        // layer boundary and the water level o below it.
        const auto rows_between = [&](double from, double to) {
          int n = 0;
          for (const std::vector<double>& row : r.rows) n += row[0] >= from - 0.0051 && row[0] <= to + 0.0051;
          return n;
        };
        if (kind == FREE_HEIGHT) {
          if (a >= 0.002) {
            EXPECT_GE(rows_between(-a, 0.0), 2) << about.str() << ": the head and the ground";
          }
          if (a / 2 >= 0.002) {
            EXPECT_GE(rows_between(h / 2 - a, (h + a) / 2 - a), 2) << about.str() << ": h/2 and (h + a)/2";
          }
        } else if (o >= 0.002) {
          EXPECT_GE(rows_between(BOUNDARY, BOUNDARY + o), 3) << about.str() << ": the layer boundary and the water level";
        }
        // A masonry wall's buckling check at the middle of its backfill, (h − a)/2 below the ground.
        if (name == "W3") {
          EXPECT_NEAR(r.knick_z, (h - a) / 2, 0.006) << about.str();
        }
        if (o != Offsets[0]) Expect_Neighbours(before, r, h, o - o_before, about.str());
        if (HasFailure()) return;
        before = r;
        o_before = o;
      }
    }
  }
};

// W1 5.00 m high with a free height of 2 mm, by hand: the permanent total's printed ordinates
// (z below the ground) loaded on the propped wall (hinged head, clamped foot) give A_y and M_B of
// row g; between a free height of 1.5 mm (E_h 126.26, A_y + B_y = 20.68 + 105.57) and 2.5 mm
// (126.20) the wall prints E_h = 126.23 = 20.67 + 105.55. The previous program refused it.
TEST_F(CloseDepthSweep, W1FiveMetresWithTheGroundTwoMillimetresBelowTheHead) {
  Kellerwand* w = Wall("W1", 5.0, FREE_HEIGHT, 0.002);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const ClosePrint r = Read_Printed(lines);
  Expect_Own_Statics(r, "W1 5.00 m, free height 0.002 m");
  ASSERT_EQ(r.g.size(), 5u) << Dump(lines);
  EXPECT_NEAR(r.Eh_g, 126.23, 0.031) << Dump(lines);
  const Propped hand = Propped_Statics(r.e_g, 5.0, 0.002);
  EXPECT_NEAR(r.g[0], hand.RA, 0.005 * hand.RA + 0.011) << Dump(lines);
  EXPECT_NEAR(r.g[4], hand.MB, 0.005 * hand.MB + 0.011) << Dump(lines);
}

// W1's genuine 5 mm top layer keeps its element and gives what it gave (E_h 22.89, A_y 3.28,
// B_y 19.61, M_B 8.01 of row g); against the propped wall's closed form as above.
TEST_F(CloseDepthSweep, W1GenuineFiveMillimetreTopLayer) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Bodenprofil.schichten[0].dicke = 0.005;
  const std::vector<std::string> lines = Report(w);
  const ClosePrint r = Read_Printed(lines);
  ASSERT_EQ(r.g.size(), 5u) << Dump(lines);
  EXPECT_NEAR(r.Eh_g, 22.89, 0.006) << Dump(lines);
  EXPECT_NEAR(r.g[0], 3.28, 0.006);
  EXPECT_NEAR(r.g[2], 19.61, 0.006);
  EXPECT_NEAR(r.g[4], 8.01, 0.006);
  const Propped hand = Propped_Statics(r.e_g, 2.75, 0.30);
  EXPECT_NEAR(r.g[0], hand.RA, 0.005 * hand.RA + 0.011);
  EXPECT_NEAR(r.g[4], hand.MB, 0.005 * hand.MB + 0.011);
}

// The walls the previous program refused, each a little beyond h/4000 but below h/1000 (the
// merge distance): W2 8 m high with a free height of 3 mm, W3 10 m with 3 mm, W4 10 m with 4 mm,
// W1 19.5 m with its water level 1.1 mm below the layer boundary 1.20 m below the ground. Each
// computes and balances.
TEST_F(CloseDepthSweep, WallsOnceRefusedCompute) {
  struct Case {
    const char* wall;
    double h, a, water;
  };
  for (const Case& c : {Case{"W2", 8.0, 0.003, -1.0}, Case{"W3", 10.0, 0.003, -1.0}, Case{"W4", 10.0, 0.004, -1.0},
                        Case{"W1", 19.5, -1.0, BOUNDARY + 0.0011}}) {
    std::ostringstream about;
    about << c.wall << " h = " << c.h << " m";
    Kellerwand* w = Sample(c.wall);
    ASSERT_NE(w, nullptr);
    All_Print_Options(w);
    w->Wandhoehe = c.h;
    if (c.a >= 0.0) w->Freihoehe = c.a;
    if (c.water >= 0.0) w->Wasserspiegel = c.water;
    Expect_Own_Statics(Read_Printed(Report(w)), about.str());
  }
}

class CloseDepthSweepW1FreeHeight : public CloseDepthSweep {};
class CloseDepthSweepW1WaterLevel : public CloseDepthSweep {};
class CloseDepthSweepW3FreeHeight : public CloseDepthSweep {};
class CloseDepthSweepW3WaterLevel : public CloseDepthSweep {};
TEST_F(CloseDepthSweepW1FreeHeight, EveryHeight) { Sweep("W1", FREE_HEIGHT); }
TEST_F(CloseDepthSweepW1WaterLevel, EveryHeight) { Sweep("W1", WATER_LEVEL); }
TEST_F(CloseDepthSweepW3FreeHeight, EveryHeight) { Sweep("W3", FREE_HEIGHT); }
TEST_F(CloseDepthSweepW3WaterLevel, EveryHeight) { Sweep("W3", WATER_LEVEL); }

}  // namespace

