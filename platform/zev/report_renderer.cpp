// The report renderer: page flow, page heads, layout lines, tables, running text and the PDF and
// PNG targets. Drawings and x-y diagrams are in grafic_render.cpp.
#include "zev/report_renderer.h"

#include <cerrno>
#include "zev/clamped_int.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "qwt/file_replacement.h"
#include "text/cp850.h"
#include "zev/glyph_cache.h"
#include "zev/render_page.h"

using namespace zev_page;

// ---------------------------------------------------------------------------------------------
// Text

cairo_t* Zev_Measure_Context() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

namespace {

double Style_Size(int style, double size) {
  return (style & (ZEV_STYLE_INDEX | ZEV_STYLE_EXPONENT)) ? size * Small_Factor : size;
}

// Baseline shift of index (down) and exponent (up).
double Style_Shift(int style, double size) {
  if (style & ZEV_STYLE_INDEX) return 0.25 * size;
  if (style & ZEV_STYLE_EXPONENT) return -0.4 * size;
  return 0;
}

void Use_Style(cairo_t* cr, int style, double size, bool bold_face, bool mono) {
  bool bold = bold_face || (style & ZEV_STYLE_BOLD);
  ZevFace face = mono ? (bold ? ZEV_FACE_MONO_BOLD : ZEV_FACE_MONO) : (bold ? ZEV_FACE_SANS_BOLD : ZEV_FACE_SANS);
  Zev_Use_Font(cr, face, Style_Size(style, size));
}

void Underline(cairo_t* cr, double x1, double x2, double baseline, double size) {
  cairo_save(cr);
  cairo_set_line_width(cr, 0.06 * size);
  cairo_move_to(cr, x1, baseline + 0.12 * size);
  cairo_line_to(cr, x2, baseline + 0.12 * size);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// UTF-8 of diagnostic text: each byte through the table, no switches read.
std::string Diagnostic_Utf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) cp850::Append_Utf8(out, Zev_Char(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

double Zev_Text_Width(cairo_t* cr, const std::string& utf8, int style, double size, bool bold_face) {
  if (utf8.empty()) return 0;
  Use_Style(cr, style, size, bold_face, false);
  return Zev_Text_Advance(cr, utf8);
}

namespace {

// A unit of measure as a word of a line: "m", "cm", "mm", "kN", "kNm/m", "MN/m", "°", "‰", "%"
// ..., perhaps followed by punctuation. A line is not broken between a number and its unit.
bool Is_Unit_Word(std::string_view w) {
  while (!w.empty() && std::strchr(",.;:)", w.back()) != nullptr) w.remove_suffix(1);
  if (w.empty()) return false;
  static constexpr std::string_view units[] = {"m", "cm", "mm", "kN", "kNm", "MN", "MNm", "N", "kg", "MPa",
                                               "\xC2\xB0", "\xE2\x80\xB0", "%"};
  const std::string_view head = w.substr(0, w.find('/'));
  for (std::string_view u : units)
    if (head == u) return true;
  return false;
}

bool Ends_In_Digit(const std::string& w) { return !w.empty() && w.back() >= '0' && w.back() <= '9'; }

}  // namespace

std::vector<ZevVisualLine> Zev_Wrap_Runs(const std::vector<ZevTextRun>& runs, double width, double size,
                                         bool bold_face, const std::vector<double>& tabs) {
  cairo_t* cr = Zev_Measure_Context();
  std::vector<ZevVisualLine> lines(1);
  double x = 0;
  const double blank = Zev_Text_Width(cr, " ", 0, size, bold_face);
  auto new_line = [&] {
    lines.emplace_back();
    x = 0;
  };
  auto place = [&](const std::string& text, int style, double w) {
    lines.back().push_back({x, text, style});
    x += w;
  };
  for (const ZevTextRun& run : runs) {
    if (run.tab) {
      double stop = -1;
      for (double t : tabs)
        if (t > x + 0.01) {
          stop = t;
          break;
        }
      x = stop >= 0 ? stop : x + blank;
      if (x > width) new_line();
    }
    // Words with the blanks after them; leading blanks of the run stand alone.
    std::size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      std::size_t j = i;
      if (s[i] == ' ') {
        while (j < s.size() && s[j] == ' ') ++j;
      } else {
        while (j < s.size() && s[j] != ' ') ++j;
      }
      std::string piece = s.substr(i, j - i);
      i = j;
      double w = Zev_Text_Width(cr, piece, run.style, size, bold_face);
      if (piece[0] == ' ') {
        if (x > 0 || lines.size() == 1) place(piece, run.style, w);  // no blanks at a wrapped start
        continue;
      }
      if (x + w > width && x > 0) {
        // A unit goes to the next line with its number (the number, the blank between).
        ZevVisualLine& line = lines.back();
        const std::size_t k = line.size();
        if (Is_Unit_Word(piece) && k >= 3 && line[k - 1].text.find_first_not_of(' ') == std::string::npos &&
            Ends_In_Digit(line[k - 2].text)) {
          const ZevPlaced number = line[k - 2], gap = line[k - 1];
          line.resize(k - 2);
          new_line();
          place(number.text, number.style, gap.x - number.x);
          place(gap.text, gap.style, Zev_Text_Width(cr, gap.text, gap.style, size, bold_face));
        } else {
          new_line();
        }
      }
      if (w <= width) {
        place(piece, run.style, w);
        continue;
      }
      // A word wider than the line: broken between characters.
      std::string part;
      double part_w = 0;
      for (std::size_t k = 0; k < piece.size();) {
        std::size_t n = 1;
        unsigned char c = static_cast<unsigned char>(piece[k]);
        if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
        std::string ch = piece.substr(k, n);
        double cw = Zev_Text_Width(cr, ch, run.style, size, bold_face);
        if (x + part_w + cw > width && !part.empty()) {
          place(part, run.style, part_w);
          new_line();
          part.clear();
          part_w = 0;
        }
        part += ch;
        part_w += cw;
        k += n;
      }
      if (!part.empty()) place(part, run.style, part_w);
    }
  }
  return lines;
}

void Zev_Draw_Line(cairo_t* cr, const ZevVisualLine& line, double x0, double baseline, double size, bool bold_face) {
  // Words of one style that follow each other without a gap (a tab leaves one) are drawn as one
  // text: their places are the sums of the advances before them, as the text's own glyphs are.
  std::string text;
  for (std::size_t k = 0; k < line.size();) {
    const ZevPlaced& p = line[k];
    Use_Style(cr, p.style, size, bold_face, false);
    text = p.text;
    double end = p.x + Zev_Text_Advance(cr, p.text);
    std::size_t next = k + 1;
    for (; next < line.size() && line[next].style == p.style && std::fabs(line[next].x - end) < 1e-6; ++next) {
      text += line[next].text;
      end = line[next].x + Zev_Text_Advance(cr, line[next].text);
    }
    cairo_move_to(cr, x0 + p.x, baseline + Style_Shift(p.style, size));
    Zev_Show_Text(cr, text);
    if (p.style & ZEV_STYLE_UNDERLINE) Underline(cr, x0 + p.x, x0 + end, baseline, size);
    k = next;
  }
}

double Zev_Draw_Text(cairo_t* cr, std::string_view cp850_text, double x0, double baseline, double size, bool bold_face) {
  std::vector<ZevVisualLine> lines = Zev_Wrap_Runs(Split_Zev_Text(cp850_text, nullptr), 1e9, size, bold_face, {});
  double end = 0;
  for (const ZevVisualLine& l : lines) {
    if (cr != nullptr) Zev_Draw_Line(cr, l, x0, baseline, size, bold_face);
    if (!l.empty()) end = std::max(end, l.back().x + Zev_Text_Width(Zev_Measure_Context(), l.back().text, l.back().style, size, bold_face));
  }
  return end;
}

// ---------------------------------------------------------------------------------------------
// Page flow

void ZevFlow::Need(double h) {
  if (open && y > Area_Top + 0.01 && y + h > Area_Bottom + 0.01) Break_Page();
}

void ZevFlow::Break_Page() {
  if (open) {
    target->End_Page();
    cr = nullptr;
    open = false;
  }
  y = Area_Top;
  deepest = Area_Top;
  placed.clear();
}

double ZevFlow::Clear_Y(double x0, double x1, double y_from, double h) const {
  constexpr double eps = 0.01;
  double at = y_from;
  for (bool moved = true; moved;) {
    moved = false;
    for (const ZevBox& b : placed)
      if (b.x0 < x1 - eps && x0 < b.x1 - eps && b.y0 < at + h - eps && at < b.y1 - eps) {
        at = b.y1;
        moved = true;
      }
  }
  return at;
}

cairo_t* ZevFlow::Draw() {
  if (open) return cr;
  if (!pending_head.empty() && pages + 1 > pending_page) {
    head = pending_head;
    pending_head.clear();
  }
  ++pages;
  head_page = pages;
  cr = target->Begin_Page(pages);
  open = true;
  // Page head: the contents entry on the left, the page number on the right, a rule below.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  Zev_Draw_Text(cr, head, Area_Left, Head_Baseline, Sans_Size, true);
  std::string number = "Seite " + std::to_string(pages);
  double w = Zev_Text_Width(cr, number, 0, Sans_Size, false);
  Zev_Use_Font(cr, ZEV_FACE_SANS, Sans_Size);
  cairo_move_to(cr, Area_Right - w, Head_Baseline);
  Zev_Show_Text(cr, number);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, Area_Left, Head_Rule);
  cairo_line_to(cr, Area_Right, Head_Rule);
  cairo_stroke(cr);
  cairo_restore(cr);
  return cr;
}

void ZevFlow::Advance(double h) {
  y += h;
  deepest = std::max(deepest, y);
}

void ZevFlow::Note_Right_End(double x_offset_end) { max_margin = std::max(max_margin, x_offset_end); }

void ZevFlow::Fault(int line, const std::string& message) {
  if (faults != nullptr) faults->push_back({line, message});
  std::string text = "[mark-up fault, line " + std::to_string(line) + ": " + Diagnostic_Utf8(message) + "]";
  std::vector<ZevVisualLine> lines = Zev_Wrap_Runs({ZevTextRun{text, 0, 0, 0}}, Area_Right - Area_Left, 8.0, true, {});
  for (const ZevVisualLine& l : lines) {
    Need(Line);
    cairo_t* c = Draw();
    cairo_save(c);
    cairo_set_source_rgb(c, 0.85, 0, 0);
    Zev_Draw_Line(c, l, Area_Left, y + 0.75 * Line, 8.0, true);
    cairo_restore(c);
    Advance(Line);
  }
}

void ZevFlow::Finish() {
  if (pages == 0) Draw();  // an empty report still gives one page with its head
  if (open) target->End_Page();
  open = false;
  cr = nullptr;
}

namespace {

// Units of the running text's values: 2 character units (tab units), 1 cm, 4 mm.
double Unit_Length(int unit, double value) {
  switch (unit) {
    case 1: return value * Cm;
    case 4: return value * Cm / 10;
    default: return value * Tab_Unit;
  }
}

// ---------------------------------------------------------------------------------------------
// Layout lines

// Numbers each call needs at least.
struct LayoutCallShape {
  const char* call;
  std::size_t numbers;
};
constexpr LayoutCallShape Layout_Calls[] = {
    {"setFlags", 1},       {"setLayout", 1},      {"setMarginsCM", 3},    {"setMarginsChar", 2},
    {"setYPositionCM", 2}, {"reserveSpaceCM", 1}, {"pushMargins", 0},     {"popMargins", 0},
    {"resetMaxMargin", 0}, {"storeYPosition", 1}, {"restoreYPosition", 1}, {"setBookmark", 1},
};

double Mono_Cell(double size) {
  static const double advance = [] {
    cairo_t* cr = Zev_Measure_Context();
    Zev_Use_Font(cr, ZEV_FACE_MONO, 100.0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "M", &e);
    return e.x_advance / 100.0;
  }();
  return advance * size;
}

void Apply_Layout(ZevFlow& f, const ZevLayoutLine& l, int line) {
  const LayoutCallShape* shape = nullptr;
  for (const LayoutCallShape& s : Layout_Calls)
    if (l.call == s.call) shape = &s;
  if (shape == nullptr) {
    f.Fault(line, "unknown layout call \"" + l.call + "\"");
    return;
  }
  if (l.numbers.size() < shape->numbers) {
    f.Fault(line, "layout call \"" + l.call + "\" with too few numbers");
    return;
  }
  const std::vector<double>& n = l.numbers;
  // A left margin is measured from the left edge of the text area and never lies outside it: a
  // negative value is read as 0, so no text is set into the page's border or off the paper.
  auto set_left = [&](double v) { f.left = std::clamp(v, 0.0, Area_Right - Area_Left - 2 * Cm); };
  if (l.call == "setFlags") {
    f.flags = Clamped_Int(n[0]);
  } else if (l.call == "setLayout") {
    f.layout = Clamped_Int(n[0]);
  } else if (l.call == "setMarginsCM") {
    // which: bit 0x1 the left margin, bit 0x2 the right one; 0x10000 changes nothing here. The
    // values are absolute: (1, 0, 0) goes back to the text area's edge, and a caller that wants
    // an indent and its undo writes (1, 0.4, 0) and then the margin it had, (1, 0, 0). With both
    // bits (3) the block goes into a column of `left` cm at the right edge, `right` cm from it:
    // the wall report's reinforcement picture (3, 3.5, 0) stands beside the text, not over it.
    int which = Clamped_Int(n[0]);
    const double area = Area_Right - Area_Left;
    if (which & 2) f.right = std::clamp(n[2] * Cm, 0.0, area - 2 * Cm);
    if ((which & 3) == 3) set_left(area - f.right - n[1] * Cm);
    else if (which & 1) set_left(n[1] * Cm);
  } else if (l.call == "setMarginsChar") {
    // Margin in table characters; with 0x80000 counted from the max margin (the right end of
    // the widest block since resetMaxMargin), so a table can stand beside the one before.
    int mode = Clamped_Int(n[0]);
    double chars = n[1] * Mono_Cell(Mono_Size);
    if (mode & 1) set_left((mode & 0x80000) ? f.max_margin + chars : chars);
  } else if (l.call == "setYPositionCM") {
    int mode = Clamped_Int(n[0]);
    if (mode == 1) {
      f.y = std::max(Area_Top, f.y + n[1] * Cm);
      // A move up ends at the last table or drawing of the page: it takes back (part of) the
      // gap below a block, never the block itself.
      if (n[1] < 0 && f.content_page == f.Next_Page()) f.y = std::max(f.y, f.content_end);
    } else if (mode == 4) {
      f.y = std::max(f.y, f.deepest);
    }
    // Other modes are not written by the program; they leave y as it is.
  } else if (l.call == "reserveSpaceCM") {
    f.Need(n[0] * Cm);
  } else if (l.call == "pushMargins") {
    f.margin_stack.push_back({f.left, f.right});
  } else if (l.call == "popMargins") {
    if (!f.margin_stack.empty()) {
      f.left = f.margin_stack.back()[0];
      f.right = f.margin_stack.back()[1];
      f.margin_stack.pop_back();
    }
  } else if (l.call == "resetMaxMargin") {
    f.max_margin = f.left;
  } else if (l.call == "storeYPosition" || l.call == "restoreYPosition") {
    int slot = Clamped_Int(n[0]);
    if (slot < 0 || slot >= ZEV_Y_SLOTS) return;
    if (l.call[0] == 's') {
      f.slots[slot] = {f.Next_Page(), f.y, f.content_end, f.content_page};
    } else if (f.slots[slot].page == f.Next_Page()) {
      // A slot of an earlier page cannot be returned to. A move up after the return stops at
      // the block that ended above the slot when it was stored (the blocks set since then in a
      // column beside lie below or beside it).
      f.y = f.slots[slot].y;
      f.content_end = f.slots[slot].content_end;
      f.content_page = f.slots[slot].content_page;
    }
  } else if (l.call == "setBookmark") {
    f.target->Outline(Zev_Plain_Utf8(l.text), f.Next_Page(), f.y);
  }
}

// ---------------------------------------------------------------------------------------------
// Contents entry

void Render_Contents(ZevFlow& f, const std::string& entry) {
  f.target->Outline(Zev_Plain_Utf8(entry), f.Next_Page(), f.open ? f.y : Area_Top);
  if (!f.open && f.head_page != f.Next_Page()) {
    f.head = entry;
    f.head_page = f.Next_Page();
    f.pending_head.clear();
    return;
  }
  // Met on a page with content (or after another entry for the same page): shown here, and
  // heading the pages after it.
  f.pending_head = entry;
  f.pending_page = f.Next_Page();
  f.Need(Contents_Line);
  cairo_t* cr = f.Draw();
  Zev_Draw_Text(cr, entry, f.X0(), f.y + 0.7 * Contents_Line, Title_Size, true);
  f.Advance(Contents_Line);
}

// ---------------------------------------------------------------------------------------------
// Tables

struct TableLine {
  std::vector<ZevTextRun> runs;
  ZevLineMarks marks;
  int cells = 0;
};

TableLine Table_Line(const std::string& text) {
  TableLine t;
  t.runs = Split_Zev_Text(text, &t.marks);
  for (const ZevTextRun& r : t.runs) t.cells += r.chars + r.tab;
  return t;
}

// Lines of a block of running text (no head, no rules) longer than `limit` cells, broken at
// blanks into lines of at most `limit` cells; each further line is indented two cells beyond the
// line's own indent. A line of a framed group or with a rule under it stays whole, and so does
// the rest of a line without a blank to break at (its block is then set smaller).
std::vector<TableLine> Wrap_Long_Lines(const std::vector<TableLine>& rows, int limit) {
  struct WrapCell {
    std::string utf8;
    int style;
  };
  auto is_blank = [](const WrapCell& g) { return g.utf8 == " "; };
  auto line_of = [](std::vector<WrapCell>::const_iterator from, std::vector<WrapCell>::const_iterator to, int indent) {
    TableLine t;
    std::vector<WrapCell> all(std::size_t(indent), WrapCell{" ", 0});
    all.insert(all.end(), from, to);
    for (const WrapCell& g : all) {
      if (t.runs.empty() || t.runs.back().style != g.style) t.runs.push_back(ZevTextRun{"", g.style, 0, 0});
      t.runs.back().text += g.utf8;
      ++t.runs.back().chars;
      ++t.cells;
    }
    return t;
  };
  std::vector<TableLine> out;
  for (const TableLine& row : rows) {
    if (row.cells <= limit || row.marks.frame != 0 || row.marks.rule_under != 0) {
      out.push_back(row);
      continue;
    }
    // One glyph per cell (a tab is one blank cell).
    std::vector<WrapCell> g;
    for (const ZevTextRun& r : row.runs) {
      if (r.tab) g.push_back({" ", 0});
      for (std::size_t k = 0; k < r.text.size();) {
        const unsigned char b = static_cast<unsigned char>(r.text[k]);
        const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        g.push_back({r.text.substr(k, n), r.style});
        k += n;
      }
    }
    std::size_t lead = 0;
    while (lead < g.size() && is_blank(g[lead])) ++lead;
    const int hang = int(lead) + 2 < limit / 2 ? int(lead) + 2 : int(lead);
    std::size_t start = 0;
    int indent = 0;
    while (true) {
      const std::size_t room = std::size_t(limit - indent);
      if (g.size() - start <= room) {
        out.push_back(line_of(g.begin() + long(start), g.end(), indent));
        break;
      }
      // The last blank within the room (after the line's own indent) ends this piece; not the
      // one between a number and its unit.
      auto unit_after = [&](std::size_t k) {
        if (k == 0 || g[k - 1].utf8.size() != 1 || g[k - 1].utf8[0] < '0' || g[k - 1].utf8[0] > '9') return false;
        std::string word;
        for (std::size_t j = k + 1; j < g.size() && !is_blank(g[j]); ++j) word += g[j].utf8;
        return Is_Unit_Word(word);
      };
      std::size_t cut = start + room;
      while (cut > std::max(start, lead) && (!is_blank(g[cut]) || unit_after(cut))) --cut;
      if (cut <= std::max(start, lead)) {
        out.push_back(line_of(g.begin() + long(start), g.end(), indent));
        break;
      }
      std::size_t end = cut;
      while (end > start && is_blank(g[end - 1])) --end;
      out.push_back(line_of(g.begin() + long(start), g.begin() + long(end), indent));
      start = cut;
      while (start < g.size() && is_blank(g[start])) ++start;
      if (start == g.size()) break;
      indent = hang;
    }
  }
  return out;
}

// One line of a table: every printed character in its cell. The texts go into the table's
// batch (drawn when the batch is flushed); underlines are drawn at once.
void Draw_Mono_Line(cairo_t* cr, ZevGlyphBatch& batch, const TableLine& line, double x0, double baseline, double size) {
  const double cell = Mono_Cell(size);
  int at = 0;
  for (const ZevTextRun& r : line.runs) {
    at += r.tab;
    if (r.text.empty()) continue;
    Use_Style(cr, r.style, size, false, true);
    if (r.style & (ZEV_STYLE_INDEX | ZEV_STYLE_EXPONENT)) {
      // Smaller characters, still one cell each, so the columns stay in line.
      std::size_t k = 0;
      int c = 0;
      while (k < r.text.size()) {
        std::size_t n = 1;
        unsigned char b = static_cast<unsigned char>(r.text[k]);
        if (b >= 0xF0) n = 4; else if (b >= 0xE0) n = 3; else if (b >= 0xC0) n = 2;
        batch.Add(cr, std::string_view(r.text).substr(k, n), x0 + (at + c) * cell, baseline + Style_Shift(r.style, size));
        k += n;
        ++c;
      }
    } else {
      batch.Add(cr, r.text, x0 + at * cell, baseline);
    }
    if (r.style & ZEV_STYLE_UNDERLINE) Underline(cr, x0 + at * cell, x0 + (at + r.chars) * cell, baseline, size);
    at += r.chars;
  }
}

void Hline(cairo_t* cr, double x1, double x2, double y, double width = 0.5) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y);
  cairo_line_to(cr, x2, y);
  cairo_stroke(cr);
}

