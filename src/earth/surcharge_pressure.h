// Earth pressure of one surcharge item (`Bodenlast`) of a soil profile on the wall.
//
// The load reaches the wall in a depth band found from its near edge a and far edge b by lines
// at the friction angle φ and at the sliding-plane angle ϑ of each layer (DIN 4085, strip
// loads): z1, z2 from a, z3, z4 from b. Over the band the load ordinate q has the item's
// distribution shape (trapezoid 0 – p – p – 0, triangle, rectangle, linear); the rows then
// carry e_h = K · q per layer (surcharge_rows.h). Band depths closer than 0.02 m are one depth.
// A bounded strip on level ground (on the surface or on a base at depth) carries at least the
// share of its load in the trial wedge through the wall foot (trial_wedge.h) and at least the
// wedge factor's K_V·V of its part within the soil's own sliding wedge, on its band.
// A narrow strip, whose lines from both edges cross, takes the strip rule (the wedge factor on
// the triangle of its load); a wider one, or a load unbounded beyond its near edge, the rule of
// an unbounded load (the soil's surcharge coefficient on its band). On the loading side such a
// load never gives less than the strip from the same edge whose lines just meet: each share of
// its rows (active, at rest) is raised to that strip's where it is larger.
// Depths in m (downwards), p in kN/m², H in kN/m.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Rows of the surcharge item `posten` over the profile's soil on the side (1 loading, 0
// passive) within the wall's depth range (parameter top to foot); the profile's own items are
// not read. Item, profile and parameter block are only read. The caller's row array (or null)
// is reallocated to exactly the returned count, or freed and null when the item does not act on
// the wall; each row owns its citation texts.
int Calc_Erddruck_Auflast(int seite, const Bodenlast& posten, const Bodenprofil* profil,
                          const ErddruckParameter* parameter, ErddruckBand** baender);
// The same for item `index` of the profile itself.
int Calc_Erddruck_Auflast(int seite, int index, const Bodenprofil* profil,
                          const ErddruckParameter* parameter, ErddruckBand** baender);
