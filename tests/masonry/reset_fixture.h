// The fixture base of the masonry tests: every test starts and ends with the process state of a
// fresh program: the resets of this library and of every library below it, top down, then the
// platform's. A fixture of this folder derives from it and adds only its own set-up.
#pragma once

#include <gtest/gtest.h>

#include "masonry/reset_state.h"
#include "qwt/shell_reset.h"

namespace masonry_test {

// The reset of the library under test, which calls the resets of the libraries it links (upper
// ones first: an upper record may hold what a lower library allocated), then the platform's.
inline void Reset_All_State() {
  Reset_Masonry_State();
  QWT_Reset_Shell();
}

class MasonryResetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace masonry_test
