// The wall sketch's frame and the geometry its layout and drawing read (see sketch_frame.h).
#include "report/sketch_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/report_format.h"
#include "base/same_depth.h"
#include "markup/graphics_writer.h"
#include "text/cp850.h"

namespace sketch {

std::string Level_Mark_Text(double z) {
  char text[32];
  Report_Snprintf(text, sizeof text, "%.2lf", Gedruckte_Tiefe(z));
  return text;
}

MarkParts Level_Mark_Parts(const Frame& g, double x, double y, const char* text, double dx, double dy) {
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

std::vector<std::string> Slope_Text(const Frame& g, double room) {
  char length[48], height[48];
  Report_Snprintf(length, sizeof length, "l╬\\β╬r = %.2lf m,"_cp, g.slope_l);
  Report_Snprintf(height, sizeof height, "h╬\\β╬r = %.2lf m"_cp, g.slope_h);
  const std::string whole = std::string(length) + " " + height;
  if (Drawing_Text_Width(whole.c_str(), Row_Text_Height) <= room) return {whole};
  return {length, height};
}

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
// on the ground (`Auflast_Im_Boden` not) beyond the point where the frame cuts the slope. The
// sketch points to it.
bool Beyond_Frame(const Frame& g, const KellerwandLasten& l, int i) {
  const double x1 = g.d / 2 + std::max(l.AuflastAnfang[i], 0.0);
  if (x1 > g.xr + 1e-9) return true;
  return g.cut.cut && !Auflast_Im_Boden(l.AuflastTiefe[i]) && x1 >= g.cut.x - 1e-9;
}

// A surcharge on the ground (not a load in it, `Auflast_Im_Boden`) on a slope: it stands on the
// ground as drawn, on the berm and the slope, up to where the frame cuts it.
bool On_Slope(const Frame& g, const KellerwandLasten& l, int i) {
  return g.slope && !Auflast_Im_Boden(l.AuflastTiefe[i]);
}

// Where the arrow at x of surcharge i has its tip: at its depth for a load in the ground
// (`Auflast_Im_Boden`), else on the ground (as drawn for one on a slope).
double Arrow_Tip(const Frame& g, const KellerwandLasten& l, int i, double x) {
  if (Auflast_Im_Boden(l.AuflastTiefe[i])) return g.t + l.AuflastTiefe[i];
  return On_Slope(g, l, i) ? Ground_Drawn(g, x) : g.t;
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

double Strip_Last_Arrow(const Frame& g, const KellerwandLasten& l, int i, bool* own_break) {
  const SurchargeDimensions sd = Get_Surcharge_Dimensions(l, i, g);
  const double x1 = sd.x1, x2 = Drawn_End(g, l, i, sd);
  const bool own = Strip_Cut(g, l, i) && !(On_Slope(g, l, i) && g.cut.cut && x2 >= g.cut.x - 1e-9);
  if (own_break) *own_break = own;
  const double k = 1 / g.s;
  return own ? std::max(x2 - 0.2 * k, x1) : x2;
}

// Whether a surcharge's arrow at x with its tip at depth `tip` would stand in a level mark's room.
bool In_Mark_Room(const Frame& g, const SketchLayout& p, double x, double tip) {
  const Room arrow{x, x, tip - Arrow_Length / g.s, tip};
  return std::any_of(p.mark_rooms.begin(), p.mark_rooms.end(), [&](const Room& r) { return r.Meets(arrow); });
}

// The box the arrows of a surcharge take: from the first to the last, from the highest tail to
// the lowest tip.
SketchBox Arrows_Box(const Frame& g, const SurchargeArrows& a) {
  const auto [lo, hi] = std::minmax_element(a.tips.begin(), a.tips.end());
  return {a.xs.front(), *lo - Arrow_Length / g.s, a.xs.back(), *hi};
}

Head Get_Head(const Kellerwand* w, double d) {
  Head h{};
  h.facing = Kellerwand_Verblender(*w);
  h.dv = h.facing ? w->VerblenderDicke * 0.01 : d;
  h.axis = h.facing && h.dv < d ? -(d - h.dv) / 2 : 0.0;
  h.face = h.axis + h.dv / 2;
  return h;
}


// A masonry wall's ring beam, drawn with its depth and the height the record's check gives it
// (none where the check dropped it): as built, though the beam model may leave it out.
bool Ring_Beam(const Kellerwand* w) { return Kellerwand_Ringbalken(*w) && w->RingbalkenWert > 0.0; }

}  // namespace sketch
