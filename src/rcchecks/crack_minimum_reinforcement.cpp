#include "rcchecks/crack_minimum_reinforcement.h"

#include <algorithm>
#include <cmath>

#include "text/cp850.h"
#include "rcchecks/check_standard.h"
#include "rcchecks/limit_diameters.h"
#include "standards/concrete_grades.h"
#include "standards/norm_codes.h"
#include "standards/standard_codes.h"

namespace {

constexpr double Klein = 1.192e-7;
constexpr int GFK = 5;

// ÖNORM B 4700 minimum reinforcement ratio μ (%) by the modified diameter φ′ for wk 0.15 and
// 0.30 mm.
constexpr int OE_N = 10;
constexpr double Oe_phi_015[OE_N] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24};
constexpr double Oe_mu_015[OE_N] = {0.25, 0.31, 0.36, 0.40, 0.44, 0.48, 0.51, 0.54, 0.59, 0.64};
constexpr double Oe_phi_030[OE_N] = {3, 6, 8, 10, 12, 14, 16, 20, 24, 32};
constexpr double Oe_mu_030[OE_N] = {0.18, 0.24, 0.27, 0.30, 0.32, 0.34, 0.36, 0.40, 0.44, 0.50};

// μ of one curve; −6 beyond its last diameter.
double Mindestbewehrung_Oenorm(const double* phi, const double* mu, double p) {
  if (p < phi[0]) return mu[0];
  if (p >= phi[OE_N - 1]) return RISS_CODE_TABELLE;
  for (int j = 0; j + 1 < OE_N; ++j)
    if (p < phi[j + 1]) return mu[j] + (mu[j + 1] - mu[j]) * (p - phi[j]) / (phi[j + 1] - phi[j]);
  return RISS_CODE_TABELLE;
}

// hc,ef/d1 of DIN 1045-1 Figure 53 d) and DIN EN 1992-1-1/NA Figure NA.7.1 d) over h/d1.
double Faktor_hc(double x) {
  if (x <= 10.0) return 0.25 * x;
  if (x <= 60.0) return 2.5 + 0.05 * (x - 10.0);
  return 5.0;
}

void Ergebnisse_Null(Rissbreite* r) {
  r->fct_eff = r->k = 0.0;
  r->Tabelle_Fortgesetzt = 0;
  for (int i = 0; i < 2; ++i) {
    r->Act[i] = r->As_min[i] = r->kc[i] = r->Ac_eff[i] = r->Mcr[i] = r->sigma_s[i] = r->phi_stern[i] = 0.0;
    r->Regel[i] = 0;
  }
}

// Distance of layer i's edge from the centroid (layer 1 at edge 2).
double Randabstand(const Rissbreite* r, int i) { return i == 0 ? r->h - r->zs : r->zs; }

// k of the depth (mode 0), 1.0 (mode 1) or the user's factor.
double K_Faktor(const Rissbreite* r, double k_0) { return r->k_Modus == 0 ? k_0 : (r->k_Modus == 1 ? 1.0 : r->k_Benutzer); }

// Tension depth, tensile area, stress at mid-depth and kc of a rectangle (EN 1992-1-1 (7.2),
// DIN 1045-1 (128)) for fct,eff and the mean stress σc of the restraint force.
void Zugzone(const Rissbreite* r, int i, double fct, double sc, double* ht, double* Act, double* kc) {
  const double e = Randabstand(r, i);
  *ht = fct <= sc || e <= 0.0 ? r->h : std::min(r->h, e * fct / (fct - sc));
  *Act = sc > fct - 0.001 ? 0.5 * r->b * *ht : r->b * *ht;
  if (r->Zwangart == RISS_ZWANG_ZENTRISCH) {
    *kc = 1.0;
    return;
  }
  const double sm = e > 0.0 ? fct + (sc - fct) * (r->h / 2.0) / e : 0.0;
  const double k1 = sm < 0.0 ? 1.5 * r->h / std::min(r->h, 100.0) : 2.0 / 3.0;
  *kc = std::clamp(0.4 * (1.0 + sm / (k1 * fct)), 0.0, 1.0);
}

