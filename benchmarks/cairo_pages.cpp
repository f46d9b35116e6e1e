// cairo_pages SCRIPT PDF: the floor of zev2pdf. Replays pages recorded with cairo's script
// surface (the drawing calls of the renderer, one show-page per page) onto a PDF with cairo
// alone: no mark-up to read and nothing to lay out. Exit code 0 when the PDF was written.
#include <cairo-pdf.h>
#include <cairo-script-interpreter.h>
#include <cairo.h>

#include <cstdio>

namespace {

cairo_surface_t* Pdf_Surface(void* path, cairo_content_t, double width, double height, long) {
  return cairo_pdf_surface_create(static_cast<const char*>(path), width, height);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cairo_pages SCRIPT PDF\n");
    return 2;
  }
  cairo_script_interpreter_t* csi = cairo_script_interpreter_create();
  cairo_script_interpreter_hooks_t hooks{};
  hooks.closure = argv[2];
  hooks.surface_create = Pdf_Surface;
  cairo_script_interpreter_install_hooks(csi, &hooks);
  cairo_status_t ran = cairo_script_interpreter_run(csi, argv[1]);
  cairo_status_t finished = cairo_script_interpreter_finish(csi);
  cairo_script_interpreter_destroy(csi);
  return ran == CAIRO_STATUS_SUCCESS && finished == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
