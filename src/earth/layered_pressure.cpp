// Layered earth pressure (see layered_pressure.h).
#include "earth/layered_pressure.h"
#include "earth/decimals.h"

#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/inclined_ground.h"
#include "earth/load_value.h"
#include "earth/working_profile.h"
#include "base/allocation.h"
#include "base/rounding.h"
#include "base/same_depth.h"
#include "base/string_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using earth::R;
double Tan(double grad) { return std::tan(grad * Grad_Zu_Bogen); }

// Cuts the working layers at the wall foot: the layer reaching below it ends there, the layers
// below are dropped; the last layer is extended down to the foot.
void Schichten_Am_Fuss_Schneiden(Bodenprofil* p, double fuss) {
  double z = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    Bodenschicht& s = p->schichten[i];
    const double r = fuss - (z + s.dicke);
    if (r <= 0.0) {
      s.dicke += r;
      const int n = Tiefer_Als(s.dicke, 0.0) ? i + 1 : i;
      for (int j = n; j < p->n_schichten; ++j) Free_Bodenschicht(&p->schichten[j], p->hooks);
      p->n_schichten = n;
      return;
    }
    if (i == p->n_schichten - 1) {
      s.dicke += r;
      return;
    }
    z += s.dicke;
  }
}

// Top and bottom values of a band, interpolated linearly in depth.
struct Werte {
  double sigma_eff[2], sigma[2], e_h[2], e_v[2];
};

double Interpoliere(double v0, double v1, double z0, double z1, double z) {
  if (std::fabs(z1 - z0) < 1e-12) return v0;
  return v0 + (v1 - v0) * (z - z0) / (z1 - z0);
}

// Band values at depth z (0 = replace the top, 1 = the bottom).
void Werte_Bei(Werte& w, double zt, double zb, double z, int ende) {
  for (double* p : {w.sigma_eff, w.sigma, w.e_h, w.e_v}) p[ende] = Interpoliere(p[0], p[1], zt, zb, z);
}

// What one layer's row is computed from, in the order of the steps below.
struct Schichtwerte {
  Werte v{};                            // 1. stresses, later the ordinates
  double delta = 0, d_arg = 0;          // 2. wall friction |δ| and the signed argument
  double K = 0, K0 = 0, delta0 = 0;     //    coefficients of the side and at rest
  double Kmix = 0, Kmix0 = 0;           //    mixed, and mixed without wall friction
  char *gl_K = nullptr, *qu_K = nullptr, *gl_K0 = nullptr, *qu_K0 = nullptr;  // their citations
  double f1[2] = {1.0, 1.0}, f2[2] = {1.0, 1.0};  // 3. load-value factors
  double J[2] = {}, Rr[2] = {}, Ec[2] = {};      // 4. side's, at-rest and cohesion parts of e_h
  double wert56 = 0, wert57 = 0;                  // 5. load-value terms
};

// The running overburden below a load-bearing intermediate layer: S collects the layers'
// weight from where the top weight wt vanishes until the bottom weight wb reaches 1.
struct Ueberlagerung {
  double S = 0.0;
  int zustand = 0;
  void Fortschreiben(double wt, double wb, double dG) {
    if (zustand == 0) {
      if (R(std::fabs(wt), 2) == 0.0) {
        S += dG;
        zustand = 1;
      } else {
        S = 0.0;
      }
    } else if (zustand == 1) {
      if (R(std::fabs(wb - 1.0), 2) != 0.0) {
        S += dG;
      } else {
        S = 0.0;
        zustand = 2;
      }
    } else {
      S = 0.0;
    }
  }
};

// 1. Vertical stresses without (σ′) and with (σ) the slope's stress; below a load-bearing
// intermediate layer the overburden above it counts by the weights wt, wb.
void Spannungen(Werte& v, double sigma0, double dG, double S, const Schichtkennwerte& w) {
  const double wt = w.gewicht_oben, wb = w.gewicht_unten, dsb = w.delta_sigma_beta;
  v.sigma_eff[0] = sigma0 * wt + (1.0 - wt) * S;
  v.sigma_eff[1] = sigma0 * wb + dG + (1.0 - wb) * S;
  v.sigma[0] = (sigma0 + dsb) * wt + (1.0 - wt) * S;
  v.sigma[1] = (sigma0 + dsb) * wb + dG + (1.0 - wb) * S;
}

