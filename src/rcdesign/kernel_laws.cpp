// Concrete and steel laws of the section kernel.
#include "rcdesign/kernel_laws.h"

#include <cmath>

#include "base/rounding.h"

StbKurvenfunktion Get_Betonkurve(const StbBetonGesetz* gesetz) {
  return gesetz != nullptr && gesetz->Sargin == 1 ? Calc_Sargin_Spannung
                                                  : Calc_ParabelRechteck_Spannung;
}

double Calc_Betonspannung(const StbBetonGesetz* g, double eps) {
  if (g == nullptr) return 0.0;
  const double e = eps + g->eps_0;
  if (e > g->eps_ctu) return 0.0;  // also every tensile strain without a tensile law
  const StbKurvenfunktion kurve = Get_Betonkurve(g);
  if (e > 0.0) {
    if (g->eps_ctu <= 0.0) return 0.0;
    // Linear up to fct at eps_ct (the curve with exponent 1 is a straight line), then fct.
    return e < g->eps_ct ? kurve(g->fct, 1.0, std::fabs(e / g->eps_ct)) : g->fct;
  }
  if (e < 0.0) {
    // The law has no ultimate strain: -fc holds beyond eps_cu; the solvers keep the limits.
    return e > g->eps_c2 ? kurve(-g->fc, g->Exponent, std::fabs(e / g->eps_c2)) : -g->fc;
  }
  return 0.0;
}

namespace {

// Magnitude of the bilinear law with hardening for |eps| (yield fy, ratio k, limit eu, modulus E).
double Stahl_Betrag(double fy, double k, double eu, double E, double eps_betrag) {
  const double s = eps_betrag * E;
  if (Round_To_Decimals_Scaled(std::fabs(s) - fy, 2) <= 0.0) return s;  // elastic
  const double ey = fy / E;
  eu = std::fabs(eu);
  // The hardening line goes on beyond eu: nothing cuts it off.
  if (eu != ey) return fy + fy * (k - 1.0) / (eu - ey) * (eps_betrag - ey);
  return k * fy == fy ? fy : 1e100;  // vertical branch: no stress belongs to the strain
}

}  // namespace

double Calc_Stahlspannung(const StbStahlGesetz* g, const StbBetonGesetz* beton, double eps) {
  if (g == nullptr) return 0.0;
  double sigma = eps > 0.0 ? Stahl_Betrag(g->fy_z, g->k_z, g->eps_u_z, g->E_z, eps)
                           : -Stahl_Betrag(g->fy_d, g->k_d, g->eps_u_d, g->E_d, -eps);
  if (beton != nullptr && g->Verdraengung != 0) sigma -= Calc_Betonspannung(beton, eps);
  return sigma;
}
