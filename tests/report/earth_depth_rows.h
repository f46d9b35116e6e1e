// Every depth of the earth-pressure summary keeps its row in the result tables: a test check
// shared by the wall matrix and the close-depth walls. The summary ("ständig / veränderlich
// wirkender resultierender Erddruck") lists the ends of the bands that load the beam; each depth
// it prints (a band of at least 0.5 mm, as its table prints) is a point of the beam's results, and
// every table by depth after the summary (the design values, the reinforcement, shear, crack,
// stress and masonry tables) holds a row there.
//
// One point, one printed depth: each depth the summary prints stands with the same text in every
// result table. (The result tables once printed a point's depth kept to the millimetre, then to
// the centimetre, while the earth tables printed it to the centimetre at once: a depth within
// half a millimetre of a half centimetre read 0.01 m apart in the two, the corner of a strip at
// 1.2 · tan 32.5° = 0.76448 m as 0.76 in the summary and 0.77 below.)
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "earth/pressure_rows.h"
#include "wall/kellerwand.h"

namespace report_test {

// The first word of a line, without the mark-up's codes (0xCE and the byte after it: "\xCErz" is
// "z") where the lines are the mark-up's own.
inline std::string Earth_Rows_First_Word(const std::string& line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\xCE') {
      ++i;
      continue;
    }
    plain += line[i];
  }
  std::istringstream words(plain);
  std::string first;
  words >> first;
  return first;
}

// A table by depth as printed: its title (the line above its head row), then the depth of each
// of its rows as the row prints it. Its head row opens with "z", its unit row with "m", its rows
// with a number.
struct PrintedDepthTable {
  std::string title;
  std::vector<std::string> z;
};
inline std::vector<PrintedDepthTable> Printed_Depth_Tables(const std::vector<std::string>& lines) {
  std::vector<PrintedDepthTable> tables;
  bool in = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string first = Earth_Rows_First_Word(lines[i]);
    const std::string above = i > 0 ? Earth_Rows_First_Word(lines[i - 1]) : "";
    if (first == "m" && above == "z") {
      tables.push_back({i >= 2 ? lines[i - 2] : "", {}});
      in = true;
      continue;
    }
    char* end = nullptr;
    std::strtod(first.c_str(), &end);
    if (in && !first.empty() && end != nullptr && *end == '\0') {
      tables.back().z.push_back(first);
      continue;
    }
    in = false;
  }
  return tables;
}

// A table of the earth-pressure summary: its title names the resultant earth pressure.
inline bool Earth_Summary_Table(const PrintedDepthTable& t) {
  return t.title.find("resultierender Erddruck") != std::string::npos ||
         t.title.find("einschl. Verdichtungserddruck") != std::string::npos;
}

// The faults of a computed wall's printed report `lines`: an earth-summary depth without a result
// point at it, or a result table without a row of the summary's text of it. `checked` counts
// the depths looked at (0: the report had nothing to check).
inline std::vector<std::string> Earth_Depth_Row_Faults(const Kellerwand& w, const std::vector<std::string>& lines,
                                                       int* checked = nullptr) {
  std::vector<std::string> faults;
  if (checked != nullptr) *checked = 0;
  const KellerwandErgebnisse& r = w.Ergebnisse;
  if (r.n_punkte < 1 || r.punkt_z == nullptr) return faults;
  // The summary's tables, then the result tables after the last of them.
  const std::vector<PrintedDepthTable> tables = Printed_Depth_Tables(lines);
  int last_summary = -1;
  for (std::size_t k = 0; k < tables.size(); ++k)
    if (Earth_Summary_Table(tables[k])) last_summary = static_cast<int>(k);
  if (last_summary < 0) return faults;

  // The band ends below the wall head (the summary's depths count from the ground, a below the
  // head), of the bands the summary prints (0.5 mm high at least): each has a result point
  // within 5/9 mm (the points' depths are kept to the millimetre, rounded up from 4/9 of it).
  const double a = w.Freihoehe, h = w.Wandhoehe;
  std::set<double> depths;
  for (const auto& [bands, n] : {std::pair{r.staendig, r.n_staendig}, std::pair{r.veraenderlich, r.n_veraenderlich}})
    for (int i = 0; bands != nullptr && i < n; ++i) {
      if (!(bands[i].z_unten - bands[i].z_oben >= 0.0005)) continue;
      for (const double z : {bands[i].z_oben, bands[i].z_unten})
        if (z >= -a - 1e-9 && z <= h - a + 1e-9) depths.insert(z);
    }
  for (const double z : depths) {
    if (checked != nullptr) ++*checked;
    bool point = false;
    for (int p = 0; p < r.n_punkte; ++p) point = point || std::fabs(r.punkt_z[p] - a - z) <= 0.001 * 5.0 / 9.0 + 1e-9;
    if (!point) {
      char at[64];
      std::snprintf(at, sizeof at, "%.5f m", z);
      faults.push_back(std::string("no result point at the earth-pressure summary's depth z = ") + at);
    }
  }
  // Each depth the summary prints, with its text, in every result table.
  std::set<std::string> printed;
  for (const PrintedDepthTable& t : tables)
    if (Earth_Summary_Table(t)) printed.insert(t.z.begin(), t.z.end());
  for (const std::string& z : printed)
    for (std::size_t k = static_cast<std::size_t>(last_summary) + 1; k < tables.size(); ++k)
      if (std::find(tables[k].z.begin(), tables[k].z.end(), z) == tables[k].z.end())
        faults.push_back("no row \"" + z + "\" (a depth the earth-pressure summary prints) in the table \"" +
                         tables[k].title + "\"");
  return faults;
}

}  // namespace report_test
