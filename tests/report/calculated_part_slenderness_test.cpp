// The slenderness of a masonry wall with a thinner upper wall above a facing, end to end: the wall
// is d_v thick from the head down to the step and d below it, and each part takes the wall's one
// buckling length h_k (the stepped wall's own is not determined). Each buckling check prints the
// slenderness λ = h_k/d that its Φ is computed with, d the thickness at its point; the
// slenderness limit (DIN 1053-100: λ ≤ 25; EN 1996-1-1, 5.5.1.4 (2): h_ef/t_ef ≤ 27, the German
// annex alike) is judged for each part on its own: the upper wall with h_k/d_v, named at the head
// where its slenderness is taken, the wall in full thickness with h_k/d. A wall without a facing
// keeps its one slenderness and its texts.
//
// Φ of the buckling check under the German annex (DIN EN 1996-1-1/NA, NA.G, as DIN 1053-100,
// 9.9.2): Φ_m = 1.14 · (1 − 2 e_m/d) − 0.024 · h_k/d ≤ 1 − 2 e_m/d, e_m = |M_Ed/N_Ed| + h_k/450
// (at least 0.05 · d), no creep share at λ ≤ 10.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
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

// How many lines hold `text`.
int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// The first line of `lines` holding `text`, or "".
std::string Line_With(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

// The sample wall W3 (EN 1996-1-1 with the German annex; 30 cm calcium-silicate masonry, f_k =
// 5.0 N/mm², γ_M = 1.5; sand, γ = 18 kN/m³, the ground 0.50 m below the head; the ceiling V = 60
// kN/m permanent) made h high, hinged at head and foot (or a cantilever), the buckling length h_k,
// with an upper wall L_o long and d_v thick (L_o = 0: none).
class CalculatedPartSlenderness : public CalculatedReportTest {
 protected:
  Kellerwand* W3(double h, double h_k, double L_o, double d_v, bool two_sided = true, bool din = false) {
    Kellerwand* w = Sample("W3");
    if (din) {
      // DIN 1053-100: the standard's line of the input file.
      std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W3" / "W3_01.INP");
      const std::size_t k = text.find("\n 2 0\n");
      EXPECT_NE(k, std::string::npos);
      if (k != std::string::npos) text.replace(k, 6, "\n 1 0\n");
      Write_File(dir / "din.INP", text);
      w = Read_Wall(dir / "din.INP");
    }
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
// of full thickness below the step at 1.25 m: λ = 2.50/0.30 = 8.33 (not the upper wall's
// 2.50/0.175 = 14.29). With the block's forces N_Ed = −88.76 kN/m, M_Ed = −3.53 kNm/m:
//   e_m = 3.53/88.76 + 2.50/450 = 0.0398 + 0.0056 = 0.0453 m (≥ 0.05 · 0.30 = 0.015; printed 0.045),
//   Φ_m = 1.14 · (1 − 2 · 0.0453/0.30) − 0.024 · 8.33 = 0.7955 − 0.2000 = 0.596 (≤ 1 − 2e_m/d = 0.698).
// Φ is computed from the printed forces and the printed λ: a λ other than the one Φ took does
// not give the printed Φ (with 14.29: 0.7955 − 0.343 = 0.453).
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
  EXPECT_EQ(Number_Behind(block, "Schlankheit \xC5 = "), 8.33) << Dump(block);
  EXPECT_EQ(Number_Behind(block, "Abminderungsfaktor \xDA = "), 0.596) << Dump(block);
  const double N = Number_Behind(block, "N\xCE\\Ed\xCEr = "), M = Number_Behind(block, "M\xCE\\Ed\xCEr = ");
  const double lambda = Number_Behind(block, "Schlankheit \xC5 = ");
  EXPECT_NEAR(N, -88.76, 0.005) << Dump(block);
  EXPECT_NEAR(M, -3.53, 0.005) << Dump(block);
  const double e_m = std::fabs(M / N) + 2.50 / 450.0;
  EXPECT_NEAR(Number_Behind(block, "Gesamtausmitte e\xCE\\m\xCEr = "), e_m, 0.0005) << Dump(block);
  // (the printed λ to two decimals moves Φ by at most 0.024 · 0.005)
  EXPECT_NEAR(Number_Behind(block, "Abminderungsfaktor \xDA = "), 1.14 * (1.0 - 2.0 * e_m / 0.30) - 0.024 * lambda, 0.0015)
      << Dump(block);
  EXPECT_FALSE(Contains(lines, "nicht zugelassen")) << Dump(lines);
}

// Walls with and without a facing, the buckling length the wall's height: W3 2.75 m (upper walls
// 0.5, 1.25 and 2.25 m of 17.5 cm: λ = 2.75/0.175 = 15.71 above the step, 2.75/0.30 = 9.17 below)
// and 6 m (upper walls 0.5, 2.5 and 4.5 m: λ = 6.00/0.175 = 34.29 > 27 above the step, so the
// wall is refused for its upper wall at the head; 6.00/0.30 = 20.00 ≤ 27 below), hinged at head
// and foot and as a cantilever (the buckling point at the foot). Every buckling block printed
// gives λ = h_k over the thickness at its depth (at the step itself either side's); a block
// below the step is printed whole (its e_m and Φ), never refused for the upper wall's
// slenderness; the upper wall's refusal is said once, at the head; a block of a wall without a
// facing gives the wall's one λ.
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
    Kellerwand* w = W3(c.h, c.h, c.L_o, 17.5, c.two_sided);
    ASSERT_NE(w, nullptr);
    const double t = w->Freihoehe;  // the ground below the head: the headings' depths are below it
    const std::vector<std::string> lines = Report(w);
    const std::vector<BucklingBlock> blocks = Buckling_Blocks(lines);
    const double lambda_o = std::round(c.h / 0.175 * 100.0) / 100.0, lambda = std::round(c.h / 0.30 * 100.0) / 100.0;
    const bool upper_refused = c.L_o > 0.0 && lambda_o > 27.0;
    // (every block may lie in an upper wall refused at the head)
    if (!upper_refused) {
      ASSERT_FALSE(blocks.empty()) << Dump(lines);
    }
    for (const BucklingBlock& b : blocks) {
      SCOPED_TRACE(b.heading);
      const double depth = b.z + t;  // below the head
      const std::string line = Line_With(b.lines, "Schlankheit");
      ASSERT_NE(line, "") << Dump(b.lines);
      const double printed = Numbers(line.substr(line.find(" = ")))[0];
      if (c.L_o == 0.0 || depth > c.L_o + 0.005) {
        EXPECT_EQ(printed, lambda) << line;
      } else if (depth < c.L_o - 0.005) {
        EXPECT_EQ(printed, lambda_o) << line;
      } else {
        EXPECT_TRUE(printed == lambda || printed == lambda_o) << line;
      }
      if (printed == lambda) {
        // computed whole: e_m and Φ (the tall walls fail by their own Φ ≤ 0, not by a slenderness)
        EXPECT_FALSE(Contains(b.lines, "nicht zugelassen")) << Dump(b.lines);
        EXPECT_TRUE(Contains(b.lines, "Gesamtausmitte")) << Dump(b.lines);
        EXPECT_TRUE(Contains(b.lines, "Abminderungsfaktor")) << Dump(b.lines);
      } else if (upper_refused) {
        // the upper wall's refusal, at the head only
        EXPECT_NEAR(depth, 0.0, 0.005) << Dump(b.lines);
        EXPECT_NE(line.find("Schlankheit der Oberwand"), std::string::npos) << line;
      }
    }
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    EXPECT_EQ((m.flags & KW_MW_SCHLANKHEIT) != 0, upper_refused);
    EXPECT_FALSE(m.flags & KW_MW_SCHLANKHEIT_VOLL);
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
// 5.50 m high (an upper wall of 0.50 m) of 17.5 cm, h_k = 6.00 m:
//   the upper wall λ = 6.00/0.175 = 34.29 > 27: not admitted (EN 1996-1-1, 5.5.1.4 (2)), the wall
//   not designable, said once at the head (z = −0.50 m) with the upper wall's λ;
//   the wall in full thickness λ = 6.00/0.30 = 20.00 ≤ 27: its buckling check in the middle of the
//   backfill (5.50/2 = 2.75 m below ground) computed and printed whole, not refused for 34.29.
// With h_k = 8.40 m both parts lie beyond: 8.40/0.175 = 48.00 and 8.40/0.30 = 28.00 > 27; the
// middle of the backfill refuses for its own 28.00 and the closing still names the upper wall
// at the head. Under DIN 1053-100 (limit 25) the same wall with h_k = 6.00 m: 34.29 > 25 above
// the step, 20.00 ≤ 25 below. The given check depth at the ground, the step itself (0.50 m below
// the head): of its two sides the upper wall's is refused at the head, the full-thickness side's
// check stands for it (λ = 20.00), where the full-thickness wall is within its limit. Without a facing the 6 m wall with h_k = 8.40 m reads as before:
// "Schlankheit λ = 28.00 > 27 (nicht zugelassen)" at the middle of the backfill, the limit line
// "Schlankheiten λ = h_k/d = 28.00 > 27 nicht zugelassen !" and that point in the closing.
TEST_F(CalculatedPartSlenderness, SlendernessLimitIsJudgedForEachPart) {
  struct Case {
    const char* what;
    bool din;
    double h_k, L_o;
    const char* middle;        // the block in the middle of the backfill: its slenderness line
    bool middle_refused;       // for its own slenderness
    const char* limit_lines;   // the limit lines by depth, joined by '|'
    const char* reason;        // the closing's reason
    const char* at_step;       // the block at the step (z = 0.00 m): its slenderness line ("": not asked)
  };
  const Case cases[] = {
      {"EN, h_k = 6.00 m", false, 6.00, 0.5, "Schlankheit \xC5 = 20.00", false,
       "Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 34.29 > 27 nicht zugelassen !",
       "Grund: Begrenzung der Schlankheit bei z = -0.50 m nicht erf\x81llt (Schlankheit der Oberwand \xC5 = "
       "h\xCE\\k\xCEr/d\xCE\\v\xCEr = 34.29 > 27)",
       "Schlankheit \xC5 = 20.00"},
      {"EN, h_k = 8.40 m", false, 8.40, 0.5, "Schlankheit \xC5 = h\xCE\\k\xCEr/d = 28.00 > 27 (nicht zugelassen)", true,
       "Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 48.00 > 27 nicht zugelassen !|"
       "Schlankheit der Wand in voller Dicke \xC5 = h\xCE\\k\xCEr/d = 28.00 > 27 nicht zugelassen !",
       "Grund: Begrenzung der Schlankheit bei z = -0.50 m nicht erf\x81llt (Schlankheit der Oberwand \xC5 = "
       "h\xCE\\k\xCEr/d\xCE\\v\xCEr = 48.00 > 27)",
       ""},
      {"DIN 1053-100, h_k = 6.00 m", true, 6.00, 0.5, "Schlankheit \xC5 = 20.00", false,
       "Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 34.29 > 25 nicht zugelassen !",
       "Grund: Begrenzung der Schlankheit bei z = -0.50 m nicht erf\x81llt (Schlankheit der Oberwand \xC5 = "
       "h\xCE\\k\xCEr/d\xCE\\v\xCEr = 34.29 > 25)",
       "Schlankheit \xC5 = 20.00"},
      {"EN, no facing, h_k = 8.40 m", false, 8.40, 0.0, "Schlankheit \xC5 = 28.00 > 27 (nicht zugelassen)", true,
       "Schlankheiten \xC5 = h\xCE\\k\xCEr/d = 28.00 > 27 nicht zugelassen !",
       "Grund: Knicksicherheitsnachweis bei z = 2.75 m nicht erf\x81llt (Schlankheit \xC5 = 28.00 > 27)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(6.0, c.h_k, c.L_o, 17.5, true, c.din);
    ASSERT_NE(w, nullptr);
    w->Druck.Druck_Z = 0.0;  // below ground
    const std::vector<std::string> lines = Report(w);
    std::vector<std::string> middle, step;
    for (const BucklingBlock& b : Buckling_Blocks(lines)) {
      if (b.heading.find("in Mitte der Ansch\x81tth\x94he (z = 2.75 m)") != std::string::npos) middle = b.lines;
      if (b.heading.find("Knicksicherheitsnachweis bei z = 0.00 m") != std::string::npos) step = b.lines;
    }
    if (c.at_step[0] != '\0') {
      EXPECT_TRUE(Contains(step, c.at_step)) << Dump(lines);
      EXPECT_FALSE(Contains(step, "nicht zugelassen")) << Dump(step);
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
      if (l.find("nicht zugelassen !") != std::string::npos) limit.push_back(l.substr(l.find_first_not_of(' ')));
    std::vector<std::string> expected;
    for (std::string s = c.limit_lines;;) {
      const std::size_t k = s.find('|');
      expected.push_back(s.substr(0, k));
      if (k == std::string::npos) break;
      s = s.substr(k + 1);
    }
    EXPECT_EQ(limit, expected) << Dump(lines);
    // Not ensured, the slenderness said once: the part and the point it is judged at (beside it
    // the first other failure the check points printed).
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    EXPECT_TRUE(Contains(closing, c.reason)) << Dump(closing);
    EXPECT_EQ(Count(closing, "Schlankheit"), 1) << Dump(closing);
    EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
    if (c.L_o > 0.0) {
      // The upper wall's refusal at the head, where no buckling block stands: the governing block.
      const std::vector<std::string> head = Section(lines, "Ma\xE1gebender Nachweis bei z = -0.50 m (nicht erf\x81llt)", "\xCEH");
      EXPECT_TRUE(Contains(head, "Begrenzung der Schlankheit")) << Dump(lines);
      EXPECT_TRUE(Contains(head, std::string(c.limit_lines).substr(0, std::string(c.limit_lines).find(" nicht")) +
                                     " (nicht zugelassen)"))
          << Dump(head);
    }
  }
}

}  // namespace
