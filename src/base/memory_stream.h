// A stdio stream over memory, open for update as fopen's "w+" opens a new file: written,
// positioned, read back and written again as a file would be, without touching the file system.
// Scratch data that never leaves the process passes through it in place of a temporary file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// A new, empty stream, or null when no memory is left. fclose (or `Close_Owned_File`) ends it
// and frees its bytes.
FILE* Open_Memory_Stream();

// What happens to the bytes when the stream is closed: `at_close` (when given) gets them with
// `user`, and its result is the close's (0, or -1 with errno telling why).
struct MemoryStreamEnd {
  int (*at_close)(const std::string& bytes, void* user) = nullptr;
  void* user = nullptr;
};

// A stream over bytes that outlive it (held by whoever else holds them too), opened with an
// fopen mode: "r" reads, "w" and "r+" write (and read with '+') from the start, "a" writes at
// the end; a 'b' is allowed and changes nothing. "w" does not empty the bytes: the caller does.
// Null for another mode, null bytes or no memory (`at_close` is then not called).
FILE* Open_Memory_Stream_On(std::shared_ptr<std::string> bytes, const char* mode, MemoryStreamEnd end = {});
