// A masonry check's result into the wall's records: a record that refuses its check ("Nachweis
// kann nicht erbracht werden": e_d > d/3, Φ ≤ 0 or A_c ≤ 0, a tensile force, no calculation
// possible) has failed whatever ratio the routine wrote beside the refusal, and the summary names
// it as a failure without a ratio. The routine writes u < 0 with every refusal today; these
// results hold a refusal beside u = 0.5, so that the decision rests on the refusal alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
    if (c.buckling)
      Kellerwand_Mw_Knicken_Nehmen(knick, e, false, 1.0, massgebend);
    else
      Kellerwand_Mw_Standsicherheit_Nehmen(rec, 0, e, 1.0, massgebend);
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
  }
}

}  // namespace
