// Check selection, method texts, slenderness, design values by depth and extreme support
// reactions of the results text, from hand-filled result records.
#include <gtest/gtest.h>

#include <cmath>

#include "base/allocation.h"
#include "text/cp850.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "markup/column_table.h"
#include "markup/graphics_writer.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "extremes/lc_model.h"
#include "report/action_list.h"
#include "report/check_selection.h"
#include "report/design_values.h"
#include "report/wall_results.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CheckSelection : public ReportTest {
 protected:
  std::string Text(const std::function<void(FILE*)>& write) { return Written(write); }
};

// n result points at depths step·i with zeroed concrete point records.
void Make_Points(KellerwandErgebnisse& r, int n, double step) {
  r.n_punkte = n;
  r.punkt_z = static_cast<double*>(QWTCalloc("test", __LINE__, "null", n, sizeof(double)));
  r.punkt_tiefe = static_cast<double*>(QWTCalloc("test", __LINE__, "null", n, sizeof(double)));
  r.stb_punkte = static_cast<StbPunktErgebnis*>(QWTCalloc("test", __LINE__, "null", n, sizeof(StbPunktErgebnis)));
  for (int i = 0; i < n; ++i) r.punkt_z[i] = r.punkt_tiefe[i] = step * i;
}

TEST_F(CheckSelection, MasonrySwitchesNeedTheCheckAndASituation) {
  Kellerwand* w = Small_Wall();
  w->Material = KW_MAUERWERK;
  MwBemop* o = w->Parameter.Mw;
  ASSERT_NE(o, nullptr);
  *o = MwBemop{};
  o->nw_druck = 1;
  o->nw_grenzlast = 1;
  w->Druck = {};
  w->Druck.Druck_Mw_Druck = 1;
  w->Druck.Druck_Mw_Schub = 1;  // no shear check in the options
  w->Druck.Druck_Mw_Grenzlast = 1;
  WallPrintSwitches s = Get_Wall_Print_Switches(w);
  EXPECT_EQ(s.Ausgabe_Mw_Druck, 1);
  EXPECT_EQ(s.Ausgabe_Mw_Schub, 0);
  EXPECT_EQ(s.Ausgabe_Mw_Grenzlast, 1);
  EXPECT_EQ(s.Ausgabe_Mw_GZT, 0);  // all three situation flags cleared
  w->Druck.Druck_Situation_Aussergewoehnlich = 1;
  EXPECT_EQ(Get_Wall_Print_Switches(w).Ausgabe_Mw_GZT, 1);
}

// Only the limit-load check: the block holds the partial-factor line alone; φ∞ of exactly
// 0.001 writes no creep sentence.
TEST_F(CheckSelection, MasonryMethodBlock) {
  Kellerwand* w = Small_Wall();
  w->Material = KW_MAUERWERK;
  w->Druck = {};
  w->Druck.Druck_Nachweise = 1;
  w->Druck.Druck_Allgemein = 1;
  w->Ergebnisse.mauerwerk.gamma_m = 1.5;
  w->Ergebnisse.mauerwerk.phi = 0.001;
  WallPrintSwitches s{};
  s.Ausgabe_Mw_Grenzlast = 1;
  ZevDocument doc = Parse(Text([&](FILE* f) { Write_Masonry_Method_Block(f, w, s); }));
  ASSERT_EQ(doc.blocks.size(), 2u);
  EXPECT_EQ(doc.blocks[1].table.titles, std::vector<std::string>{"Mauerwerksnachweise"});
  EXPECT_EQ(doc.blocks[1].table.lines, std::vector<std::string>{" ╬SMaterialsicherheitsbeiwert: γ╬TM╬S = 1.50"_cp});
  s.Ausgabe_Mw_GZT = 1;
  doc = Parse(Text([&](FILE* f) { Write_Masonry_Method_Block(f, w, s); }));
  EXPECT_EQ(doc.blocks[1].table.lines.size(), 3u);
  EXPECT_TRUE(Contains(doc.blocks[1].table.lines, "Gebrauchstauglichkeit (GZG)"));
  w->Ergebnisse.mauerwerk.phi = 0.5;
  doc = Parse(Text([&](FILE* f) { Write_Masonry_Method_Block(f, w, s); }));
  EXPECT_TRUE(Contains(doc.blocks[1].table.lines, "über den Beiwert φ∞ = 0.500 berücksichtigt."_cp));
}

