// Working files under the component id prefix: name forming with its length limit, opening,
// removing one file and removing by pattern.
#include "base/working_files.h"

#include <gtest/gtest.h>
#include "base/reset_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qwt/message_log.h"

namespace {

namespace fs = std::filesystem;

// Each test runs in an empty folder of its own with an empty prefix.
class WorkingFiles : public base_test::BaseResetTest {
 protected:
  void SetUp() override {
    BaseResetTest::SetUp();
    old_dir_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("kw_working_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Set_File_Prefix(nullptr);
    QWT_Clear_Message_Log();
  }
  void TearDown() override {
    Set_File_Prefix(nullptr);
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    BaseResetTest::TearDown();
  }
  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }

  fs::path old_dir_, dir_;
};

TEST_F(WorkingFiles, NamesForProcessNumbers) {
  EXPECT_STREQ(Set_File_Prefix("W4711"), "W4711");
  const struct {
    int process;
    const char* expected;
  } cases[] = {{0, "W4711_00.INP"}, {7, "W4711_07.INP"}, {99, "W4711_99.INP"}};
  for (const auto& c : cases) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d.INP", c.process);
    EXPECT_STREQ(Get_Prefixed_Name(suffix), c.expected);
  }
  EXPECT_STREQ(Get_Prefixed_Name(nullptr), "W4711");
  EXPECT_STREQ(Get_File_Prefix(), "W4711");
}

TEST_F(WorkingFiles, LengthLimitOf261) {
  const std::string long_prefix(300, 'p');
  EXPECT_EQ(std::strlen(Set_File_Prefix(long_prefix.c_str())), 260u);
  EXPECT_STREQ(Get_Prefixed_Name(""), std::string(260, 'p').c_str());  // 260: still allowed
  EXPECT_EQ(Get_Prefixed_Name("x"), nullptr);                            // 261: too long
  EXPECT_EQ(Open_Prefixed_File("x", "w"), nullptr);
  EXPECT_EQ(Remove_Prefixed_File("x"), 1);
  EXPECT_EQ(Remove_Prefixed_Files("*"), -1);

  Set_File_Prefix(std::string(250, 'p').c_str());
  EXPECT_NE(Get_Prefixed_Name("0123456789"), nullptr);   // 260 characters
  EXPECT_EQ(Get_Prefixed_Name("0123456789A"), nullptr);  // 261 characters
}

TEST_F(WorkingFiles, CopyPrefixedNameCutsToTheBuffer) {
  Set_File_Prefix("ABCDE");
  char buffer[8 + 8];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(Copy_Prefixed_Name(buffer, "_01.INP", 8), nullptr);  // 12 characters into 8
  EXPECT_STREQ(buffer, "ABCDE_0");
  for (std::size_t k = 8; k < sizeof buffer; ++k) EXPECT_EQ(buffer[k], '#');
  char fits[13];
  EXPECT_EQ(Copy_Prefixed_Name(fits, "_01.INP", 13), fits);
  EXPECT_STREQ(fits, "ABCDE_01.INP");
  EXPECT_EQ(Copy_Prefixed_Name(nullptr, "_01.INP", 13), nullptr);
  EXPECT_EQ(Copy_Prefixed_Name(fits, "_01.INP", 0), nullptr);
}

TEST_F(WorkingFiles, OpenAndRemoveOneFile) {
  Set_File_Prefix("K1");
  FILE* f = Open_Prefixed_File("_07.ERR", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_PROGRAM), 1);
  std::fputs("Fehlerliste\n", f);
  Close_Owned_File(f);
  EXPECT_TRUE(fs::exists("K1_07.ERR"));

  FILE* r = Open_Prefixed_File("_07.ZEV", "w", FILE_OWNER_REPORT);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_REPORT), 1);
  Close_Owned_File(r);

  EXPECT_EQ(Remove_Prefixed_File("_07.ERR"), 0);
  EXPECT_FALSE(fs::exists("K1_07.ERR"));
  EXPECT_EQ(Remove_Prefixed_File("_07.ERR"), 1);  // missing
  EXPECT_EQ(Open_Prefixed_File("_99.INP", "r"), nullptr);
  // Present in another case: the folder's file goes; with both there, the one named as asked.
  std::ofstream("k1_07.err") << "x";
  EXPECT_EQ(Remove_Prefixed_File("_07.ERR"), 0);
  EXPECT_FALSE(fs::exists("k1_07.err"));
  std::ofstream("k1_07.err") << "x";
  std::ofstream("K1_07.ERR") << "x";
  EXPECT_EQ(Remove_Prefixed_File("_07.ERR"), 0);
  EXPECT_FALSE(fs::exists("K1_07.ERR"));
  EXPECT_TRUE(fs::exists("k1_07.err"));
}

