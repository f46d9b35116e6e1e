// The shipped rolled profiles against the closed forms of their section values and against the
// makers' tables; the profile table file and the lookup by name.
#include <gtest/gtest.h>
#include "section/reset_fixture.h"
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "section/steel_profile_lookup.h"
#include "section/steel_profile_table.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Section values of a rolled I profile (mm in, cm² and cm⁴ out). The four root fillets are
// "spandrels": a square r × r less a quarter circle of radius r, each sitting in the corner of
// flange and web. For a spandrel with its corner at the origin and its edges along the axes:
//   area            A_s = (1 − π/4)·r²
//   first moment    S_s = r³/2 − (π r²/4)·(r − 4r/(3π))           (about one edge)
//   second moment   I_s = r⁴/3 − [π r⁴/16 − (π r²/4)(4r/3π)² + (π r²/4)(r − 4r/3π)²]
// For Iy the fillets reach from the flange's inner face (a = h/2 − tf from the axis) towards
// the axis: ∫(a − y)² dA = a²A_s − 2a S_s + I_s; for Iz they reach from the web's face
// (a = tw/2) away from it: a²A_s + 2a S_s + I_s.
struct Querschnittswerte {
  double A, Iy, Iz;
};

Querschnittswerte I_Profil(const Walzprofil& p) {
  const double r = p.r;
  const double Aq = Pi * r * r / 4;
  const double e = 4 * r / (3 * Pi);
  const double As = r * r - Aq;
  const double Ss = r * r * r / 2 - Aq * (r - e);
  const double Is = r * r * r * r / 3 - (Pi * r * r * r * r / 16 - Aq * e * e + Aq * (r - e) * (r - e));
  const double hw = p.h - 2 * p.tf;
  // A = 2·b·tf + (h − 2tf)·tw + (4 − π)·r²
  const double A = 2 * p.b * p.tf + hw * p.tw + (4 - Pi) * r * r;
  const double ay = p.h / 2 - p.tf;
  const double Iy = (p.b * std::pow(p.h, 3) - (p.b - p.tw) * std::pow(hw, 3)) / 12 +
                    4 * (ay * ay * As - 2 * ay * Ss + Is);
  const double az = p.tw / 2;
  const double Iz = 2 * p.tf * std::pow(p.b, 3) / 12 + hw * std::pow(p.tw, 3) / 12 + 4 * (az * az * As + 2 * az * Ss + Is);
  return {A / 1e2, Iy / 1e4, Iz / 1e4};
}

TEST(SteelProfiles, TypedValuesMatchTheClosedForms) {
  ASSERT_GE(Walzprofile().size(), 50u);
  for (const Walzprofil& p : Walzprofile()) {
    const Querschnittswerte q = I_Profil(p);
    // The tables print three or four significant digits.
    EXPECT_NEAR(p.A, q.A, 0.003 * q.A) << p.name;
    EXPECT_NEAR(p.Iy, q.Iy, 0.003 * q.Iy) << p.name;
    EXPECT_NEAR(p.Iz, q.Iz, 0.003 * q.Iz) << p.name;
  }
}

TEST(SteelProfiles, ClosedFormsOfIpe300AndHeb200) {
  // Closed form by hand, IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15):
  // A = 2·150·10.7 + 278.6·7.1 + (4 − π)·225 = 3210 + 1978.06 + 193.17 = 5381.2 mm².
  const Querschnittswerte ipe = I_Profil({"IPE300", "IPE ", 300, 150, 7.1, 10.7, 15, 0, 0, 0});
  EXPECT_NEAR(ipe.A, 53.812, 0.001);
  EXPECT_NEAR(ipe.Iy, 8356, 5);
  // HE 200 B (h 200, b 200, tw 9, tf 15, r 18): A = 6000 + 1530 + 278.12 = 7808.1 mm².
  const Querschnittswerte heb = I_Profil({"HEB200", "HEB ", 200, 200, 9, 15, 18, 0, 0, 0});
  EXPECT_NEAR(heb.A, 78.081, 0.001);
  EXPECT_NEAR(heb.Iy, 5696, 3);
}

