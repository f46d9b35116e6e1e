// Test support of the linear beam analysis: a beam type with constant section values
// (E = 1e7 kN/m², A = 0.1 m², Iy = 1e-3 m⁴: EA = 1e6 kN, EI = 1e4 kNm²), a wall strip built
// through the public beam interface (Beam_Create ... Beam_Finish, the problem for the flags 9,
// the section, the conditions, the loads), and readers of the result sets.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_solve.h"
#include "beam/dula_beam.h"
#include "beam_fixture.h"
#include "extremes/lc_model.h"

namespace beam_test {

inline constexpr double EI = 1e4;
inline constexpr double EA = 1e6;

// Section values of the test type (cm-based); tests may change them.
struct TestSection {
  double E = 1e7;
  double area_cm2 = 1000.0;  // 0.1 m²
  double iy_cm4 = 1e5;       // 1e-3 m⁴
  double torsion_cm4 = 0.0;
};
inline TestSection Test_Section;

inline int Test_Section_Data(DulaBeam*, DulaBeamSectionData* out) {
  *out = DulaBeamSectionData{0, Test_Section.E, Test_Section.E / 2, 1e-5, 1.0};
  return 1;
}
inline int Test_Section_Values(DulaBeam*, double, int, double* v) {
  for (int i = 0; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
  v[BEAM_SV_AREA] = Test_Section.area_cm2;
  v[BEAM_SV_IY] = Test_Section.iy_cm4;
  v[BEAM_SV_IZ] = Test_Section.iy_cm4;
  v[BEAM_SV_TORSION] = Test_Section.torsion_cm4;
  Beam_SetSection(v);
  return 1;
}
inline const DulaBeamType Test_Type = [] {
  DulaBeamType t{};
  t.section_data = Test_Section_Data;
  t.section_values = Test_Section_Values;
  return t;
}();

// Components of a load or result vector.
inline constexpr int U = 0, W = 2, PHI = 4;

class WallTest : public BeamRunTest {
 protected:
  DulaBeam beam{};
  LcLastfall cases[4]{};

  void SetUp() override {
    BeamRunTest::SetUp();
    Test_Section = TestSection{};
    ClcDula_Reset();
    ASSERT_EQ(Beam_Create(&beam, &Test_Type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    ASSERT_NE(beam.bonds, nullptr);
  }
  void TearDown() override {
    ClcDula_SetProtocolHook(nullptr);
    ClcDula_Reset();
    Beam_Free(&beam);
    BeamRunTest::TearDown();
  }

  // The beam made again with another type, with a new, empty bond set.
  void Recreate(const DulaBeamType* type) {
    Beam_Free(&beam);
    ASSERT_EQ(Beam_Create(&beam, type, 0), 1);
    beam.bonds = BeamBond_New(&beam, 2);
    ASSERT_NE(beam.bonds, nullptr);
  }
  // A condition of `type` (1 u, 3 w, 5 φ) at the relative position; a negative stiffness is
  // rigid.
  void Condition(int type, double position, double stiffness = -1.0) {
    BeamBondValues v{};
    v.stiffness = stiffness;
    v.position = position;
    ASSERT_EQ(BeamBond_AddCondition(&beam, type, &v, nullptr), 1);
  }
  // The problem of length L with the beam's section and conditions.
  void Define(double L) {
    ASSERT_EQ(Beam_Finish(&beam), 1);
    ASSERT_NE(Beam_DefineSystem(9, L, nullptr), nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
  }
  static std::vector<double> Vec(int component, double value) {
    std::vector<double> v(11, 0.0);
    v[component] = value;
    return v;
  }
  void Line(int lc, int component, double xa, double qa, double xe, double qe) {
    Beam_DefineLineLoad(&cases[lc], xa, xe, Vec(component, qa).data(), nullptr, Vec(component, qe).data(), nullptr);
  }
  void Point(int lc, int component, double x, double p, int side = 1) {
    Beam_DefinePointLoad(&cases[lc], x, side, Vec(component, p).data(), nullptr);
  }
  // Check and subdivision, then result points of their own at `points`, then the solution.
  int Solve(std::vector<double> points = {}, double spacing = 0.25) {
    if (Check_System_and_Loadcases(5) == 0) return 0;
    for (double x : points) EXPECT_NE(ClcDula_SplitAt(x), nullptr) << x;
    return ClcDula_Solve(spacing);
  }

  using Getter = void (*)(const double**, const double**, int*, int*, int*);
  // Value `index` of the point at x of a result set, load case lc.
  static double Value_At(Getter get, const char* what, double x, int index, int lc) {
    const double* xs = nullptr;
    const double* values = nullptr;
    int P = 0, r = 0, w = 0;
    get(&xs, &values, &P, &r, &w);
    for (int p = 0; p < P; ++p)
      if (std::fabs(xs[p] - x) < 1e-9) return values[(static_cast<size_t>(lc) * P + p) * w + index];
    ADD_FAILURE() << "no " << what << " point at x = " << x;
    return NAN;
  }
  // Internal-force value (group 0 displacements, 1 forces) of a component at x, load case lc.
  static double At(double x, int component, int group, int lc = 0) {
    return Value_At(ClcDula_GetSchnittResults, "result", x, Beam_GetResultIndex(component, group), lc);
  }
  // Support value at x (group 0 displacement, 1 support force).
  static double Support(double x, int component, int group, int lc = 0) {
    return Value_At(ClcDula_GetLagerResults, "support", x, ClcDula_GetValueIndex(component, group), lc);
  }
  // Largest value of a component over the internal-force points, with its x.
  static double Max(int component, int group, double* where) {
    const double* xs = nullptr;
    const double* values = nullptr;
    int P = 0, r = 0, w = 0;
    ClcDula_GetSchnittResults(&xs, &values, &P, &r, &w);
    const int index = Beam_GetResultIndex(component, group);
    double best = -INFINITY;
    for (int p = 0; p < P; ++p)
      if (values[static_cast<size_t>(p) * w + index] > best) {
        best = values[static_cast<size_t>(p) * w + index];
        *where = xs[p];
      }
    return best;
  }
};

}  // namespace beam_test
