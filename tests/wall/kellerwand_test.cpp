// The wall record: defaults, the check with its corrections, the conversion between restraint
// degree and rotational spring, and the release of the computed block.
#include "wall/kellerwand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "wall/wall_end_stiffness.h"
#include "wall_fixture.h"

namespace {

using wall_test::WallTest;

using KellerwandRecord = WallTest;

TEST_F(KellerwandRecord, DefaultsOfANewWall) {
  Kellerwand* w = Default_Wall();
  EXPECT_DOUBLE_EQ(w->Wandhoehe, 2.75);
  EXPECT_DOUBLE_EQ(w->Wanddicke, 24.0);
  EXPECT_DOUBLE_EQ(w->Mauerwerksfaktor, 3.0);
  EXPECT_DOUBLE_EQ(w->Freihoehe, 0.4);
  // A cantilever (Zweiseitig 0) on a rigid foot: l0 = β·h = 2.0·2.75 = 5.50 m (DIN 1045-1,
  // 8.6.2; EN 1992-1-1, 5.8.3.2, Figure 5.7), not the height.
  EXPECT_EQ(w->Zweiseitig, 0);
  EXPECT_DOUBLE_EQ(w->Knicklaenge, 5.5);
  EXPECT_DOUBLE_EQ(w->Wasserspiegel, 1.0);
  EXPECT_DOUBLE_EQ(w->Wichte, 25.0);
  EXPECT_DOUBLE_EQ(w->FederKopf, 0.0);
  EXPECT_DOUBLE_EQ(w->FederFuss, -1.0);
  EXPECT_DOUBLE_EQ(w->EinspanngradFuss, 100.0);
  EXPECT_EQ(w->Material, KW_STAHLBETON);
  EXPECT_EQ(w->EigengewichtArt, 2);
  EXPECT_EQ(w->Grundwasser, 1);
  EXPECT_EQ(w->Schichtanzahl, 2);
  EXPECT_EQ(w->Boeschung, 1);
  EXPECT_EQ(w->Parameter.Norm, 1);
  EXPECT_EQ(w->Parameter.ErddruckArt, 2);
  EXPECT_EQ(w->Parameter.Boden, &w->Bodenprofil);
  EXPECT_NE(w->Parameter.Stb, nullptr);
  EXPECT_NE(w->Parameter.Mw, nullptr);

  const Bodenprofil& p = w->Bodenprofil;
  EXPECT_EQ(p.din4085_ausgabe, 1);
  ASSERT_EQ(p.n_lasten, 10);
  ASSERT_EQ(p.n_boeschungen, 1);
  ASSERT_EQ(p.n_schichten, 2);
  EXPECT_DOUBLE_EQ(p.schichten[0].dicke, 1.8);
  EXPECT_DOUBLE_EQ(p.schichten[1].dicke, 100.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(p.schichten[i].delta, -1.0);
    EXPECT_NEAR(p.schichten[i].delta_a_faktor, 2.0 / 3.0, 1e-15);
    EXPECT_DOUBLE_EQ(p.schichten[i].phi, 30.0);
  }
  EXPECT_DOUBLE_EQ(p.aktivanteil, 0.5);
  EXPECT_DOUBLE_EQ(p.boeschungen[0].hoehe, 0.0);
  EXPECT_DOUBLE_EQ(p.boeschungen[0].breite, 100.0);

  const KellerwandLasten& l = w->Lasten;
  EXPECT_EQ(l.AuflastAnzahl, 5);
  EXPECT_STREQ(l.AuflastName[0], "Auflast 1 ");
  EXPECT_STREQ(l.AuflastName[4], "Auflast 5 ");
  EXPECT_EQ(l.AuflastArt[2], 2);
  EXPECT_EQ(l.AuflastUnbegrenzt[2], 1);
  EXPECT_DOUBLE_EQ(l.AuflastEnde[3], -1.0);
  EXPECT_EQ(l.WandlastAnzahl, 10);
  EXPECT_STREQ(l.Wandlast[0].name, "Wandlast 1");
  EXPECT_STREQ(l.Wandlast[9].name, "Wandlast 10");
  EXPECT_EQ(l.Wandlast[9].art, 2);

  const KellerwandDruck& d = w->Druck;
  EXPECT_EQ(d.Druck_Allgemein, 1);
  EXPECT_EQ(d.Druck_NDP_Liste, 0);
  EXPECT_EQ(d.Druck_Erddruck_Grafik, 0);
  EXPECT_EQ(d.Druck_Erddruck_Tabelle, 1);
  EXPECT_EQ(d.Druck_Erddruck_Ausfuehrlich, 0);
  EXPECT_EQ(d.Druck_Bemessungsgroessen, 0);
  EXPECT_EQ(d.Druck_Mw_Biegezug, 0);
  EXPECT_EQ(d.Druck_Mw_Grenzlast, 0);
  EXPECT_EQ(d.Druck_Bei_Z, 0);
  EXPECT_EQ(d.Druck_Fazit, 1);
  EXPECT_DOUBLE_EQ(d.Druck_Z, 0.0);

  // Concrete to DIN 1045-1: check codes 31, 32, 34.
  EXPECT_EQ(Kellerwand_Check_Codes.code[0], 31);
  EXPECT_EQ(Kellerwand_Check_Codes.code[1], 32);
  EXPECT_EQ(Kellerwand_Check_Codes.code[2], 34);
}

TEST_F(KellerwandRecord, InitKeepsExistingOptionRecords) {
  Kellerwand* w = Default_Wall();
  StbBemop* stb = w->Parameter.Stb;
  MwBemop* mw = w->Parameter.Mw;
  w->Wandhoehe = 4.0;
  EXPECT_EQ(Init_Kellerwand(w), 0);
  EXPECT_EQ(w->Parameter.Stb, stb);
  EXPECT_EQ(w->Parameter.Mw, mw);
  EXPECT_DOUBLE_EQ(w->Wandhoehe, 2.75);
}

// A new wall's concrete options are those of the wall from the start, as the file's writer and
// the option page complete them (before, only a save or the option page did): the minimum
// reinforcement "für Wände" (3), the slab strip of the shear design (its minimum shear
// reinforcement), no short-term crack width; writing the wall changes none of them.
TEST_F(KellerwandRecord, NewWallOptionsAreCompletedForTheWall) {
  Kellerwand* w = Default_Wall();
  const StbBemop& o = *w->Parameter.Stb;
  EXPECT_EQ(o.din_mindestbew, 3);
  EXPECT_EQ(o.ec_mindestbew, 3);
  EXPECT_EQ(o.din_plattenstreifen, 1);
  EXPECT_EQ(o.ec_plattenstreifen, 1);
  EXPECT_EQ(o.din_rissbreite_dauer, 0);
  EXPECT_EQ(o.ec_rissbreite_dauer, 0);
  const StbBemop vorher = o;
  Write_Text(w);
  EXPECT_EQ(std::memcmp(&vorher, &o, sizeof o), 0) << "the writer completed the options further";
}

TEST_F(KellerwandRecord, CheckRefusesBadData) {
  struct Case {
    const char* what;
    void (*change)(Kellerwand*);
  } cases[] = {
      {"height + free height above 20 m", [](Kellerwand* w) { w->Wandhoehe = 19.7; }},
      {"friction angle below 1", [](Kellerwand* w) { w->Bodenprofil.schichten[0].phi = 0.5; }},
      {"friction angle above 89", [](Kellerwand* w) { w->Bodenprofil.schichten[1].phi = 89.5; }},
      // The slope the earth pressure takes, arctan(h/l): arctan(2.3105 / 4) = 30.01° > 30°.
      {"slope steeper than the soil",
       [](Kellerwand* w) {
         w->Bodenprofil.boeschungen[0].breite = 4.0;
         w->Bodenprofil.boeschungen[0].hoehe = 2.3105;
       }},
      {"buoyant weight above unit weight",
       [](Kellerwand* w) { w->Bodenprofil.schichten[1].gamma_unter_wasser = 20.01; }},
  };
  for (const Case& c : cases) {
    Kellerwand* w = Default_Wall();
    c.change(w);
    EXPECT_EQ(Check_Kellerwand(w), 1) << c.what;
  }
  // Just within the limits.
  Kellerwand* w = Default_Wall();
  w->Wandhoehe = 19.6;  // + 0.4 = 20
  // arctan(2.3093 / 4) = 29.9989° ≤ 30°; the stored angle field is not what counts.
  w->Bodenprofil.boeschungen[0].breite = 4.0;
  w->Bodenprofil.boeschungen[0].hoehe = 2.3093;
  w->Bodenprofil.boeschungen[0].winkel = 45.0;
  w->Bodenprofil.schichten[1].gamma_unter_wasser = 20.0009;
  EXPECT_EQ(Check_Kellerwand(w), 0);
  // Without slope and water the slope and the buoyant weight are not tested.
  w->Boeschung = 0;
  w->Grundwasser = 0;
  w->Bodenprofil.boeschungen[0].hoehe = 4.0;
  w->Bodenprofil.schichten[1].gamma_unter_wasser = 25.0;
  EXPECT_EQ(Check_Kellerwand(w), 0);
}

TEST_F(KellerwandRecord, LowBackfillEndsWithNoLayerInUse) {
  Kellerwand* w = Default_Wall();
  w->Freihoehe = 2.7;                        // backfill 0.05 m
  w->Bodenprofil.schichten[1].phi = 95.0;    // not tested any more
  EXPECT_EQ(Check_Kellerwand(w), 0);
  EXPECT_EQ(w->Schichtanzahl, 0);
  // The first layer is still tested.
  Kellerwand* v = Default_Wall();
  v->Freihoehe = 2.7;
  v->Bodenprofil.schichten[0].phi = 95.0;
  EXPECT_EQ(Check_Kellerwand(v), 1);
}

// A backfill of 0.10 m is a backfill, as the input file gives the wall height h and the free
// height a: at the six decimals the file keeps, h − a = 0.100000. In doubles the difference
// falls below 0.1 for most heights (3.30 − 3.20 = 0.0999999999999996: 3.30 is stored as
// 3.2999999999999998224, 3.20 as 3.2000000000000001776), and the wall was computed without
// soil. For every height 1.00 to 20.00 m on a centimetre grid the rule keeps the soil, and the
// record's check keeps the layers where the heights are admitted (h + a ≤ 20 m, so h ≤ 10.05 m).
// A backfill of 0.0999 m, and 0.099999 m (the last the file can hold below 0.10 m), is none.
TEST_F(KellerwandRecord, BackfillOfTenCentimetresAsReadIsABackfill) {
  Kellerwand* vorlage = Default_Wall();
  ASSERT_EQ(vorlage->Schichtanzahl, 2);
  const std::string text = Write_Text(vorlage);
  // The file with its second line (" h d factor a ...") holding h and a as their texts.
  const auto with_heights = [&](const char* h, const char* a) {
    const std::size_t begin = text.find('\n') + 1, end = text.find('\n', begin);
    std::istringstream line(text.substr(begin, end - begin));
    std::vector<std::string> words;
    for (std::string word; line >> word;) words.push_back(word);
    words[0] = h;
    words[3] = a;
    std::string changed;
    for (const std::string& word : words) changed += " " + word;
    return text.substr(0, begin) + changed + text.substr(end);
  };
  EXPECT_LT(3.30 - 3.20, 0.1);  // the doubles' difference the rule once compared
  int below_in_doubles = 0;
  for (int cm = 100; cm <= 2000; ++cm) {
    char h[32], a[32];
    std::snprintf(h, sizeof h, "%.6f", cm / 100.0);
    std::snprintf(a, sizeof a, "%.6f", (cm - 10) / 100.0);
    SCOPED_TRACE(std::string("h = ") + h + " m, a = " + a + " m");
    Kellerwand* w = Read_Text(with_heights(h, a));
    ASSERT_EQ(w->Wandhoehe, std::strtod(h, nullptr));
    ASSERT_EQ(w->Freihoehe, std::strtod(a, nullptr));
    below_in_doubles += w->Wandhoehe - w->Freihoehe < 0.1;
    EXPECT_EQ(Kellerwand_Anschuetthoehe(*w), 0.1);
    EXPECT_TRUE(Boden_In_Rechnung(*w));
    if (cm > 1005) continue;
    EXPECT_EQ(Check_Kellerwand(w), 0);
    EXPECT_EQ(w->Schichtanzahl, 2);
  }
  EXPECT_EQ(below_in_doubles, 1122);  // of the 1901 heights
  for (const char* a : {"2.650100", "2.650001"}) {  // backfills 0.0999 and 0.099999 m of h = 2.75 m
    SCOPED_TRACE(a);
    Kellerwand* w = Read_Text(with_heights("2.750000", a));
    EXPECT_LT(Kellerwand_Anschuetthoehe(*w), 0.1);
    EXPECT_FALSE(Boden_In_Rechnung(*w));
    EXPECT_EQ(Check_Kellerwand(w), 0);
    EXPECT_EQ(w->Schichtanzahl, 0);
  }
  // A wall of 0.20 m backfilled to 0.10 m below its head.
  Kellerwand* low = Read_Text(with_heights("0.200000", "0.100000"));
  EXPECT_TRUE(Boden_In_Rechnung(*low));
  EXPECT_EQ(Check_Kellerwand(low), 0);
  EXPECT_EQ(low->Schichtanzahl, 2);
}

// The coefficients as the check normalises them, and which of them still count as given (all
// three marked given before): a K_0h the check computes beside a given K_gh is the program's,
// DIN 4085's K_0 = 1 − sin φ = 1 − sin 30° = 0.500 on level ground (above K_agh = 0.3); with
// K_agh computed none is given.
TEST_F(KellerwandRecord, CheckNormalisesTheEarthPressureCoefficients) {
  constexpr int32_t GH = BODEN_KGH_GEGEBEN, OH = BODEN_K0H_GEGEBEN, CH = BODEN_KCH_GEGEBEN;
  struct Case {
    double Kagh, K0h, Kch, ratio;
    double want_Kagh, want_K0h, want_Kch, want_ratio;
    int32_t want_given;
  } cases[] = {
      {1.2, 0.5, 0.2, 0.5, 1.0, 1.0, 0.2, 0.5, GH | OH | CH},    // K_agh above 1
      {0.3, 0.2, -1.0, 0.5, 0.3, 0.3, -1.0, 0.5, GH | OH | CH},  // K_0h raised to K_agh
      {0.3, 1.4, 1.3, 1.2, 0.3, 1.0, 1.0, 1.0, GH | OH | CH},    // K_0h, K_ch and δ/φ cut to 1
      {-0.5, 0.7, 0.4, 0.6, -1.0, -1.0, -1.0, 0.6, 0},           // computed automatically
      {0.3, -1.0, 0.4, 0.6, 0.3, 0.5, 0.4, 0.6, GH | CH},        // K_0h computed beside K_agh
  };
  for (const Case& c : cases) {
    Kellerwand* w = Default_Wall();
    Bodenschicht& s = w->Bodenprofil.schichten[1];
    ASSERT_DOUBLE_EQ(s.phi, 30.0);
    s.Kagh_vorgabe = c.Kagh;
    s.K0h_vorgabe = c.K0h;
    s.Kch_vorgabe = c.Kch;
    s.delta_a_faktor = c.ratio;
    s.k_gegeben = GH | OH | CH;
    ASSERT_EQ(Check_Kellerwand(w), 0);
    EXPECT_DOUBLE_EQ(s.Kagh_vorgabe, c.want_Kagh) << c.Kagh;
    EXPECT_NEAR(s.K0h_vorgabe, c.want_K0h, 1e-12) << c.Kagh;
    EXPECT_DOUBLE_EQ(s.Kch_vorgabe, c.want_Kch) << c.Kagh;
    EXPECT_DOUBLE_EQ(s.delta_a_faktor, c.want_ratio) << c.Kagh;
    EXPECT_EQ(s.k_gegeben, c.want_given) << c.Kagh;
  }
}

TEST_F(KellerwandRecord, MasonryFacingAndRingBeam) {
  Kellerwand* w = Default_Wall();
  w->Material = KW_MAUERWERK;
  // A facing thicker than the wall counts as absent; a ring beam above the head goes to the head.
  w->VerblenderDicke = 30.0;
  w->VerblenderHoehe = 1.0;
  w->RingbalkenKote = 3.5;
  w->RingbalkenFeder = 10.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->VerblenderDicke, 0.0);
  EXPECT_DOUBLE_EQ(w->VerblenderHoehe, 1.0);  // a valid height stays; without thickness no facing
  EXPECT_DOUBLE_EQ(w->RingbalkenKote, 2.75);
  // 200 · (2.75 − 2.75) = 0 < 19.999: value and spring cleared.
  EXPECT_DOUBLE_EQ(w->RingbalkenWert, 0.0);
  EXPECT_DOUBLE_EQ(w->RingbalkenFeder, 0.0);

