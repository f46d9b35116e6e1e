// Element transformations: the matrix builders checked by hand (a 3-4-5 inclination, a rigid
// offset, a quarter turn), and beams whose element axis lies off the reference axis, is
// inclined against it or has its section turned, against the closed forms of statics
// (EI = 1e4 kNm², EA = 1e6 kN; x from the head).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/grb_element.h"
#include "beam/grb_model.h"
#include "beam/grb_transform.h"
#include "beam/recovery_point.h"
#include "beam_wall_fixture.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"

namespace {

using beam_test::EA;
using beam_test::EI;
using beam_test::PHI;
using beam_test::U;
using beam_test::W;

// Index of (row component at node a, column component at node b) in a 2n × 2n matrix.
int At2(int row_c, int a, int col_c, int b) {
  const GrbModel& m = Grb_Model();
  const int E = 2 * m.n;
  return (m.index_of[row_c] + a * m.n) * E + m.index_of[col_c] + b * m.n;
}

TEST(TransformBuilders, InclinationOffsetAndRotationByHand) {
  Grb_SetupModel(9, nullptr);  // u, w, φ
  const int E = 6;
  {
    // Δz = 0.3 over L = 0.4: ℓ = 0.5, c = 0.8, s = 0.6; the columns (u, w) of both nodes become
    // (c u + s w, c w − s u): T(u,u) = 0.8, T(w,u) = 0.6, T(u,w) = −0.6, T(w,w) = 0.8.
    GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY | GRB_T_INCLINE, 0.4);
    d.e2[2] = 0.3;
    std::vector<double> T(E * E);
    double length = 0.0;
    Grb_TransformMatrix(&d, T.data(), &length);
    EXPECT_DOUBLE_EQ(length, 0.5);
    for (int node = 0; node < 2; ++node) {
      EXPECT_NEAR(T[At2(U, node, U, node)], 0.8, 1e-15);
      EXPECT_NEAR(T[At2(W, node, U, node)], 0.6, 1e-15);
      EXPECT_NEAR(T[At2(U, node, W, node)], -0.6, 1e-15);
      EXPECT_NEAR(T[At2(W, node, W, node)], 0.8, 1e-15);
      EXPECT_NEAR(T[At2(PHI, node, PHI, node)], 1.0, 1e-15);  // θ and ψ absent: φ stays
    }
    // The directions builder: the same rotation of (x, z), y untouched.
    double R[9];
    Grb_TransformDirections(&d, R, &length);
    const double expected[9] = {0.8, 0, -0.6, 0, 1, 0, 0.6, 0, 0.8};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], expected[i], 1e-15) << i;
  }
  {
    // Offset e_z = 0.2 at node 1, 0.5 at node 2, e_x = 0.1 at node 2: column u += e_z column φ,
    // column w += −e_x column φ; so u_element = u + e_z φ (the axis point lies e_z lower), and
    // w_element = w − e_x φ.
    GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY | GRB_T_OFFSET, 1.0);
    d.e1[2] = 0.2;
    d.e2[2] = 0.5;
    d.e2[0] = 0.1;
    std::vector<double> T(E * E);
    Grb_TransformMatrix(&d, T.data(), nullptr);
    EXPECT_DOUBLE_EQ(T[At2(PHI, 0, U, 0)], 0.2);
    EXPECT_DOUBLE_EQ(T[At2(PHI, 1, U, 1)], 0.5);
    EXPECT_DOUBLE_EQ(T[At2(PHI, 1, W, 1)], -0.1);
    EXPECT_DOUBLE_EQ(T[At2(PHI, 0, W, 0)], 0.0);
    // No coupling between the nodes.
    EXPECT_DOUBLE_EQ(T[At2(PHI, 0, U, 1)], 0.0);
    // n × n builder: node 1's block.
    double Tn[9];
    Grb_TransformNodeMatrix(&d, Tn);
    EXPECT_DOUBLE_EQ(Tn[Grb_Model().index_of[PHI] * 3 + Grb_Model().index_of[U]], 0.2);
  }
  {
    // A quarter turn about the axis in a model with both bending planes (u, v, w, φ, ψ): the
    // column v becomes +w and the column w becomes −v; φ → ψ and ψ → −φ.
    Grb_SetupModel(11, nullptr);
    const int n = Grb_Model().n;
    GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY | GRB_T_ROTATE_X, 1.0);
    d.angle1 = d.angle2 = M_PI / 2;
    std::vector<double> T(4 * n * n);
    Grb_TransformMatrix(&d, T.data(), nullptr);
    EXPECT_NEAR(T[At2(2, 0, 1, 0)], 1.0, 1e-15);   // T(w, v)
    EXPECT_NEAR(T[At2(1, 1, 2, 1)], -1.0, 1e-15);  // T(v, w)
    EXPECT_NEAR(T[At2(5, 0, 4, 0)], 1.0, 1e-15);   // T(ψ, φ)
    EXPECT_NEAR(T[At2(4, 0, 5, 0)], -1.0, 1e-15);  // T(φ, ψ)
    EXPECT_NEAR(T[At2(1, 0, 1, 0)], 0.0, 1e-15);
    Grb_SetupModel(9, nullptr);
  }
}

