// The layout of the wall sketch (see sketch_frame.h): where each piece that finds a place of its
// own stands, laid out in one pass before anything is drawn. What is drawn where it stands is
// taken into the sketch's free room (sketch_room.h) as the pass reaches it, and every text of the
// sketch (a dimension's value, a level mark, a layer's name, a load's value and end, a label, the
// scale line) gets its place from the room's one chooser, against every piece and text before it
// and against the drawing's fills, with the spacings of sketch_frame.h. In this order:
//   the wall and its supports as drawn (the texts drawn before them keep off their fills, those
//   drawn after them off the fills' edges), the rows above the wall (the wall's and the upper
//   wall's thickness, the slope's dimensions, a cut slope's length and height, the surcharges'
//   dimensions, the pointers to loads beyond the frame: the frame grows to hold them), the scale
//   line over the frame, the dimension chains on the inner side, the axis symbol with its label;
//   on the soil: its lines, the ground's level mark (beside a strip's end arrows), the slope's top
//   level, the marks of the surcharges under the ground, the intermediate layer's, the layers'
//   names, the ground water's mark, the second layer's top mark, then the gaps the level lines
//   leave for the marks, the surcharges' arrows with the label "qA"; the wall-head loads with the
//   moment's label; the value and end of a strip the frame cuts. Nothing is drawn here.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "base/report_format.h"
#include "markup/dimension_lines.h"
#include "markup/graphics_writer.h"
#include "report/sketch_frame.h"
#include "text/cp850.h"

namespace sketch {

namespace {

// How the pieces placed ask for room (see sketch_room.h): a level mark (triangle and text), a
// text drawn before the wall, one drawn after it; each keeps a blank across from a text and the
// clearance from everything else (a text drawn after the wall stands on the wall's fills and
// keeps off their edges only where it would cross them); the lines of the dimensions on a row keep
// Row_Gap across from each other and run under no text.
RoomAsk Mark_Ask(const Frame& g) { return {Keep_Marks, Clearance / g.s, Clearance / g.s, Text_Blank / g.s}; }
RoomAsk Text_Ask(const Frame& g) { return {Keep_Texts, Clearance / g.s, Clearance / g.s, Text_Blank / g.s}; }
RoomAsk Late_Ask(const Frame& g, unsigned who = Keep_Late) { return {who, 0.0, Clearance / g.s, Text_Blank / g.s}; }
RoomAsk Row_Ask(const Frame& g, unsigned who = Keep_Rows) { return {who, Row_Gap / g.s, 0.0, 0.0}; }

// What the pieces taken keep out: a fill the texts drawn before it and the marks, its edges the
// texts drawn after it; a level line of the soil every text but a level mark (it leaves a mark a
// gap, Lay_Out_Line_Gaps); a piece drawn (an arrow, a sloping stretch of the ground, a mark's
// triangle) every text and mark; what lies between a dimension's ticks the texts and marks.
constexpr unsigned Fill_Keeps = Keep_Texts | Keep_Marks;
constexpr unsigned Edge_Keeps = Keep_Late | Keep_Head;
constexpr unsigned Level_Line_Keeps = Keep_Texts | Keep_Late | Keep_Head;
constexpr unsigned Piece_Keeps = Keep_Texts | Keep_Late | Keep_Marks | Keep_Head;
constexpr unsigned Span_Keeps = Keep_Texts | Keep_Marks | Keep_Head;

// The parts of the text that names a surcharge the sketch cannot show whole: its value "q = 20
// kN/m²", its start "ab 5.00 m" and a strip's end "bis 7.00 m".
std::vector<std::string> Load_Text_Parts(const KellerwandLasten& l, int i) {
  char text[96];
  const bool limited = !l.AuflastUnbegrenzt[i] && l.AuflastEnde[i] > l.AuflastAnfang[i] + 0.01;
  Report_Snprintf(text, sizeof text, "q = %s kN/m²"_cp, Short_Number(l.AuflastWert[i], 2).c_str());
  std::vector<std::string> parts{text};
  Report_Snprintf(text, sizeof text, "ab %.2lf m", l.AuflastAnfang[i]);
  parts.push_back(text);
  if (limited) {
    Report_Snprintf(text, sizeof text, "bis %.2lf m", l.AuflastEnde[i]);
    parts.push_back(text);
  }
  return parts;
}

// That text in lines no wider than `room` (cm): whole on one line ("q = 20 kN/m² ab 5.00 m bis
// 7.00 m"), else the value on a line and its bounds on the next, else each part on a line of its
// own.
std::vector<std::string> Load_Text_Lines(const KellerwandLasten& l, int i, double room) {
  const std::vector<std::string> parts = Load_Text_Parts(l, i);
  auto fits = [&](const std::vector<std::string>& lines) {
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& t) { return Drawing_Text_Width(t.c_str(), Row_Text_Height) <= room; });
  };
  std::string bounds = parts[1];
  for (std::size_t k = 2; k < parts.size(); ++k) bounds += " " + parts[k];
  const std::vector<std::string> whole{parts[0] + " " + bounds}, two{parts[0], bounds};
  if (fits(whole)) return whole;
  if (fits(two) || parts.size() < 3) return two;
  return parts;
}

// The box of a line of text in the rows' text height, its baseline at y, beginning at x.
SketchBox Row_Text_Box(const Frame& g, double x, double y, const std::string& text) {
  const double k = 1 / g.s;
  return {x, y - Row_Text_Height * k, x + Drawing_Text_Width(text.c_str(), Row_Text_Height) * k, y};
}

// A text placed, noted in the layout's list of the sketch's texts: what its parts take together
// (the lines of a text of several, a dimension's value with the raised half after it).
void Note(SketchLayout& p, const char* what, std::span<const SketchBox> boxes, bool late = false) {
  SketchBox all = boxes[0];
  for (const SketchBox& b : boxes)
    all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
  p.texts.push_back({what, all, late});
}
void Note(SketchLayout& p, const char* what, const SketchBox& box, bool late = false) {
  Note(p, what, std::span<const SketchBox>(&box, 1), late);
}

// ---- the wall and its supports as drawn ------------------------------------------------------

