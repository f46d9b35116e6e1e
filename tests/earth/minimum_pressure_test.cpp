// Selection of the minimum earth pressure against hand calculations: per layer the candidate of
// the largest horizontal force (minimum earth pressure φ = 40°, c = 0; the layered pressure; the
// layered pressure without tension), and the direct check within one merge.
#include "earth/minimum_pressure.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>
#include <vector>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
const double Ka30 = 1.0 / 3.0;                               // tan²(45° − 15°), δ = 0
const double Kmin_Phi40 = std::pow(std::tan(25.0 * Rad), 2);  // tan²(45° − 20°) = 0.21744
const double Kc30 = 2.0 * std::sqrt(1.0 / 3.0);              // 2 √K_a

struct MindestSchicht {
  double h, phi, c;
};

class Mindest : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* rows = nullptr;
  int n = 0;

  void SetUp() override {
    EarthResetTest::SetUp();
    Init_ErddruckParameter(&par, nullptr);
  }
  void TearDown() override {
    Free_ErddruckBaender(n, &rows);
    Free_Bodenprofil(&p);
    Release_Erddruck_Arbeitsbereich();
    EarthResetTest::TearDown();
  }
  // γ = 20, δ = 0, vertical wall, level ground, no water, active pressure, DIN 4085:2017.
  void Profil(const std::vector<MindestSchicht>& s, double fuss) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, 0, int(s.size()), nullptr);
    p.din4085_ausgabe = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
      p.schichten[i].dicke = s[i].h;
      p.schichten[i].phi = s[i].phi;
      p.schichten[i].kohaesion = s[i].c;
      p.schichten[i].delta = 0.0;
    }
    par.fuss = fuss;
  }
  void Vergleich(int mit_vergleich, int auslassen = 0) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Mindesterddruck_Vergleich(&p, &par, mit_vergleich, auslassen, &rows);
  }
};

// One layer 4 m, φ = 30°, c = 10, γ = 20. Candidates (hand):
//   2: e = 20 z / 3 − 2 √(1/3) · 10 = −11.547 → 15.120; H2 = (−11.547 + 15.120) / 2 · 4 = 7.145
//   3: the same without tension: 0 from z0 = 1.732 to 15.120; H3 = 15.120 · 2.268 / 2 = 17.145
//   1: e = 20 K_min z = 0 → 17.395; H1 = 17.395 · 4 / 2 = 34.791
// Candidate 1 governs; its rows carry c′, K_a of candidate 2 and K_min.
TEST_F(Mindest, MinimumGovernsACohesiveLayer) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  Vergleich(1);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 4.0), 20.0 * Kmin_Phi40 * 16.0 / 2.0, 1e-6);
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-9);
  EXPECT_NEAR(rows[n - 1].e_h[1], 80.0 * Kmin_Phi40, 1e-9);
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(rows[k].mindest, 1);
    EXPECT_NEAR(rows[k].Kgh_min, Kmin_Phi40, 1e-9);
    EXPECT_NEAR(rows[k].Kagh, Ka30, 1e-9);
    EXPECT_DOUBLE_EQ(rows[k].c_eff, 10.0);
    EXPECT_NEAR(rows[k].Kch, Kc30, 1e-9);
  }
  const MindesterddruckZeilen* b = Get_Mindesterddruck_Zeilen();
  EXPECT_EQ(b->auswahl, Auswahl_Vergleich);
  EXPECT_EQ(b->vergleich, 1);
  EXPECT_EQ(b->n, n);
}

