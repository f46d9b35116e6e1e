// Shared parts of the element library's own files (grb_element, grb_stiffness, grb_springs,
// grb_loads, grb_results): the library's process-wide state, the integrand context, and the
// routines and slots that the files hand to each other. Not for use outside the library.
#pragma once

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
};

namespace grb {

inline constexpr int FB = GRB_FAMILIES;  // stride of the coefficient blocks

struct GrbLibraryState {
  double mesh[5] = {1.0, 1.0, 1.0, 0.5, 1.0};  // subdivision settings
  GrbSchrittParameter iteration;
  int mode = 0;  // of the current solve
  int step = 0;
  int rhs = 0;   // right-hand sides solved together
};
GrbLibraryState& State();

inline GrbModel& M() { return Grb_Model(); }
inline int N() { return Grb_Model().n; }
inline DulaBeam* Beam_Of(const ClcDulaSectionData* s) {
  return s != nullptr ? static_cast<DulaBeam*>(s->section) : nullptr;
}
inline GrbElement* Element_Of(const ClcDulaSectionData* s) {
  return s != nullptr ? static_cast<GrbElement*>(s->element) : nullptr;
}

// Section values of the element at relative position t (m-based units).
void Section_Values_At(const ClcDulaSectionData* s, double t, double* sv);
void Section_Values(const ClcDulaSectionData* s, const GrbElement* e, double t, double* sv);
// Refuses the element with a fatal message of the message list ("Stab x = … bis … m: what").
[[noreturn]] void Refuse(const ClcDulaSectionData* s, GrbElement* e, const char* what);

// 11 components to DOF ordinates (absent ones dropped) and back.
void Gather(const double* components, double* dof);
void Spread(const double* dof, double* components);
// Ordinates at a point of application carried to the axis (kind 0 forces) or displacements of
// the axis carried to the point (kind 1), times the factor, added to out.
void Shift_Load(const double* ordinates, const double* point, int kind, double factor, double* out);

// Integrands and the drivers that integrate over the true length and scale the slopes.
int Stiffness_Integrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags, int orders);
int Load_Integrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Strain_Integrand(int p, double xi, const double* field, GrbKontext* ctx, double* c, int* flags);
int Spring_Integrand(int p, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags, int orders);
void Element_Matrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbMatrixIntegrand f,
                    double* K);
void Element_Vector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
                    double* v);

// Slots of the callback table.
void Init_Section(ClcDulaSectionData* s);
void Free_Section(ClcDulaSectionData* s);
int Subdivide_Section(ClcDulaSectionData* s, int* count, const double** table);
int Iteration_Mode(int flags);
void Begin_Step(int step, int nrhs);
void Begin_Section(ClcDulaSectionData* s);
int Test_Convergence(ClcDulaSectionData* s, ClcDulaDeviation* deviation);
void End_Step();
void End_Iteration(int steps, int allowed);
int No_Support(ClcDulaSectionData* s, double* vector, double* matrix);
void Init_Condition(ClcDulaCondition* c);
void Free_Condition(ClcDulaCondition* c);
void Prepare_Conditions(ClcDulaCondition* c, int* first);
GrbFeder* Prepare_Spring(ClcDulaCondition* c);
int Line_Spring_Stiffness(ClcDulaCondition* c, double* K);
int Point_Spring_Stiffness(ClcDulaCondition* c, double* K);
void Init_Load(ClcDulaLoadData* l);
void Free_Load(ClcDulaLoadData* l);
void Stuev_Values(int kind, void* values, double* out);
int Apply_Load(ClcDulaLoadData* l, int i, double f);
void Store_Solution(ClcDulaSectionData* s, int R, const double* a, const double* b, int stride, int step);
void Node_Forces(ClcDulaSectionData* s, int R, double* a, double* b, int stride, int step);
void Point_Results(ClcDulaSectionData* s, double x, double* row, int R, int stride, int step);
void Support_Results(ClcDulaSectionData* s, int R, const double* u, int us, int ut, const double* F, int fs, int ft,
                     double* values, int vs, int vt);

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
