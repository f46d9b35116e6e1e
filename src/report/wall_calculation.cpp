// Provisional wall calculation: the beam analysis, the checks and the design are not part of
// the program yet. It says so in the error list and reports failure, so that the report shows
// the error list instead of results.
#include "report/wall_calculation.h"

#include "text/cp850.h"

int Calc_Kellerwand(Kellerwand*, FILE* error_list) {
  if (error_list) std::fputs(" Die Berechnung der Wand ist noch nicht verfügbar.\n"_cp, error_list);
  return CALC_NOT_AVAILABLE;
}
