// Soil weight under a falling slope of limited length: the layered rows take β < 0 of an
// unbounded falling slope; beyond the slope's end the ground is level, the soil behind the wall
// more, and the rows must carry at least the sliding wedge on the real ground (DIN 4085, trial
// wedge on plane sliding surfaces through the foot). Checked against a Culmann sum of this file.
#include "earth_run_fixture.h"
#include "earth/layered_pressure.h"
#include "earth/pressure_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double Rad = 0.017453292519943295;

// The test's own wedge (DIN 4085 6.3, Culmann on plane slip surfaces through the depth z of a
// vertical wall, soil weight only, E inclined by δ): the ground is level over the berm b, falls at
// β over the horizontal length l (drop d = l·tan|β|) and is level beyond. A plane rising at θ from
// z meets the ground at X (z − X tan θ = ground(X): X = z/tan θ on the berm, (z + b tan|β|)/(tan θ
// + tan|β|) on the slope, (z − d)/tan θ beyond), and the wedge's area is
//   A = ∫0^X (z − x tan θ − ground(x)) dx = z X − X² tan θ/2 − G(X),
//   G(X) = 0 (X ≤ b), (X − b)² tan|β|/2 (on the slope), d·l/2 + d (X − b − l) (beyond);
// without a berm and beyond the slope A = (z − d)²/(2 tan θ) + d·l/2 (the level-ground wedge of
// height z − d and the slope's strip). E_h(θ) = γ A · sin(θ − φ) · cos δ / cos(θ − φ − δ), the
// largest over θ (scan in 0.01°).
double Culmann(double z, double b, double l, double beta_betrag, double phi, double delta, double gamma) {
  const double tb = std::tan(beta_betrag * Rad), d = l * tb;
  double best = 0.0;
  for (double th = phi + 0.01; th < 89.99; th += 0.01) {
    const double t = std::tan(th * Rad);
    double X = z / t, G = 0.0;
    if (X > b) {
      X = (z + b * tb) / (t + tb);
      G = (X - b) * (X - b) * tb / 2.0;
      if (X > b + l) {
        X = (z - d) / t;
        G = d * l / 2.0 + d * (X - b - l);
      }
    }
    const double A = z * X - X * X * t / 2.0 - G;
    const double E = gamma * A * std::sin((th - phi) * Rad) * std::cos(delta * Rad) / std::cos((th - phi - delta) * Rad);
    best = std::max(best, E);
  }
  return best;
}
double Culmann(double z, double l, double beta_betrag, double phi, double delta, double gamma) {
  return Culmann(z, 0.0, l, beta_betrag, phi, delta, gamma);
}

class FallendeBoeschung : public ErddruckLauf {
 protected:
  // One layer φ, δ, γ 19, no water, active share a; slope segment (berm, length, rise).
  void Profil(double phi, double delta, double fuss, double berme, double laenge, double hoehe, double a = 1.0,
              double c = 0.0) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, 1, 1, nullptr);
    p.din4085_ausgabe = 1;
    p.wasserstand = 1e3;
    p.aktivanteil = a;
    p.kohaesion_aktiv = 1.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0, s.phi = phi, s.delta = delta, s.gamma = s.gamma_unter_wasser = 19.0, s.kohaesion = c;
    p.boeschungen[0].berme = berme;
    p.boeschungen[0].breite = laenge;
    p.boeschungen[0].hoehe = hoehe;
    par.fuss = fuss;
  }
  void Rechne() {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Erddruck_Schichten(1, &p, &par, &rows);
  }
  // Force of the rows' e_h (or of their soil-weight share e_h − e_c) from the top down to z.
  double Kraft_Bis(double z, bool nur_gewicht = false) const {
    double E = 0.0;
    for (int i = 0; i < n; ++i) {
      const ErddruckBand& r = rows[i];
      if (r.z_oben >= z || !(r.z_unten > r.z_oben)) continue;
      const double u = std::min(z, r.z_unten);
      const double a = r.e_h[0] - (nur_gewicht ? r.e_c[0] : 0.0), b = r.e_h[1] - (nur_gewicht ? r.e_c[1] : 0.0);
      const double e_u = a + (b - a) * (u - r.z_oben) / (r.z_unten - r.z_oben);
      E += (a + e_u) / 2.0 * (u - r.z_oben);
    }
    return E;
  }
};

