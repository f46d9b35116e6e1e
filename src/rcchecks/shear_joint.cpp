// Shear at construction joints and between web and flanges.
#include "rcchecks/shear_joint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "qwt/shell.h"
#include "standards/concrete_grades.h"
#include "standards/joint_roughness.h"

namespace {

constexpr double pi = std::numbers::pi;

// ÖNORM B 4700 joint coefficients by roughness index 0, 1, 2.
struct OeFuge {
  double kohaesion, f1, f2, mu, f4;
};
constexpr OeFuge Oe_Fuge[3] = {
    {2.0, 0.5, 1.0, 1.0, 0.4},
    {0.0, 0.5, 1.1, 0.7, 0.3},
    {0.0, 0.0, 1.5, 0.5, 0.2},
};

// Cube strength (MN/m²) of the joint table: the newer-standard fck of the old grades 0 to 4,
// the grade table's cube strength of 5 to 29 (lightweight: its LC cube strength), a free
// concrete's fck.
double Oe_Wuerfelfestigkeit(const BetonDaten& c) {
  const int i = c.guete;
  if (i < BETON_GUETE_ERSTE_NEU) return Get_Beton_Fck(1, i);
  if (i < BETON_GUETE_FREI) return Get_Beton_Fck_Wuerfel(i, c.leicht);
  return c.fck;
}

double Rad(double grad) { return grad * pi / 180.0; }

void Klasse(Schubbemessung* s, const SchubFugeWerte& w, double vEdi, double vRdi_max) {
  if (vRdi_max < 0)
    s->Fuge_Klasse = -1;
  else if (vEdi < w.s1 * vRdi_max + 0.001)
    s->Fuge_Klasse = 1;
  else
    s->Fuge_Klasse = vEdi > w.s2 * vRdi_max + 0.001 ? 3 : 2;
}

}  // namespace

