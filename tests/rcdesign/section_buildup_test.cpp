// Section build-up of the design: gross values of the record against closed forms, the
// reinforcement points of layers and rings, the layers of the plate directions, the concrete
// law block and the cracking-moment combinations Mcr = fctm · W by hand.
#include "rcdesign/section_buildup.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <cmath>
#include <numbers>

#include "rcdesign/design_workspace.h"

namespace {

struct Aufbau : rcdesign_test::RcdesignResetTest {
  StbBemessungsSatz satz{};
  StbQuerschnittKontext ctx{};

  void SetUp() override {
    RcdesignResetTest::SetUp();
    Init_StbBemessungsSatz(&satz);
    ASSERT_EQ(Create_StbMaterialSatz(&satz.Materialsatz, 1, 2), 0);
    satz.Materialsatz.neu = 1;
    Init_StbQuerschnittKontext(&ctx);
  }
  void TearDown() override {
    Free_StbLastkombinationen(&satz);
    Free_StbMaterialSatz(&satz.Materialsatz);
    RcdesignResetTest::TearDown();
  }

  void Setze_Querschnitt(int art, std::initializer_list<double> abm, double d1 = 0.0, double d2 = 0.0) {
    satz.Querschnittstyp = art;
    int i = 0;
    for (double a : abm) satz.Abmessungen[i++] = a;
    satz.Achsabstand_1 = d1;
    satz.Achsabstand_2 = d2;
    const double* a = satz.Abmessungen;
    const int kern_art = art >= 5 ? 0 : art;
    // Kernel order: depth, width, flange thickness, flange width, bottom flange thickness and
    // width (rectangle: a = h, b = width).
    if (art == 3) {
      ASSERT_EQ(Set_StbQuerschnittKontext(&ctx, 3, a[0], 0, a[1], 0, 0, 0, d1, d2, -1, nullptr), 1);
    } else if (art != 4) {
      ASSERT_EQ(Set_StbQuerschnittKontext(&ctx, kern_art, a[0], a[3], a[1], a[4], a[2], a[5], d1, d2,
                                          -1, nullptr),
                1);
    }
  }

