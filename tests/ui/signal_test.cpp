// Signals only raise the response flag and store the signal; the event loop's check then runs
// the signal sheet, which clears the flag. Nothing leaves the program.
#include "ui/signal_handler.h"

#include <gtest/gtest.h>

#include <csignal>

#include "qwt/signal_response.h"

namespace {

int Aborts = 0;
void Count_Abort() { ++Aborts; }

TEST(SignalHandler, SigintRaisesFlagWithoutLeaving) {
  Init_Signal_Handler(Count_Abort);
  ASSERT_EQ(*Signal_Response_Flag(), 0);
  std::raise(SIGINT);
  EXPECT_EQ(*Signal_Response_Flag(), 1);
  EXPECT_EQ(Signal_Last_Number(), SIGINT);
  EXPECT_STREQ(Signal_Type_Text(Signal_Last_Number(), Signal_Last_Sub_Code()), "TYP: CONTROL C");
  EXPECT_EQ(Aborts, 0);
  // A second signal still arrives: the handler installed itself again.
  std::raise(SIGNAL_BREAK);
  EXPECT_EQ(Signal_Last_Number(), SIGNAL_BREAK);
}

TEST(SignalHandler, EventLoopRunsSheetWhichClearsFlag) {
  Init_Signal_Handler(Count_Abort);
  EXPECT_EQ(QWT_Check_Signal_Response(), 0);
  std::raise(SIGABRT);
  EXPECT_EQ(Signal_Last_Number(), SIGABRT);
  EXPECT_EQ(QWT_Check_Signal_Response(), 1);
  EXPECT_EQ(*Signal_Response_Flag(), 0);
}

TEST(SignalHandler, TypeTextsByMeaning) {
  struct Case {
    int signal, sub;
    const char* text;
  };
  const Case cases[] = {
      {SIGABRT, 0, "TYP: ABNORMAL TERM."},       {SIGNAL_BREAK, 0, "TYP: CONTROL BREAK"},
      {SIGINT, 0, "TYP: CONTROL C"},             {SIGFPE, 129, "TYP: INVALID FLOAT-OP"},
      {SIGFPE, 131, "TYP: ZERODIVIDE"},          {SIGFPE, 136, "TYP: SQRTNEG FLOAT-OP"},
      {SIGFPE, 140, "TYP: EXPLICITGEN FLOAT-OP"}, {SIGFPE, 137, "TYP:"},
      {SIGFPE, 0, "TYP:"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Signal_Type_Text(c.signal, c.sub), c.text);
}

}  // namespace
