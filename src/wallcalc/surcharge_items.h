// How the calculation takes each surcharge of the wall's load block (`KellerwandLasten`) to the
// earth pressure: built once from the load block and the profile's slope and handed to the
// earth-pressure step, which neither rewrites the record nor reads the profile's items for their
// loads. A surcharge on the ground behind a rising slope goes to the trial wedge; every other
// one is taken as it stands (a slope that does not rise is level ground).
#pragma once

#include <vector>

#include "earth/soil_profile.h"
#include "earth/trial_wedge.h"
#include "wall/kellerwand.h"

// Surcharge k as the earth-pressure step takes it.
struct KellerwandAuflast {
  // By the trial wedge (a surcharge on the ground surface while the slope is on and rises: a
  // broken ground surface, berm, slope, raised level behind it): its load on the wedge, and the
  // profile's item whose coefficient settings the rows take (null: the item's defaults).
  bool gleitkeil = false;
  KeilLast keil;
  const Bodenlast* vorlage = nullptr;
  // Otherwise the items whose rows together are the surcharge: the load on level ground or in
  // the ground, and the profile's second item of the surcharge without vertical load.
  std::vector<Bodenlast> posten;
};

// Surcharge k of the wall (0 <= k < the load block's count). The profile's items 2k and 2k + 1
// lend the settings that the load block does not hold (coefficient method, distribution shape,
// horizontal force), which no sheet shows: the input check admits only a new item's values
// there (wall_validation.h); the items refer to the wall's record and stay valid while it does.
KellerwandAuflast Kellerwand_Auflast(const Kellerwand& wall, int k);
