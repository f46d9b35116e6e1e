// The element library of the beam analysis (see grb_element.h): element records and their
// preparation, the section values of an element, the section and iteration slots, the
// settings and the callback table.
#include "beam/grb_element.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/cp850.h"
#include "beam/clc_dula_state.h"
#include "beam/dula_beam.h"
#include "beam/grb_library.h"
#include "beam/grb_shift.h"
#include "beam/grb_transform.h"
#include "beam/state_block.h"

namespace grb {

GrbLibraryState& State() { return Beam_State.Grb; }

}  // namespace grb

const GrbAufrufe& Grb_Calls() { return grb::State().calls; }

namespace grb {

// ---- section values ----------------------------------------------------------------------

void Default_Section_Values(double* sv, double t) {
  std::fill(sv, sv + GRB_SV_COUNT, 0.0);
  sv[GRB_SV_T] = t;
  sv[GRB_SV_A] = 0.01;
  sv[GRB_SV_IT] = 1.22e-7;
  sv[GRB_SV_IW] = 1e-7;
  sv[GRB_SV_IY] = 2e-5;
  sv[GRB_SV_IZ] = 1e-5;
  sv[21] = 1e-7;
}

// The section values of the section at relative position t of its element, in m-based units.
void Grb_SectionValuesAt(const ClcDulaSectionData* s, double t, double* sv) {
  double q[BEAM_SV_COUNT] = {};
  const double position = t * s->re + (1.0 - t) * s->ra;
  if (Beam_GetSectionValues(Beam_Of(s), position, 0, q) == 0) {
    Default_Section_Values(sv, t);
    return;
  }
  Convert_Section_Values(q, t, sv);
}

void Convert_Section_Values(const double* q, double t, double* sv) {
  sv[0] = t;
  sv[1] = q[4];
  sv[2] = 0.01 * q[5];
  sv[3] = 0.01 * q[6];
  sv[4] = 0.01 * q[7];
  sv[5] = 0.01 * q[8];
  sv[6] = 1e-4 * q[9];
  sv[7] = 1e-8 * q[12];
  sv[8] = 1e-12 * q[13];
  sv[9] = q[18];
  sv[10] = 0.01 * q[19];
  sv[11] = 0.01 * q[20];
  sv[12] = 1e-6 * q[21];
  sv[13] = 1e-6 * q[22];
  sv[14] = 1e-8 * q[23];
  sv[15] = 1e-8 * q[24];
  sv[16] = 1e-8 * q[25];
  sv[17] = 1e-4 * q[26];
  sv[18] = 1e-8 * q[27];
  sv[19] = 1e-10 * q[28];
  sv[20] = 1e-10 * q[29];
  sv[21] = 1e-12 * q[30];
  // Second-order torsion coefficients.
  double p = 0.01 * q[15], r = 0.01 * q[16];
  const double angle = sv[1] - sv[9];
  if (angle != 0.0) {
    const double c = std::cos(angle), sn = std::sin(angle);
    const double p2 = p * c - r * sn, r2 = r * c + p * sn;
    p = p2;
    r = r2;
  }
  const double dy = sv[10] - sv[2], dz = sv[11] - sv[3];
  sv[22] = dy * p + dz * r + 1e-4 * q[14];
  sv[23] = p - dz * q[17];
  sv[24] = r + dy * q[17];
  sv[25] = q[17];
}

void Grb_SectionValues(const ClcDulaSectionData* s, const GrbElement* e, double t, double* sv) {
  if (e->kind == 0 || std::fabs(t) <= 1e-6) {
    std::copy(e->sv[0], e->sv[0] + GRB_SV_COUNT, sv);
  } else if (std::fabs(t - 1.0) <= 1e-6) {
    std::copy(e->sv[1], e->sv[1] + GRB_SV_COUNT, sv);
  } else {
    Grb_SectionValuesAt(s, t, sv);
  }
}

[[noreturn]] void Refuse(const ClcDulaSectionData* s, GrbElement* e, const char* what) {
  e->state = -1;
  ClcDula_State().failed = 1;
  CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "Stab x = %.3f bis %.3f m: %s"_cp, s->xa, s->xe, what);
  std::abort();  // not reached: a fatal message does not return
}