// fct,eff of the newer standards: kzt fctm, at least 3.0 (2.5 lightweight) with the switch and
// kzt ≥ 1 (DIN 1045-1, 11.2.2 (5); DIN EN 1992-1-1/NA, 7.3.2 (2)).
double Fct_eff(const Rissbreite* r, const BetonDaten& c) {
  double f = r->kzt * c.fctm;
  if (r->Mindestzugfestigkeit != 0 && r->kzt > 0.999) f = std::max(f, Get_Riss_Betonfaktor(1, c.leicht));
  return f;
}

// Limit diameters of EN 1992-1-1 and DIN 1045-1 (variants 4 and 1). Returns a code (< 0) or 0.
double Grenzdurchmesser_Neu(Rissbreite* r, int variante, bool na_de) {
  const StbMaterialSatz* ms = r->Materialsatz;
  const BetonDaten& c = ms->beton[0];
  const StahlDaten& st = ms->stahl[r->Stahl];
  double fct = Fct_eff(r, c);
  const double hs = r->Platte != 0 ? r->h : std::min(r->h, r->b);
  double k;
  if (variante == 4 && !na_de) {
    // EN 1992-1-1, 7.3.2 (2): k = 1.0 up to 300 mm, 0.65 from 800 mm (self-equilibrating
    // stresses); a restraint from outside the member takes 1.0 at any depth
    k = K_Faktor(r, r->h <= 30.0 ? 1.0 : (r->h >= 80.0 ? 0.65 : 1.0 + 0.007 * (30.0 - r->h)));
  } else {
    // DIN EN 1992-1-1/NA, NDP 7.3.2 (2), and DIN 1045-1, 11.2.2 (5): k = 0.8 up to 300 mm, 0.5
    // from 800 mm, linear between
    k = K_Faktor(r, hs <= 30.0 ? 0.8 : (hs >= 80.0 ? 0.5 : 0.8 + 0.006 * (30.0 - hs)));
  }
  const double sc = r->A > 0.0 ? 10.0 * r->F / r->A : 0.0;
  const bool zentrisch = r->Zwangart == RISS_ZWANG_ZENTRISCH;
  if (zentrisch) fct = std::min(fct, sc);
  r->fct_eff = fct;
  r->k = k;
  if (fct < 0.001) return 0.0;  // the restraint force cannot crack the section
  const bool ausgabe_2008 = Get_Norm_Ausgabe() == NORM_AUSGABE_2008;
  for (int i = 0; i < 2; ++i) {
    const double di = r->d[i];
    if (r->ds[i] < 0.001) continue;
    double ht, Act, kc;
    Zugzone(r, i, fct, sc, &ht, &Act, &kc);
    const double e = Randabstand(r, i);
    r->Act[i] = Act;
    r->kc[i] = kc;
    if (variante == 4 && e > 0.0) r->Mcr[i] = (i == 0 ? 1.0 : -1.0) * (fct - sc) * r->I / e * 0.001;
    double hc;
    if (variante == 4) {
      const double f = na_de ? Faktor_hc((zentrisch ? 2.0 : 1.0) * r->h / di) : 2.5;
      const double L = zentrisch ? ht / 2.0 : ht / 3.0;
      hc = L > 0.001 ? std::min(f * di, L) : f * di;
      if (L + 0.001 < di) hc = std::max(hc, ht / 2.0);
    } else {
      const double f = r->Zwangart > 1 || di <= 0.001 ? 2.5 : Faktor_hc((zentrisch ? 2.0 : 1.0) * r->h / di);
      hc = f * di;
      if (ht > 0.002) hc = std::min(hc, ht / 2.0);
    }
    double Ac_eff = r->b * hc;
    if (variante == 4 && !zentrisch) Ac_eff = std::min(Ac_eff, Act / 2.0);
    r->Ac_eff[i] = Ac_eff;
    double phi = r->ds[i] * (variante == 4 ? 2.9 : 3.0) / fct;
    if (variante == 4 && !na_de) {
      // EN 1992-1-1, 7.3.3 (2): the table's φs* from the bar's φs by inverting (7.6N) for a
      // bending restraint, φs* = φs (2.9/fct,eff) 2 (h − d)/(kc hcr), and (7.7N) for a centric
      // one, φs* = φs (2.9/fct,eff) 8 (h − d)/hcr; h − d is the layer's axis distance, hcr the
      // depth of the tensile zone before cracking. (These carry the member's thickness; no
      // further reduction by the tensile area against the effective one is made.)
      if (zentrisch && ht > 0.0)
        phi *= 8.0 * di / ht;
      else if (!zentrisch && kc * ht > 0.0)
        phi *= 2.0 * di / (kc * ht);
    }
    bool fortgesetzt = false;
    const double ss = Calc_Grenzspannung(variante, na_de ? 1 : 0, phi, r->wk[i], st.Es, r->Umwelt, &fortgesetzt);
    if (ss < 0.0) return ss;
    if (fortgesetzt) r->Tabelle_Fortgesetzt = 1;
    r->sigma_s[i] = ss;
    r->phi_stern[i] = phi;
    double As = kc * k * fct / ss * Act;
    int regel = RISS_MINDEST_REGEL_KC;
    if (zentrisch && ((variante == 4 && na_de) || (variante == 1 && ausgabe_2008))) {
      // DIN EN 1992-1-1/NA (NA.7.5.1), DIN 1045-1 (8.08) (127a): thick members under centric
      // restraint need no more than fct,eff Ac,eff/σs, but at least k fct,eff Act/fyk
      const double fyk = st.fyk > 0.001 ? st.fyk : st.fyd * ms->gamma_s;
      if (fyk > 0.001) {
        const double dick = fct * Ac_eff / ss, unten = k * fct * Act / fyk;
        if (std::max(unten, dick) < As) {
          As = std::max(unten, dick);
          regel = dick >= unten ? RISS_MINDEST_REGEL_AC_EFF : RISS_MINDEST_REGEL_FYK;
        }
      }
    }
    if (r->Langsam != 0 && (variante == 4 || ausgabe_2008)) {
      As *= 0.85;
      regel |= RISS_MINDEST_REGEL_LANGSAM;
    }
    r->Regel[i] = regel;
    if (As < Klein * Act) As = 0.0;
    r->As_min[i] = Act > 0.001 ? As : 0.0;
  }
  return 0.0;
}

