// Reset, allocation and release of the design record.
#include "rcdesign/design_record.h"

#include "base/allocation.h"
#include "rcdesign/state_block.h"

StbBemessungsSatz& AktiverBemessungsSatz = Rcdesign_State.AktiverBemessungsSatz;

double Get_Stabflaeche(int index) {
  return index >= 0 && index < STB_STAB_ANZAHL ? Stb_Stabflaeche[index] : 0.0;
}

StbBemessungsSatz* Init_StbBemessungsSatz_Basis(StbBemessungsSatz* satz) {
  if (satz == nullptr) return nullptr;
  // What the reset keeps: the load arrays (the caller frees them before) and the arrays of
  // the material set, whose values are cleared.
  const int anzahl = satz->Anzahl_Lastkombinationen;
  StbLastkombination* lasten = satz->Lastkombinationen;
  const int anzahl_erw = satz->Anzahl_LastkombinationenErweitert;
  StbLastkombinationErweitert* lasten_erw = satz->LastkombinationenErweitert;
  StbMaterialSatz material = satz->Materialsatz;

  static_cast<StbBemessungsEingabe&>(*satz) = StbBemessungsEingabe{};

  satz->Anzahl_Lastkombinationen = anzahl;
  satz->Lastkombinationen = lasten;
  satz->Anzahl_LastkombinationenErweitert = anzahl_erw;
  satz->LastkombinationenErweitert = lasten_erw;
  satz->Materialsatz = material;
  Clear_StbMaterialSatz(&satz->Materialsatz);

  satz->Riss_Option = 1;
  satz->Schwing_Option = 1;
  satz->Spannung_Option = 1;
  satz->Dichtigkeit_Option = 1;
  satz->Schub_Winkel = 90.0;  // vertical stirrups
  for (double& f : satz->Schub_Faktoren) f = 1.0;
  // Hot fire design: three zones, the standard fire's heat transfer (EN 1991-1-2 3.2.1:
  // αc = 25 W/m²K; EN 1992-1-2 2.2: εm = 0.7) and the moisture content of EN 1992-1-2 3.3.2.
  satz->Brand_Zonen = 3;
  satz->Brand_alpha_c = 25.0;
  satz->Brand_Emissivitaet = 0.7;
  satz->Brand_Feuchte = 1.5;
  return satz;
}

StbBemessungsSatz* Init_StbBemessungsSatz(StbBemessungsSatz* satz) {
  if (satz == nullptr) return nullptr;
  StbBemessungsErgebnisse& e = *satz;
  // Owned arrays stay where they are: the caller frees them before the reset.
  StbNachweisLasten* bloecke[5] = {&e.Lasten_Riss, &e.Lasten_Schwing, &e.Lasten_Spannung,
                                   &e.Lasten_Dichtigkeit, &e.Lasten_Brand};
  StbLastkombination* block_lasten[5];
  for (int i = 0; i < 5; ++i) block_lasten[i] = bloecke[i]->Lastkombinationen;
  StbKombinationsErgebnis* ergebnisse = e.Kombinationsergebnisse;
  double* puffer[4];
  int puffer_laenge[4];
  for (int i = 0; i < 4; ++i) {
    puffer[i] = e.Ergebnispuffer[i];
    puffer_laenge[i] = e.Ergebnispuffer_Laenge[i];
  }

  e = StbBemessungsErgebnisse{};

  for (int i = 0; i < 5; ++i) bloecke[i]->Lastkombinationen = block_lasten[i];
  e.Kombinationsergebnisse = ergebnisse;
  for (int i = 0; i < 4; ++i) {
    e.Ergebnispuffer[i] = puffer[i];
    e.Ergebnispuffer_Laenge[i] = puffer_laenge[i];
  }
  e.Massgebend_Biegung = e.Massgebend_Schub = e.Massgebend_Riss = -1;
  e.Massgebend_Spannung = e.Massgebend_Brand = -1;
  return Init_StbBemessungsSatz_Basis(satz);
}

namespace {

template <typename T>
int Create_Feld(T** feld, int n) {
  if (feld == nullptr) return 1;
  Free_And_Null(feld);
  const std::size_t anzahl = n > 1 ? static_cast<std::size_t>(n) : 1u;
  *feld = static_cast<T*>(QWTCalloc(__FILE__, __LINE__, "null", anzahl, sizeof(T)));
  return *feld == nullptr ? 1 : -1;
}

}  // namespace

int Create_StbLastkombinationen(StbLastkombination** feld, int n) { return Create_Feld(feld, n); }

int Create_StbLastkombinationenErweitert(StbLastkombinationErweitert** feld, int n) {
  return Create_Feld(feld, n);
}

int Create_StbKombinationsErgebnisse(StbKombinationsErgebnis** feld, int n) {
  if (feld == nullptr) return 1;
  const std::size_t anzahl = n > 1 ? static_cast<std::size_t>(n) : 1u;
  auto* neu = static_cast<StbKombinationsErgebnis*>(
      QWTCalloc(__FILE__, __LINE__, "null", anzahl, sizeof(StbKombinationsErgebnis)));
  if (neu == nullptr) return 1;
  // The zeroed block is every record's start; only the check values start at −1.
  for (std::size_t i = 0; i < anzahl; ++i)
    for (double& w : neu[i].Pruefwerte) w = -1.0;
  Free_And_Null(feld);
  *feld = neu;
  return -1;
}

void Free_StbLastkombinationen(StbBemessungsSatz* satz) {
  if (satz == nullptr) return;
  Free_And_Null(&satz->Lastkombinationen);
  Free_And_Null(&satz->LastkombinationenErweitert);
  satz->Anzahl_Lastkombinationen = 0;
  satz->Anzahl_LastkombinationenErweitert = 0;
}

void Free_StbKombinationsErgebnisse(StbKombinationsErgebnis** feld) {
  if (feld != nullptr) Free_And_Null(feld);
}

void Free_StbErgebnispuffer(StbBemessungsSatz* satz) {
  if (satz == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    Free_And_Null(&satz->Ergebnispuffer[i]);
    satz->Ergebnispuffer_Laenge[i] = 0;
  }
}
