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

// The state of one design, shared by its steps.
struct DinSchub {
  Schubbemessung* s;
  const StbMaterialSatz* ms;
  Grenzen g;
  double betas;
  int bits = 0;
  int art, teile, modus;
  double f, V, T, Q, Tn;
  bool platte, oben_druck, fuge;
  double k = 1.0, t011 = 0.0, bm = 0.0, R = 0.0, Ri = 0.0;
  double tau0 = 0.0, tau_f[2] = {0, 0}, tau0_f[2] = {0, 0}, tau = 0.0;
  bool zug = false, druck = false;
  double x = 0.0, verh = 1.0, z = 0.0;
};

// 3. Box: the webs or the trapezoid width; true when the box has no web (torsion only).
bool Kasten_Stege(DinSchub& c) {
  Schubbemessung* s = c.s;
  bool torsion_direkt = false;
  if (c.art == SCHUB_KASTEN) {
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
    c.bm = 0.5 * (s->b + bw_ein);
    if (s->bw < 0.001) {
      c.bits |= SCHUB_VRDMAX;
      torsion_direkt = true;
    }
  }
  return torsion_direkt;
}

// 5. Shear force of the reinforcement against the governing one; 6. lever arm.
void Hebelarm(DinSchub& c) {
  Schubbemessung* s = c.s;
  const double Vs = std::fabs(s->VEd_s) * c.f;
  c.verh = Vs > 0.00175 ? (Vs / 1.75) / c.Q : 1.0;
  double& x = c.x;
  if (std::fabs(x) < 0.001) x = 0.0;
  double xlim = s->h;
  if (s->x_Grenze != 0) xlim = s->h - (c.oben_druck ? s->d2 : s->d1);
  if (std::fabs(x - xlim) < 0.001) x = xlim;
  double z;
  const double zeta = s->zeta > 0.999 || s->zeta < 0.001 ? 0.875 : s->zeta;
  if ((x > 0.0 && x < xlim) || std::fabs(s->NEd) <= 0.001) {
    z = zeta * s->d;
  } else if (s->NEd > 0.001) {
    c.zug = true;
    c.bits |= SCHUB_ZUGGLIED;
    z = c.art == SCHUB_KREIS ? c.R : s->h - (s->d1 + s->d2);
  } else {
    c.druck = true;
    c.bits |= SCHUB_MINDEST;
    if (c.art != SCHUB_KREIS)
      z = 2.0 * s->h / 3.0;
    else if (c.Ri >= 0.001)
      z = 3.0 * pi / 8.0 * (std::pow(c.R, 4) - std::pow(c.Ri, 4)) / (std::pow(c.R, 3) - std::pow(c.Ri, 3));
    else
      z = 3.0 * pi * c.R / 8.0;
  }
  s->z = s->Asl = z;
  c.z = z;
}

// 7. Shear stresses of the web and the flanges.
void Schubspannungen(DinSchub& c) {
  Schubbemessung* s = c.s;
  const double x = c.x;
  c.tau0 = c.z > 0.0 && s->bw > 0.0 ? 10.0 * c.Q / (s->bw * c.z) : 0.0;
  auto anteil_standard = [&](double& anteil, double a) {
    if (anteil < -Eps) anteil = a > 0.001 ? 0.3 : 0.0;
    return anteil;
  };
  if (c.art == SCHUB_PLATTENBALKEN || c.art == SCHUB_I_PROFIL) {
    const double a = std::max(0.0, (s->b - s->bw) / 2.0);
    const double a2 = std::max(0.0, (s->b2 - s->bw) / 2.0);
    anteil_standard(s->Gurtanteil[0], a);
    if (c.art == SCHUB_I_PROFIL) anteil_standard(s->Gurtanteil[1], a2);
    auto druckgurt = [&](double aa, double bb, double hh) {
      return hh <= x ? aa * hh / (bb * hh + (x - hh) * s->bw) : (bb > 0.0 ? aa / bb : 0.0);
    };
    if (s->hf > 0.0) {
      const double basis = c.tau0 * s->bw / s->hf;
      c.tau0_f[0] = basis * (c.oben_druck ? druckgurt(a, s->b, s->hf) : s->Gurtanteil[0]);
    }
    if (c.art == SCHUB_I_PROFIL && s->hf2 > 0.0) {
      const double basis = c.tau0 * s->bw / s->hf2;
      c.tau0_f[1] = basis * (c.oben_druck ? s->Gurtanteil[1] : druckgurt(a2, s->b2, s->hf2));
    }
  }
}

