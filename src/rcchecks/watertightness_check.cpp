#include "rcchecks/watertightness_check.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "rcchecks/reinforcement_steps.h"
#include "rcdesign/gross_section.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/strain_state.h"

namespace {

constexpr double Tau = 1.1920928955078125e-7;
constexpr double Gross = 3.4028234663852886e38;
constexpr int GFK = 5;

}  // namespace

void Init_Dichtigkeitsnachweis(Dichtigkeitsnachweis* d) {
  if (d == nullptr) return;
  *d = Dichtigkeitsnachweis{};
  d->Erhoehung = 1;
}

int Calc_Dichtigkeit_Querschnitt(const StbMaterialSatz* ms, Dichtigkeitsnachweis* d) {
  if (d == nullptr) return 1;
  d->x = d->x0 = d->eps[0] = d->eps[1] = d->Ausnutzung = 0.0;
  const double h_mm = 10.0 * d->h;
  const double x_req = d->x_min >= h_mm - 0.001 ? h_mm : d->x_min;
  auto ende = [&]() -> int {
    if (d->x < -0.1) return d->As[0] < -0.1 ? 1 : 0;
    if (d->x < x_req && !(d->Zug_erlaubt != 0 && d->x < 0.001)) {
      d->As[0] = -1.0;
      return 1;
    }
    return d->As[0] < -0.1 ? 1 : 0;
  };
  if (d->x_min < 0.001) return ende();
  if (ms == nullptr || ms->beton == nullptr || ms->stahl == nullptr) {
    d->As[0] = -1.0;
    return 1;
  }
  for (int j = 0; j < ms->anzahl_stahl && j < 2; ++j)
    if (ms->stahl[j].guete == GFK) {
      d->As[0] = -1.0;
      return 1;
    }
  auto ctx = std::make_unique<StbQuerschnittKontext>();
  Init_StbQuerschnittKontext(ctx.get());
  double A = 0, I = 0, yc = 0, I2 = 0, Iyz = 0;
  Calc_Querschnittswerte(0, d->h, d->b, 0, 0, 0, 0, &A, &I, &yc, &I2, &Iyz);
  if (A <= 0.0 || Set_StbQuerschnittKontext(ctx.get(), 0, d->h, d->b, 0, 0, 0, 0, d->d[1], d->d[0], yc, ms) == 0) {
    d->As[0] = -1.0;
    return 1;
  }
  const double eps0 = ctx->Betongesetz.eps_0;
  const bool vordehnung = std::fabs(eps0) > 0.0;
  if (!vordehnung && std::fabs(d->N) < 0.001 && std::fabs(d->M) < 0.001) {
    d->x = -1.0;
    return ende();
  }
  // Cracking criterion: edge tension of the gross section against 0.7 fctm (with the depth
  // factor 1 + 0.13 √(100/h) for bending), kN/m².
  d->Ausnutzung = 2.0;
  const double fctm = ms->beton[0].fctm;
  if (d->Bemessung == 1 && d->Kriterium == 1 && d->Risskriterium != 0 && !vordehnung) {
    const double t = 700.0 * fctm;
    const double R = t * (1.0 + 0.13 * std::sqrt(100.0 / d->h));
    bool ungerissen = true;
    if (fctm > 1.4285714285714286e-6 && R > 0.001 && I > 0.0) {
      double u = d->k * (1e6 * std::fabs(d->M) * yc / I) / R + d->k * (1e4 * d->N / A) / t;
      if (u > 0.999 && u < 1.001) u = 1.0;
      d->Ausnutzung = u;
      ungerissen = u <= 1.0;
    }
    if (ungerissen) {
      d->x = d->x0 = h_mm;
      return ende();
    }
  }
  const double z[2] = {0.01 * (d->h - d->d[0]), 0.01 * d->d[1]};
  const double schritt = 0.1;
  for (int pass = 1;; ++pass) {
    if (pass > 1000 || d->As[0] + d->As[1] >= A) {
      d->As[0] = -2.0;
      return ende();
    }
    if (d->As[0] + d->As[1] < 0.001 && !vordehnung) Set_Erste_Bewehrung(d->N, d->M, A, I, yc, d->h, schritt, d->As);
    const double Aq[2] = {1e-4 * d->As[0], 1e-4 * d->As[1]};
    double e1 = 0, e2 = 0;
    const int rc = Calc_Dehnungszustand(ctx.get(), Aq, z, 2, d->N, d->M, 0, &e1, &e2);
    if (rc > 0) {
      if (d->Erhoehung == 0 || !Raise_By_Edges(e1, e2, vordehnung, schritt, d->As)) {
        d->As[0] = -1.0;
        d->x = 0.0;
        return 1;
      }
      continue;
    }
    if (vordehnung && d->As[0] + d->As[1] < 0.001 && Raise_By_Edges(e1, e2, false, schritt, d->As)) continue;
    if (std::fabs(e1 - e2) < 2.384185791015625e-7) e1 = e2 = 0.5 * (e1 + e2);
    double x;
    if (e1 > Tau)
      x = e2 <= Tau ? h_mm * e2 / (e2 - e1) : 0.0;
    else
      x = e2 >= Tau ? h_mm * e1 / (e1 - e2) : h_mm;
    d->x = x;
    d->eps[0] = std::fabs(e2) < Tau ? 0.0 : 1000.0 * e2;
    d->eps[1] = std::fabs(e1) < Tau ? 0.0 : 1000.0 * e1;
    if (pass == 1) d->x0 = x;
    if (d->Bemessung != 1 || x > h_mm - 0.001 || x < 0.001) break;
    if (x >= x_req || d->Erhoehung == 0) break;
    const double f = x_req / x >= 1.21 ? std::sqrt(x_req / x) : 1.1;
    auto mal = [&](double& As) { As = As < 0.001 ? schritt : As * f; };
    if (d->Symmetrisch != 0 || std::fabs(e1 - e2) < 2.842170943040401e-14) {
      mal(d->As[0]);
      mal(d->As[1]);
      if (d->Symmetrisch != 0) d->As[0] = d->As[1] = std::max(d->As[0], d->As[1]);
    } else {
      // the layer opposite a compressed edge is the tension layer that deepens the zone
      if (e1 < 1.4210854715202004e-14) mal(d->As[0]);
      if (e2 < 1.4210854715202004e-14) mal(d->As[1]);
    }
    if (d->Erhoehung == 2) break;
  }
  return ende();
}

