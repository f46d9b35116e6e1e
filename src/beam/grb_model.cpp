// The element model, its field groups and the Gauss-point integration (see grb_model.h).
#include "beam/grb_model.h"

#include <cmath>
#include <cstring>

#include "beam/fe_polynomial.h"
#include "beam/fe_tables.h"
#include "beam/state_block.h"

namespace {

// Every routine here reads the current problem's model through this reference into the shared
// state block. Grb_SetupModel overwrites that block as a whole, so earlier contents, including a
// component list handed out before, change with the next setup.
constinit GrbModel& Model = Beam_State.Model;

// Builds one mapping. Each of the `outputs` field slots gets the sum, over the first `functions`
// state slots, of the state value times that output's table value. An output whose table is null
// is skipped at Gauss points and gets zero values in a point shape.
GrbFeldAbbildung Term(int outputs, const int (&out)[2], int functions, const int (&state)[4], const FeTabelle* t0,
                      const FeTabelle* t1) {
  GrbFeldAbbildung a{};
  a.outputs = outputs;
  a.functions = functions;
  for (int i = 0; i < 2; ++i) a.output_slot[i] = out[i];
  for (int i = 0; i < 4; ++i) a.state_slot[i] = state[i];
  a.table[0] = t0;
  a.table[1] = t1;
  return a;
}

// A Hermite field group: value slot v, slope slot s (state and field), force slot f with its
// quadratic (P) or cubic (H) course.
void Hermite_Group(GrbFeld& g, int family, int value_dof, int slope_dof, int n, int v, int s, int moment, int shear) {
  // The DOF order (node 1 value, node 1 slope, node 2 value, node 2 slope) matches the
  // shape-function order H1..H4. State slots +28 are the same quantities at node 2, and +14/+42
  // are the ξ-derivatives of a resultant at node 1/node 2.
  g.family = family;
  g.functions = 4;
  g.dof[0] = value_dof;
  g.dof[1] = slope_dof;
  g.dof[2] = value_dof + n;
  g.dof[3] = slope_dof + n;
  g.gauss[0] = &FE_INT_FUNCT_LINE7_HLINE2;
  g.gauss[1] = &FE_INT_FUNCT_LINE7_dHLINE2;
  g.gauss[2] = &FE_INT_FUNCT_LINE7_d2HLINE2;
  g.gauss_terms = 4;
  // Slot s receives the ξ-slope of the interpolated deflection, which is the form in which the
  // state stores the rotation (−Lφ, +Lψ or −Lθ').
  g.gauss_term[0] = Term(2, {v, s}, 4, {v, s, v + 28, s + 28}, &FE_INT_FUNCT_LINE7_HLINE2, &FE_INT_FUNCT_LINE7_dHLINE2);
  g.gauss_term[1] = Term(1, {moment, 0}, 4, {moment, moment + 14, moment + 28, moment + 42}, &FE_INT_FUNCT_LINE7_HLINE2, nullptr);
  g.gauss_term[2] = Term(1, {shear, 0}, 4, {shear, shear + 14, shear + 28, shear + 42}, &FE_INT_FUNCT_LINE7_LINE2P, nullptr);
  // Fills the derivative field slots (14..20) with the first and second ξ-derivatives of the
  // deflection.
  g.gauss_term[3] = Term(2, {v + 14, s + 14}, 4, {v + 14, s + 14, v + 42, s + 42}, &FE_INT_FUNCT_LINE7_dHLINE2,
                         &FE_INT_FUNCT_LINE7_d2HLINE2);
  // Point terms use polynomial tables that can be evaluated at any ξ. They have no derivative
  // term, so field slots 14..20 stay zero when interpolating at a point.
  g.point_terms = 3;
  g.point_term[0] = Term(2, {v, s}, 4, {v, s, v + 28, s + 28}, &FE_POLYNOM_HLINE2, &FE_POLYNOM_dHLINE2);
  g.point_term[1] = Term(1, {moment, 0}, 4, {moment, moment + 14, moment + 28, moment + 42}, &FE_POLYNOM_HLINE2, nullptr);
  g.point_term[2] = Term(1, {shear, 0}, 4, {shear, shear + 14, shear + 28, shear + 42}, &FE_POLYNOM_LINE2P, nullptr);
}

// A linear field group: value slot v, force slot f (quadratic course).
void Linear_Group(GrbFeld& g, int family, int dof, int n, int v, int force) {
  g.family = family;
  g.functions = 2;
  g.dof[0] = dof;
  g.dof[1] = dof + n;
  g.gauss[0] = &FE_INT_FUNCT_LINE7_LINE2;
  g.gauss[1] = &FE_INT_FUNCT_LINE7_dLINE2;
  // With no second-derivative table, Add_Matrix_Point and Add_Vector_Point skip this group for
  // order-2 blocks and coefficients.
  g.gauss[2] = nullptr;
  g.gauss_terms = 3;
  // Only the first two state slots count (functions = 2); the trailing zeros are unused. The force
  // term below still takes four: the values and ξ-derivatives at both nodes.
  g.gauss_term[0] = Term(1, {v, 0}, 2, {v, v + 28, 0, 0}, &FE_INT_FUNCT_LINE7_LINE2, nullptr);
  g.gauss_term[1] = Term(1, {force, 0}, 4, {force, force + 14, force + 28, force + 42}, &FE_INT_FUNCT_LINE7_LINE2P, nullptr);
  g.gauss_term[2] = Term(1, {v + 14, 0}, 2, {v + 14, v + 42, 0, 0}, &FE_INT_FUNCT_LINE7_dLINE2, nullptr);
  g.point_terms = 2;
  g.point_term[0] = Term(1, {v, 0}, 2, {v, v + 28, 0, 0}, &FE_POLYNOM_LINE2, nullptr);
  g.point_term[1] = Term(1, {force, 0}, 4, {force, force + 14, force + 28, force + 42}, &FE_POLYNOM_LINE2P, nullptr);
}

// Work arrays of the integration (one set; the routines are not reentrant).
constinit double (&Field)[GRB_FIELD_SLOTS] = Beam_State.Field;
constinit double (&Blocks)[GRB_ORDERS * GRB_ORDERS * GRB_FAMILIES * GRB_FAMILIES] = Beam_State.Blocks;
constinit int (&Block_Flags)[GRB_ORDERS * GRB_ORDERS] = Beam_State.Block_Flags;
constinit double (&Coefficients)[GRB_ORDERS * GRB_FAMILIES] = Beam_State.Coefficients;
constinit int (&Coefficient_Flags)[GRB_ORDERS] = Beam_State.Coefficient_Flags;

// Writes only the slots named by the Gauss terms. Begin_Point clears Field first, so slots of
// families that are not selected read zero.
void Grb_InterpolateAtGaussPoint(const double* state, int p) {
  for (int g = 0; g < Model.group_count; ++g) {
    const GrbFeld& f = Model.fields[g];
    for (int t = 0; t < f.gauss_terms; ++t) {
      const GrbFeldAbbildung& a = f.gauss_term[t];
      for (int o = 0; o < a.outputs; ++o) {
        const FeTabelle* tab = a.table[o];
        if (tab == nullptr) continue;
        double v = 0.0;
        for (int j = 0; j < a.functions; ++j) v += state[a.state_slot[j]] * Fe_At(*tab, p, j);
        Field[a.output_slot[o]] = v;
      }
    }
  }
}

// Used with exponent 1 − m − q, which turns ξ-derivatives into x-derivatives and includes dx = L
// dξ. For example, m = q = 2 with L = 2 gives (1/2)³ = 0.125, and m = q = 0 gives L = 2.
double Power_Factor(double L, double inverse, int exponent) {
  // L^exponent for exponent 1 .. −3 with 1/L taken as 0 for L = 0.
  double f = 1.0;
  if (exponent > 0)
    for (int k = 0; k < exponent; ++k) f *= L;
  else
    for (int k = 0; k < -exponent; ++k) f *= inverse;
  return f;
}

}  // namespace

