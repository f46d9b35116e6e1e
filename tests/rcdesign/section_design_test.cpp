// Section design of a wall strip over its load combinations: the combination design with its
// minimum reinforcement, the envelope, minimum-area and total rules of the summary, the failure
// rules, the serviceability chain and the shear design through recording stand-ins of the
// checks, the tabulated fire design with its pass limit, and the switches of the record: the
// minimum eccentricity, the direction ratio of the plate layers, the shear envelope per
// direction and the minimum shear reinforcement.
//
// Section: the wall strip of wall_strip_record.h (h = 30 cm, d = 25 cm, C25/30, B500 with a
// horizontal branch, EN 1992-1-1 with the recommended values), γ = 1.0 per combination.
#include "rcdesign/section_design.h"

#include <gtest/gtest.h>
#include "rcdesign/reset_fixture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "rcdesign/asymmetric_design.h"
#include "rcdesign/combination_design.h"
#include "rcdesign/design_summary.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/design_workspace.h"
#include "rcdesign/fire_table_design.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/section_checks.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/wall_strip_record.h"
#include "standards/standard_codes.h"
#include "standards/steel_grades.h"

namespace {

struct Lastpaar {
  double N, M;
};

class SectionDesign : public rcdesign_test::RcdesignResetTest {
 protected:
  StbBemessungsSatz satz{};
  StbQuerschnittKontext kontext{};
  StbQuerschnittKontext* ctx = &kontext;

  void SetUp() override {
    RcdesignResetTest::SetUp();
    ASSERT_TRUE(Fill_Wandstreifen_C25(&satz));
    StbMaterialSatz& m = satz.Materialsatz;
    Init_StbQuerschnittKontext(ctx);
    ASSERT_EQ(Set_StbQuerschnittKontext(ctx, 0, 30.0, 100.0, 0, 0, 0, 0, 5.0, 5.0, -1.0, &m), 1);
    ctx->Bezugsachse = 0.15;
  }
  void TearDown() override {
    Free_StbLastkombinationen(&satz);
    Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
    Free_StbMaterialSatz(&satz.Materialsatz);
    RcdesignResetTest::TearDown();
  }

  void Lasten(std::initializer_list<Lastpaar> lasten) {
    const int n = static_cast<int>(lasten.size());
    ASSERT_EQ(Create_StbLastkombinationen(&satz.Lastkombinationen, n), -1);
    ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, n), -1);
    satz.Anzahl_Lastkombinationen = n;
    int i = 0;
    for (const Lastpaar& l : lasten) {
      satz.Lastkombinationen[i].Faktor = 1.0;
      satz.Lastkombinationen[i].N = l.N;
      satz.Lastkombinationen[i].M = l.M;
      satz.Lastkombinationen[i].V = 50.0;
      ++i;
    }
  }
  int Bemessen() { return Calc_Querschnittsbemessung(&satz, 0, &ctx, 1, 2); }
};

TEST_F(SectionDesign, EnvelopeMinimumAreasAndTotalsOfThreeCombinations) {
  // Hand table (bending values from the block, see bending_design_test.cpp):
  //   combination | N    | M    | lower  | upper
  //   0           | 0    | 100  | 9.807  | 0
  //   1           | 0    | −50  | 0      | 4.751
  //   2           | 0    | 50   | 4.751  | 0
  // Envelope: lower 9.807, upper 4.751; per-layer minimum areas of the design run 2.0 (lower)
  // and 5.0 (upper): `As_Biegung` 9.807 and 5.0, `As_Biegung_Rechnerisch` 9.807 and 4.751,
  // `As_Summe` 14.807, totals equal to the bending values (no checks).
  Lasten({{0.0, 100.0}, {0.0, -50.0}, {0.0, 50.0}});
  Stb_Laufwerte.Mindestflaechen[0] = 2.0;
  Stb_Laufwerte.Mindestflaechen[1] = 5.0;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const StbKombinationsErgebnis* r = satz.Kombinationsergebnisse;
  EXPECT_NEAR(r[0].As_unten, 9.807, 0.003 * 9.807);
  EXPECT_NEAR(r[1].As_oben, 4.751, 0.003 * 4.751);
  EXPECT_NEAR(r[2].As_unten, 4.751, 0.003 * 4.751);
  EXPECT_EQ(r[0].Zugseite, 0);
  EXPECT_EQ(r[1].Zugseite, 1);
  EXPECT_EQ(r[1].Druckrichtung, 270.0);
  EXPECT_NEAR(r[0].Dehnung_Rand_min, -3.5, 1e-3);
  EXPECT_NEAR(r[0].d_eff, 25.0, 1e-12);
  // x/d = 3.5 / (3.5 + 20.03) = 0.1488 of the first case.
  EXPECT_NEAR(r[0].xd, 0.1488, 0.003 * 0.1488);
  EXPECT_NEAR(satz.As_Biegung_Rechnerisch[0], r[0].As_unten, 1e-12);
  EXPECT_NEAR(satz.As_Biegung_Rechnerisch[1], r[1].As_oben, 1e-12);
  EXPECT_NEAR(satz.As_Biegung[0], r[0].As_unten, 1e-12);
  EXPECT_EQ(satz.As_Biegung[1], 5.0);
  EXPECT_NEAR(satz.As_Summe, r[0].As_unten + 5.0, 1e-12);
  EXPECT_NEAR(satz.As_Gesamt[0], r[0].As_unten, 1e-12);
  EXPECT_EQ(satz.As_Gesamt[1], 5.0);
}

TEST_F(SectionDesign, AFailedCombinationMarksEverySummaryValue) {
  // MEd 200 needs 21.25 cm² = 0.708 % of Ac, above a maximum of 0.5 %: flag 0x8, every summary
  // value −1, result 1, even though the other combinations were designed.
  Lasten({{0.0, 100.0}, {0.0, 200.0}});
  satz.Hoechstbewehrung = 0.5;
  satz.Rissnachweis_Ein = 1;
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_TRUE(satz.Kombinationsergebnisse[1].Flags & STB_KOMB_HOECHSTBEWEHRUNG);
  EXPECT_FALSE(satz.Kombinationsergebnisse[0].Flags & STB_KOMB_HOECHSTBEWEHRUNG);
  EXPECT_EQ(satz.As_Gesamt[0], -1.0);
  EXPECT_EQ(satz.As_Gesamt[1], -1.0);
  EXPECT_EQ(satz.As_Summe, -1.0);
  EXPECT_EQ(satz.As_Riss[0], -1.0);
}

TEST_F(SectionDesign, MinimumOfTheCombinationUnderEnIsTheCrossSectionRuleUnscaled) {
  // EN recommended (EN 1992-1-1, 9.2.1.1 (1), Eq. (9.1N), with f_yk, not f_yd):
  // ρ = 0.26 fctm / fyk = 0.26 · 2.565 / 500 = 0.0013338 (≥ 0.0013);
  // As,min = b d ρ = 100 · 25 · 0.0013338 = 3.33 cm²/m, above the statically required
  // 2.08 cm²/m of MEd 22.2 (μEds = 0.02507, domain 2, εc = 1.311 ‰). The minimum value in force
  // 1.0 is a mode: taken as a ratio (the scaled rule of DIN 1045 (1988)) it would have added
  // 1 % of Ac or, scaled by the trial's utilisation, about 2.0 cm².
  Lasten({{0.0, 22.2}});
  satz.Mindestbewehrung = 1.0;
  Stb_Laufwerte.Mindestbewehrung_Wert = 1.0;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
  EXPECT_NEAR(r.As_unten_Biegung, 2.079, 0.003 * 2.079);
  EXPECT_NEAR(r.As_unten, 3.335, 0.003 * 3.335);
  EXPECT_NEAR(r.As_min_unten, 3.335, 0.003 * 3.335);
  EXPECT_TRUE(r.Flags & STB_KOMB_MINDESTBEWEHRUNG);
  EXPECT_EQ(r.As_oben, 0.0);  // the compression layer keeps nothing
  EXPECT_NEAR(satz.As_Biegung[0], 3.335, 0.003 * 3.335);
  EXPECT_EQ(ctx->Mindestbewehrungsgrad, 0.0);
}

TEST_F(SectionDesign, ScaledMinimumIsKeptForDin1045Of1988) {
  // Under DIN 1045 (7.88) the value in force is a ratio (%) and goes to the kernel's scaled
  // minimum step.
  Lasten({{0.0, 22.2}});
  satz.Materialsatz.neu = 0;
  satz.Materialsatz.en1992_1 = 0;
  Stb_Laufwerte.Mindestbewehrung_Wert = 0.1;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(ctx->Mindestbewehrungsgrad, 0.1);
}

