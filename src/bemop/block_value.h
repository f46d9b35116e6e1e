// The text form of a double in the option blocks. The writers print six decimals ("%lf"); a
// value read with more digits than that is taken as its written form reads, so that a record
// read holds what its next write stores, and a value the check derives from it comes out the
// same before and after saving (read → write → read → write gives the same bytes).
#pragma once

#include <cstdio>

// Writes the value as the blocks store a double (six decimals, no blank before it).
void Write_Block_Double(FILE* stream, double value);

// The value its written form reads as (a value that is no finite number stays as it is).
double Block_Double_As_Written(double value);
