// Versioned records: the version line, typed fields, defaults for fields newer than the
// record, refusal of records newer than the program, and the version state after failures.
#include "base/versioned_record.h"

#include <gtest/gtest.h>
#include "base/reset_fixture.h"

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "qwt/message_log.h"
#include "record_test_files.h"

namespace {

using record_test::TextFile;

const char* const Refusal = "Alte Programmversion -> kann Daten nicht lesen!";

class VersionedRecord : public base_test::BaseResetTest {
 protected:
  void SetUp() override {
    BaseResetTest::SetUp();
    QWT_Clear_Message_Log();
  }
  void TearDown() override { BaseResetTest::TearDown(); }
};

// One record of every kind of field, with the values that stress its form.
struct Fields {
  char flag = 'j';
  char blank = ' ';
  double small = -1.234567e-300;
  double large = 9.999999e+99;
  double largest = DBL_MAX;
  double exact = 0.1;
  int lowest = INT_MIN;
  int highest = INT_MAX;
  std::string word = std::string(VERSIONED_TEXT_LIMIT, 'w');
  std::string with_blanks = "Schicht 1  oben ";
  std::string empty;
  std::string longest = std::string(120, 'a') + " " + std::string(133, 'b');  // 254 characters
  std::string cp850 = "Böschung β = 30°"_cp;
};

std::string Write_Record(double version, const Fields& v) {
  TextFile t;
  EXPECT_EQ(Write_Data_Version(t.f, version), 0);
  EXPECT_EQ(Write_Typed_Field(&v.flag, 'c'), 0);
  EXPECT_EQ(Write_Typed_Field(&v.blank, 'c'), 0);
  EXPECT_EQ(Write_Field_Newline(), 0);
  for (const double* d : {&v.small, &v.large, &v.largest, &v.exact})
    EXPECT_EQ(Write_Typed_Field(d, 'd'), 0);
  EXPECT_EQ(Write_Typed_Field(&v.lowest, 'i'), 0);
  EXPECT_EQ(Write_Typed_Field(&v.highest, 'i'), 0);
  EXPECT_EQ(Write_Field_Newline(), 0);
  EXPECT_EQ(Write_Typed_Field(v.word.c_str(), 's'), 0);
  for (const std::string* s : {&v.with_blanks, &v.empty, &v.longest, &v.cp850})
    EXPECT_EQ(Write_Typed_Field(s->c_str(), 't'), 0);
  EXPECT_EQ(Write_Field_Newline(), 0);
  return t.Bytes();
}

Fields Read_Record(FILE* f, double program_version) {
  Fields v;
  EXPECT_EQ(Check_Data_Version(f, program_version), 0);
  EXPECT_EQ(Read_Versioned_Field(&v.flag, 'c', 1.0, 0), 0);
  EXPECT_EQ(Read_Versioned_Field(&v.blank, 'c', 1.0, 0), 0);
  for (double* d : {&v.small, &v.large, &v.largest, &v.exact})
    EXPECT_EQ(Read_Versioned_Field(d, 'd', 1.0, 0), 0);
  EXPECT_EQ(Read_Versioned_Field(&v.lowest, 'i', 1.0, 0), 0);
  v.highest = Read_Versioned_Int(1.0, 0);
  char text[VERSIONED_TEXT_SIZE];
  for (std::string* s : {&v.word}) {
    EXPECT_EQ(Read_Versioned_Field(text, 's', 1.0, 0), 0);
    *s = text;
  }
  for (std::string* s : {&v.with_blanks, &v.empty, &v.longest, &v.cp850}) {
    EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 0);
    *s = text;
  }
  return v;
}

TEST_F(VersionedRecord, ExactFormOfVersionLineAndFields) {
  TextFile t;
  ASSERT_EQ(Write_Data_Version(t.f, 1.27), 0);
  const char c = ' ';
  const double d = 1.5;
  const int i = -3;
  EXPECT_EQ(Write_Typed_Field(&c, 'c'), 0);
  EXPECT_EQ(Write_Typed_Field(&d, 'd'), 0);
  EXPECT_EQ(Write_Typed_Field(&i, 'i'), 0);
  EXPECT_EQ(Write_Typed_Field("Ton", 's'), 0);
  EXPECT_EQ(Write_Typed_Field("a b", 't'), 0);
  EXPECT_EQ(Write_Typed_Field("", 't'), 0);
  EXPECT_EQ(Write_Field_Newline(), 0);
  EXPECT_EQ(t.Bytes(),
            " 1.270000  # Datenversionsnummer\n"
            " \x8C  1.500000e+00  -3  Ton  a\x8C" "b  !\xA7$%&/()=? \n");
}

