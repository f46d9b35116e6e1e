// Bounded string copy and formatted output that is silent without a stream.
#include "base/string_tools.h"

#include "base/report_format.h"

#include <cstdarg>
#include <cstring>

char* Copy_String_Bounded(char* destination, const char* source, int n) {
  if (destination == nullptr || n < 1) return destination;
  std::size_t len = 0;
  if (source != nullptr) {
    const std::size_t limit = static_cast<std::size_t>(n) - 1;
    // memchr stops at the first terminator: it never reads beyond what it may copy.
    const void* ende = limit > 0 ? std::memchr(source, '\0', limit) : nullptr;
    len = ende != nullptr ? static_cast<std::size_t>(static_cast<const char*>(ende) - source) : limit;
    std::memcpy(destination, source, len);
  }
  destination[len] = '\0';
  return destination;
}

int Print_If_Open(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Report_Vprintf(stream, format, args);
  va_end(args);
  return n;
}
