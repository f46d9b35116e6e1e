// Fire design of the section: the zone method (EN 1992-1-2 B.2) and the isotherm method (B.1)
// on a temperature field laid into the profile store by hand, the reduction to the model, the
// point temperature, the sums for the reduced section, reuse of a stored field, and the user's
// cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qwt/message_log.h"
#include "qwt/shell_fixture.h"
#include "rcchecks/calc_ui_recorder.h"
#include "rcchecks/fire_design.h"
#include "rcchecks/fire_material_laws.h"
#include "rcchecks/temperature_profile_store.h"
#include "section/polygon_builtin_laws.h"
#include "section/polygon_model.h"

namespace {

// Temperatures across a slab 30 cm thick at the nodes y = 0, 5, ..., 30 cm (exposed at y = 0).
constexpr double Profil[7] = {800, 600, 400, 300, 200, 100, 50};

class FireDesign : public qwt_test::QwtShellTest {
 protected:
  void SetUp() override {
    qwt_test::QwtShellTest::SetUp();
    Reset_Temperaturprofil_Speicher();
    Reset_Brand_Zellfilter();
    Init_Brandbemessung(&b);
  }
  void TearDown() override {
    Init_Brandbemessung(&b);
    Reset_Temperaturprofil_Speicher();
    Reset_Brand_Zellfilter();
    qwt_test::QwtShellTest::TearDown();
  }
  // A rectangle 30 wide, 60 deep, exposed on its left face for 90 min, siliceous, EN laws.
  static void Eingabe(Brandbemessung& s) {
    s.querschnitt = BRAND_RECHTECK;
    s.brandseiten = BRAND_LINKS;
    s.branddauer = 90;
    s.zonen = 3;
    s.abmessung[0] = 30, s.abmessung[1] = 60;
    s.rohdichte = 2300, s.alpha_c = 25, s.emissivitaet = 0.7, s.feuchte = 1.5;
  }
  // Puts a grid of 7 × 7 nodes (spacing 5 across, 10 along) with the temperatures of `Profil`
  // into the store under the inputs of `Eingabe`.
  static void Lege_Profil_Ab(const double* t, int hochfest = 0) {
    Brandbemessung s;
    Eingabe(s);
    s.hochfest = hochfest;
    Lege_Gitter_Ab(s, [t](int i, int) { return t[i]; }, [](int, int) { return true; });
  }
  // Stores the inputs of `s` with a grid of 7 × 7 nodes (spacing 5 across, 10 along): the node
  // (i, j) at y = 5 i, z = 10 j in the section when `innen` (i, j), with `temperatur` (i, j).
  static void Lege_Gitter_Ab(Brandbemessung& s, auto temperatur, auto innen) {
    s.gitter.profilnummer = 2;
    s.gitter.anzahl = 49;
    s.gitter.dy = 5, s.gitter.dz = 10;
    s.gitter.zellen = static_cast<Temperaturzelle*>(std::calloc(49, sizeof(Temperaturzelle)));
    for (int j = 0; j < 7; ++j)
      for (int i = 0; i < 7; ++i) {
        Temperaturzelle& c = s.gitter.zellen[j * 7 + i];
        c.nummer = j * 7 + i + 1;
        c.art = innen(i, j) ? ZELLE_BETON : ZELLE_AUSSEN;
        c.y = 5.0 * i, c.z = 10.0 * j;
        c.temperatur = c.art == ZELLE_BETON ? temperatur(i, j) : 0.0;
        c.links = i > 0 ? j * 7 + i - 1 : -1;
        c.rechts = i < 6 ? j * 7 + i + 1 : -1;
        c.unten = j > 0 ? (j - 1) * 7 + i : -1;
        c.oben = j < 6 ? (j + 1) * 7 + i : -1;
        c.rand = (i == 0 ? ZELLE_OHNE_LINKS : 0) | (i == 6 ? ZELLE_OHNE_RECHTS : 0) | (j == 0 ? ZELLE_OHNE_UNTEN : 0) |
                 (j == 6 ? ZELLE_OHNE_OBEN : 0);
        if ((c.rand & 3) && (c.rand & 12)) c.rand |= ZELLE_ECKE;
      }
    ASSERT_EQ(Store_Temperaturprofil(&s), 1);
    Reset_Temperaturgitter(&s.gitter);
  }
  Brandbemessung b;
};

// Zone method, three zones of 10 cm on the line z = 30 from y = 0 to the centre y = w = 30
// (model exposed on one face): zone means (800 + 600 + 400)/3 = 600, (400 + 300 + 200)/3 = 300,
// (200 + 100 + 50)/3 = 116.67 °C; EN 1992-1-2 Table 3.1 (siliceous): kc = 0.45, 0.85, 0.99167;
// kc,m = 0.76389, θm = 300 + (0.85 − 0.76389)/0.10 · 100 = 386.11 °C; θM = 50 °C, kc(θM) = 1;
// az = 30 · (1 − 0.76389) = 7.083 cm (B.2 (B.11)); for beams and slabs 30 · (1 − 0.76389^(4/3)).
TEST_F(FireDesign, ZoneMethodOnAHandField) {
  Lege_Profil_Ab(Profil);
  Eingabe(b);
  b.methode = 0;
  b.ersatz_schalter = 1;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(Temperaturprofil_Anzahl(), 1);  // taken from the store, nothing computed
  EXPECT_FALSE(Logged("Geduld"));
  EXPECT_EQ(b.drehwinkel, 0);
  ASSERT_NE(b.zonen_temperatur, nullptr);
  EXPECT_NEAR(b.zonen_temperatur[0], 600.0, 1e-9);
  EXPECT_NEAR(b.zonen_temperatur[1], 300.0, 1e-9);
  EXPECT_NEAR(b.zonen_temperatur[2], 350.0 / 3, 1e-9);
  EXPECT_NEAR(b.zonen_abminderung[2], 1 - 0.05 * (350.0 / 3 - 100) / 100, 1e-12);
  const double kcm = (0.45 + 0.85 + (1 - 0.05 * (350.0 / 3 - 100) / 100)) / 3;
  EXPECT_NEAR(b.kc_m, kcm, 1e-9);
  EXPECT_NEAR(b.theta_m, 300 + (0.85 - kcm) / 0.10 * 100, 1e-9);
  EXPECT_NEAR(b.theta_M, 50.0, 1e-9);
  EXPECT_NEAR(b.kc_M, 1.0, 1e-12);
  EXPECT_NEAR(b.az, 30 * (1 - kcm), 1e-9);
  EXPECT_NEAR(b.az, 7.083, 0.001);
  // Cells within az of the exposed face are damaged.
  for (int i = 0; i < b.gitter.anzahl; ++i)
    EXPECT_EQ(b.gitter.zellen[i].art, b.gitter.zellen[i].y <= 7.083 ? ZELLE_GESCHAEDIGT : ZELLE_BETON) << i;
  EXPECT_NEAR(b.theta_ersatz, 50.0, 1e-9);  // centre temperature
  EXPECT_NEAR(b.kc_ersatz, 1.0, 1e-12);

  Init_Brandbemessung(&b);
  Eingabe(b);
  b.balken_platte = 1;
  b.ersatz_schalter = -1;  // the zone mean
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_NEAR(b.az, 30 * (1 - std::pow(kcm, 4.0 / 3.0)), 1e-9);
  EXPECT_NEAR(b.theta_ersatz, 300 + (0.85 - kcm) / 0.10 * 100, 1e-9);

  // Methods 2 and 3: a representative temperature of at least 75 and 100 °C.
  for (auto [methode, theta] : {std::pair{2, 75.0}, std::pair{3, 100.0}}) {
    Init_Brandbemessung(&b);
    Eingabe(b);
    b.methode = methode;
    ASSERT_EQ(Calc_Brandbemessung(&b), 1);
    EXPECT_EQ(b.theta_ersatz, theta) << methode;
  }
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.methode = 4;  // no such method
  EXPECT_EQ(Calc_Brandbemessung(&b), 0);
}

TEST_F(FireDesign, ColdZonesGiveTheReductionAtTwentyDegrees) {
  const double kalt[7] = {95, 90, 80, 70, 60, 50, 40};
  Lege_Profil_Ab(kalt);
  Eingabe(b);
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(b.kc_m, 1.0);
  EXPECT_EQ(b.theta_m, 20.0);
  EXPECT_NEAR(b.az, 30 * (1 - 1.0 / b.kc_M), 1e-12);
}

// Isotherm method, 500 °C: on the line through the centre 600 °C at 5 cm and 400 °C at 10 cm,
// az = 5 + (600 − 500)/(600 − 400) · 5 = 7.5 cm (EN 1992-1-2 B.1).
TEST_F(FireDesign, IsothermMethodInterpolatesTheDepth) {
  Lege_Profil_Ab(Profil);
  Eingabe(b);
  b.methode = 1;
  b.isotherme = 500;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_NEAR(b.az, 7.5, 1e-9);
  // High-strength concrete: the depth times the record's factor (here 1.1).
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.methode = 1, b.isotherme = 500, b.hochfest = 1, b.isotherme_faktor = 1.1;
  Lege_Profil_Ab(Profil, 1);  // the store compares the high-strength class too
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_NEAR(b.az, 8.25, 1e-9);
}

TEST_F(FireDesign, PointTemperatureInterpolatesAndMirrors) {
  Lege_Profil_Ab(Profil);
  Eingabe(b);
  ASSERT_EQ(Find_Temperaturprofil(&b), 1);
  const int n = b.gitter.anzahl;
  const Temperaturzelle* z = b.gitter.zellen;
  struct Case {
    double y, z, t;
  } cases[] = {
      {2.5, 30, 700},    // between 800 and 600
      {2.5, 35, 700},    // between rows of equal temperature
      {0, 0, 800},       // the first node
      {30, 60, 50},      // the last node
      {32, 30, 70},      // beyond the last node: mirrored to 28 → between 100 and 50
      {-1, 30, 0},       // before the first node
      {12.5, -0.5, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Get_Brand_Punkttemperatur(c.y, c.z, n, z), c.t, 1e-9) << c.y << " " << c.z;
  EXPECT_EQ(Get_Brand_Punkttemperatur(1, 1, 0, nullptr), 0.0);
}

TEST_F(FireDesign, RotationIntoTheModelFrame) {
  struct Case {
    int winkel, zentriert;
    double y, z, ym, zm;
  } cases[] = {
      {0, 1, 10, 5, 5, 25},     // (c/2 − y, d/2 − z) with c = 30, d = 60
      {0, 0, 10, 5, 5, 55},     // (c/2 − y, d − z)
      {90, 1, 10, 5, 25, 25},   // (d/2 − z, y + c/2)
      {180, 1, 10, 5, 25, 35},  // (y + c/2, z + d/2)
      {180, 0, 10, 5, 25, 5},
      {270, 1, 10, 5, 35, 5},   // (z + d/2, c/2 − y)
      {45, 1, 10, 5, 10, 5},    // unchanged
  };
  for (const Case& c : cases) {
    double y = c.y, z = c.z;
    Rotate_Brand_Koordinaten(&y, &z, c.winkel, c.zentriert, 30, 60);
    EXPECT_DOUBLE_EQ(y, c.ym) << c.winkel;
    EXPECT_DOUBLE_EQ(z, c.zm) << c.winkel;
  }
}

// Bars of a polygon section (m, section frame centred) turned into the model frame of angle 0
// (y' = c/2 − y, z' = d/2 − z with c = 30, d = 60 cm) and looked up on the hand grid:
// (0.10, 0) → (5, 30): 600 °C; (−0.125, 0.05) → (27.5, 25): halfway 100 and 50 = 75 °C.
// A concrete group is skipped; the count stops at the bars asked for.
TEST_F(FireDesign, BarTemperaturesOfAPolygonSection) {
  Lege_Profil_Ab(Profil);
  Eingabe(b);
  ASSERT_EQ(Find_Temperaturprofil(&b), 1);
  Querschnitt* q = Create_Querschnitt(1, 0);
  Spannungsdehnungslinie* st = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie("BSt 500 S"));
  Spannungsdehnungslinie* c = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie("C30/37"));
  Add_Spannungsdehnungslinie_to_Querschnitt(q, st);
  Add_Spannungsdehnungslinie_to_Querschnitt(q, c);
  Querschnittsknoten* m = Create_Querschnittsknoten(1, 0, 0);
  Add_Knoten_to_Querschnitt(q, m);
  Add_Gruppe_to_Querschnitt(q, Create_Kreisgruppe(1, c, m, 0.1));
  Querschnittsgruppe* g = Create_Punktgruppe(2, st);
  for (auto [y, z] : {std::pair{0.10, 0.0}, std::pair{-0.125, 0.05}}) {
    Querschnittsknoten* k = Create_Querschnittsknoten(2, y, z);
    Add_Knoten_to_Querschnitt(q, k);
    Add_Punkt_to_Punktgruppe(g, k, 0.0001);
  }
  Add_Gruppe_to_Querschnitt(q, g);
  double t[3] = {-1, -1, -1};
  EXPECT_EQ(Calc_Brand_Stabtemperaturen(30, 60, q, b.gitter.anzahl, b.gitter.zellen, 0, 1, 3, t), 2);
  EXPECT_NEAR(t[0], 600.0, 1e-9);
  EXPECT_NEAR(t[1], 75.0, 1e-9);
  EXPECT_EQ(t[2], -1.0);
  EXPECT_EQ(Calc_Brand_Stabtemperaturen(30, 60, q, b.gitter.anzahl, b.gitter.zellen, 0, 1, 1, t), 1);
  // Moving the section by (2, −3) cm moves every node by (0.02, −0.03) m.
  Move_Querschnitt(q, 2, -3);
  EXPECT_NEAR(m->y, 0.02, 1e-15);
  EXPECT_NEAR(m->z, -0.03, 1e-15);
  Free_Querschnitt(q);
}