GrbModel& Grb_Model() { return Model; }

int Grb_SetupModel(int flags, const int** components) {
  // Warping takes precedence: with both flags set, torsion is dropped, so component 3 pairs with
  // component 6 in a Hermite group.
  if ((flags & GRB_TORSION) && (flags & GRB_WARPING)) flags &= ~GRB_TORSION;
  Model = GrbModel{};
  Model.flags = flags;
  int sel[11] = {};
  if (flags & GRB_AXIAL) sel[0] = 1;
  if (flags & GRB_BENDING_XZ) sel[2] = sel[4] = 1;
  if (flags & GRB_BENDING_XY) sel[1] = sel[5] = 1;
  if (flags & GRB_TORSION) sel[3] = 1;
  if (flags & GRB_WARPING) sel[3] = sel[6] = 1;
  // DOF indices follow ascending components. For flags 9 (axial plus bending x-z), components 0, 2
  // and 4 get indices 0, 1 and 2, so n = 3.
  int n = 0;
  for (int c = 0; c < 11; ++c) {
    Model.selected[c] = sel[c];
    Model.index_of[c] = sel[c] ? n : GRB_ABSENT;
    if (sel[c]) Model.components[n++] = c;
  }
  Model.n = n;
  // Families that are not selected keep −1; `add` records a family's position as groups are
  // appended.
  for (int& g : Model.group_of) g = -1;
  const int* ix = Model.index_of;
  auto add = [&](int family) -> GrbFeld& {
    Model.group_of[family] = Model.group_count;
    return Model.fields[Model.group_count++];
  };
  // Groups are appended in a fixed order. The force slots are the resultant slots from the header:
  // 11 My and 9 Vz here, then 12 Mz and 8 Vy, 13 Mω and 10 Mt, 10 Mt for plain torsion, and 7 N
  // for axial.
  if (flags & GRB_BENDING_XZ) Hermite_Group(add(GRB_FAMILY_BEND_XZ), GRB_FAMILY_BEND_XZ, ix[2], ix[4], n, 2, 4, 11, 9);
  if (flags & GRB_BENDING_XY) Hermite_Group(add(GRB_FAMILY_BEND_XY), GRB_FAMILY_BEND_XY, ix[1], ix[5], n, 1, 5, 12, 8);
  if (flags & GRB_WARPING) Hermite_Group(add(GRB_FAMILY_WARPING), GRB_FAMILY_WARPING, ix[3], ix[6], n, 3, 6, 13, 10);
  if (flags & GRB_TORSION) Linear_Group(add(GRB_FAMILY_TORSION), GRB_FAMILY_TORSION, ix[3], n, 3, 10);
  if (flags & GRB_AXIAL) Linear_Group(add(GRB_FAMILY_AXIAL), GRB_FAMILY_AXIAL, ix[0], n, 0, 7);
  // The list lives inside the model, so its contents change with the next call of this setup.
  if (components != nullptr) *components = Model.components;
  return n;
}

