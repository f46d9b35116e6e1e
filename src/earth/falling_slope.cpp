// Soil weight under a falling slope of limited length by the trial wedge (see falling_slope.h).
#include "earth/falling_slope.h"

#include "earth/trial_wedge.h"
#include "earth/wedge_ground.h"
#include "earth/working_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Rad = 0.017453292519943295;
// A ratio within this of 1 leaves the row as it is.
constexpr double Ratio_Eins = 1e-6;

// The ground of the unbounded falling slope of a layer: from the wall's ground point at β < 0
// far beyond every wedge down to the foot.
KeilBoden Unendliche_Boeschung(const KeilBoden& real, double beta, double fuss) {
  KeilBoden b = real;
  const double z0 = Get_Gleitkeil_Gelaende(real, 0.0);
  const double t = std::tan(std::fabs(beta) * Rad);
  const double L = (10.0 * std::max(1.0, fuss - z0) + 100.0) / t;
  b.gelaende = {{0.0, z0}, {L, z0 + L * t}};
  return b;
}

// True when the real ground lies on the unbounded slope out to the widest wedge down to the foot:
// every wedge is then the same on both (no plane at θ > φ ≥ 0 reaches farther than where a plane
// at θ = 0 meets the falling line).
bool Gleich_Bis_Keilbreite(const KeilBoden& real, const KeilBoden& unendlich, double fuss) {
  const double z0 = unendlich.gelaende.front().second;
  const double t = (unendlich.gelaende.back().second - z0) / unendlich.gelaende.back().first;
  const double X = std::max(0.0, fuss - z0) / t;
  std::vector<double> xs{0.0, X};
  for (const auto& p : real.gelaende)
    if (p.first < X) xs.push_back(p.first);
  for (double x : xs)
    if (std::fabs(Get_Gleitkeil_Gelaende(real, x) - (z0 + x * t)) > 1e-9) return false;
  return true;
}

// The linear ordinate pair p at depth z of a row from zt to zb.
double Bei(const double* p, double zt, double zb, double z) {
  if (!(zb - zt > 1e-12)) return p[0];
  return p[0] + (p[1] - p[0]) * (z - zt) / (zb - zt);
}

// The soil weight's share of e_h (without the cohesion part) at the row's top (0) or bottom (1).
double Gewichtsanteil(const ErddruckBand& r, int e) { return r.e_h[e] - r.e_c[e]; }

// Force of the soil weight's share of row r from its top down to z.
double Gewichtskraft(const ErddruckBand& r, double z) {
  const double w0 = Gewichtsanteil(r, 0), w1 = Gewichtsanteil(r, 1);
  const double w[2] = {w0, w1};
  return 0.5 * (w0 + Bei(w, r.z_oben, r.z_unten, z)) * (z - r.z_oben);
}

// Row r cut to za..zb: every pair interpolated linearly.
ErddruckBand Teilzeile(const ErddruckBand& r, double za, double zb) {
  ErddruckBand t;
  Init_ErddruckBand(1, &t);
  Copy_ErddruckBand(&t, &r);
  for (double(ErddruckBand::*p)[2] :
       {&ErddruckBand::sigma_eff, &ErddruckBand::sigma, &ErddruckBand::horizontal_last, &ErddruckBand::e_c,
        &ErddruckBand::e_ph, &ErddruckBand::e_pv, &ErddruckBand::e_Hh, &ErddruckBand::e_Hv, &ErddruckBand::e_seite,
        &ErddruckBand::e_ruhe, &ErddruckBand::e_h, &ErddruckBand::e_v, &ErddruckBand::e_w, &ErddruckBand::e_L,
        &ErddruckBand::f1, &ErddruckBand::f2}) {
    const double a = Bei(r.*p, r.z_oben, r.z_unten, za), b = Bei(r.*p, r.z_oben, r.z_unten, zb);
    (t.*p)[0] = a;
    (t.*p)[1] = b;
  }
  t.z_oben = za;
  t.z_unten = zb;
  return t;
}

// The soil weight's share of row t times f: the side's share (without the cohesion part) and the
// at-rest share, each with its own inclination; the coefficients are the applied ones.
void Gewicht_Erhoehen(ErddruckBand& t, double f) {
  const double t_seite = std::tan((t.alpha - t.delta) * Rad);
  const double t_ruhe = std::tan((t.alpha - std::fabs(t.delta0)) * Rad);
  for (int e = 0; e < 2; ++e) {
    const double d_seite = (f - 1.0) * (t.e_seite[e] - t.e_c[e]), d_ruhe = (f - 1.0) * t.e_ruhe[e];
    if (std::fabs(t.e_h[e] - t.e_seite[e] - t.e_ruhe[e]) <= 1e-9 * std::max(1.0, std::fabs(t.e_h[e]))) {
      t.e_seite[e] += d_seite;
      t.e_ruhe[e] += d_ruhe;
      t.e_h[e] += d_seite + d_ruhe;
      t.e_v[e] -= d_seite * t_seite + d_ruhe * t_ruhe;
    } else {
      // The load-value terms govern: the whole weight share with the row's own inclination.
      const double alt = t.e_h[e];
      t.e_h[e] += (f - 1.0) * (t.e_h[e] - t.e_c[e]);
      if (std::fabs(alt) > 1e-12) t.e_v[e] *= t.e_h[e] / alt;
      t.e_seite[e] += d_seite;
      t.e_ruhe[e] += d_ruhe;
    }
  }
  t.Kgh_cal *= f;
  t.Kagh *= f;
  t.K0gh *= f;
}