// Gap of the two lines of a double rule (centre to centre).
constexpr double Double_Rule_Gap = 2.4;

// The height of a table's titles: the first kind bold and larger, the others as captions.
// A table's title as lines within `width`: a title longer than the text width (a legend line
// of many symbols) goes on in further lines.
std::vector<ZevVisualLine> Title_Lines(const ZevTableBlock& t, std::size_t k, double width) {
  const bool first_kind = int(k) < t.title_counts[0];
  return Zev_Wrap_Runs(Split_Zev_Text(t.titles[k], nullptr), width, first_kind ? Title_Size : Sans_Size, first_kind, {});
}

double Titles_Height(const ZevTableBlock& t, double width = Area_Right - Area_Left) {
  double h = 0;
  for (std::size_t k = 0; k < t.titles.size(); ++k)
    h += double(Title_Lines(t, k, width).size()) * (int(k) < t.title_counts[0] ? Title_Line : Line);
  return h;
}

// The printed cell of a table line's first character other than a blank (-1: a blank line).
int First_Printed_Cell(const TableLine& l) {
  int cell = 0;
  for (const ZevTextRun& r : l.runs) {
    if (r.tab) return -1;  // a tab stop: no cell to count by
    const std::size_t k = r.text.find_first_not_of(' ');
    if (k != std::string::npos) return cell + int(k);
    cell += r.chars;
  }
  return -1;
}