// fck of the crack methods and the old standards; at least 35 with the minimum-strength switch.
double Fck(const Rissbreite* r, int variante) {
  double f = r->Materialsatz->beton[0].fck;
  if (variante != 3 && r->Mindestzugfestigkeit != 0 && r->kzt > 0.999) f = std::max(f, 35.0);
  return f;
}

// ÖNORM B 4700 (variant 3).
double Grenzdurchmesser_Oenorm(Rissbreite* r) {
  const BetonDaten& c = r->Materialsatz->beton[0];
  const double fct = r->kzt * c.fctm;
  const double k = K_Faktor(r, r->h <= 30.0 ? 0.8 : (r->h >= 80.0 ? 0.6 : 0.8 + 0.004 * (30.0 - r->h)));
  r->fct_eff = fct;
  r->k = k;
  const double sc = r->A > 0.0 ? 10.0 * r->F / r->A : 0.0;
  const double fck = Fck(r, 3);
  for (int i = 0; i < 2; ++i) {
    const double di = r->d[i];
    if (r->ds[i] < 0.001) continue;
    double Act, p;
    if (r->Zwangart == RISS_ZWANG_BIEGUNG) {
      const double e = Randabstand(r, i);
      const double ht = fct - sc > 0.0 ? std::clamp(e * fct / (fct - sc), 0.0, r->h) : r->h;
      Act = r->b * ht;
      p = di > 0.001 ? std::max(1.0, 0.2 * ht / di) : 1.0;
    } else {
      Act = r->A / 2.0;
      p = di > 0.001 ? std::max(0.5, 0.1 * r->h / di) : 1.0;
    }
    double phi = r->ds[i] / p;
    if (fck > 30.0) phi *= fck / 30.0;
    double w = 100.0 * r->wk[i];
    double mu;
    if (std::fabs(w - 15.0) < 0.01) {
      mu = Mindestbewehrung_Oenorm(Oe_phi_015, Oe_mu_015, phi);
    } else if (std::fabs(w - 30.0) < 0.01) {
      mu = Mindestbewehrung_Oenorm(Oe_phi_030, Oe_mu_030, phi);
    } else {
      const double a = Mindestbewehrung_Oenorm(Oe_phi_015, Oe_mu_015, phi),
                   b = Mindestbewehrung_Oenorm(Oe_phi_030, Oe_mu_030, phi);
      if (a < 0.0 || b < 0.0) return RISS_CODE_TABELLE;
      mu = a + (b - a) * (w - 15.0) / 15.0;
    }
    if (mu < 0.0) return mu;
    mu *= std::sqrt(r->kzt);
    if (r->Zwangart == RISS_ZWANG_ZENTRISCH) mu *= 2.0;
    r->kc[i] = p;
    r->Act[i] = Act;
    r->As_min[i] = Act > 0.001 ? mu * k / 100.0 * Act : 0.0;
  }
  return 0.0;
}

