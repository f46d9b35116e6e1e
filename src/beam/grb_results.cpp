// The element library's results after a solve (see grb_element.h): the element state vector
// from the solution, the node forces, the values at a result point and at a support.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/clc_dula_results.h"
#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace grb {

// ---- results -----------------------------------------------------------------------------

// One node's half of the element state vector from its displacements u, end forces F (times
// the sign: −1 at the start node, +1 at the end node) and distributed loads p. In second-order
// mode the end forces are those of the undeformed directions (transverse force T = V − N φ),
// so the moment slopes take the axial force on the node's rotations: dM_y/dx = T_z + N φ,
// dM_z/dx = −T_y + N ψ, and the torque slope −(ψ V_z + φ V_y).
// u0, when given, is the node's initial deformation (relative to the element's chord): its
// rotations add to the node's own in the second-order terms. With warping, the slope of the
// bimoment is the warping torque T_ω = M_t − (G I_t + W) dθ/dx, W the Wagner term of the node
// (second-order theory with the problem's option, else 0), which goes to *wagner when given.
void Grb_ElementEndState(const GrbElement* e, const double* u, const double* u0, const double* F, double sign,
                         const double* p, double* S, int node, double* wagner) {
  const GrbModel& m = M();
  const double L = e->L_true;
  const int* ix = m.index_of;
  const bool second = Second_Order();
  const double Nx = (m.flags & GRB_AXIAL) ? sign * F[ix[0]] : 0.0;
  auto total = [&](int c) { return u[ix[c]] + (u0 != nullptr ? u0[ix[c]] : 0.0); };
  const double phi = (m.flags & GRB_BENDING_XZ) ? total(4) : 0.0;
  const double psi = (m.flags & GRB_BENDING_XY) ? total(5) : 0.0;
  if (m.flags & GRB_BENDING_XZ) {
    S[2] = S[16] = u[ix[2]];
    S[4] = S[18] = -L * u[ix[4]];
    S[9] = sign * F[ix[2]];
    S[11] = sign * F[ix[4]];
    S[23] = -L * p[ix[2]];
    S[25] = L * (S[9] - p[ix[4]] + (second ? Nx * phi : 0.0));
  }
  if (m.flags & GRB_BENDING_XY) {
    S[1] = S[15] = u[ix[1]];
    S[5] = S[19] = L * u[ix[5]];
    S[8] = sign * F[ix[1]];
    S[12] = sign * F[ix[5]];
    S[22] = -L * p[ix[1]];
    S[26] = L * ((second ? Nx * psi : 0.0) - (S[8] + p[ix[5]]));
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
    if (second) S[24] -= L * (psi * S[9] + phi * S[8]);
  }
  double W = 0.0;
  if (second && (m.flags & GRB_FLAG_WAGNER) && (m.flags & (GRB_TORSION | GRB_WARPING))) {
    double sv[GRB_SV_COUNT];
    std::copy(e->sv[node], e->sv[node] + GRB_SV_COUNT, sv);
    if (e->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(e->Ri, sv);
    if (m.flags & GRB_AXIAL) W += S[7] * sv[22];
    if (m.flags & GRB_BENDING_XZ) W += S[11] * sv[24];
    if (m.flags & GRB_BENDING_XY) W -= S[12] * sv[23];
    if (m.flags & GRB_WARPING) W += sign * F[ix[6]] * sv[25];
  }
  if (m.flags & GRB_WARPING) {
    S[6] = S[20] = -L * u[ix[6]];
    S[13] = sign * F[ix[6]];
    S[27] = L * S[10] - (e->G * e->sv[node][GRB_SV_IT] + W) * S[6];
  }
  if (wagner != nullptr) *wagner = W;
}

int Grb_StoreSolution(ClcDulaSectionData* s, int R, const double* a, const double* b, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1 || static_cast<int>(e->records.size()) != R) return 0;
  const int n = N(), E = 2 * n;
  for (int i = 0; i < R; ++i) {
    GrbLastfall& r = e->records[i];
    if (Iterating()) {
      Vec_Copy(r.u, r.u_prev, E);
      Vec_Copy(r.F, r.F_prev, E);
    }
    const GrbSehne* chord = Chord_Of(e, i);
    double d[2 * GRB_MAX_DOF], ds[2 * GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) {
      d[j] = a[j * stride + i * step];
      d[n + j] = b[j * stride + i * step];
    }
    if (Uses_Transformation(e)) Multiply(e->T, d, E, true);
    if (chord != nullptr) Multiply(chord->C, d, E, true);
    Vec_Copy(d, ds, E);
    if (r.flags & GRB_LF_STUEV) {
      Vec_Add(r.stuev[0], d, n);
      Vec_Add(r.stuev[1], d + n, n);
    }
    Vec_Copy(d, r.u, E);
    Mat_TransMulVec(e->K0, E, r.u, r.F, E);
    if (State().mode & GRB_MODE_ITERATION) Vec_Add(e->f, r.F, E);
    Vec_Sub(r.P, r.F, E);
    double q[2][GRB_MAX_DOF] = {};
    if (r.flags & GRB_LF_LOAD1) {
      for (int j = 0; j < n; ++j) q[0][j] = r.load1[0][j], q[1][j] = r.load1[1][j];
      // Off the axis the loads' moments follow the turned sections.
      if (const GrbLastSteifigkeit* ks = Load_Stiffness(e, i)) {
        Subtract_Transposed(ks->load1[0], r.u, q[0]);
        Subtract_Transposed(ks->load1[1], r.u + n, q[1]);
      }
    }
    if (r.flags & GRB_LF_PARTIAL)
      for (int j = 0; j < n; ++j) q[0][j] += r.partial_q[0][j], q[1][j] += r.partial_q[1][j];
    if (e->springs != nullptr && (e->springs->flags & 4)) {
      const GrbFederMatrizen& sp = *e->springs;
      double v[2 * GRB_MAX_DOF];
      Mat_TransMulVec(sp.K, E, ds, v, E);
      Vec_Add(v, r.F, E);
      Subtract_Transposed(sp.Ka, ds, q[0]);
      Subtract_Transposed(sp.Ke, ds + n, q[1]);
    }
    // The internal-force course of the element is that about its chord: the moments of the
    // axial force on the bow of an initial deformation between the nodes are added at a point
    // (Grb_PointResults), so no additional rotations go into the state.
    std::fill(r.S, r.S + GRB_STATE_SLOTS + 2, 0.0);
    Grb_ElementEndState(e, r.u, nullptr, r.F, -1.0, q[0], r.S, 0, r.S + GRB_STATE_SLOTS);
    Grb_ElementEndState(e, r.u + n, nullptr, r.F + n, 1.0, q[1], r.S + 28, 1, r.S + GRB_STATE_SLOTS + 1);
  }
  return 1;
}