// ÖNORM: no α before fck, no ftd clause, no clause on ft and the strain limits.
TEST_F(CheckSelection, ConcreteMethodBlockOfAnOenormSet) {
  Kellerwand* w = Small_Wall();
  StbMaterialSatz& m = w->Ergebnisse.material;
  ASSERT_EQ(Create_StbMaterialSatz(&m, 1, 1), 0);
  m.neu = 1;
  m.oenorm = 1;
  m.gamma_c = 1.5;
  m.gamma_s = 1.15;
  m.beton[0].fcd = 17.0;
  m.stahl[0].fyd = 434.8;
  m.gesetz_art = 2;
  m.beton[0].Ecm = 30000.0;
  m.stahl[0].Es = 200000.0;
  w->Druck = {};
  w->Druck.Druck_Nachweise = w->Druck.Druck_Allgemein = 1;
  WallPrintSwitches s{};
  s.Ausgabe_Biegung = 1;
  const std::string text = Text([&](FILE* f) { Write_Concrete_Method_Block(f, w, s); });
  const ZevDocument doc = Parse(text);
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(lines, "3.4.1.1 (Bild 7)"));
  EXPECT_TRUE(Contains(lines, "mit fcd = fck / γc = 17.0 MN/m2"_cp));
  EXPECT_FALSE(Contains(lines, "ftd"));
  EXPECT_FALSE(Contains(lines, "ft = ftk"));
  EXPECT_TRUE(Contains(lines, "mit αE = Es/Ec = 6.67"_zev));
  m.oenorm = 0;
  m.en1992_1 = 1;
  const std::vector<std::string> ec = Table_Lines(Parse(Text([&](FILE* f) { Write_Concrete_Method_Block(f, w, s); })));
  EXPECT_TRUE(Contains(ec, "mit fcd = α fck / γc = 17.0 MN/m2"_zev));
  EXPECT_TRUE(Contains(ec, "und ftd = ftk / γs"_cp));
}

