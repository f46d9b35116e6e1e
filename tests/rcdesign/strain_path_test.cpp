// The path of ultimate strain planes (strain domains of DIN 1045-1, Figure 26 / EN 1992-1-1,
// Figure 6.1) with the default laws: εsu = 5 ‰ at the steel pivot b = 0.16 m, εcu = −3.5 ‰ at
// the top edge, pivot C at d = (1 − 2/3.5) · 0.2 = 0.085714 m with εc2 = −2 ‰; and the moment
// residual with the safety factor of DIN 1045 (7.88), 17.2.2.
#include "rcdesign/strain_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcdesign/stress_resultants.h"

namespace {

constexpr double h = 0.2, a_Druckrand = 0.0, b_Stahl = 0.16, c_Zugrand = 0.2,
                 d_Pivot_C = (1.0 - 2.0 / 3.5) * 0.2;
constexpr double esu = 0.005, ec2 = -0.002, ecu = -0.0035;

double Bei(double p, double q, double z) {
  return p + (q - p) * (z - a_Druckrand) / (c_Zugrand - a_Druckrand);
}

int Schritt(double* p, double* q, double delta) {
  return Schritt_Dehnungspfad(p, q, a_Druckrand, b_Stahl, c_Zugrand, d_Pivot_C, esu, ec2, ecu, delta);
}

TEST(StrainPath, RotationAboutTheSteelPivot) {
  // From uniform tension, Δ = −1 ‰: p += 0.16/0.2 · Δ, q −= 0.04/0.2 · Δ.
  double p = esu, q = esu;
  EXPECT_EQ(Schritt(&p, &q, -0.001), DEHNUNGSPFAD_SCHRITT);
  EXPECT_NEAR(p, 0.0042, 1e-15);
  EXPECT_NEAR(q, 0.0052, 1e-15);
  EXPECT_NEAR(Bei(p, q, b_Stahl), esu, 1e-15);
  // A positive step from uniform tension reaches the tension end.
  p = q = esu;
  EXPECT_EQ(Schritt(&p, &q, 0.001), DEHNUNGSPFAD_ZUGENDE);
  EXPECT_EQ(p, esu);
  EXPECT_EQ(q, esu);
}

TEST(StrainPath, StateOnNoPivot) {
  double p = -0.001, q = 0.001;
  EXPECT_EQ(Schritt(&p, &q, -0.001), DEHNUNGSPFAD_KEIN_PIVOT);
  EXPECT_EQ(p, -0.001);
  EXPECT_EQ(q, 0.001);
}

TEST(StrainPath, FromSteelPivotOverTheConcreteLimit) {
  // p = −3 ‰ with the steel at 5 ‰ (q = 7 ‰); Δ = −1 ‰ would take p to −3.8 ‰: p stops at
  // εcu and the overshoot −0.3 ‰ turns about the edge: q = 7.2 − 0.3 = 6.9 ‰.
  double p = -0.003, q = -0.003 + 0.008 / 0.8;
  EXPECT_EQ(Schritt(&p, &q, -0.001), DEHNUNGSPFAD_SCHRITT);
  EXPECT_EQ(p, ecu);
  EXPECT_NEAR(q, 0.007 + 0.0002 - 0.0003, 1e-15);
}

TEST(StrainPath, RotationAboutTheConcreteEdgeAndEntryIntoCompression) {
  double p = ecu, q = 0.002;
  EXPECT_EQ(Schritt(&p, &q, -0.001), DEHNUNGSPFAD_SCHRITT);
  EXPECT_EQ(p, ecu);
  EXPECT_NEAR(q, 0.001, 1e-15);
  // q = 0.1 ‰, Δ = −0.5 ‰: q = −0.4 ‰ → q = |c − d|/|c − a| · q = −0.228571 ‰, and p on the
  // line through (c, q) and (d, εc2): −3.32857 ‰.
  p = ecu, q = 0.0001;
  EXPECT_EQ(Schritt(&p, &q, -0.0005), DEHNUNGSPFAD_SCHRITT);
  EXPECT_NEAR(q, -0.0004 * (c_Zugrand - d_Pivot_C) / c_Zugrand, 1e-15);
  EXPECT_NEAR(p, -0.002 - (q + 0.002) / (c_Zugrand - d_Pivot_C) * d_Pivot_C, 1e-15);
  EXPECT_NEAR(Bei(p, q, d_Pivot_C), ec2, 1e-15);
}

TEST(StrainPath, RotationAboutPivotCUpToUniformCompression) {
  // On pivot C with q = −1 ‰: Δ = −0.5 ‰ moves q by |c − d|/|c − a| · Δ.
  double q = -0.001, p = ec2 + (ec2 - q) * d_Pivot_C / (c_Zugrand - d_Pivot_C);
  EXPECT_EQ(Schritt(&p, &q, -0.0005), DEHNUNGSPFAD_SCHRITT);
  EXPECT_NEAR(q, -0.001 - 0.0005 * (c_Zugrand - d_Pivot_C) / c_Zugrand, 1e-15);
  EXPECT_NEAR(Bei(p, q, d_Pivot_C), ec2, 1e-15);
  EXPECT_EQ(Schritt(&p, &q, -0.01), DEHNUNGSPFAD_DRUCKENDE);
  EXPECT_EQ(p, ec2);
  EXPECT_EQ(q, ec2);
  // Back towards tension past q = 0: the state returns onto the concrete edge.
  q = -0.0001, p = ec2 + (ec2 - q) * d_Pivot_C / (c_Zugrand - d_Pivot_C);
  EXPECT_EQ(Schritt(&p, &q, 0.001), DEHNUNGSPFAD_SCHRITT);
  EXPECT_EQ(p, ecu);
  EXPECT_GT(q, 0.0);
}

TEST(StrainPath, SteelLimitReachedFromTheConcreteEdgeStaysOnThePath) {
  // p = εcu, q = 4 ‰ (steel at 2.5 ‰); Δ = +5 ‰ overshoots the steel limit. q goes back to
  // the plane through εcu and εsu at b (7.125 ‰) and the excess (1.875 ‰) turns about the
  // steel pivot: p = −1.625 ‰, q = 7.125 − 0.04/0.16 · 1.875 = 6.65625 ‰, steel at 5 ‰.
  double p = ecu, q = 0.004;
  EXPECT_EQ(Schritt(&p, &q, 0.005), DEHNUNGSPFAD_SCHRITT);
  EXPECT_NEAR(p, -0.001625, 1e-15);
  EXPECT_NEAR(q, 0.00665625, 1e-15);
  EXPECT_NEAR(Bei(p, q, b_Stahl), esu, 1e-15);
  // ... so that the next step finds its pivot.
  EXPECT_EQ(Schritt(&p, &q, 0.0001), DEHNUNGSPFAD_SCHRITT);
}

TEST(StrainPath, WholeWalkStaysWithinTheStrainDomains) {
  // From uniform tension to uniform compression with the first step of the default laws,
  // −(5 + 3.5)/2 ‰, divided by 20: every state lies on a pivot and within the limits.
  double p = esu, q = esu;
  int schritte = 0, r = 0;
  double b_vorher = Bei(p, q, b_Stahl);
  while ((r = Schritt(&p, &q, -0.00425 / 20.0)) == DEHNUNGSPFAD_SCHRITT && schritte < 1000) {
    ++schritte;
    const bool stahl = std::fabs(Bei(p, q, b_Stahl) - esu) < 1e-9;
    const bool rand = std::fabs(p - ecu) < 1e-9 && q >= 0.0;
    const bool pivot_c = std::fabs(Bei(p, q, d_Pivot_C) - ec2) < 1e-9;
    EXPECT_TRUE(stahl || rand || pivot_c) << schritte << ": " << p << " " << q;
    EXPECT_GE(p, ecu - 1e-12);
    EXPECT_LE(Bei(p, q, b_Stahl), esu + 1e-12);
    // The steel strain never grows: constant about the steel pivot, falling afterwards.
    EXPECT_LE(Bei(p, q, b_Stahl), b_vorher + 1e-12);
    b_vorher = Bei(p, q, b_Stahl);
  }
  EXPECT_EQ(r, DEHNUNGSPFAD_DRUCKENDE);
  EXPECT_EQ(p, ec2);
  EXPECT_EQ(q, ec2);
  EXPECT_GT(schritte, 20);
}

TEST(SafetyFactor, VariesWithTheSteelStrain) {
  struct { double eps, gamma; } faelle[] = {
      {0.005, 1.75}, {0.003, 1.75}, {0.0015, 1.925}, {0.0, 2.1}, {-0.001, 2.1}};
  for (const auto& f : faelle) EXPECT_NEAR(Calc_Sicherheitsbeiwert_Dehnung(f.eps), f.gamma, 1e-12) << f.eps;
}

TEST(MomentResidual, EqualLayersAtTheRecordedState) {
  // Two equal layers at 0.03 and 0.17, −3.5 ‰ at the top and 10 ‰ at the bottom (see the
  // equal-layer test: Σσ = 190250, A = −Nc/Σσ for N = 0, M = A Σσ·lever + Mc). A step of 0
  // keeps the state (rotation about the concrete edge); the limit strain of law 3 is raised
  // to 20 ‰ so that the steel (7.3 ‰ at z2) is within it.
  Reset_StbKernel_Globale();
  StbQuerschnittKontext k;
  Init_StbQuerschnittKontext(&k);
  k.Stahlgesetz[2].eps_u_z = 0.02;
  const StbStahlGesetz gesetze[] = {k.Stahlgesetz[2], k.Stahlgesetz[2]};
  const double tiefen[] = {0.03, 0.17};
  const double alpha_R = 17.0 / 21.0, k_a = 99.0 / 238.0;
  const double x = 0.0035 / 0.0135 * 0.2;
  const double Nc = -alpha_R * 17500.0 * x, Mc = Nc * (k_a * x - 0.1);
  const double A = -Nc / 190250.0;
  const double M_hand = A * (309750.0 * 0.07 + 500000.0 * 0.07) + Mc;

  Momentenresiduum_Daten r{ecu, 0.01, &k, gesetze, 2, tiefen, 1.75, 0.0, 20.0, 1};
  EXPECT_NEAR(Momentenresiduum_Schritt(0.0, &r), M_hand - 1.75 * 20.0, 1e-9);
  // Without a given factor: the steel at z2 = 0.16 is at 7.3 ‰, so γ = 1.75 again.
  r.gamma = 0.0;
  EXPECT_NEAR(Momentenresiduum_Schritt(0.0, &r), M_hand - 1.75 * 20.0, 1e-9);
  // The bottom edge in compression: the mirror image, the moment changes its sign.
  r.seite = 0;
  r.M = -20.0;
  EXPECT_NEAR(Momentenresiduum_Schritt(0.0, &r), -M_hand + 1.75 * 20.0, 1e-9);
  // The residual changes sign along the path: the step where it vanishes brackets the moment.
  r.seite = 1;
  r.M = M_hand / 1.75 * 0.5;
  EXPECT_GT(Momentenresiduum_Schritt(0.0, &r), 0.0);
}

}  // namespace
