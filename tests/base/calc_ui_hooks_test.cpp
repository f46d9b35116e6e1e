// The calculation's hook table as a program without the screen has it: a yes/no question is
// answered by the event script (the lines logged with the answer), boxes and help files go to
// the message log, nothing cancels.
#include "base/calc_ui_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qwt/event_script.h"
#include "qwt/message_log.h"
#include "reset_fixture.h"

namespace {

class LogCalcUiHooks : public base_test::BaseResetTest {
 protected:
  static bool Logged(const std::string& text) {
    const auto& log = QWT_Message_Log();
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

// The script's answer line is taken; another line waiting gives the caller's default and stays;
// a used-up script answers yes.
TEST_F(LogCalcUiHooks, QuestionTakesTheScriptsAnswerOrTheDefault) {
  struct Case {
    const char* script;
    bool default_yes;
    bool answer;
    const char* how;
    int lines_left;
  };
  const Case cases[] = {
      {"answer no\n", true, false, "answer: no (script line 1)", 0},
      {"answer yes\n", false, true, "answer: yes (script line 1)", 0},
      {"key 13\n", false, false, "answer: no (default)", 1},
      {"key 13\n", true, true, "answer: yes (default)", 1},
      {"", false, true, "answer: yes (script used up)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    QWT_Clear_Message_Log();
    QWT_Script_Use_Text(c.script, "test script");
    EXPECT_EQ(Calc_Question({"Plattenbalken aus altem Datensatz", "Beibehalten?"}, c.default_yes), c.answer);
    EXPECT_TRUE(Logged("Plattenbalken aus altem Datensatz\nBeibehalten?"));
    EXPECT_TRUE(Logged(c.how));
    EXPECT_EQ(QWT_Script_Unused_Count(), c.lines_left);
  }
}

TEST_F(LogCalcUiHooks, BoxesAndFilesGoToTheLogAndNothingCancels) {
  Calc_Message("Warnung", {"eine Zeile"});
  EXPECT_TRUE(Logged("Warnung\neine Zeile"));
  Calc_Help_File("/data/NACHWEIS.HLP");
  EXPECT_TRUE(Logged("help file: /data/NACHWEIS.HLP"));
  Calc_Table_File("K1NMSG.ZEV", "Meldungen");
  EXPECT_TRUE(Logged("table \"Meldungen\": K1NMSG.ZEV"));
  EXPECT_FALSE(Calc_Cancel_Requested("Abbrechen?"));
}

}  // namespace
