// The masonry check engine on a working record filled by hand: the buckling-length factor, the
// set-up (area, short walls, initial eccentricity), buckling under the EN 1996 base rules,
// combined bending with buckling, disc shear, accidental actions, planned eccentricities of the
// two combinations, edge strain and partial-area compression.
#include <gtest/gtest.h>

#include <cmath>

#include "masonry/buckling_length_factor.h"
#include "masonry/check_engine.h"
#include "masonry_fixture.h"

using namespace masonry_test;

namespace {

class Engine : public MasonryTest {
 protected:
  MauerwerkNachweis& r = Mauerwerk_Nachweis_Data();

  void SetUp() override {
    MasonryTest::SetUp();
    Set_Mw_Nad(MW_NORM_DIN1053);
    Init_Mauerwerk_Nachweis(&r);
    ASSERT_NE(r.parameter, nullptr);
    *r.parameter = *opt;
    r.parameter->knick_wert = 1.0;
    r.parameter->berechnungsrichtung = 1;
    r.norm = 0;
    r.gehalten = 1;
    r.hoehe = 2.75;
    r.laenge = 1.0;
    r.dicke = 24.0;
  }
  void TearDown() override {
    Free_Mauerwerk_Parameter(&r);
    MasonryTest::TearDown();
  }
  void En(bool deutsch) {
    r.norm = 1;
    Set_Mw_Nad(MW_NORM_EC6);
    Nad_Regeln(deutsch);
  }
  void Design(double n, double mz, double vz, double my, double vy, int art = MW_LF_OHNE) {
    r.design[r.n_design++] = MwLastfall{art, n, mz, vz, my, vy};
  }
  const MwNachweisErgebnis& e() const { return r.ergebnis; }
};

TEST_F(Engine, BucklingLengthFactor) {
  MwBemop& p = *r.parameter;
  p.knick_wert = 0.0;
  p.massivdecke = 1;
  // Freestanding: β = 2·√((1 + 2·ratio)/3): ratio 1 → 2.0; ratio 0 → 1.1547.
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(0, 0.24, 2.5, 1.0, 1.0, 0.0, &p, 0), 5.0, 1e-12);
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(0, 0.24, 2.5, 1.0, 0.0, 0.0, &p, 0), 2.0 * std::sqrt(1.0 / 3.0) * 2.5, 1e-12);
  // DIN 1053-100, solid slab, d = 0.24: 0.75 up to d/6 = 0.04, 1.0 from d/3 = 0.08, linear between.
  struct Fall {
    double e_d, beta;
  };
  for (const Fall& f : {Fall{0.03, 0.75}, Fall{0.08, 1.0}, Fall{0.06, 0.875}})
    EXPECT_NEAR(Calc_Knicklaengenbeiwert(1, 0.24, 2.0, 1.0, 1.0, f.e_d, &p, 0), f.beta * 2.0, 1e-12) << f.e_d;
  // Another floor: 1.0.
  p.massivdecke = 0;
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(1, 0.24, 2.0, 1.0, 1.0, 0.03, &p, 0), 2.0, 1e-12);
  // EN 1996-1-1, 5.5.1.2: ρ2 = 0.75 up to e = d/4 (+0.0005), else 1.0.
  p.massivdecke = 1;
  En(false);
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(1, 0.24, 2.0, 1.0, 1.0, 0.06, &p, 1), 1.5, 1e-12);
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(1, 0.24, 2.0, 1.0, 1.0, 0.061, &p, 1), 2.0, 1e-12);
  // An entered β is taken whatever the floor.
  p.knick_wert = 0.9;
  EXPECT_NEAR(Calc_Knicklaengenbeiwert(1, 0.24, 2.0, 1.0, 1.0, 0.061, &p, 1), 1.8, 1e-12);
}

TEST_F(Engine, RecordResetAndGeometryTest) {
  EXPECT_DOUBLE_EQ(r.e_kopf, -1.0);
  EXPECT_DOUBLE_EQ(r.kopf_fuss, -1.0);
  EXPECT_EQ(r.abminderung_erlaubt, 1);
  r.hoehe = 0.0005;
  EXPECT_EQ(Check_Mauerwerk_Nachweis(&r), 1);
  EXPECT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 1);
  // Without a parameter record (out of memory) the engine stops without touching it.
  r.hoehe = 2.75;
  Free_Mauerwerk_Parameter(&r);
  EXPECT_EQ(r.parameter, nullptr);
  EXPECT_EQ(Check_Mauerwerk_Nachweis(&r), 1);
  EXPECT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 1);
}

