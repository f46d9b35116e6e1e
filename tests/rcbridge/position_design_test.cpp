// The second entry of the design bridge (mode 1): a position of another member kind, a
// rectangular strip whose force sets are plate components, filled by
// `Fill_StbBemessungsSatz_Position` and `Fill_StbLastkombinationen_Position` and expanded by the
// design run into the strips of an orthogonal net; its refusals byte for byte.
#include "wall_fixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "rcbridge/record_filler.h"

namespace {

// The messages of one call (CP850 bytes).
std::string Meldungen(const std::function<void()>& aufruf) {
  std::FILE* f = std::tmpfile();
  if (f == nullptr) return "tmpfile failed";
  Stb_Meldungen = f;
  aufruf();
  Stb_Meldungen = nullptr;
  std::rewind(f);
  char text[300] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  return std::string(text, n);
}

class PositionDesign : public WallBridge {
 protected:
  void SetUp() override {
    WallBridge::SetUp();
    Freier_Stahl(op);
    op.achsabstand_3 = op.achsabstand_4 = 5.0;
  }
};

TEST_F(PositionDesign, PlateMomentsGiveTheSectionDesignOfTheSameMoment) {
  // DIN 1045-1 (check code 31), C25/30, B500, h = 30 cm, d = 25 cm in both directions, b = 1 m,
  // no minimum reinforcement. Hand values of the section design (issue cases, see the wall's
  // test): M = 100 kNm/m → 9.807 cm²/m on the tension face, M = −50 → 4.751 on the other.
  // An orthogonal net along x and y after EC 2 (sandwich rule for slabs): mx alone gives the
  // first direction's strips m1+ = mx (lower face) and m1− = 0, my alone the second's.
  //   sets       | lower 1 | upper 1 | lower 2 | upper 2 | the position's faces
  //   mx = 100   | 9.807   | 0       | 0       | 0       | lower 9.807, upper 0
  //   mx = −50   | 0       | 4.751   | 0       | 0       | lower 0, upper 4.751
  //   my = 100   | 0       | 0       | 9.807   | 0       | lower 9.807 (second direction)
  struct Fall {
    Schnittgroessensatz satz;
    double lagen[4];
    double unten, oben;
  };
  const Fall faelle[] = {{{100.0, 0.0, 0.0, {}}, {9.807, 0, 0, 0}, 9.807, 0.0},
                         {{-50.0, 0.0, 0.0, {}}, {0, 4.751, 0, 0}, 0.0, 4.751},
                         {{0.0, 100.0, 0.0, {}}, {0, 0, 9.807, 0}, 9.807, 0.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.satz.N + 10.0 * f.satz.V);
    ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, &f.satz, &erg), STB_BRUECKE_OK);
    const StbBemessungsSatz& satz = AktiverBemessungsSatz;
    EXPECT_EQ(satz.Querschnittstyp, 5);
    EXPECT_EQ(satz.Anzahl_LastkombinationenErweitert, 1);
    EXPECT_EQ(satz.Anzahl_Lastkombinationen, 4);  // one strip per direction and face
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(satz.As_Biegung[j], f.lagen[j], 0.003 * f.lagen[j] + 1e-9) << j;
    EXPECT_NEAR(erg.As_unten, f.unten, 0.003 * f.unten + 1e-9);
    EXPECT_NEAR(erg.As_oben, f.oben, 0.003 * f.oben + 1e-9);
    EXPECT_EQ(erg.Flags & STB_ERG_FEHLER, 0);
  }
}

