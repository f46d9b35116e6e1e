// The equation system of the beam analysis and its solutions (see clc_dula_solve.h).
#include "beam/clc_dula_solve.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beam/band_solver.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_state.h"
#include "beam/state_block.h"
#include "beam/current_kollektiv.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"

namespace {

constexpr const char* Unknown_Name = "???";

using EquationSystem = ClcDulaEquationSystem;

constinit EquationSystem& Sys = Beam_State.System;
constinit ClcDulaStatus& Status = Beam_State.Status;
constinit bool& Have_System = Beam_State.Have_System;

void Reset_Status() {
  Status = ClcDulaStatus{};
  Status.singular = -1;
  Status.unstable = -1;
  Status.max_steps = 100;
  for (ClcDulaDeviationGroup& g : Status.group) g.name = Unknown_Name;
}

bool Has_Kind(const ClcDulaSection* s, int kind) {
  for (const ClcDulaCondition* c = s->conditions; c != nullptr; c = c->next)
    if (c->kind == kind) return true;
  return false;
}

// Adds the upper triangle of a full (count·n)² block, stored with stride count·n, at node.
void Add_Block(int node, const double* block, int size) {
  const int w = Sys.w;
  const int first = node * (w / 2);
  for (int i = 0; i < size; ++i) {
    const int gi = first + i;
    if (gi >= Sys.N) break;
    double* row = &Sys.band[static_cast<size_t>(gi) * w];
    for (int j = i; j < size; ++j) {
      if (first + j >= Sys.N) break;
      row[j - i] += block[i * size + j];
    }
  }
}

// Coupling K (n × n) between nodes a and a + 1: +K on both diagonal blocks, −K off-diagonal.
void Add_Coupling(int a, const double* K, int n) {
  std::vector<double> block(static_cast<size_t>(4 * n * n), 0.0);
  const int s = 2 * n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double v = K[i * n + j];
      block[i * s + j] += v;
      block[(n + i) * s + n + j] += v;
      block[i * s + n + j] -= v;
      block[(n + i) * s + j] -= v;
    }
  Add_Block(a, block.data(), s);
}

ClcDulaSection* End_Section() { return ClcDula_State().end; }

// The sections before the end section, in axis order.
template <class F>
void For_Each_Element_Section(F&& f) {
  int k = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s != End_Section(); s = s->next, ++k) f(s, k);
}

void Report_Status() {
  const char* name = Unknown_Name;
  if (Status.flags & CLCDULA_STATUS_SINGULAR) {
    ClcDula_GetDofName(Status.singular, &name);
    ClcDula_Protocol(CALCPROT_STATUS, 4, ClcDula_EquationX(Status.singular), name, Status.singular_limit);
  }
  if (Status.flags & CLCDULA_STATUS_UNSTABLE) {
    ClcDula_GetDofName(Status.unstable, &name);
    ClcDula_Protocol(CALCPROT_STATUS, 5, ClcDula_EquationX(Status.unstable), name, Status.unstable_value);
  }
  if (Status.flags & CLCDULA_STATUS_NOT_CONVERGED) {
    ClcDula_Protocol(CALCPROT_STATUS, 6, Status.steps);
    for (int g = 0; g < 2; ++g) {
      const ClcDulaDeviationGroup& d = Status.group[g];
      if (d.deviation > d.limit)
        ClcDula_Protocol(CALCPROT_STATUS, 7, g + 1, d.x, d.name, d.deviation, d.limit);
    }
  }
}

// Slot 6 for every condition, the flag set to 1 once per section.
void Prepare_Conditions() {
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.condition_prepare == nullptr) return;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next) {
    int first = 1;
    for (ClcDulaCondition* c = s->conditions; c != nullptr; c = c->next) cb.condition_prepare(c, &first);
  }
}

void Store_Element_Displacements() {
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.element_displacements == nullptr) return;
  const int n = ClcDula_State().n;
  For_Each_Element_Section([&](ClcDulaSection* s, int k) {
    const double* a = &Sys.rhs[static_cast<size_t>(Sys.B[k]) * n * Sys.r];
    const double* e = &Sys.rhs[static_cast<size_t>(Sys.B[k] + 1) * n * Sys.r];
    cb.element_displacements(&s->data, Sys.r, a, e, Sys.r, 1);
  });
}

