// Layered earth pressure against closed forms (e = K γ z − K_c c, Rankine and Coulomb
// coefficients), hand calculations with ground water and layer boundaries, the passive side,
// the wall's depth range and the minimum earth pressure.
#include "earth_run_fixture.h"
#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/layered_pressure.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
double Tan2_Grad(double deg) { return std::pow(std::tan(deg * Rad), 2); }

struct LagenSchicht {
  double h, phi, gamma, gamma_w = 10.0, c = 0.0, delta = 0.0;
};

class Schichten : public ErddruckLauf {
 protected:
  // Profile without slope segments, DIN 4085:2017, no water, active pressure.
  void Profil(const std::vector<LagenSchicht>& s, double fuss, int boeschungen = 0) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, boeschungen, int(s.size()), nullptr);
    p.din4085_ausgabe = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
      Bodenschicht& b = p.schichten[i];
      b.dicke = s[i].h;
      b.phi = s[i].phi;
      b.gamma = s[i].gamma;
      b.gamma_unter_wasser = s[i].gamma_w;
      b.kohaesion = s[i].c;
      b.delta = s[i].delta;
    }
    par.fuss = fuss;
  }
  void Rechne(int seite) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Erddruck_Schichten(seite, &p, &par, &rows);
  }
};

// One layer, active, vertical wall, level ground, δ = 0: e = K_a γ z − 2 c √K_a with
// K_a = tan²(45° − φ/2) = 1/3 at φ = 30°; γ = 20, c = 10, foot 5 m:
// top −2 · 10 · 0.57735 = −11.547; bottom 20 · 5 / 3 − 11.547 = 21.786. No cut-off of
// the negative ordinate here.
TEST_F(Schichten, OneLayerWithCohesionMatchesTheClosedForm) {
  Profil({{5.0, 30.0, 20.0, 10.0, 10.0}}, 5.0);
  Rechne(1);
  ASSERT_EQ(n, 1);
  const double Ka = 1.0 / 3.0, Kc = 2.0 * std::sqrt(Ka);
  EXPECT_NEAR(rows[0].Kagh, Ka, 1e-12);
  EXPECT_NEAR(rows[0].Kch, Kc, 1e-12);
  EXPECT_NEAR(rows[0].e_h[0], -11.547, 5e-4);
  EXPECT_NEAR(rows[0].e_h[1], 21.786, 5e-4);
  EXPECT_NEAR(rows[0].e_c[0], -Kc * 10.0, 1e-9);
  EXPECT_NEAR(rows[0].e_c[1], rows[0].e_c[0], 1e-12);
  EXPECT_NEAR(rows[0].sigma_eff[1], 100.0, 1e-12);
  EXPECT_DOUBLE_EQ(rows[0].e_v[1], 0.0);
  // The row cites its coefficients: Gl.(7) for K, Gl.(55) for K0, Gl.(10) for K_c.
  EXPECT_STREQ(rows[0].zitat_gleichung[0], "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)");
  EXPECT_STREQ(rows[0].zitat_gleichung[1], "Abschn. 8.1, Gl.(55)");
  EXPECT_STREQ(rows[0].zitat_gleichung[4], "Abschn. 6.2.1, Gl.(10)");
  // Resultant of the trapezoid −11.547 → 21.786 over 0–5 m (e1/2 + d/3)/(e1 + d/2) · h.
  const double e1 = rows[0].e_h[0], d = rows[0].e_h[1] - e1;
  EXPECT_NEAR(rows[0].z_angriff, 5.0 * (e1 / 2 + d / 3) / (e1 + d / 2), 1e-9);
}

