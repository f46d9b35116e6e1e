// Earth-pressure components and the ten components of a run (see pressure_components.h).
#include "earth/pressure_components.h"
#include "earth/state_block.h"

#include "base/allocation.h"
#include "base/interpolation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

ErddruckAnteil*& Anteile = Earth_State.Anteile;

ErddruckBand* Neue_Baender(int n) {
  if (n < 1) return nullptr;
  auto* b = static_cast<ErddruckBand*>(
      Realloc_Or_Exit(nullptr, sizeof(ErddruckBand) * std::size_t(n), 0));
  Init_ErddruckBand(n, b);
  return b;
}

}  // namespace

void Init_ErddruckAnteil(ErddruckAnteil* a, int n, int m) {
  *a = ErddruckAnteil{};
  a->gezeigt = 1;
  a->muster[0] = a->muster[1] = -1;
  for (int& f : a->farben) f = -1;
  a->leer_marke = -1e100;
  a->tabellen_dezimalen = 2;
  a->n_passiv = n > 0 ? n : 0;
  a->passiv = Neue_Baender(n);
  a->passiv_faktor = 1.0;
  a->passiv_dezimalen = 1;
  a->n_aktiv = m > 0 ? m : 0;
  a->aktiv = Neue_Baender(m);
  a->aktiv_faktor = 1.0;
  a->aktiv_dezimalen = 1;
}

void Free_ErddruckAnteil(ErddruckAnteil* a) {
  Free_ErddruckBaender(a->n_passiv, &a->passiv);
  Free_ErddruckBaender(a->n_aktiv, &a->aktiv);
  a->n_passiv = a->n_aktiv = 0;
}

void Copy_ErddruckAnteil(ErddruckAnteil* ziel, const ErddruckAnteil* quelle) {
  if (ziel == quelle) return;
  // The target's old rows are released with their texts before the arrays are rebuilt.
  Free_ErddruckAnteil(ziel);
  *ziel = *quelle;
  ziel->passiv = Neue_Baender(quelle->n_passiv);
  ziel->aktiv = Neue_Baender(quelle->n_aktiv);
  ziel->n_passiv = ziel->passiv ? quelle->n_passiv : 0;
  ziel->n_aktiv = ziel->aktiv ? quelle->n_aktiv : 0;
  for (int i = 0; i < ziel->n_passiv; ++i) Copy_ErddruckBand(&ziel->passiv[i], &quelle->passiv[i]);
  for (int i = 0; i < ziel->n_aktiv; ++i) Copy_ErddruckBand(&ziel->aktiv[i], &quelle->aktiv[i]);
}

ErddruckAnteil* Alloc_ErddruckAnteile() {
  if (!Anteile) {
    Anteile = static_cast<ErddruckAnteil*>(Realloc_Or_Exit(
        nullptr, sizeof(ErddruckAnteil) * ErddruckAnteile_Anzahl, 0));
    for (int k = 0; k < ErddruckAnteile_Anzahl; ++k) Init_ErddruckAnteil(&Anteile[k], 0, 0);
  }
  return Anteile;
}

void Reset_ErddruckAnteile() {
  if (!Anteile) return;
  for (int k = 0; k < ErddruckAnteile_Anzahl; ++k) Free_ErddruckAnteil(&Anteile[k]);
  std::free(Anteile);
  Anteile = nullptr;
}

ErddruckAnteil* Get_ErddruckAnteil(int k) {
  const unsigned u = static_cast<unsigned>(k);
  if (u >= unsigned(ErddruckAnteile_Anzahl) || !Anteile) return nullptr;
  ErddruckAnteil* a = &Anteile[u];
  if (a->n_passiv < 1 && a->n_aktiv < 1) return nullptr;
  return a;
}

int Get_ErddruckAnteil_Baender(int seite, int k, ErddruckBand** baender) {
  const unsigned u = static_cast<unsigned>(k);
  if (u >= unsigned(ErddruckAnteile_Anzahl) || !Anteile) return 0;
  const ErddruckAnteil& a = Anteile[u];
  const int n = seite == 0 ? a.n_passiv : a.n_aktiv;
  if (n > 0 && baender) *baender = seite == 0 ? a.passiv : a.aktiv;
  return n > 0 ? n : 0;
}

void Format_Text(char* ziel, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsprintf(ziel, format, args);
  va_end(args);
}
