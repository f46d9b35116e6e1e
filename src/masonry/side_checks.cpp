// The side checks of the masonry engine, which report in their own bits (status_neben):
// - accidental actions on thin, slender, narrow walls (DIN 1053-100: walls held at head and foot
//   with d < 17.5 cm, λ > 12 and a width below 2 m need a check against an unintended
//   horizontal load H = 0.5 kN unless λ ≤ 20 − 5000/(A·f_k), A in cm², f_k in N/mm²);
// - minimum load of wind-loaded outer walls (DIN 1053-100, 8.1; DIN EN 1996-3/NA, 4.2):
//   N_hm,Ed ≥ 3·q_Ewd·h²·l_w / (16·(a − h/300));
// - the permissible edge strain ε_R = 0.1 ‰ at the cracked edge (DIN 1053-100, 9.2; DIN EN
//   1996-1-1/NA, NCI zu 7.2) with E_M = 1000·f_k;
// - partial-area compression, which the wall never loads (no bearing load F_d); a given load is
//   marked as not checked.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"
#include "bemop/mw_bemop.h"
#include "standards/nad_ec6.h"

void Calc_Mw_Horizontallast(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  // λ as every limit takes it (rounded: its last bit decides nothing).
  const double lambda = Mw_Schlankheit_Verglichen(e.schlankheit);
  // The slenderness above 25 is the wall's own mark (no failure of this side check).
  if (lambda > 25.001) e.status |= MW_BIT_SCHLANKHEIT;
  if (e.gehalten != 1 || !(r.dicke < 17.499) || !(lambda > 12.001) || !(k.l_w < 1.999)) return;
  e.status_neben |= MW_NEBEN_HORIZONTAL_ANWENDBAR;
  const double fk = e.material.fk;
  e.erf_schlankheit = k.a * fk > 0.0 ? 20.0 - 5000.0 / (k.a * fk) : 0.0;
  if (lambda > e.erf_schlankheit + 0.001) e.status_neben |= MW_NEBEN_HORIZONTAL_ERFORDERLICH;
}

void Calc_Mw_Mindestauflast(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  MwMindestauflastWerte& w = e.mindestauflast;
  const MwBemop& p = *r.parameter;
  const double q = p.wind_qwed;
  if (!(q > 0.001) || k.en_basis) return;
  const double dw = r.dicke, d = k.d, h = e.hoehe;
  bool zulaessig = e.gehalten >= 1 && !(dw < 11.499);
  if (zulaessig && dw < 23.9 && h > 2.751) zulaessig = false;
  if (zulaessig && dw > 23.9 && h > 12.0 * d + 0.001) zulaessig = false;
  if (!zulaessig) {
    e.status_neben |= MW_NEBEN_WIND_UNZULAESSIG;
    return;
  }
  if (r.n_design < 1) {
    e.status_neben |= MW_NEBEN_WIND_OHNE_LAST;
    return;
  }
  w.n_ed = 0.0;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    if (lf.art != MW_LF_OHNE && lf.art != MW_LF_KOPF) continue;
    w.n_ed = std::max(w.n_ed, -lf.n * k.l_w);
  }
  // Bearing depth of the floor: 0.45·d for a 36.5 cm wall, else at least 10 cm and d/2.
  const double a_vorh = p.auflagertiefe * 0.01;
  if (std::fabs(d - 0.365) < 0.001)
    w.a = std::max(0.45 * d, a_vorh);
  else
    w.a = std::max(dw <= 20.0 ? 0.10 : d / 2.0, a_vorh);
  w.n_rd = 0.1875 * q * h * h * k.l_w / (w.a - h / 300.0);
  w.verhaeltnis = w.n_rd != 0.0 ? w.n_ed / w.n_rd : 0.0;
  if (w.n_rd == 0.0 || w.verhaeltnis < 0.999) e.status_neben |= MW_NEBEN_WIND_ZU_GERING;
}

namespace {

// Strain at the cracked edge for eccentricity ex on the depth s (width b across); the result
// entry's σ_D, ε_D, ε_Z; bits of the side word.
void Randdehnung(double n_ed, double ex, double s, double b, double e_m, uint32_t* neben, double* sigma,
                 double* eps_d, double* eps_z) {
  if (ex > s / 3.0 + 0.0005) {
    *neben |= MW_NEBEN_RAND_EXZENTRIZITAET;
    return;
  }
  if (ex < s / 6.0 + 0.0005) return;  // uncracked
  const double sc = std::min(1.5 * (s - 2.0 * ex), s);
  if (sc <= 0.0) {
    *eps_z = 10.0;
    *neben |= MW_NEBEN_RAND_DEHNUNG;
    return;
  }
  *sigma = 2.0 * n_ed / (b * sc) * 0.001;
  *eps_d = *sigma / e_m;
  *eps_z = (s / sc - 1.0) * *eps_d;
  if (*eps_z > 0.0001) *neben |= MW_NEBEN_RAND_DEHNUNG;
}

}  // namespace

int Calc_Mw_Randdehnung(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  MauerwerkDaten& m = e.material;
  const MwBemop& p = *r.parameter;
  auto zurueck = [&] {
    m.gamma_m0 = p.gamma_m;
    m.eta = p.eta;
    return Set_MauerwerkDaten_Texte(&m) != 0 ? 1 : 0;
  };
  if (k.en_basis) return zurueck();
  // Serviceability: the partial factor of the annex (1.0 without), η = 1.
  m.gamma_m0 = k.nad ? k.nad->gamma_m[3] : 1.0;
  m.eta = 1.0;
  if (Set_MauerwerkDaten_Texte(&m) != 0) return 1;
  const bool haeufig = p.dehnung_haeufig == 1;
  const int n = haeufig ? r.n_freq : r.n_char;
  const MwLastfall* liste = haeufig ? r.haeufig : r.charakteristisch;
  if (n < 1) {
    e.status_neben |= MW_NEBEN_RAND_OHNE_LAST;
    return zurueck();
  }
  const double e_m = 1000.0 * m.fk;
  for (int i = 0; i < std::min(n, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = liste[i];
    if (lf.art == MW_LF_MITTE) continue;
    MwRanddehnungErgebnis& v = e.randdehnung[i];
    if (lf.n > 0.001) {
      e.status_neben |= MW_NEBEN_RAND_ZUG;
      v.eps_zy = 1.0;
      continue;
    }
    if (lf.n > -0.001) continue;
    v.n_ed = -lf.n * k.l_w;
    v.m_y = lf.my * k.l_w;
    v.m_z = lf.mz * k.l_w;
    v.e_y = std::fabs(lf.my / lf.n);
    v.e_z = std::fabs(lf.mz / lf.n);
    Randdehnung(v.n_ed, v.e_y, k.d, k.l_w, e_m, &e.status_neben, &v.sigma_dy, &v.eps_dy, &v.eps_zy);
    Randdehnung(v.n_ed, v.e_z, k.l_w, k.d, e_m, &e.status_neben, &v.sigma_dz, &v.eps_dz, &v.eps_zz);
    v.eps_ry = v.eps_rz = 0.0001;
  }
  return zurueck();
}

void Calc_Mw_Teilflaeche(MauerwerkNachweis& r, const MwKontext&) {
  // The wall puts no load on a bearing plate: nothing to check. The resistance side of a given
  // load is not built: such a load is marked as left unchecked.
  if (r.teillast < 0.001)
    r.ergebnis.status |= MW_BIT_NICHTS;
  else
    r.ergebnis.status_neben |= MW_NEBEN_TEILFLAECHE_OFFEN;
}