TEST_F(Engine, HorizontalArchResistsAMoment) {
  // EN 1996-1-1 without the annex's values, l_w = 2.0 m, N = -50 kN/m: σ_Dd = 0.1/(2·0.24) =
  // 0.208 N/mm² > 0.09, l_w/d = 8.3 < 20: q_lat,d = f_d·(d/l_w)² = 3.3333·0.0144·1000 = 48 kN/m²,
  // m_Rd = q_lat,d·l_w²/8 = 24.0 kNm/m. f_xd2 = f_xk2/γM = 0.4/1.5 (clay units in general-purpose
  // mortar of f_m >= 5 N/mm², MG IIa = M5, Table 3.7): m_zRd = 0.26667·0.24²/6·1000 = 2.56 kNm/m.
  En(false);
  r.parameter->nw_biegezug = 1;
  r.laenge = 2.0;
  r.moment_senkrecht = 1.0;
  Design(-50, 0, 0, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  const MwBiegezugWerte& b = e().biegezug;
  EXPECT_NEAR(e().material.fd, 5.0 / 1.5, 1e-12);
  EXPECT_NEAR(b.mrd_bogen_h, 24.0, 1e-9);
  EXPECT_NEAR(b.u_bogen_h, 1.0 / 24.0, 1e-12);
  EXPECT_NEAR(b.mzrd, 0.4 / 1.5 * 0.24 * 0.24 * 166.667, 1e-9);
  EXPECT_EQ(b.index, 0);
  // Too little vertical stress (σ_Dd = 0.0104 ≤ 0.09): the arch cannot form.
  r.n_design = 0;
  Design(-2.5, 0, 0, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().biegezug.u_bogen_h, 10.0);
  EXPECT_TRUE(e().status & MW_BIT_FEHLER);
}

TEST_F(Engine, SetUpAreaShortWallAndInitialEccentricity) {
  // l_w = 1 m, d = 3.9 cm: A = 390 cm² < 0.04 m².
  r.dicke = 3.9;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().flaeche, 390.0);
  EXPECT_TRUE(e().status & MW_BIT_FLAECHE);
  // d = 9 cm: A = 900 cm² < 0.1 m²: short wall, k0 = 1.25 (DIN 1053-100) → γM' = 1.875.
  r.dicke = 9.0;
  r.parameter->k0 = 0.0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_TRUE(e().status & MW_BIT_KURZWAND);
  EXPECT_DOUBLE_EQ(e().material.gamma_m, 1.875);
  // d = 24 cm, β = 1, h = 2.75: λ = 11.46, e_init = h_k/450, for a freestanding wall as well
  // (EN 1996-1-1, 5.5.1.1 (4): the construction's imperfection of every wall); one given above
  // 0.5 mm is taken as given.
  r.dicke = 24.0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().schlankheit, 2.75 / 0.24, 1e-12);
  EXPECT_NEAR(e().e_init, 2.75 / 450.0, 1e-15);
  EXPECT_EQ(e().status & MW_BIT_KNICKBEIWERT, 0);
  EXPECT_NEAR(e().material.fd, FD, 1e-12);
  r.gehalten = 0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().e_init, 2.75 / 450.0, 1e-15);
  r.e_init = 0.02;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().e_init, 0.02);
}

