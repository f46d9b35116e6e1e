// Loads, imposed deformations, conditions and the load-case table of the analysis problem
// (see clc_dula_loads.h).
#include "beam/clc_dula_loads.h"

#include <cmath>
#include <cstdio>

#include "base/allocation.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula_state.h"

namespace {

// "maximale Anzahl von Lastfällen erreicht" in Windows-1252 (ä = 0xE4), as the core writes it.
constexpr const char* Limit_Message = "maximale Anzahl von Lastf\xE4llen erreicht\n";

// Two positions of a line load's edge and a boundary closer than this (m) are one: a millionth of
// the tolerance (1e-11 of the reference length, 2e-10 m on a 20 m beam).
double Edge_Identity() { return 1e-6 * ClcDulaTolerance; }

bool Is_Internal(const LcLastfall* load_case, int* index) {
  const ClcDulaState& st = ClcDula_State();
  for (int k = CLCDULA_INTERNAL_LOAD_CASE; k < CLCDULA_LOAD_CASE_TABLE_SIZE; ++k)
    if (load_case != nullptr && st.load_cases[k] == load_case) {
      *index = k;
      return true;
    }
  return false;
}

// Index of a regular load case, appended when new; -1 (with the operation's messages) for null
// or beyond the limit.
int Register_Load_Case(LcLastfall* load_case, const char* operation) {
  ClcDulaState& st = ClcDula_State();
  if (load_case != nullptr) {
    for (int k = 0; k < st.load_case_count; ++k)
      if (st.load_cases[k] == load_case) return k;
    if (st.load_case_count < CLCDULA_MAX_LOAD_CASES) {
      st.load_cases[st.load_case_count] = load_case;
      return st.load_case_count++;
    }
    std::fputs(Limit_Message, stdout);
    std::printf("%s: ilf < 0\n", operation);
    // The loads of this load case would be missing from every result: the run fails.
    CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "maximale Anzahl von Lastf\x84llen (500) erreicht");
    return -1;
  }
  std::printf("%s: ilf < 0\n", operation);
  return -1;
}

// Looks a position up: internal load cases without splitting; a point load or deformation never
// moves (it splits within the tolerance only).
ClcDulaSection* Lookup(bool internal, double x, bool point = false) {
  return ClcDula_SectionOf(internal ? ClcDula_FindSection(x) : point ? ClcDula_SplitAtPoint(x) : ClcDula_SplitAt(x));
}

ClcDulaLoad* Append_Load(ClcDulaSection* s, LcLastfall* load_case, int kind, int side, int index, void* values, double ra,
                         double re, double free_start = 0.0, double free_end = 0.0) {
  ClcDulaLoad* l = static_cast<ClcDulaLoad*>(ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaLoad)));
  l->load_case = load_case;
  l->data.kind = kind;
  l->data.side = side;
  l->data.case_index = index;
  l->data.section = &s->data;
  l->data.values = values;
  l->data.ra = ra;
  l->data.re = re;
  l->data.free_start = free_start;
  l->data.free_end = free_end;
  ClcDulaLoad** tail = &s->loads;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = l;
  const ClcDulaState& st = ClcDula_State();
  if (st.callbacks.load_changed != nullptr) st.callbacks.load_changed(&l->data);
  return l;
}

// A line load over [xa, xe] onto every section it overlaps, over exactly the part it covers.
// Its edges are boundaries, or lie closer than the merge distance or the tolerance to one: there
// it covers its section in part (a band thinner than the tolerance lies inside one section, or
// covers a sliver of the section beside a boundary it overlaps). An edge is a boundary only
// within `Edge_Identity` of it: the load so moved is below any printed digit. (An edge taken as
// the boundary within the tolerance lost or gained the load of up to 1.5 tolerances, and a band
// two or three tolerances high lost all of it.)
void Append_Line_Load(LcLastfall* load_case, int kind, int side, int index, void* values, double xa, double xe) {
  const double t = Edge_Identity();
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr && s != ClcDula_State().end; s = s->next) {
    const double a = s->data.xa, e = s->data.xe, L = e - a;
    if (!(L > 0.0) || e <= xa + t || a >= xe - t) continue;
    const bool free_a = xa > a + t, free_e = xe < e - t;
    const double from = free_a ? xa : a, to = free_e ? xe : e;
    Append_Load(s, load_case, kind, side, index, values, (from - xa) / (xe - xa), (to - xa) / (xe - xa),
                free_a ? (xa - a) / L : 0.0, free_e ? (e - xe) / L : 0.0);
  }
}

