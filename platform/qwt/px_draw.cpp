// Pixel drawing of the screen library, written straight into the frame buffer so that every
// pixel is exact (no anti-aliasing of rectangles, lines and masks).
#include "qwt/px_draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "qwt/screen.h"

namespace {

// Every drawing setting the px calls share, held once behind D(): pen and background are palette
// indices, the viewport is kept as given and clipped only by QWT_Clip, and an all-ones pattern
// draws solid lines.
struct DrawState {
  int pen = 1;
  int background = 0;
  bool viewport_set = false;
  QWTViewport viewport;
  std::uint32_t pattern = 0xFFFFFFFFu;
};

DrawState& D() {
  static DrawState d;
  return d;
}

}  // namespace

QWTViewport QWT_Clip() {
  // The stored viewport, or the whole screen when none is set, cut to the screen each call: (-10,
  // 5, 2000, 900) on 1024 x 768 gives (0, 5, 1023, 767). A viewport wholly off screen comes back
  // empty (x1 > x2), and then every test below draws nothing.
  QWTViewport v = D().viewport_set ? D().viewport : QWTViewport{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
  v.x1 = std::max(v.x1, 0);
  v.y1 = std::max(v.y1, 0);
  v.x2 = std::min(v.x2, NPIXEL_X - 1);
  v.y2 = std::min(v.y2, NPIXEL_Y - 1);
  return v;
}

void QWT_Put_Pixel(int x, int y, std::uint32_t rgb) {
  QWTViewport v = QWT_Clip();
  if (x < v.x1 || x > v.x2 || y < v.y1 || y > v.y2) return;
  int stride = 0;
  std::uint32_t* p = QWT_Target_Pixels(&stride);
  if (p == nullptr) return;
  // The stride is counted in pixels, so a row starts y * stride pixels into the buffer.
  p[y * stride + x] = rgb;
}

// Four at a time where SSE2 is there (every x86-64).
void QWT_Copy_Row_Keyed(const std::uint32_t* from, std::uint32_t* to, std::size_t n, std::uint32_t key) {
  std::size_t k = 0;
#if defined(__SSE2__)
  // Each lane where the picture equals the key keeps the screen's pixel and every other lane takes
  // the picture's. The scalar loop below finishes what is left: n = 7 gives one block of four,
  // then three single pixels.
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  for (; k + 4 <= n; k += 4) {
    const __m128i picture = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
    const __m128i screen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
    const __m128i keep = _mm_cmpeq_epi32(picture, keys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                     _mm_or_si128(_mm_and_si128(keep, screen), _mm_andnot_si128(keep, picture)));
  }
#endif
  for (; k < n; ++k)
    if (from[k] != key) to[k] = from[k];
}

void QWT_Put_Row(int x, int y, const std::uint32_t* rgb, int n, std::uint32_t left_out) {
  QWTViewport v = QWT_Clip();
  if (y < v.y1 || y > v.y2) return;
  int stride = 0;
  std::uint32_t* p = QWT_Target_Pixels(&stride);
  if (p == nullptr) return;
  std::uint32_t* row = p + static_cast<std::ptrdiff_t>(y) * stride;
  // Indices into rgb that fall inside the viewport: with x = -3, n = 10 and a viewport of 0..1023,
  // from = 3 and to = 10, so rgb[3..9] land on columns 0..6.
  const int from = std::max(0, v.x1 - x), to = std::min(n, v.x2 - x + 1);
  if (from < to) QWT_Copy_Row_Keyed(rgb + from, row + x + from, static_cast<std::size_t>(to - from), left_out);
}

void QWT_Fill(int x1, int y1, int x2, int y2, int colour) {
  // Corners may come in any order.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QWTViewport v = QWT_Clip();
  x1 = std::max(x1, v.x1);
  y1 = std::max(y1, v.y1);
  x2 = std::min(x2, v.x2);
  y2 = std::min(y2, v.y2);
  std::uint32_t* p = QWT_Target_Pixels();
  // Nothing is flushed or marked dirty when clipping leaves no pixels.
  if (p == nullptr || x1 > x2 || y1 > y2) return;
  QWT_Target_Begin_Pixels();
  std::uint32_t rgb = QWT_Palette_Rgb(colour);
  int stride = QWT_Target_Stride();
  // The first row pixel by pixel, the others copied from it (a block copy per row).
  std::uint32_t* first = p + y1 * stride + x1;
  const std::size_t width = static_cast<std::size_t>(x2 - x1 + 1);
  std::fill(first, first + width, rgb);
  for (int y = y1 + 1; y <= y2; ++y) std::memcpy(p + y * stride + x1, first, width * sizeof *first);
  QWT_Target_End_Pixels();
}

void pxBgc(int colour) { D().background = colour; }
int QWT_Background_Colour() { return D().background; }

// The viewport flag is cleared so that QWT_Fill clips only to the screen, then set back.
void pxCls() {
  bool had = D().viewport_set;
  D().viewport_set = false;
  QWT_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, D().background);
  D().viewport_set = had;
}

