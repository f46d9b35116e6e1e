// The screen as the program's start-up leaves it, for the tests that draw or run sheets: the
// graphics mode at the size given, the fonts, the sheets' properties, palette, styling, sheet
// colours and the frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frame_sheet.h"
#include "app/main_sheet.h"
#include "app/screen_setup.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"

namespace app_test {

inline void Start_Screen(const char* size = "1024x768") {
  ::setenv("QWT_SCREEN", size, 1);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_RFont();
  Init_Prop_Sheets();
  Define_Palette();
  Set_Screen_Styling();
  Match_Sheet_Colours();
  Build_Frame_Sheet();
}

}  // namespace app_test
