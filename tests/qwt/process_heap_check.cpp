// A program of this family sets up its heap first in main: a megabyte allocated and written
// after that must lie in huge pages (a handful of page faults), not in 4 kB pages (256 faults).
// Exit code 0: so; 1: the block faulted page by page; 77: the system offers no huge pages.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "qwt/process_heap.h"

namespace {

long Minor_Faults() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

bool Huge_Pages_Offered() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  std::getline(in, line);
  return line.find("[always]") != std::string::npos || line.find("[madvise]") != std::string::npos;
}

}  // namespace

int main() {
  QWT_Prepare_Process_Heap();
  if (!Huge_Pages_Offered()) return 77;
  // Blocks of the size of a picture or a frame buffer, as a program allocates them at start.
  constexpr std::size_t block = 1u << 20;
  constexpr int blocks = 4;
  const long before = Minor_Faults();
  for (int i = 0; i < blocks; ++i) {
    auto* p = static_cast<unsigned char*>(std::malloc(block));
    if (p == nullptr) return 1;
    std::memset(p, 0x5a, block);
    // The blocks stay allocated: the next one lies after it.
    asm volatile("" : : "r"(p) : "memory");
  }
  const long faults = Minor_Faults() - before;
  // 4 MB in 4 kB pages are 1,024 faults; in huge pages a few (one per 2 MB, plus the odd
  // metadata page).
  std::printf("%ld page faults for %d blocks of 1 MB\n", faults, blocks);
  return faults < 64 ? 0 : 1;
}
