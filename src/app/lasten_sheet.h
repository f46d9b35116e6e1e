// The load sheet "BELASTUNG": the surcharges on the ground behind the wall ("Bodenlasten", at
// most 5) and the loads on the wall head from the storeys above ("Wandkopflasten", at most 10),
// each kept in a row table while the sheet is open, plus the flag "Bauwerk oberhalb NN +
// 1000 m". The rows are copies of the wall's load block; only OK writes them back.
#pragma once

#include "wall/kellerwand.h"

// Row record of a surcharge (the sheet's own layout).
struct AuflastZeile {
  int laengenmodus;  // 1 finite length, 0 unbounded
  int umschalten;    // set by the click area of the length toggle: this row switches its mode
  int art;           // 0 "ständig   ", 1 "veränderl."
  char name[KW_AUFLAST_NAME_MAX + 1];  // exactly 10 characters, blank-padded
  double abstand;    // distance of the near edge from the wall, m
  double tiefe;      // depth of the load application below NN, m
  double laenge;     // length away from the wall, m
  double wert;       // qA, kN/m²
};

// Characters of a wall-head load's name in the sheet: 11, so that the default name of the tenth
// load, "Wandlast 10", shows whole (the record holds up to 15).
inline constexpr int LASTEN_WANDLAST_NAME = 11;

// Row record of a wall-head load.
struct WandlastZeile {
  int art;        // 0..5 of the wall-load kind list
  int kategorie;  // 0..4 of the category list
  char name[LASTEN_WANDLAST_NAME + 1];  // exactly 11 characters, blank-padded
  double H, V, M;  // kN/m, kN/m, kNm/m
};

// Number of rows the two tables allow.
inline constexpr int LASTEN_MAX_AUFLASTEN = 5;
inline constexpr int LASTEN_MAX_WANDLASTEN = 10;

// Copying in: the rows of the stored loads (names cut or padded to 10 characters, those of
// wall-head loads to 11, a negative
// near-edge distance shown as 0, the length as far edge − stored near edge).
AuflastZeile Make_Auflast_Zeile(const KellerwandLasten& lasten, int i);
WandlastZeile Make_Wandlast_Zeile(const ::Wandlast& last);
// Copying back on OK: the surcharge and wall-head rows in table order replace the stored ones
// (at most 5 and 10 are taken). A number that differs from the one stored at its place (typed,
// or a far edge from a near edge or length typed) is stored as the input file keeps it (six
// decimals); one as stored stays.
void Store_Auflast_Zeilen(const AuflastZeile* rows, int count, KellerwandLasten* lasten);
void Store_Wandlast_Zeilen(const WandlastZeile* rows, int count, KellerwandLasten* lasten);
// The corrections after a click in a table: a toggled surcharge row switches its length mode;
// a wall-load kind on the separator becomes "design", a category on a separator the entry above.
void Apply_Auflast_Click(AuflastZeile* row);
void Apply_Wandlast_Click(WandlastZeile* row);

// The sheet. 1 after OK (the loads written back), 0 after break (the rows dropped; the check
// box, bound to the record itself, keeps its change).
int Edit_Lasten_Sheet(KellerwandLasten* lasten);

// Forgets the remembered tab and centre (each test starts clean).
void Reset_Lasten_Sheet();
