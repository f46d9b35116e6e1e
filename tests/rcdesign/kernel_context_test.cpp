// The kernel context: defaults, the zones and layers of the four section kinds, the circle and
// ring zoning (area of the 128-sided polygon equal to the circle's), the laws taken from a
// material set with their unit conversions, and the refused kinds.
#include "rcdesign/kernel_context.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

double Zonenflaeche(const StbQuerschnittKontext& k) {
  double a = 0.0;
  for (int i = 0; i < k.Anzahl_Zonen; ++i) {
    const double u = k.Zone_z_oben[i], v = k.Zone_z_unten[i];
    a += k.Zone_b_Achse[i] * (v - u) + k.Zone_b_Steigung[i] * (v * v - u * u) / 2.0;
  }
  return a;
}

struct Material : rcdesign_test::RcdesignResetTest {
  StbMaterialSatz m{};
  void SetUp() override {
    RcdesignResetTest::SetUp();
    ASSERT_EQ(Create_StbMaterialSatz(&m, 1, 2), 0);
    BetonDaten& b = m.beton[0];
    b.fcd = 17.0;        // C30/37: 0.85 · 30 / 1.5 MN/m²
    b.eps_c2 = -2.0;
    b.eps_c2u = -3.5;
    b.n = 2.0;
    StahlDaten& s0 = m.stahl[0];
    s0.fyd = 434.7826;   // B500: 500 / 1.15
    s0.ftd = 1.08 * 434.7826;
    s0.eps_su = 25.0;
    s0.eps_grenz = 2.17;
    s0.Es = 200000.0;
    m.stahl[1] = s0;
    m.stahl[1].fyd = 400.0;
    m.stahl[1].ftd = 400.0;
  }
  void TearDown() override { Free_StbMaterialSatz(&m); RcdesignResetTest::TearDown(); }
};

TEST(KernelContext, InitWritesTheDefaults) {
  StbQuerschnittKontext k;
  std::memset(&k, 0x7f, sizeof k);
  Init_StbQuerschnittKontext(&k);
  EXPECT_EQ(k.Anzahl_Zonen, 1);
  EXPECT_EQ(k.Hoehe, 0.2);
  EXPECT_EQ(k.Zone_z_unten[0], 0.2);
  EXPECT_EQ(k.Zone_b_Achse[0], 1.0);
  EXPECT_EQ(k.Zone_b_Steigung[0], 0.0);
  EXPECT_EQ(k.Bezugsachse, 0.1);
  EXPECT_EQ(k.Lage1_z, 0.03);
  EXPECT_EQ(k.Lage2_z, 0.16);
  EXPECT_EQ(k.Betongesetz.fc, 17500.0);
  EXPECT_EQ(k.Betongesetz.eps_cu, -0.0035);
  EXPECT_EQ(k.Betongesetz.eps_c2, -0.002);
  EXPECT_EQ(k.Betongesetz.fct, 0.0);
  EXPECT_EQ(k.Betongesetz.Sargin, 0);
  for (const StbStahlGesetz& s : k.Stahlgesetz) {
    EXPECT_EQ(s.fy_z, 500000.0);
    EXPECT_EQ(s.E_d, 2.1e8);
    EXPECT_EQ(s.eps_u2, 0.003);
    EXPECT_EQ(s.Verdraengung, 0);
  }
  EXPECT_EQ(k.Bezugswert, 100.0);
  EXPECT_EQ(k.Anzahl_Zusatzstaebe, 0);
  EXPECT_EQ(k.Zusatzstab_A[49], 0.0);
  EXPECT_EQ(k.Kontext_Flags, 0);
}

TEST(KernelContext, RectangleFromCentimetres) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 0, 20, 100, 0, 0, 0, 0, 3, 4, -1, nullptr), 1);
  EXPECT_DOUBLE_EQ(k.Hoehe, 0.2);
  EXPECT_EQ(k.Anzahl_Zonen, 1);
  EXPECT_DOUBLE_EQ(k.Zone_b_oben[0], 1.0);
  EXPECT_DOUBLE_EQ(k.Lage1_z, 0.03);
  EXPECT_DOUBLE_EQ(k.Lage2_z, 0.16);
  EXPECT_DOUBLE_EQ(k.Bezugsachse, -0.01);  // the callers store the centroid themselves
  EXPECT_EQ(k.Anzahl_Zusatzstaebe, 2);
  EXPECT_DOUBLE_EQ(k.Zusatzstab_z[0], 0.16);
  EXPECT_DOUBLE_EQ(k.Zusatzstab_z[1], 0.03);
  EXPECT_EQ(k.Zusatzstab_A[0], 0.0);
  EXPECT_EQ(k.Kreis_Kennung, 0.0);
  // Without a material set the laws keep the defaults.
  EXPECT_EQ(k.Betongesetz.fc, 17500.0);
}

