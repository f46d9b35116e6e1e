// Tests of the text block of the reinforced-concrete design options: round trips, the older
// format versions (hand-written blocks), the refused and damaged blocks, the positions of
// the B550 products, the flange-width question and the old layout of the wall file.
#include "bemop/bemop_fixture.h"
#include "bemop/stb_bemop_fields.h"
#include "qwt/event_script.h"
#include "qwt/message_log.h"

#include <algorithm>
#include <regex>
#include <string>

using namespace bemop_test;

namespace {

class StbBemopTextTest : public BemopTest {};

std::string Schreibe(StbBemop* r, int nummer = 0) {
  TextFile t;
  Write_StbBemop(r, nummer, t.f);
  return t.Bytes();
}

StbBemop* Lies(const std::string& text, int* nummer = nullptr) {
  TextFile t(text);
  int n = -99;
  StbBemop* r = Read_StbBemop(&n, t.f);
  if (nummer) *nummer = n;
  return r;
}

std::string Mit_Version(std::string block, int version) {
  return std::regex_replace(block, std::regex("^(-?\\d+) \\d+\n"), "$1 " + std::to_string(version) + "\n");
}

// The text with the first occurrence of `alt` replaced by `neu` (which must be there).
std::string Ersetze(std::string s, const std::string& alt, const std::string& neu) {
  const auto a = s.find(alt);
  EXPECT_NE(a, std::string::npos) << alt;
  return a == std::string::npos ? s : s.replace(a, alt.size(), neu);
}

// The block body of format versions 51 to 58 (all groups present), values off the defaults.
// Head line: number 3, the version is set by the tests.
const std::string VOLL =
    "3 58\n"
    "1 2 1 2 3 1 0 0 1 2 1 0 1 0 0\n"           // 2
    "2 1 10 5 4 0 1 0 0 0 0 2 1\n"              // 3
    "1 2 7 1 0 1 3 1 0\n"                       // 4
    "11 4 5 0 0 0 0 0 0 1\n"                    // 5
    "2 14 1 0 1 1 1 0\n"                        // 6
    "1 1 0 0 1 1 11 12\n"                       // 7
    "13 14 15 16 17\n"                          // 8
    "0 0 0 18\n"                                // 9
    "1 1\n"                                     // 10
    "2 3 1 2 19 20 0\n"                         // 11
    "1 1 0 0 0 0\n"                             // 12
    "0 120 1 20 1\n"                            // 13
    "0 60 1 15 1\n"                             // 14
    "3 5 0 0\n"                                 // 15
    "2 0 1 1\n"                                 // 16
    "1 1 0 0\n"                                 // 17
    "0 3 4\n"                                   // 18
    "2 3 4 5 6 7\n"                             // 19
    "0 0 0 1 1\n"                               // 20
    "0 0 0 0\n"                                 // 21
    "1 2\n"                                     // 22
    "0\n"                                       // 23
    "4.5 5.5 6.5 7.5 0.25 30 1.5 2.5 3.5 4.5 2.25 10\n"            // 24
    "1 2 3 4 10 12 14 20 0.2 150\n"                                // 25
    "2100 160 -10 350 0.15 12 14 20 25\n"                          // 26
    "25 0.8 -2.1 -3.4 1.9 450 475 20 195000 420 440 22 190000\n"  // 27
    "0.9 0.7 40 4 30000 90\n"                                      // 28
    "2150 170 -11 380 0.25 10 12 16 28\n"                          // 29
    "30 0 -2.2 -3.3 1.8 480 510 22.5 205000 430 450 23 198000\n"  // 30
    "0.75 35 4 31000 90\n"                                         // 31
    "0.95 0.85 0 1.5 2.5\n"                                        // 32
    "3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5 14.5\n"       // 33
    "15.5 16.5 4 17.5 18.5\n"                                      // 34
    "20 22 19.5 0.7 2.5 0.6\n"                                     // 35
    "12 13 20.5 0.9 0.8 21.5\n"                                    // 36
    "4 2.1 -0.4 2.2 -0.5\n"                                        // 37
    "70 75\n"                                                      // 38
    "2.6 2.9 22.5\n"                                               // 39
    "0.35 0.4 23.5\n"                                              // 40
    "2 4 350 450\n"                                                // 41
    "2.5 3.5 320 420\n"                                            // 42
    "1 2 0.5 0.55\n"                                               // 43
    "550 560 3.5 2.5\n"                                            // 44
    "4 5 410 420\n"                                                // 45
    "1.25 1.75 2.25 2.75\n"                                        // 46
    "2300 2300 3.5\n"                                              // 47
    "0.5 0.7 0.55 0.75\n";                                         // 48

// Checks the values of VOLL that no correction of any version from 53 on touches.
void Pruefe_Voll(const StbBemop& r) {
  EXPECT_EQ(r.bew_anordnung, 2);
  EXPECT_EQ(r.d88_stahl_pos, 3);
  EXPECT_EQ(r.din_beton_pos, 10);
  EXPECT_EQ(r.din_stahl_pos, 5);
  EXPECT_EQ(r.din_t0, 7);
  EXPECT_EQ(r.ec_t0, 14);
  EXPECT_EQ(r.din_mindestbew, 3);  // 1, then 3 for the wall product
  EXPECT_EQ(r.zusatz_int_8, 18);
  EXPECT_EQ(r.din_rissverfahren, 3);
  EXPECT_EQ(r.din_brand_dauer, 120);
  EXPECT_EQ(r.ec_brand_seiten, 5);
  EXPECT_EQ(r.ec_expo_betonkorrosion, 7);
  EXPECT_EQ(r.ec_grundbuegel, 2);
  EXPECT_DOUBLE_EQ(r.achsabstand_4, 7.5);
  EXPECT_DOUBLE_EQ(r.querbew_faktor, 0.25);
  EXPECT_DOUBLE_EQ(r.beff_zuwachs, 10.0);
  EXPECT_DOUBLE_EQ(r.din_fck, 25.0);
  EXPECT_DOUBLE_EQ(r.ec_stahl2_es, 198000.0);
  EXPECT_DOUBLE_EQ(r.max_bewgrad, 4.0);
  EXPECT_DOUBLE_EQ(r.din_kzt0, 0.95);
  EXPECT_DOUBLE_EQ(r.zusatz_wert_23, 23.5);
  EXPECT_DOUBLE_EQ(r.din_brand_alpha_stern, 2.5);
  EXPECT_DOUBLE_EQ(r.din_c_vd, 4.0);
  EXPECT_DOUBLE_EQ(r.ec_fctm, 2.9);
  EXPECT_DOUBLE_EQ(r.din_wk_2, 0.35);
  EXPECT_DOUBLE_EQ(r.ec_l0fi, 2.5);
  EXPECT_DOUBLE_EQ(r.ec_brand_theta_so, 420.0);
  EXPECT_DOUBLE_EQ(r.ec_c_vd, 3.5);
  EXPECT_DOUBLE_EQ(r.ec_faktor_sigma_s, 0.75);
}

// Block fields of two records equal, except what every read sets (mask, crack option); the
// block keeps six decimals.
void Erwarte_Gleiche_Felder(const StbBemop& a, const StbBemop& b) {
  for (const auto& f : Get_StbBemop_Felder()) {
    const std::string n = f.name;
    if (n == "bestaetigt" || n == "din_riss_option") continue;
    EXPECT_NEAR(Get_StbBemop_Feld_Wert(a, f), Get_StbBemop_Feld_Wert(b, f), 5e-7) << n;
  }
}

TEST_F(StbBemopTextTest, DefaultRecordWriteReadWriteIsIdentical) {
  StbBemop* r = Create_StbBemop();
  const std::string erst = Schreibe(r, 4);
  int nummer = 0;
  StbBemop* zurueck = Lies(erst, &nummer);
  ASSERT_NE(zurueck, nullptr);
  EXPECT_EQ(nummer, 4);
  EXPECT_EQ(Schreibe(zurueck, 4), erst);
  Erwarte_Gleiche_Felder(*r, *zurueck);
  // 48 lines; line 1 "4 58", line 23 the mask, line 28 as the writer formats it.
  EXPECT_EQ(std::count(erst.begin(), erst.end(), '\n'), 48);
  EXPECT_EQ(erst.substr(0, 5), "4 58\n");
  EXPECT_NE(erst.find("\n0\n5.000000 5.000000 5.000000 5.000000 0.200000 0.000000 "), std::string::npos);
  Free_StbBemop(r);
  Free_StbBemop(zurueck);
}

TEST_F(StbBemopTextTest, ChangedRecordWriteReadWriteIsIdentical) {
  // Every field of the block off its default: the hand-written block read once, then changed
  // field by field once more (the mask stays 0 and the crack option -1: every read sets them).
  StbBemop* r = Lies(VOLL);
  ASSERT_NE(r, nullptr);
  double k = 0.0;
  for (const auto& f : Get_StbBemop_Felder()) {
    const std::string n = f.name;
    if (f.zeile == 0 || n == "bestaetigt" || n == "din_riss_option") continue;
    if (f.typ == BemopFeldTyp::Double) Set_StbBemop_Feld_Wert(*r, f, Get_StbBemop_Feld_Wert(*r, f) + (k += 0.125));
  }
  const std::string erst = Schreibe(r);
  StbBemop* zurueck = Lies(erst);
  ASSERT_NE(zurueck, nullptr);
  EXPECT_EQ(Schreibe(zurueck), erst);
  Erwarte_Gleiche_Felder(*r, *zurueck);
  EXPECT_DOUBLE_EQ(zurueck->ec_faktor_sigma_s, r->ec_faktor_sigma_s);
  Free_StbBemop(r);
  Free_StbBemop(zurueck);
}

TEST_F(StbBemopTextTest, ChangedRecordOfBothSetsReadsBack) {
  StbBemop* r = Lies(VOLL);
  ASSERT_NE(r, nullptr);
  Pruefe_Voll(*r);
  const std::string erst = Schreibe(r);
  StbBemop* zurueck = Lies(erst);
  ASSERT_NE(zurueck, nullptr);
  Pruefe_Voll(*zurueck);
  EXPECT_EQ(Schreibe(zurueck), erst);
  Free_StbBemop(r);
  Free_StbBemop(zurueck);
}

TEST_F(StbBemopTextTest, NewerVersionRefusedNegativeGivesDefaults) {
  EXPECT_EQ(Lies(Mit_Version(VOLL, 59)), nullptr);
  StbBemop* r = Lies("5 -1\n");
  ASSERT_NE(r, nullptr);
  StbBemop* d = Create_StbBemop();
  Check_StbBemop(d, -1);
  Erwarte_Gleiche_Felder(*r, *d);
  Free_StbBemop(r);
  Free_StbBemop(d);
}

TEST_F(StbBemopTextTest, DamagedBlocksGiveNull) {
  auto ohne_zeile = [](int zeile) {
    std::string s = VOLL;
    std::size_t a = 0;
    for (int i = 1; i < zeile; ++i) a = s.find('\n', a) + 1;
    return s.erase(a, s.find('\n', a) + 1 - a);
  };
  EXPECT_EQ(Lies(ohne_zeile(38)), nullptr);  // two doubles missing
  EXPECT_EQ(Lies(ohne_zeile(48)), nullptr);  // the last line
  EXPECT_EQ(Lies(ohne_zeile(2)), nullptr);   // 15 ints missing
  std::string s = VOLL;
  EXPECT_EQ(Lies(Ersetze(s, "2150", "x150")), nullptr);
  s = VOLL;
  EXPECT_EQ(Lies(Ersetze(s, "11 4 5", "1.5 4 5")), nullptr);  // no int
  EXPECT_EQ(Lies(""), nullptr);
  EXPECT_EQ(Lies("3\n"), nullptr);
  EXPECT_EQ(Lies("3 x\n"), nullptr);
  // Line 2 with only 27 ints of the 28 of version 0's first group: the block runs short.
  EXPECT_EQ(Lies("0 0\n1 1 0 1 2 2 1 1 0 1 0 1 0 1 1\n1 0 8 2 2 1 1 0 1 1 1 -1\n"
                 "5 5 5 5 0.2 0 0 0 0 0\n0 0 0 0 16 16 16 16 0.25 180\n2200 175 -12 400 0.3 16 16 16 16\n"),
            nullptr);
}

// Version 0: the first group of ints and three lines of doubles.
const std::string V0 =
    "7 0\n"
    "1 2 1 0 3 1 1 1 0 1 0 1 0 1 1\n"
    "1 0 9 4 3 1 1 0 1 1 1 0 1\n"
    "4.5 4.5 5.5 5.5 0.3 0 1.1 0 2.2 0\n"
    "0 0 0 0 16 16 16 16 0.25 180\n"
    "2200 175 -12 400 0.25 12 12 14 14\n";

TEST_F(StbBemopTextTest, Version0And2TakeTheTemplateForLaterFields) {
  int nummer = 0;
  StbBemop* r = Lies(V0, &nummer);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(nummer, 7);
  EXPECT_EQ(r->bew_anordnung, 2);
  EXPECT_EQ(r->din_beton_pos, 9);
  EXPECT_EQ(r->din_stahl_pos, 4);
  EXPECT_DOUBLE_EQ(r->achsabstand_3, 5.5);
  EXPECT_DOUBLE_EQ(r->querbew_faktor, 0.2);  // older than 27
  EXPECT_DOUBLE_EQ(r->din_wk, 0.25);
  EXPECT_DOUBLE_EQ(r->din_fck, 20.0);        // from version 2 on
  EXPECT_EQ(r->din_t0, 28);                  // from version 3 on
  EXPECT_EQ(r->din_erstriss_zwang, 1);
  EXPECT_EQ(r->din_fuge_zug, 1);             // older than 56
  EXPECT_EQ(r->ec_beton_pos, 8);
  EXPECT_DOUBLE_EQ(r->din_kzt0, 1.0);
  Free_StbBemop(r);

  const std::string v2 = Mit_Version(V0, 2) + "25 0.8 -2.1 -3.4 1.9 450 475 20 195000 420 440 22 190000\n";
  r = Lies(v2);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->din_fck, 25.0);
  EXPECT_DOUBLE_EQ(r->din_stahl2_es, 190000.0);
  EXPECT_EQ(r->din_t0, 28);
  EXPECT_EQ(r->din_erstriss_zwang, 1);
  Free_StbBemop(r);
}

