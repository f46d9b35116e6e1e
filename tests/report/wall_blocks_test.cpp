// The dimension and load blocks of the report head and the wall sketch, written into a stream
// and read back through the mark-up reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "text/cp850.h"
#include "markup/graphics_writer.h"
#include "bemop/mw_bemop.h"
#include "report/report_head_block.h"
#include "report/wall_dimensions.h"
#include "report/wall_loads.h"
#include "report/wall_sketch.h"
#include "report_test_support.h"
#include "standards/nad_ec6.h"
#include "zev/string_length.h"

namespace {

using namespace report_test;

using WallBlocks = ReportTest;

// The block as the head writer frames it: a free-text table around the callback.
std::vector<std::string> Dimension_Lines(const Kellerwand* w) {
  const std::string text = Written([&](FILE* f) {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Write_Wall_Dimensions(f, w);
    std::fputs("#END_OF_TEXT\n", f);
  });
  return Table_Lines(Parse(text));
}

std::string Loads_Text(const Kellerwand* w) {
  return Written([&](FILE* f) {
    std::fputs("#SHOWTABLE\n1 0 0\n Belastung\n0 0 -1 -1\n", f);
    Write_Wall_Loads(f, w);
    std::fputs("#END_OF_TEXT\n", f);
  });
}

// The lines of a block, one a line (for a failure's message).
std::string Block_Text(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

int Index_Of(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST_F(WallBlocks, WallWithoutSoilHasNoSoilLines) {
  Kellerwand* w = Small_Wall();
  w->Schichtanzahl = 0;
  const std::vector<std::string> lines = Dimension_Lines(w);
  EXPECT_EQ(lines[0], "\xCEHWandabmessungen");
  EXPECT_EQ(lines[1], "Wanddicke d = 30.00 cm");
  EXPECT_EQ(lines[2], "Wandhöhe h = 2.750 m"_cp);
  for (const char* absent : {"Anschütthöhe", "Bodenkennwerte", "╬HBodenlasten"})
    EXPECT_FALSE(Contains(lines, cp850::From_Utf8(absent))) << absent;
  EXPECT_TRUE(Contains(lines, "\xCEHStatisches System\xCEr"));
  EXPECT_TRUE(Contains(lines, "vorgegebene Knicklänge l╬\\0╬r = 2.750 m"_cp));
  const std::string loads = Loads_Text(w);
  EXPECT_EQ(loads.find("Erddruckermittlung"), std::string::npos);
  Parse(loads);
}

// Without soil ("Oberste Schicht" off) the wall takes no earth pressure, and ground water and
// surcharges, which act through the soil, are not applied: the block says so where the
// backfill height would stand, naming what was entered and is left out.
TEST_F(WallBlocks, WallWithoutSoilSaysWhatIsNotApplied) {
  struct Fall {
    int water, surcharges;
    const char* note;  // the line after "keine Anschüttung", none when nothing else is entered
  } faelle[] = {{0, 0, nullptr},
                {1, 0, "ohne Grundwasser"},
                {0, 2, "ohne Bodenlasten"},
                {1, 1, "ohne Grundwasser und Bodenlasten"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.water * 10 + fall.surcharges);
    Kellerwand* w = Small_Wall();
    w->Schichtanzahl = 0;
    w->Grundwasser = fall.water;
    w->Wasserspiegel = 1.6;
    w->Lasten.AuflastAnzahl = fall.surcharges;
    const std::vector<std::string> lines = Dimension_Lines(w);
    const int at = Index_Of(lines, "keine Anschüttung (kein Boden angegeben)"_cp);
    ASSERT_EQ(at, 3) << Block_Text(lines);  // after the thickness and the height
    if (fall.note != nullptr) {
      ASSERT_LT(at + 1, int(lines.size()));
      const std::string& l = lines[at + 1];
      const std::size_t n = std::strlen(fall.note);
      EXPECT_TRUE(l.size() >= n && l.compare(l.size() - n, n, fall.note) == 0) << l;
    } else {
      EXPECT_EQ(lines[at + 1], "") << Block_Text(lines);  // the gap before the static system
    }
    EXPECT_FALSE(Contains(lines, "Grundwasser bei"));
  }
  // With soil the backfill height stands there instead.
  Kellerwand* w = Small_Wall();
  w->Schichtanzahl = 1;
  const std::vector<std::string> lines = Dimension_Lines(w);
  EXPECT_FALSE(Contains(lines, "keine Anschüttung"_cp));
  EXPECT_TRUE(Contains(lines, "Anschütthöhe"_cp));
}

// A wall without own weight (the main sheet's box "Wichte Kellerwand" off: γ = 0) says so where
// the own-weight line stands; a wall with one prints its unit weight there.
TEST_F(WallBlocks, OwnWeightLineOrItsAbsence) {
  Kellerwand* w = Small_Wall();
  w->EigengewichtArt = 1;
  w->Wichte = 0.0;
  std::vector<std::string> lines = Table_Lines(Parse(Loads_Text(w)));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "╬HEigengewicht:╬r  wird nicht angesetzt (Wichte  γ = 0)"_cp) << Block_Text(lines);
  w->Wichte = 25.0;
  lines = Table_Lines(Parse(Loads_Text(w)));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "╬HEigengewicht:╬r  Wichte  γ = 25.00 kN/m╬/3╬r  ständige Einwirkung"_cp);
}

TEST_F(WallBlocks, TwoLayersSurchargesAndWater) {
  Kellerwand* w = Small_Wall();
  w->Schichtanzahl = 2;
  w->Bodenprofil.schichten[0].dicke = 1.2;
  w->Bodenprofil.schichten[1].phi = 27.5;
  w->Bodenprofil.schichten[1].gamma = 19.0;
  w->Grundwasser = 1;
  w->Wasserspiegel = 2.45;  // at the foot: h_c = 2.75 - 0.3
  w->Parameter.ErddruckArt = 2;
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = 2;
  std::snprintf(l.AuflastName[0], sizeof l.AuflastName[0], "Auflast_1");
  l.AuflastArt[0] = 3;
  l.AuflastWert[0] = 5.0;
  l.AuflastUnbegrenzt[0] = 1;
  l.AuflastName[1][0] = '\0';
  l.AuflastArt[1] = 9;  // not a kind of the input: printed neutrally
  l.AuflastWert[1] = 10.0;
  l.AuflastAnfang[1] = 1.0;
  l.AuflastEnde[1] = 3.5;
  l.AuflastTiefe[1] = 0.5;
  l.AuflastUnbegrenzt[1] = 0;
  const std::vector<std::string> lines = Dimension_Lines(w);

  const int layer1 = Index_Of(lines, "\xCEHSchicht 1:");
  const int layer2 = Index_Of(lines, "\xCEHSchicht 2:");
  ASSERT_GE(layer1, 0);
  ASSERT_GT(layer2, layer1);
  EXPECT_EQ(lines[layer1 + 1], "Dicke der Schicht  d = 1.20 m");
  EXPECT_EQ(lines[layer2 + 1], "Bodenwichte  γ = 19.00 kN/m╬/3╬r"_cp);
  EXPECT_TRUE(Contains(lines, "Bodenreibungswinkel  φ = 27.50°"_cp));
  // Water at the foot: the comparison, the note, and no unit weight under water.
  const int water = Index_Of(lines, "anstehendes Grundwasser bei z╬\\w╬r = 2.45 m > h╬\\c╬r"_cp);
  ASSERT_GE(water, 0);
  EXPECT_EQ(lines[water + 1], " \x88  Berechnung ohne Grundwasser !");
  EXPECT_FALSE(Contains(lines, "Wichte unter Wasser"));

  const int first = Index_Of(lines, "\xCEH" "1 \xCErAuflast 1\xCEH:\xCEr  q\xCE\\A\xCEr = 5.00 kN/m\xCE/2\xCEr");
  ASSERT_GE(first, 0) << "surcharge 1";
  // (the kind on a line of its own: with it the line would pass the column beside the sketch)
  EXPECT_EQ(lines[first + 1], "  veränderliche Einw."_cp);
  EXPECT_EQ(lines[first + 2], "  Lastlänge  unendlich"_cp);
  const int second = Index_Of(lines, "\xCEH" "2:\xCEr  q\xCE\\A\xCEr = 10.00 kN/m\xCE/2\xCEr   --");
  ASSERT_GE(second, 0) << "surcharge 2";
  EXPECT_EQ(lines[second + 1], "  Lastangriff unter NN  0.50 m");
  EXPECT_EQ(lines[second + 2], "              ab Wand  1.00 m");
  EXPECT_EQ(lines[second + 3], "  Lastlänge  2.50 m"_cp);
}

// The lines of the dimension block beside the sketch hold the column's 47 printed characters and
// break between words, a term whole on one line: a surcharge's kind, the method with its source
// and its formula. Surcharge "Auflast 1" of 5 kN/m², variable, on a slope 2.0 m long and 1.0 m
// high from the wall:
//   " 1 Auflast 1:  qA = 5.00 kN/m2   veränderliche Einw." counts 1 + 1 + 1 + 9 + 1 + 2 + 2 + 12
//   + 1 + 3 + 19 = 52 characters (an index or exponent one each): the kind goes on, whole;
//   " Erddruck der Bodenlasten auf dem Gelände mit" (45) leaves no room for " Böschung:" (10);
//   "   Böschung:" (12) none for " Gleitkeilverfahren (Culmann, DIN 4085)," (40); that line (42)
//   none for " ebene"; "   ebene Gleitflächen durch jede Tiefe," (39) none for the 12 of
//   " eh = dEh/dz".
TEST_F(WallBlocks, HeadColumnBreaksBetweenWords) {
  Kellerwand* w = Small_Wall();
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] = {0.0, 2.0, 1.0, 26.6, 18.0, 0};
  w->Parameter.ErddruckArt = 2;
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = 1;
  std::snprintf(l.AuflastName[0], sizeof l.AuflastName[0], "Auflast_1");
  l.AuflastArt[0] = 3;
  l.AuflastWert[0] = 5.0;
  l.AuflastTiefe[0] = 0.0;
  l.AuflastUnbegrenzt[0] = 1;
  // (as the run takes it: on the slope by the trial wedge)
  w->Ergebnisse.herleitung.auflast_gleitkeil[0] = 1;
  const std::vector<std::string> lines = Dimension_Lines(w);
  const int first = Index_Of(lines, "\xCEH" "1 \xCErAuflast 1\xCEH:\xCEr  q\xCE\\A\xCEr = 5.00 kN/m\xCE/2\xCEr");
  ASSERT_GE(first, 0) << Block_Text(lines);
  EXPECT_EQ(lines[first + 1], "  veränderliche Einw."_cp);
  const int method = Index_Of(lines, "Erddruck der Bodenlasten");
  ASSERT_GE(method, 0) << Block_Text(lines);
  ASSERT_LT(method + 4, static_cast<int>(lines.size()));
  // (the table's reader drops each line's first blank)
  EXPECT_EQ(lines[method], "Erddruck der Bodenlasten auf dem Gelände mit"_cp);
  EXPECT_EQ(lines[method + 1], "  Böschung:"_cp);
  EXPECT_EQ(lines[method + 2], "  Gleitkeilverfahren (Culmann, DIN 4085),");
  EXPECT_EQ(lines[method + 3], "  ebene Gleitflächen durch jede Tiefe,"_cp);
  EXPECT_EQ(lines[method + 4], "  e╬\\h╬r = dE╬\\h╬r/dz"_cp);
  for (int i : {first, first + 1, method, method + 1, method + 2, method + 3, method + 4})
    EXPECT_LE(MT_String_Length(lines[i].c_str()) + 1, Head_Column_Characters) << lines[i];
}

