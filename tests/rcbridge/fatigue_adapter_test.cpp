// The fatigue hook in the section design's serviceability chain: the record's fatigue
// parameters reach the check, and the check's requirement comes back as the increment over the
// reinforcement the chain handed in.
#include <gtest/gtest.h>

#include "rcbridge/check_adapters.h"
#include "rcbridge/fatigue_adapter.h"
#include "rcbridge/reset_fixture.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/section_design.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/wall_strip_record.h"

namespace {

// A tie 30 × 60 cm (h = 60, b = 30), layers 5 cm from both faces, C25/30 and B500 of the wall
// strip, under the alternating states N = 100 and 300 kN; given reinforcement 5 + 5 cm².
class FatigueChain : public rcbridge_test::RcbridgeResetTest {
 protected:
  StbBemessungsSatz satz{};

  void SetUp() override {
    RcbridgeResetTest::SetUp();
    ASSERT_TRUE(Fill_Wandstreifen_C25(&satz));
    satz.Materialsatz.gamma_c = 1.5;
    satz.Materialsatz.gamma_s = 1.15;
    satz.Abmessungen[0] = 60.0;
    satz.Abmessungen[3] = 30.0;
    satz.Bruttoflaeche = 0.18;
    // B500 by its grade index, so that the serviceability chain restores its design values.
    satz.Materialsatz.stahl[0].guete = satz.Materialsatz.stahl[1].guete = 4;
    satz.Rechenmodus = 4;  // serviceability checks of the given reinforcement
    satz.Schwingnachweis_Ein = 1;
    satz.Schwing_Verfahren = 1;                       // simplified: γF,fat = 1
    satz.Schwing_Spannungsschwingbreite[0] = 162.5;  // EN 1992-1-1 Table 6.3N, straight bars
    satz.Schwing_Faktoren[0] = 1.15;                  // γs,fat
    Stb_Laufwerte.Mindestflaechen[0] = Stb_Laufwerte.Mindestflaechen[1] = 5.0;
    ASSERT_EQ(Create_StbLastkombinationen(&satz.Lastkombinationen, 2), -1);
    ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, 2), -1);
    satz.Anzahl_Lastkombinationen = 2;
    satz.Lastkombinationen[0] = {1.0, 100.0, 0.0, {}, 1.0, 0.0, 0.0};
    satz.Lastkombinationen[1] = {1.0, 300.0, 0.0, {}, 1.0, 0.0, 0.0};
  }
  void TearDown() override {
    Free_StbLastkombinationen(&satz);
    Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
    Free_StbMaterialSatz(&satz.Materialsatz);
    RcbridgeResetTest::TearDown();
  }
  int Bemessen() {
    StbQuerschnittKontext kontext{};
    StbQuerschnittKontext* ctx = &kontext;
    Init_StbQuerschnittKontext(ctx);
    EXPECT_EQ(Set_StbQuerschnittKontext(ctx, 0, 60.0, 30.0, 0, 0, 0, 0, 5.0, 5.0, -1.0,
                                        &satz.Materialsatz),
              1);
    return Calc_Querschnittsbemessung(&satz, 0, &ctx, 1, 2);
  }
};

