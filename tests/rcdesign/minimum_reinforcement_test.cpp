// Minimum reinforcement step on the rectangle b = 1.0 m, h = 0.25 m (Ac = 0.25 m²), layers at
// z1 = 0.04 m and z2 = d = 0.21 m, parabola-rectangle block with fcd = 17.0 MN/m² (C30/37),
// steel fyd = 434.78 MN/m², Es = 200000 MN/m², εud = 25 ‰, given γ = 1.0.
//
// The minimum ratio is that of the cracking moment, As,min = fctm W / (fyk z)
// (EN 1992-1-1, 9.2.1.1 and 7.3.2): fctm = 2.9 MN/m², W = b h² / 6 = 0.0104167 m³,
// z = 0.9 d = 0.189 m: As,min = 2.9 · 0.0104167 / (500 · 0.189) = 3.1966 cm², ρmin = 0.12787 %.
//
// Hand resistance of the lower layer with As,min under pure bending: Fs = 3.1966e-4 · 434783
// = 138.98 kN; domain 2 (steel at 25 ‰): αR ξ d fcd = Fs with αR = εc/2 − εc²/12,
// ξ = εc / (εc + 25) gives εc = −1.704 ‰, ka = (8 − εc)/(4 (6 − εc)) = 0.3641 and
// MRd = Fs (d − ka ξ d) = 28.50 kNm.
#include "rcdesign/minimum_reinforcement.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include "rcdesign/kernel_context.h"

namespace {

constexpr double fyd_B500 = 500000.0 / 1.15;
constexpr double As_min = 2.9 * (1.0 * 0.25 * 0.25 / 6.0) / (500.0 * 0.9 * 0.21);
constexpr double MRd_min = 28.504;  // kNm, by hand above

class MinimumReinforcement : public rcdesign_test::RcdesignResetTest {
 protected:
  void SetUp() override {
    RcdesignResetTest::SetUp();
    Init_StbQuerschnittKontext(&k);
    k.Hoehe = 0.25;
    k.Zone_z_unten[0] = 0.25;
    k.Bezugsachse = 0.125;
    k.Lage1_z = 0.04;
    k.Lage2_z = 0.21;
    k.Betongesetz.fc = 17000.0;
    for (StbStahlGesetz& s : k.Stahlgesetz) {
      s.fy_z = s.fy_d = fyd_B500;
      s.k_z = s.k_d = 1.0;
      s.eps_u_z = s.eps_u_d = 0.025;
      s.E_z = s.E_d = 2.0e8;
    }
    k.Anzahl_Zusatzstaebe = 0;
    k.Mindestbewehrungsgrad = As_min / 0.25 * 100.0;
  }
  StbQuerschnittKontext k{};
  double z[2] = {0.04, 0.21};
  BewehrungsErgebnis e{};
};

TEST_F(MinimumReinforcement, GrossAreaOfTheZones) {
  EXPECT_DOUBLE_EQ(Calc_Betonflaeche_Zonen(&k), 0.25);
  // A trapezoid zone: 0.3 deep, 0.4 wide at the top and 0.2 at the bottom: 0.09 m².
  k.Zone_z_unten[0] = 0.3;
  k.Zone_b_oben[0] = 0.4;
  k.Zone_b_unten[0] = 0.2;
  EXPECT_NEAR(Calc_Betonflaeche_Zonen(&k), 0.09, 1e-15);
}

TEST_F(MinimumReinforcement, NoDesignedSteelGoesIntoTheTensionLayer) {
  // Mode 0, M = 40 kNm > MRd(As,min): λ = 28.50 / 40 = 0.7126 < γ = 1, so the ratio is scaled
  // up: A = As,min / λ = 4.486 cm², all of it in the lower (second) layer. Hand check of the
  // raised section: MRd(4.486 cm²) = 39.73 kNm, λ = 0.993.
  double A[2] = {0.0, 0.0};
  ASSERT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 2, 0.0, 40.0, 0, 1.0, &e), 0);
  EXPECT_EQ(A[0], 0.0);
  EXPECT_NEAR(A[1] * 1e4, As_min * 1e4 * 40.0 / MRd_min, 0.02);
  EXPECT_NEAR(A[1] * 1e4, 4.486, 0.02);
  EXPECT_NEAR(e.Sicherheit, 0.993, 0.003);
  EXPECT_EQ(e.Flags & BEWEHRUNG_FLAG_MINDESTBEWEHRUNG, BEWEHRUNG_FLAG_MINDESTBEWEHRUNG);
  EXPECT_NEAR(e.Dehnung_z2, e.Dehnung_oben + (e.Dehnung_unten - e.Dehnung_oben) * 0.84, 1e-12);
  // Under −M the first index (the upper layer) takes it.
  double B[2] = {0.0, 0.0};
  ASSERT_EQ(Calc_Mindestbewehrung(&k, B, z, 0, 1, 2, 0.0, -40.0, 0, 1.0, &e), 0);
  EXPECT_EQ(B[1], 0.0);
  EXPECT_NEAR(B[0], A[1], 2e-6);
}

