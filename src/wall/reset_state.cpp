// The one reset of the wall (see reset_state.h).
#include "wall/reset_state.h"

#include <memory>

#include "wall/kellerwand.h"
#include "wall/state_block.h"
#include "earth/reset_state.h"
#include "bemop/reset_state.h"
#include "standards/reset_state.h"
#include "markup/reset_state.h"
#include "base/reset_state.h"

WallState Wall_State;

void Reset_Wall_State() {
  // What the block owns (the wall record's soil profile, results and option records) freed,
  // then a fresh block, made in place; the references to its members stay valid.
  Reset_Kellerwand(&Kellerwand_Data);
  std::destroy_at(&Wall_State);
  std::construct_at(&Wall_State);

  // The libraries it links, upper ones first.
  Reset_Earth_State();
  Reset_Bemop_State();
  Reset_Standards_State();
  Reset_Markup_State();
  Reset_Base_State();
}
