// The wall's fire protection by tabulated data end to end: the sample walls of examples/ with
// the box of their options page ticked are calculated and reported, and the fire lines of the
// report are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "options/mw_bemop.h"
#include "options/stb_bemop.h"
#include "options/stb_bemop_teilformen.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/nad_satz.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

const fs::path Fire_Examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";

class WallFireReport : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ::setenv("QWT_PRIVAT", (fs::path(KELLERWAND_SOURCE_DIR) / "data" / "PRIVAT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QWT_PRIVAT");
    ReportTest::TearDown();
  }
  Kellerwand* Fire_Sample(const std::string& name) {
    Reset_StbBemop_Material_Refresh();
    Set_MwBemop_Norm(MW_NORM_EC6);
    Init_Nad_Modul();
    const fs::path path = Fire_Examples / name / (name + "_01.INP");
    FILE* f = std::fopen(path.c_str(), "r");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return nullptr;
    Kellerwand* w = New_Wall();
    EXPECT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);
    return w;
  }
  // Every text line of the calculated wall's report, in order.
  std::vector<std::string> Fire_Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    const ZevDocument doc = Parse(Read_File(dir / "W1_01.ZEV"));
    std::vector<std::string> out;
    for (const ZevBlock& b : doc.blocks) {
      if (b.kind == ZEV_BLOCK_TABLE) {
        out.insert(out.end(), b.table.titles.begin(), b.table.titles.end());
        out.insert(out.end(), b.table.head.begin(), b.table.head.end());
        out.insert(out.end(), b.table.lines.begin(), b.table.lines.end());
      } else if (b.kind == ZEV_BLOCK_PARA) {
        for (const ZevParaSection& s : b.para) out.insert(out.end(), s.lines.begin(), s.lines.end());
      }
    }
    return out;
  }
};

std::string Fire_Dump(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  | " + l + "\n";
  return s;
}

// The value after "= " on the first line holding `key`; NaN when there is none.
double Fire_Value(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k == std::string::npos) continue;
    const std::size_t eq = l.find('=', k);
    if (eq != std::string::npos) return std::strtod(l.c_str() + eq + 1, nullptr);
  }
  return std::nan("");
}

// Every value after "= " of the lines holding `key`.
std::vector<double> Fire_Values(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<double> v;
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k == std::string::npos) continue;
    const std::size_t eq = l.find('=', k);
    if (eq != std::string::npos) v.push_back(std::strtod(l.c_str() + eq + 1, nullptr));
  }
  return v;
}

double Fire_Rounded(double v) { return std::floor(v + 0.5); }

TEST_F(WallFireReport, W1WithTheDinBoxPrintsTable35) {
  // W1 (DIN 1045-1): 300 mm thick, axis distance 50 mm. The largest utilisation α1 of the
  // points lies between the columns α1 = 0.1 and 0.5 of DIN 4102-4 Table 35 (walls, fire on one
  // side), where the table is read linearly; with t = (α1 − 0.1) / 0.4 the highest class F 180-A
  // needs d = 150 + 30 t and u = 35 + 10 t (α1 = 0.390: t = 0.725, d = 171.75 → 172 mm,
  // u = 42.25 → 42 mm), which 300 mm and 50 mm meet.
  Kellerwand* w = Fire_Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Parameter.Stb->din_querschnittsausnutzung = 1;
  const std::vector<std::string> lines = Fire_Report(w);
  const std::vector<double> alphas = Fire_Values(lines, "erreichter Ausnutzungsfaktor");
  ASSERT_FALSE(alphas.empty()) << Fire_Dump(lines);
  const double alpha = Fire_Value(lines, "maximaler Ausnutzungsfaktor");
  EXPECT_DOUBLE_EQ(alpha, *std::max_element(alphas.begin(), alphas.end()));
  ASSERT_GT(alpha, 0.1);
  ASSERT_LT(alpha, 0.5);
  const double t = (alpha - 0.1) / 0.4;
  EXPECT_TRUE(Contains(lines, "Feuerwiderstandsklasse F 180-A")) << Fire_Dump(lines);
  EXPECT_TRUE(Contains(lines, "DIN 4102, Teil 4, Tabelle 35 (1seitige Brandbeanspruchung)")) << Fire_Dump(lines);
  EXPECT_EQ(Fire_Value(lines, "Mindestwanddicke d"), Fire_Rounded(150.0 + 30.0 * t));
  EXPECT_EQ(Fire_Value(lines, "Mindestachsabstand u"), Fire_Rounded(35.0 + 10.0 * t));
  // Where the check raised a face, the forces in fire are the governing design forces times
  // η_fi = 0.7 (the options' value), as printed two lines above.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("Schnittgrößenkombination N"_cp) == std::string::npos ||
        lines[i].find("fi,d,t") == std::string::npos)
      continue;
    const std::vector<std::string> design(lines.begin(), lines.begin() + static_cast<long>(i));
    double N_Ed = std::nan(""), N_fi = Fire_Value({lines[i]}, "N");
    for (const std::string& l : design)
      if (l.find("maßgebende Schnittgrößenkombination"_cp) != std::string::npos) N_Ed = Fire_Value({l}, "N");
    EXPECT_NEAR(N_fi, 0.7 * N_Ed, 0.006) << lines[i];
  }
  EXPECT_FALSE(Contains(lines, ">>> Fehler")) << Fire_Dump(lines);
}

