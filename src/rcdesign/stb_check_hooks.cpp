// The table of the checks that the section design calls.
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/state_block.h"

StbNachweisHooks& Stb_Nachweis_Hooks = Rcdesign_State.Stb_Nachweis_Hooks;

void Set_StbNachweisHooks(const StbNachweisHooks* hooks) {
  Stb_Nachweis_Hooks = hooks != nullptr ? *hooks : StbNachweisHooks{};
}

void Reset_StbNachweisHooks() { Stb_Nachweis_Hooks = StbNachweisHooks{}; }
