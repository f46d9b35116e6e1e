// The layout of the wall sketch (see sketch_frame.h): the window and its rows above the wall,
// then the pieces that find room of their own, each in the order it takes its room from the
// sketch's free room (sketch_room.h): the dimensions and texts on the rows, the ground's level
// mark (clear of a strip's end arrows), the level marks' rooms (of the ground water's its
// triangle), the lines across the soil, the ground water's level text among them (then the gaps
// those lines leave for the level marks of other depths), the surcharges' arrows with their
// label, the wall-head loads with the moment's label, the value and end of a strip the frame cuts
// over its arrows, the layers' names. Nothing is drawn here.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/report_format.h"
#include "markup/dimension_lines.h"
#include "markup/graphics_writer.h"
#include "report/sketch_frame.h"
#include "text/cp850.h"

namespace sketch {

namespace {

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

// x where the layers' names begin: 2 cm right of the earth face.
double Layer_Name_X(const Frame& g) { return g.d / 2 + 2 / g.s; }

// The first layer's bottom; the baselines of the layers' names at their own places
// (Lay_Out_Layer_Names): the first's in the middle of its layer, the second's 1 cm under its top
// or 0.1 cm over the sketch's foot.
double First_Layer_Bottom(const Kellerwand* w, const Frame& g) {
  return w->Schichtanzahl > 1 ? std::min(g.t + w->Bodenprofil.schichten[0].dicke, g.yb) : g.yb;
}
double First_Layer_Name_Baseline(const Kellerwand* w, const Frame& g) {
  return std::min((g.t + First_Layer_Bottom(w, g)) / 2, g.yb);
}
double Second_Layer_Name_Baseline(const Kellerwand* w, const Frame& g) {
  return std::min(g.t + w->Bodenprofil.schichten[0].dicke + 1 / g.s, g.yb - 0.1 / g.s);
}

// The layers' names at their own places ("Schicht 1", and "Schicht 2" where the sketch draws the
// second layer), which the level marks laid out before them keep clear of. The names are laid
// out last, clear of the marks; where a layer leaves its name no free place, the name keeps this
// one. (A name's width as the room takes it runs a third beyond its letters.)
std::vector<SketchBox> Layer_Name_Boxes(const Kellerwand* w, const Frame& g) {
  const double x = Layer_Name_X(g), h = Mark_Text_Height / g.s;
  auto box = [&](const char* name, double y) {
    return SketchBox{x, y - h, x + Drawing_Text_Width(name, Mark_Text_Height) / g.s, y};
  };
  std::vector<SketchBox> boxes{box("Schicht 1", First_Layer_Name_Baseline(w, g))};
  if (w->Schichtanzahl > 1 && w->Bodenprofil.n_schichten > 1)
    boxes.push_back(box("Schicht 2", Second_Layer_Name_Baseline(w, g)));
  return boxes;
}

// The gap a level mark keeps to a text laid out after it: 0.1 cm across (a blank, so that the two
// never read as one word) and 0.05 cm down.
constexpr double Text_Gap_Across = 0.1, Text_Gap_Down = 0.05;

// Whether the part `b` of a level mark meets a layer's name at its own place (Layer_Name_Boxes),
// with that gap.
bool Meets_Layer_Name(const Frame& g, const std::vector<SketchBox>& names, const SketchBox& b) {
  return std::any_of(names.begin(), names.end(), [&](const SketchBox& n) {
    return b.Meets(n, Text_Gap_Across / g.s, Text_Gap_Down / g.s);
  });
}

// The ground water's level mark: 1 cm left of the drawing's right edge, or where that mark (its
// triangle and bars, its text over the triangle) meets a layer's name at its own place (a narrow
// sketch), the nearest place to the right, in steps of 0.05 cm, clear of the names, its text
// within the drawing; where none is, its own.
double Water_Mark_X(const Kellerwand* w, const Frame& g) {
  const double k = 1 / g.s, own = g.xr - 1 * k, y = g.t + w->Wasserspiegel;
  const std::string text = Level_Mark_Text(w->Wasserspiegel);
  const std::vector<SketchBox> names = Layer_Name_Boxes(w, g);
  for (double x = own; Level_Mark_Room(g, x, y, text.c_str()).x1 <= g.xr + 1e-9; x += 0.05 * k) {
    const Room r = Level_Mark_Room(g, x, y, text.c_str());
    if (!Meets_Layer_Name(g, names, {r.x0, r.y0, r.x1, y + Mark_Bars_Below * k})) return x;
  }
  return own;
}

// The second layer's top mark, where it is coloured: 0.5 cm from the earth face as the ground's
// mark, or where that place is taken (over a first layer thinner than the mark is high it meets
// the ground's mark), the nearest free place in steps of 0.05 cm (to the right where two are as
// near), its triangle clear of the face, within the frame. The mark (its triangle, and its text
// up to Mark_Text_Top over its line) keeps 0.05 cm clear of what is taken and of a slope's stretch
// of the ground (which leaves no gap for a mark, as the level lines do, Lay_Out_Line_Gaps), and
// 0.1 cm across and 0.05 cm down of the texts laid out after it that would stand there: the
// layers' names at their own places (Layer_Name_Boxes) and the ground water's mark with its text
// over its triangle and its bars. Where no place is free, the place that overlaps them least.
// What it takes is taken.
void Place_Layer2_Mark(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const double k = 1 / g.s, h1 = w->Bodenprofil.schichten[0].dicke, y = g.t + h1;
  const std::string mark_text = Level_Mark_Text(h1);
  const char* text = mark_text.c_str();
  // (the texts laid out after it taken widened by the gap beyond the 0.05 cm kept to all)
  SketchRoom clear = room;
  const std::vector<double> bends = Ground_Bends(g);
  for (std::size_t j = 0; j + 1 < bends.size(); ++j)
    if (std::fabs(Ground_Drawn(g, bends[j]) - Ground_Drawn(g, bends[j + 1])) > 1e-9)
      clear.Take_Line(bends[j], Ground_Drawn(g, bends[j]), bends[j + 1], Ground_Drawn(g, bends[j + 1]));
  const double wider = (Text_Gap_Across - 0.05) * k;
  for (const SketchBox& n : Layer_Name_Boxes(w, g)) clear.Take({n.x0 - wider, n.y0, n.x1 + wider, n.y1});
  if (g.water) {
    const double yw = g.t + w->Wasserspiegel;
    const Room r = Level_Mark_Room(g, p.water_mark, yw, Level_Mark_Text(w->Wasserspiegel).c_str());
    clear.Take({r.x0 - wider, r.y0, r.x1 + wider, yw + Mark_Bars_Below * k});
  }
  const double own = g.d / 2 + 0.5 * k, step = 0.05 * k;
  std::vector<double> xs;
  std::vector<SketchPlace> places;
  auto add = [&](double x) {
    const Room r = Level_Mark_Room(g, x, y, text);
    xs.push_back(x);
    places.push_back({{r.x0, r.y0, r.x1, r.y1}});
  };
  // (own, then n steps to the right and to the left, as long as either lies within)
  for (int n = 0;; ++n) {
    const double right = own + n * step, left = own - n * step;
    const bool right_in = Level_Mark_Room(g, right, y, text).x1 <= g.xr + 1e-9;
    const bool left_in = n > 0 && left - Mark_Half_Base * k >= g.d / 2 + 0.03 * k;
    if (!right_in && !left_in) break;
    if (right_in) add(right);
    if (left_in) add(left);
  }
  if (xs.empty()) add(own);
  const std::size_t j = clear.Choose(places, {RoomFor::Texts, 0.05 * k, 0.05 * k}, WhenCrowded::LeastOverlap);
  p.layer2_mark = xs[j];
  room.Take(places[j]);
  // (a surcharge's arrows keep out of its room as out of the other marks': Mark_Before and
  // Mark_After about its point)
  p.mark_rooms.push_back({xs[j] - Mark_Before * k, xs[j] + Mark_After * k, y - Mark_Text_Top * k, y});
}

// The rooms of the soil's level marks: the ground's, the slope's top level, the surcharges under
// the ground, the intermediate layer and last the second layer's top (Place_Layer2_Mark), where
// the sketch draws them, each taken; of the ground water's mark its triangle alone is taken: its
// text takes its place after the lines of the soil, and its room with it (Place_Water_Text).
void Lay_Out_Mark_Rooms(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  std::vector<Room>& rooms = p.mark_rooms;
  auto take = [&](const Room& r) {
    rooms.push_back(r);
    room.Take({r.x0, r.y0, r.x1, r.y1});
  };
  auto mark = [&](double x, double y) { return Room{x - Mark_Before / g.s, x + Mark_After / g.s, y - Mark_Text_Top / g.s, y}; };
  take(p.ground_mark_moved ? p.ground_mark_room : mark(p.ground_mark, g.t));
  if (Top_Mark_Shown(g)) take(mark(g.xr - 0.5 / g.s, g.t - g.slope_h));
  // (a surcharge under the ground: its mark at the end of its line, where another surcharge's
  // arrows at the ground would run through its depth; its line with its arrows standing on it,
  // which the second layer's mark keeps clear of)
  const KellerwandLasten& l = w->Lasten;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || l.AuflastTiefe[i] <= 0.005 || Beyond_Frame(g, l, i)) continue;
    const double y = g.t + l.AuflastTiefe[i], xm = Buried_Mark_X(g, l, i);
    take(Level_Mark_Room(g, xm, y, "0.00"));
    room.Take({Get_Surcharge_Dimensions(l, i, g).x1, y - Arrow_Length / g.s, xm, y});
  }
  if (g.water) room.Take(Level_Mark_Parts(g, p.water_mark, g.t + w->Wasserspiegel, "").triangle);
  if (g.intermediate) take(mark(g.xr - 0.5 / g.s, g.t + w->Zwischenschicht));
  if (Layer2_Coloured(w)) Place_Layer2_Mark(w, g, p, room);
}

