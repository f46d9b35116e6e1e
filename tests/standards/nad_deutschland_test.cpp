// The German set "Deutschland" and the EN 1992 part: the shipped file against the program's
// writer, the German values through the accessors against the national annexes, the defaults
// of DIN 1045-1, copying, and the report of the EN 1992 parameters.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "standards/reset_fixture.h"

#include "text/cp850.h"
#include "nad_test_support.h"
#include "standards/nad_app_def.h"
#include "standards/nad_deutschland.h"
#include "standards/nad_ec2.h"
#include "standards/nad_ec2_felder.h"
#include "standards/nad_faktoren.h"
#include "standards/nad_file.h"
#include "zev/markup_reader.h"

using namespace nad_test;

namespace {

const std::filesystem::path Nad_Dir = KELLERWAND_NAD_DIR;

class NadDeutschland : public standards_test::StandardsResetTest {
 protected:
  Umgebung u;
  void SetUp() override {
    StandardsResetTest::SetUp();
    for (const char* n : {"Standard.NAD", "Deutschland.NAD"})
      Schreiben(u.Data() / "NAD" / n, Lesen(Nad_Dir / n));
  }
};

TEST(NadDeutschlandDatei, ShippedGermanSetIsWhatTheWriterMakesOfTheGermanValues) {
  NadSatz s;
  Init_Nad_Satz_Deutschland(&s);
  const std::string erwartet = Geschrieben([&](FILE* f) { Write_Nad_Text(f, &s); });
  EXPECT_EQ(Lesen(Nad_Dir / "Deutschland.NAD"), erwartet);
  NadSatz r;
  Init_Nad_Satz_Werte(&r);
  FILE* f = Strom(erwartet);
  ASSERT_EQ(Read_Nad_Text(f, &r), 1);
  std::fclose(f);
  EXPECT_EQ(Geschrieben([&](FILE* g) { Write_Nad_Text(g, &r); }), erwartet);
}

TEST_F(NadDeutschland, GermanValuesComeOutOfTheAccessors) {
  // first use: "Deutschland"
  const NadEc2* c = Get_Nad_Ec2();
  EXPECT_STREQ(Get_Nad_Satz_Name(), "Deutschland");
  EXPECT_TRUE(QWT_Message_Log().empty()) << Meldungen();
  EXPECT_NE(c->basis, 0);
  // DIN EN 1992-1-1/NA: 3.1.6(1) α_cc 0.85; 2.4.2.4(1) γc 1.5, γs 1.15, accidental 1.3 / 1.0
  EXPECT_DOUBLE_EQ(c->alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(c->gamma_c[NAD_EC2_STAENDIG], 1.5);
  EXPECT_DOUBLE_EQ(c->gamma_s[NAD_EC2_STAENDIG], 1.15);
  EXPECT_DOUBLE_EQ(c->gamma_c[NAD_EC2_AUSSER], 1.3);
  EXPECT_DOUBLE_EQ(c->gamma_s[NAD_EC2_AUSSER], 1.0);
  // Table 4.4DE: c_min,dur XC1 10 mm, XC2/XC3 20 mm, XC4 25 mm, XD/XS 40 mm; Δc_dev 15 mm
  const double c_min[12] = {0, 1.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  for (int k = 1; k < 12; ++k) EXPECT_DOUBLE_EQ(c->c_min_dur[k], c_min[k]) << k;
  EXPECT_DOUBLE_EQ(c->dc_dev, 1.5);
  EXPECT_DOUBLE_EQ(c->dc_dur_gamma[6], 1.0);  // XD1
  // 5.5(4): k1 0.64, k2 0.8, k3 0.72, k4 0.8; 6.2.2(1): C_Rd,c 0.15/γc, k1 0.12
  EXPECT_DOUBLE_EQ(c->k_umlagerung[0], 0.64);
  EXPECT_DOUBLE_EQ(c->k_umlagerung[2], 0.72);
  EXPECT_DOUBLE_EQ(c->crdc, 0.15);
  EXPECT_DOUBLE_EQ(c->k1_querkraft, 0.12);
  // 9.2.1.1(1): the German rule, "s. NA-DE" in the report; 9.6.2(1) A_s,vmin 0.0015 A_c
  EXPECT_EQ(c->regel_as_min_balken, 2);
  EXPECT_DOUBLE_EQ(c->as_min_balken, 1.0);
  EXPECT_DOUBLE_EQ(c->as_vmin_wand, 0.0015);
  // DIN EN 1996-1-1/NA 2.4.3: masonry γM 1.5, accidental 1.3
  EXPECT_DOUBLE_EQ(Get_Nad_Ec6()->gamma_m[0], 1.5);
  EXPECT_DOUBLE_EQ(Get_Nad_Ec6()->gamma_m[1], 1.3);
  // DIN EN 1990/NA Tables NA.A.1.1 and NA.A.1.2(B): γG 1.35, γQ 1.5, ψ of category A 0.7/0.5/0.3
  Set_Nad_Faktoren_Nachweise();
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[0], 1.35);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[1], 1.5);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[0], 0.7);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_1)[0], 0.5);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_2)[0], 0.3);
  EXPECT_EQ(Get_Nad_Ec1_Tabellen()->variante, 2);

  // "Standard": the recommended values of EN 1992-1-1 (α_cc 1.0, C_Rd,c 0.18/γc, γc,acc 1.2)
  Activate_Nad_By_Name("EC-Standardparameter");
  EXPECT_DOUBLE_EQ(c->alpha_cc, 1.0);
  EXPECT_DOUBLE_EQ(c->crdc, 0.18);
  EXPECT_DOUBLE_EQ(c->gamma_c[NAD_EC2_AUSSER], 1.2);
  EXPECT_DOUBLE_EQ(c->c_min_dur[5], 3.0);
  EXPECT_EQ(c->basis, 0);
  EXPECT_DOUBLE_EQ(Get_Nad_Ec6()->gamma_m[1], 1.5);
}

