// The analysis problem: sections, splitting, scaling and tolerance, component names (see
// clc_dula.h).
#include "beam/clc_dula.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/allocation.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_solve.h"
#include "beam/clc_dula_state.h"
#include "beam/state_block.h"
#include "extremes/lc_model.h"

constinit double& ClcDulaTolerance = Beam_State.Tolerance;

namespace {

// Names of the result components for protocol lines; 0xD0, 0xE9 and 0xA6 are symbols of the
// report viewer's font.
constexpr const char* Force_Names[CLCDULA_MAX_COMPONENTS] = {
    "FX", "FY", "FZ", "MX", "MY", "MZ", "M\xD0", "FZ2", "MY2", "FZ3", "MY3"};
constexpr const char* Dof_Names[CLCDULA_MAX_COMPONENTS] = {
    "uX", "uY", "uZ", "\xE9X", "\xE9Y", "\xE9Z", "\xA6X", "uZ2", "\xE9Y2", "uZ3", "\xE9Y3"};
constexpr const char* Unknown_Name = "???";

// The three internal load cases: fixed zero records that serve only as identities.
LcLastfall* Internal_Load_Case(int k) { return &Beam_State.Internal_Load_Cases[k]; }

ClcDulaState& State = Beam_State.Problem;

ClcDulaSection* New_Section() {
  return static_cast<ClcDulaSection*>(ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaSection)));
}

void Call_Section_Changed(ClcDulaSection* s) {
  if (State.callbacks.section_changed != nullptr) State.callbacks.section_changed(&s->data);
}

void Free_Sections() {
  // The system and the results are numbered over these sections: they go first.
  ClcDula_FreeEquationSystem();
  ClcDula_FreeResults();
  ClcDulaSection* s = State.first;
  while (s != nullptr) {
    ClcDulaSection* next = s->next;
    for (ClcDulaLoad* l = s->loads; l != nullptr;) {
      ClcDulaLoad* ln = l->next;
      if (State.callbacks.load_freed != nullptr) State.callbacks.load_freed(&l->data);
      QWTFree(__FILE__, __LINE__, "null", l);
      l = ln;
    }
    for (ClcDulaStuev* d = s->stuev; d != nullptr;) {
      ClcDulaStuev* dn = d->next;
      QWTFree(__FILE__, __LINE__, "null", d);
      d = dn;
    }
    for (ClcDulaCondition* c = s->conditions; c != nullptr;) {
      ClcDulaCondition* cn = c->next;
      if (State.callbacks.condition_freed != nullptr) State.callbacks.condition_freed(c);
      QWTFree(__FILE__, __LINE__, "null", c);
      c = cn;
    }
    if (State.callbacks.section_freed != nullptr) State.callbacks.section_freed(&s->data);
    QWTFree(__FILE__, __LINE__, "null", s);
    s = next;
  }
  State.first = nullptr;
  State.end = nullptr;
  State.equation_count = 0;
}

// Name of the component at position equation mod n.
int Name_Of_Equation(int equation, const char** name, const char* const* names) {
  *name = Unknown_Name;
  if (State.n <= 0 || equation < 0 || equation >= State.equation_count) return 0;
  const int component = State.component_of[equation % State.n];
  if (component < 0 || component >= CLCDULA_MAX_COMPONENTS) return 0;
  *name = names[component];
  return 1;
}

}  // namespace

void* const ClcDulaSupportMarker = &Beam_State.Support_Marker;

ClcDulaState& ClcDula_State() { return State; }

int ClcDula_IntPosition(double x) { return static_cast<int>(std::trunc(x * State.scale + 0.5)); }

void* ClcDula_Alloc(const char* source, int line, std::size_t size) {
  void* p = QWTMalloc(source, line, "null", size);
  if (p == nullptr) CalcMsg_OutOfMemory();
  std::memset(p, 0, size);
  return p;
}

ClcDulaSection* ClcDula_FirstSection() { return State.first; }

ClcDulaSection* ClcDula_SectionOf(const ClcDulaSectionData* data) {
  if (data == nullptr) return nullptr;
  for (ClcDulaSection* s = State.first; s != nullptr; s = s->next)
    if (&s->data == data) return s;
  return nullptr;
}

