// The one reset of the design checks and load combinations (see reset_state.h).
#include "checks/reset_state.h"

#include "checks/bruecken_beiwerte.h"
#include "checks/lkom_generierung.h"
#include "checks/nachweis_austausch.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_def.h"
#include "checks/nachweis_input.h"
#include "checks/nachweis_manager.h"
#include "extremes/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Checks_State() {
  Reset_Nachweis_Input();
  Reset_Generated_Lkoms();
  Reset_Nachweis_Auswahl();
  Reset_Nachweis_Einstellungen();
  Reset_Nachweis_Austausch();
  Reset_Bruecken_Situation();
  Reset_Nachweis_Def();

  // The libraries it links, upper ones first.
  Reset_Extremes_State();
  Reset_Standards_State();
  Reset_Base_State();
}