  // A ring beam 0.1 m below the head: 200 · 0.1 = 20 cm.
  w->RingbalkenKote = 2.65;
  w->RingbalkenFeder = 10.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_NEAR(w->RingbalkenWert, 20.0, 1e-9);
  EXPECT_DOUBLE_EQ(w->RingbalkenFeder, 10.0);
  // Deeper: cut to the wall thickness.
  w->RingbalkenKote = 2.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->RingbalkenWert, 24.0);

  // With a facing of 1.5 m a sprung ring beam above it moves down to the facing's top.
  w->VerblenderDicke = 11.5;
  w->VerblenderHoehe = 1.5;
  w->RingbalkenKote = 2.0;
  w->RingbalkenFeder = 10.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->RingbalkenKote, 1.5);
  EXPECT_DOUBLE_EQ(w->RingbalkenWert, 0.0);
  EXPECT_DOUBLE_EQ(w->RingbalkenFeder, 0.0);

  // A facing height above the wall is invalid and set to 0.
  w->VerblenderHoehe = 3.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->VerblenderHoehe, 0.0);
  EXPECT_DOUBLE_EQ(w->VerblenderDicke, 11.5);

  // Masonry: one check code, a buckling length of 0 switches the buckling check off.
  EXPECT_EQ(Kellerwand_Check_Codes.code[0], 31);
  EXPECT_EQ(Kellerwand_Check_Codes.code[1], 0);
  w->Knicklaenge = 0.0;
  w->Parameter.Mw->nw_knicken = 1;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_EQ(w->Parameter.Mw->nw_knicken, 0);
  w->Parameter.Norm = KW_NORM_EUROCODE;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_EQ(Kellerwand_Check_Codes.code[0], 41);
}

