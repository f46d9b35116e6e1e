// The polygon section of a design record: outline nodes and bars of the four kinds with and
// without face reductions, the design laws, and the design of one combination through the
// engine against a hand calculation of the rectangular stress block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rcdesign/check_material.h"
#include "rcdesign/polygon_design_section.h"
#include "section/polygon_model.h"
#include "section/polygon_resultants.h"
#include "section/polygon_update.h"

namespace {

struct PolygonBemessung : ::testing::Test {
  StbMaterialSatz m{};
  std::unique_ptr<StbBemessungsSatz> satz = std::make_unique<StbBemessungsSatz>();
  Querschnitt* q = nullptr;
  int n = 0;
  void SetUp() override {
    Reset_Polygon_Engine();
    Reset_Rechenquerschnitt();
    Fill_Materialsatz(m, Norm::EN_Empfehlung, 30, 2.9);  // fcd 17, fyd 434.78
    BetonDaten& b = m.beton[0];
    b.eps_c2 = -2.0, b.eps_c2u = -3.5, b.n = 2.0;
    for (int j = 0; j < 2; ++j) {
      StahlDaten& s = m.stahl[j];
      s.ftd = s.fyd, s.eps_su = 25.0, s.fyk2 = s.fyk;
    }
  }
  void TearDown() override {
    Reset_Rechenquerschnitt();
    if (q != nullptr) Free_Querschnitt(q);
    Free_StbMaterialSatz(&m);
  }
  // Node i of the section (1-based id order of creation).
  Querschnittsknoten* Knoten(int i) const { return static_cast<Querschnittsknoten*>(PtrArr_Get(q->knoten, i)); }
  Querschnittsgruppe* Gruppe(int i) const { return Get_Querschnitt_Gruppe(q, i); }
  static void Punkt(const Querschnittsknoten* k, double y, double z) {
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(k->y, y, 1e-12);
    EXPECT_NEAR(k->z, z, 1e-12);
  }
};

TEST_F(PolygonBemessung, RectangleWithAndWithoutTopReduction) {
  satz->Querschnittstyp = 0;
  satz->Abmessungen[0] = 30, satz->Abmessungen[3] = 100;
  satz->Achsabstand_1 = satz->Achsabstand_2 = satz->Achsabstand_3 = 5;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(Stahlgruppen_Anteile[0], 1.0);
  Punkt(Knoten(0), 0.5, 0.15);
  Punkt(Knoten(1), -0.5, 0.15);
  Punkt(Knoten(2), -0.5, -0.15);
  Punkt(Knoten(3), 0.5, -0.15);
  Punkt(Knoten(4), 0.45, 0.10);    // bottom bar
  Punkt(Knoten(5), -0.45, -0.10);  // top bar
  EXPECT_EQ(Get_Querschnitt_GruppenCount(q), 3);
  EXPECT_EQ(Get_Punktgruppe_Count(Gruppe(1)), 1);
  // The design laws: concrete fcd · 1000, steel fyd · 1000 with εy = fyd/Es.
  EXPECT_NEAR(Gruppe(0)->gesetz->werte.betaD, 17000, 1e-9);
  EXPECT_NEAR(Gruppe(1)->gesetz->werte.betaZ, 434782.6087, 1e-3);
  EXPECT_NEAR(Gruppe(1)->gesetz->werte.epsZ, 434.7826087 / 200, 1e-9);
  Free_Querschnitt(q);
  // Reduced by 2 cm at the top: two bars per layer, the top edge at z = −0.13.
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 2, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  Punkt(Knoten(2), -0.5, -0.13);
  EXPECT_EQ(Get_Punktgruppe_Count(Gruppe(1)), 2);
  EXPECT_EQ(Get_Punktgruppe_Count(Gruppe(2)), 2);
  Punkt(Knoten(5), -0.45, 0.10);
}

TEST_F(PolygonBemessung, TSectionWithReductions) {
  satz->Querschnittstyp = 1;
  double* A = satz->Abmessungen;
  A[0] = 60, A[1] = 15, A[3] = 100, A[4] = 30;
  satz->Achsabstand_1 = 5, satz->Achsabstand_2 = 6, satz->Achsabstand_3 = 4;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 2, 1, 3, 0, &n);
  ASSERT_NE(q, nullptr);
  const double umriss[8][2] = {{0.12, 0.02}, {0.12, 0.18},  {0.5, 0.18},   {0.5, 0.59},
                               {-0.5, 0.59}, {-0.5, 0.18}, {-0.12, 0.18}, {-0.12, 0.02}};
  for (int i = 0; i < 8; ++i) Punkt(Knoten(i), umriss[i][0], umriss[i][1]);
  Punkt(Knoten(8), 0.11, 0.54);
  Punkt(Knoten(9), -0.11, 0.54);
  Punkt(Knoten(10), -0.11, 0.05);
  Punkt(Knoten(11), 0.11, 0.05);
}

