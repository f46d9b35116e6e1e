// Level marks and arrows of report drawings.
#include "markup/arrows_and_marks.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "markup/graphics_writer.h"
#include "base/string_tools.h"
#include "base/plane_geometry.h"
#include "base/report_format.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg_Per_Rad = 57.29577951308232;

// Arrow with an optional label (label == nullptr: none).
void Arrow(double tip_x, double tip_y, double angle, double length, double head_length, double head_width,
           int type, double text_height, const std::string* label) {
  Draw_Group_Begin();
  if (label && angle < 0) angle += 2 * Pi;
  // tip, corner 1, corner 2, tail, head base, label point
  double xs[6] = {0, -head_length, -head_length, -length, -head_length, -length - head_width};
  double ys[6] = {0, -head_width / 2, head_width / 2, 0, 0, 0};
  Unrotate_Points(xs, ys, 6, 0, 0, angle, 1);
  Unrotate_Points(xs, ys, 6, tip_x, tip_y, 0, 1);
  const GraficState& g = Grafic_State();
  if (type == 0) {
    Draw_Line(xs[0], ys[0], xs[3], ys[3]);
    Draw_Line(xs[0], ys[0], xs[1], ys[1]);
    Draw_Line(xs[0], ys[0], xs[2], ys[2]);
  } else if (type == 1) {
    Draw_Line(xs[4], ys[4], xs[3], ys[3]);
    Draw_Polyline(3, xs, ys);
  } else if (type == 2) {
    Print_If_Open(Plot_Stream, " 20  %d\n", g.fill_pattern_mode ? 55 : 0);
    Draw_Line(xs[4], ys[4], xs[3], ys[3]);
    if (g.fill_pattern_mode) Write_Filled_Triangle(xs, ys);
  }
  if (label) {
    Print_If_Open(Plot_Stream, " 13 %lf\n", text_height);
    Print_If_Open(Plot_Stream, " 8 %d\n", 6);
    Grafic_State().text_rotation = 0;
    int vertical, horizontal;
    if (angle < Pi / 4) vertical = 4, horizontal = 1;
    else if (angle < 3 * Pi / 4) vertical = 2, horizontal = 4;
    else if (angle < 5 * Pi / 4) vertical = 4, horizontal = 3;
    else if (angle < 7 * Pi / 4) vertical = 0, horizontal = 4;
    else vertical = 4, horizontal = 1;
    Draw_Text_Rotated_Fmt(xs[5], ys[5], vertical, horizontal, "%s", label->c_str());
  }
  Draw_Group_End();
}

std::string Format_Label(const char* format, va_list args) {
  char text[256];
  Report_Vsnprintf(text, sizeof text, format ? format : "", args);
  return text;
}

// The mark with its text moved by (text_dx, text_dy) cm and standing on `baseline` cm above the
// point (on the page, mirrored with the drawing's directions).
void Draw_Level_Mark_Placed(double x, double y, const char* text, int filled, double size, double text_dx,
                            double text_dy, double baseline) {
  Draw_Group_Begin();
  GraficState& g = Grafic_State();
  double sxp = g.x_direction == 1 ? size : -size;
  double syp = g.y_mirror == 0 ? size : -size;
  double xs[3] = {x, x - 0.16 * sxp / g.x_scale, x + 0.16 * sxp / g.x_scale};
  double ys[3] = {y, y + Level_Mark_Triangle_Top * syp / g.y_scale, y + Level_Mark_Triangle_Top * syp / g.y_scale};
  if (g.fill_pattern_mode) {
    Print_If_Open(Plot_Stream, " 20  %d\n", filled ? 64 : 0);
    Write_Filled_Triangle(xs, ys);
  } else {
    Print_If_Open(Plot_Stream, " 20  %d\n", 0);
  }
  Draw_Polyline(3, xs, ys);
  // (a mark without a text: its triangle alone, its depth written apart)
  if (*text) {
    Print_If_Open(Plot_Stream, " 13 %lf\n", Level_Mark_Text_Height * size);
    g.text_rotation = 0;
    const double dx = text_dx * (g.x_direction == 1 ? 1 : -1), dy = text_dy * (g.y_mirror == 0 ? 1 : -1);
    Draw_Text_At_Angle(x + (dx - Level_Mark_Text_Before * sxp) / g.x_scale,
                       y + (dy + (syp < 0 ? -baseline : baseline)) / g.y_scale, text);
  }
  Draw_Group_End();
}

}  // namespace

