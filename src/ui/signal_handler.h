// Signal handling: console signals and floating-point exceptions only raise a flag; the GUI
// library's event loop then runs `Show_Signal_Sheet` on the main thread, where the user goes on
// or ends the program through the abort function given at installation.
//
// Linux has no SIGBREAK (the console's Ctrl+Break): SIGQUIT, the terminal's Ctrl+\, stands in
// for it. Floating-point traps stay off (the default), so SIGFPE only arrives when raised: a
// handler that returned into a faulting floating-point instruction would re-run it forever.
#pragma once

#include <csignal>

// The floating-point sub-codes the signal sheet shows (its own numbering, from 129).
enum SignalFpeCode {
  FPE_CODE_INVALID = 129,
  FPE_CODE_DENORMAL = 130,
  FPE_CODE_ZERODIVIDE = 131,
  FPE_CODE_OVERFLOW = 132,
  FPE_CODE_UNDERFLOW = 133,
  FPE_CODE_INEXACT = 134,
  FPE_CODE_UNEMULATED = 135,
  FPE_CODE_SQRTNEG = 136,
  FPE_CODE_STACKOVERFLOW = 138,
  FPE_CODE_STACKUNDERFLOW = 139,
  FPE_CODE_EXPLICITGEN = 140,
};

// The signal that stands in for SIGBREAK.
inline constexpr int SIGNAL_BREAK = SIGQUIT;

// Installs `On_Signal` for SIGABRT, SIGBREAK (SIGQUIT), SIGFPE and SIGINT, clears the response
// flag, stores the abort function and registers flag and sheet with the GUI library.
void Init_Signal_Handler(void (*abort_function)());
// Stores the signal and its sub-code and raises the response flag (async-signal-safe).
void On_Signal(int signal, int sub_code);
// Run by the event loop when the flag is raised.
void Show_Signal_Sheet();

// The state the handler leaves behind, for the sheet and for tests.
int Signal_Last_Number();
int Signal_Last_Sub_Code();
volatile std::sig_atomic_t* Signal_Response_Flag();
void (*Signal_Abort_Function())();

// The sheet's type line for a signal and sub-code: "TYP: CONTROL C", ..., or "TYP:".
const char* Signal_Type_Text(int signal, int sub_code);
