// The wall sketch of the report head (see wall_sketch.h).
//
// World coordinates in m: x across the wall, 0 on the wall axis, soil on the positive side
// (earth face at x = d/2); y is the depth below the wall top, positive downwards.
#include "report/wall_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "text/cp850.h"
#include "markup/arrows_and_marks.h"
#include "markup/dimension_lines.h"
#include "markup/graphics_writer.h"
#include "report/sketch_frame.h"
#include "report/sketch_material_lines.h"
#include "report/wall_palette.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace sketch {
namespace {

constexpr int SCHWARZ = 0, WEISS = 1, GRAU = 2, BLAU = 6, DUNKELBLAU = 7, GRUEN = 10, BRAUN = 18, OLIV = 19;

void Pen(int n) { Report_Printf(Plot_Stream, " 4 %d\n", n); }
// The height (cm) of the texts drawn next.
void Text_Height(double height) {
  Report_Printf(Plot_Stream, " 13 %lf\n", height);
  Report_Printf(Plot_Stream, " 8 %d\n", 6);
}
void Solid_Lines() { Report_Printf(Plot_Stream, " 38 %d %s %d\n", 0, " ", 0); }
void Dashed_Lines() { Report_Printf(Plot_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }

// A filled, outlined polygon in a pattern and palette colour.
void Fill_Outlined(int n, const double* xs, const double* ys, int pattern, int colour) {
  Draw_Fill_Pattern(pattern);
  Get_Farbpalette(colour);
  Write_Filled_Polygon(n, xs, ys);
  Get_Farbpalette(SCHWARZ);
  Draw_Polyline(n, xs, ys);
}

void Fill_Rectangle(double x1, double y1, double x2, double y2, int pattern, int colour) {
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Fill_Outlined(4, xs, ys, pattern, colour);
}

// Records the area a piece of `element` occupies: the box from (x0, y0) to (x1, y1) (a
// triangle's: its point at the middle of its foot).
void Record(const Frame& g, SketchElement element, double x0, double y0, double x1, double y1, int index = -1,
            SketchShape shape = SketchShape::Box) {
  if (g.areas)
    g.areas->push_back({element, index, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), shape});
}

// Records a line of `element` from (x0, y0) to (x1, y1).
void Record_Line(const Frame& g, SketchElement element, double x0, double y0, double x1, double y1) {
  if (g.areas) g.areas->push_back({element, -1, x0, y0, x1, y1, SketchShape::Line});
}

// A level line across the soil at depth y from xa to xb (xa < xb) in the pen and colour set,
// left off over the gaps the layout leaves in it for the level marks of other depths, each piece
// recorded as a line of `element`.
void Soil_Line(const Frame& g, const SketchLayout& p, SketchElement element, double xa, double xb, double y) {
  std::vector<std::pair<double, double>> gaps;
  for (const LineGap& gap : p.line_gaps)
    if (std::fabs(gap.y - y) < 1e-9) gaps.push_back({gap.x0, gap.x1});
  std::sort(gaps.begin(), gaps.end());
  auto piece = [&](double x0, double x1) {
    if (x1 - x0 <= 1e-9) return;
    Draw_Line(x0, y, x1, y);
    Record_Line(g, element, x0, y, x1, y);
  };
  double from = xa;
  for (const auto& [x0, x1] : gaps) {
    piece(from, std::min(x0, xb));
    from = std::max(from, x1);
  }
  piece(from, xb);
}

// A dimension: its line, its ticks (0.4 cm to the one side, 0.2 cm to the other) and its text,
// placed as the dimension writer takes it (±2: its own choice, ±1: beyond that end).
void Dimension(const Frame& g, double x1, double y1, double x2, double y2, int placement) {
  Draw_Dimension(x1, y1, x2, y2, Dimension_Size, 0.01, placement);
  const double k = 1 / g.s, past = Dimension_Size * k;
  if (y1 == y2)
    Record(g, SketchElement::Dimensions, std::min(x1, x2) - past, y1 - 0.4 * k, std::max(x1, x2) + past, y1 + 0.2 * k);
  else
    Record(g, SketchElement::Dimensions, x1 - 0.4 * k, std::min(y1, y2) - past, x1 + 0.4 * k, std::max(y1, y2) + past);
}

// A dimension on a row above the wall, its value where the layout put it. The value text turns
// with the direction of the line, and y runs down the sketch: drawn from right to left, it stands
// upright above the line (drawn from left to right it would stand upside down below it).
void Row_Dimension(const Frame& g, const RowDimension& r) {
  if (r.shown) Dimension(g, r.hi, r.row, r.lo, r.row, r.placement);
}

// The kinds of level marks the sketch draws: filled, its text moved (the ground's on a rise), the
// ground water's with its bars.
enum class MarkKind { Filled, Moved, Water };

// A level mark at (x, y) with its text, drawn and recorded by its parts (the ground water's text
// moved up by dy cm only, dx is 0 for it).
void Mark(const Frame& g, double x, double y, const char* text, MarkKind kind = MarkKind::Filled, double dx = 0.0,
          double dy = 0.0) {
  if (kind == MarkKind::Water)
    Draw_Level_Mark_Group_Text_At(x, y, text, Mark_Size, Mark_Text_Baseline + dy);
  else if (kind == MarkKind::Moved)
    Draw_Level_Mark_Text_Moved(x, y, text, 1, Mark_Size, dx, dy);
  else
    Draw_Level_Mark(x, y, text, 1, Mark_Size);
  const MarkParts m = Level_Mark_Parts(g, x, y, text, dx, dy);
  Record(g, SketchElement::LevelMarks, m.triangle.x0, m.triangle.y0, m.triangle.x1, m.triangle.y1, -1,
         SketchShape::Triangle);
  Record(g, SketchElement::LevelMarks, m.text.x0, m.text.y0, m.text.x1, m.text.y1);
  if (kind == MarkKind::Water) Record(g, SketchElement::LevelMarks, m.bars.x0, m.bars.y0, m.bars.x1, m.bars.y1);
}

// A level mark of a depth below the ground (m), written to two decimals.
void Level_Mark(const Frame& g, double x, double y, double value) {
  Mark(g, x, y, Level_Mark_Text(value).c_str());
}

// A break line where the frame cuts the slope (across the ground) or a strip (across its
// arrows): upright through (x, y), with a zigzag at it (cm: 0.3 above and below, the zigzag 0.08
// to either side).
void Draw_Break_Line(const Frame& g, double x, double y, SketchElement element, int index = -1) {
  const double k = 1 / g.s;
  const double xs[6] = {0, 0, 0.08, -0.08, 0, 0}, ys[6] = {-0.3, -0.1, -0.05, 0.05, 0.1, 0.3};
  double px[6], py[6];
  for (int i = 0; i < 6; ++i) {
    px[i] = x + xs[i] * k;
    py[i] = y + ys[i] * k;
  }
  Get_Farbpalette(SCHWARZ);
  Draw_Polyline(-6, px, py);
  Record(g, element, x - 0.08 * k, y - 0.3 * k, x + 0.08 * k, y + 0.3 * k, index);
}

// The soil of layer 1 and the ground: without a slope a rectangle under a level ground line;
// with one, the ground within the frame: berm, slope and the level beyond as far as the right
// edge; where the slope rises above the drawing's top for the ground (or falls to its foot) it
// goes on along that level as a cut edge, dashed.
void Draw_Ground(const Kellerwand* w, const Frame& g, const SketchLayout& lo) {
  const SketchColours& c = Get_Sketch_Colours();
  const Bodenprofil& p = w->Bodenprofil;
  const double face = g.d / 2;
  Pen(2);
  Draw_Fill_Pattern(MUSTER_BODEN);
  const int colour1 = p.schichten[0].gamma <= 0.001 ? WEISS : c.schicht1;
  if (!g.slope) {
    Get_Farbpalette(colour1);
    Draw_Filled_Rectangle(face, g.t, g.xr, g.yb);
    Get_Farbpalette(SCHWARZ);
    Record(g, SketchElement::Soil, face, g.t, g.xr, g.yb);
    Soil_Line(g, lo, SketchElement::Soil, face, g.xr, g.t);
    return;
  }
  const std::vector<double> bends = Ground_Bends(g);
  std::vector<double> xs(bends), ys;
  for (double x : bends) ys.push_back(Ground_Drawn(g, x));
  xs.insert(xs.end(), {g.xr, face});
  ys.insert(ys.end(), {g.yb, g.yb});
  Get_Farbpalette(colour1);
  Write_Filled_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data());
  Record(g, SketchElement::Soil, face, *std::min_element(ys.begin(), ys.end()), g.xr, g.yb);
  for (std::size_t k = 0; k + 1 < bends.size(); ++k) {
    const double mid = Ground_At(g, (bends[k] + bends[k + 1]) / 2);
    const bool cut = mid < g.ground_top - 1e-9 || mid > g.yb + 1e-9;
    Get_Farbpalette(cut ? BRAUN : SCHWARZ);
    if (cut) Dashed_Lines();
    if (ys[k] == ys[k + 1]) {
      Soil_Line(g, lo, SketchElement::Soil, bends[k], bends[k + 1], ys[k]);
    } else {
      Draw_Line(bends[k], ys[k], bends[k + 1], ys[k + 1]);
      Record_Line(g, SketchElement::Soil, bends[k], ys[k], bends[k + 1], ys[k + 1]);
    }
    if (cut) Solid_Lines();
  }
  Get_Farbpalette(SCHWARZ);
}

