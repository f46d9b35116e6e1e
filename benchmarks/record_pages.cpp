// record_pages OPS [--png DIR]: renders the 40-page report of report_40.h as zev2pdf does (the
// report written to OPS.ZEV, its PDF to OPS.pdf) and writes the renderer's cairo drawing calls
// to OPS as an op stream (cairo_ops.h), for cairo_direct to make the same calls in a process of
// its own. With --png the renderer also draws its pages into DIR as PNG pictures at 72 dpi
// (page_001.png, ...), the pictures cairo_direct --compare checks its drawing against.
//
// The program is linked with --wrap for each cairo and FreeType call the renderer makes to load
// its fonts, set drawing state or draw (see CMakeLists.txt): __wrap_X appends the op and calls
// the real X. The fonts and font options are recorded from the start (they are loaded once per
// process); a PDF surface, its contexts and their calls only while the recorded rendering runs.
// Calls on other surfaces (the renderer's measuring context, the PNG pages) are only passed on.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "cairo_ops.h"
#include "report_40.h"
#include "zev/report_renderer.h"

using namespace cairo_ops;

namespace {

std::vector<unsigned char> out(Magic, Magic + sizeof Magic);
bool recording = false;   // surfaces created now are recorded
std::string first_fault;  // a call the stream cannot hold
std::uint16_t next_id = 0;
std::unordered_map<const void*, std::uint16_t> ids;  // recorded objects
std::vector<const cairo_font_options_t*> recorded_options;

void Fault(const std::string& what) {
  if (first_fault.empty()) first_fault = what;
}

template <class T>
void Put(T v) {
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}
void Put_Str(const char* s, std::size_t n) {
  Put(static_cast<std::uint32_t>(n));
  out.insert(out.end(), s, s + n);
  out.push_back(0);
}
template <class T>
void Put_Array(const T* a, std::size_t n) {
  Put(static_cast<std::uint32_t>(n));
  while (out.size() % alignof(T) != 0) out.push_back(0);
  const auto* b = reinterpret_cast<const unsigned char*>(a);
  out.insert(out.end(), b, b + n * sizeof(T));
}
// The op with its object's id first.
void Op_Of(Op op, std::uint16_t id) {
  Put(op);
  Put(id);
}

std::uint16_t New_Id(const void* p) {
  if (next_id == Op_No_Id) Fault("too many objects");
  ids[p] = next_id;
  return next_id++;
}
int Id_Of(const void* p) {
  auto at = ids.find(p);
  return at == ids.end() ? -1 : at->second;
}
void Forget(const void* p) { ids.erase(p); }

}  // namespace

