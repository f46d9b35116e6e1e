// Page state of the masonry option page (`MwBemopSeite`): one process-wide set of variables,
// `mw_seite`, that holds every field of a `MwBemop` in the form the page edits it, plus the
// page's own switches and choices. The sheet loads it from the wall's record when it opens,
// recomputes the derived material values after every change (Update_MwBemop_Page) and stores it
// back only when the sheet is confirmed, so cancelling leaves the record as it was.
//
// Page forms that differ from the record (the record's units in mw_bemop.h):
// `platte_a1` in m, `platte_l1` and `platte_d1` in mm, `kopflast_anteil` in per cent,
// `steingruppe` 0-based, the restraints as doubles (per cent), `kriechzahl` the entered φ
// (0 = by the standard) and `grenzschlankheit` the λc shown; the optional values carry their
// switches (`*_an`).
#pragma once

#include "bemop/mw_bemop.h"

// How the masonry is given.
enum MwMaterialangabe { MW_TYPISIERT = 0, MW_SPEZIFIZIERT = 1, MW_FREI = 2 };
// Mortar kinds of specified masonry.
enum MwMoertelart { MW_NORMALMOERTEL = 0, MW_LEICHTMOERTEL = 1, MW_DUENNBETTMOERTEL = 2 };

struct MwBemopSeite : MwBemop {
  // Restraints in per cent as the page edits them (hide the record's ints).
  double einspannung_oben = 0.0, einspannung_unten = 0.0;

  int materialangabe = MW_TYPISIERT;
  int zeile = 0;          // row of the unit table within `steinsorte` (specified masonry)
  int moertelart = MW_NORMALMOERTEL;
  int moertelindex = 0;   // position in the mortar kind's list

  // Switches of the optional values.
  int kriechen_an = 0, pressung_an = 0, wandscheibe_an = 0, fuss_exz_an = 0;
  int kopflast_an = 0, daemm_an = 0, v23_an = 0, einspannung_an = 0;
  // The two boxes of `berechnungsrichtung`.
  int senkrecht = 1, parallel = 1;

  // What the last update computed for: the unit row, the design situation, the standard.
  int letzte_zeile = -1, letzte_situation = -1, letzte_norm = -1;

  int textfarbe = 0;
  int seitenbreite = 450;
};

// The one page state of the process.
extern MwBemopSeite mw_seite;

inline constexpr int MW_SEITENBREITE_MIN = 450;

void Set_MwBemop_Textfarbe(int colour);
// Takes `width` when it is above 450; a smaller width is ignored.
void Set_MwBemop_Seitenbreite(int width);

// Forces `MwBemop_Norm` to 9 unless it is 9 or 22, adapts the record (Check_MwBemop), fills the
// page state from it and updates it. A null record changes nothing.
void Load_MwBemop_Page(MwBemop* record);
// Recomputes the derived values of the page state: the material of the chosen unit row or of
// the typed masonry (fk, E, fbk, fbz, fvk0, fxk1, fxk2), the mortar choices, the partial factor
// and the reduction factor of the design situation.
void Update_MwBemop_Page();
// Writes the page state into the record, each double as its saved block reads back
// (Round_MwBemop_As_Written), and adapts it (Check_MwBemop). Null is ignored.
void Store_MwBemop_Page(MwBemop* record);

// 1 when the active national annex of EN 1996 is the German one.
int Mw_Deutscher_Anhang();

// The page state back to its initial values (tests).
void Reset_MwBemop_Seite();
