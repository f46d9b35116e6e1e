// Beam objects of the beam analysis: the application's description of a beam (`DulaBeam`)
// with its type (`DulaBeamType`, the hooks through which the analysis asks for material and
// section values) and its support, spring and joint conditions (`BeamBondSet`); the
// definition of the analysis problem from the beam flags.
//
// Units: section values in cm-based units (the element library converts them to metres),
// offsets in cm, stiffnesses in kN/m (translational) and kNm/rad (rotational) per point or per
// metre of beam (distributed).
#pragma once

#include "beam/clc_dula.h"

struct DulaBeam;
struct DulaBeamType;
struct PtrArr;

// Material of a beam (slot 9): E = a / d, G = b / d, thermal coefficient c; kind 0 the section
// is constant along the beam, 1 it varies.
struct DulaBeamSectionData {
  int kind;
  double a, b, c, d;
};

// Positions of the 31 section values (slot 10) that the analysis reads (cm-based units).
inline constexpr int BEAM_SV_COUNT = 31;
inline constexpr int BEAM_SV_ANGLE = 4;           // angle of the principal axes, rad
inline constexpr int BEAM_SV_CENTROID_Y = 5;      // cm (reference point 3)
inline constexpr int BEAM_SV_CENTROID_Z = 6;
inline constexpr int BEAM_SV_SHEAR_Y = 7;         // cm (reference point 4)
inline constexpr int BEAM_SV_SHEAR_Z = 8;
inline constexpr int BEAM_SV_AREA = 9;            // cm²
inline constexpr int BEAM_SV_I1 = 10;             // cm⁴
inline constexpr int BEAM_SV_I2 = 11;
inline constexpr int BEAM_SV_TORSION = 12;        // cm⁴
inline constexpr int BEAM_SV_WARPING = 13;        // cm⁶
inline constexpr int BEAM_SV_REFERENCE_ANGLE = 18;
inline constexpr int BEAM_SV_REFERENCE_Y = 19;    // reference point of the moments below, cm
inline constexpr int BEAM_SV_REFERENCE_Z = 20;
inline constexpr int BEAM_SV_FIRST_MOMENT_Y = 21; // cm³
inline constexpr int BEAM_SV_FIRST_MOMENT_Z = 22;
inline constexpr int BEAM_SV_IY = 23;             // cm⁴ about the reference point
inline constexpr int BEAM_SV_IZ = 24;
inline constexpr int BEAM_SV_IYZ = 25;

// The table of a beam kind's hooks, each optional. Slots 2, 4, 5, 7 and 8 belong to the
// application (copy, read, write, interpolation, copy at x); the analysis never calls them.
struct DulaBeamType {
  int number;                                                                      // 0
  int (*create)(DulaBeam* beam, const DulaBeamType* type, int kind);               // 1
  int (*copy)(DulaBeam* to, const DulaBeam* from);                                 // 2
  void (*free)(DulaBeam* beam);                                                    // 3
  int (*read)(DulaBeam* beam, void* source);                                       // 4
  int (*write)(const DulaBeam* beam, void* destination);                           // 5
  int (*check)(DulaBeam* beam);                                                    // 6
  int (*interpolate)(DulaBeam* beam, const DulaBeam* a, const DulaBeam* b, double t);  // 7
  int (*copy_at)(DulaBeam* to, const DulaBeam* from, double x);                    // 8
  int (*section_data)(DulaBeam* beam, DulaBeamSectionData* out);                   // 9
  int (*section_values)(DulaBeam* beam, double position, int flag, double* values);  // 10
  int (*section_response)(DulaBeam* beam, double position, int step, const double* deformations,
                          const double* forces, void* out);                       // 11
};

// What a beam type's nonlinear section response (slot 11) delivers into `out` when it answers
// nonzero: the section's material and values (as slots 9 and 10 give them) and the section
// forces N, Vy, Vz, Mt, My, Mz, Mω (kN, kNm, kNm²) that replace the elastic ones. It is called
// at the integration points of the second-order iteration with the beam-relative position, the
// step, the deformations (u′, v′, w′, θ′, φ′, ψ′, θ″: strain, slopes, curvatures) and the
// elastic section forces of the point. The wall's beam types offer none.
struct DulaBeamSectionResponse {
  DulaBeamSectionData material;
  double values[BEAM_SV_COUNT];
  double forces[7];
};

struct DulaBeam {
  int state;
  double factor;           // 1.0 after create, kept for the application
  double rotation;         // rotation of the section about the axis, rad
  double start[3], end[3]; // offsets of the axis at the start and end, cm
  double axis_start[3], axis_end[3];  // moved onto the reference points by `Beam_Finish`
  int ref_start_y, ref_start_z, ref_end_y, ref_end_z;  // reference-point kinds 0..4
  double blocks[3][7];     // kept for the type
  const DulaBeamType* type;
  void* type_data;
  struct BeamBondSet* bonds;
  int kind;
};

// The block of a bond condition from its stiffness on (eight doubles and two ints).
struct BeamBondValues {
  double stiffness;  // negative: rigid (`ClcDula_RigidStiffness`)
  double position;   // relative position 0..1 along the beam
  double axial;      // first coordinate of the spring point
  double y, z;       // spring point relative to the reference point, cm
  double eccentricity[3];  // angles of the spring's axes about x, y, z, rad
  int ref_y, ref_z;        // reference-point kinds
};

