// Max/min kernels of the superposition: initialise, add and extremise extreme blocks from plain
// result rows or from other extreme blocks, with two factors per contribution and optional
// provenance. One engine per kind of source does the work; the members only choose the
// operation and the provenance they keep.
#include "extremes/maxmin_kernels.h"
#include "extremes/state_block.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>

namespace {

ExtremeTieRule& Tie_Rule = Extremes_State.Tie_Rule;

// Two values that differ only by the rounding of their summation order.
bool Same_Value(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0});
}

// Whether one source gives component k the same value with either of its factors: the two
// products agree to the rounding of their sum (`Same_Value`), or their difference is below the
// rounding of the source's own values, 1e-7 of the largest of its products over the values the
// tie rule compares (its components and their secondary: a beam's forces). The latter is what a
// load that does not reach the section leaves: a horizontal head load at a held head goes into
// the support, and the beam analysis returns for it moments of about 1e-10 of its normal force;
// they must not decide which factor goes with an extreme of another load. The row's other
// values are of another kind and size (a flexible wall's deflection, in mm, may lie ten orders
// above its forces): they measure no rounding of a force.
bool Same_Product(double a, double b, double f0, const double* row0, double f1, const double* row1, int n) {
  if (Same_Value(a, b)) return true;
  const ExtremeTieRule& t = Tie_Rule;
  const bool rule = t.count == n;
  double scale = 0.0;
  for (int j = 0; j < n; ++j) {
    if (rule && !(j == t.secondary || (j < 32 && ((t.components >> j) & 1U)))) continue;
    scale = std::max({scale, std::fabs(f0 * row0[j]), std::fabs(f1 * row1[j])});
  }
  return std::fabs(a - b) <= 1e-7 * scale;
}

// The secondary component of component k of an n-wide row under the tie rule, −1 without one.
int Tie_Secondary(int k, int n) {
  const ExtremeTieRule& t = Tie_Rule;
  if (t.direction == 0 || t.count != n || k < 0 || k >= 32 || ((t.components >> k) & 1U) == 0 || t.secondary < 0 ||
      t.secondary >= n || t.secondary == k)
    return -1;
  return t.secondary;
}

// Whether the tie rule weighs its secondary into component k's deciding value (s the secondary
// of component k, −1 without one).
bool Weighted(int s) { return s >= 0 && Tie_Rule.weight > 0.0; }

// The value that decides the largest (max_side) or the smallest value of a component v with the
// secondary sv under a weighted rule: v + d·w·sv, or v − d·w·sv.
double Deciding(bool max_side, double v, double sv) {
  return v + (max_side ? 1.0 : -1.0) * Tie_Rule.direction * Tie_Rule.weight * sv;
}

// Whether the candidate value a (secondary sa) beats the held value b (secondary sb) for the
// largest (max_side) or the smallest value; s < 0: no tie rule for this component.
bool Beats(bool max_side, double a, double b, int s, double sa, double sb) {
  if (Weighted(s)) {
    a = Deciding(max_side, a, sa);
    b = Deciding(max_side, b, sb);
  }
  if (s >= 0 && Same_Value(a, b)) return Tie_Rule.direction * (sa - sb) > 0.0 && !Same_Value(sa, sb);
  return max_side ? a > b : a < b;
}

enum class Op { Init, Add, Extremise };

// What a call records of its sources: nothing, the caller's two references, or copies of the
// cells of a source table.
enum class Mode { None, Ref, Info };

struct Provenance {
  Mode mode = Mode::None;
  ExtrInfoTable* dst = nullptr;
  const ExtrInfoRef* ref[2] = {nullptr, nullptr};
  ExtrInfoTable* src = nullptr;
};

Provenance With_Refs(const ExtrInfoRef* ref0, const ExtrInfoRef* ref1, ExtrInfoTable* table) {
  Provenance p;
  if (table == nullptr) return p;
  p.mode = Mode::Ref;
  p.dst = table;
  p.ref[0] = ref0;
  p.ref[1] = ref1;
  return p;
}

Provenance With_Info(ExtrInfoTable* src_table, ExtrInfoTable* dst_table) {
  Provenance p;
  if (src_table == nullptr || dst_table == nullptr) return p;
  p.mode = Mode::Info;
  p.dst = dst_table;
  p.src = src_table;
  return p;
}

