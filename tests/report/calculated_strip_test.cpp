// Bounded strip loads, end to end: W1 is made a wall of 3.5 m and 25 cm with the backfill to its
// head, one layer φ = 30°, δ = ⅔φ = 20°, γ = 19 kN/m³, c = 0, no water, propped at the head and
// clamped at the foot, active pressure, and one variable strip load of 100 kN/m² on the ground
// or on a foundation base at depth. The report's surcharge force E_h,p and the foot's design
// moment are checked against a trial wedge through the foot (Culmann; DIN 4085:2017, 6.2.6, the
// Coulomb wedge with the loads on it) worked in this file, and the strips whose band edges
// almost meet are computed with rows that keep apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"

namespace {

using namespace report_test;

// --- The trial wedge of this test ------------------------------------------------------------
// Vertical back face, level ground, wall height h below the ground. A plane sliding surface from
// the foot at θ against the horizontal cuts the ground at x = h·cot θ and a strip's base at depth
// t at x = (h − t)·cot θ. On the wedge: its weight G = γ h² cot θ / 2 and the part of each strip
// within it; the wall reaction E at δ below the wall's normal (the wedge slides down along the
// wall), the soil reaction R at φ to the sliding surface's normal. The three forces close: the
// 2 × 2 system is solved for E and R by Cramer's rule from their unit vectors (not by the closed
// form), and E_h is the horizontal component. The active force is the largest E_h over θ,
// scanned in steps of 0.0005°.
struct Strip {
  double a, b, t, q;
};

// The horizontal force on the wall of a wedge on the plane θ that carries the vertical load V
// (soil and loads). x into the soil, z upwards. Wall reaction on the wedge: pushes into the soil
// (+x) and, the wedge sliding down, friction acts upwards on it: (cos δ, sin δ). Soil reaction on
// the sliding surface (normal into the wedge (−sin θ, cos θ), friction up the surface
// (cos θ, sin θ)). E·e + R·r = (0, V).
double Wall_Eh(double V, double theta_deg, double phi, double delta) {
  const double rad = M_PI / 180.0;
  const double t = theta_deg * rad, p = phi * rad, d = delta * rad;
  const double ex = std::cos(d), ez = std::sin(d);
  const double rx = -std::sin(t) * std::cos(p) + std::cos(t) * std::sin(p);
  const double rz = std::cos(t) * std::cos(p) + std::sin(t) * std::sin(p);
  const double det = ex * rz - ez * rx;
  const double E = (0.0 * rz - V * rx) / det;
  return E * ex;
}

// The strips' load within the wedge whose plane from the depth z reaches the ground at θ.
double Strips_In_Wedge(const std::vector<Strip>& strips, double z, double theta_deg) {
  double V = 0.0;
  for (const Strip& s : strips) {
    const double x = std::max(0.0, z - s.t) / std::tan(theta_deg * M_PI / 180.0);
    V += s.q * std::max(0.0, std::min(s.b, x) - s.a);
  }
  return V;
}

double Wedge_Eh(double h, double gamma, double phi, double delta, const std::vector<Strip>& strips,
                double theta_deg) {
  const double V = gamma * h * h / (2.0 * std::tan(theta_deg * M_PI / 180.0)) + Strips_In_Wedge(strips, h, theta_deg);
  return Wall_Eh(V, theta_deg, phi, delta);
}

double Wedge_Active(double h, double gamma, double phi, double delta, const std::vector<Strip>& strips,
                    double* theta = nullptr) {
  double best = 0.0, arg = 0.0;
  for (double th = phi + 0.0005; th < 90.0; th += 0.0005) {
    const double e = Wedge_Eh(h, gamma, phi, delta, strips, th);
    if (e > best) best = e, arg = th;
  }
  if (theta) *theta = arg;
  return best;
}

// The strips' share: the wedge force with them less that of the soil alone.
double Wedge_Share(double h, double gamma, double phi, double delta, const std::vector<Strip>& strips) {
  return Wedge_Active(h, gamma, phi, delta, strips) - Wedge_Active(h, gamma, phi, delta, {});
}

// --- The trial wedge in layered soil --------------------------------------------------------
// The soil as it lies (DIN 4085: a layered soil layer by layer, each layer's coefficients on its
// own depths, the soil above as load): for a depth z in layer i the plane from z at θ reaches
// the ground; the wedge above it carries the soil of every layer it crosses, γ above the water
// table and γ' below it, and the strips within it; the wall and the sliding surface take layer
// i's δ and φ. The weight of the slice at depth s is its width (z − s)·cot θ: piece by piece
// between the layer boundaries and the water table, γ·((z − s_a)² − (z − s_b)²)·cot θ / 2. E_i(z)
// is the largest E_h over θ (a scan of 0.01°, then of 0.0001° about its maximum); the force on
// the wall down to the foot is Σ_i E_i(bottom of i) − E_i(top of i), and a strip's share the
// force with it less that without it.
struct Layer {
  double bis;            // bottom below the ground, m (the last layer goes on below it)
  double phi, delta;     // degrees
  double gamma, gamma_w; // kN/m³ above and below the water table
};

double Layered_Weight(const std::vector<Layer>& soil, double water, double z, double theta_deg) {
  std::vector<double> cuts{0.0, z};
  for (const Layer& l : soil)
    if (l.bis > 0.0 && l.bis < z) cuts.push_back(l.bis);
  if (water > 0.0 && water < z) cuts.push_back(water);
  std::sort(cuts.begin(), cuts.end());
  double W = 0.0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double sa = cuts[k], sb = cuts[k + 1], mid = 0.5 * (sa + sb);
    const Layer* l = &soil.back();
    for (const Layer& x : soil)
      if (mid < x.bis) {
        l = &x;
        break;
      }
    const double g = mid < water ? l->gamma : l->gamma_w;
    W += g * ((z - sa) * (z - sa) - (z - sb) * (z - sb)) / (2.0 * std::tan(theta_deg * M_PI / 180.0));
  }
  return W;
}

double Layered_Active(const std::vector<Layer>& soil, double water, double z, const Layer& own,
                      const std::vector<Strip>& strips) {
  if (z <= 0.0) return 0.0;
  const auto eh = [&](double th) {
    return Wall_Eh(Layered_Weight(soil, water, z, th) + Strips_In_Wedge(strips, z, th), th, own.phi, own.delta);
  };
  double best = 0.0, arg = 0.0;
  for (double th = own.phi + 0.01; th < 90.0; th += 0.01)
    if (const double e = eh(th); e > best) best = e, arg = th;
  for (double th = arg - 0.02; th <= arg + 0.02; th += 0.0001)
    if (th > own.phi && th < 90.0) best = std::max(best, eh(th));
  return best;
}

double Layered_Force(const std::vector<Layer>& soil, double water, double foot, const std::vector<Strip>& strips) {
  double E = 0.0, top = 0.0;
  for (std::size_t i = 0; i < soil.size() && top < foot; ++i) {
    const double bottom = i + 1 == soil.size() ? foot : std::min(soil[i].bis, foot);
    if (bottom > top)
      E += Layered_Active(soil, water, bottom, soil[i], strips) - Layered_Active(soil, water, top, soil[i], strips);
    top = soil[i].bis;
  }
  return E;
}

double Layered_Share(const std::vector<Layer>& soil, double water, double foot, const std::vector<Strip>& strips) {
  return Layered_Force(soil, water, foot, strips) - Layered_Force(soil, water, foot, {});
}

