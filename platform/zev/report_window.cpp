// The report's pages in the library's window: rendered as PNG pages into a scratch folder,
// loaded as they come into view (a few kept), drawn one to one into the frame buffer.
#include "zev/report_window.h"

#include <cairo.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "qwt/message_log.h"
#include "qwt/screen.h"
#include "qwt/window.h"
#include "zev/render_page.h"
#include "zev/report_renderer.h"

namespace {

constexpr double Screen_Dpi = 96;  // the usual screen resolution
constexpr int Side = 20;           // room left and right of a page
constexpr std::uint32_t Ground = 0x808080;
constexpr int Kept_Pages = 4;      // loaded pages kept at once

namespace fs = std::filesystem;

// A scratch folder for the PNG pages, removed with its contents at the end of the view.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    const char* temp = std::getenv("TEMP");
    std::error_code ec;
    fs::path base = (temp != nullptr && *temp != '\0') ? fs::path(temp) : fs::temp_directory_path(ec);
    std::string pattern = (base / "kw_zevview_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

struct PageCache {
  std::string dir;
  std::map<int, cairo_surface_t*> loaded;  // page number -> picture
  int clock = 0;
  std::map<int, int> used;
  ~PageCache() {
    for (auto& [n, s] : loaded) cairo_surface_destroy(s);
  }
  // The picture of page n (from 1), or null when it cannot be read.
  cairo_surface_t* Get(int n) {
    used[n] = ++clock;
    if (auto it = loaded.find(n); it != loaded.end()) return it->second;
    char name[32];
    std::snprintf(name, sizeof name, "/page_%03d.png", n);
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    if (static_cast<int>(loaded.size()) >= Kept_Pages) {  // forget the page used longest ago
      int oldest = loaded.begin()->first;
      for (auto& [k, v] : loaded)
        if (used[k] < used[oldest]) oldest = k;
      cairo_surface_destroy(loaded[oldest]);
      loaded.erase(oldest);
    }
    loaded[n] = s;
    return s;
  }
};

void Draw_View(const ZevWindowLayout& L, PageCache& cache, int pages, int scroll) {
  auto* target = static_cast<cairo_surface_t*>(QWT_Target_Surface());
  if (target == nullptr) return;
  cairo_t* cr = cairo_create(target);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, ((Ground >> 16) & 0xFF) / 255.0, ((Ground >> 8) & 0xFF) / 255.0, (Ground & 0xFF) / 255.0);
  cairo_paint(cr);
  for (int n = 1; n <= pages; ++n) {
    int y = L.top + (n - 1) * (L.page_h + L.gap) - scroll;
    if (y + L.page_h <= 0 || y >= NPIXEL_Y) continue;
    cairo_surface_t* page = cache.Get(n);
    if (page == nullptr) continue;
    // Whole pixels and no scaling: the screen shows the PNG page's pixels as they are.
    cairo_set_source_surface(cr, page, L.page_x, y);
    cairo_rectangle(cr, L.page_x, y, cairo_image_surface_get_width(page), cairo_image_surface_get_height(page));
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
  QWT_Window_Present();
}

}  // namespace

ZevWindowLayout Zev_Window_Layout() {
  ZevWindowLayout L;
  const double a4_inches = 21.0 / 2.54;
  L.dpi = std::min(Screen_Dpi, std::max(10.0, (NPIXEL_X - 2 * Side) / a4_inches));
  // The renderer's PNG page size at that resolution.
  L.page_w = static_cast<int>(std::ceil(zev_page::Width * L.dpi / 72.0));
  L.page_h = static_cast<int>(std::ceil(zev_page::Height * L.dpi / 72.0));
  L.page_x = std::max(0, (NPIXEL_X - L.page_w) / 2);
  return L;
}

int Zev_Window_View(const std::string& report) {
  const ZevWindowLayout L = Zev_Window_Layout();
  ScratchFolder scratch;
  if (scratch.path.empty()) {
    QWT_Log_Line("report viewer: no scratch folder for the pages of " + report);
    return -1;
  }
  ZevRenderOptions options;
  options.png_dir = scratch.path;
  options.png_dpi = L.dpi;
  ZevRenderResult result;
  if (Render_Zev_File(report.c_str(), nullptr, options, &result) != ZEV_RENDER_OK) {
    QWT_Log_Line("report viewer: " + result.error);
    return -1;
  }
  QWT_Log_Line("report viewer: " + report + " shown in the window (" + std::to_string(result.pages) + " page(s))");
  int old_buffering = pxBuff(0);  // the view draws straight onto the screen
  Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  PageCache cache;
  cache.dir = scratch.path;
  const int total = L.top + result.pages * (L.page_h + L.gap);
  const int max_scroll = std::max(0, total - NPIXEL_Y);
  const int page_step = std::max(L.line_step, NPIXEL_Y - L.line_step);
  int scroll = 0;
  for (bool done = false; !done;) {
    Draw_View(L, cache, result.pages, scroll);
    QWTWindowEvent e;
    QWT_Window_Next_Event(&e, -1);
    int to = scroll;
    if (e.kind == QWT_WIN_CLOSE) {
      done = true;
    } else if (e.kind == QWT_WIN_WHEEL) {
      to += e.wheel * 3 * L.line_step;
    } else if (e.kind == QWT_WIN_KEY) {
      switch (e.key) {
        case 27: done = true; break;
        case 336: to += L.line_step; break;  // Down
        case 328: to -= L.line_step; break;  // Up
        case 337: to += page_step; break;    // Page Down
        case 329: to -= page_step; break;    // Page Up
        case 327: to = 0; break;             // Home
        case 335: to = max_scroll; break;    // End
        default: break;
      }
    }
    scroll = std::clamp(to, 0, max_scroll);
  }
  Restore_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  if (old_buffering) pxBuff(-1);
  QWT_Window_Present();
  return 0;
}
