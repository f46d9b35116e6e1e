// The buckling check of a freestanding masonry wall (a cantilever held at its foot only), end to end:
// its initial eccentricity is the one of every wall, e_init = h_ef/450 (EN 1996-1-1, 5.5.1.1 (4);
// DIN EN 1996-1-1/NA; DIN 1053-100, 9.9.2: the unintended eccentricity of the construction). The
// beam of the wall holds none of it (the cantilever's forces are the earth pressure's and the head
// load's alone), so the check adds it as it does for a wall held at head and foot.
//
// At a point with the block's N_Ed, M_Ed and the part's buckling length h_ef (the upper wall the
// wall's h_k, the wall in full thickness below a thinner upper wall the stepped strip's h_ef,d):
//   e_m = |M_Ed/N_Ed| + h_ef/450, plus the creep share 0.002 · φ∞ · h_ef · √(e_m/d) where λ = h_ef/d
//   exceeds the limit slenderness λ_c (DIN 1053-100, 9.9.2: λ_c = 10; DIN EN 1996-1-1/NA, NA.G:
//   λ_c = 15 for calcium-silicate units; φ∞ = 1.5 in both), under the annex at least 0.05 · d;
//   Φ_m = 1.14 · (1 − 2 e_m/d) − 0.024 · λ ≤ 1 − 2 e_m/d;
//   N_Rd = Φ_m · f_d · A, f_d = 0.85 · 5.0/1.5 = 2.8333 N/mm², U = |N_Ed| / N_Rd.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/buckling_reference.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_results.h"

