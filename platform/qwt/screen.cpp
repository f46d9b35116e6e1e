// Frame buffer, palette, buffering, saved rectangles and snapshots of the screen library.
#include "qwt/screen.h"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "qwt/event_script.h"
#include "qwt/message_log.h"
#include "qwt/window.h"

int NPIXEL_X = 1024;
int NPIXEL_Y = 768;

namespace {

// Blocks of pixels of a screen's size (the surfaces, a saved full screen) come straight from the
// system, zeroed, in huge pages where the system has them: a few page faults instead of one per
// 4 KiB page, which were most of the cost of a start.
constexpr std::size_t Huge_Page = std::size_t{2} << 20;
constexpr std::size_t Block_Threshold = Huge_Page / 2;

std::size_t Block_Length(std::size_t bytes) { return (bytes + Huge_Page - 1) / Huge_Page * Huge_Page; }

void* Map_Block(std::size_t bytes) {
  const std::size_t length = Block_Length(bytes);
  void* p = ::mmap(nullptr, length + Huge_Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  // Keep the huge-page-aligned part of the mapping.
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = (start + Huge_Page - 1) & ~(Huge_Page - 1);
  if (aligned > start) ::munmap(p, aligned - start);
  const std::uintptr_t end = start + length + Huge_Page;
  if (end > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint only: 4 KiB pages without
  return reinterpret_cast<void*>(aligned);
}

void Unmap_Block(void* p, std::size_t bytes) { ::munmap(p, Block_Length(bytes)); }

// The allocator of saved pixels: large blocks as above, small ones from the heap.
template <class T>
struct Block_Allocator {
  using value_type = T;
  Block_Allocator() = default;
  template <class U>
  Block_Allocator(const Block_Allocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n * sizeof(T) < Block_Threshold) return std::allocator<T>().allocate(n);
    void* p = Map_Block(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) < Block_Threshold) std::allocator<T>().deallocate(p, n);
    else Unmap_Block(p, n * sizeof(T));
  }
  // Elements made without a value stay as they are: the saved pixels are copied in right after.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  friend bool operator==(const Block_Allocator&, const Block_Allocator&) { return true; }
};

struct SavedRect {
  int x1, y1, x2, y2;
  std::vector<std::uint32_t, Block_Allocator<std::uint32_t>> pixels;
};

struct ScreenState {
  cairo_surface_t* shown = nullptr;   // what the screen shows
  cairo_surface_t* buffer = nullptr;  // the drawing buffer while buffered
  bool buffered = false;
  std::vector<SavedRect> saved;
  int snapshot_number = 0;
  bool unseen = false;  // nobody sees the screen: it holds no pixels
  bool sized = false;   // the unseen screen's size has been read
};

ScreenState& S() {
  static ScreenState s;
  return s;
}

// Screen size from env "QWT_SCREEN" ("WxH", 320..8192 each); a bad value is logged.
void Read_Screen_Size() {
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  const char* v = std::getenv("QWT_SCREEN");
  if (v == nullptr || *v == '\0') return;
  int w = 0, h = 0;
  char rest = 0;
  if (std::sscanf(v, "%dx%d%c", &w, &h, &rest) == 2 && w >= 320 && h >= 200 && w <= 8192 && h <= 8192) {
    NPIXEL_X = w;
    NPIXEL_Y = h;
  } else {
    QWT_Log_Line("QWT_SCREEN \"" + std::string(v) + "\" is not WxH (320..8192): 1024x768 used");
  }
}

struct SurfaceBlock {
  void* data;
  std::size_t bytes;
};
const cairo_user_data_key_t Surface_Block_Key{};

void Free_Surface_Block(void* block) {
  auto* b = static_cast<SurfaceBlock*>(block);
  Unmap_Block(b->data, b->bytes);
  delete b;
}

// A surface of the screen's size on a block of its own. The system hands the block out zeroed
// (every colour channel 0: black), so nothing is cleared here; the buffer is overwritten with
// the shown screen anyway.
cairo_surface_t* Make_Surface() {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, NPIXEL_X);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(NPIXEL_Y);
  void* data = Map_Block(bytes);
  if (data == nullptr) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_RGB24,
                                                           NPIXEL_X, NPIXEL_Y, stride);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &Surface_Block_Key, new SurfaceBlock{data, bytes}, Free_Surface_Block) !=
          CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    Unmap_Block(data, bytes);
    return nullptr;
  }
  return s;
}