// A file that another program makes after a lookup found none is seen by the next removal, in
// any case of its name.
TEST_F(WorkingFiles, FileMadeByAnotherProgramIsRemoved) {
  Set_File_Prefix("K1");
  EXPECT_EQ(Remove_Prefixed_File("NMSG.ZEV"), 1);
  EXPECT_EQ(Remove_Prefixed_Files("*.XTR"), 0);
  ASSERT_EQ(std::system("echo x > k1nmsg.zev && echo x > K1sys2.Xtr"), 0);
  EXPECT_EQ(Remove_Prefixed_File("NMSG.ZEV"), 0);
  EXPECT_FALSE(fs::exists("k1nmsg.zev"));
  EXPECT_EQ(Remove_Prefixed_File("NMSG.ZEV"), 1);
  EXPECT_EQ(Remove_Prefixed_Files("*.XTR"), 1);
  EXPECT_FALSE(fs::exists("K1sys2.Xtr"));
}

// Several patterns in one pass: each file goes once, counted under the first pattern it
// matches, and what stays is named under that pattern.
TEST_F(WorkingFiles, SeveralPatternsInOnePass) {
  Set_File_Prefix("K1");
  for (const char* name : {"K1sys2.xtr", "K1sys4.dat", "K1a.PVW", "K1_ERG.ZEV", "K1_01.INP", "K2b.pvw"}) Touch(name);
  const char* const patterns[] = {"*.XTR", "sys?.*", "*.pvw", "_erg.zev", nullptr};
  int removed[5] = {};
  EXPECT_EQ(Remove_Prefixed_Files(patterns, {}, removed), 4);
  EXPECT_EQ(removed[0], 1);
  EXPECT_EQ(removed[1], 1);  // K1sys4.dat; K1sys2.xtr went under "*.XTR"
  EXPECT_EQ(removed[2], 1);
  EXPECT_EQ(removed[3], 1);
  EXPECT_EQ(removed[4], 0);
  EXPECT_TRUE(fs::exists("K1_01.INP"));
  EXPECT_TRUE(fs::exists("K2b.pvw"));

  Set_File_Prefix("/proc/self/");
  std::vector<std::string> first, second;
  std::vector<std::string>* const lists[] = {&first, &second};
  const char* const proc[] = {"cmdlin?", "c*"};
  EXPECT_EQ(Remove_Prefixed_Files(proc, lists), 0);
  EXPECT_EQ(first, std::vector<std::string>{"/proc/self/cmdline"});
  EXPECT_NE(std::find(second.begin(), second.end(), "/proc/self/comm"), second.end());
  EXPECT_EQ(std::find(second.begin(), second.end(), "/proc/self/cmdline"), second.end());
  EXPECT_TRUE(QWT_Message_Log().empty());
}

TEST_F(WorkingFiles, BackslashNamesAreMappedToFolders) {
  fs::create_directories("sub");
  Set_File_Prefix("sub\\K1");
  FILE* f = Open_Prefixed_File("sys2.xtr", "w");
  ASSERT_NE(f, nullptr);
  Close_Owned_File(f);
  EXPECT_TRUE(fs::exists("sub/K1sys2.xtr"));
  Touch("sub/K1sys4.XTR");
  Touch("sub/K2sys4.xtr");
  EXPECT_EQ(Remove_Prefixed_Files("*.XTR"), 2);
  EXPECT_TRUE(fs::exists("sub/K2sys4.xtr"));
}

TEST_F(WorkingFiles, RemoveByPatternTakesOnlyThePrefixesFiles) {
  Set_File_Prefix("K1");
  for (const char* name : {"K1sys2.xtr", "K1sys4.xtr", "K1temp.XTR", "K1_01.INP", "K2sys2.xtr", "sys2.xtr"})
    Touch(name);
  EXPECT_EQ(Remove_Prefixed_Files("*.XTR"), 3);  // names compare without regard to case
  EXPECT_FALSE(fs::exists("K1sys2.xtr"));
  EXPECT_FALSE(fs::exists("K1temp.XTR"));
  EXPECT_TRUE(fs::exists("K1_01.INP"));
  EXPECT_TRUE(fs::exists("K2sys2.xtr"));
  EXPECT_TRUE(fs::exists("sys2.xtr"));
  EXPECT_EQ(Remove_Prefixed_Files("*.PVW"), 0);
  EXPECT_TRUE(QWT_Message_Log().empty());
}

TEST_F(WorkingFiles, FilesThatCannotBeRemovedAreReportedNotCounted) {
  // Files of /proc cannot be removed, not even by root.
  Set_File_Prefix("/proc/self/");
  std::vector<std::string> not_removed;
  EXPECT_EQ(Remove_Prefixed_Files("cmdlin?", &not_removed), 0);
  ASSERT_EQ(not_removed.size(), 1u);
  EXPECT_EQ(not_removed[0], "/proc/self/cmdline");

  EXPECT_EQ(Remove_Prefixed_Files("cmdlin?"), 0);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_NE(QWT_Message_Log()[0].find("/proc/self/cmdline"), std::string::npos);
}

}  // namespace
