// The linear beam analysis through the public beam interface: band elimination, element
// matrices and load vectors, and closed-form beams (x from the head, EI = 1e4 kNm²,
// EA = 1e6 kN). Sign conventions as in docs/ARCHITECTURE.md: N tension positive, V_z and M_y
// with dM/dx = V, dV/dx = −q (q in +z), M_y positive with tension on the +z side, φ = −dw/dx;
// support values are the forces the support exerts on the beam in the DOF directions, so a
// load in +z gives negative support forces.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "beam/band_solver.h"
#include "beam/calc_protocol.h"
#include "beam/fe_tables.h"
#include "beam/grb_element.h"
#include "beam/recovery_point.h"
#include "beam_wall_fixture.h"
#include "extremes/nw_model.h"

namespace {

using beam_test::EA;
using beam_test::EI;
using beam_test::PHI;
using beam_test::U;
using beam_test::W;
using beam_test::WallTest;

// ---- band elimination --------------------------------------------------------------------

// Dense Gauss elimination with partial pivoting (the reference).
std::vector<double> Dense_Solve(std::vector<double> A, std::vector<double> b, int N, int r) {
  for (int k = 0; k < N; ++k) {
    int p = k;
    for (int i = k + 1; i < N; ++i)
      if (std::fabs(A[i * N + k]) > std::fabs(A[p * N + k])) p = i;
    for (int j = 0; j < N; ++j) std::swap(A[k * N + j], A[p * N + j]);
    for (int c = 0; c < r; ++c) std::swap(b[k * r + c], b[p * r + c]);
    for (int i = k + 1; i < N; ++i) {
      const double f = A[i * N + k] / A[k * N + k];
      for (int j = k; j < N; ++j) A[i * N + j] -= f * A[k * N + j];
      for (int c = 0; c < r; ++c) b[i * r + c] -= f * b[k * r + c];
    }
  }
  for (int i = N - 1; i >= 0; --i)
    for (int c = 0; c < r; ++c) {
      double s = b[i * r + c];
      for (int j = i + 1; j < N; ++j) s -= A[i * N + j] * b[j * r + c];
      b[i * r + c] = s / A[i * N + i];
    }
  return b;
}

struct Band {
  int N, w;
  std::vector<double> K, reference, final;
  double cap;
};

// Band storage of a dense symmetric matrix; diagonal copies from its diagonal.
Band To_Band(const std::vector<double>& A, int N, int w) {
  Band B{N, w, std::vector<double>(static_cast<size_t>(N) * w, 0.0), std::vector<double>(N), std::vector<double>(N), 0};
  double dmax = 0.0;
  for (int i = 0; i < N; ++i) {
    for (int j = i; j < std::min(N, i + w); ++j) B.K[i * w + (j - i)] = A[i * N + j];
    B.reference[i] = B.final[i] = std::fabs(A[i * N + i]);
    dmax = std::max(dmax, B.reference[i]);
  }
  B.cap = 1e-9 * dmax;
  return B;
}

TEST(BandSolver, AgreesWithDenseEliminationOnRandomBandMatrices) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const int N : {1, 6, 20, 45}) {
    const int w = 6, r = 3;
    // A = B Bᵀ + I with B lower banded of half width w/2 gives a band of width w − 1 ≤ w.
    std::vector<double> L(static_cast<size_t>(N) * N, 0.0), A(static_cast<size_t>(N) * N, 0.0);
    for (int i = 0; i < N; ++i)
      for (int j = std::max(0, i - w / 2 + 1); j <= i; ++j) L[i * N + j] = u(rng);
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) {
        double s = i == j ? 1.0 : 0.0;
        for (int k = 0; k < N; ++k) s += L[i * N + k] * L[j * N + k];
        A[i * N + j] = s;
      }
    std::vector<double> b(static_cast<size_t>(N) * r);
    for (double& v : b) v = u(rng);
    const std::vector<double> expected = Dense_Solve(A, b, N, r);
    Band B = To_Band(A, N, w);
    BandSolveReport rep;
    Band_Eliminate(N, w, B.K.data(), B.reference.data(), B.final.data(), B.cap, b.data(), r, &rep);
    EXPECT_EQ(rep.singular, -1);
    EXPECT_EQ(rep.unstable, -1);
    for (int i = 0; i < N * r; ++i) EXPECT_NEAR(b[i], expected[i], 1e-10 * (1 + std::fabs(expected[i]))) << N << " " << i;
  }
}

