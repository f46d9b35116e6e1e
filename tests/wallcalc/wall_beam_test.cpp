// The wall strip through the real beam analysis: x from the head down, earth pressure in +z.
// Hand values (beam tables, triangular load q(x) = q x / L growing towards the foot, L = h):
//   pinned head and foot:  R_head = qL/6, R_foot = qL/3, M_max = qL²/(9√3) at x = L/√3;
//   pinned head, clamped foot: R_head = qL/10, R_foot = 2qL/5, M_foot = −qL²/15.
// The wall's support values are the reactions the wall puts on its supports (H = −R_z of the
// analysis), so earth pressure gives positive H; internal moments in the beam's convention
// (span positive, clamp negative).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "base/memory_run_files.h"
#include "earth/component_method.h"
#include "earth/pressure_components.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"
#include "wall_run_fixture.h"
#include "extremes/app_result_block.h"
#include "wallcalc/extreme_packing.h"
#include "wallcalc/stepped_wall_hand.h"
#include "wallcalc/wall_run.h"

namespace {

using wall_test::Row;
using wall_test::WallRun;

// K_agh of φ' = 30°, δ = 20°, vertical wall, level ground (Coulomb, DIN 4085):
//   K_a = cos²φ / (cos δ [1 + √(sin(φ+δ) sin φ / cos δ)]²) = 0.75 / (0.93969 · 1.63841²) = 0.297314
//   K_agh = K_a cos δ = 0.279384;  e_h(3 m) = 18 · 3 · 0.279384 = 15.0867 kN/m²
constexpr double Q = 15.0867;
constexpr double H = 3.0;

TEST(WallEarthPressure, OneLayerFullyActiveGivesTheCoulombOrdinate) {
  Reset_Erddruck_Verfahren();
  Set_Erddruck_Verfahren2021();
  Bodenprofil p{};
  ErddruckParameter par{};
  Init_Bodenprofil(&p, 2, 1, 1, nullptr);
  Init_ErddruckParameter(&par, nullptr);
  p.aktivanteil = 1.0;
  p.mindesterddruck = 0.0;
  p.verdichtungserddruck = 0.0;
  p.wasserstand = H + 1.0;
  p.schichten[0].dicke = H;
  p.schichten[0].phi = 30.0;
  p.schichten[0].gamma = 18.0;
  p.schichten[0].delta = 20.0;
  par.oben = 0.0;
  par.fuss = H;
  ErddruckBand* rows = nullptr;
  const int n = Calc_Erddruck_Anteile(1, 0, &p, &par, nullptr, nullptr, &rows);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(rows[0].e_h[0], 0.0, 1e-9);
  EXPECT_NEAR(rows[n - 1].e_h[1], Q, 0.005);
  // e_v = e_h tan δ = 15.088 · 0.36397 = 5.492
  EXPECT_NEAR(rows[n - 1].e_v[1], Q * std::tan(20.0 * M_PI / 180.0), 0.005);
  Free_Bodenprofil(&p);
  Reset_ErddruckAnteile();
  Reset_Erddruck_Verfahren();
  Release_Erddruck_Arbeitsbereich();
}

class WallBeam : public WallRun {
 protected:
  // Earth pressure 0 → Q over the whole wall (the wall head at ground level).
  void Earth() { staendig = {Row(0.0, H, 0.0, Q)}; }
};

int schnitt_runs = 0, lager_runs = 0;
int Count_Schnitt() { return ++schnitt_runs; }
int Count_Lager() { return ++lager_runs; }

TEST_F(WallBeam, PinnedHeadAndFootCarryTheTriangleAsASimpleBeam) {
  Earth();
  Build_Model();
  Beam(0.0, 0.0);
  schnitt_runs = lager_runs = 0;
  const WallExtremierungRuns runs{Count_Schnitt, Count_Lager};
  Set_Wall_Extremierung_Runs(&runs);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  // The whole run: the design information written and both extreme-value runs called, no
  // message in the list.
  EXPECT_EQ(schnitt_runs, 1);
  EXPECT_EQ(lager_runs, 1);
  EXPECT_FALSE(std::filesystem::exists(Path("NMSG.ZEV"))) << Read(Path("NMSG.ZEV"));
  const WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  // 30 elements of 0.1 m; result points at the head and the foot.
  EXPECT_DOUBLE_EQ(b.element_laenge, 0.1);
  ASSERT_GT(b.punkte, 10);
  EXPECT_NEAR(b.tiefe[0], 0.0, 1e-9);
  EXPECT_NEAR(b.tiefe[b.punkte - 1], H, 1e-9);
  // Support sums: head H = qL/6 = 7.544, foot H = qL/3 = 15.088; moments 0 at hinges.
  EXPECT_NEAR(b.lager[0], Q * H / 6, 0.01);
  EXPECT_NEAR(b.lager[3], Q * H / 3, 0.01);
  EXPECT_NEAR(b.lager[2], 0.0, 1e-6);
  EXPECT_NEAR(b.lager[5], 0.0, 1e-6);
  // Without a ring beam the ring slot sums the foot's H.
  EXPECT_DOUBLE_EQ(b.lager[6], b.lager[3]);
  // The earth pressure is permanent: the permanent group equals the total.
  for (int k = 0; k < WANDBALKEN_LAGER; ++k) EXPECT_DOUBLE_EQ(b.lager_st[k], b.lager[k]) << k;
  // M_max = qL²/(9√3) = 15.088 · 9 / 15.588 = 8.711 kNm/m at x = L/√3 = 1.732 m.
  double where = 0.0;
  const double M = Largest(5, &where);
  EXPECT_NEAR(M, Q * H * H / (9 * std::sqrt(3.0)), 0.02);
  EXPECT_NEAR(where, H / std::sqrt(3.0), 0.06);
  // Shear at the head V = −R_head... in the beam convention dM/dx = V: V(0) = +qL/6.
  EXPECT_NEAR(Schnitt(0.0, 4), Q * H / 6, 0.02);
  // The static earth-pressure moments reach both moment arrays.
  for (int p = 0; p < b.punkte; ++p) {
    EXPECT_DOUBLE_EQ(b.moment_erd[0][p], Schnitt(b.tiefe[p], 5)) << p;
    EXPECT_DOUBLE_EQ(b.moment_erd[1][p], b.moment_erd[0][p]) << p;
  }
}

TEST_F(WallBeam, ClampedFootGivesTheProppedCantileverValues) {
  Earth();
  Build_Model();
  Beam(0.0, -1000.0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  const WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  // R_head = qL/10 = 4.526, R_foot = 2qL/5 = 18.106, M_foot = −qL²/15 = −9.053 (the support
  // value is the moment the wall puts on the clamp: +9.053).
  EXPECT_NEAR(b.lager[0], Q * H / 10, 0.01);
  EXPECT_NEAR(b.lager[3], 2 * Q * H / 5, 0.01);
  EXPECT_NEAR(b.lager[5], Q * H * H / 15, 0.02);
  EXPECT_NEAR(Schnitt(H, 5), -Q * H * H / 15, 0.02);
}

TEST_F(WallBeam, WallHeadLoadOnACantileverGivesItsFootReactions) {
  // A cantilever (free head, clamped foot) under a wall-head load H = 10 kN/m towards the soil,
  // V = 50 kN/m: the head load image is −H in z, so the foot reaction H = −10 and the foot
  // moment 10 · 3 = 30 kNm/m with the sign of the load: M(foot) = +30 (tension on the +z side).
  wall.Lasten.WandlastAnzahl = 1;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 10.0, 50.0, 0.0, 2, 0};
  Build_Model();
  Beam(0.0, -1000.0, 0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  const WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  // No head support on a cantilever: the head slots stay 0.
  EXPECT_DOUBLE_EQ(b.lager[0], 0.0);
  EXPECT_NEAR(b.lager[3], -10.0, 1e-6);
  EXPECT_NEAR(b.lager[4], -50.0, 1e-6);  // V = R_x: the support pushes up (−x) against 50 kN/m
  EXPECT_NEAR(Schnitt(H, 5), 30.0, 1e-6);
  EXPECT_NEAR(Schnitt(1.5, 3), -50.0, 1e-6);  // compression
}

TEST_F(WallBeam, OwnWeightIsAnAxialLoadPerUnitVolume) {
  // γ = 25 kN/m³, d = 30 cm: 7.5 kN/m along the wall, 22.5 kN/m at the foot support; no bending.
  wall.Wichte = 25.0;
  Build_Model();
  Beam(0.0, 0.0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[4] + Kellerwand_Lauf().Wand_Balken.lager[1], -22.5, 1e-6);
  EXPECT_NEAR(Schnitt(H, 3), -22.5, 1e-6);
  EXPECT_NEAR(Schnitt(1.5, 3), -11.25, 1e-6);
  double where = 0;
  EXPECT_NEAR(Largest(5, &where), 0.0, 1e-9);
}

TEST_F(WallBeam, ElementLengthKeepsAnEvenCountAndAtLeastTenElements) {
  struct Case {
    double c, h, length;
  };
  // 2.75 / 0.1 = 27 (odd) → 28 elements of 2.75/28; 0.5 / 0.1 = 5 (≤ 9) → 0.05 and 10 elements;
  // 3.0 → 30 elements of 0.1; 0.1 m high → 0.02 (the floor) and 5 elements → 6 of 0.1/6 m.
  for (const Case& t : {Case{0.1, 2.75, 2.75 / 28}, Case{0.1, 0.5, 0.05}, Case{0.1, 3.0, 0.1}, Case{0.1, 0.1, 0.1 / 6}})
    EXPECT_NEAR(Wall_Element_Length(t.c, t.h), t.length, 1e-12) << t.h;
}

TEST_F(WallBeam, WallShorterThanTwoCentimetresIsAFailedRun) {
  wall.Wandhoehe = 0.01;
  Build_Model();
  Beam(0.0, 0.0);
  EXPECT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("NWIN.TMP")));
  EXPECT_EQ(Memory_Run_File_Exists("NWIN.TMP"), 0);
}

