// Buckling about the y axis at mid-height and combined bending with buckling.
// DIN 1053-100, 9.9.2: e_m = e + e_a (+ creep e_φ = 0.002·φ∞·h_k·√(e_m/d) above the limit
// slenderness), Φ_m = 1.14·(1 − 2e_m/d) − 0.024·h_k/d ≤ 1 − 2e_m/d.
// EN 1996-1-1, 6.1.2.2 and Annex G: Φ_m = A1·e^(−u²/2), A1 = 1 − 2e_mk/t,
// u = (λ·√(f_k/E) − 0.063)/(0.73 − 1.17·e_mk/t), e_mk ≥ 0.05·t.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"

namespace {

bool Genommen(const MwLastfall& lf) { return lf.art == MW_LF_OHNE || lf.art == MW_LF_MITTE; }

}  // namespace

void Calc_Mw_Knicken(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  if (Mw_Ohne_Lastfaelle(r)) return;
  const double lambda = e.schlankheit;
  if (Mw_Schlankheit_Ueber_Grenze(lambda, r.norm)) e.status |= MW_BIT_SCHLANKHEIT | MW_BIT_FEHLER;
  const MauerwerkDaten& m = e.material;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    if (!Genommen(lf)) continue;
    MwKnickWerte& v = e.bemessung[i].knick;
    v.n_ed = -lf.n * k.l_w;
    v.m_z = lf.mz * k.l_w;
    v.m_y = lf.my * k.l_w;
    if (Mw_Ohne_Druck(lf.n, &e.status, &v.u)) continue;
    if (lambda <= 0.001) continue;
    double em = std::fabs(lf.my / lf.n) + (r.e_t > 0.001 ? r.e_t / 100.0 : 0.0) + e.e_init;
    if (lambda > e.grenzschlankheit + 0.0005 && e.kriechzahl > 0.0005)
      em += 0.002 * e.kriechzahl * e.knicklaenge * std::sqrt(em / k.d);
    double phi_m = 0.0, phi_0 = 0.0;
    if (!k.en_basis) {
      if (r.norm == MW_RECHNUNG_EN1996) em = std::max(em, 0.05 * k.d);
      phi_0 = 1.0 - 2.0 * em / k.d;
      if (2.0 * em / k.d <= 1.0) {
        phi_m = std::min(1.14 * phi_0 - 0.024 * lambda, phi_0);
      } else {
        phi_0 = 0.0;
        phi_m = -0.024 * lambda;
      }
    } else {
      em = std::max(em, 0.05 * k.d);
      phi_0 = 2.0 * em / k.d > 1.0 ? 0.0 : 1.0 - 2.0 * em / k.d;
      const double u = (lambda * std::sqrt(m.fk / m.E) - 0.063) / (0.73 - 1.17 * em / k.d);
      phi_m = phi_0 * std::exp(-u * u / 2.0);
    }
    v.e_m = em;
    v.phi_m = phi_m;
    v.phi_0 = phi_0;
    if (phi_m < 0.001) {
      e.status |= MW_BIT_PHI | MW_BIT_FEHLER;
      continue;
    }
    v.nrd = 0.1 * phi_m * k.fd * k.a;
    v.u = Mw_Ausnutzung(v.n_ed, v.nrd, &e.status);
  }
}

void Calc_Mw_Kombiniert(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  if (Mw_Ohne_Lastfaelle(r)) return;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    if (!Genommen(lf)) continue;
    MwKombiWerte& v = e.bemessung[i].kombi;
    const MwDruckWerte& dr = e.bemessung[i].druck;
    const MwKnickWerte& kn = e.bemessung[i].knick;
    if (Mw_Ohne_Druck(lf.n, &e.status, &v.u)) continue;
    const double n_ed = -lf.n * k.l_w;
    // A: bending in the plane with buckling about y. B (bending out of the plane with buckling
    // about z) needs the z buckling of absolute forces, which the wall does not use.
    const bool a_erlaubt = kn.u > 0.001 && std::fabs(lf.mz * k.l_w) > 0.001 && kn.u < dr.u_z;
    const double faktor_a = dr.phi_z * kn.phi_m;
    const bool nimm_a = a_erlaubt && (std::fabs(k.l_w - k.d) < 0.001 || k.d < k.l_w);
    if (!nimm_a || faktor_a < 0.001) continue;
    v.phi_m = faktor_a;
    v.nrd = 0.1 * faktor_a * k.a * k.fd;
    v.u = Mw_Ausnutzung(n_ed, v.nrd, &e.status);
    v.m_z = lf.mz * k.l_w;
    v.m_y = lf.my * k.l_w;
  }
}
