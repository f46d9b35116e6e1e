// Inclined ground and layer preparation: falling and rising slopes against the Coulomb /
// Müller-Breslau coefficients and a hand calculation of the broken ground surface, the
// load-bearing intermediate layer, the line searches to the wall face, layer splits, the
// load-value ordinates and the compaction limit depth.
#include "earth_run_fixture.h"
#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/compaction_depth.h"
#include "earth/inclined_ground.h"
#include "earth/layered_pressure.h"
#include "earth/load_value.h"
#include "earth/wall_intersection.h"
#include "earth/working_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;

class Gelaende : public ErddruckLauf {
 protected:
  // One layer φ = 30°, γ = 20, δ = 0 down to the foot, with `boeschungen` segments.
  void Profil(double fuss, int boeschungen, int schichten = 1) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 0, boeschungen, schichten, nullptr);
    p.din4085_ausgabe = 1;
    for (int i = 0; i < schichten; ++i) {
      p.schichten[i].dicke = fuss / schichten;
      p.schichten[i].delta = 0.0;
    }
    par.fuss = fuss;
  }
  void Rechne(int seite) {
    Free_ErddruckBaender(n, &rows);
    n = Calc_Erddruck_Schichten(seite, &p, &par, &rows);
  }
};

// Falling ground (θ < 0) acts on every layer with β = −min(φ, |θ|): −20° gives β = −20° and
// the Coulomb coefficient of that slope; −40° over φ = 30° gives β = −30°.
TEST_F(Gelaende, FallingSlopeUsesTheCoulombCoefficientOfTheSlope) {
  Profil(4.0, 1);
  for (double theta : {-20.0, -40.0}) {
    p.boeschungen[0].breite = 10.0;
    p.boeschungen[0].hoehe = 10.0 * std::tan(theta * Rad);
    Rechne(1);
    ASSERT_EQ(n, 1);
    const double beta = std::max(theta, -30.0);
    const double K = Calc_Kgh_MuellerBreslau(1, 0, beta, 0, 30);
    EXPECT_NEAR(rows[0].Kagh, K, 1e-9) << theta;
    EXPECT_NEAR(rows[0].e_h[1], K * 80.0, 1e-9) << theta;
    EXPECT_DOUBLE_EQ(rows[0].f_beta, 1.0);
  }
}

// Level ground through slope segments of zero height changes nothing: e = 20 z / 3.
TEST_F(Gelaende, LevelGroundLeavesTheLayersAlone) {
  Profil(4.0, 2);
  p.boeschungen[0].breite = 3.0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_h[1], 80.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(rows[0].f_beta, 1.0);
}

