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
//   N_Rd = Φ_m · f_d · A, f_d = 0.85 · 5.0/1.5 = 2.8333 N/mm² (the sample's free parameters), U =
//   |N_Ed| / N_Rd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// The check by hand (see the top); f_d in N/mm².
struct Hand {
  double e_m, phi, U;
};
constexpr double W3_f_d = 0.85 * 5.0 / 1.5;
Hand By_Hand(double N, double M, double d, double h_ef, double lambda_c, bool annex, double f_d = W3_f_d) {
  const double lambda = h_ef / d;
  double e = std::fabs(M / N) + h_ef / 450.0;
  if (lambda > lambda_c + 0.0005) e += 0.002 * 1.5 * h_ef * std::sqrt(e / d);
  if (annex) e = std::max(e, 0.05 * d);
  const double phi_0 = 1.0 - 2.0 * e / d;
  const double phi = std::min(1.14 * phi_0 - 0.024 * lambda, phi_0);
  return {e, phi, std::fabs(N) / (0.1 * phi * f_d * d * 1.0e4)};
}

// The printed values of a block against the check by hand with its printed forces.
void Expect_Block_By_Hand(const Block& b, double d, double h_ef, double lambda_c, bool annex,
                          Hand* out = nullptr, double f_d = W3_f_d) {
  const double N = Number_Behind(b.lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(b.lines, "M\xCE\\Ed\xCEr = ");
  const Hand x = By_Hand(N, M, d, h_ef, lambda_c, annex, f_d);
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

// The foot's heading of a freestanding wall (the report's depths z − t: the foot at height − t).
std::string Foot_Heading(double height, double t) {
  char z[32];
  std::snprintf(z, sizeof z, "(z = %.2f m)", height - t);
  return std::string("Knicksicherheitsnachweis am Wandfu\xE1 ") + z;
}

// The depth a block's heading names ("bei z = 0.30 m", "(z = 1.00 m)").
double Heading_Depth(const Block& b) {
  const std::size_t k = b.heading.find("z = ");
  return k == std::string::npos ? NAN : std::strtod(b.heading.c_str() + k + 4, nullptr);
}

// The closing's reason for a buckling check failed at depth z.
std::string Buckling_Reason(double z) {
  char reason[96];
  std::snprintf(reason, sizeof reason, "Grund: Knicksicherheitsnachweis bei z = %.2f m nicht erf\x81llt", z);
  return reason;
}

// A block's printed utilisation; a refusal without one counts as 10.
double Printed_U(const Block& b) {
  if (Contains(b.lines, "Nachweis kann nicht erbracht werden")) return 10.0;
  const double U = Number_Behind(b.lines, "Ausnutzung U = ");
  return std::isnan(U) ? 0.0 : U;
}

// The printed buckling block that fails most by its printed utilisation (of two alike the first).
const Block* Most_Utilised(const std::vector<Block>& blocks) {
  const Block* worst = nullptr;
  for (const Block& b : blocks)
    if (worst == nullptr || Printed_U(b) > Printed_U(*worst)) worst = &b;
  return worst;
}

// Whether the closing names the buckling check at a block that fails most by its printed
// utilisation (two printed alike may differ in their last digit: either may be the one).
bool Names_A_Most_Utilised(const std::vector<std::string>& closing, const std::vector<Block>& blocks) {
  const Block* worst = Most_Utilised(blocks);
  if (worst == nullptr) return false;
  for (const Block& b : blocks)
    if (Printed_U(b) == Printed_U(*worst) && Contains(closing, Buckling_Reason(Heading_Depth(b)))) return true;
  return false;
}

// The headings of the design situations in a block of a wall that has more than one: persistent,
// accidental, seismic.
const char* const Situation_Heading[3] = {"normale Bemessungssituation",
                                          "au\xE1" "ergew\x94hnliche Bemessungssituation",
                                          "Erdbeben-Bemessungssituation"};

// A block's printed utilisation in each design situation it shows (0 persistent, 1 accidental, 2
// seismic), each read from the lines below its situation's heading; a wall with no further situation
// prints no heading: the persistent one.
std::vector<std::pair<int, double>> Situation_U(const Block& b) {
  std::vector<std::pair<int, Block>> parts;
  for (const std::string& l : b.lines) {
    int s = -1;
    for (int k = 0; k < 3; ++k)
      if (l.find(Situation_Heading[k]) != std::string::npos) s = k;
    if (s >= 0)
      parts.push_back({s, Block{b.heading, {}}});
    else if (parts.empty())
      parts.push_back({0, Block{b.heading, {l}}});
    else
      parts.back().second.lines.push_back(l);
  }
  std::vector<std::pair<int, double>> U;
  for (const auto& [s, part] : parts) U.push_back({s, Printed_U(part)});
  return U;
}

// Every "(größte Ausnutzung)" block (a freestanding wall's most utilised point of a situation, checked
// at every point from the head to the foot) shows in each of its situations a utilisation at least
// every other printed buckling block's of that situation (the foot's, the largest moment's, the given
// depth's are among the points it was chosen from).
void Expect_Most_Utilised_Above_Every_Block(const std::vector<Block>& blocks, const std::vector<std::string>& lines) {
  for (const Block& most : blocks) {
    if (most.heading.find("(gr\x94\xE1te Ausnutzung)") == std::string::npos) continue;
    for (const auto& [s, U] : Situation_U(most))
      for (const Block& other : blocks)
        for (const auto& [t, V] : Situation_U(other))
          if (t == s) {
            EXPECT_GE(U, V) << "situation " << s << ": " << most.heading << " below " << other.heading << Dump(lines);
          }
  }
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
  // The cantilever of one thickness under V: its block at the largest moment, the foot (z = 0.50
  // m, h_k = 5.00 m), by hand, into `x`; false where it is missing. (A freestanding wall of one
  // thickness is checked at its foot whatever its backfill, under the heading of the foot: its
  // largest moment stands there, the block of the largest moment is that one.)
  bool One_Thickness_By_Hand(bool din, double V, Hand* x) {
    Kellerwand* w = Cantilever(din, false, V);
    if (w == nullptr) return false;
    const std::vector<std::string> lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    EXPECT_EQ(Block_With(blocks, "(maximales Biegemoment)"), nullptr) << Dump(lines);
    const Block* b = Block_With(blocks, Foot_Heading(2.50, 2.00));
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
  // W3 made a freestanding wall of one thickness (held at its foot only): `height` high, the ground
  // `t` below its head (0: backfilled to its head), d thick (cm), h_k (m), the head load V (kN/m)
  // with the moment M (kNm/m) of the ceiling, both permanent; without a given check depth (the
  // sample's at the ground level), so that head and foot alone check its buckling.
  struct Freestanding {
    double height, t, d, h_k, V, M;
  };
  Kellerwand* Freestanding_Wall(bool din, const Freestanding& x) {
    Kellerwand* w = Cantilever(din, false, x.V);
    if (w == nullptr) return nullptr;
    w->Druck.Druck_Bei_Z = 0;
    w->Wandhoehe = x.height;
    w->Freihoehe = x.t;
    w->Wanddicke = x.d;
    w->Knicklaenge = x.h_k;
    w->Lasten.Wandlast[0].M = x.M;
    return w;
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

// A freestanding wall of one thickness is checked for buckling at its foot besides its largest
// moment (and at every point, below). Its buckling length h_ef = h_k = 2h is that of the equivalent member held at both ends
// whose middle is the foot: there Φ_m belongs (EN 1996-1-1, 6.1.2.2 (2), M_md at the member's
// middle; DIN 1053-100, 9.9.2) and N is largest. A moment of the ceiling on the head puts the
// largest moment at the head, where N is least; the foot decides. By hand (the top's rules, f_d =
// 2.8333 N/mm², φ∞ = 1.5; λ above 10 and above 15, so creep under DIN and the German annex alike, and
// e_m above 0.05·d: the same numbers under both):
// - 2.50 m, the ground 2.00 m below the head, d = 30 cm, h_k = 5.00 m (λ = 16.67), V = 350, M = 3:
//   head N = 1.35 · 350 = 472.50, M = 1.35 · 3 = 4.05: e = 0.00857 + 5.00/450 = 0.01968, creep 0.002
//   · 1.5 · 5.00 · √(0.01968/0.30) = 0.00384, e_m = 0.02352, Φ = 1.14 · (1 − 2 · 0.02352/0.30) −
//   0.024 · 16.67 = 0.5612, N_Rd = 0.5612 · 0.30 · 2833 = 477.0, U = 0.9905; the foot (N = 490.84,
//   M = 3.90, the earth pressure's moment against the head's): e = 0.00795 + 0.01111 = 0.01906,
//   creep 0.00378, e_m = 0.02284, Φ = 1.14 · 0.84775 − 0.400 = 0.5664, N_Rd = 481.5, U = 1.0195 > 1
//   (printed 1.020, from the unrounded forces): not stable.
// - d = 24 cm (λ = 20.83), V = 200, M = 2: head N = 270.00, M = 2.70: e = 0.01000 + 0.01111 =
//   0.02111, creep 0.002 · 1.5 · 5.00 · √(0.02111/0.24) = 0.00445, e_m = 0.02556, Φ = 1.14 · 0.78700
//   − 0.500 = 0.3972, N_Rd = 0.3972 · 0.24 · 2833 = 270.08, U = 0.9997 (printed 1.000, stable); the
//   foot (N = 284.69, M = 2.55): e = 0.00896 + 0.01111 = 0.02007, creep 0.00434, e_m = 0.02441, Φ =
//   1.14 · 0.79662 − 0.500 = 0.4081, N_Rd = 277.5, U = 1.0258 > 1.
// - the German annex, 3.00 m, the ground 2.50 m below the head, d = 30, h_k = 6.00 m (λ = 20), V =
//   200, M = 5: head N = 270.00, M = 6.75: e = 0.02500 + 0.01333 = 0.03833, creep 0.002 · 1.5 · 6.00
//   · √(0.03833/0.30) = 0.00643, e_m = 0.04477, Φ = 1.14 · 0.70155 − 0.480 = 0.3198, N_Rd = 271.8,
//   U = 0.9934; the foot (N = 291.98, M = 6.60): e = 0.02260 + 0.01333 = 0.03594, creep 0.00623,
//   e_m = 0.04217, Φ = 1.14 · 0.71888 − 0.480 = 0.3395 (printed 0.339, from the unrounded forces),
//   N_Rd = 288.6, U = 1.0117 > 1.
TEST_F(CalculatedFreestandingBuckling, HeadMomentIsCheckedAtTheFoot) {
  struct Case {
    bool din;
    Freestanding wall;
    double U_head, N_foot, M_foot, e_m, phi, U_foot;
  };
  const Case cases[] = {
      {true, {2.50, 2.00, 30.0, 5.00, 350.0, 3.0}, 0.9905, 490.84, 3.90, 0.02284, 0.5664, 1.0195},
      {false, {2.50, 2.00, 30.0, 5.00, 350.0, 3.0}, 0.9905, 490.84, 3.90, 0.02284, 0.5664, 1.0195},
      {true, {2.50, 2.00, 24.0, 5.00, 200.0, 2.0}, 0.9997, 284.69, 2.55, 0.02441, 0.4081, 1.0258},
      {false, {2.50, 2.00, 24.0, 5.00, 200.0, 2.0}, 0.9997, 284.69, 2.55, 0.02441, 0.4081, 1.0258},
      {false, {3.00, 2.50, 30.0, 6.00, 200.0, 5.0}, 0.9934, 291.98, 6.60, 0.04217, 0.3395, 1.0117},
  };
  for (const Case& c : cases) {
    const Freestanding& x = c.wall;
    SCOPED_TRACE(std::string(c.din ? "DIN 1053-100" : "German annex") + ", d = " + std::to_string(x.d) +
                 ", V = " + std::to_string(x.V));
    Kellerwand* w = Freestanding_Wall(c.din, x);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    const double d = 0.01 * x.d, lambda_c = c.din ? 10.0 : 15.0;
    // The largest moment at the head (z = −t), as before.
    char head[64];
    std::snprintf(head, sizeof head, "bei z = %.2f m (maximales Biegemoment)", -x.t);
    const Block* h = Block_With(blocks, head);
    const Block* f = Block_With(blocks, Foot_Heading(x.height, x.t));
    ASSERT_NE(h, nullptr) << Dump(lines);
    ASSERT_NE(f, nullptr) << Dump(lines);
    Hand at_head{}, at_foot{};
    Expect_Block_By_Hand(*h, d, x.h_k, lambda_c, !c.din, &at_head);
    Expect_Block_By_Hand(*f, d, x.h_k, lambda_c, !c.din, &at_foot);
    EXPECT_NEAR(std::fabs(Number_Behind(h->lines, "N\xCE\\Ed\xCEr = ")), 1.35 * x.V, 0.006);
    EXPECT_NEAR(std::fabs(Number_Behind(h->lines, "M\xCE\\Ed\xCEr = ")), 1.35 * x.M, 0.006);
    EXPECT_NEAR(at_head.U, c.U_head, 0.0001);
    EXPECT_NEAR(std::fabs(Number_Behind(f->lines, "N\xCE\\Ed\xCEr = ")), c.N_foot, 0.006);
    EXPECT_NEAR(std::fabs(Number_Behind(f->lines, "M\xCE\\Ed\xCEr = ")), c.M_foot, 0.006);
    EXPECT_NEAR(at_foot.e_m, c.e_m, 0.00001);
    EXPECT_NEAR(at_foot.phi, c.phi, 0.0001);
    EXPECT_NEAR(at_foot.U, c.U_foot, 0.0001);
    // The closing takes the worst: the foot's buckling fails the wall, and the wall is named where
    // its buckling fails most (every point is checked: between the ground and the foot the head's
    // moment, relieved less than at the foot, meets a larger N than at the head), a printed block
    // at least as utilised as the foot's.
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    const Block* worst = Most_Utilised(blocks);
    ASSERT_NE(worst, nullptr);
    EXPECT_GE(Printed_U(*worst), Printed_U(*f));
    EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
    EXPECT_TRUE(Names_A_Most_Utilised(closing, blocks)) << Dump(closing) << Dump(lines);
  }
}

// A typed unit takes the creep of its material at the foot as well, not only free parameters (whose
// φ∞ = 1.5 the options cannot change): W3's unit by its own strengths, calcium-silicate perforated
// units SFK 20 in thin-bed mortar (the free parameters off), the German annex: f_k = K · f_b^α =
// 1.15 · 25^0.585 = 7.559 N/mm² (EN 1996-1-1, 3.6.1.2 (3.1), K and α of DIN EN 1996-1-1/NA as the
// material table prints them), f_d = 0.85 · 7.559/1.5 = 4.2837 N/mm²; φ∞ = 1.5 (EN 1996-1-1, Table
// 3.8, calcium-silicate), λ_c = 12 (DIN EN 1996-1-1/NA). The cantilever 2.50 m, the ground 2.00 m
// below its head, d = 30 cm, h_k = 5.00 m (λ = 16.67 > 12: creep), V = 555 kN/m with M = 3 kNm/m
// of the ceiling, both permanent. At the foot (z = 0.50 m):
//   N_Ed = 1.35 · (555 + 18 · 0.30 · 2.50) + 1.0 · E_v = 767.48 + ½ · 0.46 · 0.50 = 767.59 kN/m,
//   M_Ed = 1.35 · 3 − 1.0 · E_h · h_e/3 = 4.05 − ½ · 3.51 · 0.50 · 0.50/3 = 3.90 kNm/m (the earth
//   pressure against the head's moment);
//   e = 3.90/767.59 + 5.00/450 = 0.00508 + 0.01111 = 0.01619 m, creep 0.002 · 1.5 · 5.00 ·
//   √(0.01619/0.30) = 0.00348 m, e_m = 0.01968 m (DIN EN 1996-1-1/NA, NA.G; ≥ 0.05 · d = 0.015),
//   Φ_m = 1.14 · (1 − 2 · 0.01968/0.30) − 0.024 · 16.67 = 0.5905, N_Rd = 0.5905 · 4.2837 · 300 =
//   758.8 kN/m, U = 767.59/758.8 = 1.012 > 1: the wall fails at its foot. Without the creep share
//   e_m = 0.0162, Φ_m = 0.617 and U = 0.968 would pass.
TEST_F(CalculatedFreestandingBuckling, TypedUnitTakesItsCreepAtTheFoot) {
  Kellerwand* w = Freestanding_Wall(false, {2.50, 2.00, 30.0, 5.00, 555.0, 3.0});
  ASSERT_NE(w, nullptr);
  w->Parameter.Mw->freie_parameter = 0;
  const std::vector<std::string> lines = Report(w);
  const double f_k = 1.15 * std::pow(25.0, 0.585), f_d = 0.85 * f_k / 1.5;
  EXPECT_NEAR(f_k, 7.559, 0.0005);
  EXPECT_TRUE(Contains(lines, " = 7.56 MN/m\xFD, K = 1.15, ")) << Dump(lines);
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* f = Block_With(blocks, Foot_Heading(2.50, 2.00));
  ASSERT_NE(f, nullptr) << Dump(lines);
  EXPECT_NEAR(std::fabs(Number_Behind(f->lines, "N\xCE\\Ed\xCEr = ")), 767.59, 0.006) << Dump(f->lines);
  EXPECT_NEAR(std::fabs(Number_Behind(f->lines, "M\xCE\\Ed\xCEr = ")), 3.90, 0.006) << Dump(f->lines);
  EXPECT_FALSE(Contains(f->lines, "ohne Kriechen")) << Dump(f->lines);
  Hand x{};
  Expect_Block_By_Hand(*f, 0.30, 5.00, 12.0, true, &x, f_d);
  EXPECT_NEAR(x.e_m, 0.01968, 0.00001);
  EXPECT_NEAR(x.phi, 0.5905, 0.0001);
  EXPECT_NEAR(x.U, 1.012, 0.0005);
  EXPECT_TRUE(Contains(f->lines, "Gesamtausmitte e\xCE\\m\xCEr = 0.020 m")) << Dump(f->lines);
  EXPECT_TRUE(Contains(f->lines, "Abminderungsfaktor \xDA = 0.590")) << Dump(f->lines);
  EXPECT_TRUE(Contains(f->lines, "Ausnutzung U = 1.012 > 1  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!"))
      << Dump(f->lines);
  // (the closing's utilisation and point are the worst check's, not asked here)
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
  EXPECT_FALSE(Contains(closing, "Standsicherheit gew\x84hrleistet")) << Dump(closing);
}

// A typed unit takes its creep at every point of a freestanding wall, not only at the points checked
// besides (the foot, the largest moment, the given depth): W3's unit by its own strengths (calcium-
// silicate perforated units SFK 20 in thin-bed mortar, the free parameters off), the cantilever 3.50
// m high, the ground 2.50 m below its head (backfilled 1.00 m), d = 30 cm, h_k = 7.00 m (λ = 23.33
// beyond λ_c: creep, φ∞ = 1.5), the head load V with a moment of the ceiling of 2 kNm/m, both
// permanent; no given check depth. Its most utilised point lies 0.74 m above the foot (z = 0.26 m),
// where the creep share refuses the wall that the head and the foot pass:
// - the German annex, V = 350 kN/m: f_k = K · f_b^α = 1.15 · 25^0.585 = 7.559 N/mm² (EN 1996-1-1,
//   3.6.1.2 (3.1), K and α of DIN EN 1996-1-1/NA), f_d = 0.85 · 7.559/1.5 = 4.2837 N/mm², λ_c = 12
//   (DIN EN 1996-1-1/NA). At z = 0.26 m N = 492.67, M = 2.68: e = 2.68/492.67 + 7.00/450 = 0.00544 +
//   0.01556 = 0.02100, creep 0.002 · 1.5 · 7.00 · √(0.02100/0.30) = 0.00556, e_m = 0.02655 (≥ 0.05 ·
//   d), Φ_m = 1.14 · (1 − 2 · 0.02655/0.30) − 0.024 · 23.33 = 0.3782 (NA.G), N_Rd = 0.3782 · 4.2837 ·
//   300 = 486.0 kN/m, U = 492.67/486.0 = 1.014 > 1. The head (N = 472.50, M = 2.70: e_m = 0.02686,
//   Φ_m = 0.3759, U = 0.978) and the foot (z = 1.00 m, N = 498.47, M = 1.53: e_m = 0.02386, Φ_m =
//   0.3987, U = 0.973) hold. Without the creep share at z = 0.26 m e_m = 0.02100, Φ_m = 0.4204 and U =
//   0.912: the wall would be passed at the head's 0.978.
// - DIN 1053-100, V = 347 kN/m: f_k = 7.5 N/mm² (Table 5, thin-bed mortar, SFK 20), f_d = 0.85 ·
//   7.5/1.5 = 4.25 N/mm², λ_c = 10 (9.9.2). At z = 0.26 m N = 488.62, M = 2.68: e = 0.00548 + 0.01556 =
//   0.02104, creep 0.002 · 1.5 · 7.00 · √(0.02104/0.30) = 0.00556, e_m = 0.02660, Φ = 1.14 · (1 − 2 ·
//   0.02660/0.30) − 0.024 · 23.33 = 0.3778, N_Rd = 0.3778 · 4.25 · 300 = 481.7 kN/m, U = 1.014 > 1; the
//   head (N = 468.45, M = 2.70) U = 0.979, the foot (N = 494.42, M = 1.53) U = 0.973.
TEST_F(CalculatedFreestandingBuckling, TypedUnitTakesItsCreepAtEveryPoint) {
  struct Point {
    double N, M, e_m, phi, U;  // printed forces, by hand
  };
  struct Case {
    bool din;
    double V, f_k, lambda_c;
    Point inner, head, foot;
  };
  const double f_k_annex = 1.15 * std::pow(25.0, 0.585);
  EXPECT_NEAR(f_k_annex, 7.559, 0.0005);
  const Case cases[] = {
      {false, 350.0, f_k_annex, 12.0, {492.67, 2.68, 0.02655, 0.3782, 1.0136}, {472.50, 2.70, 0.02686, 0.3759, 0.9782},
       {498.47, 1.53, 0.02386, 0.3987, 0.9729}},
      {true, 347.0, 7.5, 10.0, {488.62, 2.68, 0.02660, 0.3778, 1.0143}, {468.45, 2.70, 0.02692, 0.3754, 0.9786},
       {494.42, 1.53, 0.02389, 0.3985, 0.9732}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.din ? "DIN 1053-100" : "German annex");
    Kellerwand* w = Freestanding_Wall(c.din, {3.50, 2.50, 30.0, 7.00, c.V, 2.0});
    ASSERT_NE(w, nullptr);
    w->Parameter.Mw->freie_parameter = 0;
    const std::vector<std::string> lines = Report(w);
    const double f_d = 0.85 * c.f_k / 1.5;
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
    EXPECT_TRUE(Contains(closing, Buckling_Reason(0.26))) << Dump(closing);
    EXPECT_FALSE(Contains(closing, "Standsicherheit gew\x84hrleistet")) << Dump(closing);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    const Block* inner = Block_With(blocks, "Knicksicherheitsnachweis bei z = 0.26 m (gr\x94\xE1te Ausnutzung)");
    const Block* head = Block_With(blocks, "Knicksicherheitsnachweis bei z = -2.50 m (maximales Biegemoment)");
    const Block* foot = Block_With(blocks, Foot_Heading(3.50, 2.50));
    EXPECT_NE(inner, nullptr) << Dump(lines);
    EXPECT_NE(head, nullptr) << Dump(lines);
    EXPECT_NE(foot, nullptr) << Dump(lines);
    if (inner == nullptr || head == nullptr || foot == nullptr) continue;
    for (const auto& [b, p] : {std::pair{inner, c.inner}, std::pair{head, c.head}, std::pair{foot, c.foot}}) {
      EXPECT_NEAR(std::fabs(Number_Behind(b->lines, "N\xCE\\Ed\xCEr = ")), p.N, 0.006) << Dump(b->lines);
      EXPECT_NEAR(std::fabs(Number_Behind(b->lines, "M\xCE\\Ed\xCEr = ")), p.M, 0.006) << Dump(b->lines);
      EXPECT_FALSE(Contains(b->lines, "ohne Kriechen")) << Dump(b->lines);
      Hand x{};
      Expect_Block_By_Hand(*b, 0.30, 7.00, c.lambda_c, !c.din, &x, f_d);
      EXPECT_NEAR(x.e_m, p.e_m, 0.00001);
      EXPECT_NEAR(x.phi, p.phi, 0.0001);
      EXPECT_NEAR(x.U, p.U, 0.0001);
    }
    EXPECT_TRUE(Contains(inner->lines, "Gesamtausmitte e\xCE\\m\xCEr = 0.027 m")) << Dump(inner->lines);
    EXPECT_TRUE(Contains(inner->lines, "Abminderungsfaktor \xDA = 0.378")) << Dump(inner->lines);
    EXPECT_TRUE(Contains(inner->lines, "Ausnutzung U = 1.014 > 1  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!"))
        << Dump(inner->lines);
  }
}

// A series of freestanding walls of one thickness, 2.50 and 3.00 m high (h_k = 2h), backfilled
// 0.50 m or to the head, d = 24 and 30 cm, a moment of the ceiling of 0, 2 and 4 kNm/m, V = 100 to
// 400 kN/m, under DIN 1053-100 and the German annex: each has its buckling block at the foot,
// its numbers by hand (the top's rules), and no wall whose foot fails by hand is declared stable;
// one declared stable shows a largest utilisation of at least the foot's. A wall without a moment
// on its head has its largest moment at the foot (the earth pressure's moment grows downwards): no
// block of the largest moment stands beside the foot's, so the foot's block is the check the
// largest moment had there, its numbers and its verdict the same (a fully backfilled wall's under
// its own heading as before).
TEST_F(CalculatedFreestandingBuckling, SeriesCheckedAtTheFoot) {
  int failed_at_foot = 0, beside_largest_moment = 0;
  for (const bool din : {true, false})
    for (const double height : {2.50, 3.00})
      for (const bool full : {false, true})
        for (const double d : {24.0, 30.0})
          for (const double M : {0.0, 2.0, 4.0})
            for (const double V : {100.0, 200.0, 300.0, 400.0}) {
              const Freestanding x{height, full ? 0.0 : height - 0.50, d, 2.0 * height, V, M};
              SCOPED_TRACE(std::string(din ? "DIN 1053-100" : "German annex") + ", h = " + std::to_string(height) +
                           (full ? ", full" : ", 0.50 m") + ", d = " + std::to_string(d) + ", M = " +
                           std::to_string(M) + ", V = " + std::to_string(V));
              Kellerwand* w = Freestanding_Wall(din, x);
              ASSERT_NE(w, nullptr);
              const std::vector<std::string> lines = Report(w);
              const std::vector<Block> blocks = Buckling_Blocks(lines);
              const Block* f = Block_With(blocks, Foot_Heading(x.height, x.t));
              ASSERT_NE(f, nullptr) << Dump(lines);
              // Its numbers by hand where the verdict is at stake (U up to 1.2); beyond, U = N/(Φ_m·f_d·A)
              // grows as 1/Φ_m, and the printed forces' last digit moves it more than the print: its
              // Φ_m by hand, or refused where Φ_m ≤ 0 (1 − 2e_m/d at or below 0.024·λ/1.14).
              Hand foot = By_Hand(Number_Behind(f->lines, "N\xCE\\Ed\xCEr = "), Number_Behind(f->lines, "M\xCE\\Ed\xCEr = "),
                                  0.01 * d, x.h_k, din ? 10.0 : 15.0, !din);
              const bool refused = Contains(f->lines, "Nachweis kann nicht erbracht werden");
              if (refused) {
                EXPECT_LT(foot.phi, 0.01) << Dump(f->lines);
                EXPECT_LE(Number_Behind(f->lines, "Abminderungsfaktor \xDA = "), 0.0) << Dump(f->lines);
                foot.U = 10.0;
              } else if (foot.phi > 0.0 && foot.U <= 1.2) {
                Expect_Block_By_Hand(*f, 0.01 * d, x.h_k, din ? 10.0 : 15.0, !din, &foot);
              } else {
                EXPECT_NEAR(Number_Behind(f->lines, "Abminderungsfaktor \xDA = "), foot.phi, 0.0015) << Dump(f->lines);
              }
              const Block* largest = Block_With(blocks, "(maximales Biegemoment)");
              if (M == 0.0) {
                EXPECT_EQ(largest, nullptr) << Dump(lines);
              }
              beside_largest_moment += largest != nullptr;
              const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
              const bool not_stable = Contains(closing, "Standsicherheit   \xCE_nicht");
              if (foot.U > 1.0005) {
                ++failed_at_foot;
                EXPECT_TRUE(not_stable) << Dump(closing);
              } else if (!not_stable) {
                // (the closing's U printed to three decimals, the foot's by hand from printed forces)
                EXPECT_GE(Number_Behind(closing, "maximale Ausnutzung U = ") + 0.001, foot.U) << Dump(closing);
              }
            }
  // The series reaches both sides: walls that fail at their foot, and head moments whose largest
  // moment stands apart from the foot.
  EXPECT_GT(failed_at_foot, 0);
  EXPECT_GT(beside_largest_moment, 0);
}

// Walls held at head and foot keep their buckling point at the middle of the backfill height, and a
// stepped freestanding wall its parts' most utilised points (checked at every point): neither has a
// block at its foot beside them, with or without a moment on its head. W3 (d = 36.5 cm, the upper
// wall 1.25 m of 30 cm), the ground 2.00 m below the head.
TEST_F(CalculatedFreestandingBuckling, HeldAndSteppedWallsKeepTheirPoints) {
  for (const bool din : {true, false})
    for (const double V : {200.0, 400.0})
      for (const double M : {0.0, 3.0})
        for (const bool stepped : {false, true}) {
          SCOPED_TRACE(std::string(din ? "DIN 1053-100" : "German annex") + (stepped ? ", stepped" : ", held") +
                       ", V = " + std::to_string(V) + ", M = " + std::to_string(M));
          Kellerwand* w = Cantilever(din, stepped, V);
          ASSERT_NE(w, nullptr);
          w->Lasten.Wandlast[0].M = M;
          if (!stepped) {
            w->Zweiseitig = 1;
            w->Knicklaenge = 2.50;
          }
          const std::vector<std::string> lines = Report(w);
          const std::vector<Block> blocks = Buckling_Blocks(lines);
          EXPECT_EQ(Block_With(blocks, "Knicksicherheitsnachweis am Wandfu\xE1"), nullptr) << Dump(lines);
          if (stepped) {
            EXPECT_NE(Block_With(blocks, "Knicksicherheitsnachweis der Oberwand"), nullptr) << Dump(lines);
          } else {
            // (the middle of the backfill height 2.00 + 0.50/2 = 2.25 m below the head: z = 0.25 m)
            EXPECT_NE(Block_With(blocks, "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 0.25 m)"), nullptr)
                << Dump(lines);
          }
        }
}

// The recommended values of EN 1996-1-1 (f_d = 5.0/1.5 = 3.333 N/mm², Φ_m by Annex G: A_1 · exp(−u²/2),
// A_1 = 1 − 2e_m/t, u = (λ·√(f_k/E) − 0.063)/(0.73 − 1.17·e_m/t), f_k/E = 5.0/4750; λ_c = 15, e_m ≥
// 0.05·t) check the freestanding wall at its foot alike. The first wall of the head-moment test (2.50 m,
// d = 30 cm, h_k = 5.00 m, V = 350, M = 3; the same forces): the head e_m = 0.02352, u = (16.67 ·
// 0.03244 − 0.063)/(0.73 − 1.17 · 0.02352/0.30) = 0.4777/0.6383 = 0.7485, Φ_m = 0.8432 · exp(−0.2801)
// = 0.6372, N_Rd = 0.6372 · 0.30 · 3333 = 637.2, U = 0.7415; the foot e_m = 0.02284, u = 0.4777/0.6409
// = 0.7454, Φ_m = 0.8478 · exp(−0.2778) = 0.6421, N_Rd = 642.1, U = 490.84/642.1 = 0.7644; the
// closing takes the most utilised point, checked the same way.
TEST_F(CalculatedFreestandingBuckling, RecommendedValuesCheckTheFootByAnnexG) {
  Kellerwand* w = Shaped(Sample_Recommended("W3"), false, 350.0);
  ASSERT_NE(w, nullptr);
  w->Wanddicke = 30.0;
  w->Lasten.Wandlast[0].M = 3.0;
  w->Druck.Druck_Bei_Z = 0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* head = Block_With(blocks, "Knicksicherheitsnachweis bei z = -2.00 m (maximales Biegemoment)");
  const Block* foot = Block_With(blocks, Foot_Heading(2.50, 2.00));
  ASSERT_NE(head, nullptr) << Dump(lines);
  ASSERT_NE(foot, nullptr) << Dump(lines);
  const auto annex_g = [](const Block& b) {
    const double N = std::fabs(Number_Behind(b.lines, "N\xCE\\Ed\xCEr = ")), M = Number_Behind(b.lines, "M\xCE\\Ed\xCEr = ");
    const double t = 0.30, lambda = 5.00 / t;
    double e = std::fabs(M / N) + 5.00 / 450.0;
    e += 0.002 * 1.5 * 5.00 * std::sqrt(e / t);
    e = std::max(e, 0.05 * t);
    const double u = (lambda * std::sqrt(5.0 / 4750.0) - 0.063) / (0.73 - 1.17 * e / t);
    const double phi = (1.0 - 2.0 * e / t) * std::exp(-u * u / 2.0);
    EXPECT_NEAR(Number_Behind(b.lines, "Abminderungsfaktor \xDA = "), phi, 0.0006) << Dump(b.lines);
    const double U = N / (0.1 * phi * (5.0 / 1.5) * t * 1.0e4);
    EXPECT_NEAR(Number_Behind(b.lines, "Ausnutzung U = "), U, 0.0006) << Dump(b.lines);
    return U;
  };
  EXPECT_NEAR(annex_g(*head), 0.7415, 0.0002);
  EXPECT_NEAR(annex_g(*foot), 0.7644, 0.0002);
  // Every point is checked by Annex G as well: the most utilised one, where it is neither the head
  // nor the foot, in a block of its own, by hand; the closing names it.
  const Block* worst = Most_Utilised(blocks);
  ASSERT_NE(worst, nullptr);
  const double U = annex_g(*worst);
  EXPECT_GE(U, 0.7644 - 0.0005);
  char largest[64];
  std::snprintf(largest, sizeof largest, "maximale Ausnutzung U = %.3f", Printed_U(*worst));
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_TRUE(Contains(closing, largest)) << Dump(closing);
  char at[64];
  std::snprintf(at, sizeof at, "s. Knicksicherheitsnachweis bei z = %.2f m", Heading_Depth(*worst));
  EXPECT_TRUE(Contains(closing, at)) << Dump(closing);
}


// The check by hand under the recommended values of EN 1996-1-1 (Annex G): e_m as at the top (λ_c =
// 15, e_m ≥ 0.05·t), Φ_m = A_1 · exp(−u²/2), A_1 = 1 − 2e_m/t, u = (λ·√(f_k/E) − 0.063)/(0.73 −
// 1.17·e_m/t), f_k/E = 5.0/4750; N_Rd = Φ_m · f_d · t, f_d = 5.0/1.5 = 3.333 N/mm².
Hand Annex_G_By_Hand(double N, double M, double t, double h_ef) {
  const double lambda = h_ef / t;
  double e = std::fabs(M / N) + h_ef / 450.0;
  if (lambda > 15.0005) e += 0.002 * 1.5 * h_ef * std::sqrt(e / t);
  e = std::max(e, 0.05 * t);
  const double u = (lambda * std::sqrt(5.0 / 4750.0) - 0.063) / (0.73 - 1.17 * e / t);
  const double phi = (1.0 - 2.0 * e / t) * std::exp(-u * u / 2.0);
  return {e, phi, std::fabs(N) / (0.1 * phi * (5.0 / 1.5) * t * 1.0e4)};
}

// A freestanding wall of one thickness is checked for buckling at every point, as each part of a
// stepped wall is. A moment of the ceiling is constant from the head down to the ground, and the
// earth pressure relieves it below while N grows downwards: the worst point lies between the ground
// and the foot, where neither the largest moment (the head) nor the foot (the relieved moment) is.
// Its block stands under "(größte Ausnutzung)" (or under the given depth's heading where that is the
// point), the foot's and the largest moment's blocks beside it, and the closing names it. By hand
// from its printed forces (the top's rules; DIN 1053-100 and the German annex f_d = 2.8333 N/mm²,
// the recommended values by Annex G):
// - DIN 1053-100, 3.00 m, the ground 2.00 m below the head, d = 30 cm, h_k = 6.00 m (λ = 20 > 10:
//   creep), V = 240, M = 4 (head 0.981, foot 0.957): at z = 0.30 m N = 340.81, M = 5.37: e = 0.01576
//   + 6.00/450 = 0.02909, creep 0.002 · 1.5 · 6.00 · √(0.02909/0.30) = 0.00561, e_m = 0.03470, Φ =
//   1.14 · (1 − 2 · 0.03470/0.30) − 0.024 · 20 = 0.3963, N_Rd = 0.3963 · 2.8333 · 3000/10 = 336.87,
//   U = 1.0117 > 1; the given depth at the ground (N = 338.58, M = 5.40): e_m = 0.03491, Φ = 0.3947,
//   U = 1.0092 > 1: it refuses the wall, and so does the closing. With V = 236.5 the given depth at
//   0.30 m is the worst point (N = 336.08, M = 5.37): U = 1.0023.
// - DIN 1053-100, 3.50 m, the ground 2.50 m below the head, d = 30, h_k = 7.00 (λ = 23.33), M = 2:
//   at z = 0.26 m (0.74 m above the foot) V = 210: N = 303.67, M = 2.68, e_m = 0.00883 + 0.01556 +
//   creep 0.00599 = 0.03037, Φ = 1.14 · 0.79753 − 0.560 = 0.3492, U = 1.0231; V = 215 and 220: U =
//   1.0409, 1.0588 (the head's 0.972, 0.989, 1.007).
// - the German annex, 2.75 m, the ground 0.50 m above the foot, d = 24, h_k = 5.50 (λ = 22.92), V =
//   140, M = 2 (foot 0.988, head 0.972): at z = 0.17 m N = 203.15, M = 2.69: e_m = 0.01324 + 0.01222 +
//   creep 0.00538 = 0.03084 (> 0.05 · 0.24), Φ = 1.14 · 0.74300 − 0.550 = 0.2970, U = 1.0058.
// - the recommended values, 3.00 m, the ground 2.00 m below the head, d = 30, V = 380, M = 4 (foot
//   1.000): at z = 0.30 m N = 529.81, M = 5.37: e_m = 0.01014 + 0.01333 + creep 0.00503 = 0.02850, u
//   = (20 · 0.03244 − 0.063)/(0.73 − 1.17 · 0.0950) = 0.5859/0.6189 = 0.9466, Φ_m = 0.8100 ·
//   exp(−0.4480) = 0.5174, N_Rd = 0.5174 · 3.333 · 3000/10 = 517.41, U = 1.0240.
// - DIN 1053-100 and the German annex alike (λ = 16.67 > 15), 2.50 m, the ground 1.00 m below the
//   head, d = 30, h_k = 5.00, V = 335, M = 4 (head 0.998, foot 0.913), the given depth at 0.35 m its
//   worst point: N = 462.15, M = 5.35: e_m = 0.01158 + 0.01111 + creep 0.00412 = 0.02681, Φ = 1.14 ·
//   0.82127 − 0.400 = 0.5362, U = 1.0140.
TEST_F(CalculatedFreestandingBuckling, EveryPointIsCheckedAndTheMostUtilisedGoverns) {
  struct Case {
    int standard;  // 0 DIN 1053-100, 1 the German annex, 2 the recommended values
    Freestanding wall;
    double given;  // the given check depth below the ground, NAN: none
    double z, N, M, e_m, phi, U;  // the most utilised point: its printed depth and forces, by hand
    double U_given;                // the given depth's by hand (NAN: none, or the point above)
  };
  const Case cases[] = {
      {0, {3.00, 2.00, 30.0, 6.00, 240.0, 4.0}, 0.00, 0.30, 340.81, 5.37, 0.03470, 0.3963, 1.0117, 1.0092},
      {0, {3.00, 2.00, 30.0, 6.00, 236.5, 4.0}, 0.30, 0.30, 336.08, 5.37, 0.03494, 0.3945, 1.0023, NAN},
      {0, {3.50, 2.50, 30.0, 7.00, 210.0, 2.0}, NAN, 0.26, 303.67, 2.68, 0.03037, 0.3492, 1.0231, NAN},
      {0, {3.50, 2.50, 30.0, 7.00, 215.0, 2.0}, NAN, 0.26, 310.42, 2.68, 0.03015, 0.3508, 1.0409, NAN},
      {0, {3.50, 2.50, 30.0, 7.00, 220.0, 2.0}, NAN, 0.26, 317.17, 2.68, 0.02995, 0.3524, 1.0588, NAN},
      {1, {2.75, 2.25, 24.0, 5.50, 140.0, 2.0}, NAN, 0.17, 203.15, 2.69, 0.03084, 0.2970, 1.0058, NAN},
      {2, {3.00, 2.00, 30.0, 6.00, 380.0, 4.0}, NAN, 0.30, 529.81, 5.37, 0.02850, 0.5174, 1.0240, NAN},
      {0, {2.50, 1.00, 30.0, 5.00, 335.0, 4.0}, 0.35, 0.35, 462.15, 5.35, 0.02681, 0.5362, 1.0140, NAN},
      {1, {2.50, 1.00, 30.0, 5.00, 335.0, 4.0}, 0.35, 0.35, 462.15, 5.35, 0.02681, 0.5362, 1.0140, NAN},
  };
  for (const Case& c : cases) {
    const Freestanding& x = c.wall;
    SCOPED_TRACE(std::string(c.standard == 0 ? "DIN 1053-100" : c.standard == 1 ? "German annex" : "recommended") +
                 ", h = " + std::to_string(x.height) + ", V = " + std::to_string(x.V));
    Kellerwand* w = c.standard == 2 ? Shaped(Sample_Recommended("W3"), false, x.V) : Freestanding_Wall(c.standard == 0, x);
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = x.height;
    w->Freihoehe = x.t;
    w->Wanddicke = x.d;
    w->Knicklaenge = x.h_k;
    w->Lasten.Wandlast[0].M = x.M;
    w->Druck.Druck_Bei_Z = std::isnan(c.given) ? 0 : 1;
    if (!std::isnan(c.given)) w->Druck.Druck_Z = c.given;
    const std::vector<std::string> lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    char at[64];
    if (c.given == c.z)
      std::snprintf(at, sizeof at, "Knicksicherheitsnachweis bei z = %.2f m", c.z);
    else
      std::snprintf(at, sizeof at, "Knicksicherheitsnachweis bei z = %.2f m (gr\x94\xE1te Ausnutzung)", c.z);
    const Block* b = Block_With(blocks, at);
    ASSERT_NE(b, nullptr) << at << Dump(lines);
    EXPECT_EQ(Block_With(blocks, "(gr\x94\xE1te Ausnutzung)") != nullptr, c.given != c.z) << Dump(lines);
    // The foot's and the largest moment's blocks beside it.
    EXPECT_NE(Block_With(blocks, Foot_Heading(x.height, x.t)), nullptr) << Dump(lines);
    EXPECT_NE(Block_With(blocks, "(maximales Biegemoment)"), nullptr) << Dump(lines);
    EXPECT_NEAR(std::fabs(Number_Behind(b->lines, "N\xCE\\Ed\xCEr = ")), c.N, 0.006) << Dump(b->lines);
    EXPECT_NEAR(Number_Behind(b->lines, "M\xCE\\Ed\xCEr = "), c.M, 0.006) << Dump(b->lines);
    Hand h{};
    if (c.standard == 2) {
      h = Annex_G_By_Hand(c.N, c.M, 0.01 * x.d, x.h_k);
      EXPECT_NEAR(Number_Behind(b->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), h.e_m, 0.0006) << Dump(b->lines);
      EXPECT_NEAR(Number_Behind(b->lines, "Abminderungsfaktor \xDA = "), h.phi, 0.0015) << Dump(b->lines);
      EXPECT_NEAR(Number_Behind(b->lines, "Ausnutzung U = "), h.U, 0.0025) << Dump(b->lines);
    } else {
      Expect_Block_By_Hand(*b, 0.01 * x.d, x.h_k, c.standard == 0 ? 10.0 : 15.0, c.standard == 1, &h);
    }
    EXPECT_NEAR(h.e_m, c.e_m, 0.00001);
    EXPECT_NEAR(h.phi, c.phi, 0.0001);
    EXPECT_NEAR(h.U, c.U, 0.0001);
    // The given depth above it refuses the wall on its own: the closing does too.
    if (!std::isnan(c.U_given)) {
      char given[64];
      std::snprintf(given, sizeof given, "Knicksicherheitsnachweis bei z = %.2f m\n", c.given);
      const Block* g = nullptr;
      for (const Block& k : blocks)
        if (k.heading.find(std::string(given, std::strlen(given) - 1)) != std::string::npos &&
            k.heading.find("(") == std::string::npos)
          g = &k;
      ASSERT_NE(g, nullptr) << Dump(lines);
      Hand at_given{};
      Expect_Block_By_Hand(*g, 0.01 * x.d, x.h_k, c.standard == 0 ? 10.0 : 15.0, c.standard == 1, &at_given);
      EXPECT_NEAR(at_given.U, c.U_given, 0.0001);
    }
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
    EXPECT_TRUE(Contains(closing, Buckling_Reason(c.z))) << Dump(closing);
  }
}

// A freestanding wall of one thickness is checked at every point in each design situation, each
// situation's most utilised point offered to the closing and printed under its own depth: the head
// load V (permanent) with a second head load of the moment M_2 alone, seismic ("Erdbeben") or
// accidental ("Sonderlast"), or with the ceiling's moment M permanent. The German annex: f_d = η ·
// f_k/γ_M, in the persistent situation 0.85 · 5.0/1.5 = 2.8333 N/mm², besides η = 1.0 (DIN EN
// 1996-1-1/NA, NCI zu 6.1.2.1) with γ_M = 1.3 accidental (NDP zu 2.4.3), 1.5 seismic: 5.0/1.3 = 3.8462
// and 5.0/1.5 = 3.3333 N/mm²; λ_c = 15, e_m ≥ 0.05 · d (the top's rules). The second head load acts
// with γ = 1.0 on it and on the permanent loads (EN 1990, 6.4.3.3 (6.11b), 6.4.3.4 (6.12b)): N = V +
// the wall's weight, M = M_2 down to the ground. W3 2.50 m high, h_k = 5.00 m, the ground 2.00 m below
// its head (the foot at z = 0.50 m):
// - d = 24 cm (λ = 20.83), V = 200, seismic M_2 = 4: at z = 0.09 m (2.09 m below the head) N =
//   209.02, M = 4.00: e = 0.01914 + 5.00/450 = 0.03025, creep 0.002 · 1.5 · 5.00 · √(0.03025/0.24) =
//   0.00533, e_m = 0.03557, Φ_m = 1.14 · (1 − 2 · 0.03557/0.24) − 0.024 · 20.83 = 0.3021, N_Rd = 0.3021 ·
//   3.3333 · 240 = 241.6, U = 0.865; the seismic head (N = 200.00, M = 4.00): e = 0.02000 + 0.01111 =
//   0.03111, creep 0.00540, e_m = 0.03651, Φ_m = 1.14 · 0.69575 − 0.500 = 0.2931, U = 200.00/234.5 =
//   0.853; the persistent foot 0.844. The closing: "maximale Ausnutzung U = 0.865" at z = 0.09 m,
//   printed there in the seismic situation alone.
// - d = 30 cm (λ = 16.67), V = 100, accidental M_2 = 4: the persistent foot (N = 153.38, M = −0.20: e =
//   0.00130 + 0.01111 = 0.01242, creep 0.002 · 1.5 · 5.00 · √(0.01242/0.30) = 0.00305, e_m = 0.01547,
//   Φ_m = 1.14 · 0.89689 − 0.400 = 0.6225, N_Rd = 0.6225 · 2.8333 · 300 = 529.1, U = 0.290) is its
//   situation's most utilised point, and the closing's; in the accidental situation z = 0.07 m (N =
//   111.16, M = 4.00: e = 0.03598 + 0.01111 = 0.04710, creep 0.00594, e_m = 0.05304, Φ_m = 1.14 ·
//   0.64639 − 0.400 = 0.3369, N_Rd = 0.3369 · 3.8462 · 300 = 388.7, U = 0.286), above its head's 0.285
//   and its foot's 0.278: a block of its own for that situation alone.
// - 3.50 m, the ground 2.50 m below the head, d = 30, h_k = 7.00 (λ = 23.33), V = 150, the ceiling's
//   M = 4 permanent: the head (N = 1.35 · 150 = 202.50, M = 1.35 · 4 = 5.40: e = 0.02667 + 7.00/450 =
//   0.04222, creep 0.002 · 1.5 · 7.00 · √(0.04222/0.30) = 0.00788, e_m = 0.05010, Φ_m = 1.14 · 0.66600
//   − 0.560 = 0.1992, N_Rd = 0.1992 · 2.8333 · 300 = 169.4, U = 1.196 > 1) is its most utilised point,
//   refused there with no block of its own; the foot (z = 1.00 m, N = 228.47, M = 4.23): e = 0.01851 +
//   0.01556 = 0.03407, creep 0.00708, e_m = 0.04115, Φ_m = 1.14 · 0.72569 − 0.560 = 0.2673, N_Rd =
//   227.2, U = 1.006.
// In each situation a "(größte Ausnutzung)" block shows a utilisation at least every other printed
// block's.
TEST_F(CalculatedFreestandingBuckling, EachSituationsMostUtilisedPointGoverns) {
  struct Expected {
    const char* heading;  // the block (null: none)
    int s;                // the situation
    double f_d, N, M, e_m, phi, U;
  };
  struct Case {
    Freestanding wall;
    int kind;  // the second head load: 4 accidental, 5 seismic, 0 none
    double M_2;
    Expected blocks[2];   // by hand
    int own_blocks;       // how many "(größte Ausnutzung)" blocks
    const char* closing;  // the closing's utilisation ("" refused)
    double z;             // the closing's depth
  };
  const double persistent = 0.85 * 5.0 / 1.5, accidental = 5.0 / 1.3, seismic = 5.0 / 1.5;
  const Case cases[] = {
      {{2.50, 2.00, 24.0, 5.00, 200.0, 0.0},
       5,
       4.0,
       {{"Knicksicherheitsnachweis bei z = 0.09 m (gr\x94\xE1te Ausnutzung)", 2, seismic, 209.02, 4.00, 0.03557, 0.3021,
         0.8650},
        {"Knicksicherheitsnachweis bei z = -2.00 m (maximales Biegemoment)", 2, seismic, 200.00, 4.00, 0.03651, 0.2931,
         0.8528}},
       1,
       "maximale Ausnutzung U = 0.865",
       0.09},
      {{2.50, 2.00, 30.0, 5.00, 100.0, 0.0},
       4,
       4.0,
       {{"Knicksicherheitsnachweis am Wandfu\xE1 (z = 0.50 m)", 0, persistent, 153.38, -0.20, 0.01547, 0.6225, 0.2899},
        {"Knicksicherheitsnachweis bei z = 0.07 m (gr\x94\xE1te Ausnutzung)", 1, accidental, 111.16, 4.00, 0.05304, 0.3369,
         0.2859}},
       1,
       "maximale Ausnutzung U = 0.290",
       0.50},
      {{3.50, 2.50, 30.0, 7.00, 150.0, 4.0},
       0,
       0.0,
       {{"Knicksicherheitsnachweis bei z = -2.50 m (maximales Biegemoment)", 0, persistent, 202.50, 5.40, 0.05010, 0.1992,
         1.1957},
        {"Knicksicherheitsnachweis am Wandfu\xE1 (z = 1.00 m)", 0, persistent, 228.47, 4.23, 0.04115, 0.2673, 1.0056}},
       0,
       "",
       -2.50},
  };
  for (const Case& c : cases) {
    const Freestanding& x = c.wall;
    SCOPED_TRACE("h = " + std::to_string(x.height) + ", d = " + std::to_string(x.d) + ", V = " + std::to_string(x.V) +
                 ", second head load " + std::to_string(c.kind));
    Kellerwand* w = Freestanding_Wall(false, x);
    ASSERT_NE(w, nullptr);
    if (c.kind != 0) {
      w->Lasten.WandlastAnzahl = 2;
      Wandlast& second = w->Lasten.Wandlast[1];
      second = Wandlast{};
      std::snprintf(second.name, sizeof second.name, "%s", c.kind == 5 ? "Erdbeben" : "Anprall");
      second.art = c.kind;
      second.M = c.M_2;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    int own = 0;
    for (const Block& k : blocks) own += k.heading.find("(gr\x94\xE1te Ausnutzung)") != std::string::npos;
    EXPECT_EQ(own, c.own_blocks) << Dump(lines);
    Expect_Most_Utilised_Above_Every_Block(blocks, lines);
    // The closing names the point, whose block the check points printed: no governing block repeats it.
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    if (*c.closing != '\0') {
      char at_z[64];
      std::snprintf(at_z, sizeof at_z, "s. Knicksicherheitsnachweis bei z = %.2f m", c.z);
      EXPECT_TRUE(Contains(closing, c.closing)) << Dump(closing);
      EXPECT_TRUE(Contains(closing, at_z)) << Dump(closing);
      EXPECT_TRUE(Contains(closing, "Standsicherheit gew\x84hrleistet")) << Dump(closing);
    } else {
      EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
      EXPECT_TRUE(Contains(closing, Buckling_Reason(c.z))) << Dump(closing);
    }
    EXPECT_FALSE(Contains(lines, "Ma\xE1gebender Nachweis")) << Dump(lines);
    // The blocks by hand, each in its situation.
    for (const Expected& e : c.blocks) {
      SCOPED_TRACE(e.heading);
      const Block* b = Block_With(blocks, e.heading);
      EXPECT_NE(b, nullptr) << Dump(lines);
      if (b == nullptr) continue;
      const Block at{b->heading,
                     c.kind == 0 ? b->lines : Section(b->lines, Situation_Heading[e.s], "Bemessungssituation")};
      EXPECT_FALSE(at.lines.empty()) << Dump(b->lines);
      EXPECT_NEAR(std::fabs(Number_Behind(at.lines, "N\xCE\\Ed\xCEr = ")), e.N, 0.006) << Dump(at.lines);
      EXPECT_NEAR(Number_Behind(at.lines, "M\xCE\\Ed\xCEr = "), e.M, 0.006) << Dump(at.lines);
      Hand h{};
      Expect_Block_By_Hand(at, 0.01 * x.d, x.h_k, 15.0, true, &h, e.f_d);
      EXPECT_NEAR(h.e_m, e.e_m, 0.00001);
      EXPECT_NEAR(h.phi, e.phi, 0.0001);
      EXPECT_NEAR(h.U, e.U, 0.0001);
    }
  }
}

// A series of freestanding walls of one thickness (DIN 1053-100 and the German annex; 2.50, 3.00 and
// 3.50 m high, h_k = 2h, backfilled 0.50 or 1.00 m, d = 24 and 30 cm, a moment of the ceiling of 2, 4
// and 6 kNm/m, V = 150, 250 and 350 kN/m), each with a given check depth between the ground and the
// foot (the ground, then a fifth of the backfill further down from wall to wall): no check point
// asked at any depth refuses a wall the closing passes, a closing that passes shows a utilisation at
// least each printed buckling block's, one that refuses for buckling names a block that fails most,
// whose numbers are the check by hand (the top's rules). Its twin with an upper wall 1.50 m long and
// 1 mm thinner (a stepped wall, checked at every point) is not refused by more than the thinner
// wall's own effect where the wall of one thickness passes (λ and e/d of 29.9 cm against 30: about
// 1 %).
TEST_F(CalculatedFreestandingBuckling, SeriesNoPointAskedRefusesAWallTheClosingPasses) {
  int walls = 0, given_refuses = 0, stable = 0, named = 0;
  for (const bool din : {true, false})
    for (const double height : {2.50, 3.00, 3.50})
      for (const double backfill : {0.50, 1.00})
        for (const double d : {24.0, 30.0})
          for (const double M : {2.0, 4.0, 6.0})
            for (const double V : {150.0, 250.0, 350.0}) {
              const Freestanding x{height, height - backfill, d, 2.0 * height, V, M};
              const double given = backfill * (walls % 5) / 5.0;
              ++walls;
              SCOPED_TRACE(std::string(din ? "DIN 1053-100" : "German annex") + ", h = " + std::to_string(height) +
                           ", backfill " + std::to_string(backfill) + ", d = " + std::to_string(d) + ", M = " +
                           std::to_string(M) + ", V = " + std::to_string(V) + ", given z = " + std::to_string(given));
              Kellerwand* w = Freestanding_Wall(din, x);
              ASSERT_NE(w, nullptr);
              w->Druck.Druck_Bei_Z = 1;
              w->Druck.Druck_Z = given;
              const std::vector<std::string> lines = Report(w);
              const std::vector<Block> blocks = Buckling_Blocks(lines);
              const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
              const bool not_stable = Contains(closing, "Standsicherheit   \xCE_nicht");
              char heading[64];
              std::snprintf(heading, sizeof heading, "Knicksicherheitsnachweis bei z = %.2f m", given);
              const Block* g = Block_With(blocks, heading);
              if (g != nullptr && Printed_U(*g) > 1.0) {
                ++given_refuses;
                EXPECT_TRUE(not_stable) << Dump(g->lines) << Dump(closing);
              }
              const Block* worst = Most_Utilised(blocks);
              ASSERT_NE(worst, nullptr) << Dump(lines);
              if (!not_stable) {
                ++stable;
                EXPECT_GE(Number_Behind(closing, "maximale Ausnutzung U = "), Printed_U(*worst)) << Dump(closing);
              } else if (Printed_U(*worst) > 1.0) {
                ++named;
                EXPECT_TRUE(Names_A_Most_Utilised(closing, blocks)) << Dump(closing) << Dump(lines);
              }
              if (Printed_U(*worst) <= 1.2 && Printed_U(*worst) > 0.0)
                Expect_Block_By_Hand(*worst, 0.01 * d, x.h_k, din ? 10.0 : 15.0, !din);
              if (not_stable) continue;
              // The stepped twin: its upper wall of d − 0.1 cm, 1.50 m from the head.
              Kellerwand* twin = Freestanding_Wall(din, x);
              ASSERT_NE(twin, nullptr);
              twin->VerblenderHoehe = height - 1.50;
              twin->VerblenderDicke = d - 0.1;
              const std::vector<Block> twin_blocks = Buckling_Blocks(Report(twin));
              const Block* twin_worst = Most_Utilised(twin_blocks);
              ASSERT_NE(twin_worst, nullptr);
              EXPECT_LE(Printed_U(*twin_worst), 1.012 * Printed_U(*worst) + 0.001)
                  << Dump(twin_worst->lines) << Dump(worst->lines);
            }
  // The series reaches both sides: given depths that refuse a wall, walls declared stable, walls
  // refused for their buckling.
  EXPECT_GT(given_refuses, 0);
  EXPECT_GT(stable, 0);
  EXPECT_GT(named, 0);
}

// A freestanding wall beyond the slenderness limit is refused once, at its foot, where its buckling
// is checked (the middle of its equivalent member), under the buckling check's name, whatever its
// backfill and its head moment: λ = h_k/d = 6.00/0.115 = 52.17 > 25 (DIN 1053-100, 9.9.2, λ ≤ 25). A
// wall of 3.00 m, 11.5 cm, V = 20 kN/m, backfilled 0.50 m (the foot at z = 0.50 m) or to its head
// (z = 3.00 m), with and without a head moment of 2 kNm/m.
TEST_F(CalculatedFreestandingBuckling, SlendernessIsRefusedOnceAtTheFoot) {
  for (const double t : {2.50, 0.0})
    for (const double M : {0.0, 2.0}) {
      SCOPED_TRACE("t = " + std::to_string(t) + ", M = " + std::to_string(M));
      Kellerwand* w = Freestanding_Wall(true, {3.00, t, 11.5, 6.00, 20.0, M});
      ASSERT_NE(w, nullptr);
      const std::vector<std::string> lines = Report(w);
      const std::string words = "Schlankheit \xC5 = 52.17 > 25";
      int said = 0;
      for (const std::string& l : lines) said += l.find(words + " (nicht zugelassen)") != std::string::npos;
      EXPECT_EQ(said, 1) << Dump(lines);
      const std::vector<Block> blocks = Buckling_Blocks(lines);
      const Block* foot = Block_With(blocks, Foot_Heading(3.00, t));
      ASSERT_NE(foot, nullptr) << Dump(lines);
      EXPECT_TRUE(Contains(foot->lines, words + " (nicht zugelassen)")) << Dump(foot->lines);
      const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
      EXPECT_TRUE(Contains(closing, Buckling_Reason(3.00 - t) + " (" + words + ")")) << Dump(closing);
      EXPECT_FALSE(Contains(lines, "Begrenzung der Schlankheit")) << Dump(lines);
    }
}

}  // namespace