TEST_F(WallBeam, MorePointsThanTheArraysHoldIsRefused) {
  Earth();
  Build_Model();
  Beam(0.0, 0.0);
  Free_Beam_Arrays(&Kellerwand_Lauf().Wand_Balken);
  ASSERT_EQ(Alloc_Beam_Arrays(10, &Kellerwand_Lauf().Wand_Balken), 1);
  EXPECT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 2);
}

// Arrays of 20 points for the 3.0 m wall of 30 elements (31 points and more): the run is repeated
// with fewer, longer elements, an even count dividing the height, until the points fit. The
// statics do not depend on the element length: the simple beam under the triangle 0 → q keeps
// R_head = qL/6 = 7.544, R_foot = qL/3 = 15.088 and M_max = qL²/(9√3) = 8.711 kNm/m.
TEST_F(WallBeam, TooManyPointsLengthenTheElementsUntilThePointsFit) {
  Earth();
  Build_Model();
  Beam(0.0, 0.0);
  WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  Free_Beam_Arrays(&b);
  ASSERT_EQ(Alloc_Beam_Arrays(20, &b), 1);
  ASSERT_EQ(Run_Wall_Beam(b), 0);
  EXPECT_LE(b.punkte, 20);
  EXPECT_EQ(b.element_verlaengert, 1);
  ASSERT_GE(b.element_anzahl, 10);
  EXPECT_LT(b.element_anzahl, 30);
  EXPECT_EQ(b.element_anzahl % 2, 0);
  EXPECT_NEAR(b.element_laenge * b.element_anzahl, H, 1e-9);
  EXPECT_NEAR(b.tiefe[0], 0.0, 1e-9);
  EXPECT_NEAR(b.tiefe[b.punkte - 1], H, 1e-9);
  EXPECT_NEAR(b.lager[0], Q * H / 6, 0.01);
  EXPECT_NEAR(b.lager[3], Q * H / 3, 0.01);
  double where = 0.0;
  EXPECT_NEAR(Largest(5, &where), Q * H * H / (9 * std::sqrt(3.0)), 0.05);
}

