// Start-up of the module in this process: palette, styling and display settings from the
// environment, the installation check, help, frame title, the frame with its eight buttons,
// the close question and the exit routine. The executable's runs are in e2e_kellerwand.sh.
#include "app/start_up.h"

#include <gtest/gtest.h>
#include "app/reset_fixture.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame_sheet.h"
#include "wall/module_state.h"
#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/help.h"
#include "qwt/message_log.h"
#include "qwt/prop_sheets.h"
#include "qwt/reset.h"
#include "qwt/screen.h"
#include "qwt/styling.h"
#include "case_folder.h"

namespace {

namespace fs = std::filesystem;

const char* const Display_Variables[] = {"BUTTON.CI", "MENUE.CI", "SHADOW.CI", "SUNNY.CI", "DARK.CI",
                                         "MENUE.SPACE", "MENUE.FONT", "SCREENSAVE.FUNC", "SCREENSAVE.DELAY",
                                         "MOUSE.DCDT", "MOUSE.CKEY", "MENUE.CLKT"};

class StartUp : public app_test::AppResetTest {
 protected:
  void SetUp() override {
    AppResetTest::SetUp();
    dir = kw_test::Case_Folder("kw_start");
    fs::remove_all(dir);
    fs::create_directories(dir);
    old_dir = fs::current_path();
    fs::current_path(dir);
    const std::string data = KELLERWAND_SOURCE_DIR "/data";
    ::setenv("DATA", (data + "/DATA").c_str(), 1);
    ::setenv("EXEC", (data + "/EXEC").c_str(), 1);
    ::setenv("QWT_PRIVAT", (data + "/PRIVAT").c_str(), 1);
    const char* temp = std::getenv("TEMP");
    had_temp = temp != nullptr;
    old_temp = temp ? temp : "";
    ::setenv("TEMP", dir.c_str(), 1);
    for (const char* v : {"QWT_SCRIPT", "QWT_LOG", "QWT_SCREEN", "QWT_SNAPSHOT_DIR"}) ::unsetenv(v);
    for (const char* v : Display_Variables) ::unsetenv(v);
  }
  void TearDown() override {
    for (const char* v : Display_Variables) ::unsetenv(v);
    ::unsetenv("TEMP");  // names the folder removed here: the next case's temp_directory_path must not find it
    fs::current_path(old_dir);
    fs::remove_all(dir);
    // TEMP named the removed folder: later tests look for their temporary folder through it.
    if (had_temp) ::setenv("TEMP", old_temp.c_str(), 1);
    else ::unsetenv("TEMP");
    AppResetTest::TearDown();
  }
  static int Start(std::vector<const char*> args) {
    args.insert(args.begin(), "kellerwand");
    return Start_Module(static_cast<int>(args.size()), args.data());
  }
  static bool Logged(const std::string& text) {
    for (const std::string& l : QWT_Message_Log())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  static std::uint32_t Rgb(int r, int g, int b) { return static_cast<std::uint32_t>((r << 16) | (g << 8) | b); }
  fs::path dir, old_dir;
  bool had_temp = false;
  std::string old_temp;
};

TEST_F(StartUp, BuildsTheFrameWithPaletteStylingButtonsAndHelp) {
  ASSERT_EQ(Start({"W1", "4abc", "1", "0"}), 1);
  EXPECT_EQ(Nachweistyp, 4);
  EXPECT_STREQ(Bauteilkennung, "W1");
  EXPECT_STREQ(Input_File_Suffix, "_01.INP");
  EXPECT_STREQ(Report_File_Suffix, "_01.ZEV");
  EXPECT_STREQ(Error_File_Suffix, "_01.ERR");
  EXPECT_STREQ(Text_File_Suffix, "_01.TXT");

  // Palette of the start, the five menu colours at their defaults.
  const std::pair<int, std::uint32_t> palette[] = {
      {0, Rgb(0, 0, 0)},        {1, Rgb(255, 255, 255)},   {2, Rgb(129, 129, 129)}, {3, Rgb(129, 0, 0)},
      {4, Rgb(0, 139, 0)},      {5, Rgb(129, 129, 0)},     {6, Rgb(46, 36, 24)},    {7, Rgb(0, 0, 129)},
      {8, Rgb(240, 175, 0)},    {9, Rgb(194, 194, 194)},   {10, Rgb(255, 0, 0)},    {11, Rgb(97, 76, 52)},
      {12, Rgb(255, 255, 0)},   {13, Rgb(148, 116, 79)},   {14, Rgb(177, 139, 95)}, {15, Rgb(229, 175, 113)}};
  for (auto [index, rgb] : palette) EXPECT_EQ(QWT_Palette_Rgb(index), rgb) << index;
  EXPECT_EQ(LGREY_CI, 9);
  EXPECT_EQ(EDIT_BG_CI, 9);
  EXPECT_EQ(MGREY_CI, 2);
  // The shell's colours replace the menu colour variables.
  EXPECT_EQ(MENUE_CI, GetQWTColor(-1));
  EXPECT_EQ(BUTTON_CI, GetQWTColor(-4));
  EXPECT_EQ(MENUE_SHAD_CI, GetQWTColor(-15));

  const QWTStyling& st = QWT_Styling();
  EXPECT_EQ(st.menue_colours, (std::array<int, 6>{13, 11, 15, 6, 1, 14}));
  EXPECT_EQ(st.prop_sheet_colours, (std::array<int, 14>{13, 15, 6, 14, 0, 11, 1, 9, 0, 15, 11, 1, 0, 1}));
  EXPECT_EQ(st.calculator_colours, (std::array<int, 8>{13, 6, 15, 6, 1, 14, 11, 6}));
  EXPECT_EQ(st.busy_button_colours, (std::array<int, 7>{13, 15, 6, 14, 11, 0, 5}));
  EXPECT_EQ(st.prop_sheet_screen_base, (std::array<int, 4>{3, 3, NPIXEL_X - 10, NPIXEL_Y - 10}));
  EXPECT_EQ(st.menue_spaces, (std::array<int, 5>{7, 5, 9, 7, 9}));
  EXPECT_EQ(st.screen_care_function, &Play_Balls);
  EXPECT_EQ(st.screen_care_delay, 120);
  EXPECT_EQ(st.screen_care_active, 1);
  EXPECT_DOUBLE_EQ(st.mouse_double_click, 0.3);
  EXPECT_DOUBLE_EQ(st.menue_click_time, 0.2);
  EXPECT_EQ(Sheet_Font_Bold, 69632);

  // Frame: full-screen sheet, buttons at their places, 6 to 8 at the right edge, tool-tips.
  EXPECT_EQ(QWT_Sheet_Count(), 1);
  const int expected_x[] = {8, 53, 98, 143, 220, NPIXEL_X - 138, NPIXEL_X - 93, NPIXEL_X - 48};
  for (int i = 0; i < FRAME_BUTTON_COUNT; ++i) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(QWT_Button_Rect(Frame_Buttons[i], &x1, &y1, &x2, &y2), 1) << i;
    EXPECT_EQ(x1, expected_x[i]) << i;
    EXPECT_EQ(y1, 4) << i;
    EXPECT_EQ(x2 - x1, 43) << i;  // a 40 x 32 picture with its frame
    EXPECT_EQ(y2, 39) << i;
  }
  EXPECT_EQ(QWT_Button_Comment(Frame_Button(2)), "Material auswählen"_cp);
  EXPECT_EQ(QWT_Button_Comment(Frame_Button(5)), "Bemessung durchführen\nErgebnisse einsehen"_cp);
  EXPECT_EQ(QWT_Button_Comment(Frame_Button(8)), "Ende");
  // Where buttons 6 to 8 stood at first, the strip is the menu colour; the picture of "Ende"
  // (a red arrow) is at its new place.
  EXPECT_EQ(QWT_Screen_Pixel(300, 20), QWT_Palette_Rgb(MENUE_CI));
  EXPECT_EQ(QWT_Screen_Pixel(390, 20), QWT_Palette_Rgb(MENUE_CI));
  EXPECT_EQ(QWT_Screen_Pixel(NPIXEL_X - 48 + 2 + 35, 4 + 2 + 16), Rgb(200, 0, 0));
  // No missing picture was logged.
  EXPECT_FALSE(Logged("bmp")) << (QWT_Message_Log().empty() ? "" : QWT_Message_Log().back());

