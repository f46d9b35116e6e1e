// The fixture base of the earth tests: every test starts and ends with the process state of a
// fresh program: the resets of this library and of every library below it, top down, then the
// platform's. A fixture of this folder derives from it and adds only its own set-up.
#pragma once

#include <gtest/gtest.h>

#include "earth/reset_state.h"
#include "qwt/shell_reset.h"

namespace earth_test {

// The reset of the library under test, which calls the resets of the libraries it links (upper
// ones first: an upper record may hold what a lower library allocated), then the platform's.
inline void Reset_All_State() {
  Reset_Earth_State();
  QWT_Reset_Shell();
}

class EarthResetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace earth_test