// 2. Wall friction and coefficients of the side; the coefficients take +|δ| on the loading
// side, −|δ| passive. Given coefficients refer to the stress without the slope.
void Beiwerte(Schichtwerte& x, int seite, int i, const Bodenprofil& p, const Bodenschicht& s,
              const Schichtkennwerte& w) {
  const bool passiv = seite == 0;
  const double a = p.aktivanteil;
  x.delta = std::fabs(Get_Wandreibungswinkel(seite, &s));
  x.d_arg = passiv ? -x.delta : x.delta;
  const int ed = p.din4085_ausgabe;
  x.Kmix = Calc_Kgh(ed, seite, 'g', a, s.alpha, w.beta, x.d_arg, s.phi, p.phi_grenze_passiv, p.passiv_verfahren,
                    &x.K, &x.K0, &x.delta0);
  x.gl_K = Dup_String(Get_Zitat_Gleichung(2));
  x.qu_K = Dup_String(Get_Zitat_Quelle(2));
  x.gl_K0 = Dup_String(Get_Zitat_Gleichung(1));
  x.qu_K0 = Dup_String(Get_Zitat_Quelle(1));
  double Kx = 0.0, K0x = 0.0;
  x.Kmix0 = Calc_Kgh(ed, seite, 'g', a, s.alpha, w.beta, 0.0, s.phi, p.phi_grenze_passiv, p.passiv_verfahren, &Kx,
                     &K0x, nullptr);
  // The cohesion coefficient of this layer was computed with the preparation of all layers;
  // its reference is taken again here so that each row cites its own rule.
  Clear_Zitat_Kohaesion();
  Calc_Kch(seite, s.alpha, w.beta, x.d_arg, s.phi, p.phi_grenze_passiv, p.passiv_kohaesion_verfahren);

  if (s.Kagh_vorgabe >= 0.0) {
    double q = 1.0;
    if (w.beta > 0.0) {
      const double num = i == 0 ? x.v.sigma_eff[1] : x.v.sigma_eff[0];
      const double den = i == 0 ? x.v.sigma[1] : x.v.sigma[0];
      if (R(den, 8) != 0.0) q = num / den;
    }
    x.K = s.Kagh_vorgabe * q;
    x.K0 = s.K0h_vorgabe * q;
    const double alt = x.Kmix;
    x.Kmix = Mix_Erddruckbeiwert(seite, &x.K0, x.K, a);
    if (R(alt, 12) != 0.0) x.Kmix0 *= x.Kmix / alt;
  }
}

// 4. Ordinates: the side's part J, the at-rest part Rr and the cohesion part Ec of e_h, and e_v.
void Ordinaten(Schichtwerte& x, bool passiv, double a, const Bodenschicht& s, const Schichtkennwerte& w) {
  const double fb = w.f_beta, C = a * w.Kch * w.c_eff;
  Werte& v = x.v;
  for (int e = 0; e < 2; ++e) {
    if (!passiv) {
      x.J[e] = a * x.K * fb * v.sigma[e] - C;
      x.Rr[e] = (1.0 - a) * x.K0 * fb * v.sigma[e];
      x.Ec[e] = -C;
      v.e_v[e] = -(x.J[e] * Tan(s.alpha - x.delta) + x.Rr[e] * Tan(s.alpha - std::fabs(x.delta0)));
    } else {
      x.J[e] = a * x.K * fb * v.sigma[e] * x.f1[e] + C * x.f2[e];
      x.Rr[e] = (1.0 - a) * x.K0 * fb * v.sigma[e] * x.f1[e];
      x.Ec[e] = C * x.f2[e];
      v.e_v[e] = -(x.J[e] * Tan(x.delta + s.alpha) + x.Rr[e] * Tan(std::fabs(x.delta0) + s.alpha));
    }
    v.e_h[e] = x.J[e] + x.Rr[e];
  }
}

