// Earth pressure of surcharges against hand calculations: a uniform load on level ground
// (e = p · K_aph over the whole depth), a strip load by the lines at φ and at the sliding-plane
// angle ϑ from both edges, the triangle of a narrow strip and of a strip of limited length
// (area p (b − a), wedge factor tan(ϑ − φ) for a vertical wall without wall friction), each
// strip's force raised to its share of the trial wedge through the foot, the horizontal load of
// shape 5, the equivalent trapezoid, the passive side and the items that do not act on the wall.
#include "earth_run_fixture.h"
#include "earth/citation_slots.h"
#include "earth/citation_texts.h"
#include "earth/coefficients.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/surcharge_pressure.h"
#include "earth/working_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
double Tand(double deg) { return std::tan(deg * Rad); }

struct AuflastSchicht {
  double h, phi, delta = 0.0, alpha = 0.0;
};

// Share of a strip (a, b, q) on the ground in the active trial wedge through the foot of a
// vertical wall of height h on level ground (γ, φ, δ): the largest horizontal wall force of the
// force polygon (coulomb_wedge.h) with the strip on the wedge less that of the soil alone.
double Keil_Anteil(double h, double gamma, double phi, double delta, double a, double b, double q) {
  const auto E = [&](bool mit) {
    return wedge::Extremum(
        [&](double t) {
          const double cot = 1.0 / Tand(t), x = h * cot;
          const double V = gamma * h * h * cot / 2.0 + (mit ? q * std::max(0.0, std::min(b, x) - a) : 0.0);
          return wedge::Wall_Force_H(true, 0.0, delta, phi, t, 0.0, -V);
        },
        phi, 90.0, true);
  };
  return E(true) - E(false);
}

class Auflast : public ErddruckLauf {
 protected:
  // Profile of the layers, DIN 4085:2017, no water, active pressure, one surcharge item.
  Bodenlast& Profil(const std::vector<AuflastSchicht>& s, double fuss) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 2, 0, int(s.size()), nullptr);
    p.din4085_ausgabe = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
      Bodenschicht& b = p.schichten[i];
      b.dicke = s[i].h;
      b.phi = s[i].phi;
      b.delta = s[i].delta;
      b.alpha = s[i].alpha;
    }
    par.fuss = fuss;
    return p.lasten[0];
  }
  static void Streifen(Bodenlast& l, double a, double b, double q) {
    l.anfang = a;
    l.ende = b;
    l.intensitaet = q;
  }
  void Rechne(int seite) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Erddruck_Auflast(seite, 0, &p, &par, &rows);
  }
  // Resultant of the e_h trapezoids of all rows, kN/m.
  double Kraft() const {
    double E = 0.0;
    for (int i = 0; i < n; ++i) E += (rows[i].e_h[0] + rows[i].e_h[1]) / 2.0 * (rows[i].z_unten - rows[i].z_oben);
    return E;
  }
};

// Uniform load p = 10 from the wall (a = 0) to infinity on level ground, vertical wall, δ = 0,
// φ = 30°: K_aph = K_agh = tan²(45° − φ/2) = 1/3, e_h = 10/3 = 3.3333 over the whole depth,
// e_v = 0. Layers 3 m and 4 m, foot at 5 m: rows 0–3 and 3–5 (the foot splits the second).
TEST_F(Auflast, UniformLoadOnLevelGroundGivesKTimesPOverTheWholeDepth) {
  Streifen(Profil({{3.0, 30.0}, {4.0, 30.0}}, 5.0), 0.0, -1.0, 10.0);
  Rechne(1);
  ASSERT_EQ(n, 2);
  const double z[3] = {0.0, 3.0, 5.0};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rows[i].schicht, i);
    EXPECT_NEAR(rows[i].z_oben, z[i], 1e-12);
    EXPECT_NEAR(rows[i].z_unten, z[i + 1], 1e-12);
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(rows[i].e_h[e], 10.0 / 3.0, 1e-9);
      EXPECT_NEAR(rows[i].e_ph[e], 10.0 / 3.0, 1e-9);
      EXPECT_NEAR(rows[i].e_v[e], 0.0, 1e-9);
      EXPECT_NEAR(rows[i].sigma_eff[e], 10.0, 1e-12);
      EXPECT_EQ(rows[i].e_Hh[e], 0.0);
    }
    EXPECT_NEAR(rows[i].Kph_cal, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(rows[i].z_angriff, (z[i] + z[i + 1]) / 2.0, 1e-12);
  }
  EXPECT_NEAR(Kraft(), 10.0 / 3.0 * 5.0, 1e-9);
}