TEST(NadEc2Norm, DinAndEurocodeDefaultsAndCopy) {
  NadEc2 p;
  Init_Nad_Ec2(&p);
  p.k_72_2[0] = 0.55;  // DIN 1045-1 has no value here: it stays
  Init_Nad_Ec2_Norm(1, &p);
  EXPECT_EQ(p.version, 1);
  EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(p.k4_riss, 1 / 3.6);
  EXPECT_EQ(p.form_k2, 1);
  EXPECT_DOUBLE_EQ(p.k_72_2[0], 0.55);
  // steel of bridges: γs 1.15, accidental 1.0 (not the concrete's factors)
  EXPECT_DOUBLE_EQ(p.gamma_s_bruecke[NAD_EC2_STAENDIG], 1.15);
  EXPECT_DOUBLE_EQ(p.gamma_s_bruecke[NAD_EC2_AUSSER], 1.0);
  EXPECT_DOUBLE_EQ(p.gamma_c_bruecke[NAD_EC2_AUSSER], 1.3);
  for (int code : {4, 21}) {
    Init_Nad_Ec2_Norm(code, &p);
    EXPECT_DOUBLE_EQ(p.alpha_cc, 1.0) << code;
    EXPECT_DOUBLE_EQ(p.k_72_2[0], 0.6) << code;
  }
  // Copying leaves the destination's version, five K and further values.
  NadEc2 q;
  Init_Nad_Ec2_Norm(1, &p);
  p.version = 18;
  p.zusatz1 = 4;
  Init_Nad_Ec2(&q);
  q.K[2] = 9;
  Copy_Nad_Ec2(&q, &p);
  EXPECT_EQ(q.version, 1);
  EXPECT_DOUBLE_EQ(q.K[2], 9);
  EXPECT_DOUBLE_EQ(q.zusatz1, 0);
  EXPECT_DOUBLE_EQ(q.alpha_cc, 0.85);
  EXPECT_STREQ(q.fuge[3], "sehr glatt");
  Copy_Nad_Ec2(nullptr, &p);
  Copy_Nad_Ec2(&q, nullptr);
}

