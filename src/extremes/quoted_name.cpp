// Quoted names of the run files.
#include "extremes/quoted_name.h"

#include <cstring>

#include "base/stream_lock.h"
#include "base/text_scanner.h"

bool Has_Line_End(const char* name) {
  return name != nullptr && std::strpbrk(name, "\r\n") != nullptr;
}

int Write_Quoted_Name(FILE* stream, const char* name, bool empty_as_blank) {
  if (stream == nullptr || Has_Line_End(name)) return 0;
  if (name == nullptr || name[0] == '\0') name = empty_as_blank ? " " : "";
  if (std::fputc('\'', stream) == EOF) return 0;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '\'' && std::fputc('\'', stream) == EOF) return 0;
    if (std::fputc(static_cast<unsigned char>(*p), stream) == EOF) return 0;
  }
  return std::fputc('\'', stream) == EOF ? 0 : 1;
}

int Read_Quoted_Name(FILE* stream, char* buffer, int size) {
  if (stream == nullptr || buffer == nullptr || size < 1) return -1;
  buffer[0] = '\0';
  const Stream_Lock lock(stream);
  if (Skip_Blanks(stream) != '\'') return -1;
  int n = 0;
  for (;;) {
    int c = ::getc_unlocked(stream);
    if (c == EOF || c == '\n' || c == '\r') {
      // The stream ends inside the name, or a line end stands in it (the writer refuses such
      // names: a name never continues on the next line).
      buffer[n] = '\0';
      return -1;
    }
    if (c == '\'') {
      const int next = ::getc_unlocked(stream);
      if (next != '\'') {
        if (next != EOF) std::ungetc(next, stream);
        break;
      }
    }
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}
