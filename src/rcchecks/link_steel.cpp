#include "rcchecks/link_steel.h"

#include <cmath>
#include <numbers>

double Normalize_Buegelwinkel(double a) {
  if (a > 90.001) {
    double vorher;
    do {
      vorher = a;
      a -= 90.0;
    } while (vorher > 180.001);
  } else if (a < -0.001) {
    double vorher;
    do {
      vorher = a;
      a += 90.0;
    } while (vorher < -90.001);
  }
  if (a < 0.001 || a > 89.0) return 90.0;
  if (a < 45.0) return 45.0;
  return a;
}

Buegelwinkel Get_Buegelwinkel(double a) {
  if (a > 89.0) return {90.0, 1.0, 0.0, 0.0};
  const double r = a * std::numbers::pi / 180.0;
  return {a, std::sin(r), std::cos(r), std::cos(r) / std::sin(r)};
}