// DIN 1045 (7.88), 17.6.2 (variant 0).
double Grenzdurchmesser_Alt(Rissbreite* r) {
  const StbMaterialSatz* ms = r->Materialsatz;
  const double fct_s = r->kzt * std::pow(Fck(r, 0), 2.0 / 3.0);
  const double fct = 0.25 * fct_s;
  r->fct_eff = fct;
  r->k = 0.83;
  const double sc = r->A > 0.0 ? 10.0 * r->F / r->A : 0.0;
  for (int i = 0; i < 2; ++i) {
    const double di = r->d[i];
    if (r->ds[i] < 0.001) continue;
    double Act;
    if (r->Zwangart == RISS_ZWANG_BIEGUNG) {
      const double e = Randabstand(r, i);
      const double ht = fct - sc > 0.0 ? std::clamp(e * fct / (fct - sc), 0.0, r->h) : r->h;
      Act = r->b * ht;
    } else {
      Act = r->A / 2.0;
    }
    double phi = fct_s < 8.4 ? r->ds[i] * 8.4 / fct_s : r->ds[i];
    if (di > 0.001) phi /= std::max(1.0, 0.1 * r->h / di);
    const double ss = Calc_Grenzspannung(0, 0, phi, r->wk[i], ms->stahl[r->Stahl].Es, r->Umwelt);
    if (ss < 0.0) return ss;
    const double kc = r->Zwangart == RISS_ZWANG_BIEGUNG ? 0.4 : 1.0;
    r->sigma_s[i] = ss;
    r->kc[i] = kc;
    r->Act[i] = Act;
    r->As_min[i] = Act > 0.001 ? kc * fct / ss * Act : 0.0;
  }
  return 0.0;
}

// Method after Schießl (2).
void Schiessl(Rissbreite* r, int variante) {
  const StbMaterialSatz* ms = r->Materialsatz;
  const double s = r->Zwangart == RISS_ZWANG_BIEGUNG ? 0.2 : 0.5;
  const double hs = std::min(r->b, r->h);
  const double k = K_Faktor(r, hs <= 30.0 ? 0.8 : (hs >= 80.0 ? 0.6 : 0.8 + 0.004 * (30.0 - hs)));
  const double fct = 0.3 * k * r->kzt * std::pow(Fck(r, variante), 2.0 / 3.0);
  const double v = variante == 0 ? 0.5 : (variante == 3 ? 0.4 : 1.0);
  const double tau = r->Verbund == 0 ? 0.8 : 1.6;
  const double a = -25.0 * s * fct;
  const double B = -(5.0 / 17.0) * k * fct * v * tau * s;
  r->fct_eff = fct;
  r->k = k;
  for (int i = 0; i < 2; ++i) {
    if (r->ds[i] < 0.001 || r->A <= 0.0) continue;
    const StahlDaten& st = ms->stahl[r->Stahl];
    const double hc = std::min(r->h / 2.0, 2.5 * r->d[i]);
    r->Act[i] = r->A;
    r->kc[i] = variante == 0 ? 0.5 : v;
    const double D = a * a - hc * r->b * r->ds[i] * B * r->wk[i] * st.Es / r->A;
    if (D < 0.0 || r->wk[i] * st.Es <= 0.0) continue;
    double rho = 0.85 * (std::sqrt(D) - a) / (r->wk[i] * st.Es);
    if (variante == 0 && rho > Klein && st.fyd > 0.0 && fct / rho > 0.8 * st.fyd / s) rho = fct * s / (0.8 * st.fyd);
    r->As_min[i] = rho * r->A;
  }
}

