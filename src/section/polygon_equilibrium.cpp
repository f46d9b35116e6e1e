// Equilibrium search of a polygon section: strain plane for given internal forces.
#include "section/polygon_equilibrium.h"
#include "section/polygon_numbers.h"

#include <algorithm>
#include <cmath>

#include "section/hybrid_solver.h"
#include "section/polygon_capacity.h"
#include "section/polygon_resultants.h"
#include "section/polygon_section_values.h"
#include "section/polygon_update.h"
#include "section/powell_enorm.h"

namespace {

constexpr int Alle_Gruppen = Qswerte_Beton | Qswerte_Stahl_Vorgabe | Qswerte_Stahl | Qswerte_Andere;

// Mean of the smallest and the largest prestrain of the concrete and steel laws in use.
double Mittlere_Vordehnung(const Querschnitt* q) {
  double lo = 0, hi = 0;
  bool any = false;
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<const Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (g == nullptr || g->gesetz == nullptr) continue;
    const int typ = Get_Gesetz_Typ(g->gesetz);
    if (typ != Gesetz_Typ_Beton && typ != Gesetz_Typ_Stahl) continue;
    const double v = g->gesetz->werte.epsV;
    lo = any ? std::min(lo, v) : v;
    hi = any ? std::max(hi, v) : v;
    any = true;
  }
  return any ? 0.5 * (lo + hi) : 0.0;
}

}  // namespace

int Init_Dehnungsebene_Schnittgroessen(Querschnitt* q, const double F[4], Dehnungsebene* out) {
  if (q == nullptr || F == nullptr || out == nullptr) return 0;
  *out = Dehnungsebene{0, -0.0001, 0, 0};
  PolygonQuerschnittswerte v{};
  Calc_Polygon_Querschnittswerte(q, Alle_Gruppen, 0, &v);
  const double p = Mittlere_Vordehnung(q);
  out->eps0 -= p;
  const double Myc = F[1] - F[0] * v.zc, Mzc = F[2] + F[0] * v.yc;
  const double c = std::cos(v.phi), s = std::sin(v.phi);
  // Moments in the principal frame (u along the first axis, v across it) over the principal
  // values: a ∝ the curvature along v, b ∝ minus the curvature along u.
  const double a = (Mzc * s + Myc * c) / (v.I1 > 0 ? v.I1 : 1);
  const double b = (Mzc * c - Myc * s) / (v.I2 > 0 ? v.I2 : 1);
  if (a != 0 || b != 0) {
    // Curvature vector (ku, kv) ∝ (−b, a): its angle is atan2(b, a) + π/2 in the principal
    // frame (a pure My > 0 bends about y', α = π/2; a pure Mz > 0 gives α = π).
    out->alpha = std::atan2(b, a) + Pi / 2 + v.phi;
    const double A = v.A > 0 ? v.A : 1;
    const double r = std::sqrt(v.I1 * v.I1 + v.I2 * v.I2) / A;
    out->kappa = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
  }
  out->eps0 = -0.0001 - p - out->kappa * (std::cos(out->alpha) * v.yc + std::sin(out->alpha) * v.zc);
  return 1;
}

int Residuum_Gleichgewicht(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                           std::int32_t* iflag) {
  Suchkontext& k = Get_Suchkontext();
  const Dehnungsebene plane = Unbekannte_zu_Dehnungsebene(x);
  if (*iflag == 1) {
    double R[4];
    if (!Calc_Schnittgroessen_Resultierende(k.q, &plane, k.stahl_faktor, R)) {
      // A failed integration leaves zero residuals without claiming convergence.
      for (int i = 0; i < *n; ++i) fvec[i] = 0;
      return 0;
    }
    double Rm[4];
    Move_Schnittgroessen(R, k.y0, k.z0, Rm);
    double sum = 0;
    for (int i = 0; i < *n; ++i) {
      fvec[i] = k.w[i] * Rm[i] - k.F[i];
      sum += fvec[i] * fvec[i];
    }
    if (sum <= k.tol2) *iflag = -1;
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    Schnittgroessen s{};
    if (!Calc_Schnittgroessen_Steifigkeit(k.q, &plane, k.stahl_faktor, &s)) {
      for (int j = 0; j < *n; ++j)
        for (int i = 0; i < *n; ++i) fjac[i + j * ld] = 0;
      return 0;
    }
    // Column j of K: ∂R/∂(eps0, ky, kz); the first unknown is −eps0.
    for (int j = 0; j < *n; ++j) {
      const double sign = j == 0 ? -1.0 : 1.0;
      double dR[4], dRm[4];
      for (int i = 0; i < 4; ++i) dR[i] = sign * s.K[4 * j + i];
      Move_Schnittgroessen(dR, k.y0, k.z0, dRm);
      for (int i = 0; i < *n; ++i) fjac[i + j * ld] = k.w[i] * dRm[i];
    }
  }
  return 0;
}

