// Selection of the minimum earth pressure (DIN 4085: the earth pressure on the loading side
// is at least that of a soil with φ = 40° and without cohesion), and the bookkeeping of the
// rows in which the minimum governed, which the compaction pressure reads.
//
// `Calc_Mindesterddruck_Vergleich` takes the envelope of three candidate distributions: 1 the
// minimum earth pressure, 2 the layered earth pressure, 3 the layered earth pressure without
// negative ordinates; the largest ordinate governs at every depth (DIN 4085 6.2.5).
// `Calc_Mindesterddruck_Direkt` applies the minimum within one merge. Loading side only.
// Depths m, ordinates kN/m², forces kN/m.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Which selection ran last and with which switches; the rows in which the minimum governed.
enum MindesterddruckAuswahl {
  Auswahl_Keine = 0,
  Auswahl_Vergleich = 1,
  Auswahl_Direkt = 2,
};
struct MindesterddruckZeilen {
  int auswahl;                  // MindesterddruckAuswahl
  int vergleich;                // Vergleich: comparison flag
  int auslassen;                // Vergleich: third candidate left out
  int bericht;                  // Direkt: report flag
  int markieren;                // Direkt: mark flag
  int n;
  ErddruckBand* baender;        // owned; null when n is 0
};

// The module's bookkeeping (never null).
const MindesterddruckZeilen* Get_Mindesterddruck_Zeilen();
// Frees the rows and forgets the selection.
void Clear_Mindesterddruck_Zeilen();
// Exchanges the module's bookkeeping with *stand: a computation that runs the selections again
// keeps the caller's bookkeeping aside this way and puts it back afterwards.
void Swap_Mindesterddruck_Zeilen(MindesterddruckZeilen* stand);

// Envelope of the candidates at every depth. vergleich non-zero: candidate 1 takes part;
// auslassen non-zero: candidate 3 is left out. The result replaces *ergebnis (the caller owns it;
// pass null or an array without texts); rescaled to the parameter block's reference length when
// that is set. The rows in which candidate 1 governs carry the minimum mark and are kept in the
// bookkeeping; every row takes value D and the soil's coefficients from candidate 2's first row
// of its layer, K_gh,min from candidate 1's.
int Calc_Mindesterddruck_Vergleich(const Bodenprofil* profil, const ErddruckParameter* parameter,
                                   int vergleich, int auslassen, ErddruckBand** ergebnis);

// Layered earth pressure merged once: bericht non-zero checks the automatic minimum within the
// merge and keeps its excess rows in the bookkeeping; markieren non-zero leaves out the floor
// at 0 that the merge otherwise puts under the ordinates down to the compaction depth z_2.
// *ergebnis as with the comparison.
int Calc_Mindesterddruck_Direkt(const Bodenprofil* profil, const ErddruckParameter* parameter,
                                int bericht, int markieren, ErddruckBand** ergebnis);