// Every row of the table through its own accessor: the recommended values make the whole
// record whatever it held before (byte for byte the same record from two different starts);
// DIN 1045-1 sets exactly its rows and leaves every other row as it was.
TEST(NadEc2Norm, EveryRowOfTheTableAfterTheDefaults) {
  const auto erwartet = [](const NadEc2Feld& f, double w) { return f.i ? std::trunc(w) : w; };
  NadEc2 a, b;
  std::memset(&a, 0x5A, sizeof a);
  std::memset(&b, 0xC3, sizeof b);
  Init_Nad_Ec2(&a);
  Init_Nad_Ec2(&b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(a.version, 1);
  EXPECT_EQ(a.basis, 0);
  int zeilen = 0;
  for (const NadEc2Feld& f : Get_Nad_Ec2_Felder()) {
    if (f.d == nullptr && f.i == nullptr) continue;
    ++zeilen;
    EXPECT_EQ(Get_Nad_Ec2_Feld_Wert(a, f), erwartet(f, f.empfohlen)) << f.klausel << " line " << int(f.zeile);
  }
  EXPECT_GT(zeilen, 50);
  // Rows without a DIN value carry a mark that DIN 1045-1 must leave.
  for (const NadEc2Feld& f : Get_Nad_Ec2_Felder())
    if (std::isnan(f.din)) Set_Nad_Ec2_Feld_Wert(a, f, 77.0);
  Init_Nad_Ec2_Norm(1, &a);
  for (const NadEc2Feld& f : Get_Nad_Ec2_Felder()) {
    if (f.d == nullptr && f.i == nullptr) continue;
    EXPECT_EQ(Get_Nad_Ec2_Feld_Wert(a, f), std::isnan(f.din) ? 77.0 : erwartet(f, f.din))
        << f.klausel << " line " << int(f.zeile);
  }
  EXPECT_STREQ(a.expositionsklasse[2], "XC1");
  EXPECT_EQ(a.version, 1);

  // From a record of arbitrary bytes (a material set's part before its first refresh): the
  // names, base code, version and every DIN row are set, and the byte after a shorter name's
  // terminator is left as it was.
  NadEc2 c;
  std::memset(&c, 0xA5, sizeof c);
  Init_Nad_Ec2_Norm(1, &c);
  EXPECT_EQ(c.basis, 0);
  EXPECT_EQ(c.version, 1);
  EXPECT_STREQ(c.expositionsklasse[0], "---");
  EXPECT_STREQ(c.expositionsklasse[11], "XS3");
  EXPECT_STREQ(c.fuge[1], "rau");
  EXPECT_EQ(static_cast<unsigned char>(c.fuge[1][4]), 0xA5);
  EXPECT_STREQ(c.fuge[3], "sehr glatt");
  EXPECT_STREQ(c.situation[2], "Erdbeben");
  for (const NadEc2Feld& f : Get_Nad_Ec2_Felder()) {
    if ((f.d != nullptr || f.i != nullptr) && !std::isnan(f.din)) {
      EXPECT_EQ(Get_Nad_Ec2_Feld_Wert(c, f), erwartet(f, f.din)) << f.klausel << " line " << int(f.zeile);
    }
  }
}

TEST_F(NadDeutschland, ReportOfTheGermanSetForTheWallProgram) {
  // The wall's host program 56, described without rule strings: positions 0, 2, 30 and
  // 1, 3, 4, 10, 14, 18, 24, 26.
  Schreiben(u.Exec() / "Wand" / "APP0056.DEF", "#NADS 5\n#NAME \xAE" "Kellerwand\xAF\n");
  int pos[NAD_EC2_POSITIONEN];
  Scan_App_Def();
  Select_Nad_Ec2_Ausgabe(pos);
  int gesetzt = 0;
  for (int i : pos) gesetzt += i;
  EXPECT_EQ(gesetzt, 11);
  EXPECT_TRUE(pos[26] && pos[30] && !pos[31] && !pos[27]);
  const std::string ist = Geschrieben(Print_Nad_Ec2_Parameter);
  std::filesystem::create_directories(KELLERWAND_ACTUAL_DIR);
  Schreiben(std::filesystem::path(KELLERWAND_ACTUAL_DIR) / "nad_ec2_deutschland.zev", ist);
  EXPECT_EQ(ist, Lesen(std::filesystem::path(KELLERWAND_GOLDEN_DIR) / "nad_ec2_deutschland.zev"))
      << cp850::To_Utf8(ist);
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(ist, &doc), 0) << doc.error_line << ": " << doc.error;
}

