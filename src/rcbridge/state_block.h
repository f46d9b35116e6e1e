// The process-wide values of the wall's bridge into the section design in one block. Each value
// keeps the name it has in its file (a reference to its member: `Stb_Kriechvorgaben`,
// `Stb_Meldungen` ...); `Reset_Rcbridge_State` frees what the block owns and assigns a fresh
// block, so a value added here is reset with the others. A member's initialiser is its value at
// program start.
#pragma once

#include <cstdio>

#include "rcbridge/design_run.h"
#include "rcbridge/wall_design_bridge.h"
#include "standards/option_buffers.h"

namespace rcbridge_state {

// The creep and shrinkage inputs at program start.
inline constexpr StbKriechVorgaben Kriech_Start = {0, 80.0, 2, 28.0, 0.0, 0.0, 0.0, 1};

}  // namespace rcbridge_state

struct RcbridgeState {
  // The design options of the current position, as the section design reads them.
  BemessungsoptionenPuffer Puffer{};
  // The creep and shrinkage inputs of the design run and the stream of its messages.
  StbKriechVorgaben Stb_Kriechvorgaben = rcbridge_state::Kriech_Start;
  FILE* Stb_Meldungen = nullptr;
  // The host product (-1: not asked yet), the material factors' hook (null: the built-in
  // factors), whether the material set of the active design record was created.
  int Produkt = -1;
  Stb_Materialfaktoren_Fn Materialfaktoren = nullptr;
  bool Materialsatz_angelegt = false;
  // Within a run of the wall's checks: whether the national-annex working file was deleted.
  bool Im_Lauf = false;
  bool Ec2_Nad_Geloescht = false;
};

extern RcbridgeState Rcbridge_State;
