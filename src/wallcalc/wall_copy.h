// The working copy of the wall for one calculation. The calculation completes and normalises
// its input (layer count and thickness, surcharge items of the soil profile, springs and
// restraint degrees, facing and ring beam, the option switches it clears for a while); it does
// so on this copy, so the record the user edits — and a save after a calculation — keeps what
// the user entered. The computed block moves to the copy for the run and back afterwards.
#pragma once

struct Kellerwand;

// The copy: every field of the original, its own soil profile and its own option records; the
// original's computed block moves over (the original's becomes empty). 1, or 0 when out of
// memory (nothing is then changed or left allocated).
int Begin_Kellerwand_Arbeitskopie(Kellerwand* original, Kellerwand* copy);
// Moves the computed block back to the original and releases what the copy owns.
void End_Kellerwand_Arbeitskopie(Kellerwand* original, Kellerwand* copy);
