// Watertightness check of a wall or slab (a remaining compression zone over the thickness,
// e.g. DAfStb guideline on watertight concrete structures): under every combination the depth
// x of the compression zone must reach the required minimum; the reinforcement is raised until
// it does. Optionally a combination that stays below a cracking criterion counts as uncracked.
// Rectangular sections only. Units: N kN, M kNm, thickness and axis distances cm, x in mm,
// reinforcement cm². Layer 1 is the bottom layer (edge 2), layer 2 the top layer (edge 1).
#pragma once

#include "rcdesign/design_record.h"
#include "standards/material_set.h"

struct Dichtigkeitsnachweis {
  double N, M;
  double b, h;       // cm
  double d[2];       // axis distances of layers 1 (bottom) and 2 (top)
  const StbMaterialSatz* Materialsatz;
  int Bemessung;     // 1: raise until x reaches the minimum
  int Kriterium;     // 1: the minimum is reduced and the cracking criterion may apply
  int Symmetrisch;
  int Erhoehung;     // 0 no state fails at once, 1 raise until done, 2 raise at most once
  int Zug_erlaubt;   // a section entirely in tension does not fail
  int Risskriterium; // make the uncracked test
  double x_min;      // mm
  double Ausnutzung; // of the cracking criterion; 2.0 when not used
  double k;          // stress factor of the criterion (1.0 without it)
  double As[2];      // −1 failure, −2 no convergence in As[0]
  double x, x0;      // mm
  double eps[2];     // ε2, ε1 (‰)
};

// Raise kind 1, everything else 0.
void Init_Dichtigkeitsnachweis(Dichtigkeitsnachweis* d);

// One evaluation with raising; true (1) when it failed (the required depth missed, or a code).
int Calc_Dichtigkeit_Querschnitt(const StbMaterialSatz* ms, Dichtigkeitsnachweis* d);

struct DichtEingabe {
  int Querschnittsart;   // 0 and 5 to 7 only; 1 to 3: no check
  double b, h;           // cm
  double d[2][2];        // [direction][layer]
  int Symmetrisch;
  const StbMaterialSatz* Materialsatz;
  int Lastmodus;
  int Bemessung, Kriterium, Erhoehung, Zug_erlaubt, Risskriterium;
  double x_min;          // mm
  double Abminderung;    // reduction factor of x_min with the criterion switch
  double k;              // stress factor with the criterion switch
};

inline constexpr int DICHT_SLOTS = 4;

struct DichtErgebnisse {
  double x[DICHT_SLOTS];          // smallest x per slot (mm); −1 when none counted
  double Ausnutzung[DICHT_SLOTS];
  double x0[DICHT_SLOTS];
  int Kombination[DICHT_SLOTS];   // −1 not raised
  double x_kleinst, x_groesst;    // over the slots; −1 when none
};

// Over all combinations. Returns 1 when it failed (slot 0 holds the code); without
// combinations slot 0 gets −3 and the check fails as well (a slot written as failed is never
// reported as success). No check (0, nothing written) for DIN 1045 (7.88), EN 1992-2 and the
// section kinds 1 to 3.
int Calc_Dichtigkeitsnachweis(const DichtEingabe* e, const StbLastkombination* liste, int anzahl, int gruppe, int n,
                              double* As, DichtErgebnisse* out);
