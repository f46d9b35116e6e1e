// Speed of one linear wall analysis: a wall strip of 3 m (EI = 1e4 kNm², EA = 1e6 kN) pinned
// at the head and clamped at the foot, subdivided into 30 elements, under 40 load cases
// (earth-pressure triangles and trapezoids of different size), with result points every
// 0.25 m. Two measures: the whole analysis from the definition of the problem through the
// check to the solution, and the solution alone on the defined problem.
#include <benchmark/benchmark.h>

#include <vector>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_solve.h"
#include "beam/dula_beam.h"
#include "extremes/lc_model.h"

namespace {

constexpr double L = 3.0;
constexpr int Cases = 40;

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

struct Wall {
  DulaBeamType type{};
  DulaBeam beam{};
  std::vector<LcLastfall> cases = std::vector<LcLastfall>(Cases);

  Wall() {
    type.section_data = Section_Data;
    type.section_values = Section_Values;
    Beam_Create(&beam, &type, 0);
    beam.bonds = BeamBond_New(&beam, 2);
    // w held at the head and the foot, φ and u at the foot (rigid).
    const int types[] = {3, 3, 5, 1};
    const double positions[] = {0.0, 1.0, 1.0, 1.0};
    for (int k = 0; k < 4; ++k) {
      BeamBondValues v{};
      v.stiffness = -1.0;
      v.position = positions[k];
      BeamBond_AddCondition(&beam, types[k], &v, nullptr);
    }
    Beam_Finish(&beam);
  }
  ~Wall() {
    ClcDula_Reset();
    Beam_Free(&beam);
  }
  // Problem, conditions, loads and the subdivision into 30 elements (29 raised to even).
  void Define() {
    Beam_DefineSystem(9, L, nullptr);
    Beam_DefineSection(0.0, L, &beam);
    Beam_DefineConditions(0.0, L, &beam);
    for (int c = 0; c < Cases; ++c) {
      double a[11] = {}, e[11] = {};
      a[2] = c % 2 == 0 ? 0.0 : 5.0 + c;
      e[2] = 10.0 + c;
      Beam_DefineLineLoad(&cases[c], 0.0, L, a, nullptr, e, nullptr);
    }
    Check_System_and_Loadcases(29);
  }
  int Elements() const {
    int n = 0;
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s->next != nullptr; s = s->next) ++n;
    return n;
  }
};

void BM_WallAnalysis30Elements40LoadCases(benchmark::State& state) {
  Wall wall;
  for (auto _ : state) {
    wall.Define();
    ClcDula_Solve(0.25);
    benchmark::DoNotOptimize(ClcDula_GetSchnittCount());
  }
  state.counters["elements"] = wall.Elements();
  state.counters["load_cases"] = ClcDula_GetRhsCount();
}
BENCHMARK(BM_WallAnalysis30Elements40LoadCases)->Unit(benchmark::kMicrosecond);

void BM_WallSolution30Elements40LoadCases(benchmark::State& state) {
  Wall wall;
  wall.Define();
  for (auto _ : state) {
    ClcDula_Solve(0.25);
    benchmark::DoNotOptimize(ClcDula_GetSchnittCount());
  }
  state.counters["elements"] = wall.Elements();
  state.counters["load_cases"] = ClcDula_GetRhsCount();
}
BENCHMARK(BM_WallSolution30Elements40LoadCases)->Unit(benchmark::kMicrosecond);

}  // namespace
