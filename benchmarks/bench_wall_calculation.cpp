// One complete wall calculation (`Calc_Kellerwand`): earth pressure, beam strip, load and check
// models with their exchange, beam analysis with the extreme-value runs, and the design at every
// check point; a concrete wall of 3 m under active earth pressure and a masonry wall with a
// head load; strips on level ground and behind a slope; and the calculation of the sample walls
// W1, W2 and W3 read from their input files, as "Bemessung durchführen" starts it (without the
// report). Run by hand from the build folder.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "standards/nad_satz.h"
#include "wallcalc/wall_calculation.h"

namespace {

namespace fs = std::filesystem;

// The program's data folders and a working folder of its own, as the launcher sets them.
struct Umgebung {
  fs::path alt = fs::current_path();
  fs::path dir = Temp() / "bench_wall_calculation";
  static fs::path Temp() {
    std::error_code ec;
    const fs::path t = fs::temp_directory_path(ec);
    return ec || !fs::is_directory(t) ? fs::path("/tmp") : t;
  }
  Umgebung() {
    const fs::path repo = KELLERWAND_SOURCE_DIR;
    fs::create_directories(dir / "DRAM");
    ::setenv("DATA", (repo / "data" / "DATA").c_str(), 1);
    ::setenv("EXEC", (repo / "data" / "EXEC").c_str(), 1);
    ::setenv("QWT_PRIVAT", (repo / "data" / "PRIVAT").c_str(), 1);
    ::setenv("DRAM", (dir / "DRAM").c_str(), 1);
    ::setenv("TEMP", dir.c_str(), 1);
    fs::current_path(dir);
    QWT_Reset();
    Set_Bemop_Stufe(2);
    Set_Bemop_Kriechen(1);
    Set_Bemop_Exposition(0);
    Set_Bemop_Normen(20);
    Set_File_Prefix((dir / "W1").c_str());
  }
  ~Umgebung() {
    fs::current_path(alt);
    fs::remove_all(dir);
  }
};

void Wand(Kellerwand* w, int material) {
  Init_Kellerwand(w);
  w->Material = material;
  w->Wandhoehe = 3.0;
  w->Wanddicke = material == KW_MAUERWERK ? 36.5 : 30.0;
  w->Freihoehe = 0.0;
  w->Knicklaenge = 3.0;
  w->Zweiseitig = 1;
  w->Grundwasser = 0;
  w->Boeschung = 0;
  w->Schichtanzahl = 1;
  w->Lasten.AuflastAnzahl = 0;
  w->Lasten.WandlastAnzahl = material == KW_MAUERWERK ? 1 : 0;
  w->Lasten.Wandlast[0] = Wandlast{"Decke", 0.0, 60.0, 0.0, 2, 0};
  w->Bodenprofil.schichten[0].dicke = 100.0;
}

// The wall calculated once per iteration; its result points counted, the wall reset after.
void Time_Calculation(benchmark::State& state, Kellerwand* w) {
  for (auto _ : state) {
    const int rc = Calc_Kellerwand(w, nullptr);
    if (rc != CALC_OK) state.SkipWithError("the calculation failed");
    benchmark::DoNotOptimize(w->Ergebnisse.n_punkte);
  }
  state.counters["points"] = w->Ergebnisse.n_punkte;
  Reset_Kellerwand(w);
}

void BM_Calc_Kellerwand(benchmark::State& state) {
  Umgebung u;
  Kellerwand w{};
  Wand(&w, static_cast<int>(state.range(0)));
  Time_Calculation(state, &w);
}
BENCHMARK(BM_Calc_Kellerwand)->Arg(KW_STAHLBETON)->Arg(KW_MAUERWERK)->Unit(benchmark::kMillisecond);

// Strips on the ground behind the wall: the concrete wall of 3 m with a strip of 20 kN/m² from 1.0
// to 2.5 m on level ground, and the same wall under a ground raised by 1.0 m over a slope of
// 3.0 m behind a berm of 0.5 m with the strip on the raised level from 4.0 to 5.5 m (the strip's
// rows by the trial wedge at every node of the wall); and that ground behind a wall of 19.7 m
// (a cantilever) with five strips of 10 to 30 kN/m² between 0.5 and 14 m, in one soil and with
// a cohesive soil (φ 25°, c 5 kN/m²) below 2 m (its wedges searched with and without the
// cohesion).
void Streifen(Kellerwand* w, int k, double anfang, double ende, double q) {
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = std::max(l.AuflastAnzahl, k + 1);
  l.AuflastArt[k] = 3;
  l.AuflastTiefe[k] = 0.0;
  l.AuflastUnbegrenzt[k] = 0;
  l.AuflastAnfang[k] = anfang;
  l.AuflastEnde[k] = ende;
  l.AuflastWert[k] = q;
}
void Boeschung(Kellerwand* w) {
  w->Boeschung = 1;
  w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.5, 3.0, 1.0, 18.43, 18.0, 0};
}
void BM_Calc_Kellerwand_Streifen(benchmark::State& state) {
  Umgebung u;
  Kellerwand w{};
  Wand(&w, KW_STAHLBETON);
  const bool boeschung = state.range(0) != 0;
  if (boeschung) Boeschung(&w);
  Streifen(&w, 0, boeschung ? 4.0 : 1.0, boeschung ? 5.5 : 2.5, 20.0);
  Time_Calculation(state, &w);
}
BENCHMARK(BM_Calc_Kellerwand_Streifen)->ArgName("slope")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_Calc_Kellerwand_197_Fuenf_Streifen(benchmark::State& state) {
  Umgebung u;
  Kellerwand w{};
  Wand(&w, KW_STAHLBETON);
  w.Wandhoehe = 19.7;
  w.Wanddicke = 60.0;
  w.Zweiseitig = 0;
  w.Knicklaenge = 2.0 * 19.7;
  Boeschung(&w);
  const double streifen[5][3] = {
      {0.5, 1.5, 10.0}, {2.0, 3.0, 20.0}, {4.0, 6.0, 30.0}, {7.0, 9.0, 15.0}, {10.0, 14.0, 25.0}};
  for (int k = 0; k < 5; ++k) Streifen(&w, k, streifen[k][0], streifen[k][1], streifen[k][2]);
  if (state.range(0) != 0) {
    w.Schichtanzahl = 2;
    w.Bodenprofil.schichten[0].dicke = 2.0;
    Bodenschicht& s = w.Bodenprofil.schichten[1];
    s.dicke = 100.0, s.phi = 25.0, s.gamma = 19.0, s.gamma_unter_wasser = 9.0, s.kohaesion = 5.0;
  }
  Time_Calculation(state, &w);
}
BENCHMARK(BM_Calc_Kellerwand_197_Fuenf_Streifen)
    ->ArgName("cohesive")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A sample wall read from examples/ into the wall record, the module prepared as the module