int Grb_NodeForces(ClcDulaSectionData* s, int R, double* a, double* b, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1) return 0;
  const int n = N();
  const int count = std::min(R, static_cast<int>(e->records.size()));
  for (int i = 0; i < count; ++i) {
    const GrbLastfall& r = e->records[i];
    double Q[2][GRB_MAX_DOF] = {};
    if (r.flags & GRB_LF_NODAL) {
      for (int j = 0; j < n; ++j) Q[0][j] = r.nodal[0][j], Q[1][j] = r.nodal[1][j];
      if (const GrbLastSteifigkeit* ks = Load_Stiffness(e, i)) {
        Subtract_Transposed(ks->nodal[0], r.u, Q[0]);
        Subtract_Transposed(ks->nodal[1], r.u + n, Q[1]);
      }
    }
    double G[2 * GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) G[j] = r.F[j] - Q[0][j], G[n + j] = r.F[n + j] - Q[1][j];
    if (const GrbSehne* chord = Chord_Of(e, i)) Multiply(chord->C, G, 2 * n);
    if (Uses_Transformation(e)) Multiply(e->T, G, 2 * n);
    for (int j = 0; j < n; ++j) {
      a[j * stride + i * step] += G[j];
      b[j * stride + i * step] += G[n + j];
    }
  }
  return 1;
}

