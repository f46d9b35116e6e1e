// The design run: the effective thickness h0 of creep and shrinkage, the refusals with their
// texts, a silent run without a message stream, and the preparation of the plate kinds.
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

// The gates refuse the run itself: a hot fire design without an exposed face, a fatigue check
// with its shear part but without the links' stress range.
TEST_F(WallBridge, GatesRefuseTheRun) {
  const Schnittgroessensatz s[1] = {{0, 0, 50, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  StbBemessungsSatz& satz = AktiverBemessungsSatz;
  ASSERT_NE(satz.Materialsatz.neu, 0);
  int rc = 0;
  satz.Brandbemessung_Ein = 1;
  satz.Brandart = 0;
  satz.Brandseiten = 0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc),
            " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n");
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
  EXPECT_EQ(satz.Brandbemessung_Ein, 0);
  satz.Rechenmodus = 4;
  satz.Schwingnachweis_Ein = 2;
  satz.Schwing_Schalter[1] = 1;
  satz.Schwing_Spannungsschwingbreite[0] = 175.0;
  satz.Schwing_Spannungsschwingbreite[1] = 0.0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), " Erm\x81" "dungsnachweis: Schwingbreite f\x81r Querkraft ?\n");
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
}

// Shear design under ÖNORM B 4700: the stress block gets one placeholder combination (factor
// 1.0, all else 0) when it has none, and the shear factor is 1.1; the other standards keep the
// factor (1.0 after the reset) and the empty block.
TEST_F(WallBridge, OenormShearGetsItsPlaceholderAndFactor) {
  const Schnittgroessensatz s[1] = {{0, 0, 50, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  StbBemessungsSatz& satz = AktiverBemessungsSatz;
  satz.Schubbemessung_Ein = 1;
  satz.Schub_Faktoren[0] = 0.0;
  int rc = 0;
  Lauf_Meldungen(&satz, &rc);
  EXPECT_DOUBLE_EQ(satz.Schub_Faktoren[0], 1.0);
  EXPECT_EQ(satz.Lasten_Spannung.Anzahl, 0);
  satz.Materialsatz.en1992_1 = 0;
  satz.Materialsatz.oenorm = 1;
  satz.Schubbemessung_Ein = 1;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), "");
  EXPECT_EQ(satz.Schubbemessung_Ein, 1);
  EXPECT_DOUBLE_EQ(satz.Schub_Faktoren[0], 1.1);
  ASSERT_EQ(satz.Lasten_Spannung.Anzahl, 1);
  ASSERT_NE(satz.Lasten_Spannung.Lastkombinationen, nullptr);
  const StbLastkombination& L = satz.Lasten_Spannung.Lastkombinationen[0];
  EXPECT_EQ(L.Faktor, 1.0);
  EXPECT_EQ(L.N, 0.0);
  EXPECT_EQ(L.M, 0.0);
  EXPECT_EQ(L.V, 0.0);
  // A block that has its combinations keeps them.
  satz.Lasten_Spannung.Lastkombinationen[0].M = 7.0;
  satz.Schubbemessung_Ein = 1;
  Lauf_Meldungen(&satz, &rc);
  ASSERT_EQ(satz.Lasten_Spannung.Anzahl, 1);
  EXPECT_EQ(satz.Lasten_Spannung.Lastkombinationen[0].M, 7.0);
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

// Plate kinds: the run checks the transformation method, expands the extended combinations
// into strips (slab: four per combination, in the record's own list) and gives each check
// list its switch: 2 when its strips carry a value, 1 when not (then switched off with its
// text), 0 when it cannot be prepared.
class PlateRun : public WallBridge {
 protected:
  StbBemessungsSatz& satz = AktiverBemessungsSatz;
  void SetUp() override {
    WallBridge::SetUp();
    op.achsabstand_3 = op.achsabstand_4 = 5.0;
    // A slab position with mx = 50 kNm/m: one extended combination.
    const Schnittgroessensatz s[1] = {{50.0, 0.0, 0.0, {}}};
    ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
    ASSERT_EQ(satz.Querschnittstyp, 5);
    ASSERT_EQ(satz.Anzahl_LastkombinationenErweitert, 1);
  }
};

TEST_F(PlateRun, TransformationMethodsAndTheirTexts) {
  int rc = 0;
  // EC 2 with a skew second direction: refused.
  satz.Transformationsverfahren = 1;
  satz.Anzahl_Bewehrungsrichtungen = 2;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc),
            std::string(" Transformationsverfahren gilt nur f\x81r ein orthogonales Bewehrungsnetz !\n"));
  EXPECT_EQ(rc, STB_LAUF_FEHLER);
  // EC 2 with stored directions 60° apart: the text, and the net becomes orthogonal.
  satz.Anzahl_Bewehrungsrichtungen = 0;
  satz.Zwischenwinkel = 60.0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc),
            std::string(" Transformationsverfahren gilt nur f\x81r ein orthogonales Bewehrungsnetz !\n"));
  EXPECT_EQ(rc, STB_LAUF_OK);
  EXPECT_EQ(satz.Zwischenwinkel, 90.0);
  EXPECT_EQ(satz.Anzahl_Lastkombinationen, 4);
  // A shell is transformed after Thürlimann only.
  satz.Querschnittstyp = 7;
  satz.Transformationsverfahren = 1;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc),
            std::string(" Transformation der Schnittgr\x94\xe1" "en nur nach 'Th\x81rlimann' m\x94glich !\n"));
  EXPECT_EQ(satz.Transformationsverfahren, 2);
  EXPECT_EQ(satz.Anzahl_Lastkombinationen, 8);
}