extern "C" {

// The real calls (the linker's names for the unwrapped functions).
FT_Error __real_FT_Init_FreeType(FT_Library*);
FT_Error __real_FT_New_Face(FT_Library, const char*, FT_Long, FT_Face*);
FT_Face __real_QWT_Open_Font_File(FT_Library, const char*);
cairo_font_face_t* __real_cairo_ft_font_face_create_for_ft_face(FT_Face, int);
cairo_font_face_t* __real_cairo_toy_font_face_create(const char*, cairo_font_slant_t, cairo_font_weight_t);
cairo_font_options_t* __real_cairo_font_options_create(void);
void __real_cairo_font_options_set_antialias(cairo_font_options_t*, cairo_antialias_t);
void __real_cairo_font_options_set_hint_metrics(cairo_font_options_t*, cairo_hint_metrics_t);
void __real_cairo_font_options_set_hint_style(cairo_font_options_t*, cairo_hint_style_t);
cairo_surface_t* __real_cairo_pdf_surface_create(const char*, double, double);
cairo_surface_t* __real_cairo_pdf_surface_create_for_stream(cairo_write_func_t, void*, double, double);
void __real_cairo_pdf_surface_set_metadata(cairo_surface_t*, cairo_pdf_metadata_t, const char*);
int __real_cairo_pdf_surface_add_outline(cairo_surface_t*, int, const char*, const char*, cairo_pdf_outline_flags_t);
void __real_cairo_surface_flush(cairo_surface_t*);
void __real_cairo_surface_finish(cairo_surface_t*);
void __real_cairo_surface_destroy(cairo_surface_t*);
cairo_t* __real_cairo_create(cairo_surface_t*);
void __real_cairo_destroy(cairo_t*);
void __real_cairo_save(cairo_t*);
void __real_cairo_restore(cairo_t*);
void __real_cairo_show_page(cairo_t*);
void __real_cairo_identity_matrix(cairo_t*);
void __real_cairo_translate(cairo_t*, double, double);
void __real_cairo_scale(cairo_t*, double, double);
void __real_cairo_rotate(cairo_t*, double);
void __real_cairo_set_source_rgb(cairo_t*, double, double, double);
void __real_cairo_set_source_surface(cairo_t*, cairo_surface_t*, double, double);
void __real_cairo_set_operator(cairo_t*, cairo_operator_t);
void __real_cairo_set_line_width(cairo_t*, double);
void __real_cairo_set_line_cap(cairo_t*, cairo_line_cap_t);
void __real_cairo_set_line_join(cairo_t*, cairo_line_join_t);
void __real_cairo_set_dash(cairo_t*, const double*, int, double);
void __real_cairo_new_path(cairo_t*);
void __real_cairo_move_to(cairo_t*, double, double);
void __real_cairo_line_to(cairo_t*, double, double);
void __real_cairo_rectangle(cairo_t*, double, double, double, double);
void __real_cairo_close_path(cairo_t*);
void __real_cairo_stroke(cairo_t*);
void __real_cairo_fill(cairo_t*);
void __real_cairo_clip(cairo_t*);
void __real_cairo_paint(cairo_t*);
void __real_cairo_set_font_face(cairo_t*, cairo_font_face_t*);
void __real_cairo_set_font_size(cairo_t*, double);
void __real_cairo_set_font_options(cairo_t*, const cairo_font_options_t*);
void __real_cairo_set_scaled_font(cairo_t*, const cairo_scaled_font_t*);
void __real_cairo_show_text(cairo_t*, const char*);
void __real_cairo_show_text_glyphs(cairo_t*, const char*, int, const cairo_glyph_t*, int, const cairo_text_cluster_t*,
                                   int, cairo_text_cluster_flags_t);

// Fonts.

FT_Error __wrap_FT_Init_FreeType(FT_Library* library) {
  FT_Error e = __real_FT_Init_FreeType(library);
  if (e == 0) Op_Of(FT_INIT, New_Id(*library));
  return e;
}

FT_Error __wrap_FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face) {
  FT_Error e = __real_FT_New_Face(library, path, index, face);
  if (e == 0) {
    int lib = Id_Of(library);
    if (lib < 0) Fault("FT_New_Face on a library not recorded");
    Op_Of(FT_NEW_FACE, New_Id(*face));
    Put(static_cast<std::uint16_t>(lib));
    Put(static_cast<std::int32_t>(index));
    Put_Str(path, std::strlen(path));
  }
  return e;
}

// The renderer opens its font files through a reading stream: recorded as the face of the file
// (its first face), which the player opens by path.
FT_Face __wrap_QWT_Open_Font_File(FT_Library library, const char* path) {
  FT_Face face = __real_QWT_Open_Font_File(library, path);
  if (face != nullptr) {
    int lib = Id_Of(library);
    if (lib < 0) Fault("font file opened on a library not recorded");
    Op_Of(FT_NEW_FACE, New_Id(face));
    Put(static_cast<std::uint16_t>(lib));
    Put(static_cast<std::int32_t>(0));
    Put_Str(path, std::strlen(path));
  }
  return face;
}

cairo_font_face_t* __wrap_cairo_ft_font_face_create_for_ft_face(FT_Face face, int load_flags) {
  cairo_font_face_t* f = __real_cairo_ft_font_face_create_for_ft_face(face, load_flags);
  int ft = Id_Of(face);
  if (ft < 0) Fault("font face of a FreeType face not recorded");
  Op_Of(FT_FONT_FACE_CREATE, New_Id(f));
  Put(static_cast<std::uint16_t>(ft));
  Put(static_cast<std::int32_t>(load_flags));
  return f;
}

