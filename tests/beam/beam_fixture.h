// Test support of the beam analysis: a fixture that starts each test with the GUI library
// reset and the calculation's hooks at their message-log versions (a table shown to the person is
// the log line "table \"<title>\": <file>"), the run's files under a fresh folder, and the message
// list and protocol reset.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/file_owner.h"
#include "base/working_files.h"
#include "beam/calc_msg.h"
#include "beam/calc_protocol.h"
#include "base/calc_ui_hooks.h"
#include "beam/current_kollektiv.h"
#include "qwt/shell_fixture.h"
#include "beam/reset_fixture.h"

namespace beam_test {

class BeamRunTest : public qwt_test::QwtShellTest {
 protected:
  // Every library's process state of a fresh start (beam_test::Reset_All_State) before the
  // GUI library of QwtShellTest is set up.
  void SetUp() override {
    beam_test::Reset_All_State();
    qwt_test::QwtShellTest::SetUp();
    Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
    Set_File_Prefix((dir / "K1").c_str());
    CalcMsg_Set_File_Name("NMSG.ZEV");
    CalcMsg_Reset();
    CalcMsg_OpenProtocol(0, nullptr);
    ClcDula_SetCurrentKollektiv(nullptr);
  }
  void TearDown() override {
    // Back to a harmless name and folder before the reset removes the list.
    Set_File_Prefix((dir / "K1").c_str());
    CalcMsg_Set_File_Name("NMSG.ZEV");
    CalcMsg_Reset();
    CalcMsg_OpenProtocol(0, nullptr);
    ClcDula_SetCurrentKollektiv(nullptr);
    Close_All_Files();
    qwt_test::QwtShellTest::TearDown();
    beam_test::Reset_All_State();
  }
  std::string Path(const std::string& name) const { return (dir / ("K1" + name)).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The log line of a table file shown under the title, and how many were shown.
  static std::string Table_Shown(const std::string& title, const std::string& file) {
    return "table \"" + title + "\": " + file;
  }
  static int Tables_Shown(const std::string& title) { return Logged_Count("table \"" + title + "\": "); }
  // How many log entries contain the text.
  static int Logged_Count(const std::string& text) {
    int n = 0;
    for (const std::string& l : QWT_Message_Log()) n += l.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace beam_test
