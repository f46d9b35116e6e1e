// Test support for the GUI library without its screen: a fixture that starts every test from a
// reset GUI library with a fresh snapshot folder and no script (the tests of the calculation, which
// link the shell part only). qwt_fixture.h has the same with the screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qwt/event_script.h"
#include "qwt/message_log.h"
#include "qwt/shell_reset.h"
#include "case_folder.h"

namespace qwt_test {

namespace fs = std::filesystem;

// The fixture with the GUI library's reset `ResetFn` (QWT_Reset, or QWT_Reset_Shell for the tests
// that do not link the screen).
template <void (*ResetFn)()>
class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = kw_test::Case_Folder("kw_qwt");
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* v : {"QWT_SCRIPT", "QWT_SCREEN", "QWT_LOG", "EXEC", "DATA", "QWT_PRIVAT"}) ::unsetenv(v);
    ::setenv("QWT_SNAPSHOT_DIR", dir.c_str(), 1);
    ResetFn();
  }
  void TearDown() override {
    ResetFn();
    ::unsetenv("QWT_SNAPSHOT_DIR");
    fs::remove_all(dir);
  }
  // Uses the text as the event script.
  static void Script(const std::string& text) { QWT_Script_Use_Text(text, "test script"); }
  // True when some log entry contains the text.
  static bool Logged(const std::string& text) {
    const auto& log = QWT_Message_Log();
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  fs::path dir;
};

using QwtShellTest = StandInTest<QWT_Reset_Shell>;

}  // namespace qwt_test