bool Both_One(double f0, double f1) { return f0 == 1.0 && f1 == 1.0; }

void Empty_Cell(ExtrInfoCell* cell) {
  const ExtrInfoCell empty{0, -1, -1, cell->table};
  Set_ExtrInfo_Cell_Copy(&empty, cell, 1.0F);
}

// Records the source of the destination cell (row, column, side): the reference of factor
// `which` (Ref) or the source cell times `factor` (Info); `append` for an addition. A value
// replaced without a known source leaves an empty cell, never the previous state's list.
void Note(const Provenance& p, int row, int column, int side, int which, const ExtrInfoCell* src_cell,
          double factor, bool append) {
  if (p.mode == Mode::None) return;
  ExtrInfoCell* cell = Get_ExtrInfo_PairCell(p.dst, row, column, side);
  if (cell == nullptr) return;
  if (p.mode == Mode::Ref) {
    const ExtrInfoRef* reference = p.ref[which];
    if (append) {
      if (reference != nullptr) Append_ExtrInfo_Reference(reference, cell);
    } else if (reference != nullptr) {
      Set_ExtrInfo_Cell_Reference(reference, cell);
    } else {
      Empty_Cell(cell);
    }
    return;
  }
  const float x = static_cast<float>(factor);
  if (append) {
    if (src_cell != nullptr) Copy_ExtrInfo_Cell(src_cell, cell, x);
  } else if (src_cell != nullptr) {
    Set_ExtrInfo_Cell_Copy(src_cell, cell, x);
  } else {
    Empty_Cell(cell);
  }
}

const double* Plain_Row(const AppResultView* v, int r, int column) {
  return v->values + static_cast<std::ptrdiff_t>(r) * v->row_length + column;
}
double* Plain_Row_Out(const AppResultView* v, int r, int column) {
  return v->values + static_cast<std::ptrdiff_t>(r) * v->row_length + column;
}
double* Min_Block(const ExtrBlockView* v, int r, int column) {
  return v->values + static_cast<std::ptrdiff_t>(r) * v->row_length + v->min_offset + column;
}
double* Max_Block(const ExtrBlockView* v, int r, int column) {
  return v->values + static_cast<std::ptrdiff_t>(r) * v->row_length + v->max_offset + column;
}

template <typename Source, typename Dest>
bool Usable(const Source* src, int count, const Dest* dst) {
  return src != nullptr && dst != nullptr && src->values != nullptr && dst->values != nullptr && count > 0 &&
         src->rows > 0;
}

