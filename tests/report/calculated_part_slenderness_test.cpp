// The slenderness of a masonry wall with a thinner upper wall above a facing, end to end: the wall
// is d_v thick from the head down to the step and d below it. The upper wall takes the wall's
// buckling length h_k (the stepped strip is stiffer than one of d_v throughout: on the safe side);
// the wall in full thickness takes the stepped strip's effective height h_ef,d = r · h_k, r =
// √(N_cr,full / N_cr,stepped) of the elastic buckling loads of the strip in full thickness and
// stepped (here from the exact solution of the strip part by part, wall/buckling_reference.h).
// Each buckling check prints the slenderness λ = h_ef/d that its Φ is computed with, d the
// thickness at its point; the slenderness limit (DIN 1053-100: λ ≤ 25; EN 1996-1-1, 5.5.1.4 (2):
// h_ef/t_ef ≤ 27, the German annex alike) is judged for each part on its own: the upper wall with
// h_k/d_v, named at the head where its slenderness is taken, the wall in full thickness with
// h_ef,d/d. A wall without a facing keeps its one slenderness and its texts.
//
// Φ of the buckling check under the German annex (DIN EN 1996-1-1/NA, NA.G, as DIN 1053-100,
// 9.9.2): Φ_m = 1.14 · (1 − 2 e_m/d) − 0.024 · h_ef/d ≤ 1 − 2 e_m/d, e_m = |M_Ed/N_Ed| + h_ef/450
// (at least 0.05 · d), no creep share at λ ≤ λ_c = 15.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/buckling_reference.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_results.h"

