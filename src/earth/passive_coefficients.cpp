// Passive earth-pressure coefficients for curved sliding surfaces: DIN 4085:2017, 7.1,
// Gl.(41) soil weight, Gl.(42) surcharge, Gl.(43) cohesion; and the yearbook method
// (Tunnelbau 1985, Abschnitt C (Baugruben), Gl.(25), (26)). Angles in degrees at the
// interface; the DIN fits take radians. Results are horizontal components.
//
// Wall inclination: α > 0 is a back face leaning towards the soil, as in the plane-surface
// coefficients (Müller-Breslau) and the inclined-ground geometry. The fits of Gl.(41) to (43)
// are written for the passive side's own figure, whose α is counted the other way (there an
// α > 0 lowers the resistance): their wall-inclination factors take −α. The horizontal
// component is that of a resistance inclined by δp against the face's normal, cos(α − δp) in
// this convention for all three, as for the plane surface (Kpgh = Kpg · cos(α − δp)).
#include "earth/citation_slots.h"
#include "earth/citation_texts.h"
#include "earth/coefficient_limits.h"
#include "earth/coefficients.h"

#include <cmath>

using namespace earth::beiwert;

namespace {

struct DinWinkel {
  double a;   // α of the fits' figure: the wall inclination mirrored (−α), radians
  double b, dp, p;  // β, δp = −|δ|, φ in radians
  double horizontal;  // cos(α − δp) with α of this program
};

DinWinkel Bogen(double alpha, double beta, double delta, double phi) {
  const double dp = -std::fabs(delta) * Grad_Zu_Bogen;
  return {-alpha * Grad_Zu_Bogen, beta * Grad_Zu_Bogen, dp, phi * Grad_Zu_Bogen,
          std::cos(alpha * Grad_Zu_Bogen - dp)};
}

// φ at or above 90°: the passive resistance has no bound.
bool Phi_Unbegrenzt(double phi) {
  if (R(phi - 90.0, 3) < 0.0) return false;
  Set_Grenzfall(Grenzfall_Erdwiderstand_Unbegrenzt);
  return true;
}

// Kpg0 = (1 + sin φ) / (1 − sin φ), the Rankine passive coefficient.
double Kpg0(double p) { return (1.0 + std::sin(p)) / (1.0 - std::sin(p)); }

}  // namespace