// The extreme superposition of a run writes its states into the beam block point by point: a
// check kind without shear extremes (the crack and the stress check) writes moment triples and
// their second and third superpositions, no shear triples. This one writes, for every result
// point of its beam run, the point's (N, V, M) of the load case as the largest moment and as its
// accompanying states (`extrem_begleit`), nothing for the shear; the first try of a retried run
// writes more points than the last.
int Schreibe_Momente_Ohne_Querkraft() {
  const double* xs = nullptr;
  const double* v = nullptr;
  int P = 0, R = 0, W = 0;
  ClcDula_GetSchnittResults(&xs, &v, &P, &R, &W);
  WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  const int kapazitaet = Extrem_Kapazitaet(b.punkte);
  ExtremTripelCursor extrem, begleit[4];
  for (int p = 0; p < P; ++p) {
    const double* wert = v + static_cast<std::size_t>(p) * W;
    const double nvm[3] = {Wall_Schnitt_Value(wert, 3), Wall_Schnitt_Value(wert, 4), Wall_Schnitt_Value(wert, 5)};
    Extrem_Anhaengen(extrem, WB_MAX_M, b.extrem[WB_MAX_M], kapazitaet, nvm);
    for (int j = 0; j < 4; ++j)
      Extrem_Anhaengen(begleit[j], j % 2 == 0 ? WB_MAX_M : WB_MIN_M, b.extrem_begleit[j], kapazitaet, nvm);
  }
  return 0;
}
int Keine_Lager() { return 0; }

