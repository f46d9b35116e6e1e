#include "rcchecks/shear_design_din1045.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rcchecks/torsion_coefficients.h"
#include "rcdesign/gross_section.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Eps = 1.1920928955078125e-07;

// DIN 1045 (7.88), Table 13: τ012, τ02, τ03 and the slab values τ011 (line b), τ02, τ011 (line a)
// by the grade B 15, B 25, B 35, B 45, B 55 (MN/m²).
struct Grenzen {
  double t012, t02, t03, t011_b, t02_platte, t011_a;
};
constexpr Grenzen Tabelle13[5] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25},  {0.75, 1.8, 3.0, 0.5, 1.8, 0.35}, {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},
    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},    {1.25, 3.0, 5.0, 0.8, 3.0, 0.55},
};

// Strut angle of 0.4 = tan θ: θ = 21.8014°, sin θ cos θ = 0.3448.
constexpr double Theta_04 = 21.80140948635181;
constexpr double SinCos_04 = 0.3448275862068965;

// Torsion: the share of T and the section values of one part (rectangle a × b).
struct Teil {
  double It = 0, Wt = 0, Ak = 0, uk = 0, T = 0, tau = 0;
  bool da = false;
};

void Rechteck(double x, double y, Teil* t) {
  Get_Torsionsbeiwerte(std::min(x, y), std::max(x, y), &t->It, &t->Wt);
}

}  // namespace

