// The process-wide values of the masonry checks in one block: the working record of the check
// driver (`Mauerwerk_Nachweis_Data`), which owns its parameter record during a driver call.
// `Reset_Masonry_State` frees what the block owns and assigns a fresh block.
#pragma once

#include "masonry/masonry_record.h"

struct MasonryState {
  MauerwerkNachweis Nachweis{};
};

extern MasonryState Masonry_State;