// The shown screen; null when it could not be made or nobody sees it (then sized all the same).
cairo_surface_t* Shown() {
  if (S().shown == nullptr && !(S().unseen && S().sized)) {
    Read_Screen_Size();
    S().sized = true;
    if (!S().unseen) S().shown = Make_Surface();
  }
  return S().shown;
}

cairo_surface_t* Target() {
  cairo_surface_t* shown = Shown();
  return S().buffered && S().buffer != nullptr ? S().buffer : shown;
}

void Copy_Surface(cairo_surface_t* from, cairo_surface_t* to) {
  if (from == nullptr || to == nullptr) return;
  cairo_surface_flush(from);
  cairo_surface_flush(to);
  std::memcpy(cairo_image_surface_get_data(to), cairo_image_surface_get_data(from),
              static_cast<std::size_t>(cairo_image_surface_get_stride(from)) *
                  cairo_image_surface_get_height(from));
  cairo_surface_mark_dirty(to);
}

std::uint32_t* Pixels(cairo_surface_t* s) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
}
int Stride(cairo_surface_t* s) { return cairo_image_surface_get_stride(s) / 4; }

bool Clip_Rect(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, NPIXEL_X - 1);
  y2 = std::min(y2, NPIXEL_Y - 1);
  return x1 <= x2 && y1 <= y2;
}

}  // namespace

int Init_Grafik_Mode() {
  if (S().shown != nullptr) {
    cairo_surface_destroy(S().shown);
    S().shown = nullptr;
  }
  S().sized = false;
  if (Shown() == nullptr && !S().unseen) return 1;
  QWT_Script_Load();  // a script that cannot be read stops the run here, before any work
  return 0;
}

void Exit_Grafik_Mode() {
  QWT_Script_Report_Unused();
  if (S().buffer != nullptr) cairo_surface_destroy(S().buffer);
  if (S().shown != nullptr) cairo_surface_destroy(S().shown);
  S().buffer = S().shown = nullptr;
  S().buffered = false;
  S().sized = false;
  S().saved.clear();
}

void QWT_Draw_Only_When_Seen() {
  const char* snapshots = std::getenv("QWT_SNAPSHOT_DIR");
  S().unseen = !QWT_Window_Mode() && (snapshots == nullptr || *snapshots == '\0');
}

bool QWT_Screen_Ready() { return Shown() != nullptr || S().unseen; }

int pxBuff(int state) {
  int old = S().buffered ? 1 : 0;
  cairo_surface_t* shown = Shown();
  if (shown == nullptr && !S().unseen) return old;
  bool want = state != 0;  // -1 and 1: buffered
  if (want && !S().buffered) {
    if (!S().unseen) {
      if (S().buffer == nullptr) S().buffer = Make_Surface();
      if (S().buffer == nullptr) return old;
      Copy_Surface(shown, S().buffer);
    }
    S().buffered = true;
  } else if (!want && S().buffered) {
    Copy_Surface(S().buffer, shown);
    S().buffered = false;
    QWT_Window_Present_Soon();  // window mode: the window shows what was drawn
  }
  return old;
}

