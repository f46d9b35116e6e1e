// Glyph cache of the renderer's text: per scaled font, the glyph index and advance of each
// character met, and the drawing and measuring of runs from it.
#include "zev/glyph_cache.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "text/cp850.h"

namespace {

struct Glyph {
  unsigned long index = 0;
  double advance = 0;
  int state = 0;  // 0 not looked up, 1 known, -1 not one glyph (the run is left to cairo's own text calls)
};

// The glyphs of one scaled font. The font is referenced for the life of the process, so that its
// address keys it and is never reused for another font.
struct FontGlyphs {
  cairo_scaled_font_t* font = nullptr;
  std::array<Glyph, 256> low{};
  std::unordered_map<char32_t, Glyph> high;
};

FontGlyphs* Glyphs_Of(cairo_scaled_font_t* font) {
  static std::unordered_map<cairo_scaled_font_t*, std::unique_ptr<FontGlyphs>> fonts;
  static FontGlyphs* last = nullptr;
  if (last != nullptr && last->font == font) return last;
  std::unique_ptr<FontGlyphs>& g = fonts[font];
  if (!g) {
    g = std::make_unique<FontGlyphs>();
    g->font = cairo_scaled_font_reference(font);
  }
  last = g.get();
  return last;
}

const Glyph& Lookup(FontGlyphs& f, char32_t c, std::string_view utf8_of_c) {
  Glyph& g = c < 256 ? f.low[c] : f.high[c];
  if (g.state != 0) return g;
  cairo_glyph_t* glyphs = nullptr;
  int n = 0;
  g.state = -1;
  if (cairo_scaled_font_text_to_glyphs(f.font, 0, 0, utf8_of_c.data(), int(utf8_of_c.size()), &glyphs, &n, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      n == 1) {
    cairo_text_extents_t e;
    cairo_scaled_font_glyph_extents(f.font, glyphs, 1, &e);
    g = {glyphs[0].index, e.x_advance, 1};
  }
  cairo_glyph_free(glyphs);
  return g;
}

// The glyphs of the text from x (and clusters, one per character); false when some character is
// not one glyph of the font or the text is not UTF-8.
bool Lay_Out(cairo_t* cr, std::string_view utf8, double x, double y, std::vector<cairo_glyph_t>* glyphs,
             std::vector<cairo_text_cluster_t>* clusters, double* end_x) {
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
  FontGlyphs& f = *Glyphs_Of(font);
  glyphs->clear();
  if (clusters != nullptr) clusters->clear();
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t next = i;
    const char32_t c = cp850::Decode_Utf8(utf8.data(), utf8.size(), next);
    const int len = int(next - i);
    if (c == U'\uFFFD' && len != 3) return false;  // not UTF-8 (a malformed byte gives U+FFFD alone)
    const Glyph& g = Lookup(f, c, utf8.substr(i, len));
    if (g.state != 1) return false;
    glyphs->push_back({g.index, x, y});
    if (clusters != nullptr) clusters->push_back({len, 1});
    x += g.advance;
    i += len;
  }
  *end_x = x;
  return true;
}

}  // namespace

void Zev_Show_Text(cairo_t* cr, std::string_view utf8) {
  if (utf8.empty()) return;
  static std::vector<cairo_glyph_t> glyphs;
  static std::vector<cairo_text_cluster_t> clusters;
  double x = 0, y = 0, end = 0;
  cairo_get_current_point(cr, &x, &y);
  if (!Lay_Out(cr, utf8, x, y, &glyphs, &clusters, &end)) {
    cairo_show_text(cr, std::string(utf8).c_str());
    return;
  }
  cairo_show_text_glyphs(cr, utf8.data(), int(utf8.size()), glyphs.data(), int(glyphs.size()), clusters.data(),
                         int(clusters.size()), cairo_text_cluster_flags_t(0));
  cairo_move_to(cr, end, y);
}

double Zev_Text_Advance(cairo_t* cr, std::string_view utf8) {
  if (utf8.empty()) return 0;
  static std::vector<cairo_glyph_t> glyphs;
  double end = 0;
  if (Lay_Out(cr, utf8, 0, 0, &glyphs, nullptr, &end)) return end;
  cairo_text_extents_t e;
  cairo_text_extents(cr, std::string(utf8).c_str(), &e);
  return e.x_advance;
}

ZevGlyphBatch::~ZevGlyphBatch() {
  for (Part& p : parts_) cairo_scaled_font_destroy(p.font);
}

void ZevGlyphBatch::Add(cairo_t* cr, std::string_view utf8, double x, double y) {
  if (utf8.empty()) return;
  static std::vector<cairo_glyph_t> glyphs;
  static std::vector<cairo_text_cluster_t> clusters;
  double end = 0;
  if (!Lay_Out(cr, utf8, x, y, &glyphs, &clusters, &end)) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, std::string(utf8).c_str());
    return;
  }
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  // Texts stay in the order they were added (a reader of the PDF joins neighbours into words):
  // a text joins the last part only when it has the same font.
  Part* part = parts_.empty() || parts_.back().font != font ? nullptr : &parts_.back();
  if (part == nullptr) {
    parts_.emplace_back();
    part = &parts_.back();
    part->font = cairo_scaled_font_reference(font);
  }
  part->glyphs.insert(part->glyphs.end(), glyphs.begin(), glyphs.end());
  part->clusters.insert(part->clusters.end(), clusters.begin(), clusters.end());
  part->utf8 += utf8;
}

void ZevGlyphBatch::Flush(cairo_t* cr) {
  for (Part& p : parts_) {
    cairo_set_scaled_font(cr, p.font);
    cairo_show_text_glyphs(cr, p.utf8.data(), int(p.utf8.size()), p.glyphs.data(), int(p.glyphs.size()),
                           p.clusters.data(), int(p.clusters.size()), cairo_text_cluster_flags_t(0));
    cairo_scaled_font_destroy(p.font);
  }
  parts_.clear();
}
