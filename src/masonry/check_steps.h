// The single checks of the masonry check engine and what they share: the rule set of the run,
// the wall's section values, and the verdict of a utilisation. Each check works on the one
// working record and leaves its values in the result part (masonry_record.h).
#pragma once

#include <cstdint>

#include "base/rounding.h"
#include "masonry/masonry_record.h"

struct NadEc6;

struct MwKontext {
  const NadEc6* nad;  // the masonry part of the national annex under EN 1996, else null
  bool din_art;       // DIN 1053-100, or EN 1996 with the German annex's rules (variant flag)
  bool en_basis;      // EN 1996 base rules (no variant flag)
  bool variante;      // EN 1996 with the variant flag
  int richtung;       // 0 both directions, 1 out of the wall plane only, 2 in the plane only
  double d;           // thickness, m
  double l_w;         // wall length, m
  double a;           // A = l_w·d, cm²
  double fd;          // design compressive strength, N/mm²
  double gamma;       // effective partial factor γM' = k0·γM
};

// The slenderness λ = h_k/d as it is compared with a limit: rounded to 9 decimals, so that the
// quotient's last bit decides nothing (8.1003/0.30 is 27.001000000000005 in floating point, the
// 27.001 that it is does not exceed 27.001). The quotient's rounding error is some 1e-15 near the
// limits; a step of the last decimal the input keeps of h_k (1e-6 m) or of d (1e-6 cm) moves λ
// there by 1e-7 and more (d up to 1 m): 9 decimals keep every such step.
inline double Mw_Schlankheit_Verglichen(double lambda) { return Round_To_Decimals(lambda, 9); }
// Whether λ lies above the slenderness limit of the standard: 25 (DIN 1053-100) or 27 (EN
// 1996-1-1, 5.5.1.4 (2)), above when beyond 25.001 or 27.001.
inline bool Mw_Schlankheit_Ueber_Grenze(double lambda, int norm) {
  return Mw_Schlankheit_Verglichen(lambda) > (norm == MW_RECHNUNG_EN1996 ? 27.001 : 25.001);
}

// Utilisation of an action against a resistance: a resistance not above 0 gives 10 with bits
// 0x3, above 1.001 bits 0x3, otherwise at most 1 (utilisation_rule.h; `auf_eins_ab` 0.999, bending
// tension's: from there on 1).
double Mw_Ausnutzung(double wirkung, double widerstand, uint32_t* status, double auf_eins_ab = 1.0);

// True (with bit 0x1000) when the record has no ultimate load case.
bool Mw_Ohne_Lastfaelle(MauerwerkNachweis& r);
// True when N (kN/m) is no compression (N > -0.001); a tensile force (N > 0.001) also sets
// the bits 0x40001 and, when given, the utilisation -1.
bool Mw_Ohne_Druck(double n, uint32_t* status, double* u = nullptr);

void Calc_Mw_Druck(MauerwerkNachweis& r, const MwKontext& k);                 // compression
void Calc_Mw_Knicken(MauerwerkNachweis& r, const MwKontext& k);               // buckling about y
void Calc_Mw_Kombiniert(MauerwerkNachweis& r, const MwKontext& k);            // bending with buckling
void Calc_Mw_Schub(MauerwerkNachweis& r, const MwKontext& k);                 // shear
void Calc_Mw_Teilflaeche(MauerwerkNachweis& r, const MwKontext& k);           // partial-area pressure
void Calc_Mw_Biegezug(MauerwerkNachweis& r, const MwKontext& k);              // bending tension, arching
void Calc_Mw_Horizontallast(MauerwerkNachweis& r, const MwKontext& k);        // accidental actions
void Calc_Mw_Kellerwand(MauerwerkNachweis& r, const MwKontext& k);            // basement-wall limit load
void Calc_Mw_Mindestauflast(MauerwerkNachweis& r, const MwKontext& k);        // wind minimum load
void Calc_Mw_Exzentrizitaet(MauerwerkNachweis& r, const MwKontext& k);        // planned eccentricities
// Edge strain; 1 when the material cannot be re-derived for the serviceability factor.
int Calc_Mw_Randdehnung(MauerwerkNachweis& r, const MwKontext& k);
