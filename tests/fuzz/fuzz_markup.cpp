// Fuzz target of the report mark-up: the recovering reader (Parse_Zev_Text_Recovering) and the
// renderer's layout and drawing of whatever it read (Render_Zev_Blocks), onto pages that are
// recorded and dropped. Numbers of any size stand in the drawing commands, the layout lines and
// the parameter blocks of running text.
#include <cairo.h>

#include "fuzz_round_trip.h"
#include "zev/markup_reader.h"
#include "zev/render_page.h"
#include "zev/report_renderer.h"

namespace {

// Each page drawn on its own recording surface, freed at its end.
struct Dropped_Pages : ZevPageTarget {
  cairo_surface_t* page = nullptr;
  cairo_t* cr = nullptr;
  cairo_t* Begin_Page(int) override {
    End_Page();
    cairo_rectangle_t size{0, 0, zev_page::Width, zev_page::Height};
    page = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &size);
    cr = cairo_create(page);
    return cr;
  }
  void End_Page() override {
    if (cr != nullptr) cairo_destroy(cr);
    if (page != nullptr) cairo_surface_destroy(page);
    cr = nullptr;
    page = nullptr;
  }
  ~Dropped_Pages() override { End_Page(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  ZevDocument doc;
  Parse_Zev_Text_Recovering(std::string_view(reinterpret_cast<const char*>(data), size), &doc);
  Dropped_Pages pages;
  std::vector<ZevFault> faults;
  Render_Zev_Blocks(doc, &pages, &faults);
  return 0;
}