// Foot cut: a layer ending above the foot is extended to it; layers below the foot are dropped.
TEST_F(Schichten, LayersAreCutAndExtendedAtTheFoot) {
  struct Fall {
    std::vector<double> dicken;
    double fuss;
    std::vector<double> unten;
  };
  const Fall faelle[] = {
      {{3.0}, 5.0, {5.0}},
      {{2.0, 4.0}, 2.0, {2.0}},
      {{2.0, 4.0}, 3.0, {2.0, 3.0}},
      {{2.0, 4.0}, 9.0, {2.0, 9.0}},
  };
  for (const Fall& f : faelle) {
    std::vector<LagenSchicht> s;
    for (double h : f.dicken) s.push_back({h, 30.0, 20.0});
    Profil(s, f.fuss);
    Rechne(1);
    ASSERT_EQ(n, int(f.unten.size())) << f.fuss;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(rows[i].z_unten, f.unten[i], 1e-12) << f.fuss;
      EXPECT_EQ(rows[i].schicht, i);
    }
    // e_h at the foot = K_a γ z_F = 20 z_F / 3.
    EXPECT_NEAR(rows[n - 1].e_h[1], 20.0 * f.fuss / 3.0, 1e-9);
  }
  // No layers: no rows and a freed array.
  Profil({}, 5.0);
  Rechne(1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

// Mixed pressure, a = 0.5, φ = 30°, δ = 20°, γ = 20: Coulomb
// K_ah = cos²φ / (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.75 / (1 + √(0.76604 · 0.5 / 0.93969))²
// = 0.2794; K0 = 1 − sin 30° = 0.5; at 2 m: 0.5 · 0.2794 · 40 + 0.5 · 0.5 · 40 = 15.59 kN/m².
// The active part is inclined by δ: e_v = J tan δ; the at-rest part (δ0 = 0) adds nothing.
TEST_F(Schichten, MixedActiveAndAtRestPressure) {
  Profil({{2.0, 30.0, 20.0, 10.0, 0.0, 20.0}}, 2.0);
  p.aktivanteil = 0.5;
  Rechne(1);
  ASSERT_EQ(n, 1);
  const double Ka = 0.75 / std::pow(1 + std::sqrt(std::sin(50 * Rad) * 0.5 / std::cos(20 * Rad)), 2);
  EXPECT_NEAR(Ka, 0.2794, 5e-5);
  EXPECT_NEAR(rows[0].Kagh, Ka, 1e-12);
  EXPECT_NEAR(rows[0].K0gh, 0.5, 1e-12);
  EXPECT_NEAR(rows[0].Kgh_cal, 0.5 * Ka + 0.25, 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], 15.59, 5e-3);
  EXPECT_NEAR(rows[0].e_seite[1], 0.5 * Ka * 40, 1e-9);
  EXPECT_NEAR(rows[0].e_ruhe[1], 10.0, 1e-9);
  EXPECT_NEAR(rows[0].e_v[1], 0.5 * Ka * 40 * std::tan(20 * Rad), 1e-9);
  EXPECT_DOUBLE_EQ(rows[0].delta, 20.0);
  // Active share clamped to 0 .. 1: 1.7 acts as 1.
  p.aktivanteil = 1.7;
  Rechne(1);
  EXPECT_NEAR(rows[0].e_h[1], Ka * 40, 1e-9);
}

// Two layers with ground water at 2 m (hand calculation, δ = 0):
//   layer 1: 0–3 m, φ = 30°, γ = 18, γ′ = 10: K_a = 1/3
//   layer 2: 3–8 m, φ = 25°, γ′ = 11, c = 5: K_a = tan²(32.5°) = 0.40586, K_c = 2 tan 32.5° = 1.27414
//   σ′: 0 | 2 m: 36 | 3 m: 36 + 10 = 46 | 8 m: 46 + 55 = 101
//   e: 0 → 12 (0–2 m), 12 → 15.333 (2–3 m),
//      3 m: 0.40586 · 46 − 1.27414 · 5 = 12.299, 8 m: 0.40586 · 101 − 6.3707 = 34.621.
// The jump of K at 3 m shows in the ordinates; the layer crossed by the water level is split.
TEST_F(Schichten, TwoLayersWithGroundWater) {
  Profil({{3.0, 30.0, 18.0, 10.0}, {5.0, 25.0, 20.0, 11.0, 5.0}}, 8.0);
  p.wasserstand = 2.0;
  Rechne(1);
  ASSERT_EQ(n, 3);
  const double z[3][2] = {{0, 2}, {2, 3}, {3, 8}};
  const double e[3][2] = {{0, 12}, {12, 15.333}, {12.299, 34.621}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rows[i].z_oben, z[i][0], 1e-12);
    EXPECT_NEAR(rows[i].z_unten, z[i][1], 1e-12);
    EXPECT_NEAR(rows[i].e_h[0], e[i][0], 1e-3) << i;
    EXPECT_NEAR(rows[i].e_h[1], e[i][1], 1e-3) << i;
  }
  EXPECT_NEAR(rows[2].Kagh, Tan2_Grad(32.5), 1e-12);
  EXPECT_NEAR(rows[2].sigma_eff[0], 46.0, 1e-12);
  EXPECT_NEAR(rows[2].sigma_eff[1], 101.0, 1e-12);

  // Water level on the layer boundary: no split, the lower layer lies under water.
  p.wasserstand = 3.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[1].sigma_eff[1], 54.0 + 55.0, 1e-12);
  // Water below the foot: every layer keeps γ; above the profile: every layer uses γ′.
  p.wasserstand = 9.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[1].sigma_eff[1], 54.0 + 100.0, 1e-12);
  p.wasserstand = -1.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[1].sigma_eff[1], 30.0 + 55.0, 1e-12);
}