// The fills of the wall and its supports (the wall, the slab and the wall of the storey above
// reaching to the frame's top, a facing shell, the ring beam, the footing), each with its edges,
// as wall_sketch.cpp draws them after the soil and its loads and before the dimension chains.
void Take_Wall(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const bool masonry = w->Material == KW_MAUERWERK;
  const Head head = Get_Head(w, g.d);
  const double hv = Kellerwand_Verblender_Stufentiefe(*w), inner = -g.d / 2, face = g.d / 2;
  // (reaching up to any top the frame grows to)
  const double top = -1e6;
  auto fill = [&](double x0, double y0, double x1, double y1) {
    const SketchBox b{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    room.Take(b, Fill_Keeps);
    p.fills.push_back(b);
    room.Take_Line(b.x0, b.y0, b.x0, b.y1, Edge_Keeps);
    room.Take_Line(b.x1, b.y0, b.x1, b.y1, Edge_Keeps);
  };
  double lower_top = 0.0;
  if (head.facing) {
    fill(head.face, w->Zweiseitig ? top : 0.0, face, hv);
    fill(head.axis - head.dv / 2, 0.0, head.face, hv);
    lower_top = hv;
  }
  const double slab_top = masonry ? -0.16 : -0.08, slab_bottom = masonry ? 0.0 : 0.08;
  if (w->Zweiseitig) {
    fill(head.axis - 3 * head.dv, slab_top, head.face, slab_bottom);
    fill(head.axis - head.dv / 2, top, head.face, slab_top);
    if (!head.facing) lower_top = slab_bottom;
  }
  fill(face, lower_top, inner, g.H);
  if (Ring_Beam(w)) {
    const double yc = g.H - w->RingbalkenKote, half = w->RingbalkenWert * 0.01 / 2;
    fill(inner, yc - half, face, yc + half);
  }
  fill(-3 * g.d, masonry ? g.H : g.H - 0.15, 0.75 * g.d, g.yb);
}

// ---- the rows above the wall -----------------------------------------------------------------

// The state the sketch's drawing will be in (its scales and axes) for the dimension writer.
GraficState Drawing_State(const Frame& g) { return Grafic_Header_State(g.xl, g.yb, g.frame_right, g.ytop, g.s, g.s); }

// What a dimension's value takes where the writer puts it: its text (from its capitals' top to a
// descender's depth, a quarter of its size under the baseline) and the raised half after it; for a
// dimension from (x1, y1) to (x2, y2) with the placement the writer is handed (±2, ±1). The value
// of an upright dimension (the chains on the inner side) is turned up the page, its box with it.
std::vector<SketchBox> Dimension_Value_Boxes(const Frame& g, double x1, double y1, double x2, double y2, int placement) {
  const GraficState state = Drawing_State(g);
  const DimensionText d = Make_Dimension_Text(state, placement, x1, y1, x2, y2, Dimension_Size, 0.01);
  const int resolved = placement == 2 || placement == -2 ? d.placement : placement;
  const DimensionTextPlace at = Dimension_Text_Place(state, x1, y1, x2, y2, Dimension_Size, d.value, d.raised, resolved);
  const double k = 1 / g.s;
  const double h = at.height * k, descent = at.height / 3 * k, width = Drawing_Text_Width(d.value, at.height) * k;
  const bool turned = std::fabs(std::sin(at.rotation)) > 0.5;
  std::vector<SketchBox> boxes;
  if (turned) {
    boxes.push_back({at.x - h / 2 - descent, at.y - width / 2, at.x + h / 2 + descent, at.y + width / 2});
  } else {
    boxes.push_back({at.x - width / 2, at.y - h / 2, at.x + width / 2, at.y + h / 2 + descent});
  }
  if (d.raised[0]) {
    const double rh = at.raised_height * k, rw = Drawing_Text_Width(d.raised, at.raised_height) * k;
    if (turned)
      boxes.push_back({at.raised_x - rh, at.raised_y - rw, at.raised_x + rh, at.raised_y + rw});
    else
      boxes.push_back({at.raised_x, at.raised_y - rh, at.raised_x + rw, at.raised_y + rh / 3});
  }
  return boxes;
}

// The same for a dimension on a row from lo to hi (drawn from its right end, so that its value
// stands upright over the row, wall_sketch.cpp).
std::vector<SketchBox> Row_Value_Boxes(const Frame& g, const RowDimension& r, int placement) {
  return Dimension_Value_Boxes(g, r.hi, r.row, r.lo, r.row, placement);
}

// The places of a dimension's value on a row: where the writer puts it by itself (`own`, ±2:
// between the ends where it fits, else beyond the second end (2) or the first (-2)), then beyond
// each end it does not take.
std::vector<int> Row_Placements(const Frame& g, const RowDimension& r, int own) {
  const DimensionText d = Make_Dimension_Text(Drawing_State(g), own, r.hi, r.row, r.lo, r.row, Dimension_Size, 0.01);
  std::vector<int> out{own};
  for (int end : own > 0 ? std::vector<int>{1, -1} : std::vector<int>{-1, 1})
    if (end != d.placement) out.push_back(end);
  return out;
}

// What lies between a dimension's ticks on a row (0.4 cm over the row, 0.2 cm under it): a text
// there reads as its value.
SketchBox Row_Span(const Frame& g, const RowDimension& r) {
  const double k = 1 / g.s;
  return {r.lo, r.row - 0.4 * k, r.hi, r.row + 0.2 * k};
}

// The rows above the wall and what is set on them. Row n lies n · 0.5 cm over the dimension row;
// a row's cell from lo to hi (what a dimension's line takes: less high than the rows' step, so that
// cells of two rows never meet, and two cells of one row meet where they come nearer than
// Row_Gap).
struct Rows {
  const Frame& g;
  SketchLayout& p;
  SketchRoom& room;
  int top = 0;  // the highest row taken
  double Y(int row) const { return g.dim_row - row * Dimension_Row_Step / g.s; }
  SketchBox Cell(double lo, double hi, int row) const {
    return {lo, Y(row) - 0.2 / g.s, hi, Y(row) + 0.1 / g.s};
  }
  void Take_Dimension(const RowDimension& r, bool cell, bool late = false) {
    if (cell) room.Take(Cell(r.lo, r.hi, static_cast<int>(std::lround((g.dim_row - r.row) * g.s / Dimension_Row_Step))),
                        Keep_Rows);
    room.Take(Row_Span(g, r), Span_Keeps);
    const std::vector<SketchBox> value = Row_Value_Boxes(g, r, r.placement);
    room.Take(value, Keep_All, true);
    Note(p, "a dimension's value", value, late);
  }
};

// A dimension on a row it keeps (the wall's, the upper wall's, the slope's): its value where the
// writer puts it, or where that meets what is there, beyond the other end; where every place
// meets something, the one that overlaps least.
void Place_On_Row(Rows& rows, RowDimension& r, int row, int own, bool late, bool cell) {
  r.shown = true;
  r.row = rows.Y(row);
  const std::vector<int> placements = Row_Placements(rows.g, r, own);
  std::vector<SketchPlace> places;
  for (int p : placements) places.push_back(Row_Value_Boxes(rows.g, r, p));
  r.placement = placements[rows.room.Choose(places, late ? Late_Ask(rows.g) : Text_Ask(rows.g))];
  rows.Take_Dimension(r, cell, late);
  rows.top = std::max(rows.top, row);
}

// A dimension that finds its row (a surcharge's): the first row from the dimension row up where
// its line's cell is free and its value finds a place; where it finds none up to the first empty
// row, the row and place that overlap least.
void Place_Dimension(Rows& rows, RowDimension& r, int own) {
  r.shown = true;
  struct Candidate {
    int row, placement;
  };
  std::vector<Candidate> candidates;
  std::vector<SketchPlace> places;
  for (int row = 0; row <= rows.top + 1; ++row) {
    if (!rows.room.Free(rows.Cell(r.lo, r.hi, row), Row_Ask(rows.g))) continue;
    r.row = rows.Y(row);
    for (int p : Row_Placements(rows.g, r, own)) {
      candidates.push_back({row, p});
      places.push_back(Row_Value_Boxes(rows.g, r, p));
    }
  }
  const Candidate c = candidates[rows.room.Choose(places, Text_Ask(rows.g))];
  r.row = rows.Y(c.row);
  r.placement = c.placement;
  rows.Take_Dimension(r, true);
  rows.top = std::max(rows.top, c.row);
}

// A surcharge's start from the wall and a strip's length, a chain on one row: the first row where
// the chain's cell is free and both values find a place (each clear of what lies between the
// other's ticks); where no row up to the first empty one holds both, each on its own row
// (Place_Dimension), the start first.
void Place_Chain(Rows& rows, RowDimension& start, RowDimension& strip) {
  const bool both = start.shown && strip.shown;
  RowDimension& only = start.shown ? start : strip;
  if (!both) {
    Place_Dimension(rows, only, start.shown ? 2 : -2);
    return;
  }
  const RoomAsk ask = Text_Ask(rows.g);
  for (int row = 0; row <= rows.top + 1; ++row) {
    if (!rows.room.Free(rows.Cell(start.lo, strip.hi, row), Row_Ask(rows.g))) continue;
    start.row = strip.row = rows.Y(row);
    for (int p1 : Row_Placements(rows.g, start, 2))
      for (int p2 : Row_Placements(rows.g, strip, -2)) {
        SketchRoom first = rows.room, second = rows.room;
        first.Take(Row_Span(rows.g, strip), Span_Keeps);
        if (!first.Free(Row_Value_Boxes(rows.g, start, p1), ask)) continue;
        second.Take(Row_Span(rows.g, start), Span_Keeps);
        second.Take(Row_Value_Boxes(rows.g, start, p1), Keep_All, true);
        if (!second.Free(Row_Value_Boxes(rows.g, strip, p2), ask)) continue;
        start.placement = p1, strip.placement = p2;
        rows.room.Take(rows.Cell(start.lo, strip.hi, row), Keep_Rows);
        rows.Take_Dimension(start, false);
        rows.Take_Dimension(strip, false);
        rows.top = std::max(rows.top, row);
        return;
      }
  }
  Place_Dimension(rows, start, 2);
  Place_Dimension(rows, strip, -2);
}

// A block of lines set on the rows (a cut slope's length and height, a pointer), its first line
// on top: from the lowest row on where each line's cell (lo to hi) is free, clear of the axis
// symbol at the right end of the dimension row, and its texts (beginning at the x given) meet
// nothing there. Returns the rows, the first line's first.
std::vector<int> Place_Row_Text(Rows& rows, const std::vector<std::pair<double, double>>& spans,
                                const std::vector<std::string>& lines, const std::vector<double>& xs,
                                const char* what) {
  const int n = static_cast<int>(spans.size());
  const double k = 1 / rows.g.s;
  for (int first = 0;; ++first) {
    std::vector<SketchBox> cells, texts;
    std::vector<int> at;
    for (int j = 0; j < n; ++j) {
      at.push_back(first + n - 1 - j);
      cells.push_back(rows.Cell(spans[j].first, spans[j].second, at.back()));
      texts.push_back(Row_Text_Box(rows.g, xs[j], rows.Y(at.back()) - Row_Text_Lift * k, lines[j]));
    }
    // (an empty row above every one taken holds it whatever the texts meet)
    if (!rows.room.Free(cells, Row_Ask(rows.g, Keep_Rows | Keep_Row_Texts))) continue;
    if (first <= rows.top && !rows.room.Free(texts, Text_Ask(rows.g))) continue;
    rows.room.Take(cells, Keep_Rows);
    rows.room.Take(texts, Keep_All, true);
    Note(rows.p, what, texts);
    rows.top = std::max(rows.top, at[0]);
    return at;
  }
}

// The rows above the wall: on the dimension row the wall's thickness (a text drawn after the wall,
// standing on it) and on the row over it a masonry wall's upper thickness; the slope's dimensions
// on the dimension row; a cut slope's length and height on the first row free over its foot; each
// surcharge's dimensions (Place_Chain); a pointer to a surcharge beyond the frame on the first row
// free at the frame's right edge, its lines no wider than the room from the earth face on. The
// frame grows upwards to hold the rows above the dimension row.
void Lay_Out_Rows(const Kellerwand* w, Frame& g, SketchLayout& p, SketchRoom& room) {
  const double frame_right = g.frame_right, k = 1 / g.s, face = g.d / 2;
  Rows rows{g, p, room};
  room.Take(rows.Cell(frame_right - 1.1 / g.s, frame_right, 0), Keep_Row_Texts);
  p.wall_dimension.lo = -g.d / 2, p.wall_dimension.hi = g.d / 2;
  Place_On_Row(rows, p.wall_dimension, 0, 2, true, false);
  // (the surcharges' dimensions may go on from its line as a chain; a text set on the row keeps
  // the rows' gap from it)
  room.Take(rows.Cell(p.wall_dimension.lo, p.wall_dimension.hi, 0), Keep_Row_Texts);
  const Head head = Get_Head(w, g.d);
  if (head.facing) {
    p.upper_dimension.lo = head.axis - head.dv / 2, p.upper_dimension.hi = head.face;
    Place_On_Row(rows, p.upper_dimension, 1, 2, true, true);
  }
  if (g.soil && g.slope) {
    const SlopeDimensions sd = Get_Slope_Dimensions(g);
    if (sd.berm || sd.length || sd.beyond) room.Take(rows.Cell(face, sd.right, 0), Keep_Rows);
    const double spans[3][2] = {{face, face + g.slope_a}, {sd.from, sd.end}, {sd.end, g.xr}};
    const bool shown[3] = {sd.berm, sd.length, sd.beyond};
    for (int j = 0; j < 3; ++j) {
      if (!shown[j]) continue;
      RowDimension& r = p.slope_dimensions[j];
      r.lo = spans[j][0], r.hi = spans[j][1];
      Place_On_Row(rows, r, 0, j == 0 ? 2 : -2, false, false);
    }
  }
  if (g.cut.cut) {
    // (its lines no wider than the room from 0.1 cm right of the earth face to the frame's edge)
    RowText& r = p.slope_text;
    r.lines = Slope_Text(g, (frame_right - face) * g.s - 0.1);
    double width = 0.0;
    for (const std::string& t : r.lines) width = std::max(width, Drawing_Text_Width(t.c_str(), Row_Text_Height) * k);
    const double from = face + std::max(g.slope_a, 0.0);
    r.x = std::max(std::min(from, frame_right - 0.1 * k - width), face + 0.1 * k);
    std::vector<std::pair<double, double>> spans;
    for (const std::string& t : r.lines)
      spans.push_back({r.x, r.x + Drawing_Text_Width(t.c_str(), Row_Text_Height) * k});
    for (int row : Place_Row_Text(rows, spans, r.lines, std::vector<double>(r.lines.size(), r.x), "the cut slope's text"))
      r.rows.push_back(rows.Y(row) - Row_Text_Lift * k);
  }
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  for (int i = 0; i < n; ++i) {
    if (!g.soil || std::fabs(l.AuflastWert[i]) <= 0.001) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    RowDimension& start = p.surcharge_start[i];
    RowDimension& strip = p.surcharge_strip[i];
    start.shown = sd.start, start.lo = face, start.hi = sd.x1;
    strip.shown = sd.strip, strip.lo = sd.x1, strip.hi = sd.x2;
    if (sd.start || sd.strip) Place_Chain(rows, start, strip);
  }
  for (int i = 0; i < n; ++i) {
    if (!g.soil || std::fabs(l.AuflastWert[i]) <= 0.001 || !Beyond_Frame(g, l, i)) continue;
    RowText& r = p.pointer[i];
    r.lines = Load_Text_Lines(l, i, (frame_right - face) * g.s - 0.15 - Arrow_Length - 0.1);
    std::vector<std::pair<double, double>> spans;
    std::vector<double> xs;
    const double tail = frame_right - (Clearance + Arrow_Length + Clearance) * k;
    for (const std::string& t : r.lines) {
      const double width = (Drawing_Text_Width(t.c_str(), Row_Text_Height) + 0.1 + Arrow_Length) / g.s;
      spans.push_back({frame_right - Clearance / g.s - width, frame_right});
      xs.push_back(tail - Drawing_Text_Width(t.c_str(), Row_Text_Height) * k);
    }
    for (int row : Place_Row_Text(rows, spans, r.lines, xs, "a pointer's text"))
      r.rows.push_back(rows.Y(row) - Row_Text_Lift * k);
    // (its arrow on its first line, from its tail to the frame's edge)
    room.Take({tail, r.rows[0] - Row_Text_Height * k, frame_right, r.rows[0]}, Piece_Keeps);
  }
  g.ytop = std::min(g.ytop, g.dim_row - (rows.top * Dimension_Row_Step + 0.5) / g.s);
}

// The scale line over the frame's top, at its left edge ("Maßstab 1:65").
void Take_Scale_Line(const Frame& g, SketchLayout& p, SketchRoom& room) {
  char text[48];
  Report_Snprintf(text, sizeof text, "Maßstab 1:%.0lf"_cp, 100.0 / g.s);
  const double k = 1 / g.s;
  p.scale_line = {g.xl, g.ytop - Scale_Line_Height * k, g.xl + std::strlen(text) * Scale_Line_Char * k, g.ytop};
  room.Take(p.scale_line, Keep_All, true);
  Note(p, "the scale line", p.scale_line, true);
}

// The dimension chains on the inner side, as wall_sketch.cpp draws them: their values.
void Take_Inner_Chains(const Kellerwand* w, const Frame& g, double left_margin, SketchLayout& p, SketchRoom& room) {
  auto chain = [&](double x, double y1, double y2, bool continues) {
    const std::vector<SketchBox> value = Dimension_Value_Boxes(g, x, y1, x, y2, continues ? -2 : 2);
    room.Take(value, Keep_All, true);
    Note(p, "a dimension's value", value, true);
  };
  double x = -3 * g.d + (left_margin > 1.25 ? -1.0 : -0.5) / g.s;
  chain(x, 0.0, g.H, false);
  if (g.soil && std::fabs(g.t) > 0.01) {
    x += 0.5 / g.s;
    chain(x, 0.0, g.t, false);
    chain(x, g.t, g.H, true);
  }
  if (Get_Head(w, g.d).facing) {
    x += 0.5 / g.s;
    chain(x, Kellerwand_Verblender_Stufentiefe(*w), g.H, false);
  }
  if (Ring_Beam(w)) {
    x += 0.5 / g.s;
    chain(x, g.H - w->RingbalkenKote, g.H, false);
  }
}

// The axis symbol at the frame's right edge and its label "y": at the end of its arrow on the row
// of its corner, or where that meets a text there (a dimension's value on that row: a short stretch
// of level ground beyond a slope, measured to the frame's edge), under the arrow, 0.1 cm under its
// line: clear of the soil's pieces, as the ground keeps 0.55 cm under the axis symbol
// (Lay_Out_Sketch). The label is written in the text height in force when the symbol is drawn: the
// wall-head loads' labels' where the head loads' layout shows some, else the dimensions'.
void Place_Axis_Label(const Frame& g, SketchLayout& p, SketchRoom& room) {
  const bool head_labels = p.head.v.shown || p.head.h.shown || p.head.moment;
  const double k = 1 / g.s, height = head_labels ? Head_Label : Row_Text_Height;
  const double x = g.frame_right - (Axis_Left - Axis_Arrow - Axis_Label_Gap) * k;
  const SketchBox label{x, g.axis_y - height * k, x + Drawing_Text_Width("y", height) * k, g.axis_y};
  const double under = 0.1 + height;
  const std::vector<SketchPlace> places{{label}, {label.Moved(0.0, under * k)}};
  const std::size_t j = room.Place(places, Late_Ask(g));
  p.axis_label_dy = j == 0 ? 0.0 : under;
  Note(p, "the axis symbol's label y", places[j][0], true);
  const double ax = g.frame_right - Axis_Left * k, ay = g.axis_y, len = Axis_Arrow * k;
  // (its label "z" under the end of its arrow down, in the same height)
  const SketchBox z{ax + 0.1 * k, ay + len + 0.1 * k - height * k, ax + 0.1 * k + Drawing_Text_Width("z", height) * k,
                    ay + len + 0.1 * k};
  Note(p, "the axis symbol's label z", z, true);
  room.Take({ax - len / 6, ay - 0.3 * k, ax + len + 0.4 * k, ay + len + 0.1 * k}, Piece_Keeps);
}

// ---- the soil --------------------------------------------------------------------------------

// x where the layers' names begin: 2 cm right of the earth face.
double Layer_Name_X(const Frame& g) { return g.d / 2 + 2 / g.s; }

// The first layer's bottom; the baselines of the layers' names at their own places: the first's
// in the middle of its layer, the second's 1 cm under its top or 0.1 cm over the sketch's foot.
double First_Layer_Bottom(const Kellerwand* w, const Frame& g) {
  return w->Schichtanzahl > 1 ? std::min(g.t + w->Bodenprofil.schichten[0].dicke, g.yb) : g.yb;
}
double First_Layer_Name_Baseline(const Kellerwand* w, const Frame& g) {
  return std::min((g.t + First_Layer_Bottom(w, g)) / 2, g.yb);
}
double Second_Layer_Name_Baseline(const Kellerwand* w, const Frame& g) {
  return std::min(g.t + w->Bodenprofil.schichten[0].dicke + 1 / g.s, g.yb - 0.1 / g.s);
}

// The lines drawn across the soil, taken for the texts placed among them: the ground (over a slope
// each of its stretches; a sloping one kept from the level marks too), the sketch's foot, the
// layers' boundary, the ground water, the intermediate layer. Returns their depths in that order
// (the ground's level, the foot, the others) with those of the loads in the ground (whose lines
// are taken with their marks, Place_Buried_Marks).
std::vector<double> Take_Soil_Lines(const Kellerwand* w, const Frame& g, SketchRoom& room) {
  const Bodenprofil& b = w->Bodenprofil;
  const double face = g.d / 2;
  auto line = [&](double x0, double x1, double y) { room.Take_Line(x0, y, x1, y, Level_Line_Keeps); };
  if (!g.slope) {
    line(face, g.xr, g.t);
  } else {
    const std::vector<double> bends = Ground_Bends(g);
    for (std::size_t j = 0; j + 1 < bends.size(); ++j) {
      const double ya = Ground_Drawn(g, bends[j]), yb = Ground_Drawn(g, bends[j + 1]);
      room.Take_Line(bends[j], ya, bends[j + 1], yb, std::fabs(ya - yb) > 1e-9 ? Piece_Keeps : Level_Line_Keeps);
    }
  }
  std::vector<double> lines{g.t, g.yb};
  line(face, g.xr, g.yb);
  if (w->Schichtanzahl > 1 && b.n_schichten > 1) lines.push_back(g.t + b.schichten[0].dicke);
  if (g.water) lines.push_back(g.t + w->Wasserspiegel);
  if (g.intermediate) lines.push_back(g.t + w->Zwischenschicht);
  for (std::size_t j = 2; j < lines.size(); ++j) line(face, g.xr, lines[j]);
  const KellerwandLasten& l = w->Lasten;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i)
    if (Auflast_Im_Boden(l.AuflastTiefe[i])) lines.push_back(g.t + l.AuflastTiefe[i]);
  return lines;
}