TEST(KernelContext, TAndISectionsStackTheirZones) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  // T: h 60, web 30, flange 15 deep and 120 wide: Ac = 0.15·1.2 + 0.45·0.3 = 0.315 m².
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 1, 60, 30, 15, 120, 0, 0, 5, 5, 20, nullptr), 1);
  ASSERT_EQ(k.Anzahl_Zonen, 2);
  EXPECT_DOUBLE_EQ(k.Zone_z_unten[0], 0.15);
  EXPECT_DOUBLE_EQ(k.Zone_b_Achse[0], 1.2);
  EXPECT_DOUBLE_EQ(k.Zone_z_oben[1], 0.15);
  EXPECT_DOUBLE_EQ(k.Zone_z_unten[1], 0.6);
  EXPECT_DOUBLE_EQ(k.Zone_b_unten[1], 0.3);
  EXPECT_NEAR(Zonenflaeche(k), 0.315, 1e-12);
  EXPECT_DOUBLE_EQ(k.Bezugsachse, 0.2);
  EXPECT_DOUBLE_EQ(k.Lage2_z, 0.55);
  // I: h 80, top flange 10 × 60, web 20, bottom flange 15 × 40:
  // Ac = 0.1·0.6 + 0.55·0.2 + 0.15·0.4 = 0.23 m².
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 2, 80, 20, 10, 60, 15, 40, 4, 6, 40, nullptr), 1);
  ASSERT_EQ(k.Anzahl_Zonen, 3);
  EXPECT_DOUBLE_EQ(k.Zone_z_unten[1], 0.65);
  EXPECT_DOUBLE_EQ(k.Zone_b_Achse[2], 0.4);
  EXPECT_NEAR(Zonenflaeche(k), 0.23, 1e-12);
  EXPECT_DOUBLE_EQ(k.Lage2_z, 0.74);
}

TEST(KernelContext, FullCircleHasTheCirclesArea) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  // R = 30 cm, bar ring 5 cm inside the outer face.
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 3, 30, 0, 0, 0, 0, 0, 0, 5, -1, nullptr), 1);
  EXPECT_EQ(k.Anzahl_Zonen, 64);
  // R' = 0.3 · sqrt(π / (64 sin(π/64))) = 0.30006025.
  const double faktor = std::sqrt(std::numbers::pi / (64.0 * std::sin(std::numbers::pi / 64.0)));
  EXPECT_NEAR(k.Hoehe, 0.6 * faktor, 1e-15);
  EXPECT_NEAR(k.Hoehe, 0.60012050, 1e-8);
  EXPECT_NEAR(k.Bezugsachse, 0.30006025, 1e-8);
  EXPECT_NEAR(Kreis_Radiuszuschlag, 0.00006025, 1e-8);
  EXPECT_NEAR(Zonenflaeche(k), std::numbers::pi * 0.09, 1e-12);
  EXPECT_DOUBLE_EQ(k.Ring_aussen_r, 0.25);
  EXPECT_EQ(k.Ring_innen_r, 0.0);
  EXPECT_EQ(k.Lage1_z, 0.0);
  EXPECT_EQ(k.Lage2_z, 0.0);
  EXPECT_EQ(k.Zusatzstab_z[0], 0.0);
  EXPECT_EQ(k.Kreis_Kennung, -1.0);
  // The width lines pass through both boundary widths of every zone.
  for (int i = 0; i < 64; ++i) {
    EXPECT_NEAR(k.Zone_b_Achse[i] + k.Zone_b_Steigung[i] * k.Zone_z_oben[i], k.Zone_b_oben[i], 1e-12);
    EXPECT_NEAR(k.Zone_b_Achse[i] + k.Zone_b_Steigung[i] * k.Zone_z_unten[i], k.Zone_b_unten[i], 1e-12);
  }
}

TEST(KernelContext, RingLosesTheHolesChordInsideItsDepthRange) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  // Outer radius 50 cm, inner 30 cm; inner bars 4 cm from the inner face, outer 5 cm.
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 3, 50, 0, 30, 0, 0, 0, 4, 5, -1, nullptr), 1);
  const double f = 1.0002008339103527, Ra = 0.5 * f, Ri = 0.3 * f;
  for (int i = 0; i <= 64; ++i) {
    const double theta = i * std::numbers::pi / 64.0;
    const double z = Ra * (1.0 - std::cos(theta));
    double w = 2.0 * Ra * std::sin(theta);
    if (std::fabs(Ra - z) < Ri) w -= 2.0 * std::sqrt(Ri * Ri - (Ra - z) * (Ra - z));
    const double b = i < 64 ? k.Zone_b_oben[i] : k.Zone_b_unten[63];
    EXPECT_NEAR(b, w, 1e-12) << i;
  }
  EXPECT_EQ(k.Zone_b_oben[0], 0.0);      // top point: full chord (0)
  EXPECT_NEAR(k.Zone_b_oben[32], 2 * (Ra - Ri), 1e-12);  // the middle: two walls
  // The polygon of the chords comes close to the ring's area π (0.5² − 0.3²) (the hole is
  // cut as straight lines between the points).
  EXPECT_NEAR(Zonenflaeche(k), std::numbers::pi * 0.16, 0.003);
  EXPECT_DOUBLE_EQ(k.Ring_aussen_r, 0.45);
  EXPECT_DOUBLE_EQ(k.Ring_innen_r, 0.34);
}

