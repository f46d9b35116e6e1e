// Check record of the crack check of one section (`Rissnachweis`): the section, the crack-check
// options and, per reinforcement layer, the reinforcement and the results of the load case and
// of the minimum reinforcement. The crack driver fills one per run; the crack reinforcement
// under load (crack_reinforcement.h) works on it.
//
// Layer 1 lies at edge 2 (the bottom), layer 2 at edge 1 (the top); a positive M compresses
// edge 1. Units: N kN (tension positive), M kNm, lengths cm, areas cm², diameters mm, crack
// widths mm, stresses MN/m² (tension positive), strains ‰.
#pragma once

#include "standards/material_set.h"

// Crack-width methods.
enum RissVerfahren {
  RISS_DEHNUNG = 0,        // permitted steel strain
  RISS_GRENZDURCHMESSER = 1, // "Norm (ohne direkte Berechnung)"
  RISS_SCHIESSL = 2,
  RISS_NOAKOWSKI = 3,
  RISS_BERECHNUNG = 4,     // "Norm (Berechnung der Rissbreite)"
};

struct Rissnachweis {
  double F;        // restraint force of the minimum reinforcement (kN)
  double N, M;     // forces of the load case
  int Querschnittsart;  // 0 rectangle, 1 T (flange b2 × h2 at the top), 2 I (also b3 × h3 at the bottom)
  int Symmetrisch;      // both layers take the larger area
  double Abmessungen[6];  // b, h, b2, h2, b3, h3
  double d[2];     // axis distances of layers 1 and 2 from their edges
  double c[2];     // covers
  const StbMaterialSatz* Materialsatz;  // not owned
  int Verfahren;           // RissVerfahren
  int Mindest_Verfahren;   // the method, 4 replaced by 1
  int k_Modus, Zwangart, Umwelt, Verbund, Dauer;
  int Platte;
  int Anpassung;           // 0 check only, 1 raise until met, 2 one raising step (1 after the reset)
  int Mindestzugfestigkeit, Langsam;
  double k_Benutzer, kt_Benutzer;
  double kzt, kzt0;
  double wk[2];
  double As[2];            // given and raised; a negative code in As[0] on failure
  double Grenzwert[2];     // in: bar diameter (method 0: permitted strain ‰); out: permissible value
  double Stababstand[2];   // permissible bar spacing (DIN 1045 (7.88), method 1)
  double sigma_s[2];
  double sigma_sr[2];
  double wk_cal[2];
  double eps_diff[2];
  double sr_max[2];
  double As_min[2];        // minimum reinforcement (a negative code in [0] on failure)
  double Act[2], Ac_eff_min[2], kc[2];
  double fct_eff_min, k_min;
  double fct_eff_last;
  double Ac_eff[2];
  double Mcr[2], sigma_s_min[2];
  // The minimum reinforcement by limit diameters: per layer the limit diameter that gave
  // sigma_s_min (mm) and the rule of As,min (RISS_MINDEST_REGEL_..., crack_minimum_reinforcement.h).
  double phi_stern_min[2];
  int Regel_Mindest[2];
  double eps[2];           // edge strains of the state: edge 2 and edge 1, ‰
  // EN 1992-1-1 recommended, limit diameters: Table 7.2N continued beyond its largest diameter
  // (limit_diameters.h) for the minimum reinforcement, and per layer for the permissible
  // diameter of the last pass under load.
  int Fortgesetzt_Mindest;
  int Fortgesetzt_Last[2];
};

// Adjustment mode 1, everything else 0.
void Init_Rissnachweis(Rissnachweis* r);