// The stiffnesses the selected fields need must be positive and finite.
void Check_Stiffness(const ClcDulaSectionData* s, GrbElement* e, const double* sv) {
  const GrbModel& m = M();
  char text[160];
  auto bad = [](double v) { return !(std::isfinite(v) && v > 0.0); };
  if (bad(e->L)) Refuse(s, e, "Stablänge ist nicht positiv"_cp);
  if ((m.flags & GRB_AXIAL) && bad(e->E * sv[GRB_SV_A])) {
    std::snprintf(text, sizeof text, "Dehnsteifigkeit EA = %g ist nicht positiv"_cp, e->E * sv[GRB_SV_A]);
    Refuse(s, e, text);
  }
  if ((m.flags & GRB_BENDING_XZ) && bad(e->E * sv[GRB_SV_IY])) {
    std::snprintf(text, sizeof text, "Biegesteifigkeit EIy = %g ist nicht positiv"_cp, e->E * sv[GRB_SV_IY]);
    Refuse(s, e, text);
  }
  if ((m.flags & GRB_BENDING_XY) && bad(e->E * sv[GRB_SV_IZ])) {
    std::snprintf(text, sizeof text, "Biegesteifigkeit EIz = %g ist nicht positiv"_cp, e->E * sv[GRB_SV_IZ]);
    Refuse(s, e, text);
  }
  if ((m.flags & (GRB_TORSION | GRB_WARPING)) && bad(e->G * sv[GRB_SV_IT])) {
    std::snprintf(text, sizeof text, "Torsionssteifigkeit GIt = %g ist nicht positiv"_cp, e->G * sv[GRB_SV_IT]);
    Refuse(s, e, text);
  }
}

// ---- transformations ---------------------------------------------------------------------

