// Start-up, each as a whole process against its floor (CPU time of the process per run; the
// wall time beside it):
//   - kellerwand started on a wall (design type 45) and closed at once ("close", "answer yes")
//     against do_nothing, which links the same libraries and returns at once (target: 2x);
//     the same start through the launcher scripts/kellerwand-run for comparison;
//   - zev2pdf on a report of 40 pages (report_40.h) against the same pages drawn directly with
//     cairo in a fresh process (target: 1.1x): cairo_direct makes the renderer's cairo calls,
//     recorded once by record_pages, from a file of fixed binary records onto a PDF with its
//     outline. It loads the same fonts and faults in its heap as zev2pdf must, but reads and
//     lays out nothing;
//   - for comparison the warm floor: the start of cairo_only (a program linking cairo alone)
//     plus, in this process, the renderer's pages recorded on cairo recording surfaces and
//     replayed onto a PDF. Its fonts, glyphs and heap stay loaded from run to run, which no
//     fresh process has, so it lies below what a program drawing these pages can reach.
// The ratios are printed after the runs (with --benchmark_repetitions=N, of the least times).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "report_40.h"
#include "zev/markup_reader.h"
#include "zev/render_page.h"
#include "zev/report_renderer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The folder of the runs: the wall's work folder, the report, the recorded pages, the PDFs.
const fs::path& Work() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("kw_bench_start_" + std::to_string(::getpid()));
    fs::create_directories(d / "TEMP");
    fs::create_directories(d / "DRAM");
    std::ofstream(d / "close.qwt") << "close\nanswer yes\n";
    std::ofstream(d / "W1_01.TXT") << "Kellerwand\n1\nKellerwand W1\n";
    std::ofstream(d / "report.ZEV", std::ios::binary) << bench::Report_40();
    return d;
  }();
  return dir;
}

// Runs the program with the arguments in the work folder (output discarded); false unless it
// ended with exit code 0.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) return false;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// CPU seconds (user and system) of the ended child processes so far.
double Children_Cpu() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * (u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// The time of a run is the CPU time of the process (user and system): on a shared machine the
// wall time depends on the others' load. The wall time per run is the counter "wall_ms".
void Times(benchmark::State& state, const std::vector<std::string>& args) {
  Work();
  if (!Run(args)) {
    state.SkipWithError(("failed: " + args[0]).c_str());
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    double cpu = Children_Cpu();
    auto start = std::chrono::steady_clock::now();
    if (!Run(args)) state.SkipWithError(("failed: " + args[0]).c_str());
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(Children_Cpu() - cpu);
  }
  state.counters["wall_ms"] = benchmark::Counter(1e3 * wall / static_cast<double>(state.iterations()));
}

// The program's environment of a run: the repo's data folders, the work folder's TEMP and DRAM,
// the closing script; headless.
void Set_Program_Environment() {
  const std::string data = KELLERWAND_SOURCE_DIR "/data";
  ::setenv("DATA", (data + "/DATA").c_str(), 1);
  ::setenv("EXEC", (data + "/EXEC").c_str(), 1);
  ::setenv("QWT_PRIVAT", (data + "/PRIVAT").c_str(), 1);
  ::setenv("TEMP", (Work() / "TEMP").c_str(), 1);
  ::setenv("DRAM", (Work() / "DRAM").c_str(), 1);
  ::setenv("QWT_SCRIPT", (Work() / "close.qwt").c_str(), 1);
  ::setenv("KELLERWAND", KELLERWAND_EXECUTABLE, 1);
  for (const char* v : {"QWT_LOG", "QWT_SNAPSHOT_DIR", "QWT_SCREEN", "QWT_DISPLAY"}) ::unsetenv(v);
  fs::current_path(Work());
}

void BM_Start_And_Close(benchmark::State& state) { Times(state, {KELLERWAND_EXECUTABLE, "W1", "45", "1", "0"}); }
void BM_Do_Nothing(benchmark::State& state) { Times(state, {DO_NOTHING_EXECUTABLE}); }
void BM_Start_And_Close_Launcher(benchmark::State& state) {
  Times(state, {"/bin/bash", KELLERWAND_SOURCE_DIR "/scripts/kellerwand-run", Work().string(), "W1"});
}
void BM_Zev2pdf_40_Pages(benchmark::State& state) {
  Times(state, {ZEV2PDF_EXECUTABLE, (Work() / "report.ZEV").string(), (Work() / "zev2pdf.pdf").string()});
}
void BM_Cairo_Start(benchmark::State& state) { Times(state, {CAIRO_ONLY_EXECUTABLE}); }
// The renderer's drawing of the 40 pages as an op stream, recorded once.
const std::string& Ops_40() {
  static const std::string ops = [] {
    std::string path = (Work() / "report_40.ops").string();
    return Run({RECORD_PAGES_EXECUTABLE, path}) ? path : std::string();
  }();
  return ops;
}
void BM_Cairo_Direct_40_Pages(benchmark::State& state) {
  if (Ops_40().empty()) {
    state.SkipWithError("record_pages failed");
    return;
  }
  Times(state, {CAIRO_DIRECT_EXECUTABLE, Ops_40(), (Work() / "direct.pdf").string()});
}

// The renderer's pages as cairo recording surfaces, with the outline's entries.
struct Recorded_Pages : ZevPageTarget {
  struct Entry {
    std::string text;
    int page;
    double y;
  };
  std::vector<cairo_surface_t*> pages;
  std::vector<Entry> outline;
  cairo_t* cr = nullptr;
  cairo_t* Begin_Page(int) override {
    cairo_rectangle_t page{0, 0, zev_page::Width, zev_page::Height};
    pages.push_back(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &page));
    cr = cairo_create(pages.back());
    cairo_set_source_rgb(cr, 0, 0, 0);
    return cr;
  }
  void End_Page() override {
    cairo_destroy(cr);
    cr = nullptr;
  }
  void Outline(const std::string& utf8, int page, double y) override { outline.push_back({utf8, page, y}); }
  ~Recorded_Pages() override {
    for (cairo_surface_t* p : pages) cairo_surface_destroy(p);
  }
};