// A table split across pages: the rows it keeps on the page it ends on, and under the drawing of
// its values on the page it begins on (where the table has as many).
constexpr std::size_t Least_Rows = 3;

// `trailing`: what must follow the table's last row on its page (its legend, `Trailing_Height`).
// `under_drawing`: the table follows a drawing on its page through layout lines alone (a framed
// table there lists the drawing's values).
void Render_Table(ZevFlow& f, const ZevTableBlock& t, double trailing = 0, bool under_drawing = false) {
  std::vector<TableLine> head, rows;
  for (const std::string& s : t.head) head.push_back(Table_Line(s));
  for (const std::string& s : t.lines) rows.push_back(Table_Line(s));
  int cells = 0;
  for (const TableLine& l : head) cells = std::max(cells, l.cells);
  for (const TableLine& l : rows) cells = std::max(cells, l.cells);
  for (const ZevRule& r : t.rules) cells = std::max(cells, Clamped_Int(std::ceil(r.column + 1)));
  const bool framed = !head.empty() || !t.rules.empty();
  // A table wider than the text width is set smaller so that it fits. Running text is set
  // smaller only a little, down to 0.9 of the body size (a line a few characters too long stays
  // in one piece); a longer line breaks into further lines instead of shrinking its block.
  if (!framed && cells * Mono_Cell(Mono_Size) * 0.9 > f.Width()) {
    rows = Wrap_Long_Lines(rows, Clamped_Int(std::floor(f.Width() / Mono_Cell(Mono_Size))));
    cells = 0;
    for (const TableLine& l : rows) cells = std::max(cells, l.cells);
  }
  double size = Mono_Size;
  if (cells > 0 && cells * Mono_Cell(size) > f.Width()) size = std::max(3.0, f.Width() / (cells * Mono_Cell(1.0)));
  const double cell = Mono_Cell(size);
  const double width = cells * cell;

  // Titles: the first kind bold and larger, the others as captions.
  const double title_h = Titles_Height(t, f.Width());
  const double head_h = head.size() * Line;
  double total = title_h + head_h + rows.size() * Line + Table_Gap;
  // Set beside another column, the block keeps clear of the content already there.
  double block_w = width;
  for (std::size_t k = 0; k < t.titles.size(); ++k) {
    bool first_kind = int(k) < t.title_counts[0];
    block_w = std::max(block_w, std::min(f.Width(), Zev_Draw_Text(nullptr, t.titles[k], 0, 0,
                                                                  first_kind ? Title_Size : Sans_Size, first_kind)));
  }
  f.y = f.Clear_Y(f.X0(), f.X0() + block_w, f.y, std::min(total - Table_Gap, std::max(Line, f.Room())));
  // A table that fits a page is kept whole, with its legend where both fit; a taller one starts
  // a page, below the headings and captions kept with it there (they began that page), and is
  // split.
  const double page = Area_Bottom - Area_Top;
  const double whole = total - Table_Gap + trailing;
  // Right under the drawing of its values, a framed table that does not fit below it is not
  // moved away from the drawing (to the next page, or to the top of one when taller than a page):
  // it is split there, its titles, head and first rows under the drawing, the rest on the pages
  // after. (The writers keep room for a drawing with its whole table where both fit a page; a
  // table left without room below its drawing is one that cannot stand with it on one page.)
  // Where not even its first rows fit, it goes on as any table does.
  const double first = title_h + head_h + double(std::min<std::size_t>(rows.size(), Least_Rows)) * Line;
  const bool split_under_drawing = framed && under_drawing && f.y + first <= Area_Bottom + 0.01;
  if (!(f.heads_only && total > page) && !split_under_drawing) f.Need(whole <= page ? whole : std::min(total, page));
  // Titles and head stay with at least one row.
  f.Need(title_h + head_h + (rows.empty() ? 0 : Line));
  // A row that holds text only right of the last column rule goes on with the row above it (the
  // meaning of an annex value in a further line): no page breaks between them. The last row
  // keeps the legend on its page, and the last rows go on together: a page that ends the table
  // holds Least_Rows rows of it at least (or the whole table).
  int last_rule = -1;
  for (const ZevRule& r : t.rules) last_rule = std::max(last_rule, Clamped_Int(std::floor(r.column)));
  std::vector<double> keep(rows.size(), Line);
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (i + 1 == rows.size()) keep[i] += trailing;
    const bool continued = i + 1 < rows.size() && last_rule >= 0 && First_Printed_Cell(rows[i + 1]) > last_rule;
    const bool last_rows = i + 1 < rows.size() && i + Least_Rows >= rows.size();
    if (continued || last_rows) keep[i] += keep[i + 1];
  }

  for (std::size_t k = 0; k < t.titles.size(); ++k) {
    bool first_kind = int(k) < t.title_counts[0];
    double h = first_kind ? Title_Line : Line;
    const double size = first_kind ? Title_Size : Sans_Size;
    for (const ZevVisualLine& l : Title_Lines(t, k, f.Width())) {
      f.Need(h);
      cairo_t* cr = f.Draw();
      Zev_Draw_Line(cr, l, f.X0(), f.y + 0.72 * h, size, first_kind);
      const double w = l.empty() ? 0.0 : l.back().x + Zev_Text_Width(Zev_Measure_Context(), l.back().text, l.back().style, size, first_kind);
      f.Place(f.X0(), f.y, f.X0() + w, f.y + h);
      f.Advance(h);
    }
  }

  const double x0 = f.X0();
  double segment_top = 0;
  auto draw_rules = [&](double bottom) {
    cairo_t* cr = f.Draw();
    for (const ZevRule& r : t.rules) {
      double x = x0 + (r.column + 0.5) * cell;
      cairo_set_line_width(cr, 0.5);
      for (int side = 0; side < (r.doubled ? 2 : 1); ++side) {
        double xs = r.doubled ? x + (side ? 0.5 : -0.5) * Double_Rule_Gap : x;
        cairo_move_to(cr, xs, segment_top);
        cairo_line_to(cr, xs, bottom);
      }
      cairo_stroke(cr);
    }
    if (framed) Hline(cr, x0, x0 + width, bottom);
  };
  ZevGlyphBatch batch;
  auto begin_segment = [&] {
    cairo_t* cr = f.Draw();
    segment_top = f.y;
    if (framed) Hline(cr, x0, x0 + width, f.y);
    for (const TableLine& l : head) {
      Draw_Mono_Line(cr, batch, l, x0, f.y + 0.75 * Line, size);
      f.Place(x0, f.y, x0 + width, f.y + Line);
      f.Advance(Line);
    }
    if (!head.empty()) Hline(cr, x0, x0 + width, f.y);
  };
  // Framed groups ("╬{╬R<n>}"): each row draws the edges of the box its group names, across
  // the table's width. A box still open at a page's foot (or at the table's end) is closed
  // there, and a box open across a page break opens again with a top edge on the next page.
  bool frame_open = false;
  bool frame_reopen = false;
  double frame_row_top = 0;
  auto draw_frame = [&](int edges, double top) {
    if (edges == 0) return;
    cairo_t* cr = f.Draw();
    const double bottom = top + Line, x1 = x0 + width;
    cairo_set_line_width(cr, 0.5);
    auto edge = [cr](double xa, double ya, double xb, double yb) {
      cairo_move_to(cr, xa, ya);
      cairo_line_to(cr, xb, yb);
    };
    if (edges & ZEV_FRAME_TOP) edge(x0, top, x1, top);
    if (edges & ZEV_FRAME_BOTTOM) edge(x0, bottom, x1, bottom);
    if (edges & ZEV_FRAME_LEFT) edge(x0, top, x0, bottom);
    if (edges & ZEV_FRAME_RIGHT) edge(x1, top, x1, bottom);
    cairo_stroke(cr);
    f.target->Frame_Edges(f.Next_Page(), edges, x0, top, x1, bottom);
  };
  auto close_open_frame = [&] {
    if (frame_open) draw_frame(ZEV_FRAME_BOTTOM, frame_row_top);
    frame_open = false;
  };
  f.Draw();
  begin_segment();
  int rows_on_page = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TableLine& row = rows[i];
    // (what the row keeps with it moves it to the next page when that page holds it, and when
    // the row is not the first of its page already)
    const bool kept = rows_on_page > 0 && keep[i] + head_h <= page && f.y + keep[i] > Area_Bottom + 0.01;
    if (f.y + Line > Area_Bottom + 0.01 || kept) {
      frame_reopen = frame_open;
      close_open_frame();
      batch.Flush(f.Draw());
      draw_rules(f.y);
      f.Break_Page();
      begin_segment();
      rows_on_page = 0;
    }
    ++rows_on_page;
    cairo_t* cr = f.Draw();
    Draw_Mono_Line(cr, batch, row, x0, f.y + 0.75 * Line, size);
    if (int edges = row.marks.frame; edges != 0) {
      if (frame_reopen) edges |= ZEV_FRAME_TOP;
      frame_reopen = false;
      draw_frame(edges, f.y);
      frame_open = !(edges & ZEV_FRAME_BOTTOM);
      frame_row_top = f.y;
    }
    f.Place(x0, f.y, x0 + row.cells * cell, f.y + Line);
    f.Advance(Line);
    if (row.marks.rule_under == 1) Hline(cr, x0, x0 + width, f.y, 0.5);
    if (row.marks.rule_under == 2) {
      Hline(cr, x0, x0 + width, f.y - 0.5 * Double_Rule_Gap, 0.4);
      Hline(cr, x0, x0 + width, f.y + 0.5 * Double_Rule_Gap, 0.4);
    }
  }
  close_open_frame();
  batch.Flush(f.Draw());
  if (framed) draw_rules(f.y);
  f.Note_Right_End(f.left + width);
  f.Mark_Content_End();
  // A block moved up after a framed table (its legend) stops a little below the bottom rule,
  // so that its first line does not sit on the rule.
  if (framed) f.content_end += Rule_Clearance;
  f.Advance(Table_Gap);
}