class CalculatedStrip : public CalculatedReportTest {
 protected:
  // W1 as described at the head of the file with strip 1 from a to b at depth t (0: on the
  // ground).
  Kellerwand* Wall(double a, double b, double t, double q = 100.0) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Wandhoehe = 3.5;
    w->Wanddicke = 25.0;
    w->Freihoehe = 0.0;
    w->Knicklaenge = 3.5;
    w->Grundwasser = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.mindesterddruck = 0.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0;
    s.phi = 30.0;
    s.gamma = 19.0;
    s.kohaesion = 0.0;
    s.delta = 20.0;
    s.Kagh_vorgabe = -1.0;
    s.K0h_vorgabe = -1.0;
    s.Kch_vorgabe = -1.0;
    Strip_Load(w, a, b, t, q);
    return w;
  }
  // W1's backfill made one dry layer: φ 30°, δ = ⅔φ = 20°, γ 19, c 0, no coefficients given.
  static void One_Dry_Layer(Kellerwand* w) {
    w->Grundwasser = 0;
    w->Schichtanzahl = 1;
    Bodenschicht& s = w->Bodenprofil.schichten[0];
    s.phi = 30.0;
    s.gamma = 19.0;
    s.kohaesion = 0.0;
    s.delta = -1.0;
    s.delta_a_faktor = 2.0 / 3.0;
    s.Kagh_vorgabe = -1.0;
    s.K0h_vorgabe = -1.0;
    s.Kch_vorgabe = -1.0;
  }
  // The wall's only surcharge: a variable strip of q from a to b at depth t.
  static void Strip_Load(Kellerwand* w, double a, double b, double t, double q) {
    KellerwandLasten& l = w->Lasten;
    l.AuflastAnzahl = 1;
    l.AuflastArt[0] = 3;
    l.AuflastUnbegrenzt[0] = 0;
    l.AuflastTiefe[0] = t;
    l.AuflastAnfang[0] = a;
    l.AuflastEnde[0] = b;
    l.AuflastWert[0] = q;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0) << Messages();
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// The design moment at the foot: the largest |M_B| of the extreme support reactions, kNm/m.
double Printed_Foot_MEd(const std::vector<std::string>& lines) {
  double m = NAN;
  for (const std::string& l : Section(lines, "extremale Lagerreaktionen", "Bewehrung")) {
    const std::vector<std::string> w = Words(l);
    const std::vector<double> n = Numbers(l);
    if (!w.empty() && (w[0] == "max" || w[0] == "min") && n.size() == 5)
      m = std::isnan(m) ? std::fabs(n[4]) : std::max(m, std::fabs(n[4]));
  }
  return m;
}

// --- The wall's statics by hand --------------------------------------------------------------
// Beam of length L = 3.5 m, pinned at the head (x = 0), clamped at the foot (x = L): a load P at
// x gives the fixed-end moment M_B = P·x·(L² − x²)/(2 L²). A load e(x) along the wall gives
// M_B = ∫ e(x)·x·(L² − x²)/(2 L²) dx (integrated here by the midpoint rule, 20 000 steps).
constexpr double L = 3.5;
double Foot_Moment(const std::function<double(double)>& e) {
  const int n = 20000;
  double m = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * L / n;
    m += e(x) * x * (L * L - x * x) / (2.0 * L * L) * (L / n);
  }
  return m;
}

// The soil: e_agh = K_agh·γ·z, K_agh for φ 30°, δ 20° (DIN 4085 6.2.1, Gl.(7)) = 0.2794, as the
// wedge of this file gives it: 2 E / (γ L²). Triangle to 0.2794 · 19 · 3.5 = 18.58 kN/m² at the
// foot: M_B,g = q₀ L² / 15 = 15.17 kNm/m.
double Soil_Foot_Moment() {
  const double K = 2.0 * Wedge_Active(L, 19.0, 30.0, 20.0, {}) / (19.0 * L * L);
  return Foot_Moment([&](double x) { return K * 19.0 * x; });
}

// The strip's band along the wall (DIN 4085 strip loads): from the friction line of the near
// edge (z = t + a·tan φ) rising to the sliding line of the near edge (t + a·tan ϑ), constant to
// the friction line of the far edge (t + b·tan φ), falling to the sliding line of the far edge
// (t + b·tan ϑ); where the lines cross (b·tan φ < a·tan ϑ) a triangle with its peak at
// t + a·tan ϑ. ϑ is the soil's own sliding angle (the wedge without loads). The sliding line of
// the near edge and the friction line of the far edge closer than 0.02 m are one depth, the
// former. The band carries the force E, cut at the foot; M_B,p of that load.
double Strip_Foot_Moment(double a, double b, double t, double E) {
  double theta = 0.0;
  Wedge_Active(L, 19.0, 30.0, 20.0, {}, &theta);
  const double tp = std::tan(30.0 * M_PI / 180.0), tt = std::tan(theta * M_PI / 180.0);
  const double z0 = t + a * tp, z3 = t + b * tt;
  double z1 = t + a * tt;
  double z2 = std::max(t + b * tp, z1);
  // The two middle depths closer than 0.02 m are one depth, the near edge's sliding line.
  if (z2 - z1 < 0.02) z2 = z1;
  const auto shape = [=](double x) {
    if (x < z0 || x > z3) return 0.0;
    if (x < z1) return (x - z0) / (z1 - z0);
    if (x <= z2) return 1.0;
    return (z3 - x) / (z3 - z2);
  };
  double area = 0.0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) area += shape((i + 0.5) * L / n) * L / n;
  return Foot_Moment([&](double x) { return E / area * shape(x); });
}

// Design moment at the foot (DIN 1055-100: γ_G = 1.35, γ_Q = 1.50; the strip is variable).
double Foot_MEd(double M_g, double M_p) { return 1.35 * M_g + 1.5 * M_p; }

// The strip's force is the share of the trial wedge through the foot, never less: E_h,p by the
// wedge of this file, M_Ed with that force on the strip's band (hand statics above),
// M_B,g = 15.17 kNm/m:
//   on the ground 0.5 – 1.3 m (V = 80 kN/m; the lines do not cross, band 0.289 – 0.741 –
//     0.751 – 1.926 m, the two middle depths 0.01 m apart joined at the near edge's sliding
//     line, 0.741): wedge with the strip 69.6°, E_h,p = 45.89 kN/m (K_agh·q·b·(tan ϑ + tan φ)/2
//     gave 23.0, the wedge factor K_V·V = 0.414 · 80 = 33.1); M_B,p = 20.12 (20.14 on the band
//     not joined), M_Ed = 1.35 · 15.17 + 1.5 · 20.12 = 50.67 kNm/m;
//   on the ground 0.5 – 1.25 m (V = 75; the lines cross, triangle 0.29 – 0.74 – 1.85 m): wedge
//     70.3°, E_h,p = 43.12; M_B,p = 18.58, M_Ed = 48.35;
//   on a foundation base at 1.0 m from 0.5 to 1.5 m (V = 100; band 1.29 – 1.74 – 1.87 –
//     3.22 m): wedge 59.0°, E_h,p = 45.92 (the rule of the band gave 28.76); M_B,p = 28.82,
//     M_Ed = 63.71.
// The strip 0.5 – 1.3 m is held to at least 45.0 kN/m and 42.2 kNm/m (the wedge factor's force
// on the band), and neither value falls from the strip 0.5 – 1.25 m to 0.5 – 1.3 m.
TEST_F(CalculatedStrip, StripCarriesTheForceOfItsTrialWedge) {
  struct Case {
    double a, b, t, Eh, MEd;
  };
  const double Mg = Soil_Foot_Moment();
  EXPECT_NEAR(Mg, 15.17, 0.01);
  double E_125 = 0.0, M_125 = 0.0;
  for (const Case c : {Case{0.5, 1.25, 0.0, 43.12, 48.35}, Case{0.5, 1.3, 0.0, 45.89, 50.67},
                       Case{0.5, 1.5, 1.0, 45.92, 63.71}}) {
    SCOPED_TRACE("strip " + std::to_string(c.a) + " - " + std::to_string(c.b) + " at " + std::to_string(c.t));
    const double E = Wedge_Share(L, 19.0, 30.0, 20.0, {{c.a, c.b, c.t, 100.0}});
    EXPECT_NEAR(E, c.Eh, 0.005);
    EXPECT_NEAR(Foot_MEd(Mg, Strip_Foot_Moment(c.a, c.b, c.t, E)), c.MEd, 0.01);
    Kellerwand* w = Wall(c.a, c.b, c.t);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const double Eh = Printed_Eh_p(lines), MEd = Printed_Foot_MEd(lines);
    ASSERT_FALSE(std::isnan(Eh)) << Dump(lines);
    ASSERT_FALSE(std::isnan(MEd)) << Dump(lines);
    EXPECT_NEAR(Eh, c.Eh, 0.011);
    EXPECT_NEAR(MEd, c.MEd, 0.011);
    if (c.b == 1.25) E_125 = Eh, M_125 = MEd;
    if (c.b == 1.3 && c.t == 0.0) {
      EXPECT_GE(Eh, 45.0);
      EXPECT_GE(MEd, 42.2);
      EXPECT_GE(Eh, E_125);
      EXPECT_GE(MEd, M_125);
    }
  }
}

