// The soil's earth pressure under a falling slope, end to end: the sample wall W1 made a
// homogeneous cantilever behind which the ground falls away from the wall, calculated and
// reported; the report's earth-pressure force and the foot moment against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "report_test_support.h"
#include "text/cp850.h"

namespace {

using namespace report_test;

class CalculatedFallingSlope : public CalculatedReportTest {
 protected:
  // W1 as a cantilever 3.0 m high, backfilled to the head, 30 cm, one layer φ 30°, δ = 2/3 φ,
  // γ 19, c 0, no water, no surcharge, no head load, active pressure only; the ground falls at
  // 20° from the wall over the horizontal length l and is level beyond.
  Kellerwand* Wall(double l) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Wandhoehe = 3.0;
    w->Wanddicke = 30.0;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 0;
    w->Knicklaenge = 6.0;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
    w->Lasten.WandlastAnzahl = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0;
    s.phi = 30.0;
    s.gamma = 19.0;
    s.gamma_unter_wasser = 11.0;
    s.kohaesion = 0.0;
    s.delta = -1.0;
    s.delta_a_faktor = 2.0 / 3.0;
    s.Kagh_vorgabe = s.K0h_vorgabe = s.Kch_vorgabe = -1.0;
    s.k_gegeben = 0;
    w->Boeschung = 1;
    EXPECT_GE(p.n_boeschungen, 1);
    if (p.n_boeschungen < 1) return nullptr;
    p.boeschungen[0] = Boeschungsabschnitt{0.0, l, -l * std::tan(20.0 * 0.017453292519943295), -20.0, 19.0, 0};
    return w;
  }
};

// The design moment of the governing combination at the wall foot ("... M_Ed = <value> kNm/m").
double Foot_Moment(const std::vector<std::string>& lines) {
  for (const std::string& l : Lines_Between(lines, "Nachweise am Wandfu"_cp, "Querkraftbemessung")) {
    if (l.find("maßgebende Schnittgrößenkombination"_cp) == std::string::npos) continue;
    const std::vector<double> n = Numbers(l);
    if (!n.empty()) return n.back();
  }
  return NAN;
}

// DIN 4085 6.3 (trial wedge, Culmann, plane slip surfaces through the depth z), vertical wall,
// φ = 30°, δ = 20°, γ = 19, the ground falling at 20° from the wall over l, level beyond:
// where the plane rising at θ meets the level part (z − d)/tan θ ≥ l, d = l·tan 20°, the wedge's
// area is A = (z − d)²/(2 tan θ) + d·l/2, and E_h(z) = max over θ of
// γ A sin(θ − φ) cos δ / cos(θ − φ − δ).
//   l = 0.3 m (d = 0.109 m): at z = 3.0 m, θ = 56.1°: A = 2.89081²/2.97616 + 0.01638 = 2.82428,
//     E_h = 53.661 · 0.43994 · 0.93969 / 0.99434 = 22.31 kN/m. The unbounded slope that the
//     layer's coefficient stands for gives K_agh(β = −20°) = 0.2276 (Coulomb,
//     0.75 / (0.93969 · 1.81522²) · cos 20°), E_h = 0.2276 · 19 · 3²/2 = 19.46 kN/m: 13 % less.
//   The cantilever's characteristic foot moment is ∫ e_h (H − z) dz = ∫0^H E_h(z) dz (by parts,
//   E_h(z) the force down to z). E_h(z) of the wedge every 0.25 m (z = 0.25 … 3.0):
//     0.135 0.541 1.225 2.238 3.585 5.264 7.275 9.618 12.293 15.300 18.639 22.309
//   (down to z ≈ 0.6 m every wedge ends on the slope: 0.2276 · 19 z²/2), Simpson:
//   M_B = 0.25/3 · (0 + 4 · 43.152 + 2 · 32.961 + 22.309) = 21.74 kNm/m (the rows' force lies up to
//   their tolerance above the wedge's: at most 1 % more), and the design moment of the
//   permanent action alone M_Ed = 1.35 · M_B = 29.35 kNm/m (DIN 1055-100, γ_G = 1.35; the wall's
//   own weight gives no moment, no head load).
//   l = 100 m: every wedge ends on the slope; the rows as the unbounded slope's, E_h = 19.46,
//   M_B = 0.2276 · 19 · 3³/6 = 19.46 kNm/m, M_Ed = 26.27 kNm/m, and no note of the method.
TEST_F(CalculatedFallingSlope, TheWedgeOnTheRealGroundLoadsTheWall) {
  struct Case {
    double l, E_h, M_B;
    bool note;
  };
  for (const Case& c : {Case{0.3, 22.31, 21.74, true}, Case{100.0, 19.46, 19.46, false}}) {
    SCOPED_TRACE(c.l);
    Kellerwand* w = Wall(c.l);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report_Lines(w);
    const double E_h = Permanent_Force(lines, "Horizontaler Anteil der Erddruckkraft");
    EXPECT_GE(E_h, c.E_h - 0.01) << Dumped(lines);
    EXPECT_LE(E_h, c.E_h * 1.01 + 0.01) << Dumped(lines);
    const std::vector<double> g = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
    ASSERT_EQ(g.size(), 3u) << Dumped(lines);
    const double M_B = std::fabs(g[2]);
    EXPECT_GE(M_B, c.M_B - 0.01);
    EXPECT_LE(M_B, c.M_B * 1.01 + 0.01);
    const double M_Ed = std::fabs(Foot_Moment(lines));
    EXPECT_NEAR(M_Ed, 1.35 * M_B, 0.011) << Dumped(lines);
    EXPECT_GE(M_Ed, 1.35 * c.M_B - 0.01);
    // The resultant's depth: M_B = E_h (H − z_E), z_E printed to 0.005 m.
    const double z_E = Permanent_Force(lines, "Angriffspunkt der Erddruckkraft");
    EXPECT_NEAR(M_B, E_h * (3.0 - z_E), 0.005 * E_h + 0.01);
    EXPECT_EQ(Contains(lines, "Erddruck aus Boden unter fallender Böschung begrenzter Länge:"_cp), c.note);
    EXPECT_EQ(Contains(lines, "Gleitkeilverfahren (Culmann, DIN 4085), mindestens wie die unendliche Böschung"_cp),
              c.note);
    // Each printed line of the soil table applies its coefficient: e_ah = K_agh · Σ(γ·h); raised
    // lines print the raised coefficient, the others the unbounded slope's 0.228.
    const std::vector<std::string> table = Lines_Between(lines, "Erddruck aus Boden (g)", "Zusammenstellung");
    int n = 0;
    double K_max = 0.0;
    for (const std::string& l : table) {
      const std::vector<double> v = Numbers(l);
      if (v.size() != 8) continue;  // z, Σ(γ·h), K_agh, K_agh,min, e_ah, δ_a, e_av, e_ares
      ++n;
      EXPECT_NEAR(v[4], v[2] * v[1], 0.0005 * v[1] + 0.005) << l;
      EXPECT_GE(v[2], 0.228 - 1e-9) << l;
      K_max = std::max(K_max, v[2]);
    }
    EXPECT_GE(n, 2) << Dumped(table);
    if (c.note) EXPECT_GT(K_max, 0.24) << Dumped(table);
    else EXPECT_NEAR(K_max, 0.228, 1e-9) << Dumped(table);
    TearDown();
    SetUp();
  }
}