TEST_F(Engine, FreestandingWallTakesTheInitialEccentricity) {
  // A wall held at its foot only, d = 24 cm, h_k = 2.75 m (β = 1), N = -100 kN/m, M_y = 2 kNm/m.
  r.gehalten = 0;
  r.parameter->nw_druck = 1;
  r.parameter->nw_knicken = 1;
  Design(-100, 0, 0, 2, 0);
  // DIN 1053-100, 9.9.2 (the fixture's units take no creep, φ∞ = 0):
  //   e_m = 0.02 + 2.75/450 = 0.0261111, Φ_m = 1.14·(1 − 2·0.0261111/0.24) − 0.024·11.4583 = 0.616944.
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  ASSERT_LT(e().kriechzahl, 0.0005);
  const double em = 0.02 + 2.75 / 450.0;
  EXPECT_NEAR(e().bemessung[0].knick.phi_m, 0.616944, 1e-6);
  EXPECT_NEAR(e().bemessung[0].knick.e_m, em, 1e-12);
  EXPECT_NEAR(e().bemessung[0].knick.phi_m, std::min(1.14 * (1.0 - 2.0 * em / 0.24) - 0.024 * 2.75 / 0.24,
                                                     1.0 - 2.0 * em / 0.24), 1e-12);
  // The section's check without it under DIN-like rules, and without the 0.05·d floor of a wall
  // held at head and foot: e = 0.02, Φ = 1 − 0.04/0.24.
  EXPECT_NEAR(e().bemessung[0].druck.e_y, 0.02, 1e-12);
  // The EN 1996 base rules (EN 1996-1-1, 6.1.2.2 (2), (6.5)): the section at the head or foot
  // takes it too, e = 0.02 + 2.75/450 = 0.0261111, Φ = 1 − 2·0.0261111/0.24 = 0.782407 (no floor
  // 0.05·t = 0.012 here: a freestanding wall is not held at its head).
  En(false);
  Frei(5.0);
  r.n_design = 0;
  Design(-100, 0, 0, 2, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().bemessung[0].druck.e_y, 0.0261111, 1e-7);
  EXPECT_NEAR(e().bemessung[0].druck.phi_y, 0.782407, 1e-6);
}

TEST_F(Engine, BucklingEnBaseRules) {
  // EN 1996-1-1, Annex G: f_k/E = 1/1000, λ = 11.458, e_mk = max(h_k/450, 0.05·t) = 0.012 m:
  // A1 = 1 - 2·0.012/0.24 = 0.9, u = (11.458·√0.001 - 0.063)/(0.73 - 1.17·0.05) = 0.44577,
  // Φ_m = 0.9·exp(-u²/2) = 0.81488 (λ below the limit slenderness 15: no creep).
  En(false);
  Frei(5.0);
  r.parameter->nw_knicken = 1;
  Design(-100, 0, 0, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  const MwKnickWerte& k = e().bemessung[0].knick;
  EXPECT_NEAR(k.e_m, 0.012, 1e-12);
  EXPECT_NEAR(k.phi_0, 0.9, 1e-12);
  EXPECT_NEAR(k.phi_m, 0.81488, 1e-5);
  EXPECT_NEAR(k.nrd, 0.1 * k.phi_m * 2400 * e().material.fd, 1e-9);
  // Load cases at the head or the foot are not taken by the buckling check.
  r.n_design = 0;
  Design(-100, 0, 0, 0, 0, MW_LF_KOPF);
  Design(-100, 0, 0, 0, 0, MW_LF_FUSS);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().bemessung[0].knick.u, 0.0);
  EXPECT_DOUBLE_EQ(e().bemessung[1].knick.u, 0.0);
}

TEST_F(Engine, SlendernessGateStillEvaluates) {
  // λ = 6.24/0.24 = 26 > 25 (DIN 1053-100): bits 0x41, the load case is still computed;
  // with EN 1996 (limit 27) no bit.
  r.hoehe = 6.24;
  r.parameter->nw_knicken = 1;
  Design(-50, 0, 0, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().status & (MW_BIT_SCHLANKHEIT | MW_BIT_FEHLER), MW_BIT_SCHLANKHEIT | MW_BIT_FEHLER);
  EXPECT_GT(e().bemessung[0].knick.u, 0.0);
  En(true);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().status & MW_BIT_SCHLANKHEIT, 0);
}