// Across the crossing point of the lines (b·tan φ = a·tan ϑ: b = 0.5 · 1.482 / 0.577 = 1.283 m)
// the strip's force and the foot moment grow with the width at q = 100 kN/m², and with the load
// at b = 1.28 and 1.30 m. Each force is the trial wedge's share of this file (±0.01).
TEST_F(CalculatedStrip, ForceGrowsWithWidthAndLoadAcrossTheCrossingPoint) {
  double E_vor = 0.0, M_vor = 0.0;
  for (double b = 1.20; b < 1.405; b += 0.02) {
    SCOPED_TRACE("b = " + std::to_string(b));
    Kellerwand* w = Wall(0.5, b, 0.0);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const double E = Printed_Eh_p(lines), M = Printed_Foot_MEd(lines);
    EXPECT_NEAR(E, Wedge_Share(L, 19.0, 30.0, 20.0, {{0.5, b, 0.0, 100.0}}), 0.011);
    EXPECT_GE(E, E_vor);
    EXPECT_GE(M, M_vor);
    E_vor = E;
    M_vor = M;
  }
  for (double b : {1.28, 1.30}) {
    E_vor = M_vor = 0.0;
    for (double q : {60.0, 80.0, 100.0, 120.0}) {
      SCOPED_TRACE("b = " + std::to_string(b) + ", q = " + std::to_string(q));
      Kellerwand* w = Wall(0.5, b, 0.0, q);
      ASSERT_NE(w, nullptr);
      const std::vector<std::string> lines = Report(w);
      const double E = Printed_Eh_p(lines), M = Printed_Foot_MEd(lines);
      EXPECT_NEAR(E, Wedge_Share(L, 19.0, 30.0, 20.0, {{0.5, b, 0.0, q}}), 0.011);
      EXPECT_GT(E, E_vor);
      EXPECT_GT(M, M_vor);
      E_vor = E;
      M_vor = M;
    }
  }
}

// A wider strip never loads less, whatever the share μ of active pressure. A strip beyond the
// sliding wedge takes, while the friction line of its far edge reaches the wall above the sliding
// line of its near edge (the lines cross), the strip rule: its load V = q·(b − a) on the
// triangle 0 at z1 = t + a·tan φ, 2V/(z4 − z1) at z2 = t + a·tan ϑ, 0 at z4 = t + b·tan ϑ, with
// the wedge factor K_V = sin(ϑ − φ) cos δ / cos(ϑ − φ − δ) (DIN 4085:2017, 6.2.6, Gl.(15)) as
// its active coefficient and K_0·K_V/K_aph at rest (DIN 4085:2011, 6.4.3, Gl.(61)). A wider
// strip takes the rule of a load unbounded from its near edge: q rising from z1 to z2, K_aph
// (6.2.1, Gl.(7), (9)) and K_0 = 1 − sin φ (8.1, Gl.(55); 8.2). Where the two meet, at the far
// edge b* = a·tan ϑ / tan φ (z3 = z2), the triangle's peak is 2q/(tan φ + tan ϑ), with
// K_V/K_aph = tan ϑ the rule of the unbounded load lies 1 − (tan φ + tan ϑ)/(2 tan ϑ) = 31 %
// below it (φ 30°). The wider strip is held to the strip of b*, the envelope of both.
//   W1 made one layer φ 30°, δ 20°, γ 19, dry, backfill 2.45 m, head held 0.30 m above the
//   ground (L = 2.75), foot clamped; q 100 kN/m² from 3.0 m: K_aph = 0.2794, ϑ = 55.98°
//   (cot(ϑ − φ) = tan φ + √(sin(φ+δ)/(sin φ cos δ))/cos φ), tan ϑ = 1.4817, K_V = 0.4140,
//   K_0 = 0.5; z1 = 1.7321, z2 = 4.4450 m, b* = 7.699 m, z4* = 11.407 m.
//   K = μ·K_aph + (1 − μ)·K_0 (unbounded rule) and K·K_V/K_aph (strip rule):
//     μ = 1: 0.2794 / 0.4140;  μ = 0.5: 0.3897 / 0.5774;  μ = 0: 0.5000 / 0.7408.
//   3.0 – 5.0 m: z3 = 2.887 < z2, the triangle: peak 2·100·2/(7.408 − 1.732) = 70.47; at the
//     foot q = 70.47·(2.45 − 1.732)/(4.445 − 1.732) = 18.65 kN/m²;
//   3.0 – 8.0 m: z3 = 4.619 > z2: q = 100·0.7179/2.7129 = 26.46 at the foot by the unbounded
//     rule, 97.13·0.2646 = 25.70 by the triangle of b* with the strip rule's coefficient.
//   e at the foot, E = ½·(2.45 − 1.732)·e and the foot moment of the propped cantilever
//   M_B = ∫ e(x)·x·(L² − x²)/(2L²) dx over x = z + 0.30 (the triangle from x1 = 2.032 m):
//     μ = 1:   5 m: e  7.72, E 2.77, M_B 0.540;  8 m: max(0.2794·26.46, 0.4140·25.70) = 10.64,
//              E 3.82, M_B 0.745 (3.82 by the unbounded rule before: 7.39 at the foot, 2.65);
//     μ = 0.5: 5 m: 10.77, 3.87, 0.753;  8 m: max(10.31, 14.84) = 14.84, 5.33, 1.038 (3.70);
//     μ = 0:   5 m: 13.82, 4.96, 0.967;  8 m: max(13.23, 19.04) = 19.04, 6.84, 1.332 (4.75).
//   A load unbounded beyond 3.0 m holds the same envelope in the wall: 5.33 kN/m at μ = 0.5.
//   W2 as it is (μ 0.5, φ 32.5°, δ 21.67°, backfill 2.40 m, L = 2.60 m; its one layer reaches
//   below the foot, where the lines run on), q 300 kN/m² from 3.0 m: K_aph 0.2506, ϑ 57.47°
//   (tan 1.5676), K_V 0.3929, K_0 0.4627: K 0.3567 / 0.5591; z1 = 3·tan 32.5° = 1.9112,
//   z2 = 3·1.5676 = 4.7028 m;
//   5 m: z4 = 5·1.5676 = 7.8380, peak 600·2/5.9268 = 202.47, at the foot 202.47·0.4888/2.7916 =
//     35.45, e = 19.82, E = 4.84, M_B 0.682 (x1 = 2.111 m);
//   8 m: by the unbounded rule 0.3567·300·0.1751 = 18.73 (E 4.58 before); b* = 3·1.5676/tan 32.5°
//     = 7.3819, z4* = 7.3819·1.5676 = 11.572, peak 600·4.3819/9.6607 = 272.15, at the foot
//     47.65: e = 26.64, E = 6.51, M_B 0.917.
//   A strip on a foundation base 2.0 m deep, 0.6 – 1.1 m and 0.6 – 2.6 m, in W1 made one layer
//   at μ 0.5: z1 = 2.3464, z2 = 2.8890 m; 1.1 m: the triangle to z4 = 3.6298, peak 77.92, at
//   the foot 14.88, e = 8.59, E = ½·0.1036·8.59 = 0.44; 2.6 m: 0.3897·19.09 = 7.44 (0.39
//   before) against the triangle of b* = 1.5398 m (z4* = 4.2815, peak 97.13): 0.5774·18.55 =
//   10.71, E = 0.55.
// The foot's design moment grows by 1.5 (the variable strip's γ_Q) times the growth of M_B.
// Across the meeting point and the widths where the far edge's friction line lies within 0.02 m
// below the near edge's sliding line (the band joins the two at the latter), the force never
// falls: a strip on a base 2.0 m deep from 0.2 m (b* = 0.2 · tan ϑ / tan φ = 0.513 m, the two
// lines 0.02 m apart at b = 0.548 m), its far edge from 0.50 to 0.60 m; no row of it is less
// than 0.02 m high. Nor of a load unbounded beyond 0.006 m, whose meeting strip (0.006 –
// 0.0154 m) ends 0.014 m below the band's top: its triangle is held on a row of 0.02 m.
TEST_F(CalculatedStrip, WiderStripNeverLoadsLessUnderEveryShareOfActivePressure) {
  struct Case {
    const char* wall;
    double mu, t, a, q;
    double b[2];   // the narrow and the wide strip's far edge (−1: unbounded)
    double Eh[2];  // hand values (kN/m)
    double MB[2];  // characteristic foot moments of the strip (kNm/m); 0: not compared
  };
  const Case cases[] = {
      {"W1", 1.0, 0.0, 3.0, 100.0, {5.0, 8.0}, {2.77, 3.82}, {0.540, 0.745}},
      {"W1", 0.5, 0.0, 3.0, 100.0, {5.0, 8.0}, {3.87, 5.33}, {0.753, 1.038}},
      {"W1", 0.0, 0.0, 3.0, 100.0, {5.0, 8.0}, {4.96, 6.84}, {0.967, 1.332}},
      {"W1", 0.5, 0.0, 3.0, 100.0, {8.0, -1.0}, {5.33, 5.33}, {1.038, 1.038}},
      {"W2", 0.5, 0.0, 3.0, 300.0, {5.0, 8.0}, {4.84, 6.51}, {0.682, 0.917}},
      {"W1", 0.5, 2.0, 0.6, 100.0, {1.1, 2.6}, {0.44, 0.55}, {0.0, 0.0}},
  };
  for (const Case& c : cases) {
    double E[2], M[2];
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::string(c.wall) + ", mu " + std::to_string(c.mu) + ", strip " + std::to_string(c.a) +
                   " - " + std::to_string(c.b[k]) + " at " + std::to_string(c.t));
      Kellerwand* w = Sample(c.wall);
      ASSERT_NE(w, nullptr);
      if (std::string(c.wall) == "W1") One_Dry_Layer(w);
      w->Bodenprofil.aktivanteil = c.mu;
      Strip_Load(w, c.a, c.b[k], c.t, c.q);
      if (c.b[k] < 0.0) w->Lasten.AuflastUnbegrenzt[0] = 1;
      All_Print_Options(w);
      const std::vector<std::string> lines = Report(w);
      E[k] = Printed_Eh_p(lines);
      M[k] = Printed_Foot_MEd(lines);
      EXPECT_NEAR(E[k], c.Eh[k], 0.011) << Dump(Section(lines, "Erddruck aus Auflast 1", "Wasserdruck"));
    }
    EXPECT_GE(E[1], E[0]);
    EXPECT_GE(M[1], M[0]);
    if (c.MB[0] > 0.0) {
      EXPECT_NEAR(M[1] - M[0], 1.5 * (c.MB[1] - c.MB[0]), 0.02);
    }
  }
  double E_vor = 0.0;
  for (int k = 0; k <= 11; ++k) {
    const double a = k < 11 ? 0.2 : 0.006, b = k < 11 ? 0.50 + 0.01 * k : -1.0, t = k < 11 ? 2.0 : 0.0;
    SCOPED_TRACE("strip " + std::to_string(a) + " - " + std::to_string(b) + " at " + std::to_string(t));
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    One_Dry_Layer(w);
    w->Bodenprofil.aktivanteil = 0.5;
    Strip_Load(w, a, b, t, 100.0);
    if (b < 0.0) w->Lasten.AuflastUnbegrenzt[0] = 1;
    const double E = Printed_Eh_p(Report(w));
    if (k < 11) {
      EXPECT_GE(E, E_vor);
    }
    E_vor = E;
    // The rows of the envelope keep the band's least height.
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_GT(r.n_auflast[0], 0);
    for (int i = 0; i < r.n_auflast[0]; ++i)
      EXPECT_GE(r.auflast[0][i].z_unten - r.auflast[0][i].z_oben, 0.02 - 1e-9) << "row " << i;
  }
}