// A line of text on the rows above the wall, in their text height (set before), its baseline at
// y, beginning at x (`align` 3) or ending there (`align` 1); recorded as a piece of `element`
// from its start to its end, or on to `reach` where that lies farther right.
void Row_Text(const Frame& g, SketchElement element, int index, double x, double y, int align,
              const std::string& text, double reach = -1e300) {
  const double k = 1 / g.s, width = Drawing_Text_Width(text.c_str(), Row_Text_Height) * k;
  Draw_Text_Aligned_Fmt(x, y, 2, align, "%s", text.c_str());
  const double left = align == 1 ? x - width : x, right = align == 1 ? x : x + width;
  Record(g, element, left, y - Row_Text_Height * k, std::max(right, reach), y, index);
}

// The slope's dimensions on the dimension row, and where the frame cuts it a break line and its
// length and height written above.
void Draw_Slope(const Frame& g, const SketchLayout& p) {
  if (g.slope)
    for (const RowDimension& r : p.slope_dimensions) Row_Dimension(g, r);
  if (g.cut.cut) {
    Draw_Break_Line(g, g.cut.x, g.cut.y, SketchElement::Slope);
    Get_Farbpalette(SCHWARZ);
    Text_Height(Row_Text_Height);
    const RowText& r = p.slope_text;
    for (std::size_t j = 0; j < r.lines.size(); ++j) Row_Text(g, SketchElement::Slope, -1, r.x, r.rows[j], 3, r.lines[j]);
  }
}

