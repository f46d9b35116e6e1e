// The fixture base of the wallcalc tests: every test starts and ends with the process state of a
// fresh program: the resets of this library and of every library below it, top down, then the
// platform's. A fixture of this folder derives from it and adds only its own set-up.
#pragma once

#include <gtest/gtest.h>

#include "base/reset_state.h"
#include "beam/reset_state.h"
#include "checks/reset_state.h"
#include "earth/reset_state.h"
#include "extremes/reset_state.h"
#include "markup/reset_state.h"
#include "masonry/reset_state.h"
#include "options/reset_state.h"
#include "rcbridge/reset_state.h"
#include "rcchecks/reset_state.h"
#include "rcdesign/reset_state.h"
#include "section/reset_state.h"
#include "standards/reset_state.h"
#include "ui/reset_state.h"
#include "wall/reset_state.h"
#include "wallcalc/reset_state.h"
#include "qwt/reset.h"

namespace wallcalc_test {

// The resets of the libraries these tests link, upper ones first (an upper record may hold
// what a lower library allocated), the platform last.
inline void Reset_All_State() {
  Reset_Wallcalc_State();
  Reset_Wall_State();
  Reset_Beam_State();
  Reset_Checks_State();
  Reset_Rcbridge_State();
  Reset_Masonry_State();
  Reset_Earth_State();
  Reset_Rcchecks_State();
  Reset_Rcdesign_State();
  Reset_Section_State();
  Reset_Extremes_State();
  Reset_Options_State();
  Reset_Standards_State();
  Reset_Ui_State();
  Reset_Markup_State();
  Reset_Base_State();
  QWT_Reset();
}

class WallcalcResetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace wallcalc_test
