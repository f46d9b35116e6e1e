// Preparation of the working layers: water level, inclined ground, cohesion, intermediate
// layer (see inclined_ground.h).
#include "earth/inclined_ground.h"
#include "earth/decimals.h"

#include "earth/coefficients.h"
#include "earth/wall_intersection.h"
#include "earth/working_profile.h"
#include "base/plane_geometry.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

using earth::R;

// Vertical stress of the layers' effective unit weights from the profile top down to z; above
// the top 0, below the last layer continued with its unit weight.
double Sigma_Schichten(const Bodenprofil* p, double z) {
  double s = 0.0, oben = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    const double g = Get_Schichtkennwerte(i)->gamma_e;
    const double unten = oben + p->schichten[i].dicke;
    const bool letzte = i == p->n_schichten - 1;
    if (z <= unten || letzte) return s + g * std::max(0.0, z - oben);
    s += g * p->schichten[i].dicke;
    oben = unten;
  }
  return s;
}

// Step: effective unit weights above and below the water level, split at the level.
void Wasserstand_Anwenden(Bodenprofil* p) {
  const double zw = p->wasserstand;
  double z = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    // A split may move the layers (the working list grows): take the layer after it.
    if (Split_Bodenschicht(i, zw - z)) {
      Get_Schichtkennwerte(i)->gamma_e = p->schichten[i].gamma;
      Get_Schichtkennwerte(i + 1)->gamma_e = p->schichten[i + 1].gamma_unter_wasser;
      z += p->schichten[i].dicke + p->schichten[i + 1].dicke;
      ++i;
      continue;
    }
    const Bodenschicht* s = &p->schichten[i];
    z += s->dicke;
    Get_Schichtkennwerte(i)->gamma_e = R(z - zw, 3) <= 0.0 ? s->gamma : s->gamma_unter_wasser;
  }
}

// Level (β = 0) and sloped (β = min(θ, φ)) mixed coefficients of layer i for the side.
void Beiwerte_Eben_Geneigt(int seite, const Bodenprofil* p, int i, double theta, double* Kl,
                           double* Ks) {
  const Bodenschicht& s = p->schichten[i];
  const double a = Aktivanteil(p);
  const double delta = Get_Wandreibungswinkel(seite, &s);
  const double d = seite != 0 ? std::fabs(delta) : -std::fabs(delta);
  double K = 0.0, K0 = 0.0;
  *Kl = Calc_Kgh(p->din4085_ausgabe, seite, 'g', a, s.alpha, 0.0, d, s.phi, p->phi_grenze_passiv,
                 p->passiv_verfahren, &K, &K0, nullptr);
  *Ks = Calc_Kgh(p->din4085_ausgabe, seite, 'g', a, s.alpha, std::min(theta, s.phi), d, s.phi,
                 p->phi_grenze_passiv, p->passiv_verfahren, &K, &K0, nullptr);
  if (s.Kagh_vorgabe >= 0.0) {
    // Given coefficients replace the level value; the sloped one keeps its difference to it.
    double K0v = s.K0h_vorgabe;
    const double neu = Mix_Erddruckbeiwert(seite, &K0v, s.Kagh_vorgabe, a);
    *Ks = *Ks - *Kl + neu;
    *Kl = neu;
  }
}

// Depth where the line through (e1(zt), zt), (e1(zb), zb) meets the line through
// (e2(zt), zt), (e2(zb), zb); 1e100 when they are parallel.
double Schnitttiefe(double e1t, double e1b, double e2t, double e2b, double zt, double zb) {
  double x = 0.0, y = 0.0;
  if (Intersect_Lines(e1t, zt, e1b, zb, e2t, zt, e2b, zb, &x, &y) != 0) return Unbegrenzt;
  return y;
}

