// Speed of one linear wall analysis: a wall strip of 3 m (EI = 1e4 kNm², EA = 1e6 kN) pinned
// at the head and clamped at the foot, subdivided into 30 elements, under 40 load cases
// (earth-pressure triangles of different size and a uniform load), from the definition of the
// problem through the check to the solution with its result sets (points every 0.25 m).
#include <benchmark/benchmark.h>

#include <vector>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_solve.h"
#include "beam/dula_beam.h"
#include "extremes/lc_model.h"

namespace {

int Section_Data(DulaBeam*, DulaBeamSectionData* out) {
  *out = DulaBeamSectionData{0, 1e7, 5e6, 1e-5, 1.0};
  return 1;
}
int Section_Values(DulaBeam*, double, int, double* v) {
  for (int i = 0; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
  v[BEAM_SV_AREA] = 1000.0;  // cm²
  v[BEAM_SV_IY] = 1e5;       // cm⁴
  v[BEAM_SV_IZ] = 1e5;
  Beam_SetSection(v);
  return 1;
}

void BM_WallAnalysis30Elements40LoadCases(benchmark::State& state) {
  constexpr double L = 3.0;
  constexpr int Cases = 40;
  DulaBeamType type{};
  type.section_data = Section_Data;
  type.section_values = Section_Values;
  DulaBeam beam{};
  Beam_Create(&beam, &type, 0);
  beam.bonds = BeamBond_New(&beam, 2);
  const double rigid[] = {3, 0.0, 3, 1.0, 5, 1.0, 1, 1.0};  // type, position
  for (int k = 0; k < 4; ++k) {
    BeamBondValues v{};
    v.stiffness = -1.0;
    v.position = rigid[2 * k + 1];
    BeamBond_AddCondition(&beam, static_cast<int>(rigid[2 * k]), &v, nullptr);
  }
  Beam_Finish(&beam);
  std::vector<LcLastfall> cases(Cases);
  int elements = 0;
  for (auto _ : state) {
    Beam_DefineSystem(9, L, nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
    for (int c = 0; c < Cases; ++c) {
      double a[11] = {}, e[11] = {};
      a[2] = c % 2 == 0 ? 0.0 : 5.0 + c;
      e[2] = 10.0 + c;
      Beam_DefineLineLoad(&cases[c], 0.0, L, a, nullptr, e, nullptr);
    }
    Check_System_and_Loadcases(29);  // 29 elements, raised to 30
    ClcDula_Solve(0.25);
    benchmark::DoNotOptimize(ClcDula_GetSchnittCount());
    elements = 0;
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next) ++elements;
  }
  state.counters["elements"] = elements;
  state.counters["load_cases"] = Cases;
  ClcDula_Reset();
  Beam_Free(&beam);
}
BENCHMARK(BM_WallAnalysis30Elements40LoadCases)->Unit(benchmark::kMicrosecond);

// The solution alone on the defined and subdivided problem (equation system, 40 right-hand
// sides, result sets), as a second solution of the same wall.
void BM_WallSolution30Elements40LoadCases(benchmark::State& state) {
  constexpr double L = 3.0;
  constexpr int Cases = 40;
  DulaBeamType type{};
  type.section_data = Section_Data;
  type.section_values = Section_Values;
  DulaBeam beam{};
  Beam_Create(&beam, &type, 0);
  beam.bonds = BeamBond_New(&beam, 2);
  for (const double position : {0.0, 1.0}) {
    BeamBondValues v{};
    v.stiffness = -1.0;
    v.position = position;
    BeamBond_AddCondition(&beam, 3, &v, nullptr);
  }
  BeamBondValues clamp{};
  clamp.stiffness = -1.0;
  clamp.position = 1.0;
  BeamBond_AddCondition(&beam, 5, &clamp, nullptr);
  BeamBond_AddCondition(&beam, 1, &clamp, nullptr);
  Beam_Finish(&beam);
  std::vector<LcLastfall> cases(Cases);
  Beam_DefineSystem(9, L, nullptr);
  Beam_DefineSection(0.0, L, &beam);
  Beam_DefineConditions(0.0, L, &beam);
  for (int c = 0; c < Cases; ++c) {
    double a[11] = {}, e[11] = {};
    e[2] = 10.0 + c;
    Beam_DefineLineLoad(&cases[c], 0.0, L, a, nullptr, e, nullptr);
  }
  Check_System_and_Loadcases(29);
  for (auto _ : state) {
    ClcDula_Solve(0.25);
    benchmark::DoNotOptimize(ClcDula_GetSchnittCount());
  }
  ClcDula_Reset();
  Beam_Free(&beam);
}
BENCHMARK(BM_WallSolution30Elements40LoadCases)->Unit(benchmark::kMicrosecond);

}  // namespace
