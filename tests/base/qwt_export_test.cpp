// Export blocks: sections, objects with and without type and comment, the header object of
// the current object, the reused block end, round trips and a whole listing in ".EX2".
#include "base/qwt_export.h"

#include <gtest/gtest.h>
#include "base/reset_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/allocation.h"
#include "base/text_scanner.h"
#include "base/working_files.h"
#include "qwt/shell.h"
#include "record_test_files.h"

namespace {

using record_test::Close;
using record_test::Open;
using record_test::TextFile;
using record_test::Written;

// Clears the QWT_ environment variables the header reads, so the header strings come only from
// what a test sets. It also resets the application number before and after each test, so no test
// sees a number left by another.
class ExportBlocks : public base_test::BaseResetTest {
 protected:
  void SetUp() override {
    BaseResetTest::SetUp();
    // A variable left over from the shell would otherwise appear among the header strings and
    // break the expected header text.
    for (const char* name : {"QWT_OBJECT_ID", "QWT_FILERNAME", "QWT_BASICNAME", "QWT_SUFFIXNAME",
                             "QWT_PROGRAMNAME", "QWT_PROGRAMSTRING", "QWT_VERSIONSTRING",
                             "QWT_APPLICATION"})
      ::unsetenv(name);
    QWT_Reset_Application_Number();
  }
  void TearDown() override {
    QWT_Reset_Application_Number();
    BaseResetTest::TearDown();
  }
};

// Gives the bytes Write_QWTExportParam puts into an empty stream, and checks that the write
// reports 1.
std::string Object_Text(const QWTExportParam* o) {
  return Written([&](FILE* f) { EXPECT_EQ(Write_QWTExportParam(f, o), 1); });
}
// Texts stored into objects are heap copies made with QWTStrdup, because the objects' free
// functions release them.
char* Heap_Text(const char* text) { return QWTStrdup(__FILE__, __LINE__, "null", text); }

TEST_F(ExportBlocks, SectionKeywords) {
  const char* expected[] = {"#DXP_??????", "#DXP_HEADER", "#DXP_EINWNCHW", "#DXP_OBJECTS",
                            "#DXP_PARAM", "#DXP_??????"};
  // Index 1 to 4 gives a named section keyword, and 0 or 5 gives the unknown keyword; each keyword
  // is written between two newlines.
  for (int index = 0; index <= 5; ++index)
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Write_QWTExportSection(f, index), 1); }),
              "\n" + std::string(expected[index]) + "\n");
  // An index past 5, here 7, also writes the unknown keyword, and a null stream writes nothing and
  // returns 0.
  EXPECT_EQ(Written([](FILE* f) { Write_QWTExportSection(f, 7); }), "\n#DXP_??????\n");
  EXPECT_EQ(Write_QWTExportSection(nullptr, 1), 0);
}

TEST_F(ExportBlocks, ObjectWithoutTypeValuesOrComment) {
  QWTExportParam* o = Create_QWTExportParam(0x20, 4, 1, "Nachweis 1", 0, nullptr);
  ASSERT_NE(o, nullptr);
  // The head line holds the hex type, the id, the bracketed name, the sub and a 0, and the second
  // line holds the payload word. With no payload that word is 0, followed by the empty value
  // counts "0 0 0".
  EXPECT_EQ(Object_Text(o), "\n0x20 4 " + Open + "Nachweis 1" + Close + " 1 0\n0\n0 0 0\n");
  Free_QWTExportParam(o);
}

TEST_F(ExportBlocks, ObjectOfTypeOneWithComment) {
  QWTExportParam* o = Create_QWTExportParam(5, 3, 1, "Punkt", 1, nullptr);
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->type, &QWTExportValues_Type);
  auto* payload = static_cast<QWTExportValues*>(o->payload);
  ASSERT_NE(payload, nullptr);
  payload->flags = 1;
  ASSERT_EQ(Resize_QWTParamValues(&payload->values, 2, 1, 0), 1);
  payload->values.ints[0] = 4;
  payload->values.ints[1] = 5;
  payload->values.doubles[0] = 1.5;
  o->comment = Heap_Text("ab\nc");
  // 268435457 is 0x10000001, payload kind 1 in the low bits with bit 28 set. The comment "ab\nc"
  // has 4 bytes, hence TXB4, and its newline is written as byte 0x01. After the comment end come
  // the flags 1, the value counts "2 1 0", the ints, the double in %e form, and the object end.
  EXPECT_EQ(Object_Text(o), "\n0x5 3 " + Open + "Punkt" + Close + " 1 0\n268435457\n0 0 0\n"
                            "TXB4\n" + Open + "ab\x01" "c" + Close + "\n#DXP_OBJECT_EOC\n"
                            "1\n2 1 0\n 4 5\n 1.500000e+00\n\n#DXP_OBJECT_EOD\n");
  Free_QWTExportParam(o);
}

