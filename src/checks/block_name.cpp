// Names and lines of the design-check side's text blocks.
#include "checks/block_name.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/text_scanner.h"

int Write_Block_Name(FILE* stream, const char* name) {
  if (stream == nullptr) return 0;
  if (std::fputc(NAME_OPEN, stream) == EOF) return 0;
  for (const char* p = name != nullptr ? name : ""; *p != '\0'; ++p) {
    const int c = static_cast<unsigned char>(*p);
    if (c == NAME_CLOSE && std::fputc(NAME_CLOSE, stream) == EOF) return 0;
    if (std::fputc(c, stream) == EOF) return 0;
  }
  return std::fputc(NAME_CLOSE, stream) == EOF ? 0 : 1;
}

int Read_Block_Name(FILE* stream, char* buffer, int size) {
  if (stream == nullptr || buffer == nullptr || size < 1) return 0;
  buffer[0] = '\0';
  int c;
  do c = std::fgetc(stream);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != NAME_OPEN) {
    if (c != EOF) std::ungetc(c, stream);
    return 0;
  }
  int n = 0;
  for (;;) {
    c = std::fgetc(stream);
    if (c == EOF) {
      buffer[n] = '\0';
      return 0;
    }
    if (c == NAME_CLOSE) {
      const int next = std::fgetc(stream);
      if (next != NAME_CLOSE) {
        if (next != EOF) std::ungetc(next, stream);
        break;
      }
    }
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return 1;
}

bool Read_Block_Line(FILE* stream, std::string& line) {
  line.clear();
  if (stream == nullptr) return false;
  int c;
  bool any = false;
  while ((c = std::fgetc(stream)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool Read_Keyword_Rest(FILE* f, const char* wort, std::string& rest) {
  long pos = std::ftell(f);
  std::string z;
  while (Read_Block_Line(f, z)) {
    if (z.find_first_not_of(" \t") == std::string::npos) {
      pos = std::ftell(f);
      continue;
    }
    if (z.compare(0, std::strlen(wort), wort) == 0) {
      rest = z.substr(std::strlen(wort));
      return true;
    }
    break;
  }
  std::fseek(f, pos, SEEK_SET);
  return false;
}

int BlockZeile::Ints(int* out, int n) {
  int k = 0;
  while (k < n) {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) break;
    // An int is followed by white space, a name or the end of the line.
    if (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end)) &&
        static_cast<unsigned char>(*end) != NAME_OPEN)
      break;
    out[k++] = static_cast<int>(v);
    p = end;
  }
  return k;
}

bool BlockZeile::Double(double* out) {
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  if (end == p) return false;
  *out = v;
  p = end;
  return true;
}

bool BlockZeile::Name(char* buffer, int size) {
  if (size < 1) return false;
  buffer[0] = '\0';
  while (*p == ' ' || *p == '\t') ++p;
  if (static_cast<unsigned char>(*p) != NAME_OPEN) return false;
  ++p;
  int n = 0;
  for (;;) {
    if (*p == '\0') return false;
    if (static_cast<unsigned char>(*p) == NAME_CLOSE) {
      if (static_cast<unsigned char>(p[1]) != NAME_CLOSE) {
        ++p;
        break;
      }
      ++p;
    }
    if (n < size - 1) buffer[n++] = *p;
    ++p;
  }
  buffer[n] = '\0';
  return true;
}

bool BlockZeile::Ende() const {
  const char* q = p;
  while (*q != '\0' && std::isspace(static_cast<unsigned char>(*q))) ++q;
  return *q == '\0';
}