// Sums of the heated section on the hand grid with lightweight aggregate (thermal strain
// 0.008 (θ − 20) ‰, linear in θ).
TEST_F(FireDesign, ResidualSectionStrainAndCurvature) {
  // θ = 20 + 10 y: ε = 0.08 y ‰ = 8e-5 y. Lumped cells (half cells at y = 0 and 30, widths 2.5
  // and 5): Σ a (y − 15)² = 2375 hz, Σ a b²/12 = 54.69 hz, so the curvature is
  // 8e-5 · 2375/2429.69 per cm = 7.8199e-3 1/m; the mean strain 0.08 · 15 = 1.2 ‰. Angle 0 turns
  // both components back negated: direction 180°.
  double t[7];
  for (int i = 0; i < 7; ++i) t[i] = 20 + 10 * 5.0 * i;
  Lege_Profil_Ab(t);
  Eingabe(b);
  ASSERT_EQ(Find_Temperaturprofil(&b), 1);
  double e = 0, k = 0, r = 0;
  Calc_Brand_Restquerschnitt(b.gitter.anzahl, b.gitter.zellen, 0, 2, &e, &k, &r);
  EXPECT_NEAR(e, 1.2, 1e-12);
  EXPECT_NEAR(k, 8e-5 * 100 * 2375 / (2375 + 2 * 2.5 * 2.5 * 2.5 / 12 + 5 * 5 * 25.0 / 12), 1e-12);
  EXPECT_NEAR(k, 7.8199e-3, 1e-7);
  EXPECT_NEAR(std::fabs(r), 180.0, 1e-9);
  // The equivalent temperature of the mean strain: 1.2 ‰ ↔ 20 + 1.2/0.008 = 170 °C.
  double eq = 0;
  EXPECT_NEAR(Calc_Brand_Ersatztemperatur(b.gitter.anzahl, b.gitter.zellen, 2, -1, -1, 31, 61, &eq), 170.0, 0.006);
  EXPECT_NEAR(eq, 1.2, 0.0001);
  EXPECT_NEAR(Calc_Brand_Mitteldehnung(b.gitter.anzahl, b.gitter.zellen, 0, 2, 1), 1.2, 0.0001);
  EXPECT_EQ(Calc_Brand_Mitteldehnung(b.gitter.anzahl, b.gitter.zellen, 45, 2, 1), 0.0);
  // With the cell filter the damaged cells drop out of the sums.
  for (int i = 0; i < b.gitter.anzahl; ++i)
    if (b.gitter.zellen[i].y < 1) b.gitter.zellen[i].art = ZELLE_GESCHAEDIGT;
  Set_Brand_Zellfilter(1);
  Calc_Brand_Restquerschnitt(b.gitter.anzahl, b.gitter.zellen, 0, 2, &e, &k, &r);
  // Without the half cells at y = 0 (strain 0): mean over y = 5..30 with the half cell at 30:
  // Σ a ε = 0.08 (5 · (5 + 10 + 15 + 20 + 25) + 2.5 · 30) / 27.5 = 0.08 · 450/27.5
  EXPECT_NEAR(e, 0.08 * 450 / 27.5, 1e-12);
  Reset_Brand_Zellfilter();
  EXPECT_EQ(Calc_Brand_Dehnungsanteil(3.0), -0.006);
  EXPECT_EQ(Calc_Brand_Dehnungsanteil(-3.0), 0.0);
}