// Step: a rising slope segment k (θ > 0).
void Steigende_Boeschung(int seite, Bodenprofil* p, int k, double theta) {
  const double zk = Calc_Boeschung_Einflusstiefe(k);
  // A line that does not reach the wall within the layers: the slope changes no layer.
  if (zk >= 1000.0) return;
  double sigma_minus = 0.0;
  for (int j = 0; j < k; ++j) sigma_minus += p->boeschungen[j].hoehe * p->boeschungen[j].gamma;
  const double last_k = p->boeschungen[k].hoehe * p->boeschungen[k].gamma;
  const double sigma_plus = sigma_minus + last_k;
  const double sigma_k = Sigma_Schichten(p, zk);

  // Crossing depths of the sloped line with the two level lines, per layer.
  double oben = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    const Bodenschicht& s = p->schichten[i];
    const double unten = oben + s.dicke;
    double Kl = 0.0, Ks = 0.0;
    Beiwerte_Eben_Geneigt(seite, p, i, theta, &Kl, &Ks);
    const double tp = std::tan(s.phi * Grad_Zu_Bogen);
    const double fk = tp > 1e-9 ? std::max(1.0, std::tan(theta * Grad_Zu_Bogen) / tp) : 1.0;
    const double st = Sigma_Schichten(p, oben), sb = Sigma_Schichten(p, unten);
    Schichtkennwerte* w = Get_Schichtkennwerte(i);
    w->abschnitt_faktor[k] = fk;
    if (R(s.dicke, 5) <= 0.0) {
      w->abschnitt_tiefe2[k] = w->abschnitt_tiefe3[k] = Unbegrenzt;
    } else {
      const double et = Ks * fk * (st - sigma_k), eb = Ks * fk * (sb - sigma_k);
      w->abschnitt_tiefe2[k] =
          Schnitttiefe(et, eb, Kl * (sigma_minus + st), Kl * (sigma_minus + sb), oben, unten);
      w->abschnitt_tiefe3[k] =
          Schnitttiefe(et, eb, Kl * (sigma_plus + st), Kl * (sigma_plus + sb), oben, unten);
    }
    oben = unten;
  }

  // Splits at d2 and d3 and the values of the layers between and below.
  oben = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    Schichtkennwerte* w = Get_Schichtkennwerte(i);
    const double d2 = w->abschnitt_tiefe2[k], d3 = w->abschnitt_tiefe3[k];
    if (R(oben + p->schichten[i].dicke - d2, 3) > 0.0 && R(oben - d2, 3) < 0.0)
      Split_Bodenschicht(i, d2 - oben);
    else if (R(oben + p->schichten[i].dicke - d3, 3) > 0.0 && R(oben - d3, 3) < 0.0)
      Split_Bodenschicht(i, d3 - oben);
    w = Get_Schichtkennwerte(i);
    const Bodenschicht& s = p->schichten[i];
    if (R(oben - d3, 3) >= 0.0) {
      w->delta_sigma_beta += last_k;
    } else if (R(oben - d2, 3) >= 0.0) {
      w->boeschung = k;
      w->beta = std::min(s.phi, theta);
      w->f_beta = w->abschnitt_faktor[k];
      w->delta_sigma_beta = -sigma_k;
    }
    oben += s.dicke;
  }
}

// Step: effective cohesion and cohesion coefficients of every layer.
void Kohaesion_Anwenden(int seite, const Bodenprofil* p, const ErddruckParameter* par) {
  for (int i = 0; i < p->n_schichten; ++i) {
    const Bodenschicht& s = p->schichten[i];
    Schichtkennwerte* w = Get_Schichtkennwerte(i);
    if (seite == 0) {
      w->c_eff = s.kohaesion * p->kohaesion_passiv;
      if (par->lastwert > 0.0) w->c_eff *= 0.5;
      // The yearbook's cohesion coefficients are tan(45° + φ/2), half the plane-surface value.
      if (p->passiv_kohaesion_verfahren == 2 || p->passiv_kohaesion_verfahren == 3) w->c_eff *= 2.0;
    } else {
      w->c_eff = s.kohaesion * p->kohaesion_aktiv;
    }
    const double delta = Get_Wandreibungswinkel(seite, &s);
    const double d = seite != 0 ? std::fabs(delta) : -std::fabs(delta);
    const double Kc = Calc_Kch(seite, s.alpha, w->beta, d, s.phi, p->phi_grenze_passiv,
                               p->passiv_kohaesion_verfahren);
    const double Kc0 = Calc_Kch(seite, s.alpha, w->beta, 0.0, s.phi, p->phi_grenze_passiv,
                                p->passiv_kohaesion_verfahren);
    if (s.Kch_vorgabe >= 0.0) {
      w->Kch = s.Kch_vorgabe;
      w->Kch0 = R(Kc, 8) != 0.0 ? s.Kch_vorgabe * Kc0 / Kc : s.Kch_vorgabe;
    } else {
      w->Kch = Kc;
      w->Kch0 = Kc0;
    }
  }
}

}  // namespace