TEST_F(Engine, CombinedBendingAndBuckling) {
  // DIN, both directions, N = -100, M_z = 20 (in plane), l_w = 1 m > d:
  // in plane e_z = 0.2, Φ_z = 1 - 0.4/1.0 = 0.6, N_Rd,z = 0.1·0.6·2400·2.8333 = 408, U_z = 0.2451;
  // buckling about y: e_m = h_k/450 = 0.0061111, Φ_0 = 0.949074, Φ_m = 1.14·0.949074 - 0.275 =
  // 0.806944, U_k,y = 100/548.72 = 0.1822 < U_z: combined Φ = 0.6·0.806944 = 0.484167,
  // N_Rd = 0.1·0.484167·2400·2.8333 = 329.23 kN, U = 0.30374.
  MwBemop& p = *r.parameter;
  p.berechnungsrichtung = 0;
  p.nw_druck = p.nw_knicken = p.nw_biegung_knicken = 1;
  Design(-100, 20, 0, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  const MwBemessungsWerte& b = e().bemessung[0];
  EXPECT_NEAR(b.druck.u_z, 100.0 / 408.0, 1e-9);
  EXPECT_NEAR(b.knick.phi_m, 0.806944, 1e-6);
  EXPECT_NEAR(b.kombi.phi_m, 0.6 * b.knick.phi_m, 1e-12);
  EXPECT_NEAR(b.kombi.nrd, 329.23, 0.01);
  EXPECT_NEAR(b.kombi.u, 0.30374, 1e-5);
  // The moment out of the plane alone (the wall's slot) gives no combined result.
  r.n_design = 0;
  Design(-100, 0, 0, 20, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().bemessung[0].kombi.u, 0.0);
}

TEST_F(Engine, DiscShearDin) {
  // DIN 1053-100, l_w = 2.0 m, h = 3.0 m (h/l_w = 1.5 → c = 1.25 with c asked from h/l_w),
  // N = -100 kN/m (N_Ed = 200 kN), V_z = 30 kN/m (V_Ed = 60 kN): l_c = l_w = 2.0, A = 0.48 m²,
  // σ = 0.41667, f_vk1 = 0.18 + 0.4·0.41667 = 0.34667, f_bz = 0.033·12 = 0.396:
  // f_vk2 = 0.45·0.396·√(1 + 0.41667/0.396) = 0.25528; f_vd = 0.25528/1.5;
  // V_Rd = 2.0·0.24·0.17019/1.25·1000 = 65.35 kN, U = 60/65.35 = 0.918.
  MwBemop& p = *r.parameter;
  p.berechnungsrichtung = 0;
  p.nw_schub = 1;
  p.schub_c = -1.0;
  r.laenge = 2.0;
  r.hoehe = 3.0;
  Design(-100, 0, 30, 0, 0);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  const MwSchubWerte& s = e().bemessung[0].schub;
  const double fvk2 = 0.45 * 0.396 * std::sqrt(1.0 + (0.2 / 0.48) / 0.396);
  EXPECT_NEAR(s.fvd_z, fvk2 / 1.5, 1e-9);
  EXPECT_NEAR(s.vrd_z, 2.0 * 0.24 * fvk2 / 1.5 / 1.25 * 1000.0, 1e-9);
  EXPECT_NEAR(s.vrd_z, 65.35, 0.01);
  EXPECT_NEAR(s.u_z, 60.0 / s.vrd_z, 1e-12);
  // Without c: 1.5. A wind-bracing wall (κ < 0): l_s = min(1.125·l_w, 1.333·l_c) = 2.25 m.
  p.schub_c = 0.0;
  p.schubbeiwert = -1.0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().bemessung[0].schub.l_s, 2.25, 1e-12);
  EXPECT_NEAR(e().bemessung[0].schub.vrd_z, 2.25 * 0.24 * fvk2 / 1.5 / 1.5 * 1000.0, 1e-9);
  // A shear force below 0.001 takes no part.
  r.n_design = 0;
  Design(-100, 0, 0.0005, 0, 0.0005);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().bemessung[0].schub.n_ed, 0.0);
}