// A level mark's room at (x, y), where its text stands over its triangle: from Mark_Before before
// its point to Mark_After after it, up to Mark_Text_Top over its line.
Room Mark_Room(const Frame& g, double x, double y) {
  return {x - Mark_Before / g.s, x + Mark_After / g.s, y - Mark_Text_Top / g.s, y};
}
SketchBox Box_Of(const Room& r) { return {r.x0, r.y0, r.x1, r.y1}; }

// A level mark placed where it stands: its room taken (wider than its text: kept the clearance
// from, it keeps a blank), and kept from a surcharge's arrows.
void Take_Mark(SketchLayout& p, SketchRoom& room, const Room& r) {
  p.mark_rooms.push_back(r);
  room.Take(Box_Of(r), Keep_All, false);
}

// The ground's level mark, 0.5 cm from the earth face. The end arrows of a strip at the ground
// are always drawn: they are taken first (their heads 0.033 cm either side of them), and the mark
// (its triangle 0.096 cm either side of its point, its text "0.00" from 0.084 cm before it) keeps
// the clearance from them: where they stand on its place, the nearest place to that beside such
// arrows, clear of the face, its triangle on the level ground before a slope (its text may reach
// over the slope's foot), within the frame. Where the ground rises within the room of a place (a
// slope from the wall or behind a short berm), the mark stands at the foot of the rise (on the
// earth face at the least), its triangle beside the rising ground (which stays under the
// triangle's side up to 54°), its text moved right of the face and up, clear of the ground line
// over its width, and where that meets a strip's end arrow further right in steps. Of these the
// room gives it the first free one, else its own.
struct GroundMark {
  double x = 0.0;
  bool moved = false;
  double dx = 0.0, dy = 0.0;
  Room room{};
};

