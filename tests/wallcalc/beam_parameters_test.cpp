// The beam block's parameters from the wall: springs from restraint degrees and degrees from
// springs (slope-deflection method), split depths, and the wall record left as entered.
// Reference wall: h = 3 m, d = 30 cm, E = 33000 MN/m²: I = 0.3³/12 = 2.25e-3 m⁴,
// 3 E I / h = 3 · 33000 · 2.25e-3 / 3 = 74.25 MNm, 4 E I / h = 99.0 MNm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "wall_run_fixture.h"
#include "wall/wall_end_stiffness.h"
#include "wallcalc/beam_parameters.h"
#include "wallcalc/wall_run.h"

namespace {

using wall_test::Row;
using wall_test::WallRun;

constexpr double E = 33000.0;

class BeamParameters : public WallRun {
 protected:
  WandBalkenEingabe in{E, 0, 0, 10.0, 10.0, 0, 0};
  WandBalkenAbleitung out{};
};

TEST_F(BeamParameters, SpringsFromDegreesAndDegreesFromSprings) {
  struct Case {
    int lagerungsart;
    double kopf, fuss;                // degrees (%) or springs (MNm)
    double feder_kopf, feder_fuss;    // MNm
    double grad_kopf, grad_fuss;      // %
  };
  const Case cases[] = {
      // 50 % at both ends: k = 1 · 3EI/h = 74.25 MNm each.
      {1, 50.0, 50.0, 74.25, 74.25, 50.0, 50.0},
      // Foot fixed (100 %): rigid, and the head's c becomes 4: k = 1 · 99 = 99 MNm.
      {1, 50.0, 100.0, 99.0, -1.0, 50.0, 100.0},
      // Below 0.1 % a hinge.
      {1, 0.05, 25.0, 0.0, 25.0 / 75.0 * 74.25, 0.05, 25.0},
      // Springs: 74.25 MNm at both ends is 50 %; a rigid foot turns c to 4: 100/(99/74.25 + 1).
      {0, 74.25, 74.25, 74.25, 74.25, 50.0, 50.0},
      {0, 74.25, -1.0, 74.25, -1.0, 100.0 / (99.0 / 74.25 + 1.0), 100.0},
      {0, 0.05, 0.0, 0.05, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    wall.Lagerungsart = c.lagerungsart;
    if (c.lagerungsart == 1) {
      wall.EinspanngradKopf = c.kopf;
      wall.EinspanngradFuss = c.fuss;
    } else {
      wall.FederKopf = c.kopf;
      wall.FederFuss = c.fuss;
    }
    Kellerwand before;
    std::memcpy(&before, &wall, sizeof wall);
    ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
    EXPECT_NEAR(out.feder_kopf, c.feder_kopf, 1e-9) << c.kopf;
    EXPECT_NEAR(out.feder_fuss, c.feder_fuss, 1e-9) << c.fuss;
    EXPECT_NEAR(out.grad_kopf, c.grad_kopf, 1e-9) << c.kopf;
    EXPECT_NEAR(out.grad_fuss, c.grad_fuss, 1e-9) << c.fuss;
    // kNm per m in the beam block.
    EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.feder_kopf, 1000.0 * c.feder_kopf, 1e-6);
    EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.feder_fuss, 1000.0 * c.feder_fuss, 1e-6);
    // What the user entered stays as entered.
    EXPECT_EQ(std::memcmp(&before, &wall, sizeof wall), 0) << c.kopf;
  }
}

TEST_F(BeamParameters, CantileverIsFreeAtTheHeadAndClampedAtTheFoot) {
  wall.Zweiseitig = 0;
  wall.Lagerungsart = 1;
  wall.EinspanngradKopf = 50.0;
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  EXPECT_DOUBLE_EQ(Kellerwand_Lauf().Wand_Balken.feder_kopf, 0.0);
  EXPECT_LT(Kellerwand_Lauf().Wand_Balken.feder_fuss, 0.0);
  // h/2 and h − d/100 only (no head point d/100 on a cantilever).
  ASSERT_EQ(Kellerwand_Lauf().Wand_Balken.n_split, 2);
  EXPECT_DOUBLE_EQ(Kellerwand_Lauf().Wand_Balken.split[0], 1.5);
  EXPECT_DOUBLE_EQ(Kellerwand_Lauf().Wand_Balken.split[1], 2.7);
}

