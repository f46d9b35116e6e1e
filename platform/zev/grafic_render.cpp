// Drawings ("#SHOWGRAFIC") and x-y diagrams ("#SHOWXYPLOT") of the report renderer.
//
// A drawing's extents x0 x1 y0 y1 are its edges in the units of its commands, which the writers
// give in cm on paper; the drawing keeps that size and is made smaller only when it is wider
// than the text width (or taller than a page). The direction of the extents gives the direction
// of the axes. Line widths (6), dash lengths (38) and text heights (13) are scaled with it.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "qwt/palette.h"
#include "zev/clamped_int.h"
#include "zev/render_page.h"

using namespace zev_page;

namespace {

constexpr double Cap_Height = 0.73;  // DejaVu Sans capital height per em

struct DrawState {
  double pen = 0.3;                // line width, points
  double r = 0, g = 0, b = 0;      // colour
  int pattern = -1;                // fill pattern; -1 none given yet (solid)
  double text_height = 0.3;        // drawing units
  double angle = 0;                // degrees, counter-clockwise on paper
  std::vector<double> dashes;      // drawing units
};

struct Frame {
  double bx, by;      // top left of the drawing on the page
  double wp, hp;      // its size on the page
  double x0, x1, y0, y1;
  double unit;        // points per drawing unit
  double X(double x) const { return bx + (x - x0) / (x1 - x0) * wp; }
  double Y(double y) const { return by + (y1 - y) / (y1 - y0) * hp; }
};

void Use_Colour(cairo_t* cr, const DrawState& s) { cairo_set_source_rgb(cr, s.r, s.g, s.b); }

// The texts and fills of the drawing being logged (see Log_Drawing_Extent), each as its line of
// the log, in the order drawn; null while no drawing is logged.
std::vector<std::string>* Logged_Texts = nullptr;

void Stroke(cairo_t* cr, const DrawState& s, const Frame& fr) {
  Use_Colour(cr, s);
  cairo_set_line_width(cr, std::max(0.1, s.pen));
  std::vector<double> d;
  for (double v : s.dashes) d.push_back(std::max(0.2, std::fabs(v) * fr.unit));
  cairo_set_dash(cr, d.empty() ? nullptr : d.data(), int(d.size()), 0);
  cairo_stroke(cr);
}

// Fills the current path. Pattern 0 fills nothing (the level mark's open triangle, the
// dimension's open dot); 50 and above (the writers' 55 and 64) and no pattern fill solid;
// 1 to 49 (the writers' 20) hatch at 45° in the colour.
void Fill(cairo_t* cr, const DrawState& s) {
  if (s.pattern == 0) {
    cairo_new_path(cr);
    return;
  }
  if (Logged_Texts) {
    // What it covers (its path's extents) and its colour and pattern.
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    char line[128];
    std::snprintf(line, sizeof line, "fill %.2f %.2f %.2f %.2f %02x%02x%02x %d", x1, y1, x2, y2,
                  int(std::lround(s.r * 255)), int(std::lround(s.g * 255)), int(std::lround(s.b * 255)), s.pattern);
    Logged_Texts->push_back(line);
  }
  Use_Colour(cr, s);
  if (s.pattern < 0 || s.pattern >= 50) {
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_clip(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_set_line_width(cr, 0.4);
  cairo_set_dash(cr, nullptr, 0, 0);
  const double step = 3.0;
  for (double t = x1 - (y2 - y1); t < x2; t += step) {
    cairo_move_to(cr, t, y2);
    cairo_line_to(cr, t + (y2 - y1), y1);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A text anchored at a page point by the code 200 + H + V (H: 1 begins, 2 centred, 4 ends at
// the anchor; V: 0 stands on it, 8 centred, 24 hangs below it), turned by the angle.
void Grafic_Text(cairo_t* cr, const std::string& text, double ax, double ay, int code, const DrawState& s,
                 const Frame& fr, double angle) {
  double size = std::max(1.0, s.text_height * fr.unit / Cap_Height);
  std::vector<ZevVisualLine> lines = Zev_Wrap_Runs(Split_Zev_Text(text, nullptr), 1e9, size, false, {});
  double w = Zev_Draw_Text(nullptr, text, 0, 0, size, false);
  int c = code - 200;
  int h = c & 7, v = c & 24;
  if (c < 0 || c > 31 || (h != 1 && h != 2 && h != 4)) {
    h = 1;
    v = 0;
  }
  double dx = h == 1 ? 0 : h == 2 ? -w / 2 : -w;
  double dy = v == 0 ? 0 : v == 8 ? Cap_Height * size / 2 : Cap_Height * size;
  cairo_save(cr);
  Use_Colour(cr, s);
  cairo_translate(cr, ax, ay);
  cairo_rotate(cr, -angle * M_PI / 180.0);
  for (const ZevVisualLine& l : lines) Zev_Draw_Line(cr, l, dx, dy, size, false);
  cairo_restore(cr);
  if (Logged_Texts) {
    // Its box from the capitals' top to a descender's depth (a quarter em), turned with the
    // text, and its colour; the text's bytes beyond ASCII written as "?".
    double xs[2] = {dx, dx + w}, ys[2] = {dy - Cap_Height * size, dy + 0.25 * size};
    double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
    const double c = std::cos(-angle * M_PI / 180.0), sn = std::sin(-angle * M_PI / 180.0);
    for (double x : xs)
      for (double y : ys) {
        const double px = ax + c * x - sn * y, py = ay + sn * x + c * y;
        bx0 = std::min(bx0, px), by0 = std::min(by0, py), bx1 = std::max(bx1, px), by1 = std::max(by1, py);
      }
    std::string t;
    for (unsigned char ch : text) t += ch >= 32 && ch < 127 ? char(ch) : '?';
    char head[128];
    std::snprintf(head, sizeof head, "text %.2f %.2f %.2f %.2f %02x%02x%02x ", bx0, by0, bx1, by1, int(std::lround(s.r * 255)),
                  int(std::lround(s.g * 255)), int(std::lround(s.b * 255)));
    Logged_Texts->push_back(head + t);
  }
}

// The anchor code of a text command (9, 10) as seen on the page. The code's "begins" and
// "ends" run along the drawing's x axis and its "above" and "below" along the drawing's y axis,
// as the writers place their labels: the earth-pressure figure, whose depth runs downwards,
// writes the value above a jump "below" a point over it and the one under the jump "above" a
// point under it. So a drawing whose y runs downwards swaps V 0 and 24, one whose x runs to the
// left swaps H 1 and 4. A bad code stays bad (Grafic_Text draws it as 201).
int Page_Anchor_Code(int code, const Frame& fr) {
  int c = code - 200;
  int h = c & 7, v = c & 24;
  if (c < 0 || c > 31 || (h != 1 && h != 2 && h != 4)) return code;
  if (fr.x1 < fr.x0 && h != 2) h = 5 - h;
  if (fr.y1 < fr.y0 && (v == 0 || v == 24)) v = 24 - v;
  return 200 + h + v;
}

// Runs the commands of one drawing; faults are collected in `faults` (message per line).
void Run_Commands(cairo_t* cr, const ZevGraficBlock& g, const Frame& fr, int first_line,
                  std::vector<std::pair<int, std::string>>* faults) {
  DrawState s;
  std::map<int, int> unknown;  // code -> first line
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  for (std::size_t k = 0; k < g.commands.size(); ++k) {
    const ZevCommand& c = g.commands[k];
    const std::vector<double>& n = c.numbers;
    const int line = first_line + int(k);
    auto need = [&](std::size_t count) {
      if (n.size() >= count) return true;
      faults->push_back({line, "drawing command " + std::to_string(c.code) + " with too few numbers"});
      return false;
    };
    switch (c.code) {
      case 1:  // line
        if (!need(4)) break;
        cairo_move_to(cr, fr.X(n[0]), fr.Y(n[1]));
        cairo_line_to(cr, fr.X(n[2]), fr.Y(n[3]));
        Stroke(cr, s, fr);
        break;
      case 2:  // text at a point, horizontal, standing on it
      case 3:  // the same at the angle of the last 14
        if (!need(2)) break;
        Grafic_Text(cr, c.text, fr.X(n[0]), fr.Y(n[1]), 201, s, fr, c.code == 3 ? s.angle : 0);
        break;
      case 4:  // pen: 1 thin (0.25 pt), 2 twice as wide, n: n times 0.25 pt
        if (!need(1)) break;
        s.pen = 0.25 * std::clamp(n[0], 1.0, 20.0);
        break;
      case 6:  // line width in drawing units
        if (!need(1)) break;
        s.pen = std::fabs(n[0]) * fr.unit;
        break;
      case 7: {  // colour number: the program's palette index
        if (!need(1)) break;
        std::uint32_t rgb = QWT_Palette_Rgb(Clamped_Int(n[0]));
        s.r = ((rgb >> 16) & 0xFF) / 255.0;
        s.g = ((rgb >> 8) & 0xFF) / 255.0;
        s.b = (rgb & 0xFF) / 255.0;
        break;
      }
      case 8:  // font number: every drawing text is DejaVu Sans
        break;
      case 9:   // text anchored to a box, horizontal
      case 10: {  // the same at the angle of the last 14
        if (!need(5)) break;
        double xa = fr.X(n[0]), xb = fr.X(n[2]), ya = fr.Y(n[1]), yb = fr.Y(n[3]);
        int code = Page_Anchor_Code(Clamped_Int(n[4]), fr);
        int h = (code - 200) & 7, v = (code - 200) & 24;
        double ax = h == 4 ? std::max(xa, xb) : h == 2 ? (xa + xb) / 2 : std::min(xa, xb);
        double ay = v == 24 ? std::min(ya, yb) : v == 8 ? (ya + yb) / 2 : std::max(ya, yb);
        Grafic_Text(cr, c.text, ax, ay, code, s, fr, c.code == 10 ? s.angle : 0);
        break;
      }
      case 13:  // text height
        if (!need(1)) break;
        s.text_height = std::fabs(n[0]);
        break;
      case 14:  // text angle in degrees
        if (!need(1)) break;
        s.angle = n[0];
        break;
      case 18: {  // filled polygon: n and n points
        if (!need(1)) break;
        int count = Clamped_Int(n[0]);
        int have = int((n.size() - 1) / 2);
        if (count > have) {
          faults->push_back({line, "filled polygon with fewer points than its count"});
          count = have;
        }
        if (count < 3) break;
        cairo_move_to(cr, fr.X(n[1]), fr.Y(n[2]));
        for (int p = 1; p < count; ++p) cairo_line_to(cr, fr.X(n[1 + 2 * p]), fr.Y(n[2 + 2 * p]));
        cairo_close_path(cr);
        Fill(cr, s);
        break;
      }
      case 20:  // fill pattern
        if (!need(1)) break;
        s.pattern = Clamped_Int(n[0]);
        break;
      case 24: {  // filled rectangle between two corners
        if (!need(4)) break;
        double xa = fr.X(n[0]), ya = fr.Y(n[1]), xb = fr.X(n[2]), yb = fr.Y(n[3]);
        cairo_rectangle(cr, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya));
        Fill(cr, s);
        break;
      }
      case 27:  // a picture of the viewer's own picture folder: that format is not read here
                // and no picture of it is at hand, so nothing is drawn (no frame over text)
        break;
      case 30:  // group begin and end: the writers' own structure. Settings made inside a
      case 31:  // group stay in force after it (the dimension text's reduced height relies on it).
        break;
      case 38: {  // line style: n dash lengths, then a number of its own (0)
        if (!need(1)) break;
        int count = std::max(0, Clamped_Int(n[0]));
        s.dashes.clear();
        if (count > 0 && n.size() >= std::size_t(1 + count))
          for (int p = 0; p < count; ++p) s.dashes.push_back(n[1 + p]);
        break;
      }
      case 50:  // colour by red, green, blue
        if (!need(3)) break;
        s.r = std::clamp(n[0], 0.0, 255.0) / 255.0;
        s.g = std::clamp(n[1], 0.0, 255.0) / 255.0;
        s.b = std::clamp(n[2], 0.0, 255.0) / 255.0;
        break;
      // Commands of the screen viewer, skipped:
      case 19:  // section pictures only, five numbers with no drawing meaning known to us
      case 21:  // section pictures only (" 21 1")
      case 23:  // section pictures only ("23 1 20")
      case 52:  // colour-mode companion of a group begin: nothing to draw
      case 53:  // colour-mode companion of a group end: nothing to draw
      case 59:  // colour-mode switches around the shaded areas of the earth-pressure diagram:
      case 60:  // the screen viewer's; the PDF always draws the colours given by 7 and 50
      case 61:
        break;
      default:
        if (!unknown.count(c.code)) unknown[c.code] = line;
        break;
    }
  }
  cairo_restore(cr);
  for (const auto& [code, line] : unknown) faults->push_back({line, "unknown drawing command " + std::to_string(code) + ": skipped"});
}

// With ZEV_DRAWING_LOG naming a file, each drawing appends one line to it: "drawing PAGE FX0 FY0
// FX1 FY1 IX0 IY0 IX1 IY1", its frame (the room the page gives it) and its ink (what its
// commands cover, texts included, measured on a recording of them), in page points with y
// down. So a check of the pages sees a drawing that runs out of its frame, over the page head
// or over the text beside it, which the page itself does not clip. A line "text X0 Y0 X1 Y1 RRGGBB
// TEXT" follows it for each of its texts: its box and its colour (so a check sees a value
// written in another colour than its figure's); among them, in the order drawn, a line "fill X0
// Y0 X1 Y1 RRGGBB PATTERN" for each area it fills (what its outline covers, its colour and
// pattern: -1 or 50 and above solid, below 50 hatched), so that a check sees a text drawn under
// a fill.
void Log_Drawing_Extent(const ZevGraficBlock& g, const Frame& fr, int page, int first_line) {
  const char* path = std::getenv("ZEV_DRAWING_LOG");
  if (!path || !*path) return;
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  std::vector<std::pair<int, std::string>> ignored;
  std::vector<std::string> texts;
  Logged_Texts = &texts;
  Run_Commands(cr, g, fr, first_line, &ignored);
  Logged_Texts = nullptr;
  cairo_destroy(cr);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  cairo_surface_destroy(recording);
  if (w <= 0 || h <= 0) x = fr.bx, y = fr.by, w = 0, h = 0;  // nothing inked
  if (FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "drawing %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", page, fr.bx, fr.by, fr.bx + fr.wp,
                 fr.by + fr.hp, x, y, x + w, y + h);
    for (const std::string& t : texts) std::fprintf(log, "%s\n", t.c_str());
    std::fclose(log);
  }
}

void Caption(ZevFlow& f, const std::string& text, bool first) {
  double h = first ? Title_Line : Line;
  f.Need(h);
  cairo_t* cr = f.Draw();
  double w = Zev_Draw_Text(cr, text, f.X0(), f.y + 0.72 * h, first ? Title_Size : Sans_Size, first);
  f.Place(f.X0(), f.y, f.X0() + w, f.y + h);
  f.Advance(h);
}

}  // namespace

void Grafic_Captions(const ZevGraficBlock& g, std::vector<std::string>* above, std::vector<std::string>* below) {
  std::size_t next = 0;
  for (int k = 0; k < 6; ++k) {
    if (!g.caption_present[k] || next >= g.captions.size()) continue;
    (k < 3 ? above : below)->push_back(g.captions[next++]);
  }
}

double Grafic_Captions_Height(const ZevGraficBlock& g) {
  std::vector<std::string> above, below;
  Grafic_Captions(g, &above, &below);
  return (above.empty() ? 0 : Title_Line + double(above.size() - 1) * Line) + double(below.size()) * Line;
}

void Render_Grafic_Block(ZevFlow& f, const ZevGraficBlock& g, int line, bool damaged) {
  // A drawing of pictures only, without captions: none can be shown (command 27), so the block
  // takes no room either.
  if (!damaged && !g.commands.empty() && g.captions.empty() &&
      std::all_of(g.commands.begin(), g.commands.end(), [](const ZevCommand& c) { return c.code == 27; }))
    return;
  std::vector<std::string> above, below;
  Grafic_Captions(g, &above, &below);
  double above_h = 0, below_h = below.size() * Line;
  for (std::size_t k = 0; k < above.size(); ++k) above_h += k == 0 ? Title_Line : Line;

  const double x0 = g.extents[0], x1 = g.extents[1], y0 = g.extents[2], y1 = g.extents[3];
  const double dx = std::fabs(x1 - x0), dy = std::fabs(y1 - y0);
  bool drawable = std::isfinite(dx) && std::isfinite(dy) && dx > 1e-9 && dy > 1e-9;
  double s = 1, wp = 0, hp = 0;
  if (drawable) {
    double room_h = std::max(2 * Cm, Area_Bottom - Area_Top - above_h - below_h - Drawing_Gap);
    s = std::min({1.0, f.Width() / (dx * Cm), room_h / (dy * Cm)});
    wp = dx * Cm * s;
    hp = dy * Cm * s;
  }
  // Set beside another column, the drawing keeps clear of the content already there.
  f.y = f.Clear_Y(f.X0(), f.X0() + std::max(wp, 1.0), f.y, std::min(above_h + hp + below_h, std::max(Line, f.Room())));
  f.Need(above_h + hp + below_h + Drawing_Gap);
  for (std::size_t k = 0; k < above.size(); ++k) Caption(f, above[k], k == 0);
  std::vector<std::pair<int, std::string>> faults;
  if (drawable) {
    f.Need(hp);
    cairo_t* cr = f.Draw();
    Frame fr{f.X0(), f.y, wp, hp, x0, x1, y0, y1, Cm * s};
    int first_line = line + 5 + int(g.captions.size());
    Run_Commands(cr, g, fr, first_line, &faults);
    Log_Drawing_Extent(g, fr, f.pages, first_line);
    f.Place(f.X0(), f.y, f.X0() + wp, f.y + hp);
    f.Advance(hp);
    f.Note_Right_End(f.left + wp);
  } else if (!damaged || g.commands.size() > 0) {
    faults.push_back({line, "drawing with empty extents: not drawn"});
  }
  for (const std::string& c : below) Caption(f, c, false);
  std::stable_sort(faults.begin(), faults.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [l, message] : faults) f.Fault(l, message);
  f.Mark_Content_End();
  f.Advance(Drawing_Gap);
}

// ---------------------------------------------------------------------------------------------
// X-y diagram, as its one writer (the stress-strain law of a concrete section) lays it out:
// counts and caption, "0 2.00 W H", "k a b", k + 1 abscissa lines "-1 xa -1 xb", "64 1",
// "0 2 2" with the two axis texts and two note lines, "61 1 min max", "0 0 0", "0", and k + 1
// ordinate lines "ya yb". 64, 61 and the counts carry no drawing of their own here: the
// diagram is a frame of W × H cm with its axes through zero, the law as a line per interval,
// the axis texts at the ends of the axes and the notes below.

namespace {

struct RawReader {
  const std::vector<std::string>& raw;
  std::size_t i = 0;
  bool Numbers(std::size_t min_count, std::vector<double>* v) {
    if (i >= raw.size()) return false;
    v->clear();
    const char* p = raw[i].c_str();
    for (;;) {
      char* end = nullptr;
      double x = std::strtod(p, &end);
      if (end == p) break;
      if (!std::isfinite(x)) return false;
      v->push_back(x);
      p = end;
    }
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != 0 || v->size() < min_count) return false;
    ++i;
    return true;
  }
  bool Text(std::string* t) {
    if (i >= raw.size()) return false;
    *t = !raw[i].empty() && raw[i][0] == ' ' ? raw[i].substr(1) : raw[i];
    ++i;
    return true;
  }
};

}  // namespace

void Render_Xyplot_Block(ZevFlow& f, const std::vector<std::string>& raw, int line) {
  RawReader r{raw};
  std::vector<double> v;
  std::vector<std::string> captions, texts;
  std::vector<double> xa, xb, ya, yb;
  double w_cm = 8, h_cm = 5, ymin = 0, ymax = 0;
  std::string fault;
  auto fail = [&](const char* what) {
    fault = std::string("x-y diagram: expected ") + what;
    return false;
  };
  auto read = [&]() -> bool {
    if (!r.Numbers(3, &v)) return fail("the caption counts");
    int ncap = std::clamp(Clamped_Int(v[0]), 0, 50) + std::clamp(Clamped_Int(v[1]), 0, 50) +
               std::clamp(Clamped_Int(v[2]), 0, 50);
    for (int k = 0; k < ncap; ++k) {
      std::string t;
      if (!r.Text(&t)) return fail("a caption");
      captions.push_back(t);
    }
    if (!r.Numbers(4, &v)) return fail("the size line");
    w_cm = v[2];
    h_cm = v[3];
    if (!r.Numbers(3, &v)) return fail("the interval count and range");
    int count = std::clamp(Clamped_Int(v[0]) + 1, 0, 100000);
    for (int k = 0; k < count; ++k) {
      if (!r.Numbers(4, &v)) return fail("the abscissae of an interval");
      xa.push_back(v[1]);
      xb.push_back(v[3]);
    }
    if (!r.Numbers(2, &v)) return fail("the line \"64 1\"");
    if (!r.Numbers(3, &v)) return fail("the text counts");
    int ntext = std::clamp(Clamped_Int(v[0]), 0, 50) + std::clamp(Clamped_Int(v[1]), 0, 50) +
                std::clamp(Clamped_Int(v[2]), 0, 50);
    for (int k = 0; k < ntext; ++k) {
      std::string t;
      if (!r.Text(&t)) return fail("an axis text");
      texts.push_back(t);
    }
    if (!r.Numbers(4, &v)) return fail("the ordinate range");
    ymin = v[2];
    ymax = v[3];
    if (!r.Numbers(1, &v)) return fail("the line \"0 0 0\"");
    if (!r.Numbers(1, &v)) return fail("the line \"0\"");
    for (int k = 0; k < count; ++k) {
      if (!r.Numbers(2, &v)) return fail("the ordinates of an interval");
      ya.push_back(v[0]);
      yb.push_back(v[1]);
    }
    return true;
  };
  bool ok = read();
  for (std::size_t k = 0; k < captions.size(); ++k) Caption(f, captions[k], k == 0);
  if (!ok) {
    f.Fault(line + 1 + int(r.i), fault);
    return;
  }
  if (!(w_cm > 0.5) || !(h_cm > 0.5) || w_cm > 100 || h_cm > 100) {
    w_cm = 8;
    h_cm = 5;
  }
  double s = std::min(1.0, f.Width() / (w_cm * Cm));
  double wp = w_cm * Cm * s, hp = h_cm * Cm * s;
  double lo_x = 0, hi_x = 0, lo_y = std::min(0.0, ymin), hi_y = std::max(0.0, ymax);
  for (std::size_t k = 0; k < xa.size(); ++k) {
    lo_x = std::min({lo_x, xa[k], xb[k]});
    hi_x = std::max({hi_x, xa[k], xb[k]});
    lo_y = std::min({lo_y, ya[k], yb[k]});
    hi_y = std::max({hi_y, ya[k], yb[k]});
  }
  if (hi_x - lo_x < 1e-12) hi_x = lo_x + 1;
  if (hi_y - lo_y < 1e-12) hi_y = lo_y + 1;
  const double notes_h = (texts.size() > 2 ? texts.size() - 2 : 0) * Line;
  f.Need(hp + Line + notes_h + Drawing_Gap);
  cairo_t* cr = f.Draw();
  const double bx = f.X0(), by = f.y;
  auto X = [&](double x) { return bx + (x - lo_x) / (hi_x - lo_x) * wp; };
  auto Y = [&](double y) { return by + (hi_y - y) / (hi_y - lo_y) * hp; };
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
  cairo_set_line_width(cr, 0.4);
  cairo_rectangle(cr, bx, by, wp, hp);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, bx, Y(0));
  cairo_line_to(cr, bx + wp, Y(0));
  cairo_move_to(cr, X(0), by);
  cairo_line_to(cr, X(0), by + hp);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0.6);
  cairo_set_line_width(cr, 1.2);
  for (std::size_t k = 0; k < xa.size(); ++k) {
    cairo_move_to(cr, X(xa[k]), Y(ya[k]));
    cairo_line_to(cr, X(xb[k]), Y(yb[k]));
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (texts.size() > 0) Zev_Draw_Text(cr, texts[0], X(0) + 3, by + 0.75 * Line, Sans_Size, false);
  if (texts.size() > 1) {
    double w = Zev_Draw_Text(nullptr, texts[1], 0, 0, Sans_Size, false);
    Zev_Draw_Text(cr, texts[1], bx + wp - w - 2, Y(0) + 0.75 * Line, Sans_Size, false);
  }
  cairo_restore(cr);
  f.Advance(hp + Line * 0.5);
  for (std::size_t k = 2; k < texts.size(); ++k) {
    f.Need(Line);
    Zev_Draw_Text(f.Draw(), texts[k], f.X0(), f.y + 0.75 * Line, Sans_Size, false);
    f.Advance(Line);
  }
  f.Note_Right_End(f.left + wp);
  f.Mark_Content_End();
  f.Advance(Drawing_Gap);
}
