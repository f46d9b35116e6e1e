// Bending design of a rectangular wall strip (b = 1 m) with separate areas in the two layers,
// checked against hand designs with the parabola-rectangle block (DIN 1045-1, 9.1.6;
// EN 1992-1-1, 3.1.7: εc2 = −2 ‰, εcu = −3.5 ‰, n = 2) and B500 with a horizontal branch
// (fyd = 500 / 1.15 = 434.78 MN/m², Es = 200000 MN/m², εsu = 25 ‰), γ = 1.0 (the partial
// factors sit in the materials), fcd = 0.85 fck / 1.5.
//
// Hand design (closed form of the block): for the edge strain εc (‰)
//   εc ≤ 2:  αR = εc/2 − εc²/12,            ka = (8 − εc) / (4 (6 − εc))
//   εc ≥ 2:  αR = (3 εc − 2) / (3 εc),       ka = (εc (3 εc − 4) + 2) / (2 εc (3 εc − 2))
// with x = εc / (εc + εs) d, Fc = αR b x fcd, MEds = MEd − NEd (d − h/2) = Fc (d − ka x) and
// As = (Fc + NEd) / fyd. Domain 3 (εc = 3.5 ‰: αR = 0.80952, ka = 0.41597) while MEds exceeds
// the moment of the plane (−3.5 ‰, 25 ‰), else domain 2 with εs = 25 ‰.
#include "rcdesign/required_reinforcement.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <cmath>
#include <numbers>

#include "rcdesign/asymmetric_design.h"
#include "rcdesign/iterative_equal_area_design.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/strain_path.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/tension_compression_layers.h"
#include "rcdesign/state_block.h"

