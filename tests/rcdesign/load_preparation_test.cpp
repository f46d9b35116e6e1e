// Preparation of the combinations of slabs, plates and shells: principal values, the skew
// transformation into the reinforcement net and the rules of Baumann, EC 2 and Thürlimann,
// checked by hand in an orthogonal net at a1 = 0 (t1 = x, t2 = y, t12 = xy, C = |xy|, S = x + y).
#include "rcdesign/load_preparation.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

namespace {

class LoadPreparation : public rcdesign_test::RcdesignResetTest {
 protected:
  StbBemessungsSatz satz{};
  void SetUp() override {
    RcdesignResetTest::SetUp();
    Init_StbBemessungsSatz(&satz);
    satz.Zwischenwinkel = 90.0;
  }
  void TearDown() override {
    Free_StbLastkombinationen(&satz);
    Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
    RcdesignResetTest::TearDown();
  }
  // One extended combination with the triples and the shear (vx, vy).
  void Element(int art, int verfahren, double t1[3], double t2[3], double vx, double vy) {
    satz.Querschnittstyp = art;
    satz.Transformationsverfahren = verfahren;
    ASSERT_EQ(Create_StbLastkombinationenErweitert(&satz.LastkombinationenErweitert, 1), -1);
    satz.Anzahl_LastkombinationenErweitert = 1;
    StbLastkombinationErweitert& e = satz.LastkombinationenErweitert[0];
    e.Faktor = 1.0;
    for (int j = 0; j < 3; ++j) {
      e.Kraefte[j] = t1[j];
      e.Kraefte[3 + j] = t2[j];
    }
    e.Sicherheitsbeiwert = 1.75;
    e.Zusatz[0] = vx;
    e.Zusatz[1] = vy;
  }
  int Vorbereiten(int modus = STB_LISTE_HAUPT) {
    StbKombinationsListe liste = Get_StbKombinationsListe(&satz);
    return Prepare_StbLastkombinationen(&satz, &liste, Stb_Plattenkombinationen[satz.Querschnittstyp - 5],
                                        modus);
  }
  const StbLastkombination& L(int i) const { return satz.Lastkombinationen[i]; }
  const double* W() const { return satz.LastkombinationenErweitert[0].Arbeitswerte; }
};

TEST_F(LoadPreparation, SlabUnderThuerlimannByHand) {
  // Moments (10, 5, 2): m1± = 10 ± 2, m2± = 5 ± 2; principal values 7.5 ± √(2.5² + 2²) =
  // 10.7016 and 4.2984 at ½ atan2(2, 2.5) = 19.3299°; shear (3, 4): v0 = 5 at 53.1301°,
  // V1 = 5 sin 36.87° = 3, V2 = 5 sin 53.13° = 4; concrete min(15 − 19, 11 − 15) = −4.
  double t1[3] = {0, 0, 0}, t2[3] = {10, 5, 2};
  Element(5, 2, t1, t2, 3.0, 4.0);
  EXPECT_EQ(Vorbereiten(), 1);
  ASSERT_EQ(satz.Anzahl_Lastkombinationen, 4);
  const double M[4] = {12, 8, 7, 3}, V[4] = {3, 3, 4, 4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(L(i).N, 0.0);
    EXPECT_NEAR(L(i).M, M[i], 1e-9);
    EXPECT_NEAR(L(i).V, V[i], 1e-9);
    EXPECT_EQ(L(i).Sicherheitsbeiwert, 1.75);
    EXPECT_EQ(L(i).Weitere[2], 90.0);
  }
  EXPECT_NEAR(W()[3], 10.7016, 1e-4);
  EXPECT_NEAR(W()[4], 4.2984, 1e-4);
  EXPECT_NEAR(W()[5], 19.3299, 1e-4);
  EXPECT_NEAR(W()[6], 5.0, 1e-12);
  EXPECT_NEAR(W()[7], 53.1301, 1e-4);
  EXPECT_EQ(W()[8], 0.0);
  EXPECT_NEAR(W()[9], -4.0, 1e-9);
  // Check lists carry neither shear nor the safety factor.
  EXPECT_EQ(Vorbereiten(STB_LISTE_PRUEFUNG), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(L(i).V, 0.0);
    EXPECT_EQ(L(i).Sicherheitsbeiwert, 0.0);
  }
  EXPECT_EQ(W()[6], 0.0);
  EXPECT_EQ(W()[7], 0.0);
}

TEST_F(LoadPreparation, DirectionByTwoPoints) {
  // P1 (0, 0), P2 (1, 1): a1 = 45°, β = 90°: t1 = 9.5, t2 = 5.5, |t12| = 2.5 gives
  // M = 12, 7, 8, 3; V1 = 5 sin 81.87° = 4.9497, V2 = 5 sin 8.13° = 0.7071.
  double t1[3] = {0, 0, 0}, t2[3] = {10, 5, 2};
  Element(5, 2, t1, t2, 3.0, 4.0);
  satz.Anzahl_Bewehrungsrichtungen = 1;
  satz.Richtungspunkte[2] = satz.Richtungspunkte[3] = 1.0;
  Vorbereiten();
  const double M[4] = {12, 7, 8, 3}, V[4] = {4.9497, 4.9497, 0.7071, 0.7071};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(L(i).M, M[i], 1e-9);
    EXPECT_NEAR(L(i).V, V[i], 1e-4);
    EXPECT_NEAR(L(i).Weitere[1], 45.0, 1e-12);
  }
}

