// Placement of texts along a depth axis: least moves, order kept, no line through a text,
// leaders where a text stands away from its line, the column beside for a stretch too short.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/depth_placement.h"

namespace {

const double Keine = std::nan("");

TEST(LeastMoves, PoolsCollidingTextsOnTheMeanOfTheirPlaces) {
  struct Fall {
    const char* name;
    std::vector<double> wanted, heights;
    double gap, lo, hi;
    std::vector<double> tops;
  };
  // By hand: two texts 1 high, gap 0.5, wanting 0 and 1: q = (0, 1 - 1.5) = (0, -0.5) falls,
  // pooled on -0.25: tops -0.25 and 1.25 (each moved 0.25, the least sum of squares).
  // Three wanting 0, 0.2, 10: the first two pool on (0 + 0.2 - 1.5) / 2 = -0.65; the third
  // is free. Clipped at lo = 0: the pool at 0 (tops 0 and 1.5). Texts that do not collide stay.
  const std::vector<Fall> faelle = {
      {"apart", {0, 3}, {1, 1}, 0.5, -10, 10, {0, 3}},
      {"pair", {0, 1}, {1, 1}, 0.5, -10, 10, {-0.25, 1.25}},
      {"pair_free_third", {0, 0.2, 10}, {1, 1, 1}, 0.5, -10, 20, {-0.65, 0.85, 10}},
      {"clipped_top", {0, 0.2, 10}, {1, 1, 1}, 0.5, 0, 20, {0, 1.5, 10}},
      {"clipped_bottom", {8, 9}, {1, 1}, 0.5, 0, 10, {7.5, 9}},
      // merged backwards: the third joins the pool of the first two once it collides with it
      {"merged_backwards", {0, 0, 0}, {1, 1, 1}, 0, -10, 10, {-1, 0, 1}},
      // q = (0, 2 - 1, 2.8 - 2, 1 - 3) = (0, 1, 0.8, -2): 1 and 0.8 pool on 0.9; -2 joins them on
      // -0.067, below the first pool's 0: all four pool on (0 + 1 + 0.8 - 2) / 4 = -0.05.
      {"merged_back_twice", {0, 2, 2.8, 1}, {1, 1, 1, 1}, 0, -10, 10, {-0.05, 0.95, 1.95, 2.95}},
  };
  for (const Fall& f : faelle) {
    const std::vector<double> tops = Least_Moves(f.wanted, f.heights, f.gap, f.lo, f.hi);
    ASSERT_EQ(tops.size(), f.tops.size()) << f.name;
    for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], f.tops[i], 1e-12) << f.name << " text " << i;
  }
}

DepthText Text(double wanted, double line, double height = 1) {
  DepthText t;
  t.wanted = wanted;
  t.line = line;
  t.height = height;
  return t;
}

// Whether a line runs through a text's box (edges excluded).
bool Gekreuzt(const DepthText& t, const std::vector<DepthSpan>& spans) {
  for (const DepthSpan& s : spans)
    if (s.bottom > t.top + 1e-9 && s.top < t.top + t.height - 1e-9) return true;
  return false;
}

TEST(PlaceAlongDepth, TextsAtTheirLinesWhereThereIsRoom) {
  // Lines at 0, 10 and 20; k = 0.25: each value 0.25 from its line, a jump's two about 10.
  const std::vector<DepthSpan> linien = {{0, 0}, {10, 10}, {20, 20}};
  std::vector<DepthText> t = {Text(0.25, 0), Text(10 - 0.25 - 1, 10), Text(10.25, 10), Text(20 - 1.25, 20)};
  Place_Along_Depth(t, linien, {-5, 25, 0.5, 0.1, 0.75});
  for (const DepthText& x : t) {
    EXPECT_DOUBLE_EQ(x.top, x.wanted);
    EXPECT_FALSE(x.leader);
    EXPECT_FALSE(x.beside);
  }
}

