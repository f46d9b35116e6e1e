// The lower groups of the EN 1992-1-1 options page: fire design, crack check, fatigue, stresses
// and deflection. What they show per product and switch (one table of cases); the values they
// correct while drawn (crack-width limits, bar diameters by layout, k_zt0, the factor/stress pair
// against the strengths of EN 1992-1-1 Table 3.1, the side flags of the beam); and the column's
// and the wall's page driven by the event script, with snapshots kept in the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop.h"
#include "options/stb_bemop_ec2.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "options/page_test_support.h"
#include "qwt/event_script.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/qwt_fixture.h"
#include "qwt/shell.h"
#include "standards/creep_shrinkage.h"
#include "ui/progress_display.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

// Fixture for the lower groups of the EN 1992-1-1 page: each test starts with product 56 and one
// view area, which every Zeichnen call clears and redraws, so each draw shows only the items of
// the current switches.
class Ec2NachweiseTest : public options_test::StbSeitenTest {
 protected:
  // The recompute state is reset here and again in TearDown, so a test neither inherits nor leaves
  // flags for another test.
  void SetUp() override {
    // A fatal failure while starting the page ends SetUp, and gtest then skips the test body
    // instead of drawing into a page that was never opened.
    ASSERT_NO_FATAL_FAILURE(Seite_Starten("900x2000"));
    Reset_EC2_Neuberechnung();
    Produkt(56);
    // Product 56 is chosen before the area exists; tests that need another product call Produkt
    // again before drawing.
    area = Create_View_Area(20, 40, 860, 1960, 0, 0);
  }
  // The page is ended before the base TearDown runs, so the page is closed first.
  void TearDown() override {
    Seite_Beenden();
    Reset_EC2_Neuberechnung();
    qwt_test::QwtTest::TearDown();
  }
  // Clearing first matters because Item_Von, Zeigt and Bilder look at the area's items, and
  // leftovers from the previous draw would satisfy or break their checks.
  void Zeichnen() override {
    Clear_View_Area(area);
    // Page 3 is the same page number passed to Store_StbBemop_Page throughout the file, so what is
    // drawn and what is stored refer to one page.
    Draw_StbBemop_EC2(area, 3);
  }
};

// Every group of the lower page switched on, as the cases below start from.
void Alles_An() {
  // These fields live in the shared seite record, which drawing reads and may overwrite, so every
  // case calls this again after changing the product.
  seite.ec_brandbemessung = 1;
  seite.ec_rissnachweis = 1;
  seite.ec_ermuedung = 1;
  seite.ec_spannungsnachweis = 1;
  seite.ec_verformung = 1;
  seite.ec_rissbreite_last = 1;
  seite.ec_mindestbew_zwang = 1;
  seite.ec_spannung_vorgabe = 1;
}

