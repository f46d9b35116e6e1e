// Reinforcing-steel grades of the material library.
//
// Grade index (saved in input files and design options, so it never changes):
//   0-2   DIN 1045 (7.88) steels BSt 220/340, BSt 420, BSt 500
//   3-12  steels of the newer standards (DIN 488, EN 1992-1-1 Annex C, ÖNORM B 4700, approvals)
//   13    free definition (" frei"); any index above 13 counts as free as well
// A negative index counts as 0, like the material set's normalising step does.
//
// The k and eps_su columns are the product values (EN 1992-1-1, Table C.1: class A k ≥ 1.05,
// εuk ≥ 2.5 %; class B k ≥ 1.08, εuk ≥ 5.0 %); the design values a material set puts into its
// records are its own (ftk = 1.05 fyk, eps_su = 25 ‰ for B500A ... B600B).
// Units: MN/m², per mille.
#pragma once

#include "text/cp850.h"

#include <array>

struct StahlGuete {
  const char* name;  // printed name, one leading blank, "B500A" and its kin padded to ten characters
  double fyk;        // characteristic yield strength (βS under DIN 1045 (7.88))
  double k;          // ftk/fyk of the product
  double eps_su;     // strain at maximum force of the product, ‰
  double Es;         // modulus of elasticity
  int duktil;        // 1 = high ductility (class B)
};

inline constexpr int STAHL_GUETE_ALT_ANZAHL = 3;  // indices 0-2
inline constexpr int STAHL_GUETE_FREI = 13;       // free definition
inline constexpr int STAHL_GUETE_BST500 = 2;     // DIN 1045 (7.88) BSt 500
inline constexpr int STAHL_GUETE_B500A = 3;      // its successor of DIN 488 / DIN 1045-1

inline constexpr std::array<StahlGuete, 13> Stahl_Guete = {{
    {" BSt 220/340", 220.0, 1.0, 5.0, 210000.0, 0},
    {" BSt 420", 420.0, 1.0, 5.0, 210000.0, 0},
    {" BSt 500", 500.0, 1.0, 5.0, 210000.0, 0},
    {" B500A    ", 500.0, 1.05, 25.0, 200000.0, 0},
    {" B500B    ", 500.0, 1.08, 50.0, 200000.0, 1},
    {" ComBAR GFK", 580.0, 1.0, 6.1, 60000.0, 0},
    {" Gitterträger"_cp, 420.0, 1.0, 25.0, 200000.0, 0},
    {" B550A    ", 550.0, 1.05, 25.0, 200000.0, 0},
    {" B550B    ", 550.0, 1.08, 50.0, 200000.0, 1},
    {" B600A    ", 600.0, 1.05, 25.0, 200000.0, 0},
    {" B600B    ", 600.0, 1.08, 50.0, 200000.0, 1},
    {" Ö-BSt 550"_cp, 550.0, 1.0, 20.0, 200000.0, 0},
    {" Ö-BSt 600"_cp, 600.0, 1.0, 20.0, 200000.0, 0},
}};

// The table row of a steel index 0-12 (negative counts as 0), null for a free steel.
const StahlGuete* Get_Stahl_Guete(int steel_index);
// Printed name of a steel index; " frei" from 13 on. CP850 text.
const char* Get_Stahl_Name(int steel_index);
// fyk of indices 0-12, 0 above 12.
double Get_Stahl_Fyk(int steel_index);
// 1.0 for the high-ductility steels B500B, B550B and B600B, 0.0 for every other index.
double Get_Stahl_Duktil(int steel_index);