TEST(PlaceAlongDepth, CrowdedStretchMovesLeastAndLeadsTheMovedText) {
  // Lines at 0 and 3 (texts 1 high, gap 0.5, clear 0.1, near 0.75): the head's value below 0
  // (wanted 0.25) and the value above 3 (wanted 1.75) collide (1.75 < 0.25 + 1.5): pooled, each
  // moved (0.25 + 1.5 - 1.75) / 2 = 0: they touch at the gap exactly: no move. With the lower
  // one wanting 1.45 the pool's q mean is (0.25 + (1.45 - 1.5)) / 2 = 0.1: tops 0.1 and 1.6,
  // each moved 0.15, both still within 0.75 of their lines: no leader.
  const std::vector<DepthSpan> linien = {{0, 0}, {3, 3}};
  std::vector<DepthText> t = {Text(0.25, 0), Text(1.45, 3)};
  Place_Along_Depth(t, linien, {-5, 10, 0.5, 0.1, 0.75});
  EXPECT_NEAR(t[0].top, 0.1, 1e-12);
  EXPECT_NEAR(t[1].top, 1.6, 1e-12);
  EXPECT_FALSE(t[0].leader || t[1].leader);
  // Lines at 0 and 5, gap 0.25: two texts of line 0 (a value and an extreme near it, wanting
  // 0.25 and 0.3) and one above 5 (wanting 3.75). q = (0.25, 0.3 - 1.25, 3.75 - 2.5) =
  // (0.25, -0.95, 1.25): the first two pool on -0.35, clipped to the clear 0.1 under line 0:
  // tops 0.1 and 1.35; the third stays. The second stands 1.35 from its line (more than
  // 0.75): a leader ties it there.
  const std::vector<DepthSpan> weiter = {{0, 0}, {5, 5}};
  std::vector<DepthText> u = {Text(0.25, 0), Text(0.3, 0), Text(3.75, 5)};
  Place_Along_Depth(u, weiter, {-5, 10, 0.25, 0.1, 0.75});
  EXPECT_NEAR(u[0].top, 0.1, 1e-12);
  EXPECT_NEAR(u[1].top, 1.35, 1e-12);
  EXPECT_DOUBLE_EQ(u[2].top, 3.75);
  EXPECT_FALSE(u[0].leader);
  EXPECT_TRUE(u[1].leader);
  EXPECT_FALSE(u[2].leader);
  for (const DepthText& x : u) EXPECT_FALSE(Gekreuzt(x, weiter) || x.beside);
  // Moved nearer the other line than its own: a leader though within 0.75 of its own. Lines
  // at 0 and 2.2: texts wanting 0.25 and 0.3 (both of line 0) in a stretch [0.1, 2.1]:
  // tops 0.1 and 1.1 (clipped); the second's near edge 1.1 from line 0, its bottom 0.1 + 0.1
  // from line 2.2: nearer the other line.
  std::vector<DepthText> w = {Text(0.25, 0), Text(0.3, 0)};
  Place_Along_Depth(w, {{0, 0}, {2.2, 2.2}}, {-5, 10, 0, 0.1, 1.5});
  EXPECT_NEAR(w[1].top, 1.1, 1e-12);
  EXPECT_TRUE(w[1].leader);
}