int Calc_Zwischenschicht_Gewichte() {
  Bodenprofil* p = Get_Arbeitsprofil();
  const ErddruckParameter* par = Get_Arbeitsparameter();
  if (!p || !par) return 0;
  const double zz = par->zwischenschicht, L = par->zwischenschicht_ausdehnung;
  // Depth 0 means no intermediate layer (none can lie at or above the profile top): without
  // this test the overburden of the profile top would be dropped whenever the extent is set.
  if (R(L, 2) <= 0.0 || R(zz - p->z_oben, 2) <= 0.0 || R(zz - par->fuss, 2) >= 0.0) return 0;
  Split_Bodenschicht_Tiefe(zz);
  const double d1 = Find_Wandschnitt_Reibung(1, Wandschnitt_Start_Punkt, nullptr, L, zz);
  Split_Bodenschicht_Tiefe(d1);
  const double d2 = Find_Wandschnitt_Gleitflaeche(1, Wandschnitt_Start_Punkt, nullptr, L, zz);
  Split_Bodenschicht_Tiefe(d2);
  double oben = p->z_oben;
  for (int i = 0; i < p->n_schichten; ++i) {
    const double zt = oben, zb = oben + p->schichten[i].dicke;
    oben = zb;
    if (R(zb - zz, 2) <= 0.0) continue;
    Schichtkennwerte* w = Get_Schichtkennwerte(i);
    if (d1 == d2) {
      if (R(zt - d2, 2) < 0.0 && R(zb - d2, 2) <= 0.0) w->gewicht_oben = w->gewicht_unten = 0.0;
    } else if (R(zt - d2, 2) < 0.0) {
      if (R(zb - d1, 2) > 0.0 && R(zt - d1, 2) >= 0.0 && R(zb - d2, 2) <= 0.0) {
        w->gewicht_oben = (zt - d1) / (d2 - d1);
        w->gewicht_unten = (zb - d1) / (d2 - d1);
      } else if (R(zb - d1, 2) <= 0.0) {
        w->gewicht_oben = w->gewicht_unten = 0.0;
      }
    }
  }
  return 1;
}

int Calc_Schichtkennwerte(int seite, const Bodenprofil* profil, const ErddruckParameter* parameter) {
  if (!Is_Erddruck_Arbeitsbereich_Offen() || profil != Get_Arbeitsprofil() ||
      parameter != Get_Arbeitsparameter())
    Open_Erddruck_Arbeitsbereich(profil, parameter);
  Reset_Schichtkennwerte();
  Bodenprofil* p = Get_Arbeitsprofil();
  const ErddruckParameter* par = Get_Arbeitsparameter();

  Wasserstand_Anwenden(p);

  for (int k = 0; k < p->n_boeschungen; ++k) {
    const double theta = Get_Boeschungswinkel(k);
    if (std::fabs(theta * Grad_Zu_Bogen) < 1.7453292519943296e-05) continue;
    if (theta < 0.0) {
      for (int i = 0; i < p->n_schichten; ++i) {
        Schichtkennwerte* w = Get_Schichtkennwerte(i);
        w->boeschung = k;
        w->beta = -std::min(p->schichten[i].phi, std::fabs(theta));
        w->f_beta = 1.0;
        w->delta_sigma_beta = 0.0;
      }
    } else {
      Steigende_Boeschung(seite, p, k, theta);
    }
  }

  Kohaesion_Anwenden(seite, p, par);
  return Calc_Zwischenschicht_Gewichte();
}
