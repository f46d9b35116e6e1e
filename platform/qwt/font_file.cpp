/*
 * Opens a font file for FreeType as a stream read piece by piece with pread. QWT_Open_Font_File
 * accepts only a non-empty regular file, puts its descriptor and size in a heap stream record and
 * passes it to FT_Open_Face. From then on, Read_Font serves FreeType's reads, and Close_Font
 * closes the descriptor and deletes the record.
 */
#include "qwt/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// FreeType's read call: count 0 asks whether the offset can be reached (0: yes).
unsigned long Read_Font(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  // A count of 0 is only a reach test: an offset equal to the size still counts as reachable (0).
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const int fd = static_cast<int>(stream->descriptor.value);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // End of file or an error stops the loop, and the short count returned tells FreeType the read
    // fell short.
    if (n <= 0) break;
    done += static_cast<unsigned long>(n);
  }
  return done;
}

void Close_Font(FT_Stream stream) {
  ::close(static_cast<int>(stream->descriptor.value));
  delete stream;
}

}  // namespace

FT_Face QWT_Open_Font_File(FT_Library library, const char* path) {
  if (library == nullptr || path == nullptr) return nullptr;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    ::close(fd);
    return nullptr;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(st.st_size);
  stream->descriptor.value = fd;
  stream->read = Read_Font;
  stream->close = Close_Font;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream;
  FT_Face face = nullptr;
  // On a failure FreeType has closed the stream already (its close call frees the record).
  if (FT_Open_Face(library, &args, 0, &face) != 0) return nullptr;
  return face;
}
