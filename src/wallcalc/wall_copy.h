// The working copy of the wall for one calculation. The calculation completes and normalises
// its input (layer count and thickness, surcharge items of the soil profile, springs and
// restraint degrees, facing and ring beam, the option switches it clears for a while); it does
// so on this copy, so the record the user edits — and a save after a calculation — keeps what
// the user entered. The computed block moves to the copy for the run and back afterwards.
//
// The copy has its own soil profile; the option records stay the original's (pointers into them,
// such as the masonry input's options, stay valid after the run) and get back the contents
// they had when the copy was made. Whatever reads the normalised input (the report of the run)
// reads it from the copy before `End_Kellerwand_Arbeitskopie`.
#pragma once

#include "app/kellerwand.h"
#include "options/mw_bemop.h"
#include "options/stb_bemop.h"

struct KellerwandArbeitskopie {
  Kellerwand wand;    // the wall the calculation works on
  StbBemop stb;       // the option contents as entered
  MwBemop mw;
  bool hat_stb, hat_mw;
};

// Makes the copy: every field of the original, its own soil profile, the original's computed
// block (the original's becomes empty). 1, or 0 for a null argument.
int Begin_Kellerwand_Arbeitskopie(Kellerwand* original, KellerwandArbeitskopie* kopie);
// Moves the computed block back to the original, gives the option records their entered
// contents back and releases the copy's profile.
void End_Kellerwand_Arbeitskopie(Kellerwand* original, KellerwandArbeitskopie* kopie);
