// The position text "_%02d.TXT": both file forms, the cuts of number (6) and title (50),
// whole lines read whatever their length, and the file name of the component id.
#include "wall/position_text.h"

#include <gtest/gtest.h>
#include "wall/reset_fixture.h"
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "wall/module_state.h"
#include "case_folder.h"

namespace {

namespace fs = std::filesystem;

class PositionText : public wall_test::WallResetTest {
 protected:
  void SetUp() override {
    WallResetTest::SetUp();
    dir = kw_test::Case_Folder("kw_pos");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    WallResetTest::TearDown();
  }
  std::string Write(const std::string& text) {
    fs::path p = dir / "P_01.TXT";
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir;
};

TEST_F(PositionText, ReadsBothFormsAndCutsNumberAndTitle) {
  const std::string t60(60, 't'), t50(50, 't');
  struct Case {
    std::string file;
    int result;
    const char* number;
    std::string title;
  } cases[] = {
      {"123:Kellerwand Ostseite!!\n", 0, "123", "Kellerwand Ostseite!!"},  // 3 + 18 characters
      {"Kopf\n123456789\n" + t60 + "\n", 0, "123456", t50},
      {"Kopf\r\n12\r\nKellerwand Nord\r\n", 0, "12", "Kellerwand Nord"},
      {"Kopf\n12\nTitel\nmehr\n", 0, "12", "Titel"},
      // a line 2 of any length is read whole: line 3 stays the title
      {"Kopf\n" + std::string(30, '9') + "\nTitel\n", 0, "999999", "Titel"},
      {std::string(150, 'k') + "\n7\nTitel\n", 0, "7", "Titel"},
      {"Kopf\n12\n", 1, "12", ""},  // no line 3: incomplete, the number stays
      {"12345678\n", 0, "123456", ""},  // one line without ':': the number alone
      {"1:" + t60, 0, "1", t50},        // no line end at all
      {"", 1, "", ""},
  };
  for (const Case& c : cases) {
    std::string path = Write(c.file);
    std::strcpy(Position_Nummer, "x");
    EXPECT_EQ(Read_Position_Text_File(path.c_str()), c.result) << c.file;
    EXPECT_STREQ(Position_Nummer, c.number) << c.file;
    EXPECT_EQ(Position_Titel, c.title) << c.file;
  }
}

TEST_F(PositionText, MissingFileLeavesNumberAndTitleEmpty) {
  std::strcpy(Position_Nummer, "1");
  std::strcpy(Position_Titel, "alt");
  EXPECT_EQ(Read_Position_Text_File((dir / "fehlt.TXT").c_str()), 1);
  EXPECT_STREQ(Position_Nummer, "");
  EXPECT_STREQ(Position_Titel, "");
  EXPECT_EQ(Read_Position_Text_File(nullptr), 1);
}

TEST_F(PositionText, FileNameIsTheFirstFourCharactersOfTheIdAndTheSuffix) {
  Form_Working_File_Names(3);
  EXPECT_STREQ(Position_Text_File_Name("W12"), "W12_03.TXT");
  EXPECT_STREQ(Position_Text_File_Name("ABCDEFG"), "ABCD_03.TXT");
  // Read from the working folder.
  fs::path old = fs::current_path();
  fs::current_path(dir);
  std::ofstream("ABCD_03.TXT") << "4711:Kellerwand\n";
  EXPECT_EQ(Read_Position_Text("ABCDEFG"), 0);
  fs::current_path(old);
  EXPECT_STREQ(Position_Nummer, "4711");
  EXPECT_STREQ(Position_Titel, "Kellerwand");
}

}  // namespace