// 9. Compressed member: principal stresses of the gross section. Sets the limit that applied.
void Druckglied(DinSchub& c, double* grenze, int* zone) {
  Schubbemessung* s = c.s;
  const double V = c.V, f = c.f, tau0 = c.tau0, verh = c.verh;
  double& tau = c.tau;
  double sI = 0, sII = 0, tmax = 0, summe = 0;
  if (c.art == SCHUB_KREIS)
    Calc_Querschnittswerte_Bemessung(QS_KREIS, c.R, 2.0 * c.Ri, c.Ri, 0, 0, 0, s->NEd * f, s->MEd * f, V, &sI, &sII,
                                     &tmax, &summe);
  else
    Calc_Querschnittswerte_Bemessung(c.art <= 2 ? c.art : 0, s->h, s->bw, s->hf, s->b, s->hf2, s->b2, s->NEd * f,
                                     s->MEd * f, V, &sI, &sII, &tmax, &summe);
  sI /= 1.75, sII /= 1.75, tmax /= 1.75, summe /= 1.75;
  tau = verh * std::max(sI, 0.4 * tau0);
  if (c.platte && tau0 < c.k * c.t011) tau = 0.0;
  *zone = 0;
  if (s->b > 0.0 && s->hf > 0.0) {
    const double a = std::max(0.0, (s->b - s->bw) / 2.0);
    c.tau0_f[0] = tau0 * s->bw * a / (s->b * s->hf);
    c.tau_f[0] = tau * s->bw * a / (s->b * s->hf);
  }
  if (c.art == SCHUB_I_PROFIL && s->b2 > 0.0 && s->hf2 > 0.0) {
    const double a2 = std::max(0.0, (s->b2 - s->bw) / 2.0);
    c.tau0_f[1] = tau0 * s->bw * a2 / (s->b2 * s->hf2);
    c.tau_f[1] = tau * s->bw * a2 / (s->b2 * s->hf2);
  }
  double sigma_c, theta_w = 0.0;
  if (s->Unbewehrt_Rho == 1) {
    double tan_t, sc;
    if (tmax <= 0.001) {
      theta_w = Theta_04, sc = SinCos_04;
    } else {
      const double q = std::fabs(sI) / tmax;
      tan_t = (1.0 - 0.6 * c.g.t02 / tmax) * q;
      if (tan_t < 0.4) tan_t = q > 0.001 && q < 0.4 ? q : 0.4;
      theta_w = std::atan(tan_t) * 180.0 / pi;
      sc = std::sin(std::atan(tan_t)) * std::cos(std::atan(tan_t));
    }
    if (sc <= 0.001) {
      sigma_c = 0.0;
      c.bits |= SCHUB_VRDMAX;
    } else {
      sigma_c = verh * tau0 / sc;
    }
    *grenze = 0.25 * c.ms->beton[0].fck;
  } else {
    sigma_c = verh * std::min(2.9 * tau0, std::fabs(sI) + std::fabs(sII));
    *grenze = 2.0 * c.g.t03;
  }
  if (sigma_c > *grenze) {
    if (sigma_c - *grenze < 0.01)
      sigma_c = *grenze;
    else
      c.bits |= SCHUB_VRDMAX;
  }
  s->dFtd = sigma_c;
  s->theta = theta_w;
}