void Begin_Step(int step) {
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.step_begin != nullptr) cb.step_begin(step, Sys.r);
  if (cb.section_step_begin != nullptr) For_Each_Element_Section([&](ClcDulaSection* s, int) { cb.section_step_begin(&s->data); });
}

// Slot 25 over the sections; the deviations are kept into the status when asked.
bool Converged(bool keep) {
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  bool all = true;
  For_Each_Element_Section([&](ClcDulaSection* s, int) {
    if (!keep) {
      if (cb.section_converged(&s->data, nullptr) == 0) all = false;
      return;
    }
    ClcDulaDeviation d{};
    for (auto& g : d.group) g.name = Unknown_Name;
    if (cb.section_converged(&s->data, &d) == 0) all = false;
    for (int g = 0; g < 2; ++g) {
      ClcDulaDeviationGroup& kept = Status.group[g];
      if (d.group[g].deviation > kept.deviation && d.group[g].deviation > kept.ratio * d.group[g].limit) {
        kept.ratio = d.group[g].limit != 0.0 ? d.group[g].deviation / d.group[g].limit : 0.0;
        kept.deviation = d.group[g].deviation;
        kept.limit = d.group[g].limit;
        kept.x = d.group[g].x;
        kept.name = d.group[g].name;
      }
    }
  });
  return all;
}

}  // namespace

// ---- allocation -------------------------------------------------------------------------

void ClcDula_FreeEquationSystem() {
  Sys = EquationSystem{};
  Have_System = false;
  ClcDula_State().equation_count = 0;
}

int ClcDula_AllocEquationSystem(int r) {
  ClcDula_FreeEquationSystem();
  ClcDulaState& st = ClcDula_State();
  if (st.defined == 0 || st.first == nullptr || r < 0) {
    std::fputs("Speicher f\xFCr Gleichungssystem kann nicht allokiert werden\n", stdout);
    return 0;
  }
  const int n = st.n;
  int sections = 0;
  for (ClcDulaSection* s = st.first; s != nullptr && s != st.end; s = s->next) ++sections;
  try {
    Sys.A.assign(static_cast<size_t>(sections) + 1, 0);
    Sys.B.assign(static_cast<size_t>(sections) + 1, 0);
    int node = 0;
    int k = 0;
    for (ClcDulaSection* s = st.first; s != nullptr && s != st.end; s = s->next, ++k) {
      Sys.A[k] = node;
      Sys.B[k] = Has_Kind(s, CLCDULA_COND_COUPLING_START) ? node + 1 : node;
      node = Sys.B[k] + 1 + (Has_Kind(s, CLCDULA_COND_COUPLING_END) ? 1 : 0);
    }
    Sys.A[sections] = node;
    Sys.B[sections] = node;
    Sys.sections = sections;
    Sys.N = (node + 1) * n;
    Sys.w = 2 * n;
    Sys.r = r;
    Sys.band.assign(static_cast<size_t>(Sys.N) * Sys.w, 0.0);
    Sys.diagonals.assign(2 * static_cast<size_t>(Sys.N), 0.0);
    Sys.rhs.assign(static_cast<size_t>(Sys.N) * r, 0.0);
    Sys.forces.assign(static_cast<size_t>(Sys.N) * r, 0.0);
    Sys.displacements.assign(static_cast<size_t>(Sys.N) * r, 0.0);
  } catch (const std::bad_alloc&) {
    ClcDula_FreeEquationSystem();
    std::fputs("Speicher f\xFCr Gleichungssystem kann nicht allokiert werden\n", stdout);
    return 0;
  }
  Have_System = true;
  st.equation_count = Sys.N;
  return 1;
}

