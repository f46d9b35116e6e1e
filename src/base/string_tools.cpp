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
    while (len < limit && source[len] != '\0') ++len;  // never reads beyond what it may copy
    std::memcpy(destination, source, len);
  }
  destination[len] = '\0';
  return destination;
}

int Print_If_Open(FILE* stream, const char* format, ...) {
  if (stream == nullptr || format == nullptr) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = Format_Report_Text(format, args);
  va_end(args);
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
  return static_cast<int>(text.size());
}
