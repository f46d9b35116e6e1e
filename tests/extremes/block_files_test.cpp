// Block files of the extreme-value run: markers of both families, the open-block state, the
// byte-for-byte round trip of block contents, and the refusal of a damaged block file.
#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "extremes/block_files.h"
#include "qwt/message_log.h"
#include "case_folder.h"

namespace {

namespace fs = std::filesystem;

class BlockFileTest : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    old_dir_ = fs::current_path();
    dir_ = kw_test::Case_Folder("blockfiles");
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Set_File_Prefix("W01");
    QWT_Clear_Message_Log();
  }
  void TearDown() override {
    Set_File_Prefix(nullptr);
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    ExtremesResetTest::TearDown();
  }
  // Everything written to a stream, from its start.
  static std::string Contents(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(ch));
    return text;
  }
  static FILE* Scratch(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    return f;
  }
  fs::path old_dir_, dir_;
};

TEST_F(BlockFileTest, MarkersOfBothFamilies) {
  struct Case {
    int a, b, c;
    const char* nwep_begin;
    const char* nwdp_end;
  };
  for (const Case& k : {Case{12, 0, 100, "#{000012-00-0100", "#}000012-00-0100"},
                        Case{-1, 3, 101, "#{******-03-0101", "#}-000001-03-0101"},
                        Case{123456, 12, 9999, "#{123456-12-9999", "#}123456-12-9999"},
                        // A key wider than its digits: cut to 20 characters.
                        Case{1234567, 123, 123456, "#{1234567-123-123456", "#}1234567-123-123456"}}) {
    char begin[21], end[21];
    Format_NWEP_Markers(k.a, k.b, k.c, begin, end, 21);
    EXPECT_STREQ(begin, k.nwep_begin);
    Format_NWDP_Markers(k.a, k.b, k.c, begin, end, 21);
    EXPECT_STREQ(end, k.nwdp_end);
  }
}

TEST_F(BlockFileTest, OpenBlockState) {
  ASSERT_NE(Open_NWEP(nullptr), nullptr);
  EXPECT_TRUE(fs::exists("W01NWEP.TMP"));
  FILE* other = std::tmpfile();
  EXPECT_EQ(Begin_NWEP_Block(1, 0, 100), 1);
  EXPECT_EQ(Begin_NWEP_Block(1, 0, 100), 1);  // the same block: nothing written
  std::fputs("Zeile 1\n", Open_NWEP(nullptr));
  EXPECT_EQ(Begin_Block(other, 2, 0, 100), 1);  // ends block 1 in the file, opens on `other`
  std::fputs("Zeile 2\n", other);
  EXPECT_EQ(Begin_Block(other, 3, -1, 0), 0);  // b < 0: ends block 2, opens none
  EXPECT_EQ(End_Block(other), 1);              // no block open: 1, nothing written
  EXPECT_EQ(End_Block(nullptr), 0);
  EXPECT_EQ(Begin_Block(nullptr, 1, 0, 1), 0);
  EXPECT_EQ(Contents(Open_NWEP(nullptr)), "#{000001-00-0100\nZeile 1\n#}000001-00-0100\n");
  EXPECT_EQ(Contents(other), "#{000002-00-0100\nZeile 2\n#}000002-00-0100\n");
  std::fclose(other);
  EXPECT_EQ(Close_NWEP(), 1);
  EXPECT_FALSE(fs::exists("W01NWEP.TMP"));
  EXPECT_EQ(Close_NWEP(), 0);
  // A closed family does nothing.
  EXPECT_EQ(Begin_NWEP_Block(1, 0, 1), 0);
  EXPECT_EQ(Copy_NWEP_Block(stdout, 1, 0, 1), 0);
  EXPECT_EQ(Append_To_NWEP(stdin, nullptr), 0);
  EXPECT_EQ(End_NWDP_Block(), 0);
}

TEST_F(BlockFileTest, BlocksComeBackByteForByte) {
  // Contents with CP850 letters, an empty line, a line of 450 characters (longer than any read
  // piece) and lines that only look like markers of the key.
  const std::string long_line(450, 'x');
  const std::string first = std::string("Schnitt 1: M = -12.50 kNm, ") + "Größe ±"_cp + "\n\n" + long_line + "\n";
  const std::string second = "#{000007-00-01000 (kein Marker)\n#}000007-00-0100 Ende?\n";
  ASSERT_NE(Open_NWDP(nullptr), nullptr);
  FILE* file = Open_NWDP(nullptr);
  ASSERT_EQ(Begin_NWDP_Block(7, 0, 100), 1);
  std::fputs(first.c_str(), file);
  ASSERT_EQ(Begin_NWDP_Block(7, 0, 101), 1);
  std::fputs("Knoten\n", file);
  ASSERT_EQ(Begin_NWDP_Block(7, 0, 100), 1);
  std::fputs(second.c_str(), file);
  ASSERT_EQ(End_NWDP_Block(), 1);

  FILE* out = std::tmpfile();
  EXPECT_EQ(Copy_NWDP_Block(out, 7, 0, 100), 1);
  EXPECT_EQ(Contents(out), first + second);
  // Blocks written after a copy go behind the last one.
  ASSERT_EQ(Begin_NWDP_Block(8, 0, 100), 1);
  std::fputs("danach\n", file);
  ASSERT_EQ(End_Block_DP(file), 1);
  FILE* out2 = std::tmpfile();
  EXPECT_EQ(Copy_NWDP_Block(out2, 8, 0, 100), 1);
  EXPECT_EQ(Contents(out2), "danach\n");
  FILE* out3 = std::tmpfile();
  EXPECT_EQ(Copy_NWDP_Block(out3, 7, 0, 101), 1);
  EXPECT_EQ(Contents(out3), "Knoten\n");
  EXPECT_TRUE(QWT_Message_Log().empty());
  std::fclose(out);
  std::fclose(out2);
  std::fclose(out3);
  EXPECT_EQ(Close_NWDP(), 1);
}

