// Component method of the earth pressure against hand calculations: the ten components of a
// whole run of a wall (active pressure, cohesion, at-rest pressure, the shares α and 1 − α,
// the loading pressure, redistribution, compaction, resultant), their texts and styles, the
// passive side, and the wall's whole load from soil, surcharge and water.
//
// Hand calculations use a vertical wall, level ground and δ = 0, where DIN 4085 gives
// K_agh = tan²(45° − φ/2), K_ch = 2 tan(45° − φ/2), K_0gh = 1 − sin φ, K_pgh = tan²(45° + φ/2).
#include "earth/citation_slots.h"
#include "earth/coefficients.h"
#include "earth/component_method.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_components.h"
#include "earth/pressure_merge.h"
#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/surcharge_pressure.h"
#include "earth/water_pressure.h"
#include "earth/working_profile.h"
#include "text/cp850.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "coulomb_wedge.h"

namespace {

using wedge::Rad;
double Tan_Grad(double deg) { return std::tan(deg * Rad); }
double Ka_Rankine(double phi) { return std::pow(Tan_Grad(45.0 - phi / 2.0), 2); }
double Kc_Rankine(double phi) { return 2.0 * Tan_Grad(45.0 - phi / 2.0); }
double K0_Jaky(double phi) { return 1.0 - std::sin(phi * Rad); }

struct KomponentenSchicht {
  double h, phi, gamma = 20.0, gamma_w = 10.0, c = 0.0;
};

// One expected row: depths and e_h at top and bottom.
struct SollZeile {
  double z0, z1, e0, e1;
};

class KomponentenLauf : public earth_test::EarthResetTest {
 protected:
  Bodenprofil p{};
  ErddruckParameter par{};
  ErddruckBand* gesamt = nullptr;
  int n_gesamt = 0;

