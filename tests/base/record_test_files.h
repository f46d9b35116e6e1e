// Helpers of the record tests: streams holding a given text, and the bytes a writer produced.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace record_test {

// A temporary stream holding the text, positioned at its start; closed with the object.
struct TextFile {
  FILE* f;
  explicit TextFile(const std::string& text = "") : f(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
  }
  ~TextFile() { std::fclose(f); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  // Everything in the stream; afterwards the stream stands at its start.
  std::string Bytes() const {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::rewind(f);
    return s;
  }
  // The rest of the stream from its current position.
  std::string Rest() const {
    std::string s;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
  }
};

// The bytes that `write(FILE*)` puts into an empty stream.
template <typename Write>
std::string Written(Write write) {
  TextFile t;
  write(t.f);
  return t.Bytes();
}

inline const std::string Open(1, '\xAE'), Close(1, '\xAF');

// The text with the blank-separated token `field` (from 1) of line `line` (from 1) replaced.
inline std::string Replace_Token(const std::string& text, int line, int field, const std::string& by) {
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(start, end - start);
    if (n == line) {
      std::size_t pos = 0;
      for (int k = 1; pos < l.size(); ++k) {
        pos = l.find_first_not_of(' ', pos);
        if (pos == std::string::npos) break;
        const std::size_t stop = std::min(l.find(' ', pos), l.size());
        if (k == field) {
          l.replace(pos, stop - pos, by);
          break;
        }
        pos = stop;
      }
    }
    out += l + "\n";
    start = end + 1;
  }
  return out;
}

}  // namespace record_test
