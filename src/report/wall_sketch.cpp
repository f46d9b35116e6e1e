// The wall sketch of the report head (see wall_sketch.h).
//
// World coordinates in m: x across the wall, 0 on the wall axis, soil on the positive side
// (earth face at x = d/2); y is the depth below the wall top, positive downwards.
#include "report/wall_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "markup/arrows_and_marks.h"
#include "markup/dimension_lines.h"
#include "markup/graphics_writer.h"
#include "report/sketch_material_lines.h"
#include "report/sketch_room.h"
#include "report/wall_palette.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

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

// The size of a dimension (cm): its line runs that far past its ends.
constexpr double Dimension_Size = 0.1;
// Rows of dimensions above the wall lie this far (cm) apart: a row's ticks reach 0.4 cm above it
// and 0.2 cm below, its texts 0.06 to 0.27 cm above it.
constexpr double Dimension_Row_Step = 0.5;

// The sketch's level marks are drawn at 0.6 of a mark's size; their parts in cm on paper from the
// mark's point, up the page (see arrows_and_marks.h): the triangle's half base and top, the
// text's baseline, height (also that of the layers' names and of the label "qA") and start
// before the point, the ground water's bars under the line.
constexpr double Mark_Size = 0.6;
constexpr double Mark_Half_Base = 0.16 * Mark_Size, Mark_Triangle_Top = Level_Mark_Triangle_Top * Mark_Size;
constexpr double Mark_Text_Baseline = Level_Mark_Text_Baseline * Mark_Size;
constexpr double Mark_Text_Height = Level_Mark_Text_Height * Mark_Size;
constexpr double Mark_Text_Before = Level_Mark_Text_Before * Mark_Size;
constexpr double Mark_Bars_Below = Level_Mark_Bars_Below * Mark_Size;
// The width (cm) of a level mark's text.
double Mark_Text_Width(const char* text) { return Level_Mark_Text_Width(text, Mark_Size); }

// A level mark's room (cm from its point): its triangle and its text from Mark_Before before the
// point to Mark_After after it, the text up to Mark_Text_Top over its line.
constexpr double Mark_Before = 0.15, Mark_After = 0.55;
constexpr double Mark_Text_Top = (Level_Mark_Text_Baseline + Level_Mark_Text_Height) * Mark_Size;
// A surcharge's arrow: its shaft and head reach this far (cm) over its tip.
constexpr double Arrow_Length = 0.4;
// Texts written on the rows above the wall (a cut slope's length and height, the pointer to a
// load beyond the frame): the dimensions' text height (cm), standing this far over their row.
constexpr double Row_Text_Height = 0.21, Row_Text_Lift = 0.06;
// The label "qA" of a surcharge: in the level marks' text height (cm).
constexpr double Surcharge_Label_Height = Mark_Text_Height;

