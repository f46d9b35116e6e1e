// The load block of the report head ("Belastung"): own weight, loads from the storeys above,
// loads of partial restraint, then the design parameters: earth-pressure settings, the checks
// of the wall with their options and the material data. Written only after a successful
// calculation.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"

void Write_Wall_Loads(FILE* stream, const Kellerwand* wall);

// The check title of a check code from a title table of `count` slots; "" outside it.
const char* Get_Check_Title(const char (*table)[100], int count, int code);
