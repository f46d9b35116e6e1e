// Standard codes of design checks and the edition switch of the German concrete standards.
//
// A standard code is two digits: tens digit = standard family, units digit = check kind.
// Families: 3 DIN 1045-1, 4 EN 1992-1-1, 6 DIN-Fachbericht 102, 7 DIN 1045-1 (special kinds),
// 8 EN 1992-1-1 (special kinds), 9 EN 1992-2; the one-digit codes 1, 2, 3, 7, 8, 9 are
// DIN 1045 (7.88). Check kinds of the wall: 1 design, 2 crack check (masonry: limit load),
// 4 stress check (masonry: serviceability).
//
// The norm code of the reinforced-concrete design (the names' codes): 0 DIN 1045 (7.88),
// 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700, 4 EN 1992-1-1, 21 EN 1992-2.
#pragma once

#include "standards/norm_codes.h"

// Decodes a standard code in place into its check kind (the units digit; 71 and 81 give 11,
// 72 and 82 give 17) and sets its family flags: A DIN-Fachbericht 102, B Eurocode (families
// 4 and 8), C never set, D EN 1992-2. All flags are cleared first. Returns 1 for a code of the
// newer standards, 0 for DIN 1045 (7.88) codes (left unchanged) and for unknown codes (set to 0).
// Null flag pointers are allowed.
int Decode_Normcode(int* code, int* flag_a, int* flag_b, int* flag_c, int* flag_d);

// The check kind alone, by the same table.
int Get_Normcode_Basis(int code);

// Norm code of the reinforced-concrete design from a decoding: flag A → 2, else B → 4,
// else D → 21, else C → 3, else 1; a decoding result 0 gives 0.
int Get_Stb_Normcode(int decode_result, int flag_a, int flag_b, int flag_c, int flag_d);
// The same straight from a standard code.
int Get_Stb_Normcode_Of(int standard_code);

// Edition switch `NormAusgabe`: 1 = DIN 1045-1 (7.01) with correction 2 (6.05) and the
// DIN-Fachberichte (3.03); 0 = DIN 1045-1 (8.08) and the DIN-Fachberichte (3.09). Initially 1.
void Set_Norm_Ausgabe(int ausgabe);
int Get_Norm_Ausgabe();
void Reset_Norm_Ausgabe();
