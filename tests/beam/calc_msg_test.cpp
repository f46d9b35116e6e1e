// The message list of a beam run: its file byte for byte, when it is made and shown, its
// failure paths, the fatal message's return to the recovery point with every destructor run,
// and the two ends of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "beam/beam_fixture.h"
#include "beam/calc_msg.h"
#include "beam/recovery_point.h"

namespace {

namespace fs = std::filesystem;
using beam_test::BeamRunTest;

const std::string Head = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string End = "#END_OF_TEXT\n";
const std::string Title = "Fehlermeldungen und Warnungen";

using MessageList = BeamRunTest;

TEST_F(MessageList, RunWithoutMessagesLeavesNoFileAndShowsNothing) {
  CalcMsg_Close();
  EXPECT_FALSE(fs::exists(Path("NMSG.ZEV")));
  EXPECT_EQ(Tables_Shown(Title), 0);
  EXPECT_EQ(CalcMsg_Written_Kinds(), 0);
}

TEST_F(MessageList, LinesOfEverySeverityByteForByte) {
  CalcMsg_Print(0, 0, "Start");
  EXPECT_TRUE(fs::exists(Path("NMSG.ZEV")));  // made by the first message
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head + " Meldung: Start\n");
  CalcMsg_Print(0, 1, "x");
  CalcMsg_Print(7, 1, "Wand %d, %.2f m", 2, 3.5);
  CalcMsg_Print(8, 2, "%s", "Ebene");  // any severity but 0 and 3 is a warning
  CalcMsg_Print(65536 + 12, 1, "16 bit");
  EXPECT_EQ(CalcMsg_Written_Kinds(), CALCMSG_WROTE_NOTE | CALCMSG_WROTE_WARNING);
  const int returned = CalcMsg_Protected([] { CalcMsg_Print(12, 3, "Abbruch"); });
  EXPECT_EQ(returned, 999);
  EXPECT_EQ(CalcMsg_Written_Kinds(), CALCMSG_WROTE_NOTE | CALCMSG_WROTE_WARNING | CALCMSG_WROTE_ERROR);

  CalcMsg_Close();
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head +
                                        " Meldung: Start\n"
                                        " Warnung: x\n"
                                        " Warnung 7: Wand 2, 3.50 m\n"
                                        " Warnung 8: Ebene\n"
                                        " Warnung 12: 16 bit\n"
                                        " Fehler  12: Abbruch\n" +
                                        End);
  EXPECT_TRUE(Logged(Table_Shown(Title, Path("NMSG.ZEV"))));
  EXPECT_EQ(Tables_Shown(Title), 1);
  EXPECT_EQ(CalcMsg_State(), CALCMSG_CLOSED);
  // A second close changes and shows nothing.
  QWT_Clear_Message_Log();
  CalcMsg_Close();
  EXPECT_EQ(Tables_Shown(Title), 0);
}

TEST_F(MessageList, ResetDeletesTheListOfThePreviousRun) {
  CalcMsg_Print(1, 1, "alt");
  ASSERT_TRUE(fs::exists(Path("NMSG.ZEV")));
  CalcMsg_Reset();
  EXPECT_FALSE(fs::exists(Path("NMSG.ZEV")));
  EXPECT_EQ(CalcMsg_State(), CALCMSG_NOT_OPENED);
  EXPECT_EQ(CalcMsg_Written_Kinds(), 0);
  CalcMsg_Print(2, 0, "neu");
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head + " Meldung 2: neu\n");
}

// A frame of the run that owns memory and a file the way ordinary code does.
struct Witness {
  std::vector<std::string>* trail;
  std::string name;
  ~Witness() { trail->push_back("destroyed " + name); }
};

// A walk that calls back through a plain function pointer, as the model walks do.
int Walk(int (*visit)(void*), void* user) {
  std::vector<double> scratch(100, 1.0);
  return visit(user) + static_cast<int>(scratch.size());
}

int Visit_And_Fail(void* user) {
  auto* trail = static_cast<std::vector<std::string>*>(user);
  Witness inner{trail, "inner"};
  CalcMsg_Print(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
  trail->push_back("after the fatal message");  // never reached
  return 1;
}

TEST_F(MessageList, FatalMessageReturnsToTheRecoveryPointRunningEveryDestructor) {
  std::vector<std::string> trail;
  EXPECT_EQ(CalcMsg_Recovery_Armed(), 0);
  const int returned = CalcMsg_Protected([&] {
    EXPECT_EQ(CalcMsg_Recovery_Armed(), 1);
    Witness outer{&trail, "outer"};
    try {
      Walk(Visit_And_Fail, &trail);
    } catch (const std::exception&) {
      trail.push_back("swallowed by an ordinary handler");  // must not happen
    }
    trail.push_back("after the walk");  // never reached
  });
  EXPECT_EQ(returned, CALCMSG_FATAL_VALUE);
  EXPECT_EQ(trail, (std::vector<std::string>{"destroyed inner", "destroyed outer"}));
  EXPECT_EQ(CalcMsg_Recovery_Armed(), 0);  // disarmed for the run's clean-up
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head + " Fehler : Fehler beim Lesen der Nachweisinformationen !!!\n");
}

