// The whole wall calculation through `Calc_Kellerwand`: earth pressure, beam strip, load and
// check models, extreme values and the check points, against hand calculations.
#include "wallcalc/wall_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "checks/nachweis_austausch.h"
#include "checks/nachweis_def.h"
#include "extremes/appextr_run.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/type_ops.h"
#include "standards/nachweis_faktortabellen.h"
#include "calc_fixture.h"
#include "wallcalc/check_model.h"
#include "wallcalc/check_points.h"
#include "wall/module_state.h"
#include "wall/kellerwand_file.h"
#include "wallcalc/wall_validation.h"
#include "bemop/mw_bemop.h"
#include "wallcalc/wall_run.h"

namespace {

using calc_test::WallCalculation;
namespace fs = std::filesystem;

// Hand values. K_agh for φ' = 30°, δ = 20°, vertical wall, level ground (DIN 4085):
// cos²φ / [1 + √(sin(φ+δ)·sin φ / cos δ)]² = 0.75 / (1 + √(0.7660·0.5/0.9397))² = 0.2794;
// e_h(3 m) = 18 · 3 · 0.2794 = 15.09 kN/m². Triangular load q = 15.09 on a simple beam L = 3 m:
// R_head = qL/6 = 7.54, R_foot = qL/3 = 15.09 kN/m; M(x) = qL·x/6 − q·x³/(6L), largest at
// x = L/√3 = 1.732 m: qL²/(9√3) = 8.71 kNm/m; at the result point 1.7 m: 8.708 kNm/m.
TEST_F(WallCalculation, HingedWallUnderActiveEarthPressure) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;

  // Earth pressure 0 → 15.09 kN/m² over the backfill height.
  ASSERT_GT(r.n_staendig, 0);
  EXPECT_NEAR(r.staendig[0].e_h[0], 0.0, 1e-6);
  EXPECT_NEAR(r.staendig[r.n_staendig - 1].z_unten, 3.0, 1e-9);
  EXPECT_NEAR(r.staendig[r.n_staendig - 1].e_h[1], 15.09, 0.005);

  // Characteristic support reactions: head and foot (all loads, then the permanent ones).
  EXPECT_NEAR(std::fabs(r.auflager_char[0]), 7.54, 0.01);
  EXPECT_NEAR(std::fabs(r.auflager_char[2]), 15.09, 0.01);
  EXPECT_NEAR(std::fabs(r.auflager_char[6]), 7.54, 0.01);
  EXPECT_NEAR(std::fabs(r.auflager_char[8]), 15.09, 0.01);
  EXPECT_NEAR(r.auflager_char[1], 0.0, 0.005);  // hinged head: no moment
  EXPECT_NEAR(r.auflager_char[4], 0.0, 0.005);  // hinged foot

  // Design support values with γG = 1.35 (DIN 1055-100, Table A.3): 10.18 and 20.37 kN/m.
  EXPECT_NEAR(std::fabs(r.auflager_design[0]), 1.35 * 7.545, 0.02);
  EXPECT_NEAR(std::fabs(r.auflager_design[2]), 1.35 * 15.09, 0.02);

  // Result points: head, foot, the split depths; the largest moment near L/√3.
  ASSERT_GT(r.n_punkte, 30);
  EXPECT_NEAR(r.punkt_z[0], 0.0, 1e-9);
  EXPECT_NEAR(r.punkt_z[r.n_punkte - 1], 3.0, 1e-9);
  ASSERT_GE(r.max_moment.index, 0);
  EXPECT_NEAR(r.max_moment.z, 1.7, 1e-9);
  const StbPunktErgebnis& pm = r.stb_punkte[r.max_moment.index];
  const double M17 = 15.09 * 3.0 / 6.0 * 1.7 - 15.09 * 1.7 * 1.7 * 1.7 / 18.0;  // 8.708
  // Design moment of the persistent situation: 1.35 · 8.708 = 11.76 kNm/m (largest or smallest
  // M, by the sign convention of the moments).
  const double m_max = std::max(std::fabs(pm.situation[0].kraefte[KW_MAX_M][2]),
                                std::fabs(pm.situation[0].kraefte[KW_MIN_M][2]));
  EXPECT_NEAR(m_max, 1.35 * M17, 0.02);
  // No accidental or earthquake results.
  EXPECT_EQ(r.situation_maske, 0);

  // Check points: buckling point at the middle of the backfill, (h + a)/2 = 1.5 m; the given
  // depth z = 2.0 m below ground.
  EXPECT_EQ(r.knickpunkt.index, Punkt(r, 1.5));
  EXPECT_NEAR(r.knickpunkt.z, 1.5, 1e-9);
  EXPECT_EQ(r.bei_z.index, Punkt(r, 2.0));
  EXPECT_NEAR(r.bei_z.z, 2.0, 1e-9);
  // The span moment stretches the inner face (the earth pushes the wall into the room): the
  // bending reinforcement lies there, the earth face needs none (no minimum given). Hand value:
  // statically 11.75 kNm/m / (0.9 · 0.26 m · 435 MN/m²) = 1.2 cm²/m; the robustness reinforcement
  // of DIN 1045-1, 13.1.1 governs: f_ctm · b·h²/6 / (f_yk · z) = 2.21 · 0.015 / (500 · 0.234)
  // = 2.8 cm²/m (C20/25, BSt 500, d ≈ 26 cm).
  EXPECT_NEAR(pm.erforderlich[KW_INNEN], 2.8, 0.15);
  EXPECT_NEAR(pm.erforderlich[KW_AUSSEN], 0.0, 1e-9);
  // The governing combination of the inner face is the robustness one, in the beam's sign
  // (tension inside): M_cr = f_ctm · b·h²/6 = 0.3 · 20^(2/3) MN/m² · 1.0 · 0.3² / 6 m³
  // = 2.2104 · 0.015 MNm = 33.16 kNm/m.
  EXPECT_NEAR(pm.schub[0].M_Ed, 0.3 * std::pow(20.0, 2.0 / 3.0) * 1000.0 * 0.3 * 0.3 / 6.0, 0.02);
  // A design at every point: required reinforcement not failed.
  for (int i = 0; i < r.n_punkte; ++i) EXPECT_GT(r.stb_punkte[i].erforderlich[KW_INNEN], -0.1) << i;
}

// The same wall clamped at the foot (propped cantilever under a triangular load, largest at the
// clamped end): M_foot = −qL²/15 = −15.09·9/15 = −9.05 kNm/m, R_head = qL/10 = 4.53 kN/m,
// R_foot = 2qL/5 = 18.11 kN/m.
TEST_F(WallCalculation, ClampedFootTakesAFifteenthOfQL2) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->FederFuss = -1.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const double q = 15.09, L = 3.0;
  EXPECT_NEAR(std::fabs(r.auflager_char[0]), q * L / 10.0, 0.01);
  EXPECT_NEAR(std::fabs(r.auflager_char[2]), 2.0 * q * L / 5.0, 0.02);
  EXPECT_NEAR(std::fabs(r.auflager_char[4]), q * L * L / 15.0, 0.01);
  // The clamped foot stretches the earth face: its reinforcement lies outside there.
  const StbPunktErgebnis& fuss = r.stb_punkte[r.n_punkte - 1];
  EXPECT_GT(fuss.erforderlich[KW_AUSSEN], 1.0);
  EXPECT_NEAR(fuss.erforderlich[KW_INNEN], 0.0, 1e-9);
  // The entered springs stay as entered.
  EXPECT_EQ(w->FederFuss, -1.0);
  EXPECT_EQ(w->FederKopf, 0.0);
}

// Missing check points: without the given depth the point is −1 at depth h + 1.
TEST_F(WallCalculation, MissingCheckPointsAreMarked) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Druck.Druck_Bei_Z = 0;
  int rc = -1;
  Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK);
  EXPECT_EQ(w->Ergebnisse.bei_z.index, -1);
  EXPECT_DOUBLE_EQ(w->Ergebnisse.bei_z.z, 4.0);
  // A given depth below the foot (2.0 + 1.5 > 3.0) is ignored too.
  w->Druck.Druck_Bei_Z = 1;
  w->Druck.Druck_Z = 2.0;
  w->Freihoehe = 1.5;
  Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK);
  EXPECT_EQ(w->Ergebnisse.bei_z.index, -1);
  EXPECT_DOUBLE_EQ(w->Ergebnisse.bei_z.z, 4.0);
}

}  // namespace