GroundMark Ground_Mark_At(const Frame& g, double x, double shift = 0.0) {
  GroundMark m;
  m.x = x;
  const double k = 1 / g.s, face = g.d / 2;
  const Room own = Level_Mark_Room(g, x, g.t, "0.00");
  m.room = Mark_Room(g, x, g.t);
  const double rise = std::min({Ground_Drawn(g, own.x0), Ground_Drawn(g, own.x1),
                                Ground_Drawn(g, std::clamp(face + std::max(g.slope_a, 0.0), own.x0, own.x1))});
  if (!g.slope || rise >= g.t - 1e-9) return m;
  const double from = face + std::max(g.slope_a, 0.0), triangle = Mark_Half_Base * k;
  const double width = Mark_Text_Width("0.00") * k, height = Mark_Text_Height * k;
  m.moved = true;
  m.x = std::max(face, std::min(x, from - triangle));
  const double standard_x = m.x - Mark_Text_Before * k;
  const double text_x = std::max(standard_x, face + Clearance * k) + shift * k;
  const double ground = std::min(Ground_Drawn(g, text_x), Ground_Drawn(g, text_x + width));
  const double baseline = std::min(g.t - Mark_Text_Baseline * k, ground - Clearance * k);
  m.dx = (text_x - standard_x) * g.s;
  m.dy = (g.t - Mark_Text_Baseline * k - baseline) * g.s;
  m.room = {std::min(m.x - triangle, text_x), std::max(m.x + triangle, text_x + width), baseline - height, g.t};
  return m;
}

