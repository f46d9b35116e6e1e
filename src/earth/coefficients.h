// Earth-pressure coefficients (DIN 4085, editions May 2011 and August 2017, and the passive
// methods of textbook and yearbook), each the horizontal component, dimensionless.
//
// Angles in degrees, always in the order: wall inclination α (0 = vertical back face; positive
// when the back face leans over the soil, i.e. the wall top lies further into the soil than
// its foot), ground slope β (positive rising away from the wall), wall friction δ (only its
// magnitude counts: +|δ| on the active side, −|δ| on the passive side), friction angle φ.
// Side: non-zero = active (loading) side, 0 = passive side. Edition: `Din4085Ausgabe`.
//
// Every function writes the literature reference of its rule into its citation slot
// (citation_slots.h) before it computes.
//
// Limit cases: no function returns NaN. Where no limit state exists for the input (a slope
// steeper than φ on the active side, a passive resistance without bound, input outside the
// domain of a rule) the function returns the limit value named at the function and records
// the case in the limit-case flags below, which the caller reads and reports.
#pragma once

// The edition of DIN 4085 (the soil profile's `din4085_ausgabe`): DIN4085_AUSGABE_2011 May 2011;
// any other value August 2017.
enum Din4085Ausgabe : int {
  DIN4085_AUSGABE_2011 = 0,
  DIN4085_AUSGABE_2017 = 1,
};

// Conversions of angles.
inline constexpr double Grad_Zu_Bogen = 0.017453292519943295;
inline constexpr double Bogen_Zu_Grad = 57.29577951308232;
// Marker of an unbounded value.
inline constexpr double Unbegrenzt = 1e100;

// Limit-case flags: bits collected since the last Clear_Beiwert_Grenzfall.
enum BeiwertGrenzfall {
  Grenzfall_Keiner = 0,
  // |β| > φ: no limit state of the slope itself; the rule was evaluated with β limited to ±φ.
  Grenzfall_Boeschung_Steiler_Als_Phi = 1,
  // The passive resistance has no bound (Coulomb radicand >= 1, φ >= 90°): result 1e100;
  // also any other result without a finite value.
  Grenzfall_Erdwiderstand_Unbegrenzt = 2,
  // Input outside the domain of the rule (|δ| > φ where a rule needs |δ| <= φ, φ < 0, a
  // degenerate denominator, non-finite angles): the result is the limit value named.
  Grenzfall_Ungueltige_Eingabe = 4,
};
int Get_Beiwert_Grenzfall();
void Clear_Beiwert_Grenzfall();

// Passive methods (profile's passive method fields).
enum PassivVerfahren {
  Passiv_Tafel = 0,          // textbook table "Tafel 241.2"
  Passiv_Din4085 = 1,        // DIN 4085:2017 curved sliding surface, Gl.(41)-(43)
  Passiv_Tunnelbau = 2,      // yearbook "Abschnitt C (Baugruben)"
  Passiv_Tunnelbau_275 = 3,  // yearbook with the wall-friction limit of 27.5°
};

// Mix of active and at-rest coefficient by the active share a (1 active, 0 at rest). On the
// active side K0 is first raised to K (stored back).
double Mix_Erddruckbeiwert(int seite, double* K0, double K, double a);

// Coefficient of the soil weight ('g') or of a surcharge ('p') of the side, mixed with the
// at-rest coefficient by a; K and K0 receive the pure values, delta0 the inclination of the
// at-rest pressure (degrees). Slots 1 and 2.
double Calc_Kgh(int ausgabe, int seite, char art, double a, double alpha, double beta,
                double delta, double phi, double phi_grenze, int verfahren, double* K,
                double* K0, double* delta0);

// Coefficient of the cohesion. Slot 3.
double Calc_Kch(int seite, double alpha, double beta, double delta, double phi,
                double phi_grenze, int verfahren);

// At-rest coefficient of the soil weight; delta0 = inclination of the at-rest pressure. Slot 1.
double Calc_K0gh(int ausgabe, double alpha, double beta, double delta, double phi,
                 double* delta0);

// Coulomb / Müller-Breslau, plane sliding surface (DIN 4085:2017, 6.2.1, Gl.(7)). Slot 2.
// Active with β > φ: the value at β = φ. Passive without bound: 1e100.
double Calc_Kgh_MuellerBreslau(int seite, double alpha, double beta, double delta, double phi);

// Passive, curved sliding surface (DIN 4085:2017, 7.1, Gl.(41), (42), (43)); φ >= 90°: 1e100.
// α > 0: back face leaning towards the soil, as for the plane surface.
double Calc_Kpgh_Din4085(double alpha, double beta, double delta, double phi);  // slot 2
double Calc_Kpph_Din4085(double alpha, double beta, double delta, double phi);  // slot 5
double Calc_Kpch_Din4085(double alpha, double beta, double delta, double phi);  // slot 3

// Passive, yearbook method (Tunnelbau 1985, Abschnitt C): weight (slot 2), cohesion (slot 3).
double Calc_Kpgh_Tunnelbau(double delta, double phi);
double Calc_Kpch_Tunnelbau(double delta, double phi);
// Sliding-surface geometry of the yearbook method for d <= 0 (degrees; D dimensionless).
void Calc_Gleitflaeche_Tunnelbau(double d, double phi, double* A, double* B, double* C,
                                 double* D);

// Active coefficient of a surcharge on the ground (slot 5) and at-rest one (slot 4).
double Calc_Kaph(int ausgabe, double alpha, double beta, double delta, double phi);
double Calc_K0ph(int ausgabe, double alpha, double beta, double delta, double phi);

// Wedge factors of a vertical (slot 5) and a horizontal (slot 7) load on the sliding wedge:
// horizontal earth-pressure force per unit of the load.
double Calc_Keilbeiwert_Vertikal(int ausgabe, int modus, double alpha, double beta,
                                 double delta, double phi);
double Calc_Keilbeiwert_Vertikal_Lehrbuch(int modus, double alpha, double beta, double delta,
                                          double phi);
double Calc_Keilbeiwert_Horizontal(int modus, double alpha, double beta, double delta,
                                   double phi);

// Angle θ of the plane sliding surface against the horizontal, degrees.
double Calc_Gleitflaechenwinkel(int seite, double alpha, double beta, double delta, double phi);
double Get_Gleitflaechenwinkel(int seite, double alpha, double beta, double delta, double phi);

// At-rest coefficient for an inclined wall (α' as the rule counts it) and inclined ground;
// winkel = inclination of the at-rest pressure, degrees. Slot 1.
double Calc_K0_Geneigt(double alpha_strich, double beta, double phi, double* winkel);
// The inclination that Calc_K0_Geneigt gives for α' = −α (degrees); writes no slot.
double Calc_Erdruhedruck_Neigung(double alpha, double beta, double phi);

// Load-value terms: 1.826 K (0.3 + 0.6 tan φ) √(p/h) and 1.826 K (1.2 + 0.9 tan φ) √(p/h).
double Calc_Lastwert_Beiwert_Gewicht(double K, double phi, double p, double h);
double Calc_Lastwert_Beiwert_Kohaesion(double K, double phi, double p, double h);