// The ground's level mark, 0.5 cm from the earth face. The end arrows of a strip at the ground
// are always drawn: they are taken first (their heads 0.033 cm either side of them), and the
// mark (its triangle 0.096 cm either side of its point, its text "0.00" from 0.084 cm before it)
// keeps 0.05 cm clear of them. Where they stand on its place, the room hands it the place
// nearest to that beside such arrows, clear of the face, its triangle on the level ground before
// a slope (its text may reach over the slope's foot), within the frame; where none is free, the
// mark keeps its place. Nothing is taken yet (the mark's text moves up where the ground rises
// under it, Place_Ground_Mark).
double Ground_Mark_X(const Kellerwand* w, const Frame& g, SketchRoom& room) {
  const KellerwandLasten& l = w->Lasten;
  const double k = 1 / g.s, face = g.d / 2, preferred = face + 0.5 * k;
  const double before = Mark_Half_Base * k, after = (Mark_Text_Width("0.00") - Mark_Text_Before) * k;
  const double head = 0.033 * k, apart = 0.05 * k, arrow = (0.033 + 0.05) * k, shaft = Arrow_Length * k;
  std::vector<double> ends;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001 || l.AuflastTiefe[i] >= 0.005 || Beyond_Frame(g, l, i)) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (!sd.limited || Drawn_End(g, l, i, sd) - sd.x1 <= 0.01) continue;
    for (double e : {sd.x1, Strip_Last_Arrow(g, l, i)}) {
      ends.push_back(e);
      const double tip = Arrow_Tip(g, l, i, e);
      room.Take({e - head, tip - shaft, e + head, tip});
    }
  }
  const double slope_from = g.slope && std::fabs(g.slope_h) > 0.01 ? face + std::max(g.slope_a, 0.0) : g.xr;
  std::vector<double> xs{preferred};
  for (double e : ends)
    for (double x : {e - arrow - after, e + arrow + before})
      if (x - before >= face + 0.03 * k && x + before <= slope_from && x + after <= g.xr) xs.push_back(x);
  std::stable_sort(xs.begin(), xs.end(),
                   [&](double a, double b) { return std::fabs(a - preferred) < std::fabs(b - preferred); });
  std::vector<SketchPlace> places;
  for (double x : xs) {
    const Room r = Level_Mark_Room(g, x, g.t, "0.00");
    places.push_back({{r.x0, r.y0, r.x1, r.y1}});
  }
  // (a place beside an arrow touches its gap: only an overlap beyond rounding meets it)
  return xs[room.Choose(places, {RoomFor::Texts, apart - 1e-9, 0.0}, WhenCrowded::First)];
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
    a.label_x = label_x;
    a.label_y = (a.tips.front() + a.tips.back()) / 2 - shaft - 0.25 * k;
    a.label_box = {label_x - width / 2, a.label_y - Surcharge_Label_Height * k, label_x + width / 2,
                   a.label_y + Surcharge_Label_Height / 3 * k};
  }
  return a;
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
      if (!room.Free(cells, {text ? RoomFor::Texts : RoomFor::All, gap, 0.0})) continue;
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