  const std::string privat = KELLERWAND_SOURCE_DIR "/data/PRIVAT";
  EXPECT_EQ(QWT_Help().folder, privat);
  EXPECT_EQ(QWT_Help().files, (std::vector<std::string>{"RODID.HLP", privat + "\\RAVAZ.hlp"}));
  EXPECT_EQ(QWT_Help_Mask_Count(), 34);
  EXPECT_EQ(HELP_MASK_PICTURE[5].bits, nullptr);
  EXPECT_EQ(QWT_Frame_Title(), " Position :");  // no position text

  if (const char* keep = std::getenv("KELLERWAND_FRAME_PNG")) QWT_Write_Png(keep);
}

TEST_F(StartUp, DesignType45AddsTheWallHelpAndThePositionNamesTheTitle) {
  std::ofstream("W1_02.TXT") << "Projekt\n12\nKellerwand Nord\n";
  ASSERT_EQ(Start({"W1", "45", "2", "0"}), 1);
  EXPECT_EQ(QWT_Frame_Title(), " Position 12:Kellerwand Nord");
  EXPECT_TRUE(Logged("frame title:  Position 12:Kellerwand Nord"));
  ASSERT_EQ(QWT_Help().files.size(), 3u);
  EXPECT_EQ(QWT_Help().files[2], KELLERWAND_SOURCE_DIR "/data/PRIVAT\\DPL_045.hlp");
}

TEST_F(StartUp, EnvironmentColoursAndDisplaySettings) {
  ::setenv("BUTTON.CI", "10 20", 1);      // two numbers: the default stays
  ::setenv("MENUE.CI", "1 2 3", 1);
  ::setenv("SHADOW.CI", "grau", 1);
  ::setenv("SUNNY.CI", "300 -5 7x", 1);  // read as three numbers, the screen keeps 0..255
  ::setenv("SCREENSAVE.FUNC", "0", 1);   // no screen saver; its delay is not used
  ::setenv("SCREENSAVE.DELAY", "5", 1);
  ::setenv("MENUE.SPACE", "12abc", 1);
  ::setenv("MENUE.FONT", "", 1);
  ::setenv("MOUSE.DCDT", "5", 1);
  ::setenv("MOUSE.CKEY", "2", 1);
  ::setenv("MENUE.CLKT", "x", 1);
  ASSERT_EQ(Start({"W1", "44", "1", "0"}), 1);
  EXPECT_EQ(QWT_Palette_Rgb(14), Rgb(177, 139, 95));
  EXPECT_EQ(QWT_Palette_Rgb(13), Rgb(1, 2, 3));
  EXPECT_EQ(QWT_Palette_Rgb(11), Rgb(97, 76, 52));
  EXPECT_EQ(QWT_Palette_Rgb(15), Rgb(255, 0, 7));
  const QWTStyling& st = QWT_Styling();
  EXPECT_EQ(st.screen_care_function, nullptr);
  EXPECT_EQ(st.screen_care_delay, 0);
  EXPECT_EQ(st.screen_care_active, 1);
  EXPECT_EQ(st.menue_spaces[4], 12);
  EXPECT_EQ(st.menue_font, 0);
  EXPECT_DOUBLE_EQ(st.mouse_double_click, 0.5);
  EXPECT_EQ(st.mouse_click_key, 2);
  EXPECT_DOUBLE_EQ(st.menue_click_time, 0.2);
  // The frame is drawn in the shell's menu colour, whose entry the environment set.
  EXPECT_EQ(QWT_Screen_Pixel(NPIXEL_X / 2, 20), Rgb(1, 2, 3));
}

TEST_F(StartUp, MissingInstallationShowsTheBoxAndEndsWithZero) {
  for (const char* missing : {"DATA", "EXEC", "TEMP", "QWT_PRIVAT"}) {
    std::string value = std::getenv(missing);
    ::setenv(missing, "", 1);
    EXPECT_EXIT(Start({"W1", "45", "1", "0"}), ::testing::ExitedWithCode(0),
                "ABBRUCH\nQWT ist nicht korrekt installiert\n\\(DATA, EXEC oder/und TEMP unbekannt\\)")
        << missing;
    ::unsetenv(missing);
    EXPECT_EXIT(Start({"W1", "45", "1", "0"}), ::testing::ExitedWithCode(0), "QWT ist nicht korrekt installiert")
        << missing;
    ::setenv(missing, value.c_str(), 1);
  }
}

TEST_F(StartUp, CloseQuestionAnsweredYesEndsWithZeroAndNoGoesOn) {
  ASSERT_EQ(Start({"W1", "45", "1", "0"}), 1);
  Exit_Code = 1;
  QWT_Script_Use_Text("close\nanswer no\npress 8\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  EXPECT_TRUE(Logged("Aktuelle Bearbeitung abbrechen?"));
  EXPECT_TRUE(Logged("answer: no"));
  EXPECT_EQ(Exit_Code, 1);
  QWT_Script_Use_Text("close\nanswer yes\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(0), "Aktuelle Bearbeitung abbrechen\\?");
  // The script used up closes the frame as well: the question is answered yes.
  QWT_Script_Use_Text("move 1 1\n");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(0), "answer: yes \\(script used up\\)");
}

TEST_F(StartUp, ExitProgramEndsWithTheExitCode) {
  ASSERT_EQ(Start({"W1", "45", "1", "0"}), 1);
  Exit_Code = 1;
  EXPECT_EXIT(Exit_Program(), ::testing::ExitedWithCode(1), "");
}

TEST_F(StartUp, ArgumentErrorsReturnZeroBeforeTheScreenStarts) {
  EXPECT_EQ(Start({"W1", "45", "1"}), 0);
  EXPECT_EQ(Start({"W1", "X", "1", "0"}), 0);
  EXPECT_EQ(Start({"../W1", "45", "1", "0"}), 0);
  EXPECT_EQ(QWT_Sheet_Count(), 0);
}

}  // namespace
