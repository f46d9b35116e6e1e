// Fatigue check of a section: stress ranges of the longitudinal reinforcement and the concrete
// criterion over a group of load states, on the section kernel's strain states.
#include "rcchecks/fatigue_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "rcchecks/check_standard.h"
#include "rcchecks/reinforcement_steps.h"
#include "rcchecks/schubbemessung.h"
#include "rcchecks/shear_design.h"
#include "rcdesign/gross_section.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/kernel_laws.h"
#include "rcdesign/section_buildup.h"
#include "rcdesign/strain_state.h"

namespace {

constexpr double GROSS = 3.4028235e+38;  // start of the running extremes
constexpr int GFK = 5;

// Marks failure with −1 in both layers and returns true, so a group returns it directly as its
// failed result.
bool Fehlgeschlagen(Schwingnachweis* s) {
  s->As1 = s->As2 = -1.0;
  for (int i = 0; i < 2; ++i) s->sigma_max[i] = s->sigma_min[i] = 0.0;
  return true;
}

// Raising factor of a layer whose range ratio r exceeds 1 (first iteration: 1.1 above 1.21;
// later: 1.5 above 2.25 when the layer holds more than 0.1 % of the gross area; else √r, at
// least one step Δ).
double Faktor(double As, double r, double schritt, double Ac, bool erste) {
  // Example: r = 4, As = 2 cm², step 0.1, Ac = 1000 cm². fmin = 1.05, √r = 2. The first iteration
  // gives 1.1; later ones give 1.5, since As > 1 cm².
  const double fmin = schritt / As >= 0.0009999999999998899 ? schritt / As + 1.0 : 1.001;
  const double q = std::sqrt(r);
  if (fmin > q) return fmin;
  if (erste && r > 1.21) return 1.1;
  if (r > 2.25 && As > 0.001 * Ac) return 1.5;
  return q;
}

// ν′ of the strut under fatigue (EN 1992-1-1 6.8.7 (3): ν of 6.2.2 (6), with the German annex
// ν1 of 6.2.3 (3); DIN 1045-1: 0.75), times η1.
double Nu_Strich(const StbMaterialSatz* ms) {
  // Without an EN standard or national-annex data, 0.75 η1. Form 1 takes the annex value as given,
  // otherwise value (1 − 0.004 fck): for 0.6 and fck = 30 it is 0.528.
  const NachweisNorm n = Get_Nachweis_Norm(ms);
  const double eta1 = ms->beton[0].eta1 > 0 ? ms->beton[0].eta1 : 1.0, fck = ms->beton[0].fck;
  if (!n.en || ms->nad == nullptr) return 0.75 * eta1;
  const double wert = n.na_de ? ms->nad->nu1 : ms->nad->nu_v;
  const int form = n.na_de ? ms->nad->form_nu1 : ms->nad->form_nu_v;
  return (form == 1 ? wert : wert * (1.0 - 0.004 * fck)) * eta1;
}

// The shear part of one group: the link stress range against its permitted range (6.71) and
// the strut (6.8.7 (3)), or for members without links the shear criterion of 6.8.7 (4).
void Schub_Ermuedung(Schwingnachweis* s, int art, double Ac, double I, double zs, double gF) {
  const StbMaterialSatz* ms = s->Materialsatz;
  const double* a = s->Abmessungen;
  Schubbemessung sb;
  Init_Schubbemessung(&sb);
  // A circle is taken as the square of its area: side and axis distances times √π.
  const bool kreis = art == 3;
  const double f = kreis ? 1.7724538509055159 : 1.0;
  sb.Querschnittsart = kreis ? 0 : art;
  // Plate kinds 5 and 7 are designed as member kind 2.
  if (s->Querschnittsart == 5 || s->Querschnittsart == 7) sb.Bauteilart = 2;
  else sb.Bauteilart = s->Bauteilart;
  const double h = f * a[0];
  const double d_u = f * s->d[0], d_o = f * s->d[1];
  if (kreis) {
    sb.h = sb.bw = sb.b = h;
  } else {
    sb.h = a[0], sb.bw = a[1], sb.hf = a[2], sb.b = a[3], sb.hf2 = a[4], sb.b2 = a[5];
  }
  sb.A = Ac, sb.I = I, sb.zs = zs;
  sb.d1 = d_u, sb.d2 = d_o;
  sb.x_Grenze = 1, sb.vmin_Ein = 1, sb.Mindestbewehrung = 0, sb.Unbewehrt_Rho = 0, sb.Fuge = 0;
  sb.Buegelstahl = s->Buegelstahl, sb.alpha = s->alpha, sb.theta_user = std::round(s->theta_user);
  sb.Vereinfachter_Winkel = s->Vereinfachter_Winkel, sb.cv_l = s->cv_l;
  sb.Materialsatz = ms;
  const double asw = std::max(0.0, s->asw);
  sb.asw_vorh = asw;
  std::vector<double> faktor(static_cast<std::size_t>(s->n)), VRd_c(faktor.size()), VRd_max(faktor.size());
  // Per state the tension reinforcement and depth: positive M the bottom layer, negative M the
  // top, pure tension both layers with d reduced by both axis distances, otherwise none with d =
  // h.
  for (int k = 0; k < s->n; ++k) {
    double N = s->N[k], M = s->M[k];
    if (M > 0.001) {
      sb.Asl = s->As1, sb.d = h - d_u;
    } else if (M < -0.001) {
      sb.Asl = s->As2, sb.d = h - d_o;
    } else if (N > 0.001) {
      sb.Asl = s->As1 + s->As2, sb.d = h - d_u - d_o, M = 0;
    } else {
      sb.Asl = 0, sb.d = h;
    }
    sb.xi = sb.zeta = 0;
    sb.VEd = sb.VEd_s = s->V[k], sb.NEd = N, sb.MEd = M;
    // A state that cannot be designed marks the links −1 and ends the shear part.
    if (Calc_Schubbemessung(1, &sb) & SCHUB_NICHT_BEMESSEN) {
      s->asw = -1.0;
      s->sigma_sw[0] = s->sigma_sw[1] = 0.0;
      return;
    }
    // 6.8.2 (3): tan θfat = √tan θ ≤ 1.
    const double tan_t = std::tan(sb.theta * 3.14159265358979323846 / 180.0);
    // Example: θ = 21.8°, tan 0.4, gives tan θfat = 0.632 and cot θfat = 1.58. Values of 1 or more
    // are kept; near-zero ones give 0.
    const double tan_fat = tan_t >= 1 ? tan_t : (tan_t <= 1.0000000000000002e-06 ? 0.0 : std::sqrt(tan_t));
    const double alpha = sb.alpha < 0.057295779513082325 ? 90.0 : sb.alpha;
    const double cot_fat = tan_fat > 0 ? 1.0 / tan_fat : 0.0;
    // (cot θfat + cos α) z; dividing V by it and asw gives the link stress.
    faktor[static_cast<std::size_t>(k)] = (cot_fat + std::cos(alpha * 3.14159265358979323846 / 180.0)) * sb.z;
    VRd_c[static_cast<std::size_t>(k)] = sb.VRd_c;
    VRd_max[static_cast<std::size_t>(k)] = sb.VRd_max;
  }
  // Limit of the right-hand side: 0.9 below C55, else 0.8, each with a small tolerance.
  const double grenze = ms->beton[0].fck < 54.9 ? 0.901 : 0.801;
  if (asw > 0.001) {
    const double nu = Nu_Strich(ms), fcd = ms->beton[0].fcd;
    double sw_max = -GROSS, sw_min = GROSS, cw_max = -GROSS, cw_min = GROSS;
    for (int k = 0; k < s->n; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      const double V = std::fabs(s->V[k]);
      const double sw = V < 0.001 || faktor[i] <= 0 ? 0.0 : 1000 * V / (faktor[i] * asw);
      // Strut stress as the share V/VRd,max of the strut's resistance ν fcd.
      const double cw = V < 0.001 || VRd_max[i] <= 0 ? 0.0 : V / VRd_max[i] * fcd * nu;
      sw_max = std::max(sw_max, sw), sw_min = std::min(sw_min, sw);
      cw_max = std::max(cw_max, cw), cw_min = std::min(cw_min, cw);
    }
    if (s->Stahl_Ein) {
      s->sigma_sw[0] = sw_max * gF, s->sigma_sw[1] = sw_min * gF;
      // Link range over the permitted range.
      const double r = s->dsigma_Rsk_w > 0 ? (sw_max - sw_min) * gF / s->dsigma_Rsk_w : 0.0;
      if ((s->Modus == 1 || s->Modus == 2) && r > 1) {
        // Raising the links by r brings the range to the limit; the reported stresses are scaled
        // back by the same r.
        s->asw = r * asw;
        s->sigma_sw[0] /= r, s->sigma_sw[1] /= r;
      }
    }
    if (s->Beton_Ein && nu > 0 && s->fcd_fat > 0) {
      // E = σmax/(ν fcd,fat) and S = 0.5 + 0.45 σmin/(ν fcd,fat); an S above the limit gives −1 as
      // the ratio.
      const double f = nu * s->fcd_fat, E = cw_max / f, S = 0.5 + 0.45 * cw_min / f;
      double q = S > grenze ? -1.0 : E / S;
      // Ratios just above 1 count as 1.
      if (q > 1 && q < 1.001) q = 1.0;
      s->Schub_Beton[0] = q, s->Schub_Beton[1] = E, s->Schub_Beton[2] = S;
      s->Schub_Werte[0] = cw_min, s->Schub_Werte[1] = cw_max;
    }
    return;
  }
  if (!s->Beton_Ein) return;
  // Without the simplified check, the member without links cannot be checked and is marked −1.
  if (!s->Vereinfacht) {
    s->Schub_Beton[0] = s->Schub_Beton[1] = s->Schub_Beton[2] = -1.0;
    return;
  }
  // 6.8.7 (4): members without shear reinforcement.
  int kg = 0, kk = 0;
  // The largest and the smallest shear force over the states.
  for (int k = 1; k < s->n; ++k) {
    if (s->V[k] > s->V[kg]) kg = k;
    if (s->V[k] < s->V[kk]) kk = k;
  }
  // The larger magnitude becomes Vmax, the other Vmin.
  int imax = std::fabs(s->V[kg]) >= std::fabs(s->V[kk]) ? kg : kk, imin = imax == kg ? kk : kg;
  double Vmax = s->V[imax], Vmin = s->V[imin];
  double c_max = VRd_c[static_cast<std::size_t>(imax)], c_min = VRd_c[static_cast<std::size_t>(imin)];
  // A missing VRd,c takes the other state's value.
  if (c_max < 0.001) c_max = c_min;
  if (c_min < 0.001) c_min = c_max;
  s->Schub_Werte[0] = Vmin, s->Schub_Werte[1] = Vmax, s->Schub_Werte[2] = c_min, s->Schub_Werte[3] = c_max;
  if (std::fabs(Vmax - Vmin) < 0.001 || c_max < 0.001) return;
  double q, links, rechts;
  // Opposite signs: |Vmax|/VRd,c over 0.5 − |Vmin|/VRd,c; −1 once the right side would reach 0.
  if (Vmax * Vmin < 0) {  // (6.80)
    links = std::fabs(Vmax) / c_max;
    rechts = 0.5 - std::fabs(Vmin) / c_min;
    q = std::fabs(Vmin) / c_min > 0.499 ? -1.0 : links / rechts;
  } else if (Vmin / Vmax >= 0.999) {
    links = rechts = q = 0.0;
  } else {  // (6.79)
    links = std::fabs(Vmax) / c_max;
    rechts = 0.5 + 0.45 * std::fabs(Vmin) / c_min;
    q = rechts > grenze ? -1.0 : links / rechts;
  }
  if (q > 1 && q < 1.001) q = 1.0;
  s->Schub_Beton[0] = q, s->Schub_Beton[1] = links, s->Schub_Beton[2] = rechts;
}

}  // namespace

