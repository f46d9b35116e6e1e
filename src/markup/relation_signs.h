// Relation signs of check results: "<", ">", and the report font's ≤ (0xF3) and ≥ (0xF2).
#pragma once

#include "base/differing_decimals.h"

// "<" when a < b, ">" when a > b, "≤" (0xF3) when equal; compared in single precision.
const char* Get_Relation_Sign_LE(float a, float b);
// ">" when a > b, "<" when a < b, "≥" (0xF2) when equal.
const char* Get_Relation_Sign_GE(float a, float b);
// Whether `sign` is strict, "<" or ">": a pair printed with it must read apart.
bool Is_Strict_Relation_Sign(const char* sign);
// The decimals of two values printed with `na` and `nb` decimals and `sign` between them: where
// the sign is strict, as many as it takes for the pair to read so (Strict_Sign_Decimals,
// "19.730 > 19.726"); beside "≤" or "≥", `na` and `nb` ("30.00 ≤ 30.00").
DifferingDecimals Relation_Sign_Decimals(const char* sign, double a, int na, double b, int nb,
                                         int a_most = Differing_Decimals_Most);
