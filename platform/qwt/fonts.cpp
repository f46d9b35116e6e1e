// Text on the screen of the GUI library, drawn with cairo in the current font (qwt/font_metrics.h).
#include "qwt/fonts.h"

#include <cairo.h>

#include <cstdint>
#include <string>

#include "qwt/font_use.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"

// Draws the text as UTF-8 on a new cairo context clipped to the viewport, whose corners are
// inclusive (x1 0 and x2 9 give a width of 10). Empty text, no target surface or an empty viewport
// draws nothing.
void pxText(int x, int y, const char* text) {
  std::string u = QWT_Font_Utf8(text);
  auto* surface = static_cast<cairo_surface_t*>(QWT_Target_Surface());
  if (u.empty() || surface == nullptr) return;
  QWTViewport v = QWT_Clip();
  if (v.x1 > v.x2 || v.y1 > v.y2) return;
  cairo_t* cr = cairo_create(surface);
  cairo_rectangle(cr, v.x1, v.y1, v.x2 - v.x1 + 1, v.y2 - v.y1 + 1);
  cairo_clip(cr);
  std::uint32_t rgb = QWT_Palette_Rgb(pxQFgc());
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  QWT_Use_Font(cr, QWT_Current_Font());
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, u.c_str());
  cairo_destroy(cr);
}

void pxBTxt(int x1, int y1, int, int, const char* text, int length, int anchor) {
  if (text == nullptr) return;
  std::string t(text);
  if (length >= 0 && static_cast<std::size_t>(length) < t.size()) t.resize(static_cast<std::size_t>(length));
  // Anchor 68 moves the start left by the measured width: a text 30 px wide, anchored at x1 100,
  // starts at 70.
  pxText(anchor == 68 ? x1 - pxQTxX(t.c_str()) : x1, y1, t.c_str());
}