// Version 12: the DIN 1045-1 set up to the stirrup inclination, no EN 1992-1-1 groups.
const std::string V12 =
    "1 12\n"
    "1 1 0 1 2 2 1 1 0 1 0 1 0 1 1\n"
    "1 0 10 5 4 1 1 0 1 1 1 -1 0\n"
    "2 2 14 1 0 1 3 1 0\n"
    "5\n"
    "4.5 4.5 5.5 5.5 0.2 0 1.1 0 2.2 0 7.5\n"
    "0 0 0 0 16 16 16 16 0.25 180\n"
    "2200 175 -12 400 0.2 12 12 14 14\n"
    "25 0.8 -2.1 -3.4 1.9 450 475 20 195000 420 440 22 190000\n"
    "1 0.6 30 6 28000 90\n";

TEST_F(StbBemopTextTest, Version12GivesTheEurocodeSetItsTemplate) {
  StbBemop* r = Lies(V12);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->din_t0, 14);
  EXPECT_EQ(r->din_erstriss_zwang, 2);
  EXPECT_EQ(r->din_fuge_oberflaeche, 3);
  EXPECT_EQ(r->bestaetigt, 0);  // read, then cleared
  EXPECT_DOUBLE_EQ(r->beff_zuwachs, 7.5);
  EXPECT_DOUBLE_EQ(r->din_strebenwinkel, 30.0);
  EXPECT_DOUBLE_EQ(r->max_bewgrad, 6.0);
  EXPECT_DOUBLE_EQ(r->din_ecm, 28000.0);
  const StbBemop* v = Get_StbBemop_Vorlage();
  for (const auto& f : Get_StbBemop_Felder()) {
    const std::string n = f.name;
    if (n.starts_with("ec_") && n != "ec_alpha" && n != "ec_mindestbew" && n != "ec_plattenstreifen" &&
        n != "ec_knicknachweis" && n != "ec_brandbemessung" && n != "ec_mindestzug" && n != "ec_schub_option" &&
        n != "ec_fuge_zug") {
      EXPECT_EQ(Get_StbBemop_Feld_Wert(*r, f), Get_StbBemop_Feld_Wert(*v, f)) << n;
    }
  }
  Free_StbBemop(r);
}