namespace {

// Bad values the sheets accept: the calculation refuses each with "Datenfehler !!!" and a line
// naming the field and the value, before anything is derived; the record stays as entered.
TEST_F(WallCalculation, BadValuesAreRefusedBeforeTheAnalysis) {
  struct Fall {
    const char* was;
    void (*setze)(Kellerwand*);
    const char* zeile;  // CP850 line of the error list
  };
  const Fall faelle[] = {
      {"height -3 m", [](Kellerwand* w) { w->Wandhoehe = -3.0; },
       " Wandhöhe h = -3.00 m: muss größer als 0 sein"_cp},
      {"thickness 0", [](Kellerwand* w) { w->Wanddicke = 0.0; },
       " Wanddicke d = 0.00 cm: muss größer als 0 sein"_cp},
      {"wall γ -25", [](Kellerwand* w) { w->Wichte = -25.0; },
       " Wichte Kellerwand γ = -25.00 kN/m³: darf nicht negativ sein"_cp},
      {"restraint 150 %",
       [](Kellerwand* w) {
         w->Lagerungsart = 1;
         w->EinspanngradKopf = 150.0;
       },
       " Einspanngrad oben = 150.00 %: größer als 100 %"_cp},
      {"restraint -20 %",
       [](Kellerwand* w) {
         w->Lagerungsart = 1;
         w->EinspanngradFuss = -20.0;
       },
       " Einspanngrad unten = -20.00 %: darf nicht negativ sein"_cp},
      {"backfill above the wall", [](Kellerwand* w) { w->Freihoehe = -0.5; },
       " Anschütthöhe = 3.50 m: größer als die Wandhöhe 3.00 m"_cp},
      {"backfill negative", [](Kellerwand* w) { w->Freihoehe = 4.0; },
       " Anschütthöhe = -1.00 m: kleiner als -0.0005 m (Freihöhe größer als die Wandhöhe)"_cp},
      // A variable head load of a category the load model has no action for (9: roof loads of
      // older files): refused by the data check with its box, not by the calculation after it.
      {"variable head load of category 9",
       [](Kellerwand* w) {
         w->Lasten.WandlastAnzahl = 1;
         w->Lasten.Wandlast[0].art = 3;
         w->Lasten.Wandlast[0].kategorie = 9;
         w->Lasten.Wandlast[0].V = 20.0;
       },
       " Kategorie der veränderlichen Wandkopflast 1 = 9: nicht in der Liste (0 A/B, 1 C/D, 2 E, 4 S; aus älteren "
       "Dateien 3 und 5 bis 8)"_cp},
      {"5 m facing on a 2.75 m wall",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Wandhoehe = 2.75;
         w->Wanddicke = 36.5;
         w->VerblenderHoehe = 5.0;
         w->VerblenderDicke = 24.0;
       },
       " Verblenderhöhe = 5.00 m: größer als die Wandhöhe 2.75 m"_cp},
      {"φ' 95°", [](Kellerwand* w) { w->Bodenprofil.schichten[0].phi = 95.0; },
       " Bodenreibungswinkel φ' (Schicht 1) = 95.00 °: größer als 89°"_cp},
      {"soil γ -18", [](Kellerwand* w) { w->Bodenprofil.schichten[0].gamma = -18.0; },
       " Bodenwichte γ (Schicht 1) = -18.00 kN/m³: darf nicht negativ sein"_cp},
      {"groundwater depth -5 m",
       [](Kellerwand* w) {
         w->Grundwasser = 1;
         w->Wasserspiegel = -5.0;
       },
       " Wasserspiegelkote z_w = -5.00 m: Wasserspiegel über dem Wandkopf"_cp},
      {"print depth -7.5 m", [](Kellerwand* w) { w->Druck.Druck_Z = -7.5; },
       " Nachweisstelle bei z = -7.50 m: darf nicht negativ sein"},
      {"concrete wall of 8 cm", [](Kellerwand* w) { w->Wanddicke = 8.0; },
       " Wanddicke d = 8.00 cm: kleiner als die Mindestdicke 10.0 cm"},
      // Values too small for the two decimals read in powers of ten, not as a 0 with three
      // hundred decimals; a strip from 1e-300 m to 4.9e-324 m is l = -1e-300 m long.
      {"height 1e-300 m", [](Kellerwand* w) { w->Wandhoehe = 1e-300; },
       " Wandhöhe h = 1e-300 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
      {"strip from 1e-300 m to 4.9e-324 m",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 0;
         w->Lasten.AuflastAnfang[0] = 1e-300;
         w->Lasten.AuflastEnde[0] = 4.9e-324;
         w->Lasten.AuflastWert[0] = 5.0;
       },
       " Lastlänge l (1. Auflast) = -1e-300 m: darf nicht negativ sein"_cp},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    f.setze(w);
    const std::string vorher = Write_Text(w);
    const Bodenschicht schicht = w->Bodenprofil.schichten[0];
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    EXPECT_EQ(rc, CALC_BAD_WALL_DATA);
    EXPECT_EQ(liste, std::string(" Datenfehler !!!\n") + f.zeile + "\n") << cp850::To_Utf8(liste);
    // The box shows the same reason under its title.
    EXPECT_NE(wall_test::Messages().find("Datenfehler !!!"), std::string::npos);
    EXPECT_NE(wall_test::Messages().find(f.zeile + 1), std::string::npos) << cp850::To_Utf8(wall_test::Messages());
    // Nothing the user entered has changed: the input file text is the same.
    EXPECT_EQ(Write_Text(w), vorher);
    EXPECT_EQ(std::memcmp(&schicht, &w->Bodenprofil.schichten[0], sizeof schicht), 0);
    EXPECT_EQ(w->Ergebnisse.n_punkte, 0);
    QWT_Clear_Message_Log();
  }
}

// A masonry wall whose modulus is 0 is refused before the analysis, by the name of the field
// (not with a material error that names none).
TEST_F(WallCalculation, MasonryWithoutModulusIsRefused) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Material = KW_MAUERWERK;
  w->Wanddicke = 36.5;
  w->Parameter.Mw->freie_parameter = 1;  // strengths given directly: E left at 0
  w->Parameter.Mw->fk = 5.0;
  w->Parameter.Mw->fbk = 12.0;
  w->Parameter.Mw->e_modul = 0.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  // The material description without a modulus is refused by name; the analysis never runs.
  EXPECT_EQ(rc, CALC_BAD_WALL_DATA);
  EXPECT_EQ(liste, " Datenfehler !!!\n Mauerwerk: Elastizitätsmodul EM = 0.00 MN/m²: kleiner als 0.001 MN/m²\n"_cp)
      << cp850::To_Utf8(liste);
  EXPECT_EQ(w->Ergebnisse.n_punkte, 0);
  EXPECT_FALSE(liste.empty());
  // Units given by class and mortar group for which no fk is laid down (DIN 1053-100, Table 4
  // has no value for SFK 2 in mortar group IIIa): the data check refuses the combination by
  // field and value, with the box, as every other refusal (not the material description after
  // it, which said so without a box).
  w->Parameter.Mw->freie_parameter = 0;
  w->Parameter.Mw->sfk = 0;
  w->Parameter.Mw->moertelgruppe = 4;
  w->Parameter.Mw->steinsorte = 1;
  w->Parameter.Mw->steinart = 2;
  w->Parameter.Mw->stein_zeile = -1;
  const auto boxes = [] {
    const std::string log = wall_test::Messages();
    int n = 0;
    for (std::size_t p = log.find("Datenfehler !!!"); p != std::string::npos; p = log.find("Datenfehler !!!", p + 1)) ++n;
    return n;
  };
  const int boxes_before = boxes();
  EXPECT_EQ(Fehlerliste(w, &rc), " Datenfehler !!!\n Mauerwerk: Steinfestigkeitsklasse = 2, Mörtelgruppe = IIIa "
                                 "(Kalksandstein, Vollstein): keine Druckfestigkeit fk festgelegt (DIN 1053-100)\n"_cp);
  EXPECT_EQ(rc, CALC_BAD_WALL_DATA);
  EXPECT_EQ(boxes(), boxes_before + 1);
}