// The level marks of the ground: its level (the surcharge arrows leave its place free) and the
// slope's top where the frame shows it.
void Draw_Ground_Marks(const Frame& g, const SketchLayout& p) {
  if (p.ground_mark_moved) {
    Mark(g, p.ground_mark, g.t, "0.00", MarkKind::Moved, p.ground_mark_dx, p.ground_mark_dy);
  } else {
    Level_Mark(g, p.ground_mark, g.t, 0.0);
  }
  if (Top_Mark_Shown(g)) Level_Mark(g, g.xr - 0.5 / g.s, g.t - g.slope_h, -g.slope_h);
}

// A layer's name at (x, y), its baseline at y, in the level marks' text height.
void Layer_Name(const Frame& g, double x, double y, const char* name) {
  if (std::isnan(y)) return;  // (a layer too thin for its name)
  Draw_Text(x, y, name);
  Record(g, SketchElement::Soil, x, y - Mark_Text_Height / g.s,
         x + Drawing_Text_Width(name, Mark_Text_Height) / g.s, y);
}

// The layers' names, the second layer with its boundary (its top marked where it is coloured),
// the cut edges of the soil.
void Draw_Layers(const Kellerwand* w, const Frame& g, const SketchLayout& lo) {
  const SketchColours& c = Get_Sketch_Colours();
  const Bodenprofil& p = w->Bodenprofil;
  const double face = g.d / 2;
  const double h1 = p.schichten[0].dicke;
  Layer_Name(g, lo.layer_name_x, lo.layer_name[0], "Schicht 1");
  if (w->Schichtanzahl > 1 && p.n_schichten > 1) {
    const double y2 = g.t + h1;
    const bool coloured = Layer2_Coloured(w);
    Get_Farbpalette(coloured ? c.schicht2 : WEISS);
    Draw_Filled_Rectangle(face, y2, g.xr, g.yb);
    Get_Farbpalette(SCHWARZ);
    Soil_Line(g, lo, SketchElement::Soil, face, g.xr, y2);
    if (coloured) Level_Mark(g, lo.layer2_mark, y2, h1);
    Layer_Name(g, lo.layer_name_x, lo.layer_name[1], "Schicht 2");
  }
  Get_Farbpalette(BRAUN);
  Dashed_Lines();
  Draw_Line(face, g.yb, g.xr, g.yb);
  Draw_Line(g.xr, Ground_Drawn(g, g.xr), g.xr, g.yb);
  Solid_Lines();
}