TEST_F(PlateRun, CheckListsGetTheirSwitchFromThePreparation) {
  // The stress check with a placeholder list: the slab's strips carry mx = 50 → switch 2.
  int rc = 0;
  satz.Spannungsnachweis_Ein = 1;
  ASSERT_EQ(Create_StbLastkombinationen(&satz.Lasten_Spannung.Lastkombinationen, 1), -1);
  satz.Lasten_Spannung.Anzahl = 1;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc), "");
  EXPECT_EQ(satz.Spannungsnachweis_Ein, 2);
  EXPECT_EQ(satz.Lasten_Spannung.Anzahl, 4);
  EXPECT_EQ(satz.Lasten_Spannung.Lastkombinationen[0].M, 50.0);
  // An empty combination: nothing to check, switched off with its text.
  satz.Spannungsnachweis_Ein = 1;
  satz.LastkombinationenErweitert[0].Kraefte[3] = 0.0;
  EXPECT_EQ(Lauf_Meldungen(&satz, &rc),
            " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
  EXPECT_EQ(satz.Spannungsnachweis_Ein, 0);
}

// The direction-wise envelope of the shear results is a switch of the plate kinds (0 or 1 after
// the run's validation); the kinds of one reinforcement direction have it off.
TEST_F(PlateRun, DirectionWiseShearOnlyForPlateKinds) {
  int rc = 0;
  for (const auto& [gegeben, erwartet] : {std::pair{5, 1}, std::pair{1, 1}, std::pair{0, 0}, std::pair{-3, 0}}) {
    SCOPED_TRACE(gegeben);
    satz.Querschnittstyp = 5;
    satz.Schub_Richtungsweise = gegeben;
    Lauf_Meldungen(&satz, &rc);
    EXPECT_EQ(satz.Schub_Richtungsweise, erwartet);
  }
  const Schnittgroessensatz s[1] = {{0, 0, 50, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 41, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  ASSERT_EQ(satz.Querschnittstyp, 0);
  satz.Schub_Richtungsweise = 1;
  Lauf_Meldungen(&satz, &rc);
  EXPECT_EQ(satz.Schub_Richtungsweise, 0);
}

TEST_F(PlateRun, DirectionRatioRaisesTheOtherDirection) {
  // mx = 50 kNm/m designs the lower layer of the first direction only; with the record's
  // ratio 0.2 the lower layer of the second direction carries 0.2 times it, the upper layers
  // stay empty (0.2 · 0 = 0).
  int rc = 0;
  Lauf_Meldungen(&satz, &rc);
  ASSERT_EQ(rc, STB_LAUF_OK);
  const double A = satz.As_Biegung[0];
  ASSERT_GT(A, 1.0);
  EXPECT_EQ(satz.As_Biegung[2], 0.0);
  satz.Richtungsverhaeltnis = 0.2;
  Lauf_Meldungen(&satz, &rc);
  ASSERT_EQ(rc, STB_LAUF_OK);
  EXPECT_NEAR(satz.As_Biegung[0], A, 1e-12);
  EXPECT_NEAR(satz.As_Biegung[2], 0.2 * A, 1e-12);
  EXPECT_EQ(satz.As_Biegung[1], 0.0);
  EXPECT_EQ(satz.As_Biegung[3], 0.0);
}

}  // namespace
