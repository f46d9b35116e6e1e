// The input check at a sheet's OK: the rules of the calculation's input check that concern the
// sheet's fields refuse a value where it was typed, with the calculation's own message, and the
// sheet stays open on it.
#pragma once

#include "wallcalc/wall_validation.h"

struct Kellerwand;

// Runs the sheet's rules on the wall (null: nothing to check, false). A refused value shows
// "Datenfehler !!!" with the reason, as the calculation would, and gives true.
bool Refuse_Sheet_Values(const Kellerwand* wall, KwBlatt blatt);

// The wall a sheet's block belongs to: the module's wall when the block is part of it, else
// null (a block edited on its own is checked by its owner).
const Kellerwand* Wall_Of_Block(const void* block);