// The ground water and the bearing intermediate layer: a line across the soil with its level
// mark (the ground water's text where the layout put it).
void Draw_Water(const Kellerwand* w, const Frame& g, const SketchLayout& p) {
  const double face = g.d / 2;
  if (g.water) {
    const double y = g.t + w->Wasserspiegel;
    Get_Farbpalette(DUNKELBLAU);
    Pen(1);
    Soil_Line(g, p, SketchElement::Water, face, g.xr, y);
    Mark(g, p.water_mark, y, Level_Mark_Text(w->Wasserspiegel).c_str(), MarkKind::Water, 0.0, p.water_text_dy);
  }
  if (g.intermediate) {
    const double y = g.t + w->Zwischenschicht;
    Get_Farbpalette(GRAU);
    Pen(2);
    Soil_Line(g, p, SketchElement::Soil, face, g.xr, y);
    Level_Mark(g, g.xr - 0.5 / g.s, y, w->Zwischenschicht);
  }
}

// The pointer to a surcharge beyond the frame on its rows: its text and on its first line an
// arrow to the right ending at the frame's edge.
void Draw_Pointer(const Frame& g, const SketchLayout& p, int i) {
  const RowText& r = p.pointer[i];
  const double k = 1 / g.s;
  const double tip = g.frame_right - Clearance * k, tail = tip - Arrow_Length * k;
  Get_Farbpalette(BLAU);
  Pen(1);
  for (std::size_t j = 0; j < r.lines.size(); ++j) {
    const double row = r.rows[j];
    if (j == 0) {
      Draw_Arrow(tip, row - Row_Text_Height / 2 * k, 0.0, Arrow_Length * k, Arrow_Length / 3 * k, Arrow_Length / 6 * k,
                 2);
      Text_Height(Row_Text_Height);
    }
    Row_Text(g, SketchElement::Surcharge, i, tail - Clearance * k, row, 1, r.lines[j], j == 0 ? tip : tail);
  }
}

// The value and end of a strip the frame cuts, over its arrows.
void Draw_Strip_End(const Frame& g, const SketchLayout& p, int i) {
  const RowText& r = p.strip_end[i];
  Text_Height(Row_Text_Height);
  for (std::size_t j = 0; j < r.lines.size(); ++j) Row_Text(g, SketchElement::Surcharge, i, r.x, r.rows[j], 3, r.lines[j]);
}

