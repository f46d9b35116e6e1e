// Failure-message writer of the extremisation.
#include "extremes/nachweis_messages.h"
#include "extremes/state_block.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

namespace {
// -1 disabled (the state of every run); 0 enabled with a sink.
int& writer_state = Extremes_State.Writer_State;
NachweisMessageSink& writer_sink = Extremes_State.Writer_Sink;
std::deque<std::string>& Failures() { return Extremes_State.Failures; }
}  // namespace

void Put_Nachweis_Message(const char* format, ...) {
  if (format == nullptr) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  auto& failures = Failures();
  if (static_cast<int>(failures.size()) >= NACHWEIS_FAILURE_LIMIT) failures.pop_front();
  failures.emplace_back(text);
  if (writer_state < 0 || writer_sink == nullptr) return;
  writer_sink(text);
}

int Nachweis_Messages_Enabled() { return writer_state < 0 ? 0 : 1; }

NachweisMessageSink Set_Nachweis_Message_Sink(NachweisMessageSink sink) {
  NachweisMessageSink previous = writer_sink;
  writer_sink = sink;
  writer_state = sink != nullptr ? 0 : -1;
  return previous;
}

int Count_Nachweis_Failures() { return static_cast<int>(Failures().size()); }

const char* Get_Nachweis_Failure(int i) {
  if (i < 0 || i >= Count_Nachweis_Failures()) return nullptr;
  return Failures()[static_cast<std::size_t>(i)].c_str();
}

void Clear_Nachweis_Failures() { Failures().clear(); }