// With wall friction δ = 20° (φ = 30°, vertical wall, level ground) Coulomb's
// K_ah = cos²φ / (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.75 / (1 + √(0.76604 · 0.5 / 0.93969))²
//      = 0.75 / 1.63844² = 0.27938; e_h = 10 K = 2.7938, e_v = −e_h tan(0 − 20°) = 1.0169.
// The wall top at 1.5 m: the rows start there.
TEST_F(Auflast, WallFrictionAndWallTop) {
  Streifen(Profil({{3.0, 30.0, 20.0}, {4.0, 30.0, 20.0}}, 5.0), 0.0, -1.0, 10.0);
  par.oben = 1.5;
  Rechne(1);
  ASSERT_EQ(n, 2);
  const double K = 0.75 / std::pow(1.0 + std::sqrt(std::sin(50 * Rad) * 0.5 / std::cos(20 * Rad)), 2);
  EXPECT_NEAR(K, 0.27938, 5e-6);
  EXPECT_NEAR(rows[0].z_oben, 1.5, 1e-12);
  for (int i = 0; i < 2; ++i)
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(rows[i].e_h[e], 10.0 * K, 1e-9);
      EXPECT_NEAR(rows[i].e_v[e], 10.0 * K * Tand(20.0), 1e-9);
    }
}

// Active share a = 0.5 (φ = 30°, δ = 0): K_0ph = (1 − sin φ) / cos β = 0.5. Without the
// at-rest limit K = 0.5 · 0.5 + 0.5 · 1/3 = 0.41667; with it K_0 is cut to K_a and K = 1/3.
TEST_F(Auflast, ActiveShareAndTheAtRestLimit) {
  Streifen(Profil({{5.0, 30.0}}, 5.0), 0.0, -1.0, 12.0);
  p.aktivanteil = 0.5;
  p.ruhedruck_begrenzung = 0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].K0ph, 0.5, 1e-12);
  EXPECT_NEAR(rows[0].Kph_cal, 0.5 * 0.5 + 0.5 / 3.0, 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], 12.0 * (0.25 + 0.5 / 3.0), 1e-9);
  p.ruhedruck_begrenzung = 1;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_LE(rows[0].K0ph, rows[0].Kaph);
  EXPECT_LE(rows[0].K0Hh, rows[0].KaHh);
  EXPECT_NEAR(rows[0].Kph_cal, 1.0 / 3.0, 1e-12);
}

