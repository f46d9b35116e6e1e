// The field at which a text reader refused a file: readers of the input file and of its option
// blocks note the field whose value was missing, no number, not finite or beyond any stored
// quantity, so that the message of the refused file can name it. Process-wide, one reader at
// a time; the first field noted since the last reset is kept.
#pragma once

#include <string>

// Magnitude above which no stored value of a wall is meaningful: lengths in m or cm, loads in
// kN, stresses in MN/m², strains in per mille and spring constants all stay far below it.
inline constexpr double LESEWERT_GRENZE = 1.0e12;

// True for a finite value of at most LESEWERT_GRENZE in magnitude.
bool Lesewert_Zulaessig(double value);

// Notes the refused field (kept only when none is noted yet).
void Set_Lesefehler_Feld(const char* field);
// The noted field, "" when none.
const std::string& Get_Lesefehler_Feld();
// Forgets the noted field (a reader calls it before it starts).
void Reset_Lesefehler_Feld();