// The soil table of a rising slope (DIN 4085, broken ground: level-ground pressure under the
// lower fill down to d2, the slope's line between d2 and d3, below it level ground with the slope
// as surcharge) where the minimum earth pressure is compared: each printed line applies the
// coefficient of its own row, e_ah = K_agh · Σ(γ·h)_cal (f_β = 1: tan 18.43° < tan 30°), the
// level ground's K_agh = 0.2794 above d2 and the slope's below it:
//   β = 18.43° (1.0 m over 3.0 m), φ 30°, δ 20°: √(sin 50° sin 11.57° / (cos 20° cos 18.43°))
//   = √(0.76604 · 0.20056 / 0.89147) = 0.41514, K_a = 0.75 / (0.93969 · 1.41514²) = 0.39855,
//   K_agh = K_a cos 20° = 0.3745.
// A layer's rows of different coefficients once all printed the coefficient of the layer's
// first row (0.279 beside ordinates of 0.375).
TEST_F(CalculatedFallingSlope, ARisingSlopesRowsPrintTheirOwnCoefficients) {
  Kellerwand* w = Wall(0.3);
  ASSERT_NE(w, nullptr);
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.5, 3.0, 1.0, 18.43, 19.0, 0};
  const std::vector<std::string> lines = Report_Lines(w);
  EXPECT_FALSE(Contains(lines, "Erddruck aus Boden unter fallender Böschung begrenzter Länge:"_cp));
  const std::vector<std::string> table = Lines_Between(lines, "Erddruck aus Boden (g)", "Zusammenstellung");
  std::set<std::string> K;
  int n = 0;
  for (const std::string& l : table) {
    const std::vector<double> v = Numbers(l);
    if (v.size() != 9) continue;  // z, Σ(γ·h), Σ(γ·h)_cal, K_agh, K_agh,min, e_ah, δ_a, e_av, e_ares
    ++n;
    EXPECT_NEAR(v[5], v[3] * v[2], 0.0005 * v[2] + 0.005) << l;
    char k[16];
    std::snprintf(k, sizeof k, "%.3f", v[3]);
    K.insert(k);
  }
  EXPECT_GE(n, 3) << Dumped(table);
  EXPECT_EQ(K, (std::set<std::string>{"0.279", "0.375"})) << Dumped(table);
}

}  // namespace