TEST_F(PositionDesign, SameRequiredReinforcementAsTheWallsSectionDesign) {
  // The wall's entry (mode 0) designs the section for M = 100 and N = 0; the position with
  // mx = 100 kNm/m must give the same lower face (and nothing on the upper one).
  // By hand (DIN 1045-1, parabola-rectangle, εc2u = −3.5 ‰: αR = 0.8095, ka = 0.4160;
  // fcd = 0.85 · 25 / 1.5 = 14.167, fyd = 434.78 MN/m², b = 1 m, d = 0.25 m):
  // αR b x fcd (d − ka x) = 0.100 MNm gives x = 0.03718 m, ξ = 0.1487, εs = 20.03 ‰ and
  // As = αR b x fcd / fyd = 9.80664 cm².
  // The two designs differ in their x/d limit only: the plate takes 0.45 (DIN 1045-1, 8.2 (3)),
  // the wall the one of the yield strain, 3.5 / (3.5 + 2.174) = 0.617. At ξ = 0.149 neither
  // acts, but the steel strain at the limit (4.28 ‰ against 2.17 ‰) is where the search of the
  // strain plane starts its grid, so the two searches stop at slightly different points within
  // their tolerance (1.8e-5 cm² apart): the same reinforcement within 1e-4 cm², each within
  // 2e-4 cm² of the hand value.
  const Schnittgroessensatz wand[1] = {{0.0, 0.0, 100.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, wand, &erg), STB_BRUECKE_OK);
  const double unten = erg.As_unten, oben = erg.As_oben;
  EXPECT_NEAR(AktiverBemessungsSatz.Materialsatz.xd_grenze, 3.5 / (3.5 + 500.0 / 1.15 / 200.0), 1e-9);
  EXPECT_NEAR(unten, 9.80664, 2e-4);
  const Schnittgroessensatz platte[1] = {{100.0, 0.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, platte, &erg), STB_BRUECKE_OK);
  EXPECT_DOUBLE_EQ(AktiverBemessungsSatz.Materialsatz.xd_grenze, 0.45);
  EXPECT_NEAR(erg.As_unten, 9.80664, 2e-4);
  EXPECT_NEAR(erg.As_unten, unten, 1e-4);
  EXPECT_NEAR(erg.As_oben, oben, 1e-9);
}

// The shear design's lever arm limit takes each layer's concrete cover c_v,l, its axis distance
// less half its bar diameter (DIN 1045-1, 10.3.4 (2)), for a position's four layers as for the
// wall's two: upper 5.0 − 1.2/2 = 4.4, lower 4.0 − 1.6/2 = 3.2, the second direction's upper
// 6.0 − 1.0/2 = 5.5 and lower 3.0 − 0.8/2 = 2.6 cm (in the order lower, upper per direction).
TEST_F(PositionDesign, EachLayerGivesTheShearDesignItsCover) {
  op.din_schubbemessung = 1;
  op.achsabstand_1 = 5.0;
  op.achsabstand_2 = 4.0;
  op.achsabstand_3 = 6.0;
  op.achsabstand_4 = 3.0;
  op.din_ds_1 = 16.0;
  op.din_ds_2 = 8.0;
  op.din_ds_3 = 12.0;
  op.din_ds_4 = 10.0;
  const Schnittgroessensatz platte[1] = {{50.0, 0.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, platte, &erg), STB_BRUECKE_OK);
  const StbBemessungsSatz& satz = AktiverBemessungsSatz;
  ASSERT_NE(satz.Schubbemessung_Ein, 0);
  EXPECT_NEAR(satz.Schub_cv_l[0], 3.2, 1e-6);
  EXPECT_NEAR(satz.Schub_cv_l[1], 4.4, 1e-6);
  EXPECT_NEAR(satz.Schub_cv_l[2], 2.6, 1e-6);
  EXPECT_NEAR(satz.Schub_cv_l[3], 5.5, 1e-6);
}

