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

}  // namespace