// Without the design-check definition file the check model cannot be exchanged: the run stops
// with its reason in the error list, and no result point pretends to be checked.
TEST_F(WallCalculation, FailedExchangeStopsTheRun) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  ::setenv("QWT_PRIVAT", dir.c_str(), 1);  // no NACHW045.DEF there
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  EXPECT_EQ(rc, CALC_RUN_FAILED);
  EXPECT_NE(liste.find(" !!! Fehler beim Aufbau der Nachweise"), std::string::npos) << cp850::To_Utf8(liste);
  EXPECT_NE(liste.find("abgebrochen"), std::string::npos);
  EXPECT_EQ(w->Ergebnisse.n_punkte, 0);
}

}  // namespace

namespace {

// A masonry wall (DIN 1053-100) with a light head load: the characteristic eccentricity of the
// rare combination exceeds d/3 somewhere, and with "Optimierung der Teileinspannung" in an
// interactive run the calculation recommends a partial restraint, then finishes the checks with
// the supports as entered.
TEST_F(WallCalculation, MasonryRestraintRecommendation) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Material = KW_MAUERWERK;
  w->Wanddicke = 24.0;
  w->Wandhoehe = 2.5;
  w->Knicklaenge = 2.5;
  w->Druck.Druck_Z = 1.0;
  w->FederKopf = 0.0;   // hinge at the head
  w->FederFuss = -1.0;  // rigid foot
  w->TeileinspannungOptimieren = 1;
  w->Parameter.Mw->nw_exzentrizitaet = 1;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, 15.0, 0.0, 2, 0};
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc, true);  // as "Bemessung durchführen" runs it
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_TRUE(r.mw.flags & KW_MW_EK_UEBER_D3);
  const std::string log = wall_test::Messages();
  EXPECT_NE(log.find("Empfehlung für die Teileinspannung"_cp), std::string::npos) << cp850::To_Utf8(log);
  EXPECT_NE(log.find("max. char. Ausmitte > d/3"), std::string::npos);
  // The option is back as entered, the supports too.
  EXPECT_EQ(w->Parameter.Mw->nw_exzentrizitaet, 1);
  EXPECT_EQ(w->FederKopf, 0.0);
  EXPECT_EQ(w->FederFuss, -1.0);
  // The points are still those of the wall as entered (head to foot, 2.5 m).
  EXPECT_NEAR(r.punkt_z[r.n_punkte - 1], 2.5, 1e-9);

  // The same run not started on the screen (the module driver's report, a print) recommends
  // nothing: the log gains no recommendation.
  const auto empfehlungen = [] {
    const std::string text = wall_test::Messages();
    int n = 0;
    for (auto i = text.find("Empfehlung für die Teileinspannung"_cp); i != std::string::npos;
         i = text.find("Empfehlung für die Teileinspannung"_cp, i + 1))
      ++n;
    return n;
  };
  const int vorher = empfehlungen();
  EXPECT_EQ(vorher, 1);
  const std::string still = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(still);
  EXPECT_EQ(empfehlungen(), vorher);
}

}  // namespace

namespace {

// An earthquake load without accidental loads: the earthquake results are stored in the
// earthquake block (index 2), where the checks and the report read them; the accidental block
// stays empty and no check runs on it.
// Hand values at z = 1.7 m of the hinged wall (L = 3 m): earth pressure (γ = 1.0 in the
// earthquake situation, EN 1990 6.4.3.4) M_G = 8.708 kNm/m; a head moment M0 = 6 kNm/m on a
// simple beam gives M0·(1 − x/L) = 6·1.3/3 = 2.600 kNm/m; the combination G + A_Ed is
// 8.708 + 2.600 = 11.308 or 8.708 − 2.600 = 6.108 by the direction of the moment.
TEST_F(WallCalculation, EarthquakeResultsInTheirOwnBlock) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Parameter.Norm = KW_NORM_EUROCODE;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = Wandlast{"Beben", 0.0, 0.0, 6.0, 5, 0};
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  EXPECT_EQ(r.situation_maske & 0x11, 0x10);
  const int p = Punkt(r, 1.7);
  ASSERT_GE(p, 0);
  const StbPunktErgebnis& rec = r.stb_punkte[p];
  const double m1 = std::fabs(rec.situation[2].kraefte[KW_MAX_M][2]);
  const double m2 = std::fabs(rec.situation[2].kraefte[KW_MIN_M][2]);
  EXPECT_TRUE(std::fabs(m1 - 11.308) < 0.02 || std::fabs(m1 - 6.108) < 0.02) << m1;
  EXPECT_NEAR(m1, m2, 0.005);  // the earthquake acts in every combination of its situation
  // The accidental block is untouched: no forces, no design.
  for (int e = 0; e < 6; ++e)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(rec.situation[1].kraefte[e][c], 0.0);
  EXPECT_EQ(rec.schub[1].ausnutzung, 0.0);
  // The earthquake block was designed.
  EXPECT_GT(rec.situation[2].bewehrung[KW_INNEN], -0.1);
  EXPECT_GT(rec.schub[2].h, 0.0);
}

}  // namespace

namespace {

// Ground water 0.5 m above the ground (the wall head 0.5 m above the ground) over two layers:
// one row from −0.5 m to the ground with the water pressure growing from 0, then the rows of the
// layers, each once. Hydrostatic γw = 10 kN/m³ over 3.0 m of water down to the foot (2.5 m
// below ground): e_w = 30 kN/m² at the foot, resultant 10·3²/2 = 45 kN/m.
TEST_F(WallCalculation, WaterAboveTheGround) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Freihoehe = 0.5;
  w->Schichtanzahl = 2;
  w->Bodenprofil.schichten[0].dicke = 1.0;
  w->Bodenprofil.schichten[1] = w->Bodenprofil.schichten[0];
  w->Bodenprofil.schichten[1].dicke = 100.0;
  w->Grundwasser = 1;
  w->Wasserspiegel = -0.5;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_GE(r.n_wasser, 3);
  EXPECT_NEAR(r.wasser[0].z_oben, -0.5, 1e-9);
  EXPECT_NEAR(r.wasser[0].z_unten, 0.0, 1e-9);
  EXPECT_NEAR(r.wasser[0].e_w[0], 0.0, 1e-9);
  EXPECT_NEAR(r.wasser[0].e_w[1], 5.0, 1e-6);
  double kraft = 0.0;
  for (int i = 0; i < r.n_wasser; ++i) {
    const ErddruckBand& b = r.wasser[i];
    EXPECT_LE(b.z_oben, b.z_unten);
    if (i > 0) {
      EXPECT_NEAR(b.z_oben, r.wasser[i - 1].z_unten, 1e-9) << i;
    }
    kraft += 0.5 * (b.e_w[0] + b.e_w[1]) * (b.z_unten - b.z_oben);
  }
  EXPECT_NEAR(r.wasser[r.n_wasser - 1].z_unten, 2.5, 1e-9);
  EXPECT_NEAR(r.wasser[r.n_wasser - 1].e_w[1], 30.0, 1e-6);
  EXPECT_NEAR(kraft, 45.0, 1e-6);
}

}  // namespace

