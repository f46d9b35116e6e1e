// Temperature fields of the standard fire: a slab heated on one face against a one-dimensional
// explicit reference solver written here, symmetry, monotony in time and depth, the end time,
// the grid bound, the user's cancel, and the profile store.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qwt/shell_fixture.h"
#include "rcchecks/calc_ui_recorder.h"
#include "rcchecks/temperature_field.h"
#include "rcchecks/temperature_profile_store.h"

namespace {

class TemperatureField : public qwt_test::QwtShellTest {
 protected:
  void SetUp() override {
    qwt_test::QwtShellTest::SetUp();
    Init_Temperaturrechnung(&r);
  }
  void TearDown() override {
    Init_Temperaturrechnung(&r);
    qwt_test::QwtShellTest::TearDown();
  }
  // A slab of thickness `dicke` cm (width of the model), 100 cm high, heated on the given faces.
  void Platte(double dicke, int teilung, int seiten, double dauer) {
    r.querschnitt = 0;
    r.abmessung[0] = dicke, r.abmessung[1] = 100;
    r.teilung_quer = teilung, r.teilung_laengs = 10;
    r.brandseiten = seiten;
    r.dauer = dauer;
  }
  // Temperature of the node at depth y (cm) in the second row.
  double An(double y) const {
    for (int n = 0; n < r.anzahl; ++n)
      if (std::fabs(r.zellen[n].y - y) < 1e-6 && std::fabs(r.zellen[n].z - r.dz) < 1e-6) return r.zellen[n].temperatur;
    ADD_FAILURE() << "no node at " << y;
    return 0;
  }
  Temperaturrechnung r;
};

// Reference: one-dimensional explicit finite differences through a slab of `dicke` cm heated
// on the face x = 0 by the standard fire (convection 25 W/m²K, emissivity 0.7), the other face
// adiabatic; 200 layers, half layers at both faces, time step 0.25 s, ρ, c and λ of EN 1992-1-2
// (lower conductivity limit, moisture 1.5 %) at the old temperature. Returns the temperatures.
std::vector<double> Referenz_Platte(double dicke, double minuten) {
  const int n = 200;
  const double dx = dicke / 100 / n, dt = 0.25, sigma = 5.6704e-8;
  std::vector<double> t(n + 1, 20.0), neu(n + 1);
  auto lam = [](double th) { return Get_Beton_Waermeleitfaehigkeit(0, 0, 0, th, th, 1, 0); };
  auto rc = [](double th) { return Get_Beton_Rohdichte(0, 2300, th) * Get_Beton_Waermekapazitaet(0, 0, th, 1.5); };
  const int schritte = static_cast<int>(std::lround(minuten * 60 / dt));
  for (int s = 1; s <= schritte; ++s) {
    const double tg = 20 + 345 * std::log10(8 * s * dt / 60 + 1);
    for (int k = 0; k <= n; ++k) {
      double q = 0;
      if (k > 0) q += 2 * lam(t[k]) * lam(t[k - 1]) / (lam(t[k]) + lam(t[k - 1])) * (t[k - 1] - t[k]) / dx;
      if (k < n) q += 2 * lam(t[k]) * lam(t[k + 1]) / (lam(t[k]) + lam(t[k + 1])) * (t[k + 1] - t[k]) / dx;
      if (k == 0) {
        const double a = t[0] + 273.15, b = tg + 273.15;
        q += 25 * (tg - t[0]) + 0.7 * sigma * (b * b * b * b - a * a * a * a);
      }
      const double v = (k == 0 || k == n) ? dx / 2 : dx;
      neu[static_cast<std::size_t>(k)] = t[static_cast<std::size_t>(k)] + dt * q / (rc(t[k]) * v);
    }
    t.swap(neu);
  }
  return t;
}

TEST_F(TemperatureField, SlabHeatedOnOneFaceAgreesWithTheOneDimensionalReference) {
  // Within 1 % of the temperature rise (EN 1992-1-2 Annex A, Figure A.2: about 500 °C at 20 mm
  // after 60 min; both solvers give 517 °C here).
  Platte(20, 40, BRAND_LINKS, 60);  // 0.5 cm spacing across; no fire on top or bottom: conduction across
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  EXPECT_EQ(r.zustand, 2);
  EXPECT_NEAR(r.dy, 0.5, 1e-12);
  const std::vector<double> ref = Referenz_Platte(20, 60);
  for (double y : {0.0, 1.0, 2.0, 3.0, 4.0, 6.0, 10.0}) {
    const double soll = ref[static_cast<std::size_t>(std::lround(y / 20 * 200))];
    EXPECT_NEAR(An(y) - 20, soll - 20, 0.01 * (soll - 20)) << "depth " << y << " cm: reference " << soll;
  }
  // Every row of the full height carries the same temperatures (one-dimensional field).
  for (int n = 0; n < r.anzahl; ++n) EXPECT_NEAR(r.zellen[n].temperatur, An(r.zellen[n].y), 1e-12);
  // The face stays below the gas, temperatures fall with the depth.
  EXPECT_LT(An(0), Get_Normbrand_Temperatur(20, 60));
  for (double y = 0.5; y <= 20; y += 0.5) EXPECT_LT(An(y), An(y - 0.5)) << y;
}

TEST_F(TemperatureField, TemperaturesRiseInTimeAndSymmetricExposureGivesASymmetricField) {
  Platte(16, 32, BRAND_LINKS | BRAND_RECHTS, 30);
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  std::vector<double> t30;
  for (double y = 0; y <= 16 + 1e-9; y += 0.5) t30.push_back(An(y));
  for (std::size_t k = 0; k < t30.size(); ++k) EXPECT_NEAR(t30[k], t30[t30.size() - 1 - k], 1e-9) << k;
  Init_Temperaturrechnung(&r);
  Platte(16, 32, BRAND_LINKS | BRAND_RECHTS, 60);
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  for (std::size_t k = 0; k < t30.size(); ++k) EXPECT_GT(An(0.5 * static_cast<double>(k)), t30[k]) << k;
}

TEST_F(TemperatureField, FieldEndsAtTheDurationNotOneStepBeyond) {
  // Without convection and radiation the exposed face takes the gas temperature of the end of
  // the last step: ISO 834 at 30 min is 841.8 °C (at 31 min it would be 847.1 °C).
  Platte(20, 20, BRAND_LINKS, 30);
  r.alpha_c = 0, r.emissivitaet = 0;
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  EXPECT_NEAR(An(0), 841.8, 0.05);
  // A duration below zero leaves the field at θ0.
  Init_Temperaturrechnung(&r);
  Platte(20, 20, BRAND_LINKS, -1);
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  for (int n = 0; n < r.anzahl; ++n) EXPECT_EQ(r.zellen[n].temperatur, 20.0);
}

TEST_F(TemperatureField, InvalidAndOversizedGridsAreRefused) {
  Platte(20, 0, BRAND_LINKS, 30);  // no divisions
  EXPECT_EQ(Calc_Temperaturprofil(&r), 0);
  Platte(0.001, 1, BRAND_LINKS, 30);  // spacing below 0.01 cm
  EXPECT_EQ(Calc_Temperaturprofil(&r), 0);
  // 200000 × 200000 divisions: 4·10¹⁰ nodes would overflow a 32-bit count; refused before
  // anything is allocated.
  Platte(20, 200000, BRAND_LINKS | BRAND_OBEN, 30);
  r.teilung_laengs = 200000;
  r.abmessung[1] = 20;
  EXPECT_EQ(Calc_Temperaturprofil(&r), 0);
  EXPECT_EQ(r.zellen, nullptr);
}

TEST_F(TemperatureField, CancelEndsCleanlyAndNoCancelRunsToTheEnd) {
  Platte(20, 20, BRAND_LINKS, 30);
  {
    rcchecks_test::CalcUiRecorder ui(true);
    EXPECT_EQ(Calc_Temperaturprofil(&r), -1);  // cancelled at the first whole minute
    ASSERT_EQ(ui->fragen.size(), 1u);
    EXPECT_EQ(ui->fragen[0], "Soll die Temperaturermittlung abgebrochen werden?");
    EXPECT_EQ(ui->begonnen, 1);
    EXPECT_EQ(ui->offen, 0);  // the progress box is gone
    EXPECT_EQ(r.zellen, nullptr);
    EXPECT_EQ(r.zustand, 0);
  }
  {
    // Not cancelled, the computation goes on to the end, asking once a minute (30 min).
    rcchecks_test::CalcUiRecorder ui(false);
    EXPECT_EQ(Calc_Temperaturprofil(&r), 1);
    EXPECT_EQ(ui->fragen.size(), 30u);
    EXPECT_EQ(ui->offen, 0);
  }
  // Without the screen's table the box goes to the message log and nothing cancels.
  Init_Temperaturrechnung(&r);
  Platte(20, 20, BRAND_LINKS, 30);
  EXPECT_EQ(Calc_Temperaturprofil(&r), 1);
  EXPECT_TRUE(Logged("Geduld"));
}

TEST_F(TemperatureField, RingIsSymmetricAndItsInnerFaceStaysCool) {
  r.querschnitt = 1;
  r.abmessung[0] = 40, r.abmessung[1] = 20;  // outer and inner diameter
  r.teilung_quer = r.teilung_laengs = 40;
  r.brandseiten = 15;
  r.dauer = 30;
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  const int nx = 41;
  auto t = [&](int i, int j) { return r.zellen[j * nx + i].temperatur; };
  EXPECT_EQ(r.zellen[0].art, 0);  // the corner of the grid is outside the ring
  EXPECT_EQ(r.zellen[20 * nx + 20].art, 0);  // so is the centre
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(t(k, 20), t(40 - k, 20), 1e-9);
    EXPECT_NEAR(t(k, 20), t(20, k), 1e-9);
  }
  EXPECT_GT(t(0, 20), 500.0);  // the outer face
  EXPECT_LT(t(10, 20), 60.0);  // the inner face, at the ambient temperature
}

