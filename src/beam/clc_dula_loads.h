// What the application puts onto the sections of the analysis problem: loads of load cases,
// imposed deformations ("Stuev", support displacements) of load cases, and conditions (springs,
// point supports, couplings) that act in every load case; the table of load cases of the
// problem; the check before a solution with the subdivision of sections into elements.
//
// Positions are metres along the axis; every defining operation first makes its positions
// section boundaries (`ClcDula_SplitAt`), except for the three internal load cases, which are
// looked up without splitting. A position closer than the merge distance to a boundary
// (`ClcDula_SetMergeDistance`), or within the tolerance of one, makes no boundary of its own: a
// line load keeps its range, however short, and covers the sections there only in part (its free
// part, `free_start` and `free_end`), which the element library integrates exactly; a point
// load, a point deformation and a point condition go to that boundary. Faults are reported on standard output (Windows-1252) and the operation
// then defines nothing.
#pragma once

#include "beam/clc_dula.h"

// Load-case table: up to 500 regular load cases at positions 0..499, in the order of first
// use, and three internal load cases at 500, 501 and 502 (never counted). A further load case
// is reported on standard output and then as a fatal message of the message list: the run
// fails rather than leave the load case out of its results.
inline constexpr int CLCDULA_MAX_LOAD_CASES = 500;
inline constexpr int CLCDULA_INTERNAL_LOAD_CASE = 500;
inline constexpr int CLCDULA_LOAD_CASE_TABLE_SIZE = 503;

// Load kinds.
inline constexpr int CLCDULA_LINE_LOAD = 1;
inline constexpr int CLCDULA_POINT_LOAD = 2;
inline constexpr int CLCDULA_POINT_DEFORMATION = 3;

// Load sides: at or from the section start, at the section end.
inline constexpr int CLCDULA_SIDE_START = 1;
inline constexpr int CLCDULA_SIDE_END = 2;

// The part of a load that slots 3, 4 and 5 receive.
struct ClcDulaLoadData {
  int kind;                     // 1 line load, 2 point load, 3 point deformation
  int side;                     // 1 start, 2 end
  int case_index;               // position in the load-case table
  ClcDulaSectionData* section;  // the holding section
  void* values;                 // the application's load data (owned by the application)
  void* unused_1;
  double ra, re;  // part of the load's range [xa, xe] this section covers; 0, 0 for point loads
  intptr_t zero;  // set to 0
  void* unused_2;
  // A line load that begins or ends inside its section (an edge closer than the merge distance
  // to a boundary, `ClcDula_SetMergeDistance`): the parts of the section before and after it
  // that it leaves free, as fractions of the section's length; 0, 0 when it covers the whole
  // section. ra and re then belong to the covered part's ends.
  double free_start, free_end;
};

struct ClcDulaLoad {
  LcLastfall* load_case;
  void* unused;
  ClcDulaLoadData data;
  ClcDulaLoad* next;
};

// An imposed deformation of a load case at the start of its section.
struct ClcDulaStuev {
  LcLastfall* load_case;
  int kind;  // always 2
  int case_index;
  double* vector;  // n doubles, filled by slot 7
  ClcDulaStuev* next;
};

// Condition kinds: 0 and 1 along the section, 2 point at the start, 3 point at the end,
// 4 coupling at the start, 5 coupling at the end.
inline constexpr int CLCDULA_COND_ALONG = 1;
inline constexpr int CLCDULA_COND_POINT_START = 2;
inline constexpr int CLCDULA_COND_POINT_END = 3;
inline constexpr int CLCDULA_COND_COUPLING_START = 4;
inline constexpr int CLCDULA_COND_COUPLING_END = 5;

struct ClcDulaCondition {
  int kind;
  ClcDulaSectionData* section;
  void* values;  // the application's condition data (owned by the application)
  void* unused;
  double ra, re;  // covered part of the condition's range; 0, 0 for point conditions
  intptr_t zero;
  ClcDulaCondition* next;
};

void ClcDula_DefineLoad(LcLastfall* load_case, int kind, int side, double xa, double xe, void* values);
void ClcDula_DefineLineLoad(LcLastfall* load_case, double xa, double xe, void* values);
void ClcDula_DefinePointLoad(LcLastfall* load_case, double x, int side, void* values);
void ClcDula_DefinePointDeformation(LcLastfall* load_case, double x, int side, void* values);
void ClcDula_DefineStuev(LcLastfall* load_case, double x, void* values);

void ClcDula_DefineSpring(int kind, void* values, double xa, double xe);
void ClcDula_DefineLineSpring(double xa, double xe, void* values);
void ClcDula_DefinePointSpring(double x, int side, void* values);
// A coupling at x: side 2 gives kind 5 for type 1, else 4; any other side 4 for type 2, else 5.
void ClcDula_DefineJointSpring(double x, int side, int type, void* values);

// Load case at position i (0 <= i < count), null outside.
LcLastfall* ClcDula_GetLoadCase(int i);
// Position 0..count-1, 500..502 for the internal ones, -1 for null or an unknown one.
int ClcDula_GetLoadCaseIndex(const LcLastfall* load_case);
// The count of regular load cases and the table (positions 0..502).
void ClcDula_GetLoadCaseTable(int* count, LcLastfall* const** table);

// Removes every load of the load case from every section (slot 4 before each is freed). The
// imposed deformations of that load case go with them (they are its loads too).
void ClcDula_RemoveLoads(const LcLastfall* load_case);

// 1 when the problem is ready for a solution, after subdividing its sections into elements
// (elements per defined section; below 1 the default 5); 0 with a message otherwise.
int Check_System_and_Loadcases(int elements);
