// Starting programs and reading user settings for the shell library.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qwt/message_log.h"
#include "qwt/shell.h"

int QWTGetUserString(const char* key, char* buffer, int size) {
  if (key == nullptr || *key == '\0') return 0;
  const char* v = std::getenv((std::string("QWT_USER_") + key).c_str());
  if (v == nullptr) return 0;
  if (buffer != nullptr && size > 0) {
    std::size_t n = std::min<std::size_t>(std::strlen(v), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, v, n);
    buffer[n] = '\0';
  }
  return 1;
}

int QWTSpawnv(int mode, const char* path, const char* const* argv) {
  if (path == nullptr || *path == '\0') return -1;
  std::string program = QWT_Map_Path(path);
  std::vector<char*> args;
  std::vector<std::string> copies;
  if (argv != nullptr)
    for (const char* const* a = argv; *a != nullptr; ++a) copies.emplace_back(*a);
  if (copies.empty()) copies.push_back(program);
  for (std::string& c : copies) args.push_back(c.data());
  args.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) {
    QWT_Log_Line("QWTSpawnv: " + program + " not started: " + std::strerror(errno));
    return -1;
  }
  if (pid == 0) {
    ::execv(program.c_str(), args.data());
    _exit(127);  // exec failed: the child ends without running the parent's exit hooks
  }
  if (mode != 0) return static_cast<int>(pid);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    QWT_Log_Line("QWTSpawnv: " + program + " could not be run");
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