// Passive side, plane sliding surfaces (φ below the passive threshold): Rankine
// e_p = K_p γ z + 2 c √K_p, K_p = tan²(45° + φ/2) = 3 at φ = 30°; γ = 20, c = 10, 0–2 m:
// top 2 · 10 · √3 = 34.641, bottom 3 · 40 + 34.641 = 154.641.
TEST_F(Schichten, PassiveSideMatchesRankine) {
  Profil({{2.0, 30.0, 20.0, 10.0, 10.0}}, 2.0);
  p.phi_grenze_passiv = 90.0;
  Rechne(0);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].Kagh, 3.0, 1e-12);
  EXPECT_NEAR(rows[0].e_h[0], 34.641, 5e-4);
  EXPECT_NEAR(rows[0].e_h[1], 154.641, 5e-4);
  EXPECT_NEAR(rows[0].e_c[0], 34.641, 5e-4);

  // Passive wall friction by rule 1: φ = 35° > 30° gives δ = 27.5°; the coefficient is the
  // plane-surface K_p of that δ and e_v = −J tan δ (the soil pushes the wall up).
  p.schichten[0].phi = 35.0;
  p.schichten[0].delta = -1.0;
  p.schichten[0].delta_p_regel = 1;
  p.schichten[0].kohaesion = 0.0;
  Rechne(0);
  EXPECT_DOUBLE_EQ(rows[0].delta, 27.5);
  EXPECT_NEAR(rows[0].Kagh, Calc_Kgh_MuellerBreslau(0, 0, 0, 27.5, 35), 1e-12);
  EXPECT_NEAR(rows[0].e_v[1], -rows[0].e_h[1] * std::tan(27.5 * Rad), 1e-9);
  // φ = 25°: δ = φ − 2.5 = 22.5°, limited by the passive limit 20° when it is set.
  p.schichten[0].phi = 25.0;
  Rechne(0);
  EXPECT_DOUBLE_EQ(rows[0].delta, 22.5);
  p.schichten[0].delta_p_grenze = 20.0;
  Rechne(0);
  EXPECT_DOUBLE_EQ(rows[0].delta, 20.0);
}

// Passive cohesion with the yearbook method: its coefficient is tan(45° + φ/2), half the
// plane-surface one, and the cohesion counts twice, so the share is again 2 c √K_p:
// φ = 30°, c = 10 → 2 · 10 · tan 60° = 34.641.
TEST_F(Schichten, PassiveYearbookCohesionCountsTwice) {
  Profil({{2.0, 30.0, 20.0, 10.0, 10.0}}, 2.0);
  p.passiv_kohaesion_verfahren = 2;
  Rechne(0);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].c_eff, 20.0, 1e-12);
  EXPECT_NEAR(rows[0].Kch, std::tan(60 * Rad), 1e-9);
  EXPECT_NEAR(rows[0].e_c[0], 34.641, 5e-4);
  EXPECT_STREQ(rows[0].zitat_gleichung[4], "Abschnitt C (Baugruben), Gl.(26)");
  // Passive cohesion switched off.
  p.kohaesion_passiv = 0.0;
  Rechne(0);
  EXPECT_DOUBLE_EQ(rows[0].e_c[0], 0.0);
}

