// Message output: cut at 500 characters, '%' shown unchanged, output mode restored.
#include "base/message_output.h"

#include <gtest/gtest.h>
#include "base/reset_fixture.h"

#include <string>

#include "qwt/message_log.h"

namespace {

class MessageOutput : public base_test::BaseResetTest {
 protected:
  void SetUp() override {
    BaseResetTest::SetUp();
    QWT_Clear_Message_Log();
    Set_Message_Mode(0);
  }
  void TearDown() override { Set_Message_Mode(0); BaseResetTest::TearDown(); }
};

TEST_F(MessageOutput, LongTextIsCutAt500Characters) {
  const std::string long_text(700, 'x');
  EXPECT_EQ(Put_Message("%s", long_text.c_str()), 500);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], std::string(500, 'x'));
}

TEST_F(MessageOutput, EmptyFormatShowsNothing) {
  const char* empty = "";
  EXPECT_EQ(Put_Message(empty), 0);
  EXPECT_EQ(Put_Message(nullptr), 0);
  EXPECT_TRUE(QWT_Message_Log().empty());
}

TEST_F(MessageOutput, PercentInArgumentIsShownUnchanged) {
  Put_Message("Ausnutzung %s", "105% > 100%d");
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], "Ausnutzung 105% > 100%d");
}

TEST_F(MessageOutput, ModeMessageShowsTextAndRestoresMode) {
  Set_Message_Mode(3);
  Put_Message_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
  EXPECT_EQ(Get_Message_Mode(), 3);
  // The formatted text is not formatted a second time: a '%' in an argument survives.
  Put_Message_Mode(0, "%s", "50%s");
  ASSERT_EQ(QWT_Message_Log().size(), 2u);
  EXPECT_EQ(QWT_Message_Log()[0], "Alte Programmversion -> kann Daten nicht lesen!");
  EXPECT_EQ(QWT_Message_Log()[1], "50%s");
  EXPECT_EQ(Set_Message_Mode(0), 0);
}

TEST_F(MessageOutput, LeadingLayoutSwitchesAreDropped) {
  Put_Message("^c^bBemessung %d", 2);
  Put_Message("a^b");  // only at the start
  Put_Message("^");    // a lone '^' has no second character: kept
  ASSERT_EQ(QWT_Message_Log().size(), 3u);
  EXPECT_EQ(QWT_Message_Log()[0], "Bemessung 2");
  EXPECT_EQ(QWT_Message_Log()[1], "a^b");
  EXPECT_EQ(QWT_Message_Log()[2], "^");
}

}  // namespace
