// One measure of depth in the report of a wall, end to end. The report counts its depths from
// the ground level when the wall has soil in use, and from the wall head when it has none: a
// backfill lower than 0.10 m is no backfill, and the wall is computed without soil even where
// its layers are given. Every depth the report names (the check points' headings, the tables
// by depth, the diagrams' depth axes, the closing) must then count from the same level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "wallcalc/wall_run.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

// A depth as the report prints it (m, two decimals).
std::string Depth_Text(double z) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", z);
  return t;
}

// A table by depth, as printed: a head row that opens with "z", a unit row that opens with "m"
// and rows that open with a depth. `title` is the line above its head row; `rows` its rows' words.
struct DepthTable {
  std::string title;
  std::vector<std::vector<std::string>> rows;
};
std::vector<DepthTable> Depth_Tables(const std::vector<std::string>& markup_lines) {
  std::vector<std::string> lines;
  for (const std::string& l : markup_lines) lines.push_back(ZEV_Printed_Cells(l));
  std::vector<DepthTable> out;
  bool in = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (i >= 1 && !w.empty() && w[0] == "m") {
      const std::vector<std::string> head = Words(lines[i - 1]);
      in = !head.empty() && head[0] == "z";
      if (in) out.push_back({i >= 2 ? lines[i - 2] : "", {}});
      continue;
    }
    if (!in) continue;
    char* end = nullptr;
    if (w.empty() || (std::strtod(w[0].c_str(), &end), *end != '\0')) {
      in = false;
      continue;
    }
    out.back().rows.push_back(w);
  }
  return out;
}

// A table of the backfill (the earth and water pressure): it runs from the ground level down.
bool Backfill_Table(const DepthTable& t) {
  for (const char* name : {"Erddruck", "Erdruhedruck", "Wasserdruck"})
    if (t.title.find(name) != std::string::npos) return true;
  return false;
}

// The depth a heading of a check names ("... (z = 0.05 m ...", "... bei z = -0.15 m ..."); false
// for a line that is no heading (bold) or names no depth.
bool Heading_Depth(const std::string& l, std::string* z) {
  static const std::regex depth("(?:\\(z = |bei z = )(-?[0-9]+\\.[0-9]+) m");
  std::smatch m;
  if (l.find("\xCEH") > 1 || !std::regex_search(l, m, depth)) return false;
  *z = m[1];
  return true;
}

// The depth of the first heading that holds `text` (a heading "... am Wandkopf (z = ..."), ""
// when none does.
std::string Depth_Of_Heading(const std::vector<std::string>& lines, const std::string& text) {
  std::string z;
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos && Heading_Depth(l, &z)) return z;
  return "";
}

// Whether a check `name` stands at depth `z`: under a heading of that depth, before the next
// heading that names a depth (the heading's own line counts: "Knicksicherheitsnachweis in ...").
bool Check_At(const std::vector<std::string>& lines, const std::string& name, const std::string& z) {
  bool in = false;
  for (const std::string& l : lines) {
    std::string d;
    if (Heading_Depth(l, &d)) in = d == z;
    if (in && l.find(name) != std::string::npos) return true;
  }
  return false;
}

// The depth axes of the results' diagrams (`markup`, the report's mark-up): each diagram draws the
// wall's height H to 4 cm along its axis, a line of its own from the head to the foot, the
// longest vertical line of the diagram; the axis's ends read as depths (m) in the drawing's own
// measure (y = z · 4 cm / H). The sketch of the head (1:60) draws these walls taller.
struct Axis {
  double top, foot;
};
std::vector<Axis> Diagram_Axes(const std::string& markup, double H) {
  std::vector<Axis> out;
  std::istringstream in(markup);
  bool diagram = false;
  double y1 = 0.0, y2 = 0.0;
  const auto close = [&] {
    if (diagram && std::fabs(std::fabs(y2 - y1) - 4.0) < 1e-3)
      out.push_back({std::min(y1, y2) * H / 4.0, std::max(y1, y2) * H / 4.0});
    y1 = y2 = 0.0;
  };
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l[0] == '#') {
      close();
      diagram = l.rfind("#SHOWGRAFIC", 0) == 0;
      continue;
    }
    double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
    if (!diagram || l.rfind(" 1 ", 0) != 0 || std::sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &xa, &ya, &xb, &yb) != 4)
      continue;
    if (xa == xb && std::fabs(yb - ya) > std::fabs(y2 - y1)) y1 = ya, y2 = yb;
  }
  close();
  return out;
}