// 8./10. Shear zones of beams.
void Balkenzonen(DinSchub& c, double* grenze, int* zone) {
  Schubbemessung* s = c.s;
  const Grenzen& g = c.g;
  const double tau0 = c.tau0;
  const bool zug = c.zug;
  const int modus = c.modus, art = c.art;
  double& tau = c.tau;
  if (tau0 < g.t012) {
    *zone = 1, *grenze = g.t012;
    tau = modus == 0 || zug ? tau0 : 0.4 * tau0;
  } else if (tau0 < g.t02) {
    *zone = 2, *grenze = g.t02;
    tau = modus == 1 && !zug ? std::max(tau0 * tau0 / g.t02, 0.4 * tau0) : tau0;
  } else if (tau0 < g.t03) {
    if (s->h >= 30.0 && !zug) {
      *zone = 3, *grenze = g.t03;
    } else {
      *zone = 2, *grenze = g.t02;
      c.bits |= SCHUB_VRDMAX;
    }
    tau = tau0;
  } else {
    *zone = 3, *grenze = g.t03;
    tau = tau0;
    c.bits |= SCHUB_VRDMAX;
  }
  if (c.fuge) --*zone;
  tau *= c.verh;
  for (int j = 0; j < 2; ++j) {
    if (j == 1 && art != SCHUB_I_PROFIL) break;
    if (art != SCHUB_PLATTENBALKEN && art != SCHUB_I_PROFIL) break;
    const double tf = c.tau0_f[j];
    int zf;
    double t;
    if (tf < g.t012) {
      zf = 1, t = modus == 0 || zug ? tf : 0.4 * tf;
    } else if (tf < g.t02) {
      zf = 2, t = modus == 1 && !zug ? std::max(tf * tf / g.t02, 0.4 * tf) : tf;
    } else {
      zf = 2, t = tf;
      c.bits |= SCHUB_GURT;
    }
    s->Abstandsklasse[1 + j] = zf;
    c.tau_f[j] = t * c.verh;
  }
}

// 11. Shear zones of slabs.
void Plattenzonen(DinSchub& c, double* grenze, int* zone) {
  Schubbemessung* s = c.s;
  const Grenzen& g = c.g;
  const bool fuge = c.fuge;
  const int modus = c.modus;
  double& tau0 = c.tau0;
  double& tau = c.tau;
  if (c.zug && modus != 0) tau0 = c.z > 0.0 ? 10.0 * c.Q / (s->bw * c.z) : 0.0;
  if (tau0 > -Eps) {
    if (tau0 < c.k * c.t011) {
      *grenze = c.t011;
      tau = modus != 0 ? 0.0 : tau0;
      *zone = fuge ? 0 : 1;
    } else if (tau0 < g.t02_platte) {
      *grenze = g.t02_platte;
      tau = modus == 1 ? std::max(tau0 * tau0 / g.t02_platte, 0.4 * tau0) : tau0;
      *zone = fuge ? 1 : 2;
    } else if (!fuge) {
      *grenze = g.t02_platte, *zone = 2;
      tau = tau0;
      c.bits |= SCHUB_VRDMAX;
    } else if (tau0 < g.t03 + 0.001) {
      *grenze = g.t03, *zone = 1;
      tau = tau0;
    } else {
      *grenze = g.t03, *zone = 1;
      tau = tau0;
      c.bits |= SCHUB_VRDMAX;
    }
    tau *= c.verh;
  }
}

// 12. Links (γ = 1.75).
void Buegel(DinSchub& c) {
  Schubbemessung* s = c.s;
  if (c.tau > -0.001) s->asw[0] = s->bw * 175.0 * c.tau / c.betas;
  if (c.teile > 1) {
    if (c.bits & SCHUB_GURT) {
      s->asw[1] = s->asw[2] = -1.0;
    } else {
      if (c.tau_f[0] > -0.001) s->asw[1] = c.tau_f[0] * s->hf * 175.0 / c.betas;
      if (c.teile > 2 && c.tau_f[1] > -0.001) s->asw[2] = c.tau_f[1] * s->hf2 * 175.0 / c.betas;
    }
  }
}

