// Second-order theory of load collectives through the public beam interface, against the
// closed forms of the beam-column (EI = 1e4 kNm², x from the head, compression N > 0 in the
// formulas, k = √(N/EI)): the iteration on the axial forces, its convergence and its protocol,
// and the report of a column loaded beyond its buckling load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam/calc_protocol.h"
#include "beam/grb_element.h"
#include "beam/recovery_point.h"
#include "beam_wall_fixture.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"

namespace {

using beam_test::EI;
using beam_test::PHI;
using beam_test::U;
using beam_test::W;

// A wall test with a load model of two actions (G: the axial load, Q: the lateral load), one
// load case each, and a collective over both.
class SecondOrderTest : public beam_test::WallTest {
 protected:
  LcModel* model = nullptr;
  LcEinwirkung* g = nullptr;
  LcEinwirkung* q = nullptr;
  LcLastfall* g1 = nullptr;
  LcLastfall* q1 = nullptr;
  NwLastkollektiv* lk = nullptr;
  std::string protocol;

  void SetUp() override {
    beam_test::WallTest::SetUp();
    model = Create_LcModel();
    g = Add_LcEinwirkung(model, EINWIRKUNG_PERMANENT, 1, 0, 1, 0, "G", 0, nullptr);
    q = Add_LcEinwirkung(model, 1, 2, 0, 2, 0, "Q", 0, nullptr);
    g1 = Add_LcLastfall(g, 1, 1, 0, "g", 0, nullptr, nullptr);
    q1 = Add_LcLastfall(q, 1, 2, 0, "q", 0, nullptr, nullptr);
    lk = Create_NwLastkollektiv(0, 1, 0, "Lk1");
    ASSERT_NE(lk, nullptr);
  }
  void TearDown() override {
    Grb_IterationMode(0);  // the next problem starts on the linear path
    Free_NwLastkollektiv(lk);
    Free_LcModel(model);
    beam_test::WallTest::TearDown();
  }
  // The collective γ_G·G + γ_Q·Q with result points at `points`, the protocol of every class
  // written to CMSG.ZEV: the result of the solution.
  int Solve_Collective(double gamma_g, double gamma_q, std::vector<double> points = {}) {
    EXPECT_EQ(Add_Lastkollektiv_Eintrag(lk, 1, g, gamma_g, 1.0), 1);
    EXPECT_EQ(Add_Lastkollektiv_Eintrag(lk, 1, q, gamma_q, 1.0), 1);
    if (Check_System_and_Loadcases(5) == 0) return 0;
    for (double x : points) EXPECT_NE(ClcDula_SplitAt(x), nullptr) << x;
    if (ClcDula_PrepareKollektive(0.25) == 0) return 0;
    const std::string path = Path("CMSG.ZEV");
    EXPECT_EQ(CalcMsg_OpenProtocol(CALCPROT_STATUS | CALCPROT_STEPS, path.c_str()), 1);
    ClcDula_SetProtocolHook(CalcMsg_ProtocolLineV);
    const int result = ClcDula_CalcLastkollektiv(lk);
    CalcMsg_CloseProtocol();
    ClcDula_SetProtocolHook(nullptr);
    protocol = Read(path);
    return result;
  }
  // Loads of the two load cases: g carries the axial loads, q the lateral ones.
  void Axial(double x, double value) { Beam_DefinePointLoad(g1, x, 1, Vec(U, value).data(), nullptr); }
  void Lateral(double x, double value) { Beam_DefinePointLoad(q1, x, 1, Vec(W, value).data(), nullptr); }
  void Uniform(double value) {
    Beam_DefineLineLoad(q1, 0.0, Length, Vec(W, value).data(), nullptr, Vec(W, value).data(), nullptr);
  }
  double Length = 0.0;
  static int Elements() {
    int count = 0;
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next) ++count;
    return count;
  }
  // A pinned column of length L (w held at both ends, u at the foot) under N at the head.
  void Pinned_Column(double L, double N) {
    Condition(3, 0.0);
    Condition(3, 1.0);
    Condition(1, 1.0);
    Define(L);
    Length = L;
    Axial(0.0, N);  // +x at the head: N(x) = −N
  }
  // A cantilever of length L clamped at the foot (x = L), N and P in +z at its free head.
  void Tip_Loaded_Cantilever(double L, double N, double P) {
    Condition(1, 1.0);
    Condition(3, 1.0);
    Condition(5, 1.0);
    Define(L);
    Axial(0.0, N);
    Lateral(0.0, P);
  }
  // The pinned column under N with the initial deformation w0 = 4e ξ(1 − ξ), given by its end
  // rotations ∓4e/L (mrad, the value returned) in the load case of the axial load.
  double Parabolic_Column(double L, double e, double N) {
    Pinned_Column(L, N);
    const double phi0 = 1000.0 * 4 * e / L;
    Beam_DefineInitialDeformation(g1, 0.0, L, Vec(PHI, -phi0).data(), nullptr, Vec(PHI, phi0).data(), nullptr);
    return phi0;
  }
  bool Protocol_Has(const std::string& text) const { return protocol.find(text) != std::string::npos; }
};

