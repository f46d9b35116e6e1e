// The closings' reasons on calculated walls: where more than one check fails at the first place
// a closing names, it names the one the report prints first there, with its own reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bemop/stb_bemop.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CalculatedClosingReason : public CalculatedReportTest {};

// A point where the bending and the shear design both fail is named by the bending design, which
// runs first (the shear design takes its lever arm from it). W1 (DIN 1045-1) made a cantilever
// 12 cm thick under a permanent surcharge of 60 kN/m², the stress check switched off: down the
// wall the design needs ever more steel on both faces (A_si = 18.08 / 35.80, A_sa = 38.62 /
// 53.39 cm²/m at 1.28 / 1.36 m below ground) until at 1.44 m (N_Ed = −47.20 kN/m, M_Ed =
// −34.34 kNm/m) the ratio it needs passes the highest it admits, and without a strain state no
// lever arm z > 0 is left for the links that the shear asks. The point's record holds both
// failures; the closing and the error box below the tables name the bending design and its
// reason, not the shear's.
TEST_F(CalculatedClosingReason, BendingAndShearFailingTogetherAreNamedByTheBending) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Wanddicke = 12.0;
  w->Zweiseitig = 0;
  Set_Surcharge(w, 0, 2, 0.0, 0.0, -1.0, 60.0);
  w->Parameter.Stb->din_spannungsnachweis = 0;
  const std::vector<std::string> lines = Report_Lines(w);
  // The point fails in both designs.
  const int p = [&] {
    const KellerwandErgebnisse& r = w->Ergebnisse;
    for (int k = 0; k < r.n_punkte; ++k)
      if (r.stb_punkte[k].erforderlich[0] < -0.1 || r.stb_punkte[k].erforderlich[1] < -0.1) return k;
    return -1;
  }();
  ASSERT_GE(p, 0) << Dump(lines);
  const int versagen = w->Ergebnisse.stb_punkte[p].situation[0].versagen;
  EXPECT_TRUE(versagen & KW_STB_VERSAGEN_HOECHSTBEWEHRUNG) << versagen;
  EXPECT_TRUE(versagen & (KW_STB_VERSAGEN_SCHUB | KW_STB_VERSAGEN_SCHUB_HEBELARM)) << versagen;
  const std::vector<std::string> closing = Closing_Lines(lines);
  const std::vector<std::string> expected = {
      "\xCEHTragf\x84higkeit und Gebrauchstauglichkeit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet",
      "Die Bemessung ist an mindestens einer Stelle nicht m\x94glich, zuerst bei z = 1.44 m ab GOK:",
      "  Biegebemessung (GZT), Bewehrungsgrad \x81" "berschreitet den H\x94" "chstwert (s. Ergebnisse)."};
  ASSERT_GE(closing.size(), expected.size()) << Dump(lines);
  EXPECT_EQ(std::vector<std::string>(closing.begin(), closing.begin() + 3), expected) << Dump(closing);
  EXPECT_TRUE(Contains(lines, "Grund: Bemessung f\x81r Biegung und Querkraft (GZT) zuerst bei z = 1.44 m ab GOK nicht m\x94glich:"))
      << Dump(lines);
  EXPECT_TRUE(Contains(lines, "  Biegebemessung (GZT), Bewehrungsgrad \x81" "berschreitet den H\x94" "chstwert")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "  Querkraftbemessung (GZT), Querkraftbewehrung")) << Dump(lines);
}

// A masonry utilisation of 10 and more is printed as a failure ("Ausnutzung U > 10 !! Nachweis
// nicht erfüllt !!"), and the closing names it where it is the first failure the report prints.
// W3 (EN 1996-1-1 with the German annex, d = 0.30 m, f_d = 0.85·5.0/1.5 = 2.833 N/mm²) as a
// cantilever, the foot's check point not printed: at z = 1.93 m (the largest compression
// utilisation; the node 2.425 m below the head, 1.925 m below the ground, printed by the decimal
// rounding, halves up) N_Ed = −75.38 kN/m, M_Ed = −11.26 kNm/m, e_d = 0.149 m, Φ = 1 − 2·0.149/0.30 =
// 0.004 (EN 1996-1-1, 6.1.2.1 (6.4)), N_Rd = 0.004·850 = 3.73 kN/m: U = 75.38/3.73 = 20.2 > 10,
// no ratio to print; the buckling check at the foot (z = 2.00 m, the largest moment) printed
// after it refuses for Φ ≤ 0. The closing names the compression at 1.93 m, the first, then the
// buckling check at 2.00 m, which failed as well. (A freestanding wall of one thickness is checked
// for buckling at its foot whatever its backfill: the foot's block stands under the heading of the
// foot, "am Wandfuß", no longer of the largest moment, which lies there.)
TEST_F(CalculatedClosingReason, MasonryUtilisationOfTenAndMoreIsAPrintedFailure) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Zweiseitig = 0;
  w->Druck.Druck_Wandfuss = 0;
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<std::string> point =
      Section(lines, "Standsicherheitsnachweise bei z = 1.93 m (maximale Druckausnutzung)", "Nachweis f\x81r Schub");
  EXPECT_TRUE(Contains(point, "Ausnutzung U > 10  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!")) << Dump(point);
  EXPECT_FALSE(Contains(point, "Nachweis kann nicht erbracht werden")) << Dump(point);
  const std::vector<std::string> buckling = Section(lines, "Knicksicherheitsnachweis am Wandfu\xE1 (z = 2.00 m)", "Standsicherheit");
  EXPECT_TRUE(Contains(buckling, "Nachweis kann nicht erbracht werden")) << Dump(lines);
  const std::vector<std::string> closing = Closing_Lines(lines);
  const auto at = std::find(closing.begin(), closing.end(), "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung");
  ASSERT_NE(at, closing.end()) << Dump(closing);
  ASSERT_NE(at + 1, closing.end()) << Dump(closing);
  EXPECT_EQ(*(at + 1), "  bei z = 1.93 m nicht erf\x81llt") << Dump(closing);
  const auto buckling_at = std::find(closing.begin(), closing.end(), "Grund: Knicksicherheitsnachweis bei z = 2.00 m nicht erf\x81llt");
  EXPECT_NE(buckling_at, closing.end()) << Dump(closing);
  EXPECT_GT(buckling_at, at) << Dump(closing);
}

}  // namespace