// Rising slope, hand calculation (φ = 30°, δ = 0, γ = 20, vertical wall, foot 10 m):
// segment: berm 2 m, then 2 m wide and 2 m high (θ = 45° > φ), fill γ = 20.
//   Influence depth: the line from the toe (2 m) at min(45°, 30°) reaches the wall at
//   z_k = 2 tan 30° = 1.1547 m; σ(z_k) = 23.094.
//   Level K_l = tan²30° = 1/3; sloped K_s = Coulomb with β = φ: cos²30° = 0.75;
//   f = tan 45° / tan 30° = √3. Sloped line 0.75 √3 (20 z − 23.094) = 25.981 z − 30.
//   d2: 25.981 z − 30 = 20 z / 3 → z = 1.55327 m;  d3: = (40 + 20 z) / 3 → z = 2.24361 m.
//   Rows: 0–1.553 level (e = 20 z / 3), 1.553–2.244 sloped, 2.244–10 level with the slope's
//   40 kN/m²: at 10 m e = (40 + 200) / 3 = 80.
TEST_F(Gelaende, RisingSlopeFollowsTheBrokenGroundConstruction) {
  Profil(10.0, 1);
  Boeschungsabschnitt& b = p.boeschungen[0];
  b.berme = 2.0;
  b.breite = 2.0;
  b.hoehe = 2.0;
  b.gamma = 20.0;
  b.winkel = 30.0;
  Rechne(1);
  ASSERT_EQ(n, 3);
  EXPECT_NEAR(rows[0].z_unten, 1.55327, 1e-5);
  EXPECT_NEAR(rows[1].z_unten, 2.24361, 1e-5);
  EXPECT_NEAR(rows[0].e_h[1], 20.0 * 1.55327 / 3.0, 1e-4);
  // The sloped band: K_s = 0.75, f = √3, continuous with the level lines at both ends.
  EXPECT_NEAR(rows[1].Kagh, 0.75, 1e-9);
  EXPECT_NEAR(rows[1].f_beta, std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(rows[1].e_h[0], rows[0].e_h[1], 1e-6);
  EXPECT_NEAR(rows[1].e_h[1], (40.0 + 20.0 * 2.24361) / 3.0, 1e-4);
  EXPECT_NEAR(rows[2].e_h[0], rows[1].e_h[1], 1e-6);
  EXPECT_NEAR(rows[2].e_h[1], 80.0, 1e-9);
  EXPECT_NEAR(rows[2].Kagh, 1.0 / 3.0, 1e-12);
  // The stress without the slope stays the soil's own.
  EXPECT_NEAR(rows[2].sigma_eff[1], 200.0, 1e-9);
  EXPECT_NEAR(rows[2].sigma[1], 240.0, 1e-9);
}

// A flatter rising slope (θ = 20° < φ): the slope's coefficient takes β = θ, f = 1, and the
// full slope weight acts below d3 (coefficient check against Coulomb with β = 20°).
TEST_F(Gelaende, FlatRisingSlopeUsesTheCoulombCoefficientOfItsAngle) {
  Profil(10.0, 1);
  Boeschungsabschnitt& b = p.boeschungen[0];
  b.breite = 3.0;
  b.hoehe = 3.0 * std::tan(20 * Rad);
  b.gamma = 20.0;
  Rechne(1);
  ASSERT_GE(n, 2);
  bool geneigt = false;
  for (int i = 0; i < n; ++i)
    if (rows[i].Kagh > 0.34) {
      geneigt = true;
      EXPECT_NEAR(rows[i].Kagh, Calc_Kgh_MuellerBreslau(1, 0, 20, 0, 30), 1e-9);
      EXPECT_DOUBLE_EQ(rows[i].f_beta, 1.0);
    }
  EXPECT_TRUE(geneigt);
  EXPECT_NEAR(rows[n - 1].e_h[1], (200.0 + 20.0 * b.hoehe) / 3.0, 1e-9);
}

// A rising slope whose toe is so far away that its line misses the wall above the foot
// changes no layer.
TEST_F(Gelaende, DistantSlopeChangesNothing) {
  Profil(4.0, 1);
  p.boeschungen[0].berme = 50.0;
  p.boeschungen[0].breite = 2.0;
  p.boeschungen[0].hoehe = 2.0;
  p.boeschungen[0].gamma = 20.0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_h[1], 80.0 / 3.0, 1e-12);
}