// Overburden (no slope segments): 1.5 m × 19 kN/m³ = 28.5 kN/m² at the profile top on the
// loading side; on the passive side only with its switch.
TEST_F(Schichten, OverburdenActsAtTheProfileTop) {
  Profil({{2.0, 30.0, 20.0}}, 2.0);
  p.ueberdeckung_dicke = 1.5;
  p.phi_grenze_passiv = 90.0;
  Rechne(1);
  EXPECT_NEAR(rows[0].e_h[0], 28.5 / 3.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], 68.5 / 3.0, 1e-9);
  Rechne(0);
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-9);
  p.ueberdeckung_passiv = 1;
  Rechne(0);
  EXPECT_NEAR(rows[0].e_h[0], 3.0 * 28.5, 1e-9);
}

// Wall top 1 m below the ground: the band 0–3 m starts at 1 m with the interpolated values
// (e = 20 · 1 / 3); a layer entirely above the wall top gives an unfilled row.
TEST_F(Schichten, DepthRangeOfTheWall) {
  Profil({{3.0, 30.0, 20.0}}, 3.0);
  par.oben = 1.0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].z_oben, 1.0, 1e-12);
  EXPECT_NEAR(rows[0].e_h[0], 20.0 / 3.0, 1e-9);
  EXPECT_NEAR(rows[0].sigma_eff[0], 20.0, 1e-9);
  EXPECT_NEAR(rows[0].e_h[1], 20.0, 1e-9);
  Profil({{0.5, 30.0, 20.0}, {2.5, 30.0, 20.0}}, 3.0);
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(rows[0].schicht, -1);
  EXPECT_DOUBLE_EQ(rows[0].e_h[1], 0.0);
  EXPECT_NEAR(rows[1].z_oben, 1.0, 1e-12);
  EXPECT_NEAR(rows[1].e_h[0], 20.0 / 3.0, 1e-9);
}

// Given coefficients on level ground are used unchanged: e = 0.3 σ.
TEST_F(Schichten, GivenCoefficientOnLevelGround) {
  Profil({{4.0, 30.0, 20.0}}, 4.0);
  p.schichten[0].Kagh_vorgabe = 0.3;
  Rechne(1);
  EXPECT_NEAR(rows[0].Kagh, 0.3, 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], 0.3 * 80.0, 1e-9);
}

// Minimum earth pressure: φ = 40°, no cohesion: K_a = tan²25° = 0.21744, whatever the soil.
// Reference length 2 m doubles the ordinates.
TEST_F(Schichten, MinimumEarthPressure) {
  Profil({{3.0, 20.0, 20.0, 10.0, 15.0}}, 3.0);
  n = Calc_Mindesterddruck_Schichten(&p, &par, &rows);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].Kgh_min, Tan2_Grad(25.0), 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], Tan2_Grad(25.0) * 60.0, 1e-9);
  EXPECT_DOUBLE_EQ(rows[0].e_c[1], 0.0);
  // The caller's profile is untouched.
  EXPECT_DOUBLE_EQ(p.schichten[0].phi, 20.0);
  par.bezugslaenge = 2.0;
  Free_ErddruckBaender(n, &rows);
  n = Calc_Mindesterddruck_Schichten(&p, &par, &rows);
  EXPECT_NEAR(rows[0].e_h[1], 2.0 * Tan2_Grad(25.0) * 60.0, 1e-9);
}

