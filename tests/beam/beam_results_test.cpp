// Results, supports, springs, imposed deformations and extremes of the linear beam analysis,
// and the beam objects: closed forms and hand calculations in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/ptr_arr.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula_state.h"
#include "beam/current_kollektiv.h"
#include "beam/grb_element.h"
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
using beam_test::WallTest;

constexpr double Rigid_Support_Slack = 1e-10;  // a rigid support gives way by R/1e12

TEST_F(WallTest, SupportSettlementOfAPinnedHeadAgainstAClampedFoot) {
  // The head settles by δ = 10 mm in +z, the foot is clamped: a cantilever from the foot with
  // the tip moved by δ: P = 3EIδ/L³ = 4.6875 kN pushes at the head, M_foot = −PL = −18.75 kNm.
  const double L = 4.0, delta = 0.010;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(5, 1.0);
  Condition(1, 1.0);
  Define(L);
  Beam_DefineStuev(&cases[0], 0.0, Vec(W, 10.0).data(), nullptr);
  ASSERT_EQ(Solve(), 1);
  const double P = 3 * EI * delta / (L * L * L);
  EXPECT_NEAR(Support(0.0, W, 0), delta, Rigid_Support_Slack);
  EXPECT_NEAR(At(0.0, W, 0), delta, Rigid_Support_Slack);
  EXPECT_NEAR(Support(0.0, W, 1), P, 1e-6);
  EXPECT_NEAR(At(L, PHI, 1), -P * L, 1e-6);
  EXPECT_NEAR(At(2.0, PHI, 1), -P * 2.0, 1e-6);
  EXPECT_NEAR(Support(L, PHI, 1), -P * L, 1e-6);
}

TEST_F(WallTest, UniformBeddingCarriesAUniformLoadByTranslation) {
  // A bedding k = 5000 kN/m² along the whole beam, no other support across it: w = q/k
  // everywhere, no moment, the bedding force per metre k w = q at every point.
  const double L = 3.0, q = 10.0, k = 5000.0;
  BeamBondValues a{}, e{};
  a.stiffness = e.stiffness = k;
  ASSERT_EQ(BeamBond_AddLineCondition(&beam, 3, &a, &e, nullptr), 1);
  Condition(1, 1.0);
  Define(L);
  Line(0, W, 0.0, q, L, q);
  ASSERT_EQ(Solve(), 1);
  for (double x : {0.0, 1.0, 1.5, 3.0}) {
    EXPECT_NEAR(At(x, W, 0), q / k, 1e-12) << x;
    EXPECT_NEAR(At(x, PHI, 1), 0.0, 1e-9) << x;
    EXPECT_NEAR(At(x, W, 1), 0.0, 1e-9) << x;
  }
  const double* values = nullptr;
  int P = 0, r = 0, w = 0;
  ClcDula_GetSchnittResults(nullptr, &values, &P, &r, &w);
  EXPECT_NEAR(values[4 * 3 + 1], q, 1e-9);  // bedding force of w at the first point
}

TEST_F(WallTest, HeatedBarHeldAtBothEndsIsCompressed) {
  // ε = αT ΔT = 1e-5 · 20 = 2e-4 imposed along a bar held in u at both ends: N = −EA ε.
  const double L = 3.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 0.0);
  Condition(1, 1.0);
  Define(L);
  Beam_DefineTemperatureLoad(&cases[0], 0.0, L, Vec(U, 20.0).data(), Vec(U, 20.0).data());
  ASSERT_EQ(Solve(), 1);
  // The two rigid supports (1e12 each) give way against the bar's L/EA = 3e-6 m/kN by a
  // relative 2/1e12 / 3e-6 ≈ 7e-7.
  EXPECT_NEAR(At(1.5, U, 1), -EA * 2e-4, 1e-3);
  EXPECT_NEAR(At(1.5, PHI, 1), 0.0, 1e-9);
}

