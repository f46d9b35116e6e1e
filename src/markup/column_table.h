// Column tables of the report: `ZevTabelle` writes one "#SHOWTABLE" block with rule
// positions, title and units lines and one line per row, each cell formatted by its column's
// type; then the footnotes used and any trailing lines.
#pragma once

#include <cstdio>
#include <string>

// One column; `Alloc_ZevTabelle_Columns` sets the defaults given in the comments.
struct ZevColumn {
  char group_text[100];  // "": text of a group line above the titles; "=" joins the group before
  char title[75];        // "Nr"; a leading '-' aligns it left, '+' right, else centred
  char type[45];         // "ZZ": "TXT" (+ unit after the fourth character), "CHAR", "GEW", "ZZ",
                         // any other text: numeric column with that unit
  int width;             // 4: cell width in characters
  int decimals;          // 0; "ZZ": number of the first row when >= 1; "TXT": row length when > width
  const void* data;      // null: doubles, rows of characters, characters, or reinforcement groups
  int stride;            // -1: when positive, bytes between the rows' values
  double factor;         // 1.0: printed number = value * factor
  int marking1, marking2;   // 0, 0 (not used by the program's tables)
  const int* row_emphasis;  // null (not used by the program's tables)
  int sum;                  // 0 (not used by the program's tables)
  const int* footnote_keys; // null: key of each row's footnote
  int rule;                 // 1: a vertical rule after this column
};

// A reinforcement group of a "GEW" column: count, bars per bundle, diameter index into the bar
// table (`Bewehrung_Durchmesser_M`, metres).
struct ZevBewehrungsGruppe {
  int count;
  int bars_per_bundle;
  int diameter_index;
};

// Resizes the caller's array to n records with the defaults and records n as the allocated
// count; returns the array. Ends the program when memory runs out (`Realloc_Or_Exit`). n < 1
// frees the array. The caller frees it with `Free_And_Null`.
ZevColumn* Alloc_ZevTabelle_Columns(int n, ZevColumn** columns);
// 0 for a textual column ("TXT...", "GEW...", "CHAR", "ZZ"), 1 for a numeric one.
int Is_Numeric_Column(const ZevColumn* column);
// Index of the largest (0), smallest (1), largest magnitude (2) or smallest magnitude (3) value
// among the rows whose mask is non-zero (null mask: all rows), skipping ±2e100 and ±3e100; the
// first on ties; -1 when no row qualifies.
int Find_Extreme_Index(int mode, int n, const double* values, const int* mask);

// Options of ZevTabelle.
enum ZevTabelleOption {
  ZEV_TAB_NO_UNITS = 0x1,        // no units line (" %d 0 -1 -1 %d")
  ZEV_TAB_NO_Y_MOVE = 0x4,       // no ZEV_setYPositionCM before and after the block
  ZEV_TAB_COLUMN_TAIL = 0x8,     // " 0 0 0 0 0 0 0 2" after the column line
  ZEV_TAB_FIT_VALUES = 0x20,     // widen numeric columns to their widest printed value
};

// Writes the table; returns 0. Nothing for a null stream, n < 1 or m < 1. More columns than
// allocated: message and end of the program (exit code 0).
// title_counts: null or three counts; title_lines: their texts in order. row_filter, row_rules
// and governing_column are accepted and not used (the program passes none).
int ZevTabelle(FILE* stream, int n, int m, const ZevColumn* columns, const int* row_filter,
               const int* row_rules, int governing_column, int options, const int* title_counts,
               const char* const* title_lines, int trailing_count, const char* const* trailing_lines);

// The text of one cell (a leading blank, then `cell_width` printed characters). data: the
// column's data; footnote_key: the row's footnote key or null.
const char* Format_Table_Cell(const ZevColumn* column, const void* data, int row, int cell_width,
                              int width_field, int decimals, double factor, int underline, int bold,
                              std::string* out, const int* footnote_key);

// Test support: forget the allocated count.
void Reset_ZevTabelle();
