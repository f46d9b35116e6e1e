// Parameter records: head lines and value sets, their exact text form, round trips, reading
// with expected counts, and the memory handling of resize, clear, copy and failed reads.
#include "base/qwt_param.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "base/allocation.h"
#include "text/cp850.h"
#include "base/text_scanner.h"
#include "record_test_files.h"

namespace {

using record_test::Close;
using record_test::Open;
using record_test::TextFile;
using record_test::Written;

// A head that frees itself.
struct Head {
  QWTParam h;
  Head() { Init_QWTParam(&h); }
  ~Head() { Free_QWTParam(&h); }
};
// A value set that frees itself.
struct Values {
  QWTParamValues v;
  Values() { Init_QWTParamValues(&v); }
  ~Values() { Free_QWTParamValues(&v); }
};

std::string Head_Text(const QWTParam& h) {
  return Written([&](FILE* f) { EXPECT_EQ(Write_QWTParam(f, &h), 1); });
}
std::string Values_Text(const QWTParamValues& v) {
  return Written([&](FILE* f) { EXPECT_EQ(Write_QWTParamValues(f, &v), 1); });
}
char* Heap(const char* text) { return QWTStrdup(__FILE__, __LINE__, "null", text); }

TEST(QWTParamHead, LineOfAHeadWithoutText) {
  Head w;
  ASSERT_EQ(Set_QWTParam(0x101, 7, 2, "Wand", &w.h), 1);
  EXPECT_EQ(Head_Text(w.h), "0x101 7 " + Open + "Wand" + Close + " 2 0\n");
}

TEST(QWTParamHead, HeadWithTextIsFollowedByItsBlockAndEndLine) {
  Head w;
  Set_QWTParam(1, 3, 1, nullptr, &w.h);
  Set_QWTParam_Text(Heap("a\nb"), &w.h);
  EXPECT_EQ(Head_Text(w.h), "0x1 3 " + Open + Close + " 1 1\nTXB3\n" + Open + "a\x01" "b" +
                                Close + "\n#EOC\n");
}

// write -> read -> write gives the same bytes, for the names and texts that stress the form.
TEST(QWTParamHead, RoundTripsGiveIdenticalBytes) {
  const std::string longest(NAME_LIMIT, 'n');
  struct Case {
    int type, id, sub;
    const char* name;
    const char* text;
  } cases[] = {
      {0x101, 7, 2, "Wand", nullptr},
      {0x10000001, -5, 0, "Name mit  Blanks ", nullptr},
      {-1, INT_MIN, INT_MAX, nullptr, nullptr},
      {0, 0, 0, "", nullptr},
      {98, 50001, 12, longest.c_str(), nullptr},
      {1, 2, 3, "Erddruck φ'"_cp, "Zeile 1\nZeile 2\n"},
      {1, 2, 3, "leerer Text", ""},
      {4, 5, 6, "langer Text", nullptr},
  };
  const std::string long_text(250, 't');
  cases[7].text = long_text.c_str();
  for (const Case& c : cases) {
    Head w;
    ASSERT_EQ(Set_QWTParam(c.type, c.id, c.sub, c.name, &w.h), 1);
    if (c.text != nullptr) Set_QWTParam_Text(Heap(c.text), &w.h);
    const std::string first = Head_Text(w.h);
    TextFile t(first + "NEXT\n");
    Head r;
    ASSERT_EQ(Read_QWTParam(t.f, &r.h), 1) << first;
    EXPECT_EQ(r.h.type, c.type);
    EXPECT_EQ(r.h.id, c.id);
    EXPECT_EQ(r.h.sub, c.sub);
    EXPECT_STREQ(r.h.text, c.text);
    EXPECT_EQ(Head_Text(r.h), first);
    EXPECT_EQ(t.Rest(), "NEXT\n");
  }
}

// A name of more than 99 characters would leave its rest in the file for the next reader; it
// is written cut to 99, and a long name in a file is read cut without losing step.
TEST(QWTParamHead, OverlongNamesAreCutTo99Characters) {
  Head w;
  const std::string name(150, 'L');
  Set_QWTParam(1, 1, 1, name.c_str(), &w.h);
  EXPECT_EQ(Head_Text(w.h), "0x1 1 " + Open + std::string(99, 'L') + Close + " 1 0\n");

  TextFile t("0x1 1 " + Open + name + Close + " 4 0\n");
  Head r;
  ASSERT_EQ(Read_QWTParam(t.f, &r.h), 1);
  EXPECT_EQ(std::string(r.h.name), std::string(99, 'L'));
  EXPECT_EQ(r.h.sub, 4);
}

// A failed read leaves the caller's head as it was and keeps nothing.
TEST(QWTParamHead, FailedReadsLeaveTheHeadAlone) {
  const std::string good_block = "TXB3\n" + Open + "abc" + Close + "\n";
  const std::string bad[] = {
      "",
      "0x1 2",                                           // truncated head line
      "0x1 2 " + Open + "Wand",                          // name without its end
      "0x1 2 Wand 3 0\n",                                // name without brackets
      "0x1 2 " + Open + "W" + Close + " 3 1\n",          // text announced, file ends
      "0x1 2 " + Open + "W" + Close + " 3 1\n" + good_block,           // missing "#EOC"
      "0x1 2 " + Open + "W" + Close + " 3 1\n" + good_block + "#EOD\n",  // wrong end line
      "0x1 2 " + Open + "W" + Close + " 3 1\nTXB9\n" + Open + "abc" + Close + "\n#EOC\n",
  };
  for (const std::string& bytes : bad) {
    Head r;
    Set_QWTParam(9, 8, 7, "alt", &r.h);
    Set_QWTParam_Text(Heap("alter Text"), &r.h);
    TextFile t(bytes);
    EXPECT_EQ(Read_QWTParam(t.f, &r.h), 0) << bytes;
    EXPECT_EQ(r.h.type, 9);
    EXPECT_EQ(r.h.id, 8);
    EXPECT_EQ(r.h.sub, 7);
    EXPECT_STREQ(r.h.name, "alt");
    EXPECT_STREQ(r.h.text, "alter Text");
  }
}

TEST(QWTParamHead, SettersAndNullHeads) {
  EXPECT_EQ(Init_QWTParam(nullptr), 0);
  EXPECT_EQ(Set_QWTParam(1, 2, 3, "x", nullptr), 0);
  EXPECT_EQ(Set_QWTParam_Text(nullptr, nullptr), 0);
  Free_QWTParam(nullptr);
  EXPECT_EQ(Write_QWTParam(nullptr, nullptr), 0);
  Head w;
  ASSERT_EQ(Set_QWTParam(1, 2, 3, "erster", &w.h), 1);
  ASSERT_EQ(Set_QWTParam(4, 5, 6, "zweiter", &w.h), 1);  // the first name is freed
  EXPECT_STREQ(w.h.name, "zweiter");
  ASSERT_EQ(Set_QWTParam(4, 5, 6, nullptr, &w.h), 1);
  EXPECT_EQ(w.h.name, nullptr);
  char* text = Heap("t");
  EXPECT_EQ(Set_QWTParam_Text(text, &w.h), 1);
  EXPECT_EQ(Set_QWTParam_Text(text, &w.h), 1);  // the same text again is kept, not freed
  EXPECT_EQ(Set_QWTParam_Text(Heap("u"), &w.h), 1);
  EXPECT_STREQ(w.h.text, "u");
  Free_QWTParam(&w.h);
  EXPECT_EQ(w.h.name, nullptr);
  EXPECT_EQ(w.h.text, nullptr);
}

// Ints 1 and 2, no doubles, one string: count line, int line, string line; no double line.
TEST(QWTParamValuesText, ExactForm) {
  Values s;
  ASSERT_EQ(Resize_QWTParamValues(&s.v, 2, 0, 1), 1);
  s.v.ints[0] = 1;
  s.v.ints[1] = 2;
  s.v.strings[0] = Heap("S 1");
  EXPECT_EQ(Values_Text(s.v), "2 0 1\n 1 2\n" + Open + "S 1" + Close + "\n");
  Values empty;
  EXPECT_EQ(Values_Text(empty.v), "0 0 0\n");
  Values doubles;
  Resize_QWTParamValues(&doubles.v, 0, 2, 0);
  doubles.v.doubles[0] = 0.1;
  doubles.v.doubles[1] = -1234567.0;
  EXPECT_EQ(Values_Text(doubles.v), "0 2 0\n 1.000000e-01 -1.234567e+06\n");
}

// A set whose counts were set while its arrays are still null writes count 0.
TEST(QWTParamValuesText, CountsWithoutArraysAreWrittenAsZero) {
  QWTParamValues s{3, 2, 1, nullptr, nullptr, nullptr};
  EXPECT_EQ(Values_Text(s), "0 0 0\n");
  EXPECT_EQ(Check_QWTParamValues_Set(&s), 0);
}

TEST(QWTParamValuesText, RoundTripGivesIdenticalBytes) {
  Values s;
  ASSERT_EQ(Resize_QWTParamValues(&s.v, 4, 5, 6), 1);
  const int ints[] = {0, -1, INT_MIN, INT_MAX};
  const double doubles[] = {-1.234567e-300, 9.999999e+99, 0.0, 1.797693e+308, -4.940656e-324};
  std::memcpy(s.v.ints, ints, sizeof ints);
  std::memcpy(s.v.doubles, doubles, sizeof doubles);
  const std::string longest(NAME_LIMIT, 's');
  const char* strings[] = {"mit  Blanks ", "", nullptr, longest.c_str(), "Gründung"_cp, "x"};
  for (int k = 0; k < 6; ++k)
    if (strings[k] != nullptr) s.v.strings[k] = Heap(strings[k]);
  const std::string first = Values_Text(s.v);
  TextFile t(first + " 77\n");
  Values r;
  ASSERT_EQ(Read_QWTParamValues(t.f, 0, 0, 0, &r.v, 1), 1);
  ASSERT_EQ(r.v.n_int, 4);
  ASSERT_EQ(r.v.n_double, 5);
  ASSERT_EQ(r.v.n_string, 6);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.v.ints[k], ints[k]);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(r.v.doubles[k], doubles[k]);
  EXPECT_STREQ(r.v.strings[0], "mit  Blanks ");
  EXPECT_STREQ(r.v.strings[2], "");  // a null string reads back as an empty copy
  EXPECT_EQ(std::string(r.v.strings[3]), longest);
  EXPECT_EQ(Values_Text(r.v), first);
  int after = 0;
  EXPECT_EQ(std::fscanf(t.f, "%d", &after), 1);
  EXPECT_EQ(after, 77);
}