// Each case draws one product with all groups on, then applies its own switch, and checks texts by
// presence and absence.
TEST_F(Ec2NachweiseTest, WhatTheLowerGroupsShowByProductAndSwitches) {
  // da lists texts that must appear, weg texts that must not; the name labels failures through
  // SCOPED_TRACE.
  struct Fall {
    const char* name;
    int produkt;
    std::function<void()> schalter;
    std::vector<std::string> da, weg;
  };
  const std::vector<Fall> faelle = {
      {"column 33, fire with profile", 33, [] { seite.ec_brand_profil = 1; },
       {"Brandbemessung", "Tabelle:", "Ersatzlänge im Brandfall l", "geforderter Feuerwiderstand", "Heißbemessung:",
        "instationärer Wärmetransport", "Profil ermitteln", "Rechengenauigkeit", "gering", "hoch", "Brandseiten",
        "oben", "unten", "links", "rechts", "Beflammungsdauer", "Anfangsfeuchte (Beton)", "Rohdichte (Stahlbeton)",
        "therm. Leitfähigkeit (Beton)", "EC 2-1-2 / NA-DE:", "Zuschlagstoff (Beton)", "Herstellart (Stahl)",
        "Zonenmethode:", "Anzahl Zonen", "Isothermenmethode:", "kritische Temperatur",
        "stat. unwirksame Randzone"},
       {"links/rechts", "mittlere Betontemperatur", "Beflammung von allen Seiten", "Festigkeitsabminderung"}},
      {"column 33, fire with given temperatures", 33, [] { seite.ec_brand_profil = 0; },
       {"Tabelle:", "Beflammung von allen Seiten", "mittlere Betontemperatur", "mittlere Stahltemperatur",
        "stat. unwirksame Randzone", "Zuschlagstoff (Beton)", "θ"},
       {"Brandseiten", "Rechengenauigkeit", "Zonenmethode:", "Beflammungsdauer", "Isothermenmethode:",
        "Stahltemperaturen"}},
      {"beam 32, fire with profile", 32, [] { seite.ec_brand_profil = 1; },
       {"instationärer Wärmetransport", "Brandseiten", "links/rechts", "Beflammungsdauer", "Zonenmethode:",
        "Festigkeitsabminderung", "vereinfacht (EC 2-1-2, Kap. 4.2.4)", "genau (EC 2-1-2, Kap. 3.2.2)"},
       {"Tabelle:", "Rechengenauigkeit", "Rohdichte (Stahlbeton)", "links", "rechts"}},
      {"beam 32, fire with given temperatures", 32, [] { seite.ec_brand_profil = 0; },
       {"mittlere Betontemperatur", "Stahltemperaturen", "stat. unwirksame Randzonen", "Festigkeitsabminderung"},
       {"Beflammung von allen Seiten", "mittlere Stahltemperatur", "Brandseiten"}},
      {"column 35 as 33, fire off", 35, [] { seite.ec_brandbemessung = 0; }, {"Brandbemessung", "Rissnachweis"},
       {"Tabelle:", "instationärer Wärmetransport"}},
      {"wall: no fire design", 56, [] {},
       {"Rissnachweis", "Nachweis-", "EC 2, 7.3.2 + 3", "EC 2, 7.3.2 + 4", "Ø der rissverteilenden Längsbewehrung:",
        "außen", "innen", "Rissbreite w", "Verbund", "Begrenzung der Rissbreite (aus Lastbeanspruchung)",
        "Beiwert", "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", "Erstriss-", "unter Biegezwang",
        "Indu-", "außerhalb", "langsam erhärtender Beton", "Spannungsnachweis", "Vorgabe:", "Faktor"},
       {"Brandbemessung", "kurzfristige Lasteinwirkung", "oben", "vertikal horizontal", "Ermüdungsnachweis",
        "Verformungsnachweis", "Mindestzugfestigkeit einhalten, wenn k   ≥ 1"}},
      {"wall: fire protection after EN 1992-1-2", 56, [] {},
       {"Brandschutz für Stahlbetonwände (EN 1992-1-2, Tabelle 5.4)"}, {"Brandbemessung", "Beflammungsdauer"}},
      {"wall with horizontal reinforcement", 56, [] { seite.querbewehrung = 1; }, {"vertikal horizontal"}, {}},
      {"crack check off", 56, [] { seite.ec_rissnachweis = 0; }, {"Rissnachweis", "Spannungsnachweis"},
       {"Rissbreite w", "Verbund", "Nachweis-"}},
      {"restraint reinforcement off", 56, [] { seite.ec_mindestbew_zwang = 0; },
       {"Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"},
       {"Erstriss-", "Indu-", "langsam erhärtender Beton"}},
      {"column 33: layout table, minimum tensile strength", 33, [] {},
       {"links   rechts", "kurzfristige Lasteinwirkung", "Verbund", "Mindestzugfestigkeit einhalten, wenn k   ≥ 1",
        "Ermüdungsnachweis", "Δσ"},
       {"außen", "Nachweis-", "Verformungsnachweis"}},
      {"84: no bond row, no vorgabe", 84, [] {},
       {"links   rechts", "kurzfristige Lasteinwirkung", "Spannungsnachweis"},
       {"Verbund", "Beiwert", "Erstriss-", "Ermüdungsnachweis", "Vorgabe:"}},
      {"column 94", 94, [] {}, {"Rissnachweis", "Rissbreite w"},
       {"Verbund", "kurzfristige Lasteinwirkung", "langsam erhärtender Beton", "Ermüdungsnachweis",
        "Spannungsnachweis"}},
      {"bridge 114: relative stress range", 114, [] {}, {"Δσ    /λ", "Vorgabe:", "oben"}, {"Nachweis-"}},
      {"beam 32: deflection with K", 32, [] {},
       {"Verformungsnachweis", "nach Heft 240, DAfStb", "Verkehrslastanteile:", "kriecherzeugende Dauerlast",
        "nach EC 2, 7.4.2", "Biegeschlankheit:", "K ="},
       {"λ   =", "Ø der rissverteilenden Längsbewehrung:"}},
      {"beam 32: deflection with λd", 32, [] { seite.ec_schlankheit_art = 2; }, {"λ   ="}, {"K ="}},
      {"beam 32: deflection off", 32, [] { seite.ec_verformung = 0; }, {"Verformungsnachweis"},
       {"nach Heft 240, DAfStb"}},
      {"stair 58", 58, [] {},
       {"Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)", "Nachweis-"},
       {"Ermüdungsnachweis", "nach Heft 240, DAfStb"}},
  };
  // Product first, then all groups on, then the case's switch: the switch comes last so it can
  // turn a group off again, as the fire-off and crack-off cases do.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Produkt(f.produkt);
    Alles_An();
    f.schalter();
    Zeichnen();
    // The streamed text names the offending string, since one case checks many strings at once.
    for (const std::string& t : f.da) EXPECT_TRUE(Zeigt(t)) << "missing: " << t;
    for (const std::string& t : f.weg) EXPECT_FALSE(Zeigt(t)) << "shown: " << t;
  }
  // The column's note names the authors of the modified zone method.
  Produkt(33);
  Alles_An();
  seite.ec_brand_profil = 0;
  Zeichnen();
  // Only the start of the note is compared, trailing space included, so the rest of the sentence
  // may wrap or change.
  EXPECT_TRUE(Zeigt_Anfang("Die spezielle Betonvordehnung des modifizierten Zonenverfahrens "));
}

