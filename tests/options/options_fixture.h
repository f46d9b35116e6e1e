// Test support of the design options: every test starts from a fresh process state (host
// product, templates, settings, lists, the flange-width question, no material refresh), and
// streams that hold a given text.
#pragma once

#include <gtest/gtest.h>
#include "options/reset_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/record_test_files.h"
#include "options/bemop_settings.h"
#include "options/grade_lists.h"
#include "options/material_refresh_seam.h"
#include "options/mw_bemop.h"
#include "options/stb_bemop.h"
#include "options/stb_bemop_text.h"
#include "qwt/reset.h"
#include "qwt/shell.h"

namespace options_test {

// Makes `product` the running host product and forgets everything built for another one.
inline void Use_Product(int product) {
  ::setenv("QWT_APPLICATION", std::to_string(product).c_str(), 1);
  QWT_Reset_Application_Number();
  Reset_StbBemop_Vorlage();
  Reset_Bemop_Listen();
  Reset_MwBemop();
}

class OptionsTest : public options_test::OptionsResetTest {
 protected:
  void SetUp() override {
    OptionsResetTest::SetUp();
    ::unsetenv("QWT_SCRIPT");
    Set_StbBemop_Material_Refresh(nullptr);
    Use_Product(56);
  }
  void TearDown() override {
    Set_StbBemop_Material_Refresh(nullptr);
    ::unsetenv("QWT_APPLICATION");
    OptionsResetTest::TearDown();
  }
};

using record_test::TextFile;

}  // namespace options_test