// Two lanes at a time: each lane is the same product and sum as the single loop (no fused
// multiply-add on the target), so every value is the same to the last bit. Rows that overlap
// with an offset go one by one, in the single loop's order.
bool Versetzt(const double* out, const double* in, int n) {
  const std::less<const double*> vor;
  return out != in && vor(out, in + n) && vor(in, out + n);
}
using Zwei = double __attribute__((vector_size(16)));
Zwei Lade(const double* p) {
  Zwei v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Speichere(double* p, Zwei v) { std::memcpy(p, &v, sizeof v); }

void Scale_Into(double* out, const double* in, int n, double f) {
  const Zwei ff = {f, f};
  int j = 0;
  if (!Versetzt(out, in, n))
    for (; j + 1 < n; j += 2) Speichere(out + j, ff * Lade(in + j));
  for (; j < n; ++j) out[j] = f * in[j];
}
void Add_Into(double* out, const double* in, int n, double f) {
  const Zwei ff = {f, f};
  int j = 0;
  if (!Versetzt(out, in, n))
    for (; j + 1 < n; j += 2) Speichere(out + j, Lade(out + j) + ff * Lade(in + j));
  for (; j < n; ++j) out[j] += f * in[j];
}
void Copy_Into(double* out, const double* in, int n) { std::copy_n(in, n, out); }

// The choice for a plain source: F1 only when it gives strictly more (max) of component v.
struct PlainChoice {
  double max_factor, min_factor;
  int max_which, min_which;
};
PlainChoice Choose_Plain(double f0, double f1, double v, int s, const double* src, int n) {
  if (Weighted(s)) {
    // Each side by its own deciding value; equal products: the secondary decides.
    const auto f1_for = [&](bool max_side) {
      const double q = Deciding(max_side, v, src[s]);
      if (Same_Product(f0 * q, f1 * q, f0, src, f1, src, n)) {
        const double a0 = Tie_Rule.direction * f0 * src[s], a1 = Tie_Rule.direction * f1 * src[s];
        if (!Same_Value(a0, a1)) return a1 > a0;
      }
      return max_side ? f1 * q > f0 * q : f1 * q < f0 * q;
    };
    const bool hi = f1_for(true), lo = f1_for(false);
    return {hi ? f1 : f0, lo ? f1 : f0, hi ? 1 : 0, lo ? 1 : 0};
  }
  if (s >= 0 && Same_Product(f0 * v, f1 * v, f0, src, f1, src, n)) {
    // Both factors give component k the same value: the secondary decides, on both sides.
    const double a0 = Tie_Rule.direction * f0 * src[s], a1 = Tie_Rule.direction * f1 * src[s];
    if (!Same_Value(a0, a1)) return a1 > a0 ? PlainChoice{f1, f1, 1, 1} : PlainChoice{f0, f0, 0, 0};
  }
  if (f1 * v > f0 * v) return {f1, f0, 1, 0};
  return {f0, f1, 0, 1};
}

// Plain source rows into an extreme block.
void Fold_Values(const AppResultView* s, int sc, int n, const ExtrBlockView* d, int row0, int dc, double f0,
                 double f1, Op op, const Provenance& p) {
  if (!Usable(s, n, d)) return;
  const bool ones = Both_One(f0, f1);
  for (int r = 0; r < s->rows; ++r) {
    const int row = row0 + r;
    const double* src = Plain_Row(s, r, sc);
    double* mn = Min_Block(d, row, dc);
    double* mx = Max_Block(d, row, dc);
    const ExtrInfoCell* src_cell = p.mode == Mode::Info ? Get_ExtrInfo_Cell(p.src, r, 0) : nullptr;
    for (int k = 0; k < n; ++k) {
      double* max_row = mx + static_cast<std::ptrdiff_t>(k) * n;
      double* min_row = mn + static_cast<std::ptrdiff_t>(k) * n;
      const double v = src[k];
      const int s = Tie_Secondary(k, n);
      switch (op) {
        case Op::Init:
          if (ones) {
            Copy_Into(max_row, src, n);
            Copy_Into(min_row, src, n);
            Note(p, row, dc + k, 1, 0, src_cell, 1.0, false);
            Note(p, row, dc + k, 0, 1, src_cell, 1.0, false);
          } else {
            const PlainChoice c = Choose_Plain(f0, f1, v, s, src, n);
            Scale_Into(max_row, src, n, c.max_factor);
            Scale_Into(min_row, src, n, c.min_factor);
            Note(p, row, dc + k, 1, c.max_which, src_cell, c.max_factor, false);
            Note(p, row, dc + k, 0, c.min_which, src_cell, c.min_factor, false);
          }
          break;
        case Op::Add:
          if (Weighted(s)) {
            // Each side takes the factor its deciding value asks for; a factor 0 adds nothing.
            const PlainChoice c = Choose_Plain(f0, f1, v, s, src, n);
            if (c.max_factor != 0.0) {
              Add_Into(max_row, src, n, c.max_factor);
              Note(p, row, dc + k, 1, c.max_which, src_cell, c.max_factor, true);
            }
            if (c.min_factor != 0.0) {
              Add_Into(min_row, src, n, c.min_factor);
              Note(p, row, dc + k, 0, c.min_which, src_cell, c.min_factor, true);
            }
          } else if (f1 == 0.0 && s >= 0 && Same_Product(f0 * v, 0.0, f0, src, 0.0, src, n) &&
                     !Same_Value(f0 * src[s], 0.0)) {
            // F1 = 0 and no effect on component k: taken on both sides where it moves the
            // secondary the rule's way, else on neither.
            if (Tie_Rule.direction * f0 * src[s] > 0.0) {
              Add_Into(max_row, src, n, f0);
              Add_Into(min_row, src, n, f0);
              Note(p, row, dc + k, 1, 0, src_cell, f0, true);
              Note(p, row, dc + k, 0, 0, src_cell, f0, true);
            }
          } else if (f1 == 0.0) {
            // F1 = 0: the contribution goes only to the side it worsens.
            if (f0 * v < 0.0) {
              Add_Into(min_row, src, n, f0);
              Note(p, row, dc + k, 0, 0, src_cell, f0, true);
            } else {
              Add_Into(max_row, src, n, f0);
              Note(p, row, dc + k, 1, 0, src_cell, f0, true);
            }
          } else {
            const PlainChoice c = Choose_Plain(f0, f1, v, s, src, n);
            Add_Into(max_row, src, n, c.max_factor);
            Add_Into(min_row, src, n, c.min_factor);
            Note(p, row, dc + k, 1, c.max_which, src_cell, c.max_factor, true);
            Note(p, row, dc + k, 0, c.min_which, src_cell, c.min_factor, true);
          }
          break;
        case Op::Extremise:
          if (ones) {
            if (Beats(true, v, max_row[k], s, s >= 0 ? src[s] : 0.0, s >= 0 ? max_row[s] : 0.0)) {
              Copy_Into(max_row, src, n);
              Note(p, row, dc + k, 1, 0, src_cell, 1.0, false);
            }
            if (Beats(false, v, min_row[k], s, s >= 0 ? src[s] : 0.0, s >= 0 ? min_row[s] : 0.0)) {
              Copy_Into(min_row, src, n);
              Note(p, row, dc + k, 0, 1, src_cell, 1.0, false);
            }
          } else {
            const PlainChoice c = Choose_Plain(f0, f1, v, s, src, n);
            if (Beats(true, c.max_factor * v, max_row[k], s, s >= 0 ? c.max_factor * src[s] : 0.0,
                      s >= 0 ? max_row[s] : 0.0)) {
              Scale_Into(max_row, src, n, c.max_factor);
              Note(p, row, dc + k, 1, c.max_which, src_cell, c.max_factor, false);
            }
            if (Beats(false, c.min_factor * v, min_row[k], s, s >= 0 ? c.min_factor * src[s] : 0.0,
                      s >= 0 ? min_row[s] : 0.0)) {
              Scale_Into(min_row, src, n, c.min_factor);
              Note(p, row, dc + k, 0, c.min_which, src_cell, c.min_factor, false);
            }
          }
          break;
      }
    }
  }
}

// Flagged plain source rows: fill (initialise, or an empty destination row) or extremise with
// factors 1. A filled row takes the source row's single cell on both sides.
void Fold_Values_Masked(const AppResultView* s, int sc, int n, const ExtrBlockView* d, int row0, int dc,
                        const int* sf, int* df, bool extremise, const Provenance& p) {
  if (!Usable(s, n, d) || sf == nullptr) return;
  for (int r = 0; r < s->rows; ++r) {
    if (sf[r] == 0) continue;
    const int row = row0 + r;
    const bool fill = !extremise || (df != nullptr && df[row] == 0);
    const double* src = Plain_Row(s, r, sc);
    double* mn = Min_Block(d, row, dc);
    double* mx = Max_Block(d, row, dc);
    const ExtrInfoCell* src_cell = p.mode == Mode::Info ? Get_ExtrInfo_Cell(p.src, r, 0) : nullptr;
    for (int k = 0; k < n; ++k) {
      double* max_row = mx + static_cast<std::ptrdiff_t>(k) * n;
      double* min_row = mn + static_cast<std::ptrdiff_t>(k) * n;
      const int s = Tie_Secondary(k, n);
      if (fill || Beats(true, src[k], max_row[k], s, s >= 0 ? src[s] : 0.0, s >= 0 ? max_row[s] : 0.0)) {
        Copy_Into(max_row, src, n);
        Note(p, row, dc + k, 1, 0, src_cell, 1.0, false);
      }
      if (fill || Beats(false, src[k], min_row[k], s, s >= 0 ? src[s] : 0.0, s >= 0 ? min_row[s] : 0.0)) {
        Copy_Into(min_row, src, n);
        Note(p, row, dc + k, 0, 1, src_cell, 1.0, false);
      }
    }
    if (df != nullptr) df[row] = extremise ? (df[row] | sf[r]) : sf[r];
  }
}

// Extreme source rows into an extreme block.
void Fold_Extremes(const ExtrBlockView* s, int sc, int n, const ExtrBlockView* d, int row0, int dc, double f0,
                   double f1, Op op, const Provenance& p) {
  if (!Usable(s, n, d)) return;
  const bool ones = Both_One(f0, f1) && op != Op::Add;
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(n) * n;
  for (int r = 0; r < s->rows; ++r) {
    const int row = row0 + r;
    const double* smn = Min_Block(s, r, sc);
    const double* smx = Max_Block(s, r, sc);
    double* dmn = Min_Block(d, row, dc);
    double* dmx = Max_Block(d, row, dc);
    auto source_cell = [&](int k, int side) -> const ExtrInfoCell* {
      return p.mode == Mode::Info ? Get_ExtrInfo_PairCell(p.src, r, sc + k, side) : nullptr;
    };
    if (op == Op::Init && ones) {
      std::copy_n(smn, block, dmn);
      std::copy_n(smx, block, dmx);
      for (int k = 0; k < n; ++k) {
        Note(p, row, dc + k, 0, 1, source_cell(k, 0), 1.0, false);
        Note(p, row, dc + k, 1, 0, source_cell(k, 1), 1.0, false);
      }
      continue;
    }
    for (int k = 0; k < n; ++k) {
      const double* P = smx + static_cast<std::ptrdiff_t>(k) * n;
      const double* Q = smn + static_cast<std::ptrdiff_t>(k) * n;
      double* max_row = dmx + static_cast<std::ptrdiff_t>(k) * n;
      double* min_row = dmn + static_cast<std::ptrdiff_t>(k) * n;
      const int s = Tie_Secondary(k, n);
      if (ones) {  // extremise unscaled
        if (Beats(true, P[k], max_row[k], s, s >= 0 ? P[s] : 0.0, s >= 0 ? max_row[s] : 0.0)) {
          Copy_Into(max_row, P, n);
          Note(p, row, dc + k, 1, 0, source_cell(k, 1), 1.0, false);
        }
        if (Beats(false, Q[k], min_row[k], s, s >= 0 ? Q[s] : 0.0, s >= 0 ? min_row[s] : 0.0)) {
          Copy_Into(min_row, Q, n);
          Note(p, row, dc + k, 0, 1, source_cell(k, 0), 1.0, false);
        }
        continue;
      }
      ExtremeProductChoice c{};
      c.f0 = f0;
      c.f1 = f1;
      c.max_row = P;
      c.min_row = Q;
      c.component = k;
      c.count = n;
      Choose_Extreme_Products(&c);
      switch (op) {
        case Op::Init:
          Scale_Into(max_row, c.max_source, n, c.max_factor);
          Scale_Into(min_row, c.min_source, n, c.min_factor);
          Note(p, row, dc + k, 1, c.max_from_f1, source_cell(k, c.max_side), c.max_factor, false);
          Note(p, row, dc + k, 0, c.min_from_f1, source_cell(k, c.min_side), c.min_factor, false);
          break;
        case Op::Add:
          Add_Into(max_row, c.max_source, n, c.max_factor);
          Add_Into(min_row, c.min_source, n, c.min_factor);
          Note(p, row, dc + k, 1, c.max_from_f1, source_cell(k, c.max_side), c.max_factor, true);
          Note(p, row, dc + k, 0, c.min_from_f1, source_cell(k, c.min_side), c.min_factor, true);
          break;
        case Op::Extremise:
          if (Beats(true, c.max_factor * c.max_source[k], max_row[k], s,
                    s >= 0 ? c.max_factor * c.max_source[s] : 0.0, s >= 0 ? max_row[s] : 0.0)) {
            Scale_Into(max_row, c.max_source, n, c.max_factor);
            Note(p, row, dc + k, 1, c.max_from_f1, source_cell(k, c.max_side), c.max_factor, false);
          }
          if (Beats(false, c.min_factor * c.min_source[k], min_row[k], s,
                    s >= 0 ? c.min_factor * c.min_source[s] : 0.0, s >= 0 ? min_row[s] : 0.0)) {
            Scale_Into(min_row, c.min_source, n, c.min_factor);
            Note(p, row, dc + k, 0, c.min_from_f1, source_cell(k, c.min_side), c.min_factor, false);
          }
          break;
      }
    }
  }
}

// Flagged extreme source rows: copy both blocks (initialise, or an empty destination row) or
// extremise with factors 1; each written block row takes the source's cell of that side.
void Fold_Extremes_Masked(const ExtrBlockView* s, int sc, int n, const ExtrBlockView* d, int row0, int dc,
                          const int* sf, int* df, bool extremise, const Provenance& p) {
  if (!Usable(s, n, d) || sf == nullptr) return;
  for (int r = 0; r < s->rows; ++r) {
    if (sf[r] == 0) continue;
    const int row = row0 + r;
    const bool fill = !extremise || (df != nullptr && df[row] == 0);
    const double* smn = Min_Block(s, r, sc);
    const double* smx = Max_Block(s, r, sc);
    double* dmn = Min_Block(d, row, dc);
    double* dmx = Max_Block(d, row, dc);
    for (int k = 0; k < n; ++k) {
      const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) * n;
      const int s = Tie_Secondary(k, n);
      const double* sx = smx + at;
      const double* sn = smn + at;
      const double* dx = dmx + at;
      const double* dn = dmn + at;
      if (fill || Beats(true, sx[k], dx[k], s, s >= 0 ? sx[s] : 0.0, s >= 0 ? dx[s] : 0.0)) {
        Copy_Into(dmx + at, smx + at, n);
        Note(p, row, dc + k, 1, 0, p.mode == Mode::Info ? Get_ExtrInfo_PairCell(p.src, r, sc + k, 1) : nullptr,
             1.0, false);
      }
      if (fill || Beats(false, sn[k], dn[k], s, s >= 0 ? sn[s] : 0.0, s >= 0 ? dn[s] : 0.0)) {
        Copy_Into(dmn + at, smn + at, n);
        Note(p, row, dc + k, 0, 1, p.mode == Mode::Info ? Get_ExtrInfo_PairCell(p.src, r, sc + k, 0) : nullptr,
             1.0, false);
      }
    }
    if (df != nullptr) df[row] = extremise ? (df[row] | sf[r]) : sf[r];
  }
}