// 5. Load-value terms of the loading side: the weighted ordinate of the two load values
// governs where it exceeds the layer's.
void Lastwert_Terme(Schichtwerte& x, const Bodenprofil& p, const ErddruckParameter& par, const Bodenschicht& s,
                    const Schichtkennwerte& w) {
  const double P1 = par.lastwert, P2 = par.lastwert2, a = p.aktivanteil;
  const double z0 = p.z_oben, zF = par.fuss;
  Werte& v = x.v;
  double c1 = a * w.c_eff * w.Kch, c0 = a * w.c_eff * w.Kch0;
  // Square-root variant: the cohesion term of the mixed coefficient, 2 c √K.
  if (p.lastwert_formel == 2) c1 = c0 = a * w.c_eff * 2.0 * std::sqrt(std::max(x.Kmix, 0.0));
  for (int e = 0; e < 2; ++e) {
    const double t1 = P1 * (x.Kmix * v.sigma[e] - c1), t0 = P2 * (x.Kmix0 * v.sigma[e] - c0);
    if (t1 + t0 > v.e_h[e]) {
      v.e_h[e] = t1 + t0;
      v.e_v[e] = -(t1 * Tan(s.alpha - x.delta) + t0 * Tan(s.alpha));
      x.Ec[e] = -(c1 + c0);
    }
  }
  x.wert56 = Calc_Lastwert_Beiwert_Gewicht(x.Kmix, s.phi, P1, zF - z0);
  x.wert57 = Calc_Lastwert_Beiwert_Kohaesion(w.Kch, s.phi, P1, zF - z0);
}

// 6. The row of layer i from zt to zb, cut to the wall's depth range zO to zF (the row stays
// empty outside it); the ordinates divided by the sum of the load values.
void Band_Fuellen(ErddruckBand& b, Schichtwerte& x, int seite, int i, const Bodenschicht& s,
                  const Schichtkennwerte& w, double zt, double zb, double zO, double zF, double divisor) {
  const bool ueber_wand = Tiefer_Als(zO, zb), unter_fuss = Tiefer_Als(zt, zF);
  if (ueber_wand || unter_fuss) {
    for (char** t : {&x.gl_K, &x.qu_K, &x.gl_K0, &x.qu_K0}) Free_And_Null(t);
    return;
  }
  Werte& v = x.v;
  double bt = zt, bb = zb;
  if (zt < zO) {
    Werte_Bei(v, zt, zb, zO, 0);
    bt = zO;
  }
  if (zF < zb) {
    Werte_Bei(v, bt, zb, zF, 1);
    bb = zF;
  }
  b.schicht = i;
  b.z_oben = bt;
  b.z_unten = bb;
  b.c_eff = w.c_eff;
  b.alpha = s.alpha;
  b.delta = x.delta;
  b.delta0 = x.delta0;
  b.theta = Get_Gleitflaechenwinkel(seite, s.alpha, w.beta, x.d_arg, s.phi);
  b.Kgh_cal = x.Kmix;
  b.Kagh = x.K;
  b.K0gh = x.K0;
  b.Kch = w.Kch;
  b.f_beta = w.f_beta;
  b.wert56 = x.wert56;
  b.wert57 = x.wert57;
  for (int e = 0; e < 2; ++e) {
    b.sigma_eff[e] = v.sigma_eff[e];
    b.sigma[e] = v.sigma[e];
    b.f1[e] = x.f1[e];
    b.f2[e] = x.f2[e];
    b.e_c[e] = x.Ec[e] / divisor;
    b.e_seite[e] = x.J[e] / divisor;
    b.e_ruhe[e] = x.Rr[e] / divisor;
    b.e_h[e] = v.e_h[e] / divisor;
    b.e_v[e] = v.e_v[e] / divisor;
  }
  b.zitat_gleichung[0] = x.gl_K;
  b.zitat_quelle[0] = x.qu_K;
  b.zitat_gleichung[1] = x.gl_K0;
  b.zitat_quelle[1] = x.qu_K0;
  b.zitat_gleichung[4] = Dup_String(Get_Zitat_Gleichung(3));
  b.zitat_quelle[4] = Dup_String(Get_Zitat_Quelle(3));
}

}  // namespace

