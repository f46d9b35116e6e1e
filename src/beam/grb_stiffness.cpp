// The element library's stiffness (see grb_element.h): the integrands of the element
// integrals, the element matrix and vector drivers with their slope scaling, and the element
// stiffness slot.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/grb_library.h"

namespace grb {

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

}  // namespace grb

int Grb_ElementStiffness(ClcDulaSectionData* s, double* K) {
  using namespace grb;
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

