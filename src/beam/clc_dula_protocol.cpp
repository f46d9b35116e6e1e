// The analysis's protocol hook (see clc_dula_protocol.h).
#include "beam/clc_dula_protocol.h"

#include "beam/state_block.h"

namespace {
constinit ClcDulaProtocolHook& Hook = Beam_State.Protocol_Hook;
}

ClcDulaProtocolHook ClcDula_SetProtocolHook(ClcDulaProtocolHook hook) {
  const ClcDulaProtocolHook previous = Hook;
  Hook = hook;
  return previous;
}

void ClcDula_Protocol(int protocol_class, int code, ...) {
  if (Hook == nullptr) return;
  va_list arguments;
  va_start(arguments, code);
  Hook(protocol_class, code, arguments);
  va_end(arguments);
}