// The forces of a point in the section's axes from those in the directions of the undeformed
// axis (N, V_y, V_z, M_t, M_y, M_z, M_ω by component, the moments about the undeformed axis):
// in second-order mode turned by the point's rotations φ, ψ, θ with those of the initial
// deformation (disp0) and with the moments of the forces on the initial deflections w₀, v₀
// (for the wall N − φ V, V + N φ and M − N w₀); otherwise as they are.
void Section_Axis_Forces(const double* disp, const double* disp0, const double* f, double* out) {
  std::copy(f, f + 7, out);
  if (!Second_Order()) return;
  const GrbModel& m = M();
  const double phi = m.selected[4] ? disp[4] + disp0[4] : 0.0, psi = m.selected[5] ? disp[5] + disp0[5] : 0.0;
  const double theta = m.selected[3] ? disp[3] + disp0[3] : 0.0;
  const double v0 = m.selected[1] ? disp0[1] : 0.0, w0 = m.selected[2] ? disp0[2] : 0.0;
  const double Nx = f[0], Vy = f[1], Vz = f[2], My = f[4], Mz = f[5];
  const double D = f[3] + w0 * Vy - v0 * Vz;
  out[0] = Nx + psi * Vy - phi * Vz;
  out[2] = Nx * phi + Vz - theta * Vy;
  out[4] = theta * (Mz + Nx * v0) + (My - Nx * w0) - D * psi;
  out[1] = theta * Vz + Vy - Nx * psi;
  out[5] = D * phi - theta * (My - Nx * w0) + Mz + Nx * v0;
  out[3] = D;
  out[6] = f[6] - (w0 * Mz + v0 * My);
}

// The forces at ξ of an element by its statics from its start node, in first-order theory: the end
// forces there (those of the start node with the sign −1) and the distributed loads between, those
// over the whole element (linear from load1[0] to load1[1]) and those over a part of it (linear
// from qa at c0 to qb at c1, none outside): N' = −p_x, V_z' = −p_z, M_y' = V_z − m_y,
// V_y' = −p_y, M_z' = −(V_y + m_z). The Hermite course of the end states that the other points
// take is exact for loads linear over the whole element only; a load's edge inside the element
// (within the merge distance of a node) kinks it.
namespace {
void Statics_Forces(const GrbLastfall& r, double xi, double L, double* forces) {
  const GrbModel& m = M();
  const double x = xi * L;
  // I0 = ∫0^x q(s) ds and I1 = ∫0^x q(s) (x − s) ds of a load linear from qa at a to qb at b.
  const auto add = [x](double a, double b, double qa, double qb, double& I0, double& I1) {
    if (!(b > a) || !(x > a)) return;
    const double t = std::fmin(x, b) - a, k = (qb - qa) / (b - a), X = x - a;
    I0 += qa * t + k * t * t / 2;
    I1 += qa * (X * t - t * t / 2) + k * (X * t * t / 2 - t * t * t / 3);
  };
  const auto integrals = [&](int c, double& I0, double& I1) {
    I0 = I1 = 0.0;
    if (!m.selected[c]) return;
    const int i = m.index_of[c];
    if (r.flags & GRB_LF_LOAD1) add(0.0, L, r.load1[0][i], r.load1[1][i], I0, I1);
    for (const GrbLastfall::Teillast& p : r.partial_loads) add(p.c0 * L, p.c1 * L, p.qa[i], p.qb[i], I0, I1);
  };
  const auto start = [&](int c) { return m.selected[c] ? -r.F[m.index_of[c]] : 0.0; };
  double I0 = 0.0, I1 = 0.0, m0 = 0.0, m1 = 0.0;
  if (m.flags & GRB_AXIAL) {
    integrals(0, I0, I1);
    forces[0] = start(0) - I0;
  }
  if (m.flags & GRB_BENDING_XZ) {
    integrals(2, I0, I1);
    integrals(4, m0, m1);
    forces[2] = start(2) - I0;
    forces[4] = start(4) + start(2) * x - I1 - m0;
  }
  if (m.flags & GRB_BENDING_XY) {
    integrals(1, I0, I1);
    integrals(5, m0, m1);
    forces[1] = start(1) - I0;
    forces[5] = start(5) - start(1) * x + I1 - m0;
  }
}
}  // namespace