namespace {

// A masonry wall (DIN 1053-100) with the simplified limit-load check of basement walls.
// Higher than 2.60 m: the check does not apply (0x810) and is not run.
TEST_F(WallCalculation, MasonryLimitLoadNotApplicableAbove260) {
  Kellerwand* w = Mauerwerkswand(2.70);
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  EXPECT_EQ(r.mw_grenzlast[0].flags, 0x810);
  EXPECT_EQ(r.mw_grenzlast[0].N_lim_d, 0.0);
}

// 2.50 m high, 36.5 cm thick, backfilled over the full height with γ = 18 kN/m³: the check
// runs. DIN 1053-100, 8.7.4: N_1,lim,d = γ_A·h·l_w·h_A²/(20·d) = 18·2.5·3.0·2.5²/(20·0.365)
// = 115.58 kN for the wall length l_w = 3.0 m.
TEST_F(WallCalculation, MasonryLimitLoadAt250) {
  Kellerwand* w = Mauerwerkswand(2.50);
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  // The head load 60 kN/m on l_w = 3 m: N_Ed,inf = 1.0·180 = 180 kN, N_Ed,sup = 1.35·180 = 243 kN
  // (DIN 1055-100, Table A.3).
  EXPECT_NEAR(r.mw_grenzlast[1].N_lim_d, 18.0 * 2.5 * 3.0 * 2.5 * 2.5 / (20.0 * 0.365), 0.01);
  EXPECT_NEAR(r.mw_grenzlast[1].N_Ed_inf, 180.0, 0.01);
  EXPECT_NEAR(r.mw_grenzlast[1].N_Ed_sup, 243.0, 0.01);
  EXPECT_FALSE(r.mw_grenzlast[1].flags & MW_PUNKT_FEHLER);  // 180 ≥ 115.58
  // The masonry checks get the earth-pressure coefficient, K_agh = cos²φ / (1 + √(sin(φ+δ)·sin φ
  // / cos δ))² = 0.75 / (1 + 0.63844)² = 0.27938, not a pressure ordinate.
  EXPECT_NEAR(Kellerwand_Lauf().MwEingabe.erddruckbeiwert, 0.27938, 0.0002);
  EXPECT_TRUE(r.mw_grenzlast[0].flags & MW_PUNKT_GEFUEHRT);
  EXPECT_FALSE(r.mw_grenzlast[0].flags & MW_PUNKT_NICHT_ANWENDBAR);
}

}  // namespace

namespace {

// The sample wall of the program, and the same wall in masonry and under Eurocode: each goes
// through without a message, with a design at every point.
TEST_F(WallCalculation, SampleWallGoesThrough) {
  struct Fall {
    const char* was;
    int material, norm;
  } const faelle[] = {{"concrete DIN", KW_STAHLBETON, -1}, {"concrete Eurocode", KW_STAHLBETON, KW_NORM_EUROCODE},
                      {"masonry DIN", KW_MAUERWERK, 1}, {"masonry Eurocode", KW_MAUERWERK, KW_NORM_EUROCODE}};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.was);
    Kellerwand* w = New_Wall();
    FILE* f = std::fopen((fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Kellerwand(f, w), 0);
    std::fclose(f);
    w->Material = c.material;
    if (c.norm >= 0) w->Parameter.Norm = c.norm;
    if (c.material == KW_MAUERWERK && w->Wanddicke < KW_MINDESTDICKE_MAUERWERK) w->Wanddicke = 36.5;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    EXPECT_EQ(liste.find("!!!"), std::string::npos) << cp850::To_Utf8(liste);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_GT(r.n_punkte, 10);
    // Earth pressure acts: the head and foot reactions carry it (kN/m).
    EXPECT_GT(std::fabs(r.auflager_char[0]) + std::fabs(r.auflager_char[2]), 1.0);
    if (c.material == KW_STAHLBETON) {
      for (int i = 0; i < r.n_punkte; ++i) EXPECT_GT(r.stb_punkte[i].erforderlich[KW_AUSSEN], -0.1) << i;
    } else {
      EXPECT_TRUE(r.mw_punkte[0].druck[0].flags & MW_PUNKT_GEFUEHRT);
      EXPECT_GT(std::strlen(r.mw.nachweis), 0u);
    }
  }
}

// The point-by-point records of the design checks are the pass's scratch data: kept in memory,
// or (beyond the pass's memory limit, here 0) written to "temp.xtr" and read back in blocks
// across which records of some kB straddle. The sample wall W1 has the same results both ways.
TEST_F(WallCalculation, SampleWallTheSameWithItsRecordsThroughTheFile) {
  struct Lauf {
    int n = 0;
    std::vector<double> z;
    std::vector<StbPunktErgebnis> punkte;
    double auflager[12] = {};
  };
  const auto rechnen = [&](std::size_t grenze, Lauf* l) {
    Kellerwand* w = New_Wall();
    FILE* f = std::fopen((fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Kellerwand(f, w), 0);
    std::fclose(f);
    const std::size_t vorher = Set_Node_Pass_Memory_Limit(grenze);
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    Set_Node_Pass_Memory_Limit(vorher);
    ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    l->n = r.n_punkte;
    l->z.assign(r.punkt_z, r.punkt_z + r.n_punkte);
    l->punkte.assign(r.stb_punkte, r.stb_punkte + r.n_punkte);
    std::memcpy(l->auflager, r.auflager_design, sizeof l->auflager);
  };
  Lauf speicher, datei;
  rechnen(NODE_PASS_MEMORY_LIMIT, &speicher);
  rechnen(0, &datei);
  ASSERT_GT(speicher.n, 10);
  ASSERT_EQ(datei.n, speicher.n);
  EXPECT_EQ(datei.z, speicher.z);
  EXPECT_EQ(std::memcmp(datei.auflager, speicher.auflager, sizeof datei.auflager), 0);
  for (int i = 0; i < speicher.n; ++i) {
    SCOPED_TRACE(i);
    const StbPunktErgebnis &a = speicher.punkte[i], &b = datei.punkte[i];
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_GT(a.erforderlich[KW_AUSSEN], -0.1);
  }
}

}  // namespace

namespace {

// The planned-eccentricity check reads the rare combination's extremes also when the stability
// checks are switched off (the first check still fills the arrays first): at the head the
// characteristic normal force of the governing set is the head load, |N_Ek| = 60 kN/m.
TEST_F(WallCalculation, EccentricityCheckWithoutStabilityChecks) {
  for (const int stabil : {1, 0}) {
    SCOPED_TRACE(stabil);
    Kellerwand* w = Mauerwerkswand(2.5);
    MwBemop* o = w->Parameter.Mw;
    o->nw_druck = o->nw_biegezug = o->nw_schub = o->nw_knicken = stabil;
    o->nw_grenzlast = 0;
    o->nw_exzentrizitaet = 1;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    EXPECT_EQ(Kellerwand_Lauf().Nachweisarten[0], stabil);
    EXPECT_NEAR(std::fabs(w->Ergebnisse.mw_punkte[0].N_Ek), 60.0, 0.01);
  }
}

}  // namespace

namespace {

// The crack check with restraint over the whole section (setting 1) gets a check point at
// 0.75 h = 2.25 m, which the 0.1 m grid of the 3 m wall does not have; the settings of the
// options are as entered after the run.
TEST_F(WallCalculation, CrackCheckPointAtThreeQuarters) {
  for (const int einstellung : {1, 2}) {
    SCOPED_TRACE(einstellung);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Parameter.Stb->din_rissnachweis = 1;
    w->Parameter.Stb->din_erstriss_zwang = einstellung;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    EXPECT_EQ(Punkt(w->Ergebnisse, 2.25) >= 0, einstellung == 1);
    EXPECT_EQ(w->Parameter.Stb->din_erstriss_zwang, einstellung);
  }
}

}  // namespace

namespace {

// A plain concrete wall (DIN 1045-1, 10.2): the design marks the wall unreinforced and gives its
// slenderness as l_col/h = 3.0 m / 0.30 m = 10.
TEST_F(WallCalculation, PlainConcreteWall) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Parameter.Stb->din_unbewehrt = 1;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, 150.0, 0.0, 2, 0};
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  EXPECT_TRUE(r.stb.flags & KW_STB_UNBEWEHRT);
  EXPECT_TRUE(r.schlankheit.status & KW_SCHLANKHEIT_LCOL_H);
  EXPECT_NEAR(r.schlankheit.lambda, 10.0, 0.01);
}

}  // namespace

