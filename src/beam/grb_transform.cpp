// Transformations of the element library (see grb_transform.h).
#include "beam/grb_transform.h"

#include <algorithm>
#include <cmath>

#include "beam/grb_model.h"

namespace {

// A square matrix worked on by column operations.
struct Columns {
  // Square matrix in row-major storage, changed in place; each column stands for one DOF, so a
  // column operation alters that DOF's entry in every row.
  double* A;
  int size;  // rows = columns = row stride
  // Skips a zero factor and any unselected component (column −1), so callers can pass Column()
  // results without checking them.
  void Add(int target, int source, double a) const {
    if (a == 0.0 || target < 0 || source < 0) return;
    for (int r = 0; r < size; ++r) A[r * size + target] += a * A[r * size + source];
  }
  // Both old entries are read before either is written, so the second column uses the first
  // column's old value. With c = 0 and s = 1, first becomes second and second becomes −first.
  void Rotate(int first, int second, double c, double s) const {
    if (first < 0 || second < 0) return;
    for (int r = 0; r < size; ++r) {
      const double a = A[r * size + first], b = A[r * size + second];
      A[r * size + first] = c * a + s * b;
      A[r * size + second] = c * b - s * a;
    }
  }
  // Overwrites the whole matrix, so any matrix passed in before is discarded.
  void Identity() const {
    std::fill(A, A + size * size, 0.0);
    for (int i = 0; i < size; ++i) A[i * size + i] = 1.0;
  }
};

// Column of component c at node k, −1 when the component is not selected.
int Column(const GrbTransformation* d, int c, int node) {
  // Node k's columns start at k × count. With count 7 and index 2 at node 1, this gives column 9.
  const int i = d->index_of[c];
  return i >= 0 && i < d->count ? i + node * d->count : -1;
}

// Each node turns by its own angle, and a zero angle is skipped. With nodes = 1, only angle1 is
// used.
void Rotate_Pairs(const GrbTransformation* d, const Columns& m, int nodes, int a, int b, int p, int q) {
  for (int k = 0; k < nodes; ++k) {
    const double angle = k == 0 ? d->angle1 : d->angle2;
    if (angle == 0.0) continue;
    const double c = std::cos(angle), s = std::sin(angle);
    m.Rotate(Column(d, a, k), Column(d, b, k), c, s);
    m.Rotate(Column(d, p, k), Column(d, q, k), c, s);
  }
}

// Inclination of the axis from node 1 to node 2 by the offsets' difference: first in x-z, then
// in x-y; the true length of the inclined axis is returned.
double Incline(const GrbTransformation* d, const Columns& m, int nodes) {
  // The x-z step comes first and gives l = √(L² + dz²); the x-y step then builds on that l.
  // Example: L = 3, dz = 4 gives l = 5, c = 0.6, s = 0.8.
  const double dz = d->e2[2] - d->e1[2], dy = d->e2[1] - d->e1[1];
  double l = d->L;
  if (dz != 0.0) {
    l = std::sqrt(d->L * d->L + dz * dz);
    const double c = d->L / l, s = dz / l;
    for (int k = 0; k < nodes; ++k) {
      m.Rotate(Column(d, 0, k), Column(d, 2, k), c, s);
      m.Rotate(Column(d, 3, k), Column(d, 5, k), c, s);
    }
  }
  if (dy != 0.0) {
    const double l2 = std::sqrt(l * l + dy * dy);
    const double c = l / l2, s = dy / l2;
    for (int k = 0; k < nodes; ++k) {
      m.Rotate(Column(d, 0, k), Column(d, 1, k), c, s);
      m.Rotate(Column(d, 3, k), Column(d, 4, k), c, s);
    }
    l = l2;
  }
  return l;
}

// Each displacement column gains the offset lever arm times a rotation column. The θ' couplings
// apply only when θ' is selected, that is when col(6) ≥ 0.
void Offset(const GrbTransformation* d, const Columns& m, int nodes) {
  for (int k = 0; k < nodes; ++k) {
    const double* e = k == 0 ? d->e1 : d->e2;
    auto col = [&](int c) { return Column(d, c, k); };
    if (d->operations & GRB_T_OFFSET) {
      m.Add(col(2), col(4), -e[0]);
      m.Add(col(0), col(4), e[2]);
      m.Add(col(0), col(5), -e[1]);
      m.Add(col(1), col(5), e[0]);
      m.Add(col(1), col(3), -e[2]);
      m.Add(col(2), col(3), e[1]);
      if (col(6) >= 0) {
        m.Add(col(5), col(6), e[2]);
        m.Add(col(4), col(6), e[1]);
        m.Add(col(0), col(6), -e[3]);
      }
    }
    // When only this bit is set, column u gains e_ω times column θ' and no other offset terms
    // apply.
    if (d->operations & GRB_T_WARP_OFFSET) m.Add(col(0), col(6), e[3]);
  }
}

// The operations of one call, in this order: identity, the three rotations, the inclination,
// the offsets.
void Apply(const GrbTransformation* d, double* A, int nodes, double* length) {
  // Column operations do not commute, so the fixed order below sets the result: identity,
  // rotations, inclination, offsets.
  const Columns m{A, nodes * d->count};
  if (d->operations & GRB_T_IDENTITY) m.Identity();
  if (d->operations & GRB_T_ROTATE_X) Rotate_Pairs(d, m, nodes, 1, 2, 4, 5);
  if (d->operations & GRB_T_ROTATE_Y) Rotate_Pairs(d, m, nodes, 2, 0, 5, 3);
  if (d->operations & GRB_T_ROTATE_Z) Rotate_Pairs(d, m, nodes, 0, 1, 3, 4);
  // Stays L unless the inclination bit is set.
  double l = d->L;
  if (d->operations & GRB_T_INCLINE) l = Incline(d, m, nodes);
  if (d->operations & (GRB_T_OFFSET | GRB_T_WARP_OFFSET)) Offset(d, m, nodes);
  if (length != nullptr) *length = l;
}

}  // namespace