ClcDulaSectionData* ClcDula_DefineProblem(const ClcDulaProblem* problem, const ClcDulaCallbacks* callbacks) {
  if (!Beam_State.Internal_Entered) {
    for (int k = 0; k < 3; ++k) State.load_cases[CLCDULA_INTERNAL_LOAD_CASE + k] = Internal_Load_Case(k);
    Beam_State.Internal_Entered = true;
  }
  // The previous problem is freed with its own callbacks, then the new table is taken.
  Free_Sections();
  State.callbacks = callbacks != nullptr ? *callbacks : ClcDulaCallbacks{};

  const double f = std::fmax(0.001, problem->length);
  State.scale = 100000.0 / f;
  ClcDulaTolerance = 1e-5 * f;
  State.int_tolerance = std::max(1, static_cast<int>(std::trunc(State.scale * ClcDulaTolerance + 0.5)));
  State.merge = 0.0;
  State.kept.clear();
  State.load_case_count = 0;
  for (int k = 0; k < CLCDULA_MAX_LOAD_CASES; ++k) State.load_cases[k] = nullptr;

  State.n = problem->n;
  State.m = problem->m;
  for (int k = 0; k < CLCDULA_MAX_COMPONENTS; ++k) {
    State.position_of[k] = CLCDULA_ABSENT_POSITION;
    State.component_of[k] = -1;
    State.present[k] = 0;
  }
  for (int i = 0; i < problem->n && i < CLCDULA_MAX_COMPONENTS; ++i) {
    const int c = problem->components[i];
    if (c < 0 || c >= CLCDULA_MAX_COMPONENTS) continue;
    State.position_of[c] = i;
    State.component_of[i] = c;
    State.present[c] = 1;
  }
  State.defined = 1;
  State.failed = 0;

  ClcDulaSection* first = New_Section();
  first->data = ClcDulaSectionData{CLCDULA_SECTION_RESULT, 0, 0.0, f, 0.0, 1.0, nullptr, nullptr, nullptr, nullptr};
  first->end = ClcDula_IntPosition(f);
  State.first = first;
  Call_Section_Changed(first);

  ClcDulaSection* end = New_Section();
  end->data = ClcDulaSectionData{CLCDULA_SECTION_END, 0, f, f, 0.0, 1.0, nullptr, nullptr, nullptr, nullptr};
  end->end = ClcDula_IntPosition(f);
  first->next = end;
  end->previous = first;
  State.end = end;
  Call_Section_Changed(end);
  return &first->data;
}

void ClcDula_SetMergeDistance(double distance) { State.merge = distance > 0.0 ? distance : 0.0; }

namespace {

// How a position becomes a boundary: within the tolerance only (a point load or condition), or
// closer than the merge distance as well, with the position kept for a result point of its own
// (an application's depth) or not (a cut of the subdivision into elements).
enum class Merge { Tolerance, Keep, Silent };

ClcDulaSectionData* Split(double x, Merge merge);

}  // namespace

ClcDulaSectionData* ClcDula_SplitAt(double x) { return Split(x, Merge::Keep); }
ClcDulaSectionData* ClcDula_SplitAtPoint(double x) { return Split(x, Merge::Tolerance); }
ClcDulaSectionData* ClcDula_SplitAtSilently(double x) { return Split(x, Merge::Silent); }