  void Lasten(int n) {
    ASSERT_EQ(Create_StbLastkombinationen(&satz.Lastkombinationen, n), -1);
    satz.Anzahl_Lastkombinationen = n;
    for (int i = 0; i < n; ++i) {
      satz.Lastkombinationen[i].Faktor = 1.0;
      satz.Lastkombinationen[i].N = -100.0 - i;
      satz.Lastkombinationen[i].M = 10.0 + i;
    }
  }
};

// Gross values of the record: I in cm⁴ × 10⁻⁴, zs in cm, the kernel's centroid in m.
TEST_F(Aufbau, GrossValuesOfTheSectionKinds) {
  struct Fall {
    const char* name;
    int art;
    std::initializer_list<double> abm;
    double I_cm4, zs;
  };
  const Fall faelle[] = {
      // Rectangle h 20, b 100: 100·20³/12 = 66666.67 cm⁴, zs = 10.
      {"Rechteck", 0, {20, 0, 0, 100}, 100.0 * 8000 / 12, 10},
      // The plate kinds take the rectangle h × fourth dimension: 100·30³/12 = 225000.
      {"Platte", 5, {30, 0, 0, 100}, 225000, 15},
      {"Scheibe", 6, {30, 0, 0, 100}, 225000, 15},
      {"Schale", 7, {30, 0, 0, 100}, 225000, 15},
      // T h 60, flange 15 × 100, web 30: about the top face
      // I0 = 100·15³/3 + 30·(60³ − 15³)/3 = 2238750; zs = 61875/2850 = 21.7105;
      // I = I0 − A zs² = 895411.18.
      {"Plattenbalken", 1, {60, 15, 0, 30, 100}, 2238750 - 61875.0 * 61875.0 / 2850, 61875.0 / 2850},
      // Symmetric I h 60, flanges 10 × 50, web 20: I = (50·60³ − 30·40³)/12 = 740000, zs 30.
      {"I-Profil", 2, {60, 10, 10, 20, 50, 50}, 740000, 30},
      // I h 80: top 15 × 60, bottom 20 × 40, web 20; zs = 96500/2600 = 37.1154;
      // I0 = 67500 + 1417500 + 3946666.67, I = I0 − A zs² = 1850032.05.
      {"I-Profil unsymmetrisch", 2, {80, 15, 20, 20, 60, 40}, 5431666.0 + 2.0 / 3.0 - 96500.0 * 96500.0 / 2600,
       96500.0 / 2600},
      // Circle r 30: π 30⁴/4 = 636172.51, zs = r.
      {"Kreis", 3, {30, 0}, std::numbers::pi * 810000 / 4, 30},
      // Ring r 30, ri 20: π (60⁴ − 40⁴)/64 = 510508.81.
      {"Kreisring", 3, {30, 20}, std::numbers::pi * (12960000 - 2560000) / 64, 30},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Setze_Querschnitt(f.art, f.abm, 3, 4);
    EXPECT_EQ(Set_Bruttowerte_Bemessung(&satz, &ctx), 1);
    EXPECT_NEAR(satz.Traegheitsmoment, f.I_cm4 * 1e-4, 1e-9 * f.I_cm4 * 1e-4);
    EXPECT_NEAR(satz.Schwerpunktabstand, f.zs, 1e-12 * f.zs);
    EXPECT_NEAR(ctx.Bezugsachse, f.zs * 0.01, 1e-14);
  }
}

TEST_F(Aufbau, GrossValuesOfDegenerateSections) {
  // A ring whose inner radius is below 0.001 cm is a full circle.
  Setze_Querschnitt(3, {30, 0.0005}, 3, 4);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  EXPECT_DOUBLE_EQ(satz.Traegheitsmoment, std::numbers::pi * 810000 / 4 * 1e-4);

  // A T-section without flange width has no gross values: I, zs and the centroid are 0.
  Setze_Querschnitt(1, {60, 15, 0, 30, 0}, 3, 4);
  ctx.Bezugsachse = 0.3;
  EXPECT_EQ(Set_Bruttowerte_Bemessung(&satz, &ctx), 1);
  EXPECT_EQ(satz.Traegheitsmoment, 0.0);
  EXPECT_EQ(satz.Schwerpunktabstand, 0.0);
  EXPECT_EQ(ctx.Bezugsachse, 0.0);

  // The same for an I-section whose web has no height (flanges as deep as the section).
  Setze_Querschnitt(2, {20, 10, 10, 20, 50, 50}, 3, 4);
  ctx.Bezugsachse = 0.3;
  EXPECT_EQ(Set_Bruttowerte_Bemessung(&satz, &ctx), 1);
  EXPECT_EQ(satz.Traegheitsmoment, 0.0);
  EXPECT_EQ(ctx.Bezugsachse, 0.0);

  // Kind 4 computes nothing and keeps what stands.
  Setze_Querschnitt(4, {20, 0, 0, 100});
  satz.Traegheitsmoment = 7.0;
  satz.Schwerpunktabstand = 8.0;
  ctx.Bezugsachse = 0.09;
  EXPECT_EQ(Set_Bruttowerte_Bemessung(&satz, &ctx), 0);
  EXPECT_EQ(satz.Traegheitsmoment, 7.0);
  EXPECT_EQ(satz.Schwerpunktabstand, 8.0);
  EXPECT_EQ(ctx.Bezugsachse, 0.09);
}

TEST_F(Aufbau, TwoLayersBecomeTwoPoints) {
  // Rectangle h 20 with the layers 3 cm from the top and 4 cm from the bottom: the lower
  // layer (0.16 m) is point 0 with area 0, the upper (0.03 m) point 1 with area 1.
  Setze_Querschnitt(0, {20, 0, 0, 100}, 3, 4);
  satz.Lagenflaechen[0] = 5e-4;
  satz.Lagenflaechen[1] = 2e-4;
  Set_Bewehrungspunkte(&satz, &ctx);
  ASSERT_EQ(Bewehrungspunkte.Anzahl, 2);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.z[0], 0.16);
  EXPECT_EQ(Bewehrungspunkte.A[0], 5e-4);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.z[1], 0.03);
  EXPECT_EQ(Bewehrungspunkte.A[1], 2e-4);
  EXPECT_DOUBLE_EQ(ctx.Lage1_z, 0.03);
  EXPECT_DOUBLE_EQ(ctx.Lage2_z, 0.16);
}

