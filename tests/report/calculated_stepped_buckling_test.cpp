// A masonry wall with a thinner upper wall above a facing buckles as one stepped strip, end to end.
//
// Each part is checked for buckling at every one of its points (the upper wall with d_v, the step's
// upper side included; the full-thickness wall with d, the step's lower side included) and the
// report prints, beside the buckling point and the given depth, each part's most utilised point;
// the closing takes the worst of all. The upper wall takes the wall's h_k (the stepped strip is
// stiffer than one of d_v throughout: on the safe side); the full-thickness wall takes the stepped
// strip's effective height h_ef,d = h_k · √(N_cr,full / N_cr,stepped), N_cr the elastic buckling
// loads of the strip in full thickness and stepped on the beam's supports.
//
// The buckling check under the German annex (DIN EN 1996-1-1/NA, NA.G, as DIN 1053-100, 9.9.2), at
// a point with N_Ed, M_Ed:
//   e_m = |M_Ed/N_Ed| + h_ef/450, plus the creep share 0.002 · φ∞ · h_ef · √(e_m/d) where λ = h_ef/d
//   exceeds the limit slenderness λ_c of the material; at least 0.05 · d;
//   Φ_m = 1.14 · (1 − 2 e_m/d) − 0.024 · λ ≤ 1 − 2 e_m/d, refused at Φ_m ≤ 0 (below 0.001);
//   N_Rd = Φ_m · f_d · A, f_d = η · f_k / γ_M, U = |N_Ed| / N_Rd.
// W3: calcium-silicate masonry by free parameters, f_k = 5.0 N/mm², η = 0.85, γ_M = 1.5 (f_d =
// 2.8333 N/mm²), φ∞ = 1.5, λ_c = 15 (the sample's options).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "bemop/mw_bemop.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "wall/buckling_reference.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"