void ClcDula_ZeroEquationSystem() {
  if (!Have_System) return;
  std::fill(Sys.band.begin(), Sys.band.end(), 0.0);
  std::fill(Sys.diagonals.begin(), Sys.diagonals.end(), 0.0);
  std::fill(Sys.rhs.begin(), Sys.rhs.end(), 0.0);
  std::fill(Sys.forces.begin(), Sys.forces.end(), 0.0);
  std::fill(Sys.displacements.begin(), Sys.displacements.end(), 0.0);
  Sys.cap = 0.0;
}

// ---- assembly ---------------------------------------------------------------------------

void ClcDula_Assemble() {
  if (!Have_System) return;
  const ClcDulaState& st = ClcDula_State();
  const ClcDulaCallbacks& cb = st.callbacks;
  const int n = st.n;
  const int s2 = 2 * n;
  std::vector<double> M(static_cast<size_t>(s2 * s2));
  std::vector<double> v(static_cast<size_t>(n));

  if (cb.element_matrix != nullptr)
    For_Each_Element_Section([&](ClcDulaSection* s, int k) {
      std::fill(M.begin(), M.end(), 0.0);
      if (cb.element_matrix(&s->data, M.data()) != 0) Add_Block(Sys.B[k], M.data(), s2);
    });

  double* reference = Sys.diagonals.data();
  double* final = reference + Sys.N;
  double dmax = 0.0;
  for (int i = 0; i < Sys.N; ++i) {
    reference[i] = std::fabs(Sys.band[static_cast<size_t>(i) * Sys.w]);
    dmax = std::fmax(dmax, reference[i]);
  }
  Sys.cap = 1e-9 * dmax;

  if (cb.condition_matrix != nullptr || cb.point_condition_matrix != nullptr)
    For_Each_Element_Section([&](ClcDulaSection* s, int k) {
      for (ClcDulaCondition* c = s->conditions; c != nullptr; c = c->next) {
        std::fill(M.begin(), M.end(), 0.0);
        switch (c->kind) {
          case CLCDULA_COND_POINT_START:
          case CLCDULA_COND_POINT_END:
            if (cb.point_condition_matrix != nullptr && cb.point_condition_matrix(c, M.data()) != 0)
              Add_Block(c->kind == CLCDULA_COND_POINT_START ? Sys.A[k] : Sys.A[k + 1], M.data(), n);
            break;
          case CLCDULA_COND_COUPLING_START:
          case CLCDULA_COND_COUPLING_END:
            if (cb.point_condition_matrix != nullptr && cb.point_condition_matrix(c, M.data()) != 0)
              Add_Coupling(c->kind == CLCDULA_COND_COUPLING_START ? Sys.B[k] - 1 : Sys.B[k] + 1, M.data(), n);
            break;
          default:
            if (cb.condition_matrix != nullptr && cb.condition_matrix(c, M.data()) != 0) Add_Block(Sys.B[k], M.data(), s2);
        }
      }
    });

  if (cb.support_matrix != nullptr)
    For_Each_Element_Section([&](ClcDulaSection* s, int k) {
      std::fill(M.begin(), M.end(), 0.0);
      if (cb.support_matrix(&s->data, M.data()) != 0) Add_Block(Sys.A[k], M.data(), n);
    });

  // Bound supports, the end section included (its support node is the end node).
  if (cb.bound_support != nullptr) {
    int k = 0;
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next, ++k) {
      if (s->data.support == nullptr || s->data.support == ClcDulaSupportMarker) continue;
      std::fill(M.begin(), M.end(), 0.0);
      std::fill(v.begin(), v.end(), 0.0);
      const int flags = cb.bound_support(&s->data, v.data(), M.data());
      if (flags & 2) Add_Block(Sys.A[k], M.data(), n);
      if (flags & 1)
        for (int j = 0; j < n; ++j) {
          const int e = Sys.A[k] * n + j;
          if (e >= Sys.N) continue;
          double& d = Sys.band[static_cast<size_t>(e) * Sys.w];
          d = v[j] >= 0.0 ? d + v[j] : 0.0;
        }
    }
  }

  for (int i = 0; i < Sys.N; ++i) final[i] = std::fabs(Sys.band[static_cast<size_t>(i) * Sys.w]);
}

