// Redistribution into a figure: ordinates of every figure kind against closed forms, the
// force kept (times the multiple), the passive inclination at 3/4 of the wall friction, and
// the empty results.
#include "earth/figure_redistribution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/allocation.h"
#include "coulomb_wedge.h"

namespace {

using wedge::Rad;

// A heap array of rows as the producers make them (the result replaces it).
ErddruckBand* Rows(std::initializer_list<std::array<double, 6>> werte) {
  int n = static_cast<int>(werte.size());
  auto* b = static_cast<ErddruckBand*>(Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * n, 0));
  Init_ErddruckBand(n, b);
  int i = 0;
  for (const auto& w : werte) {  // z1, z2, e_h top, e_h bottom, e_v top, e_v bottom
    b[i].z_oben = w[0];
    b[i].z_unten = w[1];
    b[i].e_h[0] = w[2];
    b[i].e_h[1] = w[3];
    b[i].e_v[0] = w[4];
    b[i].e_v[1] = w[5];
    ++i;
  }
  return b;
}

struct Ordinate {
  double z1, z2, e1, e2;
};

void Expect_Rows(int n, const ErddruckBand* b, std::initializer_list<Ordinate> soll) {
  ASSERT_EQ(n, static_cast<int>(soll.size()));
  int i = 0;
  for (const Ordinate& o : soll) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(b[i].z_oben, o.z1, 1e-12);
    EXPECT_NEAR(b[i].z_unten, o.z2, 1e-12);
    EXPECT_NEAR(b[i].e_h[0], o.e1, 1e-9);
    EXPECT_NEAR(b[i].e_h[1], o.e2, 1e-9);
    EXPECT_EQ(b[i].mindest, 0);
    ++i;
  }
}

// Input: a triangle over 0–2 m, e_h 0 → 20 kN/m² (E_h = 20 kN/m), e_v 0 → −4 (E_v = −4).
TEST(UmlagerungFigur, LoadingFiguresFromClosedForms) {
  // Kind 2 (rectangle): e = E / H = 20 / 2 = 10 at both ends; e_v = −4 / 2 = −2.
  {
    ErddruckBand* b = Rows({{0, 2, 0, 20, 0, -4}});
    int n = Calc_Umlagerung_Figur(1, 2, 1, b, 1.0, &b);
    Expect_Rows(n, b, {{0, 2, 10, 10}});
    EXPECT_NEAR(b[0].e_v[0], -2.0, 1e-12);
    EXPECT_NEAR(b[0].e_v[1], -2.0, 1e-12);
    Free_ErddruckBaender(n, &b);
  }
  // Other kinds (triangle growing downwards): area H/2 = 1, so 0 → 20 again.
  for (int art : {0, 4, -1}) {
    SCOPED_TRACE(art);
    ErddruckBand* b = Rows({{0, 2, 0, 20, 0, -4}});
    int n = Calc_Umlagerung_Figur(1, art, 1, b, 1.0, &b);
    Expect_Rows(n, b, {{0, 2, 0, 20}});
    EXPECT_NEAR(b[0].e_v[1], -4.0, 1e-12);
    Free_ErddruckBaender(n, &b);
  }
  // Kind 1 over 1–3 m from two rows, E_h = 10·1 + (10+30)/2·1 = 30: figure 0 → 1 to mid-depth,
  // then 1; area 3H/4 = 1.5 m, so the plateau is 30 / 1.5 = 20 kN/m².
  {
    ErddruckBand* b = Rows({{1, 2, 10, 10, 0, 0}, {2, 3, 10, 30, 0, 0}});
    int n = Calc_Umlagerung_Figur(1, 1, 2, b, 1.0, &b);
    Expect_Rows(n, b, {{1, 2, 0, 20}, {2, 3, 20, 20}});
    EXPECT_NEAR(Get_Erddruckkraft_Horizontal(n, b), 30.0, 1e-9);
    Free_ErddruckBaender(n, &b);
  }
}

// Passive kind 1: triangle 0 → 2E/H; with the multiple 0.5 and E = 20 over 4 m: 0 → 5.
TEST(UmlagerungFigur, PassiveTriangleWithMultiple) {
  ErddruckBand* b = Rows({{0, 4, 0, 10, 0, 0}});
  int n = Calc_Umlagerung_Figur(0, 1, 1, b, 0.5, &b);
  Expect_Rows(n, b, {{0, 4, 0, 5}});
  Free_ErddruckBaender(n, &b);
}

