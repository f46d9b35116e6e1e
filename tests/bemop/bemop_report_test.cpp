// Tests of the options' report text: the check-title tables, and which lines the layout text,
// the concrete check sections and the masonry texts write for which switches, products and
// annexes (tables of cases; expected lines written down from the report wording).
#include "base/record_test_files.h"
#include "bemop/bemop_fixture.h"

#include <cstring>
#include <functional>
#include <vector>

#include "text/cp850.h"
#include "bemop/grade_lists.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop_report.h"
#include "bemop/mw_nachweistitel.h"
#include "bemop/stb_bemop_report.h"
#include "bemop/stb_nachweistitel.h"
#include "standards/nad_ec2.h"
#include "standards/nad_ec6.h"
#include "standards/nad_satz.h"
#include "standards/steel_grades.h"

using namespace bemop_test;

namespace {

// Every block the report functions write opens with this header and closes with ENDE. The case
// loops cut both off before searching for absent text, because the header itself holds spaces and
// would otherwise trip the cases that forbid " ".
const std::string BLOCK = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string ENDE = "#END_OF_TEXT\n";

using record_test::Written;

// The German annex (base code not 0) or the Eurocode recommendations (0) for EN 1992 and 1996.
void Use_Annex(bool deutsch) {
  // Both annex modules are switched together. Cases that leave the annex unset (-1) keep whatever
  // Reset_Nad_Modul left in SetUp.
  Get_Nad_Ec2()->basis = deutsch ? 1 : 0;
  Get_Nad_Ec6()->basis = deutsch ? 1 : 0;
}

// Adds a fresh annex module and fresh title tables to the base fixture. The annex is reset again
// on teardown, so an annex chosen by one case loop cannot carry into the next test.
class OptionsReportTest : public BemopTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so product 56 and the cleared lists are in place before the annex
    // and title tables are reset.
    BemopTest::SetUp();
    Reset_Nad_Modul();
    Reset_Stb_Nachweistitel();
    Reset_Mw_Nachweistitel();
  }
  void TearDown() override {
    // Reset before the base teardown, mirroring SetUp in reverse order.
    Reset_Nad_Modul();
    BemopTest::TearDown();
  }
};

// Lines that must and must not be in a text (CP850), with the text shown readably on failure.
void Expect_Lines(const std::string& text, const std::vector<const char*>& present,
                  const std::vector<const char*>& absent, const std::string& fall) {
  // A match is a substring search, not a whole-line compare, so fragments such as "max ρ = " pass
  // wherever they occur. On failure the CP850 text is converted to UTF-8 for a readable message.
  for (const char* p : present)
    EXPECT_NE(text.find(p), std::string::npos) << fall << ": missing \"" << cp850::To_Utf8(p) << "\" in\n"
                                               << cp850::To_Utf8(text);
  for (const char* a : absent)
    EXPECT_EQ(text.find(a), std::string::npos) << fall << ": unexpected \"" << cp850::To_Utf8(a) << "\" in\n"
                                               << cp850::To_Utf8(text);
}

// ---- Title tables ----------------------------------------------------------------------------

TEST_F(OptionsReportTest, ConcreteTitlesByModeAndIndex) {
  Set_Stb_Nachweistitel(0);
  EXPECT_STREQ(StbNachweisTitel[31], "Biege- und Schubbemessung");
  // These indices are expected to be unused in mode 0.
  for (int t : {0, 4, 30, 36, 45, 65, 73, 89}) EXPECT_STREQ(StbNachweisTitel[t], "???") << t;
  EXPECT_STREQ(StbNachweisTitel[3], "Schwingbreitennachweis");
  EXPECT_STREQ(StbNachweisTitel[33], "Ermüdungsnachweis"_cp);
  EXPECT_STREQ(StbNachweisTitel[35], "Dichtigkeitsnachweis");
  EXPECT_STREQ(StbNachweisTitel[44], "Spannungsnachweis");
  EXPECT_STREQ(StbNachweisTitel[67], "Nachweis der Knicksicherheit");
  EXPECT_STREQ(StbNachweisTitel[82], "Brandschutzbemessung (Knicksicherheit)");

  // Short names: EN 1992-1-1 is "EC 2", with edition "EC 2 (1.11)".
  Set_Stb_Nachweistitel(1);
  // Mode 1 appends " n. " and the standard's short name. The index decides which standard: 41 is
  // EC 2 and 9 is DIN 1045.
  EXPECT_STREQ(StbNachweisTitel[41], "Biege- und Schubbemessung n. EC 2");
  EXPECT_STREQ(StbNachweisTitel[62], "Rissnachweis n. DIN-Fb 102");
  EXPECT_STREQ(StbNachweisTitel[71], "Brandschutzbemessung n. DIN 1045-1");
  EXPECT_STREQ(StbNachweisTitel[9], "Biege- und Schubbemessung (Th.II.O.) n. DIN 1045");
  EXPECT_STREQ(StbNachweisTitel[30], "???");
  // Mode 2 adds the edition in parentheses after the short name.
  Set_Stb_Nachweistitel(2);
  EXPECT_STREQ(StbNachweisTitel[41], "Biege- und Schubbemessung n. EC 2 (1.11)");
  EXPECT_STREQ(StbNachweisTitel[81], "Brandschutzbemessung n. EC 2 (1.11)");

  // Every slot is rewritten: back to mode 0 leaves no suffix anywhere.
  Set_Stb_Nachweistitel(0);
  // Slots 41 and 81 carried suffixes in the two modes before, so they show that mode 0 overwrites
  // each filled slot.
  EXPECT_STREQ(StbNachweisTitel[41], "Biege- und Schubbemessung");
  EXPECT_STREQ(StbNachweisTitel[81], "Brandschutzbemessung");
}

TEST_F(OptionsReportTest, MasonryTitlesByModeAndCode) {
  // Same pattern for masonry: the index selects the standard, the mode selects plain, short or
  // dated titles.
  Set_Mw_Nachweistitel(0);
  EXPECT_STREQ(MwNachweisTitel[32], "Grenzlastnachweis");
  EXPECT_STREQ(MwNachweisTitel[41], "Standsicherheitsnachweise");
  for (int c : {0, 30, 33, 40, 43}) EXPECT_STREQ(MwNachweisTitel[c], "???") << c;
  Set_Mw_Nachweistitel(1);
  EXPECT_STREQ(MwNachweisTitel[31], "Standsicherheitsnachweise n. DIN 1053-100");
  EXPECT_STREQ(MwNachweisTitel[42], "Grenzlastnachweis n. DIN EN 1996-1-1");
  Set_Mw_Nachweistitel(2);
  EXPECT_STREQ(MwNachweisTitel[44], "Nachweis der planmäßigen Exzentrizität n. DIN EN 1996-1-1 (2.13)"_cp);
  EXPECT_STREQ(MwNachweisTitel[34], "Nachweis der planmäßigen Exzentrizität n. DIN 1053-100 (9.07)"_cp);
  // Snapshot of the whole table after mode 2, so the mode-5 call can be shown to change no byte of
  // it.
  char vorher[MW_NACHWEISTITEL_ANZAHL][MW_NACHWEISTITEL_GROESSE];
  std::memcpy(vorher, MwNachweisTitel, sizeof vorher);
  Set_Mw_Nachweistitel(5);
  // Mode 5 lies outside the modes used above and is expected to leave the table exactly as mode 2
  // wrote it.
  EXPECT_EQ(std::memcmp(vorher, MwNachweisTitel, sizeof vorher), 0);
}