// The record's check drops a facing that reads as none, by the same bounds as the main sheet and
// the input check: a height at or below 0.0005 m ("0.000 m" at the sheet's three decimals), a
// thickness below 0.001 cm. A height that reads as one ("0.001 m") stays, thickness and all, for
// the input check to name.
TEST_F(KellerwandRecord, FacingThatReadsAsNoneIsDroppedAndOneThatReadsAsOneStays) {
  const struct {
    double hoehe, dicke;  // m, cm
    double hoehe_danach, dicke_danach;
  } faelle[] = {
      {0.0005, 11.5, 0.0, 11.5},       // "0.000 m": none
      {0.0006, 11.5, 0.0006, 11.5},    // "0.001 m": stays
      {0.0009, 11.5, 0.0009, 11.5},
      {1.25, 0.0009, 1.25, 0.0},      // a thickness below 0.001 cm: none
      {1.25, 0.001, 1.25, 0.001},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "h_v " << f.hoehe << " m, d_v " << f.dicke << " cm");
    Kellerwand* w = Default_Wall();
    w->Material = KW_MAUERWERK;
    w->VerblenderHoehe = f.hoehe;
    w->VerblenderDicke = f.dicke;
    ASSERT_EQ(Check_Kellerwand(w), 0);
    EXPECT_DOUBLE_EQ(w->VerblenderHoehe, f.hoehe_danach);
    EXPECT_DOUBLE_EQ(w->VerblenderDicke, f.dicke_danach);
  }
}