cairo_font_face_t* __wrap_cairo_toy_font_face_create(const char* family, cairo_font_slant_t slant,
                                                     cairo_font_weight_t weight) {
  cairo_font_face_t* f = __real_cairo_toy_font_face_create(family, slant, weight);
  Op_Of(TOY_FONT_FACE_CREATE, New_Id(f));
  Put(static_cast<std::int32_t>(slant));
  Put(static_cast<std::int32_t>(weight));
  Put_Str(family, std::strlen(family));
  return f;
}

cairo_font_options_t* __wrap_cairo_font_options_create(void) {
  cairo_font_options_t* o = __real_cairo_font_options_create();
  Op_Of(FONT_OPTIONS_CREATE, New_Id(o));
  recorded_options.push_back(o);
  return o;
}

#define OPTION_SETTER(name, type, op)                          \
  void __wrap_cairo_font_options_set_##name(cairo_font_options_t* o, type v) { \
    __real_cairo_font_options_set_##name(o, v);                \
    int id = Id_Of(o);                                         \
    if (id < 0) Fault("font options not recorded");            \
    Op_Of(op, static_cast<std::uint16_t>(id));                 \
    Put(static_cast<std::int32_t>(v));                         \
  }
OPTION_SETTER(antialias, cairo_antialias_t, FONT_OPTIONS_SET_ANTIALIAS)
OPTION_SETTER(hint_metrics, cairo_hint_metrics_t, FONT_OPTIONS_SET_HINT_METRICS)
OPTION_SETTER(hint_style, cairo_hint_style_t, FONT_OPTIONS_SET_HINT_STYLE)
#undef OPTION_SETTER

// Surfaces.

cairo_surface_t* Record_Pdf_Surface(cairo_surface_t* s, double width, double height) {
  if (recording) {
    Op_Of(PDF_SURFACE_CREATE, New_Id(s));
    Put(width);
    Put(height);
  }
  return s;
}

cairo_surface_t* __wrap_cairo_pdf_surface_create(const char* path, double width, double height) {
  return Record_Pdf_Surface(__real_cairo_pdf_surface_create(path, width, height), width, height);
}

// The renderer writes its PDF through a stream (to a temporary name it renames at the end): the
// player makes the same surface onto its file.
cairo_surface_t* __wrap_cairo_pdf_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                            double height) {
  return Record_Pdf_Surface(__real_cairo_pdf_surface_create_for_stream(write, closure, width, height), width, height);
}

void __wrap_cairo_pdf_surface_set_metadata(cairo_surface_t* s, cairo_pdf_metadata_t metadata, const char* value) {
  if (int id = Id_Of(s); id >= 0) {
    Op_Of(PDF_SET_METADATA, static_cast<std::uint16_t>(id));
    Put(static_cast<std::int32_t>(metadata));
    Put_Str(value, std::strlen(value));
  }
  __real_cairo_pdf_surface_set_metadata(s, metadata, value);
}

int __wrap_cairo_pdf_surface_add_outline(cairo_surface_t* s, int parent, const char* utf8, const char* link,
                                         cairo_pdf_outline_flags_t flags) {
  if (int id = Id_Of(s); id >= 0) {
    Op_Of(PDF_ADD_OUTLINE, static_cast<std::uint16_t>(id));
    Put(static_cast<std::int32_t>(parent));
    Put(static_cast<std::int32_t>(flags));
    Put_Str(utf8, std::strlen(utf8));
    Put_Str(link, std::strlen(link));
  }
  return __real_cairo_pdf_surface_add_outline(s, parent, utf8, link, flags);
}

