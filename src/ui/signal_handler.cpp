#include "ui/signal_handler.h"

#include <array>

#include "qwt/signal_response.h"

namespace {

volatile std::sig_atomic_t Response_Flag = 0;
volatile std::sig_atomic_t Last_Signal = 0;
volatile std::sig_atomic_t Last_Sub_Code = 0;
void (*Abort_Function)() = nullptr;

constexpr std::array<int, 4> Handled_Signals = {SIGABRT, SIGNAL_BREAK, SIGFPE, SIGINT};

// Linux si_code of SIGFPE -> the signal sheet's sub-code.
int Fpe_Sub_Code(int si_code) {
  switch (si_code) {
    case FPE_FLTINV: return FPE_CODE_INVALID;
    case FPE_FLTDIV: return FPE_CODE_ZERODIVIDE;
    case FPE_FLTOVF: return FPE_CODE_OVERFLOW;
    case FPE_FLTUND: return FPE_CODE_UNDERFLOW;
    case FPE_FLTRES: return FPE_CODE_INEXACT;
    case FPE_INTDIV: return FPE_CODE_ZERODIVIDE;
    default: return 0;
  }
}

void Install(void (*action)(int, siginfo_t*, void*)) {
  struct sigaction sa {};
  sa.sa_sigaction = action;
  sa.sa_flags = SA_SIGINFO;  // stays installed: no SA_RESETHAND
  sigemptyset(&sa.sa_mask);
  for (int s : Handled_Signals) sigaction(s, &sa, nullptr);
}

void Os_Signal_Entry(int signal, siginfo_t* info, void*) {
  // A raise() of SIGFPE carries SI_TKILL/SI_USER, not a floating-point code.
  int sub = (signal == SIGFPE && info != nullptr) ? Fpe_Sub_Code(info->si_code) : 0;
  On_Signal(signal, sub);
}

struct FpeType {
  int sub_code;
  const char* text;
};

constexpr std::array<FpeType, 11> Fpe_Types = {{
    {FPE_CODE_INVALID, "TYP: INVALID FLOAT-OP"},
    {FPE_CODE_DENORMAL, "TYP: DENORMAL FLOAT-OP"},
    {FPE_CODE_ZERODIVIDE, "TYP: ZERODIVIDE"},
    {FPE_CODE_OVERFLOW, "TYP: OVERFLOW FLOAT-OP"},
    {FPE_CODE_UNDERFLOW, "TYP: UNDERFLOW FLOAT-OP"},
    {FPE_CODE_INEXACT, "TYP: INEXACT FLOAT-OP"},
    {FPE_CODE_UNEMULATED, "TYP: UNEMULATED FLOAT-OP"},
    {FPE_CODE_SQRTNEG, "TYP: SQRTNEG FLOAT-OP"},
    {FPE_CODE_STACKOVERFLOW, "TYP: STACKOVERFLOW"},
    {FPE_CODE_STACKUNDERFLOW, "TYP: STACKUNDERFLOW"},
    {FPE_CODE_EXPLICITGEN, "TYP: EXPLICITGEN FLOAT-OP"},
}};

}  // namespace

void Init_Signal_Handler(void (*abort_function)()) {
  Response_Flag = 0;
  Abort_Function = abort_function;
  Install(Os_Signal_Entry);
  Put_Signal_Response_to_Event_Loop(&Response_Flag, Show_Signal_Sheet);
}

void On_Signal(int signal, int sub_code) {
  // The four signals are ignored while the state is stored, then the handler is back.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int s : Handled_Signals) sigaction(s, &ignore, nullptr);
  Last_Signal = signal;
  Last_Sub_Code = sub_code;
  Response_Flag = 1;
  Install(Os_Signal_Entry);
}

int Signal_Last_Number() { return Last_Signal; }
int Signal_Last_Sub_Code() { return Last_Sub_Code; }
volatile std::sig_atomic_t* Signal_Response_Flag() { return &Response_Flag; }
void (*Signal_Abort_Function())() { return Abort_Function; }

const char* Signal_Type_Text(int signal, int sub_code) {
  if (signal == SIGABRT) return "TYP: ABNORMAL TERM.";
  if (signal == SIGNAL_BREAK) return "TYP: CONTROL BREAK";
  if (signal == SIGINT) return "TYP: CONTROL C";
  if (signal == SIGFPE)
    for (const FpeType& t : Fpe_Types)
      if (t.sub_code == sub_code) return t.text;
  return "TYP:";
}