void Place_Ground_Mark(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const KellerwandLasten& l = w->Lasten;
  const double k = 1 / g.s, face = g.d / 2, preferred = face + 0.5 * k;
  const double before = Mark_Half_Base * k, after = (Mark_Text_Width("0.00") - Mark_Text_Before) * k;
  const double head = 0.033 * k, arrow = (0.033 + Clearance) * k, shaft = Arrow_Length * k;
  std::vector<double> ends;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || Auflast_Im_Boden(l.AuflastTiefe[i]) || Beyond_Frame(g, l, i))
      continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (!sd.limited || Drawn_End(g, l, i, sd) - sd.x1 <= 0.01) continue;
    for (double e : {sd.x1, Strip_Last_Arrow(g, l, i)}) {
      ends.push_back(e);
      const double tip = Arrow_Tip(g, l, i, e);
      room.Take({e - head, tip - shaft, e + head, tip}, Piece_Keeps);
    }
  }
  const double slope_from = g.slope && std::fabs(g.slope_h) > 0.01 ? face + std::max(g.slope_a, 0.0) : g.xr;
  std::vector<double> xs{preferred};
  for (double e : ends)
    for (double x : {e - arrow - after, e + arrow + before})
      if (x - before >= face + Clearance * k && x + before <= slope_from && x + after <= g.xr) xs.push_back(x);
  std::stable_sort(xs.begin(), xs.end(),
                   [&](double a, double b) { return std::fabs(a - preferred) < std::fabs(b - preferred); });
  std::vector<GroundMark> marks;
  std::vector<SketchPlace> places;
  for (double x : xs) {
    marks.push_back(Ground_Mark_At(g, x));
    const GroundMark& m = marks.back();
    // (a mark moved up over rising ground has its triangle at the foot of the rise whatever its
    // text: the text alone asks)
    places.push_back({m.moved ? Level_Mark_Parts(g, m.x, g.t, "0.00", m.dx, m.dy).text
                              : Box_Of(Level_Mark_Room(g, x, g.t, "0.00"))});
  }
  // (a text moved up over rising ground goes on to the right, in steps up to 1 cm, where a strip's
  // end arrow stands in it: beside the arrow, over the ground as it rises there)
  if (marks[0].moved)
    for (double shift = Place_Step; shift <= 1.0 + 1e-9; shift += Place_Step) {
      marks.push_back(Ground_Mark_At(g, preferred, shift));
      const GroundMark& m = marks.back();
      places.push_back({Level_Mark_Parts(g, m.x, g.t, "0.00", m.dx, m.dy).text});
    }
  // (where every place meets something, its own)
  std::size_t j = room.Choose(places, Mark_Ask(g));
  if (!room.Free(places[j], Mark_Ask(g))) j = 0;
  const GroundMark& m = marks[j];
  p.ground_mark = m.x;
  p.ground_mark_moved = m.moved;
  p.ground_mark_dx = m.dx, p.ground_mark_dy = m.dy;
  p.ground_mark_room = m.room;
  Take_Mark(p, room, m.room);
  Note(p, "the ground's level mark", Level_Mark_Parts(g, m.x, g.t, "0.00", m.dx, m.dy).text);
}

// The level mark of each load in the ground (`Auflast_Im_Boden`: from 5 mm down, as the text and
// the tables take it), at the end of its line: just beyond the last
// arrow, its triangle the clearance from it, where the mark fits within the soil's width, at the
// line's end otherwise; where that meets a mark or text placed before it (the ground's mark over
// a surcharge just under the ground), the nearest free place further along the line, within the
// soil's width. The line runs on to the mark, its arrows standing on it; both are taken with it.
void Place_Buried_Marks(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const KellerwandLasten& l = w->Lasten;
  const double k = 1 / g.s;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || !Auflast_Im_Boden(l.AuflastTiefe[i]) || Beyond_Frame(g, l, i))
      continue;
    const double y = g.t + l.AuflastTiefe[i];
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    const double x2 = Drawn_End(g, l, i, sd), beyond = x2 + (Mark_Half_Base + Clearance) * k;
    const std::string text = Level_Mark_Text(l.AuflastTiefe[i]);
    auto inside = [&](double x) { return Level_Mark_Room(g, x, 0.0, "0.00").x1 <= g.xr; };
    std::vector<double> xs;
    for (double x = beyond; inside(x); x += Place_Step * k) xs.push_back(x);
    if (xs.empty()) xs.push_back(x2);
    std::vector<SketchPlace> places;
    for (double x : xs) {
      const MarkParts m = Level_Mark_Parts(g, x, y, text.c_str());
      places.push_back({m.triangle, m.text});
    }
    const double xm = xs[room.Choose(places, Mark_Ask(g))];
    p.buried_mark[i] = xm;
    Take_Mark(p, room, Level_Mark_Room(g, xm, y, "0.00"));
    Note(p, "a surcharge's level mark", Level_Mark_Parts(g, xm, y, text.c_str()).text);
    room.Take_Line(sd.x1, y, xm, y, Keep_All);
    room.Take({sd.x1, y - Arrow_Length * k, xm, y}, Piece_Keeps);
  }
}

// The layers' names, in the level marks' text height, 2 cm right of the earth face, each on its
// line in its layer (the first's in its middle, the second's 1 cm under its top or 0.1 cm over the
// sketch's foot). Where its own place is taken (or lies beyond its layer), the room hands it the
// nearest of the places the clearance over or under a line across the soil (`lines`, their
// depths) within its layer. A layer drawn thinner than the name is high keeps no name.
void Place_Layer_Names(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room,
                       const std::vector<double>& lines) {
  const Bodenprofil& b = w->Bodenprofil;
  const double h1 = b.schichten[0].dicke;
  const bool two = w->Schichtanzahl > 1 && b.n_schichten > 1;
  const double k = 1 / g.s, h = Mark_Text_Height * k, gap = Clearance * k;
  p.layer_name_x = Layer_Name_X(g);
  auto name = [&](const char* text, double preferred, double top, double bottom, bool under_ground) {
    const double x = p.layer_name_x, width = Drawing_Text_Width(text, Mark_Text_Height) * k;
    // (a layer drawn thinner under the name than the name is high has no room for it: its name is
    // left out, the column beside names the layer with its thickness; under a rising slope the
    // first layer's room reaches up to the ground drawn over the name)
    double room_top = top;
    if (under_ground) {
      room_top = std::max(Ground_Drawn(g, x), Ground_Drawn(g, x + width));
      for (double bend : Ground_Bends(g))
        if (bend > x && bend < x + width) room_top = std::max(room_top, Ground_Drawn(g, bend));
    }
    if (bottom - room_top < h - 1e-9) return std::numeric_limits<double>::quiet_NaN();
    auto within = [&](double y) { return y - h >= top - 1e-9 && y <= bottom + 1e-9; };
    std::vector<double> ys;
    if (within(preferred)) ys.push_back(preferred);
    for (double y0 : lines)
      for (double y : {y0 - gap, y0 + h + gap})
        if (within(y)) ys.push_back(y);
    std::stable_sort(ys.begin(), ys.end(),
                     [&](double a, double c) { return std::fabs(a - preferred) < std::fabs(c - preferred); });
    if (ys.empty()) ys.push_back(preferred);
    std::vector<SketchPlace> places;
    for (double y : ys) places.push_back({{x, y - h, x + width, y}});
    const std::size_t j = room.Place(places, Text_Ask(g));
    Note(p, "a layer's name", places[j][0]);
    return ys[j];
  };
  p.layer_name[0] = name("Schicht 1", First_Layer_Name_Baseline(w, g), g.t, First_Layer_Bottom(w, g), true);
  if (two) p.layer_name[1] = name("Schicht 2", Second_Layer_Name_Baseline(w, g), g.t + h1, g.yb, false);
}

