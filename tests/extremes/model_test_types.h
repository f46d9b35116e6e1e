// Test types of the model tests: a load type whose data counts its live instances and writes
// a marker line, and a fixture that installs it and checks that nothing is left alive.
#pragma once

#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "extremes/type_ops.h"

namespace model_test {

inline int live_data = 0;

// Type data: the owner it was made for.
struct TestData {
  void* owner;
};

inline void* Create_Test_Data(void* owner) {
  ++live_data;
  return new TestData{owner};
}
inline void Free_Test_Data(void* data, const TypeOps*) {
  --live_data;
  delete static_cast<TestData*>(data);
}
inline int Write_Test_Data(FILE* file, void*, void*, const TypeOps* ops) {
  return std::fprintf(file, "DATA%d\n", ops->type) >= 0 ? 1 : 0;
}

inline const TypeOps LOAD_TYPE_1 = {1, Create_Test_Data, Free_Test_Data, nullptr, Write_Test_Data,
                                    nullptr, nullptr, nullptr, nullptr, nullptr};
inline const TypeOps LOAD_TYPE_2 = {2, Create_Test_Data, Free_Test_Data, nullptr, Write_Test_Data,
                                    nullptr, nullptr, nullptr, nullptr, nullptr};
inline const TypeOps* Test_Load_Type(int number) {
  return number == 1 ? &LOAD_TYPE_1 : number == 2 ? &LOAD_TYPE_2 : nullptr;
}
inline constexpr LcTypeFactory TEST_LOAD_TYPES = {{nullptr, nullptr, nullptr, Test_Load_Type}};

// Installs the test load types as the application's defaults; every test ends with no live
// type data and no current models.
class ModelTest : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    Set_LcType_Defaults(&TEST_LOAD_TYPES);
    live_data = 0;
  }
  void TearDown() override {
    EXPECT_EQ(live_data, 0) << "type data left alive";
    ExtremesResetTest::TearDown();
  }
};

}  // namespace model_test