// Foundation strips at 1.0 m whose band edges almost meet: from 0.5 to 1.29, 1.30 and 1.31 m the
// near edge's sliding line reaches the wall at 1.0 + 0.5 · 1.482 = 1.741 m and the far edge's
// friction line at 1.0 + b · 0.577 = 1.745, 1.751, 1.756 m. Band depths closer than 0.02 m are
// one depth: every wall is computed, its strip rows are each at least 0.02 m long and the
// printed depths of the strip's table differ; the force is the trial wedge's share (39.86,
// 40.21, 40.56 kN/m by the wedge of this file).
TEST_F(CalculatedStrip, FoundationStripsWithNearlyMeetingBandEdgesAreComputed) {
  for (double b : {1.29, 1.30, 1.31}) {
    SCOPED_TRACE("b = " + std::to_string(b));
    Kellerwand* w = Wall(0.5, b, 1.0);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    EXPECT_FALSE(Contains(lines, "Die Berechnung wurde abgebrochen")) << Dump(lines);
    EXPECT_EQ(Messages().find("singul"), std::string::npos) << Messages();
    EXPECT_FALSE(std::isnan(Printed_Foot_MEd(lines))) << Dump(lines);
    EXPECT_NEAR(Printed_Eh_p(lines), Wedge_Share(L, 19.0, 30.0, 20.0, {{0.5, b, 1.0, 100.0}}), 0.011);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_GT(r.n_auflast[0], 0);
    for (int i = 0; i < r.n_auflast[0]; ++i)
      EXPECT_GE(r.auflast[0][i].z_unten - r.auflast[0][i].z_oben, 0.02 - 1e-9) << "row " << i;
    const std::vector<std::string> table =
        Section(lines, "Erddruck aus Auflast 1 (p)", "Erddruckbeiwert");
    std::vector<double> z;
    for (const std::string& l : table) {
      const std::vector<double> n = Numbers(l);
      if (n.size() >= 4) z.push_back(n[0]);
    }
    ASSERT_GE(z.size(), 3u) << Dump(table);
    for (std::size_t i = 1; i < z.size(); ++i) EXPECT_GT(z[i], z[i - 1]) << Dump(table);
  }
}

// Layered soil under water: the sample wall W1 as it is (ground 0.30 m below the head, backfill
// 2.45 m; layer 1 to 1.20 m φ 32.5°, δ 21.67°, γ 18, γ' 10; layer 2 φ 30°, δ 20°, γ 19, γ' 11,
// c 2; water at 1.60 m), active, the strip 0.5 – 1.3 m of 100 kN/m² its only surcharge. The
// wedge takes each layer as it lies, with the real weights above and below the water, without
// the cohesion (the layered wedge above), E_i with the strip less without it:
//   layer 1 to 1.20 m (φ 32.5°):      E_1(1.20) = 17.42 − 3.25 = 14.17 kN/m (θ 48.14°, 57.47°);
//   layer 2 at the foot (φ 30°):      E_2(2.45) = 54.84 − 14.50 = 40.33 (θ 62.05°, 55.98°);
//   layer 2 at its top:               E_2(1.20) = 20.37 − 3.62 = 16.75 (θ 46.49°, 55.98°);
//   the strip's share: 14.17 + 40.33 − 16.75 = 37.75 kN/m.
// It lies below layer 2's own wedge over the whole height (40.29 with γ 19, 40.50 with γ' 11):
// the strip's load is carried in layer 1 by its own stronger soil.
TEST_F(CalculatedStrip, LayeredSoilUnderWaterTakesEachLayerAsItLies) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Schichtanzahl, 2);
  w->Bodenprofil.aktivanteil = 1.0;
  w->Bodenprofil.verdichtungserddruck = 0.0;
  Strip_Load(w, 0.5, 1.3, 0.0, 100.0);
  const std::vector<std::string> lines = Report(w);
  const std::vector<Strip> strip = {{0.5, 1.3, 0.0, 100.0}};
  const std::vector<Layer> soil = {{1.2, 32.5, 2.0 / 3.0 * 32.5, 18.0, 10.0}, {1e3, 30.0, 20.0, 19.0, 11.0}};
  const double E = Layered_Share(soil, 1.6, 2.45, strip);
  EXPECT_NEAR(E, 37.75, 0.005);
  EXPECT_NEAR(Printed_Eh_p(lines), E, 0.011) << Dump(lines);
}

// The at-rest share of a strip never carries less than the active wedge, nor than the strip from
// the same edge whose lines just meet: the wall of the head of the file with the strip
// 0.5 – 1.3 m at rest (μ = 0) and half active (μ = 0.5). The band: z1 = 0.2887, the sliding
// line of the near edge z2 = 0.7408 and the friction line of the far edge 0.7506 m, 0.01 m
// apart, joined at z2, z4 = 1.9262 m. At rest it takes K_0 = 1 − sin φ = 0.5 (DIN 4085 8.1,
// level ground): 0.5 · 100 · (1.9262 − 0.2887) / 2 = 40.94 kN/m, less than the active wedge's
// 45.89 kN/m; the at-rest coefficient is raised to the active one, K_a = K_0 = 0.2794 · 45.89 /
// 22.87 = 0.5604 (p = 56.04 kN/m² at z2 for every share). The lines meet for the far edge
// b* = 0.5 · tan ϑ / tan φ = 1.2832 m: that strip's triangle by the strip rule peaks at
// 2 · 100 / (tan φ + tan ϑ) = 97.13 at z2 (0 at z1 and at b*·tan ϑ = 1.9012 m), with
// K_0·K_V/K_aph = 0.7408 at rest (DIN 4085:2011, 6.4.3, Gl.(61)), K_V = 0.4140 active
// (DIN 4085:2017, 6.2.6, Gl.(15)). Each share is held to the larger of both:
//   at rest: the triangle 0 – 71.96 over 0.2887 – 0.7408 m, down to where it crosses the band at
//     1.8211 m (4.97), the band to 1.9012 (1.18) and to 1.9262 (0): 16.27 + 41.55 + 0.25 + 0.01
//     = 58.08 kN/m;
//   half active: the active half is the band's everywhere (28.02 against 0.5 · 0.4140 · 97.13 =
//     20.10 at z2), the at-rest half the envelope above: ½ · 45.89 + ½ · 58.08 = 51.98 kN/m;
// both at least the wedge's 45.89.
TEST_F(CalculatedStrip, AtRestShareIsNeverBelowTheActiveWedge) {
  const double E = Wedge_Share(L, 19.0, 30.0, 20.0, {{0.5, 1.3, 0.0, 100.0}});
  for (const auto& [mu, Eh] : {std::pair{0.0, 58.08}, std::pair{0.5, 51.98}}) {
    SCOPED_TRACE(mu);
    Kellerwand* w = Wall(0.5, 1.3, 0.0);
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.aktivanteil = mu;
    const std::vector<std::string> lines = Report(w);
    EXPECT_NEAR(Printed_Eh_p(lines), Eh, 0.011) << Dump(lines);
    EXPECT_GE(Printed_Eh_p(lines), E - 0.005);
  }
}

