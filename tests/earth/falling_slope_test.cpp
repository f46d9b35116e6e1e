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
// vertical wall, soil weight only, E inclined by δ): the ground falls from the wall at β over
// the horizontal length l (drop d = l·tan|β|) and is level beyond. A plane rising at θ from z
// meets the level part at X = (z − d)/tan θ ≥ l, and the wedge's area is
//   A = ∫0^X (z − x tan θ − ground(x)) dx = (z − d)²/(2 tan θ) + d·l/2
// (the level-ground wedge of height z − d and the slope's strip); where the plane meets the
// slope itself (X < l) the ground is the unbounded slope: A = z²/(2 (tan θ + tan|β|)).
// E_h(θ) = γ A · sin(θ − φ) · cos δ / cos(θ − φ − δ), the largest over θ (scan in 0.01°).
double Culmann(double z, double l, double beta_betrag, double phi, double delta, double gamma) {
  const double tb = std::tan(beta_betrag * Rad), d = l * tb;
  double best = 0.0;
  for (double th = phi + 0.01; th < 89.99; th += 0.01) {
    const double t = std::tan(th * Rad);
    const double X = (z - d) / t;
    const double A = X >= l ? (z - d) * (z - d) / (2.0 * t) + d * l / 2.0 : z * z / (2.0 * (t + tb));
    const double E = gamma * A * std::sin((th - phi) * Rad) * std::cos(delta * Rad) / std::cos((th - phi - delta) * Rad);
    best = std::max(best, E);
  }
  return best;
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
}  // namespace
namespace {
TEST_F(FallendeBoeschung, DISABLED_Dump) {
  Profil(30.0, 20.0, 3.0, 0.0, 0.3, -0.3 * std::tan(20.0 * Rad));
  Rechne();
  for (int i = 0; i < n; ++i)
    printf("%7.3f %7.3f  e %8.3f %8.3f  ev %7.3f %7.3f sig %7.3f %7.3f K %.4f %.4f %.4f\n", rows[i].z_oben, rows[i].z_unten,
           rows[i].e_h[0], rows[i].e_h[1], rows[i].e_v[0], rows[i].e_v[1], rows[i].sigma[0], rows[i].sigma[1],
           rows[i].Kgh_cal, rows[i].Kagh, rows[i].K0gh);
  for (double z = 0.25; z <= 3.0; z += 0.25)
    printf("z %.2f F %.3f culmann %.3f\n", z, Kraft_Bis(z), Culmann(z, 0.3, 20, 30, 20, 19));
}
}
