// The wall's six result values of a point from the analysis' value vectors.
#include "wallcalc/result_maps.h"

#include "beam/clc_dula_results.h"
#include "beam/dula_beam.h"

namespace {
// (component, group, scale) of each wall value.
struct Component {
  int component;
  int group;
  double scale;
};
// Internal forces: group 2 the displacements, group 3 the section forces of the element library.
constexpr Component SCHNITT[WALL_RESULT_VALUES] = {{0, 2, 1000.0}, {2, 2, 1000.0}, {4, 2, 1000.0},
                                                   {0, 3, 1.0},    {2, 3, 1.0},    {4, 3, 1.0}};
// Supports: group 0 the displacements, group 1 the support forces.
constexpr Component LAGER[WALL_RESULT_VALUES] = {{2, 0, -1000.0}, {0, 0, 1000.0}, {4, 0, -1000.0},
                                                 {2, 1, -1.0},    {0, 1, 1.0},    {4, 1, -1.0}};
}  // namespace

WallResultMap Wall_Schnitt_Map() {
  WallResultMap map{};
  for (int k = 0; k < WALL_RESULT_VALUES; ++k) {
    map.index[k] = Beam_GetResultIndex(SCHNITT[k].component, SCHNITT[k].group);
    map.scale[k] = SCHNITT[k].scale;
  }
  return map;
}

WallResultMap Wall_Lager_Map() {
  WallResultMap map{};
  for (int k = 0; k < WALL_RESULT_VALUES; ++k) {
    map.index[k] = ClcDula_GetValueIndex(LAGER[k].component, LAGER[k].group);
    map.scale[k] = LAGER[k].scale;
  }
  return map;
}

void Wall_Map_Values(const WallResultMap& map, const double* vector, double* six) {
  for (int k = 0; k < WALL_RESULT_VALUES; ++k)
    six[k] = map.index[k] >= 0 && vector != nullptr ? map.scale[k] * vector[map.index[k]] : 0.0;
}

double Wall_Schnitt_Value(const double* vector, int k) {
  if (k < 0 || k >= WALL_RESULT_VALUES) return 0.0;
  const int i = Beam_GetResultIndex(SCHNITT[k].component, SCHNITT[k].group);
  return i >= 0 && vector != nullptr ? SCHNITT[k].scale * vector[i] : 0.0;
}

double Wall_Lager_Value(const double* vector, int k) {
  if (k < 0 || k >= WALL_RESULT_VALUES) return 0.0;
  const int i = ClcDula_GetValueIndex(LAGER[k].component, LAGER[k].group);
  return i >= 0 && vector != nullptr ? LAGER[k].scale * vector[i] : 0.0;
}