void __wrap_cairo_surface_flush(cairo_surface_t* s) {
  if (int id = Id_Of(s); id >= 0) Op_Of(SURFACE_FLUSH, static_cast<std::uint16_t>(id));
  __real_cairo_surface_flush(s);
}
void __wrap_cairo_surface_finish(cairo_surface_t* s) {
  if (int id = Id_Of(s); id >= 0) Op_Of(SURFACE_FINISH, static_cast<std::uint16_t>(id));
  __real_cairo_surface_finish(s);
}
void __wrap_cairo_surface_destroy(cairo_surface_t* s) {
  if (int id = Id_Of(s); id >= 0) {
    Op_Of(SURFACE_DESTROY, static_cast<std::uint16_t>(id));
    Forget(s);
  }
  __real_cairo_surface_destroy(s);
}

// Contexts: recorded when their surface is.

cairo_t* __wrap_cairo_create(cairo_surface_t* s) {
  cairo_t* cr = __real_cairo_create(s);
  if (int id = Id_Of(s); id >= 0) {
    Op_Of(CREATE, New_Id(cr));
    Put(static_cast<std::uint16_t>(id));
  }
  return cr;
}
void __wrap_cairo_destroy(cairo_t* cr) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(DESTROY, static_cast<std::uint16_t>(id));
    Forget(cr);
  }
  __real_cairo_destroy(cr);
}

#define CR_CALL(name, op)                                                               \
  void __wrap_cairo_##name(cairo_t* cr) {                                               \
    if (int id = Id_Of(cr); id >= 0) Op_Of(op, static_cast<std::uint16_t>(id));         \
    __real_cairo_##name(cr);                                                            \
  }
CR_CALL(save, SAVE)
CR_CALL(restore, RESTORE)
CR_CALL(show_page, SHOW_PAGE)
CR_CALL(identity_matrix, IDENTITY_MATRIX)
CR_CALL(new_path, NEW_PATH)
CR_CALL(close_path, CLOSE_PATH)
CR_CALL(stroke, STROKE)
CR_CALL(fill, FILL)
CR_CALL(clip, CLIP)
CR_CALL(paint, PAINT)
#undef CR_CALL

#define CR_CALL_2(name, op)                                                             \
  void __wrap_cairo_##name(cairo_t* cr, double a, double b) {                           \
    if (int id = Id_Of(cr); id >= 0) {                                                  \
      Op_Of(op, static_cast<std::uint16_t>(id));                                        \
      Put(a);                                                                           \
      Put(b);                                                                           \
    }                                                                                   \
    __real_cairo_##name(cr, a, b);                                                      \
  }
CR_CALL_2(translate, TRANSLATE)
CR_CALL_2(scale, SCALE)
CR_CALL_2(move_to, MOVE_TO)
CR_CALL_2(line_to, LINE_TO)
#undef CR_CALL_2

// A call of one value (a double, or an enumeration written as i32).
#define CR_CALL_1(name, type, stored, op)                                               \
  void __wrap_cairo_##name(cairo_t* cr, type v) {                                       \
    if (int id = Id_Of(cr); id >= 0) {                                                  \
      Op_Of(op, static_cast<std::uint16_t>(id));                                        \
      Put(static_cast<stored>(v));                                                      \
    }                                                                                   \
    __real_cairo_##name(cr, v);                                                         \
  }
CR_CALL_1(rotate, double, double, ROTATE)
CR_CALL_1(set_line_width, double, double, SET_LINE_WIDTH)
CR_CALL_1(set_font_size, double, double, SET_FONT_SIZE)
CR_CALL_1(set_operator, cairo_operator_t, std::int32_t, SET_OPERATOR)
CR_CALL_1(set_line_cap, cairo_line_cap_t, std::int32_t, SET_LINE_CAP)
CR_CALL_1(set_line_join, cairo_line_join_t, std::int32_t, SET_LINE_JOIN)
#undef CR_CALL_1

void __wrap_cairo_set_source_rgb(cairo_t* cr, double r, double g, double b) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(SET_SOURCE_RGB, static_cast<std::uint16_t>(id));
    Put(r);
    Put(g);
    Put(b);
  }
  __real_cairo_set_source_rgb(cr, r, g, b);
}

void __wrap_cairo_set_source_surface(cairo_t* cr, cairo_surface_t* s, double x, double y) {
  if (Id_Of(cr) >= 0) Fault("a surface as source of a recorded page");
  __real_cairo_set_source_surface(cr, s, x, y);
}

