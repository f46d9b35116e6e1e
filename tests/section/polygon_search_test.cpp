// Equilibrium and capacity searches of polygon sections against closed forms and hand
// calculations: a rectangle of a linear law (ε0 = N/(EA), κ = M/(EI)), an elastic–plastic
// rectangle (plastic moment), a reinforced-concrete rectangle under axial compression.
#include <gtest/gtest.h>

#include <cmath>

#include "polygon_test_sections.h"
#include "section/polygon_capacity.h"
#include "section/polygon_equilibrium.h"
#include "section/polygon_resultants.h"
#include "section/polygon_update.h"

namespace {

using polytest::Section;
constexpr double E_Rect = 30000;  // kN/m² per mm/m (30 GPa)
constexpr Suchparameter Fein{1e-6, 100};

// Rectangle b = 0.3 (y') × h = 0.5 (z') centred on the origin:
// A = 0.15 m², ∫y'² dA = 0.5·0.3³/12 = 0.001125 m⁴, ∫z'² dA = 0.3·0.5³/12 = 0.003125 m⁴,
// EA = 4500 kN per mm/m, E∫y'² = 33.75, E∫z'² = 93.75 kNm² per mm/m.
struct Rect {
  Section s;
  Spannungsdehnungslinie* law;
  // linear: elastic up to the limit strain 20 mm/m (βZ = 20·E at εZ = 20); otherwise elastic
  // to 10 mm/m (σy = 10·E = 300000 kN/m²), then a plateau up to εu = 20 mm/m.
  explicit Rect(bool linear, double y1 = -0.15, double z1 = -0.25, double y2 = 0.15, double z2 = 0.25) {
    law = polytest::Add_Linear_Law(s.q, E_Rect);
    if (linear) {
      law->werte.betaD = law->werte.betaZ = 20 * E_Rect;
      law->werte.epsD = -20;
      law->werte.epsZ = 20;
    }
    polytest::Add_Rectangle(s.q, law, y1, z1, y2, z2);
  }
};

void Expect_Plane(const Dehnungsebene& got, double alpha, double eps0, double kappa, double tol) {
  EXPECT_NEAR(got.eps0, eps0, tol);
  EXPECT_NEAR(got.kappa, kappa, tol);
  if (kappa > 0) {
    // Same curvature vector (α is reported in [0, 2π)).
    EXPECT_NEAR(got.kappa * std::cos(got.alpha), kappa * std::cos(alpha), tol);
    EXPECT_NEAR(got.kappa * std::sin(got.alpha), kappa * std::sin(alpha), tol);
  }
}

TEST(PolygonEquilibrium, LinearRectangleMatchesClosedForm) {
  struct Case {
    double N, My, Mz;
    double alpha, eps0, kappa;  // closed form: ε0 = N/(EA), ky = −Mz/(E∫y'²), kz = My/(E∫z'²)
  };
  const Case cases[] = {
      // ε0 = −900/4500 = −0.2 mm/m, no curvature
      {-900, 0, 0, 0, -0.2, 0},
      // kz = 93.75/93.75 = 1 mm/m per m: curvature along z', α = π/2
      {0, 93.75, 0, Pi / 2, 0, 1},
      // ky = 33.75/33.75 = 1: α = 0
      {0, 0, -33.75, 0, 0, 1},
      // ky = −1 (Mz = +33.75): α = π
      {0, 0, 33.75, Pi, 0, 1},
      // ε0 = 450/4500 = 0.1; ky = −67.5/33.75 = −2; kz = −46.875/93.75 = −0.5;
      // κ = √(4 + 0.25) = 2.0615528, α = atan2(−0.5, −2)
      {450, -46.875, 67.5, std::atan2(-0.5, -2.0), 0.1, std::sqrt(4.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.N << " My " << c.My << " Mz " << c.Mz);
    Rect r(true);
    const double F[4] = {c.N, c.My, c.Mz, 0};
    GleichgewichtsErgebnis g{};
    ASSERT_EQ(Find_Dehnungszustand(r.s.q, F, 1.0, &Fein, &g, 0), 1);
    EXPECT_EQ(g.status, 0);
    Expect_Plane(g.ebene, c.alpha, c.eps0, c.kappa, 1e-5);
    double R[4];
    Calc_Schnittgroessen_Resultierende(r.s.q, &g.ebene, 1.0, R);
    EXPECT_NEAR(R[0], c.N, 1e-3);
    EXPECT_NEAR(R[1], c.My, 1e-3);
    EXPECT_NEAR(R[2], c.Mz, 1e-3);
  }
}

TEST(PolygonEquilibrium, OffsetRectangleForcesAboutTheOrigin) {
  // y' ∈ [0.1, 0.4], z' ∈ [0, 0.5], centroid (0.25, 0.25). N = −900 acting at the centroid
  // has about the origin My = N·zc = −225 and Mz = −N·yc = +225: uniform ε0 = −900/4500 =
  // −0.2 mm/m, no curvature.
  Rect r(true, 0.1, 0, 0.4, 0.5);
  const double F[4] = {-900, -225, 225, 0};
  GleichgewichtsErgebnis g{};
  ASSERT_EQ(Find_Dehnungszustand(r.s.q, F, 1.0, &Fein, &g, 0), 1);
  EXPECT_NEAR(g.ebene.eps0, -0.2, 1e-5);
  EXPECT_NEAR(g.ebene.kappa, 0, 1e-5);
}

TEST(PolygonEquilibrium, StartPlaneHasTheElasticCurvatureDirection) {
  // The rectangle of the other tests turned by θ = 30° (its b = 0.3 along u, h = 0.5 along v):
  // ∫y'² = 0.001125·cos²θ + 0.003125·sin²θ = 0.001625, ∫z'² = 0.001125·sin²θ + 0.003125·cos²θ
  // = 0.002625, ∫y'z' = (0.001125 − 0.003125)·sinθ·cosθ = −0.000866025.
  // The curvature (ky, kz) = (1, 0) gives My = E·(ky·∫y'z' + kz·∫z'²) = −25.980762 and
  // Mz = −E·(ky·∫y'² + kz·∫y'z') = −48.75: these forces must start (and end) at α = 0.
  Section s;
  Spannungsdehnungslinie* law = polytest::Add_Linear_Law(s.q, E_Rect);
  const double c = std::cos(Pi / 6), sn = std::sin(Pi / 6);
  auto p = [&](double u, double v) { return std::pair<double, double>{u * c - v * sn, u * sn + v * c}; };
  polytest::Add_Polygon(s.q, law, {p(-0.15, -0.25), p(0.15, -0.25), p(0.15, 0.25), p(-0.15, 0.25)});
  const double F[4] = {0, -25.98076211353316, -48.75, 0};
  Dehnungsebene start{};
  ASSERT_EQ(Init_Dehnungsebene_Schnittgroessen(s.q, F, &start), 1);
  EXPECT_NEAR(std::cos(start.alpha), 1.0, 1e-9);
  EXPECT_NEAR(std::sin(start.alpha), 0.0, 1e-9);
  // Small start curvature: 0.01 mm/m at the radius of gyration.
  EXPECT_GT(start.kappa, 0);
  // Strain at the centroid −0.0001 mm/m.
  EXPECT_NEAR(start.eps0, -0.0001, 1e-12);
  GleichgewichtsErgebnis g{};
  ASSERT_EQ(Find_Dehnungszustand(s.q, F, 1.0, &Fein, &g, 0), 1);
  Expect_Plane(g.ebene, 0, 0, 1, 1e-5);

  // Pure My > 0 bends about y' (α = π/2); pure Mz > 0 gives α = π (centred rectangle).
  Rect r(true);
  const double My[4] = {0, 10, 0, 0}, Mz[4] = {0, 0, 10, 0};
  ASSERT_EQ(Init_Dehnungsebene_Schnittgroessen(r.s.q, My, &start), 1);
  EXPECT_NEAR(start.alpha, Pi / 2, 1e-12);
  ASSERT_EQ(Init_Dehnungsebene_Schnittgroessen(r.s.q, Mz, &start), 1);
  EXPECT_NEAR(start.alpha, Pi, 1e-12);
  // No moment: no curvature, −0.0001 mm/m.
  const double N[4] = {100, 0, 0, 0};
  ASSERT_EQ(Init_Dehnungsebene_Schnittgroessen(r.s.q, N, &start), 1);
  EXPECT_EQ(start.kappa, 0);
  EXPECT_EQ(start.eps0, -0.0001);
}

TEST(PolygonEquilibrium, ForcesBeyondTheSectionFail) {
  // Elastic–plastic rectangle: the plastic moment σy·b·h²/4 = 300000·0.3·0.25/4 = 5625 kNm
  // bounds every moment the section can carry; 6000 kNm has no equilibrium plane.
  Rect r(false);
  const double F[4] = {0, 6000, 0, 0};
  GleichgewichtsErgebnis g{};
  EXPECT_EQ(Find_Dehnungszustand(r.s.q, F, 1.0, &Fein, &g, Suche_Ohne_Ausweg), 0);
  EXPECT_NE(g.status, 0);
  const std::int32_t first = g.iterationen;
  g = GleichgewichtsErgebnis{};
  EXPECT_EQ(Find_Dehnungszustand(r.s.q, F, 1.0, &Fein, &g, 0), 0);
  EXPECT_NE(g.status, 0);
  EXPECT_GT(g.iterationen, first);  // the capacity search and the restarts ran too
  EXPECT_EQ(Get_Engine_Vordehnungsfaktor(), 1.0);
  // Null arguments.
  EXPECT_EQ(Find_Dehnungszustand(nullptr, F, 1.0, nullptr, &g, 0), 0);
  EXPECT_EQ(g.status, 1);
  EXPECT_EQ(Find_Dehnungszustand(r.s.q, nullptr, 1.0, nullptr, &g, 0), 0);
  EXPECT_EQ(Find_Dehnungszustand(r.s.q, F, 1.0, nullptr, nullptr, 0), 0);
}

TEST(PolygonCapacity, LoadFactorsAgainstHandCalculation) {
  struct Case {
    bool linear;
    double N, My, Mz;
    double lambda;
  };
  // Steel-type law: the limit is |ε| = 20 mm/m at the extreme fibre.
  const Case cases[] = {
      // Linear, pure My: κ = 20/0.25 = 80, Mu = E·κ·∫z'² = 30000·80·0.003125 = 7500 kNm; λ = 75.
      {true, 0, 100, 0, 75},
      // Linear, pure Mz: κ = 20/0.15 = 133.33, Mu = 30000·133.33·0.001125 = 4500 kNm; λ = 45.
      {true, 0, 0, -100, 45},
      // Linear, N = −450, My = 46.875: ε0 = −0.1, kz = 0.5, extreme −0.1 − 0.125 = −0.225
      // mm/m; λ = 20/0.225 = 88.889.
      {true, -450, 46.875, 0, 20 / 0.225},
      // Elastic–plastic, pure My: at 20 mm/m = 2·εy the elastic core is h/2 deep:
      // Mu = σy·b·h²/4·(1 − 1/3·(1/2)²) = 5625·11/12 = 5156.25 kNm; λ = 51.5625.
      {false, 0, 100, 0, 51.5625},
      // Elastic–plastic, pure compression: Nu = σy·A = 300000·0.15 = 45000 kN; λ = 45.
      {false, -1000, 0, 0, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.linear ? "linear" : "plastic") << " N " << c.N << " My " << c.My
                                    << " Mz " << c.Mz);
    Rect r(c.linear);
    const double F[4] = {c.N, c.My, c.Mz, 0};
    TraglastErgebnis t{};
    ASSERT_EQ(Find_Traglastfaktor_Eins(r.s.q, F, 1.0, &Fein, &t, 0), 1);
    EXPECT_EQ(t.status, 0);
    EXPECT_NEAR(t.lastfaktor, c.lambda, 1e-3 * c.lambda);
    EXPECT_NEAR(t.ausnutzung, 1.0, 1e-3);
    // The resultants of the ultimate plane point along F: R = λ·F.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.R[i], c.lambda * F[i], 2e-3 * c.lambda * 100);
  }
}

TEST(PolygonCapacity, SmallForcesAreScaledForTheSearch) {
  // The linear rectangle carries My = 7500 kNm (see above): for My = 0.001 kNm the load
  // factor is 7.5e6, found with the forces scaled up and λ scaled back.
  Rect r(true);
  const double F[4] = {0, 0.001, 0, 0};
  TraglastErgebnis t{};
  ASSERT_EQ(Find_Traglastfaktor_Eins(r.s.q, F, 1.0, &Fein, &t, 0), 1);
  EXPECT_NEAR(t.lastfaktor, 7.5e6, 7.5e3);
  EXPECT_NEAR(t.R[1], 7500, 7.5);
}

TEST(PolygonCapacity, ReinforcedRectangleUnderAxialCompression) {
  // C30/37 over 0.3 × 0.5 m (A = 0.15 m²) and four bars of 5 cm² "BSt 500 S": the ultimate
  // state of pure compression is the uniform εc2 = −2.0 mm/m (utilisation 1 by the pivot rule):
  // concrete 30000·0.15 = 4500 kN, steel 500000·2.0/2.381·0.002 = 839.98 kN,
  // Nu = 5339.98 kN; for N = −1000 kN, λ = 5.33998.
  Section s;
  Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
  Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
  polytest::Add_Rectangle(s.q, c, -0.15, -0.25, 0.15, 0.25);
  polytest::Add_Bars(s.q, st, {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 0.0005);
  const double F[4] = {-1000, 0, 0, 0};
  const double Nu = 4500 + 500000 * 2.0 / 2.381 * 0.002;

  // The boundary search starts pure compression at s = 1 and a pure moment at s = 16.
  double ref[4], punkt[2];
  ASSERT_EQ(Calc_Referenzschnittgroessen(s.q, F, 1.0, ref, punkt), 1);
  EXPECT_NEAR(ref[0], Nu, 1e-6 * Nu);  // |R_N| of the uniform ultimate compression (s = 0)
  EXPECT_NEAR(punkt[0], 0, 1e-12);
  EXPECT_NEAR(punkt[1], 0, 1e-12);
  const double w[4] = {1 / ref[0], 1 / std::hypot(ref[1], ref[2]), 1 / std::hypot(ref[1], ref[2]), 1};
  Grenzzustand g{};
  ASSERT_EQ(Init_Grenzzustand_Richtung(s.q, F, punkt, w, 1.0, &g), 1);
  EXPECT_NEAR(g.s, 1.0, 1e-12);
  const double M[4] = {0, 100, 0, 0};
  ASSERT_EQ(Init_Grenzzustand_Richtung(s.q, M, punkt, w, 1.0, &g), 1);
  EXPECT_NEAR(g.s, 16.0, 1e-12);
  EXPECT_NEAR(g.alpha, Pi / 2, 1e-9);  // My > 0 bends about y'

  TraglastErgebnis t{};
  ASSERT_EQ(Find_Traglastfaktor_Eins(s.q, F, 1.0, &Fein, &t, 0), 1);
  EXPECT_NEAR(t.lastfaktor, Nu / 1000, 1e-4 * Nu / 1000);
  EXPECT_NEAR(t.R[0], -Nu, 1e-3 * Nu);
  EXPECT_NEAR(t.ebene.eps0, -2.0, 1e-3);

  // Forces within the capacity (λ about 2.67): the equilibrium plane carries them exactly.
  const double F2[4] = {-2000, 0, 0, 0};
  GleichgewichtsErgebnis e{};
  ASSERT_EQ(Find_Dehnungszustand(s.q, F2, 1.0, &Fein, &e, 0), 1);
  double R[4];
  Calc_Schnittgroessen_Resultierende(s.q, &e.ebene, 1.0, R);
  EXPECT_NEAR(R[0], -2000, 1e-2);
  EXPECT_NEAR(R[1], 0, 1e-2);
  EXPECT_NEAR(R[2], 0, 1e-2);
}

TEST(PolygonCapacity, TargetUtilisationBelowOne) {
  // Linear rectangle, pure My: the utilisation is linear in the load, so the target 0.5 is
  // reached at half the ultimate load factor: λ = 75·0.5 = 37.5.
  Rect r(true);
  const double F[4] = {0, 100, 0, 0};
  TraglastErgebnis t{};
  ASSERT_EQ(Find_Traglastfaktor(r.s.q, F, 1.0, &Fein, &t, 0, 0.5), 1);
  EXPECT_NEAR(t.lastfaktor, 37.5, 0.04);
  EXPECT_NEAR(t.ausnutzung, 0.5, 1e-3);
  EXPECT_EQ(Get_Suchkontext().ziel, 1.0);
}

// Direction residuals f = (D1·R̂, D2·R̂) with D the orthonormal basis of the complement of the
// target F: R̂ is the resultant moved to the reference point (My' = My − z0 N), weighted and
// normalised over its first three components; both residuals vanish when R points along F, and
// |f|² = 1 − (R̂·F̂)² in general. A zero R counts as (+1, 0, 0) on the tension side of the
// boundary (s ≥ 16), else as (−1, 0, 0).
TEST(PolygonCapacity, DirectionResidualsOfResultants) {
  struct Fall {
    const char* name;
    double F[3], w[3], z0, R[4], s;
    double betrag2;  // |f|² expected
  } faelle[] = {
      {"along F", {0, 1, 0}, {1, 1, 1}, 0, {0, 5, 0, 100}, 0, 0.0},
      {"across F", {0, 1, 0}, {1, 1, 1}, 0, {3, 0, 4, 0}, 0, 1.0},
      {"diagonal", {0, 1, 0}, {1, 1, 1}, 0, {1, 1, 1, 0}, 0, 2.0 / 3.0},
      // N = 10 about the origin is (10, −1, 0) about z0 = 0.1
      {"moved", {10, -1, 0}, {1, 1, 1}, 0.1, {10, 0, 0, 0}, 0, 0.0},
      {"not moved", {10, -1, 0}, {1, 1, 1}, 0, {10, 0, 0, 0}, 0, 1.0 / 101.0},
      // weights (1, 10, 1): R = (1, 0.1, 0) weighs (1, 1, 0)
      {"weighted", {1, 1, 0}, {1, 10, 1}, 0, {1, 0.1, 0, 0}, 0, 0.0},
      {"zero, tension side", {1, 1, 0}, {1, 1, 1}, 0, {0, 0, 0, 0}, 16, 0.5},
      {"zero, compression side", {1, 1, 0}, {1, 1, 1}, 0, {0, 0, 0, 0}, 15.5, 0.5},
  };
  for (const Fall& c : faelle) {
    Reset_Suchkontext();
    Suchkontext& k = Get_Suchkontext();
    k.z0 = c.z0;
    for (int i = 0; i < 3; ++i) k.w[i] = c.w[i], k.F[i] = c.F[i];
    Init_Richtungsbasis(k.F, 3, k.D);
    k.basis = true;
    double f[2] = {7, 7};
    EXPECT_EQ(Calc_Richtungsresiduen(c.R, c.s, f), 1);
    EXPECT_NEAR(f[0] * f[0] + f[1] * f[1], c.betrag2, 1e-12) << c.name;
  }
  // A zero resultant: the two sides give opposite residuals, (+1, 0, 0) and (−1, 0, 0).
  const double null[4] = {0, 0, 0, 0};
  double zug[2], druck[2], eins[2];
  const double plus[4] = {1, 0, 0, 0};
  Calc_Richtungsresiduen(null, 16, zug);
  Calc_Richtungsresiduen(null, 15.5, druck);
  Calc_Richtungsresiduen(plus, 0, eins);
  for (int m = 0; m < 2; ++m) {
    EXPECT_NEAR(zug[m], eins[m], 1e-15);
    EXPECT_NEAR(druck[m], -eins[m], 1e-15);
  }
  Reset_Suchkontext();
}

// The start plane between two brackets: eps0 and the fourth value linear in t, the curvature
// vectors (κ cos α, κ sin α) too, so that κ and α follow from the blended vector:
//   a = {α 0, eps0 −1, κ 2, 0}, b = {α 90°, eps0 −3, κ 2, 4}:
//   t = 0.5: eps0 −2, vector (1, 1): κ = √2, α = 45°, fourth 2 (blending κ itself gave 2);
//   t = 0.25: eps0 −1.5, vector (1.5, 0.5): κ = √2.5 = 1.5811, α = atan(1/3) = 18.435°, 1;
//   t = 0 and 1: a and b themselves.
// Opposite curvatures of equal size cancel: κ = 0.
TEST(PolygonCapacity, BlendOfTwoBracketPlanes) {
  const Dehnungsebene a{0, -1, 2, 0}, b{Pi / 2, -3, 2, 4};
  struct Fall {
    double t, alpha, eps0, kappa, wert4;
  } faelle[] = {
      {0.5, Pi / 4, -2, std::sqrt(2.0), 2},
      {0.25, std::atan(1.0 / 3.0), -1.5, std::sqrt(2.5), 1},
      {0, 0, -1, 2, 0},
      {1, Pi / 2, -3, 2, 4},
  };
  for (const Fall& f : faelle) {
    const Dehnungsebene e = Blend(a, b, f.t);
    EXPECT_NEAR(e.alpha, f.alpha, 1e-12) << f.t;
    EXPECT_NEAR(e.eps0, f.eps0, 1e-12) << f.t;
    EXPECT_NEAR(e.kappa, f.kappa, 1e-12) << f.t;
    EXPECT_NEAR(e.wert4, f.wert4, 1e-12) << f.t;
  }
  const Dehnungsebene c{Pi, 1, 2, 0};
  const Dehnungsebene e = Blend(a, c, 0.5);
  EXPECT_NEAR(e.kappa, 0.0, 1e-12);
  EXPECT_NEAR(e.eps0, 0.0, 1e-12);
}

TEST(PolygonCapacity, NullArgumentsAndBasis) {
  TraglastErgebnis t{};
  const double F[4] = {1, 0, 0, 0};
  EXPECT_EQ(Find_Traglastfaktor_Eins(nullptr, F, 1.0, nullptr, &t, 0), 0);
  Rect r(true);
  EXPECT_EQ(Find_Traglastfaktor_Eins(r.s.q, nullptr, 1.0, nullptr, &t, 0), 0);
  EXPECT_EQ(Find_Traglastfaktor_Eins(r.s.q, F, 1.0, nullptr, nullptr, 0), 0);

  // The basis of the complement of (3, 4, 0): two orthonormal vectors orthogonal to it.
  double D[3][4];
  const double G[4] = {3, 4, 0, 0};
  Init_Richtungsbasis(G, 3, D);
  for (int a = 0; a < 2; ++a) {
    EXPECT_NEAR(D[a][0] * 3 + D[a][1] * 4, 0, 1e-12);
    EXPECT_NEAR(D[a][0] * D[a][0] + D[a][1] * D[a][1] + D[a][2] * D[a][2], 1, 1e-12);
  }
  EXPECT_NEAR(D[0][0] * D[1][0] + D[0][1] * D[1][1] + D[0][2] * D[1][2], 0, 1e-12);
  // The axis least aligned with u comes first: e3.
  EXPECT_NEAR(std::fabs(D[0][2]), 1, 1e-12);
}

}  // namespace

namespace {

// Reinforced rectangle of the axial test: C30/37 0.3 × 0.5 m with four bars of 5 cm².
struct RcRect {
  Section s;
  RcRect() {
    Spannungsdehnungslinie* c = polytest::Add_Builtin_Law(s.q, "C30/37");
    Spannungsdehnungslinie* st = polytest::Add_Builtin_Law(s.q, "BSt 500 S");
    polytest::Add_Rectangle(s.q, c, -0.15, -0.25, 0.15, 0.25);
    polytest::Add_Bars(s.q, st, {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 0.0005);
  }
};

TEST(PolygonCapacity, BoundarySearchAlone) {
  // Over (α, s) alone: pure compression ends at the uniform ultimate state, Nu = 5339.98 kN
  // as above, λ = 5.33998 for N = −1000 kN.
  RcRect r;
  const double F[4] = {-1000, 0, 0, 0};
  double ref[4], punkt[2];
  Calc_Referenzschnittgroessen(r.s.q, F, 1.0, ref, punkt);
  TraglastErgebnis t{};
  ASSERT_EQ(Solve_Traglast_Grenzzustand(r.s.q, F, ref, punkt, 1.0, &Fein, &t, 0), 1);
  EXPECT_NEAR(t.lastfaktor, 5.33998, 1e-4);
  EXPECT_GE(t.ebene.alpha, 0);
  EXPECT_LT(t.ebene.alpha, 2 * Pi);

  // A moment with compression: the boundary solve and the direct solve find the same state.
  const double G[4] = {-500, 150, -40, 0};
  Calc_Referenzschnittgroessen(r.s.q, G, 1.0, ref, punkt);
  TraglastErgebnis b{}, a{};
  ASSERT_EQ(Solve_Traglast_Grenzzustand(r.s.q, G, ref, punkt, 1.0, &Fein, &b, 0), 1);
  ASSERT_EQ(Solve_Traglast(r.s.q, G, ref, punkt, 1.0, &Fein, &a, 0, 1.0), 1);
  EXPECT_NEAR(b.lastfaktor, a.lastfaktor, 1e-3 * a.lastfaktor);
  // Its resultants point along the forces.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(b.R[i], b.lastfaktor * G[i], 1e-3 * b.lastfaktor * 500);
}

TEST(PolygonCapacity, BracketingSearchWhenTheDirectSolveCannotStart) {
  // A start plane the solver refuses (not finite) and no boundary search: the search goes on
  // with equilibrium solves over λ and restarts the direct solve from their planes.
  // Elastic–plastic rectangle, pure My: λ = 5156.25/100 = 51.5625 (hand calculation above).
  Rect r(false);
  const double F[4] = {0, 100, 0, 0};
  TraglastErgebnis t{};
  t.ebene = Dehnungsebene{0, std::nan(""), 1, 0};
  ASSERT_EQ(Find_Traglastfaktor(r.s.q, F, 1.0, &Fein, &t, Traglast_Start_Vorgabe | Traglast_Ohne_Rand, 1.0), 1);
  EXPECT_EQ(t.status, 0);
  EXPECT_NEAR(t.lastfaktor, 51.5625, 1e-3 * 51.5625);

  // Only the direct solve, which cannot finish in one iteration from its start: the search
  // fails with a status other than 0 and reports the load factor of that solve.
  RcRect rc;
  const double G[4] = {-500, 150, -40, 0};
  const Suchparameter kurz{1e-6, 1};
  TraglastErgebnis f{};
  EXPECT_EQ(Find_Traglastfaktor(rc.s.q, G, 1.0, &kurz, &f, Traglast_Nur_Direkt, 1.0), 0);
  EXPECT_NE(f.status, 0);
  EXPECT_GT(f.lastfaktor, 0);
}

}  // namespace
