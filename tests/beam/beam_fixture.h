// Test support of the beam analysis: a fixture that starts each test with the GUI stand-in
// ready for a report table, the run's files under a fresh folder, and the message list and
// protocol reset.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/file_owner.h"
#include "base/working_files.h"
#include "beam/calc_msg.h"
#include "beam/calc_protocol.h"
#include "beam/current_kollektiv.h"
#include "ui/display_services.h"
#include "ui/ui_fixture.h"
#include "beam/reset_fixture.h"

namespace beam_test {

class BeamRunTest : public ui_test::UiTest {
 protected:
  // Every library's process state of a fresh start (beam_test::Reset_All_State) before the
  // screen of UiTest is set up.
  void SetUp() override {
    beam_test::Reset_All_State();
    UiTest::SetUp();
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
    UiTest::TearDown();
    beam_test::Reset_All_State();
  }
  std::string Path(const std::string& name) const { return (dir / ("K1" + name)).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // How many log entries contain the text.
  static int Logged_Count(const std::string& text) {
    int n = 0;
    for (const std::string& l : QWT_Message_Log()) n += l.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace beam_test