void Draw_Level_Mark(double x, double y, const char* text, int filled, double size) {
  Draw_Level_Mark_Text_At(x, y, text, filled, size, Level_Mark_Text_Baseline * size);
}

void Draw_Level_Mark_Text_Moved(double x, double y, const char* text, int filled, double size, double text_dx,
                                double text_dy) {
  Draw_Level_Mark_Placed(x, y, text, filled, size, text_dx, text_dy, Level_Mark_Text_Baseline * size);
}

void Draw_Level_Mark_Text_At(double x, double y, const char* text, int filled, double size, double baseline) {
  Draw_Level_Mark_Placed(x, y, text, filled, size, 0.0, 0.0, baseline);
}

void Draw_Level_Mark_Text_Only(double x, double y, const char* text, double size, double baseline) {
  Draw_Group_Begin();
  GraficState& g = Grafic_State();
  const double sxp = g.x_direction == 1 ? size : -size;
  const double syp = g.y_mirror == 0 ? size : -size;
  Print_If_Open(Plot_Stream, " 13 %lf\n", Level_Mark_Text_Height * size);
  g.text_rotation = 0;
  Draw_Text_At_Angle(x - Level_Mark_Text_Before * sxp / g.x_scale, y + (syp < 0 ? -baseline : baseline) / g.y_scale, text);
  Draw_Group_End();
}

double Level_Mark_Text_Width(const char* text, double size) {
  return Drawing_Text_Width(text, Level_Mark_Text_Height * size);
}

void Draw_Level_Mark_Group(double x, double y, const char* text, double size) {
  Draw_Level_Mark_Group_Text_At(x, y, text, size, Level_Mark_Text_Baseline * size);
}

void Draw_Level_Mark_Group_Text_At(double x, double y, const char* text, double size, double baseline) {
  Draw_Group_Begin();
  GraficState& g = Grafic_State();
  double sxp = g.x_direction == 1 ? size : -size;
  double syp = g.y_mirror == 0 ? size : -size;
  double saved_text = g.saved_text_rotation, saved_picture = g.saved_picture_rotation;
  Draw_Level_Mark_Text_At(x, y, text, 1, size, baseline);
  g.saved_text_rotation = saved_text;
  g.saved_picture_rotation = saved_picture;
  Draw_Line(x - 0.16 * sxp / g.x_scale, y - 0.08 * syp / g.y_scale, x + 0.16 * sxp / g.x_scale,
            y - 0.08 * syp / g.y_scale);
  Draw_Line(x - 0.1 * sxp / g.x_scale, y - Level_Mark_Bars_Below * syp / g.y_scale, x + 0.1 * sxp / g.x_scale,
            y - Level_Mark_Bars_Below * syp / g.y_scale);
  Draw_Group_End();
}

void Draw_Arrow(double tip_x, double tip_y, double angle, double length, double head_length, double head_width,
                int type) {
  Arrow(tip_x, tip_y, angle, length, head_length, head_width, type, 0, nullptr);
}

void Draw_Arrow_Labelled(double tip_x, double tip_y, double angle, double length, double head_length,
                         double head_width, int type, double text_height, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string label = Format_Label(format, args);
  va_end(args);
  Arrow(tip_x, tip_y, angle, length, head_length, head_width, type, text_height, &label);
}

void Draw_Moment_Arrow(double centre_x, double centre_y, double radius, double start_angle, double end_angle,
                       double head_length, double head_width, int type, double text_height,
                       const char* format, ...) {
  std::string label;
  if (format) {
    va_list args;
    va_start(args, format);
    label = Format_Label(format, args);
    va_end(args);
  }
  Draw_Group_Begin();
  GraficState& g = Grafic_State();
  double saved_text = g.saved_text_rotation, saved_picture = g.saved_picture_rotation;
  Draw_Arc_Polyline(centre_x, centre_y, 2 * std::fabs(radius), start_angle * Deg_Per_Rad,
                    (end_angle - start_angle) * Deg_Per_Rad);
  double ex = centre_x + radius * std::cos(end_angle);
  double ey = centre_y + radius * std::sin(end_angle);
  double t = end_angle + Pi / 2;
  Arrow(ex + head_length * std::cos(t), ey + head_length * std::sin(t), t, head_length, head_length,
        head_width, type, text_height, format ? &label : nullptr);
  g.saved_text_rotation = saved_text;
  g.saved_picture_rotation = saved_picture;
  Draw_Group_End();
}