// Loading side with two load values P1 and P2 (the weighted ordinate of DIN 4085 for a
// strutted wall): E = P1 (K_mix σ − c1) + P2 (K_mix,0 σ − c0) replaces e_h where it is larger;
// one layer 0–2 m, γ = 20, φ = 30°, σ at the foot = 40 kN/m².
//  a) a = 1, δ = 20°, no cohesion, divisor off: K_mix = K_ah(δ = 20°) = 0.27938 (Coulomb, as
//     above), K_mix,0 = tan² 30° = 1/3: E = 40 · (0.27938 + 0.33333) = 24.509 > 11.175;
//     e_v = −P1 K_mix σ tan(α − δ) = 11.175 · tan 20° = 4.0675 (the K_mix,0 part acts
//     horizontally); at the top σ = 0, E = 0 does not exceed 0. The load-value terms:
//     1.826 K (0.3 + 0.6 tan φ) √(p/h) = 1.826 · 0.27938 · 0.64641 · √(1/2) = 0.23318.
//  b) the same with the divisor P1 + P2 = 2: every ordinate halved, 12.254 and J = 5.588.
//  c) P1 = P2 = 0.2: E = 0.2 · 24.509 = 4.902 < 11.175: e_h stays.
//  d) a = 0.5, δ = 0, c = 10, Kch = Kch,0 = 2 √(1/3) = 1.1547: c1 = c0 = 0.5 · 10 · 1.1547
//     = 5.7735; K_mix = K_mix,0 = 0.5/3 + 0.25 = 0.41667; own e_h = 6.6667 − 5.7735 + 10
//     = 10.893; E = 2 · (16.667 − 5.7735) = 21.786; at the top E = −11.547 < −5.7735 stays.
//     Cohesion term 1.826 · 1.1547 · (1.2 + 0.9 tan 30°) · √(1/2) = 2.5638.
//  e) the square-root variant: c1 = c0 = a c 2 √K_mix = 5 · 2 · 0.64550 = 6.4550:
//     E = 2 · (16.667 − 6.4550) = 20.423; the cohesion share −(c1 + c0) = −12.910; the top
//     keeps its own −5.7735.
//  f) without a second load value (P2 = −1) the terms are off: e_h = K_ah σ = 11.175.
TEST_F(Schichten, LoadValueTermsOfTheLoadingSide) {
  const double Ka = 0.75 / std::pow(1 + std::sqrt(std::sin(50 * Rad) * 0.5 / std::cos(20 * Rad)), 2);
  struct Fall {
    const char* name;
    double a, delta, c, P1, P2;
    int formel, divisor;
    double e_h_top, e_h_bottom, e_v_bottom, e_c_bottom;
  };
  const Fall faelle[] = {
      {"a", 1.0, 20.0, 0.0, 1.0, 1.0, 1, 0, 0.0, 24.5087, 4.06749, 0.0},
      {"b", 1.0, 20.0, 0.0, 1.0, 1.0, 1, 1, 0.0, 12.2543, 2.03375, 0.0},
      {"c", 1.0, 20.0, 0.0, 0.2, 0.2, 1, 0, 0.0, 11.1753, 4.06749, 0.0},
      {"d", 0.5, 0.0, 10.0, 1.0, 1.0, 1, 0, -5.77350, 21.7863, 0.0, -11.5470},
      {"e", 0.5, 0.0, 10.0, 1.0, 1.0, 2, 0, -5.77350, 20.4234, 0.0, -12.9099},
      {"f", 1.0, 20.0, 0.0, 1.0, -1.0, 1, 1, 0.0, 11.1753, 4.06749, 0.0},
  };
  for (const Fall& f : faelle) {
    Profil({{2.0, 30.0, 20.0, 10.0, f.c, f.delta}}, 2.0);
    p.aktivanteil = f.a;
    p.lastwert_formel = f.formel;
    p.lastwert_divisor = f.divisor;
    par.lastwert = f.P1;
    par.lastwert2 = f.P2;
    Rechne(1);
    ASSERT_EQ(n, 1) << f.name;
    EXPECT_NEAR(rows[0].e_h[0], f.e_h_top, 5e-5) << f.name;
    EXPECT_NEAR(rows[0].e_h[1], f.e_h_bottom, 5e-4) << f.name;
    EXPECT_NEAR(rows[0].e_v[1], f.e_v_bottom, 5e-5) << f.name;
    if (f.c > 0.0) {
      EXPECT_NEAR(rows[0].e_c[1], f.e_c_bottom, 5e-4) << f.name;
    }
  }
  // Terms of the weight and of the cohesion, p = 1, h = 2 m (cases a and d).
  Profil({{2.0, 30.0, 20.0, 10.0, 0.0, 20.0}}, 2.0);
  p.lastwert_formel = 1;
  p.lastwert_divisor = 0;
  par.lastwert = 1.0;
  par.lastwert2 = 1.0;
  Rechne(1);
  EXPECT_NEAR(rows[0].wert56, 1.826 * Ka * (0.3 + 0.6 * std::tan(30 * Rad)) * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(rows[0].wert56, 0.23318, 5e-6);
  EXPECT_NEAR(rows[0].e_seite[1], Ka * 40.0, 1e-9);
  Profil({{2.0, 30.0, 20.0, 10.0, 10.0, 0.0}}, 2.0);
  p.aktivanteil = 0.5;
  p.lastwert_formel = 1;
  par.lastwert = 1.0;
  par.lastwert2 = 1.0;
  Rechne(1);
  EXPECT_NEAR(rows[0].wert57, 2.5638, 5e-5);
}

}  // namespace
