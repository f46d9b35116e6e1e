// The fonts of the GUI library and their metrics: DejaVu faces loaded with FreeType, measured with
// cairo on a surface of one pixel. The screen draws with them (qwt/fonts.cpp).
#include "qwt/font_metrics.h"
#include "qwt/font_file.h"
#include "qwt/font_use.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "qwt/message_log.h"

int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

namespace {

// One face of the table: file, toy-font fall-back, pixel size.
struct FontFace {
  const char* file;
  const char* family;
  bool bold;
  double pixels;
};

// Pixel sizes (documented in platform/qwt/README.md): 11 px fits the sheet labels into the
// design's positions (about 6 px per character, 14 px per line). 4098 is the library's small
// font for symbols, indices and notes: the option pages write indices into gaps of two or three
// blanks of the normal font, and the earth-pressure grid's "δ   =" in 4098 leaves the room of
// its index "a"; 9 px fits both (8 px would close that room).
constexpr FontFace Face_Normal = {"DejaVuSans.ttf", "DejaVu Sans", false, 11.0};
constexpr FontFace Face_Bold = {"DejaVuSans-Bold.ttf", "DejaVu Sans", true, 11.0};
constexpr FontFace Face_Symbol = {"DejaVuSans.ttf", "DejaVu Sans", false, 9.0};
constexpr FontFace Face_Index = {"DejaVuSans.ttf", "DejaVu Sans", false, 9.0};
constexpr FontFace Face_Mono = {"DejaVuSansMono.ttf", "DejaVu Sans Mono", false, 12.0};
// Font code 0: 12 px DejaVu Sans Mono advances 7.2 px per character: 7 + 1 spacing.
constexpr int Mono_Width = 7;
constexpr int Mono_Space = 1;

struct FontState {
  int current = QWT_FONT_NORMAL;
  std::vector<int> remembered;
};

FontState& F() {
  static FontState f;
  return f;
}

const FontFace& Face_Of(int code) {
  if (code & QWT_FONT_BOLD_FLAG) return Face_Bold;
  switch (code & 0xFFFF) {
    case 0: return Face_Mono;
    case QWT_FONT_SYMBOL: return Face_Symbol;
    case QWT_FONT_INDEX: return Face_Index;
    default: return Face_Normal;
  }
}

// cairo faces loaded from the files, kept for the process.
cairo_font_face_t* Cairo_Face(const FontFace& face) {
  struct Loaded {
    std::string file;
    cairo_font_face_t* face;
  };
  static std::vector<Loaded> loaded;
  static FT_Library library = nullptr;
  for (const Loaded& l : loaded)
    if (l.file == face.file) return l.face;
  const char* dir = std::getenv("QWT_FONT_DIR");
  std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/usr/share/fonts/truetype/dejavu") +
                     "/" + face.file;
  cairo_font_face_t* result = nullptr;
  if (library != nullptr || FT_Init_FreeType(&library) == 0) {
    if (FT_Face ft = QWT_Open_Font_File(library, path.c_str()); ft != nullptr) {
      result = cairo_ft_font_face_create_for_ft_face(ft, 0);
      static const cairo_user_data_key_t key{};
      // The FT face lives as long as the cairo face.
      cairo_font_face_set_user_data(result, &key, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    }
  }
  if (result == nullptr) {
    QWT_Log_Line(std::string("font file ") + path + " not found: system font \"" + face.family + "\" used");
    result = cairo_toy_font_face_create(face.family, CAIRO_FONT_SLANT_NORMAL,
                                        face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  loaded.push_back({face.file, result});
  return result;
}

}  // namespace

void QWT_Use_Font(cairo_t* cr, int code) {
  const FontFace& face = Face_Of(code);
  cairo_set_font_face(cr, Cairo_Face(face));
  cairo_set_font_size(cr, face.pixels);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

namespace {

// A cairo context on a 1x1 surface, for measuring.
cairo_t* Measure_Context() {
  static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  return cairo_create(s);
}

void Select(int code) {
  F().current = code;
  cairo_t* cr = Measure_Context();
  QWT_Use_Font(cr, code);
  cairo_font_extents_t e;
  cairo_font_extents(cr, &e);
  RFONT_HEIGHT = static_cast<int>(std::ceil(e.ascent + e.descent));
  cairo_destroy(cr);
}

}  // namespace

std::string QWT_Font_Utf8(const char* text) { return cp850::To_Screen_Utf8(text == nullptr ? "" : text); }

void Init_RFont() {
  F() = FontState{};
  RFONT_WIDTH = Mono_Width;
  RFONT_SPACE = Mono_Space;
  Select(QWT_FONT_NORMAL);
}

void Pop_RFont(int font_code) {
  F().remembered.push_back(F().current);
  Select(font_code);
}

void Push_RFont() {
  if (F().remembered.empty()) return;
  int code = F().remembered.back();
  F().remembered.pop_back();
  Select(code);
}

void Set_RFont(int font_code) { Select(font_code); }
void pxSFnt(int font_code) { Select(font_code); }
int QWT_Current_Font() { return F().current; }

int pxQTxX(const char* text) {
  std::string u = QWT_Font_Utf8(text);
  if (u.empty()) return 0;
  cairo_t* cr = Measure_Context();
  QWT_Use_Font(cr, F().current);
  cairo_text_extents_t e;
  cairo_text_extents(cr, u.c_str(), &e);
  cairo_destroy(cr);
  return static_cast<int>(std::ceil(e.x_advance));
}

int QWT_Font_Ascent() {
  cairo_t* cr = Measure_Context();
  QWT_Use_Font(cr, F().current);
  cairo_font_extents_t e;
  cairo_font_extents(cr, &e);
  cairo_destroy(cr);
  return static_cast<int>(std::ceil(e.ascent));
}

void QWT_Reset_Fonts() { Init_RFont(); }
