// The analysis problem of the beam analysis: one straight beam from 0 to its length, seen as a
// chain of sections along the axis, with the application's callback table.
//
// The core knows nothing of cross-sections, materials or shape functions: everything that
// depends on the element is asked of the application through the 28 slots of
// `ClcDulaCallbacks`. One problem exists at a time (process-wide, one thread); defining a new
// problem discards the previous one.
//
// Positions are metres along the axis. Internally they are also integers in units of 1/100000
// of the reference length f = max(0.001, length); two positions are the same point when their
// integers differ by at most 1. `ClcDulaTolerance` is that distance in metres (1e-5 f; 1e-5
// before the first problem). The list of sections always ends with the end section, of zero
// length at the beam end (flag -1), which carries the end node.
//
// Texts that the core writes to standard output are Windows-1252 byte strings.
#pragma once

#include <cstdint>

struct LcLastfall;
struct ClcDulaLoadData;
struct ClcDulaCondition;
struct ClcDulaDeviation;

// Number of result components a node may carry (component numbers 0 to 10).
inline constexpr int CLCDULA_MAX_COMPONENTS = 11;
// Position of a component that the problem does not use.
inline constexpr int CLCDULA_ABSENT_POSITION = 99999;

// What the caller hands to `ClcDula_DefineProblem` (read once).
struct ClcDulaProblem {
  int n;                  // components per node, 1 to 11 (the wall: 3)
  int m;                  // extra values per result point that the application appends
  const int* components;  // n component numbers in position order; numbers above 10 are ignored
  double length;          // beam length, m
};

// Section flags.
inline constexpr int CLCDULA_SECTION_RESULT = 1;  // its end is a result point of its own
inline constexpr int CLCDULA_SECTION_INNER = 0;   // inner piece of a subdivided section
inline constexpr int CLCDULA_SECTION_END = -1;    // the end section

// The part of a section that callbacks receive.
struct ClcDulaSectionData {
  int flag;            // see the section flags
  int type;            // the application's section type; 0: not subdivided into elements
  double xa, xe;       // start and end, m
  double ra, re;       // this piece's relative place in the range `ClcDula_DefineSection_Ex` covered
  void* section;       // the application's section data; null: undefined
  void* spring_marker; // non-null: spring result point (set by the application only)
  void* support;       // null, `ClcDulaSupportMarker`, or the application's bound condition
  void* element;       // the application's own record; the core never reads it
};

// A support point without a bound condition of its own.
extern void* const ClcDulaSupportMarker;

struct ClcDulaLoad;
struct ClcDulaStuev;

// A section of the problem, doubly linked in axis order.
struct ClcDulaSection {
  int end;     // integer position of xe
  int points;  // result points of the section (set with the result arrays)
  ClcDulaSectionData data;
  ClcDulaLoad* loads;
  ClcDulaStuev* stuev;
  ClcDulaCondition* conditions;
  ClcDulaSection* next;
  ClcDulaSection* previous;
};

// The application's callback table, slots 0 to 27 in this order. A 2n-matrix is 2n x 2n
// doubles in rows, an n-matrix n x n, filled completely by the callee; positions follow the
// problem's components, the start node first. Slots 0, 2, 3, 4, 7 and 8 must be present; 11,
// 15 and 16 whenever a bound condition, a support point or a spring point exists; the core
// skips a null slot otherwise (slot 26 null: one iteration step).
struct ClcDulaCallbacks {
  void (*section_changed)(ClcDulaSectionData* section);                                   // 0
  int (*subdivide)(ClcDulaSectionData* section, int* offset_count, const double** offsets);  // 1
  void (*section_freed)(ClcDulaSectionData* section);                                     // 2
  void (*load_changed)(ClcDulaLoadData* load);                                            // 3
  void (*load_freed)(ClcDulaLoadData* load);                                              // 4
  int (*load_rhs)(ClcDulaLoadData* load, int load_case, double factor);                    // 5
  void (*condition_prepare)(ClcDulaCondition* condition, int* first_of_section);          // 6
  void (*stuev_vector)(int kind, void* values, double* vector);                           // 7
  int (*element_matrix)(ClcDulaSectionData* section, double* matrix_2n);                  // 8
  int (*element_rhs)(ClcDulaSectionData* section, int load_case, double* vector_2n);      // 9
  int (*support_matrix)(ClcDulaSectionData* section, double* matrix_n);                   // 10
  int (*bound_support)(ClcDulaSectionData* section, double* vector_n, double* matrix_n);  // 11
  // 12 to 15 answer 1, or 0 when the section has nothing to give (the core reads no result).
  int (*element_displacements)(ClcDulaSectionData* section, int load_cases, const double* start,
                               const double* end, int stride, int step);                  // 12
  int (*element_node_forces)(ClcDulaSectionData* section, int load_cases, double* start,
                             double* next, int stride, int step);                         // 13
  int (*internal_forces)(ClcDulaSectionData* section, double x, double* values, int load_cases,
                         int step, int case_stride);                                       // 14
  int (*support_results)(ClcDulaSectionData* section, int load_cases, const double* displacements,
                         int u_stride, int u_step, const double* forces, int f_stride, int f_step,
                         double* values, int step, int case_stride);                       // 15
  void (*spring_results)(ClcDulaSectionData* section, const double* values, int load_cases,
                         int step, int stride, double* spring_values, int spring_step,
                         int case_stride);                                                 // 16
  void (*condition_changed)(ClcDulaCondition* condition);                                 // 17
  int (*condition_refresh)(ClcDulaCondition* condition);  // 18, not called by the core
  void (*condition_freed)(ClcDulaCondition* condition);                                   // 19
  int (*condition_matrix)(ClcDulaCondition* condition, double* matrix_2n);                // 20
  int (*point_condition_matrix)(ClcDulaCondition* condition, double* matrix_n);           // 21
  void (*step_begin)(int step, int load_cases);                                           // 22
  void (*step_end)();                                                                     // 23
  void (*section_step_begin)(ClcDulaSectionData* section);                                // 24
  int (*section_converged)(ClcDulaSectionData* section, ClcDulaDeviation* deviation);     // 25
  int (*iteration_steps)(int mode);                                                       // 26
  void (*iteration_end)(int steps_done, int steps);                                       // 27
};

