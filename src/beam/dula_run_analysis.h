// The run driver's way into the beam analysis: one table of the analysis operations the driver
// calls (definition of the beam's problem, its loads, the solution of load cases and load
// collectives, results and extremes). The default table holds the beam library's own functions
// (the element library's callback table, the core's solutions, results and extremes), so a run
// really solves; tests may install a stand-in. An operation that is missing from an installed
// table makes the run fail with the message "Balkenberechnung nicht verfügbar: %s !!!" (the
// operation's name).
//
// The two values of a distributed load (start and end) act along the axis (component 0) and
// across it (component 2, w); a single load carries all eleven components.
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
  // Nodes closer than this distance (m) are one (after the problem is defined).
  void (*set_merge_distance)(double distance);
  ClcDulaSectionData* (*split_at)(double x);
  void (*define_line_load)(LcLastfall* load_case, const DulaLineLoad* load);
  void (*define_point_load)(LcLastfall* load_case, const DulaPointLoad* load);
  int (*check_system)(int elements);
  int (*prepare_kollektive)(double spacing);
  int (*calc_kollektiv)(NwLastkollektiv* load_collective);
  int (*solve)(double spacing);
  // Whether the last solution (of the load cases or of a load collective) met a singular
  // equation: 1 with its words (the protocol's line) in text, else 0.
  int (*singular)(char* text, int size);
  void (*calc_extremes)();
  // The extremes and the whole analysis problem.
  void (*free_extremes)();
  int (*rhs_count)();
  LcLastfall* (*load_case)(int i);
  int (*load_case_index)(const LcLastfall* load_case);
  int (*schnitt_count)();
  int (*lager_count)();
  ClcDulaSectionData* (*schnitt_point)(int i);
  // Support stiffness of a bound condition (flags: 1 the vector, 2 the matrix filled) into
  // element axes; the flags of what it holds afterwards.
  int (*transform_support)(ClcDulaSectionData* section, int flags, double* vector_n, double* matrix_n);
  // The values of result point i moved to the reference point of the beam object.
  int (*transform_point)(int i, void* beam_object);
};

// The default table: the beam library's operations. Only `transform_point` (moving the values of
// a result point to a beam object's reference point) is empty: an application that hands out
// beam objects for its result points must install it.
DulaRunAnalysis Default_DulaRun_Analysis();
// Installs the table (null: the default); the table is copied.
void Set_DulaRun_Analysis(const DulaRunAnalysis* analysis);
const DulaRunAnalysis& Get_DulaRun_Analysis();
