// A file written anew through memory (see rewritten_file.h).
#include "base/rewritten_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/file_owner.h"
#include "base/memory_stream.h"

namespace {

struct Target {
  int fd;
  bool readable;  // opened for reading too, so that the old bytes can be compared
  FILE* stream = nullptr;
};

// The streams still open, closed by `exit`.
std::vector<Target*>& Open_Targets() {
  static std::vector<Target*> targets;
  return targets;
}

void Close_Open_Targets() {
  // The close takes the target out of the list (and the stream out of the owners' record).
  while (!Open_Targets().empty()) Close_Owned_File(Open_Targets().back()->stream);
}

// true when the file holds exactly the bytes: they are read with one byte more asked for, so
// that a longer file shows without asking for its size (a short read is the file's end).
bool Holds(const Target& t, const std::string& bytes) {
  if (!t.readable) return false;
  char buffer[4096];
  for (std::size_t at = 0;;) {
    const std::size_t want = std::min(sizeof buffer, bytes.size() + 1 - at);
    const ssize_t n = ::pread(t.fd, buffer, want, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || at + static_cast<std::size_t>(n) > bytes.size() ||
        std::memcmp(buffer, bytes.data() + at, static_cast<std::size_t>(n)) != 0)
      return false;
    at += static_cast<std::size_t>(n);
    if (static_cast<std::size_t>(n) < want) return at == bytes.size();
  }
}

// The bytes into the file from its start, the file cut behind them: true, or false with errno.
bool Put(const Target& t, const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const ssize_t n = ::pwrite(t.fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += static_cast<std::size_t>(n);
  }
  struct stat st{};
  const bool longer = ::fstat(t.fd, &st) != 0 || static_cast<std::size_t>(st.st_size) > bytes.size();
  return !longer || ::ftruncate(t.fd, static_cast<off_t>(bytes.size())) == 0;
}

int At_Close(const std::string& bytes, void* user) {
  std::unique_ptr<Target> t(static_cast<Target*>(user));
  auto& open = Open_Targets();
  open.erase(std::remove(open.begin(), open.end(), t.get()), open.end());
  errno = 0;
  const bool written = Holds(*t, bytes) || Put(*t, bytes);
  const int error = errno;
  const bool closed = ::close(t->fd) == 0;
  if (!written) errno = error != 0 ? error : EIO;
  return written && closed ? 0 : -1;
}

}  // namespace

FILE* Open_Rewritten_File(const char* path) {
  if (path == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  bool readable = true;
  int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EACCES) {
    // A file that may be written but not read: written every time.
    readable = false;
    fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  }
  if (fd < 0) return nullptr;
  // The list of open streams is made before `exit` is told to close them, so that it is still
  // there then.
  static const bool at_exit = (Open_Targets(), std::atexit(Close_Open_Targets) == 0);
  (void)at_exit;
  auto* t = new (std::nothrow) Target{fd, readable};
  FILE* f = nullptr;
  try {
    if (t != nullptr) {
      Open_Targets().reserve(Open_Targets().size() + 1);
      f = Open_Memory_Stream_On(std::make_shared<std::string>(), "w", MemoryStreamEnd{At_Close, t});
    }
  } catch (const std::bad_alloc&) {
    f = nullptr;
  }
  if (f == nullptr) {
    ::close(fd);
    delete t;
    errno = ENOMEM;
    return nullptr;
  }
  t->stream = f;
  Open_Targets().push_back(t);
  return f;
}
