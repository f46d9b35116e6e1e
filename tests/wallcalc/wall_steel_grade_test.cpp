// The reinforcing steel the wall's design works with: the steel position of the design options
// (list of the walls: BSt 220/340, BSt 420, BSt 500, separator, B500A, B500B, ...) to the steel
// of the calculation's material set, under DIN 1045-1 and EN 1992-1-1.
#include "calc_fixture.h"

#include "bemop/grade_lists.h"
#include "bemop/stb_bemop.h"
#include "standards/material_set.h"

#include <gtest/gtest.h>

namespace {

using calc_test::WallCalculation;

// Expected values by hand from the standards' steel tables:
//  - B500A / B500B (DIN 1045-1, 9.2.2 and Table 11; EN 1992-1-1, 3.2.7 (2) with k = 1.05 and
//    εud = 25 ‰): fyk = 500, ftk,cal = 1.05 · 500 = 525 MN/m², εsu = 25 ‰, Es = 200000 MN/m²;
//    γs = 1.15 (DIN 1045-1, Table 2; EN 1992-1-1, Table 2.1 with the German annex):
//    fyd = 500 / 1.15 = 434.78, ftd = 525 / 1.15 = 456.52 MN/m².
//  - BSt 500 of the list stands for its successor B500A (the same bar under the newer
//    standards), so it gets the B500A values and not those of DIN 1045 (7.88)
//    (ftk = βS = 500, εsu = 5 ‰, Es = 210000 MN/m²).
//  - BSt 220/340 and BSt 420 have no successor and keep the 7.88 values: ftk = fyk = βS,
//    εsu = 5 ‰, Es = 210000 MN/m².
//  - " frei": the user's values of the options, fyd = 450 / 1.15 = 391.30,
//    ftd = 480 / 1.15 = 417.39 MN/m² (second steel: 400 / 1.15 = 347.83, 420 / 1.15 = 365.22).
struct StahlsorteFall {
  const char* was;
  int norm;       // 0 DIN 1045-1, KW_NORM_EUROCODE
  int position;   // steel position in the options (list of the walls); -1: " frei"
  int guete;      // steel grade index of the material set
  double fyk, ftk, eps_su, es;  // first steel
  double fyk2, ftk2, eps_su2, es2;  // second steel
};

TEST_F(WallCalculation, SteelOfTheOptionsIsTheSteelOfTheDesign) {
  const StahlsorteFall faelle[] = {
      {"DIN, BSt 220/340", 0, 0, 0, 220, 220, 5, 210000, 220, 220, 5, 210000},
      {"DIN, BSt 420", 0, 1, 1, 420, 420, 5, 210000, 420, 420, 5, 210000},
      {"DIN, BSt 500", 0, 2, 3, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"DIN, B500A", 0, 4, 3, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"DIN, B500B", 0, 5, 4, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"DIN, frei", 0, -1, 13, 450, 480, 20, 195000, 400, 420, 22, 205000},
      {"EC, BSt 220/340", KW_NORM_EUROCODE, 0, 0, 220, 220, 5, 210000, 220, 220, 5, 210000},
      {"EC, BSt 500", KW_NORM_EUROCODE, 2, 3, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"EC, B500A", KW_NORM_EUROCODE, 4, 3, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"EC, B500B", KW_NORM_EUROCODE, 5, 4, 500, 525, 25, 200000, 500, 525, 25, 200000},
      {"EC, frei", KW_NORM_EUROCODE, -1, 13, 450, 480, 20, 195000, 400, 420, 22, 205000},
  };
  for (const StahlsorteFall& c : faelle) {
    SCOPED_TRACE(c.was);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Parameter.Norm = c.norm;
    StbBemop& o = *w->Parameter.Stb;
    const int pos = c.position >= 0 ? c.position : Get_Stahl_Frei_Pos(2, 0);
    const bool ec = c.norm == KW_NORM_EUROCODE;
    (ec ? o.ec_stahl_pos : o.din_stahl_pos) = pos;
    // The options' own values: a catalogue grade replaces them, " frei" takes them.
    (ec ? o.ec_fyk : o.din_fyk) = 450.0;
    (ec ? o.ec_ftk : o.din_ftk) = 480.0;
    (ec ? o.ec_eps_su : o.din_eps_su) = 20.0;
    (ec ? o.ec_es : o.din_es) = 195000.0;
    (ec ? o.ec_stahl2_fyk : o.din_stahl2_fyk) = 400.0;
    (ec ? o.ec_stahl2_ftk : o.din_stahl2_ftk) = 420.0;
    (ec ? o.ec_stahl2_eps_su : o.din_stahl2_eps_su) = 22.0;
    (ec ? o.ec_stahl2_es : o.din_stahl2_es) = 205000.0;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << liste;
    const StbMaterialSatz& m = w->Ergebnisse.material;
    ASSERT_EQ(m.anzahl_stahl, 2);
    EXPECT_NEAR(m.gamma_s, 1.15, 1e-12);
    const double soll[2][4] = {{c.fyk, c.ftk, c.eps_su, c.es}, {c.fyk2, c.ftk2, c.eps_su2, c.es2}};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "first steel" : "second steel");
      const StahlDaten& s = m.stahl[i];
      EXPECT_EQ(s.guete, c.guete);
      EXPECT_DOUBLE_EQ(s.fyk, soll[i][0]);
      EXPECT_DOUBLE_EQ(s.ftk, soll[i][1]);
      EXPECT_DOUBLE_EQ(s.eps_su, soll[i][2]);
      EXPECT_DOUBLE_EQ(s.Es, soll[i][3]);
      EXPECT_NEAR(s.fyd, soll[i][0] / 1.15, 1e-9);
      EXPECT_NEAR(s.ftd, soll[i][1] / 1.15, 1e-9);
    }
  }
}