TEST_F(BlockFileTest, AppendPutsThePrefixBeforeEveryLine) {
  ASSERT_NE(Open_NWEP("w+"), nullptr);
  FILE* source = Scratch("a\n" + std::string(300, 'y') + "\nletzte");
  EXPECT_EQ(Append_To_NWEP(source, "> "), 1);
  EXPECT_EQ(Contents(Open_NWEP(nullptr)), "> a\n> " + std::string(300, 'y') + "\n> letzte");
  EXPECT_EQ(Append_To_NWEP(nullptr, "> "), 0);
  std::fclose(source);
}

TEST_F(BlockFileTest, DamagedBlockFileIsRefusedAndNothingCopied) {
  struct Case {
    const char* what;
    std::string source;
  };
  const std::string good = "#{000005-00-0100\nerster\n#}000005-00-0100\n";
  for (const Case& c : {
           Case{"cut off", good + "#{000005-00-0100\nzweiter\n"},
           Case{"end lost", "#{000005-00-0100\nerster\n#{000005-00-0100\nzweiter\n#}000005-00-0100\n"},
       }) {
    QWT_Clear_Message_Log();
    FILE* source = Scratch(c.source);
    FILE* out = std::tmpfile();
    std::fputs("vorher\n", out);
    EXPECT_EQ(Copy_Block(source, out, 5, 0, 100), 0) << c.what;
    EXPECT_EQ(Contents(out), "vorher\n") << c.what;
    ASSERT_EQ(QWT_Message_Log().size(), 1u) << c.what;
    EXPECT_EQ(QWT_Message_Log()[0],
              std::string("Blockdatei beschädigt: Block #{000005-00-0100 ohne Endmarke; nichts kopiert."_cp))
        << c.what;
    std::fclose(source);
    std::fclose(out);
  }
  // A block family's own file names itself in the message.
  QWT_Clear_Message_Log();
  FILE* file = Open_NWEP(nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Begin_NWEP_Block(5, 0, 100), 1);
  std::fputs("offen\n", file);
  FILE* out = std::tmpfile();
  EXPECT_EQ(Copy_NWEP_Block(out, 5, 0, 100), 0);  // the block is still open: no end marker yet
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0],
            std::string("Blockdatei NWEP.TMP beschädigt: Block #{000005-00-0100 ohne Endmarke; nichts kopiert."_cp));
  ASSERT_EQ(End_Block(file), 1);
  EXPECT_EQ(Copy_NWEP_Block(out, 5, 0, 100), 1);
  EXPECT_EQ(Contents(out), "offen\n");
  std::fclose(out);
}

TEST_F(BlockFileTest, KeysAreMatchedWhole) {
  // c = 1000 and c = 10000: the markers of one are a prefix of the other's, yet each block
  // keeps its own content. Two blocks of one key come in file order.
  FILE* source = Scratch(
      "#{000001-00-10000\nzehntausend\n#}000001-00-10000\n"
      "#{000001-00-1000\ntausend A\n#}000001-00-1000\n"
      "frei\n"
      "#{000001-00-1000\ntausend B\n#}000001-00-1000\n");
  FILE* out = std::tmpfile();
  EXPECT_EQ(Copy_Block(source, out, 1, 0, 1000), 1);
  EXPECT_EQ(Contents(out), "tausend A\ntausend B\n");
  FILE* out2 = std::tmpfile();
  EXPECT_EQ(Copy_Block(source, out2, 1, 0, 10000), 1);
  EXPECT_EQ(Contents(out2), "zehntausend\n");
  // A key that is not there copies nothing and succeeds.
  FILE* out3 = std::tmpfile();
  EXPECT_EQ(Copy_Block(source, out3, 2, 0, 1000), 1);
  EXPECT_EQ(Contents(out3), "");
  EXPECT_EQ(Copy_Block(nullptr, out3, 2, 0, 1000), 0);
  std::fclose(source);
  std::fclose(out);
  std::fclose(out2);
  std::fclose(out3);
}

}  // namespace
