// The last strain states solved (see solved_states.h).
#include "rcdesign/solved_states.h"

#include <cstddef>
#include <cstring>

#include "rcdesign/state_block.h"
#include "rcdesign/stress_resultants.h"

namespace {

using rcdesign_state::Arten;
using rcdesign_state::Geloester_Zustand;
using rcdesign_state::Plaetze;
Geloester_Zustand (&Geloeste_Zustaende)[Arten][Plaetze] = Rcdesign_State.Geloeste_Zustaende;
int (&Naechster_Platz)[Arten] = Rcdesign_State.Naechster_Platz;

bool Gleiche_Bits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

bool Art_Gueltig(int art, int anzahl) {
  return art >= 0 && art < Arten && anzahl >= 0 && anzahl <= STB_MAX_STAEBE;
}

}  // namespace

bool Finde_Geloesten_Zustand(int art, const StbQuerschnittKontext* ctx, const double* A,
                             const double* z, int anzahl, double N, double M, int flag,
                             Geloeste_Werte* werte) {
  if (!Art_Gueltig(art, anzahl) || ctx == nullptr) return false;
  const std::size_t staebe = static_cast<std::size_t>(anzahl) * sizeof(double);
  for (const Geloester_Zustand& g : Geloeste_Zustaende[art]) {
    // The cheap parts first; the context last.
    if (!g.belegt || g.anzahl != anzahl || g.flag != flag || !Gleiche_Bits(&g.N, &N, sizeof N) ||
        !Gleiche_Bits(&g.M, &M, sizeof M))
      continue;
    if (anzahl > 0 && (!Gleiche_Bits(g.A, A, staebe) || !Gleiche_Bits(g.z, z, staebe))) continue;
    if (!Gleiche_Bits(&g.kontext, ctx, sizeof *ctx)) continue;
    *werte = g.werte;
    return true;
  }
  return false;
}

void Merke_Geloesten_Zustand(int art, const StbQuerschnittKontext* ctx, const double* A,
                             const double* z, int anzahl, double N, double M, int flag,
                             const Geloeste_Werte& werte) {
  if (!Art_Gueltig(art, anzahl) || ctx == nullptr) return;
  Geloester_Zustand& g = Geloeste_Zustaende[art][Naechster_Platz[art]];
  Naechster_Platz[art] = (Naechster_Platz[art] + 1) % Plaetze;
  g.belegt = true;
  g.anzahl = anzahl;
  g.flag = flag;
  g.N = N;
  g.M = M;
  std::memcpy(static_cast<void*>(&g.kontext), ctx, sizeof *ctx);
  const std::size_t staebe = static_cast<std::size_t>(anzahl) * sizeof(double);
  if (anzahl > 0) {
    std::memcpy(g.A, A, staebe);
    std::memcpy(g.z, z, staebe);
  }
  g.werte = werte;
}

void Vergiss_Geloeste_Zustaende() {
  for (auto& art : Geloeste_Zustaende)
    for (Geloester_Zustand& g : art) g.belegt = false;
  for (int& n : Naechster_Platz) n = 0;
}