// A surcharge's arrow: 0.4 cm long, its head a third of that long and a sixth wide.
void Surcharge_Arrow(const Frame& g, double x, double tip) {
  Draw_Arrow(x, tip, std::numbers::pi / 2, Arrow_Length / g.s, 0.4 / (3 * g.s), 0.4 / (6 * g.s), 2);
}

// The label "qA" in the level marks' text height, centred over the middle of its baseline.
void Surcharge_Label(const Frame& g, const SurchargeArrows& a, int i) {
  Text_Height(Surcharge_Label_Height);
  Draw_Text_Aligned_Fmt(a.label_x, a.label_y, 2, 4, "qA");
  Record(g, SketchElement::Surcharge, a.label_box.x0, a.label_box.y0, a.label_box.x1, a.label_box.y1, i);
}

// A strip's arrows: drawn, joined at their tails, with the label and the break line.
void Draw_Strip(const Frame& g, const SketchLayout& p, const KellerwandLasten& l, int i) {
  const SurchargeArrows& a = p.arrows[i];
  const double shaft = Arrow_Length / g.s;
  const auto tip_at = [&](double x) { return Arrow_Tip(g, l, i, x); };
  for (std::size_t n = 0; n < a.xs.size(); ++n) Surcharge_Arrow(g, a.xs[n], a.tips[n]);
  const double x1 = a.xs.front(), end = a.end;
  Draw_Line(x1, tip_at(x1) - shaft, a.tail_end, tip_at(a.tail_end) - shaft);
  Record(g, SketchElement::Surcharge, x1, std::min(tip_at(x1), tip_at(end)) - shaft, end,
         std::max(tip_at(x1), tip_at(end)), i);
  if (a.label) Surcharge_Label(g, a, i);
  if (a.own_break) Draw_Break_Line(g, a.tail_end, tip_at(a.tail_end) - shaft / 2, SketchElement::Surcharge, i);
  if (!p.strip_end[i].lines.empty()) {
    Get_Farbpalette(BLAU);
    Draw_Strip_End(g, p, i);
  }
}

// A spread load's arrows, with the label.
void Draw_Spread_Load(const Frame& g, const SketchLayout& p, int i, double x1, double x2) {
  const SurchargeArrows& a = p.arrows[i];
  if (a.xs.empty()) return;
  for (std::size_t n = 0; n < a.xs.size(); ++n) Surcharge_Arrow(g, a.xs[n], a.tips[n]);
  const SketchBox b = Arrows_Box(g, a);
  Record(g, SketchElement::Surcharge, x1, b.y0, x2, b.y1, i);
  if (a.label) Surcharge_Label(g, a, i);
}

// Surcharge i: its dimensions, then the load where it stands (a pointer to one beyond the frame):
// a load in the ground (`Auflast_Im_Boden`) a line at its depth with its level mark, its arrows
// standing on that line; one on the ground its arrows on the ground.
void Draw_Surcharge(const Frame& g, const SketchLayout& p, const KellerwandLasten& l, int i) {
  const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
  const double x1 = sd.x1;
  const double y = g.t + l.AuflastTiefe[i];
  Get_Farbpalette(SCHWARZ);
  // (a dimension measures what it spans: a start beyond the frame gets none)
  Row_Dimension(g, p.surcharge_start[i]);
  Row_Dimension(g, p.surcharge_strip[i]);
  if (Beyond_Frame(g, l, i)) {
    Draw_Pointer(g, p, i);
    return;
  }
  Get_Farbpalette(BLAU);
  const double x2 = Drawn_End(g, l, i, sd);
  if (Auflast_Im_Boden(l.AuflastTiefe[i])) {
    const double xm = p.buried_mark[i];
    Draw_Line(x1, y, xm, y);
    Record(g, SketchElement::Surcharge, x1, y, xm, y, i);
    Level_Mark(g, xm, y, l.AuflastTiefe[i]);
  }
  if (p.arrows[i].strip)
    Draw_Strip(g, p, l, i);
  else
    Draw_Spread_Load(g, p, i, x1, x2);
}