int Grb_PointResults(ClcDulaSectionData* s, double x, double* row, int R, int stride, int step) {
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1) return 0;
  if (R <= 0) return 1;
  const GrbModel& m = M();
  const int n = m.n;
  const double Ls = s->xe - s->xa;
  const double xi = Ls != 0.0 ? (x - s->xa) / Ls : 0.0;
  const double L = e->L_true;
  const int count = std::min(R, static_cast<int>(e->records.size()));
  const bool springs = e->springs != nullptr && (e->springs->flags & 4);
  const int torque = (m.flags & (GRB_TORSION | GRB_WARPING)) ? ClcDula_GetExtraValueIndex(0) : -1;
  GrbPointShape shape;
  Grb_PointShapeAt(xi, &shape);
  // The ξ-slope of the bimoment at the point from its Hermite course (values and slopes at the
  // nodes, state slots 13, 27, 41, 55).
  const double x2 = xi * xi;
  const double dH[4] = {-6 * xi + 6 * x2, 1 - 4 * xi + 3 * x2, 6 * xi - 6 * x2, 3 * x2 - 2 * xi};
  double sv[GRB_SV_COUNT] = {};
  if (torque >= 0) {
    Grb_SectionValues(s, e, xi, sv);
    if (e->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(e->Ri, sv);
  }
  for (int i = 0; i < count; ++i) {
    GrbLastfall& r = e->records[i];
    double field[GRB_FIELD_SLOTS];
    Grb_InterpolateWithShape(&shape, r.S, field);
    const double bimoment_slope =
        (m.flags & GRB_WARPING) ? dH[0] * r.S[13] + dH[1] * r.S[27] + dH[2] * r.S[41] + dH[3] * r.S[55] : 0.0;
    double disp[7], forces[7], parts[4];
    Grb_PointValues(e, sv, field, bimoment_slope, disp, nullptr, forces, parts);
    if ((r.flags & GRB_LF_PARTIAL) && !Iterating() && !springs && !(r.flags & GRB_LF_GEOMETRY) && Chord_Of(e, i) == nullptr)
      Statics_Forces(r, xi, L, forces);
    double disp0[7] = {};
    if (r.flags & GRB_LF_GEOMETRY) {
      double g[GRB_MAX_DOF] = {};
      Grb_InterpolateDisplacements(r.geometry[0], r.geometry[1], g, L, xi);
      for (int j = 0; j < n; ++j) disp0[m.components[j]] = g[j];
    }
    // Out of the chord of the deformed geometry: displacements by (C⁻¹(ξ))ᵀ, forces by C(ξ),
    // each interpolated between the node blocks.
    if (const GrbSehne* chord = Chord_Of(e, i)) {
      const int E = 2 * n;
      double Cx[4 * GRB_MAX_DOF * GRB_MAX_DOF], Cix[4 * GRB_MAX_DOF * GRB_MAX_DOF];
      Mat_Lerp(xi, chord->C, chord->C + n * E + n, Cx, n, n, E);
      Mat_Lerp(xi, chord->Ci, chord->Ci + n * E + n, Cix, n, n, E);
      // The interpolated blocks keep the row stride E of C.
      double d[GRB_MAX_DOF], f[GRB_MAX_DOF], v[GRB_MAX_DOF];
      for (int j = 0; j < n; ++j) d[j] = disp[m.components[j]], f[j] = forces[m.components[j]];
      Mat_TransMulVec(Cix, E, d, v, n);
      for (int j = 0; j < n; ++j) disp[m.components[j]] = v[j];
      Mat_MulVec(Cx, E, f, v, n);
      for (int j = 0; j < n; ++j) forces[m.components[j]] = v[j];
    }
    double section[7];
    Section_Axis_Forces(disp, disp0, forces, section);
    // Outside second-order collectives (and with the problem flag) the displacements are those
    // of the final state: the initial deformation added.
    const bool final_state = State().final_state == 0;
    double* out = row + i * step;
    double dd[GRB_MAX_DOF], df[GRB_MAX_DOF], sd[GRB_MAX_DOF], sf[GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) {
      const int c = m.components[j];
      dd[j] = sd[j] = disp[c] + (final_state ? disp0[c] : 0.0);
      df[j] = forces[c];
      sf[j] = section[c];
    }
    // Section axes: the section's own axes on the cut square to the reference axis, out of an
    // inclined element's axes by the node rotation (Nn = Incline(−e), so Nnᵀ turns back).
    if (e->flags & GRB_EL_NODE_ROTATION) {
      Multiply(e->Nn, sd, n, true);
      Multiply(e->Nn, sf, n, true);
    }
    // DOF axes: the point's values as those of both nodes, displacements through (T⁻¹)ᵀ, forces
    // through T, then the start and end parts interpolated.
    if (Uses_Transformation(e)) {
      double D[2 * GRB_MAX_DOF], F[2 * GRB_MAX_DOF];
      for (int j = 0; j < n; ++j) D[j] = D[n + j] = dd[j], F[j] = F[n + j] = df[j];
      Multiply(e->Ti, D, 2 * n, true);
      Multiply(e->T, F, 2 * n);
      for (int j = 0; j < n; ++j) {
        dd[j] = (1.0 - xi) * D[j] + xi * D[n + j];
        df[j] = (1.0 - xi) * F[j] + xi * F[n + j];
      }
    }
    for (int j = 0; j < n; ++j) {
      out[j * stride] = dd[j];
      out[(n + j) * stride] = df[j];
      out[(2 * n + j) * stride] = sd[j];
      out[(3 * n + j) * stride] = sf[j];
    }
    if (springs) {
      double dof[GRB_MAX_DOF], s_start[GRB_MAX_DOF], s_end[GRB_MAX_DOF];
      // The displacements along the true length of an inclined element.
      for (int j = 0; j < n; ++j) dof[j] = disp[m.components[j]] * (e->L != 0.0 ? L / e->L : 1.0);
      Mat_TransMulVec(e->springs->Ka, n, dof, s_start, n);
      Mat_TransMulVec(e->springs->Ke, n, dof, s_end, n);
      if (e->flags & GRB_EL_NODE_ROTATION) {
        Multiply(e->Nn, s_start, n, true);
        Multiply(e->Nn, s_end, n, true);
      }
      for (int j = 0; j < n; ++j) out[(4 * n + j) * stride] = (1.0 - xi) * s_start[j] + xi * s_end[j];
    }
    if (torque >= 0) {
      // In second-order theory the warping share is what remains of the torque D of the
      // section axes.
      if (Second_Order() && (m.flags & GRB_WARPING)) parts[1] = section[3] - (parts[0] + parts[2]);
      for (int k = 0; k < 4; ++k) out[(torque + k) * stride] = parts[k];
    }
  }
  return 1;
}

