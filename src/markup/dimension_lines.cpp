// Dimension lines of report drawings (value text in units of `unit`, half units raised).
#include "markup/dimension_lines.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "markup/graphics_writer.h"
#include "base/rounding.h"
#include "base/string_tools.h"
#include "base/plane_geometry.h"
#include "base/report_format.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
int Dimension_Mode = 0;
}  // namespace

void Set_Dimension_Mode(int mode) { Dimension_Mode = mode; }
int Get_Dimension_Mode() { return Dimension_Mode; }

void Draw_Dimension(double x1, double y1, double x2, double y2, double size, double unit, int placement) {
  if (unit > -1e-5 && unit < 1e-5) return;
  Format_Dimension_Text(placement, x1, y1, x2, y2, size, unit);
}

DimensionText Make_Dimension_Text(int placement, double x1, double y1, double x2, double y2, double size,
                                  double unit) {
  return Make_Dimension_Text(Grafic_State(), placement, x1, y1, x2, y2, size, unit);
}

DimensionText Make_Dimension_Text(const GraficState& state, int placement, double x1, double y1, double x2, double y2,
                                  double size, double unit) {
  DimensionText d{};
  double length = std::hypot(x2 - x1, y2 - y1);
  // A negative unit shows tenths of a unit raised; the value is taken with the unit's
  // magnitude so that a length never prints with a minus sign.
  double u = std::fabs(unit);
  double g = u > 0 ? Round_To_Decimals(length / u, 1) : 0;
  double i = std::trunc(g + 0.0001);
  double f = g - i;
  double value = i;
  if (unit > 0) {
    if (f >= 0.74999) {
      value = Round_To_Decimals(g, 0);
    } else if (f >= 0.25) {
      Report_Snprintf(d.raised, sizeof d.raised, "5");
    }
  } else {
    Report_Snprintf(d.raised, sizeof d.raised, "%.0lf", std::fabs(f * 10));
  }
  if (value < 100 || (Dimension_Mode & DIM_KEEP_UNITS))
    Report_Snprintf(d.value, sizeof d.value, "%.0f", value);
  else
    Report_Snprintf(d.value, sizeof d.value, "%.2f", value * 0.01);
  double larger = state.larger_scale;
  double t = u > 0 && larger != 0 ? std::strlen(d.value) * 2 * size / (u * larger) : 0;
  if (placement == -2 || placement == 2) {
    d.placement = t > value ? placement / 2 : 0;
    d.width = 0;
  } else if (placement >= -1 && placement <= 1) {
    d.placement = placement;
    d.width = t * u;
  } else {
    d.placement = 0;
    d.width = t * u;
  }
  return d;
}

void Format_Dimension_Text(int placement, double x1, double y1, double x2, double y2, double size, double unit) {
  DimensionText d = Make_Dimension_Text(placement, x1, y1, x2, y2, size, unit);
  Draw_Dimension_Line(x1, y1, x2, y2, size, d.value, d.raised, d.width, d.placement);
}

