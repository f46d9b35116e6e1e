// A stdio stream over memory (fopencookie).
#include "base/memory_stream.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

struct MemoryFile {
  std::string bytes;
  std::size_t at = 0;  // may lie beyond the end after a seek; a write there fills the gap with zeros
};

ssize_t Read_Bytes(void* cookie, char* buffer, std::size_t n) {
  auto* m = static_cast<MemoryFile*>(cookie);
  const std::size_t k = m->at < m->bytes.size() ? std::min(n, m->bytes.size() - m->at) : 0;
  m->bytes.copy(buffer, k, m->at);
  m->at += k;
  return static_cast<ssize_t>(k);
}

ssize_t Write_Bytes(void* cookie, const char* buffer, std::size_t n) {
  auto* m = static_cast<MemoryFile*>(cookie);
  try {
    if (m->at > m->bytes.size()) m->bytes.resize(m->at, '\0');
    m->bytes.replace(m->at, std::min(n, m->bytes.size() - m->at), buffer, n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  m->at += n;
  return static_cast<ssize_t>(n);
}

int Seek_To(void* cookie, off64_t* offset, int whence) {
  auto* m = static_cast<MemoryFile*>(cookie);
  const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off64_t>(m->at)
                                                                     : static_cast<off64_t>(m->bytes.size());
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  const off64_t to = base + *offset;
  if (to < 0) return -1;
  m->at = static_cast<std::size_t>(to);
  *offset = to;
  return 0;
}

int Close_Memory(void* cookie) {
  delete static_cast<MemoryFile*>(cookie);
  return 0;
}

}  // namespace

FILE* Open_Memory_Stream() {
  auto* m = new (std::nothrow) MemoryFile;
  if (m == nullptr) return nullptr;
  FILE* f = ::fopencookie(m, "w+", cookie_io_functions_t{Read_Bytes, Write_Bytes, Seek_To, Close_Memory});
  if (f == nullptr) delete m;
  return f;
}