TEST(BandSolver, SingularRowIsFixedAtZeroAndNegativePivotIsReportedAndKept) {
  // Rows 0 and 1 are dependent ([1 1; 1 1]): pivot 1 falls to 0, its unknown becomes 0 and row 0
  // alone is solved. Row 2 is decoupled.
  {
    std::vector<double> A = {1, 1, 0, 1, 1, 0, 0, 0, 4};
    Band B = To_Band(A, 3, 2);
    std::vector<double> b = {2, 2, 8};
    BandSolveReport rep;
    Band_Eliminate(3, 2, B.K.data(), B.reference.data(), B.final.data(), B.cap, b.data(), 1, &rep);
    EXPECT_EQ(rep.singular, 1);
    EXPECT_DOUBLE_EQ(rep.singular_limit, 1e-9);
    EXPECT_DOUBLE_EQ(b[1], 0.0);
    EXPECT_DOUBLE_EQ(b[0], 2.0);
    EXPECT_DOUBLE_EQ(b[2], 2.0);
  }
  // [1 2; 2 1]: the second pivot is 1 − 4 = −3, "instabil"; the elimination goes on and the
  // solution of the indefinite system is exact: x = (1, 1) for b = (3, 3).
  {
    std::vector<double> A = {1, 2, 2, 1};
    Band B = To_Band(A, 2, 2);
    std::vector<double> b = {3, 3};
    BandSolveReport rep;
    Band_Eliminate(2, 2, B.K.data(), B.reference.data(), B.final.data(), B.cap, b.data(), 1, &rep);
    EXPECT_EQ(rep.singular, -1);
    EXPECT_EQ(rep.unstable, 1);
    EXPECT_DOUBLE_EQ(rep.unstable_value, -3.0);
    EXPECT_NEAR(b[0], 1.0, 1e-15);
    EXPECT_NEAR(b[1], 1.0, 1e-15);
  }
  // A final diagonal of exactly 0.0 removes its equation without a report.
  {
    std::vector<double> A = {2, 1, 1, 3};
    Band B = To_Band(A, 2, 2);
    B.final[1] = 0.0;
    std::vector<double> b = {4, 5};
    BandSolveReport rep;
    Band_Eliminate(2, 2, B.K.data(), B.reference.data(), B.final.data(), B.cap, b.data(), 1, &rep);
    EXPECT_EQ(rep.singular, -1);
    EXPECT_DOUBLE_EQ(b[0], 2.0);
    EXPECT_DOUBLE_EQ(b[1], 0.0);
  }
}

// ---- element tables and matrices -----------------------------------------------------------

TEST(FeTables, SevenPointRuleIntegratesDegreeThirteenExactly) {
  for (int k = 0; k <= 13; ++k) {
    double s = 0.0;
    for (int p = 0; p < 7; ++p) s += Fe_At(FE_INT_FACTOR_LINE7, p, 0) * std::pow(Fe_At(FE_INT_POINT_LINE7, p, 0), k);
    EXPECT_NEAR(s, 1.0 / (k + 1), 1e-15) << k;
  }
  EXPECT_NEAR(Fe_At(FE_INT_FACTOR_LINE7, 3, 0), 256.0 / 1225.0, 1e-15);
  EXPECT_NEAR(Fe_At(FE_INT_POINT_LINE7, 0, 0), 0.02544604382862, 5e-15);
}

class ElementTest : public WallTest {};

TEST_F(ElementTest, StiffnessIsTheTextbookMatrixWithPhiMinusSlope) {
  const double L = 2.0;
  Define(L);
  double K[36];
  ASSERT_EQ(Grb_ElementStiffness(&ClcDula_FirstSection()->data, K), 1);
  // DOFs u1, w1, φ1, u2, w2, φ2; with φ = −w' the couplings of φ change sign against the
  // textbook matrix written for θ = +w'.
  const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
  const double expected[36] = {a,  0, 0,  -a, 0,  0,   //
                               0,  b, -c, 0,  -b, -c,  //
                               0,  -c, d, 0,  c,  e,   //
                               -a, 0, 0,  a,  0,  0,   //
                               0,  -b, c, 0,  b,  c,   //
                               0,  -c, e, 0,  c,  d};
  for (int i = 0; i < 36; ++i) EXPECT_NEAR(K[i], expected[i], 1e-9 * std::fabs(expected[i]) + 1e-9) << i;
}

TEST_F(ElementTest, ConsistentLoadVectorsOfUniformAndTriangularLoads) {
  const double L = 2.0, q = 6.0;
  Define(L);
  Line(0, W, 0.0, q, L, q);
  Line(1, W, 0.0, 0.0, L, q);
  ASSERT_EQ(ClcDula_Solve(1.0), 1);  // one element, no subdivision
  ClcDulaSectionData* s = &ClcDula_FirstSection()->data;
  double f[6];
  ASSERT_EQ(Grb_ElementLoadVector(s, 0, f), 1);
  // uniform: qL/2 at both nodes, −qL²/12 and +qL²/12 as φ-moments (φ = −w')
  EXPECT_NEAR(f[1], q * L / 2, 1e-12);
  EXPECT_NEAR(f[4], q * L / 2, 1e-12);
  EXPECT_NEAR(f[2], -q * L * L / 12, 1e-12);
  EXPECT_NEAR(f[5], q * L * L / 12, 1e-12);
  EXPECT_DOUBLE_EQ(f[0], 0.0);
  ASSERT_EQ(Grb_ElementLoadVector(s, 1, f), 1);
  // triangular 0 → q: 3qL/20, 7qL/20; moments qL²/30 and qL²/20
  EXPECT_NEAR(f[1], 3 * q * L / 20, 1e-12);
  EXPECT_NEAR(f[4], 7 * q * L / 20, 1e-12);
  EXPECT_NEAR(f[2], -q * L * L / 30, 1e-12);
  EXPECT_NEAR(f[5], q * L * L / 20, 1e-12);
}

