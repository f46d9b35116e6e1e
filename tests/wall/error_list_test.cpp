// Error boxes with their codes, and the error list: its table head, the copy into the report
// and its owner.
#include "wall/error_boxes.h"
#include "wall/error_list.h"

#include <gtest/gtest.h>

#include "base/file_owner.h"
#include "wall_fixture.h"
#include "zev/markup_reader.h"

namespace {

using namespace wall_test;

using ErrorList = WallTest;

TEST_F(ErrorList, BoxesShowTheirTextAndReturnTheirCode) {
  struct Case {
    int (*show)();
    int code;
    const char* text;
  } cases[] = {{Show_Lesefehler, 101, "Lesefehler !!!"},
               {Show_Schreibfehler, 102, "Schreibfehler !!!"},
               {Show_Datenfehler, 103, "Datenfehler !!!"}};
  for (const Case& c : cases) {
    QWT_Clear_Message_Log();
    EXPECT_EQ(c.show(), c.code);
    ASSERT_EQ(QWT_Message_Log().size(), 1u);
    EXPECT_NE(QWT_Message_Log()[0].find(c.text), std::string::npos);
  }
}

TEST_F(ErrorList, OpenWritesTheHeadAndCopyClosesTheTable) {
  const fs::path path = dir / "W1_01.ERR";
  Write_File(path, "old content that must go\n");
  const int before = Count_Owned_Files(FILE_OWNER_REPORT);
  FILE* list = Open_Err_List(path.c_str());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_REPORT), before + 1);

  // A list without messages still gives a complete empty table.
  std::string copied = Written([&](FILE* report) { EXPECT_EQ(Copy_Err_List(report, list), 0); });
  EXPECT_EQ(copied, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");

  std::fputs(" Fehler 1: Wand zu hoch\n", list);
  std::fputs((" " + std::string(250, 'x') + "\n").c_str(), list);  // longer than one read
  std::fputs(" letzte Meldung ohne Zeilenende", list);
  copied = Written([&](FILE* report) { EXPECT_EQ(Copy_Err_List(report, list), 0); });
  EXPECT_EQ(copied, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler 1: Wand zu hoch\n " + std::string(250, 'x') +
                        "\n letzte Meldung ohne Zeilenende\n#END_OF_TEXT\n");
  // The mark-up reader sees one table of three content lines.
  ZevDocument doc;
  ASSERT_EQ(Parse_Zev_Text(copied, &doc), 0) << doc.error;
  ASSERT_EQ(doc.blocks.size(), 1u);
  EXPECT_EQ(doc.blocks[0].kind, ZEV_BLOCK_TABLE);
  EXPECT_EQ(doc.blocks[0].table.lines.size(), 3u);

  Close_Owned_File(list);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_REPORT), before);
}

TEST_F(ErrorList, NullStreamsAndUnopenableFiles) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Copy_Err_List(nullptr, f), 1);
  EXPECT_EQ(Copy_Err_List(f, nullptr), 1);
  std::fclose(f);
  EXPECT_EQ(Open_Err_List((dir / "no" / "such" / "folder.ERR").c_str()), nullptr);
  EXPECT_EQ(Open_Err_List(nullptr), nullptr);
}

// The messages of a list are its lines after the head, and they reach the user in one box
// after the calculation: plain text (no formatting switches), at most twelve, and no box at all
// without a message.
TEST_F(ErrorList, MessagesAreReadBackAndShownInOneBox) {
  const fs::path path = dir / "W1_01.ERR";
  FILE* list = Open_Err_List(path.c_str());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Read_Err_List_Messages(list).empty());
  QWT_Clear_Message_Log();
  Show_Berechnungsmeldungen(Read_Err_List_Messages(list));
  EXPECT_TRUE(QWT_Message_Log().empty());

  std::fseek(list, 0, SEEK_END);
  std::fputs(" Bemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!\n", list);
  std::fputs("\n", list);
  std::fputs(" \xCEHfett\xCEr und normal\n", list);
  const std::vector<std::string> m = Read_Err_List_Messages(list);
  EXPECT_EQ(m, (std::vector<std::string>{" Bemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!",
                                         " \xCEHfett\xCEr und normal"}));
  Show_Berechnungsmeldungen(m);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0],
            "Meldungen der Berechnung:\nBemessung: an mindestens einer Stelle nicht bemessbar (siehe Ergebnisse) !!!\n"
            "fett und normal");

  // Twenty messages: the first twelve and "...".
  QWT_Clear_Message_Log();
  std::vector<std::string> many;
  for (int i = 1; i <= 20; ++i) many.push_back(" Meldung " + std::to_string(i));
  Show_Berechnungsmeldungen(many);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  const std::string box = QWT_Message_Log()[0];
  EXPECT_NE(box.find("Meldung 12\n...") , std::string::npos) << box;
  EXPECT_EQ(box.find("Meldung 13"), std::string::npos) << box;
  Close_Owned_File(list);
}

}  // namespace