TEST_F(ExportBlocks, PayloadWithoutValueFlagWritesOnlyItsFlags) {
  QWTExportParam* o = Create_QWTExportParam(5, 3, 1, "P", 1, nullptr);
  ASSERT_NE(o, nullptr);
  static_cast<QWTExportValues*>(o->payload)->flags = 2;
  // With flags 2 the payload writes only its flags, with no value counts. Here the payload word is
  // plain 1, without bit 28.
  EXPECT_EQ(Object_Text(o), "\n0x5 3 " + Open + "P" + Close + " 1 0\n1\n0 0 0\n2\n\n#DXP_OBJECT_EOD\n");
  Free_QWTExportParam(o);
}

// The block end is one object for the process; its id follows the caller.
TEST_F(ExportBlocks, BlockEndIsReusedWithTheNewId) {
  const std::string end = Open + "End_Of_QWTExportBlock" + Close;
  EXPECT_EQ(Written([](FILE* f) {
              EXPECT_EQ(Write_QWTExportEnd(f, 1), 1);
              EXPECT_EQ(Write_QWTExportEnd(f, 2), 1);
            }),
            "\n0x1 1 " + end + " -1 0\n0\n0 0 0\n\n0x1 2 " + end + " -1 0\n0\n0 0 0\n");
  EXPECT_EQ(Write_QWTExportEnd(nullptr, 3), 0);
}

TEST_F(ExportBlocks, HeaderTakesTheCurrentObjectsStrings) {
  ::setenv("QWT_OBJECT_ID", "4711", 1);
  ::setenv("QWT_FILERNAME", "Projekt A", 1);
  ::setenv("QWT_PROGRAMSTRING", "KW45", 1);
  ::setenv("QWT_VERSIONSTRING", "3.1", 1);
  QWTExportParam* h = Create_QWTExportHeader();
  ASSERT_NE(h, nullptr);
  // The header is type 2, id 1, sub 0. Its third int, 4711, comes from QWT_OBJECT_ID.
  EXPECT_EQ(h->head.type, 2);
  EXPECT_EQ(h->head.id, 1);
  EXPECT_EQ(h->head.sub, 0);
  EXPECT_STREQ(h->head.name, "QWTExportObject_Header");
  ASSERT_EQ(h->values.n_int, 3);
  EXPECT_EQ(h->values.ints[0], 1);
  EXPECT_EQ(h->values.ints[1], 56);
  EXPECT_EQ(h->values.ints[2], 4711);
  // The six strings are filled by position: 0 from QWT_FILERNAME, 4 from QWT_PROGRAMSTRING and 5
  // from QWT_VERSIONSTRING.
  ASSERT_EQ(h->values.n_string, 6);
  EXPECT_STREQ(h->values.strings[0], "Projekt A");
  EXPECT_EQ(h->values.strings[1], nullptr);  // not given: stays null
  EXPECT_EQ(h->values.strings[3], nullptr);
  EXPECT_STREQ(h->values.strings[4], "KW45");
  EXPECT_STREQ(h->values.strings[5], "3.1");
  const std::string text = Object_Text(h);
  // Null strings are written as empty bracketed strings, so the text cannot tell null from empty.
  EXPECT_EQ(text, "\n0x2 1 " + Open + "QWTExportObject_Header" + Close + " 0 0\n0\n3 0 6\n"
                  " 1 56 4711\n" + Open + "Projekt A" + Close + "\n" + Open + Close + "\n" +
                  Open + Close + "\n" + Open + Close + "\n" + Open + "KW45" + Close + "\n" +
                  Open + "3.1" + Close + "\n");
  Free_QWTExportParam(h);
  // Without an object the header is made, written and freed.
  EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Write_QWTExportHeader(f, nullptr), 1); }), text);
  EXPECT_EQ(Write_QWTExportHeader(nullptr, nullptr), 0);
}

