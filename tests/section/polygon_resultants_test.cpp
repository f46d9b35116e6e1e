// Stress resultants and tangent stiffness of polygon sections, against hand integration:
// rectangles under constant and linear strain with a linear law, the parabola–rectangle
// block of concrete, circles, bars, the area setting and the tension/compression split.
#include "section/polygon_resultants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "polygon_test_sections.h"

namespace {

using polytest::Section;
constexpr double E_Linear = 30000;  // kN/m² per mm/m (30 GPa)

struct LinearRect {
  Section s;
  Spannungsdehnungslinie* law;
  explicit LinearRect(double y1 = -0.15, double z1 = -0.25, double y2 = 0.15, double z2 = 0.25) {
    law = polytest::Add_Linear_Law(s.q, E_Linear);
    polytest::Add_Rectangle(s.q, law, y1, z1, y2, z2);
  }
  Schnittgroessen Integrate(Dehnungsebene plane) {
    Schnittgroessen r{};
    EXPECT_EQ(Calc_Schnittgroessen_Steifigkeit(s.q, &plane, 1.0, &r), 1);
    return r;
  }
};

double K(const Schnittgroessen& r, int i, int j) { return r.K[4 * j + i]; }

TEST(PolygonResultants, RectangleUnderConstantStrainLinearLaw) {
  // b = 0.3 (y'), h = 0.5 (z'), A = 0.15 m², σ = E·ε = 30000·(−1) = −30000 kN/m² everywhere:
  // N = −30000·0.15 = −4500 kN; centred: R1 = R2 = 0.
  LinearRect r;
  Schnittgroessen s = r.Integrate({0, -1.0, 0, 0});
  EXPECT_NEAR(s.R[0], -4500, 1e-9);
  EXPECT_NEAR(s.R[1], 0, 1e-9);
  EXPECT_NEAR(s.R[2], 0, 1e-9);
  EXPECT_EQ(s.R[3], 0);
  // Offset y' ∈ [0.1, 0.4], z' ∈ [0, 0.5] (centroid 0.25, 0.25): N = −4500,
  // R1 = N·z'c = −1125 kNm, R2 = −N·y'c = +1125 kNm.
  LinearRect off(0.1, 0, 0.4, 0.5);
  s = off.Integrate({0, -1.0, 0, 0});
  EXPECT_NEAR(s.R[0], -4500, 1e-9);
  EXPECT_NEAR(s.R[1], -1125, 1e-9);
  EXPECT_NEAR(s.R[2], 1125, 1e-9);
}

TEST(PolygonResultants, RectangleUnderLinearStrainLinearLaw) {
  // ε = 0.5 + 4·y' (α = 0), σ = E·ε: N = E·0.5·A = 30000·0.5·0.15 = 2250 kN;
  // R2 = −∫σ·y' dA = −E·4·∫y'² dA = −30000·4·(0.5·0.3³/12 = 0.001125) = −135 kNm; R1 = 0.
  // Tangent stiffness E·[∫1, ∫y', ∫z'; …]: ∂R0/∂x0 = E·A = 4500, ∂R2/∂x1 = −E·∫y'² = −33.75,
  // ∂R1/∂x2 = E·∫z'² = 30000·(0.3·0.5³/12 = 0.003125) = 93.75, the mixed ones 0.
  LinearRect r;
  Schnittgroessen s = r.Integrate({0, 0.5, 4, 0});
  EXPECT_NEAR(s.R[0], 2250, 1e-9);
  EXPECT_NEAR(s.R[1], 0, 1e-9);
  EXPECT_NEAR(s.R[2], -135, 1e-9);
  EXPECT_NEAR(K(s, 0, 0), 4500, 1e-9);
  EXPECT_NEAR(K(s, 2, 1), -33.75, 1e-9);
  EXPECT_NEAR(K(s, 1, 2), 93.75, 1e-9);
  EXPECT_NEAR(K(s, 0, 1), 0, 1e-9);
  EXPECT_NEAR(K(s, 1, 1), 0, 1e-9);
  EXPECT_NEAR(K(s, 3, 3), 0, 1e-15);

  // The same bending about the other axis through the plane's angle: α = π/2, eps0 = 0,
  // kappa = 2: ε = 2·z', R1 = E·2·∫z'² = 30000·2·0.003125 = 187.5 kNm; N = R2 = 0. The
  // stiffness is turned back into the working frame: the same matrix as above.
  s = r.Integrate({Pi / 2, 0, 2, 0});
  EXPECT_NEAR(s.R[0], 0, 1e-9);
  EXPECT_NEAR(s.R[1], 187.5, 1e-9);
  EXPECT_NEAR(s.R[2], 0, 1e-9);
  EXPECT_NEAR(K(s, 0, 0), 4500, 1e-9);
  EXPECT_NEAR(K(s, 2, 1), -33.75, 1e-9);
  EXPECT_NEAR(K(s, 1, 2), 93.75, 1e-9);
  EXPECT_NEAR(K(s, 1, 1), 0, 1e-9);
  // The frame is set back after the call.
  EXPECT_EQ(r.s.q->bezug[2], 0.0);
}

TEST(PolygonResultants, StiffnessMatchesDifferenceQuotients) {
  // Concrete parabola–rectangle on an offset rectangle at a general plane (several segments
  // and a turned frame): K against central differences of the resultants in x0, x1, x2.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Rectangle(s.q, c, 0.05, 0.1, 0.35, 0.6);
  auto resultants = [&](double x0, double x1, double x2) {
    Dehnungsebene p{std::atan2(x2, x1), x0, std::hypot(x1, x2), 0};
    double R[4];
    Calc_Schnittgroessen_Resultierende(s.q, &p, 1.0, R);
    return std::array<double, 3>{R[0], R[1], R[2]};
  };
  const double x[3] = {-1.0, -2.0, -3.0};
  Schnittgroessen k{};
  Dehnungsebene p{std::atan2(x[2], x[1]), x[0], std::hypot(x[1], x[2]), 0};
  ASSERT_EQ(Calc_Schnittgroessen_Steifigkeit(s.q, &p, 1.0, &k), 1);
  const double h = 1e-5;
  for (int j = 0; j < 3; ++j) {
    double xp[3] = {x[0], x[1], x[2]}, xm[3] = {x[0], x[1], x[2]};
    xp[j] += h;
    xm[j] -= h;
    auto rp = resultants(xp[0], xp[1], xp[2]), rm = resultants(xm[0], xm[1], xm[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(K(k, i, j), (rp[i] - rm[i]) / (2 * h), 1e-3 * (1 + std::fabs(K(k, i, j))))
        << "i " << i << " j " << j;
  }
}

TEST(PolygonResultants, ParabolaRectangleBlock) {
  // Depth x = 0.5 along y' (0 … 0.5), width 1.0 along z', ε = −3.5 + 7·y' (−3.5 ‰ at the top,
  // 0 at the bottom), C30/37: the compression block of the parabola–rectangle law carries
  // N = −αR·fc·b·x with αR = 17/21 and acts at ka·x = 99/238·x from the compressed edge:
  // N = −(17/21)·30000·0.5 = −12142.857 kN, R2 = −N·ka·x = 12142.857·0.20798 = 2525.51 kNm,
  // R1 = N·0.5 = −6071.43 kNm.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  polytest::Add_Rectangle(s.q, c, 0, 0, 0.5, 1.0);
  double R[4];
  Dehnungsebene p{0, -3.5, 7, 0};
  ASSERT_EQ(Calc_Schnittgroessen_Resultierende(s.q, &p, 1.0, R), 1);
  const double N = -17.0 / 21.0 * 30000 * 0.5;
  EXPECT_NEAR(R[0], N, 1e-6);
  EXPECT_NEAR(R[2], -N * 99.0 / 238.0 * 0.5, 1e-6);
  EXPECT_NEAR(R[1], N * 0.5, 1e-6);
}

TEST(PolygonResultants, CircleUnderUniformAndLinearStrain) {
  // r = 0.1 at the origin, ε = −3.0 ‰, C30/37: N = −30000·π·0.01 = −942.48 kN, no moments.
  {
    Section s;
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
    polytest::Add_Circle(s.q, c, 0, 0, 0.1);
    double R[4];
    Dehnungsebene p{0, -3.0, 0, 0};
    ASSERT_EQ(Calc_Schnittgroessen_Resultierende(s.q, &p, 1.0, R), 1);
    EXPECT_NEAR(R[0], -942.4778, 1e-4);
    EXPECT_NEAR(R[1], 0, 1e-12);
    EXPECT_NEAR(R[2], 0, 1e-12);
  }
  // r = 0.1 at (0.2, 0.3), linear law, ε = y': N = E·A·y'c = 30000·π·0.01·0.2 = 188.4956 kN;
  // R1 = z'c·N = 56.5487 kNm; R2 = −E·(π·r⁴/4 + A·y'c²) = −30000·0.00133518 = −40.0553 kNm.
  Section s;
  Spannungsdehnungslinie* lin = polytest::Add_Linear_Law(s.q, E_Linear);
  polytest::Add_Circle(s.q, lin, 0.2, 0.3, 0.1);
  double R[4];
  Dehnungsebene p{0, 0, 1, 0};
  ASSERT_EQ(Calc_Schnittgroessen_Resultierende(s.q, &p, 1.0, R), 1);
  const double A = Pi * 0.01;
  EXPECT_NEAR(R[0], E_Linear * A * 0.2, 1e-9);
  EXPECT_NEAR(R[0], 188.4956, 1e-4);
  EXPECT_NEAR(R[1], E_Linear * A * 0.2 * 0.3, 1e-9);
  EXPECT_NEAR(R[2], -E_Linear * (Pi * 1e-4 / 4 + A * 0.04), 1e-9);
  EXPECT_NEAR(R[2], -40.0553, 1e-4);
}

TEST(PolygonResultants, BarsAndTheSteelScale) {
  // 0.001 m² of BSt 500 S at y' = 0.2 under {0, 0, 10, 0}: ε = 2.0 ‰ (elastic),
  // N = 0.001·500000·2.0/2.381 = 419.99 kN, R2 = −N·0.2 = −84.0 kNm.
  Section s;
  Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
  Querschnittsgruppe* g = polytest::Add_Bars(s.q, st, {{0.2, 0.0}}, 0.001);
  Dehnungsebene p{0, 0, 10, 0};
  double R[4];
  ASSERT_EQ(Calc_Schnittgroessen_Resultierende(s.q, &p, 3.0, R), 1);
  const double N = 0.001 * 500000 * 2.0 / 2.381;
  EXPECT_NEAR(R[0], N, 1e-9);
  EXPECT_NEAR(R[0], 419.99, 0.005);
  EXPECT_NEAR(R[2], -0.2 * N, 1e-9);
  // With an area setting of mode 1 the steel scale applies; {0, 0.0} switches the group off.
  const Flaechenvorgabe scaled{1, 0.5};
  Set_Gruppe_Flaechenvorgabe(nullptr, g, &scaled);
  Calc_Schnittgroessen_Resultierende(s.q, &p, 3.0, R);
  EXPECT_NEAR(R[0], N * 0.5 * 3.0, 1e-9);
  const Flaechenvorgabe off{0, 0.0};
  Set_Gruppe_Flaechenvorgabe(nullptr, g, &off);
  Calc_Schnittgroessen_Resultierende(s.q, &p, 3.0, R);
  EXPECT_EQ(R[0], 0.0);
  EXPECT_EQ(R[2], 0.0);
}

TEST(PolygonResultants, TensionAndCompressionParts) {
  // Linear law, ε = 4·y' over y' ∈ [−0.15, 0.15], h = 0.5: each half carries
  // E·4·0.5·0.15²/2 = 675 kN at y' = ±(0.15³/3)/(0.15²/2) = ±0.1 m.
  LinearRect r;
  double out[6];
  Dehnungsebene p{0, 0, 4, 0};
  ASSERT_EQ(Calc_Zug_Druck_Resultierende(r.s.q, &p, 1.0, out), 1);
  EXPECT_NEAR(out[0], 675, 1e-9);
  EXPECT_NEAR(out[1], 0.1, 1e-12);
  EXPECT_NEAR(out[2], 0, 1e-12);
  EXPECT_NEAR(out[3], -675, 1e-9);
  EXPECT_NEAR(out[4], -0.1, 1e-12);
  // Laws restored afterwards.
  Schnittgroessen s = r.Integrate(p);
  EXPECT_NEAR(s.R[0], 0, 1e-9);
  EXPECT_NEAR(s.R[2], -E_Linear * 4 * 0.001125, 1e-9);
  // Fully compressed: no tension resultant and its point at 0.
  Dehnungsebene c{0, -2, 1, 0};
  Calc_Zug_Druck_Resultierende(r.s.q, &c, 1.0, out);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  EXPECT_NEAR(out[3], -E_Linear * 2 * 0.15, 1e-9);
}

TEST(PolygonResultants, NullArgumentsAndAddition) {
  LinearRect r;
  double R[4] = {1, 1, 1, 1};
  Dehnungsebene p{0, 1, 0, 0};
  EXPECT_EQ(Calc_Schnittgroessen_Resultierende(nullptr, &p, 1.0, R), 0);
  EXPECT_EQ(R[0], 0.0);
  EXPECT_EQ(Calc_Schnittgroessen_Resultierende(r.s.q, &p, 1.0, nullptr), 0);
  Schnittgroessen s{};
  EXPECT_EQ(Calc_Schnittgroessen_Steifigkeit(r.s.q, nullptr, 1.0, &s), 0);
  Schnittgroessen a{}, b{}, sum;
  a.R[0] = 1;
  b.R[0] = 2;
  b.K[5] = 3;
  ASSERT_EQ(Add_Schnittgroessen(&a, &b, &sum), 1);
  EXPECT_EQ(sum.R[0], 3);
  EXPECT_EQ(sum.K[5], 3);
  Add_Schnittgroessen(nullptr, &b, &sum);
  EXPECT_EQ(sum.R[0], 2);
  Add_Schnittgroessen(nullptr, nullptr, &sum);
  EXPECT_EQ(sum.R[0], 0);
  EXPECT_EQ(Add_Schnittgroessen(&a, &b, nullptr), 0);
}

TEST(PolygonResultants, LineGroup) {
  // A line of thickness 0.02 m from (0, 0) to (0.3, 0.4) (length 0.5) under ε = −1 with the
  // linear law: N = −30000·0.5·0.02 = −300 kN at its midpoint (0.15, 0.2):
  // R1 = −300·0.2 = −60, R2 = 300·0.15 = 45.
  Section s;
  Spannungsdehnungslinie* lin = polytest::Add_Linear_Law(s.q, E_Linear);
  Querschnittsknoten* a = Create_Querschnittsknoten(1, 0, 0);
  Querschnittsknoten* b = Create_Querschnittsknoten(2, 0.3, 0.4);
  Add_Knoten_to_Querschnitt(s.q, a);
  Add_Knoten_to_Querschnitt(s.q, b);
  Querschnittskante* e = Create_Querschnittskante(1, b, a, 0.0);
  Add_Kante_to_Querschnitt(s.q, e);
  Querschnittsgruppe* g = Create_Liniengruppe(1, lin);
  ASSERT_NE(Add_Linie_to_Liniengruppe(g, e, 0.02), nullptr);
  Add_Gruppe_to_Querschnitt(s.q, g);
  double R[4];
  Dehnungsebene p{0, -1, 0, 0};
  Calc_Schnittgroessen_Resultierende(s.q, &p, 1.0, R);
  EXPECT_NEAR(R[0], -300, 1e-9);
  EXPECT_NEAR(R[1], -60, 1e-9);
  EXPECT_NEAR(R[2], 45, 1e-9);
}

}  // namespace
