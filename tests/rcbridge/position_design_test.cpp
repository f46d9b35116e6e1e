// The second entry of the design bridge (mode 1): a position of another member kind, a
// rectangular strip whose force sets are plate components, filled by
// `Fill_StbBemessungsSatz_Position` and `Fill_StbLastkombinationen_Position` and expanded by the
// design run into the strips of an orthogonal net; its refusals byte for byte.
#include "wall_fixture.h"

#include <cstdio>
#include <functional>
#include <string>

#include "rcbridge/record_filler.h"

namespace {

// The free steel B500 with a horizontal top branch (fyk = ftk = 500 MN/m², εsu = 25 ‰), so
// that the hand values of the parabola-rectangle block hold.
void Freier_Stahl(StbBemop& op) {
  const int frei = Stahl_Position(" frei");
  ASSERT_GE(frei, 0);
  op.din_stahl_pos = op.ec_stahl_pos = frei;
  op.din_fyk = op.din_ftk = op.din_stahl2_fyk = op.din_stahl2_ftk = 500.0;
  op.din_eps_su = op.din_stahl2_eps_su = 25.0;
  op.din_es = op.din_stahl2_es = 200000.0;
}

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
  const Schnittgroessensatz wand[1] = {{0.0, 0.0, 100.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(0, 31, 0, &pos, 1, wand, &erg), STB_BRUECKE_OK);
  const double unten = erg.As_unten, oben = erg.As_oben;
  EXPECT_NEAR(unten, 9.807, 0.003 * 9.807);
  const Schnittgroessensatz platte[1] = {{100.0, 0.0, 0.0, {}}};
  ASSERT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, platte, &erg), STB_BRUECKE_OK);
  EXPECT_NEAR(erg.As_unten, unten, 1e-9);
  EXPECT_NEAR(erg.As_oben, oben, 1e-9);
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
  // A section other than the rectangular strip.
  pos.u = 2;
  EXPECT_EQ(Calc_Stahlbeton_Bemessung(1, 31, 0, &pos, 1, s, &erg), STB_BRUECKE_FEHLER);
  pos.u = 1;
  // Crack and stress checks of a position: not checked, never a pass.
  op.din_rissnachweis = op.din_spannungsnachweis = 1;
  for (int code : {32, 34, 42, 44}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Calc_Stahlbeton_Bemessung(1, code, 0, &pos, 1, s, &erg),
              STB_BRUECKE_NICHT_GEPRUEFT);
    EXPECT_EQ(erg.Flags, STB_ERG_NICHT_GEPRUEFT);
  }
}

}  // namespace