int Solve_Dehnungszustand(Querschnitt* q, const double F[4], double stahl_faktor, const Suchparameter* par,
                          GleichgewichtsErgebnis* out, int options) {
  if (q == nullptr || F == nullptr || out == nullptr) return 0;
  const Suchparameter p = par != nullptr ? *par : Suchparameter_Standard;
  Suchkontext& k = Get_Suchkontext();
  k.tol2 = p.toleranz * p.toleranz;
  k.q = q;
  k.stahl_faktor = stahl_faktor;
  PolygonQuerschnittswerte v{};
  Calc_Polygon_Querschnittswerte(q, Alle_Gruppen, 0, &v);
  k.y0 = v.yc;
  k.z0 = v.zc;
  Calc_Schnittgroessen_Gewichte(q, F, k.w);
  double Fm[4];
  Move_Schnittgroessen(F, k.y0, k.z0, Fm);
  for (int i = 0; i < 4; ++i) k.F[i] = k.w[i] * Fm[i];

  if ((options & Suche_Start_Vorgabe) == 0) Init_Dehnungsebene_Schnittgroessen(q, F, &out->ebene);
  double x[3], fvec[3], fjac[9], wa[24];
  Dehnungsebene_zu_Unbekannten(&out->ebene, x);
  std::int32_t n = 3, ld = 3, lwa = 24, maxfev = p.max_iterationen, info = 0, iter = 0;
  double tol = p.toleranz * 0.001;
  Solve_Hybrj(Residuum_Gleichgewicht, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
  if (info != 0) {
    out->ebene = Unbekannte_zu_Dehnungsebene(x);
    out->residuum = Powell_Enorm(3, fvec);
  }
  out->iterationen = iter;
  out->status = info + 1;
  k.q = nullptr;
  return info == -1 ? 1 : 0;
}

int Find_Dehnungszustand(Querschnitt* q, const double F[4], double stahl_faktor, const Suchparameter* par,
                         GleichgewichtsErgebnis* out, int options) {
  if (out == nullptr) return 0;
  out->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  if (Solve_Dehnungszustand(q, F, stahl_faktor, par, out, options)) return 1;
  std::int32_t iterations = out->iterationen;
  if ((options & Suche_Ohne_Ausweg) != 0) return 0;

  TraglastErgebnis t{};
  const int found = Find_Traglastfaktor(q, F, stahl_faktor, par, &t, 0, 1.0);
  iterations += t.iterationen;
  out->iterationen = iterations;
  if (!found || t.lastfaktor == 0) return 0;

  // Restarts from the ultimate plane scaled down to 1/(8λ), 1/(4λ), 1/(2λ), 1/λ. The law
  // prestrain is scaled with the plane for the attempt; a plane found that way is confirmed
  // with the prestrain at full size before it counts.
  const bool law_prestrain = (q->flags & Qs_Gesetz_Vordehnung) != 0;
  for (double tf : {8.0, 4.0, 2.0, 1.0}) {
    const double f = 1.0 / (t.lastfaktor * tf);
    out->ebene = Dehnungsebene{t.ebene.alpha, t.ebene.eps0 * f, t.ebene.kappa * f, t.ebene.wert4 * f};
    Set_Engine_Vordehnungsfaktor(f);
    int ok = Solve_Dehnungszustand(q, F, stahl_faktor, par, out, Suche_Start_Vorgabe);
    Set_Engine_Vordehnungsfaktor(1.0);
    iterations += out->iterationen;
    if (ok && law_prestrain && f != 1.0) {
      ok = Solve_Dehnungszustand(q, F, stahl_faktor, par, out, Suche_Start_Vorgabe);
      iterations += out->iterationen;
    }
    if (ok) {
      out->iterationen = iterations;
      return 1;
    }
  }
  out->iterationen = iterations;
  return 0;
}
