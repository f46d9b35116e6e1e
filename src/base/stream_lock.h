// A C stream locked once for a run of character reads or writes, instead of once per character:
// inside the guard's life the scanners read with getc_unlocked (and ungetc, which takes the lock
// the guard already holds). The lock is the stream's own recursive one (flockfile), so a guard
// may be taken again by a function the run calls.
#pragma once

#include <cstdio>

struct Stream_Lock {
  FILE* stream;
  explicit Stream_Lock(FILE* f) : stream(f) {
    if (stream != nullptr) ::flockfile(stream);
  }
  ~Stream_Lock() {
    if (stream != nullptr) ::funlockfile(stream);
  }
  Stream_Lock(const Stream_Lock&) = delete;
  Stream_Lock& operator=(const Stream_Lock&) = delete;
};