TEST_F(NadDeutschland, EveryPositionWithoutDescriptionAndTheGermanRules) {
  const std::string de = Geschrieben(Print_Nad_Ec2_Parameter);
  // German rules: "s. NA-DE" for 12.6.3(2), 5.8.3.1(1), 9.2.1.1(1), 9.2.2(5), 9.6.2(1)
  std::size_t n = 0;
  for (std::size_t p = de.find("s. NA-DE"); p != std::string::npos; p = de.find("s. NA-DE", p + 1)) ++n;
  EXPECT_EQ(n, 5u);
  EXPECT_NE(de.find(" EN 1992-1-2"), std::string::npos);
  EXPECT_NE(de.find(" 6.4.2.1(3)   k = 1.000"), std::string::npos);
  EXPECT_NE(de.find("6.2.2(101)"), std::string::npos);
  // the lower line of 9.5.2(2) only where its factor is not 0 (German: 0 in EN 1992-1-1)
  EXPECT_EQ(de.find("0.002 A"), std::string::npos);
  EXPECT_NE(de.find("0.003 A"), std::string::npos);
  // DIN EN 1992-1-1/NA, NDP 6.2.3 (2): the set's min cot θ with its condition, inclined shear
  // reinforcement, and the bound of vertical links, in the tables of EN 1992-1-1 and EN 1992-2.
  const std::string cot_de_cp = cp850::From_Utf8(
      " 6.2.3(2)     min cot θ = 0.58                untere Grenze der Druckstrebenneigung für\n"
      "                                              geneigte Querkraftbewehrung\n"
      "              min cot θ = 1.00                untere Grenze für lotrechte Querkraftbewehrung\n");
  const std::size_t erste = de.find(cot_de_cp);
  EXPECT_NE(erste, std::string::npos) << cp850::To_Utf8(de);
  EXPECT_NE(de.find(cot_de_cp, erste + 1), std::string::npos);
  Activate_Nad_By_Name("EC-Standardparameter");
  const std::string ec = Geschrieben(Print_Nad_Ec2_Parameter);
  // The recommended values: min cot θ for every inclination, without a condition.
  const std::string cot_ec =
      cp850::From_Utf8(" 6.2.3(2)     min cot θ = 1.00                untere Grenze der Druckstrebenneigung\n");
  EXPECT_NE(ec.find(cot_ec), std::string::npos);
  EXPECT_EQ(ec.find("geneigte Querkraftbewehrung"), std::string::npos);
  EXPECT_EQ(ec.find("s. NA-DE"), std::string::npos);
  EXPECT_NE(ec.find("0.002 A"), std::string::npos);
  EXPECT_NE(ec.find(" 12.6.3(2)    k╬\\p╬r = 1.50"_cp), std::string::npos);
  ZevDocument doc;
  EXPECT_EQ(Parse_Zev_Text(ec, &doc), 0) << doc.error_line << ": " << doc.error;
}

