// Layered earth pressure: the distribution of the earth pressure from soil weight and cohesion
// on one side of the wall, one row `ErddruckBand` per working soil layer.
//
// Side 1 is the loading side: e = a (K σ − K_ch c′) + (1 − a) K0 σ, active and at-rest pressure
// mixed by the active share a (DIN 4085, "erhöhter aktiver Erddruck"). Side 0 is the passive
// side: e = a K σ + a K_ch c′ + (1 − a) K0 σ. σ is the effective vertical stress (γ′ below the
// ground water), with the slope's stress and factor where the ground rises (inclined_ground.h).
// Depths in m, ordinates kN/m², angles degrees.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Rows of the side within the wall's depth range (parameter top to foot). The caller's row
// array is reallocated to exactly the returned count (freed, count 0, without layers); the
// caller owns it and the citation texts of its rows.
int Calc_Erddruck_Schichten(int seite, const Bodenprofil* profil, const ErddruckParameter* parameter,
                            ErddruckBand** baender);

// Minimum earth pressure: the loading side with every layer at φ = 40° and without cohesion
// (DIN 4085); each row's K_gh,min is its mixed coefficient. Rescaled to the caller's reference
// length when that is set.
int Calc_Mindesterddruck_Schichten(const Bodenprofil* profil, const ErddruckParameter* parameter,
                                   ErddruckBand** baender);
