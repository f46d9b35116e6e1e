// The GUI library's graphics screen: an RGB frame buffer of NPIXEL_X x NPIXEL_Y
// pixels (default 1024 x 768, env "QWT_SCREEN" = "WxH"), the 256-entry colour palette with the
// program's colour variables, buffered drawing, saved screen rectangles and PNG snapshots
// (env "QWT_SNAPSHOT_DIR"). Pixel coordinates are screen pixels, (0, 0) top left, inclusive.
#pragma once

#include <cstdint>
#include <string>

#include "qwt/palette.h"

extern int NPIXEL_X;
extern int NPIXEL_Y;

// 0 when the screen has started: NPIXEL_X/NPIXEL_Y hold its size, the screen is black and the
// event script (env "QWT_SCRIPT") is loaded. Non-zero when no frame buffer could be made.
int Init_Grafik_Mode();
// Leaves the screen: the frame buffer is released and unused script lines are reported.
void Exit_Grafik_Mode();
// Called by a program before its screen starts: its pixels are made only where someone can see
// them, in a window (window mode) or in snapshots (QWT_SNAPSHOT_DIR). Otherwise the screen
// keeps its size, palette, buffering and clipping, but draws nothing and holds no pixels
// (reading them gives black). Cleared by `QWT_Reset_Screen`.
void QWT_Draw_Only_When_Seen();
// Whether the screen stands ready (false only when its pixels could not be made).
bool QWT_Screen_Ready();

// Buffered drawing. pxBuff(-1) switches to buffered drawing and returns the old state
// (0 direct, 1 buffered); pxBuff(0) shows the buffer and draws directly again; pxBuff(1)
// keeps drawing into the buffer. pxFlsh shows what was drawn so far.
int pxBuff(int state);
void pxFlsh();

// Saved screen rectangles: several may be kept at once; a restore takes the latest save of the
// same rectangle. A restore without a save does nothing.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// ---- For the library's own modules and for tests ----

// The pixel the screen shows (0x00RRGGBB), or 0 outside it.
std::uint32_t QWT_Screen_Pixel(int x, int y);
// The n pixels the screen shows from (x, y) rightwards into `out` (0 outside the screen).
void QWT_Screen_Row(int x, int y, int n, std::uint32_t* out);
// The frame buffer the px calls draw into (the buffer while drawing is buffered): rows of
// NPIXEL_X pixels, 0x00RRGGBB, `QWT_Target_Stride` pixels apart. Made on first use.
std::uint32_t* QWT_Target_Pixels();
int QWT_Target_Stride();
// Both at once (stride in pixels).
std::uint32_t* QWT_Target_Pixels(int* stride);
// The cairo surface of the drawing target, for text (a cairo_surface_t*).
void* QWT_Target_Surface();
// Marks the target surface dirty after direct pixel writes / flushes before them.
void QWT_Target_Begin_Pixels();
void QWT_Target_End_Pixels();
// The pixels the screen shows (0x00RRGGBB rows, *stride pixels apart), for the window.
const std::uint32_t* QWT_Shown_Pixels(int* stride);
// Writes the shown screen as PNG to `path`; 0 on success.
int QWT_Write_Png(const std::string& path);
// Writes NAME.png into the folder named by QWT_SNAPSHOT_DIR (nothing when unset); 0 when
// written, 1 when there is no folder, -1 on a write failure (logged).
int QWT_Snapshot(const std::string& name);
// Writes the next numbered snapshot "sheet_NNNN.png" (each sheet wait).
void QWT_Snapshot_Next();
// Forgets screen, palette, colour variables, buffering, saved rectangles, snapshot numbering.
void QWT_Reset_Screen();
