// The process-wide state of the analysis problem, shared by the core's own files only.
#pragma once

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

// Integer position of x in units of 1/100000 of the reference length.
int ClcDula_IntPosition(double x);

// Allocation of the core's records: zeroed; out of memory ends the program.
void* ClcDula_Alloc(const char* source, int line, std::size_t size);