namespace {

constexpr double fyd = 500000.0 / 1.15;  // kN/m²
constexpr double Es = 2.0e8;             // kN/m²

// Steel strain (plain) at the limit x/d: εs = εcu (1 − ξ) / ξ.
double Stahldehnung_Grenze(double xi) { return 0.0035 * (1.0 - xi) / xi; }

// Rectangle b = 1 m of depth h with the layers at d1 from the top and d2 from the bottom.
StbQuerschnittKontext Rechteck(double h, double d1, double d2, double fck, double xi_lim = 0.617) {
  StbQuerschnittKontext k{};
  Init_StbQuerschnittKontext(&k);
  k.Hoehe = h;
  k.Zone_z_unten[0] = h;
  k.Bezugsachse = h / 2.0;
  k.Lage1_z = d1;
  k.Lage2_z = h - d2;
  k.Betongesetz.fc = 1000.0 * 0.85 * fck / 1.5;
  for (StbStahlGesetz& s : k.Stahlgesetz) {
    s.fy_z = s.fy_d = fyd;
    s.k_z = s.k_d = 1.0;
    s.eps_u_z = s.eps_u_d = 0.025;
    s.eps_u2 = Stahldehnung_Grenze(xi_lim);
    s.E_z = s.E_d = Es;
  }
  k.Anzahl_Zusatzstaebe = 0;
  return k;
}

class BendingDesign : public rcdesign_test::RcdesignResetTest {
 protected:
  void SetUp() override {
    RcdesignResetTest::SetUp();
  }
  BewehrungsErgebnis e{};
};

struct BiegeFall {
  const char* name;
  double fck, h, d, M, N, xi_lim;
  double As_zug, As_druck;  // cm², hand values (tension and compression layer)
};

// Hand values (see the file comment):
//  1. C25/30, h 0.30, d 0.25: MEd 100, NEd 0: μEds = 100 / (0.25² · 14166.7) = 0.11294,
//     domain 3 with εs = 20.03 ‰, x = 0.03718 m, Fc = 426.4 kN, As = 9.807 cm².
//  2. MEd 50: domain 2, εc = 2.256 ‰, εs = 25 ‰, As = 4.751 cm².
//  3. MEd 100, NEd −200: MEds = 120, εs = 15.83 ‰, Fc = 519.1 kN, As = (519.1 − 200) / fyd
//     = 7.339 cm².
//  4. MEd 200: μEds = 0.22588 below μlim = 0.3713 at ξ = 0.617, εs = 7.362 ‰, As = 21.248 cm²,
//     no compression steel.
//  5. C30/37, h 0.25, d 0.21: MEd 60, NEd +50: MEds = 60 − 50 · 0.085 = 55.75, domain 2,
//     εc = 2.823 ‰, As = (Fc + 50) / fyd = 7.514 cm².
//  6. Compression steel at ξlim 0.617 (the steel strain 2.1726 ‰ at the limit): Mlim =
//     αR ξ (1 − ka ξ) b d² fcd = 0.80952 · 0.617 · 0.74333 · 0.0625 · 14166.7 = 328.7 kNm;
//     MEd 350: ΔM = 21.3 kNm over the lever d − d2 = 0.20 m, F = 106.5 kN, As2 = F / fyd =
//     2.450 cm²; As1 = (Fc + F) / fyd = (1768.9 + 106.5) / fyd = 43.13 cm².
//  7. ξlim 0.45 (εs = 4.278 ‰): μlim = 0.80952 · 0.45 · (1 − 0.41597 · 0.45) = 0.29611,
//     Mlim = 262.2 kNm; MEd 300: F = 37.8 / 0.20 = 189.2 kN; the tension layer yields and
//     carries Fc + F = 1290.2 + 189.2 kN → As1 = 34.03 cm²; the compression layer at z = 0.05 m
//     has ε = −3.5 + 0.05 (3.5 + 4.278) / 0.25 = −1.944 ‰, σ = 388.9 MN/m², so
//     As2 = 189.2 / 388.9 = 4.864 cm².
const BiegeFall Faelle[] = {
    {"MEd100", 25.0, 0.30, 0.25, 100.0, 0.0, 0.617, 9.807, 0.0},
    {"MEd50", 25.0, 0.30, 0.25, 50.0, 0.0, 0.617, 4.751, 0.0},
    {"MEd100_NEd-200", 25.0, 0.30, 0.25, 100.0, -200.0, 0.617, 7.339, 0.0},
    {"MEd200", 25.0, 0.30, 0.25, 200.0, 0.0, 0.617, 21.248, 0.0},
    {"C30_MEd60_NEd+50", 30.0, 0.25, 0.21, 60.0, 50.0, 0.617, 7.514, 0.0},
    {"MEd350_xi0617", 25.0, 0.30, 0.25, 350.0, 0.0, 0.617, 43.13, 2.450},
    {"MEd300_xi045", 25.0, 0.30, 0.25, 300.0, 0.0, 0.45, 34.03, 4.864},
};

void Erwarte_Flaeche(double ist_m2, double soll_cm2) {
  if (soll_cm2 == 0.0)
    EXPECT_NEAR(ist_m2 * 1e4, 0.0, 1e-6);
  else
    EXPECT_NEAR(ist_m2 * 1e4, soll_cm2, 0.003 * soll_cm2);
}

TEST_F(BendingDesign, HandValuesOfTheParabolaRectangleBlock) {
  for (const BiegeFall& f : Faelle) {
    SCOPED_TRACE(f.name);
    StbQuerschnittKontext k = Rechteck(f.h, f.h - f.d, f.h - f.d, f.fck, f.xi_lim);
    const int rc = Calc_Erforderliche_Bewehrung(&k, f.N, f.M, 1.0, 0, &e);
    EXPECT_EQ(rc, 0);
    Erwarte_Flaeche(e.As2, f.As_zug);    // lower layer in tension
    Erwarte_Flaeche(e.As1, f.As_druck);  // upper layer
    EXPECT_NEAR(e.As_gesamt, e.As1 + e.As2, 1e-12);
    EXPECT_EQ(e.Sicherheit, 1.0);
    EXPECT_GT(e.Zug_z, 0.0);
    EXPECT_GT(e.Druck_z, 0.0);
    EXPECT_LT(e.Druck_z, 0.5 * f.h);
  }
}

TEST_F(BendingDesign, StrainsOfTheFirstCase) {
  // μEds 0.11294: εc = −3.5 ‰ at the top, εs = 20.03 ‰ at d; the tension resultant at d and
  // the compression resultant at ka x = 0.41597 · 0.03718 = 0.01547 m.
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 100.0, 1.0, 0, &e), 0);
  EXPECT_NEAR(e.Dehnung_oben, -0.0035, 1e-6);
  EXPECT_NEAR(e.Dehnung_z2, 0.02003, 0.0003 * 20.03);
  EXPECT_NEAR(e.Dehnung_z1, -0.0035 + (e.Dehnung_z2 + 0.0035) * 0.05 / 0.25, 1e-9);
  EXPECT_NEAR(e.Zug_z, 0.25, 1e-9);
  EXPECT_NEAR(e.Druck_z, 0.01547, 0.003 * 0.01547);
}

