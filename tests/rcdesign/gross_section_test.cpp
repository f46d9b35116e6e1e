// Gross section values of the standard sections against closed forms, and the stresses of the
// uncracked section (σ = N/A + M z/I, τ = V S/(b I), principal stresses) against hand
// calculations.
#include "rcdesign/gross_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Werte {
  double A, I, zs, I2, Iyz;
};

Werte Werte_von(int art, double h, double bw, double hf, double bf, double hf2, double bf2,
                int* rc = nullptr) {
  Werte w{-1, -1, -1, -1, -1};
  const int r = Calc_Querschnittswerte(art, h, bw, hf, bf, hf2, bf2, &w.A, &w.I, &w.zs, &w.I2, &w.Iyz);
  if (rc != nullptr) *rc = r;
  return w;
}

struct Spannungen {
  double s1, s2, tau, summe;
  int rc;
};

Spannungen Spannungen_von(int art, double h, double bw, double hf, double bf, double hf2,
                          double bf2, double N, double M, double V) {
  Spannungen s{-9, -9, -9, -9, -9};
  s.rc = Calc_Querschnittswerte_Bemessung(art, h, bw, hf, bf, hf2, bf2, N, M, V, &s.s1, &s.s2,
                                          &s.tau, &s.summe);
  return s;
}

constexpr double pi = std::numbers::pi;

// Each case with its closed form (cm, cm², cm⁴).
struct BruttoFall {
  const char* name;
  int art;
  double h, bw, hf, bf, hf2, bf2;
  double A, I, zs, I2;
};

const BruttoFall Faelle[] = {
    // Rectangle 20 × 100: A = 2000, zs = 10, I = 100·20³/12 = 66666.67, I2 = 20·100³/12.
    {"Rechteck", 0, 20, 100, 0, 0, 0, 0, 2000, 100.0 * 8000 / 12, 10, 20.0 * 1e6 / 12},
    // T-section h 60, web 30, flange 15 × 100: A = 1500 + 1350 = 2850;
    // zs = (1500·7.5 + 1350·37.5)/2850 = 61875/2850 = 21.7105;
    // about the top face I0 = 100·15³/3 + 30·(60³ − 15³)/3 = 112500 + 2126250 = 2238750,
    // I = I0 − A zs² = 895411.18; I2 = 15·100³/12 + 45·30³/12 = 1351250.
    {"Plattenbalken", 1, 60, 30, 15, 100, 0, 0, 2850, 2238750 - 61875.0 * 61875.0 / 2850,
     61875.0 / 2850, 1351250},
    // Symmetric I h 60, web 20, flanges 10 × 50: A = 2·500 + 40·20 = 1800, zs = 30,
    // I = (50·60³ − (50 − 20)·40³)/12 = (10800000 − 1920000)/12 = 740000;
    // I2 = 2·10·50³/12 + 40·20³/12 = 208333.33 + 26666.67 = 235000.
    {"I-Profil symmetrisch", 2, 60, 20, 10, 50, 10, 50, 1800, 740000, 30, 235000},
    // I h 80, web 20, top flange 15 × 60, bottom 20 × 40: parts 900 at 7.5, 20·45 = 900 at
    // 37.5, 800 at 70; A = 2600, zs = (6750 + 33750 + 56000)/2600 = 37.1154;
    // about the top face I0 = 60·15³/3 + 20·(60³ − 15³)/3 + 40·(80³ − 60³)/3
    //   = 67500 + 1417500 + 3946666.67 = 5431666.67, I = I0 − A zs² = 1850032.05;
    // I2 = 15·60³/12 + 45·20³/12 + 20·40³/12 = 270000 + 30000 + 106666.67 = 406666.67.
    {"I-Profil", 2, 80, 20, 15, 60, 20, 40, 2600, 5431666.0 + 2.0 / 3.0 - 96500.0 * 96500.0 / 2600,
     96500.0 / 2600, 406666.0 + 2.0 / 3.0},
    // Circle R 30: A = 900π = 2827.43, I = I2 = π 30⁴/4 = 636172.51, zs = R.
    {"Kreis", 3, 30, 0, 0, 0, 0, 0, 900 * pi, pi / 4 * 810000, 30, pi / 4 * 810000},
    // Ring R 30, r 20: A = 500π = 1570.80, I = I2 = π/4 (30⁴ − 20⁴) = 510508.81.
    {"Kreisring", 3, 30, 0, 20, 0, 0, 0, 500 * pi, pi / 4 * 650000, 30, pi / 4 * 650000},
    // T with the flange wider than deep is a rectangle when the flange has no thickness:
    // web 30 × 60 → A = 1800, zs = 30, I = 30·60³/12 = 540000.
    {"Plattenbalken ohne Gurt", 1, 60, 30, 0, 100, 0, 0, 1800, 540000, 30, 60.0 * 27000 / 12},
    // An I without its bottom flange is the T of the same top flange.
    {"I-Profil ohne Untergurt", 2, 60, 30, 15, 100, 0, 0, 2850, 2238750 - 61875.0 * 61875.0 / 2850,
     61875.0 / 2850, 1351250},
};