void __wrap_cairo_rectangle(cairo_t* cr, double x, double y, double w, double h) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(RECTANGLE, static_cast<std::uint16_t>(id));
    Put(x);
    Put(y);
    Put(w);
    Put(h);
  }
  __real_cairo_rectangle(cr, x, y, w, h);
}

void __wrap_cairo_set_dash(cairo_t* cr, const double* dashes, int n, double offset) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(SET_DASH, static_cast<std::uint16_t>(id));
    Put(offset);
    Put_Array(dashes, n > 0 ? std::size_t(n) : 0);
  }
  __real_cairo_set_dash(cr, dashes, n, offset);
}

void __wrap_cairo_set_font_face(cairo_t* cr, cairo_font_face_t* face) {
  if (int id = Id_Of(cr); id >= 0) {
    int f = face == nullptr ? Op_No_Id : Id_Of(face);
    if (f < 0) Fault("a font face not recorded");
    Op_Of(SET_FONT_FACE, static_cast<std::uint16_t>(id));
    Put(static_cast<std::uint16_t>(f));
  }
  __real_cairo_set_font_face(cr, face);
}

void __wrap_cairo_set_font_options(cairo_t* cr, const cairo_font_options_t* o) {
  if (int id = Id_Of(cr); id >= 0) {
    int f = Id_Of(o);
    if (f < 0) Fault("font options not recorded");
    Op_Of(SET_FONT_OPTIONS, static_cast<std::uint16_t>(id));
    Put(static_cast<std::uint16_t>(f));
  }
  __real_cairo_set_font_options(cr, o);
}

}  // extern "C"

namespace {

// The scaled font of a recorded context, defined in the stream when first met: cairo keeps one
// scaled font per face, matrices and options, so the player's cairo_scaled_font_create gives the
// font the renderer's context had selected. The options are found among the recorded ones (or
// none) as those that, merged over the surface's, give the font's.
struct Scaled_Def {
  std::uint16_t id;
  cairo_matrix_t font_matrix, ctm;
};
std::unordered_map<const cairo_scaled_font_t*, Scaled_Def> scaled_fonts;

bool Same(const cairo_matrix_t& a, const cairo_matrix_t& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::uint16_t Scaled_Font_Id(cairo_t* cr, std::uint16_t cr_id, const cairo_scaled_font_t* c_sf) {
  auto* sf = const_cast<cairo_scaled_font_t*>(c_sf);
  cairo_matrix_t fm, ctm;
  cairo_scaled_font_get_font_matrix(sf, &fm);
  cairo_scaled_font_get_ctm(sf, &ctm);
  auto known = scaled_fonts.find(sf);
  if (known != scaled_fonts.end() && Same(known->second.font_matrix, fm) && Same(known->second.ctm, ctm))
    return known->second.id;
  cairo_font_face_t* face = cairo_scaled_font_get_font_face(sf);
  const int face_id = Id_Of(face);
  if (face_id < 0) Fault("a scaled font of a face not recorded");
  cairo_font_options_t* of_font = __real_cairo_font_options_create();
  cairo_scaled_font_get_font_options(sf, of_font);
  int options_id = -1;
  cairo_font_options_t* merged = __real_cairo_font_options_create();
  for (std::size_t k = 0; k <= recorded_options.size() && options_id < 0; ++k) {
    cairo_surface_get_font_options(cairo_get_target(cr), merged);
    if (k < recorded_options.size()) cairo_font_options_merge(merged, recorded_options[k]);
    if (!cairo_font_options_equal(merged, of_font)) continue;
    options_id = k < recorded_options.size() ? Id_Of(recorded_options[k]) : Op_No_Id;
    cairo_scaled_font_t* again = cairo_scaled_font_create(face, &fm, &ctm, merged);
    if (again != sf) Fault("a scaled font that cairo_scaled_font_create does not give again");
    cairo_scaled_font_destroy(again);
  }
  cairo_font_options_destroy(merged);
  cairo_font_options_destroy(of_font);
  if (options_id < 0) Fault("a scaled font with font options not recorded");
  const std::uint16_t id = New_Id(sf);
  scaled_fonts[sf] = {id, fm, ctm};
  Op_Of(SCALED_FONT_CREATE, id);
  Put(cr_id);
  Put(static_cast<std::uint16_t>(face_id));
  Put(static_cast<std::uint16_t>(options_id));
  for (const cairo_matrix_t* m : {&fm, &ctm})
    for (double v : {m->xx, m->yx, m->xy, m->yy, m->x0, m->y0}) Put(v);
  return id;
}

}  // namespace

extern "C" {

void __wrap_cairo_set_scaled_font(cairo_t* cr, const cairo_scaled_font_t* sf) {
  if (int id = Id_Of(cr); id >= 0) {
    std::uint16_t font = Scaled_Font_Id(cr, static_cast<std::uint16_t>(id), sf);
    Op_Of(SET_SCALED_FONT, static_cast<std::uint16_t>(id));
    Put(font);
  }
  __real_cairo_set_scaled_font(cr, sf);
}

void __wrap_cairo_show_text(cairo_t* cr, const char* utf8) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(SHOW_TEXT, static_cast<std::uint16_t>(id));
    Put_Str(utf8, std::strlen(utf8));
  }
  __real_cairo_show_text(cr, utf8);
}

