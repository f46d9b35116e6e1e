// The wall's fire protection by tabulated data through the wall's entry: the record it fills,
// the reinforcement the fire design adds against a hand calculation, the Eurocode's utilisation,
// walls that miss the tables' lowest class, and the box left unticked.
#include "wall_fixture.h"

#include "rcbridge/wall_fire_protection.h"

namespace {

using WallFireProtection = WallBridge;

TEST_F(WallFireProtection, DinRaisesTheTensionFaceUntilAlpha1IsReached) {
  // DIN 1045-1 (code 31), C25/30: fcd = 0.85 · 25 / 1.5 = 14.167 MN/m², fyd = 434.78 MN/m²;
  // h = 30 cm, d = 25 cm, b = 1 m; MEd = 100 kNm/m, N = 0.
  // Cold design: As = 9.807 cm²/m (lower face), so MRd(9.807) = 100 kNm/m.
  // Fire (DIN 4102-4 with the options' α* = 2.0, η_fi = 0.7, permissible α1 = 1.0):
  //   M_fi = 0.7 · 100 = 70 kNm/m; with the cold reinforcement α1 = α* · M_fi / MRd
  //   = 2.0 · 70 / 100 = 1.40 > 1.0, so the lower face grows until MRd ≥ 2.0 · 70 = 140 kNm/m:
  //   μ = 0.140 / (0.25² · 14.167) = 0.1581; parabola-rectangle block (εc2 = 3.5 ‰,
  //   αR = 0.8095, ka = 0.416): 0.8095 ξ − 0.3368 ξ² = 0.1581 → ξ = 0.2144 (εs = 12.8 ‰, the
  //   steel yields), ω = 0.8095 · 0.2144 = 0.1736,
  //   As = 0.1736 · 100 · 25 · 14.167 / 434.78 = 14.14 cm²/m.
  // The design grows in steps of 0.1 cm² near the limit: As ∈ [14.14, 14.24], α1 ∈ (0.99, 1.0].
  // Table 35 (F 30-A, α1 = 1.0: 120 mm / 10 mm) is met by 300 mm / 50 mm, so the permissible
  // α1 governs.
  Freier_Stahl(op);
  op.din_querschnittsausnutzung = 1;
  op.din_brand_alpha = 1.0;
  op.din_brand_alpha_stern = 2.0;
  op.din_eta_fi = 0.7;
  pos.l0 = 2.0;
  const Schnittgroessensatz s[1] = {{0, 0, 100, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  const StbBemessungsSatz& satz = AktiverBemessungsSatz;
  EXPECT_EQ(satz.Brandbemessung_Tabelle_Ein, 1);
  EXPECT_EQ(satz.Brandtabelle_Modus, 1);
  EXPECT_EQ(satz.Brand_Bauteilcode, 35);
  EXPECT_TRUE(erg.Flags & STB_ERG_BRAND);
  EXPECT_FALSE(erg.Flags & (STB_ERG_BRAND_TABELLE | STB_ERG_BRAND_NICHT_GEPRUEFT | STB_ERG_FEHLER));
  EXPECT_GE(erg.Brand_As[1], 14.14 - 0.02);
  EXPECT_LE(erg.Brand_As[1], 14.24 + 0.02);
  EXPECT_GT(erg.Brand_Ausnutzung, 0.99);
  EXPECT_LE(erg.Brand_Ausnutzung, 1.001);
  // The lower (outer) face carries the fire's reinforcement; the upper face is compressed. The
  // required reinforcement of the faces stays the bending design's.
  EXPECT_NEAR(erg.As_unten, 9.807, 0.003 * 9.807);
  EXPECT_NEAR(erg.As_oben, 0.0, 1e-6);
}

TEST_F(WallFireProtection, EurocodeUtilisationIsTheRatioOfTheForcesInFire) {
  // EN 1992-1-1 (code 41), EN 1992-1-2 Table 5.4, μfi = N_Ed,fi / N_Rd (5.3.2(3)): with the
  // reinforcement designed for MEd = 100 kNm/m and η_fi = 0.6, μfi = 0.6 · 100 / 100 = 0.600,
  // within the table's 0.7: no fire reinforcement.
  Freier_Stahl(op);
  op.ec_querschnittsausnutzung = 1;
  op.din_eta_fi = 0.6;
  pos.l0 = 2.0;
  const Schnittgroessensatz s[1] = {{0, 0, 100, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Brand_Bauteilcode, 541);
  EXPECT_TRUE(erg.Flags & STB_ERG_BRAND);
  EXPECT_NEAR(erg.Brand_Ausnutzung, 0.600, 0.003);
  EXPECT_EQ(erg.Brand_As[0], 0.0);
  EXPECT_EQ(erg.Brand_As[1], 0.0);
}

TEST_F(WallFireProtection, AWallMissingTheTablesLowestClassFailsItsFireCheck) {
  // The lowest class needs at every level at least (DIN 4102-4 Table 35, F 30-A) 80 mm and
  // 10 mm, (EN 1992-1-2 Table 5.4, REI 30) 100 mm and 10 mm. The bending design stands.
  struct Fall {
    const char* was;
    int code;
    double dicke_cm, achsabstand_cm;
  };
  const Fall faelle[] = {
      {"DIN, axis distance 8 mm", 31, 30.0, 0.8},
      {"DIN, wall 75 mm", 31, 7.5, 2.5},
      {"Eurocode, wall 95 mm", 41, 9.5, 2.5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    op.din_querschnittsausnutzung = op.ec_querschnittsausnutzung = 1;
    op.achsabstand_1 = op.achsabstand_3 = f.achsabstand_cm;
    pos.Dicke = f.dicke_cm;
    pos.l0 = 0.5;
    const Schnittgroessensatz s[1] = {{0, 0, 1.0, {}}};
    ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, f.code, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
    EXPECT_TRUE(erg.Flags & STB_ERG_BRAND_TABELLE);
    EXPECT_EQ(erg.Brand_Ausnutzung, -1.0);
    EXPECT_GT(erg.As_unten, 0.0);
    EXPECT_EQ(AktiverBemessungsSatz.Brandbemessung_Tabelle_Ein, 0);
  }
  // Just above the lowest class: 81 mm and 10 mm under DIN.
  op.achsabstand_1 = op.achsabstand_3 = 1.0;
  pos.Dicke = 8.1;
  const Schnittgroessensatz s[1] = {{0, 0, 1.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_FALSE(erg.Flags & STB_ERG_BRAND_TABELLE);
  EXPECT_TRUE(erg.Flags & STB_ERG_BRAND);
}

TEST_F(WallFireProtection, TheRoomFacesVerticalLayerIsTheTablesAxisDistance) {
  // The wall burns from the room (one-sided exposure, DIN 4102-4 Table 35): the inner vertical
  // layer (options value 3) is read, not the earth face's nor a horizontal layer. Below the
  // lowest class (F 30-A: 10 mm) by the inner face alone the fire check fails; an earth face
  // or horizontal layers at 8 mm make it fail neither in the class nor in the tables' load
  // level of the design.
  struct Fall {
    const char* was;
    double ra, ra_h, ri, ri_h;
    bool verfehlt;
  };
  const Fall faelle[] = {
      {"inner face 8 mm", 5.0, 5.0, 0.8, 5.0, true},
      {"outer faces 8 mm", 0.8, 0.8, 5.0, 5.0, false},
      {"inner horizontal 8 mm", 5.0, 5.0, 5.0, 0.8, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    op.din_querschnittsausnutzung = 1;
    op.achsabstand_1 = f.ra;
    op.achsabstand_2 = f.ra_h;
    op.achsabstand_3 = f.ri;
    op.achsabstand_4 = f.ri_h;
    EXPECT_EQ(Wand_Brandschutz_Achsabstand(op), f.ri);
    pos.l0 = 0.5;
    const Schnittgroessensatz s[1] = {{0, 0, 1.0, {}}};
    ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
    EXPECT_EQ((erg.Flags & STB_ERG_BRAND_TABELLE) != 0, f.verfehlt);
    // A wall that reaches the class is checked by the tables with that same axis distance.
    if (!f.verfehlt) {
      EXPECT_TRUE(erg.Flags & STB_ERG_BRAND);
      EXPECT_GE(erg.Brand_Ausnutzung, 0.0);
    }
  }
}

TEST_F(WallFireProtection, UntickedOrOtherSituationsLeaveTheFireDesignOff) {
  const Schnittgroessensatz s[1] = {{0, 0, 100, {}}};
  // The box of the other standard's page does not count; the hot-design fields of other
  // products do not either.
  op.ec_querschnittsausnutzung = 1;
  op.din_brandbemessung = 1;
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Brandbemessung_Tabelle_Ein, 0);
  EXPECT_EQ(AktiverBemessungsSatz.Brandbemessung_Ein, 0);
  EXPECT_FALSE(erg.Flags & STB_ERG_BRAND);
  EXPECT_EQ(erg.Brand_Ausnutzung, 0.0);
  // Ticked, but the accidental situation: the fire check belongs to the persistent design.
  op.din_querschnittsausnutzung = 1;
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 1, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Brandbemessung_Tabelle_Ein, 0);
  EXPECT_FALSE(erg.Flags & STB_ERG_BRAND);
}

}  // namespace