void Init_Schwingnachweis(Schwingnachweis* s) {
  if (s == nullptr) return;
  *s = Schwingnachweis{};
  // Defaults: raising mode 1, steel and concrete on, γF,fat = 1, links at 90°, link steel 2.
  s->Modus = 1;
  s->Stahl_Ein = s->Beton_Ein = 1;
  s->gamma_F_fat = 1.0;
  s->alpha = 90.0;
  s->Buegelstahl = 2;
}

// Example: fck = 30, k1 = 0.85, βcc = 1, αcc = 0.85, γc,fat = 1.5 give 12.72.
double Calc_fcd_fat(double fck, double alpha_cc, double gamma_c_fat, double k1, double beta_cc) {
  return k1 * beta_cc * alpha_cc * fck / gamma_c_fat * (1.0 - fck / 250.0);
}

bool Calc_Schwingnachweis_Gruppe(int neu, Schwingnachweis* s) {
  const bool kreis = s->Querschnittsart == 3;
  // A circle raises in steps of 1 cm², others in 0.1 cm².
  const double schritt = kreis ? 1.0 : 0.1;
  const double gF = s->Vereinfacht ? 1.0 : s->gamma_F_fat;
  for (int i = 0; i < 2; ++i) s->sigma_max[i] = s->sigma_min[i] = s->sigma_max_0[i] = s->sigma_min_0[i] = 0.0;
  for (double& v : s->sigma_c) v = 0.0;
  for (double& v : s->Beton) v = 0.0;
  if (s->N == nullptr || s->M == nullptr || s->n < 1) return Fehlgeschlagen(s);
  bool alle_gleich = true;
  // Each state is compared with the next, and the last with the first; a group without any range
  // gives false and no results.
  for (int i = 0; i < s->n; ++i) {
    const int j = (i + 1) % s->n;
    if (std::fabs(s->N[i] - s->N[j]) > 0.001 || std::fabs(s->M[i] - s->M[j]) > 0.001) alle_gleich = false;
    if (s->Schub_Ein && s->V != nullptr && std::fabs(s->V[i] - s->V[j]) > 0.001) alle_gleich = false;
  }
  if (alle_gleich || (neu && !s->Stahl_Ein && !s->Beton_Ein)) return false;
  const StbMaterialSatz* ms = s->Materialsatz;
  if (ms == nullptr || ms->beton == nullptr || ms->stahl == nullptr || ms->anzahl_stahl < 1) return Fehlgeschlagen(s);
  // Glass-fibre bars in either steel refuse the check.
  if (ms->stahl[0].guete == GFK || (ms->anzahl_stahl > 1 && ms->stahl[1].guete == GFK)) return Fehlgeschlagen(s);
  const int art = s->Querschnittsart >= 5 && s->Querschnittsart <= 7 ? 0 : s->Querschnittsart;
  if (art < 0 || art > 3) return Fehlgeschlagen(s);  // kind 4 is not checked here
  const double fyd[2] = {ms->stahl[0].fyd, ms->anzahl_stahl > 1 ? ms->stahl[1].fyd : ms->stahl[0].fyd};
  const double* a = s->Abmessungen;
  double Ac = 0, I = 0, zs = 0, I2 = 0, Iyz = 0;
  Calc_Querschnittswerte(art, a[0], a[1], a[2], a[3], a[4], a[5], &Ac, &I, &zs, &I2, &Iyz);
  auto ctx = std::make_unique<StbQuerschnittKontext>();
  Init_StbQuerschnittKontext(ctx.get());
  if (Ac <= 0.0 || Set_StbQuerschnittKontext(ctx.get(), art, a[0], a[1], a[2], a[3], a[4], a[5], s->d[1], s->d[0], zs,
                                             ms) == 0)
    return Fehlgeschlagen(s);
  // Depth in m for the strain interpolation; a circle takes the kernel's height.
  const double h = kreis ? ctx->Hoehe : 0.01 * a[0];
  const double hr = kreis ? 2 * a[0] : a[0];  // depth of the gross section values (cm)
  // Group 0 (bottom) takes `Stahlgesetz[1]`, group 1 `Stahlgesetz[0]`; a circle takes
  // `Stahlgesetz[2]` for all bars.
  const StbStahlGesetz* gesetz[2] = {&ctx->Stahlgesetz[1], &ctx->Stahlgesetz[0]};
  // The bars (m below the top, m²) and their group: two layers (bottom, top), or for a circle
  // 32 bars of As1/32 on the outer bar circle (group 0) and, for a ring with As2 > 10⁻⁵ cm² and
  // As2 < As1 + 0.001, k = 32 As2/As1 (rounded, at most 32) bars of As2/k on the inner one
  // (group 1). Only the height of a bar counts: the centre plus the radius times the sine.
  double zb[STB_KREIS_STAEBE + STB_KREIS_STAEBE], Ab[STB_KREIS_STAEBE + STB_KREIS_STAEBE];
  int gruppe[STB_KREIS_STAEBE + STB_KREIS_STAEBE];
  auto Staebe = [&](const double* As) {
    if (!kreis) {
      zb[0] = 0.01 * (a[0] - s->d[0]), zb[1] = 0.01 * s->d[1];
      Ab[0] = 1e-4 * As[0], Ab[1] = 1e-4 * As[1];
      gruppe[0] = 0, gruppe[1] = 1;
      return 2;
    }
    int n = 0;
    const double zc = ctx->Bezugsachse, ra = ctx->Ring_aussen_r, ri = ctx->Ring_innen_r;
    for (int j = 0; j < STB_KREIS_STAEBE; ++j, ++n) {
      zb[n] = zc + ra * std::sin(0.19634954084936207 * j);
      Ab[n] = 1e-4 * As[0] / STB_KREIS_STAEBE, gruppe[n] = 0;
    }
    int k = 0;
    // Example: As1 = 8, As2 = 4 give k = 16 bars of 0.25 cm² each.
    if (a[2] > 0.0 && As[1] > 1e-5 && As[1] < As[0] + 0.001 && As[0] > 0.0)
      k = std::min(STB_KREIS_STAEBE, static_cast<int>(std::lround(STB_KREIS_STAEBE * As[1] / As[0])));
    for (int j = 0; j < k; ++j, ++n) {
      zb[n] = zc + ri * std::sin(2.0 * std::numbers::pi * j / k);
      Ab[n] = 1e-4 * As[1] / k, gruppe[n] = 1;
    }
    return n;
  };
  const double eps0 = ctx->Betongesetz.eps_0;
  const bool vordehnung = std::fabs(eps0) > 0.0;
  double As[2] = {std::max(0.0, s->As1), std::max(0.0, s->As2)};
  // One step on the side of each stretched edge; a circle raises its outer bars.
  auto Erhoehe = [&](double eo, double eu, bool vd, double* A) {
    if (!kreis) return Raise_By_Edges(eo, eu, vd, schritt, A);
    double t[2] = {0.0, 0.0};
    if (!Raise_By_Edges(eo, eu, vd, schritt, t)) return false;
    A[0] += schritt;
    return true;
  };

  for (int iter = 0;; ++iter) {
    if (iter >= 1000) return Fehlgeschlagen(s);
    double smax[2] = {-GROSS, -GROSS}, smin[2] = {GROSS, GROSS};
    double cmax[2] = {-GROSS, -GROSS}, cmin[2] = {GROSS, GROSS};  // top and bottom edge
    bool hat_stab[2] = {false, false};
    // Reinforcement reaching the gross area ends the check.
    if (Ac <= As[0] + As[1]) return Fehlgeschlagen(s);
    bool neu_loesen = false;
    for (int k = 0; k < s->n && !neu_loesen; ++k) {
      const double N = s->N[k], M = s->M[k];
      double ss[2] = {0, 0}, sc[2] = {0, 0};
      if (std::fabs(N) >= 0.001 || std::fabs(M) >= 0.001) {
        if (As[0] + As[1] < 0.001 && !vordehnung) {
          Set_Erste_Bewehrung(N, M, Ac, I, zs, hr, schritt, As);
          // A circle starts with one step on its outer bars.
          if (kreis && As[1] > 0.0) As[0] = schritt, As[1] = 0.0;  // a circle starts on its outer bars
        }
        const int nb = Staebe(As);
        double e1 = 0, e2 = 0;  // top and bottom edge strain
        // No strain state: without raising (mode 0) or without a stretched edge the group fails;
        // otherwise all states are solved again.
        if (Calc_Dehnungszustand(ctx.get(), Ab, zb, nb, N, M, kreis ? 1 : 0, &e1, &e2) > 0) {
          if (s->Modus == 0 || !Erhoehe(e1, e2, vordehnung, As)) return Fehlgeschlagen(s);
          neu_loesen = true;
          break;
        }
        if (vordehnung && As[0] + As[1] < 0.001 && s->Modus != 0 && Erhoehe(e1, e2, false, As)) {
          neu_loesen = true;
          break;
        }
        // Per group the extremes over its bars (a group without bars keeps 0).
        double g_max[2] = {-GROSS, -GROSS}, g_min[2] = {GROSS, GROSS};
        for (int b = 0; b < nb; ++b) {
          const StbStahlGesetz* law = kreis ? &ctx->Stahlgesetz[2] : gesetz[gruppe[b]];
          // Linear between the top strain e1 and the bottom strain e2 at the bar's depth.
          const double sigma = 0.001 * Calc_Stahlspannung(law, &ctx->Betongesetz, e1 + zb[b] * (e2 - e1) / h);
          g_max[gruppe[b]] = std::max(g_max[gruppe[b]], sigma);
          g_min[gruppe[b]] = std::min(g_min[gruppe[b]], sigma);
        }
        for (int i = 0; i < 2; ++i) {
          // Only groups with bars take part; an empty group keeps its start values.
          if (g_max[i] >= g_min[i]) {
            smax[i] = std::max(smax[i], g_max[i]), smin[i] = std::min(smin[i], g_min[i]);
            hat_stab[i] = true;
          }
        }
        // Edge concrete stresses with the prestrain taken off.
        sc[0] = 0.001 * Calc_Betonspannung(&ctx->Betongesetz, e1 - eps0);
        sc[1] = 0.001 * Calc_Betonspannung(&ctx->Betongesetz, e2 - eps0);
      }
      for (int i = 0; i < 2; ++i) {
        // A state without forces adds zero steel stress, so the range starts from 0.
        if (!(std::fabs(N) >= 0.001 || std::fabs(M) >= 0.001)) {  // no forces: zero stress
          smax[i] = std::max(smax[i], ss[i]), smin[i] = std::min(smin[i], ss[i]);
        }
        cmax[i] = std::max(cmax[i], sc[i]), cmin[i] = std::min(cmin[i], sc[i]);
      }
    }
    if (neu_loesen) continue;
    for (int i = 0; i < 2; ++i) {
      // A group with no bar in any state reports 0. Stresses are then kept within ±fyd.
      if (!hat_stab[i]) smax[i] = smin[i] = 0.0;
      smax[i] = std::clamp(smax[i], -fyd[i], fyd[i]);
      smin[i] = std::clamp(smin[i], -fyd[i], fyd[i]);
      if (smax[i] < smin[i]) smax[i] = smin[i] = 0.0;
    }
    // A circle reports the bar group with the larger range as its bottom values.
    const int unten = kreis && smax[1] - smin[1] > smax[0] - smin[0] ? 1 : 0;
    const int lage[2] = {unten, 1 - unten};
    // The first iteration's stresses are kept as the values of the given reinforcement.
    if (iter == 0) {
      for (int i = 0; i < 2; ++i) {
        s->sigma_max_0[i] = As[lage[i]] < 0.001 ? 0.0 : smax[lage[i]] * gF;
        s->sigma_min_0[i] = As[lage[i]] < 0.001 ? 0.0 : smin[lage[i]] * gF;
      }
      // Edge compression positive: the largest and smallest over both edges.
      s->sigma_c[2] = -std::min(std::min(cmax[0], cmax[1]), 0.0);
      s->sigma_c[3] = -std::min(std::min(cmin[0], cmin[1]), 0.0);
    }
    // The concrete criterion on the states of this iteration (compression positive).
    if (neu && s->Beton_Ein) {
      s->Beton[0] = s->Beton[1] = s->Beton[2] = 0.0;
      const double grenze = ms->beton[0].fck < 54.9 ? 0.901 : 0.801;
      for (int p = 0; p < 2; ++p) {
        const double c_min = -std::min(cmax[p], 0.0), c_max = -std::min(cmin[p], 0.0);
        if (!(s->fcd_fat > 0)) break;
        double wert, rechts;
        if (!s->Vereinfacht) {
          const double R = c_max <= 0.001 ? 1.0 : c_min / c_max;
          // (6.77): σmax/fcd,fat + 3/7 √(1 − R), R = σmin/σmax.
          wert = c_max / s->fcd_fat + 0.42857142857142855 * std::sqrt(std::max(0.0, 1.0 - R));  // (6.77)
          rechts = 1.0;
          if (wert > 1.0 && wert < 1.001) wert = 1.0;
          if (wert > s->Beton[0] || p == 0) {
            s->Beton[0] = wert, s->Beton[1] = wert, s->Beton[2] = rechts;
            s->sigma_c[0] = c_min, s->sigma_c[1] = c_max;
          }
        } else {  // (6.78)
          rechts = 0.5 + 0.45 * c_min / s->fcd_fat;
          // A right-hand side above the limit marks −1 and stops.
          if (rechts > grenze) {
            s->Beton[0] = -1.0, s->Beton[1] = c_max / s->fcd_fat, s->Beton[2] = rechts;
            s->sigma_c[0] = c_min, s->sigma_c[1] = c_max;
            break;
          }
          wert = c_max / s->fcd_fat / rechts;
          if (wert > 1.0 && wert < 1.001) wert = 1.0;
          if (wert > s->Beton[0] || p == 0) {
            s->Beton[0] = wert, s->Beton[1] = c_max / s->fcd_fat, s->Beton[2] = rechts;
            s->sigma_c[0] = c_min, s->sigma_c[1] = c_max;
          }
        }
      }
    }
    // Check only: the reported values are those of the given reinforcement.
    if (s->Modus == 0 || (neu && !s->Stahl_Ein)) {
      for (int i = 0; i < 2; ++i) s->sigma_max[i] = s->sigma_max_0[i], s->sigma_min[i] = s->sigma_min_0[i];
      break;
    }
    bool erhoeht = false;
    for (int k = 0; k < 2; ++k) {
      const double ds_k = (smax[lage[k]] - smin[lage[k]]) * gF;
      // Reported stresses follow the last solved state; a layer without range keeps its former
      // values.
      if (ds_k > 0.001) s->sigma_max[k] = smax[lage[k]] * gF, s->sigma_min[k] = smin[lage[k]] * gF;
    }
    for (int i = 0; i < 2; ++i) {
      const double ds = (smax[i] - smin[i]) * gF;
      if (!(s->dsigma_Rsk_s > 0)) continue;
      // Example: range 250 against 175 gives r = 1.43, √r = 1.195, and 1.1 in the first iteration.
      const double r = ds / s->dsigma_Rsk_s;
      if (r > 1.0000001192092896) {
        As[i] = As[i] < 0.001 ? schritt : As[i] * Faktor(As[i], r, schritt, Ac, iter == 0);
        erhoeht = true;
      }
    }
    // Symmetric sections, not circles, keep both layers equal.
    if (erhoeht && s->Symmetrisch && !kreis) As[0] = As[1] = std::max(As[0], As[1]);
    // Mode 2 raises once; otherwise it stops when nothing was raised.
    if (s->Modus == 2 || !erhoeht) break;
  }
  s->As1 = As[0], s->As2 = As[1];
  // Shear runs on the final reinforcement, and not for kind 6 or after failed links.
  if (neu && s->Schub_Ein && s->V != nullptr && s->Querschnittsart != 6 && s->asw >= -0.1)
    Schub_Ermuedung(s, art, Ac, I, zs, gF);
  // True only when the links failed.
  return s->asw < -0.1;
}