// The surcharges in their order. One of no intensity is no load: it is not drawn (as a wall-head
// load of no force).
void Draw_Surcharges(const Kellerwand* w, const Frame& g, const SketchLayout& p) {
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  for (int i = 0; i < n; ++i)
    if (std::fabs(l.AuflastWert[i]) > 0.001) Draw_Surcharge(g, p, l, i);
}

// The wall at its head (a wall held at the top: the slab and the wall of the storey above, a
// masonry wall's facing shell and thinner upper part), its body and a masonry wall's ring beam.
void Draw_Wall(const Kellerwand* w, const Frame& g) {
  const SketchColours& colours = Get_Sketch_Colours();
  const bool masonry = w->Material == KW_MAUERWERK;
  Pen(1);
  const int wall_pattern = masonry ? MUSTER_MAUERWERK : MUSTER_BETON;
  const int wall_colour = masonry ? colours.mauerwerk : colours.beton;
  const Head head = Get_Head(w, g.d);
  const bool facing = head.facing;
  const double dv = head.dv, axis_top = head.axis, upper_face = head.face;
  const double inner = -g.d / 2;
  const double hv = Kellerwand_Verblender_Stufentiefe(*w);
  double lower_top = 0.0;
  auto wall = [&](double x1, double y1, double x2, double y2, int pattern, int colour, SketchElement e) {
    Fill_Rectangle(x1, y1, x2, y2, pattern, colour);
    Record(g, e, x1, y1, x2, y2);
  };
  if (facing) {
    const double from = w->Zweiseitig ? g.ytop : 0.0;
    wall(upper_face, from, g.d / 2, hv, MUSTER_VERBLENDER, OLIV, SketchElement::Wall);
    lower_top = hv;
  }
  const double slab_top = masonry ? -0.16 : -0.08, slab_bottom = masonry ? 0.0 : 0.08;
  if (w->Zweiseitig) {
    wall(axis_top - 3 * dv, slab_top, upper_face, slab_bottom, MUSTER_BETON, colours.beton, SketchElement::Supports);
    wall(axis_top - dv / 2, g.ytop, upper_face, slab_top, wall_pattern, wall_colour, SketchElement::Wall);
    if (masonry) {
      Draw_Line(axis_top - dv / 2, slab_top, upper_face, slab_top);
      Draw_Line(axis_top - dv / 2, slab_bottom, upper_face, slab_bottom);
    }
    if (!facing) lower_top = slab_bottom;
  }
  if (facing)
    wall(axis_top - dv / 2, w->Zweiseitig ? 0.0 : 0.0, upper_face, hv, wall_pattern, wall_colour, SketchElement::Wall);
  wall(g.d / 2, lower_top, inner, g.H, wall_pattern, wall_colour, SketchElement::Wall);
  // Ring beam across the wall, centred at the depth H − level.
  const double ring_height = w->RingbalkenWert * 0.01;
  if (Ring_Beam(w)) {
    const double yc = g.H - w->RingbalkenKote;
    wall(inner, yc - ring_height / 2, g.d / 2, yc + ring_height / 2, MUSTER_BETON, colours.beton, SketchElement::Wall);
  }
}

// The footing under the wall.
void Draw_Footing(const Kellerwand* w, const Frame& g) {
  const double top = w->Material == KW_MAUERWERK ? g.H : g.H - 0.15;
  const double xs[6] = {-3 * g.d, -g.d / 2, g.d / 2, 0.75 * g.d, 0.75 * g.d, -3 * g.d};
  const double ys[6] = {top, top, top, top, g.yb, g.yb};
  Fill_Outlined(6, xs, ys, MUSTER_BETON, Get_Sketch_Colours().beton);
  Record(g, SketchElement::Supports, -3 * g.d, top, 0.75 * g.d, g.yb);
}