TEST_F(WallTest, ResultPointsSupportPointsAndValueIndices) {
  // A section of 2 m with spacing 0.5 and its end a result point: trunc(2.475/0.5) + 1 = 5
  // points; supports at the head and at the beam end (the end section, answered with the
  // section before it).
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  ASSERT_EQ(Beam_Finish(&beam), 1);
  Beam_DefineSystem(9, 2.0, nullptr);
  Beam_DefineSection(0.0, 2.0, &beam);
  Beam_DefineConditions(0.0, 2.0, &beam);
  Line(0, W, 0.0, 1.0, 2.0, 1.0);
  ASSERT_EQ(ClcDula_Solve(0.5), 1);  // without the check: one element
  const double* x = nullptr;
  int P = 0, r = 0, w = 0;
  ClcDula_GetSchnittResults(&x, nullptr, &P, &r, &w);
  ASSERT_EQ(P, 5);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(x[i], 0.5 * i);
  EXPECT_EQ(w, 2 * 3 + 21);
  EXPECT_EQ(ClcDula_GetLagerCount(), 2);
  double px = 0.0, rel = -1.0;
  EXPECT_EQ(ClcDula_GetLagerPoint(1, &px, &rel), &beam);
  EXPECT_DOUBLE_EQ(px, 2.0);
  EXPECT_DOUBLE_EQ(rel, 1.0);
  EXPECT_EQ(ClcDula_GetSchnittPoint(2, &px, &rel), &beam);
  EXPECT_DOUBLE_EQ(rel, 0.5);
  EXPECT_EQ(ClcDula_GetSchnittPoint(5, &px, &rel), nullptr);
  EXPECT_EQ(ClcDula_GetValueIndex(2, 1), 4);
  EXPECT_EQ(ClcDula_GetValueIndex(1, 1), -1);
  EXPECT_EQ(Beam_GetResultIndex(4, 1), 5);
  EXPECT_EQ(Beam_GetResultIndex(3, 0), -1);  // no torsion field in the wall
  EXPECT_EQ(Beam_GetResultIndex(0, 5), -1);
}

// The envelope per action: a permanent action acts always (γinf = γsup = 1), a variable one
// only when it is unfavourable (γinf = 0).
TEST_F(WallTest, ExtremesPerActionOverTheLoadCases) {
  LcModel* model = Create_LcModel();
  ASSERT_NE(model, nullptr);
  LcEinwirkung* g = Add_LcEinwirkung(model, EINWIRKUNG_PERMANENT, 1, 0, 1, 0, "G", 0, nullptr);
  LcEinwirkung* qa = Add_LcEinwirkung(model, 1, 2, 0, 2, 0, "Q", 0, nullptr);
  LcLastfall* g1 = Add_LcLastfall(g, 1, 1, 0, "g", 0, nullptr, nullptr);
  LcLastfall* q1 = Add_LcLastfall(qa, 1, 2, 0, "q1", 0, nullptr, nullptr);
  LcLastfall* q2 = Add_LcLastfall(qa, 1, 3, 0, "q2", 0, nullptr, nullptr);
  ASSERT_TRUE(g1 && q1 && q2);
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  const double g_load[11] = {0, 0, 10.0}, up[11] = {0, 0, -5.0}, down[11] = {0, 0, 2.5};
  Beam_DefineLineLoad(g1, 0.0, 4.0, g_load, nullptr, g_load, nullptr);  // M(2) = 20
  Beam_DefineLineLoad(q1, 0.0, 4.0, up, nullptr, up, nullptr);          // M(2) = −10
  Beam_DefineLineLoad(q2, 0.0, 4.0, down, nullptr, down, nullptr);      // M(2) = 5
  ASSERT_EQ(Solve(), 1);
  ASSERT_EQ(ClcDula_CalcExtremes(), 1);
  ASSERT_EQ(ClcDula_GetExtremCount(), 2);
  EXPECT_EQ(ClcDula_GetExtrem(0), g);
  EXPECT_EQ(ClcDula_GetExtrem(1), qa);
  const double* x = nullptr;
  const double* ext = nullptr;
  int P = 0, count = 0, width = 0;
  ClcDula_GetExtremSchnittResults(&x, &ext, &P, &count, &width);
  const int w = ClcDula_GetSchnittWidth();
  ASSERT_EQ(width, 2 * w * w);
  int p2 = -1;
  for (int p = 0; p < P; ++p)
    if (std::fabs(x[p] - 2.0) < 1e-9) p2 = p;
  ASSERT_GE(p2, 0);
  const int m = Beam_GetResultIndex(PHI, 1);
  auto min_of = [&](int action) { return ext[(static_cast<size_t>(action) * P + p2) * width + m * w + m]; };
  auto max_of = [&](int action) { return ext[(static_cast<size_t>(action) * P + p2) * width + w * w + m * w + m]; };
  EXPECT_NEAR(min_of(0), 20.0, 1e-8);
  EXPECT_NEAR(max_of(0), 20.0, 1e-8);
  // q1 and q2 add when they both make it worse: max 5 (q2 alone), min −10 (q1 alone).
  EXPECT_NEAR(max_of(1), 5.0, 1e-8);
  EXPECT_NEAR(min_of(1), -10.0, 1e-8);
  ClcDula_FreeExtremes();
  EXPECT_EQ(ClcDula_GetExtremCount(), 0);
  EXPECT_EQ(ClcDula_GetSchnittCount(), 0);
  Free_LcModel(model);
}