std::vector<char> Datei(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Lookups with "DATA" pointing at a folder of the test's own; the kept profile is forgotten
// before and after.
class ProfileLookup : public section_test::SectionResetTest {
 protected:
  void SetUp() override {
    SectionResetTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("profil_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    ::setenv("DATA", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("DATA");
    std::filesystem::remove_all(dir_);
    SectionResetTest::TearDown();
  }
  void Write_Table(const std::vector<ProfilDatensatz>& saetze) {
    FILE* f = std::fopen((dir_ / "PROFIL").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Profiltabelle(f, saetze), 0);
    std::fclose(f);
  }
  void Use_Shipped_Table() {
    std::filesystem::copy_file(std::filesystem::path(KELLERWAND_SOURCE_DIR) / "data/DATA/PROFIL", dir_ / "PROFIL");
  }
  std::filesystem::path dir_;
};

TEST_F(ProfileLookup, ShippedFileIsTheWriterOutputOfTheTypedTable) {
  Write_Table(Shipped_Profil_Datensaetze());
  const auto geschrieben = Datei(dir_ / "PROFIL");
  EXPECT_EQ(geschrieben.size(), Walzprofile().size() * PROFIL_SATZ_BYTES);
  EXPECT_EQ(geschrieben, Datei(std::filesystem::path(KELLERWAND_SOURCE_DIR) / "data/DATA/PROFIL"));
}

TEST_F(ProfileLookup, PublishedRowsFromTheShippedTable) {
  Use_Shipped_Table();
  struct Fall {
    const char* name;
    double h, b, tw, tf, A, Iy;  // cm, cm², cm⁴ as in the makers' tables
    const char* code;
  };
  const Fall faelle[] = {
      {"IPE300", 30.0, 15.0, 0.71, 1.07, 53.8, 8356, "IPE "},
      {"HEB200", 20.0, 20.0, 0.90, 1.50, 78.1, 5696, "HEB "},
      {"HEA200", 19.0, 20.0, 0.65, 1.00, 53.8, 3692, "HEA "},
      {"IPE80", 8.0, 4.6, 0.38, 0.52, 7.64, 80.1, "IPE "},
      {"HEB600", 60.0, 30.0, 1.55, 3.00, 270, 171000, "HEB "},
  };
  for (const Fall& f : faelle) {
    float v[PROFIL_WERTE];
    ProfilCode code{};
    EXPECT_GT(Find_Stahlprofil(f.name, v, &code), 0) << f.name;
    EXPECT_NEAR(v[0], f.h, 1e-5) << f.name;
    EXPECT_NEAR(v[1], f.b, 1e-5) << f.name;
    EXPECT_NEAR(v[2], f.tw, 1e-6) << f.name;
    EXPECT_NEAR(v[3], f.tf, 1e-6) << f.name;
    EXPECT_NEAR(v[5], f.A, 0.0006 * f.A) << f.name;
    EXPECT_NEAR(v[6], f.Iy, 0.0006 * f.Iy) << f.name;
    EXPECT_STREQ(code.text, f.code);
    EXPECT_EQ(code.zusatz, 0);
  }
}

TEST_F(ProfileLookup, EveryShippedNameIsFoundAtItsRecord) {
  Use_Shipped_Table();
  const auto saetze = Shipped_Profil_Datensaetze();
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    const std::string name(saetze[i].name, std::strcspn(saetze[i].name, " "));
    float v[PROFIL_WERTE];
    ProfilCode code{};
    EXPECT_EQ(Find_Stahlprofil(name.c_str(), v, &code), static_cast<int>(i + 1)) << name;
    EXPECT_EQ(v[0], saetze[i].werte[0]) << name;
  }
}

TEST_F(ProfileLookup, CaseAndBlanksOfTheName) {
  Use_Shipped_Table();
  float v[PROFIL_WERTE];
  ProfilCode code{};
  const int ipe300 = Find_Stahlprofil("IPE300", v, &code);
  ASSERT_GT(ipe300, 0);
  EXPECT_EQ(Find_Stahlprofil("ipe300", v, &code), ipe300);
  EXPECT_EQ(Find_Stahlprofil("  IpE300  ", v, &code), ipe300);
  // Searched up to the blank inside: "IPE300 S235" is "IPE300", "IPE 300" is "IPE".
  EXPECT_EQ(Find_Stahlprofil("IPE300 S235", v, &code), ipe300);
  EXPECT_EQ(Find_Stahlprofil("IPE 300", v, &code), 0);
}

TEST_F(ProfileLookup, NotFoundGivesZerosAndErrAndForgetsTheKeptProfile) {
  Use_Shipped_Table();
  float v[PROFIL_WERTE];
  ProfilCode code{};
  ASSERT_GT(Find_Stahlprofil("HEB200", v, &code), 0);
  for (const char* name : {"HEB210", "AAA", "ZZZ", "", "IPE3000"}) {
    std::fill(std::begin(v), std::end(v), 7.0f);
    EXPECT_EQ(Find_Stahlprofil(name, v, &code), 0) << name;
    for (float w : v) EXPECT_EQ(w, 0.0f) << name;
    EXPECT_STREQ(code.text, "ERR");
    EXPECT_EQ(code.zusatz, 0);
  }
  // The kept profile is gone: without the file HEB200 is no longer found.
  std::filesystem::remove(dir_ / "PROFIL");
  EXPECT_EQ(Find_Stahlprofil("HEB200", v, &code), 0);
}

TEST_F(ProfileLookup, SecondLookupOfTheSameNameReadsNoFile) {
  Use_Shipped_Table();
  float v1[PROFIL_WERTE], v2[PROFIL_WERTE];
  ProfilCode c1{}, c2{};
  const int n = Find_Stahlprofil("HEA300", v1, &c1);
  ASSERT_GT(n, 0);
  std::filesystem::remove(dir_ / "PROFIL");
  EXPECT_EQ(Find_Stahlprofil("HEA300", v2, &c2), n);
  EXPECT_EQ(std::memcmp(v1, v2, sizeof v1), 0);
  EXPECT_STREQ(c2.text, "HEA ");
}

TEST_F(ProfileLookup, NoDataFolderOrNoTableLeavesValuesAndForgets) {
  Use_Shipped_Table();
  float v[PROFIL_WERTE];
  ProfilCode code{};
  ASSERT_GT(Find_Stahlprofil("IPE200", v, &code), 0);
  ::unsetenv("DATA");
  // The kept profile still answers; another name needs the file.
  EXPECT_GT(Find_Stahlprofil("IPE200", v, &code), 0);
  std::fill(std::begin(v), std::end(v), 3.0f);
  std::strcpy(code.text, "xy");
  EXPECT_EQ(Find_Stahlprofil("IPE220", v, &code), 0);
  for (float w : v) EXPECT_EQ(w, 3.0f);
  EXPECT_STREQ(code.text, "xy");
  ::setenv("DATA", dir_.c_str(), 1);
  std::filesystem::remove(dir_ / "PROFIL");
  EXPECT_EQ(Find_Stahlprofil("IPE200", v, &code), 0);  // forgotten with the failed lookup
  EXPECT_EQ(v[0], 3.0f);
}

// The search over tables of every size up to 300 records finds each name at its record and
// nothing between or beyond them.
TEST_F(ProfileLookup, SearchFindsEveryRecordOfTablesOfAnySize) {
  for (int n : {1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 64, 100, 255, 300}) {
    std::vector<ProfilDatensatz> saetze;
    for (int i = 0; i < n; ++i) {
      const std::string name = "P" + std::to_string(1000 + 2 * i);
      const float w[] = {static_cast<float>(i)};
      saetze.push_back(Profil_Datensatz(name.c_str(), w, "TST "));
    }
    Write_Table(saetze);
    FILE* f = std::fopen((dir_ / "PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    float v[PROFIL_WERTE];
    ProfilCode code{};
    for (int i = 0; i < n; ++i) {
      const std::string name = "p" + std::to_string(1000 + 2 * i);
      ASSERT_EQ(Search_Profiltabelle(name.c_str(), f, n, v, &code), i + 1) << n << " " << name;
      EXPECT_EQ(v[0], static_cast<float>(i));
      const std::string zwischen = "P" + std::to_string(1001 + 2 * i);
      EXPECT_EQ(Search_Profiltabelle(zwischen.c_str(), f, n, v, &code), 0) << n << " " << zwischen;
    }
    EXPECT_EQ(Search_Profiltabelle("P0999", f, n, v, &code), 0);
    // More records claimed than the file holds: no read beyond its end finds anything.
    EXPECT_EQ(Search_Profiltabelle("P9999", f, n + 50, v, &code), 0);
    std::fclose(f);
  }
}

TEST(SteelProfileTable, WriterRefusesDuplicatesAndNullStream) {
  const float w[] = {1.0f};
  EXPECT_EQ(Write_Profiltabelle(nullptr, {}), 1);
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Profiltabelle(f, {Profil_Datensatz("ipe100", w, "IPE "), Profil_Datensatz("IPE100", w, "IPE ")}),
            1);
  std::fclose(f);
}

TEST(SteelProfileTable, RecordLayout) {
  // 16 bytes of name, 35 little-endian singles, 4 bytes of code: 160 bytes.
  const float w[] = {30.0f, 15.0f};
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Write_Profiltabelle(f, {Profil_Datensatz("ipe300", w, "IPE")}), 0);
  std::rewind(f);
  unsigned char satz[200];
  ASSERT_EQ(std::fread(satz, 1, sizeof satz, f), 160u);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(satz, "IPE300          ", 16), 0);
  const unsigned char dreissig[] = {0x00, 0x00, 0xF0, 0x41};  // 30.0f
  EXPECT_EQ(std::memcmp(satz + 16, dreissig, 4), 0);
  EXPECT_EQ(std::memcmp(satz + 156, "IPE ", 4), 0);
}

}  // namespace
