// The last equal-area designs (see solved_designs.h).
#include "rcdesign/solved_designs.h"

#include <cstddef>
#include <cstring>

#include "rcdesign/state_block.h"
#include "rcdesign/stress_resultants.h"

namespace {

using rcdesign_state::Bemessung_Plaetze;
using rcdesign_state::Geloeste_Bemessung_Platz;
Geloeste_Bemessung_Platz (&Geloeste_Bemessungen)[Bemessung_Plaetze] = Rcdesign_State.Geloeste_Bemessungen;
int& Naechste_Bemessung = Rcdesign_State.Naechste_Bemessung;

bool Gleiche_Bits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

bool Anzahl_Gueltig(int n) { return n >= 1 && n <= STB_MAX_STAEBE; }

}  // namespace

bool Finde_Geloeste_Bemessung(const StbQuerschnittKontext* ctx, const double* z, int n, double N, double M,
                              double gamma, Geloeste_Bemessung* antwort) {
  if (!Anzahl_Gueltig(n) || ctx == nullptr || z == nullptr) return false;
  const std::size_t lagen = static_cast<std::size_t>(n) * sizeof(double);
  for (const Geloeste_Bemessung_Platz& g : Geloeste_Bemessungen) {
    // The cheap parts first; the context last.
    if (!g.belegt || g.n != n || !Gleiche_Bits(&g.N, &N, sizeof N) || !Gleiche_Bits(&g.M, &M, sizeof M) ||
        !Gleiche_Bits(&g.gamma, &gamma, sizeof gamma) || !Gleiche_Bits(g.z, z, lagen) ||
        !Gleiche_Bits(&g.kontext, ctx, sizeof *ctx))
      continue;
    *antwort = g.antwort;
    return true;
  }
  return false;
}

void Merke_Geloeste_Bemessung(const StbQuerschnittKontext* ctx, const double* z, int n, double N, double M,
                              double gamma, const Geloeste_Bemessung& antwort) {
  if (!Anzahl_Gueltig(n) || ctx == nullptr || z == nullptr) return;
  Geloeste_Bemessung_Platz& g = Geloeste_Bemessungen[Naechste_Bemessung];
  Naechste_Bemessung = (Naechste_Bemessung + 1) % Bemessung_Plaetze;
  g.belegt = true;
  g.n = n;
  g.N = N;
  g.M = M;
  g.gamma = gamma;
  std::memcpy(static_cast<void*>(&g.kontext), ctx, sizeof *ctx);
  std::memcpy(g.z, z, static_cast<std::size_t>(n) * sizeof(double));
  g.antwort = antwort;
}

void Vergiss_Geloeste_Bemessungen() {
  for (Geloeste_Bemessung_Platz& g : Geloeste_Bemessungen) g.belegt = false;
  Naechste_Bemessung = 0;
}