double Ncr_Pinned(double L) { return M_PI * M_PI * EI / (L * L); }

TEST_F(SecondOrderTest, PinnedColumnUnderUniformLoadGivesTheSecantFormula) {
  // M(L/2) = q/k² (sec(kL/2) − 1); w(L/2) = q/(k⁴EI) (sec(kL/2) − 1 − (kL)²/8). Table of N/Ncr;
  // the section is subdivided into 6 elements (midspan is a node): the moment within 0.1 %, the
  // deflection within 0.5 %. With the collective's factors: 1.0·G, 1.5·Q.
  for (const double ratio : {0.1, 0.5, 0.9}) {
    SCOPED_TRACE(ratio);
    TearDown();
    SetUp();
    const double L = 4.0, N = ratio * Ncr_Pinned(L), qz = 10.0;
    Pinned_Column(L, N);
    Uniform(qz);
    ASSERT_EQ(Solve_Collective(1.0, 1.5, {2.0}), 1);
    EXPECT_EQ(Elements(), 6);
    const double k = std::sqrt(N / EI), qd = 1.5 * qz;
    const double M = qd / (k * k) * (1.0 / std::cos(k * L / 2) - 1.0);
    const double w = qd / (k * k * k * k * EI) * (1.0 / std::cos(k * L / 2) - 1.0 - k * k * L * L / 8);
    EXPECT_NEAR(At(2.0, PHI, 1), M, 1e-3 * M);
    EXPECT_NEAR(At(2.0, W, 0), w, 5e-3 * w);
    EXPECT_NEAR(At(2.0, U, 1), -N, 1e-6 * N);
    // The supports carry qL/2 each in the undeformed directions (the chord stays put).
    EXPECT_NEAR(Support(0.0, W, 1), -qd * L / 2, 1e-6 * qd * L);
    EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  }
}

TEST_F(SecondOrderTest, CantileverWithTipLoadGivesTheTangentFormula) {
  // Clamped at the foot (x = L), free at the head: P in +z and N at the head. Tip deflection
  // w(0) = P (tan kL − kL) / (k N), clamp moment M(L) = −P tan(kL) / k (P in +z gives a
  // negative moment M = −P x in first order). Ncr = π²EI/(4L²) = 1542 kN for L = 4 m.
  const double L = 4.0, N = 1000.0, P = 10.0;
  Tip_Loaded_Cantilever(L, N, P);
  ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
  EXPECT_EQ(Elements(), 6);
  const double k = std::sqrt(N / EI);
  const double tip = P * (std::tan(k * L) - k * L) / (k * N);
  EXPECT_NEAR(At(0.0, W, 0), tip, 2e-3 * tip);
  EXPECT_NEAR(At(L, PHI, 1), -P * std::tan(k * L) / k, 2e-3 * P * std::tan(k * L) / k);
  // The clamp takes the horizontal force P and N (undeformed directions).
  EXPECT_NEAR(Support(L, W, 1), -P, 1e-6 * P);
  EXPECT_NEAR(Support(L, U, 1), -N, 1e-6 * N);
}