int Calc_Schubfuge(Schubbemessung* s, const SchubFugeWerte& w) {
  if (s->Fuge == 0) return 0;
  int bits = 0;
  double* e = s->Fuge_Ergebnis;  // vEdi, vRdi,0, αi or μ, aswi, vRdi,max, zi
  const double bi = s->bi < 0.001 ? w.bw_eff : std::min(10.0 * s->bi, w.bw_eff);
  s->beta = std::clamp(s->beta, 0.0, 1.0);
  const double VJ = s->beta * w.VEd;
  const double z = w.z_ersetzt ? 0.9 * w.d : w.z;
  const BetonDaten& c = s->Materialsatz->beton[0];

  if (w.norm.oenorm) {
    const double vEdi = bi > 0 && z > 0 ? VJ / (bi * z) : 0.0;
    e[0] = vEdi, e[5] = z / 10.0;
    s->Rauigkeit = std::clamp(s->Rauigkeit, 0, 2);
    const OeFuge& t = Oe_Fuge[s->Rauigkeit];
    if (vEdi <= 0.001) {
      s->Fuge_Klasse = 1;
      e[3] = e[4] = e[1] = e[2] = 0.0;
      return 0;
    }
    const double kohaesion = s->nEd_i > 0.001 ? 0.0 : t.kohaesion;
    const double wuerfel = Oe_Wuerfelfestigkeit(c);
    if (wuerfel < 19.999) {
      e[2] = e[3] = -1.0;  // concrete too weak for the joint table
      return 0;
    }
    const double mu = (s->Rauigkeit == 0 && wuerfel < 39.999) ? 0.8 : t.mu;
    e[2] = mu;
    const double tau_coh = kohaesion * w.tauRd, tau_fric = mu * s->nEd_i / bi;
    e[1] = tau_coh + tau_fric;
    if (vEdi < e[1] + 0.001) {
      e[3] = e[4] = e[2] = 0.0;
      return 0;
    }
    const double vmax = w.alpha_c * w.fcd * t.f4;
    e[4] = vmax;
    if (vEdi >= vmax - 0.001) {
      e[3] = -1.0;
      return 0;
    }
    const double D = t.f2 * w.w.sin_a * std::sqrt(w.fcd * w.fyd) + (mu * w.w.sin_a + w.w.cos_a) * t.f1 * w.fyd;
    const double tau_s = D > 0 ? (vEdi - tau_coh - tau_fric) / D : 0.0;
    if (D <= 0 || vmax < D * tau_s + e[1]) {
      e[3] = -1.0;
      return 0;
    }
    e[3] = 10.0 * bi * tau_s;
    Klasse(s, w, vEdi, vmax);
    if (s->asw[0] < 0.001) bits |= SCHUB_OHNE_BUEGEL;
    return bits;
  }

  // DIN 1045-1 and the Eurocodes.
  const NadEc2& p = *w.nad;
  const int r = std::clamp(s->Rauigkeit, 0, NAD_EC2_FUGEN - 1);
  double alpha_i = s->Fugenwinkel > 0.001 ? s->Fugenwinkel : std::atan(1.0 / w.cot_theta) * 180.0 / pi;
  const int ci = s->Rauigkeit <= 0 ? 0 : (s->nEd_i <= 0.001 ? std::min(s->Rauigkeit, 3) : 3);
  const double vEdi = z > 0 ? VJ / z : 0.0;
  e[0] = vEdi, e[5] = z / 10.0;
  if (vEdi < 0.001) {
    s->Fuge_Klasse = 1;
    e[3] = e[4] = e[1] = e[2] = 0.0;
    return 0;
  }
  double sigma_n = bi > 0 ? -s->nEd_i / bi : 0.0;
  if (sigma_n < 0) {  // tension across the joint
    const int app = CurOb_Application_Number();
    if (app != 50 && app != 125) {
      sigma_n = 0.0;
      bits |= SCHUB_FUGE_3;
    }
  } else {
    sigma_n = std::min(sigma_n, 0.6 * w.fcd);
  }
  const bool din_2008 = w.norm.din && !w.ausgabe_2001, din_2001 = w.norm.din && w.ausgabe_2001;
  const bool tabelle_2008 = din_2008 || w.norm.na_de;
  const double mu = tabelle_2008 ? Fugen_2008[r].mu : p.fuge_mu[r];
  const double cc = tabelle_2008 ? Fugen_2008[ci].c : p.fuge_c[ci];
  const double T_mu = mu * bi * sigma_n, T_c = w.eta1 * 0.042 * bi * cc;
  double vRdi0;
  if (din_2008) {
    vRdi0 = T_mu + (s->Ohne_Kohaesion ? 0.0 : bi * cc * w.fctd * w.eta1);
  } else if (din_2001) {
    vRdi0 = std::cbrt(w.fck) * T_c + T_mu;
  } else {  // EN 1992-1-1, 6.2.5 (1): c fctd + μ σn
    vRdi0 = T_mu;
    if (s->nEd_i <= 0.001) {
      if (!s->Ohne_Kohaesion)
        vRdi0 += w.fctd * w.eta1 * bi * cc;
      else if (w.norm.en_rec)
        vRdi0 += 0.5 * w.fctd * w.eta1 * bi * cc;
    }
  }
  e[1] = vRdi0;
  if (vEdi < vRdi0 + 0.001) {
    s->Fuge_Klasse = 1;
    e[3] = e[4] = e[2] = 0.0;
    return bits;
  }
  double cot_i = 1.0 / std::tan(Rad(alpha_i));
  if (s->Buegelstahl != SCHUB_BUEGEL_GITTERTRAEGER) {
    double kappa = 1.0;
    if (din_2001) {  // DIN 1045-1 (2001), 10.3.6 (6)
      kappa = 1.2 * mu / (1.0 - std::cbrt(w.fck) * T_c / vEdi);
      if (kappa < 0.995) bits |= SCHUB_FUGE_1;
    }
    cot_i = std::min({cot_i, w.cot_max, kappa});
  }
  alpha_i = std::atan(1.0 / cot_i) * 180.0 / pi;
  e[2] = alpha_i;
  double vmax;
  if (tabelle_2008)
    vmax = 0.5 * Fugen_2008[r].nu * w.eta * w.eta1 * w.fcd * bi;
  else if (din_2001)
    vmax = w.alpha_c * w.eta1 * w.fcd * (w.w.cot_a + cot_i) * bi / (1.0 + cot_i * cot_i);
  else
    vmax = 0.5 * w.alpha_c * w.eta1 * w.fcd * bi;
  e[4] = vmax;
  if (din_2008 && z > 0 && w.VRd_max / z < vmax) {
    vmax = w.VRd_max / z;
    e[4] = vmax;
    bits |= SCHUB_FUGE_2;
  }
  if (vEdi > vmax + 0.001) {
    e[3] = -1.0;
    return bits;
  }
  if (vEdi <= vRdi0) return bits;
  const double sa = w.w.sin_a, ca = w.w.cos_a, cota = w.w.cot_a;
  if (din_2001)
    e[3] = 10.0 * (vEdi - T_mu) / (w.fyd * sa * (cot_i + cota));
  else if (din_2008 || w.norm.na_de)
    e[3] = 10.0 * (vEdi - vRdi0) / ((1.2 * mu * sa + ca) * w.fyd);
  else  // EN 1992-1-1 (6.25): ρ fyd (μ sin α + cos α)
    e[3] = 10.0 * (vEdi - vRdi0) / ((mu * sa + ca) * w.fyd);
  Klasse(s, w, vEdi, vmax);
  if (s->asw[0] < 0.001) bits |= SCHUB_OHNE_BUEGEL;
  return bits;
}