TEST(PlaceAlongDepth, StretchTooShortSendsTheDeeperTextsBesideInOrder) {
  // Lines at 0, 1.2 and 1.6 (texts 1 high): no stretch holds two texts, none stands between 1.2
  // and 1.6, which lie nearer than a text is high: the lower value of 1.2 turns over its line
  // (wanted from 1.2 - 0.1 - 1 = 0.1), the upper one of 1.6 under it (from 1.7). Over 1.2, in
  // 0.1 .. 1.1, the head's value stands, its top clipped to 0.1; the two values of 1.2 go beside
  // after it (wanted from 0.1 + 1 + 0.5 = 1.6), pooled on q = (1.6, 1.6 - 1.5) = 0.85: tops 0.85
  // and 2.35. Under 1.6, in 1.7 .. 9.9, its two values from 1.7 and 3.2; beside, the lower value of
  // 1.2 (its middle 2.85) passes the upper one of 1.6 (2.2): that goes beside too, after it; the
  // three pooled on (1.6 + 0.1 + 1.7 - 3) / 3 = 0.1333: tops 0.1333, 1.6333, 3.1333, each led to
  // its line. The lower value of 1.6 stays in the column from 3.2, 1.6 from its line: led to it.
  const std::vector<DepthSpan> linien = {{0, 0}, {1.2, 1.2}, {1.6, 1.6}, {10, 10}};
  std::vector<DepthText> t = {Text(0.25, 0), Text(1.2 - 1.25, 1.2), Text(1.45, 1.2), Text(1.6 - 1.25, 1.6),
                              Text(1.85, 1.6)};
  Place_Along_Depth(t, linien, {-5, 20, 0.5, 0.1, 0.75});
  const double tops[] = {0.1, 0.4 / 3, 0.4 / 3 + 1.5, 0.4 / 3 + 3, 3.2};
  const bool daneben[] = {false, true, true, true, false};
  const bool fuehrer[] = {false, true, true, true, true};
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_NEAR(t[i].top, tops[i], 1e-12) << "text " << i;
    EXPECT_EQ(t[i].beside, daneben[i]) << "text " << i;
    EXPECT_EQ(t[i].leader, fuehrer[i]) << "text " << i;
  }
  for (const DepthText& x : t) {
    if (!x.beside) {
      EXPECT_FALSE(Gekreuzt(x, linien));
    }
  }
}