// ---------------------------------------------------------------------------------------------
// Running text

// A section of running text as it is set in `width`: the room before it, its left indent, its
// line height and its lines broken to the width less its indents.
struct ParaLines {
  double spacing = 0, indent = 0, line_h = Line;
  std::vector<ZevVisualLine> lines;
};

ParaLines Wrap_Para(const ZevParaSection& s, double width) {
  const ZevParaParams& p = s.params;
  ParaLines r;
  if (p.flags & 0x10) r.spacing = std::max(0.0, Unit_Length(p.spacing_unit, p.spacing));
  r.indent = (p.flags & 0x20) ? Unit_Length(p.left_unit, p.left) : 0;
  const double indent_right = (p.flags & 0x20) ? Unit_Length(p.right_unit, p.right) : 0;
  r.line_h = Line * ((p.flags & 0x400) ? std::clamp(p.factor, 0.5, 5.0) : 1.0);
  std::vector<double> tabs;
  for (const ZevParaTab& t : p.tabs) tabs.push_back(Unit_Length(t.unit, t.position));
  std::sort(tabs.begin(), tabs.end());
  const double set_width = std::max(2 * Cm, width - r.indent - indent_right);
  for (const std::string& text : s.lines) {
    std::vector<ZevVisualLine> v = Zev_Wrap_Runs(Split_Zev_Text(text, nullptr), set_width, Sans_Size, false, tabs);
    r.lines.insert(r.lines.end(), v.begin(), v.end());
  }
  return r;
}