// For flags 1 (n = 2: w at index 0, φ at index 1) and L = 2, the result is d = {1, −2, 1, −2}.
void Grb_SlopeScaling(double L, double* d) {
  const int n = Model.n;
  for (int i = 0; i < 2 * n; ++i) d[i] = 1.0;
  for (int node = 0; node < 2; ++node) {
    if (Model.selected[4]) d[node * n + Model.index_of[4]] = -L;
    if (Model.selected[6]) d[node * n + Model.index_of[6]] = -L;
    if (Model.selected[5]) d[node * n + Model.index_of[5]] = L;
  }
}

// t runs from 0 at node 1 to 1 at node 2. Rotations are physical, so the slope terms carry L:
// since φ = −dw/dx, w gets −L(H2 φa + H4 φb). At t = 0 the output equals node 1's values exactly.
void Grb_InterpolateDisplacements(const double* a, const double* b, double* out, double L, double t) {
  const int* ix = Model.index_of;
  // For L = 0 the coupling term g, which carries the rotation contribution of the deflection
  // difference, becomes zero.
  const double inv = L != 0.0 ? 1.0 / L : 0.0;
  const double H1 = 1 - 3 * t * t + 2 * t * t * t, H2 = t - 2 * t * t + t * t * t, H3 = 3 * t * t - 2 * t * t * t,
               H4 = -t * t + t * t * t;
  const double dH2 = 1 - 4 * t + 3 * t * t, dH4 = 3 * t * t - 2 * t;
  // g is the t-derivative of H1 divided by L, so the rotation also picks up the slope caused by
  // the deflection difference between the nodes.
  const double g = 6 * t * (t - 1) * inv;
  if (Model.selected[0]) out[ix[0]] = (1 - t) * a[ix[0]] + t * b[ix[0]];
  if (Model.selected[2]) {
    const int w = ix[2], f = ix[4];
    out[w] = H1 * a[w] + H3 * b[w] - L * (H2 * a[f] + H4 * b[f]);
    out[f] = dH2 * a[f] + dH4 * b[f] - g * (a[w] - b[w]);
  }
  if (Model.selected[1]) {
    const int v = ix[1], p = ix[5];
    out[v] = H1 * a[v] + H3 * b[v] + L * (H2 * a[p] + H4 * b[p]);
    out[p] = dH2 * a[p] + dH4 * b[p] + g * (a[v] - b[v]);
  }
  // Warping is tested by flag. θ is then Hermite with θ'; without warping, torsion θ is linear.
  if (Model.flags & GRB_WARPING) {
    const int th = ix[3], w = ix[6];
    out[th] = H1 * a[th] + H3 * b[th] - L * (H2 * a[w] + H4 * b[w]);
    out[w] = dH2 * a[w] + dH4 * b[w] - g * (a[th] - b[th]);
  } else if (Model.selected[3]) {
    out[ix[3]] = (1 - t) * a[ix[3]] + t * b[ix[3]];
  }
}