TEST_F(SecondOrderTest, IterationConvergesAndCountsItsStepsInTheProtocol) {
  // The first step is the linear solution, the second takes N of the first, the third changes
  // nothing beyond the tolerances: converged in step 3 of at most 50, two steps counted.
  const double L = 4.0;
  Pinned_Column(L, 0.5 * Ncr_Pinned(L));
  Uniform(10.0);
  ASSERT_EQ(Solve_Collective(1.35, 1.5), 1);
  const ClcDulaStatus* st = ClcDula_GetStatus();
  EXPECT_EQ(st->flags, 0);
  EXPECT_EQ(st->steps, 2);
  EXPECT_EQ(st->max_steps, 50);
  EXPECT_EQ(Grb_Mode(), GRB_MODE_SECOND_ORDER | GRB_MODE_ITERATION);
  EXPECT_TRUE(Protocol_Has("Lastkollektiv: ")) << protocol;
  EXPECT_TRUE(Protocol_Has(" Iteration 1: xa = 0.00, xe = 0.67: relerr ")) << protocol;
  EXPECT_TRUE(Protocol_Has(" Iteration 3: xa = 0.00, xe = 0.67: relerr ")) << protocol;
  EXPECT_FALSE(Protocol_Has(" Iteration 4:")) << protocol;
  EXPECT_FALSE(Protocol_Has("Keine ausreichende Konvergenz")) << protocol;
}

TEST_F(SecondOrderTest, StepsUsedUpReportTheLargestDeviations) {
  // Two steps allowed: the second-order step still changes everything, so flag 4 with "nach 2
  // Schritten" and the largest changes of displacements (mm in the line) and forces with their
  // x; the status keeps the largest deviations over the steps.
  GrbSchrittParameter few;
  few.max_steps = 2;
  Grb_SetIterationSettings(few);
  const double L = 4.0;
  Pinned_Column(L, 0.5 * Ncr_Pinned(L));
  Uniform(10.0);
  const int result = Solve_Collective(1.0, 1.0);
  Grb_SetIterationSettings(GrbSchrittParameter{});
  ASSERT_EQ(result, 1);
  const ClcDulaStatus* st = ClcDula_GetStatus();
  EXPECT_EQ(st->flags, CLCDULA_STATUS_NOT_CONVERGED);
  EXPECT_EQ(st->steps, 2);
  EXPECT_EQ(st->max_steps, 2);
  EXPECT_GT(st->group[0].deviation, st->group[0].limit);
  EXPECT_DOUBLE_EQ(st->group[0].limit, 1e-7);
  EXPECT_DOUBLE_EQ(st->group[1].limit, 1e-4);
  EXPECT_GE(st->group[0].x, 0.0);
  EXPECT_LE(st->group[0].x, L);
  EXPECT_TRUE(Protocol_Has(" Keine ausreichende Konvergenz nach 2 Schritten\n")) << protocol;
  EXPECT_TRUE(Protocol_Has(" Max. Abweichung in den Verformungen bei x = ")) << protocol;
  EXPECT_TRUE(Protocol_Has(" Max. Abweichung in den Schnittgr")) << protocol;
  EXPECT_FALSE(Protocol_Has(" Iteration 3:")) << protocol;
}

TEST_F(SecondOrderTest, AtAndBeyondTheBuckingLoadNoResultIsReportedConverged) {
  // N = Ncr: the discrete model's buckling load lies above π²EI/L² by its discretisation error,
  // so the pivots stay positive, but the displacements grow without bound: no convergence.
  // N above Ncr: a negative pivot ("instabil") and no convergence. Both run the 50 steps.
  // A lateral load of 1 N/m shows the same: the axial shortening is not amplified and does
  // not hide the growth of the deflection.
  struct Case {
    double ratio, q;
    bool negative_pivot;
  };
  for (const Case c :
       {Case{1.0, 10.0, false}, Case{1.0, 0.001, false}, Case{1.05, 10.0, true}, Case{2.5, 10.0, true}}) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << c.q);
    TearDown();
    SetUp();
    const double L = 4.0;
    Pinned_Column(L, c.ratio * Ncr_Pinned(L));
    Uniform(c.q);
    ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
    const ClcDulaStatus* st = ClcDula_GetStatus();
    EXPECT_TRUE(st->flags & CLCDULA_STATUS_NOT_CONVERGED);
    EXPECT_EQ(st->steps, 50);
    EXPECT_TRUE(Protocol_Has(" Keine ausreichende Konvergenz nach 50 Schritten\n")) << protocol;
    EXPECT_EQ(Protocol_Has(" Gleichungssystem instabil bei x = "), c.negative_pivot) << protocol;
    EXPECT_EQ((st->flags & CLCDULA_STATUS_UNSTABLE) != 0, c.negative_pivot);
  }
}

