// Test support for the GUI library: a fixture that starts every test from a reset GUI library
// with a fresh snapshot folder and no script (shell_fixture.h), and helpers to read snapshots back.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qwt/reset.h"
#include "qwt/screen.h"
#include "qwt/shell_fixture.h"

namespace qwt_test {

using QwtTest = StandInTest<QWT_Reset>;

// A PNG read back with cairo; pixels as 0x00RRGGBB.
class Png {
 public:
  explicit Png(const fs::path& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(s_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool Ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(s_); }
  int Height() const { return cairo_image_surface_get_height(s_); }
  std::uint32_t At(int x, int y) const {
    const auto* row = cairo_image_surface_get_data(s_) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  // Pixels in the box darker than `limit` on every channel.
  int Dark_Pixels(int x1, int y1, int x2, int y2, std::uint32_t limit = 80) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        std::uint32_t c = At(x, y);
        if (((c >> 16) & 0xFF) < limit && ((c >> 8) & 0xFF) < limit && (c & 0xFF) < limit) ++n;
      }
    return n;
  }
  bool Same_As(const Png& o) const {
    if (Width() != o.Width() || Height() != o.Height()) return false;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (At(x, y) != o.At(x, y)) return false;
    return true;
  }

 private:
  cairo_surface_t* s_;
};

}  // namespace qwt_test
