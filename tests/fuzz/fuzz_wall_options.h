// The option library as the wall's module driver prepares it, for the fuzz targets that read
// option blocks.
#pragma once

#include "bemop/bemop_settings.h"

namespace fuzz {

inline void Prepare_Wall_Options() {
  Set_Bemop_Stufe(2);
  Set_Bemop_Kriechen(1);
  Set_Bemop_Exposition(0);
  Set_Bemop_Normen(20);  // DIN 1045-1 and EN 1992-1-1 offered
}

}  // namespace fuzz