TEST_F(SectionDesign, SecondForcePairUnderTheOlderStandardEntersDividedByTheFactor) {
  // The kernel applies the factor γ itself, so a second force pair enters as f · M2 / γ and the
  // design forces are γ M + f M2 (the laws of this context are those of the fixture):
  //   γ 1.0, M 90, f 1.0, M2 10: 90 + 10 = 100 kNm → 9.807 cm² (see bending_design_test.cpp);
  //   γ 2.0, M 45, f 1.0, M2 10: 2 · (45 + 10 / 2) = 100 kNm → 9.807 cm².
  // The kernel's factor is the one used, so the repetition of the older standard settles at once.
  struct Fall {
    double gamma, M, M2;
  };
  for (const Fall& f : {Fall{1.0, 90.0, 10.0}, Fall{2.0, 45.0, 10.0}}) {
    SCOPED_TRACE(f.gamma);
    Lasten({{0.0, f.M}});
    satz.Materialsatz.neu = 0;
    satz.Materialsatz.en1992_1 = 0;
    satz.Lastkombinationen[0].Faktor = f.gamma;
    satz.Lastkombinationen[0].Weitere[0] = 1.0;
    satz.Lastkombinationen[0].Weitere[2] = f.M2;
    std::fill(std::begin(satz.As_Biegung), std::end(satz.As_Biegung), 0.0);
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_FALSE(r.Flags & STB_KOMB_FEHLERBITS);
    EXPECT_NEAR(r.Gamma, f.gamma, 1e-9);
    EXPECT_NEAR(r.As_unten, 9.807, 0.003 * 9.807);
  }
}

