// Recommendation of a partial restraint for a masonry basement wall whose planned eccentricity
// exceeds a third of the thickness (EN 1996-1-1 / DIN 1053-100: e_k ≤ d/3; U_k = e_k / (d/3)).
// From the ratios r / e_k (r = d/3 of the point, the factor that would bring e_k back to d/3; above
// a facing's step the thinner upper wall's d_v/3, as the check itself takes it) at the head, the
// foot and the governing point the calculation estimates the restraint degree that would do it
// and names the support to change; where a support is a hinge it first reruns the analysis
// with that support rigid. The message shows in a box only in an interactive run.
#pragma once

#include <string>

// Position of point `i` among n points: " oben" in the upper third (i < n/3), " unten" in the
// lower third (i > 2n/3), else " mittig" (integer thirds, as the points are numbered from the
// head).
const char* Kellerwand_Punktlage(int i, int n);

// The first pass: per point the flag "e_k > d/3", e_k (m) and r = d/3 (m) of the point's own
// thickness.
struct EinspannungEingabe {
  int n;
  const int* ueber;     // n flags
  const double* e_k;    // n values, m
  const double* r;      // n values: d/3 of each point, m
};

// Case of two springs (neither a hinge): the message text, or "" when no box is shown
// (the governing ratio is 1 or more).
std::string Kellerwand_Einspann_Empfehlung(const EinspannungEingabe& e);

// Case with a hinge, after the trial run with the hinged supports rigid: bw the smallest ratio
// of that run (10 when none) at point aZ; lc the governing point of the first pass. "" when
// bw ≥ 1.
std::string Kellerwand_Einspann_Empfehlung_Gelenk(int n, int lc, double bw, int aZ);

// The governing point of the first pass (smallest r / e_k among the flagged points, the first
// of equal ones), −1 when none; its ratio in `bK` (10 when none).
int Kellerwand_Massgebender_Punkt(const EinspannungEingabe& e, double* bK);

struct Kellerwand;
struct KellerwandLauf;
// The stage in the calculation: checks the conditions, reruns the analysis of the run's beam
// block where needed, shows the box (an interactive run only), and reruns the analysis with the
// supports as entered. 1 the run goes on, 0 a rerun failed (the calculation ends).
int Calc_Kellerwand_Einspannung(Kellerwand* wall, KellerwandLauf& lauf);