// Expected counts (2, -1, 0): two counts are read (ints and strings); the doubles are not in
// the file.
TEST(QWTParamValuesRead, NegativeExpectedCountIsNotRead) {
  TextFile t("2 1\n 5 6\n" + Open + "S" + Close + "\nNEXT");
  Values r;
  ASSERT_EQ(Read_QWTParamValues(t.f, 2, -1, 0, &r.v, 0), 1);
  EXPECT_EQ(r.v.n_int, 2);
  EXPECT_EQ(r.v.ints[1], 6);
  EXPECT_EQ(r.v.n_double, 0);
  EXPECT_EQ(r.v.n_string, 0);  // the string is read and dropped
  EXPECT_EQ(r.v.strings, nullptr);
  EXPECT_EQ(t.Rest(), "NEXT");
}

// Flag 0: the expected counts size the set; values beyond it are read and dropped, missing
// ones stay 0 or null.
TEST(QWTParamValuesRead, ExpectedCountsSizeTheSet) {
  TextFile t("3 1 2\n 1 2 3\n 2.5e+00\n" + Open + "a" + Close + "\n" + Open + "b" + Close +
             "\n 42");
  Values r;
  ASSERT_EQ(Read_QWTParamValues(t.f, 2, 3, 1, &r.v, 0), 1);
  ASSERT_EQ(r.v.n_int, 2);
  EXPECT_EQ(r.v.ints[0] + r.v.ints[1], 3);
  ASSERT_EQ(r.v.n_double, 3);
  EXPECT_EQ(r.v.doubles[0], 2.5);
  EXPECT_EQ(r.v.doubles[2], 0.0);
  ASSERT_EQ(r.v.n_string, 1);
  EXPECT_STREQ(r.v.strings[0], "a");
  int after = 0;
  EXPECT_EQ(std::fscanf(t.f, "%d", &after), 1);
  EXPECT_EQ(after, 42);
}