TEST_F(PositionDesign, RefusalsOfAPlainConcreteMember) {
  const Schnittgroessensatz s[1] = {{10.0, 0.0, 0.0, {}}};
  op.din_unbewehrt = 1;
  // Fire design asked for.
  op.din_brand_option = 1;
  int rc = -1;
  EXPECT_EQ(Meldungen([&] { rc = Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg); }),
            " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n");
  EXPECT_EQ(rc, STB_BRUECKE_FEHLER);
  op.din_brand_option = 0;
  // A given reinforcement in any of the four layers (here the second direction's lower one).
  for (double* lage : {&op.grundbew_1, &op.grundbew_4}) {
    *lage = 0.0011;
    EXPECT_EQ(Meldungen([&] { rc = Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg); }),
              " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n");
    EXPECT_EQ(rc, STB_BRUECKE_FEHLER);
    *lage = 0.0;
  }
  // 0.001 is no reinforcement: the member is designed as plain concrete (in the principal
  // directions), and a plate in bending without compression cannot be plain: the section
  // design fails with its own text, not with a refusal of the filler.
  op.grundbew_4 = 0.001;
  EXPECT_EQ(Meldungen([&] { rc = Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg); }),
            " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n");
  EXPECT_EQ(AktiverBemessungsSatz.Bemessungsart, 4);
  EXPECT_EQ(AktiverBemessungsSatz.Anzahl_Bewehrungsrichtungen, 3);
  EXPECT_EQ(rc, STB_BRUECKE_FEHLER);
  EXPECT_TRUE(erg.Flags & STB_ERG_FEHLER);
}

TEST_F(PositionDesign, WhatThePositionEntryDoesNotServe) {
  const Schnittgroessensatz s[1] = {{100.0, 0.0, 0.0, {}}};
  // Crack and stress calls whose check is off in the position's options: not checked, never a
  // pass.
  for (int code : {32, 34, 42, 44}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Calc_Stahlbeton_Bemessung(1, code, 0, &pos, 1, s, &erg),
              STB_BRUECKE_NICHT_GEPRUEFT);
    EXPECT_EQ(erg.Flags, STB_ERG_NICHT_GEPRUEFT);
  }
}

// Member code 8 gives N, V and M as the membrane forces nx, ny, nxy of a plate in membrane
// action (kind 6); a set's fourth component makes the slab components membrane forces too.
TEST_F(PositionDesign, MembraneForcesOfMemberCode8AndOfAFourthComponent) {
  // nx = 500 kN/m (tension) alone, orthogonal net after EC 2: n1 = 500, n2 = 0 (strips
  // (500, 0) and (0, 0)). Centric tension on two equal layers (d1 = d2 = 5 cm), free B500:
  // fyd = 500 / 1.15 = 434.78 MN/m², As = 500 / 43.478 = 11.50 cm²/m, 5.75 on each face.
  const double As_Flaeche = 0.5 * 500.0 / (500.0 / 1.15 / 10.0);
  struct Fall {
    int position;
    Schnittgroessensatz satz;
  };
  const Fall faelle[] = {{8, {500.0, 0.0, 0.0, {}}}, {-1, {500.0, 0.0, 0.0, {1.0, 0.0, 0.0}}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.position);
    pos.Position = f.position;
    ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, &f.satz, &erg), STB_BRUECKE_OK);
    const StbBemessungsSatz& satz = AktiverBemessungsSatz;
    EXPECT_EQ(satz.Querschnittstyp, 6);
    const StbLastkombinationErweitert& L = satz.LastkombinationenErweitert[0];
    EXPECT_EQ(L.Kraefte[0], 0.0);  // the first triple moved into the second
    EXPECT_EQ(L.Kraefte[3], 500.0);
    EXPECT_EQ(satz.Anzahl_Lastkombinationen, 2);
    EXPECT_NEAR(satz.Lastkombinationen[0].N, 500.0, 1e-9);
    EXPECT_NEAR(erg.As_unten, As_Flaeche, 0.003 * As_Flaeche);
    EXPECT_NEAR(erg.As_oben, As_Flaeche, 0.003 * As_Flaeche);
  }
  // Another member without a fourth component: the set is a slab moment mx = 50.
  pos.Position = -1;
  const Schnittgroessensatz platte[1] = {{50.0, 0.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, platte, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Querschnittstyp, 5);
  // Member code 8 with N, V, M all within 0.002 of zero: one empty slab item.
  pos.Position = 8;
  const Schnittgroessensatz leer[1] = {{0.001, 0.001, 0.001, {}}};
  ASSERT_EQ(Copy_Bemessungsoptionen_Position(1, 31, &pos), 0);
  StbBemessungsSatz& satz = AktiverBemessungsSatz;
  ASSERT_EQ(Create_StbLastkombinationen(&satz.Lastkombinationen, 1), -1);
  EXPECT_EQ(Fill_StbLastkombinationen_Position(31, nullptr, 1, leer, 0, &satz), 0);
  EXPECT_EQ(satz.Anzahl_LastkombinationenErweitert, 1);
  EXPECT_EQ(satz.Querschnittstyp, 5);
}

