// Options copy into the option buffers, the design code of a check code, the second-order
// eccentricity and the skew-net value.
#include "wall_fixture.h"

#include <cmath>
#include <numbers>

#include "rcbridge/member_option_copy.h"

namespace {

TEST(DesignCode, OfTheCheckCodes) {
  EXPECT_EQ(Get_Bemessungscode(31), 1);
  EXPECT_EQ(Get_Bemessungscode(41), 4);
  EXPECT_EQ(Get_Bemessungscode(62), 2);
  EXPECT_EQ(Get_Bemessungscode(91), 21);
  EXPECT_EQ(Get_Bemessungscode(1), 0);
  EXPECT_EQ(Get_Bemessungscode(36), 0);
}

TEST_F(WallBridge, MemberOptionsLandInTheSlotsThatTheLookUpsRead) {
  float w[BEMOPT_WERTE_ANZAHL] = {};
  EXPECT_EQ(Copy_Bemessungsparameter_Stab(nullptr, &op, 4), 1);
  EXPECT_EQ(Copy_Bemessungsparameter_Stab(w, nullptr, 4), 1);
  // Eurocode: key 35 (concrete position) at 119, key 38 marked "plain concrete" as −1.1.
  op.ec_unbewehrt = 1;
  op.ec_mindestbew = 2;
  op.ec_wk = 0.25;
  ASSERT_EQ(Copy_Bemessungsparameter_Stab(w, &op, 4), 0);
  EXPECT_EQ(static_cast<int>(Get_Bemessungsoption_Wert(w, 4, 35)), op.ec_beton_pos);
  EXPECT_FLOAT_EQ(w[119], static_cast<float>(op.ec_beton_pos) + 0.1f);
  EXPECT_LT(Get_Bemessungsoption_Wert(w, 4, 38), -0.1);
  EXPECT_FLOAT_EQ(static_cast<float>(Get_Bemessungsoption_Wert(w, 4, 59)), 0.25f);
  // DIN 1045-1: the DIN 1045-1 indices themselves; the minimum reinforcement mode 2 stays.
  float d[BEMOPT_WERTE_ANZAHL] = {};
  op.din_mindestbew = 2;
  op.din_unbewehrt = 0;
  ASSERT_EQ(Copy_Bemessungsparameter_Stab(d, &op, 1), 0);
  EXPECT_EQ(static_cast<int>(std::trunc(d[38])), 2);
  EXPECT_EQ(static_cast<int>(std::trunc(d[35])), op.din_beton_pos);
  // DIN 1045 (7.88): its own index 25 for key 35.
  float a[BEMOPT_WERTE_ANZAHL] = {};
  op.d88_beton_pos = 3;
  ASSERT_EQ(Copy_Bemessungsparameter_Stab(a, &op, 0), 0);
  EXPECT_EQ(static_cast<int>(Get_Bemessungsoption_Wert(a, 0, 35)), 3);
}

TEST_F(WallBridge, WallOptionsCopyOfTheSection) {
  ASSERT_EQ(Copy_Bemessungsoptionen_Wand(0, 41, &pos), 0);
  int* s = nullptr;
  float* w = nullptr;
  ASSERT_EQ(Get_Bemessungsoptionen_Puffer(0, &s, &w), 1);
  EXPECT_EQ(s[0], 3);
  EXPECT_EQ(s[5], 1);
  EXPECT_EQ(s[7], -1);
  EXPECT_EQ(w[1], 30.0f);   // depth
  EXPECT_EQ(w[0], 100.0f);  // strip width
  EXPECT_EQ(w[41], 5.0f);
  EXPECT_EQ(w[42], 5.0f);
  // The wall's options hold per face a vertical and a horizontal value (1 outer vertical,
  // 2 outer horizontal, 3 inner vertical, 4 inner horizontal): the upper layer (float 41, the
  // inner face) takes 3, the lower layer (float 42, the outer face) 1; the given areas alike.
  op.achsabstand_1 = 4.0;
  op.achsabstand_2 = 6.0;
  op.achsabstand_3 = 7.0;
  op.achsabstand_4 = 9.0;
  op.grundbew_1 = 1.5;
  op.grundbew_2 = 2.5;
  op.grundbew_3 = 3.5;
  op.grundbew_4 = 4.5;
  ASSERT_EQ(Copy_Bemessungsoptionen_Wand(0, 41, &pos), 0);
  EXPECT_EQ(w[41], 7.0f);
  EXPECT_EQ(w[42], 4.0f);
  EXPECT_EQ(w[45], 3.5f);
  EXPECT_EQ(w[46], 1.5f);
  EXPECT_EQ(static_cast<int>(w[16]), 1);
  pos.u = 6;
  EXPECT_EQ(Copy_Bemessungsoptionen_Wand(0, 41, &pos), 1);
  EXPECT_EQ(Copy_Bemessungsoptionen_Wand(0, 41, nullptr), 1);
}

// e2 = K1 · l0² / c · εyd / (0.45 d) (nominal curvature; DIN 1045-1, 8.6.5; EN 1992-1-1,
// 5.8.8.3): l0 = 3 m, εyd = 434.78 / 200000 = 0.0021739, d = 0.25 m.
TEST(AdditionalEccentricity, HandValues) {
  const double eps_yd = 434.7826086956522 / 200000.0;
  // Eurocode without an annex flag: c = π²: 9 / π² · 0.0021739 / 0.1125 = 0.017621 m.
  EXPECT_NEAR(Calc_Zusatzausmitte(1, 0, 40.0, 3.0, 25.0, 0.0, eps_yd, 0.25), 0.017621, 2e-6);
  // With φef = 1: β = 0.35 + 25/200 − 40/150 = 0.20833, factor 1.20833: 0.021292 m.
  EXPECT_NEAR(Calc_Zusatzausmitte(1, 0, 40.0, 3.0, 25.0, 1.0, eps_yd, 0.25), 0.021292, 2e-6);
  // DIN: K1 = 30 / 10 − 2.5 = 0.5 at λ = 30, c = 9.6: 9 · 0.5 / 9.6 · 0.0021739 / 0.1125 =
  // 0.0090580 m; λ = 35 gives K1 = 1.0.
  EXPECT_NEAR(Calc_Zusatzausmitte(0, 0, 30.0, 3.0, 25.0, 0.0, eps_yd, 0.25), 0.0090580, 2e-7);
  EXPECT_NEAR(Calc_Zusatzausmitte(0, 0, 35.0, 3.0, 25.0, 0.0, eps_yd, 0.25),
              9.0 / 9.6 * eps_yd / 0.1125, 1e-12);
  // β below 0 (λ = 90, fck = 12: 0.06 − 0.6 + 0.35 < 0): no creep factor.
  EXPECT_EQ(Calc_Zusatzausmitte(1, 1, 90.0, 3.0, 12.0, 2.0, eps_yd, 0.25),
            Calc_Zusatzausmitte(1, 1, 90.0, 3.0, 12.0, 0.0, eps_yd, 0.25));
}

TEST(SkewNet, ValueAcrossADirection) {
  double r = 0.0;
  // Along direction 2 or direction 1 the value is b or a unchanged.
  Calc_Richtungswert_Schiefwinklig(&r, 0, 2.0, 4.0, 0.0, 90.0, 90.0);
  EXPECT_EQ(r, 4.0);
  Calc_Richtungswert_Schiefwinklig(&r, 0, 2.0, 4.0, 0.0, 90.0, 0.0);
  EXPECT_EQ(r, 2.0);
  // 45° between orthogonal directions: x1 = 2 / sin 45° = 2.8284, x2 = 4 / sin 45° = 5.6569.
  Calc_Richtungswert_Schiefwinklig(&r, 0, 2.0, 4.0, 0.0, 90.0, 45.0);
  EXPECT_NEAR(r, 0.5 * 6.0 * std::numbers::sqrt2, 1e-12);
  Calc_Richtungswert_Schiefwinklig(&r, 1, 2.0, 4.0, 0.0, 90.0, 45.0);
  EXPECT_NEAR(r, 2.0 * std::numbers::sqrt2, 1e-12);
}

}  // namespace
