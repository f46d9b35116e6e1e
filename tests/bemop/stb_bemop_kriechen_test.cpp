// Whether the option page computed a member's creep coefficient and shrinkage strain, as the
// wall's calculation asks it without any page: the compute boxes stored per set, each value
// counted only while the present inputs still give it to the places the report prints, and the
// inputs as the report names them.
#include <gtest/gtest.h>

#include "bemop/reset_fixture.h"
#include "bemop/stb_bemop_kriechen.h"
#include "standards/creep_shrinkage.h"
#include "standards/norm_codes.h"

namespace {

class KriechBerechnungTest : public bemop_test::BemopResetTest {};

TEST_F(KriechBerechnungTest, WithoutStoredBoxesNothingCountsAsComputed) {
  Get_Kriech_Teilform() = {3, 30.0, 20.0, 14.0};
  const KriechBerechnung k = Get_Kriech_Berechnung(BEMOP_SEITE_EC, 3.0, -0.5, 38.0, 30.0);
  EXPECT_EQ(k.phi, 0);
  EXPECT_EQ(k.eps_cs, 0);
  EXPECT_EQ(k.eingaben.zement_klasse, 3);
  EXPECT_DOUBLE_EQ(k.eingaben.luftfeuchte, 40.0) << "the humidity is kept within 40 ... 100 %";
  EXPECT_DOUBLE_EQ(k.eingaben.h0, 20.0);
  EXPECT_DOUBLE_EQ(k.eingaben.t0, 14.0);
}

TEST_F(KriechBerechnungTest, ValueCountsWhileTheInputsGiveItToThePrintedPlaces) {
  Get_Kriech_Teilform() = {2, 40.0, 15.0, 28.0};
  Get_Kriech_Berechnen_Gesichert(BEMOP_SEITE_EC) = {1, 1};
  // EN 1992-1-1 Annex B, RH 40 %, h0 = 150 mm, t0 = 28 d, fcm = 28 MN/m², cement 42.5 N:
  // φ_RH = 1 + 0.6 / (0.1 · 150^(1/3)) = 2.1292; β(fcm) = 5.3 / √(fcm / 10) = 3.1673 (the
  // library's form of (B.4)); β(t0) = 1 / (0.1 + 28^0.2) = 0.48845; β_H = 1.5 · 150 + 250 = 475;
  // β_c(∞) = (25522 / 25997)^0.3 = 0.99448; φ = 2.1292 · 3.1673 · 0.48845 · 0.99448 = 3.2760.
  Set_Kriech_Norm(BEMOP_SEITE_EC);
  const double phi = Calc_Kriechzahl(40.0, 2, 150.0, 28.0, KRIECH_T_UNENDLICH, 28.0);
  const double eps = Calc_Schwindmass(40.0, 2, 150.0, 0.0, KRIECH_T_UNENDLICH, 28.0, 20.0);
  ASSERT_NEAR(phi, 3.2760, 5e-4);
  ASSERT_LT(eps, 0.0);
  Set_Kriech_Norm(BEMOP_SEITE_DIN);

  struct Fall {
    const char* was;
    double phi, eps;
    int phi_berechnet, eps_berechnet;
  };
  const Fall faelle[] = {
      {"both as computed", phi, eps, 1, 1},
      {"within the printed places (0.0005, 0.0005 per mille)", phi + 0.0004, eps - 0.0004, 1, 1},
      {"phi typed over", phi + 0.0006, eps, 0, 1},
      {"eps_cs typed over", phi, eps + 0.0006, 1, 0},
  };
  for (const Fall& f : faelle) {
    const KriechBerechnung k = Get_Kriech_Berechnung(BEMOP_SEITE_EC, f.phi, f.eps, 28.0, 20.0);
    EXPECT_EQ(k.phi, f.phi_berechnet) << f.was;
    EXPECT_EQ(k.eps_cs, f.eps_berechnet) << f.was;
  }
  EXPECT_EQ(Get_Kriech_Norm(), BEMOP_SEITE_DIN) << "the standard of the forms is left as it was";

  // The other set's boxes are its own, and only a ticked box counts.
  KriechBerechnung k = Get_Kriech_Berechnung(BEMOP_SEITE_DIN, phi, eps, 28.0, 20.0);
  EXPECT_EQ(k.phi + k.eps_cs, 0);
  Get_Kriech_Berechnen_Gesichert(BEMOP_SEITE_EC) = {0, 1};
  k = Get_Kriech_Berechnung(BEMOP_SEITE_EC, phi, eps, 28.0, 20.0);
  EXPECT_EQ(k.phi, 0);
  EXPECT_EQ(k.eps_cs, 1);

  // The library's reset forgets inputs and boxes.
  Reset_Bemop_State();
  EXPECT_DOUBLE_EQ(Get_Kriech_Teilform().luftfeuchte, 50.0);
  EXPECT_EQ(Get_Kriech_Berechnen_Gesichert(BEMOP_SEITE_EC).eps_cs, 0);
}

}  // namespace