// Damaged value sets: 0, and the set is left empty with nothing allocated.
TEST(QWTParamValuesRead, DamagedSetsFailAndLeaveTheSetEmpty) {
  const std::string bad[] = {
      "",                                              // no counts
      "2 0",                                           // truncated count line
      "3 0 0\n 1 2\n",                                 // count promises more ints
      "0 2 0\n 1.0\n",                                 // more doubles
      "0 0 2\n" + Open + "a" + Close + "\n",           // more strings
      "0 0 1\n" + Open + "ohne Ende",                  // string without its end
      "0 0 1\nkein Name\n",                            // string without brackets
      "1 0 0\n x\n",                                   // no number
  };
  for (const std::string& bytes : bad) {
    TextFile t(bytes);
    Values r;
    EXPECT_EQ(Read_QWTParamValues(t.f, 0, 0, 0, &r.v, 1), 0) << bytes;
    EXPECT_EQ(r.v.n_int + r.v.n_double + r.v.n_string, 0);
    EXPECT_EQ(r.v.ints, nullptr);
    EXPECT_EQ(r.v.doubles, nullptr);
    EXPECT_EQ(r.v.strings, nullptr);
  }
  Values r;
  EXPECT_EQ(Read_QWTParamValues(nullptr, 0, 0, 0, &r.v, 1), 0);
  EXPECT_EQ(Read_QWTParamValues(nullptr, 0, 0, 0, nullptr, 1), 0);
}