void pxFgc(int colour) { D().pen = colour; }
int pxQFgc() { return D().pen; }

void pxView(int x1, int y1, int x2, int y2) {
  // Corners are sorted here; clipping to the screen waits until QWT_Clip runs.
  D().viewport = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  D().viewport_set = true;
}

void pxQVwp(QWTViewport* viewport) {
  // The viewport as stored, not cut to the screen.
  if (viewport != nullptr)
    *viewport = D().viewport_set ? D().viewport : QWTViewport{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
}

void pxRect(int x1, int y1, int x2, int y2) { QWT_Fill(x1, y1, x2, y2, D().pen); }

// Bresenham's line; the style's bits run along the line, restarting with each line.
void pxLine(int x1, int y1, int x2, int y2) {
  if (QWT_Target_Pixels() == nullptr) return;
  QWT_Target_Begin_Pixels();
  std::uint32_t rgb = QWT_Palette_Rgb(D().pen);
  // Clamping keeps the differences and 2 * err within int.
  auto limit = [](int& v) { v = std::clamp(v, -65536, 65536); };  // no overflow on bad input
  limit(x1), limit(y1), limit(x2), limit(y2);
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // At most dx + |dy| + 1 pixels, which bounds the loop even if the end point is never met.
  long steps = 0, max_steps = static_cast<long>(dx) - dy + 1;
  for (int n = 0;; ++n) {
    // Pixel n uses pattern bit 31 - (n mod 32): n = 0 reads bit 31 and n = 33 reads bit 30.
    // QWT_Put_Pixel clips each pixel to the viewport.
    if (D().pattern & (0x80000000u >> (n & 31))) QWT_Put_Pixel(x1, y1, rgb);
    if ((x1 == x2 && y1 == y2) || ++steps > max_steps) break;
    // Stepping x, y or both keeps err on track for the ideal line.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  QWT_Target_End_Pixels();
}

void pxSULn(std::uint32_t pattern) { D().pattern = pattern; }
// The style code is ignored; any value makes lines solid.
void pxSLn(int) { D().pattern = 0xFFFFFFFFu; }

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row) {
  if (bits == nullptr || bytes_per_row <= 0 || x2 < x1 || y2 < y1) return;
  // Width is capped at the bits in one row: x1 = 0, x2 = 19 and 2 bytes per row give 16 columns.
  int w = std::min(x2 - x1 + 1, bytes_per_row * 8);
  if (QWT_Target_Pixels() == nullptr) return;
  QWT_Target_Begin_Pixels();
  std::uint32_t rgb = QWT_Palette_Rgb(D().pen);
  for (int r = 0; r <= y2 - y1; ++r)
    for (int c = 0; c < w; ++c)
      if (bits[r * bytes_per_row + c / 8] & (0x80 >> (c % 8))) QWT_Put_Pixel(x1 + c, y1 + r, rgb);
  QWT_Target_End_Pixels();
}

// Pen, background, viewport and line style go back to their defaults.
void QWT_Reset_Draw() { D() = DrawState{}; }
