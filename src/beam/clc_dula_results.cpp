// Results and extremes of the beam analysis (see clc_dula_results.h).
#include "beam/clc_dula_results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "text/cp850.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_solve.h"
#include "beam/clc_dula_state.h"
#include "beam/state_block.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "extremes/superposition.h"

namespace {

constexpr double Rigid = 1e12;
constexpr int Max_Actions = 100;

using ResultSet = ClcDulaResultSet;

constinit ResultSet& Schnitte = Beam_State.Schnitte;
constinit ResultSet& Lager = Beam_State.Lager;
constinit ResultSet& Federn = Beam_State.Federn;
constinit int& Extra_Count = Beam_State.Extra_Count;

using ExtremSet = ClcDulaExtremSet;

constinit std::vector<LcEinwirkung*>& Actions = Beam_State.Actions;
constinit ExtremSet& Extrem_Schnitte = Beam_State.Extrem_Schnitte;
constinit ExtremSet& Extrem_Lager = Beam_State.Extrem_Lager;
constinit ExtremSet& Extrem_Federn = Beam_State.Extrem_Federn;

// Out of memory for a result set: for the internal forces the message on standard output and
// then a fatal message in the message list (the run fails instead of going on with an
// incomplete set), for supports and springs the out-of-memory end.
[[noreturn]] void Out_Of_Memory(ResultSet& set, bool internal_forces) {
  set = ResultSet{};
  if (!internal_forces) CalcMsg_OutOfMemory();
  std::fputs("Speicher f\xFCr Ergebnisse kann nicht allokiert werden\n", stdout);
  CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "Speicher f\x81r Ergebnisse kann nicht allokiert werden");
  std::abort();  // not reached: a fatal message does not return
}

// Points made by `points`, then the zeroed values of every load case.
template <class Points>
void Make_Set(ResultSet& set, int width, bool internal_forces, Points&& points) {
  set = ResultSet{};
  set.w = width;
  try {
    points(set);
    set.P = static_cast<int>(set.x.size());
    set.r = ClcDula_GetRhsCount();
    set.values.assign(static_cast<size_t>(set.r) * set.P * set.w, 0.0);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory(set, internal_forces);
  }
  set.zero = true;
  set.complete = true;
}

int Width_Of_Schnitte() { return 2 * ClcDula_State().n + Extra_Count + ClcDula_State().m; }

void Get(const ResultSet& set, const double** x, const double** values, int* points, int* load_cases, int* width) {
  if (x != nullptr) *x = set.x.empty() ? nullptr : set.x.data();
  if (values != nullptr) *values = set.values.empty() ? nullptr : set.values.data();
  if (points != nullptr) *points = set.P;
  if (load_cases != nullptr) *load_cases = set.r;
  if (width != nullptr) *width = set.w;
}

void* Point_Of(const ResultSet& set, int i, double* x, double* rel, ClcDulaSectionData** data) {
  if (i < 0 || i >= set.P) return nullptr;
  ClcDulaSectionData* s = set.sections[i];
  const double px = set.x[i];
  if (x != nullptr) *x = px;
  const double L = s->xe - s->xa;
  const double c = L != 0.0 ? (px - s->xa) / L : 0.0;
  if (rel != nullptr) *rel = L != 0.0 ? s->ra * (1.0 - c) + s->re * c : s->ra;
  if (data != nullptr) *data = s;
  return s->section;
}

// Results of the load case of a table position for the envelope: `count` values from `column`
// on of the kept values.
struct EnvelopeSource {
  const ExtremSet* set;
  int column, count;
};

int Load_Case_Source(const LcLastfall* load_case, void* user, AppResultView* out) {
  const EnvelopeSource* src = static_cast<const EnvelopeSource*>(user);
  const int index = ClcDula_GetLoadCaseIndex(load_case);
  if (index < 0 || index >= src->set->r || index >= CLCDULA_MAX_LOAD_CASES) {
    *out = AppResultView{nullptr, 0, 0, 0};
    return 0;
  }
  out->values = const_cast<double*>(src->set->values.data()) + static_cast<size_t>(index) * src->set->P * src->set->w +
                src->column;
  out->rows = src->set->P;
  out->count = src->count;
  out->row_length = src->set->w;
  return 1;
}