namespace {

using namespace report_test;

constexpr double Pi = 3.14159265358979323846;

using Block = BucklingBlock;

// The buckling check by hand (see the top).
struct Hand {
  double e_m, lambda, phi, U;
  bool refused;
};
struct Material {
  double f_d, phi_inf, lambda_c;
};
Hand Buckling_By_Hand(double N, double M, double d, double h_ef, const Material& m) {
  Hand x{};
  x.lambda = h_ef / d;
  double e = std::fabs(M / N) + h_ef / 450.0;
  if (x.lambda > m.lambda_c + 0.0005) e += 0.002 * m.phi_inf * h_ef * std::sqrt(e / d);
  x.e_m = std::max(e, 0.05 * d);
  const double phi_0 = 1.0 - 2.0 * x.e_m / d;
  x.phi = 2.0 * x.e_m / d <= 1.0 ? std::min(1.14 * phi_0 - 0.024 * x.lambda, phi_0) : -0.024 * x.lambda;
  x.refused = x.phi < 0.001;
  x.U = x.refused ? -1.0 : std::fabs(N) / (0.1 * x.phi * m.f_d * d * 100.0 * 100.0);
  return x;
}

// The strip of the wall as the exact reference sees it (E of the run's material, the beam's springs).
buckling_reference::Strip Reference_Strip(const Kellerwand* w, double E) {
  buckling_reference::Strip t;
  const auto EI = [&](double cm) { return 1000.0 * E * std::pow(cm / 100.0, 3) / 12.0; };
  t.h = w->Wandhoehe;
  t.EI = EI(w->Wanddicke);
  t.upper = Kellerwand_Stufentiefe(*w);
  t.EI_upper = t.upper > 0.0 ? EI(w->VerblenderDicke) : 0.0;
  t.head_held = w->Zweiseitig != 0;
  const KellerwandHerleitung& h = w->Ergebnisse.herleitung;
  t.spring_head = w->Zweiseitig ? (h.feder_kopf < 0.0 ? -1.0 : 1000.0 * h.feder_kopf) : 0.0;
  t.spring_foot = !w->Zweiseitig || h.feder_fuss < 0.0 ? -1.0 : 1000.0 * h.feder_fuss;
  return t;
}
double Full_Thickness_Factor(const Kellerwand* w, double E) {
  buckling_reference::Strip t = Reference_Strip(w, E), full = t;
  full.upper = 0.0;
  return std::sqrt(buckling_reference::Buckling_Load(full) / buckling_reference::Buckling_Load(t));
}

std::string Format_Check_Line_For_Test(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

class CalculatedSteppedBuckling : public CalculatedReportTest {
 protected:
  // W3 (EN 1996-1-1 with the German annex, 30 cm, ground 0.50 m below the head, V = 60 kN/m
  // permanent) made h high, h_k = h, the head and foot restrained by the degrees given (%; a
  // cantilever without), the facing `facing` high with an upper wall d_v thick above it.
  Kellerwand* W3(double h, double facing, double d_v, double head = 0.0, double foot = 0.0, bool two_sided = true) {
    Kellerwand* w = Sample("W3");
    if (w == nullptr) return nullptr;
    w->Wandhoehe = h;
    w->Knicklaenge = two_sided ? h : 2.0 * h;
    w->Zweiseitig = two_sided ? 1 : 0;
    w->Lagerungsart = 1;
    w->EinspanngradKopf = head;
    w->EinspanngradFuss = foot;
    w->VerblenderHoehe = facing;
    w->VerblenderDicke = d_v;
    All_Print_Options(w);
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
  // One wall of the sweeps: no wall is declared stable whose upper wall or full-thickness wall
  // fails by hand at any of its points (every force set, h_k for the upper wall, h_ef,d from the
  // exact strip for the full-thickness wall); each part's printed block carries the part's worst
  // utilisation by hand. Counts the wall as failing or stable by hand.
  void Expect_Parts_By_Hand(Kellerwand* w, int* stable, int* failed);
  // The wall of the refused closing (RefusedClosingNamesEveryFailedCheck): W3 2.75 m, the head 50 %,
  // the foot 60 % restrained, an upper wall 1.25 m of 17.5 cm, calcium-silicate units SFK 20 in
  // thin-bed mortar, a variable surcharge of 5 kN/m².
  Kellerwand* Refused_Wall() {
    Kellerwand* w = W3(2.75, 1.50, 17.5, 50.0, 60.0);
    if (w == nullptr) return nullptr;
    MwBemop* o = w->Parameter.Mw;
    o->freie_parameter = 0;
    o->steinsorte = 1;     // Kalksandstein
    o->moertelgruppe = 5;  // DM
    o->sfk = 7;            // SFK 20
    o->steinart = 2;
    Set_Surcharge(w, 0, 3, 0.0, 0.0, -1.0, 5.0);
    return w;
  }
  Material W3_Material(const Kellerwand* w) {
    const MwBemop* o = w->Parameter.Mw;
    EXPECT_DOUBLE_EQ(o->fk, 5.0);
    return {0.85 * 5.0 / 1.5, 1.5, 15.0};
  }
};

// Whether result point p of the run lies in the upper wall (above the step; at the step its upper
// side, the node's first point).
bool In_Upper_Wall(const Kellerwand* w, int p) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const double step = Kellerwand_Stufentiefe(*w);
  if (r.punkt_tiefe[p] < step - 1e-6) return true;
  if (r.punkt_tiefe[p] > step + 1e-6) return false;
  return p + 1 < r.n_punkte && r.mw_punkte[p].knoten_folgt;
}

// The force sets (N, V, M) of point p in the persistent situation with a compression: the six
// extremes and the moments with their other concurrent forces.
std::vector<const double*> Compressive_Sets(const KellerwandErgebnisse& r, int p) {
  const StbSituationErgebnis& g = r.stb_punkte[p].situation[0];
  std::vector<const double*> sets;
  for (const auto& t : g.kraefte)
    if (t[0] < -0.001) sets.push_back(t);
  for (const auto& t : g.begleit)
    if (t[0] < -0.001) sets.push_back(t);
  return sets;
}

// The worst buckling check by hand over the points of one part and every force set of the
// persistent situation (the six extremes and the moments with their other concurrent forces).
struct Worst {
  bool refused = false;
  double U = 0.0;
};
Worst Worst_By_Hand(const Kellerwand* w, bool upper, double h_ef, const Material& m) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  Worst worst;
  // Beyond the slenderness limit (EN 1996-1-1, 5.5.1.4 (2): h_ef/t ≤ 27) the part is refused.
  worst.refused = h_ef / ((upper ? w->VerblenderDicke : w->Wanddicke) / 100.0) > 27.001;
  for (int p = 0; p < r.n_punkte; ++p) {
    if (In_Upper_Wall(w, p) != upper) continue;
    const double d = (upper ? w->VerblenderDicke : w->Wanddicke) / 100.0;
    for (const double* t : Compressive_Sets(r, p)) {
      const Hand x = Buckling_By_Hand(t[0], t[2], d, h_ef, m);
      if (x.refused) worst.refused = true;
      else worst.U = std::max(worst.U, x.U);
    }
  }
  return worst;
}

// The facing 1.25 m high on W3 2.50 m (the step 1.25 m below the head, z = 0.75 m below ground),
// d_v 17.5 cm, head hinged, foot 60 % restrained: the thick wall's moment at the foot is larger than
// the upper wall's, yet the upper wall cannot carry its load: at its worst point Φ_m ≤ 0. The report
// prints the upper wall's block, refused, and the wall is not declared stable. Its printed forces
// give the printed e_m and Φ by hand (λ = 2.50/0.175 = 14.29 ≤ 15: no creep).
TEST_F(CalculatedSteppedBuckling, UpperWallIsCheckedAtItsOwnWorstPoint) {
  Kellerwand* w = W3(2.50, 1.25, 17.5, 0.0, 60.0);
  ASSERT_NE(w, nullptr);
  const Material m = W3_Material(w);
  const std::vector<std::string> lines = Report(w);
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = ");
  ASSERT_NE(upper, nullptr) << Dump(lines);
  EXPECT_TRUE(Contains(upper->lines, "Oberwand d\xCE\\v\xCEr = 17.5 cm: Knickl\x84nge h\xCE\\k\xCEr = 2.50 m")) << Dump(upper->lines);
  const double N = Number_Behind(upper->lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(upper->lines, "M\xCE\\Ed\xCEr = ");
  const Hand x = Buckling_By_Hand(N, M, 0.175, 2.50, m);
  EXPECT_NEAR(Number_Behind(upper->lines, "Schlankheit \xC5 = "), 14.29, 1e-9);
  // Creep is left out up to the material's λ_c = 15 (not 10), and the line says so with its λ_c.
  EXPECT_TRUE(Contains(upper->lines, "Schlankheit \xC5 = 14.29 \xF3 15  \x88  ohne Kriechen")) << Dump(upper->lines);
  EXPECT_NEAR(Number_Behind(upper->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), x.e_m, 0.0006) << Dump(upper->lines);
  EXPECT_NEAR(Number_Behind(upper->lines, "Abminderungsfaktor \xDA = "), x.phi, 0.002) << Dump(upper->lines);
  EXPECT_TRUE(x.refused);
  EXPECT_TRUE(Contains(upper->lines, "\xDA \xF3 0")) << Dump(upper->lines);
  // By hand over every point of the upper wall: refused; the wall is not stable.
  EXPECT_TRUE(Worst_By_Hand(w, true, 2.50, m).refused);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
  EXPECT_TRUE(Contains(closing, "Grund: Knicksicherheitsnachweis der Oberwand bei z = ")) << Dump(closing);
}

// The same wall with the facing 1.50 m high (the step 1.00 m below the head), foot 66 % and 67 %
// restrained: at 67 % the foot's moment passes the step's, which moved the check of the largest
// moment into the thick wall and declared the wall stable; the upper wall fails at its points by
// hand in both, and the report says so in both.
TEST_F(CalculatedSteppedBuckling, UpperWallFailsWhateverPointCarriesTheLargestMoment) {
  for (const double foot : {66.0, 67.0}) {
    SCOPED_TRACE(foot);
    Kellerwand* w = W3(2.50, 1.50, 17.5, 0.0, foot);
    ASSERT_NE(w, nullptr);
    const Material m = W3_Material(w);
    const std::vector<std::string> lines = Report(w);
    EXPECT_TRUE(Worst_By_Hand(w, true, 2.50, m).refused);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = ");
    ASSERT_NE(upper, nullptr) << Dump(lines);
    EXPECT_TRUE(Contains(upper->lines, "\xDA \xF3 0")) << Dump(upper->lines);
    EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit   \xCE_nicht")) << Dump(lines);
  }
}

// W3 made 2.75 m high (ground 0.50 m below the head), V = 200 kN/m, hinged at head and foot, an
// upper wall 1.25 m long of 17.5 cm. The stepped strip hinged at both ends buckles at N_cr from
// k_2·sin k_1a·cos k_2b + k_1·cos k_1a·sin k_2b = 0 (a = 1.25, b = 1.50 m, k_1/k_2 = (30/17.5)^1.5),
// the full-thickness strip at π²EI/h²: r = √(N_cr,full/N_cr) = 1.7284, h_ef,d = 1.7284 · 2.75 =
// 4.75 m. The buckling point in the middle of the backfill (1.63 m below the head, z = 1.13 m) lies
// in the full-thickness wall: λ = 4.75/0.30 = 15.84 > λ_c = 15, so creep counts; with the block's
// N_Ed, M_Ed by hand (see the top) U ≈ 0.53 (with h_k: λ 9.17, U 0.407). The block prints the
// length with both loads; the upper wall's block keeps h_k = 2.75 m.
TEST_F(CalculatedSteppedBuckling, FullThicknessWallTakesTheSteppedStripsEffectiveHeight) {
  Kellerwand* w = W3(2.75, 1.50, 17.5);
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].V = 200.0;
  const Material m = W3_Material(w);
  const std::vector<std::string> lines = Report(w);
  const double r = Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  EXPECT_NEAR(r, 1.7284, 0.0001);
  const double h_ef = r * 2.75;
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* middle = Block_With(blocks, "in Mitte der Ansch\x81tth\x94he (z = 1.13 m)");
  ASSERT_NE(middle, nullptr) << Dump(lines);
  EXPECT_TRUE(Contains(middle->lines, "Wand in voller Dicke d = 30.0 cm: Knickl\x84nge der abgestuften Wand")) << Dump(middle->lines);
  const std::string length = Format_Check_Line_For_Test("%.2lf m", h_ef);
  EXPECT_TRUE(Contains(middle->lines, "0.5\xCEr = " + length)) << Dump(middle->lines);
  EXPECT_NEAR(Number_Behind(middle->lines, "Schlankheit \xC5 = "), 15.84, 1e-9);
  EXPECT_FALSE(Contains(middle->lines, "ohne Kriechen")) << Dump(middle->lines);
  const double N = Number_Behind(middle->lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(middle->lines, "M\xCE\\Ed\xCEr = ");
  const Hand x = Buckling_By_Hand(N, M, 0.30, h_ef, m);
  EXPECT_NEAR(Number_Behind(middle->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), x.e_m, 0.0006);
  EXPECT_NEAR(Number_Behind(middle->lines, "Abminderungsfaktor \xDA = "), x.phi, 0.002);
  EXPECT_NEAR(Number_Behind(middle->lines, "Ausnutzung U = "), x.U, 0.003);
  EXPECT_NEAR(x.U, 0.53, 0.01);
  // The loads printed are the strip's, to the kN/m.
  buckling_reference::Strip t = Reference_Strip(w, w->Ergebnisse.mauerwerk.E), full = t;
  full.upper = 0.0;
  EXPECT_NEAR(w->Ergebnisse.herleitung.knick_N_cr / buckling_reference::Buckling_Load(t), 1.0, 1e-6);
  EXPECT_NEAR(w->Ergebnisse.herleitung.knick_N_cr_voll / buckling_reference::Buckling_Load(full), 1.0, 1e-6);
  const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = ");
  ASSERT_NE(upper, nullptr) << Dump(lines);
  EXPECT_NEAR(Number_Behind(upper->lines, "Schlankheit \xC5 = "), 15.71, 1e-9);  // 2.75/0.175
  EXPECT_FALSE(Contains(upper->lines, "ohne Kriechen")) << Dump(upper->lines);  // 15.71 > 15
}

// An upper wall 1.25 m of 11.5 cm on W3 2.75 m of 30 cm, hinged at both ends: r = 3.10 (exact strip),
// the full-thickness wall's λ = 3.104 · 2.75/0.30 = 28.45 > 27 (EN 1996-1-1, 5.5.1.4 (2)): refused
// in its blocks, naming the full-thickness wall and the stepped wall's length; the upper wall's
// λ = 2.75/0.115 = 23.91 stays within the limit. Not stable.
TEST_F(CalculatedSteppedBuckling, FullThicknessWallBeyondTheLimitByTheSteppedLengthIsRefused) {
  Kellerwand* w = W3(2.75, 1.50, 11.5);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const double r = Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  EXPECT_NEAR(r, 3.10, 0.005);
  const std::string words = "Schlankheit der Wand in voller Dicke \xC5 = h\xCE\\ef\xCEr/d = " +
                            Format_Check_Line_For_Test("%.2lf", r * 2.75 / 0.30) + " > 27, h\xCE\\ef\xCEr = " +
                            Format_Check_Line_For_Test("%.2lf", r * 2.75) + " m aus der Knicklast der abgestuften Wand";
  EXPECT_EQ(Format_Check_Line_For_Test("%.2lf", r * 2.75 / 0.30), "28.45");
  // The refusal said once, in the first block of the full-thickness wall (the middle of the
  // backfill, 1.63 m below the head); its most utilised point's block, refused alike, not again.
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* middle = Block_With(blocks, "in Mitte der Ansch\x81tth\x94he");
  ASSERT_NE(middle, nullptr) << Dump(lines);
  // (the line broken before "der abgestuften Wand")
  EXPECT_TRUE(Contains(middle->lines, words.substr(0, words.rfind(" der ")))) << Dump(middle->lines);
  EXPECT_TRUE(Contains(middle->lines, "der abgestuften Wand (nicht zugelassen)")) << Dump(middle->lines);
  EXPECT_EQ(Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke"), nullptr) << Dump(lines);
  int said = 0;
  for (const Block& b : blocks)
    for (const std::string& l : b.lines) said += l.find(words.substr(0, words.rfind(" der "))) != std::string::npos;
  EXPECT_EQ(said, 1) << Dump(lines);
  const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand");
  ASSERT_NE(upper, nullptr) << Dump(lines);
  EXPECT_NEAR(Number_Behind(upper->lines, "Schlankheit \xC5 = "), 23.91, 1e-9);
  EXPECT_TRUE(Contains(lines, words.substr(0, words.find(",")) + " nicht zugelassen (h\xCE\\ef\xCEr = " +
                                  Format_Check_Line_For_Test("%.2lf", r * 2.75) + " m aus der Knicklast der abgestuften Wand) !"))
      << Dump(lines);
  EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_SCHLANKHEIT_VOLL);
  EXPECT_FALSE(w->Ergebnisse.mw.flags & KW_MW_SCHLANKHEIT);
  EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit   \xCE_nicht")) << Dump(lines);
}

// Both parts beyond the limit: an upper wall 1.25 m of 10 cm on W3 2.75 m of 30 cm, hinged at both
// ends: the upper wall's λ = h_k/d_v = 2.75/0.10 = 27.50 > 27, the full-thickness wall's λ = r ·
// 2.75/0.30 with r of the exact strip (above 3.10, the upper wall thinner than 11.5 cm) beyond it
// too (EN 1996-1-1, 5.5.1.4 (2)). Each part's refusal stands once, in its own part's first block
// (the blocks by their depth: the step 1.25 m below the head, z = 0.75 m below the ground): the
// full-thickness wall's in the middle of the backfill, z = 1.13 m, the upper wall's in the block at
// the given depth z = 0.00 m; neither in a block of the other part, neither again.
TEST_F(CalculatedSteppedBuckling, EachPartBeyondTheLimitSaysSoOnceInItsOwnBlock) {
  Kellerwand* w = W3(2.75, 1.50, 10.0);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const double r = Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  EXPECT_GT(r, 3.10);
  EXPECT_GT(r * 2.75 / 0.30, 27.001);
  const std::string upper_words = "Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 27.50 > 27";
  const std::string full_words = "Schlankheit der Wand in voller Dicke \xC5 = h\xCE\\ef\xCEr/d = " +
                                 Format_Check_Line_For_Test("%.2lf", r * 2.75 / 0.30) + " > 27";
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  std::string headings;
  for (const Block& b : blocks) headings += b.heading + "\n";
  // The first block of each part: one that names its part, else by the depth its heading names.
  const auto in_upper = [](const std::string& heading) {
    if (heading.find("der Oberwand") != std::string::npos) return true;
    if (heading.find("der Wand in voller Dicke") != std::string::npos) return false;
    return Number_Behind({heading}, "z = ") < 0.75;
  };
  const auto first_of = [&](bool upper) {
    for (std::size_t k = 0; k < blocks.size(); ++k)
      if (in_upper(blocks[k].heading) == upper) return static_cast<int>(k);
    return -1;
  };
  for (const auto& [words, upper] : {std::pair{upper_words, true}, std::pair{full_words, false}}) {
    SCOPED_TRACE(upper ? "upper wall" : "full-thickness wall");
    int said = 0, in = -1;
    for (std::size_t k = 0; k < blocks.size(); ++k)
      for (const std::string& l : blocks[k].lines)
        if (l.find(words) != std::string::npos) ++said, in = static_cast<int>(k);
    EXPECT_EQ(said, 1) << headings << Dump(lines);
    EXPECT_EQ(in, first_of(upper)) << headings;
  }
  EXPECT_EQ(first_of(true), 1) << headings;   // the given depth z = 0.00 m
  EXPECT_EQ(first_of(false), 0) << headings;  // the middle of the backfill
  EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_SCHLANKHEIT_VOLL);
  EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit   \xCE_nicht")) << Dump(lines);
}

// Beside a slenderness beyond its limit the closing names every check that failed: DIN 1053-100,
// W3 made 3.00 m high and 36.5 cm thick, V = 150 kN/m, an upper wall 0.30 m of 11.5 cm (the
// facing 2.70 m high): the upper wall's λ = 3.00/0.115 = 26.09 > 25 (DIN 1053-100, 9.7.2: not
// admitted); at the step's upper side (0.30 m below the head, z = −0.20 m) the compression check
// N_Ed = 203.34 kN/m, M_Ed = 5.01 kNm/m: e = 5.01/203.34 = 0.0246 m, Φ = 1 − 2 · 0.0246/0.115 =
// 0.572, N_Rd = Φ · f_d · A = 0.572 · 2.8333 · 1150 / 10 = 186.3 kN/m, U = 1.092 > 1 (DIN
// 1053-100, 9.9.1): named beside the slenderness, as the full-thickness wall's buckling check
// there (Φ = 0.157, U = 1.26).
TEST_F(CalculatedSteppedBuckling, ClosingNamesEveryFailedCheckBesideASlendernessRefusal) {
  Kellerwand* w = Sample_Din_1053("W3");
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 3.00;
  w->Wanddicke = 36.5;
  w->Knicklaenge = 3.00;
  w->Lasten.Wandlast[0].V = 150.0;
  w->VerblenderHoehe = 2.70;
  w->VerblenderDicke = 11.5;
  All_Print_Options(w);
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> point = Section(lines, "Standsicherheitsnachweise bei z = -0.20 m", "\xCEH");
  const double N = Number_Behind(point, "N\xCE\\Ed\xCEr = "), M = Number_Behind(point, "M\xCE\\Ed\xCEr = ");
  const double e = std::max(std::fabs(M / N), 0.05 * 0.115), phi = 1.0 - 2.0 * e / 0.115;
  const double U = std::fabs(N) / (0.1 * phi * 0.85 * 5.0 / 1.5 * 1150.0);
  EXPECT_NEAR(U, 1.092, 0.001);
  EXPECT_NEAR(Number_Behind(point, "aufnehmbare Kraft N\xCE\\Rd\xCEr = "), std::fabs(N) / U, 0.2) << Dump(point);  // (M printed to 0.01)
  EXPECT_TRUE(Contains(lines, "Ausnutzung U = 1.092 > 1")) << Dump(point);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_TRUE(Contains(closing, "(Schlankheit der Oberwand \xC5 = h\xCE\\k\xCEr/d\xCE\\v\xCEr = 26.09 > 25)")) << Dump(closing);
  // (at the step's upper side: the upper wall's, as its block names it)
  EXPECT_TRUE(Contains(closing, "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung der Oberwand bei z = -0.20 m nicht erf\x81llt"))
      << Dump(closing);
  EXPECT_TRUE(Contains(closing, "Grund: Knicksicherheitsnachweis der Wand in voller Dicke bei z = -0.20 m nicht erf\x81llt"))
      << Dump(closing);
}

// Where a part fails without a ratio (Φ_m ≤ 0) at several points and under several force sets,
// its block shows where it fails most: at the point and under the set of the smallest Φ_m (of
// equal Φ_m, where 2e_m/d > 1 leaves Φ_m = −0.024·λ for every set, the larger e_m/d). W3 2.50 m,
// head hinged, the facing 1.25 m high with an upper wall of 17.5 cm, V = 60 kN/m, the foot 0 to 100 %
// restrained. By hand (see the top) over every point of the part and every force set of the
// persistent situation: the smallest Φ_m; the block's printed Φ is that one, and the point it
// stands at gives it. At 60 %: not the first failing set at 0.47 m (N 63.19, M 4.14, Φ −0.129) but
// the step's upper side at 0.75 m, N 64.28, M 4.89: e_m = 4.89/64.28 + 2.50/450 = 0.0817, Φ_m =
// 1.14 · (1 − 2 · 0.0817/0.175) − 0.024 · 14.29 = −0.266; the closing names it there.
TEST_F(CalculatedSteppedBuckling, EachPartShowsWhereItFailsMost) {
  int refused_parts = 0;
  for (int foot = 0; foot <= 100; foot += 10) {
    SCOPED_TRACE(testing::Message() << "foot " << foot << " %");
    Kellerwand* w = W3(2.50, 1.25, 17.5, 0.0, foot);
    ASSERT_NE(w, nullptr);
    const Material m = W3_Material(w);
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const double h_ef_full = 2.50 * Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
    const std::vector<Block> blocks = Buckling_Blocks(lines);
    for (const bool upper : {true, false}) {
      SCOPED_TRACE(upper ? "upper wall" : "full-thickness wall");
      const double d = (upper ? w->VerblenderDicke : w->Wanddicke) / 100.0, h_ef = upper ? 2.50 : h_ef_full;
      // The smallest Φ of the refused sets by hand at each point of the part.
      std::vector<double> phi(r.n_punkte, NAN);
      double least = NAN;
      for (int p = 0; p < r.n_punkte; ++p) {
        if (In_Upper_Wall(w, p) != upper) continue;
        for (const double* t : Compressive_Sets(r, p)) {
          const Hand x = Buckling_By_Hand(t[0], t[2], d, h_ef, m);
          if (x.refused && !(x.phi >= phi[p])) phi[p] = x.phi;
        }
        if (!std::isnan(phi[p]) && !(phi[p] >= least)) least = phi[p];
      }
      if (std::isnan(least)) continue;  // the part holds a ratio everywhere
      ++refused_parts;
      const Block* b = Block_With(blocks, upper ? "der Oberwand" : "der Wand in voller Dicke");
      ASSERT_NE(b, nullptr) << Dump(lines);
      EXPECT_TRUE(Contains(b->lines, "\xDA \xF3 0")) << Dump(b->lines);
      EXPECT_NEAR(Number_Behind(b->lines, "Abminderungsfaktor \xDA = "), least, 0.0006) << Dump(b->lines);
      // The point it stands at (its depth below the ground, 0.50 m below the head) gives that Φ.
      const double z = Number_Behind({b->heading}, "z = ");
      double at = NAN;
      for (int p = 0; p < r.n_punkte; ++p)
        if (!std::isnan(phi[p]) && std::fabs(r.punkt_tiefe[p] - 0.50 - z) < 0.005 && !(phi[p] >= at)) at = phi[p];
      EXPECT_NEAR(at, least, 1e-9) << b->heading;
      if (foot == 60 && upper) {
        EXPECT_NE(b->heading.find("bei z = 0.75 m"), std::string::npos) << b->heading;
        EXPECT_NEAR(least, -0.266, 0.001);
        EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Knicksicherheitsnachweis der Oberwand bei z = 0.75 m nicht"))
            << Dump(Closing_Lines(lines));
      }
    }
  }
  EXPECT_GT(refused_parts, 5);
}

// A refused closing names every check that failed, each kind and each part once, where it fails
// most, at a printed block that shows it: W3 2.75 m (EN 1996-1-1 with the German annex),
// calcium-silicate units SFK 20 in thin-bed mortar (λ_c = 12, φ∞ = 1.5: DIN EN 1996-1-1/NA), a
// surcharge of 5 kN/m², V = 60 kN/m, an upper wall 1.25 m of 17.5 cm, the head 50 %, the foot 60 %
// restrained. By hand:
// - the section at the step's upper side (z = 0.75 m, in the upper wall): e = 6.94/64.57 = 0.1075 m,
//   Φ = 1 − 2 · 0.1075/0.175 = −0.228 ≤ 0 (EN 1996-1-1, 6.1.2.2 (6.4)), the smallest Φ of the
//   compression table (at z = 0.56 m, the first refused from the head down, e = 6.00/63.76 =
//   0.0941 m, Φ = −0.076): the point of the largest compression utilisation; its plate shear there
//   finds no compressed area (e = 0.107 m > d_v/2: A_c ≤ 0), the largest e/d of the shear's
//   refusals;
// - the upper wall's buckling at the step's upper side (z = 0.75 m): N = 64.57, M = 6.94, λ = 2.75/
//   0.175 = 15.71: e_m = 6.94/64.57 + 2.75/450 = 0.1136 > d_v/2: Φ_m = −0.024 · 15.71 = −0.377;
// - the full-thickness wall at the foot (z = 2.25 m), h_ef,d = 4.14 m from the exact strip on the
//   wall's springs, λ = 13.80 > 12: e_m = 7.55/76.02 + 4.14/450 = 0.1085, creep 0.002 · 1.5 · 4.14 ·
//   √(0.1085/0.30) = 0.0075, e_m = 0.1160, Φ_m = 1.14 · (1 − 2 · 0.1160/0.30) − 0.024 · 13.80 = −0.073.
// The closing: the compression and the shear at 0.75 m (before: at 0.56 m, the first refused point,
// whose block was headed "maximale Druckausnutzung"), the upper wall's and the full-thickness
// wall's buckling, each by its part; the checks at the step's upper side by the upper wall's, as
// their block names it.
TEST_F(CalculatedSteppedBuckling, RefusedClosingNamesEveryFailedCheck) {
  Kellerwand* w = Refused_Wall();
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const Material m{0.85 * 10.51 / 1.5, 1.5, 12.0};  // f_k = 10.51 N/mm² as printed (its table is tested apart)
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* upper = Block_With(blocks, "Knicksicherheitsnachweis der Oberwand bei z = 0.75 m");
  const Block* full = Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 2.25 m");
  ASSERT_NE(upper, nullptr) << Dump(lines);
  ASSERT_NE(full, nullptr) << Dump(lines);
  const double h_ef = 2.75 * Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  EXPECT_NEAR(h_ef, 4.14, 0.005);
  for (const auto& [b, d, length, phi] : {std::tuple{upper, 0.175, 2.75, -0.377}, std::tuple{full, 0.30, h_ef, -0.073}}) {
    const double N = Number_Behind(b->lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(b->lines, "M\xCE\\Ed\xCEr = ");
    const Hand x = Buckling_By_Hand(N, M, d, length, m);
    EXPECT_TRUE(x.refused);
    EXPECT_NEAR(x.phi, phi, 0.001);
    EXPECT_NEAR(Number_Behind(b->lines, "Abminderungsfaktor \xDA = "), x.phi, 0.0006) << Dump(b->lines);
    EXPECT_NEAR(Number_Behind(b->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), x.e_m, 0.0006) << Dump(b->lines);
  }
  // The section's block where it fails most: its Φ by hand from its printed forces on d_v, the
  // smallest of the compression table.
  const std::vector<std::string> section = Section(
      lines, "Standsicherheitsnachweise bei z = 0.75 m (maximale Druckausnutzung)", "Standsicherheitsnachweise bei z = 0.00 m");
  const double N = Number_Behind(section, "N\xCE\\Ed\xCEr = "), M = Number_Behind(section, "M\xCE\\Ed\xCEr = ");
  EXPECT_NEAR(1.0 - 2.0 * std::fabs(M / N) / 0.175, -0.228, 0.001) << Dump(section);
  EXPECT_TRUE(Contains(section, "Abminderungsfaktor \xDA = -0.228")) << Dump(section);
  EXPECT_TRUE(Contains(section, "(\xCEHA\xCE\\c\xCEr \xF3 0\xCEr)")) << Dump(section);
  // At the step each check names the part whose side it shows: the upper wall's, for compression,
  // shear and the planned eccentricity alike.
  EXPECT_EQ(std::count(section.begin(), section.end(), "    Oberwand d\xCE\\v\xCEr = 17.5 cm"), 2) << Dump(section);
  EXPECT_EQ(std::count(section.begin(), section.end(), "  Oberwand d\xCE\\v\xCEr = 17.5 cm"), 1) << Dump(section);
  double least = 1.0;
  const std::vector<std::vector<double>> table =
      Table_Rows(lines, "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung");
  ASSERT_GT(table.size(), 20u) << Dump(lines);
  for (const std::vector<double>& row : table) least = std::min(least, row[row.size() - 2]);
  EXPECT_DOUBLE_EQ(least, -0.228);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("(maximale Druckausnutzung)") != std::string::npos; }),
            1)
      << Dump(lines);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  const std::vector<std::string> reasons = {
      "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung der Oberwand bei z = 0.75 m nicht "
      "erf\x81llt",
      "Grund: Nachweis f\x81r Schubbeanspruchung der Oberwand bei z = 0.75 m nicht erf\x81llt",
      "Grund: Knicksicherheitsnachweis der Oberwand bei z = 0.75 m nicht erf\x81llt",
      "Grund: Knicksicherheitsnachweis der Wand in voller Dicke bei z = 2.25 m nicht erf\x81llt"};
  auto at = closing.begin();
  for (const std::string& r : reasons) {
    const auto next = std::find(at, closing.end(), r);
    EXPECT_NE(next, closing.end()) << r << Dump(closing);
    if (next != closing.end()) at = next + 1;
  }
  int stability_reasons = 0;
  for (const std::string& l : closing)
    stability_reasons += l.rfind("Grund: ", 0) == 0 && l.find("planm\x84\xE1igen") == std::string::npos;
  EXPECT_EQ(stability_reasons, 4) << Dump(closing);
  // Each shown where it is named: no block of its own is needed.
  EXPECT_FALSE(Contains(lines, "Ma\xE1gebender Nachweis")) << Dump(lines);
}