TEST_F(StbBemopTextTest, SingleDoublesAtTheEndMayBeMissing) {
  // Version 12 without its last three single doubles: they keep what they have.
  std::string s = V12;
  s = Ersetze(s, "1 0.6 30 6 28000 90", "1 0.6");
  StbBemop* r = Lies(s);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->din_kzt, 0.6);
  EXPECT_DOUBLE_EQ(r->din_strebenwinkel, 0.0);
  EXPECT_DOUBLE_EQ(r->max_bewgrad, 8.0);
  Free_StbBemop(r);
}

// Version 26: the groups up to the fire values of walls.
const std::string V26 =
    "2 26\n"
    "1 1 0 1 2 2 1 1 0 1 0 1 0 1 1\n"
    "1 0 10 5 4 1 1 0 1 1 1 -1 0\n"
    "2 2 14 1 0 1 3 1 0\n"
    "11 4 5 0 1 0 1 1 1 1\n"
    "2 21 1 0 1 1 1 0\n"
    "1 1 0 0 1 1 11 12\n"
    "13 14 15 16 17\n"
    "0 0 0 18\n"
    "1 1\n"
    "2 3 1 2 19 20 0\n"
    "1 1 0 0\n"
    "0\n"
    "4.5 4.5 5.5 5.5 0.35 0 1.1 0 2.2 0 0\n"
    "0 0 0 0 16 16 16 16 0.25 180\n"
    "2200 175 -12 400 0.2 12 12 14 14\n"
    "25 0.8 -2.1 -3.4 1.9 450 475 20 195000 420 440 22 190000\n"
    "1 0.6 30 6 28000 90\n"
    "2150 170 -11 380 0.25 10 12 16 28\n"
    "30 0 -2.2 -3.3 1.8 480 510 22.5 205000 430 450 23 198000\n"
    "0.75 35 6 31000 90\n"
    "0.95 0.85 0 1.5 2.5\n"
    "3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5 14.5\n"
    "15.5 16.5 6 17.5 18.5\n"
    "20 22 19.5 0.7 2.5 0.6\n"
    "12 13 20.5 0.9 0.8 21.5\n"
    "4 2.1 -0.4 2.2 -0.5\n"
    "70 75\n"
    "2.6 2.9 22.5\n"
    "0.35 0.4 23.5\n";