// A position with a T-section is a member under the set's N, V and M, not a plate strip.
TEST_F(PositionDesign, TSectionIsDesignedAsAMember) {
  // DIN 1045-1 (code 31), C25/30 (fcd = 0.85 · 25 / 1.5 = 14.167 MN/m²), free B500
  // (fyd = 434.78): h = 60 cm, flange 100 × 15 cm, web 30 cm, d = 55 cm; M = 200 kNm.
  // Parabola-rectangle block with εs = 25 ‰: εc = 1.960 ‰ (αR = εc/2 − εc²/12 = 0.65987,
  // ka = (8 − εc) / (4 (6 − εc)) = 0.37376), ξ = 1.960 / 26.960 = 0.07270, x = 4.00 cm within the
  // flange; Fc = αR ξ b d fcd = 373.79 kN, z = d (1 − ka ξ) = 53.51 cm, Fc z = 200.0 kNm;
  // As = 373.79 / 43.478 = 8.597 cm² on the lower face, nothing on the upper one.
  pos.u = 2;
  pos.Dicke = 60.0;            // depth
  pos.Breite = 15.0;           // flange thickness
  pos.Abmessungen[0] = 30.0;   // web width
  pos.Abmessungen[1] = 100.0;  // flange width
  const Schnittgroessensatz s[1] = {{0.0, 0.0, 200.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  const StbBemessungsSatz& satz = AktiverBemessungsSatz;
  EXPECT_EQ(satz.Querschnittstyp, 1);
  EXPECT_EQ(satz.Anzahl_Lastkombinationen, 1);
  EXPECT_NEAR(satz.Bruttoflaeche, (30.0 * 45.0 + 15.0 * 100.0) * 1e-4, 1e-12);
  EXPECT_NEAR(erg.As_unten, 8.597, 0.003 * 8.597);
  EXPECT_NEAR(erg.As_oben, 0.0, 1e-9);
  // The wall's entry designs the same T-section under the same forces alike.
  const double unten = erg.As_unten;
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_NEAR(erg.As_unten, unten, 1e-9);
  // A full circle (diameter 40 cm) under N = −200 kN, M = 150 kNm: as the wall's entry designs
  // the same section under the same forces (symmetric layout of a circle).
  pos.u = 4;
  pos.Dicke = 40.0;
  pos.Breite = 0.0;
  const Schnittgroessensatz k[1] = {{-200.0, 0.0, 150.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, k, &erg), STB_BRUECKE_OK);
  const double kreis = erg.As_unten + erg.As_oben;
  EXPECT_GT(kreis, 0.0);
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, k, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Querschnittstyp, 3);
  EXPECT_NEAR(erg.As_unten + erg.As_oben, kreis, 1e-9);
  // Plain concrete: its resistance is that of a rectangular strip, so a circle is refused.
  op.din_unbewehrt = 1;
  EXPECT_EQ(Meldungen([&] { Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, k, &erg); }),
            " Abbruch: unbewehrter Querschnitt nur als Rechteck !\n");
  EXPECT_TRUE(erg.Flags == 0 || (erg.Flags & STB_ERG_FEHLER));
  op.din_unbewehrt = 0;
  // A position without a section (selector 5) or an unknown one is refused.
  for (int u : {5, 7}) {
    pos.u = u;
    EXPECT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_FEHLER) << u;
  }
}