// Ring r 30, ri 20 with the inner bars 4 cm from the inner face and the outer bars 5 cm from
// the outer face: rings of 0.24 m and 0.25 m around the centroid 0.30 m.
struct Ringe : Aufbau {
  void Bauen(double A_aussen, double A_innen) {
    Setze_Querschnitt(3, {30, 20}, 4, 5);
    satz.Lagenflaechen[0] = A_aussen;
    satz.Lagenflaechen[1] = A_innen;
    Set_Bruttowerte_Bemessung(&satz, &ctx);
    Set_Bewehrungspunkte(&satz, &ctx);
  }
};

TEST_F(Ringe, EqualAreasGiveTwoFullRings) {
  Bauen(32e-4, 32e-4);
  ASSERT_EQ(Bewehrungspunkte.Anzahl, 64);
  double summe = 0.0, moment = 0.0, zmin = 1.0, zmax = 0.0;
  for (int k = 0; k < 64; ++k) {
    summe += Bewehrungspunkte.A[k];
    moment += Bewehrungspunkte.A[k] * (Bewehrungspunkte.z[k] - 0.30);
    zmin = std::min(zmin, Bewehrungspunkte.z[k]);
    zmax = std::max(zmax, Bewehrungspunkte.z[k]);
  }
  // Both areas in full, centred on the centroid, the outer ring reaching 0.30 ± 0.25.
  EXPECT_NEAR(summe, 64e-4, 1e-15);
  EXPECT_NEAR(moment, 0.0, 1e-15);
  EXPECT_NEAR(zmin, 0.05, 1e-15);
  EXPECT_NEAR(zmax, 0.55, 1e-15);
  // Inner bars first: bar 8 of 32 at a quarter turn lies r below the centroid.
  EXPECT_NEAR(Bewehrungspunkte.z[8], 0.30 + 0.24, 1e-15);
  EXPECT_NEAR(Bewehrungspunkte.z[32 + 8], 0.30 + 0.25, 1e-15);
  EXPECT_NEAR(Bewehrungspunkte.z[32 + 4], 0.30 + 0.25 * std::sin(std::numbers::pi / 4), 1e-15);
  EXPECT_EQ(Bewehrungspunkte.A[0], 1e-4);
  EXPECT_DOUBLE_EQ(ctx.Lage1_z, 0.05);
  EXPECT_DOUBLE_EQ(ctx.Lage2_z, 0.55);
}

TEST_F(Ringe, InnerBarCountFollowsTheAreaRatio) {
  // Inner area 0.3 × outer: 32 × 0.3 = 9.6 → 9 inner bars of A1/9 each at angles k·2π/9.
  Bauen(32e-4, 0.3 * 32e-4);
  ASSERT_EQ(Bewehrungspunkte.Anzahl, 9 + 32);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.A[0], 0.3 * 32e-4 / 9);
  EXPECT_NEAR(Bewehrungspunkte.z[2], 0.30 + 0.24 * std::sin(2 * 2 * std::numbers::pi / 9), 1e-15);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.A[9], 1e-4);
  EXPECT_NEAR(Bewehrungspunkte.z[9], 0.30, 1e-15);

  // Inner area larger than the outer one by more than 0.001 m²: the outer ring only.
  Bauen(1e-3, 2.5e-3);
  EXPECT_EQ(Bewehrungspunkte.Anzahl, 32);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.A[0], 1e-3 / 32);

  // An inner area of 1e-5 m² or less is not used.
  Bauen(32e-4, 1e-5);
  EXPECT_EQ(Bewehrungspunkte.Anzahl, 32);

  // No outer area but a small inner one: a full inner ring, no division by zero.
  Bauen(0.0, 5e-4);
  ASSERT_EQ(Bewehrungspunkte.Anzahl, 64);
  EXPECT_DOUBLE_EQ(Bewehrungspunkte.A[0], 5e-4 / 32);
  EXPECT_EQ(Bewehrungspunkte.A[32], 0.0);
}