TEST_F(BeamParameters, SplitAndSpecialDepths) {
  // Masonry wall with a facing (d_v = 11.5 cm, up to 2.0 m above the foot: upper wall 1.0 m),
  // a ring beam 1.0 m above the foot, buckling point at 1.25 m, given point at 3.5 m (outside),
  // one soil layer with the ground 0.5 m below the head and water 1.5 m below the ground.
  wall.Material = KW_MAUERWERK;
  wall.VerblenderDicke = 11.5;
  wall.VerblenderHoehe = 2.0;
  wall.RingbalkenKote = 1.0;
  wall.RingbalkenFeder = 2.0;
  wall.Schichtanzahl = 1;
  wall.Freihoehe = 0.5;
  wall.Grundwasser = 1;
  wall.Wasserspiegel = 1.5;
  in.oberwand = 1;
  in.ringbalken = 1;
  in.boden = 1;
  in.knick_tiefe = 1.25;
  in.z_tiefe = 3.5;
  in.riss_tiefe = 1;  // ignored for masonry
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  const WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  EXPECT_DOUBLE_EQ(b.dicke_oben, 11.5);
  EXPECT_DOUBLE_EQ(b.laenge_oben, 1.0);
  EXPECT_DOUBLE_EQ(b.ring_kote, 1.0);
  EXPECT_DOUBLE_EQ(b.ring_feder, 2000.0);  // MN/m → kN/m
  const double split[] = {1.5, 0.115, 2.7, 1.25, 2.0};
  ASSERT_EQ(b.n_split, 5);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(b.split[i], split[i]) << i;
  const double tiefen[WAND_SONDERTIEFEN] = {1.5, 0.115, 2.7, 1.25, 2.0, 0.5, 2.0, -1, -1, -1};
  for (int i = 0; i < WAND_SONDERTIEFEN; ++i) EXPECT_DOUBLE_EQ(out.tiefen[i], tiefen[i]) << i;
}

// Fully fixed head and foot under the triangle 0 → q (fixed-fixed beam tables):
// M_foot = −qL²/20, M_head = −qL²/30; q = 15.0867, L = 3: qL² = 135.78 → −6.789 and −4.526.
TEST_F(BeamParameters, FixedEndsFromDegreesGiveTheFixedBeamMoments) {
  constexpr double q = 15.0867, L = 3.0;
  staendig = {Row(0.0, L, 0.0, q)};
  Build_Model();
  wall.Lagerungsart = 1;
  wall.EinspanngradKopf = wall.EinspanngradFuss = 100.0;
  Beam(0.0, 0.0);
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  EXPECT_NEAR(Schnitt(L, 5), -q * L * L / 20, 0.01);
  EXPECT_NEAR(Schnitt(0.0, 5), -q * L * L / 30, 0.01);
  // The split depths are result points: h − d/100 = 2.7 and d/100 = 0.3.
  EXPECT_FALSE(std::isnan(Schnitt(2.7, 5)));
  EXPECT_FALSE(std::isnan(Schnitt(0.3, 5)));
}

// A pinned wall with a facing: the head conditions sit on the upper beam (without them the wall
// would be a mechanism). The simple beam is statically determinate, so its reactions do not
// depend on the thinner upper part: q = 10 uniform over 3 m gives 15 kN/m at head and foot.
TEST_F(BeamParameters, UpperWallCarriesTheHeadSupport) {
  staendig = {Row(0.0, 3.0, 10.0, 10.0)};
  Build_Model();
  wall.Material = KW_MAUERWERK;
  wall.Wanddicke = 36.5;
  wall.VerblenderDicke = 11.5;
  wall.VerblenderHoehe = 2.0;
  in.oberwand = 1;
  Beam(0.0, 0.0);
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[0], 15.0, 1e-6);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[3], 15.0, 1e-6);
  // M_max = qL²/8 = 11.25 at mid-height.
  EXPECT_NEAR(Schnitt(1.5, 5), 11.25, 1e-3);
}