TEST_F(StbBemopTextTest, Version26CorrectsTheTransverseFactor) {
  StbBemop* r = Lies(V26);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->querbew_faktor, 0.2);   // stored 0.35
  EXPECT_EQ(r->ec_t0, 21);
  EXPECT_EQ(r->zusatz_int_1, 0);              // older than 53: reserve fields 0
  EXPECT_DOUBLE_EQ(r->zusatz_wert_14, 0.0);
  EXPECT_DOUBLE_EQ(r->din_kzt0, 1.0);
  EXPECT_EQ(r->din_strebenwinkel_art, 0);     // older than 54
  EXPECT_EQ(r->din_fuge_zug, 1);              // older than 56
  EXPECT_DOUBLE_EQ(r->din_brand_alpha_stern, 2.5);
  EXPECT_DOUBLE_EQ(r->din_dsigma_rskv, 70.0);
  EXPECT_DOUBLE_EQ(r->din_wk_2, 0.35);
  EXPECT_EQ(r->din_min_vrdct, 1);             // from version 27 on: template
  EXPECT_DOUBLE_EQ(r->din_brand_feuchte, 1.5);
  EXPECT_DOUBLE_EQ(r->ec_faktor_sigma_c, 0.6);
  Free_StbBemop(r);
}

TEST_F(StbBemopTextTest, Version44ClearsSlowHardeningAndLacksTheLastGroups) {
  // VOLL without the buckling switches (45), the basic stirrups (48) and lines 45 to 48.
  std::string s = Mit_Version(VOLL, 44);
  s = Ersetze(s, "0 0 0 0\n1 2\n0\n", "0 0\n0\n");
  s.erase(s.find("4 5 410 420\n"));
  StbBemop* r = Lies(s);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->din_langsam_erhaertend, 0);  // versions 43 to 45
  EXPECT_EQ(r->ec_langsam_erhaertend, 0);
  EXPECT_EQ(r->ec_grundbuegel, 0);
  EXPECT_DOUBLE_EQ(r->din_brand_azo, 3.0);
  EXPECT_DOUBLE_EQ(r->ec_c_vd, 3.0);
  EXPECT_DOUBLE_EQ(r->din_faktor_sigma_c, 0.6);
  EXPECT_DOUBLE_EQ(r->din_brand_theta_krit, 550.0);
  EXPECT_DOUBLE_EQ(r->asq0, 0.0);  // older than 57
  Free_StbBemop(r);
}

