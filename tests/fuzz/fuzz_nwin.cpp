// Fuzz target of the design-check input file "NWIN.TMP": the load model (Read_LcModel_Input /
// Write_Lastmodell_Input) round trips; the design checks of the same input are read
// (Read_Nachweise_Input) against the model, for what the reader does with any bytes.
#include "checks/nachweis_input.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/nw_model.h"
#include "fuzz_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::Round_Trip<LcModel>(
      input,
      [](FILE* f) -> LcModel* {
        LcModel* m = nullptr;
        return Read_LcModel_Input(f, &m) == 1 ? m : nullptr;
      },
      [](LcModel* m, FILE* f) { Write_Lastmodell_Input(f, m, nullptr); }, [](LcModel* m) { Free_LcModel(m); });

  FILE* f = fuzz::Stream(input);
  if (f == nullptr) return 0;
  LcModel* model = nullptr;
  if (Read_LcModel_Input(f, &model) == 1) {
    NwGruppe* group = nullptr;
    Read_Nachweise_Input(f, model, &group, nullptr, nullptr, nullptr, 0, NACHWEIS_INPUT_SELECT_ALL);
    if (group != nullptr) {
      Free_NwGruppe_Daten(group);
      Free_NwGruppe(group);
    }
  }
  Free_LcModel(model);
  std::fclose(f);
  return 0;
}