TEST_F(CheckSelection, SlendernessBlock) {
  const std::string Arrow = "\x88";
  Kellerwand* w = Small_Wall();
  w->Ergebnisse.material.neu = 1;
  KellerwandSchlankheit& k = w->Ergebnisse.schlankheit;
  struct Case {
    double lambda, limit;
    int status;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {25.0, 25.0, 0, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 25.00  ≤  25.0  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      {30.0, 25.0, KW_SCHLANKHEIT_UEBERSCHRITTEN, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 30.00  >  25.0"_cp}},
      {30.0, 25.0, KW_SCHLANKHEIT_LCOL_H | KW_SCHLANKHEIT_UEBERSCHRITTEN,
       {"╬HSchlankheit λ = l╬\\col╬r╬H/h = 30.00  >  25.0"_cp,
        "╬H                                <  35.0  "_cp + Arrow + "  zulässige Schlankheit überschritten!"_cp}},
      {30.0, 25.0, KW_SCHLANKHEIT_THEORIE_II,
       {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 30.00  >  25.0"_cp,
        "╬Hschlankes Bauteil  "_cp + Arrow + "  Bemessung nach Theorie II. Ord. erforderlich!  Wird hier nicht durchgeführt."_cp}},
      // Within the design's tolerance (beyond a limit only by more than 0.001): 25.0005 is not above
      // λ_lim = 25 (DIN 1045-1, 8.6.3 (1): no second-order design, the verdict beside it), nor
      // 85.0005 above the admissible l_col/h = 85 of a plain wall (DIN 1045-1, 10.2: no
      // "überschritten", and the closing, which reads the same bit, passes it): "≤", never ">".
      // 85.0011 is beyond it: "85.001 > 85.0", in the decimals in which it reads beyond (two
      // read "85.00 > 85.0").
      {25.0005, 25.0, 0, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 25.00  ≤  25.0  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      {85.0005, 85.0, KW_SCHLANKHEIT_LCOL_H,
       {"╬HSchlankheit λ = l╬\\col╬r╬H/h = 85.00  ≤  85.0  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      {85.0011, 85.0, KW_SCHLANKHEIT_LCOL_H | KW_SCHLANKHEIT_UEBERSCHRITTEN,
       {"╬HSchlankheit λ = l╬\\col╬r╬H/h = 85.001  >  85.0"_cp,
        "╬H                                >  35.0  "_cp + Arrow + "  zulässige Schlankheit überschritten!"_cp}},
      // A strict sign between λ and λ_lim = max(25; 16 / √n) (DIN 1045-1, 8.6.3 (1); beyond it by
      // more than 0.001) that two decimals print alike: λ in the decimals in which it differs, the
      // fixed 25 in its one decimal: 24.996 "24.996 < 25.0" (not "25.00 < 25.0"), 25.002 "25.002 >
      // 25.0"; a limit 16 / √n = 27.345 (n = 0.3424) that one decimal rounds: 27.32 "27.32 <
      // 27.34" (not "27.32 < 27.3", which reads the other way); apart as ever: 24.50 "24.50 < 25.0".
      {24.996, 25.0, 0, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 24.996  <  25.0  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      {25.002, 25.0, KW_SCHLANKHEIT_THEORIE_II,
       {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 25.002  >  25.0"_cp,
        "╬Hschlankes Bauteil  "_cp + Arrow + "  Bemessung nach Theorie II. Ord. erforderlich!  Wird hier nicht durchgeführt."_cp}},
      {27.32, 27.345, 0, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 27.32  <  27.34  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      {24.5, 25.0, 0, {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 24.50  <  25.0  "_cp + Arrow + "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
      // A reinforced wall without compression has no limit (16 / √n grows without bound).
      {31.75, 0.0, 0,
       {"╬HSchlankheit λ = l╬\\0╬r╬H/i = 31.75  (ohne Druckkraft keine Grenzschlankheit)  "_cp + Arrow +
        "  Bemessung nach Theorie II. Ordnung nicht erforderlich."}},
  };
  for (const Case& c : cases) {
    k = {c.lambda, c.limit, 35.0, c.status};
    EXPECT_EQ(Table_Lines(Parse(Text([&](FILE* f) { Write_Slenderness_Block(f, w); }))), c.lines) << c.status;
  }
  k.lambda = 0.001;
  EXPECT_EQ(Text([&](FILE* f) { Write_Slenderness_Block(f, w); }), "");
}

// Two points at the same depth: the second is left out only at an inserted check level, never
// at an exception level. The points' depths are kept to the millimetre while the levels are the
// beam's own (the crack check's 0.75 h = 2.0625 m is the point at 2.063 m; a ground level 1.6 m
// above the water is 0.3 + 1.6 = 1.9000000000000001, the point 1.8999999999999999), and two
// levels at one depth (a split at d/100 = 0.30 m and the ground 0.30 m below the head) are one
// level: each is the second side of a split and prints once.
TEST_F(CheckSelection, TableRowsLeaveOutDuplicatesOfInsertedLevels) {
  const double z[] = {0.0, 1.0, 1.0, 2.0, 2.0, 2.5, 2.5};
  const double inserted[] = {1.0, 2.0, 2.5, -1.0};
  const double jump_only[] = {-1.0};
  const double twice[] = {1.0, 2.0, 1.0, 2.5, 1.0};
  const double beside[] = {1.0 + 0.0005, 2.0 - 0.0009, 2.5 + 0.0011};
  struct Case {
    const char* what;
    const double* levels;
    int n_levels;
    std::vector<double> exceptions;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"one level each", inserted, 4, {0.0, 0.0}, {0, 1, 3, 5}},
      {"at an exception level", inserted, 4, {2.0, 0.0}, {0, 1, 3, 4, 5}},
      {"within 1 mm of an exception level", inserted, 4, {2.0009, 0.0}, {0, 1, 3, 4, 5}},
      {"three exception levels", inserted, 4, {0.0, 2.5, 1.0}, {0, 1, 2, 3, 5, 6}},
      {"no inserted level", jump_only, 1, {0.0, 0.0}, {0, 1, 2, 3, 4, 5, 6}},
      {"levels given twice and three times", twice, 5, {0.0, 0.0}, {0, 1, 3, 5}},
      {"levels beside the points' millimetre", beside, 3, {0.0, 0.0}, {0, 1, 3, 5, 6}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get_Design_Table_Rows(z, 7, c.levels, c.n_levels, c.exceptions), c.rows) << c.what;
  // The beam's depths of the two cases above, as the points keep them (rounded to 1 mm).
  const double kept[] = {0.0, 1.9, 1.9, 2.063, 2.063, 2.75};
  const double levels[] = {0.3 + 1.6, 0.75 * 2.75};
  EXPECT_EQ(Get_Design_Table_Rows(kept, 6, levels, 2, {0.0, 0.0}), (std::vector<int>{0, 1, 3, 5}));
}

// Three points; forces of the persistent situation filled by hand: N = −10·(i+1), V = 5·i,
// M = i², maxima the same plus 1. The table shows depth + d0 and the six values per point.
TEST_F(CheckSelection, DesignValuesTableAndExtremeReactions) {
  Kellerwand* w = Small_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  Make_Points(r, 3, 1.2);
  for (int i = 0; i < 3; ++i) {
    auto& k = r.stb_punkte[i].situation[0].kraefte;
    k[KW_MIN_N][0] = -10.0 * (i + 1);
    k[KW_MIN_V][1] = 5.0 * i;
    k[KW_MIN_M][2] = i * i;
    k[KW_MAX_N][0] = -10.0 * (i + 1) + 1;
    k[KW_MAX_V][1] = 5.0 * i + 1;
    k[KW_MAX_M][2] = i * i + 1;
  }
  w->ErddruckParam.oben = -0.3;
  const double design[12] = {12, 3, 25, 40, -6, 0, 8, 1, 20, 35, -9, 0};
  std::copy(design, design + 12, r.auflager_design);
  w->Druck = {};
  w->Druck.Druck_Bemessungsgroessen = w->Druck.Druck_Bemessungsgroessen_Tabelle =
      w->Druck.Druck_Situation_Staendig = w->Druck.Druck_Lagergroessen = 1;
  WallResultsContext c = Make_Wall_Results_Context(w);
  const std::string text = Text([&](FILE* f) { Write_Design_Values(f, c); });
  const ZevDocument doc = Parse(text);
  // No accidental and no seismic situation: no situation heading.
  EXPECT_EQ(text.find("Bemessungssituation"), std::string::npos);
  const ZevTableBlock* values = nullptr;
  const ZevTableBlock* reactions = nullptr;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind != ZEV_BLOCK_TABLE) continue;
    if (b.table.lines.size() == 3) values = &b.table;
    if (b.table.lines.size() == 2) reactions = &b.table;
  }
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->rules.size(), 7u);
  EXPECT_EQ(values->head.at(0), "  z      min N    min V    min M    max N    max V    max M");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Numbers(values->lines[i]), (std::vector<double>{std::round((1.2 * i - 0.3) * 100.0) / 100.0, -10.0 * (i + 1), 5.0 * i, double(i * i),
                                                              -10.0 * (i + 1) + 1, 5.0 * i + 1, double(i * i + 1)}))
        << i;
  ASSERT_NE(reactions, nullptr);
  EXPECT_EQ(Numbers(reactions->lines[0]), (std::vector<double>{8, 1, 20, 35, -9}));
  EXPECT_EQ(Numbers(reactions->lines[1]), (std::vector<double>{12, 3, 25, 40, -6}));

  // An accidental situation present: the persistent heading appears, the accidental block too.
  r.situation_maske = 0x01;
  w->Druck.Druck_Situation_Aussergewoehnlich = 1;
  const std::string both = Text([&](FILE* f) { Write_Design_Values(f, c); });
  EXPECT_NE(both.find(" ständige und vorübergehende Bemessungssituation\n"_cp), std::string::npos);
  EXPECT_NE(both.find(" außergewöhnliche Bemessungssituation\n"_cp), std::string::npos);
  Parse(both);
}

TEST_F(CheckSelection, DesignDiagramHasOneBandPerSegment) {
  Kellerwand* w = Small_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  Make_Points(r, 3, 1.0);
  for (int i = 0; i < 3; ++i) {
    r.stb_punkte[i].situation[0].kraefte[KW_MIN_M][2] = -4.0 + i;
  }
  w->Druck = {};
  w->Druck.Druck_Bemessungsgroessen = w->Druck.Druck_Bemessungsgroessen_Grafik =
      w->Druck.Druck_Situation_Staendig = 1;
  WallResultsContext c = Make_Wall_Results_Context(w);
  const ZevDocument doc = Parse(Text([&](FILE* f) { Write_Design_Values(f, c); }));
  EXPECT_EQ(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 2);
  EXPECT_DOUBLE_EQ(c.grafik.breite, 16.0);
}

}  // namespace

namespace {

using namespace report_test;

// Actions of a load model: one without load cases (skipped, not counted), a permanent one, a
// variable snow load on a site above 1000 m, a restraint of category 2 and a named soil load.
TEST_F(CheckSelection, ListOfActions) {
  Kellerwand* w = Small_Wall();
  w->Lasten.OberhalbNN1000 = 1;
  LcModel* model = Create_LcModel();
  ASSERT_NE(model, nullptr);
  auto add = [&](int type, int kind, int category, const char* name, int flags, bool with_case) {
    LcEinwirkung* a = Add_LcEinwirkung(model, type, kind, category, Count_LcEinwirkungen(model) + 1, 0, name, 0, nullptr);
    ASSERT_NE(a, nullptr);
    a->flags = flags;
    if (with_case) {
      ASSERT_NE(Add_LcLastfall(a, 0, 100 + Count_LcEinwirkungen(model), 0, "LF", 0, nullptr, nullptr), nullptr);
    }
  };
  add(0, 1, 0, nullptr, 1, false);
  add(0, 1, 0, nullptr, 1, true);
  add(1, 2, 7, nullptr, 1, true);
  add(1, 4, 2, nullptr, 1, true);
  add(1, 2, 11, "Erddruck", 3, true);
  add(1, 2, 99, nullptr, 1, true);
  const ZevDocument doc = Parse(Text([&](FILE* f) { Write_Action_List(f, w, model); }));
  Free_LcModel(model);
  const std::vector<std::string> lines = Table_Lines(doc);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "  ╬SDIN 1055-100, Anhang A, A.2(2) wird bei der Extremalwertbildung nicht berücksichtigt."_cp);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "╬H   1. ständig (ggf. design)"_cp);
  EXPECT_EQ(lines[3], "╬H   2. veränderlich (Schneelasten über NN + 1000 m)"_cp);
  EXPECT_EQ(lines[4], "╬H   3. veränderlich (Zwang - Nutzlasten: Versammlungs-,Verkaufsräume)"_cp);
  EXPECT_EQ(lines[5], "╬H   4. Erddruck (Bodenlasten)"_cp);
  EXPECT_EQ(lines[6], "╬H   5. veränderlich (--)"_cp);
  w->Parameter.Norm = KW_NORM_EUROCODE;
  EXPECT_EQ(Text([&](FILE* f) { Write_Action_List(f, w, nullptr); }), "");
}

}  // namespace
