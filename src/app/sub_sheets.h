// The sheet that the main sheet opens and that is not built yet: the design-parameter sheet (the
// print-control, load and soil sheets are in druck_sheet.h, lasten_sheet.h and boden_sheet.h,
// the national-annex selection in nad_auswahl.h). Each entry of the table below is a seam that
// tells the user the sheet is not yet available and returns as the sheet returns after "Abbruch"
// (0), so the main sheet goes on unchanged. A built sheet replaces its function and its row.
#pragma once

#include "wall/kellerwand.h"
#include "text/cp850.h"

// The shown line of a sheet that is not yet available (CP850).
inline constexpr const char* SHEET_NOT_AVAILABLE_TEXT = "Dieses Blatt ist noch nicht verfügbar"_cp;

struct SubSheetSeam {
  const char* name;  // the sheet's title (CP850), logged with the message
};
// One row per seam, in the order of the functions below.
inline constexpr SubSheetSeam Sub_Sheet_Seams[] = {
    {"NACHWEISPARAMETER"},
};

// 1 after OK, 0 after break (the seams: 0).
int Edit_Nachweisparameter_Sheet(KellerwandParameter* parameter);
