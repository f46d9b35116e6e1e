// Fuzz target of the masonry design options' text block (Read_MwBemop / Write_MwBemop), under
// both masonry standards (the input's length decides which).
#include "fuzz_round_trip.h"
#include "bemop/mw_bemop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  Set_MwBemop_Norm(size % 2 == 0 ? MW_NORM_DIN1053 : MW_NORM_EC6);
  fuzz::Round_Trip<MwBemop>(
      std::string(reinterpret_cast<const char*>(data), size),
      [](FILE* f) {
        int nummer = 0;
        return Read_MwBemop(&nummer, f);
      },
      [](MwBemop* r, FILE* f) { Write_MwBemop(r, 0, f); }, [](MwBemop* r) { Free_MwBemop(r); });
  return 0;
}