// ---- closed-form beams ---------------------------------------------------------------------

// A rigid support is a spring of 1e12: it gives way by R/1e12 (2e-11 m for 20 kN), which the
// displacements carry in full; forces are exact to rounding.
constexpr double Rigid_Slack = 1e-10;

TEST_F(WallTest, SimplySupportedBeamUnderUniformLoad) {
  // q = 10 over L = 4, pinned at both ends (w), u held at the foot.
  const double L = 4.0, q = 10.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(L);
  Line(0, W, 0.0, q, L, q);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(At(2.0, PHI, 1), q * L * L / 8, 1e-9 * 20);  // M(2) = 20
  EXPECT_NEAR(At(2.0, W, 0), 5 * q * std::pow(L, 4) / (384 * EI), Rigid_Slack);
  EXPECT_NEAR(At(0.0, W, 1), q * L / 2, 1e-9 * 20);  // V at the head
  EXPECT_NEAR(At(L, W, 1), -q * L / 2, 1e-9 * 20);
  EXPECT_NEAR(At(0.0, PHI, 0), -q * std::pow(L, 3) / (24 * EI), Rigid_Slack);
  EXPECT_NEAR(At(L, PHI, 0), q * std::pow(L, 3) / (24 * EI), Rigid_Slack);
  EXPECT_NEAR(Support(0.0, W, 1), -20.0, 1e-8);
  EXPECT_NEAR(Support(L, W, 1), -20.0, 1e-8);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
}

TEST_F(WallTest, BasementWallPinnedAtTheHeadClampedAtTheFoot) {
  // Earth pressure 0 at the head to 30 kN/m at the foot over L = 3: R = qL/10 and 2qL/5,
  // M_foot = −qL²/15, M(x) = 9x − 5x³/3, maximum at x = √1.8.
  const double L = 3.0, q = 30.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(5, 1.0);
  Condition(1, 1.0);
  Define(L);
  Line(0, W, 0.0, 0.0, L, q);
  const double xm = std::sqrt(1.8);
  ASSERT_EQ(Solve({xm}), 1);
  // The clamp is a rotational spring of 1e12 against 3EI/L = 1e4 of the wall: the moments
  // carry a relative 1e-8 of it.
  const double tol = 1e-6;
  EXPECT_NEAR(Support(0.0, W, 1), -9.0, tol);
  EXPECT_NEAR(Support(L, W, 1), -36.0, tol);
  EXPECT_NEAR(Support(L, PHI, 1), -18.0, tol);
  EXPECT_NEAR(At(L, PHI, 1), -18.0, tol);
  EXPECT_NEAR(At(1.0, PHI, 1), 9.0 - 5.0 / 3.0, tol);
  EXPECT_NEAR(At(2.0, PHI, 1), 18.0 - 40.0 / 3.0, tol);
  double where = 0.0;
  EXPECT_NEAR(Max(PHI, 1, &where), 9 * xm - 5.0 / 3.0 * xm * xm * xm, tol);  // 8.0498
  EXPECT_NEAR(where, 1.3416407865, 1e-9);
  EXPECT_NEAR(At(xm, W, 1), 0.0, tol);
}

TEST_F(WallTest, RotationalSpringAtTheFoot) {
  // q = 10 over L = 4, pinned head, foot on w with a rotational spring k: the fixed-end moment
  // −qL²/8 times k/(k + 3EI/L).
  const double L = 4.0, q = 10.0;
  struct Case {
    double k;  // −1 rigid
    double moment;
  };
  const Case table[] = {{3 * EI / L, -10.0}, {-1.0, -20.0}, {0.0, 0.0}};
  for (const Case& c : table) {
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &beam_test::Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    Condition(3, 0.0);
    Condition(3, 1.0);
    Condition(1, 1.0);
    Condition(5, 1.0, c.k);
    Define(L);
    Line(0, W, 0.0, q, L, q);
    ASSERT_EQ(Solve({1.75}), 1);
    const double tol = c.k < 0 ? 1e-6 : 1e-8;  // a rigid spring is 1e12, not infinite
    EXPECT_NEAR(At(L, PHI, 1), c.moment, tol) << c.k;
    EXPECT_NEAR(Support(L, PHI, 1), c.moment, tol) << c.k;
    EXPECT_NEAR(Support(0.0, W, 1), -(q * L / 2 + c.moment / L), tol) << c.k;
    EXPECT_NEAR(Support(L, W, 1), -(q * L / 2 - c.moment / L), tol) << c.k;
    if (c.k == 3 * EI / L) {
      EXPECT_NEAR(At(1.75, PHI, 1), 15.3125, 1e-8);
      EXPECT_NEAR(At(1.75, W, 1), 0.0, 1e-8);
    }
  }
}