// write -> read -> write gives the same bytes; the values come back as written.
TEST_F(VersionedRecord, RoundTripGivesIdenticalBytes) {
  const Fields original;
  const std::string first = Write_Record(1.27, original);
  TextFile t(first);
  const Fields read = Read_Record(t.f, 1.27);
  EXPECT_EQ(read.flag, 'j');
  EXPECT_EQ(read.blank, ' ');
  EXPECT_EQ(read.small, -1.234567e-300);
  EXPECT_EQ(read.large, 9.999999e+99);
  EXPECT_EQ(read.lowest, INT_MIN);
  EXPECT_EQ(read.highest, INT_MAX);
  EXPECT_EQ(read.word, original.word);
  EXPECT_EQ(read.with_blanks, original.with_blanks);
  EXPECT_EQ(read.empty, "");
  EXPECT_EQ(read.longest, original.longest);
  EXPECT_EQ(read.cp850, original.cp850);
  EXPECT_EQ(Write_Record(1.27, read), first);
}

TEST_F(VersionedRecord, TextsAreCutTo254Characters) {
  const std::string too_long(300, 'x');
  TextFile t;
  Write_Data_Version(t.f, 1.0);
  EXPECT_EQ(Write_Typed_Field(too_long.c_str(), 't'), 0);
  EXPECT_EQ(Write_Typed_Field(too_long.c_str(), 's'), 0);
  TextFile r(t.Bytes());
  ASSERT_EQ(Check_Data_Version(r.f, 1.0), 0);
  char text[VERSIONED_TEXT_SIZE];
  for (char kind : {'t', 's'}) {
    EXPECT_EQ(Read_Versioned_Field(text, kind, 1.0, 0), 0);
    EXPECT_EQ(std::string(text), std::string(254, 'x'));
  }
}

// A destination smaller than the stored text keeps what fits; the rest of the text is
// skipped, so the next field is still read from its own place.
TEST_F(VersionedRecord, SmallDestinationKeepsWhatFitsAndStaysInStep) {
  TextFile t(" 1.0\n Ein\x8Clanger\x8CName  42 \n");
  ASSERT_EQ(Check_Data_Version(t.f, 1.0), 0);
  char name[8];
  EXPECT_EQ(Read_Versioned_Field(name, 't', 1.0, 0, sizeof name), 0);
  EXPECT_STREQ(name, "Ein lan");
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 42);
}

TEST_F(VersionedRecord, OneBlankAndTheMarkerReadBackEmpty) {
  TextFile w;
  Write_Data_Version(w.f, 1.0);
  EXPECT_EQ(Write_Typed_Field(" ", 't'), 0);
  EXPECT_EQ(Write_Typed_Field("", 't'), 0);
  EXPECT_EQ(w.Bytes(), " 1.000000  # Datenversionsnummer\n \x8C  !\xA7$%&/()=? ");
  TextFile r(w.Bytes());
  ASSERT_EQ(Check_Data_Version(r.f, 1.0), 0);
  char text[VERSIONED_TEXT_SIZE] = "alt";
  EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 0);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "alt");
  EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 0);
  EXPECT_STREQ(text, "");
}

// A record of version 1.20 read by fields that exist since 1.25: defaults, nothing read; the
// next field (since 1.0) is read where the record's data continue.
TEST_F(VersionedRecord, FieldsNewerThanTheRecordTakeTheirDefaults) {
  TextFile t(" 1.200000  # Datenversionsnummer\n 17  2.5e+00 \n");
  ASSERT_EQ(Check_Data_Version(t.f, 1.27), 0);
  EXPECT_DOUBLE_EQ(Get_Data_Version(), 1.2);
  struct IntCase {
    double value;
    int expected;  // rounded half away from zero
  } ints[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.5, -1}, {7.0, 7}, {1e12, INT_MAX}};
  for (const IntCase& c : ints) {
    int i = 99;
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.25, c.value), 0);
    EXPECT_EQ(i, c.expected) << c.value;
    EXPECT_EQ(Read_Versioned_Int(1.25, c.value), c.expected) << c.value;
  }
  double d = 0;
  EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.25, 0.35), 0);
  EXPECT_EQ(d, 0.35);
  char c = 'x';
  EXPECT_EQ(Read_Versioned_Field(&c, 'c', 1.25, 0), 0);
  EXPECT_EQ(c, '\0');
  char text[VERSIONED_TEXT_SIZE] = "alt";
  for (char kind : {'s', 't'}) {
    EXPECT_EQ(Read_Versioned_Field(text, kind, 1.21, 0), 0);
    EXPECT_STREQ(text, "");
  }
  // The record's own fields follow untouched.
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 17);
  EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.2, 0), 0);  // since exactly the record's version
  EXPECT_EQ(d, 2.5);
}

TEST_F(VersionedRecord, CommentsBetweenFieldsAreSkipped) {
  const std::string long_comment = "# " + std::string(400, 'k') + " 99\n";  // longer than 298
  TextFile t("# Kopf\n 1.1  # Datenversionsnummer\n 5\n# Schicht 2\n\t6\n" + long_comment +
             " 7\n");
  ASSERT_EQ(Check_Data_Version(t.f, 1.27), 0);
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 5);
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 6);
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 7);
}

TEST_F(VersionedRecord, RecordNewerThanTheProgramIsRefused) {
  TextFile t(" 1.280000  # Datenversionsnummer\n 5 \n");
  EXPECT_EQ(Check_Data_Version(t.f, 1.27), 2);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], Refusal);
}

