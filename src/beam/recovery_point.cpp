// The recovery point of a beam run (see recovery_point.h).
#include "beam/recovery_point.h"

#include "beam/state_block.h"

namespace {

// Number of armed recovery points (runs inside runs each arm their own).
constinit int& Armed = Beam_State.Recovery_Armed;

}  // namespace

int CalcMsg_Protected(void (*body)(void* user), void* user) {
  const int before = Armed;
  ++Armed;
  try {
    body(user);
  } catch (const CalcMsgFatal& fatal) {
    Armed = before;
    return fatal.value;
  } catch (...) {
    Armed = before;
    throw;
  }
  Armed = before;
  return 0;
}

int CalcMsg_Recovery_Armed() { return Armed > 0 ? 1 : 0; }

void CalcMsg_Jump_To_Recovery(int value) { throw CalcMsgFatal{value}; }