TEST_F(Aufbau, PlateCombinationsTakeTheLayersOfTheirDirection) {
  // Slab h 30: first direction 3 cm from the top and 4 cm from the bottom, second 5 and 6.
  Setze_Querschnitt(5, {30, 0, 0, 100}, 3, 4);
  satz.Achsabstand_Richtung2[0] = 5;
  satz.Achsabstand_Richtung2[1] = 6;
  for (int k = 0; k < 4; ++k) satz.Lagenflaechen[k] = (k + 1) * 1e-4;

  // n_kr combinations per group, two directions: the first half of each group is direction 0.
  struct Fall {
    int art, n_kr, i, richtung;
  };
  const Fall faelle[] = {{5, 4, 0, 0}, {5, 4, 1, 0}, {5, 4, 2, 1}, {5, 4, 3, 1}, {5, 4, 4, 0},
                         {5, 4, 6, 1}, {6, 2, 0, 0}, {6, 2, 1, 1}, {6, 2, 5, 1}, {7, 8, 3, 0},
                         {7, 8, 4, 1}, {7, 8, 11, 0}, {7, 8, 12, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "art " << f.art << " i " << f.i);
    satz.Querschnittstyp = f.art;
    ASSERT_EQ(Set_Bewehrungspunkte_Richtung(&satz, &ctx, f.i, f.n_kr, 4), f.richtung);
    const double oben = f.richtung == 0 ? 0.03 : 0.05;
    const double unten = f.richtung == 0 ? 0.26 : 0.24;
    EXPECT_DOUBLE_EQ(ctx.Lage1_z, oben);
    EXPECT_DOUBLE_EQ(ctx.Lage2_z, unten);
    ASSERT_EQ(Bewehrungspunkte.Anzahl, 2);
    EXPECT_DOUBLE_EQ(Bewehrungspunkte.z[0], unten);
    EXPECT_DOUBLE_EQ(Bewehrungspunkte.z[1], oben);
    EXPECT_EQ(Bewehrungspunkte.A[0], satz.Lagenflaechen[2 * f.richtung]);
    EXPECT_EQ(Bewehrungspunkte.A[1], satz.Lagenflaechen[2 * f.richtung + 1]);
  }

  // Other kinds have one direction: nothing changes.
  satz.Querschnittstyp = 0;
  ctx.Lage1_z = 0.07;
  EXPECT_EQ(Set_Bewehrungspunkte_Richtung(&satz, &ctx, 2, 1, 2), -1);
  EXPECT_EQ(ctx.Lage1_z, 0.07);
}

TEST_F(Aufbau, ConcreteLawBlock) {
  satz.Gesetzwerte[0] = -2.0;
  satz.Gesetzwerte[1] = -3.5;
  satz.Gesetzwerte[2] = 25.0;
  Zielkraefte = {10.0, 20.0, 30.0};
  Set_Betongesetz_Block(&satz);
  EXPECT_EQ(Betongesetz_Block[0], -2.0);
  EXPECT_EQ(Betongesetz_Block[1], -3.5);
  EXPECT_EQ(Betongesetz_Block[2], 25.0);
  EXPECT_EQ(Betongesetz_Block[3], 2.0);
  EXPECT_EQ(Zielkraefte.Weiterer_Wert, 0.0);
  EXPECT_EQ(Zielkraefte.N, 10.0);
}

// Cracking moments Mcr = fctm · W with W = I/(h − zs) for the bottom fibre and I/zs for the
// top fibre; fctm in MN/m² = 1000 kN/m², W in cm³ = 1e-6 m³, so Mcr [kNm] = fctm · W · 1e-3.
TEST_F(Aufbau, CrackingMomentsOfARectangle) {
  // C25/30, fctm = 2.6 MN/m²; rectangle 20 × 100: W = 100·20²/6 = 6666.67 cm³,
  // Mcr = 2.6 · 6666.67 · 1e-3 = 17.333 kNm on both sides.
  satz.Materialsatz.beton[0].fctm = 2.6;
  Setze_Querschnitt(0, {20, 0, 0, 100}, 3, 4);
  Lasten(3);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  ASSERT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 0);
  const StbLastkombination* L = satz.Lastkombinationen;
  EXPECT_EQ(L[0].N, -100.0);  // the ordinary combination stays
  EXPECT_EQ(L[0].M, 10.0);
  EXPECT_EQ(L[1].N, 0.0);
  EXPECT_NEAR(L[1].M, 17.333333333333333, 1e-12);
  EXPECT_EQ(L[2].N, 0.0);
  EXPECT_NEAR(L[2].M, -17.333333333333333, 1e-12);
  EXPECT_EQ(L[1].Faktor, 1.0);
}