// 3.0 m wall, φ 30°, δ 20°, γ 19, active, the ground falling at 20° or 10° from the wall over a
// length l, level beyond. The unbounded slope (Coulomb, vertical wall, DIN 4085 eq. for K_agh):
//   β = −20°: K_a = cos²30 / (cos 20 · [1 + √(sin 50 · sin 50 / (cos 20 · cos 20))]²)
//           = 0.75 / (0.93969 · 1.81522²) = 0.24221, K_agh = K_a cos 20 = 0.22760,
//           E_h = 0.22760 · 19 · 3²/2 = 19.46 kN/m;
//   β = −10°: √(sin 50 · sin 40 / (cos 20 · cos 10)) = √(0.76604 · 0.64279 / 0.92542) = 0.72945,
//           K_agh = 0.75 / 1.72945² = 0.25075, E_h = 21.44 kN/m.
// The wedge on the real ground (Culmann above):
//   β = −20°, l = 0.3 m: d = 0.10919, θ = 56.1°: A = 2.89081²/(2 · 1.48808) + 0.10919 · 0.3/2
//           = 2.80790 + 0.01638 = 2.82428 m², W = 53.661 kN/m,
//           E_h = 53.661 · sin 26.1° · cos 20° / cos 6.1° = 53.661 · 0.43994 · 0.93969 / 0.99434
//           = 22.31 kN/m (13 % above the unbounded slope's 19.46);
//   β = −20°, l = 1.0 m: d = 0.36397, θ = 57.65°: A = 2.63603²/(2 · 1.57820) + 0.18199 = 2.38343,
//           E_h = 45.285 · 0.46403 · 0.93969 / 0.99110 = 19.92 kN/m;
//   β = −20°, l = 2.0 m: θ = 60°, X = 3/(tan 60° + tan 20°) = 1.43 m < 2.0: the unbounded slope,
//           19.46; so every longer slope (100 m);
//   β = −10°, l = 0.3 m: 23.11 kN/m (θ = 56.0°); l = 1.0 m: 21.86 kN/m (θ = 56.7°);
//   level ground (Coulomb): K_agh = 0.75/(0.93969 · (1 + √(0.76604 · 0.5 / 0.93969))²) · cos 20
//           = 0.27940, E_h = 0.2794 · 19 · 4.5 = 23.89 kN/m (and a slope's end at the wall).
// The rows' force down to the foot is the larger of the two, within the rows' tolerance (0.5 %
// per piece of the force at the foot); a long slope leaves the rows as they were (one row, the
// coefficient K_agh of β).
TEST_F(FallendeBoeschung, RowsCarryTheWedgeOnTheRealGround) {
  struct Fall {
    double laenge, beta, unendlich, keil;
  };
  for (const Fall& f : {Fall{0.3, 20.0, 19.46, 22.31}, Fall{1.0, 20.0, 19.46, 19.92}, Fall{2.0, 20.0, 19.46, 19.46},
                        Fall{100.0, 20.0, 19.46, 19.46}, Fall{0.3, 10.0, 21.44, 23.11}, Fall{1.0, 10.0, 21.44, 21.86}}) {
    SCOPED_TRACE(testing::Message() << "l " << f.laenge << " beta " << f.beta);
    const double h = -f.laenge * std::tan(f.beta * Rad);
    EXPECT_NEAR(Culmann(3.0, f.laenge, f.beta, 30.0, 20.0, 19.0), f.keil, 0.005);
    Profil(30.0, 20.0, 3.0, 0.0, f.laenge, h);
    Rechne();
    ASSERT_GE(n, 1);
    const double E = Kraft_Bis(3.0);
    EXPECT_GE(E, f.keil - 0.01);
    EXPECT_LE(E, f.keil * 1.01 + 0.01);
    if (f.keil == f.unendlich) {
      EXPECT_EQ(n, 1);
      EXPECT_NEAR(rows[0].Kgh_cal, f.beta == 20.0 ? 0.2276 : 0.2508, 0.0005);
      EXPECT_FALSE(Is_Erddruck_Fallende_Boeschung_Gleitkeil(&p, &par));
    } else {
      EXPECT_GT(n, 1);
      EXPECT_TRUE(Is_Erddruck_Fallende_Boeschung_Gleitkeil(&p, &par));
    }
  }
}

