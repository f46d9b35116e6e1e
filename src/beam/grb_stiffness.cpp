// The element library's stiffness (see grb_element.h): the integrands of the element
// integrals, the element matrix and vector drivers with their slope scaling, and the element
// stiffness slot.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace grb {

// ---- integrands --------------------------------------------------------------------------

int Grb_StiffnessIntegrand(int, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                           int) {
  const GrbModel& m = M();
  double sv[GRB_SV_COUNT];
  Grb_SectionValues(ctx->section, ctx->element, xi, sv);
  if (ctx->element->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(ctx->element->Ri, sv);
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
  if (!ctx->geometric_only) {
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
  }
  // Second-order terms with the section forces of the previous step at the point: the axial
  // force on the slopes of both bending planes (∫ N w′ δw′), the bending moments coupling
  // twist and curvature, the Wagner term of the torque.
  if (Second_Order() && field != nullptr) {
    const double Nx = a >= 0 ? field[7] : 0.0;
    const double My = field[11], Mz = field[12];
    const int t = tw >= 0 ? tw : ts;
    const int b20 = 2 * GRB_ORDERS + 0, b02 = 0 * GRB_ORDERS + 2;
    double* D20 = blocks + b20 * FB * FB;
    double* D02 = blocks + b02 * FB * FB;
    if (b1 >= 0 && Nx != 0.0) set(D11, b11, b1, b1, Nx);
    if (b2 >= 0 && Nx != 0.0) set(D11, b11, b2, b2, Nx);
    if (t >= 0 && (m.flags & GRB_FLAG_WAGNER)) {
      double W = Nx * sv[22];
      if (b1 >= 0) W += My * sv[24];
      if (b2 >= 0) W -= Mz * sv[23];
      if (W != 0.0) set(D11, b11, t, t, W);
    }
    // Load-stiffness matrices of the distributed loads off the axis, linear along the element:
    // φ = −w′ and ψ = +v′ give the signs of the slope couplings.
    if (ctx->extra2 != nullptr) {
      const int n = m.n;
      const double* Ms = ctx->extra2;
      const double* Me = ctx->extra2 + GRB_MAX_DOF * GRB_MAX_DOF;
      auto ML = [&](int ci, int cj) {
        if (!m.selected[ci] || !m.selected[cj]) return 0.0;
        const int k = m.index_of[ci] * n + m.index_of[cj];
        return (1.0 - xi) * Ms[k] + xi * Me[k];
      };
      const int b00 = 0, b10 = 1 * GRB_ORDERS + 0, b01 = 0 * GRB_ORDERS + 1;
      double* D00 = blocks + b00 * FB * FB;
      double* D10 = blocks + b10 * FB * FB;
      double* D01 = blocks + b01 * FB * FB;
      auto put = [&](double* D, int block, int g, int h, double v) {
        if (g >= 0 && h >= 0 && v != 0.0) set(D, block, g, h, v);
      };
      put(D11, b11, b1, b1, ML(4, 4));
      put(D11, b11, b2, b2, ML(5, 5));
      if (b1 >= 0 && b2 >= 0) {
        put(D11, b11, b1, b2, -ML(4, 5));
        put(D11, b11, b2, b1, -ML(5, 4));
      }
      put(D00, b00, t, t, ML(3, 3));
      if (t >= 0 && b1 >= 0 && (ML(3, 4) != 0.0 || ML(4, 3) != 0.0)) {
        put(D10, b10, b1, t, -ML(4, 3));
        put(D01, b01, t, b1, -ML(3, 4));
        off_pairs = true;
      }
      if (t >= 0 && b2 >= 0 && (ML(3, 5) != 0.0 || ML(5, 3) != 0.0)) {
        put(D10, b10, b2, t, ML(5, 3));
        put(D01, b01, t, b2, ML(3, 5));
        off_pairs = true;
      }
    }
    if (t >= 0 && b1 >= 0 && Mz != 0.0) {
      set(D20, b20, b1, t, Mz);
      set(D02, b02, t, b1, Mz);
      off_pairs = true;
      orders = 3;
    }
    if (t >= 0 && b2 >= 0 && My != 0.0) {
      set(D20, b20, b2, t, My);
      set(D02, b02, t, b2, My);
      off_pairs = true;
      orders = 3;
    }
    orders = std::max(orders, 2);
  }
  for (int b = 0; b < GRB_ORDERS * GRB_ORDERS; ++b)
    if ((flags[b] & GRB_BLOCK_PRESENT) && !coupled) flags[b] |= GRB_BLOCK_DIAGONAL;
  return orders | (off_pairs ? 0 : GRB_BLOCK_DIAGONAL);
}

// The tangent terms at a point of the deformed state: the blocks of the stiffness integrand
// with the section forces of the state, and the internal-force coefficients of the point,
// ∫ N δu′ + V_z δw′ − M_y δw″ + V_y δv′ + M_z δv″ + M_t δθ′ (− M_ω δθ″ with warping). The
// section forces are the elastic ones of the state: the beam types of this program give no
// section response of their own.
int Tangent_Integrand(int p, double xi, const double* field, GrbKontext* ctx, int* matrix_count,
                      double* blocks, int* block_flags, int* vector_count, double* c, int* c_flags,
                      int orders) {
  *matrix_count = Grb_StiffnessIntegrand(p, xi, field, ctx, blocks, block_flags, orders);
  const GrbModel& m = M();
  // The forces of the state turned into an inclined element's system by triples.
  double f[7];
  std::copy(field + 7, field + 14, f);
  const GrbElement* e = ctx->element;
  if (e->flags & GRB_EL_INCLINATION)
    for (int t = 0; t < 2; ++t) {
      double v[3];
      for (int i = 0; i < 3; ++i)
        v[i] =
            e->Ri[0 * 3 + i] * f[3 * t] + e->Ri[1 * 3 + i] * f[3 * t + 1] + e->Ri[2 * 3 + i] * f[3 * t + 2];
      std::copy(v, v + 3, f + 3 * t);
    }
  const double Nx = f[0], Vy = f[1], Vz = f[2], Mt = f[3], My = f[4], Mz = f[5], Mw = f[6];
  int used = 0;
  auto put = [&](int order, int family, double v) {
    const int g = m.group_of[family];
    if (g < 0 || v == 0.0) return;
    c[order * FB + g] += v;
    c_flags[order] |= GRB_BLOCK_PRESENT;
    used = std::max(used, order + 1);
  };
  put(1, GRB_FAMILY_AXIAL, Nx);
  put(2, GRB_FAMILY_BEND_XZ, -My);
  put(1, GRB_FAMILY_BEND_XZ, Vz);
  put(2, GRB_FAMILY_BEND_XY, Mz);
  put(1, GRB_FAMILY_BEND_XY, Vy);
  put(1, GRB_FAMILY_TORSION, Mt);
  put(2, GRB_FAMILY_WARPING, -Mw);
  put(1, GRB_FAMILY_WARPING, Mt);
  *vector_count = used;
  return 1;
}

// Sign of the ξ-slope of a rotation DOF relative to its field: φ = −w', θ' = −θ', ψ = +v'.
double Slope_Sign(int component) { return component == 5 ? 1.0 : -1.0; }

int Grb_LoadIntegrand(int, double xi, const double*, GrbKontext* ctx, double* c, int* flags) {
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
int Grb_StrainLoadIntegrand(int, double xi, const double*, GrbKontext* ctx, double* c, int* flags) {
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
int Grb_SpringIntegrand(int, double xi, const double*, GrbKontext* ctx, double* blocks, int* flags, int) {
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
void Element_Matrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2,
                    GrbMatrixIntegrand f, double* K, const double* state, int geometric_only) {
  GrbKontext ctx{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, x1, x2, geometric_only};
  Grb_IntegrateMatrix(f, &ctx, e->L_true, state, K);
  const int E = 2 * N();
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  for (int i = 0; i < E; ++i)
    for (int j = 0; j < E; ++j) K[i * E + j] *= d[i] * d[j];
}

void Element_Vector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
                    double* v) {
  GrbKontext ctx{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, x1, x2, 0};
  Grb_IntegrateVector(f, &ctx, e->L_true, nullptr, v);
  const int E = 2 * N();
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  for (int i = 0; i < E; ++i) v[i] *= d[i];
}

}  // namespace grb

int Grb_TangentStiffness(ClcDulaSectionData* s, const double* state, double* K, double* f) {
  using namespace grb;
  const int E = 2 * N();
  std::fill(K, K + E * E, 0.0);
  std::fill(f, f + E, 0.0);
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1) return 0;
  GrbKontext ctx{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, nullptr, nullptr, 0};
  Grb_IntegrateMatrixAndVector(Tangent_Integrand, &ctx, e->L_true, state, K, f);
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  for (int i = 0; i < E; ++i) {
    f[i] *= d[i];
    for (int j = 0; j < E; ++j) K[i * E + j] *= d[i] * d[j];
  }
  return 1;
}