// A run repeated with fewer, longer elements leaves in the beam block exactly what one run with
// its final element length leaves on fresh arrays: every extreme array and every accompanying one
// (N and V with the moment) holds the last try's triples and nothing of the first try's (31 points
// of 0.1 m against the last try's fewer: the first try's later triples would otherwise stand
// behind the last try's and be read as states of another check kind or point).
TEST_F(WallBeam, ARetriedRunLeavesTheTriplesOfOneRunWithItsFinalElements) {
  Earth();
  Build_Model();
  Beam(0.0, 0.0);
  const WallExtremierungRuns runs{Schreibe_Momente_Ohne_Querkraft, Keine_Lager};
  Set_Wall_Extremierung_Runs(&runs);
  WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  const auto arrays = [&] {
    std::vector<std::vector<double>> a;
    const int n = Extrem_Kapazitaet(20);
    for (const double* e : b.extrem) a.emplace_back(e, e + n);
    for (const double* e : b.extrem_begleit) a.emplace_back(e, e + n);
    return a;
  };
  Free_Beam_Arrays(&b);
  ASSERT_EQ(Alloc_Beam_Arrays(20, &b), 1);
  ASSERT_EQ(Run_Wall_Beam(b), 0);
  ASSERT_EQ(b.element_verlaengert, 1);
  const double laenge = b.element_laenge;
  const int punkte = b.punkte;
  const std::vector<std::vector<double>> wiederholt = arrays();
  // The same wall once with the final element length, on fresh arrays.
  Free_Beam_Arrays(&b);
  ASSERT_EQ(Alloc_Beam_Arrays(20, &b), 1);
  b.element_laenge = laenge;
  ASSERT_EQ(Run_Wall_Beam(b), 0);
  EXPECT_EQ(b.element_verlaengert, 0);
  ASSERT_EQ(b.punkte, punkte);
  const std::vector<std::vector<double>> einmal = arrays();
  ASSERT_EQ(wiederholt.size(), einmal.size());
  const char* const namen[] = {"max N", "min N", "max V", "min V", "max M", "min M",
                               "max M, most compression", "min M, most compression",
                               "max M, design quantity", "min M, design quantity"};
  for (std::size_t a = 0; a < einmal.size(); ++a)
    for (std::size_t i = 0; i < einmal[a].size(); ++i)
      ASSERT_EQ(wiederholt[a][i], einmal[a][i]) << namen[a] << ", value " << i << " (triple " << i / 3 << ")";
  // The triples are the beam's: the moment 0 at the hinged head, qL²/(9√3) = 8.711 kNm/m the
  // largest, one triple per result point and no more.
  EXPECT_NEAR(einmal[WB_MAX_M][2], 0.0, 1e-9);
  double groesste = 0.0;
  for (int p = 0; p < punkte; ++p) groesste = std::max(groesste, einmal[WB_MAX_M][3 * p + 2]);
  EXPECT_NEAR(groesste, Q * H * H / (9 * std::sqrt(3.0)), 0.05);
  EXPECT_EQ(einmal[WB_MAX_M][3 * punkte + 2], 0.0);
}