namespace {

// A 10 cm wall under 5000 kN/m cannot be designed (the concrete alone carries at most about
// 0.1 m · 11.3 MN/m² = 1130 kN/m): the points keep the failure marks, the summary's largest
// values become failure marks too, and the flags say the bending design failed.
TEST_F(WallCalculation, FailedDesignDominatesTheSummary) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Wanddicke = 10.0;
  w->Lasten.WandlastAnzahl = 1;
  w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, 5000.0, 0.0, 2, 0};
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  EXPECT_EQ(r.stb.flags & (KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER), KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER);
  int failed = 0;
  for (int i = 0; i < r.n_punkte; ++i) failed += r.stb_punkte[i].erforderlich[KW_INNEN] < -0.1;
  EXPECT_GT(failed, 0);
  EXPECT_LT(r.stb.max_A_si, -0.1);
  EXPECT_NE(liste.find("nicht bemessbar"), std::string::npos);
}

}  // namespace

namespace {

// The horizontal reinforcement derived from the vertical one: the options' fraction of the
// largest vertical reinforcement of each face (20 % for a fraction above 1); none without the
// switch.
TEST_F(WallCalculation, HorizontalReinforcementAsAFraction) {
  struct Fall {
    int schalter;
    double faktor, anteil;
  } const faelle[] = {{1, 0.25, 0.25}, {1, 5.0, 0.2}, {0, 0.25, 0.0}};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.faktor);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Parameter.Stb->querbewehrung = c.schalter;
    w->Parameter.Stb->querbew_faktor = c.faktor;
    int rc = -1;
    Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const int p = r.max_moment.index;
    ASSERT_GE(p, 0);
    const StbPunktErgebnis& rec = r.stb_punkte[p];
    EXPECT_NEAR(rec.anteil[KW_INNEN], c.anteil * rec.max_bewehrung[KW_INNEN], 1e-9);
    EXPECT_NEAR(r.stb.max_A_shi, c.anteil * r.stb.max_A_si, 1e-9);
  }
}

}  // namespace

namespace {

double Kraft(int n, const ErddruckBand* rows) {
  double e = 0.0;
  for (int i = 0; i < n; ++i) e += 0.5 * (rows[i].e_h[0] + rows[i].e_h[1]) * (rows[i].z_unten - rows[i].z_oben);
  return e;
}

// A permanent surcharge q = 10 kN/m², unbounded, on the ground: e_h = K_agh · q = 0.27938 · 10
// = 2.794 kN/m² over the 3 m wall, 8.38 kN/m; with the soil's 15.09 · 3 / 2 = 22.63 kN/m the
// permanent total is 31.01 kN/m, which the head and the foot support carry together.
TEST_F(WallCalculation, PermanentSurchargeJoinsTheTotal) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  KellerwandLasten& L = w->Lasten;
  L.AuflastAnzahl = 1;
  L.AuflastArt[0] = 2;
  L.AuflastUnbegrenzt[0] = 1;
  L.AuflastTiefe[0] = 0.0;
  L.AuflastAnfang[0] = 0.0;
  L.AuflastEnde[0] = -1.0;
  L.AuflastWert[0] = 10.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const double K = 0.27938;
  EXPECT_NEAR(Kraft(r.n_auflast[0], r.auflast[0]), K * 10.0 * 3.0, 0.01);
  EXPECT_NEAR(Kraft(r.n_boden, r.boden), 0.5 * 18.0 * K * 9.0, 0.01);
  EXPECT_NEAR(Kraft(r.n_staendig, r.staendig), K * 10.0 * 3.0 + 0.5 * 18.0 * K * 9.0, 0.02);
  EXPECT_EQ(r.n_veraenderlich, 0);
  EXPECT_NEAR(std::fabs(r.auflager_char[0]) + std::fabs(r.auflager_char[2]),
              K * 10.0 * 3.0 + 0.5 * 18.0 * K * 9.0, 0.02);
}

}  // namespace

namespace {

// A variable surcharge q = 10 kN/m² ("veränderlich"): its pressure K_agh·q = 2.794 kN/m² forms
// the variable total; the design foot reaction combines (DIN 1055-100, Tables A.2 and A.3)
// 1.35 · qL/3 of the soil (15.09) with 1.5 · ψ = 1 · the uniform load's half, 2.794 · 3 / 2 =
// 4.191: 20.37 + 6.29 = 26.66 kN/m.
TEST_F(WallCalculation, VariableSurchargeInTheDesignValues) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  KellerwandLasten& L = w->Lasten;
  L.AuflastAnzahl = 1;
  L.AuflastArt[0] = 3;
  L.AuflastUnbegrenzt[0] = 1;
  L.AuflastTiefe[0] = 0.0;
  L.AuflastAnfang[0] = 0.0;
  L.AuflastEnde[0] = -1.0;
  L.AuflastWert[0] = 10.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_GT(r.n_veraenderlich, 0);
  EXPECT_NEAR(Kraft(r.n_veraenderlich, r.veraenderlich), 0.27938 * 10.0 * 3.0, 0.01);
  // Characteristic: all loads 15.09 + 4.19, the permanent ones 15.09.
  EXPECT_NEAR(std::fabs(r.auflager_char[2]), 15.09 + 4.191, 0.02);
  EXPECT_NEAR(std::fabs(r.auflager_char[8]), 15.09, 0.01);
  const double bemessung = std::max(std::fabs(r.auflager_design[2]), std::fabs(r.auflager_design[8]));
  EXPECT_NEAR(bemessung, 1.35 * 15.088 + 1.5 * 4.191, 0.03);
}

}  // namespace

