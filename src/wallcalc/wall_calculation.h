// The wall calculation as the report driver calls it: one complete design of the wall held in
// the record, from the input check through earth and water pressure, the materials, the beam
// strip with its load images, the load and check models and the beam analysis with its extreme
// values, to the checks at the check points (concrete design or masonry checks) and, for
// masonry, the recommendation of a partial restraint. Every text of the calculation goes to the
// run's error list.
#pragma once

#include <cstdio>
#include <vector>

#include "wall/kellerwand.h"
#include "masonry/masonry_checks.h"
#include "rcbridge/bridge_options.h"

// Return codes of `Calc_Kellerwand`.
inline constexpr int CALC_OK = 0;
inline constexpr int CALC_MATERIAL_ERROR = 1;    // the masonry material is invalid
inline constexpr int CALC_BAD_WALL_DATA = 103;   // the wall's data cannot be calculated
// The run stopped before its results were complete: the load images, the load model, the check
// model or its exchange with the design-check manager, the beam analysis or a check at a special
// point failed. The error list says which; the report shows it instead of partial results.
inline constexpr int CALC_RUN_FAILED = 2;

// Runs the wall calculation and fills the computed block of the wall record; 0 the run went
// through (a check that fails at a point is in the result flags), 1 material error, 2 the run
// stopped (see above), 103 bad wall data ("Datenfehler !!!" with the reason, also as a line of the error list;
// nothing the user entered is changed). `error_list` (may be null) receives one line per
// message. `interactive`: the user started the run on the screen ("Bemessung durchführen"), the
// run's switch that lets the restraint recommendation speak.
int Calc_Kellerwand(Kellerwand* wall, FILE* error_list, bool interactive = false);

// What the calculation normalises in the record for its run and the report describes: the soil
// layers in use and their records (one layer cut to the backfill height, the records behind the
// declared layers given the soil declared there, coefficients limited), the masonry buckling
// switch, the slope record (the unit weight of the first layer), the water level, the
// compaction depth z_2 and the earth-pressure parameter block (wall head and foot levels). The
// surcharges are not among them: the calculation hands them to the earth pressure as items of
// its own (surcharge_items.h) and leaves the profile's items as they are. The report driver
// keeps these before the calculation and puts them back after the report, so that a save after
// a calculation stores what the user entered.
struct KellerwandEingabeStand {
  int schichtanzahl = 0;
  std::vector<Bodenschicht> schichten;
  int knicken = 0;  // the masonry buckling switch (a wall without buckling length turns it off)
  std::vector<Boeschungsabschnitt> boeschungen;
  double wasserstand = 0.0;
  double verdichtung_z2 = 0.0;
  ErddruckParameter parameter{};
  double ring_kote = 0.0, ring_feder = 0.0;  // the ring beam (the data check drops one it cannot hold)
};
KellerwandEingabeStand Save_Kellerwand_Eingabe(const Kellerwand* wall);
void Restore_Kellerwand_Eingabe(Kellerwand* wall, const KellerwandEingabeStand& stand);
