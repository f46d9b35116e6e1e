#include "rcchecks/reinforcement_steps.h"

void Set_Erste_Bewehrung(double N, double M, double A, double I, double zs, double h, double schritt, double* As) {
  if (A <= 0.0 || I <= 0.0) return;
  const double oben = 10.0 * N / A - 1000.0 * zs * M / I;
  const double unten = 10.0 * N / A + 1000.0 * (h - zs) * M / I;
  if (oben > 0.0) As[1] = schritt;
  if (unten > 0.0) As[0] = schritt;
}

bool Raise_By_Edges(double eps_oben, double eps_unten, bool vordehnung, double schritt, double* As) {
  constexpr double tau = 1.192e-7;
  bool erhoeht = false;
  if (eps_oben > tau) As[1] += schritt, erhoeht = true;
  if (eps_unten > tau) As[0] += schritt, erhoeht = true;
  if (!erhoeht && eps_oben == 0.0 && eps_unten == 0.0 && vordehnung) {
    As[0] += schritt;
    As[1] += schritt;
    erhoeht = true;
  }
  return erhoeht;
}