TEST(TransformBuilders, LoadVectorsTurnWithTheTransposeAndLoseTheOrigin) {
  // R = rotation of (x, z) by the 3-4-5 inclination: a force (0, 0, 10) in the reference axes
  // has the element components Rᵀ F = (6, 0, 8); the point (0, 0, 1) turns to (0.6, 0, 0.8),
  // minus the origin (0.1, 0, 0.1).
  const double R[9] = {0.8, 0, -0.6, 0, 1, 0, 0.6, 0, 0.8};
  double values[11] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 7};
  const double point[3] = {0, 0, 1}, origin[3] = {0.1, 0, 0.1};
  double out[11], out_point[3];
  Grb_RotateLoadVectors(R, origin, values, point, out, out_point, 11);
  EXPECT_NEAR(out[0], 6.0, 1e-14);
  EXPECT_NEAR(out[1], 0.0, 1e-14);
  EXPECT_NEAR(out[2], 8.0, 1e-14);
  EXPECT_EQ(out[10], 7.0);  // beyond the two triples copied
  EXPECT_NEAR(out_point[0], 0.5, 1e-14);
  EXPECT_NEAR(out_point[2], 0.7, 1e-14);
}

TEST(TransformBuilders, SectionValuesOfAnInclinedElement) {
  // Ri of the 3-4-5 inclination (l = 0.8, the y-z block diag(1, 0.8)): A and It scale by l,
  // Iy' = l w² Iy = 0.8 · 0.64 · Iy, Iz' = l m² Iz = 0.8 Iz, the centroid's z distance from the
  // reference point by w.
  const double Ri[9] = {0.8, 0, -0.6, 0, 1, 0, 0.6, 0, 0.8};
  double sv[GRB_SV_COUNT] = {};
  sv[GRB_SV_A] = 0.1;
  sv[GRB_SV_IT] = 2e-3;
  sv[GRB_SV_IY] = 1e-3;
  sv[GRB_SV_IZ] = 5e-4;
  sv[3] = 0.25;   // centroid z
  sv[11] = 0.05;  // reference point z
  Grb_RotateSectionValues(Ri, sv);
  EXPECT_NEAR(sv[GRB_SV_A], 0.08, 1e-15);
  EXPECT_NEAR(sv[GRB_SV_IT], 1.6e-3, 1e-15);
  EXPECT_NEAR(sv[GRB_SV_IY], 0.512e-3, 1e-15);
  EXPECT_NEAR(sv[GRB_SV_IZ], 0.4e-3, 1e-15);
  EXPECT_NEAR(sv[3], 0.05 + 0.8 * 0.2, 1e-15);
}

