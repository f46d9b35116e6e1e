// Test support of the design-option records: every test starts from a fresh process state (host
// product, templates, settings, lists, the flange-width question, no material refresh), and
// streams that hold a given text. The page tests (tests/options) start the same way over their
// own reset.
#pragma once

#include <gtest/gtest.h>
#include "bemop/reset_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/record_test_files.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/material_refresh_seam.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_text.h"
#include "qwt/shell_reset.h"
#include "qwt/shell.h"

namespace bemop_test {

// Makes `product` the running host product and forgets everything built for another one.
inline void Use_Product(int product) {
  ::setenv("QWT_APPLICATION", std::to_string(product).c_str(), 1);
  QWT_Reset_Application_Number();
  Reset_StbBemop_Vorlage();
  Reset_Bemop_Listen();
  Reset_MwBemop();
}

// The start and the end of an option test after its fixture's reset: no event script, no
// material refresh, product 56.
inline void Start_Option_Test() {
  ::unsetenv("QWT_SCRIPT");
  Set_StbBemop_Material_Refresh(nullptr);
  Use_Product(56);
}
inline void End_Option_Test() {
  Set_StbBemop_Material_Refresh(nullptr);
  ::unsetenv("QWT_APPLICATION");
}

class BemopTest : public BemopResetTest {
 protected:
  void SetUp() override {
    BemopResetTest::SetUp();
    Start_Option_Test();
  }
  void TearDown() override {
    End_Option_Test();
    BemopResetTest::TearDown();
  }
};

using record_test::TextFile;

}  // namespace bemop_test
