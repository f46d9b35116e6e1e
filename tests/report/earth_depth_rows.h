// Every depth of the earth-pressure summary keeps its row in the result tables: a test check
// shared by the wall matrix and the close-depth walls. The summary ("ständig / veränderlich
// wirkender resultierender Erddruck") lists the ends of the bands that load the beam; each depth
// it prints (a band of at least 0.5 mm, as its table prints) is a point of the beam's results, and
// every table by depth after the summary (the design values, the reinforcement, shear, crack,
// stress and masonry tables) holds a row there.
//
// The result tables print a point's depth kept to the millimetre, then to the centimetre; the
// earth tables print the depth to the centimetre at once. A depth within half a millimetre of a
// half centimetre may so read 0.01 m apart in the two (1.2250 as 1.23 in the summary and as 1.22
// below); the row of the point at that depth is the row of the depth. So the check takes the
// depths from the wall's results: the point within 5/9 mm of each band end (its depth as kept),
// and its depth as the result tables print it.
#pragma once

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

// The depth printed at two decimals, as a number.
inline double Earth_Rows_Printed(double z) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", z);
  return std::strtod(text, nullptr);
}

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

// The faults of a computed wall's printed report `lines`: an earth-summary depth without a result
// point at it, or a result table without a row at it. `checked` counts the
// depths looked at (0: the report had nothing to check).
inline std::vector<std::string> Earth_Depth_Row_Faults(const Kellerwand& w, const std::vector<std::string>& lines,
                                                       int* checked = nullptr) {
  std::vector<std::string> faults;
  if (checked != nullptr) *checked = 0;
  const KellerwandErgebnisse& r = w.Ergebnisse;
  if (r.n_punkte < 1 || r.punkt_z == nullptr) return faults;
  // The tables by depth: a head row opening with "z", a unit row opening with "m"; their rows
  // open with a number. The summary's tables are those whose title names the resultant earth
  // pressure; the result tables follow the last of them.
  struct Table {
    std::string title;
    std::vector<double> z;
  };
  std::vector<Table> tables;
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
    const double z = std::strtod(first.c_str(), &end);
    if (in && !first.empty() && end != nullptr && *end == '\0') {
      tables.back().z.push_back(z);
      continue;
    }
    in = false;
  }
  int last_summary = -1;
  for (std::size_t k = 0; k < tables.size(); ++k)
    if (tables[k].title.find("resultierender Erddruck") != std::string::npos ||
        tables[k].title.find("einschl. Verdichtungserddruck") != std::string::npos)
      last_summary = static_cast<int>(k);
  if (last_summary < 0) return faults;

  // The band ends below the wall head (the summary's depths count from the ground, a below the
  // head), of the bands the summary prints (0.5 mm high at least).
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
    // The result points within 5/9 mm (their depths are kept to the millimetre, rounded up from
    // 4/9 of it) and the depths the tables may print for them.
    std::vector<double> printed{Earth_Rows_Printed(z)};
    bool point = false;
    for (int p = 0; p < r.n_punkte; ++p)
      if (std::fabs(r.punkt_z[p] - a - z) <= 0.001 * 5.0 / 9.0 + 1e-9) {
        point = true;
        printed.push_back(Earth_Rows_Printed(r.punkt_z[p] - a));
      }
    char at[64];
    std::snprintf(at, sizeof at, "%.5f m", z);
    if (!point) {
      faults.push_back(std::string("no result point at the earth-pressure summary's depth z = ") + at);
      continue;
    }
    for (std::size_t k = static_cast<std::size_t>(last_summary) + 1; k < tables.size(); ++k) {
      bool row = false;
      for (const double t : tables[k].z)
        for (const double p : printed) row = row || std::fabs(t - p) < 0.001;
      if (!row)
        faults.push_back(std::string("no row at the earth-pressure summary's depth z = ") + at + " (printed " +
                         std::to_string(printed[0]).substr(0, 5) + ") in the table \"" + tables[k].title + "\"");
    }
  }
  return faults;
}

}  // namespace report_test