// Steps 5 to 12: the shear design of a section with a web.
void Querkraft(DinSchub& c) {
  Schubbemessung* s = c.s;
  Hebelarm(c);
  Schubspannungen(c);
  double grenze = 0.0;
  int zone = 1;
  if (c.druck)
    Druckglied(c, &grenze, &zone);
  else if (!c.platte)
    Balkenzonen(c, &grenze, &zone);
  else
    Plattenzonen(c, &grenze, &zone);
  s->VRd_max = grenze;
  s->Abstandsklasse[0] = zone;
  s->VRd_c = c.tau0;
  s->rho_l = c.tau;
  s->Gurt_Widerstand[0] = c.tau0_f[0], s->Gurt_Widerstand[1] = c.tau0_f[1];
  s->cot_theta_f[0] = c.tau_f[0], s->cot_theta_f[1] = c.tau_f[1];
  Buegel(c);
}

// The torsion that cannot be designed: its bits, with the interaction when shear acts as well.
int Nicht_Bemessbar(DinSchub& c) {
  c.bits |= SCHUB_TORSION_NICHT;
  if (c.V > 0.00175 && c.Tn > 0.001) c.bits |= SCHUB_INTERAKTION;
  return c.bits | SCHUB_NICHT_BEMESSEN;
}

// 13. The parts of the section under torsion: share of T and section values; false for a
// section kind without torsion.
bool Torsionsteile(const DinSchub& c, Teil p[3]) {
  const Schubbemessung* s = c.s;
  const double Tn = c.Tn, R = c.R, Ri = c.Ri, bm = c.bm;
  const double tef = s->tef >= 0.001 ? s->tef : 2.0 * std::min(s->d1, s->d2);
  const double kern_h = s->h - s->d1 - s->d2;
  switch (c.art) {
    case SCHUB_RECHTECK:
      Rechteck(s->bw, s->h, &p[0]);
      p[0].Ak = kern_h * (s->bw - tef);
      p[0].uk = 2.0 * ((s->bw - tef) + kern_h);
      p[0].T = Tn;
      p[0].da = true;
      break;
    case SCHUB_PLATTENBALKEN:
    case SCHUB_I_PROFIL: {
      const bool I = c.art == SCHUB_I_PROFIL;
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
      return false;
  }
  return true;
}

// 14. Interaction of shear and torsion.
void Interaktion(DinSchub& c, const Teil p[3]) {
  Schubbemessung* s = c.s;
  if (c.V > 0.00175 && c.Tn > 0.001) {
    if (c.bits & (SCHUB_VRDMAX | SCHUB_TORSION_NICHT)) {
      c.bits |= SCHUB_INTERAKTION;
    } else {
      const double t0[3] = {s->VRd_c, s->Gurt_Widerstand[0], s->Gurt_Widerstand[1]};
      for (int j = 0; j < c.teile; ++j) {
        double q = s->h < 30.0 ? (t0[j] + p[j].tau) / c.g.t02 : t0[j] / c.g.t03 + p[j].tau / c.g.t02;
        if (q > 1.3 && q < 1.31)
          q = 1.3;
        else if (q >= 1.31)
          c.bits |= SCHUB_INTERAKTION;
        s->Interaktion[j] = q;
      }
    }
  }
}

// 13./14. Torsion and its interaction with shear; false when the torsion cannot be designed.
bool Torsion(DinSchub& c) {
  Schubbemessung* s = c.s;
  for (int j = 0; j < SCHUB_TEILE; ++j) s->asw_T[j] = s->Asl_T[j] = 0.0;
  if (c.T < 1.75e-06 || c.f < 0.001) {
    s->VEd_TV = s->Gurt_vEd[0] = s->Gurt_vEd[1] = 0.0;
    return true;
  }
  Teil p[3];
  if (!Torsionsteile(c, p)) return false;
  for (int j = 0; j < 3; ++j) p[j].tau = p[j].da && p[j].Wt > 0.0 ? p[j].T / p[j].Wt : 0.0;
  s->VEd_TV = p[0].tau;
  s->Gurt_vEd[0] = p[1].tau;
  s->Gurt_vEd[1] = p[2].tau;
  if (p[0].Ak < 0.001 || p[0].uk < 0.001 || p[0].tau > c.g.t02) return false;
  if (p[0].tau < 0.25 * c.g.t02 + Eps && p[0].tau > -0.001) {
    c.bits |= SCHUB_TORSION_MINDEST;
  } else {
    for (int j = 0; j < 3; ++j) {
      if (!p[j].da || (j > 0 && (p[j].Ak <= Eps || p[j].tau <= -0.001))) continue;
      s->asw_T[j] = 100.0 * 0.875 * p[j].T / (p[j].Ak * c.betas);
      s->Asl_T[j] = 0.01 * p[j].uk * s->asw_T[j];
    }
  }
  Interaktion(c, p);
  return true;
}

}  // namespace

