// Fixture of the design-check manager's tests: the wall's check types ("NACHW045.DEF") in a
// fresh private data folder, empty selection arrays, settings and checks, the generation of
// load combinations registered with the refresh.
#pragma once

#include <gtest/gtest.h>
#include "checks/reset_fixture.h"

#include "checks/eingabe_nachweis.h"
#include "checks/lkom_generierung.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "checks_test_support.h"

namespace checks_test {

class ManagerTest : public checks_test::ChecksResetTest {
 protected:
  void SetUp() override {
    ChecksResetTest::SetUp();
    privat_.Kopieren("NACHW045.DEF");
    Set_Nachweis_Def_Name("NACHW045.DEF");
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    Free_All_EingabeNachweise();
    Register_Lkom_Generierung();
  }
  void TearDown() override {
    Set_Nachweis_Generierung_Ops(nullptr);
    Set_Nachweis_Snow_Flag(0);
    Free_All_EingabeNachweise();
    ChecksResetTest::TearDown();
  }
  PrivatOrdner privat_;
};

}  // namespace checks_test