// Switches the page clears for products without the group.
TEST_F(Ec2NachweiseTest, GroupsAProductLacksAreStoredOff) {
  // Expected values after drawing with every group switched on: a 0 means the page cleared that
  // switch for the product, e.g. 56 keeps only the stress check, 58 stress and deflection, 32 all
  // three.
  struct Fall {
    int produkt;
    int ermuedung, spannung, verformung;
  };
  for (const Fall& f : {Fall{94, 0, 0, 0}, Fall{56, 0, 1, 0}, Fall{84, 0, 1, 0}, Fall{58, 0, 1, 1},
                        Fall{32, 1, 1, 1}, Fall{104, 1, 1, 0}}) {
    SCOPED_TRACE(f.produkt);
    Produkt(f.produkt);
    Alles_An();
    Zeichnen();
    // Reading seite after Zeichnen checks that the clearing happens while drawing, not only when
    // storing.
    EXPECT_EQ(seite.ec_ermuedung, f.ermuedung);
    EXPECT_EQ(seite.ec_spannungsnachweis, f.spannung);
    EXPECT_EQ(seite.ec_verformung, f.verformung);
  }
}

// The fire design follows the crack check in order, and no group overlaps the previous one.
TEST_F(Ec2NachweiseTest, LowerGroupsFollowEachOtherDownThePage) {
  // For each product the checkbox tops are collected in the order of the heading list; headings
  // the product lacks add nothing, so only present groups are compared.
  for (int p : {33, 32, 56, 114, 58}) {
    SCOPED_TRACE(p);
    Produkt(p);
    Alles_An();
    Zeichnen();
    std::vector<int> y;
    for (const char* t : {"Schubbemessung", "Brandbemessung", "Rissnachweis", "Ermüdungsnachweis",
                          "Spannungsnachweis", "Verformungsnachweis"}) {
      // Item texts are held in CP850 and converted to UTF-8 before comparing with the UTF-8
      // literals; without the conversion "Ermüdungsnachweis" would never match.
      for (const ViewItem& it : Items())
        if (it.kind == VI_CHECKBOX && cp850::To_Utf8(it.text) == t) y.push_back(it.y1);
    }
    // At least three headings must be found, so the ordering check cannot pass on an empty or
    // one-element list.
    EXPECT_GE(y.size(), 3u);
    // std::is_sorted accepts equal values, so two headings on the same row would still pass;
    // overlap of fields is checked separately below.
    EXPECT_TRUE(std::is_sorted(y.begin(), y.end()));
    // Fields of the left half have rows of their own.
    Felder_In_Eigenen_Zeilen();
  }
}

