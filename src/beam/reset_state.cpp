// The one reset of the beam analysis (see reset_state.h).
#include "beam/reset_state.h"

#include <memory>

#include "beam/calc_msg.h"
#include "beam/calc_protocol.h"
#include "beam/clc_dula_results.h"
#include "beam/dula_run.h"
#include "beam/state_block.h"
#include "checks/reset_state.h"
#include "extremes/reset_state.h"
#include "base/reset_state.h"

BeamState Beam_State;

void Reset_Beam_Block() {
  // The analysis table installed (a test's stand-in, Set_DulaRun_Analysis) is carried over, as
  // the application's hooks are: a calculation starts from it; the full reset forgets it.
  const DulaRunAnalysis installed = Get_DulaRun_Analysis();
  // What the block owns: the run's result blocks, the problem with its sections, results and
  // equation system, the streams of the message list and the protocol left open, the
  // protocol's provenance table. Then a fresh block, made in place (it is large); the
  // references to its members stay valid.
  Reset_DulaRun();
  ClcDula_FreeExtremes();
  Free_CalcMsgList(&Beam_State.Message_List);
  Free_CalcProtocolState(&Beam_State.Protocol);
  std::destroy_at(&Beam_State);
  std::construct_at(&Beam_State);
  // The run's built-in settings (every run starts from them as well).
  Reset_Beam_Run_Settings();
  Set_DulaRun_Analysis(&installed);
}

void Reset_Beam_State() {
  Reset_Beam_Block();
  Set_DulaRun_Analysis(nullptr);

  // The libraries it links, upper ones first.
  Reset_Checks_State();
  Reset_Extremes_State();
  Reset_Base_State();
}