// Layers symmetric about the centroid share N equally: σs = N / (2 · 5 cm²) = 100 and
// 300 MN/m², Δσs = 200 MN/m² against ΔσRsk/γs,fat = 162.5/1.15 = 141.30 MN/m²: each layer is
// raised until 2 As · 14.130 kN/cm² ≥ 200 kN, As ≥ 7.077 cm² (the last raising step adds at
// most 1.5 %). The chain stores the increment over the 5 cm² it handed in.
TEST_F(FatigueChain, RequirementComesBackAsTheIncrement) {
  Connect_Stb_Nachweise();
  ASSERT_NE(Stb_Nachweis_Hooks.Schwingnachweis, nullptr);
  EXPECT_EQ(Bemessen(), 0);
  const double As_erf = 200.0 / (2 * 162.5 / 1.15 / 10);
  EXPECT_NEAR(As_erf, 7.077, 0.001);
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(satz.As_Biegung[j], 5.0);
    EXPECT_GE(satz.As_Ermuedung[j], As_erf - 5.0 - 1e-6) << j;
    EXPECT_LE(satz.As_Ermuedung[j], As_erf * 1.015 - 5.0) << j;
    EXPECT_NEAR(satz.As_Gesamt[j], 5.0 + satz.As_Ermuedung[j], 1e-12);
  }
  // The final range fits: Δσ = 200 kN / (2 As) ≤ 141.30 MN/m².
  const double As = 5.0 + satz.As_Ermuedung[0];
  EXPECT_NEAR(satz.Ergebnis_Schwing[0], 2000.0 / (2 * As), 0.01);
  EXPECT_LE(satz.Ergebnis_Schwing[0], 162.5 / 1.15 + 1e-6);
  // fcd,fat (EN 1992-1-1 (6.76)) with the recommended αcc = 1.0, k1 = 0.85, γc,fat = 1.5,
  // t0 = 28 d (βcc = 1): 0.85 · 1.0 · (1.0 · 25 / 1.5) · (1 − 25/250) = 12.75 MN/m².
  EXPECT_NEAR(satz.Ergebnis_Schwing[3], 12.75, 1e-9);
  // The material set is back at its design values after the chain.
  EXPECT_NEAR(satz.Materialsatz.stahl[0].fyd, 500.0 / 1.15, 1e-9);
}

TEST_F(FatigueChain, DesignModeZeroAndTheUncheckedHook) {
  // `Schwing_Option` 0: the stresses of the given reinforcement only: no increment, the range
  // 200 MN/m² is reported.
  Connect_Stb_Nachweise();
  satz.Schwing_Option = 0;
  EXPECT_EQ(Bemessen(), 0);
  EXPECT_EQ(satz.As_Ermuedung[0], 0.0);
  EXPECT_EQ(satz.As_Ermuedung[1], 0.0);
  EXPECT_NEAR(satz.Ergebnis_Schwing[0], 200.0, 0.01);
  // Without the hook the chain reports "not checked", never a pass.
  Reset_StbNachweisHooks();
  satz.Schwing_Option = 1;
  for (double& a : satz.As_Biegung) a = 0.0;
  satz.As_Summe = 0.0;
  EXPECT_NE(Bemessen(), 0);
  EXPECT_EQ(satz.As_Ermuedung[0], STB_NICHT_GEPRUEFT);
}

// The fatigue block of the record (switch 2) carries the load states; with fewer than two the
// check marks −3.0 and the design fails.
TEST_F(FatigueChain, FatigueBlockAndTooFewStates) {
  Connect_Stb_Nachweise();
  StbLastkombination block[2] = {{1.0, 100.0, 0.0, {}, 1.0, 0.0, 0.0},
                                 {1.0, 300.0, 0.0, {}, 1.0, 0.0, 0.0}};
  satz.Schwingnachweis_Ein = 2;
  satz.Lasten_Schwing.Anzahl = 1;
  satz.Lasten_Schwing.Lastkombinationen = block;
  EXPECT_NE(Bemessen(), 0);
  EXPECT_EQ(satz.As_Ermuedung[0], -3.0);
  EXPECT_EQ(satz.As_Gesamt[0], -1.0);
  satz.Lasten_Schwing.Anzahl = 2;
  for (double& a : satz.As_Biegung) a = 0.0;
  for (double& a : satz.As_Ermuedung) a = 0.0;
  satz.As_Summe = 0.0;
  EXPECT_EQ(Bemessen(), 0);
  EXPECT_GE(satz.As_Ermuedung[0], 2.077 - 1e-6);
  satz.Lasten_Schwing.Lastkombinationen = nullptr;  // not owned by the record
  satz.Lasten_Schwing.Anzahl = 0;
}

// The shear part of the check takes the record's link steel by its grade index, BSt 220/340
// (index 0, f_yk 220 MN/m²) as well as the newer steels; only a record without one (a negative
// index) takes BSt 500.
TEST_F(FatigueChain, TheShearPartTakesTheRecordsLinkSteel) {
  for (const auto& [index, buegelstahl] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 3}, std::pair{13, 13},
                                           std::pair{-1, 2}}) {
    satz.Schub_Index[0] = index;
    SchwingEingabe e{};
    Fill_SchwingEingabe(&satz, &e);
    EXPECT_EQ(e.Buegelstahl, buegelstahl) << index;
  }
}

}  // namespace
