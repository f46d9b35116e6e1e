// Minimum reinforcement for crack control at first cracking under restraint ("Mindestbewehrung
// (Erstrissbildung aus unbeabsichtigtem Zwang)"), bending restraint or centric restraint, per
// reinforcement layer: limit diameters (EN 1992-1-1 7.3.2 with the recommended values or the
// German annex, DIN 1045-1 11.2.2, ÖNORM B 4700, DIN 1045 (7.88) 17.6.2) and the methods after
// Schießl and Noakowski.
//
// Units: F in kN (tension positive), lengths in cm, areas in cm², stresses in MN/m², wk in mm,
// diameters in mm.
#pragma once

#include "standards/material_set.h"

// Restraint kinds.
inline constexpr int RISS_ZWANG_BIEGUNG = 0;
inline constexpr int RISS_ZWANG_ZENTRISCH = 1;
inline constexpr int RISS_ZWANG_KEIN = 2;

// Work record of the minimum reinforcement (reset by `Init_Rissbreite`). Layer 1 lies at edge 2
// (the bottom), layer 2 at edge 1 (the top).
struct Rissbreite {
  int Querschnittsart;   // 0 (circles and rings enter as the square of equal area)
  int Anzahl_Lagen;      // 2
  int Verfahren;         // 0 none, 1 limit diameters, 2 Schießl, 3 Noakowski
  int Umwelt;            // environment row, DIN 1045 (7.88)
  int k_Modus;           // 0 k from the depth, 1 k = 1.0, 2 and more the user factor
  int Zwangart;          // RISS_ZWANG_*
  int Verbund;           // 0 good, 1 poor bond
  int Platte;            // 1 plate or wall (k from h, not from min(h, b))
  int Mindestzugfestigkeit;  // fct,eff at least 3.0 (2.5 lightweight) with kzt ≥ 1
  int Langsam;           // slowly hardening concrete
  double k_Benutzer;
  double F;              // restraint force, kN
  double ds[2];          // bar diameters of layers 1 and 2, mm
  double c[2];           // covers, cm
  double wk[2];          // permitted crack widths, mm
  double kzt;            // factor on fctm at the time of cracking
  double d[2];           // axis distances of layers 1 and 2 from their edges, cm
  double b, h, A, I, zs; // width, depth (cm), gross area (cm²), I (cm⁴), centroid below edge 1
  int Stahl;             // index of the layers' steel in the material set (0; 1 second direction)
  const StbMaterialSatz* Materialsatz;  // not owned
  // Results.
  double fct_eff;
  double k;
  double Act[2];
  double As_min[2];      // a negative code in [0] on failure
  double kc[2];
  double Ac_eff[2];
  double Mcr[2];         // kNm (layer 2 negative)
  double sigma_s[2];
  // EN 1992-1-1 recommended, limit diameters: 1 when σs of a layer came from Table 7.2N
  // continued beyond its largest diameter (limit_diameters.h), else 0.
  int Tabelle_Fortgesetzt;
  // Limit diameters of DIN 1045-1 and EN 1992-1-1: per layer the limit diameter that gives σs
  // (the bar's diameter brought to the table's fct,eff, mm) and the rule of As,min
  // (RISS_MINDEST_REGEL_...; 0 for the other methods and standards).
  double phi_stern[2];
  int Regel[2];
};

// The rule that gave a layer's As,min with limit diameters (DIN 1045-1, 11.2.2 (5);
// EN 1992-1-1, 7.3.2 (2)): As,min = kc k fct,eff Act / σs, unless a centric restraint of a thick
// member (DIN 1045-1 (8.08) (127a), DIN EN 1992-1-1/NA (NA.7.5.1)) takes fct,eff Ac,eff / σs or
// its lower bound k fct,eff Act / fyk; slowly hardening concrete takes 0.85 of it.
inline constexpr int RISS_MINDEST_REGEL_KC = 0x1;
inline constexpr int RISS_MINDEST_REGEL_AC_EFF = 0x2;
inline constexpr int RISS_MINDEST_REGEL_FYK = 0x4;
inline constexpr int RISS_MINDEST_REGEL_LANGSAM = 0x8;

void Init_Rissbreite(Rissbreite* r);

// Codes in As_min[0]: −1 refused (glass-fibre bar with limit diameters; kzt below 0.001, which
// would make fct,eff zero: see `Riss_kzt_Meldung`), −6 a diameter outside the tables. Returns 0
// when refused, else 1.
int Calc_Mindestbewehrung_Riss(Rissbreite* r);

// The message of the design's option check for a factor kzt below 0.001 (the crack check
// cannot run with fct,eff = 0): " Rissnachweis: k╬\zt╬r ?\n" in code page 850.
const char* Riss_kzt_Meldung();