namespace {

// The material set with the fatigue partial factors for the length of a run.
class Ermuedungsfaktoren {
 public:
  // Scales fcd by γc/γc,fat, and fyd and ftd by γs/γs,fat, for the object's lifetime; the
  // destructor restores them. γ,fat below 0.001 counts as 1.
  Ermuedungsfaktoren(StbMaterialSatz* m, double gc_fat, double gs_fat) : m_(m) {
    if (m_ == nullptr) return;
    gc_ = m_->gamma_c, gs_ = m_->gamma_s;
    const double gc = gc_fat < 0.001 ? 1.0 : gc_fat, gs = gs_fat < 0.001 ? 1.0 : gs_fat;
    for (int i = 0; i < m_->anzahl_beton; ++i) {
      fcd_.push_back(m_->beton[i].fcd);
      if (gc_ > 0) m_->beton[i].fcd *= gc_ / gc;
    }
    for (int i = 0; i < m_->anzahl_stahl; ++i) {
      fyd_.push_back({m_->stahl[i].fyd, m_->stahl[i].ftd});
      if (gs_ > 0) m_->stahl[i].fyd *= gs_ / gs, m_->stahl[i].ftd *= gs_ / gs;
    }
    m_->gamma_c = gc, m_->gamma_s = gs;
  }
  ~Ermuedungsfaktoren() {
    if (m_ == nullptr) return;
    m_->gamma_c = gc_, m_->gamma_s = gs_;
    for (std::size_t i = 0; i < fcd_.size(); ++i) m_->beton[i].fcd = fcd_[i];
    for (std::size_t i = 0; i < fyd_.size(); ++i) m_->stahl[i].fyd = fyd_[i].first, m_->stahl[i].ftd = fyd_[i].second;
  }
  Ermuedungsfaktoren(const Ermuedungsfaktoren&) = delete;
  Ermuedungsfaktoren& operator=(const Ermuedungsfaktoren&) = delete;

