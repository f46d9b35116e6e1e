// The calculation of the sample wall W1 in a project folder that holds 1,000 other files (the
// input, text, report and error list of 250 other positions) against the same calculation in a
// folder of its own. Every iteration calculates the wall once in each folder, one after the
// other, so that both see the same load on the machine; the counters give the CPU time of each
// per calculation and their ratio (full / own folder). Run by hand from the build folder:
//   build-cc/benchmarks/bench_run_files --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/working_files.h"
#include "bemop/bemop_settings.h"
#include "qwt/reset.h"
#include "standards/nad_satz.h"
#include "wall/kellerwand.h"
#include "wall/kellerwand_file.h"
#include "wall/module_state.h"
#include "wall/position_text.h"
#include "wallcalc/wall_calculation.h"

namespace {

namespace fs = std::filesystem;

constexpr int OTHER_POSITIONS = 250;  // four files each

double Cpu_Seconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Two working folders with copies of W1: "alone" holds nothing else, "full" the files of the
// other positions. The program's data folders are the repository's.
struct Project_Folders {
  // The system's temporary folder as found at the first use (TEMP is set to a folder of this run).
  static fs::path System_Temp() {
    static const fs::path t = fs::temp_directory_path();
    return t;
  }
  fs::path top = System_Temp() / ("kw_bench_run_files_" + std::to_string(::getpid()));
  fs::path alone = top / "alone";
  fs::path full = top / "full";
  fs::path before = fs::current_path();

  Project_Folders() {
    const fs::path examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1";
    fs::create_directories(top / "DRAM");
    for (const fs::path& d : {alone, full}) {
      fs::create_directories(d);
      for (const char* suffix : {"_01.INP", "_01.TXT"})
        fs::copy_file(examples / (std::string("W1") + suffix), d / (std::string("W1") + suffix),
                      fs::copy_options::overwrite_existing);
    }
    for (int p = 1; p <= OTHER_POSITIONS; ++p) {
      char name[16];
      std::snprintf(name, sizeof name, "K%03d_01", p);
      for (const char* suffix : {".INP", ".TXT", ".ZEV", ".ERR"}) std::ofstream(full / (name + std::string(suffix))) << "x\n";
    }
    const std::string data = KELLERWAND_SOURCE_DIR "/data";
    ::setenv("DATA", (data + "/DATA").c_str(), 1);
    ::setenv("EXEC", (data + "/EXEC").c_str(), 1);
    ::setenv("QWT_PRIVAT", (data + "/PRIVAT").c_str(), 1);
    ::setenv("DRAM", (top / "DRAM").c_str(), 1);
    ::setenv("TEMP", top.c_str(), 1);
  }
  ~Project_Folders() {
    std::error_code ec;
    fs::current_path(before, ec);
    fs::remove_all(top, ec);
  }
};

// W1 read and the module prepared as the module driver prepares it, in the current folder.
bool Prepare_W1() {
  QWT_Reset();
  Set_Bemop_Stufe(2);
  Set_Bemop_Kriechen(1);
  Set_Bemop_Exposition(0);
  Set_Bemop_Normen(20);
  Reset_Kellerwand(&Kellerwand_Data);
  Form_Working_File_Names(1);
  Set_File_Prefix("W1");
  Init_Nad_Modul();
  Read_Position_Text("W1");
  FILE* f = std::fopen("W1_01.INP", "r");
  const int gelesen = f != nullptr ? Read_Kellerwand(f, &Kellerwand_Data) : 1;
  if (f != nullptr) std::fclose(f);
  return gelesen == 0;
}

void BM_W1_Full_Folder_Against_Own(benchmark::State& state) {
  Project_Folders folders;
  fs::current_path(folders.alone);
  if (!Prepare_W1()) {
    state.SkipWithError("the sample wall was not read");
    return;
  }
  double alone = 0.0, full = 0.0;
  for (auto _ : state) {
    fs::current_path(folders.alone);
    const double t0 = Cpu_Seconds();
    int rc = Calc_Kellerwand(&Kellerwand_Data, nullptr);
    const double t1 = Cpu_Seconds();
    fs::current_path(folders.full);
    rc |= Calc_Kellerwand(&Kellerwand_Data, nullptr);
    const double t2 = Cpu_Seconds();
    if (rc != CALC_OK) state.SkipWithError("the calculation failed");
    alone += t1 - t0;
    full += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["own_folder_ms"] = 1e3 * alone / n;
  state.counters["full_folder_ms"] = 1e3 * full / n;
  state.counters["full/own"] = alone > 0.0 ? full / alone : 0.0;
  Reset_Kellerwand(&Kellerwand_Data);
}
BENCHMARK(BM_W1_Full_Folder_Against_Own)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