// The same wall with its check point of the largest compression utilisation not printed (the print
// switch "Wandmitte" off): the compression, the plate shear and the planned eccentricity, which fail
// most at the step's upper side (z = 0.75 m), are shown where the closing names them, in one block
// of that depth (a heading for each would repeat the depth three times over), each naming the upper
// wall's part as the check point did, and the closing names each by that part. By hand, with the
// blocks' printed forces on d_v = 0.175 m:
// - compression: e = 6.94/64.57 = 0.1075 m, Φ = 1 − 2 · 0.1075/0.175 = −0.228 ≤ 0 (EN 1996-1-1,
//   6.1.2.2 (6.4)), refused;
// - plate shear: e = 0.1075 m ≥ d_v/2 = 0.0875 m, t_c,lin = 1.5 · (t − 2e) ≤ 0 (DIN EN 1996-1-1/NA,
//   NCI zu 6.2): A_c ≤ 0, refused;
// - planned eccentricity: e_k = 5.44/64.39 = 0.0845 m > d_v/3 = 0.0583 m, U_k = 0.0845/0.0583 =
//   1.449 (DIN EN 1996-1-1/NA, NCI zu 6.1.2.1).
TEST_F(CalculatedSteppedBuckling, GoverningBlocksAtTheStepNameTheirPart) {
  Kellerwand* w = Refused_Wall();
  ASSERT_NE(w, nullptr);
  w->Druck.Druck_Wandmitte = 0;
  const std::vector<std::string> lines = Report(w);
  EXPECT_FALSE(Contains(lines, "(maximale Druckausnutzung)")) << Dump(lines);
  // The closing's blocks at 0.75 m, each up to the next heading.
  std::vector<std::vector<std::string>> blocks;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.rfind("\xCEH", 0) == 0 || l.find("Grenzlastnachweis f\x81r Kellerw") != std::string::npos) {
      in = l.find("Ma\xE1gebender Nachweis bei z = 0.75 m (nicht erf\x81llt)") != std::string::npos;
      if (in) blocks.push_back({});
      continue;
    }
    if (in) blocks.back().push_back(l);
  }
  ASSERT_EQ(blocks.size(), 1u) << Dump(lines);
  const std::vector<std::string>& at_step = blocks[0];
  // Each check from its own heading on (the eccentricity's at the block's margin).
  const auto block = [&](const std::string& check, const std::string& next) {
    return Section(at_step, check, next.empty() ? "\x01" : next);
  };
  const std::vector<std::string> compression =
      block("Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung", "Nachweis f\x81r Schubbeanspruchung");
  const std::vector<std::string> shear =
      block("Nachweis f\x81r Schubbeanspruchung (Plattenschub)", "Nachweis der planm\x84\xE1igen");
  const std::vector<std::string> eccentricity = block("Nachweis der planm\x84\xE1igen Exzentrizit\x84ten", "");
  EXPECT_EQ(at_step.size(), compression.size() + shear.size() + eccentricity.size() + 3) << Dump(at_step);
  for (const auto& [b, part] : {std::pair{&compression, "    Oberwand d\xCE\\v\xCEr = 17.5 cm"},
                                std::pair{&shear, "    Oberwand d\xCE\\v\xCEr = 17.5 cm"},
                                std::pair{&eccentricity, "  Oberwand d\xCE\\v\xCEr = 17.5 cm"}}) {
    ASSERT_GE(b->size(), 1u) << Dump(lines);
    EXPECT_EQ((*b)[0], part) << Dump(*b);
  }
  const double N = Number_Behind(compression, "N\xCE\\Ed\xCEr = "),
               M = Number_Behind(compression, "M\xCE\\Ed\xCEr = ");
  EXPECT_NEAR(1.0 - 2.0 * std::fabs(M / N) / 0.175, -0.228, 0.001) << Dump(compression);
  EXPECT_TRUE(Contains(compression, "Abminderungsfaktor \xDA = -0.228 (\xCEH\xDA \xF3 0\xCEr)"))
      << Dump(compression);
  EXPECT_GE(std::fabs(Number_Behind(shear, "M\xCE\\Ed\xCEr = ") / Number_Behind(shear, "N\xCE\\Ed\xCEr = ")),
            0.175 / 2.0)
      << Dump(shear);
  EXPECT_TRUE(Contains(shear, "(\xCEHA\xCE\\c\xCEr \xF3 0\xCEr)")) << Dump(shear);
  const double e_k = std::fabs(Number_Behind(eccentricity, "M\xCE\\Ek\xCEr = ") /
                               Number_Behind(eccentricity, "N\xCE\\Ek\xCEr = "));
  EXPECT_NEAR(e_k / (0.175 / 3.0), 1.449, 0.002) << Dump(eccentricity);
  EXPECT_NEAR(Number_Behind(eccentricity, "/ (d/3) = "), 1.449, 1e-9) << Dump(eccentricity);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  for (const char* reason :
       {"Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung der Oberwand bei z = 0.75 m nicht "
        "erf\x81llt",
        "Grund: Nachweis f\x81r Schubbeanspruchung der Oberwand bei z = 0.75 m nicht erf\x81llt",
        "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten der Oberwand bei z = 0.75 m nicht erf\x81llt"})
    EXPECT_NE(std::find(closing.begin(), closing.end(), reason), closing.end()) << reason << Dump(closing);
}