// Plate shear of a held basement wall, EN 1996 with the German rules, d = 30 cm, l_w = 1 m,
// f_vk0 = 0.22 N/mm², γ_M = 1.5, mortared head joints, c = 1.5 (not given), load case kind 0:
// t_cal = t_c,lin (DIN EN 1996-1-1/NA, NCI to 6.2: the factor 1.25 on t_c,lin is for short-term
// wind actions only, "in allen anderen Fällen gilt t_cal = t_c,lin"; a basement wall carries
// earth pressure and floor loads). The compressed depth follows from e = |M/N| alone, whether or
// not the basement-wall limit-load check is selected; an arch lever of 0.45·d added to |M/N|
// would leave no compressed depth at all in the first case (0.064 + 0.135 = 0.199 m > d/2).
//  - mid-height of the sample wall W3: N = -69.11 kN/m, M_y = 4.43 kNm/m, V_y = 0.41 kN/m:
//    e = 4.43/69.11 = 0.064101 m, d_c = 1.5·(0.30 - 2·0.064101) = 0.257698 m ≤ d,
//    σ_Dd = 0.06911/0.257698 = 0.268182 N/mm², f_vk = 0.22 + 0.6·0.268182 = 0.380909,
//    f_vd = 0.253940, t_s = d_c = 0.257698 m,
//    V_Rd = 0.257698·0.253940·1.0/1.5·1000 = 43.626 kN, U = 0.41/43.626 = 0.009398;
//  - the same with the moment of the other sign: the same values;
//  - head of W3: N = -60 kN/m, M_y = 0, V_y = 5.05 kN/m: d_c = min(1.5·0.30, 0.30) = 0.30 m,
//    σ_Dd = 0.2, f_vk = 0.22 + 0.12 = 0.34, f_vd = 0.226667, V_Rd = 0.30·0.226667/1.5·1000 =
//    45.333 kN, U = 5.05/45.333 = 0.11140;
//  - head of W3 with a head moment of 6 kNm/m: e = 6/60 = 0.10 m, t_c,lin = 1.5·(0.30 - 0.20) =
//    0.15 m, σ_Dd = 0.060/0.15 = 0.40, f_vk = 0.22 + 0.24 = 0.46, f_vd = 0.306667,
//    V_Rd = 0.15·0.306667/1.5·1000 = 30.667 kN (not 1.25 × that = 38.33), U = 5.05/30.667;
//  - e = |M/N| = 15/100 = 0.15 m = d/2: d_c = 0, the section is fully cracked (bits 0x10001).
TEST_F(Engine, PlateShearOfABasementWallTakesTheBendingEccentricity) {
  struct Fall {
    double n, my, vy;
    double e_y, ac_y, fvd_y, vrd_y, u_y;
  };
  const Fall faelle[] = {
      {-69.11, 4.43, 0.41, 0.064101, 0.257698, 0.253940, 43.626, 0.009398},
      {-69.11, -4.43, 0.41, 0.064101, 0.257698, 0.253940, 43.626, 0.009398},
      {-60.0, 0.0, 5.05, 0.0, 0.30, 0.226667, 45.333, 0.11140},
      {-60.0, 6.0, 5.05, 0.10, 0.15, 0.306667, 30.667, 5.05 / 30.6667},
  };
  En(true);
  Frei(5.0, 0.22);
  MwBemop& p = *r.parameter;
  p.freie_parameter = 1;
  p.fk = opt->fk;
  p.e_modul = opt->e_modul;
  p.fbk = opt->fbk;
  p.fbz = opt->fbz;
  p.fvk0 = opt->fvk0;
  p.fxk1 = p.fxk2 = 0.0;
  p.nw_schub = 1;
  r.dicke = 30.0;
  r.hoehe = 2.5;
  r.gehalten = 1;
  for (int grenzlast : {0, 1}) {
    for (const Fall& f : faelle) {
      for (const int art : {MW_LF_OHNE, MW_LF_FUSS}) {
        SCOPED_TRACE(testing::Message() << "limit-load check " << grenzlast << ", N " << f.n << ", M_y " << f.my
                                        << ", kind " << art);
        p.nw_grenzlast = grenzlast;
        r.n_design = 0;
        Design(f.n, 0, 0, f.my, f.vy, art);
        ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
        ASSERT_NEAR(e().material.gamma_m, 1.5, 1e-12);
        const MwSchubWerte& s = e().bemessung[0].schub;
        EXPECT_NEAR(s.e_y, f.e_y, 1e-6);
        EXPECT_NEAR(s.ac_y, f.ac_y, 1e-6);
        EXPECT_NEAR(s.t_s, f.ac_y, 1e-6);  // t_cal = t_c,lin (l_w = 1 m)
        EXPECT_NEAR(s.fvd_y, f.fvd_y, 1e-6);
        EXPECT_NEAR(s.vrd_y, f.vrd_y, 0.001);
        EXPECT_NEAR(s.u_y, f.u_y, 0.00001);
        EXPECT_EQ(e().status & (MW_BIT_PHI | MW_BIT_FEHLER), 0u);
      }
    }
    r.n_design = 0;
    Design(-100.0, 0, 0, 15.0, 1.0);
    ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
    EXPECT_EQ(e().status & (MW_BIT_PHI | MW_BIT_FEHLER), static_cast<uint32_t>(MW_BIT_PHI | MW_BIT_FEHLER));
  }
}