// The element count of the next try: the points besides one per element are kept as counted,
// an even count below the last one, none below ten (no shorter beam is built).
TEST(WallBeamElements, NextCountLeavesRoomForThePointsBesidesTheElements) {
  struct Case {
    int elemente, gezaehlt, punkte, n;
  };
  // 91 elements gave 104 points (13 besides): 100 − 13 = 87 → 86; 200 gave 212: 100 − 12 = 88;
  // 30 gave 36 with room for 20: 20 − 6 = 14; room for 10: 10 − 6 = 4 → none; a count already
  // below the room goes down by one even step: 12 elements, 15 points, room 100 → 10.
  for (const Case& c : {Case{91, 104, 100, 86}, Case{200, 212, 100, 88}, Case{30, 36, 20, 14},
                        Case{30, 36, 10, 0}, Case{12, 15, 100, 10}})
    EXPECT_EQ(Wall_Element_Count_Fit(c.elemente, c.gezaehlt, c.punkte), c.n)
        << c.elemente << " " << c.gezaehlt;
}

TEST(WallBeamBlock, AllocationKeepsLargerArraysAndFreeClearsEverything) {
  WandBalken b{};
  ASSERT_EQ(Init_Beam_Block(&b), 1);
  ASSERT_EQ(Alloc_Beam_Arrays(100, &b), 1);
  EXPECT_EQ(b.punkte, 100);
  double* tiefe = b.tiefe;
  b.lager[0] = 5.0;
  // A count of at least n changes nothing.
  ASSERT_EQ(Alloc_Beam_Arrays(50, &b), 1);
  EXPECT_EQ(b.tiefe, tiefe);
  EXPECT_DOUBLE_EQ(b.lager[0], 5.0);
  // Init keeps a block that holds arrays.
  ASSERT_EQ(Init_Beam_Block(&b), 1);
  EXPECT_EQ(b.tiefe, tiefe);
  b.extrem[WB_MIN_M][15 * 100 - 1] = 1.0;
  ASSERT_EQ(Free_Beam_Arrays(&b), 1);
  EXPECT_EQ(b.punkte, 0);
  EXPECT_EQ(b.tiefe, nullptr);
  for (double* e : b.extrem) EXPECT_EQ(e, nullptr);
  EXPECT_DOUBLE_EQ(b.lager[0], 0.0);
}

}  // namespace