int Calc_Schubbemessung_DIN1045(Schubbemessung* s) {
  const StbMaterialSatz* ms = s->Materialsatz;
  const int stufe = std::clamp(ms->beton[0].guete, 0, 4);
  DinSchub c{};
  c.s = s;
  c.ms = ms;
  Grenzen& g = c.g;
  g = Tabelle13[stufe];
  const double bs_tab[3] = {220, 420, 500};
  const int bi = s->Buegelstahl;
  if (bi < 0 || bi > 13) return SCHUB_UNMOEGLICH;
  c.betas = bi == 13 ? ms->stahl[0].fyd : bs_tab[std::min(bi, 2)];
  if (c.betas <= 0.0) return SCHUB_UNMOEGLICH;
  const int art = c.art = s->Querschnittsart;
  c.teile = art == SCHUB_PLATTENBALKEN ? 2 : (art == SCHUB_I_PROFIL ? 3 : 1);
  c.modus = s->Mindestbewehrung;

  // 1. Forces with the force factor; γ = 1.75 of DIN 1045 (7.88).
  const double f = c.f = s->Asl;
  const double V = c.V = std::fabs(s->VEd) * f;
  c.T = std::fabs(s->TEd) * f;
  s->Asl = 0.0;
  c.Q = V / 1.75;
  c.Tn = 1000.0 * c.T / 1.75;
  c.platte = art == SCHUB_RECHTECK && s->Bauteilart > 0;
  c.oben_druck = s->MEd >= 0.0;
  const bool fuge = c.fuge = s->Fuge != 0;
  if (fuge) {
    // shear in a joint: the zone limits are shifted for this call
    g.t03 = g.t02;
    g.t02 = 0.7 * g.t012;
    g.t012 = 0.0;
    g.t02_platte = 0.7 * g.t011_b;
    g.t011_a = g.t011_b = 0.0;
  }
  // 2. Thickness factor of slabs (Table 13, lines 1a/1b).
  c.k = 1.0;
  if (c.platte && !fuge) {
    if (std::lround(s->theta_user) == 0)
      c.k = std::clamp(20.0 / s->h + 0.33, 0.5, 1.0);
    else
      c.k = std::clamp(12.0 / s->h + 0.6, 0.7, 1.0);
  }
  c.t011 = s->Bauteilart == 2 ? g.t011_a : g.t011_b;
  c.bm = s->bw;
  bool torsion_direkt = Kasten_Stege(c);
  c.R = s->hf, c.Ri = s->hf2;
  if (!torsion_direkt && (V < 0.00175 || f < 0.001)) {
    for (int j = 0; j < SCHUB_TEILE; ++j) s->asw[j] = 0.0, s->Abstandsklasse[j] = 1;
    s->VRd_c = s->rho_l = s->Gurt_Widerstand[0] = s->Gurt_Widerstand[1] = 0.0;
    s->cot_theta_f[0] = s->cot_theta_f[1] = s->theta = s->VRd_max = 0.0;
    torsion_direkt = true;
  }
  c.x = s->xi * s->d;
  if (!torsion_direkt) Querkraft(c);

  if (!Torsion(c)) return Nicht_Bemessbar(c);
  if (c.bits & (SCHUB_VRDMAX | SCHUB_TORSION_NICHT | SCHUB_INTERAKTION)) c.bits |= SCHUB_NICHT_BEMESSEN;
  return c.bits;
}
