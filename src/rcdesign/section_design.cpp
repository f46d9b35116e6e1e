// Section design over all load combinations.
#include "rcdesign/section_design.h"

#include <algorithm>

#include "base/allocation.h"
#include "rcdesign/combination_design.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/design_summary.h"
#include "rcdesign/fire_table_design.h"
#include "rcdesign/section_buildup.h"
#include "rcdesign/section_checks.h"
#include "rcdesign/stb_check_hooks.h"

namespace {

// Without a hot fire design in the hook table its values are marked as failed.
int Heissbemessung_Nicht_Verfuegbar(StbBemessungsSatz* satz, int n_lagen) {
  for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i)
    satz->Kombinationsergebnisse[i].Brand[0] = satz->Kombinationsergebnisse[i].Brand[1] = -1.0;
  satz->As_Brand[0] = satz->As_Brand[1] = -1.0;
  for (int j = 0; j < std::min(n_lagen, 2); ++j) satz->As_Gesamt[j] = -1.0;
  satz->As_Summe = -1.0;
  return STB_QS_FEHLER;
}

int Bemessen(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  const int modus = satz->Rechenmodus;
  const int n_lagen = lauf->n_lagen;

  if (modus == 3) {
    // The resultants of given edge strains: no edge strains are carried by this record form,
    // so no resultant can be formed; the first combination is marked as failed.
    if (satz->Anzahl_Lastkombinationen > 0)
      satz->Kombinationsergebnisse[0].Flags |= STB_KOMB_FEHLER;
    return STB_QS_OK;
  }

  if (modus == 4) {
    // The reinforcement that stands in the record, raised to the minimum areas (a layer
    // marked as not designable keeps its mark).
    Raise_Mindestflaechen(satz, n_lagen);
  } else {
    for (int i = 0; i < satz->Anzahl_Lastkombinationen; ++i) {
      if (i == lauf->n0) Select_Rissmoment_Kombinationen(lauf);
      if (i >= satz->Anzahl_Lastkombinationen) break;
      Calc_Kombination_Bemessung(lauf, i);
    }
    const int n = satz->Anzahl_Lastkombinationen;
    if (modus == 1) return Set_Sicherheit_Min(satz, n);
    if (satz->Querschnittstyp >= 5 && satz->Querschnittstyp <= 7)
      Raise_Richtungsverhaeltnis(satz, n_lagen);
    if (modus == 0) {
      if (satz->Schubbemessung_Ein) Calc_Schubbemessung_Kombinationen(lauf);
      Check_Hoechstbewehrung_Gruppen(satz, lauf->n_kr);
    }
    if (modus == 0 || modus == 2) {
      if (Mark_Kombinationsfehler(satz, n, n_lagen) != 0) return STB_QS_FEHLER;
      Raise_Mindestflaechen(satz, n_lagen);
    }
  }

  const int code = Run_Gebrauchsnachweise(lauf);
  if (code > 0) return code;
  if (Calc_Gesamtbewehrung(satz, n_lagen) != 0) return STB_QS_FEHLER;
  if (modus != 0) return STB_QS_OK;

  int ergebnis = STB_QS_OK;
  if (satz->Brandbemessung_Tabelle_Ein && satz->Brandtabelle_Modus != 2 &&
      Calc_Brand_Tabelle(lauf) != 0)
    ergebnis = STB_QS_FEHLER;
  if (satz->Dichtigkeitsnachweis_Ein && satz->Dichtigkeitsart == 0)
    Calc_Dichtigkeit_Druckzone(lauf);
  return ergebnis;
}

// After the hot design of the fire situation: the tabulated fire design and the compression
// zone of the watertightness check without increase, on the reinforcement of the fire design.
int Nach_Heissbemessung(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  int ergebnis = STB_QS_OK;
  if (satz->Brandbemessung_Tabelle_Ein && satz->Brandtabelle_Modus != 2 &&
      Calc_Brand_Tabelle(lauf) != 0)
    ergebnis = STB_QS_FEHLER;
  if (satz->Dichtigkeitsnachweis_Ein && satz->Dichtigkeitsart == 0)
    Calc_Dichtigkeit_Druckzone(lauf);
  return ergebnis;
}

}  // namespace

int Calc_Querschnittsbemessung(StbBemessungsSatz* satz, int, StbQuerschnittKontext** kontext,
                               int n_kr, int n_lagen) {
  if (satz == nullptr || kontext == nullptr || *kontext == nullptr ||
      satz->Lastkombinationen == nullptr || satz->Kombinationsergebnisse == nullptr)
    return STB_QS_FEHLER;
  // The process-wide work arrays start at zero with the process and are
  // overwritten where this call uses them.
  StbQuerschnittKontext* ctx = *kontext;
  n_lagen = std::clamp(n_lagen, 2, 4);

  // The fire road: the section is designed for the fire situation only (kinds 0 to 3; any
  // other kind goes the normal way).
  const int art = satz->Querschnittstyp;
  const bool heiss = satz->Rechenmodus == 0 && satz->Brandbemessung_Ein && art >= 0 && art <= 3;
  if (heiss) {
    if (Stb_Nachweis_Hooks.Brand_Heissbemessung == nullptr)
      return Heissbemessung_Nicht_Verfuegbar(satz, n_lagen);
    const int code = Stb_Nachweis_Hooks.Brand_Heissbemessung(satz, n_lagen);
    if (code != STB_QS_OK) return code;
    const bool weiter = (satz->Brandbemessung_Tabelle_Ein && satz->Brandtabelle_Modus != 2) ||
                        (satz->Dichtigkeitsnachweis_Ein && satz->Dichtigkeitsart == 0);
    if (!weiter) return STB_QS_OK;
  }

  auto* ergebnis = static_cast<BewehrungsErgebnis*>(
      QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(BewehrungsErgebnis)));
  if (ergebnis == nullptr) return STB_QS_SPEICHER;

  StbQuerschnittsLauf lauf{};
  Init_StbQuerschnittsLauf(&lauf, satz, ctx, ergebnis, n_kr, n_lagen);
  const bool rissmomente = (lauf.mindest_modus == 1 || lauf.mindest_modus == 2) &&
                           !lauf.eurocode_nad && satz->Materialsatz.oenorm == 0;
  // The fire road designs no cold combination: no cracking-moment combinations are added.
  if (Build_Querschnitt_Bemessung(satz, ctx, n_lagen, heiss ? 0 : lauf.mindest_modus) == 0 &&
      rissmomente && !heiss)
    lauf.n0 = std::max(satz->Anzahl_Lastkombinationen - n_lagen, 0);

  const int code = heiss ? Nach_Heissbemessung(&lauf) : Bemessen(&lauf);
  QWTFree(__FILE__, __LINE__, "null", ergebnis);
  return code;
}
