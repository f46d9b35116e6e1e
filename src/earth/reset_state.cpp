// The one reset of the earth pressure (see reset_state.h).
#include "earth/reset_state.h"

#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/component_method.h"
#include "earth/diagram_options.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "earth/working_profile.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

void Reset_Earth_State() {
  Release_Erddruck_Arbeitsbereich();
  Reset_Zitate();
  Reset_Erddruck_Grafik();
  Mindesterddruck_Markiert = 0;
  Reset_Schichtkennwerte();
  Reset_Erddruck_Verfahren();
  Reset_ErddruckAnteile();
  Clear_Beiwert_Grenzfall();
  Clear_Mindesterddruck_Zeilen();

  // The libraries it links, upper ones first.
  Reset_Markup_State();
  Reset_Base_State();
}
