// The report's words as a reader follows them: a legend's word names one set of values wherever
// it stands, and a closing states every check it made.
#include <gtest/gtest.h>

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

}  // namespace