void Grb_TransformMatrix(const GrbTransformation* d, double* A, double* length) {
  // A null descriptor or null matrix does nothing and leaves *length untouched.
  if (d == nullptr || A == nullptr) return;
  Apply(d, A, 2, length);
}

void Grb_TransformNodeMatrix(const GrbTransformation* d, double* A) {
  if (d == nullptr || A == nullptr) return;
  Apply(d, A, 1, nullptr);
}

void Grb_TransformDirections(const GrbTransformation* d, double* A, double* length) {
  if (d == nullptr || A == nullptr) return;
  const Columns m{A, 3};
  if (d->operations & GRB_T_IDENTITY) m.Identity();
  // Both angles enter as their mean. For example, 0.1 and 0.3 give 0.2.
  const double mean = (d->angle1 + d->angle2) / 2;
  if (mean != 0.0) {
    const double c = std::cos(mean), s = std::sin(mean);
    if (d->operations & GRB_T_ROTATE_X) m.Rotate(1, 2, c, s);
    if (d->operations & GRB_T_ROTATE_Y) m.Rotate(2, 0, c, s);
    if (d->operations & GRB_T_ROTATE_Z) m.Rotate(0, 1, c, s);
  }
  double l = d->L;
  if (d->operations & GRB_T_INCLINE) {
    // The inclination of the node matrices on the directions u, v, w alone.
    static constexpr int DIRECTIONS[11] = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1};
    // Works on a copy, so the caller's index_of and count stay unchanged.
    GrbTransformation t = *d;
    t.index_of = DIRECTIONS;
    t.count = 3;
    l = Incline(&t, m, 1);
  }
  if (length != nullptr) *length = l;
}

GrbTransformation Grb_ProblemTransformation(int operations, double L) {
  // Offsets and angles keep their zero member defaults.
  GrbTransformation d;
  d.operations = operations;
  d.L = L;
  d.index_of = Grb_Model().index_of;
  d.count = Grb_Model().n;
  return d;
}

void Grb_RotateSectionValues(const double* Ri, double* sv) {
  // l is Ri(0,0), and m, o, v, w form Ri's lower 2 × 2 block. An identity-like rotation returns
  // with sv unchanged.
  const double l = Ri[0], m = Ri[4], o = Ri[5], v = Ri[7], w = Ri[8];
  if (l == 1.0 && m == 1.0 && o == 0.0 && v == 0.0 && w == 1.0) return;
  for (int k : {6, 7, 8, 18, 21, 22, 25}) sv[k] *= l;
  // The three old values are saved first because each new value depends on all three of them.
  const double Iy = sv[14], Iz = sv[15], Iyz = sv[16];
  sv[15] = l * (m * m * Iz + 2 * m * o * Iyz + o * o * Iy);
  sv[14] = l * (v * v * Iz + 2 * v * w * Iyz + w * w * Iy);
  sv[16] = l * (m * v * Iz + o * w * Iy + (m * w + o * v) * Iyz);
  for (int k : {12, 19, 23}) {
    const double a = sv[k], b = sv[k + 1];
    sv[k] = l * (m * a + o * b);
    sv[k + 1] = l * (v * a + w * b);
  }
  // The two point pairs (2,3) and (4,5) turn about the reference point (sv[10], sv[11]), not about
  // the origin.
  const double yR = sv[10], zR = sv[11];
  for (int k : {2, 4}) {
    const double y = sv[k] - yR, z = sv[k + 1] - zR;
    sv[k] = yR + m * y + o * z;
    sv[k + 1] = zR + v * y + w * z;
  }
}

void Grb_RotateLoadVectors(const double* R, const double* origin, const double* values, const double* vector,
                           double* out_values, double* out_vector, int count) {
  // Builds Rᵀ·a in a temporary array, so a and b may be the same array.
  auto turn = [R](const double* a, double* b) {
    double t[3];
    for (int i = 0; i < 3; ++i) t[i] = R[0 * 3 + i] * a[0] + R[1 * 3 + i] * a[1] + R[2 * 3 + i] * a[2];
    std::copy(t, t + 3, b);
  };
  if (out_values != nullptr && values != nullptr) {
    // All count values are copied first, so values beyond the turned triples pass through
    // unchanged. With count < 3, nothing is turned.
    std::copy(values, values + count, out_values);
    if (count >= 3) turn(values, out_values);
    if (count >= 6) turn(values + 3, out_values + 3);
  }
  if (out_vector != nullptr && vector != nullptr) {
    turn(vector, out_vector);
    // The origin is subtracted after turning, in the element's axes.
    if (origin != nullptr)
      for (int i = 0; i < 3; ++i) out_vector[i] -= origin[i];
  }
}