// Strip a = 1, b = 4, p = 20 on level ground, φ = 30°, δ = 0, vertical wall of 10 m, γ = 20
// (the profile's default); the active sliding plane ϑ = 45° + φ/2 = 60°. By hand:
//   z1 = 1 · tan 30° = 0.57735, z2 = 1 · tan 60° = 1.73205,
//   z3 = 4 · tan 30° = 2.30940, z4 = 4 · tan 60° = 6.92820;
//   e = K p = 20/3 = 6.6667 from z2 to z3, 0 at z1 and z4;
//   E_h = K p (b − a)(tan φ + tan ϑ)/2 = 6.6667 · 3 · 2.30940 / 2 = 23.0940 kN/m.
// The trial wedge through the foot carries more: E_h(θ) = (γ h² cot θ / 2 + Q(θ)) tan(θ − φ);
// the soil alone 1000 · cot 60° · tan 30° = 333.33 kN/m at θ = 60°; with the strip wholly on
// it (10 cot θ ≥ 4 m) (1000 cot θ + 60) tan(θ − 30°) is largest at θ = 62.72°:
// (515.7 + 60) · tan 32.72° = 369.87 kN/m; the strip's share 36.54 kN/m. The band keeps its
// depths and shape, each ordinate and the coefficient scaled by 36.541 / 23.094 = 1.5823.
TEST_F(Auflast, StripLoadTrapezoidByHand) {
  Streifen(Profil({{10.0, 30.0}}, 10.0), 1.0, 4.0, 20.0);
  Rechne(1);
  ASSERT_EQ(n, 3);
  const double z[4] = {Tand(30), Tand(60), 4 * Tand(30), 4 * Tand(60)};
  EXPECT_NEAR(z[0], 0.57735, 5e-6);
  EXPECT_NEAR(z[3], 6.92820, 5e-6);
  const double E = Keil_Anteil(10.0, 20.0, 30.0, 0.0, 1.0, 4.0, 20.0);
  EXPECT_NEAR(E, 36.541, 5e-4);
  const double f = E / 23.0940;
  const double e[4] = {0.0, 20.0 / 3.0 * f, 20.0 / 3.0 * f, 0.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rows[i].z_oben, z[i], 1e-6);
    EXPECT_NEAR(rows[i].z_unten, z[i + 1], 1e-6);
    EXPECT_NEAR(rows[i].e_h[0], e[i], 5e-4);
    EXPECT_NEAR(rows[i].e_h[1], e[i + 1], 5e-4);
    EXPECT_NEAR(rows[i].Kph_cal, f / 3.0, 5e-5);
  }
  EXPECT_NEAR(Kraft(), E, 5e-4);
  // The coefficient is the wedge's: the row cites the share of the trial wedge, which governs
  // here over the wedge factor of a vertical load (36.54 > K_V·V = tan 30° · 60 = 34.64 kN/m),
  // and states its coefficients against q; the at-rest coefficient keeps the citation of the
  // soil's at-rest coefficient (not the surcharge rule of 8.2).
  ASSERT_NE(rows[0].zitat_gleichung[0], nullptr);
  EXPECT_STREQ(rows[0].zitat_gleichung[0], zitat::Gleitkeil_Anteil);
  EXPECT_EQ(rows[0].q_bezug, 20.0);
  Reset_Zitate();
  Calc_K0gh(1, 0.0, 0.0, 0.0, 30.0, nullptr);
  ASSERT_NE(rows[0].zitat_gleichung[1], nullptr);
  EXPECT_STREQ(rows[0].zitat_gleichung[1], Get_Zitat_Gleichung(1));
  EXPECT_STRNE(rows[0].zitat_gleichung[1], zitat::Abschn82_Ruhe_Auflast);
  EXPECT_STREQ(rows[0].zitat_gleichung[3], zitat::Gl17_Keil_Horizontal);
}

// Narrow strip a = 1, b = 1.5, p = 20 (φ = 30°, ϑ = 60°, δ = 0): the sliding line from the near
// edge (z2 = 1.73205) reaches the wall below the friction line from the far edge
// (z3 = 0.86603): a triangle 0 at z1 = 0.57735, peak at z2, 0 at z4 = 1.5 tan 60° = 2.59808,
// peak 2 p (b − a)/(z4 − z1) = 20 / 2.02073 = 9.8975 before the coefficient. Its area is
// p (b − a) = 10 kN/m; the coefficient is the wedge factor of a vertical load,
// sin(ϑ − φ) cos δ / cos(ϑ − φ) = tan 30° = 0.57735, so E_h = 5.7735 kN/m. The trial wedge
// through the foot (10 m, γ = 20) carries the strip with a slightly steeper surface:
// (1000 cot θ + 10) tan(θ − 30°) at θ = 60.43°: (568.0 + 10) · tan 30.43° = 339.16, less
// 333.33 for the soil alone: 5.824 kN/m, the coefficient tan 30° · 5.824 / 5.7735.
TEST_F(Auflast, NarrowStripGivesTheTriangleOfTheLoad) {
  Streifen(Profil({{10.0, 30.0}}, 10.0), 1.0, 1.5, 20.0);
  Rechne(1);
  ASSERT_EQ(n, 2);
  const double z1 = Tand(30), z2 = Tand(60), z4 = 1.5 * Tand(60);
  const double spitze = 2.0 * 20.0 * 0.5 / (z4 - z1);
  EXPECT_NEAR(spitze, 9.8975, 5e-4);
  EXPECT_NEAR(rows[0].z_oben, z1, 1e-6);
  EXPECT_NEAR(rows[0].z_unten, z2, 1e-6);
  EXPECT_NEAR(rows[1].z_unten, z4, 1e-6);
  EXPECT_NEAR(rows[0].sigma[1], spitze, 1e-6);
  const double E = Keil_Anteil(10.0, 20.0, 30.0, 0.0, 1.0, 1.5, 20.0);
  EXPECT_NEAR(E, 5.8239, 5e-4);
  EXPECT_NEAR(rows[0].Kph_cal, Tand(30) * E / (10.0 * Tand(30)), 5e-5);
  EXPECT_NEAR(Kraft(), E, 5e-4);
}