void Append_Condition(ClcDulaSection* s, int kind, void* values, double ra, double re) {
  ClcDulaCondition* c = static_cast<ClcDulaCondition*>(ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaCondition)));
  c->kind = kind;
  c->section = &s->data;
  c->values = values;
  c->ra = ra;
  c->re = re;
  ClcDulaCondition** tail = &s->conditions;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = c;
  const ClcDulaState& st = ClcDula_State();
  if (st.callbacks.condition_changed != nullptr) st.callbacks.condition_changed(c);
}

}  // namespace

void ClcDula_DefineLoad(LcLastfall* load_case, int kind, int side, double xa, double xe, void* values) {
  int index = -1;
  const bool internal = Is_Internal(load_case, &index);
  ClcDulaSection* a = Lookup(internal, xa, xe == xa);
  if (a == nullptr) {
    std::fputs("ClcDula_DefineLoad: xa out of Range\n", stdout);
    return;
  }
  ClcDulaSection* target = nullptr;
  ClcDulaSection* b = nullptr;
  if (xe == xa) {
    if (side == CLCDULA_SIDE_END) {
      if (a->previous != nullptr) {
        target = a->previous;
      } else if (kind != CLCDULA_POINT_DEFORMATION && a->next != nullptr) {
        target = a;
        side = CLCDULA_SIDE_START;
      }
    } else {
      if (a->next != nullptr) {
        target = a;
      } else if (kind != CLCDULA_POINT_DEFORMATION && a->previous != nullptr) {
        target = a->previous;
        side = CLCDULA_SIDE_END;
      }
    }
    if (target == nullptr) return;
  } else {
    b = Lookup(internal, xe);
    if (b == nullptr) {
      std::fputs("ClcDula_DefineLoad: xe out of Range\n", stdout);
      return;
    }
    // Both edges at one boundary: a line load shorter than the merge distance, or than the
    // tolerance, lies inside the section beside it or covers slivers of both (internal load
    // cases are not merged).
    if (a == b && (internal || kind != CLCDULA_LINE_LOAD || !(xe - xa > Edge_Identity()))) {
      std::fputs("ClcDula_DefineLoad: xa == xe\n", stdout);
      return;
    }
  }
  if (!internal) {
    index = Register_Load_Case(load_case, "ClcDula_DefineLoad");
    if (index < 0) return;
  }
  if (target != nullptr) {
    Append_Load(target, load_case, kind, side, index, values, 0.0, 0.0);
    return;
  }
  if (!internal && kind == CLCDULA_LINE_LOAD && xe > xa) {
    Append_Line_Load(load_case, kind, side, index, values, xa, xe);
    return;
  }
  for (ClcDulaSection* s = a; s != nullptr && s != b; s = s->next)
    Append_Load(s, load_case, kind, side, index, values, (s->data.xa - xa) / (xe - xa), (s->data.xe - xa) / (xe - xa));
}

void ClcDula_DefineLineLoad(LcLastfall* load_case, double xa, double xe, void* values) {
  if (values != nullptr && std::fabs(xe - xa) > Edge_Identity())
    ClcDula_DefineLoad(load_case, CLCDULA_LINE_LOAD, CLCDULA_SIDE_START, xa, xe, values);
}

void ClcDula_DefinePointLoad(LcLastfall* load_case, double x, int side, void* values) {
  if (values != nullptr) ClcDula_DefineLoad(load_case, CLCDULA_POINT_LOAD, side, x, x, values);
}

void ClcDula_DefinePointDeformation(LcLastfall* load_case, double x, int side, void* values) {
  if (values != nullptr) ClcDula_DefineLoad(load_case, CLCDULA_POINT_DEFORMATION, side, x, x, values);
}

void ClcDula_DefineStuev(LcLastfall* load_case, double x, void* values) {
  if (values == nullptr) return;
  ClcDula_DefineLoad(load_case, CLCDULA_POINT_DEFORMATION, CLCDULA_SIDE_START, x, x, values);
  ClcDula_DefineLoad(load_case, CLCDULA_POINT_DEFORMATION, CLCDULA_SIDE_END, x, x, values);
  int index = -1;
  const bool internal = Is_Internal(load_case, &index);
  ClcDulaSection* s = Lookup(internal, x, true);
  if (s == nullptr) {
    std::fputs("ClcDula_DefineStuev: x out of Range\n", stdout);
    return;
  }
  if (!internal) {
    index = Register_Load_Case(load_case, "ClcDula_DefineStuev");
    if (index < 0) return;
  }
  ClcDulaState& st = ClcDula_State();
  const int n = st.n > 0 ? st.n : 0;
  // The record and its vector of n doubles in one block.
  ClcDulaStuev* d = static_cast<ClcDulaStuev*>(
      ClcDula_Alloc(__FILE__, __LINE__, sizeof(ClcDulaStuev) + static_cast<std::size_t>(n) * sizeof(double)));
  d->load_case = load_case;
  d->kind = 2;
  d->case_index = index;
  d->vector = reinterpret_cast<double*>(d + 1);
  ClcDulaStuev** tail = &s->stuev;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = d;
  if (st.callbacks.stuev_vector != nullptr) st.callbacks.stuev_vector(2, values, d->vector);
}

