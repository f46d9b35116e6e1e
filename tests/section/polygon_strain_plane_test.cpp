// Section update and strain planes: working coordinates, strain limits, update stages,
// combination of planes, ultimate strain planes, edge strains, utilisation, neutral axis.
#include "section/polygon_strain_plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "polygon_test_sections.h"
#include "section/polygon_update.h"

namespace {

using polytest::Section;

// Concrete 0.5 (y', depth) × 0.3 (z') centred, bars of BSt 500 S at y' = 0.2.
struct RcSection {
  Section s;
  RcSection() {
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
    Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
    polytest::Add_Rectangle(s.q, c, -0.25, -0.15, 0.25, 0.15);
    polytest::Add_Bars(s.q, st, {{0.2, -0.1}, {0.2, 0.1}}, 0.0005);
  }
};

TEST(PolygonUpdate, WorkingCoordinatesAndStages) {
  Section s;
  Querschnittsknoten* n = Create_Querschnittsknoten(1, 1.0, 2.0);
  Add_Knoten_to_Querschnitt(s.q, n);
  polytest::Add_Builtin_Law(s.q, "C30/37");
  // Frame at (0.5, 1.0) turned by 90°: y' = (z − z0) = 1, z' = −(y − y0) = −0.5.
  Set_Querschnitt_Bezug(s.q, 0.5, 1.0, Pi / 2, 0);
  ASSERT_EQ(Update_Querschnitt(s.q, 0), 1);
  EXPECT_NEAR(n->yw, 1.0, 1e-15);
  EXPECT_NEAR(n->zw, -0.5, 1e-15);
  EXPECT_EQ(s.q->flags & 0x10007u, 0x10007u);
  // Nothing stale: a second update runs nothing and returns 1.
  n->yw = 99;
  EXPECT_EQ(Update_Querschnitt(s.q, 0), 1);
  EXPECT_EQ(n->yw, 99);
  // The inverse frame maps the working coordinates back onto the position.
  Querschnittsknoten* m = Create_Querschnittsknoten(2, 1.0, -0.5);
  Add_Knoten_to_Querschnitt(s.q, m);
  Set_Querschnitt_Bezug(s.q, 0.5, 1.0, Pi / 2, 1);
  Update_Querschnitt(s.q, Qs_Knoten_Gueltig);
  EXPECT_NEAR(m->yw, 1.0, 1e-15);
  EXPECT_NEAR(m->zw, 2.0, 1e-15);
  EXPECT_EQ(Update_Querschnitt(nullptr, 0), 0);
  EXPECT_EQ(Set_Querschnitt_Bezug(nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Querschnitt_Bezug_Satz(s.q, nullptr, 0), 0);
}

TEST(PolygonUpdate, StrainLimits) {
  struct Case {
    const char* laws[2];
    double cu, c2, smin, smax;
  };
  // Steel only: the concrete limits copy the steel range (−εu, +εu).
  const Case cases[] = {
      {{"C30/37", "BSt 500 S"}, -3.5, -2.0, -5.0, 5.0},
      {{"BSt 500 S", nullptr}, -5.0, 5.0, -5.0, 5.0},
      {{"C60/75", nullptr}, -2.9, -2.3, -2.9, -2.3},
      {{"C30/37", "C60/75"}, -3.5, -2.0, -3.5, -2.0},
      {{nullptr, nullptr}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Section s;
    for (const char* name : c.laws)
      if (name != nullptr) polytest::Add_Builtin_Law(s.q, name);
    ASSERT_EQ(Update_Querschnitt(s.q, 0), 1);
    EXPECT_EQ(s.q->abgeleitet[Qs_eps_cu], c.cu);
    EXPECT_EQ(s.q->abgeleitet[Qs_eps_c2], c.c2);
    EXPECT_EQ(s.q->abgeleitet[Qs_eps_s_min], c.smin);
    EXPECT_EQ(s.q->abgeleitet[Qs_eps_s_max], c.smax);
  }
}

TEST(StrainPlane, Combination) {
  Dehnungsebene out;
  const Dehnungsebene a{0.5, 1, 2, 0};
  Combine_Dehnungsebenen(&a, nullptr, &out);
  EXPECT_NEAR(out.alpha, 0.5, 1e-15);
  EXPECT_NEAR(out.eps0, 1, 1e-15);
  EXPECT_NEAR(out.kappa, 2, 1e-15);
  const Dehnungsebene b{0, 1, 2, 0}, c{0, 0.5, 1, 0};
  Combine_Dehnungsebenen(&b, &c, &out);
  EXPECT_EQ(out.alpha, 0);
  EXPECT_EQ(out.eps0, 1.5);
  EXPECT_EQ(out.kappa, 3);
  const Dehnungsebene zero{0, 0, 0, 0};
  Combine_Dehnungsebenen(&zero, nullptr, &out);
  EXPECT_EQ(out.alpha, 0);
  EXPECT_EQ(out.kappa, 0);
  // Opposite curvatures cancel; perpendicular ones add as vectors.
  const Dehnungsebene y{0, 0, 3, 0}, z{Pi / 2, 0, 4, 0};
  Combine_Dehnungsebenen(&y, &z, &out);
  EXPECT_NEAR(out.kappa, 5, 1e-14);
  EXPECT_NEAR(out.alpha, std::atan2(4, 3), 1e-14);
  EXPECT_EQ(Combine_Dehnungsebenen_Checked(&y, &z, nullptr), 0);
  // Moving a prestrain plane: eps0' = eps0 + y0·ky + z0·kz.
  Vordehnungsebene v{1, 2, 3, 65536}, w;
  ASSERT_EQ(Transform_Dehnungsebene(&v, 0.5, 1.0, 0, &w), 1);
  EXPECT_EQ(w.eps0, 1 + 1 + 3);
  EXPECT_EQ(w.flags, 65536);
  EXPECT_EQ(Transform_Dehnungsebene(nullptr, 0, 0, 0, &w), 0);
  EXPECT_EQ(w.eps0, 0);
}

TEST(StrainPlane, ExtremesAndUltimatePlanes) {
  RcSection rc;
  Dehnungsextreme e;
  Dehnungsebene unit{0, 0, 1, 0};
  ASSERT_EQ(Calc_Dehnungsextreme_Checked(rc.s.q, &unit, &e), 1);
  EXPECT_EQ(e.beton_min, -0.25);
  EXPECT_EQ(e.beton_max, 0.25);
  EXPECT_EQ(e.stahl_min, 0.2);
  EXPECT_EQ(e.stahl_max, 0.2);
  EXPECT_EQ(Calc_Dehnungsextreme_Checked(rc.s.q, nullptr, &e), 0);

  Dehnungsebene p;
  struct Case {
    double s, eps0, kappa;
  };
  // s = 0: uniform εc2 = −2; s = 5: −3.5 at the top (y' = −0.25), 0 at the bottom (0.25):
  // kappa = 3.5/0.5 = 7, eps0 = −3.5 + 7·0.25 = −1.75; s = 10: −3.5 at the top and
  // 5·0.4 = 2.0 at the bars (0.2): kappa = 5.5/0.45, eps0 = −3.5 + kappa·0.25;
  // s = 33: uniform εs,max = 5.
  for (Case c : {Case{0, -2, 0}, Case{5, -1.75, 7}, Case{10, -3.5 + 5.5 / 0.45 * 0.25, 5.5 / 0.45}, Case{33, 5, 0},
                 Case{-1, -2, 0}, Case{40, 5, 0}}) {
    Grenzzustand g{0, c.s};
    ASSERT_EQ(Calc_Grenzdehnungsebene(rc.s.q, &g, &p), 1);
    EXPECT_NEAR(p.eps0, c.eps0, 1e-12) << c.s;
    EXPECT_NEAR(p.kappa, c.kappa, 1e-12) << c.s;
  }
  // Bending the other way (α = π): the bars now lie at the compressed side's far end.
  Grenzzustand g{Pi, 5};
  ASSERT_EQ(Calc_Grenzdehnungsebene(rc.s.q, &g, &p), 1);
  EXPECT_NEAR(p.kappa, 7, 1e-12);
  EXPECT_EQ(rc.s.q->bezug[2], 0.0);  // frame set back
}

TEST(StrainPlane, EdgeStrainsUtilisationAndNeutralAxis) {
  RcSection rc;
  // −3.5 at the concrete top (−0.25) and 2.0 at the bars (0.2): the plane of s = 10 above.
  Randdehnungen r{0, -3.5, 2.0};
  Dehnungsebene p;
  ASSERT_EQ(Calc_Dehnungsebene_Randdehnungen(rc.s.q, &r, 0, &p), 1);
  EXPECT_NEAR(p.kappa, 5.5 / 0.45, 1e-12);
  EXPECT_NEAR(p.eps0, -3.5 + 5.5 / 0.45 * 0.25, 1e-12);
  // Second edge the concrete bottom instead (flag 0x10): −3.5 at −0.25, 0 at 0.25.
  Randdehnungen r2{0, -3.5, 0};
  ASSERT_EQ(Calc_Dehnungsebene_Randdehnungen(rc.s.q, &r2, Rand_Zweite_Beton_Max, &p), 1);
  EXPECT_NEAR(p.kappa, 7, 1e-12);
  // Both edges on the bars: singular.
  ASSERT_EQ(Calc_Dehnungsebene_Randdehnungen(rc.s.q, &r, Rand_Erste_Stahl_Min, &p), 0);
  EXPECT_EQ(p.eps0, 0);
  EXPECT_EQ(p.kappa, 0);

  double u[3];
  struct Case {
    Dehnungsebene plane;
    double utilisation;
  };
  // Bending: −3.5 at the top is the limit (1.0); half of it 0.5. Steel at 2.5 of 5 with the
  // concrete at −1.0: 0.5. Uniform −1 (fully compressed): the limit plane through it is
  // uniform −2 = εc2, so 0.5; uniform −2: 1.0. −3 at the top and −1 at the bottom: pivot rule
  // εmin = −3.5 − (−1.5)·εmax/(−2) → scaled by f: −3f = −3.5 + 0.75·f·(−1)... f = 3.5/3.75,
  // utilisation 3.75/3.5.
  const Case cases[] = {
      {{0, -1.75, 7, 0}, 1.0},
      {{0, -0.875, 3.5, 0}, 0.5},
      {{0, 2.5 - 0.2 * 3.5 / 0.45 * 1.0, 3.5 / 0.45, 0}, 0.5},
      {{0, -1, 0, 0}, 0.5},
      {{0, -2, 0, 0}, 1.0},
      {{0, -2, 4, 0}, 3.75 / 3.5},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Calc_Dehnungsausnutzung(rc.s.q, &c.plane, u), 1);
    EXPECT_NEAR(u[2], c.utilisation, 1e-12) << c.plane.eps0 << " " << c.plane.kappa;
  }

  double axis[3];
  Dehnungsebene flat{0.3, -2, 0, 0};
  ASSERT_EQ(Calc_Nulllinie(rc.s.q, &flat, axis), 1);
  EXPECT_NEAR(axis[0], 0.3 + Pi / 2, 1e-15);
  EXPECT_NEAR(std::hypot(axis[1], axis[2]), 1e10, 1);
  EXPECT_NEAR(axis[1], 1e10 * std::cos(0.3), 1);
  Dehnungsebene bend{0, -1.75, 7, 0};
  Calc_Nulllinie(rc.s.q, &bend, axis);
  EXPECT_NEAR(axis[1], 0.25, 1e-15);
  double eps;
  Calc_Dehnung_an_Punkt(rc.s.q, &bend, 0.25, 1.0, &eps);
  EXPECT_NEAR(eps, 0, 1e-15);
}

}  // namespace
