// Depths of the wall that lie a fraction of a millimetre apart, end to end: the ground a little
// below the head, the water level a little below the ground, a very thin top layer, the ground a
// little below a split depth of the beam. Such depths are one node of the beam (an element that
// short made the equation system singular, and the report then printed forces that did not
// balance); the loads keep their depths and are integrated exactly over the elements they cover
// in part. Each wall is read from its report against the same wall without the offset and
// against the statics of its own earth pressure. A system that is singular all the same ends the
// run: its report is the refusal, as is "Abbruch" on the calculation's protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
  EXPECT_EQ(closing, Closing_Lines(exact));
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

}  // namespace