namespace {

// Adds the blocks of Gauss point p (the integrand's count word `result`) to the matrix K.
void Add_Matrix_Point(int p, int result, double L, double inverse, double* K) {
  const int E = 2 * Model.n;
  const int G = Model.group_count;
  // The low 12 bits hold the count of derivative orders. GRB_BLOCK_DIAGONAL (0x1000) lies outside
  // that mask.
  const int R = result & 0xFFF;
  const bool pairs_only = (result & GRB_BLOCK_DIAGONAL) != 0;
  const double w = Fe_At(FE_INT_FACTOR_LINE7, p, 0);
  for (int m = 0; m < R && m < GRB_ORDERS; ++m)
    for (int q = 0; q < R && q < GRB_ORDERS; ++q) {
      // With the count word's diagonal bit, only blocks of equal orders (m = q) contribute.
      if (pairs_only && q != m) continue;
      const int b = m * GRB_ORDERS + q;
      if (!(Block_Flags[b] & GRB_BLOCK_PRESENT)) continue;
      // A block marked diagonal couples each family only with itself (g = h).
      const bool diagonal = (Block_Flags[b] & GRB_BLOCK_DIAGONAL) != 0;
      const double factor = w * Power_Factor(L, inverse, 1 - m - q);
      const double* D = &Blocks[b * GRB_FAMILIES * GRB_FAMILIES];
      for (int g = 0; g < G; ++g) {
        const GrbFeld& fg = Model.fields[g];
        if (fg.gauss[m] == nullptr) continue;
        for (int h = 0; h < G; ++h) {
          if (diagonal && h != g) continue;
          const double d = D[g * GRB_FAMILIES + h];
          const GrbFeld& fh = Model.fields[h];
          if (d == 0.0 || fh.gauss[q] == nullptr) continue;
          for (int a = 0; a < fg.functions; ++a) {
            const double na = factor * d * Fe_At(*fg.gauss[m], p, a);
            for (int c = 0; c < fh.functions; ++c)
              K[fg.dof[a] * E + fh.dof[c]] += na * Fe_At(*fh.gauss[q], p, c);
          }
        }
      }
    }
}

// Adds the coefficient vectors of Gauss point p (the integrand's count word) to the vector f.
void Add_Vector_Point(int p, int result, double L, double inverse, double* f) {
  const int G = Model.group_count;
  const int R = result & 0xFFF;
  const double w = Fe_At(FE_INT_FACTOR_LINE7, p, 0);
  for (int m = 0; m < R && m < GRB_ORDERS; ++m) {
    // Orders whose coefficient vector the integrand did not mark are skipped, even when the count
    // covers them.
    if (!(Coefficient_Flags[m] & GRB_BLOCK_PRESENT)) continue;
    const double factor = w * Power_Factor(L, inverse, 1 - m);
    for (int g = 0; g < G; ++g) {
      const double c = Coefficients[m * GRB_FAMILIES + g];
      const GrbFeld& fg = Model.fields[g];
      if (c == 0.0 || fg.gauss[m] == nullptr) continue;
      for (int a = 0; a < fg.functions; ++a) f[fg.dof[a]] += factor * c * Fe_At(*fg.gauss[m], p, a);
    }
  }
}

// The field values of Gauss point p and cleared work slots: the matrix blocks and (or) the
// coefficient vectors, the ones the integrand fills.
void Begin_Point(const double* state, int p, bool matrix, bool vector) {
  // Without a state vector all field values stay zero. Clearing the blocks and coefficients
  // together with their flags keeps values from the previous point out of this one.
  std::memset(Field, 0, sizeof Field);
  if (state != nullptr) Grb_InterpolateAtGaussPoint(state, p);
  if (matrix) {
    std::memset(Blocks, 0, sizeof Blocks);
    std::memset(Block_Flags, 0, sizeof Block_Flags);
  }
  if (vector) {
    std::memset(Coefficients, 0, sizeof Coefficients);
    std::memset(Coefficient_Flags, 0, sizeof Coefficient_Flags);
  }
}

}  // namespace

