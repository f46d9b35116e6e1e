// The load collective being solved (see current_kollektiv.h).
#include "beam/current_kollektiv.h"

#include "beam/state_block.h"

namespace {

constinit const NwLastkollektiv*& Current = Beam_State.Current_Kollektiv;

}  // namespace

const NwLastkollektiv* ClcDula_GetCurrentKollektiv() { return Current; }

const NwLastkollektiv* ClcDula_SetCurrentKollektiv(const NwLastkollektiv* collective) {
  const NwLastkollektiv* previous = Current;
  Current = collective;
  return previous;
}