// The envelope of action g over `count` components from `column` on into P × 2·count² zeroed
// doubles. Every value of the envelope comes from its own component alone (no tie rule holds
// for these folds): a component's range formed alone is the diagonal of the whole block, bit
// for bit.
void Envelope_Of_Action(const ExtremSet& e, size_t g, int column, int count, double* values) {
  LcEinwirkung* a = Actions[g];
  // One line: the action, γinf 1 for a permanent action else 0, γsup 1, ψ 1.
  NwExtremierung* rule = Create_NwExtremierung(2, 0, 0, "Extremierung");
  const double f1 = a->head.type == EINWIRKUNG_PERMANENT ? 1.0 : 0.0;
  if (rule == nullptr || Add_Extremierung_Zeile(rule, NW_OBJECT_ACTION, a, f1, 1.0, 1.0, 1.0) == 0) CalcMsg_OutOfMemory();
  EnvelopeSource source{&e, column, count};
  SuperpositionContext context{};
  context.single_source = Load_Case_Source;
  context.user = &source;
  context.envelope.values = values;
  context.envelope.rows = e.P;
  context.envelope.components = count;
  context.envelope.row_length = 2 * count * count;
  context.envelope.min_offset = 0;
  context.envelope.max_offset = count * count;
  const int ok = Calc_Extremierung_Envelope(rule, &context);
  Free_NwExtremierung(rule);
  if (ok == 0) CalcMsg_OutOfMemory();
}

// The set's values kept for its extremes (none for a set without points or values, or
// without actions).
void Keep_Values(const ResultSet& set, ExtremSet& e) {
  e = ExtremSet{};
  if (set.P == 0 || Actions.empty() || set.values.empty()) return;
  try {
    e.values = set.values;
  } catch (const std::bad_alloc&) {
    CalcMsg_OutOfMemory();
  }
  e.P = set.P;
  e.w = set.w;
  e.r = set.r;
}

const double* Blocks(ExtremSet& e) {
  if (e.values.empty()) return nullptr;
  if (!e.block_made) {
    const size_t per_action = static_cast<size_t>(e.P) * 2 * e.w * e.w;
    try {
      e.block.assign(per_action * Actions.size(), 0.0);
    } catch (const std::bad_alloc&) {
      CalcMsg_OutOfMemory();
    }
    for (size_t g = 0; g < Actions.size(); ++g) Envelope_Of_Action(e, g, 0, e.w, e.block.data() + g * per_action);
    e.block_made = true;
  }
  return e.block.data();
}

const double* Range(ExtremSet& e, int g, int k, int* points) {
  if (points != nullptr) *points = e.P;
  if (e.values.empty() || g < 0 || static_cast<size_t>(g) >= Actions.size() || k < 0 || k >= e.w) return nullptr;
  const size_t slot = static_cast<size_t>(g) * e.w + k;
  try {
    if (e.ranges.empty()) {
      e.ranges.assign(Actions.size() * e.w * e.P * 2, 0.0);
      e.range_made.assign(Actions.size() * e.w, 0);
    }
  } catch (const std::bad_alloc&) {
    CalcMsg_OutOfMemory();
  }
  double* range = e.ranges.data() + slot * e.P * 2;
  if (e.range_made[slot] == 0) {
    Envelope_Of_Action(e, static_cast<size_t>(g), k, 1, range);
    e.range_made[slot] = 1;
  }
  return range;
}

}  // namespace

double ClcDula_RigidStiffness() { return Rigid; }

void ClcDula_SetSchnittExtraCount(int count) { Extra_Count = count < 0 ? 0 : count; }
int ClcDula_GetSchnittExtraCount() { return Extra_Count; }

void ClcDula_FreeResults() {
  Schnitte = ResultSet{};
  Lager = ResultSet{};
  Federn = ResultSet{};
}

