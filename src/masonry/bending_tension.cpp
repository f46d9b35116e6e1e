// Bending tension of a wall loaded out of its plane (DIN 1053-100, 9.9.4; EN 1996-1-1, 6.3.1:
// m_Rd = f_xd·d²/6 with the favourable vertical stress added to f_xk1, EN 1996-1-1, 6.3.1 (4))
// and, under EN 1996, the arching of the wall between its supports (EN 1996-1-1, 6.3.2:
// q_lat,d = f_d·(d/l_a)², resisting the moment q_lat,d·l_a²/8 of a wall strip spanning l_a).
// Units: d, h, l_w in m; strengths in N/mm²; moments per metre: f·d²/6 = f·d²·166.667 kNm/m.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"

namespace {

constexpr double Auf_Eins = 0.999;  // utilisations above 0.999 up to 1.001 are stored as 1

// Slenderness of the arch, 20.0 for values just above 20 (up to 20.1).
double Bogen_Schlankheit(double l, double d) {
  double lambda = l / d;
  if (lambda > 20.0 && lambda <= 20.1) lambda = 20.0;
  return lambda;
}

// Moment resistance of the arch spanning l (kNm/m) and its utilisation; 10 with bits 0x3 when
// the arch cannot form (too slender, or too little vertical stress).
void Bogen(double m_ed, double l, double sigma, const MwKontext& k, uint32_t* status, double* mrd, double* u) {
  if (Bogen_Schlankheit(l, k.d) < 20.01 && sigma > 0.09) {
    const double q_lat = k.fd * (k.d / l) * (k.d / l) * 1000.0;  // kN/m²
    *mrd = q_lat * l * l / 8.0;
    *u = Mw_Ausnutzung(m_ed, *mrd, status, Auf_Eins);
  } else {
    *mrd = 0.0;
    *u = 10.0;
    *status |= MW_BIT_FEHLER | MW_BIT_UEBERSCHRITTEN;
  }
}

}  // namespace

void Calc_Mw_Biegezug(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  MwBiegezugWerte& b = e.biegezug;
  // The flexural strength does not depend on the face in tension: the moments count by magnitude.
  const double n_z = r.zug_senkrecht, m_z = std::fabs(r.moment_senkrecht), m_x = std::fabs(r.horizontal_moment);
  if ((n_z < 0.001 && m_z < 0.001 && m_x < 0.001) || r.n_design < 1) {
    e.status |= MW_BIT_NICHTS;
    return;
  }
  const MauerwerkDaten& m = e.material;
  const MwBemop& p = *r.parameter;
  const double d = k.d, l_w = k.l_w;

  // 2. The load case with the smallest favourable compressive stress governs.
  b.index = -1;
  b.sigma_dd = 0.0;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    if ((lf.art != MW_LF_OHNE && lf.art != MW_LF_MITTE) || lf.n > -0.001) continue;
    const double n_ed = -lf.n * l_w, m_ed = lf.my * l_w;
    const double ex = std::fabs(m_ed / n_ed);
    const double dc = std::min(d, 1.5 * (d - 2.0 * ex));
    // A fully cracked section (e ≥ d/2) carries no favourable compression.
    const double sigma = n_ed > 0.001 && dc > 0.0 ? n_ed * 0.001 / (l_w * dc) : 0.0;
    if (b.index < 0 || sigma < b.sigma_dd) {
      b.index = i;
      b.sigma_dd = sigma;
      b.n_ed = n_ed;
      b.m_ed = m_ed;
      b.e = ex;
    }
  }
  const bool en = r.norm == MW_RECHNUNG_EN1996;
  auto sigma_runden = [&] {
    if (b.sigma_dd > 0.09 && b.sigma_dd < 0.1) b.sigma_dd = 0.1;
  };

  // 3. Failure plane parallel to the bed joints.
  if (m_x > 0.001) {
    if (m.fxk1 > 0.001)
      b.fx1d = (m.fxk1 + b.sigma_dd) / k.gamma;
    else if (en && k.variante && Check_Mauerstein_Art(p.steinsorte, p.stein_zeile))
      b.fx1d = 0.2 / k.gamma;  // planned elements loaded perpendicular only temporarily
    else
      b.fx1d = 0.0;
    b.mxrd = b.fx1d * d * d * 166.667;
    b.u_mx = Mw_Ausnutzung(m_x, b.mxrd, &e.status, Auf_Eins);
    if (en) {
      sigma_runden();
      Bogen(m_x, e.hoehe, b.sigma_dd, k, &e.status, &b.mrd_bogen_v, &b.u_bogen_v);
    }
  }

  // 4. Failure plane perpendicular to the bed joints.
  if (m_z > 0.001 || n_z > 0.001) {
    if (m.fxk2 > 0.001) {
      b.fx2d = m.fxk2 / k.gamma;
    } else {
      const double alpha = p.stossfuge_unvermoertelt ? 0.5 : 1.0;
      const double f1 = p.stein_hoehe > 0.0
                            ? (alpha * m.fvk0 + 0.6 * b.sigma_dd) * p.ueberbindemass / p.stein_hoehe
                            : 0.0;
      const double f2 = m.fbt >= 1.4 ? 0.70 : 0.5 * m.fbt;
      b.fx2d = std::min(f1, f2) / k.gamma;
    }
    if (n_z > 0.001) {
      b.nzrd = d * b.fx2d * 1000.0;
      b.u_n = Mw_Ausnutzung(n_z, b.nzrd, &e.status, Auf_Eins);
    }
    if (m_z > 0.001 || n_z <= 0.001) {
      b.mzrd = b.fx2d * d * d * 166.667;
      b.u_mz = Mw_Ausnutzung(m_z, b.mzrd, &e.status, Auf_Eins);
    }
    if (en && m_z > 0.001) {
      sigma_runden();
      Bogen(m_z, l_w, b.sigma_dd, k, &e.status, &b.mrd_bogen_h, &b.u_bogen_h);
    }
  }
}
