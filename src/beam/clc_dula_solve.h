// The equation system of the beam analysis and its two solutions: all load cases at once
// (linear) and one load collective at a time with factors (through the element library's
// iteration slots).
//
// Nodes are numbered when the system is allocated. For the sections k = 0, 1, ... in axis
// order (end section excluded) A[k] is the support node (the running number on entering the
// section) and B[k] the element start node: A[k] + 1 when the section carries a coupling at its
// start (condition kind 4), else A[k]; the running number after the section is B[k] + 1, plus 1
// with a coupling at its end (kind 5). Both arrays end with the end node at index = sections.
// With n components per node there are N = nodes × n equations; equation node × n + position.
//
// Where stiffness goes: the element (slot 8) and conditions of kind 0, 1 and above 5 (slot 20)
// at nodes B[k], B[k] + 1; slot 10 and a support's bound condition (slot 11) at A[k]; condition
// kind 2 at A[k], kind 3 at A[k + 1]; couplings (slot 21) between B[k] − 1 and B[k] (kind 4)
// or B[k] + 1 and B[k] + 2 (kind 5), added to both diagonal blocks and subtracted from the
// off-diagonal one. The stiffness is the upper band of width 2n (beam/band_solver.h).
//
// Singular and unstable equations do not stop a solution: they are fixed or kept, recorded in
// the status and reported through the protocol (class 4, lines 4, 5, 6, 7 of
// beam/calc_protocol.h).
#pragma once

struct NwLastkollektiv;
struct LcLastfall;

// Status flags.
inline constexpr int CLCDULA_STATUS_SINGULAR = 1;
inline constexpr int CLCDULA_STATUS_UNSTABLE = 2;
inline constexpr int CLCDULA_STATUS_NOT_CONVERGED = 4;

struct ClcDulaDeviationGroup {
  double ratio;
  double deviation;
  double limit;
  double x;          // m
  const char* name;  // component name, "???" when none
};

// The status of the last solution.
struct ClcDulaStatus {
  int flags;
  int singular;  // first singular equation, −1 for none
  int unstable;  // reported unstable equation, −1 for none
  double unstable_value;
  double singular_limit;
  int steps;
  int max_steps;
  ClcDulaDeviationGroup group[2];  // 0 displacements, 1 internal forces
};

// What slot 25 fills per section when it is given one (zero with names "???" before each call).
struct ClcDulaDeviation {
  struct {
    double unused;
    double deviation;
    double limit;
    double x;
    const char* name;
  } group[2];
};

// Hooks of a load-collective solution: loads of the collective that do not come from its
// entries, defined into internal load case 501 once and into 502 per step. 0 ends the solution.
struct ClcDulaKollektivHooks {
  int (*define_fixed)(const NwLastkollektiv* collective, LcLastfall* load_case, void* context);
  int (*define_step)(const NwLastkollektiv* collective, LcLastfall* load_case, int step, void* context);
  void* context;
};

// Frees the previous system, numbers the nodes and allocates the system for r right-hand
// sides: 1, or 0 after "Speicher für Gleichungssystem kann nicht allokiert werden\n" on
// standard output.
int ClcDula_AllocEquationSystem(int r);
// Frees the equation system (also done by `ClcDula_Free` and a new problem).
void ClcDula_FreeEquationSystem();

// Steps of a solution, for the solutions below and their tests.
void ClcDula_ZeroEquationSystem();
void ClcDula_Assemble();
void ClcDula_AddLoadVector(int load_case);
void ClcDula_Eliminate();

// The load-case solution with result points every `spacing` m: 1, or 0 when nothing could be
// solved (no system, or a problem refused before the solve, see clc_dula_results.h).
int ClcDula_Solve(double spacing);
// All load cases on an allocated system (r = number of load cases): 1.
int ClcDula_SolveLoadcases();

// Allocates the system for one right-hand side and the result sets of the collectives.
int ClcDula_PrepareKollektive(double spacing);
int ClcDula_CalcLastkollektiv(const NwLastkollektiv* collective);
// 1, or 0 for a null collective, a hook that answered 0, or an element library that refuses
// the collective's mode (slot 26 answering a negative count).
int ClcDula_SolveLastkollektiv(const NwLastkollektiv* collective, const ClcDulaKollektivHooks* hooks);

// The status of the last solution (kept until the next one).
const ClcDulaStatus* ClcDula_GetStatus();
// Whether the last solution met a singular equation (an unknown the system does not hold: its
// results would not be in equilibrium): 1 with the protocol's words for it, "Gleichungssystem
// singulär bei x = ... [uZ]: Diagonalelement < ...", followed by the depths that make it, the
// elements that meet at its node (" (Elemente x = a bis b m und b bis c m)"), in text (size
// characters); else 0.
int ClcDula_SingularText(char* text, int size);

// The allocated system, for the results and tests: number of equations, right-hand sides,
// solution (N × r, equation-major), node forces and displacements with imposed deformations
// (N × r each), node numbers A and B (sections + 1 each); null without a system.
int ClcDula_GetEquationCount();
int ClcDula_GetRhsCount();
double* ClcDula_GetSolution();
double* ClcDula_GetNodeForces();
double* ClcDula_GetNodeDisplacements();
const int* ClcDula_GetSupportNodes();
const int* ClcDula_GetElementNodes();
// The band matrix (N × 2n) and the two diagonal copies (2N) of the system.
double* ClcDula_GetBandMatrix();
double* ClcDula_GetDiagonals();

// The x of an equation for the protocol: xa of the first section whose B is at least the
// equation's node; −1 outside the system.
double ClcDula_EquationX(int equation);