TEST(KernelContext, KindOutsideZeroToThreeIsRefusedAndWritesNothing) {
  StbQuerschnittKontext k, vorher;
  Init_StbQuerschnittKontext(&k);
  k.Bezugsachse = 0.123;
  std::memcpy(&vorher, &k, sizeof k);
  for (int art : {-1, 4, 5, 99}) {
    EXPECT_EQ(Set_StbQuerschnittKontext(&k, art, 20, 100, 0, 0, 0, 0, 3, 4, 10, nullptr), 0);
    EXPECT_EQ(std::memcmp(&vorher, &k, sizeof k), 0) << art;
  }
  EXPECT_EQ(Set_StbQuerschnittKontext(nullptr, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, nullptr), 0);
}

TEST_F(Material, LawsComeFromTheMaterialSetInKernelUnits) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  m.beton[0].schwinden = 0.4;  // applied shrinkage, ‰
  m.beton_verdraengung = 1;
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m), 1);
  const StbBetonGesetz& b = k.Betongesetz;
  EXPECT_DOUBLE_EQ(b.fc, 17000.0);
  EXPECT_DOUBLE_EQ(b.eps_c2, -0.002);
  EXPECT_DOUBLE_EQ(b.eps_cu, -0.0035);
  EXPECT_DOUBLE_EQ(b.Exponent, 2.0);
  EXPECT_DOUBLE_EQ(b.eps_0, 0.0004);
  EXPECT_EQ(b.Sargin, 0);
  // No tensile strength in the set: the tensile law stays as it was (none after Init).
  EXPECT_EQ(b.fct, 0.0);
  EXPECT_EQ(b.eps_ctu, 0.0);
  // Law 1 (upper layer) from the second steel, laws 2 to 4 from the first.
  EXPECT_DOUBLE_EQ(k.Stahlgesetz[0].fy_z, 400000.0);
  EXPECT_DOUBLE_EQ(k.Stahlgesetz[0].k_z, 1.0);
  for (int i = 1; i < 4; ++i) {
    const StbStahlGesetz& s = k.Stahlgesetz[i];
    EXPECT_DOUBLE_EQ(s.fy_z, 434782.6);
    EXPECT_DOUBLE_EQ(s.fy_d, 434782.6);
    EXPECT_DOUBLE_EQ(s.k_z, 1.08);
    EXPECT_DOUBLE_EQ(s.k_d, 1.08);
    EXPECT_DOUBLE_EQ(s.eps_u_z, 0.025);
    EXPECT_DOUBLE_EQ(s.eps_u_d, 0.025);
    EXPECT_DOUBLE_EQ(s.eps_u2, 0.00217);
    EXPECT_DOUBLE_EQ(s.E_z, 2e8);
    EXPECT_EQ(s.Verdraengung, 1);
  }
  EXPECT_DOUBLE_EQ(k.Bezugsachse, 0.1);
}

TEST_F(Material, TensileStrengthAndSarginLaw) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  m.beton[0].werte[BETON_WERT_FCT] = 2.9;      // MN/m²
  m.beton[0].werte[BETON_WERT_EPS_CTU] = 0.2;  // ‰
  m.beton[0].werte[BETON_WERT_EPS_CT] = 0.1;
  m.beton[0].gesetz = 1;
  m.beton[0].n = 2.3;
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m), 1);
  EXPECT_DOUBLE_EQ(k.Betongesetz.fct, 2900.0);
  EXPECT_DOUBLE_EQ(k.Betongesetz.eps_ctu, 0.0002);
  EXPECT_DOUBLE_EQ(k.Betongesetz.eps_ct, 0.0001);
  EXPECT_EQ(k.Betongesetz.Sargin, 1);
  EXPECT_DOUBLE_EQ(k.Betongesetz.Exponent, 2.3);
  // A later set without tensile strength keeps the tensile law.
  m.beton[0].werte[BETON_WERT_FCT] = 0.0005;
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m), 1);
  EXPECT_DOUBLE_EQ(k.Betongesetz.fct, 2900.0);
}

TEST_F(Material, OneSteelServesAllFourLaws) {
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  m.anzahl_stahl = 1;  // the second record is not there
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m), 1);
  for (const StbStahlGesetz& s : k.Stahlgesetz) EXPECT_DOUBLE_EQ(s.fy_z, 434782.6);
  m.anzahl_stahl = 2;
}

TEST(KernelContext, ResetOfTheGlobals) {
  StbKontext_Arbeit.Hoehe = 3.0;
  Gespiegelter_Kontext.Lage1_z = 1.0;
  Kreis_Radiuszuschlag = 0.5;
  Reset_StbKernel_Globale();
  EXPECT_EQ(StbKontext_Arbeit.Hoehe, 0.0);
  EXPECT_EQ(Gespiegelter_Kontext.Lage1_z, 0.0);
  EXPECT_EQ(Kreis_Radiuszuschlag, 0.0);
}

}  // namespace
