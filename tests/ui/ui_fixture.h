// Test support for the sheet-side tool library: a fixture that starts every test from a reset
// GUI library with a screen, fonts and property sheets, and a small BMP writer for pictures.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "ui/progress_display.h"
#include "ui/reset_fixture.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace ui_test {

class UiTest : public qwt_test::QwtTest {
 protected:
  // The resets of the sheet-side library and below (ui_test::Reset_All_State) come first; the
  // screen, fonts and sheets are set up after them.
  void SetUp() override {
    Reset_All_State();
    qwt_test::QwtTest::SetUp();
    for (const char* k : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey", "UseSheetJumpShortKey"})
      ::unsetenv(("QWT_USER_" + std::string(k)).c_str());
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    pxSCR(20, 255, 251, 240);  // the program's own field background (the default of view areas)
  }
  void TearDown() override {
    qwt_test::QwtTest::TearDown();
    Reset_All_State();
  }
  // A sheet (100, 100)-(560, 460) with an OK button (id 2) at its bottom.
  static void Define_Sheet() {
    Define_Prop_Sheet(100, 100, 560, 460, 0, 0, "TEST", 0, 0);
    Add_Text_Button_to_PS(480, 430, 550, 452, "OK", 2);
  }
  // The sheet loop of every input sheet: escape area 20 goes to the view area. Returns the id
  // that ended it; `acted` counts the handler's results of 1.
  static int Run_Sheet(int area, int* acted = nullptr) {
    for (;;) {
      int id = Edit_Prop_Sheet();
      if (id != 20) return id;
      int r = Handle_View_Area_Event(area);
      if (acted) *acted += r;
    }
  }
  // Writes a 24-bit BMP whose pixel (x, y) is colour(x, y) (0xRRGGBB).
  template <class F>
  static void Write_Bmp(const std::string& path, int w, int h, F colour) {
    const int row = (w * 3 + 3) & ~3;
    std::vector<unsigned char> d(54 + static_cast<std::size_t>(row) * h, 0);
    auto put32 = [&](int at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) d[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    d[0] = 'B', d[1] = 'M';
    put32(2, static_cast<std::uint32_t>(d.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    d[26] = 1, d[28] = 24;
    put32(34, static_cast<std::uint32_t>(row * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t c = colour(x, y);
        std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * row + static_cast<std::size_t>(x) * 3;
        d[at] = c & 0xFF, d[at + 1] = (c >> 8) & 0xFF, d[at + 2] = (c >> 16) & 0xFF;
      }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
  }

 public:
  static bool Dark(std::uint32_t c) { return ((c >> 16) & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80; }
};

}  // namespace ui_test