// The shear reduction factors of the EN 1992-1-1 table as the design takes them, one row per
// form code (option 1 a constant, option 2 the formula), under the recommended values and under
// the German annex, whose rules hold whatever the set's form (the design: rcchecks/shear_design):
// - 6.2.2(1), (6.3N): v_min = 0.035 k^3/2 f_ck^1/2 = 0.0525/γc with γc = 1.5; DIN EN 1992-1-1/NA
//   (6.3aDE): κ1/γc with κ1 = 0.0525 for d ≤ 600 mm, 0.0375 for d > 800 mm, linear between;
// - 6.2.2(6): ν = 0.6 (1 - f_ck/250); NA, NDP 6.2.2 (6): ν = 0.675 (times ν2 as the design takes
//   it above C50/60); the same form for
//   6.3.2(4), (6.6N); NA, NDP 6.3.2 (4): ν = 0.525 ν2 (0.7 · 0.75), 0.75 ν2 of box sections;
// - 6.2.3(3), (6.6N): ν1 = ν = 0.6 (1 - f_ck/250); NA: ν1 = 0.75 ν2, ν2 = 1.1 - f_ck/500 ≤ 1.0;
// - 11.6.1(1): v_l,min = 0.028 k^3/2 f_lck^1/2 = 0.042/γc; NA (6.3aDE) as for normal concrete;
// - 11.6.1(2): ν_l = 0.5 (1 - f_lck/250) as the design takes it (the German set 0.75, times ν2);
// - 11.6.2(1): ν1 = 0.5 η1 (1 - f_lck/250) (η1 as the design's strength η1 f_lcd); NA 0.75 η1 ν2.
// A rule-1 constant is printed as the set holds it (v_min 0.035 and v_l,min 0.028 N/mm²).
TEST_F(NadDeutschland, ShearReductionFactorsAsTheDesignTakesThem) {
  struct Fall {
    const char* was;
    bool deutsch;
    int NadEc2::*form;
    int wert;
    std::vector<std::string> zeilen;  // value texts that must stand, each followed by a blank or the line end
  };
  const std::string vmin_de_1 = "ν╬\\min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r"_cp;
  const std::string vmin_de_2 = "ν╬\\min╬r = 0.0375/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r"_cp;
  const std::string vlmin_de_1 = "ν╬\\l,min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\lck╬r╬/1/2╬r"_cp;
  const std::string vlmin_de_2 = "ν╬\\l,min╬r = 0.0375/γ╬\\c╬r k╬/3/2╬r f╬\\lck╬r╬/1/2╬r"_cp;
  const std::string d600 = "für d ≤ 600 mm"_cp, d800 = "für d > 800 mm, dazwischen linear"_cp;
  const std::string nu2 = "ν╬\\2╬r = 1.1 - f╬\\ck╬r/500 ≤ 1.0"_cp;
  const std::string nu_t_de = "ν╬\\T╬r = 0.525 ν╬\\2╬r"_cp, nu_t_kasten_de = "ν╬\\T╬r = 0.750 ν╬\\2╬r"_cp;
  const std::vector<Fall> faelle = {
      {"v_min rule 1", false, &NadEc2::form_nu_min, 1, {"ν╬\\min╬r = 0.035"_cp}},
      {"v_min rule 2",
       false,
       &NadEc2::form_nu_min,
       2,
       {"ν╬\\min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r"_cp}},
      {"v_min rule 1, annex", true, &NadEc2::form_nu_min, 1, {vmin_de_1, d600, vmin_de_2, d800}},
      {"v_min rule 2, annex", true, &NadEc2::form_nu_min, 2, {vmin_de_1, d600, vmin_de_2, d800}},
      {"nu rule 1", false, &NadEc2::form_nu_v, 1, {"ν╬\\V╬r = 0.600"_cp, "ν╬\\T╬r = 0.600"_cp}},
      {"nu rule 2",
       false,
       &NadEc2::form_nu_v,
       2,
       {"ν╬\\V╬r = 0.600 (1 - f╬\\ck╬r/250)"_cp, "ν╬\\T╬r = 0.600 (1 - f╬\\ck╬r/250)"_cp}},
      {"nu rule 1, annex",
       true,
       &NadEc2::form_nu_v,
       1,
       {"ν╬\\V╬r = 0.675 ν╬\\2╬r"_cp, nu_t_de, nu_t_kasten_de}},
      {"nu rule 2, annex",
       true,
       &NadEc2::form_nu_v,
       2,
       {"ν╬\\V╬r = 0.675 ν╬\\2╬r"_cp, nu_t_de, nu_t_kasten_de}},
      {"nu1 rule 1", false, &NadEc2::form_nu1, 1, {"ν╬\\1╬r = 0.600"_cp}},
      {"nu1 rule 2", false, &NadEc2::form_nu1, 2, {"ν╬\\1╬r = 0.600 (1 - f╬\\ck╬r/250)"_cp}},
      {"nu1 rule 1, annex", true, &NadEc2::form_nu1, 1, {"ν╬\\1╬r = 0.750 ν╬\\2╬r"_cp, nu2}},
      {"nu1 rule 2, annex", true, &NadEc2::form_nu1, 2, {"ν╬\\1╬r = 0.750 ν╬\\2╬r"_cp, nu2}},
      {"v_l,min rule 1", false, &NadEc2::form_nu_lmin, 1, {"ν╬\\l,min╬r = 0.028"_cp}},
      {"v_l,min rule 2",
       false,
       &NadEc2::form_nu_lmin,
       2,
       {"ν╬\\l,min╬r = 0.0420/γ╬\\c╬r k╬/3/2╬r f╬\\lck╬r╬/1/2╬r"_cp}},
      {"v_l,min rule 2, annex", true, &NadEc2::form_nu_lmin, 2, {vlmin_de_1, d600, vlmin_de_2, d800}},
      {"nu_l rule 1", false, &NadEc2::form_nu_l, 1, {"ν╬\\l╬r = 0.500"_cp}},
      {"nu_l rule 2", false, &NadEc2::form_nu_l, 2, {"ν╬\\l╬r = 0.500 (1 - f╬\\lck╬r/250)"_cp}},
      {"nu_l rule 1, annex", true, &NadEc2::form_nu_l, 1, {"ν╬\\l╬r = 0.750 ν╬\\2╬r"_cp}},
      {"nu_l rule 2, annex", true, &NadEc2::form_nu_l, 2, {"ν╬\\l╬r = 0.750 ν╬\\2╬r (1 - f╬\\lck╬r/250)"_cp}},
      {"nu1l rule 1", false, &NadEc2::form_nu1l, 1, {"ν╬\\1l╬r = 0.500 η╬\\1╬r"_cp}},
      {"nu1l rule 2", false, &NadEc2::form_nu1l, 2, {"ν╬\\1l╬r = 0.500 η╬\\1╬r (1 - f╬\\lck╬r/250)"_cp}},
      {"nu1l rule 2, annex", true, &NadEc2::form_nu1l, 2, {"ν╬\\1l╬r = 0.750 η╬\\1╬r ν╬\\2╬r"_cp}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Activate_Nad_By_Name(f.deutsch ? "Deutschland" : "EC-Standardparameter");
    NadEc2* p = Get_Nad_Ec2();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->basis != 0, f.deutsch);
    p->*f.form = f.wert;
    if (f.wert == 1 && !f.deutsch) p->nu_min = 0.035, p->nu_lmin = 0.028;
    const std::string ist = Geschrieben(Print_Nad_Ec2_Parameter);
    std::size_t ab = 0;
    for (const std::string& z : f.zeilen) {
      const std::size_t k = ist.find(z, ab);
      ASSERT_NE(k, std::string::npos) << cp850::To_Utf8(z) << "\n" << cp850::To_Utf8(ist);
      const char nach = ist[k + z.size()];
      EXPECT_TRUE(nach == ' ' || nach == '\n') << cp850::To_Utf8(ist.substr(k, 80));
      ab = k + z.size();
    }
    // The annex's rules never print the set's own form or a factor 0.
    if (f.deutsch) {
      EXPECT_EQ(ist.find("0.0000"), std::string::npos) << cp850::To_Utf8(ist);
      EXPECT_EQ(ist.find("(1 - f╬\\ck╬r/250)"_cp), std::string::npos) << cp850::To_Utf8(ist);
    }
    Reset_Nad_Modul();
  }
}

}  // namespace