// The dimension chains on the inner side (the wall's height, split at the ground; a masonry
// wall's step and ring beam) and above the wall (its thickness, a thinner upper part's).
void Draw_Dimension_Chains(const Kellerwand* w, const Frame& g, const SketchLayout& p, double left_margin) {
  const Head head = Get_Head(w, g.d);
  const double hv = Kellerwand_Verblender_Stufentiefe(*w);
  Pen(1);
  Get_Farbpalette(SCHWARZ);
  double x = -3 * g.d + (left_margin > 1.25 ? -1.0 : -0.5) / g.s;
  Dimension(g, x, 0.0, x, g.H, 2);
  if (g.soil && std::fabs(g.t) > 0.01) {
    x += 0.5 / g.s;
    Dimension(g, x, 0.0, x, g.t, 2);
    Dimension(g, x, g.t, x, g.H, -2);
  }
  if (head.facing) {
    x += 0.5 / g.s;
    Dimension(g, x, hv, x, g.H, 2);
  }
  if (Ring_Beam(w)) {
    x += 0.5 / g.s;
    Dimension(g, x, g.H - w->RingbalkenKote, x, g.H, 2);
  }
  Row_Dimension(g, p.wall_dimension);
  Row_Dimension(g, p.upper_dimension);
}

// The wall-head loads as laid out (sketch_layout.cpp): the arrows of the vertical and the
// horizontal force and the moment's arc, each labelled, each recorded with its label.
void Draw_Head_Loads(const Kellerwand* w, const Frame& g, const SketchLayout& p) {
  const HeadLoads& hl = p.head;
  if (std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX) <= 0) return;
  const double L = Head_Arrow / g.s;
  Pen(3);
  Get_Farbpalette(BLAU);
  auto arrow = [&](const HeadArrow& a, const char* label, int align_h) {
    if (!a.shown) return;
    if (a.own_text) {
      Draw_Arrow(a.tip_x, a.tip_y, a.angle, a.length, L / 3, L / 6, 2);
      Text_Height(Head_Label);
      if (align_h == 4) {
        Draw_Text_Aligned_Fmt(a.text_x, a.text_y, 4, 1, "%s", label);
      } else {
        Grafic_State().text_rotation = 0;
        Draw_Text_Rotated_Fmt(a.text_x, a.text_y, 2, 1, "%s", label);
      }
    } else {
      Draw_Arrow_Labelled(a.tip_x, a.tip_y, a.angle, a.length, L / 3, L / 6, 2, Head_Label, "%s", label);
    }
    Record(g, SketchElement::HeadLoads, a.box.x0, a.box.y0, a.box.x1, a.box.y1);
  };
  arrow(hl.v, "V", 4);
  arrow(hl.h, "H", 2);
  if (hl.moment) {
    Draw_Moment_Arrow(hl.axis, 0.0, 0.4 * L, 5 * std::numbers::pi / 4, std::numbers::pi / 4 + 0.1, L / 3,
                      L / 6, 2, Head_Label, nullptr);
    Text_Height(Head_Label);
    Draw_Text_Aligned_Fmt(hl.moment_x, hl.moment_y, 4, 3, "M");
    Record(g, SketchElement::HeadLoads, hl.arc.x0, hl.arc.y0, hl.arc.x1, hl.arc.y1);
    const SketchBox& b = hl.moment_box;
    Record(g, SketchElement::HeadLoads, b.x0, b.y0, b.x1, b.y1);
  }
}

// The axis symbol at the frame's right edge: z downwards, y to the right (its label where the
// layout put it).
void Draw_Axis_Symbol(const Frame& g, const SketchLayout& p) {
  Get_Farbpalette(GRUEN);
  Pen(1);
  const double ax = g.frame_right - Axis_Left / g.s, ay = g.axis_y, len = Axis_Arrow / g.s;
  Draw_Arrow(ax, ay + len, std::numbers::pi / 2, len, len / 3, len / 6, 2);
  Draw_Text(ax + 0.1 / g.s, ay + len + 0.1 / g.s, "z");
  Draw_Arrow(ax + len, ay, 0.0, len, len / 3, len / 6, 2);
  Draw_Text(ax + len + Axis_Label_Gap / g.s, ay + p.axis_label_dy / g.s, "y");
  Record(g, SketchElement::Axis, ax - len / 6, ay - 0.3 / g.s, ax + len + 0.4 / g.s, ay + len + 0.1 / g.s);
}

}  // namespace

