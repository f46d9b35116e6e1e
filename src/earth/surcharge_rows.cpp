// Rows of one section of a surcharge distribution (see surcharge_rows.h).
//
// Per layer: e_h = f · K · q from the vertical load, the same with K_H and h from the horizontal
// load; f is 1, or on the passive side the ordinate L1 of the load value. e_v = −e_h · tan(α + |δ|)
// on the passive side; on the loading side the active share a·K_act/K of e_h is inclined by
// tan(α − |δ|) and the at-rest share by tan(α − |δ0|), δ0 the inclination of the at-rest
// pressure. The coefficient K of the vertical load follows the item's method:
//   passive (method 0 passive, 5): K_pph (DIN 4085:2017, 7.1, Gl.(42)) mixed with K_0ph;
//   surcharge (method 0 loading with shape 0, 1, 6+, negative): `Calc_Kgh` with kind 'p';
//   wedge (method 0 other loading cases, 3; 4 textbook form): the wedge factor of a vertical
//     load, its at-rest value and mix scaled from K_aph, K_0ph by K_wedge / K_aph;
//   method 2: K_aph mixed with K_0ph.
// The horizontal load takes the wedge factor of a horizontal load (DIN 4085:2017, 6.2.8,
// Gl.(17)) in the same way, or 1.0 for shape 5 (guideline 836, Bild 2).
#include "earth/surcharge_rows.h"
#include "earth/decimals.h"
#include "earth/state_block.h"

#include "earth/citation_slots.h"
#include "earth/citation_texts.h"
#include "earth/coefficients.h"
#include "earth/load_value.h"
#include "earth/working_profile.h"
#include "base/allocation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool& Dreieck = Earth_State.Dreieck;

using earth::R;
double Tan(double grad) { return std::tan(grad * Grad_Zu_Bogen); }

// The texts of one citation slot, kept while other calls overwrite it.
struct Zitat_Kopie {
  std::string gleichung, quelle;
  explicit Zitat_Kopie(int k) : gleichung(Get_Zitat_Gleichung(k)), quelle(Get_Zitat_Quelle(k)) {}
  void Zurueck(int k) const { Set_Zitat(k, gleichung.c_str(), quelle.c_str()); }
};

// Coefficients of one layer.
struct Beiwerte {
  double K = 0.0, K_act = 0.0, K_0 = 0.0, K_d0 = 0.0;  // vertical load
  double KH = 0.0, KH_act = 0.0, KH_0 = 0.0;           // horizontal load
};

enum class Verfahren { Passiv, Auflast, Keil, Keil_Lehrbuch, Kaph };

Verfahren Waehle_Verfahren(int seite, int verfahren, int verteilung, int band_modus) {
  switch (verfahren) {
    case 0:
      if (seite == 0) return Verfahren::Passiv;
      return verteilung == 0 && !(band_modus == 2 && Dreieck) ? Verfahren::Auflast : Verfahren::Keil;
    case 2: return Verfahren::Kaph;
    case 3: return Verfahren::Keil;
    case 4: return Verfahren::Keil_Lehrbuch;
    case 5: return Verfahren::Passiv;
    default: return Verfahren::Auflast;  // 1, 6 and above, negative
  }
}

// Ratio of a wedge factor to K_aph; the at-rest value and the mix of the surcharge are scaled
// by it. Without a finite K_aph the wedge factor stands for itself.
double Keil_Verhaeltnis(double K_keil, double Kaph) {
  return std::fabs(Kaph) > 1e-12 ? K_keil / Kaph : 1.0;
}