void ClcDula_DefineSpring(int kind, void* values, double xa, double xe) {
  ClcDulaSection* a = ClcDula_SectionOf(xe == xa ? ClcDula_SplitAtPoint(xa) : ClcDula_SplitAt(xa));
  if (a == nullptr) {
    std::fputs("ClcDula_DefineSpring: xa out of Range\n", stdout);
    return;
  }
  if (xe == xa) {
    if (a->data.support == nullptr) a->data.support = ClcDulaSupportMarker;
    ClcDulaSection* target = a;
    if (kind == CLCDULA_COND_POINT_END || kind == CLCDULA_COND_COUPLING_END) {
      if (a->previous != nullptr)
        target = a->previous;
      else
        kind = kind == CLCDULA_COND_POINT_END ? CLCDULA_COND_POINT_START : CLCDULA_COND_COUPLING_START;
    }
    Append_Condition(target, kind, values, 0.0, 0.0);
    return;
  }
  ClcDulaSection* b = ClcDula_SectionOf(ClcDula_SplitAt(xe));
  if (b == nullptr) {
    std::fputs("ClcDula_DefineSpring: xe out of Range\n", stdout);
    return;
  }
  if (a == b) {
    std::fputs("ClcDula_DefineSpring: xa == xe\n", stdout);
    return;
  }
  for (ClcDulaSection* s = a; s != nullptr && s != b; s = s->next)
    Append_Condition(s, kind, values, (s->data.xa - xa) / (xe - xa), (s->data.xe - xa) / (xe - xa));
}

void ClcDula_DefineLineSpring(double xa, double xe, void* values) {
  if (values != nullptr && std::fabs(xe - xa) >= 3.0 * ClcDulaTolerance)
    ClcDula_DefineSpring(CLCDULA_COND_ALONG, values, xa, xe);
}

void ClcDula_DefinePointSpring(double x, int side, void* values) {
  if (values != nullptr)
    ClcDula_DefineSpring(side == CLCDULA_SIDE_END ? CLCDULA_COND_POINT_END : CLCDULA_COND_POINT_START, values, x, x);
}

void ClcDula_DefineJointSpring(double x, int side, int type, void* values) {
  if (values == nullptr) return;
  int kind;
  if (side == CLCDULA_SIDE_END)
    kind = type == 1 ? CLCDULA_COND_COUPLING_END : CLCDULA_COND_COUPLING_START;
  else
    kind = type == 2 ? CLCDULA_COND_COUPLING_START : CLCDULA_COND_COUPLING_END;
  ClcDula_DefineSpring(kind, values, x, x);
}

LcLastfall* ClcDula_GetLoadCase(int i) {
  const ClcDulaState& st = ClcDula_State();
  return i >= 0 && i < st.load_case_count ? st.load_cases[i] : nullptr;
}

int ClcDula_GetLoadCaseIndex(const LcLastfall* load_case) {
  if (load_case == nullptr) return -1;
  int index = -1;
  if (Is_Internal(load_case, &index)) return index;
  const ClcDulaState& st = ClcDula_State();
  for (int k = 0; k < st.load_case_count; ++k)
    if (st.load_cases[k] == load_case) return k;
  return -1;
}

void ClcDula_GetLoadCaseTable(int* count, LcLastfall* const** table) {
  const ClcDulaState& st = ClcDula_State();
  if (count != nullptr) *count = st.load_case_count;
  if (table != nullptr) *table = st.load_cases;
}

void ClcDula_RemoveLoads(const LcLastfall* load_case) {
  const ClcDulaState& st = ClcDula_State();
  for (ClcDulaSection* s = ClcDula_FirstSection(); s != nullptr; s = s->next) {
    for (ClcDulaLoad** link = &s->loads; *link != nullptr;) {
      ClcDulaLoad* l = *link;
      if (l->load_case != load_case) {
        link = &l->next;
        continue;
      }
      *link = l->next;
      if (st.callbacks.load_freed != nullptr) st.callbacks.load_freed(&l->data);
      QWTFree(__FILE__, __LINE__, "null", l);
    }
    for (ClcDulaStuev** link = &s->stuev; *link != nullptr;) {
      ClcDulaStuev* d = *link;
      if (d->load_case != load_case) {
        link = &d->next;
        continue;
      }
      *link = d->next;
      QWTFree(__FILE__, __LINE__, "null", d);
    }
  }
}