void ClcDula_AddLoadVector(int load_case) {
  if (!Have_System || load_case < 0 || load_case >= Sys.r) return;
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.element_rhs == nullptr) return;
  const int n = ClcDula_State().n;
  std::vector<double> f(static_cast<size_t>(2 * n));
  For_Each_Element_Section([&](ClcDulaSection* s, int k) {
    std::fill(f.begin(), f.end(), 0.0);
    if (cb.element_rhs(&s->data, load_case, f.data()) == 0) return;
    for (int j = 0; j < 2 * n; ++j) {
      const int e = Sys.B[k] * n + j;
      if (e < Sys.N) Sys.rhs[static_cast<size_t>(e) * Sys.r + load_case] += f[j];
    }
  });
}

void ClcDula_Eliminate() {
  if (!Have_System) return;
  BandSolveReport rep;
  Band_Eliminate(Sys.N, Sys.w, Sys.band.data(), Sys.diagonals.data(), Sys.diagonals.data() + Sys.N, Sys.cap,
                 Sys.rhs.data(), Sys.r, &rep);
  if (rep.singular >= 0) {
    Status.flags |= CLCDULA_STATUS_SINGULAR;
    Status.singular = rep.singular;
    Status.singular_limit = rep.singular_limit;
  }
  if (rep.unstable >= 0) {
    Status.flags |= CLCDULA_STATUS_UNSTABLE;
    Status.unstable = rep.unstable;
    Status.unstable_value = rep.unstable_value;
  }
}

// ---- solutions --------------------------------------------------------------------------

int ClcDula_Solve(double spacing) {
  ClcDulaState& st = ClcDula_State();
  ClcDula_Protocol(CALCPROT_PROGRESS, 1, st.load_case_count);
  if (ClcDula_AllocEquationSystem(st.load_case_count) == 0) return 0;
  ClcDula_AllocSchnittResults(spacing);
  ClcDula_AllocLagerResults();
  ClcDula_AllocFederResults();
  const int result = ClcDula_SolveLoadcases();
  ClcDula_Protocol(CALCPROT_PROGRESS, 3);
  return result;
}

int ClcDula_SolveLoadcases() {
  Reset_Status();
  if (!Have_System) return 0;
  ClcDulaState& st = ClcDula_State();
  const ClcDulaCallbacks& cb = st.callbacks;
  const int r = Sys.r;
  const int s = cb.iteration_steps != nullptr ? cb.iteration_steps(0) : 1;
  ClcDula_Protocol(CALCPROT_PROGRESS, 2, s, r);
  if (s < 0) return 0;  // the element library refused the mode
  Prepare_Conditions();
  int steps = 0;
  for (int step = 0; step < s; ++step) {
    Begin_Step(step);
    if (st.failed) return 0;  // an element was refused while it was prepared
    ClcDula_ZeroEquationSystem();
    ClcDula_Assemble();
    // Every load goes into its own load case's column (slot 5 in axis order), then the
    // right-hand sides are formed: the same as load case by load case, in one walk.
    if (cb.load_rhs != nullptr)
      for (ClcDulaSection* sec = ClcDula_FirstSection(); sec != nullptr; sec = sec->next)
        for (ClcDulaLoad* l = sec->loads; l != nullptr; l = l->next)
          if (l->data.case_index >= 0 && l->data.case_index < r) cb.load_rhs(&l->data, l->data.case_index, 1.0);
    for (int i = 0; i < r; ++i) ClcDula_AddLoadVector(i);
    if (st.failed) return 0;
    ClcDula_Eliminate();
    Store_Element_Displacements();
    steps = step + 1;
    if (cb.section_converged == nullptr) {
      if (cb.step_end != nullptr) cb.step_end();
      break;
    }
    const bool converged = Converged(false);
    if (cb.step_end != nullptr) cb.step_end();
    if (converged || step + 1 >= s) break;
  }
  if (cb.iteration_end != nullptr) cb.iteration_end(steps, s);
  Status.steps = steps;
  Report_Status();
  ClcDula_CalcSchnittResults();
  ClcDula_CalcLagerResults(nullptr);
  ClcDula_CalcFederResults();
  return 1;
}

