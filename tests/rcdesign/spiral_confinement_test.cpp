// Spiral-confined circular compression members under DIN 1045 (7.88), 17.3.2: the additional
// normal force ΔN that the spiral carries in the bending design of a combination.
//
// Section: circle r = 25 cm (Ac = π 0.25² = 0.196350 m²), core radius 22 cm (A_k = π 0.22² =
// 0.152053 m², eccentricity limit k_d = 0.02 · 22 = 0.44 m, i.e. e < 2 rk / 8 = 5.5 cm), spiral
// Ø 14 mm at a pitch of 4 cm in BSt 420, B 35 (grade index 2, factor 1.7, βR = 17.5 MN/m²).
//   W = 420 · 1000 · 0.02 · 22 · (π/2)² · 10⁻⁴ · 14² / 4 = 2234.281 kN
//   buckling length 2.0 m: λ = 200 · 2 / 25 = 16 → c = 0.05 · (30 − 16) · 1.7 = 1.19
//   c W + (A_k − Ac) βR = 2658.794 − 0.0442965 · 17500 = 1883.606 kN
//   N = −1000, M = 0:  ΔN = 1883.606 / 2.1 = 896.955 kN
//   N = −1000, M = 10: 8 e = 8 · 21 / 2100 = 0.08 m → ΔN = (1 − 0.08 / 0.44) · 896.955 = 733.873
//   N = −1000, M = 60: 8 e = 0.48 m ≥ 0.44 m → 0
//   buckling length 4.0 m: λ = 32 → 20, c = 0.85: (1899.139 − 775.188) / 2.1 = 535.215
//   B 15 (grade index 0, factor 0): the core alone, (A_k − Ac) βR < 0 → 0
#include <gtest/gtest.h>

#include "rcdesign/combination_design.h"
#include "rcdesign/design_record.h"

namespace {

class SpiralConfinement : public ::testing::Test {
 protected:
  StbBemessungsSatz satz{};
  void SetUp() override {
    Init_StbBemessungsSatz(&satz);
    ASSERT_EQ(Create_StbMaterialSatz(&satz.Materialsatz, 1, 2), 0);
    satz.Materialsatz.neu = 0;
    satz.Materialsatz.beton[0].guete = 2;
    satz.Materialsatz.beton[0].fcd = 17.5;
    satz.Querschnittstyp = 3;
    satz.Umschnuert = 1;
    const double a[6] = {25.0, 0.0, 2.0, 22.0, 14.0, 4.0};
    std::copy(a, a + 6, satz.Abmessungen);
    satz.Bruttoflaeche = 0.19634954084936207;
    satz.Schub_Index[0] = 1;
  }
  void TearDown() override { Free_StbMaterialSatz(&satz.Materialsatz); }
  static StbLastkombination Last(double N, double M) {
    StbLastkombination L{};
    L.Faktor = 1.0;
    L.N = N;
    L.M = M;
    return L;
  }
};

TEST_F(SpiralConfinement, AdditionalForceByEccentricitySlendernessAndGrade) {
  struct Fall {
    const char* name;
    double N, M, s;
    int guete;
    double dN;
  };
  const Fall faelle[] = {
      {"centric", -1000.0, 0.0, 2.0, 2, 896.955},
      {"small eccentricity", -1000.0, 10.0, 2.0, 2, 733.873},
      {"beyond the core", -1000.0, 60.0, 2.0, 2, 0.0},
      {"slender, factor at its floor", -1000.0, 0.0, 4.0, 2, 535.215},
      {"B 15 has no spiral factor", -1000.0, 0.0, 2.0, 0, 0.0},
      {"tension", 100.0, 0.0, 2.0, 2, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    satz.Abmessungen[2] = f.s;
    satz.Materialsatz.beton[0].guete = f.guete;
    EXPECT_NEAR(Calc_Umschnuerung_Zusatzkraft(&satz, Last(f.N, f.M)), f.dN, 0.002);
  }
}

TEST_F(SpiralConfinement, OnlyConfinedCirclesUnderTheOlderStandard) {
  const StbLastkombination L = Last(-1000.0, 0.0);
  ASSERT_NEAR(Calc_Umschnuerung_Zusatzkraft(&satz, L), 896.955, 0.002);
  satz.Umschnuert = 0;
  EXPECT_EQ(Calc_Umschnuerung_Zusatzkraft(&satz, L), 0.0);
  satz.Umschnuert = 1;
  satz.Querschnittstyp = 0;
  EXPECT_EQ(Calc_Umschnuerung_Zusatzkraft(&satz, L), 0.0);
  satz.Querschnittstyp = 3;
  satz.Materialsatz.neu = 1;
  EXPECT_EQ(Calc_Umschnuerung_Zusatzkraft(&satz, L), 0.0);
}

}  // namespace
