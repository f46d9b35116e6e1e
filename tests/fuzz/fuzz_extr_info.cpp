// Fuzz target of the binary provenance table (Read_ExtrInfoTable / Write_ExtrInfoTable), for a
// table of 0 to 3 points of one pair and one single cell (the input's first byte decides).
#include "extremes/extr_info.h"
#include "fuzz_round_trip.h"

namespace {
int Punkte = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  if (size == 0) return 0;
  Punkte = data[0] % 4;
  fuzz::Round_Trip<ExtrInfoTable>(
      std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
      [](FILE* f) -> ExtrInfoTable* {
        ExtrInfoTable* t = Create_ExtrInfoTable(Punkte, 1, 1);
        if (t != nullptr && Read_ExtrInfoTable(f, t) == 1) return t;
        Free_ExtrInfoTable(t);
        return nullptr;
      },
      [](ExtrInfoTable* t, FILE* f) { Write_ExtrInfoTable(f, t); },
      [](ExtrInfoTable* t) { Free_ExtrInfoTable(t); });
  return 0;
}
