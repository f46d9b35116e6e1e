// Test support of the design-option pages: every test starts from a fresh process state (the
// page states and, below them, what the option-record tests start from: host product,
// templates, settings, lists, no material refresh).
#pragma once

#include <gtest/gtest.h>
#include "options/reset_fixture.h"

#include "bemop/bemop_fixture.h"

namespace options_test {

using bemop_test::Use_Product;

class OptionsTest : public options_test::OptionsResetTest {
 protected:
  void SetUp() override {
    OptionsResetTest::SetUp();
    bemop_test::Start_Option_Test();
  }
  void TearDown() override {
    bemop_test::End_Option_Test();
    OptionsResetTest::TearDown();
  }
};

}  // namespace options_test
