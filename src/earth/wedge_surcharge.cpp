// Earth pressure of surcharges on a broken ground surface by the trial wedge (see
// wedge_surcharge.h).
#include "earth/wedge_surcharge.h"

#include "earth/citation_texts.h"
#include "earth/coefficients.h"
#include "earth/surcharge_pressure.h"
#include "earth/working_profile.h"

#include "base/allocation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The increases of one layer's wedge at the nodes z[0..n]: D[k] the running maximum of the
// increase from z[0] down to z[k] (D[0] = 0).
struct Knoten {
  std::vector<double> z, D, theta;
};

bool Mit_Kohaesion(const KeilBoden& b) {
  for (const KeilSchicht& s : b.schichten)
    if (s.kohaesion > 0.0) return true;
  return false;
}

// Force of the wedge at z with the values of layer i.
double Kraft(Gleitkeilsuche& b, int i, double z, double* theta = nullptr) {
  const KeilErgebnis r = b.Schicht(i, z);
  if (theta) *theta = r.theta;
  return r.E_h;
}

Knoten Zuwaechse(const KeilBoden& ohne, const KeilBoden& mit, int schicht, double za, double zb, double dz) {
  Knoten k;
  const int n = std::max(1, static_cast<int>(std::ceil((zb - za) / dz - 1e-9)));
  KeilBoden ohne0 = ohne, mit0 = mit;
  for (KeilSchicht& s : ohne0.schichten) s.kohaesion = 0.0;
  for (KeilSchicht& s : mit0.schichten) s.kohaesion = 0.0;
  const bool c = Mit_Kohaesion(ohne);
  // The nodes one after another, each search from the plane of the node before.
  Gleitkeilsuche suche_ohne0(ohne0), suche_mit0(mit0), suche_ohne(ohne), suche_mit(mit);
  double a0 = 0.0, b0 = 0.0, a1 = 0.0, b1 = 0.0, lauf = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double z = i == n ? zb : za + (zb - za) * i / n;
    double th = 0.0;
    const double B = Kraft(suche_mit0, schicht, z, &th), A = Kraft(suche_ohne0, schicht, z);
    const double Bc = c ? Kraft(suche_mit, schicht, z) : B, Ac = c ? Kraft(suche_ohne, schicht, z) : A;
    if (i == 0) {
      a0 = A, b0 = B, a1 = Ac, b1 = Bc;
    }
    const double d = std::max((B - b0) - (A - a0), (Bc - b1) - (Ac - a1));
    lauf = i == 0 ? 0.0 : std::max(lauf, d);
    k.z.push_back(z);
    k.D.push_back(lauf);
    k.theta.push_back(th);
  }
  return k;
}

// One linear piece: nodes s..t with its top and bottom ordinates.
struct Stueck {
  int s, t;
  double oben, unten;
};

// Fits linear pieces to the running force: the force of a piece down to each inner node is at
// least the wedge's and at most tol above it; ordinates never negative. A piece from s to t with
// force F over h: e = F/h − d at the top and F/h + d at the bottom; its force down to the
// fraction u is F·u + d·h·(u² − u).
std::vector<Stueck> Stuecke(const Knoten& k, double tol) {
  std::vector<Stueck> r;
  const int n = static_cast<int>(k.z.size()) - 1;
  int s = 0;
  while (s < n) {
    Stueck best{s, s + 1, 0.0, 0.0};
    {
      const double h = k.z[s + 1] - k.z[s], F = k.D[s + 1] - k.D[s];
      best.oben = best.unten = h > 0.0 ? F / h : 0.0;
    }
    for (int t = s + 2; t <= n; ++t) {
      const double h = k.z[t] - k.z[s], F = k.D[t] - k.D[s];
      double lo = -F / h, hi = F / h;
      for (int j = s + 1; j < t && lo <= hi; ++j) {
        const double u = (k.z[j] - k.z[s]) / h, w = h * (u - u * u), dD = k.D[j] - k.D[s];
        if (w <= 0.0) continue;
        hi = std::min(hi, (F * u - dD) / w);
        lo = std::max(lo, (F * u - dD - tol) / w);
      }
      if (lo > hi) break;
      best = {s, t, F / h - hi, F / h + hi};
    }
    r.push_back(best);
    s = best.t;
  }
  return r;
}

// The pairs of a row scaled at its top by a and at its bottom by b.
void Paare_Skalieren(ErddruckBand& r, double a, double b) {
  for (double(ErddruckBand::*p)[2] :
       {&ErddruckBand::sigma_eff, &ErddruckBand::sigma, &ErddruckBand::horizontal_last, &ErddruckBand::e_c,
        &ErddruckBand::e_ph, &ErddruckBand::e_pv, &ErddruckBand::e_Hh, &ErddruckBand::e_Hv, &ErddruckBand::e_seite,
        &ErddruckBand::e_ruhe, &ErddruckBand::e_h, &ErddruckBand::e_v, &ErddruckBand::e_w, &ErddruckBand::e_L}) {
    (r.*p)[0] *= a;
    (r.*p)[1] *= b;
  }
}

