// Graphics writer of the report mark-up: scaled and rotated primitives of one drawing.
// Paper units are centimetres; angles of the interface in degrees where noted, else radians.
#include "markup/graphics_writer.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "markup/markup_format.h"
#include "base/rounding.h"
#include "base/string_tools.h"
#include "base/plane_geometry.h"
#include "qwt/palette.h"
#include "base/report_format.h"

FILE* Plot_Stream = nullptr;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg_Per_Rad = 57.29577951308232;
constexpr double Rad_Per_Deg = 0.017453292519943295;

GraficState S;

void Initial_State() {
  S = GraficState{};
  S.x_scale = S.y_scale = S.larger_scale = 1.0;
  S.x_direction = 1;
  S.handedness = 1.0;
  S.colour_mode = 1;
  S.fill_pattern_mode = 1;
}

struct Init {
  Init() { Initial_State(); }
} Init_Once;


// A world point rotated with the picture, then scaled to paper.
void Transform(double x, double y, double* px, double* py) {
  if (S.picture_rotation != 0) Rotate_Points(&x, &y, 1, 0, 0, S.picture_rotation, 1);
  *px = x * S.x_scale;
  *py = y * S.y_scale;
}

std::string Format_Text(const char* format, va_list args) {
  char text[256];
  Report_Vsnprintf(text, sizeof text, format ? format : "", args);
  return text;
}

void Write_Text_Angle() {
  Print_If_Open(Plot_Stream, " 14 %lf 0\n", (S.text_rotation - S.picture_rotation) * Deg_Per_Rad);
}

void Write_Anchored(int command, double px, double py, int code, const std::string& text) {
  std::string t = markup::Make_Drawing_Text(text);
  Print_If_Open(Plot_Stream, " %d %lf %lf %lf %lf %d \xAE%s\xAF\n", command, px, py, px, py, code, t.c_str());
}

void Arc_Segments(double xc, double yc, double diameter, double start, double sweep, bool around_centre) {
  double r = diameter / 2;
  double a0 = start * Rad_Per_Deg;
  double a1 = a0 + sweep * Rad_Per_Deg;
  if (a0 < 0) {
    double was;
    do {
      was = a0;
      a0 += 2 * Pi;
    } while (was < -2 * Pi);
  }
  while (a1 < a0) a1 += 2 * Pi;
  double step = sweep <= 180 ? Pi / 32 : Pi / 16;
  auto segment = [&](double ta, double tb) {
    if (around_centre)
      Draw_Line_At(r * std::cos(ta), r * std::sin(ta), r * std::cos(tb), r * std::sin(tb), xc, yc);
    else
      Draw_Line(xc + r * std::cos(ta), yc + r * std::sin(ta), xc + r * std::cos(tb), yc + r * std::sin(tb));
  };
  double prev = a0;
  for (int k = 1;; ++k) {
    double t = k * step;
    if (t >= 4 * Pi || Round_To_Decimals(t - a1, 5) >= 0) break;
    if (t <= a0) continue;
    segment(prev, t);
    prev = t;
  }
  segment(prev, a1);
}

void Circle(double xc, double yc, double radius, bool paper_round) {
  if (!Plot_Stream) return;
  double cx = xc, cy = yc;
  if (S.picture_rotation != 0) Rotate_Points(&cx, &cy, 1, 0, 0, S.picture_rotation, 1);
  Print_If_Open(Plot_Stream, " 18 %d", 32);
  for (int i = 0; i < 32; ++i) {
    double t = i * Pi / 16;
    double px = (cx + radius * std::cos(t)) * S.x_scale;
    double py = paper_round ? cy * S.y_scale + radius * std::sin(t) * S.x_scale
                            : (cy + radius * std::sin(t)) * S.y_scale;
    Print_If_Open(Plot_Stream, " %lf %lf", px, py);
  }
  Print_If_Open(Plot_Stream, "\n");
}

}  // namespace

GraficState& Grafic_State() { return S; }

void Reset_Grafic_Writer() {
  Plot_Stream = nullptr;
  Initial_State();
}

int Text_Anchor_Code(int vertical, int horizontal) {
  int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
  int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
  return 200 + h + v;
}

namespace {
// The directions of the axes of a drawing from (x0, y0) to (x1, y1) as its header gives them.
void Set_Axes(GraficState& state, double x0, double y0, double x1, double y1) {
  state.x_direction = x1 > x0 ? 1 : 3;
  state.y_mirror = y1 <= y0 ? 2 : 0;
  state.y_down = y1 <= y0 ? 1 : 0;
  state.handedness =
      ((state.x_direction == 1 && state.y_down) || (state.x_direction == 3 && !state.y_down)) ? -1.0 : 1.0;
}
}  // namespace

GraficState Grafic_Header_State(double x0, double y0, double x1, double y1, double x_scale, double y_scale) {
  GraficState state = S;
  state.x_scale = x_scale;
  state.y_scale = y_scale;
  state.larger_scale = std::max(x_scale, y_scale);
  state.picture_rotation = 0;
  state.text_rotation = 0;
  state.dimension_alternation = 0;
  Set_Axes(state, x0, y0, x1, y1);
  return state;
}