// The range of one component is the diagonal of the action's block, bit for bit, also for an
// action whose folder of type 30 lets its load cases replace each other; and a block asked for
// after the set has changed is still the one of the load-case solution.
TEST_F(WallTest, ExtremeRangesAreTheDiagonalsOfTheBlocks) {
  LcModel* model = Create_LcModel();
  ASSERT_NE(model, nullptr);
  LcEinwirkung* g = Add_LcEinwirkung(model, EINWIRKUNG_PERMANENT, 1, 0, 1, 0, "G", 0, nullptr);
  LcEinwirkung* qa = Add_LcEinwirkung(model, 1, 2, 0, 2, 0, "Q", 0, nullptr);
  LcEinwirkung* wa = Add_LcEinwirkung(model, 1, 2, 0, 3, 0, "W", 0, nullptr);
  LcLastfallgruppe* alt = Add_LcLastfallgruppe(wa, LASTFALLGRUPPE_EXCLUSIVE, 0, 1, 1, "W alternativ", 0, nullptr, nullptr);
  ASSERT_NE(alt, nullptr);
  LcLastfall* g1 = Add_LcLastfall(g, 1, 1, 0, "g", 0, nullptr, nullptr);
  LcLastfall* q1 = Add_LcLastfall(qa, 1, 2, 0, "q1", 0, nullptr, nullptr);
  LcLastfall* q2 = Add_LcLastfall(qa, 1, 3, 0, "q2", 0, nullptr, nullptr);
  LcLastfall* w1 = Add_LcLastfall(wa, 1, 4, 0, "w1", 0, nullptr, alt);
  LcLastfall* w2 = Add_LcLastfall(wa, 1, 5, 0, "w2", 0, nullptr, alt);
  ASSERT_TRUE(g1 && q1 && q2 && w1 && w2);
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  const double g_load[11] = {0, 0, 10.0}, up[11] = {0, 0, -5.0}, down[11] = {0, 0, 2.5};
  const double axial[11] = {3.0, 0, 0}, side[11] = {0, 0, 4.0};
  Beam_DefineLineLoad(g1, 0.0, 4.0, g_load, nullptr, g_load, nullptr);
  Beam_DefineLineLoad(g1, 0.0, 4.0, axial, nullptr, axial, nullptr);
  Beam_DefineLineLoad(q1, 0.0, 4.0, up, nullptr, up, nullptr);      // M(2) = −10
  Beam_DefineLineLoad(q2, 0.0, 4.0, down, nullptr, down, nullptr);  // M(2) = 5
  Beam_DefineLineLoad(w1, 0.0, 2.0, side, nullptr, side, nullptr);
  Beam_DefinePointLoad(w2, 3.0, 1, side, nullptr);
  ASSERT_EQ(Solve(), 1);
  ASSERT_EQ(ClcDula_CalcExtremes(), 1);
  ASSERT_EQ(ClcDula_GetExtremCount(), 3);
  const int w = ClcDula_GetSchnittWidth();
  int P = 0;
  ASSERT_NE(ClcDula_GetExtremSchnittRange(0, 0, &P), nullptr);
  ASSERT_EQ(P, ClcDula_GetSchnittCount());
  EXPECT_EQ(ClcDula_GetExtremSchnittRange(3, 0, nullptr), nullptr);
  EXPECT_EQ(ClcDula_GetExtremSchnittRange(0, w, nullptr), nullptr);
  // The ranges of M at x = 2 by hand: Q adds only what makes it worse: max 5 (q2), min −10 (q1).
  const double* x = nullptr;
  int p2 = -1;
  ClcDula_GetSchnittResults(&x, nullptr, nullptr, nullptr, nullptr);
  for (int p = 0; p < P; ++p)
    if (std::fabs(x[p] - 2.0) < 1e-9) p2 = p;
  ASSERT_GE(p2, 0);
  const int m = Beam_GetResultIndex(PHI, 1);
  const double* q_m = ClcDula_GetExtremSchnittRange(1, m, nullptr);
  ASSERT_NE(q_m, nullptr);
  EXPECT_NEAR(q_m[2 * p2], -10.0, 1e-8);
  EXPECT_NEAR(q_m[2 * p2 + 1], 5.0, 1e-8);
  // A second solution with another load overwrites the set; the blocks asked for now are those
  // of the first.
  const std::vector<double> kept(q_m, q_m + 2 * P);
  Beam_DefineLineLoad(q2, 0.0, 4.0, down, nullptr, down, nullptr);
  ASSERT_EQ(Solve(), 1);
  const double* ext = nullptr;
  int points = 0, count = 0, width = 0;
  ClcDula_GetExtremSchnittResults(nullptr, &ext, &points, &count, &width);
  ASSERT_NE(ext, nullptr);
  ASSERT_EQ(width, 2 * w * w);
  auto same_bits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  int differing = 0;
  for (int a = 0; a < count; ++a)
    for (int k = 0; k < w; ++k) {
      const double* range = ClcDula_GetExtremSchnittRange(a, k, nullptr);
      ASSERT_NE(range, nullptr);
      for (int p = 0; p < P; ++p) {
        const double* block = ext + (static_cast<size_t>(a) * P + p) * width;
        if (!same_bits(range[2 * p], block[k * w + k])) ++differing;
        if (!same_bits(range[2 * p + 1], block[w * w + k * w + k])) ++differing;
      }
    }
  EXPECT_EQ(differing, 0);
  for (int p = 0; p < P; ++p) {
    EXPECT_TRUE(same_bits(kept[2 * p], ext[(static_cast<size_t>(1) * P + p) * width + m * w + m]));
    EXPECT_TRUE(same_bits(kept[2 * p + 1], ext[(static_cast<size_t>(1) * P + p) * width + w * w + m * w + m]));
  }
  ClcDula_FreeExtremes();
  EXPECT_EQ(ClcDula_GetExtremSchnittRange(0, 0, nullptr), nullptr);
  Free_LcModel(model);
}

