// The element library of the beam analysis: one two-node beam element per section of the
// analysis, behind the callback slots of `ClcDulaCallbacks`. This version computes the linear
// path (the load cases, mode 0): elastic stiffness, point and distributed springs, loads of
// classes 1 to 5 and 10, results. The iteration modes of load collectives (second-order
// theory) are refused with a message; beam axes turned about themselves or inclined (offsets
// that differ at the two ends) and turned spring axes are refused with a message too, so no
// result is computed without them being right. A constant offset of the reference axis from
// the centroid is taken through the first moments of the section values.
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
  double geometry[2][GRB_MAX_DOF];  // initial deformation (not used on the linear path)
  double load2[2][GRB_MAX_DOF];   // imposed strains at start and end
};
inline constexpr int GRB_LF_LOAD1 = 0x2;
inline constexpr int GRB_LF_NODAL = 0x4;
inline constexpr int GRB_LF_STUEV = 0x8;
inline constexpr int GRB_LF_LOAD2 = 0x10;
inline constexpr int GRB_LF_GEOMETRY = 0x20;
inline constexpr int GRB_LF_LOADS = 0xFE;

// Sums of the distributed springs of a section (its bedding), for the spring forces.
struct GrbFederMatrizen {
  int flags;  // 1 point spring at the start, 2 at the end, 4 distributed spring
  double Ka[GRB_MAX_DOF * GRB_MAX_DOF], Ke[GRB_MAX_DOF * GRB_MAX_DOF];
  double K[4 * GRB_MAX_DOF * GRB_MAX_DOF];
};

struct GrbElement {
  int state;  // 0 to be prepared, 1 prepared, −1 refused (message written)
  int kind;
  double E, G, alpha_t;
  double L, L_true;
  double sv[2][GRB_SV_COUNT];  // section values at the start and end
  int flags;                   // transformation flags; 0 on the linear path
  GrbFederMatrizen* springs;
  double K0[4 * GRB_MAX_DOF * GRB_MAX_DOF];  // element matrix as integrated
  // Equivalent nodal loads of unit distributed-load ordinates (column k: ordinate k of the
  // start, then of the end node); the load integrand is linear in the ordinates, so a load
  // vector is this matrix times the ordinates. Valid while `load_matrix_ready`.
  double load_matrix[4 * GRB_MAX_DOF * GRB_MAX_DOF];
  int load_matrix_ready;
  std::vector<GrbLastfall> records;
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
int Grb_Mode();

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

// Slots (exposed for the tests of the element library).
int Grb_ElementStiffness(ClcDulaSectionData* section, double* K);
int Grb_ElementLoadVector(ClcDulaSectionData* section, int load_case, double* out);