void Write_Grafic_Header(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                         double y_scale, double rotation, const char* const* captions) {
  Plot_Stream = stream;
  S.x_scale = x_scale;
  S.y_scale = y_scale;
  S.larger_scale = std::max(x_scale, y_scale);
  S.picture_rotation = rotation;
  S.text_rotation = 0;
  S.dimension_alternation = 0;
  if (Round_To_Decimals(rotation, 3) != 0) {
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    Rotate_Points(xs, ys, 4, 0, 0, rotation, 1);
    double xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < 4; ++i) {
      xmin = std::min(xmin, xs[i]);
      xmax = std::max(xmax, xs[i]);
      ymin = std::min(ymin, ys[i]);
      ymax = std::max(ymax, ys[i]);
    }
    if (x0 < x1) { x0 = xmin; x1 = xmax; } else { x0 = xmax; x1 = xmin; }
    if (y0 < y1) { y0 = ymin; y1 = ymax; } else { y0 = ymax; y1 = ymin; }
  }
  Set_Axes(S, x0, y0, x1, y1);
  if (!stream) return;

  std::fprintf(stream, "%s\n", markup::Keyword_Grafic);
  for (int half = 0; half < 2; ++half) {
    std::string present[3];
    int flag[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      const char* c = captions ? captions[half * 3 + k] : nullptr;
      if (c && c[0]) {
        flag[k] = 1;
        present[k] = markup::Make_Single_Line_Text(std::string(c).substr(0, 79));
      }
    }
    std::fprintf(stream, " %d %d %d\n", flag[0], flag[1], flag[2]);
    for (int k = 0; k < 3; ++k)
      if (flag[k]) std::fprintf(stream, " %s\n", present[k].c_str());
  }
  std::fprintf(stream, "%d\n", -1);
  std::fprintf(stream, "%lf %lf %lf %lf\n", x0 * x_scale, x1 * x_scale, y0 * y_scale, y1 * y_scale);
}

void Draw_Line(double x1, double y1, double x2, double y2) {
  if (!Plot_Stream) return;
  double a, b, c, d;
  Transform(x1, y1, &a, &b);
  Transform(x2, y2, &c, &d);
  Print_If_Open(Plot_Stream, " 1  %lf %lf %lf %lf\n", a, b, c, d);
}

void Draw_Line_At(double x1, double y1, double x2, double y2, double x0, double y0) {
  if (!Plot_Stream) return;
  double ox, oy;
  Transform(x0, y0, &ox, &oy);
  Print_If_Open(Plot_Stream, " 1  %lf %lf %lf %lf\n", ox + x1 * S.x_scale, oy + y1 * S.x_scale,
             ox + x2 * S.x_scale, oy + y2 * S.x_scale);
}

void Draw_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_Line(x1, y1, x1, y2);
  Draw_Line(x1, y2, x2, y2);
  Draw_Line(x2, y2, x2, y1);
  Draw_Line(x2, y1, x1, y1);
}

void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2) {
  if (!Plot_Stream) return;
  double a, b, c, d;
  Transform(x1, y1, &a, &b);
  Transform(x2, y2, &c, &d);
  if ((a > c && S.x_direction == 1) || (a < c && S.x_direction == 3)) std::swap(a, c);
  if ((b > d && S.y_mirror == 0) || (b < d && S.y_mirror == 2)) std::swap(b, d);
  Print_If_Open(Plot_Stream, " 24  %lf %lf %lf %lf\n", a, b, c, d);
}

void Write_Filled_Polygon(int n, const double* xs, const double* ys) {
  if (!Plot_Stream) return;
  Print_If_Open(Plot_Stream, " 18 %d", n);
  for (int i = 0; i < n && xs && ys; ++i) {
    double px, py;
    Transform(xs[i], ys[i], &px, &py);
    Print_If_Open(Plot_Stream, " %lf %lf", px, py);
  }
  Print_If_Open(Plot_Stream, " \n");
}

void Draw_Filled_Polygon_If_Patterns(int n, const double* xs, const double* ys) {
  if (S.fill_pattern_mode) Write_Filled_Polygon(n, xs, ys);
}

void Write_Filled_Triangle(const double* xs, const double* ys) { Write_Filled_Polygon(3, xs, ys); }

void Draw_Polyline(int n, const double* xs, const double* ys) {
  int count = n < 0 ? -n : n;
  if (count < 2 || !xs || !ys) return;
  for (int i = 1; i < count; ++i) Draw_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  if (n > 0) Draw_Line(xs[0], ys[0], xs[count - 1], ys[count - 1]);
}

void Draw_Arc_Polyline(double xc, double yc, double diameter, double start, double sweep) {
  if (Plot_Stream) Arc_Segments(xc, yc, diameter, start, sweep, false);
}