TEST_F(PolygonBemessung, RingsAndRefusals) {
  satz->Querschnittstyp = 3;
  satz->Abmessungen[0] = 30, satz->Abmessungen[1] = 20;
  satz->Achsabstand_1 = 5, satz->Achsabstand_2 = 6;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 1, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(n, 64);
  EXPECT_NEAR(Gruppe(0)->radius, 0.29, 1e-12);
  EXPECT_NEAR(Gruppe(1)->radius, -0.20, 1e-12);
  EXPECT_EQ(Stahlgruppen_Anteile[63], 1.0 / 32);
  const Querschnittsknoten* aussen = Get_Punktgruppe_Item(Gruppe(2), 0)->knoten;
  const Querschnittsknoten* innen = Get_Punktgruppe_Item(Gruppe(2 + 32 + 8), 0)->knoten;
  EXPECT_NEAR(std::hypot(aussen->y, aussen->z), 0.24, 1e-12);
  EXPECT_NEAR(std::hypot(innen->y, innen->z), 0.25, 1e-12);
  Free_Querschnitt(q);
  // A thin hole (0.05 cm) gets no inner bars; no hole, neither.
  satz->Abmessungen[1] = 0.05;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(n, 32);
  EXPECT_EQ(Get_Querschnitt_GruppenCount(q), 2 + 32);
  Free_Querschnitt(q);
  satz->Abmessungen[1] = 0;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Get_Querschnitt_GruppenCount(q), 1 + 32);
  Free_Querschnitt(q);
  q = nullptr;
  // Kind 4 and a set with two concretes give no section.
  satz->Querschnittstyp = 4;
  EXPECT_EQ(Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n), nullptr);
  satz->Querschnittstyp = 3;
  m.anzahl_beton = 2;
  EXPECT_EQ(Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n), nullptr);
  m.anzahl_beton = 1;
}

// Rectangle b = 30, h = 50, d = 45 cm, M = 200 kNm, bottom layer only, γ = 1; d_s = b/2 puts the
// layer's bar on the axis of symmetry (a bar off the axis would need a skew plane). Hand value with the
// rectangular block (0.8 x, fcd = 17): 0.8 · 0.3 · 17 000 · x (0.45 − 0.4 x) = 200 → x = 0.12221 m,
// As = 0.8 · 0.3 · 17 000 · 0.12221/434 783 = 11.47 cm²; the parabola–rectangle law gives a
// value within about 1 % of it.
TEST_F(PolygonBemessung, DesignOfOneCombination) {
  satz->Querschnittstyp = 0;
  satz->Abmessungen[0] = 50, satz->Abmessungen[3] = 30;
  satz->Achsabstand_1 = satz->Achsabstand_2 = 5, satz->Achsabstand_3 = 15;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(Set_Rechenquerschnitt(" ", " ", 0, q, 3, 1), 1);
  double As[2] = {1.0, 0.0};  // bottom free, top none
  const double in[6] = {0, 200, 0, 1.0, 0, 100};
  QsZustandsErgebnis r{};
  EXPECT_EQ(Calc_Polygonquerschnitt_Bemessung(As, q, in, &r), POLYGON_BEMESSUNG_OK);
  const double x = (1836 - std::sqrt(1836.0 * 1836 - 4 * 1632.0 * 200)) / (2 * 1632);
  const double As_hand = 0.8 * 0.3 * 17000 * x / (500 / 1.15 * 1000) * 1e4;
  EXPECT_NEAR(As_hand, 11.47, 0.01);
  EXPECT_NEAR(As[0], As_hand, 0.015 * As_hand);
  EXPECT_EQ(As[1], 0.0);
  EXPECT_NEAR(r.Lastfaktor, 1.0, 2e-3);
  // No forces: code 5 without the engine.
  const double null_in[6] = {0, 0.0005, 0, 1.0, 0, 100};
  EXPECT_EQ(Calc_Polygonquerschnitt_Bemessung(As, q, null_in, &r), POLYGON_KEINE_KRAEFTE);
}

}  // namespace

