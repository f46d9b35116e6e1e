// The results text: earth-pressure section with rows computed by the earth-pressure library
// for a small wall, load summary, support reactions from hand-filled values.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>

#include "text/cp850.h"
#include "earth/component_method.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "earth/pressure_rows.h"
#include "markup/column_table.h"
#include "markup/graphics_writer.h"
#include "report/wall_results.h"
#include "report_test_support.h"
#include "zev/zev_table.h"

namespace {

using namespace report_test;

class WallResults : public ReportTest {
 protected:
  // Small wall, one cohesionless layer φ = 30°, γ = 18 kN/m³, no wall friction, active
  // pressure; the soil rows of the earth-pressure library stored as the calculation stores them.
  Kellerwand* Wall_With_Soil_Rows() {
    Kellerwand* w = Small_Wall();
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.mindesterddruck = 0.0;
    p.schichten[0].delta = 0.0;
    p.schichten[0].kohaesion = 0.0;
    w->ErddruckParam.oben = -w->Freihoehe;
    w->ErddruckParam.fuss = w->Wandhoehe - w->Freihoehe;
    ErddruckBand* rows = nullptr;
    const int n = Calc_Erddruck_Anteile(1, 0, &p, &w->ErddruckParam, nullptr, nullptr, &rows);
    EXPECT_GT(n, 0);
    w->Ergebnisse.n_boden = Append_ErddruckBaender(0, &w->Ergebnisse.boden, n, rows);
    return w;
  }
  std::string Results(const Kellerwand* w) {
    return Written([&](FILE* f) { Write_Wall_Results(f, w); });
  }
};

// Rankine, vertical wall, level ground, δ = 0: K_agh = tan²(45° − φ/2) = 1/3; at the wall foot,
// 2.45 m below ground: e_agh = 18 · 2.45 / 3 = 14.70 kN/m².
TEST_F(WallResults, EarthPressureTableShowsEveryOrdinateOfTheSoilRows) {
  Kellerwand* w = Wall_With_Soil_Rows();
  w->Druck.Druck_Erddruck = 1;
  w->Druck.Druck_Erddruck_Tabelle = 1;
  w->Druck.Druck_Erddruck_Boden = 1;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_GT(r.n_boden, 0);
  EXPECT_NEAR(r.boden[r.n_boden - 1].e_h[1], 18.0 * 2.45 / 3.0, 0.005);

  const ZevDocument doc = Parse(Results(w));
  EXPECT_EQ(Table_Titles(doc).at(0), "Belastung infolge Erddruck");
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(lines, "\xCEHErddruck aus Boden (g)"));
  EXPECT_TRUE(Contains(lines, "14.70"));
  for (int i = 0; i < r.n_boden; ++i)
    for (double e : r.boden[i].e_h) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", e);
      EXPECT_TRUE(Contains(lines, text)) << "row " << i << ": " << text;
    }
}

// Redistribution by layers adds the second title line; without soil layers no title.
TEST_F(WallResults, EarthPressureTitle) {
  Kellerwand* w = Wall_With_Soil_Rows();
  w->Druck.Druck_Erddruck = 1;
  w->Parameter.Umlagerung = 1;
  ZevDocument doc = Parse(Results(w));
  ASSERT_GE(Table_Titles(doc).size(), 2u);
  EXPECT_EQ(Table_Titles(doc)[1], "ohne Umlagerung");
  w->Schichtanzahl = 0;
  doc = Parse(Results(w));
  EXPECT_FALSE(Contains(Table_Titles(doc), "Belastung infolge Erddruck"));
}

// Soil and two surcharges of which only the second has rows: the heading names soil and
// surcharge joined by ",", the diagram shows two components.
TEST_F(WallResults, HorizontalDiagramNamesTheShownSources) {
  Kellerwand* w = Wall_With_Soil_Rows();
  w->Druck.Druck_Erddruck = 1;
  w->Druck.Druck_Erddruck_Grafik = 1;
  w->Druck.Druck_Erddruck_Horizontal = 1;
  w->Druck.Druck_Erddruck_Boden = 1;
  w->Druck.Druck_Erddruck_Auflast = 1;
  w->Lasten.AuflastAnzahl = 2;
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.n_auflast[1] = Append_ErddruckBaender(0, &r.auflast[1], r.n_boden, r.boden);
  const std::string text = Results(w);
  const ZevDocument doc = Parse(text);
  EXPECT_TRUE(Contains(Table_Lines(doc), "\xCEHhorizontaler Erddruck aus Boden (g), Auflast (p)\xCEr [kN/m\xCE/2\xCEr]"));
  EXPECT_EQ(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 1);
  EXPECT_NE(text.find("ph,2"), std::string::npos);
  EXPECT_EQ(text.find("ph,1"), std::string::npos);
}

