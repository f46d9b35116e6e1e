// Stress resultants of the kernel against hand integration: the rectangular stress block of
// the parabola-rectangle law (εcu2 = 3.5 ‰, εc2 = 2 ‰, n = 2: αR = 1 − εc2/(3 εcu2) = 17/21
// = 0.810, the force's distance from the compression edge ka·x = 99/238·x = 0.416·x), the
// tension branch, bars with their laws, fixed bars with displaced concrete, equal design
// layers and two layers with separate areas; curved widths against a fine midpoint sum.
#include "rcdesign/stress_resultants.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <cmath>

#include "rcdesign/kernel_laws.h"

namespace {

constexpr double alpha_R_Parabel = 17.0 / 21.0;  // 0.80952
constexpr double k_a_Parabel = 99.0 / 238.0;     // 0.41597

struct Kernel : rcdesign_test::RcdesignResetTest {
  StbQuerschnittKontext k;
  void SetUp() override {
    RcdesignResetTest::SetUp();
    Init_StbQuerschnittKontext(&k);  // 1.0 m wide, 0.2 m deep, fc 17500, zs 0.1
  }
  void TearDown() override { RcdesignResetTest::TearDown(); }
};

// N and M about zs by a midpoint sum of the concrete law over the zones (the oracle).
void Mittelpunktsumme(const StbQuerschnittKontext& k, double et, double eb, double* N, double* M) {
  const int schritte = 200000;
  double n = 0.0, m = 0.0;
  for (int i = 0; i < k.Anzahl_Zonen; ++i) {
    const double u = k.Zone_z_oben[i], v = k.Zone_z_unten[i], dz = (v - u) / schritte;
    for (int j = 0; j < schritte; ++j) {
      const double z = u + (j + 0.5) * dz;
      const double F = Calc_Betonspannung(&k.Betongesetz, et + (eb - et) * z / k.Hoehe) *
                       (k.Zone_b_Achse[i] + k.Zone_b_Steigung[i] * z) * dz;
      n += F;
      m += F * (z - k.Bezugsachse);
    }
  }
  *N = n;
  *M = m;
}

TEST_F(Kernel, RectangularStressBlock) {
  // −3.5 ‰ at the top, +3.5 ‰ at the bottom: x = 0.1 m. Nc = −αR fc b x = −1416.667 kN at
  // ka x = 0.041597 m below the top: M = 1416.667 (0.1 − 0.041597) = 82.738 kNm about zs.
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, -0.0035, 0.0035, 0, &N, &M);
  const double Nc = -alpha_R_Parabel * 17500.0 * 0.1;
  EXPECT_NEAR(N, Nc, 1e-9);
  EXPECT_NEAR(N, -1416.67, 0.005);
  EXPECT_NEAR(M, -Nc * (0.1 - k_a_Parabel * 0.1), 1e-9);
  EXPECT_NEAR(M, 82.738, 0.0005);
  // Upside down: the same force, the moment with the other sign.
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, 0.0035, -0.0035, 0, &N, &M);
  EXPECT_NEAR(N, Nc, 1e-9);
  EXPECT_NEAR(M, Nc * (0.1 - k_a_Parabel * 0.1), 1e-9);
  // Concrete alone about z = 0.
  double Nz, Mz;
  Calc_Spannungsresultierende(&k.Betongesetz, 1, k.Zone_z_oben, k.Zone_z_unten, k.Zone_b_Steigung,
                              k.Zone_b_Achse, -0.0035, 0.0035, 0.0, 0.2, &Nz, &Mz);
  EXPECT_NEAR(Mz, Nc * k_a_Parabel * 0.1, 1e-9);
}

TEST_F(Kernel, BlockWithStrainsGivenAtOtherDepths) {
  // The same plane given by its strains at 0.05 (−1.75 ‰) and 0.15 m (+1.75 ‰).
  double N, M;
  Calc_Spannungsresultierende(&k.Betongesetz, 1, k.Zone_z_oben, k.Zone_z_unten, k.Zone_b_Steigung,
                              k.Zone_b_Achse, -0.00175, 0.00175, 0.05, 0.15, &N, &M);
  EXPECT_NEAR(N, -alpha_R_Parabel * 1750.0, 1e-9);
  // d2 ≤ 0: nothing.
  Calc_Spannungsresultierende(&k.Betongesetz, 1, k.Zone_z_oben, k.Zone_z_unten, k.Zone_b_Steigung,
                              k.Zone_b_Achse, -0.0035, 0.0035, 0.0, 0.0, &N, &M);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(M, 0.0);
}

