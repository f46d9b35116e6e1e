// A file written anew through memory: the bytes reach the file when the stream is closed, a
// file already holding them is left untouched (its time of change too), longer and shorter
// contents replace it exactly, a file that cannot be made fails at the open, and `exit` closes
// a stream still open.
#include "base/rewritten_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "case_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Text_Of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RewrittenFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = kw_test::Case_Folder("kw_rewritten_file");
    fs::create_directories(dir_);
    path_ = (dir_ / "K1CMSG.ZEV").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes the text through a new stream; the result of the close.
  int Write(const std::string& text) {
    FILE* f = Open_Rewritten_File(path_.c_str());
    if (f == nullptr) return -2;
    std::fputs(text.c_str(), f);
    return std::fclose(f);
  }
  // The file's time of change set back to 2001-09-09 (1,000,000,000 s).
  void Age() {
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
  }
  long Changed() const {
    struct stat st{};
    return ::stat(path_.c_str(), &st) == 0 ? static_cast<long>(st.st_mtim.tv_sec) : -1;
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(RewrittenFile, BytesReachTheFileWhenClosedAndOnlyWhenTheyDiffer) {
  FILE* f = Open_Rewritten_File(path_.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(fs::exists(path_));  // made at the open
  std::fputs("#SHOWTABLE\n", f);
  std::fflush(f);
  EXPECT_EQ(Text_Of(path_), "");
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(Text_Of(path_), "#SHOWTABLE\n");
  // The same bytes again: the file is not written.
  Age();
  ASSERT_EQ(Write("#SHOWTABLE\n"), 0);
  EXPECT_EQ(Changed(), 1000000000L);
  // Other bytes of the same length, longer ones and shorter ones replace the file exactly.
  for (const std::string& text : {std::string("#SHOWTABLF\n"), std::string(5000, 'x') + "\n", std::string("#END\n")}) {
    Age();
    ASSERT_EQ(Write(text), 0);
    EXPECT_EQ(Text_Of(path_), text);
    EXPECT_NE(Changed(), 1000000000L);
  }
  // Bytes that take several reads to compare: the same again leave the file alone; their first
  // 8192 bytes alone (a whole number of reads) replace it.
  const std::string big = std::string(9000, 'y') + "\n";
  ASSERT_EQ(Write(big), 0);
  Age();
  ASSERT_EQ(Write(big), 0);
  EXPECT_EQ(Changed(), 1000000000L);
  ASSERT_EQ(Write(big.substr(0, 8192)), 0);
  EXPECT_EQ(Text_Of(path_), big.substr(0, 8192));
  EXPECT_NE(Changed(), 1000000000L);
}

TEST_F(RewrittenFile, AFileThatCannotBeMadeFailsAtTheOpen) {
  errno = 0;
  EXPECT_EQ(Open_Rewritten_File((dir_ / "missing" / "CMSG.ZEV").c_str()), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(Open_Rewritten_File(nullptr), nullptr);
}

// A file that may be written but not read is written every time.
TEST_F(RewrittenFile, WriteOnlyFileIsWrittenEveryTime) {
  ASSERT_EQ(Write("abc\n"), 0);
  fs::permissions(path_, fs::perms::owner_write);
  if (std::ifstream(path_).good()) GTEST_SKIP() << "the user may read any file (root)";
  ASSERT_EQ(Write("xyz\n"), 0);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Text_Of(path_), "xyz\n");
}

TEST_F(RewrittenFile, ExitClosesAStreamStillOpen) {
  EXPECT_EXIT(
      {
        FILE* f = Open_Rewritten_File(path_.c_str());
        if (f == nullptr) std::_Exit(3);
        std::fputs("#SHOWTABLE\n", f);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Text_Of(path_), "#SHOWTABLE\n");
}

}  // namespace