TEST_F(KellerwandRecord, ConcreteWallHasNoRingBeamValueAndEurocodeCodes) {
  Kellerwand* w = Default_Wall();
  w->RingbalkenWert = 12.0;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  Kellerwand_Check_Codes.aktiv[1] = 1;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->RingbalkenWert, 0.0);
  EXPECT_EQ(Kellerwand_Check_Codes.code[0], 41);
  EXPECT_EQ(Kellerwand_Check_Codes.code[1], 42);
  EXPECT_EQ(Kellerwand_Check_Codes.code[2], 44);
  EXPECT_EQ(Kellerwand_Check_Codes.aktiv[1], 0);
}

TEST_F(KellerwandRecord, HorizontalReinforcementTakesTheVerticalValues) {
  Kellerwand* w = Default_Wall();
  StbBemop* s = w->Parameter.Stb;
  s->querbewehrung = 1;
  s->achsabstand_1 = 4.5;
  s->achsabstand_3 = 5.5;
  s->achsabstand_2 = 0.0;
  s->achsabstand_4 = 6.0;
  s->grundbew_1 = 1.88;
  s->grundbew_3 = 2.5;
  s->din_ds_1 = 10.0;
  s->din_ds_3 = 12.0;
  s->ec_ds_1 = 14.0;
  s->ec_ds_3 = 16.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(s->achsabstand_2, 4.5);
  EXPECT_DOUBLE_EQ(s->achsabstand_4, 5.5);
  EXPECT_DOUBLE_EQ(s->grundbew_2, 1.88);
  EXPECT_DOUBLE_EQ(s->grundbew_4, 2.5);
  EXPECT_DOUBLE_EQ(s->din_ds_2, 10.0);
  EXPECT_DOUBLE_EQ(s->din_ds_4, 12.0);
  EXPECT_DOUBLE_EQ(s->ec_ds_2, 14.0);
  EXPECT_DOUBLE_EQ(s->ec_ds_4, 16.0);
  // With both horizontal values given nothing changes.
  s->achsabstand_2 = 3.0;
  s->achsabstand_4 = 3.5;
  s->grundbew_2 = 0.5;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(s->achsabstand_2, 3.0);
  EXPECT_DOUBLE_EQ(s->grundbew_2, 0.5);
  // Without the flag nothing changes either.
  s->querbewehrung = 0;
  s->achsabstand_2 = 0.0;
  ASSERT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(s->achsabstand_2, 0.0);
}