// Concrete 30 cm, γ = 25 kN/m³: g = 0.30 · 25 = 7.50 kN/m². Without earth-pressure rows the
// heading names the own weight alone and the table is the free-text line.
TEST_F(WallResults, LoadSummaryOwnWeightWithoutSoil) {
  Kellerwand* w = Small_Wall();
  w->Schichtanzahl = 0;
  w->Wichte = 25.0;
  w->Druck.Druck_Lasten = 1;
  w->Druck.Druck_Lasten_Tabelle = 1;
  const ZevDocument doc = Parse(Results(w));
  EXPECT_EQ(Table_Titles(doc).at(0), "Zusammenstellung der Flächenlasten"_cp);
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(lines, "\xCEHWandeigengewicht\xCEr [kN/m\xCE/2\xCEr]"));
  EXPECT_TRUE(Contains(lines, "  g = 7.50 kN/m\xCE/2\xCEr"));
  EXPECT_FALSE(Contains(lines, "veränderlich"_cp));
  w->Wichte = 0.0;
  EXPECT_FALSE(Contains(Table_Lines(Parse(Results(w))), "Wandeigengewicht"));
}

TEST_F(WallResults, LoadSummaryNamesResultantAndOwnWeight) {
  Kellerwand* w = Wall_With_Soil_Rows();
  w->Wichte = 25.0;
  w->Druck.Druck_Lasten = 1;
  w->Druck.Druck_Lasten_Grafik = 1;
  w->Druck.Druck_Lasten_Horizontal = 1;
  w->Druck.Druck_Lasten_Tabelle = 1;
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.n_staendig = Append_ErddruckBaender(0, &r.staendig, r.n_boden, r.boden);
  const ZevDocument doc = Parse(Results(w));
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(lines, "ständig wirkender resultierender Erddruck und Wandeigengewicht"_cp));
  EXPECT_EQ(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 1);
  EXPECT_TRUE(Contains(lines, "7.50"));  // the own-weight column
}

// Hand-filled reactions (kN/m, kNm/m): totals A_y 10, M_A 1, B_y 20, B_z 35, M_B −5, C_y 0;
// permanent 6, 0.5, 12, 35, −3, 0; so p = 4, 0.5, 8, 0, −2.
TEST_F(WallResults, SupportReactionsPermanentVariableTotal) {
  Kellerwand* w = Small_Wall();
  w->Druck.Druck_Lagergroessen = 1;
  const double totals[6] = {10.0, 1.0, 20.0, 35.0, -5.0, 0.0};
  const double permanent[6] = {6.0, 0.5, 12.0, 35.0, -3.0, 0.0};
  for (int i = 0; i < 6; ++i) {
    w->Ergebnisse.auflager_char[i] = totals[i];
    w->Ergebnisse.auflager_char[6 + i] = permanent[i];
  }
  const ZevDocument doc = Parse(Results(w));
  const ZevTableBlock* table = nullptr;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_TABLE && b.table.lines.size() == 3) table = &b.table;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Numbers(table->lines[0]), (std::vector<double>{6.0, 0.5, 12.0, 35.0, -3.0}));
  EXPECT_EQ(Numbers(table->lines[1]), (std::vector<double>{4.0, 0.5, 8.0, 0.0, -2.0}));
  EXPECT_EQ(Numbers(table->lines[2]), (std::vector<double>{10.0, 1.0, 20.0, 35.0, -5.0}));
  // Forces per metre of wall in kN/m, moments per metre in kNm/m (not kN/m²).
  EXPECT_TRUE(Contains(Table_Lines(doc), "\xCEHoben (Lager A) und \xCEHunten (Lager B)\xCEr [kN/m, kNm/m]"));
  ASSERT_EQ(table->head.size(), 2u);
  std::istringstream units(ZEV_Printed_Text(table->head[1]));
  std::vector<std::string> unit_words{std::istream_iterator<std::string>(units), {}};
  EXPECT_EQ(unit_words, (std::vector<std::string>{"kN/m", "kNm/m", "kN/m", "kN/m", "kNm/m"})) << table->head[1];
  // The footnote follows the table as running text.
  bool footnote = false;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_PARA)
      for (const ZevParaSection& s : b.para) footnote = footnote || Contains(s.lines, "g: ständig, p: veränderlich"_cp);
  EXPECT_TRUE(footnote);

  // A cantilever names only the bottom support and drops A_y and M_A.
  w->Zweiseitig = 0;
  const ZevDocument cantilever = Parse(Results(w));
  for (const ZevBlock& b : cantilever.blocks)
    if (b.kind == ZEV_BLOCK_TABLE && b.table.lines.size() == 3) {
      EXPECT_EQ(b.table.lines[0].find("6.00"), std::string::npos);
      EXPECT_EQ(b.table.rules.size(), 3u);  // after the labels, B_y and B_z
    }
  EXPECT_FALSE(Contains(Table_Lines(cantilever), "Lager A"));
}

TEST_F(WallResults, AllFlagsOffWriteOnlyTheReset) {
  Kellerwand* w = Wall_With_Soil_Rows();
  w->Druck = {};
  const ZevDocument doc = Parse(Results(w));
  EXPECT_EQ(Count_Blocks(doc, ZEV_BLOCK_TABLE), 0);
  EXPECT_EQ(Results(w), "#LAYOUT setMarginsCM 1 0 0\n#LAYOUT setYPositionCM 4 0\n");
  EXPECT_EQ(Written([&](FILE*) { Write_Wall_Results(nullptr, w); }), "");
}

}  // namespace
