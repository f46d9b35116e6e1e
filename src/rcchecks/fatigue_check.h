// Fatigue check of a reinforced-concrete section (EN 1992-1-1 6.8; DIN 1045-1 10.8): the stress
// range of the longitudinal reinforcement under alternating load states against the permitted
// range (6.71: γF,fat Δσs ≤ ΔσRsk/γs,fat), and the concrete under compression (6.77: Ecd,max +
// 0.43 √(1 − Requ) ≤ 1, or the simplified 6.78: σc,max/fcd,fat ≤ 0.5 + 0.45 σc,min/fcd,fat ≤ 0.9).
// In design mode the longitudinal reinforcement is raised until the ranges fit.
//
// Units: lengths cm, areas cm², N kN (tension positive), M kNm (bottom edge in tension), stresses
// MN/m² in the record, kN/m² in the driver's results. Layer 1 is the bottom layer (As1), layer 2
// the top layer (As2).
#pragma once

#include "rcdesign/design_record.h"
#include "standards/material_set.h"

struct Schwingnachweis {
  int n;                       // load states
  const double* N;             // kN, n values
  const double* M;             // kNm
  const double* V;             // kN (shear part; not evaluated here)
  int Querschnittsart;         // 0 rectangle, 1 T, 2 I, 3 circle, 5 to 7 taken as rectangles
  int Symmetrisch;             // both layers take the larger reinforcement
  double Abmessungen[6];       // h, bw, flange values as the section kernel takes them
  double d[2];                 // axis distances of the bottom and the top layer
  const StbMaterialSatz* Materialsatz;
  double dsigma_Rsk_s;         // permitted range of the longitudinal steel / γs,fat
  double fcd_fat;              // fatigue strength of the concrete
  double gamma_F_fat;          // partial factor of the fatigue actions (not used when simplified)
  int Vereinfacht;             // 1: simplified concrete criterion and γF,fat = 1
  int Stahl_Ein, Beton_Ein;
  int Modus;                   // 0 stresses only, 1 raise until the ranges fit, 2 one raising step
  double As1, As2;             // in: given, out: raised; −1.0 check failed
  double sigma_max[2], sigma_min[2];      // final extremes of the bottom and top layer (× γF)
  double sigma_max_0[2], sigma_min_0[2];  // with the given reinforcement (× γF)
  double sigma_c[4];   // concrete at the governing point: smallest and largest compression; the
                       // largest compression of the maxima and of the minima (compression > 0)
  double Beton[3];     // ratio (−1.0 criterion violated), σc,max/fcd,fat, right-hand side
  // Shear part (EN 1992-1-1 6.8.2 and 6.8.7; new standards only).
  int Schub_Ein;
  int Bauteilart, Buegelstahl, Vereinfachter_Winkel;  // passed to the shear design
  double alpha;                // link inclination, degrees (90 after the reset)
  double theta_user;           // strut angle, whole degrees (0: automatic)
  double cv_l;                 // cover of the lever-arm rule
  double dsigma_Rsk_w;         // permitted range of the links / γs,fat
  double asw;                  // in: links (cm²/m), out: raised; −1.0 the shear design failed
  double sigma_sw[2];          // largest and smallest link stress (× γF)
  double Schub_Werte[4];       // smaller and larger strut stress (or V), and without links VRd,c at both
  double Schub_Beton[3];       // ratio (−1.0 violated), left side, right side
};

// Everything 0, modus 1, steel and concrete on, γF,fat 1.0, α 90°, link steel 2.
void Init_Schwingnachweis(Schwingnachweis* s);

// One group of load states. True when the check failed (As1 −1.0). Rectangles, T and I sections
// (and the kinds 5 to 7 as rectangles), circles and rings: As1 on 32 bars of the outer bar
// circle, As2 on k = 32 As2/As1 bars of the inner one of a ring (As2 < As1); the bar group with
// the larger range reports as the bottom layer; the raising step is 1.0 cm² for circles.
bool Calc_Schwingnachweis_Gruppe(int neue_norm, Schwingnachweis* s);

// fcd,fat = k1 βcc(t0) fcd (1 − fck/250) with fcd = αcc fck/γc,fat (EN 1992-1-1 (6.76)).
double Calc_fcd_fat(double fck, double alpha_cc, double gamma_c_fat, double k1, double beta_cc);

// What the driver takes of the design record.
struct SchwingEingabe {
  int Querschnittsart;
  double Abmessungen[6];
  double d[2][2];              // [set][layer]: the second set for the second half of kinds 5-7
  int Symmetrisch;
  StbMaterialSatz* Materialsatz;  // its γc, γs and design strengths are swapped for the run
  double gamma_c_fat, gamma_s_fat;  // below 0.001: 1.0
  double fcd_fat;
  double dsigma_Rsk_s;
  double gamma_F_fat;
  int Vereinfacht, Stahl_Ein, Beton_Ein, Modus;
  int Lastmodus;               // 4: the load items carry a second force pair
  // Shear part (new standards): the shear switch, the record's link value (below −0.001: no
  // shear part), member type (above 0: 2), link steel, link inclination, strut angle, the
  // simplified-angle switch, the cover of the lever-arm rule and the permitted link range.
  int Schub_Ein;
  double asw;
  int Bauteilart, Buegelstahl, Vereinfachter_Winkel;
  double alpha, theta_user, cv_l, dsigma_Rsk_w;
};

inline constexpr int SCHWING_SLOTS = 4;

struct SchwingErgebnisse {
  double sigma_max[SCHWING_SLOTS], sigma_min[SCHWING_SLOTS];      // kN/m²
  double sigma_max_0[SCHWING_SLOTS], sigma_min_0[SCHWING_SLOTS];  // kN/m²
  double Beton[2][3];          // per half: ratio, σc,max/fcd,fat, right side
  double sigma_c[2][4];        // per half, kN/m²
  double asw[2];               // links per half (cm²/m; −1.0 the shear design failed)
  double sigma_sw[2][2];       // per half: largest and smallest link stress, kN/m²
  double Schub_Beton[2][3];    // per half: ratio, left side, right side
};

// Over the groups of load states (group g holds the items g, g + G, g + 2G, ...; kinds 5 to 7
// evaluate every group, other kinds group 0). `slots` results in As (cm² per slot, raised in
// place): bottom and top of the first half in 0 and 1; the second half of kinds 5 to 7 (groups
// from G/2 on, with the second set of axis distances) in slots/2 and slots/2 + 1 when there are
// four slots; with fewer slots every group belongs to the first half. Returns 1
// when slot 0 ends below −0.1; slot 0 = −3.0: too few load states. The material set's partial
// factors and design strengths are restored on every return.
int Calc_Schwingnachweis(const SchwingEingabe* e, const StbLastkombination* liste, int anzahl, int gruppen,
                         int slots, double* As, SchwingErgebnisse* out);
