// The op stream of the renderer's drawing: record_pages writes it while the renderer draws a
// report's PDF, cairo_direct makes the same cairo calls from it. One op is one call that
// creates an object, changes drawing state or draws; the renderer's layout queries (text and
// glyph extents, glyph look-up, current point, clip extents, status) are not in it.
//
// An op is its code (one byte) and its arguments, packed in the order listed beside each code:
//   id      uint16, an object's number: contexts, surfaces, faces, font options, scaled fonts,
//           FreeType library and faces share one numbering (Op_No_Id: none)
//   f64     double;  i32 int32;  u32 uint32
//   str     u32 length, the bytes, a NUL
//   T[n]    an array of n values of T, starting at a multiple of alignof(T) from the stream's
//           start (zero bytes fill up to it), so that the player passes it to cairo in place
#pragma once

#include <cstdint>

namespace cairo_ops {

inline constexpr char Magic[8] = {'C', 'A', 'I', 'R', 'O', 'O', 'P', '1'};  // the stream's first bytes
inline constexpr std::uint16_t Op_No_Id = 0xFFFF;

enum Op : std::uint8_t {
  // Fonts: FreeType faces from their files, and cairo's faces and options over them.
  FT_INIT = 1,            // id library
  FT_NEW_FACE,            // id face, id library, i32 face_index, str path
  FT_FONT_FACE_CREATE,    // id font_face, id ft_face, i32 load_flags
  TOY_FONT_FACE_CREATE,   // id font_face, i32 slant, i32 weight, str family
  FONT_OPTIONS_CREATE,    // id options
  FONT_OPTIONS_SET_ANTIALIAS,     // id options, i32
  FONT_OPTIONS_SET_HINT_METRICS,  // id options, i32
  FONT_OPTIONS_SET_HINT_STYLE,    // id options, i32
  // The scaled font a context of the surface of `cr` selects from the face, the font matrix,
  // the matrix of the context (translation cleared) and the options (merged over the surface's).
  SCALED_FONT_CREATE,     // id scaled_font, id cr, id font_face, id options, f64 font_matrix[6], f64 ctm[6]
  // Surfaces: the PDF is written to the player's output file.
  PDF_SURFACE_CREATE,     // id surface, f64 width, f64 height
  PDF_SET_METADATA,       // id surface, i32 metadata, str value
  PDF_ADD_OUTLINE,        // id surface, i32 parent, i32 flags, str utf8, str link
  SURFACE_FLUSH,          // id surface
  SURFACE_FINISH,         // id surface
  SURFACE_DESTROY,        // id surface
  // Contexts.
  CREATE,                 // id cr, id surface
  DESTROY,                // id cr
  SAVE,                   // id cr
  RESTORE,                // id cr
  SHOW_PAGE,              // id cr
  IDENTITY_MATRIX,        // id cr
  TRANSLATE,              // id cr, f64 tx, f64 ty
  SCALE,                  // id cr, f64 sx, f64 sy
  ROTATE,                 // id cr, f64 angle
  SET_SOURCE_RGB,         // id cr, f64 red, f64 green, f64 blue
  SET_OPERATOR,           // id cr, i32
  SET_LINE_WIDTH,         // id cr, f64
  SET_LINE_CAP,           // id cr, i32
  SET_LINE_JOIN,          // id cr, i32
  SET_DASH,               // id cr, f64 offset, u32 n, f64[n]
  NEW_PATH,               // id cr
  MOVE_TO,                // id cr, f64 x, f64 y
  LINE_TO,                // id cr, f64 x, f64 y
  RECTANGLE,              // id cr, f64 x, f64 y, f64 width, f64 height
  CLOSE_PATH,             // id cr
  STROKE,                 // id cr
  FILL,                   // id cr
  CLIP,                   // id cr
  PAINT,                  // id cr
  SET_FONT_FACE,          // id cr, id font_face
  SET_FONT_SIZE,          // id cr, f64
  SET_FONT_OPTIONS,       // id cr, id options
  SET_SCALED_FONT,        // id cr, id scaled_font
  SHOW_TEXT,              // id cr, str utf8
  // cluster_flags, the UTF-8, the glyphs (cairo_glyph_t) and the clusters (cairo_text_cluster_t).
  SHOW_TEXT_GLYPHS,       // id cr, i32 cluster_flags, str utf8, u32 n, glyphs[n], u32 m, clusters[m]
  END_OF_OPS,             // the stream's last op
};

}  // namespace cairo_ops