namespace {

// The prestrain of the design laws: each steel's `vordehnung` and the concrete's `schwinden` (‰)
// are added to the strain of the plane before the law is read. Rectangle 30 × 50 cm with one bar
// of 1 cm² per layer, Es = 200 000 MN/m² (elastic below fyd/Es = 2.17 ‰), fcd = 17 MN/m²,
// parabola to εc2 = −2 ‰.
TEST_F(PolygonBemessung, PrestrainOfTheLawsShiftsTheResultant) {
  satz->Querschnittstyp = 0;
  satz->Abmessungen[0] = 50, satz->Abmessungen[3] = 30;
  satz->Achsabstand_1 = satz->Achsabstand_2 = 5, satz->Achsabstand_3 = 15;
  auto N_bei = [&](double eps0) {
    q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
    EXPECT_NE(q, nullptr);
    if (q == nullptr) return 0.0;
    EXPECT_EQ(Update_Querschnitt(q, 0x10007), 1);
    const Dehnungsebene ebene{0.0, eps0, 0.0, 0.0};
    double r[4] = {};
    EXPECT_EQ(Calc_Schnittgroessen_Resultierende(q, &ebene, 1.0, r), 1);
    Free_Querschnitt(q);
    q = nullptr;
    return r[0];
  };
  for (int j = 0; j < 2; ++j) m.stahl[j].guete = 13;  // a free steel grade
  // Uniform tension 0.5 ‰, concrete without tension: 2 bars × 200 000 · 0.5e-3 MN/m² × 1 cm²
  // = 2 × 10 kN = 20 kN; a steel prestrain of 1.0 ‰ makes it 1.5 ‰: 2 × 30 = 60 kN.
  EXPECT_NEAR(N_bei(0.5), 20.0, 1e-6);
  for (int j = 0; j < 2; ++j) m.stahl[j].vordehnung = 1.0;
  EXPECT_NEAR(N_bei(0.5), 60.0, 1e-6);
  for (int j = 0; j < 2; ++j) m.stahl[j].vordehnung = 0.0;
  // A concrete prestrain of −0.2 ‰ under 0.1 ‰: the concrete at −0.1 ‰, ξ = 0.05:
  // σ = 17 (2ξ − ξ²) = 1.6575 MN/m² over 0.15 m² = −248.625 kN; the bars 2 × 2 kN.
  EXPECT_NEAR(N_bei(0.1), 4.0, 1e-6);
  m.beton[0].schwinden = -0.2;
  EXPECT_NEAR(N_bei(0.1), 4.0 - 248.625, 1e-6);
  // Set_Querschnitt_Gesetze writes the same prestrain into the laws of a built section.
  m.beton[0].schwinden = 0.0;
  q = Create_Polygonquerschnitt_Bemessung(satz.get(), &m, 0, 0, 0, 0, 0, &n);
  ASSERT_NE(q, nullptr);
  m.beton[0].schwinden = -0.2;
  for (int j = 0; j < 2; ++j) m.stahl[j].vordehnung = 1.0;
  Set_Querschnitt_Gesetze(&m, q, 0, 0);
  ASSERT_EQ(Update_Querschnitt(q, 0x10007), 1);
  const Dehnungsebene ebene{0.0, 0.1, 0.0, 0.0};
  double r[4] = {};
  ASSERT_EQ(Calc_Schnittgroessen_Resultierende(q, &ebene, 1.0, r), 1);
  // Bars at 1.1 ‰: 2 × 22 kN; the concrete as above.
  EXPECT_NEAR(r[0], 44.0 - 248.625, 1e-6);
}

}  // namespace