// Slope-deflection stiffness of a beam end: k = c·E·I/h with c = 4 (far end fixed) or 3
// (far end pinned); the restraint degree ε = k / (k + c·E·I/h) · 100.
TEST_F(KellerwandRecord, DegreeAndSpringConversion) {
  // Two-sided wall, d = 30 cm, h = 2.75 m, E = 30000 MN/m²:
  // I = 0.30³ / 12 = 0.00225 m⁴/m; foot 100 % (rigid), head 50 %:
  // k_head = 50 / 50 · 4 · 30000 · 0.00225 / 2.75 = 270 / 2.75 = 98.181818… MNm.
  Kellerwand* w = Default_Wall();
  w->Wanddicke = 30.0;
  w->Zweiseitig = 1;
  w->Parameter.Stb->din_ecm = 30000.0;
  const double I = Kellerwand_Traegheitsmoment(w);
  EXPECT_NEAR(I, 0.00225, 1e-15);
  const double E = Kellerwand_E_Modul(w);
  EXPECT_DOUBLE_EQ(E, 30000.0);
  const WandSteifigkeit s = Kellerwand_Steifigkeit(*w);
  EXPECT_EQ(s.I, I);
  EXPECT_EQ(s.hoehe, 2.75);
  const double k = Degree_To_Spring(50.0, 100.0, s, Wandende::Kopf, E);
  EXPECT_NEAR(k, 270.0 / 2.75, 1e-9);
  EXPECT_NEAR(k, 98.18181818181819, 1e-9);
  // Back: the other end rigid (spring −1).
  EXPECT_NEAR(Spring_To_Degree(k, -1.0, s, Wandende::Kopf, E), 50.0, 1e-9);
  // Other end pinned: c = 3; 25 % → k = 25/75 · 3 · 67.5 / 2.75 = 67.5 / 2.75 = 24.5454… MNm;
  // either end alike.
  for (const Wandende end : {Wandende::Kopf, Wandende::Fuss}) {
    EXPECT_NEAR(Degree_To_Spring(25.0, 0.0, s, end, E), 67.5 / 2.75, 1e-9);
    EXPECT_NEAR(Spring_To_Degree(67.5 / 2.75, 0.0, s, end, E), 25.0, 1e-9);
  }
  // The limits.
  WandSteifigkeit flach = s;
  flach.hoehe = 0.0005;
  EXPECT_DOUBLE_EQ(Degree_To_Spring(100.0, 0.0, s, Wandende::Kopf, E), -1.0);
  EXPECT_DOUBLE_EQ(Degree_To_Spring(99.95, 0.0, s, Wandende::Kopf, E), -1.0);
  EXPECT_DOUBLE_EQ(Degree_To_Spring(0.05, 0.0, s, Wandende::Kopf, E), 0.0);
  EXPECT_DOUBLE_EQ(Degree_To_Spring(50.0, 100.0, flach, Wandende::Kopf, E), 0.0);
  EXPECT_DOUBLE_EQ(Spring_To_Degree(-1.0, 0.0, s, Wandende::Kopf, E), 100.0);
  EXPECT_DOUBLE_EQ(Spring_To_Degree(0.05, 0.0, s, Wandende::Kopf, E), 0.0);
  EXPECT_DOUBLE_EQ(Spring_To_Degree(50.0, 0.0, flach, Wandende::Kopf, E), 0.0);

  // The modulus follows the standard and the material.
  w->Parameter.Stb->ec_ecm = 33000.0;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  EXPECT_DOUBLE_EQ(Kellerwand_E_Modul(w), 33000.0);
  w->Material = KW_MAUERWERK;
  w->Parameter.Mw->e_modul = 5500.0;
  EXPECT_DOUBLE_EQ(Kellerwand_E_Modul(w), 5500.0);
}

