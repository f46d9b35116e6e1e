// Pressure rows and components: resultants and forces against hand values, appending and
// scaling with owned texts, component accessors.
#include "earth/pressure_components.h"
#include "earth/pressure_rows.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>
#include <cstring>

namespace {

ErddruckBand Band(double z1, double z2, double e1, double e2) {
  ErddruckBand b;
  Init_ErddruckBand(1, &b);
  b.z_oben = z1;
  b.z_unten = z2;
  b.e_h[0] = e1;
  b.e_h[1] = e2;
  return b;
}

TEST(Baender, NewRowValues) {
  ErddruckBand b[2];
  Init_ErddruckBand(2, b);
  EXPECT_EQ(b[1].schicht, -1);
  EXPECT_EQ(b[1].bezugslaenge, -1.0);
  EXPECT_EQ(b[1].Kgh_min, -1.0);
  EXPECT_EQ(b[1].f_beta, 1.0);
  EXPECT_EQ(b[1].f2[1], 1.0);
  EXPECT_EQ(b[1].e_h[0], 0.0);
  EXPECT_EQ(b[1].zitat_quelle[4], nullptr);
}

// Triangle 0–3 m, 0 → 24 kN/m²: E = 24 · 3 / 2 = 36 kN/m at 2/3 · 3 = 2.0 m.
TEST(Baender, ResultantOfATriangleAndATrapezoid) {
  ErddruckBand t = Band(0, 3, 0, 24);
  EXPECT_DOUBLE_EQ(Calc_Angriffspunkt(&t), 2.0);
  double E = 0, z = 0;
  Calc_Erddruckkraefte(&E, nullptr, nullptr, &z, 1, &t);
  EXPECT_DOUBLE_EQ(E, 36.0);
  EXPECT_DOUBLE_EQ(z, 2.0);
  // Trapezoid 1–3 m, 10 → 30: E = 40; from the top (10 · 2 · 1 + 20 · 2/2 · 4/3) / 40 = 7/6 m.
  ErddruckBand q = Band(1, 3, 10, 30);
  EXPECT_NEAR(Calc_Angriffspunkt(&q), 1 + 7.0 / 6.0, 1e-12);
  // Equal ordinates: the middle; zero height: the top; opposite equal ordinates: the middle.
  ErddruckBand g = Band(1, 3, 5, 5), n = Band(2, 2, 1, 9), o = Band(0, 2, -4, 4);
  EXPECT_DOUBLE_EQ(Calc_Angriffspunkt(&g), 2.0);
  EXPECT_DOUBLE_EQ(Calc_Angriffspunkt(&n), 2.0);
  EXPECT_DOUBLE_EQ(Calc_Angriffspunkt(&o), 1.0);
}

// Band set 0–3 m 0 → 24 and 3–5 m 24 → 40: E = 36 + 64 = 100 kN/m;
// moment about the surface 36 · 2 + (24 · 2 · 4 + 16 · 2/2 · (3 + 4/3)) = 72 + 192 + 69.333;
// depth 333.333 / 100 = 3.3333 m.
TEST(Baender, ForcesOfABandSet) {
  ErddruckBand b[2] = {Band(0, 3, 0, 24), Band(3, 5, 24, 40)};
  double E = 0, z = 0;
  Calc_Erddruckkraefte(&E, nullptr, nullptr, &z, 2, b);
  EXPECT_NEAR(E, 100.0, 1e-12);
  EXPECT_NEAR(z, (72 + 192 + 16 * (3 + 4.0 / 3)) / 100, 1e-12);
  EXPECT_NEAR(Calc_Horizontalkraft(2, b, 0, 5), 100.0, 1e-12);
  EXPECT_NEAR(Calc_Horizontalkraft(2, b, 0, 3.004), 36.0, 1e-12);  // 3.004 rounds to 3.00
  EXPECT_NEAR(Calc_Horizontalkraft(2, b, 0.5, 5), 64.0, 1e-12);   // the first row crosses 0.5
  EXPECT_EQ(Get_Erddruckkraft_Horizontal(0, b), 0.0);
  EXPECT_NEAR(Get_Erddruckkraft_Horizontal(2, b), 100.0, 1e-12);
  // Water (pair M) the same way: 0–4 m, 0 → 40: 80 kN/m at 8/3 m.
  ErddruckBand w = Band(0, 4, 0, 0);
  w.e_w[1] = 40;
  double W = 0, zw = 0;
  Calc_Wasserdruckkraft(&W, &zw, 1, &w);
  EXPECT_DOUBLE_EQ(W, 80.0);
  EXPECT_NEAR(zw, 8.0 / 3, 1e-12);
}

// Vertical force and its lever on an inclined back face (α = 45°, tan α = 1): rows 0–2 m
// (e_v 0 → 6) and 2–4 m (e_v 6 → 6). Lower row: 12 kN/m at lever 1 m (middle of its
// horizontal extent 2 m); upper: 6 kN/m at 2 + 2 · (0 + 6)/(3 · 6) = 2.667 m (X = 2 from the
// lower row). Mean lever (12 · 1 + 6 · 2.667)/18 = 1.5556 m.
TEST(Baender, VerticalForceAndLever) {
  ErddruckBand b[2] = {Band(0, 2, 0, 0), Band(2, 4, 0, 0)};
  b[0].alpha = b[1].alpha = 45;
  b[0].e_v[1] = 6;
  b[1].e_v[0] = b[1].e_v[1] = 6;
  double V = 0, h = 0;
  Calc_Erddruckkraefte(nullptr, &V, &h, nullptr, 2, b);
  EXPECT_NEAR(V, 18.0, 1e-12);
  EXPECT_NEAR(h, (12 * 1 + 6 * (2 + 2.0 * 6 / 18)) / 18, 1e-12);
  EXPECT_NEAR(Get_Erddruckkraft_Vertikal(2, b), 18.0, 1e-12);
  double E = -1;
  Calc_Erddruckkraefte(&E, &V, &h, nullptr, 0, b);
  EXPECT_EQ(E, 0.0);
  EXPECT_EQ(V, 0.0);
}

ErddruckBand Mit_Texten() {
  ErddruckBand b = Band(0, 2, 1, 3);
  b.zitat_gleichung[0] = strdup("Gl.(7)");
  b.zitat_quelle[0] = strdup("DIN 4085");
  b.zitat_gleichung[4] = strdup("Gl.(10)");
  b.sigma_eff[0] = 2;
  b.c_eff = 5;
  b.e_ph[1] = 7;
  return b;
}

// Appending copies rows and their texts; each copy owns its own texts (checked under
// AddressSanitizer: no double free, no leak).
TEST(Baender, AppendCopiesOwnedTexts) {
  ErddruckBand q = Mit_Texten();
  ErddruckBand* a = nullptr;
  int n = Append_ErddruckBaender(0, &a, 1, &q);
  n = Append_ErddruckBaender(n, &a, 1, &q);
  ASSERT_EQ(n, 2);
  EXPECT_NE(a[0].zitat_gleichung[0], q.zitat_gleichung[0]);
  EXPECT_NE(a[0].zitat_gleichung[0], a[1].zitat_gleichung[0]);
  EXPECT_STREQ(a[1].zitat_quelle[0], "DIN 4085");
  EXPECT_STREQ(a[1].zitat_gleichung[4], "Gl.(10)");
  EXPECT_EQ(a[1].zitat_quelle[4], nullptr);
  Free_ErddruckBand_Texte(&q);
  EXPECT_STREQ(a[0].zitat_gleichung[0], "Gl.(7)");
  // Appending the array to itself.
  n = Append_ErddruckBaender(n, &a, n, a);
  ASSERT_EQ(n, 4);
  EXPECT_STREQ(a[3].zitat_gleichung[4], "Gl.(10)");
  // Nothing to append: count unchanged.
  EXPECT_EQ(Append_ErddruckBaender(n, &a, 0, nullptr), 4);
  // Copy onto a row with texts frees the old ones.
  Copy_ErddruckBand(&a[0], &a[3]);
  EXPECT_STREQ(a[0].zitat_gleichung[0], "Gl.(7)");
  Free_ErddruckBaender(n, &a);
  EXPECT_EQ(a, nullptr);
}

TEST(Baender, AppendScaledAndScale) {
  ErddruckBand q = Mit_Texten();
  ErddruckBand* a = nullptr;
  int n = Append_ErddruckBaender_Skaliert(0, &a, 1, &q, 1.0004);  // rounds to 1: unscaled
  n = Append_ErddruckBaender_Skaliert(n, &a, 1, &q, 1.001);
  n = Append_ErddruckBaender_Skaliert(n, &a, 1, &q, 2.0);
  EXPECT_EQ(a[0].e_h[1], 3.0);
  EXPECT_NEAR(a[1].e_h[1], 3.003, 1e-12);
  EXPECT_EQ(a[2].e_h[1], 6.0);
  EXPECT_EQ(a[2].sigma_eff[0], 4.0);
  EXPECT_EQ(a[2].c_eff, 10.0);
  EXPECT_EQ(a[2].e_ph[1], 14.0);  // the surcharge pairs scale here
  EXPECT_EQ(a[2].z_unten, 2.0);   // depths do not
  EXPECT_STREQ(a[2].zitat_quelle[0], "DIN 4085");
  // Rescaling to a reference length: a fresh row takes L, pairs F to I stay.
  Scale_ErddruckBaender(1, &a[0], 2.5, -1);
  EXPECT_EQ(a[0].bezugslaenge, 2.5);
  EXPECT_EQ(a[0].e_h[1], 7.5);
  EXPECT_EQ(a[0].e_ph[1], 7.0);
  // With a cap of 2 the factor is 2, the reference length still 2.5.
  Scale_ErddruckBaender(1, &a[2], 2.5, 2.0);
  EXPECT_EQ(a[2].bezugslaenge, 2.5);
  EXPECT_EQ(a[2].e_h[1], 12.0);
  // A row already at 2.5 rescaled to 5: factor 2.
  Scale_ErddruckBaender(1, &a[0], 5.0, -1);
  EXPECT_EQ(a[0].bezugslaenge, 2.0);
  EXPECT_EQ(a[0].e_h[1], 15.0);
  Free_ErddruckBaender(n, &a);
  Free_ErddruckBand_Texte(&q);
}

class Anteile : public earth_test::EarthResetTest {
 protected:
  void TearDown() override { EarthResetTest::TearDown(); }
};

TEST_F(Anteile, AccessorsAndCopies) {
  EXPECT_EQ(Get_ErddruckAnteil(0), nullptr);
  ErddruckAnteil* alle = Alloc_ErddruckAnteile();
  EXPECT_EQ(Get_ErddruckAnteil(3), nullptr);  // both halves empty
  Free_ErddruckAnteil(&alle[3]);
  Init_ErddruckAnteil(&alle[3], 0, 2);
  EXPECT_EQ(alle[3].gezeigt, 1);
  EXPECT_EQ(alle[3].leer_marke, -1e100);
  EXPECT_EQ(alle[3].passiv, nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(3), &alle[3]);
  EXPECT_EQ(Get_ErddruckAnteil(10), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(-1), nullptr);
  ErddruckBand* b = reinterpret_cast<ErddruckBand*>(0x1);
  EXPECT_EQ(Get_ErddruckAnteil_Baender(0, 3, &b), 0);
  EXPECT_EQ(b, reinterpret_cast<ErddruckBand*>(0x1));  // unchanged for an empty half
  EXPECT_EQ(Get_ErddruckAnteil_Baender(1, 3, &b), 2);
  EXPECT_EQ(b, alle[3].aktiv);
  EXPECT_EQ(Get_ErddruckAnteil_Baender(1, 12, &b), 0);

  alle[3].aktiv[1].zitat_gleichung[2] = strdup("Gl.(42)");
  Format_Text(alle[3].aktiv_index, "%s", "agh");
  ErddruckAnteil kopie;
  Init_ErddruckAnteil(&kopie, 1, 5);
  kopie.passiv[0].zitat_quelle[1] = strdup("alt");
  Copy_ErddruckAnteil(&kopie, &alle[3]);
  EXPECT_EQ(kopie.n_passiv, 0);
  EXPECT_EQ(kopie.n_aktiv, 2);
  EXPECT_STREQ(kopie.aktiv_index, "agh");
  EXPECT_STREQ(kopie.aktiv[1].zitat_gleichung[2], "Gl.(42)");
  EXPECT_NE(kopie.aktiv[1].zitat_gleichung[2], alle[3].aktiv[1].zitat_gleichung[2]);
  Free_ErddruckAnteil(&kopie);
}

}  // namespace
