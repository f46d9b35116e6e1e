// Fuzz target of the national-annex set files (Read_Nad_Text / Write_Nad_Text).
#include "fuzz_round_trip.h"
#include "standards/nad_file.h"
#include "standards/nad_satz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  fuzz::Round_Trip<NadSatz>(
      std::string(reinterpret_cast<const char*>(data), size),
      [](FILE* f) -> NadSatz* {
        auto* s = new NadSatz;
        Init_Nad_Satz_Werte(s);
        // Only a return of 1 counts as read. Any other result frees the record and returns null,
        // which Round_Trip takes as a refused input, so nothing further is checked for it.
        if (Read_Nad_Text(f, s) == 1) return s;
        delete s;
        return nullptr;
      },
      [](NadSatz* s, FILE* f) { Write_Nad_Text(f, s); }, [](NadSatz* s) { delete s; });
  return 0;
}
