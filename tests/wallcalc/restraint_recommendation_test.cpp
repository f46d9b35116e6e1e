// The recommendation of a partial restraint: the position words of the governing point, the
// choice of the support to adjust and the value shown (ratio r / e_k, r = d/3).
#include "wallcalc/restraint_recommendation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp850.h"

namespace {

// n = 100 result points: t1 = 33, t2 = 66 (integer thirds).
TEST(RestraintRecommendation, PositionWordsByThirds) {
  struct {
    int i;
    const char* lage;
  } const faelle[] = {{0, " oben"}, {32, " oben"}, {33, " mittig"}, {66, " mittig"}, {67, " unten"}, {99, " unten"}};
  for (const auto& f : faelle) EXPECT_STREQ(Kellerwand_Punktlage(f.i, 100), f.lage) << f.i;
}

struct Wand {
  std::vector<int> ueber;
  std::vector<double> e_k;
  std::vector<double> r;  // d/3 of each point
  // Every point r = d/3 of one thickness.
  EinspannungEingabe Eingabe(double d3) {
    r.assign(e_k.size(), d3);
    return {static_cast<int>(e_k.size()), ueber.data(), e_k.data(), r.data()};
  }
};

// 100 points with e_k = r / ratio; the flagged points exceed d/3.
Wand Mit(double kopf, double fuss, int lc, double bK, double r) {
  Wand w{std::vector<int>(100, 0), std::vector<double>(100, 0.5 * r), {}};
  w.e_k[0] = r / kopf;
  w.e_k[99] = r / fuss;
  w.ueber[lc] = 1;
  w.e_k[lc] = r / bK;
  return w;
}

std::string Text(const char* lage, double prozent, const char* worte, const char* suffix) {
  char t[400];
  std::snprintf(t, sizeof t,
                "*** Fehler ***\nNachweis der planmäßigen Exzentrizitäten\nmax. char. Ausmitte > d/3%s\n"
                "Empfehlung für die Teileinspannung:\nEinspanngrad ca. %.0lf%%%s%s"_cp,
                lage, prozent, worte, suffix);
  return t;
}

TEST(RestraintRecommendation, TwoSpringsCases) {
  const double r = 0.08;  // d = 24 cm
  struct Fall {
    const char* was;
    Wand w;
    std::string text;
  };
  const Fall faelle[] = {
      // Governing point in the upper third, foot ratio 2.0 < 5: the foot is adjusted, the value
      // is 1/bK = 1/0.8 = 125 % "des aktuellen Werts"; the foot point 99 > t1 gives " unten".
      {"upper third", Mit(8.0, 2.0, 10, 0.8, r), Text(" oben", 125.0, " unten", "\ndes aktuellen Werts")},
      // Governing point in the lower third with head ratio 8 ≥ 5 and the head as support point
      // (0 < t2, not > t1): value bK = 0.5 → 50 %, " oben".
      {"lower third", Mit(8.0, 8.0, 80, 0.5, r), Text(" unten", 50.0, " oben", "")},
      // Middle third, both end ratios ≥ 1: the governing point 33 itself; 33 < t2 gives " oben",
      // 33 is not > t1: " oben" alone; head ratio 8 and foot 8 ≥ 5: value bK = 0.6.
      {"middle at 33", Mit(8.0, 8.0, 33, 0.6, r), Text(" mittig", 60.0, " oben", "")},
      // Support point 34: t1 < 34 < t2 gives " oben", " und", " unten".
      {"middle at 34", Mit(8.0, 8.0, 34, 0.6, r), Text(" mittig", 60.0, " oben und unten", "")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Wand w = f.w;
    const std::string text = Kellerwand_Einspann_Empfehlung(w.Eingabe(r));
    EXPECT_EQ(text, f.text) << cp850::To_Utf8(text);
  }
  // A governing ratio of 1 or more shows no box.
  EXPECT_EQ(Kellerwand_Einspann_Empfehlung(Mit(8.0, 8.0, 50, 1.0, r).Eingabe(r)), "");
}

// Each point is measured against the third of its own thickness: above a facing's step the upper
// wall's d_v/3, as its eccentricity check takes it (EN 1996-1-1/NA, NCI to 6.1.2.1: e_k ≤ d/3 of
// the section checked). A wall of d = 30 cm with an upper wall of d_v = 17.5 cm over points 0 to
// 44: e_k = 7.46 cm at point 40 exceeds d_v/3 = 5.83 cm; its ratio (17.5/3)/7.46 = 0.782 governs
// (1/0.782 = 128 % "des aktuellen Werts", the head ratio 5.83/1.0 = 5.8 ≥ 5 and the foot's
// 10/2.5 = 4 < 5, the middle point 40 itself supporting, " oben und unten"). Against the wall's
// d/3 = 10 cm everywhere the ratio would be 10/7.46 = 1.34 ≥ 1: no box.
TEST(RestraintRecommendation, EachPointAgainstTheThirdOfItsOwnThickness) {
  Wand w{std::vector<int>(100, 0), std::vector<double>(100, 0.01), {}};
  w.e_k[0] = 0.010;
  w.e_k[99] = 0.025;
  w.ueber[40] = 1;
  w.e_k[40] = 0.0746;
  std::vector<double> r(100, 0.10);
  for (int i = 0; i <= 44; ++i) r[i] = 0.175 / 3.0;
  const EinspannungEingabe e{100, w.ueber.data(), w.e_k.data(), r.data()};
  double bK = 0.0;
  EXPECT_EQ(Kellerwand_Massgebender_Punkt(e, &bK), 40);
  EXPECT_NEAR(bK, 0.175 / 3.0 / 0.0746, 1e-12);
  EXPECT_EQ(Kellerwand_Einspann_Empfehlung(e), Text(" mittig", 100.0 / (0.175 / 3.0 / 0.0746), " oben und unten",
                                                    "\ndes aktuellen Werts"));
  EXPECT_EQ(Kellerwand_Einspann_Empfehlung(w.Eingabe(0.10)), "");
}

// The head's own ratio decides which support the box names and how it gives the value: the head
// lies in the upper wall, its ratio is (d_v/3)/e_k, never the foot's d/3 over it. d = 30 cm, an
// upper wall d_v = 17.5 cm over points 0 to 44 (d_v/3 = 5.83 cm, d/3 = 10 cm below); the foot's
// e_k = 5 cm (ratio 2.0):
//   - the governing point 50 (middle third, ratio 0.7), the head's e_k = 6.48 cm, beyond d_v/3:
//     its ratio 5.83/6.48 = 0.90 < 1, the foot's 2.0 ≥ 1, so the foot is the support to change,
//     " unten", 1/0.7 = 143 % "des aktuellen Werts" (against d/3 the head read 10/6.48 = 1.54 ≥ 1,
//     both ends at least 1, and the box named the point itself, " oben und unten");
//   - the governing point 80 (lower third, ratio 0.5) changes the head, " oben"; the head's e_k =
//     1.458 cm, its ratio 5.83/1.458 = 4.0 < 5: a head restrained already, the value 1/0.5 = 200 %
//     "des aktuellen Werts" (against d/3 the ratio 6.86 ≥ 5 gave 50 % as a degree).
TEST(RestraintRecommendation, HeadRatioTakesTheUpperWallsThird) {
  struct Fall {
    const char* was;
    int lc;
    double bK, e_kopf;
    std::string text;
  };
  const double oben = 0.175 / 3.0;
  const Fall faelle[] = {
      {"head beyond d_v/3, the foot changed", 50, 0.7, oben / 0.9, Text(" mittig", 100.0 / 0.7, " unten", "\ndes aktuellen Werts")},
      {"head restrained, its value relative", 80, 0.5, oben / 4.0, Text(" unten", 200.0, " oben", "\ndes aktuellen Werts")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Wand w{std::vector<int>(100, 0), std::vector<double>(100, 0.01), {}};
    std::vector<double> r(100, 0.10);
    for (int i = 0; i <= 44; ++i) r[i] = oben;
    w.e_k[0] = f.e_kopf;
    w.ueber[0] = f.e_kopf > oben;
    w.e_k[99] = 0.05;
    w.ueber[f.lc] = 1;
    w.e_k[f.lc] = r[f.lc] / f.bK;
    const EinspannungEingabe e{100, w.ueber.data(), w.e_k.data(), r.data()};
    double bK = 0.0;
    ASSERT_EQ(Kellerwand_Massgebender_Punkt(e, &bK), f.lc);
    const std::string text = Kellerwand_Einspann_Empfehlung(e);
    EXPECT_EQ(text, f.text) << cp850::To_Utf8(text);
  }
}

TEST(RestraintRecommendation, FirstOfEqualRatiosGoverns) {
  const double r = 0.08;
  Wand w = Mit(8.0, 8.0, 20, 0.7, r);
  w.ueber[70] = 1;
  w.e_k[70] = r / 0.7;
  double bK = 0;
  EXPECT_EQ(Kellerwand_Massgebender_Punkt(w.Eingabe(r), &bK), 20);
  EXPECT_NEAR(bK, 0.7, 1e-12);
}

// After the trial run with the hinges rigid: the point of the smallest ratio names the support.
TEST(RestraintRecommendation, HingeCaseUsesTheTrialRun) {
  EXPECT_EQ(Kellerwand_Einspann_Empfehlung_Gelenk(100, 50, 0.42, 90), Text(" mittig", 42.0, " unten", ""));
  EXPECT_EQ(Kellerwand_Einspann_Empfehlung_Gelenk(100, 50, 1.0, 90), "");
}

}  // namespace
