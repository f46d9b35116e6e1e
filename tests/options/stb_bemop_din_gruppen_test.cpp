// The lower groups of the DIN 1045-1 options page: the fire group by product (the wall's fire
// protection after DIN 4102-4, the fire design of beam and column), the crack-width group with
// the wall's two faces, fatigue, stresses and deflection, and the page's end. What they show per
// product and switch (one table of cases) and the values they correct while drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "options/page_test_support.h"
#include "bemop/stb_bemop.h"
#include "options/stb_bemop_din.h"
#include "options/stb_bemop_din_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "ui/view_area.h"

namespace {

class DinGruppenTest : public options_test::StbSeitenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Seite_Starten("900x2000"));
    Reset_DIN_Neuberechnung();
    Produkt(56);
    area = Create_View_Area(20, 40, 860, 1960, 0, 0);
  }
  void TearDown() override {
    Seite_Beenden();
    Reset_DIN_Neuberechnung();
    qwt_test::QwtTest::TearDown();
  }
  void Zeichnen() override {
    Clear_View_Area(area);
    Draw_StbBemop_DIN(area, 3);
  }
};

// Every group of the lower page switched on, as the cases below start from.
void Alle_Din_Gruppen_An() {
  seite.din_querschnittsausnutzung = 1;
  seite.din_brandbemessung = 1;
  seite.din_rissnachweis = 1;
  seite.din_ermuedung = 1;
  seite.din_spannungsnachweis = 1;
  seite.din_verformung = 1;
  seite.din_rissbreite_last = 1;
  seite.din_mindestbew_zwang = 1;
  seite.din_spannung_vorgabe = 1;
}

