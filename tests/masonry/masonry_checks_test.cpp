// The masonry checks of one check point as the wall calls them: compression, buckling, the
// simplified basement-wall check, shear and the side checks against hand calculations to
// DIN 1053-100 and EN 1996-1-1/-3 (with and without the German annex), and the failures that
// must show as failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "masonry_fixture.h"

using namespace masonry_test;

namespace {

// ---------------------------------------------------------------------------------------------
// Compression with eccentricity (DIN 1053-100)

TEST_F(MasonryTest, CompressionDinHandCase) {
  // fd = η fk / γM = 2.0 N/mm² (free definition fk = 2.0 · 1.5 / 0.85).
  // N = -100 kN/m, M_y = 5 kNm/m: e = 5/100 = 0.05 m (> 0.05·d = 0.012 m),
  // Φ = 1 - 2·0.05/0.24 = 0.58333, A = 100 cm · 24 cm = 2400 cm²,
  // N_Rd = 0.1·0.58333·2400·2.0 = 280 kN, U = 100/280 = 0.357.
  Frei(2.0 * 1.5 / 0.85);
  opt->nw_druck = 1;
  ASSERT_EQ(Rechnen(31, {{-100, 0, 5, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.phi, 0.58333, 1e-5);
  EXPECT_NEAR(res.n_rd, -280.0, 1e-6);
  EXPECT_NEAR(res.u, 100.0 / 280.0, 1e-9);
  EXPECT_NEAR(res.e, 0.05, 1e-12);
  EXPECT_DOUBLE_EQ(res.n, -100.0);
  EXPECT_DOUBLE_EQ(res.flaeche, 2400.0);
  EXPECT_EQ(res.status, MW_ERG_DRUCK);
}

TEST_F(MasonryTest, CompressionTensionAndNoForce) {
  opt->nw_druck = 1;
  // N = +1 kN/m: tensile force, the check fails without a usable utilisation.
  ASSERT_EQ(Rechnen(31, {{1, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_DRUCK | MW_ERG_ZUG | MW_ERG_FEHLER);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
  // A set below 0.001 in every value is skipped: nothing runs.
  ASSERT_EQ(Rechnen(31, {{0.0005, 0.0004, -0.0009, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, 0);
  EXPECT_DOUBLE_EQ(res.u, 0.0);
}

TEST_F(MasonryTest, CompressionGoverningSetAndTensionKeepsFailure) {
  opt->nw_druck = 1;
  // Equal utilisation (both M = 0, e = 0.012 m minimum): the more compressive N governs only on
  // equal U; here U differs, the larger wins. A later tensile set (-1) replaces it and stays.
  ASSERT_EQ(Rechnen(31, {{-100, 0, 0, 0, 0, 0}, {-200, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, {-300, 0, 0, 0, 0, 0}}), 0);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
  EXPECT_DOUBLE_EQ(res.n, 5.0);
  EXPECT_TRUE(res.status & MW_ERG_FEHLER);
  // Φ = 1 - 2·0.012/0.24 = 0.9; N_Rd = 0.1·0.9·2400·2.8333 = 612 kN.
  ASSERT_EQ(Rechnen(31, {{-100, 0, 0, 0, 0, 0}, {-300, 0, 0, 0, 0, 0}, {-200, 0, 0, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.u, 300.0 / 612.0, 1e-9);
  EXPECT_DOUBLE_EQ(res.n, -300.0);
}

TEST_F(MasonryTest, CompressionEccentricityAtHalfThicknessFails) {
  // e = 12/100 = 0.12 m = d/2: 2e/d = 1.0 > 0.999, Φ ≤ 0.
  opt->nw_druck = 1;
  ASSERT_EQ(Rechnen(31, {{-100, 0, 12, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_DRUCK | MW_ERG_PHI | MW_ERG_FEHLER);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
}

// ---------------------------------------------------------------------------------------------
// Buckling (DIN 1053-100, 9.9.2)

TEST_F(MasonryTest, BucklingDinHandCase) {
  // h_k = 2.75 m (β = 1), λ = 2.75/0.24 = 11.458; e_init = h_k/450 = 0.0061111 m.
  // N = -150, M = 3 at mid-height: e_m = 3/150 + 0.0061111 = 0.0261111 m,
  // Φ_0 = 1 - 2·0.0261111/0.24 = 0.782407, Φ_m = 1.14·0.782407 - 0.024·11.458 = 0.616944,
  // N_Rd = 0.1·0.616944·2400·2.8333 = 419.52 kN, U = 150/419.52 = 0.35755.
  opt->nw_knicken = 1;
  in.knicklaenge = 2.75;
  in.e_init = 2.75 / 450.0;
  ASSERT_EQ(Rechnen(31, {{-150, 0, 3, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.schlankheit, 11.4583, 1e-4);
  EXPECT_NEAR(res.phi, 0.61694, 1e-5);
  EXPECT_NEAR(res.n_rd, -419.52, 0.005);
  EXPECT_NEAR(res.u, 0.35755, 1e-5);
  EXPECT_NEAR(res.e, 0.0261111, 1e-7);
  EXPECT_EQ(res.status, MW_ERG_KNICKEN);
}

TEST_F(MasonryTest, BucklingDinWithCreep) {
  // φ∞ = 1.5, λ_c = 10 < λ = 11.458: e_φ = 0.002·1.5·2.75·√(0.0261111/0.24) = 0.0027212 m,
  // e_m = 0.0288323, Φ_0 = 0.759731, Φ_m = 1.14·0.759731 - 0.275 = 0.591093,
  // N_Rd = 0.1·0.591093·2400·2.8333 = 401.94 kN, U = 150/401.94 = 0.3732.
  opt->nw_knicken = 1;
  opt->kriechzahl = 1.5;
  opt->grenzschlankheit = 10.0;
  in.knicklaenge = 2.75;
  in.e_init = 2.75 / 450.0;
  ASSERT_EQ(Rechnen(31, {{-150, 0, 3, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.u, 0.3732, 5e-5);
  EXPECT_NEAR(res.phi, 0.591093, 1e-5);
}

TEST_F(MasonryTest, OfSetsRefusedForPhiTheOneThatFailsMostIsKept) {
  // DIN 1053-100, 9.9.2, d = 24 cm, h_k = 2.75 m (λ = 11.458, no creep), e_init = 0.0061111 m:
  //   N = -100, M = 9:  e_m = 0.0961111, Φ_m = 1.14·(1 − 2·0.0961111/0.24) − 0.275 = -0.048056;
  //   N = -100, M = 10: e_m = 0.1061111, Φ_m = 1.14·0.115741 − 0.275 = -0.143056;
  //   N = -100, M = 13: e_m = 0.1361111 > d/2: Φ_m = −0.024·λ = -0.275;
  //   N = -50,  M = 7:  e_m = 0.1461111 > d/2: Φ_m = -0.275 as well, the larger e_m.
  // Every set is refused (Φ ≤ 0); the point keeps the one that fails most: the smallest Φ, of
  // equal Φ the larger e_m, in whatever order the sets come.
  opt->nw_knicken = 1;
  in.knicklaenge = 2.75;
  in.e_init = 2.75 / 450.0;
  const MwSchnittgroessen a{-100, 0, 9, 0, 0, 0}, b{-100, 0, 10, 0, 0, 0}, c{-100, 0, 13, 0, 0, 0}, d{-50, 0, 7, 0, 0, 0};
  ASSERT_EQ(Rechnen(31, {a, b}), 0);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
  EXPECT_NEAR(res.phi, -0.143056, 1e-6);
  EXPECT_NEAR(res.e, 0.1061111, 1e-7);
  ASSERT_EQ(Rechnen(31, {b, a}), 0);
  EXPECT_NEAR(res.phi, -0.143056, 1e-6);
  for (const auto& saetze : {std::initializer_list<MwSchnittgroessen>{a, b, c, d}, {a, d, c, b}, {d, c, a}}) {
    ASSERT_EQ(Rechnen(31, saetze), 0);
    EXPECT_DOUBLE_EQ(res.u, -1.0);
    EXPECT_NEAR(res.phi, -0.024 * 2.75 / 0.24, 1e-9);
    EXPECT_NEAR(res.e, 0.1461111, 1e-7);
    EXPECT_DOUBLE_EQ(res.n, -50.0);
    EXPECT_DOUBLE_EQ(res.m, 7.0);
    EXPECT_TRUE(res.status & MW_ERG_PHI);
  }
  // A tensile set (no Φ) stays where it came first, as a set with a ratio gives way to it.
  ASSERT_EQ(Rechnen(31, {{5, 0, 0, 0, 0, 0}, b}), 0);
  EXPECT_DOUBLE_EQ(res.n, 5.0);
  // The section's check likewise (Φ = 1 − 2e/d, DIN 1053-100, 9.9.1): e = 0.125 and 0.15 m, both
  // beyond d/2; kept the larger e (Φ = −0.25).
  opt->nw_knicken = 0;
  opt->nw_druck = 1;
  ASSERT_EQ(Rechnen(31, {{-100, 0, 12.5, 0, 0, 0}, {-100, 0, 15, 0, 0, 0}, {-100, 0, 13, 0, 0, 0}}), 0);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
  EXPECT_NEAR(res.e, 0.15, 1e-12);
  EXPECT_NEAR(res.phi, -0.25, 1e-12);
}

TEST_F(MasonryTest, BucklingNeedsAnEnteredBucklingLength) {
  // Without a buckling length the slenderness field stays 0 and the driver runs no buckling.
  opt->nw_knicken = 1;
  ASSERT_EQ(Rechnen(31, {{-150, 0, 3, 0, 0, 0}}), 0);
  EXPECT_DOUBLE_EQ(res.schlankheit, 0.0);
  EXPECT_EQ(res.status & MW_ERG_KNICKEN, 0);
  EXPECT_DOUBLE_EQ(res.u, 0.0);
}

TEST_F(MasonryTest, SlendernessAboveLimit) {
  // h_k = 6.5 m: λ = 6.5/0.24 = 27.1 > 25 (DIN 1053-100): slenderness bit from the set-up run.
  opt->nw_knicken = 1;
  in.hoehe = 6.5;
  in.knicklaenge = 6.5;
  ASSERT_EQ(Rechnen(31, {{-50, 0, 0, 0, 0, 0}}), 0);
  EXPECT_TRUE(res.status & MW_ERG_SCHLANKHEIT);
  EXPECT_TRUE(res.status & MW_ERG_FEHLER);
}

// The limit of EN 1996-1-1, 5.5.1.4 (2) is h_ef/t_ef ≤ 27 (the German annex alike): λ = 6.3/0.24 =
// 26.25 lies within it, also with the side check of the unintended horizontal load switched on
// (whose own rule is DIN 1053-100's); λ = 6.6/0.24 = 27.5 lies beyond it. Under DIN 1053-100 the
// same 26.25 is beyond 25.
TEST_F(MasonryTest, SlendernessLimitOfEachStandard) {
  struct Case {
    int code;
    double h_k;
    bool beyond;
  };
  for (const Case& c : {Case{41, 6.3, false}, Case{41, 6.6, true}, Case{31, 6.3, true}}) {
    SCOPED_TRACE(c.h_k);
    if (c.code == 41) {
      Get_Nad_Ec6();
      Nad_Regeln(true);
    }
    opt->nw_druck = 1;
    opt->nw_horizontallast = 1;
    in.hoehe = c.h_k;
    in.knicklaenge = c.h_k;
    ASSERT_EQ(Rechnen(c.code, {{-50, 0, 0, 0, 0, 0}}), 0);
    EXPECT_NEAR(res.schlankheit, c.h_k / 0.24, 1e-9);
    EXPECT_EQ((res.status & MW_ERG_SCHLANKHEIT) != 0, c.beyond);
  }
}

// At the limit the quotient's last bit decides nothing: λ is rounded before it is compared.
// The engine forms λ = (h_k/h)·h/d; on the 24 cm wall:
//   DIN 1053-100, h = 2.40 m, h_k = 6.00024 m: λ = 25.001 (25.001000000000005 in floating point),
//   which does not exceed 25.001; h_k = 6.00048 m: λ = 25.002 > 25.001;
//   EN 1996-1-1, 5.5.1.4 (2), h = 2.75 m, h_k = 6.48024 m: λ = 27.001 (27.001000000000005),
//   within; h_k = 6.48048 m: λ = 27.002 beyond.
TEST_F(MasonryTest, SlendernessAtTheLimitIsRoundedBeforeTheComparison) {
  struct Case {
    int code;
    double h, h_k, limit;
    bool beyond;
  };
  for (const Case& c : {Case{31, 2.40, 6.00024, 25.001, false}, Case{31, 2.40, 6.00048, 25.001, true},
                        Case{41, 2.75, 6.48024, 27.001, false}, Case{41, 2.75, 6.48048, 27.001, true}}) {
    SCOPED_TRACE(c.h_k);
    if (c.code == 41) {
      Get_Nad_Ec6();
      Nad_Regeln(true);
    }
    opt->nw_druck = 1;
    in.hoehe = c.h;
    in.knicklaenge = c.h_k;
    ASSERT_EQ(Rechnen(c.code, {{-50, 0, 0, 0, 0, 0}}), 0);
    // (the case is one the last bit would decide: the quotient as formed lies above the limit)
    if (!c.beyond) {
      EXPECT_GT(res.schlankheit, c.limit);
    }
    EXPECT_NEAR(res.schlankheit, c.h_k / 0.24, 1e-9);
    EXPECT_EQ((res.status & MW_ERG_SCHLANKHEIT) != 0, c.beyond);
  }
}

// ---------------------------------------------------------------------------------------------
// Simplified basement-wall check

class BasementWall : public MasonryTest {
 protected:
  void SetUp() override {
    MasonryTest::SetUp();
    opt->nw_grenzlast = 1;
    in.hoehe = 2.5;
    in.anschuetthoehe = 2.0;
    in.bodenwichte = 19.0;
  }
};

TEST_F(BasementWall, DinLowerLimitMissed) {
  // N_1,lim,d = γ_A·h·h_A²/(20·d) = 19·2.5·4/(20·0.24) = 39.583 kN; N_Ed,inf = 30 kN:
  // t = 0.758 < 1. Table 10 (d = 240 mm, h_A = 2.0 m): 45 kN/m, also missed. The resistance is
  // formed all the same (N_1,Rd = 330·0.24·2.8333 = 224.4 kN); the utilisation covers both bounds
  // (DIN 1053-100, equations (39) and (40)): U = max(120/224.4, 39.583/30) = 1.319.
  ASSERT_EQ(Rechnen(32, {{-30, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST | MW_ERG_UNTERE_GRENZE | MW_ERG_FEHLER);
  EXPECT_NEAR(res.n_lim, 39.5833, 1e-4);
  EXPECT_NEAR(res.n_lim_tabelle, 45.0, 1e-9);
  EXPECT_DOUBLE_EQ(res.n_ed_inf, 30.0);
  EXPECT_DOUBLE_EQ(res.n_ed_sup, 120.0);
  EXPECT_NEAR(res.n_rd_max, 224.4, 1e-9);
  EXPECT_NEAR(res.u_grenzlast, 39.58333 / 30.0, 1e-5);
}

TEST_F(BasementWall, DinPasses) {
  // N_Ed,inf = 45 ≥ 39.58 (and ≥ 45 of Table 10); N_1,Rd = 0.33·f_d·d = 330·0.24·2.8333 =
  // 224.4 kN. The utilisation covers both bounds of DIN 1053-100, equations (39) and (40):
  // U = max(N_Ed,sup/N_1,Rd, N_1,lim,d/N_Ed,inf) = max(120/224.4 = 0.535, 39.583/45 = 0.880).
  ASSERT_EQ(Rechnen(32, {{-45, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_NEAR(res.n_rd_max, 224.4, 1e-9);
  EXPECT_NEAR(res.u_grenzlast, 39.58333 / 45.0, 1e-6);
  EXPECT_NEAR(res.u_grenzlast, 0.880, 5e-4);
  // Far from the lower bound the upper one governs: N_Ed,inf = 100 kN, U = 120/224.4 = 0.535.
  ASSERT_EQ(Rechnen(32, {{-100, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.u_grenzlast, 120.0 / 224.4, 1e-12);
}

// The report names the quotient the utilisation is (DIN 1053-100, equations (39) and (40)):
// the arch's lower bound N_lim / N_Ed,inf or the resistance N_Ed,sup / N_Rd, whichever is larger
// (the resistance on a tie); a bound of 0 takes no part.
TEST_F(BasementWall, UtilisationNamesTheLargerBound) {
  struct Case {
    double inf, sup, lim, rd, U;
    bool resistance;
  };
  const Case cases[] = {
      {45.0, 120.0, 39.58333, 224.4, 39.58333 / 45.0, false},  // 0.880 > 120/224.4 = 0.535
      {100.0, 120.0, 39.58333, 224.4, 120.0 / 224.4, true},    // 0.535 > 39.58/100 = 0.396
      {60.0, 120.0, 30.0, 240.0, 0.5, true},                   // a tie: 0.5 both
      {50.0, 100.0, 0.0, 200.0, 0.5, true},                    // no minimum load asked for
      {50.0, 100.0, 30.0, 0.0, 0.6, false},                    // no resistance formed
      {0.0, 100.0, 30.0, 200.0, 10.0, false},                  // no compression: no arch
      {50.0, 100.0, 0.0, 0.0, -1.0, false},                    // neither bound formed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.U);
    EXPECT_NEAR(Mw_Grenzlast_Ausnutzung(c.inf, c.sup, c.lim, c.rd), c.U, 1e-12);
    EXPECT_EQ(Mw_Grenzlast_Widerstand_Massgebend(c.inf, c.sup, c.lim, c.rd), c.resistance);
  }
}

// The arch model needs N_Ed,inf ≥ N_lim,d (DIN 1053-100, equation (39); EN 1996-3, Annex C (C.2);
// DIN EN 1996-3/NA, NCI zu Anhang C), judged on the full values: equal values hold (within 1e-9 of
// N_lim,d, the rounding of its factors: W3's 0.39·18·2.5·2.0²/(7.8·0.30) = 70.2/2.34 = 30.00 kN/m
// comes out as 30.000000000000007), anything visibly below fails, also within the 0.001 that the
// utilisations allow; a failed arch's U is its quotient N_lim,d / N_Ed,inf as it is, above 1.
// The resistance keeps the rule of every utilisation: N_Ed,sup / N_Rd up to 1.001 is kept as 1.
//   30.00 / 29.98 = 1.000667 (W3 under V = 21.88 kN/m: N_Ed,inf = 21.88 + 18·0.30·1.50);
//   30.00 / 29.995 = 1.000167 (within the old band of 1.001, now failed);
//   1 / (1 − 1e-6) = 1.000001, 1 / (1 − 2e-9) = 1.000000002: failed; 1 − 5e-10 below: held, U 1;
//   N_Ed,sup = 1.0005·280.50 = 280.64: U 1 (kept); 1.0015·280.50: U = 1.0015.
TEST_F(BasementWall, ArchIsJudgedOnTheFullValues) {
  struct Case {
    const char* what;
    double inf, sup, lim, rd;
    bool arch;
    double U;
  };
  const double w3_lim = 30.000000000000007;  // N_lim,d of W3 as its doubles give it
  const Case cases[] = {
      {"equal", 30.0, 40.5, 30.0, 280.5, true, 1.0},
      {"equal in decimals (W3, V = 21.90)", 30.0, 40.5, w3_lim, 280.5, true, 1.0},
      {"5e-10 below", 30.0 * (1.0 - 5e-10), 40.5, 30.0, 280.5, true, 1.0},
      {"2e-9 below", 30.0 * (1.0 - 2e-9), 40.5, 30.0, 280.5, false, 1.0 / (1.0 - 2e-9)},
      {"1e-6 below", 30.0 * (1.0 - 1e-6), 40.5, 30.0, 280.5, false, 1.000001},
      {"W3, V = 21.88", 29.98, 40.473, w3_lim, 280.5, false, 30.0 / 29.98},
      {"within the old band", 29.995, 80.0, 30.0, 160.0, false, 30.0 / 29.995},
      {"resistance kept as 1", 100.0, 1.0005 * 280.5, 30.0, 280.5, true, 1.0},
      {"resistance failed", 100.0, 1.0015 * 280.5, 30.0, 280.5, true, 1.0015},
      {"failed arch beside a kept resistance", 29.98, 1.0005 * 280.5, 30.0, 280.5, false, 30.0 / 29.98},
      {"no minimum load", -5.0, 100.0, 0.0, 200.0, true, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Mw_Grenzlast_Bogen_Haelt(c.inf, c.lim), c.arch);
    const double U = Mw_Grenzlast_Ausnutzung(c.inf, c.sup, c.lim, c.rd);
    EXPECT_NEAR(U, c.U, 1e-9);
    // A failed arch is never a utilisation a reader would take as met.
    if (!c.arch) {
      EXPECT_GT(U, 1.0);
    }
  }
  // The check itself, against the minimum load of DIN 1053-100, Table 10 (d = 24 cm, h_A = 2.0 m:
  // 45 kN/m; the formula's 39.58 kN/m is met by both): 45 holds, 45·(1 − 1e-6) misses it.
  struct Load {
    double n;
    int status;
  };
  for (const Load l : {Load{45.0, MW_ERG_GRENZLAST},
                       Load{45.0 * (1.0 - 1e-6), MW_ERG_GRENZLAST | MW_ERG_UNTERE_GRENZE | MW_ERG_FEHLER}}) {
    SCOPED_TRACE(l.n);
    ASSERT_EQ(Rechnen(32, {{-l.n, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
    EXPECT_DOUBLE_EQ(res.n_lim_tabelle, 45.0);
    EXPECT_EQ(res.status, l.status);
  }
}

TEST_F(BasementWall, WallLengthScalesBothSides) {
  // l_w = 3 m: every force and resistance is for 3 m of wall. N = -20 kN/m (60 kN) misses both
  // the formula (3·39.58 = 118.75 kN) and Table 10 (45 kN/m · 3 m = 135 kN): the check fails.
  in.laenge = 3.0;
  ASSERT_EQ(Rechnen(32, {{-20, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.n_lim_tabelle, 135.0, 1e-9);
  EXPECT_NEAR(res.n_lim, 3.0 * 39.58333, 1e-4);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST | MW_ERG_UNTERE_GRENZE | MW_ERG_FEHLER);
  // With enough load the utilisation is that of one metre: max(360/(3·224.4) = 0.535,
  // 118.75/135 = 0.880).
  ASSERT_EQ(Rechnen(32, {{-45, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_NEAR(res.u_grenzlast, 39.58333 / 45.0, 1e-6);
}

TEST_F(BasementWall, EnBaseRulesUpperLimit) {
  // EN 1996-3, Annex C: N_Rd,max = t·b·f_d/3 = 333.33·0.24·2.8333 = 226.66 kN (γM 1.5 and
  // η 0.85 of the user-defined situation class 3); N_Rd,min = 19·2.5·4/(20·0.24) = 39.58 kN.
  Get_Nad_Ec6();
  Nad_Regeln(false);
  ASSERT_EQ(Rechnen(42, {{-45, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}}, 3), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_NEAR(res.n_rd_max, 226.66, 0.005);
  EXPECT_NEAR(res.n_lim, 39.5833, 1e-4);
  EXPECT_DOUBLE_EQ(res.n_lim_tabelle, 0.0);
}

// DIN EN 1996-3/NA, NCI to Annex C: n_1,lim,d = k·γ_e·h·h_e²/(7.8·t), k the coefficient of the
// horizontal earth pressure from soil weight that acts on the wall (the arch carries that
// pressure: 7.8 ≈ 9·√3/2 is the arch of a triangular load with the lever t/2). The wall hands
// in the coefficient of its design earth pressure; the option "Erddruckbeiwert k gh (nur NA-DE)"
// (0.39 unless set; 0.39 = 7.8/20 reproduces β = 20 of EN 1996-3 (C.2)) may ask for more,
// never for less. A 36.5 cm wall, h = 2.60 m, h_e = 2.20 m, γ_e = 18 kN/m³:
// γ_e·h·h_e²/(7.8·t) = 18·2.6·4.84/(7.8·0.365) = 79.566 kN/m per unit k;
//  - active pressure K_agh = 0.2794 (φ' = 30°, δ = 20°), option 0.39: k = 0.39, 31.03 kN/m;
//  - the same with the option set to 0: k = K_agh, 22.23 kN/m;
//  - increased active pressure 0.3897 with the option 0.39: 0.39, 31.03 kN/m;
//  - an at-rest pressure 0.5 asked for by the option over K_agh: 39.78 kN/m.
// N_Ed,inf = 40 kN/m, N_Ed,sup = 100 kN/m; n_1,Rd = 330·0.365·f_d; U = max(100/N_Rd, N_lim/40).
TEST_F(BasementWall, GermanAnnexCoefficientOfTheEarthPressure) {
  struct Fall {
    double wand, option, k;
  };
  Get_Nad_Ec6();
  Nad_Regeln(true);
  in.dicke = 36.5;
  in.hoehe = 2.6;
  in.anschuetthoehe = 2.2;
  in.bodenwichte = 18.0;
  const double je_k = 18.0 * 2.6 * 2.2 * 2.2 / (7.8 * 0.365);
  for (const Fall& f : {Fall{0.2794, 0.39, 0.39}, Fall{0.2794, 0.0, 0.2794}, Fall{0.3897, 0.39, 0.39},
                        Fall{0.2794, 0.5, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "wall " << f.wand << ", option " << f.option);
    in.erddruckbeiwert = f.wand;
    opt->erddruckbeiwert = f.option;
    ASSERT_EQ(Rechnen(42, {{-40, 0, 0, 0, 0, 0}, {-100, 0, 0, 0, 0, 0}}), 0);
    EXPECT_EQ(res.status & (MW_ERG_FEHLER | MW_ERG_UNTERE_GRENZE | MW_ERG_NICHT_ZULAESSIG), 0);
    EXPECT_NEAR(res.n_lim, f.k * je_k, 1e-9);
    ASSERT_GT(res.n_rd_max, 0.0);
    EXPECT_NEAR(res.u_grenzlast, std::max(100.0 / res.n_rd_max, f.k * je_k / 40.0), 1e-12);
  }
  EXPECT_NEAR(0.39 * je_k, 31.03, 0.005);
  EXPECT_NEAR(0.2794 * je_k, 22.23, 0.005);
}

TEST_F(BasementWall, PreconditionsRefused) {
  struct Fall {
    double h, d, h_a;
    bool zulaessig;
  };
  // Clear height at most 2.60 m (+0.001), d at least 24 cm, h_A at most h.
  for (const Fall& f : {Fall{2.60, 24, 2.0, true}, Fall{2.61, 24, 2.0, false}, Fall{2.5, 17.5, 2.0, false},
                        Fall{2.5, 24, 2.6, false}}) {
    in.hoehe = f.h;
    in.dicke = f.d;
    in.anschuetthoehe = f.h_a;
    ASSERT_EQ(Rechnen(32, {{-60, 0, 0, 0, 0, 0}}), 0);
    if (f.zulaessig)
      EXPECT_EQ(res.status & MW_ERG_NICHT_ZULAESSIG, 0) << f.h << " " << f.d;
    else
      EXPECT_EQ(res.status, MW_ERG_GRENZLAST | MW_ERG_NICHT_ZULAESSIG | MW_ERG_FEHLER) << f.h << " " << f.d;
  }
}

TEST_F(BasementWall, RunsWhenTheLastSetIsEmpty) {
  // The check uses the extreme normal forces of all loaded sets, whichever set comes last.
  ASSERT_EQ(Rechnen(32, {{-45, 0, 0, 0, 0, 0}, {-120, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_DOUBLE_EQ(res.n_ed_inf, 45.0);
  EXPECT_DOUBLE_EQ(res.n_ed_sup, 120.0);
}

TEST_F(BasementWall, ZeroMinimumLoadPasses) {
  // d = 36.5 cm, h_A = 1.0 m: Table 10 asks for no minimum load (0); the formula gives
  // 19·2.5·1/(20·0.365) = 6.51 kN ≤ 10 kN. Neither run fails; N_1,Rd = 330·0.365·2.8333.
  in.dicke = 36.5;
  in.anschuetthoehe = 1.0;
  ASSERT_EQ(Rechnen(32, {{-10, 0, 0, 0, 0, 0}, {-100, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_DOUBLE_EQ(res.n_lim_tabelle, 0.0);
  EXPECT_NEAR(res.n_rd_max, 330.0 * 0.365 * FD, 1e-9);
  // EN 1996 base rules with no soil weight: N_Rd,min = 0, the upper limit is checked.
  Get_Nad_Ec6();
  Nad_Regeln(false);
  in.dicke = 24.0;
  in.bodenwichte = 0.0;
  ASSERT_EQ(Rechnen(42, {{-10, 0, 0, 0, 0, 0}, {-100, 0, 0, 0, 0, 0}}, 3), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_NEAR(res.u_grenzlast, 100.0 / (333.33 * 0.24 * FD), 1e-9);
  // The German annex likewise: n_1,lim,d = k_gh·γ_e·h·h_e²/(7.8·t) = 0 for γ_e = 0 (DIN EN
  // 1996-3/NA, NCI zu Anhang C), no minimum load; with f_k = 5.0 given, f_d = 0.85·5.0/1.5 =
  // 2.8333 N/mm², n_1,Rd = 0.33·f_d·t = 330·0.24·2.8333 = 224.4 kN decides: U = 100/224.4 = 0.446.
  Nad_Regeln(true);
  Frei(5.0);
  ASSERT_EQ(Rechnen(42, {{-10, 0, 0, 0, 0, 0}, {-100, 0, 0, 0, 0, 0}}, 3), 0);
  EXPECT_EQ(res.status, MW_ERG_GRENZLAST);
  EXPECT_DOUBLE_EQ(res.n_lim, 0.0);
  EXPECT_NEAR(res.n_rd_max, 224.4, 1e-9);
  EXPECT_NEAR(res.u_grenzlast, 100.0 / 224.4, 1e-9);
}

TEST_F(BasementWall, NothingToCheckOnlyWithBothSwitchesOff) {
  // Code 32 with the limit-load switch alone runs the limit-load check.
  ASSERT_EQ(Rechnen(32, {{-45, 0, 0, 0, 0, 0}}), 0);
  EXPECT_TRUE(res.status & MW_ERG_GRENZLAST);
  opt->nw_grenzlast = 0;
  ASSERT_EQ(Rechnen(32, {{-45, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_NICHTS);
  // A code outside 31, 32, 41, 42 clears the result and does nothing.
  opt->nw_grenzlast = 1;
  ASSERT_EQ(Rechnen(33, {{-45, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, 0);
}

// ---------------------------------------------------------------------------------------------
// Shear (plate shear out of the wall plane)

TEST_F(MasonryTest, PlateShearDinHandCase) {
  // N = -100, M = 3, V = 20: e = 0.03 m, d_c = min(1.5·(0.24 - 0.06), 0.24) = 0.24 m,
  // σ_Dd = 0.1/0.24 = 0.41667 N/mm², f_vk = 0.18 + 0.6·0.41667 = 0.43 N/mm², f_vd = 0.43/1.5,
  // c = 1.5: V_Rd = 0.24·0.28667·1.0/1.5·1000 = 45.87 kN, U = 20/45.87 = 0.436.
  opt->nw_schub = 1;
  ASSERT_EQ(Rechnen(31, {{-100, 20, 3, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_SCHUB);
  EXPECT_NEAR(res.vrd, 45.8667, 1e-4);
  EXPECT_NEAR(res.u_schub, 20.0 / 45.86667, 1e-6);
  EXPECT_NEAR(res.fvd_gamma, 0.43, 1e-12);
  EXPECT_NEAR(res.ac, 0.24, 1e-12);
  EXPECT_NEAR(res.e_schub, 0.03, 1e-12);
  EXPECT_DOUBLE_EQ(res.v_schub, 20.0);
}

TEST_F(MasonryTest, PlateShearEnBaseUsesUnitStrengthLimit) {
  // EN 1996-1-1 (3.5): f_vk = f_vk0 + 0.4·σ_d ≤ 0.065·f_b. f_vk0 = 0.3, σ_d = 0.41667:
  // 0.4667 > 0.065·2.0 = 0.13 → f_vk = 0.13 (f_bz = 5 would allow 0.325). c = 1.0:
  // V_Rd = 0.24·0.13/1.5·1000 = 20.8 kN.
  Get_Nad_Ec6();
  Nad_Regeln(false);
  Frei(5.0, 0.3, 2.0, 5.0);
  opt->nw_schub = 1;
  ASSERT_EQ(Rechnen(41, {{-100, 10, 3, 0, 0, 0}}, 3), 0);
  EXPECT_NEAR(res.fvd_gamma, 0.13, 1e-12);
  EXPECT_NEAR(res.vrd, 20.8, 1e-9);
  // Unfilled head joints (3.6): 0.5·f_vk0 + 0.4·σ_d ≤ 0.045·f_b = 0.09.
  opt->stossfuge_unvermoertelt = 1;
  ASSERT_EQ(Rechnen(41, {{-100, 10, 3, 0, 0, 0}}, 3), 0);
  EXPECT_NEAR(res.fvd_gamma, 0.09, 1e-12);
}

// Issue 60: the recommended values of EN 1996-1-1 with the unit given by class and mortar (not
// by free values): calcium silicate solid units, SFK 12, MG IIa. fvk0 = 0.15 N/mm² (Table 3.4,
// M2.5–M9), fb = 15 N/mm², so for N_Ed = 60 kN/m on d = 0.24 m: σ_d = 0.25 N/mm²,
// f_vk = 0.15 + 0.4·0.25 = 0.25 N/mm² ≤ 0.065·15 = 0.975 (3.6.2 (3)), c = 1.0,
// V_Rd = 0.24·0.25/1.5·1000 = 40.0 kN (it was 0 with fvk0 = fb = 0, U = "-1").
TEST_F(MasonryTest, PlateShearUnderTheRecommendedValuesOfAUnit) {
  Get_Nad_Ec6();
  Nad_Regeln(false);
  opt->steinsorte = MW_KALKSANDSTEIN;
  opt->steinart = MW_VOLLSTEIN;
  opt->gamma_m = 1.5;
  opt->nw_schub = 1;
  ASSERT_EQ(Rechnen(41, {{-60, 3.62, 0, 0, 0, 0}}), 0);
  EXPECT_NEAR(res.fvd_gamma, 0.25, 1e-12);
  EXPECT_NEAR(res.vrd, 40.0, 1e-9);
  EXPECT_NEAR(res.u_schub, 3.62 / 40.0, 1e-12);  // 0.09
  EXPECT_FALSE(res.status & MW_ERG_FEHLER);
}

// The description of the material that the checks and the wall's material table share: the unit
// type of a named unit-table row, else the options' own; the strengths of an approved unit given.
TEST_F(MasonryTest, MaterialDescriptionTakesTheRowsUnitType) {
  struct Fall {
    int sorte, zeile, art, frei;
    int erwartete_art, erwarteter_code, erwartet_frei;
  } faelle[] = {
      {MW_KALKSANDSTEIN, -1, MW_VOLLSTEIN, 0, MW_VOLLSTEIN, -1, 0},         // no row: the options' type
      {MW_KALKSANDSTEIN, 1, MW_VOLLSTEIN, 0, MW_HOCHLOCHSTEIN, 1, 0},      // "KS L": perforated units
      {MW_KALKSANDSTEIN, 99, MW_VOLLSTEIN, 0, MW_VOLLSTEIN, -1, 0},        // no such row
      {MW_MAUERZIEGEL, 4, MW_VOLLSTEIN, 0, MW_HOCHLOCHSTEIN, 38, 0},       // HLzE: entry number 38
      {MW_MAUERZIEGEL, 19, MW_HOCHLOCHSTEIN, 0, MW_HOCHLOCHSTEIN, 17, 1},  // an approved unit
      {MW_BETONSTEIN, -1, MW_HOHLBLOCKSTEIN, 1, MW_HOHLBLOCKSTEIN, -1, 1},  // free values
  };
  for (const Fall& f : faelle) {
    opt->steinsorte = f.sorte;
    opt->stein_zeile = f.zeile;
    opt->steinart = f.art;
    opt->freie_parameter = f.frei;
    opt->fk = 3.1;
    MauerwerkDaten m;
    Set_Mw_Material_Beschreibung(&m, *opt);
    EXPECT_EQ(m.steinart, f.erwartete_art) << f.sorte << " " << f.zeile;
    EXPECT_EQ(m.stein_code, f.erwarteter_code) << f.sorte << " " << f.zeile;
    EXPECT_EQ(m.frei, f.erwartet_frei) << f.sorte << " " << f.zeile;
    EXPECT_DOUBLE_EQ(m.fk, f.erwartet_frei ? 3.1 : 0.0);
  }
}

TEST_F(MasonryTest, PlateShearOfAHeldBasementWallTakesTheBendingEccentricity) {
  // German annex, held basement wall with the limit-load check selected (the vertical arch is
  // that check's model, not a lever added to the bending eccentricity): e = |M/N| = 3/100 =
  // 0.03 m whatever the sign of M, d_c = min(1.5·(0.24 - 0.06), 0.24) = 0.24 m,
  // σ_Dd = 0.1/0.24 = 0.41667 N/mm², f_vk = f_vk0 + 0.6·σ_Dd = 0.18 + 0.25 = 0.43 N/mm² (NM IIa),
  // t_s = min(1.25·0.24, 0.24) = 0.24 m, c = 1.5: V_Rd = 0.24·(0.43/1.5)·1.0/1.5·1000 =
  // 45.867 kN, U = 20/45.867 = 0.436. An added arch lever (0.03 + 0.45·0.24 = 0.138 m > d/2)
  // would have left no compressed section.
  Get_Nad_Ec6();
  Nad_Regeln(true);
  opt->nw_schub = 1;
  opt->nw_grenzlast = 1;
  in.anschuetthoehe = 2.0;
  for (double m : {3.0, -3.0}) {
    SCOPED_TRACE(m);
    ASSERT_EQ(Rechnen(41, {{-100, 20, m, 0, 0, 0}}), 0);
    EXPECT_EQ(res.status & MW_ERG_SCHUB_PHI, 0u);
    EXPECT_NEAR(res.e_schub, 0.03, 1e-12);
    EXPECT_NEAR(res.ac, 0.24, 1e-12);
    EXPECT_NEAR(res.fvd_gamma, 0.43, 1e-12);
    EXPECT_NEAR(res.vrd, 45.8667, 1e-4);
    EXPECT_NEAR(res.u_schub, 20.0 / 45.86667, 1e-6);
  }
}

// ---------------------------------------------------------------------------------------------
// Side checks: their failures are their own

TEST_F(MasonryTest, WindMinimumLoadHandCaseAndOwnBit) {
  // DIN 1053-100, 8.1: q_Ewd = 0.8 kN/m², h = 2.75 m, d = 24 cm, a = d/2 = 0.12 m:
  // N_hm,Rd = 3·0.8·2.75²/(16·(0.12 - 2.75/300)) = 1.134375/0.110833 = 10.235 kN.
  // N = -5 kN/m misses it; the compression check itself passes.
  opt->nw_druck = 1;
  opt->nw_mindestauflast = 1;
  opt->wind_qwed = 0.8;
  ASSERT_EQ(Rechnen(31, {{-5, 0, 0, 0, 0, 0}}), 0);
  EXPECT_NEAR(Engine().mindestauflast.n_rd, 10.235, 5e-4);
  EXPECT_NEAR(Engine().mindestauflast.a, 0.12, 1e-12);
  EXPECT_EQ(res.status, MW_ERG_DRUCK | MW_ERG_MINDESTAUFLAST);
  EXPECT_GT(res.u, 0.0);
  // N = -20 kN/m meets it.
  ASSERT_EQ(Rechnen(31, {{-20, 0, 0, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_DRUCK);
}

TEST_F(MasonryTest, EdgeStrainAtQuarterThickness) {
  // e = 6/100 = d/4: d_c = 1.5·(0.24 - 0.12) = 0.18 m, σ_D = 2·100/0.18·0.001 = 1.1111 N/mm²,
  // E_M = 1000·5 = 5000 N/mm², ε_D = 2.2222e-4, ε_Z = (0.24/0.18 - 1)·ε_D = 7.41e-5 ≤ 1e-4.
  // Planned eccentricity 3e/d = 0.75.
  opt->nw_exzentrizitaet = 1;
  opt->nw_randdehnung = 1;
  ASSERT_EQ(Rechnen(32, {{-100, 0, 6, 0, 0, 0}}), 0);
  EXPECT_NEAR(Engine().randdehnung[0].eps_zy, 7.4074e-5, 1e-9);
  EXPECT_NEAR(Engine().randdehnung[0].eps_dy, 2.2222e-4, 1e-8);
  EXPECT_EQ(res.status, MW_ERG_EXZENTRIZITAET);
  EXPECT_NEAR(res.u_exzentrizitaet, 0.75, 1e-12);
  // e = 7.5/100 = 0.075: d_c = 0.135, ε_D = 2.963e-4, ε_Z = 2.3045e-4 > 1e-4: the edge strain
  // fails in its own bit; the planned eccentricity (3e/d = 0.9375) still passes.
  ASSERT_EQ(Rechnen(32, {{-100, 0, 7.5, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_EXZENTRIZITAET | MW_ERG_RANDDEHNUNG);
  EXPECT_NEAR(res.u_exzentrizitaet, 0.9375, 1e-12);
}

TEST_F(MasonryTest, PlannedEccentricityLimit) {
  // e > d/3 + 0.0005 = 0.0805 m fails with the exceeded bit; the largest e governs.
  opt->nw_exzentrizitaet = 1;
  ASSERT_EQ(Rechnen(32, {{-100, 0, 2, 0, 0, 0}, {-100, 0, 8.06, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_EXZENTRIZITAET | MW_ERG_UEBERSCHRITTEN | MW_ERG_FEHLER);
  EXPECT_NEAR(res.e, 0.0806, 1e-12);
  EXPECT_NEAR(res.u_exzentrizitaet, 3 * 0.0806 / 0.24, 1e-12);
  // Within the 0.0005 m band the eccentricity is taken as d/3: U = 1 exactly.
  ASSERT_EQ(Rechnen(32, {{-100, 0, 8.04, 0, 0, 0}}), 0);
  EXPECT_EQ(res.status, MW_ERG_EXZENTRIZITAET);
  EXPECT_DOUBLE_EQ(res.u_exzentrizitaet, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Bending tension keeps U_mx; an engine stop is a failure

TEST_F(MasonryTest, BendingTensionKeepsMomentUtilisation) {
  // DIN 1053-100 gives no f_xk1: m_xRd = 0, U_mx = 10 (failed); it is kept, not U_n = 0.
  opt->nw_biegezug = 1;
  ASSERT_EQ(Rechnen(31, {{-50, 0, 0, 1, 0, 0}}), 0);
  EXPECT_DOUBLE_EQ(res.u_biegezug, 10.0);
  EXPECT_EQ(res.status, MW_ERG_BIEGEZUG | MW_ERG_UEBERSCHRITTEN | MW_ERG_FEHLER);
  EXPECT_DOUBLE_EQ(res.h, 1.0);
}

TEST_F(MasonryTest, BendingTensionEnAndVerticalArch) {
  // EN 1996-1-1 without the annex's values: f_xk1 = 0.1 (clay units, Table 3.6). Index 0:
  // γM 1.5, η 1.0 → f_d = 5/1.5 = 3.3333. N = -50: σ_Dd = 0.05/0.24 = 0.20833 N/mm².
  // f_xd1,app = (0.1 + 0.20833)/1.5 = 0.20556; m_xRd = 0.20556·0.24²/6·1000 = 1.9733 kNm/m;
  // U_mx = 1.5/1.9733 = 0.760.
  // Arch (6.3.2): q_lat,d = 3.3333·(0.24/2.75)²·1000 = 25.388 kN/m², m = q·h²/8 = 24.0 kNm/m.
  Get_Nad_Ec6();
  Nad_Regeln(false);
  opt->nw_biegezug = 1;
  ASSERT_EQ(Rechnen(41, {{-50, 0, 0, 1.5, 0, 0}}), 0);
  const double fxd = (0.1 + 0.05 / 0.24) / 1.5;
  EXPECT_NEAR(res.fx1d, fxd, 1e-12);
  EXPECT_NEAR(res.mxrd, fxd * 0.24 * 0.24 * 166.667, 1e-9);
  EXPECT_NEAR(res.u_biegezug, 1.5 / (fxd * 0.24 * 0.24 * 166.667), 1e-9);
  EXPECT_NEAR(Engine().biegezug.mrd_bogen_v, 24.0, 1e-9);
  EXPECT_NEAR(Engine().biegezug.u_bogen_v, 1.5 / 24.0, 1e-12);
  EXPECT_EQ(res.status, MW_ERG_BIEGEZUG);
  // The other face in tension: the same check.
  const double u = res.u_biegezug;
  ASSERT_EQ(Rechnen(41, {{-50, 0, 0, -1.5, 0, 0}}), 0);
  EXPECT_DOUBLE_EQ(res.u_biegezug, u);
  EXPECT_DOUBLE_EQ(res.h, -1.5);
}

// The flexural strength f_xk1 of the recommended values (EN 1996-1-1, Table 3.6) by the mortar's
// strength f_m: calcium silicate units in general-purpose mortar take 0.05 N/mm² below
// f_m = 5 N/mm² (MG II = M2.5) and 0.10 from it on (MG IIa = M5, III = M10). N = -50 on
// d = 0.24 m: σ_Dd = 0.05/0.24 = 0.20833 N/mm² (6.3.1 (4)); γM = 1.5.
// MG IIa: f_xd1,app = (0.10 + 0.20833)/1.5 = 0.20556 N/mm², m_xRd = 0.20556·0.24²/6·1000 =
// 1.9733 kNm/m, U = 1.5/1.9733 = 0.760; MG II: (0.05 + 0.20833)/1.5 = 0.17222, m_xRd = 1.6533,
// U = 0.907.
TEST_F(MasonryTest, BendingTensionTakesTheRecommendedFlexuralStrengthByMortar) {
  Get_Nad_Ec6();
  Nad_Regeln(false);
  opt->steinsorte = MW_KALKSANDSTEIN;
  opt->steinart = MW_VOLLSTEIN;
  opt->gamma_m = 1.5;
  opt->nw_biegezug = 1;
  struct Fall {
    int mg;
    double fxd, mxrd, u;
  };
  for (const Fall& f : {Fall{MW_MG_IIA, 0.205556, 1.97334, 0.76013}, Fall{MW_MG_III, 0.205556, 1.97334, 0.76013},
                        Fall{MW_MG_II, 0.172222, 1.65334, 0.90725}}) {
    SCOPED_TRACE(f.mg);
    opt->moertelgruppe = f.mg;
    ASSERT_EQ(Rechnen(41, {{-50, 0, 0, 1.5, 0, 0}}), 0);
    EXPECT_NEAR(res.fx1d, f.fxd, 1e-6);
    EXPECT_NEAR(res.mxrd, f.mxrd, 1e-4);
    EXPECT_NEAR(res.u_biegezug, f.u, 1e-4);
  }
}

TEST_F(MasonryTest, EngineStopIsAFailure) {
  // A free definition without fk cannot be described: every switched check reads -1.
  Frei(0.0);
  opt->nw_druck = opt->nw_schub = 1;
  EXPECT_EQ(Rechnen(31, {{-100, 20, 3, 0, 0, 0}}), 1);
  EXPECT_EQ(res.status, MW_ERG_FEHLER | MW_ERG_ABBRUCH);
  EXPECT_DOUBLE_EQ(res.u, -1.0);
  EXPECT_DOUBLE_EQ(res.u_schub, -1.0);
}

TEST_F(MasonryTest, BadGeometryAndMissingOptionsAreRefused) {
  opt->nw_druck = 1;
  in.knicklaenge = 2.75;
  for (double h : {0.0, 0.0005}) {
    in.hoehe = h;
    EXPECT_EQ(Rechnen(31, {{-100, 0, 3, 0, 0, 0}}), 1);
    EXPECT_EQ(res.status, MW_ERG_FEHLER | MW_ERG_ABBRUCH);
    EXPECT_DOUBLE_EQ(res.u, -1.0);
  }
  in.hoehe = 2.75;
  in.optionen = nullptr;
  EXPECT_EQ(Rechnen(31, {{-100, 0, 3, 0, 0, 0}}), 1);
  EXPECT_EQ(res.status, MW_ERG_FEHLER | MW_ERG_ABBRUCH);
  EXPECT_EQ(Calc_Mauerwerk_Nachweise(31, 0, &in, 0, nullptr, nullptr), 1);
}

TEST_F(MasonryTest, DriverLeavesNoParameterRecordAndRestoresTheStandard) {
  opt->nw_druck = 1;
  Set_Mw_Nad(MW_NORM_DIN1053);
  Get_Nad_Ec6();
  Nad_Regeln(true);
  ASSERT_EQ(Rechnen(41, {{-100, 0, 3, 0, 0, 0}}), 0);
  EXPECT_EQ(Mauerwerk_Nachweis_Data().parameter, nullptr);
  EXPECT_EQ(Get_Mw_Nad(), nullptr);
}

}  // namespace