TEST_F(BendingDesign, NegativeMomentDesignsTheOtherFaceWithTheSameNumbers) {
  for (const BiegeFall& f : Faelle) {
    SCOPED_TRACE(f.name);
    StbQuerschnittKontext k = Rechteck(f.h, f.h - f.d, f.h - f.d, f.fck, f.xi_lim);
    ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, f.N, f.M, 1.0, 0, &e), 0);
    const BewehrungsErgebnis positiv = e;
    ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, f.N, -f.M, 1.0, 0, &e), 0);
    Erwarte_Flaeche(e.As1, f.As_zug);  // the upper layer is in tension now
    Erwarte_Flaeche(e.As2, f.As_druck);
    EXPECT_NEAR(e.As1, positiv.As2, 1e-4 * positiv.As2 + 1e-9);
    EXPECT_NEAR(e.As2, positiv.As1, 1e-4 * positiv.As2 + 1e-9);
    EXPECT_NEAR(e.Dehnung_unten, positiv.Dehnung_oben, 2e-6);
    EXPECT_NEAR(e.Dehnung_z1, positiv.Dehnung_z2, 2e-5);
    EXPECT_NEAR(e.Zug_z, f.h - positiv.Zug_z, 1e-9);
  }
}

TEST_F(BendingDesign, TensionBetweenTheLayersFollowsTheLeverRule) {
  // Both layers at εsu = 25 ‰ carry fyd. N = 100 kN at e = zs + M/N:
  //   M = 0:  e = 0.15 (midway), As1 = As2 = 50 / fyd = 1.150 cm²;
  //   M = 5:  e = 0.20, As1 = (0.25 − 0.20) / 0.20 · 100 / fyd = 0.575 cm²,
  //           As2 = (0.20 − 0.05) / 0.20 · 100 / fyd = 1.725 cm²;
  //   M = 10: e = 0.25 = z2, all of the force in layer 2: As2 = 2.300 cm², As1 = 0.
  struct T {
    double M, As1, As2;
  };
  for (const T t : {T{0.0, 1.150, 1.150}, T{5.0, 0.575, 1.725}, T{10.0, 0.0, 2.300}}) {
    SCOPED_TRACE(t.M);
    StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
    ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 100.0, t.M, 1.0, 0, &e), 0);
    EXPECT_NEAR(e.As1 * 1e4, t.As1, 1e-3);
    EXPECT_NEAR(e.As2 * 1e4, t.As2, 1e-3);
    EXPECT_EQ(e.Dehnung_oben, 0.025);
    EXPECT_EQ(e.Dehnung_unten, 0.025);
  }
  // The variable factor takes 1.75 in tension.
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 100.0, 0.0, 0.0, 0, &e), 0);
  EXPECT_EQ(e.Sicherheit, 1.75);
  EXPECT_NEAR(e.As1 * 1e4, 1.75 * 1.150, 2e-3);
}

TEST_F(BendingDesign, CentricCompressionCarriedByTheConcreteNeedsNoSteel) {
  // N = −2000 kN on 0.30 m of C25/30: the concrete alone carries 0.30 · 14166.7 = 4250 kN at
  // −2 ‰; the design with no moment is the uniform plane εc2 with no steel.
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, -2000.0, 0.0, 1.0, 0, &e), 0);
  EXPECT_EQ(e.As1, 0.0);
  EXPECT_EQ(e.As2, 0.0);
  EXPECT_NEAR(e.Dehnung_oben, -0.002, 1e-12);
  // N = −5000 kN: the steel carries the 750 kN that the concrete cannot; both layers at −2 ‰
  // carry 400 MN/m², and the moment equilibrium splits the force evenly: 9.375 cm² each.
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, -5000.0, 0.0, 1.0, 0, &e), 0);
  EXPECT_NEAR(e.As1 * 1e4, 9.375, 0.003 * 9.375);
  EXPECT_NEAR(e.As2 * 1e4, 9.375, 0.003 * 9.375);
}

TEST_F(BendingDesign, FixedBarsWithoutAreaGiveTheSameDesign) {
  // The kernel context from a material set carries two fixed bars of area 0 at the layers.
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 100.0, 1.0, 0, &e), 0);
  const double ohne = e.As2;
  k.Anzahl_Zusatzstaebe = 2;
  k.Zusatzstab_z[0] = 0.25;
  k.Zusatzstab_z[1] = 0.05;
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 100.0, 1.0, 0, &e), 0);
  EXPECT_EQ(e.As2, ohne);
  EXPECT_EQ(e.Anzahl_Zusatzstaebe, 2);
  EXPECT_EQ(e.Zusatzstab_z[0], 0.25);
  // A fixed bar of 5 cm² in the tension layer: the design with it needs 5 cm² less.
  k.Zusatzstab_A[0] = 5e-4;
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 100.0, 1.0, 0, &e), 0);
  EXPECT_NEAR(e.As2 * 1e4, ohne * 1e4 - 5.0, 0.03);
  EXPECT_EQ(e.Zusatzstab_A[0], 5e-4);
}

