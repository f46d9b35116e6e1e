// Temperature fields of the standard fire: a column 30 × 30 cm exposed on four faces for 90 min
// (two-dimensional field) and a slab 20 cm heated on one face for 90 min (one-dimensional rows),
// computed afresh in every iteration, and the zone evaluation of a stored field.
#include <benchmark/benchmark.h>

#include "rcchecks/fire_design.h"
#include "rcchecks/temperature_field.h"
#include "rcchecks/temperature_profile_store.h"

namespace {

void Feld(benchmark::State& state, double breite, double hoehe, int seiten, int teilung) {
  for (auto _ : state) {
    Temperaturrechnung r;
    Init_Temperaturrechnung(&r);
    r.abmessung[0] = breite, r.abmessung[1] = hoehe;
    r.teilung_quer = r.teilung_laengs = teilung;
    r.brandseiten = seiten;
    r.dauer = 90;
    benchmark::DoNotOptimize(Calc_Temperaturprofil(&r));
    Init_Temperaturrechnung(&r);
  }
}

void BM_Stuetze_R90(benchmark::State& state) { Feld(state, 30, 30, 15, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Stuetze_R90)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_Platte_R90(benchmark::State& state) { Feld(state, 20, 100, 1, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Platte_R90)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The fire design of a column whose field the store already holds: the evaluation alone.
void BM_Zonenverfahren_Gespeichert(benchmark::State& state) {
  Reset_Temperaturprofil_Speicher();
  auto eingabe = [](Brandbemessung& b) {
    Init_Brandbemessung(&b);
    b.querschnitt = BRAND_RECHTECK;
    b.brandseiten = 15;
    b.branddauer = 90;
    b.zonen = 3;
    b.abmessung[0] = b.abmessung[1] = 30;
    b.rohdichte = 2300, b.alpha_c = 25, b.emissivitaet = 0.7, b.feuchte = 1.5;
  };
  Brandbemessung b{};
  eingabe(b);
  Calc_Brandbemessung(&b);
  for (auto _ : state) {
    eingabe(b);
    benchmark::DoNotOptimize(Calc_Brandbemessung(&b));
  }
  Init_Brandbemessung(&b);
  Reset_Temperaturprofil_Speicher();
}
BENCHMARK(BM_Zonenverfahren_Gespeichert)->Unit(benchmark::kMicrosecond);

}  // namespace
