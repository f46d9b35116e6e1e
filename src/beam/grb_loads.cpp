// The element library's loads (see grb_element.h): the load items and element-side load
// records, the application of a load piece to its element's load-case record, and the
// right-hand side of an element.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace grb {

// ---- load records ------------------------------------------------------------------------

GrbLast* Item_Of(const ClcDulaLoadData* l) { return l != nullptr ? static_cast<GrbLast*>(l->values) : nullptr; }
GrbElementLast* Piece_Of(const ClcDulaLoadData* l) {
  return l != nullptr ? static_cast<GrbElementLast*>(l->unused_1) : nullptr;
}

void Grb_InitLoad(ClcDulaLoadData* l) {
  if (l != nullptr) Attach<GrbElementLast>(Item_Of(l), l->unused_1, &GrbElementLast::load_class);
}

void Grb_FreeLoad(ClcDulaLoadData* l) {
  if (l != nullptr) Release<GrbElementLast, GrbLast>(l->values, l->unused_1);
}

void Grb_StuevValues(int, void* values, double* out) {
  const GrbLast* item = static_cast<const GrbLast*>(values);
  if (item == nullptr || item->type != 4) return;
  for (int i = 0; i < N(); ++i) out[i] += 0.001 * item->start[i];
}

void Prepare_Piece(ClcDulaLoadData* l, GrbElement* e, GrbElementLast* p) {
  const GrbLast* item = Item_Of(l);
  const int n = N();
  const double xa = l->ra, xe = l->re;
  p->load_class = item->type;
  const double lambda = e->L_true != 0.0 ? e->L / e->L_true : 1.0;
  auto lerp = [&](const double* a, const double* b, double t, double* out, int count, double factor) {
    for (int i = 0; i < count; ++i) out[i] = factor * (a[i] * (1.0 - t) + b[i] * t);
  };
  switch (item->type) {
    case 1:
    case 4:
    case 5: {
      const double t = l->side == CLCDULA_SIDE_END ? 1.0 : 0.0;
      lerp(item->start, item->end, t, p->start, n, 1.0);
      std::copy(p->start, p->start + n, p->end);
      lerp(item->start_vector, item->end_vector, t, p->start_point, 3, 1.0);
      std::copy(p->start_point, p->start_point + 3, p->end_point);
      break;
    }
    case 10:
      p->load_class = 2;
      lerp(item->start, item->end, xa, p->start, n, lambda * e->sv[0][GRB_SV_A]);
      lerp(item->start, item->end, xe, p->end, n, lambda * e->sv[1][GRB_SV_A]);
      // At the centroid, relative to the reference point of the element.
      p->start_point[0] = p->end_point[0] = 0.0;
      p->start_point[1] = e->sv[0][2] - e->sv[0][10];
      p->start_point[2] = e->sv[0][3] - e->sv[0][11];
      p->end_point[1] = e->sv[1][2] - e->sv[1][10];
      p->end_point[2] = e->sv[1][3] - e->sv[1][11];
      break;
    case 6: {
      // Nodal displacements of the load's range, carried to the section's ends by the beam's
      // own shape functions over the range length (Hermite for the deflections with their
      // rotations, linear for u and the twist).
      const double range = xe - xa;
      if (!(range > 0.0)) {
        std::copy(item->start, item->start + n, p->start);
        std::copy(item->start, item->start + n, p->end);
      } else {
        const double Lr = (l->section->xe - l->section->xa) / range;
        Grb_InterpolateDisplacements(item->start, item->end, p->start, Lr, xa);
        Grb_InterpolateDisplacements(item->start, item->end, p->end, Lr, xe);
      }
      std::fill(p->start_point, p->start_point + 3, 0.0);
      std::fill(p->end_point, p->end_point + 3, 0.0);
      // Into element axes with the node blocks of T.
      if (Uses_Transformation(e)) {
        const int E = 2 * n;
        double d[2 * GRB_MAX_DOF];
        for (int j = 0; j < n; ++j) d[j] = p->start[j], d[n + j] = p->end[j];
        Multiply(e->T, d, E, true);
        for (int j = 0; j < n; ++j) p->start[j] = d[j], p->end[j] = d[n + j];
      }
      break;
    }
    case 3:
      lerp(item->start, item->end, xa, p->start, n, 1.0);
      lerp(item->start, item->end, xe, p->end, n, 1.0);
      lerp(item->start_vector, item->end_vector, xa, p->start_point, 3, 1.0);
      lerp(item->start_vector, item->end_vector, xe, p->end_point, 3, 1.0);
      break;
    default:
      // Per length of the true (inclined) axis.
      lerp(item->start, item->end, xa, p->start, n, lambda);
      lerp(item->start, item->end, xe, p->end, n, lambda);
      lerp(item->start_vector, item->end_vector, xa, p->start_point, 3, 1.0);
      lerp(item->start_vector, item->end_vector, xe, p->end_point, 3, 1.0);
  }
  // Ordinates and points of application (relative to the beam's axis at the node) from the
  // reference directions into the element's axes, turned by R.
  if (item->type != 6 && (e->flags & GRB_EL_DIRECTIONS)) {
    for (int k = 0; k < 2; ++k) {
      double* values = k == 0 ? p->start : p->end;
      double* point = k == 0 ? p->start_point : p->end_point;
      double c[11], turned[11];
      Spread(values, c);
      Grb_RotateLoadVectors(e->R, nullptr, c, point, turned, item->type == 10 ? nullptr : point, 11);
      Gather(turned, values);
    }
  }
  // Warping ordinates of the points of single and distributed loads, at their place in the
  // section (the point plus the section's reference point, through which the axis runs).
  p->start_omega = p->end_omega = 0.0;
  if (item->type == 1 || item->type == 2) {
    for (int k = 0; k < 2; ++k) {
      const double* point = k == 0 ? p->start_point : p->end_point;
      double omega = 0.0;
      Grb_WarpOrdinate(l->section, e->sv[k], &omega, k, point[1] + e->sv[k][10], point[2] + e->sv[k][11]);
      (k == 0 ? p->start_omega : p->end_omega) = omega;
    }
  }
  p->state = 1;
}