TEST_F(BendingDesign, WorkingContextPassedAsCallerIsNotCopiedOntoItself) {
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  StbKontext_Arbeit = k;
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&StbKontext_Arbeit, 0.0, 100.0, 1.0, 0, &e), 0);
  EXPECT_NEAR(e.As2 * 1e4, 9.807, 0.003 * 9.807);
}

// The records of the false-position design from the wall strip of the first case.
struct ZugDruck : rcdesign_test::RcdesignResetTest {
  StbQuerschnittKontext k{};
  QuerschnittsKopie kopie{};
  BewehrungsLagenSatz z1{}, z2{};
  GrenzdehnungsSatz g{};
  ZugDruckErgebnis r{};
  void SetUp() override {
    RcdesignResetTest::SetUp();
    k = Rechteck(0.30, 0.05, 0.05, 25.0);
  }
  void Saetze(double M) { Build_Zug_Druck_Saetze(&k, M, &kopie, &z1, &z2, &g); }
  int Rechnen(double N, double M) {
    return Calc_Zug_Druck_Bewehrung(&kopie, &z1, &z2, &g, &k.Betongesetz, &k.Stahlgesetz[0],
                                    &k.Stahlgesetz[1], 1, N, M, 1.0, 0, nullptr, nullptr, &r);
  }
};

TEST_F(ZugDruck, NothingToDesignWithoutForces) {
  Saetze(0.0);
  r.A_z1[0] = 7.0;
  EXPECT_EQ(Rechnen(0.0, 0.0), ZUG_DRUCK_NUR_ZUG);
  EXPECT_EQ(r.A_z1[0], 0.0);
  EXPECT_EQ(r.A_z2[0], 0.0);
}

TEST_F(ZugDruck, ALayerTooSmallTakesTheRestAndFails) {
  // The tension layer may hold 1 cm² only; MEd 100 needs 9.8 cm²: the rest is put into that
  // layer and the design reports failure.
  Saetze(100.0);
  z2.A_max[0] = 1e-4;
  EXPECT_EQ(Rechnen(0.0, 100.0), ZUG_DRUCK_NICHT_GEFUNDEN);
  EXPECT_NEAR(r.A_z2[0] * 1e4, 9.807, 0.03);
}

TEST_F(ZugDruck, CompressionLayerAboveTheLimitMoment) {
  // MEd 350 beyond Mlim = 328.7 kNm (ξ = 0.617): result −1 with 2.45 cm² at z1 (case A).
  Saetze(350.0);
  EXPECT_EQ(Rechnen(0.0, 350.0), ZUG_DRUCK_MIT_DRUCK);
  EXPECT_EQ(r.Fall, ZUG_DRUCK_FALL_A);
  EXPECT_NEAR(r.A_z1[0] * 1e4, 2.450, 0.003 * 2.450);
  EXPECT_NEAR(r.Dehnung_Rand, -3.5, 1e-12);
}

