// The element library of the beam analysis on the linear path (see grb_element.h): element
// records, section and iteration slots, stiffness, springs, loads and results.
#include "beam/grb_element.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/allocation.h"
#include "base/cp850.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula_results.h"
#include "beam/clc_dula_state.h"
#include "beam/dula_beam.h"
#include "beam/grb_shift.h"

// Integrand context: the section, its element, L and 1/L, two extra pointers of the caller.
struct GrbKontext {
  ClcDulaSectionData* section;
  GrbElement* element;
  double L;
  double inverse;
  const double* extra1;
  const double* extra2;
};

namespace {

constexpr int FB = GRB_FAMILIES;  // stride of the coefficient blocks

double Mesh[5] = {1.0, 1.0, 1.0, 0.5, 1.0};
GrbSchrittParameter Iteration_Settings;
int Mode = 0;
int Step = 0;
int Rhs = 0;

GrbModel& M() { return Grb_Model(); }
int N() { return Grb_Model().n; }

DulaBeam* Beam_Of(const ClcDulaSectionData* s) { return s != nullptr ? static_cast<DulaBeam*>(s->section) : nullptr; }
GrbElement* Element_Of(const ClcDulaSectionData* s) {
  return s != nullptr ? static_cast<GrbElement*>(s->element) : nullptr;
}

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
void Section_Values_At(const ClcDulaSectionData* s, double t, double* sv) {
  double q[BEAM_SV_COUNT] = {};
  const double position = t * s->re + (1.0 - t) * s->ra;
  if (Beam_GetSectionValues(Beam_Of(s), position, 0, q) == 0) {
    Default_Section_Values(sv, t);
    return;
  }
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

void Section_Values(const ClcDulaSectionData* s, const GrbElement* e, double t, double* sv) {
  if (e->kind == 0 || std::fabs(t) <= 1e-6) {
    std::copy(e->sv[0], e->sv[0] + GRB_SV_COUNT, sv);
  } else if (std::fabs(t - 1.0) <= 1e-6) {
    std::copy(e->sv[1], e->sv[1] + GRB_SV_COUNT, sv);
  } else {
    Section_Values_At(s, t, sv);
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

// ---- integrands --------------------------------------------------------------------------

int Stiffness_Integrand(int, double xi, const double*, GrbKontext* ctx, double* blocks, int* flags, int) {
  const GrbModel& m = M();
  double sv[GRB_SV_COUNT];
  Section_Values(ctx->section, ctx->element, xi, sv);
  const double E = ctx->element->E, G = ctx->element->G;
  const int b1 = m.group_of[GRB_FAMILY_BEND_XZ], b2 = m.group_of[GRB_FAMILY_BEND_XY], a = m.group_of[GRB_FAMILY_AXIAL],
            ts = m.group_of[GRB_FAMILY_TORSION], tw = m.group_of[GRB_FAMILY_WARPING];
  double* D11 = blocks + (1 * GRB_ORDERS + 1) * FB * FB;
  double* D12 = blocks + (1 * GRB_ORDERS + 2) * FB * FB;
  double* D21 = blocks + (2 * GRB_ORDERS + 1) * FB * FB;
  double* D22 = blocks + (2 * GRB_ORDERS + 2) * FB * FB;
  bool coupled = false;
  int orders = 0;
  auto set = [&](double* D, int block, int g, int h, double v) {
    D[g * FB + h] += v;
    flags[block] |= GRB_BLOCK_PRESENT;
    if (g != h) coupled = true;
  };
  const int b11 = 1 * GRB_ORDERS + 1, b12 = 1 * GRB_ORDERS + 2, b21 = 2 * GRB_ORDERS + 1, b22 = 2 * GRB_ORDERS + 2;
  bool off_pairs = false;
  if (b1 >= 0) set(D22, b22, b1, b1, E * sv[GRB_SV_IY]), orders = 3;
  if (b2 >= 0) set(D22, b22, b2, b2, E * sv[GRB_SV_IZ]), orders = 3;
  if (b1 >= 0 && b2 >= 0 && sv[GRB_SV_IYZ] != 0.0) {
    set(D22, b22, b1, b2, E * sv[GRB_SV_IYZ]);
    set(D22, b22, b2, b1, E * sv[GRB_SV_IYZ]);
  }
  if (a >= 0) set(D11, b11, a, a, E * sv[GRB_SV_A]), orders = std::max(orders, 2);
  if (a >= 0 && b1 >= 0 && sv[GRB_SV_SB] != 0.0) {
    set(D12, b12, a, b1, -E * sv[GRB_SV_SB]);
    set(D21, b21, b1, a, -E * sv[GRB_SV_SB]);
    off_pairs = true;
  }
  if (a >= 0 && b2 >= 0 && sv[GRB_SV_SA] != 0.0) {
    set(D12, b12, a, b2, -E * sv[GRB_SV_SA]);
    set(D21, b21, b2, a, -E * sv[GRB_SV_SA]);
    off_pairs = true;
  }
  if (ts >= 0) set(D11, b11, ts, ts, G * sv[GRB_SV_IT]), orders = std::max(orders, 2);
  if (tw >= 0) {
    set(D11, b11, tw, tw, G * sv[GRB_SV_IT]);
    const double Lb = m.beam_length;
    const double limit = 1e-6 * Lb * Lb * G * sv[GRB_SV_IT];
    const bool below = E > 0.0 && sv[GRB_SV_IW] < limit / E;
    set(D22, b22, tw, tw, below ? limit : E * sv[21]);
    orders = 3;
  }
  for (int b = 0; b < GRB_ORDERS * GRB_ORDERS; ++b)
    if ((flags[b] & GRB_BLOCK_PRESENT) && !coupled) flags[b] |= GRB_BLOCK_DIAGONAL;
  return orders | (off_pairs ? 0 : GRB_BLOCK_DIAGONAL);
}

// Sign of the ξ-slope of a rotation DOF relative to its field: φ = −w', θ' = −θ', ψ = +v'.
double Slope_Sign(int component) { return component == 5 ? 1.0 : -1.0; }

int Load_Integrand(int, double xi, const double*, GrbKontext* ctx, double* c, int* flags) {
  const GrbModel& m = M();
  const int n = m.n;
  double q[GRB_MAX_DOF] = {};
  if (ctx->extra1 != nullptr && ctx->extra2 != nullptr)
    for (int i = 0; i < n; ++i) q[i] = (1.0 - xi) * ctx->extra1[i] + xi * ctx->extra2[i];
  int result = 0;
  auto put = [&](int order, int family, int component, double sign) {
    const int g = m.group_of[family];
    if (g < 0 || !m.selected[component]) return;
    const double v = q[m.index_of[component]];
    if (v == 0.0) return;
    c[order * FB + g] += sign * v;
    flags[order] |= GRB_BLOCK_PRESENT;
    result = std::max(result, order + 1);
  };
  put(0, GRB_FAMILY_BEND_XZ, 2, 1.0);
  put(1, GRB_FAMILY_BEND_XZ, 4, Slope_Sign(4));
  put(0, GRB_FAMILY_BEND_XY, 1, 1.0);
  put(1, GRB_FAMILY_BEND_XY, 5, Slope_Sign(5));
  put(0, GRB_FAMILY_WARPING, 3, 1.0);
  put(1, GRB_FAMILY_WARPING, 6, Slope_Sign(6));
  put(0, GRB_FAMILY_TORSION, 3, 1.0);
  put(0, GRB_FAMILY_AXIAL, 0, 1.0);
  return result;
}

// Imposed strains: ε on u, curvatures κ on φ and ψ (per metre).
int Strain_Integrand(int, double xi, const double*, GrbKontext* ctx, double* c, int* flags) {
  const GrbModel& m = M();
  const GrbElement* e = ctx->element;
  const double* k1 = ctx->extra1;
  const double* k2 = ctx->extra2;
  if (k1 == nullptr || k2 == nullptr) return 0;
  const double* s1 = e->sv[0];
  const double* s2 = e->sv[1];
  const double g = (1.0 - xi) * e->E, f = xi * e->E;
  const int b1 = m.group_of[GRB_FAMILY_BEND_XZ], b2 = m.group_of[GRB_FAMILY_BEND_XY], a = m.group_of[GRB_FAMILY_AXIAL];
  int result = 0;
  auto add = [&](int order, int group, double v) {
    if (group < 0 || v == 0.0) return;
    c[order * FB + group] += v;
    flags[order] |= GRB_BLOCK_PRESENT;
    result = std::max(result, order + 1);
  };
  if (b1 >= 0) {
    const double mm = g * k1[m.index_of[4]], l = f * k2[m.index_of[4]];
    if (mm != 0.0 || l != 0.0) {
      add(2, b1, -(mm * s1[GRB_SV_IY] + l * s2[GRB_SV_IY]));
      add(1, a, mm * s1[GRB_SV_SB] + l * s2[GRB_SV_SB]);
      add(2, b2, -(mm * s1[GRB_SV_IYZ] + l * s2[GRB_SV_IYZ]));
    }
  }
  if (b2 >= 0) {
    const double mm = g * k1[m.index_of[5]], l = f * k2[m.index_of[5]];
    if (mm != 0.0 || l != 0.0) {
      add(2, b2, -(mm * s1[GRB_SV_IZ] + l * s2[GRB_SV_IZ]));
      add(1, a, mm * s1[GRB_SV_SA] + l * s2[GRB_SV_SA]);
      add(2, b1, -(mm * s1[GRB_SV_IYZ] + l * s2[GRB_SV_IYZ]));
    }
  }
  if (a >= 0) {
    const double e1 = g * k1[m.index_of[0]], e2 = f * k2[m.index_of[0]];
    if (e1 != 0.0 || e2 != 0.0) {
      add(1, a, e1 * s1[GRB_SV_A] + e2 * s2[GRB_SV_A]);
      add(2, b2, -(e1 * s1[GRB_SV_SA] + e2 * s2[GRB_SV_SA]));
      add(2, b1, -(e1 * s1[GRB_SV_SB] + e2 * s2[GRB_SV_SB]));
    }
  }
  return result;
}

// Distributed springs: K(ξ) = (1 − ξ) Ka + ξ Ke by DOF; a rotation DOF is the slope of its field
// (order 1) with the sign of its definition.
int Spring_Integrand(int, double xi, const double*, GrbKontext* ctx, double* blocks, int* flags, int) {
  const GrbModel& m = M();
  const int n = m.n;
  const double* Ka = ctx->extra2;
  const double* Ke = Ka + n * n;
  auto group_order = [&](int dof, int* group, int* order, double* sign) {
    const int c = m.components[dof];
    *order = (c == 4 || c == 5 || c == 6) ? 1 : 0;
    *sign = *order == 1 ? Slope_Sign(c) : 1.0;
    int family = GRB_FAMILY_AXIAL;
    if (c == 2 || c == 4) family = GRB_FAMILY_BEND_XZ;
    else if (c == 1 || c == 5) family = GRB_FAMILY_BEND_XY;
    else if (c == 3 || c == 6) family = (m.flags & GRB_WARPING) ? GRB_FAMILY_WARPING : GRB_FAMILY_TORSION;
    *group = m.group_of[family];
  };
  int result = 0;
  bool all_equal = true;
  bool any = false;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double k = (1.0 - xi) * Ka[i * n + j] + xi * Ke[i * n + j];
      if (k == 0.0) continue;
      int gi, oi, gj, oj;
      double si, sj;
      group_order(i, &gi, &oi, &si);
      group_order(j, &gj, &oj, &sj);
      if (gi < 0 || gj < 0) continue;
      const int b = oi * GRB_ORDERS + oj;
      if (!(flags[b] & GRB_BLOCK_PRESENT)) flags[b] = GRB_BLOCK_PRESENT | GRB_BLOCK_DIAGONAL;
      if (gi != gj) flags[b] &= ~GRB_BLOCK_DIAGONAL;
      blocks[b * FB * FB + gi * FB + gj] += si * sj * k;
      if (oi != oj) all_equal = false;
      any = true;
      result = std::max(result, std::max(oi, oj) + 1);
    }
  if (!any) return 0;
  return result | (all_equal ? GRB_BLOCK_DIAGONAL : 0);
}

// Element matrix and vector drivers: integrate over the true length, then scale the slopes.
void Element_Matrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbMatrixIntegrand f,
                    double* K) {
  GrbKontext ctx{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, x1, x2};
  Grb_IntegrateMatrix(f, &ctx, e->L_true, nullptr, K);
  const int E = 2 * N();
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  for (int i = 0; i < E; ++i)
    for (int j = 0; j < E; ++j) K[i * E + j] *= d[i] * d[j];
}

void Element_Vector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
                    double* v) {
  GrbKontext ctx{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, x1, x2};
  Grb_IntegrateVector(f, &ctx, e->L_true, nullptr, v);
  const int E = 2 * N();
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  for (int i = 0; i < E; ++i) v[i] *= d[i];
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

// Ordinates at a point of application carried to the axis (forces) or displacements of the
// axis carried to the point (kind 1), times the factor, added to out.
void Shift_Load(const double* ordinates, const double* point, int kind, double factor, double* out) {
  if (point == nullptr || (point[0] == 0.0 && point[1] == 0.0 && point[2] == 0.0)) {
    for (int i = 0; i < N(); ++i) out[i] += factor * ordinates[i];
    return;
  }
  double c[11], shifted[11] = {};
  Spread(ordinates, c);
  for (double& v : c) v *= factor;
  const bool offset = point != nullptr && (point[0] != 0.0 || point[1] != 0.0 || point[2] != 0.0);
  if (!offset)
    std::copy(c, c + 11, shifted);
  else if (kind == 1)
    Grb_ShiftDisplacements(point, 0.0, c, shifted);
  else
    Grb_ShiftForces(point, 0.0, c, shifted, nullptr, 0);
  double dof[GRB_MAX_DOF] = {};
  Gather(shifted, dof);
  for (int i = 0; i < N(); ++i) out[i] += dof[i];
}

// ---- section slots -----------------------------------------------------------------------

void Init_Section(ClcDulaSectionData* s) {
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

void Free_Section(ClcDulaSectionData* s) {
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

int Spring_Sum_Callback(ClcDulaCondition* c, void* user) {
  if (c->kind != CLCDULA_COND_ALONG) return 1;
  SpringSummary* sum = static_cast<SpringSummary*>(user);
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

int Subdivide_Section(ClcDulaSectionData* s, int* count, const double** table) {
  static double Graded[6];
  *count = 0;
  *table = nullptr;
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1 || !(e->L > 0.0)) return 0;
  const double L = e->L;
  const double d = s->re - s->ra;
  int b = 0;
  if (d > 0.0) {
    double h = 0.5 * L / d;
    if (Mesh[0] > 0.0 && h > Mesh[0]) h = Mesh[0];
    if (L > h) {
      const int m = static_cast<int>(std::trunc(L / h + 0.5));
      b = m < 2 ? 0 : ((m + 1) & ~1);
    }
  }
  double sv[GRB_SV_COUNT];
  Section_Values(s, e, 0.5, sv);
  const GrbModel& m = M();
  double lambda_a = 2 * L, lambda_b = 2 * L;
  if ((m.flags & GRB_AXIAL) && (m.flags & (GRB_BENDING_XZ | GRB_BENDING_XY)) && sv[GRB_SV_A] > 0.0) {
    const double iy = sv[GRB_SV_IY], iz = sv[GRB_SV_IZ], iyz = sv[GRB_SV_IYZ];
    double imin = (iy + iz) / 2 - std::sqrt((iy - iz) * (iy - iz) / 4 + iyz * iyz);
    if (imin < 0.0) imin = 0.0;
    const double scale = Mesh[4] > 0.0 ? 0.001 * Mesh[4] : 0.001;
    double chi = M_PI * std::sqrt(imin / (sv[GRB_SV_A] * scale));
    if (Mesh[3] > 0.0) chi *= Mesh[3];
    lambda_b = std::min(lambda_b, chi);
  }
  if (m.flags & GRB_WARPING) {
    if (e->E > 0.0 && e->G * sv[GRB_SV_IT] > 0.0) {
      const double q = 100 * m.beam_length * m.beam_length * sv[GRB_SV_IT] * 1e-6 * e->G / e->E;
      double chi = std::sqrt(std::max(sv[GRB_SV_IW], q) * e->E / (e->G * sv[GRB_SV_IT]));
      if (Mesh[1] > 0.0) chi *= Mesh[1];
      lambda_a = std::min(lambda_a, chi);
    }
  } else if (m.flags & GRB_TORSION) {
    lambda_b = std::min(lambda_b, L / 4);
  }
  // Distributed springs shorten the characteristic lengths (c the spring criterion).
  SpringSummary sum;
  sum.shear_y = sv[4];
  sum.shear_z = sv[5];
  if (ClcDula_ForEachCondition(s, Spring_Sum_Callback, &sum) != 0 && sum.found) {
    const double lmin = 0.02 * L, c = Mesh[2] > 0.0 ? Mesh[2] : 1.0;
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

// ---- iteration slots ---------------------------------------------------------------------

int Iteration_Mode(int flags) {
  Mode = 0;
  if ((flags & 3) == 0) return 1;
  // Load collectives need second-order theory with iteration: not in this version.
  CalcMsg_Print(0, CALCMSG_SEVERITY_WARNING,
                "Lastkollektive nach Theorie II. Ordnung werden in dieser Version nicht berechnet"_cp);
  return -1;
}

void Begin_Step(int step, int nrhs) {
  Step = step;
  Rhs = nrhs;
}

void Begin_Section(ClcDulaSectionData* s) {
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr) return;
  if (Step == 0) {
    // A record's load arrays count only under their flags and are zeroed when a load first
    // arrives (`Touch`): clearing the flags empties every record.
    e->records.resize(static_cast<size_t>(std::max(Rhs, 0)));
    for (GrbLastfall& r : e->records) r.flags = 0;
  }
  if (e->springs != nullptr) {
    const int flags = e->springs->flags;
    *e->springs = GrbFederMatrizen{};
    e->springs->flags = flags;
  }
}

int Test_Convergence(ClcDulaSectionData*, ClcDulaDeviation*) { return 1; }
void End_Step() {}
void End_Iteration(int, int) {}

// ---- stiffness slots ---------------------------------------------------------------------

GrbFeder* Prepare_Spring(ClcDulaCondition* c);

int Line_Spring_Stiffness(ClcDulaCondition* c, double* K) {
  const int E = 2 * N();
  std::fill(K, K + E * E, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Prepare_Spring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  double KaKe[2 * GRB_MAX_DOF * GRB_MAX_DOF];
  const int n = N();
  std::copy(f->Ka, f->Ka + n * n, KaKe);
  std::copy(f->Ke, f->Ke + n * n, KaKe + n * n);
  Element_Matrix(c->section, e, nullptr, KaKe, Spring_Integrand, f->K);
  if (e->springs != nullptr) {
    for (int i = 0; i < E * E; ++i) e->springs->K[i] += f->K[i];
    for (int i = 0; i < n * n; ++i) {
      e->springs->Ka[i] += f->Ka[i];
      e->springs->Ke[i] += f->Ke[i];
    }
  }
  std::copy(f->K, f->K + E * E, K);
  return 1;
}

int Point_Spring_Stiffness(ClcDulaCondition* c, double* K) {
  const int n = N();
  std::fill(K, K + n * n, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Prepare_Spring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  std::copy(f->Ka, f->Ka + n * n, K);
  return 1;
}

int No_Support(ClcDulaSectionData*, double*, double*) { return 0; }

// ---- spring records ----------------------------------------------------------------------

GrbFeder* Spring_Of(const ClcDulaCondition* c) { return c != nullptr ? static_cast<GrbFeder*>(c->unused) : nullptr; }
GrbFederDef* Definition_Of(const ClcDulaCondition* c) {
  return c != nullptr ? static_cast<GrbFederDef*>(c->values) : nullptr;
}

// The element-side record of one piece (of a condition or a load) and the shared definition
// it refers to, both counted by their users: a split piece shares the definition.
template <class Record, class Shared>
void Attach(Shared* shared, void*& slot, int Record::*kind) {
  if (shared == nullptr) return;
  if (slot != nullptr) {
    static_cast<Record*>(slot)->state = 0;  // to be prepared again for the new section
    return;
  }
  Record* r = new (std::nothrow) Record{};
  if (r == nullptr) CalcMsg_OutOfMemory();
  r->*kind = shared->type;
  r->use_count = 1;
  slot = r;
  ++shared->use_count;
}

template <class Record, class Shared>
void Release(void*& shared_slot, void*& slot) {
  Shared* shared = static_cast<Shared*>(shared_slot);
  if (shared != nullptr && --shared->use_count <= 0) QWTFree(__FILE__, __LINE__, "null", shared);
  Record* r = static_cast<Record*>(slot);
  if (r != nullptr && --r->use_count <= 0) delete r;
  shared_slot = nullptr;
  slot = nullptr;
}

void Init_Condition(ClcDulaCondition* c) {
  if (c != nullptr) Attach<GrbFeder>(Definition_Of(c), c->unused, &GrbFeder::type);
}

void Free_Condition(ClcDulaCondition* c) {
  if (c != nullptr) Release<GrbFeder, GrbFederDef>(c->values, c->unused);
}

// K = T diag(k) Tᵀ with the rigid offset e of the spring point (n × n).
void Offset_Spring(const double* k, const double* e, double* K) {
  const GrbModel& m = M();
  const int n = m.n;
  double T[GRB_MAX_DOF * GRB_MAX_DOF] = {};
  for (int i = 0; i < n; ++i) T[i * n + i] = 1.0;
  auto col = [&](int target, int source, double a) {
    if (a == 0.0 || !m.selected[target] || !m.selected[source]) return;
    const int j = m.index_of[target], i = m.index_of[source];
    for (int r = 0; r < n; ++r) T[r * n + j] += a * T[r * n + i];
  };
  col(2, 4, -e[0]);
  col(0, 4, e[2]);
  col(0, 5, -e[1]);
  col(1, 5, e[0]);
  col(1, 3, -e[2]);
  col(2, 3, e[1]);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double v = 0.0;
      for (int r = 0; r < n; ++r) v += T[i * n + r] * k[r] * T[j * n + r];
      K[i * n + j] = v;
    }
}

bool Spring_Values(const ClcDulaCondition* c, const GrbFederDef* d, const GrbElement* e, double t, const double* ref_sv,
                   double* k, double* K) {
  double point[3] = {}, angles[3] = {}, vector[11] = {};
  const DulaBeam* beam = Beam_Of(c->section);
  int ok;
  if (d->type == 3)
    ok = BeamBond_LineSpring(beam, d->line, t, point, angles, vector);
  else
    ok = BeamBond_PointSpring(beam, d->point, point, angles, vector);
  (void)ok;
  if (angles[0] != 0.0 || angles[1] != 0.0 || angles[2] != 0.0) {
    Refuse(c->section, const_cast<GrbElement*>(e), "gedrehte Federachsen werden in dieser Version nicht berechnet");
  }
  std::fill(k, k + GRB_MAX_DOF, 0.0);
  Gather(vector, k);
  for (int i = 0; i < N(); ++i)
    if (!std::isfinite(k[i])) Refuse(c->section, const_cast<GrbElement*>(e), "Federsteifigkeit ist nicht endlich");
  const double offset[3] = {0.01 * point[0], 0.01 * point[1] - ref_sv[10], 0.01 * point[2] - ref_sv[11]};
  Offset_Spring(k, offset, K);
  return true;
}

GrbFeder* Prepare_Spring(ClcDulaCondition* c) {
  GrbFeder* f = Spring_Of(c);
  if (f == nullptr) return nullptr;
  if (f->state == 1) return f;
  GrbElement* e = Grb_PrepareElement(c->section);
  const GrbFederDef* d = Definition_Of(c);
  if (e == nullptr || e->state != 1 || d == nullptr) return f;
  if (d->type == 3) {
    Spring_Values(c, d, e, c->ra, e->sv[0], f->ka, f->Ka);
    Spring_Values(c, d, e, c->re, e->sv[1], f->ke, f->Ke);
  } else {
    Spring_Values(c, d, e, 0.0, d->type == 2 ? e->sv[1] : e->sv[0], f->ka, f->Ka);
  }
  f->state = 1;
  return f;
}

void Prepare_Conditions(ClcDulaCondition* c, int* first) {
  if (c == nullptr) return;
  GrbElement* e = Grb_PrepareElement(c->section);
  if (e == nullptr) return;
  if (*first == 0 && e->springs == nullptr) return;
  if (*first != 0) {
    if (e->springs == nullptr) {
      e->springs = new (std::nothrow) GrbFederMatrizen{};
      if (e->springs == nullptr) CalcMsg_OutOfMemory();
    } else {
      *e->springs = GrbFederMatrizen{};
    }
    *first = 0;
  }
  GrbFeder* f = Prepare_Spring(c);
  if (f == nullptr) return;
  if (f->type >= 1 && f->type <= 3) e->springs->flags |= f->type == 3 ? 4 : f->type;
}

// ---- load records ------------------------------------------------------------------------

GrbLast* Item_Of(const ClcDulaLoadData* l) { return l != nullptr ? static_cast<GrbLast*>(l->values) : nullptr; }
GrbElementLast* Piece_Of(const ClcDulaLoadData* l) {
  return l != nullptr ? static_cast<GrbElementLast*>(l->unused_1) : nullptr;
}

void Init_Load(ClcDulaLoadData* l) {
  if (l != nullptr) Attach<GrbElementLast>(Item_Of(l), l->unused_1, &GrbElementLast::load_class);
}

void Free_Load(ClcDulaLoadData* l) {
  if (l != nullptr) Release<GrbElementLast, GrbLast>(l->values, l->unused_1);
}

void Stuev_Values(int, void* values, double* out) {
  const GrbLast* item = static_cast<const GrbLast*>(values);
  if (item == nullptr || item->type != 4) return;
  for (int i = 0; i < N(); ++i) out[i] += 0.001 * item->start[i];
}

void Prepare_Piece(ClcDulaLoadData* l, GrbElement* e, GrbElementLast* p) {
  const GrbLast* item = Item_Of(l);
  const int n = N();
  const double xa = l->ra, xe = l->re;
  p->load_class = item->type;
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
      lerp(item->start, item->end, xa, p->start, n, e->sv[0][GRB_SV_A]);
      lerp(item->start, item->end, xe, p->end, n, e->sv[1][GRB_SV_A]);
      // At the centroid, relative to the reference point of the element.
      p->start_point[0] = p->end_point[0] = 0.0;
      p->start_point[1] = e->sv[0][2] - e->sv[0][10];
      p->start_point[2] = e->sv[0][3] - e->sv[0][11];
      p->end_point[1] = e->sv[1][2] - e->sv[1][10];
      p->end_point[2] = e->sv[1][3] - e->sv[1][11];
      break;
    default:
      lerp(item->start, item->end, xa, p->start, n, 1.0);
      lerp(item->start, item->end, xe, p->end, n, 1.0);
      lerp(item->start_vector, item->end_vector, xa, p->start_point, 3, 1.0);
      lerp(item->start_vector, item->end_vector, xe, p->end_point, 3, 1.0);
  }
  p->state = 1;
}

int Apply_Load(ClcDulaLoadData* l, int i, double f) {
  if (Step != 0 || l == nullptr) return 0;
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
  switch (p->load_class) {
    case 1:
      if (side != CLCDULA_SIDE_START && side != CLCDULA_SIDE_END) return 0;
      touch(GRB_LF_NODAL, r.nodal);
      if (side == CLCDULA_SIDE_START)
        Shift_Load(p->start, p->start_point, 0, f, r.nodal[0]);
      else if (side == CLCDULA_SIDE_END)
        Shift_Load(p->end, p->end_point, 0, f, r.nodal[1]);
      else
        return 0;
      r.flags |= GRB_LF_NODAL;
      return 1;
    case 2:
      touch(GRB_LF_LOAD1, r.load1);
      Shift_Load(p->start, p->start_point, 0, f, r.load1[0]);
      Shift_Load(p->end, p->end_point, 0, f, r.load1[1]);
      r.flags |= GRB_LF_LOAD1;
      return 1;
    case 3: {
      const GrbModel& m = M();
      const double a = f * e->alpha_t;
      touch(GRB_LF_LOAD2, r.load2);
      for (int k = 0; k < 2; ++k) {
        const double* v = k == 0 ? p->start : p->end;
        const double* pt = k == 0 ? p->start_point : p->end_point;
        double c[11];
        Spread(v, c);
        for (double& x : c) x *= a;
        c[0] -= c[5] * pt[1] + c[4] * pt[2];
        double dof[GRB_MAX_DOF] = {};
        Gather(c, dof);
        for (int j = 0; j < m.n; ++j) r.load2[k][j] += dof[j];
      }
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
        Shift_Load(p->start, p->start_point, 1, factor, r.stuev[0]);
      else if (side == CLCDULA_SIDE_END)
        Shift_Load(p->end, p->end_point, 1, factor, r.stuev[1]);
      else
        return 0;
      r.flags |= GRB_LF_STUEV;
      return 1;
    }
    default:
      return 0;  // initial deformations belong to the second-order path
  }
}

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

void Load_Changed(ClcDulaLoadData* l) { Init_Load(l); }
int Load_Rhs(ClcDulaLoadData* l, int i, double f) { return Apply_Load(l, i, f); }
int Element_Rhs(ClcDulaSectionData* s, int i, double* out) { return Grb_ElementLoadVector(s, i, out); }
int Element_Matrix_Slot(ClcDulaSectionData* s, double* K) { return Grb_ElementStiffness(s, K); }
int Iteration_Steps(int flags) { return Iteration_Mode(flags); }

const ClcDulaCallbacks Table = [] {
  ClcDulaCallbacks t{};
  t.section_changed = Init_Section;
  t.subdivide = Subdivide_Section;
  t.section_freed = Free_Section;
  t.load_changed = Load_Changed;
  t.load_freed = Free_Load;
  t.load_rhs = Load_Rhs;
  t.condition_prepare = Prepare_Conditions;
  t.stuev_vector = Stuev_Values;
  t.element_matrix = Element_Matrix_Slot;
  t.element_rhs = Element_Rhs;
  t.support_matrix = nullptr;
  t.bound_support = No_Support;
  t.element_displacements = Store_Solution;
  t.element_node_forces = Node_Forces;
  t.internal_forces = Point_Results;
  t.support_results = Support_Results;
  t.spring_results = nullptr;
  t.condition_changed = Init_Condition;
  t.condition_freed = Free_Condition;
  t.condition_matrix = Line_Spring_Stiffness;
  t.point_condition_matrix = Point_Spring_Stiffness;
  t.step_begin = Begin_Step;
  t.step_end = End_Step;
  t.section_step_begin = Begin_Section;
  t.section_converged = Test_Convergence;
  t.iteration_steps = Iteration_Steps;
  t.iteration_end = End_Iteration;
  return t;
}();

}  // namespace

const ClcDulaCallbacks* Grb_Callbacks() { return &Table; }

void Grb_SetIterationSettings(const GrbSchrittParameter& settings) { Iteration_Settings = settings; }
const GrbSchrittParameter& Grb_IterationSettings() { return Iteration_Settings; }
int Grb_Mode() { return Mode; }

void Grb_SetMeshSettings(const double* s) {
  if (s != nullptr) std::copy(s, s + 5, Mesh);
}

GrbElement* Grb_PrepareElement(ClcDulaSectionData* s) {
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
  Section_Values_At(s, 0.0, e->sv[0]);
  if (e->kind == 0)
    std::copy(e->sv[0], e->sv[0] + GRB_SV_COUNT, e->sv[1]);
  else
    Section_Values_At(s, 1.0, e->sv[1]);
  // Axis rotations and an inclined axis would need the element transformation.
  double ey[2], ez[2];
  for (int k = 0; k < 2; ++k) {
    const double t = k == 0 ? s->ra : s->re;
    ey[k] = 0.01 * ((1 - t) * beam->axis_start[1] + t * beam->axis_end[1]) + e->sv[k][10];
    ez[k] = 0.01 * ((1 - t) * beam->axis_start[2] + t * beam->axis_end[2]) + e->sv[k][11];
  }
  if (std::fabs(beam->rotation) > 1e-4 || std::fabs(e->sv[0][9]) > 1e-4 || std::fabs(e->sv[1][9]) > 1e-4 ||
      std::fabs(ey[1] - ey[0]) > 1e-6 || std::fabs(ez[1] - ez[0]) > 1e-6)
    Refuse(s, e, "gedrehte oder geneigte Stabachsen werden in dieser Version nicht berechnet");
  Check_Stiffness(s, e, e->sv[0]);
  if (e->kind != 0) Check_Stiffness(s, e, e->sv[1]);
  e->state = 1;
  return e;
}

int Grb_ElementStiffness(ClcDulaSectionData* s, double* K) {
  const int E = 2 * N();
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1) {
    std::fill(K, K + E * E, 0.0);
    return 0;
  }
  Element_Matrix(s, e, nullptr, nullptr, Stiffness_Integrand, K);
  std::copy(K, K + E * E, e->K0);
  return 1;
}

int Grb_ElementLoadVector(ClcDulaSectionData* s, int i, double* out) {
  const int n = N(), E = 2 * n;
  std::fill(out, out + E, 0.0);
  GrbElement* e = Element_Of(s);
  if (e == nullptr || e->state != 1 || i < 0 || i >= static_cast<int>(e->records.size())) return 0;
  GrbLastfall& r = e->records[i];
  std::fill(r.P, r.P + E, 0.0);
  if (!(r.flags & GRB_LF_LOADS)) return 0;
  double v[2 * GRB_MAX_DOF];
  if (r.flags & GRB_LF_LOAD1) {
    if (!e->load_matrix_ready) {
      for (int k = 0; k < E; ++k) {
        double unit[2][GRB_MAX_DOF] = {};
        unit[k / n][k % n] = 1.0;
        Element_Vector(s, e, unit[0], unit[1], Load_Integrand, v);
        for (int j = 0; j < E; ++j) e->load_matrix[j * E + k] = v[j];
      }
      e->load_matrix_ready = 1;
    }
    for (int j = 0; j < E; ++j) {
      double sum = 0.0;
      for (int k = 0; k < n; ++k) sum += e->load_matrix[j * E + k] * r.load1[0][k] + e->load_matrix[j * E + n + k] * r.load1[1][k];
      r.P[j] += sum;
    }
  }
  if (r.flags & GRB_LF_LOAD2) {
    Element_Vector(s, e, r.load2[0], r.load2[1], Strain_Integrand, v);
    for (int j = 0; j < E; ++j) r.P[j] += v[j];
  }
  double w[2 * GRB_MAX_DOF];
  std::copy(r.P, r.P + E, w);
  if (r.flags & GRB_LF_STUEV) {
    double d[2 * GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) d[j] = r.stuev[0][j], d[n + j] = r.stuev[1][j];
    for (int j = 0; j < E; ++j)
      for (int k = 0; k < E; ++k) w[j] -= e->K0[k * E + j] * d[k];
  }
  if (r.flags & GRB_LF_NODAL)
    for (int j = 0; j < n; ++j) w[j] += r.nodal[0][j], w[n + j] += r.nodal[1][j];
  std::copy(w, w + E, out);
  return 1;
}

GrbLast* Grb_NewLoadItem(int type) {
  const int n = N();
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
  const GrbModel& m = M();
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

GrbFederDef* Grb_NewSpringRecord(int type) {
  GrbFederDef* d = static_cast<GrbFederDef*>(QWTMalloc(__FILE__, __LINE__, "null", sizeof(GrbFederDef)));
  if (d == nullptr) CalcMsg_OutOfMemory();
  std::memset(d, 0, sizeof *d);
  d->type = type;
  return d;
}
