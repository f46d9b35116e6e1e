// The record of one wall calculation: what `Calc_Kellerwand` derives from the wall record for
// its run and hands down to its steps (the beam model, the load and check models, the check
// points, the restraint recommendation), instead of process-wide values that one step writes
// and a later one reads back.
#pragma once

#include "masonry/masonry_checks.h"
#include "rcbridge/bridge_options.h"
#include "wall/kellerwand.h"
#include "wallcalc/check_points.h"
#include "wallcalc/wall_beam.h"

struct KellerwandLauf {
  // The derived depths (m from the wall head; h + 1 "none"), the masonry annex part under
  // Eurocode and the ring-beam switch.
  KellerwandPunkte punkte{};
  bool mauerwerk = false;  // a masonry wall (else reinforced concrete)
  bool ec = false;         // designed to the Eurocodes (else the national standards)
  bool reduziert = false;  // a reduced upper wall above a facing
  // Soil in use (`Boden_In_Rechnung`, decided once before the record's check drops a backfill
  // too low; for the report in `KellerwandHerleitung::boden`): the check-point depths and the
  // depth offset count from the ground, else from the wall head, and only then the run computes
  // earth pressure and takes the ground and water levels as special depths.
  bool boden = false;
  double E = 0.0;          // the modulus of the wall material the beam takes, MN/m²
  // The check set (`KellerwandNachweisSet`: concrete or masonry, national standard or Eurocode)
  // and the six check-kind switches: [0] first, [1] second, [2] third check kind active, [3] and
  // [4] two masonry switches handed to the factors of the extremisations, [5] the snow flag.
  int Nachweis_Set = 0;
  int Nachweisarten[6] = {};
  // The check codes of the three check kinds and their switches (the report's copy is
  // `Kellerwand_Check_Codes`).
  KellerwandCheckCodes Check_Codes{};
  // The check inputs (the check points set the thickness and reinforcement per call).
  MauerwerkEingabe MwEingabe{};
  KellerwandStbPosition StbEingabe{};
  // A run the user started on the screen: only then the restraint recommendation shows its box.
  bool interaktiv = false;
  // The beam block of the run (parameters from the driver, result arrays of the analysis).
  WandBalken Wand_Balken{};
};

// The record of the current (or last) calculation. The callback table of the beam analysis
// hands its callbacks no context, so the callbacks of the wall's beam (beam_hooks.cpp,
// load_case_hooks.cpp) and the factors of the report's table of actions of the last run
// (action_factors.cpp) read the run here; everything else gets it handed down from
// `Calc_Kellerwand`. Reset with the calculation state.
KellerwandLauf& Kellerwand_Lauf();