// The offsets of the element axis at its nodes, the flags and the matrices between the element
// axes and the directions of the reference axis: T = R(β) · Incline(e) · R(a1, a2) with the
// factors that apply (β the beam's section rotation, a1, a2 the angles of the section's
// reference axes), T⁻¹ = R(−a1, −a2) · Incline(−e) · R(−β), the node rotation Incline(−e), the
// rotation of directions R(β) · Incline(e) · R((a1 + a2)/2) and the inclination alone. An offset
// up to 1e-6 m and an angle up to 1e-4 rad count as none. Sets the true length of the axis.
// The nodes lie on the beam's own axis: its loads and springs are given relative to it, so a
// constant offset moves the whole beam and has no effect of its own (T holds no rigid offset);
// offsets that differ at the two ends incline the axis.
void Prepare_Transformations(const ClcDulaSectionData* s, GrbElement* e, const DulaBeam* beam) {
  const GrbModel& m = M();
  for (int k = 0; k < 2; ++k) {
    const double t = k == 0 ? s->ra : s->re;
    const double* sv = e->sv[k];
    double* ek = k == 0 ? e->e1 : e->e2;
    for (int c = 0; c < 3; ++c) ek[c] = 0.01 * ((1 - t) * beam->axis_start[c] + t * beam->axis_end[c]);
    ek[1] += sv[10];
    ek[2] += sv[11];
    ek[3] = (m.flags & GRB_WARPING) ? (sv[3] - sv[11]) * ek[1] + (sv[10] - sv[2]) * ek[2] : 0.0;
  }
  // A position or angle that is no number would make every result of the element NaN.
  for (int c = 0; c < 4; ++c)
    if (!std::isfinite(e->e1[c]) || !std::isfinite(e->e2[c]))
      Refuse(s, e, "Lage der Stabachse ist nicht endlich"_cp);
  if (!std::isfinite(beam->rotation) || !std::isfinite(e->sv[0][9]) || !std::isfinite(e->sv[1][9]))
    Refuse(s, e, "Drehwinkel des Querschnitts ist nicht endlich"_cp);
  int flags = 0;
  for (int c = 1; c < 4; ++c) {
    if (c == 3 && !(m.flags & GRB_WARPING)) continue;
    if (std::fabs(e->e1[c]) > 1e-6 || std::fabs(e->e2[c]) > 1e-6) flags |= GRB_EL_ECCENTRIC;
    if (std::fabs(e->e2[c] - e->e1[c]) > 1e-6) flags |= GRB_EL_INCLINED;
  }
  const double beta = beam->rotation, a1 = e->sv[0][9], a2 = e->sv[1][9];
  const bool turned = std::fabs(beta) > 1e-4;
  const bool angled = std::fabs(a1) > 1e-4 || std::fabs(a2) > 1e-4;
  const double L = e->L;
  GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY, L);
  std::copy(e->e1, e->e1 + 4, d.e1);
  std::copy(e->e2, e->e2 + 4, d.e2);
  // T, built factor by factor from the left.
  Grb_TransformMatrix(&d, e->T, nullptr);
  // One operation on a matrix of both nodes (2), of one node (1) or of the directions (0).
  auto apply = [](const GrbTransformation& r, double* A, int nodes, double* length) {
    if (nodes == 2)
      Grb_TransformMatrix(&r, A, length);
    else if (nodes == 1)
      Grb_TransformNodeMatrix(&r, A);
    else
      Grb_TransformDirections(&r, A, length);
  };
  auto rotate = [&](double* A, double alpha1, double alpha2, int nodes) {
    GrbTransformation r = d;
    r.operations = GRB_T_ROTATE_X;
    r.angle1 = alpha1;
    r.angle2 = alpha2;
    apply(r, A, nodes, nullptr);
  };
  auto step = [&](double* A, int operations, bool negate, int nodes, double* length) {
    GrbTransformation r = d;
    r.operations = operations;
    if (negate)
      for (int c = 0; c < 4; ++c) r.e1[c] = -r.e1[c], r.e2[c] = -r.e2[c];
    apply(r, A, nodes, length);
  };
  if (turned) rotate(e->T, beta, beta, 2);
  if (flags & GRB_EL_INCLINED) step(e->T, GRB_T_INCLINE, false, 2, &e->L_true);
  if (angled) rotate(e->T, a1, a2, 2);
  Grb_TransformMatrix(&d, e->Ti, nullptr);
  if (angled) rotate(e->Ti, -a1, -a2, 2);
  if (flags & GRB_EL_INCLINED) step(e->Ti, GRB_T_INCLINE, true, 2, nullptr);
  if (turned) rotate(e->Ti, -beta, -beta, 2);
  if (turned || angled) flags |= GRB_EL_ROTATED;
  // The node rotation out of the inclined axis.
  Grb_TransformNodeMatrix(&d, e->Nn);
  if (flags & GRB_EL_INCLINED) {
    step(e->Nn, GRB_T_INCLINE, true, 1, nullptr);
    flags |= GRB_EL_NODE_ROTATION;
  }
  // Rotation of directions and the inclination alone (3 × 3).
  GrbTransformation t3 = d;
  Grb_TransformDirections(&t3, e->R, nullptr);
  Grb_TransformDirections(&t3, e->Ri, nullptr);
  if (turned) rotate(e->R, beta, beta, 0);
  if (flags & GRB_EL_INCLINED) {
    step(e->R, GRB_T_INCLINE, false, 0, nullptr);
    step(e->Ri, GRB_T_INCLINE, false, 0, nullptr);
    flags |= GRB_EL_INCLINATION;
  }
  if (angled) rotate(e->R, (a1 + a2) / 2, (a1 + a2) / 2, 0);
  if (turned || angled || (flags & GRB_EL_INCLINED)) flags |= GRB_EL_DIRECTIONS;
  e->flags = flags;
}

// ---- node-vector helpers ------------------------------------------------------------------

