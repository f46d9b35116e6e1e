// The page flow of the report renderer: A4 pages, the current y position and the layout state
// the "#LAYOUT" lines describe (margins and their stack, max margin, stored y slots, flags),
// page heads with the contents entry, fault marks, and the text drawing the block renderers
// share. Lengths are PDF points (1/72 inch) unless a name says cm; y runs down the page.
#pragma once

#include <cairo.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "zev/layout_calls.h"
#include "zev/markup_reader.h"
#include "zev/render_fonts.h"
#include "zev/render_text.h"

namespace zev_page {

inline constexpr double Cm = 72.0 / 2.54;                 // points per cm
inline constexpr double Width = 21.0 * Cm;                // A4
inline constexpr double Height = 29.7 * Cm;
inline constexpr double Area_Left = 2.0 * Cm;             // text area
inline constexpr double Area_Right = Width - 1.5 * Cm;
inline constexpr double Area_Top = 2.2 * Cm;              // below the page head
inline constexpr double Area_Bottom = Height - 1.5 * Cm;
inline constexpr double Head_Baseline = 1.35 * Cm;        // page head: contents entry, page number
inline constexpr double Head_Rule = 1.6 * Cm;
inline constexpr double Line = 0.38 * Cm;                 // one report line (table row, text line)
inline constexpr double Title_Line = 0.5 * Cm;            // title line of the first kind
inline constexpr double Contents_Line = 0.6 * Cm;         // a contents entry in the text
inline constexpr double Table_Gap = 0.5 * Cm;             // below a table
inline constexpr double Drawing_Gap = 0.6 * Cm;           // below a drawing
inline constexpr double Rule_Clearance = 0.1 * Cm;        // below a table's bottom rule
inline constexpr double Sans_Size = 9.0;                  // running text, captions
inline constexpr double Title_Size = 10.0;                // table titles, drawing titles
inline constexpr double Mono_Size = 8.5;                  // tables (5.12 pt per character)
inline constexpr double Tab_Unit = 0.25 * Cm;             // tab stops and text units of code 2
inline constexpr double Small_Factor = 0.7;               // index and exponent size

}  // namespace zev_page

// Where pages go: the PDF surface, or one PNG picture per page.
struct ZevPageTarget {
  virtual ~ZevPageTarget() = default;
  // A context on a fresh page in page points (0,0 top left).
  virtual cairo_t* Begin_Page(int number) = 0;
  virtual void End_Page() = 0;
  // An entry of the document outline pointing at a place of a page (PDF only).
  virtual void Outline(const std::string& utf8, int page, double y) {}
  // The edges (ZevFrameEdge bits) of a framed group drawn around one row of a table, whose box
  // on the page is `row` (a test's view of the layout; nothing to do for a PDF or PNG).
  virtual void Frame_Edges(int page, int edges, double x0, double y0, double x1, double y1) {}
};

struct ZevYSlot {
  int page = 0;  // 0: never stored
  double y = 0;
  // The end of the last block when the slot was stored: a move up after returning to the slot
  // stops there as it would have then.
  double content_end = 0;
  int content_page = -1;
};

// A place on the open page that holds content (points, y down).
struct ZevBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct ZevFlow {
  ZevPageTarget* target = nullptr;
  cairo_t* cr = nullptr;  // the open page's context
  int pages = 0;          // pages begun
  bool open = false;      // a page is open (it has content)
  double y = zev_page::Area_Top;
  double deepest = zev_page::Area_Top;  // lowest end of content on this page
  // End of the last table or drawing (before its gap below) and its page (-1 none): a move up
  // stops there, so that the next block never overlaps the one before.
  double content_end = zev_page::Area_Top;
  int content_page = -1;
  double left = 0, right = 0;           // margins: offsets from the text area's edges
  std::vector<std::array<double, 2>> margin_stack;
  double max_margin = 0;  // right end of the widest block since resetMaxMargin (offset)
  std::array<ZevYSlot, ZEV_Y_SLOTS> slots{};
  int flags = 0, layout = 0;
  std::string head;          // contents entry heading the pages (CP850)
  std::string pending_head;  // an entry met on an open page: heads the pages after it
  int head_page = 0;         // the page the head was set for
  int pending_page = 0;      // the page the pending entry was met on
  std::vector<ZevFault>* faults = nullptr;
  std::vector<ZevBox> placed;  // content of the open page, so that a column beside keeps clear
  // The open page holds, from its top, only headings and captions kept with a table taller than
  // a page that follows them: that table goes on below them instead of starting a new page.
  bool heads_only = false;

  // Notes content at [x0, x1] × [y0, y1] of the open page.
  void Place(double x0, double y0, double x1, double y1) { placed.push_back({x0, y0, x1, y1}); }
  // The first y at or below `y` where a block of height h over [x0, x1] meets no content of the
  // page (a block set beside another column never overlaps it).
  double Clear_Y(double x0, double x1, double y, double h) const;

  double X0() const { return zev_page::Area_Left + left; }
  double Width() const { return zev_page::Area_Right - zev_page::Area_Left - left - right; }
  double Room() const { return zev_page::Area_Bottom - y; }
  // The page number content goes to next.
  int Next_Page() const { return open ? pages : pages + 1; }

  // Starts a new page when a block of height h does not fit below y on an open page. A block
  // taller than a whole page starts at the top and is split by its renderer.
  void Need(double h);
  void Break_Page();
  // The open page's context (opens a page when none is).
  cairo_t* Draw();
  // Moves y down by h after content, keeping the lowest end.
  void Advance(double h);
  // Notes y as the end of a block's content (the gap below it follows).
  void Mark_Content_End() {
    content_end = y;
    content_page = Next_Page();
  }
  void Note_Right_End(double x_offset_end);
  // Marks a fault visibly at y (red text) and records it.
  void Fault(int line, const std::string& message);
  void Finish();
};

// Proportional text (DejaVu Sans) laid out into lines.
struct ZevPlaced {
  double x = 0;  // from the line's start
  std::string text;
  int style = 0;
};
using ZevVisualLine = std::vector<ZevPlaced>;

cairo_t* Zev_Measure_Context();
double Zev_Text_Width(cairo_t* cr, const std::string& utf8, int style, double size, bool bold_face);
// Breaks a line of runs into lines of at most `width`; tab stops in points from the line's start.
std::vector<ZevVisualLine> Zev_Wrap_Runs(const std::vector<ZevTextRun>& runs, double width, double size,
                                         bool bold_face, const std::vector<double>& tabs);
// Draws one laid-out line with its baseline at `baseline`.
void Zev_Draw_Line(cairo_t* cr, const ZevVisualLine& line, double x0, double baseline, double size, bool bold_face);
// A text of one line (CP850 with switches) drawn at x0 with the baseline; returns its width.
double Zev_Draw_Text(cairo_t* cr, std::string_view cp850_text, double x0, double baseline, double size, bool bold_face);

// Blocks of their own files.
void Render_Grafic_Block(ZevFlow& flow, const ZevGraficBlock& g, int line, bool damaged);
// A drawing's captions: 1 to 3 above it (the first as its title), 4 to 6 below it.
void Grafic_Captions(const ZevGraficBlock& g, std::vector<std::string>* above, std::vector<std::string>* below);
// The height of a drawing's captions above and below it together.
double Grafic_Captions_Height(const ZevGraficBlock& g);
void Render_Xyplot_Block(ZevFlow& flow, const std::vector<std::string>& raw, int line);