// Plain destination rows := or += x · source rows.
void Scale_Rows(const AppResultView* s, int sc, int n, const AppResultView* d, int row0, int dc, double x,
                bool add, const ExtrInfoRef* reference, ExtrInfoTable* table) {
  if (!Usable(s, n, d)) return;
  for (int r = 0; r < s->rows; ++r) {
    const double* src = Plain_Row(s, r, sc);
    double* out = Plain_Row_Out(d, row0 + r, dc);
    if (add)
      Add_Into(out, src, n, x);
    else if (x == 1.0)
      Copy_Into(out, src, n);
    else
      Scale_Into(out, src, n, x);
    if (table == nullptr || reference == nullptr) continue;
    if (ExtrInfoCell* cell = Get_ExtrInfo_Cell(table, row0 + r, 0)) {
      if (add)
        Append_ExtrInfo_Reference(reference, cell);
      else
        Set_ExtrInfo_Cell_Reference(reference, cell);
    }
  }
}

}  // namespace

void Choose_Extreme_Products(ExtremeProductChoice* c) {
  if (c == nullptr || c->max_row == nullptr || c->min_row == nullptr) return;
  const double* P = c->max_row;
  const double* Q = c->min_row;
  const int k = c->component;
  // High and low product of a factor with the row and side they come from.
  struct Product {
    double value;
    const double* row;
    int side;
  };
  // (under a weighted rule the deciding value of each side, else component k itself)
  const int ts = Tie_Secondary(k, c->count);
  auto q = [&](bool max_side, const double* r) { return Weighted(ts) ? Deciding(max_side, r[k], r[ts]) : r[k]; };
  auto high = [&](double f) { return f >= 0.0 ? Product{f * q(true, P), P, 1} : Product{f * q(true, Q), Q, 0}; };
  auto low = [&](double f) { return f >= 0.0 ? Product{f * q(false, Q), Q, 0} : Product{f * q(false, P), P, 1}; };
  const Product h0 = high(c->f0), h1 = high(c->f1);
  const Product l0 = low(c->f0), l1 = low(c->f1);
  bool max_f1 = h1.value > h0.value;
  bool min_f1 = l1.value <= l0.value;
  // Equal products of component k: the tie rule's secondary decides (no rule: as above).
  if (const int s = ts; s >= 0) {
    const double d = Tie_Rule.direction;
    const int n = c->count;
    if (Same_Product(h0.value, h1.value, c->f0, h0.row, c->f1, h1.row, n)) {
      const double a0 = d * c->f0 * h0.row[s], a1 = d * c->f1 * h1.row[s];
      if (!Same_Value(a0, a1)) max_f1 = a1 > a0;
    }
    if (Same_Product(l0.value, l1.value, c->f0, l0.row, c->f1, l1.row, n)) {
      const double a0 = d * c->f0 * l0.row[s], a1 = d * c->f1 * l1.row[s];
      if (!Same_Value(a0, a1)) min_f1 = a1 > a0;
    }
  }
  const Product& hi = max_f1 ? h1 : h0;
  const Product& lo = min_f1 ? l1 : l0;
  c->max_factor = max_f1 ? c->f1 : c->f0;
  c->min_factor = min_f1 ? c->f1 : c->f0;
  c->max_source = hi.row;
  c->min_source = lo.row;
  c->max_from_f1 = max_f1 ? 1 : 0;
  c->min_from_f1 = min_f1 ? 1 : 0;
  c->max_side = hi.side;
  c->min_side = lo.side;
}