TEST_F(Kernel, UniformStrains) {
  struct { double eps, N; } faelle[] = {
      {-0.002, -3500.0},                              // plateau: −17500 · 0.2
      {-0.001, -13125.0 * 0.2},                       // on the parabola
      {0.001, 0.0},                                   // no tensile strength
  };
  for (const auto& f : faelle) {
    double N, M;
    Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, f.eps, f.eps, 0, &N, &M);
    EXPECT_NEAR(N, f.N, 1e-9) << f.eps;
    EXPECT_NEAR(M, 0.0, 1e-9) << f.eps;
  }
  // Prestrain −0.5 ‰ on a strain of 0: −7656.25 · 0.2.
  k.Betongesetz.eps_0 = -0.0005;
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, 0.0, 0.0, 0, &N, &M);
  EXPECT_NEAR(N, -1531.25, 1e-9);
}

TEST_F(Kernel, TensionBranch) {
  // fct 2000 at 0.1 ‰, 0 beyond 0.2 ‰; 0 at the top, 0.4 ‰ at the bottom. Linear from z = 0
  // to 0.05: 0.5 · 2000 · 0.05 = 50 kN at 2/3 · 0.05; fct from 0.05 to 0.1: 100 kN at 0.075.
  // N = 150 kN; M = 50 · 0.03333 + 100 · 0.075 − 150 · 0.1 = −5.8333 kNm.
  k.Betongesetz.fct = 2000.0;
  k.Betongesetz.eps_ct = 0.0001;
  k.Betongesetz.eps_ctu = 0.0002;
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, 0.0, 0.0004, 0, &N, &M);
  EXPECT_NEAR(N, 150.0, 1e-9);
  EXPECT_NEAR(M, 50.0 * 0.05 * 2.0 / 3.0 + 7.5 - 15.0, 1e-9);
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, 0.0004, 0.0, 0, &N, &M);
  EXPECT_NEAR(N, 150.0, 1e-9);
  EXPECT_NEAR(M, 5.0 + 50.0 / 6.0 - 7.5, 1e-9);  // the mirror image
  // A plane with compression and tension: against the midpoint sum (whose strips of 1e-6 m
  // blur the jump of 2000 kN/m² at 0.2 ‰ by up to 0.001 kN).
  double Nr, Mr;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, -0.0012, 0.0009, 0, &N, &M);
  Mittelpunktsumme(k, -0.0012, 0.0009, &Nr, &Mr);
  EXPECT_NEAR(N, Nr, 2e-3);
  EXPECT_NEAR(M, Mr, 2e-4);
}

TEST_F(Kernel, CircleAndSarginAgainstAFineSum) {
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 3, 30, 0, 0, 0, 0, 0, 0, 5, -1, nullptr), 1);
  struct { int sargin; double n, et, eb; } faelle[] = {
      {0, 2.0, -0.0035, 0.004}, {0, 2.0, -0.0025, -0.0005}, {0, 1.5, 0.002, -0.0035},
      {1, 2.4, -0.0035, 0.001}, {0, 3.0, -0.003, 0.0}};
  for (const auto& f : faelle) {
    k.Betongesetz.Sargin = f.sargin;
    k.Betongesetz.Exponent = f.n;
    double N, M, Nr, Mr;
    Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, f.et, f.eb, 0, &N, &M);
    Mittelpunktsumme(k, f.et, f.eb, &Nr, &Mr);
    EXPECT_NEAR(N, Nr, 2e-4 * std::fabs(Nr)) << f.et << " " << f.eb;
    EXPECT_NEAR(M, Mr, 2e-4 * std::fabs(Nr) * 0.3) << f.et << " " << f.eb;
  }
  // Fully compressed beyond εc2: N = −fc · A of the 64 zones = −17500 π 0.09.
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, -0.0025, -0.0025, 0, &N, &M);
  EXPECT_NEAR(N, -17500.0 * 3.14159265358979 * 0.09, 1e-6);
  EXPECT_NEAR(M, 0.0, 1e-9);
}

TEST_F(Kernel, SectionWithBarsAgainstHandCalculation) {
  // −3.5 ‰ at the top, 5 ‰ at the bar (z = 0.16): x = 3.5/8.5 · 0.16 = 0.065882 m, bottom edge
  // at −3.5 + 8.5 · 0.2/0.16 = 7.125 ‰. Concrete: −αR 17500 x at ka x; steel 10 cm² at
  // 500000 (yielded, k = 1): 500 kN at 0.06 below zs.
  const double x = 0.0035 / 0.0085 * 0.16;
  const double Fc = -alpha_R_Parabel * 17500.0 * x;
  const double A[] = {0.001}, z[] = {0.16};
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, A, z, 1, -0.0035, -0.0035 + 0.0085 * 1.25, 1, &N, &M);
  EXPECT_NEAR(N, Fc + 500.0, 1e-9);
  EXPECT_NEAR(M, Fc * (k_a_Parabel * x - 0.1) + 500.0 * 0.06, 1e-9);
}

