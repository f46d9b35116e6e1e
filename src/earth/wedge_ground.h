// The ground surface, layers and water of a soil profile as the trial wedge takes them
// (trial_wedge.h): the ground polyline from the slope segments (berm, slope, level beyond), the
// layers with their loading-side wall friction and the active cohesion.
#pragma once

#include "earth/soil_profile.h"
#include "earth/trial_wedge.h"

// The ground, layers and water of the profile for the trial wedge: the ground polyline from the
// slope segments (toe, crest, level beyond), the layers with their loading-side wall friction.
KeilBoden Get_Gleitkeil_Profil(const Bodenprofil* profil);