// Condition types: the component (type − 1) the spring acts on; the wall uses 1 (axial), 3
// (deflection w) and 5 (rotation φ).
struct BeamBondCondition {
  int type;          // 1..7
  char side;         // joints: nonzero makes a joint inside its range a coupling at a start
  BeamBondValues v;
  void* data;        // the application's, freed with the condition
};

// A distributed condition: the block at its start and at its end.
struct BeamBondLine {
  int type;
  BeamBondValues start, end;
  void* data;
};

struct BeamBondSet {
  int kind;
  PtrArr* points;  // BeamBondCondition
  PtrArr* lines;   // BeamBondLine
  PtrArr* joints;  // BeamBondCondition
  DulaBeam* owner;
};

// The element library's default type (material and section values not given: the beam has
// the defaults of the element library).
const DulaBeamType* Beam_DefaultType();

int Beam_Create(DulaBeam* beam, const DulaBeamType* type, int kind);
void Beam_Free(DulaBeam* beam);
int Beam_Finish(DulaBeam* beam);
void Beam_SetSection(double* values);
int Beam_GetReferenceOffsets(const DulaBeam* beam, double x, int kind_y, int kind_z, double* y, double* z);
int Beam_GetReferencePoint(const DulaBeam* beam, double x, int kind_y, double y0, int kind_z, double z0, double* y, double* z);
int Beam_GetSectionData(const DulaBeam* beam, DulaBeamSectionData* out);
int Beam_GetSectionInfo(const DulaBeam* beam);
int Beam_GetSectionValues(const DulaBeam* beam, double x, int flag, double* values);

BeamBondSet* BeamBond_New(DulaBeam* owner, int kind);
// Appends a point condition: 1, or 0 without bond set or memory. Null values give zeros.
int BeamBond_AddCondition(DulaBeam* beam, int type, const BeamBondValues* values, void* data);
// Appends a distributed condition (start and end block) or a joint: 1 or 0 as above.
int BeamBond_AddLineCondition(DulaBeam* beam, int type, const BeamBondValues* start, const BeamBondValues* end, void* data);
int BeamBond_AddJoint(DulaBeam* beam, int type, int side, const BeamBondValues* values, void* data);
void BeamBond_Free(BeamBondSet* set);
// 11-value stiffness vector: the stiffness (1e12 when negative) at component type − 1.
void BeamBond_ComponentStiffness(int type, double stiffness, const double* eccentricity, double* eccentricity_out,
                                 double* vector);
int BeamBond_PointSpring(const DulaBeam* beam, const BeamBondCondition* condition, double* point, double* eccentricity,
                         double* vector);
int BeamBond_LineSpring(const DulaBeam* beam, const BeamBondLine* condition, double t, double* point, double* eccentricity,
                        double* vector);

// Defines the analysis problem for the flags (the wall: 9) over the length with the given
// callback table (null: the element library's); returns the first section. A length that is
// not a positive number, or flags without any field, end the run with a fatal message.
ClcDulaSectionData* Beam_DefineSystem(int flags, double length, const ClcDulaCallbacks* callbacks);
// Index of a result in an internal-force value vector, −1 when absent (groups 0..4 by component;
// group 5 the torque parts of the element library when a torsion field exists).
int Beam_GetResultIndex(int kind, int group);

// Hands the iteration settings (`GrbSchrittParameter`, beam/grb_element.h) to the element
// library: 1, 0 for null.
int Beam_SetIterationSettings(const void* settings);
// Hands the first five run values (largest element length, warping-length factor, spring
// criterion, axial-bending factor and scale) to the subdivision: 1, 0 for null.
int Beam_SetRunValues(const double* values);
// Turns a support stiffness (flags: 1 the vector, 2 the matrix, n × n) into element axes. On
// the linear path (mode without bit 1) the flags come back unchanged. In second-order mode the
// vector goes onto the matrix's diagonal (negative: rigid, 1e12) and is cleared; the result is
// the matrix alone (flag 1 removed, flag 2 set).
int Beam_TransformSupport(ClcDulaSectionData* section, int flags, double* vector, double* matrix);

// Loads of a load case (values by result component, 11 doubles; vectors x, y, z of the point
// of application relative to the axis, m, or null). Types of the load items: 1 point load,
// 2 distributed, 3 imposed strain (temperature), 4 support displacement (mm, mrad), 5 relative
// deformation, 6 initial deformation, 10 per unit volume (times the area).
void Beam_DefineSection(double xa, double xe, void* section);
void Beam_DefineStuev(LcLastfall* load_case, double x, const double* values, const double* vector);
void Beam_DefinePointLoad(LcLastfall* load_case, double x, int side, const double* values, const double* vector);
void Beam_DefinePointDeformation(LcLastfall* load_case, double x, int side, const double* values, const double* vector);
void Beam_DefineLineLoad(LcLastfall* load_case, double xa, double xe, const double* start, const double* start_vector,
                         const double* end, const double* end_vector);
void Beam_DefineVolumeLoad(LcLastfall* load_case, double xa, double xe, const double* values);
void Beam_DefineTemperatureLoad(LcLastfall* load_case, double xa, double xe, const double* start, const double* end);
void Beam_DefineInitialDeformation(LcLastfall* load_case, double xa, double xe, const double* start,
                                   const double* start_vector, const double* end, const double* end_vector);
// Springs of the beam's bond set over the beam range [xa, xe].
void Beam_DefineConditions(double xa, double xe, DulaBeam* beam);
void Beam_DefineJoint(BeamBondCondition* condition, double xa, double xe);