TEST_F(Aufbau, CrackingMomentsOfATAndACircle) {
  // C30/37, fctm = 2.9 MN/m².
  satz.Materialsatz.beton[0].fctm = 2.9;
  // T h 60 (flange 15 × 100, web 30): I = 895411.18 cm⁴, zs = 21.7105, h − zs = 38.2895:
  // bottom 2.9 · 895411.18/38.2895 · 1e-3 = 67.817 kNm, top −2.9 · 895411.18/21.7105 · 1e-3
  // = −119.605 kNm.
  Setze_Querschnitt(1, {60, 15, 0, 30, 100}, 3, 4);
  Lasten(2);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  ASSERT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 2), 0);
  EXPECT_NEAR(satz.Lastkombinationen[0].M, 67.8173969072165, 1e-9);
  EXPECT_NEAR(satz.Lastkombinationen[1].M, -119.60522727272729, 1e-9);
  EXPECT_EQ(satz.Lastkombinationen[0].N, 0.0);

  // Circle r 30: the depth is the diameter 60, W = π r³/4 = 21205.75 cm³ on both sides,
  // Mcr = 2.9 · 21205.75 · 1e-3 = 61.497 kNm.
  Free_StbLastkombinationen(&satz);
  Setze_Querschnitt(3, {30, 0}, 4, 5);
  Lasten(2);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  ASSERT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 0);
  EXPECT_NEAR(satz.Lastkombinationen[0].M, 61.49667619402019, 1e-9);
  EXPECT_NEAR(satz.Lastkombinationen[1].M, -61.49667619402019, 1e-9);
}

TEST_F(Aufbau, CrackingMomentsOfThePlateKinds) {
  // Slab h 30, b 100, fctm 2.6: W = 100·30²/6 = 15000 cm³, Mcr = 39.0 kNm.
  satz.Materialsatz.beton[0].fctm = 2.6;
  for (int art : {5, 6, 7}) {
    SCOPED_TRACE(art);
    Free_StbLastkombinationen(&satz);
    Setze_Querschnitt(art, {30, 0, 0, 100}, 3, 4);
    Lasten(6);
    Set_Bruttowerte_Bemessung(&satz, &ctx);
    ASSERT_EQ(Set_Rissmoment_Kombinationen(&satz, 4, 1), 0);
    const StbLastkombination* L = satz.Lastkombinationen;
    EXPECT_EQ(L[1].M, 11.0);  // n0 = 6 − 4 = 2
    EXPECT_NEAR(L[2].M, 39.0, 1e-12);
    EXPECT_NEAR(L[3].M, -39.0, 1e-12);
    if (art == 6) {
      // One pair only: the last two items stay as they were.
      EXPECT_EQ(L[4].M, 14.0);
      EXPECT_EQ(L[5].M, 15.0);
    } else {
      EXPECT_NEAR(L[4].M, 39.0, 1e-12);
      EXPECT_NEAR(L[5].M, -39.0, 1e-12);
      EXPECT_EQ(L[5].N, 0.0);
    }
  }
}

TEST_F(Aufbau, CrackingMomentsOnlyWhereTheStandardAsksForThem) {
  satz.Materialsatz.beton[0].fctm = 2.6;
  Setze_Querschnitt(0, {20, 0, 0, 100}, 3, 4);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  NadEc2* nad = satz.Materialsatz.nad;
  ASSERT_NE(nad, nullptr);

  struct Fall {
    const char* name;
    int modus, en1, en2, oenorm, basis;
    bool ohne_nad;
    bool geschrieben;
  };
  const Fall faelle[] = {
      {"DIN 1045-1, Modus 1", 1, 0, 0, 0, 0, false, true},
      {"DIN 1045-1, Modus 2", 2, 0, 0, 0, 0, false, true},
      {"Modus 0", 0, 0, 0, 0, 0, false, false},
      {"Modus 3", 3, 0, 0, 0, 0, false, false},
      {"EN 1992-1-1 mit Anhang", 1, 1, 0, 0, 0, false, false},
      {"EN 1992-2 mit Anhang", 1, 0, 1, 0, 0, false, false},
      {"EN 1992-1-1, erster Schalter gesetzt", 1, 1, 0, 0, 1, false, true},
      {"EN 1992-1-1 ohne Anhang", 1, 1, 0, 0, 0, true, true},
      {"ÖNORM", 1, 0, 0, 1, 1, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Free_StbLastkombinationen(&satz);
    Lasten(3);
    StbMaterialSatz& m = satz.Materialsatz;
    m.en1992_1 = f.en1;
    m.en1992_2 = f.en2;
    m.oenorm = f.oenorm;
    nad->basis = f.basis;
    m.nad = f.ohne_nad ? nullptr : nad;
    EXPECT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, f.modus), 0);
    m.nad = nad;
    if (f.geschrieben) {
      EXPECT_NEAR(satz.Lastkombinationen[1].M, 17.333333333333333, 1e-12);
    } else {
      EXPECT_EQ(satz.Lastkombinationen[1].M, 11.0);
      EXPECT_EQ(satz.Lastkombinationen[2].M, 12.0);
    }
  }
}