// The box of a dimension's value on a row above the wall, from lo to hi on row y: its value in cm
// (a half unit raised after it, "96⁵"; 100 cm and more in m) centred over the middle of its
// line, Row_Text_Lift over the row in the rows' text height (the raised half reaching higher).
SketchBox Row_Dimension_Text_Box(const Frame& g, double lo, double hi, double y) {
  const double k = 1 / g.s;
  const DimensionText d = Make_Dimension_Text(0, hi, y, lo, y, Dimension_Size, 0.01);
  const double width =
      (Drawing_Text_Width(d.value, Row_Text_Height) + Drawing_Text_Width(d.raised, Row_Text_Height)) * k;
  const double mid = (lo + hi) / 2, base = y - Row_Text_Lift * k;
  return {mid - width / 2, base - 1.5 * Row_Text_Height * k, mid + width / 2, base};
}

// The axis symbol's label "y" at the end of its arrow on the row of its corner, or, where a
// dimension on that row writes its value within 0.05 cm of it (a short stretch of level ground
// beyond a slope, measured to the frame's edge), under the arrow, 0.1 cm under its line: clear of
// the soil's pieces, as the ground keeps 0.55 cm under the axis symbol (Lay_Out_Sketch). The
// label is written in the text height in force when the symbol is drawn: the wall-head loads'
// labels' where the head loads' layout shows some, else the dimensions'.
void Place_Axis_Label(const Kellerwand* w, const Frame& g, SketchLayout& p) {
  const KellerwandLasten& l = w->Lasten;
  const bool head_labels = p.head.v.shown || p.head.h.shown || p.head.moment;
  const double k = 1 / g.s, height = head_labels ? Head_Label : Row_Text_Height;
  const double x = g.frame_right - (Axis_Left - Axis_Arrow - Axis_Label_Gap) * k;
  const SketchBox label{x, g.axis_y - height * k, x + Drawing_Text_Width("y", height) * k, g.axis_y};
  std::vector<SketchBox> texts;
  auto dimension = [&](double lo, double hi, double row) {
    if (std::fabs(row - g.axis_y) < 1e-9) texts.push_back(Row_Dimension_Text_Box(g, lo, hi, row));
  };
  if (g.soil && g.slope) {
    const SlopeDimensions sd = Get_Slope_Dimensions(g);
    const double face = g.d / 2;
    if (sd.berm) dimension(face, face + g.slope_a, g.dim_row);
    if (sd.length) dimension(sd.from, sd.end, g.dim_row);
    if (sd.beyond) dimension(sd.end, g.xr, g.dim_row);
  }
  for (int i = 0; g.soil && i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (std::fabs(l.AuflastWert[i]) <= 0.001) continue;
    const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
    if (sd.start) dimension(g.d / 2, sd.x1, p.surcharge_row[i]);
    if (sd.strip) dimension(sd.x1, sd.x2, p.surcharge_row[i]);
  }
  if (std::any_of(texts.begin(), texts.end(),
                  [&](const SketchBox& t) { return t.Meets(label, 0.05 * k, 0.0); }))
    p.axis_label_dy = 0.1 + height;
}