TEST_F(WallBlocks, SupportsOfTheStaticSystem) {
  Kellerwand* w = Small_Wall();
  w->Lagerungsart = 0;
  w->FederKopf = 0.0;
  w->FederFuss = -1.0;
  std::vector<std::string> lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben  (Lager A): gelenkig gelagert (k╬\\D╬r = 0)"_cp));
  EXPECT_TRUE(Contains(lines, "unten (Lager B): starr eingespannt (k╬\\D╬r = ∞)"_cp));
  // A degree prints the spring the run's beam took for it, not the spring field of the other
  // support kind (k = ε/(100 − ε) · 4 · E · I / h with the foot clamped, e.g. 50/50 · 4 · 30000
  // · 0.30³/12 / 2.75 = 98.18 MNm); before a calculation, or for a wall refused before its
  // beam, the degree alone.
  w->Lagerungsart = 1;
  w->EinspanngradKopf = 50.0;
  w->FederKopf = 123.4;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben  (Lager A): Einspanngrad 50%"_cp)) << ::testing::PrintToString(lines);
  EXPECT_FALSE(Contains(lines, "Einspanngrad 50% (k"_cp)) << ::testing::PrintToString(lines);
  w->Ergebnisse.herleitung.federn_gesetzt = 1;
  w->Ergebnisse.herleitung.feder_kopf = 98.18;
  w->Ergebnisse.herleitung.feder_fuss = -1.0;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben  (Lager A): Einspanngrad 50% (k╬\\D╬r = 98 MNm)"_cp));
  EXPECT_FALSE(Contains(lines, "123"));
  w->Zweiseitig = 0;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, " \x88  Kragsystem"));
  w->Knicklaenge = 0.0;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "= 0.000 m  \x88  keine Knickgefahr"));
}