TEST_F(LoadPreparation, PlateByEc2AndBaumann) {
  // (10, −5, 2): EC 2 n1 = 12, n2 = −5 − 2 = −7, K = 5 − 9 = −4; Baumann n1 = 10 + 4/5 = 10.8,
  // the rest (−0.8, −5, 2) has the smaller principal value −2.9 − 2.9 = −5.8 (below its normal
  // stress −5 in y): n2 = K = −5.8. [18] = min(10.2621, −5.2621, K).
  double t1[3] = {0, 0, 0}, t2[3] = {10, -5, 2};
  Element(6, 1, t1, t2, 3.0, 4.0);
  EXPECT_EQ(Vorbereiten(), 1);
  ASSERT_EQ(satz.Anzahl_Lastkombinationen, 2);
  EXPECT_NEAR(L(0).N, 12.0, 1e-9);
  EXPECT_NEAR(L(1).N, -7.0, 1e-9);
  EXPECT_NEAR(L(0).V, 3.0, 1e-9);
  EXPECT_NEAR(L(1).V, 3.0, 1e-9);
  EXPECT_NEAR(W()[8], -5.2621, 1e-4);
  satz.Transformationsverfahren = 0;
  Vorbereiten();
  EXPECT_NEAR(L(0).N, 10.8, 1e-9);
  EXPECT_NEAR(L(1).N, -5.8, 1e-9);
  EXPECT_NEAR(W()[8], -5.8, 1e-9);
  // Both directions in compression: every value the smaller principal value −10.7016.
  satz.LastkombinationenErweitert[0].Kraefte[3] = -10.0;
  Vorbereiten();
  EXPECT_NEAR(L(0).N, -10.7016, 1e-4);
  EXPECT_NEAR(L(1).N, -10.7016, 1e-4);
}

TEST_F(LoadPreparation, SlabFacesByEc2AndBaumann) {
  // (10, −5, 2): bottom m1 = 10 + 4/5 = 10.8, m2 = 0; top (−10, 5): m1 = 0, m2 = 5 + 4/10 =
  // 5.4, negated; K1 = 5 − 10.8 = −5.8; K2 = −5 − 5.4 = −10.4 (EC 2), 5 − 5.4 = −0.4
  // (Baumann).
  double t1[3] = {0, 0, 0}, t2[3] = {10, -5, 2};
  Element(5, 1, t1, t2, 0.0, 0.0);
  Vorbereiten();
  EXPECT_NEAR(L(0).M, 10.8, 1e-9);
  EXPECT_EQ(L(1).M, 0.0);
  EXPECT_EQ(L(2).M, 0.0);
  EXPECT_NEAR(L(3).M, -5.4, 1e-9);
  EXPECT_NEAR(W()[9], -10.4, 1e-9);
  satz.Transformationsverfahren = 0;
  Vorbereiten();
  EXPECT_NEAR(W()[9], -5.8, 1e-9);  // min(−5.8, −0.4)
}

TEST_F(LoadPreparation, ThuerlimannPlateTensionAndParallelDirections) {
  double t1[3] = {0, 0, 0}, t2[3] = {10, 0, 0};
  Element(6, 2, t1, t2, 0.0, 0.0);
  Vorbereiten();
  EXPECT_NEAR(L(0).N, 10.0, 1e-9);
  EXPECT_EQ(L(1).N, 0.0);
  // β = 0: the factor of the skew transformation is 0 and so is every value.
  satz.Zwischenwinkel = 0.0;
  EXPECT_EQ(Vorbereiten(), 0);
  EXPECT_EQ(L(0).N, 0.0);
}

TEST_F(LoadPreparation, InsignificantCombinationKeepsItsShear) {
  double t1[3] = {0, 0, 0}, t2[3] = {0.0005, 0, 0};
  Element(5, 2, t1, t2, 3.0, 4.0);
  EXPECT_EQ(Vorbereiten(), 0);
  const double V[4] = {3, 3, 4, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(L(i).M, 0.0);
    EXPECT_NEAR(L(i).V, V[i], 1e-9);
  }
}

TEST_F(LoadPreparation, EmptyListChangesNothing) {
  satz.Querschnittstyp = 5;
  StbKombinationsListe liste = Get_StbKombinationsListe(&satz);
  EXPECT_EQ(Prepare_StbLastkombinationen(&satz, &liste, 4, STB_LISTE_HAUPT), 0);
  EXPECT_EQ(satz.Lastkombinationen, nullptr);
  EXPECT_EQ(satz.Anzahl_Lastkombinationen, 0);
}

}  // namespace
