// Transformations of the element library between the beam's reference axis and an element's
// own axis system: a rotation of the section axes about the beam axis, the rigid offset of the
// element axis from the reference axis, the inclination of the element axis when the offset
// differs at its two ends, and the chord of a displaced element.
//
// A transformation matrix T is built by column operations, starting from the identity (or from
// a given matrix): "column j += a × column i" over all rows, and rotations of column pairs
// (first := c first + s second, second := c second − s first). Forces go from element axes to
// the reference axes as T f, displacements the other way as Tᵀ d, an element matrix as T K Tᵀ.
// Components: 0 u, 1 v, 2 w, 3 θ, 4 φ, 5 ψ, 6 θ' (the element model's order); an operation whose
// components are not both selected is skipped.
#pragma once

// Operation bits of a transformation descriptor.
inline constexpr int GRB_T_IDENTITY = 0x1;              // start from the identity
inline constexpr int GRB_T_ROTATE_X = 0x2;              // pairs (v, w), (φ, ψ) by the node's angle
inline constexpr int GRB_T_INCLINE = 0x4;               // inclination of the axis by the offsets' difference
inline constexpr int GRB_T_OFFSET = 0x8;                // rigid offset at each node
inline constexpr int GRB_T_ROTATE_Y = 0x20;             // pairs (w, u), (ψ, θ)
inline constexpr int GRB_T_ROTATE_Z = 0x40;             // pairs (u, v), (θ, φ)
inline constexpr int GRB_T_WARP_OFFSET = 0x80;          // column u += e_ω × column θ'

// Work record of the matrix builders. e1, e2: offsets (x, y, z in m, warping offset ω in m²)
// at node 1 and node 2; angle1, angle2 in radians; index_of: DOF index of each of the 11
// components (absent: not below count); count: DOFs per node (3 for the directions builder).
struct GrbTransformation {
  int operations = 0;
  double L = 0.0;
  double e1[4] = {};
  double e2[4] = {};
  double angle1 = 0.0, angle2 = 0.0;
  const int* index_of = nullptr;
  int count = 0;
};

// 2n × 2n (row stride 2n): node 1 with e1 and angle1, node 2 with e2 and angle2. The true
// length of the inclined axis goes to *length when given (L without an inclination).
void Grb_TransformMatrix(const GrbTransformation* d, double* A, double* length);
// n × n: one node, with e1 and angle1.
void Grb_TransformNodeMatrix(const GrbTransformation* d, double* A);
// 3 × 3 on the directions x, y, z: the rotations by the mean of the two angles, the inclination.
void Grb_TransformDirections(const GrbTransformation* d, double* A, double* length);

// A descriptor over the current problem's components (n DOFs per node).
GrbTransformation Grb_ProblemTransformation(int operations, double L);

// Section values of the element library (26) turned into an inclined element's system with the
// 3 × 3 rotation Ri: areas and constants times l = Ri(0,0), second moments and first moments
// by the 2 × 2 block, centroid and shear centre about the reference point.
void Grb_RotateSectionValues(const double* Ri, double* sv);

// Loads in the directions of the reference axes turned into an element's axes: count values
// copied to out, the triples (0, 1, 2) and (3, 4, 5) multiplied by Rᵀ; the 3-vector turned the
// same way, minus the origin when given.
void Grb_RotateLoadVectors(const double* R, const double* origin, const double* values, const double* vector,
                           double* out_values, double* out_vector, int count);
