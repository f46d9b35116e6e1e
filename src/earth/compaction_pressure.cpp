// Compaction earth pressure (see compaction_pressure.h).
#include "earth/compaction_pressure.h"
#include "earth/decimals.h"

#include "earth/compaction_depth.h"
#include "earth/layered_pressure.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_merge.h"
#include "base/rounding.h"

#include <algorithm>
#include <cstdlib>

namespace {

using earth::R;

// Earth pressure against which the compaction diagram is set: the selection of the minimum
// earth pressure that produced the wall's earth pressure, run again on the working copy, or the
// layered earth pressure when none ran.
int Erddruck(const MindesterddruckZeilen& stand, const Bodenprofil* w, const ErddruckParameter* e,
             ErddruckBand** zeilen) {
  switch (stand.auswahl) {
    case Auswahl_Vergleich:
      return Calc_Mindesterddruck_Vergleich(w, e, stand.vergleich, stand.auslassen, zeilen);
    case Auswahl_Direkt:
      return Calc_Mindesterddruck_Direkt(w, e, stand.bericht, stand.markieren, zeilen);
    default:
      return Calc_Erddruck_Schichten(1, w, e, zeilen);
  }
}

// One pass: the excess of the compaction diagram over the earth pressure of the working
// profile, scaled by the share and appended to the result.
int Durchgang(const MindesterddruckZeilen& stand, Bodenprofil* w, const ErddruckParameter* e,
              double anteil, int n, ErddruckBand** ergebnis) {
  ErddruckBand* zeilen = nullptr;
  int m = Erddruck(stand, w, e, &zeilen);
  int n_mehr = 0;
  ErddruckBand* mehr = nullptr;
  m = Merge_ErddruckBaender(1, w, e, m, &zeilen, &n_mehr, &mehr);
  Free_ErddruckBaender(m, &zeilen);
  for (int k = 0; k < n_mehr; ++k) Scale_ErddruckBand(&mehr[k], anteil);
  n = Append_ErddruckBaender(n, ergebnis, n_mehr, mehr);
  Free_ErddruckBaender(n_mehr, &mehr);
  return n;
}

}  // namespace

int Calc_Verdichtungserddruck(const Bodenprofil* P, const ErddruckParameter* E, double anteil, double e1,
                              double d1, double e2, int regel, int /*n_zeilen*/,
                              const ErddruckBand* /*zeilen*/, ErddruckBand** ergebnis) {
  std::free(*ergebnis);
  *ergebnis = nullptr;
  Bodenprofil w;
  Init_Bodenprofil(&w, 0, 0, 0, nullptr);
  Copy_Bodenprofil(&w, P);
  // The comparison is made on unscaled rows: the compaction pressure is a pressure, not a
  // share of the reference length. The result is rescaled once at the end.
  ErddruckParameter e;
  Init_ErddruckParameter(&e, P->hooks);
  Copy_ErddruckParameter(&e, E, P->hooks);
  e.bezugslaenge = -1.0;
  // The caller's bookkeeping of the minimum stays as it is; the passes run the selection again.
  MindesterddruckZeilen stand{};
  Swap_Mindesterddruck_Zeilen(&stand);

  const double f = std::clamp(anteil, 0.0, 1.0);
  int n = 0;
  w.mindesterddruck = 0.0;  // no minimum from the soil weight
  w.mindest_faktor = 1.0;
  // A pass without compaction pressure (a value of 0 or less stands for "none") adds nothing:
  // its diagram is 0, and the excess over 0 would only repeat negative earth-pressure ordinates.
  if (R(f, 2) > 0.0 && R(e1, 2) > 0.0) {
    w.aktivanteil = 1.0;
    w.verdichtungserddruck = e1;
    w.verdichtung_z1 = Calc_Verdichtung_Grenztiefe(&w, regel, e1);
    w.verdichtung_z2 = d1 < 0.0 ? E->fuss : std::min(E->fuss, d1);
    n = Durchgang(stand, &w, &e, f, n, ergebnis);
  }
  if (R(1.0 - f, 2) > 0.0 && R(e2, 2) > 0.0) {
    w.aktivanteil = 0.0;
    w.verdichtungserddruck = e2;
    w.verdichtung_z1 = Calc_Verdichtung_Grenztiefe(&w, regel, e2);
    w.verdichtung_z2 = -1.0;
    n = Durchgang(stand, &w, &e, 1.0 - f, n, ergebnis);
  }

  Clear_Mindesterddruck_Zeilen();
  Swap_Mindesterddruck_Zeilen(&stand);
  n = Merge_ErddruckBaender(0, P, &e, n, ergebnis);
  if (R(E->bezugslaenge, 2) > 0.0) Scale_ErddruckBaender(n, *ergebnis, E->bezugslaenge, -1.0);
  Free_ErddruckParameter(&e, P->hooks);
  Free_Bodenprofil(&w);
  return n;
}