void ClcDula_AllocSchnittResults(double spacing) {
  ClcDulaState& st = ClcDula_State();
  Make_Set(Schnitte, Width_Of_Schnitte(), true, [&](ResultSet& set) {
    for (ClcDulaSection* s = st.first; s != nullptr && s != st.end; s = s->next) {
      const double xa = s->data.xa, xe = s->data.xe;
      int count = spacing > 0.0 ? static_cast<int>(std::trunc((xe - xa + 0.95 * spacing) / spacing)) : 1;
      if (count < 1) count = 1;
      if (s->data.flag == CLCDULA_SECTION_RESULT) ++count;
      std::vector<double> xs;
      for (int i = 0; i < count; ++i) {
        if (s->data.flag == CLCDULA_SECTION_RESULT)
          xs.push_back(i == count - 1 ? xe : xa + i * (xe - xa) / (count - 1));
        else
          xs.push_back(xa + i * (xe - xa) / count);
      }
      // The application's positions made a boundary within the merge distance: each a point of
      // its own at its place inside the element (none where a point already stands).
      const double tol = ClcDulaTolerance;
      for (double k : st.kept) {
        if (!(k > xa + tol && k < xe - tol)) continue;
        bool near = false;
        for (double x : xs) near = near || std::fabs(x - k) <= 0.25 * tol;
        if (!near) xs.insert(std::upper_bound(xs.begin(), xs.end(), k), k);
      }
      s->points = static_cast<int>(xs.size());
      for (double x : xs) {
        set.x.push_back(x);
        set.sections.push_back(&s->data);
      }
    }
  });
}

// One point per section (the end section included) whose `field` is set, at its xa.
void Alloc_Point_Set(ResultSet& set, void* ClcDulaSectionData::*field) {
  Make_Set(set, 2 * ClcDula_State().n, false, [&](ResultSet& points) {
    for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next)
      if (s->data.*field != nullptr) {
        points.x.push_back(s->data.xa);
        points.sections.push_back(&s->data);
      }
  });
}

void ClcDula_AllocLagerResults() {
  Alloc_Point_Set(Lager, &ClcDulaSectionData::support);
}

void ClcDula_AllocFederResults() {
  Alloc_Point_Set(Federn, &ClcDulaSectionData::spring_marker);
}

void ClcDula_CalcSchnittResults() {
  if (Schnitte.P == 0 || Schnitte.r <= 0) return;
  if (!Schnitte.complete || Schnitte.values.empty()) {
    std::fputs("Speicher f\xFCr Ergebnisse ist nicht allokiert\n", stdout);
    return;
  }
  if (!Schnitte.zero) std::fill(Schnitte.values.begin(), Schnitte.values.end(), 0.0);
  Schnitte.zero = false;
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.internal_forces == nullptr) return;
  const int stride = Schnitte.P * Schnitte.w;
  for (int p = 0; p < Schnitte.P; ++p)
    cb.internal_forces(Schnitte.sections[p], Schnitte.x[p], &Schnitte.values[static_cast<size_t>(p) * Schnitte.w],
                       Schnitte.r, 1, stride);
}

