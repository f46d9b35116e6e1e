// The dimension block of the report head, beside the wall sketch: wall dimensions, soil
// properties and surcharges, and the static system, as lines of the free-text table that the
// head writer opens around it.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "wall/kellerwand.h"

// Byte 0x88: the report font's arrow before a conclusion.
inline constexpr const char* REPORT_ARROW = "\x88";
// "╬/.╬r": the raised multiplication dot.
inline constexpr const char* REPORT_DOT = "\xCE/.\xCEr";

// `entered`: the soil layers as the user entered them, before the wall's data check normalised
// the given earth-pressure coefficients (none: the record's own); a coefficient it changed is
// printed with the value entered beside the value used. `declared`: the number of soil layers the
// soil sheet declares (the run's record holds one where the second begins below the foot; both
// are printed); negative: the record's own count.
void Write_Wall_Dimensions(FILE* stream, const Kellerwand* wall, std::span<const Bodenschicht> entered = {},
                           int declared = -1);

// Why a wall carries no soil, in the report's code page: "keine Anschüttung (kein Boden
// angegeben)", or where soil layers were given but the backfill is lower than 0.10 m (computed
// without soil) "keine Anschüttung (Anschütthöhe h╬\\c╬r = 0.050 m < 0.10 m)".
std::string Get_No_Backfill_Text(const Kellerwand* wall);

// The decimals a support stiffness (MNm, MN/m) is printed with: none from 10 on, below that two
// significant digits, so that a soft spring (e.g. 0.43 MNm) never prints as 0.
int Stiffness_Decimals(double k);

// A stored load name for print: '_' turned into blanks, trailing blanks cut.
std::string Get_Load_Print_Name(const char* stored, int max_length);
// The numbered head of a surcharge or wall-head load: " ╬H%d", then " ╬r%s╬H" with the name
// when one remains.
std::string Get_Load_Number_Text(int number, const char* stored_name, int max_length);
void Write_Load_Number(FILE* stream, int number, const char* stored_name, int max_length);