// A real field: rectangle 30 × 60 exposed on all four faces keeps angle 0 with w = 15 (the zone
// line ends at the centre y = 15); the second design with the same inputs reuses the field.
TEST_F(FireDesign, SameInputsComputeTheFieldOnce) {
  Eingabe(b);
  b.brandseiten = 15;
  b.branddauer = 30;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(b.drehwinkel, 0);
  EXPECT_NEAR(b.zonen_ende, 15.0, 1e-9);
  EXPECT_NEAR(b.zonen_hoehe, 30.0, 1e-9);
  EXPECT_EQ(Temperaturprofil_Anzahl(), 1);
  const double az = b.az;
  EXPECT_GT(az, 0.0);
  EXPECT_LT(az, 15.0);
  QWT_Clear_Message_Log();
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.brandseiten = 15;
  b.branddauer = 30;
  b.abmessung[0] = 30.05;  // within 0.1 cm
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_FALSE(Logged("Geduld"));
  EXPECT_EQ(Temperaturprofil_Anzahl(), 1);
  EXPECT_NEAR(b.az, az, 0.01);  // the same field; w = 15.025 instead of 15
  // Left face only: angle 0, w = 30, the zone line ends at the far face.
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.branddauer = 30;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(b.drehwinkel, 0);
  EXPECT_NEAR(b.zonen_ende, 30.0, 1e-9);
  // Wide and shallow, exposed left, right and bottom (b/2 > h): turned by 90.
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.abmessung[0] = 60, b.abmessung[1] = 20, b.brandseiten = 1 | 2 | 8, b.branddauer = 30;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(b.drehwinkel, 90);
  EXPECT_NEAR(b.zonen_ende, 20.0, 1e-9);
  // No exposed face: nothing to evaluate.
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.brandseiten = 0;
  EXPECT_EQ(Calc_Brandbemessung(&b), 0);
}

