// TXB text blocks: exact file form, round trips, blocks inside larger files and damaged blocks.
#include "base/txb_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "record_test_files.h"

namespace {

using record_test::Close;
using record_test::Open;
using record_test::TextFile;
using record_test::Written;

std::string Block_Of(const char* text) {
  return Written([&](FILE* f) { EXPECT_EQ(Write_TXB_Block(f, text), 1); });
}

// Reads one block from the bytes; the text (or "<null>") and the completeness flag.
struct ReadResult {
  std::string text;
  int complete;
  std::string rest;  // what follows in the stream
};
ReadResult Read_From(const std::string& bytes) {
  TextFile t(bytes);
  int complete = -1;
  char* text = Read_TXB_Block(t.f, &complete);
  ReadResult r{text == nullptr ? "<null>" : text, complete, t.Rest()};
  EXPECT_EQ(Free_TXB_Text(text), nullptr);
  return r;
}

TEST(TxbBlock, FileFormOfShortTexts) {
  EXPECT_EQ(Block_Of("ab\nc"), "TXB4\n" + Open + "ab\x01" "c" + Close + "\n");
  EXPECT_EQ(Block_Of(nullptr), "TXB0\n");
  EXPECT_EQ(Block_Of(""), "TXB0\n");
}

TEST(TxbBlock, ChunksHoldAHundredBytes) {
  struct Case {
    std::size_t length;
    std::vector<std::size_t> chunks;
  } cases[] = {{1, {1}}, {100, {100}}, {101, {100, 1}}, {200, {100, 100}}, {250, {100, 100, 50}}};
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    std::string expected = "TXB" + std::to_string(c.length) + "\n";
    for (std::size_t n : c.chunks) expected += Open + std::string(n, 'x') + Close + "\n";
    EXPECT_EQ(Block_Of(text.c_str()), expected) << c.length;
  }
}

// write -> read -> write gives the same bytes and the same text.
TEST(TxbBlock, RoundTripsGiveIdenticalBytes) {
  std::string all_bytes;  // every byte that a text can hold
  for (int b = 2; b < 256; ++b)
    if (b != 0xAF) all_bytes.push_back(static_cast<char>(b));
  const std::string texts[] = {
      "a",
      "Wand mit Blanks  und  doppelten Blanks ",
      "\n\n\n",  // only line feeds
      "Zeile 1\nZeile 2\n\nZeile 4"_cp,
      "Böschung ≥ 45° und φ = 30°"_cp,
      std::string(100, 'y'),
      std::string(101, 'z'),
      all_bytes + "\n" + all_bytes,
  };
  for (const std::string& text : texts) {
    const std::string first = Block_Of(text.c_str());
    ReadResult r = Read_From(first);
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.complete, 1);
    EXPECT_EQ(r.rest, "");
    EXPECT_EQ(Block_Of(r.text.c_str()), first);
  }
}

TEST(TxbBlock, NullAndEmptyTextsReadBackAsNull) {
  ReadResult r = Read_From(Block_Of(nullptr) + "NEXT\n");
  EXPECT_EQ(r.text, "<null>");
  EXPECT_EQ(r.complete, 1);  // a whole block of length 0
  EXPECT_EQ(r.rest, "NEXT\n");
}

// The block stands between keyword and number lines of a data file; after it, the lines read
// as if the block were not there.
TEST(TxbBlock, BlockInsideADataFileLeavesTheFollowingLinesAlone) {
  const std::string text = std::string(150, 'k') + "\nEnde";
  const std::string file = "#OBJEKT 3\n 1 2 3\n" + Block_Of(text.c_str()) + "#EOC\n 4 5 6\n";
  TextFile t(file);
  char line[200];
  ASSERT_NE(std::fgets(line, sizeof line, t.f), nullptr);
  ASSERT_NE(std::fgets(line, sizeof line, t.f), nullptr);
  char* read = Read_TXB_Block(t.f);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::string(read), text);
  Free_TXB_Text(read);
  ASSERT_NE(std::fgets(line, sizeof line, t.f), nullptr);
  EXPECT_STREQ(line, "#EOC\n");
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(std::fscanf(t.f, "%d %d %d", &a, &b, &c), 3);
  EXPECT_EQ(a + b + c, 15);
}