TEST_F(SectionDesign, CrackingMomentCombinationsUnderDin1045_1) {
  // DIN 1045-1, 13.1.1 (1): the minimum reinforcement follows from the cracking moment
  // Mcr = fctm W = 2.565 · 10 · 22.5 / 15 = 38.475 kNm (I = 100 · 30³ / 12 cm⁴, W about the
  // centroid), designed with fyk = 500 MN/m²: μ = 0.04345, domain 2, As = 3.159 cm². The design
  // run has appended two items for the cracking moments; the only ordinary combination has a
  // positive moment, so the negative cracking moment is dropped.
  satz.Materialsatz.en1992_1 = 0;
  satz.Mindestbewehrung = 1.0;
  Stb_Laufwerte.Mindestbewehrung_Wert = 1.0;
  Lasten({{0.0, 20.0}, {0.0, 0.0}, {0.0, 0.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(satz.Anzahl_Lastkombinationen, 2);
  EXPECT_NEAR(satz.Lastkombinationen[1].M, 38.475, 1e-9);
  EXPECT_NEAR(satz.Kombinationsergebnisse[1].As_unten, 3.159, 0.003 * 3.159);
  EXPECT_NEAR(satz.As_Biegung[0], 3.159, 0.003 * 3.159);
  EXPECT_LT(satz.Kombinationsergebnisse[0].As_unten, 3.0);
  EXPECT_EQ(satz.As_Biegung[1], 0.0);
}

TEST_F(SectionDesign, CompressionWithSmallEccentricityIsACompressionMember) {
  // N = −1000 kN, M = 20 kNm: e/h = 0.02 / 0.30 = 0.067 below 0.35: flags 0x4000002 and the
  // second word's 0x800, the symmetric design (the concrete alone carries the force), and the
  // compression-member minimum of EN 1992-1-1, 9.5.2 (2): max(0.002 Ac, 0.10 NEd / fyd) =
  // max(6.0, 2.30) cm², half per layer.
  satz.Mindestbewehrung = 1.0;
  Stb_Laufwerte.Mindestbewehrung_Wert = 1.0;
  Lasten({{-1000.0, 20.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
  EXPECT_EQ(r.Flags & 0x4000002, 0x4000002);
  EXPECT_TRUE(r.Flags_2 & STB_KOMB2_DRUCKGLIED);
  EXPECT_TRUE(r.Flags & STB_KOMB_MINDEST_DRUCKGLIED);
  EXPECT_NEAR(r.As_unten, 3.0, 1e-9);
  EXPECT_NEAR(r.As_oben, 3.0, 1e-9);
}

TEST_F(SectionDesign, CheckOfAGivenReinforcement) {
  // Rechenmodus 1 with 10 cm² in the lower layer (about 102 kNm: 10 cm² carry a little more
  // than the 9.807 cm² that MEd 100 needs): 0.05 kNm is carried about 2000 times (stored as
  // 1000); 200 kNm not (flag 0x200, result 1).
  satz.Rechenmodus = 1;
  satz.Lagenflaechen[0] = 10e-4;
  Lasten({{0.0, 0.05}});
  EXPECT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(satz.Kombinationsergebnisse[0].Sicherheit, 1000.0);
  EXPECT_EQ(satz.Sicherheit_Min, 1000.0);
  Lasten({{0.0, 200.0}});
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_TRUE(satz.Kombinationsergebnisse[0].Flags & STB_KOMB_SICHERHEIT_KLEIN);
  EXPECT_LT(satz.Sicherheit_Min, 0.999);
}

// Rechenmodus 2, the strain state of a given reinforcement:
//  - 12 cm² in the lower layer under M = 100 (hand values of the watertightness test below):
//    εc = −0.918 ‰ at the top, εs = 1.882 ‰ at the bars; the areas stand as given;
//  - centric tension N = 300 kN without reinforcement: no state, both layers grow by 0.1 cm²
//    per try until 2 As fyd ≥ 300 (fyd = 43.478 kN/cm², horizontal branch): 2 · 3.4 · 43.478
//    = 295.7 is not enough, 3.5 cm² each (304.3) is; the areas found are written back (the
//    upper layer first in `Bewehrung`);
//  - N = 2000 kN would need 23 cm² a layer, more than 100 tries: the combination fails.
TEST_F(SectionDesign, StrainStateOfAGivenReinforcementGrowsTheLayersUntilOneExists) {
  satz.Rechenmodus = 2;
  satz.Lagenflaechen[0] = 12e-4;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
  EXPECT_NEAR(r.Dehnung_Rand_min, -0.918, 0.003 * 0.918);
  EXPECT_NEAR(r.Dehnung_Punkt_max, 1.882, 0.003 * 1.882);
  EXPECT_NEAR(r.As_unten, 12.0, 1e-9);
  EXPECT_EQ(r.As_oben, 0.0);
  EXPECT_NEAR(satz.Lagenflaechen[0], 12e-4, 1e-15);
  EXPECT_EQ(satz.Bewehrung[0], 0.0);  // the upper layer first
  EXPECT_NEAR(satz.Bewehrung[1], 12.0, 1e-9);

  satz.Lagenflaechen[0] = satz.Lagenflaechen[1] = 0.0;
  Lasten({{300.0, 0.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_NEAR(satz.Kombinationsergebnisse[0].As_unten, 3.5, 1e-6);
  EXPECT_NEAR(satz.Kombinationsergebnisse[0].As_oben, 3.5, 1e-6);
  EXPECT_NEAR(satz.Lagenflaechen[0], 3.5e-4, 1e-10);
  EXPECT_NEAR(satz.Lagenflaechen[1], 3.5e-4, 1e-10);
  EXPECT_NEAR(satz.Bewehrung[0], 3.5, 1e-6);
  EXPECT_NEAR(satz.Bewehrung[1], 3.5, 1e-6);

  satz.Lagenflaechen[0] = satz.Lagenflaechen[1] = 0.0;
  Lasten({{2000.0, 0.0}});
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_TRUE(satz.Kombinationsergebnisse[0].Flags & STB_KOMB_FEHLER);
}

TEST_F(SectionDesign, WatertightnessWithoutIncrementTakesTheCompressionZones) {
  // The lower layer raised to its minimum area of 12 cm² carries M = 100 below its yield
  // strain; by hand with the block (εc ≤ 2 ‰: αR = εc/2 − εc²/12, ka = (8 − εc)/(4 (6 − εc)))
  // and σs = Es εs: Fc = As σs and Fc (d − ka x) = 100 give εc = 0.918 ‰, εs = 1.882 ‰ and
  // x = 0.918 / (0.918 + 1.882) · 250 = 82.0 mm below the compressed top edge.
  satz.Dichtigkeitsnachweis_Ein = 1;
  satz.Dichtigkeitsart = 0;
  Stb_Laufwerte.Mindestflaechen[0] = 12.0;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  ASSERT_EQ(satz.As_Gesamt[0], 12.0);
  EXPECT_NEAR(satz.Druckzone_Max, 82.0, 0.003 * 82.0);
  EXPECT_EQ(satz.Druckzone_Min, satz.Druckzone_Max);
  // A tension force beyond what the layers carry has no state: both values −1.
  satz.Lastkombinationen[0].N = 5000.0;
  satz.Lastkombinationen[0].M = 0.0;
  StbQuerschnittsLauf lauf{};
  BewehrungsErgebnis e{};
  Init_StbQuerschnittsLauf(&lauf, &satz, ctx, &e, 1, 2);
  Calc_Dichtigkeit_Druckzone(&lauf);
  EXPECT_EQ(satz.Druckzone_Min, -1.0);
  EXPECT_EQ(satz.Druckzone_Max, -1.0);
}

// Recording stand-ins of the serviceability checks.
struct Aufruf {
  std::string name;
  double As[2];
  double fcd;
};
std::vector<Aufruf> aufrufe;
double riss_zuwachs[2];  // the crack stand-in's requirement: input plus these (cm²)
bool riss_negativ = false;  // or −1 for the lower layer

void Merken(const char* name, StbBemessungsSatz* satz, const double* As) {
  aufrufe.push_back({name, {As[0], As[1]}, satz->Materialsatz.beton[0].fcd});
}

int Riss(StbBemessungsSatz* satz, StbNachweisLasten*, double, double, double, double*, double*,
         int, int, double* As, double*, double*, double*, StbZielkraefte*, double*, void*) {
  Merken("Riss", satz, As);
  if (riss_negativ) {
    As[0] = -1.0;
    return 1;
  }
  As[0] += riss_zuwachs[0];
  As[1] += riss_zuwachs[1];
  return 0;
}
int Schwing(StbBemessungsSatz* satz, StbNachweisLasten*, double, double, double*, double*, int,
            int, double* As, StbZielkraefte*, double*, void*) {
  Merken("Schwing", satz, As);
  As[0] += 0.0005;  // below 0.001: no increment
  return 0;
}
int Spannung(StbBemessungsSatz* satz, StbNachweisLasten*, double, double, double*, double*, int,
             int, int, double* As, StbZielkraefte*, double*, void*) {
  Merken("Spannung", satz, As);
  As[1] += 2.0;
  return 0;
}
int Dichtigkeit(StbBemessungsSatz* satz, StbNachweisLasten*, double, double, double*, double*,
                int, int, double* As, StbZielkraefte*, double*, void*) {
  Merken("Dichtigkeit", satz, As);
  return 0;
}

class ServiceabilityChain : public SectionDesign {
 protected:
  void SetUp() override {
    SectionDesign::SetUp();
    aufrufe.clear();
    riss_zuwachs[0] = 1.5;
    riss_zuwachs[1] = 0.0005;
    riss_negativ = false;
    StbNachweisHooks h{};
    h.Rissnachweis = Riss;
    h.Schwingnachweis = Schwing;
    h.Spannungsnachweis = Spannung;
    h.Dichtigkeitsnachweis = Dichtigkeit;
    Set_StbNachweisHooks(&h);
    satz.Rissnachweis_Ein = satz.Schwingnachweis_Ein = satz.Spannungsnachweis_Ein = 1;
    satz.Dichtigkeitsnachweis_Ein = 1;
    satz.Dichtigkeitsart = 1;
    Lasten({{0.0, 100.0}, {0.0, -50.0}});
  }
};

TEST_F(ServiceabilityChain, ChecksRunInOrderWithTheIncrementsOfTheEarlierOnes) {
  // Bending: lower B = 9.807, upper T = 4.751. Crack asks for 1.5 more below and 0.0005 more
  // above (kept as 0: not above 0.001); fatigue for 0.0005 more below (0); stress for 2.0 more
  // above; watertightness for nothing. Each check sees the bending plus the earlier
  // increments: crack (B, T), fatigue and stress (B + 1.5, T), watertightness (B + 1.5, T + 2).
  const double fcd = satz.Materialsatz.beton[0].fcd;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const double B = satz.As_Biegung[0], T = satz.As_Biegung[1];
  EXPECT_NEAR(B, 9.807, 0.003 * 9.807);
  EXPECT_NEAR(T, 4.751, 0.003 * 4.751);
  ASSERT_EQ(aufrufe.size(), 4u);
  const char* reihe[] = {"Riss", "Schwing", "Spannung", "Dichtigkeit"};
  const double unten[] = {B, B + 1.5, B + 1.5, B + 1.5};
  const double oben[] = {T, T, T, T + 2.0};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(reihe[k]);
    EXPECT_EQ(aufrufe[k].name, reihe[k]);
    EXPECT_NEAR(aufrufe[k].As[0], unten[k], 1e-9);
    EXPECT_NEAR(aufrufe[k].As[1], oben[k], 1e-9);
  }
  EXPECT_NEAR(satz.As_Riss[0], 1.5, 1e-9);
  EXPECT_EQ(satz.As_Riss[1], 0.0);
  EXPECT_EQ(satz.As_Ermuedung[0], 0.0);
  EXPECT_NEAR(satz.As_Spannung[1], 2.0, 1e-9);
  EXPECT_NEAR(satz.As_Gesamt[0], B + 1.5, 1e-9);
  EXPECT_NEAR(satz.As_Gesamt[1], T + 2.0, 1e-9);
  EXPECT_NEAR(satz.As_Summe, B + T + 3.5, 1e-9);
  // The checks ran with the material values of partial factors 1.0.
  for (const Aufruf& a : aufrufe) EXPECT_GT(a.fcd, fcd);
}

TEST_F(ServiceabilityChain, ANegativeRequirementStopsTheChainWithItsMarks) {
  // The crack check cannot design the lower layer: −1 in its slot, −5.0 in the first slot of
  // every later check that is switched on, the lower total −1, result 1.
  riss_negativ = true;
  EXPECT_EQ(Bemessen(), 1);
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_EQ(satz.As_Riss[0], -1.0);
  EXPECT_EQ(satz.As_Ermuedung[0], STB_NACHWEIS_NICHT_GELAUFEN);
  EXPECT_EQ(satz.As_Spannung[0], STB_NACHWEIS_NICHT_GELAUFEN);
  EXPECT_EQ(satz.As_Dichtigkeit[0], STB_NACHWEIS_NICHT_GELAUFEN);
}

TEST_F(ServiceabilityChain, ACheckWithoutItsHookIsNotCheckedAndNeverPasses) {
  StbNachweisHooks h = Stb_Nachweis_Hooks;
  h.Spannungsnachweis = nullptr;
  Set_StbNachweisHooks(&h);
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_EQ(satz.As_Spannung[0], STB_NICHT_GEPRUEFT);
  EXPECT_EQ(satz.As_Gesamt[0], -1.0);
  // The others still ran.
  ASSERT_EQ(aufrufe.size(), 3u);
  EXPECT_EQ(aufrufe[2].name, "Dichtigkeit");
}

// Stand-in of the shear design: records the record it got and answers with given bits.
std::vector<StbSchubDaten> schub_aufrufe;
int schub_bits = 0;
double schub_rho_l = -1.0;
int Schub(int neu, StbSchubDaten* s) {
  EXPECT_EQ(neu, 1);
  schub_aufrufe.push_back(*s);
  s->rho_l = schub_rho_l;
  s->asw = 3.5;
  s->Anteil = 0.25;
  s->theta = 45.0;
  return schub_bits;
}

TEST_F(SectionDesign, ShearFillAndBitFlagTable) {
  // MEd 100 with V 50: the record gets the section, the forces, the effective depth and the
  // tension reinforcement of the bending design; returned bits 0x4 and 0x2 become the flags
  // 0x8000 and 0x4000, 0x8000 the second word's 0x20.
  schub_aufrufe.clear();
  schub_bits = 0x4 | 0x2 | 0x8000;
  StbNachweisHooks h{};
  h.Schubbemessung = Schub;
  Set_StbNachweisHooks(&h);
  satz.Schubbemessung_Ein = 1;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  ASSERT_EQ(schub_aufrufe.size(), 1u);
  const StbSchubDaten& s = schub_aufrufe[0];
  EXPECT_EQ(s.h, 30.0);
  EXPECT_EQ(s.bw, 100.0);
  EXPECT_EQ(s.d, 25.0);
  EXPECT_EQ(s.MEd, 100.0);
  EXPECT_EQ(s.VEd, 50.0);
  EXPECT_EQ(s.alpha, 90.0);
  EXPECT_NEAR(s.Asl, satz.Kombinationsergebnisse[0].As_unten, 1e-12);
  EXPECT_EQ(s.Materialsatz, &satz.Materialsatz);
  const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
  EXPECT_TRUE(r.Flags & 0x8000);
  EXPECT_TRUE(r.Flags & 0x4000);
  EXPECT_TRUE(r.Flags_2 & 0x20);
  EXPECT_EQ(r.Schub[0], 3.5);
  EXPECT_EQ(r.Schub_Anteil, 0.25);
  EXPECT_EQ(satz.Schub_Max, 3.5);
}

TEST_F(SectionDesign, ShearThatNeedsAHigherLongitudinalRatioRaisesTheTensionLayer) {
  // Bit 0x100: no shear reinforcement once the tension reinforcement reaches ρl bw d.
  // MEd 100 (bending 9.807 cm² in the lower layer), bw = 100 cm, d = 25 cm:
  //   ρl = 0.6 %: 0.006 · 100 · 25 = 15.0 cm² > 9.807 → the lower layer and its envelope 15.0;
  //   ρl = 0.3 %: 7.5 cm² < 9.807 → the bending value stays.
  // MEd −100 puts the upper layer on the tension side: the same 15.0 goes there.
  struct Fall {
    double M, rho_l, unten, oben;
  };
  const Fall faelle[] = {{100.0, 0.6, 15.0, 0.0}, {100.0, 0.3, 9.807, 0.0},
                         {-100.0, 0.6, 0.0, 15.0}};
  StbNachweisHooks h{};
  h.Schubbemessung = Schub;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rho_l);
    Reset_StbNachweisHooks();
    Set_StbNachweisHooks(&h);
    std::fill(std::begin(satz.As_Biegung), std::end(satz.As_Biegung), 0.0);
    satz.As_Summe = 0.0;
    schub_bits = 0x100;
    schub_rho_l = f.rho_l;
    satz.Schubbemessung_Ein = 1;
    Lasten({{0.0, f.M}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_TRUE(r.Flags & STB_KOMB_ZUSATZ_LAENGS);
    EXPECT_TRUE(r.Flags & 0x10000000);
    EXPECT_NEAR(r.As_unten, f.unten, 0.03);
    EXPECT_NEAR(r.As_oben, f.oben, 0.03);
    EXPECT_NEAR(satz.As_Biegung[0], std::max(f.unten, 0.0), 0.03);
    EXPECT_NEAR(satz.As_Biegung[1], std::max(f.oben, 0.0), 0.03);
  }
  schub_bits = 0;
  schub_rho_l = -1.0;
}

TEST_F(SectionDesign, ShearWithoutItsHookIsNotDesignable) {
  satz.Schubbemessung_Ein = 1;
  Lasten({{0.0, 100.0}});
  Bemessen();
  EXPECT_TRUE(satz.Kombinationsergebnisse[0].Flags & STB_KOMB_SCHUB_NICHT_BEMESSBAR);
  EXPECT_EQ(satz.Schub_Max, -1.0);
}

TEST_F(SectionDesign, FireSwitchOfASectionWithoutGrossValuesGetsTheBendingDesign) {
  // Kind 4 is outside the fire road (kinds 0 to 3): the bending design runs.
  satz.Querschnittstyp = 4;
  satz.Brandbemessung_Ein = 1;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_NEAR(satz.Kombinationsergebnisse[0].As_unten, 9.807, 0.003 * 9.807);
}

TEST_F(SectionDesign, HotFireDesignIsNotTakenAsPassed) {
  satz.Brandbemessung_Ein = 1;
  Lasten({{0.0, 100.0}});
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_EQ(satz.Kombinationsergebnisse[0].Brand[0], -1.0);
  EXPECT_EQ(satz.As_Summe, -1.0);
}

double mu_vorgabe = 1.0;
int mu_aufrufe = 0;
double Grenze(int, int, int, double, double, double, double, double, int, double, double, int) {
  ++mu_aufrufe;
  return mu_vorgabe;
}

// Stand-in of the hot design: its reinforcement goes into the fire values and the totals.
int heiss_code = STB_QS_OK;
int heiss_aufrufe = 0;
int Heiss(StbBemessungsSatz* satz, int) {
  ++heiss_aufrufe;
  if (heiss_code != STB_QS_OK) return heiss_code;
  satz->As_Brand[0] = satz->As_Gesamt[0] = 12.0;
  satz->As_Brand[1] = satz->As_Gesamt[1] = 0.0;
  satz->As_Summe = 12.0;
  return STB_QS_OK;
}

// After the hot design of the fire situation no cold combination is designed; the watertightness
// without increment evaluates the compression zones on the fire design's reinforcement: 12 cm²
// in the lower layer under M = 100 give x = 82.0 mm (hand value of
// WatertightnessWithoutIncrementTakesTheCompressionZones). Without the tabulated design and
// that check nothing follows; a failed hot design returns its code before any of it.
TEST_F(SectionDesign, AfterTheHotDesignTheCompressionZonesTakeItsReinforcement) {
  StbNachweisHooks h{};
  h.Brand_Heissbemessung = Heiss;
  Set_StbNachweisHooks(&h);
  satz.Brandbemessung_Ein = 1;
  Lasten({{0.0, 100.0}});
  heiss_code = STB_QS_OK;
  heiss_aufrufe = 0;

  satz.Dichtigkeitsnachweis_Ein = 1;
  satz.Dichtigkeitsart = 0;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(heiss_aufrufe, 1);
  EXPECT_EQ(satz.Kombinationsergebnisse[0].As_unten, 0.0);  // no cold design
  EXPECT_EQ(satz.As_Gesamt[0], 12.0);
  EXPECT_NEAR(satz.Druckzone_Max, 82.0, 0.003 * 82.0);
  EXPECT_EQ(satz.Druckzone_Min, satz.Druckzone_Max);

  // Nothing after the hot design: the compression zones stay as they were.
  satz.Dichtigkeitsnachweis_Ein = 0;
  satz.Druckzone_Min = satz.Druckzone_Max = 7.0;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(satz.Druckzone_Max, 7.0);

  // The tabulated design after it starts from the fire design's 12 cm², which use 1/λ > 0.7
  // under M = 100 (9.807 cm² carry it exactly): raised until 1/λ ≤ 0.7 + 0.001.
  h.Brand_Ausnutzungsgrenze = Grenze;
  Set_StbNachweisHooks(&h);
  mu_vorgabe = 1.0;
  satz.Brandbemessung_Tabelle_Ein = 1;
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_GT(satz.As_Gesamt[0], 12.0);
  EXPECT_LE(satz.Kombinationsergebnisse[0].Brand_Ausnutzung, 0.701);
  EXPECT_GT(satz.Kombinationsergebnisse[0].Brand_Ausnutzung, 0.6);
  satz.Brandbemessung_Tabelle_Ein = 0;

  // A failed hot design: its code, no evaluation.
  satz.Dichtigkeitsnachweis_Ein = 1;
  heiss_code = STB_QS_FEHLER;
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_EQ(satz.Druckzone_Max, 7.0);
  heiss_code = STB_QS_OK;
}

TEST_F(SectionDesign, TabulatedFireDesignRaisesUntilTheLevelIsReached) {
  // Allowed level 0.7 · 1.0; the combination MEd 100 uses 1/λ = 1.0 of the designed section,
  // so the tension layer grows in steps of 1.0 cm² (utilisation above 1.1 μ) and then 0.1 cm²
  // until 1/λ ≤ 0.7 + 0.001; the growth goes into the lower total.
  StbNachweisHooks h{};
  h.Brand_Ausnutzungsgrenze = Grenze;
  Set_StbNachweisHooks(&h);
  mu_vorgabe = 1.0;
  satz.Brandbemessung_Tabelle_Ein = 1;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_GT(satz.As_Gesamt[0], satz.As_Biegung[0] + 1.0);
  EXPECT_LE(satz.Kombinationsergebnisse[0].Brand_Ausnutzung, 0.701);
  EXPECT_GT(satz.Kombinationsergebnisse[0].Brand_Ausnutzung, 0.6);
  EXPECT_NEAR(satz.As_Brand[0], satz.As_Gesamt[0], 1e-9);
  EXPECT_TRUE(satz.Kombinationsergebnisse[0].Flags_2 & 0x1);
}

int klasse_erhalten = -1;
double Grenze_Der_Klasse(int, int, int, double, double, double, double, double, int, double, double, int klasse) {
  klasse_erhalten = klasse;
  return 1.0;
}

TEST_F(SectionDesign, TabulatedFireDesignAsksForTheClassOfItsDurationAndTakesAGivenLevel) {
  // The wanted class is the first of 30, 60, 90, 120, 180, 240 min that lasts the duration
  // (none given: the lowest). A level given by the member's options (0.5) is the allowed level
  // when the tables allow more (1.0), without the tables' reduction to 0.7 · 1.0: the
  // combination MEd 100 (1/λ = 1.0 on the designed section) is raised until 1/λ ≤ 0.5 + 0.001,
  // the last step of 0.1 cm² bringing it from above 0.501 (so below 0.5 · 1.02).
  StbNachweisHooks h{};
  h.Brand_Ausnutzungsgrenze = Grenze_Der_Klasse;
  Set_StbNachweisHooks(&h);
  const struct {
    double dauer;
    int klasse;
  } faelle[] = {{0.0, 0}, {30.0, 0}, {45.0, 1}, {90.0, 2}, {120.0, 3}, {200.0, 5}, {400.0, 5}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.dauer);
    satz.Brandbemessung_Tabelle_Ein = 1;
    satz.Brand_Dauer = f.dauer;
    satz.Brand_Lastniveau_Vorgabe = 0.5;
    klasse_erhalten = -1;
    Lasten({{0.0, 100.0}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    EXPECT_EQ(klasse_erhalten, f.klasse);
    EXPECT_LE(satz.Sicherheit_Min, 0.501);
    EXPECT_GT(satz.Sicherheit_Min, 0.49);
    EXPECT_NEAR(satz.Brand_Lastniveau, 0.5, 1e-12);
  }
}

TEST_F(SectionDesign, TabulatedFireDesignThatNeverSettlesFailsAfterItsPasses) {
  // A level of 1e-6 is never reached: without a maximum ratio the passes run out and the design
  // fails instead of raising the reinforcement for ever.
  StbNachweisHooks h{};
  h.Brand_Ausnutzungsgrenze = Grenze;
  Set_StbNachweisHooks(&h);
  mu_vorgabe = 1e-6;
  mu_aufrufe = 0;
  satz.Brandbemessung_Tabelle_Ein = 1;
  satz.Hoechstbewehrung = 0.0;
  Lasten({{0.0, 100.0}});
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_EQ(satz.As_Gesamt[0], -1.0);
  EXPECT_EQ(satz.As_Summe, -1.0);
  EXPECT_EQ(mu_aufrufe, STB_BRAND_MAX_DURCHGAENGE * STB_BRAND_MAX_SCHRITTE);
}

TEST_F(SectionDesign, TabulatedFireDesignStopsAtTheMaximumRatio) {
  // The same level under the strip's maximum ratio of 8 % (0.08 · 0.3 m² = 240 cm²): the raise,
  // 1 cm² a step (1/λ above 1.1 μ), ends when the layers pass 240 cm², after at most 240 steps
  // instead of the passes' 10000; the fire design is not met there (its marker), the cold design
  // stands as it was designed.
  StbNachweisHooks h{};
  h.Brand_Ausnutzungsgrenze = Grenze;
  Set_StbNachweisHooks(&h);
  mu_vorgabe = 1e-6;
  mu_aufrufe = 0;
  Lasten({{0.0, 100.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const double kalt[2] = {satz.As_Gesamt[0], satz.As_Gesamt[1]};
  satz.Brandbemessung_Tabelle_Ein = 1;
  ASSERT_EQ(satz.Hoechstbewehrung, 8.0);
  EXPECT_EQ(Bemessen(), STB_QS_OK);
  EXPECT_EQ(satz.As_Brand[0], STB_BRAND_HOECHSTBEWEHRUNG);
  EXPECT_EQ(satz.As_Gesamt[0], kalt[0]);
  EXPECT_EQ(satz.As_Gesamt[1], kalt[1]);
  EXPECT_GT(mu_aufrufe, 200);
  EXPECT_LE(mu_aufrufe, 241);
}

TEST_F(SectionDesign, TabulatedFireDesignWithoutItsTablesIsNotChecked) {
  satz.Brandbemessung_Tabelle_Ein = 1;
  Lasten({{0.0, 100.0}});
  EXPECT_EQ(Bemessen(), STB_QS_FEHLER);
  EXPECT_EQ(satz.As_Brand[0], STB_NICHT_GEPRUEFT);
  EXPECT_EQ(satz.As_Summe, -1.0);
}

}  // namespace

namespace {

TEST(PlateShearGroups, EnvelopePerLoadItemAndClass) {
  // Kind 5: four combinations per load item, two items. Required value = 2 · torsion links +
  // max(web, minimum):
  //   item 0: c0 web 2.0, min 1.0 → 2.0; c1 web 1.5, links 0.5 → 2.5 (governs the plain class);
  //           c2 web 3.0 flagged 0x4000 (its own class, alone); c3 web 9.0 flagged 0x1000 (kept)
  //   item 1: c4 web 1.0, min 2.0 → 2.0; c5 web 2.0 → 2.0: a tie, the larger web value governs;
  //           c6 failed (kept); c7 web 0.5 flagged 0x8000 (alone)
  struct Zeile {
    double web, links, min;
    int flags;
  };
  const Zeile z[8] = {{2.0, 0.0, 1.0, 0},      {1.5, 0.5, 0.0, 0}, {3.0, 0.0, 0.0, 0x4000},
                      {9.0, 0.0, 0.0, 0x1000}, {1.0, 0.0, 2.0, 0}, {2.0, 0.0, 0.0, 0},
                      {1.0005, 0.0, 0.0, 0x40}, {0.5, 0.0, 0.0, 0x8000}};
  StbBemessungsSatz satz{};
  Init_StbBemessungsSatz(&satz);
  satz.Querschnittstyp = 5;
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, 8), -1);
  satz.Anzahl_Lastkombinationen = 8;
  for (int i = 0; i < 8; ++i) {
    StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[i];
    r.Schub[0] = z[i].web;
    r.Schub[1] = 30.0 + i;  // strut angle: shows whose values a combination carries
    r.Schub[3] = z[i].links;
    r.Schub[7] = z[i].min;
    r.Flags = z[i].flags;
  }
  // Item 1 asked for 12.0 cm² of longitudinal tension reinforcement through c5 (lower layer
  // in tension everywhere, c6 failed): c4, c5 and c7 get 12.0 in their lower layers unless
  // they carry more (c7: 15.0); item 0 asked for none.
  const double zusatz[8] = {0, 0, 0, 0, 0, 12.0, 0, 0};
  for (int i = 0; i < 8; ++i) satz.Kombinationsergebnisse[i].As_unten = i == 7 ? 15.0 : 3.0;
  satz.Kombinationsergebnisse[6].As_unten = satz.Kombinationsergebnisse[6].As_oben = -1.0;
  Calc_Schub_Gruppenhuelle(&satz, 4, 4, zusatz);
  const double unten[8] = {3.0, 3.0, 3.0, 3.0, 12.0, 12.0, -1.0, 15.0};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[i];
    EXPECT_EQ(r.As_unten, unten[i]);
    EXPECT_EQ((r.Flags & STB_KOMB_ZUSATZ_LAENGS) != 0, i >= 4 && i != 6);
  }
  // Envelope: the lower layers of the first direction (c4, c5) and of the second (c7).
  EXPECT_EQ(satz.As_Biegung[0], 12.0);
  EXPECT_EQ(satz.As_Biegung[2], 15.0);
  const int von[8] = {1, 1, 2, 3, 5, 5, 6, 7};  // whose values each combination carries
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[i];
    EXPECT_EQ(r.Schub[0], z[von[i]].web);
    EXPECT_EQ(r.Schub[1], 30.0 + von[i]);
    EXPECT_EQ(r.Schub[3], z[von[i]].links);
    EXPECT_EQ(r.Schub[7], z[von[i]].min);
  }
  Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
}

}  // namespace

namespace {

// A circle hands the shear design only the bars of its tension zone: the bars spread evenly
// over the circle, and a compression zone of depth x from the compressed face covers the arc
// 2α about the compressed pole with cos α = (R − x)/R = 1 − 2 x/h; its share of the bars is
// 2α/2π, the tension zone's 1 − α/π. R = 25 cm (h = 50), d = 45 cm, 30 cm² of bars:
//   x/h = 0:   α = 0,         share 1:    30 cm²
//   x/h = 1/4: cos α = 1/2,   α = π/3,   share 2/3: 20 cm²
//   x/h = 1/2: α = π/2,       share 1/2:  15 cm²
//   x/h = 3/4: cos α = −1/2,  α = 2π/3, share 1/3: 10 cm²
TEST_F(SectionDesign, ACircleHandsTheShearDesignTheBarsOfItsTensionZone) {
  StbNachweisHooks h{};
  h.Schubbemessung = Schub;
  Set_StbNachweisHooks(&h);
  satz.Querschnittstyp = 3;
  satz.Abmessungen[0] = 25.0;
  satz.Abmessungen[1] = 0.0;
  satz.Schubbemessung_Ein = 1;
  std::fill(std::begin(satz.As_Biegung), std::end(satz.As_Biegung), 0.0);
  std::fill(std::begin(Stb_Laufwerte.Mindestflaechen), std::end(Stb_Laufwerte.Mindestflaechen), 0.0);
  struct Fall {
    double x_h, Asl;
  };
  const Fall faelle[] = {{0.0, 30.0}, {0.25, 20.0}, {0.5, 15.0}, {0.75, 10.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.x_h);
    Lasten({{0.0, 100.0}});
    StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    r.d_eff = 45.0;
    r.xd = f.x_h * 50.0 / 45.0;
    r.As_unten = 30.0;
    r.Zugseite = 0;
    schub_aufrufe.clear();
    StbQuerschnittsLauf lauf{};
    lauf.satz = &satz;
    lauf.n_kr = 1;
    lauf.n_lagen = 2;
    Calc_Schubbemessung_Kombinationen(&lauf);
    ASSERT_EQ(schub_aufrufe.size(), 1u);
    EXPECT_NEAR(schub_aufrufe[0].Asl, f.Asl, 1e-9);
    EXPECT_EQ(schub_aufrufe[0].h, 50.0);
    EXPECT_EQ(schub_aufrufe[0].d, 45.0);
  }
}

TEST_F(SectionDesign, RingUnderTheOlderStandardSplitsItsTotalOverBothRings) {
  // Ring R = 25 cm, Ri = 10 cm, both rings of bars 4 cm inside the faces, designed with both
  // rings (layout 3: 32 outer and 32 inner bars of one area, inner/outer ratio 1.0). Centric
  // N = −5000 kN (γ 1.0, the laws of the fixture): concrete and steel at −2 ‰,
  //   concrete: π (0.25² − 0.10²) · 14166.7 = 0.164934 · 14166.7 = 2336.57 kN
  //   steel:    (5000 − 2336.57) / (200000 · 0.002 · 1000) = 66.586 cm²
  // split outer A / (1 + 1.0) = 33.293 cm², inner 1.0 · 33.293 cm².
  satz.Materialsatz.neu = 0;
  satz.Materialsatz.en1992_1 = 0;
  satz.Querschnittstyp = 3;
  satz.Bemessungsart = 3;
  satz.Abmessungen[0] = 25.0;
  satz.Abmessungen[1] = 10.0;
  satz.Abmessungen[3] = 0.0;
  satz.Achsabstand_1 = satz.Achsabstand_2 = 4.0;
  satz.Bruttoflaeche = std::numbers::pi * (0.25 * 0.25 - 0.1 * 0.1);
  ASSERT_EQ(Set_StbQuerschnittKontext(ctx, 3, 25.0, 0.0, 10.0, 0, 0, 0, 4.0, 4.0, -1.0,
                                      &satz.Materialsatz),
            1);
  Lasten({{-5000.0, 0.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
  EXPECT_NEAR(r.As_unten, 33.293, 0.003 * 33.293);
  EXPECT_NEAR(r.As_oben, 33.293, 0.003 * 33.293);
}

}  // namespace

namespace {

TEST(PlateShearGroups, LayersOfBothDirectionsSeenInTheShearDirection) {
  // Kind 5, orthogonal net with the first direction at 0°, the load item's shear at 30°:
  //   w1 = cos² 30° = 0.75, w2 = cos² (30° − 90°) = 0.25.
  // Lower layers 8.0 (first direction, the combination's own 6.0 below the envelope) and 4.0:
  //   Asl = 0.75 · 8.0 + 0.25 · 4.0 = 7.0 cm²; axis distances lower 0.75 · 4 + 0.25 · 5 = 4.25,
  //   upper 0.75 · 3 + 0.25 · 4 = 3.25 cm. With the shear at 120°: w1 = 0.25, w2 = 0.75,
  //   Asl = 2.0 + 3.0 = 5.0 cm². The upper side in tension (upper layers 1.0, 2.0 at 30°):
  //   0.75 + 0.5 = 1.25 cm².
  StbBemessungsSatz satz{};
  Init_StbBemessungsSatz(&satz);
  satz.Querschnittstyp = 5;
  satz.Achsabstand_1 = 3.0;
  satz.Achsabstand_2 = 4.0;
  satz.Achsabstand_Richtung2[0] = 4.0;
  satz.Achsabstand_Richtung2[1] = 5.0;
  ASSERT_EQ(Create_StbLastkombinationen(&satz.Lastkombinationen, 4), -1);
  ASSERT_EQ(Create_StbLastkombinationenErweitert(&satz.LastkombinationenErweitert, 1), -1);
  ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, 4), -1);
  satz.Anzahl_Lastkombinationen = 4;
  satz.Anzahl_LastkombinationenErweitert = 1;
  satz.Lastkombinationen[0].Weitere[1] = 0.0;
  satz.Lastkombinationen[0].Weitere[2] = 90.0;
  satz.Kombinationsergebnisse[0].As_unten = 6.0;
  satz.Kombinationsergebnisse[0].As_oben = 1.0;
  const double huelle[4] = {8.0, 0.5, 4.0, 2.0};
  std::copy(huelle, huelle + 4, satz.As_Biegung);
  struct Fall {
    double phi;
    int zugseite;
    double Asl, d1, d2;
  };
  for (const Fall& f : {Fall{30.0, 0, 7.0, 4.25, 3.25}, Fall{120.0, 0, 5.0, 4.75, 3.75},
                        Fall{30.0 - 360.0, 1, 1.25, 4.25, 3.25}}) {
    SCOPED_TRACE(f.phi);
    satz.LastkombinationenErweitert[0].Arbeitswerte[7] = f.phi;
    satz.Kombinationsergebnisse[0].Zugseite = f.zugseite;
    double Asl = -1.0, d1 = -1.0, d2 = -1.0;
    Calc_Schub_Projektion(&satz, 0, 4, 4, &Asl, &d1, &d2);
    EXPECT_NEAR(Asl, f.Asl, 1e-12);
    EXPECT_NEAR(d1, f.d1, 1e-12);
    EXPECT_NEAR(d2, f.d2, 1e-12);
  }
  Free_StbLastkombinationen(&satz);
  Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
}

}  // namespace

namespace {

TEST(MinimumEccentricity, MomentAddedByTheSwitch) {
  // EN 1992-1-1, 6.1 (4): e0 = max(h/30, 20 mm); the design moment is a floor, not a sum:
  // M + ΔM = sign(M) · max(|M|, e0 · |N|). Hand values:
  //   h 30 (e0 = max(10 mm, 20 mm) = 20 mm), N −500: e0 |N| = 10 kNm
  //     M 5:   designed for 10 → ΔM = 5          M −5: −10 → ΔM = −5
  //     M 0:   +10 (the design takes −10 as well) → ΔM = 10
  //     M 10:  e = 20 mm, not below e0 → 0      M 15: 0
  //   h 60, N −600, M 0:  e0 = 60/30 = 20 mm → 12
  //   h 90 (e0 = 30 mm), N −500: e0 |N| = 15 kNm
  //     M 5:   designed for 15 → ΔM = 10         M 10: designed for 15 as well → ΔM = 5
  //   h 90, N −1000, M 20: e0 = 30 mm, designed for 30 → ΔM = 10
  //   h 30, N 500 (tension), N −0.0005 (no compression) → 0
  struct Fall {
    double h, N, M, dM;
  };
  const Fall faelle[] = {{30, -500, 5, 5.0},    {30, -500, -5, -5.0},  {30, -500, 0, 10.0},
                         {30, -500, 10, 0.0},   {30, -500, 15, 0.0},   {60, -600, 0, 12.0},
                         {90, -500, 5, 10.0},   {90, -500, 10, 5.0},   {90, -1000, 20, 10.0},
                         {30, 500, 0, 0.0},     {30, -0.0005, 0, 0.0}};
  StbBemessungsSatz satz{};
  Init_StbBemessungsSatz(&satz);
  satz.Materialsatz.neu = 1;
  satz.Materialsatz.en1992_1 = 1;
  satz.Mindestausmitte_Ein = 1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.h << " " << f.N << " " << f.M);
    satz.Abmessungen[0] = f.h;
    EXPECT_NEAR(Calc_Mindestausmitte_Moment(&satz, f.N, f.M), f.dM, 1e-9);
    // The design moment never falls as |M| grows.
    const double M_design = f.M + Calc_Mindestausmitte_Moment(&satz, f.N, f.M);
    EXPECT_GE(std::fabs(M_design), std::fabs(f.M) - 1e-12);
  }
  // Switch off: nothing.
  satz.Mindestausmitte_Ein = 0;
  satz.Abmessungen[0] = 30.0;
  EXPECT_EQ(Calc_Mindestausmitte_Moment(&satz, -500.0, 5.0), 0.0);
  // Circles: the depth is the diameter (R 20 cm: 40 cm, e0 20 mm).
  satz.Mindestausmitte_Ein = 1;
  satz.Querschnittstyp = 3;
  satz.Abmessungen[0] = 20.0;
  EXPECT_NEAR(Calc_Mindestausmitte_Moment(&satz, -500.0, 0.0), 10.0, 1e-9);
  // EN 1992-2 keeps the rule; DIN 1045-1 and DIN 1045 (7.88) have none.
  satz.Materialsatz.en1992_1 = 0;
  satz.Materialsatz.en1992_2 = 1;
  EXPECT_NEAR(Calc_Mindestausmitte_Moment(&satz, -500.0, 0.0), 10.0, 1e-9);
  satz.Materialsatz.en1992_2 = 0;
  EXPECT_EQ(Calc_Mindestausmitte_Moment(&satz, -500.0, 0.0), 0.0);
  satz.Querschnittstyp = 0;
  satz.Abmessungen[0] = 30.0;
  EXPECT_EQ(Calc_Mindestausmitte_Moment(&satz, -500.0, 5.0), 0.0);
  satz.Materialsatz.neu = 0;
  EXPECT_EQ(Calc_Mindestausmitte_Moment(&satz, -500.0, 5.0), 0.0);
}

TEST_F(SectionDesign, MinimumEccentricityDesignsTheRaisedMoment) {
  // N = −4000 kN/m on the 30 cm strip (EN 1992-1-1): e0 = 20 mm, e0 · N = 80 kNm/m. With the
  // switch the combination (−4000, M) is designed as (−4000, sign(M) · max(|M|, 80)) and carries
  // the second word's 0x2000 where |M/N| < 20 mm; the reference is the design of the hand moment
  // without the switch.
  struct Fall {
    double M, M_hand;
    bool raised;
  };
  const Fall faelle[] = {{10.0, 80.0, true}, {-10.0, -80.0, true}, {60.0, 80.0, true},
                         {100.0, 100.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.M);
    satz.Mindestausmitte_Ein = 0;
    Lasten({{-4000.0, f.M_hand}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis ref = satz.Kombinationsergebnisse[0];
    EXPECT_FALSE(ref.Flags_2 & STB_KOMB2_MINDESTAUSMITTE);
    satz.Mindestausmitte_Ein = 1;
    Lasten({{-4000.0, f.M}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_EQ((r.Flags_2 & STB_KOMB2_MINDESTAUSMITTE) != 0, f.raised);
    EXPECT_NEAR(r.As_unten, ref.As_unten, 1e-6);
    EXPECT_NEAR(r.As_oben, ref.As_oben, 1e-6);
    EXPECT_NEAR(r.Dehnung_Rand_min, ref.Dehnung_Rand_min, 1e-6);
    EXPECT_NEAR(r.Dehnung_Rand_max, ref.Dehnung_Rand_max, 1e-6);
  }
  // A smaller moment never needs more steel than a larger one: M = 10 and M = 60 are both
  // designed for 80 kNm, M = 100 for itself.
  double As_M[3];
  int k = 0;
  satz.Mindestausmitte_Ein = 1;
  for (const double M : {10.0, 60.0, 100.0}) {
    Lasten({{-4000.0, M}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    As_M[k++] = satz.Kombinationsergebnisse[0].As_unten + satz.Kombinationsergebnisse[0].As_oben;
  }
  EXPECT_NEAR(As_M[0], As_M[1], 1e-9);
  EXPECT_GT(As_M[2], As_M[1]);
  // M = 0: the 80 kNm act either way; each layer takes the larger of its areas in the designs
  // for +80 and for −80 (references without the switch). The upper layer lies 3 cm, the lower
  // 5 cm inside its face here: the design for −80 needs more (under the small eccentricity the
  // kernel lays both layers alike), so the result is not that of +80 alone.
  {
    satz.Achsabstand_1 = 3.0;
    ASSERT_EQ(Set_StbQuerschnittKontext(ctx, 0, 30.0, 100.0, 0, 0, 0, 0, 3.0, 5.0, -1.0, &satz.Materialsatz), 1);
    ctx->Bezugsachse = 0.15;
    satz.Mindestausmitte_Ein = 0;
    double unten = 0.0, oben = 0.0;
    StbKombinationsErgebnis plus{};
    for (const double M : {80.0, -80.0}) {
      Lasten({{-4000.0, M}});
      ASSERT_EQ(Bemessen(), STB_QS_OK);
      if (M > 0.0) plus = satz.Kombinationsergebnisse[0];
      unten = std::max(unten, satz.Kombinationsergebnisse[0].As_unten);
      oben = std::max(oben, satz.Kombinationsergebnisse[0].As_oben);
    }
    EXPECT_GT(unten, plus.As_unten + 0.5);
    EXPECT_GT(oben, plus.As_oben + 0.5);
    satz.Mindestausmitte_Ein = 1;
    Lasten({{-4000.0, 0.0}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_TRUE(r.Flags_2 & STB_KOMB2_MINDESTAUSMITTE);
    EXPECT_NEAR(r.As_unten, unten, 1e-6);
    EXPECT_NEAR(r.As_oben, oben, 1e-6);
    // The strain state shown is that of the design for +80.
    EXPECT_NEAR(r.Dehnung_Rand_min, plus.Dehnung_Rand_min, 1e-6);
    EXPECT_NEAR(r.Dehnung_Rand_max, plus.Dehnung_Rand_max, 1e-6);
    satz.Achsabstand_1 = 5.0;
    ASSERT_EQ(Set_StbQuerschnittKontext(ctx, 0, 30.0, 100.0, 0, 0, 0, 0, 5.0, 5.0, -1.0, &satz.Materialsatz), 1);
    ctx->Bezugsachse = 0.15;
  }
  // With the factor 1.35 of the combination: N = −3000 · 1.35 = −4050 kN designs for at least
  // e0 · 4050 = 81 kNm; the item's own moment 10 (13.5 with the factor) becomes 81 / 1.35 = 60
  // (the factor applies once, not twice).
  StbKombinationsErgebnis ref{};
  for (const bool schalter : {false, true}) {
    satz.Mindestausmitte_Ein = schalter ? 1 : 0;
    Lasten({{-3000.0, schalter ? 10.0 : 60.0}});
    satz.Lastkombinationen[0].Faktor = 1.35;
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    if (!schalter) {
      ref = satz.Kombinationsergebnisse[0];
      EXPECT_GT(ref.As_unten + ref.As_oben, 1.0);  // the case needs reinforcement
      continue;
    }
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_TRUE(r.Flags_2 & STB_KOMB2_MINDESTAUSMITTE);
    EXPECT_NEAR(r.As_unten, ref.As_unten, 1e-6);
    EXPECT_NEAR(r.As_oben, ref.As_oben, 1e-6);
    EXPECT_NEAR(r.Dehnung_Rand_min, ref.Dehnung_Rand_min, 1e-6);
  }
  // The raised moment needs reinforcement where the given one does not: the concrete alone
  // carries N = −4000 with M = 10 (0.30 · 14166.7 = 4250 kN centric).
  satz.Mindestausmitte_Ein = 0;
  Lasten({{-4000.0, 10.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const double ohne = satz.Kombinationsergebnisse[0].As_unten + satz.Kombinationsergebnisse[0].As_oben;
  satz.Mindestausmitte_Ein = 1;
  Lasten({{-4000.0, 10.0}});
  ASSERT_EQ(Bemessen(), STB_QS_OK);
  const double mit = satz.Kombinationsergebnisse[0].As_unten + satz.Kombinationsergebnisse[0].As_oben;
  EXPECT_GT(mit, ohne + 1.0);
}

TEST(DirectionRatio, LayersOfTheOtherDirectionRaisedToTheRatio) {
  // Ratio 0.2, layers [lower 1, upper 1, lower 2, upper 2] (cm²):
  //   {10, 3, 1, 0.5}:  lower: 1 < 0.2 · 10 = 2 → 2; upper: 0.5 < 0.6 → 0.6
  //   {1, 0, 10, 4}:    second directions not raised (10 ≥ 0.2, 4 ≥ 0); first 1 < 2 → 2,
  //                     0 < 0.8 → 0.8
  //   {5, 5, 1, 1}:     both second layers raised first (to 1.0), the first stay 5
  //   {10, 3, −1, 0.5}: a failed layer keeps its mark and its partner; upper → 0.6
  //   ratio 0.001:      nothing
  struct Fall {
    double k;
    double vor[4], nach[4];
  };
  const Fall faelle[] = {{0.2, {10, 3, 1, 0.5}, {10, 3, 2, 0.6}},
                         {0.2, {1, 0, 10, 4}, {2, 0.8, 10, 4}},
                         {0.2, {5, 5, 0.5, 1}, {5, 5, 1, 1}},
                         {0.2, {10, 3, -1, 0.5}, {10, 3, -1, 0.6}},
                         {0.001, {10, 3, 1, 0.5}, {10, 3, 1, 0.5}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.vor[0]);
    StbBemessungsSatz satz{};
    Init_StbBemessungsSatz(&satz);
    satz.Richtungsverhaeltnis = f.k;
    std::copy(f.vor, f.vor + 4, satz.As_Biegung);
    Raise_Richtungsverhaeltnis(&satz, 4);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(satz.As_Biegung[j], f.nach[j], 1e-12) << j;
  }
}

TEST(PlateShearGroups, EnvelopePerDirectionWhenTheRecordAsks) {
  // Kind 5, one load item of four strips (c0, c1 first direction, c2, c3 second); webs 2.0,
  // 1.0, 0.5, 3.0; c1 asked for 5.0 cm² of longitudinal tension reinforcement (lower layers
  // 3.0). Over the item: every strip carries c3's 3.0 and 5.0 in its lower layer. Per
  // direction (newer standards): c0, c1 carry 2.0 and 5.0; c2, c3 3.0 and their own 3.0.
  // Under DIN 1045 (7.88) the switch has no effect.
  struct Fall {
    int schalter, neu;
    double web[4], unten[4];
  };
  const Fall faelle[] = {{0, 1, {3, 3, 3, 3}, {5, 5, 5, 5}},
                         {1, 1, {2, 2, 3, 3}, {5, 5, 3, 3}},
                         {1, 0, {3, 3, 3, 3}, {5, 5, 5, 5}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.schalter << f.neu);
    StbBemessungsSatz satz{};
    Init_StbBemessungsSatz(&satz);
    satz.Querschnittstyp = 5;
    satz.Materialsatz.neu = f.neu;
    satz.Schub_Richtungsweise = f.schalter;
    ASSERT_EQ(Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, 4), -1);
    satz.Anzahl_Lastkombinationen = 4;
    const double web[4] = {2.0, 1.0, 0.5, 3.0};
    for (int i = 0; i < 4; ++i) {
      satz.Kombinationsergebnisse[i].Schub[0] = web[i];
      satz.Kombinationsergebnisse[i].As_unten = 3.0;
    }
    const double zusatz[4] = {0.0, 5.0, 0.0, 0.0};
    Calc_Schub_Gruppenhuelle(&satz, 4, 4, zusatz);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(satz.Kombinationsergebnisse[i].Schub[0], f.web[i]) << i;
      EXPECT_EQ(satz.Kombinationsergebnisse[i].As_unten, f.unten[i]) << i;
    }
    Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
  }
}

// Stand-in of the minimum shear ratio: records its arguments, answers EN 1992-1-1 (9.5N) with
// the recommended 0.08: ρw,min = 0.08 √fck / fyk.
struct MindestAufruf {
  int code;
  double fck, fctm, fyk;
};
std::vector<MindestAufruf> mindest_aufrufe;
double Mindestschub(int code, double fck, double fctm, double fyk, const NadEc2*) {
  mindest_aufrufe.push_back({code, fck, fctm, fyk});
  return fyk > 0.0 ? 0.08 * std::sqrt(fck) / fyk : 0.0;
}

TEST_F(SectionDesign, MinimumShearReinforcementOfTheRecordsSwitch) {
  // The stand-in shear design asks for 3.5 cm²/m. C25/30, link steel B500A (fyk 500):
  // ρw,min = 0.08 · 5 / 500 = 0.0008; asw,min = 60 · bw · sin α · ρ with bw = 100 cm:
  //   α 90°: 60 · 100 · 1 · 0.0008 = 4.8 > 3.5 → raised to 4.8, flag 0x4000
  //   α 60°: 4.8 · sin 60° = 4.157 > 3.5 → 4.157
  //   α 30°: counts as 45°: 4.8 · 0.70711 = 3.394 < 3.5 → 3.5 stays
  //   switch off: 3.5
  struct Fall {
    int schalter;
    double alpha, asw;
    bool flag;
  };
  const Fall faelle[] = {{1, 90.0, 4.8, true},
                         {1, 60.0, 4.8 * std::sin(std::numbers::pi / 3.0), true},
                         {1, 30.0, 3.5, false},
                         {0, 90.0, 3.5, false}};
  StbNachweisHooks h{};
  h.Schubbemessung = Schub;
  h.Mindestschubbewehrung = Mindestschub;
  schub_bits = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.alpha);
    Set_StbNachweisHooks(&h);
    mindest_aufrufe.clear();
    satz.Schubbemessung_Ein = 1;
    satz.Schub_Mindestbewehrung_Ein = f.schalter;
    satz.Schub_Winkel = f.alpha;
    satz.Schub_Index[0] = STAHL_GUETE_B500A;
    satz.Schub_Max = 0.0;
    Lasten({{0.0, 100.0}});
    ASSERT_EQ(Bemessen(), STB_QS_OK);
    const StbKombinationsErgebnis& r = satz.Kombinationsergebnisse[0];
    EXPECT_NEAR(r.Schub[0], f.asw, 1e-9);
    EXPECT_EQ((r.Flags & 0x4000) != 0, f.flag);
    EXPECT_NEAR(satz.Schub_Max, f.asw, 1e-9);
    if (f.schalter != 0) {
      ASSERT_EQ(mindest_aufrufe.size(), 1u);
      EXPECT_EQ(mindest_aufrufe[0].code, STB_NORM_EN1992_1_1);
      EXPECT_EQ(mindest_aufrufe[0].fck, 25.0);
      EXPECT_EQ(mindest_aufrufe[0].fyk, 500.0);
    }
  }
  // Without the minimum's hook the shear result is not valid.
  h.Mindestschubbewehrung = nullptr;
  Set_StbNachweisHooks(&h);
  satz.Schub_Mindestbewehrung_Ein = 1;
  satz.Schub_Winkel = 90.0;
  Lasten({{0.0, 100.0}});
  Bemessen();
  EXPECT_TRUE(satz.Kombinationsergebnisse[0].Flags & STB_KOMB_SCHUB_NICHT_BEMESSBAR);
  EXPECT_EQ(satz.Schub_Max, -1.0);
}

TEST(MinimumShearReinforcement, LinkSteelStrengthByGradeIndex) {
  // Grade table: BSt 220 (index 0) 220, B500A (3) 500; the free grade 13 fyd · γs of the set's
  // steel (434.78 · 1.15 = 500), 14 420, others 0; ÖNORM divides by γs.
  StbMaterialSatz m{};
  ASSERT_EQ(Create_StbMaterialSatz(&m, 1, 2), 0);
  m.gamma_s = 1.15;
  m.stahl[0].fyd = 500.0 / 1.15;
  EXPECT_EQ(Get_Buegelstahl_Fyk(&m, 0), 220.0);
  EXPECT_EQ(Get_Buegelstahl_Fyk(&m, STAHL_GUETE_B500A), 500.0);
  EXPECT_NEAR(Get_Buegelstahl_Fyk(&m, 13), 500.0, 1e-9);
  EXPECT_EQ(Get_Buegelstahl_Fyk(&m, 14), 420.0);
  EXPECT_EQ(Get_Buegelstahl_Fyk(&m, 15), 0.0);
  m.oenorm = 1;
  EXPECT_NEAR(Get_Buegelstahl_Fyk(&m, STAHL_GUETE_B500A), 500.0 / 1.15, 1e-9);
  Free_StbMaterialSatz(&m);
}

}  // namespace