const Recorded_Pages& Pages_40() {
  static Recorded_Pages pages = [] {
    Recorded_Pages r;
    ZevDocument doc;
    Parse_Zev_Text_Recovering(bench::Report_40(), &doc);
    std::vector<ZevFault> faults;
    Render_Zev_Blocks(doc, &r, &faults);
    return r;
  }();
  return pages;
}

// CPU seconds of this process so far.
double Own_Cpu() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The recorded pages drawn onto a PDF as zev2pdf's PDF is made (creator, pages, outline), warm.
void BM_Cairo_40_Pages_Direct(benchmark::State& state) {
  const Recorded_Pages& pages = Pages_40();
  const std::string pdf = (Work() / "cairo.pdf").string();
  for (auto _ : state) {
    double cpu = Own_Cpu();
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), zev_page::Width, zev_page::Height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "kellerwand zev2pdf");
    cairo_t* cr = cairo_create(surface);
    for (cairo_surface_t* page : pages.pages) {
      cairo_set_source_surface(cr, page, 0, 0);
      cairo_paint(cr);
      cairo_show_page(cr);
    }
    for (const Recorded_Pages::Entry& e : pages.outline) {
      char link[96];
      std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", e.page, zev_page::Area_Left, e.y);
      cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, e.text.c_str(), link, cairo_pdf_outline_flags_t(0));
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) state.SkipWithError("PDF not written");
    cairo_surface_destroy(surface);
    state.SetIterationTime(Own_Cpu() - cpu);
  }
  state.counters["pages"] = static_cast<double>(pages.pages.size());
}
// zev2pdf's work in this process (read, lay out, draw, write the PDF), for the share of its start.
void BM_Zev2pdf_40_Pages_In_Process(benchmark::State& state) {
  const std::string report = (Work() / "report.ZEV").string(), pdf = (Work() / "in_process.pdf").string();
  for (auto _ : state) {
    double cpu = Own_Cpu();
    ZevRenderResult r;
    if (Render_Zev_File(report.c_str(), pdf.c_str(), {}, &r) != ZEV_RENDER_OK) state.SkipWithError("not rendered");
    state.SetIterationTime(Own_Cpu() - cpu);
  }
}

BENCHMARK(BM_Start_And_Close)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Do_Nothing)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_And_Close_Launcher)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zev2pdf_40_Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cairo_Start)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cairo_Direct_40_Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cairo_40_Pages_Direct)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zev2pdf_40_Pages_In_Process)->UseManualTime()->Unit(benchmark::kMillisecond);

// The console's report, keeping each benchmark's wall time per run for the ratios.
class Ratio_Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
        // With --benchmark_repetitions the least time: the others' load only adds.
        auto [at, fresh] = ms.try_emplace(r.benchmark_name().substr(0, r.benchmark_name().find('/')), r.GetAdjustedRealTime());
        if (!fresh) at->second = std::min(at->second, r.GetAdjustedRealTime());
      }
  }
  // a over the sum of the floors b.
  void Ratio(const char* what, const std::string& a, const std::vector<std::string>& b, double target) const {
    auto x = ms.find(a);
    if (x == ms.end()) return;
    double floor = 0;
    for (const std::string& n : b) {
      auto y = ms.find(n);
      if (y == ms.end()) return;
      floor += y->second;
    }
    if (floor <= 0) return;
    double q = x->second / floor;
    std::printf("%-50s %7.2f ms / %7.2f ms CPU = %.2fx (target %.1fx: %s)\n", what, x->second, floor, q, target,
                q <= target ? "met" : "NOT met");
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Set_Program_Environment();
  Ratio_Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratio("start-and-close / do-nothing", "BM_Start_And_Close", {"BM_Do_Nothing"}, 2.0);
  reporter.Ratio("launcher start-and-close / do-nothing", "BM_Start_And_Close_Launcher", {"BM_Do_Nothing"}, 2.0);
  reporter.Ratio("zev2pdf / direct cairo drawing (fresh process)", "BM_Zev2pdf_40_Pages",
                 {"BM_Cairo_Direct_40_Pages"}, 1.1);
  reporter.Ratio("zev2pdf / (cairo start + warm direct drawing)", "BM_Zev2pdf_40_Pages",
                 {"BM_Cairo_Start", "BM_Cairo_40_Pages_Direct"}, 1.1);
  reporter.Ratio("in this process: zev2pdf's work / direct drawing", "BM_Zev2pdf_40_Pages_In_Process",
                 {"BM_Cairo_40_Pages_Direct"}, 1.1);
  benchmark::Shutdown();
  fs::remove_all(Work());
  return 0;
}
