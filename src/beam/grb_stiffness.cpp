// The element library's stiffness (see grb_element.h): the integrands of the element
// integrals, the element matrix and vector drivers with their slope scaling, and the element
// stiffness slot.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/dula_beam.h"
#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace grb {

// Sign of the ξ-slope of a rotation DOF relative to its field: φ = −w', θ' = −θ', ψ = +v'.
double Slope_Sign(int component) { return component == 5 ? 1.0 : -1.0; }

// ---- integrands --------------------------------------------------------------------------

int Grb_StiffnessIntegrand(int, double xi, const double* field, GrbKontext* ctx, double* blocks, int* flags,
                           int) {
  const GrbModel& m = M();
  double sv[GRB_SV_COUNT];
  double E = ctx->element->E, G = ctx->element->G;
  if (ctx->response_sv != nullptr) {
    std::copy(ctx->response_sv, ctx->response_sv + GRB_SV_COUNT, sv);
    E = ctx->response_E;
    G = ctx->response_G;
  } else {
    Grb_SectionValues(ctx->section, ctx->element, xi, sv);
    if (ctx->element->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(ctx->element->Ri, sv);
  }
  const bool elastic = ctx->terms == GRB_TERMS_ALL || ctx->terms == GRB_TERMS_ELASTIC;
  const bool geometric = ctx->terms == GRB_TERMS_ALL || ctx->terms == GRB_TERMS_GEOMETRIC;
  const bool load_stiffness = ctx->terms == GRB_TERMS_ALL || ctx->terms == GRB_TERMS_LOAD_STIFFNESS;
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
  if (elastic) {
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
  if (Second_Order() && field != nullptr && (geometric || load_stiffness)) {
    const double Nx = a >= 0 && geometric ? field[7] : 0.0;
    const double My = geometric ? field[11] : 0.0, Mz = geometric ? field[12] : 0.0;
    const int t = tw >= 0 ? tw : ts;
    const int b20 = 2 * GRB_ORDERS + 0, b02 = 0 * GRB_ORDERS + 2;
    double* D20 = blocks + b20 * FB * FB;
    double* D02 = blocks + b02 * FB * FB;
    if (b1 >= 0 && Nx != 0.0) set(D11, b11, b1, b1, Nx);
    if (b2 >= 0 && Nx != 0.0) set(D11, b11, b2, b2, Nx);
    if (t >= 0 && geometric && (m.flags & GRB_FLAG_WAGNER)) {
      double W = Nx * sv[22];
      if (b1 >= 0) W += My * sv[24];
      if (b2 >= 0) W -= Mz * sv[23];
      if (W != 0.0) set(D11, b11, t, t, W);
    }
    // Load-stiffness matrices of the distributed loads off the axis, linear along the element:
    // φ = −w′ and ψ = +v′ give the signs of the slope couplings.
    if (ctx->extra2 != nullptr && load_stiffness) {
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

// The q-th derivative along the beam, at ξ, of the field of group g from the nodal values of an
// element vector (physical DOFs; a rotation turned into the ξ-slope of its deflection).
double Nodal_Field_Derivative(const double* nodes, int g, int q, double xi, double L, double inverse) {
  const GrbModel& m = M();
  const GrbFeld& f = m.fields[g];
  const int n = m.n;
  double a[4] = {};
  for (int j = 0; j < f.functions; ++j) a[j] = nodes[f.dof[j]];
  double d = 0.0;
  if (f.functions == 2) {
    d = q == 0 ? (1.0 - xi) * a[0] + xi * a[1] : q == 1 ? a[1] - a[0] : 0.0;
  } else {
    const double sign = Slope_Sign(m.components[f.dof[1] % n]);
    a[1] *= sign * L;
    a[3] *= sign * L;
    const double x2 = xi * xi, x3 = x2 * xi;
    double h[4];
    if (q == 0) {
      h[0] = 1 - 3 * x2 + 2 * x3, h[1] = xi - 2 * x2 + x3, h[2] = 3 * x2 - 2 * x3, h[3] = x3 - x2;
    } else if (q == 1) {
      h[0] = -6 * xi + 6 * x2, h[1] = 1 - 4 * xi + 3 * x2, h[2] = 6 * xi - 6 * x2, h[3] = 3 * x2 - 2 * xi;
    } else {
      h[0] = -6 + 12 * xi, h[1] = -4 + 6 * xi, h[2] = 6 - 12 * xi, h[3] = 6 * xi - 2;
    }
    for (int j = 0; j < 4; ++j) d += h[j] * a[j];
  }
  for (int k = 0; k < q; ++k) d *= inverse;
  return d;
}

// The q-th derivative along the beam of the field of group g at the point, from its field
// values (value, ξ-slope and second ξ-derivative of the deflections, value and ξ-slope of u and
// the twist).
double Point_Field_Derivative(const double* field, int g, int q, double inverse) {
  const GrbModel& m = M();
  static constexpr int Slots[GRB_FAMILIES][3] = {{2, 16, 18}, {1, 15, 19}, {3, 17, 20}, {3, 17, -1}, {0, 14, -1}};
  const int slot = Slots[m.fields[g].family][q];
  if (slot < 0) return 0.0;
  double d = field[slot];
  for (int k = 0; k < q; ++k) d *= inverse;
  return d;
}

// c(m)[g] += Σ D(m, q)[g][h] × (q-th derivative of field h): the section forces that the blocks
// give for the derivatives of a displacement field (the virtual-work coefficients of ∫ D ∂u ∂δu).
template <class Derivative>
int Add_Block_Forces(const double* blocks, const int* flags, Derivative&& derivative, double* c, int* c_flags) {
  const int groups = M().group_count;
  int used = 0;
  for (int mo = 0; mo < GRB_ORDERS; ++mo)
    for (int q = 0; q < GRB_ORDERS; ++q) {
      const int b = mo * GRB_ORDERS + q;
      if (!(flags[b] & GRB_BLOCK_PRESENT)) continue;
      const double* D = blocks + b * FB * FB;
      for (int g = 0; g < groups; ++g)
        for (int h = 0; h < groups; ++h) {
          if ((flags[b] & GRB_BLOCK_DIAGONAL) && g != h) continue;
          const double v = D[g * FB + h];
          if (v == 0.0) continue;
          const double x = derivative(h, q);
          if (x == 0.0) continue;
          c[mo * FB + g] += v * x;
          c_flags[mo] |= GRB_BLOCK_PRESENT;
          used = std::max(used, mo + 1);
        }
    }
  return used;
}

// The tangent terms at a point of the deformed state: the blocks of the stiffness integrand
// with the section forces of the state, and the internal-force coefficients of the point,
// ∫ N δu′ − M_y δw″ + M_z δv″ + M_t δθ′ − M_ω δθ″ with the section forces of the point's
// deformations (the elastic blocks times the derivatives of the state's displacements) or, when
// the beam type offers a nonlinear section response, the forces it answers (its section values
// and moduli then replace the elastic ones in the blocks); in second-order mode the geometric
// blocks times the derivatives of the displacements and of the element's bow (the extra
// pointer, 2n nodal values, or null) add the second-order terms ∫ N w′ δw′ + ….
int Grb_TangentIntegrand(int p, double xi, const double* field, GrbKontext* ctx, int* matrix_count,
                         double* blocks, int* block_flags, int* vector_count, double* c, int* c_flags, int orders) {
  ++State().calls.tangent_integrand;
  const GrbModel& m = M();
  GrbElement* e = ctx->element;
  const double inverse = ctx->L != 0.0 ? 1.0 / ctx->L : 0.0;
  double point[GRB_FIELD_SLOTS];
  std::copy(field, field + GRB_FIELD_SLOTS, point);
  // The section response of the beam type at the point, when it offers one.
  double response_sv[GRB_SV_COUNT];
  bool responded = false;
  DulaBeam* beam = Beam_Of(ctx->section);
  if (beam != nullptr && beam->type != nullptr && beam->type->section_response != nullptr) {
    double sv[GRB_SV_COUNT], disp[7], deriv[7], forces[7], torque[4];
    Grb_SectionValues(ctx->section, e, xi, sv);
    if (e->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(e->Ri, sv);
    Grb_PointValues(e, sv, field, 0.0, disp, deriv, forces, torque);
    DulaBeamSectionResponse out{};
    const double position = xi * ctx->section->re + (1.0 - xi) * ctx->section->ra;
    if (beam->type->section_response(beam, position, State().step, deriv, forces, &out) != 0 &&
        out.material.d != 0.0) {
      Convert_Section_Values(out.values, xi, response_sv);
      if (e->flags & GRB_EL_INCLINATION) Grb_RotateSectionValues(e->Ri, response_sv);
      ctx->response_sv = response_sv;
      ctx->response_E = out.material.a / out.material.d;
      ctx->response_G = out.material.b / out.material.d;
      // The forces turned into an inclined element's system by triples; the bimoment stays.
      double f[7];
      std::copy(out.forces, out.forces + 7, f);
      if (e->flags & GRB_EL_INCLINATION)
        for (int t = 0; t < 2; ++t) {
          double v[3];
          for (int i = 0; i < 3; ++i)
            v[i] = e->Ri[0 * 3 + i] * f[3 * t] + e->Ri[1 * 3 + i] * f[3 * t + 1] + e->Ri[2 * 3 + i] * f[3 * t + 2];
          std::copy(v, v + 3, f + 3 * t);
        }
      std::copy(f, f + 7, point + 7);
      responded = true;
    }
  }
  const int terms = ctx->terms;
  *matrix_count = Grb_StiffnessIntegrand(p, xi, point, ctx, blocks, block_flags, orders);
  double local[GRB_ORDERS * GRB_ORDERS * FB * FB];
  int local_flags[GRB_ORDERS * GRB_ORDERS];
  auto part = [&](int which) {
    std::fill(local, local + GRB_ORDERS * GRB_ORDERS * FB * FB, 0.0);
    std::fill(local_flags, local_flags + GRB_ORDERS * GRB_ORDERS, 0);
    ctx->terms = which;
    Grb_StiffnessIntegrand(p, xi, point, ctx, local, local_flags, orders);
    ctx->terms = terms;
  };
  int used = 0;
  if (responded) {
    auto put = [&](int order, int family, double v) {
      const int g = m.group_of[family];
      if (g < 0 || v == 0.0) return;
      c[order * FB + g] += v;
      c_flags[order] |= GRB_BLOCK_PRESENT;
      used = std::max(used, order + 1);
    };
    put(1, GRB_FAMILY_AXIAL, point[7]);
    put(2, GRB_FAMILY_BEND_XZ, -point[11]);
    put(2, GRB_FAMILY_BEND_XY, point[12]);
    put(1, GRB_FAMILY_TORSION, point[10]);
    put(2, GRB_FAMILY_WARPING, -point[13]);
    put(1, GRB_FAMILY_WARPING, point[10]);
  } else {
    part(GRB_TERMS_ELASTIC);
    used = Add_Block_Forces(
        local, local_flags, [&](int h, int q) { return Point_Field_Derivative(field, h, q, inverse); }, c, c_flags);
  }
  if (Second_Order()) {
    part(GRB_TERMS_GEOMETRIC);
    const double* bow = ctx->extra1;
    used = std::max(used, Add_Block_Forces(
                              local, local_flags,
                              [&](int h, int q) {
                                return Point_Field_Derivative(field, h, q, inverse) +
                                       (bow != nullptr ? Nodal_Field_Derivative(bow, h, q, xi, ctx->L, inverse) : 0.0);
                              },
                              c, c_flags));
  }
  ctx->response_sv = nullptr;
  *vector_count = used;
  return 1;
}

int Grb_LoadIntegrand(int, double xi, const double*, GrbKontext* ctx, double* c, int* flags) {
  const GrbModel& m = M();
  const int n = m.n;
  double q[GRB_MAX_DOF] = {};
  Vec_Lerp(xi, ctx->extra1, ctx->extra2, q, n);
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
GrbKontext Context_Of(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, int terms) {
  return GrbKontext{s, e, e->L_true, e->L_true != 0.0 ? 1.0 / e->L_true : e->L_true, x1, x2, terms, nullptr, 0.0, 0.0};
}

void Grb_ElementMatrix(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2,
                       GrbMatrixIntegrand f, double* K, const double* state, int terms) {
  GrbKontext ctx = Context_Of(s, e, x1, x2, terms);
  Grb_IntegrateMatrix(f, &ctx, e->L_true, state, K);
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  Mat_ScaleSymmetric(d, K, 2 * N());
}

void Grb_ElementVector(ClcDulaSectionData* s, GrbElement* e, const double* x1, const double* x2, GrbVectorIntegrand f,
                       double* v) {
  GrbKontext ctx = Context_Of(s, e, x1, x2, GRB_TERMS_ALL);
  Grb_IntegrateVector(f, &ctx, e->L_true, nullptr, v);
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  Vec_MulElements(d, v, 2 * N());
}

// Tangent stiffness and internal-force vector of the element in a state, slopes scaled; the
// bow (2n nodal values or null) of an initial deformation between the nodes.
void Tangent_Matrix_And_Vector(ClcDulaSectionData* s, GrbElement* e, const double* state, const double* bow,
                               double* K, double* f) {
  GrbKontext ctx = Context_Of(s, e, bow, nullptr, GRB_TERMS_ALL);
  Grb_IntegrateMatrixAndVector(Grb_TangentIntegrand, &ctx, e->L_true, state, K, f);
  double d[2 * GRB_MAX_DOF];
  Grb_SlopeScaling(e->L_true, d);
  Mat_ScaleSymmetric(d, K, 2 * N());
  Vec_MulElements(d, f, 2 * N());
}

}  // namespace grb

int Grb_TangentStiffness(ClcDulaSectionData* s, const double* state, double* K, double* f) {
  using namespace grb;
  const int E = 2 * N();
  std::fill(K, K + E * E, 0.0);
  std::fill(f, f + E, 0.0);
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1) return 0;
  Tangent_Matrix_And_Vector(s, e, state, nullptr, K, f);
  return 1;
}

// In iteration mode (a load collective) the stiffness is the tangent of the first record's
// state (zero in the first step) and the element vector its internal forces less K u of the
// state's displacements u: the right-hand side P − (f − K u) then gives the total displacements
// of the next state, and at convergence f = P. In a load-case solve the records are not read.
int Grb_ElementStiffness(ClcDulaSectionData* s, double* K) {
  using namespace grb;
  const int E = 2 * N();
  GrbElement* e = Grb_PrepareElement(s);
  if (e == nullptr || e->state != 1) {
    std::fill(K, K + E * E, 0.0);
    return 0;
  }
  GrbLastfall* r = Iterating() && !e->records.empty() ? &e->records[0] : nullptr;
  const double* state = r != nullptr ? r->S : nullptr;
  const GrbLastSteifigkeit* ks = Load_Stiffness(e, 0);
  const double* load1 = ks != nullptr && (r->flags & GRB_LF_LOAD1) ? ks->load1[0] : nullptr;
  Vec_Fill(e->f, E, 0.0);
  if (r != nullptr && (State().mode & GRB_MODE_ITERATION)) {
    double bow[2 * GRB_MAX_DOF];
    const bool bowed = Second_Order() && Bow_Of(e, *r, bow);
    Tangent_Matrix_And_Vector(s, e, state, bowed ? bow : nullptr, K, e->f);
    double Ku[2 * GRB_MAX_DOF];
    Mat_MulVec(K, E, r->u, Ku, E);
    Vec_Sub(Ku, e->f, E);
    // The moments of distributed loads off the axis follow the turned sections.
    if (load1 != nullptr) {
      double KL[4 * GRB_MAX_DOF * GRB_MAX_DOF];
      Grb_ElementMatrix(s, e, nullptr, load1, Grb_StiffnessIntegrand, KL, state, GRB_TERMS_LOAD_STIFFNESS);
      Vec_Add(KL, K, E * E);
    }
  } else {
    Grb_ElementMatrix(s, e, nullptr, load1, Grb_StiffnessIntegrand, K, state);
  }
  Vec_Copy(K, e->K0, E * E);
  // The load-stiffness matrices of the nodal loads on the node blocks.
  if (ks != nullptr && (r->flags & GRB_LF_NODAL)) {
    const int n = N();
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        K[i * E + j] += ks->nodal[0][i * n + j];
        K[(n + i) * E + n + j] += ks->nodal[1][i * n + j];
      }
  }
  if (r != nullptr)
    if (const GrbSehne* c = Chord_Of(e, 0)) Congruence(c->C, E, K, E);
  if (Uses_Transformation(e)) Congruence(e->T, E, K, E);
  return 1;
}