// write -> read -> write gives the same bytes for every shape of object.
TEST_F(ExportBlocks, RoundTripsGiveIdenticalBytes) {
  // A name of exactly NAME_LIMIT characters tests the longest name that round-trips.
  const std::string longest(NAME_LIMIT, 'e');
  struct Case {
    const char* name;
    int kind;
    int flags;
    const char* comment;
  } cases[] = {
      {"ohne alles", 0, 0, nullptr},
      {"", 0, 0, "Kommentar\nmit zwei Zeilen"},
      {longest.c_str(), 1, 1, nullptr},
      {"mit  Blanks ", 1, 1, "K"},
      {"Flags ohne Werte", 1, 6, ""},
  };
  for (const Case& c : cases) {
    QWTExportParam* o = Create_QWTExportParam(0x10000003, 12, 2, c.name, c.kind, nullptr);
    ASSERT_NE(o, nullptr);
    // The doubles -1.234567e-300 and 9.999999e+99 have exactly the seven significant digits that
    // %e with six decimals keeps. A reread double therefore prints to the same text.
    Resize_QWTParamValues(&o->values, 1, 2, 1);
    o->values.ints[0] = -7;
    o->values.doubles[0] = -1.234567e-300;
    o->values.doubles[1] = 9.999999e+99;
    o->values.strings[0] = Heap_Text("Wert  A");
    if (c.comment != nullptr) o->comment = Heap_Text(c.comment);
    if (c.kind == 1) {
      auto* p = static_cast<QWTExportValues*>(o->payload);
      p->flags = c.flags;
      // Payload string 0 stays null and is written empty, yet the rewritten bytes still match.
      Resize_QWTParamValues(&p->values, 0, 1, 2);
      p->values.doubles[0] = 1.000001e-5;
      p->values.strings[1] = Heap_Text(longest.c_str());
    }
    const std::string first = Object_Text(o);
    Free_QWTExportParam(o);

    // The trailing section keyword shows that the reader stops right after the object and leaves
    // the next section's line in the stream.
    TextFile t(first + "\n#DXP_PARAM\n");
    QWTExportParam* r = Read_QWTExportParam(t.f);
    ASSERT_NE(r, nullptr) << first;
    // The STREQ check passes a null comment only against null, so an empty comment must come back
    // as an empty string, not null.
    EXPECT_STREQ(r->comment, c.comment);
    EXPECT_EQ(Object_Text(r), first);
    Free_QWTExportParam(r);
    EXPECT_EQ(t.Rest(), "\n#DXP_PARAM\n");
  }
}

// Damaged objects are refused as a whole, with nothing kept.
TEST_F(ExportBlocks, DamagedObjectsAreRefused) {
  QWTExportParam* o = Create_QWTExportParam(5, 3, 1, "P", 1, nullptr);
  auto* p = static_cast<QWTExportValues*>(o->payload);
  p->flags = 1;
  Resize_QWTParamValues(&p->values, 3, 0, 0);
  o->comment = Heap_Text("Kommentar");
  // The good text has the value counts "3 0 0" with ints " 0 0 0", and "Kommentar" has 9 bytes,
  // giving TXB9. Each bad variant below changes one part of it.
  const std::string good = Object_Text(o);
  Free_QWTExportParam(o);
  auto without = [&](const std::string& part) {
    std::string s = good;
    s.erase(s.find(part), part.size());
    return s;
  };
  auto replaced = [&](const std::string& part, const std::string& by) {
    std::string s = good;
    s.replace(s.find(part), part.size(), by);
    return s;
  };
  const std::string bad[] = {
      good.substr(0, good.size() / 2),                       // truncated file
      without("#DXP_OBJECT_EOD\n"),                          // missing end line
      without("#DXP_OBJECT_EOC\n"),                          // missing comment end
      replaced("3 0 0\n 0 0 0\n", "5 0 0\n 0 0 0\n"),        // count promises more values
      replaced("TXB9\n", "TXB90\n"),                         // comment length promises more
      replaced("268435457", "268435463"),                    // unknown payload type 7
  };
  for (const std::string& bytes : bad) {
    TextFile t(bytes);
    // Every variant must return null, without a partly read object.
    EXPECT_EQ(Read_QWTExportParam(t.f), nullptr) << bytes;
  }
  EXPECT_EQ(Read_QWTExportParam(nullptr), nullptr);
}

