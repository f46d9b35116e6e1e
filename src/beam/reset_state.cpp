// The one reset of the beam analysis (see reset_state.h).
#include "beam/reset_state.h"

#include "beam/clc_dula.h"
#include "beam/clc_dula_results.h"
#include "beam/current_kollektiv.h"
#include "beam/dula_run.h"
#include "checks/reset_state.h"
#include "extremes/reset_state.h"
#include "ui/reset_state.h"
#include "base/reset_state.h"

void Reset_Beam_State() {
  Reset_DulaRun();
  ClcDula_FreeExtremes();
  Reset_Beam_Run_Settings();
  ClcDulaTolerance = 1e-5;
  ClcDula_SetCurrentKollektiv(nullptr);

  // The libraries it links, upper ones first.
  Reset_Checks_State();
  Reset_Extremes_State();
  Reset_Ui_State();
  Reset_Base_State();
}