namespace {

ClcDulaSectionData* Split(double x, Merge merge) {
  if (State.first == nullptr) return nullptr;
  const int p = ClcDula_IntPosition(x);
  const int t = State.int_tolerance;
  if (p < -t) return nullptr;
  if (p <= t) return &State.first->data;
  ClcDulaSection* s = State.first;
  while (s != nullptr && p > s->end + t) s = s->next;
  if (s == nullptr) return nullptr;
  if (std::abs(s->end - p) <= t) return s->next != nullptr ? &s->next->data : nullptr;
  // x lies inside s, beyond the tolerance of both its ends. Closer than the merge distance to one
  // of them (a distance of exactly it is not) it is that boundary, measured in metres: no element
  // that short arises, whatever the beam's length.
  if (merge != Merge::Tolerance && State.merge > 0.0 && s->next != nullptr) {
    const double to_start = x - s->data.xa, to_end = s->data.xe - x;
    const double limit = State.merge * (1.0 - 1e-9);
    if (std::fmin(to_start, to_end) < limit) {
      if (merge == Merge::Keep) {
        bool known = false;
        for (double k : State.kept) known = known || std::abs(ClcDula_IntPosition(k) - p) <= t;
        if (!known) State.kept.push_back(x);
      }
      return to_start <= to_end ? &s->data : &s->next->data;
    }
  }

  // Split s at x into s = [xa, x] and n = [x, xe].
  ClcDulaSection* n = New_Section();
  const double w = s->data.xe - s->data.xa > 0.0 ? (x - s->data.xa) / (s->data.xe - s->data.xa) : 0.0;
  const double r = s->data.re * w + (1.0 - w) * s->data.ra;
  n->data = ClcDulaSectionData{CLCDULA_SECTION_RESULT, s->data.type, x, s->data.xe, r, s->data.re,
                               s->data.section, nullptr, nullptr, nullptr};
  n->end = s->end;
  s->data.xe = x;
  s->data.re = r;
  s->end = p;
  n->next = s->next;
  n->previous = s;
  if (s->next != nullptr) s->next->previous = n;
  s->next = n;
  Call_Section_Changed(s);
  Call_Section_Changed(n);

  // Loads: those at the end move to n; line loads are shared between s and n, one that covers
  // s only in part goes to the side that holds its covered part (or is shared).
  ClcDulaLoad** keep = &s->loads;
  ClcDulaLoad** moved_tail = &n->loads;
  for (ClcDulaLoad* l = s->loads; l != nullptr;) {
    ClcDulaLoad* next = l->next;
    const bool partial = l->data.kind == CLCDULA_LINE_LOAD && (l->data.free_start > 0.0 || l->data.free_end > 0.0);
    const double covered_from = l->data.free_start, covered_to = 1.0 - l->data.free_end;
    // Entirely before the split: it stays in s, its free parts measured in s.
    if (partial && covered_to <= w + 1e-12) {
      l->data.free_start = w > 0.0 ? covered_from / w : 0.0;
      l->data.free_end = w > 0.0 ? (w - covered_to) / w : 0.0;
      if (l->data.free_end < 1e-12) l->data.free_end = 0.0;
      if (State.callbacks.load_changed != nullptr) State.callbacks.load_changed(&l->data);
      keep = &l->next;
      l = next;
      continue;
    }
    // Entirely after it: it moves to n.
    const bool after = partial && covered_from >= w - 1e-12;
    if (after) {
      l->data.free_start = w < 1.0 ? std::max(0.0, covered_from - w) / (1.0 - w) : 0.0;
      l->data.free_end = w < 1.0 ? l->data.free_end / (1.0 - w) : 0.0;
      if (l->data.free_start < 1e-12) l->data.free_start = 0.0;
    }
    if (l->data.side == CLCDULA_SIDE_END || after) {
      *keep = next;
      l->next = nullptr;
      *moved_tail = l;
      moved_tail = &l->next;
      l->data.section = &n->data;
      if (State.callbacks.load_changed != nullptr) State.callbacks.load_changed(&l->data);
      l = next;
      continue;
    }
    if (l->data.kind == CLCDULA_LINE_LOAD) {
      ClcDulaLoad* c = static_cast<ClcDulaLoad*>(ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaLoad)));
      // The load's relative place at the split: linear over the covered part.
      const double v = partial ? (w - covered_from) / (covered_to - covered_from) : w;
      const double rl = l->data.re * v + (1.0 - v) * l->data.ra;
      if (partial) {
        c->data.free_start = 0.0;
        c->data.free_end = w < 1.0 ? l->data.free_end / (1.0 - w) : 0.0;
        l->data.free_start = w > 0.0 ? covered_from / w : 0.0;
        l->data.free_end = 0.0;
      }
      c->load_case = l->load_case;
      c->data.kind = l->data.kind;
      c->data.side = l->data.side;
      c->data.case_index = l->data.case_index;
      c->data.section = &n->data;
      c->data.values = l->data.values;
      c->data.ra = rl;
      c->data.re = l->data.re;
      l->data.re = rl;
      *moved_tail = c;
      moved_tail = &c->next;
      if (State.callbacks.load_changed != nullptr) {
        State.callbacks.load_changed(&c->data);
        State.callbacks.load_changed(&l->data);
      }
    }
    keep = &l->next;
    l = next;
  }

  // Conditions: along the section shared, at the end moved to n. A support point stays where
  // it is: s still begins at its old start, n begins at a new inner point.
  ClcDulaCondition** ckeep = &s->conditions;
  ClcDulaCondition** ctail = &n->conditions;
  for (ClcDulaCondition* c = s->conditions; c != nullptr;) {
    ClcDulaCondition* next = c->next;
    if (c->kind == CLCDULA_COND_ALONG) {
      ClcDulaCondition* d = static_cast<ClcDulaCondition*>(ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaCondition)));
      const double rc = c->re * w + (1.0 - w) * c->ra;
      d->kind = c->kind;
      d->section = &n->data;
      d->values = c->values;
      d->ra = rc;
      d->re = c->re;
      c->re = rc;
      *ctail = d;
      ctail = &d->next;
      if (State.callbacks.condition_changed != nullptr) {
        State.callbacks.condition_changed(d);
        State.callbacks.condition_changed(c);
      }
    } else if (c->kind == CLCDULA_COND_POINT_END || c->kind == CLCDULA_COND_COUPLING_END) {
      *ckeep = next;
      c->next = nullptr;
      *ctail = c;
      ctail = &c->next;
      c->section = &n->data;
      c = next;
      continue;
    } else if (s->data.support == nullptr) {
      s->data.support = ClcDulaSupportMarker;
    }
    ckeep = &c->next;
    c = next;
  }
  return &n->data;
}

}  // namespace