// A T-section whose flange is as wide as its web (h = 60, hf = 10, bw = bf = 30 cm) is the
// rectangle 30 × 60 with the same exposure: heated on both sides and the bottom face it gives the
// rectangle's model (angle 0), damaged zone and centre temperature, and its kind becomes the
// rectangle's; heated on the bottom face alone it is the rectangle turned by 90°. A T needs fire
// on its top or bottom face: on its sides alone it gives no evaluation.
TEST_F(FireDesign, TeeAsWideAsItsWebIsTheRectangle) {
  Eingabe(b);
  b.brandseiten = BRAND_LINKS | BRAND_RECHTS | BRAND_UNTEN;
  b.branddauer = 30;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  const double az = b.az, theta_M = b.theta_M;
  EXPECT_GT(az, 0.0);
  EXPECT_LT(az, 15.0);
  auto T = [&](int seiten) {
    Init_Brandbemessung(&b);
    Eingabe(b);
    b.querschnitt = BRAND_T;
    b.abmessung[0] = 60, b.abmessung[1] = 10, b.abmessung[2] = 0, b.abmessung[3] = 30, b.abmessung[4] = 30;
    b.brandseiten = seiten;
    b.branddauer = 30;
    return Calc_Brandbemessung(&b);
  };
  ASSERT_EQ(T(BRAND_LINKS | BRAND_RECHTS | BRAND_UNTEN), 1);
  EXPECT_EQ(b.querschnitt, BRAND_RECHTECK);
  EXPECT_EQ(b.drehwinkel, 0);
  EXPECT_NEAR(b.zonen_ende, 15.0, 1e-9);  // the axis
  EXPECT_NEAR(b.az, az, 1e-9);
  EXPECT_NEAR(b.theta_M, theta_M, 1e-9);
  EXPECT_EQ(Temperaturprofil_Anzahl(), 1);  // the rectangle's field, reused
  ASSERT_EQ(T(BRAND_UNTEN), 1);
  EXPECT_EQ(b.drehwinkel, 90);
  EXPECT_NEAR(b.zonen_ende, 60.0, 1e-9);  // w = h
  EXPECT_EQ(T(BRAND_LINKS | BRAND_RECHTS), 0);
  EXPECT_EQ(T(BRAND_RECHTS), 0);
}