// Method after Noakowski (3).
void Noakowski(Rissbreite* r, int variante) {
  const StbMaterialSatz* ms = r->Materialsatz;
  const double p1 = r->Verbund == 0 ? 1.12 : 1.02, p2 = r->Verbund == 0 ? 0.88 : 0.98;
  const double fs = std::pow(Fck(r, variante) + 5.0, 2.0 / 3.0);
  const double k = K_Faktor(r, r->h > 100.0 ? 0.65 : 0.85 - 0.002 * r->h);
  const bool biegung = r->Zwangart == RISS_ZWANG_BIEGUNG;
  const double fct = biegung ? ((0.24 * r->h + 2.6) / (0.4 * r->h + 1.0)) * 0.46 * r->kzt * k * fs
                             : 0.46 * r->kzt * k * fs * 0.6;
  const double f = biegung ? 0.22 : 0.5;
  r->fct_eff = fct;
  r->k = k;
  for (int i = 0; i < 2; ++i) {
    const StahlDaten& st = ms->stahl[r->Stahl];
    if (r->ds[i] < 0.001 || r->wk[i] * st.Es <= 0.0) continue;
    const double t = std::pow(std::pow(2.046 / (r->wk[i] * st.Es), p1) * r->ds[i] / fs, 1.0 / (p1 + p2));
    r->Act[i] = r->A;
    r->kc[i] = f;
    r->As_min[i] = f * fct * t * r->A;
  }
}

}  // namespace

void Init_Rissbreite(Rissbreite* r) {
  if (r != nullptr) *r = Rissbreite{};
}

const char* Riss_kzt_Meldung() { return " Rissnachweis: k╬\\zt╬r ?\n"_cp; }

int Calc_Mindestbewehrung_Riss(Rissbreite* r) {
  if (r == nullptr) return 0;
  Ergebnisse_Null(r);
  const StbMaterialSatz* ms = r->Materialsatz;
  if (ms == nullptr || ms->beton == nullptr || ms->stahl == nullptr || r->Stahl < 0 || r->Stahl >= ms->anzahl_stahl) {
    r->As_min[0] = -1.0;
    return 0;
  }
  if (ms->stahl[0].guete == GFK && r->Verfahren == 1) {
    r->As_min[0] = -1.0;
    return 0;
  }
  if ((r->Zwangart != RISS_ZWANG_BIEGUNG && r->Zwangart != RISS_ZWANG_ZENTRISCH) || r->Verfahren == 0) return 1;
  if (r->kzt < 0.001) {
    // fct,eff = kzt fctm would be 0 and every limit diameter infinite: refused
    r->As_min[0] = -1.0;
    return 0;
  }
  const int variante = Get_Riss_Variante(ms);
  const NachweisNorm n = Get_Nachweis_Norm(ms);
  double code = 0.0;
  if (r->Verfahren == 2) {
    Schiessl(r, variante);
  } else if (r->Verfahren == 3) {
    Noakowski(r, variante);
  } else if (variante == 4 || variante == 1) {
    code = Grenzdurchmesser_Neu(r, variante, n.na_de);
  } else if (variante == 3) {
    code = Grenzdurchmesser_Oenorm(r);
  } else if (r->Umwelt >= 0) {
    code = Grenzdurchmesser_Alt(r);
  } else {
    // DIN 1045 (7.88) with a crack width of the user has no table row
    code = RISS_CODE_TABELLE;
  }
  if (code < 0.0) r->As_min[0] = code;
  return 1;
}
