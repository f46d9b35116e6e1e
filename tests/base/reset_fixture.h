// The fixture base of the base tests: every test starts and ends with the process state of a
// fresh program: the resets of this library and of every library below it, top down, then the
// platform's. A fixture of this folder derives from it and adds only its own set-up.
#pragma once

#include <gtest/gtest.h>

#include "base/reset_state.h"
#include "qwt/shell_reset.h"

namespace base_test {

// The resets of the libraries these tests link, upper ones first (an upper record may hold
// what a lower library allocated), the platform last.
inline void Reset_All_State() {
  Reset_Base_State();
  QWT_Reset_Shell();
}

class BaseResetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace base_test
