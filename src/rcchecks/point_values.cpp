#include "rcchecks/point_values.h"

void Clear_Punktwerte(int n, Punktwert* items) {
  if (items == nullptr) return;
  for (int k = 0; k < n; ++k) items[k] = Punktwert{0, 0.0, 0.0, 0.0};
}