// The ground water's level mark: 1 cm left of the drawing's right edge, its text over its
// triangle, or where that meets a text or piece placed before it (a layer's name in a narrow
// sketch), the nearest place to the right where it does not, in steps, its text within the
// drawing; where a line runs through each such place (over every place: a line of another depth),
// its text under its bars, at the first of those places that is free. Its room (where a surcharge's arrows are
// left out) reaches down to its text's baseline under the bars.
void Place_Water_Mark(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const double k = 1 / g.s, own = g.xr - 1 * k, y = g.t + w->Wasserspiegel;
  const std::string mark_text = Level_Mark_Text(w->Wasserspiegel);
  const char* text = mark_text.c_str();
  const double shifts[] = {0.0, Water_Text_Under};
  struct Candidate {
    double x, dy;
  };
  std::vector<Candidate> candidates;
  std::vector<SketchPlace> places;
  for (double dy : shifts)
    for (double x = own;; x += Place_Step * k) {
      if (x > own && Level_Mark_Room(g, x, y, text).x1 > g.xr + 1e-9) break;
      const MarkParts m = Level_Mark_Parts(g, x, y, text, 0.0, dy);
      candidates.push_back({x, dy});
      places.push_back({m.triangle, m.bars, m.text});
    }
  const RoomAsk asks[] = {Mark_Ask(g), Mark_Ask(g), Text_Ask(g)};
  const Candidate c = candidates[room.Place(places, asks)];
  p.water_mark = c.x;
  p.water_text_dy = c.dy;
  const SketchBox t = Level_Mark_Parts(g, c.x, y, text, 0.0, c.dy).text;
  Note(p, "the ground water's level mark", t);
  p.mark_rooms.push_back({std::min(c.x - Mark_Before * k, t.x0), std::max(c.x + Mark_After * k, t.x1),
                          y - Mark_Text_Top * k, std::max(y, t.y1)});
}

// The second layer's top mark, where it is coloured: 0.5 cm from the earth face as the ground's
// mark, or where that place is taken (over a first layer thinner than the mark is high it meets
// the ground's mark, or a layer's name, or the ground water's mark), the nearest free place in
// steps (to the right where two are as near), its triangle clear of the face, within the frame.
void Place_Layer2_Mark(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const double k = 1 / g.s, h1 = w->Bodenprofil.schichten[0].dicke, y = g.t + h1;
  const std::string mark_text = Level_Mark_Text(h1);
  const char* text = mark_text.c_str();
  const double own = g.d / 2 + 0.5 * k, step = Place_Step * k;
  std::vector<double> xs;
  std::vector<SketchPlace> places;
  auto add = [&](double x) {
    xs.push_back(x);
    places.push_back({Box_Of(Level_Mark_Room(g, x, y, text))});
  };
  // (own, then n steps to the right and to the left, as long as either lies within)
  for (int n = 0;; ++n) {
    const double right = own + n * step, left = own - n * step;
    const bool right_in = Level_Mark_Room(g, right, y, text).x1 <= g.xr + 1e-9;
    const bool left_in = n > 0 && left - Mark_Half_Base * k >= g.d / 2 + Clearance * k;
    if (!right_in && !left_in) break;
    if (right_in) add(right);
    if (left_in) add(left);
  }
  if (xs.empty()) add(own);
  const std::size_t j = room.Place(places, Mark_Ask(g), Keep_All, false);
  p.layer2_mark = xs[j];
  Note(p, "the second layer's level mark", Level_Mark_Parts(g, xs[j], y, text).text);
  // (a surcharge's arrows keep out of its room as out of the other marks')
  p.mark_rooms.push_back(Mark_Room(g, xs[j], y));
}

// The gaps of the level lines across the soil (LineGap): each level mark drawn (the ground's, the
// slope's top, the second layer's top, the ground water's with its text where it was placed and
// its bars, the intermediate layer's) against each such line of another depth that runs through
// what the mark takes from its top to its foot, or less than 0.03 cm under its triangle's point
// (as if the mark stood on it). The gap spans the parts the line runs through (its triangle, its
// text, the bars), or all of them where it runs between them.
void Lay_Out_Line_Gaps(const Kellerwand* w, const Frame& g, SketchLayout& p) {
  const Bodenprofil& b = w->Bodenprofil;
  const double k = 1 / g.s, near = 0.03 * k, apart = Clearance * k;
  // (the ground: its level stretches over a slope)
  std::vector<double> lines{g.t};
  if (g.slope) {
    const std::vector<double> bends = Ground_Bends(g);
    for (std::size_t j = 0; j + 1 < bends.size(); ++j)
      if (Ground_Drawn(g, bends[j]) == Ground_Drawn(g, bends[j + 1]) && Ground_Drawn(g, bends[j]) != g.t)
        lines.push_back(Ground_Drawn(g, bends[j]));
  }
  if (w->Schichtanzahl > 1 && b.n_schichten > 1) lines.push_back(g.t + b.schichten[0].dicke);
  if (g.water) lines.push_back(g.t + w->Wasserspiegel);
  if (g.intermediate) lines.push_back(g.t + w->Zwischenschicht);
  auto mark = [&](double x, double y, double value, double dx = 0.0, double dy = 0.0, bool bars = false) {
    const MarkParts m = Level_Mark_Parts(g, x, y, Level_Mark_Text(value).c_str(), dx, dy);
    std::vector<SketchBox> parts{{m.triangle.x0, m.triangle.y0, m.triangle.x1, m.triangle.y1 + near}, m.text};
    if (bars) parts.push_back(m.bars);
    auto meets = [&](const SketchBox& r, double line) { return line > r.y0 && line < r.y1; };
    SketchBox all = parts[0];
    for (const SketchBox& r : parts)
      all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1), std::max(all.y1, r.y1)};
    for (double line : lines) {
      if (std::fabs(line - y) <= 1e-9 || !meets(all, line)) continue;
      double x0 = all.x1, x1 = all.x0;
      for (const SketchBox& r : parts)
        if (meets(r, line)) x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1);
      if (x0 > x1) x0 = all.x0, x1 = all.x1;
      p.line_gaps.push_back({line, x0 - apart, x1 + apart});
    }
  };
  if (p.ground_mark_moved)
    mark(p.ground_mark, g.t, 0.0, p.ground_mark_dx, p.ground_mark_dy);
  else
    mark(p.ground_mark, g.t, 0.0);
  if (Top_Mark_Shown(g)) mark(g.xr - 0.5 * k, g.t - g.slope_h, -g.slope_h);
  if (Layer2_Coloured(w)) mark(p.layer2_mark, g.t + b.schichten[0].dicke, b.schichten[0].dicke);
  if (g.water) mark(p.water_mark, g.t + w->Wasserspiegel, w->Wasserspiegel, 0.0, p.water_text_dy, true);
  if (g.intermediate) mark(g.xr - 0.5 * k, g.t + w->Zwischenschicht, w->Zwischenschicht);
}

// ---- the loads -------------------------------------------------------------------------------

// Surcharge i's arrows where it stands. A strip from x1 to x2: its arrows stand from its start to
// its end, evenly spaced, joined at their tails, so that both bounds show (arrows stepped from
// the wall would stop short of the end and start wherever the step falls); one that the frame
// cuts at x2 ends 0.2 cm before the cut, a break line there (on a cut slope the slope's own), its
// value and end written over it. A load spread from x1 to x2: arrows every spacing from the wall
// on, from x1 on. The level marks keep their rooms: arrows there are left out (a strip's end
// arrows excepted). The label "qA" of the first surcharge drawn (not on a slope) stands over the
// middle of its arrows (or right of it, the clearance off the wall's face), 0.25 cm over their
// tails.
SurchargeArrows Lay_Out_Arrows(const Frame& g, const SketchLayout& p, const KellerwandLasten& l, int i, bool labelled) {
  SurchargeArrows a;
  const double k = 1 / g.s, spacing = 0.4 / (3 * g.s), shaft = Arrow_Length / g.s;
  const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
  const double x1 = sd.x1, x2 = Drawn_End(g, l, i, sd);
  const bool on_slope = On_Slope(g, l, i);
  const auto tip_at = [&](double x) { return Arrow_Tip(g, l, i, x); };
  double label_x = (x1 + x2) / 2;
  if (sd.limited && x2 - x1 > 0.01) {
    a.strip = true;
    const double end = Strip_Last_Arrow(g, l, i, &a.own_break);
    a.end = end;
    a.tail_end = a.own_break ? x2 - 0.1 * k : x2;
    const int gaps = std::max(1, static_cast<int>(std::ceil((end - x1) / spacing - 1e-9)));
    const double step = (end - x1) / gaps;
    for (int n = 0; n <= gaps; ++n) {
      const double x = x1 + n * step;
      if (n > 0 && n < gaps && In_Mark_Room(g, p, x, tip_at(x))) continue;
      a.xs.push_back(x);
      a.tips.push_back(tip_at(x));
    }
    label_x = (x1 + end) / 2;
  } else {
    for (double x = g.d / 2; x <= x2 + 1e-9; x += spacing) {
      if (x < x1 - 1e-9 || In_Mark_Room(g, p, x, tip_at(x))) continue;
      a.xs.push_back(x);
      a.tips.push_back(tip_at(x));
    }
  }
  a.label = labelled && !on_slope && !a.xs.empty();
  if (a.label) {
    // (the box down to the descender of its "q", a third of the capitals' height)
    const double width = Drawing_Text_Width("qA", Surcharge_Label_Height) * k;
    // (over a strip narrower than the label at the wall, as far right as keeps it the clearance
    // off the wall's face: a tall wall's sketch draws a strip of 0.30 m a few millimetres wide)
    a.label_x = std::max(label_x, g.d / 2 + Clearance * k + width / 2);
    a.label_y = (a.tips.front() + a.tips.back()) / 2 - shaft - 0.25 * k;
    a.label_box = {a.label_x - width / 2, a.label_y - Surcharge_Label_Height * k, a.label_x + width / 2,
                   a.label_y + Surcharge_Label_Height / 3 * k};
  }
  return a;
}