// The sketch laid out, then drawn element by element.
void Draw_Sketch(FILE* f, const Kellerwand* w, const WallSketchScale& sc, WallSketchAreas* areas) {
  LaidOut laid_out = Lay_Out_Sketch(w, sc);
  Frame& g = laid_out.g;
  const SketchLayout& p = laid_out.p;
  if (areas) {
    *areas = {g.xl, g.frame_right, g.ytop, g.yb, {}};
    g.areas = &areas->areas;
  }

  Report_Printf(f, " \xCESMa\xE1stab 1:%.0lf\n", 100.0 / g.s);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);

  Write_Grafic_Header(f, g.xl, g.yb, g.frame_right, g.ytop, g.s, g.s, 0.0, nullptr);
  Set_Colour_Mode(1);
  Draw_Group_Begin();
  Report_Printf(f, " 8 %d\n", 6);
  Report_Printf(f, " 7 %d\n", 7);
  Pen(1);
  Solid_Lines();
  Set_Dimension_Mode(DIM_DOT_ENDS);
  Get_Farbpalette(SCHWARZ);

  if (g.soil) {
    Draw_Ground(w, g, p);
    Draw_Slope(g, p);
    Draw_Ground_Marks(g, p);
    Draw_Layers(w, g, p);
    Draw_Water(w, g, p);
    Draw_Surcharges(w, g, p);
  }
  Draw_Wall(w, g);
  Draw_Footing(w, g);
  Draw_Dimension_Chains(w, g, p, sc.left_margin);
  Draw_Head_Loads(w, g, p);
  Draw_Axis_Symbol(g, p);

  Draw_Group_End();
  std::fputs(" -1\n", f);
  Write_Sketch_Material_Lines(f, w);
}

}  // namespace sketch

WallSketchScale Get_Wall_Sketch_Scale(const Kellerwand* w) {
  WallSketchScale r{};
  const double d = Kellerwand_Dicke_m(w);
  const double t = Kellerwand_Mit_Boden(*w) ? w->Freihoehe : 0.0;
  const double yb = w->Wandhoehe + (w->Material == KW_MAUERWERK ? 0.3 : 0.15);
  r.width = 3.5 * d;
  r.height = yb + d + std::max(d, -t);
  const bool wide = std::fabs(w->Freihoehe) > 0.01;
  r.available_width = wide ? 7.0 : 7.5;
  r.left_margin = wide ? 1.5 : 1.0;
  bool tall = false;
  if (w->Boeschung && w->Bodenprofil.n_boeschungen > 0 && w->Bodenprofil.boeschungen)
    tall = w->Bodenprofil.boeschungen[0].breite > 0.01 && w->Bodenprofil.boeschungen[0].berme > 0.01;
  r.available_height = tall ? 5.5 : 6.0;
  r.top_margin = tall ? 1.5 : 1.0;
  r.scale = Get_Sketch_Scale(r.width, r.height, r.available_width, r.available_height, 0);
  return r;
}

const char* Sketch_Element_Name(SketchElement e) {
  switch (e) {
    case SketchElement::Soil: return "soil";
    case SketchElement::Water: return "ground water";
    case SketchElement::Slope: return "slope";
    case SketchElement::Surcharge: return "surcharge";
    case SketchElement::HeadLoads: return "head loads";
    case SketchElement::Wall: return "wall";
    case SketchElement::Supports: return "supports";
    case SketchElement::Dimensions: return "dimensions";
    case SketchElement::LevelMarks: return "level marks";
    case SketchElement::Axis: return "axis symbol";
  }
  return "";
}

void Draw_Wall_Sketch(FILE* f, const Kellerwand* w) { Draw_Wall_Sketch(f, w, nullptr); }

void Draw_Wall_Sketch(FILE* f, const Kellerwand* w, WallSketchAreas* areas) {
  if (!f || !w) return;
  sketch::Draw_Sketch(f, w, Get_Wall_Sketch_Scale(w), areas);
}
