// The engine entry and its tasks on a reinforced rectangle with hand values: the state of
// given edge strains, the load factor, the reinforcement scale (with the required safety
// factor given and by the strain rule of DIN 1045 (1988)), the inner lever arm, the moment
// reference, the current section.
#include <gtest/gtest.h>

#include <cmath>

#include "polygon_test_sections.h"
#include "section/reinforcement_scale.h"
#include "section/section_engine.h"

namespace {

using polytest::Section;

// C30/37 of the built-in laws over 0.3 × 0.5 m (A = 0.15 m², fc 30 000 kN/m², εc2 = −2 ‰) and
// four bars of 5 cm² "BSt 500 S" (E = 500 000/2.381 per ‰) at y = ±0.1, z = ±0.2, scaled by the
// reinforcement search. Uniform −2 ‰: concrete 4500 kN, steel 4 · 0.0005 · 420 000 = 839.98 kN.
struct Engine : ::testing::Test {
  Section s;
  Querschnittsgruppe* stahl = nullptr;
  QsZustandsErgebnis r{};
  void SetUp() override {
    Reset_Rechenquerschnitt();
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
    Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
    polytest::Add_Rectangle(s.q, c, -0.15, -0.25, 0.15, 0.25);
    stahl = polytest::Add_Bars(s.q, st, {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 0.0005);
    stahl->vorgabe.modus = 1;  // the bars are scaled by the reinforcement search
    ASSERT_EQ(Set_Rechenquerschnitt(" ", " ", 0, s.q, 1, 1), 1);
  }
  void TearDown() override { Reset_Rechenquerschnitt(); }
  // The same reinforced concrete over 0.3 × 0.5 m with its centroid at (0.1, 0.2).
  static void Versetzter_Querschnitt(Section& t) {
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(t.q, "C30/37");
    Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(t.q, "BSt 500 S");
    polytest::Add_Rectangle(t.q, c, -0.05, -0.05, 0.25, 0.45);
    polytest::Add_Bars(t.q, st, {{0.0, 0.0}, {0.2, 0.0}, {0.2, 0.4}, {0.0, 0.4}}, 0.0005);
  }
  static constexpr double Nu = 4500 + 500000 * 2.0 / 2.381 * 0.002;
  static constexpr double sigma_s = 500000 * 2.0 / 2.381;  // steel at −2 ‰ (kN/m²)
};

TEST_F(Engine, StateOfGivenEdgeStrains) {
  const double in[6] = {90, -2, -2, 1.0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(1, in, &r), 1);
  EXPECT_NEAR(r.N, -Nu, 1e-6 * Nu);
  EXPECT_NEAR(r.My, 0, 1e-6);
  EXPECT_NEAR(r.Dehnung_Ursprung, -2, 1e-9);
  EXPECT_NEAR(r.Betondehnung_min, -2, 1e-9);
  EXPECT_NEAR(r.Stahldehnung_max, -2, 1e-9);
  // Points: four corners of the rectangle, then the four bars.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(r.Dehnung[i], -2, 1e-9) << i;
  EXPECT_NEAR(r.Spannung[0], -30000, 1e-6);
  EXPECT_NEAR(r.Spannung[4], -sigma_s, 1e-6 * sigma_s);
  EXPECT_EQ(r.Dehnung[8], 0.0);
}

// The state of given forces (task 2). Centric N = −2000 kN: a uniform strain ε (in ‰, both
// signs positive here) with 4500 (ε − ε²/4) (parabola to −2 ‰) + 0.002 · 209 996 ε = 2000:
// 1125 ε² − 4919.99 ε + 2000 = 0, ε = 0.45354 ‰; the bars at −0.45354 · 209 996 = −95 241 kN/m².
// A state a little beyond the limit is reported as the ultimate state: N = −5350 kN finds its
// equilibrium at ε = 2 + (5350 − 5339.98)/419.99 = 2.0239 ‰ (the concrete on its plateau, the
// steel still elastic), utilisation 1.012 < 1.2; the load factor 5339.98/5350 = 0.99813 > 0.995:
// the ultimate plane (−2 ‰, N = −5339.98) is reported. N = −5400 kN: λ = 0.98889 ≤ 0.995, the
// task fails and leaves a cleared record.
TEST_F(Engine, StateOfGivenForces) {
  struct Fall {
    double N, eps, N_aus;
  } faelle[] = {{-2000, -0.4535395, -2000}, {-5350, -2.0, -Nu}, {-5400, 0.0, 0.0}};
  for (const Fall& f : faelle) {
    const double in[6] = {f.N, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_Querschnittszustand(2, in, &r), 1);
    // (the searches stop at a tolerance of 1e-6 on the weighted residuals)
    EXPECT_NEAR(r.Dehnung_Ursprung, f.eps, 1e-4) << f.N;
    EXPECT_NEAR(r.Betondehnung_min, f.eps, 1e-4) << f.N;
    EXPECT_NEAR(r.Betondehnung_max, f.eps, 1e-4) << f.N;
    EXPECT_NEAR(r.N, f.N_aus, 1e-5 * Nu) << f.N;
    EXPECT_NEAR(r.My, 0.0, 1e-3) << f.N;
  }
  const double in[6] = {-2000, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(2, in, &r), 1);
  EXPECT_NEAR(r.Spannung[4], -0.4535395 * 500000 / 2.381, 0.05);

  // Given about the centroid of a section placed off the origin (centroid (0.1, 0.2), mode 1):
  // the forces are moved to the origin for the search and back for the result: the same
  // uniform state, N = −2000 and no moment about the centroid.
  Section t;
  Versetzter_Querschnitt(t);
  ASSERT_EQ(Set_Rechenquerschnitt(" ", " ", 0, t.q, 1, 1), 1);
  ASSERT_EQ(Calc_Querschnittszustand(2, in, &r), 1);
  EXPECT_NEAR(r.Betondehnung_min, -0.4535395, 1e-4);
  EXPECT_NEAR(r.Betondehnung_max, -0.4535395, 1e-4);
  EXPECT_NEAR(r.N, -2000, 1e-2);
  EXPECT_NEAR(r.My, 0.0, 1e-3);
  EXPECT_NEAR(r.Mz, 0.0, 1e-3);
  Reset_Rechenquerschnitt();
}

TEST_F(Engine, LoadFactorOfForcesCarriedTwiceOver) {
  const double in[6] = {-Nu / 2, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(3, in, &r), 1);
  EXPECT_NEAR(r.Lastfaktor, 2.0, 2e-3);
  EXPECT_NEAR(r.N, -Nu / 2, 1e-3 * Nu);
  EXPECT_NEAR(r.N_ein, -Nu / 2, 1e-9);
}

// Pure compression N = −5000 kN: with γ = 1 the bars must carry 500 kN at 420 000 kN/m²:
// As = 0.0011905 m², scale 0.0011905/0.002 = 0.59524. With γ by the rule (steel strain −2 ‰
// < 0: γ = 2.1): 2.1 · 5000 − 4500 = 6000 kN, As = 0.0142857 m², scale 7.1429.
TEST_F(Engine, ReinforcementScaleForPureCompression) {
  struct Case {
    double gamma, scale, lambda;
  } cases[] = {{1.0, 500 / sigma_s / 0.002, 1.0}, {0.0, 6000 / sigma_s / 0.002, 2.1}};
  for (const Case& c : cases) {
    const double in[6] = {-5000, 0, 0, c.gamma, 0, 100};
    ASSERT_EQ(Calc_Querschnittszustand(4, in, &r), 1);
    EXPECT_NEAR(r.Bewehrungsfaktor, c.scale, 2e-3 * c.scale) << c.gamma;
    EXPECT_NEAR(r.Lastfaktor, c.lambda, 2e-3 * c.lambda) << c.gamma;
    EXPECT_NEAR(r.N, -5000, 5) << c.gamma;  // resultants divided by λ
  }
  // Upper bound s_max = 0.001 · 100 · 0.15 = 0.015: even there λ = (4500 + 0.015 · 840)/5000 < 1:
  // the bound is reported with its load factor.
  const double in[6] = {-5000, 0, 0, 1.0, 0, 0.001};
  ASSERT_EQ(Calc_Querschnittszustand(4, in, &r), 1);
  EXPECT_NEAR(r.Bewehrungsfaktor, 0.015, 1e-12);
  EXPECT_NEAR(r.Lastfaktor, (4500 + 0.015 * Nu - 0.015 * 4500) / 5000, 1e-3);
}

TEST_F(Engine, ReinforcementScaleSearchDirectly) {
  const double F[4] = {-5000, 0, 0, 0};
  TraglastErgebnis t{};
  // Carried within 0.1 % at s_max: s_max with flags 0.
  const double s0 = 500 / sigma_s / 0.002;
  Bewehrungsvorgaben v{0, s0, 0.002, 1.0};
  EXPECT_EQ(Find_Bewehrungsfaktor(s.q, F, &v, nullptr, &t), 1);
  EXPECT_EQ(t.flags, 0);
  EXPECT_EQ(t.bewehrungsfaktor, s0);
  // A lower bound above the required scale governs.
  v = Bewehrungsvorgaben{1.0, 10.0, 0.002, 1.0};
  Find_Bewehrungsfaktor(s.q, F, &v, nullptr, &t);
  EXPECT_EQ(t.flags, Bewehrung_Untergrenze);
  EXPECT_NEAR(t.bewehrungsfaktor, 1.0, 1e-3);
  EXPECT_EQ(Find_Bewehrungsfaktor(s.q, F, &v, nullptr, nullptr), 0);
  EXPECT_EQ(Find_Bewehrungsfaktor(nullptr, F, &v, nullptr, &t), 0);
  EXPECT_EQ(t.status, 1);
  // The strain rule: 2 ‰ → 2.1 − 0.11667 · 2 = 1.8667; above 3 ‰ 1.75; below 0 2.1.
  EXPECT_NEAR(Get_Sicherheitsbeiwert_Stahldehnung(2.0), 1.8666666666666667, 1e-12);
  EXPECT_EQ(Get_Sicherheitsbeiwert_Stahldehnung(5.0), 1.75);
  EXPECT_EQ(Get_Sicherheitsbeiwert_Stahldehnung(-1.0), 2.1);
}

// Plane of direction 90° through εc = −3.5 ‰ at the edge z = −0.25 and εs = 5 ‰ at the bars
// z = 0.2: κ = 8.5/0.45 = 18.889 ‰/m; the neutral axis lies 3.5/18.889 = 0.18529 m from the
// compressed edge, the stretched bars 0.45 m from it.
TEST_F(Engine, InnerLeverArmOfAGivenPlane) {
  const double in[6] = {90, -3.5, 5.0, 0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(5, in, &r), 1);
  EXPECT_NEAR(r.Nulllinie_y, 3.5 / (8.5 / 0.45), 1e-9);
  EXPECT_NEAR(r.Nulllinie_z, 0.45, 1e-9);
  EXPECT_NEAR(r.Stahldehnung_min, -0.25, 1e-12);  // z of the most compressed point
  EXPECT_NEAR(r.Betondehnung_max, 0.2, 1e-12);    // z of the most stretched point
  EXPECT_GT(r.Nulllinienwinkel, 0.3);             // a lever arm between T and C
  EXPECT_LT(r.Nulllinienwinkel, 0.45);
  // A plane that compresses the whole section: the stretched point (0, 0), lever arm 0.
  const double druck[6] = {90, -2, -1, 1.0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(5, druck, &r), 1);
  EXPECT_EQ(r.Nulllinienwinkel, 0.0);
  EXPECT_EQ(r.Betondehnung_min, 0.0);
  EXPECT_EQ(r.Betondehnung_max, 0.0);
  EXPECT_NE(r.Druckpunkt_y, 0.0);
}

TEST_F(Engine, CurrentSectionAndMomentReference) {
  // No task 0 or 6: a cleared record.
  const double in[6] = {-1000, 0, 0, 0, 0, 0};
  for (int aufgabe : {0, 6}) {
    r.Lastfaktor = 7;
    ASSERT_EQ(Calc_Querschnittszustand(aufgabe, in, &r), 1);
    EXPECT_EQ(r.Lastfaktor, 0.0);
  }
  // A null section without reset keeps the current one; with reset it is cleared.
  EXPECT_EQ(Set_Rechenquerschnitt(" ", " ", 0, nullptr, 1, 0), 0);
  EXPECT_EQ(Get_Rechenquerschnitt(), s.q);
  EXPECT_EQ(Set_Rechenquerschnitt(" ", " ", 0, nullptr, 1, 1), 0);
  EXPECT_EQ(Get_Rechenquerschnitt(), nullptr);
  ASSERT_EQ(Calc_Querschnittszustand(3, in, &r), 1);
  EXPECT_EQ(r.Lastfaktor, 0.0);  // no section: every task fails

  // Mode 3: moments about the origin, moved to the concrete centroid (0.1, 0.2):
  // N = 100, My = Mz = 0 → My = −100 · 0.2 = −20, Mz = 100 · 0.1 = 10.
  Section t;
  Versetzter_Querschnitt(t);
  ASSERT_EQ(Set_Rechenquerschnitt(" ", " ", 0, t.q, 3, 1), 1);
  const double zug[6] = {100, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_Querschnittszustand(3, zug, &r), 1);
  EXPECT_NEAR(r.My_ein, -20, 1e-9);
  EXPECT_NEAR(r.Mz_ein, 10, 1e-9);
  EXPECT_NEAR(r.Schwerpunkt_y, 0.1, 1e-12);
  EXPECT_NEAR(r.Schwerpunkt_z, 0.2, 1e-12);
  // (the tension acts at the origin, on the bar at (0, 0): far less than the centric capacity)
  EXPECT_LT(r.Lastfaktor, 9.0);
  // Mode 1 leaves the given moments as they are: the tension acts at the centroid, where the
  // four bars of 5 cm² yield together: 4 · 0.0005 · 500 000 = 1000 kN, λ = 10.
  ASSERT_EQ(Set_Rechenquerschnitt(" ", " ", 0, t.q, 1, 1), 1);
  ASSERT_EQ(Calc_Querschnittszustand(3, zug, &r), 1);
  EXPECT_EQ(r.My_ein, 0.0);
  EXPECT_NEAR(r.Lastfaktor, 10.0, 0.01);
  Reset_Rechenquerschnitt();
}

}  // namespace