TEST(TensionCompressionLayers, DistributedTensionFillsTheLayersInOrder) {
  // Two layers at 0.25 and 0.20 m, at most 2 cm² each, the plane uniform 10 ‰ (both at fyd):
  // a tension of 150 kN fills the first (86.96 kN) and puts 63.04 kN into the second.
  BewehrungsLagenSatz s{};
  s.Anzahl = 2;
  s.z[0] = 0.25;
  s.z[1] = 0.20;
  s.A_max[0] = s.A_max[1] = 2e-4;
  StbStahlGesetz stahl{fyd, 1.0, 0.025, 0.003, Es, fyd, 1.0, 0.025, Es, 0};
  StbBetonGesetz beton{14166.7, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  double flaechen[2] = {};
  double A = 0.0;
  const double Ms = Verteile_Zugkraft(&s, &beton, &stahl, -150.0, 10.0, 10.0, 0.25, &A, 0,
                                      nullptr, nullptr, flaechen);
  EXPECT_NEAR(flaechen[0], 2e-4, 1e-12);
  EXPECT_NEAR(flaechen[1], (150.0 - 2e-4 * fyd) / fyd, 1e-12);
  EXPECT_NEAR(A, 150.0 / fyd, 1e-12);
  EXPECT_NEAR(Ms, 2e-4 * fyd * 0.25 + (150.0 - 2e-4 * fyd) * 0.20, 1e-9);
}

// The iterative equal-area design on the working context with the layers at z1 and z2.
class IterativeEqualAreas : public BendingDesign {
 protected:
  void Installieren(const StbQuerschnittKontext& k) {
    StbKontext_Arbeit = k;
    Bemessungslagen_z[0] = k.Lage1_z;
    Bemessungslagen_z[1] = k.Lage2_z;
  }
};

TEST_F(IterativeEqualAreas, NoForcesNoReinforcement) {
  Installieren(Rechteck(0.25, 0.04, 0.04, 30.0));
  EXPECT_EQ(Bemessung_Gleiche_Lagen_Iterativ(2, &e, 0.0, 0.0, 1.0), 0);
  EXPECT_EQ(e.As_gesamt, 0.0);
  EXPECT_EQ(e.Sicherheit, 1e100);
}

TEST_F(IterativeEqualAreas, PureTensionOnTheUniformPlane) {
  // Both layers at εsu = 25 ‰ carry fyd: A = 100 / (2 fyd) = 1.150 cm² each.
  Installieren(Rechteck(0.25, 0.04, 0.04, 30.0));
  ASSERT_EQ(Bemessung_Gleiche_Lagen_Iterativ(2, &e, 100.0, 0.0, 1.0), 0);
  EXPECT_NEAR(e.As1 * 1e4, 1.150, 1e-3);
  EXPECT_NEAR(e.As_gesamt, 2.0 * e.As1, 1e-15);
  EXPECT_EQ(e.Dehnung_oben, 0.025);
}

TEST_F(IterativeEqualAreas, BendingAgreesWithTheHandDesignOfEqualLayers) {
  // C30/37, h = 0.25, layers at 0.04 and 0.21 m, N = 0, M = 100 kNm: the hand solution of
  // equal_area_design_test.cpp, A = 11.80 cm² per layer with εs2 = 15.38 ‰ at εc = −3.5 ‰.
  // The iteration stops within 0.25 % of the moment.
  Installieren(Rechteck(0.25, 0.04, 0.04, 30.0));
  const int rc = Bemessung_Gleiche_Lagen_Iterativ(2, &e, 0.0, 100.0, 1.0);
  ASSERT_LE(rc, 0);
  EXPECT_NEAR(e.As1 * 1e4, 11.80, 0.005 * 11.80);
  EXPECT_EQ(e.As1, e.As2);
}

TEST_F(IterativeEqualAreas, ConcreteAloneCarriesACentricForce) {
  // N = −1000 kN, M = 10 kNm (e = 1 cm) on 0.25 m of C30/37 (Nc up to 4250 kN): no steel.
  Installieren(Rechteck(0.25, 0.04, 0.04, 30.0));
  ASSERT_EQ(Bemessung_Gleiche_Lagen_Iterativ(2, &e, -1000.0, 10.0, 1.0), 0);
  EXPECT_EQ(e.As_gesamt, 0.0);
  EXPECT_GE(e.Sicherheit, 1.0);
}

TEST_F(BendingDesign, SymmetricModeGivesEqualLayers) {
  // Mode 1 on C30/37, h 0.25, layers 0.04 / 0.21: 11.80 cm² per layer for M = 100
  // (equal_area_design_test.cpp).
  StbQuerschnittKontext k = Rechteck(0.25, 0.04, 0.04, 30.0);
  ASSERT_LE(Calc_Erforderliche_Bewehrung(&k, 0.0, 100.0, 1.0, 1, &e), 0);
  EXPECT_NEAR(e.As1 * 1e4, 11.80, 0.003 * 11.80);
  EXPECT_EQ(e.As1, e.As2);
  EXPECT_NEAR(e.As_gesamt, 2.0 * e.As1, 1e-15);
}

TEST_F(BendingDesign, RingOfBarsWithAnInnerRing) {
  // Circle R = 0.3 m with the outer ring at 0.25 m and an inner ring at 0.15 m: mode 3 with
  // the share 1.0 lays out 32 + 32 design layers, with 0.5 16 inner bars; a second call with
  // the same context lays out the same ring.
  StbQuerschnittKontext k{};
  Init_StbQuerschnittKontext(&k);
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 3, 30.0, 0, 0, 0, 0, 0, 15.0, 5.0, -1.0, nullptr), 1);
  k.Ring_aussen_r = 0.15;  // given the wrong way round: the ring build puts them in order
  k.Ring_innen_r = 0.25;
  k.Innenring_Anteil = 1.0;
  ASSERT_LE(Calc_Erforderliche_Bewehrung(&k, -500.0, 150.0, 1.0, 3, &e), 0);
  EXPECT_EQ(Rcdesign_State.Bemessungslagen_Anzahl, 64);
  EXPECT_EQ(e.Innenring_Anteil, 1.0);
  EXPECT_EQ(k.Ring_aussen_r, 0.25);
  EXPECT_NEAR(k.Lage1_z, k.Bezugsachse - 0.25, 1e-12);
  EXPECT_TRUE(k.Kontext_Flags & KONTEXT_FLAG_RING);
  EXPECT_GT(e.As_gesamt, 0.0);
  EXPECT_EQ(e.As1, 0.0);
  k.Innenring_Anteil = 0.5;
  ASSERT_LE(Calc_Erforderliche_Bewehrung(&k, -500.0, 150.0, 1.0, 3, &e), 0);
  EXPECT_EQ(Rcdesign_State.Bemessungslagen_Anzahl, 48);
  EXPECT_EQ(e.Innenring_Anteil, 0.5);
}

