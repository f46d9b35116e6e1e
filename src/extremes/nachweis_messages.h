// The failure-message writer of the extremisation: the stages of a design check report why
// they failed through it. Throughout a run of this program its output is disabled, so the
// run over a design-check group reports its own failure to the user instead; every message is
// still recorded (the latest `NACHWEIS_FAILURE_LIMIT` of them), so that the run that failed
// can name the stage and check that failed.
#pragma once

inline constexpr int NACHWEIS_FAILURE_LIMIT = 64;

// printf-style report of a failed stage: recorded, and handed to the sink while the writer is
// enabled.
void Put_Nachweis_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// 1 when the writer is enabled, 0 when not.
int Nachweis_Messages_Enabled();

// Where an enabled writer hands its formatted text. The program sets none; a test sets one to
// read the messages, and null disables the writer again. Returns the previous sink.
using NachweisMessageSink = void (*)(const char* text);
NachweisMessageSink Set_Nachweis_Message_Sink(NachweisMessageSink sink);

// The recorded failure messages since the last clear, oldest first (i outside the range: null).
int Count_Nachweis_Failures();
const char* Get_Nachweis_Failure(int i);
void Clear_Nachweis_Failures();
