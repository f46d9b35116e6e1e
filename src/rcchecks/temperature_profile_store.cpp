// Store of computed temperature fields, searched by the inputs of the fire design.
#include "rcchecks/temperature_profile_store.h"
#include "rcchecks/state_block.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Temperaturprofil = rcchecks_state::Temperaturprofil;
using Speicher = rcchecks_state::Speicher;

Speicher& S() { return Rcchecks_State.Temperaturprofile; }

bool Gleich(const Brandbemessung& a, const Brandbemessung& b) {
  if (a.querschnitt != b.querschnitt || a.brandseiten != b.brandseiten || a.branddauer != b.branddauer ||
      a.zonen != b.zonen || a.zuschlag != b.zuschlag || a.lambda_oben != b.lambda_oben || a.gesetz != b.gesetz ||
      a.verfeinerung != b.verfeinerung || a.reserve2 != b.reserve2 || a.lambda_modus != b.lambda_modus ||
      a.hochfest != b.hochfest)
    return false;
  for (int i = 0; i < 6; ++i)
    if (!(std::fabs(a.abmessung[i] - b.abmessung[i]) < 0.1)) return false;
  const double ra[] = {a.rohdichte, a.alpha_c, a.emissivitaet, a.feuchte, a.lambda_faktor};
  const double rb[] = {b.rohdichte, b.alpha_c, b.emissivitaet, b.feuchte, b.lambda_faktor};
  for (int i = 0; i < 5; ++i)
    if (!(std::fabs(ra[i] - rb[i]) < 0.001)) return false;
  return true;
}

// A copy of n cells, or null.
Temperaturzelle* Kopie(const Temperaturzelle* z, int n) {
  if (n <= 0 || z == nullptr) return nullptr;
  auto* c = static_cast<Temperaturzelle*>(std::malloc(sizeof(Temperaturzelle) * static_cast<std::size_t>(n)));
  if (c != nullptr) std::memcpy(c, z, sizeof(Temperaturzelle) * static_cast<std::size_t>(n));
  return c;
}

}  // namespace

void Reset_Temperaturgitter(Temperaturgitter* g) {
  std::free(g->zellen);
  g->zellen = nullptr;
  g->anzahl = 0;
  g->dy = g->dz = 0;
  g->letzter_zeitschritt = 0;
}

int Find_Temperaturprofil(Brandbemessung* b) {
  Speicher& s = S();
  for (int i = 0; i < s.anzahl; ++i) {
    const Temperaturprofil& p = s.eintrag[i];
    if (p.gitter.anzahl <= 0 || p.gitter.zellen == nullptr) continue;
    if (b->gitter.profilnummer >= 0 && b->gitter.profilnummer != p.zustand) continue;
    if (!Gleich(p.eingabe, *b)) continue;
    Temperaturzelle* c = Kopie(p.gitter.zellen, p.gitter.anzahl);
    if (c == nullptr) return 0;
    std::free(b->gitter.zellen);
    b->gitter.zellen = c;
    b->gitter.anzahl = p.gitter.anzahl;
    b->gitter.profilnummer = p.zustand;
    b->gitter.dy = p.gitter.dy, b->gitter.dz = p.gitter.dz;
    b->gitter.letzter_zeitschritt = p.gitter.letzter_zeitschritt;
    b->drehwinkel = p.eingabe.drehwinkel;
    return 1;
  }
  return 0;
}

int Store_Temperaturprofil(const Brandbemessung* b) {
  if (b->gitter.anzahl <= 0 || b->gitter.zellen == nullptr) return 0;
  Temperaturzelle* c = Kopie(b->gitter.zellen, b->gitter.anzahl);
  if (c == nullptr) return 0;
  Speicher& s = S();
  Temperaturprofil& p = s.eintrag[s.naechster];
  Reset_Temperaturgitter(&p.gitter);
  p.eingabe = *b;
  p.eingabe.gitter = Temperaturgitter{};
  p.eingabe.zonen_temperatur = p.eingabe.zonen_abminderung = nullptr;
  p.zustand = b->gitter.profilnummer;
  p.gitter = b->gitter;
  p.gitter.zellen = c;
  s.naechster = (s.naechster + 1) % TEMPERATURPROFIL_SPEICHER;
  if (s.anzahl < TEMPERATURPROFIL_SPEICHER) ++s.anzahl;
  return 1;
}

int Temperaturprofil_Anzahl() { return S().anzahl; }

void Reset_Temperaturprofil_Speicher() {
  Speicher& s = S();
  for (Temperaturprofil& p : s.eintrag) {
    Reset_Temperaturgitter(&p.gitter);
    p = Temperaturprofil{};
  }
  s.anzahl = 0;
  s.naechster = 0;
}