// Step order matters: each coefficient function leaves its citation in its slot, and the row
// copies the slots afterwards (slot 5 vertical load, 4 at rest, 7 horizontal load).
Beiwerte Berechne_Beiwerte(const Bodenprofil* p, int seite, int verfahren, int verteilung,
                           int band_modus, double alpha, double beta, double delta,
                           double delta0, double phi) {
  Beiwerte b;
  const int ed = p->din4085_ausgabe, modus = p->gleitflaechen_modus;
  const double a = p->aktivanteil;
  const Verfahren v = Waehle_Verfahren(seite, verfahren, verteilung, band_modus);
  switch (v) {
    case Verfahren::Passiv:
      b.K_act = Calc_Kpph_Din4085(alpha, beta, delta, phi);
      b.K_d0 = Calc_Kpph_Din4085(alpha, beta, 0.0, phi);
      b.K_0 = Calc_K0ph(ed, alpha, beta, delta0, phi);
      b.K = Mix_Erddruckbeiwert(seite, &b.K_0, b.K_act, a);
      break;
    case Verfahren::Kaph:
      b.K_act = Calc_Kaph(ed, alpha, beta, delta, phi);
      b.K_d0 = Calc_Kaph(ed, alpha, beta, 0.0, phi);
      b.K_0 = Calc_K0ph(ed, alpha, beta, delta0, phi);
      b.K = Mix_Erddruckbeiwert(seite, &b.K_0, b.K_act, a);
      break;
    case Verfahren::Auflast: {
      b.K = Calc_Kgh(ed, seite, 'p', a, alpha, beta, delta, phi, p->phi_grenze_passiv,
                     p->passiv_verfahren, &b.K_act, &b.K_0, nullptr);
      double K0x = 0.0;
      Calc_Kgh(ed, seite, 'p', a, alpha, beta, 0.0, phi, p->phi_grenze_passiv, p->passiv_verfahren,
               &b.K_d0, &K0x, nullptr);
      // The surcharge takes the soil-weight rules here: its citations are those of slots 2, 1.
      Set_Zitat(5, Get_Zitat_Gleichung(2), Get_Zitat_Quelle(2));
      Set_Zitat(4, Get_Zitat_Gleichung(1), Get_Zitat_Quelle(1));
      break;
    }
    case Verfahren::Keil:
    case Verfahren::Keil_Lehrbuch: {
      if (v == Verfahren::Keil) {
        b.K_act = Calc_Keilbeiwert_Vertikal(ed, modus, alpha, beta, delta, phi);
        b.K_d0 = Calc_Keilbeiwert_Vertikal(ed, modus, alpha, beta, 0.0, phi);
      } else {
        b.K_act = Calc_Keilbeiwert_Vertikal_Lehrbuch(modus, alpha, beta, delta, phi);
        b.K_d0 = Calc_Keilbeiwert_Vertikal_Lehrbuch(modus, alpha, beta, 0.0, phi);
      }
      const Zitat_Kopie keil(5);
      const double Kaph = Calc_Kaph(ed, alpha, beta, delta, phi);
      double K0ph = Calc_K0ph(ed, alpha, beta, delta0, phi);
      Set_Zitat(4, zitat::Gl61_2011_Ruhe_Keil, zitat::Din4085_2011);
      keil.Zurueck(5);
      const double r = Keil_Verhaeltnis(b.K_act, Kaph);
      b.K = Mix_Erddruckbeiwert(seite, &K0ph, Kaph, a) * r;
      b.K_0 = K0ph * r;
      break;
    }
  }

  if (verteilung == 5) {
    b.KH = b.KH_act = b.KH_0 = 1.0;
    Set_Zitat(7, zitat::Bild2_Richtlinie_836, zitat::Richtlinie_836);
  } else {
    b.KH_act = Calc_Keilbeiwert_Horizontal(modus, alpha, beta, delta, phi);
    // K_aph and K_0ph only scale the at-rest value here; the citations of the vertical load
    // (slots 4 and 5) stay those of its own coefficients.
    const Zitat_Kopie s4(4), s5(5);
    const double Kaph = Calc_Kaph(ed, alpha, beta, delta, phi);
    const double K0ph = Calc_K0ph(ed, alpha, beta, delta0, phi);
    s4.Zurueck(4);
    s5.Zurueck(5);
    b.KH_0 = K0ph * Keil_Verhaeltnis(b.KH_act, Kaph);
    b.KH = Mix_Erddruckbeiwert(seite, &b.KH_0, b.KH_act, a);
  }

  // At-rest values of the surcharge limited to the active ones on the loading side.
  if (seite != 0 && p->ruhedruck_begrenzung != 0) {
    b.K_0 = std::min(b.K_0, b.K_act);
    b.KH_0 = std::min(b.KH_0, b.KH_act);
    b.K = Mix_Erddruckbeiwert(seite, &b.K_0, b.K_act, a);
    b.KH = Mix_Erddruckbeiwert(seite, &b.KH_0, b.KH_act, a);
  }
  return b;
}

// Share of the active pressure in an applied coefficient K on the loading side: K mixes
// a·K_act + (1 − a)·K_0 as `Mix_Erddruckbeiwert` does (the same rounding of a); the rest of K is
// the at-rest share. Without a coefficient the whole is taken as active.
double Aktiver_Anteil(double K, double K_act, double a) {
  if (R(a - 1.0, 3) >= 0.0 || std::fabs(K) < 1e-12) return 1.0;
  if (R(a, 3) <= 0.0) return 0.0;
  return std::clamp(a * K_act / K, 0.0, 1.0);
}

// Inclination of the at-rest pressure of the layer, as the soil's at-rest rows take it (DIN 4085
// at-rest coefficient of the ground slope β'); the citation slot of that coefficient is kept.
double Ruhedruck_Neigung(int ausgabe, double alpha, double beta, double delta, double phi) {
  const Zitat_Kopie s1(1);
  double neigung = 0.0;
  Calc_K0gh(ausgabe, alpha, beta, delta, phi, &neigung);
  s1.Zurueck(1);
  return neigung;
}