// A T-section (the design record's dimensions: h = 80, hf = 15, bw = 20, bf = 60 cm) exposed on
// its sides and its bottom face, on a grid of 5 cm: low in the web, 40 cm and more from the
// flange, the field is that of the rectangle bw × h with the same exposure and grid.
TEST_F(TemperatureField, WebOfAWideTeeFarFromItsFlangeIsTheRectangle) {
  r.querschnitt = 2;
  r.abmessung[0] = 80, r.abmessung[1] = 15, r.abmessung[3] = 20, r.abmessung[4] = 60;
  r.teilung_quer = 12, r.teilung_laengs = 16;
  r.brandseiten = BRAND_LINKS | BRAND_RECHTS | BRAND_UNTEN;
  r.dauer = 30;
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  ASSERT_EQ(r.anzahl, 13 * 17);
  EXPECT_NEAR(r.dy, 5.0, 1e-12);
  EXPECT_NEAR(r.dz, 5.0, 1e-12);
  auto t = [&](const Temperaturrechnung& f, int nx, int i, int j) { return f.zellen[j * nx + i].temperatur; };
  EXPECT_EQ(r.zellen[5 * 13 + 0].art, ZELLE_AUSSEN);  // beside the web
  EXPECT_EQ(r.zellen[16 * 13 + 0].art, ZELLE_BETON);  // the flange
  Temperaturrechnung rechteck;
  Init_Temperaturrechnung(&rechteck);
  rechteck.querschnitt = 0;
  rechteck.abmessung[0] = 20, rechteck.abmessung[1] = 80;
  rechteck.teilung_quer = 4, rechteck.teilung_laengs = 16;
  rechteck.brandseiten = BRAND_LINKS | BRAND_RECHTS | BRAND_UNTEN;
  rechteck.dauer = 30;
  ASSERT_EQ(Calc_Temperaturprofil(&rechteck), 1);
  ASSERT_EQ(rechteck.anzahl, 5 * 17);
  for (int j = 0; j <= 5; ++j)
    for (int i = 0; i <= 4; ++i) EXPECT_NEAR(t(r, 13, i + 4, j), t(rechteck, 5, i, j), 0.5) << i << ' ' << j;
  EXPECT_GT(t(r, 13, 4, 0), 500.0);  // the exposed corner of the web
  Init_Temperaturrechnung(&rechteck);
}

