// Shell services added for the sheets: user settings, starting a program without a shell, help
// calls, frame title and styling records.
#include <fstream>

#include "text/cp850.h"
#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/help.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "qwt/styling.h"
#include "qwt_fixture.h"

namespace {

using qwt_test::QwtTest;
namespace fs = std::filesystem;

using ShellServices = QwtTest;

TEST_F(ShellServices, UserStringsFromTheEnvironment) {
  char buffer[21] = "unchanged";
  ::unsetenv("QWT_USER_UseSheetOkShortKey");
  EXPECT_EQ(QWTGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "unchanged");
  ::setenv("QWT_USER_UseSheetOkShortKey", "1", 1);
  EXPECT_NE(QWTGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "1");
  ::setenv("QWT_USER_Long", "0123456789012345678901234567890", 1);
  EXPECT_NE(QWTGetUserString("Long", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "01234567890123456789");  // cut to the buffer
  ::unsetenv("QWT_USER_UseSheetOkShortKey");
  ::unsetenv("QWT_USER_Long");
}

TEST_F(ShellServices, SpawnRunsTheProgramWithoutAShell) {
  // The arguments reach the program as they are: "a;b" is no command separator here.
  const char* same[] = {"test", "a;b", "=", "a;b", nullptr};
  EXPECT_EQ(QWTSpawnv(0, "/usr/bin/test", same), 0);
  const char* differ[] = {"test", "a", "=", "b", nullptr};
  EXPECT_EQ(QWTSpawnv(0, "/usr/bin/test", differ), 1);
  // A program written with backslashes is found through the path mapping.
  auto marker = dir / "ran";
  auto tool = dir / "NAD-Edit";
  std::ofstream(tool) << "#!/bin/sh\necho \"$1\" > \"" << marker.string() << "\"\n";
  fs::permissions(tool, fs::perms::owner_all);
  std::string path = dir.string() + "\\nad-edit";
  const char* args[] = {path.c_str(), "Deutschland", nullptr};
  EXPECT_EQ(QWTSpawnv(0, path.c_str(), args), 0);
  std::ifstream in(marker);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "Deutschland");
  // A missing program: -1 and a log line, never a hang.
  EXPECT_EQ(QWTSpawnv(0, (dir / "fehlt").c_str(), nullptr), -1);
  EXPECT_TRUE(Logged("could not be run"));
}

TEST_F(ShellServices, HelpCallsAreRecordedInOrder) {
  Init_Helpview("/priv", "RODID.HLP");
  Append_Helpfile("/priv\\RAVAZ.hlp");
  Helpview("GLOBAL_DPL_045");
  EXPECT_EQ(QWT_Help().folder, "/priv");
  EXPECT_EQ(QWT_Help().files, (std::vector<std::string>{"RODID.HLP", "/priv\\RAVAZ.hlp"}));
  EXPECT_EQ(QWT_Help().topics, (std::vector<std::string>{"GLOBAL_DPL_045"}));
  EXPECT_TRUE(Logged("help topic: GLOBAL_DPL_045"));
}

// The help shows the topic's text in a sheet: found in the first file that holds the topic
// (the file of Init_Helpview below its folder, then the appended paths with '\\'), logged line
// by line, and closed by Esc, Enter, its button (id 2) or the end of the script, after which
// the screen under it is back.
TEST_F(ShellServices, HelpShowsTheTopicsTextInASheet) {
  ::setenv("QWT_SCREEN", "800x500", 1);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_RFont();
  Init_Prop_Sheets();
  std::ofstream(dir / "RODID.HLP", std::ios::binary)
      << "#HELPFILE RODID\r\n#TOPIC FINISH\r\nBearbeitung beenden\r\n#END\r\n";
  std::ofstream(dir / "DPL.hlp", std::ios::binary)
      << "#HELPFILE DPL\n#TOPIC WAND\n" << "Kelleraußenwand"_cp << "\nzweite Zeile\n#TOPIC ANDERE\nnicht diese\n#END\n";
  Init_Helpview(dir.c_str(), "RODID.HLP");
  Append_Helpfile((dir.string() + "\\dpl.HLP").c_str());  // the name's case folded, as on Windows
  QWT_Snapshot("before");
  struct Case {
    const char* key;
    const char* script;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"WAND", "snapshot help\nkey Esc\n", {"Kelleraußenwand", "zweite Zeile"}},
      {"FINISH", "key Enter\n", {"Bearbeitung beenden"}},
      {"ANDERE", "press 2\n", {"nicht diese"}},
      {"FEHLT", "", {"Zu diesem Thema ist keine Hilfe vorhanden.", "(FEHLT)"}},
  };
  for (const Case& c : cases) {
    QWT_Clear_Message_Log();
    Script(c.script);
    Helpview(c.key);
    EXPECT_EQ(QWT_Script_Unused_Count(), 0) << c.key;
    EXPECT_TRUE(Logged("sheet \"HILFE\" shown")) << c.key;
    for (const std::string& l : c.lines) {
      EXPECT_TRUE(Logged("help: " + cp850::From_Utf8(l))) << c.key << ": " << l;
      EXPECT_TRUE(Logged("sheet \"HILFE\" text: " + cp850::From_Utf8(l))) << c.key << ": " << l;
    }
    EXPECT_FALSE(Logged("nicht diese") && std::string(c.key) == "WAND");
  }
  QWT_Snapshot("after");
  qwt_test::Png before(dir / "before.png"), help(dir / "help.png"), after(dir / "after.png");
  ASSERT_TRUE(help.Ok());
  EXPECT_TRUE(after.Same_As(before));       // the sheet is gone
  EXPECT_FALSE(help.Same_As(before));       // ... and was on the screen
  EXPECT_GT(help.Dark_Pixels(260, 200, 540, 300), 100);  // its text, in the middle of the screen
  ::unsetenv("QWT_SCREEN");
}

