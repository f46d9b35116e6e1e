// Fuzz target of the wall's input file (Read_Kellerwand / Write_Kellerwand) with its embedded
// blocks: soil profile, national-annex name and the two design-option records. The national
// annex comes from the repository's program data folder, the user's folder is a fresh one.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "wall/kellerwand.h"
#include "wall/kellerwand_file.h"
#include "wall/material_factors.h"
#include "base/versioned_record.h"
#include "fuzz_round_trip.h"
#include "fuzz_wall_options.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "qwt/message_log.h"
#include "qwt/shell_reset.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  namespace fs = std::filesystem;
  const fs::path repo = KELLERWAND_SOURCE_DIR;
  static const fs::path dram = fs::temp_directory_path() / ("kw_fuzz_wall_" + std::to_string(::getpid()));
  fs::create_directories(dram);
  // The wall's work folder goes with the run.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(dram, ec);
  });
  ::setenv("DATA", (repo / "data" / "DATA").c_str(), 1);
  ::setenv("EXEC", (repo / "data" / "EXEC").c_str(), 1);
  ::setenv("DRAM", dram.c_str(), 1);
  ::unsetenv("QWT_SCRIPT");
  ::unsetenv("QWT_APPLICATION");
  fuzz::Prepare_Wall_Options();  // product 56 from the GUI stand-in
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  // (A national-annex name that is not in the list would open the warning sheet through the
  // application's hook; the reader alone has none and goes on.)
  QWT_Reset_Shell();
  Reset_Data_Version_Stack();
  Reset_Material_Teilsicherheitsbeiwerte();
  Reset_Mw_Material();
  QWT_Clear_Message_Log();
  fuzz::Round_Trip<Kellerwand>(
      std::string(reinterpret_cast<const char*>(data), size),
      [](FILE* f) -> Kellerwand* {
        auto* w = new Kellerwand{};
        if (Read_Kellerwand(f, w) == 0) return w;
        Reset_Kellerwand(w);
        delete w;
        return nullptr;
      },
      [](Kellerwand* w, FILE* f) { Write_Kellerwand(f, w); },
      [](Kellerwand* w) {
        Reset_Kellerwand(w);
        delete w;
      });
  return 0;
}
