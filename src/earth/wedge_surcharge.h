// Earth pressure of surcharges on a broken ground surface (a slope of limited height, a berm, a
// raised level behind it) by the trial wedge (trial_wedge.h): the share of a surcharge is the
// increase of the wedge's force E_h(z) that it brings, over the soil and the surcharges counted
// before it, at every depth of the wall; e_h = dE_h/dz.
//
// Rules, each on the safe side:
// - the increase is taken as its running maximum down the layer (a load that a deeper wedge
//   carries less of keeps the force reached above it: no negative surcharge pressure);
// - the larger of the increases with and without the layers' cohesion;
// - the active wedge's pressure turns into the soil's shares of active and at-rest pressure with
//   the layer's level-ground surcharge coefficients: e_h = e_h,wedge · K_ph,cal / K_aph, where
//   K_ph,cal (mixed, or the layer's given coefficients) and K_aph (Coulomb, δ of the layer) are
//   those of an unbounded load on level ground; each row's coefficients are the wedge's over it
//   (K_aph = its mean active ordinate / q, the at-rest and applied ones in the same ratio), and
//   its load ordinate p(z) is the share of q that they turn into e_h; the rows cite the trial
//   wedge and carry q, against which the report's table states the coefficients at each depth;
// - the rows are linear pieces whose force down to every node of the search (spacing at most
//   5 cm) is at least the wedge's and at most a small tolerance above it.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "earth/trial_wedge.h"
#include "earth/wedge_ground.h"

#include <vector>

// Rows of the surcharge `last` on the loading side within the wall (parameter top to foot): the
// increase of the wedge's force over the soil and the surcharges `vorher`. `vorlage` is the
// profile's item whose coefficient settings the rows take (method, shape flags); null: the
// item's defaults. The rows array (or null) is replaced; returns the row count (0: null array).
int Calc_Erddruck_Auflast_Gleitkeil(const Bodenprofil* profil, const ErddruckParameter* parameter,
                                    const std::vector<KeilLast>& vorher, const KeilLast& last,
                                    const Bodenlast* vorlage, ErddruckBand** baender);