TEST_F(WallTest, AxialHeadLoadAndOwnWeight) {
  // 50 kN at the head and 7.5 kN/m over 3 m in +x, u held at the foot: N(x) = −50 − 7.5x,
  // u(0) = (50·3 + 7.5·3²/2)/EA.
  const double L = 3.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(L);
  Point(0, U, 0.0, 50.0);
  Line(0, U, 0.0, 7.5, L, 7.5);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(At(L, U, 1), -72.5, 1e-9 * 72.5);
  EXPECT_NEAR(At(0.0, U, 1), -50.0, 1e-9 * 72.5);
  EXPECT_NEAR(At(1.5, U, 1), -61.25, 1e-9 * 72.5);
  EXPECT_NEAR(At(0.0, U, 0), (50.0 * 3 + 7.5 * 4.5) / EA, Rigid_Slack);
  EXPECT_NEAR(Support(L, U, 1), -72.5, 1e-6);  // the support pushes against +x
  EXPECT_NEAR(At(1.5, PHI, 1), 0.0, 1e-9);
}

TEST_F(WallTest, PointLoadOnASimpleBeam) {
  // P = 10 at a = 1 on L = 4: reactions Pb/L and Pa/L, M = Pab/L, w(a) = Pa²b²/(3EIL).
  const double L = 4.0, P = 10.0, a = 1.0, b = 3.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(L);
  Point(0, W, a, P);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(Support(0.0, W, 1), -7.5, 1e-8);
  EXPECT_NEAR(Support(L, W, 1), -2.5, 1e-8);
  EXPECT_NEAR(At(a, PHI, 1), 7.5, 1e-8);
  EXPECT_NEAR(At(a, W, 0), P * a * a * b * b / (3 * EI * L), Rigid_Slack);
  EXPECT_NEAR(At(0.5, W, 1), 7.5, 1e-8);
  EXPECT_NEAR(At(2.0, W, 1), -2.5, 1e-8);
}

// ---- nodes closer than the merge distance ----------------------------------------------------

// The equivalent nodal loads of a load over part of an element, at full coverage, are the
// element's own consistent vectors (uniform: qL/2, ∓qL²/12; triangular 0 → q: 3qL/20, 7qL/20,
// −qL²/30, +qL²/20 with φ = −w'); over a part they are the integrals of the Hermite functions:
// q over [0, L/2] gives 13qL/32, 3qL/32, −11qL²/192, +5qL²/192 (textbook fixed-end forces of a
// half-span load, Roark table 8.1 case 2c).
TEST_F(ElementTest, PartialLoadVectorIsTheHermiteIntegralOfTheCoveredPart) {
  const double L = 2.0, q = 6.0;
  Define(L);
  const int n = 3;
  auto vector = [&](double qa, double qb, double c0, double c1) {
    std::vector<double> a(n, 0.0), b(n, 0.0), f(2 * n, 0.0);
    a[1] = qa;
    b[1] = qb;
    EXPECT_EQ(Grb_PartialLoadVector(a.data(), b.data(), c0, c1, L, f.data()), 1);
    return f;
  };
  struct Case {
    double qa, qb, c0, c1, w1, m1, w2, m2;
  };
  for (const Case& c : {Case{q, q, 0.0, 1.0, q * L / 2, -q * L * L / 12, q * L / 2, q * L * L / 12},
                        Case{0.0, q, 0.0, 1.0, 3 * q * L / 20, -q * L * L / 30, 7 * q * L / 20, q * L * L / 20},
                        Case{q, q, 0.0, 0.5, 13 * q * L / 32, -11 * q * L * L / 192, 3 * q * L / 32, 5 * q * L * L / 192},
                        Case{q, q, 0.5, 1.0, 3 * q * L / 32, -5 * q * L * L / 192, 13 * q * L / 32, 11 * q * L * L / 192}}) {
    SCOPED_TRACE(testing::Message() << c.qa << " → " << c.qb << " over [" << c.c0 << ", " << c.c1 << "]");
    const std::vector<double> f = vector(c.qa, c.qb, c.c0, c.c1);
    EXPECT_NEAR(f[1], c.w1, 1e-12);
    EXPECT_NEAR(f[2], c.m1, 1e-12);
    EXPECT_NEAR(f[4], c.w2, 1e-12);
    EXPECT_NEAR(f[5], c.m2, 1e-12);
    EXPECT_DOUBLE_EQ(f[0], 0.0);
    EXPECT_DOUBLE_EQ(f[3], 0.0);
  }
  // A distributed moment is not served: nothing is added, and the caller takes another way.
  std::vector<double> a(n, 0.0), b(n, 0.0), f(2 * n, 0.0);
  a[2] = b[2] = 1.0;
  EXPECT_EQ(Grb_PartialLoadVector(a.data(), b.data(), 0.0, 0.5, L, f.data()), 0);
  EXPECT_EQ(f, std::vector<double>(2 * n, 0.0));
}

