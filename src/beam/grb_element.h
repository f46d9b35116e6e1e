// The element library of the beam analysis: one two-node beam element per section of the
// analysis, behind the callback slots of `ClcDulaCallbacks`. The linear path (the load cases,
// mode 0): elastic stiffness, point and distributed springs, loads of classes 1 to 6 and 10,
// results. The second-order path of the load collectives (mode 5: second-order theory with
// iteration, at most 50 steps): each step assembles the tangent stiffness of the state of the
// previous step (elastic plus geometric terms of its section forces, plus the load-stiffness
// matrices of loads off the axis, whose moments follow the turned sections) and the element
// vector (internal forces of that state less the tangent stiffness times its displacements),
// so that every step solves for the total displacements; the first step, from the zero
// state, is the linear solution. An element with an initial deformation works in the chord of
// its displaced nodes: stiffness, right-hand side, end forces and results go through the
// chord transformation, the loads are turned into the chord so that they keep their direction
// in space, and the bow of the initial deformation between the nodes (its rotations less the
// chord's inclination) loads the element through the geometric terms. A beam type's nonlinear
// section response, when it offers one, replaces the elastic section values and forces at the
// integration points. The steps go on until the displacements and end forces of every element
// change by no more than the tolerances (1e-7 m or rad, 1e-4 kN or kNm). The end forces are
// those of the undeformed directions (transverse force T = V_z − N φ, φ with the initial
// rotation), the internal-force course has dM_y/dx = V_z = T + N φ; the section-axis forces of
// a result row are N − φ T and T + N φ. No step of a system loaded to or beyond a buckling
// load counts as converged: a negative pivot, or displacements amplified more than 1000-fold
// over the linear step (N within 0.1 % of a buckling load of the discrete model). The nodes lie
// on the beam's own axis: a constant offset of the axis moves the whole beam; sections turned
// about the axis and axes inclined by offsets that differ at the two ends go through the
// element transformation T into the reference directions; springs act at their points in
// their own (turned) axes. An offset of the centroid from the section's reference point is
// taken through the first moments of the section values.
//
// Sign conventions of the results (docs/ARCHITECTURE.md, beam analysis): x along the beam
// axis, z the direction of w; N tension positive, V_z positive in +z on a cut face whose
// outward normal is +x, M_y positive with tension on the +z side, dM_y/dx = V_z,
// dV_z/dx = −p_z, dN/dx = −p_x. Support values are the forces that the support exerts on the
// beam, positive in the DOF directions (under a load in +z they are negative).
#pragma once

#include <vector>

#include "beam/clc_dula.h"
#include "beam/clc_dula_loads.h"
#include "beam/grb_model.h"

struct DulaBeam;
struct BeamBondCondition;
struct BeamBondLine;

// Section values of the element library (m-based units) at one place of an element.
inline constexpr int GRB_SV_COUNT = 26;
inline constexpr int GRB_SV_T = 0;
inline constexpr int GRB_SV_A = 6;
inline constexpr int GRB_SV_IT = 7;
inline constexpr int GRB_SV_IW = 8;
inline constexpr int GRB_SV_SA = 12;
inline constexpr int GRB_SV_SB = 13;
inline constexpr int GRB_SV_IY = 14;
inline constexpr int GRB_SV_IZ = 15;
inline constexpr int GRB_SV_IYZ = 16;