// The at-rest inclination δ0 that a row of the layer stores (the rows' field and the argument of
// Ruhedruck_Neigung): of the ground slope β' under DIN 4085:2017, the wall friction's under 2011.
double Ruhedruck_Delta0(int ausgabe, double alpha, double beta_s, double d_arg, double phi) {
  return ausgabe != DIN4085_AUSGABE_2011 ? Calc_Erdruhedruck_Neigung(alpha, beta_s, phi) : d_arg;
}

// Ordinate at depth z of the line from (za, va) to (ze, ve). On a section without length the
// value holds when both ends agree; a jump has no value there and gives the marker 1e100.
double Ordinate(double za, double ze, double va, double ve, double z) {
  if (R(ze - za, 5) == 0.0) return R(va - ve, 5) == 0.0 ? va : std::copysign(Unbegrenzt, z);
  return va + (ve - va) * (z - za) / (ze - za);
}

}  // namespace

void Auflast_Neigungen(int ausgabe, double beta, const Bodenschicht& s, double* t_aktiv, double* t_ruhe) {
  const double beta_s = std::min(beta, s.phi);
  const double delta = std::fabs(Get_Wandreibungswinkel(1, &s));
  const double delta0 = Ruhedruck_Delta0(ausgabe, s.alpha, beta_s, delta, s.phi);
  if (t_aktiv) *t_aktiv = Tan(s.alpha - delta);
  if (t_ruhe) *t_ruhe = Tan(s.alpha - std::fabs(Ruhedruck_Neigung(ausgabe, s.alpha, beta_s, delta0, s.phi)));
}

bool Auflast_Keilbeiwert(int seite, int verfahren, int verteilung, int band_modus) {
  const Verfahren v = Waehle_Verfahren(seite, verfahren, verteilung, band_modus);
  return v == Verfahren::Keil || v == Verfahren::Keil_Lehrbuch;
}

double Auflast_Aktiver_Anteil(double K, double K_act, double aktivanteil) {
  return Aktiver_Anteil(K, K_act, aktivanteil);
}

void Set_Auflast_Dreieck(bool dreieck) { Dreieck = dreieck; }
bool Get_Auflast_Dreieck() { return Dreieck; }