int Grb_ApplyLoad(ClcDulaLoadData* l, int i, double f) {
  if (State().step != 0 || l == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(l->section);
  GrbElementLast* p = Piece_Of(l);
  if (e == nullptr || p == nullptr || Item_Of(l) == nullptr || i < 0 || i >= static_cast<int>(e->records.size())) return 0;
  if (p->state != 1) Prepare_Piece(l, e, p);
  GrbLastfall& r = e->records[i];
  const int side = l->side;
  // The two load arrays of a flag, zeroed when the flag is set first.
  auto touch = [&r](int flag, double (&arrays)[2][GRB_MAX_DOF]) {
    if (!(r.flags & flag)) std::memset(arrays, 0, sizeof arrays);
    r.flags |= flag;
  };
  // In second-order mode forces off the axis also fill the load-stiffness matrices.
  GrbLastSteifigkeit* ks =
      Second_Order() && i < static_cast<int>(e->load_stiffness.size()) ? &e->load_stiffness[i] : nullptr;
  auto lever = [&](double* K) {
    if (ks == nullptr) return static_cast<double*>(nullptr);
    r.flags |= GRB_LF_LOAD_STIFFNESS;
    return K;
  };
  const int n = N();
  // A distributed load that covers the element in part: its own exact equivalent nodal loads
  // (forces on the axis; the lever of a load off the axis takes no second-order stiffness here).
  if (p->load_class == 2 && (l->free_start > 0.0 || l->free_end > 0.0)) {
    double qa[GRB_MAX_DOF] = {}, qb[GRB_MAX_DOF] = {}, v[2 * GRB_MAX_DOF] = {};
    Grb_ShiftLoadVector(p->start, p->start_point, qa, p->start_omega, f, nullptr, n, 0);
    Grb_ShiftLoadVector(p->end, p->end_point, qb, p->end_omega, f, nullptr, n, 0);
    if (Grb_PartialLoadVector(qa, qb, l->free_start, 1.0 - l->free_end, e->L_true, v) != 0) {
      if (!(r.flags & GRB_LF_PARTIAL)) {
        std::memset(r.partial, 0, sizeof r.partial);
        std::memset(r.partial_q, 0, sizeof r.partial_q);
        r.partial_loads.clear();
      }
      r.flags |= GRB_LF_PARTIAL;
      Vec_Add(v, r.partial, 2 * n);
      GrbLastfall::Teillast piece{l->free_start, 1.0 - l->free_end, {}, {}};
      std::copy(qa, qa + n, piece.qa);
      std::copy(qb, qb + n, piece.qb);
      r.partial_loads.push_back(piece);
      if (l->free_start == 0.0) Vec_Add(qa, r.partial_q[0], n);
      if (l->free_end == 0.0) Vec_Add(qb, r.partial_q[1], n);
      return 1;
    }
  }
  switch (p->load_class) {
    case 1:
      if (side != CLCDULA_SIDE_START && side != CLCDULA_SIDE_END) return 0;
      touch(GRB_LF_NODAL, r.nodal);
      if (side == CLCDULA_SIDE_START)
        Grb_ShiftLoadVector(p->start, p->start_point, r.nodal[0], p->start_omega, f,
                            lever(ks ? ks->nodal[0] : nullptr), n, 0);
      else
        Grb_ShiftLoadVector(p->end, p->end_point, r.nodal[1], p->end_omega, f,
                            lever(ks ? ks->nodal[1] : nullptr), n, 0);
      r.flags |= GRB_LF_NODAL;
      return 1;
    case 2:
      touch(GRB_LF_LOAD1, r.load1);
      Grb_ShiftLoadVector(p->start, p->start_point, r.load1[0], p->start_omega, f,
                          lever(ks ? ks->load1[0] : nullptr), n, 0);
      Grb_ShiftLoadVector(p->end, p->end_point, r.load1[1], p->end_omega, f,
                          lever(ks ? ks->load1[1] : nullptr), n, 0);
      r.flags |= GRB_LF_LOAD1;
      return 1;
    case 3: {
      const double a = f * e->alpha_t;
      touch(GRB_LF_LOAD2, r.load2);
      Grb_ShiftAxialForce(p->start, p->start_point, r.load2[0], a);
      Grb_ShiftAxialForce(p->end, p->end_point, r.load2[1], a);
      r.flags |= GRB_LF_LOAD2;
      return 1;
    }
    case 4:
    case 5: {
      double factor = 0.001 * f;
      if (p->load_class == 5 && side == CLCDULA_SIDE_END) factor = -factor;
      if (side != CLCDULA_SIDE_START && side != CLCDULA_SIDE_END) return 0;
      touch(GRB_LF_STUEV, r.stuev);
      if (side == CLCDULA_SIDE_START)
        Grb_ShiftLoadVector(p->start, p->start_point, r.stuev[0], 0.0, factor, nullptr, n, 1);
      else
        Grb_ShiftLoadVector(p->end, p->end_point, r.stuev[1], 0.0, factor, nullptr, n, 1);
      r.flags |= GRB_LF_STUEV;
      return 1;
    }
    case 6:
      // Initial deformation (mm, mrad): without second-order terms it causes no forces, with
      // them the element works in the chord of its displaced nodes and its bow between them
      // loads it through the geometric terms (Grb_ElementStiffness).
      touch(GRB_LF_GEOMETRY, r.geometry);
      for (int j = 0; j < n; ++j) {
        r.geometry[0][j] += 0.001 * f * p->start[j];
        r.geometry[1][j] += 0.001 * f * p->end[j];
      }
      return 1;
    default: return 0;
  }
}

}  // namespace grb