TEST_F(WallTest, TheHundredAndFirstActionMakesTheRunFail) {
  LcModel* model = Create_LcModel();
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  const double load[11] = {0, 0, 1.0};
  for (int k = 0; k < 101; ++k) {
    LcEinwirkung* a = Add_LcEinwirkung(model, 1, 2, 0, k + 1, 0, "Q", 0, nullptr);
    LcLastfall* lc = Add_LcLastfall(a, 1, k + 1, 0, "q", 0, nullptr, nullptr);
    ASSERT_NE(lc, nullptr);
    Beam_DefinePointLoad(lc, 2.0, 1, load, nullptr);
  }
  ASSERT_EQ(Solve(), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(CalcMsg_Protected([] { ClcDula_CalcExtremes(); }), CALCMSG_FATAL_VALUE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl von Extremierungen erreicht\n");
  EXPECT_NE(Read(Path("NMSG.ZEV")).find(" Fehler : maximale Anzahl von Extremierungen (100 Einwirkungen) erreicht"),
            std::string::npos);
  ClcDula_FreeExtremes();
  Free_LcModel(model);
}

// ---- beam objects --------------------------------------------------------------------------

TEST_F(WallTest, BondSetGrowsAndBeamFinishKeepsUnreferencedAxes) {
  for (int k = 0; k < 11; ++k) Condition(3, 0.1 * k);
  EXPECT_EQ(PtrArr_Count(beam.bonds->points), 11);
  EXPECT_EQ(PtrArr_Capacity(beam.bonds->points), 20);
  beam.start[1] = 5.0;
  beam.end[2] = -3.0;
  ASSERT_EQ(Beam_Finish(&beam), 1);
  EXPECT_DOUBLE_EQ(beam.axis_start[1], 5.0);
  EXPECT_DOUBLE_EQ(beam.axis_end[2], -3.0);
  // Reference kind 3 (centroid) moves the axis by the centroid's offset.
  beam.ref_start_y = 3;
  ASSERT_EQ(Beam_Finish(&beam), 1);
  EXPECT_DOUBLE_EQ(beam.axis_start[1], 5.0);  // the test section's centroid is at 0
  Beam_Free(&beam);
  EXPECT_EQ(Beam_Create(&beam, nullptr, 0), 1);  // the default type has no create hook
  EXPECT_EQ(beam.type, Beam_DefaultType());
}

TEST(BeamSection, PrincipalAxesOfASectionRecord) {
  struct Case {
    double iy, iz, iyz, reference_angle;
    double i1, i2, angle;
  };
  // Iyz = 0 keeps Iy and Iz; Iy = Iz with Iyz = 0 gives I1 = I2; Iy = Iz = 2, Iyz = 1 turns the
  // axes by −45° (atan2(−1, 0)/2) with I1 = 3, I2 = 1.
  const Case table[] = {{5, 3, 0, 0.25, 5, 3, 0.25}, {4, 4, 0, 0.0, 4, 4, 0.0}, {2, 2, 1, 0.0, 3, 1, -M_PI / 4}};
  for (const Case& c : table) {
    double v[BEAM_SV_COUNT] = {};
    v[BEAM_SV_IY] = c.iy;
    v[BEAM_SV_IZ] = c.iz;
    v[BEAM_SV_IYZ] = c.iyz;
    v[BEAM_SV_REFERENCE_ANGLE] = c.reference_angle;
    Beam_SetSection(v);
    EXPECT_NEAR(v[BEAM_SV_I1], c.i1, 1e-12);
    EXPECT_NEAR(v[BEAM_SV_I2], c.i2, 1e-12);
    EXPECT_NEAR(v[BEAM_SV_ANGLE], c.angle, 1e-12);
  }
}

}  // namespace

namespace {

using beam_test::PHI;
using beam_test::W;
using beam_test::WallTest;

TEST_F(WallTest, JointsMakeAHingeOfTheCouplings) {
  // Pinned head, clamped foot, a hinge at 2 m (joints holding u and w, φ free), q = 10, L = 4:
  // the head span is a simple beam of 2 m (M(1) = q·2²/8 = 5, 10 kN into the hinge), the foot
  // part a cantilever: M_foot = −(10·2 + q·2²/2) = −40.
  const double L = 4.0, q = 10.0;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(5, 1.0);
  Condition(1, 1.0);
  BeamBondValues rigid{};
  rigid.stiffness = -1.0;
  rigid.position = 0.5;
  ASSERT_EQ(BeamBond_AddJoint(&beam, 1, 0, &rigid, nullptr), 1);
  ASSERT_EQ(BeamBond_AddJoint(&beam, 3, 0, &rigid, nullptr), 1);
  Define(L);
  Line(0, W, 0.0, q, L, q);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(At(1.0, PHI, 1), 5.0, 1e-6);
  EXPECT_NEAR(At(2.0, PHI, 1), 0.0, 1e-6);
  EXPECT_NEAR(At(L, PHI, 1), -40.0, 1e-6);
  EXPECT_NEAR(Support(0.0, W, 1), -10.0, 1e-6);
  EXPECT_NEAR(Support(L, W, 1), -30.0, 1e-6);
  // One extra node for the coupling: 2 nodes more than the sections … 3 unknowns each.
  int sections = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s->next != nullptr; s = s->next) ++sections;
  EXPECT_EQ(ClcDula_GetEquationCount(), (sections + 2) * 3);
}

// The collective path of the core, with the element library's table answering one linear step
// (the library itself refuses collectives until second-order theory exists): the loads of the
// entries are applied with γ·ψ.
int One_Step(int) { return 1; }
int No_Step(int) { return 0; }

TEST_F(WallTest, LoadCollectiveAppliesTheFactorsOfItsEntries) {
  LcModel* model = Create_LcModel();
  LcEinwirkung* g = Add_LcEinwirkung(model, EINWIRKUNG_PERMANENT, 1, 0, 1, 0, "G", 0, nullptr);
  LcEinwirkung* qa = Add_LcEinwirkung(model, 1, 2, 0, 2, 0, "Q", 0, nullptr);
  LcLastfall* g1 = Add_LcLastfall(g, 1, 1, 0, "g", 0, nullptr, nullptr);
  LcLastfall* q1 = Add_LcLastfall(qa, 1, 2, 0, "q1", 0, nullptr, nullptr);
  ClcDulaCallbacks table = *Grb_Callbacks();
  table.iteration_steps = One_Step;
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  ASSERT_EQ(Beam_Finish(&beam), 1);
  Beam_DefineSystem(9, 4.0, &table);
  Beam_DefineSection(0.0, 4.0, &beam);
  Beam_DefineConditions(0.0, 4.0, &beam);
  const double g_load[11] = {0, 0, 10.0}, q_load[11] = {0, 0, -5.0};
  Beam_DefineLineLoad(g1, 0.0, 4.0, g_load, nullptr, g_load, nullptr);  // M(2) = 20
  Beam_DefineLineLoad(q1, 0.0, 4.0, q_load, nullptr, q_load, nullptr);  // M(2) = −10
  ASSERT_EQ(Check_System_and_Loadcases(5), 1);
  ASSERT_EQ(ClcDula_PrepareKollektive(0.25), 1);
  NwLastkollektiv* lk = Create_NwLastkollektiv(0, 1, 0, "Lk1");
  ASSERT_EQ(Add_Lastkollektiv_Eintrag(lk, 1, g, 1.35, 1.0), 1);  // the action G
  ASSERT_EQ(Add_Lastkollektiv_Eintrag(lk, 2, q1, 1.5, 0.7), 1);  // the load case q1
  ASSERT_EQ(ClcDula_CalcLastkollektiv(lk), 1);
  EXPECT_EQ(ClcDula_GetCurrentKollektiv(), nullptr);  // put back
  EXPECT_NEAR(At(2.0, PHI, 1), 1.35 * 20.0 - 1.5 * 0.7 * 10.0, 1e-8);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  // All factors 0: a zero right-hand side.
  NwLastkollektiv* zero = Create_NwLastkollektiv(0, 2, 0, "Lk2");
  ASSERT_EQ(Add_Lastkollektiv_Eintrag(zero, 1, g, 0.0, 1.0), 1);
  ASSERT_EQ(ClcDula_CalcLastkollektiv(zero), 1);
  EXPECT_NEAR(At(2.0, PHI, 1), 0.0, 1e-12);
  // No step allowed: nothing solved, flag 4 and "Keine ausreichende Konvergenz nach 0 Schritten".
  const std::string path = Path("CMSG.ZEV");
  ASSERT_EQ(CalcMsg_OpenProtocol(CALCPROT_STATUS, path.c_str()), 1);
  ClcDula_SetProtocolHook(CalcMsg_ProtocolLineV);
  ClcDula_State().callbacks.iteration_steps = No_Step;
  ASSERT_EQ(ClcDula_CalcLastkollektiv(lk), 1);
  CalcMsg_CloseProtocol();
  EXPECT_EQ(ClcDula_GetStatus()->flags, CLCDULA_STATUS_NOT_CONVERGED);
  EXPECT_EQ(ClcDula_GetStatus()->steps, 0);
  EXPECT_NE(Read(path).find("Keine ausreichende Konvergenz nach 0 Schritten"), std::string::npos);
  Free_NwLastkollektiv(lk);
  Free_NwLastkollektiv(zero);
  Free_LcModel(model);
}

// The element library's result slots answer whether the section gave its results: 0 without a
// section or element, and for the element's displacements when the load-case count is not that
// of its records (nothing stored); a point asked for no load case gives 1 without output.
TEST_F(WallTest, ResultSlotsAnswerWhetherTheSectionGaveResults) {
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  Line(0, W, 0.0, 10.0, 4.0, 10.0);
  ASSERT_EQ(Solve(), 1);
  const double before = At(2.0, PHI, 1, 0);
  const ClcDulaCallbacks* t = Grb_Callbacks();
  ClcDulaSectionData* s = &ClcDula_FirstSection()->data;
  std::vector<double> a(4096, 1.0), b(4096, 1.0), values(4096, 0.0);
  EXPECT_EQ(t->element_displacements(nullptr, 1, a.data(), b.data(), 1, 1), 0);
  EXPECT_EQ(t->element_displacements(s, 200, a.data(), b.data(), 200, 1), 0);
  EXPECT_EQ(t->element_node_forces(nullptr, 1, a.data(), b.data(), 1, 1), 0);
  EXPECT_EQ(t->internal_forces(nullptr, 0.0, values.data(), 1, 1, 1), 0);
  EXPECT_EQ(t->internal_forces(s, s->xa, values.data(), 0, 1, 1), 1);
  EXPECT_EQ(t->support_results(nullptr, 1, a.data(), 1, 1, b.data(), 1, 1, values.data(), 1, 1), 0);
  EXPECT_EQ(values, std::vector<double>(4096, 0.0));
  EXPECT_EQ(At(2.0, PHI, 1, 0), before);
}

TEST_F(WallTest, ASecondSolutionWithMoreLoadCasesReplacesTheRecords) {
  Condition(3, 0.0);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  Line(0, W, 0.0, 10.0, 4.0, 10.0);
  ASSERT_EQ(Solve(), 1);
  EXPECT_NEAR(At(2.0, PHI, 1, 0), 20.0, 1e-8);
  Line(1, W, 0.0, 5.0, 4.0, 5.0);
  Line(2, W, 0.0, 2.5, 4.0, 2.5);
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_EQ(ClcDula_GetRhsCount(), 3);
  EXPECT_NEAR(At(2.0, PHI, 1, 0), 20.0, 1e-8);
  EXPECT_NEAR(At(2.0, PHI, 1, 2), 5.0, 1e-8);
  ClcDula_RemoveLoads(&cases[1]);
  ClcDula_RemoveLoads(&cases[2]);
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_NEAR(At(2.0, PHI, 1, 0), 20.0, 1e-8);
  EXPECT_NEAR(At(2.0, PHI, 1, 1), 0.0, 1e-12);
}

}  // namespace