void ClcDula_CalcLagerResults(const NwLastkollektiv* collective) {
  if (Lager.P == 0 || Lager.r <= 0 || Lager.values.empty()) return;
  std::fill(Lager.values.begin(), Lager.values.end(), 0.0);
  const ClcDulaState& st = ClcDula_State();
  const ClcDulaCallbacks& cb = st.callbacks;
  const int n = st.n;
  const int r = ClcDula_GetRhsCount();
  const int N = ClcDula_GetEquationCount();
  double* u = ClcDula_GetNodeDisplacements();
  double* F = ClcDula_GetNodeForces();
  const double* solution = ClcDula_GetSolution();
  const int* A = ClcDula_GetSupportNodes();
  if (u == nullptr || F == nullptr || A == nullptr) return;
  std::memcpy(u, solution, sizeof(double) * static_cast<size_t>(N) * r);
  std::fill(F, F + static_cast<size_t>(N) * r, 0.0);

  // Imposed deformations at the support nodes.
  std::vector<double> v(static_cast<size_t>(n));
  int k = 0;
  for (ClcDulaSection* s = st.first; s != nullptr; s = s->next, ++k) {
    for (ClcDulaStuev* d = s->stuev; d != nullptr; d = d->next) {
      if (d->vector == nullptr) continue;
      auto add = [&](int column, double f) {
        for (int j = 0; j < n; ++j) {
          const int e = A[k] * n + j;
          if (e < N) u[static_cast<size_t>(e) * r + column] += f * d->vector[j];
        }
      };
      if (collective == nullptr) {
        if (d->case_index >= 0 && d->case_index < r) add(d->case_index, 1.0);
      } else {
        const int entries = Count_Lastkollektiv_Eintraege(collective);
        for (int e = 0; e < entries; ++e) {
          const LkEintrag* entry = Get_Lastkollektiv_Eintrag(collective, e);
          if (entry == nullptr) continue;
          if (entry->object == d->load_case || (d->load_case != nullptr && entry->object == d->load_case->action))
            add(0, entry->f1 * entry->f2);
        }
      }
    }
  }

  if (cb.element_node_forces != nullptr) {
    k = 0;
    for (ClcDulaSection* s = st.first; s != nullptr && s != st.end; s = s->next, ++k)
      cb.element_node_forces(&s->data, r, &F[static_cast<size_t>(A[k]) * n * r], &F[static_cast<size_t>(A[k + 1]) * n * r], r, 1);
  }
  if (cb.support_results == nullptr) return;
  int j = 0;
  k = 0;
  for (ClcDulaSection* s = st.first; s != nullptr; s = s->next, ++k) {
    if (s->data.support == nullptr) continue;
    const size_t base = static_cast<size_t>(A[k]) * n * r;
    cb.support_results(&s->data, r, &u[base], r, 1, &F[base], r, 1, &Lager.values[static_cast<size_t>(j) * Lager.w], 1,
                       Lager.P * Lager.w);
    ++j;
  }
}

void ClcDula_CalcFederResults() {
  if (Federn.P == 0 || Federn.r <= 0 || Federn.values.empty()) return;
  std::fill(Federn.values.begin(), Federn.values.end(), 0.0);
  const ClcDulaCallbacks& cb = ClcDula_State().callbacks;
  if (cb.spring_results == nullptr) return;
  for (int j = 0; j < Federn.P; ++j) {
    ClcDulaSectionData* s = Federn.sections[j];
    int first = 0;
    for (int p = 0; p < Schnitte.P; ++p)
      if (Schnitte.sections[p] == s) {
        first = p;
        break;
      }
    const double* values = Schnitte.values.empty() ? nullptr : &Schnitte.values[static_cast<size_t>(first) * Schnitte.w];
    cb.spring_results(s, values, Federn.r, 1, Schnitte.P * Schnitte.w, &Federn.values[static_cast<size_t>(j) * Federn.w], 1,
                      Federn.P * Federn.w);
  }
}

void ClcDula_GetSchnittResults(const double** x, const double** values, int* points, int* load_cases, int* width) {
  Get(Schnitte, x, values, points, load_cases, width);
}
void ClcDula_GetLagerResults(const double** x, const double** values, int* points, int* load_cases, int* width) {
  Get(Lager, x, values, points, load_cases, width);
}
void ClcDula_GetFederResults(const double** x, const double** values, int* points, int* load_cases, int* width) {
  Get(Federn, x, values, points, load_cases, width);
}
int ClcDula_GetSchnittCount() { return Schnitte.P; }
int ClcDula_GetLagerCount() { return Lager.P; }
int ClcDula_GetSchnittWidth() { return Schnitte.w; }
int ClcDula_GetLagerWidth() { return Lager.w; }
int ClcDula_GetRhsCountOfResults() { return Schnitte.r; }

int ClcDula_GetValueIndex(int component, int group) {
  const ClcDulaState& st = ClcDula_State();
  if (component < 0 || component >= CLCDULA_MAX_COMPONENTS) return -1;
  const int p = st.position_of[component];
  if (p < 0 || p >= st.n) return -1;
  return group * st.n + p;
}

int ClcDula_GetExtraValueIndex(int k) {
  const ClcDulaState& st = ClcDula_State();
  if (k < 0 || k >= st.m) return -1;
  return Extra_Count + 2 * st.n + k;
}

void* ClcDula_GetSchnittPoint(int i, double* x, double* rel) { return Point_Of(Schnitte, i, x, rel, nullptr); }

ClcDulaSectionData* ClcDula_GetSchnittSection(int i) {
  ClcDulaSectionData* d = nullptr;
  Point_Of(Schnitte, i, nullptr, nullptr, &d);
  return d;
}

