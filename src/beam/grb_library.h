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
#include "beam/matrix_ops.h"
#include "beam/vector_ops.h"

struct DulaBeam;

// Integrand context: the section, its element, L and 1/L, two extra pointers of the caller
// (the load and strain integrands: the ordinates at the two nodes; the spring integrand: K_a
// and K_e in the second; the stiffness integrand: the load-stiffness matrices of the
// distributed loads in the second; the tangent integrand: the bow of an initial deformation
// between the nodes, 2n nodal values, in the first).
struct GrbKontext {
  ClcDulaSectionData* section;
  GrbElement* element;
  double L;
  double inverse;
  const double* extra1;
  const double* extra2;
  int terms;  // which terms the stiffness integrand forms (GRB_TERMS_*)
  // A section response of the beam type at the current point (slot 11): its section values
  // (m-based, in the element's system) and moduli replace the element's; null: the element's.
  const double* response_sv;
  double response_E, response_G;
};
inline constexpr int GRB_TERMS_ALL = 0;
inline constexpr int GRB_TERMS_GEOMETRIC = 1;       // the second-order terms of the section forces alone
inline constexpr int GRB_TERMS_LOAD_STIFFNESS = 2;  // the load-stiffness terms alone
inline constexpr int GRB_TERMS_ELASTIC = 3;         // the elastic terms alone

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
  GrbAufrufe calls;         // calls of the iteration's routines since the mode was set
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
// The 31 cm-based section values of a beam type (slot 10) as the library's 26 m-based ones.
void Convert_Section_Values(const double* q, double t, double* sv);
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
  double v[GRB_MAX_DOF];
  Mat_TransMulVec(M, n, u, v, n);
  Vec_Sub(v, out, n);
}

// Whether the element's matrices and vectors go through its transformation T: whenever T is
// not the identity (an inclined axis or a turned section), so that the DOFs of every node are
// those of the reference directions.
inline bool Uses_Transformation(const GrbElement* e) {
  return (e->flags & (GRB_EL_INCLINED | GRB_EL_ROTATED)) != 0;
}
// K ← A K Aᵀ (size × size, row stride size; A with row stride a_stride, its top-left block).
inline void Congruence(const double* A, int a_stride, double* K, int size) {
  double C[4 * GRB_MAX_DOF * GRB_MAX_DOF], work[2 * GRB_MAX_DOF];
  Mat_Congruence(A, a_stride, K, C, size, work);
  Vec_Copy(C, K, size * size);
}
// v ← A v (transposed: Aᵀ v), size values, A with row stride size.
inline void Multiply(const double* A, double* v, int size, bool transposed = false) {
  double w[2 * GRB_MAX_DOF];
  if (transposed)
    Mat_TransMulVec(A, size, v, w, size);
  else
    Mat_MulVec(A, size, v, w, size);
  Vec_Copy(w, v, size);
}

// The chord transformation of record i of an element in second-order mode when the record has
// a deformed geometry, formed on demand; null otherwise.
const GrbSehne* Chord_Of(GrbElement* e, int i);
// The initial deformation of record i relative to the chord of its nodes (2n, element axes):
// the deflections 0 at both nodes, the rotations less the chord's inclination, the twist less
// its mean; false (and zeros) without a deformed geometry.
bool Bow_Of(const GrbElement* e, const GrbLastfall& r, double* bow);

// Values at a point of an element from its field values (21): displacements (7), their
// derivatives along the beam (7, or null), section forces (7) and torque parts (4:
// {M_t − T_ω − T_W, T_ω, T_W, W}); sv the section values at the point (turned into the
// element's system), bimoment_slope the ξ-slope of the bimoment at the point (0 without
// warping).
void Grb_PointValues(const GrbElement* e, const double* sv, const double* field, double bimoment_slope,
                     double* disp, double* deriv, double* forces, double* torque);

// Integrands and the drivers that integrate over the true length and scale the slopes.
int Grb_StiffnessIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                           int orders);
int Grb_LoadIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Grb_StrainLoadIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Grb_SpringIntegrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                        int orders);
int Grb_TangentIntegrand(int p, double xi, const double* field, GrbKontext* ctx, int* matrix_count, double* blocks,
                         int* block_flags, int* vector_count, double* c, int* c_flags, int orders);
void Grb_ElementMatrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2,
                       GrbMatrixIntegrand f, double* K, const double* state = nullptr, int terms = GRB_TERMS_ALL);
void Grb_ElementVector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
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