// The zone line of T and I sections (h = 60, hf = 15 cm; the wide part 80, the narrow 25 cm wide,
// both sides burning, 30 min): across the narrow part of a T at a fifth of its depth from the
// wide part, 0.8 · 45 = 36 cm above the bottom face when the web is narrow (fire below), 60 −
// 0.8 · 15 = 48 cm when the flange is (fire above); across an I (bottom flange 15 deep, 80 wide)
// at the web's mid-height 30 cm with fire on both faces, at its top face with fire below, at its
// bottom face with fire above. The line ends on the axis of the widest part (y = 40 cm), its
// height rounded to the grid. A T heated on its sides alone, or an I on no face, gives none.
TEST_F(FireDesign, ZoneLineOfTeeAndIShapes) {
  struct Fall {
    int art;
    double hf, hu, bw, bf, bu;
    int seiten;
    double hoehe;
  };
  const int LR = BRAND_LINKS | BRAND_RECHTS;
  for (const Fall& f : {Fall{BRAND_T, 15, 0, 25, 80, 0, LR | BRAND_UNTEN, 36.0},
                        Fall{BRAND_T, 15, 0, 80, 25, 0, LR | BRAND_OBEN, 48.0},
                        Fall{BRAND_T, 15, 0, 25, 80, 0, LR | BRAND_OBEN | BRAND_UNTEN, 36.0},
                        Fall{BRAND_I, 15, 15, 25, 80, 80, 15, 30.0},
                        Fall{BRAND_I, 15, 15, 25, 80, 80, LR | BRAND_UNTEN, 60.0},
                        Fall{BRAND_I, 15, 15, 25, 80, 80, LR | BRAND_OBEN, 0.0},
                        Fall{BRAND_I, 15, 15, 25, 80, 80, LR, 30.0}}) {
    SCOPED_TRACE(testing::Message() << f.art << " " << f.seiten << " " << f.hoehe);
    Init_Brandbemessung(&b);
    Eingabe(b);
    b.querschnitt = f.art;
    b.abmessung[0] = 60, b.abmessung[1] = f.hf, b.abmessung[2] = f.hu;
    b.abmessung[3] = f.bw, b.abmessung[4] = f.bf, b.abmessung[5] = f.bu;
    b.brandseiten = f.seiten;
    b.branddauer = 30;
    ASSERT_EQ(Calc_Brandbemessung(&b), 1);
    const double dz = b.gitter.dz;
    ASSERT_GT(dz, 0.0);
    EXPECT_LE(std::fabs(b.zonen_hoehe - f.hoehe), dz / 2 + 1e-9);
    EXPECT_NEAR(b.zonen_ende, 40.0, 1e-9);
    EXPECT_GT(b.az, 0.0);
    EXPECT_LT(b.az, 12.5);
  }
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.querschnitt = BRAND_T;
  b.abmessung[0] = 60, b.abmessung[1] = 15, b.abmessung[3] = 25, b.abmessung[4] = 80;
  b.brandseiten = BRAND_LINKS | BRAND_RECHTS;
  EXPECT_EQ(Calc_Brandbemessung(&b), 0);
  b.querschnitt = BRAND_I;
  b.abmessung[2] = 15, b.abmessung[5] = 80;
  b.brandseiten = 0;
  EXPECT_EQ(Calc_Brandbemessung(&b), 0);
}

