// The material-set refresh of the design options: Check_StbBemop now takes the material values
// of its DIN 1045-1 and EN 1992-1-1 sets from the material set (hand values of the standards).
#include <gtest/gtest.h>

#include "bemop/stb_bemop_material.h"
#include "bemop/bemop_fixture.h"

namespace {

class StbBemopMaterial : public bemop_test::BemopTest {};

TEST_F(StbBemopMaterial, CheckRefreshesFromTheMaterialSet) {
  Reset_StbBemop_Material_Refresh();  // the program's state at start
  StbBemop* r = Create_StbBemop();
  ASSERT_NE(r, nullptr);
  r->din_beton_pos = 10;  // list kind 2: C30/37, grade index 9
  r->din_stahl_pos = 4;   // B500A
  r->ec_beton_pos = 10;
  r->ec_stahl_pos = 4;
  r->din_fck = r->ec_fck = 1.0;
  r->din_ecm = r->ec_ecm = 1.0;
  Check_StbBemop(r, -1);
  EXPECT_DOUBLE_EQ(r->din_fck, 30.0);
  EXPECT_DOUBLE_EQ(r->ec_fck, 30.0);
  // DIN 1045-1, 9.1.7: Ecm = (0.8 + 38/440) · 9500 · 38^(1/3) = 0.88636 · 31938.8 = 28308.9
  EXPECT_NEAR(r->din_ecm, 28308.9, 1.0);
  // EN 1992-1-1, Table 3.1: Ecm = 22000 · 3.8^0.3 = 22000 · 1.49256 = 32836
  EXPECT_NEAR(r->ec_ecm, 32836.0, 1.0);
  // fctm = 0.30 · 30^(2/3) = 2.896
  EXPECT_NEAR(r->din_fctm, 2.896, 0.001);
  EXPECT_NEAR(r->ec_fctm, 2.896, 0.001);
  EXPECT_DOUBLE_EQ(r->din_eps_c2, -2.0);
  EXPECT_DOUBLE_EQ(r->ec_eps_c2u, -3.5);
  EXPECT_DOUBLE_EQ(r->din_n, 2.0);
  // B500A design values: fyk 500, ftk = 1.05 · 500 = 525, εsu 25 ‰, Es 200000 (both steels)
  EXPECT_DOUBLE_EQ(r->din_fyk, 500.0);
  EXPECT_DOUBLE_EQ(r->din_ftk, 525.0);
  EXPECT_DOUBLE_EQ(r->din_eps_su, 25.0);
  EXPECT_DOUBLE_EQ(r->din_es, 200000.0);
  EXPECT_DOUBLE_EQ(r->din_stahl2_ftk, 525.0);
  EXPECT_DOUBLE_EQ(r->ec_ftk, 525.0);
  Free_StbBemop(r);
}

TEST_F(StbBemopMaterial, RefreshOfAFreeGradeAndNullValues) {
  StbBemopMaterialAnfrage a{};
  a.beton_index = 30;
  a.stahl_index = 13;
  a.rohdichte = 2200.0;
  StbBemopMaterialWerte w{};
  EXPECT_EQ(Refresh_StbBemop_Materialsatz(a, &w), 0);
  EXPECT_EQ(Refresh_StbBemop_Materialsatz(a, nullptr), 1);
  // An index out of range maps to a neighbour: C20/25 (DIN 1045-1 normalising), fck 20
  a.beton_index = 99;
  a.stahl_index = 3;
  EXPECT_EQ(Refresh_StbBemop_Materialsatz(a, &w), 0);
  EXPECT_DOUBLE_EQ(w.fck, 20.0);
  EXPECT_DOUBLE_EQ(w.fyk, 500.0);
}

}  // namespace
