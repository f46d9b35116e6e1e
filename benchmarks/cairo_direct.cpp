// cairo_direct OPS PDF: the floor of zev2pdf's work, the same pages drawn directly with cairo.
// It makes the cairo calls of an op stream written by record_pages (cairo_ops.h), in their
// order, onto a PDF surface at PDF: the fonts loaded with FreeType from the same files, the same
// font options, glyph runs, paths, strokes, fills, clips, outline and metadata. Nothing is laid
// out or parsed: the positions are in the stream. It links cairo and FreeType only, as
// cairo_only does, and sets up its heap as zev2pdf does (qwt/process_heap.cpp built in).
//
// cairo_direct OPS --compare DIR: draws the pages onto images at 72 dpi instead and compares
// each, pixel for pixel, with DIR/page_NNN.png, the renderer's own drawing of the page (written
// by record_pages --png DIR); names the pages that differ. Exit code 0 when all are the same.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "cairo_ops.h"
#include "qwt/process_heap.h"

using namespace cairo_ops;

namespace {

// Indexed by a uint16 id, so its 65536 slots cover every id the stream can hold. Contexts,
// surfaces, faces, options, scaled fonts and FreeType handles share the array and each op casts
// its slot back to its own type. As a static it starts all null, so an id the stream never created
// yields nullptr.
void* obj[Op_No_Id + 1];  // the stream's objects by id

// The op stream read in place.
struct In {
  // The stream's start: array alignment and the byte offsets in error messages are measured from
  // it.
  const unsigned char* base;
  // The read cursor; each reader moves it past what it read, so ops must be read in exactly their
  // written order.
  const unsigned char* p;
  template <class T>
  T Get() {
    T v;
    // memcpy lets a value sit at any byte, since the stream packs values without padding (only
    // arrays are aligned).
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
  double F() { return Get<double>(); }
  std::int32_t I() { return Get<std::int32_t>(); }
  std::uint16_t Id() { return Get<std::uint16_t>(); }
  // A string (NUL-terminated in the stream); its length goes to *n when asked for.
  const char* Str(std::uint32_t* n = nullptr) {
    const auto length = Get<std::uint32_t>();
    const char* s = reinterpret_cast<const char*>(p);
    // Skips the bytes and the NUL: for "abc" the u32 3 is followed by 4 more bytes, 8 in all.
    p += length + 1;
    if (n != nullptr) *n = length;
    return s;
  }
  template <class T>
  const T* Array(std::uint32_t* n) {
    *n = Get<std::uint32_t>();
    while ((p - base) % alignof(T) != 0) ++p;
    // The padding is counted from base, and the mapping's start is page-aligned, so the pointer
    // handed to cairo is aligned too. For doubles, a count ending at offset 13 moves p on to 16.
    const T* a = reinterpret_cast<const T*>(p);
    p += *n * sizeof(T);
    return a;
  }
  cairo_t* Cr() { return static_cast<cairo_t*>(obj[Id()]); }
  cairo_matrix_t Matrix() {
    cairo_matrix_t m;
    // The comma operator reads the six doubles left to right, in cairo_matrix_t's order xx, yx,
    // xy, yy, x0, y0.
    m.xx = F(), m.yx = F(), m.xy = F(), m.yy = F(), m.x0 = F(), m.y0 = F();
    return m;
  }
};

// --compare: the page drawn so far against the renderer's picture of it; false when they differ.
bool Same_As_Picture(cairo_surface_t* page, const std::string& dir, int number) {
  char name[32];
  // Three digits at least, so page 7 gives "/page_007.png".
  std::snprintf(name, sizeof name, "/page_%03d.png", number);
  // On a missing or bad file cairo returns an error surface rather than null, so the status check
  // below catches it and the destroy at the end is still valid.
  cairo_surface_t* picture = cairo_image_surface_create_from_png((dir + name).c_str());
  bool same = false;
  // Flushes pending drawing so the pixel data read directly below is complete.
  cairo_surface_flush(page);
  const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "page %d: no picture %s%s\n", number, dir.c_str(), name);
  } else if (cairo_image_surface_get_width(picture) != w || cairo_image_surface_get_height(picture) != h) {
    std::fprintf(stderr, "page %d: picture of another size\n", number);
  } else {
    long differing = 0;
    int first_x = 0, first_y = 0;
    for (int y = 0; y < h; ++y) {
      // Each row starts at y times the stride, which may be larger than width times 4.
      const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(page) + y * cairo_image_surface_get_stride(page));
      const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture));
      for (int x = 0; x < w; ++x)
        if ((a[x] ^ b[x]) & 0xFFFFFF) {
          if (differing++ == 0) first_x = x, first_y = y;
        }
    }
    same = differing == 0;
    if (!same) std::fprintf(stderr, "page %d differs: %ld pixels, the first at (%d, %d)\n", number, differing, first_x, first_y);
  }
  cairo_surface_destroy(picture);
  return same;
}