// An I-section heated through its bottom or top face only (h = 60, flanges 30 wide and 10 deep,
// web 10 wide; nodes 5 across, 10 along): the heat flows through the depth and the zone line runs
// up the web's axis y = 15 from the exposed face, w = h = 60, with the centre point on the
// unexposed face. A field laid by hand with the temperatures 800, 600, 400, 300, 200, 100, 50 °C
// at 0, 10, ..., 60 cm from the exposed face: three zones of 20 cm with the means
// (800 + 600 + 400)/3 = 600, (400 + 300 + 200)/3 = 300, (200 + 100 + 50)/3 = 116.67 °C, by
// EN 1992-1-2 Table 3.1 (siliceous) kc = 0.45, 0.85, 0.99167, kc,m = 0.76389; θM = 50 °C,
// kc(θM) = 1; az = 60 · (1 − 0.76389) = 14.167 cm (B.2 (B.11)). The isotherm method at 500 °C:
// 600 °C at 10 cm, 400 °C at 20 cm: az = 10 + (600 − 500)/(600 − 400) · 10 = 15 cm (B.1).
// Fire on both faces: temperatures 800, 400, 200, 100, 200, 400, 800 °C, the line from the bottom
// to the mid-height, w = 30: zones (800 + 400)/2 = 600, (400 + 200)/2 = 300, (200 + 100)/2 =
// 150 °C, kc = 0.45, 0.85, 0.975, kc,m = 0.75833, θM = 100 °C, kc = 1: az = 30 · 0.24167 = 7.25 cm.
TEST_F(FireDesign, IShapeHeatedThroughItsTopOrBottomFace) {
  const double von_unten[7] = {800, 600, 400, 300, 200, 100, 50};
  const double von_oben[7] = {50, 100, 200, 300, 400, 600, 800};
  const double beide[7] = {800, 400, 200, 100, 200, 400, 800};
  auto eingabe = [](Brandbemessung& s, int seiten) {
    Eingabe(s);
    s.querschnitt = BRAND_I;
    s.brandseiten = seiten;
    s.abmessung[0] = 60, s.abmessung[1] = 10, s.abmessung[2] = 10;
    s.abmessung[3] = 10, s.abmessung[4] = 30, s.abmessung[5] = 30;
  };
  // Rows z = 0 and 10 (bottom flange) and 50, 60 (top flange) 30 wide, the web's rows 10 wide.
  auto lege_ab = [&](int seiten, const double* t) {
    Reset_Temperaturprofil_Speicher();
    Brandbemessung s;
    eingabe(s, seiten);
    Lege_Gitter_Ab(s, [t](int, int j) { return t[j]; }, [](int i, int j) { return j < 2 || j > 4 || (i >= 2 && i <= 4); });
  };
  const double kcm = (0.45 + 0.85 + (1 - 0.05 * (350.0 / 3 - 100) / 100)) / 3;
  struct Fall {
    const char* name;
    int seiten;
    const double* t;
    double zM, az;
  };
  for (const Fall& f : {Fall{"bottom", BRAND_UNTEN, von_unten, 60.0, 60 * (1 - kcm)},
                        Fall{"top", BRAND_OBEN, von_oben, 0.0, 60 * (1 - kcm)},
                        Fall{"both", BRAND_OBEN | BRAND_UNTEN, beide, 30.0, 30 * (1 - (0.45 + 0.85 + 0.975) / 3)}}) {
    SCOPED_TRACE(f.name);
    lege_ab(f.seiten, f.t);
    Init_Brandbemessung(&b);
    eingabe(b, f.seiten);
    ASSERT_EQ(Calc_Brandbemessung(&b), 1);
    EXPECT_EQ(Temperaturprofil_Anzahl(), 1);  // the field laid by hand, nothing computed
    EXPECT_EQ(b.drehwinkel, 0);
    EXPECT_NEAR(b.zonen_ende, 15.0, 1e-9);  // the web's axis
    EXPECT_NEAR(b.zonen_hoehe, f.zM, 1e-9);
    EXPECT_NEAR(b.az, f.az, 1e-9);
    // Damaged: the concrete within az of an exposed face, and nothing else.
    for (int i = 0; i < b.gitter.anzahl; ++i) {
      const Temperaturzelle& c = b.gitter.zellen[i];
      if (c.art == ZELLE_AUSSEN) continue;
      const bool schaden = ((f.seiten & BRAND_UNTEN) && c.z <= f.az) || ((f.seiten & BRAND_OBEN) && c.z >= 60 - f.az);
      EXPECT_EQ(c.art, schaden ? ZELLE_GESCHAEDIGT : ZELLE_BETON) << i;
    }
  }
  EXPECT_NEAR(60 * (1 - kcm), 14.167, 0.001);
  lege_ab(BRAND_UNTEN, von_unten);
  Init_Brandbemessung(&b);
  eingabe(b, BRAND_UNTEN);
  b.methode = 1;
  b.isotherme = 500;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_NEAR(b.az, 15.0, 1e-9);
  EXPECT_NEAR(b.theta_M, 50.0, 1e-9);

  // On a computed field (30 min) a symmetric I heated from below is the mirror image of the one
  // heated from above: the same damaged depth, the centre point on the other face, and a hot
  // exposed face over a cool unexposed one.
  double az[2] = {};
  for (int k = 0; k < 2; ++k) {
    const int seiten = k == 0 ? BRAND_UNTEN : BRAND_OBEN;
    Reset_Temperaturprofil_Speicher();
    Init_Brandbemessung(&b);
    eingabe(b, seiten);
    b.branddauer = 30;
    ASSERT_EQ(Calc_Brandbemessung(&b), 1);
    az[k] = b.az;
    EXPECT_NEAR(b.zonen_hoehe, k == 0 ? 60.0 : 0.0, 1e-9);
    const double heiss = Get_Brand_Punkttemperatur(15, k == 0 ? 0.0 : 60.0, b.gitter.anzahl, b.gitter.zellen);
    EXPECT_GT(heiss, 500.0);
    EXPECT_LT(b.theta_M, 60.0);
  }
  EXPECT_GT(az[0], 0.5);
  EXPECT_NEAR(az[0], az[1], 1e-6);
}

