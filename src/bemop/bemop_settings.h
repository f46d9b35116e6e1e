// Process-wide settings of the reinforced-concrete design options: the option level, whether
// creep and shrinkage and the exposure classes are offered, and the mask of the offered design
// standards. The wall sets them once at start-up (2, 1, 0, 20), before any option record
// exists; the record check, the option pages and the report read them.
#pragma once

// Bits of the offered-standards mask.
inline constexpr int BEMOP_NORM_ALLGEMEIN = 1;
inline constexpr int BEMOP_NORM_DIN1045_88 = 2;
inline constexpr int BEMOP_NORM_DIN1045_1 = 4;   // DIN 1045-1 and DIN-Fachbericht 102
inline constexpr int BEMOP_NORM_EC2 = 16;        // EN 1992-1-1

void Set_Bemop_Stufe(int level);
void Set_Bemop_Kriechen(int flag);
void Set_Bemop_Exposition(int flag);
void Set_Bemop_Normen(int mask);

int Get_Bemop_Stufe();
int Get_Bemop_Kriechen();
int Get_Bemop_Exposition();
int Get_Bemop_Normen();

// Back to the initial values (level 0, creep offer 1, exposure offer 0, standards 23).
void Reset_Bemop_Settings();