// Per-load-case record of an element (sized from its own type, up to 7 DOFs per node).
struct GrbLastfall {
  int flags;
  double u[2 * GRB_MAX_DOF];  // end displacements
  double F[2 * GRB_MAX_DOF];  // end forces
  double S[GRB_STATE_SLOTS + 2];
  double P[2 * GRB_MAX_DOF];  // equivalent nodal loads of the load pairs
  double load1[2][GRB_MAX_DOF];   // distributed-load ordinates at start and end
  double nodal[2][GRB_MAX_DOF];   // nodal loads at the start and end node
  double stuev[2][GRB_MAX_DOF];   // imposed deformations at the start and end node
  double geometry[2][GRB_MAX_DOF];  // initial deformation at the start and end node
  double load2[2][GRB_MAX_DOF];   // imposed strains at start and end
  // Distributed loads that cover the element in part: their equivalent nodal loads, integrated
  // exactly over the covered part, and their ordinates at the two nodes (0 where uncovered).
  double partial[2 * GRB_MAX_DOF];
  double partial_q[2][GRB_MAX_DOF];
  // Each such load as it lies: its covered part [c0, c1] of the element (fractions of its length)
  // and its ordinates qa, qb there, so that the forces at a point inside the element follow from
  // the element's statics (Grb_PointResults).
  struct Teillast {
    double c0, c1;
    double qa[GRB_MAX_DOF], qb[GRB_MAX_DOF];
  };
  std::vector<Teillast> partial_loads;
  double u_prev[2 * GRB_MAX_DOF];  // u and F of the previous step (iteration modes)
  double F_prev[2 * GRB_MAX_DOF];
};
inline constexpr int GRB_LF_LOAD1 = 0x2;
inline constexpr int GRB_LF_NODAL = 0x4;
inline constexpr int GRB_LF_STUEV = 0x8;
inline constexpr int GRB_LF_LOAD2 = 0x10;
inline constexpr int GRB_LF_GEOMETRY = 0x20;
inline constexpr int GRB_LF_PARTIAL = 0x40;
inline constexpr int GRB_LF_LOADS = 0xFE;
inline constexpr int GRB_LF_CHORD = 0x10000;             // chord transformation formed
inline constexpr int GRB_LF_LOAD_STIFFNESS = 0x100000;  // load-stiffness matrices present

// Load-stiffness matrices of a record in second-order mode (n × n each, row stride n): how the
// moments of the loads off the axis change as the sections turn, of the distributed loads and
// of the nodal loads, at the start and the end.
struct GrbLastSteifigkeit {
  double load1[2][GRB_MAX_DOF * GRB_MAX_DOF];
  double nodal[2][GRB_MAX_DOF * GRB_MAX_DOF];
};

// The chord transformation of a record's deformed geometry and its inverse (2n × 2n each), in
// second-order mode.
struct GrbSehne {
  double C[4 * GRB_MAX_DOF * GRB_MAX_DOF];
  double Ci[4 * GRB_MAX_DOF * GRB_MAX_DOF];
};

// Sums of the distributed springs of a section (its bedding), for the spring forces.
struct GrbFederMatrizen {
  int flags;  // 1 point spring at the start, 2 at the end, 4 distributed spring
  double Ka[GRB_MAX_DOF * GRB_MAX_DOF], Ke[GRB_MAX_DOF * GRB_MAX_DOF];
  double K[4 * GRB_MAX_DOF * GRB_MAX_DOF];
};

// Transformation flags of an element.
inline constexpr int GRB_EL_ECCENTRIC = 0x1;       // the element axis lies off the reference axis
inline constexpr int GRB_EL_INCLINED = 0x2;        // ... by different offsets at its ends
inline constexpr int GRB_EL_DIRECTIONS = 0x4;      // R holds a rotation or an inclination
inline constexpr int GRB_EL_INCLINATION = 0x8;     // Ri holds the inclination
inline constexpr int GRB_EL_NODE_ROTATION = 0x10;  // Nn built
inline constexpr int GRB_EL_ROTATED = 0x20;        // T holds a rotation about the beam axis

struct GrbElement {
  int state;  // 0 to be prepared, 1 prepared, −1 refused (message written)
  int kind;
  double E, G, alpha_t;
  double L, L_true;
  double sv[2][GRB_SV_COUNT];  // section values at the start and end
  int flags;                   // transformation flags (GRB_EL_*)
  double e1[4], e2[4];         // offsets of the element axis at node 1 and 2 (x, y, z m; ω m²)
  double T[4 * GRB_MAX_DOF * GRB_MAX_DOF];   // element axes → reference axes (2n × 2n)
  double Ti[4 * GRB_MAX_DOF * GRB_MAX_DOF];  // the way back
  double Nn[GRB_MAX_DOF * GRB_MAX_DOF];      // one node's DOFs out of the inclined axis (n × n)
  double R[9];                               // rotation of directions (about the axis and inclination)
  double Ri[9];                              // inclination alone
  GrbFederMatrizen* springs;
  double K0[4 * GRB_MAX_DOF * GRB_MAX_DOF];  // element matrix as integrated
  // Element vector of the iteration: the internal forces of the state less the tangent
  // stiffness times the state's displacements (see Grb_ElementStiffness).
  double f[2 * GRB_MAX_DOF];
  // Equivalent nodal loads of unit distributed-load ordinates (column k: ordinate k of the
  // start, then of the end node); the load integrand is linear in the ordinates, so a load
  // vector is this matrix times the ordinates. Valid while `load_matrix_ready`.
  double load_matrix[4 * GRB_MAX_DOF * GRB_MAX_DOF];
  int load_matrix_ready;
  std::vector<GrbLastfall> records;
  std::vector<GrbLastSteifigkeit> load_stiffness;  // one per record in second-order mode
  std::vector<GrbSehne> chord;                     // one per record in second-order mode
};

