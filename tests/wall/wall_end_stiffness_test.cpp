// The rotational end stiffness of the wall strip and the restraint degrees converted with it.
//
// A restraint degree ε is the share of the fully restrained end moment: k = ε/(100 − ε) · K with
// K the end's own stiffness of the wall. A wall of one thickness: K = 3EI/h (far end hinged),
// 4EI/h (far end rigid), the slope-deflection values. A wall stepped at the depth L_o below the
// head (upper wall I_o, below it I): by the principle of virtual work the end rotations of the
// simply supported strip under unit end moments, x from the head, u = x/h,
//   f_KK = ∫ (1 − u)²/EI dx,  f_FF = ∫ u²/EI dx,  f_KF = ∫ u (1 − u)/EI dx,
// K_Kopf = 1/f_KK with the foot hinged, f_FF/(f_KK · f_FF − f_KF²) with the foot rigid (the foot
// the same with K and F exchanged).
//
// The reference wall (EN 1996-1-1 masonry, E = 4750 MN/m²): h = 2.75 m, d = 30 cm, a facing
// 1.50 m high, so an upper wall L_o = 1.25 m of d_v = 17.5 cm.
//   EI = 4750 · 0.30³/12 = 10.6875 MNm²/m; r = EI/EI_o = (30/17.5)³ = (12/7)³ = 5.037901;
//   α = L_o/h = 5/11 (α² = 0.206612, α³ = 0.093914), β = 1 − α = 6/11 (β³ = 0.162284).
//   In units of h/EI:
//   f_KK = [r (1 − β³) + β³]/3 = [5.037901 · 0.837716 + 0.162284]/3 = 4.382615/3 = 1.460872
//     → EI/K_Kopf = 2.75 · 1.460872 = 4.0174 m, K_Kopf = 10.6875/4.0174 = 2.6603 MNm;
//   f_FF = [r α³ + 1 − α³]/3 = [0.473130 + 0.906086]/3 = 1.379216/3 = 0.459739
//     → EI/K_Fuss = 2.75 · 0.459739 = 1.2643 m, K_Fuss = 10.6875/1.2643 = 8.4534 MNm;
//   f_KF = r (α²/2 − α³/3) + (1/6 − α²/2 + α³/3) = 5.037901 · 0.072001 + 0.094666 = 0.457400;
//   f_KK · f_FF − f_KF² = 0.671619 − 0.209215 = 0.462404;
//   far end rigid: K_Kopf = EI/h · f_FF/0.462404 = 3.886364 · 0.994237 = 3.8640 MNm,
//                  K_Fuss = EI/h · f_KK/0.462404 = 3.886364 · 3.159311 = 12.278 MNm.
//   (The wall 30 cm throughout: 3EI/h = 11.659 and 4EI/h = 15.545 MNm.)
#include "wall/wall_end_stiffness.h"

#include <gtest/gtest.h>

#include "wall/kellerwand.h"
#include "wall_fixture.h"