// Passive kind 2: v0 = 0, v1 = 1, v(k+1) = 1.55 v(k) + 1, i.e. v(k) = (1.55^k − 1) / 0.55 for
// k ≥ 1 (v2 = 2.55, v10 = 142.3...). The force E·x is kept: Σ (v(k) + v(k+1))/2 · H/10 · c = E·x.
TEST(UmlagerungFigur, PassiveKindTwoElevenPoints) {
  ErddruckBand* b = Rows({{1, 6, 0, 40, 0, 0}});  // E_h = 100 over H = 5 m
  int n = Calc_Umlagerung_Figur(0, 2, 1, b, 0.8, &b);
  ASSERT_EQ(n, 10);
  double v[11];
  v[0] = 0;
  double flaeche = 0;
  for (int k = 1; k <= 10; ++k) v[k] = (std::pow(1.55, k) - 1) / 0.55;
  for (int k = 0; k < 10; ++k) flaeche += (v[k] + v[k + 1]) / 2 * 0.5;
  const double c = 0.8 * 100 / flaeche;
  EXPECT_NEAR(v[2], 2.55, 1e-12);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(b[k].z_oben, 1 + 0.5 * k, 1e-12);
    EXPECT_NEAR(b[k].z_unten, 1 + 0.5 * (k + 1), 1e-12);
    EXPECT_NEAR(b[k].e_h[0], c * v[k], 1e-9);
    EXPECT_NEAR(b[k].e_h[1], c * v[k + 1], 1e-9);
  }
  EXPECT_NEAR(Get_Erddruckkraft_Horizontal(n, b), 80.0, 1e-9);
  Free_ErddruckBaender(n, &b);

  // The component method passes the multiple 0: eleven points, every ordinate 0.
  b = Rows({{0, 2, 0, 20, 0, 0}});
  n = Calc_Umlagerung_Figur(0, 2, 1, b, 0.0, &b);
  ASSERT_EQ(n, 10);
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(b[k].e_h[0], 0.0);
    EXPECT_EQ(b[k].e_h[1], 0.0);
    EXPECT_EQ(b[k].e_v[1], 0.0);
  }
  Free_ErddruckBaender(n, &b);
}

// Passive other kinds: peak at mid-depth, area H/2, and e_v recomputed at δ' = 0.75·max|δ|.
// Rows over 0–4 m, α = 0, δ0 = 10°, δ −20° and 12° (max |δ| 20, δ' = 15°):
//   row 1 0–2 m: J 0 → 10, K 0 → 0, e_h 0 → 10;  row 2 2–4 m: J 10 → 20, K 2 → 2, e_h 12 → 22.
// E_h = 10 + 34 = 44; peak 44 / 2 = 22 kN/m².
// e_v = −(J tan 15° + K tan 10°): E_v = −(tan15·(10 + 30) + tan10·4) = −11.423276...;
// peak e_v = E_v / 2. The input's own e_v (here +100) plays no part.
TEST(UmlagerungFigur, PassivePeakInclinedAtThreeQuartersOfTheWallFriction) {
  ErddruckBand* b = Rows({{0, 2, 0, 10, 100, 100}, {2, 4, 12, 22, 100, 100}});
  const double J[2][2] = {{0, 10}, {10, 20}}, K[2][2] = {{0, 0}, {2, 2}};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k) {
      b[i].e_seite[k] = J[i][k];
      b[i].e_ruhe[k] = K[i][k];
    }
  b[0].delta = -20;
  b[1].delta = 12;
  b[0].delta0 = b[1].delta0 = 10;
  const ErddruckBand* eingabe = b;
  int n = Calc_Umlagerung_Figur(0, 0, 2, eingabe, 1.0, &b);
  Expect_Rows(n, b, {{0, 2, 0, 22}, {2, 4, 22, 0}});
  const double E_v = -(std::tan(15 * Rad) * 40 + std::tan(10 * Rad) * 4);
  EXPECT_NEAR(E_v, -11.423276, 1e-6);
  EXPECT_NEAR(b[0].e_v[0], 0.0, 1e-12);
  EXPECT_NEAR(b[0].e_v[1], E_v / 2, 1e-9);
  EXPECT_NEAR(b[1].e_v[0], E_v / 2, 1e-9);
  EXPECT_NEAR(Get_Erddruckkraft_Vertikal(n, b), E_v, 1e-9);
  Free_ErddruckBaender(n, &b);
}

