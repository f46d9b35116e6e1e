// Printed length of report text: switches and parameter groups count nothing.
#include "zev/string_length.h"

#include <gtest/gtest.h>

#include "text/cp850.h"

namespace {

TEST(MTStringLength, SkipsSwitchesAndGroups) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"kN/m╬/2╬r"_cp, 5},                           // "kN/m2"
      {"M╬\\Ed╬r"_cp, 3},                             // "MEd"
      {"╬H╬NWandabmessungen"_cp, 15},
      {"  12.50 ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp, 8},  // group: nothing, its blank: one
      {" ╬{╬R3}Text"_cp, 5},
      {"ab╬{╬L 0"_cp, 2},                              // unclosed group runs to the end
      {"ab\xCE", 2},                                    // a switch byte at the very end
      {"σ ≤ 1,0"_cp, 7},                                // symbol bytes print one character
  };
  for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.expected) << cp850::To_Utf8(c.text);
  EXPECT_EQ(MT_String_Length(nullptr), 0);
}

}  // namespace
