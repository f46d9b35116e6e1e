// The one reset of the reinforced-concrete section design (see reset_state.h).
#include "rcdesign/reset_state.h"

#include <memory>

#include "rcdesign/state_block.h"
#include "standards/material_set.h"
#include "section/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

RcdesignState Rcdesign_State;

void Reset_Rcdesign_Block() {
  // What the block owns (the active design record's load combinations, results, material set
  // and buffers) freed, then a fresh block, made in place (it is large); the references to its
  // members stay valid.
  Free_StbLastkombinationen(&AktiverBemessungsSatz);
  Free_StbKombinationsErgebnisse(&AktiverBemessungsSatz.Kombinationsergebnisse);
  Free_StbMaterialSatz(&AktiverBemessungsSatz.Materialsatz);
  Free_StbErgebnispuffer(&AktiverBemessungsSatz);
  std::destroy_at(&Rcdesign_State);
  std::construct_at(&Rcdesign_State);
}

void Reset_Rcdesign_State() {
  Reset_Rcdesign_Block();

  // The libraries it links, upper ones first.
  Reset_Section_State();
  Reset_Standards_State();
  Reset_Base_State();
}
