// Shared parts of the element library's own files (grb_element, grb_iteration, grb_stiffness,
// grb_springs, grb_loads, grb_results): the library's process-wide state, the integrand context,
// and the routines and slots that the files hand to each other. Not for use outside the library.
#pragma once

#include <algorithm>
#include <new>

#include "base/allocation.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_solve.h"
#include "beam/grb_element.h"
#include "beam/grb_model.h"

struct DulaBeam;

// Integrand context: the section, its element, L and 1/L, two extra pointers of the caller.
struct GrbKontext {
  ClcDulaSectionData* section;
  GrbElement* element;
  double L;
  double inverse;
  const double* extra1;
  const double* extra2;
  int geometric_only;  // the stiffness integrand forms the second-order terms alone
};

namespace grb {

inline constexpr int FB = GRB_FAMILIES;  // stride of the coefficient blocks

struct GrbLibraryState {
  double mesh[5] = {1.0, 1.0, 1.0, 0.5, 1.0};  // subdivision settings
  GrbSchrittParameter iteration;
  int mode = 0;  // of the current solve
  int step = 0;
  int rhs = 0;   // right-hand sides solved together
  int final_state = 1;      // 0: the initial deformation is added to the displacements of a point
  double first_norm = 0.0;  // Σ u² over the elements after the first (linear) step
  double norm = 0.0;        // the same for the current step
  int buckled = 0;          // 1 once a step amplified the first step's displacements beyond limit
};
GrbLibraryState& State();
inline bool Iterating() { return (State().mode & (GRB_MODE_SECOND_ORDER | GRB_MODE_ITERATION)) != 0; }
inline bool Second_Order() { return (State().mode & GRB_MODE_SECOND_ORDER) != 0; }

inline GrbModel& M() { return Grb_Model(); }
inline int N() { return Grb_Model().n; }
inline DulaBeam* Beam_Of(const ClcDulaSectionData* s) {
  return s != nullptr ? static_cast<DulaBeam*>(s->section) : nullptr;
}
inline GrbElement* Element_Of(const ClcDulaSectionData* s) {
  return s != nullptr ? static_cast<GrbElement*>(s->element) : nullptr;
}

// Section values of the element at relative position t (m-based units).
void Grb_SectionValuesAt(const ClcDulaSectionData* s, double t, double* sv);
void Grb_SectionValues(const ClcDulaSectionData* s, const GrbElement* e, double t, double* sv);
// Refuses the element with a fatal message of the message list ("Stab x = … bis … m: what").
[[noreturn]] void Refuse(const ClcDulaSectionData* s, GrbElement* e, const char* what);

// 11 components to DOF ordinates (absent ones dropped) and back.
void Gather(const double* components, double* dof);
void Spread(const double* dof, double* components);

// The initial deformation of a record as one element vector (start node, then end node).
inline void Geometry_Vector(const GrbLastfall& r, double* g) {
  const int n = Grb_Model().n;
  for (int j = 0; j < n; ++j) g[j] = r.geometry[0][j], g[n + j] = r.geometry[1][j];
}

// The load-stiffness matrices of record i in second-order mode, null when it has none.
inline const GrbLastSteifigkeit* Load_Stiffness(const GrbElement* e, int i) {
  if (!Second_Order() || i < 0 || i >= static_cast<int>(e->load_stiffness.size()) ||
      !(e->records[i].flags & GRB_LF_LOAD_STIFFNESS))
    return nullptr;
  return &e->load_stiffness[i];
}
// out −= Mᵀ u for an n × n matrix (row stride n) and a node vector.
inline void Subtract_Transposed(const double* M, const double* u, double* out) {
  const int n = Grb_Model().n;
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < n; ++k) out[j] -= M[k * n + j] * u[k];
}