TEST_F(Kernel, TwoBarsTakeLawsOneAndTwoByDepth) {
  // Law 1 yields at 300000, law 2 at 400000, law 3 at 200000; 4 ‰ tension everywhere.
  k.Stahlgesetz[0].fy_z = 300000.0;
  k.Stahlgesetz[1].fy_z = 400000.0;
  k.Stahlgesetz[2].fy_z = 200000.0;
  const double A[] = {0.001, 0.002};
  const double z_auf[] = {0.03, 0.17}, z_ab[] = {0.17, 0.03}, z_gleich[] = {0.1, 0.1};
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, A, z_auf, 2, 0.004, 0.004, 0, &N, &M);
  EXPECT_NEAR(N, 300.0 + 800.0, 1e-9);
  EXPECT_EQ(Stab_Gesetze[0].fy_z, 300000.0);
  EXPECT_EQ(Stab_Gesetze[1].fy_z, 400000.0);
  Calc_Resultierende_Randdehnungen(&k, A, z_ab, 2, 0.004, 0.004, 0, &N, &M);
  EXPECT_NEAR(N, 400.0 + 600.0, 1e-9);  // the upper bar is now the second one
  EXPECT_NEAR(M, 400.0 * 0.07 - 600.0 * 0.07, 1e-9);
  Calc_Resultierende_Randdehnungen(&k, A, z_gleich, 2, 0.004, 0.004, 0, &N, &M);
  EXPECT_NEAR(N, 400.0 + 600.0, 1e-9);  // equal depths: the second bar takes law 1 as well
  Calc_Resultierende_Randdehnungen(&k, A, z_auf, 2, 0.004, 0.004, 1, &N, &M);
  EXPECT_NEAR(N, 600.0, 1e-9);          // flag 1: law 3 for both
  EXPECT_EQ(Stab_Gesetze[1].fy_z, 200000.0);
}

TEST_F(Kernel, FixedBarsDeductDisplacedConcrete) {
  // Uniform −2 ‰: concrete −3500 kN; fixed bar 10 cm² at 0.1 with law 4 and displaced
  // concrete: (−420000 + 17500) · 0.001 = −402.5 kN; bar 5 cm² at 0.05: −201.25 kN.
  k.Stahlgesetz[3].Verdraengung = 1;
  k.Anzahl_Zusatzstaebe = 2;
  k.Zusatzstab_A[0] = 0.001;
  k.Zusatzstab_z[0] = 0.1;
  k.Zusatzstab_A[1] = 0.0005;
  k.Zusatzstab_z[1] = 0.05;
  double N, M;
  Calc_Resultierende_Randdehnungen(&k, nullptr, nullptr, 0, -0.002, -0.002, 0, &N, &M);
  EXPECT_NEAR(N, -3500.0 - 402.5 - 201.25, 1e-9);
  EXPECT_NEAR(M, -201.25 * (0.05 - 0.1), 1e-9);
}

TEST_F(Kernel, EqualDesignLayers) {
  // Layers at 0.03 and 0.17, −3.5 ‰ at the top and 10 ‰ at the bottom:
  // ε(0.03) = −1.475 ‰ → σ = −309750; ε(0.17) = 7.975 ‰ → σ = 500000; Σσ = 190250.
  // x = 3.5/13.5 · 0.2 = 0.051852; Nc = −αR 17500 x. For N = 0: A = −Nc / Σσ = 38.61 cm².
  const StbStahlGesetz gesetze[] = {k.Stahlgesetz[2], k.Stahlgesetz[2]};
  const double tiefen[] = {0.03, 0.17};
  const double x = 0.0035 / 0.0135 * 0.2;
  const double Nc = -alpha_R_Parabel * 17500.0 * x, Mc = Nc * (k_a_Parabel * x - 0.1);
  double ss, ssl, sb, nc, mc, M, A;
  Calc_Resultierende_Gleiche_Lagen(&k, gesetze, tiefen, 2, 0.0, -0.0035, 0.01, &ss, &ssl, &sb, &nc,
                                   &mc, &M, &A);
  EXPECT_NEAR(ss, 190250.0, 1e-6);
  EXPECT_NEAR(ssl, -309750.0 * -0.07 + 500000.0 * 0.07, 1e-6);
  EXPECT_NEAR(sb, 309750.0 * 0.07 + 500000.0 * 0.07, 1e-6);
  EXPECT_NEAR(nc, Nc, 1e-9);
  EXPECT_NEAR(mc, Mc, 1e-9);
  EXPECT_NEAR(A, -Nc / 190250.0, 1e-12);
  EXPECT_NEAR(M, A * ssl + Mc, 1e-9);

  // The working form on `StbKontext_Arbeit` with `Bemessungslagen_z`: residual 0 while the
  // area is positive; a target below what the concrete carries raises A to 0 and leaves the
  // residual N − Nc.
  StbKontext_Arbeit = k;
  Bemessungslagen_z[0] = 0.03;
  Bemessungslagen_z[1] = 0.17;
  double r = Calc_Resultierende_Gleiche_Lagen_Arbeit(gesetze, 2, &ss, 0.0, -0.0035, 0.01, &ssl,
                                                     &sb, &nc, &mc, &M, &A);
  EXPECT_NEAR(r, 0.0, 1e-9);
  EXPECT_NEAR(A, -Nc / 190250.0, 1e-12);
  r = Calc_Resultierende_Gleiche_Lagen_Arbeit(gesetze, 2, &ss, -2000.0, -0.0035, 0.01, &ssl, &sb,
                                              &nc, &mc, &M, &A);
  EXPECT_EQ(A, 0.0);
  EXPECT_NEAR(r, -2000.0 - Nc, 1e-9);
  EXPECT_NEAR(M, Mc, 1e-9);
}