void Draw_Dimension_Line(double x1, double y1, double x2, double y2, double size, const char* value_text,
                         const char* raised_text, double text_width, int placement) {
  GraficState& g = Grafic_State();
  Draw_Group_Begin();
  double xs[2] = {x1, x2}, ys[2] = {y1, y2};
  if (g.picture_rotation != 0) Rotate_Points(xs, ys, 2, 0, 0, g.picture_rotation, 1);
  x1 = xs[0], y1 = ys[0], x2 = xs[1], y2 = ys[1];
  g.picture_rotation = 0;
  double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
  if (length < 0.01) {
    Draw_Group_End();
    return;
  }
  Print_If_Open(Plot_Stream, " 4 %d\n", 1);
  Print_If_Open(Plot_Stream, " 38 %d %s %d\n", 0, " ", 0);
  double a = Get_Direction_Angle(x1, y1, x2, y2);
  double c = std::cos(a), s = std::sin(a);
  double sx = g.x_scale, sy = g.y_scale;
  Draw_Line(x1 - c * size / sx, y1 - s * size / sy, x2 + c * size / sx, y2 + s * size / sy);
  const double ends[2][2] = {{x1, y1}, {x2, y2}};
  const int end_bits[2] = {DIM_NO_FIRST_END, DIM_NO_SECOND_END};
  for (int e = 0; e < 2; ++e) {
    if (Dimension_Mode & end_bits[e]) continue;
    double x = ends[e][0], y = ends[e][1];
    Draw_Line(x - 4 * s * size / sx, y + 4 * c * size / sy, x + 2 * s * size / sx, y - 2 * c * size / sy);
  }
  for (int e = 0; e < 2; ++e) {
    if (Dimension_Mode & end_bits[e]) continue;
    double x = ends[e][0], y = ends[e][1];
    if (Dimension_Mode & DIM_DOT_ENDS) {
      Print_If_Open(Plot_Stream, " 20  %d\n", 0);
      Draw_Filled_Circle_Scaled(x, y, 0.075 / sx);
      Draw_Arc_Polyline(x, y, 0.075 / sx, 0, 360);
    } else {
      double tx = std::cos(a + Pi / 4) * size * 0.5656854249492381 * 1.5 / sx;
      double ty = std::sin(a + Pi / 4) * size * 0.5656854249492381 * 1.5 / sy;
      if (g.y_down) ty = -ty;
      Draw_Line(x - tx, y - ty, x + tx, y + ty);
    }
  }
  const DimensionTextPlace place = Dimension_Text_Place(g, x1, y1, x2, y2, size, value_text, raised_text, placement);
  g.text_rotation = place.rotation;
  const double h = place.height;
  Print_If_Open(Plot_Stream, " 13 %lf\n", h);
  Print_If_Open(Plot_Stream, " 8 %d\n", 6);
  double xt = place.x, yt = place.y;
  if (text_width > length && placement == 0) {
    double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    double k;
    if (!g.dimension_alternation) {
      k = 2 * size * 2.8 / sy;
      g.dimension_alternation = 1;
    } else {
      k = 2 * size * 4.0 / sy;
      g.dimension_alternation = 0;
    }
    xt = xm - s * k;
    yt = ym + c * k;
  } else {
    g.dimension_alternation = 0;
  }
  Draw_Text_Rotated(xt, yt, value_text ? value_text : "");
  if (raised_text && raised_text[0]) {
    Print_If_Open(Plot_Stream, " 13 %lf\n", place.raised_height);
    double n = double(std::strlen(value_text ? value_text : ""));
    double dx = g.handedness * 0.4 * n * h / sx;
    double dy = 0.25 * h / sy;
    Draw_Text_At_Angle(xt + c * dx - s * dy, yt + s * dx + c * dy, raised_text);
  }
  Draw_Group_End();
}

DimensionTextPlace Dimension_Text_Place(const GraficState& g, double x1, double y1, double x2, double y2, double size,
                                        const char* value_text, const char* raised_text, int placement) {
  DimensionTextPlace p{};
  const double a = Get_Direction_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double sx = g.x_scale, sy = g.y_scale;
  double r = (a + (g.y_down ? Pi : 0)) * g.handedness;
  if (r > 2 * Pi) {
    double was;
    do {
      was = r;
      r -= 2 * Pi;
    } while (was > 4 * Pi);
  }
  p.rotation = r;
  const double h = 2.1 * size;
  p.height = h;
  p.raised_height = 0.75 * h;
  double k0 = 2 * size * 0.8 / sy;
  double n = double(std::strlen(value_text ? value_text : ""));
  double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  double xt, yt;
  // Beyond an end the value stands out by its length. The raised half unit follows it in
  // reading direction, which runs against the line where y runs down: beyond the second end
  // (the first where y runs up) it follows towards that end, and the text goes out by the
  // raised text's width too (a digit about 0.9 of its height wide) and half a size more,
  // clear of the end mark and of what the dimension measures.
  const bool raised_inwards = raised_text && raised_text[0] && placement == (g.y_down ? 1 : -1);
  const double out = n * size + (raised_inwards ? std::strlen(raised_text) * 0.9 * 0.75 * h + 0.5 * size : 0.0);
  if (placement == -1) {
    xt = x1 - s * k0 - c * out / sx;
    yt = y1 + c * k0 - s * out / sy;
  } else if (placement == 1) {
    xt = x2 - s * k0 + c * out / sx;
    yt = y2 + c * k0 + s * out / sy;
  } else {
    // Between the ends the value with its raised half unit stands centred on the line: the
    // value moves back by half the raised text's width, which follows it.
    const double zurueck =
        raised_text && raised_text[0] ? g.handedness * 0.5 * std::strlen(raised_text) * 0.9 * 0.75 * h / sx : 0.0;
    xt = xm - s * k0 - c * zurueck;
    yt = ym + c * k0 - s * zurueck;
  }
  p.x = xt;
  p.y = yt;
  if (raised_text && raised_text[0]) {
    double dx = g.handedness * 0.4 * n * h / sx;
    double dy = 0.25 * h / sy;
    p.raised_x = xt + c * dx - s * dy;
    p.raised_y = yt + s * dx + c * dy;
  } else {
    p.raised_x = xt, p.raised_y = yt;
  }
  return p;
}