TEST_F(StbBemopTextTest, Version52ReadsItsOddGroupsAsWords) {
  std::string s = Mit_Version(VOLL, 52);
  s = Ersetze(s, "1 1 0 0 1 1 11 12\n13 14 15 16 17\n0 0 0 18\n", "a b c d e f g h\ni j k l m\n0 0 0 n\n");
  s = Ersetze(s, "2 3 1 2 19 20 0", "2 3 1 2 o p 0");
  s = Ersetze(s, "0.95 0.85 0 1.5 2.5", "q r s t u");
  s = Ersetze(s, "15.5 16.5 4 17.5 18.5", "v w x y z");
  s = Ersetze(s, "20 22 19.5", "20 22 *");
  StbBemop* r = Lies(s);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->din_strebenwinkel_art, 0);
  EXPECT_EQ(r->din_rissbreite_dauer, 0);
  EXPECT_EQ(r->din_fuge_zug, 1);
  EXPECT_DOUBLE_EQ(r->din_kzt0, 1.0);
  EXPECT_DOUBLE_EQ(r->zusatz_wert_19, 0.0);
  EXPECT_DOUBLE_EQ(r->din_fugenbreite, 20.0);
  EXPECT_DOUBLE_EQ(r->max_bewgrad, 4.0);
  EXPECT_DOUBLE_EQ(r->ec_faktor_sigma_s, 0.75);
  Free_StbBemop(r);
}