// One piece of a row: the nodes s..t and the factor of its soil weight.
struct Stueck {
  int s, t;
  double f;
};

// Pieces of constant factor f ≥ 1 over the nodes: the force A + f·(P_j − P_s) reaches the target
// T_j at every node of the piece and lies at most tol above it (or no higher than the piece's
// start already lay); pieces of factor 1 run on as long as the target allows.
std::vector<Stueck> Stuecke(const std::vector<double>& P, const std::vector<double>& T, double tol) {
  std::vector<Stueck> r;
  const int n = static_cast<int>(P.size()) - 1;
  int s = 0;
  double A = 0.0;
  while (s < n) {
    Stueck best{s, s + 1, 1.0};
    for (int t = s + 1; t <= n; ++t) {
      double f = 1.0;
      for (int j = s + 1; j <= t; ++j)
        if (P[j] - P[s] > 1e-12) f = std::max(f, (T[j] - A) / (P[j] - P[s]));
      const double grenze = std::max(tol, A - T[s]);
      bool passt = true;
      for (int j = s + 1; j <= t && passt; ++j) passt = A + f * (P[j] - P[s]) - T[j] <= grenze + 1e-12;
      if (!passt && t > s + 1) break;
      best = {s, t, f};
    }
    r.push_back(best);
    A += best.f * (P[best.t] - P[best.s]);
    s = best.t;
  }
  // Neighbours of one factor form one piece.
  std::vector<Stueck> m;
  for (const Stueck& x : r) {
    if (!m.empty() && std::fabs(m.back().f - x.f) <= 1e-12) m.back().t = x.t;
    else m.push_back(x);
  }
  return m;
}

}  // namespace

int Calc_Erddruck_Fallende_Boeschung(int n, ErddruckBand** baender, bool* erhoeht) {
  if (erhoeht) *erhoeht = false;
  const Bodenprofil* p = Get_Arbeitsprofil();
  const ErddruckParameter* par = Get_Arbeitsparameter();
  if (!p || !par || !baender || !*baender || n < 1 || p->n_boeschungen < 1 || !p->boeschungen) return n;
  bool fallend = false;
  for (int i = 0; i < p->n_schichten; ++i)
    if (const Schichtkennwerte* w = Get_Schichtkennwerte(i); w && w->beta < 0.0) fallend = true;
  if (!fallend) return n;

  // Soil weight only: the cohesion's relief stays as the rows have it.
  KeilBoden real = Get_Gleitkeil_Profil(p);
  for (KeilSchicht& s : real.schichten) s.kohaesion = 0.0;
  const double fuss = par->fuss;
  const double dz = std::clamp((fuss - par->oben) / 150.0, 0.01, 0.05);

  std::vector<ErddruckBand> neu;
  bool geaendert = false;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& r = (*baender)[i];
    const int k = r.schicht;
    const Schichtkennwerte* w = Get_Schichtkennwerte(k);
    const double za = r.z_oben, zb = r.z_unten;
    std::vector<Stueck> st;
    std::vector<double> z;
    if (w && w->beta < 0.0 && zb - za > 1e-6 && k < static_cast<int>(real.schichten.size())) {
      const KeilBoden unendlich = Unendliche_Boeschung(real, w->beta, fuss);
      if (!Gleich_Bis_Keilbreite(real, unendlich, fuss)) {
        const int m = std::max(1, static_cast<int>(std::ceil((zb - za) / dz - 1e-9)));
        std::vector<double> P, T;
        const double Er0 = Calc_Gleitkeil_Schicht(real, k, za).E_h;
        const double Eu0 = Calc_Gleitkeil_Schicht(unendlich, k, za).E_h;
        double rho_max = 1.0;
        for (int j = 0; j <= m; ++j) {
          const double zj = j == m ? zb : za + (zb - za) * j / m;
          const double Pj = Gewichtskraft(r, zj);
          double rho = 1.0;
          if (j > 0) {
            const double dEu = Calc_Gleitkeil_Schicht(unendlich, k, zj).E_h - Eu0;
            const double dEr = Calc_Gleitkeil_Schicht(real, k, zj).E_h - Er0;
            if (dEu > 1e-9) rho = std::max(1.0, dEr / dEu);
            if (rho - 1.0 <= Ratio_Eins) rho = 1.0;
          }
          rho_max = std::max(rho_max, rho);
          z.push_back(zj);
          P.push_back(Pj);
          T.push_back(rho * Pj);
        }
        if (rho_max > 1.0) st = Stuecke(P, T, std::max(0.01, 0.005 * T.back()));
      }
    }
    bool roh = true;
    for (const Stueck& x : st) roh = roh && x.f == 1.0;
    if (roh) {
      ErddruckBand c;
      Init_ErddruckBand(1, &c);
      Copy_ErddruckBand(&c, &r);
      neu.push_back(c);
      continue;
    }
    for (const Stueck& x : st) {
      ErddruckBand t = Teilzeile(r, z[x.s], z[x.t]);
      if (x.f > 1.0) Gewicht_Erhoehen(t, x.f);
      t.z_angriff = Calc_Angriffspunkt(&t);
      neu.push_back(t);
    }
    geaendert = true;
  }
  if (!geaendert) {
    for (ErddruckBand& b : neu) Free_ErddruckBand_Texte(&b);
    return n;
  }
  Free_ErddruckBaender(n, baender);
  const int m = Append_ErddruckBaender(0, baender, static_cast<int>(neu.size()), neu.data());
  for (ErddruckBand& b : neu) Free_ErddruckBand_Texte(&b);
  if (erhoeht) *erhoeht = true;
  return m;
}
