// The fixture base of the wall-calculation tests: every test starts and ends with the process
// state of a fresh program: the reset of this library, which calls the resets of the libraries
// it links (upper ones first), then the platform's. A fixture of this folder derives from it (or
// from a fixture of the application, whose reset calls this one) and adds only its own set-up.
#pragma once

#include <gtest/gtest.h>

#include "wallcalc/reset_state.h"
#include "qwt/shell_reset.h"

namespace wallcalc_test {

inline void Reset_All_State() {
  Reset_Wallcalc_State();
  QWT_Reset_Shell();
}

class WallcalcResetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace wallcalc_test