void Grb_IntegrateMatrix(GrbMatrixIntegrand integrand, GrbKontext* context, double L, const double* state,
                         double* K) {
  const int E = 2 * Model.n;
  const double inverse = L != 0.0 ? 1.0 / L : 0.0;
  // K is zeroed here, so each call replaces the matrix rather than adding to it.
  std::memset(K, 0, sizeof(double) * E * E);
  for (int p = 0; p < GRB_GAUSS_POINTS; ++p) {
    Begin_Point(state, p, true, false);
    const double xi = Fe_At(FE_INT_POINT_LINE7, p, 0);
    // The integrand fills the blocks and their flags; its return value is the count word passed to
    // Add_Matrix_Point.
    const int result = integrand(p, xi, Field, context, Blocks, Block_Flags, GRB_ORDERS);
    Add_Matrix_Point(p, result, L, inverse, K);
  }
}

void Grb_IntegrateVector(GrbVectorIntegrand integrand, GrbKontext* context, double L, const double* state, double* f) {
  const int E = 2 * Model.n;
  const double inverse = L != 0.0 ? 1.0 / L : 0.0;
  std::memset(f, 0, sizeof(double) * E);
  for (int p = 0; p < GRB_GAUSS_POINTS; ++p) {
    Begin_Point(state, p, false, true);
    const double xi = Fe_At(FE_INT_POINT_LINE7, p, 0);
    const int result = integrand(p, xi, Field, context, Coefficients, Coefficient_Flags);
    Add_Vector_Point(p, result, L, inverse, f);
  }
}

void Grb_IntegrateMatrixAndVector(GrbMatrixVectorIntegrand integrand, GrbKontext* context, double L,
                                  const double* state, double* K, double* f) {
  const int E = 2 * Model.n;
  const double inverse = L != 0.0 ? 1.0 / L : 0.0;
  std::memset(K, 0, sizeof(double) * E * E);
  std::memset(f, 0, sizeof(double) * E);
  for (int p = 0; p < GRB_GAUSS_POINTS; ++p) {
    Begin_Point(state, p, true, true);
    const double xi = Fe_At(FE_INT_POINT_LINE7, p, 0);
    int matrix_count = 0, vector_count = 0;
    // A return of 0 skips the point for both the matrix and the vector.
    if (integrand(p, xi, Field, context, &matrix_count, Blocks, Block_Flags, &vector_count, Coefficients,
                  Coefficient_Flags, GRB_ORDERS) == 0)
      continue;
    Add_Matrix_Point(p, matrix_count, L, inverse, K);
    Add_Vector_Point(p, vector_count, L, inverse, f);
  }
}

void Grb_PointShapeAt(double xi, GrbPointShape* shape) {
  for (int g = 0; g < Model.group_count; ++g) {
    const GrbFeld& f = Model.fields[g];
    for (int t = 0; t < f.point_terms; ++t) {
      const GrbFeldAbbildung& a = f.point_term[t];
      for (int o = 0; o < a.outputs; ++o)
        for (int j = 0; j < a.functions; ++j)
          shape->value[g][t][o][j] = a.table[o] != nullptr ? Grb_EvalPolynomial(a.table[o], j, 1, &xi) : 0.0;
    }
  }
}

void Grb_InterpolateWithShape(const GrbPointShape* shape, const double* state, double* field) {
  // Only the point-term slots get written, so derivative slots 14..20 and those of unselected
  // groups stay zero.
  std::memset(field, 0, sizeof(double) * GRB_FIELD_SLOTS);
  for (int g = 0; g < Model.group_count; ++g) {
    const GrbFeld& f = Model.fields[g];
    for (int t = 0; t < f.point_terms; ++t) {
      const GrbFeldAbbildung& a = f.point_term[t];
      for (int o = 0; o < a.outputs; ++o) {
        if (a.table[o] == nullptr) continue;
        const double* v = shape->value[g][t][o];
        double sum = 0.0;
        for (int j = 0; j < a.functions; ++j) sum += state[a.state_slot[j]] * v[j];
        field[a.output_slot[o]] = sum;
      }
    }
  }
}

void Grb_InterpolateAt(double xi, const double* state, double* field) {
  // Evaluates the tables on every call; for many state vectors at one ξ, call Grb_PointShapeAt
  // once and Grb_InterpolateWithShape for each state vector.
  GrbPointShape shape;
  Grb_PointShapeAt(xi, &shape);
  Grb_InterpolateWithShape(&shape, state, field);
}
