// Report renderer: a report of 40 A4 pages (report_40.h) read and rendered to PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "report_40.h"
#include "zev/markup_reader.h"
#include "zev/report_renderer.h"

namespace {

using bench::Report_40;

void BM_Render_40_Pages(benchmark::State& state) {
  const std::string& text = Report_40();
  std::string pdf = (std::filesystem::temp_directory_path() / "bench_render.pdf").string();
  int pages = 0;
  for (auto _ : state) {
    ZevDocument doc;
    Parse_Zev_Text_Recovering(text, &doc);
    ZevRenderResult r;
    Render_Zev_Document(doc, pdf.c_str(), {}, &r);
    pages = r.pages;
  }
  state.counters["pages"] = pages;
  state.counters["ms_per_page"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_Render_40_Pages)->Unit(benchmark::kMillisecond);

void BM_Read_40_Pages(benchmark::State& state) {
  const std::string& text = Report_40();
  for (auto _ : state) {
    ZevDocument doc;
    Parse_Zev_Text_Recovering(text, &doc);
    benchmark::DoNotOptimize(doc.blocks.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Read_40_Pages)->Unit(benchmark::kMillisecond);

}  // namespace