int Calc_Erddruck_Schichten(int seite, const Bodenprofil* profil, const ErddruckParameter* parameter,
                            ErddruckBand** baender) {
  const int passiv = seite == 0;
  Open_Erddruck_Arbeitsbereich(profil, parameter);
  Bodenprofil* p = Get_Arbeitsprofil();
  ErddruckParameter* par = Get_Arbeitsparameter();
  const double P1 = par->lastwert, P2 = par->lastwert2;
  const bool lastwert = P1 > 0.0;
  if (lastwert) Split_Bodenschichten_Unterteilung();
  p->aktivanteil = Aktivanteil(p);
  const double a = p->aktivanteil;

  Schichten_Am_Fuss_Schneiden(p, par->fuss);
  if (p->n_schichten < 1) {
    std::free(*baender);
    *baender = nullptr;
    Release_Erddruck_Arbeitsbereich();
    return 0;
  }
  Calc_Schichtkennwerte(seite, p, par);

  const int n = p->n_schichten;
  *baender = static_cast<ErddruckBand*>(Realloc_Or_Exit(*baender, sizeof(ErddruckBand) * std::size_t(n), 0));
  ErddruckBand* rows = *baender;
  Init_ErddruckBand(n, rows);

  double sigma0 = p->n_boeschungen == 0 && (!passiv || p->ueberdeckung_passiv != 0)
                      ? p->ueberdeckung_dicke * p->ueberdeckung_gamma
                      : 0.0;
  const double z0 = p->z_oben, zO = par->oben, zF = par->fuss;
  // Without a second load value (negative = not given) only the first one divides.
  const double divisor =
      lastwert && p->lastwert_divisor != 0 && R(P1 + std::max(P2, 0.0), 5) > 0.0 ? P1 + std::max(P2, 0.0) : 1.0;
  double z = z0;
  Ueberlagerung ueber;

  for (int i = 0; i < n; ++i) {
    const Bodenschicht& s = p->schichten[i];
    const Schichtkennwerte& w = *Get_Schichtkennwerte(i);
    const double zt = z, zb = z + s.dicke;
    const double dG = s.dicke * w.gamma_e;
    Schichtwerte x;

    Spannungen(x.v, sigma0, dG, ueber.S, w);  // 1.
    ueber.Fortschreiben(w.gewicht_oben, w.gewicht_unten, dG);
    Beiwerte(x, seite, i, *p, s, w);  // 2.
    if (lastwert && passiv) {
      // 3. Load-value factors of the passive side.
      Calc_Lastwert_Ordinaten(zt - z0, s.phi, &x.f1[0], &x.f2[0]);
      Calc_Lastwert_Ordinaten(zb - z0, s.phi, &x.f1[1], &x.f2[1]);
    }
    Ordinaten(x, passiv, a, s, w);  // 4.
    x.wert56 = passiv ? x.Kmix0 : 0.0;
    x.wert57 = passiv ? 0.0 : x.Kmix0;
    if (lastwert && !passiv && P2 > 0.0) Lastwert_Terme(x, *p, *par, s, w);  // 5.
    Band_Fuellen(rows[i], x, seite, i, s, w, zt, zb, zO, zF, divisor);      // 6.

    sigma0 += dG;
    z = zb;
  }

  for (int i = 0; i < n; ++i) rows[i].z_angriff = Calc_Angriffspunkt(&rows[i]);
  if (R(par->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, rows, par->bezugslaenge, -1.0);
  Release_Erddruck_Arbeitsbereich();
  return n;
}

int Calc_Mindesterddruck_Schichten(const Bodenprofil* profil, const ErddruckParameter* parameter,
                                   ErddruckBand** baender) {
  Bodenprofil kopie;
  Init_Bodenprofil(&kopie, 0, 0, 0, nullptr);
  Copy_Bodenprofil(&kopie, profil);
  ErddruckParameter par;
  Init_ErddruckParameter(&par, profil->hooks);
  Copy_ErddruckParameter(&par, parameter, profil->hooks);
  // DIN 4085: the minimum earth pressure is the active pressure of a soil with φ = 40° and
  // without cohesion.
  for (int i = 0; i < kopie.n_schichten; ++i) {
    kopie.schichten[i].phi = 40.0;
    kopie.schichten[i].kohaesion = 0.0;
  }
  par.bezugslaenge = -1.0;
  const int n = Calc_Erddruck_Schichten(1, &kopie, &par, baender);
  for (int i = 0; i < n; ++i) (*baender)[i].Kgh_min = (*baender)[i].Kgh_cal;
  if (R(parameter->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, *baender, parameter->bezugslaenge, -1.0);
  Free_ErddruckParameter(&par, profil->hooks);
  Free_Bodenprofil(&kopie);
  return n;
}
