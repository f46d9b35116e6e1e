// Glyph cache of the renderer: texts drawn and measured from it are placed exactly as cairo's own
// text calls place them, so a page is the same page whichever way it was drawn.
#include "zev/glyph_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zev/render_fonts.h"

namespace {

// What a drawing of the text leaves: the current point after it and its ink, rasterised from a
// recording of the drawing (the same glyphs at the same places give the same bytes).
std::vector<double> Ink_Of(void (*draw)(cairo_t*, const std::string&), const std::string& text, double size) {
  cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(s);
  Zev_Use_Font(cr, ZEV_FACE_SANS, size);
  cairo_move_to(cr, 10.25, 20.5);
  draw(cr, text);
  double x = 0, y = 0;
  cairo_get_current_point(cr, &x, &y);
  std::vector<double> out{x, y};
  cairo_destroy(cr);
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, 400, 40);
  cairo_t* c2 = cairo_create(img);
  cairo_set_source_surface(c2, s, 0, 0);
  cairo_paint(c2);
  cairo_destroy(c2);
  cairo_surface_flush(img);
  const unsigned char* d = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int r = 0; r < 40; ++r)
    for (int k = 0; k < 400; ++k) out.push_back(d[r * stride + k]);
  cairo_surface_destroy(img);
  cairo_surface_destroy(s);
  return out;
}

TEST(GlyphCache, TextIsPlacedAndMeasuredAsCairoDoesIt) {
  // Plain text, report symbols (σ ≤ ∞ α ²), a character no face has (U+E000, private use) and
  // text that is not UTF-8 (left to cairo's own calls).
  for (const std::string& text : {std::string("Bemessung 12.50 kN/m"), std::string("σ ≤ ∞ α² ‰ Ø"),
                                 std::string("a\xEE\x80\x80" "b"), std::string("x\xC3")}) {
    for (double size : {9.0, 6.3}) {
      auto own = [](cairo_t* cr, const std::string& t) { Zev_Show_Text(cr, t); };
      auto cairo = [](cairo_t* cr, const std::string& t) { cairo_show_text(cr, t.c_str()); };
      EXPECT_EQ(Ink_Of(own, text, size), Ink_Of(cairo, text, size)) << text << " at " << size;

      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
      cairo_t* cr = cairo_create(s);
      Zev_Use_Font(cr, ZEV_FACE_SANS_BOLD, size);
      cairo_text_extents_t e;
      cairo_text_extents(cr, text.c_str(), &e);
      EXPECT_EQ(Zev_Text_Advance(cr, text), e.x_advance) << text;
      cairo_destroy(cr);
      cairo_surface_destroy(s);
    }
  }
}

// A batch draws its texts where each would have been drawn alone, in whatever fonts they came.
TEST(GlyphCache, BatchDrawsEachTextWhereItWouldStandAlone) {
  struct Text {
    ZevFace face;
    double size, x, y;
    const char* utf8;
  };
  const Text texts[] = {{ZEV_FACE_MONO, 8.5, 5, 12, "  1   0.10"}, {ZEV_FACE_MONO_BOLD, 8.5, 70, 12, "Nr"},
                        {ZEV_FACE_MONO, 5.95, 90, 14, "Ed"},          {ZEV_FACE_MONO, 8.5, 5, 24, "  2   0.20"}};
  auto draw = [&](bool batched) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, 200, 40);
    cairo_t* cr = cairo_create(img);
    ZevGlyphBatch batch;
    for (const Text& t : texts) {
      Zev_Use_Font(cr, t.face, t.size);
      if (batched) {
        batch.Add(cr, t.utf8, t.x, t.y);
      } else {
        cairo_move_to(cr, t.x, t.y);
        cairo_show_text(cr, t.utf8);
      }
    }
    batch.Flush(cr);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    std::vector<unsigned char> px(cairo_image_surface_get_data(img),
                                  cairo_image_surface_get_data(img) + 40 * cairo_image_surface_get_stride(img));
    cairo_surface_destroy(img);
    return px;
  };
  std::vector<unsigned char> alone = draw(false), batched = draw(true);
  EXPECT_EQ(alone, batched);
  int inked = 0;
  for (unsigned char v : alone) inked += v != 0;
  EXPECT_GT(inked, 100);  // something was drawn
}

}  // namespace