// c = 2: e = 20 z / 3 − 2.309, zero at z0 = 0.3464; candidate 3 (no tension) has the force
// H3 = 24.357 · (4 − 0.3464) / 2 = 44.49. The minimum 20 K_min z is the larger ordinate above
// the crossing z_s = 2.309 / (20 (1/3 − K_min)) = 2.3094 / 2.3178 = 0.9964 m (DIN 4085 6.2.5 bounds
// the ordinate at every depth): H = 20 K_min z_s² / 2 + (20/3 (16 − z_s²) / 2 − 2.3094 (4 − z_s))
// = 2.159 + 43.088 = 45.246, the minimum governing in the rows above z_s (split at z0).
// Without the comparison (flag 0) candidate 3 alone; leaving candidate 3 out gives candidate 2
// with its negative ordinate at the top. Rows cover the layer.
TEST_F(Mindest, TableOfGoverningCandidates) {
  Profil({{4.0, 30.0, 2.0}}, 4.0);
  const double c = 2.0 * Kc30, z0 = c / (20.0 / 3.0), eu = 80.0 / 3.0 - c;
  const double H3 = eu * (4.0 - z0) / 2.0, H2 = (-c + eu) / 2.0 * 4.0;
  const double zs = c / (20.0 * (Ka30 - Kmin_Phi40));
  const double H1 = 20.0 * Kmin_Phi40 * zs * zs / 2.0 + (20.0 / 3.0 * (16.0 - zs * zs) / 2.0 - c * (4.0 - zs));
  struct Fall { int vergleich, auslassen; double H; double e_oben; int mindest_zeilen; };
  for (Fall f : {Fall{1, 0, H1, 0.0, 2}, Fall{0, 0, H3, 0.0, 0}, Fall{0, 1, H2, -c, 0}}) {
    SCOPED_TRACE(f.vergleich * 10 + f.auslassen);
    Vergleich(f.vergleich, f.auslassen);
    ASSERT_GE(n, 1);
    EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 4.0), f.H, 1e-6);
    EXPECT_NEAR(rows[0].e_h[0], f.e_oben, 1e-9);
    EXPECT_DOUBLE_EQ(rows[0].z_oben, 0.0);
    EXPECT_DOUBLE_EQ(rows[n - 1].z_unten, 4.0);
    const MindesterddruckZeilen* b = Get_Mindesterddruck_Zeilen();
    ASSERT_EQ(b->n, f.mindest_zeilen);
    for (int k = 0; k < b->n; ++k) {
      EXPECT_LE(b->baender[k].z_unten, zs + 1e-9);
      EXPECT_EQ(b->baender[k].mindest, 1);
    }
    if (b->n > 0) {
      EXPECT_NEAR(b->baender[b->n - 1].e_h[1], 20.0 * Kmin_Phi40 * zs, 1e-9);
    }
  }
}

// Two layers: 0–2 m clay (c = 20, wholly in tension: e = 6.667 z − 23.09 < 0) and 2–4 m sand
// (c = 0). Clay: H3 = 0, H2 < 0, H1 = 20 K_min · 4 / 2 · 2 = 17.395 → the minimum. Sand:
// H3 = H2 = (13.33 + 26.67) / 2 · 2 = 40 > H1 = 20 K_min (2 + 4) / 2 · 2 = 26.09 → the soil.
TEST_F(Mindest, EachLayerHasItsOwnCandidate) {
  Profil({{2.0, 30.0, 20.0}, {2.0, 30.0, 0.0}}, 4.0);
  Vergleich(1);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 2.0), 20.0 * Kmin_Phi40 * 2.0, 1e-6);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 2.0, 4.0), 40.0, 1e-6);
  int minimum = 0;
  for (int k = 0; k < n; ++k) minimum += rows[k].mindest;
  EXPECT_EQ(minimum, Get_Mindesterddruck_Zeilen()->n);
  EXPECT_GE(minimum, 1);
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(rows[k].c_eff, rows[k].z_oben < 1.99 ? 20.0 : 0.0);
  }
}

// The last layer reaches down to the foot (3 m of soil, foot at 5 m) and a profile starting at
// 1 m depth: the rows below the layer's own bottom and below the profile top are kept.
// Sand φ = 30°, c = 0: the soil governs (H1 = 20 K_min · 4² / 2 = 34.8);
// e = 20 / 3 · (z − 1) down to 26.67 at 5 m, H = 26.67 · 4 / 2 = 53.3.
TEST_F(Mindest, RowsDownToTheFootAreKept) {
  Profil({{3.0, 30.0, 0.0}}, 5.0);
  p.z_oben = 1.0;
  Vergleich(1);
  ASSERT_GE(n, 1);
  EXPECT_DOUBLE_EQ(rows[n - 1].z_unten, 5.0);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 5.0), 20.0 / 3.0 * 4.0 * 4.0 / 2.0, 1e-6);
}