void __wrap_cairo_show_text_glyphs(cairo_t* cr, const char* utf8, int utf8_len, const cairo_glyph_t* glyphs,
                                   int num_glyphs, const cairo_text_cluster_t* clusters, int num_clusters,
                                   cairo_text_cluster_flags_t flags) {
  if (int id = Id_Of(cr); id >= 0) {
    Op_Of(SHOW_TEXT_GLYPHS, static_cast<std::uint16_t>(id));
    Put(static_cast<std::int32_t>(flags));
    Put_Str(utf8, utf8_len < 0 ? std::strlen(utf8) : std::size_t(utf8_len));
    Put_Array(glyphs, num_glyphs > 0 ? std::size_t(num_glyphs) : 0);
    Put_Array(clusters, num_clusters > 0 ? std::size_t(num_clusters) : 0);
  }
  __real_cairo_show_text_glyphs(cr, utf8, utf8_len, glyphs, num_glyphs, clusters, num_clusters, flags);
}

}  // extern "C"

int main(int argc, char** argv) {
  const bool png = argc == 4 && std::strcmp(argv[2], "--png") == 0;
  if (argc != 2 && !png) {
    std::fprintf(stderr, "usage: record_pages OPS [--png DIR]\n");
    return 2;
  }
  const std::string ops = argv[1], report = ops + ".ZEV", pdf = ops + ".pdf";
  // The report is made first (its length is found by rendering): nothing of that is recorded
  // but the fonts it loads.
  if (!(std::ofstream(report, std::ios::binary) << bench::Report_40())) {
    std::fprintf(stderr, "record_pages: cannot write %s\n", report.c_str());
    return 2;
  }
  ZevRenderOptions options;
  if (png) {
    options.png_dir = argv[3];
    options.png_dpi = 72;
  }
  ZevRenderResult result;
  recording = true;
  const int rc = Render_Zev_File(report.c_str(), pdf.c_str(), options, &result);
  recording = false;
  Put(END_OF_OPS);
  if (rc != ZEV_RENDER_OK) {
    std::fprintf(stderr, "record_pages: %s\n", result.error.c_str());
    return 2;
  }
  if (!first_fault.empty()) {
    std::fprintf(stderr, "record_pages: cannot record the drawing: %s\n", first_fault.c_str());
    return 1;
  }
  std::FILE* f = std::fopen(ops.c_str(), "wb");
  bool written = f != nullptr && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (f != nullptr && std::fclose(f) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "record_pages: cannot write %s\n", ops.c_str());
    return 2;
  }
  std::printf("%s: %d page(s), %zu bytes of drawing calls\n", ops.c_str(), result.pages, out.size());
  return 0;
}
