// Allocation wrappers: pass-through to the C allocator, plus the counted reallocation that
// ends the program when memory runs out.
#include "base/allocation.h"

#include <cstdlib>
#include <cstring>

#include "base/message_output.h"
#include "qwt/process_heap.h"

void* QWTMalloc(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* QWTCalloc(const char*, int, const char*, std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

void* QWTRealloc(const char*, int, const char*, void* block, std::size_t size) {
  return std::realloc(block, size);
}

char* QWTStrdup(const char*, int, const char*, const char* text) {
  if (text == nullptr) return nullptr;
  std::size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

void QWTFree(const char*, int, const char*, void* block) { std::free(block); }

void* Realloc_Or_Exit(void* block, std::size_t size, int zero) {
  if (size == 0) return nullptr;
  void* p = QWTRealloc(__FILE__, __LINE__, "null", block, size);
  if (p == nullptr) {
    Put_Message("Speicher nicht aussreichend!");
    std::exit(0);
  }
  if (zero) std::memset(p, 0, size);
  return p;
}

void Keep_Freed_Memory() { QWT_Prepare_Process_Heap(); }

char* Dup_String(const char* text) { return QWTStrdup(__FILE__, __LINE__, "null", text); }

void Free_And_Null(void** pointer) {
  if (pointer == nullptr || *pointer == nullptr) return;
  QWTFree(__FILE__, __LINE__, "null", *pointer);
  *pointer = nullptr;
}
