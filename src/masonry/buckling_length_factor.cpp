// Buckling-length factor (see buckling_length_factor.h).
#include "masonry/buckling_length_factor.h"

#include <cmath>

#include "base/interpolation.h"
#include "bemop/mw_bemop.h"
#include "standards/nad_satz.h"

namespace {

// 0.75 up to e_d = d/6, 1.0 from d/3, linear between (DIN 1053-100, 9.7.2; the German annex
// to EN 1996-1-1 keeps the same rule).
double Faktor_Linear(double d, double e_d) {
  if (e_d < d / 6.0 + 0.0005) return 0.75;
  if (e_d > d / 3.0 - 0.0005) return 1.0;
  double k = 1.0;
  Interpolate_Linear(d / 6.0, 0.75, d / 3.0, 1.0, e_d, &k);
  return k;
}

}  // namespace

double Calc_Knicklaengenbeiwert(int held_edges, double d, double h, double l_w, double ratio, double e_d,
                                const MwBemop* p, int standard) {
  if (p != nullptr && p->knick_wert > 0.001) return p->knick_wert * h;
  if (held_edges < 1) return 2.0 * std::sqrt((1.0 + 2.0 * ratio) / 3.0) * h;
  const bool massiv = p != nullptr && p->massivdecke != 0;
  double beta = 1.0;
  if (standard == 1) {
    const NadEc6* nad = Get_Nad_Ec6();
    if (massiv) {
      if (nad != nullptr && nad->basis != 0)
        beta = Faktor_Linear(d, e_d);
      else
        beta = e_d < d / 4.0 + 0.0005 ? 0.75 : 1.0;  // EN 1996-1-1, 5.5.1.2 (10)
    }
  } else if (massiv) {
    beta = Faktor_Linear(d, e_d);
  }
  return beta * h;
}