// The arrows of the surcharges drawn where they stand, each taken with its label (the label "qA"
// goes to the first one drawn there).
void Lay_Out_Surcharges(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  const double k = 1 / g.s;
  bool labelled = false;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || Beyond_Frame(g, l, i)) continue;
    SurchargeArrows& a = p.arrows[i];
    a = Lay_Out_Arrows(g, p, l, i, !labelled);
    labelled = true;
    if (!a.xs.empty()) {
      const SketchBox b = Arrows_Box(g, a);
      room.Take({b.x0 - Arrow_Length / 12 * k, b.y0, std::max(b.x1, a.tail_end) + Arrow_Length / 12 * k, b.y1},
                Piece_Keeps);
    }
    if (a.label) {
      room.Take(a.label_box, Keep_All, true);
      Note(p, "the label qA", a.label_box);
    }
  }
}

// Where the label of the head's moment begins for its middle at y: beside the end of its arc
// (radius 0.4 L about the axis at the head, L = 0.8 cm), the clearance from it and 0.08 cm right
// of the earth face of the part at the head (on the face, or on the arc, the label is struck by
// it).
double Moment_Label_X(const Head& h, double k, double y) {
  const double L = Head_Arrow * k;
  const double clear = 0.4 * L + Clearance * k, near = std::min(std::fabs(y - Head_Label / 2 * k), std::fabs(y + Head_Label / 2 * k));
  const double beside_arc = clear > near ? std::sqrt(clear * clear - near * near) : 0.0;
  return std::max(h.axis + beside_arc, h.face + 0.08 * k);
}

// The box of the label "M" beginning at x, its middle at y.
SketchBox Moment_Label_Box(double k, double x, double y) {
  return {x, y - Head_Label / 2 * k, x + Drawing_Text_Width("M", Head_Label) * k, y + Head_Label / 2 * k};
}

// Which of the wall-head loads' arrows the sketch shows: a force or moment of any load.
void Head_Loads_Shown(const Kellerwand* w, HeadLoads& hl) {
  const int n = std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX);
  for (int i = 0; i < n; ++i) {
    hl.v.shown = hl.v.shown || std::fabs(w->Lasten.Wandlast[i].V) > 0.001;
    hl.h.shown = hl.h.shown || std::fabs(w->Lasten.Wandlast[i].H) > 0.001;
    hl.moment = hl.moment || std::fabs(w->Lasten.Wandlast[i].M) > 0.001;
  }
}

// The wall-head loads at the head of the (upper) wall axis: arrows of the vertical and the
// horizontal force (L = 0.8 cm and 0.75 L long), labelled at their tails, and the moment's arc
// (radius 0.4 L) with its label. On the wall of the storey above, where that is narrower than
// the label "V" with some room (0.4 cm), the label stands beside it on the room's side, clear of
// the wall's faces; with a slab at the head, the label "H" stands on the slab, where the
// labelled arrow would put its end (the slab runs through the label's height beside the
// arrow). The label "M", 0.3 cm high, stands beside the end of the arc, its middle 0.3 L over
// the head and 0.6 cm over the ground under it (over a surcharge's arrows and the ground's level
// mark); the room hands it that place or, where that is taken, the nearest free one above it.
// What the loads take is then taken: their reach about the head and the labels.
void Lay_Out_Head_Loads(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  HeadLoads& hl = p.head;
  const int n = std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX);
  if (n <= 0) return;
  const Head h = Get_Head(w, g.d);
  const double k = 1 / g.s;
  {
    // (the drawing's arrows, L = Head_Arrow / s)
    const double L = Head_Arrow / g.s, axis_top = h.axis, dv = h.dv;
    const double slab_top = w->Material == KW_MAUERWERK ? -0.16 : -0.08;
    hl.axis = axis_top;
    HeadArrow& v = hl.v;
    v.tip_x = axis_top, v.tip_y = 0.0, v.angle = std::numbers::pi / 2, v.length = L;
    v.own_text = w->Zweiseitig && dv * g.s < 0.4;
    if (v.own_text) {
      v.text_x = axis_top - dv / 2 - 0.1 / g.s, v.text_y = -L - L / 6;
      v.box = {axis_top - dv / 2 - 0.1 * k - Drawing_Text_Width("V", Head_Label) * k, -L - L / 6 - Head_Label / 2 * k,
               axis_top + L / 6, 0.0};
    } else {
      v.box = {axis_top - Head_Label * k, -L - L / 6 - Head_Label * k, axis_top + Head_Label * k, 0.0};
    }
    HeadArrow& hz = hl.h;
    hz.tip_x = axis_top, hz.tip_y = 0.0, hz.angle = 0.0, hz.length = 0.75 * L;
    hz.own_text = w->Zweiseitig;
    if (hz.own_text) {
      hz.text_x = axis_top - 0.75 * L - L / 6, hz.text_y = slab_top - Clearance / g.s;
      hz.box = {axis_top - 0.75 * L - L / 6 - Drawing_Text_Width("H", Head_Label) * k,
                slab_top - Clearance * k - Head_Label * k, axis_top, L / 6};
    } else {
      hz.box = {axis_top - 0.75 * L - L / 6 - Head_Label * k, -Head_Label * k, axis_top, L / 6};
    }
    hl.arc = {axis_top - 0.4 * L, -0.4 * L, axis_top + 0.4 * L, 0.4 * L};
  }
  const double L = Head_Arrow * k;
  // (an arrow with its label at its tail: a piece drawn)
  for (const HeadArrow* a : {&hl.v, &hl.h})
    if (a->shown) room.Take(a->box, Keep_All, false);
  if (hl.moment) {
    hl.moment_y = -0.3 * L;
    for (int pass = 0; pass < 2; ++pass) {
      hl.moment_x = Moment_Label_X(h, k, hl.moment_y);
      if (!g.soil) break;
      const double width = Drawing_Text_Width("M", Head_Label) * k;
      const double ground = std::min(Ground_Drawn(g, std::max(hl.moment_x, g.d / 2)),
                                     Ground_Drawn(g, std::max(hl.moment_x + width, g.d / 2)));
      hl.moment_y = std::min(-0.3 * L, ground - 0.6 * k);
    }
    std::vector<double> ys{hl.moment_y}, xs{hl.moment_x};
    for (double y = hl.moment_y - Place_Step * k; y - Head_Label / 2 * k > g.ytop + 1e-9; y -= Place_Step * k) {
      ys.push_back(y);
      xs.push_back(Moment_Label_X(h, k, y));
    }
    std::vector<SketchPlace> places;
    for (std::size_t j = 0; j < ys.size(); ++j) places.push_back({Moment_Label_Box(k, xs[j], ys[j])});
    // (where every place meets something, its first)
    const RoomAsk ask = Late_Ask(g, Keep_Late | Keep_Head);
    std::size_t j = room.Choose(places, ask);
    if (!room.Free(places[j], ask)) j = 0;
    room.Take(places[j], Keep_All, true);
    Note(p, "the head moment's label", places[j][0], true);
    hl.moment_x = xs[j], hl.moment_y = ys[j];
    hl.moment_box = places[j][0];
  }
  room.Take({h.axis - L, -L - L / 6 - Head_Label * k, h.axis + 0.4 * L, 0.4 * L}, Piece_Keeps);
}