// A T-beam heated only on its flange face (h = 60, flange 30 wide and 10 deep on top, web 10
// wide; the room above burns): as the I-section heated through its top face, the zone line runs
// down the web's axis y = 15 from the top face, w = h = 60, the centre point on the bottom face
// (zM = 0). The field laid by hand, 800, 600, 400, 300, 200, 100, 50 °C at 0, 10, ..., 60 cm
// from the top face: three zones of 20 cm with the means 600, 300, 116.67 °C, by EN 1992-1-2
// Table 3.1 (siliceous) kc = 0.45, 0.85, 0.99167, kc,m = 0.76389; θM = 50 °C, kc(θM) = 1;
// az = 60 · (1 − 0.76389) = 14.167 cm (B.2 (B.11)), damaged: the concrete within az of the top
// face. A field computed for 30 min gives a hot top face over a cool bottom.
TEST_F(FireDesign, TeeHeatedOnlyOnItsFlangeFace) {
  const double von_oben[7] = {50, 100, 200, 300, 400, 600, 800};
  auto eingabe = [](Brandbemessung& s) {
    Eingabe(s);
    s.querschnitt = BRAND_T;
    s.brandseiten = BRAND_OBEN;
    s.abmessung[0] = 60, s.abmessung[1] = 10, s.abmessung[2] = 0;
    s.abmessung[3] = 10, s.abmessung[4] = 30, s.abmessung[5] = 0;
  };
  {
    Reset_Temperaturprofil_Speicher();
    Brandbemessung s;
    eingabe(s);
    // Rows z = 50 and 60 the flange 30 wide, the web's rows below 10 wide.
    Lege_Gitter_Ab(s, [&](int, int j) { return von_oben[j]; }, [](int i, int j) { return j > 4 || (i >= 2 && i <= 4); });
  }
  Init_Brandbemessung(&b);
  eingabe(b);
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_EQ(Temperaturprofil_Anzahl(), 1);  // the field laid by hand
  EXPECT_EQ(b.drehwinkel, 0);
  EXPECT_EQ(b.querschnitt, BRAND_T);
  EXPECT_NEAR(b.zonen_ende, 15.0, 1e-9);
  EXPECT_NEAR(b.zonen_hoehe, 0.0, 1e-9);
  const double kcm = (0.45 + 0.85 + (1 - 0.05 * (350.0 / 3 - 100) / 100)) / 3;
  EXPECT_NEAR(b.az, 60 * (1 - kcm), 1e-9);
  EXPECT_NEAR(b.az, 14.167, 0.001);
  for (int i = 0; i < b.gitter.anzahl; ++i) {
    const Temperaturzelle& c = b.gitter.zellen[i];
    if (c.art == ZELLE_AUSSEN) continue;
    EXPECT_EQ(c.art, c.z >= 60 - b.az ? ZELLE_GESCHAEDIGT : ZELLE_BETON) << i;
  }
  Reset_Temperaturprofil_Speicher();
  Init_Brandbemessung(&b);
  eingabe(b);
  b.branddauer = 30;
  ASSERT_EQ(Calc_Brandbemessung(&b), 1);
  EXPECT_GT(b.az, 0.5);
  EXPECT_GT(Get_Brand_Punkttemperatur(15, 60.0, b.gitter.anzahl, b.gitter.zellen), 500.0);
  EXPECT_LT(b.theta_M, 60.0);
}