TEST_F(MinimumReinforcement, RatioOfTheRequiredConcreteSection) {
  // M = 20 kNm: λ = 28.50 / 20 = 1.425 > γ, so the ratio shrinks to ρmin γ/λ:
  // A = 3.1966 / 1.4252 = 2.243 cm², above the designed 2.0 cm², which is raised in its own
  // proportions (all in the lower layer here, as the trial with As,min).
  double A[2] = {0.0, 2.0e-4};
  ASSERT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 2, 0.0, 20.0, 0, 1.0, &e), 0);
  EXPECT_NEAR((A[0] + A[1]) * 1e4, 2.243, 0.01);
  EXPECT_EQ(A[0], 0.0);
  EXPECT_EQ(e.Flags, BEWEHRUNG_FLAG_MINDESTBEWEHRUNG);
  // Designed 2.3 cm² is already above 2.243 cm²: nothing changes.
  double B[2] = {0.0, 2.3e-4};
  e = BewehrungsErgebnis{};
  ASSERT_EQ(Calc_Mindestbewehrung(&k, B, z, 0, 1, 2, 0.0, 20.0, 0, 1.0, &e), 0);
  EXPECT_EQ(B[0], 0.0);
  EXPECT_EQ(B[1], 2.3e-4);
  EXPECT_EQ(e.Flags, 0);
}

TEST_F(MinimumReinforcement, NothingToDo) {
  struct Fall {
    const char* was;
    double A0, A1, fest, grad;
  };
  for (const Fall f : {Fall{"designed steel above the minimum", 1e-4, 3e-4, 0.0, -1.0},
                       Fall{"fixed bars above the minimum", 0.0, 0.0, 3.3e-4, -1.0},
                       Fall{"minimum switched off", 0.0, 0.0, 0.0, 0.0}}) {
    SCOPED_TRACE(f.was);
    k.Anzahl_Zusatzstaebe = 2;
    k.Zusatzstab_A[0] = k.Zusatzstab_A[1] = f.fest / 2.0;
    k.Zusatzstab_z[0] = 0.21;
    k.Zusatzstab_z[1] = 0.04;
    if (f.grad >= 0.0) k.Mindestbewehrungsgrad = f.grad;
    double A[2] = {f.A0, f.A1};
    e = BewehrungsErgebnis{};
    EXPECT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 2, 0.0, 40.0, 0, 1.0, &e), 0);
    EXPECT_EQ(A[0], f.A0);
    EXPECT_EQ(A[1], f.A1);
    EXPECT_EQ(e.Flags, 0);
  }
}

TEST_F(MinimumReinforcement, SymmetricModesSpreadEvenly) {
  // Mode 1 without designed steel: half of the addition into each layer.
  double A[2] = {0.0, 0.0};
  ASSERT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 2, 0.0, 10.0, 1, 1.0, &e), 0);
  EXPECT_GT(A[0], 0.0);
  EXPECT_NEAR(A[0], A[1], 1e-15);
}

TEST_F(MinimumReinforcement, BadArguments) {
  double A[2] = {0.0, 0.0};
  EXPECT_EQ(Calc_Mindestbewehrung(nullptr, A, z, 0, 1, 2, 0.0, 40.0, 0, 1.0, &e), 1);
  EXPECT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 0, 0.0, 40.0, 0, 1.0, &e), 1);
  EXPECT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 65, 0.0, 40.0, 0, 1.0, &e), 1);
  EXPECT_EQ(Calc_Mindestbewehrung(&k, A, z, 0, 1, 2, 0.0, 40.0, 0, 1.0, nullptr), 1);
  EXPECT_EQ(A[0], 0.0);
  EXPECT_EQ(A[1], 0.0);
}

}  // namespace