// --- The band of a strip in layered soil ------------------------------------------------------
// The band of DIN 4085 for a strip of p from a to b on level ground or on a base at depth t, at a
// vertical wall, the lines crossing the layers: from an edge at x, the friction line at φ and
// the sliding line at each layer's ϑ_a (DIN 4085:2017, 6.2.1, α = β = 0:
// ϑ_a = φ + arctan(cos φ / (sin φ + √(sin(φ + δ) / (sin φ · cos δ))))); z1 the near edge's
// friction line, z2 its sliding line, z3 the far edge's friction line, z4 its sliding line. Where
// z3 < z2 the lines cross: a triangle, 0 at z1, 2·p·(b − a)/(z4 − z1) at z2, 0 at z4. Cut at the
// foot, its load Q_i in each layer i takes that layer's wedge factor K_V,i = sin(ϑ_a − φ)·cos δ /
// cos(ϑ_a − φ − δ) (6.2.6, Gl.(15)) active and K_0·K_V/K_agh at rest (DIN 4085:2011, 6.4.3,
// Gl.(61); K_0 = 1 − sin φ, 8.1; K_agh by Coulomb, 6.2.1). A strip from the wall (a = 0) takes
// the rule of an unbounded load: p from the ground to z3, falling to 0 at z4, with K_agh,i active
// and K_0,i at rest (6.2.1, Gl.(7); 8.1, Gl.(55)). The active force A = Σ K_a,i·Q_i is
// raised to the strip's share of the trial wedge through the foot (the layered wedge above)
// where that is larger: each row's active coefficient by the factor f = share / A, its at-rest
// one kept at least as large, B = Σ max(K_0,i, f·K_a,i)·Q_i; E = μ·f·A + (1 − μ)·B.
double Rad(double grad) { return grad * M_PI / 180.0; }
double Gleitwinkel(const Layer& s) {
  const double f = Rad(s.phi), d = Rad(s.delta);
  return s.phi +
         std::atan(std::cos(f) / (std::sin(f) + std::sqrt(std::sin(f + d) / (std::sin(f) * std::cos(d))))) * 180.0 / M_PI;
}
// Depth at which the line from the edge x behind the wall at depth t reaches the wall's plane, at
// φ (reibung) or at each layer's ϑ_a.
double Linie(const std::vector<Layer>& boden, double x, bool reibung, double t = 0.0) {
  double z = t;
  for (const Layer& s : boden) {
    if (s.bis <= z) continue;
    const double tn = std::tan(Rad(reibung ? s.phi : Gleitwinkel(s)));
    if (z + x * tn <= s.bis) return z + x * tn;
    x -= (s.bis - z) / tn;
    z = s.bis;
  }
  return z;
}
struct Streifen {
  double a, b, t, p;
};
double Band_Eh(const std::vector<Layer>& boden, const Streifen& s, double fuss, double mu, double keil) {
  const double z1 = Linie(boden, s.a, true, s.t), z2 = Linie(boden, s.a, false, s.t),
               z3 = Linie(boden, s.b, true, s.t), z4 = Linie(boden, s.b, false, s.t);
  const bool kreuzen = z3 < z2;
  EXPECT_TRUE(kreuzen || s.a == 0.0);  // the band of this file: the lines cross, or the strip starts at the wall
  EXPECT_LT(z1, fuss);
  const double peak = kreuzen ? 2.0 * s.p * (s.b - s.a) / (z4 - z1) : s.p;
  const double mitte_oben = kreuzen ? z2 : std::max(z1, z2), mitte_unten = kreuzen ? z2 : z3;
  const auto q = [&](double z) {
    if (z < mitte_oben) return peak * (z - z1) / (mitte_oben - z1);
    if (z <= mitte_unten) return peak;
    return peak * (z4 - z) / (z4 - mitte_unten);
  };
  // Q of the band between two depths (linear pieces between its corners).
  const auto Q = [&](double za, double zb) {
    double r = 0.0;
    const double ecken[] = {za, std::clamp(mitte_oben, za, zb), std::clamp(mitte_unten, za, zb), zb};
    for (int k = 0; k < 3; ++k)
      if (ecken[k + 1] > ecken[k]) r += (q(ecken[k]) + q(ecken[k + 1])) / 2.0 * (ecken[k + 1] - ecken[k]);
    return r;
  };
  struct Teil {
    double Q, K_a, K_0;
  };
  std::vector<Teil> teile;
  double oben = 0.0, A = 0.0;
  for (const Layer& l : boden) {
    const double za = std::max(z1, oben), zb = std::min({fuss, l.bis, z4});
    oben = l.bis;
    if (!(zb > za)) continue;
    const double f = Rad(l.phi), d = Rad(l.delta), th = Rad(Gleitwinkel(l));
    const double K_V = std::sin(th - f) * std::cos(d) / std::cos(th - f - d);
    const double K_agh = std::pow(std::cos(f) / (1.0 + std::sqrt(std::sin(f + d) * std::sin(f) / std::cos(d))), 2);
    const double K_0 = 1.0 - std::sin(f);
    teile.push_back(kreuzen ? Teil{Q(za, zb), K_V, K_0 * K_V / K_agh} : Teil{Q(za, zb), K_agh, K_0});
    A += teile.back().K_a * teile.back().Q;
  }
  const double f = std::max(1.0, keil / A);
  double B = 0.0;
  for (const Teil& t : teile) B += std::max(t.K_0, f * t.K_a) * t.Q;
  return mu * f * A + (1.0 - mu) * B;
}

// --- The soil below the foot is the one the soil sheet declares -------------------------------
// A strip far behind a low wall loads it through a band that reaches below the foot: the lines
// from its edges run through the soil there before they meet the wall's plane. W2 (EN 1992-1-1
// with the German annex, 2.60 m, backfill 2.40 m, d = 25 cm, water 1.40 m below the ground, one
// layer φ 32.5°, γ 19, γ' 11, δa = ⅔φ, "erhöhter aktiver Erddruck" μ = 0.5, its second record
// φ 30°, γ 20, γ' 10) with a variable strip of 300 kN/m² from a = 3.00 m to b = 5.00 m: E_h,p by
// the band above, its active part at least the layered wedge's share.
Layer W2_Schicht(double phi, double bis, double gamma = 19.0, double gamma_w = 11.0) {
  return {bis, phi, 2.0 / 3.0 * phi, gamma, gamma_w};
}
double W2_Band_Eh(const std::vector<Layer>& boden) {
  const Streifen s{3.0, 5.0, 0.0, 300.0};
  return Band_Eh(boden, s, 2.4, 0.5, Layered_Share(boden, 1.4, 2.4, {{s.a, s.b, s.t, s.p}}));
}

