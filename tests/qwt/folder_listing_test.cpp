// The lookup of names without regard to case through the folder listings: with the listings
// kept current by change notification, and with every folder read on each lookup, the same
// answers, also after the program's own creates, renames and removals and after files that
// another program adds or removes while this one runs.
#include "qwt/folder_listing.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qwt/shell.h"

namespace {

namespace fs = std::filesystem;

// A project folder with files of other positions; the parameter: listings watched or not.
class FolderListing : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    QWT_Reset_Folder_Listings(GetParam());
    dir = fs::temp_directory_path() / ("kw_listing_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Sub");
    for (const char* n : {"W1_01.Inp", "w1_01.txt", "K2_01.INP", "K2_01.ZEV"}) std::ofstream(dir / n) << "x";
    before = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
    QWT_Reset_Folder_Listings(true);
  }
  // What the program opens for `name` (relative to the folder and absolute, both).
  std::string Mapped(const std::string& name) {
    const std::string relative = QWT_Map_Path(name);
    const std::string absolute = QWT_Map_Path(dir.string() + "\\" + name);
    EXPECT_EQ(absolute, dir.string() + "/" + relative) << name;
    return relative;
  }
  static void Create(const std::string& name) { std::ofstream(QWT_Map_Path(name)) << "y"; }
  // Another program (a child process) runs the shell command in the folder.
  static void Other_Program(const std::string& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  }
  fs::path dir, before;
};

TEST_P(FolderListing, ExistingFilesFoundInAnyCaseNewNamesKeptAsGiven) {
  const struct {
    const char* asked;
    const char* opened;
  } cases[] = {
      {"W1_01.INP", "W1_01.Inp"},   // present in another case
      {"w1_01.inp", "W1_01.Inp"},
      {"W1_01.TXT", "w1_01.txt"},
      {"K2_01.INP", "K2_01.INP"},   // present as written
      {"W1sys2.xtr", "W1sys2.xtr"},  // new: as given
      {"W1TAVN.TMP", "W1TAVN.TMP"},
      {"sub\\W1.BMP", "Sub/W1.BMP"},  // a folder in another case, a new name in it
  };
  for (const auto& c : cases) EXPECT_EQ(Mapped(c.asked), c.opened) << c.asked;
  // A new name is created exactly as given; asked again in another case it is found.
  Create("W1Neu.Tmp");
  EXPECT_TRUE(fs::exists(dir / "W1Neu.Tmp"));
  EXPECT_EQ(Mapped("W1NEU.TMP"), "W1Neu.Tmp");
}

TEST_P(FolderListing, RemovalInOtherCaseRemovesTheRightFile) {
  ASSERT_EQ(std::remove(QWT_Map_Path("W1_01.TXT").c_str()), 0);
  EXPECT_FALSE(fs::exists(dir / "w1_01.txt"));
  EXPECT_TRUE(fs::exists(dir / "W1_01.Inp"));
  EXPECT_EQ(Mapped("W1_01.TXT"), "W1_01.TXT");  // gone: the name as given
  // The pattern search sees the removal too.
  std::vector<std::string> found;
  QWTFindRecord r;
  for (int rc = DOSFindFirstFile("w1*", &r); rc == 0; rc = DOSFindNext(&r)) found.push_back(r.name);
  DOSFindClose(&r);
  EXPECT_EQ(found, std::vector<std::string>{"W1_01.Inp"});
}

// The program's own create, rename and remove, one after the other, each looked up at once.
TEST_P(FolderListing, ListingFollowsTheProgramsOwnChanges) {
  EXPECT_EQ(Mapped("W1TEMP.XTR"), "W1TEMP.XTR");
  Create("W1temp.xtr");
  EXPECT_EQ(Mapped("W1TEMP.XTR"), "W1temp.xtr");
  ASSERT_EQ(std::rename("W1temp.xtr", "W1Sys4.Xtr"), 0);
  EXPECT_EQ(Mapped("w1temp.xtr"), "w1temp.xtr");
  EXPECT_EQ(Mapped("W1SYS4.XTR"), "W1Sys4.Xtr");
  ASSERT_EQ(std::remove(QWT_Map_Path("w1sys4.xtr").c_str()), 0);
  EXPECT_EQ(Mapped("W1SYS4.XTR"), "W1SYS4.XTR");
  // The same name made and removed many times over (as the runs of a calculation do).
  for (int i = 0; i < 50; ++i) {
    Create("W1TAVN.TMP");
    ASSERT_EQ(Mapped("w1tavn.tmp"), "W1TAVN.TMP") << i;
    ASSERT_EQ(std::remove(QWT_Map_Path("w1tavn.tmp").c_str()), 0);
    ASSERT_EQ(Mapped("w1tavn.tmp"), "w1tavn.tmp") << i;
  }
}

// Files that another program adds, renames or removes while this one runs are seen at the next
// lookup; so is a folder removed and made anew under the same name.
TEST_P(FolderListing, ChangesByAnotherProgramAreSeen) {
  EXPECT_EQ(Mapped("K3_01.INP"), "K3_01.INP");  // listed before the other program adds it
  std::vector<std::string> same{"stale"};
  EXPECT_TRUE(Find_Folded_Entries("", "K3_01.INP", &same));
  EXPECT_TRUE(same.empty());
  Other_Program("echo x > k3_01.inp && echo x > K3_01.inp && mv K2_01.ZEV k2_01.alt && rm W1_01.Inp");
  EXPECT_TRUE(Find_Folded_Entries("", "K3_01.INP", &same));
  std::sort(same.begin(), same.end());
  EXPECT_EQ(same, (std::vector<std::string>{"K3_01.inp", "k3_01.inp"}));
  EXPECT_FALSE(Find_Folded_Entries("nowhere", "K3_01.INP", &same));
  ASSERT_TRUE(fs::remove("K3_01.inp"));
  EXPECT_EQ(Mapped("K3_01.INP"), "k3_01.inp");
  EXPECT_EQ(Mapped("K2_01.ZEV"), "K2_01.ZEV");
  EXPECT_EQ(Mapped("K2_01.ALT"), "k2_01.alt");
  EXPECT_EQ(Mapped("W1_01.INP"), "W1_01.INP");

  EXPECT_EQ(Mapped("sub\\X.TXT"), "Sub/X.TXT");
  Other_Program("rm -r Sub && mkdir SUB && echo x > SUB/x.txt");
  EXPECT_EQ(Mapped("sub\\X.TXT"), "SUB/x.txt");
}

INSTANTIATE_TEST_SUITE_P(Lookup, FolderListing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Watched" : "ReadEachTime"; });

}  // namespace