TEST_F(StbBemopTextTest, CorrectionsOfTheLatestVersions) {
  struct Fall {
    int version;
    int strebenwinkel_art, fuge_zug;
    double asq0, zusatz;
  };
  for (const Fall& c : {Fall{53, 0, 1, 0.0, 23.5}, Fall{55, 1, 1, 0.0, 23.5}, Fall{56, 1, 0, 0.0, 23.5},
                        Fall{57, 1, 0, 2.25, 23.5}, Fall{58, 1, 0, 2.25, 23.5}}) {
    StbBemop* r = Lies(Mit_Version(VOLL, c.version));
    ASSERT_NE(r, nullptr);
    SCOPED_TRACE(c.version);
    Pruefe_Voll(*r);
    EXPECT_EQ(r->din_strebenwinkel_art, c.strebenwinkel_art);
    EXPECT_EQ(r->din_fuge_zug, c.fuge_zug);
    EXPECT_DOUBLE_EQ(r->asq0, c.asq0);
    EXPECT_DOUBLE_EQ(r->zusatz_wert_23, c.zusatz);
    Free_StbBemop(r);
  }
}

TEST_F(StbBemopTextTest, LayoutAboveThreeBecomesZeroThenProduct58SetsOne) {
  std::string s = VOLL;
  s = Ersetze(s, "1 2 1 2 3", "1 5 1 2 3");
  Use_Product(0);
  StbBemop* r = Lies(s);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->bew_anordnung, 0);
  Use_Product(58);
  Check_StbBemop(r, -1);
  EXPECT_EQ(r->bew_anordnung, 1);
  Free_StbBemop(r);
}