// Load-bearing intermediate layer at 1.5 m with the extent 1000: below it only the soil
// below 1.5 m loads the wall: at 5 m σ = 20 · 3.5 = 70, e = 70 / 3; above it unchanged.
TEST_F(Gelaende, IntermediateLayerCarriesTheOverburden) {
  Profil(5.0, 0);
  par.zwischenschicht = 1.5;
  par.zwischenschicht_ausdehnung = 1000.0;
  Rechne(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(rows[0].z_unten, 1.5, 1e-12);
  EXPECT_NEAR(rows[0].e_h[1], 10.0, 1e-9);
  EXPECT_NEAR(rows[1].sigma_eff[0], 0.0, 1e-12);
  EXPECT_NEAR(rows[1].sigma_eff[1], 70.0, 1e-9);
  EXPECT_NEAR(rows[1].e_h[1], 70.0 / 3.0, 1e-9);
  // Depth 0 is no intermediate layer: the overburden of the profile top still acts.
  par.zwischenschicht = 0.0;
  p.ueberdeckung_dicke = 1.0;
  Rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(rows[0].e_h[1], (19.0 + 100.0) / 3.0, 1e-9);
}

// Short intermediate layer (extent 2 m at 1 m depth): the friction line reaches the wall at
// d1 = 1 + 2 tan 30° = 2.1547 m, the sliding line (ϑ = 45° + φ/2 = 60°) at
// d2 = 1 + 2 tan 60° = 4.4641 m; between them the overburden above 1 m (20 kN/m²) comes in
// linearly: weight (z − d1)/(d2 − d1). At 4.4641 m the full stress 89.282 acts again.
TEST_F(Gelaende, ShortIntermediateLayerSpreadsItsLoad) {
  Profil(6.0, 0);
  par.zwischenschicht = 1.0;
  par.zwischenschicht_ausdehnung = 2.0;
  Rechne(1);
  ASSERT_EQ(n, 4);
  const double d1 = 1 + 2 * std::tan(30 * Rad), d2 = 1 + 2 * std::tan(60 * Rad);
  EXPECT_NEAR(rows[1].z_unten, d1, 1e-9);
  EXPECT_NEAR(rows[2].z_unten, d2, 1e-9);
  // Below 1 m down to d1 only the soil below 1 m counts.
  EXPECT_NEAR(rows[1].sigma_eff[1], 20.0 * (d1 - 1.0), 1e-9);
  EXPECT_NEAR(rows[2].sigma_eff[1], 20.0 * d2, 1e-9);
  EXPECT_NEAR(rows[3].sigma_eff[1], 120.0, 1e-9);
}

// Line searches on one layer φ = 30°, vertical wall: from x = 2 m at the top the friction line
// meets the wall at 2 tan 30°, the active sliding line (ϑ = 60°) at 2 tan 60°; a start 1 m
// deeper adds 1 m; a line that misses the layers gives 1e100.
TEST_F(Gelaende, LineSearchesReachTheWallFace) {
  Profil(10.0, 0);
  Open_Erddruck_Arbeitsbereich(&p, &par);
  EXPECT_NEAR(Find_Wandschnitt_Reibung(1, Wandschnitt_Start_Oben, nullptr, 2.0, 0.0),
              2 * std::tan(30 * Rad), 1e-9);
  EXPECT_NEAR(Find_Wandschnitt_Gleitflaeche(1, Wandschnitt_Start_Oben, nullptr, 2.0, 0.0),
              2 * std::tan(60 * Rad), 1e-9);
  EXPECT_NEAR(Find_Wandschnitt_Reibung(1, Wandschnitt_Start_Punkt, nullptr, 2.0, 1.0),
              1 + 2 * std::tan(30 * Rad), 1e-9);
  EXPECT_EQ(Find_Wandschnitt_Reibung(1, Wandschnitt_Start_Oben, nullptr, 100.0, 0.0), Wandschnitt_Keiner);
  // A wall leaning over the soil by α = 10° meets the line earlier: the face lies at
  // x = −z tan 10°, the line at 2 − z / tan 30°: z = 2 / (1/tan 30° − tan 10°).
  p.schichten[0].alpha = 10.0;
  Open_Erddruck_Arbeitsbereich(&p, &par);
  EXPECT_NEAR(Find_Wandschnitt_Reibung(1, Wandschnitt_Start_Oben, nullptr, 2.0, 0.0),
              2 / (1 / std::tan(30 * Rad) - std::tan(10 * Rad)), 1e-9);
  Release_Erddruck_Arbeitsbereich();
}

// Splits: within the layer only (3 decimals); the rest keeps the layer's values.
TEST_F(Gelaende, SplitsAndSubLayers) {
  Profil(6.0, 0, 2);
  p.schichten[1].phi = 25.0;
  p.schichten[1].teilschichten = 3;
  Open_Erddruck_Arbeitsbereich(&p, &par);
  Bodenprofil* w = Get_Arbeitsprofil();
  EXPECT_EQ(Split_Bodenschicht(0, 0.0004), 0);
  EXPECT_EQ(Split_Bodenschicht(0, 2.9996), 0);
  EXPECT_EQ(Split_Bodenschicht(2, 1.0), 0);
  EXPECT_EQ(Split_Bodenschicht(0, 1.0), 1);
  ASSERT_EQ(w->n_schichten, 3);
  EXPECT_DOUBLE_EQ(w->schichten[0].dicke, 1.0);
  EXPECT_DOUBLE_EQ(w->schichten[1].dicke, 2.0);
  EXPECT_DOUBLE_EQ(w->schichten[2].phi, 25.0);
  Split_Bodenschicht_Tiefe(3.0);  // on a boundary: nothing
  EXPECT_EQ(w->n_schichten, 3);
  Split_Bodenschicht_Tiefe(4.5);
  ASSERT_EQ(w->n_schichten, 4);
  EXPECT_NEAR(Get_Schicht_Oben(3), 4.5, 1e-12);
  // Many splits grow the arrays; the working values move with their layers.
  for (int k = 0; k < 25; ++k) Split_Bodenschicht(w->n_schichten - 1, 0.05);
  EXPECT_EQ(w->n_schichten, 29);
  EXPECT_DOUBLE_EQ(w->schichten[28].phi, 25.0);
  ASSERT_NE(Get_Schichtkennwerte(28), nullptr);
  EXPECT_DOUBLE_EQ(Get_Schichtkennwerte(28)->gewicht_unten, 1.0);
  Release_Erddruck_Arbeitsbereich();

  // Sub-layers: the second layer (3 m, 3 sub-layers) becomes three layers of 1 m.
  Open_Erddruck_Arbeitsbereich(&p, &par);
  w = Get_Arbeitsprofil();
  Split_Bodenschichten_Unterteilung();
  ASSERT_EQ(w->n_schichten, 4);
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(w->schichten[i].dicke, 1.0, 1e-12);
    EXPECT_EQ(w->schichten[i].teilschichten, 1);
  }
  Release_Erddruck_Arbeitsbereich();
}