// The faces that a T or I section's field heats (h = 60, flanges 15 deep and 80 wide, web 25
// wide; 30 min of standard fire): a fire on one side of the web heats both sides, so an I with a
// side takes the codes 15 (with top and bottom), 3 (sides only), 11 (with the bottom) and 7 (with
// the top), and its zone line ends on the web's axis (y = 40). Without a side the faces that burn
// are heated, no more: an I on top and bottom keeps both (12), a T on its top or bottom face
// alone keeps that face. A T with a side takes the sides and its burning faces (15, 7, 11:
// the codes 15, 11 and 7 of the T turned by 180°); a T on its sides alone gives no evaluation.
// A face counts as heated when its hottest node on the probe exceeds 300 °C (an exposed concrete
// face reaches about 600 °C after 30 min, concrete 10 cm or more from every exposed face stays
// far below): the web's nodes left and right of its axis (at least 4 cm off it) 10 cm or more
// from the flanges and the exposed faces, the top and the bottom face on the web's axis.
TEST_F(FireDesign, FacesHeatedForTeeAndIShapes) {
  const int L = BRAND_LINKS, R = BRAND_RECHTS, O = BRAND_OBEN, U = BRAND_UNTEN;
  struct Fall {
    int art, seiten;
    bool links, rechts, oben, unten;
  };
  const Fall faelle[] = {
      {BRAND_I, L | O | U, true, true, true, true},     // 15
      {BRAND_I, R, true, true, false, false},           // 3
      {BRAND_I, L | U, true, true, false, true},        // 11
      {BRAND_I, R | O, true, true, true, false},        // 7
      {BRAND_I, O | U, false, false, true, true},       // 12, both faces that burn
      {BRAND_I, O, false, false, true, false},          // 4
      {BRAND_I, U, false, false, false, true},          // 8
      {BRAND_T, L | O, true, true, true, false},        // 7
      {BRAND_T, R | O | U, true, true, true, true},     // 15
      {BRAND_T, L | U, true, true, false, true},        // 11
      {BRAND_T, O, false, false, true, false},          // the flange face alone
      {BRAND_T, U, false, false, false, true},          // the web's face alone
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << (f.art == BRAND_I ? "I " : "T ") << f.seiten);
    const bool i_form = f.art == BRAND_I;
    Reset_Temperaturprofil_Speicher();
    Init_Brandbemessung(&b);
    Eingabe(b);
    b.querschnitt = f.art;
    b.abmessung[0] = 60, b.abmessung[1] = 15, b.abmessung[2] = i_form ? 15 : 0;
    b.abmessung[3] = 25, b.abmessung[4] = 80, b.abmessung[5] = i_form ? 80 : 0;
    b.brandseiten = f.seiten;
    b.branddauer = 30;
    ASSERT_EQ(Calc_Brandbemessung(&b), 1);
    // The web's part 10 cm or more from both flanges (z from the bottom face).
    const double z0 = i_form ? 25 : 10, z1 = 35;
    double t_links = 0, t_rechts = 0, t_oben = 0, t_unten = 0;
    for (int i = 0; i < b.gitter.anzahl; ++i) {
      const Temperaturzelle& c = b.gitter.zellen[i];
      if (c.art == ZELLE_AUSSEN) continue;
      if (c.z >= z0 && c.z <= z1 && c.y < 36) t_links = std::max(t_links, c.temperatur);
      if (c.z >= z0 && c.z <= z1 && c.y > 44) t_rechts = std::max(t_rechts, c.temperatur);
      if (std::fabs(c.y - 40) <= 0.01 && c.z >= 60 - 0.01) t_oben = std::max(t_oben, c.temperatur);
      if (std::fabs(c.y - 40) <= 0.01 && c.z <= 0.01) t_unten = std::max(t_unten, c.temperatur);
    }
    EXPECT_EQ(t_links > 300, f.links) << t_links;
    EXPECT_EQ(t_rechts > 300, f.rechts) << t_rechts;
    EXPECT_EQ(t_oben > 300, f.oben) << t_oben;
    EXPECT_EQ(t_unten > 300, f.unten) << t_unten;
    if (f.links) {
      EXPECT_NEAR(b.zonen_ende, 40.0, 1e-9);
    }
  }
  Init_Brandbemessung(&b);
  Eingabe(b);
  b.querschnitt = BRAND_T;
  b.abmessung[0] = 60, b.abmessung[1] = 15, b.abmessung[3] = 25, b.abmessung[4] = 80;
  b.brandseiten = BRAND_LINKS;
  b.branddauer = 30;
  EXPECT_EQ(Calc_Brandbemessung(&b), 0);
}

TEST_F(FireDesign, CancelledFieldEndsTheDesignWithMinusOne) {
  Eingabe(b);
  b.branddauer = 30;
  rcchecks_test::CalcUiRecorder ui(true);
  EXPECT_EQ(Calc_Brandbemessung(&b), -1);  // cancelled by the user
  EXPECT_EQ(b.gitter.zellen, nullptr);
  EXPECT_EQ(Temperaturprofil_Anzahl(), 0);
  EXPECT_EQ(ui->offen, 0);  // the progress box is gone
}

}  // namespace
