// Coefficients of surcharges and loads on the sliding wedge: active surcharge on the ground
// (DIN 4085:2011, 6.3.1.3, Gl.(16); DIN 4085:2017, 6.2.1, Gl.(9)), at-rest surcharge
// (DIN 4085:2011, 6.4.2, Gl.(59); DIN 4085:2017, 8.2), wedge factors of a vertical load
// (2011 Gl.(23), 2017 Gl.(15), worked-examples textbook Gl.(6.08)) and of a horizontal load
// (2017 Gl.(17)), the angle of the plane sliding surface, and the load-value terms.
// Angles in degrees at the interface; results horizontal, dimensionless.
#include "earth/citation_slots.h"
#include "earth/citation_texts.h"
#include "earth/coefficient_limits.h"
#include "earth/coefficients.h"

#include <cmath>

using namespace earth::beiwert;

namespace {

// Preset sliding-surface angle of the program: not set.
constexpr double Gleitflaechenwinkel_Vorgabe = -1.0;

// Ratio of the wedge force of a surcharge p (per m² of horizontal projection) to that of the
// soil weight, at equal sliding surface: K_ph / K_gh = cos α cos β / cos(α + β), α positive
// when the back face leans over the soil (see coefficients.h). The wedge area behind a wall
// of height h up to a ground length of horizontal projection l is l·h·cos(α + β)/(2 cos α cos β);
// the surcharge on it is p·l. This sign holds for the same α as the Müller-Breslau form.
double Auflast_Faktor(double alpha, double beta) {
  const double a = alpha * Grad_Zu_Bogen, b = beta * Grad_Zu_Bogen;
  const double nenner = std::cos(a + b);
  if (R(nenner, 8) <= 0.0) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    return 0.0;
  }
  return std::cos(a) * std::cos(b) / nenner;
}

// θ of the active sliding surface for the wedge factors (sliding-angle mode: plain case).
double Keil_Gleitwinkel(int modus, double alpha, double beta, double delta, double phi) {
  if (modus != 0) return Get_Gleitflaechenwinkel(1, 0.0, 0.0, 0.0, phi);
  return Get_Gleitflaechenwinkel(1, alpha, beta, std::fabs(delta), phi);
}

}  // namespace