namespace {

using wall_test::Row;
using wall_test::WallRun;

// The result blocks that the run hands to the extreme-value library, made through the wall's
// descriptors: per load case the wall's six values (u, w, φ in mm/mrad; N, V, M), per action
// their envelope (minimum six, then maximum six). A variable earth image (γinf = 0 in the
// envelope) of the simple beam: M at L/√3 has the envelope [0, qL²/(9√3)] = [0, 8.711]; the
// support block holds H = qL/6 at the head (key −1) and qL/3 at the foot (key −2).
class WallRunBlocks : public WallRun {};

TEST_F(WallRunBlocks, PerLoadCaseAndPerActionBlocksCarryTheWallsValues) {
  constexpr double q = 15.0867, L = 3.0;
  veraenderlich = {Row(0.0, L, 0.0, q)};
  Build_Model();
  Beam(0.0, 0.0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  const AppResultBlock* lf = DulaRun_Block(1, 2);
  const AppResultBlock* ex = DulaRun_Block(1, 60);
  const AppResultBlock* lager = DulaRun_Block(2, 2);
  ASSERT_NE(lf, nullptr);
  ASSERT_NE(ex, nullptr);
  ASSERT_NE(lager, nullptr);
  ASSERT_EQ(lf->components, 6);
  ASSERT_EQ(ex->components, 12);
  ASSERT_EQ(lf->sets, 1);
  EXPECT_EQ(lf->set_ids[0].second_id, 101);  // the load case's number
  // The point with the largest moment.
  int best = 0;
  for (int p = 0; p < lf->points; ++p)
    if (lf->set_values[p * 6 + 5] > lf->set_values[best * 6 + 5]) best = p;
  const double M = q * L * L / (9 * std::sqrt(3.0));
  EXPECT_NEAR(lf->set_values[best * 6 + 5], M, 0.02);
  EXPECT_NEAR(lf->head_values[best], L / std::sqrt(3.0), 0.06);  // the point's depth
  EXPECT_NEAR(ex->set_values[best * 12 + 5], 0.0, 1e-9);         // minimum M
  EXPECT_NEAR(ex->set_values[best * 12 + 6 + 5], M, 0.02);       // maximum M
  // Deflection in mm, positive in +z: w(x) = q x (7L⁴ − 10L²x² + 3x⁴) / (360 EI L) (beam tables),
  // EI = 33e6 · 2.25e-3 = 74250 kNm²; at the result point x = 1.7 m: 1.0617e-4 m.
  const double x = lf->head_values[best], EI = 74250.0;
  const double w = q * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) / (360 * EI * L);
  EXPECT_NEAR(lf->set_values[best * 6 + 1], 1000.0 * w, 1e-4);
  // Supports: two points with the wall's keys; H positive under earth pressure.
  ASSERT_EQ(lager->points, 2);
  EXPECT_NEAR(lager->set_values[0 * 6 + 3], q * L / 6, 0.01);
  EXPECT_NEAR(lager->set_values[1 * 6 + 3], q * L / 3, 0.01);
  EXPECT_NEAR(lager->head_values[0 * 9], 0.0, 1e-9);
  EXPECT_NEAR(lager->head_values[1 * 9], L, 1e-9);
}

}  // namespace