namespace {

using namespace wall_test;

using WallEndStiffness = WallTest;

constexpr double E = 4750.0;

// K = c · E · I / h, MNm.
double K(const WandSteifigkeit& s, Wandende ende, bool anderes_ende_starr) {
  return Endsteifigkeitsbeiwert(s, ende, anderes_ende_starr) * E * s.I / s.hoehe;
}

// A wall of one thickness keeps the slope-deflection values exactly (3 and 4 to the last bit,
// so that the springs of such a wall stay what they were); an "upper wall" as thick as the wall
// gives them through the integrals too.
TEST_F(WallEndStiffness, WallOfOneThicknessHasTheSlopeDeflectionValues) {
  const WandSteifigkeit s = Wand_Steifigkeit(2.75, 30.0, 0.0, 0.0);
  EXPECT_EQ(s.I, 0.30 * 0.30 * 0.30 / 12.0);
  EXPECT_EQ(s.laenge_oben, 0.0);
  const WandSteifigkeit gleich = Wand_Steifigkeit(2.75, 30.0, 1.25, 30.0);
  ASSERT_GT(gleich.laenge_oben, 0.0);
  for (const Wandende ende : {Wandende::Kopf, Wandende::Fuss}) {
    EXPECT_EQ(Endsteifigkeitsbeiwert(s, ende, false), 3.0);
    EXPECT_EQ(Endsteifigkeitsbeiwert(s, ende, true), 4.0);
    EXPECT_NEAR(Endsteifigkeitsbeiwert(gleich, ende, false), 3.0, 1e-12);
    EXPECT_NEAR(Endsteifigkeitsbeiwert(gleich, ende, true), 4.0, 1e-12);
  }
  // 3EI/h of the 30 cm wall 2.75 m high: 3 · 10.6875/2.75 = 11.659 MNm.
  EXPECT_NEAR(K(s, Wandende::Kopf, false), 11.659, 5e-4);
}

// The stepped wall at both ends, far end hinged and rigid (hand values above); and the upper
// wall's own 3 · E · d_v³/12 / h is not the stepped wall's stiffness: with an upper wall of
// 0.50 m (α = 0.5/2.75 = 2/11, β = 9/11, β³ = 0.547708): EI/K_Kopf = 2.75/3 · [5.037901 ·
// 0.452292 + 0.547708] = 0.916667 · 2.826304 = 2.590779 m, K_Kopf = 4.1252 MNm, where
// 3 · 4750 · 0.175³/12 / 2.75 = 2.3143 MNm.
TEST_F(WallEndStiffness, SteppedWallAtBothEnds) {
  const WandSteifigkeit s = Wand_Steifigkeit(2.75, 30.0, 1.25, 17.5);
  EXPECT_NEAR(s.I * E, 10.6875, 1e-9);
  EXPECT_NEAR(s.I / s.I_oben, 5.037901, 1e-6);
  EXPECT_NEAR(K(s, Wandende::Kopf, false), 2.6603, 2e-4);
  EXPECT_NEAR(K(s, Wandende::Fuss, false), 8.4534, 2e-4);
  EXPECT_NEAR(K(s, Wandende::Kopf, true), 3.8640, 2e-4);
  EXPECT_NEAR(K(s, Wandende::Fuss, true), 12.278, 1e-3);
  EXPECT_NEAR(s.I * E / K(s, Wandende::Kopf, false), 4.0174, 1e-4);
  EXPECT_NEAR(s.I * E / K(s, Wandende::Fuss, false), 1.2643, 1e-4);

  const WandSteifigkeit kurz = Wand_Steifigkeit(2.75, 30.0, 0.50, 17.5);
  EXPECT_NEAR(K(kurz, Wandende::Kopf, false), 4.1252, 2e-4);
  EXPECT_NEAR(3.0 * E * kurz.I_oben / 2.75, 2.3143, 2e-4);
}

// The wall of the record: a masonry wall with an upper wall takes it over the step's depth; a
// concrete wall (no facing in its model), a facing as high as the wall and a masonry wall
// without a facing are of one thickness.
TEST_F(WallEndStiffness, RecordWallHasItsUpperWallWhereTheBeamHasIt) {
  Kellerwand w{};
  w.Material = KW_MAUERWERK;
  w.Wandhoehe = 2.75;
  w.Wanddicke = 30.0;
  w.VerblenderHoehe = 1.50;
  w.VerblenderDicke = 17.5;
  WandSteifigkeit s = Kellerwand_Steifigkeit(w);
  EXPECT_EQ(s.hoehe, 2.75);
  EXPECT_NEAR(s.laenge_oben, 1.25, 1e-12);
  EXPECT_NEAR(s.I_oben, 0.175 * 0.175 * 0.175 / 12.0, 1e-15);
  EXPECT_NEAR(K(s, Wandende::Kopf, false), 2.6603, 2e-4);

  struct Case {
    const char* what;
    int material;
    double hoehe, dicke;  // facing
  } cases[] = {
      {"concrete", KW_STAHLBETON, 1.50, 17.5},
      {"facing as high as the wall", KW_MAUERWERK, 2.75, 17.5},
      {"no facing", KW_MAUERWERK, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    w.Material = c.material;
    w.VerblenderHoehe = c.hoehe;
    w.VerblenderDicke = c.dicke;
    s = Kellerwand_Steifigkeit(w);
    EXPECT_EQ(s.laenge_oben, 0.0) << c.what;
    EXPECT_EQ(Endsteifigkeitsbeiwert(s, Wandende::Kopf, false), 3.0) << c.what;
    EXPECT_EQ(Endsteifigkeitsbeiwert(s, Wandende::Fuss, true), 4.0) << c.what;
  }
}

// Degrees → springs on the stepped wall (hand values above) and back, at both ends, the other
// end partly restrained or rigid: head 50 %, foot 60 % → k = 1 · 2.6603 = 2.6603 MNm and
// 1.5 · 8.4534 = 12.680 MNm (the full wall's c · EI/h gave 11.659 and 17.489); head 50 % with
// the foot rigid → 3.8640 MNm; foot 60 % with the head rigid → 1.5 · 12.278 = 18.417 MNm.
TEST_F(WallEndStiffness, DegreesAndSpringsOfTheSteppedWall) {
  const WandSteifigkeit s = Wand_Steifigkeit(2.75, 30.0, 1.25, 17.5);
  EXPECT_NEAR(Degree_To_Spring(50.0, 60.0, s, Wandende::Kopf, E), 2.6603, 2e-4);
  EXPECT_NEAR(Degree_To_Spring(60.0, 50.0, s, Wandende::Fuss, E), 12.680, 1e-3);
  EXPECT_NEAR(Degree_To_Spring(50.0, 100.0, s, Wandende::Kopf, E), 3.8640, 2e-4);
  EXPECT_NEAR(Degree_To_Spring(60.0, 100.0, s, Wandende::Fuss, E), 18.417, 1e-3);
  // The round trip: the other end's spring −1 (rigid) when its degree is 100 %.
  for (const Wandende ende : {Wandende::Kopf, Wandende::Fuss}) {
    for (const double anderer : {0.0, 35.0, 100.0}) {
      for (const double grad : {1.0, 25.0, 50.0, 60.0, 99.0}) {
        const double k = Degree_To_Spring(grad, anderer, s, ende, E);
        const double k_anderer = anderer > 99.9 ? -1.0 : 5.0;
        if (k < 0.1) continue;  // (a spring below 0.1 MNm reads as a hinge)
        EXPECT_NEAR(Spring_To_Degree(k, k_anderer, s, ende, E), grad, 1e-9)
            << grad << " % with the other end at " << anderer << " %";
      }
    }
  }
  // The full wall's springs read on the stepped wall: 11.659 at the head is
  // 100 · 11.659/(2.6603 + 11.659) = 81.4 %, 17.489 at the foot 67.4 %.
  EXPECT_NEAR(Spring_To_Degree(11.659, 17.489, s, Wandende::Kopf, E), 81.42, 0.01);
  EXPECT_NEAR(Spring_To_Degree(17.489, 11.659, s, Wandende::Fuss, E), 67.41, 0.01);
}

}  // namespace
