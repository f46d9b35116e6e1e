// The process-wide values of the reinforced-concrete checks in one block: the fire design's
// record of the hot section, its cell filter and the store of computed temperature fields.
// Each value keeps the name it has in its file (a reference to its member);
// `Reset_Rcchecks_State` frees what the block owns and assigns a fresh block, so a value added
// here is reset with the others. A member's initialiser is its value at program start.
#pragma once

#include "rcchecks/fire_design_record.h"
#include "rcchecks/temperature_profile_store.h"

namespace rcchecks_state {

// One stored temperature field with the inputs it was computed for.
struct Temperaturprofil {
  Brandbemessung eingabe;  // inputs only; its own pointers stay null
  int zustand = 0;
  Temperaturgitter gitter;  // owned copy of the nodes
};

struct Speicher {
  Temperaturprofil eintrag[TEMPERATURPROFIL_SPEICHER];
  int anzahl = 0;     // entries held
  int naechster = 0;  // slot of the next store (the oldest entry once full)
};

}  // namespace rcchecks_state

struct RcchecksState {
  // The fire-design record of the section design (owns its zone arrays and grid).
  Brandbemessung Brand_Satz{};
  // 1: the damaged cells leave the sums of the zone method's residual section.
  int Zellfilter = 0;
  // The computed temperature fields (each owns its grid's nodes).
  rcchecks_state::Speicher Temperaturprofile{};
};

extern RcchecksState Rcchecks_State;