namespace {

// The support sums over the load cases: every case of an action goes into the first group, only
// those of the permanent action into the second. Pinned 3 m wall:
//   permanent earth 0 → 15.0867: H_head = qL/6 = 2.51445 · 3 = 7.54335, H_foot = 15.0867
//   variable wall-head load H = −6 kN/m (away from the soil; image +6 in z at the head, which
//   the head support takes alone): H_head = +6
//   accidental wall-head load V = 40 kN/m: the foot's axial support takes it, V_foot = −40
class WallSupportSums : public WallRun {};

TEST_F(WallSupportSums, PermanentGroupHoldsOnlyThePermanentAction) {
  constexpr double q = 15.0867, L = 3.0;
  staendig = {Row(0.0, L, 0.0, q)};
  wall.Lasten.WandlastAnzahl = 2;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Nutzlast", -6.0, 0.0, 0.0, 3, 0};
  wall.Lasten.Wandlast[1] = ::Wandlast{"Anprall", 0.0, 40.0, 0.0, 4, 0};
  Build_Model();
  Beam(0.0, 0.0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  const WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  EXPECT_NEAR(b.lager[0], q * L / 6 + 6.0, 0.01);
  EXPECT_NEAR(b.lager_st[0], q * L / 6, 0.01);
  EXPECT_NEAR(b.lager[3], q * L / 3, 0.01);
  EXPECT_NEAR(b.lager_st[3], q * L / 3, 0.01);
  EXPECT_NEAR(b.lager[4], -40.0, 1e-6);
  EXPECT_NEAR(b.lager_st[4], 0.0, 1e-6);
}

}  // namespace

namespace {

using wall_test::Lagerung;
using wall_test::Stufenwand;

// The wall with a facing's step, load case by load case: h = 3 m, d = 30 cm, the upper wall
// d_v = 17.5 cm from the head down to the step at a = 1.2 m (h_v = 1.8 m); the axes lie e = (30 −
// 17.5)/2 = 6.25 cm apart. Each load case carries the couple of its own axial force in the upper
// wall, N_o · e, at the step (tests/wallcalc/stepped_wall_hand.h gives the beam by hand):
//   own weight γ = 18 kN/m³: N_o = 18 · 0.175 · 1.2 = 3.78 kN/m, C = 0.23625 kNm/m, no bending
//   above the step (its load stands on the upper wall's axis);
//   earth pressure e_h = Q x/L, wall friction e_v = x kN/m² (x in m): N_o = 1.2²/2 = 0.72 kN/m,
//   C = 0.045 kNm/m with the triangle's moments;
//   the ceiling V = 60 kN/m, centric on the upper wall: C = 3.75 kNm/m alone.
// Hinged head and foot, head rigidly restrained and foot hinged, cantilever; the normal force at
// the step is −N_o on both sides (tension positive; the couple brings no force), the moment jumps
// there by C, and the head's support sum is the cases' A_y.
class WallBeamFacing : public WallRun {};

TEST_F(WallBeamFacing, EachLoadCaseCarriesItsCoupleAtTheStep) {
  constexpr double a = 1.2, e = 0.0625;
  wall.Material = KW_MAUERWERK;
  wall.VerblenderHoehe = H - a;
  wall.VerblenderDicke = 17.5;
  wall.Wichte = 18.0;
  wall.Lasten.WandlastAnzahl = 1;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 0.0, 60.0, 0.0, 2, 0};
  staendig = {Row(0.0, H, 0.0, Q, 0.0, H)};
  Build_Model(1);
  struct Case {
    const char* name;
    double N_o;
    bool erde;
  };
  // (the load cases in the model's order: line images, then point images)
  const Case cases[] = {
      {"own weight", 18.0 * 0.175 * a, false}, {"earth", a * a / 2.0, true}, {"ceiling", 60.0, false}};
  for (const Lagerung lagerung : {Lagerung::Gelenkig, Lagerung::Kopf_Eingespannt, Lagerung::Kragwand}) {
    SCOPED_TRACE(wall_test::Lagerung_Name(lagerung));
    Beam(lagerung == Lagerung::Kopf_Eingespannt ? -1.0 : 0.0, lagerung == Lagerung::Kragwand ? -1.0 : 0.0,
         lagerung == Lagerung::Kragwand ? 0 : 1);
    WandBalken& b = Kellerwand_Lauf().Wand_Balken;
    b.dicke_oben = 17.5;
    b.laenge_oben = a;
    ASSERT_EQ(Run_Wall_Beam(b), 0);
    const double* xs = nullptr;
    const double* v = nullptr;
    int P = 0, R = 0, W = 0;
    ClcDula_GetSchnittResults(&xs, &v, &P, &R, &W);
    ASSERT_EQ(R, 3);
    double A_y = 0.0;
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(cases[c].name);
      Stufenwand s{lagerung, H, a, 0.30, 0.175, cases[c].N_o * e, {}};
      if (cases[c].erde) s.baender.push_back({0.0, H, 0.0, Q});
      s.Loese();
      A_y += s.A_y();
      int stufe = 0;  // the points at the step met so far: the first is the upper wall's
      for (int p = 0; p < P; ++p) {
        const bool an_der_stufe = std::fabs(xs[p] - a) < 1e-6;
        const bool oben = xs[p] < a - 1e-6 || (an_der_stufe && stufe++ == 0);
        const double* werte = v + (static_cast<size_t>(c) * P + p) * W;
        EXPECT_NEAR(Wall_Schnitt_Value(werte, 5), s.M(xs[p], oben), 1e-6 + 1e-6 * std::fabs(s.M(xs[p], oben)))
            << "x = " << xs[p];
        if (an_der_stufe) {
          EXPECT_NEAR(Wall_Schnitt_Value(werte, 3), -cases[c].N_o, 1e-6) << (oben ? "above" : "below");
        }
      }
      EXPECT_EQ(stufe, 2) << "the step has two points";
    }
    EXPECT_NEAR(b.lager[0], A_y, 1e-6);
  }
}

}  // namespace
