// The closings' reasons on calculated walls: where more than one check fails at the first place
// a closing names, it names the one the report prints first there, with its own reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
// nicht erfüllt !!"), and the closing names the check where it fails most. W3 (EN 1996-1-1 with
// the German annex, d = 0.30 m, f_d = 0.85·5.0/1.5 = 2.833 N/mm²) as a cantilever, the foot's check
// point not printed, the given depth 1.925 m below the ground (the node 2.425 m below the head,
// printed z = 1.93 m by the decimal rounding, halves up): N_Ed = −75.38 kN/m, M_Ed = −11.26 kNm/m,
// e_d = 0.149 m, Φ = 1 − 2·0.149/0.30 = 0.004 (EN 1996-1-1, 6.1.2.2 (6.4)), N_Rd = 0.004·850 =
// 3.73 kN/m: U = 75.38/3.73 = 20.2 > 10, no ratio to print. At the foot (z = 2.00 m) e_d =
// 12.63/75.97 = 0.166 m, Φ = 1 − 2·0.166/0.30 = −0.108 ≤ 0: the compression fails most there, the
// point of the largest compression utilisation, printed between the head and the given depth's
// point, with the buckling check there (at the foot of the freestanding wall, "am Wandfuß")
// refused for Φ ≤ 0. The closing names the compression at 2.00 m, then the buckling check at
// 2.00 m, which failed as well. (Before, the first failure without a ratio from the head down,
// 1.93 m, was that point and the closing's.)
TEST_F(CalculatedClosingReason, MasonryUtilisationOfTenAndMoreIsAPrintedFailure) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Zweiseitig = 0;
  w->Druck.Druck_Wandfuss = 0;
  w->Druck.Druck_Bei_Z = 1;
  w->Druck.Druck_Z = 1.925;
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<std::string> point =
      Section(lines, "Standsicherheitsnachweise bei z = 1.93 m", "Nachweis f\x81r Schub");
  const std::vector<std::string> worst =
      Section(lines, "Standsicherheitsnachweise bei z = 2.00 m (maximale Druckausnutzung)", "Nachweis f\x81r Schub");
  EXPECT_TRUE(Contains(worst, "Abminderungsfaktor \xDA = -0.108 (\xCEH\xDA \xF3 0\xCEr)  \x88  \xCE_Nachweis kann nicht erbracht werden\xCEr !"))
      << Dump(worst);
  EXPECT_TRUE(Contains(point, "Ausnutzung U > 10  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!")) << Dump(point);
  EXPECT_FALSE(Contains(point, "Nachweis kann nicht erbracht werden")) << Dump(point);
  const std::vector<std::string> buckling = Section(lines, "Knicksicherheitsnachweis am Wandfu\xE1 (z = 2.00 m)", "Standsicherheit");
  EXPECT_TRUE(Contains(buckling, "Nachweis kann nicht erbracht werden")) << Dump(lines);
  const std::vector<std::string> closing = Closing_Lines(lines);
  const auto at = std::find(closing.begin(), closing.end(), "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung");
  ASSERT_NE(at, closing.end()) << Dump(closing);
  ASSERT_NE(at + 1, closing.end()) << Dump(closing);
  EXPECT_EQ(*(at + 1), "  bei z = 2.00 m nicht erf\x81llt") << Dump(closing);
  const auto buckling_at = std::find(closing.begin(), closing.end(), "Grund: Knicksicherheitsnachweis bei z = 2.00 m nicht erf\x81llt");
  EXPECT_NE(buckling_at, closing.end()) << Dump(closing);
  EXPECT_GT(buckling_at, at) << Dump(closing);
}