// Position tolerance of the analysis, m.
extern double& ClcDulaTolerance;

// Discards the previous problem and starts a new one with two sections [0, f] and the end
// section [f, f]; returns the first section. The callback table is copied.
ClcDulaSectionData* ClcDula_DefineProblem(const ClcDulaProblem* problem, const ClcDulaCallbacks* callbacks);

// The section that begins at x, splitting the section that contains x when no boundary lies
// within the tolerance or closer than the merge distance; null before the beam start or after its
// end. A position made a boundary within the merge distance (beyond the tolerance) keeps a result
// point of its own at its depth, inside the element beside the boundary.
ClcDulaSectionData* ClcDula_SplitAt(double x);
// The same for a point load, a point deformation or a point condition: the position is a
// boundary of its own unless one lies within the tolerance (it never moves).
ClcDulaSectionData* ClcDula_SplitAtPoint(double x);

// Boundaries (nodes of the beam) closer than this distance (m) are one: a position closer than it
// to a boundary is that boundary, so no element shorter than it arises from the positions of
// line loads and split points (the first boundary defined stays where it was defined, so the
// application defines its supports and point conditions first; a point load never moves). The
// loads keep their places (a line load covers the element there in part) and the position keeps
// its result point. 0 (the default of every new problem): only the tolerance. Set it after
// `ClcDula_DefineProblem`.
void ClcDula_SetMergeDistance(double distance);

// The section that begins at the boundary nearest to x, without splitting.
ClcDulaSectionData* ClcDula_FindSection(double x);

// Gives every section between xa and xe the application's section data.
void ClcDula_DefineSection_Ex(double xa, double xe, void* section);

// Visits the conditions of the section with fn(condition, user): 1 when done or fn returned 0,
// 0 when fn returned a negative value or the section is not in the problem.
int ClcDula_ForEachCondition(ClcDulaSectionData* section, int (*fn)(ClcDulaCondition* condition, void* user), void* user);

// 1 with the data of the neighbouring sections (null at the ends) when the section is in the
// problem; 0 with both null otherwise.
int ClcDula_GetNeighbours(const ClcDulaSectionData* section, ClcDulaSectionData** previous, ClcDulaSectionData** next);

// Displacement or force name of the component of an equation: 1, or 0 with "???".
int ClcDula_GetDofName(int equation, const char** name);
int ClcDula_GetForceName(int equation, const char** name);

// Component of a position, -1 outside 0..n-1.
int ClcDula_GetPositionComponent(int position);
// Position of a component, 99999 when the problem does not use it.
int ClcDula_GetComponentPosition(int component);

// Frees every section (slots 4, 19 and 2 on the way) and sets every count and width to 0.
void ClcDula_Free();

// Test support: frees the problem and returns the tolerance to its value before any problem.
void ClcDula_Reset();

// The first section of the problem (null without one); for the core's own walks.
ClcDulaSection* ClcDula_FirstSection();
// The section record that holds this data, or null.
ClcDulaSection* ClcDula_SectionOf(const ClcDulaSectionData* data);