// A linearly varying load over part of the element: its ordinate runs from q_a at c0 to q_b at
// c1, not from the element's start to its end. With ξ = x/L it reads q = p0 + p1 ξ on [c0, c1],
// p1 = (q_b − q_a)/(c1 − c0), p0 = q_a − p1 c0, and its consistent nodal loads (the fixed-end
// forces of a beam under a partial trapezoidal load) are the shape functions integrated by hand:
//   N1 = L [p0 (ξ − ξ²/2) + p1 (ξ²/2 − ξ³/3)],   N2 = L [p0 ξ²/2 + p1 ξ³/3]          (1 − ξ, ξ)
//   V1 = L [p0 (ξ − ξ³ + ξ⁴/2) + p1 (ξ²/2 − 3ξ⁴/4 + 2ξ⁵/5)]                  (1 − 3ξ² + 2ξ³)
//   V2 = L [p0 (ξ³ − ξ⁴/2) + p1 (3ξ⁴/4 − 2ξ⁵/5)]                                 (3ξ² − 2ξ³)
//   M1 = −L² [p0 (ξ²/2 − 2ξ³/3 + ξ⁴/4) + p1 (ξ³/3 − ξ⁴/2 + ξ⁵/5)]          (L (ξ − 2ξ² + ξ³))
//   M2 = −L² [p0 (ξ⁴/4 − ξ³/3) + p1 (ξ⁵/5 − ξ⁴/4)]                               (L (ξ³ − ξ²))
// each [·] taken from c0 to c1, the moments with the element's sign (φ = −w'). By hand, q rising
// from 0 at L/2 to q at L (p0 = −q, p1 = 2q on [1/2, 1]): N1 = qL/24, N2 = 5qL/24; V1 = qL/40,
// V2 = 9qL/40 (together qL/4, the load); M1 = −7qL²/960, M2 = +23qL²/960 (the moment about the
// start: L V2 − M1 − M2 = (216 + 7 − 23) qL²/960 = 5qL²/24 = ∫ q x dx). Mirrored, q falling from
// q at 0 to 0 at L/2: N1 = 5qL/24, N2 = qL/24, V1 = 9qL/40, V2 = qL/40, M1 = −23qL²/960,
// M2 = +7qL²/960. An ordinate taken along the whole element (q_a at 0, q_b at L) instead of its
// covered part gives other loads wherever q_a ≠ q_b and the cover is partial.
TEST_F(ElementTest, PartialTrapezoidalLoadVectorFollowsItsOrdinatesOverTheCoveredPart) {
  const double L = 2.0, q = 6.0;
  Define(L);
  const int n = 3;
  struct Case {
    double qa, qb, c0, c1;
    double N1, V1, M1, N2, V2, M2;
  };
  // The closed form above for any trapezoid.
  const auto closed = [L](double qa, double qb, double c0, double c1) {
    const double p1 = (qb - qa) / (c1 - c0), p0 = qa - p1 * c0;
    const auto between = [c0, c1](auto F) { return F(c1) - F(c0); };
    Case c{qa, qb, c0, c1, 0, 0, 0, 0, 0, 0};
    c.N1 = L * between([&](double x) { return p0 * (x - x * x / 2) + p1 * (x * x / 2 - x * x * x / 3); });
    c.N2 = L * between([&](double x) { return p0 * x * x / 2 + p1 * x * x * x / 3; });
    c.V1 = L * between([&](double x) {
      return p0 * (x - std::pow(x, 3) + std::pow(x, 4) / 2) + p1 * (x * x / 2 - 3 * std::pow(x, 4) / 4 + 2 * std::pow(x, 5) / 5);
    });
    c.V2 = L * between([&](double x) {
      return p0 * (std::pow(x, 3) - std::pow(x, 4) / 2) + p1 * (3 * std::pow(x, 4) / 4 - 2 * std::pow(x, 5) / 5);
    });
    c.M1 = -L * L * between([&](double x) {
      return p0 * (x * x / 2 - 2 * std::pow(x, 3) / 3 + std::pow(x, 4) / 4) +
             p1 * (std::pow(x, 3) / 3 - std::pow(x, 4) / 2 + std::pow(x, 5) / 5);
    });
    c.M2 = -L * L * between([&](double x) {
      return p0 * (std::pow(x, 4) / 4 - std::pow(x, 3) / 3) + p1 * (std::pow(x, 5) / 5 - std::pow(x, 4) / 4);
    });
    return c;
  };
  const double qL = q * L, qL2 = q * L * L;
  const Case hand[] = {
      {0.0, q, 0.5, 1.0, qL / 24, qL / 40, -7 * qL2 / 960, 5 * qL / 24, 9 * qL / 40, 23 * qL2 / 960},
      {q, 0.0, 0.0, 0.5, 5 * qL / 24, 9 * qL / 40, -23 * qL2 / 960, qL / 24, qL / 40, 7 * qL2 / 960}};
  // The closed form gives the hand values.
  for (const Case& h : hand) {
    const Case c = closed(h.qa, h.qb, h.c0, h.c1);
    for (auto [x, y] : {std::pair{c.N1, h.N1}, {c.V1, h.V1}, {c.M1, h.M1}, {c.N2, h.N2}, {c.V2, h.V2}, {c.M2, h.M2}})
      EXPECT_NEAR(x, y, 1e-12 * qL2);
  }
  for (const Case& c : {hand[0], hand[1], closed(2.0, 9.0, 0.2, 0.7), closed(-3.0, 5.0, 0.35, 0.6),
                        closed(4.0, 1.0, 0.0, 0.9), closed(1.0, 8.0, 0.999, 1.0)}) {
    SCOPED_TRACE(testing::Message() << c.qa << " → " << c.qb << " over [" << c.c0 << ", " << c.c1 << "]");
    // The same load along the axis (component 0) and across it (component 1).
    std::vector<double> a(n, 0.0), b(n, 0.0), f(2 * n, 0.0);
    a[0] = a[1] = c.qa;
    b[0] = b[1] = c.qb;
    ASSERT_EQ(Grb_PartialLoadVector(a.data(), b.data(), c.c0, c.c1, L, f.data()), 1);
    const double tol = 1e-12 * qL2;
    EXPECT_NEAR(f[0], c.N1, tol);
    EXPECT_NEAR(f[1], c.V1, tol);
    EXPECT_NEAR(f[2], c.M1, tol);
    EXPECT_NEAR(f[3], c.N2, tol);
    EXPECT_NEAR(f[4], c.V2, tol);
    EXPECT_NEAR(f[5], c.M2, tol);
  }
}