// ---- Layout text ---------------------------------------------------------------------------

TEST_F(OptionsReportTest, LayoutTextWritesNothingForAnUndesignedMember) {
  // An undesigned record and a null record both write nothing. Each returns 56, which equals the
  // fixture's product number.
  StbBemop* r = Create_StbBemop();
  r->bemessen = 0;
  int ergebnis = 0;
  EXPECT_EQ(Written([&](FILE* f) { ergebnis = Print_StbBemop_Bewehrung(f, 3, r); }), "");
  EXPECT_EQ(ergebnis, 56);
  EXPECT_EQ(Written([&](FILE* f) { ergebnis = Print_StbBemop_Bewehrung(f, 3, nullptr); }), "");
  EXPECT_EQ(ergebnis, 56);
  Free_StbBemop(r);
}

// The identifier argument (3) is taken only when the stored identifier is -1. It is then stored in
// the record and returned, while a set identifier (7) is kept and returned unchanged.
TEST_F(OptionsReportTest, LayoutTextSetsAnUnsetIdentifierOnly) {
  StbBemop* r = Create_StbBemop();
  r->bemessen = 1;
  r->kennung = -1;
  int ergebnis = 0;
  Written([&](FILE* f) { ergebnis = Print_StbBemop_Bewehrung(f, 3, r); });
  EXPECT_EQ(ergebnis, 3);
  EXPECT_EQ(r->kennung, 3);
  r->kennung = 7;
  Written([&](FILE* f) { ergebnis = Print_StbBemop_Bewehrung(f, 3, r); });
  EXPECT_EQ(ergebnis, 7);
  Free_StbBemop(r);
}

// One layout case: the name for failure messages, the product switched to before the record is
// created, a setter for the fields, and substrings that must (mit) and must not (ohne) appear.
struct LayoutFall {
  const char* name;
  int produkt;
  void (*setzen)(StbBemop&);
  std::vector<const char*> mit;
  std::vector<const char*> ohne;
};

// Setter for cases that test the record's defaults unchanged.
void Nichts(StbBemop&) {}

TEST_F(OptionsReportTest, LayoutTextLinesByProduct) {
  // Each case runs under its own product. Walls (56) label faces inner/outer, slabs (58) and beams
  // (104) top/bottom, and columns (84) top/bottom/left/right.
  const LayoutFall faelle[] = {
      {"wall, one layer per face", 56,
       [](StbBemop& r) {
         // No transverse reinforcement: each face gets one distance and one base area, and no
         // "Querbewehrung" line is written.
         r.querbewehrung = 0;
         r.achsabstand_1 = 5.5;  // outside
         r.achsabstand_3 = 4.0;  // inside
         // Face 1 prints as outer (a) and face 3 as inner (i), and the inner one is listed first.
         r.grundbew_1 = 3.35;
         r.grundbew_3 = 1.885;   // rounded half up: 1.89
         // Arrangement 1 prints "Zugbewehrung".
         r.bew_anordnung = 1;
         // Printed with two decimals and a percent sign: 4 becomes "4.00%". Walls use ρ.
         r.max_bewgrad = 4;
       },
       {" ╬SAbkürzungen: i = innen (luftseitig),  a = außen (erdseitig)\n"_cp,
        " Achsabstände: r╬\\i╬r = 4.00 cm,  r╬\\a╬r = 5.50 cm\n"_cp,
        " Grundbewehrung: A╬\\s0i╬r = 1.89 cm╬/2╬r/m,  A╬\\s0a╬r = 3.35 cm╬/2╬r/m\n"_cp,
        " Bewehrungsanordnung: Zugbewehrung\n",
        " maximaler (rechnerischer) Bewehrungsgrad: max ρ = 4.00%\n"_cp},
       {"Querbewehrung", "vertikal"}},
      {"wall with horizontal reinforcement", 56,
       [](StbBemop& r) {
         // With transverse reinforcement all four values print: 3 and 4 as inner
         // vertical/horizontal, 1 and 2 as outer vertical/horizontal. The per-metre unit is
         // dropped from the areas.
         r.querbewehrung = 1;
         r.achsabstand_1 = 1;
         r.achsabstand_2 = 2;
         r.achsabstand_3 = 3;
         r.achsabstand_4 = 4;
         r.grundbew_1 = 11;
         r.grundbew_2 = 12;
         r.grundbew_3 = 13;
         r.grundbew_4 = 14;
         // Printed as a ratio of the vertical area: 0.2 becomes "0.20".
         r.querbew_faktor = 0.2;
         // Arrangement 0 prints as symmetric, with the product's face names.
         r.bew_anordnung = 0;
       },
       {" Achsabstände: r╬\\iv╬r = 3.00 cm,  r╬\\ih╬r = 4.00 cm,  r╬\\av╬r = 1.00 cm,  r╬\\ah╬r = 2.00 cm\n"_cp,
        " Grundbewehrung: A╬\\s0iv╬r = 13.00 cm╬/2╬r,  A╬\\s0ih╬r = 14.00 cm╬/2╬r,  A╬\\s0av╬r = 11.00 cm╬/2╬r,  "
        "A╬\\s0ah╬r = 12.00 cm╬/2╬r\n"_cp,
        " Querbewehrung (horizontal): A╬\\sh╬r = 0.20╬/.╬rA╬\\sv╬r\n"_cp,
        " Bewehrungsanordnung: symmetrisch (innen = außen)\n"_cp},
       {}},
      {"slab, no base reinforcement", 58,
       [](StbBemop& r) {
         // With both areas this small (0 and 0.001), the base-reinforcement, arrangement and ratio
         // lines are all expected to be left out.
         r.grundbew_1 = 0;
         r.grundbew_3 = 0.001;
       },
       {" ╬SAbkürzungen: o = oben,  u = unten\n"_cp}, {"Grundbewehrung", "Bewehrungsanordnung", "Bewehrungsgrad"}},
      {"slab with base reinforcement", 58, [](StbBemop& r) { r.grundbew_3 = 2.5; },
       {" Grundbewehrung: a╬\\s0o╬r = 0.00 cm╬/2╬r,  a╬\\s0u╬r = 2.50 cm╬/2╬r\n"_cp}, {}},
      {"beam with stirrup base, mu", 104,
       [](StbBemop& r) {
         r.grundbew_1 = 1;
         r.grundbew_3 = 2;
         // The beam product adds a stirrup base line from asq0 (2.51 prints as 2.51 cm²/m) and
         // uses μ for the ratio.
         r.asq0 = 2.51;
         r.bew_anordnung = 0;
         r.max_bewgrad = 8;
       },
       {" Grundbewehrung: A╬\\s0o╬r = 1.00 cm╬/2╬r,  A╬\\s0u╬r = 2.00 cm╬/2╬r,  a╬\\sb0l╬r = 2.51 cm╬/2╬r/m\n"_cp,
        " Bewehrungsanordnung: symmetrisch (oben = unten)\n",
        " maximaler (rechnerischer) Bewehrungsgrad: max μ = 8.00%\n"_cp},
       {}},
      {"product 94 takes rho, no stirrup base", 94,
       [](StbBemop& r) {
         // A stirrup base of 0.01 under product 94 gives no stirrup line. Product 94 prints ρ
         // rather than μ.
         r.asq0 = 0.01;
         // Arrangement 2 has no name under product 94 and prints "?", while the column product
         // names it.
         r.bew_anordnung = 2;
       },
       {" Bewehrungsanordnung: ?\n", "max ρ = "_cp}, {"a╬\\sb0l"_cp}},
      {"column", 84,
       [](StbBemop& r) {
         // For the column, distances 1..4 print as top, left, bottom, right: 1, 2, 3, 4 cm map to
         // o, l, u, r.
         r.bew_anordnung = 2;
         r.achsabstand_1 = 1;
         r.achsabstand_2 = 2;
         r.achsabstand_3 = 3;
         r.achsabstand_4 = 4;
       },
       {" Achsabstände: r╬\\o╬r = 1.00 cm,  r╬\\u╬r = 3.00 cm,  r╬\\l╬r = 2.00 cm,  r╬\\r╬r = 4.00 cm\n"_cp,
        " Bewehrungsanordnung: symmetrisch um die m-Achse\n", "max μ = "_cp},
       {}},
      {"product 35: frame only", 35, Nichts, {}, {" "}},
  };
  // The product is switched before Create_StbBemop so the new record is built for that product.
  for (const LayoutFall& fall : faelle) {
    Use_Product(fall.produkt);
    StbBemop* r = Create_StbBemop();
    r->bemessen = 1;
    fall.setzen(*r);
    const std::string text = Written([&](FILE* f) { Print_StbBemop_Bewehrung(f, 3, r); });
    EXPECT_EQ(text.substr(0, BLOCK.size()), BLOCK) << fall.name;
    // The last content line ends in a newline before ENDE. For a frame-only text this holds
    // through BLOCK's own trailing newline.
    EXPECT_TRUE(text.ends_with("\n" + ENDE)) << fall.name;
    Expect_Lines(text.substr(BLOCK.size()), fall.mit, fall.ohne, fall.name);
    Free_StbBemop(r);
  }
}