void Render_Para(ZevFlow& f, const std::vector<ZevParaSection>& sections) {
  for (const ZevParaSection& s : sections) {
    ParaLines para = Wrap_Para(s, f.Width());
    f.y += para.spacing;
    const double indent = para.indent, line_h = para.line_h;
    const std::vector<ZevVisualLine>& lines = para.lines;
    // The right end of each line, measured once.
    cairo_t* m = Zev_Measure_Context();
    std::vector<double> ends;
    ends.reserve(lines.size());
    double widest = 0;
    for (const ZevVisualLine& l : lines) {
      ends.push_back(l.empty() ? 0.0 : l.back().x + Zev_Text_Width(m, l.back().text, l.back().style, Sans_Size, false));
      widest = std::max(widest, ends.back());
    }
    f.y = f.Clear_Y(f.X0() + indent, f.X0() + indent + widest, f.y,
                    std::min(lines.size() * line_h, std::max(line_h, f.Room())));
    f.Need(std::min(lines.size() * line_h, Area_Bottom - Area_Top));
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const ZevVisualLine& l = lines[k];
      f.Need(line_h);
      cairo_t* cr = f.Draw();
      Zev_Draw_Line(cr, l, f.X0() + indent, f.y + 0.75 * Line, Sans_Size, false);
      if (!l.empty()) {
        f.Note_Right_End(f.left + indent + ends[k]);
        f.Place(f.X0() + indent, f.y, f.X0() + indent + ends[k], f.y + line_h);
      }
      f.Advance(line_h);
    }
    if (s.params.flags & 0x800) f.Advance(std::max(0.0, Unit_Length(s.params.trailing_unit, s.params.trailing)));
    if (s.end.flags & 0x1000) f.Advance(std::max(0.0, Unit_Length(s.end.unit, s.end.spacing)));
  }
}