// A simple beam (L = 4, EI = 1e4 kNm²) whose loads begin a fraction of a millimetre from its
// head: with the merge distance of 1 mm the load's edge makes no element of its own, and the
// beam's statics are those of the load where it is. Uniform q over [c, L]:
//   R_A = q (L − c)² / (2L),  R_B = q (L − c) − R_A,  M(2) = 2 R_A − q (2 − c)² / 2;
// a jump at c (q1 over [0, c], q2 over [c, L]):
//   R_A = (q1 c (L − c/2) + q2 (L − c)² / 2) / L,  M(2) = 2 R_A − q1 c (2 − c/2) − q2 (2 − c)² / 2.
TEST_F(WallTest, LoadEdgesCloserThanTheMergeDistanceKeepTheirPlace) {
  const double L = 4.0, q = 10.0, q1 = 3.0;
  struct Case {
    double c;
    bool jump;
  };
  for (const Case k : {Case{0.0004, false}, Case{0.0003, true}, Case{0.0009, true}, Case{0.0009, false}}) {
    SCOPED_TRACE(testing::Message() << "c = " << k.c << (k.jump ? ", jump" : ""));
    ClcDula_Reset();
    Recreate(&beam_test::Test_Type);
    Condition(3, 0.0);
    Condition(3, 1.0);
    Condition(1, 1.0);
    Define(L);
    ClcDula_SetMergeDistance(0.001);
    if (k.jump) Line(0, W, 0.0, q1, k.c, q1);
    Line(0, W, k.c, q, L, q);
    ASSERT_EQ(Solve({2.0}), 1);
    // No boundary within a millimetre of the head.
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next)
      EXPECT_TRUE(s->data.xe - s->data.xa >= 0.001 - 1e-12) << s->data.xa << " .. " << s->data.xe;
    const double c = k.c;
    const double RA = k.jump ? (q1 * c * (L - c / 2) + q * (L - c) * (L - c) / 2) / L : q * (L - c) * (L - c) / (2 * L);
    const double total = q * (L - c) + (k.jump ? q1 * c : 0.0);
    const double M2 = 2 * RA - (k.jump ? q1 * c * (2 - c / 2) : 0.0) - q * (2 - c) * (2 - c) / 2;
    EXPECT_NEAR(Support(0.0, W, 1), -RA, 1e-8);
    EXPECT_NEAR(Support(L, W, 1), -(total - RA), 1e-8);
    EXPECT_NEAR(At(2.0, PHI, 1), M2, 1e-8);
    EXPECT_NEAR(At(0.0, W, 1), RA, 1e-8);
    EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  }
}

