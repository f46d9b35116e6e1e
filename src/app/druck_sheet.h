// The print-control sheet "AUSDRUCK DER ERGEBNISSE": which sections the wall's report contains
// and in which form. The sheet edits copies of the flags of `KellerwandDruck`; on OK each copy
// is stored only while its parents are on (the rule table below), so a choice hidden by
// switching its parent off keeps its stored value and shows up again later.
#pragma once

#include <array>

#include "wall/kellerwand.h"

// Number of fields of the print-control block: 46 flags and the depth z.
inline constexpr int DRUCK_FIELDS = 47;
inline constexpr int DRUCK_FIELD_Z = 47;        // the depth of field 45's extra check point
inline constexpr int DRUCK_FIELD_HIDDEN = 37;   // the masonry flag without a check box

// The rules of one field (numbered 1..47 in record order).
//  shown_all: every named field must be on for the check box to appear (0: unused);
//  shown_any: when given, at least one of them must be on as well;
//  written_while: every named field must be on for OK to store the sheet's copy; without one
//  the copy is always stored.
// A field that is never shown has `never_shown` set (its copy is never changed, so storing it
// keeps the old value).
struct DruckRule {
  int field;
  const char* label;  // CP850; null: no check box of its own
  bool heading;       // drawn in the heading font
  std::array<int, 2> shown_all;
  std::array<int, 2> shown_any;
  std::array<int, 2> written_while;
  bool never_shown = false;
};

// The rule of a field (1..47).
const DruckRule& Druck_Rule(int field);

// The flag of field 1..46 inside the block (null for 47 and out of range).
int* Druck_Flag(KellerwandDruck* druck, int field);
const int* Druck_Flag(const KellerwandDruck* druck, int field);

// Whether the field's check box (or, for 47, the number) is shown for the flags of `copy`.
bool Druck_Field_Shown(const KellerwandDruck& copy, int field);
// Whether OK stores the field's copy for the flags of `copy`.
bool Druck_Field_Written(const KellerwandDruck& copy, int field);
// OK: stores the sheet's copies by the rules (a depth typed as the input file keeps it, six
// decimals); every other field keeps its stored value.
void Store_Druck_Copy(const KellerwandDruck& copy, KellerwandDruck* stored);

// The sheet: material KW_STAHLBETON or KW_MAUERWERK (the other group is drawn grey and stays
// switchable). 1 after OK (the copies written back), 0 after break (nothing written).
// Forgets where the user left the sheet: the next one opens in the screen's centre.
void Reset_Druck_Sheet();
int Edit_Druck_Sheet(KellerwandDruck* druck, int material);