// The steel lists of product 56 hold five more entries than blocks older than version 58
// assumed; such blocks are moved once, when read. A block of version 58 holds the positions of
// the longer lists: they stay, however often the record is saved and read.
TEST_F(StbBemopTextTest, SteelPositionsOfTheB550ProductsDoNotDrift) {
  std::string s = VOLL;
  s = Ersetze(s, "2 1 10 5 4", "2 1 10 7 7");   // din_stahl_pos, din_buegel_pos: " frei"
  s = Ersetze(s, "11 4 5 0", "11 6 4 0");        // ec: B500B and B500B
  StbBemop* alt = Lies(Mit_Version(s, 57));
  ASSERT_NE(alt, nullptr);
  EXPECT_EQ(alt->din_stahl_pos, 12);  // " frei" of the long list
  EXPECT_EQ(alt->din_buegel_pos, 12);
  EXPECT_EQ(alt->ec_stahl_pos, 6);
  EXPECT_EQ(alt->ec_buegel_pos, 4);
  EXPECT_EQ(Get_Stahl_Guete_Index(alt->din_stahl_pos, 2), 13);
  std::string text = Schreibe(alt);
  for (int i = 0; i < 3; ++i) {
    StbBemop* r = Lies(text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->din_stahl_pos, 12);
    EXPECT_EQ(r->din_buegel_pos, 12);
    EXPECT_EQ(Schreibe(r), text);
    Free_StbBemop(r);
  }
  StbBemop* neu = Lies(s);  // version 58: B550A at 7 stays B550A
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->din_stahl_pos, 7);
  EXPECT_EQ(Get_Stahl_Guete_Index(neu->din_stahl_pos, 2), 7);
  Free_StbBemop(alt);
  Free_StbBemop(neu);
  // Other products read old positions unchanged.
  Use_Product(0);
  StbBemop* r0 = Lies(Mit_Version(s, 57));
  ASSERT_NE(r0, nullptr);
  EXPECT_EQ(r0->din_stahl_pos, 7);
  Free_StbBemop(r0);
}

