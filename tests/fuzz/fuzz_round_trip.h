// Support of the fuzz targets: the input as a read-only stream, the bytes a writer produced,
// and the check every target makes: what was read and written once reads again and writes the
// same bytes (read → write → read → write).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "qwt/message_log.h"

namespace fuzz {

// Held for the whole of an input: what the input left in the platform's message log (a reader
// logs why it refuses a file) goes again at its end. Every input then frees what it allocated
// unless it leaks, and libFuzzer's leak check (a scan of the whole heap, run for each input that
// allocates more than it frees) runs for a leak only, not for every refused file.
struct Input_Scope {
  Input_Scope() = default;
  Input_Scope(const Input_Scope&) = delete;
  Input_Scope& operator=(const Input_Scope&) = delete;
  ~Input_Scope() { QWT_Clear_Message_Log(); }
};

// A stream holding the bytes, at its start (close with fclose); null only when out of memory.
inline FILE* Stream(const std::string& bytes) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return nullptr;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// What `write` puts into a fresh stream.
inline std::string Written(const std::function<void(FILE*)>& write) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return {};
  write(f);
  std::fflush(f);
  std::string s;
  std::rewind(f);
  for (int c = 0; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  std::fclose(f);
  return s;
}

// Stops the run with the two texts when a written file does not read back or writes otherwise.
[[noreturn]] inline void Fail(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "round trip failed: %s\n--- first write (%zu bytes)\n%s\n--- second (%zu bytes)\n%s\n", what,
               first.size(), first.c_str(), second.size(), second.c_str());
  std::abort();
}

// `read` takes a stream and returns a record handle (false when refused); `write` writes the
// last record read; `release` frees it. Input that reads must round-trip.
template <class Record>
void Round_Trip(const std::string& input, const std::function<Record*(FILE*)>& read,
                const std::function<void(Record*, FILE*)>& write, const std::function<void(Record*)>& release) {
  FILE* in = Stream(input);
  if (in == nullptr) return;
  Record* a = read(in);
  std::fclose(in);
  if (a == nullptr) return;
  const std::string first = Written([&](FILE* f) { write(a, f); });
  release(a);
  FILE* again = Stream(first);
  if (again == nullptr) return;
  Record* b = read(again);
  std::fclose(again);
  if (b == nullptr) Fail("the written file is refused", first, "");
  const std::string second = Written([&](FILE* f) { write(b, f); });
  release(b);
  if (first != second) Fail("the second write differs", first, second);
}

}  // namespace fuzz
