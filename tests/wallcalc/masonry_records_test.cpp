// A masonry check's result into the wall's records: a record that refuses its check ("Nachweis
// kann nicht erbracht werden": e_d > d/3, Φ ≤ 0 or A_c ≤ 0, a tensile force, no calculation
// possible) has failed whatever ratio the routine wrote beside the refusal, and the summary names
// it as a failure without a ratio. The routine writes u < 0 with every refusal today; these
// results hold a refusal beside u = 0.5, so that the decision rests on the refusal alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "masonry/masonry_checks.h"
#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/masonry_governing.h"
#include "wallcalc/masonry_records.h"

namespace {

constexpr const char* Compression = "Nachweis für zentrische und exzentrische Druckbeanspruchung"_cp;
constexpr const char* Shear = "Nachweis für Schubbeanspruchung"_cp;

struct Case {
  const char* what;
  int status;  // MW_ERG_* of the stability or the buckling call
  bool buckling;
  const char* failed;  // the check the summary names as failed; "": fails unnamed; null: none fails
};

TEST(MasonryRecords, ARefusalFailsWhateverRatioStandsBesideIt) {
  const Case cases[] = {
      {"e_d > d/3", MW_ERG_DRUCK | MW_ERG_SCHUB | MW_ERG_RANDDEHNUNG, false, Compression},
      {"Phi <= 0", MW_ERG_DRUCK | MW_ERG_SCHUB | MW_ERG_PHI, false, Compression},
      {"tensile force", MW_ERG_DRUCK | MW_ERG_SCHUB | MW_ERG_ZUG, false, Compression},
      // (The checks that could not run offer nothing: the run reports the routine's error.)
      {"no calculation possible", MW_ERG_ABBRUCH, false, ""},
      {"shear: A_c <= 0", MW_ERG_DRUCK | MW_ERG_SCHUB | MW_ERG_SCHUB_PHI, false, Shear},
      {"shear: tensile force", MW_ERG_DRUCK | MW_ERG_SCHUB | MW_ERG_SCHUB_ZUG, false, Shear},
      {"no refusal", MW_ERG_DRUCK | MW_ERG_SCHUB, false, nullptr},
      {"buckling: e_m > d/3", MW_ERG_KNICKEN | MW_ERG_RANDDEHNUNG, true, "Knicksicherheitsnachweis"},
      {"buckling: Phi <= 0", MW_ERG_KNICKEN | MW_ERG_PHI, true, "Knicksicherheitsnachweis"},
      {"buckling: no refusal", MW_ERG_KNICKEN, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MwZusammenfassung sum{};
    MwMassgebend massgebend{sum};
    MauerwerkErgebnis e{};
    e.status = c.status;
    e.u = e.u_schub = 0.5;
    e.u_biegezug = 0.2;
    MwPunktErgebnis rec{};
    MwDruckErgebnis knick{};
    // (the point's record: point 3; the buckling record 1, of special point 4)
    if (c.buckling) {
      knick = Kellerwand_Mw_Knicken(e, false);
      Kellerwand_Mw_Knicken_Anbieten(knick, 1.0, MwStelle{4, 0, 1}, massgebend);
    } else {
      Kellerwand_Mw_Standsicherheit_Nehmen(rec, 3, 0, e, 1.0, massgebend);
    }
    const int flags = c.buckling ? knick.flags
                      : c.failed == Shear ? rec.schub[0].flags
                                          : rec.druck[0].flags;
    if (c.failed == nullptr) {
      EXPECT_FALSE(flags & MW_PUNKT_FEHLER);
      EXPECT_FALSE(sum.flags & KW_MW_FEHLER);
      EXPECT_DOUBLE_EQ(sum.U_max, 0.5);
      continue;
    }
    EXPECT_TRUE(flags & MW_PUNKT_FEHLER) << flags;
    EXPECT_TRUE(sum.flags & KW_MW_FEHLER) << sum.flags;
    if (*c.failed == '\0') continue;
    // The summary keeps it as a failure without a ratio, named.
    EXPECT_DOUBLE_EQ(sum.U_max, -1.0);
    EXPECT_STREQ(sum.nachweis, c.failed);
    EXPECT_DOUBLE_EQ(sum.z_max, 1.0);
    // ... at the record it came from.
    EXPECT_EQ(sum.stelle_max.punkt, c.buckling ? 4 : 3);
    EXPECT_EQ(sum.stelle_max.satz, c.buckling ? 1 : -1);
  }
}

// The side of a node of the beam (its points at one depth, where the forces may jump: a ring
// beam's reaction, a facing's step) that a check at the node shows: the one order of the masonry
// checks, for every check at a node, the report's check points and the buckling check alike, the
// worst compression point and each failed check's worst point. The larger utilisation; a failure
// without a ratio over every ratio; where neither side has a ratio (both refused) or both are
// alike: of two compression or buckling records that show a Φ the smaller Φ (a Φ beside U ≥ 10
// too), else the worse forces: the larger e/d (the thickness at the side: d_v above a facing's
// step), then e, then for compression and buckling |N_Ed|, for shear refused for A_c ≤ 0 |V_Ed|;
// a shear or bending-tension ratio by |V_Ed| (|M_z,Ed|); for the planned eccentricity the larger
// e_k/d; of two sides alike in all, the first (the one above) stays.
TEST(MasonryRecords, TheSideOfANodeThatGoverns) {
  constexpr int G = MW_PUNKT_GEFUEHRT;
  constexpr int PHI = G | MW_PUNKT_PHI_NULL | MW_PUNKT_FEHLER;  // Φ ≤ 0 (compression), A_c ≤ 0 (shear)
  const auto druck = [](int flags, double U, double e_d, double N_Ed) {
    return Kellerwand_Mw_Seite(MwDruckErgebnis{flags, U, e_d, N_Ed, 0.0, 0.0, 0.0});
  };
  // Refused for Φ ≤ 0 with its Φ (the buckling check's Φ_m at a facing's step: the upper wall d_v,
  // the wall below d).
  const auto phi_null = [](double e_d, double N_Ed, double Phi) {
    return Kellerwand_Mw_Seite(MwDruckErgebnis{G | MW_PUNKT_PHI_NULL | MW_PUNKT_FEHLER, -1.0, e_d, N_Ed, 0.0, Phi, 0.0});
  };
  const auto schub = [](int flags, double U, double V_Ed) {
    return Kellerwand_Mw_Seite(MwSchubErgebnis{flags, U, 0.1, -75.0, -11.9, V_Ed, 0.0, 0.0, 0.0});
  };
  const auto biegezug = [](int flags, double U_z, double M_zEd, double e_d = 0.05) {
    return Kellerwand_Mw_Seite(MwBiegezugErgebnis{flags, e_d, -70.0, -3.0, U_z, M_zEd, 5.0, 0.1});
  };
  // A record with the thickness at its side (cm).
  const auto druck_d = [](int flags, double U, double e_d, double N_Ed, double Phi, double d) {
    return Kellerwand_Mw_Seite(MwDruckErgebnis{flags, U, e_d, N_Ed, 0.0, Phi, 0.0}, d);
  };
  const auto schub_d = [](double e_d, double V_Ed, double d) {
    return Kellerwand_Mw_Seite(
        MwSchubErgebnis{G | MW_PUNKT_PHI_NULL | MW_PUNKT_FEHLER, -1.0, e_d, -25.0, -3.9, V_Ed, 0.0, 0.0, 0.0}, d);
  };
  constexpr int ED = G | MW_PUNKT_ED_UEBER_D3 | MW_PUNKT_FEHLER;  // refused for e_d > d/3: no Φ printed
  const auto exzentrizitaet = [](int flags, double U_k, double e_k) {
    MwPunktErgebnis p{};
    p.flags = flags;
    p.U_k = U_k;
    p.e_k = e_k;
    return Kellerwand_Mw_Seite_Exzentrizitaet(p);
  };
  struct Case {
    const char* what;
    MwSeite oben, unten;
    bool unten_gilt;
  };
  const Case cases[] = {
      {"compression: the larger utilisation below", druck(G, 0.177, 0.05, -71.0), druck(G, 0.221, 0.04, -71.0), true},
      {"compression: the larger utilisation above", druck(G, 0.241, 0.040, -64.4), druck(G, 0.117, 0.021, -85.4),
       false},
      {"compression: a refusal below over a ratio of 0.9", druck(G, 0.9, 0.05, -71.0), druck(PHI, -1.0, 0.05, -71.0),
       true},
      {"compression: a ratio below under a refusal above", druck(PHI, -1.0, 0.05, -71.0), druck(G, 0.9, 0.05, -71.0),
       false},
      {"compression: a utilisation of 10 and more below", druck(G, 0.9, 0.05, -71.0), druck(G, 12.0, 0.05, -71.0), true},
      {"compression: both refused, the larger e_d below", druck(PHI, -1.0, 0.219, -55.18), druck(PHI, -1.0, 0.268, -76.29),
       true},
      {"compression: both refused, the larger e_d above", druck(PHI, -1.0, 0.268, -76.29), druck(PHI, -1.0, 0.219, -55.18),
       false},
      {"compression: both refused at one e_d, the larger |N_Ed| below", druck(PHI, -1.0, 0.157, -60.0),
       druck(PHI, -1.0, 0.157, -75.97), true},
      {"compression: both refused alike, the one above stays", druck(PHI, -1.0, 0.157, -75.97),
       druck(PHI, -1.0, 0.157, -75.97), false},
      // (e_d ranks before |N_Ed|: the larger e_d governs over the larger normal force)
      {"compression: both refused, the larger e_d above, the larger |N_Ed| below", druck(PHI, -1.0, 0.193, -47.77),
       druck(PHI, -1.0, 0.176, -75.97), false},
      {"compression: both refused, the larger e_d below, the larger |N_Ed| above", druck(PHI, -1.0, 0.176, -75.97),
       druck(PHI, -1.0, 0.193, -47.77), true},
      // Both refused for Φ ≤ 0: the one that fails most, the smaller Φ, whatever e_d (at a step the
      // thinner upper wall: e_m = 0.0817 on 17.5 cm, λ = 14.29: Φ = 1.14·(1 − 2·0.0817/0.175) −
      // 0.343 = −0.266; below, e_m = 0.0900 on 30 cm, λ = 8.33 (λ·0.024 = 0.200): Φ = −0.028).
      {"buckling: both refused, the smaller phi above though its e_d is smaller", phi_null(0.0817, -64.28, -0.266),
       phi_null(0.0900, -64.28, -0.028), false},
      {"buckling: both refused, the smaller phi below though its e_d is smaller", phi_null(0.0900, -64.28, -0.028),
       phi_null(0.0817, -64.28, -0.266), true},
      // (2e_m/d > 1 leaves Φ = −0.024·λ for every set of one part: then the larger e_d)
      {"buckling: both refused at one phi, the larger e_d below", phi_null(0.125, -60.0, -0.343),
       phi_null(0.140, -50.0, -0.343), true},
      {"compression: alike in utilisation, the larger e_d below", druck(G, 0.152, 0.039, -95.46),
       druck(G, 0.152, 0.041, -95.46), true},
      {"compression: carried out below, not above", druck(0, 0.0, 0.0, 0.0), druck(G, 0.1, 0.01, -20.0), true},
      {"shear: the larger utilisation below", schub(G, 0.177, -8.42), schub(G, 0.221, 10.47), true},
      {"shear: both A_c <= 0, the larger |V_Ed| below", schub(PHI, -1.0, -18.66), schub(PHI, -1.0, 38.31), true},
      {"shear: both A_c <= 0, the larger |V_Ed| above", schub(PHI, -1.0, -38.31), schub(PHI, -1.0, 18.66), false},
      {"shear: V_Ed = 0 above (not carried out)", schub(0, 0.0, 0.0), schub(G, 0.05, 2.0), true},
      {"bending tension: the larger utilisation below", biegezug(G, 0.3, 1.0), biegezug(G, 0.4, 1.2), true},
      {"bending tension: alike, the larger |M_z,Ed| below", biegezug(G, 0.3, 1.0), biegezug(G, 0.3, 1.1), true},
      // (|M_z,Ed| ranks before e_d)
      {"bending tension: alike, the larger |M_z,Ed| above, the larger e_d below", biegezug(G, 0.3, 1.1, 0.04),
       biegezug(G, 0.3, 1.0, 0.06), false},
      {"eccentricity: the larger U_k above (the thin wall)", exzentrizitaet(0, 0.9, 0.0525), exzentrizitaet(0, 0.525, 0.0525),
       false},
      {"eccentricity: e_k > d/3 above over a ratio below", exzentrizitaet(MW_PUNKT_EK_UEBER_D3, 1.218, 0.0710),
       exzentrizitaet(0, 0.710, 0.0710), false},
      {"eccentricity: e_k > d/3 below over a ratio above", exzentrizitaet(0, 0.710, 0.0710),
       exzentrizitaet(MW_PUNKT_EK_UEBER_D3, 1.218, 0.0710), true},
      {"eccentricity: both e_k > d/3, the larger e_k below", exzentrizitaet(MW_PUNKT_EK_UEBER_D3, 1.172, 0.117),
       exzentrizitaet(MW_PUNKT_EK_UEBER_D3, 1.20, 0.120), true},
      // A Φ beside U ≥ 10 is a Φ: at a facing's step (DIN EN 1996-1-1/NA, NA.G: Φ_m = 1.14·(1 −
      // 2e_m/t) − 0.024·h_ef/t) the upper wall refused, e_m = 0.0601 m on 17.5 cm, λ = 15.71: Φ_m =
      // 1.14·(1 − 2·0.0601/0.175) − 0.377 = −0.020; below, e_m = 0.1059 m on 30 cm, λ = 13.80: Φ_m =
      // 1.14·(1 − 2·0.1059/0.30) − 0.331 = 0.004, N_Rd ≈ 0, U = 20 ≥ 10. The smaller Φ above, though
      // its e/d is the smaller (0.343 against 0.353).
      {"buckling: phi <= 0 above before U >= 10 below, though its e/d is smaller",
       druck_d(PHI, -1.0, 0.0601, -64.0, -0.020, 17.5), druck_d(G | MW_PUNKT_FEHLER, 20.0, 0.1059, -76.0, 0.004, 30.0),
       false},
      {"buckling: U >= 10 above, phi <= 0 below, though its e/d is smaller",
       druck_d(G | MW_PUNKT_FEHLER, 20.0, 0.1059, -76.0, 0.004, 30.0), druck_d(PHI, -1.0, 0.0601, -64.0, -0.020, 17.5),
       true},
      // Refused for e_d > d/3 on both sides (DIN 1053-100, no Φ): the larger e/d, the upper wall's
      // 0.065/0.175 = 0.371 over the full wall's 0.105/0.30 = 0.350, though its e_d is the smaller.
      {"compression: both e_d > d/3, the larger e/d above on the thinner wall", druck_d(ED, -1.0, 0.065, -64.0, 0.0, 17.5),
       druck_d(ED, -1.0, 0.105, -76.0, 0.0, 30.0), false},
      // Shear refused for A_c ≤ 0 on both (no Φ): the larger e/d, 0.160/0.24 = 0.667 below over
      // 0.152/0.24 = 0.633 above, though its |V_Ed| is the smaller.
      {"shear: both A_c <= 0, the larger e/d below though its |V_Ed| is smaller", schub_d(0.152, 4.68, 24.0),
       schub_d(0.160, 3.00, 24.0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Kellerwand_Mw_Seite_Gilt_Vor(c.unten, c.oben), c.unten_gilt);
    // (one decision: never both ways)
    if (c.unten_gilt) {
      EXPECT_FALSE(Kellerwand_Mw_Seite_Gilt_Vor(c.oben, c.unten));
    }
  }
}

// The governing checks of the summary: each check at each point offers its utilisation in the
// order of the points from the head down, and a governing value is replaced only by a larger
// one: of two alike the first stays (the closing names the point above), a failure without a
// ratio (below 0, or 10 and more) governs over every ratio and the first failure stays. The
// serviceability check keeps its own largest by the same rule (a wall without any eccentricity
// has U_k = 0 at every point: the head is named).
TEST(MasonryRecords, AGoverningValueIsReplacedOnlyByALargerOne) {
  struct Offer {
    double U, z;
    int punkt;
    MwNachweisArt art;
  };
  struct Case {
    const char* what;
    std::vector<Offer> offers;
    Offer kept;
  };
  const Case cases[] = {
      {"two alike: the first stays", {{0.5, -0.5, 0, MwNachweisArt::Druck}, {0.5, 2.0, 12, MwNachweisArt::Biegezug}}, {0.5, -0.5, 0, MwNachweisArt::Druck}},
      {"three alike among others", {{0.2, -0.5, 0, MwNachweisArt::Druck}, {0.7, 0.5, 4, MwNachweisArt::Biegezug}, {0.7, 1.0, 6, MwNachweisArt::Schub}, {0.7, 2.0, 12, MwNachweisArt::Knicken}},
       {0.7, 0.5, 4, MwNachweisArt::Biegezug}},
      {"a larger one later replaces", {{0.5, -0.5, 0, MwNachweisArt::Druck}, {0.6, 1.0, 6, MwNachweisArt::Biegezug}}, {0.6, 1.0, 6, MwNachweisArt::Biegezug}},
      {"a smaller one later does not", {{0.6, -0.5, 0, MwNachweisArt::Druck}, {0.5, 1.0, 6, MwNachweisArt::Biegezug}}, {0.6, -0.5, 0, MwNachweisArt::Druck}},
      {"a failure without a ratio over the largest ratio", {{0.9, -0.5, 0, MwNachweisArt::Druck}, {-1.0, 1.0, 6, MwNachweisArt::Biegezug}},
       {-1.0, 1.0, 6, MwNachweisArt::Biegezug}},
      {"a utilisation of 10 is a failure", {{0.9, -0.5, 0, MwNachweisArt::Druck}, {10.0, 1.0, 6, MwNachweisArt::Biegezug}}, {10.0, 1.0, 6, MwNachweisArt::Biegezug}},
      {"the first failure stays", {{-1.0, -0.5, 0, MwNachweisArt::Druck}, {12.0, 1.0, 6, MwNachweisArt::Biegezug}, {-1.0, 2.0, 12, MwNachweisArt::Schub}},
       {-1.0, -0.5, 0, MwNachweisArt::Druck}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MwZusammenfassung sum{};
    MwMassgebend massgebend{sum};
    for (const Offer& o : c.offers) massgebend(o.U, o.z, MwStelle{o.punkt, 1}, o.art);
    EXPECT_DOUBLE_EQ(sum.U_max, c.kept.U);
    EXPECT_DOUBLE_EQ(sum.z_max, c.kept.z);
    EXPECT_EQ(sum.stelle_max.punkt, c.kept.punkt);
    EXPECT_EQ(sum.stelle_max.situation, 1);
    // The check reaches the report as its kind, its name the one of that kind.
    EXPECT_EQ(sum.nachweis_art, c.kept.art);
    EXPECT_STREQ(sum.nachweis, Kellerwand_Mw_Nachweis_Name(c.kept.art));
    // The serviceability check by the same rule.
    MwZusammenfassung gzg{};
    MwMassgebend eigen{gzg};
    for (const Offer& o : c.offers) eigen.Gebrauchstauglichkeit(o.U, o.z, o.punkt);
    EXPECT_DOUBLE_EQ(gzg.U_gzg, c.kept.U);
    EXPECT_DOUBLE_EQ(gzg.z_gzg, c.kept.z);
    EXPECT_EQ(gzg.stelle_gzg.punkt, c.kept.punkt);
  }
  // U_k = 0 at every point (no eccentricity anywhere): the first point, the head.
  MwZusammenfassung gzg{};
  MwMassgebend eigen{gzg};
  for (int p = 0; p <= 12; ++p) eigen.Gebrauchstauglichkeit(0.0, -0.5 + 0.25 * p, p);
  EXPECT_DOUBLE_EQ(gzg.z_gzg, -0.5);
  EXPECT_EQ(gzg.stelle_gzg.punkt, 0);
}

}  // namespace