// A soft support prints its stiffness with two significant digits, never as 0: a 14 cm wall
// restrained 25 % at the head and clamped at the foot, E = 4749 MN/m², h = 2.75 m:
// k = 25/75 · 4 · 4749 · 0.14³/12 / 2.75 = 0.5266 MNm → "0.53"; a given spring of 0.43 MNm
// → "0.43"; 4.3 → "4.3"; from 10 on without decimals as before (98.18 → "98").
TEST_F(WallBlocks, SoftSpringsPrintTheirStiffness) {
  const struct {
    double k;
    int decimals;
  } cases[] = {{0.43, 2}, {0.5266, 2}, {0.1, 2}, {0.099, 3}, {4.3, 1}, {1.0, 1}, {9.94, 1}, {9.96, 0}, {98.18, 0}, {0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Stiffness_Decimals(c.k), c.decimals) << c.k;
  Kellerwand* w = Small_Wall();
  w->Material = KW_STAHLBETON;
  w->Wanddicke = 14.0;
  w->Lagerungsart = 1;
  w->EinspanngradKopf = 25.0;
  w->EinspanngradFuss = 100.0;
  // The springs as the run derives them (wallcalc/beam_parameters.h).
  w->Ergebnisse.herleitung.federn_gesetzt = 1;
  w->Ergebnisse.herleitung.feder_kopf = 25.0 / 75.0 * 4.0 * 4749.0 * 0.14 * 0.14 * 0.14 / 12.0 / 2.75;
  w->Ergebnisse.herleitung.feder_fuss = -1.0;
  std::vector<std::string> lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben  (Lager A): Einspanngrad 25% (k╬\\D╬r = 0.53 MNm)"_cp)) << ::testing::PrintToString(lines);
  w->Lagerungsart = 0;
  w->FederKopf = 0.43;
  w->FederFuss = 4.3;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben  (Lager A): Federsteifigkeit k╬\\D╬r = 0.43 MNm"_cp)) << ::testing::PrintToString(lines);
  EXPECT_TRUE(Contains(lines, "unten (Lager B): Federsteifigkeit k╬\\D╬r = 4.3 MNm"_cp)) << ::testing::PrintToString(lines);
}

// Support mode 2, the eccentricity limits of a masonry wall held at both ends: a limit above
// 0.001 cm is printed with two decimals, a limit of 0 is the hinge; the load block explains the
// counter-moments of the partial restraint. A concrete wall has no limits: both hinges, and no
// explanation.
TEST_F(WallBlocks, EccentricityLimitsOfTheStaticSystem) {
  Kellerwand* w = Small_Wall();
  w->Material = KW_MAUERWERK;
  w->Zweiseitig = 1;
  w->Lagerungsart = 2;
  w->OptimierungWert1 = 5.0;
  w->OptimierungWert2 = 0.0005;
  std::vector<std::string> lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben:  max. Ausmitte e╬\\max╬r = 5.00 cm (k╬\\D╬r = 0)"_cp));
  EXPECT_TRUE(Contains(lines, "unten: gelenkig gelagert (k╬\\D╬r = 0)"_cp));
  const int oben = Index_Of(lines, "oben:  ");
  ASSERT_GE(oben, 0);
  EXPECT_EQ(Index_Of(lines, "unten: "), oben + 1);
  w->OptimierungWert2 = 1.234;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "unten: max. Ausmitte e╬\\max╬r = 1.23 cm (k╬\\D╬r = 0)"_cp));
  std::vector<std::string> loads = Table_Lines(Parse(Loads_Text(w)));
  EXPECT_TRUE(Contains(loads, "╬HLasten aufgrund der Teileinspannung:"_cp));
  EXPECT_TRUE(Contains(loads, "multipliziert mit der max. Ausmitte e╬\\max╬r (s.o.)."_cp));
  w->Material = KW_STAHLBETON;
  lines = Dimension_Lines(w);
  EXPECT_TRUE(Contains(lines, "oben:  gelenkig gelagert (k╬\\D╬r = 0)"_cp));
  EXPECT_TRUE(Contains(lines, "unten: gelenkig gelagert (k╬\\D╬r = 0)"_cp));
  loads = Table_Lines(Parse(Loads_Text(w)));
  EXPECT_FALSE(Contains(loads, "╬HLasten aufgrund der Teileinspannung:"_cp));
}

// Share a = 0.5: the mixed form of increased active pressure, 0.500 twice with the raised dot.
TEST_F(WallBlocks, EarthPressureSettingsOfTheLoadBlock) {
  Kellerwand* w = Small_Wall();
  w->Bodenprofil.aktivanteil = 0.5;
  w->Bodenprofil.schichten[0].delta = -1.0;
  w->Bodenprofil.schichten[0].delta_a_faktor = 2.0 / 3.0;
  w->Bodenprofil.mindesterddruck = 0.0;
  w->Parameter.ErddruckArt = 0;
  const ZevDocument doc = Parse(Loads_Text(w));
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(Table_Titles(doc), "Bemessungsparameter"));
  EXPECT_TRUE(Contains(lines, "E'╬\\a╬r = 0.500╬/.╬rE╬\\a╬r + (1-0.500)╬/.╬rE╬\\0╬r (erhöhter aktiver Erddruck)"_cp));
  EXPECT_TRUE(Contains(lines, "Wandreibungswinkel  δ╬\\a╬r = 0.667╬/.╬rφ"_cp));
  EXPECT_TRUE(Contains(lines, "ohne Mindesterddruck (K╬\\gh,min╬r = 0)"_cp));
  EXPECT_TRUE(Contains(lines, "Erddruck wirkt als Designlast"));
}

// The compaction line names the depth z_1 from which the minimum holds as the run found it; a
// wall without a run (refused before its earth pressure) names the pressure alone.
TEST_F(WallBlocks, CompactionLineTakesTheDepthOfTheRun) {
  Kellerwand* w = Small_Wall();
  w->Bodenprofil.verdichtungserddruck = 25.0;
  std::vector<std::string> lines = Table_Lines(Parse(Loads_Text(w)));
  EXPECT_TRUE(Contains(lines, "Verdichtungserddruck e╬\\vh╬r = 25.00 kN/m²"_cp)) << ::testing::PrintToString(lines);
  EXPECT_FALSE(Contains(lines, "Mindestwert ab"));
  w->Ergebnisse.herleitung.verdichtung_gesetzt = 1;
  w->Ergebnisse.herleitung.verdichtung_z1 = 0.418;
  lines = Table_Lines(Parse(Loads_Text(w)));
  EXPECT_TRUE(Contains(lines, "Verdichtungserddruck e╬\\vh╬r = 25.00 kN/m² (Mindestwert ab z╬\\1╬r = 0.42 m bis zum "
                              "Wandfuß)"_cp))
      << ::testing::PrintToString(lines);
}