// The crack and stress checks of a position run on the strips of both directions; a face
// sums its layers of both directions: the given areas (the position's upper and lower areas
// for the first direction, `Weitere` for the second) and the increments of the checks.
class PositionChecks : public PositionDesign {
 protected:
  void SetUp() override {
    PositionDesign::SetUp();
    pos.As_oben = 5.0;
    pos.As_unten = 5.0;
    pos.Weitere[0] = 3.0;  // second direction, upper face
    pos.Weitere[1] = 4.0;  // second direction, lower face
  }
  // The same forces on the wall's strip (mode 0) with the given areas of one direction.
  KellerwandStbErgebnis Wand(int code, double M, double unten, double oben) {
    KellerwandStbPosition p = pos;
    p.As_unten = unten;
    p.As_oben = oben;
    p.Weitere[0] = p.Weitere[1] = 0.0;
    KellerwandStbErgebnis e{};
    const Schnittgroessensatz s[1] = {{0.0, 0.0, M, {}}};
    EXPECT_EQ(Calc_Stahlbeton_Bemessung(0, code, 0, &p, 1, s, &e), STB_BRUECKE_OK);
    return e;
  }
};

TEST_F(PositionChecks, StressCheckSumsBothDirectionsOfEachFace) {
  // EN 1992-1-1 (code 44), limits far away: no increment. mx = 30 kNm/m on the first
  // direction: the lower steel stress is the wall's of M = 30 with 5 cm²/m; by hand (cracked,
  // linear, αe = 200000 / 31000 = 6.45, ρ = 5 / (100 · 25) = 0.002): ξ = 0.148, x = 3.71 cm,
  // z = 25 − 3.71 / 3 = 23.76 cm, σs = 0.030 / (5e-4 · 0.2376) = 252.5 MN/m².
  // Faces: lower 5 + 4 = 9, upper 5 + 3 = 8 cm²/m.
  op.ec_spannungsnachweis = 1;
  op.ec_zul_sigma_c = 100.0;
  op.ec_zul_sigma_s = 1000.0;
  const Schnittgroessensatz s[1] = {{30.0, 0.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 44, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Querschnittstyp, 5);
  EXPECT_NEAR(erg.As_unten, 9.0, 1e-9);
  EXPECT_NEAR(erg.As_oben, 8.0, 1e-9);
  EXPECT_EQ(erg.Spannung_Zuwachs, 0.0);
  const KellerwandStbErgebnis wand = Wand(44, 30.0, 5.0, 5.0);
  EXPECT_NEAR(erg.Spannung[0], wand.Spannung[0], 1e-6);
  EXPECT_NEAR(erg.Spannung[0], 252.5, 0.03 * 252.5);
}

TEST_F(PositionChecks, StressIncrementsOfTheSecondDirection) {
  // σs ≤ 200 MN/m² (EN 1992-1-1, code 44): my = 30 kNm/m on the second direction (lower
  // layer 4 cm²/m) needs an increment; it is the wall's increment of M = 30 on 4 cm²/m (the
  // same section: d = 25 cm in both directions). Roughly σs = 0.030 / (4e-4 · 0.237) = 316
  // MN/m² → As ≈ 4 · 316 / 200 = 6.3 cm²/m, so the increment lies near 2.3.
  op.ec_spannungsnachweis = 1;
  op.ec_zul_sigma_c = 100.0;
  op.ec_zul_sigma_s = 200.0;
  const Schnittgroessensatz s[1] = {{0.0, 30.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 44, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  const double lage = AktiverBemessungsSatz.As_Spannung[2];
  const KellerwandStbErgebnis wand = Wand(44, 30.0, 4.0, 3.0);
  const double zuwachs = wand.As_unten - 4.0;
  EXPECT_GT(zuwachs, 1.5);
  EXPECT_LT(zuwachs, 3.0);
  EXPECT_NEAR(lage, zuwachs, 1e-6);
  EXPECT_NEAR(erg.Spannung_Zuwachs, zuwachs, 1e-6);
  EXPECT_NEAR(erg.As_unten, 5.0 + 4.0 + zuwachs, 1e-6);
  EXPECT_NEAR(erg.As_oben, 8.0, 1e-9);
}

TEST_F(PositionChecks, AStressCheckThatCannotHoldFailsTheFaces) {
  // σc ≤ 0.1 MN/m² cannot be reached by adding steel (my = 30 kNm/m compresses the concrete
  // of the second direction far beyond it): the check fails, and so do both faces.
  op.ec_spannungsnachweis = 1;
  op.ec_zul_sigma_c = 0.1;
  op.ec_zul_sigma_s = 1000.0;
  const Schnittgroessensatz s[1] = {{0.0, 30.0, 0.0, {}}};
  EXPECT_EQ(Calc_Stahlbeton_Bemessung(1, 44, 0, &pos, 1, s, &erg), STB_BRUECKE_FEHLER);
  EXPECT_TRUE(erg.Flags & STB_ERG_FEHLER);
  EXPECT_EQ(erg.As_unten, -1.0);
  EXPECT_EQ(erg.As_oben, -1.0);
  EXPECT_EQ(erg.Spannung_Zuwachs, -1.0);
}

// A circular column as a position (diameter 40 cm, bars at 5 cm from the face: ρ = 15 cm) with
// the stress check: 10 cm² given on the ring, N = 200 kN with M = 6 kNm stretch every bar. By
// hand (EN 1992-1-1, 7.2 (5), cracked section: the bars alone carry N and M) the most stretched
// bar holds σs = N / As + M ρ / (As ρ² / 2) = (200 + 2 · 600 / 15) / As = 280 / As kN/cm²:
// 280 MN/m² on 10 cm² > 250, raised in steps of 1.0 cm² to 11 (254.5) and 12 cm² (233.3).
TEST_F(PositionChecks, StressCheckOfACircularColumn) {
  op.ec_spannungsnachweis = 1;
  op.ec_zul_sigma_c = 100.0;
  op.ec_zul_sigma_s = 250.0;
  pos.u = 4;
  pos.Dicke = 40.0;
  pos.Breite = 0.0;
  pos.As_unten = 10.0;
  pos.As_oben = 0.0;
  pos.Weitere[0] = pos.Weitere[1] = 0.0;
  const Schnittgroessensatz s[1] = {{200.0, 0.0, 6.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 44, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_EQ(AktiverBemessungsSatz.Querschnittstyp, 3);
  EXPECT_NEAR(erg.Spannung_Zuwachs, 2.0, 1e-9);
  EXPECT_NEAR(erg.As_unten, 12.0, 1e-9);
  EXPECT_NEAR(erg.Spannung[0], 2800.0 / 12, 0.001 * 2800 / 12);
}

TEST_F(PositionChecks, CrackCheckOfTheSecondDirection) {
  // EN 1992-1-1 (code 42), wk = 0.3 mm, bars of 12 mm, cracks under load only (no restraint):
  // my = 40 kNm/m on the second direction (lower layer 4 cm²/m, σs ≈ 0.040 / (4e-4 · 0.235)
  // = 425 MN/m²) needs more steel. The plate's strips are its own crack combinations, taken as
  // given; the wall's are its service combinations, also taken as given, so the reference is
  // the wall's increment of M = 40 on 4 cm²/m. The first direction carries nothing.
  op.ec_rissnachweis = 1;
  op.ec_erstriss_zwang = 3;
  op.ec_wk = 0.3;
  op.ec_ds_1 = op.ec_ds_2 = op.ec_ds_3 = op.ec_ds_4 = 12.0;
  const Schnittgroessensatz s[1] = {{0.0, 40.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 42, 0, &pos, 1, s, &erg), STB_BRUECKE_OK);
  EXPECT_TRUE(erg.Flags & STB_ERG_RISS);
  double z[4];
  for (int j = 0; j < 4; ++j) z[j] = AktiverBemessungsSatz.As_Riss[j];
  const KellerwandStbErgebnis wand = Wand(42, 40.0, 4.0, 3.0);
  EXPECT_GT(z[2], 1.0);
  EXPECT_EQ(z[0], 0.0);
  EXPECT_NEAR(z[2], wand.As_unten - 4.0, 1e-6);
  EXPECT_NEAR(erg.As_unten, 5.0 + 4.0 + z[0] + z[2], 1e-9);
  EXPECT_NEAR(erg.As_oben, 5.0 + 3.0 + z[1] + z[3], 1e-9);
  EXPECT_NEAR(erg.Riss_Zuwachs, std::max({z[0], z[1], z[2], z[3]}), 1e-12);
}

}  // namespace