// Strip of limited length l = 2 parallel to the wall (a = 1, b = 4, p = 20): spread over
// s = l + 2b = 10 m, so p' = 20 · 2/10 = 4; triangle of area p' (b − a) = 12 kN/m with peak
// at z2 = 1.73205; E_h = 0.57735 · 12 = 6.9282 kN/m, raised to the share of p' in the trial
// wedge through the foot (10 m, γ = 20): (1000 cot θ + 12) tan(θ − 30°) at θ = 60.52°, less
// 333.33: 7.001 kN/m. With the reference length 10 m the rows are rescaled by
// min(10, s = 10) = 10; with l = 1 (s = 9) by the cap 9.
TEST_F(Auflast, StripOfLimitedLength) {
  Bodenlast& l = Profil({{10.0, 30.0}}, 10.0);
  Streifen(l, 1.0, 4.0, 20.0);
  l.laenge = 2.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[0].z_unten, Tand(60), 1e-6);
  EXPECT_NEAR(rows[0].sigma[1], 2.0 * 4.0 * 3.0 / (4 * Tand(60) - Tand(30)), 1e-6);
  EXPECT_NEAR(Kraft(), Keil_Anteil(10.0, 20.0, 30.0, 0.0, 1.0, 4.0, 4.0), 5e-4);
  EXPECT_NEAR(Kraft(), 7.001, 5e-4);
  // The caller's item is not changed.
  EXPECT_EQ(p.lasten[0].intensitaet, 20.0);
  EXPECT_EQ(p.lasten[0].anfang, 1.0);

  p.lasten[0].laenge = 1.0;
  par.bezugslaenge = 10.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  // p' = 20 · 1/9: the wedge's share 3.8714 kN/m (θ = 60.29°), rescaled by 9: 34.842 kN
  // (the triangle's p' · 3 · tan 30° · 9 = 34.641 kN is less).
  EXPECT_NEAR(Kraft(), 9.0 * Keil_Anteil(10.0, 20.0, 30.0, 0.0, 1.0, 4.0, 20.0 / 9.0), 5e-3);
  EXPECT_NEAR(Kraft(), 34.842, 5e-3);
}

