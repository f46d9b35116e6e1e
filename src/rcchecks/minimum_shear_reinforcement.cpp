#include "rcchecks/minimum_shear_reinforcement.h"

#include <cmath>

#include "standards/standard_codes.h"

double Calc_Mindestschubbewehrung(int norm_code, double fck, double fctm, double fyk, const NadEc2* nad) {
  if (norm_code == STB_NORM_DIN1045_1988 || fyk < 0.001) return 0.0;
  const double rho = nad != nullptr ? nad->rho_w_min : 0.08;
  if (norm_code == STB_NORM_OENORM_B4700) return 0.15 * fctm / fyk;
  if (norm_code == STB_NORM_EN1992_1_1 || norm_code == STB_NORM_EN1992_2) {
    // DIN EN 1992-1-1/NA, 9.2.2 (5): ρw,min = 0.16 fctm/fyk; EN 1992-1-1 (9.5N): 0.08 √fck/fyk
    if (nad != nullptr && nad->basis != 0) return 0.16 * fctm / fyk;
    return rho * std::sqrt(fck > 0.0 ? fck : 0.0) / fyk;
  }
  return rho * fctm / fyk;
}
