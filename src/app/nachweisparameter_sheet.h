// The design-parameter sheet "NACHWEISPARAMETER" of the wall: four tabs over the design-parameter
// block `KellerwandParameter`. "Erddruck" edits how the earth pressure is formed and applied
// (edit copies of the soil profile's values, below); "Stahlbeton", "Stb-Nachweise" and
// "Mauerwerk" are the option pages of the wall's `StbBemop` and `MwBemop` (src/options), loaded
// into their page state when the sheet opens and stored back only on OK. The concrete options
// can be saved and loaded as named data sets ("STBEM_DATA").
//
// Units: angles in degrees, the compaction earth pressure e_vh in kN/m², μ and the ratio δa/φ
// without unit.
#pragma once

#include <cstdio>

#include "wall/kellerwand.h"
#include "text/cp850.h"

// Tabs of the register (their ids are what Edit_Prop_Sheet returns for them).
inline constexpr int NWP_TAB_ERDDRUCK = 10001;
inline constexpr int NWP_TAB_STAHLBETON = 10002;
inline constexpr int NWP_TAB_STB_NACHWEISE = 10003;
inline constexpr int NWP_TAB_MAUERWERK = 10004;

// The earth-pressure tab's edit copies.
struct ErddruckKopie {
  int delta_variante = 1;      // 1: δa as ratio to φ, 2: δa as angle
  double delta_faktor = 0.0;   // δa/φ (ratio variant; 0 in the angle variant)
  double delta_winkel = 0.0;   // δa in degrees (angle variant; 0 in the ratio variant)
  int mindesterddruck = 0;     // minimum earth pressure: 1 automatic, 0 none
  int belastung = 1;           // loading earth pressure: 1 active, 2 increased active, 3 at rest
  double mu = 1.0;             // share μ of active pressure of the increased active pressure
  int verdichtung = 0;         // compaction earth pressure on
  double e_vh = 0.0;           // compaction earth pressure, kN/m²
  int umlagerung = 0;          // "Erddruck schichtweise" / "umlagern"
  int wirkt_als = 1;           // radio value: 1 "Designlast", 3 "ständige Last"
  // Enable flags of the fields (from the radio buttons and the check box).
  int en_faktor = 1, en_winkel = 0, en_mu = 0, en_e_vh = 0;
};

// Loads the copies from the block (only the first soil layer's δa counts).
void Load_Erddruck_Kopie(const KellerwandParameter& p, ErddruckKopie* c);
// Writes the copies into the soil profile and the block: δa to the first layer and, when the
// profile holds a second layer record, to the second one too. A number typed is stored as the
// soil-profile block keeps it (seven significant digits); one left as shown stays.
void Store_Erddruck_Kopie(const ErddruckKopie& c, KellerwandParameter* p);
// The compaction rule of a handled event: switching the compaction on (first event of the run,
// or off at the previous event) while e_vh is below 0.01 sets e_vh to 15.0 kN/m². Remembers the
// state for the next event.
void Apply_Verdichtung_Vorgabe(ErddruckKopie* c);
// Builds the earth-pressure grid into a view area.
void Add_Erddruck_Items(int area, ErddruckKopie& c);

// The masonry strength check of OK: the message to show for the block's masonry options, or ""
// when there is none (see the sheet).
const char* Get_Mauerwerk_Festigkeit_Meldung(const KellerwandParameter& p);
inline constexpr const char* MW_FK_UNBESTIMMT_TEXT =
    "Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!"_cp;

// Named-data-set callbacks of the concrete options (user value: the page kind, 3 for a wall).
int Write_StbBemop_Datensatz(FILE* stream, int user);
int Read_StbBemop_Datensatz(FILE* stream, int user);

// The opening of the sheet for a sheet width W: page widths, the earth-pressure copies, the
// concrete page state (its DIN values copied and converted into the Eurocode 2 set), the masonry
// standard and page state, the option colours.
void Open_Nachweisparameter_Seiten(KellerwandParameter* p, ErddruckKopie* kopie, int W);
// Clears the area and draws one tab into it (the earth-pressure grid, the general concrete page,
// the Eurocode 2 or DIN page of the wall's standard, or the masonry page).
void Draw_Nachweisparameter_Tab(int area, int tab, int W, ErddruckKopie& c, const KellerwandParameter& p);

// What OK does: the copies into the soil profile and the block, the standard kept (a Eurocode
// wall's Eurocode 2 values copied and converted back into the DIN set), both page states into
// the wall's records, and the masonry strength message (PrintMessage) when there is one.
void Store_Nachweisparameter_Seiten(const ErddruckKopie& kopie, KellerwandParameter* p);

// The sheet: 1 after OK, 0 after break.
int Edit_Nachweisparameter_Sheet(KellerwandParameter* parameter);

// The remembered tab, centre and compaction state back to their start values (tests).
void Reset_Nachweisparameter_Sheet();