TEST(ChordTransforms, InclinedChordAndItsInverseByHand) {
  // u, w, φ; node 2 displaced by w = 0.03 m over L = 4 m: ℓ = √(16 + 0.0009), c = 4/ℓ, s = 0.03/ℓ.
  // Without offsets Tc rotates (u, w) at both nodes: Tc(u,u) = c, Tc(w,u) = s. With offsets the
  // node-2 column u first takes 0.03 × column φ, then the rotation: Tc(φ2,u2) = 0.03 c,
  // Tc(φ2,w2) = −0.03 s. The inverse undoes both exactly (one plane, offsets on φ alone).
  Grb_SetupModel(9, nullptr);
  const int E = 6;
  GrbLastfall r{};
  r.flags = GRB_LF_GEOMETRY;
  r.geometry[1][Grb_Model().index_of[W]] = 0.03;
  const double L = 4.0, l = std::sqrt(16.0 + 0.0009), c = L / l, s = 0.03 / l;
  for (const int options : {0, 1}) {
    SCOPED_TRACE(options);
    std::vector<double> Tc(E * E), Ti(E * E);
    Grb_ChordTransforms(&r, Tc.data(), Ti.data(), L, options);
    for (int node = 0; node < 2; ++node) {
      EXPECT_NEAR(Tc[At2(U, node, U, node)], c, 1e-15);
      EXPECT_NEAR(Tc[At2(W, node, U, node)], s, 1e-15);
      EXPECT_NEAR(Tc[At2(U, node, W, node)], -s, 1e-15);
    }
    EXPECT_NEAR(Tc[At2(PHI, 1, U, 1)], options ? 0.03 * c : 0.0, 1e-15);
    EXPECT_NEAR(Tc[At2(PHI, 1, W, 1)], options ? -0.03 * s : 0.0, 1e-15);
    EXPECT_NEAR(Tc[At2(PHI, 0, U, 0)], 0.0, 1e-15);
    for (int i = 0; i < E; ++i)
      for (int j = 0; j < E; ++j) {
        double v = 0.0;
        for (int k = 0; k < E; ++k) v += Ti[i * E + k] * Tc[k * E + j];
        EXPECT_NEAR(v, i == j ? 1.0 : 0.0, 1e-14) << i << " " << j;
      }
  }
}

TEST(ChordTransforms, LoadsKeepTheirDirectionInSpace) {
  // The chord rises by 0.03 m towards node 2 (+z): a load q_z = 10 kN/m has the component
  // q s = 10 · 0.03/ℓ along the chord and q c across it; a nodal load likewise; an imposed
  // deformation goes the other way (R_cᵀ): w = 0.01 becomes u = −0.01 s, w = 0.01 c. Once only.
  Grb_SetupModel(9, nullptr);
  const int* ix = Grb_Model().index_of;
  GrbLastfall r{};
  r.flags = GRB_LF_GEOMETRY | GRB_LF_LOAD1 | GRB_LF_NODAL | GRB_LF_STUEV;
  r.geometry[1][ix[W]] = 0.03;
  for (int k = 0; k < 2; ++k) {
    r.load1[k][ix[W]] = 10.0;
    r.nodal[k][ix[W]] = 5.0;
    r.stuev[k][ix[W]] = 0.01;
  }
  const double l = std::sqrt(16.0 + 0.0009), c = 4.0 / l, s = 0.03 / l;
  Grb_RotateLoadsToChord(&r, 4.0);
  Grb_RotateLoadsToChord(&r, 4.0);
  EXPECT_TRUE(r.flags & GRB_LF_CHORD_LOADS);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(r.load1[k][ix[U]], 10.0 * s, 1e-14);
    EXPECT_NEAR(r.load1[k][ix[W]], 10.0 * c, 1e-14);
    EXPECT_NEAR(r.nodal[k][ix[U]], 5.0 * s, 1e-14);
    EXPECT_NEAR(r.stuev[k][ix[U]], -0.01 * s, 1e-16);
    EXPECT_NEAR(r.stuev[k][ix[W]], 0.01 * c, 1e-16);
    EXPECT_EQ(r.load1[k][ix[PHI]], 0.0);
  }
}