// ---- Check sections ------------------------------------------------------------------------

struct AbschnittFall {
  // One check-section case, like LayoutFall, plus the title index that selects the check and the
  // annex setting.
  const char* name;
  int produkt;
  // Title index of the check: 31..34 are the DIN sections and 41..44 the EC 2 ones, as the cases
  // use them.
  int titel;
  int annex;  // -1: not set, 0 recommendations, 1 German annex
  void (*setzen)(StbBemop&);
  std::vector<const char*> mit;
  std::vector<const char*> ohne;
};

// Bending and shear design switched on in both sets, nothing else special.
void Biegung_Mit_Schub(StbBemop& r) {
  r.din_unbewehrt = r.ec_unbewehrt = 0;
  r.din_schubbemessung = r.ec_schubbemessung = 1;
  r.din_mindestbew = r.ec_mindestbew = 2;
  r.din_plattenstreifen = r.ec_plattenstreifen = 0;
  // Printed as "3.5 cm" in the cover lines below.
  r.din_c_vd = r.ec_c_vd = 3.5;
  r.din_hebelarm = r.ec_hebelarm = 1;
  r.din_min_vrdct = r.ec_min_vrdct = 1;
  r.din_strebenwinkel = r.ec_strebenwinkel = 0;
}

// A crack check with the first literature method and every option on.
void Riss_Alles(StbBemop& r) {
  // Method 2 prints as the literature method. Diameters 10/12/14/16 and widths 0.25/0.30 are
  // distinct, so each printed slot shows which field it came from.
  r.din_rissnachweis = r.ec_rissnachweis = 1;
  r.din_rissverfahren = r.ec_rissverfahren = 2;
  r.din_verbund = r.ec_verbund = 1;
  r.din_ds_1 = r.ec_ds_1 = 10;
  r.din_ds_2 = r.ec_ds_2 = 12;
  r.din_ds_3 = r.ec_ds_3 = 14;
  r.din_ds_4 = r.ec_ds_4 = 16;
  r.din_wk = r.ec_wk = 0.25;
  r.din_wk_2 = r.ec_wk_2 = 0.3;
  r.din_erstriss_zwang = r.ec_erstriss_zwang = 2;
  r.din_induzierung = r.ec_induzierung = 1;
  r.din_kzt = r.ec_kzt = 0.5;
  r.din_kzt0 = r.ec_kzt0 = 1.0;
  r.din_mindestzug = r.ec_mindestzug = 1;
  r.din_langsam_erhaertend = r.ec_langsam_erhaertend = 1;
  r.din_rissbreite_dauer = r.ec_rissbreite_dauer = 1;
  r.din_rissbreite_last = r.ec_rissbreite_last = 1;
}

