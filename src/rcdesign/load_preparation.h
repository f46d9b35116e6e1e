// Preparation of the load combinations of surface members (section kinds 5 slab, 6 plate or
// wall in membrane action, 7 shell): every extended combination of plane stress resultants is
// turned into strip combinations (N, M, V), one per reinforcement direction and face, with the
// forces transformed into the directions of the reinforcement net after Baumann, after EC 2
// (EN 1992-1-1, Annex F for membranes; the sandwich rule for slabs) or after Thürlimann, or
// taken as components or as resultants.
//
// Units: membrane forces and shear forces kN/m, moments kNm/m, angles in degrees.
#pragma once

#include "rcdesign/design_record.h"

// One list of combinations: the strip combinations (count and array, owned by the list's
// owner and replaced here) and the extended combinations they come from.
struct StbKombinationsListe {
  int* Anzahl;
  StbLastkombination** Lastkombinationen;
  int Anzahl_Erweitert;
  StbLastkombinationErweitert* Erweitert;
};

// List modes: 0 the main list (shear carried, results re-created), 2 the fatigue list (shear
// carried), 1 the crack-width, stress, watertightness and fire lists (shear and safety factor
// 0).
inline constexpr int STB_LISTE_HAUPT = 0;
inline constexpr int STB_LISTE_PRUEFUNG = 1;
inline constexpr int STB_LISTE_ERMUEDUNG = 2;

// The list of the record's own combinations.
StbKombinationsListe Get_StbKombinationsListe(StbBemessungsSatz* satz);

// Expands every extended combination into `faktor` strip combinations (4, 2, 8 for the kinds
// 5, 6, 7). −1 when memory runs out (the list unchanged); otherwise 1 when a transformed
// reinforcement value reaches 0.001 in magnitude, else 0. An empty list returns 0 unchanged.
int Prepare_StbLastkombinationen(StbBemessungsSatz* satz, StbKombinationsListe* liste,
                                 int faktor, int listen_modus);