// The force down to every depth, not only to the foot: every 5 cm the rows' force at least the
// wedge's (the Culmann sum at that depth) and at most the rows' tolerance above it (0.5 % of the
// force at the foot per piece: at most 0.25 kN/m here). The 0.3 m slope of −20° (the ratio grows
// with depth) and a berm of 1.0 m before a 100 m slope of −20° (the upper wedges stand on the
// level berm, the ratio falls with depth: at 1.0 m the level ground's 0.2794·19·0.5 = 2.65 over
// the slope's 2.16). Each row applies its coefficient: e_h = K_gh,cal · σ at both ends (α = 1,
// c = 0), K_gh,cal never below the unbounded slope's 0.2276 (DIN 4085 Gl. (7), β = −20°).
TEST_F(FallendeBoeschung, ForceDownToEveryDepthAndTheAppliedCoefficient) {
  struct Gelaende {
    double berme, laenge;
  };
  for (const Gelaende& g : {Gelaende{0.0, 0.3}, Gelaende{1.0, 100.0}}) {
    SCOPED_TRACE(g.berme);
    Profil(30.0, 20.0, 3.0, g.berme, g.laenge, -g.laenge * std::tan(20.0 * Rad));
    Rechne();
    ASSERT_GE(n, 1);
    for (int k = 1; k <= 60; ++k) {
      const double z = 0.05 * k, E = Culmann(z, g.berme, g.laenge, 20.0, 30.0, 20.0, 19.0);
      SCOPED_TRACE(z);
      EXPECT_GE(Kraft_Bis(z), E - 0.002);
      EXPECT_LE(Kraft_Bis(z), E + 0.25);
    }
    for (int i = 0; i < n; ++i) {
      const ErddruckBand& r = rows[i];
      EXPECT_GE(r.Kgh_cal, 0.2276 - 0.0001) << i;
      EXPECT_DOUBLE_EQ(r.Kgh_cal, r.Kagh) << i;
      for (int e = 0; e < 2; ++e) EXPECT_NEAR(r.e_h[e], r.Kgh_cal * r.sigma[e], 1e-9) << i;
      // e_v = e_h tan δ (vertical wall, the active pressure inclined by δ = 20°).
      for (int e = 0; e < 2; ++e) EXPECT_NEAR(r.e_v[e], r.e_h[e] * std::tan(20.0 * Rad), 1e-9) << i;
    }
  }
  EXPECT_NEAR(Culmann(1.0, 1.0, 100.0, 20.0, 30.0, 20.0, 19.0), 0.2794 * 19.0 * 0.5, 0.005);
  EXPECT_NEAR(Culmann(1.0, 0.0, 100.0, 20.0, 30.0, 20.0, 19.0), 0.2276 * 19.0 * 0.5, 0.005);
}

// A berm in front of the slope is level ground too: the berm 10 m long (beyond every wedge of
// the 3.0 m wall: X ≤ 3.0/tan 30° = 5.2 m) before a slope falling at 20° over 100 m. Every
// wedge stands on level ground: K_agh = 0.2794 (Coulomb, φ 30°, δ 20°, β = 0), E_h = 0.2794 · 19
// · 4.5 = 23.89 kN/m, where the unbounded slope from the wall gave 19.46.
TEST_F(FallendeBoeschung, ABermInFrontOfTheSlopeIsLevelGround) {
  Profil(30.0, 20.0, 3.0, 10.0, 100.0, -100.0 * std::tan(20.0 * Rad));
  Rechne();
  EXPECT_GE(Kraft_Bis(3.0), 23.89 - 0.01);
  EXPECT_LE(Kraft_Bis(3.0), 23.89 * 1.01);
  EXPECT_NEAR(Culmann(3.0, 0.0, 0.0, 30.0, 20.0, 19.0), 23.89, 0.005);
}

// The at-rest share takes the same raise as the active one (the rows as they are mixed): the
// at-rest rows (a = 0) and the mixed rows (a = 0.5) of the 0.3 m slope against those of the
// 100 m slope (the unbounded slope's rows, unchanged) carry the wedges' ratio 22.31/19.46 =
// 1.1463 down to the foot (within the rows' tolerance, 0.5 % per piece).
TEST_F(FallendeBoeschung, TheAtRestShareTakesTheSameRaise) {
  for (double a : {0.0, 0.5}) {
    SCOPED_TRACE(a);
    Profil(30.0, 20.0, 3.0, 0.0, 100.0, -100.0 * std::tan(20.0 * Rad), a);
    Rechne();
    ASSERT_EQ(n, 1);
    const double lang = Kraft_Bis(3.0);
    Profil(30.0, 20.0, 3.0, 0.0, 0.3, -0.3 * std::tan(20.0 * Rad), a);
    Rechne();
    ASSERT_GT(n, 1);
    const double kurz = Kraft_Bis(3.0);
    EXPECT_GE(kurz / lang, 22.309 / 19.461 - 0.0005);
    EXPECT_LE(kurz / lang, 22.309 / 19.461 * 1.01);
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(rows[i].K0gh, rows[0].K0gh - 1e-12) << i;
      for (int e = 0; e < 2; ++e)
        EXPECT_NEAR(rows[i].e_h[e], rows[i].e_seite[e] + rows[i].e_ruhe[e], 1e-9) << i;
    }
  }
}