void* ClcDula_GetLagerPoint(int i, double* x, double* rel) {
  if (i < 0 || i >= Lager.P) return nullptr;
  ClcDulaSectionData* s = Lager.sections[i];
  if (s->section == nullptr && i == Lager.P - 1 && Lager.P > 1) {
    ClcDulaSectionData* prev = nullptr;
    ClcDula_GetNeighbours(s, &prev, nullptr);
    const ClcDulaSectionData* before = Lager.sections[i - 1];
    if (prev != nullptr && std::fabs(before->xe - Lager.x[i]) <= 0.25 * ClcDulaTolerance) {
      ClcDulaSectionData* b = Lager.sections[i - 1];
      const double px = Lager.x[i];
      if (x != nullptr) *x = px;
      const double L = b->xe - b->xa;
      const double c = L != 0.0 ? (px - b->xa) / L : 0.0;
      if (rel != nullptr) *rel = L != 0.0 ? b->ra * (1.0 - c) + b->re * c : b->ra;
      return b->section;
    }
  }
  return Point_Of(Lager, i, x, rel, nullptr);
}

int ClcDula_CalcExtremes() {
  Actions.clear();
  Extrem_Schnitte = ExtremSet{};
  Extrem_Lager = ExtremSet{};
  Extrem_Federn = ExtremSet{};
  int count = 0;
  LcLastfall* const* table = nullptr;
  ClcDula_GetLoadCaseTable(&count, &table);
  if (table == nullptr) return 0;
  bool overflow = false;
  for (int i = 0; i < count; ++i) {
    const LcLastfall* lc = table[i];
    if (lc == nullptr || lc->action == nullptr) continue;
    bool known = false;
    for (LcEinwirkung* a : Actions) known = known || a == lc->action;
    if (known) continue;
    if (static_cast<int>(Actions.size()) < Max_Actions) {
      Actions.push_back(lc->action);
    } else if (!overflow) {
      overflow = true;
      std::fputs("maximale Anzahl von Extremierungen erreicht\n", stdout);
    }
  }
  if (overflow) {
    // The load cases of the excess actions would take part in no extreme: the run fails.
    CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "%s", "maximale Anzahl von Extremierungen (100 Einwirkungen) erreicht");
    return 0;
  }
  Keep_Values(Schnitte, Extrem_Schnitte);
  Keep_Values(Lager, Extrem_Lager);
  Keep_Values(Federn, Extrem_Federn);
  return 1;
}

int ClcDula_GetExtremCount() { return static_cast<int>(Actions.size()); }

LcEinwirkung* ClcDula_GetExtrem(int i) {
  if (i < 0 || i >= static_cast<int>(Actions.size())) return nullptr;
  return Actions[i];
}

namespace {
void Get_Extremes(const ResultSet& set, ExtremSet& e, const double** x, const double** extremes, int* points,
                  int* count, int* width) {
  if (x != nullptr) *x = set.x.empty() ? nullptr : set.x.data();
  if (extremes != nullptr) *extremes = Blocks(e);
  if (points != nullptr) *points = set.P;
  if (count != nullptr) *count = static_cast<int>(Actions.size());
  if (width != nullptr) *width = 2 * set.w * set.w;
}
}  // namespace

void ClcDula_GetExtremSchnittResults(const double** x, const double** extremes, int* points, int* count, int* width) {
  Get_Extremes(Schnitte, Extrem_Schnitte, x, extremes, points, count, width);
}

void ClcDula_GetExtremLagerResults(const double** x, const double** extremes, int* points, int* count, int* width) {
  Get_Extremes(Lager, Extrem_Lager, x, extremes, points, count, width);
}

const double* ClcDula_GetExtremSchnittRange(int g, int k, int* points) {
  return Range(Extrem_Schnitte, g, k, points);
}
const double* ClcDula_GetExtremLagerRange(int g, int k, int* points) { return Range(Extrem_Lager, g, k, points); }

void ClcDula_FreeExtremes() {
  Actions.clear();
  Extrem_Schnitte = ExtremSet{};
  Extrem_Lager = ExtremSet{};
  Extrem_Federn = ExtremSet{};
  ClcDula_Free();
}
