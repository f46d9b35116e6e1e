// The trial wedge at the nodes of a wall, as the rows of a surcharge behind a slope take it: the
// ground raised by 1.0 m over a slope of 3.0 m behind a berm of 0.5 m (φ 30°, δ 20°, γ 18), a
// strip of 20 kN/m² on the raised level from 4.0 to 5.5 m, the wedge with and without the strip
// at every 2 cm down to 3 m (151 depths); and the same down to 19.7 m every 5 cm (395 depths).
// Each depth searched on its own (Calc_Gleitkeil_Schicht), and one depth after another from the
// plane of the depth before (Gleitkeilsuche). Run by hand from the build folder.
#include <benchmark/benchmark.h>

#include "earth/trial_wedge.h"

namespace {

KeilBoden Boden(bool streifen) {
  KeilBoden b;
  b.gelaende = {{0.0, 0.0}, {0.5, 0.0}, {3.5, -1.0}};
  KeilSchicht s;
  s.dicke = 100.0;
  s.phi = 30.0;
  s.delta = 20.0;
  s.gamma = 18.0;
  s.gamma_unter_wasser = 10.0;
  b.schichten = {s};
  if (streifen) b.lasten = {KeilLast{4.0, 5.5, 20.0}};
  return b;
}

void Je_Tiefe(benchmark::State& state) {
  const double fuss = static_cast<double>(state.range(0)) / 10.0, dz = state.range(0) > 30 ? 0.05 : 0.02;
  const int n = static_cast<int>(fuss / dz + 0.5);
  const KeilBoden ohne = Boden(false), mit = Boden(true);
  for (auto _ : state) {
    double summe = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double z = fuss * i / n;
      summe += Calc_Gleitkeil_Schicht(mit, 0, z).E_h - Calc_Gleitkeil_Schicht(ohne, 0, z).E_h;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.counters["depths"] = n + 1;
}
BENCHMARK(Je_Tiefe)->ArgName("foot_dm")->Arg(30)->Arg(197)->Unit(benchmark::kMillisecond);

void Folge(benchmark::State& state) {
  const double fuss = static_cast<double>(state.range(0)) / 10.0, dz = state.range(0) > 30 ? 0.05 : 0.02;
  const int n = static_cast<int>(fuss / dz + 0.5);
  const KeilBoden ohne = Boden(false), mit = Boden(true);
  int volle = 0;
  for (auto _ : state) {
    Gleitkeilsuche A(ohne), B(mit);
    double summe = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double z = fuss * i / n;
      summe += B.Schicht(0, z).E_h - A.Schicht(0, z).E_h;
    }
    benchmark::DoNotOptimize(summe);
    volle = A.Volle_Suchen() + B.Volle_Suchen();
  }
  state.counters["depths"] = n + 1;
  state.counters["full"] = volle;
}
BENCHMARK(Folge)->ArgName("foot_dm")->Arg(30)->Arg(197)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
