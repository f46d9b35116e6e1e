// The element model of the element library: DOFs and field groups from the flags, the
// interpolation of node values, and the element stiffness of the other fields (second bending
// plane with ψ = +dv/dx, torsion) against their textbook matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/grb_element.h"
#include "beam/grb_model.h"
#include "beam/recovery_point.h"
#include "beam_wall_fixture.h"

namespace {

using beam_test::EI;
using beam_test::WallTest;

TEST(GrbModel, WallFlagsGiveThreeDofsAndTwoFieldGroups) {
  const int* components = nullptr;
  ASSERT_EQ(Grb_SetupModel(9, &components), 3);
  EXPECT_EQ(components[0], 0);
  EXPECT_EQ(components[1], 2);
  EXPECT_EQ(components[2], 4);
  const GrbModel& m = Grb_Model();
  EXPECT_EQ(m.index_of[0], 0);
  EXPECT_EQ(m.index_of[2], 1);
  EXPECT_EQ(m.index_of[4], 2);
  for (int c : {1, 3, 5, 6, 7, 10}) EXPECT_EQ(m.index_of[c], GRB_ABSENT) << c;
  ASSERT_EQ(m.group_count, 2);
  EXPECT_EQ(m.group_of[GRB_FAMILY_BEND_XZ], 0);
  EXPECT_EQ(m.group_of[GRB_FAMILY_AXIAL], 1);
  const GrbFeld& b = m.fields[0];
  EXPECT_EQ(b.dof[0], 1);  // w1
  EXPECT_EQ(b.dof[1], 2);  // φ1
  EXPECT_EQ(b.dof[2], 4);  // w2
  EXPECT_EQ(b.dof[3], 5);  // φ2
  EXPECT_EQ(m.fields[1].dof[0], 0);
  EXPECT_EQ(m.fields[1].dof[1], 3);
  // Torsion with and without warping: the warping field wins.
  ASSERT_EQ(Grb_SetupModel(4 | 16, &components), 2);
  EXPECT_EQ(Grb_Model().flags, 16);
  EXPECT_EQ(Grb_Model().group_of[GRB_FAMILY_TORSION], -1);
}

TEST(GrbModel, InterpolationReproducesNodeValuesAndACubicDeflection) {
  Grb_SetupModel(9, nullptr);
  const double L = 2.0;
  // w(x) = 0.1 + 0.2x − 0.05x² + 0.01x³ with φ = −w'.
  auto w = [](double x) { return 0.1 + 0.2 * x - 0.05 * x * x + 0.01 * x * x * x; };
  auto dw = [](double x) { return 0.2 - 0.1 * x + 0.03 * x * x; };
  const double a[3] = {0.5, w(0), -dw(0)}, b[3] = {0.7, w(L), -dw(L)};
  double out[3];
  Grb_InterpolateDisplacements(a, b, out, L, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(out[i], a[i]);
  Grb_InterpolateDisplacements(a, b, out, L, 1.0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], b[i], 1e-15);
  for (double t : {0.25, 0.5, 0.8}) {
    Grb_InterpolateDisplacements(a, b, out, L, t);
    EXPECT_NEAR(out[0], 0.5 + 0.2 * t, 1e-15);
    EXPECT_NEAR(out[1], w(t * L), 1e-15) << t;
    EXPECT_NEAR(out[2], -dw(t * L), 1e-15) << t;
  }
}

class GrbStiffness : public WallTest {};

TEST_F(GrbStiffness, SecondPlaneAndTorsionAgainstTheTextbook) {
  // Flags 15: u, v, w, θ, φ, ψ per node (n = 6). EIy = EIz = 1e4 kNm²; It = 2e-3 m⁴ with
  // G = E/2 = 5e6 kN/m² gives GIt = 1e4 kNm². ψ = +dv/dx keeps the textbook signs of the
  // second plane, φ = −dw/dx turns those of the first.
  const double L = 2.0, GIt = 1e4;
  ASSERT_EQ(Beam_Finish(&beam), 1);
  Beam_DefineSystem(15, L, nullptr);
  Beam_DefineSection(0.0, L, &beam);
  double K[144];
  // The test section without a torsion constant is refused like any zero stiffness.
  EXPECT_EQ(CalcMsg_Protected([&] { Grb_ElementStiffness(&ClcDula_FirstSection()->data, K); }), CALCMSG_FATAL_VALUE);
  EXPECT_NE(Read(Path("NMSG.ZEV")).find("Torsionssteifigkeit GIt = 0 ist nicht positiv"), std::string::npos);
  beam_test::Test_Section.torsion_cm4 = 2e5;
  ClcDula_Reset();
  Beam_DefineSystem(15, L, nullptr);
  Beam_DefineSection(0.0, L, &beam);
  ASSERT_EQ(Grb_ElementStiffness(&ClcDula_FirstSection()->data, K), 1);
  auto k = [&](int i, int j) { return K[i * 12 + j]; };
  const int u = 0, v = 1, w = 2, th = 3, phi = 4, psi = 5, n = 6;
  EXPECT_NEAR(k(th, th), GIt / L, 1e-8);
  EXPECT_NEAR(k(th, n + th), -GIt / L, 1e-8);
  EXPECT_NEAR(k(v, v), 12 * EI / (L * L * L), 1e-8);
  EXPECT_NEAR(k(v, psi), 6 * EI / (L * L), 1e-8);
  EXPECT_NEAR(k(v, n + psi), 6 * EI / (L * L), 1e-8);
  EXPECT_NEAR(k(psi, psi), 4 * EI / L, 1e-8);
  EXPECT_NEAR(k(psi, n + psi), 2 * EI / L, 1e-8);
  EXPECT_NEAR(k(w, phi), -6 * EI / (L * L), 1e-8);
  EXPECT_NEAR(k(u, u), beam_test::EA / L, 1e-6);
  EXPECT_DOUBLE_EQ(k(v, w), 0.0);
  EXPECT_DOUBLE_EQ(k(th, phi), 0.0);
  EXPECT_DOUBLE_EQ(k(u, v), 0.0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(k(i, j), k(j, i)) << i << " " << j;
}

}  // namespace