int Calc_Erddruck_Auflast_Abschnitt(int seite, int verfahren, int verteilung, double z_anfang,
                                    double z_ende, double q_anfang, double q_ende,
                                    double h_anfang, double h_ende, double beta, int band_modus,
                                    int n_schichten, const Bodenschicht* schichten, int n_bisher,
                                    ErddruckBand* baender) {
  const Bodenprofil* p = Get_Arbeitsprofil();
  const ErddruckParameter* par = Get_Arbeitsparameter();
  if (!p || !par || !schichten || !baender) return n_bisher;
  const bool passiv = seite == 0;
  const double z0 = p->z_oben, fuss = par->fuss;
  const double P = par->lastwert, Q = par->lastwert2;
  const bool lastwert = P > 0.0;
  // Without a second load value (negative = not given) only the first one divides.
  const double divisor = lastwert && p->lastwert_divisor != 0 && R(P + std::max(Q, 0.0), 5) > 0.0
                             ? P + std::max(Q, 0.0)
                             : 1.0;
  int n = n_bisher;
  double zl = z0;
  for (int i = 0; i < n_schichten; ++i) {
    const Bodenschicht& s = schichten[i];
    const double d = s.dicke;
    Clear_Zitate_Auflast();
    if (R(zl - fuss, 5) >= 0.0) break;
    if (!(R(zl + d - z_anfang, 5) > 0.0 && R(zl - z_ende, 5) < 0.0)) {
      zl += d;
      continue;
    }

    // Angles: β limited to φ; the side's wall friction; the inclination of the at-rest pressure.
    const double beta_s = std::min(beta, s.phi);
    const double delta = std::fabs(Get_Wandreibungswinkel(seite, &s));
    const double d_arg = passiv ? -delta : delta;
    const double delta0 = Ruhedruck_Delta0(p->din4085_ausgabe, s.alpha, beta_s, d_arg, s.phi);
    Beiwerte b =
        Berechne_Beiwerte(p, seite, verfahren, verteilung, band_modus, s.alpha, beta_s, d_arg, delta0, s.phi);
    // A layer's given coefficients hold for an unbounded load on level ground as for the layer's
    // weight (a uniform load on the ground raises σ_v by p: K_aph = K_agh, K_0ph = K_0h).
    if (!passiv && s.Kagh_vorgabe >= 0.0 && R(beta_s, 5) == 0.0 &&
        Waehle_Verfahren(seite, verfahren, verteilung, band_modus) == Verfahren::Auflast) {
      b.K_act = s.Kagh_vorgabe;
      if (s.K0h_vorgabe >= 0.0) b.K_0 = s.K0h_vorgabe;
      if (p->ruhedruck_begrenzung != 0) b.K_0 = std::min(b.K_0, b.K_act);
      b.K = Mix_Erddruckbeiwert(seite, &b.K_0, b.K_act, p->aktivanteil);
    }
    const double wert56 =
        lastwert ? Calc_Lastwert_Beiwert_Gewicht(b.K, s.phi, P, fuss - z0) : -Unbegrenzt;

    // Depths and ordinates at the row's top and bottom, with the layer's slope factor.
    const Schichtkennwerte* w = Get_Schichtkennwerte(i);
    const double fb = w ? w->f_beta : 1.0;
    const double z[2] = {std::max(zl, z_anfang), std::min(zl + d, z_ende)};
    double q[2], h[2];
    for (int e = 0; e < 2; ++e) {
      q[e] = Ordinate(z_anfang, z_ende, q_anfang, q_ende, z[e]) * fb;
      h[e] = Ordinate(z_anfang, z_ende, h_anfang, h_ende, z[e]) * fb;
    }

    const double tv = passiv ? Tan(s.alpha + delta) : Tan(s.alpha - delta);
    // Loading side: the active share of e_h is inclined by δ, the at-rest share by the
    // inclination of the at-rest pressure (0 on level ground), as in the soil's rows.
    double tv_p = tv, tv_H = tv, sp = 0.0, sH = 0.0;
    if (!passiv) {
      double t0 = 0.0;
      Auflast_Neigungen(p->din4085_ausgabe, beta, s, nullptr, &t0);
      sp = Aktiver_Anteil(b.K, b.K_act, p->aktivanteil);
      sH = Aktiver_Anteil(b.KH, b.KH_act, p->aktivanteil);
      tv_p = sp * tv + (1.0 - sp) * t0;
      tv_H = sH * tv + (1.0 - sH) * t0;
    }
    ErddruckBand& r = baender[n];
    double f[2] = {1.0, 1.0};
    for (int e = 0; e < 2; ++e) {
      if (lastwert && passiv) Calc_Lastwert_Ordinaten(z[e] - z0, s.phi, &f[e], nullptr);
      double eph = f[e] * b.K * q[e];
      double epv = -eph * tv_p;
      const double eHh = f[e] * b.KH * h[e];
      const double eHv = verteilung == 5 ? 0.0 : -eHh * tv_H;
      if (lastwert && Q > 0.0) {
        // Weighted ordinate of the two load values; it governs where it is the less favourable.
        const double e1 = P * b.K * q[e], e2 = Q * b.K_d0 * q[e];
        const double ee = e1 + e2;
        if (passiv ? ee < eph : ee > eph) {
          eph = ee;
          epv = -(e1 * tv + e2 * Tan(s.alpha));
          f[e] = 1.0;
        }
      }
      r.sigma_eff[e] = r.sigma[e] = q[e];
      r.horizontal_last[e] = h[e];
      r.e_ph[e] = eph / divisor;
      r.e_pv[e] = epv / divisor;
      r.e_Hh[e] = eHh / divisor;
      r.e_Hv[e] = eHv / divisor;
      r.e_h[e] = (eph + eHh) / divisor;
      r.e_v[e] = (epv + eHv) / divisor;
      // Loading side: the shares of active and at-rest pressure in e_h.
      r.e_seite[e] = passiv ? 0.0 : (eph * sp + eHh * sH) / divisor;
      r.e_ruhe[e] = passiv ? 0.0 : r.e_h[e] - r.e_seite[e];
      r.f1[e] = f[e];
      r.f2[e] = 0.0;
    }
    r.schicht = i;
    r.z_oben = z[0];
    r.z_unten = z[1];
    r.alpha = s.alpha;
    r.delta = delta;
    r.delta0 = delta0;
    r.theta = Get_Gleitflaechenwinkel(seite, s.alpha, w ? w->beta : 0.0, d_arg, s.phi);
    r.Kph_cal = b.K;
    r.Kaph = b.K_act;
    r.K0ph = b.K_0;
    r.KHh_cal = b.KH;
    r.KaHh = b.KH_act;
    r.K0Hh = b.KH_0;
    r.wert56 = wert56;
    Free_ErddruckBand_Texte(&r);
    constexpr int slot[4] = {5, 4, 6, 7};
    for (int k = 0; k < 4; ++k) {
      r.zitat_gleichung[k] = Dup_String(Get_Zitat_Gleichung(slot[k]));
      r.zitat_quelle[k] = Dup_String(Get_Zitat_Quelle(slot[k]));
    }
    ++n;
    zl += d;
  }
  return n;
}