// A ring beam 1.5 m above the foot of a pinned 3 m wall with k = 1e6 MN/m = 1e9 kN/m, q = 10
// uniform, EI = 33e6 · 2.25e-3 = 74250 kNm² (flexibility method on the simple beam of 3 m):
//   δ0 = 5 q (3)⁴ / (384 EI) = 1.420455e-4 m;  f = 3³ / (48 EI) = 7.575758e-6 m/kN
//   R_ring = δ0 / (f + 1/k) = 18.74752 (18.75 = 1.25 qL for a rigid support, L = 1.5)
//   R_end = (q · 3 − R_ring) / 2 = 5.62624;  M_ring = R_end · 1.5 − q · 1.5² / 2 = −2.81064
TEST_F(BeamParameters, RingBeamIsAnInnerSpringSupport) {
  staendig = {Row(0.0, 3.0, 10.0, 10.0)};
  Build_Model();
  wall.Material = KW_MAUERWERK;
  wall.RingbalkenKote = 1.5;
  wall.RingbalkenFeder = 1e6;
  in.ringbalken = 1;
  in.boden = 1;
  Beam(0.0, 0.0);
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  const double EI = 33e6 * 2.25e-3, d0 = 5 * 10.0 * 81 / (384 * EI), f = 27 / (48 * EI);
  const double R = d0 / (f + 1e-9), R_end = (30.0 - R) / 2;
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[6], R, 1e-6);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[0], R_end, 1e-6);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[3], R_end, 1e-6);
  EXPECT_NEAR(Schnitt(1.5, 5), R_end * 1.5 - 10.0 * 1.5 * 1.5 / 2, 1e-6);
}

// A ring beam closer to the foot than one element adds no spring: the wall stays a simple beam.
TEST_F(BeamParameters, RingBeamWithinOneElementOfTheFootIsIgnored) {
  staendig = {Row(0.0, 3.0, 10.0, 10.0)};
  Build_Model();
  wall.Material = KW_MAUERWERK;
  wall.RingbalkenKote = 0.05;
  wall.RingbalkenFeder = 1e6;
  in.ringbalken = 1;
  in.boden = 1;
  Beam(0.0, 0.0);
  ASSERT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[0], 15.0, 1e-6);
  EXPECT_NEAR(Schnitt(1.5, 5), 11.25, 1e-3);
}

// A restraint degree is the share of the fully restrained end moment: a spring k at an end of
// the beam's own rotational stiffness K (the other end as it is) takes M = M_starr · k/(k + K)
// of the end's moment M_starr with that end rigid, and k = ε/(100 − ε) · K makes that ε/100.
// So the beam's end moments check the conversion's K against the beam itself: a masonry wall
// 36.5 cm thick with an upper wall of 11.5 cm over its top 1.0 m (I/I_o = (36.5/11.5)³ = 31.97),
// q = 10 kN/m² uniform, each end at 25 % and 60 % with the other end hinged or rigid; and the same
// wall where the block leaves the upper wall out (36.5 cm throughout, K = 3EI/h or 4EI/h). With
// the full wall's 3EI/h at the stepped wall's head (K = 0.1316 EI/h: 1/K = h/(3EI) · [31.97 ·
// (1 − (2/3)³) + (2/3)³]) 25 % would take 1/(1 + 0.1316) = 88 % of the rigid moment.
TEST_F(BeamParameters, ARestraintDegreeIsItsShareOfTheRigidEndMoment) {
  staendig = {Row(0.0, 3.0, 10.0, 10.0)};
  Build_Model();
  wall.Material = KW_MAUERWERK;
  wall.Wanddicke = 36.5;
  wall.VerblenderDicke = 11.5;
  wall.VerblenderHoehe = 2.0;
  wall.Lagerungsart = 1;
  // The end moment of the wall with the degrees at head and foot.
  const auto end_moment = [&](double kopf, double fuss, Wandende ende) {
    wall.EinspanngradKopf = kopf;
    wall.EinspanngradFuss = fuss;
    Beam(0.0, 0.0);
    EXPECT_EQ(Fill_Wall_Beam_Parameters(&wall, &in, &Kellerwand_Lauf().Wand_Balken, &out), 1);
    EXPECT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
    return Schnitt(ende == Wandende::Kopf ? 0.0 : 3.0, 5);
  };
  for (const int oberwand : {1, 0}) {
    in.oberwand = oberwand;
    for (const Wandende ende : {Wandende::Kopf, Wandende::Fuss}) {
      for (const double anderer : {0.0, 100.0}) {
        const bool kopf = ende == Wandende::Kopf;
        const double starr = kopf ? end_moment(100.0, anderer, ende) : end_moment(anderer, 100.0, ende);
        ASSERT_GT(std::fabs(starr), 1.0);
        for (const double grad : {25.0, 60.0}) {
          const double M = kopf ? end_moment(grad, anderer, ende) : end_moment(anderer, grad, ende);
          EXPECT_NEAR(M / starr, grad / 100.0, 1e-6)
              << (oberwand ? "upper wall, " : "one thickness, ") << (kopf ? "head " : "foot ") << grad
              << " %, the other end " << anderer << " %";
        }
      }
    }
  }
}

}  // namespace