// A depth within the merge distance of a node keeps a result point of its own, with the forces
// of the element's statics there: a simple beam (L = 4) under q = 10 over [c, L], c = 3 mm, with
// the merge distance 5 mm: the load's edge is no node (it lies inside the first element), and the
// points at 2 mm, at the edge and at 4 mm (inside that element) and 3 mm beside the node at 2 m
// read V(x) = R_A − q⟨x − c⟩ and M(x) = R_A x − q⟨x − c⟩²/2 with R_A = q (L − c)²/(2L) (the
// Hermite course of the element's end states would smooth the kink at c). On a beam 19.5 m long
// the distance counts in metres: an edge 0.9 mm from the head is no node at a merge distance of
// 1 mm (no element shorter than it).
TEST_F(WallTest, DepthsWithinTheMergeDistanceKeepTheirPointsAndTheirStatics) {
  const double L = 4.0, q = 10.0, c = 0.003;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(L);
  ClcDula_SetMergeDistance(0.005);
  Line(0, W, c, q, L, q);
  const std::vector<double> points = {0.002, 0.004, 2.003};
  ASSERT_EQ(Solve(points), 1);
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next)
    EXPECT_GE(s->data.xe - s->data.xa, 0.005 - 1e-12) << s->data.xa << " .. " << s->data.xe;
  const double RA = q * (L - c) * (L - c) / (2 * L);
  for (const double x : {0.002, c, 0.004, 2.003}) {
    SCOPED_TRACE(testing::Message() << "x = " << x);
    const double past = std::max(0.0, x - c);
    EXPECT_NEAR(At(x, W, 1), RA - q * past, 1e-8);
    EXPECT_NEAR(At(x, PHI, 1), RA * x - q * past * past / 2, 1e-8);
  }
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);

  ClcDula_Reset();
  Recreate(&beam_test::Test_Type);
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(19.5);
  ClcDula_SetMergeDistance(0.001);
  Line(0, W, 0.0009, q, 19.5, q);
  ASSERT_EQ(Solve(), 1);
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next)
    EXPECT_GE(s->data.xe - s->data.xa, 0.001 - 1e-12) << s->data.xa << " .. " << s->data.xe;
  EXPECT_NEAR(Support(0.0, W, 1), -q * (19.5 - 0.0009) * (19.5 - 0.0009) / (2 * 19.5), 1e-7);
}

TEST_F(WallTest, WithoutAxialSupportTheSingularEquationIsReportedAndBendingIsUnchanged) {
  const double L = 4.0, q = 10.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Define(L);
  Line(0, W, 0.0, q, L, q);
  const std::string path = Path("CMSG.ZEV");
  ASSERT_EQ(CalcMsg_OpenProtocol(CALCPROT_STATUS, path.c_str()), 1);
  ClcDula_SetProtocolHook(CalcMsg_ProtocolLineV);
  ASSERT_EQ(Solve(), 1);
  CalcMsg_CloseProtocol();
  const ClcDulaStatus* st = ClcDula_GetStatus();
  EXPECT_EQ(st->flags & CLCDULA_STATUS_SINGULAR, CLCDULA_STATUS_SINGULAR);
  EXPECT_EQ(st->singular % 3, 0);  // an axial unknown
  const std::string text = Read(path);
  EXPECT_NE(text.find(" Gleichungssystem singul\x84r bei x = "), std::string::npos) << text;
  EXPECT_NE(text.find(" [uX]: Diagonalelement < "), std::string::npos) << text;
  EXPECT_NEAR(At(2.0, PHI, 1), 20.0, 1e-8);
  EXPECT_NEAR(At(2.0, W, 0), 5 * q * std::pow(L, 4) / (384 * EI), Rigid_Slack);
  EXPECT_NEAR(At(2.0, U, 1), 0.0, 1e-9);
}

TEST_F(WallTest, SeveralLoadCasesAreSolvedTogether) {
  const double L = 4.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(L);
  Line(0, W, 0.0, 10.0, L, 10.0);
  Point(1, W, 1.0, 10.0);
  Line(2, W, 0.0, 5.0, L, 5.0);
  ASSERT_EQ(Solve(), 1);
  EXPECT_EQ(ClcDula_GetRhsCountOfResults(), 3);
  EXPECT_NEAR(At(2.0, PHI, 1, 0), 20.0, 1e-8);
  EXPECT_NEAR(At(1.0, PHI, 1, 1), 7.5, 1e-8);
  EXPECT_NEAR(At(2.0, PHI, 1, 2), 10.0, 1e-8);
}

// ---- faults of the problem ---------------------------------------------------------------

