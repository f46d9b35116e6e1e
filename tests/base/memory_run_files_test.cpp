// Run files held in memory: written and read back through C streams under the prefixed name
// without regard to case, nothing made on disk and a file of the same name there left alone,
// removal by name and by pattern, bytes that stay readable through a stream opened before the
// removal, and streams recorded with their owner.
#include "base/memory_run_files.h"

#include <gtest/gtest.h>
#include "base/reset_fixture.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/working_files.h"
#include "case_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Rest_Of(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  return s;
}

std::string Run_File_Text(const char* suffix) {
  FILE* f = Open_Memory_Run_File(suffix, "r", FILE_OWNER_PROGRAM);
  if (f == nullptr) return "<none>";
  std::string s = Rest_Of(f);
  Close_Owned_File(f);
  return s;
}

bool Put_Run_File(const char* suffix, const char* mode, const char* text) {
  FILE* f = Open_Memory_Run_File(suffix, mode, FILE_OWNER_PROGRAM);
  if (f == nullptr) return false;
  std::fputs(text, f);
  return Close_Owned_File(f) == 0;
}

class MemoryRunFiles : public base_test::BaseResetTest {
 protected:
  void SetUp() override {
    BaseResetTest::SetUp();
    old_dir_ = fs::current_path();
    dir_ = kw_test::Case_Folder("kw_memory_run_files");
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Set_File_Prefix("W1");
  }
  void TearDown() override {
    Set_File_Prefix(nullptr);
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    BaseResetTest::TearDown();
  }
  fs::path dir_, old_dir_;
};

TEST_F(MemoryRunFiles, WrittenAndReadBackWithoutTouchingTheDisk) {
  std::ofstream("W1NWIN.TMP") << "the user's\n";
  EXPECT_EQ(Memory_Run_File_Exists("NWIN.TMP"), 0);
  ASSERT_TRUE(Put_Run_File("NWIN.TMP", "w", "EINWIRK\n1 /\n"));
  EXPECT_EQ(Memory_Run_File_Exists("NWIN.TMP"), 1);
  // The name without regard to case; the same suffix under another prefix is another file.
  EXPECT_EQ(Run_File_Text("nwin.tmp"), "EINWIRK\n1 /\n");
  Set_File_Prefix("W2");
  EXPECT_EQ(Memory_Run_File_Exists("NWIN.TMP"), 0);
  Set_File_Prefix("W1");
  // Appended; made anew and empty by "w".
  ASSERT_TRUE(Put_Run_File("NWIN.TMP", "a", "#SIEGEL\n"));
  EXPECT_EQ(Run_File_Text("NWIN.TMP"), "EINWIRK\n1 /\n#SIEGEL\n");
  ASSERT_TRUE(Put_Run_File("NWIN.TMP", "wb", ""));
  EXPECT_EQ(Run_File_Text("NWIN.TMP"), "");
  // The file on disk stayed as it was, and the folder holds nothing else.
  std::ifstream in("W1NWIN.TMP");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(MemoryRunFiles, UpdateStreamReadsBackWhatItWrote) {
  FILE* f = Open_Memory_Run_File("sys2.xtr", "w+b", FILE_OWNER_PROGRAM);
  ASSERT_NE(f, nullptr);
  std::fputs("abcdef", f);
  std::rewind(f);
  EXPECT_EQ(Rest_Of(f), "abcdef");
  std::fseek(f, 2, SEEK_SET);
  std::fputs("XY", f);
  Close_Owned_File(f);
  EXPECT_EQ(Run_File_Text("SYS2.XTR"), "abXYef");
}

TEST_F(MemoryRunFiles, RefusalsOfOpen) {
  errno = 0;
  EXPECT_EQ(Open_Memory_Run_File("sys4.xtr", "r", FILE_OWNER_PROGRAM), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(Open_Memory_Run_File("sys4.xtr", "r+", FILE_OWNER_PROGRAM), nullptr);
  for (const char* mode : {"x", "", "w++", "wt"}) EXPECT_EQ(Open_Memory_Run_File("sys4.xtr", mode, FILE_OWNER_PROGRAM), nullptr) << mode;
  EXPECT_EQ(Open_Memory_Run_File("sys4.xtr", nullptr, FILE_OWNER_PROGRAM), nullptr);
  // A name of 261 characters or more.
  EXPECT_EQ(Open_Memory_Run_File(std::string(300, 'a').c_str(), "w", FILE_OWNER_PROGRAM), nullptr);
  Set_File_Prefix(nullptr);
  EXPECT_EQ(Open_Memory_Run_File("", "w", FILE_OWNER_PROGRAM), nullptr);
  EXPECT_EQ(Remove_Memory_Run_File(""), 1);
}

// As a file on disk that is removed while open: the open stream still reads the old bytes,
// while the name is free for a new file.
TEST_F(MemoryRunFiles, RemovedWhileOpenStaysReadableThroughTheStream) {
  ASSERT_TRUE(Put_Run_File("sys2.xtr", "w", "old"));
  FILE* f = Open_Memory_Run_File("sys2.xtr", "r", FILE_OWNER_PROGRAM);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Remove_Memory_Run_File("SYS2.xtr"), 0);
  EXPECT_EQ(Remove_Memory_Run_File("sys2.xtr"), 1);
  ASSERT_TRUE(Put_Run_File("sys2.xtr", "w", "new"));
  EXPECT_EQ(Rest_Of(f), "old");
  Close_Owned_File(f);
  EXPECT_EQ(Run_File_Text("sys2.xtr"), "new");
}

TEST_F(MemoryRunFiles, PatternRemovesMatchingNamesOfThePrefixOnly) {
  for (const char* name : {"sys2.xtr", "SYS4.XTR", "temp.xtr", "NWIN.TMP", "sub/a.xtr"}) ASSERT_TRUE(Put_Run_File(name, "w", "x"));
  Set_File_Prefix("W2");
  ASSERT_TRUE(Put_Run_File("sys2.xtr", "w", "x"));
  Set_File_Prefix("W1");
  // '*' does not reach across a separator; '\' is one.
  EXPECT_EQ(Remove_Memory_Run_Files("*.XTR"), 3);
  EXPECT_EQ(Memory_Run_File_Exists("NWIN.TMP"), 1);
  EXPECT_EQ(Memory_Run_File_Exists("sub\\A.XTR"), 1);
  EXPECT_EQ(Remove_Memory_Run_Files("sub\\?.xtr"), 1);
  EXPECT_EQ(Remove_Memory_Run_Files("*.XTR"), 0);
  Set_File_Prefix("W2");
  EXPECT_EQ(Memory_Run_File_Exists("sys2.xtr"), 1);
  EXPECT_EQ(Remove_Memory_Run_Files(std::string(300, '*').c_str()), -1);
}

// The streams are recorded with their owner: the run's clean-up closes those of the run.
TEST_F(MemoryRunFiles, StreamsAreRecordedWithTheirOwner) {
  FILE* run = Open_Memory_Run_File("sys4.xtr", "wb", FILE_OWNER_RUN);
  ASSERT_NE(run, nullptr);
  EXPECT_NE(Owned_File_Serial(run), 0);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 1);
  std::fputs("kept", run);
  Close_All_Files();
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 0);
  EXPECT_EQ(Run_File_Text("sys4.xtr"), "kept");
}

}  // namespace