TEST_F(SecondOrderTest, CloseBelowTheBucklingLoadTheColumnConverges) {
  // N = 0.99 Ncr amplifies by about 100, below the limit of 1000: converged, flags 0, the
  // secant formula within 1 % on 6 elements.
  const double L = 4.0, N = 0.99 * Ncr_Pinned(L), qz = 10.0;
  Pinned_Column(L, N);
  Uniform(qz);
  ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  const double k = std::sqrt(N / EI);
  const double M = qz / (k * k) * (1.0 / std::cos(k * L / 2) - 1.0);
  EXPECT_NEAR(At(2.0, PHI, 1), M, 1e-2 * M);
}

TEST_F(SecondOrderTest, TensionStiffensAndLoadCasesStayLinear) {
  // A tie under T = 0.5·Ncr and uniform q: M(L/2) = q/k² (1 − sech(kL/2)), k = √(T/EI). The
  // load cases of the same beam are solved linearly afterwards: qL²/8.
  const double L = 4.0, T = 0.5 * Ncr_Pinned(L), qz = 10.0;
  Pinned_Column(L, -T);
  Uniform(qz);
  ASSERT_EQ(Solve_Collective(1.0, 1.0, {2.0}), 1);
  const double k = std::sqrt(T / EI);
  const double M = qz / (k * k) * (1.0 - 1.0 / std::cosh(k * L / 2));
  EXPECT_NEAR(At(2.0, PHI, 1), M, 1e-3 * M);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_EQ(Grb_Mode(), 0);
  EXPECT_NEAR(At(2.0, PHI, 1, 1), qz * L * L / 8, 1e-8);
  EXPECT_NEAR(At(2.0, U, 1, 0), T, 1e-8);
}