// Load item of the application's loads (one block, counted by its users).
struct GrbLast {
  int flags;
  int type;
  int use_count;
  double* start;
  double* end;
  double* start_vector;
  double* end_vector;
};

// Element-side record of one load piece.
struct GrbElementLast {
  int state;
  int load_class;
  int use_count;
  double start[GRB_MAX_DOF], end[GRB_MAX_DOF];
  double start_point[3], end_point[3];
  double start_omega, end_omega;  // warping ordinates of the points (m², 0 without warping)
};

// Spring definition of a bond condition and the prepared spring of one condition piece.
struct GrbFederDef {
  int type;  // 1 point spring at a section start, 2 at a section end, 3 distributed
  int use_count;
  const BeamBondCondition* point;  // types 1, 2
  const BeamBondLine* line;        // type 3
};
struct GrbFeder {
  int state;
  int type;
  int use_count;
  double ka[GRB_MAX_DOF], ke[GRB_MAX_DOF];
  double Ka[GRB_MAX_DOF * GRB_MAX_DOF], Ke[GRB_MAX_DOF * GRB_MAX_DOF];
  double K[4 * GRB_MAX_DOF * GRB_MAX_DOF];  // bedding matrix of a distributed spring
};

// Iteration settings: steps allowed and tolerances of displacements and forces by component
// (the run's values equal these initial ones).
struct GrbSchrittParameter {
  int max_steps = 50;
  int unused = 0;
  double displacement_tolerance[11] = {1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 0, 0, 0, 0};
  double force_tolerance[11] = {1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 0, 0, 0, 0};
};
void Grb_SetIterationSettings(const GrbSchrittParameter& settings);
const GrbSchrittParameter& Grb_IterationSettings();
// The mode word of the current solve: 0 linear; bit 1 second-order terms, bit 4 iteration.
inline constexpr int GRB_MODE_SECOND_ORDER = 1;
inline constexpr int GRB_MODE_ITERATION = 4;
int Grb_Mode();
// Problem flag: the results keep the initial deformation out of the final state.
inline constexpr int GRB_FLAG_NO_FINAL_STATE = 0x20000000;
// Problem flag: the Wagner term of the torque in second-order theory.
inline constexpr int GRB_FLAG_WAGNER = 0x10000000;

// Iteration slots (exposed for the tests): slot 26 with the solve flags (0 load cases, 3 a
// collective) gives the steps allowed and sets the mode; slot 25 tests one section.
int Grb_IterationMode(int solve_flags);
void Grb_BeginIterationStep(int step, int nrhs);
int Grb_BeginSectionIteration(ClcDulaSectionData* section);
int Grb_TestConvergence(ClcDulaSectionData* section, ClcDulaDeviation* deviation);

// The element library's callback table.
const ClcDulaCallbacks* Grb_Callbacks();
// Settings of the subdivision (largest element length, factors; 1, 1, 1, 0.5, 1 before any).
void Grb_SetMeshSettings(const double* settings5);

GrbElement* Grb_PrepareElement(ClcDulaSectionData* section);
GrbLast* Grb_NewLoadItem(int type);
GrbFederDef* Grb_NewSpringRecord(int type);
// Component values (11) into DOF ordinates of the item (vectors copied or zeroed).
void Grb_SetLoadOrdinates(GrbLast* item, const double* start, const double* start_vector, const double* end,
                          const double* end_vector);

// Load routines of the load slot. A node vector (n DOF ordinates) at a point of application
// (offsets x, y, z from the element's axis, m; warping ordinate ω) times the factor, added to
// out: kind 1 displacements of the axis carried to the point, any other kind forces carried to
// the axis; for forces, K (n × n, row stride given) receives the second-order stiffness of the
// lever arm (how the load's moment changes as the section turns). `Grb_ShiftAxialForce`: an
// imposed strain at the point: N −= M_y z + M_z y with the point's y and z.
void Grb_ShiftLoadVector(const double* node, const double* point, double* out, double omega, double factor,
                         double* K, int stride, int kind);