TEST_F(DinGruppenTest, WhatTheLowerGroupsShowByProductAndSwitches) {
  struct Fall {
    const char* name;
    int produkt;
    std::function<void()> schalter;
    std::vector<std::string> da, weg;
  };
  const std::vector<Fall> faelle = {
      {"wall: fire protection after DIN 4102-4, two crack widths", 56, [] {},
       {"Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)", "zur Anwendung von Tabelle 35", "Abminderungsfaktor f",
        "der Bemessungsgrößen", "Rissnachweis", "DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4", "außen", "innen",
        "Rissbreite w", "Verbund", "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ",
        "langsam erhärtender Beton", "Spannungsnachweis"},
       {"Brandbemessung", "kurzfristige Lasteinwirkung", "Ermüdungsnachweis", "Verformungsnachweis",
        "vertikal horizontal", "Mindestzugfestigkeit einhalten, wenn k   ≥ 1"}},
      {"wall: fire protection off", 56, [] { seite.din_querschnittsausnutzung = 0; },
       {"Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"}, {"zur Anwendung von Tabelle 35"}},
      {"wall with horizontal reinforcement", 56, [] { seite.querbewehrung = 1; }, {"vertikal horizontal"}, {}},
      {"beam 32 without a computed profile", 32, [] { seite.din_brand_profil = 0; },
       {"Brandbemessung", "Stahltemperaturen", "stat. unwirksame Randzonen", "Festigkeitsabminderung",
        "Verformungsnachweis", "nach DIN 1045-1, 11.3.2", "Biegeschlankheit:"},
       {"Beflammung von allen Seiten", "mittlere Stahltemperatur", "Brandseiten", "Tabelle:",
        "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)", "Ø der rissverteilenden Längsbewehrung:"}},
      {"beam 32 with a profile", 32, [] { seite.din_brand_profil = 1; },
       {"Brandseiten", "Beflammungsdauer", "Zonenmethode:", "Isothermenmethode:",
        "vereinfacht (EC 2-1-2, Kap. 4.2.4)"},
       {"Rechengenauigkeit", "Rohdichte (Stahlbeton)"}},
      {"column 33, table and hot design", 33, [] { seite.din_brand_profil = 1; },
       {"Tabelle:", "Stützenlänge im Brandfall l", "geforderter Feuerwiderstand", "Heißbemessung:",
        "Rechengenauigkeit", "links", "rechts", "Rohdichte (Stahlbeton)", "links   rechts", "Ermüdungsnachweis"},
       {"Festigkeitsabminderung", "links/rechts"}},
      {"column 33 without a computed profile", 33, [] { seite.din_brand_profil = 0; },
       {"Beflammung von allen Seiten", "mittlere Betontemperatur", "mittlere Stahltemperatur"},
       {"Brandseiten", "Stahltemperaturen"}},
      {"other products: no fire group whatever is stored", 220, [] {},
       {"Rissnachweis", "Ermüdungsnachweis", "oben", "unten", "kurzfristige Lasteinwirkung"},
       {"Brandbemessung", "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)", "Verformungsnachweis"}},
      {"stair 58", 58, [] {},
       {"Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)", "Nachweis-"},
       {"Ermüdungsnachweis", "Brandbemessung"}},
      {"bridge 114: stress range relative to λs", 114, [] {}, {"Δσ    /λ"}, {"Brandbemessung"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Produkt(f.produkt);
    Alle_Din_Gruppen_An();
    f.schalter();
    Zeichnen();
    for (const std::string& t : f.da) EXPECT_TRUE(Zeigt(t)) << "missing: " << t;
    for (const std::string& t : f.weg) EXPECT_FALSE(Zeigt(t)) << "shown: " << t;
  }
}

// Switches the page clears for products without the group; 32 and 58 keep the deflection.
TEST_F(DinGruppenTest, GroupsAProductLacksAreStoredOff) {
  struct Fall {
    int produkt;
    int ermuedung, spannung, verformung;
  };
  for (const Fall& f : {Fall{94, 0, 0, 0}, Fall{56, 0, 1, 0}, Fall{84, 0, 1, 0}, Fall{58, 0, 1, 1},
                        Fall{32, 1, 1, 1}, Fall{220, 1, 1, 0}}) {
    SCOPED_TRACE(f.produkt);
    Produkt(f.produkt);
    Alle_Din_Gruppen_An();
    Zeichnen();
    EXPECT_EQ(seite.din_ermuedung, f.ermuedung);
    EXPECT_EQ(seite.din_spannungsnachweis, f.spannung);
    EXPECT_EQ(seite.din_verformung, f.verformung);
  }
}

// The wall's two crack widths keep 0.1 mm ≤ w_k ≤ 1.0 mm; 5 mm becomes 1.0 and reaches the record so.
TEST_F(DinGruppenTest, CrackWidthsOfBothFacesAreBounded) {
  seite.din_rissnachweis = 1;
  Zeichnen();
  for (double* w : {&seite.din_wk, &seite.din_wk_2}) {
    const ViewItem* it = Item_Von(w, VI_FLOAT);
    ASSERT_TRUE(it && it->on_double);
    struct Fall {
      double ein, aus;
    };
    for (const Fall& f : {Fall{0.05, 0.1}, Fall{1.5, 1.0}, Fall{5.0, 1.0}, Fall{0.25, 0.25}}) {
      *w = f.ein;
      it->on_double(w);
      EXPECT_DOUBLE_EQ(*w, f.aus);
    }
  }
  seite.din_wk_2 = 5.0;
  Item_Von(&seite.din_wk_2, VI_FLOAT)->on_double(&seite.din_wk_2);
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  Store_StbBemop_Page(r, 3);
  EXPECT_DOUBLE_EQ(r->din_wk_2, 1.0);
  Free_StbBemop(r);
}

// Bar diameters of 33 follow the layout: with layout 0 a change of the top-left diameter shows
// in all four fields at the next build.
TEST_F(DinGruppenTest, BarDiametersFollowTheLayout) {
  Produkt(33);
  seite.din_rissnachweis = 1;
  seite.bew_anordnung = 0;
  seite.din_ds_1 = 10, seite.din_ds_2 = 12, seite.din_ds_3 = 14, seite.din_ds_4 = 16;
  Zeichnen();
  seite.din_ds_1 = 20;
  Zeichnen();
  for (double d : {seite.din_ds_1, seite.din_ds_2, seite.din_ds_3, seite.din_ds_4}) EXPECT_DOUBLE_EQ(d, 20);
  EXPECT_FALSE(Editierbar(Item_Von(&seite.din_ds_4, VI_FLOAT)));
}

// With minimum reinforcement for restraint, k_zt0 0.5 and k_zt 0.65, the page shows 0.65.
TEST_F(DinGruppenTest, AgeCoefficientAtLoadingIsAtLeastTheRestraintOne) {
  seite.din_rissnachweis = 1;
  seite.din_rissbreite_last = 1;
  seite.din_mindestbew_zwang = 1;
  seite.din_kzt = 0.65;
  seite.din_kzt0 = 0.5;
  Zeichnen();
  EXPECT_DOUBLE_EQ(seite.din_kzt0, 0.65);
  // 94 has no bond row: k_zt0 becomes 1.0 without a row.
  Produkt(94);
  seite.din_rissnachweis = 1;
  seite.din_rissbreite_last = 1;
  seite.din_kzt0 = 0.3;
  Zeichnen();
  EXPECT_DOUBLE_EQ(seite.din_kzt0, 1.0);
  EXPECT_EQ(Item_Von(&seite.din_kzt0, VI_FLOAT), nullptr);
}

// Factor and stress stay tied: factor 0.6 with C30/37 (DIN 1045-1 Table 9: fck = 30 N/mm²)
// gives zul σ_c = 0.6 · (−30) = −18.0; switched to values and back, the factor is 0.6 again.
TEST_F(DinGruppenTest, PermissibleStressesFollowFactorOrValue) {
  int c30 = -1;
  for (int pos = 0; pos < 40 && c30 < 0; ++pos)
    if (Get_Beton_Fck_Druck(pos, 0.0, 2) == -30.0) c30 = pos;
  ASSERT_GE(c30, 0);
  seite.din_spannungsnachweis = 1;
  seite.din_beton_pos = c30;
  seite.din_spannung_vorgabe = 1;
  seite.din_faktor_sigma_c = 0.6;
  Zeichnen();
  EXPECT_NEAR(seite.din_zul_sigma_c, -18.0, 1e-9);
  seite.din_spannung_vorgabe = 2;
  Zeichnen();
  EXPECT_NEAR(seite.din_faktor_sigma_c, 0.6, 1e-9);
  EXPECT_TRUE(Editierbar(Item_Von(&seite.din_zul_sigma_c, VI_FLOAT)));
  EXPECT_FALSE(Editierbar(Item_Von(&seite.din_faktor_sigma_c, VI_FLOAT)));
  seite.din_spannung_vorgabe = 1;
  Zeichnen();
  EXPECT_NEAR(seite.din_zul_sigma_c, -18.0, 1e-9);
}

// The beam burns left and right together and only with top or bottom.
TEST_F(DinGruppenTest, BeamFireSides) {
  Produkt(32);
  seite.din_brandbemessung = 1;
  seite.din_brand_profil = 1;
  seite.din_brand_oben = seite.din_brand_unten = 0;
  seite.din_brand_links = seite.din_brand_rechts = 1;
  Zeichnen();
  EXPECT_FALSE(Zeigt("links/rechts"));
  EXPECT_EQ(seite.din_brand_links, 0);
  EXPECT_EQ(seite.din_brand_rechts, 0);
  seite.din_brand_oben = 1;
  seite.din_brand_links = 1;
  Zeichnen();
  EXPECT_TRUE(Zeigt("links/rechts"));
  EXPECT_EQ(seite.din_brand_rechts, 1);
  const auto b = Bilder();
  EXPECT_EQ(std::count(b.begin(), b.end(), "edt_flamme.bmp"), 2);  // left and right
  EXPECT_EQ(std::count(b.begin(), b.end(), "edt_flammo.bmp"), 1);  // top
}

// 94 ends with fatigue, stresses and deflection off and the DIN values in the Eurocode 2 set.
TEST_F(DinGruppenTest, ColumnOf94CarriesTheDinValuesOver) {
  Produkt(94);
  Alle_Din_Gruppen_An();
  seite.din_fck = 33.0;
  seite.ec_fck = 0.0;
  Zeichnen();
  EXPECT_EQ(seite.din_ermuedung, 0);
  EXPECT_EQ(seite.din_spannungsnachweis, 0);
  EXPECT_EQ(seite.din_verformung, 0);
  EXPECT_DOUBLE_EQ(seite.ec_fck, 33.0);
  // The wall keeps its Eurocode 2 set.
  Produkt(56);
  seite.din_fck = 33.0;
  seite.ec_fck = 0.0;
  Zeichnen();
  EXPECT_DOUBLE_EQ(seite.ec_fck, 0.0);
}

}  // namespace
