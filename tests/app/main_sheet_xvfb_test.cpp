// The main sheet by clicks alone, as a person uses it: the real executable started through
// scripts/kellerwand-run in window mode (QWT_DISPLAY=window) on a private Xvfb; xdotool clicks
// the frame's "Ende" button, the finish dialog's OK ("speichern und beenden" is preset) and the
// OK of the message box of the report, which is not yet available. The run is saved: exit
// code 1 and the input file written. Skipped when Xvfb or xdotool are not installed
// (scripts/setup installs xvfb and xdotool). Every wait polls the run's log with a deadline.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "qwt/fonts.h"
#include "qwt/screen.h"
#include "qwt/window.h"
#include "qwt/window_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace window_test;

constexpr int Timeout = 60000;  // ms for each awaited state: a loaded machine may be slow

class MainSheetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!On_Path(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs xvfb, xdotool)";
    dir = fs::temp_directory_path() / ("kw_main_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "snap");
    // The launcher sets the program's folders itself; nothing of the caller's may leak in.
    for (const char* v : {"DATA", "EXEC", "TEMP", "DRAM", "QWT_PRIVAT", "QWT_SCRIPT", "QWT_SCREEN", "QWT_LOG",
                          "SDL_VIDEODRIVER", "KELLERWAND"})
      ::unsetenv(v);
    std::string why;
    ASSERT_TRUE(x.Start(&why)) << why;
  }
  void TearDown() override {
    Stop(run);
    if (!HasFailure()) fs::remove_all(dir);
  }
  std::string Log() const { return Read_All((dir / "run.log").string()); }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
  int Tool(const std::vector<std::string>& argv) { return Run_Tool(x.Display(), argv); }
  int Click(const std::string& window, int px, int py) {
    return Tool({"xdotool", "mousemove", "--window", window, std::to_string(px), std::to_string(py), "click", "1"});
  }

  Xvfb x;
  fs::path dir;
  pid_t run = -1;
};

TEST_F(MainSheetWindow, EndButtonAndOkSaveTheWall) {
  const fs::path work = dir / "wand";
  run = Spawn({"bash", KELLERWAND_SOURCE_DIR "/scripts/kellerwand-run", work.string(), "W1"},
              {{"DISPLAY", x.Display()},
               {"QWT_DISPLAY", "window"},
               {"KELLERWAND", KELLERWAND_EXECUTABLE},
               {"QWT_LOG", (dir / "run.log").string()},
               {"QWT_SNAPSHOT_DIR", (dir / "snap").string()}},
              (dir / "run.out").string(), (dir / "run.err").string());
  // The window carries the frame title; the main sheet waits once its first snapshot is written.
  const std::string window = Find_Window(x.Display(), " Position 1:Kellerwand W1", (dir / "search.txt").string(), Timeout);
  ASSERT_FALSE(window.empty()) << "no window appeared: " << Read_All((dir / "run.err").string());
  ASSERT_TRUE(Wait_For([&] { return fs::exists(dir / "snap" / "sheet_0001.png"); }, Timeout)) << Log();
  ASSERT_EQ(Tool({"xdotool", "windowfocus", window}), 0);

  // "Ende" (id 8): the frame's last button, 48 pixels from the right edge of the 1024 pixel
  // screen, 44 x 36 pixels at y 4.
  ASSERT_EQ(Click(window, 1024 - 48 + 22, 22), 0);
  ASSERT_TRUE(Wait_For([&] { return Logged("sheet \"BEARBEITUNG BEENDEN\" shown"); }, Timeout)) << Log();
  // The dialog (382, 307)-(642, 462) around the screen's centre: OK at (592, 434)-(632, 454).
  ASSERT_EQ(Click(window, 612, 444), 0);
  // The wall is saved and its report written: the program ends by itself with exit code 1.
  int exit_code = -1;
  ASSERT_TRUE(Wait_For(
      [&] {
        int status = 0;
        if (::waitpid(run, &status, WNOHANG) != run) return false;
        exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      Timeout))
      << Log();
  run = -1;
  EXPECT_EQ(exit_code, 1) << Log() << Read_All((dir / "run.err").string());
  const std::string input = Read_All((work / "W1_01.INP").string());
  EXPECT_EQ(input.rfind(" 18\n", 0), 0u) << "the input file was not written: " << input.substr(0, 80);
  EXPECT_FALSE(fs::exists(work / "W1_01.INP.tmp"));
  EXPECT_TRUE(fs::exists(work / "W1_01.ZEV")) << "the report was not written after the save";
}

}  // namespace
