// Simplified check of basement walls under earth pressure: no bending check is needed when the
// normal force lies between the lower limit of the vertical arch and the upper limit.
// DIN 1053-100, equations (39) to (42) and Table 10: N_1,lim,d = γ_e·h·h_e²/(20·d) ≤ N_1,Ed,inf,
// N_1,Ed,sup ≤ N_1,Rd = 0.33·f_d·d·b; without the soil weight the minimum load of Table 10.
// DIN EN 1996-3/NA, NCI Annex C: N_1,lim,d = k_gh·γ_e·h·h_e²/(7.8·t).
// EN 1996-3, Annex C (C.1), (C.2): N_Ed,max ≤ t·b·f_d/3, N_Ed,min ≥ ρ_e·b·h·h_e²/(β·t), β = 20.
// Units: h, h_A, l_w (= b), d in m; γ in kN/m³; f_d in N/mm²: 0.33·f_d·d·l_w = 330·d·f_d·l_w kN.
#include <algorithm>
#include <cmath>

#include "masonry/check_steps.h"
#include "masonry/masonry_checks.h"
#include "bemop/mw_bemop.h"

namespace {

void Nicht_Zulaessig(uint32_t* status) { *status |= MW_BIT_NICHT_ZULAESSIG | MW_BIT_FEHLER; }

}  // namespace

void Calc_Mw_Kellerwand(MauerwerkNachweis& r, const MwKontext& k) {
  MwNachweisErgebnis& e = r.ergebnis;
  MwGrenzlastWerte& g = e.grenzlast;
  const MwBemop& p = *r.parameter;
  const double h_a = p.anschuetthoehe;
  if (!(h_a > 0.001)) return;
  const double h = e.hoehe, d = k.d, l_w = k.l_w, gamma_e = p.bodenwichte;
  const bool din = r.norm != MW_RECHNUNG_EN1996;

  // 1. Preconditions.
  if (e.gehalten < 1 || h > 2.601) return Nicht_Zulaessig(&e.status);
  if (din || k.variante) {
    if (r.dicke < 23.999) return Nicht_Zulaessig(&e.status);
    if (h_a > (din ? h : 1.15 * h) + 0.001) return Nicht_Zulaessig(&e.status);
  } else {
    if (r.dicke < 19.999 || h_a > h + 0.001) return Nicht_Zulaessig(&e.status);
  }
  // 2. Loads.
  if (Mw_Ohne_Lastfaelle(r)) return;
  // 3. Design normal forces: with the soil weight the load cases away from head and foot; the
  // table run of DIN 1053-100 (load below the ceiling) those of the head.
  const bool mit_boden = gamma_e > 0.001;
  bool erster = true;
  for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
    const MwLastfall& lf = r.design[i];
    bool nimm;
    if (mit_boden)
      nimm = lf.art == MW_LF_OHNE || lf.art == MW_LF_MITTE;
    else
      nimm = !din || lf.art == MW_LF_OHNE || lf.art == MW_LF_KOPF;
    if (!nimm) continue;
    const double n_ed = -lf.n * l_w;
    const double ex = lf.n != 0.0 ? std::fabs(lf.my / lf.n) : 0.0;
    if (erster || n_ed > g.n_sup) {
      g.n_sup = n_ed;
      g.e_sup = ex;
    }
    if (erster || n_ed < g.n_inf) {
      g.n_inf = n_ed;
      g.e_inf = ex;
    }
    erster = false;
  }
  const bool ohne_last = std::fabs(g.n_inf) < 0.001 && std::fabs(g.n_sup) < 0.001;

  // 4. Lower limit.
  if (din && mit_boden) {
    g.n_lim = gamma_e * h * l_w * h_a * h_a / (20.0 * d);
  } else if (din) {
    // Table 10 gives kN per metre of wall; the normal forces are for the length l_w.
    g.n_lim = Get_Kellerwand_Mindestauflast(r.dicke * 10.0, h_a) * l_w;
  } else if (k.variante) {
    // Without a soil weight there is no earth load for the arch to carry: N_lim,d = 0, as
    // EN 1996-3, (C.2) gives, and the check goes on to N_Rd.
    g.n_lim = mit_boden ? p.erddruckbeiwert * gamma_e * h * l_w * h_a * h_a * (1.0 / 7.8) / d : 0.0;
  } else {
    g.n_lim = mit_boden ? gamma_e * h * l_w * h_a * h_a / (20.0 * d) : 0.0;
  }
  // No normal force: nothing to check where no minimum load is asked for; where one is (below
  // the ceiling of DIN 1053-100, Table 10: N_o,Ed ≥ min N_o), a wall without load from above
  // misses it, and the arch model does not hold.
  if (ohne_last && !(g.n_lim > 0.0)) return;
  // 5. A lower limit of 0 asks for no minimum load: the arch needs no load from above.
  if (g.n_lim > 0.0) {
    g.t = g.n_inf / g.n_lim;
    if (!Mw_Grenzlast_Bogen_Haelt(g.n_inf, g.n_lim)) e.status |= MW_BIT_UNTERE_GRENZE | MW_BIT_FEHLER;
  } else {
    g.t = 0.0;
  }
  // 6. Upper limit, formed also when the lower one is missed (the wall shows both); the
  // utilisation covers both bounds.
  g.n_rd = k.en_basis ? 333.33 * d * k.fd * l_w : 330.0 * d * k.fd * l_w;
  g.u = g.n_rd > 0.0 ? Mw_Grenzlast_Ausnutzung(g.n_inf, g.n_sup, g.n_lim, g.n_rd) : 10.0;
  if (!(g.n_rd > 0.0) || Mw_Ausnutzung_Ueberschritten(g.n_sup / g.n_rd))
    e.status |= MW_BIT_FEHLER | MW_BIT_UEBERSCHRITTEN;
}

namespace {

// The quotients of the two bounds; -1 for a bound that takes no part.
double Bogen_Quotient(double n_ed_inf, double n_lim) {
  if (!(n_lim > 0.0)) return -1.0;
  return n_ed_inf > 0.0 ? n_lim / n_ed_inf : 10.0;  // no compression: no arch
}
double Widerstand_Quotient(double n_ed_sup, double n_rd) { return n_rd > 0.001 ? n_ed_sup / n_rd : -1.0; }

}  // namespace

double Mw_Grenzlast_Ausnutzung(double n_ed_inf, double n_ed_sup, double n_lim, double n_rd) {
  // The arch's quotient as it is where the arch fails (above 1, however little), 1 where it holds
  // within its band above 1; the resistance's kept by the rule of every utilisation.
  double bogen = Bogen_Quotient(n_ed_inf, n_lim);
  if (bogen > 1.0 && Mw_Grenzlast_Bogen_Haelt(n_ed_inf, n_lim)) bogen = 1.0;
  return std::max(bogen, Mw_Auf_Eins(Widerstand_Quotient(n_ed_sup, n_rd)));
}

bool Mw_Grenzlast_Bogen_Haelt(double n_ed_inf, double n_lim) {
  return !(n_lim > 0.0) || n_ed_inf >= n_lim * (1.0 - MW_BOGEN_BAND);
}

bool Mw_Grenzlast_Widerstand_Massgebend(double n_ed_inf, double n_ed_sup, double n_lim, double n_rd) {
  const double w = Widerstand_Quotient(n_ed_sup, n_rd);
  return w >= 0.0 && w >= Bogen_Quotient(n_ed_inf, n_lim);
}
