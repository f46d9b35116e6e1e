// Places of the soil block's values in the input file (see input_places.h).
#include "wall/input_places.h"

#include <utility>

#include "wall/kellerwand.h"

namespace {

KellerwandEingabeorte& Orte_Von(Kellerwand* wall) {
  if (wall->Eingabeorte == nullptr) wall->Eingabeorte = new KellerwandEingabeorte;
  return *wall->Eingabeorte;
}

}  // namespace

const EingabeOrt* Eingabe_Ort(const Kellerwand& w, const void* feld) {
  const KellerwandEingabeorte* o = w.Eingabeorte;
  if (o == nullptr || o->datei.empty()) return nullptr;
  BodenprofilFeld f;
  double wert = 0.0;
  if (!Bodenprofil_Feld(&w.Bodenprofil, &w.ErddruckParam, feld, &f, &wert)) return nullptr;
  for (const EingabeOrt& ort : o->orte)
    if (ort.feld == f) return ort.wert == wert && ort.zeile > 0 && ort.wert_nr > 0 ? &ort : nullptr;
  return nullptr;
}

void Set_Eingabeorte(Kellerwand* wall, std::vector<EingabeOrt> orte) { Orte_Von(wall).orte = std::move(orte); }

void Set_Eingabedatei(Kellerwand* wall, const std::string& datei) { Orte_Von(wall).datei = datei; }

void Free_Eingabeorte(Kellerwand* wall) {
  delete wall->Eingabeorte;
  wall->Eingabeorte = nullptr;
}
