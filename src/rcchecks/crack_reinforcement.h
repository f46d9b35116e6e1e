// Crack reinforcement of one force state (`Calc_Rissbewehrung`): the strain state of the
// cracked section, the steel stress and effective tension area of each layer, the permissible
// diameter (or steel strain) and the crack width by the record's method; raising a layer's
// reinforcement until the given bar diameter is permissible (up to 1000 passes); then the
// minimum reinforcement for restraint on the same section.
//
// Sections: rectangles and flanged sections (kinds 0 to 2; the slab kinds 5 to 7 enter as 0).
// Circles and rings (kind 3) are refused with −1: their effective areas are not defined here.
#pragma once

#include "rcchecks/crack_check_record.h"

// Codes in As[0]: −1 no section or no strain state (check only), a refused glass-fibre bar;
// −2 reinforcement reaching the gross area or more than 999 passes; −6 outside the tables.
// Returns 1 when the load part failed (As[0] below −0.1), else 0.
int Calc_Rissbewehrung(int neu, Rissnachweis* r);