TEST(WarpOrdinate, UnitWarpingAboutTheShearCentre) {
  // Centroid (0.1, 0.2), shear centre (0.3, −0.1), reference point (0.05, 0) m; the point
  // (0.5, 0.4): ω = (z_R − z_M)(y − y_S) + (y_R − y_M)(z_S − z) = 0.1 · 0.4 + (−0.25)(−0.2) = 0.09 m².
  // Without a warping field, or without a beam, 0.
  double sv[GRB_SV_COUNT] = {};
  sv[2] = 0.1, sv[3] = 0.2, sv[4] = 0.3, sv[5] = -0.1, sv[10] = 0.05, sv[11] = 0.0;
  DulaBeam beam{};
  ClcDulaSectionData s{};
  s.section = &beam;
  double omega = -1.0;
  Grb_SetupModel(GRB_WARPING | GRB_AXIAL | GRB_BENDING_XZ | GRB_BENDING_XY, nullptr);
  EXPECT_NEAR(Grb_WarpOrdinate(&s, sv, &omega, 0.0, 0.5, 0.4), 0.09, 1e-15);
  EXPECT_NEAR(omega, 0.09, 1e-15);
  s.section = nullptr;
  EXPECT_EQ(Grb_WarpOrdinate(&s, sv, &omega, 0.0, 0.5, 0.4), 0.0);
  s.section = &beam;
  Grb_SetupModel(9, nullptr);
  EXPECT_EQ(Grb_WarpOrdinate(&s, sv, &omega, 0.0, 0.5, 0.4), 0.0);
  EXPECT_EQ(omega, 0.0);
}

// ---- beams through the public interface ------------------------------------------------------

class TransformTest : public beam_test::WallTest {
 protected:
  // Simple beam: w held at both ends, u at the foot.
  void Simple_Beam(double L) {
    Condition(3, 0.0);
    Condition(3, 1.0);
    Condition(1, 1.0);
    Define(L);
  }
};

TEST_F(TransformTest, ConstantOffsetMovesTheWholeBeamAndAnEccentricLoadBendsIt) {
  // A beam whose axis lies e = 0.1 m off the reference axis along its whole length is the same
  // beam moved: its loads and supports are given relative to its own axis. An axial load
  // P = 100 kN (+x at the head: compression) on the axis bends nothing. The same load applied
  // 0.1 m on the −z side of the axis (its point of application) gives the head moment P · 0.1
  // (compression nearer the −z side: tension at +z, M > 0); the axial support at the foot takes
  // it on the axis: M(x) = P e (1 − x/L), lateral reactions ±P e / L (+2.5 kN at the head:
  // V = dM/dx = −R_head). Deflection under one end moment M0: w(L/2) = M0 L² / (16 EI) = 1e-3 m.
  // Reference and section axes agree.
  const double L = 4.0, P = 100.0, e = 0.1;
  for (const double arm : {0.0, e}) {
    SCOPED_TRACE(arm);
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &beam_test::Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    beam.start[2] = beam.end[2] = 100 * e;  // cm
    Simple_Beam(L);
    const double point[3] = {0.0, 0.0, -arm};
    Beam_DefinePointLoad(&cases[0], 0.0, 1, Vec(U, P).data(), point);
    ASSERT_EQ(Solve({2.0}), 1);
    for (double x : {0.0, 2.0, 4.0}) {
      SCOPED_TRACE(x);
      const double M = P * arm * (1 - x / L);
      for (int group : {1, 3}) {
        EXPECT_NEAR(At(x, PHI, group), M, 1e-8);
        EXPECT_NEAR(At(x, U, group), -P, 1e-8);
      }
      EXPECT_NEAR(At(x, W, 1), -P * arm / L, 1e-8);
    }
    EXPECT_NEAR(At(2.0, W, 0), P * arm * L * L / (16 * EI), 1e-9);
    EXPECT_NEAR(Support(0.0, W, 1), P * arm / L, 1e-8);
    EXPECT_NEAR(Support(L, W, 1), -P * arm / L, 1e-8);
    EXPECT_NEAR(Support(L, U, 1), -P, 1e-8);
  }
}

