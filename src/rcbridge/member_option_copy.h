// Copy of a member's design options (`StbBemop`) into the float part of the option buffers of
// the reinforced-concrete design, in the layout of the norm code: DIN 1045-1 and
// DIN-Fachbericht 102 (norm codes 1 and 2) at the DIN 1045-1 indices, EN 1992-1-1 and EN 1992-2
// (4 and 21) at the Eurocode indices of the key table, DIN 1045 (7.88) (0) at its own indices.
// The look-ups of option_buffers.h read them back.
#pragma once

#include "bemop/stb_bemop.h"

// 1 when a pointer is null, otherwise 0 after the copy (also for norm codes without one).
// The buffer is not cleared here.
int Copy_Bemessungsparameter_Stab(float* werte, const StbBemop* op, int norm_code);
// The position variant: int options into the int part unchanged, values into the float part.
int Copy_Bemessungsparameter_Position(int* schalter, float* werte, const StbBemop* op,
                                      int norm_code);