// An I-section with equal flanges (h = 60, flanges 10 deep and 40 wide, web 10 wide) exposed all
// round: the field is symmetric about the web's axis and about mid-depth.
TEST_F(TemperatureField, IWithEqualFlangesIsSymmetric) {
  r.querschnitt = 3;
  r.abmessung[0] = 60, r.abmessung[1] = r.abmessung[2] = 10;
  r.abmessung[3] = 10, r.abmessung[4] = r.abmessung[5] = 40;
  r.teilung_quer = 8, r.teilung_laengs = 12;
  r.brandseiten = 15;
  r.dauer = 30;
  ASSERT_EQ(Calc_Temperaturprofil(&r), 1);
  const int nx = 9, nz = 13;
  ASSERT_EQ(r.anzahl, nx * nz);
  auto t = [&](int i, int j) { return r.zellen[j * nx + i].temperatur; };
  EXPECT_EQ(r.zellen[6 * nx + 0].art, ZELLE_AUSSEN);  // beside the web
  EXPECT_EQ(r.zellen[6 * nx + 4].art, ZELLE_BETON);   // the web
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      if (r.zellen[j * nx + i].art == ZELLE_AUSSEN) continue;
      EXPECT_NEAR(t(i, j), t(nx - 1 - i, j), 1e-6) << i << ' ' << j;
      EXPECT_NEAR(t(i, j), t(i, nz - 1 - j), 1e-6) << i << ' ' << j;
    }
  EXPECT_GT(t(0, 0), t(4, 6));  // the flange's outer corner is hotter than the web's centre
}