void pxFlsh() {
  if (S().buffered) Copy_Surface(S().buffer, Shown());
  QWT_Window_Present_Soon();  // window mode: the window shows what was drawn
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  cairo_surface_t* t = Target();
  if (t == nullptr) return;
  SavedRect r{x1, y1, x2, y2, {}};
  int cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
  if (Clip_Rect(cx1, cy1, cx2, cy2)) {
    cairo_surface_flush(t);
    const std::uint32_t* p = Pixels(t);
    // One allocation for all rows (the vector does not grow row by row), a block copy per row.
    const std::size_t w = static_cast<std::size_t>(cx2 - cx1 + 1);
    r.pixels.resize(w * static_cast<std::size_t>(cy2 - cy1 + 1));
    for (int y = cy1; y <= cy2; ++y) std::memcpy(r.pixels.data() + (y - cy1) * w, p + y * Stride(t) + cx1, w * 4);
  }
  S().saved.push_back(std::move(r));
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  cairo_surface_t* t = Target();
  if (t == nullptr) return;
  for (auto it = S().saved.rbegin(); it != S().saved.rend(); ++it) {
    if (it->x1 != x1 || it->y1 != y1 || it->x2 != x2 || it->y2 != y2) continue;
    int cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    if (Clip_Rect(cx1, cy1, cx2, cy2) && !it->pixels.empty()) {
      cairo_surface_flush(t);
      std::uint32_t* p = Pixels(t);
      std::size_t w = static_cast<std::size_t>(cx2 - cx1 + 1);
      for (int y = cy1; y <= cy2; ++y)
        std::memcpy(p + y * Stride(t) + cx1, it->pixels.data() + (y - cy1) * w, w * 4);
      cairo_surface_mark_dirty(t);
    }
    S().saved.erase(std::next(it).base());
    return;
  }
}

std::uint32_t QWT_Screen_Pixel(int x, int y) {
  std::uint32_t rgb = 0;
  QWT_Screen_Row(x, y, 1, &rgb);
  return rgb;
}

void QWT_Screen_Row(int x, int y, int n, std::uint32_t* out) {
  if (n <= 0) return;
  std::fill(out, out + n, 0u);
  cairo_surface_t* s = Shown();
  if (s == nullptr || y < 0 || y >= NPIXEL_Y) return;
  cairo_surface_flush(s);
  const std::uint32_t* row = Pixels(s) + static_cast<std::ptrdiff_t>(y) * Stride(s);
  for (int k = std::max(0, -x); k < n && x + k < NPIXEL_X; ++k) out[k] = row[x + k] & 0xFFFFFF;
}

std::uint32_t* QWT_Target_Pixels() {
  cairo_surface_t* t = Target();
  return t == nullptr ? nullptr : Pixels(t);
}
std::uint32_t* QWT_Target_Pixels(int* stride) {
  cairo_surface_t* t = Target();
  if (t == nullptr) return nullptr;
  *stride = Stride(t);
  return Pixels(t);
}
int QWT_Target_Stride() {
  cairo_surface_t* t = Target();
  return t == nullptr ? 0 : Stride(t);
}
void* QWT_Target_Surface() { return Target(); }
void QWT_Target_Begin_Pixels() {
  if (cairo_surface_t* t = Target()) cairo_surface_flush(t);
}
void QWT_Target_End_Pixels() {
  if (cairo_surface_t* t = Target()) cairo_surface_mark_dirty(t);
}

const std::uint32_t* QWT_Shown_Pixels(int* stride) {
  cairo_surface_t* s = Shown();
  if (s == nullptr) return nullptr;
  cairo_surface_flush(s);
  if (stride) *stride = Stride(s);
  return Pixels(s);
}

int QWT_Write_Png(const std::string& path) {
  cairo_surface_t* s = Shown();
  if (s == nullptr) return -1;
  return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS ? 0 : -1;
}

int QWT_Snapshot(const std::string& name) {
  const char* dir = std::getenv("QWT_SNAPSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return 1;
  std::string path = std::string(dir) + "/" + name + ".png";
  if (QWT_Write_Png(path) != 0) {
    QWT_Log_Line("snapshot " + path + " could not be written");
    return -1;
  }
  return 0;
}

void QWT_Snapshot_Next() {
  const char* dir = std::getenv("QWT_SNAPSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return;
  char name[32];
  std::snprintf(name, sizeof name, "sheet_%04d", ++S().snapshot_number);
  QWT_Snapshot(name);
}

void QWT_Reset_Screen() {
  Exit_Grafik_Mode();
  S().unseen = false;
  QWT_Reset_Palette();
  S().snapshot_number = 0;
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
}
