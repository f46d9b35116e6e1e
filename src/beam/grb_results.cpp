// The element library's results after a solve (see grb_element.h): the element state vector
// from the solution, the node forces, the values at a result point and at a support.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/clc_dula_results.h"
#include "beam/grb_library.h"

namespace grb {

// ---- results -----------------------------------------------------------------------------

void End_State(const GrbElement* e, const double* u, const double* F, double sign, const double* p, double* S) {
  const GrbModel& m = M();
  const double L = e->L_true;
  const int* ix = m.index_of;
  if (m.flags & GRB_BENDING_XZ) {
    S[2] = S[16] = u[ix[2]];
    S[4] = S[18] = -L * u[ix[4]];
    S[9] = sign * F[ix[2]];
    S[11] = sign * F[ix[4]];
    S[23] = -L * p[ix[2]];
    S[25] = L * (S[9] - p[ix[4]]);
  }
  if (m.flags & GRB_BENDING_XY) {
    S[1] = S[15] = u[ix[1]];
    S[5] = S[19] = L * u[ix[5]];
    S[8] = sign * F[ix[1]];
    S[12] = sign * F[ix[5]];
    S[22] = -L * p[ix[1]];
    S[26] = -L * (S[8] + p[ix[5]]);
  }
  if (m.flags & GRB_AXIAL) {
    S[0] = S[14] = u[ix[0]];
    S[7] = sign * F[ix[0]];
    S[21] = -L * p[ix[0]];
  }
  if (m.flags & (GRB_TORSION | GRB_WARPING)) {
    S[3] = S[17] = u[ix[3]];
    S[10] = sign * F[ix[3]];
    S[24] = -L * p[ix[3]];
  }
  if (m.flags & GRB_WARPING) {
    S[6] = S[20] = -L * u[ix[6]];
    S[13] = sign * F[ix[6]];
  }
}

void Store_Solution(ClcDulaSectionData* s, int R, const double* a, const double* b, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1 || static_cast<int>(e->records.size()) != R) return;
  const int n = N(), E = 2 * n;
  for (int i = 0; i < R; ++i) {
    GrbLastfall& r = e->records[i];
    double d[2 * GRB_MAX_DOF], ds[2 * GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) {
      d[j] = a[j * stride + i * step];
      d[n + j] = b[j * stride + i * step];
    }
    std::copy(d, d + E, ds);
    if (r.flags & GRB_LF_STUEV)
      for (int j = 0; j < n; ++j) d[j] += r.stuev[0][j], d[n + j] += r.stuev[1][j];
    std::copy(d, d + E, r.u);
    for (int j = 0; j < E; ++j) {
      double v = 0.0;
      for (int k = 0; k < E; ++k) v += e->K0[k * E + j] * r.u[k];
      r.F[j] = v - r.P[j];
    }
    double q[2][GRB_MAX_DOF] = {};
    if (r.flags & GRB_LF_LOAD1)
      for (int j = 0; j < n; ++j) q[0][j] = r.load1[0][j], q[1][j] = r.load1[1][j];
    if (e->springs != nullptr && (e->springs->flags & 4)) {
      const GrbFederMatrizen& sp = *e->springs;
      for (int j = 0; j < E; ++j) {
        double v = 0.0;
        for (int k = 0; k < E; ++k) v += sp.K[k * E + j] * ds[k];
        r.F[j] += v;
      }
      for (int j = 0; j < n; ++j) {
        double v1 = 0.0, v2 = 0.0;
        for (int k = 0; k < n; ++k) v1 += sp.Ka[k * n + j] * ds[k], v2 += sp.Ke[k * n + j] * ds[n + k];
        q[0][j] -= v1;
        q[1][j] -= v2;
      }
    }
    std::fill(r.S, r.S + GRB_STATE_SLOTS + 2, 0.0);
    End_State(e, r.u, r.F, -1.0, q[0], r.S);
    End_State(e, r.u + n, r.F + n, 1.0, q[1], r.S + 28);
  }
}

void Node_Forces(ClcDulaSectionData* s, int R, double* a, double* b, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1) return;
  const int n = N();
  const int count = std::min(R, static_cast<int>(e->records.size()));
  for (int i = 0; i < count; ++i) {
    const GrbLastfall& r = e->records[i];
    for (int j = 0; j < n; ++j) {
      double g1 = r.F[j], g2 = r.F[n + j];
      if (r.flags & GRB_LF_NODAL) g1 -= r.nodal[0][j], g2 -= r.nodal[1][j];
      a[j * stride + i * step] += g1;
      b[j * stride + i * step] += g2;
    }
  }
}

void Point_Results(ClcDulaSectionData* s, double x, double* row, int R, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1 || R <= 0) return;
  const GrbModel& m = M();
  const int n = m.n;
  const double Ls = s->xe - s->xa;
  const double xi = Ls != 0.0 ? (x - s->xa) / Ls : 0.0;
  const double L = e->L_true;
  const double inverse = L != 0.0 ? 1.0 / L : 0.0;
  const int count = std::min(R, static_cast<int>(e->records.size()));
  const bool springs = e->springs != nullptr && (e->springs->flags & 4);
  const int torque = (m.flags & (GRB_TORSION | GRB_WARPING)) ? ClcDula_GetExtraValueIndex(0) : -1;
  GrbPointShape shape;
  Grb_PointShapeAt(xi, &shape);
  for (int i = 0; i < count; ++i) {
    double field[GRB_FIELD_SLOTS];
    Grb_InterpolateWithShape(&shape, e->records[i].S, field);
    double disp[7] = {field[0], field[1], field[2], field[3], -field[4] * inverse, field[5] * inverse, -field[6] * inverse};
    double* out = row + i * step;
    for (int j = 0; j < n; ++j) {
      const int c = m.components[j];
      const double d = disp[c], f = field[7 + c];
      out[j * stride] = d;
      out[(n + j) * stride] = f;
      out[(2 * n + j) * stride] = d;
      out[(3 * n + j) * stride] = f;
    }
    if (springs) {
      double dof[GRB_MAX_DOF];
      for (int j = 0; j < n; ++j) dof[j] = disp[m.components[j]];
      for (int j = 0; j < n; ++j) {
        double s1 = 0.0, s2 = 0.0;
        for (int k = 0; k < n; ++k) s1 += e->springs->Ka[k * n + j] * dof[k], s2 += e->springs->Ke[k * n + j] * dof[k];
        out[(4 * n + j) * stride] = (1.0 - xi) * s1 + xi * s2;
      }
    }
    if (torque >= 0) {
      out[torque * stride] = field[10];
      for (int k = 1; k < 4; ++k) out[(torque + k) * stride] = 0.0;
    }
  }
}

void Support_Results(ClcDulaSectionData* s, int R, const double* u, int us, int ut, const double* F, int fs, int ft,
                     double* values, int vs, int vt) {
  if (s == nullptr) return;
  const int n = N();
  for (int i = 0; i < R; ++i)
    for (int j = 0; j < n; ++j) {
      values[i * vt + j * vs] = u[j * us + i * ut];
      values[i * vt + (n + j) * vs] = F[j * fs + i * ft];
    }
}

}  // namespace grb