// ---- The store ----

class ProfileStore : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Temperaturprofil_Speicher(); }
  void TearDown() override { Reset_Temperaturprofil_Speicher(); }
  static Brandbemessung Satz(int dauer, double breite) {
    Brandbemessung b;
    b.branddauer = dauer;
    b.abmessung[0] = breite, b.abmessung[1] = 60;
    b.rohdichte = 2300, b.alpha_c = 25, b.emissivitaet = 0.7, b.feuchte = 1.5;
    b.gitter.profilnummer = 2;
    b.gitter.anzahl = 3;
    b.gitter.zellen = static_cast<Temperaturzelle*>(std::calloc(3, sizeof(Temperaturzelle)));
    b.gitter.zellen[1].temperatur = dauer;
    return b;
  }
};

TEST_F(ProfileStore, FindsWithinTenthOfACentimetreAndKeepsAllHundredSearchable) {
  Brandbemessung b = Satz(30, 30);
  EXPECT_EQ(Store_Temperaturprofil(&b), 1);
  Reset_Temperaturgitter(&b.gitter);
  EXPECT_EQ(Store_Temperaturprofil(&b), 0);  // no nodes: not stored
  Brandbemessung q = Satz(30, 30.05);
  Reset_Temperaturgitter(&q.gitter);
  q.gitter.profilnummer = -1;
  EXPECT_EQ(Find_Temperaturprofil(&q), 1);
  EXPECT_EQ(q.gitter.anzahl, 3);
  EXPECT_EQ(q.gitter.zellen[1].temperatur, 30.0);
  Reset_Temperaturgitter(&q.gitter);
  q.abmessung[0] = 30.15;
  EXPECT_EQ(Find_Temperaturprofil(&q), 0);
  q.abmessung[0] = 30, q.feuchte = 1.502;
  EXPECT_EQ(Find_Temperaturprofil(&q), 0);
  q.feuchte = 1.5, q.gitter.profilnummer = 7;  // another profile number
  EXPECT_EQ(Find_Temperaturprofil(&q), 0);

  // 101 profiles: the first is replaced, the other 100 stay searchable.
  for (int d = 31; d <= 130; ++d) {
    Brandbemessung s = Satz(d, 30);
    EXPECT_EQ(Store_Temperaturprofil(&s), 1);
    Reset_Temperaturgitter(&s.gitter);
  }
  EXPECT_EQ(Temperaturprofil_Anzahl(), 100);
  q.gitter.profilnummer = -1;
  q.branddauer = 30;
  EXPECT_EQ(Find_Temperaturprofil(&q), 0);
  for (int d : {31, 77, 130}) {
    q.branddauer = d;
    ASSERT_EQ(Find_Temperaturprofil(&q), 1) << d;
    EXPECT_EQ(q.gitter.zellen[1].temperatur, d);
    Reset_Temperaturgitter(&q.gitter);
  }
}

}  // namespace