TEST_F(WallFireReport, W2WithTheEurocodeBoxPrintsTable54) {
  // W2 (EN 1992-1-1): 250 mm thick, axis distance 50 mm; EN 1992-1-2 Table 5.4 (walls exposed on
  // one side) is read linearly between μfi = 0.35 and 0.7, t = (μfi − 0.35) / 0.35:
  // REI 240 needs 230 + 40 t > 250 mm once μfi > 0.524; REI 180 needs d = 180 + 30 t and
  // u = 40 + 10 t (μfi = 0.667: t = 0.906, d = 207.2 → 207 mm, u = 49.1 → 49 mm).
  Kellerwand* w = Fire_Sample("W2");
  ASSERT_NE(w, nullptr);
  w->Parameter.Stb->ec_querschnittsausnutzung = 1;
  const std::vector<std::string> lines = Fire_Report(w);
  const double mu = Fire_Value(lines, "maximaler Ausnutzungsgrad");
  ASSERT_GT(mu, 0.524) << Fire_Dump(lines);
  ASSERT_LE(mu, 0.7);
  const double t = (mu - 0.35) / 0.35;
  EXPECT_TRUE(Contains(lines, "Feuerwiderstandsklasse REI 180")) << Fire_Dump(lines);
  EXPECT_TRUE(Contains(lines, "DIN EN 1992-1-2, Tabelle 5.4 (1seitige Brandbeanspruchung)")) << Fire_Dump(lines);
  EXPECT_EQ(Fire_Value(lines, "Mindestwanddicke d"), Fire_Rounded(180.0 + 30.0 * t));
  EXPECT_EQ(Fire_Value(lines, "Mindestachsabstand u"), Fire_Rounded(40.0 + 10.0 * t));
  EXPECT_FALSE(Contains(lines, "Ausnutzungsfaktor")) << "the Eurocode's utilisation is μfi";
}

TEST_F(WallFireReport, AWallBelowTheTableFailsAndUntickedShowsNothing) {
  // Axis distance 8 mm: DIN 4102-4 Table 35 asks at least 10 mm for every class and level.
  Kellerwand* w = Fire_Sample("W1");
  ASSERT_NE(w, nullptr);
  StbBemop* o = w->Parameter.Stb;
  o->din_querschnittsausnutzung = 1;
  o->achsabstand_1 = o->achsabstand_2 = o->achsabstand_3 = o->achsabstand_4 = 0.8;
  std::vector<std::string> lines = Fire_Report(w);
  EXPECT_TRUE(Contains(lines, "Mindestwanddicke oder Mindestachsabstand nach DIN 4102, Teil 4, Tabelle 35 nicht eingehalten"))
      << Fire_Dump(lines);
  EXPECT_TRUE(Contains(lines, "nicht"_cp + std::string("\xCE") + "r\xCEH   gew" "\x84" "hrleistet"))
      << Fire_Dump(lines);
  EXPECT_FALSE(Contains(lines, "Feuerwiderstandsklasse")) << Fire_Dump(lines);

  // The box unticked: no fire line anywhere.
  w = Fire_Sample("W1");
  ASSERT_NE(w, nullptr);
  lines = Fire_Report(w);
  EXPECT_FALSE(Contains(lines, "Brandschutz")) << Fire_Dump(lines);
  EXPECT_FALSE(Contains(lines, "Feuerwiderstandsklasse")) << Fire_Dump(lines);
}

}  // namespace