// Where the label of the head's moment begins for its middle at y: beside the end of its arc
// (radius 0.4 L about the axis at the head, L = 0.8 cm), 0.05 cm clear of it and 0.08 cm right
// of the earth face of the part at the head (on the face, or on the arc, the label is struck by
// it).
double Moment_Label_X(const Head& h, double k, double y) {
  const double L = Head_Arrow * k;
  const double clear = 0.4 * L + 0.05 * k, near = std::min(std::fabs(y - Head_Label / 2 * k), std::fabs(y + Head_Label / 2 * k));
  const double beside_arc = clear > near ? std::sqrt(clear * clear - near * near) : 0.0;
  return std::max(h.axis + beside_arc, h.face + 0.08 * k);
}

// The box of the label "M" beginning at x, its middle at y.
SketchBox Moment_Label_Box(double k, double x, double y) {
  return {x, y - Head_Label / 2 * k, x + Drawing_Text_Width("M", Head_Label) * k, y + Head_Label / 2 * k};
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
  for (int i = 0; i < n; ++i) {
    hl.v.shown = hl.v.shown || std::fabs(w->Lasten.Wandlast[i].V) > 0.001;
    hl.h.shown = hl.h.shown || std::fabs(w->Lasten.Wandlast[i].H) > 0.001;
    hl.moment = hl.moment || std::fabs(w->Lasten.Wandlast[i].M) > 0.001;
  }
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
      hz.text_x = axis_top - 0.75 * L - L / 6, hz.text_y = slab_top - 0.05 / g.s;
      hz.box = {axis_top - 0.75 * L - L / 6 - Drawing_Text_Width("H", Head_Label) * k, slab_top - 0.05 * k - Head_Label * k,
                axis_top, L / 6};
    } else {
      hz.box = {axis_top - 0.75 * L - L / 6 - Head_Label * k, -Head_Label * k, axis_top, L / 6};
    }
    hl.arc = {axis_top - 0.4 * L, -0.4 * L, axis_top + 0.4 * L, 0.4 * L};
  }
  const double L = Head_Arrow * k;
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
    for (double y = hl.moment_y - 0.05 * k; y - Head_Label / 2 * k > g.ytop + 1e-9; y -= 0.05 * k) {
      ys.push_back(y);
      xs.push_back(Moment_Label_X(h, k, y));
    }
    std::vector<SketchPlace> places;
    for (std::size_t j = 0; j < ys.size(); ++j) places.push_back({Moment_Label_Box(k, xs[j], ys[j])});
    const std::size_t j = room.Hand_Out(places, {RoomFor::Texts, 0.0, 0.0}, WhenCrowded::First);
    hl.moment_x = xs[j], hl.moment_y = ys[j];
    hl.moment_box = places[j][0];
  }
  room.Take({h.axis - L, -L - L / 6 - Head_Label * k, h.axis + 0.4 * L, 0.4 * L});
  for (const HeadArrow* a : {&hl.v, &hl.h})
    if (a->shown) room.Take(a->box);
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
// the axis symbol, the surcharges' arrows and their label (the level marks of surcharges under
// the ground are taken with the other marks' rooms, Lay_Out_Mark_Rooms).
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
  }
  const double ax = g.frame_right - 1 * k, ay = g.axis_y, len = 0.4 * k;
  room.Take({ax - len / 6, ay - 0.3 * k, ax + len + 0.4 * k, ay + len + 0.1 * k});
}