// Rows of a unit surcharge, unbounded from the wall on level ground: per layer the coefficients,
// inclinations and citations that the wall's surcharges take.
int Einheitszeilen(const Bodenprofil* profil, const ErddruckParameter* par, const Bodenlast* vorlage,
                   ErddruckBand** rows) {
  // The profile's soil on level ground (the rows only read it).
  Bodenprofil eben = *profil;
  eben.n_boeschungen = 0;
  eben.boeschungen = nullptr;
  Bodenlast l;
  if (vorlage) l = *vorlage;
  else Init_Bodenlast(&l, nullptr);
  l.art = 0;
  l.anfang = 0.0;
  l.ende = -1.0;
  l.laenge = -1.0;
  l.tiefe = l.tiefe_nah = l.tiefe_fern = 0.0;
  l.neigung = 0.0;
  l.intensitaet = 1.0;
  l.horizontalkraft = 0.0;
  return Calc_Erddruck_Auflast(1, l, &eben, par, rows);
}

}  // namespace

int Calc_Erddruck_Auflast_Gleitkeil(const Bodenprofil* profil, const ErddruckParameter* par,
                                    const std::vector<KeilLast>& vorher, const KeilLast& last,
                                    const Bodenlast* vorlage, ErddruckBand** baender) {
  if (!baender) return 0;
  Free_ErddruckBaender(0, baender);
  if (!profil || !par || profil->n_schichten < 1 || !profil->schichten || last.q == 0.0) return 0;
  ErddruckBand* einheit = nullptr;
  const int n_einheit = Einheitszeilen(profil, par, vorlage, &einheit);
  KeilBoden ohne = Get_Gleitkeil_Profil(profil);
  ohne.lasten = vorher;
  KeilBoden mit = ohne;
  mit.lasten.push_back(last);

  const double oben = std::max(par->oben, Get_Gleitkeil_Gelaende(ohne, 0.0)), fuss = par->fuss;
  const double dz = std::clamp((fuss - oben) / 150.0, 0.01, 0.05);
  int n = 0;
  double t = ohne.z_oben;
  for (std::size_t i = 0; i < ohne.schichten.size() && fuss > oben; ++i) {
    const KeilSchicht& s = ohne.schichten[i];
    const bool letzte = i + 1 == ohne.schichten.size();
    const double lo = i == 0 ? -1e100 : t, hi = letzte ? 1e100 : t + s.dicke;
    t += s.dicke;
    const double za = std::max(oben, lo), zb = std::min(fuss, hi);
    if (!(zb - za > 1e-6)) continue;
    const Knoten k = Zuwaechse(ohne, mit, static_cast<int>(i), za, zb, dz);
    if (!(k.D.back() > 0.0)) continue;
    // The row of the unit load in this layer.
    const ErddruckBand* ref = nullptr;
    for (int j = 0; j < n_einheit; ++j)
      if (einheit[j].z_oben <= 0.5 * (za + zb) && 0.5 * (za + zb) <= einheit[j].z_unten) ref = &einheit[j];
    if (!ref || !(ref->e_h[0] > 0.0)) continue;
    const double Ka = Calc_Kgh_MuellerBreslau(1, 0.0, 0.0, s.delta, s.phi);
    const double tol = std::max(0.01, 0.005 * k.D.back());
    for (const Stueck& st : Stuecke(k, tol)) {
      if (!(st.oben > 0.0 || st.unten > 0.0)) continue;
      ErddruckBand r;
      Init_ErddruckBand(1, &r);
      Copy_ErddruckBand(&r, ref);
      r.z_oben = k.z[st.s];
      r.z_unten = k.z[st.t];
      r.theta = k.theta[st.t];
      Paare_Skalieren(r, std::max(0.0, st.oben) / Ka, std::max(0.0, st.unten) / Ka);
      // The row's coefficients are the wedge's over it: K_aph = mean e_h,wedge / q, the at-rest
      // and applied ones in the same ratio; p(z) is the share of q that they turn into e_h.
      const double verh = (st.oben + st.unten) / 2.0 / std::fabs(last.q) / Ka;
      if (verh > 0.0) {
        r.Kaph *= verh;
        r.K0ph *= verh;
        r.Kph_cal *= verh;
        for (int e = 0; e < 2; ++e) {
          r.sigma_eff[e] /= verh;
          r.sigma[e] /= verh;
        }
      }
      // The active coefficient is the wedge's: the row cites the trial wedge, and the table
      // prints the coefficients at each depth against q.
      r.q_bezug = std::fabs(last.q);
      std::free(r.zitat_gleichung[0]);
      std::free(r.zitat_quelle[0]);
      r.zitat_gleichung[0] = Dup_String(zitat::Gleitkeil_Culmann);
      r.zitat_quelle[0] = Dup_String(zitat::Din4085_2017);
      r.z_angriff = Calc_Angriffspunkt(&r);
      n = Append_ErddruckBaender(n, baender, 1, &r);
      Free_ErddruckBand_Texte(&r);
    }
  }
  Free_ErddruckBaender(n_einheit, &einheit);
  return n;
}