namespace {

using beam_test::EI;
using beam_test::PHI;
using beam_test::W;
using beam_test::WallTest;

TEST_F(WallTest, ImposedCurvatureBendsAFreeBeamAndStressesAClampedOne) {
  // κ = αT · 10 = 1e-4 1/m along the beam. Pinned at both ends (statically determinate): no
  // moment, end rotations of magnitude κL/2. Clamped at both ends: |M| = EI κ = 1 kNm
  // everywhere, no shear force.
  const double L = 4.0, kappa = 1e-5 * 10.0;
  for (const bool clamped : {false, true}) {
    ClcDula_Reset();
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, &beam_test::Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    Condition(3, 0.0);
    Condition(3, 1.0);
    Condition(1, 1.0);
    if (clamped) {
      Condition(5, 0.0);
      Condition(5, 1.0);
    }
    Define(L);
    Beam_DefineTemperatureLoad(&cases[0], 0.0, L, Vec(PHI, 10.0).data(), Vec(PHI, 10.0).data());
    ASSERT_EQ(Solve(), 1);
    if (!clamped) {
      EXPECT_NEAR(At(2.0, PHI, 1), 0.0, 1e-9);
      EXPECT_NEAR(std::fabs(At(0.0, PHI, 0)), kappa * L / 2, 1e-12);
      EXPECT_NEAR(At(0.0, PHI, 0), -At(L, PHI, 0), 1e-12);
    } else {
      EXPECT_NEAR(std::fabs(At(2.0, PHI, 1)), EI * kappa, 1e-6);
      EXPECT_NEAR(At(0.0, PHI, 1), At(L, PHI, 1), 1e-6);
      EXPECT_NEAR(At(2.0, PHI, 1), At(L, PHI, 1), 1e-6);
      EXPECT_NEAR(At(2.0, W, 1), 0.0, 1e-9);
    }
  }
}

TEST_F(WallTest, NonFiniteSpringStiffnessIsRefused) {
  Condition(3, 0.0, NAN);
  Condition(3, 1.0);
  Condition(1, 1.0);
  Define(4.0);
  Line(0, W, 0.0, 10.0, 4.0, 10.0);
  EXPECT_EQ(CalcMsg_Protected([&] { Solve(); }), CALCMSG_FATAL_VALUE);
  EXPECT_NE(Read(Path("NMSG.ZEV")).find("Federsteifigkeit ist nicht endlich"), std::string::npos);
}

}  // namespace