TEST_F(Aufbau, CrackingMomentsRefusedWithoutRoomOrConcrete) {
  satz.Materialsatz.beton[0].fctm = 2.6;
  Setze_Querschnitt(0, {20, 0, 0, 100}, 3, 4);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  // Fewer combinations than layers: refused, nothing written.
  Lasten(1);
  EXPECT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 1);
  EXPECT_EQ(satz.Lastkombinationen[0].M, 10.0);
  // No load array at all.
  Free_StbLastkombinationen(&satz);
  satz.Anzahl_Lastkombinationen = 2;
  EXPECT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 1);
  satz.Anzahl_Lastkombinationen = 0;
  // No concrete record to take fctm from.
  Lasten(2);
  satz.Materialsatz.anzahl_beton = 0;
  EXPECT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 1);
  satz.Materialsatz.anzahl_beton = 1;
  EXPECT_EQ(satz.Lastkombinationen[0].M, 10.0);
  EXPECT_EQ(satz.Lastkombinationen[1].M, 11.0);
}

TEST_F(Aufbau, CrackingMomentOfASectionWithoutGrossValuesIsZero) {
  // T without flange: I = zs = 0, so neither side has a lever; the moments are 0, not NaN.
  satz.Materialsatz.beton[0].fctm = 2.6;
  Setze_Querschnitt(1, {60, 15, 0, 30, 0}, 3, 4);
  Lasten(2);
  Set_Bruttowerte_Bemessung(&satz, &ctx);
  ASSERT_EQ(Set_Rissmoment_Kombinationen(&satz, 2, 1), 0);
  EXPECT_EQ(satz.Lastkombinationen[0].M, 0.0);
  EXPECT_EQ(satz.Lastkombinationen[1].M, 0.0);
}

TEST_F(Aufbau, WholeBuildUpInItsOrder) {
  // Rectangle 20 × 100, fctm 2.6, mode 1: values, points, law block and cracking moments.
  satz.Materialsatz.beton[0].fctm = 2.6;
  Setze_Querschnitt(0, {20, 0, 0, 100}, 3, 4);
  satz.Lagenflaechen[0] = 3e-4;
  satz.Lagenflaechen[1] = 1e-4;
  satz.Gesetzwerte[2] = 5.0;
  Lasten(3);
  EXPECT_EQ(Build_Querschnitt_Bemessung(&satz, &ctx, 2, 1), 0);
  EXPECT_NEAR(satz.Traegheitsmoment, 6.6666666666666667, 1e-12);
  EXPECT_DOUBLE_EQ(ctx.Bezugsachse, 0.10);
  EXPECT_EQ(Bewehrungspunkte.Anzahl, 2);
  EXPECT_EQ(Bewehrungspunkte.A[0], 3e-4);
  EXPECT_EQ(Betongesetz_Block[2], 5.0);
  EXPECT_EQ(Betongesetz_Block[3], 2.0);
  EXPECT_NEAR(satz.Lastkombinationen[1].M, 17.333333333333333, 1e-12);

  Reset_StbBemessung_Arbeitsfelder();
  EXPECT_EQ(Bewehrungspunkte.Anzahl, 0);
  EXPECT_EQ(Betongesetz_Block[3], 0.0);
}

}  // namespace
