// A write fault for the whole-run tests, loaded into the program with LD_PRELOAD: every write
// to the file named by KW_WRITE_FAULT_FILE (the end of its path, e.g. "W1_01.INP.tmp") fails
// as on a full disk (KW_WRITE_FAULT=ENOSPC) or ends the process at once as a kill -9 would
// (KW_WRITE_FAULT=KILL). No privileges are needed. The file named by KW_WRITE_FAULT_MARK
// receives "loaded NAME" when the shim is in a process (NAME the program's short name) and
// "fault" each time it strikes, so that a test can tell a fault that never happened (a skip
// or a failure, never a pass).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Write_Function = ssize_t (*)(int, const void*, size_t);

Write_Function Real_Write() {
  static Write_Function real = reinterpret_cast<Write_Function>(dlsym(RTLD_NEXT, "write"));
  return real;
}

void Mark(const char* what) {
  const char* mark = std::getenv("KW_WRITE_FAULT_MARK");
  if (mark == nullptr || *mark == '\0') return;
  const int fd = ::open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::size_t n = std::strlen(what);
  if (Real_Write() != nullptr && Real_Write()(fd, what, n) == static_cast<ssize_t>(n)) Real_Write()(fd, "\n", 1);
  ::close(fd);
}

// True when the descriptor is open on the file the fault is for.
bool Is_Target(int fd) {
  const char* name = std::getenv("KW_WRITE_FAULT_FILE");
  if (name == nullptr || *name == '\0') return false;
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const std::size_t len = std::strlen(name), have = static_cast<std::size_t>(n);
  return have >= len && std::strcmp(path + have - len, name) == 0 && (have == len || path[have - len - 1] == '/');
}

__attribute__((constructor)) void Loaded() { Mark((std::string("loaded ") + program_invocation_short_name).c_str()); }

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  if (Is_Target(fd)) {
    const char* fault = std::getenv("KW_WRITE_FAULT");
    if (fault != nullptr && std::strcmp(fault, "KILL") == 0) {
      Mark("fault");
      ::kill(::getpid(), SIGKILL);
    }
    if (fault != nullptr && std::strcmp(fault, "ENOSPC") == 0) {
      Mark("fault");
      errno = ENOSPC;
      return -1;
    }
  }
  Write_Function real = Real_Write();
  if (real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return real(fd, data, size);
}