namespace {

using namespace report_test;

using Block = BucklingBlock;

// The check by hand (see the top).
struct Hand {
  double e_m, phi, U;
};
Hand By_Hand(double N, double M, double d, double h_ef, double lambda_c, bool annex) {
  const double lambda = h_ef / d;
  double e = std::fabs(M / N) + h_ef / 450.0;
  if (lambda > lambda_c + 0.0005) e += 0.002 * 1.5 * h_ef * std::sqrt(e / d);
  if (annex) e = std::max(e, 0.05 * d);
  const double phi_0 = 1.0 - 2.0 * e / d;
  const double phi = std::min(1.14 * phi_0 - 0.024 * lambda, phi_0);
  return {e, phi, std::fabs(N) / (0.1 * phi * (0.85 * 5.0 / 1.5) * d * 1.0e4)};
}

// The printed values of a block against the check by hand with its printed forces.
void Expect_Block_By_Hand(const Block& b, double d, double h_ef, double lambda_c, bool annex, Hand* out = nullptr) {
  const double N = Number_Behind(b.lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(b.lines, "M\xCE\\Ed\xCEr = ");
  const Hand x = By_Hand(N, M, d, h_ef, lambda_c, annex);
  EXPECT_NEAR(Number_Behind(b.lines, "Schlankheit \xC5 = "), h_ef / d, 0.006) << Dump(b.lines);
  EXPECT_NEAR(Number_Behind(b.lines, "Gesamtausmitte e\xCE\\m\xCEr = "), x.e_m, 0.0006) << Dump(b.lines);
  EXPECT_NEAR(Number_Behind(b.lines, "Abminderungsfaktor \xDA = "), x.phi, 0.0015) << Dump(b.lines);
  EXPECT_NEAR(Number_Behind(b.lines, "Ausnutzung U = "), x.U, 0.0025) << Dump(b.lines);
  if (out) *out = x;
}

// The stepped cantilever's h_ef,d = h_k · √(N_cr,full / N_cr,stepped) from the exact strip (free
// head, rigid foot; E cancels out): 36.5 cm with an upper wall `upper` long of d_v.
double Full_Thickness_Length(double h, double h_k, double upper, double d_v) {
  const auto EI = [](double cm) { return std::pow(cm / 100.0, 3) / 12.0; };
  buckling_reference::Strip t;
  t.h = h;
  t.EI = EI(36.5);
  t.upper = upper;
  t.EI_upper = EI(d_v);
  t.head_held = false;
  t.spring_foot = -1.0;
  buckling_reference::Strip full = t;
  full.upper = 0.0;
  return h_k * std::sqrt(buckling_reference::Buckling_Load(full) / buckling_reference::Buckling_Load(t));
}

// The sample wall W3 (36.5 cm calcium-silicate masonry by free parameters, f_k = 5.0 N/mm², E = 4750
// N/mm², γ_M = 1.5; sand, γ = 18 kN/m³) made a cantilever 2.50 m high, the ground 2.00 m below its
// head, h_k = 5.00 m, the head load V permanent; under DIN 1053-100 or EN 1996-1-1 with the German
// annex (or, read so, under the recommended values); with an upper wall 1.25 m long of 30 cm, or of one
// thickness.
class CalculatedFreestandingBuckling : public CalculatedReportTest {
 protected:
  Kellerwand* Cantilever(bool din, bool upper_wall, double V) {
    return Shaped(din ? Sample_Din_1053("W3") : Sample("W3"), upper_wall, V);
  }
  // W3 as read made the cantilever.
  Kellerwand* Shaped(Kellerwand* w, bool upper_wall, double V) {
    if (w == nullptr) return nullptr;
    w->Wandhoehe = 2.50;
    w->Wanddicke = 36.5;
    w->Knicklaenge = 5.00;
    w->Freihoehe = 2.00;
    w->Zweiseitig = 0;
    w->VerblenderHoehe = upper_wall ? 1.25 : 0.0;
    w->VerblenderDicke = upper_wall ? 30.0 : 0.0;
    w->Lasten.Wandlast[0].V = V;
    All_Print_Options(w);
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
  // The cantilever of one thickness under V: its block at the largest moment (z = 0.50 m, h_k =
  // 5.00 m) by hand, into `x`; false where it is missing.
  bool One_Thickness_By_Hand(bool din, double V, Hand* x) {
    Kellerwand* w = Cantilever(din, false, V);
    if (w == nullptr) return false;
    const std::vector<std::string> lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    const Block* b = Block_With(blocks, "Knicksicherheitsnachweis bei z = 0.50 m");
    EXPECT_NE(b, nullptr) << Dump(lines);
    if (b == nullptr) return false;
    Expect_Block_By_Hand(*b, 0.365, 5.00, din ? 10.0 : 15.0, !din, x);
    return true;
  }
  // The cantilever with its upper wall under V, its report in `lines`: the full-thickness wall's
  // block at its foot (z = 0.50 m, h_ef,d) and the upper wall's block (h_k = 5.00 m) by hand, into
  // `full` and `upper` (DIN 1053-100: λ_c = 10; the German annex: λ_c = 15 and the floor 0.05·d).
  // False where a block is missing.
  bool Parts_By_Hand(bool din, double V, double h_ef, std::vector<std::string>* lines, Hand* full, Hand* upper) {
    Kellerwand* w = Cantilever(din, true, V);
    if (w == nullptr) return false;
    *lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(*lines);
    const Block* u = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = ");
    const Block* f = Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 0.50 m");
    EXPECT_NE(u, nullptr) << Dump(*lines);
    EXPECT_NE(f, nullptr) << Dump(*lines);
    if (u == nullptr || f == nullptr) return false;
    const double lambda_c = din ? 10.0 : 15.0;
    Expect_Block_By_Hand(*f, 0.365, h_ef, lambda_c, !din, full);
    Expect_Block_By_Hand(*u, 0.30, 5.00, lambda_c, !din, upper);
    return true;
  }
};

// DIN 1053-100 (λ_c = 10, no floor 0.05·d), the upper wall 1.25 m of 30 cm: h_ef,d = 5.00 · √(7599 /
// 6588) = 5.37 m, λ = 14.71. At V = 380 kN/m the full-thickness wall at its worst point (z = 0.50 m,
// N = 533.35, M = 17.17): e_0 = 17.17/533.35 + 5.37/450 = 0.0322 + 0.0119 = 0.0441, creep 0.002 · 1.5
// · 5.37 · √(0.0441/0.365) = 0.0056, e_m = 0.0497, Φ = 1.14 · (1 − 2 · 0.0497/0.365) − 0.024 · 14.71
// = 0.476, N_Rd = 0.476 · 2.8333 · 3650 / 10 = 492.6 kN/m, U = 533.35/492.6 = 1.083 > 1 (without
// the initial eccentricity U = 0.928: declared stable). The upper wall (N = 522.11, M = 0, λ =
// 5.00/0.30 = 16.67): e_m = 5.00/450 + 0.002 · 1.5 · 5.00 · √(0.0111/0.30) = 0.0111 + 0.0029 = 0.0140,
// Φ = 1.14 · (1 − 2 · 0.0140/0.30) − 0.024 · 16.67 = 0.634, U = 0.969 (without: 0.830, e_m = 0).
// V = 360 and 400 kN/m likewise: the full-thickness wall fails at both (1.028, 1.138), the upper
// wall at 400 (1.020).
TEST_F(CalculatedFreestandingBuckling, DinCantileverWithUpperWallTakesTheInitialEccentricity) {
  const double h_ef = Full_Thickness_Length(2.50, 5.00, 1.25, 30.0);
  EXPECT_NEAR(h_ef, 5.37, 0.005);
  struct Case {
    double V, U_full, U_upper;
  };
  for (const Case c : {Case{360.0, 1.028, NAN}, Case{380.0, 1.083, 0.969}, Case{400.0, 1.138, 1.020}}) {
    SCOPED_TRACE(c.V);
    std::vector<std::string> lines;
    Hand x{}, y{};
    ASSERT_TRUE(Parts_By_Hand(true, c.V, h_ef, &lines, &x, &y));
    EXPECT_NEAR(x.U, c.U_full, 0.002);
    if (!std::isnan(c.U_upper)) {
      EXPECT_NEAR(y.U, c.U_upper, 0.002);
      // The upper wall's centric set: its e_m is the initial eccentricity with its creep share.
      EXPECT_NEAR(y.e_m, 5.00 / 450.0 + 0.002 * 1.5 * 5.00 * std::sqrt(5.00 / 450.0 / 0.30), 0.0002);
    }
    EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit   \xCE_nicht")) << Dump(Closing_Lines(lines));
  }
}

// The same cantilever of one thickness (36.5 cm throughout), V = 380 kN/m: λ = 5.00/0.365 = 13.70 >
// 10 (creep). At the largest moment (z = 0.50 m) e_m = |M/N| + 5.00/450 + creep ≈ 0.014 m, Φ ≈ 0.723,
// U ≈ 0.72 (without the initial eccentricity e_m = 0.001, U = 0.642).
TEST_F(CalculatedFreestandingBuckling, DinCantileverOfOneThickness) {
  Hand x{};
  ASSERT_TRUE(One_Thickness_By_Hand(true, 380.0, &x));
  EXPECT_NEAR(x.U, 0.72, 0.01);
  EXPECT_GT(x.e_m, 5.00 / 450.0);
}

// EN 1996-1-1 with the German annex (λ_c = 15; e_m at least 0.05 · d), V = 340 kN/m. The upper wall
// is centric: 0.0111 + creep 0.0029 = 0.0140 < 0.05 · 0.30 = 0.015, the floor governs as before
// (U = 0.880). The full-thickness wall at z = 0.50 m (λ = 14.71 ≤ 15, no creep): e_m = |M/N| +
// 5.37/450 = 0.0322 + 0.0119 = 0.044 > 0.05 · 0.365 = 0.018, U 0.791 → 0.906; it governs the closing.
// Of one thickness: λ = 13.70, e_m = max(|M/N| + 0.0111, 0.018).
TEST_F(CalculatedFreestandingBuckling, EnCantileverWithAndWithoutUpperWall) {
  const double h_ef = Full_Thickness_Length(2.50, 5.00, 1.25, 30.0);
  {
    std::vector<std::string> lines;
    Hand x{}, y{};
    ASSERT_TRUE(Parts_By_Hand(false, 340.0, h_ef, &lines, &x, &y));
    EXPECT_NEAR(x.U, 0.906, 0.002);
    EXPECT_NEAR(y.U, 0.880, 0.002);
    EXPECT_NEAR(y.e_m, 0.015, 1e-9);
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    EXPECT_TRUE(Contains(closing, "maximale Ausnutzung U = 0.906")) << Dump(closing);
    EXPECT_TRUE(Contains(closing, "s. Knicksicherheitsnachweis bei z = 0.50 m")) << Dump(closing);
  }
  {
    Hand x{};
    ASSERT_TRUE(One_Thickness_By_Hand(false, 340.0, &x));
    EXPECT_GT(x.e_m, 5.00 / 450.0);
  }
}

// The recommended values of EN 1996-1-1 (the base rules: η = 1.0, γ_M = 1.5, f_d = 5.0/1.5 = 3.333
// N/mm²; λ_c = 15, φ∞ = 1.5), the cantilever with its upper wall, V = 340 kN/m. The initial
// eccentricity enters the sections at head and foot as well (6.1.2.2 (1), (6.5): e_i = M/N + e_init
// ≥ 0.05·t; a freestanding wall, held at neither, keeps e_i as it is):
// - the head (d_v = 30 cm, e_init = h_k/450 = 5.00/450 = 0.0111): N = 459.00, M = 0: Φ = 1 − 2 ·
//   0.0111/0.30 = 0.926, N_Rd = 0.926 · 3.333 · 3000/10 = 925.9 kN/m;
// - the foot (36.5 cm, e_init = h_ef,d/450 = 5.37/450 = 0.0119): N = 479.35, M = 15.41: e = 0.0321 +
//   0.0119 = 0.0441, Φ = 1 − 2 · 0.0441/0.365 = 0.758.
// Buckling by Annex G: Φ_m = A_1 · exp(−u²/2), A_1 = 1 − 2e_m/t, u = (λ·√(f_k/E) − 0.063)/(0.73 −
// 1.17·e_m/t), f_k/E = 5.0/4750, e_m ≥ 0.05·t: the full-thickness wall at its foot (λ = 14.71 ≤ 15,
// no creep) e_m = 0.0441, u = 0.704, Φ_m = 0.592; the upper wall (λ = 16.67: creep 0.0029 on 0.0111,
// then the floor 0.015) u = 0.711, Φ_m = 0.699.
TEST_F(CalculatedFreestandingBuckling, RecommendedValuesTakeItInTheSectionsAndTheBuckling) {
  Kellerwand* w = Shaped(Sample_Recommended("W3"), true, 340.0);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const double h_ef = Full_Thickness_Length(2.50, 5.00, 1.25, 30.0);
  const auto section = [&](const std::string& from, const std::string& to, double d, double e_init) {
    const std::vector<std::string> b = Section(lines, from, to);
    const double N = Number_Behind(b, "N\xCE\\Ed\xCEr = "), M = Number_Behind(b, "M\xCE\\Ed\xCEr = ");
    const double e = std::fabs(M / N) + e_init, phi = 1.0 - 2.0 * e / d;
    EXPECT_NEAR(Number_Behind(b, "Lastausmitte e\xCE\\d\xCEr = "), e, 0.0006) << Dump(b);
    EXPECT_NEAR(Number_Behind(b, "Abminderungsfaktor \xDA = "), phi, 0.0015) << Dump(b);
    EXPECT_NEAR(Number_Behind(b, "aufnehmbare Kraft N\xCE\\Rd\xCEr = "), 0.1 * phi * (5.0 / 1.5) * d * 1.0e4, 0.6) << Dump(b);
    return phi;
  };
  EXPECT_NEAR(section("Standsicherheitsnachweise am Wandkopf", "Standsicherheitsnachweise am Wandfu", 0.30, 5.00 / 450.0),
              0.926, 0.001);
  EXPECT_NEAR(section("Standsicherheitsnachweise am Wandfu", "Standsicherheitsnachweise bei", 0.365, h_ef / 450.0), 0.758,
              0.001);
  const auto annex_g = [](double N, double M, double d, double length) {
    const double lambda = length / d;
    double e = std::fabs(M / N) + length / 450.0;
    if (lambda > 15.0005) e += 0.002 * 1.5 * length * std::sqrt(e / d);
    e = std::max(e, 0.05 * d);
    const double u = (lambda * std::sqrt(5.0 / 4750.0) - 0.063) / (0.73 - 1.17 * e / d);
    return std::pair{e, (1.0 - 2.0 * e / d) * std::exp(-u * u / 2.0)};
  };
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = ");
  const Block* full = Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 0.50 m");
  ASSERT_NE(upper, nullptr) << Dump(lines);
  ASSERT_NE(full, nullptr) << Dump(lines);
  for (const auto& [b, d, length, phi] : {std::tuple{full, 0.365, h_ef, 0.592}, std::tuple{upper, 0.30, 5.00, 0.699}}) {
    const auto [e, phi_m] = annex_g(Number_Behind(b->lines, "N\xCE\\Ed\xCEr = "), Number_Behind(b->lines, "M\xCE\\Ed\xCEr = "),
                                    d, length);
    EXPECT_NEAR(phi_m, phi, 0.001);
    EXPECT_NEAR(Number_Behind(b->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), e, 0.0006) << Dump(b->lines);
    EXPECT_NEAR(Number_Behind(b->lines, "Abminderungsfaktor \xDA = "), phi_m, 0.0015) << Dump(b->lines);
  }
}

}  // namespace