// Active surcharge on the ground: Kaph = Kagh · cos α cos β / cos(α + β).
double Calc_Kaph(int ausgabe, double alpha, double beta, double delta, double phi) {
  if (ausgabe == DIN4085_AUSGABE_2011) Set_Zitat(5, zitat::Gl16_2011_Auflast, zitat::Din4085_2011);
  else Set_Zitat(5, zitat::Gl9_Auflast, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return 0.0;
  const double K = Calc_Kgh_MuellerBreslau(1, alpha, beta, std::fabs(delta), phi);
  return Endlich(K * Auflast_Faktor(alpha, beta));
}

// At-rest surcharge: 2011 K0ph = K0gh · cos α cos β / cos(α + β); 2017 K0ph = K0gh / cos β.
double Calc_K0ph(int ausgabe, double alpha, double beta, double delta, double phi) {
  const double K0 = Calc_K0gh(ausgabe, alpha, beta, delta, phi, nullptr);
  if (ausgabe == DIN4085_AUSGABE_2011) {
    Set_Zitat(4, zitat::Gl59_2011_Ruhe_Auflast, zitat::Din4085_2011);
    if (!Winkel_Endlich(alpha, beta, delta, phi)) return K0;
    return Endlich(K0 * Auflast_Faktor(alpha, beta));
  }
  Set_Zitat(4, zitat::Abschn82_Ruhe_Auflast, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return K0;
  const double cb = std::cos(beta * Grad_Zu_Bogen);
  if (R(cb, 8) <= 0.0) {
    Set_Grenzfall(Grenzfall_Ungueltige_Eingabe);
    return K0;
  }
  return Endlich(K0 / cb);
}

// Plane sliding surface against the horizontal (degrees); active: d = |δ|, f = φ; passive:
// d = −|δ|, f = −φ. X = sin(β − f), Y = cos(d − α), Q = −sin(d + f) cos(β + α) / (X Y) >= 0,
// θ = f + arctan(1 / (√Q / cos(α + f) + tan(α + f))).
double Calc_Gleitflaechenwinkel(int seite, double alpha, double beta, double delta, double phi) {
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return 45.0;
  const double dg = seite != 0 ? std::fabs(delta) : -std::fabs(delta);
  const double fg = seite != 0 ? phi : -phi;
  const double X = beta - fg == 0.0 ? 1.7453292519057202e-05 : std::sin((beta - fg) * Grad_Zu_Bogen);
  const double Y = dg - alpha == 90.0 ? -1.7453292519172517e-05 : std::cos((dg - alpha) * Grad_Zu_Bogen);
  const double a = alpha * Grad_Zu_Bogen, b = beta * Grad_Zu_Bogen;
  const double d = dg * Grad_Zu_Bogen, f = fg * Grad_Zu_Bogen;
  double Q = -std::sin(d + f) * std::cos(b + a) / (X * Y);
  if (!(Q >= 0.0)) Q = 0.0;
  if (seite != 0 && R(beta - phi, 3) > 0.0) Set_Grenzfall(Grenzfall_Boeschung_Steiler_Als_Phi);
  const double nenner = std::sqrt(Q) / std::cos(a + f) + std::tan(a + f);
  // arctan(1/0) gives the right angle (the sign of the zero decides it).
  return Endlich(fg + Bogen_Zu_Grad * std::atan(1.0 / nenner), 45.0);
}

double Get_Gleitflaechenwinkel(int seite, double alpha, double beta, double delta, double phi) {
  if (R(Gleitflaechenwinkel_Vorgabe, 2) > 0.0) return Gleitflaechenwinkel_Vorgabe;
  return Calc_Gleitflaechenwinkel(seite, alpha, beta, delta, phi);
}

// Wedge factor of a vertical load: sin(θ − φ) cos(δ − α) / cos(θ − δ + α − φ).
double Calc_Keilbeiwert_Vertikal(int ausgabe, int modus, double alpha, double beta,
                                 double delta, double phi) {
  if (ausgabe != DIN4085_AUSGABE_2011) Set_Zitat(5, zitat::Gl15_Keil_Vertikal, zitat::Din4085_2017);
  else Set_Zitat(5, zitat::Gl23_2011_Keil_Vertikal, zitat::Din4085_2011);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return 0.0;
  const double t = Keil_Gleitwinkel(modus, alpha, beta, delta, phi) * Grad_Zu_Bogen;
  const double a = alpha * Grad_Zu_Bogen, d = std::fabs(delta) * Grad_Zu_Bogen;
  const double p = phi * Grad_Zu_Bogen;
  return Endlich(std::sin(t - p) * std::cos(d - a) / std::cos(t - d + a - p));
}

// Textbook form: sin(θ − φ) / cos(θ − δ + α − φ).
double Calc_Keilbeiwert_Vertikal_Lehrbuch(int modus, double alpha, double beta, double delta,
                                          double phi) {
  Set_Zitat(5, zitat::Gl6_08_Keil_Lehrbuch, zitat::Lehrbuch_Beispiele);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return 0.0;
  const double t = Keil_Gleitwinkel(modus, alpha, beta, delta, phi) * Grad_Zu_Bogen;
  const double a = alpha * Grad_Zu_Bogen, d = std::fabs(delta) * Grad_Zu_Bogen;
  const double p = phi * Grad_Zu_Bogen;
  return Endlich(std::sin(t - p) / std::cos(t - d + a - p));
}

// Wedge factor of a horizontal load: cos(θ − φ) cos(δ − α) / cos(α − δ + θ − φ).
double Calc_Keilbeiwert_Horizontal(int modus, double alpha, double beta, double delta,
                                   double phi) {
  Set_Zitat(7, zitat::Gl17_Keil_Horizontal, zitat::Din4085_2017);
  if (!Winkel_Endlich(alpha, beta, delta, phi)) return 0.0;
  const double t = Keil_Gleitwinkel(modus, alpha, beta, delta, phi) * Grad_Zu_Bogen;
  const double a = alpha * Grad_Zu_Bogen, d = std::fabs(delta) * Grad_Zu_Bogen;
  const double p = phi * Grad_Zu_Bogen;
  return Endlich(std::cos(t - p) * std::cos(d - a) / std::cos(a - d + t - p));
}

// Load-value terms: 1.826 K (0.3 + 0.6 tan φ) √(p/h) and 1.826 K (1.2 + 0.9 tan φ) √(p/h).
double Calc_Lastwert_Beiwert_Gewicht(double K, double phi, double p, double h) {
  if (!(h > 0.0) || !(p > 0.0)) return 0.0;
  return Endlich(1.826 * K * (0.3 + 0.6 * std::tan(phi * Grad_Zu_Bogen)) * std::sqrt(p / h));
}

double Calc_Lastwert_Beiwert_Kohaesion(double K, double phi, double p, double h) {
  if (!(h > 0.0) || !(p > 0.0)) return 0.0;
  return Endlich(1.826 * K * (1.2 + 0.9 * std::tan(phi * Grad_Zu_Bogen)) * std::sqrt(p / h));
}
