// The floor of a cairo program's start: links cairo (with its PDF surface and FreeType fonts,
// as zev2pdf does) and returns at once.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

int main(int argc, char**) {
  if (argc > 99) {  // never taken: keeps the surfaces linked
    cairo_surface_t* s = cairo_pdf_surface_create(nullptr, 1, 1);
    cairo_ft_font_face_create_for_ft_face(nullptr, 0);
    cairo_surface_destroy(s);
  }
  return 0;
}
