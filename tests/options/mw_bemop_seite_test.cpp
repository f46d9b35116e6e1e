// Page state of the masonry option page: record → page → record round trips (page units,
// switches, mortar choices, restraints, calculation direction), the material update (approved
// units keyed by their entry number, the forced free parameters of a non-German annex, the
// partial factor of the design situation) and the page width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "options/mw_bemop_seite.h"
#include "options/options_fixture.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"

namespace {

using options_test::OptionsTest;
using options_test::Use_Product;

class MwSeiteTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    Use_Product(100);
    Reset_MwBemop_Seite();
    Norm(MW_NORM_DIN1053, true);
  }
  void TearDown() override {
    Reset_MwBemop_Seite();
    Reset_Mw_Material();
    Get_Nad_Ec6()->basis = 1;
    OptionsTest::TearDown();
  }
  static void Norm(int code, bool deutsch) {
    Get_Nad_Ec6()->basis = deutsch ? 1 : 0;
    Set_MwBemop_Norm(code);
    Set_Mw_Nad(code);
  }
  static MwBemop Neu() {
    MwBemop r{};
    Copy_MwBemopVorlage(&r);
    return r;
  }
};

// Record → page → record gives the record back for every optional value, on and off.
TEST_F(MwSeiteTest, LoadAndStoreGiveTheRecordBack) {
  struct Fall {
    const char* name;
    void (*setzen)(MwBemop&);
  };
  const Fall faelle[] = {
      {"defaults", [](MwBemop&) {}},
      {"free parameters",
       [](MwBemop& r) {
         r.freie_parameter = 1, r.fk = 4.2, r.e_modul = 4200, r.fbk = 12, r.fbz = 0.4, r.fvk0 = 0.22;
       }},
      {"unit row, lightweight mortar", [](MwBemop& r) { r.steinsorte = 0, r.stein_zeile = 5, r.moertelgruppe = 7; }},
      {"creep value and limit slenderness", [](MwBemop& r) { r.kriechzahl = 1.5, r.grenzschlankheit = 15; }},
      {"creep by the standard", [](MwBemop& r) { r.kriechzahl = -1.0; }},
      {"no creep", [](MwBemop& r) { r.kriechzahl = 0.0; }},
      {"plate, foot and head loads",
       [](MwBemop& r) {
         r.platte_a1 = 250, r.platte_l1 = 12, r.platte_d1 = 17.5, r.platte_e1 = 2;
         r.fuss_exzentrizitaet = 3.5, r.kopflast_anteil = 0.25, r.pressungsfaktor = 1.3;
       }},
      {"shear wall and restraints",
       [](MwBemop& r) { r.schubbeiwert = -1.0, r.einspannung_oben = 30, r.einspannung_unten = 45; }},
      {"directions", [](MwBemop& r) { r.berechnungsrichtung = 2; }},
      {"unit group and strain", [](MwBemop& r) { r.steingruppe = 3, r.dehnung_haeufig = 1; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MwBemop r = Neu();
    f.setzen(r);
    Load_MwBemop_Page(&r);  // adapts r itself
    MwBemop vorher = r;
    MwBemop nachher = Neu();
    Store_MwBemop_Page(&nachher);
    // The page recomputes the derived strengths of typed and specified masonry; compare the
    // rest field by field.
    if (!vorher.freie_parameter) {
      for (double MwBemop::*d : {&MwBemop::fk, &MwBemop::e_modul, &MwBemop::fbk, &MwBemop::fbz, &MwBemop::fvk0})
        vorher.*d = nachher.*d;
    }
    // The standard's limit slenderness stands in the record once creep is on by the standard.
    if (vorher.kriechzahl < 0.001) vorher.grenzschlankheit = nachher.grenzschlankheit;
    vorher.schub_c = -1.0;
    // The 44 ints exactly, the 33 doubles to rounding (unit conversions there and back).
    EXPECT_EQ(std::memcmp(&vorher, &nachher, offsetof(MwBemop, k0)), 0);
    const double* a = &vorher.k0;
    const double* b = &nachher.k0;
    for (int i = 0; i < 33; ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * (1.0 + std::fabs(a[i]))) << "double " << i;
    EXPECT_EQ(nachher.stein_zeile, vorher.stein_zeile);
    EXPECT_EQ(nachher.moertelgruppe, vorher.moertelgruppe);
    EXPECT_DOUBLE_EQ(nachher.platte_a1, vorher.platte_a1);
    EXPECT_DOUBLE_EQ(nachher.kopflast_anteil, vorher.kopflast_anteil);
    EXPECT_EQ(nachher.einspannung_unten, vorher.einspannung_unten);
    EXPECT_EQ(nachher.berechnungsrichtung, vorher.berechnungsrichtung);
    EXPECT_EQ(nachher.steingruppe, vorher.steingruppe);
  }
}

TEST_F(MwSeiteTest, PageFormsOfTheLoadedRecord) {
  MwBemop r = Neu();
  r.platte_a1 = 250, r.platte_l1 = 12, r.platte_d1 = 17.5, r.kopflast_anteil = 0.25, r.steingruppe = 2;
  r.freie_parameter = 1, r.stein_zeile = 5;
  Load_MwBemop_Page(&r);
  EXPECT_EQ(mw_seite.materialangabe, MW_FREI);
  EXPECT_DOUBLE_EQ(mw_seite.platte_a1, 2.5);     // m
  EXPECT_DOUBLE_EQ(mw_seite.platte_l1, 120.0);   // mm
  EXPECT_DOUBLE_EQ(mw_seite.platte_d1, 175.0);   // mm
  EXPECT_DOUBLE_EQ(mw_seite.kopflast_anteil, 25.0);  // %
  EXPECT_EQ(mw_seite.kopflast_an, 1);
  EXPECT_EQ(mw_seite.steingruppe, 1);
  MwBemop s = Neu();
  Store_MwBemop_Page(&s);
  EXPECT_EQ(s.stein_zeile, -1);  // free parameters keep no unit row
  EXPECT_EQ(s.freie_parameter, 1);

  r = Neu();
  r.steinsorte = 0, r.stein_zeile = 5;
  Load_MwBemop_Page(&r);
  EXPECT_EQ(mw_seite.materialangabe, MW_SPEZIFIZIERT);
  EXPECT_EQ(mw_seite.zeile, 5);
}

// Mortar group ↔ (mortar kind, index) of specified masonry.
TEST_F(MwSeiteTest, MortarChoicesOfSpecifiedMasonry) {
  struct Fall {
    int mg;
    int art, index;
  };
  for (const Fall& f : {Fall{0, 0, 0}, Fall{4, 0, 4}, Fall{5, 2, 0}, Fall{6, 1, 0}, Fall{7, 1, 1}}) {
    SCOPED_TRACE(f.mg);
    MwBemop r = Neu();
    r.steinsorte = 1, r.stein_zeile = 0, r.moertelgruppe = f.mg;
    Load_MwBemop_Page(&r);
    EXPECT_EQ(mw_seite.moertelart, f.art);
    EXPECT_EQ(mw_seite.moertelindex, f.index);
    MwBemop s = Neu();
    Store_MwBemop_Page(&s);
    EXPECT_EQ(s.moertelgruppe, f.mg);
  }
  // Choosing thin-bed mortar stores DM; an index beyond a kind's list falls back.
  struct Wahl {
    int art, index, mg;
  };
  for (const Wahl& w : {Wahl{2, 0, 5}, Wahl{0, 7, 1}, Wahl{1, 3, 6}, Wahl{1, 1, 7}}) {
    mw_seite.moertelart = w.art, mw_seite.moertelindex = w.index;
    Update_MwBemop_Page();
    EXPECT_EQ(mw_seite.moertelgruppe, w.mg) << w.art << " " << w.index;
  }
}

// Approved clay units: the proposed strength class and the typed strength fk are keyed by the
// unit's entry number (rows 19-27 are entries 17-25), not by its row. fk values from the table
// of the approvals (entry, class column): 17/6 → 3.1, 18/6 → 1.8, 22/6 → 2.6, 23/8 → 3.1,
// 25/8 → 3.7 MN/m².
TEST_F(MwSeiteTest, ApprovedRowsProposeClassAndStrengthByEntry) {
  struct Fall {
    int zeile;
    int sfk;
    double fk;
  };
  for (const Fall& f : {Fall{19, 2, 3.1}, Fall{20, 2, 1.8}, Fall{24, 2, 2.6}, Fall{25, 3, 3.1}, Fall{27, 3, 3.7}}) {
    SCOPED_TRACE(f.zeile);
    MwBemop r = Neu();
    r.steinsorte = 0, r.stein_zeile = 5, r.moertelgruppe = 2, r.sfk = 7;
    Load_MwBemop_Page(&r);
    mw_seite.zeile = f.zeile;  // the user picks an approved unit
    Update_MwBemop_Page();
    EXPECT_EQ(mw_seite.steinsorte, 0);
    EXPECT_EQ(mw_seite.steinart, 1);
    EXPECT_EQ(mw_seite.moertelgruppe, 5);
    EXPECT_EQ(mw_seite.sfk, f.sfk);
    EXPECT_NEAR(mw_seite.fk, f.fk, 1e-12);
    EXPECT_GT(mw_seite.e_modul, 0.0);
    EXPECT_EQ(mw_seite.moertelart, MW_DUENNBETTMOERTEL);
  }
  // Without a change of row the class the user chose stays.
  mw_seite.sfk = 4;
  Update_MwBemop_Page();
  EXPECT_EQ(mw_seite.sfk, 4);
  EXPECT_NEAR(mw_seite.fk, 4.2, 1e-12);  // entry 25, class 12 (column 4)
}

// An earlier opening of the sheet does not change the class stored with an approved unit.
TEST_F(MwSeiteTest, LoadingKeepsTheStoredClassOfAnApprovedUnit) {
  MwBemop r = Neu();
  r.steinsorte = 0, r.stein_zeile = 21, r.sfk = 4;
  Load_MwBemop_Page(&r);
  mw_seite.zeile = 22;
  Update_MwBemop_Page();  // the user looks at another unit, then cancels
  Load_MwBemop_Page(&r);
  EXPECT_EQ(mw_seite.zeile, 21);
  EXPECT_EQ(mw_seite.sfk, 4);
}

TEST_F(MwSeiteTest, NonGermanAnnexForcesFreeParametersWithFlexuralStrengths) {
  Norm(MW_NORM_EC6, false);
  MwBemop r = Neu();
  r.steinsorte = 1, r.moertelgruppe = 1;
  Load_MwBemop_Page(&r);
  EXPECT_EQ(mw_seite.materialangabe, MW_FREI);
  EXPECT_GT(mw_seite.fxk1, 0.0);
  EXPECT_DOUBLE_EQ(mw_seite.fxk1, Get_Mw_Biegezug_Parallel(1, 1));
  EXPECT_DOUBLE_EQ(mw_seite.fxk2, Get_Mw_Biegezug_Senkrecht(1, 1));
  mw_seite.materialangabe = MW_TYPISIERT;
  Update_MwBemop_Page();
  EXPECT_EQ(mw_seite.materialangabe, MW_FREI);
  MwBemop s = Neu();
  Store_MwBemop_Page(&s);
  EXPECT_EQ(s.freie_parameter, 1);
  EXPECT_DOUBLE_EQ(s.fxk1, Get_Mw_Biegezug_Parallel(1, 1));

  Norm(MW_NORM_DIN1053, true);
  Update_MwBemop_Page();
  EXPECT_DOUBLE_EQ(mw_seite.fxk1, 0.0);
  EXPECT_DOUBLE_EQ(mw_seite.fxk2, 0.0);
}

TEST_F(MwSeiteTest, StoredSwitchesAndRestraints) {
  struct Fall {
    int an;
    double oben, unten;
    int s_oben, s_unten;
  };
  for (const Fall& f : {Fall{1, 33.95, 50, 34, 50}, Fall{0, 33.95, 50, 0, 0}, Fall{1, 0.0, 12.4, 0, 12}}) {
    MwBemop r = Neu();
    Load_MwBemop_Page(&r);
    mw_seite.einspannung_an = f.an, mw_seite.einspannung_oben = f.oben, mw_seite.einspannung_unten = f.unten;
    MwBemop s = Neu();
    Store_MwBemop_Page(&s);
    EXPECT_EQ(s.einspannung_oben, f.s_oben);
    EXPECT_EQ(s.einspannung_unten, f.s_unten);
  }
  // Calculation direction from the two boxes.
  struct Richtung {
    int senkrecht, parallel, wert;
  };
  for (const Richtung& d : {Richtung{1, 1, 0}, Richtung{1, 0, 1}, Richtung{0, 1, 2}, Richtung{0, 0, 0}}) {
    mw_seite.senkrecht = d.senkrecht, mw_seite.parallel = d.parallel;
    MwBemop s = Neu();
    Store_MwBemop_Page(&s);
    EXPECT_EQ(s.berechnungsrichtung, d.wert);
  }
  // Values whose switch is off are stored as 0; the horizontal load needs the compression check.
  MwBemop r = Neu();
  Load_MwBemop_Page(&r);
  mw_seite.fuss_exzentrizitaet = 2, mw_seite.fuss_exz_an = 0;
  mw_seite.pressungsfaktor = 1.4, mw_seite.pressung_an = 0;
  mw_seite.kopflast_anteil = 40, mw_seite.kopflast_an = 1;
  mw_seite.daemmstreifen = 0.005, mw_seite.daemm_an = 1;
  mw_seite.nw_horizontallast = 1, mw_seite.nw_druck = 0;
  mw_seite.kriechen_an = 1, mw_seite.kriechzahl = 0.0;
  mw_seite.wandscheibe_an = 1;
  MwBemop s = Neu();
  Store_MwBemop_Page(&s);
  EXPECT_DOUBLE_EQ(s.fuss_exzentrizitaet, 0.0);
  EXPECT_DOUBLE_EQ(s.pressungsfaktor, 0.0);
  EXPECT_DOUBLE_EQ(s.kopflast_anteil, 0.4);
  EXPECT_DOUBLE_EQ(s.daemmstreifen, 0.0);
  EXPECT_EQ(s.nw_horizontallast, 0);
  EXPECT_DOUBLE_EQ(s.kriechzahl, -1.0);  // creep on, no value: by the standard
  EXPECT_DOUBLE_EQ(s.schubbeiwert, -1.0);
  EXPECT_DOUBLE_EQ(s.schub_c, -1.0);
}

// γM by the design situation (DIN 1053-100: 1.5 persistent, 1.3 accidental); a user-defined
// situation keeps what was entered.
TEST_F(MwSeiteTest, PartialFactorFollowsTheSituation) {
  MwBemop r = Neu();
  Load_MwBemop_Page(&r);
  EXPECT_DOUBLE_EQ(mw_seite.gamma_m, 1.5);
  mw_seite.situation = 1;
  Update_MwBemop_Page();
  EXPECT_DOUBLE_EQ(mw_seite.gamma_m, 1.3);
  mw_seite.situation = 3;
  mw_seite.gamma_m = 1.7;
  Update_MwBemop_Page();
  Update_MwBemop_Page();
  EXPECT_DOUBLE_EQ(mw_seite.gamma_m, 1.7);
  MwBemop s = Neu();
  Store_MwBemop_Page(&s);
  EXPECT_DOUBLE_EQ(s.gamma_m, 1.7);
  EXPECT_EQ(s.situation, 3);
}

TEST_F(MwSeiteTest, PageWidthAndStandard) {
  Set_MwBemop_Seitenbreite(400);
  EXPECT_EQ(mw_seite.seitenbreite, 450);
  Set_MwBemop_Seitenbreite(520);
  EXPECT_EQ(mw_seite.seitenbreite, 520);
  Set_MwBemop_Seitenbreite(450);
  EXPECT_EQ(mw_seite.seitenbreite, 520);
  // A standard other than 9 and 22 becomes DIN 1053-100.
  Set_MwBemop_Norm(4);
  MwBemop r = Neu();
  Load_MwBemop_Page(&r);
  EXPECT_EQ(Get_MwBemop_Norm(), MW_NORM_DIN1053);
  Load_MwBemop_Page(nullptr);
  Store_MwBemop_Page(nullptr);
}

}  // namespace
