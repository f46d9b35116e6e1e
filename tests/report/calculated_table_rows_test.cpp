// The rows of the result tables by depth, end to end: a split of the beam has two points at one
// depth, one on each side, and its forces are one: the tables print it once. Several of the
// run's inserted levels may lie at one depth: on a wall held at head and foot the split d/100
// below the head, and the ground level (and the print control's "bei z" at z = 0) 0.30 m below
// it on a wall 30 cm thick. Such a depth is one level and prints once, in every table. A
// thinner upper wall's step is a node whose sides differ (the thickness, and the moment of the
// upper wall's offset axis): its two sides keep their rows in every table, also where the step
// lies at such a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "earth_depth_rows.h"
#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

class CalculatedTableRows : public CalculatedReportTest {
 protected:
  // The tables by depth after the earth-pressure summary: the results.
  static std::vector<PrintedDepthTable> Result_Tables(const std::vector<std::string>& lines) {
    const std::vector<PrintedDepthTable> tables = Printed_Depth_Tables(lines);
    std::size_t last = 0;
    for (std::size_t k = 0; k < tables.size(); ++k)
      if (Earth_Summary_Table(tables[k])) last = k + 1;
    return {tables.begin() + static_cast<std::ptrdiff_t>(last), tables.end()};
  }
  // The numbers of the rows printed at depth `z` in the first table by depth whose title holds
  // `title`, in their order.
  static std::vector<std::vector<double>> Rows_At(const std::vector<std::string>& lines, const std::string& title,
                                                  const std::string& z) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(title) == std::string::npos) continue;
      std::size_t k = i + 1;
      if (k + 1 >= lines.size() || Earth_Rows_First_Word(lines[k]) != "z" ||
          Earth_Rows_First_Word(lines[k + 1]) != "m")
        continue;  // (the title elsewhere: no table follows)
      std::vector<std::vector<double>> rows;
      for (k += 2; k < lines.size(); ++k) {
        const std::string first = Earth_Rows_First_Word(lines[k]);
        char* end = nullptr;
        std::strtod(first.c_str(), &end);
        if (first.empty() || end == nullptr || *end != '\0') break;
        if (first == z) rows.push_back(Numbers(lines[k]));
      }
      return rows;
    }
    return {};
  }
};

// Walls held at head and foot with the ground d/100 below the head, every print option: the
// split at d/100, the ground level and "bei z = 0" are three inserted levels at one depth. Each
// result table (the design values, the reinforcement and shear table, the crack and the stress
// check's values and tables and the reinforcement's summary of a concrete wall; the design
// values, the compression and the shear check, the rare combination's values, the planned
// eccentricities and the limit load's values of a masonry wall) prints the ground's row "0.00"
// once.
//
// Its values by hand: above the ground the wall carries no lateral load, so the shear force is
// the head's reaction all the way down and the moment at the ground M = V · a (the head hinged,
// M = 0 there, as the tables print). The normal force is the ceiling's V_G and the wall's own
// weight above the ground, γ · d · a, both permanent, with γ_G = 1.35 for the least (most
// compressive) and 1.0 for the greatest value (DIN 1055-100, Table A.3; EN 1990, Table A1.2(B)
// with its German annex):
//   W1 (DIN 1045-1): 35 + 25 · 0.30 · 0.30 = 37.25 kN/m: min N = −1.35 · 37.25 = −50.29,
//     max N = −37.25;
//   W2 (EN 1992-1-1, d = 25 cm, the ground made 0.25 m below the head): 45 + 25 · 0.25 · 0.25 =
//     46.5625 kN/m: min N = −62.86, max N = −46.56;
//   W3 (EN 1996-1-1, masonry 18 kN/m³, the ground made 0.30 m below the head): 60 + 18 · 0.30 ·
//     0.30 = 61.62 kN/m: min N = −83.19, max N = −61.62.
// (These depths printed the row twice, both alike, in each of these tables: the levels were
// taken one by one, bit for bit, and a depth that was three of them counted as none.)
TEST_F(CalculatedTableRows, GroundAtTheSplitBelowTheHeadPrintsOnce) {
  struct Case {
    const char* sample;
    double a;             // ground below the head, m (= d/100)
    double min_N, max_N;  // design values at the ground, by hand (kN/m)
    std::size_t tables;   // the result tables by depth the wall prints
  };
  const Case cases[] = {
      {"W1", 0.30, -50.29, -37.25, 8},
      {"W2", 0.25, -62.86, -46.56, 8},
      {"W3", 0.30, -83.19, -61.62, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Zweiseitig);
    ASSERT_NEAR(w->Wanddicke / 100.0, c.a, 1e-12);
    All_Print_Options(w);
    w->Freihoehe = c.a;
    w->Druck.Druck_Z = 0.0;
    const std::vector<std::string> lines = Report_Lines(w);
    const std::vector<PrintedDepthTable> tables = Result_Tables(lines);
    EXPECT_EQ(tables.size(), c.tables) << Dump(lines);
    for (const PrintedDepthTable& t : tables)
      EXPECT_EQ(std::count(t.z.begin(), t.z.end(), "0.00"), 1) << t.title;

    // min N, min V, min M, max N, max V, max M at the ground.
    const std::vector<std::vector<double>> row = Rows_At(lines, "extremale Bemessungsgr", "0.00");
    ASSERT_EQ(row.size(), 1u) << Dump(lines);
    ASSERT_EQ(row[0].size(), 7u);
    EXPECT_NEAR(row[0][1], c.min_N, 0.0051);
    EXPECT_NEAR(row[0][4], c.max_N, 0.0051);
    // M = V · a of the same extreme: V printed to 0.01 (± 0.005 · a) and M rounded (± 0.005).
    EXPECT_NEAR(row[0][3], row[0][2] * c.a, 0.005 * c.a + 0.0051);
    EXPECT_NEAR(row[0][6], row[0][5] * c.a, 0.005 * c.a + 0.0051);
    for (const std::string& f : Earth_Depth_Row_Faults(*w, lines)) ADD_FAILURE() << f;
  }
}