TEST_F(WallTest, TheWallsSectionIsSubdividedIntoSixElements) {
  // The beam's section kind 0 (constant) does not stop the subdivision: 5 elements per defined
  // section, raised to the next even number.
  Condition(3, 0.0);
  Condition(3, 1.0);
  Define(3.0);
  ASSERT_EQ(Check_System_and_Loadcases(5), 1);
  int elements = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s->next != nullptr; s = s->next) {
    EXPECT_NEAR(s->data.xe - s->data.xa, 0.5, 1e-12);
    ++elements;
  }
  EXPECT_EQ(elements, 6);
}

TEST_F(WallTest, NegativeSpringStiffnessIsRigid) {
  double vector[11], ecc[3];
  const double e[3] = {0.1, 0.2, 0.3};
  BeamBond_ComponentStiffness(3, -1.0, e, ecc, vector);
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(vector[i], i == 2 ? 1e12 : 0.0);
  EXPECT_DOUBLE_EQ(ecc[0], 0.1);
  EXPECT_DOUBLE_EQ(ClcDula_RigidStiffness(), 1e12);
  // Through the analysis: the supported node does not move (R / 1e12).
  Condition(3, 0.0, -5.0);
  Condition(3, 1.0, -1.0);
  Condition(1, 1.0, -1.0);
  Define(4.0);
  Line(0, W, 0.0, 10.0, 4.0, 10.0);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(Support(0.0, W, 0), 20.0 / 1e12, 1e-15);
}

TEST_F(WallTest, ZeroOrNonFiniteStiffnessIsRefusedBeforeTheSolve) {
  struct Case {
    double E, area, iy;
    const char* text;
  };
  const Case table[] = {{1e7, 1000.0, 0.0, "Biegesteifigkeit EIy = 0 ist nicht positiv"},
                        {1e7, 0.0, 1e5, "Dehnsteifigkeit EA = 0 ist nicht positiv"},
                        {NAN, 1000.0, 1e5, "Dehnsteifigkeit EA = nan ist nicht positiv"},
                        {-1e7, 1000.0, 1e5, "Dehnsteifigkeit EA = -1e+06 ist nicht positiv"}};
  for (const Case& c : table) {
    CalcMsg_Reset();
    ClcDula_Reset();
    beam_test::Test_Section = beam_test::TestSection{c.E, c.area, c.iy};
    Beam_DefineSystem(9, 3.0, nullptr);
    Beam_DefineSection(0.0, 3.0, &beam);
    Line(0, W, 0.0, 10.0, 3.0, 10.0);
    const int value = CalcMsg_Protected([&] { Solve(); });
    EXPECT_EQ(value, CALCMSG_FATAL_VALUE) << c.text;
    const std::string list = Read(Path("NMSG.ZEV"));
    EXPECT_NE(list.find(std::string(" Fehler : Stab x = 0.000 bis ")), std::string::npos) << list;
    EXPECT_NE(list.find(c.text), std::string::npos) << list;
  }
}

}  // namespace

namespace {

// An indefinite element (one axial DOF per node, K = [1 2; 2 1]): the second pivot is
// 1 − 4 = −3, reported as "instabil" with its x and name, and the solution goes on.
int Indefinite_Element(ClcDulaSectionData*, double* K) {
  K[0] = 1.0, K[1] = 2.0, K[2] = 2.0, K[3] = 1.0;
  return 1;
}
void Nothing(ClcDulaSectionData*) {}
void No_Load(ClcDulaLoadData*) {}
void No_Stuev(int, void*, double*) {}

using IndefiniteSystem = beam_test::BeamRunTest;

TEST_F(IndefiniteSystem, NegativePivotIsReportedAsInstabilAndSolvedOn) {
  ClcDula_Reset();
  ClcDulaCallbacks t{};
  t.section_changed = Nothing;
  t.section_freed = Nothing;
  t.load_changed = No_Load;
  t.load_freed = No_Load;
  t.stuev_vector = No_Stuev;
  t.element_matrix = Indefinite_Element;
  const int components[1] = {0};
  const ClcDulaProblem p{1, 0, components, 4.0};
  ClcDula_DefineProblem(&p, &t);
  const std::string path = Path("CMSG.ZEV");
  ASSERT_EQ(CalcMsg_OpenProtocol(CALCPROT_STATUS, path.c_str()), 1);
  ClcDula_SetProtocolHook(CalcMsg_ProtocolLineV);
  ASSERT_EQ(ClcDula_Solve(1.0), 1);
  CalcMsg_CloseProtocol();
  ClcDula_SetProtocolHook(nullptr);
  const ClcDulaStatus* st = ClcDula_GetStatus();
  EXPECT_EQ(st->flags, CLCDULA_STATUS_UNSTABLE);
  EXPECT_EQ(st->unstable, 1);
  EXPECT_DOUBLE_EQ(st->unstable_value, -3.0);
  EXPECT_NE(Read(path).find(" Gleichungssystem instabil bei x = 4.00 [uX]: Diagonalelement = -3.00E+00\n"), std::string::npos)
      << Read(path);
  ClcDula_Reset();
}

}  // namespace