// A design nested in another (the symmetric design's last fallback, the iterative design's way
// out) overwrites the design layers and the working context; saved before it and put back after
// it, the outer design's layers stand again for its final steps: the ring of 32 bars on
// R = 0.25 m about the centre zc ≈ 0.30 m at zc + R sin(jπ/16), with the ring's steel law (a
// yield stress 300 000 kN/m² told apart from the nested rectangle's 434 783) and areas, and the
// circle's working context (depth 0.60 m, not the rectangle's 0.30 m).
TEST_F(BendingDesign, NestedDesignLeavesTheOuterLayersAsTheyWere) {
  StbQuerschnittKontext k{};
  Init_StbQuerschnittKontext(&k);
  ASSERT_EQ(Set_StbQuerschnittKontext(&k, 3, 30.0, 0, 0, 0, 0, 0, 5.0, 5.0, -1.0, nullptr), 1);
  for (StbStahlGesetz& g : k.Stahlgesetz) g.fy_z = g.fy_d = 300000.0;
  ASSERT_LE(Calc_Erforderliche_Bewehrung(&k, -500.0, 150.0, 1.0, 2, &e), 0);
  ASSERT_EQ(Rcdesign_State.Bemessungslagen_Anzahl, 32);
  for (int j = 0; j < 32; ++j) Bemessungslagen_A[j] = 1e-4 * (j + 1);
  const double zc = k.Bezugsachse, R = k.Ring_aussen_r;
  ASSERT_NEAR(R, 0.25, 1e-12);
  ASSERT_NEAR(zc, 0.30, 1e-3);  // the centre as the context's zones give it

  Bemessungslagen_Sicherung sicherung;
  Save_Bemessungslagen(&sicherung);
  StbQuerschnittKontext innen = Rechteck(0.30, 0.05, 0.05, 25.0);
  BewehrungsErgebnis e2{};
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&innen, 0.0, 100.0, 1.0, 0, &e2), 0);
  ASSERT_EQ(Rcdesign_State.Bemessungslagen_Anzahl, 2);
  ASSERT_NEAR(StbKontext_Arbeit.Hoehe, 0.30, 1e-12);
  Restore_Bemessungslagen(&sicherung);

  EXPECT_EQ(Rcdesign_State.Bemessungslagen_Anzahl, 32);
  for (int j = 0; j < 32; ++j) {
    EXPECT_NEAR(Bemessungslagen_z[j], zc + R * std::sin(j * std::numbers::pi / 16.0), 1e-12) << j;
    EXPECT_EQ(Bemessungslagen_Gesetz[j].fy_z, 300000.0) << j;
    EXPECT_EQ(Bemessungslagen_A[j], 1e-4 * (j + 1)) << j;
  }
  EXPECT_EQ(StbKontext_Arbeit.Hoehe, k.Hoehe);
  EXPECT_NEAR(StbKontext_Arbeit.Hoehe, 0.60, 1e-3);
  EXPECT_EQ(StbKontext_Arbeit.Stahlgesetz[2].fy_z, 300000.0);
}

TEST_F(BendingDesign, NoMinimumWithoutForces) {
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  k.Mindestbewehrungsgrad = 0.5;
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 0.0, 1.0, 0, &e), 0);
  EXPECT_EQ(e.As_gesamt, 0.0);
  EXPECT_EQ(e.Flags & BEWEHRUNG_FLAG_MINDESTBEWEHRUNG, 0);
}