void Grb_ShiftAxialForce(const double* node, const double* point, double* out, double factor);

// The equivalent nodal loads (2n, added to out, element axes) of a distributed load that covers
// only the part [c0, c1] (0 <= c0 < c1 <= 1, fractions of the element of length L) with the
// ordinates qa at c0 and qb at c1 (n DOF ordinates, linear between), integrated exactly with
// the element's shape functions: Hermite polynomials for the deflections u_z and u_y with their
// rotations, linear for the axial force; 3-point Gauss-Legendre on the covered part, exact for
// these quartic integrands. The rotations' signs are the element's (φ_y = −u_z', φ_z = u_y').
// 0, adding nothing, when the load has ordinates of a component this integration does not serve
// (twist, distributed moments, warping) or the problem has one of those fields.
int Grb_PartialLoadVector(const double* qa, const double* qb, double c0, double c1, double L, double* out);

// Warping ordinate (m²) of the point (y, z) (m) of the section at relative position t of the
// element, from its section values sv (m-based; centroid y_S, z_S = sv 2, 3, shear centre
// y_M, z_M = sv 4, 5, reference point y_R, z_R = sv 10, 11): the unit warping of a rotation about
// the shear centre referred to the centroid, ω = (z_R − z_M)(y − y_S) + (y_R − y_M)(z_S − z),
// written to *omega and returned; 0 when the problem has no warping field or the section no
// beam. The applications of this program provide no warping ordinate of their own.
double Grb_WarpOrdinate(ClcDulaSectionData* section, const double* sv, double* omega, double t, double y,
                        double z);

// The chord of a displaced element (second-order theory with an initial deformation): from the
// record's deformed geometry (v, w, θ at both nodes; absent components 0) and the true length L,
// Tc = [Offset(0, v_k, w_k) with option bit 1] · Incline(by the offsets) · R((θ1 + θ2)/2) and
// its inverse Tc⁻¹ = R(−(θ1 + θ2)/2) · Incline(negated offsets) · [Offset(negated) with bit 1]
// (2n × 2n each; either may be null).
void Grb_ChordTransforms(const GrbLastfall* record, double* Tc, double* Tc_inverse, double L, int options);
// The loads of a record turned into the chord of its deformed geometry, so that they keep their
// direction in space while the chord turns: distributed loads and nodal loads by R_c, imposed
// deformations by R_cᵀ, R_c = Incline(offsets (0, −v, −w)) after a turn by −(θ1 + θ2)/2 when the
// problem has a twist field. Once per record (flag GRB_LF_CHORD_LOADS).
void Grb_RotateLoadsToChord(GrbLastfall* record, double L);
inline constexpr int GRB_LF_CHORD_LOADS = 0x20000;

// Tangent stiffness (2n × 2n) and internal-force vector (2n) of the element of a section in the
// element state `state` (56 + 2 values), in the element's axes with the slopes scaled to
// rotations: the elastic stiffness plus, in second-order mode, the geometric terms of the
// state's section forces; f = ∫ N δu′ − M_y δw″ + M_z δv″ + M_t δθ′ − M_ω δθ″ with the section
// forces of the state's deformations (N = EA u′, M_y = −EI_y w″, …, or those of the beam type's
// section response), plus in second-order mode the geometric terms on the state's slopes
// (∫ N w′ δw′ + …). 1, or 0 with zeros when the section has no prepared element.
int Grb_TangentStiffness(ClcDulaSectionData* section, const double* state, double* K, double* f);

// Calls of the second-order path's routines since the last `Grb_IterationMode` (for the
// tests): the tangent integrand (per integration point), the chord transformations formed,
// and the loads of records turned into their chord.
struct GrbAufrufe {
  long tangent_integrand = 0;
  long chord_transforms = 0;
  long loads_to_chord = 0;
};
const GrbAufrufe& Grb_Calls();

// Slots (exposed for the tests of the element library).
int Grb_ElementStiffness(ClcDulaSectionData* section, double* K);
int Grb_ElementLoadVector(ClcDulaSectionData* section, int load_case, double* out);