TEST(TxbBlock, CrLfFilesReadAsWell) {
  ReadResult r = Read_From("\r\nTXB4\r\n" + Open + "ab\x01" "c" + Close + "\r\nNEXT");
  EXPECT_EQ(r.text, "ab\nc");
  EXPECT_EQ(r.complete, 1);
  EXPECT_EQ(r.rest, "NEXT");
}

TEST(TxbBlock, BlanksAndBlankLinesBeforeTheBlockAreSkippedATabIsNot) {
  EXPECT_EQ(Read_From("  \n\n TXB1\n" + Open + "q" + Close + "\n").text, "q");
  ReadResult tab = Read_From("\tTXB1\n" + Open + "q" + Close + "\n");
  EXPECT_EQ(tab.text, "<null>");
  EXPECT_EQ(tab.complete, 0);
  EXPECT_EQ(tab.rest.substr(0, 4), "\tTXB");  // nothing consumed
}

// Without a block where one is expected the next keyword stays whole for the caller.
TEST(TxbBlock, AnotherKeywordFirstGivesNullAndStaysInTheStream) {
  ReadResult r = Read_From("\n#EOC\n");
  EXPECT_EQ(r.text, "<null>");
  EXPECT_EQ(r.complete, 0);
  EXPECT_EQ(r.rest, "#EOC\n");
}

TEST(TxbBlock, BadCountsGiveNull) {
  for (const char* bytes : {"TXB\n", "TXBx\n", "TXB-3\n", "TXA5\n", "TXB", "T", ""}) {
    ReadResult r = Read_From(bytes);
    EXPECT_EQ(r.text, "<null>") << bytes;
    EXPECT_EQ(r.complete, 0) << bytes;
  }
}

// Damaged blocks: the part read so far, marked incomplete, never more than the declared
// length, and the line after the block untouched.
TEST(TxbBlock, DamagedBlocksGiveThePartReadAndLeaveTheNextLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
    std::string rest;
  } cases[] = {
      {"count promises more lines than exist",
       "TXB250\n" + Open + std::string(100, 'a') + Close + "\n#EOC\n 7\n",
       std::string(100, 'a'), "#EOC\n 7\n"},
      {"file ends after the count line", "TXB50\n", "", ""},
      {"file ends inside a chunk", "TXB5\n" + Open + "ab", "ab", ""},
      {"chunk longer than declared", "TXB3\n" + Open + "abcdef" + Close + "\nNEXT\n", "abc",
       "NEXT\n"},
      {"chunks add up to more than declared",
       "TXB4\n" + Open + "abc" + Close + "\n" + Open + "def" + Close + "\nNEXT\n", "abcd",
       "NEXT\n"},
  };
  for (const Case& c : cases) {
    ReadResult r = Read_From(c.bytes);
    EXPECT_EQ(r.text, c.text) << c.what;
    EXPECT_EQ(r.complete, 0) << c.what;
    EXPECT_EQ(r.rest, c.rest) << c.what;
  }
}

// A 0xAF in the text would end its chunk early and leave the rest of the line in the file; it
// is written as '>' so that the block keeps its length and its neighbours.
TEST(TxbBlock, ClosingByteInTheTextKeepsTheBlockReadable) {
  const std::string text = "Zitat " + Open + "Wand" + Close + " Ende";
  const std::string block = Block_Of(text.c_str());
  EXPECT_EQ(block, "TXB17\n" + Open + "Zitat " + Open + "Wand> Ende" + Close + "\n");
  ReadResult r = Read_From(block + "NEXT");
  EXPECT_EQ(r.text, "Zitat " + Open + "Wand> Ende");
  EXPECT_EQ(r.complete, 1);
  EXPECT_EQ(r.rest, "NEXT");
}

TEST(TxbBlock, NullStreams) {
  EXPECT_EQ(Write_TXB_Block(nullptr, "x"), 0);
  int complete = 1;
  EXPECT_EQ(Read_TXB_Block(nullptr, &complete), nullptr);
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(Free_TXB_Text(nullptr), nullptr);
}

}  // namespace
