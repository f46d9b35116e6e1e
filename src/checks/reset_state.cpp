// The one reset of the design checks and load combinations (see reset_state.h).
#include "checks/reset_state.h"

#include <utility>

#include "checks/eingabe_nachweis.h"
#include "checks/lkom_generierung.h"
#include "checks/lkom_rbtree.h"
#include "checks/nachweis_input.h"
#include "checks/state_block.h"
#include "extremes/reset_state.h"
#include "standards/reset_state.h"
#include "base/reset_state.h"

ChecksState Checks_State;

namespace {

// What the block owns besides its containers: the input-side checks with their rules and
// combinations, the combinations of the last generation, the tree of a generation cut short, the
// parked models.
void Freigeben() {
  Free_All_EingabeNachweise();
  Reset_Generated_Lkoms();
  if (Checks_State.Generierung.baum != nullptr) RBTreeDestroy(Checks_State.Generierung.baum);
  Reset_Nachweis_Input();
}

}  // namespace

void Reset_Checks_Block() {
  // The check types are read once per process (their help file offered once): they and the name
  // the host gave for their file move into the fresh block.
  Freigeben();
  checks_state::Definitionen definitionen = std::move(Checks_State.Definitionen);
  checks_state::Austausch austausch = std::move(Checks_State.Austausch);
  Checks_State = ChecksState{};
  Checks_State.Definitionen = std::move(definitionen);
  Checks_State.Austausch = std::move(austausch);
}

void Reset_Checks_State() {
  Freigeben();
  Checks_State = ChecksState{};

  // The libraries it links, upper ones first.
  Reset_Extremes_State();
  Reset_Standards_State();
  Reset_Base_State();
}