void Set_Extreme_Tie_Rule(ExtremeTieRule rule) { Tie_Rule = rule; }
ExtremeTieRule Get_Extreme_Tie_Rule() { return Tie_Rule; }

void Copy_Values_Scaled(const AppResultView* src, int src_column, int count, const AppResultView* dst,
                        int first_row, int dst_column, double x) {
  Scale_Rows(src, src_column, count, dst, first_row, dst_column, x, false, nullptr, nullptr);
}
void Add_Values_Scaled(const AppResultView* src, int src_column, int count, const AppResultView* dst,
                       int first_row, int dst_column, double x) {
  Scale_Rows(src, src_column, count, dst, first_row, dst_column, x, true, nullptr, nullptr);
}
void Copy_Values_Scaled_Ref(const AppResultView* src, int src_column, int count, const AppResultView* dst,
                            int first_row, int dst_column, double x, const ExtrInfoRef* reference,
                            ExtrInfoTable* table) {
  Scale_Rows(src, src_column, count, dst, first_row, dst_column, x, false, reference, table);
}
void Add_Values_Scaled_Ref(const AppResultView* src, int src_column, int count, const AppResultView* dst,
                           int first_row, int dst_column, double x, const ExtrInfoRef* reference,
                           ExtrInfoTable* table) {
  Scale_Rows(src, src_column, count, dst, first_row, dst_column, x, true, reference, table);
}

