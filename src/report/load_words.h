// Words of the wall's load input as the report prints them: the action kind of surcharges and
// wall-head loads, and the category of variable wall-head loads. The values come from the
// input file: an unknown value gives the neutral word "--" instead of reading past the table.
#pragma once

// 0 "design", 1 "-------", 2 "ständig", 3 "veränderlich", 4 "Sonderlast", 5 "Erdbeben" (CP850).
const char* Get_Einwirkung_Wort(int art);
// 0 "A/B", 1 "C/D", 2 "E", 3 "--", 4 "S", 5 "--".
const char* Get_Kategorie_Wort(int kategorie);

// The neutral word of an unknown value.
inline constexpr const char* UNBEKANNTES_WORT = "--";
