// A diagram of the results text drawn whole (see whole_diagram.h).
#include "report/whole_diagram.h"

#include <algorithm>
#include <vector>

#include "earth/pressure_diagram.h"
#include "markup/report_lines.h"

namespace {

// Whether any of the components [from, to) is drawn at all.
bool Any_Shown(const ErddruckAnteil* components, int from, int to) {
  return std::any_of(components + from, components + to,
                     [](const ErddruckAnteil& a) { return a.gezeigt != 0; });
}

// The horizontal scale (cm per ordinate unit) at which the components [from, to), some of them
// shown, fit the width in one row without shrinking text or gaps, or 0 when they do not.
double Fitting_Scale(ErddruckGrafikOptionen o, const Bodenprofil* profile, const ErddruckAnteil* components,
                     int from, int to) {
  o.massstab_e = -1.0;
  o.keine_verkleinerung = 1;
  if (Print_Erddruck_Grafik(nullptr, o, profile, to - from, components + from) != 0) return 0.0;
  return Erddruck_Grafik_Massstab();
}

}  // namespace

int Print_Whole_Diagram(FILE* stream, const ErddruckGrafikOptionen& options, const Bodenprofil* profile, int n,
                        const ErddruckAnteil* components) {
  int result = Print_Erddruck_Grafik(stream, options, profile, n, components);
  if (result != 1 || n < 1 || !components) return result;
  ErddruckGrafikOptionen o = options;
  o.keine_verkleinerung = 1;
  // At a fixed scale too wide: the automatic scale fills the width (it is the narrower one).
  if (o.massstab_e > 0) {
    o.massstab_e = -1.0;
    result = Print_Erddruck_Grafik(stream, o, profile, n, components);
    if (result != 1) return result;
  }
  // Too many beside each other: rows of `per_row` components, the most that fit each row, all
  // rows at the scale of the narrowest.
  for (int per_row = n - 1; per_row >= 1; --per_row) {
    double scale = 1e300;
    bool fits = true, any = false;
    for (int from = 0; from < n && fits; from += per_row) {
      const int to = std::min(n, from + per_row);
      if (!Any_Shown(components, from, to)) continue;
      const double s = Fitting_Scale(o, profile, components, from, to);
      any = true;
      fits = s > 0.0;
      scale = std::min(scale, s);
    }
    if (!fits || !any) continue;
    o.massstab_e = scale;
    for (int from = 0; from < n; from += per_row) {
      const int to = std::min(n, from + per_row);
      if (Any_Shown(components, from, to))
        result = Print_Erddruck_Grafik(stream, o, profile, to - from, components + from);
    }
    return result;
  }
  // Not even one component fits without shrinking: each drawn on its own at the automatic
  // scale, shrinking allowed.
  o = options;
  o.massstab_e = -1.0;
  result = 1;
  for (int k = 0; k < n; ++k)
    if (components[k].gezeigt) result = Print_Erddruck_Grafik(stream, o, profile, 1, components + k);
  return result;
}

namespace {

// The report lines of the room Keep_Diagram_With_Table keeps.
double Diagram_With_Table_Lines(const ErddruckGrafikOptionen& o, int table_lines, int diagrams) {
  // (the table's head of two lines, its first three rows and the gaps above and below them)
  constexpr double Table_Start_Lines = 6.0;
  // The text area of a page below the page head, less the room of a heading above the diagram.
  constexpr double Page_Cm = 25.0;
  const double diagram = diagrams * Erddruck_Grafik_Hoehe(o) / Report_Line_Cm;
  double lines = table_lines + 1.0;  // (and the gap between them)
  if ((diagram + lines) * Report_Line_Cm > Page_Cm) lines = Table_Start_Lines;
  return diagram + lines;
}

}  // namespace

void Keep_Diagram_With_Table(FILE* f, const ErddruckGrafikOptionen& o, int table_lines, int diagrams) {
  Reserve_Report_Lines(f, Diagram_With_Table_Lines(o, table_lines, diagrams));
}

void Keep_Heading_With_Diagram(FILE* f, const ErddruckGrafikOptionen& o, int table_lines, double lines_between) {
  // The heading as the layout sets it: its line and the gap after a table (0.5 cm); the gap
  // below a drawing, 0.6 cm.
  constexpr double Heading_Lines = 1.0 + 0.5 / Report_Line_Cm;
  constexpr double Drawing_Gap_Lines = 0.6 / Report_Line_Cm;
  const double diagram = table_lines > 0 ? Diagram_With_Table_Lines(o, table_lines, 1)
                                         : Erddruck_Grafik_Hoehe(o) / Report_Line_Cm + Drawing_Gap_Lines;
  Reserve_Report_Lines(f, Heading_Lines + lines_between + diagram);
}