namespace {

// The sample masonry wall W3: EN 1996 with the German annex, h = 2.50 m, d = 30 cm, backfill
// h_A = 2.00 m (a = 0.50 m), one layer γ = 18 kN/m³ under increased active pressure
// (K = 0.38969), f_k = 5.0 N/mm², masonry 18 kN/m³, a permanent head load of 60 kN/m.
class SampleW3 : public WallCalculation {
 protected:
  Kellerwand* W3() {
    Kellerwand* w = New_Wall();
    FILE* f = std::fopen((fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W3" / "W3_01.INP").c_str(), "rb");
    if (f == nullptr) return nullptr;
    const int rc = Read_Kellerwand(f, w);
    std::fclose(f);
    return rc == 0 ? w : nullptr;
  }
};

// Simplified limit-load check of W3 in the middle of the backfill height (z = 1.50 m from the
// head), DIN EN 1996-3/NA, NCI to Annex C: the arch model needs
//   N_Ed,inf ≥ n_1,lim,d = k·γ_e·h·h_e²/(7.8·t), and N_Ed,sup ≤ n_1,Rd = 0.33·f_d·t.
// k is the coefficient of the earth pressure the wall carries, at least the options' k_gh
// (0.39 unless set): W3's 0.38969 < 0.39, so n_1,lim,d = 0.39·18·2.5·2.0²/(7.8·0.30) = 30.00 kN/m;
// with k_gh set to 0 the wall's own 0.38969 gives 29.98 kN/m.
// N_Ed,inf = 1.0·(V + 18·0.30·1.50) = V + 8.10; N_Ed,sup = 1.35·(V + 8.10); f_d = 0.85·5.0/1.5 =
// 2.8333 N/mm², n_1,Rd = 330·0.30·2.8333 = 280.50 kN/m. The utilisation covers both bounds,
// U = max(N_Ed,sup/N_Rd, N_lim,d/N_Ed,inf):
//   V = 60: max(91.94/280.50 = 0.328, 30.00/68.10 = 0.4405) = 0.4405;
//   V = 25: max(44.69/280.50 = 0.159, 30.00/33.10 = 0.9063) = 0.9063;
//   V = 20: N_Ed,inf = 28.10 < 30.00: the arch model does not hold, U = 30.00/28.10 = 1.0676,
//           failed; a missed lower limit is a result with its N_lim,d, not "cannot be computed".
TEST_F(SampleW3, SampleMasonryLimitLoadCoversBothBounds) {
  struct Fall {
    double V, k_gh;
    double n_inf, n_lim, u;
    bool erfuellt;
  };
  const Fall faelle[] = {
      {60.0, 0.39, 68.10, 30.00, 30.00 / 68.10, true},
      {25.0, 0.39, 33.10, 30.00, 30.00 / 33.10, true},
      {20.0, 0.39, 28.10, 30.00, 30.00 / 28.10, false},
      {60.0, 0.0, 68.10, 0.38969 * 18 * 2.5 * 4 / (7.8 * 0.30), 29.977 / 68.10, true},
      // A user's at-rest coefficient K_0 = 1 − sin 30° = 0.5 governs: 0.5·450/2.34 = 38.46.
      {60.0, 0.5, 68.10, 0.5 * 18 * 2.5 * 4 / (7.8 * 0.30), 38.462 / 68.10, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << "V = " << c.V << ", k_gh " << c.k_gh);
    Kellerwand* w = W3();
    ASSERT_NE(w, nullptr);
    w->Lasten.Wandlast[0].V = c.V;
    w->Parameter.Mw->erddruckbeiwert = c.k_gh;
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    const MwGrenzlastErgebnis& g = r.mw_grenzlast[1];
    EXPECT_TRUE(g.flags & MW_PUNKT_GEFUEHRT);
    EXPECT_FALSE(g.flags & MW_PUNKT_NICHT_ANWENDBAR) << g.flags;
    EXPECT_NEAR(g.N_Ed_inf, c.n_inf, 0.01);
    EXPECT_NEAR(g.N_Ed_sup, 1.35 * c.n_inf, 0.01);
    EXPECT_NEAR(g.N_lim_d, c.n_lim, 0.005);
    EXPECT_NEAR(g.U, c.u, 0.0005);
    EXPECT_EQ((g.flags & MW_PUNKT_FEHLER) == 0, c.erfuellt);
    if (!c.erfuellt) {
      EXPECT_TRUE(r.mw.flags & KW_MW_FEHLER);
    }
  }
  // The summary's maximum sees the lower bound: W3 at 25 kN/m with only the limit-load check
  // (its eccentricity and stability checks, which this light load fails, switched off).
  Kellerwand* w = W3();
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].V = 25.0;
  MwBemop& o = *w->Parameter.Mw;
  o.nw_exzentrizitaet = o.nw_druck = o.nw_schub = o.nw_biegezug = o.nw_knicken = 0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  EXPECT_NEAR(w->Ergebnisse.mw.U_max, 30.00 / 33.10, 0.0005) << w->Ergebnisse.mw.nachweis;
  EXPECT_STREQ(w->Ergebnisse.mw.nachweis, "Grenzlastnachweis");
}

// Plate shear of W3 at its head with a head moment of 6 kNm/m (N_Ed = −60 kN/m, M_Ed = 6.00
// kNm/m): e = 0.10 m, t_c,lin = 1.5·(0.30 − 2·0.10) = 0.15 m, σ_Dd = 0.060/0.15 = 0.40 N/mm²,
// f_vk = 0.22 + 0.6·0.40 = 0.46 N/mm², γ_M = 1.5, c = 1.5:
// V_Rd = t_cal·f_vk/γ_M/c = 0.15·0.3067/1.5·1000 = 30.67 kN/m. DIN EN 1996-1-1/NA, NCI to 6.2:
// t_cal = t_c,lin; the 1.25·t_c,lin of short-term wind actions does not apply to earth pressure
// (it would give 38.33).
TEST_F(SampleW3, SampleMasonryPlateShearWithoutTheWindFactor) {
  Kellerwand* w = W3();
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].M = 6.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const MwSchubErgebnis& s = w->Ergebnisse.mw_punkte[0].schub[0];
  ASSERT_TRUE(s.flags & MW_PUNKT_GEFUEHRT);
  EXPECT_NEAR(s.N_Ed, -60.0, 0.01);
  EXPECT_NEAR(std::fabs(s.M_Ed), 6.0, 0.01);
  EXPECT_NEAR(s.V_Rd, 30.67, 0.005);
  EXPECT_NEAR(s.U_s, std::fabs(s.V_Ed) / (0.15 * (0.22 + 0.6 * 0.40) / 1.5 / 1.5 * 1000.0), 1e-4);
}

// W3 as a cantilever clamped at its foot (a = 0.50 m above the backfill, l0 = 2.50 m as given):
// all its moments are ≤ 0, zero at the free head. Its buckling check belongs where the moment is
// largest in magnitude, at the foot, never at the head where M = 0. The foot's design moments:
// E_h·h_A/3 = 14.03·2.0/3 = 9.353 kNm/m (E_h = 0.38969·18·2.0²/2 = 14.03 kN/m) at γ_G = 1.0,
// 12.63 kNm/m at 1.35. The check cannot be met: with M_Ed = −9.35, N_Ed = −75.33 kN/m,
// e_m = 0.1242 + l0/450 = 0.1242 + 0.0056 = 0.1297 m (the initial eccentricity of every wall, a
// freestanding one too: EN 1996-1-1, 5.5.1.1 (4)), λ = 2.50/0.30 = 8.33 (no creep),
// Φ = 1.14·(1 − 2·0.1297/0.30) − 0.024·8.33 = −0.046 ≤ 0 (DIN EN 1996-1-1/NA, NCI to 6.1.2.2,
// the formula of DIN 1053-100, 9.9.2); with M_Ed = −12.63, N_Ed = −75.97 kN/m e_m = 0.166 +
// 0.0056 = 0.172 m > t/2: Φ = −0.024·8.33 = −0.200, the set that fails most, which the record keeps.
TEST_F(SampleW3, MasonryCantileverIsCheckedForBucklingAtItsFoot) {
  Kellerwand* w = W3();
  ASSERT_NE(w, nullptr);
  w->Zweiseitig = 0;
  w->Lagerungsart = 1;
  w->EinspanngradFuss = 100.0;
  w->FederFuss = -1.0;
  int rc = -1;
  const std::string liste = Fehlerliste(w, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_GT(r.n_punkte, 2);
  const int fuss = r.n_punkte - 1;
  EXPECT_NEAR(r.stb_punkte[fuss].situation[0].kraefte[KW_MIN_M][2], -1.35 * 0.38969 * 18 * 4 / 2 * 2.0 / 3.0, 0.01);
  EXPECT_NEAR(r.stb_punkte[fuss].situation[0].kraefte[KW_MIN_M][2], -12.63, 0.01);
  EXPECT_EQ(r.max_moment.index, fuss);
  EXPECT_NEAR(r.max_moment.z, 2.50, 1e-9);
  const MwDruckErgebnis& k = r.mw_knicken[1].situation[0];
  EXPECT_TRUE(k.flags & MW_PUNKT_GEFUEHRT);
  EXPECT_NEAR(k.M_Ed, -12.63, 0.01);
  EXPECT_NEAR(k.N_Ed, -75.97, 0.01);
  EXPECT_GT(1.14 * (1.0 - 2.0 * (9.353 / 75.33 + 2.50 / 450.0) / 0.30) - 0.024 * 2.5 / 0.30, -0.024 * 2.5 / 0.30);
  EXPECT_NEAR(k.e_d, 12.626 / 75.971 + 2.50 / 450.0, 0.0001);
  EXPECT_NEAR(k.Phi, -0.024 * 2.5 / 0.30, 1e-9);
  EXPECT_TRUE(k.flags & MW_PUNKT_FEHLER);
  EXPECT_TRUE(r.mw.flags & KW_MW_FEHLER);
}

// The fire-resistance class the run gives a concrete wall from its largest utilisation of the
// fire check, its thickness and the axis distance of the heated room face (the options' third
// axis distance; the earth face's is not exposed), by the wall table of its standard:
// - EN 1992-1-2 Table 5.4 (exposed on one side), μfi = 0.5, 300 mm, 60 mm: between μfi = 0.35
//   and 0.7 with t = 0.15 / 0.35 = 0.4286, REI 240 needs 230 + 40 t = 247.1 → 247 mm and
//   55 + 5 t = 57.1 → 57 mm, which 300 / 60 meet (REI 240 is the table's highest class);
// - DIN 4102-4 Table 35, α1 = 0.3 halfway between the columns 0.1 and 0.5, 140 mm, 25 mm:
//   F 120-A needs (120 + 150)/2 = 135 mm and (10 + 25)/2 = 17.5 → 18 mm, met; F 180-A needs
//   (150 + 180)/2 = 165 mm and 40 mm, not met;
// - no class where the fire check did not run or failed (utilisation -1).
TEST_F(WallCalculation, FireClassOfTheLargestUtilisation) {
  const struct {
    const char* was;
    bool eurocode, geprueft;
    double dicke_cm, achse_cm, ausnutzung;
    int klasse;
    const char* text;
    double b_erf, a_erf;
  } faelle[] = {
      {"EN, REI 240", true, true, 30.0, 6.0, 0.5, 5, "REI 240", 247.0, 57.0},
      {"DIN, F 120-A", false, true, 14.0, 2.5, 0.3, 3, "F 120-A", 135.0, 18.0},
      {"failed check", false, true, 14.0, 2.5, -1.0, -1, "", 0.0, 0.0},
      {"no fire check", true, false, 30.0, 6.0, 0.5, -1, "", 0.0, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    w->Wanddicke = f.dicke_cm;
    w->Parameter.Stb->achsabstand_3 = f.achse_cm;
    w->Parameter.Stb->achsabstand_1 = 3.0;
    StbZusammenfassung sum{};
    sum.erster_punkt[0] = f.ausnutzung;
    Set_Kellerwand_Feuerwiderstandsklasse(*w, f.eurocode, f.geprueft, sum);
    EXPECT_EQ(sum.brand_klasse, f.klasse);
    if (f.klasse < 0) continue;
    EXPECT_STREQ(sum.brand_klasse_text, f.text);
    EXPECT_EQ(sum.brand_b_erf, f.b_erf);
    EXPECT_EQ(sum.brand_a_erf, f.a_erf);
  }
}

// The largest vertical reinforcement the run checks every total against, both faces together:
// the smaller of the standard's (DIN 1045-1, 13.1.1 (4): max A_s = 0.08 A_c; DIN EN 1992-1-1,
// 9.6.2 (1) with the annex: A_s,vmax = 0.04 A_c) and the options' max ρ, to which the design
// works. A wall 20 cm thick: A_c = 20 · 100 = 2000 cm²/m, so
// - DIN 1045-1, max ρ 8 % (the default): 0.08 · 2000 = 160.00 cm²/m, the standard's (8 % of
//   the options equal to it: the standard is named);
// - DIN 1045-1, max ρ 100 % (older files): 160.00, the standard's;
// - EN 1992-1-1, max ρ 8 %: 0.04 · 2000 = 80.00, the standard's;
// - EN 1992-1-1, max ρ 3 %: 0.03 · 2000 = 60.00, the options';
// - DIN 1045-1, max ρ 5 %: 0.05 · 2000 = 100.00, the options'.
// A total above it by the last printed digit (A_si + A_sa = limit + 0.01) is above, the limit
// itself is not; a total not determined (−1) is no area. Point 0 holds the limit exactly in every
// total; point 1 one total above it by 0.01 (its design situation 1, its crack check, its stress
// check or its largest), and the summary names point 1 as the first.
TEST_F(WallCalculation, LargestReinforcementIsTheSmallerOfTheStandardsAndTheOptions) {
  const struct {
    const char* was;
    int norm;
    double max_rho;
    int quelle;
    double grad, flaeche;
  } faelle[] = {
      {"DIN, 8 %", KW_NORM_DIN_2008, 8.0, KW_HOECHST_DIN1045, 0.08, 160.0},
      {"DIN 2001, 100 %", KW_NORM_DIN_2001, 100.0, KW_HOECHST_DIN1045, 0.08, 160.0},
      {"EN, 8 %", KW_NORM_EUROCODE, 8.0, KW_HOECHST_EC2, 0.04, 80.0},
      {"EN, 3 %", KW_NORM_EUROCODE, 3.0, KW_HOECHST_OPTIONEN, 0.03, 60.0},
      {"DIN, 5 %", KW_NORM_DIN_2008, 5.0, KW_HOECHST_OPTIONEN, 0.05, 100.0},
  };
  const struct {
    const char* was;
    int bit;
  } summen[] = {{"situation 1", KW_HOECHST_SITUATION << 1},
                {"crack check", KW_HOECHST_RISS},
                {"stress check", KW_HOECHST_SPANNUNG},
                {"largest", KW_HOECHST_GESAMT}};
  for (const auto& f : faelle) {
    for (const auto& u : summen) {
      SCOPED_TRACE(std::string(f.was) + ", " + u.was);
      Kellerwand* w = Default_Wall();
      w->Wanddicke = 20.0;
      w->Parameter.Norm = f.norm;
      w->Parameter.Stb->max_bewgrad = f.max_rho;
      StbPunktErgebnis punkte[3]{};
      const double halb = f.flaeche / 2.0;
      for (StbPunktErgebnis& p : punkte) {
        for (StbSituationErgebnis& g : p.situation) g.bewehrung[0] = g.bewehrung[1] = halb;
        p.riss.bewehrung[0] = p.riss.bewehrung[1] = halb;
        p.spannung.bewehrung[0] = p.spannung.bewehrung[1] = halb;
        p.max_bewehrung[0] = p.max_bewehrung[1] = halb;
      }
      double* ueber = u.bit == (KW_HOECHST_SITUATION << 1) ? punkte[1].situation[1].bewehrung
                      : u.bit == KW_HOECHST_RISS           ? punkte[1].riss.bewehrung
                      : u.bit == KW_HOECHST_SPANNUNG       ? punkte[1].spannung.bewehrung
                                                           : punkte[1].max_bewehrung;
      ueber[1] = halb + 0.01;
      // Point 2: far above, but with a face not determined.
      punkte[2].max_bewehrung[0] = -1.0;
      punkte[2].max_bewehrung[1] = 2.0 * f.flaeche;
      KellerwandErgebnisse& r = w->Ergebnisse;
      r.stb_punkte = punkte;
      r.n_punkte = 3;
      Set_Kellerwand_Hoechstbewehrung(*w);
      const StbHoechstbewehrung h = r.stb.hoechst;
      const int bits[3] = {punkte[0].hoechst, punkte[1].hoechst, punkte[2].hoechst};
      r.stb_punkte = nullptr;
      r.n_punkte = 0;
      EXPECT_EQ(h.quelle, f.quelle);
      EXPECT_DOUBLE_EQ(h.grad, f.grad);
      EXPECT_NEAR(h.flaeche, f.flaeche, 1e-9);
      EXPECT_EQ(bits[0], 0);
      EXPECT_EQ(bits[1], u.bit);
      EXPECT_EQ(bits[2], 0);
      EXPECT_EQ(h.punkt, 1);
    }
  }
}

}  // namespace

namespace {

// The soil block as the wall declares its layers: the file's reader refuses a block exactly
// where the earth pressure would take a layer record beyond the `Schichtanzahl` declared, which
// page 1 and the text never print (they print the last declared layer down to the foot). The
// wall 3.00 m high, its head 0.30 m above the ground: the foot 2.70 m below it (in the last case
// 2.95 m above it: no backfill, no layer computed). Each record is written to a file (with the
// case's top depth) and computed as the file reads, from the ground (the wall sets the top depth
// 0); where the file reads, the wall read from it computes the same soil rows.
// In the first case (two declared layers 0.05 m φ 32.5° and 0.20 m φ 27.5° γ 17, a third record
// φ 30° γ 19 c 2) the rows below 0.25 m lie in the third record but take the soil of the second
// layer, as page 1 prints it down to the foot: δa = 2/3 · 27.5° = 18.33° (the layers' ratio
// δa/φ' = 2/3), not the third record's 2/3 · 30° = 20.00°.
TEST_F(WallCalculation, FileRefusesTheSoilBlockWhereTheEarthPressureTakesAnUndeclaredLayer) {
  const struct Bodenblock {
    const char* name;
    int angegeben;
    double z_oben;  // the profile's top depth
    std::vector<wall_test::Lage> lagen;
    bool refused;
    double freihoehe = 0.3;
  } cases[] = {
      {"two declared ending at 0.25 m, a third record", 2, 0.0,
       {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, true},
      {"two declared ending 0.1 mm above the foot", 2, 0.0,
       {{1.2, 32.5, 18.0, 0.0}, {1.4999, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, true},
      {"two declared ending 5 µm above the foot", 2, 0.0,
       {{1.2, 32.5, 18.0, 0.0}, {1.499995, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      {"two declared reaching the foot", 2, 0.0,
       {{1.2, 32.5, 18.0, 0.0}, {1.5, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      {"the first declared below the foot", 2, 0.0,
       {{3.0, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      {"two declared ending at 0.25 m, no further record", 2, 0.0,
       {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}}, false},
      {"one declared ending at 0.05 m, two records behind", 1, 0.0,
       {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      // A top depth other than 0 in the file: the wall sets it 0 on reading, so that the layers
      // are checked and computed from the ground, as page 1 draws them. (The file's top depth
      // was read and computed before: the second case read at 0.5 m, its layers ending at 2.9 m
      // below the foot; the third and fourth were refused at -0.5 m, ending at 2.2 and 2.4 m.)
      {"top depth 0.5 m in the file, two declared 2.0 m thick ending at 2.0 m", 2, 0.5,
       {{1.0, 32.5, 18.0, 0.0}, {1.0, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, true},
      {"top depth 0.5 m in the file, two declared 2.4 m thick ending at 2.4 m", 2, 0.5,
       {{1.2, 32.5, 18.0, 0.0}, {1.2, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, true},
      // One declared layer is computed as thick as the foot's depth, and so is the first of two
      // that reaches below it.
      {"top depth -0.5 m in the file, one declared reaching the foot, a further record", 1, -0.5,
       {{100.0, 32.5, 18.0, 0.0}, {100.0, 27.5, 17.0, 0.0}}, false},
      {"top depth -0.5 m in the file, the first declared below the foot, ending at 2.9 m", 2, -0.5,
       {{3.0, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      {"top depth -0.5 m in the file, the first declared below the foot, ending at 3.2 m", 2, -0.5,
       {{3.0, 32.5, 18.0, 0.0}, {0.50, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false},
      // A backfill of 0.05 m, below the least of 0.10 m: no layer is computed.
      {"no backfill, two declared ending at 0.03 m, a third record", 2, 0.0,
       {{0.01, 32.5, 18.0, 0.0}, {0.02, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, false, 2.95},
  };
  const auto rechnen = [&](Kellerwand* w) {
    int rc = -1;
    const std::string liste = Fehlerliste(w, &rc);
    EXPECT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    return std::vector<ErddruckBand>(r.boden, r.boden + r.n_boden);
  };
  const fs::path path = dir / "W1_01.INP";
  for (const Bodenblock& c : cases) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Gelenkig_Gelagerte_Wand();
    w->Freihoehe = c.freihoehe;
    wall_test::Set_Schichten(w, c.angegeben, c.lagen);
    w->Bodenprofil.z_oben = c.z_oben;
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Kellerwand_Still(f, w), 0);
    std::fclose(f);

    w->Bodenprofil.z_oben = 0.0;  // the wall as its file reads: the soil from the ground
    const std::vector<ErddruckBand> zeilen = rechnen(w);
    EXPECT_EQ(zeilen.empty(), c.freihoehe > 2.9);
    bool unangegeben = false;  // a row of height from a record beyond the declared ones
    for (const ErddruckBand& b : zeilen)
      unangegeben = unangegeben || (b.schicht >= c.angegeben && b.z_unten - b.z_oben >= 1e-5);

    Kellerwand* r = New_Wall();
    std::string feld;
    f = std::fopen(path.c_str(), "r");
    const bool refused = Read_Kellerwand_Still(f, r, &feld, nullptr) != 0;
    std::fclose(f);
    EXPECT_EQ(refused, c.refused) << cp850::To_Utf8(feld);
    EXPECT_EQ(unangegeben, c.refused);
    if (c.refused && c.z_oben == 0.0 && c.lagen[1].dicke == 0.20) {
      EXPECT_NEAR(zeilen.back().z_unten, 2.70, 1e-9);
      int darunter = 0;
      for (const ErddruckBand& b : zeilen) {
        if (b.z_oben < 0.25 - 1e-9) continue;
        ++darunter;
        EXPECT_EQ(b.schicht, 2);
        EXPECT_NEAR(b.delta, 2.0 / 3.0 * 27.5, 0.005);
      }
      EXPECT_GT(darunter, 0);
    }
    if (refused) continue;
    // Read from its file, the wall computes the same rows (the records beyond the two the sheet
    // holds dropped: where the declared layers end less than the depth tolerance above the foot,
    // the last of them now reaches it, 5 µm deeper).
    const std::vector<ErddruckBand> gelesen = rechnen(r);
    ASSERT_EQ(gelesen.size(), zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      EXPECT_EQ(gelesen[i].schicht, zeilen[i].schicht);
      EXPECT_NEAR(gelesen[i].z_unten, zeilen[i].z_unten, 1e-5);
      EXPECT_NEAR(gelesen[i].e_h[1], zeilen[i].e_h[1], 1e-4);  // the file keeps δa/φ as 0.6666667
    }
  }
}

// A file whose two declared layers reach the foot with a third record behind them reads, and keeps
// the two records the soil sheet holds: the third, below the foot, is computed nowhere. A later
// change of the wall on the main sheet that lets the declared layers end above the foot (the wall
// made 1.00 m higher, the foot 3.70 m below the ground) computes the second layer down to the
// foot, as page 1 prints it (δa = 2/3 · 27.5° = 18.33°, not the third record's 20.00°), and the
// wall saved so reads again.
TEST_F(WallCalculation, RecordsBeyondTheDeclaredLayersAreNotKeptForALaterChange) {
  Kellerwand* w = Gelenkig_Gelagerte_Wand();
  w->Freihoehe = 0.3;
  wall_test::Set_Schichten(w, 2, {{1.2, 32.5, 18.0, 0.0}, {1.5, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}});
  const fs::path path = dir / "W1_01.INP";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Write_Kellerwand_Still(f, w), 0);
  std::fclose(f);
  Kellerwand* r = New_Wall();
  f = std::fopen(path.c_str(), "r");
  ASSERT_EQ(Read_Kellerwand_Still(f, r, nullptr, nullptr), 0);
  std::fclose(f);
  EXPECT_EQ(r->Bodenprofil.n_schichten, 2);
  r->Wandhoehe += 1.0;
  int rc = -1;
  const std::string liste = Fehlerliste(r, &rc);
  ASSERT_EQ(rc, CALC_OK) << cp850::To_Utf8(liste);
  const KellerwandErgebnisse& e = r->Ergebnisse;
  ASSERT_GT(e.n_boden, 0);
  EXPECT_NEAR(e.boden[e.n_boden - 1].z_unten, 3.70, 1e-9);
  int darunter = 0;
  for (int i = 0; i < e.n_boden; ++i) {
    const ErddruckBand& b = e.boden[i];
    if (b.z_oben < 1.2 - 1e-9) continue;
    ++darunter;
    EXPECT_EQ(b.schicht, 1);
    EXPECT_NEAR(b.delta, 2.0 / 3.0 * 27.5, 0.005);
  }
  EXPECT_GT(darunter, 0);
  f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Write_Kellerwand_Still(f, r), 0);
  std::fclose(f);
  f = std::fopen(path.c_str(), "r");
  EXPECT_EQ(Check_Kellerwand_Lesbar(f, nullptr), 0);
  std::fclose(f);
}

}  // namespace
