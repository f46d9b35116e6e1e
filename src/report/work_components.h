// Working components of the report's diagrams: components of the earth-pressure diagram
// writer built from rows of the wall's computed block (or copied from the component method),
// released together when the diagram is written.
#pragma once

#include <vector>

#include "earth/pressure_components.h"
#include "earth/pressure_rows.h"

// Which ordinates a built component takes from the rows: the horizontal ones, the vertical ones
// (diagram style 2), or the water ordinates drawn where the horizontal ones stand.
enum WorkOrdinate { WORK_ORDINATE_H, WORK_ORDINATE_V, WORK_ORDINATE_WATER };

struct WorkComponents {
  std::vector<ErddruckAnteil> a;
  WorkComponents() = default;
  WorkComponents(const WorkComponents&) = delete;
  WorkComponents& operator=(const WorkComponents&) = delete;
  ~WorkComponents();
  int Count() const { return static_cast<int>(a.size()); }
  // A new component with `rows` active rows, symbol and index, diagram style, first style slot -1.
  ErddruckAnteil& Add(const char* symbol, const char* index, int style, int rows);
  // A copy of component k of the component method (an empty one when k has none).
  ErddruckAnteil& Add_Copy(int k);
  // A component "e" with the index from n rows: depths and the chosen ordinates.
  ErddruckAnteil& Add_From_Rows(const char* index, int n, const ErddruckBand* rows, WorkOrdinate which);
  // Sum over the components of each one's largest drawn ordinate (kN/m²).
  double Sum_Of_Largest() const;
};