// The value and end of a strip the frame cuts, written over its arrows: its lines 0.3 cm apart,
// beginning at its start (or as far left of it as the frame's right edge needs, not over the
// wall), the lowest 0.05 cm over what the strip takes there (its arrows, its label), or higher
// in steps of 0.05 cm up to the frame's top where that is taken, clear of the ground and of what
// else is taken (0.05 cm). Where every such place meets something taken, the room hands out the
// one that overlaps it least (the lowest of those alike); where none keeps clear of the ground,
// the least overlapping of them all.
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
  std::vector<double> tried, clear;
  double lowest = tails - 0.05 * k - descent;
  for (; lowest - (n - 1) * step - Row_Text_Height * k > g.ytop + 0.05 * k; lowest -= 0.05 * k) {
    tried.push_back(lowest);
    if (over_ground(blocks(lowest))) clear.push_back(lowest);
  }
  if (tried.empty()) tried.push_back(lowest);
  const std::vector<double>& lows = clear.empty() ? tried : clear;
  std::vector<SketchPlace> places;
  for (double y : lows) places.push_back(blocks(y));
  lowest = lows[room.Hand_Out(places, {RoomFor::Texts, 0.05 * k, 0.05 * k}, WhenCrowded::LeastOverlap)];
  r.rows.clear();
  for (int j = 0; j < n; ++j) r.rows.push_back(lowest - (n - 1 - j) * step);
}