TEST_F(SecondOrderTest, ParabolicInitialDeformationActsLikeItsEquivalentLoad) {
  // Pinned column with w0 = 4e ξ(1 − ξ), e = L/200: given as the rotations at its ends,
  // φ0 = −w0′ = ∓4e/L (∓20 mrad), and carried by the load case of the axial load. Under N the
  // moment is M = N (w + w0) with M″ + k²M = −8Ne/L², the equation of a uniform load
  // q = 8Ne/L²: M(x) = 8 EI e/L² (cos(k(x − L/2))/cos(kL/2) − 1), M(L/2) = 8 EI e/L² (sec(kL/2)
  // − 1); the additional deflection is M/N − e. The section's moment is that of the section
  // axes (group 3); the DOF axes (group 1) give the moment about the undeformed axis, where the
  // compression N acts w0 off it: M − N w0, at midspan M − N e. The section is subdivided into 6
  // elements: each works in the chord of its displaced nodes, and the bow of w0 between them
  // loads it (x = 16/9 m lies inside the third element, a result point).
  const double L = 4.0, e = L / 200, N = 0.5 * Ncr_Pinned(L);
  const double phi0 = Parabolic_Column(L, e, N);
  ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
  const double k = std::sqrt(N / EI);
  const double M = 8 * EI * e / (L * L) * (1.0 / std::cos(k * L / 2) - 1.0);
  EXPECT_NEAR(At(2.0, PHI, 3), M, 1e-3 * M);
  EXPECT_NEAR(At(2.0, PHI, 1), M - N * e, 1e-3 * M);
  const double x1 = 16.0 / 9;
  const double M1 = 8 * EI * e / (L * L) * (std::cos(k * (x1 - L / 2)) / std::cos(k * L / 2) - 1.0);
  EXPECT_NEAR(At(x1, PHI, 3), M1, 1e-3 * M1);
  EXPECT_NEAR(At(2.0, W, 0), M / N - e, 2e-3 * (M / N - e));
  // At the supports no moment and no horizontal force beyond nothing: the column is unloaded
  // laterally.
  EXPECT_NEAR(At(0.0, PHI, 1), 0.0, 1e-6 * M);
  EXPECT_NEAR(Support(0.0, W, 1) + Support(L, W, 1), 0.0, 1e-6 * M);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  // With the problem flag of the final state the collective's displacements include the
  // initial deformation: M/N, the moment unchanged.
  {
    const double additional = At(2.0, W, 0);
    ClcDula_Reset();  // the beam and its bond set stay
    ASSERT_NE(Beam_DefineSystem(9 | GRB_FLAG_NO_FINAL_STATE, L, nullptr), nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
    Axial(0.0, N);
    Beam_DefineInitialDeformation(g1, 0.0, L, Vec(PHI, -phi0).data(), nullptr, Vec(PHI, phi0).data(),
                                  nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcDula_PrepareKollektive(0.25), 1);
    ASSERT_EQ(ClcDula_CalcLastkollektiv(lk), 1);
    EXPECT_NEAR(At(2.0, W, 0), additional + e, 1e-12);
    EXPECT_NEAR(At(2.0, PHI, 3), M, 1e-3 * M);
  }
  // The same load case in the linear run: no forces, the displacements of the initial
  // deformation itself.
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_NEAR(At(2.0, W, 0, 0), e, 1e-12);
  EXPECT_NEAR(At(4.0 / 3, W, 0, 0), 4 * e * 2 / 9, 1e-12);  // a node at ξ = 1/3
  EXPECT_NEAR(At(2.0, PHI, 1, 0), 0.0, 1e-9);
  EXPECT_NEAR(At(2.0, U, 1, 0), -N, 1e-6 * N);
}

TEST_F(SecondOrderTest, IterationRunsOnTheTangentAndTheChordsOfTheDeformedGeometry) {
  // The parabolic initial deformation on 6 elements (every element has a deformed geometry):
  // each assembly integrates the tangent at the 7 Gauss points of every element; every
  // element's record forms its chord transformation once (the stiffness, right-hand side and
  // results share it) and turns its loads into the chord once, which forms the turn of the
  // loads as well: 6 + 6 transformations, 6 turns. The converged step is not counted in the
  // steps, so there are steps + 1 assemblies. The load cases of the same beam afterwards:
  // none of them.
  const double L = 4.0, e = L / 200, N = 0.5 * Ncr_Pinned(L);
  Parabolic_Column(L, e, N);
  ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
  ASSERT_EQ(Elements(), 6);
  const ClcDulaStatus* st = ClcDula_GetStatus();
  ASSERT_EQ(st->flags, 0);
  EXPECT_EQ(Grb_Calls().tangent_integrand, 7L * 6 * (st->steps + 1));
  EXPECT_EQ(Grb_Calls().chord_transforms, 12);
  EXPECT_EQ(Grb_Calls().loads_to_chord, 6);
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_EQ(Grb_Calls().tangent_integrand, 0);
  EXPECT_EQ(Grb_Calls().chord_transforms, 0);
  EXPECT_EQ(Grb_Calls().loads_to_chord, 0);
}

// A beam type whose section response halves the modulus: the test type's section values with
// E/2, and the section forces of the deformations with it (N = E/2 A u′, M_y = E/2 I_y φ′).
int Response_Calls = 0;
int Softened_Response(DulaBeam* beam, double position, int, const double* deformations, const double*,
                      void* out) {
  ++Response_Calls;
  EXPECT_GE(position, 0.0);
  EXPECT_LE(position, 1.0);
  DulaBeamSectionResponse* r = static_cast<DulaBeamSectionResponse*>(out);
  beam_test::Test_Section_Data(beam, &r->material);
  r->material.a /= 2;
  r->material.b /= 2;
  beam_test::Test_Section_Values(beam, position, 0, r->values);
  const double E = r->material.a / r->material.d;
  for (double& f : r->forces) f = 0.0;
  r->forces[0] = E * 1e-4 * r->values[BEAM_SV_AREA] * deformations[0];
  r->forces[4] = E * 1e-8 * r->values[BEAM_SV_IY] * deformations[4];
  return 1;
}

TEST_F(SecondOrderTest, SectionResponseOfTheBeamTypeReplacesTheElasticValues) {
  // The cantilever of the tangent formula with the softened type: EI/2 = 5e3 kNm², N = 500 kN
  // (k = √(N/(EI/2)) = 0.3162/m, kL = 1.265 < π/2), P = 10 kN at the head: tip deflection
  // P (tan kL − kL)/(k N) = 0.04085 m, clamp moment −P tan(kL)/k (statics: unchanged in form).
  // The load cases of the same beam stay elastic: P L³/(3EI) = 0.02133 m.
  static const DulaBeamType type = [] {
    DulaBeamType t = beam_test::Test_Type;
    t.section_response = Softened_Response;
    return t;
  }();
  Recreate(&type);
  const double L = 4.0, N = 500.0, P = 10.0;
  Tip_Loaded_Cantilever(L, N, P);
  Response_Calls = 0;
  ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  EXPECT_GT(Response_Calls, 0);
  const double k = std::sqrt(N / (EI / 2));
  const double tip = P * (std::tan(k * L) - k * L) / (k * N);
  EXPECT_NEAR(At(0.0, W, 0), tip, 2e-3 * tip);
  EXPECT_NEAR(At(L, PHI, 1), -P * std::tan(k * L) / k, 2e-3 * P * std::tan(k * L) / k);
  // The shortening of the softened axial stiffness: N L/(E/2 A) = 4e-3 m at the head.
  EXPECT_NEAR(At(0.0, U, 0), N * L / (beam_test::EA / 2), 1e-3 * N * L / beam_test::EA);
  Response_Calls = 0;
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_EQ(Response_Calls, 0);
  EXPECT_NEAR(At(0.0, W, 0, 1), P * L * L * L / (3 * EI), 1e-9);
}

TEST_F(SecondOrderTest, LoadOffTheAxisTurnsWithTheSection) {
  // Cantilever (clamped at x = L), P = 1000 kN in +z at the head, applied dz = 0.5 m off the
  // axis, no axial force. As the head turns by φ, the point of application moves by dz φ along
  // x, and the load's moment about the axis becomes −dz φ P. With the flexibilities of the
  // head, φ = P L²/(2EI) + (L/EI) M_head:
  //   φ = P L²/(2EI) / (1 + dz P L/EI) = 0.8/1.2, M(L) = −P L + dz P φ = −3666.67 kNm.
  // The same load spread over the first 2 cm (distributed, same offset) agrees within 1 %.
  const double L = 4.0, P = 1000.0, dz = 0.5;
  const double phi = P * L * L / (2 * EI) / (1 + dz * P * L / EI);
  const double point[3] = {0.0, 0.0, dz};
  for (const bool distributed : {false, true}) {
    SCOPED_TRACE(distributed);
    TearDown();
    SetUp();
    Condition(1, 1.0);
    Condition(3, 1.0);
    Condition(5, 1.0);
    Define(L);
    Length = L;
    const double eps = 0.02;
    if (distributed)
      Beam_DefineLineLoad(q1, 0.0, eps, Vec(W, P / eps).data(), point, Vec(W, P / eps).data(), point);
    else
      Beam_DefinePointLoad(q1, 0.0, 1, Vec(W, P).data(), point);
    ASSERT_EQ(Solve_Collective(1.0, 1.0), 1);
    const double tol = distributed ? 1e-2 : 1e-8;  // rigid supports give way by 1e-12
    EXPECT_NEAR(At(0.0, PHI, 0), phi, tol * phi);
    EXPECT_NEAR(At(L, PHI, 1), -P * L + dz * P * phi, tol * P * L);
    // The clamp holds the load's moment about it, (−L + dz φ) P about y, and its force.
    EXPECT_NEAR(Support(L, PHI, 1), -P * L + dz * P * phi, tol * P * L);
    EXPECT_NEAR(Support(L, W, 1), -P, 1e-6 * P);
    EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  }
}

TEST_F(SecondOrderTest, TangentStiffnessAndInternalForcesOfAState) {
  // One element of L = 4 m (u, w, φ = −w′). In a state of constant axial force N the tangent
  // stiffness is the textbook elastic plus geometric matrix (N tension-positive):
  //   K(w1,w1) = 12EI/L³ + 6N/(5L), K(w1,w2) = −K(w1,w1), K(φ1,φ1) = 4EI/L + 2NL/15,
  //   K(φ1,φ2) = 2EI/L − NL/30, K(u1,u1) = EA/L.
  // The internal forces are those of the state's deformations: u2 − u1 = NL/EA gives N, the
  // deflection w = −M x²/(2EI) (w2 = −ML²/(2EI), φ2 = ML/EI, φ1 = w1 = 0) the constant moment M:
  //   ∫ N δu′ = N (δu2 − δu1), ∫ −M δw″ = M (δφ2 − δφ1).
  // In second-order mode ∫ N w′ δw′ with w′ = −M x/EI adds, by the textbook matrix N/(30L)
  // [36, 3L, −36, 3L; …] on (w1, w′1, w2, w′2) = (0, 0, w2, −ML/EI):
  //   f(w1) += N M L/(2EI) = −0.6, f(w2) −= 0.6, f(φ1) −= N M L²/(12EI) = +0.4, f(φ2) −= 0.4
  // (N = −300 kN, M = 10 kNm, EI = 1e4 kNm²). Outside second-order mode N leaves K alone.
  const double L = 4.0, N = -300.0, Mc = 10.0;
  Define(L);
  ClcDulaSectionData* s = &ClcDula_FirstSection()->data;
  double S[GRB_STATE_SLOTS + 2] = {}, K[36], f[6];
  S[7] = S[28 + 7] = N;
  S[11] = S[28 + 11] = Mc;
  S[28 + 0] = S[28 + 14] = N * L / beam_test::EA;
  S[28 + 2] = S[28 + 16] = -Mc * L * L / (2 * EI);
  S[28 + 4] = S[28 + 18] = -L * (Mc * L / EI);  // the ξ-slope −L φ2
  const int u1 = 0, w1 = 1, p1 = 2, u2 = 3, w2 = 4, p2 = 5;  // DOFs u, w, φ at both nodes
  for (const bool second : {true, false}) {
    SCOPED_TRACE(second);
    Grb_IterationMode(second ? 3 : 0);
    ASSERT_EQ(Grb_TangentStiffness(s, S, K, f), 1);
    const double n = second ? N : 0.0;
    const double kww = 12 * EI / (L * L * L) + 6 * n / (5 * L);
    EXPECT_NEAR(K[w1 * 6 + w1], kww, 1e-9 * kww);
    EXPECT_NEAR(K[w1 * 6 + w2], -kww, 1e-9 * kww);
    EXPECT_NEAR(K[p1 * 6 + p1], 4 * EI / L + 2 * n * L / 15, 1e-9 * EI);
    EXPECT_NEAR(K[p1 * 6 + p2], 2 * EI / L - n * L / 30, 1e-9 * EI);
    EXPECT_NEAR(K[u1 * 6 + u1], beam_test::EA / L, 1e-9 * beam_test::EA);
    EXPECT_NEAR(f[u1], -N, 1e-9);
    EXPECT_NEAR(f[u2], N, 1e-9);
    EXPECT_NEAR(f[p1], -Mc + (second ? 0.4 : 0.0), 1e-9);
    EXPECT_NEAR(f[p2], Mc - (second ? 0.4 : 0.0), 1e-9);
    EXPECT_NEAR(f[w1], second ? -0.6 : 0.0, 1e-9);
    EXPECT_NEAR(f[w2], second ? 0.6 : 0.0, 1e-9);
  }
  // Without a prepared element: zeros and 0.
  EXPECT_EQ(Grb_TangentStiffness(nullptr, S, K, f), 0);
  EXPECT_EQ(f[0], 0.0);
}

// A section with a torsion constant and the value of position 14 (cm²) that the Wagner term
// of the axial force takes: 2e4 cm² = 2 m² (centroid, shear centre and reference point at 0).
int Wagner_Section_Values(DulaBeam*, double, int, double* v) {
  for (int i = 0; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
  v[BEAM_SV_AREA] = 1000.0;
  v[BEAM_SV_IY] = 1e5;
  v[BEAM_SV_IZ] = 1e5;
  v[BEAM_SV_TORSION] = 1e5;
  v[14] = 2e4;
  Beam_SetSection(v);
  return 1;
}

TEST_F(SecondOrderTest, WagnerTermOfTheAxialForceIsTheLastTorquePart) {
  // Bending in x-z, torsion and axial force, with the problem's Wagner option. A pinned column
  // (w and θ held at both ends, u at the foot) under P = 100 kN at the head: N = −100 kN, no
  // moment, no torque. The torque parts at midspan: W = N × 2 m² = −200 kNm, its share T_W = θ′ W
  // = 0, the rest M_t − T_W = 0. The load case of the same load (linear): W = 0.
  static const DulaBeamType type = [] {
    DulaBeamType t{};
    t.section_data = beam_test::Test_Section_Data;
    t.section_values = Wagner_Section_Values;
    return t;
  }();
  Beam_Free(&beam);
  ASSERT_EQ(Beam_Create(&beam, &type, 0), 1);
  beam.bonds = BeamBond_New(&beam, 2);
  for (double x : {0.0, 1.0}) {
    Condition(3, x);
    Condition(4, x);
  }
  Condition(1, 1.0);
  const double L = 4.0, P = 100.0;
  ASSERT_EQ(Beam_Finish(&beam), 1);
  ASSERT_NE(Beam_DefineSystem(13 | GRB_FLAG_WAGNER, L, nullptr), nullptr);
  Beam_DefineSection(0.0, L, &beam);
  Beam_DefineConditions(0.0, L, &beam);
  Axial(0.0, P);
  ASSERT_EQ(Solve_Collective(1.0, 1.0, {2.0}), 1);
  EXPECT_EQ(ClcDula_GetStatus()->flags, 0);
  EXPECT_NEAR(At(2.0, U, 1), -P, 1e-6);
  EXPECT_NEAR(At(2.0, 3, 5), -2 * P, 1e-6);
  EXPECT_NEAR(At(2.0, 2, 5), 0.0, 1e-9);
  EXPECT_NEAR(At(2.0, 0, 5), 0.0, 1e-9);
  ASSERT_EQ(ClcDula_Solve(0.25), 1);
  EXPECT_NEAR(At(2.0, U, 1, 0), -P, 1e-6);
  EXPECT_EQ(At(2.0, 3, 5, 0), 0.0);
}

TEST(IterationSlots, ModesStepsAndLinearConvergence) {
  // Load cases: mode 0, one step; a collective (flags 3): mode 5 and the 50 steps allowed.
  EXPECT_EQ(Grb_IterationMode(0), 1);
  EXPECT_EQ(Grb_Mode(), 0);
  EXPECT_EQ(Grb_TestConvergence(nullptr, nullptr), 1);
  EXPECT_EQ(Grb_IterationMode(3), 50);
  EXPECT_EQ(Grb_Mode(), 5);
  EXPECT_EQ(Grb_IterationMode(1), 50);
  EXPECT_EQ(Grb_Mode(), 1);
  EXPECT_EQ(Grb_BeginSectionIteration(nullptr), 0);
  EXPECT_EQ(Grb_IterationMode(0), 1);
}

TEST_F(SecondOrderTest, SupportStiffnessBecomesAMatrixInSecondOrderMode) {
  // u, w, φ: a vector (5, −1, 0) and no matrix. Linear: unchanged. Second order: the diagonal
  // (5, 1e12, 0), the vector cleared, flags 2.
  Define(4.0);
  ClcDulaSectionData* s = &ClcDula_FirstSection()->data;
  double v[3] = {5.0, -1.0, 0.0}, K[9];
  std::fill(K, K + 9, 7.0);
  Grb_IterationMode(0);
  EXPECT_EQ(Beam_TransformSupport(s, 1, v, K), 1);
  EXPECT_EQ(v[1], -1.0);
  Grb_IterationMode(3);
  EXPECT_EQ(Beam_TransformSupport(s, 1, v, K), 2);
  const double expected[9] = {5.0, 0, 0, 0, 1e12, 0, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(K[i], expected[i]) << i;
  for (double x : v) EXPECT_EQ(x, 0.0);
  // With the matrix given, the vector adds to it.
  double v2[3] = {1.0, 0.0, 2.0};
  EXPECT_EQ(Beam_TransformSupport(s, 3, v2, K), 2);
  EXPECT_EQ(K[0], 6.0);
  EXPECT_EQ(K[8], 2.0);
  EXPECT_EQ(Beam_TransformSupport(s, 0, v2, K), 0);
  Grb_IterationMode(0);
}

}  // namespace