// Each failed masonry check is named where it fails most, by one order (a failure without a ratio
// before every ratio; of those the smallest Φ, else the larger e/d; else the largest U), and a
// printed block shows it there. W3 (EN 1996-1-1 with the German annex) 24 cm thick, V = 15 kN/m:
// - compression at z = 0.83 m (the point of the largest compression utilisation): N_Ed = −21.19,
//   M_Ed = 5.82: e_d = 5.82/21.19 = 0.275 m, Φ = 1 − 2 · 0.275/0.24 = −1.289 (EN 1996-1-1, 6.1.2.2
//   (6.4)), the smallest Φ of the compression table (before: named at z = −0.09 m, the first
//   refused from the head down, Φ = −0.037);
// - plate shear at z = 0.28 m: e_d = 3.91/24.86 = 0.157 m ≥ d/2 = 0.12 m: no compressed area (A_c ≤
//   0), the largest e of the shear's refusals; shown in a block of its own;
// - the planned eccentricity (DIN EN 1996-1-1/NA, NCI zu 6.1.2.1: e_k ≤ d/3) at z = 0.83 m: e_k =
//   4.31/21.08 = 0.2045 m, U_k = e_k/(d/3) = 0.2045/0.08 = 2.56, the table's largest (before: named
//   at z = −0.09 m, U_k = 1.151).
TEST_F(CalculatedClosingReason, MasonryChecksAreNamedWhereTheyFailMost) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Wanddicke = 24.0;
  w->Lasten.Wandlast[0].V = 15.0;
  All_Print_Options(w);
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<std::string> point =
      Section(lines, "Standsicherheitsnachweise bei z = 0.83 m (maximale Druckausnutzung)", "Standsicherheitsnachweise");
  ASSERT_FALSE(point.empty()) << Dump(lines);
  const double N = Number_Behind(point, "N\xCE\\Ed\xCEr = "), M = Number_Behind(point, "M\xCE\\Ed\xCEr = ");
  EXPECT_NEAR(1.0 - 2.0 * std::fabs(M / N) / 0.24, -1.289, 0.002);
  EXPECT_TRUE(Contains(point, "Abminderungsfaktor \xDA = -1.289 (\xCEH\xDA \xF3 0\xCEr)")) << Dump(point);
  // The smallest Φ of the table; the first refused row from the head down holds another.
  double least = 1.0, first = NAN;
  for (const std::vector<double>& row : Table_Rows(lines, "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung")) {
    const double phi = row[row.size() - 2];
    least = std::min(least, phi);
    if (std::isnan(first) && phi <= 0.0) first = phi;
  }
  EXPECT_DOUBLE_EQ(least, -1.289);
  EXPECT_DOUBLE_EQ(first, -0.037);
  // The planned eccentricity there: the table's largest U_k.
  const double N_k = Number_Behind(point, "N\xCE\\Ek\xCEr = "), M_k = Number_Behind(point, "M\xCE\\Ek\xCEr = ");
  EXPECT_NEAR(std::fabs(M_k / N_k) / 0.08, 2.557, 0.002);
  EXPECT_NEAR(Number_Behind(point, "/ (d/3) = "), 2.557, 1e-9) << Dump(point);
  double largest = 0.0;
  for (const std::vector<double>& row : Table_Rows(lines, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten"))
    largest = std::max(largest, row[1]);
  EXPECT_DOUBLE_EQ(largest, 2.557);
  // The shear where it fails most, in a block of its own: the largest e of its refused rows.
  const std::vector<std::string> shear =
      Section(lines, "Ma\xE1gebender Nachweis bei z = 0.28 m (nicht erf\x81llt)", "Grenzlastnachweis");
  EXPECT_TRUE(Contains(shear, "Nachweis f\x81r Schubbeanspruchung (Plattenschub)")) << Dump(lines);
  EXPECT_TRUE(Contains(shear, "Lastausmitte e\xCE\\d\xCEr = 0.157 m")) << Dump(shear);
  EXPECT_TRUE(Contains(shear, "(\xCEHA\xCE\\c\xCEr \xF3 0\xCEr)")) << Dump(shear);
  double widest = 0.0, at = NAN;
  for (const std::vector<double>& row : Table_Rows(lines, "Nachweis f\x81r Schubbeanspruchung"))
    if (row.size() == 7 && row[3] > widest) widest = row[3], at = row[0];  // refused: no U, e_d in cm
  EXPECT_DOUBLE_EQ(widest, 15.7);
  EXPECT_DOUBLE_EQ(at, 0.28);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  for (const char* reason :
       {"Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung bei z = 0.83 m nicht erf\x81llt",
        "Grund: Nachweis f\x81r Schubbeanspruchung bei z = 0.28 m nicht erf\x81llt",
        "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 0.83 m nicht erf\x81llt"})
    EXPECT_NE(std::find(closing.begin(), closing.end(), reason), closing.end()) << reason << Dump(closing);
  EXPECT_FALSE(Contains(closing, "bei z = -0.09 m")) << Dump(closing);
}

// The thickness (m) of each row of a table by depth of a wall with a thinner upper wall, its step at
// the printed depth `step`: the upper wall's d_v down to the step's first row (the step's upper
// side), d from the step's second row on.
std::vector<double> Row_Thickness(const std::vector<std::vector<double>>& rows, double step, double d_v,
                                  double d) {
  std::vector<double> t;
  bool below = false;
  for (const std::vector<double>& row : rows) {
    below = below || row[0] > step + 0.005;
    t.push_back(below ? d : d_v);
    below = below || std::fabs(row[0] - step) < 0.005;
  }
  return t;
}

// Refused checks, which have no ratio to print, and the failed planned eccentricities are named
// where e/d is largest, e/d with the thickness at the point (the upper wall's d_v above a step and
// at its upper side): the share of the section the load leaves, not the eccentricity alone. W3
// (German annex) 2.75 m high, h_k = 2.75 m, the head 50 %, the foot 70 % restrained, an upper wall
// 1.50 m long of d_v = 17.5 cm on d = 30 cm (the step at z = 1.00 m), V = 20 kN/m. From the
// printed tables (e = |M/N|):
// - plate shear, refused where e ≥ t/2 (t_c,lin = 1.5 · (t − 2e) ≤ 0, DIN EN 1996-1-1/NA, NCI zu
//   6.2): at z = 0.94 m (upper wall) e = 4.16/25.07 = 0.166 m, e/d_v = 0.166/0.175 = 0.949, the
//   largest; at z = 2.18 m e = 6.13/33.99 = 0.180 m, the largest e, but e/d = 0.180/0.30 = 0.600.
//   Named at 0.94 m, shown at the point of the largest compression utilisation there.
// - planned eccentricities (DIN EN 1996-1-1/NA, NCI zu 6.1.2.1: e_k ≤ d/3, U_k = e_k/(d/3) = 3 ·
//   e_k/d): at the step's upper side (z = 1.00 m) e_k = 3.27/25.18 = 0.130 m, e_k/d_v = 0.742, U_k
//   = 3 · 0.742 = 2.23 (printed 2.223, of the unrounded forces), the largest; at the foot (z = 2.25
//   m) e_k = 5.62/33.79 = 0.166 m, the largest e_k, but e_k/d = 0.554, U_k = 1.663. Named at 1.00
//   m by the upper wall's part (the step's upper side), shown there in a block of its own with
//   the upper wall's part line.
TEST_F(CalculatedClosingReason, RefusalsAreNamedWhereTheirEccentricityOverTheThicknessIsLargest) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 2.75;
  w->Knicklaenge = 2.75;
  w->Lagerungsart = 1;
  w->EinspanngradKopf = 50.0;
  w->EinspanngradFuss = 70.0;
  w->VerblenderHoehe = 1.25;
  w->VerblenderDicke = 17.5;
  w->Lasten.Wandlast[0].V = 20.0;
  All_Print_Options(w);
  const std::vector<std::string> lines = Report_Lines(w);
  // The row whose e/d is largest and the row whose e is largest, of the rows `failed` takes; e in
  // cm at `e` of each row, checked by hand against |M/N| of its printed forces at `N` and `M`.
  struct Largest {
    double z_by_ratio, ratio, z_by_e, e;
  };
  const auto largest = [](const std::vector<std::vector<double>>& rows, const std::vector<double>& t,
                          auto failed, std::size_t e, std::size_t N, std::size_t M) {
    Largest x{NAN, 0.0, NAN, 0.0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<double>& row = rows[i];
      if (!failed(row, t[i])) continue;
      // (e printed to the millimetre, M to 0.005 kNm/m)
      EXPECT_NEAR(row[e], 100.0 * std::fabs(row[M] / row[N]), 0.051 + 0.5 / std::fabs(row[N])) << row[0];
      const double by_hand = std::fabs(row[M] / row[N]);
      if (by_hand / t[i] > x.ratio) x.ratio = by_hand / t[i], x.z_by_ratio = row[0];
      if (by_hand > x.e) x.e = by_hand, x.z_by_e = row[0];
    }
    return x;
  };
  // Plate shear: a refused row has no U (z, N, M, e, V, f_vk, V_Rd).
  const std::vector<std::vector<double>> shear = Table_Rows(lines, "Nachweis f\x81r Schubbeanspruchung");
  ASSERT_GT(shear.size(), 20u) << Dump(lines);
  const Largest s = largest(
      shear, Row_Thickness(shear, 1.00, 0.175, 0.30),
      [](const std::vector<double>& row, double) { return row.size() == 7; }, 3, 1, 2);
  EXPECT_DOUBLE_EQ(s.z_by_ratio, 0.94);
  EXPECT_NEAR(s.ratio, 0.949, 0.002);
  EXPECT_DOUBLE_EQ(s.z_by_e, 2.18);
  EXPECT_NEAR(s.e, 0.180, 0.0005);
  const std::vector<std::string> point =
      Section(lines, "Standsicherheitsnachweise bei z = 0.94 m (maximale Druckausnutzung)",
              "Standsicherheitsnachweise");
  const std::vector<std::string> point_shear =
      Section(point, "Nachweis f\x81r Schubbeanspruchung", "Nachweis der planm");
  EXPECT_TRUE(Contains(point_shear, "Lastausmitte e\xCE\\d\xCEr = 0.166 m")) << Dump(point);
  EXPECT_TRUE(Contains(point_shear, "(\xCEHA\xCE\\c\xCEr \xF3 0\xCEr)")) << Dump(point);
  // Planned eccentricities (z, U_k, e_k, N_Ek, M_Ek): failed beyond the row's t/3.
  const std::vector<std::vector<double>> ecc =
      Table_Rows(lines, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten");
  ASSERT_GT(ecc.size(), 20u) << Dump(lines);
  const std::vector<double> t = Row_Thickness(ecc, 1.00, 0.175, 0.30);
  const Largest k = largest(
      ecc, t, [](const std::vector<double>& row, double d) { return row[2] / 100.0 > d / 3.0; }, 2, 3, 4);
  EXPECT_DOUBLE_EQ(k.z_by_ratio, 1.00);
  EXPECT_NEAR(3.0 * k.ratio, 2.223, 0.005);
  EXPECT_DOUBLE_EQ(k.z_by_e, 2.25);
  EXPECT_NEAR(k.e, 0.166, 0.0005);
  // The two rows' printed U_k: e_k/(t/3) of their printed forces (M_Ek to 0.005 kNm/m).
  int checked = 0;
  for (std::size_t i = 0; i < ecc.size(); ++i)
    if ((ecc[i][0] == k.z_by_ratio && t[i] == 0.175) || ecc[i][0] == k.z_by_e) {
      EXPECT_NEAR(ecc[i][1], std::fabs(ecc[i][4] / ecc[i][3]) / (t[i] / 3.0), 0.005) << ecc[i][0];
      ++checked;
    }
  EXPECT_EQ(checked, 2);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  const std::vector<std::string> block =
      Section(lines, "Ma\xE1gebender Nachweis bei z = 1.00 m (nicht erf\x81llt)", "Grenzlastnachweis");
  EXPECT_TRUE(Contains(block, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten"))
      << Dump(block) << Dump(closing);
  EXPECT_TRUE(Contains(block, "  Oberwand d\xCE\\v\xCEr = 17.5 cm")) << Dump(block);
  EXPECT_TRUE(Contains(block, "Lastausmitte e\xCE\\k\xCEr = 0.130 m")) << Dump(block);
  EXPECT_TRUE(Contains(block, "/ (d/3) = 2.223")) << Dump(block);
  for (const char* reason :
       {"Grund: Nachweis f\x81r Schubbeanspruchung bei z = 0.94 m nicht erf\x81llt",
        "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten der Oberwand bei z = 1.00 m nicht erf\x81llt"})
    EXPECT_NE(std::find(closing.begin(), closing.end(), reason), closing.end()) << reason << Dump(closing);
  EXPECT_FALSE(Contains(closing, "bei z = 2.18 m")) << Dump(closing);
  EXPECT_FALSE(Contains(closing, "Exzentrizit\x84ten bei z = 2.25 m")) << Dump(closing);
}

// The failed checks are looked for in every design situation the report shows: W3 (German annex, d
// = 0.30 m, held at head and foot) with a second head load of the moment alone, V = 0, M = 10 kNm/m:
// an accidental action ("Anprall") or a seismic one ("Erdbeben"). In the persistent situation every
// check holds (at the head N_Ed = 1.35 · 60 = 81.00 kN/m, M_Ed = 0: e = 0.05 · d, Φ = 0.900, U =
// 0.106). In the accidental situation (EN 1990, 6.4.3.3 (6.11b), DIN EN 1990/NA: γ = 1.0 on the
// permanent and the accidental action) and in the seismic one alike (EN 1990, 6.4.3.4 (6.12b): γ =
// 1.0 on the permanent and the seismic action) the head takes N_Ed = −60.00 kN/m, M_Ed = 10.00 kNm/m,
// e = 10.00/60.00 = 0.167 m > d/2 = 0.15 m:
// - compression: Φ = 1 − 2 · 0.167/0.30 = −0.111 ≤ 0 (EN 1996-1-1, 6.1.2.2 (6.4)), refused;
// - plate shear: no compressed depth, t_c,lin = 1.5 · (t − 2e) = 1.5 · (0.30 − 0.333) < 0 (DIN EN
//   1996-1-1/NA, NCI zu 6.2): A_c ≤ 0, refused;
// - buckling at the largest moment (the head): e_m = 0.167 + 2.50/450 = 0.172 m > d/2, so Φ_m =
//   −0.024 · λ = −0.024 · 2.50/0.30 = −0.200 (DIN EN 1996-1-1/NA, NA.G), refused.
// The closing names each of the three at z = −0.50 m, the situation's blocks at the head show them.
TEST_F(CalculatedClosingReason, FailuresOfTheAccidentalAndTheSeismicSituationAreNamed) {
  struct Case {
    int kind;             // the second head load's kind: 4 accidental, 5 seismic
    const char* name;     // its name
    int mask;             // its situation's bit in the run's situations
    std::string heading;  // its situation's heading in the check points
  };
  const Case cases[] = {{4, "Anprall", 0x01, "ergew\x94hnliche Bemessungssituation"},
                        {5, "Erdbeben", 0x10, "Erdbeben-Bemessungssituation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Sample("W3");
    ASSERT_NE(w, nullptr);
    w->Lasten.WandlastAnzahl = 2;
    Wandlast& second = w->Lasten.Wandlast[1];
    second = Wandlast{};
    std::snprintf(second.name, sizeof second.name, "%s", c.name);
    second.art = c.kind;
    second.M = 10.0;
    All_Print_Options(w);
    const std::vector<std::string> lines = Report_Lines(w);
    ASSERT_TRUE(w->Ergebnisse.situation_maske & c.mask);
    const std::vector<std::string> head =
        Section(lines, "Standsicherheitsnachweise am Wandkopf (z = -0.50 m)", "Nachweis der planm");
    const std::vector<std::string> persistent = Section(head, "normale Bemessungssituation", c.heading);
    EXPECT_TRUE(Contains(persistent, "Ausnutzung U = 0.106 < 1")) << Dump(head);
    EXPECT_FALSE(Contains(persistent, "Nachweis kann nicht erbracht werden")) << Dump(head);
    const std::vector<std::string> at_head = Section(head, c.heading, "\x01");
    EXPECT_NEAR(10.0 / 60.0, 0.167, 0.0005);
    EXPECT_NEAR(Number_Behind(at_head, "N\xCE\\Ed\xCEr = "), -60.00, 1e-9) << Dump(head);
    EXPECT_NEAR(Number_Behind(at_head, "M\xCE\\Ed\xCEr = "), 10.00, 1e-9) << Dump(head);
    EXPECT_NEAR(1.0 - 2.0 * (10.0 / 60.0) / 0.30, -0.111, 0.0005);
    EXPECT_TRUE(Contains(at_head, "Abminderungsfaktor \xDA = -0.111 (\xCEH\xDA \xF3 0\xCEr)")) << Dump(head);
    const std::vector<std::string> shear = Section(at_head, "Nachweis f\x81r Schubbeanspruchung", "\x01");
    EXPECT_TRUE(Contains(shear, "Lastausmitte e\xCE\\d\xCEr = 0.167 m")) << Dump(head);
    EXPECT_TRUE(
        Contains(shear, "(\xCEHA\xCE\\c\xCEr \xF3 0\xCEr)  \x88  \xCE_Nachweis kann nicht erbracht werden"))
        << Dump(head);
    const std::vector<std::string> buckling =
        Section(Section(lines, "Knicksicherheitsnachweis bei z = -0.50 m (maximales Biegemoment)",
                        "Knicksicherheitsnachweis"),
                c.heading, "\x01");
    EXPECT_NEAR(-0.024 * 2.50 / 0.30, -0.200, 1e-9);
    EXPECT_TRUE(Contains(buckling, "Abminderungsfaktor \xDA = -0.200 (\xCEH\xDA \xF3 0\xCEr)")) << Dump(lines);
    std::vector<std::string> reasons;
    for (const std::string& l : Unfolded(Closing_Lines(lines)))
      if (l.rfind("Grund: ", 0) == 0) reasons.push_back(l);
    EXPECT_EQ(reasons, (std::vector<std::string>{
                           "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung bei z = "
                           "-0.50 m nicht erf\x81llt",
                           "Grund: Nachweis f\x81r Schubbeanspruchung bei z = -0.50 m nicht erf\x81llt",
                           "Grund: Knicksicherheitsnachweis bei z = -0.50 m nicht erf\x81llt"}))
        << Dump(Closing_Lines(lines));
  }
}

// A refused closing names no limit load that holds: W3 (EN 1996-1-1 with the German annex) under a
// ceiling load of 40 kN/m is refused by its buckling check in the middle of the backfill (z =
// 1.00 m): N_Ed = −48.72, M_Ed = 6.00, e_m = 6.00/48.72 + 2.50/450 = 0.129 m, λ = 2.50/0.30 = 8.33
// ≤ 15 (no creep), Φ_m = 1.14 · (1 − 2 · 0.129/0.30) − 0.024 · 8.33 = −0.038 ≤ 0 (DIN EN
// 1996-1-1/NA, NA.G); the limit load there holds: U = N_lim,d/N_Ed,inf = 30.00/48.10 = 0.624 ≤ 1
// (DIN EN 1996-3/NA, NCI zu Anhang C). The closing's one reason is the buckling check.
TEST_F(CalculatedClosingReason, RefusedClosingNamesNoLimitLoadThatHolds) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].V = 40.0;
  All_Print_Options(w);
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<std::string> buckling =
      Section(lines, "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)", "Knicksicherheitsnachweis");
  const double N = Number_Behind(buckling, "N\xCE\\Ed\xCEr = "), M = Number_Behind(buckling, "M\xCE\\Ed\xCEr = ");
  const double e_m = std::fabs(M / N) + 2.50 / 450.0;
  EXPECT_NEAR(e_m, 0.129, 0.0006);
  EXPECT_NEAR(1.14 * (1.0 - 2.0 * e_m / 0.30) - 0.024 * 2.50 / 0.30, -0.038, 0.001);
  EXPECT_TRUE(Contains(buckling, "Abminderungsfaktor \xDA = -0.038 (\xCEH\xDA \xF3 0\xCEr)")) << Dump(buckling);
  const std::vector<std::string> limit =
      Section(lines, "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)", "Grenzlastnachweis bei");
  EXPECT_NEAR(30.00 / 48.10, 0.624, 0.0005);
  EXPECT_TRUE(Contains(limit, "N\xCE\\Ed,inf\xCEr = 48.10 kN/m  >  N\xCE\\lim,d\xCEr = 30.00 kN/m")) << Dump(limit);
  EXPECT_TRUE(Contains(limit, "Ausnutzung U = 0.624 < 1")) << Dump(limit);
  EXPECT_TRUE(Contains(limit, "Nachweis erbracht")) << Dump(limit);
  std::vector<std::string> reasons;
  for (const std::string& l : Unfolded(Closing_Lines(lines)))
    if (l.rfind("Grund: ", 0) == 0) reasons.push_back(l);
  EXPECT_EQ(reasons, std::vector<std::string>{"Grund: Knicksicherheitsnachweis bei z = 1.00 m nicht erf\x81llt"})
      << Dump(lines);
}

// A check that fails only in a design situation whose printing is switched off (the print-control
// sheet's "außergewöhnlich") is named as the same wall with the situation printed names it, each
// where it fails most, and a block of its own shows it there in that situation: W3 (German annex,
// d = 0.30 m) with an accidental head moment M of 10 and 14 kNm/m, and of 10 kNm/m on d = 0.24 m.
// At the head N_Ed = −60.00 kN/m (the accidental situation, γ = 1.0: EN 1990, 6.4.3.3 (6.11b)), e
// = M/60: 0.167 and 0.233 m beyond d/2 (Φ = 1 − 2e/d ≤ 0, EN 1996-1-1, 6.1.2.2 (6.4); A_c ≤ 0,
// DIN EN 1996-1-1/NA, NCI zu 6.2; Φ_m = −0.024 · λ, NA.G): compression, plate shear and buckling
// refused, named at z = −0.50 m (the persistent situation holds).
TEST_F(CalculatedClosingReason, FailuresOfASituationNotPrintedAreNamedAsWhereItIsPrinted) {
  struct Case {
    double M, d;
  };
  for (const Case c : {Case{10.0, 30.0}, Case{14.0, 30.0}, Case{10.0, 24.0}}) {
    SCOPED_TRACE("M = " + std::to_string(c.M) + ", d = " + std::to_string(c.d));
    std::vector<std::string> reasons[2], lines[2];
    for (const int shown : {1, 0}) {
      Kellerwand* w = Sample("W3");
      ASSERT_NE(w, nullptr);
      w->Wanddicke = c.d;
      w->Lasten.WandlastAnzahl = 2;
      Wandlast& anprall = w->Lasten.Wandlast[1];
      anprall = Wandlast{};
      std::snprintf(anprall.name, sizeof anprall.name, "%s", "Anprall");
      anprall.art = 4;
      anprall.M = c.M;
      All_Print_Options(w);
      w->Druck.Druck_Situation_Aussergewoehnlich = shown;
      lines[shown] = Report_Lines(w);
      for (const std::string& l : Unfolded(Closing_Lines(lines[shown])))
        if (l.rfind("Grund: ", 0) == 0) reasons[shown].push_back(l);
    }
    // (the same reasons; the first the one the check points print first where they print it, else
    // the calculation's governing one)
    std::sort(reasons[0].begin(), reasons[0].end());
    std::sort(reasons[1].begin(), reasons[1].end());
    EXPECT_EQ(reasons[0], reasons[1]) << Dump(lines[0]);
    ASSERT_EQ(reasons[1].size(), 3u) << Dump(reasons[1]);
    for (const std::string& r : reasons[1]) EXPECT_NE(r.find(" bei z = -0.50 m nicht"), std::string::npos) << r;
    // Not printed, the accidental situation's refusals stand in one block at the head.
    const std::vector<std::string> block =
        Section(lines[0], "Ma\xE1gebender Nachweis bei z = -0.50 m (nicht erf\x81llt)", "Ma\xE1gebender Nachweis bei");
    EXPECT_TRUE(Contains(block, "au\xE1" "ergew\x94hnliche Bemessungssituation")) << Dump(lines[0]);
    const auto count = [](const std::vector<std::string>& ls, const std::string& text) {
      return std::count_if(ls.begin(), ls.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count(block, "Nachweis kann nicht erbracht werden"), 3) << Dump(block);
    EXPECT_EQ(count(lines[0], "Ma\xE1gebender Nachweis bei z = -0.50 m"), 1) << Dump(lines[0]);
  }
}

}  // namespace