TEST_F(TransformTest, InclinedAxisCarriesAVerticalLoadLikeAnInclinedBeam) {
  // The element axis runs from the reference axis at the head (offset 0) to d = 0.3 m at the
  // foot over L = 4 m: an inclined simple beam of true length L' = √(L² + d²) (its foot held
  // through a rigid link), pinned at the head, a roller (w only) at the foot. A load P = 10 kN in
  // +z at x = L/2 leaves no horizontal reactions: R = −P/2 at both ends, M(L/2) = P L / 4 = 10
  // kNm about the reference axis (the horizontal force in the beam is 0). The midspan's
  // deflection by virtual work (bending with the moment P/2 · horizontal distance, axial force
  // ∓(P/2) s along the axis, c = L/L', s = d/L'), with the section square to the inclined axis:
  // the section values describe the cut square to the reference axis, whose depth is 1/c times
  // that of the square cut, so A' = c A and I' = c³ I:
  //   w = P c² L'³ / (48 c³ EI) + P s² L' / (4 c EA).
  const double L = 4.0, d = 0.3, P = 10.0;
  beam.end[2] = 100 * d;
  Condition(3, 0.0);
  Condition(1, 0.0);
  Condition(3, 1.0);
  Define(L);
  Point(0, W, 2.0, P);
  ASSERT_EQ(Solve({2.0}), 1);
  const double Lt = std::sqrt(L * L + d * d), c = L / Lt, s = d / Lt;
  EXPECT_NEAR(Support(0.0, W, 1), -P / 2, 1e-9);
  EXPECT_NEAR(Support(L, W, 1), -P / 2, 1e-9);
  EXPECT_NEAR(Support(0.0, U, 1), 0.0, 1e-9);
  EXPECT_NEAR(At(2.0, PHI, 1), P * L / 4, 1e-8);
  EXPECT_NEAR(At(1.0, PHI, 1), P * L / 8, 1e-8);
  EXPECT_NEAR(At(1.0, U, 1), 0.0, 1e-8);
  // The section's forces on the cut square to the reference axis: the same directions, with
  // V = dM/dx = P/2 on the head half.
  EXPECT_NEAR(At(1.0, U, 3), 0.0, 1e-8);
  EXPECT_NEAR(At(1.0, W, 3), P / 2, 1e-8);
  EXPECT_NEAR(At(1.0, PHI, 3), P * L / 8, 1e-8);
  const double w = P * c * c * Lt * Lt * Lt / (48 * c * c * c * EI) + P * s * s * Lt / (4 * c * EA);
  EXPECT_NEAR(At(2.0, W, 0), w, 1e-8 * w);
}

TEST_F(TransformTest, UniformLoadOnAnInclinedAxisActsPerHorizontalMetre) {
  // The same inclined beam under q = 10 kN/m in +z given per metre of the reference axis: the
  // total load qL, reactions −qL/2, M(L/2) = qL²/8 = 20 kNm about the reference axis.
  const double L = 4.0, d = 0.3, q = 10.0;
  beam.end[2] = 100 * d;
  Condition(3, 0.0);
  Condition(1, 0.0);
  Condition(3, 1.0);
  Define(L);
  Line(0, W, 0.0, q, L, q);
  ASSERT_EQ(Solve({2.0}), 1);
  EXPECT_NEAR(Support(0.0, W, 1), -q * L / 2, 1e-8);
  EXPECT_NEAR(Support(L, W, 1), -q * L / 2, 1e-8);
  EXPECT_NEAR(At(2.0, PHI, 1), q * L * L / 8, 1e-7);
}

