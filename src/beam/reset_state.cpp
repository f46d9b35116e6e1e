// The one reset of the beam analysis (see reset_state.h).
#include "beam/reset_state.h"

#include "beam/clc_dula.h"
#include "beam/current_kollektiv.h"
#include "beam/dula_run.h"

void Reset_Beam_State() {
  Reset_DulaRun();
  Reset_Beam_Run_Settings();
  ClcDulaTolerance = 1e-5;
  ClcDula_SetCurrentKollektiv(nullptr);
}
