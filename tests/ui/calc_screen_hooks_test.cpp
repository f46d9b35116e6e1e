// The screen's versions of the calculation's hook table: the progress box in the middle of the
// screen, the Escape key with and without its question, the message box, the busy cursor and
// the help files; and the message-log versions the table starts with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "qwt/events.h"
#include "qwt/help.h"
#include "qwt/message_box.h"
#include "qwt/message_log.h"
#include "qwt/mouse_control.h"
#include "ui/calc_screen_hooks.h"
#include "ui/ui_fixture.h"

namespace {

class CalcScreenHooks : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Install_Screen_Calc_Ui_Hooks();
  }
  void TearDown() override {
    Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
    UiTest::TearDown();
  }
  static int Log_Count(const std::string& text) {
    int n = 0;
    for (const std::string& m : QWT_Message_Log()) n += m.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(CalcScreenHooks, ProgressBoxStaysUpWithItsLinesUntilItsEnd) {
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
  const std::uint32_t vorher = QWT_Screen_Pixel(x - 100, y - 30);
  Calc_Progress_Begin({"  Bitte      ", "  etwas      ", "  Geduld ...."});
  EXPECT_TRUE(QWT_Message_Shown());
  EXPECT_TRUE(Logged("  Bitte      \n  etwas      \n  Geduld ...."));
  Calc_Progress_Step("Temperaturprofil .. 3 min");
  EXPECT_TRUE(QWT_Message_Shown());
  Calc_Progress_End();
  EXPECT_FALSE(QWT_Message_Shown());
  EXPECT_EQ(QWT_Screen_Pixel(x - 100, y - 30), vorher);  // the screen under the box is back
}

TEST_F(CalcScreenHooks, EscapeWithItsQuestionCancelsOnYesOnly) {
  const char* frage = "Soll die Temperaturermittlung abgebrochen werden?";
  EXPECT_FALSE(Calc_Cancel_Requested(frage));  // no key: nothing asked
  EXPECT_EQ(Log_Count(frage), 0);
  QWT_Push_Key('a');
  EXPECT_FALSE(Calc_Cancel_Requested(frage));  // another key: read, nothing asked
  EXPECT_EQ(Log_Count(frage), 0);
  QWT_Push_Key('a');
  QWT_Push_Key(27);  // Escape among the keys waiting
  Script("answer yes\n");
  EXPECT_TRUE(Calc_Cancel_Requested(frage));
  EXPECT_EQ(Log_Count(frage), 1);
  QWT_Push_Key(27);
  Script("answer no\n");
  EXPECT_FALSE(Calc_Cancel_Requested(frage));
  EXPECT_EQ(Log_Count(frage), 2);
  EXPECT_EQ(hitkey(), -1);  // every key was read
}

TEST_F(CalcScreenHooks, EscapeWithoutQuestionCancelsAtOnceAndReadsOneKey) {
  EXPECT_FALSE(Calc_Cancel_Requested(nullptr));
  QWT_Push_Key(27);
  EXPECT_TRUE(Calc_Cancel_Requested(nullptr));
  QWT_Push_Key('a');
  QWT_Push_Key(27);
  EXPECT_FALSE(Calc_Cancel_Requested(nullptr));  // the first key waiting is not Escape
  EXPECT_TRUE(Calc_Cancel_Requested(nullptr));
}

TEST_F(CalcScreenHooks, MessageBoxWithAndWithoutTitleAndTheBusyCursor) {
  Calc_Message("Warnung", {"erste Zeile", "zweite Zeile"});
  EXPECT_TRUE(Logged("Warnung\nerste Zeile\nzweite Zeile"));
  Calc_Message(nullptr, {"ohne Titel"});
  EXPECT_EQ(QWT_Message_Log().back().find("ohne Titel") != std::string::npos, true);
  EXPECT_TRUE(QWT_Message_Title().empty());  // no title left over for the next box
  Calc_Busy(true);
  EXPECT_EQ(QWT_Mouse_Cursor(), 6);
  Calc_Busy(false);
  EXPECT_EQ(QWT_Mouse_Cursor(), 0);
}

// A help file the calculation's data name: the screen adds it to the help; the log's version
// leaves the help alone and logs the very line the screen's help logs.
TEST_F(CalcScreenHooks, HelpFileAddedOnTheScreenAndLoggedAloneWithoutIt) {
  const std::size_t vorher = QWT_Help().files.size();
  Calc_Help_File("C:\\PRIVAT\\NACHW045.HLP");
  ASSERT_EQ(QWT_Help().files.size(), vorher + 1);
  EXPECT_EQ(QWT_Help().files.back(), "C:\\PRIVAT\\NACHW045.HLP");
  const std::string zeile = QWT_Message_Log().back();
  EXPECT_NE(zeile.find("NACHW045.HLP"), std::string::npos);

  Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
  const std::size_t eintraege = QWT_Message_Log().size();
  Calc_Help_File("C:\\PRIVAT\\NACHW045.HLP");
  EXPECT_EQ(QWT_Help().files.size(), vorher + 1);
  ASSERT_EQ(QWT_Message_Log().size(), eintraege + 1);
  EXPECT_EQ(QWT_Message_Log().back(), zeile);
}

// A report-table file of the calculation: on the screen in the table sheet until OK (true) or
// "Abbruch" (false); the log's version names the file under its title, waits for nothing and
// answers true.
TEST_F(CalcScreenHooks, TableFileInTheSheetAndItsLogLine) {
  const std::string file = (dir / "NMSG.ZEV").string();
  std::ofstream(file, std::ios::binary) << "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Warnung 12: Bewehrung\n#END_OF_TEXT\n";
  Script("press 2\n");
  EXPECT_TRUE(Calc_Table_File(file.c_str(), "Fehlermeldungen und Warnungen"));  // OK: the run goes on
  EXPECT_TRUE(QWT_Script_Used_Up());
  EXPECT_TRUE(Logged("sheet \"Fehlermeldungen und Warnungen\" shown"));
  EXPECT_TRUE(Logged("table \"Fehlermeldungen und Warnungen\": Warnung 12: Bewehrung"));
  EXPECT_EQ(Log_Count("table \"Fehlermeldungen und Warnungen\": " + file), 0);

  // "Abbruch" (the sheet's break button) ends the run that showed the table.
  Script("press 1\n");
  EXPECT_FALSE(Calc_Table_File(file.c_str(), "Berechnung"));
  EXPECT_TRUE(QWT_Script_Used_Up());

  Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
  QWT_Clear_Message_Log();
  EXPECT_TRUE(Calc_Table_File(file.c_str(), "Berechnung"));
  EXPECT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_TRUE(Logged("table \"Berechnung\": " + file));
  EXPECT_FALSE(Logged("sheet"));
}

// The table's start: the boxes go to the log as the headless screen logs them, nothing waits,
// nothing is drawn, and a key waiting is left alone.
TEST_F(CalcScreenHooks, LogVersionsLogTheSameTextAndNeverCancel) {
  Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
  Calc_Progress_Begin({"  Bitte      ", "  Geduld ...."});
  EXPECT_FALSE(QWT_Message_Shown());
  EXPECT_TRUE(Logged("  Bitte      \n  Geduld ...."));
  Calc_Progress_Step("Temperaturprofil .. 1 min");
  Calc_Progress_End();
  QWT_Push_Key(27);
  EXPECT_FALSE(Calc_Cancel_Requested("Abbrechen?"));
  EXPECT_FALSE(Calc_Cancel_Requested(nullptr));
  EXPECT_EQ(getkey(), 27);
  Calc_Message("Warnung", {"eine Zeile"});
  EXPECT_TRUE(Logged("Warnung\neine Zeile"));
  Calc_Busy(true);
  EXPECT_EQ(QWT_Mouse_Cursor(), 0);
  // A table with gaps takes the log's version for each gap.
  CalcUiHooks h{};
  h.busy = [](bool on) { setMouseCursor(on ? 9 : 0); };
  Set_Calc_Ui_Hooks(h);
  Calc_Busy(true);
  EXPECT_EQ(QWT_Mouse_Cursor(), 9);
  EXPECT_FALSE(Calc_Cancel_Requested(nullptr));
  Calc_Busy(false);
}

// A yes/no question is the GUI library's own box under both tables: its lines logged with the
// answer the event script gives; with other lines of the script waiting, the caller's default.
TEST_F(CalcScreenHooks, QuestionTakesTheScriptsAnswerUnderBothTables) {
  Script("answer no\n");
  EXPECT_FALSE(Calc_Question({"erste Frage", "Beibehalten?"}, true));
  EXPECT_TRUE(Logged("erste Frage\nBeibehalten?"));
  Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
  Script("answer yes\n");
  EXPECT_TRUE(Calc_Question({"zweite Frage"}, false));
  EXPECT_EQ(Log_Count("zweite Frage"), 1);
  Script("key 13\n");
  EXPECT_FALSE(Calc_Question({"dritte Frage"}, false));
  Script("key 13\n");
  EXPECT_TRUE(Calc_Question({"vierte Frage"}, true));
}

}  // namespace