TEST(GrossSection, ValuesOfTheStandardSectionsAgainstClosedForms) {
  for (const BruttoFall& f : Faelle) {
    SCOPED_TRACE(f.name);
    int rc = -1;
    const Werte w = Werte_von(f.art, f.h, f.bw, f.hf, f.bf, f.hf2, f.bf2, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NEAR(w.A, f.A, 1e-9 * f.A);
    EXPECT_NEAR(w.I, f.I, 1e-9 * f.I);
    EXPECT_NEAR(w.zs, f.zs, 1e-12 * f.zs);
    EXPECT_NEAR(w.I2, f.I2, 1e-9 * f.I2);
    EXPECT_EQ(w.Iyz, 0.0);
  }
}

TEST(GrossSection, RoundedValuesOfTheWorkedExamples) {
  Werte t = Werte_von(1, 60, 30, 15, 100, 0, 0);
  EXPECT_NEAR(t.zs, 21.711, 5e-4);
  EXPECT_NEAR(t.I, 895411.18, 5e-3);
  Werte r = Werte_von(3, 30, 0, 20, 0, 0, 0);
  EXPECT_NEAR(r.A, 1570.80, 5e-3);
  EXPECT_NEAR(r.I, 510508.81, 5e-3);
  Werte q = Werte_von(0, 20, 100, 0, 0, 0, 0);
  EXPECT_NEAR(q.I, 66666.67, 5e-3);
  EXPECT_NEAR(q.I2, 1666666.67, 5e-3);
}

TEST(GrossSection, KindsWithoutValuesAndSectionsWithoutArea) {
  int rc = -1;
  // Kind 4 has no gross values: 0 and every output 0.
  Werte w = Werte_von(4, 20, 100, 0, 0, 0, 0, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(w.A, 0.0);
  EXPECT_EQ(w.zs, 0.0);
  // Kinds above 4: 1 with zeros.
  for (int art : {5, 6, 7, 12}) {
    w = Werte_von(art, 20, 100, 0, 0, 0, 0, &rc);
    EXPECT_EQ(rc, 1) << art;
    EXPECT_EQ(w.A + w.I + w.zs + w.I2 + w.Iyz, 0.0) << art;
  }
  // No positive area: zeros, and a negative dimension never yields a negative area.
  const double leer[][7] = {{0, 0, 100, 0, 0, 0, 0},    {0, 20, 0, 0, 0, 0, 0},
                            {0, -20, -100, 0, 0, 0, 0}, {1, 10, 30, 15, 0, 0, 0},
                            {2, 20, 20, 10, 0, 15, 0},  {3, 0, 0, 0, 0, 0, 0},
                            {3, 20, 0, 30, 0, 0, 0}};
  for (const auto& f : leer) {
    w = Werte_von(static_cast<int>(f[0]), f[1], f[2], f[3], f[4], f[5], f[6], &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(w.A, 0.0) << f[0] << " " << f[1];
    EXPECT_EQ(w.I, 0.0);
    EXPECT_EQ(w.zs, 0.0);
  }
  // A web of negative height (flange thicker than the depth) is left out: the flange alone.
  w = Werte_von(1, 10, 30, 15, 100, 0, 0);
  EXPECT_DOUBLE_EQ(w.A, 1500.0);
  EXPECT_DOUBLE_EQ(w.zs, 7.5);
  EXPECT_DOUBLE_EQ(w.I, 100.0 * 15 * 15 * 15 / 12);
}

TEST(GrossStresses, RectangleUnderNormalForceBendingAndShear) {
  // Rectangle 20 × 100: A = 2000 cm², I = 66666.67 cm⁴.
  // N = 100 kN alone: σ = 10·100/2000 = 0.5 MN/m² everywhere, no shear.
  Spannungen s = Spannungen_von(0, 20, 100, 0, 0, 0, 0, 100, 0, 0);
  EXPECT_EQ(s.rc, 1);
  EXPECT_NEAR(s.s1, 0.5, 1e-12);
  EXPECT_EQ(s.s2, 0.0);
  EXPECT_EQ(s.tau, 0.0);
  EXPECT_NEAR(s.summe, 0.5, 1e-12);

  // N = 100, M = 10, V = 50: σ(z) = 0.5 + 1000·10·z/66666.67 = 0.5 + 0.15 z;
  // bottom (z = 10) 2.0, top (z = −10) −1.0, both without shear;
  // τ at the centroid = 1.5 V/A = 10·50·10·(10 − 5)/66666.67 = 0.375.
  s = Spannungen_von(0, 20, 100, 0, 0, 0, 0, 100, 10, 50);
  EXPECT_NEAR(s.s1, 2.0, 1e-12);
  EXPECT_NEAR(s.s2, -1.0, 1e-12);
  EXPECT_NEAR(s.tau, 0.375, 1e-12);
  EXPECT_NEAR(s.summe, 2.0, 1e-12);

  // Pure shear V = 50: at the centroid σ1 = −σ2 = τ = 0.375, |σ1| + |σ2| = 0.75.
  // The sign of V does not change the magnitudes.
  for (double V : {50.0, -50.0}) {
    s = Spannungen_von(0, 20, 100, 0, 0, 0, 0, 0, 0, V);
    EXPECT_NEAR(s.s1, 0.375, 1e-12);
    EXPECT_NEAR(s.s2, -0.375, 1e-12);
    EXPECT_NEAR(s.tau, 0.375, 1e-12);
    EXPECT_NEAR(s.summe, 0.75, 1e-12);
  }
}

TEST(GrossStresses, TSectionWithTheCentroidOnAFibre) {
  // T h 60, web 20, flange 12 × 120: flange 1440 at 6, web 960 at 36, A = 2400,
  // zs = (8640 + 34560)/2400 = 18 (fibre 3 of 0, 6, ..., 60);
  // I = 120·12³/12 + 1440·12² + 20·48³/12 + 960·18² = 17280 + 207360 + 184320 + 311040 = 720000.
  // V = 100: S at the centroid = 1440·(18 − 6) + 20·6·3 = 17640 cm³,
  // τ = 10·100·17640/(20·720000) = 1.225 MN/m² (the flange fibre at 12: 0.2).
  Spannungen s = Spannungen_von(1, 60, 20, 12, 120, 0, 0, 0, 0, 100);
  EXPECT_NEAR(s.tau, 1.225, 1e-12);
  EXPECT_NEAR(s.s1, 1.225, 1e-12);
  EXPECT_NEAR(s.s2, -1.225, 1e-12);
  // M = 72: bottom 1000·72·42/720000 = 4.2, top −1000·72·18/720000 = −1.8.
  s = Spannungen_von(1, 60, 20, 12, 120, 0, 0, 0, 72, 0);
  EXPECT_NEAR(s.s1, 4.2, 1e-12);
  EXPECT_NEAR(s.s2, -1.8, 1e-12);
  EXPECT_NEAR(s.summe, 4.2, 1e-12);
}

TEST(GrossStresses, ISectionAndItsMirroredT) {
  // Symmetric I h 60, web 20, flanges 10 × 50, I = 740000, zs = 30. V = 100: S at the
  // centroid = 50·10·25 + 20·20·10 = 16500, τ = 10·100·16500/(20·740000) = 1.114865.
  Spannungen s = Spannungen_von(2, 60, 20, 10, 50, 10, 50, 0, 0, 100);
  EXPECT_NEAR(s.tau, 16500000.0 / 14800000.0, 1e-12);

  // An I without top flange is the T turned upside down: under −M it shows at every fibre
  // what the T shows at the mirrored fibre under M, the shear in the bottom flange included.
  const double lasten[][3] = {{-50, 30, 80}, {20, -15, 40}, {0, 0, 150}};
  for (const auto& f : lasten) {
    const double N = f[0], M = f[1], V = f[2];
    const Spannungen t = Spannungen_von(1, 60, 30, 15, 100, 0, 0, N, M, V);
    const Spannungen u = Spannungen_von(2, 60, 30, 0, 0, 15, 100, N, -M, V);
    EXPECT_NEAR(u.s1, t.s1, 1e-12);
    EXPECT_NEAR(u.s2, t.s2, 1e-12);
    EXPECT_NEAR(u.tau, t.tau, 1e-12);
    EXPECT_NEAR(u.summe, t.summe, 1e-12);
  }
}

TEST(GrossStresses, CircleOverItsWholeDiameter) {
  // Full circle R 30: I = π 30⁴/4 = 636172.51 cm⁴. M = 10 kNm: the bottom fibre (30 cm
  // below the centroid) carries 1000·10·30/636172.51 = 0.47157 MN/m², the top the same in
  // compression; the fibres run over the diameter, not only down to the centre.
  Spannungen s = Spannungen_von(3, 30, 0, 0, 0, 0, 0, 0, 10, 0);
  EXPECT_NEAR(s.s1, 0.471570201753764, 1e-12);
  EXPECT_NEAR(s.s2, -0.471570201753764, 1e-12);
  // V = 100: parabolic τ with 1.5 V/A at the centre = 15·100/2827.43 = 0.530516.
  s = Spannungen_von(3, 30, 0, 0, 0, 0, 0, 0, 0, 100);
  EXPECT_NEAR(s.tau, 0.5305164769729844, 1e-12);
  // Ring R 30, r 20 with its inner diameter 40 as width: thin-ring shear 2 V/A at the
  // centre = 20·100/1570.80 = 1.27324.
  s = Spannungen_von(3, 30, 40, 20, 0, 0, 0, 0, 0, 100);
  EXPECT_NEAR(s.tau, 1.2732395447351628, 1e-12);
}

TEST(GrossStresses, KindsWithoutValues) {
  // Kind 4: 0 with zeros; kind 5 and a section without area: 1 with zeros (no division).
  Spannungen s = Spannungen_von(4, 20, 100, 0, 0, 0, 0, 100, 10, 50);
  EXPECT_EQ(s.rc, 0);
  EXPECT_EQ(s.s1 + s.s2 + s.tau + s.summe, 0.0);
  for (int art : {5, 0}) {
    s = Spannungen_von(art, art == 0 ? 0.0 : 20.0, 100, 0, 0, 0, 0, 100, 10, 50);
    EXPECT_EQ(s.rc, 1);
    EXPECT_EQ(s.s1, 0.0);
    EXPECT_EQ(s.s2, 0.0);
    EXPECT_EQ(s.tau, 0.0);
    EXPECT_EQ(s.summe, 0.0);
  }
}

}  // namespace