// Buckling-length factor β = l0/h of a concrete wall from its supports. Hand values:
// the Euler cases 2.0 (cantilever), 1.0 (pinned–pinned), 0.7 (pinned–clamped), 0.5
// (clamped–clamped); partial restraint by EN 1992-1-1, 5.8.3.2 (3),
// β = 0.5 √((1 + k1/(0.45 + k1))(1 + k2/(0.45 + k2))), k = (100 − ε)/(ε c):
//   head 50 %, foot rigid: k1 = 50/(50 · 4) = 0.25, k2 = 0:
//     β = 0.5 √(1 + 0.25/0.70) = 0.5 √1.357143 = 0.582482;
//   both 50 %: k = 50/(50 · 3) = 1/3: 1 + 0.333333/0.783333 = 1.425532, β = 0.5 · 1.425532 = 0.712766;
//   head 0 % (pinned), foot 50 %: k2 = 1/3: β = 0.5 √(2 · 1.425532) = 0.5 · 1.688509 = 0.844255.
TEST_F(KellerwandRecord, BucklingLengthFactorOfAConcreteWall) {
  const struct {
    int zweiseitig;
    double kopf, fuss, beta;
  } faelle[] = {
      {0, 0.0, 100.0, 2.0},       {0, 50.0, 50.0, 2.0},      {1, 0.0, 0.0, 1.0},
      {1, 0.0, 100.0, 0.7},       {1, 100.0, 0.0, 0.7},      {1, 100.0, 100.0, 0.5},
      {1, 50.0, 100.0, 0.582482}, {1, 50.0, 50.0, 0.712766}, {1, 0.0, 50.0, 0.844255},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zweiseitig << " " << f.kopf << " " << f.fuss);
    EXPECT_NEAR(Knicklaengenbeiwert_Stahlbeton(f.zweiseitig, f.kopf, f.fuss), f.beta, 5e-7);
  }
}