ClcDulaSectionData* ClcDula_FindSection(double x) {
  if (State.first == nullptr) return nullptr;
  const int p = ClcDula_IntPosition(x);
  const int t = State.int_tolerance;
  if (p <= t) return &State.first->data;
  int c = 0;
  ClcDulaSection* last = State.first;
  for (ClcDulaSection* s = State.first; s != nullptr; s = s->next) {
    last = s;
    if (s->end + t >= p) {
      if (std::abs(p - c) >= std::abs(p - s->end)) return s->next != nullptr ? &s->next->data : &s->data;
      return &s->data;
    }
    c = s->end;
  }
  return &last->data;
}

void ClcDula_DefineSection_Ex(double xa, double xe, void* section) {
  ClcDulaSectionData* a = ClcDula_SplitAt(xa);
  ClcDulaSectionData* b = a != nullptr ? ClcDula_SplitAt(xe) : nullptr;
  if (a == nullptr || b == nullptr || a == b) {
    std::fputs("ClcDula_DefineSection_Ex: xa and|or xe out of Range\n", stdout);
    return;
  }
  for (ClcDulaSection* s = ClcDula_SectionOf(a); s != nullptr && &s->data != b; s = s->next) {
    s->data.section = section;
    s->data.ra = (s->data.xa - xa) / (xe - xa);
    s->data.re = (s->data.xe - xa) / (xe - xa);
    Call_Section_Changed(s);
  }
}

int ClcDula_ForEachCondition(ClcDulaSectionData* section, int (*fn)(ClcDulaCondition*, void*), void* user) {
  ClcDulaSection* s = ClcDula_SectionOf(section);
  if (s == nullptr) return 0;
  for (ClcDulaCondition* c = s->conditions; c != nullptr; c = c->next) {
    const int r = fn(c, user);
    if (r < 0) return 0;
    if (r == 0) return 1;
  }
  return 1;
}

int ClcDula_GetNeighbours(const ClcDulaSectionData* section, ClcDulaSectionData** previous, ClcDulaSectionData** next) {
  ClcDulaSection* s = ClcDula_SectionOf(section);
  if (previous != nullptr) *previous = s != nullptr && s->previous != nullptr ? &s->previous->data : nullptr;
  if (next != nullptr) *next = s != nullptr && s->next != nullptr ? &s->next->data : nullptr;
  return s != nullptr ? 1 : 0;
}

int ClcDula_GetDofName(int equation, const char** name) { return Name_Of_Equation(equation, name, Dof_Names); }

int ClcDula_GetForceName(int equation, const char** name) { return Name_Of_Equation(equation, name, Force_Names); }

int ClcDula_GetPositionComponent(int position) {
  if (position < 0 || position >= State.n || position >= CLCDULA_MAX_COMPONENTS) return -1;
  return State.component_of[position];
}

int ClcDula_GetComponentPosition(int component) {
  if (component < 0 || component >= CLCDULA_MAX_COMPONENTS) return CLCDULA_ABSENT_POSITION;
  return State.position_of[component];
}

void ClcDula_Free() {
  Free_Sections();
  State.kept.clear();
  State.defined = 0;
  State.n = 0;
  State.m = 0;
}

void ClcDula_Reset() {
  ClcDula_Free();
  State.callbacks = ClcDulaCallbacks{};
  State.load_case_count = 0;
  for (int k = 0; k < CLCDULA_MAX_LOAD_CASES; ++k) State.load_cases[k] = nullptr;
  ClcDulaTolerance = 1e-5;
}
