// The element library's iteration slots (see grb_element.h): the mode and the steps of a solve,
// the per-load-case records at the start of a step, and the convergence test of a section.
#include <algorithm>
#include <cmath>

#include "beam/calc_protocol.h"
#include "beam/clc_dula_protocol.h"
#include "beam/grb_library.h"

namespace grb {

int Iteration_Mode(int flags) {
  GrbLibraryState& st = State();
  st.mode = 0;
  st.final_state = 0;
  st.first_norm = st.norm = 0.0;
  st.buckled = 0;
  st.calls = GrbAufrufe{};
  if ((flags & 3) == 0) return 1;
  if (flags & 1) st.mode |= GRB_MODE_SECOND_ORDER;
  if (flags & 2) st.mode |= GRB_MODE_ITERATION;
  st.final_state = (M().flags & GRB_FLAG_NO_FINAL_STATE) ? 0 : 1;
  return st.iteration.max_steps;
}

// Displacements amplified by more than this over the first (linear) step mean an axial force
// within 0.1 % of a buckling load (amplification 1 / (1 − N/N_cr)): the discrete model's
// buckling load lies above the true one by its discretisation error, so a system loaded to
// the true buckling load may still give positive pivots, but never a bounded amplification.
constexpr double Amplification_Limit = 1000.0;

void Begin_Step(int step, int nrhs) {
  State().step = step;
  State().rhs = nrhs;
  State().norm = 0.0;
}

// Lays out `count` per-load-case records of an element for the current mode: their data
// zeroed in iteration modes (the iteration reads the state and the previous step's values), the
// flags cleared otherwise (a record's load arrays count only under their flags and are zeroed
// when a load first arrives); the load-stiffness matrices and chord transformations with them in
// second-order mode.
void Grb_LayoutLastfaelle(GrbElement* e, int count) {
  e->records.resize(static_cast<size_t>(std::max(count, 0)));
  if (Iterating())
    std::fill(e->records.begin(), e->records.end(), GrbLastfall{});
  else
    for (GrbLastfall& r : e->records) r.flags = 0;
  e->load_stiffness.assign(Second_Order() ? e->records.size() : 0, GrbLastSteifigkeit{});
  e->chord.resize(Second_Order() ? e->records.size() : 0);
}

void Begin_Section(ClcDulaSectionData* s) {
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr) return;
  if (State().step == 0) Grb_LayoutLastfaelle(e, State().rhs);
  if (e->springs != nullptr) {
    const int flags = e->springs->flags;
    *e->springs = GrbFederMatrizen{};
    e->springs->flags = flags;
  }
}

// The largest change of the displacements and end forces of the first record against the
// previous step, relative to the tolerances of their components.
int Test_Convergence(ClcDulaSectionData* s, ClcDulaDeviation* deviation) {
  if (!Iterating()) return 1;
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1 || e->records.empty()) return 1;
  const GrbModel& m = M();
  const GrbSchrittParameter& p = State().iteration;
  const GrbLastfall& r = e->records[0];
  const int n = m.n;
  struct Largest {
    double ratio = 0.0, change = 0.0, tolerance = 0.0;
    int dof = -1, end = 1;
  } du, dF;
  auto test = [](Largest& g, const double* now, const double* before, int i, int n, double tolerance) {
    const double start = std::fabs(now[i] - before[i]), end = std::fabs(now[n + i] - before[n + i]);
    const double change = std::max(start, end);
    if (change > tolerance * g.ratio) {
      g.dof = i;
      g.end = start < end ? 2 : 1;
      g.change = change;
      g.tolerance = tolerance;
      if (tolerance > 0.0) g.ratio = change / tolerance;
    }
  };
  // Bending and twist are amplified near a buckling load, the axial displacements are not.
  for (int i = 0; i < 2 * n; ++i)
    if (m.components[i % n] != 0) State().norm += r.u[i] * r.u[i];
  for (int i = 0; i < n; ++i) {
    const int c = m.components[i];
    test(du, r.u, r.u_prev, i, n, p.displacement_tolerance[c]);
    test(dF, r.F, r.F_prev, i, n, p.force_tolerance[c]);
  }
  const char* name_u = "???";
  const char* name_F = "???";
  if (du.dof >= 0) ClcDula_GetDofName(du.dof, &name_u);
  if (dF.dof >= 0) ClcDula_GetForceName(dF.dof, &name_F);
  ClcDula_Protocol(CALCPROT_STEPS, 8, State().step, s->xa, s->xe, name_u, du.ratio, name_F, dF.ratio);
  if (deviation != nullptr) {
    const Largest* g[2] = {&du, &dF};
    const char* names[2] = {name_u, name_F};
    for (int k = 0; k < 2; ++k) {
      deviation->group[k].unused = g[k]->ratio;
      deviation->group[k].deviation = g[k]->change;
      deviation->group[k].limit = g[k]->tolerance;
      deviation->group[k].x = g[k]->end == 2 ? s->xe : s->xa;
      deviation->group[k].name = names[k];
    }
  }
  if (State().step >= p.max_steps) return 1;
  // A negative pivot in a second-order step: the axial forces exceed a buckling load of the
  // system, and no state of the iteration is an equilibrium that may be reported as converged.
  if (Second_Order() && (State().buckled || (ClcDula_GetStatus()->flags & CLCDULA_STATUS_UNSTABLE))) return 0;
  return du.ratio <= 1.0 && dF.ratio <= 1.0 ? 1 : 0;
}

// After the convergence tests of all sections: the amplification of this step over the first.
void Grb_EndIterationStep() {
  GrbLibraryState& st = State();
  if (!Second_Order()) return;
  if (st.step == 0)
    st.first_norm = st.norm;
  else if (st.first_norm > 0.0 && st.norm > Amplification_Limit * Amplification_Limit * st.first_norm)
    st.buckled = 1;
}
void Grb_EndIteration(int, int) {}

}  // namespace grb

int Grb_IterationMode(int solve_flags) { return grb::Iteration_Mode(solve_flags); }
void Grb_BeginIterationStep(int step, int nrhs) { grb::Begin_Step(step, nrhs); }
int Grb_BeginSectionIteration(ClcDulaSectionData* section) {
  if (section == nullptr) return 0;
  grb::Begin_Section(section);
  return 1;
}
int Grb_TestConvergence(ClcDulaSectionData* section, ClcDulaDeviation* deviation) {
  return grb::Test_Convergence(section, deviation);
}
