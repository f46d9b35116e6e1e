// The seven citation slots (see citation_slots.h).
#include "earth/citation_slots.h"
#include "earth/state_block.h"

#include "base/allocation.h"
#include "base/interpolation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

namespace {

earth_state::Zitat (&Zitate)[Zitat_Anzahl] = Earth_State.Zitate;

bool Gueltig(int k) { return k >= 1 && k <= Zitat_Anzahl; }

void Leeren(int k) {
  Zitate[k - 1].gleichung[0] = '\0';
  Zitate[k - 1].quelle[0] = '\0';
}

}  // namespace

void Clear_Zitate_Boden() {
  Leeren(1);
  Leeren(2);
}

void Clear_Zitat_Kohaesion() { Leeren(3); }

void Clear_Zitate_Auflast() {
  for (int k = 4; k <= 7; ++k) Leeren(k);
}

void Reset_Zitate() {
  for (int k = 1; k <= Zitat_Anzahl; ++k) Leeren(k);
}

const char* Get_Zitat_Gleichung(int k) { return Gueltig(k) ? Zitate[k - 1].gleichung : ""; }

const char* Get_Zitat_Quelle(int k) { return Gueltig(k) ? Zitate[k - 1].quelle : ""; }

void Set_Zitat_Gleichung(int k, const char* text) {
  if (Gueltig(k))
    Copy_String_Bounded(Zitate[k - 1].gleichung, text ? text : "",
                                     Zitat_Gleichung_Laenge);
}

void Set_Zitat_Quelle(int k, const char* text) {
  if (Gueltig(k))
    Copy_String_Bounded(Zitate[k - 1].quelle, text ? text : "", Zitat_Quelle_Laenge);
}

void Set_Zitat(int k, const char* gleichung, const char* quelle) {
  Set_Zitat_Gleichung(k, gleichung);
  Set_Zitat_Quelle(k, quelle);
}
