// Compaction earth pressure (DIN 4085 "Verdichtungserddruck") against hand calculations: the
// diagram grows from 0 at the surface to e_vh at z_1 = e_vh / (K_p γ) and holds e_vh below;
// the wall carries its excess over the earth pressure.
#include "earth/compaction_pressure.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
// One sand layer φ = 30°, δ = 0, γ = 20, vertical wall, level ground:
// K_a = 1/3, K_0 = 1 − sin 30° = 0.5, K_p = tan²(60°) = 3 (plane sliding surface, rule 0);
// z_1 = e_vh / (K_p γ) = 20 / 60 = 1/3 m for e_vh = 20.
constexpr double z1_Verdichtung = 1.0 / 3.0;

class Verdichtung : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* rows = nullptr;
  int n = 0;

  void SetUp() override {
    EarthResetTest::SetUp();
    Init_Bodenprofil(&p, 0, 0, 1, nullptr);
    p.din4085_ausgabe = 1;
    p.schichten[0].dicke = 4.0;
    p.schichten[0].phi = 30.0;
    p.schichten[0].delta = 0.0;
    Init_ErddruckParameter(&par, nullptr);
    par.fuss = 4.0;
  }
  void TearDown() override {
    Free_ErddruckBaender(n, &rows);
    Free_Bodenprofil(&p);
    Release_Erddruck_Arbeitsbereich();
    EarthResetTest::TearDown();
  }
  void Rechne(double anteil, double e1, double d1, double e2) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Verdichtungserddruck(&p, &par, anteil, e1, d1, e2, 0, 0, nullptr, &rows);
  }
  void Erwarte(int k, double oben, double unten, double e0, double e1) {
    SCOPED_TRACE(k);
    ASSERT_LT(k, n);
    EXPECT_NEAR(rows[k].z_oben, oben, 1e-6);
    EXPECT_NEAR(rows[k].z_unten, unten, 1e-6);
    EXPECT_NEAR(rows[k].e_h[0], e0, 1e-6);
    EXPECT_NEAR(rows[k].e_h[1], e1, 1e-6);
  }
};

// Active share 1, e_vh = 20 down to 2 m. Diagram 60 z to 1/3 m, then 20; e_a = 20 z / 3.
// Excess: [0, 1/3] 0 → 20 − 2.222 = 17.778; [1/3, 2] 17.778 → 20 − 13.333 = 6.667; none
// below 2 m. Force 17.778 / 6 + (17.778 + 6.667) / 2 · 5/3 = 2.963 + 20.370 = 23.333.
TEST_F(Verdichtung, ActiveShareOnlyDownToTheGivenDepth) {
  Rechne(1.0, 20.0, 2.0, 99.0);
  ASSERT_EQ(n, 2);
  Erwarte(0, 0.0, z1_Verdichtung, 0.0, 20.0 - 20.0 * z1_Verdichtung / 3.0);
  Erwarte(1, z1_Verdichtung, 2.0, 20.0 - 20.0 * z1_Verdichtung / 3.0, 20.0 - 40.0 / 3.0);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 4.0), 23.3333333, 1e-6);
  EXPECT_NEAR(rows[1].Kgh_cal, 0.0, 1e-12);
}

// Active share 0: only the at-rest pass, e_vh = 20 to the foot, e_0 = 10 z. Excess:
// [0, 1/3] 0 → 20 − 3.333 = 16.667; [1/3, 2] 16.667 → 0 (e_0 reaches 20 at 2 m).
TEST_F(Verdichtung, AtRestShareOnlyDownToTheFoot) {
  Rechne(0.0, 99.0, 2.0, 20.0);
  ASSERT_EQ(n, 2);
  Erwarte(0, 0.0, z1_Verdichtung, 0.0, 20.0 - 10.0 * z1_Verdichtung);
  Erwarte(1, z1_Verdichtung, 2.0, 20.0 - 10.0 * z1_Verdichtung, 0.0);
}

// Share 0.5: half of each pass on common bands: [0, 1/3] 0 → (17.778 + 16.667) / 2 = 17.222;
// [1/3, 2] 17.222 → (6.667 + 0) / 2 = 3.333.
TEST_F(Verdichtung, BothSharesAddHalfEach) {
  Rechne(0.5, 20.0, 2.0, 20.0);
  ASSERT_EQ(n, 2);
  const double a = 20.0 - 20.0 * z1_Verdichtung / 3.0, r = 20.0 - 10.0 * z1_Verdichtung;
  Erwarte(0, 0.0, z1_Verdichtung, 0.0, (a + r) / 2.0);
  Erwarte(1, z1_Verdichtung, 2.0, (a + r) / 2.0, (20.0 - 40.0 / 3.0) / 2.0);
}

// With an overburden of 1 m (σ′ = 20 at the wall top) e_a starts at 6.667 > e_vh = 5:
// the earth pressure exceeds the diagram everywhere, no row. A pass without compaction
// pressure (the value -1 for "none") adds nothing either, even over soil in tension.
TEST_F(Verdichtung, NoIncreaseWhereTheEarthPressureIsLarger) {
  p.ueberdeckung_dicke = 1.0;
  p.ueberdeckung_gamma = 20.0;
  Rechne(1.0, 5.0, -1.0, 5.0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
  p.ueberdeckung_dicke = 0.0;
  p.schichten[0].kohaesion = 10.0;
  Rechne(1.0, -1.0, -1.0, -1.0);
  EXPECT_EQ(n, 0);
}

// Reference length 2 m: the comparison is made per metre and the increase then doubled.
TEST_F(Verdichtung, RescaledAfterTheComparison) {
  par.bezugslaenge = 2.0;
  Rechne(1.0, 20.0, 2.0, 99.0);
  ASSERT_EQ(n, 2);
  Erwarte(1, z1_Verdichtung, 2.0, 2.0 * (20.0 - 20.0 * z1_Verdichtung / 3.0), 2.0 * (20.0 - 40.0 / 3.0));
}

// After a comparison in which the minimum earth pressure governed (cohesive layer c = 10, see
// the minimum tests: e = 20 z / 3 − 11.547 stays below 20 K_min z down to 4.98 m) the compaction
// diagram is set against that pressure, e = 20 K_min z with K_min = tan² 25°: at 2 m the increase
// is 20 − 40 K_min. The rows part at the cohesive pressure's zero depth z0 = 11.547 / 6.667 =
// 1.732 m as well, where nothing changes. The caller's bookkeeping is kept.
TEST_F(Verdichtung, SetAgainstTheSelectedMinimumPressure) {
  p.schichten[0].kohaesion = 10.0;
  ErddruckBand* wand = nullptr;
  const int n_wand = Calc_Mindesterddruck_Vergleich(&p, &par, 1, 0, &wand);
  const int n_buch = Get_Mindesterddruck_Zeilen()->n;
  ASSERT_GT(n_buch, 0);
  Rechne(1.0, 20.0, 2.0, 99.0);
  const double Kmin = std::pow(std::tan(25.0 * Rad), 2), z0 = std::sqrt(3.0);
  ASSERT_EQ(n, 3);
  Erwarte(1, z1_Verdichtung, z0, 20.0 - 20.0 * Kmin * z1_Verdichtung, 20.0 - 20.0 * Kmin * z0);
  Erwarte(2, z0, 2.0, 20.0 - 20.0 * Kmin * z0, 20.0 - 40.0 * Kmin);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->auswahl, Auswahl_Vergleich);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->n, n_buch);
  Free_ErddruckBaender(n_wand, &wand);
}

}  // namespace