// Each wall is computed and reported as its twin whose soil below the foot is the declared one,
// byte for byte but for a declared layer 2, which page 1 prints with its own values, and the
// record keeps what it held. By hand (the band above):
//  - one layer, φ 32.5°: ϑ_a = 57.466°, z1 = 3·tan 32.5° = 1.911, z2 = 3·tan ϑ_a = 4.703, z4 =
//    7.838 m, q(2.40) = 202.5·0.4888/2.792 = 35.45 kN/m²; K_V = 0.3929, K_0·K_V/K_agh = 0.4627 ·
//    0.3929/0.2506 = 0.7253 (the wedge's share 0, the strip beyond the wedge): e_h(2.40) =
//    19.82 kN/m², E_h = 4.84 kN/m. So whatever the second record holds, which no sheet shows: as
//    a new wall holds it (φ 30°, γ 20; before 5.34), at φ 40° (before 3.55), with a wall
//    inclination of 10° (before 4.36), with δa/φ' = 0.5 and γ = 25;
//  - one layer, φ 25°: ϑ_a = 53.007°, z1 = 1.399, z2 = 3.982, z4 = 6.637 m, q(2.40) = 88.79
//    kN/m²; at rest 0.5774·0.4588/0.3457 = 0.7663: 34.06 kN/m, active the wedge's share 21.97
//    kN/m (K_V·Q = 20.39; the layered wedge with γ 19 above the water and γ' 11 below it, where
//    γ' 11 throughout gave 25.04): E_h = (21.97 + 34.06)/2 = 28.01 kN/m (before 29.55);
//  - two layers, layer 2 at φ 40°: below z_2 = 100 m the band lies in layer 1, 4.84 kN/m (before
//    3.55); below z_2 = 3.00 m (the wall holds one layer) the near edge's sliding line reaches
//    layer 2 at 1.086 m from the wall and the wall at z2 = 3.00 + 1.086·tan 61.884° = 5.033, z4 =
//    8.776 m: 3.74 kN/m; below z_2 = 1.50 m (two layers in the wall, unchanged): z1 = 2.042, z2 =
//    5.324, z4 = 9.068 m, the foot in layer 2 (K_V = 0.3343, at rest 0.6686): 1.68 kN/m.
TEST_F(CalculatedStrip, SoilBelowTheFootIsTheDeclaredOne) {
  using Zweite = std::function<void(Bodenschicht&)>;
  const auto wand = [&](double phi1, int schichten, double z2, const Zweite& zweite) {
    Kellerwand* w = Sample("W2");
    if (w == nullptr) return w;
    EXPECT_EQ(w->Bodenprofil.aktivanteil, 0.5);
    Set_Surcharge(w, 0, 3, 0.0, 3.0, 5.0, 300.0);
    Bodenschicht* s = w->Bodenprofil.schichten;
    s[0].phi = phi1;
    w->Schichtanzahl = schichten;
    if (schichten == 2) s[0].dicke = z2;
    zweite(s[1]);
    return w;
  };
  const auto wie_1 = [](Bodenschicht& s) { s.phi = 32.5, s.gamma = 19.0, s.gamma_unter_wasser = 11.0; };
  const auto phi_40 = [](Bodenschicht& s) { s.phi = 40.0; };
  const struct {
    const char* fall;
    double phi1;
    int schichten;
    double z2;
    Zweite zweite;
    Zweite zwilling;  // the twin's second record; none: computed by hand only
    double Eh, hand;  // E_h,p by the band and as the comment gives it
  } faelle[] = {
      {"one layer, second record as new", 32.5, 1, 0.0, [](Bodenschicht&) {}, wie_1, W2_Band_Eh({W2_Schicht(32.5, 1e3)}), 4.84},
      {"one layer, second record at 40°", 32.5, 1, 0.0, phi_40, wie_1, W2_Band_Eh({W2_Schicht(32.5, 1e3)}), 4.84},
      {"one layer, second record inclined 10°", 32.5, 1, 0.0, [](Bodenschicht& s) { s.alpha = 10.0; }, wie_1,
       W2_Band_Eh({W2_Schicht(32.5, 1e3)}), 4.84},
      {"one layer, second record δa/φ' 0.5, γ 25", 32.5, 1, 0.0,
       [](Bodenschicht& s) { s.delta_a_faktor = 0.5, s.gamma = 25.0; }, wie_1, W2_Band_Eh({W2_Schicht(32.5, 1e3)}), 4.84},
      {"one layer of 25°", 25.0, 1, 0.0, [](Bodenschicht&) {},
       [](Bodenschicht& s) { s.phi = 25.0, s.gamma = 19.0, s.gamma_unter_wasser = 11.0; },
       W2_Band_Eh({W2_Schicht(25.0, 1e3)}), 28.01},
      {"layer 2 below 100 m", 32.5, 2, 100.0, phi_40, wie_1, W2_Band_Eh({W2_Schicht(32.5, 1e3)}), 4.84},
      {"layer 2 below 3.00 m", 32.5, 2, 3.0, phi_40, nullptr, W2_Band_Eh({W2_Schicht(32.5, 3.0), W2_Schicht(40.0, 1e3, 20.0, 10.0)}), 3.74},
      {"layer 2 below 1.50 m", 32.5, 2, 1.5, phi_40, nullptr, W2_Band_Eh({W2_Schicht(32.5, 1.5), W2_Schicht(40.0, 1e3, 20.0, 10.0)}), 1.68},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_NEAR(f.Eh, f.hand, 0.005);
    Kellerwand* w = wand(f.phi1, f.schichten, f.z2, f.zweite);
    ASSERT_NE(w, nullptr);
    const Bodenschicht vorher[2] = {w->Bodenprofil.schichten[0], w->Bodenprofil.schichten[1]};
    const std::vector<std::string> lines = Report(w);
    const std::string bericht = Read_File(dir / "W1_01.ZEV");
    EXPECT_NEAR(Printed_Eh_p(lines), f.Eh, 0.006) << Dump(lines);
    // The record as it was read: the run's soil is given back.
    EXPECT_EQ(w->Schichtanzahl, f.schichten);
    for (int k = 0; k < 2; ++k) {
      const Bodenschicht &jetzt = w->Bodenprofil.schichten[k], &v = vorher[k];
      EXPECT_TRUE(jetzt.dicke == v.dicke && jetzt.phi == v.phi && jetzt.gamma == v.gamma &&
                  jetzt.gamma_unter_wasser == v.gamma_unter_wasser && jetzt.alpha == v.alpha &&
                  jetzt.delta == v.delta && jetzt.delta_a_faktor == v.delta_a_faktor)
          << k;
    }
    if (!f.zwilling) continue;
    Kellerwand* t = wand(f.phi1, f.schichten, f.z2, f.zwilling);
    ASSERT_NE(t, nullptr);
    Report(t);
    // (page 1 prints a declared layer 2 with its own values, also below the foot)
    const std::string zwilling = Without_Second_Layer(Read_File(dir / "W1_01.ZEV"));
    EXPECT_TRUE(Without_Second_Layer(bericht) == zwilling)
        << First_Difference(Without_Second_Layer(bericht), zwilling);
  }
}

// The depth z_2 of the second layer (φ 40°) swept across the foot (2.40 m) of the wall above: the
// force never jumps where layer 1 begins to reach below the foot (from 1 mm above it to 1 mm below
// it, from 1 µm on, within 0.011 kN/m of its value at the foot), grows as more of the band lies in
// the weaker layer 1, and, with layer 1 down to z_2 at or below the foot, is the band's through
// both layers by hand (the function above): 3.55 kN/m at the foot, 3.74 at 3.00 m, 4.84 once
// z_2 lies below the far edge's sliding line (7.84 m).
TEST_F(CalculatedStrip, SecondLayerDepthSweptAcrossTheFoot) {
  const double fuss = 2.4;
  std::vector<std::pair<double, double>> kraefte;  // z_2, E_h,p
  for (double z2 : {fuss - 1e-3, fuss - 1e-5, fuss - 1e-6, fuss, fuss + 1e-6, fuss + 1e-5, fuss + 1e-3, 2.6, 3.0,
                    4.0, 5.0, 6.0, 8.0}) {
    SCOPED_TRACE("z_2 = " + std::to_string(z2));
    Kellerwand* w = Sample("W2");
    ASSERT_NE(w, nullptr);
    Set_Surcharge(w, 0, 3, 0.0, 3.0, 5.0, 300.0);
    w->Schichtanzahl = 2;
    w->Bodenprofil.schichten[0].dicke = z2;
    w->Bodenprofil.schichten[1].phi = 40.0;
    const double E = Printed_Eh_p(Report(w));
    if (!kraefte.empty()) {
      EXPECT_GE(E, kraefte.back().second - 0.005);
    }
    if (z2 >= fuss) {
      EXPECT_NEAR(E, W2_Band_Eh({W2_Schicht(32.5, z2), W2_Schicht(40.0, 1e3, 20.0, 10.0)}), 0.006);
    }
    kraefte.push_back({z2, E});
  }
  const double E_fuss = kraefte[3].second;
  EXPECT_NEAR(E_fuss, 3.55, 0.005);
  for (const auto& [z2, E] : kraefte)
    if (std::fabs(z2 - fuss) <= 1e-3) {
      EXPECT_NEAR(E, E_fuss, 0.011) << "z_2 = " << z2;
    }
  EXPECT_NEAR(W2_Band_Eh({W2_Schicht(32.5, 3.0), W2_Schicht(40.0, 1e3, 20.0, 10.0)}), 3.74, 0.005);
  EXPECT_NEAR(W2_Band_Eh({W2_Schicht(32.5, 8.0), W2_Schicht(40.0, 1e3, 20.0, 10.0)}), 4.84, 0.005);
}

