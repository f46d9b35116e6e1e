// The run driver's way into the beam analysis: one table of the analysis operations the driver
// calls (definition of the beam's problem, its loads, the solution of load cases and load
// collectives, results and extremes). The beam library installs the table with its own
// functions; an operation that is missing makes the run fail with the message
// "Balkenberechnung nicht verfügbar: %s !!!" (the operation's name). Operations of the analysis
// problem that exist in every build (split points, the check of the system, the load-case
// table) are filled in the default table.
#pragma once

struct ClcDulaSectionData;
struct LcLastfall;
struct NwLastkollektiv;

// Iteration settings of a load-collective solution (46 words).
struct DulaIterationSettings {
  int max_steps;
  int flag;
  double displacement_tolerance[11];
  double force_tolerance[11];
};

// A distributed load or deformation of one load case as the application gives it: kind (0 line
// load, 1 volume load, 2 temperature load, 4 initial deformation), the start and end positions
// (m), two start and two end values and two vectors.
struct DulaLineLoad {
  int kind;
  double xa, xe;
  double start[2], end[2];
  double vector_a[3], vector_e[3];
};

// A single load or deformation: kind (0 point load, 1 imposed step, 4 point deformation), x (m),
// side (2 both), the value record (components 0 to 10) and a vector.
struct DulaPointLoad {
  int kind;
  double x;
  int side;
  double values[11];
  double vector[3];
};

// Slot 11 of the analysis's callback table (the support stiffness of a bound condition).
using DulaRun_Bound_Support = int (*)(ClcDulaSectionData* section, double* vector_n, double* matrix_n);

struct DulaRunAnalysis {
  // The problem of the beam with the element library's callback table, slot 11 replaced.
  int (*define_system)(int flags, double length, DulaRun_Bound_Support bound_support);
  void (*set_iteration_settings)(const DulaIterationSettings* settings);
  void (*set_run_values)(const double* five);
  ClcDulaSectionData* (*split_at)(double x);
  void (*define_line_load)(LcLastfall* load_case, const DulaLineLoad* load);
  void (*define_point_load)(LcLastfall* load_case, const DulaPointLoad* load);
  int (*check_system)(int elements);
  int (*prepare_kollektive)(double spacing);
  int (*calc_kollektiv)(NwLastkollektiv* load_collective);
  int (*solve)(double spacing);
  void (*calc_extremes)();
  // The extremes and the whole analysis problem.
  void (*free_extremes)();
  int (*rhs_count)();
  LcLastfall* (*load_case)(int i);
  int (*load_case_index)(const LcLastfall* load_case);
  int (*schnitt_count)();
  int (*lager_count)();
  ClcDulaSectionData* (*schnitt_point)(int i);
  // Support stiffness of a bound condition into element axes.
  int (*transform_support)(ClcDulaSectionData* section, double* vector_n, double* matrix_n);
  // The values of result point i moved to the reference point of the beam object.
  int (*transform_point)(int i, void* beam_object);
};

// The default table: the problem's own operations, every other slot empty.
DulaRunAnalysis Default_DulaRun_Analysis();
// Installs the table (null: the default); the table is copied.
void Set_DulaRun_Analysis(const DulaRunAnalysis* analysis);
const DulaRunAnalysis& Get_DulaRun_Analysis();