TEST_F(BendingDesign, CountsBeyondTheKernelArraysFailCleanly) {
  // 65 bars, 65 zones or 51 fixed bars: no state and no design instead of a section with
  // parts quietly left out.
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  double A[STB_MAX_STAEBE + 1], z[STB_MAX_STAEBE + 1];
  for (int i = 0; i <= STB_MAX_STAEBE; ++i) {
    A[i] = 1e-5;
    z[i] = 0.25;
  }
  double eo = 1.0, eu = 1.0, lambda = 1.0;
  EXPECT_EQ(Calc_Dehnungszustand(&k, A, z, STB_MAX_STAEBE + 1, 0.0, 10.0, 1, &eo, &eu),
            DEHNUNGSZUSTAND_NICHT_GEFUNDEN);
  EXPECT_EQ(eo, 0.0);
  EXPECT_EQ(Calc_Dehnungszustand_Pfad(&k, A, z, STB_MAX_STAEBE + 1, 0.0, 10.0, 1, &lambda, &eo,
                                      &eu),
            2);
  EXPECT_EQ(lambda, 0.0);
  EXPECT_GT(Calc_Dehnungszustand_Suche(&k, A, z, STB_MAX_STAEBE + 1, 0.0, 10.0, 1, &eo, &eu), 0);
  // 64 bars are still served.
  EXPECT_EQ(Calc_Dehnungszustand_Pfad(&k, A, z, STB_MAX_STAEBE, 0.0, 10.0, 1, &lambda, &eo, &eu),
            0);

  StbQuerschnittKontext zonen = k;
  zonen.Anzahl_Zonen = STB_MAX_ZONEN + 1;
  EXPECT_EQ(Calc_Erforderliche_Bewehrung(&zonen, 0.0, 100.0, 1.0, 0, &e), 1);
  EXPECT_EQ(e.As_gesamt, -1.0);
  StbQuerschnittKontext staebe = k;
  staebe.Anzahl_Zusatzstaebe = STB_MAX_ZUSATZSTAEBE + 1;
  EXPECT_EQ(Calc_Erforderliche_Bewehrung(&staebe, 0.0, 100.0, 1.0, 0, &e), 1);
  EXPECT_EQ(e.As1, -1.0);
}

// Designs the section k for (N, M) in a mode and checks that the designed areas carry the
// forces just: λ of the strain-state path within [0.99, 1.02]; a section that needs no steel
// carries the forces with λ ≥ 0.99.
void Erwarte_Traegt_Gerade(StbQuerschnittKontext* k, double N, double M, int modus) {
  BewehrungsErgebnis e{};
  ASSERT_LE(Calc_Erforderliche_Bewehrung(k, N, M, 1.0, modus, &e), 0);
  if (modus == 1) {
    EXPECT_EQ(e.As1, e.As2);
  }
  ASSERT_GE(e.As1, 0.0);
  ASSERT_GE(e.As2, 0.0);
  const double A[2] = {e.As1, e.As2}, z[2] = {k->Lage1_z, k->Lage2_z};
  double lambda = 0.0, eo = 0.0, eu = 0.0;
  ASSERT_EQ(Calc_Dehnungszustand_Pfad(k, A, z, 2, N, M, 0, &lambda, &eo, &eu), 0);
  EXPECT_GE(lambda, 0.99);
  if (e.As_gesamt > 1e-6) {
    EXPECT_LE(lambda, 1.02);
  }
}

TEST_F(BendingDesign, EveryDesignedSectionCarriesItsForcesJust) {
  // A grid of forces, with separate (mode 0) and equal areas (mode 1).
  for (int modus : {0, 1}) {
    for (double N : {-1500.0, -500.0, -200.0, 0.0, 50.0, 300.0}) {
      for (double M : {-150.0, -60.0, -5.0, 5.0, 60.0, 150.0}) {
        SCOPED_TRACE(testing::Message() << "mode " << modus << " N " << N << " M " << M);
        StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
        Erwarte_Traegt_Gerade(&k, N, M, modus);
      }
    }
  }
}

TEST_F(BendingDesign, LargeCompressionInsideTheLayersIsDesignedJust) {
  // Forces that once ended without a design or with a wrong one:
  //  - N −3646.5, M 202.2: the only planes of the scan with both areas ≥ 0 lie between two of
  //    its steps (where the lower layer's force changes sign); found by bisection: As1 16.8 cm²,
  //    As2 0 (the symmetric design needs 16.9 cm² in each layer);
  //  - N −2348.9, M −151.6 and −2888.1, 128.4: the concrete alone carries them (λ 1.0018 and
  //    1.0076 ≥ 1), which is a design with no steel;
  //  - N −1556.9, M −349.3 with equal areas: the iterative design on the plane whose layer
  //    stresses cancel takes its area from the moment the concrete leaves to the layers.
  struct Fall {
    double N, M;
    int modus;
  };
  for (const Fall f : {Fall{-3646.5, 202.2, 0}, Fall{-2348.9, -151.6, 0}, Fall{-2888.1, 128.4, 0},
                       Fall{-1556.9, -349.3, 1}, Fall{-1611.2, 254.7, 1}}) {
    SCOPED_TRACE(testing::Message() << "mode " << f.modus << " N " << f.N << " M " << f.M);
    StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
    Erwarte_Traegt_Gerade(&k, f.N, f.M, f.modus);
  }
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, -3646.5, 202.2, 1.0, 0, &e), 0);
  EXPECT_NEAR(e.As1 * 1e4, 16.8, 0.1);
  EXPECT_LT(e.As2 * 1e4, 0.01);
}

