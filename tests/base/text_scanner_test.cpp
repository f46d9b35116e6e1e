// Text-file scanners: names between 0xAE and 0xAF with their length limits, delimited texts,
// keyword lines, lines of numbers and the field helpers. Buffers are checked for writes beyond
// their stated size with guard bytes.
#include "base/text_scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "record_test_files.h"

namespace {

using record_test::Close;
using record_test::Open;
using record_test::TextFile;

// A name buffer of exactly `size` characters followed by guard bytes.
template <int Size>
struct GuardedBuffer {
  char data[Size + 16];
  GuardedBuffer() { std::memset(data, '#', sizeof data); }
  bool Guard_Intact() const {
    for (int k = Size; k < Size + 16; ++k)
      if (data[k] != '#') return false;
    return true;
  }
};

TEST(ReadName, SkipsWhiteSpaceAndReadsBetweenGuillemets) {
  TextFile t("  \n" + Open + "Kellerwand 1" + Close + "X");
  char name[100];
  EXPECT_EQ(Read_Name(t.f, name), 12);
  EXPECT_STREQ(name, "Kellerwand 1");
  EXPECT_EQ(std::fgetc(t.f), 'X');
}

TEST(ReadName, ConsumesAnotherCharacterAndGivesEmptyName) {
  TextFile t("A" + Open + "Wand" + Close);
  char name[100] = "alt";
  EXPECT_EQ(Read_Name(t.f, name), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(Read_Name(t.f, name), 4);  // the letter was consumed, the name follows
  EXPECT_STREQ(name, "Wand");
  EXPECT_EQ(Read_Name(t.f, name), 0);  // end of the stream
  EXPECT_STREQ(name, "");
}

TEST(ReadName, LengthLimitOf99) {
  struct Case {
    int length;         // characters between the guillemets
    bool closed;        // 0xAF present
    int expected;       // result
    int next;           // the next character in the stream afterwards
  };
  const Case cases[] = {
      {99, true, 99, 'Z'},    // fits exactly: 0xAF consumed
      {100, true, 99, 'a'},   // one too many: 99 kept, the rest stays
      {150, true, 99, 'a'},
      {150, false, 99, 'a'},  // no 0xAF at all
      {12, false, 12, EOF},   // missing 0xAF at the end of the stream
  };
  for (const Case& c : cases) {
    std::string text = Open + std::string(static_cast<std::size_t>(c.length), 'a');
    if (c.closed) text += Close;
    if (c.next == 'Z' || (c.closed && c.length > 99)) text += "Z";
    TextFile t(text);
    GuardedBuffer<100> b;
    EXPECT_EQ(Read_Name(t.f, b.data), c.expected) << c.length;
    EXPECT_EQ(std::strlen(b.data), static_cast<std::size_t>(c.expected));
    EXPECT_TRUE(b.Guard_Intact()) << c.length;
    EXPECT_EQ(std::fgetc(t.f), c.next) << c.length;
  }
}

TEST(ReadNameLong, LengthLimitOf255AndMinusOneForNoName) {
  {
    TextFile t(Open + std::string(300, 'b') + Close);
    GuardedBuffer<256> b;
    EXPECT_EQ(Read_Name_Long(t.f, b.data), 255);
    EXPECT_EQ(std::strlen(b.data), 255u);
    EXPECT_TRUE(b.Guard_Intact());
  }
  {
    TextFile t(" \t" + Open + "NadEc2");  // ends at the end of the stream
    char name[256];
    EXPECT_EQ(Read_Name_Long(t.f, name), 6);
    EXPECT_STREQ(name, "NadEc2");
  }
  {
    TextFile t("  x");
    char name[256] = "alt";
    EXPECT_EQ(Read_Name_Long(t.f, name), -1);
    EXPECT_STREQ(name, "");
  }
  char name[256];
  EXPECT_EQ(Read_Name_Long(nullptr, name), -1);
  EXPECT_EQ(Read_Name(nullptr, name), 0);
}

TEST(ReadName, CarriageReturnOfCrLfFilesIsWhiteSpace) {
  TextFile t("\r\n" + Open + "ab" + Close + "\r\n" + Open + "cd" + Close);
  char name[100];
  EXPECT_EQ(Read_Name(t.f, name), 2);
  EXPECT_EQ(Read_Name(t.f, name), 2);
  EXPECT_STREQ(name, "cd");
}

TEST(WriteName, RoundTripAndNullCases) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Name(f, "Beton C25/30"), 0);
  EXPECT_EQ(Write_Name(f, nullptr), 0);
  std::rewind(f);
  char name[100];
  EXPECT_EQ(Read_Name(f, name), 12);
  EXPECT_STREQ(name, "Beton C25/30");
  EXPECT_EQ(Read_Name(f, name), 0);  // the empty name
  EXPECT_EQ(std::fgetc(f), EOF);
  std::fclose(f);
  EXPECT_EQ(Write_Name(nullptr, "x"), 1);
  EXPECT_EQ(Write_Delimited_Text(nullptr, "x", '\'', '\''), 1);
}