// A free concrete grade (" frei") is designed with the options' own values, as the free steel:
// fck = 27 MN/m² gives fcd = αcc fck / γc = 0.85 · 27 / 1.5 = 15.30 MN/m² (DIN 1045-1, 9.1.6
// and Table 2; EN 1992-1-1, 3.1.6 and Table 2.1 with αcc = 0.85 of the German annex); the
// entered modulus and tensile strength stay.
TEST_F(WallCalculation, FreeConcreteTakesTheValuesOfTheOptions) {
  for (int norm : {KW_NORM_DIN_2008, KW_NORM_EUROCODE}) {
    SCOPED_TRACE(norm);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Parameter.Norm = norm;
    StbBemop& o = *w->Parameter.Stb;
    const bool ec = norm == KW_NORM_EUROCODE;
    (ec ? o.ec_beton_pos : o.din_beton_pos) = Get_Beton_Frei_Pos(2);
    (ec ? o.ec_fck : o.din_fck) = 27.0;
    (ec ? o.ec_eps_c2 : o.din_eps_c2) = -2.0;
    (ec ? o.ec_eps_c2u : o.din_eps_c2u) = -3.5;
    (ec ? o.ec_n : o.din_n) = 2.0;
    (ec ? o.ec_ecm : o.din_ecm) = 29000.0;
    (ec ? o.ec_fctm : o.din_fctm) = 2.6;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << liste;
    const BetonDaten& b = w->Ergebnisse.material.beton[0];
    EXPECT_EQ(b.guete, 30);
    EXPECT_DOUBLE_EQ(b.fck, 27.0);
    EXPECT_NEAR(b.fcd, 15.30, 1e-9);
    EXPECT_DOUBLE_EQ(b.Ecm, 29000.0);
    EXPECT_DOUBLE_EQ(b.fctm, 2.6);
    EXPECT_DOUBLE_EQ(b.eps_c2u, -3.5);
  }
}

// The map itself, position of the walls' list (kind 2) → grade index of the design: only the
// position of BSt 500 differs from the plain position → grade map.
TEST(WallSteelMap, OnlyBst500IsTakenAsItsSuccessor) {
  Reset_Bemop_Listen();
  const int frei = Get_Stahl_Frei_Pos(2, 0);
  for (int p = -1; p <= frei + 2; ++p) {
    const int plain = Get_Stahl_Guete_Index(p, 2);
    EXPECT_EQ(Get_Stahl_Guete_Index_Neu(p, 2), p == 2 ? 3 : plain) << p;
  }
  EXPECT_EQ(Get_Stahl_Guete_Index(2, 2), 2);      // " BSt 500     " in the list
  EXPECT_EQ(Get_Stahl_Guete_Index_Neu(2, 1), 3);  // " B500        " of kind 1 stays B500A
  EXPECT_EQ(Get_Stahl_Guete_Index_Neu(2, 10), 3);
  EXPECT_EQ(Get_Stahl_Guete_Index_Neu(frei, 2), 13);
}

}  // namespace