// --- A thin layer at the foot takes no more than its share --------------------------------------
// W1 as it is (2.75 m, ground 0.30 m below the head, backfill 2.45 m, water at 1.60 m, μ = 0.5;
// layer 1 φ 32.5°, γ 18, γ' 10) with layer 2 a weaker soil (φ 22.5°) or a stronger one (φ 40°),
// γ 19, γ' 11, c 0, δ = ⅔φ in both, from z_2 down; one variable strip. Each force is the band of
// DIN 4085 through the layers (above), its active part at least the strip's share of the layered
// trial wedge through the foot (the wedge above: each layer with its own φ and δ on its own
// depths, the real weights above and below the water). The far strip of 300 kN/m² on 3.00 –
// 5.00 m, weaker layer 2 (share / band active part A / E_h,p, kN/m):
//   z_2 = 1.45 m: share 39.15 > A 12.74, every row raised (f = 3.07 above K_0·K_V/K_agh / K_V =
//                 1.85 and 1.55): E = 39.15;
//   z_2 = 1.95 m: 27.40 > 7.85: E = 27.40;
//   z_2 = 2.35 m: 6.16 < 6.54: the band, E = 9.01;  2.40 m: 3.12 < 6.28: E = 8.78;
//   z_2 = 2.449 m (1 mm of layer 2 at the foot): 0.06 < 6.01: E = 8.54;  2.451 m: E = 8.54.
// The stand-in of the weakest soil above the foot printed 42.55 kN/m for 2.449 m, 2.40, 2.35 and
// 1.95 m and 42.07 for 1.45 m, and 8.54 for 2.451 m. The other strips: on a base 0.50 m deep
// 1.00 – 2.00 m of 200 kN/m², a narrow one 2.00 – 2.30 m of 300 kN/m², one near the wall
// 0.50 – 1.10 m of 100 kN/m² (their lines cross), and a light one from the wall, 0 – 1.95 m of
// 10 kN/m² (the rule of an unbounded load; in one soil its wedge share equals K_V·V =
// 0.3929 · 10 · 2.45 · cot 57.47° = 6.14, the band's at-rest share governs). By hand, share /
// E_h,p (kN/m) for z_2 = 2.449, 2.451, 2.40, 2.35, 1.95, 1.45 m:
//   weaker layer 2 (φ 22.5°):
//     at depth   36.79/78.34  36.78/78.32  37.28/79.08  37.86/79.87  45.89/87.60  58.76/97.60
//     narrow     19.14/22.01  19.14/22.01  19.14/22.21  19.13/22.41  18.96/23.98  23.56/28.35
//     near       30.43/36.97  30.43/36.97  30.46/36.99  30.49/37.01  30.92/37.22  31.73/37.69
//     light       6.14/7.74    6.14/7.74    6.21/7.78    6.27/7.82    6.81/8.17    7.47/8.69
//   stronger layer 2 (φ 40°):
//     far         0/4.32       0/4.33       0/4.23       0/4.14       0/3.72       0/2.02
//     at depth   36.77/66.15  36.78/66.16  36.08/65.60  35.38/65.04  29.75/59.75  20.30/53.18
//     narrow     19.15/19.15  19.14/19.14  19.22/19.22  19.31/19.31  14.79/15.13   6.38/10.40
//     near       30.43/36.97  30.43/36.97  30.45/36.98  30.47/36.99  30.55/37.04  30.47/36.87
//     light       6.14/7.86    6.14/7.87    6.10/7.84    6.07/7.82    5.78/7.59    5.42/7.23
// Across the foot (z_2 at 1 mm either side of it) each force moves as its band by hand (the
// lines from the edges run through 2 mm more or less of layer 2: 0.02 kN/m at most), never by a
// jump.
TEST_F(CalculatedStrip, ThinLayerAtTheFootTakesOnlyItsShare) {
  const double fuss = 2.45, wasser = 1.6;
  const Layer schicht_1{0.0, 32.5, 2.0 / 3.0 * 32.5, 18.0, 10.0};
  const struct {
    const char* name;
    Streifen s;
  } streifen[] = {{"far", {3.0, 5.0, 0.0, 300.0}},
                  {"at depth", {1.0, 2.0, 0.5, 200.0}},
                  {"narrow", {2.0, 2.3, 0.0, 300.0}},
                  {"near the wall", {0.5, 1.1, 0.0, 100.0}},
                  {"light", {0.0, 1.95, 0.0, 10.0}}};
  const double tiefen[] = {fuss - 1e-3, fuss + 1e-3, 2.40, 2.35, 1.95, 1.45};
  // The hand values of the far strip in the weaker soil, as above.
  const double fern_schwach[] = {8.54, 8.54, 8.78, 9.01, 27.40, 39.15};
  // The printed force of a strip over layer 2 of φ_2 from z_2 down, and its hand value.
  const auto rechne = [&](double phi_2, const Streifen& s, double z2) -> std::pair<double, double> {
    const std::vector<Layer> boden = {{z2, schicht_1.phi, schicht_1.delta, 18.0, 10.0},
                                      {1e3, phi_2, 2.0 / 3.0 * phi_2, 19.0, 11.0}};
    const double keil = Layered_Share(boden, wasser, fuss, {{s.a, s.b, s.t, s.p}});
    const double hand = Band_Eh(boden, s, fuss, 0.5, keil);
    Kellerwand* w = Sample("W1");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {NAN, hand};
    EXPECT_EQ(w->Bodenprofil.aktivanteil, 0.5);
    w->Schichtanzahl = 2;
    Bodenschicht* b = w->Bodenprofil.schichten;
    b[0].dicke = z2;
    b[1].phi = phi_2;
    b[1].gamma = 19.0;
    b[1].gamma_unter_wasser = 11.0;
    b[1].kohaesion = 0.0;
    b[0].delta = b[1].delta = -1.0;
    b[0].delta_a_faktor = b[1].delta_a_faktor = 2.0 / 3.0;
    Strip_Load(w, s.a, s.b, s.t, s.p);
    const std::vector<std::string> lines = Report(w);
    const double E = Printed_Eh_p(lines);
    EXPECT_NEAR(E, hand, 0.011) << Dump(Section(lines, "Erddruck aus Auflast 1", "Wasserdruck"));
    return {E, hand};
  };
  for (const double phi_2 : {22.5, 40.0}) {
    for (const auto& st : streifen) {
      double E_ueber = NAN, E_unter = NAN, H_ueber = NAN, H_unter = NAN;
      for (int k = 0; k < 6; ++k) {
        const double z2 = tiefen[k];
        SCOPED_TRACE(std::string(st.name) + ", layer 2 phi " + std::to_string(phi_2) + ", z_2 " + std::to_string(z2));
        const auto [E, hand] = rechne(phi_2, st.s, z2);
        if (phi_2 == 22.5 && std::string(st.name) == "far") {
          EXPECT_NEAR(hand, fern_schwach[k], 0.005);
        }
        if (k == 0) E_ueber = E, H_ueber = hand;
        if (k == 1) E_unter = E, H_unter = hand;
      }
      // Across the foot the force moves as the band does by hand (the lines from the near edge
      // run through 2 mm more or less of layer 2), never by a jump.
      EXPECT_NEAR(E_ueber - E_unter, H_ueber - H_unter, 0.011) << st.name << ", layer 2 phi " << phi_2;
      EXPECT_LE(std::fabs(E_ueber - E_unter), 0.03) << st.name << ", layer 2 phi " << phi_2;
    }
  }
  // Closer to the foot, from 1 µm on either side, the weaker layer under the far strip and under
  // the strip on a base: each force its band's by hand, within 0.011 kN/m of the foot's (8.54 and
  // 78.33 kN/m: the 1 mm on either side of it above lie 0.02 apart).
  for (const auto& [s, E_fuss] : {std::pair{streifen[0].s, 8.54}, std::pair{streifen[1].s, 78.33}})
    for (const double d : {-1e-4, -1e-5, -1e-6, 1e-6, 1e-5, 1e-4}) {
      SCOPED_TRACE("strip " + std::to_string(s.a) + " - " + std::to_string(s.b) + ", z_2 foot + " + std::to_string(d));
      EXPECT_NEAR(rechne(22.5, s, fuss + d).first, E_fuss, 0.011);
    }
}

