// A fixture for the tests of one earth-pressure run: a soil profile and its parameter block
// built by the test, the rows the run returns, and a clean state around each test (limit-case
// flags, citation slots, the run's working area).
#pragma once

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"

class ErddruckLauf : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* rows = nullptr;
  int n = 0;

  void SetUp() override {
    EarthResetTest::SetUp();
    Init_ErddruckParameter(&par, nullptr);
    par.oben = 0.0;
  }
  void TearDown() override {
    Free_ErddruckBaender(n, &rows);
    Free_Bodenprofil(&p);
    Release_Erddruck_Arbeitsbereich();
    EarthResetTest::TearDown();
  }
};