// A special load at the head of a masonry wall: slot 2 says that it is not considered; an
// unknown kind and category are printed neutrally and the block goes on.
TEST_F(WallBlocks, HeadLoadsOfAMasonryWall) {
  Kellerwand* w = Small_Wall();
  w->Material = KW_MAUERWERK;
  w->Wichte = 18.0;
  w->EigengewichtArt = 2;
  KellerwandLasten& l = w->Lasten;
  l.WandlastAnzahl = 3;
  l.Wandlast[0] = {"Decke", 0.0, 35.0, 0.0, 4, 0};
  l.Wandlast[1] = {"", 1.0, 10.0, 0.5, 3, 4};
  l.Wandlast[2] = {"X", 0.0, 1.0, 0.0, 3, 17};
  l.OberhalbNN1000 = 1;
  Kellerwand_Check_Codes.aktiv[0] = Kellerwand_Check_Codes.aktiv[1] = 1;
  Kellerwand_Check_Codes.code[0] = 31;
  Kellerwand_Check_Codes.code[1] = 32;
  const ZevDocument doc = Parse(Loads_Text(w));
  const std::vector<std::string> lines = Table_Lines(doc);
  EXPECT_TRUE(Contains(lines, "╬HEigengewicht:╬r  Wichte  γ = 18.00 kN/m╬/3╬r  ständige Einwirkung"_cp));
  EXPECT_TRUE(Contains(lines, "╬H1 ╬rDecke╬H:╬r  V = 35.00 kN/m,  H = 0.00 kN/m,  M = 0.00 kNm/m   Sonderlast"_cp));
  EXPECT_TRUE(Contains(lines, "╬H2:╬r  V = 10.00 kN/m,  H = 1.00 kN/m,  M = 0.50 kNm/m   veränderliche Einwirkung (Kategorie S+)"_cp));
  EXPECT_TRUE(Contains(lines, "(Kategorie --)"));
  EXPECT_TRUE(Contains(lines, "Sonder- und Erdbebenlasten werden nicht berücksichtigt."_cp));
  EXPECT_TRUE(Contains(lines, "╬HMauerwerksnachweise:"_cp));
}

// The masonry check groups name only the checks that run: the planned eccentricity (rare
// combination, e_k <= d/3) is a rule of DIN 1053-100 and of the German annex to EN 1996-1-1; the
// recommended values of EN 1996-1-1 have none, and its group is left out there.
TEST_F(WallBlocks, MasonryCheckGroupsNameOnlyTheChecksThatRun) {
  struct Fall {
    int norm;
    int basis;  // of the EN 1996-1-1 annex set: 1 German, 0 recommended values
    bool group;
  };
  for (const Fall& c : {Fall{KW_NORM_EUROCODE, 1, true}, Fall{KW_NORM_EUROCODE, 0, false},
                        Fall{KW_NORM_DIN_2008, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.norm << " " << c.basis);
    Kellerwand* w = Small_Wall();
    w->Material = KW_MAUERWERK;
    w->Parameter.Norm = c.norm;
    Get_Nad_Ec6()->basis = c.basis;
    const bool ec = c.norm == KW_NORM_EUROCODE;
    for (int k = 0; k < 3; ++k) Kellerwand_Check_Codes.aktiv[k] = 1;
    Kellerwand_Check_Codes.code[0] = ec ? 41 : 31;
    Kellerwand_Check_Codes.code[1] = ec ? 42 : 32;
    Kellerwand_Check_Codes.code[2] = ec ? 44 : 34;
    const std::vector<std::string> lines = Table_Lines(Parse(Loads_Text(w)));
    EXPECT_TRUE(Contains(lines, "╬H1 Standsicherheitsnachweise"_cp));
    EXPECT_EQ(Contains(lines, "╬H3 Nachweis der planmäßigen Exzentrizität"_cp), c.group);
  }
}

TEST_F(WallBlocks, ConcreteChecksOfTheLoadBlock) {
  Kellerwand* w = Small_Wall();
  Kellerwand_Check_Codes.aktiv[0] = 1;
  Kellerwand_Check_Codes.code[0] = 31;
  Kellerwand_Check_Codes.aktiv[2] = 1;
  Kellerwand_Check_Codes.code[2] = 999;  // no title: printed without one
  const std::string text = Loads_Text(w);
  const ZevDocument doc = Parse(text);
  EXPECT_TRUE(Contains(Table_Lines(doc), "╬HStahlbetonnachweise:"_cp));
  EXPECT_TRUE(Contains(Table_Lines(doc), "\xCEH" "3 "));
  EXPECT_NE(text.find("beam_bem45.ocm"), std::string::npos);
}

// Height 3.0 m, 30 cm, t = 0, concrete: extents 1.05 m by 3.15 + 0.3 + 0.3 = 3.75 m;
// 100 × max(1.05 / 7.5, 3.75 / 6.0) = 62.5 → 63 → step 65: the sketch is drawn at 1:65.
TEST_F(WallBlocks, SketchScaleOfASmallWall) {
  Kellerwand* w = Small_Wall();
  w->Wandhoehe = 3.0;
  w->Freihoehe = 0.0;
  w->Schichtanzahl = 0;
  const WallSketchScale s = Get_Wall_Sketch_Scale(w);
  EXPECT_NEAR(s.width, 1.05, 1e-12);
  EXPECT_NEAR(s.height, 3.75, 1e-12);
  EXPECT_DOUBLE_EQ(s.available_width, 7.5);
  EXPECT_DOUBLE_EQ(s.available_height, 6.0);
  EXPECT_NEAR(s.scale, 100.0 / 65.0, 1e-12);
  Reset_Grafic_Writer();
  const std::string text = Written([&](FILE* f) {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Draw_Wall_Sketch(f, w);
    std::fputs("#END_OF_TEXT\n", f);
  });
  const ZevDocument doc = Parse(text);
  EXPECT_EQ(Table_Lines(doc).front(), "╬SMaßstab 1:65"_cp);
  ASSERT_EQ(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 1);
  // The material table under the drawing: none for a wall not calculated (no materials set up),
  // rather than empty concrete and reinforcement lines.
  EXPECT_FALSE(Contains(Table_Titles(doc), " Beton "));
  EXPECT_FALSE(Contains(Table_Titles(doc), " Bewehrung "));
  // No soil: the pattern of the soil is never chosen.
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_GRAFIC)
      for (const ZevCommand& c : b.grafic.commands) {
        if (c.code == 20) {
          EXPECT_NE(c.numbers.at(0), 26.0);
        }
      }
}

// A soil layer of unit weight 0 is drawn white; a slope starting at the wall keeps the
// smaller top margin.
TEST_F(WallBlocks, SketchOfSoilWithoutWeightAndSlopeAtTheWall) {
  Kellerwand* w = Small_Wall();
  w->Bodenprofil.schichten[0].gamma = 0.0;
  w->Boeschung = 1;
  ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
  w->Bodenprofil.boeschungen[0] = {0.0, 2.0, 1.0, 26.6, 18.0, 0};
  EXPECT_DOUBLE_EQ(Get_Wall_Sketch_Scale(w).top_margin, 1.0);
  Reset_Grafic_Writer();
  const std::string text = Written([&](FILE* f) {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Draw_Wall_Sketch(f, w);
    std::fputs("#END_OF_TEXT\n", f);
  });
  EXPECT_NE(text.find(" 20  26\n50 255 255 255\n"), std::string::npos);
  Parse(text);
}

}  // namespace