namespace {

using beam_test::WallTest;

TEST_F(WallTest, StiffBeddingAsksForShorterElements) {
  // Bedding k = 1e8 kN/m² on a 3 m section (EI = 1e4): μ = (k/8 / EI)^(1/4) = 1250^(1/4) =
  // 5.946; with the spring criterion 1 the length limit is 1/μ = 0.168 m, so the section wants
  // trunc(3/0.168 + 0.9) = 18 elements (even). Without bedding the core's 5 → 6.
  BeamBondValues a{}, e{};
  a.stiffness = e.stiffness = 1e8;
  ASSERT_EQ(BeamBond_AddLineCondition(&beam, 3, &a, &e, nullptr), 1);
  Condition(1, 1.0);
  Define(3.0);
  ASSERT_EQ(Check_System_and_Loadcases(5), 1);
  int elements = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s->next != nullptr; s = s->next) ++elements;
  EXPECT_EQ(elements, 18);
}

}  // namespace

namespace {

using beam_test::WallTest;

TEST_F(WallTest, ABeamWithoutLengthOrFieldsIsRefused) {
  struct Case {
    int flags;
    double length;
    const char* text;
  };
  const Case table[] = {{9, 0.0, "Stabl\x84nge 0 ist nicht positiv"},
                        {9, NAN, "Stabl\x84nge nan ist nicht positiv"},
                        {9, -3.0, "Stabl\x84nge -3 ist nicht positiv"},
                        {0x20, 3.0, "Stab ohne Freiheitsgrade (Kennung 32)"}};
  for (const Case& c : table) {
    CalcMsg_Reset();
    EXPECT_EQ(CalcMsg_Protected([&] { Beam_DefineSystem(c.flags, c.length, nullptr); }), CALCMSG_FATAL_VALUE);
    EXPECT_NE(Read(Path("NMSG.ZEV")).find(c.text), std::string::npos) << c.text;
  }
}

}  // namespace