// Whether the element's matrices and vectors go through its transformation T: whenever T is
// not the identity (an inclined axis or a turned section), so that the DOFs of every node are
// those of the reference directions.
inline bool Uses_Transformation(const GrbElement* e) {
  return (e->flags & (GRB_EL_INCLINED | GRB_EL_ROTATED)) != 0;
}
// K ← A K Aᵀ (size × size, row stride size; A with row stride a_stride, its top-left block).
inline void Congruence(const double* A, int a_stride, double* K, int size) {
  double W[4 * GRB_MAX_DOF * GRB_MAX_DOF];
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      double v = 0.0;
      for (int k = 0; k < size; ++k) v += A[i * a_stride + k] * K[k * size + j];
      W[i * size + j] = v;
    }
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      double v = 0.0;
      for (int k = 0; k < size; ++k) v += W[i * size + k] * A[j * a_stride + k];
      K[i * size + j] = v;
    }
}
// v ← A v (transposed: Aᵀ v), size values, A with row stride size.
inline void Multiply(const double* A, double* v, int size, bool transposed = false) {
  double w[2 * GRB_MAX_DOF];
  for (int i = 0; i < size; ++i) {
    double x = 0.0;
    for (int k = 0; k < size; ++k) x += (transposed ? A[k * size + i] : A[i * size + k]) * v[k];
    w[i] = x;
  }
  for (int i = 0; i < size; ++i) v[i] = w[i];
}

// Integrands and the drivers that integrate over the true length and scale the slopes.
int Grb_StiffnessIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                           int orders);
int Grb_LoadIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Grb_StrainLoadIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Grb_SpringIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                        int orders);
void Element_Matrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2,
                    GrbMatrixIntegrand f, double* K, const double* state = nullptr, int geometric_only = 0);
void Element_Vector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
                    double* v);

// Slots of the callback table.
void Grb_InitSection(ClcDulaSectionData* s);
void Grb_FreeSection(ClcDulaSectionData* s);
int Grb_SubdivideSection(ClcDulaSectionData* s, int* count, const double** table);
int Iteration_Mode(int flags);
void Begin_Step(int step, int nrhs);
void Begin_Section(ClcDulaSectionData* s);
int Test_Convergence(ClcDulaSectionData* s, ClcDulaDeviation* deviation);
void Grb_EndIterationStep();
void Grb_EndIteration(int steps, int allowed);
int Grb_NoSupport(ClcDulaSectionData* s, double* vector, double* matrix);
void Grb_InitCondition(ClcDulaCondition* c);
void Grb_FreeCondition(ClcDulaCondition* c);
// Slot 18: a prepared spring record (state 1) is marked for renewal (state 2); always 1.
int Grb_RefreshCondition(ClcDulaCondition* c);
void Grb_PrepareConditions(ClcDulaCondition* c, int* first);
GrbFeder* Grb_PrepareSpring(ClcDulaCondition* c);
int Grb_LineSpringStiffness(ClcDulaCondition* c, double* K);
int Grb_PointSpringStiffness(ClcDulaCondition* c, double* K);
void Grb_InitLoad(ClcDulaLoadData* l);
void Grb_FreeLoad(ClcDulaLoadData* l);
void Grb_StuevValues(int kind, void* values, double* out);
int Grb_ApplyLoad(ClcDulaLoadData* l, int i, double f);
int Grb_StoreSolution(ClcDulaSectionData* s, int R, const double* a, const double* b, int stride, int step);
int Grb_NodeForces(ClcDulaSectionData* s, int R, double* a, double* b, int stride, int step);
int Grb_PointResults(ClcDulaSectionData* s, double x, double* row, int R, int stride, int step);
int Grb_SupportResults(ClcDulaSectionData* s, int R, const double* u, int us, int ut, const double* F, int fs,
                       int ft, double* values, int vs, int vt);

// The element-side record of one piece (of a condition or a load) and the shared definition
// it refers to, both counted by their users: a split piece shares the definition.
template <class Record, class Shared>
void Attach(Shared* shared, void*& slot, int Record::*kind) {
  if (shared == nullptr) return;
  if (slot != nullptr) {
    static_cast<Record*>(slot)->state = 0;  // to be prepared again for the new section
    return;
  }
  Record* r = new (std::nothrow) Record{};
  if (r == nullptr) CalcMsg_OutOfMemory();
  r->*kind = shared->type;
  r->use_count = 1;
  slot = r;
  ++shared->use_count;
}

template <class Record, class Shared>
void Release(void*& shared_slot, void*& slot) {
  Shared* shared = static_cast<Shared*>(shared_slot);
  if (shared != nullptr && --shared->use_count <= 0) QWTFree(__FILE__, __LINE__, "null", shared);
  Record* r = static_cast<Record*>(slot);
  if (r != nullptr && --r->use_count <= 0) delete r;
  shared_slot = nullptr;
  slot = nullptr;
}

}  // namespace grb