TEST_F(ShellServices, HelpMaskTableKeepsTheProgramsPicturesUntilReset) {
  static const unsigned char bits[2 * 3] = {0xFF, 0x80, 0x81, 0x00, 0xFF, 0x80};
  EXPECT_EQ(QWT_Help_Mask_Count(), 0);
  HELP_MASK_PICTURE[1] = {9, 3, 2, bits};
  HELP_MASK_PICTURE[37] = {16, 3, 2, bits};
  HELP_MASK_PICTURE[5] = {17, 3, 2, bits};  // 17 pixels do not fit 2 bytes a row: not counted
  EXPECT_EQ(QWT_Help_Mask_Count(), 2);
  EXPECT_EQ(HELP_MASK_PICTURE[37].bits[2], 0x81);
  QWT_Reset();
  EXPECT_EQ(QWT_Help_Mask_Count(), 0);
  EXPECT_EQ(HELP_MASK_PICTURE[1].bits, nullptr);
}

TEST_F(ShellServices, FrameTitleAndStylingAreKept) {
  QWTSetFrameTitle(" Position 1:Kellerwand");
  EXPECT_EQ(QWT_Frame_Title(), " Position 1:Kellerwand");
  Set_Prop_Sheet_Colours(13, 15, 6, 14, 0, 11, 1, 9, 0, 15, 11, 1, 0, 1);
  Set_Menue_Spaces(7, 5, 9, 7, 12);
  Set_Menue_Click_Time(0.2);
  Config_Mouse_Event(0.3, 2);
  Define_Screen_Care_Function(Play_Balls, 120);
  Activate_Screen_Care_Function(1);
  const QWTStyling& s = QWT_Styling();
  EXPECT_EQ(s.menue_spaces[4], 12);
  EXPECT_EQ(s.mouse_click_key, 2);
  EXPECT_EQ(s.screen_care_function, &Play_Balls);
  EXPECT_EQ(s.screen_care_delay, 120);
  EXPECT_EQ(s.screen_care_active, 1);
}

}  // namespace