// A vector of 11 components turned into DOF ordinates (absent components dropped).
void Gather(const double* components, double* dof) {
  const GrbModel& m = M();
  for (int c = 0; c < 11; ++c)
    if (m.selected[c]) dof[m.index_of[c]] = components[c];
}
void Spread(const double* dof, double* components) {
  const GrbModel& m = M();
  std::fill(components, components + 11, 0.0);
  for (int i = 0; i < m.n; ++i) components[m.components[i]] = dof[i];
}

}  // namespace grb

void Grb_ShiftLoadVector(const double* node, const double* point, double* out, double omega, double factor,
                         double* K, int stride, int kind) {
  using namespace grb;
  const GrbModel& m = M();
  const bool offset =
      point != nullptr && (point[0] != 0.0 || point[1] != 0.0 || point[2] != 0.0 || omega != 0.0);
  if (!offset) {
    if (out != nullptr)
      for (int i = 0; i < m.n; ++i) out[i] += factor * node[i];
    return;
  }
  double c[11], shifted[11] = {}, k11[11 * 11] = {};
  Spread(node, c);
  for (double& v : c) v *= factor;
  if (kind == 1)
    Grb_ShiftDisplacements(point, omega, c, shifted);
  else
    Grb_ShiftForces(point, omega, c, shifted, K != nullptr ? k11 : nullptr, 11);
  if (out != nullptr) {
    double dof[GRB_MAX_DOF] = {};
    Gather(shifted, dof);
    for (int i = 0; i < m.n; ++i) out[i] += dof[i];
  }
  if (K != nullptr && kind != 1)
    for (int i = 0; i < m.n; ++i)
      for (int j = 0; j < m.n; ++j) K[i * stride + j] += k11[m.components[i] * 11 + m.components[j]];
}

void Grb_ShiftAxialForce(const double* node, const double* point, double* out, double factor) {
  using namespace grb;
  double c[11];
  Spread(node, c);
  for (double& v : c) v *= factor;
  c[0] -= c[5] * point[1] + c[4] * point[2];
  double dof[GRB_MAX_DOF] = {};
  Gather(c, dof);
  for (int j = 0; j < M().n; ++j) out[j] += dof[j];
}