TEST(ReadDelimitedText, KeepsSizeMinusOneAndSkipsToClose) {
  TextFile t("  'Kellerwand' x 'ab");
  GuardedBuffer<5> b;
  EXPECT_EQ(Read_Delimited_Text(t.f, b.data, 5, '\'', '\''), 4);
  EXPECT_STREQ(b.data, "Kell");
  EXPECT_TRUE(b.Guard_Intact());
  char text[20] = "alt";
  EXPECT_EQ(Read_Delimited_Text(t.f, text, 20, '\'', '\''), 0);  // 'x' is no opening quote
  EXPECT_STREQ(text, "");
  EXPECT_EQ(Read_Delimited_Text(t.f, text, 20, '\'', '\''), 2);  // ends at the end of the stream
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(Read_Delimited_Text(nullptr, text, 20, '\'', '\''), -1);
  EXPECT_EQ(Read_Delimited_Text(t.f, nullptr, 20, '\'', '\''), -1);
  EXPECT_EQ(Read_Delimited_Text(t.f, text, 0, '\'', '\''), -1);
}

TEST(SkipBlanksAndLine, ReturnTheCharacterReadLast) {
  TextFile t(" \t\nA rest of line\nB");
  EXPECT_EQ(Skip_Blanks(t.f), 'A');
  EXPECT_EQ(Skip_Line(t.f), '\n');
  EXPECT_EQ(std::fgetc(t.f), 'B');
  EXPECT_EQ(Skip_Line(t.f), EOF);
}

TEST(FindKeyword, MatchesLineStartAndPassesOverShorterLines) {
  TextFile t("#EC\nkein #EC2\n#EC2 Parameter\nnext\n#EC2\n");
  ASSERT_EQ(Find_Keyword(t.f, "#EC2", 1), 1);
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, t.f), nullptr);
  EXPECT_STREQ(line, "next\n");              // positioned after the found line
  EXPECT_EQ(Find_Keyword(t.f, "#EC2", 0), 1);  // goes on from here: the last line
  EXPECT_EQ(Find_Keyword(t.f, "#EC2", 0), 0);
  EXPECT_EQ(Find_Keyword(t.f, "#EC2", 1), 1);  // rewinds
  EXPECT_EQ(Find_Keyword(t.f, "#EC9", 1), 0);
  EXPECT_EQ(Find_Keyword(t.f, "", 1), 0);
  EXPECT_EQ(Find_Keyword(nullptr, "#EC2", 1), 0);
}

TEST(FindKeyword, ComparesAtMost100Characters) {
  const std::string common(100, 'k');
  const std::string keyword = common + std::string(20, 'q');  // 120 characters
  TextFile t("short\n" + common + "different tail\nafter\n");
  EXPECT_EQ(Find_Keyword(t.f, keyword.c_str(), 1), 1);
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, t.f), nullptr);
  EXPECT_STREQ(line, "after\n");
}

TEST(FindKeywordLine, ReadsTheNumberAfterTheKeyword) {
  TextFile t("# Kopf\n#NAD 17 Deutschland\n#LEER\n");
  int value = -1;
  EXPECT_EQ(Find_Keyword_Line("#NAD", t.f, &value), 1);
  EXPECT_EQ(value, 17);
  value = -1;
  EXPECT_EQ(Find_Keyword_Line("#LEER", t.f, &value), 1);
  EXPECT_EQ(value, -1);  // no number: left as it was
  EXPECT_EQ(Find_Keyword_Line("#LEER", t.f, nullptr), 1);
  EXPECT_EQ(Find_Keyword_Line("#FEHLT", t.f, &value), 0);
  EXPECT_EQ(Find_Keyword_Line("", t.f, &value), 0);
}