TEST_F(OptionsReportTest, CheckSectionLinesBySwitchProductAndAnnex) {
  const AbschnittFall faelle[] = {
      // Bending and shear design.
      {"wall: no grades, walls' minimum reinforcement, full lever arm", 56, 31, -1,
       [](StbBemop& r) {
         // Minimum reinforcement 3 prints the walls' variant. Lever arm 1 gives "0.9·d ≤ d −
         // 2·c_v,D" under DIN.
         Biegung_Mit_Schub(r);
         r.din_mindestbew = 3;
       },
       {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Mindestbewehrung für Wände\n"_cp,
        " innerer Hebelarm z = 0.9╬/.╬rd ≤ d - 2╬/.╬rc╬\\v,D╬r mit c╬\\v,D╬r = 3.5 cm\n"_cp,
        " Mindestwert min V╬\\Rdct╬r nicht unterschreiten\n"_cp, " Druckstrebenwinkel minimal\n"},
       {"Beton:", "Längsbewehrung"_cp, "Schubmindestbewehrung"}},
      {"wall, EC 2 with recommendations: short lever arm", 56, 41, 0,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Under the recommendations the minimum shear resistance is named V_Rd,c instead of
         // V_Rdct, and choice 0 prints "ignorieren".
         r.ec_min_vrdct = 0;
       },
       {" innerer Hebelarm z = 0.9╬/.╬rd\n"_cp, " Mindestwert min V╬\\Rd,c╬r ignorieren\n"_cp},
       {"c╬\\v,D"_cp, "Rdct"}},
      {"wall, EC 2 with recommendations: no text for choice 2", 56, 41, 0,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Lever-arm choice 2 has no wording under the recommendations, so the line stops after "z
         // ".
         r.ec_hebelarm = 2;
       },
       {" innerer Hebelarm z \n"}, {"c╬\\v,D"_cp}},
      {"wall, EC 2 with German annex: full lever arm", 56, 41, 1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // The same choice 2 under the German annex prints the bending-design lever arm with the
         // cover limit.
         r.ec_hebelarm = 2;
       },
       {" innerer Hebelarm z aus Biegebemessung ≤ d - 2╬/.╬rc╬\\v,D╬r mit c╬\\v,D╬r = 3.5 cm\n"_cp}, {}},
      // The lever arm of the bending design, as the shear design takes it: within the cover of
      // the compressed face's bars, z ≤ max(d − 2 c_v,l; d − c_v,l − 30 mm) (DIN 1045-1, 10.3.4
      // (2); DIN EN 1992-1-1/NA, NCI to 6.2.3 (1)); under the recommended values no such limit.
      {"wall: lever arm of the bending design within the cover rule", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Choice 0 under DIN prints the max() cover rule, as the German annex does below.
         r.din_hebelarm = 0;
       },
       {" innerer Hebelarm z aus Biegebemessung ≤ max(d - 2╬/.╬rc╬\\v,l╬r; d - c╬\\v,l╬r - 30 mm)\n"_cp}, {}},
      {"wall, EC 2 with German annex: the cover rule", 56, 41, 1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         r.ec_hebelarm = 0;
       },
       {" innerer Hebelarm z aus Biegebemessung ≤ max(d - 2╬/.╬rc╬\\v,l╬r; d - c╬\\v,l╬r - 30 mm)\n"_cp}, {}},
      {"wall, EC 2 with recommendations: no cover rule", 56, 41, 0,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Choice 0 under the recommendations prints the lever arm of the bending design without
         // any limit.
         r.ec_hebelarm = 0;
       },
       {" innerer Hebelarm z aus Biegebemessung\n"}, {"c╬\\v,l"_cp}},
      // The simplified strut angle ("vereinfacht" with no angle given) is cot θ = 1.2 (θ =
      // 39.81°), no minimum; the angle chosen by the design stays "minimal".
      {"simplified strut angle", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Kind 1 with angle 0 (set by Biegung_Mit_Schub) prints the simplified cot θ = 1.2 text
         // in place of "minimal".
         r.din_strebenwinkel_art = 1;
       },
       {" Druckstrebenwinkel vereinfacht (cot θ = 1.2)\n"_cp}, {"minimal"}},
      {"simplified strut angle, EC 2", 56, 41, 1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         r.ec_strebenwinkel_art = 1;
       },
       {" Druckstrebenwinkel vereinfacht (cot θ = 1.2)\n"_cp}, {"minimal"}},
      {"a given angle with the simplified box ticked", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         r.din_strebenwinkel_art = 1;
         // A nonzero angle wins over the simplified kind: the angle prints and neither
         // "vereinfacht" nor "minimal" appears.
         r.din_strebenwinkel = 15.0;
       },
       {" Druckstrebenwinkel θ = 15°\n"_cp}, {"vereinfacht", "minimal"}},
      {"beam: grades, beams' minimum reinforcement, cover", 104, 31, -1,
       [](StbBemop& r) {
         // On the beam product the grades and the cover line are written and the lever-arm line is
         // left out. Minimum reinforcement 2 prints the beams' variant.
         Biegung_Mit_Schub(r);
         r.din_strebenwinkel = 38.5;  // half up: 39
       },
       {" Beton: ", ", Mindestbewehrung für Träger\n"_cp,
        " mit Schubmindestbewehrung\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = 3.5 cm\n"_cp,
        " Druckstrebenwinkel θ = 39°\n"_cp},
       {"Hebelarm"}},
      {"beam, EC 2 with recommendations: no cover line", 104, 41, 0,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Slab strip 1 prints "ohne Schubmindestbewehrung". Under the recommendations the cover
         // line that follows it on beams is left out.
         r.ec_plattenstreifen = 1;
       },
       {" ohne Schubmindestbewehrung\n Druckstrebenwinkel"}, {"Betondeckung"}},
      {"product 80: with minimum reinforcement of slabs and walls", 80, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Product 80 with minimum reinforcement 1 prints the slabs-and-walls variant.
         r.din_mindestbew = 1;
       },
       {" mit Mindestbewehrung für Platten bzw. Wände\n"_cp}, {}},
      {"no minimum reinforcement, no shear design", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // The expected text includes header and end, so this single line must be the whole block.
         r.din_mindestbew = 0;
         r.din_schubbemessung = 0;
       },
       {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ohne Mindestbewehrung\n#END_OF_TEXT\n"}, {}},
      {"plain concrete with shear check", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         // Plain concrete replaces the minimum-reinforcement text. With shear design on it adds
         // "einschl. Schubnachweis".
         r.din_unbewehrt = 1;
       },
       {"\n Nachweis für unbewehrten Beton einschl. Schubnachweis\n#END_OF_TEXT\n"_cp}, {"Mindestbewehrung"}},
      {"plain concrete without shear design", 56, 31, -1,
       [](StbBemop& r) {
         Biegung_Mit_Schub(r);
         r.din_unbewehrt = 1;
         r.din_schubbemessung = 0;
       },
       {"\n Nachweis für unbewehrten Beton\n#END_OF_TEXT\n"_cp}, {"einschl."}},
      {"plain concrete after the grades", 104, 31, -1,
       [](StbBemop& r) {
         // On the beam product the plain-concrete note follows the grade line after a comma
         // instead of standing alone.
         Biegung_Mit_Schub(r);
         r.din_unbewehrt = 1;
       },
       {", Nachweis für unbewehrten Beton einschl. Schubnachweis\n"_cp}, {}},
      // Crack width.
      {"wall with horizontal bars: method, bond, both faces", 56, 32, -1,
       [](StbBemop& r) {
         // Four diameters print as iv=ds_3, ih=ds_4, av=ds_1, ah=ds_2. Widths print inner from wk
         // and outer from wk_2. Bond 1 prints "schlecht", and first cracking 2 prints the
         // indirect-loading wording.
         Riss_Alles(r);
         r.querbewehrung = 1;
       },
       {" Verfahren nach Literatur (DAfStb-Heft von 1994)\n",
        " Ø der rissvert. Längsbewehrung: d╬\\siv╬r = 14 mm,  d╬\\sih╬r = 16 mm,  d╬\\sav╬r = 10 mm,  "
        "d╬\\sah╬r = 12 mm\n"_cp,
        " Verbund zwischen Bewehrung und Beton: schlecht\n",
        " rechnerische Rissbreite: w╬\\ki╬r = 0.25 mm,  w╬\\ka╬r = 0.30 mm\n"_cp,
        " Mindestbewehrung: Erstrissbildung aus Biegezwang bei indirekter Belastung\n",
        " Beiwert zur Erfassung des Betrachtungszeitpunkts: k╬\\zt╬r = 0.50 (Zwang)\n"_cp,
        " Langsam erhärtender Beton (Mindestbewehrung wird reduziert)\n"_cp, " Kurzfristige Lasteinwirkung\n",
        " Rissbildung aus Lastbeanspruchung: ja\n Beiwert zur Erfassung des Betrachtungszeitpunkts: "
        "k╬\\zt0╬r = 1.00 (Last)\n"_cp},
       {"Mindestzugfestigkeit"}},
      {"wall, simple rules: bond always good, width from the option", 56, 32, -1,
       [](StbBemop& r) {
         Riss_Alles(r);
         // The simple rules print the norm method and always a good bond, although bond 1 is
         // stored.
         r.querbewehrung = 0;
         r.din_rissverfahren = 1;
         // Under the DIN simple rules the inner width comes from this option, not from the stored
         // 0.25.
         r.din_riss_option = 3;  // 0.2 mm
       },
       {" Verfahren nach Norm (ohne direkte Berechnung)\n",
        " Ø der rissvert. Längsbewehrung: d╬\\si╬r = 14 mm,  d╬\\sa╬r = 10 mm\n"_cp,
        " Verbund zwischen Bewehrung und Beton: gut\n", " w╬\\ki╬r = 0.20 mm,  w╬\\ka╬r = 0.30 mm\n"_cp},
       {"schlecht"}},
      {"EC 2 simple rules keep the stored width", 56, 42, 0,
       [](StbBemop& r) {
         Riss_Alles(r);
         // Under EC 2 the option is not used: the stored 0.25 stays, and first cracking 2 prints
         // without "bei indirekter Belastung".
         r.ec_rissverfahren = 1;
         r.din_riss_option = 3;
       },
       {" w╬\\ki╬r = 0.25 mm"_cp, " Mindestbewehrung: Erstrissbildung aus Biegezwang\n"}, {"Belastung"}},
      {"product 33 (as 35): minimum tensile strength, top and bottom", 35, 32, -1, Riss_Alles,
       {" Berücksichtigung der Mindestzugfestigkeit des Betons (nur bei k╬\\zt╬r ≥ 1)\n"_cp,
        " d╬\\so╬r = 10 mm,  d╬\\su╬r = 14 mm\n"_cp, " w╬\\ko╬r = 0.30 mm,  w╬\\ku╬r = 0.25 mm\n"_cp},
       {"Verfahren nach"}},
      {"column: one diameter and width, no bond, no coefficients", 84, 32, -1, Riss_Alles,
       {" Verfahren nach Literatur (DAfStb-Heft von 1994)\n", "Längsbewehrung: d╬\\s╬r = 10 mm\n"_cp,
        " rechnerische Rissbreite: w╬\\k╬r = 0.25 mm\n"_cp, " Rissbildung aus Lastbeanspruchung: ja\n#END"},
       {"Verbund", "Beiwert", "Mindestzugfestigkeit"}},
      {"product 94: no slow hardening, no short-term load", 94, 32, -1,
       [](StbBemop& r) {
         Riss_Alles(r);
         // First cracking 3 prints "kein Nachweis". On product 94 slow hardening and short-term
         // load lines are left out.
         r.din_erstriss_zwang = 3;
         r.din_rissbreite_last = 0;
       },
       {" Mindestbewehrung: kein Nachweis\n", " Rissbildung aus Lastbeanspruchung: kein Nachweis\n"},
       {"Langsam", "Kurzfristige", "k╬\\zt0"_cp}},
      {"no first cracking: none of its lines", 104, 32, -1,
       [](StbBemop& r) {
         Riss_Alles(r);
         // First cracking 0 drops the minimum-reinforcement line together with its k_zt and
         // slow-hardening lines.
         r.din_erstriss_zwang = 0;
       },
       {" Rissbildung aus Lastbeanspruchung: ja\n"}, {"Mindestbewehrung", "(Zwang)", "Langsam"}},
      {"crack check off: empty block", 56, 32, -1,
       [](StbBemop& r) {
         Riss_Alles(r);
         // With the crack check off only the frame remains.
         r.din_rissnachweis = 0;
       },
       {}, {" "}},
      // Stresses.
      {"EC 2 stresses at the defaults", 56, 44, -1,
       [](StbBemop& r) { r.ec_spannungsnachweis = 1; },
       {" zulässige Betondruckspannung zul σ╬\\c╬r = fak╬\\σc╬r╬/.╬rf╬\\ck╬r = 0.600╬/.╬rf╬\\ck╬r = -12.0 MN/m²\n"_cp,
        " zulässige Stahlzugspannung   zul σ╬\\s╬r = fak╬\\σs╬r╬/.╬rf╬\\yk╬r = 0.800╬/.╬rf╬\\yk╬r = 400.0 MN/m²\n"_cp},
       {}},
      {"DIN stresses off: empty block", 56, 34, -1, [](StbBemop& r) { r.din_spannungsnachweis = 0; }, {}, {" "}},
      {"no check of that index: empty block", 56, 33, -1, Riss_Alles, {}, {" "}},
  };
  // The annex is only touched when a case asks for it, otherwise the reset state from SetUp holds.
  for (const AbschnittFall& fall : faelle) {
    Use_Product(fall.produkt);
    if (fall.annex >= 0) Use_Annex(fall.annex == 1);
    StbBemop* r = Create_StbBemop();
    r->bemessen = 1;
    fall.setzen(*r);
    const std::string text = Written([&](FILE* f) { Print_StbBemop_Material(f, 1, r, fall.titel); });
    EXPECT_EQ(text.substr(0, BLOCK.size()), BLOCK) << fall.name;
    EXPECT_TRUE(text.ends_with(ENDE)) << fall.name;
    // Absent text is searched only between header and end. Present text is searched in the full
    // output, since several expected strings include the header or ENDE.
    Expect_Lines(text.substr(BLOCK.size(), text.size() - BLOCK.size() - ENDE.size()), {}, fall.ohne, fall.name);
    Expect_Lines(text, fall.mit, {}, fall.name);
    Free_StbBemop(r);
  }
}