// The lines drawn across the soil, taken into the room for the texts laid out among them and
// after them (the ground water's, the moment's label, a cut strip's value and end, the layers'
// names): the ground (over a slope each of its stretches), the sketch's foot, the layers'
// boundary, the ground water, the intermediate layer and the lines of surcharges under the
// ground (where their arrows are drawn). Returns their depths in that order: the ground's level,
// the foot, then the others (a surcharge's whether its line is drawn or not).
std::vector<double> Take_Soil_Lines(const Kellerwand* w, const Frame& g, SketchRoom& room) {
  const Bodenprofil& b = w->Bodenprofil;
  const double face = g.d / 2;
  auto line = [&](double x0, double x1, double y) { room.Take_Line(x0, y, x1, y); };
  if (!g.slope) {
    line(face, g.xr, g.t);
  } else {
    const std::vector<double> bends = Ground_Bends(g);
    for (std::size_t j = 0; j + 1 < bends.size(); ++j)
      room.Take_Line(bends[j], Ground_Drawn(g, bends[j]), bends[j + 1], Ground_Drawn(g, bends[j + 1]));
  }
  std::vector<double> lines{g.t, g.yb};
  line(face, g.xr, g.yb);
  if (w->Schichtanzahl > 1 && b.n_schichten > 1) lines.push_back(g.t + b.schichten[0].dicke);
  if (g.water) lines.push_back(g.t + w->Wasserspiegel);
  if (g.intermediate) lines.push_back(g.t + w->Zwischenschicht);
  for (std::size_t j = 2; j < lines.size(); ++j) line(face, g.xr, lines[j]);
  const KellerwandLasten& l = w->Lasten;
  for (int i = 0; i < std::clamp(l.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i) {
    if (l.AuflastTiefe[i] <= 0.005) continue;
    lines.push_back(g.t + l.AuflastTiefe[i]);
    if (std::fabs(l.AuflastWert[i]) > 0.001 && !Beyond_Frame(g, l, i)) {
      line(Get_Surcharge_Dimensions(l, i, g).x1, Buried_Mark_X(g, l, i), lines.back());
    }
  }
  return lines;
}

// The text of the ground water's level mark, after the lines of the soil are taken: over its
// triangle, or under its bars where that place meets a line or another piece laid out (0.05 cm
// kept above and below) or a layer's name at its own place (Layer_Name_Boxes, 0.1 cm across and
// 0.05 cm down, as the marks laid out before the names keep clear of them); where neither is
// free, over its triangle. The mark's room (where a surcharge's arrows are left out) reaches down
// to its text's baseline under the bars.
void Place_Water_Text(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room) {
  const std::string mark_text = Level_Mark_Text(w->Wasserspiegel);
  const char* text = mark_text.c_str();
  const double y = g.t + w->Wasserspiegel, shifts[] = {0.0, Water_Text_Under};
  std::vector<SketchPlace> places;
  for (double dy : shifts) places.push_back({Level_Mark_Parts(g, p.water_mark, y, text, 0.0, dy).text});
  const double k = 1 / g.s;
  const std::vector<SketchBox> names = Layer_Name_Boxes(w, g);
  const RoomAsk ask{RoomFor::Texts, 0.0, Water_Text_Gap * k};
  std::size_t j = 0;
  while (j < places.size() && !(room.Free(places[j], ask) && !Meets_Layer_Name(g, names, places[j][0]))) ++j;
  if (j == places.size()) j = 0;
  room.Take(places[j]);
  p.water_text_dy = shifts[j];
  p.mark_rooms.push_back({std::min(p.water_mark - Mark_Before * k, places[j][0].x0),
                          std::max(p.water_mark + Mark_After * k, places[j][0].x1), y - Mark_Text_Top * k,
                          std::max(y, places[j][0].y1)});
}

// The gaps of the level lines across the soil (LineGap): each level mark drawn (the ground's, the
// slope's top, the second layer's top, the ground water's with its text where it was placed and
// its bars, the intermediate layer's) against each such line of another depth that runs through
// what the mark takes from its top to its foot, or less than 0.03 cm under its triangle's point
// (as if the mark stood on it). The gap spans the parts the line runs through (its triangle, its
// text, the bars), or all of them where it runs between them.
void Lay_Out_Line_Gaps(const Kellerwand* w, const Frame& g, SketchLayout& p) {
  const Bodenprofil& b = w->Bodenprofil;
  const double k = 1 / g.s, near = 0.03 * k, apart = 0.05 * k;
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

// The layers' names, in the level marks' text height, 2 cm right of the earth face, each on its
// line in its layer (the first's in its middle, the second's 1 cm under its top or 0.1 cm over
// the sketch's foot), laid out last. A name keeps 0.05 cm clear of the lines across the soil
// (`lines`, their depths, taken by Take_Soil_Lines) and of whatever else is taken. Where its own
// place is taken (or lies beyond its layer), the room hands it the nearest of the places 0.05 cm
// over or under such a line within its layer; where none is free, it keeps its own.
void Lay_Out_Layer_Names(const Kellerwand* w, const Frame& g, SketchLayout& p, SketchRoom& room,
                         const std::vector<double>& lines) {
  const Bodenprofil& b = w->Bodenprofil;
  const double h1 = b.schichten[0].dicke;
  const bool two = w->Schichtanzahl > 1 && b.n_schichten > 1;
  const double k = 1 / g.s, h = Mark_Text_Height / g.s, gap = 0.05 / g.s;
  p.layer_name_x = Layer_Name_X(g);
  auto name = [&](const char* text, double preferred, double top, double bottom) {
    auto within = [&](double y) { return y - h >= top - 1e-9 && y <= bottom + 1e-9; };
    std::vector<double> ys;
    if (within(preferred)) ys.push_back(preferred);
    for (double y0 : lines)
      for (double y : {y0 - gap, y0 + h + gap})
        if (within(y)) ys.push_back(y);
    std::stable_sort(ys.begin(), ys.end(),
                     [&](double a, double c) { return std::fabs(a - preferred) < std::fabs(c - preferred); });
    const double x = p.layer_name_x, width = Drawing_Text_Width(text, Mark_Text_Height) * k;
    auto place = [&](double y) { return SketchPlace{{x, y - h, x + width, y}}; };
    std::vector<SketchPlace> places;
    for (double y : ys) places.push_back(place(y));
    const std::size_t j = room.Hand_Out(places, {RoomFor::Texts, 0.0, gap}, WhenCrowded::Nothing);
    if (j < ys.size()) return ys[j];
    room.Take(place(preferred));
    return preferred;
  };
  p.layer_name[0] = name("Schicht 1", First_Layer_Name_Baseline(w, g), g.t, First_Layer_Bottom(w, g));
  if (two) {
    const double y2 = g.t + h1;
    p.layer_name[1] = name("Schicht 2", Second_Layer_Name_Baseline(w, g), y2, g.yb);
  }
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
  std::vector<double> lines;
  Lay_Out_Rows(w, g, p, room);
  g.water = w->Grundwasser && g.t + w->Wasserspiegel < g.H;
  g.intermediate = std::fabs(w->Zwischenschicht) > 0.0 && g.t + w->Zwischenschicht < g.H;
  if (g.soil) {
    p.ground_mark = Ground_Mark_X(w, g, room);
    Place_Ground_Mark(g, p);
    p.water_mark = Water_Mark_X(w, g);
    Lay_Out_Mark_Rooms(w, g, p, room);
    lines = Take_Soil_Lines(w, g, room);
    if (g.water) Place_Water_Text(w, g, p, room);
    Lay_Out_Line_Gaps(w, g, p);
    Lay_Out_Surcharges(w, g, p);
    Take_Laid_Out(w, g, p, room);
  }
  Lay_Out_Head_Loads(w, g, p, room);
  Place_Axis_Label(w, g, p);
  if (g.soil) {
    for (int i = 0; i < std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX); ++i)
      if (Strip_Cut(g, w->Lasten, i)) Place_Strip_Text(g, p, w->Lasten, i, room);
    Lay_Out_Layer_Names(w, g, p, room, lines);
  }
  return out;
}

}  // namespace sketch
