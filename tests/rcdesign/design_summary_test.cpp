// Summary rules of the section design on hand tables: the raise to the per-layer minimum
// areas, the totals with a marked layer, the smallest safety factor, and the
// minimum-reinforcement mode of a call.
#include "rcdesign/design_summary.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include "rcdesign/combination_design.h"
#include "rcdesign/design_run_values.h"

namespace {

class DesignSummary : public rcdesign_test::RcdesignResetTest {
 protected:
  StbBemessungsSatz satz{};
  void SetUp() override {
    RcdesignResetTest::SetUp();
    Init_StbBemessungsSatz(&satz);
  }
  void TearDown() override { Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse); RcdesignResetTest::TearDown(); }
};

TEST_F(DesignSummary, MinimumAreasAndTotals) {
  // Bending 2.0 and 3.0 cm², per-layer minimum areas 2.5 and 2.5: `As_Biegung` 2.5 and 3.0,
  // `As_Biegung_Rechnerisch` 2.0 and 3.0, `As_Summe` 5.5.
  satz.As_Biegung[0] = 2.0;
  satz.As_Biegung[1] = 3.0;
  Stb_Laufwerte.Mindestflaechen[0] = Stb_Laufwerte.Mindestflaechen[1] = 2.5;
  Raise_Mindestflaechen(&satz, 2);
  EXPECT_EQ(satz.As_Biegung[0], 2.5);
  EXPECT_EQ(satz.As_Biegung[1], 3.0);
  EXPECT_EQ(satz.As_Biegung_Rechnerisch[0], 2.0);
  EXPECT_EQ(satz.As_Biegung_Rechnerisch[1], 3.0);
  EXPECT_EQ(satz.As_Summe, 5.5);
  // A crack increment of 0.7 in layer 1: totals 2.5 and 3.7.
  satz.As_Riss[1] = 0.7;
  EXPECT_EQ(Calc_Gesamtbewehrung(&satz, 2), 0);
  EXPECT_EQ(satz.As_Gesamt[0], 2.5);
  EXPECT_NEAR(satz.As_Gesamt[1], 3.7, 1e-12);
  // A layer that cannot be designed is −1 and makes the result 1; the other is still totalled.
  satz.As_Biegung[0] = -1.0;
  EXPECT_EQ(Calc_Gesamtbewehrung(&satz, 2), 1);
  EXPECT_EQ(satz.As_Gesamt[0], -1.0);
  EXPECT_NEAR(satz.As_Gesamt[1], 3.7, 1e-12);
}

// The increments of a check add to `As_Summe` as they arise, layer by layer up to the layers of
// the section; the marks of a check (−1 a layer it cannot design, −5 a check that did not run)
// are no areas. From 5.5 (bending and minimum, above): a crack increment of 0.4 below → 5.9; a
// fatigue increment 0.25/0.1 → 6.25; the stress check's −1.0 below and 0.3 above → 6.55; a
// fourth layer's value of a two-layer section is not counted; a check that did not run (−5)
// adds nothing.
TEST_F(DesignSummary, CheckIncrementsAddToTheTotal) {
  satz.As_Summe = 5.5;
  struct Fall {
    double zuwachs[4];
    int n_lagen;
    double summe;
  } faelle[] = {
      {{0.4, 0.0, 0.0, 0.0}, 2, 5.9},
      {{0.25, 0.1, 0.0, 0.0}, 2, 6.25},
      {{-1.0, 0.3, 0.0, 0.0}, 2, 6.55},
      {{0.0, 0.0, 0.0, 7.0}, 2, 6.55},
      {{-5.0, 0.0, 0.0, 0.0}, 4, 6.55},
      {{0.5, 0.5, 0.5, 0.5}, 4, 8.55},
  };
  for (const Fall& f : faelle) {
    Add_Nachweis_Zuwachs(&satz, f.zuwachs, f.n_lagen);
    EXPECT_NEAR(satz.As_Summe, f.summe, 1e-12) << f.summe;
  }
}

TEST_F(DesignSummary, SmallestSafetyFactor) {
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, 3), -1);
  StbKombinationsErgebnis* r = satz.Kombinationsergebnisse;
  // Every factor between 0.999 and 1.0: result 0 and 1.0 stored.
  r[0].Sicherheit = 0.9995;
  r[1].Sicherheit = 1.2;
  r[2].Sicherheit = 0.0;  // not above 0.001: not counted
  EXPECT_EQ(Set_Sicherheit_Min(&satz, 3), 0);
  EXPECT_EQ(satz.Sicherheit_Min, 1.0);
  r[0].Sicherheit = 0.98;
  EXPECT_EQ(Set_Sicherheit_Min(&satz, 3), 1);
  EXPECT_EQ(satz.Sicherheit_Min, 0.98);
  // None above 0.001: 1e6 stays, result 1.
  r[0].Sicherheit = r[1].Sicherheit = -1.0;
  EXPECT_EQ(Set_Sicherheit_Min(&satz, 3), 1);
  EXPECT_EQ(satz.Sicherheit_Min, 1e6);
}

TEST_F(DesignSummary, MinimumModeIsTheTruncatedValue) {
  // A newer standard in Rechenmodus 0: `Mindestbewehrung` 0.8 gives mode 0, 1.0 mode 1, 2.7
  // mode 2; plain concrete none.
  StbQuerschnittKontext ctx{};
  Init_StbQuerschnittKontext(&ctx);
  satz.Materialsatz.neu = 1;
  StbQuerschnittsLauf lauf{};
  for (auto [wert, modus] : {std::pair{0.8, 0}, std::pair{1.0, 1}, std::pair{2.7, 2}}) {
    satz.Mindestbewehrung = wert;
    Init_StbQuerschnittsLauf(&lauf, &satz, &ctx, nullptr, 1, 2);
    EXPECT_EQ(lauf.mindest_modus, modus) << wert;
  }
  Stb_Laufwerte.Unbewehrt = 1;
  Init_StbQuerschnittsLauf(&lauf, &satz, &ctx, nullptr, 1, 2);
  EXPECT_EQ(lauf.mindest_modus, 0);
}

}  // namespace
