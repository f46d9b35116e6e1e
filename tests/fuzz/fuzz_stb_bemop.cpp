// Fuzz target of the concrete design options' text block (Read_StbBemop / Write_StbBemop).
#include "fuzz_round_trip.h"
#include "fuzz_wall_options.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare_Wall_Options();  // product 56 from the GUI stand-in
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  fuzz::Round_Trip<StbBemop>(
      std::string(reinterpret_cast<const char*>(data), size),
      [](FILE* f) {
        int nummer = 0;
        return Read_StbBemop(&nummer, f);
      },
      [](StbBemop* r, FILE* f) { Write_StbBemop(r, 0, f); }, [](StbBemop* r) { Free_StbBemop(r); });
  return 0;
}
