/*
 * Designs the crack reinforcement of one force state by raising two layers until each given bar
 * diameter is permissible. `Calc_Rissbewehrung` clears the results, moves the input diameters out
 * of `Grenzwert` into the run state `Lauf` and takes the gross section values. For non-zero N or
 * M, `Lastteil` repeats passes: it solves the cracked strain state, finds steel stresses,
 * effective tension areas and a permissible value per layer by the record's method, and lets
 * `Anpassen` raise the layers. All steps share the record, and As[0] doubles as the failure code
 * that ends the chain. The minimum reinforcement for restraint runs after the load part, also when
 * that part failed.
 */
#include "rcchecks/crack_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "rcchecks/check_standard.h"
#include "rcchecks/crack_minimum_reinforcement.h"
#include "rcchecks/crack_width.h"
#include "rcchecks/limit_diameters.h"
#include "rcchecks/reinforcement_steps.h"
#include "rcdesign/gross_section.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/kernel_laws.h"
#include "rcdesign/strain_state.h"

namespace {

// Edge strains smaller than this in magnitude are set to zero before the steel stresses are taken.
constexpr double Klein = 1.192e-7;
// It is also the first reinforcement of an empty layer and the smallest raise of a filled one.
constexpr double Delta_A = 0.1;  // cm², raising step
// Grade code of a glass-fibre bar, compared with `guete` of the first steel of the set.
constexpr int GFK = 5;

// State of one call, read by every step. ds holds the diameters the caller passed in `Grenzwert`,
// because `Grenzwert` is overwritten with the permissible values.
struct Lauf {
  Rissnachweis* r = nullptr;
  int variante = 1;
  bool na_de = false;
  double A = 0, I = 0, zs = 0, h = 0, b = 0;
  double fck = 0, fctm = 0, Ecm = 0;
  double Es[2]{}, fyd[2]{};
  double ds[2]{};   // saved limit inputs
  // Replaced in `Calc_Rissbewehrung` from `Dauer`: 0.4, 0.6 or the user's factor.
  double kt = 0.4;
  // A layer without tension reuses the last eccentricity found for a stretched layer.
  double e_noak = 0.4;  // Noakowski's eccentricity, kept between passes
};

// Clears the load results after the load part has failed, so only its code in As[0] remains.
void Last_Null(Rissnachweis* r) {
  for (int i = 0; i < 2; ++i)
    r->Grenzwert[i] = r->Stababstand[i] = r->sigma_s[i] = r->sigma_sr[i] = r->wk_cal[i] = 0.0;
}

// Widths at the layers and the flange bounds of the effective areas.
double Breite(const Lauf& l, int i) {
  const Rissnachweis* r = l.r;
  // Kind 1: the top layer takes a[2] and the bottom layer the web width a[0]. Kind 2: the bottom
  // takes a[4], the top a[2]. Every other kind takes a[0].
  if (r->Querschnittsart == 1 && i == 1) return r->Abmessungen[2];
  if (r->Querschnittsart == 2) return i == 0 ? r->Abmessungen[4] : r->Abmessungen[2];
  return r->Abmessungen[0];
}

// Caps the effective depth hb by the flange. Kind 1: bottom min(h − a[3], hb), top min(a[3], hb).
// Kind 2: bottom min(a[5], hb), top min(a[3], hb). Example: kind 1, h = 60, a[3] = 15, hb = 12
// gives 12 at the bottom.
double Hoehe_Grenze(const Lauf& l, int i, double hb) {
  const Rissnachweis* r = l.r;
  const double h2 = r->Abmessungen[3], h3 = r->Abmessungen[5];
  if (r->Querschnittsart == 1) return i == 0 ? std::min(l.h - h2, hb) : std::min(h2, hb);
  if (r->Querschnittsart == 2) return i == 0 ? std::min(h3, hb) : std::min(h2, hb);
  return hb;
}

// Raising of layer i by the ratio q of given to permissible value (> 1).
void Erhoehen(const Lauf& l, int i, double q, int pass) {
  double& As = l.r->As[i];
  // An empty layer is not scaled. It gets one step Δ.
  if (As < 0.001) {
    As = Delta_A;
    return;
  }
  // Smallest factor is one step Δ: As = 2 cm² gives 1.05. From As = 100 cm² on, Δ/As is no longer
  // above 0.001 and the factor is 1.001.
  const double f0 = Delta_A / As < 0.001 ? 1.001 : 1.0 + Delta_A / As;
  double f;
  // Example: q = 4, As = 2 cm², A = 1200 cm². f0 = 1.05 is below √q = 2, so pass 1 takes 1.1.
  // Later passes take 1.5, because As is above 0.001 A = 1.2 cm². Otherwise the factor is √q.
  if (f0 > std::sqrt(q)) {
    f = f0;
  } else if (pass == 1 && q > 1.21) {
    f = 1.1;
  } else {
    f = std::sqrt(q);
    if (q > 2.25 && As > 0.001 * l.A) f = 1.5;
  }
  As *= f;
}

// Runs only for bending or centric restraint; for any other kind the results cleared by
// `Calc_Rissbewehrung` stay 0. The section enters as kind 0 with the gross values of the real,
// possibly flanged, section.
void Mindestbewehrung(Lauf& l) {
  Rissnachweis* r = l.r;
  if (r->Zwangart != 0 && r->Zwangart != 1) return;
  Rissbreite m{};
  Init_Rissbreite(&m);
  m.Querschnittsart = 0;
  m.Anzahl_Lagen = 2;
  m.Verfahren = r->Mindest_Verfahren;
  m.Umwelt = r->Umwelt;
  m.k_Modus = r->k_Modus;
  m.Zwangart = r->Zwangart;
  m.Verbund = r->Verbund;
  m.Platte = r->Platte;
  m.Mindestzugfestigkeit = r->Mindestzugfestigkeit;
  m.Langsam = r->Langsam;
  m.F = r->F;
  for (int i = 0; i < 2; ++i) {
    // The diameters given by the caller, not the permissible values of the load part.
    m.ds[i] = l.ds[i];
    m.c[i] = r->c[i];
    m.wk[i] = r->wk[i];
    m.d[i] = r->d[i];
  }
  m.kzt = r->kzt;
  m.b = l.b, m.h = l.h, m.A = l.A, m.I = l.I, m.zs = l.zs;
  m.Materialsatz = r->Materialsatz;
  // The return value is not read; a failure shows as a negative code in As_min[0].
  Calc_Mindestbewehrung_Riss(&m);
  for (int i = 0; i < 2; ++i) {
    r->As_min[i] = m.As_min[i];
    r->Act[i] = m.Act[i];
    r->Ac_eff_min[i] = m.Ac_eff[i];
    r->kc[i] = m.kc[i];
    r->Mcr[i] = m.Mcr[i];
    r->sigma_s_min[i] = m.sigma_s[i];
    r->phi_stern_min[i] = m.phi_stern[i];
    r->Regel_Mindest[i] = m.Regel[i];
  }
  r->Fortgesetzt_Mindest = m.Tabelle_Fortgesetzt;
  r->fct_eff_min = m.fct_eff;
  r->k_min = m.k;
  // On a code, only the code in As_min[0] is kept, and the details are cleared.
  if (r->As_min[0] < -0.1) {
    for (int i = 0; i < 2; ++i) {
      r->Act[i] = r->Ac_eff_min[i] = r->kc[i] = r->phi_stern_min[i] = 0.0;
      r->Regel_Mindest[i] = 0;
    }
    r->k_min = 0.0;
    return;
  }
  // Symmetric reinforcement: both layers take the larger minimum.
  if (r->Symmetrisch != 0) r->As_min[0] = r->As_min[1] = std::max(r->As_min[0], r->As_min[1]);
}

// Steps of the load part: what a step tells the pass loop.
enum Schritt { WEITER, FERTIG, FEHLER };

// f. Steel stresses of the layers from the strains of the edges.
void Stahlspannungen(const Lauf& l, StbQuerschnittKontext* ctx, const double z[2], double e_oben, double e_unten) {
  // Strains are stored in ‰, with index 0 at the bottom edge, as for the layers.
  Rissnachweis* r = l.r;
  r->eps[0] = 1000.0 * e_unten;
  r->eps[1] = 1000.0 * e_oben;
  // Depth in m, the unit of the bar heights z.
  const double hm = 0.01 * l.h;
  for (int i = 0; i < 2; ++i) {
    r->sigma_s[i] = 0.0;
    // A layer without reinforcement or without a diameter keeps σs = 0 and takes no part in the
    // later steps.
    if (r->As[i] <= 0.001 || l.ds[i] < 0.001) continue;
    // Linear between the edges: e_oben = −0.001, e_unten = 0.002, z = 0.55 m, h = 0.6 m give
    // 0.00175.
    const double eps = e_oben + (e_unten - e_oben) * z[i] / hm;
    // Layer 1 (bottom) takes `Stahlgesetz[1]` and layer 2 `Stahlgesetz[0]`; the law's stress is
    // scaled by 0.001.
    r->sigma_s[i] = 0.001 * Calc_Stahlspannung(&ctx->Stahlgesetz[i == 0 ? 1 : 0], &ctx->Betongesetz, eps);
  }
}

// g. Effective tension areas; the case and the factor of each layer, the height of the tension
// zone of the uncracked section.
void Wirksame_Zugflaechen(const Lauf& l, double e_oben, double e_unten, int fall[2], double faktor[2], double* ht_aus) {
  Rissnachweis* r = l.r;
  // Depth below edge 1 where the uncracked stress is zero: the expression reduces to zs − 0.01 N
  // I/(A M), clamped to [0, h]. With I ≤ 0 or M ≈ 0 it is −1, and ht falls back to 0.75 h.
  // Example: N = 0, zs = 30 gives x0 = 30.
  const double x0 = l.I > 0.0 && std::fabs(r->M) > 1e-9
                        ? std::clamp(l.h * (1000.0 * l.zs * r->M / l.I - 10.0 * r->N / l.A) / (1000.0 * l.h * r->M / l.I),
                                     0.0, l.h)
                        : -1.0;
  // Height of the uncracked tension zone below x0; for h = 60, x0 = 30 it is 30.
  const double ht = x0 < 0.0 ? 0.75 * l.h : l.h - x0;
  *ht_aus = ht;
  const double e_rand[2] = {e_unten, e_oben};  // the layer's own edge
  for (int i = 0; i < 2; ++i) {
    const double eigener = e_rand[i], anderer = e_rand[1 - i];
    // Both edges stretched: tension case with factor 1. Only the layer's own edge stretched:
    // bending, and the caller's factor 0.5 stays. Own edge not stretched: the case stays "none"
    // and the area 0.
    if (eigener > 0.0 && anderer > 0.0)
      fall[i] = RISS_FALL_ZUG, faktor[i] = 1.0;
    else if (eigener > 0.0 && anderer <= 0.0)
      fall[i] = RISS_FALL_BIEGUNG;
  }
  // Compression zone of the cracked section (from the compressed edge).
  const double ec = std::min(e_oben, e_unten), et = std::max(e_oben, e_unten);
  // Compression zone from the compressed edge: 0 when both edges are stretched, h when neither is.
  // Example: ec = −0.001, et = 0.003, h = 60 gives 15.
  const double x = ec < 0.0 && et > 0.0 ? l.h * (-ec) / (et - ec) : (ec >= 0.0 ? 0.0 : l.h);
  // Variant 3 with limit diameters takes b h/2 for bending and the whole gross area for tension,
  // without an effective depth.
  const bool oenorm1 = l.variante == 3 && r->Verfahren == RISS_GRENZDURCHMESSER;
  for (int i = 0; i < 2; ++i) {
    const double bi = Breite(l, i);
    double Ac = 0.0;
    if (oenorm1) {
      Ac = fall[i] == RISS_FALL_BIEGUNG ? bi * l.h / 2.0 : l.A;
    } else if (fall[i] != RISS_FALL_KEIN) {
      double hb;
      // Variants 4 and 1 take hc,ef from `Calc_hc_ef`. Other variants: tension min(2.5 d, h/2);
      // Schießl in bending min(2.5 d, ht/3); else min(2.5 d, h).
      if (l.variante == 4 || l.variante == 1)
        hb = Calc_hc_ef(l.variante, l.na_de ? 1 : 0, fall[i], l.h, r->d[i], x);
      else if (fall[i] == RISS_FALL_ZUG)
        hb = std::min(2.5 * r->d[i], l.h / 2.0);
      else if (r->Verfahren == RISS_SCHIESSL)
        hb = std::min(2.5 * r->d[i], ht / 3.0);
      else
        hb = std::min(2.5 * r->d[i], l.h);
      Ac = Hoehe_Grenze(l, i, hb) * bi;
    }
    r->Ac_eff[i] = Ac;
  }
}

// h. The limit diameter of layer i; false when the table fails (code in As[0]). A layer whose
// reinforcement the table raises sets *anheben.
bool Lage_Grenzdurchmesser(const Lauf& l, int i, double s, const int fall[2], double ht, double fct_last, double* wert,
                           bool* anheben) {
  Rissnachweis* r = l.r;
  GrenzdurchmesserLage g{};
  g.variante = l.variante;
  g.na_de = l.na_de ? 1 : 0;
  g.sigma_s = s;
  g.wk = r->wk[i];
  g.As = r->As[i];
  g.Ac_eff = r->Ac_eff[i];
  g.d = r->d[i];
  g.b = Breite(l, i);
  g.h = l.h;
  g.A = l.A;
  g.Es = l.Es[i];
  g.fct_eff = fct_last;
  g.kt = l.kt;
  g.kzt0 = r->kzt0;
  g.fyd = l.fyd[i];
  g.umwelt = r->Umwelt;
  g.ds = l.ds[i];
  g.zug = fall[i] == RISS_FALL_ZUG ? 1 : 0;
  // EN 1992-1-1 (7.2) with the mean stress of the section for kc; hcr of the uncracked state
  const double sc = -10.0 * r->N / l.A;
  // Example: N = −500 kN, A = 1200 cm² give sc = 4.17. With h = 60, k1 = 1.5, and with fct = 3.0,
  // kc = 0.4 (1 − 4.17/4.5) ≈ 0.03.
  const double k1 = sc > 0.0 ? 1.5 * l.h / std::min(l.h, 100.0) : 2.0 / 3.0;
  g.kc = std::clamp(0.4 * (1.0 - sc / (k1 * fct_last)), 0.0, 1.0);
  // In tension the whole depth cracks; otherwise the uncracked tension zone ht is taken.
  g.hcr = g.zug ? l.h : ht;
  double phi = 0, f = 1, abstand = 0, sigma = s;
  bool fortgesetzt = false;
  // Negative result: the table failed. 1: the table asks for As times f, and the pass restarts
  // without adjustment. Otherwise the layer's limit diameter and results are taken.
  const int rc2 = Calc_Grenzdurchmesser(&g, &phi, &f, &abstand, &sigma, &fortgesetzt);
  if (rc2 < 0) {
    r->As[0] = RISS_CODE_TABELLE;
    return false;
  }
  if (rc2 == 1) {
    r->As[i] *= f;
    *anheben = true;
    return true;
  }
  r->sigma_s[i] = sigma;
  r->Stababstand[i] = abstand;
  r->Fortgesetzt_Last[i] = fortgesetzt ? 1 : 0;
  *wert = phi;
  r->fct_eff_last = fct_last;
  return true;
}

// h. The crack width calculated to the standard for layer i.
void Lage_Berechnung(const Lauf& l, int i, double s, double e_oben, double e_unten, double fct_last, double* wert) {
  Rissnachweis* r = l.r;
  RissbreiteLage g{};
  g.variante = l.variante;
  g.na_de = l.na_de ? 1 : 0;
  // The glass-fibre bond factors follow the first steel of the set for both layers.
  g.gfk = r->Materialsatz->stahl[0].guete == GFK ? 1 : 0;
  g.sigma_s = s;
  g.As = r->As[i];
  g.Ac_eff = r->Ac_eff[i];
  g.ds = l.ds[i];
  g.c = r->c[i];
  g.wk = r->wk[i];
  g.Es = l.Es[i];
  g.Ecm = l.Ecm;
  g.fct_eff = fct_last;
  g.kt = l.kt;
  g.verbund = r->Verbund;
  g.eps1 = e_oben, g.eps2 = e_unten;
  const NadEc2* nad = r->Materialsatz->nad;
  // k3 and k4 come from the set's national-annex data, else 3.4 and 0.425.
  g.k3 = nad != nullptr ? nad->k3_riss : 3.4;
  g.k4 = nad != nullptr ? nad->k4_riss : 0.425;
  RissbreiteErgebnis e{};
  // When the layer has no stress, area or effective area, wert stays 0 and `Anpassen` skips the
  // layer.
  if (Calc_Rissbreite_Norm(&g, &e) == 0) {
    *wert = e.phi_zul;
    r->wk_cal[i] = e.wk;
    r->eps_diff[i] = e.eps_diff;
    r->sr_max[i] = e.sr_max;
    r->sigma_sr[i] = e.sigma_sr;
  }
  r->fct_eff_last = fct_last;
}

// h. Schießl's permissible diameter of layer i.
void Lage_Schiessl(const Lauf& l, int i, double s, const double faktor[2], double* wert) {
  Rissnachweis* r = l.r;
  // Schießl: crack width from the bond law and the tension stiffening
  const double fct = 0.24 * r->kzt0 * std::pow(l.fck, 2.0 / 3.0);
  const double rho = r->As[i] / l.A;
  // 0.2 in bending (factor 0.5), 0.5 in tension (factor 1).
  const double sf = faktor[i] <= 0.99 ? 0.2 : 0.5;
  double sigma_sr = rho > 0.0 ? sf * fct / rho : 0.0;
  double rho_s = rho * l.A / r->Ac_eff[i];
  // If the cracking stress would exceed σs, ρs is taken as the ratio that makes them equal, and
  // σsr = σs.
  if (sigma_sr > s) {
    rho_s = sf * fct / s * l.A / r->Ac_eff[i];
    sigma_sr = s;
  }
  // Without reinforcement the steel stress and the gross ratio are used.
  if (sigma_sr < 0.001) sigma_sr = s, rho_s = rho;
  const double beta = r->Verbund == 0 ? 1.0 : 0.5;
  // Long-term 0.5, short-term 1.0, else the user's factor; these differ from the kt of `Lauf`.
  const double kt = r->Dauer == 0 ? 0.5 : (r->Dauer == 1 ? 1.0 : r->kt_Benutzer);
  const double xx = std::min(0.6, sigma_sr * sigma_sr * beta * kt / (s * s));
  const double E = l.Es[i] / (1.7 * (1.0 - xx) * s);
  const double tau = r->Verbund == 0 ? 0.8 : 1.6;
  const double k = faktor[i];
  *wert = std::clamp(4.0 * rho_s * (r->wk[i] * E - 50.0) / (tau * k), 1.0, 60.0);
  r->wk_cal[i] = (k * l.ds[i] * tau / (4.0 * rho_s) + 50.0) / E;
  r->sigma_sr[i] = sigma_sr;
  r->fct_eff_last = fct;
}

// h. Noakowski's permissible diameter of layer i.
void Lage_Noakowski(Lauf& l, int i, double s, const int fall[2], double* wert) {
  Rissnachweis* r = l.r;
  // Example: h = 50 cm gives kh = 0.75. Above 100 cm kh stays 0.65, the value the formula reaches
  // at 100.
  const double fs = std::pow(l.fck + 5.0, 2.0 / 3.0);
  const double kh = l.h > 100.0 ? 0.65 : 0.85 - 0.002 * l.h;
  double e = 0.0, f = 0.5;
  if (fall[i] != RISS_FALL_KEIN) {
    if (std::fabs(r->M) >= 0.001) {
      const double q = 0.01 * r->N * l.h;
      // Eccentricity M/(N h) with h in m. For N = 0 it is huge, so the bending branch is taken.
      e = std::fabs(q) > 0.0 ? std::fabs(r->M / q) : 3.4e38;
    }
    l.e_noak = e;
  } else {
    e = l.e_noak;
  }
  // 0.5 for a nearly centric force, 0.22 otherwise.
  f = e < 0.01 ? 0.5 : 0.22;
  // 6e + 1 near zero would divide by zero; the layer keeps wert 0.
  if (std::fabs(6.0 * e + 1.0) <= 0.001) return;
  const double g = (0.24 * l.h + 2.6) / (0.4 * l.h + 1.0);
  // Moves from 0.6 at e = 0 toward g for large e: tensile strength under bending exceeds that
  // under centric tension.
  const double fct = ((g * 6.0 * e + 0.6) / (6.0 * e + 1.0)) * fs * r->kzt0 * 0.46 * kh;
  // Keeps the smallest value found so far in this call, across layers and passes.
  r->fct_eff_last = r->fct_eff_last > 0.001 ? std::min(r->fct_eff_last, fct) : fct;
  const double rho = r->As[i] / l.A;
  double sigma_sr = rho > 0.0 ? f * fct / rho : 0.0, s0, cs;
  // Three cases: no reinforcement takes σs; σsr up to σs takes s0 = 0.75 σsr; a larger σsr is cut
  // to σs with cs = 1.
  if (sigma_sr < 0.001) {
    sigma_sr = s, s0 = 0.75 * s, cs = 0.75;
  } else if (sigma_sr <= s) {
    s0 = 0.75 * sigma_sr, cs = 0.75;
  } else {
    sigma_sr = s, s0 = s, cs = 1.0;
  }
  const double ds = s - 0.56 * s0;
  // The layer keeps wert 0 when the stress difference vanishes.
  if (ds <= 0.001) return;
  const double E = l.Es[i] / (4.65 * cs);
  const double p1 = r->Verbund == 0 ? 1.12 : 1.02, p2 = r->Verbund == 0 ? 0.88 : 0.98;
  *wert = std::clamp(std::pow(r->wk[i] * E / ds, p1) * std::pow(sigma_sr, -p2) * fs, 1.0, 60.0);
  r->wk_cal[i] = (ds / E) * std::pow(std::pow(sigma_sr, p2) / fs * l.ds[i], 1.0 / p1);
  r->sigma_sr[i] = sigma_sr;
}

// h. Permissible values per layer; false when the table of limit diameters fails.
bool Zulaessige_Werte(Lauf& l, double e_oben, double e_unten, const int fall[2], const double faktor[2], double ht,
                      double fct_last, double wert[2], bool* anheben) {
  Rissnachweis* r = l.r;
  for (int i = 0; i < 2; ++i) {
    const double s = r->sigma_s[i];
    r->Fortgesetzt_Last[i] = 0;
    // Noakowski and the strain method need no effective area; every other method skips a layer
    // without one.
    if (s < 0.001 || (r->Ac_eff[i] < 0.001 && r->Verfahren != RISS_NOAKOWSKI && r->Verfahren != RISS_DEHNUNG)) continue;
    switch (r->Verfahren) {
      case RISS_DEHNUNG:
        // A limit steel strain in ‰: for this method the value given in `Grenzwert` is taken as
        // the permitted strain (q = wert/ds in `Anpassen`).
        wert[i] = 1000.0 * s / l.Es[i];
        break;
      case RISS_GRENZDURCHMESSER:
        if (!Lage_Grenzdurchmesser(l, i, s, fall, ht, fct_last, &wert[i], anheben)) return false;
        break;
      case RISS_BERECHNUNG:
        Lage_Berechnung(l, i, s, e_oben, e_unten, fct_last, &wert[i]);
        break;
      case RISS_SCHIESSL:
        Lage_Schiessl(l, i, s, faktor, &wert[i]);
        break;
      case RISS_NOAKOWSKI:
        Lage_Noakowski(l, i, s, fall, &wert[i]);
        break;
      default:
        break;
    }
  }
  return true;
}

// i. Adjustment: raises the layers whose value exceeds the permissible one.
Schritt Anpassen(const Lauf& l, const double wert[2], int pass) {
  Rissnachweis* r = l.r;
  // Adjustment 0 only checks; the given reinforcement is kept.
  if (r->Anpassung == 0) return FERTIG;
  bool erhoeht = false;
  for (int i = 0; i < 2; ++i) {
    if (wert[i] <= 0.001) continue;
    double q;
    if (r->Verfahren == RISS_DEHNUNG) {
      q = l.ds[i] > 0.0 ? wert[i] / l.ds[i] : 0.0;
    } else {
      // A permissible diameter below 1 mm cannot be met by raising, so the run ends with −1.
      if (wert[i] < 1.0) {
        r->As[0] = -1.0;
        return FEHLER;
      }
      // Given over permissible: ds = 16, wert = 12 give q = 1.33 and a raise.
      q = l.ds[i] / wert[i];
    }
    if (q > 1.0000001) {
      Erhoehen(l, i, q, pass);
      erhoeht = true;
    }
  }
  if (!erhoeht) return FERTIG;
  if (r->Symmetrisch != 0) r->As[0] = r->As[1] = std::max(r->As[0], r->As[1]);
  // Adjustment 2 raises once and stops.
  if (r->Anpassung == 2) return FERTIG;
  return WEITER;
}

// The load part; false when it failed (code in As[0]).
bool Lastteil(Lauf& l) {
  Rissnachweis* r = l.r;
  const StbMaterialSatz* ms = r->Materialsatz;
  // Circles and rings, and kinds outside 0 to 2, have no effective areas here.
  if (r->Querschnittsart == 3 || r->Querschnittsart < 0 || r->Querschnittsart > 2) {
    r->As[0] = -1.0;
    return false;
  }
  if (ms->stahl[0].guete == GFK && r->Verfahren == RISS_GRENZDURCHMESSER) {
    r->As[0] = -1.0;
    return false;
  }
  auto ctx = std::make_unique<StbQuerschnittKontext>();
  Init_StbQuerschnittKontext(ctx.get());
  const double* a = r->Abmessungen;
  // The top axis distance d[1] is passed before the bottom one d[0].
  if (Set_StbQuerschnittKontext(ctx.get(), r->Querschnittsart, l.h, a[0], a[3], a[2], a[5], a[4], r->d[1], r->d[0],
                                l.zs, ms) == 0) {
    r->As[0] = -1.0;
    return false;
  }
  const double eps0 = ctx->Betongesetz.eps_0;
  // With a prestrain, an empty section gets no first reinforcement from the forces; the step after
  // the strain state decides.
  const bool vordehnung = std::fabs(eps0) > 0.0;
  // Bars: layer 1 at the bottom (law of the lower bar), layer 2 at the top.
  const double z[2] = {0.01 * (l.h - r->d[0]), 0.01 * r->d[1]};
  const double fct_last = r->kzt0 * l.fctm;
  for (int pass = 1;; ++pass) {
    if (pass > 999) {
      r->As[0] = -2.0;
      return false;
    }
    // Reinforcement reaching the gross area cannot converge, so the run fails with −2.
    if (r->As[0] + r->As[1] >= l.A) {
      r->As[0] = -2.0;
      return false;
    }
    if (r->As[0] + r->As[1] < 0.001 && !vordehnung) Set_Erste_Bewehrung(r->N, r->M, l.A, l.I, l.zs, l.h, Delta_A, r->As);
    // cm² to m² for the strain solver.
    const double Aq[2] = {1e-4 * r->As[0], 1e-4 * r->As[1]};
    double e_oben = 0, e_unten = 0;
    const int rc = Calc_Dehnungszustand(ctx.get(), Aq, z, 2, r->N, r->M, 0, &e_oben, &e_unten);
    // No strain state for this reinforcement. With adjustment, one step is added on the side of
    // each stretched edge and the pass repeats.
    if (rc > 0) {
      if (r->Anpassung == 0) {
        r->As[0] = -1.0;
        return false;
      }
      if (!Raise_By_Edges(e_oben, e_unten, vordehnung, Delta_A, r->As)) {
        r->As[0] = -1.0;
        return false;
      }
      continue;
    }
    // Prestrained but empty section: a step is added where an edge is stretched, and the pass
    // repeats.
    if (r->As[0] + r->As[1] < 0.001 && vordehnung && Raise_By_Edges(e_oben, e_unten, false, Delta_A, r->As)) continue;
    // f. Steel stresses.
    if (std::fabs(e_oben) < Klein) e_oben = 0.0;
    if (std::fabs(e_unten) < Klein) e_unten = 0.0;
    Stahlspannungen(l, ctx.get(), z, e_oben, e_unten);
    // Neither layer is in tension: no crack check is needed, and the reinforcement stays as it is.
    if (r->sigma_s[0] < 0.001 && r->sigma_s[1] < 0.001) return true;
    // g. Effective tension areas.
    double faktor[2] = {0.5, 0.5};
    int fall[2] = {RISS_FALL_KEIN, RISS_FALL_KEIN};
    double ht = 0.0;
    Wirksame_Zugflaechen(l, e_oben, e_unten, fall, faktor, &ht);
    // h. Permissible values per layer.
    double wert[2] = {0, 0};
    bool anheben = false;
    if (!Zulaessige_Werte(l, e_oben, e_unten, fall, faktor, ht, fct_last, wert, &anheben)) return false;
    for (int i = 0; i < 2; ++i) r->Grenzwert[i] = wert[i];
    // The table raised a layer; the new state is solved before any adjustment.
    if (anheben) {
      if (r->Symmetrisch != 0) r->As[0] = r->As[1] = std::max(r->As[0], r->As[1]);
      continue;
    }
    // i. Adjustment.
    const Schritt schritt = Anpassen(l, wert, pass);
    if (schritt != WEITER) return schritt == FERTIG;
  }
}

}  // namespace