int Grb_SupportResults(ClcDulaSectionData* s, int R, const double* u, int us, int ut, const double* F, int fs,
                       int ft, double* values, int vs, int vt) {
  if (s == nullptr) return 0;
  const int n = N();
  for (int i = 0; i < R; ++i)
    for (int j = 0; j < n; ++j) {
      values[i * vt + j * vs] = u[j * us + i * ut];
      values[i * vt + (n + j) * vs] = F[j * fs + i * ft];
    }
  return 1;
}

}  // namespace grb

namespace grb {

void Grb_PointValues(const GrbElement* e, const double* sv, const double* field, double bimoment_slope, double* disp,
                     double* deriv, double* forces, double* torque) {
  const GrbModel& m = Grb_Model();
  const double L = e->L_true;
  const double inverse = L != 0.0 ? 1.0 / L : 0.0;
  std::fill(disp, disp + 7, 0.0);
  std::fill(forces, forces + 7, 0.0);
  if (deriv != nullptr) std::fill(deriv, deriv + 7, 0.0);
  std::fill(torque, torque + 4, 0.0);
  const bool axial = (m.flags & GRB_AXIAL) != 0, xz = (m.flags & GRB_BENDING_XZ) != 0,
             xy = (m.flags & GRB_BENDING_XY) != 0, warping = (m.flags & GRB_WARPING) != 0,
             twist = (m.flags & (GRB_TORSION | GRB_WARPING)) != 0;
  auto put = [&](bool on, int c, double d, double f, double g) {
    if (!on) return;
    disp[c] = d;
    forces[c] = f;
    if (deriv != nullptr) deriv[c] = g;
  };
  put(axial, 0, field[0], field[7], field[14] * inverse);
  put(xy, 1, field[1], field[8], field[15] * inverse);
  put(xz, 2, field[2], field[9], field[16] * inverse);
  put(twist, 3, field[3], field[10], field[17] * inverse);
  put(xz, 4, -field[4] * inverse, field[11], -field[18] * inverse * inverse);
  put(xy, 5, field[5] * inverse, field[12], field[19] * inverse * inverse);
  put(warping, 6, -field[6] * inverse, field[13], -field[20] * inverse * inverse);
  if (!twist) return;
  // The parts of the torque: the Wagner term W of the axial force and the moments on the
  // twisted section (second-order theory with the problem's option), its share T_W = θ′-slope
  // × W, with warping the warping torque T_ω = dM_ω/dx, and the rest of M_t.
  double W = 0.0;
  if ((m.flags & GRB_FLAG_WAGNER) && Second_Order()) {
    if (axial) W += field[7] * sv[22];
    if (xz) W += field[11] * sv[24];
    if (xy) W -= field[12] * sv[23];
    if (warping) W += field[13] * sv[25];
  }
  const double TW = field[6] * inverse * W;
  const double Tw = warping ? bimoment_slope * inverse : 0.0;
  torque[0] = field[10] - Tw - TW;
  torque[1] = Tw;
  torque[2] = TW;
  torque[3] = W;
}

}  // namespace grb