// Items that do not act on the wall: no rows and a null array.
TEST_F(Auflast, ItemsWithoutEffectGiveNoRows) {
  struct Fall {
    const char* name;
    double a, b, q, H, fuss;
  } faelle[] = {
      {"no width", 2.0, 2.0, 10.0, 0.0, 10.0},
      {"no load", 0.0, 3.0, 0.0, 0.0, 10.0},
      {"negative horizontal force only", 0.0, 3.0, 0.0, -5.0, 10.0},
      // Friction line from a = 20 reaches the wall at 20 tan 30° = 11.55 m, below the foot.
      {"far strip", 20.0, 25.0, 10.0, 0.0, 10.0},
  };
  for (const Fall& f : faelle) {
    Bodenlast& l = Profil({{10.0, 30.0}}, f.fuss);
    Streifen(l, f.a, f.b, f.q);
    l.horizontalkraft = f.H;
    rows = static_cast<ErddruckBand*>(std::malloc(sizeof(ErddruckBand)));
    Init_ErddruckBand(1, rows);
    Rechne(1);
    EXPECT_EQ(n, 0) << f.name;
    EXPECT_EQ(rows, nullptr) << f.name;
  }
  // The band ending above the wall top: strip a = 1, b = 2 ends at 2 tan 60° = 3.46 m.
  Streifen(Profil({{10.0, 30.0}}, 10.0), 1.0, 2.0, 10.0);
  par.oben = 4.0;
  Rechne(1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

// Band depths closer than 0.02 m are one depth: no row of the surcharge is shorter than that,
// whichever pair of the four depths lies so close (φ = 30°, δ = 0, ϑ = 60°; a strip from a to b
// reaches the wall at z1 = a tan 30°, z2 = a tan 60°, z3 = b tan 30°, z4 = b tan 60°):
//  - the last pair: a = 1, b = 1.01 (narrow: z3 = 0.58312 < z2 = 1.73205), z4 = 1.74937 lies
//    0.0173 m below z2;
//  - the middle pair: a = 1, b = 3.01, z3 = 1.73782 lies 0.0058 m below z2;
//  - the first pair: a = 0.01, b = 3, z2 = 0.01732 lies 0.0115 m below z1 = 0.00577, both
//    within 0.02 m of the ground (the wall top at 0), where the rows begin.
// Each merged depth lies within its pair, and the force stays the strip's share of the trial
// wedge through the foot (10 m, γ = 20) within the part of the band the merge moves.
TEST_F(Auflast, BandDepthsCloserThanTheToleranceAreOneDepth) {
  struct Fall {
    const char* was;
    double a, b;
    double oben, unten;  // the close pair, m
  } faelle[] = {
      {"last pair", 1.0, 1.01, Tand(60), 1.01 * Tand(60)},
      {"middle pair", 1.0, 3.01, Tand(60), 3.01 * Tand(30)},
      {"first pair", 0.01, 3.0, 0.0, 0.01 * Tand(60)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Streifen(Profil({{10.0, 30.0}}, 10.0), f.a, f.b, 20.0);
    Rechne(1);
    ASSERT_GE(n, 1);
    bool gefunden = false;
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(rows[i].z_unten - rows[i].z_oben, 0.02 - 1e-9) << "row " << i << " " << rows[i].z_oben << " to "
                                                                 << rows[i].z_unten;
      for (double z : {rows[i].z_oben, rows[i].z_unten})
        gefunden = gefunden || (z >= f.oben - 1e-9 && z <= f.unten + 1e-9);
    }
    EXPECT_TRUE(gefunden) << "no row depth within the close pair";
    const double E = Keil_Anteil(10.0, 20.0, 30.0, 0.0, f.a, f.b, 20.0);
    EXPECT_NEAR(Kraft(), E, 0.02 * E);
  }
}

// The deepest layer is deepened by 3 × foot (foot >= 333.33 m), else by 1000 m, so that the
// sliding line from a far edge still finds layers. φ = 20°, δ = 0: ϑ = 55°. With a such that
// the friction line reaches the wall at 300 m, the sliding line reaches it at
// 300 tan 55° / tan 20° = 1177.1 m: within 10 + 3 · 400 = 1210 m for the foot at 400 m, the
// ordinate at the foot is p K (400 − 300)/(1177.1 − 300) with K = tan²(35°) = 0.49029;
// for the foot at 330 m the layers end at 1010 m, the line is not found and the rising
// section is unbounded (ordinate at the foot 0).
TEST_F(Auflast, DeepeningOfTheProfileForFarLines) {
  const double a = 300.0 / Tand(20), z2 = a * Tand(55);
  EXPECT_NEAR(z2, 1177.1, 0.05);
  Streifen(Profil({{10.0, 20.0}}, 400.0), a, -1.0, 10.0);
  Rechne(1);
  ASSERT_GE(n, 1);
  const double K = std::pow(Tand(35), 2);
  EXPECT_NEAR(rows[0].z_oben, 300.0, 1e-6);
  EXPECT_NEAR(rows[n - 1].z_unten, 400.0, 1e-9);
  EXPECT_NEAR(rows[n - 1].e_h[1], 10.0 * K * 100.0 / (z2 - 300.0), 1e-6);

  Streifen(Profil({{10.0, 20.0}}, 330.0), a, -1.0, 10.0);
  Rechne(1);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(rows[n - 1].z_unten, 330.0, 1e-9);
  EXPECT_NEAR(rows[n - 1].e_h[1], 0.0, 1e-9);
}

// Shape 5 (guideline 836) with H = 6 kN/m on the strip a = 1, b = 4 (φ = 30°, δ = 20°): the
// active sliding plane of a vertical wall under level ground (Coulomb)
//   cot ϑ = −tan(φ + δ) + √(tan(φ + δ) (tan(φ + δ) + cot φ)) = −1.19175 + 1.86668 = 0.67493,
// ϑ = 55.98°; the rectangle runs from z1 = tan 30° to z4 = 4 tan ϑ = 5.92653, the
// horizontal-load ordinate h = H/(z4 − z1) = 1.12164 enters with the coefficient 1.0 and no
// vertical part, so its resultant is H itself.
TEST_F(Auflast, HorizontalLoadOfShapeFive) {
  Bodenlast& l = Profil({{10.0, 30.0, 20.0}}, 10.0);
  Streifen(l, 1.0, 4.0, 0.0);
  l.horizontalkraft = 6.0;
  l.verteilung = 5;
  Rechne(1);
  ASSERT_EQ(n, 1);
  const double t = Tand(50), cot_theta = -t + std::sqrt(t * (t + 1.0 / Tand(30)));
  EXPECT_NEAR(cot_theta, 0.67493, 5e-5);
  const double h = 6.0 / (4.0 / cot_theta - Tand(30));
  EXPECT_NEAR(h, 1.12164, 5e-5);
  for (int e = 0; e < 2; ++e) {
    EXPECT_NEAR(rows[0].horizontal_last[e], h, 1e-9);
    EXPECT_NEAR(rows[0].e_Hh[e], h, 1e-9);
    EXPECT_EQ(rows[0].e_Hv[e], 0.0);
    EXPECT_NEAR(rows[0].e_h[e], h, 1e-9);
  }
  EXPECT_EQ(rows[0].KHh_cal, 1.0);
  EXPECT_NEAR(Kraft(), 6.0, 1e-9);
  ASSERT_NE(rows[0].zitat_gleichung[3], nullptr);
  EXPECT_STREQ(rows[0].zitat_gleichung[3], "Bild 2");
  EXPECT_STREQ(rows[0].zitat_quelle[3], zitat::Richtlinie_836);
}

// Shape 8 on the strip a = 1, b = 4, p = 20 (φ = 30°, δ = 0): triangle 2 p (b − a)/(z4 − z1)
// = 120/6.35085 = 18.895 at z1 falling to 0 at z4, with the wedge factor tan 30°:
// E_h = 0.57735 · 60 = 34.641 kN/m, raised to the trial wedge's share 36.541 kN/m (see the
// strip above): e_h at z1 = 18.895 · 0.57735 · 36.541 / 34.641 = 11.507. Kept as the equivalent trapezoid
// (one section): the mean ordinate E_h/(z4 − z1) = 36.541 / 6.35085 = 5.7537 over the band.
TEST_F(Auflast, ShapeEightAndItsEquivalentTrapezoid) {
  Bodenlast& l = Profil({{10.0, 30.0}}, 10.0);
  Streifen(l, 1.0, 4.0, 20.0);
  l.verteilung = 8;
  Rechne(1);
  ASSERT_EQ(n, 1);
  const double z1 = Tand(30), z4 = 4 * Tand(60);
  const double E = Keil_Anteil(10.0, 20.0, 30.0, 0.0, 1.0, 4.0, 20.0);
  EXPECT_NEAR(rows[0].e_h[0], 2.0 * E / (z4 - z1), 1e-3);
  EXPECT_NEAR(rows[0].e_h[0], 11.507, 1e-3);
  EXPECT_NEAR(rows[0].e_h[1], 0.0, 1e-9);
  EXPECT_NEAR(Kraft(), E, 5e-4);

  p.lasten[0].verteilung_behalten = 0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  const double m = E / (z4 - z1);
  EXPECT_NEAR(m, 5.7537, 5e-4);
  for (int e = 0; e < 2; ++e) {
    EXPECT_NEAR(rows[0].e_h[e], m, 1e-4);
    EXPECT_NEAR(rows[0].e_ph[e], m, 1e-4);
    EXPECT_EQ(rows[0].e_Hh[e], 0.0);
  }
}

// The trapezoid of the strip a = 1, b = 4 replaced by its equivalent trapezoid keeps its
// resultant, the trial wedge's share 36.541 kN/m (see above); the band's own trapezoid shape
// gives the same ordinates 20/3 · 36.541 / 23.094 = 10.5485.
TEST_F(Auflast, EquivalentTrapezoidKeepsTheResultant) {
  Bodenlast& l = Profil({{2.0, 30.0}, {8.0, 30.0}}, 10.0);
  Streifen(l, 1.0, 4.0, 20.0);
  l.verteilung_behalten = 0;
  Rechne(1);
  ASSERT_EQ(n, 4);  // rise, constant in two layers, fall
  EXPECT_NEAR(Kraft(), 36.541, 5e-4);
  EXPECT_NEAR(rows[1].e_h[0], 10.5485, 5e-4);
  EXPECT_NEAR(rows[2].e_h[1], 10.5485, 5e-4);
}

// A load at depth t = 2 m with a = 0 on a vertical wall: the band starts at its base.
// Over an inclined face (α = −10°: the face reaches into the soil by tan 10° per m, at 2 m by
// 0.35265 m) the base is cut at the face: its near edge moves there and the rows still start
// at 2 m; a foundation ending at b = 0.3 m lies wholly in front of the face: no rows.
TEST_F(Auflast, LoadAtDepthAndTheInclinedFace) {
  Bodenlast& l = Profil({{10.0, 30.0}}, 10.0);
  Streifen(l, 0.0, -1.0, 10.0);
  l.art = -1;
  l.tiefe = 2.0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].z_oben, 2.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[0], 10.0 / 3.0, 1e-9);

  Bodenlast& m = Profil({{10.0, 30.0, 0.0, -10.0}}, 10.0);
  Streifen(m, 0.0, 3.0, 10.0);
  m.art = -1;
  m.tiefe = 2.0;
  Rechne(1);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(rows[0].z_oben, 2.0, 1e-6);
  p.lasten[0].ende = 0.3;
  Rechne(1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

// Passive side: a layer without wall friction and rule 1 takes δ = 27.5° for φ = 35° and
// φ − 2.5 = 27.5° for φ = 30°; method 0 takes K_pph of DIN 4085:2017 Gl.(42), and e_v =
// −e_h tan(α + |δ|). With the load value P = 2 (formula 2, no second value, divisor on) each
// ordinate is L1 / P times: at 3 m (0.3 x <= P) L1 = P + 0.9 · 3 · tan φ.
TEST_F(Auflast, PassiveSide) {
  for (double phi : {35.0, 30.0}) {
    Bodenlast& l = Profil({{6.0, phi, -1.0}}, 6.0);
    p.schichten[0].delta_p_regel = 1;
    Streifen(l, 0.0, -1.0, 10.0);
    Rechne(0);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(rows[0].delta, 27.5, 1e-12) << phi;
    const double K = Calc_Kpph_Din4085(0.0, 0.0, -27.5, phi);
    EXPECT_NEAR(rows[0].Kph_cal, K, 1e-12);
    EXPECT_NEAR(rows[0].e_h[0], 10.0 * K, 1e-9);
    EXPECT_NEAR(rows[0].e_v[0], -10.0 * K * Tand(27.5), 1e-9);
  }
  Bodenlast& l = Profil({{3.0, 30.0, 0.0}, {3.0, 30.0, 0.0}}, 6.0);
  Streifen(l, 0.0, -1.0, 10.0);
  par.lastwert = 2.0;
  Rechne(0);
  ASSERT_EQ(n, 2);
  const double K = Calc_Kpph_Din4085(0.0, 0.0, 0.0, 30.0);
  const double L1 = 2.0 + 0.9 * 3.0 * Tand(30);
  EXPECT_NEAR(rows[0].f1[1], L1, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], L1 * K * 10.0 / 2.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[0], 2.0 * K * 10.0 / 2.0, 1e-9);
}

// Two calls with the same arguments give the same rows; the caller's profile is not changed.
TEST_F(Auflast, RepeatableAndTheProfileUnchanged) {
  Streifen(Profil({{3.0, 30.0}, {4.0, 32.0}}, 5.0), 1.0, 4.0, 20.0);
  const double h0 = p.schichten[1].dicke;
  Rechne(1);
  ASSERT_GT(n, 0);
  std::vector<double> erst;
  for (int i = 0; i < n; ++i) erst.insert(erst.end(), {rows[i].z_oben, rows[i].e_h[0], rows[i].e_h[1]});
  Rechne(1);
  std::vector<double> zweit;
  for (int i = 0; i < n; ++i) zweit.insert(zweit.end(), {rows[i].z_oben, rows[i].e_h[0], rows[i].e_h[1]});
  EXPECT_EQ(erst, zweit);
  EXPECT_EQ(p.n_schichten, 2);
  EXPECT_EQ(p.schichten[1].dicke, h0);
  EXPECT_FALSE(Is_Erddruck_Arbeitsbereich_Offen());
}

// Shares of active and at-rest pressure without the at-rest limit, φ = 30°, δa = 20°, level
// ground, vertical wall, p = 12 unbounded: K_a = 0.27938 (Coulomb, as above), K_0 = 1 − sin φ
// = 0.5 (DIN 4085:2017, 8.1, Gl.(55)), inclined by δ0 = 0 on level ground (8.1). The active
// share is inclined by δa, the at-rest share by δ0, as the soil's own rows are:
//   e_h = 12·(μ·0.27938 + (1 − μ)·0.5), e_v = 12·μ·0.27938·tan 20°
//   μ = 1: 3.3526 / 1.2202; μ = 0.5: 4.6763 / 0.6101; μ = 0: 6.0 / 0.
TEST_F(Auflast, AtRestShareIsInclinedAsTheSoilsAtRestPressure) {
  const double Ka = 0.75 / std::pow(1.0 + std::sqrt(std::sin(50 * Rad) * 0.5 / std::cos(20 * Rad)), 2);
  for (const double mu : {1.0, 0.5, 0.0}) {
    SCOPED_TRACE(mu);
    Streifen(Profil({{5.0, 30.0, 20.0}}, 5.0), 0.0, -1.0, 12.0);
    p.aktivanteil = mu;
    p.ruhedruck_begrenzung = 0;
    Rechne(1);
    ASSERT_EQ(n, 1);
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(rows[0].e_h[e], 12.0 * (mu * Ka + (1.0 - mu) * 0.5), 1e-9);
      EXPECT_NEAR(rows[0].e_v[e], 12.0 * mu * Ka * Tand(20.0), 1e-9);
    }
  }
}

