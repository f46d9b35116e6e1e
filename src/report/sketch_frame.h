// The wall sketch's frame and layout (see wall_sketch.h): what every element of the sketch shares
// (the wall's measures, the window, its scale and rows, the ground as drawn), where the pieces
// that find room of their own stand, and the geometry the layout and the drawing both read.
// Coordinates in m: x across the wall, 0 on the wall axis, soil on the positive side (earth face
// at x = d/2); y the depth below the wall top, positive downwards. Sizes on paper in cm.
#pragma once

#include <string>
#include <vector>

#include "markup/arrows_and_marks.h"
#include "report/sketch_room.h"
#include "report/wall_sketch.h"
#include "wall/kellerwand.h"

namespace sketch {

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
inline double Mark_Text_Width(const char* text) { return Level_Mark_Text_Width(text, Mark_Size); }

// The spacings of the sketch's layout (cm on paper), each named once:
// - a blank: what a text keeps across from another text (so that the two never read as one word);
constexpr double Text_Blank = 0.1;
// - what every piece placed keeps from what is there before it (down from a text; across and down
//   from a line, a level mark, an arrow, a fill, the frame's edge); a level line leaves off that
//   far either side of a mark of another depth;
constexpr double Clearance = 0.05;
// - the step between a piece's candidate places;
constexpr double Place_Step = 0.05;
// - the lines of two dimensions on one row: that far apart across at the least (room for the
//   value of a short one beside it).
constexpr double Row_Gap = 0.3;

// The ground water's level mark writes its text under its bars where a line of the soil runs
// through its place over the triangle: moved this far (cm, up the page), clear of the bars.
constexpr double Water_Text_Under = -(Mark_Bars_Below + Clearance + Mark_Text_Height) - Mark_Text_Baseline;

// A level mark's room (cm from its point): its triangle and its text from Mark_Before before the
// point to Mark_After after it, the text up to Mark_Text_Top over its line.
constexpr double Mark_Before = 0.15, Mark_After = 0.55;
constexpr double Mark_Text_Top = (Level_Mark_Text_Baseline + Level_Mark_Text_Height) * Mark_Size;
// A surcharge's arrow: its shaft and head reach this far (cm) over its tip.
constexpr double Arrow_Length = 0.4;
// Texts written on the rows above the wall (a cut slope's length and height, the pointer to a
// load beyond the frame): the dimensions' text height (cm), standing this far over their row, a
// descender reaching this far under the baseline.
constexpr double Row_Text_Height = 0.21, Row_Text_Lift = 0.06, Row_Text_Descent = 0.05;

// The scale line over the sketch's frame, at its left edge, in the characters of the report's
// tables (0.18 cm wide): its text reaches this far (cm) over the frame's top.
constexpr double Scale_Line_Char = 0.18, Scale_Line_Height = 0.35;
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

// A gap in the level lines across the soil at depth y (the ground, the layers' boundary, the
// ground water, the intermediate layer) from x0 to x1: where such a line would run through a
// level mark of another depth (its triangle, its text or between them), it leaves off over the
// mark's width and the clearance either side, for no place of the mark keeps clear of a line across
// the whole soil.
struct LineGap {
  double y, x0, x1;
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

// A wall-head load's arrow with its label as laid out: the arrow's tip and direction (angle
// from the x axis, y down) and its length; the label written by the arrow at its tail, or
// (`own_text`) as a text of its own at (text_x, text_y), where the head leaves no room for it
// there; `box` what the arrow and its label take together.
struct HeadArrow {
  bool shown = false, own_text = false;
  double tip_x = 0.0, tip_y = 0.0, angle = 0.0, length = 0.0;
  double text_x = 0.0, text_y = 0.0;
  SketchBox box{};
};

// The wall-head loads as laid out: the vertical and the horizontal force's arrows, the moment's
// arc about the axis at the head (`arc`: what it takes) and its label "M" (where it begins, its middle, what
// it takes); none where no load has the force.
struct HeadLoads {
  double axis = 0.0;  // the wall axis at the head, where the arrows meet
  HeadArrow v, h;
  bool moment = false;
  SketchBox arc{};
  double moment_x = 0.0, moment_y = 0.0;
  SketchBox moment_box{};
};

// A dimension on a row above the wall from lo to hi on the row at y, its value where the layout
// put it: `placement` as the dimension writer takes it (±2: its own choice, between the ends where
// the value fits, else beyond the second end (2) or the first (-2); ±1 beyond that end).
struct RowDimension {
  bool shown = false;
  double lo = 0.0, hi = 0.0, row = 0.0;
  int placement = 2;
};

// A text of the sketch where the layout put it: what it is (a check's message names it), its box,
// and whether it is drawn after the wall (standing on the wall's fills).
struct PlacedText {
  std::string what;
  SketchBox box;
  bool late = false;
};

// Where the pieces that find room of their own stand, laid out before anything is drawn.
struct SketchLayout {
  // Every text of the sketch in the order the layout placed it, and the areas the wall and its
  // supports fill, which the texts drawn before them keep off.
  std::vector<PlacedText> texts;
  std::vector<SketchBox> fills;
  // The dimensions on the rows: the wall's thickness, the upper wall's (a masonry wall's facing),
  // the slope's (its berm, its length, the level beyond it), each surcharge's start from the wall
  // and a strip's length.
  RowDimension wall_dimension, upper_dimension;
  RowDimension slope_dimensions[3];
  RowDimension surcharge_start[KW_AUFLAST_MAX], surcharge_strip[KW_AUFLAST_MAX];
  // What the scale line over the frame takes.
  SketchBox scale_line{};
  // x of the level mark of each surcharge under the ground, at the end of its line.
  double buried_mark[KW_AUFLAST_MAX] = {};
  // The cut slope's length and height: its lines beginning at x, their baselines.
  RowText slope_text;
  // The pointer to a surcharge that lies beyond the frame (or beyond a cut slope), its lines
  // ending at the arrow's tail; none without one.
  RowText pointer[KW_AUFLAST_MAX];
  // The value and end of a strip that the frame cuts (none for another surcharge), its lines
  // beginning at x.
  RowText strip_end[KW_AUFLAST_MAX];
  // The arrows of each surcharge drawn where it stands, with the label "qA" of the first one.
  SurchargeArrows arrows[KW_AUFLAST_MAX];
  double ground_mark = 0.0;  // x of the ground's level mark
  double layer2_mark = 0.0;  // x of the second layer's top mark (where it is coloured)
  // On ground rising within the mark's room (a slope from the wall or behind a short berm): the
  // mark stands at the foot of the rise, its text moved up clear of the ground line (by
  // ground_mark_dx, ground_mark_dy cm on paper) into ground_mark_room.
  bool ground_mark_moved = false;
  double ground_mark_dx = 0.0, ground_mark_dy = 0.0;
  Room ground_mark_room{};
  // The wall-head loads' arrows and labels.
  HeadLoads head;
  // The ground water's level mark: x of its point, and how far (cm, up the page) its text stands
  // from its place over the triangle: 0, or under its bars (Water_Text_Under).
  double water_mark = 0.0, water_text_dy = 0.0;
  // The layers' names: their baselines (the second's where the sketch draws that layer; NaN for
  // a layer drawn thinner than its name is high, which keeps none), both beginning at layer_name_x.
  double layer_name_x = 0.0, layer_name[2] = {0.0, 0.0};
  // Where the lines across the soil leave off for a level mark of another depth (see LineGap).
  std::vector<LineGap> line_gaps;
  // The rooms of the level marks whose texts stand where a surcharge's arrows would stand:
  // arrows there are left out (a strip's end arrows excepted, the ground's mark keeps clear of
  // them).
  std::vector<Room> mark_rooms;
  // How far (cm, down the page) the axis symbol's label "y" stands from the end of its arrow: 0,
  // or under the arrow where a dimension on its row writes its value there (Place_Axis_Label).
  double axis_label_dy = 0.0;
};

// Where a level mark at (x, y) puts its parts (m): its triangle (0.16 of its size either side of
// its point), its text from Mark_Text_Before before the point on its baseline (moved by dx, dy cm
// on paper, to the right and up the page) and the ground water's bars under its line.
struct MarkParts {
  SketchBox triangle, text, bars;
};

// The slope's dimensions on the dimension row, of what the frame shows whole: the berm, the
// slope's length, the level beyond (to the drawing's edge).
struct SlopeDimensions {
  bool berm = false, length = false, beyond = false;
  double from = 0.0, end = 0.0;  // the slope's foot and top
  double right = 0.0;            // where the rightmost of them ends
};

// A surcharge's dimensions: its start from the wall (one beyond the frame gets none) and a
// strip's length; [lo, hi] is what they span (lo > hi: none).
struct SurchargeDimensions {
  bool start = false, strip = false, limited = false;
  double x1 = 0.0, x2 = 0.0, lo = 1.0, hi = 0.0;
};

// The wall's head: a masonry wall's thinner upper part (thickness d_v, flush with the inner face)
// or the wall itself; the axis and the earth face of the part at the head.
struct Head {
  bool facing;
  double dv, axis, face;
};

// The axis symbol at the frame's right edge: its corner 1 cm left of the edge, its arrows 0.4 cm
// long, the label "y" 0.1 cm beyond its arrow.
constexpr double Axis_Left = 1.0, Axis_Arrow = 0.4, Axis_Label_Gap = 0.1;

// The arrows of the wall-head loads: L = 0.8 cm long, labels 0.3 cm high.
constexpr double Head_Arrow = 0.8, Head_Label = 0.3;

// The text of a level mark of the depth z (m below the ground): two decimals, as every table
// prints the depth (`Gedruckte_Tiefe`, halves up). The layout measures the text the drawing writes.
std::string Level_Mark_Text(double z);

// The parts of a level mark at (x, y), its text moved by dx, dy cm.
MarkParts Level_Mark_Parts(const Frame& g, double x, double y, const char* text, double dx = 0.0, double dy = 0.0);

// The room of a level mark at (x, y) with its text: its triangle and its text, both up to
// Mark_Text_Top over its line.
Room Level_Mark_Room(const Frame& g, double x, double y, const char* text);

// The ground's depth at x (x at or beyond the earth face): level over the berm, rising over the
// slope's length by its height, level beyond.
double Ground_At(const Frame& g, double x);

// The ground as drawn: within the frame, between ground_top and the sketch's foot.
double Ground_Drawn(const Frame& g, double x);

// Where the drawn ground bends between the earth face and the right edge: the slope's ends and
// where it meets the top or the foot of the drawing, in order.
std::vector<double> Ground_Bends(const Frame& g);

// Where the frame cuts the drawn slope (none where it shows it whole).
SlopeCut Get_Slope_Cut(const Frame& g);

// The text of a cut slope: its length and height as the dimension block names them, in lines
// no wider than `room` (cm): on one line, else the length on a line and the height on the next.
std::vector<std::string> Slope_Text(const Frame& g, double room);

// The slope's dimensions on the dimension row.
SlopeDimensions Get_Slope_Dimensions(const Frame& g);

// Surcharge i's dimensions and where it is drawn.
SurchargeDimensions Get_Surcharge_Dimensions(const KellerwandLasten& l, int i, const Frame& g);

// A surcharge the sketch cannot show where it stands: it begins beyond the frame's right edge, or
// on the ground (`Auflast_Im_Boden` not) beyond the point where the frame cuts the slope. The
// sketch points to it.
bool Beyond_Frame(const Frame& g, const KellerwandLasten& l, int i);

// A surcharge on the ground (not a load in it, `Auflast_Im_Boden`) on a slope: it stands on the
// ground as drawn, on the berm and the slope, up to where the frame cuts it.
bool On_Slope(const Frame& g, const KellerwandLasten& l, int i);

// Where the arrow at x of surcharge i has its tip: at its depth for a load in the ground
// (`Auflast_Im_Boden`), else on the ground (as drawn for one on a slope).
double Arrow_Tip(const Frame& g, const KellerwandLasten& l, int i, double x);

// The end a surcharge is drawn to: its own, or where the frame cuts it (or the frame's cut of the
// slope it stands on).
double Drawn_End(const Frame& g, const KellerwandLasten& l, int i, const SurchargeDimensions& sd);

// A strip that begins where the sketch shows it and ends beyond: drawn up to the frame's cut,
// marked there, its value and end written.
bool Strip_Cut(const Frame& g, const KellerwandLasten& l, int i);

// The slope's top level where the frame shows it: a level mark at the right edge.
bool Top_Mark_Shown(const Frame& g);

// A second layer of weight: drawn in its colour, its top with a level mark.
bool Layer2_Coloured(const Kellerwand* w);

// Where the last arrow of a strip stands (its end, or 0.2 cm before the frame's cut of it, where
// the strip gets a break line of its own: `own_break`).
double Strip_Last_Arrow(const Frame& g, const KellerwandLasten& l, int i, bool* own_break = nullptr);

// Whether a surcharge's arrow at x with its tip at depth `tip` would stand in a level mark's room.
bool In_Mark_Room(const Frame& g, const SketchLayout& p, double x, double tip);

// The box the arrows of a surcharge take: from the first to the last, from the highest tail to
// the lowest tip.
SketchBox Arrows_Box(const Frame& g, const SurchargeArrows& a);

// The wall's head (d: the wall's thickness, m).
Head Get_Head(const Kellerwand* w, double d);


// A masonry wall's ring beam, drawn with its depth.
bool Ring_Beam(const Kellerwand* w);

// The frame of the sketch (its window, its rows above the wall) and where its pieces that find
// room of their own stand.
struct LaidOut {
  Frame g;
  SketchLayout p;
};

// Lays the sketch out at its scale before anything is drawn (sketch_layout.cpp).
LaidOut Lay_Out_Sketch(const Kellerwand* w, const WallSketchScale& sc);

}  // namespace sketch