// Every figure keeps the force of the input times the multiple, horizontal and vertical.
TEST(UmlagerungFigur, ForceIsKeptForEveryFigure) {
  struct Fall {
    int seite, art;
  } faelle[] = {{1, 1}, {1, 2}, {1, 3}, {1, 0}, {0, 1}, {0, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.seite << "/" << f.art);
    // E_h = 3·2/2 + (3+7)/2·1.5 = 3 + 7.5 = 10.5; E_v = −1·2/2 + (−1−2)/2·1.5 = −3.25
    ErddruckBand* b = Rows({{0.5, 2.5, 0, 3, 0, -1}, {2.5, 4, 3, 7, -1, -2}});
    int n = Calc_Umlagerung_Figur(f.seite, f.art, 2, b, 1.5, &b);
    ASSERT_GT(n, 0);
    EXPECT_NEAR(b[0].z_oben, 0.5, 1e-12);
    EXPECT_NEAR(b[n - 1].z_unten, 4.0, 1e-12);
    EXPECT_NEAR(Get_Erddruckkraft_Horizontal(n, b), 1.5 * 10.5, 1e-9);
    EXPECT_NEAR(Get_Erddruckkraft_Vertikal(n, b), 1.5 * -3.25, 1e-9);
    Free_ErddruckBaender(n, &b);
  }
}

TEST(UmlagerungFigur, EmptyResults) {
  // Passive kind 3 has no figure: the caller's rows (with their texts) are released.
  ErddruckBand* b = Rows({{0, 2, 0, 20, 0, 0}});
  b[0].zitat_quelle[0] = static_cast<char*>(std::malloc(4));
  std::strcpy(b[0].zitat_quelle[0], "abc");
  EXPECT_EQ(Calc_Umlagerung_Figur(0, 3, 1, b, 1.0, &b), 0);
  EXPECT_EQ(b, nullptr);
  // No rows: nothing to spread, an empty result.
  ErddruckBand* leer = nullptr;
  EXPECT_EQ(Calc_Umlagerung_Figur(1, 2, 0, nullptr, 1.0, &leer), 0);
  EXPECT_EQ(leer, nullptr);

  // Build_Figur_Baender: one point empties the result; no points or no polyline change nothing.
  const double v[1] = {1}, z[1] = {0};
  ErddruckBand* r = Rows({{0, 1, 1, 1, 0, 0}});
  EXPECT_EQ(Build_Figur_Baender(0, v, z, 1.0, 1, r, &r), 0);
  EXPECT_NE(r, nullptr);
  EXPECT_EQ(Build_Figur_Baender(3, nullptr, z, 1.0, 1, r, &r), 0);
  EXPECT_NE(r, nullptr);
  EXPECT_EQ(Build_Figur_Baender(1, v, z, 1.0, 1, r, &r), 0);
  EXPECT_EQ(r, nullptr);
}

// Build_Figur_Baender on its own polyline: a separate result array, the input untouched.
TEST(UmlagerungFigur, BuildFromAGivenPolyline) {
  // Figure 0 → 2 → 2 at 0, 1, 3 m: area 1 + 4 = 5; input E_h = 20 → scale 4: 0, 8, 8.
  const double v[3] = {0, 2, 2}, z[3] = {0, 1, 3};
  ErddruckBand* ein = Rows({{0, 2, 0, 20, 0, 0}});
  ErddruckBand* aus = nullptr;
  int n = Build_Figur_Baender(3, v, z, 1.0, 1, ein, &aus);
  Expect_Rows(n, aus, {{0, 1, 0, 8}, {1, 3, 8, 8}});
  EXPECT_EQ(ein[0].e_h[1], 20.0);
  Free_ErddruckBaender(n, &aus);
  Free_ErddruckBaender(1, &ein);
}

}  // namespace
