// Earth pressure of the soil weight under a falling slope of limited length (loading side).
//
// The layers' coefficients under a falling ground take the slope's angle β < 0 over the whole
// depth (inclined_ground.h): the pressure of an unbounded falling slope. A slope of limited
// length ends in level ground (and a berm in front of it is level too), so the soil behind the
// wall is more than under the unbounded slope and the deeper sliding wedges carry more. The rows
// are raised by the trial wedge on the real broken ground surface (DIN 4085, Culmann's method on
// plane sliding surfaces, trial_wedge.h), never lowered:
//
// - per working layer with β < 0 and per depth z of a node of the search (spacing at most 5 cm),
//   ρ(z) = ΔE_h,real(z) / ΔE_h,∞(z), the wedge's force within the layer from the row's top down
//   to z on the real ground (berm, slope, level beyond) over the same on a ground falling at the
//   layer's β from the wall without end (the ground that the layer's coefficient stands for),
//   both with the layer's φ and δ, soil weight only (the cohesion's relief stays as computed);
// - the soil weight's share of the row (e_h without its cohesion part; the active and at-rest
//   shares alike) takes a factor f ≥ 1, constant over each piece of the row, so that its force
//   down to every node is at least ρ times the row's own and at most a small tolerance above it;
//   each piece's coefficients are the applied ones (K_agh, K_0gh, K_gh,cal times f);
// - where ρ rounds to 1 (a slope longer than every wedge down to the foot) the rows stay as they
//   are; level ground and rising slopes never change.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Raises the n rows of the loading side formed on the open working area (working profile, its
// layers' working values; one row per working layer, row i of layer i, cut to the parameter's
// depth range). The array is replaced when rows are split; returns the row count. *erhoeht (when
// not null) is set to whether any row was raised.
int Calc_Erddruck_Fallende_Boeschung(int n, ErddruckBand** baender, bool* erhoeht);
