// The program sets up its heap first in main: the blocks it allocates after that
// must lie in memory advised for huge pages (the flag "hg" of its mapping in /proc/self/smaps),
// so that a megabyte faults in a handful of pages, not 256. The flag, not the count of faults,
// decides: whether the system has a free huge page at hand is not the program's doing.
// Exit code 0: so; 1: a block lies outside the advised memory; 77: the system offers no huge
// pages.
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "qwt/process_heap.h"

namespace {

bool Huge_Pages_Offered() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  std::getline(in, line);
  return line.find("[always]") != std::string::npos || line.find("[madvise]") != std::string::npos;
}

// True when the bytes [from, to) lie in one mapping advised for huge pages.
bool Advised_For_Huge_Pages(std::uintptr_t from, std::uintptr_t to) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= from && to <= end;
      continue;
    }
    if (inside && line.rfind("VmFlags:", 0) == 0) return (line + " ").find(" hg ") != std::string::npos;
  }
  return false;
}

long Minor_Faults() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

}  // namespace

int main() {
  QWT_Prepare_Process_Heap();
  if (!Huge_Pages_Offered()) return 77;
  // Blocks of the size of a picture or a frame buffer, as a program allocates them at start,
  // all kept (each next one lies after the last).
  constexpr std::size_t block = 1u << 20;
  constexpr int blocks = 4;
  const long before = Minor_Faults();
  int outside = 0;
  for (int i = 0; i < blocks; ++i) {
    auto* p = static_cast<unsigned char*>(std::malloc(block));
    if (p == nullptr) return 1;
    std::memset(p, 0x5a, block);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (!Advised_For_Huge_Pages(at, at + block)) {
      std::printf("block %d at %#lx is not in memory advised for huge pages\n", i, static_cast<unsigned long>(at));
      ++outside;
    }
  }
  // For the record: 4 MB in 4 kB pages are 1,024 faults, in huge pages a few.
  std::printf("%ld page faults for %d blocks of 1 MB\n", Minor_Faults() - before, blocks);
  return outside == 0 ? 0 : 1;
}