TEST(QWTParamValuesMemory, ResizeKeepsValuesZeroesNewEntriesAndFreesDroppedStrings) {
  Values s;
  ASSERT_EQ(Resize_QWTParamValues(&s.v, 2, 1, 3), 1);
  s.v.ints[1] = 5;
  s.v.doubles[0] = 1.5;
  for (int k = 0; k < 3; ++k) s.v.strings[k] = Heap("x");
  ASSERT_EQ(Resize_QWTParamValues(&s.v, 4, 1, 1), 1);  // strings 1 and 2 are freed
  EXPECT_EQ(s.v.ints[1], 5);
  EXPECT_EQ(s.v.ints[3], 0);
  EXPECT_EQ(s.v.doubles[0], 1.5);
  ASSERT_EQ(Resize_QWTParamValues(&s.v, 4, 1, 3), 1);
  EXPECT_STREQ(s.v.strings[0], "x");
  EXPECT_EQ(s.v.strings[1], nullptr);
  EXPECT_EQ(s.v.strings[2], nullptr);
  ASSERT_EQ(Resize_QWTParamValues(&s.v, -3, 0, 0), 1);  // negative counts count as 0
  EXPECT_EQ(s.v.n_int + s.v.n_double + s.v.n_string, 0);
  EXPECT_EQ(s.v.ints, nullptr);
  EXPECT_EQ(s.v.doubles, nullptr);
  EXPECT_EQ(s.v.strings, nullptr);
  EXPECT_EQ(Resize_QWTParamValues(nullptr, 1, 1, 1), 0);
}

TEST(QWTParamValuesMemory, ClearCheckAndCopy) {
  Values s;
  EXPECT_EQ(Check_QWTParamValues_Set(&s.v), 0);
  Resize_QWTParamValues(&s.v, 1, 1, 2);
  EXPECT_EQ(Check_QWTParamValues_Set(&s.v), 0);  // zeros and null strings
  s.v.doubles[0] = -0.5;
  EXPECT_EQ(Check_QWTParamValues_Set(&s.v), 1);
  s.v.doubles[0] = 0;
  s.v.strings[1] = Heap("");
  EXPECT_EQ(Check_QWTParamValues_Set(&s.v), 1);  // a present string counts
  s.v.ints[0] = 3;

  Values c;
  Resize_QWTParamValues(&c.v, 5, 0, 1);
  c.v.strings[0] = Heap("alt");  // freed by the copy
  ASSERT_EQ(Copy_QWTParamValues(&c.v, &s.v), 1);
  EXPECT_EQ(Values_Text(c.v), Values_Text(s.v));
  EXPECT_NE(c.v.strings[1], s.v.strings[1]);  // strings are duplicated
  EXPECT_EQ(Copy_QWTParamValues(&c.v, &c.v), 1);
  EXPECT_EQ(Values_Text(c.v), Values_Text(s.v));

  Clear_QWTParamValues(&s.v);
  EXPECT_EQ(s.v.n_int, 1);
  EXPECT_EQ(s.v.n_string, 2);
  EXPECT_EQ(s.v.ints[0], 0);
  EXPECT_EQ(s.v.strings[1], nullptr);
  EXPECT_EQ(Check_QWTParamValues_Set(&s.v), 0);

  ASSERT_EQ(Copy_QWTParamValues(&c.v, nullptr), 1);  // a null source empties
  EXPECT_EQ(Values_Text(c.v), "0 0 0\n");
  EXPECT_EQ(Copy_QWTParamValues(nullptr, &s.v), 0);
  EXPECT_EQ(Init_QWTParamValues(nullptr), 0);
  EXPECT_EQ(Write_QWTParamValues(nullptr, &s.v), 0);
}

}  // namespace
