// Glyphs of the report renderer's text, looked up once per scaled font and character, so that a
// run is drawn and measured without shaping its UTF-8 again on every call.
//
// The glyphs, their positions and the text handed to the surface are exactly those of
// cairo_show_text and cairo_text_extents: cairo's text API places the glyph of each character
// at the sum of the advances before it (no kerning) and gives a PDF the UTF-8 with one cluster
// per character. A page drawn either way is the same page; only the work per run is less.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

// Draws UTF-8 text from the current point, as cairo_show_text does (the current point ends
// after the text).
void Zev_Show_Text(cairo_t* cr, std::string_view utf8);
// The horizontal advance of UTF-8 text in user space, as cairo_text_extents gives it.
double Zev_Text_Advance(cairo_t* cr, std::string_view utf8);

// Texts gathered so that a table's rows are drawn with few calls instead of one per run: texts
// that follow each other in one scaled font go into one call, in the order they were added. Each
// text is laid out where Zev_Show_Text would put it at (x, y) with the context's font of the
// moment; Flush draws them (in the context's source) and empties the batch.
class ZevGlyphBatch {
 public:
  ZevGlyphBatch() = default;
  ZevGlyphBatch(const ZevGlyphBatch&) = delete;
  ZevGlyphBatch& operator=(const ZevGlyphBatch&) = delete;
  ~ZevGlyphBatch();
  void Add(cairo_t* cr, std::string_view utf8, double x, double y);
  void Flush(cairo_t* cr);

 private:
  struct Part {
    cairo_scaled_font_t* font = nullptr;  // referenced while the part lives
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
  };
  std::vector<Part> parts_;
};