  void SetUp() override {
    EarthResetTest::SetUp();
    Init_ErddruckParameter(&par, nullptr);
    par.oben = 0.0;
  }
  void TearDown() override {
    Free_ErddruckBaender(n_gesamt, &gesamt);
    Free_Bodenprofil(&p);
    Release_Erddruck_Arbeitsbereich();
    EarthResetTest::TearDown();
  }
  // Profile of the layers (δ = 0), DIN 4085:2017, no water, two surcharge items, share α.
  void Profil(const std::vector<KomponentenSchicht>& s, double fuss, double alpha) {
    Free_Bodenprofil(&p);
    Init_Bodenprofil(&p, 2, 0, int(s.size()), nullptr);
    p.din4085_ausgabe = 1;
    p.aktivanteil = alpha;
    p.phi_grenze_passiv = 90.0;  // plane sliding surfaces on the passive side
    for (std::size_t i = 0; i < s.size(); ++i) {
      Bodenschicht& b = p.schichten[i];
      b.dicke = s[i].h;
      b.phi = s[i].phi;
      b.gamma = s[i].gamma;
      b.gamma_unter_wasser = s[i].gamma_w;
      b.kohaesion = s[i].c;
      b.delta = 0.0;
    }
    par.fuss = fuss;
  }
  // A run as the wall makes it: the minimum flag when the minimum is automatic (negative).
  int Lauf(int seite = 1, const ErddruckVerdichtung* v = nullptr,
           const ErddruckUmlagerung* u = nullptr, ErddruckBand** rows = nullptr) {
    ErddruckBand* dummy = nullptr;
    return Calc_Erddruck_Anteile(seite, p.mindesterddruck < 0.0 ? 1 : 0, &p, &par, v, u,
                                 rows ? rows : &dummy);
  }
  // The loading (seite 1) or passive (0) rows of component k.
  static std::vector<ErddruckBand> Baender(int k, int seite = 1) {
    ErddruckBand* b = nullptr;
    const int n = Get_ErddruckAnteil_Baender(seite, k, &b);
    return std::vector<ErddruckBand>(b, b + n);
  }
  static void Pruefe(int k, const std::vector<SollZeile>& soll, int seite = 1, double tol = 1e-3) {
    const std::vector<ErddruckBand> b = Baender(k, seite);
    ASSERT_EQ(b.size(), soll.size()) << "component " << k;
    for (std::size_t i = 0; i < soll.size(); ++i) {
      EXPECT_NEAR(b[i].z_oben, soll[i].z0, 1e-9) << "component " << k << " row " << i;
      EXPECT_NEAR(b[i].z_unten, soll[i].z1, 1e-9) << "component " << k << " row " << i;
      EXPECT_NEAR(b[i].e_h[0], soll[i].e0, tol) << "component " << k << " row " << i;
      EXPECT_NEAR(b[i].e_h[1], soll[i].e1, tol) << "component " << k << " row " << i;
    }
  }
  static double Kraft(int k, int seite = 1) {
    const std::vector<ErddruckBand> b = Baender(k, seite);
    return Get_Erddruckkraft_Horizontal(int(b.size()), b.data());
  }
  // The wall's whole load: the resultant of the soil, the rows of every surcharge item and
  // the water pressure, merged into one distribution (the merge adds e_w to e_h).
  void Gesamtlast(int n_boden, const ErddruckBand* boden) {
    n_gesamt = Append_ErddruckBaender(0, &gesamt, n_boden, boden);
    for (int i = 0; i < p.n_lasten; ++i) {
      ErddruckBand* last = nullptr;
      const int n = Calc_Erddruck_Auflast(1, i, &p, &par, &last);
      n_gesamt = Append_ErddruckBaender(n_gesamt, &gesamt, n, last);
      Free_ErddruckBaender(n, &last);
    }
    ErddruckBand* wasser = nullptr;
    const int n = Calc_Wasserdruck(&p, &par, p.wasserstand, 100.0, 10.0, 0.0, &wasser);
    n_gesamt = Append_ErddruckBaender(n_gesamt, &gesamt, n, wasser);
    Free_ErddruckBaender(n, &wasser);
    n_gesamt = Merge_ErddruckBaender(0, &p, &par, n_gesamt, &gesamt);
  }
};

// A simple wall: 3 m high, one layer φ = 30°, γ = 20, c = 0, no water, α = 0.5, no minimum
// earth pressure (switch 0), a uniform load p = 10 kN/m² from the wall to infinity.
//   K_agh = 1/3, K_0gh = 0.5; σ′(3 m) = 60 kN/m²
//   0  active:        e = 60/3            = 0 → 20
//   3  at rest:       e = 0.5 · 60        = 0 → 30
//   4  α · e_agh:     0.5 · 20            = 0 → 10   index agh,50%%
//   5  (1 − α) e_0gh: 0.5 · 30            = 0 → 15   index 0gh,50%%
//   6  loading:       10 + 15             = 0 → 25, K_gh,cal = 0.5/3 + 0.5 · 0.5 = 0.41667
//   9  resultant = 6: E_h = 25 · 3 / 2 = 37.5 kN/m at 2 m depth
//   1, 2 (no cohesion), 7 (no redistribution), 8 (no compaction): none.
// Surcharge: K_aph = 1/3; the profile's at-rest limit (default) holds K_0ph at most K_aph, so
// the mixed coefficient is 1/3 and e = 10/3 = 3.333 over the whole height.
// Whole load: e_h = 3.333 → 28.333, E = 37.5 + 10 = 47.5 kN/m.
TEST_F(KomponentenLauf, SimpleWallWithUniformSurcharge) {
  Profil({{20.0, 30.0}}, 3.0, 0.5);
  p.mindesterddruck = 0.0;
  p.lasten[0].anfang = 0.0;
  p.lasten[0].ende = -1.0;
  p.lasten[0].intensitaet = 10.0;

  Set_Erddruck_Verfahren2021();
  EXPECT_EQ(Get_Erddruck_Verfahren(), 2021);
  ErddruckBand* boden = nullptr;
  const int n = Lauf(1, nullptr, nullptr, &boden);
  EXPECT_EQ(Get_Erddruck_Modus(), Modus_Gemischt);
  ASSERT_EQ(n, 1);
  ErddruckBand* res = nullptr;
  ASSERT_EQ(Get_ErddruckAnteil_Baender(1, 9, &res), 1);
  EXPECT_EQ(boden, res);  // the rows stay the component's

  Pruefe(0, {{0, 3, 0, 20}});
  Pruefe(3, {{0, 3, 0, 30}});
  Pruefe(4, {{0, 3, 0, 10}});
  Pruefe(5, {{0, 3, 0, 15}});
  Pruefe(6, {{0, 3, 0, 25}});
  Pruefe(9, {{0, 3, 0, 25}});
  for (int k : {1, 2, 7, 8}) EXPECT_EQ(Get_ErddruckAnteil(k), nullptr) << k;
  EXPECT_NEAR(Baender(0)[0].Kagh, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(Baender(3)[0].K0gh, 0.5, 1e-12);
  EXPECT_NEAR(Baender(6)[0].Kgh_cal, 0.5 / 3.0 + 0.25, 1e-12);
  EXPECT_NEAR(Kraft(9), 37.5, 1e-9);
  EXPECT_NEAR(Baender(9)[0].z_angriff, 2.0, 1e-9);
  EXPECT_STREQ(Get_ErddruckAnteil(4)->aktiv_index, "agh,50%%");
  EXPECT_STREQ(Get_ErddruckAnteil(5)->aktiv_index, "0gh,50%%");
  // The loading side only: every passive half is empty.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Get_ErddruckAnteil_Baender(0, k, &res), 0) << k;

  Gesamtlast(n, boden);
  ASSERT_EQ(n_gesamt, 1);
  EXPECT_NEAR(gesamt[0].e_h[0], 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(gesamt[0].e_h[1], 25.0 + 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(Get_Erddruckkraft_Horizontal(n_gesamt, gesamt), 47.5, 1e-9);
}

// Two layers with ground water at 3 m, wall 5 m high, α = 0.5, automatic minimum (the wall's
// default), active cohesion switch 1:
//   layer 1: 0–2 m, φ = 30°, γ = 18:  K_a = 1/3, K_0 = 0.5
//   layer 2: 2–5 m, φ = 25°, γ = 20, γ′ = 10, c = 5:
//            K_a = tan²32.5° = 0.405858, K_c = 2 tan 32.5° = 1.274142, K_0 = 1 − sin 25° = 0.577382
//   σ′: 0 | 2 m: 36 | 3 m (water): 56 | 5 m: 56 + 2 · 10 = 76; layer 2 split at the water level
//   0 active (K_a σ′ − K_c c):  0 → 12 | 8.2402 → 16.3574 | 16.3574 → 24.4745
//     minimum (φ = 40°, K_min = tan²25° = 0.217443): layer 1 H = 0.217443 · 36 = 7.83 < 12,
//     layer 2 H = 0.217443 · (46 + 132) = 38.70 < 12.30 + 40.83 = 53.13: it governs nowhere.
//   1, 2: the same rows (cohesion counts); 0 drawn "ohne Kohäsion" (style 7), 1 style 6
//   3 at rest (K_0 σ′, no cohesion at share 0): 0 → 18 | 20.7858 → 32.3334 | 32.3334 → 43.8810
//   4, 5: halves of 0 and 3
//   6 = 9: 0 → 15 | 14.5130 → 24.3454 | 24.3454 → 34.1778; cohesion share −6.3707/2 = −3.1854
//     E_h = 15 + (14.5130 + 24.3454)/2 + (24.3454 + 34.1778) = 92.9517 kN/m
//   water: 3–5 m, 0 → 20; whole load E = 92.9517 + 20 = 112.9517 kN/m
TEST_F(KomponentenLauf, TwoLayersWithGroundWater) {
  Profil({{2.0, 30.0, 18.0}, {20.0, 25.0, 20.0, 10.0, 5.0}}, 5.0, 0.5);
  p.wasserstand = 3.0;
  ASSERT_LT(p.mindesterddruck, 0.0);
  Set_Erddruck_Verfahren2021();
  ErddruckBand* boden = nullptr;
  const int n = Lauf(1, nullptr, nullptr, &boden);
  ASSERT_EQ(n, 3);

  const double a2 = Ka_Rankine(25.0), c2 = Kc_Rankine(25.0) * 5.0, o2 = K0_Jaky(25.0);
  const std::vector<SollZeile> aktiv = {
      {0, 2, 0, 12}, {2, 3, a2 * 36 - c2, a2 * 56 - c2}, {3, 5, a2 * 56 - c2, a2 * 76 - c2}};
  EXPECT_NEAR(aktiv[1].e0, 8.2402, 1e-4);
  EXPECT_NEAR(aktiv[2].e1, 24.4745, 1e-4);
  const std::vector<SollZeile> ruhe = {{0, 2, 0, 18}, {2, 3, o2 * 36, o2 * 56}, {3, 5, o2 * 56, o2 * 76}};
  EXPECT_NEAR(ruhe[2].e1, 43.8810, 1e-4);
  std::vector<SollZeile> halb_a, halb_0, last;
  for (int i = 0; i < 3; ++i) {
    halb_a.push_back({aktiv[i].z0, aktiv[i].z1, aktiv[i].e0 / 2, aktiv[i].e1 / 2});
    halb_0.push_back({ruhe[i].z0, ruhe[i].z1, ruhe[i].e0 / 2, ruhe[i].e1 / 2});
    last.push_back({aktiv[i].z0, aktiv[i].z1, halb_a[i].e0 + halb_0[i].e0, halb_a[i].e1 + halb_0[i].e1});
  }
  EXPECT_NEAR(last[1].e0, 14.5130, 1e-4);
  EXPECT_NEAR(last[2].e1, 34.1778, 1e-4);

  for (int k : {0, 1, 2}) Pruefe(k, aktiv);
  Pruefe(3, ruhe);
  Pruefe(4, halb_a);
  Pruefe(5, halb_0);
  Pruefe(6, last);
  Pruefe(9, last);
  EXPECT_EQ(Get_ErddruckAnteil(7), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(8), nullptr);
  EXPECT_NEAR(Kraft(9), 92.9517, 1e-3);
  // The cohesion share is scaled with its component: full in 0, half in 4 and 6.
  EXPECT_NEAR(Baender(0)[2].e_c[0], -c2, 1e-9);
  EXPECT_NEAR(Baender(4)[2].e_c[0], -c2 / 2, 1e-9);
  EXPECT_NEAR(Baender(6)[2].e_c[1], -c2 / 2, 1e-9);
  for (const ErddruckBand& b : Baender(0)) EXPECT_EQ(b.mindest, 0);

  EXPECT_EQ(Get_ErddruckAnteil(0)->stil, 7);
  EXPECT_EQ(Get_ErddruckAnteil(1)->stil, 6);
  for (int k = 2; k < 10; ++k) EXPECT_EQ(Alloc_ErddruckAnteile()[k].stil, 1) << k;
  EXPECT_STREQ(Get_ErddruckAnteil(0)->aktiv_titel,
               "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"_cp);

  Gesamtlast(n, boden);
  ASSERT_EQ(n_gesamt, 3);
  EXPECT_NEAR(gesamt[2].e_h[0], last[2].e0, 1e-3);
  EXPECT_NEAR(gesamt[2].e_h[1], last[2].e1 + 20.0, 1e-3);
  EXPECT_NEAR(gesamt[1].e_h[1], last[1].e1, 1e-3);
  EXPECT_NEAR(Get_Erddruckkraft_Horizontal(n_gesamt, gesamt), 112.9517, 1e-3);
}

// α = 1: no at-rest share; component 4 is component 0 unscaled (agh,100%%) and the loading
// pressure equals the active pressure. A share above 1 counts as 1 (the layered computation
// takes the share within 0..1 too): otherwise the loading pressure would be 1.5 e_agh.
// One layer φ = 30°, 3 m: e = 0 → 20.
TEST_F(KomponentenLauf, FullActiveShare) {
  for (double alpha : {1.0, 1.5}) {
    SCOPED_TRACE(alpha);
    Profil({{3.0, 30.0}}, 3.0, alpha);
    ASSERT_EQ(Lauf(), 1);
    EXPECT_EQ(Get_ErddruckAnteil(3), nullptr);
    EXPECT_EQ(Get_ErddruckAnteil(5), nullptr);
    for (int k : {0, 4, 6, 9}) Pruefe(k, {{0, 3, 0, 20}});
    EXPECT_STREQ(Get_ErddruckAnteil(4)->aktiv_index, "agh,100%%");
    EXPECT_STREQ(Get_ErddruckAnteil(4)->aktiv_titel, "horiz. Erddruck (Anteil aktiver Erddruck)");
  }
}

// α = 0: at-rest pressure only (mode 2); cohesion never counts, even with a cohesive layer and
// the switch set. φ = 30°, c = 10, 3 m: e_0 = 0.5 · 20 z = 0 → 30, no cohesion term.
TEST_F(KomponentenLauf, AtRestPressureOnly) {
  Profil({{3.0, 30.0, 20.0, 10.0, 10.0}}, 3.0, 0.0);
  ASSERT_EQ(Lauf(), 1);
  EXPECT_EQ(Get_Erddruck_Modus(), Modus_Ruhedruck);
  for (int k : {0, 1, 2, 4, 5, 7, 8}) EXPECT_EQ(Get_ErddruckAnteil(k), nullptr) << k;
  for (int k : {3, 6, 9}) Pruefe(k, {{0, 3, 0, 30}});
  EXPECT_EQ(Has_Kohaesion(Modus_Ruhedruck, &p), 0);
  EXPECT_EQ(Alloc_ErddruckAnteile()[0].stil, 1);
  EXPECT_STREQ(Alloc_ErddruckAnteile()[0].aktiv_titel, "horiz. aktiver Erddruck infolge Bodengewicht");
}

// The texts of a run at α = 0.5 with cohesion, byte for byte (CP850: ä 0x84, ö 0x94); every
// symbol is "e". With the active cohesion switch 0 the cohesion components stay empty and
// component 0 keeps its plain title and style.
TEST_F(KomponentenLauf, TextsAndStyles) {
  Profil({{3.0, 30.0, 20.0, 10.0, 10.0}}, 3.0, 0.5);
  p.mindesterddruck = 0.0;
  Lauf();
  const ErddruckAnteil* a = Alloc_ErddruckAnteile();
  const char* index[10] = {"agh", "ch", "a,g+c,h", "0gh", "agh,50%%", "0gh,50%%", "gh", "agh,Uml",
                           "vh", "h,Res"};
  const char* titel[10] = {
      "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"_cp,
      "horiz. Entlastung infolge Kohäsion"_cp,
      "horiz. aktiver Erddruck infolge Bodengewicht und Kohäsion"_cp,
      "horiz. Ruhedruck infolge Bodengewicht",
      "horiz. Erddruck (Anteil aktiver Erddruck)",
      "horiz. Erddruck (Anteil Ruhedruck)",
      "horiz. Erddruck infolge Bodengewicht",
      "horiz. Erddruck infolge Bodengewicht nach Umlagerung",
      "horiz. Erddruckerhöhung infolge Verdichtung"_cp,
      "resultierender horiz. Erddruck"};
  for (int k = 0; k < 10; ++k) {
    EXPECT_STREQ(a[k].aktiv_symbol, "e") << k;
    EXPECT_STREQ(a[k].aktiv_index, index[k]) << k;
    EXPECT_STREQ(a[k].aktiv_titel, titel[k]) << k;
    EXPECT_STREQ(a[k].passiv_index, "") << k;
  }
  EXPECT_EQ(std::string(a[1].aktiv_titel).substr(26, 5), "Koh\x84s");
  EXPECT_NE(std::strchr(a[8].aktiv_titel, '\x94'), nullptr);
  EXPECT_EQ(a[0].stil, 7);
  EXPECT_EQ(a[1].stil, 6);
  ASSERT_NE(Get_ErddruckAnteil(1), nullptr);
  ASSERT_NE(Get_ErddruckAnteil(2), nullptr);

  p.kohaesion_aktiv = 0.0;
  Lauf();
  EXPECT_EQ(Get_ErddruckAnteil(1), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(2), nullptr);
  EXPECT_EQ(a[0].stil, 1);
  EXPECT_EQ(a[1].stil, 6);
  EXPECT_STREQ(a[0].aktiv_titel, "horiz. aktiver Erddruck infolge Bodengewicht");
}

// When cohesion counts, by mode and switches.
TEST_F(KomponentenLauf, HasKohaesion) {
  Profil({{3.0, 30.0}, {2.0, 30.0, 20.0, 10.0, 0.004}}, 5.0, 0.5);
  struct Fall {
    int modus;
    double c, aktiv, passiv;
    int soll;
  } faelle[] = {
      {Modus_Gemischt, 5.0, 1.0, 0.0, 1}, {Modus_Keiner, 5.0, 1.0, 0.0, 1},
      {Modus_Ruhedruck, 5.0, 1.0, 1.0, 0}, {Modus_Passiv, 5.0, 1.0, 0.0, 0},
      {Modus_Passiv, 5.0, 0.0, 1.0, 1},  {Modus_Gemischt, 5.0, 0.004, 1.0, 0},
      {Modus_Gemischt, 0.004, 1.0, 1.0, 0},  // c rounds to 0 at 2 decimals in both layers
  };
  for (const Fall& f : faelle) {
    p.schichten[0].kohaesion = f.c;
    p.kohaesion_aktiv = f.aktiv;
    p.kohaesion_passiv = f.passiv;
    EXPECT_EQ(Has_Kohaesion(f.modus, &p), f.soll) << f.modus << " " << f.c << " " << f.aktiv;
  }
  EXPECT_EQ(Has_Kohaesion(Modus_Gemischt, nullptr), 0);
}

// Passive side (mode 3), φ = 30°, c = 10, γ = 20, 0–2 m, α = 1: Rankine
// e_p = K_p γ z + 2 c √K_p with K_p = 3: 34.641 → 154.641; E_p = 189.282 kN/m.
// Redistribution of the passive side: kind 1 a triangle growing downwards with the multiple 1
// (0 → 2 E / H = 189.282), kind 2 eleven rows with the multiple 0 (all 0), kind 3 no figure.
TEST_F(KomponentenLauf, PassiveSide) {
  Profil({{2.0, 30.0, 20.0, 10.0, 10.0}}, 2.0, 1.0);
  ErddruckBand* rows = nullptr;
  ASSERT_EQ(Lauf(0, nullptr, nullptr, &rows), 1);
  EXPECT_EQ(Get_Erddruck_Modus(), Modus_Passiv);
  const double e0 = 20.0 * std::sqrt(3.0), e1 = 120.0 + e0;
  for (int k : {0, 1, 2, 6, 9}) Pruefe(k, {{0, 2, e0, e1}}, 0);
  EXPECT_EQ(rows, Get_ErddruckAnteil(9)->passiv);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Get_ErddruckAnteil_Baender(1, k, nullptr), 0) << k;
  const ErddruckAnteil* a = Alloc_ErddruckAnteile();
  EXPECT_STREQ(a[0].passiv_index, "pgh");
  EXPECT_STREQ(a[0].passiv_titel, "horiz. Erdwiderstand infolge Bodengewicht (ohne Kohäsion)"_cp);
  EXPECT_STREQ(a[2].passiv_index, "p,g+c,h");
  EXPECT_STREQ(a[9].passiv_titel, "resultierender horiz. Erdwiderstand");
  EXPECT_STREQ(a[4].passiv_index, "");
  EXPECT_EQ(a[0].stil, 7);

  const double E = (e0 + e1) / 2.0 * 2.0;
  ErddruckUmlagerung u{1, 0.0};
  ASSERT_EQ(Lauf(0, nullptr, &u), 1);
  Pruefe(7, {{0, 2, 0, E}}, 0);
  Pruefe(9, {{0, 2, 0, E}}, 0);
  EXPECT_STREQ(a[7].passiv_index, "pgh,Uml");

  u.figur = 2;
  ASSERT_EQ(Lauf(0, nullptr, &u), 10);
  for (const ErddruckBand& b : Baender(9, 0)) {
    EXPECT_EQ(b.e_h[0], 0.0);
    EXPECT_EQ(b.e_h[1], 0.0);
  }
  u.figur = 3;
  EXPECT_EQ(Lauf(0, nullptr, &u), 0);
  EXPECT_EQ(Get_ErddruckAnteil(9), nullptr);
  Pruefe(6, {{0, 2, e0, e1}}, 0);
}

// Redistribution of the loading side into a rectangle (kind 2) with the multiple 1:
// α = 1, φ = 30°, 3 m: E_h = 20 · 3 / 2 = 30 kN/m → e = 30 / 3 = 10 over the height. Component
// 6 keeps the triangle; the resultant is the rectangle. At α = 0 (mode 2) there is no
// redistribution.
TEST_F(KomponentenLauf, LoadingSideRedistribution) {
  Profil({{3.0, 30.0}}, 3.0, 1.0);
  const ErddruckUmlagerung u{2, 0.0};
  ASSERT_EQ(Lauf(1, nullptr, &u), 1);
  Pruefe(6, {{0, 3, 0, 20}});
  Pruefe(7, {{0, 3, 10, 10}});
  Pruefe(9, {{0, 3, 10, 10}});
  EXPECT_STREQ(Alloc_ErddruckAnteile()[7].aktiv_index, "agh,Uml");

  p.aktivanteil = 0.0;
  ASSERT_EQ(Lauf(1, nullptr, &u), 1);
  EXPECT_EQ(Get_ErddruckAnteil(7), nullptr);
  Pruefe(9, {{0, 3, 0, 30}});
}

// Compaction (settings kind 1: e1 = 15 kN/m², depth 2 m, e2 = 15 kN/m²; rule 0: K_p of the
// limit depth by Müller-Breslau, δ = 0: K_p = 3). φ = 30°, γ = 20, 3 m, no minimum.
// The compaction diagram grows from 0 to 15 at z1 = 15 / (3 · 20) = 0.25 m and holds 15 below.
//
// α = 1: only the active pass, down to 2 m, against e_a = 20 z / 3:
//   excess 0–0.25 m: 0 → 15 − 1.6667 = 13.3333; 0.25–2 m: 13.3333 → 15 − 13.3333 = 1.6667
//   E = 0.25 · 13.3333 / 2 + 1.75 · 15 / 2 = 1.6667 + 13.125 = 14.7917 kN/m
//   resultant: the larger of e_a and the diagram: 0 → 15 | 15 → 15 | 13.3333 → 20
// α = 0.2 (≤ 0.25): no active pass; the at-rest pass with e2 to the foot against
//   e = 0.2 · 20 z / 3 + 0.8 · 10 z, its excess over e_0 = 10 z scaled by 0.8:
//   0–0.25 m: 0.8 · (60 z − 10 z) = 0 → 10; 0.25 m to 1.5 m (where 10 z = 15): 10 → 0
//   E = 0.25 · 10 / 2 + 1.25 · 10 / 2 = 7.5 kN/m
TEST_F(KomponentenLauf, CompactionIncrease) {
  Profil({{3.0, 30.0}}, 3.0, 1.0);
  p.mindesterddruck = 0.0;
  const ErddruckVerdichtung v{1, 0.0, 0, 0.0, 0.0, 0.0};
  ASSERT_GT(Lauf(1, &v), 0);
  Pruefe(8, {{0, 0.25, 0, 40.0 / 3.0}, {0.25, 2, 40.0 / 3.0, 5.0 / 3.0}});
  EXPECT_NEAR(Kraft(8), 14.7917, 1e-4);
  Pruefe(9, {{0, 0.25, 0, 15}, {0.25, 2, 15, 15}, {2, 3, 40.0 / 3.0, 20}});
  EXPECT_NEAR(Kraft(9), 30.0 + 14.7917, 1e-4);
  Pruefe(6, {{0, 3, 0, 20}});  // the loading pressure without the increase

  p.aktivanteil = 0.2;
  ASSERT_GT(Lauf(1, &v), 0);
  Pruefe(8, {{0, 0.25, 0, 10}, {0.25, 1.5, 10, 0}});
  EXPECT_NEAR(Kraft(8), 7.5, 1e-9);
  EXPECT_NEAR(Kraft(9), Kraft(6) + 7.5, 1e-9);
}

// Every run starts anew: the components of a former run are released, the bookkeeping of the
// minimum describes this run (the compaction reads it), a profile without layers leaves every
// component empty, and out-of-range indices give nothing.
TEST_F(KomponentenLauf, RunsStartAnew) {
  // The minimum governs in a cohesive layer (φ = 30°, c = 10, 4 m; see the minimum tests).
  Profil({{4.0, 30.0, 20.0, 10.0, 10.0}}, 4.0, 0.5);
  ASSERT_GT(Lauf(), 0);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->auswahl, Auswahl_Vergleich);
  for (const ErddruckBand& b : Baender(0)) EXPECT_EQ(b.mindest, 1);
  ASSERT_NE(Get_ErddruckAnteil(5), nullptr);

  p.mindesterddruck = 0.0;
  p.aktivanteil = 1.0;
  ASSERT_GT(Lauf(), 0);
  EXPECT_EQ(Get_Mindesterddruck_Zeilen()->auswahl, Auswahl_Keine);
  EXPECT_EQ(Get_ErddruckAnteil(3), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(5), nullptr);

  Profil({}, 3.0, 0.5);
  ErddruckBand* rows = nullptr;
  EXPECT_EQ(Lauf(1, nullptr, nullptr, &rows), 0);
  EXPECT_EQ(rows, nullptr);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Get_ErddruckAnteil(k), nullptr) << k;
  EXPECT_EQ(Get_ErddruckAnteil(10), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil(-1), nullptr);
  EXPECT_EQ(Get_ErddruckAnteil_Baender(1, 10, &rows), 0);

  Reset_Erddruck_Verfahren();
  EXPECT_EQ(Get_Erddruck_Verfahren(), 0);
  EXPECT_EQ(Get_Erddruck_Modus(), Modus_Keiner);
}

}  // namespace