// A room of the drawing (m): from x0 to x1, from y0 down to y1.
struct Room {
  double x0, x1, y0, y1;
  bool Meets(const Room& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where the drawn slope leaves the frame: its crest beyond the right edge or over the drawing's
// top for the ground (a falling one under its foot). The ground goes on beyond the point as the
// frame's cut edge; a break line marks the point.
struct SlopeCut {
  bool cut = false;
  double x = 0.0, y = 0.0;
};

// A text of several lines in the rows' text height: the baseline of each line (y), where the
// lines begin or end (x).
struct RowText {
  std::vector<std::string> lines;
  std::vector<double> rows;
  double x = 0.0;
};

// A surcharge's arrows as laid out: where each stands and its tip, in the order drawn; a strip
// drawn between its bounds (its arrows joined at their tails up to `tail_end`, a break line there
// where the frame cuts it), and the label "qA" over it.
struct SurchargeArrows {
  std::vector<double> xs, tips;
  bool strip = false, own_break = false;
  double end = 0.0, tail_end = 0.0;  // a strip's last arrow and the end of its tails' line
  bool label = false;
  double label_x = 0.0, label_y = 0.0;  // the middle of the label's baseline
  SketchBox label_box{};                // what the label takes
};

// What every element of the sketch shares: the wall's measures, the window and its scale, the
// rows above the wall, where the ground is drawn and where the frame cuts a slope, and where the
// pieces drawn record the areas they occupy.
struct Frame {
  double d, H, t, yb, xl, xr, ytop, s;
  bool soil, slope;
  double slope_a, slope_l, slope_h;
  double dim_row;  // y of the dimension row above the wall
  // The highest the ground is drawn (least y): below the dimension row and the axis symbol,
  // with room for a surcharge's arrows on it. A slope rising above it ends there as level ground
  // cut off by the frame, so that the sketch keeps to its frame whatever the slope's height.
  double ground_top;
  double frame_right;  // the frame's right edge (xr lies a dimension's size inside it)
  double axis_y;       // the axis symbol's corner
  SlopeCut cut;
  bool water, intermediate;  // ground water and the intermediate layer drawn
  // Where the pieces drawn record the areas they occupy (none: not recorded).
  std::vector<SketchArea>* areas = nullptr;
};

// Where the pieces that find room of their own stand, laid out before anything is drawn.
struct SketchLayout {
  // y of each surcharge's dimensions: the first row from dim_row upwards where they cross no
  // dimension already there (the slope's, an earlier surcharge's).
  double surcharge_row[KW_AUFLAST_MAX];
  // The cut slope's length and height: x where the text begins, y of its row.
  double slope_text_x = 0.0, slope_text_row = 0.0;
  // The pointer to a surcharge that lies beyond the frame (or beyond a cut slope), its lines
  // ending at the arrow's tail; none without one.
  RowText pointer[KW_AUFLAST_MAX];
  // The value and end of a strip that the frame cuts (none for another surcharge), its lines
  // beginning at x.
  RowText strip_end[KW_AUFLAST_MAX];
  // The arrows of each surcharge drawn where it stands, with the label "qA" of the first one.
  SurchargeArrows arrows[KW_AUFLAST_MAX];
  double ground_mark = 0.0;  // x of the ground's level mark
  // On ground rising within the mark's room (a slope from the wall or behind a short berm): the
  // mark stands at the foot of the rise, its text moved up clear of the ground line (by
  // ground_mark_dx, ground_mark_dy cm on paper) into ground_mark_room.
  bool ground_mark_moved = false;
  double ground_mark_dx = 0.0, ground_mark_dy = 0.0;
  Room ground_mark_room{};
  // The label of the head's moment: where it begins (x) and its middle (y); none without one.
  bool moment = false;
  double moment_x = 0.0, moment_y = 0.0;
  // The rooms of the level marks whose texts stand where a surcharge's arrows would stand:
  // arrows there are left out (a strip's end arrows excepted, the ground's mark keeps clear of
  // them).
  std::vector<Room> mark_rooms;
};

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

// A dimension: its line, its ticks (0.4 cm to the one side, 0.2 cm to the other) and its text.
void Dimension(const Frame& g, double x1, double y1, double x2, double y2, int continues) {
  Draw_Dimension(x1, y1, x2, y2, Dimension_Size, 0.01, continues ? -2 : 2);
  const double k = 1 / g.s, past = Dimension_Size * k;
  if (y1 == y2)
    Record(g, SketchElement::Dimensions, std::min(x1, x2) - past, y1 - 0.4 * k, std::max(x1, x2) + past, y1 + 0.2 * k);
  else
    Record(g, SketchElement::Dimensions, x1 - 0.4 * k, std::min(y1, y2) - past, x1 + 0.4 * k, std::max(y1, y2) + past);
}

// A horizontal dimension between xa and xb on row y. The value text turns with the direction of
// the line, and y runs down the sketch: drawn from right to left, it stands upright above the
// line (drawn from left to right it would stand upside down below it).
void Dimension_Across(const Frame& g, double xa, double xb, double y, int continues) {
  Dimension(g, std::max(xa, xb), y, std::min(xa, xb), y, continues);
}

// Where a level mark at (x, y) puts its parts (m): its triangle (0.16 of its size either side of
// its point), its text from Mark_Text_Before before the point on its baseline (moved by dx, dy cm
// on paper, to the right and up the page) and the ground water's bars under its line.
struct MarkParts {
  SketchBox triangle, text, bars;
};

MarkParts Level_Mark_Parts(const Frame& g, double x, double y, const char* text, double dx = 0.0, double dy = 0.0) {
  const double k = 1 / g.s, triangle = Mark_Half_Base * k;
  const double text_x = x + (dx - Mark_Text_Before) * k, baseline = y - (dy + Mark_Text_Baseline) * k;
  return {{x - triangle, y - Mark_Triangle_Top * k, x + triangle, y},
          {text_x, baseline - Mark_Text_Height * k, text_x + Mark_Text_Width(text) * k, baseline},
          {x - triangle, y, x + triangle, y + Mark_Bars_Below * k}};
}

// The room of a level mark at (x, y) with its text: its triangle and its text, both up to
// Mark_Text_Top over its line.
Room Level_Mark_Room(const Frame& g, double x, double y, const char* text) {
  const double k = 1 / g.s, triangle = Mark_Half_Base * k;
  const double text_end = (Mark_Text_Width(text) - Mark_Text_Before) * k;
  return {x - triangle, x + std::max(triangle, text_end), y - Mark_Text_Top * k, y};
}

// The kinds of level marks the sketch draws: filled, its text moved (the ground's on a rise), the
// ground water's with its bars.
enum class MarkKind { Filled, Moved, Water };

// A level mark at (x, y) with its text, drawn and recorded by its parts.
void Mark(const Frame& g, double x, double y, const char* text, MarkKind kind = MarkKind::Filled, double dx = 0.0,
          double dy = 0.0) {
  if (kind == MarkKind::Water)
    Draw_Level_Mark_Group(x, y, text, Mark_Size);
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
  char text[32];
  Report_Snprintf(text, sizeof text, "%.2lf", value);
  Mark(g, x, y, text);
}

// The ground's depth at x (x at or beyond the earth face): level over the berm, rising over the
// slope's length by its height, level beyond.
double Ground_At(const Frame& g, double x) {
  if (!g.slope) return g.t;
  const double from = g.d / 2 + std::max(g.slope_a, 0.0);
  if (x <= from) return g.t;
  if (g.slope_l <= 0.0 || x >= from + g.slope_l) return g.t - g.slope_h;
  return g.t - g.slope_h * (x - from) / g.slope_l;
}

// The ground as drawn: within the frame, between ground_top and the sketch's foot.
double Ground_Drawn(const Frame& g, double x) { return std::clamp(Ground_At(g, x), g.ground_top, g.yb); }

SlopeCut Get_Slope_Cut(const Frame& g) {
  SlopeCut c;
  if (!g.slope || g.slope_l <= 0.0 || std::fabs(g.slope_h) <= 0.01) return c;
  const double from = g.d / 2 + std::max(g.slope_a, 0.0), end = from + g.slope_l, crest = g.t - g.slope_h;
  if (end <= g.xr + 1e-9 && crest >= g.ground_top - 1e-9 && crest <= g.yb + 1e-9) return c;
  // Along the slope from its foot, the first of the right edge and the level it leaves by.
  double x = std::min(end, g.xr);
  const double level = g.slope_h > 0 ? g.ground_top : g.yb;
  if ((g.slope_h > 0 && crest < level) || (g.slope_h < 0 && crest > level))
    x = std::min(x, from + (g.t - level) / g.slope_h * g.slope_l);
  c.cut = true;
  c.x = std::max(x, g.d / 2);
  c.y = Ground_Drawn(g, c.x);
  return c;
}

// The text of a cut slope: its length and height as the dimension block names them.
std::string Slope_Text(const Frame& g) {
  char text[96];
  Report_Snprintf(text, sizeof text, "l╬\\β╬r = %.2lf m, h╬\\β╬r = %.2lf m"_cp, g.slope_l, g.slope_h);
  return text;
}

// A surcharge's intensity as a pointer writes it: to two decimals, without trailing zeros.
std::string Short_Value(double v) {
  char text[32];
  Report_Snprintf(text, sizeof text, "%.2lf", v);
  std::string t = text;
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  return t;
}

// The parts of the text that names a surcharge the sketch cannot show whole: its value "q = 20
// kN/m²", its start "ab 5.00 m" and a strip's end "bis 7.00 m".
std::vector<std::string> Load_Text_Parts(const KellerwandLasten& l, int i) {
  char text[96];
  const bool limited = !l.AuflastUnbegrenzt[i] && l.AuflastEnde[i] > l.AuflastAnfang[i] + 0.01;
  Report_Snprintf(text, sizeof text, "q = %s kN/m²"_cp, Short_Value(l.AuflastWert[i]).c_str());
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

// The slope's dimensions on the dimension row, of what the frame shows whole: the berm, the
// slope's length, the level beyond (to the drawing's edge).
struct SlopeDimensions {
  bool berm = false, length = false, beyond = false;
  double from = 0.0, end = 0.0;  // the slope's foot and top
  double right = 0.0;            // where the rightmost of them ends
};

SlopeDimensions Get_Slope_Dimensions(const Frame& g) {
  SlopeDimensions r;
  if (!g.slope) return r;
  const double face = g.d / 2;
  r.from = face + std::max(g.slope_a, 0.0);
  r.end = r.from + g.slope_l;
  const bool whole = r.end <= g.xr && Ground_At(g, r.end) >= g.ground_top - 1e-9;
  r.berm = g.slope_a > 0.7 / g.s && face + g.slope_a <= g.xr;
  r.length = whole && g.slope_l > 0.7 / g.s;
  r.beyond = whole && g.xr - r.end > 0.5 / g.s;
  r.right = r.beyond ? g.xr : r.length ? r.end : r.berm ? face + g.slope_a : face;
  return r;
}

// A surcharge's dimensions: its start from the wall (one beyond the frame gets none) and a
// strip's length; [lo, hi] is what they span (lo > hi: none).
struct SurchargeDimensions {
  bool start = false, strip = false, limited = false;
  double x1 = 0.0, x2 = 0.0, lo = 1.0, hi = 0.0;
};

SurchargeDimensions Get_Surcharge_Dimensions(const KellerwandLasten& l, int i, const Frame& g) {
  SurchargeDimensions r;
  const double face = g.d / 2;
  // A surcharge of limited length ends at its end distance; one of unlimited length (the sheet
  // keeps the length typed before, unused) runs to the edge of the drawing.
  r.limited = !l.AuflastUnbegrenzt[i] && l.AuflastEnde[i] > l.AuflastAnfang[i] + 0.01;
  r.x1 = std::min(l.AuflastAnfang[i] > 0.01 ? face + l.AuflastAnfang[i] : face, g.xr);
  r.x2 = std::min(r.limited ? face + l.AuflastEnde[i] : g.xr, g.xr);
  r.start = l.AuflastAnfang[i] > 0.01 && face + l.AuflastAnfang[i] <= g.xr;
  r.strip = r.limited && r.x2 < g.xr - 0.01;
  if (r.start || r.strip) {
    r.lo = r.start ? face : r.x1;
    r.hi = r.strip ? r.x2 : r.x1;
  }
  return r;
}

// A surcharge the sketch cannot show where it stands: it begins beyond the frame's right edge, or
// at the ground beyond the point where the frame cuts the slope. The sketch points to it.
bool Beyond_Frame(const Frame& g, const KellerwandLasten& l, int i) {
  const double x1 = g.d / 2 + std::max(l.AuflastAnfang[i], 0.0);
  if (x1 > g.xr + 1e-9) return true;
  return g.cut.cut && l.AuflastTiefe[i] < 0.005 && x1 >= g.cut.x - 1e-9;
}

// A surcharge at ground level on a slope: it stands on the ground as drawn, on the berm and the
// slope, up to where the frame cuts it.
bool On_Slope(const Frame& g, const KellerwandLasten& l, int i) {
  return g.slope && l.AuflastTiefe[i] < 0.005;
}

// Where the arrow at x of surcharge i has its tip: on the ground as drawn for one on a slope,
// else at its depth.
double Arrow_Tip(const Frame& g, const KellerwandLasten& l, int i, double x) {
  return On_Slope(g, l, i) ? Ground_Drawn(g, x) : g.t + l.AuflastTiefe[i];
}

// The end a surcharge is drawn to: its own, or where the frame cuts it (or the frame's cut of the
// slope it stands on).
double Drawn_End(const Frame& g, const KellerwandLasten& l, int i, const SurchargeDimensions& sd) {
  return On_Slope(g, l, i) && g.cut.cut ? std::min(sd.x2, g.cut.x) : sd.x2;
}

// A strip that begins where the sketch shows it and ends beyond: drawn up to the frame's cut,
// marked there, its value and end written.
bool Strip_Cut(const Frame& g, const KellerwandLasten& l, int i) {
  if (std::fabs(l.AuflastWert[i]) <= 0.001 || Beyond_Frame(g, l, i)) return false;
  const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
  const double x2 = Drawn_End(g, l, i, sd);
  return sd.limited && x2 - sd.x1 > 0.01 && g.d / 2 + l.AuflastEnde[i] > x2 + 0.01;
}

// The slope's top level where the frame shows it: a level mark at the right edge.
bool Top_Mark_Shown(const Frame& g) {
  const double top_at = g.d / 2 + std::max(g.slope_a, 0.0) + g.slope_l;
  return g.slope && g.slope_h > 0.01 && top_at <= g.xr - 0.5 / g.s && g.t - g.slope_h >= g.ground_top - 1e-9;
}

// A second layer of weight: drawn in its colour, its top with a level mark.
bool Layer2_Coloured(const Kellerwand* w) {
  const Bodenprofil& p = w->Bodenprofil;
  return w->Schichtanzahl > 1 && p.n_schichten > 1 && p.schichten[1].gamma > 0.001;
}

// The rooms of the soil's level marks: the ground's, the slope's top level, the second layer's
// top, the ground water and the intermediate layer, where the sketch draws them.
std::vector<Room> Mark_Rooms(const Kellerwand* w, const Frame& g, const SketchLayout& p) {
  std::vector<Room> rooms;
  auto room = [&](double x, double y) {
    rooms.push_back({x - Mark_Before / g.s, x + Mark_After / g.s, y - Mark_Text_Top / g.s, y});
  };
  if (p.ground_mark_moved)
    rooms.push_back(p.ground_mark_room);
  else
    room(p.ground_mark, g.t);
  if (Top_Mark_Shown(g)) room(g.xr - 0.5 / g.s, g.t - g.slope_h);
  if (Layer2_Coloured(w)) room(g.d / 2 + 0.5 / g.s, g.t + w->Bodenprofil.schichten[0].dicke);
  if (g.water) room(g.xr - 1 / g.s, g.t + w->Wasserspiegel);
  if (g.intermediate) room(g.xr - 0.5 / g.s, g.t + w->Zwischenschicht);
  return rooms;
}

// The ground's level mark, 0.5 cm from the earth face; where the end arrow of a strip at the
// ground (always drawn) would stand on the mark (its triangle 0.096 cm either side of its point,
// its text "0.00" from 0.084 cm before it), the place nearest to that beside such arrows (their
// heads 0.033 cm either side, 0.05 cm apart), clear of the face, on the level ground before a
// slope, within the frame.
double Ground_Mark_X(const Kellerwand* w, const Frame& g) {
  const KellerwandLasten& l = w->Lasten;
  const double k = 1 / g.s, face = g.d / 2, preferred = face + 0.5 * k;
  const double before = Mark_Half_Base * k, after = (Mark_Text_Width("0.00") - Mark_Text_Before) * k;
  const double arrow = (0.033 + 0.05) * k;
  std::vector<double> ends;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || l.AuflastTiefe[i] >= 0.005 || Beyond_Frame(g, l, i)) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (!sd.limited || sd.x2 - sd.x1 <= 0.01) continue;
    ends.push_back(sd.x1);
    ends.push_back(Drawn_End(g, l, i, sd));
  }
  auto free = [&](double x) {
    for (double e : ends)
      if (e + arrow > x - before + 1e-9 && e - arrow < x + after - 1e-9) return false;
    return true;
  };
  if (free(preferred)) return preferred;
  const double slope_from = g.slope && std::fabs(g.slope_h) > 0.01 ? face + std::max(g.slope_a, 0.0) : g.xr;
  double best = preferred, distance = 1e300;
  for (double e : ends)
    for (double x : {e - arrow - after, e + arrow + before}) {
      const bool inside = x - before >= face + 0.03 * k && x + after <= std::min(slope_from, g.xr);
      if (inside && free(x) && std::fabs(x - preferred) < distance) {
        best = x;
        distance = std::fabs(x - preferred);
      }
    }
  return best;
}

// The ground's level mark where the ground rises within its room (a slope from the wall or
// behind a berm too short for the mark): its point at the foot of the rise (on the earth face at
// the least), its triangle beside the rising ground (which stays under the triangle's side up to
// 54°), its text moved right of the face and up, 0.05 cm clear of the ground line over its width.
void Place_Ground_Mark(const Frame& g, SketchLayout& p) {
  const double k = 1 / g.s, face = g.d / 2;
  const Room room = Level_Mark_Room(g, p.ground_mark, g.t, "0.00");
  const double rise = std::min({Ground_Drawn(g, room.x0), Ground_Drawn(g, room.x1),
                                Ground_Drawn(g, std::clamp(face + std::max(g.slope_a, 0.0), room.x0, room.x1))});
  if (!g.slope || rise >= g.t - 1e-9) return;
  const double from = face + std::max(g.slope_a, 0.0), triangle = Mark_Half_Base * k;
  const double width = Mark_Text_Width("0.00") * k, height = Mark_Text_Height * k;
  p.ground_mark_moved = true;
  p.ground_mark = std::max(face, std::min(p.ground_mark, from - triangle));
  const double standard_x = p.ground_mark - Mark_Text_Before * k;
  const double text_x = std::max(standard_x, face + 0.05 * k);
  const double ground = std::min(Ground_Drawn(g, text_x), Ground_Drawn(g, text_x + width));
  const double baseline = std::min(g.t - Mark_Text_Baseline * k, ground - 0.05 * k);
  p.ground_mark_dx = (text_x - standard_x) * g.s;
  p.ground_mark_dy = (g.t - Mark_Text_Baseline * k - baseline) * g.s;
  p.ground_mark_room = {std::min(p.ground_mark - triangle, text_x), std::max(p.ground_mark + triangle, text_x + width),
                        baseline - height, g.t};
}

// Whether a surcharge's arrow at x with its tip at depth `tip` would stand in a level mark's room.
bool In_Mark_Room(const Frame& g, const SketchLayout& p, double x, double tip) {
  const Room arrow{x, x, tip - Arrow_Length / g.s, tip};
  return std::any_of(p.mark_rooms.begin(), p.mark_rooms.end(), [&](const Room& r) { return r.Meets(arrow); });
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

// Where the drawn ground bends between the earth face and the right edge: the slope's ends and
// where it meets the top or the foot of the drawing, in order.
std::vector<double> Ground_Bends(const Frame& g) {
  const double face = g.d / 2;
  std::vector<double> xs{face, g.xr};
  if (g.slope && g.slope_l > 0.0 && std::fabs(g.slope_h) > 1e-9) {
    const double from = face + std::max(g.slope_a, 0.0);
    xs.push_back(from);
    xs.push_back(from + g.slope_l);
    for (double level : {g.ground_top, g.yb}) xs.push_back(from + (g.t - level) / g.slope_h * g.slope_l);
  }
  std::vector<double> in;
  for (double x : xs)
    if (std::isfinite(x) && x >= face && x <= g.xr) in.push_back(x);
  std::sort(in.begin(), in.end());
  in.erase(std::unique(in.begin(), in.end(), [](double a, double b) { return b - a < 1e-9; }), in.end());
  return in;
}

// The depth of a layer's name (its text stands on it, in the level marks' text height) in the
// layer from `top` to `bottom`: the preferred one, or the nearest where none of the horizontal
// lines drawn across the soil (`lines`: ground, layer boundary, ground water, intermediate
// layer, surcharges under the ground, foot) runs through the text or touches it.
double Layer_Name_Depth(const Frame& g, double preferred, double top, double bottom, const std::vector<double>& lines) {
  const double h = Mark_Text_Height / g.s, gap = 0.05 / g.s;
  auto clear = [&](double y) {
    if (y - h < top - 1e-9 || y > bottom + 1e-9) return false;
    for (double l : lines)
      if (l > y - h - gap && l < y + gap) return false;
    return true;
  };
  if (clear(preferred)) return preferred;
  double best = preferred, distance = 1e300;
  for (double l : lines)
    for (double y : {l - gap, l + h + gap})
      if (clear(y) && std::fabs(y - preferred) < distance) {
        best = y;
        distance = std::fabs(y - preferred);
      }
  return best;
}

// The soil of layer 1 and the ground: without a slope a rectangle under a level ground line;
// with one, the ground within the frame: berm, slope and the level beyond as far as the right
// edge; where the slope rises above the drawing's top for the ground (or falls to its foot) it
// goes on along that level as a cut edge, dashed.
void Draw_Ground(const Kellerwand* w, const Frame& g) {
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
    Draw_Line(face, g.t, g.xr, g.t);
    Record(g, SketchElement::Soil, face, g.t, g.xr, g.yb);
    Record_Line(g, SketchElement::Soil, face, g.t, g.xr, g.t);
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
    Draw_Line(bends[k], ys[k], bends[k + 1], ys[k + 1]);
    Record_Line(g, SketchElement::Soil, bends[k], ys[k], bends[k + 1], ys[k + 1]);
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
  if (g.slope) {
    const double face = g.d / 2;
    const SlopeDimensions sd = Get_Slope_Dimensions(g);
    if (sd.berm) Dimension_Across(g, face, face + g.slope_a, g.dim_row, 0);
    if (sd.length) Dimension_Across(g, sd.from, sd.end, g.dim_row, 1);
    if (sd.beyond) Dimension_Across(g, sd.end, g.xr, g.dim_row, 1);
  }
  if (g.cut.cut) {
    Draw_Break_Line(g, g.cut.x, g.cut.y, SketchElement::Slope);
    Get_Farbpalette(SCHWARZ);
    Text_Height(Row_Text_Height);
    const double y = p.slope_text_row - Row_Text_Lift / g.s;
    Row_Text(g, SketchElement::Slope, -1, p.slope_text_x, y, 3, Slope_Text(g));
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
  Draw_Text(x, y, name);
  Record(g, SketchElement::Soil, x, y - Mark_Text_Height / g.s,
         x + Drawing_Text_Width(name, Mark_Text_Height) / g.s, y);
}

// The layers' names, the second layer with its boundary (its top marked where it is coloured),
// the cut edges of the soil.
void Draw_Layers(const Kellerwand* w, const Frame& g) {
  const SketchColours& c = Get_Sketch_Colours();
  const Bodenprofil& p = w->Bodenprofil;
  const double face = g.d / 2;
  const double h1 = p.schichten[0].dicke;
  const double layer1_bottom = w->Schichtanzahl > 1 ? std::min(g.t + h1, g.yb) : g.yb;
  std::vector<double> lines{g.t, g.yb};
  if (w->Schichtanzahl > 1 && p.n_schichten > 1) lines.push_back(g.t + h1);
  if (g.water) lines.push_back(g.t + w->Wasserspiegel);
  if (g.intermediate) lines.push_back(g.t + w->Zwischenschicht);
  for (int i = 0; i < std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i)
    if (w->Lasten.AuflastTiefe[i] > 0.005) lines.push_back(g.t + w->Lasten.AuflastTiefe[i]);
  const double name1 = std::min((g.t + layer1_bottom) / 2, g.yb);
  Layer_Name(g, face + 2 / g.s, Layer_Name_Depth(g, name1, g.t, layer1_bottom, lines), "Schicht 1");
  if (w->Schichtanzahl > 1 && p.n_schichten > 1) {
    const double y2 = g.t + h1;
    const bool coloured = Layer2_Coloured(w);
    Get_Farbpalette(coloured ? c.schicht2 : WEISS);
    Draw_Filled_Rectangle(face, y2, g.xr, g.yb);
    Get_Farbpalette(SCHWARZ);
    Draw_Line(face, y2, g.xr, y2);
    Record_Line(g, SketchElement::Soil, face, y2, g.xr, y2);
    if (coloured) Level_Mark(g, face + 0.5 / g.s, y2, h1);
    const double name2 = std::min(y2 + 1 / g.s, g.yb - 0.1 / g.s);
    Layer_Name(g, face + 2 / g.s, Layer_Name_Depth(g, name2, y2, g.yb, lines), "Schicht 2");
  }
  Get_Farbpalette(BRAUN);
  Dashed_Lines();
  Draw_Line(face, g.yb, g.xr, g.yb);
  Draw_Line(g.xr, Ground_Drawn(g, g.xr), g.xr, g.yb);
  Solid_Lines();
}

// The ground water and the bearing intermediate layer: a line across the soil with its level
// mark.
void Draw_Water(const Kellerwand* w, const Frame& g) {
  const double face = g.d / 2;
  if (g.water) {
    const double y = g.t + w->Wasserspiegel;
    Get_Farbpalette(DUNKELBLAU);
    Pen(1);
    Draw_Line(face, y, g.xr, y);
    Record_Line(g, SketchElement::Water, face, y, g.xr, y);
    char text[32];
    Report_Snprintf(text, sizeof text, "%.2lf", w->Wasserspiegel);
    Mark(g, g.xr - 1 / g.s, y, text, MarkKind::Water);
  }
  if (g.intermediate) {
    const double y = g.t + w->Zwischenschicht;
    Get_Farbpalette(GRAU);
    Pen(2);
    Draw_Line(face, y, g.xr, y);
    Record_Line(g, SketchElement::Soil, face, y, g.xr, y);
    Level_Mark(g, g.xr - 0.5 / g.s, y, w->Zwischenschicht);
  }
}

// The pointer to a surcharge beyond the frame on its rows: its text and on its first line an
// arrow to the right ending at the frame's edge.
void Draw_Pointer(const Frame& g, const SketchLayout& p, int i) {
  const RowText& r = p.pointer[i];
  const double k = 1 / g.s;
  const double tip = g.frame_right - 0.05 * k, tail = tip - Arrow_Length * k;
  Get_Farbpalette(BLAU);
  Pen(1);
  for (std::size_t j = 0; j < r.lines.size(); ++j) {
    const double row = r.rows[j];
    if (j == 0) {
      Draw_Arrow(tip, row - Row_Text_Height / 2 * k, 0.0, Arrow_Length * k, Arrow_Length / 3 * k, Arrow_Length / 6 * k,
                 2);
      Text_Height(Row_Text_Height);
    }
    Row_Text(g, SketchElement::Surcharge, i, tail - 0.05 * k, row, 1, r.lines[j], j == 0 ? tip : tail);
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

// Surcharge i's arrows where it stands. A strip from x1 to x2: its arrows stand from its start to
// its end, evenly spaced, joined at their tails, so that both bounds show (arrows stepped from
// the wall would stop short of the end and start wherever the step falls); one that the frame
// cuts at x2 ends 0.2 cm before the cut, a break line there (on a cut slope the slope's own), its
// value and end written over it. A load spread from x1 to x2: arrows every spacing from the wall
// on, from x1 on. The level marks keep their rooms: arrows there are left out (a strip's end
// arrows excepted). The label "qA" of the first surcharge drawn (not on a slope) stands over the
// middle of its arrows, 0.25 cm over their tails.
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
    const bool cut = Strip_Cut(g, l, i);
    a.own_break = cut && !(on_slope && g.cut.cut && x2 >= g.cut.x - 1e-9);
    const double end = a.own_break ? std::max(x2 - 0.2 * k, x1) : x2;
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
    a.label_x = label_x;
    a.label_y = (a.tips.front() + a.tips.back()) / 2 - shaft - 0.25 * k;
    a.label_box = {label_x - width / 2, a.label_y - Surcharge_Label_Height * k, label_x + width / 2,
                   a.label_y + Surcharge_Label_Height / 3 * k};
  }
  return a;
}

// The box the arrows of a surcharge take: from the first to the last, from the highest tail to
// the lowest tip.
SketchBox Arrows_Box(const Frame& g, const SurchargeArrows& a) {
  const auto [lo, hi] = std::minmax_element(a.tips.begin(), a.tips.end());
  return {a.xs.front(), *lo - Arrow_Length / g.s, a.xs.back(), *hi};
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
// under the ground a line at its depth with its level mark, arrows standing on that line (or on
// the ground).
void Draw_Surcharge(const Frame& g, const SketchLayout& p, const KellerwandLasten& l, int i) {
  const double face = g.d / 2;
  const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
  const double x1 = sd.x1;
  const double y = g.t + l.AuflastTiefe[i];
  const double row = p.surcharge_row[i];
  Get_Farbpalette(SCHWARZ);
  // (a dimension measures what it spans: a start beyond the frame gets none)
  if (sd.start) Dimension_Across(g, face, x1, row, 0);
  if (sd.strip) Dimension_Across(g, x1, sd.x2, row, 1);
  if (Beyond_Frame(g, l, i)) {
    Draw_Pointer(g, p, i);
    return;
  }
  Get_Farbpalette(BLAU);
  const double x2 = Drawn_End(g, l, i, sd);
  if (l.AuflastTiefe[i] > 0.005) {
    Draw_Line(x1, y, x2, y);
    Record(g, SketchElement::Surcharge, x1, y, x2, y, i);
    Level_Mark(g, x2, y, l.AuflastTiefe[i]);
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

// The surcharges' dimensions: each on the first row that the slope's dimensions and those of
// the surcharges before it leave free where it spans (with 0.3 cm for texts beside a short
// one); the frame grows upwards by the rows above the dimension row. A cut slope's length and
// height are written on the first row free over its foot, a pointer to a surcharge beyond the
// frame on the first row free at the frame's right edge; these texts keep clear of the axis
// symbol, which stands at the right end of the dimension row.
void Lay_Out_Rows(const Kellerwand* w, Frame& g, SketchLayout& p, SketchRoom& room) {
  const double frame_right = g.frame_right, k = 1 / g.s, face = g.d / 2;
  const double gap = 0.3 / g.s;
  auto row_y = [&](int row) { return g.dim_row - row * Dimension_Row_Step / g.s; };
  // A row's cell from lo to hi: less high than the rows' step, so that cells of two rows never
  // meet and two cells of one row meet where they come nearer than the gap across.
  auto cell = [&](double lo, double hi, int row) { return SketchBox{lo, row_y(row) - 0.2 * k, hi, row_y(row) + 0.1 * k}; };
  // The rows of a block of lines, its first line on top: from the lowest row on where the span
  // [lo, hi] of each line is free on its row (a text's clear of the axis symbol too).
  auto free_rows = [&](const std::vector<std::pair<double, double>>& spans, bool text) {
    const int n = static_cast<int>(spans.size());
    for (int first = 0;; ++first) {
      std::vector<SketchBox> cells;
      std::vector<int> rows;
      for (int j = 0; j < n; ++j) {
        rows.push_back(first + n - 1 - j);
        cells.push_back(cell(spans[j].first, spans[j].second, rows.back()));
      }
      if (!room.Free(cells, text ? RoomFor::Texts : RoomFor::All, gap)) continue;
      room.Take(cells);
      return rows;
    }
  };
  room.Take(cell(frame_right - 1.1 / g.s, frame_right, 0), RoomFor::Texts);
  if (g.soil) {
    const SlopeDimensions slope = Get_Slope_Dimensions(g);
    if (slope.berm || slope.length || slope.beyond) room.Take(cell(g.d / 2, slope.right, 0));
  }
  int top_row = 0;
  if (g.cut.cut) {
    const double width = Drawing_Text_Width(Slope_Text(g).c_str(), Row_Text_Height) / g.s;
    const double from = g.d / 2 + std::max(g.slope_a, 0.0);
    p.slope_text_x = std::max(std::min(from, frame_right - 0.1 / g.s - width), g.d / 2 + 0.1 / g.s);
    const int row = free_rows({{p.slope_text_x, p.slope_text_x + width}}, true)[0];
    top_row = std::max(top_row, row);
    p.slope_text_row = row_y(row);
  }
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  for (int i = 0; i < KW_AUFLAST_MAX; ++i) {
    p.surcharge_row[i] = g.dim_row;
    if (!g.soil || i >= n || std::fabs(l.AuflastWert[i]) <= 0.001) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (sd.lo > sd.hi) continue;
    const int row = free_rows({{sd.lo, sd.hi}}, false)[0];
    top_row = std::max(top_row, row);
    p.surcharge_row[i] = row_y(row);
  }
  // The texts of loads the sketch cannot show whole keep clear of the wall: their lines no wider
  // than the room from the earth face on (a pointer's with its arrow).
  auto place = [&](RowText& r, const std::vector<std::pair<double, double>>& spans) {
    const std::vector<int> rows = free_rows(spans, true);
    for (int row : rows) r.rows.push_back(row_y(row) - Row_Text_Lift * k);
    top_row = std::max(top_row, rows[0]);
  };
  for (int i = 0; i < n; ++i) {
    if (!g.soil || std::fabs(l.AuflastWert[i]) <= 0.001 || !Beyond_Frame(g, l, i)) continue;
    RowText& r = p.pointer[i];
    r.lines = Load_Text_Lines(l, i, (frame_right - face) * g.s - 0.15 - Arrow_Length - 0.1);
    std::vector<std::pair<double, double>> spans;
    for (const std::string& t : r.lines) {
      const double width = (Drawing_Text_Width(t.c_str(), Row_Text_Height) + 0.1 + Arrow_Length) / g.s;
      spans.push_back({frame_right - 0.05 / g.s - width, frame_right});
    }
    place(r, spans);
  }
  g.ytop = std::min(g.ytop, g.dim_row - (top_row * Dimension_Row_Step + 0.5) / g.s);
}

// The wall's head: a masonry wall's thinner upper part (thickness d_v, flush with the inner face)
// or the wall itself; the axis and the earth face of the part at the head.
struct Head {
  bool facing;
  double dv, axis, face;
};

Head Get_Head(const Kellerwand* w, double d) {
  Head h{};
  h.facing = w->Material == KW_MAUERWERK && w->VerblenderDicke > 0.1 && w->VerblenderHoehe > 0.001;
  h.dv = h.facing ? w->VerblenderDicke * 0.01 : d;
  h.axis = h.facing && h.dv < d ? -(d - h.dv) / 2 : 0.0;
  h.face = h.axis + h.dv / 2;
  return h;
}

// The depth of a masonry wall's step to its thicker lower part (0 without a facing shell).
double Step_Depth(const Kellerwand* w, const Frame& g) {
  return Get_Head(w, g.d).facing ? std::max(g.H - w->VerblenderHoehe, 0.0) : 0.0;
}

// A masonry wall's ring beam, drawn with its depth.
bool Ring_Beam(const Kellerwand* w) {
  return w->Material == KW_MAUERWERK && w->RingbalkenKote > 0 && w->RingbalkenFeder > 0 && w->RingbalkenWert > 10.0;
}

// The arrows of the wall-head loads: L = 0.8 cm long, labels 0.3 cm high.
constexpr double Head_Arrow = 0.8, Head_Label = 0.3;

// The label of the head's moment (when a wall-head load has one), 0.3 cm high, beside the end of
// its arc (radius 0.4 L about the axis at the head, L = 0.8 cm): its middle 0.3 L over the head
// and 0.6 cm over the ground under it (over a surcharge's arrows and the ground's level mark),
// 0.05 cm clear of the arc and 0.08 cm right of the earth face of the part at the head (on the
// face, or on the arc, the label is struck by it).
void Place_Moment_Label(const Kellerwand* w, const Frame& g, SketchLayout& p) {
  const int n = std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX);
  p.moment = false;
  for (int i = 0; i < n; ++i) p.moment = p.moment || std::fabs(w->Lasten.Wandlast[i].M) > 0.001;
  if (!p.moment) return;
  const Head h = Get_Head(w, g.d);
  const double k = 1 / g.s, L = Head_Arrow * k, width = Drawing_Text_Width("M", Head_Label) * k;
  p.moment_y = -0.3 * L;
  for (int pass = 0; pass < 2; ++pass) {
    const double clear = 0.4 * L + 0.05 * k, near = std::min(std::fabs(p.moment_y - Head_Label / 2 * k),
                                                              std::fabs(p.moment_y + Head_Label / 2 * k));
    const double beside_arc = clear > near ? std::sqrt(clear * clear - near * near) : 0.0;
    p.moment_x = std::max(h.axis + beside_arc, h.face + 0.08 * k);
    if (!g.soil) break;
    const double ground = std::min(Ground_Drawn(g, std::max(p.moment_x, g.d / 2)),
                                   Ground_Drawn(g, std::max(p.moment_x + width, g.d / 2)));
    p.moment_y = std::min(-0.3 * L, ground - 0.6 * k);
  }
}

// The arrows of the surcharges drawn where they stand; the label "qA" goes to the first one drawn
// there.
void Lay_Out_Surcharges(const Kellerwand* w, const Frame& g, SketchLayout& p) {
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  bool labelled = false;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || Beyond_Frame(g, l, i)) continue;
    p.arrows[i] = Lay_Out_Arrows(g, p, l, i, !labelled);
    labelled = true;
  }
}

// The box of a dimension on a row above the wall from lo to hi: its line a dimension's size past
// its ends, its ticks 0.4 cm above the row and 0.2 cm below, its text within that.
SketchBox Row_Dimension_Box(const Frame& g, double lo, double hi, double row) {
  const double k = 1 / g.s;
  return {lo - Dimension_Size * k, row - 0.4 * k, hi + Dimension_Size * k, row + 0.2 * k};
}

// The box of a line of text in the rows' text height, its baseline at y, beginning at x.
SketchBox Row_Text_Box(const Frame& g, double x, double y, const std::string& text) {
  const double k = 1 / g.s;
  return {x, y - Row_Text_Height * k, x + Drawing_Text_Width(text.c_str(), Row_Text_Height) * k, y};
}

// Gives the room what the pieces laid out so far take, for the texts placed in it after them:
// the dimensions on the rows above the wall, the texts on those rows (a cut slope's, a pointer's),
// the axis symbol, the level marks' rooms, the wall-head loads' arrows and labels, the
// surcharges' arrows and their label.
void Take_Laid_Out(const Kellerwand* w, const Frame& g, const SketchLayout& p, SketchRoom& room) {
  const double k = 1 / g.s, face = g.d / 2;
  const KellerwandLasten& l = w->Lasten;
  const int n = std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  const Head head = Get_Head(w, g.d);
  room.Take(Row_Dimension_Box(g, -g.d / 2, g.d / 2, g.dim_row));
  if (head.facing) room.Take(Row_Dimension_Box(g, head.axis - head.dv / 2, head.face, g.dim_row - 0.5 * k));
  const SlopeDimensions slope = Get_Slope_Dimensions(g);
  if (slope.berm || slope.length || slope.beyond) room.Take(Row_Dimension_Box(g, face, slope.right, g.dim_row));
  if (g.cut.cut) room.Take(Row_Text_Box(g, p.slope_text_x, p.slope_text_row - Row_Text_Lift * k, Slope_Text(g)));
  for (int i = 0; i < n; ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (sd.lo <= sd.hi) room.Take(Row_Dimension_Box(g, sd.lo, sd.hi, p.surcharge_row[i]));
    const RowText& pointer = p.pointer[i];
    for (std::size_t j = 0; j < pointer.lines.size(); ++j) {
      const SketchBox b = Row_Text_Box(g, 0.0, pointer.rows[j], pointer.lines[j]);
      const double right = g.frame_right - (0.05 + Arrow_Length + 0.05) * k;
      room.Take({right - (b.x1 - b.x0), b.y0, g.frame_right, b.y1});
    }
    const SurchargeArrows& a = p.arrows[i];
    if (!a.xs.empty()) {
      const SketchBox b = Arrows_Box(g, a);
      room.Take({b.x0 - Arrow_Length / 12 * k, b.y0, std::max(b.x1, a.tail_end) + Arrow_Length / 12 * k, b.y1});
    }
    if (a.label) room.Take(a.label_box);
    if (l.AuflastTiefe[i] > 0.005 && !Beyond_Frame(g, l, i)) {
      const Room r = Level_Mark_Room(g, Drawn_End(g, l, i, sd), g.t + l.AuflastTiefe[i], "0.00");
      room.Take({r.x0, r.y0, r.x1, r.y1});
    }
  }
  for (const Room& r : p.mark_rooms) room.Take({r.x0, r.y0, r.x1, r.y1});
  const double ax = g.frame_right - 1 * k, ay = g.axis_y, len = 0.4 * k;
  room.Take({ax - len / 6, ay - 0.3 * k, ax + len + 0.4 * k, ay + len + 0.1 * k});
  if (w->Lasten.WandlastAnzahl > 0) {
    const double L = Head_Arrow * k;
    room.Take({head.axis - L, -L - L / 6 - Head_Label * k, head.axis + 0.4 * L, 0.4 * L});
    if (p.moment)
      room.Take({p.moment_x, p.moment_y - Head_Label / 2 * k, p.moment_x + Drawing_Text_Width("M", Head_Label) * k,
                 p.moment_y + Head_Label / 2 * k});
  }
}

// The value and end of a strip the frame cuts, written over its arrows: its lines 0.3 cm apart,
// beginning at its start (or as far left of it as the frame's right edge needs, not over the
// wall), the lowest 0.05 cm over what the strip takes there (its arrows, its label), or higher
// where that is taken, clear of the ground and of what else is taken (0.05 cm).
void Place_Strip_Text(const Frame& g, SketchLayout& p, const KellerwandLasten& l, int i, SketchRoom& room) {
  RowText& r = p.strip_end[i];
  const double k = 1 / g.s, face = g.d / 2;
  r.lines = Load_Text_Lines(l, i, (g.frame_right - face) * g.s - 0.2);
  double width = 0.0;
  for (const std::string& t : r.lines) width = std::max(width, Drawing_Text_Width(t.c_str(), Row_Text_Height) * k);
  r.x = std::max(std::min(Get_Surcharge_Dimensions(l, i, g).x1, g.frame_right - 0.1 * k - width), face + 0.1 * k);
  const int n = static_cast<int>(r.lines.size());
  const SurchargeArrows& a = p.arrows[i];
  const double tails = a.xs.empty() ? g.t : Arrows_Box(g, a).y0, descent = 0.05 * k, step = 0.3 * k;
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
      for (double x = line.x0; x <= line.x1 + 1e-9; x += 0.05 * k)
        if (Ground_Drawn(g, x) < line.y1 + 0.05 * k) return false;
    return true;
  };
  double lowest = tails - 0.05 * k - descent;
  for (; lowest - (n - 1) * step - Row_Text_Height * k > g.ytop + 0.05 * k; lowest -= 0.05 * k) {
    const std::vector<SketchBox> b = blocks(lowest);
    if (room.Free(b, RoomFor::Texts, 0.05 * k, 0.05 * k) && over_ground(b)) break;
  }
  const std::vector<SketchBox> b = blocks(lowest);
  room.Take(b);
  r.rows.clear();
  for (int j = 0; j < n; ++j) r.rows.push_back(lowest - (n - 1 - j) * step);
}

}  // namespace

WallSketchScale Get_Wall_Sketch_Scale(const Kellerwand* w) {
  WallSketchScale r{};
  const double d = Kellerwand_Dicke_m(w);
  const bool soil = w->Schichtanzahl > 0;
  const double t = soil ? w->Freihoehe : 0.0;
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

namespace {

// The frame of the sketch (its window, its rows above the wall) and where its pieces that find
// room of their own stand.
struct LaidOut {
  Frame g;
  SketchLayout p;
};

LaidOut Lay_Out_Sketch(const Kellerwand* w, const WallSketchScale& sc) {
  const bool masonry = w->Material == KW_MAUERWERK;
  LaidOut out{};
  Frame& g = out.g;
  SketchLayout& p = out.p;
  g.s = sc.scale > 0 ? sc.scale : 1.0;
  g.d = Kellerwand_Dicke_m(w);
  g.H = w->Wandhoehe;
  g.soil = w->Schichtanzahl > 0 && w->Bodenprofil.n_schichten > 0 && w->Bodenprofil.schichten;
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
  const int n_loads = std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX);
  bool head_v = false;
  for (int i = 0; i < n_loads; ++i) head_v = head_v || std::fabs(w->Lasten.Wandlast[i].V) > 0.001;
  if (head_v && g.dim_row > -1.4 / g.s) {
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
  SketchRoom room;
  Lay_Out_Rows(w, g, p, room);
  g.water = w->Grundwasser && g.t + w->Wasserspiegel < g.H;
  g.intermediate = std::fabs(w->Zwischenschicht) > 0.0 && g.t + w->Zwischenschicht < g.H;
  if (g.soil) {
    p.ground_mark = Ground_Mark_X(w, g);
    Place_Ground_Mark(g, p);
    p.mark_rooms = Mark_Rooms(w, g, p);
  }
  Place_Moment_Label(w, g, p);
  if (g.soil) {
    Lay_Out_Surcharges(w, g, p);
    Take_Laid_Out(w, g, p, room);
    for (int i = 0; i < std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i)
      if (Strip_Cut(g, w->Lasten, i)) Place_Strip_Text(g, p, w->Lasten, i, room);
  }
  return out;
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
  const double hv = Step_Depth(w, g);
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
void Draw_Dimension_Chains(const Kellerwand* w, const Frame& g, double left_margin) {
  const Head head = Get_Head(w, g.d);
  const double hv = Step_Depth(w, g);
  Pen(1);
  Get_Farbpalette(SCHWARZ);
  double x = -3 * g.d + (left_margin > 1.25 ? -1.0 : -0.5) / g.s;
  Dimension(g, x, 0.0, x, g.H, 0);
  if (g.soil && std::fabs(g.t) > 0.01) {
    x += 0.5 / g.s;
    Dimension(g, x, 0.0, x, g.t, 0);
    Dimension(g, x, g.t, x, g.H, 1);
  }
  if (head.facing) {
    x += 0.5 / g.s;
    Dimension(g, x, hv, x, g.H, 0);
  }
  if (Ring_Beam(w)) {
    x += 0.5 / g.s;
    Dimension(g, x, g.H - w->RingbalkenKote, x, g.H, 0);
  }
  Dimension_Across(g, g.d / 2, -g.d / 2, g.dim_row, 0);
  if (head.facing) Dimension_Across(g, head.face, head.axis - head.dv / 2, g.dim_row - 0.5 / g.s, 0);
}

// The wall-head loads at the head of the (upper) wall axis: arrows of the vertical and the
// horizontal force and the moment's arc, each labelled.
void Draw_Head_Loads(const Kellerwand* w, const Frame& g, const SketchLayout& p) {
  const int nl = std::clamp(w->Lasten.WandlastAnzahl, 0, KW_WANDLAST_MAX);
  bool has_v = false, has_h = false, has_m = false;
  for (int i = 0; i < nl; ++i) {
    has_v = has_v || std::fabs(w->Lasten.Wandlast[i].V) > 0.001;
    has_h = has_h || std::fabs(w->Lasten.Wandlast[i].H) > 0.001;
    has_m = has_m || std::fabs(w->Lasten.Wandlast[i].M) > 0.001;
  }
  if (nl <= 0) return;
  const Head head = Get_Head(w, g.d);
  const double axis_top = head.axis, dv = head.dv;
  const double slab_top = w->Material == KW_MAUERWERK ? -0.16 : -0.08;
  const double k = 1 / g.s, L = Head_Arrow / g.s;
  Pen(3);
  Get_Farbpalette(BLAU);
  // The label stands over the arrow's tail; on the wall of the storey above, where that is
  // narrower than the label with some room (0.4 cm), beside it on the room's side, clear of
  // the wall's faces.
  if (has_v && w->Zweiseitig && dv * g.s < 0.4) {
    Draw_Arrow(axis_top, 0.0, std::numbers::pi / 2, L, L / 3, L / 6, 2);
    Text_Height(0.3);
    Draw_Text_Aligned_Fmt(axis_top - dv / 2 - 0.1 / g.s, -L - L / 6, 4, 1, "V");
    Record(g, SketchElement::HeadLoads, axis_top - dv / 2 - 0.1 * k - Drawing_Text_Width("V", Head_Label) * k,
           -L - L / 6 - Head_Label / 2 * k, axis_top + L / 6, 0.0);
  } else if (has_v) {
    Draw_Arrow_Labelled(axis_top, 0.0, std::numbers::pi / 2, L, L / 3, L / 6, 2, 0.3, "V");
    Record(g, SketchElement::HeadLoads, axis_top - Head_Label * k, -L - L / 6 - Head_Label * k, axis_top + Head_Label * k, 0.0);
  }
  if (has_h && w->Zweiseitig) {
    // The slab at the head runs through the label's height beside the arrow: the label stands
    // on the slab, where the labelled arrow would put its end.
    Draw_Arrow(axis_top, 0.0, 0.0, 0.75 * L, L / 3, L / 6, 2);
    Text_Height(0.3);
    Grafic_State().text_rotation = 0;
    Draw_Text_Rotated_Fmt(axis_top - 0.75 * L - L / 6, slab_top - 0.05 / g.s, 2, 1, "H");
    Record(g, SketchElement::HeadLoads, axis_top - 0.75 * L - L / 6 - Drawing_Text_Width("H", Head_Label) * k,
           slab_top - 0.05 * k - Head_Label * k, axis_top, L / 6);
  } else if (has_h) {
    Draw_Arrow_Labelled(axis_top, 0.0, 0.0, 0.75 * L, L / 3, L / 6, 2, 0.3, "H");
    Record(g, SketchElement::HeadLoads, axis_top - 0.75 * L - L / 6 - Head_Label * k, -Head_Label * k, axis_top, L / 6);
  }
  if (has_m) {
    Draw_Moment_Arrow(axis_top, 0.0, 0.4 * L, 5 * std::numbers::pi / 4, std::numbers::pi / 4 + 0.1, L / 3, L / 6, 2,
                      Head_Label, nullptr);
    Text_Height(Head_Label);
    Draw_Text_Aligned_Fmt(p.moment_x, p.moment_y, 4, 3, "M");
    Record(g, SketchElement::HeadLoads, axis_top - 0.4 * L, -0.4 * L, axis_top + 0.4 * L, 0.4 * L);
    Record(g, SketchElement::HeadLoads, p.moment_x, p.moment_y - Head_Label / 2 * k,
           p.moment_x + Drawing_Text_Width("M", Head_Label) * k, p.moment_y + Head_Label / 2 * k);
  }
}

// The axis symbol at the frame's right edge: z downwards, y to the right.
void Draw_Axis_Symbol(const Frame& g) {
  Get_Farbpalette(GRUEN);
  Pen(1);
  const double ax = g.frame_right - 1 / g.s, ay = g.axis_y, len = 0.4 / g.s;
  Draw_Arrow(ax, ay + len, std::numbers::pi / 2, len, len / 3, len / 6, 2);
  Draw_Text(ax + 0.1 / g.s, ay + len + 0.1 / g.s, "z");
  Draw_Arrow(ax + len, ay, 0.0, len, len / 3, len / 6, 2);
  Draw_Text(ax + len + 0.1 / g.s, ay, "y");
  Record(g, SketchElement::Axis, ax - len / 6, ay - 0.3 / g.s, ax + len + 0.4 / g.s, ay + len + 0.1 / g.s);
}

}  // namespace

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
  const WallSketchScale sc = Get_Wall_Sketch_Scale(w);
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
    Draw_Ground(w, g);
    Draw_Slope(g, p);
    Draw_Ground_Marks(g, p);
    Draw_Layers(w, g);
    Draw_Water(w, g);
    Draw_Surcharges(w, g, p);
  }
  Draw_Wall(w, g);
  Draw_Footing(w, g);
  Draw_Dimension_Chains(w, g, sc.left_margin);
  Draw_Head_Loads(w, g, p);
  Draw_Axis_Symbol(g);

  Draw_Group_End();
  std::fputs(" -1\n", f);
  Write_Sketch_Material_Lines(f, w);
}