// The crack-width fields keep 0.1 mm ≤ w_k ≤ 1.0 mm; both fields of the wall do.
TEST_F(Ec2NachweiseTest, CrackWidthIsClampedToATenthToOneMillimetre) {
  seite.ec_rissnachweis = 1;
  Zeichnen();
  // The wall (product 56 from SetUp) draws both crack-width fields, and each must clamp on its
  // own.
  for (double* w : {&seite.ec_wk, &seite.ec_wk_2}) {
    const ViewItem* it = Item_Von(w, VI_FLOAT);
    // Without a field or its callback the loop cannot test anything, so the test stops here.
    ASSERT_TRUE(it && it->on_double);
    struct Fall {
      double ein, aus;
    };
    // Traced: 0.05 rises to 0.1, 1.5 falls to 1.0, 0.25 is inside and stays, and the negative -0.3
    // is raised to the lower bound 0.1.
    for (const Fall& f : {Fall{0.05, 0.1}, Fall{1.5, 1.0}, Fall{0.25, 0.25}, Fall{-0.3, 0.1}}) {
      *w = f.ein;
      // The callback is called directly with the field's pointer, just as an edit of the field
      // would call it.
      it->on_double(w);
      EXPECT_DOUBLE_EQ(*w, f.aus);
    }
  }
  // The value is clamped once more before storing, so the record is checked against what the field
  // keeps.
  seite.ec_wk = 0.05;
  Item_Von(&seite.ec_wk, VI_FLOAT)->on_double(&seite.ec_wk);
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  // Create, store and free are paired in each test so the record does not outlive it.
  Store_StbBemop_Page(r, 3);
  EXPECT_DOUBLE_EQ(r->ec_wk, 0.1);
  Free_StbBemop(r);
}

// The wall's fire-protection box of the Eurocode page is a box of the page, and the record keeps
// what it shows.
TEST_F(Ec2NachweiseTest, WallFireProtectionBoxIsStored) {
  Produkt(56);
  // Both states are stored in turn, so a store that always wrote 1 or always 0 would fail one
  // pass.
  for (int an : {1, 0}) {
    SCOPED_TRACE(an);
    seite.ec_querschnittsausnutzung = an;
    Zeichnen();
    // The box must be drawn for the wall, otherwise storing would only echo the field set above.
    ASSERT_NE(Item_Von(&seite.ec_querschnittsausnutzung, VI_CHECKBOX), nullptr);
    StbBemop* r = Create_StbBemop();
    ASSERT_NE(r, nullptr);
    Store_StbBemop_Page(r, 3);
    EXPECT_EQ(r->ec_querschnittsausnutzung, an);
    Free_StbBemop(r);
  }
}

// Bar diameters of 33, 84, 105 and 242 follow the base-reinforcement layout of the general page.
TEST_F(Ec2NachweiseTest, BarDiametersFollowTheLayout) {
  // anordnung is the layout number; ds2..ds4 are the diameters expected after drawing, and e2..e4
  // say which fields stay editable.
  struct Fall {
    int anordnung;
    double ds2, ds3, ds4;
    bool e2, e3, e4;
  };
  // Given ds1..ds4 = 10, 12, 14, 16 before drawing.
  for (const Fall& f : {Fall{0, 10, 10, 10, false, false, false}, Fall{1, 10, 14, 14, false, true, false},
                        Fall{2, 12, 10, 12, true, false, false}, Fall{3, 12, 14, 16, true, true, true}}) {
    SCOPED_TRACE(f.anordnung);
    Produkt(105);
    seite.ec_rissnachweis = 1;
    seite.bew_anordnung = f.anordnung;
    // All four diameters are set again in each pass because the previous draw overwrote some of
    // them.
    seite.ec_ds_1 = 10;
    seite.ec_ds_2 = 12;
    seite.ec_ds_3 = 14;
    seite.ec_ds_4 = 16;
    Zeichnen();
    EXPECT_DOUBLE_EQ(seite.ec_ds_1, 10);
    EXPECT_DOUBLE_EQ(seite.ec_ds_2, f.ds2);
    EXPECT_DOUBLE_EQ(seite.ec_ds_3, f.ds3);
    EXPECT_DOUBLE_EQ(seite.ec_ds_4, f.ds4);
    // ds1 is the source of every copy and stays editable in every layout; copied fields are
    // read-only.
    EXPECT_TRUE(Editierbar(Item_Von(&seite.ec_ds_1, VI_FLOAT)));
    EXPECT_EQ(Editierbar(Item_Von(&seite.ec_ds_2, VI_FLOAT)), f.e2);
    EXPECT_EQ(Editierbar(Item_Von(&seite.ec_ds_3, VI_FLOAT)), f.e3);
    EXPECT_EQ(Editierbar(Item_Von(&seite.ec_ds_4, VI_FLOAT)), f.e4);
  }
  // Other products keep their own values: the wall shows only ds1 and ds3.
  Produkt(56);
  seite.ec_rissnachweis = 1;
  seite.ec_ds_2 = 12;
  Zeichnen();
  EXPECT_DOUBLE_EQ(seite.ec_ds_2, 12);
  // Product 56 draws no ds2 field and leaves the stored 12 untouched, while ds3 stays on the page.
  EXPECT_EQ(Item_Von(&seite.ec_ds_2, VI_FLOAT), nullptr);
  EXPECT_NE(Item_Von(&seite.ec_ds_3, VI_FLOAT), nullptr);
}