// Cohesion: the soil weight's share is raised, the relief of the cohesion stays (K_ach·c of the
// unbounded slope, the same in both rows). φ 30°, δ 20°, c = 5 kN/m²: the weight's force down to
// the foot is the wedge's 22.31 (soil weight only), the cohesion part's force the same as on the
// 100 m slope.
TEST_F(FallendeBoeschung, CohesionKeepsItsRelief) {
  Profil(30.0, 20.0, 3.0, 0.0, 100.0, -100.0 * std::tan(20.0 * Rad), 1.0, 5.0);
  Rechne();
  ASSERT_EQ(n, 1);
  const double c_lang = Kraft_Bis(3.0) - Kraft_Bis(3.0, true);
  EXPECT_LT(c_lang, -1.0);
  Profil(30.0, 20.0, 3.0, 0.0, 0.3, -0.3 * std::tan(20.0 * Rad), 1.0, 5.0);
  Rechne();
  ASSERT_GT(n, 1);
  EXPECT_GE(Kraft_Bis(3.0, true), 22.31 - 0.01);
  EXPECT_LE(Kraft_Bis(3.0, true), 22.31 * 1.01);
  EXPECT_NEAR(Kraft_Bis(3.0) - Kraft_Bis(3.0, true), c_lang, 1e-9);
}

// Level ground and a rising slope are never raised: their rows are the layered method's (one
// per working layer) and the method's note is not given. Level: E_h = 23.89 (Coulomb, above).
TEST_F(FallendeBoeschung, LevelGroundAndRisingSlopesStayAsTheyAre) {
  Profil(30.0, 20.0, 3.0, 0.0, 0.3, 0.0);
  Rechne();
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(Kraft_Bis(3.0), 23.89, 0.01);
  EXPECT_FALSE(Is_Erddruck_Fallende_Boeschung_Gleitkeil(&p, &par));
  Profil(30.0, 20.0, 3.0, 0.5, 3.0, 1.0);
  EXPECT_FALSE(Is_Erddruck_Fallende_Boeschung_Gleitkeil(&p, &par));
}

// Two layers (1.5 m φ 30°, δ 20° over φ 25°, δ 16.67°) under the 0.3 m slope of −20°: each
// layer's rows carry its wedge's ratio, never less than the unbounded slope's rows at any depth
// (the 100 m slope's), and more at the foot.
TEST_F(FallendeBoeschung, LayersAreRaisedEachByItsOwnWedge) {
  auto zwei = [&](double laenge) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, 1, 2, nullptr);
    par.fuss = 3.0;
    p.din4085_ausgabe = 1;
    p.wasserstand = 1e3;
    p.aktivanteil = 1.0;
    const double werte[2][3] = {{1.5, 30.0, 20.0}, {100.0, 25.0, 16.67}};
    for (int i = 0; i < 2; ++i) {
      Bodenschicht& s = p.schichten[i];
      s.dicke = werte[i][0], s.phi = werte[i][1], s.delta = werte[i][2], s.gamma = s.gamma_unter_wasser = 19.0;
    }
    p.boeschungen[0].breite = laenge;
    p.boeschungen[0].hoehe = -laenge * std::tan(20.0 * Rad);
    Rechne();
  };
  zwei(100.0);
  ASSERT_EQ(n, 2);
  std::vector<double> lang;
  for (int k = 1; k <= 30; ++k) lang.push_back(Kraft_Bis(0.1 * k));
  zwei(0.3);
  ASSERT_GT(n, 2);
  for (int k = 1; k <= 30; ++k) EXPECT_GE(Kraft_Bis(0.1 * k), lang[k - 1] - 1e-9) << 0.1 * k;
  EXPECT_GT(Kraft_Bis(3.0), lang.back() * 1.05);
}
}  // namespace