// The further failure modes of element masonry in the wall plane under the German annex to
// EN 1996-1-1 (variant rules), wall d = 30 cm, l_w = 1 m, h = 2.5 m, γM = 1.5, c = 1.5.
// The disc shear itself, unmortared head joints, f_vk0 = 0.22 (halved: 0.11), f_bz = 0.4,
// N = −100 kN/m: σ = 0.1/0.3 = 0.33333, f_vk = min(0.11 + 0.4 σ, 0.45 · 0.4 √(1 + σ/0.4))
// = min(0.24333, 0.24372) = 0.24333, f_vd = 0.16222, V_Rd = 0.3 · 0.16222/1.5 · 1000 = 32.444 kN.
// Joint opening at mid-height (l_St = 250 < h_St = 500 mm, kinds 0 and 3):
// V_Rd'' = 2/3 (250/500 + 0.25/2.5) · 100/1.5 = 26.667 kN; it replaces the disc's result where
// its utilisation is larger (σ and f_vd of the entry then 0):
//   V = 20: U = 0.61644 < U'' = 0.75: V_Rd = 26.667, U = 0.75;
//   V = 26.68: U'' = 1.0005, met within 1.001 and written as 1.0;
//   V = 27: U'' = 1.0125 fails (bits 0x2, 0x1);
//   V = 40: the disc already fails (U = 1.2329); U'' = 1.5 is kept as the failing value;
//   N = −400, V = 10: σ = 1.33333, f_vk = min(0.64333, 0.18 √4.33333 = 0.37470),
//     V_Rd = 0.3 · 0.37470/1.5/1.5 · 1000 = 49.960, U = 0.20016 above U'' = 10/106.67
//     = 0.09375: the disc's result stays;
//   kind 2 (foot): no joint opening, U = 20/32.444.
TEST_F(Engine, FurtherFailureModesOfElementMasonry) {
  struct Fall {
    double n, vz;
    int art;
    double vrd, u;
    uint32_t bits;
  };
  const double vrd = 0.3 * (0.11 + 0.4 / 3.0) / 1.5 / 1.5 * 1000.0, vrd2 = 2.0 / 3.0 * 0.6 * 100.0 / 1.5;
  const Fall faelle[] = {
      {-100, 20, MW_LF_MITTE, vrd2, 0.75, 0},
      {-100, 20, MW_LF_OHNE, vrd2, 0.75, 0},
      {-100, 26.68, MW_LF_MITTE, vrd2, 1.0, 0},
      {-100, 27, MW_LF_MITTE, vrd2, 27 / vrd2, MW_BIT_UEBERSCHRITTEN | MW_BIT_FEHLER},
      {-100, 40, MW_LF_MITTE, vrd2, 40 / vrd2, MW_BIT_UEBERSCHRITTEN | MW_BIT_FEHLER},
      {-400, 10, MW_LF_MITTE, 49.960, 10 / 49.960, 0},
      {-100, 20, MW_LF_FUSS, vrd, 20 / vrd, 0},
  };
  En(true);
  Frei(5.0, 0.22);
  MwBemop& p = *r.parameter;
  p = *opt;
  p.berechnungsrichtung = 0;
  p.nw_schub = 1;
  p.schub_c = 0.0;
  p.schubbeiwert = 0.0;
  p.stossfuge_unvermoertelt = 1;
  p.elementmauerwerk = 1;
  p.stein_laenge = 250;
  p.stein_hoehe = 500;
  r.dicke = 30.0;
  r.hoehe = 2.5;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "N " << f.n << ", V " << f.vz << ", kind " << f.art);
    r.n_design = 0;
    Design(f.n, 0, f.vz, 0, 0, f.art);
    ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
    ASSERT_NEAR(e().material.gamma_m, 1.5, 1e-12);
    const MwSchubWerte& s = e().bemessung[0].schub;
    EXPECT_NEAR(s.vrd_z, f.vrd, 1e-3);
    EXPECT_NEAR(s.u_z, f.u, 1e-5);
    EXPECT_EQ(e().status & (MW_BIT_UEBERSCHRITTEN | MW_BIT_FEHLER), f.bits);
    if (f.vrd == vrd2) {
      EXPECT_EQ(s.sigma_z, 0.0);
      EXPECT_EQ(s.fvd_z, 0.0);
    }
  }

  // Shear-compression failure at the foot (units of the table in thin-bed mortar, overlap
  // ü_St/h_St = 20/500 = 0.04 < 0.4, kinds 0 and 2): with the table's f_k,
  // V_Rd' = (f_k d l_c' 1000 − γM N_Ed) (ü_St/h_St)/(γM c), l_c' = l_w − 2 e_z = 1 m;
  // N = −100, e.g. f_k = 5.0: (1500 − 150) · 0.04/2.25 = 24 kN, below the disc's own
  // resistance (about 32 kN), so that it governs; at mid-height (kind 3) it is not checked.
  p = *opt;
  p.berechnungsrichtung = 0;
  p.nw_schub = 1;
  p.schub_c = 0.0;
  p.schubbeiwert = 0.0;
  p.freie_parameter = 0;
  p.moertelgruppe = 5;
  p.elementmauerwerk = 1;
  p.ueberbindemass = 20;
  p.stein_laenge = 498;
  p.stein_hoehe = 500;
  for (const int art : {MW_LF_FUSS, MW_LF_MITTE}) {
    r.n_design = 0;
    Design(-100, 0, 10, 0, 0, art);
    ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
    const double fk = e().material.fk;
    ASSERT_GT(fk, 0.5);
    const MwSchubWerte& s = e().bemessung[0].schub;
    const double vrd_fuss = (fk * 0.3 * 1.0 * 1000.0 - 1.5 * 100.0) * 0.04 / (1.5 * 1.5);
    if (art == MW_LF_FUSS) {
      EXPECT_NEAR(s.vrd_z, vrd_fuss, 1e-9);
      EXPECT_NEAR(s.u_z, 10.0 / vrd_fuss, 1e-9);
      EXPECT_EQ(s.fvd_z, 0.0);
    } else {
      EXPECT_GT(s.fvd_z, 0.0);
      EXPECT_GT(std::fabs(s.vrd_z - vrd_fuss), 1.0);
    }
  }
}