void Init_Extremes_From_Values(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                               int first_row, int dst_column, double f0, double f1) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Init, Provenance{});
}
void Init_Extremes_From_Values_Ref(const AppResultView* src, int src_column, int count,
                                   const ExtrBlockView* dst, int first_row, int dst_column, double f0,
                                   double f1, const ExtrInfoRef* ref0, const ExtrInfoRef* ref1,
                                   ExtrInfoTable* table) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Init, With_Refs(ref0, ref1, table));
}
void Init_Extremes_From_Values_Info(const AppResultView* src, int src_column, int count,
                                    const ExtrBlockView* dst, int first_row, int dst_column, double f0,
                                    double f1, ExtrInfoTable* src_table, ExtrInfoTable* dst_table) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Init,
              With_Info(src_table, dst_table));
}
void Add_Values_To_Extremes(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                            int first_row, int dst_column, double f0, double f1) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Add, Provenance{});
}
void Add_Values_To_Extremes_Ref(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                                int first_row, int dst_column, double f0, double f1, const ExtrInfoRef* ref0,
                                const ExtrInfoRef* ref1, ExtrInfoTable* table) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Add, With_Refs(ref0, ref1, table));
}
void Extremise_Values(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                      int first_row, int dst_column, double f0, double f1) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Extremise, Provenance{});
}
void Extremise_Values_Ref(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                          int first_row, int dst_column, double f0, double f1, const ExtrInfoRef* ref0,
                          const ExtrInfoRef* ref1, ExtrInfoTable* table) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Extremise,
              With_Refs(ref0, ref1, table));
}
void Extremise_Values_Info(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                           int first_row, int dst_column, double f0, double f1, ExtrInfoTable* src_table,
                           ExtrInfoTable* dst_table) {
  Fold_Values(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Extremise,
              With_Info(src_table, dst_table));
}

