// BMP pictures on the screen: look-up below the program and data folders, cache, transparent
// drawing with nearest-pixel scaling.
#include "qwt/pictures.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "qwt/bmp_file.h"
#include "qwt/message_log.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/shell.h"

namespace {

std::set<std::string>& Reported() {
  static std::set<std::string> names;
  return names;
}

bool Is_File(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Is_Absolute(const std::string& n) { return !n.empty() && (n[0] == '/' || n[0] == '\\'); }

void Report_Once(const std::string& name, const std::string& why) {
  if (Reported().insert(name).second) QWT_Log_Line("picture \"" + name + "\" not drawn: " + why);
}

}  // namespace

std::string QWT_Find_Data_File(const std::string& name) {
  if (name.empty()) return "";
  if (Is_Absolute(name)) {
    std::string p = QWT_Map_Path(name);
    return Is_File(p) ? p : "";
  }
  for (const char* var : {"EXEC", "DATA", "QWT_PRIVAT"}) {
    const char* dir = QWTGetEnv(var);
    if (dir == nullptr || *dir == '\0') continue;
    std::string p = QWT_Map_Path(std::string(dir) + "/" + name);
    if (Is_File(p)) return p;
  }
  std::string p = QWT_Map_Path(name);
  return Is_File(p) ? p : "";
}

const QWTPicture* QWT_Load_Picture(const std::string& name) {
  if (const QWTPicture* cached = QWT_Find_Cached_Picture(name)) return cached;
  std::string path = QWT_Find_Data_File(name);
  if (path.empty()) {
    Report_Once(name, "file not found");
    return nullptr;
  }
  QWTPicture picture;
  std::string why = QWT_Read_Bmp(path, picture);
  if (!why.empty()) {
    Report_Once(name, why);
    return nullptr;
  }
  return QWT_Cache_Picture(name, std::move(picture));
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                 int dy1, int dx2, int dy2, int, int, int red, int green, int blue) {
  if (file == nullptr) return;
  const QWTPicture* p = QWT_Load_Picture(file);
  if (p == nullptr) return;
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  if (dx1 > dx2) std::swap(dx1, dx2);
  if (dy1 > dy2) std::swap(dy1, dy2);
  sx1 = std::max(sx1, 0), sy1 = std::max(sy1, 0);
  sx2 = std::min(sx2, p->width - 1), sy2 = std::min(sy2, p->height - 1);
  if (sx1 > sx2 || sy1 > sy2) return;
  // Keep the destination within the screen's reach so that bad input cannot make a long loop.
  QWTViewport v = QWT_Clip();
  long sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1, dw = static_cast<long>(dx2) - dx1 + 1,
       dh = static_cast<long>(dy2) - dy1 + 1;
  bool transparent = red >= 0;
  std::uint32_t key = (static_cast<std::uint32_t>(red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
  std::uint32_t* screen = QWT_Target_Pixels();
  const int x_from = std::max(dx1, v.x1), x_to = std::min(dx2, v.x2);
  if (screen == nullptr || x_from > x_to) return;
  const long stride = QWT_Target_Stride();
  // The source column of each destination column, once for all rows (the rows are within the
  // clip, so the pixels are written straight into the frame buffer).
  std::vector<long> source_x(static_cast<std::size_t>(x_to - x_from + 1));
  for (int x = x_from; x <= x_to; ++x) source_x[static_cast<std::size_t>(x - x_from)] = sx1 + (x - dx1) * sw / dw;
  QWT_Target_Begin_Pixels();
  for (int y = std::max(dy1, v.y1); y <= std::min(dy2, v.y2); ++y) {
    long sy = sy1 + (y - dy1) * sh / dh;
    const std::uint32_t* from = p->pixels.data() + static_cast<std::size_t>(sy) * p->width;
    std::uint32_t* to = screen + y * stride + x_from;
    if (dw == sw) {  // one to one: a row of the picture as it is, the key colour keeping the screen
      const std::uint32_t* row = from + source_x.front();
      if (transparent)
        QWT_Copy_Row_Keyed(row, to, source_x.size(), key);
      else
        std::copy(row, row + source_x.size(), to);
      continue;
    }
    for (std::size_t k = 0; k < source_x.size(); ++k) {
      std::uint32_t c = from[source_x[k]];
      if (transparent && c == key) continue;
      to[k] = c;
    }
  }
  QWT_Target_End_Pixels();
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag,
                          int red, int green, int blue) {
  if (file == nullptr) return;
  const QWTPicture* p = QWT_Load_Picture(file);
  if (p == nullptr) return;
  pxDrawPartialTransparentDIB(file, 0, 0, p->width - 1, p->height - 1, x1, y1, x2, y2, mode, flag,
                              red, green, blue);
}

void QWT_Reset_Pictures() {
  Reported().clear();
  QWTCloseAllDIBs();
}
