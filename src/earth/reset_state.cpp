// The one reset of the earth pressure (see reset_state.h).
#include "earth/reset_state.h"

#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/component_method.h"
#include "earth/diagram_options.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "earth/state_block.h"
#include "earth/working_profile.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

EarthState Earth_State;

void Reset_Earth_Block() {
  // What the block owns (the working copies, the components, the minimum-pressure rows), then a
  // fresh block.
  Release_Erddruck_Arbeitsbereich();
  Reset_ErddruckAnteile();
  Clear_Mindesterddruck_Zeilen();
  Earth_State = EarthState{};
}

void Reset_Earth_State() {
  Reset_Earth_Block();

  // The libraries it links, upper ones first.
  Reset_Markup_State();
  Reset_Base_State();
}