int Calc_Dichtigkeitsnachweis(const DichtEingabe* e, const StbLastkombination* liste, int anzahl, int gruppe, int n,
                              double* As, DichtErgebnisse* out) {
  *out = DichtErgebnisse{};
  n = std::clamp(n, 1, DICHT_SLOTS);
  for (int k = 0; k < DICHT_SLOTS; ++k) out->Kombination[k] = -1;
  out->x_kleinst = out->x_groesst = -1.0;
  if (e == nullptr || e->Materialsatz == nullptr) return 0;
  const StbMaterialSatz* ms = e->Materialsatz;
  if (ms->neu == 0 || ms->en1992_2 != 0) return 0;
  if (e->Querschnittsart >= 1 && e->Querschnittsart <= 3) return 0;
  const bool zwei = e->Querschnittsart >= 5 && e->Querschnittsart <= 7 && n == 4;
  if (gruppe < 1) gruppe = 1;
  if (liste == nullptr || anzahl < 1 || (zwei && anzahl < gruppe)) {
    As[0] = -3.0;
    return 1;
  }
  auto richtung_von = [&](int j) { return zwei && (j % gruppe) >= gruppe / 2 ? 1 : 0; };
  auto fuellen = [&](int j, Dichtigkeitsnachweis* d) {
    Init_Dichtigkeitsnachweis(d);
    const int r = richtung_von(j);
    d->N = liste[j].N, d->M = liste[j].M;
    if (e->Lastmodus == 4 && liste[j].Weitere[0] > 0.001) d->N += liste[j].Weitere[1], d->M += liste[j].Weitere[2];
    d->b = e->b, d->h = e->h;
    d->d[0] = e->d[r][0], d->d[1] = e->d[r][1];
    d->Materialsatz = ms;
    d->Bemessung = e->Bemessung;
    d->Kriterium = e->Kriterium;
    d->Symmetrisch = e->Symmetrisch;
    d->Erhoehung = e->Erhoehung;
    d->Zug_erlaubt = e->Zug_erlaubt;
    d->Risskriterium = e->Risskriterium;
    d->x_min = e->Kriterium == 1 ? e->x_min * e->Abminderung : e->x_min;
    d->k = e->Kriterium == 1 ? e->k : 1.0;
    return 2 * r;
  };
  double anfang[DICHT_SLOTS] = {};
  for (int k = 0; k < n; ++k) anfang[k] = As[k];
  // Design phase.
  if (e->Bemessung == 1) {
    double start[DICHT_SLOTS];
    for (int k = 0; k < n; ++k) start[k] = As[k];
    for (int j = 0; j < anzahl; ++j) {
      Dichtigkeitsnachweis d{};
      const int s0 = fuellen(j, &d);
      if (s0 >= n) continue;
      d.As[0] = start[s0], d.As[1] = s0 + 1 < n ? start[s0 + 1] : 0.0;
      if (Calc_Dichtigkeit_Querschnitt(ms, &d) != 0) {
        As[0] = d.As[0] < -0.1 ? d.As[0] : -1.0;
        out->Kombination[0] = zwei ? j / gruppe : j;
        return 1;
      }
      for (int i = 0; i < 2 && s0 + i < n; ++i)
        if (d.As[i] > As[s0 + i]) {
          As[s0 + i] = d.As[i];
          out->Kombination[s0 + i] = zwei ? j / gruppe : j;
        }
    }
  }
  // Check phase with the final reinforcement.
  for (int k = 0; k < n; ++k) out->x[k] = Gross, out->Ausnutzung[k] = 0.0;
  for (int j = 0; j < anzahl; ++j) {
    Dichtigkeitsnachweis d{};
    const int s0 = fuellen(j, &d);
    if (s0 >= n) continue;
    d.Bemessung = e->Bemessung == 1 ? 1 : 0;
    d.Erhoehung = 0;
    d.As[0] = As[s0], d.As[1] = s0 + 1 < n ? As[s0 + 1] : 0.0;
    const int fehler = Calc_Dichtigkeit_Querschnitt(ms, &d);
    const bool zaehlt = d.x >= -0.1 && !(e->Zug_erlaubt != 0 && d.x < 0.001);
    if (fehler != 0 && e->Bemessung == 1) {
      As[0] = d.As[0] < -0.1 ? d.As[0] : -1.0;
      return 1;
    }
    if (!zaehlt) continue;
    const int seite[2] = {d.M > -0.001 ? s0 : -1, d.M < 0.001 && s0 + 1 < n ? s0 + 1 : -1};
    for (int k : seite) {
      if (k < 0) continue;
      if (d.x < out->x[k]) out->x[k] = d.x, out->Ausnutzung[k] = d.Ausnutzung;
      out->x0[k] = d.x0;
    }
  }
  bool gefunden = false;
  for (int k = 0; k < n; ++k) {
    if (out->x[k] >= Gross) out->x[k] = -1.0;
    if (out->x[k] > -0.1) {
      out->x_kleinst = gefunden ? std::min(out->x_kleinst, out->x[k]) : out->x[k];
      out->x_groesst = gefunden ? std::max(out->x_groesst, out->x[k]) : out->x[k];
      gefunden = true;
    }
    if (As[k] < anfang[k] + 0.001) out->Kombination[k] = -1;
  }
  return 0;
}