TEST_F(ExportBlocks, CreateAndFree) {
  // Kind 1 with a payload of the caller's: the object takes it.
  auto* payload = static_cast<QWTExportValues*>(Create_QWTExportValues(nullptr));
  // Create_QWTExportValues with a null object gives no payload.
  EXPECT_EQ(payload, nullptr);  // asked without an object: none
  // This object exists only to give Create_QWTExportValues an object; it is freed at the end.
  QWTExportParam* holder = Create_QWTExportParam(1, 1, 1, nullptr, 0, nullptr);
  payload = static_cast<QWTExportValues*>(Create_QWTExportValues(holder));
  ASSERT_NE(payload, nullptr);
  // For kind 1 a payload passed in is kept as the object's payload rather than a new one being
  // made.
  QWTExportParam* o = Create_QWTExportParam(1, 2, 3, "x", 1, payload);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->payload, payload);
  Free_QWTExportParam(o);  // frees the payload through its type
  // Other kinds: no type, the payload stays the caller's.
  int mine = 5;
  // For kind 0 the pointer is stored without a type. It is neither written, as the text shows, nor
  // freed, so mine still holds 5 afterwards.
  QWTExportParam* u = Create_QWTExportParam(1, 2, 3, "y", 0, &mine);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->type, nullptr);
  EXPECT_EQ(Object_Text(u), "\n0x1 2 " + Open + "y" + Close + " 3 0\n0\n0 0 0\n");
  Free_QWTExportParam(u);
  EXPECT_EQ(mine, 5);
  Free_QWTExportParam(holder);
  // Null objects and streams give 0 from the writers and no action from the free functions.
  Free_QWTExportParam(nullptr);
  EXPECT_EQ(Write_QWTExportParam(nullptr, nullptr), 0);
  EXPECT_EQ(Write_QWTExportValues(nullptr, nullptr, nullptr), 0);
  Free_QWTExportValues(nullptr, nullptr);
}

// The layout of a run's export listing, written into the working file ".EX2" and read back
// section by section.
TEST_F(ExportBlocks, ListingInTheWorkingFile) {
  namespace filesys = std::filesystem;
  const filesys::path old_dir = filesys::current_path();
  // A directory per process id keeps concurrent runs apart; the prefixed file is created in the
  // current directory.
  const filesys::path dir = filesys::temp_directory_path() / ("kw_export_" + std::to_string(::getpid()));
  filesys::remove_all(dir);
  filesys::create_directories(dir);
  filesys::current_path(dir);
  // With prefix B17 and EXPORT_FILE_SUFFIX, the file checked below is "B17.EX2".
  Set_File_Prefix("B17");

  FILE* f = Open_Prefixed_File(EXPORT_FILE_SUFFIX, "w");
  ASSERT_NE(f, nullptr);
  QWTExportParam* point = Create_QWTExportParam(3, 1, 0, "Punkt 1", 1, nullptr);
  static_cast<QWTExportValues*>(point->payload)->flags = 1;
  EXPECT_EQ(Write_QWTExportSection(f, EXPORT_HEADER), 1);
  EXPECT_EQ(Write_QWTExportHeader(f, nullptr), 1);
  EXPECT_EQ(Write_QWTExportEnd(f, 1), 1);
  EXPECT_EQ(Write_QWTExportSection(f, EXPORT_EINWNCHW), 1);
  EXPECT_EQ(Write_QWTExportEnd(f, 2), 1);
  EXPECT_EQ(Write_QWTExportSection(f, EXPORT_OBJECTS), 1);
  EXPECT_EQ(Write_QWTExportParam(f, point), 1);
  EXPECT_EQ(Write_QWTExportEnd(f, 3), 1);
  EXPECT_EQ(Write_QWTExportSection(f, EXPORT_PARAM), 1);
  EXPECT_EQ(Write_QWTExportParam(f, point), 1);
  std::fclose(f);
  Free_QWTExportParam(point);

  ASSERT_TRUE(filesys::exists("B17.EX2"));
  FILE* in = std::fopen("B17.EX2", "r");
  ASSERT_NE(in, nullptr);
  const char* sections[] = {"#DXP_HEADER", "#DXP_EINWNCHW", "#DXP_OBJECTS", "#DXP_PARAM"};
  // The header section holds the header plus its end, and the objects section holds the point plus
  // its end. The other two sections hold a single object each.
  const int objects_in[] = {2, 1, 2, 1};  // including each section's block end
  int end_ids = 0;
  for (int s = 0; s < 4; ++s) {
    char word[32];
    // " %31s" skips whitespace and reads the section keyword into the 32-byte buffer.
    ASSERT_EQ(std::fscanf(in, " %31s", word), 1);
    EXPECT_STREQ(word, sections[s]);
    for (int k = 0; k < objects_in[s]; ++k) {
      QWTExportParam* r = Read_QWTExportParam(in);
      ASSERT_NE(r, nullptr) << sections[s];
      // Block ends are recognised by sub -1, so the sum 1 + 2 + 3 = 6 shows that each end was read
      // once.
      if (r->head.sub == -1) end_ids += r->head.id;
      Free_QWTExportParam(r);
    }
  }
  EXPECT_EQ(end_ids, 1 + 2 + 3);
  // Skip_Blanks returning EOF shows that nothing follows the last object.
  EXPECT_EQ(Skip_Blanks(in), EOF);
  std::fclose(in);

  // The prefix and directory are restored before the temporary directory is removed.
  Set_File_Prefix(nullptr);
  filesys::current_path(old_dir);
  filesys::remove_all(dir);
}

}  // namespace
