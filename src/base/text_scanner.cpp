// Scanners of the program's text files and in-memory field helpers.
#include "base/text_scanner.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/stream_lock.h"
#include "base/string_tools.h"

namespace {

// White space before a name or a delimited text: tab, line feed, blank; CR of CR LF files.
bool Is_Blank_Or_Line(int c) { return c == '\t' || c == '\n' || c == ' ' || c == '\r'; }

// White space of the in-memory trims (C locale isspace, safe for bytes above 0x7F).
bool Is_White(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Shared body of the two name readers; `limit` is the longest name kept.
int Read_Name_Limited(FILE* stream, char* buffer, int limit, int not_a_name) {
  if (buffer != nullptr) buffer[0] = '\0';
  if (stream == nullptr || buffer == nullptr) return not_a_name;
  const Stream_Lock lock(stream);
  int c = Skip_Blanks(stream);
  if (c != NAME_OPEN) return not_a_name;  // the character is consumed
  int len = 0;
  while (true) {
    c = ::getc_unlocked(stream);
    if (c == EOF || c == NAME_CLOSE) break;
    if (len == limit) {  // over-long name: keep `limit` characters, the rest stays
      std::ungetc(c, stream);
      break;
    }
    buffer[len++] = static_cast<char>(c);
  }
  buffer[len] = '\0';
  return len;
}

// Reads one line into `line` (size > 1), keeping at most size - 1 characters; the rest of a
// longer line and the line end are consumed, a trailing CR is dropped. false at the end of
// the stream before any character.
bool Read_Line(FILE* stream, char* line, int size) {
  const Stream_Lock lock(stream);
  int len = 0, c = 0;
  bool any = false;
  while ((c = ::getc_unlocked(stream)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (len < size - 1) line[len++] = static_cast<char>(c);
  }
  if (len > 0 && line[len - 1] == '\r') --len;
  line[len] = '\0';
  return any;
}

// Parses up to n numbers of a line as strtod / strtol do for "%lf" / "%i"; stops at the
// first token that is no number. Returns how many were parsed.
template <typename Parse>
int Parse_Tokens(const char* line, int n, Parse parse) {
  const char* p = line;
  int k = 0;
  while (k < n) {
    char* end = nullptr;
    if (!parse(p, &end, k) || end == p) break;
    p = end;
    ++k;
  }
  return k;
}

}  // namespace

int Read_Name(FILE* stream, char* buffer) { return Read_Name_Limited(stream, buffer, NAME_LIMIT, 0); }

int Read_Name_Long(FILE* stream, char* buffer) {
  return Read_Name_Limited(stream, buffer, NAME_LONG_LIMIT, -1);
}

int Write_Name(FILE* stream, const char* text) {
  return Write_Delimited_Text(stream, text, NAME_OPEN, NAME_CLOSE);
}

int Read_Delimited_Text(FILE* stream, char* buffer, int size, int open, int close) {
  if (stream == nullptr || buffer == nullptr || size < 1) return -1;
  buffer[0] = '\0';
  const Stream_Lock lock(stream);
  if (Skip_Blanks(stream) != open) return 0;
  int len = 0, c = 0;
  while ((c = ::getc_unlocked(stream)) != EOF && c != close)
    if (len < size - 1) buffer[len++] = static_cast<char>(c);
  buffer[len] = '\0';
  return len;
}

int Write_Delimited_Text(FILE* stream, const char* text, int open, int close) {
  if (stream == nullptr) return 1;
  if (std::fputc(open, stream) == EOF) return 1;
  if (text != nullptr && std::fputs(text, stream) == EOF) return 1;
  if (std::fputc(close, stream) == EOF) return 1;
  return std::ferror(stream) ? 1 : 0;
}

int Skip_Blanks(FILE* stream) {
  if (stream == nullptr) return EOF;
  const Stream_Lock lock(stream);
  int c = 0;
  while ((c = ::getc_unlocked(stream)) != EOF && Is_Blank_Or_Line(c)) {
  }
  return c;
}

int Skip_Line(FILE* stream) {
  if (stream == nullptr) return EOF;
  const Stream_Lock lock(stream);
  int c = 0;
  while ((c = ::getc_unlocked(stream)) != EOF && c != '\n') {
  }
  return c;
}

int Find_Keyword(FILE* stream, const char* keyword, int from_start) {
  if (stream == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
  if (from_start) std::rewind(stream);
  const std::size_t m = std::min<std::size_t>(std::strlen(keyword), 100);
  char piece[100];
  const Stream_Lock lock(stream);
  while (true) {
    // The first piece of the line: up to m characters, ending early at a line end.
    std::size_t len = 0;
    int c = 0;
    while (len < m && (c = ::getc_unlocked(stream)) != EOF && c != '\n') piece[len++] = static_cast<char>(c);
    if (len < m) {
      if (c == EOF) return 0;
      continue;  // a shorter line is passed over (its line end is read)
    }
    Skip_Line(stream);  // the next read starts on the next line, match or not
    if (std::memcmp(piece, keyword, m) == 0) return 1;
  }
}

int Find_Keyword_Line(const char* keyword, FILE* stream, int* value) {
  if (stream == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
  std::rewind(stream);
  const std::size_t klen = std::strlen(keyword);
  char line[511];
  while (Read_Line(stream, line, sizeof line)) {
    if (std::strncmp(line, keyword, std::min<std::size_t>(klen, sizeof line - 1)) != 0) continue;
    if (value != nullptr && klen < std::strlen(line)) {
      char* end = nullptr;
      errno = 0;
      long v = std::strtol(line + klen, &end, 10);
      if (end != line + klen && errno == 0 && v >= INT_MIN && v <= INT_MAX) *value = static_cast<int>(v);
    }
    return 1;
  }
  return 0;
}

int Read_Line_Doubles(FILE* stream, double* values, int n) {
  if (values == nullptr || n < 1) return 0;
  for (int k = 0; k < n; ++k) values[k] = 0.0;
  char line[200];
  if (stream == nullptr || !Read_Line(stream, line, sizeof line)) return 0;
  Parse_Tokens(line, n, [values](const char* p, char** end, int k) {
    values[k] = std::strtod(p, end);
    return true;
  });
  return 1;
}

int Read_Line_Ints(FILE* stream, int* values, int n) {
  if (values == nullptr || n < 1) return 0;
  for (int k = 0; k < n; ++k) values[k] = 0;
  char line[200];
  if (stream == nullptr || !Read_Line(stream, line, sizeof line)) return 0;
  Parse_Tokens(line, n, [values](const char* p, char** end, int k) {
    long v = std::strtol(p, end, 0);  // base 0: the prefixes of "%i"
    values[k] = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    return true;
  });
  return 1;
}

int Trim_Text(char* text, int flags) {
  if (text == nullptr || text[0] == '\0') return 0;
  std::size_t len = std::strlen(text);
  if (flags & 2)
    while (len > 0 && Is_White(static_cast<unsigned char>(text[len - 1]))) --len;
  text[len] = '\0';
  if (flags & 1) {
    std::size_t lead = 0;
    while (lead < len && Is_White(static_cast<unsigned char>(text[lead]))) ++lead;
    std::memmove(text, text + lead, len - lead + 1);
    len -= lead;
  }
  return static_cast<int>(len);
}

int Copy_Text_Field(const char* source, char* destination, int size, int flags) {
  if (destination == nullptr || size < 1) return 0;
  Copy_String_Bounded(destination, source, size);
  int len = Trim_Text(destination, flags & 3);
  if (flags & 4) {
    while (len < size - 1) destination[len++] = ' ';
    destination[len] = '\0';
  }
  return len;
}

const char* Trim_Blanks(const char* text) {
  static char buffer[512];
  buffer[0] = '\0';
  if (text == nullptr) return buffer;
  std::size_t len = 0;
  while (len < sizeof buffer - 1 && text[len] != '\0') ++len;
  std::size_t start = 0;
  while (start < len && text[start] == ' ') ++start;
  while (len > start && text[len - 1] == ' ') --len;
  std::memcpy(buffer, text + start, len - start);
  buffer[len - start] = '\0';
  return buffer;
}

const char* Pad_Text(const char* text, int n) {
  static char buffer[512];
  if (n < 0) n = 0;
  if (n > 511) n = 511;
  int len = 0;
  if (text != nullptr)
    while (len < n && text[len] != '\0') {
      buffer[len] = text[len];
      ++len;
    }
  while (len < n) buffer[len++] = ' ';
  buffer[n] = '\0';
  return buffer;
}

// Reads the next word and compares it with the keyword; the rest of its line is consumed.
bool Expect_Keyword_Line(FILE* stream, const char* keyword) {
  char word[64];
  if (std::fscanf(stream, " %63s", word) != 1 || std::strcmp(word, keyword) != 0) return false;
  const Stream_Lock lock(stream);
  int c = 0;
  while ((c = ::getc_unlocked(stream)) != EOF && c != '\n') {
  }
  return true;
}
