#include "qwt/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "qwt/font_use.h"
#include "qwt/message_log.h"

namespace {

namespace fs = std::filesystem;

class ShellFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("kw_shell_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Bmp45");
    for (const char* n : {"sys2.xtr", "SYS4.XTR", "temp.xtr", "K1_01.INP", "xtr"})
      std::ofstream(dir / n) << "x";
    std::ofstream(dir / "Bmp45" / "DPLN_045_stb1.bmp") << "x";
    fs::create_directories(dir / "folder.xtr");  // a folder is no file
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

std::vector<std::string> Find_All(const std::string& pattern) {
  std::vector<std::string> names;
  QWTFindRecord r;
  for (int rc = DOSFindFirstFile(pattern.c_str(), &r); rc == 0; rc = DOSFindNext(&r)) names.push_back(r.name);
  DOSFindClose(&r);
  return names;
}

TEST_F(ShellFolder, FindFileMatchesWildcardsWithoutCase) {
  EXPECT_EQ(Find_All(dir.string() + "\\*.XTR"),
            (std::vector<std::string>{"SYS4.XTR", "sys2.xtr", "temp.xtr"}));
  EXPECT_EQ(Find_All(dir.string() + "/k1_0?.inp"), (std::vector<std::string>{"K1_01.INP"}));
  EXPECT_TRUE(Find_All(dir.string() + "/*.ZEV").empty());
  EXPECT_TRUE(Find_All("/nonexistent-folder/*.XTR").empty());
}

TEST_F(ShellFolder, MapPathFoldsCaseAndBackslashes) {
  EXPECT_EQ(QWT_Map_Path(dir.string() + "\\bmp45\\dpln_045_STB1.BMP"),
            (dir / "Bmp45" / "DPLN_045_stb1.bmp").string());
  // A missing file keeps its name, with '/' separators.
  EXPECT_EQ(QWT_Map_Path(dir.string() + "\\Bmp45\\none.bmp"), (dir / "Bmp45" / "none.bmp").string());
}

TEST(CurrentObject, PrivateFolderAndApplicationNumber) {
  ::unsetenv("QWT_PRIVAT");
  EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
  ::setenv("QWT_PRIVAT", "/opt/privat", 1);
  EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/privat");

  ::unsetenv("QWT_APPLICATION");
  QWT_Reset_Application_Number();
  EXPECT_EQ(CurOb_Application_Number(), 56);
  ::setenv("QWT_APPLICATION", "58", 1);
  EXPECT_EQ(CurOb_Application_Number(), 56);  // read once per process
  QWT_Reset_Application_Number();
  EXPECT_EQ(CurOb_Application_Number(), 58);
  ::setenv("QWT_APPLICATION", "5x", 1);
  QWT_Reset_Application_Number();
  EXPECT_EQ(CurOb_Application_Number(), 56);
  ::unsetenv("QWT_APPLICATION");
}

TEST(CurrentObject, EnvironmentNamesWithDots) {
  ::setenv("BUTTON.CI", "1 2 3", 1);
  EXPECT_STREQ(QWTGetEnv("BUTTON.CI"), "1 2 3");
  ::unsetenv("BUTTON.CI");
  EXPECT_EQ(QWTGetEnv("BUTTON.CI"), nullptr);
}

// The message log writes a message as its box draws it (the box's font, QWT_Font_Utf8): every
// symbol byte of the refusals' texts as its character, on standard error and in the file named
// by QWT_LOG alike. α stands on two bytes (0xE0 of the sheet and report texts, 0xBA of the report
// mark-up), which CP850 itself reads as "Ó" and "║".
TEST(MessageLog, WritesEverySymbolAsTheBoxDrawsIt) {
  const struct {
    std::string text;   // CP850
    const char* shown;  // UTF-8, as the box shows it
  } cases[] = {
      {"\xE0", "α"},
      {"\xBA", "α"},
      {"\xBB", "β"},
      {"\xC0", "γ"},
      {"\xBD", "δ"},
      {"\xDA", "φ"},
      {"\xEC", "∞"},
      {"\xCC", "σ"},
      {"\xC6", "μ"},
      {"\xA9", "ϑ"},
      {"\xF3", "≤"},
      {"\xF2", "≥"},
      {"\xFD", "²"},
      {"\xFA", "³"},
      {"\xFC", "³"},
      {"\xF8", "°"},
      {"\x84", "ä"},
      {"\x94", "ö"},
      {"\x81", "ü"},
      {"\x8E", "Ä"},
      {"\x99", "Ö"},
      {"\x9A", "Ü"},
      {"\xE1", "ß"},
      // A refusal of the soil sheet as its box shows it.
      {"Wandneigung \xE0 (Schicht 2) = 10.00 \xF8: muss 0 sein (senkrechte Wandr\x81"
       "ckseite)",
       "Wandneigung α (Schicht 2) = 10.00 °: muss 0 sein (senkrechte Wandrückseite)"},
  };
  const fs::path log = fs::temp_directory_path() / ("kw_message_log_" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    fs::remove(log);
    ::setenv("QWT_LOG", log.c_str(), 1);
    testing::internal::CaptureStderr();
    QWT_Log_Message(c.text);
    const std::string err = testing::internal::GetCapturedStderr();
    ::unsetenv("QWT_LOG");
    std::ifstream in(log, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(QWT_Font_Utf8(c.text.c_str()), c.shown);
    EXPECT_EQ(err, std::string("message: ") + c.shown + "\n");
    EXPECT_EQ(file, std::string("message: ") + c.shown + "\n");
  }
  fs::remove(log);
}

TEST(MessageLog, PrintMessageLogsFormattedText) {
  QWT_Clear_Message_Log();
  PrintMessage("%s", "100% fertig");
  PrintMessage("Wert %d", 7);
  ASSERT_EQ(QWT_Message_Log().size(), 2u);
  EXPECT_EQ(QWT_Message_Log()[0], "100% fertig");
  EXPECT_EQ(QWT_Message_Log()[1], "Wert 7");
}

}  // namespace