// ---------------------------------------------------------------------------------------------
// Targets

// cairo's PDF output into the stream of the PDF's replacement: a failed write fails the surface.
cairo_status_t Write_Pdf_Bytes(void* stream, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<FILE*>(stream)) == length ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
}

struct PdfTarget : ZevPageTarget {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  explicit PdfTarget(FILE* stream) {
    surface = cairo_pdf_surface_create_for_stream(Write_Pdf_Bytes, stream, Width, Height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "kellerwand zev2pdf");
    cr = cairo_create(surface);
  }
  ~PdfTarget() override {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
  bool Ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  cairo_t* Begin_Page(int) override {
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    return cr;
  }
  void End_Page() override { cairo_show_page(cr); }
  void Outline(const std::string& utf8, int page, double y) override {
    char link[96];
    std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", page, Area_Left, y);
    cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, utf8.c_str(), link, cairo_pdf_outline_flags_t(0));
  }
  bool Finish() {
    cairo_destroy(cr);
    cr = nullptr;
    cairo_surface_finish(surface);
    return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  }
};

struct PngTarget : ZevPageTarget {
  std::string dir;
  double dpi;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int number = 0;
  bool ok = true;
  PngTarget(std::string d, double r) : dir(std::move(d)), dpi(r) {}
  ~PngTarget() override { Close(); }
  void Close() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  cairo_t* Begin_Page(int n) override {
    number = n;
    double k = dpi / 72.0;
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::ceil(Width * k)), int(std::ceil(Height * k)));
    cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, k, k);
    cairo_set_source_rgb(cr, 0, 0, 0);
    return cr;
  }
  void End_Page() override {
    char name[32];
    std::snprintf(name, sizeof name, "/page_%03d.png", number);
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, (dir + name).c_str()) != CAIRO_STATUS_SUCCESS) ok = false;
    Close();
  }
};

// Keep with next: a heading (a section title without lines, or a short line of its own that
// begins bold, "╬H") stays on the page of what follows it, so no heading is left alone at a
// page's foot however much room reserveSpaceCM found for it.
constexpr int Heading_Cells = 70;

double Table_Block_Height(const ZevTableBlock& t) {
  return Titles_Height(t) + (t.head.size() + t.lines.size()) * Line + Table_Gap;
}

bool Is_Heading(const ZevBlock& b) {
  if (b.kind != ZEV_BLOCK_TABLE || b.damaged) return false;
  const ZevTableBlock& t = b.table;
  if (!t.head.empty() || !t.rules.empty()) return false;
  if (t.lines.empty()) return !t.titles.empty() && t.title_counts[0] > 0;
  if (t.lines.size() != 1 || !t.titles.empty()) return false;
  const std::string& l = t.lines[0];
  std::size_t k = l.find_first_not_of(' ');
  // A short line: a bold statement of a result (the slenderness line) is no heading.
  return k != std::string::npos && l.compare(k, 2, "\xCEH") == 0 && Table_Line(l).cells <= Heading_Cells;
}

// A caption: a table of titles alone that are no heading's (no title of the first kind, no head,
// no lines), such as the name of the standard above a table of its values. Written after a
// table or a drawing it is that one's legend and stays with it; otherwise (room reserved for it
// after the table or drawing counts as otherwise) it captions what follows and is kept with that
// (`after_content`: the block before it is a table with lines or a drawing).
bool Is_Caption(const ZevBlock& b, bool after_content) {
  if (b.kind != ZEV_BLOCK_TABLE || b.damaged || after_content) return false;
  const ZevTableBlock& t = b.table;
  return t.lines.empty() && t.head.empty() && t.rules.empty() && !t.titles.empty() && t.title_counts[0] == 0;
}

// A layout line that reserves room for what follows it (reserveSpaceCM).
bool Is_Reservation(const ZevBlock& b) {
  return b.kind == ZEV_BLOCK_LAYOUT && !b.damaged && b.layout.call == "reserveSpaceCM";
}

// A block that keep with next passes through to what follows it: a heading, a heading's caption
// (nothing with lines between them captions what follows it) or an empty block (a heading left
// out before it).
bool Keeps_With_Next(const ZevBlock& b) {
  const ZevTableBlock& t = b.table;
  const bool empty = t.titles.empty() && t.head.empty() && t.lines.empty();
  return Is_Heading(b) || Is_Caption(b, false) || (b.kind == ZEV_BLOCK_TABLE && empty);
}

// The height of a block of running text (SHOWPARA) set in `width`: its lines as Render_Para
// breaks them, with their spacing.
double Para_Height(const std::vector<ZevParaSection>& sections, double width) {
  double h = 0;
  for (const ZevParaSection& s : sections) {
    const ParaLines para = Wrap_Para(s, width);
    h += para.spacing + para.line_h * double(para.lines.size());
  }
  return h;
}

// The height the legend of the framed table at k needs below the table's last row (set in
// `width`): the next block, through layout lines but no reservation (room reserved after a table starts
// something new), when it is titles of the second or third kind with a few lines or none (a
// caption after a table is its legend), running text (SHOWPARA) of a few lines, or a table of a
// few lines of text that is no heading (a note on the table's values, the error frame of a
// check); 0 when none follows or it is taller than a third of a page. A legend moved up to the
// table stands right under its bottom rule.
double Trailing_Height(const ZevDocument& doc, std::size_t k, double width) {
  constexpr std::size_t Note_Lines = 10;
  const ZevTableBlock& table = doc.blocks[k].table;
  // (a framed table: running text is no table whose legend could part from it)
  if (table.lines.empty() || (table.head.empty() && table.rules.empty())) return 0;
  bool moved_up = false;
  std::size_t j = k + 1;
  for (; j < doc.blocks.size() && doc.blocks[j].kind == ZEV_BLOCK_LAYOUT; ++j) {
    const ZevLayoutLine& l = doc.blocks[j].layout;
    if (Is_Reservation(doc.blocks[j])) return 0;
    if (l.call == "setYPositionCM" && l.numbers.size() >= 2 && Clamped_Int(l.numbers[0]) == 1 && l.numbers[1] < 0)
      moved_up = true;
  }
  if (j >= doc.blocks.size() || doc.blocks[j].damaged) return 0;
  const ZevBlock& b = doc.blocks[j];
  double h = 0;
  if (b.kind == ZEV_BLOCK_PARA) {
    h = Para_Height(b.para, width);
  } else if (b.kind == ZEV_BLOCK_TABLE) {
    const ZevTableBlock& t = b.table;
    const bool plain = t.head.empty() && t.rules.empty() && t.lines.size() <= Note_Lines;
    if (plain && !t.titles.empty() && t.title_counts[0] == 0)
      h = Titles_Height(t, width) + double(t.lines.size()) * Line;
    else if (plain && t.titles.empty() && !t.lines.empty() && !Is_Heading(b))
      h = double(t.lines.size()) * Line;
  }
  if (h <= 0 || h > (Area_Bottom - Area_Top) / 3) return 0;
  return (moved_up ? Rule_Clearance : Table_Gap) + h;
}