 private:
  StbMaterialSatz* m_;
  double gc_ = 0, gs_ = 0;
  std::vector<double> fcd_;
  std::vector<std::pair<double, double>> fyd_;
};

}  // namespace

int Calc_Schwingnachweis(const SchwingEingabe* e, const StbLastkombination* liste, int anzahl, int gruppen,
                         int slots, double* As, SchwingErgebnisse* out) {
  if (e == nullptr || As == nullptr || out == nullptr || slots < 1) return 0;
  *out = SchwingErgebnisse{};
  // The scaled factors hold until this function returns.
  Ermuedungsfaktoren faktoren(e->Materialsatz, e->gamma_c_fat, e->gamma_s_fat);
  const int neu = e->Materialsatz != nullptr ? e->Materialsatz->neu : 0;
  if (neu && !e->Stahl_Ein && !e->Beton_Ein) return 0;
  const bool platte = e->Querschnittsart >= 5 && e->Querschnittsart <= 7;
  const int G = std::max(1, gruppen);
  // Fewer than two combinations, or for plates fewer than two per group, give code −3.
  if (liste == nullptr || anzahl < 2 || (platte && anzahl < 2 * G)) {
    As[0] = -3.0;
    return 0;
  }
  // The second half of the plate kinds has slots of its own only when there are four.
  const bool zwei_haelften = platte && slots >= 4;
  std::vector<double> N, M, V;
  N.reserve(static_cast<std::size_t>(anzahl)), M.reserve(static_cast<std::size_t>(anzahl));
  V.reserve(static_cast<std::size_t>(anzahl));
  const bool schub = neu && e->Schub_Ein && e->asw > -0.001;
  bool erste[2] = {true, true};
  // Plates form G groups of every G-th combination: 8 with G = 2 give group 0 the combinations 0,
  // 2, 4 and 6; others use one group.
  for (int g = 0; g < (platte ? G : 1); ++g) {
    N.clear(), M.clear(), V.clear();
    for (int i = g; i < anzahl; i += G) {
      const StbLastkombination& k = liste[i];
      V.push_back(k.V);
      // Load mode 4 adds the further forces when their flag is set.
      const bool zusatz = e->Lastmodus == 4 && k.Weitere[0] > 0.001;
      N.push_back(k.N + (zusatz ? k.Weitere[1] : 0.0));
      M.push_back(k.M + (zusatz ? k.Weitere[2] : 0.0));
    }
    if (N.size() < 2) continue;
    const int haelfte = zwei_haelften && g >= G / 2 ? 1 : 0;
    // Example: 4 slots; the second half of the groups uses slots 2 and 3 and the second axis
    // distances.
    const int s0 = haelfte ? slots / 2 : 0, s1 = s0 + 1;
    Schwingnachweis s;
    Init_Schwingnachweis(&s);
    s.n = static_cast<int>(N.size());
    s.N = N.data(), s.M = M.data();
    s.Querschnittsart = e->Querschnittsart;
    s.Symmetrisch = e->Symmetrisch;
    std::copy(e->Abmessungen, e->Abmessungen + 6, s.Abmessungen);
    s.d[0] = e->d[haelfte][0], s.d[1] = e->d[haelfte][1];
    s.Materialsatz = e->Materialsatz;
    s.dsigma_Rsk_s = e->dsigma_Rsk_s;
    s.fcd_fat = e->fcd_fat;
    s.gamma_F_fat = e->gamma_F_fat;
    s.Vereinfacht = e->Vereinfacht, s.Stahl_Ein = e->Stahl_Ein, s.Beton_Ein = e->Beton_Ein, s.Modus = e->Modus;
    s.As1 = As[s0], s.As2 = s1 < slots ? As[s1] : 0.0;
    if (schub) {
      s.Schub_Ein = 1;
      s.V = V.data();
      const bool buegel = e->asw > 0.001;
      // Kind 6, or plate kinds 5 and 7 with links, enter with asw = 0.01.
      s.asw = e->Querschnittsart == 6 || ((e->Querschnittsart == 5 || e->Querschnittsart == 7) && buegel)
                  ? 0.01
                  : std::max(0.0, e->asw);
      s.Bauteilart = e->Bauteilart > 0 ? 2 : e->Bauteilart;
      s.Buegelstahl = e->Buegelstahl, s.alpha = e->alpha, s.theta_user = e->theta_user;
      s.Vereinfachter_Winkel = e->Vereinfachter_Winkel, s.cv_l = e->cv_l, s.dsigma_Rsk_w = e->dsigma_Rsk_w;
    }
    // A failed group stores its code and first-pass stresses and ends the loop.
    if (Calc_Schwingnachweis_Gruppe(neu, &s) && s.As1 < -0.1) {
      As[0] = s.As1;
      out->sigma_max_0[s0] = 1000 * s.sigma_max_0[0], out->sigma_min_0[s0] = 1000 * s.sigma_min_0[0];
      break;
    }
    // The slot keeps the larger reinforcement; on a tie the larger range.
    const double neu_As[2] = {s.As1, s.As2};
    const int slot[2] = {s0, s1};
    for (int i = 0; i < 2; ++i) {
      if (slot[i] >= slots) continue;
      const double alt_bereich = out->sigma_max[slot[i]] - out->sigma_min[slot[i]];
      const double neu_bereich = 1000 * (s.sigma_max[i] - s.sigma_min[i]);
      // The first group always wins; later ones need more reinforcement, or equal reinforcement
      // with a larger range.
      const bool besser = erste[haelfte] || neu_As[i] > As[slot[i]] + 0.001 ||
                          (std::fabs(neu_As[i] - As[slot[i]]) <= 0.001 && neu_bereich > alt_bereich);
      if (!besser) continue;
      As[slot[i]] = neu_As[i];
      out->sigma_max[slot[i]] = 1000 * s.sigma_max[i], out->sigma_min[slot[i]] = 1000 * s.sigma_min[i];
      out->sigma_max_0[slot[i]] = 1000 * s.sigma_max_0[i], out->sigma_min_0[slot[i]] = 1000 * s.sigma_min_0[i];
    }
    if (schub) {  // the larger links win (a failure always), on a tie the larger range
      double& a = out->asw[haelfte];
      const double alt = out->sigma_sw[haelfte][0] - out->sigma_sw[haelfte][1];
      const double neu_bereich = 1000 * (s.sigma_sw[0] - s.sigma_sw[1]);
      // A failure replaces a success; between successes the larger links or, on a tie, the larger
      // range win.
      if (erste[haelfte] || (s.asw < -0.1 && a >= -0.1) ||
          (a >= -0.1 && (s.asw > a + 0.001 || (std::fabs(s.asw - a) <= 0.001 && neu_bereich > alt)))) {
        a = s.asw;
        out->sigma_sw[haelfte][0] = 1000 * s.sigma_sw[0], out->sigma_sw[haelfte][1] = 1000 * s.sigma_sw[1];
      }
      double* sb = out->Schub_Beton[haelfte];
      if (erste[haelfte] || (s.Schub_Beton[0] < -0.1 && sb[0] >= -0.1) || (sb[0] >= -0.1 && s.Schub_Beton[0] > sb[0] + 0.001))
        std::copy(s.Schub_Beton, s.Schub_Beton + 3, sb);
    }
    if (neu && e->Beton_Ein) {
      double* b = out->Beton[haelfte];
      // The larger concrete ratio wins, and a −1 replaces a valid value.
      const bool ersetzen = erste[haelfte] || (s.Beton[0] < -0.1 && b[0] >= -0.1) ||
                            (b[0] >= -0.1 && s.Beton[0] > b[0] + 0.001);
      if (ersetzen) {
        std::copy(s.Beton, s.Beton + 3, b);
        for (int i = 0; i < 4; ++i) out->sigma_c[haelfte][i] = 1000 * s.sigma_c[i];
      }
    }
    erste[haelfte] = false;
  }
  // 1 when a group's failure code stands in As[0].
  return As[0] < -0.1 ? 1 : 0;
}