namespace {

using namespace report_test;

// The material lines under the sketch: a lightweight grade of the newer standards by its LC
// name and density, α_c appended except under ÖNORM, the free grade pointing to the data below.
TEST_F(WallBlocks, ConcreteLineUnderTheSketch) {
  Kellerwand* w = Small_Wall();
  StbMaterialSatz& m = w->Ergebnisse.material;
  ASSERT_EQ(Create_StbMaterialSatz(&m, 1, 1), 0);
  m.neu = 1;
  std::snprintf(m.beton[0].name, sizeof m.beton[0].name, " LC25/28");
  std::snprintf(m.stahl[0].name, sizeof m.stahl[0].name, " B500A");
  m.beton[0].guete = 8;
  m.beton[0].leicht = 1;
  m.beton[0].rohdichte = 1800.0;
  m.beton[0].alpha = 0.75;
  auto titles = [&] {
    Reset_Grafic_Writer();
    return Table_Titles(Parse(Written([&](FILE* f) {
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
      Draw_Wall_Sketch(f, w);
      std::fputs("#END_OF_TEXT\n", f);
    })));
  };
  std::vector<std::string> t = titles();
  // The lightweight grade's alpha_c on a line of its own: the lines stay within the sketch's
  // column (the blocks beside it are not pushed down).
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], " Beton LC25/28 (\xCB\xCE\\c\xCEr = 1800 kg/m\xCE/3\xCEr)");
  EXPECT_EQ(t[1], "       \xBA\xCE\\c\xCEr = 0.75");
  EXPECT_EQ(t[2], " Bewehrung  B500A");
  m.oenorm = 1;
  m.beton[0].leicht = 0;
  m.beton[0].guete = 30;
  t = titles();
  EXPECT_EQ(t[0], " Beton  LC25/28 (Materialdaten s.u.)");
}

}  // namespace

namespace {

using namespace report_test;

// The commands of the sketch's drawing, each with the text angle (command 14) it is drawn at.
struct SketchCommand {
  ZevCommand c;
  double angle = 0.0;
};
std::vector<SketchCommand> Sketch_Commands(Kellerwand* w) {
  Reset_Grafic_Writer();
  const ZevDocument doc = Parse(Written([&](FILE* f) {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Draw_Wall_Sketch(f, w);
    std::fputs("#END_OF_TEXT\n", f);
  }));
  std::vector<SketchCommand> out;
  double angle = 0.0;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_GRAFIC)
      for (const ZevCommand& c : b.grafic.commands) {
        if (c.code == 14 && !c.numbers.empty()) angle = c.numbers[0];
        out.push_back({c, angle});
      }
  return out;
}

