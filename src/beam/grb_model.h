// The element model of the beam element library: which result components become degrees of
// freedom (DOFs), the field groups with their shape functions, and the Gauss-point integration
// and interpolation of an element.
//
// Problem flags (`GrbFlags`): 8 axial u (component 0, linear), 1 bending in x-z w, φ
// (components 2, 4, Hermite), 2 bending in x-y v, ψ (1, 5, Hermite), 4 torsion θ (3, linear),
// 16 torsion with warping θ, θ' (3, 6, Hermite; clears 4). The wall uses 9: u, w, φ, n = 3.
// Rotations: φ = −dw/dx, ψ = +dv/dx, θ' = −dθ/dx. DOF indices follow ascending components;
// element vectors and matrices have 2n rows, node 1 first.
//
// Field groups in the order bending x-z, bending x-y, warping torsion, torsion, axial. The
// element state vector of an element (56 doubles) holds per node (28 slots): 0..6 the
// displacement components (a rotation as the ξ-slope of its deflection: −Lφ, +Lψ, −Lθ'),
// 7..13 the stress resultants N, Vy, Vz, Mt, My, Mz, Mω, 14..20 again 0..6, 21..27 the
// ξ-derivatives of 7..13. The field values at a point are 21 slots: 0..6 displacements, 7..13
// stress resultants, 14..20 the ξ-derivatives of 0..6.
#pragma once

#include "beam/fe_table.h"

inline constexpr int GRB_BENDING_XZ = 1;
inline constexpr int GRB_BENDING_XY = 2;
inline constexpr int GRB_TORSION = 4;
inline constexpr int GRB_AXIAL = 8;
inline constexpr int GRB_WARPING = 16;

inline constexpr int GRB_MAX_DOF = 7;           // DOFs per node at most
inline constexpr int GRB_STATE_SLOTS = 56;
inline constexpr int GRB_FIELD_SLOTS = 21;
inline constexpr int GRB_ORDERS = 3;
inline constexpr int GRB_GAUSS_POINTS = 7;
inline constexpr int GRB_ABSENT = 99999;

// Families (indices into `GrbModel::group_of`).
enum GrbFamily { GRB_FAMILY_BEND_XZ, GRB_FAMILY_BEND_XY, GRB_FAMILY_WARPING, GRB_FAMILY_TORSION, GRB_FAMILY_AXIAL, GRB_FAMILIES };

// A term: field value slot o_i = Σ_j state[state_slot j] × table_i(j, ξ).
struct GrbFeldAbbildung {
  int outputs;
  int functions;
  int output_slot[2];
  int state_slot[4];
  const FeTabelle* table[2];
};

struct GrbFeld {
  int family;
  int functions;                  // 4 Hermite, 2 linear
  int dof[4];                     // element DOFs in shape-function order
  const FeTabelle* gauss[GRB_ORDERS];  // derivatives 0, 1, 2 at the Gauss points (null: none)
  int gauss_terms;
  GrbFeldAbbildung gauss_term[4];
  int point_terms;
  GrbFeldAbbildung point_term[4];
};

struct GrbModel {
  int flags = 0;
  int n = 0;
  int index_of[11];     // DOF index of a component, GRB_ABSENT when not selected
  int selected[11];
  int components[GRB_MAX_DOF];
  int group_of[GRB_FAMILIES];  // field group of a family, −1 when not selected
  int group_count = 0;
  GrbFeld fields[GRB_FAMILIES];
  double beam_length = 0.0;
};

// The model of the current problem (process-wide).
GrbModel& Grb_Model();

// Builds the model from the flags: returns n and the component list.
int Grb_SetupModel(int flags, const int** components);

// Slope scaling of an element with length L: d[i] = −L for φ and θ', +L for ψ, 1 otherwise
// (2n values, both nodes).
void Grb_SlopeScaling(double L, double* d);

// Node values (n each, physical units) interpolated at relative position t: linear for u and θ,
// Hermite for w with φ, v with ψ, θ with θ' (warping).
void Grb_InterpolateDisplacements(const double* node1, const double* node2, double* out, double L, double t);

// Coefficient blocks of an integrand: D(m, q)[g][h] at blocks[(m × 3 + q) × 25 + g × 5 + h]
// (stride of the five families); coefficient vectors c(m)[g] at coefficients[m × 5 + g].
struct GrbKontext;
using GrbMatrixIntegrand = int (*)(int p, double xi, const double* field, GrbKontext* context, double* blocks, int* flags,
                                   int orders);
using GrbVectorIntegrand = int (*)(int p, double xi, const double* field, GrbKontext* context, double* coefficients,
                                   int* flags);
inline constexpr int GRB_BLOCK_PRESENT = 0x1;
inline constexpr int GRB_BLOCK_DIAGONAL = 0x1000;

// Gauss quadrature of an element matrix (2n × 2n, row-major) or vector (2n) over length L, in
// ξ-slopes; the state vector (or none) gives the field values at the points.
void Grb_IntegrateMatrix(GrbMatrixIntegrand integrand, GrbKontext* context, double L, const double* state, double* K);
void Grb_IntegrateVector(GrbVectorIntegrand integrand, GrbKontext* context, double L, const double* state, double* f);
// Both in one pass over the points (the tangent stiffness and the internal-force vector): the
// integrand returns 0 to skip a point and fills the count words of the matrix part (orders, plus
// GRB_BLOCK_DIAGONAL when only equal orders pair) and of the vector part.
using GrbMatrixVectorIntegrand = int (*)(int p, double xi, const double* field, GrbKontext* context,
                                         int* matrix_count, double* blocks, int* block_flags,
                                         int* vector_count, double* coefficients, int* coefficient_flags,
                                         int orders);
void Grb_IntegrateMatrixAndVector(GrbMatrixVectorIntegrand integrand, GrbKontext* context, double L,
                                  const double* state, double* K, double* f);
// Field values (21) at relative position ξ from a state vector, by the polynomial tables.
void Grb_InterpolateAt(double xi, const double* state, double* field);
// The same in two steps for many state vectors at one point: the table values at ξ once, then
// the field values of each state vector.
struct GrbPointShape {
  double value[GRB_FAMILIES][4][2][4];  // [group][term][output][function]
};
void Grb_PointShapeAt(double xi, GrbPointShape* shape);
void Grb_InterpolateWithShape(const GrbPointShape* shape, const double* state, double* field);
