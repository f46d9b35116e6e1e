// Speed of the reinforced-concrete section design of one basement wall: 40 result points down
// the wall, each designed for 6 load combinations (`Calc_Querschnittsbemessung` in
// `Rechenmodus` 0 with the minimum reinforcement of EN 1992-1-1, 9.2.1.1, the checks off).
// Section: wall strip b = 100 cm, h = 30 cm, d1 = d2 = 5 cm, C25/30 (fcd = 0.85 · 25 / 1.5,
// fctm = 2.565 MN/m²), B500 with a horizontal branch (εsu = 25 ‰). Forces: a wall 3 m high
// under earth pressure, span moment up to about 60 kNm/m and a fixed-end moment of the other
// sign, normal force from the storeys above growing with the depth.
#include <benchmark/benchmark.h>

#include <cmath>

#include "rcdesign/design_record.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/section_design.h"
#include "rcdesign/wall_strip_record.h"

namespace {

constexpr int Punkte = 40;
constexpr int Kombinationen = 6;

void Wand_Satz(StbBemessungsSatz* satz) {
  Fill_Wandstreifen_C25(satz);
  satz->Mindestbewehrung = 1.0;
  Stb_Laufwerte.Mindestbewehrung_Wert = 1.0;
}

// Combination k at the depth z (m) of a 3 m wall.
void Kraefte(double z, int k, double* N, double* M) {
  const double feld = 60.0 * std::sin(3.14159265358979 * z / 3.0);  // span moment
  const double einspannung = -45.0 * (z / 3.0) * (z / 3.0);          // fixed end at the base
  const double faktoren[Kombinationen][2] = {{1.35, 1.35}, {1.0, 1.35}, {1.35, 1.5},
                                             {1.0, 1.5},   {1.35, 1.0}, {1.0, 1.0}};
  *N = -faktoren[k][0] * (80.0 + 7.5 * z);
  *M = faktoren[k][1] * (feld + einspannung);
}

void BM_Wandbemessung(benchmark::State& state) {
  StbBemessungsSatz satz{};
  Wand_Satz(&satz);
  Create_StbLastkombinationen(&satz.Lastkombinationen, Kombinationen);
  satz.Anzahl_Lastkombinationen = Kombinationen;
  StbQuerschnittKontext kontext{};
  StbQuerschnittKontext* ctx = &kontext;
  double summe = 0.0;
  int fehler = 0;
  for (auto _ : state) {
    for (int p = 0; p < Punkte; ++p) {
      const double z = 3.0 * p / (Punkte - 1);
      for (int k = 0; k < Kombinationen; ++k) {
        StbLastkombination& L = satz.Lastkombinationen[k];
        L = StbLastkombination{};
        L.Faktor = 1.0;
        Kraefte(z, k, &L.N, &L.M);
      }
      satz.Anzahl_Lastkombinationen = Kombinationen;
      Create_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse, Kombinationen);
      for (double* f : {satz.As_Biegung, satz.As_Biegung_Rechnerisch, satz.As_Gesamt})
        for (int j = 0; j < 4; ++j) f[j] = 0.0;
      satz.As_Summe = 0.0;
      Init_StbQuerschnittKontext(ctx);
      Set_StbQuerschnittKontext(ctx, 0, 30.0, 100.0, 0, 0, 0, 0, 5.0, 5.0, -1.0,
                                &satz.Materialsatz);
      ctx->Bezugsachse = 0.15;
      if (Calc_Querschnittsbemessung(&satz, 0, &ctx, 1, 2) != 0) ++fehler;
      summe += satz.As_Summe;
    }
  }
  // Mean total reinforcement of a point (cm²/m) and failed points: a plausibility check.
  state.counters["As_Mittel"] = summe / (Punkte * static_cast<double>(state.iterations()));
  state.counters["Fehler"] = fehler;
  state.counters["Kombinationen"] = Punkte * Kombinationen;
  Free_StbLastkombinationen(&satz);
  Free_StbKombinationsErgebnisse(&satz.Kombinationsergebnisse);
  Free_StbMaterialSatz(&satz.Materialsatz);
}
BENCHMARK(BM_Wandbemessung)->Unit(benchmark::kMillisecond);

}  // namespace
