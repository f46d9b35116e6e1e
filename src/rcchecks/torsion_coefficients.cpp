#include "rcchecks/torsion_coefficients.h"

namespace {

// Side ratio b/a and the coefficients c1 (It) and c2 (Wt) of a rectangle.
constexpr int N = 8;
constexpr double Verhaeltnis[N] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
constexpr double C1[N] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
constexpr double C2[N] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};

}  // namespace

void Get_Torsionsbeiwerte(double a, double b, double* It, double* Wt) {
  double c1 = C1[0], c2 = C2[0];
  const double r = a > 0.0 ? b / a : 0.0;
  if (r >= Verhaeltnis[N - 1]) {
    c1 = c2 = 0.333;
  } else if (r >= Verhaeltnis[0]) {
    int j = 0;
    while (j + 1 < N - 1 && r >= Verhaeltnis[j + 1]) ++j;
    const double f = (r - Verhaeltnis[j]) / (Verhaeltnis[j + 1] - Verhaeltnis[j]);
    c1 = C1[j] + f * (C1[j + 1] - C1[j]);
    c2 = C2[j] + f * (C2[j + 1] - C2[j]);
  }
  if (It != nullptr) *It = c1 * b * a * a * a;
  if (Wt != nullptr) *Wt = c2 * b * a * a;
}
