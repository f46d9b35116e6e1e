// The one reset of the wall calculation (see reset_state.h).
#include "wallcalc/reset_state.h"

#include "wallcalc/beam_hooks.h"
#include "wallcalc/check_model.h"
#include "wallcalc/load_case_hooks.h"
#include "wallcalc/load_images.h"

void Reset_Wallcalc_State() {
  Set_Wall_Extremierung_Runs(nullptr);
  Reset_Schnitt_Extremwerte();
  Free_Load_Images();
  Free_Kellerwand_Modelle();
  Clear_Load_Images_Snow_Flag();
}