// A white page.
void Clear(cairo_surface_t* page) {
  // A new image surface is all zero, which RGB24 shows as black, so pages are painted white before
  // drawing, as a PDF page starts.
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
}

// The calls on a context with one, two or four numbers, read in their order.
template <void (*Call)(cairo_t*, double)>
void With_1(In& in) {
  cairo_t* cr = in.Cr();
  Call(cr, in.F());
}
template <void (*Call)(cairo_t*, double, double)>
void With_2(In& in) {
  cairo_t* cr = in.Cr();
  // Separate declarators are evaluated in order; passing in.F() twice as call arguments would
  // leave their order unspecified.
  double a = in.F(), b = in.F();
  Call(cr, a, b);
}
template <void (*Call)(cairo_t*, double, double, double)>
void With_3(In& in) {
  cairo_t* cr = in.Cr();
  double a = in.F(), b = in.F(), c = in.F();
  Call(cr, a, b, c);
}
template <void (*Call)(cairo_t*, double, double, double, double)>
void With_4(In& in) {
  cairo_t* cr = in.Cr();
  double a = in.F(), b = in.F(), c = in.F(), d = in.F();
  Call(cr, a, b, c, d);
}

// A call with one enumeration (written as i32) on a context, or on font options.
template <class E, void (*Call)(cairo_t*, E)>
void With_Enum(In& in) {
  cairo_t* cr = in.Cr();
  // The i32 from the stream is converted straight to cairo's enumeration.
  Call(cr, E(in.I()));
}
template <class E, void (*Call)(cairo_font_options_t*, E)>
void Option(In& in) {
  auto* o = static_cast<cairo_font_options_t*>(obj[in.Id()]);
  Call(o, E(in.I()));
}

}  // namespace

