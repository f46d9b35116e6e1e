// Tests of the reinforced-concrete design options record: field table, defaults per product,
// copy by groups, the record check and the seam of its material refresh.
#include "bemop/bemop_fixture.h"
#include "bemop/stb_bemop_fields.h"

#include <set>
#include <string>
#include <vector>

using namespace bemop_test;

namespace {

class StbBemopTest : public BemopTest {};

double Feld(const StbBemop& r, const char* name) {
  int i = Find_StbBemop_Feld(name);
  EXPECT_GE(i, 0) << name;
  return i < 0 ? 0.0 : Get_StbBemop_Feld_Wert(r, Get_StbBemop_Felder()[i]);
}

TEST_F(StbBemopTest, FieldTableGroupsEveryFieldButTheReserveFieldsAndTheMask) {
  const auto felder = Get_StbBemop_Felder();
  EXPECT_EQ(felder.size(), 311u);
  std::set<std::string> ohne;
  for (const auto& f : felder)
    if (f.gruppen == 0) ohne.insert(f.name);
  std::set<std::string> erwartet = {"bestaetigt"};
  for (int i = 1; i <= 10; ++i) erwartet.insert("zusatz_int_" + std::to_string(i));
  for (int i = 1; i <= 23; ++i) erwartet.insert("zusatz_wert_" + std::to_string(i));
  EXPECT_EQ(ohne, erwartet);
  // The fields outside the text block: kennung, the deflection groups and the options that
  // always start from the template (14 ints, 14 doubles, plus the two switches of deflection).
  int ausserhalb = 0;
  for (const auto& f : felder) ausserhalb += f.zeile == 0;
  EXPECT_EQ(ausserhalb, 1 + 2 + 28);
}

TEST_F(StbBemopTest, DefaultsDependOnTheProduct) {
  struct Fall {
    int product;
    double wk, dsigma, brand_rohdichte;
  };
  for (const Fall& c : {Fall{114, 0.2, 125.0, 2300.0}, Fall{115, 0.2, 125.0, 2300.0},
                        Fall{35, 0.3, 175.0, 2400.0}, Fall{33, 0.3, 175.0, 2400.0},
                        Fall{0, 0.3, 175.0, 2300.0}, Fall{56, 0.3, 175.0, 2300.0}}) {
    Use_Product(c.product);
    StbBemop* r = Create_StbBemop();
    ASSERT_NE(r, nullptr);
    SCOPED_TRACE(c.product);
    for (const char* n : {"din_wk", "ec_wk", "din_wk_2", "ec_wk_2"}) EXPECT_DOUBLE_EQ(Feld(*r, n), c.wk) << n;
    EXPECT_DOUBLE_EQ(r->din_dsigma_rsk, c.dsigma);
    EXPECT_DOUBLE_EQ(r->ec_dsigma_rsk, c.dsigma);
    EXPECT_DOUBLE_EQ(r->din_brand_rohdichte, c.brand_rohdichte);
    EXPECT_DOUBLE_EQ(r->ec_brand_rohdichte, c.brand_rohdichte);
    Free_StbBemop(r);
  }
}

TEST_F(StbBemopTest, NewRecordEqualsTheTemplate) {
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  const StbBemop* v = Get_StbBemop_Vorlage();
  for (const auto& f : Get_StbBemop_Felder())
    EXPECT_EQ(Get_StbBemop_Feld_Wert(*r, f), Get_StbBemop_Feld_Wert(*v, f)) << f.name;
  EXPECT_EQ(r->kennung, -1);
  EXPECT_EQ(r->din_beton_pos, 8);
  EXPECT_EQ(r->din_riss_option, -1);
  EXPECT_DOUBLE_EQ(r->querbew_faktor, 0.2);
  EXPECT_DOUBLE_EQ(r->ec_l0fi, 2.1);
  EXPECT_DOUBLE_EQ(r->din_verkehrslast_grenze_2, 0.8);
  Free_StbBemop(r);
  Free_StbBemop(nullptr);
}

// Every field of a record set off its default.
void Alles_Aendern(StbBemop* r) {
  double k = 1.0;
  for (const auto& f : Get_StbBemop_Felder()) Set_StbBemop_Feld_Wert(*r, f, Get_StbBemop_Feld_Wert(*r, f) + (k += 1.0));
}

TEST_F(StbBemopTest, FullCopyTakesEveryGroupButNotTheReserveFields) {
  StbBemop* quelle = Create_StbBemop();
  StbBemop* ziel = Create_StbBemop();
  Alles_Aendern(quelle);
  quelle->bestaetigt = 0x4000;
  Copy_StbBemop(quelle, ziel, 0);
  EXPECT_EQ(quelle->bestaetigt, 0);
  EXPECT_EQ(ziel->bestaetigt, 0);
  const StbBemop* v = Get_StbBemop_Vorlage();
  for (const auto& f : Get_StbBemop_Felder()) {
    if (std::string(f.name) == "bestaetigt") continue;
    const bool reserve = f.gruppen == 0;
    EXPECT_EQ(Get_StbBemop_Feld_Wert(*ziel, f), Get_StbBemop_Feld_Wert(reserve ? *v : *quelle, f)) << f.name;
  }
  Free_StbBemop(quelle);
  Free_StbBemop(ziel);
}

TEST_F(StbBemopTest, MaskedCopyTakesOnlyTheSelectedGroup) {
  StbBemop* quelle = Create_StbBemop();
  StbBemop* ziel = Create_StbBemop();
  Alles_Aendern(quelle);
  StbBemop vorher = *ziel;
  quelle->bestaetigt = 0x4000;  // bit 14: DIN 1045-1 crack group
  Copy_StbBemop(quelle, ziel, 1);
  EXPECT_EQ(quelle->bestaetigt, 0x4000);
  EXPECT_EQ(ziel->kennung, quelle->kennung);
  // Hand list of the crack group of DIN 1045-1.
  const std::set<std::string> riss = {
      "din_rissnachweis", "din_verbund", "din_erstriss_zwang", "din_induzierung",
      "din_rissbreite_last", "din_riss_option", "din_langsam_erhaertend", "din_fuge_zug",
      "din_rissbreite_dauer", "din_wk", "din_kzt", "din_ds_1", "din_ds_2", "din_ds_3", "din_ds_4",
      "din_kzt0", "din_rissverfahren", "din_mindestzug", "din_wk_2"};
  for (const auto& f : Get_StbBemop_Felder()) {
    const std::string n = f.name;
    if (n == "kennung" || n == "bestaetigt") continue;
    EXPECT_EQ(Get_StbBemop_Feld_Wert(*ziel, f), Get_StbBemop_Feld_Wert(riss.count(n) ? *quelle : vorher, f)) << n;
  }
  Free_StbBemop(quelle);
  Free_StbBemop(ziel);
}

TEST_F(StbBemopTest, CheckAppliesTheRulesOfEveryProduct) {
  Use_Product(0);
  StbBemop* r = Create_StbBemop();
  r->din_unbewehrt = r->ec_unbewehrt = 1;
  r->din_buegel_pos = 50;
  r->din_alpha = 0.0;
  r->din_n = 0.5;
  r->din_c_vd = 0.0;
  r->din_buegelwinkel = 60.0;
  r->din_wk = 0.4;
  Check_StbBemop(r, -1);
  EXPECT_EQ(r->din_unbewehrt, 0);
  EXPECT_EQ(r->ec_unbewehrt, 0);
  EXPECT_EQ(r->din_buegel_pos, 2);
  EXPECT_DOUBLE_EQ(r->din_alpha, 0.85);
  EXPECT_DOUBLE_EQ(r->din_n, 1.0);
  EXPECT_DOUBLE_EQ(r->din_c_vd, 3.0);
  EXPECT_DOUBLE_EQ(r->din_buegelwinkel, 90.0);
  EXPECT_DOUBLE_EQ(r->din_wk_2, 0.4);  // follows din_wk except for product 56
  EXPECT_EQ(r->din_knicknachweis, 0);
  EXPECT_EQ(r->din_brandbemessung, 0);
  EXPECT_EQ(Check_StbBemop(nullptr, -1), 0);
  Free_StbBemop(r);

  // DIN 1045-1, 9.1.6 (2): an α not given takes 0.75 beside a lightweight grade (the wall's list
  // kind 2: " LC20/22" at position 24, " C20/25" at 8); a given one stays for the design to
  // judge.
  Use_Product(56);
  for (const auto& [pos, gegeben, alpha] : {std::tuple{24, 0.0, 0.75}, std::tuple{8, 0.0, 0.85},
                                            std::tuple{24, 0.85, 0.85}, std::tuple{24, 0.7, 0.7}}) {
    r = Create_StbBemop();
    r->din_beton_pos = pos;
    r->din_rohdichte = 1600.0;
    r->din_alpha = gegeben;
    Check_StbBemop(r, -1);
    EXPECT_DOUBLE_EQ(r->din_alpha, alpha) << pos << " " << gegeben;
    Free_StbBemop(r);
  }

  Use_Product(32);
  r = Create_StbBemop();
  r->din_buegel_pos = 50;
  Check_StbBemop(r, -1);
  EXPECT_EQ(r->din_buegel_pos, 50);
  EXPECT_DOUBLE_EQ(r->max_bewgrad, 100.0);
  Free_StbBemop(r);
}

TEST_F(StbBemopTest, CheckOfTheWallProduct) {
  StbBemop* r = Create_StbBemop();
  r->din_mindestbew = 1;
  r->ec_mindestbew = 0;
  r->din_rissbreite_dauer = r->ec_rissbreite_dauer = 1;
  r->din_wk = 0.4;
  r->din_wk_2 = 0.25;
  r->din_kriechen = 1;
  // A link position beyond the wall's stirrup list stays as read (the wall's data check refuses
  // it by name), as does a negative one.
  r->din_buegel_pos = 50;
  r->ec_buegel_pos = -1;
  Check_StbBemop(r, 3);
  EXPECT_EQ(r->din_buegel_pos, 50);
  EXPECT_EQ(r->ec_buegel_pos, -1);
  EXPECT_EQ(r->din_mindestbew, 3);
  EXPECT_EQ(r->ec_mindestbew, 0);  // only a positive value becomes 3
  EXPECT_EQ(r->din_plattenstreifen, 1);
  EXPECT_EQ(r->ec_plattenstreifen, 1);
  EXPECT_EQ(r->din_rissbreite_dauer, 0);
  EXPECT_EQ(r->ec_rissbreite_dauer, 0);
  EXPECT_DOUBLE_EQ(r->din_wk_2, 0.25);  // the wall keeps its second crack width
  EXPECT_EQ(r->din_kriechen, 1);
  Set_Bemop_Kriechen(0);
  Check_StbBemop(r, 3);
  EXPECT_EQ(r->din_kriechen, 0);
  Free_StbBemop(r);
}

TEST_F(StbBemopTest, AgeCoefficientAtLoadingNotBelowTheOneAtCracking) {
  struct Fall {
    int erstriss;
    double erwartet;
  };
  for (const Fall& c : {Fall{1, 0.9}, Fall{2, 0.9}, Fall{3, 0.1}}) {
    StbBemop* r = Create_StbBemop();
    r->din_rissbreite_last = 1;
    r->din_erstriss_zwang = c.erstriss;
    r->din_kzt = 0.9;
    r->din_kzt0 = 0.1;
    Check_StbBemop(r, -1);
    EXPECT_DOUBLE_EQ(r->din_kzt0, c.erwartet) << c.erstriss;
    Free_StbBemop(r);
  }
}

// A stand-in of the material set that hands out recognisable values and keeps the requests.
std::vector<StbBemopMaterialAnfrage> Anfragen;
int Test_Refresh(const StbBemopMaterialAnfrage& a, StbBemopMaterialWerte* w) {
  Anfragen.push_back(a);
  *w = {100.0 + a.beton_index, -2.5, -3.0, 1.5, 33333.0, 3.3, 600.0 + a.stahl_index, 650.0, 30.0, 210000.0};
  return 0;
}

TEST_F(StbBemopTest, MaterialRefreshAsksForTheGradesOfTheLists) {
  Anfragen.clear();
  Set_StbBemop_Material_Refresh(Test_Refresh);
  StbBemop* r = Create_StbBemop();
  r->din_beton_pos = 8;   // list kind 2: C20/25, grade index 7
  r->din_stahl_pos = 4;   // B500A, grade index 3
  r->ec_beton_pos = 22;   // LC12/13: grade index 5, lightweight
  r->ec_stahl_pos = 12;   // " frei" of the long list of product 56
  r->din_kriechen = 1;
  r->din_phi = 2.0;
  r->ec_phi = 1.7;
  r->ec_fyk = 555.0;
  r->ec_alpha = 0.9;
  Check_StbBemop(r, -1);
  ASSERT_EQ(Anfragen.size(), 2u);
  EXPECT_EQ(Anfragen[0].eurocode, 0);
  EXPECT_EQ(Anfragen[0].beton_index, 7);
  EXPECT_EQ(Anfragen[0].stahl_index, 3);
  EXPECT_DOUBLE_EQ(Anfragen[0].alpha, 0.85);
  EXPECT_DOUBLE_EQ(Anfragen[0].phi, 2.0);
  EXPECT_EQ(Anfragen[1].eurocode, 1);
  EXPECT_EQ(Anfragen[1].beton_index, 5);
  EXPECT_EQ(Anfragen[1].leicht, 1);
  EXPECT_EQ(Anfragen[1].stahl_index, 13);
  EXPECT_DOUBLE_EQ(Anfragen[1].alpha, 0.0);
  EXPECT_DOUBLE_EQ(Anfragen[1].phi, 0.0);  // no creep in the EN set
  EXPECT_DOUBLE_EQ(r->din_fck, 107.0);
  EXPECT_DOUBLE_EQ(r->din_fyk, 603.0);
  EXPECT_DOUBLE_EQ(r->din_stahl2_fyk, 603.0);
  EXPECT_DOUBLE_EQ(r->ec_fck, 105.0);
  EXPECT_DOUBLE_EQ(r->ec_fyk, 555.0);  // free steel: the user's value stays
  EXPECT_DOUBLE_EQ(r->ec_alpha, 0.0);
  Free_StbBemop(r);
}

TEST_F(StbBemopTest, FreeConcreteKeepsTheUsersStrength) {
  Set_StbBemop_Material_Refresh(Test_Refresh);
  StbBemop* r = Create_StbBemop();
  r->din_beton_pos = 34;  // " frei" of list kind 2
  r->din_fck = 27.5;
  Check_StbBemop(r, -1);
  EXPECT_DOUBLE_EQ(r->din_fck, 27.5);
  r->din_beton_pos = 10;  // C30/37, grade index 9
  Check_StbBemop(r, -1);
  EXPECT_DOUBLE_EQ(r->din_fck, 109.0);
  Free_StbBemop(r);
}

// The wall's concrete list (kind 2) holds B15 ... B55 at 0 to 4: their values come from the
// material set (grade indices 0 to 4; the newer standards' conversion of the old grades) as a C
// grade's do. A negative position and a separator (5) name no grade: the values stay as read.
TEST_F(StbBemopTest, TheWallsOldGradesTakeTheirValues) {
  Use_Product(56);
  Set_StbBemop_Material_Refresh(Test_Refresh);
  for (const auto& [position, fck] : {std::pair{0, 100.0}, std::pair{1, 101.0}, std::pair{4, 104.0},
                                      std::pair{5, 27.5}, std::pair{-1, 27.5}}) {
    StbBemop* r = Create_StbBemop();
    r->din_beton_pos = r->ec_beton_pos = position;
    r->din_fck = r->ec_fck = 27.5;
    Check_StbBemop(r, -1);
    EXPECT_DOUBLE_EQ(r->din_fck, fck) << position;
    EXPECT_DOUBLE_EQ(r->ec_fck, fck) << position;
    Free_StbBemop(r);
  }
}

TEST_F(StbBemopTest, WithoutMaterialSetTheValuesStay) {
  StbBemop* r = Create_StbBemop();
  r->din_fck = 31.0;
  Check_StbBemop(r, -1);
  EXPECT_DOUBLE_EQ(r->din_fck, 31.0);
  Free_StbBemop(r);
}

TEST_F(StbBemopTest, SettingsAndClamps) {
  EXPECT_EQ(Get_Bemop_Stufe(), 0);
  EXPECT_EQ(Get_Bemop_Kriechen(), 1);
  EXPECT_EQ(Get_Bemop_Exposition(), 0);
  EXPECT_EQ(Get_Bemop_Normen(), 23);
  Set_Bemop_Stufe(2);
  Set_Bemop_Kriechen(1);
  Set_Bemop_Exposition(0);
  Set_Bemop_Normen(20);
  EXPECT_EQ(Get_Bemop_Stufe(), 2);
  EXPECT_EQ(Get_Bemop_Normen(), 20);

  struct Fall {
    double* (*f)(double*);
    double ein, aus;
  };
  for (const Fall& c : {Fall{Clamp_Nonnegative, -1.0, 0.0}, Fall{Clamp_Nonnegative, 2.0, 2.0},
                        Fall{Clamp_Unit_Interval, -0.5, 0.0}, Fall{Clamp_Unit_Interval, 1.5, 1.0},
                        Fall{Clamp_Unit_Interval, 0.4, 0.4}, Fall{Clamp_Tenth_To_One, 0.05, 0.1},
                        Fall{Clamp_Tenth_To_One, 3.0, 1.0}, Fall{Negate_Positive, 12.0, -12.0},
                        Fall{Negate_Positive, -3.5, -3.5}}) {
    double x = c.ein;
    EXPECT_EQ(c.f(&x), &x);
    EXPECT_DOUBLE_EQ(x, c.aus);
  }
}

}  // namespace