// After a failed open the state is balanced: depth 0, no record open, so field reads fail
// instead of reading foreign data; the next record opens normally.
TEST_F(VersionedRecord, StateIsBalancedAfterAFailedOpen) {
  struct Case {
    const char* bytes;
    int result;
  } cases[] = {{" 1.28 5\n", 2}, {" abc 5\n", 1}, {"", 1}, {"# nur Kommentar\n", 1}};
  for (const Case& c : cases) {
    QWT_Clear_Message_Log();
    TextFile t(c.bytes);
    EXPECT_EQ(Check_Data_Version(t.f, 1.27), c.result) << c.bytes;
    EXPECT_EQ(Data_Version_State().depth, 0);
    EXPECT_EQ(Data_Version_State().read_stream, nullptr);
    EXPECT_EQ(QWT_Message_Log().size(), c.result == 2 ? 1u : 0u);
    int i = 0, error = 0;
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.0, 0), 1);
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 9.0, 4), 1);  // even a default needs an open record
    EXPECT_EQ(Read_Versioned_Int(1.0, 0, &error), 1);
    EXPECT_EQ(error, 1);

    TextFile good(" 1.1 8\n");
    EXPECT_EQ(Check_Data_Version(good.f, 1.27), 0);
    EXPECT_EQ(Read_Versioned_Int(1.0, 0), 8);
  }
  EXPECT_EQ(Check_Data_Version(nullptr, 1.27), 1);
}

TEST_F(VersionedRecord, VersionMinusOne) {
  TextFile t(" -1.000000  # Datenversionsnummer\n");
  EXPECT_EQ(Check_Data_Version(t.f, 1.27), -1);
  EXPECT_EQ(Get_Data_Version(), -1.0);
}

// A record cut short: the fields beyond its end report the failure.
TEST_F(VersionedRecord, TruncatedRecordReportsUnreadableFields) {
  TextFile t(" 1.1\n 5  2.5");
  ASSERT_EQ(Check_Data_Version(t.f, 1.27), 0);
  int error = 1;
  EXPECT_EQ(Read_Versioned_Int(1.0, 0, &error), 5);
  EXPECT_EQ(error, 0);
  double d = 0;
  EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.0, 0), 0);
  char text[VERSIONED_TEXT_SIZE] = "alt";
  EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 1);
  EXPECT_STREQ(text, "");
  char c = 0;
  EXPECT_EQ(Read_Versioned_Field(&c, 'c', 1.0, 0), 1);
  EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.0, 0), 1);
  EXPECT_EQ(Read_Versioned_Int(1.0, 0, &error), 1);
  EXPECT_EQ(error, 1);
}

TEST_F(VersionedRecord, ReadingAWordWhereANumberBelongsFails) {
  TextFile t(" 1.1\n Ton \n");
  ASSERT_EQ(Check_Data_Version(t.f, 1.27), 0);
  double d = 0;
  EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.0, 0), 1);
  EXPECT_EQ(Read_Versioned_Field(&d, 'x', 1.0, 0), 1);  // unknown kind
  EXPECT_EQ(Read_Versioned_Field(nullptr, 'd', 1.0, 0), 1);
}

// Values the reader could not give back are refused, and nothing is written for them.
TEST_F(VersionedRecord, WriterRefusesValuesThatCannotBeReadBack) {
  TextFile t;
  ASSERT_EQ(Write_Data_Version(t.f, 1.0), 0);
  const std::string head = t.Bytes();
  std::fseek(t.f, 0, SEEK_END);
  const char hash = '#', line_feed = '\n';
  EXPECT_EQ(Write_Typed_Field(&hash, 'c'), 1);
  EXPECT_EQ(Write_Typed_Field(&line_feed, 'c'), 1);
  for (const char* word : {"", "zwei Worte", "Tab\there", "#1"})
    EXPECT_EQ(Write_Typed_Field(word, 's'), 1) << word;
  EXPECT_EQ(Write_Typed_Field("#1 oben", 't'), 1);
  EXPECT_EQ(Write_Typed_Field("x", 'x'), 1);
  EXPECT_EQ(Write_Typed_Field(nullptr, 'i'), 1);
  EXPECT_EQ(t.Bytes(), head);

  Reset_Data_Version_Stack();  // no record being written
  const int i = 1;
  EXPECT_EQ(Write_Typed_Field(&i, 'i'), 1);
  EXPECT_EQ(Write_Field_Newline(), 1);
  EXPECT_EQ(Write_Data_Version(nullptr, 1.0), 1);
}

// Other white space inside a 't' text is stored like a blank, so the text stays one word.
TEST_F(VersionedRecord, TabsAndLineFeedsInATextBecomeBlanks) {
  TextFile w;
  Write_Data_Version(w.f, 1.0);
  EXPECT_EQ(Write_Typed_Field("a\tb\nc", 't'), 0);
  const int i = 4;
  EXPECT_EQ(Write_Typed_Field(&i, 'i'), 0);
  TextFile r(w.Bytes());
  ASSERT_EQ(Check_Data_Version(r.f, 1.0), 0);
  char text[VERSIONED_TEXT_SIZE];
  EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 0);
  EXPECT_STREQ(text, "a b c");
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 4);
}

}  // namespace