TEST(FindKeywordLine, OnlyTheStartOfALongLineCounts) {
  // The keyword 600 characters into a line is not at the start of a line.
  TextFile t(std::string(600, 'x') + "#NAD 5\n#NAD 6\n");
  int value = 0;
  EXPECT_EQ(Find_Keyword_Line("#NAD", t.f, &value), 1);
  EXPECT_EQ(value, 6);
}

TEST(ReadLineNumbers, ParsesUpToTheFirstNonNumber) {
  TextFile t("1 0x10 010 Wort 5\n 1.5\t-3e2 7\r\n\n");
  int ints[5];
  EXPECT_EQ(Read_Line_Ints(t.f, ints, 5), 1);
  const int expected_ints[5] = {1, 16, 8, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(ints[k], expected_ints[k]) << k;

  double d[4];
  EXPECT_EQ(Read_Line_Doubles(t.f, d, 4), 1);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_EQ(d[1], -300.0);
  EXPECT_EQ(d[2], 7.0);
  EXPECT_EQ(d[3], 0.0);

  EXPECT_EQ(Read_Line_Doubles(t.f, d, 2), 1);  // an empty line: all 0
  EXPECT_EQ(d[0], 0.0);
  d[0] = d[1] = 9.0;
  EXPECT_EQ(Read_Line_Doubles(t.f, d, 2), 0);  // end of the stream: all 0
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
}

TEST(ReadLineNumbers, OverLongLineDoesNotSpillIntoTheNextCall) {
  // 250 characters of numbers: the first 199 are parsed, the rest of the line is skipped.
  std::string line;
  while (line.size() < 250) line += "1 ";
  TextFile t(line + "\n2 3\n4 5");  // the last line has no line end
  double d[2];
  EXPECT_EQ(Read_Line_Doubles(t.f, d, 2), 1);
  EXPECT_EQ(d[0], 1.0);
  EXPECT_EQ(Read_Line_Doubles(t.f, d, 2), 1);
  EXPECT_EQ(d[0], 2.0);
  EXPECT_EQ(d[1], 3.0);
  int i[2];
  EXPECT_EQ(Read_Line_Ints(t.f, i, 2), 1);
  EXPECT_EQ(i[0], 4);
  EXPECT_EQ(i[1], 5);
  EXPECT_EQ(Read_Line_Ints(t.f, i, 2), 0);
}

TEST(FieldHelpers, TrimCopyAndPad) {
  char text[16] = "  ab c \t\n";
  EXPECT_EQ(Trim_Text(text, 2), 6);
  EXPECT_STREQ(text, "  ab c");
  EXPECT_EQ(Trim_Text(text, 1), 4);
  EXPECT_STREQ(text, "ab c");
  EXPECT_EQ(Trim_Text(nullptr, 3), 0);

  GuardedBuffer<8> field;
  EXPECT_EQ(Copy_Text_Field("  ab  ", field.data, 8, 3 | 4), 7);
  EXPECT_STREQ(field.data, "ab     ");  // the two letters and five blanks
  EXPECT_TRUE(field.Guard_Intact());

  GuardedBuffer<4> small;
  EXPECT_EQ(Copy_Text_Field("Kellerwand", small.data, 4, 0), 3);
  EXPECT_STREQ(small.data, "Kel");
  EXPECT_TRUE(small.Guard_Intact());
  EXPECT_EQ(Copy_Text_Field(nullptr, small.data, 4, 4), 3);
  EXPECT_STREQ(small.data, "   ");
  EXPECT_EQ(Copy_Text_Field("x", nullptr, 4, 0), 0);
  char untouched[2] = "u";
  EXPECT_EQ(Copy_Text_Field("x", untouched, 0, 4), 0);
  EXPECT_STREQ(untouched, "u");

  EXPECT_STREQ(Pad_Text("Kellerwand", 4), "Kell");
  EXPECT_STREQ(Pad_Text("Kellerwand", 12), "Kellerwand  ");
  EXPECT_EQ(std::strlen(Pad_Text("x", 2000)), 511u);
  EXPECT_STREQ(Pad_Text(nullptr, 2), "  ");

  EXPECT_STREQ(Trim_Blanks("  a b \t "), "a b \t");  // only the blank character is trimmed
  EXPECT_EQ(std::strlen(Trim_Blanks(std::string(600, 'z').c_str())), 511u);
  EXPECT_STREQ(Trim_Blanks(nullptr), "");
}

}  // namespace
