// The check before a solution: every section defined, then the subdivision of the sections
// into elements (see clc_dula_loads.h).
#include <cmath>
#include <cstdio>
#include <vector>

#include "beam/calc_protocol.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_protocol.h"
#include "beam/clc_dula_state.h"

namespace {

// Default number of elements per defined section.
constexpr int Default_Elements = 5;

// j equal elements over a stretch of length d with element length e: trunc(d/e + 0.9), raised
// to the next even number.
int Even_Count(double d, double e) {
  int j = static_cast<int>(std::trunc(d / e + 0.9));
  if (j % 2 != 0) ++j;
  return j;
}

// Cuts of the stretch [from, to] into j equal elements (inner cuts only).
void Add_Equal_Cuts(std::vector<double>& cuts, double from, double to, int j) {
  for (int k = 1; k < j; ++k) cuts.push_back(from + (to - from) * k / j);
}

}  // namespace

int Check_System_and_Loadcases(int elements) {
  ClcDulaState& st = ClcDula_State();
  if (st.defined == 0 || st.first == nullptr) {
    std::fputs("Check_System_and_Loadcases: no Problem defined\n", stdout);
    return 0;
  }
  for (ClcDulaSection* s = st.first; s != nullptr && s != st.end; s = s->next) {
    if (s->data.section == nullptr) {
      std::fputs("Check_System_and_Loadcases: undefined Section:\n", stdout);
      std::printf("xa=%.3f, xe=%.3f\n", s->data.xa, s->data.xe);
      return 0;
    }
  }
  if (elements < 1) elements = Default_Elements;

  for (ClcDulaSection* s = st.first; s != nullptr && s != st.end;) {
    ClcDulaSection* const after = s->next;  // the next section before any cut
    const double xa = s->data.xa;
    const double xe = s->data.xe;
    const double L = xe - xa;
    int c = 0;
    if (s->data.type != 0 && s->data.re - s->data.ra > 0.0) {
      const double q = (s->data.re - s->data.ra) * elements;
      if (L / q > 0.0 && L / q < L) c = static_cast<int>(std::trunc(q + 0.5));
    }
    int offset_count = 0;
    const double* offsets = nullptr;
    if (st.callbacks.subdivide != nullptr) {
      const int wanted = st.callbacks.subdivide(&s->data, &offset_count, &offsets);
      if (wanted > c) c = wanted;
      if (offsets == nullptr) offset_count = 0;
    }
    const double e = c > 1 ? L / c : L;
    if (c > 1 || offset_count > 0) ClcDula_Protocol(CALCPROT_STEPS, 9, xa, xe, c);

    std::vector<double> cuts;
    double cur = xa;
    for (int k = 0; k < offset_count; ++k) {
      const double d = offsets[k];
      if (!(d > 0.0)) continue;
      const double t = std::fmin(cur + d, xe);
      if (e > 0.0 && t - cur > e) Add_Equal_Cuts(cuts, cur, t, Even_Count(t - cur, e));
      if (t < xe) cuts.push_back(t);
      cur = t;
    }
    if (e > 0.0 && c > 0 && xe - cur > e) Add_Equal_Cuts(cuts, cur, xe, Even_Count(xe - cur, e));

    // Only the last piece keeps the section's flag.
    for (double x : cuts) {
      ClcDulaSection* n = ClcDula_SectionOf(ClcDula_SplitAtSilently(x));
      if (n == nullptr || n->data.xa != x || n->previous == nullptr) continue;  // a boundary already
      n->data.flag = n->previous->data.flag;
      n->previous->data.flag = CLCDULA_SECTION_INNER;
    }
    s = after;
  }

  int number = 1;
  for (ClcDulaSection* s = st.first; s != nullptr; s = s->next, ++number)
    ClcDula_Protocol(CALCPROT_STEPS, 10, number, s->data.xa, s->data.xe, s->data.ra, s->data.re, s->data.flag);
  return 1;
}
