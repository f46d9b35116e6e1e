// The design run: the effective thickness h0 of creep and shrinkage, the refusals with their
// texts, and a silent run without a message stream.
#include "wall_fixture.h"

#include <cmath>
#include <numbers>
#include <string>

#include "rcbridge/record_filler.h"
#include "standards/creep_shrinkage.h"

namespace {

// Effective thickness h0 = 2 Ac / u (EN 1992-1-1, 3.1.4 (5); DIN 1045-1, 9.1.4): u is the
// perimeter exposed to drying. Hand values (cm):
//   wall strip 30 × 100, one drying face:  2 · 3000 / 100 = 60 (0.60 m)
//   wall strip, two faces:                 2 · 3000 / 200 = 30 (0.30 m)
//   the same section as a member:          2 · 3000 / 260 = 23.08
//   circle R = 20:       A = 1256.6, u = 2π · 20 = 125.66: h0 = 20
//   ring R = 20, r = 10: A = 942.48, u = 125.66 (the bore is closed): h0 = 15
//   I-section h = 60, flanges 30 × 10 and 20 × 10, web 10: A = 900,
//     u = 2 (30 + 20 + 60 − 10) = 200: h0 = 9
//   T-section h = 50, flange 80 × 15, web 20: A = 1900, u = 2 (50 + 80) = 260: h0 = 14.615
struct H0Fall {
  const char* name;
  int art;
  double a[6];
  double Ac;  // m²
  int seiten;
  double h0;
};
const H0Fall H0_Faelle[] = {
    {"wall one face", 0, {30, 0, 0, 100, 0, 0}, 0.30, 1, 60.0},
    {"wall two faces", 0, {30, 0, 0, 100, 0, 0}, 0.30, 2, 30.0},
    {"member rectangle", 0, {30, 0, 0, 100, 0, 0}, 0.30, 0, 6000.0 / 260.0},
    {"circle", 3, {20, 0, 0, 0, 0, 0}, std::numbers::pi * 400e-4, 0, 20.0},
    {"ring", 3, {20, 10, 0, 0, 0, 0}, std::numbers::pi * 300e-4, 0, 15.0},
    {"I-section", 2, {60, 10, 10, 10, 30, 20}, 0.09, 0, 9.0},
    {"T-section", 1, {50, 15, 0, 20, 80, 0}, 0.19, 0, 3800.0 / 260.0},
};

TEST(EffectiveThickness, PerimetersExposedToDrying) {
  for (const H0Fall& f : H0_Faelle) {
    SCOPED_TRACE(f.name);
    StbBemessungsSatz satz{};
    satz.Querschnittstyp = f.art;
    for (int i = 0; i < 6; ++i) satz.Abmessungen[i] = f.a[i];
    satz.Bruttoflaeche = f.Ac;
    EXPECT_NEAR(Calc_Wirksame_Dicke(&satz, f.seiten), f.h0, 1e-9 * f.h0);
  }
}

TEST_F(WallBridge, CreepOfTheWallTakesTheDryingFaceOnly) {
  // With creep switched on the run computes φ(∞, t0) with h0 = 600 mm (the wall dries through
  // its inner face only), not with 2 Ac / (2 (h + b)) = 231 mm of a member section.
  Stb_Kriechvorgaben.Ein = 1;
  pos.l0 = 2.0;
  const Schnittgroessensatz s[1] = {{0, 0, 50, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  const BetonDaten& b = AktiverBemessungsSatz.Materialsatz.beton[0];
  EXPECT_NEAR(b.phi, Calc_Kriechzahl(80.0, 2, 600.0, 28.0, 25550.0, b.fcm), 1e-12);
  EXPECT_GT(Calc_Kriechzahl(80.0, 2, 230.8, 28.0, 25550.0, b.fcm), b.phi + 0.05);
  EXPECT_NEAR(b.eps_cs, Calc_Schwindmass(80.0, 2, 600.0, 0.0, 25550.0, b.fcm, b.fck), 1e-12);
  // The record says what the values were computed with, for the report.
  EXPECT_EQ(b.kriech.phi_berechnet, 1);
  EXPECT_EQ(b.kriech.eps_cs_berechnet, 1);
  EXPECT_EQ(b.kriech.zementklasse, 2);
  EXPECT_DOUBLE_EQ(b.kriech.RH, 80.0);
  EXPECT_DOUBLE_EQ(b.kriech.h0, 60.0);
  EXPECT_DOUBLE_EQ(b.kriech.t0k, 28.0);
}

// Runs the design of a record that the wall's filler prepared and returns the messages.
std::string Lauf_Meldungen(StbBemessungsSatz* satz, int* rc) {
  std::FILE* f = std::tmpfile();
  *rc = Run_StbBemessung(satz, f);
  std::rewind(f);
  std::string text;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

TEST_F(WallBridge, RefusalsOfTheRunWithTheirTexts) {
  const Schnittgroessensatz s[1] = {{0, 0, 50, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  StbBemessungsSatz& satz = AktiverBemessungsSatz;
  int rc = 0;
  // A serviceability run without a check.
  satz.Rechenmodus = 4;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), " Kein Nachweis im Gebrauchszustand definiert !\n");
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
  // A crack check without a crack width; the validation goes on and reports every refusal.
  satz.Rissnachweis_Ein = 1;
  satz.Riss_Verfahren = 1;
  satz.Riss_wk_Grenze[0] = satz.Riss_wk_Grenze[1] = 0.0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), " Rissnachweis: Rissbreite ?\n");
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
  // Plain concrete under DIN 1045 (7.88).
  satz.Rechenmodus = 0;
  satz.Rissnachweis_Ein = 0;
  satz.Bemessungsart = 4;
  satz.Materialsatz.neu = 0;
  satz.Materialsatz.en1992_1 = 0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), std::string(" alte Norm: unbewehrter Beton nicht m\x94glich !\n"));
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
}

TEST_F(WallBridge, ASilentRunGivesTheSameResults) {
  const Schnittgroessensatz s[2] = {{-100, 0, 80, {}}, {0, 0, -40, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 2, s, &erg), STB_BRUECKE_OK);
  const double unten = erg.As_unten, oben = erg.As_oben;
  std::FILE* f = std::tmpfile();
  Stb_Meldungen = f;
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 2, s, &erg), STB_BRUECKE_OK);
  Stb_Meldungen = nullptr;
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
  EXPECT_EQ(erg.As_unten, unten);
  EXPECT_EQ(erg.As_oben, oben);
}

}  // namespace
