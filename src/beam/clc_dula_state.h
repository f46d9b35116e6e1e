// The process-wide state of the analysis problem, shared by the core's own files only.
#pragma once

#include <vector>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"

struct ClcDulaState {
  int defined = 0;  // 1 while a problem exists
  ClcDulaCallbacks callbacks{};
  ClcDulaSection* first = nullptr;
  ClcDulaSection* end = nullptr;  // the end section
  int n = 0;
  int m = 0;
  int position_of[CLCDULA_MAX_COMPONENTS]{};   // 99999 when absent
  int component_of[CLCDULA_MAX_COMPONENTS]{};  // -1 for an unused position
  int present[CLCDULA_MAX_COMPONENTS]{};
  double scale = 100000.0;  // integer units per metre
  int int_tolerance = 1;
  double merge = 0.0;  // merge distance, m (ClcDula_SetMergeDistance)
  // Positions of the application that lay within the merge distance of a boundary and were made
  // that boundary: each keeps a result point of its own (ClcDula_AllocSchnittResults).
  std::vector<double> kept;
  // Load-case table; the internal load cases are entered by the first problem of the process.
  LcLastfall* load_cases[CLCDULA_LOAD_CASE_TABLE_SIZE]{};
  int load_case_count = 0;
  // Number of equations of the current equation system (0 without one).
  int equation_count = 0;
  // 1 once the problem was refused with a message (an element without valid stiffness, a
  // load case or action beyond the limits): the solutions then solve nothing.
  int failed = 0;
};

ClcDulaState& ClcDula_State();

// A result set of the problem: points, width and load cases, the positions and sections of the
// points, the values of every load case (r × P × w).
struct ClcDulaResultSet {
  int P = 0;  // points
  int w = 0;  // width
  int r = 0;  // load cases
  std::vector<double> x;
  std::vector<ClcDulaSectionData*> sections;
  std::vector<double> values;  // r × P × w
  bool complete = false;
  bool zero = false;  // the values are all zero (just made)
};

// The extremes of one result set: its values as they were when the extremes were formed (a
// load-collective solution overwrites the set afterwards), the envelope blocks of the actions
// and the ranges of single components, each formed from those values on its first request.
struct ClcDulaExtremSet {
  int P = 0, w = 0, r = 0;
  std::vector<double> values;             // r × P × w
  std::vector<double> block;              // actions × P × 2w²
  bool block_made = false;
  std::vector<double> ranges;             // actions × w × P × (min, max)
  std::vector<unsigned char> range_made;  // actions × w
};

// The equation system of the problem in band form with its right-hand sides and solutions.
struct ClcDulaEquationSystem {
  int N = 0;        // equations
  int w = 0;        // band width 2n
  int r = 0;        // right-hand sides
  int sections = 0; // sections without the end section
  std::vector<double> band;       // N × w
  std::vector<double> diagonals;  // 2N: reference, final
  std::vector<double> rhs;        // N × r, then the solution
  std::vector<double> forces;     // N × r node forces
  std::vector<double> displacements;  // N × r with imposed deformations
  std::vector<int> A, B;          // sections + 1
  double cap = 0.0;
};

// `ClcDula_SplitAt` for a cut of the subdivision into elements: merged like an application's
// depth, but kept for no result point of its own.
ClcDulaSectionData* ClcDula_SplitAtSilently(double x);

// Integer position of x in units of 1/100000 of the reference length.
int ClcDula_IntPosition(double x);

// Allocation of the core's records: zeroed; out of memory ends the program.
void* ClcDula_Alloc(const char* source, int line, std::size_t size);