// A strip standing on a slope keeps the slope of its ground in its coefficients: the slope
// rises at β = 20° from the wall (berm 0, 100 m long), φ = 30°, δa = 20°, vertical wall; the
// strip from 0 to 50 m on the slope reaches below the foot with both of its far lines, so it
// acts as the unbounded load there: e_h = p·K_agh(β) (DIN 4085:2017, 6.2.1, Gl.(7) and
// Gl.(9) K_aph = K_agh at α = 0) = 10·0.75 / (1 + √(sin 50° sin 10° / cos²20°))² = 3.8923,
// not the level value 10·0.27938 = 2.7938.
TEST_F(Auflast, StripOnTheSlopeKeepsTheSlopeOfItsGround) {
  Free_Bodenprofil(&p);
  Init_Bodenprofil(&p, 2, 1, 1, nullptr);
  p.din4085_ausgabe = 1;
  p.schichten[0].dicke = 5.0;
  p.schichten[0].phi = 30.0;
  p.schichten[0].delta = 20.0;
  p.boeschungen[0].berme = 0.0;
  p.boeschungen[0].breite = 100.0;
  p.boeschungen[0].hoehe = 100.0 * Tand(20.0);
  p.boeschungen[0].winkel = 30.0;
  par.fuss = 5.0;
  Bodenlast& l = p.lasten[0];
  Streifen(l, 0.0, 50.0, 10.0);
  l.art = 1;
  l.neigung = 20.0;
  Rechne(1);
  ASSERT_GT(n, 0);
  const double K =
      0.75 / std::pow(1.0 + std::sqrt(std::sin(50 * Rad) * std::sin(10 * Rad)) / std::cos(20 * Rad), 2);
  EXPECT_NEAR(K, 0.38923, 5e-6);
  EXPECT_NEAR(rows[0].z_oben, 0.0, 1e-9);
  EXPECT_NEAR(rows[n - 1].z_unten, 5.0, 1e-9);
  for (int i = 0; i < n; ++i)
    for (int e = 0; e < 2; ++e) EXPECT_NEAR(rows[i].e_h[e], 10.0 * K, 1e-6) << "row " << i;
}

}  // namespace