int Calc_Gurtanschluss(Schubbemessung* s, const SchubFugeWerte& w) {
  const int art = s->Querschnittsart;
  if ((art != SCHUB_PLATTENBALKEN && art != SCHUB_I_PROFIL) || s->dx <= 0.001 || std::fabs(s->dMEd) <= 0.001) return 0;
  int bits = 0;
  const double dx = 1000.0 * s->dx, dM = 1.0e6 * std::fabs(s->dMEd), z = 10.0 * s->z;
  const double a_oben = std::max(0.0, (s->b - s->bw) / 2) * 10.0, a_unten = std::max(0.0, (s->b2 - s->bw) / 2) * 10.0;
  for (int i = 0; i < 2; ++i) {
    s->Gurt_Widerstand[i] = s->cot_theta_f[i] = s->Gurt_vEd[i] = 0.0;
    s->asw[1 + i] = 0.0;
  }
  // Which flange is compressed: +1 compression, −1 tension, 0 no check.
  int oben = 0, unten = 0;
  if (w.zug) {
    oben = unten = -1;
  } else if (w.x > 0 && w.x < w.x_grenze) {
    if (s->MEd < -0.001) oben = -1, unten = 1;
    if (s->MEd > 0.001) oben = 1, unten = -1;
  } else if (w.druck) {
    oben = unten = 1;
  } else {
    return 0;
  }
  if (art != SCHUB_I_PROFIL) unten = 0;
  const NadEc2& p = *w.nad;
  for (int i = 0; i < 2; ++i) {
    const int zustand = i == 0 ? oben : unten;
    if (zustand == 0) continue;
    const double hf = 10.0 * (i == 0 ? s->hf : s->hf2), a = i == 0 ? a_oben : a_unten;
    const double Af = hf * dx;
    if (!(Af > 0) || !(z > 0)) continue;
    double anteil;
    if (zustand > 0) {
      anteil = a / (2 * a + w.bw_eff);
    } else {
      double& g = s->Gurtanteil[i];
      if (g < -0.001) g = a > 0.0001 ? 0.3 : 0.0;
      if (std::fabs(g) <= 0.001) continue;
      anteil = g;
    }
    const double dFd = dM / z * anteil;  // N
    const double VRd_ct = p.k_anschluss * Af * w.fctd;
    double widerstand;
    if (dFd <= VRd_ct) {
      widerstand = VRd_ct;
    } else {
      double cot_f;
      if (i == 0 && w.theta_vorgegeben)
        cot_f = w.cot_theta;
      else
        cot_f = zustand < 0 ? p.cot_theta_fz : p.cot_theta_fd;
      const double VRd_max_f = w.alpha_c * Af * w.eta1 * w.fcd / (1.0 / cot_f + cot_f);
      if (dFd <= VRd_max_f + 0.001) {
        s->asw[1 + i] = 10.0 * dFd / (w.fyd * dx * cot_f);  // EN 1992-1-1 (6.21)
      } else {
        s->asw[1 + i] = -1.0;
        bits |= SCHUB_GURT;
      }
      widerstand = VRd_max_f;
      s->cot_theta_f[i] = cot_f;
    }
    if (w.norm.en) {  // stresses: N over the flange section Af (mm²) in N/mm²
      s->Gurt_Widerstand[i] = widerstand / Af;
      s->Gurt_vEd[i] = dFd / Af;
    } else {
      s->Gurt_Widerstand[i] = widerstand / 1000.0;
      s->Gurt_vEd[i] = dFd / 1000.0;
    }
  }
  return bits;
}
