// Conversion of report text to UTF-8 for the terminal and the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "text/cp850.h"

static void BM_To_Utf8(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += " Bemessung durchführen: σ ≤ 2,5 MN/m²\n"_cp;
  for (auto _ : state) benchmark::DoNotOptimize(cp850::To_Utf8(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_To_Utf8);
