// Crack check of one section ("Rissnachweis") over its crack combinations: per reinforcement
// slot the minimum reinforcement for restraint and the reinforcement that limits the crack
// width under load, the governing combination and its results. The check prints nothing; the
// section design validates the options (and prints their messages) before it runs.
//
// The crack options and combinations come in a `RissEingabe` in layer order (layer 1 at the
// bottom edge, layer 2 at the top): the section design's hook fills it from its design record
// (which stores the axis distances and crack widths of a pair with layer 2 first).
// Units as in crack_check_record.h.
#pragma once

#include "rcdesign/design_record.h"
#include "rcchecks/crack_check_record.h"

inline constexpr int RISS_SLOTS = 4;

struct RissEingabe {
  int Querschnittsart;        // 0 … 3, 5 … 7 (slab kinds with two directions)
  double Abmessungen[6];      // b, h, b2, h2, b3, h3 (cm)
  double Bruttoflaeche;       // m²
  double d[2][2];             // [direction][layer] axis distances (cm)
  double ds[2][2];            // [direction][layer] bar diameters (mm; method 0: permitted strain ‰)
  double wk[2];               // permitted crack widths of layers 1 and 2 (mm)
  int Symmetrisch;            // reinforcement arrangement code 3
  const StbMaterialSatz* Materialsatz;
  int Lastmodus;              // 4: the load items carry additional forces
  int Schalter;               // 0 off, 1 design combinations, 2 own crack combinations
  int Gebrauchslasten;        // 1: with switch 1 the design list holds service combinations
  int Verfahren;              // 0 … 4
  int Lastriss;               // limit the crack width under load
  int Zwangart;               // 0 bending, 1 centric, 2 none
  double Zwangkraft;          // kN; 0.001 or less: none given
  int k_Modus, Verbund, Dauer, Umwelt, Anpassung, Mindestzugfestigkeit, Langsam, Platte;
  double k_Benutzer, kt_Benutzer;
  double kzt, kzt0;
  int Anzahl_Bemessung;
  const StbLastkombination* Bemessung;   // the design's load combinations
  int Anzahl_Riss;
  const StbLastkombination* Riss;        // the crack combinations
};

// Results per slot and the single values of the restraint and load cases.
struct RissErgebnisse {
  int Kombination[RISS_SLOTS];  // −1 not raised, 0 minimum reinforcement governs, else j
  // The combination whose crack values the slot holds (its crack reinforcement under load and
  // steel stress), whether or not it raised the reinforcement; −1 none.
  int Kombination_Werte[RISS_SLOTS];
  double Stababstand[RISS_SLOTS], wk_cal[RISS_SLOTS], sigma_s[RISS_SLOTS], sigma_sr[RISS_SLOTS];
  double eps_diff[RISS_SLOTS], sr_max[RISS_SLOTS], Ac_eff[RISS_SLOTS];
  double Act[RISS_SLOTS], kc[RISS_SLOTS], Ac_eff_min[RISS_SLOTS], Mcr[RISS_SLOTS], sigma_s_min[RISS_SLOTS];
  double phi_stern_min[RISS_SLOTS];  // the limit diameter that gave sigma_s_min (mm)
  int Regel_Mindest[RISS_SLOTS];     // RISS_MINDEST_REGEL_... of the slot's minimum reinforcement
  double fct_eff_min, k_min, F, fct_eff_last;
  int Tabelle;  // RISS_TABELLE_... bits
};

// Which rule gave the limit diameters and steel stresses of EN 1992-1-1 with the recommended
// values (method "Norm (ohne direkte Berechnung)"): Table 7.2N, and where it was continued
// beyond its largest diameter (limit_diameters.h) for the minimum reinforcement or for a
// layer's limit diameter under load.
inline constexpr int RISS_TABELLE_7_2N = 0x1;
inline constexpr int RISS_TABELLE_FORTGESETZT_MINDEST = 0x2;
inline constexpr int RISS_TABELLE_FORTGESETZT_LAST = 0x4;

// erf: n slots (2, or 4 for kinds 5 … 7), in: the bending reinforcement (cm²), out: what the
// crack check requires (at least the input) or a negative code; grenz, mindest, last: out per
// slot (limit value capped at 99, minimum reinforcement, load reinforcement); kraefte: N and M
// of the last combination. Returns 1 when any slot of erf is below −0.1 (the check failed),
// else 0. Codes: −1 no state or section, −2 no convergence, −3 the minimum reinforcement
// failed, −6 outside the limit-diameter tables; minimum codes below −5.1 pass unchanged.
int Calc_Rissnachweis(const RissEingabe* e, int erweiterung, int n, double* erf, double* grenz, double* mindest,
                      double* last, double* kraefte, RissErgebnisse* out);
