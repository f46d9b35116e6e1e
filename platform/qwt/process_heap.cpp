#include "qwt/process_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
// The block that takes the heap below its first 2 MB boundary. Held here (volatile) so that the
// compiler keeps the allocation: a block whose address nothing reads may be left out.
void* volatile below_the_boundary = nullptr;
}  // namespace

void QWT_Prepare_Process_Heap() {
#if defined(__GLIBC__)
  static const bool prepared = [] {
    // Blocks below 32 MB come from the heap (not from a mapping of their own, unmapped again on
    // free), the heap grows 64 MB at a time and keeps up to 64 MB of freed memory at its top.
    constexpr std::size_t mapped_from = 32u << 20, pad = 64u << 20, probe = 16u << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(mapped_from));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(pad));
    mallopt(M_TOP_PAD, static_cast<int>(pad));
    // A block of 16 MB grows the heap by it and the pad; freed, it leaves that much at the top.
    void* block = std::malloc(probe);
    if (block == nullptr) return false;
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);  // the heap's top is given back down to the pad: the break is read after
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // Only where the block came from the heap just below the break (not from a mapping, as when
    // the break cannot move): from the first 2 MB boundary in it to the break.
    constexpr std::uintptr_t huge = 2u << 20;
    const std::uintptr_t from = (at + huge - 1) & ~(huge - 1);
    if (end == static_cast<std::uintptr_t>(-1) || at + probe > end || end - at > probe + pad + huge || end <= from)
      return false;
    // Taking the block wrote the heap's top mark at its end, 16 MB up: that page is given back
    // first, or the system would later fill a huge page around it (2 MB of memory for a heap
    // that may never reach so far).
    ::madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED);
    if (::madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE) != 0) return false;
    // The heap's top below the boundary is taken by a block kept for the process (never touched,
    // so it costs no memory): the blocks allocated from here on lie in the huge pages.
    if (from - at >= 4096) below_the_boundary = std::malloc(from - at);
    return true;
  }();
  (void)prepared;
#endif
}