namespace {

using beam_test::WallTest;

// Section values with a torsion constant It = 1e3 cm⁴ and a warping constant Iω = 1e6 cm⁶:
// GIt = 5e6 × 1e-5 = 50 kNm², EIω = 1e7 × 1e-6 = 10 kNm⁴.
int Warping_Section_Values(DulaBeam* beam, double position, int flag, double* v) {
  beam_test::Test_Section_Values(beam, position, flag, v);
  v[BEAM_SV_TORSION] = 1e3;
  v[BEAM_SV_WARPING] = 1e6;
  v[30] = 1e6;
  return 1;
}

TEST_F(WallTest, WarpingTorqueOfARestrainedCantileverFollowsTheBimomentSlope) {
  // Twist with warping (θ, θ′) on a cantilever of L = 1 m, twist and warping held at x = 0,
  // torque M_T = 10 kNm at x = L. Vlasov: GIt θ′ − EIω θ‴ = M_T with θ′(0) = 0, θ″(L) = 0
  // (no bimoment at the free end): the warping torque T_ω = dM_ω/dx =
  // M_T cosh(λ(L − x))/cosh(λL), the St-Venant share M_T − T_ω, λ = √(GIt/(EIω)) = √5 /m.
  // At the clamp the warping carries all of it, at the free end M_T/cosh(λL) = 10/4.732 = 2.113 kNm.
  static const DulaBeamType type = [] {
    DulaBeamType t = beam_test::Test_Type;
    t.section_values = Warping_Section_Values;
    return t;
  }();
  Recreate(&type);
  Condition(4, 0.0);
  Condition(7, 0.0);
  const double L = 1.0, MT = 10.0, lambda = std::sqrt(5.0);
  ASSERT_EQ(Beam_Finish(&beam), 1);
  ASSERT_NE(Beam_DefineSystem(16, L, nullptr), nullptr);
  Beam_DefineSection(0.0, L, &beam);
  Beam_DefineConditions(0.0, L, &beam);
  Point(0, 3, L, MT, 2);
  ASSERT_EQ(Solve({0.25, 0.5, 0.75}), 1);
  for (const double x : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(x);
    const double Tw = MT * std::cosh(lambda * (L - x)) / std::cosh(lambda * L);
    EXPECT_NEAR(At(x, 1, 5), Tw, 1e-4 * MT);
    EXPECT_NEAR(At(x, 0, 5), MT - Tw, 1e-4 * MT);
    EXPECT_EQ(At(x, 2, 5), 0.0);
  }
}

}  // namespace