int Calc_Schubbemessung_DIN1045(Schubbemessung* s) {
  const StbMaterialSatz* ms = s->Materialsatz;
  const int stufe = std::clamp(ms->beton[0].guete, 0, 4);
  Grenzen g = Tabelle13[stufe];
  const double bs_tab[3] = {220, 420, 500};
  const int bi = s->Buegelstahl;
  if (bi < 0 || bi > 13) return SCHUB_UNMOEGLICH;
  const double betas = bi == 13 ? ms->stahl[0].fyd : bs_tab[std::min(bi, 2)];
  if (betas <= 0.0) return SCHUB_UNMOEGLICH;
  int bits = 0;
  const int art = s->Querschnittsart;
  const int teile = art == SCHUB_PLATTENBALKEN ? 2 : (art == SCHUB_I_PROFIL ? 3 : 1);
  const int modus = s->Mindestbewehrung;

  // 1. Forces with the force factor; γ = 1.75 of DIN 1045 (7.88).
  const double f = s->Asl;
  const double V = std::fabs(s->VEd) * f, T = std::fabs(s->TEd) * f;
  s->Asl = 0.0;
  const double Q = V / 1.75;
  const double Tn = 1000.0 * T / 1.75;
  const bool platte = art == SCHUB_RECHTECK && s->Bauteilart > 0;
  const bool oben_druck = s->MEd >= 0.0;
  const bool fuge = s->Fuge != 0;
  if (fuge) {
    // shear in a joint: the zone limits are shifted for this call
    g.t03 = g.t02;
    g.t02 = 0.7 * g.t012;
    g.t012 = 0.0;
    g.t02_platte = 0.7 * g.t011_b;
    g.t011_a = g.t011_b = 0.0;
  }
  // 2. Thickness factor of slabs (Table 13, lines 1a/1b).
  double k = 1.0;
  if (platte && !fuge) {
    if (std::lround(s->theta_user) == 0)
      k = std::clamp(20.0 / s->h + 0.33, 0.5, 1.0);
    else
      k = std::clamp(12.0 / s->h + 0.6, 0.7, 1.0);
  }
  const double t011 = s->Bauteilart == 2 ? g.t011_a : g.t011_b;
  // 3. Box: the webs or the trapezoid width.
  double bm = s->bw;
  bool torsion_direkt = false;
  if (art == SCHUB_KASTEN) {
    const double bw_ein = s->bw;
    if (s->t[0] > 0.001 && s->t[1] > 0.001 && s->t[2] > 0.001 && s->t[3] > 0.001) {
      s->bw = s->t[0] + s->t[1];
    } else {
      const double bs = (s->b - s->bw) * (1.0 - s->xi) + s->bw;
      if (bs > s->b)
        s->bw = s->b;
      else if (bs > s->bw)
        s->bw = bs;
      for (double& t : s->t) t = 0.0;
    }
    bm = 0.5 * (s->b + bw_ein);
    if (s->bw < 0.001) {
      bits |= SCHUB_VRDMAX;
      torsion_direkt = true;
    }
  }
  const double R = s->hf, Ri = s->hf2;
  double tau0 = 0.0, tau_f[2] = {0, 0}, tau0_f[2] = {0, 0}, tau = 0.0;
  bool zug = false, druck = false;
  if (!torsion_direkt && (V < 0.00175 || f < 0.001)) {
    for (int j = 0; j < SCHUB_TEILE; ++j) s->asw[j] = 0.0, s->Abstandsklasse[j] = 1;
    s->VRd_c = s->rho_l = s->Gurt_Widerstand[0] = s->Gurt_Widerstand[1] = 0.0;
    s->cot_theta_f[0] = s->cot_theta_f[1] = s->theta = s->VRd_max = 0.0;
    torsion_direkt = true;
  }
  double x = s->xi * s->d;
  if (!torsion_direkt) {
    // 5. Shear force of the reinforcement against the governing one.
    const double Vs = std::fabs(s->VEd_s) * f;
    const double verh = Vs > 0.00175 ? (Vs / 1.75) / Q : 1.0;
    // 6. Lever arm.
    if (std::fabs(x) < 0.001) x = 0.0;
    double xlim = s->h;
    if (s->x_Grenze != 0) xlim = s->h - (oben_druck ? s->d2 : s->d1);
    if (std::fabs(x - xlim) < 0.001) x = xlim;
    double z;
    const double zeta = s->zeta > 0.999 || s->zeta < 0.001 ? 0.875 : s->zeta;
    if ((x > 0.0 && x < xlim) || std::fabs(s->NEd) <= 0.001) {
      z = zeta * s->d;
    } else if (s->NEd > 0.001) {
      zug = true;
      bits |= SCHUB_ZUGGLIED;
      z = art == SCHUB_KREIS ? R : s->h - (s->d1 + s->d2);
    } else {
      druck = true;
      bits |= SCHUB_MINDEST;
      if (art != SCHUB_KREIS)
        z = 2.0 * s->h / 3.0;
      else if (Ri >= 0.001)
        z = 3.0 * pi / 8.0 * (std::pow(R, 4) - std::pow(Ri, 4)) / (std::pow(R, 3) - std::pow(Ri, 3));
      else
        z = 3.0 * pi * R / 8.0;
    }
    s->z = s->Asl = z;
    // 7. Shear stresses of the web and the flanges.
    tau0 = z > 0.0 && s->bw > 0.0 ? 10.0 * Q / (s->bw * z) : 0.0;
    auto anteil_standard = [&](double& anteil, double a) {
      if (anteil < -Eps) anteil = a > 0.001 ? 0.3 : 0.0;
      return anteil;
    };
    if (art == SCHUB_PLATTENBALKEN || art == SCHUB_I_PROFIL) {
      const double a = std::max(0.0, (s->b - s->bw) / 2.0);
      const double a2 = std::max(0.0, (s->b2 - s->bw) / 2.0);
      anteil_standard(s->Gurtanteil[0], a);
      if (art == SCHUB_I_PROFIL) anteil_standard(s->Gurtanteil[1], a2);
      auto druckgurt = [&](double aa, double bb, double hh) {
        return hh <= x ? aa * hh / (bb * hh + (x - hh) * s->bw) : (bb > 0.0 ? aa / bb : 0.0);
      };
      if (s->hf > 0.0) {
        const double basis = tau0 * s->bw / s->hf;
        tau0_f[0] = basis * (oben_druck ? druckgurt(a, s->b, s->hf) : s->Gurtanteil[0]);
      }
      if (art == SCHUB_I_PROFIL && s->hf2 > 0.0) {
        const double basis = tau0 * s->bw / s->hf2;
        tau0_f[1] = basis * (oben_druck ? s->Gurtanteil[1] : druckgurt(a2, s->b2, s->hf2));
      }
    }
    double grenze = 0.0;
    int zone = 1;
    if (druck) {
      // 9. Compressed member: principal stresses of the gross section.
      double sI = 0, sII = 0, tmax = 0, summe = 0;
      if (art == SCHUB_KREIS)
        Calc_Querschnittswerte_Bemessung(QS_KREIS, R, 2.0 * Ri, Ri, 0, 0, 0, s->NEd * f, s->MEd * f, V, &sI, &sII,
                                         &tmax, &summe);
      else
        Calc_Querschnittswerte_Bemessung(art <= 2 ? art : 0, s->h, s->bw, s->hf, s->b, s->hf2, s->b2, s->NEd * f,
                                         s->MEd * f, V, &sI, &sII, &tmax, &summe);
      sI /= 1.75, sII /= 1.75, tmax /= 1.75, summe /= 1.75;
      tau = verh * std::max(sI, 0.4 * tau0);
      if (platte && tau0 < k * t011) tau = 0.0;
      zone = 0;
      if (s->b > 0.0 && s->hf > 0.0) {
        const double a = std::max(0.0, (s->b - s->bw) / 2.0);
        tau0_f[0] = tau0 * s->bw * a / (s->b * s->hf);
        tau_f[0] = tau * s->bw * a / (s->b * s->hf);
      }
      if (art == SCHUB_I_PROFIL && s->b2 > 0.0 && s->hf2 > 0.0) {
        const double a2 = std::max(0.0, (s->b2 - s->bw) / 2.0);
        tau0_f[1] = tau0 * s->bw * a2 / (s->b2 * s->hf2);
        tau_f[1] = tau * s->bw * a2 / (s->b2 * s->hf2);
      }
      double sigma_c, theta_w = 0.0;
      if (s->Unbewehrt_Rho == 1) {
        double tan_t, sc;
        if (tmax <= 0.001) {
          theta_w = Theta_04, sc = SinCos_04;
        } else {
          const double q = std::fabs(sI) / tmax;
          tan_t = (1.0 - 0.6 * g.t02 / tmax) * q;
          if (tan_t < 0.4) tan_t = q > 0.001 && q < 0.4 ? q : 0.4;
          theta_w = std::atan(tan_t) * 180.0 / pi;
          sc = std::sin(std::atan(tan_t)) * std::cos(std::atan(tan_t));
        }
        if (sc <= 0.001) {
          sigma_c = 0.0;
          bits |= SCHUB_VRDMAX;
        } else {
          sigma_c = verh * tau0 / sc;
        }
        grenze = 0.25 * ms->beton[0].fck;
      } else {
        sigma_c = verh * std::min(2.9 * tau0, std::fabs(sI) + std::fabs(sII));
        grenze = 2.0 * g.t03;
      }
      if (sigma_c > grenze) {
        if (sigma_c - grenze < 0.01)
          sigma_c = grenze;
        else
          bits |= SCHUB_VRDMAX;
      }
      s->dFtd = sigma_c;
      s->theta = theta_w;
    } else if (!platte) {
      // 8./10. Shear zones of beams.
      if (tau0 < g.t012) {
        zone = 1, grenze = g.t012;
        tau = modus == 0 || zug ? tau0 : 0.4 * tau0;
      } else if (tau0 < g.t02) {
        zone = 2, grenze = g.t02;
        tau = modus == 1 && !zug ? std::max(tau0 * tau0 / g.t02, 0.4 * tau0) : tau0;
      } else if (tau0 < g.t03) {
        if (s->h >= 30.0 && !zug) {
          zone = 3, grenze = g.t03;
        } else {
          zone = 2, grenze = g.t02;
          bits |= SCHUB_VRDMAX;
        }
        tau = tau0;
      } else {
        zone = 3, grenze = g.t03;
        tau = tau0;
        bits |= SCHUB_VRDMAX;
      }
      if (fuge) --zone;
      tau *= verh;
      for (int j = 0; j < 2; ++j) {
        if (j == 1 && art != SCHUB_I_PROFIL) break;
        if (art != SCHUB_PLATTENBALKEN && art != SCHUB_I_PROFIL) break;
        const double tf = tau0_f[j];
        int zf;
        double t;
        if (tf < g.t012) {
          zf = 1, t = modus == 0 || zug ? tf : 0.4 * tf;
        } else if (tf < g.t02) {
          zf = 2, t = modus == 1 && !zug ? std::max(tf * tf / g.t02, 0.4 * tf) : tf;
        } else {
          zf = 2, t = tf;
          bits |= SCHUB_GURT;
        }
        s->Abstandsklasse[1 + j] = zf;
        tau_f[j] = t * verh;
      }
    } else {
      // 11. Shear zones of slabs.
      if (zug && modus != 0) tau0 = z > 0.0 ? 10.0 * Q / (s->bw * z) : 0.0;
      if (tau0 > -Eps) {
        if (tau0 < k * t011) {
          grenze = t011;
          tau = modus != 0 ? 0.0 : tau0;
          zone = fuge ? 0 : 1;
        } else if (tau0 < g.t02_platte) {
          grenze = g.t02_platte;
          tau = modus == 1 ? std::max(tau0 * tau0 / g.t02_platte, 0.4 * tau0) : tau0;
          zone = fuge ? 1 : 2;
        } else if (!fuge) {
          grenze = g.t02_platte, zone = 2;
          tau = tau0;
          bits |= SCHUB_VRDMAX;
        } else if (tau0 < g.t03 + 0.001) {
          grenze = g.t03, zone = 1;
          tau = tau0;
        } else {
          grenze = g.t03, zone = 1;
          tau = tau0;
          bits |= SCHUB_VRDMAX;
        }
        tau *= verh;
      }
    }
    s->VRd_max = grenze;
    s->Abstandsklasse[0] = zone;
    s->VRd_c = tau0;
    s->rho_l = tau;
    s->Gurt_Widerstand[0] = tau0_f[0], s->Gurt_Widerstand[1] = tau0_f[1];
    s->cot_theta_f[0] = tau_f[0], s->cot_theta_f[1] = tau_f[1];
    // 12. Links (γ = 1.75).
    if (tau > -0.001) s->asw[0] = s->bw * 175.0 * tau / betas;
    if (teile > 1) {
      if (bits & SCHUB_GURT) {
        s->asw[1] = s->asw[2] = -1.0;
      } else {
        if (tau_f[0] > -0.001) s->asw[1] = tau_f[0] * s->hf * 175.0 / betas;
        if (teile > 2 && tau_f[1] > -0.001) s->asw[2] = tau_f[1] * s->hf2 * 175.0 / betas;
      }
    }
  }

  // 13. Torsion.
  auto nicht_bemessbar = [&]() {
    bits |= SCHUB_TORSION_NICHT;
    if (V > 0.00175 && Tn > 0.001) bits |= SCHUB_INTERAKTION;
    return bits | SCHUB_NICHT_BEMESSEN;
  };
  for (int j = 0; j < SCHUB_TEILE; ++j) s->asw_T[j] = s->Asl_T[j] = 0.0;
  if (T < 1.75e-06 || f < 0.001) {
    s->VEd_TV = s->Gurt_vEd[0] = s->Gurt_vEd[1] = 0.0;
  } else {
    const double tef = s->tef >= 0.001 ? s->tef : 2.0 * std::min(s->d1, s->d2);
    Teil p[3];
    const double kern_h = s->h - s->d1 - s->d2;
    switch (art) {
      case SCHUB_RECHTECK:
        Rechteck(s->bw, s->h, &p[0]);
        p[0].Ak = kern_h * (s->bw - tef);
        p[0].uk = 2.0 * ((s->bw - tef) + kern_h);
        p[0].T = Tn;
        p[0].da = true;
        break;
      case SCHUB_PLATTENBALKEN:
      case SCHUB_I_PROFIL: {
        const bool I = art == SCHUB_I_PROFIL;
        const double hs = I ? s->h - (s->hf + s->hf2) / 2.0 : s->h - s->hf / 2.0;
        Rechteck(s->bw, hs, &p[0]);
        Rechteck(s->b, s->hf, &p[1]);
        if (I) Rechteck(s->b2, s->hf2, &p[2]);
        const double summe = p[0].It + p[1].It + (I ? p[2].It : 0.0);
        p[0].T = summe > 0.0 ? Tn * p[0].It / summe : 0.0;
        for (int j = 1; j < (I ? 3 : 2); ++j) p[j].T = p[0].It > 0.0 ? p[0].T * p[j].It / p[0].It : 0.0;
        p[0].Ak = (hs - s->d1 - s->d2) * (s->bw - tef);
        p[1].Ak = (s->hf - 2.0 * s->d2) * (s->b - tef);
        p[0].uk = 2.0 * ((hs - s->d1 - s->d2) + (s->bw - tef));
        p[1].uk = 2.0 * ((s->hf - 2.0 * s->d2) + (s->b - tef));
        if (I) {
          p[2].Ak = (s->hf2 - 2.0 * s->d1) * (s->b2 - tef);
          p[2].uk = 2.0 * ((s->hf2 - 2.0 * s->d1) + (s->b2 - tef));
        }
        for (int j = 0; j < (I ? 3 : 2); ++j) p[j].da = true;
        break;
      }
      case SCHUB_KREIS: {
        double J = pi / 2.0 * std::pow(R, 4);
        if (Ri >= 0.001) J = pi / 2.0 * (std::pow(R, 4) - std::pow(Ri, 4));
        p[0].T = Tn;
        p[0].Wt = J / R;
        p[0].Ak = pi * (R - s->d1) * (R - s->d1);
        p[0].uk = 2.0 * pi * (R - s->d1);
        p[0].da = true;
        break;
      }
      case SCHUB_KASTEN: {
        p[0].Ak = kern_h * (bm - tef);
        p[0].uk = 2.0 * (kern_h + (bm - tef));
        if (s->t[0] <= 0.0) {
          Rechteck(bm, s->h, &p[0]);
        } else {
          const double tmin = std::min({s->t[0], s->t[1], s->t[2], s->t[3], 2.0 * std::min({s->d1, s->d2, tef / 2.0})});
          p[0].Wt = 2.0 * p[0].Ak * tmin;
        }
        p[0].T = Tn;
        p[0].da = true;
        break;
      }
      default:
        return nicht_bemessbar();
    }
    for (int j = 0; j < 3; ++j) p[j].tau = p[j].da && p[j].Wt > 0.0 ? p[j].T / p[j].Wt : 0.0;
    s->VEd_TV = p[0].tau;
    s->Gurt_vEd[0] = p[1].tau;
    s->Gurt_vEd[1] = p[2].tau;
    if (p[0].Ak < 0.001 || p[0].uk < 0.001 || p[0].tau > g.t02) return nicht_bemessbar();
    if (p[0].tau < 0.25 * g.t02 + Eps && p[0].tau > -0.001) {
      bits |= SCHUB_TORSION_MINDEST;
    } else {
      for (int j = 0; j < 3; ++j) {
        if (!p[j].da || (j > 0 && (p[j].Ak <= Eps || p[j].tau <= -0.001))) continue;
        s->asw_T[j] = 100.0 * 0.875 * p[j].T / (p[j].Ak * betas);
        s->Asl_T[j] = 0.01 * p[j].uk * s->asw_T[j];
      }
    }
    // 14. Interaction of shear and torsion.
    if (V > 0.00175 && Tn > 0.001) {
      if (bits & (SCHUB_VRDMAX | SCHUB_TORSION_NICHT)) {
        bits |= SCHUB_INTERAKTION;
      } else {
        const double t0[3] = {s->VRd_c, s->Gurt_Widerstand[0], s->Gurt_Widerstand[1]};
        for (int j = 0; j < teile; ++j) {
          double q = s->h < 30.0 ? (t0[j] + p[j].tau) / g.t02 : t0[j] / g.t03 + p[j].tau / g.t02;
          if (q > 1.3 && q < 1.31)
            q = 1.3;
          else if (q >= 1.31)
            bits |= SCHUB_INTERAKTION;
          s->Interaktion[j] = q;
        }
      }
    }
  }
  if (bits & (SCHUB_VRDMAX | SCHUB_TORSION_NICHT | SCHUB_INTERAKTION)) bits |= SCHUB_NICHT_BEMESSEN;
  return bits;
}
