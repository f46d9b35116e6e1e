// BMP reading and writing (Windows bitmap file format, BITMAPFILEHEADER + BITMAPINFOHEADER).
#include "qwt/bmp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace {

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr int Max_Side = 16384;

}  // namespace

std::string QWT_Decode_Bmp(const unsigned char* d, std::size_t size, QWTPicture& picture) {
  if (size < 54 || d[0] != 'B' || d[1] != 'M') return "not a BMP file";
  std::uint32_t offset = U32(d + 10);
  std::uint32_t header = U32(d + 14);
  if (header < 40 || 14 + static_cast<std::size_t>(header) > size) return "unknown BMP header";
  std::int32_t width = static_cast<std::int32_t>(U32(d + 18));
  std::int32_t height = static_cast<std::int32_t>(U32(d + 22));
  std::uint32_t planes = U16(d + 26), bits = U16(d + 28), compression = U32(d + 30);
  std::uint32_t colours_used = U32(d + 46);
  if (planes != 1) return "bad plane count";
  if (compression != 0 && !(compression == 3 && bits == 32)) return "compressed BMP not supported";
  if (bits != 8 && bits != 24 && bits != 32) return "BMP with " + std::to_string(bits) + " bits per pixel not supported";
  bool top_down = height < 0;
  long h = top_down ? -static_cast<long>(height) : height;
  if (width <= 0 || h <= 0 || width > Max_Side || h > Max_Side) return "bad BMP size";
  std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (offset > size || row_bytes * static_cast<std::size_t>(h) > size - offset) return "BMP file too short";

  std::vector<std::uint32_t> colours;
  if (bits == 8) {
    std::size_t n = colours_used == 0 ? 256 : colours_used;
    if (n > 256) return "bad BMP palette";
    std::size_t at = 14 + header;
    if (at + n * 4 > offset) return "BMP palette too short";
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char* q = d + at + i * 4;
      colours.push_back((q[2] << 16) | (q[1] << 8) | q[0]);
    }
  }
  QWTPicture out;
  out.width = width;
  out.height = static_cast<int>(h);
  // Each row decoded into a row of its own, then appended: the picture's pixels are written once
  // (not cleared first and written again).
  out.pixels.reserve(static_cast<std::size_t>(width) * h);
  std::vector<std::uint32_t> decoded(static_cast<std::size_t>(width));
  for (long r = 0; r < h; ++r) {
    const unsigned char* row = d + offset + row_bytes * static_cast<std::size_t>(top_down ? r : h - 1 - r);
    std::uint32_t* dst = decoded.data();
    if (bits == 8) {
      for (long c = 0; c < width; ++c) {
        unsigned idx = row[c];
        dst[c] = idx < colours.size() ? colours[idx] : 0;
      }
    } else if (bits == 24) {
      // Blue, green, red read as one little-endian word: 0x??RRGGBB; the last pixel of a row
      // byte by byte, so that nothing past the row is read.
      long c = 0;
      for (; c + 1 < width; ++c, row += 3) {
        std::uint32_t v;
        std::memcpy(&v, row, 4);
        dst[c] = v & 0xFFFFFFu;
      }
      dst[c] = (row[2] << 16) | (row[1] << 8) | row[0];
    } else {
      for (long c = 0; c < width; ++c, row += 4) dst[c] = (row[2] << 16) | (row[1] << 8) | row[0];
    }
    out.pixels.insert(out.pixels.end(), decoded.begin(), decoded.end());
  }
  picture = std::move(out);
  return "";
}

std::string QWT_Read_Bmp(const std::string& path, QWTPicture& picture) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open";
  // The file is read whole into the heap in one call: mapping it would fault its pages in one
  // at a time. What is no regular file (a folder) reads as empty.
  struct stat st {};
  std::size_t size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[size]);  // read over at once
  if (data == nullptr) {
    ::close(fd);
    return "BMP file too large";
  }
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, data.get() + got, size - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return QWT_Decode_Bmp(data.get(), got, picture);
}

bool QWT_Write_Bmp24(const std::string& path, const QWTPicture& p) {
  if (p.width <= 0 || p.height <= 0 || p.pixels.size() != static_cast<std::size_t>(p.width) * p.height) return false;
  std::size_t row_bytes = ((static_cast<std::size_t>(p.width) * 24 + 31) / 32) * 4;
  std::size_t image = row_bytes * p.height;
  std::vector<unsigned char> d(54 + image, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) { d[at] = v & 0xFF, d[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](std::size_t at, std::uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
  d[0] = 'B', d[1] = 'M';
  put32(2, static_cast<std::uint32_t>(d.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(p.width));
  put32(22, static_cast<std::uint32_t>(p.height));
  put16(26, 1);
  put16(28, 24);
  put32(34, static_cast<std::uint32_t>(image));
  put32(38, 2835), put32(42, 2835);  // 72 dpi
  for (int r = 0; r < p.height; ++r) {
    unsigned char* row = d.data() + 54 + row_bytes * (p.height - 1 - r);
    for (int c = 0; c < p.width; ++c) {
      std::uint32_t v = p.pixels[static_cast<std::size_t>(r) * p.width + c];
      row[c * 3] = v & 0xFF, row[c * 3 + 1] = (v >> 8) & 0xFF, row[c * 3 + 2] = (v >> 16) & 0xFF;
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
  return std::fclose(f) == 0 && ok;
}