// k_zt0 is never below k_zt while both boxes are on; 84 and 94 have no such row and use 1.0.
TEST_F(Ec2NachweiseTest, AgeCoefficientAtLoadingIsAtLeastTheRestraintOne) {
  // last and zwang are the two boxes; vorher is k_zt0 before drawing, nachher after it, and zeile
  // whether its field is drawn.
  struct Fall {
    int produkt, last, zwang;
    double vorher, nachher;
    bool zeile;
  };
  // With k_zt = 0.65: wall with both boxes raises 0.5 to 0.65 and keeps 0.9; without zwang or
  // without last 0.5 stays; 84 and 94 with last on get 1.0, and 94 with last off keeps 0.3.
  for (const Fall& f : {Fall{56, 1, 1, 0.5, 0.65, true}, Fall{56, 1, 0, 0.5, 0.5, true},
                        Fall{56, 1, 1, 0.9, 0.9, true}, Fall{56, 0, 1, 0.5, 0.5, false},
                        Fall{84, 1, 1, 0.5, 1.0, false}, Fall{94, 1, 0, 0.3, 1.0, false},
                        Fall{94, 0, 0, 0.3, 0.3, false}}) {
    SCOPED_TRACE(std::to_string(f.produkt) + " " + std::to_string(f.last) + std::to_string(f.zwang));
    Produkt(f.produkt);
    seite.ec_rissnachweis = 1;
    seite.ec_rissbreite_last = f.last;
    seite.ec_mindestbew_zwang = f.zwang;
    // k_zt is fixed, so each case differs only in the boxes and the starting k_zt0.
    seite.ec_kzt = 0.65;
    seite.ec_kzt0 = f.vorher;
    Zeichnen();
    EXPECT_DOUBLE_EQ(seite.ec_kzt0, f.nachher);
    EXPECT_EQ(Item_Von(&seite.ec_kzt0, VI_FLOAT) != nullptr, f.zeile);
  }
}

// Permissible stresses of the wall with C20/25 (list position 8) and B500 (EN 1992-1-1 Table
// 3.1: fck = 20 N/mm²; fyk = 500 N/mm²):
//   factor 0.6: zul σ_c = -20 · 0.6 = -12.0;  factor 0.8: zul σ_s = 500 · 0.8 = 400.0
//   given -15 and 300: factors 15/20 = 0.75 and 300/500 = 0.6
TEST_F(Ec2NachweiseTest, PermissibleStressesFollowFactorOrValue) {
  seite.ec_spannungsnachweis = 1;
  seite.ec_beton_pos = 8;
  // These asserts pin the table values the expected numbers are built on; compression strength is
  // returned negative, which gives the negative permissible concrete stress.
  ASSERT_DOUBLE_EQ(Get_Beton_Fck_Druck(8, 0.0, 2), -20.0);
  ASSERT_DOUBLE_EQ(Get_Stahl_Fyk_Pos(seite.ec_stahl_pos, 0.0, 2), 500.0);
  // Mode 1 takes the factors as input: stresses are derived and their fields are read-only.
  seite.ec_spannung_vorgabe = 1;
  seite.ec_faktor_sigma_c = 0.6;
  seite.ec_faktor_sigma_s = 0.8;
  Zeichnen();
  EXPECT_NEAR(seite.ec_zul_sigma_c, -12.0, 1e-9);
  EXPECT_NEAR(seite.ec_zul_sigma_s, 400.0, 1e-9);
  EXPECT_TRUE(Editierbar(Item_Von(&seite.ec_faktor_sigma_c, VI_FLOAT)));
  EXPECT_FALSE(Editierbar(Item_Von(&seite.ec_zul_sigma_c, VI_FLOAT)));
  // Switch to values and type -15 and 300.
  seite.ec_spannung_vorgabe = 2;
  seite.ec_zul_sigma_c = -15.0;
  seite.ec_zul_sigma_s = 300.0;
  Zeichnen();
  EXPECT_NEAR(seite.ec_faktor_sigma_c, 0.75, 1e-9);
  EXPECT_NEAR(seite.ec_faktor_sigma_s, 0.6, 1e-9);
  EXPECT_FALSE(Editierbar(Item_Von(&seite.ec_faktor_sigma_s, VI_FLOAT)));
  EXPECT_TRUE(Editierbar(Item_Von(&seite.ec_zul_sigma_s, VI_FLOAT)));
  // The record must keep both the typed stress and the derived factor of mode 2.
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  Store_StbBemop_Page(r, 3);
  EXPECT_NEAR(r->ec_zul_sigma_c, -15.0, 1e-9);
  EXPECT_NEAR(r->ec_faktor_sigma_c, 0.75, 1e-9);
  Free_StbBemop(r);
}

