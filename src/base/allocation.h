// Allocation wrappers of the tool library and the release-and-null idiom.
//
// Every part of the program allocates through these wrappers instead of the C allocator. Each
// call carries the caller's source file, line and a tag text ("null") in front of the
// allocator's own arguments; the wrappers only pass the request on and check nothing, so the
// caller tests for null and reports the failure in its own words. Only `Realloc_Or_Exit`
// reacts to a lack of memory itself.
#pragma once

#include <cstddef>

void* QWTMalloc(const char* source, int line, const char* tag, std::size_t size);
void* QWTCalloc(const char* source, int line, const char* tag, std::size_t count, std::size_t size);
// The old block stays valid when this returns null.
void* QWTRealloc(const char* source, int line, const char* tag, void* block, std::size_t size);
// Copy of the text; null when out of memory or for a null text.
char* QWTStrdup(const char* source, int line, const char* tag, const char* text);
// A null block is allowed.
void QWTFree(const char* source, int line, const char* tag, void* block);

// Resizes the block (allocates one for a null block). Size 0 gives null and leaves a block
// passed in allocated and unchanged. With `zero` set the whole new size is zero bytes, the
// part kept from the old block included. Out of memory: "Speicher nicht aussreichend!" goes out
// through `Put_Message` and the process ends at once with exit code 0.
void* Realloc_Or_Exit(void* block, std::size_t size, int zero);

// Keeps freed memory in the process (once per process; later calls do nothing). A calculation
// allocates and frees blocks of some hundred kB per design check (result blocks, provenance
// stores that grow step by step); by default the C library maps every block above 128 kB
// afresh and gives freed memory at the top of the heap back to the system, so that each new
// block costs a page fault per page touched. The heap is set up as the programs set it up at
// their start (`QWT_Prepare_Process_Heap`): blocks below 32 MB come from the heap, and up to
// 64 MB of freed memory stay at its top.
void Keep_Freed_Memory();

// Copy of the text through `QWTStrdup`; null when out of memory.
char* Dup_String(const char* text);

// When *pointer is not null: frees the block through `QWTFree` and sets *pointer to null.
void Free_And_Null(void** pointer);

// Typed convenience for `Free_And_Null`: works on any object pointer.
template <typename T>
inline void Free_And_Null(T** pointer) {
  void* p = *pointer;
  Free_And_Null(&p);
  *pointer = static_cast<T*>(p);
}
