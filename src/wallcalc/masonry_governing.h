// The governing masonry check of the wall: each check at each point offers its utilisation, and
// the summary keeps the largest with its depth and name; the first failure without a ratio to
// print (a stored utilisation below 0, or of 10 and more) stays governing.
#pragma once

#include <cstdio>

#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"

struct MwMassgebend {
  MwZusammenfassung& s;
  void operator()(double u, double z, const char* name) {
    if (Kellerwand_Ausnutzung_Ungueltig(s.U_max)) return;
    if (Kellerwand_Ausnutzung_Ungueltig(u) || u > s.U_max) {
      s.U_max = u;
      s.z_max = z;
      std::snprintf(s.nachweis, sizeof s.nachweis, "%s", name);
    }
  }
};