TEST_F(TransformTest, TurnedSpringActsAlongItsOwnAxis) {
  // Both bending planes (u, v, w, φ, ψ). The beam is pinned at the foot (u, v, w) and held at
  // the head in w only, plus a spring of k = 1000 kN/m given on w whose axes are turned by α
  // about x: it acts along n = (0, −sin α, cos α) in (v, w). A load P = 10 kN in v at the head
  // turns the beam about the foot without bending; with w held, the spring gives
  // v_head = P / (k sin²α): 0.04 m for 30°, 0.01 m for 90°.
  const double L = 4.0, P = 10.0, k = 1000.0;
  for (const double alpha : {M_PI / 6, M_PI / 2}) {
    SCOPED_TRACE(alpha);
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &beam_test::Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    for (int type : {1, 2, 3}) Condition(type, 1.0);
    Condition(3, 0.0);
    BeamBondValues spring{};
    spring.stiffness = k;
    spring.position = 0.0;
    spring.eccentricity[0] = alpha;
    ASSERT_EQ(BeamBond_AddCondition(&beam, 3, &spring, nullptr), 1);
    ASSERT_EQ(Beam_Finish(&beam), 1);
    ASSERT_NE(Beam_DefineSystem(11, L, nullptr), nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
    Point(0, 1, 0.0, P);
    ASSERT_EQ(Solve(), 1);
    const double s = std::sin(alpha);
    EXPECT_NEAR(At(0.0, 1, 0), P / (k * s * s), 1e-9);
    EXPECT_NEAR(At(2.0, 1, 0), P / (k * s * s) / 2, 1e-9);
    EXPECT_NEAR(At(2.0, 5, 1), 0.0, 1e-8);  // no bending moment M_z
  }
}

TEST_F(TransformTest, OffsetAxisInSecondOrderTheory) {
  // The column of the offset test with the eccentric load as a load collective (second-order
  // theory, compression P = 0.5 π²EI/L²): the head moment M0 = P e, the foot none; the
  // beam-column with one end moment has M(x) = M0 sin(k(L − x)) / sin(kL), k = √(P/EI), at
  // midspan M0 / (2 cos(kL/2)).
  // 6 elements per section, the section split at midspan: within 0.1 %.
  LcModel* model = Create_LcModel();
  LcEinwirkung* g = Add_LcEinwirkung(model, EINWIRKUNG_PERMANENT, 1, 0, 1, 0, "G", 0, nullptr);
  LcLastfall* g1 = Add_LcLastfall(g, 1, 1, 0, "g", 0, nullptr, nullptr);
  NwLastkollektiv* lk = Create_NwLastkollektiv(0, 1, 0, "Lk1");
  ASSERT_NE(lk, nullptr);
  ASSERT_EQ(Add_Lastkollektiv_Eintrag(lk, 1, g, 1.0, 1.0), 1);
  const double L = 4.0, e = 0.1, P = 0.5 * M_PI * M_PI * EI / (L * L);
  beam.start[2] = beam.end[2] = 100 * e;
  Simple_Beam(L);
  const double point[3] = {0.0, 0.0, -e};
  Beam_DefinePointLoad(g1, 0.0, 1, Vec(U, P).data(), point);
  ASSERT_EQ(Check_System_and_Loadcases(5), 1);
  ASSERT_NE(ClcDula_SplitAt(2.0), nullptr);
  ASSERT_EQ(ClcDula_PrepareKollektive(0.25), 1);
  ASSERT_EQ(ClcDula_CalcLastkollektiv(lk), 1);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  const double k = std::sqrt(P / EI), M0 = P * e;
  EXPECT_NEAR(At(0.0, PHI, 3), M0, 1e-6 * M0);
  const double Mmid = M0 / (2 * std::cos(k * L / 2));
  EXPECT_NEAR(At(2.0, PHI, 3), Mmid, 1e-3 * Mmid);
  EXPECT_NEAR(At(2.0, U, 1), -P, 1e-6 * P);  // reference directions; the section's is N − φ V
  Grb_IterationMode(0);
  Free_NwLastkollektiv(lk);
  Free_LcModel(model);
}

TEST_F(TransformTest, AxisOrAngleThatIsNoNumberIsRefused) {
  // A non-finite offset or section rotation would turn every result of the beam into NaN: the
  // run ends with a fatal message naming the element.
  struct Case {
    double offset_z, rotation;
    const char* text;
  };
  const Case table[] = {{NAN, 0.0, "Lage der Stabachse ist nicht endlich"},
                        {INFINITY, 0.0, "Lage der Stabachse ist nicht endlich"},
                        {0.0, NAN, "Drehwinkel des Querschnitts ist nicht endlich"}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.text);
    CalcMsg_Reset();
    ClcDula_Reset();
    beam.end[2] = c.offset_z;
    beam.rotation = c.rotation;
    ASSERT_EQ(Beam_Finish(&beam), 1);
    Beam_DefineSystem(9, 3.0, nullptr);
    Beam_DefineSection(0.0, 3.0, &beam);
    Line(0, W, 0.0, 10.0, 3.0, 10.0);
    EXPECT_EQ(CalcMsg_Protected([&] { Solve(); }), CALCMSG_FATAL_VALUE);
    const std::string list = Read(Path("NMSG.ZEV"));
    EXPECT_NE(list.find(" Fehler : Stab x = 0.000 bis "), std::string::npos) << list;
    EXPECT_NE(list.find(c.text), std::string::npos) << list;
  }
}

