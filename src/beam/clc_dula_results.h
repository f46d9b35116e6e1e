// Results and extremes of the beam analysis: after a solution the core holds three result
// sets, each a list of result points with one value vector per point and load case (or load
// collective): internal forces (Schnitte), support results (Lager) and spring results (Federn);
// over the load cases it forms the envelope per action (Extremierungen).
//
// Value vector of a point (width w): group 0 (positions 0..n−1) the displacements, group 1
// (n..2n−1) the internal forces, at support points the support forces; internal-force points
// carry `extra_count` further values of the element library and then the problem's m extra
// values, so w = 2n + extra_count + m there and 2n for supports and springs. The values of a
// set: value v of point p for load case c at (c × P + p) × w + v. The sign conventions of the
// values are the element library's (docs/ARCHITECTURE.md, beam analysis).
//
// Points, made when a solution is prepared with the spacing s (m): per section except the end
// section count = max(1, trunc((xe − xa + 0.95 s)/s)), plus 1 when its end is a result point
// (flag 1), evenly from xa (with xe itself as the last point for flag 1); one support point per
// section with a support (the end section included) and one spring point per section with a
// spring marker, at its xa.
#pragma once

struct ClcDulaSectionData;
struct LcEinwirkung;
struct NwLastkollektiv;

// The stiffness that stands for a rigid spring wherever a negative stiffness is given.
double ClcDula_RigidStiffness();

// Number of extra values of the element library behind the 2n values of an internal-force
// point (21 in this system, also before any setting); the run's settings set it.
void ClcDula_SetSchnittExtraCount(int count);
int ClcDula_GetSchnittExtraCount();

// Result sets, allocated before a solution (out of memory: a fatal message in the message
// list, so the run fails).
void ClcDula_AllocSchnittResults(double spacing);
void ClcDula_AllocLagerResults();
void ClcDula_AllocFederResults();
void ClcDula_FreeResults();
// Fill the sets from the solution (the collective's factors for imposed deformations in a
// load-collective solution, null in the load-case solution).
void ClcDula_CalcSchnittResults();
void ClcDula_CalcLagerResults(const NwLastkollektiv* collective);
void ClcDula_CalcFederResults();

// Accessors: arrays owned by the core, valid until the next solution or `ClcDula_Free`.
void ClcDula_GetSchnittResults(const double** x, const double** values, int* points, int* load_cases, int* width);
void ClcDula_GetLagerResults(const double** x, const double** values, int* points, int* load_cases, int* width);
void ClcDula_GetFederResults(const double** x, const double** values, int* points, int* load_cases, int* width);
int ClcDula_GetSchnittCount();
int ClcDula_GetLagerCount();
int ClcDula_GetSchnittWidth();
int ClcDula_GetLagerWidth();
int ClcDula_GetRhsCountOfResults();

// Index of a value in a point's vector: group × n + position of the component; −1 when the
// component is above 10 or not in the problem.
int ClcDula_GetValueIndex(int component, int group);
// extra_count + 2n + k for 0 ≤ k < m, else −1.
int ClcDula_GetExtraValueIndex(int k);

// The application's section data of internal-force point i (null outside), its x and its
// relative place rel = ra (1 − c) + re c, c = (x − xa)/(xe − xa) (ra for a section of zero
// length).
void* ClcDula_GetSchnittPoint(int i, double* x, double* rel);
// The same for support point i; the last point at the end section (no section data) answers
// with the section before it when that section ends within a quarter tolerance of x.
void* ClcDula_GetLagerPoint(int i, double* x, double* rel);
// The section data of an internal-force point (null outside), for the element library's tests.
ClcDulaSectionData* ClcDula_GetSchnittSection(int i);

// Envelopes per action over the load cases of the last load-case solution: 1, or 0 without a
// load-case table or when more than 100 actions occur (the excess is reported to the message
// list as a fatal message, so the run fails).
int ClcDula_CalcExtremes();
int ClcDula_GetExtremCount();
LcEinwirkung* ClcDula_GetExtrem(int i);
// Per action P × 2w² doubles (the envelope block: MIN then MAX block of w × w per point). The
// blocks are formed on the first request, from the set's values as they were at
// `ClcDula_CalcExtremes`.
void ClcDula_GetExtremSchnittResults(const double** x, const double** extremes, int* points, int* count, int* width);
void ClcDula_GetExtremLagerResults(const double** x, const double** extremes, int* points, int* count, int* width);
// The range of component k over the load cases of action g without the concurrent values:
// `points` pairs (smallest, largest), equal bit for bit to the diagonal of the action's block
// (MIN block row k's value k, MAX block row k's value k); null for g or k outside or without
// extremes. Formed on the first request, for that component alone.
const double* ClcDula_GetExtremSchnittRange(int g, int k, int* points);
const double* ClcDula_GetExtremLagerRange(int g, int k, int* points);
// Frees the extreme blocks, clears the action table, then frees the whole problem.
void ClcDula_FreeExtremes();