TEST_F(Kernel, TwoLayersWithSeparateAreas) {
  // Uniform −2 ‰: both layers at −420000, concrete −3500 kN at zs. Target N = −4340, M = 0:
  // As1 + As2 = 840/420000 = 0.002 m², and As1 · 0.07 = As2 · 0.06 (moments about zs):
  // As2 = 0.002/(1 + 6/7) = 10.769 cm², As1 = 9.231 cm².
  StbKontext_Arbeit = k;
  double Nc, Mc, As1, As2;
  Calc_Bewehrung_Zwei_Lagen(&Nc, &Mc, &As1, 0.0, -4340.0, -0.002, -0.002, &As2);
  EXPECT_NEAR(Nc, -3500.0, 1e-9);
  EXPECT_NEAR(Mc, 0.0, 1e-9);
  EXPECT_NEAR(As2, 0.002 / (1.0 + 6.0 / 7.0), 1e-12);
  EXPECT_NEAR(As1, 0.002 - 0.002 / (1.0 + 6.0 / 7.0), 1e-12);

  // Bending with the block: −3.5 ‰ at the top, 5 ‰ at z2 = 0.16 (x = 0.065882), layer 1 at
  // 0.03: ε1 = −3.5 + 8.5 · 0.03/0.16 = −1.906 ‰ (σ1 = −400312.5). Given As1 = 4 cm² and
  // As2 = 12 cm² the forward sum gives N and M; the two-layer routine gets the areas back.
  const double x = 0.0035 / 0.0085 * 0.16;
  const double e1 = -0.0035 + 0.0085 * 0.03 / 0.16;
  const double s1 = e1 * 2.1e8;
  const double Fc = -alpha_R_Parabel * 17500.0 * x;
  const double N = Fc + s1 * 0.0004 + 500000.0 * 0.0012;
  const double M = Fc * (k_a_Parabel * x - 0.1) + s1 * 0.0004 * (0.03 - 0.1) + 500000.0 * 0.0012 * 0.06;
  Calc_Bewehrung_Zwei_Lagen(&Nc, &Mc, &As1, M, N, e1, 0.005, &As2);
  EXPECT_NEAR(As1, 0.0004, 1e-12);
  EXPECT_NEAR(As2, 0.0012, 1e-12);
  EXPECT_NEAR(Nc, Fc, 1e-9);
  EXPECT_NEAR(Mc, Fc * (k_a_Parabel * x - 0.1), 1e-9);

  // The mirrored context: the same section upside down (layer 1 at 0.04, layer 2 at 0.17)
  // gives the areas of the swapped layers for −M.
  Gespiegelter_Kontext = k;
  Gespiegelter_Kontext.Lage1_z = 0.04;
  Gespiegelter_Kontext.Lage2_z = 0.17;
  Calc_Bewehrung_Zwei_Lagen_Gespiegelt(&Nc, &Mc, &As1, 0.0, -4340.0, -0.002, -0.002, &As2);
  EXPECT_NEAR(As1, 0.002 / (1.0 + 6.0 / 7.0), 1e-12);
  EXPECT_NEAR(As2, 0.002 - 0.002 / (1.0 + 6.0 / 7.0), 1e-12);
}

TEST(StrainLine, CoincidingDepths) {
  EXPECT_EQ(Calc_Dehnung_Auf_Gerade(0.0, 0.001, 0.2, 0.003, 0.1), 0.002);
  EXPECT_EQ(Calc_Dehnung_Auf_Gerade(0.1, 0.001, 0.1, 0.001, 0.5), 0.001);
  EXPECT_EQ(Calc_Dehnung_Auf_Gerade(0.1, 0.001, 0.1, 0.002, 0.5), 1e100);
  EXPECT_EQ(Calc_Dehnung_Auf_Gerade(0.1, 0.001, 0.1, 0.002, -0.5), -1e100);
}

}  // namespace