TEST_F(KellerwandRecord, FreeResultsReleasesEveryArray) {
  Kellerwand* w = Default_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.n_boden = 2;
  r.boden = static_cast<ErddruckBand*>(std::calloc(2, sizeof(ErddruckBand)));
  Init_ErddruckBand(2, r.boden);
  r.n_auflast[3] = 1;
  r.auflast[3] = static_cast<ErddruckBand*>(std::calloc(1, sizeof(ErddruckBand)));
  Init_ErddruckBand(1, r.auflast[3]);
  r.n_punkte = 3;
  r.punkt_z = static_cast<double*>(QWTCalloc("test", 0, "null", 3, sizeof(double)));
  r.punkt_tiefe = static_cast<double*>(QWTCalloc("test", 0, "null", 3, sizeof(double)));
  r.punkt_werte[9] = static_cast<double*>(QWTCalloc("test", 0, "null", 3, sizeof(double)));
  ASSERT_EQ(Create_StbMaterialSatz(&r.material, 1, 2), 0);
  r.material.gamma_c = 1.5;
  r.material.beton[0].fck = 30.0;
  r.mauerwerk.fk = 4.2;
  r.situation_maske = 0x11;
  r.auflager_design[5] = 7.0;
  Free_Kellerwand_Results(&r);
  EXPECT_EQ(r.n_boden, 0);
  EXPECT_EQ(r.boden, nullptr);
  EXPECT_EQ(r.n_auflast[3], 0);
  EXPECT_EQ(r.auflast[3], nullptr);
  EXPECT_EQ(r.n_punkte, 0);
  EXPECT_EQ(r.punkt_z, nullptr);
  EXPECT_EQ(r.punkt_tiefe, nullptr);
  EXPECT_EQ(r.punkt_werte[9], nullptr);
  EXPECT_EQ(r.situation_maske, 0);
  // The material set is cleared (its arrays stay for the next run), the masonry reset.
  EXPECT_DOUBLE_EQ(r.material.gamma_c, 0.0);
  ASSERT_NE(r.material.beton, nullptr);
  EXPECT_DOUBLE_EQ(r.material.beton[0].fck, 0.0);
  EXPECT_DOUBLE_EQ(r.mauerwerk.fk, 0.0);
  EXPECT_EQ(r.mauerwerk.stein_code, -1);
  EXPECT_DOUBLE_EQ(r.auflager_design[5], 0.0);
  Free_Kellerwand_Results(&r);  // twice is harmless
}

TEST_F(KellerwandRecord, SketchScaleIsTheDrawingScale) {
  // 2.75 m on 5.5 cm available → e = 100 · 2.75 / 5.5 = 50 → 100 / 50 = 2.
  EXPECT_DOUBLE_EQ(Get_Sketch_Scale(2.75, 1.0, 5.5, 10.0, 1), 2.0);
}

}  // namespace