TEST_F(Engine, AccidentalActions) {
  // d = 11.5 cm, h_k = 2.5 m (λ = 21.74), l_w = 1.5 m, A = 1725 cm², f_k = 5:
  // erf λ = 20 - 5000/(1725·5) = 19.42 < λ: a check against an unintended horizontal load is
  // required (side bits only).
  MwBemop& p = *r.parameter;
  p.nw_horizontallast = 1;
  r.dicke = 11.5;
  r.hoehe = 2.5;
  r.laenge = 1.5;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().erf_schlankheit, 20.0 - 5000.0 / 8625.0, 1e-12);
  EXPECT_EQ(e().status_neben, MW_NEBEN_HORIZONTAL_ANWENDBAR | MW_NEBEN_HORIZONTAL_ERFORDERLICH);
  EXPECT_EQ(e().status & MW_BIT_FEHLER, 0);
  // l_w = 2.0 m or d = 17.5 cm: the preconditions are not met.
  r.laenge = 2.0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().status_neben, 0);
  r.laenge = 1.5;
  r.dicke = 17.5;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().status_neben, 0);
  // Under EN 1996 the check never runs.
  r.dicke = 11.5;
  En(true);
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().auswahl & MW_AUSWAHL_HORIZONTALLAST, 0);
  EXPECT_EQ(e().status_neben, 0);
}

TEST_F(Engine, PlannedEccentricitiesOfBothCombinations) {
  // EN 1996 with the German rules, both directions: out of the plane from the characteristic
  // case (e_y = 4/100 → U = 3·0.04/0.24 = 0.5), in the plane from the frequent case
  // (e_z = 10/100 → U = 3·0.1/1.0 = 0.3). A head load case is skipped in the frequent pass.
  En(true);
  MwBemop& p = *r.parameter;
  p.berechnungsrichtung = 0;
  p.nw_exzentrizitaet = 1;
  r.n_char = 1;
  r.charakteristisch[0] = MwLastfall{MW_LF_OHNE, -100, 0, 0, 4, 0};
  r.n_freq = 2;
  r.haeufig[0] = MwLastfall{MW_LF_OHNE, -100, 10, 0, 0, 0};
  r.haeufig[1] = MwLastfall{MW_LF_KOPF, -100, 50, 0, 0, 0};
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_NEAR(e().exzentrizitaet[0].u_y, 0.5, 1e-12);
  EXPECT_NEAR(e().exzentrizitaet[0].u_z, 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(e().exzentrizitaet[1].u_z, 0.0);
  EXPECT_EQ(e().status & MW_BIT_FEHLER, 0);
  // A tensile case: U = -1 in both directions (characteristic pass), bits 0x40001.
  r.n_freq = 0;
  r.charakteristisch[0] = MwLastfall{MW_LF_OHNE, 2, 0, 0, 4, 0};
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().exzentrizitaet[0].u_y, -1.0);
  EXPECT_DOUBLE_EQ(e().exzentrizitaet[0].u_z, -1.0);
  EXPECT_EQ(e().status & (MW_BIT_ZUG | MW_BIT_FEHLER), MW_BIT_ZUG | MW_BIT_FEHLER);
}