void Init_Extremes_From_Values_Masked(const AppResultView* src, int src_column, int count,
                                      const ExtrBlockView* dst, int first_row, int dst_column,
                                      const int* src_flags, int* dst_flags) {
  Fold_Values_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, false,
                     Provenance{});
}
void Init_Extremes_From_Values_Masked_Info(const AppResultView* src, int src_column, int count,
                                           const ExtrBlockView* dst, int first_row, int dst_column,
                                           const int* src_flags, int* dst_flags, ExtrInfoTable* src_table,
                                           ExtrInfoTable* dst_table) {
  Fold_Values_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, false,
                     With_Info(src_table, dst_table));
}
void Extremise_Values_Masked(const AppResultView* src, int src_column, int count, const ExtrBlockView* dst,
                             int first_row, int dst_column, const int* src_flags, int* dst_flags) {
  Fold_Values_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, true,
                     Provenance{});
}
void Extremise_Values_Masked_Info(const AppResultView* src, int src_column, int count,
                                  const ExtrBlockView* dst, int first_row, int dst_column,
                                  const int* src_flags, int* dst_flags, ExtrInfoTable* src_table,
                                  ExtrInfoTable* dst_table) {
  Fold_Values_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, true,
                     With_Info(src_table, dst_table));
}

void Init_Extremes_From_Extremes(const ExtrBlockView* src, int src_column, int count, const ExtrBlockView* dst,
                                 int first_row, int dst_column, double f0, double f1) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Init, Provenance{});
}
void Init_Extremes_From_Extremes_Info(const ExtrBlockView* src, int src_column, int count,
                                      const ExtrBlockView* dst, int first_row, int dst_column, double f0,
                                      double f1, ExtrInfoTable* src_table, ExtrInfoTable* dst_table) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Init,
                With_Info(src_table, dst_table));
}
void Add_Extremes_To_Extremes(const ExtrBlockView* src, int src_column, int count, const ExtrBlockView* dst,
                              int first_row, int dst_column, double f0, double f1) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Add, Provenance{});
}
void Add_Extremes_To_Extremes_Info(const ExtrBlockView* src, int src_column, int count,
                                   const ExtrBlockView* dst, int first_row, int dst_column, double f0,
                                   double f1, ExtrInfoTable* src_table, ExtrInfoTable* dst_table) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Add,
                With_Info(src_table, dst_table));
}
void Extremise_Extremes(const ExtrBlockView* src, int src_column, int count, const ExtrBlockView* dst,
                        int first_row, int dst_column, double f0, double f1) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Extremise, Provenance{});
}
void Extremise_Extremes_Info(const ExtrBlockView* src, int src_column, int count, const ExtrBlockView* dst,
                             int first_row, int dst_column, double f0, double f1, ExtrInfoTable* src_table,
                             ExtrInfoTable* dst_table) {
  Fold_Extremes(src, src_column, count, dst, first_row, dst_column, f0, f1, Op::Extremise,
                With_Info(src_table, dst_table));
}
void Init_Extremes_From_Extremes_Masked(const ExtrBlockView* src, int src_column, int count,
                                        const ExtrBlockView* dst, int first_row, int dst_column,
                                        const int* src_flags, int* dst_flags) {
  Fold_Extremes_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, false,
                       Provenance{});
}
void Init_Extremes_From_Extremes_Masked_Info(const ExtrBlockView* src, int src_column, int count,
                                             const ExtrBlockView* dst, int first_row, int dst_column,
                                             const int* src_flags, int* dst_flags, ExtrInfoTable* src_table,
                                             ExtrInfoTable* dst_table) {
  Fold_Extremes_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, false,
                       With_Info(src_table, dst_table));
}
void Extremise_Extremes_Masked(const ExtrBlockView* src, int src_column, int count, const ExtrBlockView* dst,
                               int first_row, int dst_column, const int* src_flags, int* dst_flags) {
  Fold_Extremes_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, true,
                       Provenance{});
}
void Extremise_Extremes_Masked_Info(const ExtrBlockView* src, int src_column, int count,
                                    const ExtrBlockView* dst, int first_row, int dst_column,
                                    const int* src_flags, int* dst_flags, ExtrInfoTable* src_table,
                                    ExtrInfoTable* dst_table) {
  Fold_Extremes_Masked(src, src_column, count, dst, first_row, dst_column, src_flags, dst_flags, true,
                       With_Info(src_table, dst_table));
}
