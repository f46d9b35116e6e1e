// The report on screen in window mode (QWT_DISPLAY=window): `Quick_ZEV_View` shows the report's
// pages, rendered by the report renderer as PNG pages, in the library's window, one below the
// other on a grey ground, and returns to the program on Esc or the window's close button (which
// here only ends the view; the program's close handler does not run).
//
// Pages are drawn one to one (no scaling on screen) at `Zev_Window_Layout().dpi`: 96 dpi, less
// when the screen is too narrow for an A4 page at 96 dpi plus 20 pixels on each side. The first
// page's top left stands at (page_x, top) with the view at its start; pages follow `gap` pixels
// apart. Keys: Down / Up 40 pixels, Page Down / Page Up a screen less 40 pixels, Home / End;
// the wheel 3 x 40 pixels a step. The screen under the view is put back when it ends.
#pragma once

#include <string>

struct ZevWindowLayout {
  double dpi = 96;
  int page_w = 0, page_h = 0;  // pixels of a page at that resolution
  int page_x = 0;              // left edge of the pages
  int top = 10;                // top of the first page when not scrolled
  int gap = 10;                // between pages
  int line_step = 40;          // a key's scroll step
};

// The layout for the current screen size.
ZevWindowLayout Zev_Window_Layout();

// Renders the report (a path the program gave, already mapped) and shows it until the person
// ends the view. 0 when shown; -1 when it could not be rendered (said in the log).
int Zev_Window_View(const std::string& report);