// One layer under water: the wedge carries γ above the water table and γ' below it, where the
// stand-in took γ' for the whole wedge (a lighter soil lets the strip steer the wedge more). W2
// with its one layer at φ 25° (δ 16.67°, γ 19, γ' 11, water at 1.40 m, μ 0.5), by hand (the
// band and the layered wedge above; K_V 0.4588, K_0·K_V/K_agh 0.7663):
//   300 kN/m² on 3.00 – 5.00 m: share 21.97 (25.04 with γ' throughout) > band active 20.39,
//     at rest 34.06: E_h,p = (21.97 + 34.06)/2 = 28.01 kN/m (before 29.55);
//   500 kN/m² on 4.00 – 4.50 m: share 0.77 (5.40) < band active 2.32, at rest 3.87: E_h,p =
//     3.10 kN/m (before 5.40, the share raising both halves).
// Without water the stand-in was the soil itself: the same walls dry keep their force (the
// wedge of one soil, γ 19: share 21.33 > 20.39, E_h,p = (21.33 + 34.06)/2 = 27.70 kN/m; the far
// narrow strip lies beyond the wedge, share 0: the band's 3.10 kN/m).
TEST_F(CalculatedStrip, OneLayerUnderWaterCarriesItsRealWeights) {
  const struct {
    bool wasser;
    Streifen s;
    double hand;
  } faelle[] = {{true, {3.0, 5.0, 0.0, 300.0}, 28.01},
                {true, {4.0, 4.5, 0.0, 500.0}, 3.10},
                {false, {3.0, 5.0, 0.0, 300.0}, 27.70},
                {false, {4.0, 4.5, 0.0, 500.0}, 3.10}};
  for (const auto& f : faelle) {
    const Streifen& s = f.s;
    SCOPED_TRACE(std::string(f.wasser ? "water" : "dry") + ", strip " + std::to_string(s.a) + " - " + std::to_string(s.b));
    const std::vector<Layer> boden = {W2_Schicht(25.0, 1e3)};
    const std::vector<Strip> streifen = {{s.a, s.b, s.t, s.p}};
    const double keil = f.wasser ? Layered_Share(boden, 1.4, 2.4, streifen)
                                 : Wedge_Share(2.4, 19.0, 25.0, 2.0 / 3.0 * 25.0, streifen);
    const double hand = Band_Eh(boden, s, 2.4, 0.5, keil);
    EXPECT_NEAR(hand, f.hand, 0.005);
    Kellerwand* w = Sample("W2");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Schichtanzahl, 1);
    w->Bodenprofil.schichten[0].phi = 25.0;
    if (!f.wasser) w->Grundwasser = 0;
    Set_Surcharge(w, 0, 3, 0.0, s.a, s.b, s.p);
    EXPECT_NEAR(Printed_Eh_p(Report(w)), hand, 0.011);
  }
}

// The lines of one layer under "Bodenkennwerte" on page 1 of the walls below (water above the
// foot, the coefficients computed, no cohesion).
std::vector<std::string> Layer_Lines(double gamma, double gamma_w, double phi) {
  char t[3][96];
  std::snprintf(t[0], sizeof t[0], "Bodenwichte  γ = %.2f kN/m╬/3╬r", gamma);
  std::snprintf(t[1], sizeof t[1], "Wichte unter Wasser  γ' = %.2f kN/m╬/3╬r", gamma_w);
  std::snprintf(t[2], sizeof t[2], "Bodenreibungswinkel  φ = %.2f°", phi);
  std::vector<std::string> l;
  for (const char* s : t) l.push_back(cp850::From_Utf8(s));
  l.push_back("horiz. Erddruckbeiwert     K╬\\gh╬r wird berechnet"_cp);
  l.push_back("horiz. Erdruhedruckbeiwert K╬\\0h╬r wird berechnet"_cp);
  l.push_back("nicht bindiger Boden       K╬\\ch╬r = 0"_cp);
  return l;
}

// Page 1 prints the soil layers as the soil sheet declares them. The wall of the part above (W2:
// 2.60 m, backfill 2.40 m, water at 1.40 m, the strip of 300 kN/m² from 3.00 to 5.00 m), layer 1
// φ 32.5°, γ 19, γ' 11 down to z_2 and a layer 2 below it: with z_2 below the foot (2.41 m, 2.90
// m, 100 m as a file saved after "Weitere Schicht" holds it) the wall holds one layer, yet
// layer 2 acts on the strip's band and page 1 prints both, "Schicht 1:" with d = z_2 and
// "Schicht 2:" with its values, as it does with z_2 at the foot (2.40 m); one declared layer
// prints one, without headings. The strip's force is the band's through both layers by hand (the
// function above): 3.55 kN/m for layer 2 at φ 40° from 2.40 or 2.41 m, 6.45 at φ 25° from 2.41 m,
// 6.16 from 2.90 m, 4.84 with the band in layer 1 alone (z_2 100 m, or one layer). The sketch
// draws no layer boundary below the foot: it is the one-layer wall's.
TEST_F(CalculatedStrip, DeclaredLayersArePrintedWhereverTheSecondBegins) {
  struct Lage2 {
    double phi, gamma, gamma_w;
  };
  const struct {
    const char* fall;
    int schichten;
    double z2;
    Lage2 zweite;
    double hand;  // E_h,p as the comment gives it
  } faelle[] = {
      {"one layer", 1, 0.0, {30.0, 20.0, 10.0}, 4.84},
      {"layer 2 at φ 40° from the foot", 2, 2.40, {40.0, 20.0, 10.0}, 3.55},
      {"layer 2 at φ 40° from 2.41 m", 2, 2.41, {40.0, 20.0, 10.0}, 3.55},
      {"layer 2 at φ 25° from 2.41 m", 2, 2.41, {25.0, 19.0, 11.0}, 6.45},
      {"layer 2 at φ 25° from 2.90 m", 2, 2.90, {25.0, 19.0, 11.0}, 6.16},
      {"layer 2 at φ 40° from 100 m", 2, 100.0, {40.0, 20.0, 10.0}, 4.84},
  };
  std::vector<ZevCommand> skizze_einer;  // the one-layer wall's sketch
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const double Eh = f.schichten == 1 ? W2_Band_Eh({W2_Schicht(32.5, 1e3)})
                                       : W2_Band_Eh({W2_Schicht(32.5, f.z2),
                                                     W2_Schicht(f.zweite.phi, 1e3, f.zweite.gamma, f.zweite.gamma_w)});
    EXPECT_NEAR(Eh, f.hand, 0.005);
    Kellerwand* w = Sample("W2");
    ASSERT_NE(w, nullptr);
    Set_Surcharge(w, 0, 3, 0.0, 3.0, 5.0, 300.0);
    w->Schichtanzahl = f.schichten;
    Bodenschicht* s = w->Bodenprofil.schichten;
    if (f.schichten == 2) s[0].dicke = f.z2;
    s[1].phi = f.zweite.phi, s[1].gamma = f.zweite.gamma, s[1].gamma_unter_wasser = f.zweite.gamma_w;
    const std::vector<std::string> lines = Report(w);
    EXPECT_NEAR(Printed_Eh_p(lines), Eh, 0.006) << Dump(lines);

    std::vector<std::string> soll = Layer_Lines(19.0, 11.0, 32.5);
    if (f.schichten == 2) {
      char d[64];
      std::snprintf(d, sizeof d, "Dicke der Schicht  d = %.2f m", f.z2);
      soll.insert(soll.begin(), {"\xCEHSchicht 1:", d});
      soll.push_back("\xCEHSchicht 2:");
      for (const std::string& l : Layer_Lines(f.zweite.gamma, f.zweite.gamma_w, f.zweite.phi))
        soll.push_back(l);
    }
    EXPECT_EQ(Section(lines, "\xCEHBodenkennwerte", "\xCEHBodenlasten"), soll) << Dump(lines);

    const ZevDocument doc = Parse(Read_File(dir / "W1_01.ZEV"));
    const auto skizze = std::find_if(doc.blocks.begin(), doc.blocks.end(),
                                     [](const ZevBlock& b) { return b.kind == ZEV_BLOCK_GRAFIC; });
    ASSERT_NE(skizze, doc.blocks.end());
    ASSERT_TRUE(std::any_of(skizze->grafic.commands.begin(), skizze->grafic.commands.end(),
                            [](const ZevCommand& c) { return c.text == "2.40"; }))
        << "the first drawing is the sketch with its backfill height";
    if (f.schichten == 1) {
      skizze_einer = skizze->grafic.commands;
    } else if (f.z2 > 2.40) {
      EXPECT_TRUE(skizze->grafic.commands == skizze_einer) << "the sketch draws layer 2";
    }
  }
}

}  // namespace
