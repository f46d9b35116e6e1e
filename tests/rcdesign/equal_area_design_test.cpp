// Equal-area designs checked against hand designs of a rectangular section with the
// parabola-rectangle block (EN 1992-1-1, 3.1.7; εc2 = −2 ‰, εcu = −3.5 ‰, n = 2) and the
// bilinear steel with a horizontal branch (fyd = 500/1.15 = 434.78 MN/m², Es = 200000 MN/m²,
// εud = 25 ‰), given γ = 1.0 (the partial factors sit in the materials).
//
// Section: b = 1.0 m, h = 0.25 m, layers at z1 = 0.04 m and z2 = d = 0.21 m, fcd = 17.0 MN/m²
// (C30/37, 0.85 · 30 / 1.5).
#include "rcdesign/equal_area_design.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <cmath>
#include <cstring>

#include "rcdesign/kernel_context.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/stress_resultants.h"

namespace {

constexpr double fyd = 500000.0 / 1.15;

class EqualAreaDesign : public rcdesign_test::RcdesignResetTest {
 protected:
  void SetUp() override {
    RcdesignResetTest::SetUp();
    StbQuerschnittKontext& k = StbKontext_Arbeit;
    Init_StbQuerschnittKontext(&k);
    k.Hoehe = 0.25;
    k.Zone_z_unten[0] = 0.25;
    k.Bezugsachse = 0.125;
    k.Lage1_z = 0.04;
    k.Lage2_z = 0.21;
    k.Betongesetz.fc = 17000.0;
    for (StbStahlGesetz& s : k.Stahlgesetz) {
      s.fy_z = s.fy_d = fyd;
      s.k_z = s.k_d = 1.0;
      s.eps_u_z = s.eps_u_d = 0.025;
      s.E_z = s.E_d = 2.0e8;
    }
    k.Anzahl_Zusatzstaebe = 0;
    Bemessungslagen_z[0] = 0.04;
    Bemessungslagen_z[1] = 0.21;
    e = BewehrungsErgebnis{};
    e.Druck_z = 123.0;  // not the designs' to write
  }
  BewehrungsErgebnis e{};
};

TEST_F(EqualAreaDesign, OneLayerUnderPureBendingMatchesTheOmegaTable) {
  // Singly reinforced, MEd = 100 kNm: μEds = 100 / (1.0 · 0.21² · 17000) = 0.13339.
  // ω table (EC2, C12/15–C50/60, B500, horizontal branch): μ 0.13 → ω 0.1405, μ 0.14 →
  // ω 0.1521, so ω ≈ 0.1444 at 0.13339. Closed form of the block in domain 3 (εc = −3.5 ‰):
  // αR = 0.80952, ka = 0.41597; μ = αR ξ (1 − ka ξ) gives ξ = 0.17795, εs1 = 16.17 ‰,
  // ω = αR ξ = 0.14405 and As = ω b d fcd / fyd = 0.14405 · 0.21 · 17000 / 434783
  // = 11.83 cm².
  Bemessungslagen_z[0] = 0.21;
  ASSERT_EQ(Bemessung_Gleiche_Lagen(1, &e, 0.0, 100.0, 1.0), 0);
  EXPECT_NEAR(e.As_gesamt * 1e4, 11.828, 0.02);
  EXPECT_NEAR(e.As1, e.As_gesamt, 1e-15);
  EXPECT_NEAR(e.As2, e.As_gesamt, 1e-15);
  EXPECT_NEAR(e.Dehnung_oben, -0.0035, 2e-5);
  EXPECT_NEAR(e.Dehnung_z2, 0.01617, 2e-4);
  EXPECT_NEAR(e.Dehnung_z1, e.Dehnung_oben + (e.Dehnung_unten - e.Dehnung_oben) * 0.04 / 0.25,
              1e-12);
  EXPECT_EQ(e.Sicherheit, 1.0);  // the given factor
  EXPECT_EQ(e.Zug_z, -1.0);
  EXPECT_EQ(e.Druck_z, 123.0);
}

TEST_F(EqualAreaDesign, SymmetricLayersByHand) {
  // Two equal layers A at 0.04 and 0.21 m; A from Fc + A (σs1 + σs2) = N and the moment
  // Fc (ka x − zs) + A (σs1 (z1 − zs) + σs2 (z2 − zs)) = M about zs = 0.125, along the planes
  // with εc = −3.5 ‰ (hand solution with the closed-form block, Fc = −αR b x fcd):
  //   N = 0,    M = 100: εs2 = 15.38 ‰, A = 11.80 cm² per layer (the upper layer is almost
  //                      stress-free, so A is close to the singly reinforced 11.83 cm²);
  //   N = −500, M = 100: εs2 = 11.37 ‰, A = 5.99 cm² per layer.
  struct Fall {
    double N, M, A_cm2, eps_s2;
  };
  for (const Fall f : {Fall{0.0, 100.0, 11.804, 0.01538}, Fall{-500.0, 100.0, 5.991, 0.01137}}) {
    SCOPED_TRACE(f.N);
    ASSERT_EQ(Bemessung_Symmetrisch(&e, f.N, f.M, 1.0), 0);
    EXPECT_NEAR(e.As1 * 1e4, f.A_cm2, 0.02);
    EXPECT_EQ(e.As1, e.As2);
    EXPECT_NEAR(e.As_gesamt, 2.0 * e.As1, 1e-15);
    EXPECT_NEAR(e.Dehnung_oben, -0.0035, 2e-5);
    EXPECT_NEAR(e.Dehnung_z2, f.eps_s2, 2e-4);
  }
}

TEST_F(EqualAreaDesign, NegativeMomentIsTheMirrorImage) {
  // The layers lie symmetric to the axis (0.04 and 0.25 − 0.21), so −M needs the same area,
  // with the bottom edge at εcu; the record still lists the top edge first.
  ASSERT_EQ(Bemessung_Symmetrisch(&e, 0.0, -100.0, 1.0), 0);
  EXPECT_NEAR(e.As1 * 1e4, 11.804, 0.02);
  EXPECT_NEAR(e.Dehnung_unten, -0.0035, 2e-5);
  EXPECT_NEAR(e.Dehnung_z1, 0.01538, 2e-4);
  EXPECT_GT(e.Dehnung_oben, 0.0);
}

TEST_F(EqualAreaDesign, VariableFactorFollowsTheSteelStrain) {
  // DIN 1045 (7.88), 17.2.2: with the tension layer at 16 ‰ (≥ 3 ‰) the factor is 1.75, and
  // the layers carry 1.75 × 100 kNm: more steel than with γ = 1.
  ASSERT_EQ(Bemessung_Symmetrisch(&e, 0.0, 100.0, 0.0), 0);
  const double eps_s = e.Dehnung_z2;
  const double erwartet =
      eps_s >= 0.003 ? 1.75 : (eps_s < 0.0 ? 2.1 : 1.75 + (0.003 - eps_s) * 116.66666666666666);
  EXPECT_NEAR(e.Sicherheit, erwartet, 1e-12);
  EXPECT_GT(e.As1 * 1e4, 11.804 * 1.75);
}

TEST_F(EqualAreaDesign, CentricCompressionCarriedByTheConcreteAlone) {
  // N = −1000 kN, M = 0 on the plain section: N_Rd = fc b h = 17000 · 0.25 = 4250 kN, so the
  // unreinforced section reaches λ = 4.25 ≥ 2.1 (variable factor, steel compressed): A = 0.
  ASSERT_EQ(Bemessung_Symmetrisch(&e, -1000.0, 0.0, 0.0), 0);
  EXPECT_EQ(e.As1, 0.0);
  EXPECT_EQ(e.As_gesamt, 0.0);
  EXPECT_NEAR(e.Sicherheit, 4.25, 0.01);
  EXPECT_NEAR(e.Dehnung_oben, -0.002, 1e-6);
  EXPECT_NEAR(e.Dehnung_unten, -0.002, 1e-6);
}

TEST_F(EqualAreaDesign, PureTensionGoesToTheLayers) {
  // N = 300 kN centric, γ = 1: uniform tension at εsu, 2 A fyd = 300 → A = 3.45 cm².
  ASSERT_EQ(Bemessung_Symmetrisch(&e, 300.0, 0.0, 1.0), 0);
  // The layers are symmetric about zs only for equal lever arms: 0.085 m both sides.
  EXPECT_NEAR(e.As1, 300.0 / (2.0 * fyd), 1e-9);
  EXPECT_EQ(e.Dehnung_oben, 0.025);
  EXPECT_EQ(e.Dehnung_unten, 0.025);
}

// A design asked for again with inputs equal bit for bit gives the items of the first one; an
// input that differs in any part (forces, factor, layer count or depth, the section's laws or
// outline) gets its own design, the same as with nothing stored.
TEST_F(EqualAreaDesign, EqualInputsGiveTheStoredDesignOthersTheirOwn) {
  auto same_bits = [](const BewehrungsErgebnis& a, const BewehrungsErgebnis& b) {
    const double x[] = {a.Dehnung_oben, a.Dehnung_unten, a.Dehnung_z1, a.Dehnung_z2, a.Druck_z,
                        a.Zug_z,        a.As1,           a.As2,        a.As_gesamt,  a.Sicherheit};
    const double y[] = {b.Dehnung_oben, b.Dehnung_unten, b.Dehnung_z1, b.Dehnung_z2, b.Druck_z,
                        b.Zug_z,        b.As1,           b.As2,        b.As_gesamt,  b.Sicherheit};
    return std::memcmp(x, y, sizeof x) == 0;
  };
  const StbQuerschnittKontext vorher = StbKontext_Arbeit;
  struct Fall {
    const char* was;
    int n;
    double N, M, gamma;
    void (*aendern)();
  };
  const Fall faelle[] = {
      {"the same inputs", 2, -500.0, 100.0, 1.0, [] {}},
      {"another N", 2, -499.0, 100.0, 1.0, [] {}},
      {"another M", 2, -500.0, 101.0, 1.0, [] {}},
      {"the variable factor", 2, -500.0, 100.0, 0.0, [] {}},
      {"one layer", 1, -500.0, 100.0, 1.0, [] {}},
      {"a deeper lower layer", 2, -500.0, 100.0, 1.0, [] { Bemessungslagen_z[1] = 0.22; }},
      {"a weaker concrete", 2, -500.0, 100.0, 1.0, [] { StbKontext_Arbeit.Betongesetz.fc = 11300.0; }},
      {"a weaker steel", 2, -500.0, 100.0, 1.0, [] { StbKontext_Arbeit.Stahlgesetz[2].fy_z = 300000.0; }},
      {"a deeper section", 2, -500.0, 100.0, 1.0, [] { StbKontext_Arbeit.Hoehe = 0.30; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Nothing stored: the design of these inputs.
    StbKontext_Arbeit = vorher;
    Bemessungslagen_z[0] = 0.04;
    Bemessungslagen_z[1] = 0.21;
    f.aendern();
    Reset_Dehnungszustand_Globale();
    BewehrungsErgebnis allein{};
    const int code_allein = Bemessung_Gleiche_Lagen(f.n, &allein, f.N, f.M, f.gamma);
    // The first design of the table stored, then these inputs asked for into a record holding
    // other values.
    StbKontext_Arbeit = vorher;
    Bemessungslagen_z[0] = 0.04;
    Bemessungslagen_z[1] = 0.21;
    Reset_Dehnungszustand_Globale();
    BewehrungsErgebnis erste{};
    ASSERT_EQ(Bemessung_Symmetrisch(&erste, -500.0, 100.0, 1.0), 0);
    f.aendern();
    BewehrungsErgebnis wieder{};
    wieder.As1 = wieder.As_gesamt = wieder.Sicherheit = 77.0;
    wieder.Druck_z = allein.Druck_z;  // not the design's to write
    EXPECT_EQ(Bemessung_Gleiche_Lagen(f.n, &wieder, f.N, f.M, f.gamma), code_allein);
    EXPECT_TRUE(same_bits(wieder, allein));
  }
  // The same inputs once more: the first design's items (5.99 cm² per layer, see above).
  StbKontext_Arbeit = vorher;
  Bemessungslagen_z[1] = 0.21;
  BewehrungsErgebnis nochmal{};
  ASSERT_EQ(Bemessung_Symmetrisch(&nochmal, -500.0, 100.0, 1.0), 0);
  EXPECT_NEAR(nochmal.As1 * 1e4, 5.991, 0.02);
}

TEST_F(EqualAreaDesign, LayerCountOutsideTheWorkArea) {
  for (int n : {0, -1, 65}) EXPECT_EQ(Bemessung_Gleiche_Lagen(n, &e, 0.0, 100.0, 1.0), 1);
  EXPECT_EQ(e.As_gesamt, 0.0);
  EXPECT_EQ(Bemessung_Symmetrisch(nullptr, 0.0, 100.0, 1.0), 1);
}

}  // namespace