namespace {

using namespace report_test;

// Whether a line opens the next check point or section: a heading ("╬H…") or the limit-load
// check's title.
bool Next_Section(const std::string& l) {
  return l.rfind("\xCEH", 0) == 0 || l.find("Grenzlastnachweis f\x81r Kellerw") != std::string::npos;
}

// A buckling block of the report: the depth its heading prints (m below ground) and its lines.
struct BucklingBlock {
  double z;
  std::string heading;
  std::vector<std::string> lines;
};
std::vector<BucklingBlock> Buckling_Blocks(const std::vector<std::string>& lines) {
  std::vector<BucklingBlock> blocks;
  bool in = false;
  for (const std::string& l : lines) {
    if (Next_Section(l)) {
      in = l.find("Knicksicherheitsnachweis") != std::string::npos;
      if (in) blocks.push_back({Number_Behind({l}, "z = "), l, {}});
      continue;
    }
    if (in) blocks.back().lines.push_back(l);
  }
  return blocks;
}

// The first line of `lines` holding `text`, or "".
std::string Line_With(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

// The full-thickness wall's factor r = h_ef,d / h_k of a W3 strip h high, 30 cm thick, with an upper
// wall L_o long of d_v (0: none), hinged at head and foot or a cantilever (free head, rigid foot),
// with a ring beam's spring K (kN/m per m) at a depth below the head (K 0: none). E cancels out.
double Factor(double h, double L_o, double d_v, bool two_sided, double ring_depth = -1.0, double K = 0.0) {
  if (L_o <= 0.0) return 1.0;
  const double E = 4750.0;
  const auto EI = [&](double cm) { return 1000.0 * E * std::pow(cm / 100.0, 3) / 12.0; };
  buckling_reference::Strip t;
  t.h = h;
  t.EI = EI(30.0);
  t.upper = L_o;
  t.EI_upper = EI(d_v);
  t.head_held = two_sided;
  t.spring_foot = two_sided ? 0.0 : -1.0;
  t.ring_depth = ring_depth;
  t.ring = K;
  buckling_reference::Strip full = t;
  full.upper = 0.0;
  return std::sqrt(buckling_reference::Buckling_Load(full) / buckling_reference::Buckling_Load(t));
}

// λ as the report prints it, to two decimals.
double Printed(double lambda) { return std::round(lambda * 100.0) / 100.0; }

// The sample wall W3 (EN 1996-1-1 with the German annex; 30 cm calcium-silicate masonry, f_k =
// 5.0 N/mm², γ_M = 1.5; sand, γ = 18 kN/m³, the ground 0.50 m below the head; the ceiling V = 60
// kN/m permanent) made h high, hinged at head and foot (or a cantilever), the buckling length h_k,
// with an upper wall L_o long and d_v thick (L_o = 0: none).
class CalculatedPartSlenderness : public CalculatedReportTest {
 protected:
  Kellerwand* W3(double h, double h_k, double L_o, double d_v, bool two_sided = true, bool din = false) {
    Kellerwand* w = din ? Sample_Din_1053("W3") : Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->Knicklaenge = h_k;
    w->Zweiseitig = two_sided ? 1 : 0;
    w->Lagerungsart = 0;
    w->FederKopf = w->FederFuss = 0.0;
    w->VerblenderHoehe = L_o > 0.0 ? h - L_o : 0.0;
    w->VerblenderDicke = L_o > 0.0 ? d_v : 0.0;
    All_Print_Options(w);
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// W3 2.50 m, hinged at head and foot, h_k = 2.50 m, an upper wall 1.25 m long of 17.5 cm (the
// facing 1.25 m high), a ring beam 0.90 m above the foot (100 MN/m). The buckling point, the
// middle of the backfill of 2.00 m, lies 1.50 m below the head (printed z = 1.00 m), in the wall
// of full thickness below the step at 1.25 m: λ = r · 2.50/0.30 with r of the stepped strip on its
// hinges and the ring's spring (the exact strip: r = 1.6822, λ = 14.02; not the upper wall's
// 2.50/0.175 = 14.29, nor h_k/d = 8.33). With the block's forces (here the largest moment's set
// N_Ed = −88.76 kN/m, M_Ed = −3.53 kNm/m):
//   e_m = |M_Ed/N_Ed| + h_ef/450 (at least 0.05 · 0.30 = 0.015),
//   Φ_m = 1.14 · (1 − 2 e_m/0.30) − 0.024 · λ ≤ 1 − 2 e_m/0.30.
// Φ is computed from the printed forces and the printed λ: a λ other than the one Φ took does
// not give the printed Φ.
TEST_F(CalculatedPartSlenderness, BucklingCheckBelowTheStepPrintsItsOwnSlenderness) {
  Kellerwand* w = W3(2.50, 2.50, 1.25, 17.5);
  ASSERT_NE(w, nullptr);
  w->RingbalkenKote = 0.90;
  w->RingbalkenFeder = 100.0;
  const std::vector<std::string> lines = Report(w);
  std::vector<std::string> block;
  for (const BucklingBlock& b : Buckling_Blocks(lines))
    if (b.heading.find("in Mitte der Ansch\x81tth\x94he (z = 1.00 m)") != std::string::npos) block = b.lines;
  ASSERT_FALSE(block.empty()) << Dump(lines);
  const double r = Factor(2.50, 1.25, 17.5, true, 2.50 - 0.90, 1.0e5);
  EXPECT_NEAR(r, 1.6822, 0.0001);
  const double h_ef = r * 2.50;
  EXPECT_EQ(Number_Behind(block, "Schlankheit \xC5 = "), Printed(h_ef / 0.30)) << Dump(block);
  const double N = Number_Behind(block, "N\xCE\\Ed\xCEr = "), M = Number_Behind(block, "M\xCE\\Ed\xCEr = ");
  const double lambda = Number_Behind(block, "Schlankheit \xC5 = ");
  const double e_m = std::max(std::fabs(M / N) + h_ef / 450.0, 0.015);
  EXPECT_NEAR(Number_Behind(block, "Gesamtausmitte e\xCE\\m\xCEr = "), e_m, 0.0005) << Dump(block);
  // (the printed λ to two decimals moves Φ by at most 0.024 · 0.005)
  EXPECT_NEAR(Number_Behind(block, "Abminderungsfaktor \xDA = "),
              std::min(1.14 * (1.0 - 2.0 * e_m / 0.30) - 0.024 * lambda, 1.0 - 2.0 * e_m / 0.30), 0.0015)
      << Dump(block);
  EXPECT_FALSE(Contains(lines, "nicht zugelassen")) << Dump(lines);
}

// Walls with and without a facing, the buckling length the wall's height: W3 2.75 m (upper walls
// 0.5, 1.25 and 2.25 m of 17.5 cm: λ = 2.75/0.175 = 15.71 above the step, r · 2.75/0.30 below)
// and 6 m (upper walls 0.5, 2.5 and 4.5 m: λ = 6.00/0.175 = 34.29 > 27 above the step, so the
// wall is refused for its upper wall at the head; r · 6.00/0.30 below, beyond 27 from r > 1.35),
// hinged at head and foot and as a cantilever (the buckling point at the foot), r of the exact
// strip on those supports. Every buckling block printed gives λ = h_ef over the thickness at its
// depth (at the step itself either side's); a block of the full-thickness wall within its limit is
// printed whole (its e_m and Φ); one beyond it says so with its own λ; each block of the upper
// wall refused says so; a block of a wall without a facing gives the wall's one λ.
TEST_F(CalculatedPartSlenderness, EachBucklingBlockPrintsTheSlendernessOfItsPoint) {
  struct Wall {
    double h, L_o;
    bool two_sided;
  };
  std::vector<Wall> walls;
  for (const bool two_sided : {true, false}) {
    for (const double L_o : {0.0, 0.5, 1.25, 2.25}) walls.push_back({2.75, L_o, two_sided});
    for (const double L_o : {0.0, 0.5, 2.5, 4.5}) walls.push_back({6.0, L_o, two_sided});
  }
  for (const Wall& c : walls) {
    SCOPED_TRACE("h = " + std::to_string(c.h) + " m, upper wall " + std::to_string(c.L_o) + " m, " +
                 (c.two_sided ? "hinged" : "cantilever"));
    const double h_k = c.h;
    Kellerwand* w = W3(c.h, h_k, c.L_o, 17.5, c.two_sided);
    ASSERT_NE(w, nullptr);
    const double t = w->Freihoehe;  // the ground below the head: the headings' depths are below it
    const std::vector<std::string> lines = Report(w);
    const std::vector<BucklingBlock> blocks = Buckling_Blocks(lines);
    const double r = Factor(c.h, c.L_o, 17.5, c.two_sided);
    const double lambda_o = Printed(h_k / 0.175), lambda = Printed(r * h_k / 0.30);
    const bool upper_refused = c.L_o > 0.0 && lambda_o > 27.0, full_refused = r * h_k / 0.30 > 27.001;
    ASSERT_FALSE(blocks.empty()) << Dump(lines);
    for (const BucklingBlock& b : blocks) {
      SCOPED_TRACE(b.heading);
      const double depth = b.z + t;  // below the head
      const std::string line = Line_With(b.lines, "Schlankheit");
      ASSERT_NE(line, "") << Dump(b.lines);
      const double printed = Numbers(line.substr(line.find(" = ", line.find("Schlankheit"))))[0];
      if (c.L_o == 0.0 || depth > c.L_o + 0.005) {
        EXPECT_EQ(printed, lambda) << line;
      } else if (depth < c.L_o - 0.005) {
        EXPECT_EQ(printed, lambda_o) << line;
      } else {
        EXPECT_TRUE(printed == lambda || printed == lambda_o) << line;
      }
      const bool refused = printed == lambda_o && c.L_o > 0.0 ? upper_refused : full_refused;
      if (!refused) {
        // computed whole: e_m and Φ (the tall walls fail by their own Φ ≤ 0, not by a slenderness)
        EXPECT_FALSE(Contains(b.lines, "nicht zugelassen")) << Dump(b.lines);
        EXPECT_TRUE(Contains(b.lines, "Gesamtausmitte")) << Dump(b.lines);
        EXPECT_TRUE(Contains(b.lines, "Abminderungsfaktor")) << Dump(b.lines);
      } else {
        EXPECT_TRUE(Contains(b.lines, "nicht zugelassen")) << Dump(b.lines);
        EXPECT_NE(line.find(printed == lambda_o && c.L_o > 0.0 ? "Schlankheit der Oberwand" : "Schlankheit"), std::string::npos)
            << line;
      }
    }
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    EXPECT_EQ((m.flags & KW_MW_SCHLANKHEIT) != 0, upper_refused);
    EXPECT_EQ((m.flags & KW_MW_SCHLANKHEIT_VOLL) != 0, c.L_o > 0.0 && full_refused);
    if (upper_refused) {
      const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
      EXPECT_TRUE(Contains(closing, "Grund: Begrenzung der Schlankheit bei z = -0.50 m nicht erf\x81llt (Schlankheit der "
                                    "Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 34.29 > 27)"))
          << Dump(closing);
      EXPECT_FALSE(Contains(lines, "Schlankheit \xC5 = 34.29")) << Dump(lines);
    }
  }
}

// W3 made 6 m high (the ground still 0.50 m below the head), hinged at head and foot, the facing
// 5.50 m high (an upper wall of 0.50 m) of 17.5 cm, h_k = 6.00 m; the exact stepped strip hinged at
// both ends gives r = 1.0084 (h_ef,d = 6.05 m):
//   the upper wall λ = 6.00/0.175 = 34.29 > 27: not admitted (EN 1996-1-1, 5.5.1.4 (2)), the wall
//   not designable, said at the head (z = −0.50 m) with the upper wall's λ;
//   the wall in full thickness λ = 6.05/0.30 = 20.17 ≤ 27: its buckling check in the middle of the
//   backfill (5.50/2 = 2.75 m below ground) computed and printed whole, not refused for 34.29.
// With h_k = 8.40 m both parts lie beyond: 8.40/0.175 = 48.00 and 1.0084 · 8.40/0.30 = 28.23 > 27;
// the middle of the backfill refuses for its own 28.23, naming the full-thickness wall and its
// length, and the closing still names the upper wall at the head. Under DIN 1053-100 (limit 25)
// the same wall with h_k = 6.00 m: 34.29 > 25 above the step, 20.17 ≤ 25 below. The given check
// depth at the ground, the step itself (0.50 m below the head): of its two sides the upper wall's
// is refused (its own part's block says so), the full-thickness side's check stands for it (λ =
// 20.17), where the full-thickness wall is within its limit. Without a facing the 6 m wall with
// h_k = 8.40 m reads as before: "Schlankheit λ = 28.00 > 27 (nicht zugelassen)" at the middle of
// the backfill, the limit line "Schlankheiten λ = h_k/d = 28.00 > 27 nicht zugelassen !" and that
// point in the closing.
TEST_F(CalculatedPartSlenderness, SlendernessLimitIsJudgedForEachPart) {
  const double r = Factor(6.0, 0.5, 17.5, true);
  EXPECT_NEAR(r, 1.0084, 0.0001);
  const auto two = [](double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    return std::string(t);
  };
  const std::string full_6 = two(r * 6.0 / 0.30), full_840 = two(r * 8.40 / 0.30);
  ASSERT_EQ(full_6, "20.17");
  ASSERT_EQ(full_840, "28.23");
  const std::string upper = "Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = ";
  const std::string full_words = "Schlankheit der Wand in voller Dicke \xC5 = h\xCE\\ef\xCEr/d = ";
  struct Case {
    const char* what;
    bool din;
    double h_k, L_o;
    std::string middle;        // the block in the middle of the backfill: its slenderness line
    bool middle_refused;       // for its own slenderness
    std::vector<std::string> limit_lines;
    std::string reason;        // the closing's reason
    std::string at_step;       // the block at the step (z = 0.00 m): its slenderness line ("": not asked)
  };
  const std::string reason = "Grund: Begrenzung der Schlankheit bei z = -0.50 m nicht erf\x81llt (";
  const Case cases[] = {
      {"EN, h_k = 6.00 m", false, 6.00, 0.5, "Schlankheit \xC5 = " + full_6, false, {upper + "34.29 > 27 nicht zugelassen !"},
       reason + upper + "34.29 > 27)", "Schlankheit \xC5 = " + full_6},
      {"EN, h_k = 8.40 m", false, 8.40, 0.5, full_words + full_840 + " > 27, h\xCE\\ef\xCEr = " + two(r * 8.40) + " m aus der Knicklast",
       true,
       {upper + "48.00 > 27 nicht zugelassen !",
        full_words + full_840 + " > 27 nicht zugelassen (h\xCE\\ef\xCEr = " + two(r * 8.40) +
            " m aus der Knicklast der abgestuften Wand) !"},
       reason + upper + "48.00 > 27)", ""},
      {"DIN 1053-100, h_k = 6.00 m", true, 6.00, 0.5, "Schlankheit \xC5 = " + full_6, false,
       {upper + "34.29 > 25 nicht zugelassen !"}, reason + upper + "34.29 > 25)", "Schlankheit \xC5 = " + full_6},
      {"EN, no facing, h_k = 8.40 m", false, 8.40, 0.0, "Schlankheit \xC5 = 28.00 > 27 (nicht zugelassen)", true,
       {"Schlankheiten \xC5 = h\xCE\\k\xCEr/d = 28.00 > 27 nicht zugelassen !"},
       "Grund: Knicksicherheitsnachweis bei z = 2.75 m nicht erf\x81llt (Schlankheit \xC5 = 28.00 > 27)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(6.0, c.h_k, c.L_o, 17.5, true, c.din);
    ASSERT_NE(w, nullptr);
    w->Druck.Druck_Z = 0.0;  // below ground
    const std::vector<std::string> lines = Report(w);
    std::vector<std::string> middle, step, upper_block;
    for (const BucklingBlock& b : Buckling_Blocks(lines)) {
      if (b.heading.find("in Mitte der Ansch\x81tth\x94he (z = 2.75 m)") != std::string::npos) middle = b.lines;
      if (b.heading.find("Knicksicherheitsnachweis bei z = 0.00 m") != std::string::npos) step = b.lines;
      // (its own block, or the heading of a block before it at the same point names it)
      if (b.heading.find("der Oberwand") != std::string::npos) upper_block = b.lines;
    }
    if (!c.at_step.empty()) {
      EXPECT_TRUE(Contains(step, c.at_step)) << Dump(lines);
      EXPECT_FALSE(Contains(step, "nicht zugelassen")) << Dump(step);
    }
    if (c.L_o > 0.0) {
      // The upper wall's own block says its refusal.
      EXPECT_TRUE(Contains(upper_block, upper + c.limit_lines[0].substr(upper.size(), 5))) << Dump(lines);
      EXPECT_TRUE(Contains(upper_block, "(nicht zugelassen)")) << Dump(upper_block);
    }
    ASSERT_FALSE(middle.empty()) << Dump(lines);
    EXPECT_TRUE(Contains(middle, c.middle)) << Dump(middle);
    EXPECT_EQ(Contains(middle, "nicht zugelassen"), c.middle_refused) << Dump(middle);
    if (!c.middle_refused) {
      // computed whole (this wall's e_m = 1.04 m > d/2 gives Φ ≤ 0: refused for that, its own)
      EXPECT_TRUE(Contains(middle, "Gesamtausmitte e\xCE\\m\xCEr = ")) << Dump(middle);
      EXPECT_TRUE(Contains(middle, "Abminderungsfaktor \xDA = ")) << Dump(middle);
    }
    // The limit lines (in each situation's block by depth), and no other.
    std::vector<std::string> limit;
    for (const std::string& l : lines)
      if (l.find("nicht zugelassen") != std::string::npos && l.find(" !") + 2 == l.size() && l.find("\xCE_") == std::string::npos)
        limit.push_back(l.substr(l.find_first_not_of(' ')));
    EXPECT_EQ(limit, c.limit_lines) << Dump(lines);
    // Not ensured, the slenderness said at the point it is judged at, with the part.
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    EXPECT_TRUE(Contains(closing, c.reason)) << Dump(closing);
    EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
  }
}

}  // namespace