// Tips (x, y) of the surcharge arrows that point down onto the level y_cm (drawing cm): the
// filled heads ("18 3 tip corner corner") whose tip lies below their corners, 0.4/6 cm wide
// (a level mark's triangle is 0.19 cm wide).
std::vector<double> Arrow_Tips_At(const std::vector<SketchCommand>& cs, double y_cm) {
  std::vector<double> xs;
  for (const SketchCommand& s : cs) {
    const std::vector<double>& n = s.c.numbers;
    if (s.c.code != 18 || n.size() != 7 || n[0] != 3.0) continue;
    if (std::fabs(n[2] - y_cm) < 1e-6 && n[2] > n[4] && n[2] > n[6] && std::fabs(n[3] - n[5]) < 0.1)
      xs.push_back(n[1]);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// A surcharge strip 1.0 m to 2.5 m from the wall (30 cm, ground 0.30 m below the top, drawn at
// 1:60, s = 100/60 cm per m; the earth face at x = 0.15 m; the drawing's edge at
// x_r = −3 · 0.3 − 1.5 / s + 8.5 / s = 3.3 m): its arrows stand on the ground (y = 0.30 · s =
// 0.5 cm) from x = 1.15 · s = 1.917 cm to 2.65 · s = 4.417 cm and no further, and its
// dimensions "1.00" (wall to strip) and "1.50" (the strip) are written upright (angle
// 0 mod 360; the dimension writer turns the text with the line's direction, so a line drawn
// left to right in this y-down drawing printed them upside down, at 180). Set unlimited (the
// load sheet keeps the length typed before), the same load runs on to the drawing's edge.
TEST_F(WallBlocks, SketchDrawsALimitedSurchargeBetweenItsBoundsWithUprightLabels) {
  Kellerwand* w = Small_Wall();
  w->Boeschung = 0;
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = 1;
  l.AuflastUnbegrenzt[0] = 0;
  l.AuflastAnfang[0] = 1.0;
  l.AuflastEnde[0] = 2.5;
  l.AuflastTiefe[0] = 0.0;
  l.AuflastWert[0] = 5.0;
  l.WandlastAnzahl = 0;
  const double s = Get_Wall_Sketch_Scale(w).scale;
  ASSERT_NEAR(s, 100.0 / 60.0, 1e-12);
  std::vector<SketchCommand> cs = Sketch_Commands(w);
  std::vector<double> tips = Arrow_Tips_At(cs, 0.3 * s);
  ASSERT_GE(tips.size(), 10u);
  EXPECT_NEAR(tips.front(), 1.15 * s, 1e-4);
  EXPECT_NEAR(tips.back(), 2.65 * s, 1e-4);
  int labels = 0;
  for (const SketchCommand& c : cs)
    if ((c.c.code == 9 || c.c.code == 10) && (c.c.text == "1.00" || c.c.text == "1.50")) {
      ++labels;
      EXPECT_NEAR(std::remainder(c.angle, 360.0), 0.0, 1e-6) << c.c.text << " at " << c.angle;
    }
  EXPECT_EQ(labels, 2);

  l.AuflastUnbegrenzt[0] = 1;
  tips = Arrow_Tips_At(Sketch_Commands(w), 0.3 * s);
  ASSERT_FALSE(tips.empty());
  EXPECT_NEAR(tips.front(), 1.15 * s, 0.25);
  EXPECT_GT(tips.back(), 3.3 * s - 0.25) << "an unlimited load stops at the length typed before";
}

// A surcharge of no intensity is no load and is not drawn, as a wall-head load without force is
// not: a new wall's five empty surcharges (30 cm, ground 0.30 m below the top, drawn at 1:60)
// give no arrow on the ground and no label "qA". The second one loaded (5 kN/m², unlimited)
// is drawn, and it is the one labelled.
TEST_F(WallBlocks, SketchDrawsNoSurchargeOfNoIntensity) {
  Kellerwand* w = Small_Wall();
  w->Boeschung = 0;
  KellerwandLasten& l = w->Lasten;
  ASSERT_EQ(l.AuflastAnzahl, KW_AUFLAST_MAX);
  for (int i = 0; i < KW_AUFLAST_MAX; ++i) ASSERT_EQ(l.AuflastWert[i], 0.0);
  l.WandlastAnzahl = 0;
  const double s = Get_Wall_Sketch_Scale(w).scale;
  auto labels = [](const std::vector<SketchCommand>& cs) {
    int n = 0;
    for (const SketchCommand& c : cs) n += (c.c.code == 9 || c.c.code == 10) && c.c.text == "qA";
    return n;
  };
  std::vector<SketchCommand> cs = Sketch_Commands(w);
  EXPECT_EQ(labels(cs), 0);
  EXPECT_TRUE(Arrow_Tips_At(cs, 0.3 * s).empty());

  l.AuflastWert[1] = 5.0;
  cs = Sketch_Commands(w);
  EXPECT_EQ(labels(cs), 1);
  EXPECT_FALSE(Arrow_Tips_At(cs, 0.3 * s).empty());
}

// A 12 cm wall (drawn at 1:50) with a storey load V: the label "V" over the wall axis and the
// wall thickness "12" on the dimension row above it keep 0.35 cm apart (text heights 0.3 and
// 0.21 cm); the row ran through the label.
TEST_F(WallBlocks, ThinWallKeepsItsThicknessClearOfTheHeadLoad) {
  Kellerwand* w = Small_Wall();
  w->Wanddicke = 12.0;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = {"Decke", 0.0, 35.0, 0.0, 2, 0};
  w->Lasten.AuflastAnzahl = 0;
  const std::vector<SketchCommand> cs = Sketch_Commands(w);
  const ZevCommand *v = nullptr, *d = nullptr;
  for (const SketchCommand& c : cs) {
    if ((c.c.code == 9 || c.c.code == 10) && c.c.text == "V") v = &c.c;
    if ((c.c.code == 9 || c.c.code == 10) && c.c.text == "12") d = &c.c;
  }
  ASSERT_NE(v, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_GE(std::fabs(v->numbers.at(1) - d->numbers.at(1)), 0.35)
      << "V at y = " << v->numbers.at(1) << " cm, 12 at y = " << d->numbers.at(1) << " cm";
}

}  // namespace

namespace {

using namespace report_test;

// The sketch's texts (commands 3, 9, 10) with their points (cm).
std::vector<const ZevCommand*> Sketch_Texts(const std::vector<SketchCommand>& cs, const std::string& text) {
  std::vector<const ZevCommand*> out;
  for (const SketchCommand& c : cs)
    if ((c.c.code == 3 || c.c.code == 9 || c.c.code == 10) && c.c.text == text) out.push_back(&c.c);
  return out;
}

bool Has_Line(const std::vector<SketchCommand>& cs, double x1, double y1, double x2, double y2) {
  for (const SketchCommand& c : cs) {
    const std::vector<double>& n = c.c.numbers;
    if (c.c.code == 1 && n.size() == 4 && std::fabs(n[0] - x1) < 1e-3 && std::fabs(n[1] - y1) < 1e-3 &&
        std::fabs(n[2] - x2) < 1e-3 && std::fabs(n[3] - y2) < 1e-3)
      return true;
  }
  return false;
}

// The wall w without loads under the slope b (null where its profile holds no slope).
Kellerwand* With_Slope(Kellerwand* w, const Boeschungsabschnitt& b) {
  w->Lasten.WandlastAnzahl = 0;
  w->Lasten.AuflastAnzahl = 0;
  w->Boeschung = 1;
  if (w->Bodenprofil.n_boeschungen < 1) return nullptr;
  w->Bodenprofil.boeschungen[0] = b;
  return w;
}

// A slope the frame cuts is marked as cut: the small wall (30 cm, ground 0.30 m below the top,
// 1:60, s = 100/60 cm per m; no head load) with W1's 20° slope of 100 m (rise 36.40 m). The
// frame's top is y = −(0.6 + 1.0/s) = −1.2 m, the dimension row −0.6 − 0.5/s = −0.9 m; the ground
// is drawn up to max(−0.9, −1.2 + 1/s) + 0.55/s = −0.27 m, which the slope 0.30 − 0.364 (x −
// 0.15) reaches at x = 0.15 + 0.57/0.364 = 1.7159 m, far short of the right edge (3.24 m): a
// break line through (2.8599, −0.45) cm, its zigzag from (+0.08, −0.05) to (−0.08, +0.05) cm about
// it, and the slope's length and height written. A slope the frame shows whole (2.0 m long, 0.5 m
// high: its crest at −0.2 m) has neither.
TEST_F(WallBlocks, SketchMarksACutSlope) {
  Kellerwand* w = With_Slope(Small_Wall(), {0.0, 100.0, 36.397, 20.0, 19.0, 0});
  ASSERT_NE(w, nullptr);
  const double s = Get_Wall_Sketch_Scale(w).scale;
  ASSERT_NEAR(s, 100.0 / 60.0, 1e-12);
  std::vector<SketchCommand> cs = Sketch_Commands(w);
  const double x = (0.15 + 0.57 / 0.36397) * s, y = -0.27 * s;
  EXPECT_TRUE(Has_Line(cs, x + 0.08, y - 0.05, x - 0.08, y + 0.05)) << "no break line at (" << x << ", " << y << ")";
  EXPECT_EQ(Sketch_Texts(cs, "l╬\\β╬r = 100.00 m, h╬\\β╬r = 36.40 m"_cp).size(), 1u);

  w->Bodenprofil.boeschungen[0] = {0.0, 2.0, 0.5, 14.0, 19.0, 0};
  cs = Sketch_Commands(w);
  for (const SketchCommand& c : cs) EXPECT_NE(c.c.text.rfind("l╬\\β╬r = "_cp, 0), 0u) << c.c.text;
  int zigzags = 0;
  for (const SketchCommand& c : cs) {
    const std::vector<double>& n = c.c.numbers;
    zigzags += c.c.code == 1 && n.size() == 4 && std::fabs(n[0] - n[2] - 0.16) < 1e-3 && std::fabs(n[3] - n[1] - 0.1) < 1e-3;
  }
  EXPECT_EQ(zigzags, 0);
}

// A surcharge beyond the frame (its start past the right edge at 3.24 m from the axis, 3.09 m
// from the wall) is pointed to: its value and start written, an arrow to the right ending 0.05 cm
// inside the frame's edge (8.5 cm from its left at −0.9 m − 1.5 cm: 7.0 − 0.9 s cm, 5.45 cm at
// 1:60), and no arrow on the ground; a strip, its end too (its text wider than the room from the
// wall's face, 4.65 cm: the value on a line over its bounds). On a slope 4.0 m long and 2.30 m
// high from 0.50 m, q 20 from 5.00 m lies beyond the cut.
TEST_F(WallBlocks, SketchPointsToASurchargeBeyondTheFrame) {
  struct Fall {
    const char* name;
    bool slope, limited;
    double from, to;
    std::vector<const char*> lines;
  };
  const std::vector<Fall> faelle = {
      {"unbounded from 5.00 m", false, false, 5.0, -1.0, {"q = 20 kN/m² ab 5.00 m"}},
      {"a strip from 4.00 to 6.00 m", false, true, 4.0, 6.0, {"q = 20 kN/m²", "ab 4.00 m bis 6.00 m"}},
      {"beyond the cut slope", true, false, 5.0, -1.0, {"q = 20 kN/m² ab 5.00 m"}},
  };
  for (const Fall& f : faelle) {
    Kellerwand* w = Small_Wall();
    w->Lasten.WandlastAnzahl = 0;
    w->Boeschung = f.slope ? 1 : 0;
    if (f.slope) w->Bodenprofil.boeschungen[0] = {0.5, 4.0, 2.30, 29.9, 19.0, 0};
    KellerwandLasten& l = w->Lasten;
    l.AuflastAnzahl = 1;
    l.AuflastUnbegrenzt[0] = f.limited ? 0 : 1;
    l.AuflastAnfang[0] = f.from;
    l.AuflastEnde[0] = f.to;
    l.AuflastTiefe[0] = 0.0;
    l.AuflastWert[0] = 20.0;
    const double s = Get_Wall_Sketch_Scale(w).scale;
    const std::vector<SketchCommand> cs = Sketch_Commands(w);
    for (const char* line : f.lines) EXPECT_EQ(Sketch_Texts(cs, cp850::From_Utf8(line)).size(), 1u) << f.name << ": " << line;
    EXPECT_TRUE(Arrow_Tips_At(cs, 0.3 * s).empty()) << f.name;
    bool pointer = false;
    for (const SketchCommand& c : cs) {
      const std::vector<double>& n = c.c.numbers;
      pointer |= c.c.code == 18 && n.size() == 7 && std::fabs(n[1] - (7.0 - 0.9 * s - 0.05)) < 1e-3 && n[1] > n[3];
    }
    EXPECT_TRUE(pointer) << f.name;
    if (f.slope) {
      EXPECT_EQ(Sketch_Texts(cs, "l╬\\β╬r = 4.00 m, h╬\\β╬r = 2.30 m"_cp).size(), 1u);
    }
  }
}

// The level marks keep clear of the surcharges' arrows (0.4 cm over their tips, heads 0.033 cm
// either side). The small wall (1:60, s = 5/3 cm per m; earth face 0.25 cm, ground 0.30 m =
// 0.5 cm), cm on paper:
//   a strip at the ground from 0.40 m to 1.50 m from the wall: its end arrow at 0.55 m · s =
//     0.9167 cm stands on the ground's mark at 0.25 + 0.5 = 0.75 cm (its triangle 0.096 cm either
//     side, its text "0.00" from 0.084 cm before the point, 3 · 0.636 + 0.318 = 2.226 em of
//     0.144/0.73 cm = 0.4391 cm wide: to 0.3551 cm after it); with 0.05 cm between, the mark
//     stands before the arrow at 0.9167 − 0.083 − 0.3551 = 0.4786 cm (0.2714 cm from its place;
//     after it, 0.9167 + 0.083 + 0.096 = 1.0957 cm, is 0.3457 cm off): its text from 0.3946 cm;
//     no arrow's head on the mark (0.3496 to 0.8667 cm);
//   ground water at the ground level with a load from the wall: the water's mark at x_r − 1/s
//     (3.24 m = 5.4 cm, so 4.4 cm) keeps its room [4.25, 4.95] cm free of arrows.
TEST_F(WallBlocks, SketchLevelMarksKeepTheirRoomFromArrows) {
  Kellerwand* w = Small_Wall();
  w->Lasten.WandlastAnzahl = 0;
  w->Boeschung = 0;
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = 0;
  Set_Surcharge(w, 0, l.AuflastArt[0], 0.0, 0.4, 1.5, 5.0);
  const double s = Get_Wall_Sketch_Scale(w).scale;
  std::vector<SketchCommand> cs = Sketch_Commands(w);
  std::vector<const ZevCommand*> mark;
  for (const SketchCommand& c : cs)
    if (c.c.code == 3 && c.c.text == "0.00") mark.push_back(&c.c);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_NEAR(mark[0]->numbers.at(0), 0.3946, 1e-3);
  for (double tip : Arrow_Tips_At(cs, 0.3 * s))
    EXPECT_FALSE(tip > 0.3496 - 0.033 && tip < 0.8667 + 0.033) << "an arrow at " << tip << " cm on the mark";

  l.AuflastUnbegrenzt[0] = 1;
  l.AuflastAnfang[0] = 0.0;
  w->Grundwasser = 1;
  w->Wasserspiegel = 0.0;
  cs = Sketch_Commands(w);
  const std::vector<double> tips = Arrow_Tips_At(cs, 0.3 * s);
  ASSERT_GT(tips.size(), 10u);
  for (double tip : tips) EXPECT_FALSE(tip > 4.25 && tip < 4.95) << "an arrow at " << tip << " cm in the water mark's room";
}

// The label of the head's moment ("M", 0.3 cm high, its middle 0.3 · 0.8 = 0.24 cm over the
// head and 0.6 cm over the ground 0.30 m below the top) keeps clear of what would strike it:
// 0.08 cm right of the wall's earth face and 0.05 cm off the arc about the head (radius 0.4 ·
// 0.8 = 0.32 cm: its lower edge 0.09 cm over the head, so x ≥ √(0.37² − 0.09²) = 0.3589 cm).
//   40 cm (1:65): the face at 0.2 · 100/65 = 0.3077 cm governs, 0.3877 cm (beside the arc's end,
//     0.264 cm right of the axis, it began on the face);
//   14 cm (1:55): the face at 0.07 · 100/55 = 0.127 cm, the arc governs, 0.3589 cm.
TEST_F(WallBlocks, SketchMomentLabelClearOfTheWall) {
  for (const auto& [d, x] : std::vector<std::pair<double, double>>{{40.0, 0.2 * 100 / 65 + 0.08}, {14.0, 0.3589}}) {
    Kellerwand* w = Small_Wall();
    w->Wanddicke = d;
    w->Lasten.AuflastAnzahl = 0;
    w->Lasten.WandlastAnzahl = 1;
    w->Lasten.Wandlast[0] = {"Decke", 5.0, 35.0, 4.0, 2, 0};
    const double s = Get_Wall_Sketch_Scale(w).scale;
    const std::vector<SketchCommand> cs = Sketch_Commands(w);
    const std::vector<const ZevCommand*> m = Sketch_Texts(cs, "M");
    ASSERT_EQ(m.size(), 1u) << d;
    EXPECT_NEAR(m[0]->numbers.at(0), x, 1e-3) << d << " cm, 1:" << 100 / s;
    EXPECT_NEAR(m[0]->numbers.at(1), std::min(-0.24, 0.3 * s - 0.6), 1e-3) << d;
  }
}

// The wall w without head loads or slope, its one surcharge a variable strip of 30 kN/m² from
// `anfang` to `ende` from the wall.
Kellerwand* With_Strip(Kellerwand* w, double anfang, double ende) {
  w->Lasten.WandlastAnzahl = 0;
  w->Boeschung = 0;
  w->Lasten.AuflastAnzahl = 0;
  Set_Surcharge(w, 0, 3, 0.0, anfang, ende, 30.0);
  return w;
}

// The sketch's texts, each followed by "|".
std::string All_Texts(const std::vector<SketchCommand>& cs) {
  std::string out;
  for (const SketchCommand& c : cs)
    if (c.c.code == 3 || c.c.code == 9 || c.c.code == 10) out += c.c.text + "|";
  return out;
}

// The texts of loads the sketch cannot show whole keep clear of the wall: on the small wall
// (1:60, s = 5/3 cm per m) the earth face stands at 0.15 · s = 0.25 cm, the frame's edge at
// 7.0 − 0.9 s = 5.5 cm; a pointer's line ends 0.05 cm before the arrow's tail (5.5 − 0.05 − 0.4 −
// 0.05 = 5.0 cm) and begins no nearer the face than 0.1 cm (0.35 cm): 4.65 cm for a line. A
// strip of 30 kN/m² from 6.00 m to 8.00 m, "q = 30 kN/m² ab 6.00 m bis 8.00 m" (about 5 cm at
// 0.21 cm), is written on two lines, the value over its bounds, each ending at 5.0 cm.
TEST_F(WallBlocks, SketchLoadTextsKeepClearOfTheWall) {
  Kellerwand* w = With_Strip(Small_Wall(), 6.0, 8.0);
  ASSERT_NEAR(Get_Wall_Sketch_Scale(w).scale, 100.0 / 60.0, 1e-12);
  const std::string whole = cp850::From_Utf8("q = 30 kN/m² ab 6.00 m bis 8.00 m");
  ASSERT_GT(Drawing_Text_Width(whole.c_str(), 0.21), 4.65);
  const std::vector<SketchCommand> cs = Sketch_Commands(w);
  const std::vector<const ZevCommand*> value = Sketch_Texts(cs, cp850::From_Utf8("q = 30 kN/m²"));
  const std::vector<const ZevCommand*> bounds = Sketch_Texts(cs, "ab 6.00 m bis 8.00 m");
  ASSERT_EQ(value.size(), 1u);
  ASSERT_EQ(bounds.size(), 1u);
  EXPECT_TRUE(Sketch_Texts(cs, whole).empty());
  for (const ZevCommand* c : {value[0], bounds[0]}) {
    EXPECT_NEAR(c->numbers.at(0), 5.0, 1e-3) << c->text;
    EXPECT_GE(c->numbers.at(0) - Drawing_Text_Width(c->text.c_str(), 0.21), 0.35 - 1e-6) << c->text;
  }
  // (the rows lie 0.5 cm apart, y down the page: the value over its bounds)
  EXPECT_NEAR(bounds[0]->numbers.at(1) - value[0]->numbers.at(1), 0.5, 1e-3);
}

// A strip the frame cuts is marked as cut: on the small wall (1:60, the drawing's right edge x_r
// at 5.5 − 0.1 = 5.4 cm, the ground at 0.30 m = 0.5 cm) a strip of 30 kN/m² from 2.00 m to 8.00 m
// (8.15 m from the axis, beyond x_r = 3.24 m) ends 0.2 cm before the edge, its last arrow at
// 5.2 cm, a break line across its arrows at 5.3 cm (their middle 0.5 − 0.2 = 0.3 cm: the zigzag
// from (5.38, 0.25) to (5.22, 0.35) cm), and its value and end written ("q = 30 kN/m² ab 2.00 m
// bis 8.00 m", on two lines where the room from the face does not hold it). One that ends within
// the frame (2.00 to 3.00 m) gets none of these.
TEST_F(WallBlocks, SketchMarksAStripTheFrameCuts) {
  Kellerwand* w = With_Strip(Small_Wall(), 2.0, 8.0);
  const double s = Get_Wall_Sketch_Scale(w).scale;
  ASSERT_NEAR(s, 100.0 / 60.0, 1e-12);
  std::vector<SketchCommand> cs = Sketch_Commands(w);
  EXPECT_TRUE(Has_Line(cs, 5.38, 0.25, 5.22, 0.35)) << "no break line at (5.3, 0.3)";
  const std::vector<double> tips = Arrow_Tips_At(cs, 0.3 * s);
  ASSERT_FALSE(tips.empty());
  EXPECT_NEAR(tips.back(), 5.2, 1e-3);
  std::string written = All_Texts(cs);
  EXPECT_NE(written.find(cp850::From_Utf8("q = 30 kN/m²")), std::string::npos) << written;
  EXPECT_NE(written.find("bis 8.00 m"), std::string::npos) << written;

  w->Lasten.AuflastEnde[0] = 3.0;
  cs = Sketch_Commands(w);
  EXPECT_FALSE(Has_Line(cs, 5.38, 0.25, 5.22, 0.35));
  written = All_Texts(cs);
  EXPECT_EQ(written.find("bis 3.00 m"), std::string::npos) << written;
}

// The ground's level mark keeps clear of a slope rising from the wall: on the small wall (1:60,
// the earth face at 0.25 cm, the ground at 0.5 cm) under a slope from the wall 2.0 m long and
// 1.0 m high (rising 0.5 cm a cm), the mark stands with its point at the foot of the slope on
// the face (0.25, 0.5); its text "0.00" (0.4391 cm wide) begins 0.05 cm right of the face,
// 0.30 cm, and ends at 0.7391 cm, where the ground stands 0.5 · (0.7391 − 0.25) = 0.2446 cm higher,
// at 0.2554 cm: the text stands on 0.2554 − 0.05 = 0.2054 cm (its own place on 0.5 − 0.198 =
// 0.302 cm the ground would run through). On level ground the mark keeps its place 0.5 cm from
// the face, its text from 0.75 − 0.084 = 0.666 cm on 0.302 cm.
TEST_F(WallBlocks, SketchGroundMarkClearOfARisingSlope) {
  Kellerwand* w = With_Slope(Small_Wall(), {0.0, 2.0, 1.0, 26.57, 19.0, 0});
  ASSERT_NE(w, nullptr);
  ASSERT_NEAR(Get_Wall_Sketch_Scale(w).scale, 100.0 / 60.0, 1e-12);
  for (const auto& [slope, x, y] : std::vector<std::tuple<bool, double, double>>{{true, 0.30, 0.2054}, {false, 0.666, 0.302}}) {
    w->Boeschung = slope ? 1 : 0;
    const std::vector<SketchCommand> cs = Sketch_Commands(w);
    const std::vector<const ZevCommand*> mark = Sketch_Texts(cs, "0.00");
    ASSERT_EQ(mark.size(), 1u) << slope;
    EXPECT_NEAR(mark[0]->numbers.at(0), x, 1e-3) << slope;
    EXPECT_NEAR(mark[0]->numbers.at(1), y, 1e-3) << slope;
  }
}

}  // namespace