TEST_F(BendingDesign, TSectionDesignsCarryTheirForcesOnBothFaces) {
  // T-section (h 0.60, web 0.30, flange 1.00 × 0.15 at the top, layers 5 cm from the faces,
  // C25/30): negative moments are designed on the section turned upside down, compression
  // inside the layers by the plane scan.
  // (N −8963.3 with M −77.4 once ended on a plane beyond uniform compression, λ 0.986.)
  for (double N : {-8963.3, -6000.0, -2500.0, -800.0, 0.0, 400.0}) {
    for (double M : {-400.0, -100.0, -77.4, 100.0, 400.0}) {
      SCOPED_TRACE(testing::Message() << "N " << N << " M " << M);
      StbQuerschnittKontext k = Rechteck(0.60, 0.05, 0.05, 25.0);
      const StbBetonGesetz beton = k.Betongesetz;
      const StbStahlGesetz stahl = k.Stahlgesetz[0];
      ASSERT_EQ(Set_StbQuerschnittKontext(&k, 1, 60.0, 30.0, 15.0, 100.0, 0, 0, 5.0, 5.0, -1.0,
                                          nullptr),
                1);
      k.Betongesetz = beton;
      for (StbStahlGesetz& s : k.Stahlgesetz) s = stahl;
      k.Anzahl_Zusatzstaebe = 0;
      // Centroid of the gross section below the top: (1.0 · 0.15 · 0.075 + 0.3 · 0.45 · 0.375)
      // / (0.15 + 0.135) = 0.21711 m.
      k.Bezugsachse = (0.15 * 0.075 + 0.135 * 0.375) / 0.285;
      Erwarte_Traegt_Gerade(&k, N, M, 0);
    }
  }
}

TEST_F(BendingDesign, VariableSafetyFactorOfDin1045Of1988) {
  // γ = 0 asks for the factor of DIN 1045 (7.88), 17.2.2: 1.75 while the tension steel is
  // strained 3 ‰ or more. MEd 60 on the strip ends with εs far above 3 ‰, so the design equals
  // the one with the given factor 1.75 (the design forces 1.75 × 60 = 105 kNm).
  StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 60.0, 1.75, 0, &e), 0);
  const double gegeben = e.As2;
  ASSERT_EQ(Calc_Erforderliche_Bewehrung(&k, 0.0, 60.0, 0.0, 0, &e), 0);
  EXPECT_EQ(e.Sicherheit, 1.75);
  EXPECT_GT(e.Dehnung_z2, 0.003);
  EXPECT_NEAR(e.As2, gegeben, 1e-4 * gegeben);
  // 1.75 · 60 = 105 kNm: a little more than the 9.807 cm² of MEd 100.
  EXPECT_GT(e.As2 * 1e4, 9.807);
}

TEST_F(BendingDesign, VariableFactorFollowsTheDesignsOwnSteelStrain) {
  // DIN 1045 (7.88), 17.2.2: the factor grows from 1.75 at 3 ‰ to 2.1 at 0 ‰ of the tension
  // steel. Designs whose steel ends below 3 ‰ (compression with moment, compression
  // reinforcement at εs,min) must reach the factor of their own strain: the section with the
  // designed areas reaches λ of at least that factor at its ultimate state.
  struct Fall {
    double N, M;
  };
  for (const Fall f : {Fall{-557.1, 132.2}, Fall{-961.8, -153.4}, Fall{-2487.9, -323.4},
                       Fall{621.1, 324.5}, Fall{0.0, 150.0}}) {
    SCOPED_TRACE(testing::Message() << "N " << f.N << " M " << f.M);
    StbQuerschnittKontext k = Rechteck(0.30, 0.05, 0.05, 25.0);
    ASSERT_LE(Calc_Erforderliche_Bewehrung(&k, f.N, f.M, 0.0, 0, &e), 0);
    const double A[2] = {e.As1, e.As2}, z[2] = {k.Lage1_z, k.Lage2_z};
    double lambda = 0.0, eo = 0.0, eu = 0.0;
    ASSERT_EQ(Calc_Dehnungszustand_Pfad(&k, A, z, 2, f.N, f.M, 0, &lambda, &eo, &eu), 0);
    const double zt = f.M < 0.0 ? k.Lage1_z : k.Lage2_z;
    const double erforderlich = Calc_Sicherheitsbeiwert_Dehnung(eo + (eu - eo) * zt / k.Hoehe);
    EXPECT_GE(lambda, erforderlich - 0.01);
    EXPECT_LE(lambda, 1.03 * erforderlich);
  }
}

}  // namespace