// Active share 0.5: candidate 1 is half the minimum plus half the at-rest pressure
// (K0 = 1 − sin 30° = 0.5): e = 20 z (0.5 K_min + 0.25) over a cohesive layer 4 m (c = 10).
// Candidate 2: 0.5 (20 z / 3 − 11.547) + 0.25 · 20 z. At 4 m: 13.33 − 5.77 + 20 = 27.56,
// top −5.77: H2 = 43.6; without tension (zero at 0.693 m) H3 = 27.56 · 3.307 / 2 = 45.6;
// H1 = 80 (0.5 K_min + 0.25) · 4 / 2 = 57.4 → candidate 1.
TEST_F(Mindest, ActiveShareMixesTheMinimumWithTheAtRestPressure) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  p.aktivanteil = 0.5;
  Vergleich(1);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 4.0), 80.0 * (0.5 * Kmin_Phi40 + 0.25) * 2.0, 1e-6);
}

// Reference length 2 m: the result is twice the result for 1 m.
TEST_F(Mindest, ResultIsRescaledToTheReferenceLength) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  par.bezugslaenge = 2.0;
  Vergleich(1);
  EXPECT_NEAR(Calc_Horizontalkraft(n, rows, 0.0, 4.0), 2.0 * 20.0 * Kmin_Phi40 * 8.0, 1e-6);
}

// Direct check, report flag set, cohesive layer c = 10, foot 4 m: e_min = 20 K_min z crosses
// e_h = 20 z / 3 − 11.547 at z = 11.547 / (6.667 − 4.349) = 4.98 m, below the foot: the whole
// band is raised to e_min. Excess row: 11.547 at the top, 17.395 − 15.120 = 2.275 at 4 m.
// With the foot at 6 m the band splits at 4.98 m and the excess row ends there.
TEST_F(Mindest, DirectCheckRaisesToTheMinimumAndKeepsTheExcess) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  n = Calc_Mindesterddruck_Direkt(&p, &par, 1, 0, &rows);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], 80.0 * Kmin_Phi40, 1e-9);
  const MindesterddruckZeilen* b = Get_Mindesterddruck_Zeilen();
  EXPECT_EQ(b->auswahl, Auswahl_Direkt);
  EXPECT_EQ(b->bericht, 1);
  ASSERT_EQ(b->n, 1);
  EXPECT_NEAR(b->baender[0].e_h[0], 10.0 * Kc30, 1e-9);
  EXPECT_NEAR(b->baender[0].e_h[1], 80.0 * Kmin_Phi40 - (80.0 / 3.0 - 10.0 * Kc30), 1e-9);

  par.fuss = 6.0;
  p.schichten[0].dicke = 6.0;
  Free_ErddruckBaender(n, &rows);
  n = Calc_Mindesterddruck_Direkt(&p, &par, 1, 0, &rows);
  const double zs = 10.0 * Kc30 / (20.0 / 3.0 - 20.0 * Kmin_Phi40);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[0].z_unten, zs, 1e-9);
  ASSERT_EQ(b->n, 1);
  EXPECT_NEAR(b->baender[0].z_unten, zs, 1e-6);
}

// Without the report flag: the plain layered pressure, nothing kept.
TEST_F(Mindest, DirectWithoutReportIsTheLayeredPressure) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  n = Calc_Mindesterddruck_Direkt(&p, &par, 0, 1, &rows);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_h[0], -10.0 * Kc30, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], 80.0 / 3.0 - 10.0 * Kc30, 1e-9);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->n, 0);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->markieren, 1);
}

// The caller's records stay as they were.
TEST_F(Mindest, CallerRecordsAreNotChanged) {
  Profil({{4.0, 30.0, 10.0}}, 4.0);
  p.aktivanteil = 0.7;
  Vergleich(1);
  EXPECT_DOUBLE_EQ(p.aktivanteil, 0.7);
  EXPECT_DOUBLE_EQ(p.mindesterddruck, -1.0);
  EXPECT_DOUBLE_EQ(p.schichten[0].phi, 30.0);
  EXPECT_DOUBLE_EQ(par.bezugslaenge, -1.0);
}

}  // namespace