// The beam burns left and right together, and only with top or bottom; the flames follow the flags.
TEST_F(Ec2NachweiseTest, FireSidesAndFlames) {
  // The four input flags, the side flags expected after drawing, the number of flame pictures, and
  // whether the "links/rechts" box is drawn.
  struct Fall {
    int produkt, oben, unten, links, rechts;
    int links_nach, rechts_nach;
    int flammen;
    bool seitenbox;
  };
  // Traced: beam with sides only clears both, no flames; beam with top and left sets both sides,
  // three flames; beam with bottom and right clears both, one flame; the column keeps left 1 and
  // right 0 and shows three flames.
  for (const Fall& f : {Fall{32, 0, 0, 1, 1, 0, 0, 0, false}, Fall{32, 1, 0, 1, 0, 1, 1, 3, true},
                        Fall{32, 0, 1, 0, 1, 0, 0, 1, true}, Fall{33, 1, 1, 1, 0, 1, 0, 3, false},
                        Fall{33, 0, 0, 0, 0, 0, 0, 0, false}}) {
    SCOPED_TRACE(std::to_string(f.produkt) + " " + std::to_string(f.oben) + std::to_string(f.unten) +
                 std::to_string(f.links) + std::to_string(f.rechts));
    Produkt(f.produkt);
    seite.ec_brandbemessung = 1;
    seite.ec_brand_profil = 1;
    seite.ec_brand_oben = f.oben;
    seite.ec_brand_unten = f.unten;
    seite.ec_brand_links = f.links;
    seite.ec_brand_rechts = f.rechts;
    Zeichnen();
    EXPECT_EQ(seite.ec_brand_links, f.links_nach);
    EXPECT_EQ(seite.ec_brand_rechts, f.rechts_nach);
    EXPECT_EQ(Zeigt("links/rechts"), f.seitenbox);
    const auto b = Bilder();
    // The beam and the column use different base pictures, and exactly one must be drawn.
    EXPECT_EQ(std::count(b.begin(), b.end(), f.produkt == 32 ? "edt_brand_1.bmp" : "edt_brand.bmp"), 1);
    // Flames are counted under both picture names, since either may be drawn for a side.
    const long flammen = std::count(b.begin(), b.end(), "edt_flamme.bmp") + std::count(b.begin(), b.end(), "edt_flammo.bmp");
    EXPECT_EQ(flammen, f.flammen);
  }
}

// Shares of the deflection check stay in 0..1.
TEST_F(Ec2NachweiseTest, DeflectionSharesStayInTheUnitInterval) {
  Produkt(32);
  seite.ec_verformung = 1;
  Zeichnen();
  // All three shares of the deflection check use the same bounds.
  for (double* w : {&seite.ec_verkehrslast_anteil, &seite.ec_verkehrslast_grenze_1, &seite.ec_verkehrslast_grenze_2}) {
    const ViewItem* it = Item_Von(w, VI_FLOAT);
    ASSERT_TRUE(it && it->on_double);
    *w = 1.4;
    it->on_double(w);
    EXPECT_DOUBLE_EQ(*w, 1.0);
    *w = -0.2;
    it->on_double(w);
    EXPECT_DOUBLE_EQ(*w, 0.0);
  }
}

