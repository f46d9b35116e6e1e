// The default table of analysis operations of the run driver: the beam library's own functions.
#include <algorithm>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_solve.h"
#include "beam/dula_beam.h"
#include "beam/dula_run_analysis.h"
#include "beam/grb_element.h"

namespace {

// The problem of the beam with the element library's callback table, slot 11 (the support
// stiffness of a bound condition) taken from the run driver.
int Define_System(int flags, double length, DulaRun_Bound_Support bound_support) {
  const ClcDulaCallbacks* library = Grb_Callbacks();
  if (library == nullptr) return 0;
  ClcDulaCallbacks table = *library;
  table.bound_support = bound_support;
  return Beam_DefineSystem(flags, length, &table) != nullptr ? 1 : 0;
}

void Set_Iteration_Settings(const DulaIterationSettings* s) {
  if (s == nullptr) return;
  GrbSchrittParameter p;
  p.max_steps = s->max_steps;
  p.unused = s->flag;
  std::copy(s->displacement_tolerance, s->displacement_tolerance + 11, p.displacement_tolerance);
  std::copy(s->force_tolerance, s->force_tolerance + 11, p.force_tolerance);
  Beam_SetIterationSettings(&p);
}

void Set_Run_Values(const double* five) { Beam_SetRunValues(five); }

// The two values of a distributed load by component: axial (0) and transverse (2).
void Components(const double* two, double* eleven) {
  std::fill(eleven, eleven + 11, 0.0);
  eleven[0] = two[0];
  eleven[2] = two[1];
}

void Define_Line_Load(LcLastfall* load_case, const DulaLineLoad* load) {
  if (load == nullptr) return;
  double start[11], end[11];
  Components(load->start, start);
  Components(load->end, end);
  switch (load->kind) {
    case 0:
      Beam_DefineLineLoad(load_case, load->xa, load->xe, start, load->vector_a, end, load->vector_e);
      break;
    case 1:
      Beam_DefineVolumeLoad(load_case, load->xa, load->xe, start);
      break;
    case 2:
      Beam_DefineTemperatureLoad(load_case, load->xa, load->xe, start, end);
      break;
    case 4:
      Beam_DefineInitialDeformation(load_case, load->xa, load->xe, start, load->vector_a, end, load->vector_e);
      break;
    default:
      break;
  }
}

void Define_Point_Load(LcLastfall* load_case, const DulaPointLoad* load) {
  if (load == nullptr) return;
  switch (load->kind) {
    case 0:
      Beam_DefinePointLoad(load_case, load->x, load->side, load->values, load->vector);
      break;
    case 1:
      Beam_DefineStuev(load_case, load->x, load->values, load->vector);
      break;
    case 4:
      Beam_DefinePointDeformation(load_case, load->x, load->side, load->values, load->vector);
      break;
    default:
      break;
  }
}

int Calc_Kollektiv(NwLastkollektiv* collective) { return ClcDula_CalcLastkollektiv(collective); }
void Calc_Extremes() { ClcDula_CalcExtremes(); }
int Transform_Support(ClcDulaSectionData* section, int flags, double* vector, double* matrix) {
  return Beam_TransformSupport(section, flags, vector, matrix);
}

}  // namespace

DulaRunAnalysis Default_DulaRun_Analysis() {
  DulaRunAnalysis a{};
  a.define_system = Define_System;
  a.set_iteration_settings = Set_Iteration_Settings;
  a.set_run_values = Set_Run_Values;
  a.set_merge_distance = ClcDula_SetMergeDistance;
  a.split_at = ClcDula_SplitAt;
  a.define_line_load = Define_Line_Load;
  a.define_point_load = Define_Point_Load;
  a.check_system = Check_System_and_Loadcases;
  a.prepare_kollektive = ClcDula_PrepareKollektive;
  a.calc_kollektiv = Calc_Kollektiv;
  a.solve = ClcDula_Solve;
  a.singular = ClcDula_SingularText;
  a.calc_extremes = Calc_Extremes;
  a.free_extremes = ClcDula_FreeExtremes;
  a.rhs_count = ClcDula_GetRhsCount;
  a.load_case = ClcDula_GetLoadCase;
  a.load_case_index = ClcDula_GetLoadCaseIndex;
  a.schnitt_count = ClcDula_GetSchnittCount;
  a.lager_count = ClcDula_GetLagerCount;
  a.schnitt_point = ClcDula_GetSchnittSection;
  a.transform_support = Transform_Support;
  a.transform_point = nullptr;
  return a;
}