int main(int argc, char** argv) {
  // Compare mode needs exactly three arguments with "--compare" second; any other count besides
  // two is a usage error with exit code 2.
  const bool compare = argc == 4 && std::strcmp(argv[2], "--compare") == 0;
  if (argc != 3 && !compare) {
    std::fprintf(stderr, "usage: cairo_direct OPS PDF | cairo_direct OPS --compare DIR\n");
    return 2;
  }
  // The heap of zev2pdf: cairo's PDF surface allocates and frees blocks of a few hundred kB per
  // page, which are kept in the heap instead of mapped and faulted in anew each time.
  QWT_Prepare_Process_Heap();
  const int fd = ::open(argv[1], O_RDONLY);
  struct stat st {};
  // A file shorter than the magic bytes is rejected before it is mapped.
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof Magic)) {
    std::fprintf(stderr, "cairo_direct: cannot read %s\n", argv[1]);
    return 2;
  }
  // MAP_POPULATE faults the whole file in now, so replay time holds no page faults. The mapping
  // stays valid after the descriptor is closed.
  void* map = ::mmap(nullptr, st.st_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  ::close(fd);
  // The stream must start with the magic bytes and its last byte must be END_OF_OPS.
  if (map == MAP_FAILED || std::memcmp(map, Magic, sizeof Magic) != 0 ||
      static_cast<const unsigned char*>(map)[st.st_size - 1] != END_OF_OPS) {
    std::fprintf(stderr, "cairo_direct: %s is no op stream\n", argv[1]);
    return 2;
  }
  const std::string dir = compare ? argv[3] : "";
  int pages = 0, differing = 0;
  // Keeps the first failing status seen when a surface is finished; in PDF mode that is when the
  // file is written.
  cairo_status_t status = CAIRO_STATUS_SUCCESS;

  // Reading starts just past the magic bytes.
  In in{static_cast<const unsigned char*>(map), static_cast<const unsigned char*>(map) + sizeof Magic};
  const unsigned char* const end = in.base + st.st_size;
  for (bool more = true; more;) {
    // Checked only before each op's code byte.
    if (in.p >= end) {
      std::fprintf(stderr, "cairo_direct: %s ends inside an op\n", argv[1]);
      return 2;
    }
    // Op is a uint8_t, so this reads exactly one byte.
    switch (in.Get<Op>()) {
      case FT_INIT: {
        std::uint16_t id = in.Id();
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Stored under the stream's id so later FT_NEW_FACE ops find the library.
        obj[id] = library;
        break;
      }
      case FT_NEW_FACE: {
        std::uint16_t id = in.Id(), library = in.Id();
        std::int32_t index = in.I();
        const char* path = in.Str();
        FT_Face face = nullptr;
        if (FT_New_Face(static_cast<FT_Library>(obj[library]), path, index, &face) != 0)
          std::fprintf(stderr, "cairo_direct: cannot load %s\n", path);
        // A face that failed to load is stored as nullptr.
        obj[id] = face;
        break;
      }
      case FT_FONT_FACE_CREATE: {
        std::uint16_t id = in.Id(), face = in.Id();
        // Only the load flags are read inside the call; the face id was read above, so the stream
        // order holds.
        obj[id] = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(obj[face]), in.I());
        break;
      }
      case TOY_FONT_FACE_CREATE: {
        std::uint16_t id = in.Id();
        auto slant = cairo_font_slant_t(in.I());
        auto weight = cairo_font_weight_t(in.I());
        // Slant and weight come first in the stream, so they are read into locals before the
        // family string.
        obj[id] = cairo_toy_font_face_create(in.Str(), slant, weight);
        break;
      }
      case FONT_OPTIONS_CREATE: obj[in.Id()] = cairo_font_options_create(); break;
      case FONT_OPTIONS_SET_ANTIALIAS: Option<cairo_antialias_t, cairo_font_options_set_antialias>(in); break;
      case FONT_OPTIONS_SET_HINT_METRICS: Option<cairo_hint_metrics_t, cairo_font_options_set_hint_metrics>(in); break;
      case FONT_OPTIONS_SET_HINT_STYLE: Option<cairo_hint_style_t, cairo_font_options_set_hint_style>(in); break;
      case SCALED_FONT_CREATE: {
        std::uint16_t id = in.Id();
        cairo_t* cr = in.Cr();
        auto* face = static_cast<cairo_font_face_t*>(obj[in.Id()]);
        std::uint16_t options = in.Id();
        // Font matrix before ctm, the order in which they were written.
        cairo_matrix_t fm = in.Matrix(), ctm = in.Matrix();
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cr), o);
        // Builds the options as a context on this surface would: the surface's options, with the
        // recorded ones merged over them when an id is given.
        if (options != Op_No_Id) cairo_font_options_merge(o, static_cast<cairo_font_options_t*>(obj[options]));
        obj[id] = cairo_scaled_font_create(face, &fm, &ctm, o);
        cairo_font_options_destroy(o);
        break;
      }
      case PDF_SURFACE_CREATE: {
        std::uint16_t id = in.Id();
        double w = in.F(), h = in.F();
        if (compare) {
          // One pixel per point (72 dpi), each side rounded up: an A4 page of 595.28 x 841.89 pt
          // gives 596 x 842 pixels.
          obj[id] = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::ceil(w)), int(std::ceil(h)));
          Clear(static_cast<cairo_surface_t*>(obj[id]));
        } else {
          obj[id] = cairo_pdf_surface_create(argv[2], w, h);
        }
        break;
      }
      case PDF_SET_METADATA: {
        auto* s = static_cast<cairo_surface_t*>(obj[in.Id()]);
        auto what = cairo_pdf_metadata_t(in.I());
        const char* value = in.Str();
        // Images have no metadata, but the arguments are still read so the cursor stays in step
        // with the stream.
        if (!compare) cairo_pdf_surface_set_metadata(s, what, value);
        break;
      }
      case PDF_ADD_OUTLINE: {
        auto* s = static_cast<cairo_surface_t*>(obj[in.Id()]);
        int parent = in.I();
        auto flags = cairo_pdf_outline_flags_t(in.I());
        const char* utf8 = in.Str();
        const char* link = in.Str();
        // The same for outlines: always read, applied only to the PDF.
        if (!compare) cairo_pdf_surface_add_outline(s, parent, utf8, link, flags);
        break;
      }
      case SURFACE_FLUSH: cairo_surface_flush(static_cast<cairo_surface_t*>(obj[in.Id()])); break;
      case SURFACE_FINISH: {
        auto* s = static_cast<cairo_surface_t*>(obj[in.Id()]);
        cairo_surface_finish(s);
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(s);
        break;
      }
      case SURFACE_DESTROY: cairo_surface_destroy(static_cast<cairo_surface_t*>(obj[in.Id()])); break;
      case CREATE: {
        std::uint16_t id = in.Id();
        obj[id] = cairo_create(static_cast<cairo_surface_t*>(obj[in.Id()]));
        break;
      }
      case DESTROY: cairo_destroy(in.Cr()); break;
      case SAVE: cairo_save(in.Cr()); break;
      case RESTORE: cairo_restore(in.Cr()); break;
      case SHOW_PAGE: {
        cairo_t* cr = in.Cr();
        ++pages;
        if (compare) {
          // Pages are numbered from 1 in the order of SHOW_PAGE ops. The image is cleared
          // afterwards so the next page starts white.
          if (!Same_As_Picture(cairo_get_target(cr), dir, pages)) ++differing;
          Clear(cairo_get_target(cr));
        } else {
          cairo_show_page(cr);
        }
        break;
      }
      case IDENTITY_MATRIX: cairo_identity_matrix(in.Cr()); break;
      case TRANSLATE: With_2<cairo_translate>(in); break;
      case SCALE: With_2<cairo_scale>(in); break;
      case ROTATE: With_1<cairo_rotate>(in); break;
      case SET_SOURCE_RGB: With_3<cairo_set_source_rgb>(in); break;
      case SET_OPERATOR: With_Enum<cairo_operator_t, cairo_set_operator>(in); break;
      case SET_LINE_WIDTH: With_1<cairo_set_line_width>(in); break;
      case SET_LINE_CAP: With_Enum<cairo_line_cap_t, cairo_set_line_cap>(in); break;
      case SET_LINE_JOIN: With_Enum<cairo_line_join_t, cairo_set_line_join>(in); break;
      case SET_DASH: {
        cairo_t* cr = in.Cr();
        double offset = in.F();
        std::uint32_t n = 0;
        const double* dashes = in.Array<double>(&n);
        // With n zero a null array is passed, which turns dashing off.
        cairo_set_dash(cr, n ? dashes : nullptr, int(n), offset);
        break;
      }
      case NEW_PATH: cairo_new_path(in.Cr()); break;
      case MOVE_TO: With_2<cairo_move_to>(in); break;
      case LINE_TO: With_2<cairo_line_to>(in); break;
      case RECTANGLE: With_4<cairo_rectangle>(in); break;
      case CLOSE_PATH: cairo_close_path(in.Cr()); break;
      case STROKE: cairo_stroke(in.Cr()); break;
      case FILL: cairo_fill(in.Cr()); break;
      case CLIP: cairo_clip(in.Cr()); break;
      case PAINT: cairo_paint(in.Cr()); break;
      case SET_FONT_FACE: {
        cairo_t* cr = in.Cr();
        std::uint16_t face = in.Id();
        // Op_No_Id stands for a null face.
        cairo_set_font_face(cr, face == Op_No_Id ? nullptr : static_cast<cairo_font_face_t*>(obj[face]));
        break;
      }
      case SET_FONT_SIZE: With_1<cairo_set_font_size>(in); break;
      case SET_FONT_OPTIONS: {
        cairo_t* cr = in.Cr();
        cairo_set_font_options(cr, static_cast<cairo_font_options_t*>(obj[in.Id()]));
        break;
      }
      case SET_SCALED_FONT: {
        cairo_t* cr = in.Cr();
        cairo_set_scaled_font(cr, static_cast<cairo_scaled_font_t*>(obj[in.Id()]));
        break;
      }
      case SHOW_TEXT: {
        cairo_t* cr = in.Cr();
        cairo_show_text(cr, in.Str());
        break;
      }
      case SHOW_TEXT_GLYPHS: {
        cairo_t* cr = in.Cr();
        auto flags = cairo_text_cluster_flags_t(in.I());
        std::uint32_t utf8_len = 0, n = 0, m = 0;
        const char* utf8 = in.Str(&utf8_len);
        const cairo_glyph_t* glyphs = in.Array<cairo_glyph_t>(&n);
        const cairo_text_cluster_t* clusters = in.Array<cairo_text_cluster_t>(&m);
        // The u32 lengths from the stream are passed to cairo as int.
        cairo_show_text_glyphs(cr, utf8, int(utf8_len), glyphs, int(n), clusters, int(m), flags);
        break;
      }
      case END_OF_OPS: more = false; break;
      default:
        // The minus one points back at the op byte just read, not past it.
        std::fprintf(stderr, "cairo_direct: unknown op at byte %ld of %s\n", long(in.p - in.base - 1), argv[1]);
        return 2;
    }
  }
  if (compare) {
    char name[32];
    std::snprintf(name, sizeof name, "/page_%03d.png", pages + 1);
    // A picture numbered one past the last page drawn means the renderer drew more pages than the
    // stream holds.
    const bool more_pictures = ::access((dir + name).c_str(), F_OK) == 0;
    if (more_pictures) std::fprintf(stderr, "the renderer drew more than the %d page(s) drawn here\n", pages);
    std::printf("%d page(s) drawn, %d differ from the renderer's\n", pages, differing);
    // Succeeds only when every page matches, no picture is left over and at least one page was
    // drawn: an empty stream exits with 1.
    return differing == 0 && !more_pictures && pages > 0 ? 0 : 1;
  }
  // In PDF mode a failed finish, such as an unwritable output file, exits with 2.
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cairo_direct: cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
    return 2;
  }
  return 0;
}
