// The GUI library's pixel drawing: pen and background colour, the clipping
// viewport, filled rectangles, lines with a 32-bit line style, one-bit masks. Coordinates are
// screen pixels, both corners inclusive; the viewport only clips, it does not move the origin.
#pragma once

#include <cstddef>
#include <cstdint>

// The clipping viewport (inclusive corners).
struct QWTViewport {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

void pxBgc(int colour);
// Clears the whole screen to the background colour (the viewport does not limit it).
void pxCls();
void pxFgc(int colour);
int pxQFgc();
int QWT_Background_Colour();

void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(QWTViewport* viewport);

// Fills the rectangle with the pen.
void pxRect(int x1, int y1, int x2, int y2);
// A line with the pen and the line style, both end points included.
void pxLine(int x1, int y1, int x2, int y2);
// User line style: bit 31 is the first pixel of a line; 0xaaaaaaaa draws every second pixel.
void pxSULn(std::uint32_t pattern);
// Solid lines again (0 is the only style code the program passes).
void pxSLn(int style);
// One-colour picture at (x1, y1) of (x2 - x1 + 1) x (y2 - y1 + 1) pixels: rows top to bottom,
// most significant bit leftmost, only set bits drawn, with the pen.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row);

// ---- For the library's own modules ----
// One pixel in an RGB value, clipped to the viewport.
void QWT_Put_Pixel(int x, int y, std::uint32_t rgb);
// n pixels from `from` to `to`, but those of the key colour (the target keeps its pixel there).
void QWT_Copy_Row_Keyed(const std::uint32_t* from, std::uint32_t* to, std::size_t n, std::uint32_t key);
// The n pixels of `rgb` from (x, y) rightwards, clipped to the viewport, leaving out those equal
// to `left_out`.
void QWT_Put_Row(int x, int y, const std::uint32_t* rgb, int n, std::uint32_t left_out);
// Fills a rectangle in a colour index, clipped to the viewport.
void QWT_Fill(int x1, int y1, int x2, int y2, int colour);
// The viewport clipped to the screen.
QWTViewport QWT_Clip();
void QWT_Reset_Draw();