// The grade lines name the grades at the stored list positions of the product's list kind.
TEST_F(OptionsReportTest, GradeLinesNameTheListedGrades) {
  // The expected names are read from the same lists the report uses, at the record's default
  // positions, rather than written out.
  Use_Product(104);
  StbBemop* r = Create_StbBemop();
  r->bemessen = 1;
  Biegung_Mit_Schub(*r);
  const int art = Get_Bemop_Listenart(104);
  // Receives the list length, which this test does not check.
  int n = 0;
  const std::string beton = Get_Beton_Liste(art, &n)[r->din_beton_pos].text;
  const std::string stahl = Get_Stahl_Liste(art, &n, 0)[r->din_stahl_pos].text;
  const std::string buegel = Get_Buegelstahl_Liste(art, &n, 0)[r->din_buegel_pos].text;
  const std::string text = Written([&](FILE* f) { Print_StbBemop_Material(f, 1, r, 31); });
  // List texts carry padding spaces, so both ends are trimmed. An all-space text becomes empty:
  // the first erase clears it and the second erases from position 0.
  auto ohne_rand = [](std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  EXPECT_NE(text.find(" Beton: " + ohne_rand(beton) + "\n"), std::string::npos) << text;
  // The suffix comes from minimum reinforcement 2 on the beam product.
  EXPECT_NE(text.find(" Längsbewehrung: "_cp + ohne_rand(stahl) + ", Mindestbewehrung für Träger\n"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Schubbewehrung " + ohne_rand(buegel) + "\n"), std::string::npos) << text;
  Free_StbBemop(r);
}

// The DIN 1045 (7.88) steel BSt 500 at a list position is designed as B500A under both newer
// standards (DIN 1045-1, EN 1992-1-1): the grade lines name the steel the design uses, as the
// wall sketch does, not the list's old name.
TEST_F(OptionsReportTest, GradeLinesNameTheSteelTheDesignUses) {
  // Both products use list kind 2. Only product 32 is expected to write the longitudinal grade
  // line, while both write the shear steel line.
  for (const int product : {32, 56}) {  // list kind 2, with and without the grade lines
    SCOPED_TRACE(product);
    Use_Product(product);
    const int art = Get_Bemop_Listenart(product);
    int position = -1;
    // The first of the first 20 positions holding BSt 500 is taken, and the assert below fails the
    // product when none does.
    for (int pos = 0; pos < 20 && position < 0; ++pos)
      if (Get_Stahl_Guete_Index(pos, art) == STAHL_GUETE_BST500) position = pos;
    ASSERT_GE(position, 0) << "list kind " << art << " holds BSt 500";
    for (int t : {31, 41}) {
      StbBemop* r = Create_StbBemop();
      r->bemessen = 1;
      Biegung_Mit_Schub(*r);
      // All four positions are set so the DIN title (31) and the EC title (41) both read the same
      // steel.
      r->din_stahl_pos = r->ec_stahl_pos = r->din_buegel_pos = r->ec_buegel_pos = position;
      const std::string text = Written([&](FILE* f) { Print_StbBemop_Material(f, 1, r, t); });
      EXPECT_NE(text.find(" Schubbewehrung B500A\n"), std::string::npos) << t << text;
      if (product != 56) {
        EXPECT_NE(text.find(" Längsbewehrung: B500A,"_cp), std::string::npos) << t << text;
      }
      // The old list name must appear nowhere in the text.
      EXPECT_EQ(text.find("BSt 500"), std::string::npos) << t << text;
      Free_StbBemop(r);
    }
  }
}

// A member that is not designed gets an empty (well-formed) block for every check.
TEST_F(OptionsReportTest, UndesignedMemberGivesEmptyBlocks) {
  // Unlike the layout text, which writes nothing, each check writes a well-formed empty block for
  // an undesigned or null record.
  StbBemop* r = Create_StbBemop();
  r->bemessen = 0;
  for (int t : {31, 32, 34, 41, 42, 44}) {
    EXPECT_EQ(Written([&](FILE* f) { Print_StbBemop_Material(f, 1, r, t); }), BLOCK + ENDE) << t;
  }
  EXPECT_EQ(Written([&](FILE* f) { Print_StbBemop_Material(f, 1, nullptr, 31); }), BLOCK + ENDE);
  Free_StbBemop(r);
}

// ---- Masonry -------------------------------------------------------------------------------

MwBemop Leer() {
  // Zero-initialized apart from these: the record is active, has no table row (-1), and k0 = 1.0,
  // the value at which the first case below expects no short-wall line.
  MwBemop r{};
  r.aktiv = 1;
  r.stein_zeile = -1;
  r.k0 = 1.0;
  return r;
}

struct MwFall {
  const char* name;
  int produkt;
  // 31..34 and 41..44 are the check groups as the cases use them. 22 and 9 select the material
  // text under EN 1996 and DIN 1053-100.
  int code;   // check-type code, or the standard code (22, 9) for the material text
  int annex;  // -1: not set, 0 another annex, 1 German annex
  void (*setzen)(MwBemop&);
  std::vector<const char*> mit;
  std::vector<const char*> ohne;
};

TEST_F(OptionsReportTest, MasonryCheckLinesBySwitchCodeAndAnnex) {
  // Masonry cases share the section loop's frame checks. The record lives on the stack, so nothing
  // is freed.
  const MwFall faelle[] = {
      {"every check, k0 1.0", 56, 31, -1,
       [](MwBemop& r) { r.nw_druck = r.nw_knicken = r.nw_teilflaeche = r.nw_schub = r.nw_biegezug = 1; },
       {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
        " Nachweis für zentrische und exzentrische Druckbeanspruchung\n"
        " Nachweis der Knicksicherheit\n"
        " Nachweis der Teilflächenpressung\n"
        " Nachweis für Schubbeanspruchung\n"
        " Nachweis für Biegezugbeanspruchung\n"
        "#END_OF_TEXT\n"_cp},
       {}},
      {"short wall, unwanted horizontal action", 56, 31, -1,
       [](MwBemop& r) {
         r.nw_druck = r.nw_horizontallast = 1;
         // A k0 other than 1.0 adds the short-wall line, printed with two decimals.
         r.k0 = 1.1;
       },
       {" Nachweis einer ungewollten horizontalen Einwirkung\n",
        " kurze Wand mit k╬\\0╬r = 1.10  (γ╬\\M╬r = k╬\\0╬r╬/.╬rγ╬\\M0╬r)\n"_cp},
       {}},
      {"overlap ratio (not for the wall)", 58, 31, -1,
       [](MwBemop& r) {
         r.nw_biegezug = 1;
         r.stein_hoehe = 248;
         // On product 58 the ratio prints: 99.2 / 248 = 0.40.
         r.ueberbindemass = 99.2;  // 99.2 / 248 = 0.40
       },
       {" Verhältnis Überbindemaß zu Steinhöhe ü╬\\St╬r/h╬\\St╬r = 0.40\n"_cp}, {}},
      {"the wall leaves the ratio out", 56, 31, -1,
       [](MwBemop& r) {
         r.nw_biegezug = 1;
         r.stein_hoehe = 248;
         // The same values on the wall product give no ratio line.
         r.ueberbindemass = 99.2;
       },
       {}, {"Verhältnis"}},
      {"shear options, planned elements under the German annex", 56, 41, 1,
       [](MwBemop& r) {
         // Planned elements print only for code 41 with the German annex. With flexure checked on
         // the wall product the overlap length is added to the unit size.
         r.nw_schub = r.nw_biegezug = r.elementmauerwerk = 1;
         r.stein_laenge = 998;
         r.stein_hoehe = 623;
         r.ueberbindemass = 250;
         r.schubbeiwert = 0.4;
         r.schub_c = 1.5;
         r.ohne_haftscherfestigkeit = r.veraenderlich_belastend = r.ohne_teilsicherheit = 1;
       },
       {" Elementmauerwerk, Steinabmessungen: Länge l╬\\St╬r = 998 mm, Höhe h╬\\St╬r = 623 mm, "
        "Überbindemaß ü╬\\St╬r = 250 mm\n"_cp,
        " bezogener Schubtragfähigkeitsbeiwert ║╬\\s╬r/d = 0.40\n"_cp,
        " Faktor zur Verteilung der Schubspannungen c = 1.50\n",
        " Haftscherfestigkeit f╬\\vk0╬r im Schubnachweis nicht ansetzen\n"_cp,
        " Veränderliche Last stets belastend wirkend ansetzen\n"_cp,
        " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte bilden\n"},
       {}},
      {"planned elements with flexure check, other product: no overlap", 58, 41, 1,
       [](MwBemop& r) { r.nw_schub = r.nw_biegezug = r.elementmauerwerk = 1; }, {"Höhe h╬\\St╬r = 0 mm\n"_cp},
       {"Überbindemaß ü"_cp}},
      {"planned elements need the German annex", 56, 41, 0,
       [](MwBemop& r) { r.nw_schub = r.elementmauerwerk = 1; }, {}, {"Elementmauerwerk"}},
      {"planned elements only under EN 1996", 56, 31, 1,
       [](MwBemop& r) { r.nw_schub = r.elementmauerwerk = 1; }, {}, {"Elementmauerwerk"}},
      {"limit load, EN 1996 with another annex", 56, 42, 0,
       [](MwBemop& r) { r.nw_grenzlast = r.nw_mindestauflast = 1; },
       {" Nachweis der Grenzlast für Kellerwände\n"_cp,
        " Voraussetzungen: lichte Höhe der Kellerwand h ≤ 2.60 m, Wanddicke d ≥ 20 cm, Anschütthöhe h╬\\c╬r ≤ h\n"_cp,
        "                  Kellerdecke wirkt als Scheibe und kann die Erddruckkräfte aufnehmen\n"_cp,
        "                  charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r ≤ 5 kN/m╬/2╬r, keine "
        "Böschung\n"_cp,
        "                  keine Einzellast ≥ 15 kN im Abstand ≤ 1.5 m zur Wand, kein hydrostatischer Druck\n"_cp,
        // The choices on the safe side, with their reason, under every standard.
        "                  auf der sicheren Seite: q╬\\A╬r umfasst jede Auflast (ständig, veränderlich, "
        "Designlast),\n"_cp,
        "                  überlagerte addiert, da N╬\\lim,d╬r nur das Gewicht des Bodens abdeckt\n"_cp,
        " Nachweis der Mindestauflast für windbeanspruchte Außenwände\n"_cp,
        " Voraussetzungen: Die Bedingungen nach DIN EN 1996-3, 4.2 müssen eingehalten sein.\n"_cp},
       {}},
      {"limit load, DIN 1053-100 (annex not asked)", 56, 32, 0,
       [](MwBemop& r) { r.nw_grenzlast = r.nw_mindestauflast = 1; },
       {"Wanddicke d ≥ 24 cm, Anschütthöhe h╬\\c╬r ≤ h\n"_cp, "nach DIN 1053-100, 8.1 müssen"_cp,
        "                  kein hydrostatischer Druck (auf der sicheren Seite)\n", "auf der sicheren Seite: q╬\\A╬r"_cp},
       {"Einzellast"}},
      {"limit load, German annex", 56, 42, 1, [](MwBemop& r) { r.nw_grenzlast = 1; },
       {"Wanddicke d ≥ 24 cm, Anschütthöhe h╬\\c╬r ≤ 1.15╬/.╬rh\n"_cp, "                  kein hydrostatischer Druck\n",
        "auf der sicheren Seite: q╬\\A╬r"_cp},
       {"Einzellast", "Mindestauflast", "(auf der sicheren Seite)"}},
      {"planned eccentricity", 56, 44, -1, [](MwBemop& r) { r.nw_exzentrizitaet = 1; },
       {"\n Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_cp}, {}},
      // The recommended values of EN 1996-1-1 have no planned-eccentricity rule: the wall's
      // checks leave it out, and so does the listing; DIN 1053-100 and the German annex keep it.
      {"planned eccentricity, EN 1996 with the recommended values", 56, 44, 0,
       [](MwBemop& r) { r.nw_exzentrizitaet = 1; }, {}, {" "}},
      {"planned eccentricity, DIN 1053-100 (annex not asked)", 56, 34, 0,
       [](MwBemop& r) { r.nw_exzentrizitaet = 1; },
       {"\n Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_cp}, {}},
      {"planned eccentricity, German annex", 56, 44, 1, [](MwBemop& r) { r.nw_exzentrizitaet = 1; },
       {"\n Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_cp}, {}},
      {"planned eccentricity off", 56, 34, -1, [](MwBemop&) {}, {}, {" "}},
      {"code outside the groups: frame only", 56, 33, -1,
       [](MwBemop& r) { r.nw_druck = r.nw_grenzlast = r.nw_exzentrizitaet = 1; }, {}, {" "}},
  };
  // The annex is applied after the product, since Use_Product does not reset it.
  for (const MwFall& fall : faelle) {
    Use_Product(fall.produkt);
    if (fall.annex >= 0) Use_Annex(fall.annex == 1);
    MwBemop r = Leer();
    fall.setzen(r);
    const std::string text = Written([&](FILE* f) { Print_MwBemop_Nachweise(f, 0, &r, fall.code); });
    EXPECT_EQ(text.substr(0, BLOCK.size()), BLOCK) << fall.name;
    EXPECT_TRUE(text.ends_with(ENDE)) << fall.name;
    Expect_Lines(text.substr(BLOCK.size(), text.size() - BLOCK.size() - ENDE.size()), {}, fall.ohne, fall.name);
    Expect_Lines(text, fall.mit, {}, fall.name);
  }
}

// An inactive record and a null record both write an empty string, not even the frame.
TEST_F(OptionsReportTest, MasonryChecksOfAnInactiveRecordWriteNothing) {
  MwBemop r = Leer();
  r.nw_druck = 1;
  r.aktiv = 0;
  EXPECT_EQ(Written([&](FILE* f) { Print_MwBemop_Nachweise(f, 0, &r, 31); }), "");
  EXPECT_EQ(Written([&](FILE* f) { Print_MwBemop_Nachweise(f, 0, nullptr, 31); }), "");
}

// Material texts are checked only for their substrings, with no frame check.
TEST_F(OptionsReportTest, MasonryMaterialLinesByDescription) {
  const MwFall faelle[] = {
      {"typed sand-lime masonry under EN 1996", 56, 22, 1,
       [](MwBemop& r) {
         r.steinsorte = 1;
         r.steinart = 1;
         // Stored values are list indices: class index 7 prints as 20 and mortar group 2 as IIa.
         r.sfk = 7;
         r.moertelgruppe = 2;
         // Bond masonry adds "Verbandsmwk." to the unit line, and group 1 adds the unit group
         // under EN 1996.
         r.verbandsmauerwerk = 1;
         r.steingruppe = 1;
       },
       {" Mauerwerk aus Kalksandstein (Hochlochstein), Verbandsmwk.\n"
        " Steinfestigkeitsklasse 20, Mauersteingruppe 1\n"
        " Mörtelgruppe IIa (Stoßfugen vermörtelt)\n"_cp},
       {"f╬\\k"_cp, "Steinrohdichteklasse"}},
      {"typed masonry under DIN 1053-100, product 94", 94, 9, -1,
       [](MwBemop& r) {
         r.steinsorte = 0;
         r.steinart = 2;
         r.sfk = 0;
         r.moertelgruppe = 5;
         // Mortar 5 prints DM. Unmortared head joints appear in the mortar line, and density class
         // 13 prints as 2.4.
         r.stossfuge_unvermoertelt = 1;
         r.rohdichteklasse = 13;
       },
       {" Mauerwerk aus Mauerziegel (Vollstein)\n Steinfestigkeitsklasse 2\n Mörtelgruppe DM (Stoßfugen "
        "unvermörtelt)\n Steinrohdichteklasse 2.4\n"_cp},
       {"Mauersteingruppe", "Verbandsmwk."}},
      {"free parameters, other annex, flexural strengths given", 94, 22, 0,
       [](MwBemop& r) {
         // Free parameters print strengths instead of a unit description. Density index 0 prints
         // 0.4.
         r.freie_parameter = 1;
         r.rohdichteklasse = 0;
         r.fk = 4.125;  // half up: 4.13
         // E-modulus 1.0, tensile strength 0.01 and f_xk2 = 0 are expected not to print, while
         // f_xk1 = 0.1 does.
         r.e_modul = 1.0;
         r.fbk = 12;
         r.fbz = 0.01;
         r.fvk0 = 0.22;
         r.nw_biegezug = 1;
         r.fxk1 = 0.1;
         r.fxk2 = 0;
       },
       {" Steinrohdichteklasse 0.4\n Mauerwerksdruckfestigkeit f╬\\k╬r = 4.13 MN/m²\n"
        " Steindruckfestigkeit f╬\\bk╬r = 12.00 MN/m²\n Haftscherfestigkeit f╬\\vk0╬r = 0.22 MN/m²\n"
        " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = 0.10 MN/m²\n Stoßfugen vermörtelt\n"_cp},
       {"Elastizit", "Steinzug", "f╬\\xk2"_cp, "Mauerwerk aus"}},
      {"free parameters under DIN 1053-100: flexural strengths computed", 56, 9, -1,
       [](MwBemop& r) {
         r.freie_parameter = 1;
         // Under DIN 1053-100 both flexural strengths print as "wird berechnet" although f_xk1 is
         // given.
         r.fk = 3;
         r.e_modul = 3000;
         r.nw_biegezug = 1;
         r.fxk1 = 0.1;
         r.stossfuge_unvermoertelt = 1;
       },
       {" Elastizitätsmodul E╬\\M╬r = 3000.00 MN/m²\n"_cp,
        " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n"
        " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n Stoßfugen unvermörtelt\n"_cp},
       {"Steinrohdichteklasse", "= 0.10"}},
      {"approved row of the unit table", 94, 22, 1,
       [](MwBemop& r) {
         r.steinsorte = 0;
         // A row under building approval prints its table line and then the approval heading, with
         // density class 4 as 0.8 and the stored f_k. SFK 2 prints as 6.
         r.stein_zeile = 19;  // "Plan-T", under a building approval
         r.steinart = 1;
         r.sfk = 2;
         r.steingruppe = 2;
         r.rohdichteklasse = 4;
         r.fk = 2.3;
         r.nw_biegezug = 1;
       },
       {"  SFK 6  Gruppe 2\n ╬S"_cp,
        "\n Mauerwerk nach allg. bauaufsichtlicher Zulassung:\n Steinrohdichteklasse 0.8\n"
        " Mauerwerksdruckfestigkeit f╬\\k╬r = 2.30 MN/m²\n"_cp,
        "f╬\\xk1╬r wird berechnet\n"_cp},
       {"Normalmauer"}},
  };
  for (const MwFall& fall : faelle) {
    Use_Product(fall.produkt);
    if (fall.annex >= 0) Use_Annex(fall.annex == 1);
    MwBemop r = Leer();
    fall.setzen(r);
    const std::string text = Written([&](FILE* f) { Print_MwBemop_Material(f, &r, fall.code); });
    Expect_Lines(text, fall.mit, fall.ohne, fall.name);
  }
}

// The rows of the unit table print their short and full names; rows without approval their
// mortar. Expected texts from the table itself (its own tests check its content).
TEST_F(OptionsReportTest, MasonryMaterialOfSpecifiedRowsNamesRowAndMortar) {
  // Mortar group index and the mortar name the text is expected to carry for it.
  struct Fall {
    int moertelgruppe;
    const char* moertel;
  };
  const Fall faelle[] = {{1, " Normalmauermörtel II"_cp}, {5, " Dünnbettmörtel"_cp}, {7, " Leichtmauermörtel LM36"_cp}};
  for (const Fall& fall : faelle) {
    MwBemop r = Leer();
    r.steinsorte = 1;
    r.stein_zeile = 0;
    r.steinart = 2;
    r.sfk = 3;
    r.moertelgruppe = fall.moertelgruppe;
    // Row 0 of sort 1 is read from the table, which must hold a row without approval because
    // approved rows print differently.
    const MauersteinZeile zeile = *Get_Mauerstein_Zeile(1, 0);
    ASSERT_EQ(zeile.zulassung, 0);
    // The full text is compared: short name, unit kind, SFK index 3 as 8, full name, then mortar
    // and head joints.
    const std::string erwartet = " " + std::string(zeile.kurzname) + " (Vollstein)  SFK 8\n ╬S"_cp + zeile.name + "\n" +
                                 fall.moertel + " (Stoßfugen vermörtelt)\n"_cp;
    EXPECT_EQ(Written([&](FILE* f) { Print_MwBemop_Material(f, &r, 9); }), erwartet);
  }
  // A row outside the table prints "???".
  MwBemop r = Leer();
  r.steinsorte = 2;
  r.stein_zeile = 99;
  EXPECT_NE(Written([&](FILE* f) { Print_MwBemop_Material(f, &r, 9); }).find(" ╬S???\n"_cp), std::string::npos);
}

}  // namespace