namespace grb {

// ---- section slots -----------------------------------------------------------------------

void Grb_InitSection(ClcDulaSectionData* s) {
  if (s == nullptr) return;
  if (Beam_Of(s) != nullptr) {
    // Every beam section is subdivided by the core's element count: type 1 + the beam's
    // section kind (0 constant, 1 varying), never 0.
    s->type = 1 + Beam_GetSectionInfo(Beam_Of(s));
  }
  if (s->element != nullptr) {
    Element_Of(s)->state = 0;
    return;
  }
  GrbElement* e = new (std::nothrow) GrbElement{};
  if (e == nullptr) CalcMsg_OutOfMemory();
  e->kind = 1;
  s->element = e;
}

void Grb_FreeSection(ClcDulaSectionData* s) {
  if (s == nullptr) return;
  GrbElement* e = Element_Of(s);
  if (e != nullptr) {
    delete e->springs;
    delete e;
  }
  s->element = nullptr;
}

// Sum of the distributed springs of a section in its axes, referred to the shear centre:
// k_x, k_yy, k_zz, k_yz, k_θ, r_yy, r_zz, r_yz, k_ω.
struct SpringSummary {
  double shear_y = 0.0, shear_z = 0.0;  // m
  double k[9] = {};
  bool found = false;
};

// Adds one distributed spring condition to the summary (nothing without a beam or a bond record).
int Grb_SumSpringStiffness(ClcDulaCondition* c, SpringSummary* sum) {
  const GrbFederDef* d = static_cast<const GrbFederDef*>(c->values);
  const DulaBeam* beam = Beam_Of(c->section);
  if (d == nullptr || d->line == nullptr || beam == nullptr) return 1;
  double point[3], angles[3], k[11];
  if (BeamBond_LineSpring(beam, d->line, (c->ra + c->re) / 2, point, angles, k) == 0) return 1;
  const double g = angles[0];
  double a = 0.01 * point[1] - sum->shear_y, b = 0.01 * point[2] - sum->shear_z;
  double cs = 1.0, sn = 0.0;
  if (std::fabs(g) >= 1e-5) {
    cs = std::cos(g);
    sn = std::sin(g);
    const double a2 = a * cs + b * sn, b2 = b * cs - a * sn;
    a = a2;
    b = b2;
  }
  sum->k[0] += k[0];
  sum->k[1] += k[1] * cs * cs + k[2] * sn * sn;
  sum->k[2] += k[2] * cs * cs + k[1] * sn * sn;
  sum->k[3] += (k[2] - k[1]) * cs * sn;
  sum->k[4] += k[3] + k[2] * a * a + k[1] * b * b;
  sum->k[5] += k[4] * cs * cs + k[5] * sn * sn;
  sum->k[6] += k[5] * cs * cs + k[4] * sn * sn;
  sum->k[7] += (k[5] - k[4]) * cs * sn;
  sum->k[8] += k[6] + k[4] * a * a + k[5] * b * b;
  sum->found = true;
  return 1;
}

// The callback of the core's walk over a section's conditions: distributed springs only.
int Grb_SpringSumCallback(ClcDulaCondition* c, void* user) {
  if (c->kind != CLCDULA_COND_ALONG) return 1;
  return Grb_SumSpringStiffness(c, static_cast<SpringSummary*>(user));
}

int Grb_SubdivideSection(ClcDulaSectionData* s, int* count, const double** table) {
  double (&Graded)[6] = Beam_State.Graded;
  *count = 0;
  *table = nullptr;
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1 || !(e->L > 0.0)) return 0;
  const double L = e->L;
  const double d = s->re - s->ra;
  int b = 0;
  if (d > 0.0) {
    double h = 0.5 * L / d;
    if (State().mesh[0] > 0.0 && h > State().mesh[0]) h = State().mesh[0];
    if (L > h) {
      const int m = static_cast<int>(std::trunc(L / h + 0.5));
      b = m < 2 ? 0 : ((m + 1) & ~1);
    }
  }
  double sv[GRB_SV_COUNT];
  Grb_SectionValues(s, e, 0.5, sv);
  const GrbModel& m = M();
  double lambda_a = 2 * L, lambda_b = 2 * L;
  if ((m.flags & GRB_AXIAL) && (m.flags & (GRB_BENDING_XZ | GRB_BENDING_XY)) && sv[GRB_SV_A] > 0.0) {
    const double iy = sv[GRB_SV_IY], iz = sv[GRB_SV_IZ], iyz = sv[GRB_SV_IYZ];
    double imin = (iy + iz) / 2 - std::sqrt((iy - iz) * (iy - iz) / 4 + iyz * iyz);
    if (imin < 0.0) imin = 0.0;
    const double scale = State().mesh[4] > 0.0 ? 0.001 * State().mesh[4] : 0.001;
    double chi = M_PI * std::sqrt(imin / (sv[GRB_SV_A] * scale));
    if (State().mesh[3] > 0.0) chi *= State().mesh[3];
    lambda_b = std::min(lambda_b, chi);
  }
  if (m.flags & GRB_WARPING) {
    if (e->E > 0.0 && e->G * sv[GRB_SV_IT] > 0.0) {
      const double q = 100 * m.beam_length * m.beam_length * sv[GRB_SV_IT] * 1e-6 * e->G / e->E;
      double chi = std::sqrt(std::max(sv[GRB_SV_IW], q) * e->E / (e->G * sv[GRB_SV_IT]));
      if (State().mesh[1] > 0.0) chi *= State().mesh[1];
      lambda_a = std::min(lambda_a, chi);
    }
  } else if (m.flags & GRB_TORSION) {
    lambda_b = std::min(lambda_b, L / 4);
  }
  // Distributed springs shorten the characteristic lengths (c the spring criterion).
  SpringSummary sum;
  sum.shear_y = sv[4];
  sum.shear_z = sv[5];
  if (ClcDula_ForEachCondition(s, Grb_SpringSumCallback, &sum) != 0 && sum.found) {
    const double lmin = 0.02 * L, c = State().mesh[2] > 0.0 ? State().mesh[2] : 1.0;
    auto lower = [&](double& lambda, double mu) {
      if (mu > 0.0 && c < lambda * mu) lambda = std::min(lambda, std::max(c / mu, lmin));
    };
    const double A = sv[GRB_SV_A], iy = sv[GRB_SV_IY], iz = sv[GRB_SV_IZ];
    if ((m.flags & GRB_AXIAL) && sum.k[0] > 1e-4 && A * e->E > 0.0) lower(lambda_a, std::sqrt(sum.k[0] / (A * e->E)));
    if ((m.flags & (GRB_BENDING_XZ | GRB_BENDING_XY)) && sum.k[1] + sum.k[2] > 2e-4 && e->E * (iy + iz) > 0.0)
      lower(lambda_b, std::pow((sum.k[1] + sum.k[2]) / 8 / (e->E * (iy + iz) / 2), 0.25));
    const double GIt = e->G * sv[GRB_SV_IT];
    if ((m.flags & GRB_WARPING) && sum.k[4] > 1e-4 && e->E > 0.0) {
      const double q = 100 * m.beam_length * m.beam_length * sv[GRB_SV_IT] * 1e-6 * e->G / e->E;
      const double iw = std::max(sv[GRB_SV_IW], q);
      if (GIt * GIt < 4 * sum.k[4] * iw * e->E) lower(lambda_a, std::pow(sum.k[4] / (iw * e->E), 0.25));
    } else if ((m.flags & GRB_TORSION) && sum.k[4] > 1e-4 && GIt > 0.0) {
      lower(lambda_a, std::sqrt(sum.k[4] / GIt));
    }
    if ((m.flags & (GRB_BENDING_XZ | GRB_BENDING_XY)) && sum.k[5] + sum.k[6] > 2e-4 && e->E * (iy + iz) > 0.0)
      lower(lambda_a, std::cbrt((sum.k[5] + sum.k[6]) / 2 / (e->E * (iy + iz) / 2)));
  }
  if (lambda_b < L) {
    const double lambda = std::max(lambda_b, 10 * ClcDulaTolerance);
    const double r = std::max(lambda / L, 0.01);
    const int k = static_cast<int>(std::trunc(1 / r + 0.9));
    if (k > 1) b = std::max(b, (k + 1) & ~1);
  }
  if (lambda_a < L) {
    const double lambda = std::max(lambda_a, 10 * ClcDulaTolerance);
    const double r = std::max(lambda / L, 0.01);
    const int k = static_cast<int>(std::trunc(1 / r + 0.9));
    if (k < 6) {
      b = std::max(b, k);
    } else if (k < 9) {
      const double g = std::min(L / k, L / 7);
      Graded[0] = g, Graded[1] = 1.5 * g, Graded[2] = L - 5 * g, Graded[3] = 1.5 * g;
      *count = 4;
      *table = Graded;
    } else {
      const double g = std::min(L / k, L / 13);
      Graded[0] = g, Graded[1] = 1.5 * g, Graded[2] = 2.5 * g, Graded[3] = L - 10 * g, Graded[4] = 2.5 * g,
      Graded[5] = 1.5 * g;
      *count = 6;
      *table = Graded;
    }
  }
  return b;
}