void Draw_Arc(double xc, double yc, double diameter, double start, double sweep) {
  if (Plot_Stream) Arc_Segments(xc, yc, diameter, start, sweep, true);
}

void Draw_Filled_Circle_Scaled(double xc, double yc, double radius) { Circle(xc, yc, radius, false); }

void Draw_Filled_Circle(double xc, double yc, double radius) { Circle(xc, yc, radius, true); }

double Drawing_Text_Width(const char* text, double height) {
  // DejaVu Sans: capitals 0.73 em high; advances in em.
  const double em = height / 0.73;
  double w = 0;
  for (const char* c = text ? text : ""; *c; ++c) {
    switch (*c) {
      case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        w += 0.636; break;
      case '.': case ',': case ' ': w += 0.318; break;
      case '-': w += 0.361; break;
      case '+': case '=': w += 0.838; break;
      case '/': case ':': w += 0.337; break;
      case 'l': w += 0.278; break;
      case 'a': w += 0.613; break;
      case 'b': case 'h': case 'q': w += 0.635; break;
      case 'k': w += 0.579; break;
      case 'm': w += 0.974; break;
      case 'N': w += 0.748; break;
      case 'c': w += 0.550; break;
      case '\xCE':
        if (c[1]) ++c;  // a switch: index, exponent or back to normal text
        break;
      default: w += 1.0; break;
    }
  }
  return w * em;
}

void Draw_Text(double x, double y, const char* text) {
  if (!Plot_Stream) return;
  std::string t = markup::Make_Drawing_Text(text ? text : "");
  Print_If_Open(Plot_Stream, " 2 %lf %lf \xAE%s\xAF\n", x * S.x_scale, y * S.y_scale, t.c_str());
}

void Draw_Text_Centered(double x, double y, const char* text) {
  if (Plot_Stream) Write_Anchored(9, x * S.x_scale, y * S.y_scale, 210, text ? text : "");
}

void Draw_Text_Aligned_Fmt(double x, double y, int vertical, int horizontal, const char* format, ...) {
  if (!Plot_Stream) return;
  va_list args;
  va_start(args, format);
  std::string text = Format_Text(format, args);
  va_end(args);
  Write_Anchored(9, x * S.x_scale, y * S.y_scale, Text_Anchor_Code(vertical, horizontal), text);
}

void Draw_Text_At_Angle(double x, double y, const char* text) {
  if (!Plot_Stream) return;
  double px, py;
  Transform(x, y, &px, &py);
  Write_Text_Angle();
  std::string t = markup::Make_Drawing_Text(text ? text : "");
  Print_If_Open(Plot_Stream, " 3 %lf %lf \xAE%s\xAF\n", px, py, t.c_str());
}

void Draw_Text_Rotated(double x, double y, const char* text) {
  if (!Plot_Stream) return;
  double px, py;
  Transform(x, y, &px, &py);
  Write_Text_Angle();
  Write_Anchored(10, px, py, 210, text ? text : "");
}

void Draw_Text_Rotated_Fmt(double x, double y, int vertical, int horizontal, const char* format, ...) {
  if (!Plot_Stream) return;
  va_list args;
  va_start(args, format);
  std::string text = Format_Text(format, args);
  va_end(args);
  double px, py;
  Transform(x, y, &px, &py);
  Write_Text_Angle();
  Write_Anchored(10, px, py, Text_Anchor_Code(vertical, horizontal), text);
}

void Draw_Group_Begin() {
  Print_If_Open(Plot_Stream, " 30\n");
  if (S.colour_mode) Print_If_Open(Plot_Stream, " 52\n");
  S.saved_text_rotation = S.text_rotation;
  S.saved_picture_rotation = S.picture_rotation;
}

void Draw_Group_End() {
  Print_If_Open(Plot_Stream, " 31\n");
  if (S.colour_mode) Print_If_Open(Plot_Stream, " 53\n");
  S.text_rotation = S.saved_text_rotation;
  S.picture_rotation = S.saved_picture_rotation;
}

void Set_Fill_Pattern_Mode(int on) { S.fill_pattern_mode = on; }

void Draw_Fill_Pattern(int n) { Print_If_Open(Plot_Stream, " 20  %d\n", S.fill_pattern_mode ? n : 0); }

void Set_Colour_Mode(int on) { S.colour_mode = on; }

void Draw_Colour_Command_59() {
  if (S.colour_mode) Print_If_Open(Plot_Stream, "59\n");
}
void Draw_Colour_Command_60() {
  if (S.colour_mode) Print_If_Open(Plot_Stream, "60\n");
}
void Draw_Colour_Command_61() {
  if (S.colour_mode) Print_If_Open(Plot_Stream, "61\n");
}

void Set_Plot_Colour(int red, int green, int blue) {
  if (S.colour_mode) Print_If_Open(Plot_Stream, "50 %d %d %d\n", red, green, blue);
}

int Black_Plot_Colour() { return BLACK_CI; }

void Set_Plot_Colour_Packed(int rgb) { Set_Plot_Colour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
