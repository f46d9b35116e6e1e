// Partial safety factors of the materials for the design checks of the wall (concrete γc and
// reinforcing steel γs, one pair per design situation), with the optional override file
// "_BOP.EIN" beside the working files of the component (prefix + "_BOP.EIN").
//
// File layout (text): line 1 "V" and the version: 1 three pairs, 2 and above four pairs; then
// the pairs "γc γs", read as free-format numbers. The file is read once per process, at the
// first query; later changes of the file take effect in the next process.
#pragma once

inline constexpr int KW_MATERIALFAKTOREN = 10;

// Built-in pairs (γc, γs) of DIN 1045-1 / EN 1992-1-1 (persistent 1.5 / 1.15, accidental
// 1.3 / 1.0, and two more situations at 1.5 / 1.15).
inline constexpr double KW_GAMMA_VORGABE[4][2] = {{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}};

// Reads the override file on the first call, then fills the record of ten doubles when given:
// type code above 30: 1.0, 1.0 and the four pairs of the store; 1 or 9: 0.0, 1.75 and eight
// times 1.0; any other: ten times 1.0. Returns 0 (no caller tests it).
int Get_Material_Teilsicherheitsbeiwerte(int type_code, double* record);

// The store back to the built-in values and the file unread (tests).
void Reset_Material_Teilsicherheitsbeiwerte();