int Grb_NoSupport(ClcDulaSectionData*, double*, double*) { return 0; }

}  // namespace grb

namespace {

using namespace grb;

void Load_Changed(ClcDulaLoadData* l) { Grb_InitLoad(l); }
int Load_Rhs(ClcDulaLoadData* l, int i, double f) { return Grb_ApplyLoad(l, i, f); }
int Element_Rhs(ClcDulaSectionData* s, int i, double* out) { return Grb_ElementLoadVector(s, i, out); }
int Element_Matrix_Slot(ClcDulaSectionData* s, double* K) { return Grb_ElementStiffness(s, K); }
int Iteration_Steps(int flags) { return Grb_IterationMode(flags); }

const ClcDulaCallbacks Table = [] {
  ClcDulaCallbacks t{};
  t.section_changed = Grb_InitSection;
  t.subdivide = Grb_SubdivideSection;
  t.section_freed = Grb_FreeSection;
  t.load_changed = Load_Changed;
  t.load_freed = Grb_FreeLoad;
  t.load_rhs = Load_Rhs;
  t.condition_prepare = Grb_PrepareConditions;
  t.stuev_vector = Grb_StuevValues;
  t.element_matrix = Element_Matrix_Slot;
  t.element_rhs = Element_Rhs;
  t.support_matrix = nullptr;
  t.bound_support = Grb_NoSupport;
  t.element_displacements = Grb_StoreSolution;
  t.element_node_forces = Grb_NodeForces;
  t.internal_forces = Grb_PointResults;
  t.support_results = Grb_SupportResults;
  t.spring_results = nullptr;
  t.condition_changed = Grb_InitCondition;
  t.condition_freed = Grb_FreeCondition;
  t.condition_refresh = Grb_RefreshCondition;
  t.condition_matrix = Grb_LineSpringStiffness;
  t.point_condition_matrix = Grb_PointSpringStiffness;
  t.step_begin = Begin_Step;
  t.step_end = Grb_EndIterationStep;
  t.section_step_begin = Begin_Section;
  t.section_converged = Test_Convergence;
  t.iteration_steps = Iteration_Steps;
  t.iteration_end = Grb_EndIteration;
  return t;
}();

}  // namespace

