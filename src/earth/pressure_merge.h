// Merge of pressure distributions: any set of rows `ErddruckBand` becomes one distribution over
// common depth bands, the additive pairs summed and the governing coefficients, angles and
// citations kept; optionally each band is raised to the minimum earth pressure.
//
// Minimum earth pressure (DIN 4085): e_min = f · K_min · σ′ with K_min the active coefficient of
// the soil weight for φ = 40° on a plane sliding surface (wall friction scaled by 40/φ), or the
// profile's given value; within the compaction depth z_2 at least f · e_vh; above z_1 growing
// linearly from 0 at the surface. Depths m, ordinates kN/m², angles degrees.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Merges the n rows of *baender; the array is replaced by the merged rows (the old rows and
// their texts are freed) and their count returned; n < 1 changes nothing and gives 0.
// mit_mindest non-zero: every band is checked against the minimum earth pressure; the rows in
// which the minimum exceeds e_h are then handed out through n_mindest / mindest when both are
// given (the excess e_min − e_h as e_h; an empty set as 0 and null; the caller owns them).
// Without the check the outputs are set to 0 and null too.
int Merge_ErddruckBaender(int mit_mindest, const Bodenprofil* profil, const ErddruckParameter* parameter,
                          int n, ErddruckBand** baender, int* n_mindest = nullptr,
                          ErddruckBand** mindest = nullptr);

// A copy of row q (with its own texts) cut to [za, zb] within it: every additive pair linear to
// the new ends, the point of application anew.
ErddruckBand Cut_ErddruckBand(const ErddruckBand& q, double za, double zb);

// The envelope of two distributions (each one row per depth band, bands not overlapping): over
// the common bands of both the row of the larger e_h at every depth, cut to the band with every
// pair linear; a band in which the two lines cross is split at the crossing (the larger one above
// and below it). Where they cross within 0.005 m of a band end, the band stays whole with the row
// that is larger at its middle and e_h at each end the larger of both. A band that only one
// distribution covers takes that one. Ties keep the row of `a`; the rows keep their marks and
// citation texts. *ergebnis receives a new array (the caller owns it; null when empty); returns
// its count.
int Envelope_ErddruckBaender(int n_a, const ErddruckBand* a, int n_b, const ErddruckBand* b,
                             ErddruckBand** ergebnis);

// Coefficient K_min of the minimum earth pressure of a layer: the profile's value when it is
// 0 or more, else Müller-Breslau active with the layer's α, level ground, δ · 40/φ and φ = 40°.
double Calc_Kgh_Mindest(const Bodenprofil* profil, const Bodenschicht* schicht);
