// Writing a file in place of another (see file_replacement.h).
#include "qwt/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The stream's end on the temporary file: every write goes to the descriptor at once when the
// stream's buffer is full, and the first failure's errno is kept (the stream's error indicator
// alone does not say why), so that the message can name the reason (a full disk, a file-size
// limit, ...).
struct Sink {
  int fd = -1;
  int error = 0;
};

Sink* Sink_Of(const QwtReplacement* r) { return static_cast<Sink*>(r->sink); }

ssize_t Sink_Write(void* cookie, const char* data, std::size_t size) {
  Sink* s = static_cast<Sink*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(s->fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (s->error == 0) s->error = n < 0 ? errno : EIO;
      break;  // a short count: the stream sets its error indicator
    }
    done += static_cast<std::size_t>(n);
  }
  return done > 0 ? static_cast<ssize_t>(done) : -1;
}

int Sink_Seek(void* cookie, off64_t* offset, int whence) {
  Sink* s = static_cast<Sink*>(cookie);
  const off64_t at = ::lseek64(s->fd, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

int Sink_Close(void* cookie) {
  Sink* s = static_cast<Sink*>(cookie);
  const int r = ::close(s->fd);
  if (r != 0 && s->error == 0) s->error = errno;
  s->fd = -1;
  return r;
}

std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is on the disk only when the folder is.
void Sync_Folder(const std::string& path) {
  const int fd = ::open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// True when the name still leads to the open file.
bool Same_File(int fd, const std::string& path) {
  struct stat open_file {}, named {};
  return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
         open_file.st_ino == named.st_ino;
}

int Failed(QwtReplacement* r, int error) {
  if (r->error == 0) r->error = error != 0 ? error : EIO;
  return QWT_REPLACE_FAILED;
}

void Release_Lock(QwtReplacement* r) {
  if (r->lock >= 0) ::close(r->lock);
  r->lock = -1;
}

void Forget_Sink(QwtReplacement* r) {
  delete Sink_Of(r);
  r->sink = nullptr;
}

}  // namespace

int QWT_Begin_Replacement(QwtReplacement* r, const char* target, const char* temp_suffix) {
  QWT_Abandon_Replacement(r);
  *r = QwtReplacement{};
  if (target == nullptr || *target == '\0') return Failed(r, ENOENT);
  r->target = target;
  r->temp = r->target + (temp_suffix != nullptr ? temp_suffix : ".tmp");
  // Not emptied before the lock is ours: it may be another writer's file.
  const int fd = ::open(r->temp.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return Failed(r, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    if (e == EWOULDBLOCK || e == EINTR) {
      ::close(fd);
      r->error = EWOULDBLOCK;
      return QWT_REPLACE_BUSY;
    }
    // A file system without locks: written all the same, only unguarded against a second writer.
  }
  // The file locked may be one that a writer finishing just now has renamed over its target:
  // that writer was writing the same target at the same time.
  if (!Same_File(fd, r->temp)) {
    ::close(fd);
    r->error = EWOULDBLOCK;
    return QWT_REPLACE_BUSY;
  }
  if (::ftruncate(fd, 0) != 0) {
    const int e = errno;
    ::unlink(r->temp.c_str());
    ::close(fd);
    return Failed(r, e);
  }
  // The new file keeps the access rights of the one it replaces.
  struct stat st {};
  if (::stat(r->target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
  r->lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  auto* sink = new Sink{fd, 0};
  r->sink = sink;
  const cookie_io_functions_t io{nullptr, Sink_Write, Sink_Seek, Sink_Close};
  r->stream = r->lock >= 0 ? ::fopencookie(sink, "w", io) : nullptr;
  if (r->stream == nullptr) {
    const int e = errno;
    ::unlink(r->temp.c_str());
    ::close(fd);
    Release_Lock(r);
    Forget_Sink(r);
    return Failed(r, e);
  }
  return QWT_REPLACE_OK;
}

int QWT_End_Replacement_Writing(QwtReplacement* r) {
  if (r->stream == nullptr) return r->lock >= 0 && r->error == 0 ? QWT_REPLACE_OK : Failed(r, 0);
  FILE* f = r->stream;
  r->stream = nullptr;
  Sink* s = Sink_Of(r);
  bool ok = std::fflush(f) == 0 && std::ferror(f) == 0 && s->error == 0;
  if (ok && ::fsync(s->fd) != 0) {
    s->error = errno;
    ok = false;
  }
  if (std::fclose(f) != 0) ok = false;
  const int error = s->error;
  Forget_Sink(r);
  return ok ? QWT_REPLACE_OK : Failed(r, error);
}

int QWT_Commit_Replacement(QwtReplacement* r) {
  if (QWT_End_Replacement_Writing(r) != QWT_REPLACE_OK) {
    QWT_Abandon_Replacement(r);
    return QWT_REPLACE_FAILED;
  }
  // Only a temporary file that is still ours replaces the target.
  if (!Same_File(r->lock, r->temp)) {
    Release_Lock(r);
    return Failed(r, ENOENT);
  }
  if (std::rename(r->temp.c_str(), r->target.c_str()) != 0) {
    const int e = errno;
    QWT_Abandon_Replacement(r);
    return Failed(r, e);
  }
  Release_Lock(r);
  Sync_Folder(r->target);
  return QWT_REPLACE_OK;
}

void QWT_Abandon_Replacement(QwtReplacement* r) {
  if (r->stream != nullptr) std::fclose(r->stream);
  r->stream = nullptr;
  if (const Sink* s = Sink_Of(r); s != nullptr && r->error == 0) r->error = s->error;
  Forget_Sink(r);
  if (r->lock >= 0 && Same_File(r->lock, r->temp)) ::unlink(r->temp.c_str());
  Release_Lock(r);
}