TEST_F(MessageList, NestedRunsReturnToTheInnerRecoveryPoint) {
  bool outer_went_on = false;
  int inner = -1;
  const int outer = CalcMsg_Protected([&] {
    inner = CalcMsg_Protected([] { CalcMsg_Print(1, 3, "innen"); });
    EXPECT_EQ(CalcMsg_Recovery_Armed(), 1);  // the outer run's point is armed again
    outer_went_on = true;
  });
  EXPECT_EQ(inner, 999);
  EXPECT_EQ(outer, 0);
  EXPECT_TRUE(outer_went_on);
  EXPECT_EQ(CalcMsg_Recovery_Armed(), 0);
}

TEST_F(MessageList, OtherExceptionsPassTheRecoveryPointAndDisarmIt) {
  EXPECT_THROW(CalcMsg_Protected([] { throw std::runtime_error("x"); }), std::runtime_error);
  EXPECT_EQ(CalcMsg_Recovery_Armed(), 0);
}

TEST_F(MessageList, ListThatCannotBeCreatedGivesOneBoxAndSilence) {
  Set_File_Prefix((dir / "missing" / "K1").c_str());
  CalcMsg_Print(5, 1, "eins");
  CalcMsg_Print(6, 1, "zwei");
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben der Fehlermeldung 5 !!!\n"), 1);
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben der Fehlermeldung 6"), 0);
  EXPECT_EQ(CalcMsg_State(), CALCMSG_FAILED);
  EXPECT_EQ(CalcMsg_Written_Kinds(), 0);
  // A fatal message still ends the run.
  EXPECT_EQ(CalcMsg_Protected([] { CalcMsg_Print(7, 3, "drei"); }), 999);
  CalcMsg_Close();
  EXPECT_EQ(Tables_Shown(Title), 0);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(MessageList, WriteErrorOfAFullDiskGivesOneBoxAndSilence) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // The device that answers every write with "no space left" stands in for a full disk; the
  // list is never reset under this name (that would remove it).
  Set_File_Prefix("/dev/");
  CalcMsg_Set_File_Name("full");
  CalcMsg_Print(21, 1, "voll");
  CalcMsg_Print(22, 1, "voll");
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben der Fehlermeldung 21 !!!\n"), 1);
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben der Fehlermeldung 22"), 0);
  EXPECT_EQ(CalcMsg_State(), CALCMSG_FAILED);
  Set_File_Prefix((dir / "K1").c_str());
  CalcMsg_Set_File_Name("NMSG.ZEV");
  CalcMsg_Close();  // closes the stream; nothing more is written
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 0);
}

// The fatal clean-up closes every stream of the run before the list learns of it.
TEST_F(MessageList, ListGoesOnAfterItsStreamWasClosedUnderIt) {
  CalcMsg_Print(1, 1, "vorher");
  Close_All_Files();
  CalcMsg_Print(2, 1, "nachher");
  Close_All_Files();
  CalcMsg_Close();
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head + " Warnung 1: vorher\n Warnung 2: nachher\n" + End);
  EXPECT_TRUE(Logged(Table_Shown(Title, Path("NMSG.ZEV"))));
}

TEST_F(MessageList, MessageAfterTheCloseStartsASecondBlockAndKeepsTheFirst) {
  CalcMsg_Print(1, 1, "erste");
  CalcMsg_Close();
  CalcMsg_Print(2, 0, "%s", "spät"_cp);
  EXPECT_EQ(CalcMsg_State(), CALCMSG_OPEN);
  CalcMsg_Close();
  EXPECT_EQ(Read(Path("NMSG.ZEV")), Head + " Warnung 1: erste\n" + End + Head + " Meldung 2: " + "spät"_cp + "\n" + End);
  EXPECT_EQ(Tables_Shown(Title), 2);
}

TEST_F(MessageList, FatalMessageOutsideARunEndsTheProgramWith999) {
  // A process status keeps 8 bits: 999 is seen as 231.
  EXPECT_EXIT(CalcMsg_Print(3, 3, "ohne Lauf"), ::testing::ExitedWithCode(CALCMSG_EXIT_FATAL % 256),
              "Kein R.*cksprung nach fatalem Fehler m.*glich !!!");
}

TEST_F(MessageList, OutOfMemoryShowsTheBoxAndEndsWith255) {
  EXPECT_EXIT(CalcMsg_OutOfMemory(), ::testing::ExitedWithCode(CALCMSG_EXIT_OUT_OF_MEMORY),
              "Die Aktion erfordert eine Speicherkapazit.*t, die.vom Rechner zur Zeit nicht zur Verf.*gung gestellt."
              "wird. Die Sitzung mu.* leider abgebrochen werden.");
}

}  // namespace
