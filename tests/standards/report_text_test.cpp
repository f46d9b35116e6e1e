// Report text of the standards library through the paragraph writer: the literature list of a
// code as a golden block (tests/standards/golden, checked by eye, never written by the test),
// the names, and the creep and shrinkage formulas of one case per standard; nothing is written
// on a null stream.
#include <gtest/gtest.h>
#include "standards/reset_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/record_test_files.h"
#include "text/cp850.h"
#include "markup/paragraph_writer.h"
#include "standards/creep_shrinkage.h"
#include "standards/norm_literature.h"
#include "standards/norm_names.h"
#include "standards/standard_codes.h"
#include "zev/markup_reader.h"

namespace {

constexpr int CEM_42_5_N = 2;
constexpr double T_70_JAHRE = 25550.0;

class ReportText : public standards_test::StandardsResetTest {
 protected:
  void SetUp() override {
    StandardsResetTest::SetUp();
  }
  void TearDown() override { SetUp(); StandardsResetTest::TearDown(); }
};

using record_test::Written;

std::string Read_File(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of the one running-text block of a report text (leading blanks taken off by the
// reader), in UTF-8.
std::vector<std::string> Para_Lines(const std::string& zev) {
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(zev, &doc), 0) << doc.error_line << ": " << doc.error;
  EXPECT_EQ(doc.blocks.size(), 1u);
  std::vector<std::string> lines;
  if (doc.blocks.empty() || doc.blocks[0].kind != ZEV_BLOCK_PARA) return lines;
  EXPECT_EQ(doc.blocks[0].para.size(), 1u);
  for (const std::string& l : doc.blocks[0].para[0].lines) lines.push_back(cp850::To_Utf8(l));
  return lines;
}

bool Starts_With(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// EN 1992-1-1 under the national annex "Deutschland": the standard's three lines and the annex.
TEST_F(ReportText, LiteratureListOfACodeMatchesTheGoldenBlock) {
  int n = -9;
  const std::string actual = Written([&](FILE* f) {
    n = Print_Norm_Literatur(f, 4);
    End_Para_Text(f);
  });
  EXPECT_EQ(n, 4);
  const std::filesystem::path golden =
      std::filesystem::path(KELLERWAND_GOLDEN_DIR) / "norm_literatur_4.zev";
  std::filesystem::create_directories(KELLERWAND_ACTUAL_DIR);
  std::ofstream(std::filesystem::path(KELLERWAND_ACTUAL_DIR) / "norm_literatur_4.zev",
                std::ios::binary)
      << actual;
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(actual, Read_File(golden)) << cp850::To_Utf8(actual);
}

TEST_F(ReportText, LiteratureAndNamesFollowTheAnnexAndTheEdition) {
  // Without the German annex the annex line is left out.
  Set_Norm_Literatur_Nad_Name_Fct([] { return "EC-Standardparameter"; });
  int n = 0;
  std::vector<std::string> lines = Para_Lines(Written([&](FILE* f) {
    n = Print_Norm_Literatur(f, 4);
    End_Para_Text(f);
  }));
  EXPECT_EQ(n, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011");
  Reset_Norm_Literatur_Nad_Name_Fct();

  // A name line, then DIN 1045-1 of 7.01 with its literature, in one running text.
  Set_Norm_Ausgabe(1);
  int name = 0;
  lines = Para_Lines(Written([&](FILE* f) {
    name = Print_Norm_Name(f, 1, 1, 0);
    n = Print_Norm_Literatur(f, 1);
    End_Para_Text(f);
  }));
  EXPECT_EQ(name, 1);
  EXPECT_EQ(n, 4);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
  EXPECT_EQ(lines[2], "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
  EXPECT_EQ(lines[4], "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005");

  // Codes without lines or name write nothing; a code out of range gives its one empty line.
  EXPECT_EQ(Written([&](FILE* f) { n = Print_Norm_Literatur(f, 6); }), "");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Written([&](FILE* f) { n = Print_Norm_Name(f, 14, 1, 1); }), "");
  EXPECT_EQ(n, 0);
  lines = Para_Lines(Written([&](FILE* f) {
    n = Print_Norm_Literatur(f, 99);
    End_Para_Text(f);
  }));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(lines, std::vector<std::string>{""});
}

TEST_F(ReportText, NullStreamWritesNothing) {
  EXPECT_EQ(Print_Norm_Literatur(nullptr, 4), 0);
  EXPECT_EQ(Print_Norm_Name(nullptr, 4, 1, 1), 0);
  Set_Kriech_Norm(4);
  EXPECT_NEAR(Calc_Kriechzahl(50.0, CEM_42_5_N, 150.0, 28.0, T_70_JAHRE, 38.0, nullptr), 2.4536, 1e-4);
  EXPECT_NEAR(Calc_Schwindmass(50.0, CEM_42_5_N, 150.0, 7.0, T_70_JAHRE, 38.0, 30.0, nullptr), -0.4948,
              1e-4);
  EXPECT_EQ(Print_Kriech_Text(nullptr, "Kriechzahl\n"), -1);
  // The paragraph writer was never touched: no running text was opened.
  EXPECT_EQ(Para_Writer_State(), 0);
}

// Eurocode 2 forms, C30/37 (fck 30, fcm 38), cement 42.5 N, RH 50 %, h0 150 mm, t = ∞ (hand
// values in creep_shrinkage_test.cpp): φ(∞, 28) = 2.4536, ε_cs(∞) with ts = 7 d = -0.4948 ‰.
// Creep and shrinkage stand in one running text: 4 lines of creep, 5 of shrinkage.
TEST_F(ReportText, EurocodeCreepAndShrinkageThroughTheWriter) {
  Set_Kriech_Norm(4);
  double phi = 0, eps = 0;
  const std::string zev = Written([&](FILE* f) {
    phi = Calc_Kriechzahl(50.0, CEM_42_5_N, 150.0, 28.0, T_70_JAHRE, 38.0, f);
    eps = Calc_Schwindmass(50.0, CEM_42_5_N, 150.0, 7.0, T_70_JAHRE, 38.0, 30.0, f);
    End_Para_Text(f);
  });
  EXPECT_NEAR(phi, 2.4536, 1e-4);
  EXPECT_NEAR(eps, -0.4948, 1e-4);
  EXPECT_TRUE(Starts_With(zev, "\n#SHOWPARA\n0x0\n4\n-1\n \xCE_Kriechzahl\xCEr: \xDA\xCE\\\xEC\xCEr = "));
  const std::vector<std::string> lines = Para_Lines(zev);
  ASSERT_EQ(lines.size(), 9u) << cp850::To_Utf8(zev);
  EXPECT_TRUE(Starts_With(lines[0], "╬_Kriechzahl╬r: φ╬\\∞╬r = φ╬\\0╬r╬/.╬rβ╬\\c╬r = 2.454  mit")) << lines[0];
  EXPECT_TRUE(Starts_With(lines[3], "  Δt = t-t╬\\0╬r = 25522 d,")) << lines[3];
  EXPECT_EQ(lines[4], "╬_Schwindmaß╬r: ε╬\\cs╬r = -(ε╬\\cas╬r+ε╬\\cds╬r) = -0.495‰  wobei");
  EXPECT_NE(lines[8].find("für RH = 50%, "), std::string::npos) << lines[8];
  EXPECT_TRUE(lines[8].ends_with("Δt = t-t╬\\s╬r = 25543 d")) << lines[8];
}

// DIN 1045-1 forms, C20/25 (fcm 28), RH 50 %, h0 150 mm, t0 28 d, t = ∞ (hand values in
// creep_shrinkage_test.cpp): α1 = 1.25^0.7 = 1.1691, α2 = 1.25^0.2 = 1.0456, α3 = 1.25^0.5 =
// 1.1180; φ0 = 2.1960 × 3.1673 × 0.4884 = 3.39737, β_c = (25522/(504.53 + 25522))^0.3 = 0.994145,
// φ = 3.37747, printed "3.377". The DIN shrinkage writes no report; missing inputs write nothing.
TEST_F(ReportText, DinCreepThroughTheWriterAndNoShrinkageText) {
  Set_Kriech_Norm(1);
  double phi = 0, eps = 0;
  const std::string zev = Written([&](FILE* f) {
    phi = Calc_Kriechzahl(50.0, CEM_42_5_N, 150.0, 28.0, T_70_JAHRE, 28.0, f);
    eps = Calc_Schwindmass(50.0, CEM_42_5_N, 150.0, 7.0, T_70_JAHRE, 28.0, 20.0, f);
    EXPECT_EQ(Calc_Kriechzahl(50.0, CEM_42_5_N, 0.0, 28.0, T_70_JAHRE, 28.0, f), 0.0);
    EXPECT_EQ(Calc_Kriechzahl(50.0, CEM_42_5_N, 150.0, 28.0, T_70_JAHRE, 0.0, f), 0.0);
    End_Para_Text(f);
  });
  EXPECT_NEAR(phi, 3.37747, 1e-5);
  EXPECT_LT(eps, 0.0);
  const std::vector<std::string> lines = Para_Lines(zev);
  ASSERT_EQ(lines.size(), 4u) << cp850::To_Utf8(zev);
  EXPECT_TRUE(Starts_With(lines[0], "╬_Kriechzahl╬r: φ╬\\∞╬r = φ╬\\0╬r╬/.╬rβ╬\\c╬r = 3.377  mit")) << lines[0];
  EXPECT_NE(lines[2].find("║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = 1.17, ║╬\\2╬r = f╬\\cm╬r╬/0.2╬r = 1.05"),
            std::string::npos)
      << lines[2];
  EXPECT_TRUE(lines[3].ends_with("║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = 1.12")) << lines[3];
  // Shrinkage alone under DIN 1045-1: nothing at all.
  EXPECT_EQ(
      Written([](FILE* f) { Calc_Schwindmass(50.0, CEM_42_5_N, 150.0, 7.0, T_70_JAHRE, 28.0, 20.0, f); }), "");
}

}  // namespace
