// Post-view files: names, heads, row formats, the index file of a design check and the list
// of export keys.
#include "extremes/postview_files.h"

#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/qwt_param.h"

namespace {

template <typename W>
std::string Text(W schreiben) {
  FILE* f = std::tmpfile();
  schreiben(f);
  std::rewind(f);
  std::string t;
  for (int c; (c = std::fgetc(f)) != EOF;) t.push_back(static_cast<char>(c));
  std::fclose(f);
  return t;
}

class Postview : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    Set_Postview_Field_Mask(6);
  }
  void TearDown() override {
    Set_Postview_Field_Mask(6);
    ExtremesResetTest::TearDown();
  }
};

TEST_F(Postview, NamesInBase36) {
  const std::pair<int, const char*> faelle[] = {{0, "N000.PVW"},    {35, "N00Z.PVW"},   {36, "N010.PVW"},
                                                {1295, "N0ZZ.PVW"}, {1296, "N100.PVW"}, {46655, "NZZZ.PVW"},
                                                {46656, "N_46656.PVW"}};
  char b[32];
  for (const auto& [n, name] : faelle) {
    Make_Postview_Name(b, sizeof b, "N", n);
    EXPECT_STREQ(b, name);
  }
  EXPECT_EQ(Next_Postview_Number('X'), 0);
  EXPECT_EQ(Next_Postview_Number('X'), 1);
  Save_Postview_Counters();
  EXPECT_EQ(Next_Postview_Number('X'), 2);
  Restore_Postview_Counters();
  EXPECT_EQ(Next_Postview_Number('X'), 2);
  EXPECT_EQ(Next_Postview_Number('N'), 0);
}

TEST_F(Postview, HeadsWithTheDefaultLabel) {
  QWTParam kopf{};
  kopf.id = 4;
  char name[] = "max M";
  kopf.name = name;
  EXPECT_EQ(Text([&](FILE* f) { Write_Postview_Head(f, &kopf, PVW_EXTREMIERUNG); }),
            "POSTVIEW 200\n\xAE" "4\xAF\n\xAE" "max M\xAF\n\xAE \xAF\n");
  EXPECT_EQ(Text([&](FILE* f) { Write_Postview_Head(f, nullptr, PVW_GROUP_SUMMARY); }),
            "POSTVIEW 200\n\xAE" "0\xAF\n\xAE" "Zusammenfassung\xAF\n\xAE \xAF\n");
  int n = 0;
  const char* a = nullptr;
  const char* b = nullptr;
  ASSERT_EQ(Postview_Label_Default(&kopf, PVW_INDEX, &n, &a, &b), 1);
  EXPECT_STREQ(a, "Nachweis 4");
  EXPECT_STREQ(b, "max M");
  EXPECT_EQ(Postview_Label_Default(nullptr, PVW_LASTKOLLEKTIV, &n, &a, &b), 0);
  EXPECT_EQ(Postview_Label_Default(&kopf, 6, &n, &a, &b), 0);
  EXPECT_EQ(Text([&](FILE* f) { EXPECT_EQ(Write_Postview_Head(f, nullptr, PVW_LASTKOLLEKTIV), 0); }), "");
}

TEST_F(Postview, RowFormats) {
  const double base[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  std::vector<PostviewColumn> spalten(13);
  for (int i = 0; i < 13; ++i) spalten[i] = {0, i < 2 ? -1 : i};
  // Twelve columns, two with a negative index: one line of two " 0" and ten numbers.
  const std::string zwoelf = Text([&](FILE* f) { Write_Postview_Plain_Row(f, 3, 5, spalten.data(), 12, base, nullptr); });
  EXPECT_EQ(zwoelf.substr(0, 5), " 3 5\n");
  EXPECT_EQ(std::count(zwoelf.begin(), zwoelf.end(), '\n'), 2);
  EXPECT_EQ(zwoelf.substr(5, 4), " 0 0");
  // Thirteen: the thirteenth value starts a second line, ended as well.
  const std::string dreizehn = Text([&](FILE* f) { Write_Postview_Plain_Row(f, 3, 5, spalten.data(), 13, base, nullptr); });
  EXPECT_EQ(std::count(dreizehn.begin(), dreizehn.end(), '\n'), 3);
  EXPECT_EQ(dreizehn.substr(dreizehn.size() - 13), " 1.30000e+01\n");
  // Mask 0: the values start the row.
  Set_Postview_Field_Mask(0);
  const PostviewColumn eins[1] = {{1, 0}};
  const double klein[1] = {3e-31}, gross[1] = {5e31};
  EXPECT_EQ(Text([&](FILE* f) { Write_Postview_Plain_Row(f, 1, 0, eins, 1, base, klein); }), " 0.00000e+00\n");
  EXPECT_EQ(Text([&](FILE* f) { Write_Postview_Plain_Row(f, 1, 0, eins, 1, base, gross); }), " 1.00000e+30\n");
  // Group row with mask 6 and no columns: head, line end, empty line.
  Set_Postview_Field_Mask(6);
  EXPECT_EQ(Text([&](FILE* f) { Write_Postview_Group_Row(f, 2, 0, nullptr, 0, nullptr); }), " 2 0\n\n");
  // Extreme row: diagonal of base MAX, and the concurrent value (lo 1, hi 0) of base MIN in a
  // 2 × 2 block (passed as 3).
  const double bmin[4] = {-1, -2, -3, -4}, bmax[4] = {10, 20, 30, 40};
  const PostviewColumn ext[2] = {{3, 1}, {9, 1}};
  EXPECT_EQ(Text([&](FILE* f) {
              Write_Postview_Extreme_Row(f, 1, 0, ext, 2, 3, bmin, 3, bmax, 0, nullptr, 0, nullptr);
            }),
            " 1 0\n 4.00000e+01 -3.00000e+00\n");
}

// One extremisation file and two load-collective files, without a section-number hook: the
// index file as the run writes it.
TEST_F(Postview, IndexFileOfADesignCheck) {
  const std::string t = Text([](FILE* f) {
    Postview_Index_Open(f, 1, "Nachweis 1", "GZT");
    Postview_Index_Entry(f, PVW_EXTREMIERUNG, 0, "X000.PVW");
    Postview_Index_Entry(f, PVW_LASTKOLLEKTIV, 0, "N000.PVW");
    Postview_Index_Entry(f, PVW_LASTKOLLEKTIV, 0, "N001.PVW");
    Postview_Index_Close_Sections(f);
    Postview_Index_Summary(f, 0, "T000.PVW");
    Postview_Index_End(f);
  });
  EXPECT_EQ(t, "POSTVIEW 200\n0\n1 \xAENachweis 1\xAF \xAEGZT\xAF\n"
               "1\n0 \xAE" "Extremierung\xAF\n0 \xAEX000.PVW\xAF\n-1\n"
               "1\n0 \xAELastkollektiv\xAF\n0 \xAEN000.PVW\xAF\n0 \xAEN001.PVW\xAF\n-1\n"
               "1\n0 \xAEZusammenfassung Nachweis\xAF\n0 \xAET000.PVW\xAF\n-1\n-1\n");
}

TEST_F(Postview, ExportKeys) {
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Record_Export_Key(i, 0, 100, 0), 1);
  EXPECT_EQ(Record_Export_Key(-3, 0, 100, 1), 1);
  EXPECT_EQ(Record_Export_Key(-3, 0, 100, 1), 1);
  EXPECT_EQ(Count_Export_Keys(), 13);
  EXPECT_EQ(Get_Export_Key(12)[0], -3);
  EXPECT_EQ(Get_Export_Key(13), nullptr);
}

}  // namespace