// The title of a table written as a line of running text of its own (no heading's bold): a block
// of one short line followed, through layout lines but no reservation, by a framed table (a head
// or column rules) with rows. It stays on the page of its table.
bool Is_Table_Title(const ZevDocument& doc, std::size_t k) {
  const ZevBlock& b = doc.blocks[k];
  if (b.kind != ZEV_BLOCK_TABLE || b.damaged) return false;
  const ZevTableBlock& t = b.table;
  if (!t.titles.empty() || !t.head.empty() || !t.rules.empty() || t.lines.size() != 1) return false;
  if (Table_Line(t.lines[0]).cells > Heading_Cells || First_Printed_Cell(Table_Line(t.lines[0])) < 0) return false;
  std::size_t j = k + 1;
  for (; j < doc.blocks.size() && doc.blocks[j].kind == ZEV_BLOCK_LAYOUT; ++j)
    if (Is_Reservation(doc.blocks[j])) return false;
  if (j >= doc.blocks.size() || doc.blocks[j].kind != ZEV_BLOCK_TABLE) return false;
  const ZevTableBlock& next = doc.blocks[j].table;
  return (!next.head.empty() || !next.rules.empty()) && !next.lines.empty();
}

double Keep_Height(const ZevDocument& doc, std::size_t k, int depth);

// The height block k itself needs on the page of the heading before it; negative: nothing to
// keep.
double Block_Keep_Height(const ZevDocument& doc, std::size_t k, int depth) {
  const ZevBlock& b = doc.blocks[k];
  const double page = Area_Bottom - Area_Top;
  switch (b.kind) {
    case ZEV_BLOCK_TABLE: {
      const ZevTableBlock& t = b.table;
      const double h = Table_Block_Height(t);
      if (Keeps_With_Next(b) || Is_Table_Title(doc, k)) return h + Keep_Height(doc, k + 1, depth + 1);
      // (with its legend where both fit a page, as the table is set)
      const double whole = h - Table_Gap + Trailing_Height(doc, k, Area_Right - Area_Left);
      if (whole <= page) return std::max(h, whole);
      if (h <= page) return h;
      return Titles_Height(t) + (t.head.size() + 1) * Line;  // taller than a page: titles, head, a first row
    }
    case ZEV_BLOCK_PARA:
      return 2 * Line;
    case ZEV_BLOCK_GRAFIC: {
      const double dy = std::fabs(b.grafic.extents[3] - b.grafic.extents[2]);
      if (!std::isfinite(dy)) return -1;
      // (the room the drawing asks for where it is set: its captions, itself and the gap below it)
      double h = std::min(dy * Cm, page / 2) + Grafic_Captions_Height(b.grafic) + Drawing_Gap;
      // Drawings that follow with nothing but layout lines between belong to the same heading
      // (the reinforcement and the stresses under one title): they are kept with it too, beside
      // the first when a stored y is restored between them, else below it.
      std::size_t j = k + 1;
      bool beside = false;
      for (; j < doc.blocks.size() && doc.blocks[j].kind == ZEV_BLOCK_LAYOUT; ++j)
        if (doc.blocks[j].layout.call == "restoreYPosition") beside = true;
      if (j < doc.blocks.size() && doc.blocks[j].kind == ZEV_BLOCK_GRAFIC) {
        const double next = Keep_Height(doc, j, depth + 1);
        h = beside ? std::max(h, next) : h + next;
      }
      return std::min(h, page);
    }
    default:
      return -1;
  }
}

// The height the block at k needs on the page of the heading before it (0: nothing to keep).
// Room reserved before that block (reserveSpaceCM) is room below the heading too: with less left
// the reservation would break the page right after the heading.
double Keep_Height(const ZevDocument& doc, std::size_t k, int depth) {
  const double page = Area_Bottom - Area_Top;
  double reserved = 0;
  for (; k < doc.blocks.size() && doc.blocks[k].kind == ZEV_BLOCK_LAYOUT; ++k) {
    const ZevBlock& l = doc.blocks[k];
    if (Is_Reservation(l) && !l.layout.numbers.empty() && std::isfinite(l.layout.numbers[0]))
      reserved = std::max(reserved, std::min(l.layout.numbers[0] * Cm, page));
  }
  if (k >= doc.blocks.size() || depth > 3) return 0;
  const double h = Block_Keep_Height(doc, k, depth);
  return h < 0 ? 0 : std::max(reserved, h);
}

// Whether what the heading before block k is kept with is a table taller than a page (through
// captions and further headings, as Keep_Height goes): that table starts a page, and the
// headings go with it.
bool Keeps_Table_Taller_Than_Page(const ZevDocument& doc, std::size_t k, int depth) {
  while (k < doc.blocks.size() && doc.blocks[k].kind == ZEV_BLOCK_LAYOUT) ++k;
  if (k >= doc.blocks.size() || depth > 3 || doc.blocks[k].kind != ZEV_BLOCK_TABLE) return false;
  const ZevBlock& b = doc.blocks[k];
  if (Keeps_With_Next(b) || Is_Table_Title(doc, k)) return Keeps_Table_Taller_Than_Page(doc, k + 1, depth + 1);
  return Table_Block_Height(b.table) > Area_Bottom - Area_Top;
}

// Whether block k is there to lay out. With a stream (read into `doc`), reads on until block k
// and what keep with next looks at after it (five blocks other than layout lines) are read, or
// the report ends.
bool Have_Block(const ZevDocument& doc, std::size_t k, ZevBlockStream* more) {
  constexpr int Keep_Ahead = 5;
  while (more != nullptr) {
    int ahead = 0;
    for (std::size_t j = k + 1; j < doc.blocks.size() && ahead < Keep_Ahead; ++j)
      if (doc.blocks[j].kind != ZEV_BLOCK_LAYOUT) ++ahead;
    if ((k < doc.blocks.size() && ahead >= Keep_Ahead) || !Read_Zev_Block(more)) break;
  }
  return k < doc.blocks.size();
}