// W3 (EN 1996-1-1, d = 30 cm, f_k = 5.0 MN/m², f_d = 0.85 · 5.0 / 1.5 = 2.833 MN/m²) with a thinner
// upper wall d_v = 17.5 cm down to 0.175 m below the head, the ground there too: the step lies at
// the split d_v/100, the ground level and "bei z = 0". The step's two sides keep their rows in
// every result table ("0.00" twice), the upper wall's first: in the compression check N_Rd = Φ ·
// t · f_d (EN 1996-1-1, 6.1.2.1 (6.2)) with t = d_v = 0.175 m above the step, t · f_d = 495.8
// kN/m, and t = d = 0.30 m below it, 850.0 kN/m; Φ printed to 0.001 (± 0.0005 · t · f_d). The
// shear check's resistance differs by side as well: its rows both stand.
TEST_F(CalculatedTableRows, StepAtTheGroundKeepsBothSides) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  All_Print_Options(w);
  w->Freihoehe = 0.175;
  w->VerblenderHoehe = 2.325;
  w->VerblenderDicke = 17.5;
  w->Druck.Druck_Z = 0.0;
  const std::vector<std::string> lines = Report_Lines(w);
  const std::vector<PrintedDepthTable> tables = Result_Tables(lines);
  EXPECT_EQ(tables.size(), 6u) << Dump(lines);
  for (const PrintedDepthTable& t : tables)
    EXPECT_EQ(std::count(t.z.begin(), t.z.end(), "0.00"), 2) << t.title;

  // z, U, N_Ed, M_Ed, e_d, Φ, N_Rd
  const std::vector<std::vector<double>> druck =
      Rows_At(lines, "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung", "0.00");
  ASSERT_EQ(druck.size(), 2u) << Dump(lines);
  const double f_d = 0.85 * 5.0 / 1.5 * 1000.0;  // kN/m²
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "above the step" : "below the step");
    ASSERT_EQ(druck[k].size(), 7u);
    const double t = k == 0 ? 0.175 : 0.30;
    EXPECT_NEAR(std::fabs(druck[k][6]), druck[k][5] * t * f_d, 0.0005 * t * f_d + 0.0051);
  }
  // z, U, N_Ed, M_Ed, e_d, V_Ed, f_vk, V_Rd: one shear force, two resistances.
  const std::vector<std::vector<double>> schub = Rows_At(lines, "Nachweis f\x81r Schubbeanspruchung", "0.00");
  ASSERT_EQ(schub.size(), 2u) << Dump(lines);
  ASSERT_EQ(schub[0].size(), 8u);
  ASSERT_EQ(schub[1].size(), 8u);
  EXPECT_EQ(schub[0][5], schub[1][5]);
  EXPECT_NE(schub[0][7], schub[1][7]);
}

}  // namespace
