// The GUI library's cache of loaded pictures (DIBs). Pictures are loaded once by
// name and kept until `QWTCloseAllDIBs` releases them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct QWTPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// The cached picture of that name, or null when none is cached.
const QWTPicture* QWT_Find_Cached_Picture(const std::string& name);
// Caches a picture under its name (replacing an older one) and returns the cached copy.
const QWTPicture* QWT_Cache_Picture(const std::string& name, QWTPicture picture);
int QWT_Cached_Picture_Count();

// Releases every cached picture.
void QWTCloseAllDIBs();