// The column (33) in a sheet 720 wide (page width 648): the script ticks "Brandbemessung", takes
// a snapshot with the temperature profile and its picture, unticks "Profil ermitteln", ticks the
// crack check and types a crack width of 0,05 mm, which the field keeps as 0.10.
TEST_F(Ec2NachweiseTest, ColumnPageDrivenByTheScript) {
  Produkt(33);
  // The fixture's area is replaced by one inside a property sheet, so the script can click and
  // type through a real sheet.
  Delete_View_Area(area);
  Define_Prop_Sheet(10, 10, 890, 1990, 0, 0, "NACHWEISPARAMETER", 0, 0);
  Add_Text_Button_to_PS(810, 1955, 880, 1980, "OK", 2);
  area = Create_View_Area(20, 40, 860, 1950, 0, 0);
  Add_Escape_Area_to_PS(20, 40, 860, 1950, 1, 20);
  // The page width must be set before drawing so the layout matches the 720-wide sheet.
  Set_StbBemop_Seitenbreite(648);
  // Both groups start off, so the first click turns the fire design on and the later click the
  // crack check.
  seite.ec_brandbemessung = 0;
  seite.ec_rissnachweis = 0;
  // Profile on with top, bottom and left burning, so the first snapshot shows the fire picture
  // with flames.
  seite.ec_brand_profil = 1;
  seite.ec_brand_oben = 1;
  seite.ec_brand_unten = 1;
  seite.ec_brand_links = 1;
  seite.ec_brand_rechts = 0;
  Zeichnen();
  // Each Schritt runs the script text and returns, so the checks after it see the state the clicks
  // left in seite.
  Schritt(Klick_Box(&seite.ec_brandbemessung) + "snapshot stb_ec2_stuetze_brand\n");
  EXPECT_EQ(seite.ec_brandbemessung, 1);
  EXPECT_TRUE(Zeigt("Brandseiten"));
  Schritt(Klick_Box(&seite.ec_brand_profil));
  EXPECT_EQ(seite.ec_brand_profil, 0);
  Schritt(Klick_Box(&seite.ec_rissnachweis));
  EXPECT_EQ(seite.ec_rissnachweis, 1);
  // The script types with a decimal comma; the field reads it as 0.05 and clamps it to 0.1.
  Schritt(Klick_Feld(&seite.ec_wk) + "type 0,05\n");
  EXPECT_DOUBLE_EQ(seite.ec_wk, 0.1);
  Schritt("snapshot stb_ec2_stuetze_riss\n");

  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  Store_StbBemop_Page(r, 3);
  EXPECT_EQ(r->ec_brandbemessung, 1);
  // Unticking "Profil ermitteln" is stored as ec_brand_ohne_profil = 1.
  EXPECT_EQ(r->ec_brand_ohne_profil, 1);
  EXPECT_EQ(r->ec_rissnachweis, 1);
  EXPECT_DOUBLE_EQ(r->ec_wk, 0.1);
  Free_StbBemop(r);

  // The snapshots are copied out of dir so they remain in the build tree after the test.
  std::filesystem::create_directories(OPTIONS_SNAPSHOT_KEEP_DIR);
  for (const char* n : {"stb_ec2_stuetze_brand.png", "stb_ec2_stuetze_riss.png"}) {
    // Each snapshot must load as a PNG before it is copied; a failed load ends the test with the
    // file's name.
    qwt_test::Png png(dir / n);
    ASSERT_TRUE(png.Ok()) << n;
    std::filesystem::copy_file(dir / n, std::filesystem::path(OPTIONS_SNAPSHOT_KEEP_DIR) / n,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The fire picture's flames (orange red, RGB 230 60 20) stand in the first snapshot only.
  auto rot = [](const qwt_test::Png& png) {
    int n = 0;
    for (int y = 0; y < png.Height(); ++y)
      for (int x = 0; x < png.Width(); ++x) n += png.At(x, y) == 0xE63C14u;
    return n;
  };
  qwt_test::Png brand(dir / "stb_ec2_stuetze_brand.png"), riss(dir / "stb_ec2_stuetze_riss.png");
  // More than 100 matching pixels are required in the fire snapshot, so a few stray pixels cannot
  // pass.
  EXPECT_GT(rot(brand), 100);
  EXPECT_EQ(rot(riss), 0);
}

}  // namespace
