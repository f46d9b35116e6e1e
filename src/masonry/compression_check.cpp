// Compression with eccentricity at the ultimate limit state: N_Rd = Φ·A·f_d with Φ = 1 − 2e/d
// out of the wall plane and 1 − 2e/l_w in the plane (DIN 1053-100, 9.9.1; EN 1996-1-1, 6.1.2.2
// with the initial eccentricity of 5.5.1.1), and their product for oblique bending.
// N_Rd = 0.1·Φ·A[cm²]·f_d[N/mm²] in kN.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"
#include "masonry/utilisation_rule.h"
#include "bemop/mw_bemop.h"

double Mw_Ausnutzung(double wirkung, double widerstand, uint32_t* status, double auf_eins_ab) {
  if (!(widerstand > 0.0)) {
    *status |= MW_BIT_FEHLER | MW_BIT_UEBERSCHRITTEN;
    return 10.0;
  }
  const double u = wirkung / widerstand;
  if (Mw_Ausnutzung_Ueberschritten(u)) {
    *status |= MW_BIT_FEHLER | MW_BIT_UEBERSCHRITTEN;
    return u;
  }
  return u > auf_eins_ab ? 1.0 : Mw_Auf_Eins(u);
}

bool Mw_Ohne_Lastfaelle(MauerwerkNachweis& r) {
  if (r.n_design >= 1) return false;
  r.ergebnis.status |= MW_BIT_NICHTS;
  return true;
}

bool Mw_Ohne_Druck(double n, uint32_t* status, double* u) {
  if (n < -0.001) return false;
  if (n > 0.001) {
    *status |= MW_BIT_ZUG | MW_BIT_FEHLER;
    if (u) *u = -1.0;
  }
  return true;
}

namespace {

// Φ, N_Rd and U of one direction; false when Φ ≤ 0 (2e/s > 0.999).
bool Richtung(double n_ed, double e, double s, const MwKontext& k, uint32_t* status, double* phi, double* nrd,
              double* u) {
  *phi = 1.0 - 2.0 * e / s;
  if (2.0 * e / s > 0.999) {
    *status |= MW_BIT_PHI | MW_BIT_FEHLER;
    return false;
  }
  *nrd = 0.1 * *phi * k.a * k.fd;
  *u = Mw_Ausnutzung(n_ed, *nrd, status);
  return true;
}

}  // namespace

void Calc_Mw_Druck(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  if (Mw_Ohne_Lastfaelle(r)) return;
  const bool schief = r.parameter->nw_schiefe_biegung != 0;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    MwDruckWerte& v = e.bemessung[i].druck;
    v.n_ed = -lf.n * k.l_w;
    v.m_z = lf.mz * k.l_w;
    v.m_y = lf.my * k.l_w;
    if (Mw_Ohne_Druck(lf.n, &e.status, &v.u_y)) {
      v.u_z = v.u_y;
      continue;
    }
    if (k.richtung != 2) {
      double ex = std::fabs(lf.my / lf.n);
      if (k.en_basis) ex += e.e_init;
      if (r.e_t > 0.001) ex += r.e_t / 100.0;
      if (e.gehalten == 1) ex = std::max(ex, 0.05 * k.d);  // minimum eccentricity 0.05·d
      v.e_y = ex;
      Richtung(v.n_ed, ex, k.d, k, &e.status, &v.phi_y, &v.nrd_y, &v.u_y);
    }
    if (k.richtung == 1) continue;
    v.e_z = std::fabs(lf.mz / lf.n);
    Richtung(v.n_ed, v.e_z, k.l_w, k, &e.status, &v.phi_z, &v.nrd_z, &v.u_z);
    if (k.richtung != 0 || !schief || !(v.u_y > 0.001) || !(v.u_z > 0.001)) continue;
    if (v.e_y < 0.001 || v.e_z < 0.001) continue;
    v.phi = v.phi_y * v.phi_z;
    v.nrd = 0.1 * v.phi * k.a * k.fd;
    v.u = Mw_Ausnutzung(v.n_ed, v.nrd, &e.status);
  }
}
