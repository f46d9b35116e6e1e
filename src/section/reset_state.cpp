// The one reset of the cross-section library (see reset_state.h).
#include "section/reset_state.h"

#include "section/polygon_search_context.h"
#include "section/polygon_update.h"
#include "section/steel_profile_lookup.h"

void Reset_Section_State() {
  Reset_Suchkontext();
  Reset_Stahlprofil_Cache();
  Reset_Polygon_Engine();
}