// Load-value ordinates, p = 2: formula 0 is p + 0.3 x and p + 0.9 x up to x/p = 3.33, then
// 1.095 p √(x/p) and twice that (both forms meet there); formula 1 at x = 1 m, tan φ = t:
// p + 0.6 x t and p + 0.3 x (1 + 1.5 t). No ordinate falls below p, and the forms of
// formula 1 join at 0.3 x = p within 1 %.
TEST_F(Gelaende, LoadValueOrdinates) {
  Profil(10.0, 0);
  par.lastwert = 2.0;
  Open_Erddruck_Arbeitsbereich(&p, &par);
  Bodenprofil* w = Get_Arbeitsprofil();
  double L1 = 0, L2 = 0;
  w->lastwert_formel = 0;
  Calc_Lastwert_Ordinaten(4.0, 30.0, &L1, &L2);
  EXPECT_NEAR(L1, 3.2, 1e-12);
  EXPECT_NEAR(L2, 5.6, 1e-12);
  Calc_Lastwert_Ordinaten(8.0, 30.0, &L1, &L2);
  EXPECT_NEAR(L1, 1.095 * 2.0 * 2.0, 1e-12);
  EXPECT_NEAR(L2, 2 * 1.095 * 2.0 * 2.0, 1e-12);
  w->lastwert_formel = 1;
  const double t = std::tan(30 * Rad);
  Calc_Lastwert_Ordinaten(1.0, 30.0, &L1, &L2);
  EXPECT_NEAR(L1, 2.0 + 0.6 * t, 1e-12);
  EXPECT_NEAR(L2, 2.0 + 0.3 * (1 + 1.5 * t), 1e-12);
  double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  Calc_Lastwert_Ordinaten(2.0 / 0.3 - 1e-9, 30.0, &a1, &a2);
  Calc_Lastwert_Ordinaten(2.0 / 0.3 + 1e-9, 30.0, &b1, &b2);
  EXPECT_NEAR(b1 / a1, 1.0, 0.01);
  EXPECT_NEAR(b2 / a2, 1.0, 0.01);
  for (int f : {0, 1, 2})
    for (double x : {0.0, 0.5, 3.0, 20.0, 100.0}) {
      w->lastwert_formel = f;
      Calc_Lastwert_Ordinaten(x, 0.0, &L1, &L2);
      EXPECT_GE(L1, 2.0);
      EXPECT_GE(L2, 2.0);
    }
  Release_Erddruck_Arbeitsbereich();
}

// Compaction limit depth z = e / (K_p γ): one layer φ = 30° (plane K_p = 3), γ = 20,
// e = 30 → 0.5 m. Two layers (0–1 m φ = 30°, γ = 20; then φ = 20°, γ = 18 with
// K_p = tan²55° = 2.0396): e = 90 gives 1.5 m in the first, so the second decides:
// 90 / (2.0396 · 18) = 2.4515 m.
TEST_F(Gelaende, CompactionLimitDepth) {
  Profil(10.0, 0);
  p.schichten[0].dicke = 2.0;
  EXPECT_NEAR(Calc_Verdichtung_Grenztiefe(&p, 0, 30.0), 0.5, 1e-12);
  // DIN 4085 curved surface without wall friction at α = β = 0 is also tan²(45° + φ/2).
  EXPECT_NEAR(Calc_Verdichtung_Grenztiefe(&p, 1, 30.0), 0.5, 1e-12);
  Profil(10.0, 0, 2);
  p.schichten[0].dicke = 1.0;
  p.schichten[1].phi = 20.0;
  p.schichten[1].gamma = 18.0;
  const double Kp = std::pow(std::tan(55 * Rad), 2);
  EXPECT_NEAR(Calc_Verdichtung_Grenztiefe(&p, 0, 90.0), 90.0 / (Kp * 18.0), 1e-9);
}

}  // namespace
