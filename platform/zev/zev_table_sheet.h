// The report-layout library's table sheet: a modal property sheet of the GUI
// library that shows a table object (zev/zev_table.h) under a title, in the fixed-width screen
// font (code 0, DejaVu Sans Mono) so that the columns line up, with its head rules and vertical
// rules, in a scrollable area with a vertical and a horizontal slider. The break button (id 1)
// and the OK button (id 2) end it. Headless, the sheet runs through the event script like every
// sheet and its lines are written to the run's log.
#pragma once

#include "zev/zev_table.h"

// Ids of the sheet's buttons (the event script's `press 1` / `press 2`).
inline constexpr int ZEV_TABLE_SHEET_BREAK = 1;
inline constexpr int ZEV_TABLE_SHEET_OK = 2;

// Where and how large the table sheet stands. The program fills it once: flags 768, the
// rectangle (20, 20)-(w - 21, h - 21), the screen centre ((w - 1) / 2, (h - 1) / 2), and the
// options 1, 0, 0, 0. The sheet takes the rectangle's size (cut to the screen) and is centred on
// the centre point, kept on the screen. flags and options are the library's own and change
// nothing here.
struct ZEVTableGeometry {
  int flags = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels
  int centre_x = 0, centre_y = 0;
  int options[4] = {0, 0, 0, 0};
};

// Shows the table in the modal sheet until break or OK; returns that button's id. mode is the
// library's own (the program passes 0). A null table or geometry shows nothing and returns 0; a
// null title counts as empty.
int ZEVTablePropSheet(const char* title, int mode, const ZEVTable* table, ZEVTableGeometry* geometry);
