// At-rest earth-pressure coefficients, horizontal component: DIN 4085:2011, 6.4.1, Gl.(52);
// DIN 4085:2017, 8.1, Gl.(55) and 8.1.1, Gl.(55 und 60); falling ground after the excavation
// textbook, Gl.(2132); inclined wall after the journal article of 2017, S.103-118.
// Angles in degrees at the interface.
//
// Every at-rest rule takes the ground slope limited to ±φ: a slope steeper than φ has no
// state of rest (flagged as Grenzfall_Boeschung_Steiler_Als_Phi).
#include "earth/citation_slots.h"
#include "earth/citation_texts.h"
#include "earth/coefficient_limits.h"
#include "earth/coefficients.h"

#include <algorithm>
#include <cmath>

using namespace earth::beiwert;

namespace {

double Boeschung_Begrenzt(double beta, double phi) {
  const double grenze = std::max(phi, 0.0);
  if (R(std::fabs(beta) - grenze, 3) > 0.0) {
    Set_Grenzfall(Grenzfall_Boeschung_Steiler_Als_Phi);
    return beta > 0.0 ? grenze : -grenze;
  }
  return beta;
}

// The journal article's rule for an inclined wall α' and inclined ground β (degrees):
// K of the ground, rotated onto the wall; returns the coefficient, `winkel` its inclination.
double K0_Geneigt(double alpha_strich, double beta, double phi, double* winkel) {
  const double bs_grad = Boeschung_Begrenzt(beta, phi);  // β' = min(β, φ), and >= −φ
  const double p = phi * Grad_Zu_Bogen, bs = bs_grad * Grad_Zu_Bogen;
  const double r = R(phi, 3) > 0.0 ? std::fabs(bs_grad) / phi : 0.0;
  const double s = std::sin(p), c = std::cos(p);
  const double K = (1.0 - 0.3 * std::sin(M_PI * r)) * (((s - 1.0) + (s * s + 1.0) / (c * c)) * r + (1.0 - s));
  const double u = bs - alpha_strich * Grad_Zu_Bogen;
  const double sb = std::sin(bs), cb = std::cos(bs);
  const double X = (Sqr(std::sin(u)) + Sqr(std::cos(u)) * K) * cb * cb - sb * cb * std::sin(2.0 * u);
  const double Y = -0.5 * std::sin(2.0 * u) * (K - 1.0) * cb * cb;
  const double Z = sb * cb * std::cos(2.0 * u);
  const double w = Bogen_Zu_Grad * std::atan((Z - Y) / X);
  if (winkel) *winkel = Endlich(w);
  return Endlich(cb * std::sqrt(Sqr(Y - Z) + X * X));
}

}  // namespace

double Calc_K0_Geneigt(double alpha_strich, double beta, double phi, double* winkel) {
  Set_Zitat(1, zitat::Seiten_103_118, zitat::Aufsatz_2017);
  if (!Winkel_Endlich(alpha_strich, beta, 0.0, phi)) {
    if (winkel) *winkel = 0.0;
    return 1.0;
  }
  return K0_Geneigt(alpha_strich, beta, phi, winkel);
}

double Calc_Erdruhedruck_Neigung(double alpha, double beta, double phi) {
  // The same rule as Calc_K0_Geneigt for α' = −α; the citation slot is left to the
  // coefficient whose reference the caller takes over.
  if (!Winkel_Endlich(alpha, beta, 0.0, phi)) return 0.0;
  double winkel = 0.0;
  K0_Geneigt(-alpha, beta, phi, &winkel);
  return winkel;
}

double Calc_K0gh(int ausgabe, double alpha, double beta, double delta, double phi,
                 double* delta0) {
  const double s = std::sin(phi * Grad_Zu_Bogen);
  if (ausgabe == DIN4085_AUSGABE_2011) {
    // DIN 4085:2011, 6.4.1, Gl.(52):
    //   K' = cos²β (1 − sin φ) sin φ / (sin φ − sin²β);  w = √(1 / (tan²β + 1/K'))
    //   K0 = (tan β · w + 1)(1 − |tan α tan β|) K' / (tan δ0 · w + 1)
    Set_Zitat(1, zitat::Gl52_2011_Ruhe, zitat::Din4085_2011);
    if (!Winkel_Endlich(alpha, beta, delta, phi)) {
      if (delta0) *delta0 = 0.0;
      return 1.0;
    }
    const double b_grad = Boeschung_Begrenzt(beta, phi);
    const double d0 = b_grad < 0.0 ? alpha : std::min(alpha + b_grad, delta);
    if (delta0) *delta0 = d0;
    const double b = b_grad * Grad_Zu_Bogen, a = alpha * Grad_Zu_Bogen;
    const double sb2 = Sqr(std::sin(b));
    // With |β| <= φ the denominator is at least sin φ (1 − sin φ); at φ = 0 (then β = 0)
    // K' takes its limit 1 − sin φ = 1.
    const double K_strich =
        R(s, 8) <= 0.0 ? 1.0 : Sqr(std::cos(b)) * (1.0 - s) * s / (s - sb2);
    if (R(K_strich, 12) <= 0.0) return 0.0;
    const double w = std::sqrt(1.0 / (Sqr(std::tan(b)) + 1.0 / K_strich));
    return Endlich((std::tan(b) * w + 1.0) * (1.0 - std::fabs(std::tan(a) * std::tan(b))) *
                   K_strich / (std::tan(d0 * Grad_Zu_Bogen) * w + 1.0));
  }
  if (!Winkel_Endlich(alpha, beta, delta, phi)) {
    Set_Zitat(1, zitat::Gl55_Ruhe, zitat::Din4085_2017);
    if (delta0) *delta0 = 0.0;
    return 1.0;
  }
  if (R(std::fabs(alpha), 2) == 0.0 && R(std::fabs(beta), 2) == 0.0) {
    // DIN 4085:2017, 8.1, Gl.(55): K0 = 1 − sin φ.
    Set_Zitat(1, zitat::Gl55_Ruhe, zitat::Din4085_2017);
    if (delta0) *delta0 = 0.0;
    return 1.0 - s;
  }
  if (R(std::fabs(alpha), 2) == 0.0) {
    // Vertical wall, inclined ground: K0 = (1 − sin φ) + β (sin φ − sin²φ) / φ, degrees;
    // rising ground DIN 4085:2017 Gl.(55 und 60), falling ground the excavation textbook.
    if (R(beta, 2) > 0.0) Set_Zitat(1, zitat::Gl55_60_Ruhe_Steigend, zitat::Din4085_2017);
    else Set_Zitat(1, zitat::Gl2132_Ruhe_Fallend, zitat::Lehrbuch_Baugruben);
    const double b = Boeschung_Begrenzt(beta, phi);
    if (delta0) *delta0 = b;
    // At φ = 0 the soil carries no shear: K0 = 1 on either slope.
    if (R(phi, 3) <= 0.0) return 1.0;
    return Endlich((1.0 - s) + b * (s - s * s) / phi);
  }
  double winkel = 0.0;
  const double K = Calc_K0_Geneigt(-alpha, beta, phi, &winkel);
  if (delta0) *delta0 = winkel;
  return K;
}
