// The report's words as a reader follows them: a legend's word names one set of values wherever
// it stands, and a closing states every check it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand.h"

namespace {

using namespace report_test;

class ReportWords : public CalculatedReportTest {};

// The values of one column of a table: its head's symbol and its cells, row by row.
struct Column {
  std::string table;  // the table's head line
  std::vector<std::string> cells;
};

// What each explanation of the legends under the tables by depth names: per explanation, the
// columns its symbols head (a table's head line "   z   A_si ...", its unit line, its rows, then
// its legend of items "symbols: explanation" apart by ",  ").
std::map<std::string, std::vector<Column>> Named_Columns(const std::vector<std::string>& lines) {
  std::map<std::string, std::vector<Column>> named;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // (a head's "min a_sb" is one column's symbol)
    std::vector<std::string> head;
    for (const std::string& t : Words(lines[i]))
      if (!head.empty() && head.back() == "min")
        head.back() += " " + t;
      else
        head.push_back(t);
    if (head.size() < 3 || head[0] != "z" || Words(lines[i + 1]).empty() || Words(lines[i + 1])[0] != "m") continue;
    std::vector<std::vector<std::string>> rows;
    std::size_t k = i + 2;
    for (; k < lines.size() && Numbers(lines[k]).size() >= head.size() / 2; ++k) rows.push_back(Words(lines[k]));
    for (; k < lines.size() && lines[k].find(": ") != std::string::npos; ++k) {
      std::string line = lines[k];
      for (std::size_t at = 0; at < line.size();) {
        const std::size_t gap = line.find(",  ", at);
        const std::string item = line.substr(at, gap == std::string::npos ? std::string::npos : gap - at);
        at = gap == std::string::npos ? line.size() : gap + 3;
        const std::size_t colon = item.find(": ");
        if (colon == std::string::npos) continue;
        std::string explanation = item.substr(colon + 2);
        while (!explanation.empty() && (explanation.back() == ',' || explanation.back() == ' ')) explanation.pop_back();
        std::istringstream symbols(item.substr(0, colon));
        int slot = 0;
        for (std::string s; std::getline(symbols, s, ','); ++slot) {
          s = s.substr(s.find_first_not_of(' '));
          // (the first column is the depth z, which the legends' "z: innerer Hebelarm" does not name)
          for (std::size_t c = 1; c < head.size(); ++c) {
            if (head[c] != s) continue;
            Column col{lines[i], {}};
            for (const auto& r : rows) col.cells.push_back(c < r.size() ? r[c] : "");
            named[explanation + " #" + std::to_string(slot)].push_back(col);
            break;
          }
        }
      }
    }
    i = k - 1;
  }
  return named;
}

// One word, one number: a legend's explanation ("Gesamtbewehrung") that heads a column in more
// than one table names the same values in each (the bending design's 2.25 cm²/m, the crack
// check's 9.59 and the stress check's 2.25 cannot all be "the total reinforcement"). The samples
// with every print option: their bending, shear, crack and stress tables with legends.
TEST_F(ReportWords, ALegendsWordNamesOneSetOfValues) {
  for (const char* sample : {"W1", "W2"}) {
    SCOPED_TRACE(sample);
    Kellerwand* w = Sample(sample);
    ASSERT_NE(w, nullptr);
    All_Print_Options(w);
    const std::vector<std::string> lines = Report_Lines(w);
    const auto named = Named_Columns(lines);
    int compared = 0;
    for (const auto& [explanation, columns] : named) {
      for (const Column& c : columns) {
        ++compared;
        EXPECT_EQ(c.cells, columns.front().cells)
            << "\"" << explanation << "\" names different values in the tables headed\n  " << columns.front().table
            << "\n  " << c.table << "\n(first cells " << columns.front().cells.front() << " and " << c.cells.front()
            << ")";
      }
    }
    // The bending, crack and stress tables' reinforcement columns were among those read.
    EXPECT_GE(compared, 20) << Dumped(lines);
  }
}

// A closing states the serviceability check whenever it was made: W3 under a head load of
// 40 kN/m fails its stability, and its planned eccentricities hold (their largest U_k stands in the
// check's lines); the closing names that utilisation beside the failed stability.
TEST_F(ReportWords, AFailedStabilityKeepsTheServiceabilityLine) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].V = 40.0;
  const std::vector<std::string> lines = Unfolded(Report_Lines(w));
  const MwZusammenfassung& m = w->Ergebnisse.mw;
  ASSERT_TRUE(m.flags & KW_MW_GZG);
  ASSERT_FALSE(m.flags & KW_MW_FEHLER_GZG);
  ASSERT_TRUE(Contains(lines, "Standsicherheit   ╬_nicht╬r╬H   gewährleistet"_zev)) << Dumped(lines);
  char largest[96];
  std::snprintf(largest, sizeof largest, "Gebrauchstauglichkeit: maximale Ausnutzung U = %.3f", m.U_gzg);
  EXPECT_TRUE(Contains(lines, largest)) << largest << "\n" << Dumped(lines);
  EXPECT_TRUE(Contains(lines, "s. Nachweis der planmäßigen Exzentrizitäten bei z = "_zev)) << Dumped(lines);
}

// A line of the report as a reader reads it: without its indent, the heading's bold mark and
// trailing blanks.
std::string Read_Line(std::string l) {
  l.erase(0, l.find_first_not_of(' '));
  if (l.rfind("\xCEH", 0) == 0) l.erase(0, 2);
  return l.substr(0, l.find_last_not_of(' ') + 1);
}