class CalculatedGroundLevel : public CalculatedReportTest {};

// W1 (concrete, H = 2.75 m, two layers, water 1.60 m below the ground) and W3 (masonry, H =
// 2.50 m, one layer), with their own print options and with every print option, the free height
// a = H − h_c raised so that the backfill h_c is:
//   0, 0.05 and 0.0999 m: no soil in use (h_c < 0.10 m). Every depth counts from the head:
//     head 0.00, foot H (W1 2.75, W3 2.50);
//   0.10 and 0.15 m: soil in use. Every depth counts from the ground: head −a (W1 −2.65 and
//     −2.60, W3 −2.40 and −2.35), foot H − a = h_c (0.10, 0.15); the earth-pressure tables run
//     from the ground, 0.00, to the foot.
// The heading of the check at the head and the first row of every table of the results read the
// head's depth; the heading at the foot and the last row of every table read the foot's; the
// axis of every diagram runs from the one to the other. The closing's "bei z = …" is the depth
// of a heading under which the check it names stands (before: W3 with h_c = 0.05 m was checked
// at the head "(z = 0.00 m)" and the foot "(z = 2.50 m)", but the closing sent the reader to the
// compression check "bei z = 0.05 m" and the eccentricity "bei z = -2.45 m", depths no heading
// prints, and W1's tables ran from −2.70 to 0.05 m). W1's largest compression "|NEd| = …:
// größte Druckkraft bei z = …" is a row of the design table at that depth with min N = −|NEd|.
// The words say which level the depths count from: "ab GOK" and the middle of the backfill only
// where the run had soil in use (the run's own record says where), none of them below 0.10 m.
// Without soil the free height enters nothing but the lines that name the backfill's height:
// the reports of the three backfills below 0.10 m are otherwise the same. There the governing
// depths are the foot's, by hand (no earth pressure, no moment: N grows down the wall):
//   W1: |N_Ed| = 1.35 (35 + 25 kN/m³ · 0.30 m · 2.75 m) = 1.35 · 55.625 = 75.09 kN/m at z = 2.75 m;
//   W3: N_Ed = 1.35 (60 + 18 kN/m³ · 0.30 m · 2.50 m) = 1.35 · 73.50 = 99.22 kN/m at z = 2.50 m,
//     N_Rd = Φ f_d A = 0.900 · (0.85 · 5.0 / 1.5) MN/m² · 0.30 m² = 765.0 kN/m (EN 1996-1-1,
//     6.1.2.1 (2)), U = 0.130, the largest: the closing names the compression check at 2.50 m.
TEST_F(CalculatedGroundLevel, EveryDepthCountsFromOneLevel) {
  struct Wall {
    const char* name;
    double H;
    const char* head;  // the heading of the check point at the head, up to its depth
    const char* foot;
    const char* governing;  // a line of the report without soil, by hand (every print option)
  };
  const Wall walls[] = {
      {"W1", 2.75, "Nachweise am Wandkopf (z = ", "Nachweise am Wandfu\xE1 (z = ",
       "| = 75.09 kN/m: gr\x94\xE1te Druckkraft bei z = 2.75 m"},
      {"W3", 2.50, "Standsicherheitsnachweise am Wandkopf (z = ", "Standsicherheitsnachweise am Wandfu\xE1 (z = ",
       "s. Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung bei z = 2.50 m"},
  };
  const double backfills[] = {0.0, 0.05, 0.0999, 0.10, 0.15};
  static const std::regex compression("\\| = ([0-9]+\\.[0-9]+) kN/m: gr\x94\xE1te Druckkraft bei z = (-?[0-9]+\\.[0-9]+) m");
  static const std::regex named("(?:s\\. |Grund: )?(.*?) ?bei z = (-?[0-9]+\\.[0-9]+) m");
  for (const Wall& wall : walls)
    for (const bool every_option : {false, true}) {
      std::vector<std::string> without_soil;  // the first report without soil, but its backfill's lines
      for (const double h_c : backfills) {
        SCOPED_TRACE(std::string(wall.name) + (every_option ? ", every print option" : ", its print options") +
                     ", backfill " + std::to_string(h_c) + " m");
        Kellerwand* w = Sample(wall.name);
        ASSERT_NE(w, nullptr);
        ASSERT_GT(w->Schichtanzahl, 0);
        ASSERT_DOUBLE_EQ(w->Wandhoehe, wall.H);
        w->Freihoehe = wall.H - h_c;
        if (every_option) All_Print_Options(w);
        const bool soil = h_c >= 0.1;
        const std::string head = Depth_Text(soil ? -w->Freihoehe : 0.0);
        const std::string foot = Depth_Text(soil ? wall.H - w->Freihoehe : wall.H);
        const bool head_point = w->Druck.Druck_Wandkopf, foot_point = w->Druck.Druck_Wandfuss;
        const std::vector<std::string> lines = Report_Lines(w);
        const std::string markup = Read_File(dir / "W1_01.ZEV");
        ASSERT_FALSE(lines.empty());

        if (head_point) {
          EXPECT_EQ(Depth_Of_Heading(lines, wall.head), head) << Dump(lines);
        }
        if (foot_point) {
          EXPECT_EQ(Depth_Of_Heading(lines, wall.foot), foot) << Dump(lines);
        }

        const std::vector<DepthTable> tables = Depth_Tables(lines);
        int results = 0, backfill = 0;
        for (const DepthTable& t : tables) {
          ASSERT_FALSE(t.rows.empty()) << t.title;
          const bool ground = Backfill_Table(t);
          (ground ? backfill : results) += 1;
          EXPECT_EQ(t.rows.front()[0], ground ? "0.00" : head) << t.title << Dump(lines);
          EXPECT_EQ(t.rows.back()[0], foot) << t.title << Dump(lines);
        }
        // (the sample walls' own print options print the earth-pressure tables, none of the results)
        EXPECT_EQ(results > 0, every_option) << Dump(lines);
        EXPECT_EQ(backfill > 0, soil) << Dump(lines);

        const std::vector<Axis> axes = Diagram_Axes(markup, wall.H);
        if (every_option) {
          EXPECT_FALSE(axes.empty());
        }
        for (std::size_t k = 0; k < axes.size(); ++k) {
          EXPECT_EQ(Depth_Text(axes[k].top), head) << "diagram " << k + 1 << " of " << axes.size();
          EXPECT_EQ(Depth_Text(axes[k].foot), foot) << "diagram " << k + 1 << " of " << axes.size();
        }

        if (!soil && every_option) {
          EXPECT_TRUE(Contains(lines, wall.governing)) << wall.governing << Dump(lines);
        }
        // The words follow the measure the run took: "ab GOK" (W1's check points) and the
        // backfill named as a place (W3's middle) exactly where the run had soil in use.
        EXPECT_EQ(Kellerwand_Lauf().boden, soil);
        EXPECT_EQ(!Ground_Words(lines).empty(), Kellerwand_Lauf().boden) << Dump(Ground_Words(lines)) << Dump(lines);
        std::smatch m;
        for (const std::string& l : lines) {
          if (!every_option || !std::regex_search(l, m, compression)) continue;
          bool row = false;
          for (const DepthTable& t : tables)
            if (t.title.find("extremale Bemessungsgr") != std::string::npos)
              for (const std::vector<std::string>& r : t.rows)
                row = row || (r[0] == m.str(2) && r.size() > 1 && r[1] == "-" + m.str(1));
          EXPECT_TRUE(row) << l << Dump(lines);
        }

        int said = 0;
        for (const std::string& l : Unfolded(Closing_Lines(lines))) {
          for (auto i = std::sregex_iterator(l.begin(), l.end(), named); i != std::sregex_iterator(); ++i) {
            ++said;
            const std::string name = (*i)[1], z = (*i)[2];
            EXPECT_TRUE(Check_At(lines, name, z)) << "\"" << name << "\" bei z = " << z << Dump(lines);
          }
        }
        if (std::string(wall.name) == "W3") {
          EXPECT_GT(said, 0) << Dump(lines);
        }

        if (soil) continue;
        std::vector<std::string> rest;
        for (const std::string& l : lines)
          if (l.find("Ansch\x81tth\x94he h") == std::string::npos) rest.push_back(l);
        if (without_soil.empty())
          without_soil = rest;
        else
          EXPECT_EQ(rest, without_soil);
      }
    }
}

}  // namespace