// The planned eccentricity up to d/3 + 0.5 mm is set to d/3 (DIN 1053-100, 9.2: e ≤ d/3 under the
// characteristic combination; the checks' tolerance of 0.5 mm), and its utilisation U = 3·e/d is
// then 1 exactly: 3·(d/3)/d of doubles is 1.0000000000000002 for d = 11.5, 21.5, 23, 41.5, 43, 44.5
// and 46 cm, and a kept utilisation above 1 fails. Beyond the band the check fails with U above 1.
// N = −100 kN/m, M = 100 · e (e = |M/N|), out of the plane; e from d/3 up by 1e-6 m to 1 mm.
TEST_F(Engine, PlannedEccentricityWithinItsToleranceIsMetExactly) {
  MwBemop& p = *r.parameter;
  p.nw_exzentrizitaet = 1;
  for (const double d : {11.5, 17.5, 21.5, 23.0, 24.0, 30.0, 36.5, 41.5, 43.0, 44.5, 46.0}) {
    const double third = d / 100.0 / 3.0;
    struct Case {
      double e;
      bool met;
    };
    for (const Case c : {Case{third, true}, Case{third + 1e-6, true}, Case{third + 0.0001, true},
                         Case{third + 0.0004, true}, Case{third + 0.0006, false}, Case{third + 0.001, false}}) {
      SCOPED_TRACE("d = " + std::to_string(d) + " cm, e = " + std::to_string(c.e));
      r.dicke = d;
      r.n_char = 1;
      r.charakteristisch[0] = MwLastfall{MW_LF_OHNE, -100.0, 0, 0, 100.0 * c.e, 0};
      ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
      const MwExzentrizitaetErgebnis& v = e().exzentrizitaet[0];
      if (c.met) {
        EXPECT_EQ(v.u_y, 1.0);
        EXPECT_DOUBLE_EQ(v.e_y, third);
        EXPECT_EQ(e().status & (MW_BIT_EXZENTRIZITAET | MW_BIT_FEHLER), 0u);
      } else {
        EXPECT_GT(v.u_y, 1.0);
        EXPECT_EQ(e().status & (MW_BIT_EXZENTRIZITAET | MW_BIT_FEHLER), MW_BIT_EXZENTRIZITAET | MW_BIT_FEHLER);
      }
    }
  }
}

TEST_F(Engine, EdgeStrainBoundsAndSkips) {
  // e_y = d/6 = 0.04 m: uncracked, no strain; a mid-height case is skipped; a tensile case marks
  // ε_Z = 1.0 in the side word only.
  MwBemop& p = *r.parameter;
  p.nw_randdehnung = 1;
  r.n_char = 3;
  r.charakteristisch[0] = MwLastfall{MW_LF_OHNE, -100, 0, 0, 4, 0};
  r.charakteristisch[1] = MwLastfall{MW_LF_MITTE, -100, 0, 0, 7.5, 0};
  r.charakteristisch[2] = MwLastfall{MW_LF_OHNE, 1, 0, 0, 0, 0};
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_DOUBLE_EQ(e().randdehnung[0].eps_zy, 0.0);
  EXPECT_DOUBLE_EQ(e().randdehnung[1].n_ed, 0.0);
  EXPECT_DOUBLE_EQ(e().randdehnung[2].eps_zy, 1.0);
  EXPECT_EQ(e().status_neben, MW_NEBEN_RAND_ZUG);
  EXPECT_EQ(e().status & MW_BIT_FEHLER, 0);
  // The material is back at its ultimate-limit-state values after the check.
  EXPECT_NEAR(e().material.fd, FD, 1e-12);
}

TEST_F(Engine, PartialAreaHasNothingToCheck) {
  r.parameter->nw_teilflaeche = 1;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_TRUE(e().status & MW_BIT_NICHTS);
  EXPECT_TRUE(e().status & MW_BIT_KEINE_PLATTE);
  EXPECT_DOUBLE_EQ(e().a1, 24.0 * 24.0);
  r.teillast = 10.0;
  ASSERT_EQ(Calc_Mauerwerk_Einzelnachweise(&r), 0);
  EXPECT_EQ(e().status_neben, MW_NEBEN_TEILFLAECHE_OFFEN);
}

}  // namespace