int Grb_ElementLoadVector(ClcDulaSectionData* s, int i, double* out) {
  using namespace grb;
  const int n = N(), E = 2 * n;
  std::fill(out, out + E, 0.0);
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1 || i < 0 || i >= static_cast<int>(e->records.size())) return 0;
  GrbLastfall& r = e->records[i];
  std::fill(r.P, r.P + E, 0.0);
  const bool iteration = (State().mode & GRB_MODE_ITERATION) != 0;
  if (!(r.flags & GRB_LF_LOADS) && !iteration) return 0;
  double w[2 * GRB_MAX_DOF] = {};
  if (r.flags & GRB_LF_LOADS) {
    // The loads keep their direction in space while the chord of the deformed geometry turns.
    if (Second_Order() && (r.flags & GRB_LF_GEOMETRY)) Grb_RotateLoadsToChord(&r, e->L_true);
    double v[2 * GRB_MAX_DOF];
    if (r.flags & GRB_LF_LOAD1) {
      if (!e->load_matrix_ready) {
        for (int k = 0; k < E; ++k) {
          double unit[2][GRB_MAX_DOF] = {};
          unit[k / n][k % n] = 1.0;
          Grb_ElementVector(s, e, unit[0], unit[1], Grb_LoadIntegrand, v);
          for (int j = 0; j < E; ++j) e->load_matrix[j * E + k] = v[j];
        }
        e->load_matrix_ready = 1;
      }
      double q[2 * GRB_MAX_DOF];
      Vec_Copy(r.load1[0], q, n);
      Vec_Copy(r.load1[1], q + n, n);
      Mat_MulVec(e->load_matrix, E, q, v, E);
      Vec_Add(v, r.P, E);
    }
    if (r.flags & GRB_LF_LOAD2) {
      Grb_ElementVector(s, e, r.load2[0], r.load2[1], Grb_StrainLoadIntegrand, v);
      Vec_Add(v, r.P, E);
    }
    if (r.flags & GRB_LF_PARTIAL) Vec_Add(r.partial, r.P, E);
    Vec_Copy(r.P, w, E);
    if (r.flags & GRB_LF_STUEV) {
      double d[2 * GRB_MAX_DOF];
      Vec_Copy(r.stuev[0], d, n);
      Vec_Copy(r.stuev[1], d + n, n);
      Mat_TransMulVec(e->K0, E, d, v, E);
      Vec_Sub(v, w, E);
    }
    if (r.flags & GRB_LF_NODAL) {
      Vec_Add(r.nodal[0], w, n);
      Vec_Add(r.nodal[1], w + n, n);
    }
  }
  // The residual of the iteration: less the internal forces of the state (the element vector).
  if (iteration) Vec_Sub(e->f, w, E);
  if (const GrbSehne* c = Chord_Of(e, i)) Multiply(c->C, w, E);
  if (Uses_Transformation(e)) Multiply(e->T, w, E);
  std::copy(w, w + E, out);
  return 1;
}