const ClcDulaCallbacks* Grb_Callbacks() { return &Table; }

void Grb_SetIterationSettings(const GrbSchrittParameter& settings) { State().iteration = settings; }
const GrbSchrittParameter& Grb_IterationSettings() { return State().iteration; }
int Grb_Mode() { return State().mode; }

double Grb_WarpOrdinate(ClcDulaSectionData* s, const double* sv, double* omega, double, double y, double z) {
  using namespace grb;
  double w = 0.0;
  if ((M().flags & GRB_WARPING) && Beam_Of(s) != nullptr && sv != nullptr)
    w = (sv[11] - sv[5]) * (y - sv[2]) + (sv[10] - sv[4]) * (sv[3] - z);
  if (omega != nullptr) *omega = w;
  return w;
}

void Grb_SetMeshSettings(const double* s) {
  if (s != nullptr) std::copy(s, s + 5, State().mesh);
}

GrbElement* Grb_PrepareElement(ClcDulaSectionData* s) {
  using namespace grb;
  GrbElement* e = Element_Of(s);
  if (e == nullptr) return nullptr;
  if (e->state != 0) return e;
  DulaBeam* beam = Beam_Of(s);
  if (beam == nullptr) return e;
  DulaBeamSectionData material{};
  if (Beam_GetSectionData(beam, &material) == 0 || material.d == 0.0) {
    e->L = e->L_true = s->xe - s->xa;
    Refuse(s, e, "Material des Stabes ist nicht angegeben");
  }
  e->kind = material.kind;
  e->load_matrix_ready = 0;
  e->E = material.a / material.d;
  e->G = material.b / material.d;
  e->alpha_t = material.c;
  e->L = e->L_true = s->xe - s->xa;
  Grb_SectionValuesAt(s, 0.0, e->sv[0]);
  if (e->kind == 0)
    std::copy(e->sv[0], e->sv[0] + GRB_SV_COUNT, e->sv[1]);
  else
    Grb_SectionValuesAt(s, 1.0, e->sv[1]);
  Prepare_Transformations(s, e, beam);
  Check_Stiffness(s, e, e->sv[0]);
  if (e->kind != 0) Check_Stiffness(s, e, e->sv[1]);
  e->state = 1;
  return e;
}