int ClcDula_PrepareKollektive(double spacing) {
  if (ClcDula_AllocEquationSystem(1) == 0) return 0;
  ClcDula_AllocSchnittResults(spacing);
  ClcDula_AllocLagerResults();
  ClcDula_AllocFederResults();
  return 1;
}

int ClcDula_CalcLastkollektiv(const NwLastkollektiv* collective) { return ClcDula_SolveLastkollektiv(collective, nullptr); }

int ClcDula_SolveLastkollektiv(const NwLastkollektiv* collective, const ClcDulaKollektivHooks* hooks) {
  Reset_Status();
  if (collective == nullptr || !Have_System) return 0;
  ClcDulaState& st = ClcDula_State();
  const ClcDulaCallbacks& cb = st.callbacks;
  const NwLastkollektiv* previous = ClcDula_SetCurrentKollektiv(collective);
  constexpr int Mode = 3;
  LcLastfall* const fixed_case = st.load_cases[CLCDULA_INTERNAL_LOAD_CASE + 1];
  LcLastfall* const step_case = st.load_cases[CLCDULA_INTERNAL_LOAD_CASE + 2];
  const bool with_fixed = hooks != nullptr && hooks->define_fixed != nullptr;
  const bool with_step = hooks != nullptr && hooks->define_step != nullptr;
  int result = 0;
  do {
    if (with_fixed) {
      ClcDula_RemoveLoads(fixed_case);
      if (hooks->define_fixed(collective, fixed_case, hooks->context) == 0) break;
    }
    const int s = cb.iteration_steps != nullptr ? cb.iteration_steps(Mode) : 1;
    if (s < 0) break;  // the element library refused the mode
    Prepare_Conditions();
    int steps = 0;
    bool failed = false;
    for (int step = 0; s >= 1; ++step) {
      if (with_step) {
        ClcDula_RemoveLoads(step_case);
        if (hooks->define_step(collective, step_case, step, hooks->context) == 0) {
          failed = true;
          break;
        }
      }
      Begin_Step(step);
      if (st.failed) {
        failed = true;
        break;
      }
      ClcDula_ZeroEquationSystem();
      if (cb.load_rhs != nullptr) {
        const int entries = Count_Lastkollektiv_Eintraege(collective);
        for (int e = 0; e < entries; ++e) {
          const LkEintrag* entry = Get_Lastkollektiv_Eintrag(collective, e);
          if (entry == nullptr) continue;
          const double f = entry->f1 * entry->f2;
          if (f == 0.0) continue;
          for (int i = 0; i < CLCDULA_LOAD_CASE_TABLE_SIZE; ++i) {
            const LcLastfall* lc = st.load_cases[i];
            if (lc == nullptr) continue;
            const bool regular = i < st.load_case_count;
            const bool taken = (entry->kind == 1 && regular && lc->action == entry->object) ||
                               (entry->kind == 2 && lc == entry->object);
            if (!taken) continue;
            for (ClcDulaSection* sec = ClcDula_FirstSection(); sec != nullptr; sec = sec->next)
              for (ClcDulaLoad* l = sec->loads; l != nullptr; l = l->next)
                if (l->data.case_index == i) cb.load_rhs(&l->data, 0, f);
          }
        }
        for (int k = 1; k <= 2; ++k) {
          if ((k == 1 && !with_fixed) || (k == 2 && !with_step)) continue;
          for (ClcDulaSection* sec = ClcDula_FirstSection(); sec != nullptr; sec = sec->next)
            for (ClcDulaLoad* l = sec->loads; l != nullptr; l = l->next)
              if (l->data.case_index == CLCDULA_INTERNAL_LOAD_CASE + k) cb.load_rhs(&l->data, 0, 1.0);
        }
      }
      ClcDula_Assemble();
      ClcDula_AddLoadVector(0);
      ClcDula_Eliminate();
      Store_Element_Displacements();
      if (cb.section_converged == nullptr) {
        steps = step + 1;
        if (cb.step_end != nullptr) cb.step_end();
        break;
      }
      const bool converged = Converged(true);
      if (cb.step_end != nullptr) cb.step_end();
      if (converged) break;
      steps = step + 1;
      if (steps == s) break;
    }
    if (failed) break;
    if (cb.iteration_end != nullptr) cb.iteration_end(steps, s);
    Status.steps = steps;
    Status.max_steps = s;
    if (steps >= s) Status.flags |= CLCDULA_STATUS_NOT_CONVERGED;
    Report_Status();
    ClcDula_CalcSchnittResults();
    ClcDula_CalcLagerResults(collective);
    ClcDula_CalcFederResults();
    result = 1;
  } while (false);
  ClcDula_SetCurrentKollektiv(previous);
  if (with_step) ClcDula_RemoveLoads(step_case);
  if (with_fixed) ClcDula_RemoveLoads(fixed_case);
  return result;
}