int Grb_PartialLoadVector(const double* qa, const double* qb, double c0, double c1, double L, double* out) {
  using namespace grb;
  const GrbModel& m = M();
  const int n = m.n;
  if (m.flags & (GRB_TORSION | GRB_WARPING)) return 0;
  for (int c : {3, 4, 5, 6})
    if (m.selected[c] && (qa[m.index_of[c]] != 0.0 || qb[m.index_of[c]] != 0.0)) return 0;
  if (!(c1 > c0) || !(L > 0.0)) return 1;
  // Gauss-Legendre, 3 points on [-1, 1].
  constexpr double Point[3] = {-0.77459666924148338, 0.0, 0.77459666924148338};
  constexpr double Weight[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  const double half = 0.5 * (c1 - c0);
  for (int g = 0; g < 3; ++g) {
    const double xi = c0 + half * (1.0 + Point[g]);
    const double t = (xi - c0) / (c1 - c0);
    const double w = Weight[g] * half * L;  // dx = L dξ
    const double x2 = xi * xi, x3 = x2 * xi;
    const double H1 = 1 - 3 * x2 + 2 * x3, H2 = L * (xi - 2 * x2 + x3), H3 = 3 * x2 - 2 * x3, H4 = L * (x3 - x2);
    auto q = [&](int c) { return m.selected[c] ? qa[m.index_of[c]] * (1.0 - t) + qb[m.index_of[c]] * t : 0.0; };
    if (m.selected[0]) {
      const int i = m.index_of[0];
      out[i] += w * (1.0 - xi) * q(0);
      out[n + i] += w * xi * q(0);
    }
    // u_z with φ_y = −u_z': the rotation's shape functions are −H2, −H4.
    if (m.selected[2]) {
      const int i = m.index_of[2];
      out[i] += w * H1 * q(2);
      out[n + i] += w * H3 * q(2);
      if (m.selected[4]) {
        out[m.index_of[4]] -= w * H2 * q(2);
        out[n + m.index_of[4]] -= w * H4 * q(2);
      }
    }
    // u_y with φ_z = u_y'.
    if (m.selected[1]) {
      const int i = m.index_of[1];
      out[i] += w * H1 * q(1);
      out[n + i] += w * H3 * q(1);
      if (m.selected[5]) {
        out[m.index_of[5]] += w * H2 * q(1);
        out[n + m.index_of[5]] += w * H4 * q(1);
      }
    }
  }
  return 1;
}

GrbLast* Grb_NewLoadItem(int type) {
  const int n = Grb_Model().n;
  const size_t size = sizeof(GrbLast) + sizeof(double) * (2 * static_cast<size_t>(n) + 6);
  GrbLast* item = static_cast<GrbLast*>(QWTMalloc(__FILE__, __LINE__, "null", size));
  if (item == nullptr) CalcMsg_OutOfMemory();
  std::memset(item, 0, size);
  double* d = reinterpret_cast<double*>(item + 1);
  item->type = type;
  item->start = d;
  item->end = d + n;
  item->start_vector = d + 2 * n;
  item->end_vector = d + 2 * n + 3;
  return item;
}

void Grb_SetLoadOrdinates(GrbLast* item, const double* start, const double* start_vector, const double* end,
                          const double* end_vector) {
  const GrbModel& m = Grb_Model();
  for (int c = 0; c < 11; ++c) {
    const int i = m.index_of[c];
    if (i < 0 || i >= m.n) continue;
    item->start[i] = start != nullptr ? start[c] : 0.0;
    item->end[i] = end != nullptr ? end[c] : 0.0;
  }
  for (int k = 0; k < 3; ++k) {
    item->start_vector[k] = start_vector != nullptr ? start_vector[k] : 0.0;
    item->end_vector[k] = end_vector != nullptr ? end_vector[k] : 0.0;
  }
}

