// The member-section record: defaults, its text form (written, read back and written again
// byte for byte), damaged text, cutting tapered members and completion from the profile table.
#include "section/member_section_record.h"

#include <gtest/gtest.h>
#include "section/reset_fixture.h"
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "section/steel_profile_lookup.h"
#include "section/steel_profile_table.h"

namespace {

std::string Text_Of(const QsRecord& r) {
  FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(Write_QsRecord(f, &r), 1);
  std::string s(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
  std::fclose(f);
  return s;
}

// 1 and the record read from the text, or the reader's result.
int Read_From(const std::string& text, QsRecord* r) {
  FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int ok = Read_QsRecord(f, r);
  std::fclose(f);
  return ok;
}

QsRecord Default() {
  QsRecord r;
  EXPECT_EQ(Init_QsRecord(&r), 1);
  return r;
}

const std::string Default_Text =
    "0 5 110\n"
    " 0 5 32 0 0 311 0 0 0 7319\n"
    " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    "\xAEIPE300\xAF\n"
    "0\n";

TEST(MemberSectionRecord, DefaultsAndTheirText) {
  const QsRecord r = Default();
  EXPECT_EQ(r.kind, 0);
  EXPECT_STREQ(r.name, "IPE300");
  EXPECT_EQ(r.profile, nullptr);
  EXPECT_EQ(Text_Of(r), Default_Text);
  EXPECT_EQ(Init_QsRecord(nullptr), 0);
}

TEST(MemberSectionRecord, TextRoundTripIsByteForByte) {
  QsRecord r = Default();
  r.kind = 9;
  r.kind_params[0] = -3;
  r.flags[QS_FLAG_TAPERED] = 1;
  r.flags[QS_FLAG_USER_VALUES] = 1;
  for (int i = 0; i < 10; ++i) {
    r.general[i] = -1.5 * i + 0.1234567;
    r.start[i] = 40.0 + i / 3.0;
    r.end[i] = 1e6 / (i + 1) - 0.0000004;
  }
  std::strcpy(r.name, "HEB 200 gekürzt");
  const std::string erst = Text_Of(r);
  QsRecord gelesen = Default();
  ASSERT_EQ(Read_From(erst, &gelesen), 1);
  EXPECT_EQ(Text_Of(gelesen), erst);
  EXPECT_EQ(gelesen.kind, 9);
  EXPECT_EQ(gelesen.kind_params[0], -3);
  EXPECT_STREQ(gelesen.name, r.name);
  for (int i = 0; i < 10; ++i) {
    // "%lf" keeps six decimals.
    EXPECT_NEAR(gelesen.general[i], r.general[i], 5e-7);
    EXPECT_NEAR(gelesen.start[i], r.start[i], 5e-7);
    EXPECT_NEAR(gelesen.end[i], r.end[i], 5e-7);
  }
  // Two records one after the other in one block.
  QsRecord a = Default(), b = Default();
  ASSERT_EQ(Read_From(Default_Text + erst, &a), 1);
  EXPECT_STREQ(a.name, "IPE300");
  FILE* f = std::tmpfile();
  const std::string beide = Default_Text + erst;
  std::fwrite(beide.data(), 1, beide.size(), f);
  std::rewind(f);
  ASSERT_EQ(Read_QsRecord(f, &a), 1);
  ASSERT_EQ(Read_QsRecord(f, &b), 1);
  std::fclose(f);
  EXPECT_EQ(Text_Of(a) + Text_Of(b), beide);
}

TEST(MemberSectionRecord, LongNameKeeps35Characters) {
  std::string text = Default_Text;
  text.replace(text.find("IPE300"), 6, std::string(50, 'X'));
  QsRecord r = Default();
  ASSERT_EQ(Read_From(text, &r), 1);
  EXPECT_EQ(std::string(r.name), std::string(35, 'X'));
}

TEST(MemberSectionRecord, DamagedTextIsRefusedAndLeavesTheRecord) {
  QsRecord leer = Default();
  leer.name[0] = '\0';
  const std::string ohne_name = Text_Of(leer);
  EXPECT_NE(ohne_name.find("\xAE\xAF"), std::string::npos);  // written as «»

  std::string kein_name = Default_Text;
  kein_name.replace(kein_name.find("\xAEIPE300\xAF"), 8, "IPE300");
  std::string kaputte_zahl = Default_Text;
  kaputte_zahl.replace(kaputte_zahl.find("7319"), 4, "x");
  std::string ohne_eintrag_999 = Default_Text;
  ohne_eintrag_999.replace(0, 1, "999");
  ohne_eintrag_999.replace(ohne_eintrag_999.size() - 2, 1, "3");
  const struct {
    const char* fall;
    std::string text;
  } faelle[] = {
      {"empty name", ohne_name},
      {"name without brackets", kein_name},
      {"bad number", kaputte_zahl},
      {"cut after the values", Default_Text.substr(0, Default_Text.find('\xAE'))},
      {"cut before the entry number", Default_Text.substr(0, Default_Text.size() - 2)},
      {"kind 999 naming an entry that is not loaded", ohne_eintrag_999},
      {"empty", ""},
  };
  for (const auto& f : faelle) {
    QsRecord r = Default();
    r.start[0] = 77.0;
    EXPECT_EQ(Read_From(f.text, &r), 0) << f.fall;
    EXPECT_EQ(r.start[0], 77.0) << f.fall;
    EXPECT_STREQ(r.name, "IPE300") << f.fall;
  }
  // Another kind with an entry number: read, without an entry.
  std::string mit_eintrag = Default_Text;
  mit_eintrag.replace(mit_eintrag.size() - 2, 1, "3");
  QsRecord r = Default();
  EXPECT_EQ(Read_From(mit_eintrag, &r), 1);
  EXPECT_EQ(r.profile, nullptr);

  EXPECT_EQ(Read_QsRecord(nullptr, &r), 0);
  EXPECT_EQ(Write_QsRecord(nullptr, &r), 0);
  FILE* nur_lesen = std::tmpfile();
  EXPECT_EQ(Read_QsRecord(nur_lesen, nullptr), 0);
  EXPECT_EQ(Write_QsRecord(nur_lesen, nullptr), 0);
  std::fclose(nur_lesen);
}

TEST(MemberSectionRecord, WriteFailureIsReported) {
  FILE* f = std::fopen("/dev/full", "w");
  if (f == nullptr) GTEST_SKIP() << "no /dev/full";
  std::setvbuf(f, nullptr, _IONBF, 0);
  const QsRecord r = Default();
  EXPECT_EQ(Write_QsRecord(f, &r), 0);
  std::fclose(f);
}

QsRecord Tapered(double s, double e) {
  QsRecord r = Default();
  r.flags[QS_FLAG_TAPERED] = 1;
  for (int i = 0; i < 10; ++i) {
    r.start[i] = s + i;
    r.end[i] = e + i;
  }
  return r;
}

TEST(MemberSectionRecord, InterpolateCutsTaperedMembers) {
  // start 40, end 60 (value i: +i); cut at a, b of the old member: start' = 40 + 20a,
  // end' = 40 + 20b.
  const struct {
    double a, b, start, end;
  } faelle[] = {
      {0.0, 1.0, 40, 60}, {0.5, 1.0, 50, 60}, {0.0, 0.5, 40, 50}, {0.25, 0.75, 45, 55},
      {0.5e-6, 1.0 - 0.5e-6, 40, 60}, {0.75, 0.25, 55, 45},
  };
  for (const auto& f : faelle) {
    QsRecord r = Tapered(40, 60);
    EXPECT_EQ(Interpolate_QsRecord(&r, f.a, f.b), 1);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(r.start[i], f.start + i, 1e-12) << f.a << " " << f.b;
      EXPECT_NEAR(r.end[i], f.end + i, 1e-12) << f.a << " " << f.b;
    }
  }
  QsRecord gerade = Tapered(40, 60);
  gerade.flags[QS_FLAG_TAPERED] = 0;
  Interpolate_QsRecord(&gerade, 0.5, 0.7);
  EXPECT_EQ(gerade.start[0], 40);
  EXPECT_EQ(gerade.end[0], 60);
  EXPECT_EQ(Interpolate_QsRecord(nullptr, 0, 1), 0);
}

TEST(MemberSectionRecord, CopyAtAPoint) {
  QsRecord q;
  const QsRecord t = Tapered(40, 60);
  ASSERT_EQ(Copy_QsRecord_At(&q, &t, 0.25), 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(q.start[i], 45 + i, 1e-12);
    EXPECT_NEAR(q.end[i], 45 + i, 1e-12);
  }
  QsRecord gerade = Tapered(40, 60);
  gerade.flags[QS_FLAG_TAPERED] = 0;
  ASSERT_EQ(Copy_QsRecord_At(&q, &gerade, 0.25), 1);
  EXPECT_EQ(q.start[3], 43);
  EXPECT_EQ(q.end[3], 43);
  EXPECT_EQ(Copy_QsRecord_At(nullptr, &t, 0.5), 0);
  EXPECT_EQ(Copy_QsRecord_At(&q, nullptr, 0.5), 0);
}

TEST(MemberSectionRecord, CopiesShareTheProfileEntry) {
  ProfilEintrag eintrag{1};
  QsRecord a = Default();
  a.profile = &eintrag;
  QsRecord b, c;
  EXPECT_EQ(Copy_QsRecord(&b, &a), 1);
  EXPECT_EQ(Copy_QsRecord_At(&c, &a, 0.5), 1);
  EXPECT_EQ(eintrag.references, 3);
  EXPECT_EQ(b.profile, &eintrag);
  Release_QsRecord_Profile(&b);
  Release_QsRecord_Profile(&c);
  Release_QsRecord_Profile(&c);  // nothing left to release
  EXPECT_EQ(eintrag.references, 1);
  EXPECT_EQ(b.profile, nullptr);
  Release_QsRecord_Profile(nullptr);
  EXPECT_EQ(Copy_QsRecord(nullptr, &a), 0);
  EXPECT_EQ(Copy_QsRecord(&b, nullptr), 0);
}

class FillProfile : public section_test::SectionResetTest {
 protected:
  void SetUp() override {
    SectionResetTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("qsrecord_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    ::setenv("DATA", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("DATA");
    std::filesystem::remove_all(dir_);
    SectionResetTest::TearDown();
  }
  void Write_Table(std::vector<ProfilDatensatz> saetze) {
    FILE* f = std::fopen((dir_ / "PROFIL").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Profiltabelle(f, std::move(saetze)), 0);
    std::fclose(f);
  }
  std::filesystem::path dir_;
};

TEST_F(FillProfile, DefaultRecordIsCompletedAsIpe300) {
  Write_Table(Shipped_Profil_Datensaetze());
  QsRecord r = Default();
  r.end[0] = 99;
  ASSERT_EQ(Fill_QsRecord_Profile(&r), 1);
  float v[PROFIL_WERTE];
  ProfilCode code{};
  EXPECT_EQ(r.flags[QS_FLAG_PROFILE_RECORD], Find_Stahlprofil("IPE300", v, &code));
  EXPECT_GT(r.flags[QS_FLAG_PROFILE_RECORD], 0);
  // IPE 300 in cm: h 30, b 15, flange 1.07, web 0.71.
  EXPECT_NEAR(r.start[0], 30.0, 1e-6);
  EXPECT_NEAR(r.start[1], 15.0, 1e-6);
  EXPECT_NEAR(r.start[5], 1.07, 1e-6);
  EXPECT_NEAR(r.start[6], 0.71, 1e-6);
  EXPECT_EQ(std::memcmp(r.start, r.end, sizeof r.start), 0);
  EXPECT_EQ(Fill_QsRecord_Profile(nullptr), 0);
}

TEST_F(FillProfile, ValuesByKindOfName) {
  // Synthetic rows v0 … v3 = 1, 2, 3, 4.
  const float w[] = {1, 2, 3, 4};
  Write_Table({Profil_Datensatz("Z100", w, "Z   "), Profil_Datensatz("FL50", w, "FL  "),
               Profil_Datensatz("IPE100", w, "IPE ")});
  const struct {
    const char* name;
    int orientierung;
    double h, b, s, t;
  } faelle[] = {
      {"Z100", 0, 1, 2.5, 3, 4},  // b = (v1 + v2)/2
      {"z100", 0, 1, 2.5, 3, 4},
      {"FL50", 0, 1, 3, 2, 4},
      {"fl50", 1, 2, 3, 1, 4},  // turned flat bar: thickness and height swapped
      {"IPE100", 1, 1, 2, 3, 4},
      {"UPE100", 0, 20, 10, 1, 1},  // not in the table
  };
  for (const auto& f : faelle) {
    QsRecord r = Default();
    std::strcpy(r.name, f.name);
    r.flags[QS_FLAG_FLAT_ORIENTATION] = f.orientierung;
    ASSERT_EQ(Fill_QsRecord_Profile(&r), 1);
    EXPECT_EQ(r.start[0], f.h) << f.name;
    EXPECT_EQ(r.start[1], f.b) << f.name;
    EXPECT_EQ(r.start[6], f.s) << f.name;
    EXPECT_EQ(r.start[5], f.t) << f.name;
    EXPECT_EQ(r.end[0], f.h) << f.name;
    EXPECT_EQ(r.flags[QS_FLAG_PROFILE_RECORD] > 0, f.h != 20) << f.name;
  }
}

TEST_F(FillProfile, UserValuesAndSectionsWithoutValuesStayUnchanged) {
  Write_Table(Shipped_Profil_Datensaetze());
  for (int fall = 0; fall < 2; ++fall) {
    QsRecord r = Tapered(40, 60);
    if (fall == 0) r.flags[QS_FLAG_USER_VALUES] = 1;
    else r.kind = QS_KIND_OHNE_WERTE;
    const QsRecord vorher = r;
    EXPECT_EQ(Fill_QsRecord_Profile(&r), 1);
    EXPECT_EQ(std::memcmp(&r, &vorher, sizeof r), 0) << fall;
  }
}

}  // namespace