// The value and end of a strip the frame cuts, written over its arrows: its lines 0.3 cm apart,
// beginning at its start (or as far left of it as the frame's right edge needs, not over the
// wall), the lowest the clearance over what the strip takes there (its arrows, its label), or
// higher in steps up to the frame's top where that is taken, clear of the ground and of what else
// is there. Where every such place meets something, the one that overlaps least (the lowest of
// those alike); where none keeps clear of the ground, the least overlapping of them all.
void Place_Strip_Text(const Frame& g, SketchLayout& p, const KellerwandLasten& l, int i, SketchRoom& room) {
  RowText& r = p.strip_end[i];
  const double k = 1 / g.s, face = g.d / 2;
  r.lines = Load_Text_Lines(l, i, (g.frame_right - face) * g.s - 0.2);
  double width = 0.0;
  for (const std::string& t : r.lines) width = std::max(width, Drawing_Text_Width(t.c_str(), Row_Text_Height) * k);
  r.x = std::max(std::min(Get_Surcharge_Dimensions(l, i, g).x1, g.frame_right - 0.1 * k - width), face + 0.1 * k);
  const int n = static_cast<int>(r.lines.size());
  const SurchargeArrows& a = p.arrows[i];
  const double tails = a.xs.empty() ? g.t : Arrows_Box(g, a).y0, descent = Row_Text_Descent * k, step = 0.3 * k;
  auto blocks = [&](double lowest) {
    std::vector<SketchBox> b;
    for (int j = 0; j < n; ++j) {
      SketchBox line = Row_Text_Box(g, r.x, lowest - (n - 1 - j) * step, r.lines[j]);
      line.y1 += descent;
      b.push_back(line);
    }
    return b;
  };
  auto over_ground = [&](const std::vector<SketchBox>& b) {
    for (const SketchBox& line : b)
      for (double x = line.x0; x <= line.x1 + 1e-9; x += Place_Step * k)
        if (Ground_Drawn(g, x) < line.y1 + Clearance * k) return false;
    return true;
  };
  std::vector<double> tried, clear;
  double lowest = tails - Clearance * k - descent;
  for (; lowest - (n - 1) * step - Row_Text_Height * k > g.ytop + Clearance * k; lowest -= Place_Step * k) {
    tried.push_back(lowest);
    if (over_ground(blocks(lowest))) clear.push_back(lowest);
  }
  if (tried.empty()) tried.push_back(lowest);
  const std::vector<double>& lows = clear.empty() ? tried : clear;
  std::vector<SketchPlace> places;
  for (double y : lows) places.push_back(blocks(y));
  const std::size_t j = room.Place(places, Text_Ask(g));
  lowest = lows[j];
  Note(p, "a strip's value and end", places[j]);
  r.rows.clear();
  for (int j = 0; j < n; ++j) r.rows.push_back(lowest - (n - 1 - j) * step);
}

}  // namespace

LaidOut Lay_Out_Sketch(const Kellerwand* w, const WallSketchScale& sc) {
  const bool masonry = w->Material == KW_MAUERWERK;
  LaidOut out{};
  Frame& g = out.g;
  SketchLayout& p = out.p;
  g.s = sc.scale > 0 ? sc.scale : 1.0;
  g.d = Kellerwand_Dicke_m(w);
  g.H = w->Wandhoehe;
  g.soil = Kellerwand_Mit_Boden(*w);
  g.t = g.soil ? w->Freihoehe : 0.0;
  g.yb = g.H + (masonry ? 0.3 : 0.15);
  g.xl = -3 * g.d - sc.left_margin / g.s;
  // The frame is 8.5 cm wide; the drawing keeps a dimension's size clear of its right edge, for a
  // dimension line that ends at the cut edge of the soil runs that far past it.
  const double frame_right = g.xl + 8.5 / g.s;
  g.frame_right = frame_right;
  g.xr = frame_right - Dimension_Size / g.s;
  const double above = g.d + std::max(g.d, -g.t);
  g.ytop = -(above + sc.top_margin / g.s);
  g.slope = g.soil && w->Boeschung && w->Bodenprofil.n_boeschungen > 0 && w->Bodenprofil.boeschungen;
  if (g.slope) {
    g.slope_a = w->Bodenprofil.boeschungen[0].berme;
    g.slope_l = w->Bodenprofil.boeschungen[0].breite;
    g.slope_h = w->Bodenprofil.boeschungen[0].hoehe;
  }
  g.dim_row = -above + (sc.top_margin > 1.25 ? -1.0 : -0.5) / g.s;
  // The label "V" of a vertical wall-head load stands over the wall axis up to about 1.25 cm
  // above the wall top (arrow 0.8 cm, head width 0.13 cm, text 0.3 cm): on a thin wall the
  // dimension row would run through it, so the row goes above it and the window with it.
  Head_Loads_Shown(w, p.head);
  if (p.head.v.shown && g.dim_row > -1.4 / g.s) {
    g.dim_row = -1.4 / g.s;
    g.ytop = std::min(g.ytop, g.dim_row - 0.5 / g.s);
  }
  // The ground keeps below the dimension row and the axis symbol (0.5 to 0.9 cm below the top,
  // its label under it) by the length of a surcharge's arrow and a little: 0.55 cm.
  g.ground_top = std::min(std::max(g.dim_row, g.ytop + 1.0 / g.s) + 0.55 / g.s, g.t);
  g.ground_top = std::min(g.ground_top, g.yb);
  // The axis symbol keeps its place at the frame's right edge, below its top as set so far.
  g.axis_y = g.ytop + 0.5 / g.s;
  g.cut = Get_Slope_Cut(g);
  g.water = w->Grundwasser && g.t + w->Wasserspiegel < g.H;
  g.intermediate = std::fabs(w->Zwischenschicht) > 0.0 && g.t + w->Zwischenschicht < g.H;
  SketchRoom room;
  Take_Wall(w, g, p, room);
  Lay_Out_Rows(w, g, p, room);
  Take_Scale_Line(g, p, room);
  Take_Inner_Chains(w, g, sc.left_margin, p, room);
  Place_Axis_Label(g, p, room);
  if (g.soil) {
    // (the ground's mark first: it marks the ground, its lines taken after it)
    Place_Ground_Mark(w, g, p, room);
    const std::vector<double> lines = Take_Soil_Lines(w, g, room);
    if (Top_Mark_Shown(g)) {
      Take_Mark(p, room, Mark_Room(g, g.xr - 0.5 / g.s, g.t - g.slope_h));
      Note(p, "the slope's top level mark",
           Level_Mark_Parts(g, g.xr - 0.5 / g.s, g.t - g.slope_h, Level_Mark_Text(-g.slope_h).c_str()).text);
    }
    Place_Buried_Marks(w, g, p, room);
    if (g.intermediate) {
      Take_Mark(p, room, Mark_Room(g, g.xr - 0.5 / g.s, g.t + w->Zwischenschicht));
      Note(p, "the intermediate layer's level mark",
           Level_Mark_Parts(g, g.xr - 0.5 / g.s, g.t + w->Zwischenschicht, Level_Mark_Text(w->Zwischenschicht).c_str()).text);
    }
    Place_Layer_Names(w, g, p, room, lines);
    if (g.water) Place_Water_Mark(w, g, p, room);
    if (Layer2_Coloured(w)) Place_Layer2_Mark(w, g, p, room);
    Lay_Out_Line_Gaps(w, g, p);
    Lay_Out_Surcharges(w, g, p, room);
  }
  Lay_Out_Head_Loads(w, g, p, room);
  if (g.soil) {
    for (int i = 0; i < std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i)
      if (Strip_Cut(g, w->Lasten, i)) Place_Strip_Text(g, p, w->Lasten, i, room);
  }
  return out;
}

}  // namespace sketch
