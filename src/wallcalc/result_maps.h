// The wall's six result values of a point, taken from the analysis' value vector of that point.
//
// Internal forces: 0 u, 1 w, 2 φ (mm, mm, mrad: the displacements × 1000), 3 N, 4 V, 5 M (kN/m,
// kN/m, kNm/m) in the beam's sign convention (docs/ARCHITECTURE.md).
// Support values: 0 −w, 1 u (mm), 2 −φ (mrad), 3 H = −R_z, 4 V = R_x, 5 M = −M_y: the support
// force of the analysis (what the support exerts on the wall) turned into the reaction the wall
// puts on its support, so earth pressure gives positive H at head and foot.
// A component the analysis does not compute reads as 0.
#pragma once

inline constexpr int WALL_RESULT_VALUES = 6;

struct WallResultMap {
  int index[WALL_RESULT_VALUES];  // position in the analysis vector, −1 absent
  double scale[WALL_RESULT_VALUES];
};

// The maps of the current problem (built from Beam_GetResultIndex and ClcDula_GetValueIndex).
WallResultMap Wall_Schnitt_Map();
WallResultMap Wall_Lager_Map();

// Value k (0..5) of one point's analysis vector.
double Wall_Schnitt_Value(const double* vector, int k);
double Wall_Lager_Value(const double* vector, int k);
// All six values of a point.
void Wall_Map_Values(const WallResultMap& map, const double* vector, double* six);
