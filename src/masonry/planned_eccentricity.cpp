// Limitation of the planned eccentricities in the serviceability limit state: the eccentricity of
// the normal force may not exceed a third of the section depth in the direction of bending
// (DIN 1053-100, 9.2 under the characteristic combination; DIN EN 1996-1-1/NA, NCI zu 7.2 under
// the characteristic combination out of the plane and the frequent one in the plane).
// An eccentricity up to 0.0005 m beyond the limit is taken as the limit.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"

namespace {

// A moment without a normal force: e = M/N has no bound, beyond d/3 whatever d is (the bed
// joint opens over the whole section). Bits 0x5 and U = -1 (no ratio); e is left at 0.
bool Ohne_Normalkraft(double n, double m, uint32_t* status, double* u) {
  if (std::fabs(n) > 0.001 || std::fabs(m) <= 0.001) return false;
  *status |= MW_BIT_EXZENTRIZITAET | MW_BIT_FEHLER;
  *u = -1.0;
  return true;
}

// Limited eccentricity and its utilisation 3e/s; bits 0x5 beyond the limit. Within it (up to the
// limit plus 0.0005 m, set to the limit) the utilisation is at most 1 exactly: 3·(s/3)/s is not
// 1 in doubles for every s (11.5, 21.5, 23 cm ...), and a kept utilisation above 1 is a failure.
double Begrenzen(double* ex, double s, uint32_t* status) {
  if (*ex > s / 3.0 + 0.0005) {
    *status |= MW_BIT_EXZENTRIZITAET | MW_BIT_FEHLER;
    return 3.0 * *ex / s;
  }
  *ex = std::min(*ex, s / 3.0);
  return std::min(3.0 * *ex / s, 1.0);
}

// Pass A: characteristic combination; out of the plane, and in the plane under DIN 1053-100.
void Charakteristisch(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  const bool din = r.norm != MW_RECHNUNG_EN1996;
  for (int i = 0; i < std::min(r.n_char, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.charakteristisch[i];
    if (lf.art == MW_LF_MITTE) continue;
    MwExzentrizitaetErgebnis& v = e.exzentrizitaet[i];
    v.n_y = -lf.n * k.l_w;
    v.m_y = lf.my * k.l_w;
    if (Ohne_Normalkraft(lf.n, lf.my, &e.status, &v.u_y) || Mw_Ohne_Druck(lf.n, &e.status, &v.u_y)) {
      v.u_z = v.u_y;
      if (din) {
        v.n_z = -lf.n * k.l_w;
        v.m_z = lf.mz * k.l_w;
      }
      continue;
    }
    v.e_y = std::fabs(lf.my / lf.n);
    v.my_m = lf.my;
    v.u_y = Begrenzen(&v.e_y, k.d, &e.status);
    if (!din) continue;
    v.n_z = -lf.n * k.l_w;
    v.m_z = lf.mz * k.l_w;
    v.e_z = std::fabs(lf.mz / lf.n);
    v.mz_m = lf.mz;
    v.u_z = Begrenzen(&v.e_z, k.l_w, &e.status);
  }
}

// Pass B (EN 1996): frequent combination in the plane.
void Haeufig(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  for (int i = 0; i < std::min(r.n_freq, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.haeufig[i];
    if (lf.art == MW_LF_MITTE || lf.art == MW_LF_KOPF) continue;
    MwExzentrizitaetErgebnis& v = e.exzentrizitaet[i];
    v.n_z = -lf.n * k.l_w;
    v.m_z = lf.mz * k.l_w;
    if (Ohne_Normalkraft(lf.n, lf.mz, &e.status, &v.u_z) || Mw_Ohne_Druck(lf.n, &e.status, &v.u_z)) continue;
    v.e_z = std::fabs(lf.mz / lf.n);
    v.mz_m = lf.mz;
    v.u_z = Begrenzen(&v.e_z, k.l_w, &e.status);
  }
}

}  // namespace

void Calc_Mw_Exzentrizitaet(MauerwerkNachweis& r, const MwKontext& k) {
  const bool en = r.norm == MW_RECHNUNG_EN1996;
  if (r.n_char > 0) {
    if (k.richtung != 2) Charakteristisch(r, k);
    if (en && k.richtung != 1 && r.n_freq > 0) Haeufig(r, k);
  } else if (en) {
    if (r.n_freq > 0)
      Haeufig(r, k);
    else
      r.ergebnis.status |= MW_BIT_NICHTS;
  }
}
