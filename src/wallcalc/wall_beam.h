// The wall strip as a beam of the beam analysis: a one-metre strip standing on its foot, x from
// the wall head (x = 0) down to the foot (x = h). `WandBalken` is the beam block of one
// calculation (parameters written by the calculation driver, result arrays read by the check
// points); `Build_Wall_Beam` builds the wall beam (and the thinner upper wall above a facing as a
// second beam) from it and runs the analysis; `Run_Wall_Beam` does that and reads the result
// points and the support sums back.
//
// Units: depths and lengths in m, thicknesses and the width in cm, rotational springs in kNm per
// m of wall (negative: rigid, 0: hinge), the ring-beam spring in kN/m per m, moduli in kN/m².
// Support values follow the beam analysis' sign convention (docs/ARCHITECTURE.md): the force the
// support exerts on the beam, positive in the DOF direction, so earth pressure (in +z) gives
// negative transverse support forces.
#pragma once

#include "beam/dula_beam.h"

// Points of the result arrays the driver allocates, and the number of split depths.
inline constexpr int WANDBALKEN_PUNKTE = 100;
inline constexpr int WANDBALKEN_SPLITS = 11;
// Triples (N, V, M) per result point in one extreme array.
inline constexpr int WANDBALKEN_TRIPEL = 5;
// Slots of a support group: head values 3, 4, 5; foot values 3, 4, 5; ring beam value 3.
inline constexpr int WANDBALKEN_LAGER = 7;

// Extreme arrays of the beam block.
enum WandBalkenExtrem { WB_MAX_N = 0, WB_MIN_N, WB_MAX_V, WB_MIN_V, WB_MAX_M, WB_MIN_M, WB_EXTREME };

struct WandBalken {
  int punkte;                          // allocated points; after a run the result points
  double* tiefe;                       // depth of each result point, m
  double lager[WANDBALKEN_LAGER];      // support values summed over the load cases
  double lager_st[WANDBALKEN_LAGER];   // the same over the permanent action
  double* moment_erd[2];               // moments of the static earth-pressure cases, kNm/m
  double* extrem[WB_EXTREME];          // (N, V, M) triples, 15 doubles per point
  // The largest and the smallest moment once more, with the other concurrent normal force:
  // where loads without a moment (own weight, a centric head load) may act at either of their
  // factors, `extrem` holds the moment with the least compression and this the same moment
  // with the most (see `Calc_Kellerwand_Schnitt_Result`); 2 and 3 the same sides' states of the
  // largest bending design quantity |M| + w·N. Same layout as `extrem`.
  double* extrem_begleit[4];
  double bemessung[2][WANDBALKEN_LAGER];  // design support values: maximum side, minimum side
  int situation;                       // 0x1, 0x2 accidental; 0x10, 0x20 earthquake
  // Beam parameters (the calculation driver).
  double element_laenge;   // m; 0.1 on entry, the computed length after a build
  int element_anzahl;      // elements of the last run
  int element_verlaengert;  // 1 when the run lengthened the elements to fit the result points
  double hoehe;            // h, m
  int zweiseitig;          // 1 head and foot supported, 0 cantilever
  double feder_kopf;       // kNm/m; negative rigid, 0 hinge
  double feder_fuss;
  double breite;           // 100.0 cm
  double dicke;            // d, cm
  double ring_kote;        // m above the foot; 0 none
  double ring_feder;       // kN/m per m
  double dicke_oben;       // d_v of the upper wall, cm; 0 none
  double laenge_oben;      // length of the upper wall from the head, m; 0 none
  int n_split;
  double split[WANDBALKEN_SPLITS];  // depths that get a result point of their own, m
};

// Material of the beam: {0, E (kN/m²), E / 2, thermal expansion coefficient, weight factor}.
struct WandMaterial {
  double leer;
  double E;
  double G;
  double alpha_T;
  double faktor;
};
// Sets the beam material: E in kN/m², αT 1e-5 concrete, 8e-6 masonry, factor 1.0.
void Set_Wall_Beam_Material(double E, double alpha_T, double faktor);

// 1: zeroes pointers, count, support groups, design values and mask unless arrays are held.
int Init_Beam_Block(WandBalken* block);
// 1 ok, 0 out of memory: the depth and moment arrays (n each) and the extreme arrays (15 n each),
// zeroed; n ≤ 0 or a count of at least n changes nothing.
int Alloc_Beam_Arrays(int n, WandBalken* block);
// 1: releases every array and zeroes the count, support groups, design values and mask.
int Free_Beam_Arrays(WandBalken* block);

// Builds the wall beam (and the upper-wall beam) of the run's beam block `b` (the wall's height
// `b.hoehe`) and runs the beam analysis: 0 the analysis ran, 1 failed (a wall shorter than
// 0.02 m, a condition that cannot be added, a failed analysis). The beam hooks read the same
// block as the run's (`Kellerwand_Lauf`).
int Build_Wall_Beam(WandBalken& b);
// `Build_Wall_Beam`, then the result points and the support sums into `b`: 0 ok, 1 failed or no
// result point, 2 more than the allocated points even with one element over the height. Where
// the wanted element length gives more result points than allocated, the run is repeated with
// fewer, longer elements (`Wall_Element_Count_Fit`); `element_verlaengert` says so.
int Run_Wall_Beam(WandBalken& b);

// Whether the block's ring beam is a spring of the wall beam: a spring handed to the block (the
// run's ring beam given, `Ringbalken_Gegeben`, and kept by the record's check), and its level
// more than one element (the block's element length, the build's) above the foot and below the
// top of the lower wall (the head, or the upper wall's foot).
bool Wall_Beam_Holds_Ring(const WandBalken& b);
// Whether the block has an upper-wall beam (a length and a thickness of the upper wall).
bool Wall_Beam_Has_Upper(const WandBalken& b);
// The ring beam's point among the support points of the last analysis (the index of its row in
// the support results), found by its depth: the support at the first result point at the ring
// level h − `ring_kote` (within 1 mm where none lies at it; never the head). Without a ring beam
// (`ring_kote` 0) the foot's; −1 where no support lies there (a ring beam closer to a support than
// one element has no spring) or no analysis has run.
int Wall_Ring_Support(const WandBalken& b);
// Whether two depths of result points (m) are the two sides of one node of the last analysis: a
// section boundary, where the forces may jump (a ring beam's reaction, a facing's step), within a
// quarter of the analysis' same-point distance (the tolerance of the wall's beam problem, the last
// one the run defined).
bool Wall_Same_Node(double a, double b);

// The element length of a wall of height h from the wanted length c (m): see Build_Wall_Beam.
double Wall_Element_Length(double c, double h);
// The even element count to try after a run of `elemente` elements gave `punkte_gezaehlt` result
// points where at most `punkte` fit: the points besides one per element are taken as counted,
// the count is below `elemente`; 0 when fewer than ten would be left.
int Wall_Element_Count_Fit(int elemente, int punkte_gezaehlt, int punkte);

// The beam types of the wall and of the upper wall, with their 31 section values (cm-based).
extern const DulaBeamType Kellerwand_Beam_Type;
extern const DulaBeamType Oberwand_Beam_Type;
const double* Kellerwand_Section_Values();
const double* Oberwand_Section_Values();

// The two beams of the current build (null outside Build_Wall_Beam): the beam hooks define their
// sections and conditions.
DulaBeam* Wall_Beam();
DulaBeam* Upper_Wall_Beam();
