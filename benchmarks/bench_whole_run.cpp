// The whole calculation of a sample wall inside one process, as the main sheet runs it for
// "Bemessung durchführen": the wall's input file read into the wall record, then the report
// driver (the calculation and every section of the report) up to the closed report file.
// The module is prepared once as the module driver prepares it (working-file names, design
// option settings, national annex); start-up, sheets and viewer are not part of the time.
// benchmarks/time-whole-run times the whole process beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "wall/kellerwand.h"
#include "wall/kellerwand_file.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "base/working_files.h"
#include "bemop/bemop_settings.h"
#include "qwt/reset.h"
#include "report/wall_report.h"
#include "standards/nad_satz.h"

namespace {

namespace fs = std::filesystem;

// A work folder with copies of the sample walls, the program's environment pointing at the
// repository's data folders (once per process).
const fs::path& Work() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("kw_bench_whole_" + std::to_string(::getpid()));
    fs::create_directories(d / "TEMP");
    fs::create_directories(d / "DRAM");
    const fs::path examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";
    for (const char* wall : {"W1", "W2", "W3"})
      for (const char* suffix : {"_01.INP", "_01.TXT"})
        fs::copy_file(examples / wall / (std::string(wall) + suffix), d / (std::string(wall) + suffix),
                      fs::copy_options::overwrite_existing);
    const std::string data = KELLERWAND_SOURCE_DIR "/data";
    ::setenv("DATA", (data + "/DATA").c_str(), 1);
    ::setenv("EXEC", (data + "/EXEC").c_str(), 1);
    ::setenv("QWT_PRIVAT", (data + "/PRIVAT").c_str(), 1);
    ::setenv("TEMP", (d / "TEMP").c_str(), 1);
    ::setenv("DRAM", (d / "DRAM").c_str(), 1);
    for (const char* v : {"QWT_SCRIPT", "QWT_LOG", "QWT_SNAPSHOT_DIR", "QWT_DISPLAY"}) ::unsetenv(v);
    fs::current_path(d);
    // The work folder goes with the run (its name kept where no static destructor reaches it).
    static const fs::path* const folder = new fs::path(d);
    std::atexit([] {
      std::error_code ec;
      fs::current_path(fs::temp_directory_path(), ec);
      fs::remove_all(*folder, ec);
    });
    return d;
  }();
  return dir;
}

// The module as the module driver prepares it for component `wall`, process 1.
void Prepare_Module(const char* wall) {
  Work();
  QWT_Reset();
  Reset_Kellerwand(&Kellerwand_Data);
  Form_Working_File_Names(1);
  Set_File_Prefix(wall);
  Set_Bemop_Stufe(2);
  Set_Bemop_Kriechen(1);
  Set_Bemop_Exposition(0);
  Set_Bemop_Normen(20);
  Init_Nad_Modul();
  Read_Position_Text(wall);
}

// Reads the input file into the wall record and writes the report; false on a failure.
bool Read_And_Report(const std::string& input) {
  FILE* f = std::fopen(input.c_str(), "r");
  if (!f) return false;
  const int r = Read_Kellerwand(f, &Kellerwand_Data);
  std::fclose(f);
  return r == 0 && Create_Wall_Report(&Kellerwand_Data, 0) == 0;
}

void Whole_Calculation(benchmark::State& state, const char* wall) {
  Prepare_Module(wall);
  const std::string input = (Work() / (std::string(wall) + "_01.INP")).string();
  const fs::path report = Work() / (std::string(wall) + "_01.ZEV");
  if (!Read_And_Report(input)) {
    state.SkipWithError("the sample wall was not read or its report not written");
    return;
  }
  for (auto _ : state) {
    if (!Read_And_Report(input)) state.SkipWithError("read or report failed");
  }
  state.counters["report_bytes"] = static_cast<double>(fs::file_size(report));
  Reset_Kellerwand(&Kellerwand_Data);
}

void BM_Whole_Calculation_W1(benchmark::State& state) { Whole_Calculation(state, "W1"); }
void BM_Whole_Calculation_W2(benchmark::State& state) { Whole_Calculation(state, "W2"); }
void BM_Whole_Calculation_W3(benchmark::State& state) { Whole_Calculation(state, "W3"); }

}  // namespace

BENCHMARK(BM_Whole_Calculation_W1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole_Calculation_W2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole_Calculation_W3)->Unit(benchmark::kMillisecond);