TEST_F(TransformTest, BeddedBeamUnderUniformLoadSinksEvenly) {
  // A beam on a bedding of k = 5000 kN/m² in w under q = 10 kN/m, both per metre of the
  // reference axis, held only in u at the head: it sinks by w = q/k = 2 mm without bending,
  // straight or inclined (offset 0 at the head, d = 0.3 m at the foot: the bedding and the load
  // both spread over the true length, the bedding keeps its direction).
  const double L = 4.0, q = 10.0, k = 5000.0;
  for (const double d : {0.0, 0.3}) {
    SCOPED_TRACE(d);
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &beam_test::Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    beam.end[2] = 100 * d;
    Condition(1, 0.0);
    BeamBondValues a{}, b{};
    a.stiffness = b.stiffness = k;  // over the whole beam (positions 0 from either end)
    ASSERT_EQ(BeamBond_AddLineCondition(&beam, 3, &a, &b, nullptr), 1);
    Define(L);
    Line(0, W, 0.0, q, L, q);
    ASSERT_EQ(Solve({2.0}), 1);
    for (double x : {0.0, 2.0, 4.0}) {
      SCOPED_TRACE(x);
      EXPECT_NEAR(At(x, W, 0), q / k, 1e-9);
      EXPECT_NEAR(At(x, PHI, 1), 0.0, 1e-6);
    }
    EXPECT_NEAR(Support(0.0, U, 1), 0.0, 1e-6);
  }
}

// A section with Iy = 1e-3 and Iz = 2.5e-4 m⁴ (cm-based values), both bending planes.
int Narrow_Section_Values(DulaBeam*, double, int, double* v) {
  for (int i = 0; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
  v[BEAM_SV_AREA] = 1000.0;
  v[BEAM_SV_IY] = 1e5;
  v[BEAM_SV_IZ] = 2.5e4;
  Beam_SetSection(v);
  return 1;
}

TEST_F(TransformTest, QuarterTurnedSectionBendsAboutItsWeakAxis) {
  // Simple beam in both planes (u, v, w, φ, ψ), q = 10 kN/m in +z over L = 4 m. Turned by 90°
  // about the axis, the section's weak axis (E Iz = 2500 kNm²) carries the load:
  // w(L/2) = 5 q L⁴ / (384 E Iz); not turned, E Iy = 1e4 kNm². The moment about the reference
  // axes is qL²/8 = 20 kNm both ways.
  static const DulaBeamType type = [] {
    DulaBeamType t{};
    t.section_data = beam_test::Test_Section_Data;
    t.section_values = Narrow_Section_Values;
    return t;
  }();
  const double L = 4.0, q = 10.0;
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    beam.rotation = turned ? M_PI / 2 : 0.0;
    for (double x : {0.0, 1.0}) {
      Condition(2, x);
      Condition(3, x);
    }
    Condition(1, 1.0);
    ASSERT_EQ(Beam_Finish(&beam), 1);
    ASSERT_NE(Beam_DefineSystem(11, L, nullptr), nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
    Line(0, W, 0.0, q, L, q);
    ASSERT_EQ(Solve({2.0}), 1);
    const double EIw = turned ? 2500.0 : EI;
    const double w = 5 * q * L * L * L * L / (384 * EIw);
    EXPECT_NEAR(At(2.0, W, 0), w, 1e-8 * w);  // the rigid supports give way by 1e-11 m
    EXPECT_NEAR(At(2.0, 1, 0), 0.0, 1e-12);   // no v
    EXPECT_NEAR(At(2.0, PHI, 1), q * L * L / 8, 1e-8);
    EXPECT_NEAR(Support(0.0, W, 1), -q * L / 2, 1e-8);
  }
}

}  // namespace