// ---- accessors --------------------------------------------------------------------------

const ClcDulaStatus* ClcDula_GetStatus() { return &Status; }

int ClcDula_SingularText(char* text, int size) {
  if (!(Status.flags & CLCDULA_STATUS_SINGULAR)) return 0;
  const char* name = Unknown_Name;
  ClcDula_GetDofName(Status.singular, &name);
  if (text == nullptr || size <= 0) return 1;
  std::string words = CalcMsg_ProtocolText(4, ClcDula_EquationX(Status.singular), name, Status.singular_limit);
  // The depths that make it: the elements that meet at the equation's node.
  const int n = ClcDula_State().n;
  if (Have_System && n > 0) {
    const int node = Status.singular / n;
    const ClcDulaSection* before = nullptr;
    int k = 0;
    for (const ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && k <= Sys.sections; s = s->next, ++k) {
      if (Sys.B[k] == node) {
        // s is the element that starts at the node (none at the beam's end), before the one that
        // ends there (none at its start).
        const ClcDulaSection* after = k < Sys.sections ? s : nullptr;
        char elements[200] = "";
        if (before != nullptr && after != nullptr)
          std::snprintf(elements, sizeof elements, " (Elemente x = %.4f bis %.4f m und %.4f bis %.4f m)", before->data.xa,
                        before->data.xe, after->data.xa, after->data.xe);
        else if (before != nullptr || after != nullptr)
          std::snprintf(elements, sizeof elements, " (Element x = %.4f bis %.4f m)", (before ? before : after)->data.xa,
                        (before ? before : after)->data.xe);
        words += elements;
        break;
      }
      before = s;
    }
  }
  std::snprintf(text, static_cast<size_t>(size), "%s", words.c_str());
  return 1;
}
int ClcDula_GetEquationCount() { return Have_System ? Sys.N : 0; }
int ClcDula_GetRhsCount() { return Have_System ? Sys.r : 0; }
double* ClcDula_GetSolution() { return Have_System ? Sys.rhs.data() : nullptr; }
double* ClcDula_GetNodeForces() { return Have_System ? Sys.forces.data() : nullptr; }
double* ClcDula_GetNodeDisplacements() { return Have_System ? Sys.displacements.data() : nullptr; }
const int* ClcDula_GetSupportNodes() { return Have_System ? Sys.A.data() : nullptr; }
const int* ClcDula_GetElementNodes() { return Have_System ? Sys.B.data() : nullptr; }
double* ClcDula_GetBandMatrix() { return Have_System ? Sys.band.data() : nullptr; }
double* ClcDula_GetDiagonals() { return Have_System ? Sys.diagonals.data() : nullptr; }

double ClcDula_EquationX(int equation) {
  const int n = ClcDula_State().n;
  if (!Have_System || n <= 0 || equation < 0 || equation >= Sys.N) return -1.0;
  const int node = equation / n;
  int k = 0;
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next, ++k)
    if (k <= Sys.sections && Sys.B[k] >= node) return s->data.xa;
  return -1.0;
}