// driver prepares it; then only the calculation is timed.
void Beispielwand(benchmark::State& state, const char* wand) {
  Umgebung u;
  const fs::path examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples" / wand;
  for (const char* suffix : {"_01.INP", "_01.TXT"})
    fs::copy_file(examples / (std::string(wand) + suffix), u.dir / (std::string(wand) + suffix),
                  fs::copy_options::overwrite_existing);
  Reset_Kellerwand(&Kellerwand_Data);
  Form_Working_File_Names(1);
  Set_File_Prefix(wand);
  Init_Nad_Modul();
  Read_Position_Text(wand);
  FILE* f = std::fopen((u.dir / (std::string(wand) + "_01.INP")).c_str(), "r");
  const int gelesen = f != nullptr ? Read_Kellerwand(f, &Kellerwand_Data) : 1;
  if (f != nullptr) std::fclose(f);
  if (gelesen != 0) {
    state.SkipWithError("the sample wall was not read");
    return;
  }
  Time_Calculation(state, &Kellerwand_Data);
}
void BM_Calc_Kellerwand_W1(benchmark::State& state) { Beispielwand(state, "W1"); }
void BM_Calc_Kellerwand_W2(benchmark::State& state) { Beispielwand(state, "W2"); }
void BM_Calc_Kellerwand_W3(benchmark::State& state) { Beispielwand(state, "W3"); }
BENCHMARK(BM_Calc_Kellerwand_W1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc_Kellerwand_W2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc_Kellerwand_W3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
