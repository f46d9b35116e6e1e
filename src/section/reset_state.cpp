// The one reset of the cross-section library (see reset_state.h).
#include "section/reset_state.h"

#include "section/polygon_search_context.h"
#include "section/polygon_update.h"
#include "section/steel_profile_lookup.h"
#include "base/reset_state.h"

void Reset_Section_State() {
  Reset_Suchkontext();
  Reset_Stahlprofil_Cache();
  Reset_Polygon_Engine();

  // The libraries it links, upper ones first.
  Reset_Base_State();
}