// The thickness the report takes at every point (for e/d, and the part a check at the step names):
// the upper wall's d_v above the step and at its upper side, d at its lower side and below, as the
// points lie (W3 2.50 m, the step 1.25 m below the head, d_v = 17.5 cm on 30 cm).
TEST_F(CalculatedSteppedBuckling, TheReportTakesEachPointsThickness) {
  Kellerwand* w = W3(2.50, 1.25, 17.5, 0.0, 60.0);
  ASSERT_NE(w, nullptr);
  Report(w);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  int upper = 0, full = 0;
  for (int p = 0; p < r.n_punkte; ++p) {
    const bool oben = In_Upper_Wall(w, p);
    EXPECT_EQ(Kellerwand_Dicke_Am_Punkt(*w, p), oben ? 17.5 : 30.0) << p << " at " << r.punkt_tiefe[p];
    (oben ? upper : full) += 1;
  }
  EXPECT_GT(upper, 5);
  EXPECT_GT(full, 5);
}

// A part's buckling check is named where the part fails most, not at the first of its blocks:
// DIN 1053-100, W3 2.75 m of 36.5 cm (h_k = 2.75 m), V = 40 kN/m, an upper wall 1.25 m of 17.5 cm.
// The full-thickness wall takes h_ef,d = 2.75 · (25120/4938)^0.5 = 6.20 m of the stepped strip
// (printed), λ = 6.20/0.365 = 16.99 > 15: creep counts (φ∞ = 1.5). With each block's printed
// forces (DIN 1053-100, 9.9.2; as the top):
//   in the middle of the backfill (z = 1.13 m): N = 47.18, M = 6.66: e_m = 0.1412 + 6.20/450 =
//   0.1549, creep 0.002 · 1.5 · 6.20 · √(0.1549/0.365) = 0.0121, e_m = 0.167, Φ = 1.14 · (1 − 2 ·
//   0.167/0.365) − 0.024 · 16.99 = −0.311;
//   the part's worst point (z = 1.22 m): N = 47.95, M = 6.80: e_m = 0.1418 + 0.0138 + 0.0121 =
//   0.168, Φ = 1.14 · (1 − 2 · 0.168/0.365) − 0.408 = −0.316, the smaller.
// The closing names the full-thickness wall at 1.22 m (before: at 1.13 m, its first block printed).
TEST_F(CalculatedSteppedBuckling, ClosingNamesEachPartWhereItFailsMost) {
  Kellerwand* w = Sample_Din_1053("W3");
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 2.75;
  w->Knicklaenge = 2.75;
  w->Wanddicke = 36.5;
  w->VerblenderHoehe = 1.50;
  w->VerblenderDicke = 17.5;
  w->Lasten.Wandlast[0].V = 40.0;
  All_Print_Options(w);
  const Material m = W3_Material(w);
  const std::vector<std::string> lines = Report(w);
  const double h_ef = 2.75 * Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  EXPECT_NEAR(h_ef, 6.20, 0.005);
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const Block* middle = Block_With(blocks, "in Mitte der Ansch\x81tth\x94he (z = 1.13 m)");
  const Block* worst = Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 1.22 m (gr\x94\xE1te Ausnutzung)");
  ASSERT_NE(middle, nullptr) << Dump(lines);
  ASSERT_NE(worst, nullptr) << Dump(lines);
  for (const auto& [b, phi] : {std::pair{middle, -0.311}, std::pair{worst, -0.316}}) {
    EXPECT_TRUE(Contains(b->lines, "Wand in voller Dicke d = 36.5 cm")) << Dump(b->lines);
    const double N = Number_Behind(b->lines, "N\xCE\\Ed\xCEr = "), M = Number_Behind(b->lines, "M\xCE\\Ed\xCEr = ");
    const Hand x = Buckling_By_Hand(N, M, 0.365, h_ef, m);
    EXPECT_TRUE(x.refused);
    EXPECT_NEAR(x.phi, phi, 0.0015);
    EXPECT_NEAR(Number_Behind(b->lines, "Abminderungsfaktor \xDA = "), phi, 1e-9) << Dump(b->lines);
    EXPECT_NEAR(Number_Behind(b->lines, "Gesamtausmitte e\xCE\\m\xCEr = "), x.e_m, 0.0006) << Dump(b->lines);
  }
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_TRUE(Contains(closing, "Grund: Knicksicherheitsnachweis der Wand in voller Dicke bei z = 1.22 m nicht erf\x81llt"))
      << Dump(closing);
  EXPECT_FALSE(Contains(closing, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 1.13 m")) << Dump(closing);
  EXPECT_TRUE(Contains(closing, "Standsicherheit   \xCE_nicht")) << Dump(closing);
}

// The full-thickness wall's block prints its effective height with the two buckling loads it is
// taken from, h_ef,d = h_k · (N_cr,d / N_cr)^0.5, each load to four digits at least and its whole
// part in full: h_k times the root of the printed loads' quotient gives the printed h_ef within
// 0.5 % (h_k and h_ef printed to the centimetre), and each printed load is the exact strip's
// (buckling_reference.h) to its digits. Before, the loads were printed without decimals: an upper
// wall of 1.5 cm on W3 4.00 m of 30 cm hinged at head and foot, the facing 2.00 m, printed "4.00 ·
// (6593 / 1)^0.5 = 277.02 m" (324.7 m from the printed numbers). Over upper walls of 1 to 30 cm on
// walls of 11.5 to 49 cm (each from its thinnest admitted, d/20 and 1 cm at least, to below d): the
// two-sided W3 4.00 m high with its facing 2.00 m high, and W3 2.50 m as a cantilever (h_k = 5.00
// m) with its facing 0.011 m (the upper wall nearly all the wall) and 1.25 m high.
TEST_F(CalculatedSteppedBuckling, PrintedBucklingLoadsGiveThePrintedEffectiveHeight) {
  const std::string formula = "(N\xCE\\cr,d\xCEr / N\xCE\\cr\xCEr)\xCE/0.5\xCEr = ";
  // A printed load, checked against the exact one: within half a unit of its last digit (the
  // exact strip's and the run's loads agree to 1e-6), which is a unit of the fourth digit or finer
  // (its trailing zeros left off: 1.1 for 1.100); from 1000 on its whole part alone.
  const auto load = [](const std::string& text, double exact) {
    const std::size_t point = text.find('.');
    const double value = std::strtod(text.c_str(), nullptr);
    const double unit = std::pow(10.0, -static_cast<double>(point == std::string::npos ? 0 : text.size() - point - 1));
    EXPECT_LE(std::fabs(value - exact), 0.5 * unit + 2e-6 * exact) << text << " for " << exact;
    EXPECT_LE(std::fabs(value - exact), 0.5 * std::pow(10.0, std::floor(std::log10(exact)) - 3) + 2e-6 * exact)
        << text << " for " << exact;
    if (exact >= 1000.0) {
      EXPECT_EQ(point, std::string::npos) << text;
    }
    return value;
  };
  struct Shape {
    const char* name;
    double h, facing;
    bool two_sided;
  };
  const Shape shapes[] = {{"W3 4.00 m two-sided, facing 2.00 m", 4.00, 2.00, true},
                          {"W3 2.50 m cantilever, facing 0.011 m", 2.50, 0.011, false},
                          {"W3 2.50 m cantilever, facing 1.25 m", 2.50, 1.25, false}};
  int walls = 0;
  double smallest = 1e300, largest = 0.0;
  for (const Shape& shape : shapes)
    for (const double d : {11.5, 17.5, 24.0, 30.0, 36.5, 49.0})
      for (const double d_v : {1.0, 1.5, 2.5, 5.0, 8.0, 11.5, 15.0, 17.5, 20.0, 24.0, 30.0}) {
        if (!(d_v < d) || !Oberwand_Dick_Genug(d, d_v)) continue;
        SCOPED_TRACE(testing::Message() << shape.name << ", d " << d << " cm, d_v " << d_v << " cm");
        Kellerwand* w = W3(shape.h, shape.facing, d_v, 0.0, 0.0, shape.two_sided);
        ASSERT_NE(w, nullptr);
        w->Wanddicke = d;
        const std::vector<std::string> lines = Report(w);
        ASSERT_TRUE(Kellerwand_Oberwand(*w));
        ++walls;
        // The exact loads of the strip stepped and in full thickness.
        buckling_reference::Strip t = Reference_Strip(w, w->Ergebnisse.mauerwerk.E), full = t;
        full.upper = 0.0;
        const double N_cr = buckling_reference::Buckling_Load(t), N_cr_d = buckling_reference::Buckling_Load(full);
        smallest = std::min(smallest, N_cr);
        largest = std::max(largest, N_cr_d);
        int printed = 0;
        for (const std::string& l : lines) {
          const std::size_t at = l.find(formula);
          if (at == std::string::npos) continue;
          ++printed;
          // "h_k╬/.╬r(N_cr,d / N_cr)╬/0.5╬r = h_ef m"
          const std::string x = l.substr(at + formula.size());
          const std::size_t open = x.find('('), slash = x.find(" / "), close = x.find(')');
          ASSERT_TRUE(open != std::string::npos && slash != std::string::npos && close != std::string::npos) << l;
          const double h_k = std::strtod(x.c_str(), nullptr);
          const double a = load(x.substr(open + 1, slash - open - 1), N_cr_d);
          const double b = load(x.substr(slash + 3, close - slash - 3), N_cr);
          const std::size_t eq = x.find("= ", close);
          ASSERT_NE(eq, std::string::npos) << l;
          const double h_ef = std::strtod(x.c_str() + eq + 2, nullptr);
          EXPECT_NEAR(h_k, shape.two_sided ? shape.h : 2.0 * shape.h, 1e-9) << l;
          ASSERT_GT(b, 0.0) << l;
          EXPECT_NEAR(h_k * std::sqrt(a / b) / h_ef, 1.0, 0.005) << l;
        }
        EXPECT_GT(printed, 0) << Dump(lines);
      }
  // (the loads range from below 1 kN/m to above 10000 kN/m)
  EXPECT_EQ(walls, 3 * 47);
  EXPECT_LT(smallest, 1.0);
  EXPECT_GT(largest, 10000.0);
}

// The sweep: W3 2.50 m with facings 1.00 to 1.90 m, d_v 11.5 and 17.5 cm, the head hinged or 50 %
// restrained, the foot 0 to 100 %, V = 60 kN/m: thin upper walls, where the upper wall governs.
TEST_F(CalculatedSteppedBuckling, NoWallIsStableWhosePartFailsAtAnyPoint) {
  int stable = 0, failed = 0;
  for (const double facing : {1.00, 1.25, 1.50, 1.70, 1.90})
    for (const double d_v : {11.5, 17.5})
      for (const double head : {0.0, 50.0})
        for (const double foot : {0.0, 30.0, 60.0, 66.0, 67.0, 100.0}) {
          SCOPED_TRACE(testing::Message() << "facing " << facing << ", d_v " << d_v << ", head " << head << " %, foot "
                                          << foot << " %");
          Kellerwand* w = W3(2.50, facing, d_v, head, foot);
          ASSERT_NE(w, nullptr);
          Expect_Parts_By_Hand(w, &stable, &failed);
        }
  // (both verdicts occur in the sweep)
  EXPECT_GT(stable, 0);
  EXPECT_GT(failed, 0);
}

// The sweep where the full-thickness wall governs: upper walls near d (25 and 29 cm on 30 cm),
// short and long, a restrained foot, high head loads V = 300 and 450 kN/m and a surcharge of 30
// kN/m² (variable, unbounded). The full-thickness wall can fail between the special points: W3
// (EN 1996-1-1 with the German annex), the facing 2.20 m high (an upper wall 0.30 m long of 29 cm),
// head hinged, foot fully restrained, V = 450 kN/m: at z = 2.00 m, h_ef,d = 2.50 · (34526 /
// 34440)^0.5 = 2.50 m, N_Ed = 632.70, M_Ed = 17.44: e_m = 17.44/632.70 + 2.50/450 = 0.0331 m,
// Φ_m = 1.14 · (1 − 2 · 0.0331/0.30) − 0.024 · 8.34 = 0.688, N_Rd = 0.688 · 0.30 · 2833 = 584.8 kN/m
// < 632.70: U = 1.082, not stable.
TEST_F(CalculatedSteppedBuckling, NoWallIsStableWhoseFullThicknessWallFailsAtAnyPoint) {
  int stable = 0, failed = 0;
  for (const double facing : {1.25, 2.20})
    for (const double d_v : {25.0, 29.0})
      for (const double head : {0.0, 50.0})
        for (const double foot : {60.0, 100.0})
          for (const double V : {300.0, 450.0}) {
            SCOPED_TRACE(testing::Message() << "facing " << facing << ", d_v " << d_v << ", head " << head
                                            << " %, foot " << foot << " %, V " << V);
            Kellerwand* w = W3(2.50, facing, d_v, head, foot);
            ASSERT_NE(w, nullptr);
            w->Lasten.Wandlast[0].V = V;
            Set_Surcharge(w, 0, 3, 0.0, 0.0, -1.0, 30.0);
            Expect_Parts_By_Hand(w, &stable, &failed);
            if (facing == 2.20 && d_v == 29.0 && head == 0.0 && foot == 100.0 && V == 450.0) {
              const std::vector<std::string> lines = Report(w);
              const std::vector<Block> blocks = Buckling_Blocks(lines);
              const Block* b = Block_With(blocks, "Knicksicherheitsnachweis der Wand in voller Dicke bei z = 2.00 m");
              ASSERT_NE(b, nullptr) << Dump(lines);
              const double h_ef = 2.50 * Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
              const Hand x = Buckling_By_Hand(Number_Behind(b->lines, "N\xCE\\Ed\xCEr = "),
                                              Number_Behind(b->lines, "M\xCE\\Ed\xCEr = "), 0.30, h_ef, W3_Material(w));
              EXPECT_NEAR(x.e_m, 0.0331, 0.0001);
              EXPECT_NEAR(x.phi, 0.688, 0.001);
              EXPECT_NEAR(x.U, 1.082, 0.002);
              EXPECT_TRUE(Contains(b->lines, "Ausnutzung U = 1.082 > 1  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!")) << Dump(b->lines);
              EXPECT_TRUE(Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit   \xCE_nicht")) << Dump(lines);
            }
          }
  EXPECT_GT(stable, 0);
  EXPECT_GT(failed, 0);
}

void CalculatedSteppedBuckling::Expect_Parts_By_Hand(Kellerwand* w, int* stable, int* failed) {
  const Material m = W3_Material(w);
  const std::vector<std::string> lines = Report(w);
  const double h_ef = 2.50 * Full_Thickness_Factor(w, w->Ergebnisse.mauerwerk.E);
  const Worst upper = Worst_By_Hand(w, true, 2.50, m), full = Worst_By_Hand(w, false, h_ef, m);
  const bool fails = upper.refused || upper.U > 1.001 || full.refused || full.U > 1.001;
  const bool declared = Contains(Unfolded(Closing_Lines(lines)), "Standsicherheit gew\x84hrleistet");
  if (fails) {
    EXPECT_FALSE(declared) << Dump(Closing_Lines(lines));
    ++*failed;
  } else {
    ++*stable;
  }
  // Each part's worst by hand in its block: refused (Φ ≤ 0, or beyond the slenderness limit, said
  // in the part's first block), beyond 10, or the utilisation itself. A closing that names the
  // part's buckling check names it at that block's depth, where the part fails most (not at
  // another block of the part, the middle of the backfill's).
  const std::vector<Block> blocks = Buckling_Blocks(lines);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  for (const auto& [part, worst] : {std::pair{"der Oberwand", upper}, std::pair{"der Wand in voller Dicke", full}}) {
    const Block* b = Block_With(blocks, part);
    const std::string reason = std::string("Grund: Knicksicherheitsnachweis ") + part + " bei z = ";
    for (const std::string& l : closing)
      if (l.rfind(reason, 0) == 0 && l.find("(Schlankheit") == std::string::npos) {
        ASSERT_NE(b, nullptr) << Dump(lines);
        EXPECT_NEAR(Number_Behind({l}, " bei z = "), Number_Behind({b->heading}, "z = "), 1e-9) << l << "\n" << b->heading;
      }
    if (worst.refused) {
      const std::string said = std::string(part) == "der Oberwand" ? "Schlankheit der Oberwand" : "Schlankheit der Wand in voller Dicke";
      bool refused = false;
      for (const Block& x : blocks) refused = refused || Contains(x.lines, said);
      EXPECT_TRUE(refused || (b != nullptr && Contains(b->lines, "\xDA \xF3 0"))) << Dump(lines);
      continue;
    }
    ASSERT_NE(b, nullptr) << Dump(lines);
    if (worst.U >= 10.0) {
      EXPECT_TRUE(Contains(b->lines, "Ausnutzung U > 10")) << Dump(b->lines);
    } else {
      EXPECT_NEAR(Number_Behind(b->lines, "Ausnutzung U = "), worst.U, 0.0015) << Dump(b->lines);
    }
  }
}

}  // namespace
