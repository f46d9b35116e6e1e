// Combination and partial safety factors of one action for one design check: ψ when the action
// leads, ψ when it accompanies, γsup and γinf, picked by whole rows out of the design-check factor
// tables (`Nachweis_Faktortabellen`, standards/nachweis_faktortabellen.h).
#pragma once

// Short description of the check and the action (ten values in this order).
struct Kombinationsbeschreibung {
  int typ = 0;           // check-type number
  int grenzzustand = 1;  // 1 ultimate, 2 serviceability
  int norm = 1;          // 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 older standards, 16/32 bridges
  // Serviceability: 1 rare, 2 frequent, 4 quasi-permanent combination; ultimate DIN 1055-100:
  // 2 γ variant 1 (`_nor1`), 4 γ variant 2 (`_nor2`), any other value the plain rows.
  int variante = 2;
  int situation = 1;     // 1 persistent/transient, 2 accidental, 4 earthquake, 8 none, 16 second persistent code
  // 1 permanent, 2 variable, 3 liquid pressure/machine loads, 4 restraint, 5 prestress,
  // 6 special load, 7 earthquake; 99 and 100 count as 6.
  int art = 2;
  int kategorie = 1;     // 1..11: the ψ column plus one
  int ordnerart = -1;    // bridge-specific folder kind (above 100), -1 for none
  int flags = 0;         // KOMBI_FLAG_*
  const void* bruecke = nullptr;  // parameters of the bridge factors, null for their default
};

inline constexpr int KOMBI_FLAG_SCHNEE = 0x1;         // snow rows of DIN 1055-100
inline constexpr int KOMBI_FLAG_EC43_PSI12 = 0x10000;  // Eurocode type 43: ψ1 leading, ψ2 accompanying

// The four factors of the described action (null: the built-in default description above).
// 1 when a usable set was found; 0 otherwise, all four outputs then 0. Every output may be null.
// Bridge standards: the bridge factors are not part of this program, so they give 0.
int Get_Kombinationsbeiwerte(const Kombinationsbeschreibung* beschreibung, double* psi_leit,
                             double* psi_begleit, double* gamma_sup, double* gamma_inf);