// A wall without soil in use (no layers, or a backfill lower than 0.10 m) counts every depth
// from its head: no word places a depth or a point by the ground ("ab GOK") or the backfill
// ("in Mitte der Anschütthöhe"), and the limit-load check's point of the middle is named by what
// it is, as the buckling check names it. A wall with soil keeps its words. The points by hand
// (the run's check points, the buckling and limit-load point without soil: a wall held at both
// ends at its middle H/2, a cantilever at its foot H; with soil the middle of the backfill,
// (H + a)/2 below the head):
//   W1 (concrete, H = 2.75 m), free height a = 2.70 m (backfill 0.05 m): head 0.00 m, foot
//     2.75 m, where the compression is largest without earth pressure: |N_Ed| = 1.35 (35 kN/m +
//     25 kN/m³ · 0.30 m · 2.75 m) = 1.35 · 55.625 = 75.09 kN/m (EN 1990, 6.4.3.2: γ_G = 1.35);
//     the same without any layer;
//   W3 (masonry, H = 2.50 m), backfill 0 or 0.05 m: the middle at 1.25 m; as a cantilever at
//     its foot, 2.50 m;
//   as given (with soil): W1 a = 0.30 m, head −0.30 m, foot 2.75 − 0.30 = 2.45 m "ab GOK"; W3
//     a = 0.50 m, the middle of the backfill (2.50 + 0.50)/2 − 0.50 = 1.00 m below the ground;
//     W1 backfilled to its head (a = 0): head 0.00 m, foot 2.75 m, both "ab GOK".
TEST_F(ReportWords, AWallWithoutSoilNamesNoGround) {
  struct Case {
    const char* sample;
    double backfill;  // h_c = H − a (m), < 0: as given
    bool layers;      // the soil layers kept (else none entered)
    bool every_option;
    bool cantilever;
    bool soil;                       // soil in use
    std::vector<std::string> lines;  // lines the report holds, as read
  };
  const Case cases[] = {
      {"W1", 0.05, true, true, false, false,
       {"|N\xCE\\Ed\xCEr| = 75.09 kN/m: gr\x94\xE1te Druckkraft bei z = 2.75 m", "Nachweise am Wandkopf (z = 0.00 m)",
        "Nachweise am Wandfu\xE1 (z = 2.75 m)"}},
      {"W1", 0.05, true, false, false, false,
       {"Nachweise am Wandkopf (z = 0.00 m)", "Nachweise am Wandfu\xE1 (z = 2.75 m)"}},
      {"W1", -1.0, false, true, false, false,
       {"keine Ansch\x81ttung (kein Boden angegeben)", "Nachweise am Wandfu\xE1 (z = 2.75 m)"}},
      // (W4 is W1 with the fire check: its largest utilisation and the closing's depth)
      {"W4", 0.05, true, true, false, false, {"Nachweise am Wandfu\xE1 (z = 2.75 m)"}},
      {"W3", 0.0, true, true, false, false,
       {"Grenzlastnachweis in Wandmitte (z = 1.25 m)", "Knicksicherheitsnachweis in Wandmitte (z = 1.25 m)",
        "s. Grenzlastnachweis in Wandmitte (z = 1.25 m)"}},
      {"W3", 0.05, true, false, false, false, {"Grenzlastnachweis in Wandmitte (z = 1.25 m)"}},
      {"W3", 0.0, true, true, true, false,
       {"Grenzlastnachweis am Wandfu\xE1 (z = 2.50 m)", "Knicksicherheitsnachweis am Wandfu\xE1 (z = 2.50 m)"}},
      {"W1", -1.0, true, false, false, true,
       {"Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise am Wandfu\xE1 (z = 2.45 m ab GOK)"}},
      // (backfilled to the head: the ground level is the head's, and the depths still count from it)
      {"W1", 2.75, true, false, false, true,
       {"Nachweise am Wandkopf (z = 0.00 m ab GOK)", "Nachweise am Wandfu\xE1 (z = 2.75 m ab GOK)"}},
      {"W3", -1.0, true, false, false, true,
       {"Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)",
        "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + (c.backfill < 0.0 ? std::string(" as given") : ", backfill " + std::to_string(c.backfill)) +
                 (c.layers ? "" : ", no layers") + (c.every_option ? ", every print option" : "") +
                 (c.cantilever ? ", cantilever" : ""));
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    if (c.backfill >= 0.0) w->Freihoehe = w->Wandhoehe - c.backfill;
    if (!c.layers) w->Schichtanzahl = 0;
    if (c.cantilever) w->Zweiseitig = 0;
    if (c.every_option) All_Print_Options(w);
    std::vector<std::string> lines;
    for (const std::string& l : Unfolded(Report_Lines(w))) lines.push_back(Read_Line(l));
    for (const std::string& l : c.lines)
      EXPECT_TRUE(std::find(lines.begin(), lines.end(), l) != lines.end()) << "no line \"" << l << "\"\n" << Dumped(lines);
    const std::vector<std::string> ground = Ground_Words(lines);
    if (c.soil) {
      EXPECT_FALSE(ground.empty()) << Dumped(lines);
    } else {
      EXPECT_TRUE(ground.empty()) << "without soil in use:\n" << Dumped(ground);
    }
  }
}

}  // namespace
