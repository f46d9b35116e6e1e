// Masonry unit table of the masonry options ("spezifiziertes Mauerwerk"): for each unit kind
// of `MwBemop` (0 "Mauerziegel", 1 "Kalksandstein", 2 "Leichtbetonstein", 3 "Betonstein",
// 4 "Porenbetonstein") the units with name, short name, product standard (EN 771-1 to -4,
// DIN 20000-401) or general building approval (Z-17.1-...), unit type and approval mark.
//
// Rows are what the options store (`stein_zeile`); the units of kind 0 also carry an entry
// number of their own, which the lookups of planned elements and of the typed strengths of
// approved units (17 to 25) are keyed by: `Get_Mauerstein_Eintrag` gives it.
#pragma once

struct MauersteinZeile {
  char name[60];       // full name (CP850)
  char kurzname[20];   // short name of the choice list
  char regelwerk[21];  // product standard or approval number
  int steinart;        // 0 "Hohlblockstein", 1 "Hochlochstein", 2 "Vollstein"
  int zulassung;       // 1: used under a general building approval
};

inline constexpr int MAUERSTEIN_SORTEN = 5;

// Rows of a unit kind (28, 16, 5, 6, 7); 0 for a kind outside 0..4.
int Get_Mauerstein_Zeilen(int steinsorte);

// A copy of the row in one shared buffer, filled anew by every call; a kind or row outside
// the table gives the row "???" with type 0 and no approval.
const MauersteinZeile* Get_Mauerstein_Zeile(int steinsorte, int zeile);
// Approval mark of the row (0 outside the table).
int Get_Mauerstein_Wert(int steinsorte, int zeile);
// Entry number of the row: for unit kind 0 rows 0-3 → 0-3, 4 → 38, 5-15 → 4-14, 16 → 39,
// 17-27 → 15-25; for the other kinds the row itself; -1 outside the table. The typed-strength
// table of approved units (entries 17 to 25) is to be asked with this number.
int Get_Mauerstein_Eintrag(int steinsorte, int zeile);
// 1 when the unit of the row is a planned element (EN 1996-1-1 with the German annex: a wall
// of planned elements loaded perpendicular to its face only at times): unit kind 0 with an
// entry number 12-24, 26-36 or 39; else 0.
int Check_Mauerstein_Art(int steinsorte, int zeile);
