// Earth-pressure components: one `ErddruckAnteil` holds the passive and the loading (active)
// half of one component of a run, each a distribution of rows with the symbol, index text and
// title the report shows. `ErddruckAnteile` are the ten components of the last run of the
// component method (index 0 to 9), one process-wide array.
#pragma once

#include "earth/pressure_rows.h"

#include <cstdint>

struct ErddruckAnteil {
  int32_t gezeigt;              // 0: the diagram and its legend skip the component
  int32_t stil;                 // diagram style
  int32_t zweite_figur;         // non-zero: the diagram also draws the e_v pair
  int32_t muster[2];            // outer and inner fill pattern; -1 by style
  int32_t farbmodus;            // 0 black, 1 colours in colour-mode commands, 2 colours plain
  int32_t farben[4];            // colour overrides; -1 by style
  double leer_marke;            // an ordinate equal to it counts as not given
  int32_t tabellen_dezimalen;   // decimals of the table beside the diagram: its labels read as it
  char passiv_symbol[21];
  char passiv_index[23];
  int32_t n_passiv;
  ErddruckBand* passiv;         // owned
  double passiv_faktor;
  int32_t passiv_dezimalen;
  char passiv_titel[101];
  char aktiv_symbol[21];
  char aktiv_index[22];
  int32_t n_aktiv;
  ErddruckBand* aktiv;          // owned
  double aktiv_faktor;
  int32_t aktiv_dezimalen;
  char aktiv_titel[101];
};

inline constexpr int ErddruckAnteile_Anzahl = 10;

// New-component values; allocates and initialises n passive and m active rows (null arrays
// for counts below 1). The component's previous content is not released.
void Init_ErddruckAnteil(ErddruckAnteil* anteil, int n, int m);
// Target becomes a copy of the source; the target's old rows and their texts are released.
void Copy_ErddruckAnteil(ErddruckAnteil* ziel, const ErddruckAnteil* quelle);
// Releases both row arrays and their texts; counts 0.
void Free_ErddruckAnteil(ErddruckAnteil* anteil);

// The ten components, allocated (at new-component values, no rows) on first use.
ErddruckAnteil* Alloc_ErddruckAnteile();
// Releases the ten components and their rows (a clean start, e.g. for each test).
void Reset_ErddruckAnteile();
// Component k, or null when k > 9 (taken as unsigned), not allocated, or both halves empty.
ErddruckAnteil* Get_ErddruckAnteil(int k);
// Row count of one half (seite 0 passive, other loading) of component k; the rows are stored
// through `baender` when the count is above 0. 0 for k > 9.
int Get_ErddruckAnteil_Baender(int seite, int k, ErddruckBand** baender);

// Formatted output into the caller's text (its size must hold the result).
void Format_Text(char* ziel, const char* format, ...);
