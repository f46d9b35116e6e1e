// The one reset of the reinforced-concrete section design (see reset_state.h).
#include "rcdesign/reset_state.h"

#include <algorithm>
#include <iterator>

#include "rcdesign/asymmetric_design.h"
#include "rcdesign/design_record.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/design_workspace.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/minimum_reinforcement.h"
#include "rcdesign/polygon_design_section.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/strain_state.h"
#include "standards/material_set.h"
#include "section/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

void Reset_Rcdesign_State() {
  Free_StbLastkombinationen(&AktiverBemessungsSatz);
  Free_StbKombinationsErgebnisse(&AktiverBemessungsSatz.Kombinationsergebnisse);
  Free_StbMaterialSatz(&AktiverBemessungsSatz.Materialsatz);
  Free_StbErgebnispuffer(&AktiverBemessungsSatz);
  AktiverBemessungsSatz = StbBemessungsSatz{};
  Reset_Dehnungszustand_Globale();
  Reset_StbKernel_Globale();
  Reset_StbNachweisHooks();
  Reset_StbBemessung_Arbeitsfelder();
  Reset_Erforderliche_Bewehrung_Globale();
  Reset_Asymmetrisch_Globale();
  Reset_StbLaufwerte();
  std::fill(std::begin(Mindestbewehrung_Gewichte), std::end(Mindestbewehrung_Gewichte), 0.0);
  std::fill(std::begin(Mindestbewehrung_Versuch), std::end(Mindestbewehrung_Versuch), 0.0);
  std::fill(std::begin(Stahlgruppen_Anteile), std::end(Stahlgruppen_Anteile), 0.0);

  // The libraries it links, upper ones first.
  Reset_Section_State();
  Reset_Standards_State();
  Reset_Base_State();
}