// Lays the blocks out; with `spent` (the same document, the caller's to change) each block is
// emptied once it is drawn, and with `more` the blocks are read as they are needed, so that a
// report's drawings are not held beside the pages' drawing in cairo. Layout looks ahead only
// (keep with next), never back.
int Render_Blocks(const ZevDocument& doc, ZevDocument* spent, ZevBlockStream* more, ZevPageTarget* target,
                  std::vector<ZevFault>* faults) {
  ZevFlow f;
  f.target = target;
  f.faults = faults;
  bool after_content = false;
  // The page of the drawing that the block at k follows through layout lines alone (-1 none).
  int drawing_page = -1;
  for (std::size_t k = 0; Have_Block(doc, k, more);) {
    const ZevBlock& b = doc.blocks[k];
    int line = k < doc.block_lines.size() ? doc.block_lines[k] : 0;
    switch (b.kind) {
      case ZEV_BLOCK_NEWPAGE:
        f.Break_Page();
        break;
      case ZEV_BLOCK_CONTENTS:
        if (!b.damaged) Render_Contents(f, b.contents);
        break;
      case ZEV_BLOCK_TABLE:
        if (Is_Heading(b) || Is_Caption(b, after_content) || Is_Table_Title(doc, k)) {
          const double keep = Keep_Height(doc, k + 1, 0);
          if (Keeps_Table_Taller_Than_Page(doc, k + 1, 0)) {
            // The table starts a page: its headings and captions start it with it.
            if (!f.heads_only && f.open && f.y > Area_Top + 0.01) f.Break_Page();
            const bool at_top = f.y <= Area_Top + 0.01 || f.heads_only;
            Render_Table(f, b.table);
            f.heads_only = at_top;
            break;
          }
          if (keep > 0) f.Need(std::min(Table_Block_Height(b.table) + keep, Area_Bottom - Area_Top));
        }
        Render_Table(f, b.table, Trailing_Height(doc, k, f.Width()), drawing_page == f.Next_Page());
        break;
      case ZEV_BLOCK_PARA:
        Render_Para(f, b.para);
        break;
      case ZEV_BLOCK_GRAFIC:
        Render_Grafic_Block(f, b.grafic, line, b.damaged != 0);
        drawing_page = f.Next_Page();
        break;
      case ZEV_BLOCK_XYPLOT:
        Render_Xyplot_Block(f, b.raw, line);
        break;
      case ZEV_BLOCK_LAYOUT:
        if (!b.damaged) Apply_Layout(f, b.layout, line);
        break;
      case ZEV_BLOCK_FAULT:
        f.Fault(b.fault.line, b.fault.message);
        break;
    }
    // (a drawing's table follows it through layout lines only)
    if (b.kind != ZEV_BLOCK_GRAFIC && b.kind != ZEV_BLOCK_LAYOUT) drawing_page = -1;
    // The page holds only headings waiting for their tall table no more after anything else.
    if (f.heads_only && b.kind != ZEV_BLOCK_LAYOUT &&
        !(b.kind == ZEV_BLOCK_TABLE && (Is_Heading(b) || Is_Caption(b, after_content) || Is_Table_Title(doc, k))))
      f.heads_only = false;
    // What a caption after this block would be: a legend of a table with lines or a drawing;
    // room reserved after these starts something new, whose caption heads what follows it (the
    // title of the next standard's table after the table before).
    if (b.kind == ZEV_BLOCK_TABLE)
      after_content = !b.table.lines.empty();
    else if (Is_Reservation(b))
      after_content = false;
    else if (b.kind == ZEV_BLOCK_GRAFIC || b.kind == ZEV_BLOCK_XYPLOT || b.kind == ZEV_BLOCK_PARA)
      after_content = true;
    if (spent != nullptr) spent->blocks[k] = ZevBlock{};
    ++k;
    // Read as needed, the blocks laid out leave the document's front now and then: the document
    // holds the blocks about the one laid out, not a place for every block of the report.
    if (spent != nullptr && more != nullptr && k >= 32) {
      spent->blocks.erase(spent->blocks.begin(), spent->blocks.begin() + std::ptrdiff_t(k));
      spent->block_lines.erase(spent->block_lines.begin(),
                               spent->block_lines.begin() + std::ptrdiff_t(std::min(k, spent->block_lines.size())));
      k = 0;
    }
  }
  // A strict read that stopped early: its fault ends what is shown.
  if (doc.faults.empty() && doc.error_line > 0) f.Fault(doc.error_line, doc.error);
  f.Finish();
  return f.pages;
}

std::string Cannot_Write(const char* path, int error) {
  return std::string("cannot write ") + path + (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
}

// Render_Zev_Document; with `spent` and `more` as in Render_Blocks when the document is laid
// out once (`more` only without PNG pages).
int Render_Document(const ZevDocument& doc, ZevDocument* spent, ZevBlockStream* more, const char* pdf_path,
                    const ZevRenderOptions& options, ZevRenderResult* result) {
  ZevRenderResult local;
  ZevRenderResult& r = result != nullptr ? *result : local;
  r = ZevRenderResult{};
  if (pdf_path != nullptr) {
    // Written beside under a temporary name and renamed over an earlier PDF only when cairo and
    // the file system took every byte: a full disk leaves the earlier PDF (or none), never a cut
    // one.
    QwtReplacement file;
    const int begun = QWT_Begin_Replacement(&file, pdf_path, ".tmp");
    if (begun != QWT_REPLACE_OK) {
      r.error = begun == QWT_REPLACE_BUSY ? std::string("cannot write ") + pdf_path + ": another run is writing it"
                                          : Cannot_Write(pdf_path, file.error);
      r.os_error = begun == QWT_REPLACE_BUSY ? EBUSY : file.error;
      return ZEV_RENDER_NO_OUTPUT;
    }
    bool drawn = false;
    {
      PdfTarget pdf(file.stream);
      if (pdf.Ok()) {
        const bool once = options.png_dir.empty();
        r.pages = Render_Blocks(doc, once ? spent : nullptr, once ? more : nullptr, &pdf, &r.faults);
        drawn = pdf.Finish();
      }
    }
    if (!drawn || QWT_Commit_Replacement(&file) != QWT_REPLACE_OK) {
      QWT_Abandon_Replacement(&file);
      r.error = Cannot_Write(pdf_path, file.error);
      r.os_error = file.error;
      return ZEV_RENDER_NO_OUTPUT;
    }
  }
  if (!options.png_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.png_dir, ec);
    PngTarget png(options.png_dir, std::clamp(options.png_dpi, 10.0, 600.0));
    std::vector<ZevFault> again;
    r.pages = Render_Blocks(doc, spent, nullptr, &png, pdf_path != nullptr ? &again : &r.faults);
    if (!png.ok) {
      r.error = "cannot write the PNG pages into " + options.png_dir;
      return ZEV_RENDER_NO_OUTPUT;
    }
  }
  return ZEV_RENDER_OK;
}

}  // namespace

std::string Zev_Pdf_Path(const std::string& report) {
  std::size_t slash = report.find_last_of('/');
  std::size_t dot = report.find_last_of('.');
  std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) ? report.substr(0, dot) : report;
  return stem + ".pdf";
}

int Render_Zev_Blocks(const ZevDocument& doc, ZevPageTarget* target, std::vector<ZevFault>* faults) {
  return Render_Blocks(doc, nullptr, nullptr, target, faults);
}

int Render_Zev_Document(const ZevDocument& doc, const char* pdf_path, const ZevRenderOptions& options,
                        ZevRenderResult* result) {
  return Render_Document(doc, nullptr, nullptr, pdf_path, options, result);
}

int Render_Zev_File(const char* report_path, const char* pdf_path, const ZevRenderOptions& options,
                    ZevRenderResult* result) {
  ZevDocument doc;
  ZevBlockStream* stream = Open_Zev_Block_Stream(report_path, &doc);
  if (stream == nullptr) {
    if (result != nullptr) {
      *result = ZevRenderResult{};
      result->error = doc.error;
    }
    return ZEV_RENDER_NO_INPUT;
  }
  // The document is the renderer's own: a PDF alone reads each block when it is needed and lets
  // it go once drawn; PNG pages beside it lay the whole document out twice.
  if (!options.png_dir.empty())
    while (Read_Zev_Block(stream)) {
    }
  const int rc = Render_Document(doc, &doc, stream, pdf_path, options, result);
  Close_Zev_Block_Stream(stream);
  return rc;
}