int Calc_Rissbewehrung(int neu, Rissnachweis* r) {
  // A missing record gives 1 with no code written.
  if (r == nullptr) return 1;
  const StbMaterialSatz* ms = r->Materialsatz;
  if (ms == nullptr || ms->beton == nullptr || ms->stahl == nullptr || ms->anzahl_stahl < 1) {
    r->As[0] = -1.0;
    return 1;
  }
  Lauf l;
  l.r = r;
  // neu = 0 selects variant 0 whatever the set.
  l.variante = neu == 0 ? 0 : Get_Riss_Variante(ms);
  l.na_de = Get_Nachweis_Norm(ms).na_de;
  for (int i = 0; i < 2; ++i) {
    // Grenzwert holds the given diameters on entry and the permissible values on return.
    l.ds[i] = r->Grenzwert[i];
    r->Grenzwert[i] = 0.0;
    r->sigma_s[i] = r->As_min[i] = r->Act[i] = r->Ac_eff_min[i] = r->kc[i] = 0.0;
    r->Mcr[i] = r->sigma_s_min[i] = r->Ac_eff[i] = r->eps[i] = 0.0;
    r->Stababstand[i] = r->sigma_sr[i] = r->wk_cal[i] = r->eps_diff[i] = r->sr_max[i] = 0.0;
    r->Fortgesetzt_Last[i] = 0;
    // Both layers take Es and fyd of the set's first steel.
    const StahlDaten& st = ms->stahl[0];
    l.Es[i] = st.Es;
    l.fyd[i] = st.fyd;
  }
  r->fct_eff_min = r->k_min = r->fct_eff_last = 0.0;
  r->Fortgesetzt_Mindest = 0;
  // Variants 0 and 3 know only methods up to Noakowski; the others fall back to limit diameters.
  if ((l.variante == 0 || l.variante == 3) && r->Verfahren > RISS_NOAKOWSKI) r->Verfahren = RISS_GRENZDURCHMESSER;
  if (r->Querschnittsart >= 5 && r->Querschnittsart <= 7) r->Querschnittsart = 0;
  double* a = r->Abmessungen;
  // Flanges count up to 3 axis distances beyond the web. Example: web a[0] = 30, flange a[2] =
  // 200, d[1] = 5 give a[2] = 45.
  if (r->Querschnittsart == 1 || r->Querschnittsart == 2) {
    // Flange widths that take part: at most 3 axis distances beyond the web
    if (a[2] > a[0] + 3.0 * r->d[1])
      a[2] = a[0] + 3.0 * r->d[1];
    else
      a[0] = std::min(a[0], a[2] + 3.0 * r->d[0]);
    if (r->Querschnittsart == 2) a[4] = std::min(a[4], a[0] + 3.0 * r->d[0]);
  }
  // a[1] is the depth and a[0] the width of the web.
  l.h = a[1];
  l.b = a[0];
  double I2 = 0, Iyz = 0;
  Calc_Querschnittswerte(r->Querschnittsart, a[1], a[0], a[3], a[2], a[5], a[4], &l.A, &l.I, &l.zs, &I2, &Iyz);
  const BetonDaten& c = ms->beton[0];
  l.fck = c.fck, l.fctm = c.fctm, l.Ecm = c.Ecm;
  l.kt = r->Dauer == 0 ? 0.4 : (r->Dauer == 1 ? 0.6 : r->kt_Benutzer);
  bool ok = true;
  // Without forces the load part is skipped, and only the minimum reinforcement is computed.
  if (std::fabs(r->N) >= 0.001 || std::fabs(r->M) >= 0.001) {
    if (l.A <= 0.0)
      r->As[0] = -1.0, ok = false;
    else
      ok = Lastteil(l);
  }
  if (!ok || r->As[0] < -0.1) Last_Null(r);
  Mindestbewehrung(l);
  // Only a code of the load part in As[0] gives 1; a code of the minimum part shows only in
  // As_min[0].
  return r->As[0] < -0.1 ? 1 : 0;
}
