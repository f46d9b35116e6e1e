// A stdio stream over memory (fopencookie).
#include "base/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

struct MemoryFile {
  std::shared_ptr<std::string> bytes;
  std::size_t at = 0;  // may lie beyond the end after a seek; a write there fills the gap with zeros
  bool append = false;  // every write at the end, as a file opened "a"
  MemoryStreamEnd end;
};

ssize_t Read_Bytes(void* cookie, char* buffer, std::size_t n) {
  auto* m = static_cast<MemoryFile*>(cookie);
  const std::string& bytes = *m->bytes;
  const std::size_t k = m->at < bytes.size() ? std::min(n, bytes.size() - m->at) : 0;
  bytes.copy(buffer, k, m->at);
  m->at += k;
  return static_cast<ssize_t>(k);
}

ssize_t Write_Bytes(void* cookie, const char* buffer, std::size_t n) {
  auto* m = static_cast<MemoryFile*>(cookie);
  std::string& bytes = *m->bytes;
  if (m->append) m->at = bytes.size();
  try {
    if (m->at > bytes.size()) bytes.resize(m->at, '\0');
    bytes.replace(m->at, std::min(n, bytes.size() - m->at), buffer, n);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  m->at += n;
  return static_cast<ssize_t>(n);
}

int Seek_To(void* cookie, off64_t* offset, int whence) {
  auto* m = static_cast<MemoryFile*>(cookie);
  const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off64_t>(m->at)
                                                                     : static_cast<off64_t>(m->bytes->size());
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  const off64_t to = base + *offset;
  if (to < 0) return -1;
  m->at = static_cast<std::size_t>(to);
  *offset = to;
  return 0;
}

int Close_Memory(void* cookie) {
  auto* m = static_cast<MemoryFile*>(cookie);
  const int result = m->end.at_close != nullptr ? m->end.at_close(*m->bytes, m->end.user) : 0;
  delete m;
  return result;
}

// The modes of fopen: a first letter r, w or a, then at most a '+' and a 'b' in either order.
bool Known_Mode(const char* mode) {
  if (mode == nullptr || mode[0] == '\0' || std::strchr("rwa", mode[0]) == nullptr) return false;
  const std::string rest = mode + 1;
  return rest.empty() || rest == "+" || rest == "b" || rest == "+b" || rest == "b+";
}

}  // namespace

FILE* Open_Memory_Stream() {
  std::shared_ptr<std::string> bytes;
  try {
    bytes = std::make_shared<std::string>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return Open_Memory_Stream_On(std::move(bytes), "w+");
}

FILE* Open_Memory_Stream_On(std::shared_ptr<std::string> bytes, const char* mode, MemoryStreamEnd end) {
  if (bytes == nullptr || !Known_Mode(mode)) return nullptr;
  auto* m = new (std::nothrow) MemoryFile{std::move(bytes), 0, mode[0] == 'a', end};
  if (m == nullptr) return nullptr;
  FILE* f = ::fopencookie(m, mode, cookie_io_functions_t{Read_Bytes, Write_Bytes, Seek_To, Close_Memory});
  if (f == nullptr) delete m;
  return f;
}