TEST(PlaceAlongDepth, DeeperLineOfOneSpanKeepsItsTextBelow) {
  // The head's symbol (-1 to 0.6) and lines at 0 and 0.3 form one span. The head's value (line
  // 0, wanted 0.25, below) and the upper value of line 0.3 (wanted 0.3 - 0.25 - 1 = -0.95):
  // the second may not stand above the first; both go below the span: [0.7, 9.9], q = (0.25,
  // -0.95 - 1.5) pooled on -1.1, clipped to 0.7: tops 0.7 and 2.2, the second led to 0.3; the
  // first, 0.7 from its line 0 with the line 0.3 between, is led to its line as well.
  std::vector<DepthText> t = {Text(0.25, 0), Text(-0.95, 0.3)};
  Place_Along_Depth(t, {{-1, 0.6}, {0, 0}, {0.3, 0.3}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  EXPECT_NEAR(t[0].top, 0.7, 1e-12);
  EXPECT_NEAR(t[1].top, 2.2, 1e-12);
  EXPECT_FALSE(t[0].beside || t[1].beside);
  EXPECT_TRUE(t[0].leader);
  EXPECT_TRUE(t[1].leader);
  // With a line at 2.5 the stretch below the span, 0.7 .. 2.4, holds the head's value only
  // (1 + 0.5 + 1 > 1.7): the value of line 0.3 goes beside, below the head's value down the
  // page (from 0.7 + 1 + 0.5 = 2.2, not at its own place -0.95 above it), led to its line.
  std::vector<DepthText> u = {Text(0.25, 0), Text(-0.95, 0.3)};
  Place_Along_Depth(u, {{-1, 0.6}, {0, 0}, {0.3, 0.3}, {2.5, 2.5}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  EXPECT_NEAR(u[0].top, 0.7, 1e-12);
  EXPECT_TRUE(u[0].leader && !u[0].beside);
  EXPECT_TRUE(u[1].beside && u[1].leader);
  EXPECT_NEAR(u[1].top, 2.2, 1e-12);
}

TEST(PlaceAlongDepth, ValueWithoutTextBelowItsLineTurnsBelowIt) {
  // Lines at 0, 3 and 10, gap 0.5, clear 0.1: two texts of line 0 (wanting 0.25 and 0.3) and
  // the upper one of line 3 (wanting 1.75) need 3 + 2 · 0.5 = 4 > 2.8 in the stretch 0.1 .. 2.9;
  // line 3 has no text below it: its value stands below its line, from 3 + 0.1, without a
  // leader. With a text below line 3 (a jump's lower value) it goes beside instead.
  std::vector<DepthText> t = {Text(0.25, 0), Text(0.3, 0), Text(1.75, 3)};
  Place_Along_Depth(t, {{0, 0}, {3, 3}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  EXPECT_FALSE(t[2].beside);
  EXPECT_NEAR(t[2].top, 3.1, 1e-12);
  EXPECT_FALSE(t[2].leader);
  std::vector<DepthText> u = {Text(0.25, 0), Text(0.3, 0), Text(1.75, 3), Text(3.25, 3)};
  Place_Along_Depth(u, {{0, 0}, {3, 3}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  EXPECT_TRUE(u[2].beside && u[2].leader);
  EXPECT_DOUBLE_EQ(u[3].top, 3.25);
}

TEST(PlaceAlongDepth, TextsInTheColumnKeepTheOrderOfTextsBeside) {
  // A tall wall's head: the symbol from -1 to -0.2, lines at 0, 0.3 (a step), 0.45 and 10; gap
  // 0.5, clear 0.1. The head's value (line 0, wanted 0.25) and the step's upper value (-0.95)
  // find no room in 0.1 .. 0.2, the step's lower value (0.55) none between 0.3 and 0.45: they go
  // beside, pooled on q = (0.25, -0.95 - 1.5, 0.55 - 3) / 3 = -1.55, the lower value from 1.45
  // (its middle 1.95). The upper value of line 0.45 (-0.8), turned below its line, would stand
  // from 0.55 (its middle 1.05), above it: it goes beside too, from its turned place 0.55; the
  // four pool on (0.25 - 2.45 - 2.45 + 0.55 - 4.5) / 4 = -2.15: tops -2.15, -0.65, 0.85, 2.35.
  std::vector<DepthText> t = {Text(0.25, 0), Text(-0.95, 0.3), Text(0.55, 0.3), Text(-0.8, 0.45)};
  Place_Along_Depth(t, {{-1, -0.2}, {0, 0}, {0.3, 0.3}, {0.45, 0.45}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  const double tops[] = {-2.15, -0.65, 0.85, 2.35};
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_TRUE(t[i].beside && t[i].leader) << "text " << i;
    EXPECT_NEAR(t[i].top, tops[i], 1e-12) << "text " << i;
  }
  // The same with the value of line 0.45 below it (wanted 0.7, its middle 1.2, in the stretch
  // 0.55 .. 9.9): the lower value beside passes it; it goes beside from its own place, the four
  // pooled on (0.25 - 2.45 - 2.45 + 0.7 - 4.5) / 4 = -2.1125.
  std::vector<DepthText> u = {Text(0.25, 0), Text(-0.95, 0.3), Text(0.55, 0.3), Text(0.7, 0.45)};
  Place_Along_Depth(u, {{-1, -0.2}, {0, 0}, {0.3, 0.3}, {0.45, 0.45}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  for (std::size_t i = 0; i < u.size(); ++i) {
    EXPECT_TRUE(u[i].beside && u[i].leader) << "text " << i;
    EXPECT_NEAR(u[i].top, -2.1125 + 1.5 * double(i), 1e-12) << "text " << i;
  }
}

TEST(PlaceAlongDepth, TextBesideKeepsApartFromOtherLinesInItsStepsOrder) {
  // Texts 1 high, gap 0.5, clear 0.1, a text height apart (1); lines at 0, 3 (a step), 4.05 and
  // 10. The head's value (line 0, wanted 0.25) and the step's upper value (wanted 1.75) stand in
  // 0.1 .. 2.9; its lower value (wanted 3.25) finds no room between 3 and 4.05 (0.85 < 1) and goes
  // beside; the value of 4.05 stands under its line from 4.3. Beside, at 3.25, the lower value
  // would stand within a text height of it (4.3 .. 5.3), and level with the line 4.05 (its box
  // over it). Kept apart, it may not take a top in (4.3 - 2, 5.3 + 1) = (2.3, 6.3), nor in
  // (4.05 - 1, 4.05) = (3.05, 4.05), nor one above the head's value and a text height (2.25): it
  // goes to the nearer end, 2.3, on the row of the upper one (1.75 .. 2.75) right of it, read
  // after it: in the step's order, a text height over the value of 4.05.
  const std::vector<DepthSpan> linien = {{0, 0}, {3, 3}, {4.05, 4.05}, {10, 10}};
  DepthRoom raum{-5, 20, 0.5, 0.1, 0.75};
  raum.apart = 1;
  std::vector<DepthText> t = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(t, linien, raum);
  const double tops[] = {0.25, 1.75, 2.3, 4.3};
  const bool daneben[] = {false, false, true, false};
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_NEAR(t[i].top, tops[i], 1e-12) << "text " << i;
    EXPECT_EQ(t[i].beside, daneben[i]) << "text " << i;
  }
  // The column beside read first (left of the column): on the upper value's row the lower one
  // would read before it; wholly below it (from 1.75 + 1 + 0.5 = 3.25) it would stand level with
  // the line 4.05 up to 4.05 and within a text height of the value of 4.05 up to 6.3: it goes to
  // 6.3, below that value, which it then passes; that one goes beside as well. Both beside, wanting
  // 3.25 and 4.3: pooled on q = (3.25 + 4.3 - 1.5) / 2 = 3.025, tops 3.025 and 4.525; the lower
  // value may not stand above 3.25 nor level with the line 4.05: from 4.05; the value of 4.05 after
  // it from 4.05 + 1.5 = 5.55.
  raum.beside_after = false;
  std::vector<DepthText> u = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(u, linien, raum);
  const double tops_links[] = {0.25, 1.75, 4.05, 5.55};
  const bool daneben_links[] = {false, false, true, true};
  for (std::size_t i = 0; i < u.size(); ++i) {
    EXPECT_NEAR(u[i].top, tops_links[i], 1e-12) << "text " << i << ", the column beside read first";
    EXPECT_EQ(u[i].beside, daneben_links[i]) << "text " << i << ", the column beside read first";
  }
  // Without the rule (apart 0) the lower value stays at its place beside, level with the value of
  // 4.05 and with its line.
  raum.apart = 0;
  std::vector<DepthText> w = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(w, linien, raum);
  EXPECT_TRUE(w[2].beside && !w[3].beside);
  EXPECT_NEAR(w[2].top, 3.25, 1e-12);
}

TEST(PlaceAlongDepth, TextBesideKeepsClearOfTheLevelsGiven) {
  // The same as the first case above with a level mark at 2.5, its triangle reaching 0.4 over
  // its line, that a text beside stands level with no part of: the lower value of 3 may not take a
  // top in (2.1 - 1, 2.5) = (1.1, 2.5) either; its
  // forbidden tops now run on from above the head's value to 6.3: it goes to 6.3, under the value
  // of 4.05, which it then passes: that one goes beside as well. Both beside, pooled on q =
  // (3.25 + 4.3 - 1.5) / 2 = 3.025: the lower value at 3.025, clear of the level 2.5 and of the
  // line 4.05 (under 3.05), the value of 4.05 from 3.025 + 1.5 = 4.525.
  const std::vector<DepthSpan> linien = {{0, 0}, {3, 3}, {4.05, 4.05}, {10, 10}};
  DepthRoom raum{-5, 20, 0.5, 0.1, 0.75};
  raum.apart = 1;
  raum.level = {{2.1, 2.5, 2.5}};
  std::vector<DepthText> t = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(t, linien, raum);
  EXPECT_TRUE(t[2].beside && t[3].beside);
  EXPECT_NEAR(t[2].top, 3.025, 1e-12);
  EXPECT_NEAR(t[3].top, 4.525, 1e-12);
  // A level mark at 3.6 whose triangle reaches 0.4 over its line (3.2 .. 3.6): its line alone
  // (3.6 .. 3.6) forbids (2.6, 3.6), within (2.3, 6.3) already, and the lower value stays at 2.3
  // as in the first case, its box down to 3.3 level with the triangle's top 0.1. Its triangle
  // forbids (3.2 - 1, 3.6) = (2.2, 3.6), which joins the tops forbidden from above the head's value
  // to 6.3: the lower value goes to 6.3 under the value of 4.05, which it then passes; both beside,
  // pooled on 3.025 as above; the lower value may not take a top in (2.2, 3.6) nor (3.05, 4.05)
  // (the line 4.05) and goes to 4.05; the value of 4.05 after it from 4.05 + 1.5 = 5.55.
  raum.level = {{3.6, 3.6, 3.6}};
  std::vector<DepthText> u = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(u, linien, raum);
  EXPECT_TRUE(u[2].beside && !u[3].beside);
  EXPECT_NEAR(u[2].top, 2.3, 1e-12);
  raum.level = {{3.2, 3.6, 3.6}};
  std::vector<DepthText> v = {Text(0.25, 0), Text(1.75, 3), Text(3.25, 3), Text(4.3, 4.05)};
  Place_Along_Depth(v, linien, raum);
  EXPECT_TRUE(v[2].beside && v[3].beside);
  EXPECT_NEAR(v[2].top, 4.05, 1e-12);
  EXPECT_NEAR(v[3].top, 5.55, 1e-12);
}

TEST(PlaceAlongDepth, TwoLinesCloserThanATextStandTheirTextsOnTheirSides) {
  // Lines at 0, 5, 5.3 and 10 (texts 1 high, gap 0.5, clear 0.1, near 0.75): 5 and 5.3 lie nearer
  // than a text is high, no text stands between them. Each line's two values (a step's upper and
  // lower one) stand on the side of their line away from the other: those of 5 over it, those of
  // 5.3 under it, so that a reader tells the two depths' values apart by their sides. Over 5, in
  // 0.1 .. 4.9, the head's value (wanted 0.25), 5's upper value (3.75) and its lower one turned over
  // its line (5 - 0.1 - 1 = 3.9): q = (0.25, 3.75 - 1.5, 3.9 - 3) pools the last two on 1.575, the
  // whole held in the stretch (the last top no lower than 4.9 - 3 - 1 = 0.9): tops 0.25, 2.4, 3.9,
  // the upper value 1.6 from its line (led to it), the lower one 0.1 (at its place). Under 5.3, in
  // 5.4 .. 9.9, 5.3's upper value turned under it (from 5.4) and its lower one (5.55): tops 5.4 and
  // 6.9, the lower one 1.6 from its line (led to it). Where texts may not turn (the level marks'
  // room), the two between the lines go beside.
  const std::vector<DepthSpan> linien = {{0, 0}, {5, 5}, {5.3, 5.3}, {10, 10}};
  std::vector<DepthText> t = {Text(0.25, 0), Text(3.75, 5), Text(5.25, 5), Text(4.05, 5.3), Text(5.55, 5.3)};
  Place_Along_Depth(t, linien, {-5, 20, 0.5, 0.1, 0.75});
  const double tops[] = {0.25, 2.4, 3.9, 5.4, 6.9};
  const bool fuehrer[] = {false, true, false, false, true};
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_NEAR(t[i].top, tops[i], 1e-12) << "text " << i;
    EXPECT_FALSE(t[i].beside) << "text " << i;
    EXPECT_EQ(t[i].leader, fuehrer[i]) << "text " << i;
  }
  DepthRoom ohne{-5, 20, 0.5, 0.1, 0.75};
  ohne.turn = false;
  std::vector<DepthText> u = {Text(0.25, 0), Text(3.75, 5), Text(5.25, 5), Text(4.05, 5.3), Text(5.55, 5.3)};
  Place_Along_Depth(u, linien, ohne);
  EXPECT_TRUE(u[2].beside && u[3].beside);
  EXPECT_FALSE(u[1].beside || u[4].beside);
}

TEST(PlaceAlongDepth, TextWithoutLineAndDrawnPartKeptClear) {
  // A symbol drawn from -1 to 0.6 (the component's head) and a line at 0: the head's value
  // (wanted 0.25) moves below the symbol, 0.6 + clear 0.1; a text without a line (wanted 5)
  // stays and takes no leader.
  std::vector<DepthText> t = {Text(0.25, 0), Text(5, Keine)};
  Place_Along_Depth(t, {{-1, 0.6}, {0, 0}, {10, 10}}, {-5, 20, 0.5, 0.1, 0.75});
  EXPECT_NEAR(t[0].top, 0.7, 1e-12);
  EXPECT_FALSE(t[0].leader);
  EXPECT_DOUBLE_EQ(t[1].top, 5);
  EXPECT_FALSE(t[1].leader || t[1].beside);
}

}  // namespace
