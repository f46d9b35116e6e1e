/*
 * Gives the effective tension depth of a layer and, by the standard's rule, the crack width and
 * permissible diameter from σs, ρp,eff and the mean strain difference.
 */
#include "rcchecks/crack_width.h"

#include <algorithm>
#include <cmath>

double Calc_hc_ef(int variante, int na_de, int fall, double h, double d1, double x) {
  const double a = 2.5 * d1;
  if (fall == RISS_FALL_ZUG) return std::min(a, h / 2.0);
  if (fall != RISS_FALL_BIEGUNG) return 0.0;
  // Example: h = 60, d1 = 5, x = 15. Recommended: min(12.5, 15, 30) = 12.5. German annex:
  // min(12.5, 22.5) = 12.5.
  const double hx = std::max(h - std::clamp(x, 0.0, h), 0.0);
  if (variante == 4 && na_de == 0) return std::min({a, hx / 3.0, h / 2.0});
  if (variante == 4 || variante == 1) return std::min(a, hx / 2.0);
  return std::min(a, h);
}

int Calc_Rissbreite_Norm(const RissbreiteLage* l, RissbreiteErgebnis* e) {
  *e = RissbreiteErgebnis{};
  if (l->sigma_s < 0.001 || l->As < 0.001 || l->Ac_eff < 0.001 || l->Es <= 0.0 || l->Ecm <= 0.0) return 1;
  const bool empfehlung = l->variante == 4 && l->na_de == 0;
  double rho = l->As / l->Ac_eff;
  // DIN EN 1992-1-1/NA (7.11DE), DIN 1045-1 (137): sr,max ≤ σs ds/(3.6 fct,eff)
  if (!empfehlung && rho * l->sigma_s < l->fct_eff) rho = l->fct_eff / l->sigma_s;
  const double alpha_e = l->Es / l->Ecm;
  // σs minus the tension stiffening, at least 0.6 σs; times 1/Es this is εsm − εcm.
  const double s = std::max(l->sigma_s - l->kt * l->fct_eff * (1.0 / rho + alpha_e), 0.6 * l->sigma_s);
  e->rho = rho;
  e->eps_diff = 1000.0 * s / l->Es;
  e->sigma_sr = l->Ecm * (l->sigma_s - s) / l->Es;
  const double w = l->wk * l->Es / s;  // wk / (εsm − εcm), mm
  double phi;
  if (l->gfk != 0) {
    const double kphi = l->ds < 31.9 ? 2.8 : 2.1;
    phi = w * rho * kphi;
    e->sr_max = l->ds / (kphi * rho);
  } else if (empfehlung) {
    // EN 1992-1-1 (7.11): sr,max = k3 c + k1 k2 k4 φ/ρp,eff; k2 = (ε1 + ε2)/(2 ε1) in tension
    const double e1 = std::max(l->eps1, l->eps2), e2 = std::min(l->eps1, l->eps2);
    const double k2 = e2 > 0.0 && e1 > 0.0 ? (e1 + e2) / (2.0 * e1) : 0.5;
    const double k1 = l->verbund == 0 ? 0.8 : 1.6;
    const double k3c = l->k3 * 10.0 * l->c;
    phi = (w - k3c) * rho / (k1 * k2 * l->k4);
    e->sr_max = k1 * k2 * l->k4 * l->ds / rho + k3c;
  } else if (l->variante == 4) {
    phi = (w - l->k3 * 10.0 * l->c) * rho / l->k4;
    e->sr_max = l->ds / (3.6 * rho);
  } else {
    phi = 3.6 * w * rho;
    e->sr_max = l->ds / (3.6 * rho);
  }
  // Kept within 1 to 60 mm.
  e->phi_zul = std::clamp(phi, 1.0, 60.0);
  e->wk = e->sr_max * e->eps_diff / 1000.0;
  return 0;
}