// DIN 4085:2017 Gl.(41): Kpgh = Kpg0 · i · g · t · cos(α − δp) (t of the mirrored α).
double Calc_Kpgh_Din4085(double alpha, double beta, double delta, double phi) {
  Set_Zitat(2, zitat::Gl41_Passiv_Gewicht, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return Unbegrenzt;
  const DinWinkel w = Bogen(alpha, beta, delta, phi);
  const double horizontal = w.horizontal;
  if (R(w.p, 3) <= 0.0) return Endlich(horizontal);
  if (Phi_Unbegrenzt(phi)) return Unbegrenzt;
  const double i = Potenz(1.0 - 0.53 * w.dp, 0.26 + 5.96 * w.p);
  const double g = R(w.b, 3) <= 0.0 ? Potenz(1.0 + 0.73 * w.b, 2.89)
                                     : Potenz(1.0 + 0.35 * w.b, 0.42 + 8.15 * w.p);
  // The form for the fits' α <= 0 is chosen on α rounded to whole radians.
  const double t = R(w.a, 0) <= 0.0
                       ? Potenz(1.0 + 0.72 * w.a * std::tan(w.p), 1.03 * w.p - 3.51)
                       : Potenz(1.0 - 0.0012 * w.a * std::tan(w.p), 2910.0 - 1958.0 * w.p);
  return Endlich(Kpg0(w.p) * i * g * t * horizontal, Unbegrenzt);
}

// DIN 4085:2017 Gl.(42): Kpph = Kpg0 · i · g · t · cos(α − δp) (t of the mirrored α).
double Calc_Kpph_Din4085(double alpha, double beta, double delta, double phi) {
  Set_Zitat(5, zitat::Gl42_Passiv_Auflast, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return Unbegrenzt;
  const DinWinkel w = Bogen(alpha, beta, delta, phi);
  const double horizontal = w.horizontal;
  if (R(w.p, 3) <= 0.0) return Endlich(std::cos(w.b) * horizontal);
  if (Phi_Unbegrenzt(phi)) return Unbegrenzt;
  const double i = Potenz(1.0 - 1.33 * w.dp, 0.08 + 2.37 * w.p);
  const double g = R(w.b, 3) <= 0.0 ? Potenz(1.0 + 1.16 * w.b, 1.57)
                                     : Potenz(1.0 + 3.84 * w.b, 0.89 * w.p);
  const double t = std::exp(-2.0 * w.a * std::tan(w.p)) / std::cos(w.a);
  return Endlich(Kpg0(w.p) * i * g * t * horizontal, Unbegrenzt);
}

// DIN 4085:2017 Gl.(43): Kpch = Kpc0 · i · g · t · cos(α − δp), Kpc0 = (Kpg0 − 1) cot φ (t and
// the factor (1 − α) at φ = 0 of the mirrored α).
double Calc_Kpch_Din4085(double alpha, double beta, double delta, double phi) {
  Set_Zitat(3, zitat::Gl43_Passiv_Kohaesion, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return Unbegrenzt;
  const DinWinkel w = Bogen(alpha, beta, delta, phi);
  const double horizontal = w.horizontal;
  if (R(w.p, 3) <= 0.0)
    return Endlich(2.0 * (1.0 + w.b) * (1.0 - w.a) / std::cos(w.a) * horizontal, Unbegrenzt);
  if (Phi_Unbegrenzt(phi)) return Unbegrenzt;
  const double Kpc0 = (Kpg0(w.p) - 1.0) * std::cos(w.p) / std::sin(w.p);
  const double i = Potenz(1.0 - 1.33 * w.dp, 0.08 + 2.37 * w.p);
  const double g = R(w.b, 3) <= 0.0
                       ? Potenz(1.0 + 0.001 * w.b * std::tan(w.p), 205.4 + 2232.0 * w.p)
                       : std::exp(2.0 * w.b * std::tan(w.p));
  const double t = std::exp(-2.0 * w.a * std::tan(w.p)) / std::cos(w.a);
  return Endlich(Kpc0 * i * g * t * horizontal, Unbegrenzt);
}

// Sliding surface of the yearbook method, d <= 0 (degrees):
//   A = 45 + φ/2; B = 90 + arctan(tan φ − √((tan φ + tan d)(tan²φ + 1)/(tan φ − tan d)));
//   C = 180 − A/2 − B; D = cos(A/2) sin B / sin C.
void Calc_Gleitflaeche_Tunnelbau(double d, double phi, double* A, double* B, double* C,
                                 double* D) {
  const double tp = std::tan(phi * Grad_Zu_Bogen);
  double td = std::tan(d * Grad_Zu_Bogen);
  if (tp + td < 0.0) {
    // |δ| > φ lies outside the method: the wall friction is taken as φ.
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    td = -tp;
  }
  const double nenner = tp - td;
  // At φ = δ = 0 the quotient (tan φ + tan d)/(tan φ − tan d) takes its limit 1 of d → 0.
  const double verhaeltnis = nenner > 1e-12 ? (tp + td) / nenner : 1.0;
  const double a = 45.0 + phi / 2.0;
  const double b = 90.0 + Bogen_Zu_Grad * std::atan(tp - std::sqrt(verhaeltnis * (tp * tp + 1.0)));
  const double c = 180.0 - a / 2.0 - b;
  *A = a;
  *B = b;
  *C = c;
  *D = std::cos(a / 2.0 * Grad_Zu_Bogen) * std::sin(b * Grad_Zu_Bogen) /
       std::sin(c * Grad_Zu_Bogen);
}

namespace {

// Angles of the yearbook method for −|δ| (limited to −φ), in radians, with D.
struct Tunnelbau {
  double A, B, C, D, d, p;
};

Tunnelbau Tunnelbau_Geometrie(double delta, double phi) {
  double dg = -std::fabs(delta);
  if (dg < -phi) dg = -phi;  // flagged by Calc_Gleitflaeche_Tunnelbau
  double A, B, C, D;
  Calc_Gleitflaeche_Tunnelbau(-std::fabs(delta), phi, &A, &B, &C, &D);
  return {A * Grad_Zu_Bogen, B * Grad_Zu_Bogen, C * Grad_Zu_Bogen, D, dg * Grad_Zu_Bogen,
          phi * Grad_Zu_Bogen};
}

}  // namespace

// Yearbook method, Gl.(25):
//   Kpgh = (tan²A · D + (D + 1) tan(A/2) / tan(B − φ)) · D / (tan d / tan(B − φ) + 1)
double Calc_Kpgh_Tunnelbau(double delta, double phi) {
  Set_Zitat(2, zitat::Tunnelbau_Gl25, zitat::Tunnelbau_1985);
  if (!Winkel_Endlich(0.0, 0.0, delta, phi) || Phi_Unbegrenzt(phi)) return Unbegrenzt;
  if (phi < 0.0) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    phi = 0.0;
  }
  const Tunnelbau t = Tunnelbau_Geometrie(delta, phi);
  const double tbp = std::tan(t.B - t.p);
  const double K = (Sqr(std::tan(t.A)) * t.D + (t.D + 1.0) * std::tan(t.A / 2.0) / tbp) * t.D /
                   (std::tan(t.d) / tbp + 1.0);
  return Endlich(K, Unbegrenzt);
}

// Yearbook method, Gl.(26):
//   Kpch = (tan A · D + 0.5 sin(A/2) cos B (tan B + 1/tan(B − φ)) / sin C) / (1 + tan d / tan(B − φ))
double Calc_Kpch_Tunnelbau(double delta, double phi) {
  Set_Zitat(3, zitat::Tunnelbau_Gl26, zitat::Tunnelbau_1985);
  if (!Winkel_Endlich(0.0, 0.0, delta, phi) || Phi_Unbegrenzt(phi)) return Unbegrenzt;
  if (phi < 0.0) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    phi = 0.0;
  }
  const Tunnelbau t = Tunnelbau_Geometrie(delta, phi);
  const double tbp = std::tan(t.B - t.p);
  const double K = (std::tan(t.A) * t.D + 0.5 * std::sin(t.A / 2.0) * std::cos(t.B) *
                                              (std::tan(t.B) + 1.0 / tbp) / std::sin(t.C)) /
                   (1.0 + std::tan(t.d) / tbp);
  return Endlich(K, Unbegrenzt);
}