int Grb_ElementStiffness(ClcDulaSectionData* s, double* K) {
  using namespace grb;
  const int E = 2 * N();
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1) {
    std::fill(K, K + E * E, 0.0);
    return 0;
  }
  // In a collective the state of the previous step (zero in the first step) gives the section
  // forces of the second-order terms; a load-case solve does not consult the records.
  const double* state = Iterating() && !e->records.empty() ? e->records[0].S : nullptr;
  const GrbLastSteifigkeit* ks = Load_Stiffness(e, 0);
  const double* load1 = ks != nullptr && (e->records[0].flags & GRB_LF_LOAD1) ? ks->load1[0] : nullptr;
  Element_Matrix(s, e, nullptr, load1, Grb_StiffnessIntegrand, K, state);
  std::copy(K, K + E * E, e->K0);
  // The load-stiffness matrices of the nodal loads on the node blocks.
  if (ks != nullptr && (e->records[0].flags & GRB_LF_NODAL)) {
    const int n = N();
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        K[i * E + j] += ks->nodal[0][i * n + j];
        K[(n + i) * E + n + j] += ks->nodal[1][i * n + j];
      }
  }
  // With an initial deformation u0 the geometric stiffness K_G of the same axial forces gives
  // the correction K_G u0 of the right-hand side and of the end forces.
  if (Second_Order() && state != nullptr && (e->records[0].flags & GRB_LF_GEOMETRY))
    Element_Matrix(s, e, nullptr, nullptr, Grb_StiffnessIntegrand, e->KG, state, 1);
  if (Uses_Transformation(e)) Congruence(e->T, E, K, E);
  return 1;
}