TEST_F(StbBemopTextTest, FlangeWidthQuestionAskedOncePerProcess) {
  Use_Product(115);
  std::string s = V26;
  s = Ersetze(s, "4.5 4.5 5.5 5.5 0.35 0 1.1 0 2.2 0 0", "4.5 4.5 5.5 5.5 0.35 0 1.1 0 2.2 0 40");
  QWT_Script_Use_Text("answer yes\nanswer no\n", "test script");
  StbBemop* a = Lies(V26);  // beff 0 at both ends
  StbBemop* b = Lies(s);    // beff 0 at the start, 40 at the end
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(a->beff, 100.0);
  EXPECT_DOUBLE_EQ(a->beff_zuwachs, 0.0);
  EXPECT_DOUBLE_EQ(b->beff, 100.0);
  EXPECT_DOUBLE_EQ(b->beff_zuwachs, -60.0);  // the end keeps its 40 cm
  const auto& log = QWT_Message_Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("beff = 100 cm beibehalten") != std::string::npos; }),
            1);
  Free_StbBemop(a);
  Free_StbBemop(b);
}

TEST_F(StbBemopTextTest, FlangeWidthAnswerNoChangesNothing) {
  Use_Product(105);
  QWT_Script_Use_Text("answer no\n", "test script");
  StbBemop* a = Lies(V26);
  StbBemop* b = Lies(V26);  // not asked again: a second question would be answered yes
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(a->beff, 0.0);
  EXPECT_DOUBLE_EQ(b->beff, 0.0);
  Free_StbBemop(a);
  Free_StbBemop(b);
}

// Wall files of version 16 or older: 14 values move, counted as (line of doubles, value) of
// the text block (the first line of doubles is line 24 of the block).
TEST_F(StbBemopTextTest, OldLayoutMovesFourteenValues) {
  struct Zug {
    int von_zeile, von_wert, nach_zeile, nach_wert;
  };
  constexpr Zug ZUEGE[] = {
      {4, 1, 7, 1},   {4, 3, 7, 3},   {4, 4, 7, 4},   {4, 5, 7, 5},   {4, 6, 7, 6},
      {4, 7, 7, 7},   {4, 8, 7, 8},   {4, 9, 7, 9},   {4, 10, 7, 10}, {4, 11, 7, 11},
      {4, 12, 7, 12}, {4, 13, 7, 13}, {5, 5, 8, 4},   {16, 1, 16, 2}};
  auto feld = [](int doubles_zeile, int wert) -> const StbBemopFeld& {
    for (const auto& f : Get_StbBemop_Felder())
      if (f.zeile == 23 + doubles_zeile && f.stelle == wert) return f;
    ADD_FAILURE() << doubles_zeile << "/" << wert;
    return Get_StbBemop_Felder()[0];
  };
  StbBemop* r = Create_StbBemop();
  double k = 0.0;
  for (const auto& f : Get_StbBemop_Felder()) Set_StbBemop_Feld_Wert(*r, f, k += 1.0);
  const StbBemop vorher = *r;
  Move_StbBemop_Altes_Layout(r);
  std::vector<std::string> ziele;
  for (const Zug& z : ZUEGE) {
    const auto& von = feld(z.von_zeile, z.von_wert);
    const auto& nach = feld(z.nach_zeile, z.nach_wert);
    ziele.push_back(nach.name);
    EXPECT_EQ(Get_StbBemop_Feld_Wert(*r, nach), Get_StbBemop_Feld_Wert(vorher, von)) << nach.name;
    EXPECT_EQ(Get_StbBemop_Feld_Wert(*r, von), Get_StbBemop_Feld_Wert(vorher, von)) << von.name;
  }
  for (const auto& f : Get_StbBemop_Felder())
    if (std::find(ziele.begin(), ziele.end(), f.name) == ziele.end()) {
      EXPECT_EQ(Get_StbBemop_Feld_Wert(*r, f), Get_StbBemop_Feld_Wert(vorher, f)) << f.name;
    }
  EXPECT_EQ(r->ec_alpha, vorher.ec_alpha);  // value 2 of the seventh line keeps its own
  Move_StbBemop_Altes_Layout(nullptr);
  Free_StbBemop(r);
}

TEST_F(StbBemopTextTest, NullRecordWritesNothing) {
  TextFile t;
  Write_StbBemop(nullptr, 0, t.f);
  EXPECT_EQ(t.Bytes(), "");
}

}  // namespace
