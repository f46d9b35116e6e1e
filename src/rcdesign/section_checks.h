// Shear design of the combinations and the serviceability checks of a section, run by the
// section design after the bending design through the table of stb_check_hooks.h.
//
// The serviceability chain runs crack width, fatigue, stresses and watertightness (with a
// reinforcement increase) in this order; each check gets per layer the bending reinforcement
// plus the increments of the earlier checks (those above −0.001) and returns what it requires;
// the increment (kept when above 0.001 cm²) goes into the check's per-layer array and into
// `As_Summe`. A negative requirement stops the chain: it stands in the check's first entry and
// every later check that is switched on gets −5.0 there.
#pragma once

#include "rcdesign/combination_design.h"

// Marker of a check that did not run because an earlier one failed.
inline constexpr double STB_NACHWEIS_NICHT_GELAUFEN = -5.0;

// Shear design of every combination whose bending did not fail (`Schubbemessung_Ein`).
void Calc_Schubbemessung_Kombinationen(StbQuerschnittsLauf* lauf);

// Plate and shell kinds 5 to 7: the longitudinal tension reinforcement and the axis distances
// (cm², cm) that the shear design of combination i sees in the shear direction of its load item
// (`LastkombinationenErweitert`, the direction of the resultant shear force): the layers of
// both reinforcement directions weighted with cos² of the angle between the shear direction and
// each reinforcement direction, the axis distances interpolated with the same weights. Leaves
// the values alone when the combination has no load item.
void Calc_Schub_Projektion(const StbBemessungsSatz* satz, int i, int n_kr, int n_lagen,
                           double* Asl, double* d1, double* d2);

// Plate and shell kinds 5 to 7: the shear results of each group of n_kr combinations (the
// combinations of one load item) are enveloped, separately for the combinations flagged 0x8000
// or 0x4000 and for the others. The governing combination of a class has the largest required
// shear reinforcement (twice the torsion links plus the larger of the required and the minimum
// shear reinforcement; more by 0.001), on a tie within 0.001 the larger required shear
// reinforcement of the web (more by 0.001); every combination of the class then takes its shear
// results. Failed combinations and those flagged 0x1000 or 0x2000000 keep their own values.
// The largest longitudinal tension area that a shear design of the group asked for (zusatz[i],
// cm², per combination; may be null) raises the tension layer of every combination of the
// group (flag 0x800000) and the layer envelope. Under the newer standards with the record's
// switch `Schub_Richtungsweise` set, each reinforcement direction of a group is one group of its
// own for both rules.
void Calc_Schub_Gruppenhuelle(StbBemessungsSatz* satz, int n_kr, int n_lagen,
                              const double* zusatz);

// fyk (MN/m²) of the link steel of grade index `index`: the grade table for 0 to 12, fyd · γs of
// the set's steel for the free grade 13, 420 for 14, else 0; divided by γs under ÖNORM B 4700.
double Get_Buegelstahl_Fyk(const StbMaterialSatz* m, int index);
// Minimum shear reinforcement of the record's switch `Schub_Mindestbewehrung_Ein` (newer
// standards): per group of n_kr combinations and, for the plate kinds 5 to 7, per reinforcement
// direction, whose largest required shear reinforcement exceeds 0.001 cm²/m, the minimum
// 60 · bw · sin α · ρw,min (cm²/m; bw cm, ρw,min of the hook `Mindestschubbewehrung`) raises the
// required value of each of its combinations (flag 0x4000) when it exceeds the group's value.
// Without the hook the shear results of those combinations are not valid (flag 0x1000, −1).
void Raise_Mindestschubbewehrung(StbBemessungsSatz* satz, int n_kr, int n_lagen);
// The serviceability chain (when one of its switches is on). Under a newer standard the
// material set carries partial factors 1.0 for the duration of the chain. Returns the error
// code (> 0) of a check, else 0.
int Run_Gebrauchsnachweise(StbQuerschnittsLauf* lauf);

// Watertightness without increment: the smallest and largest compression-zone depth (mm) over
// the combinations with the total reinforcement into `Druckzone_Min` and `Druckzone_Max`.
void Calc_Dichtigkeit_Druckzone(StbQuerschnittsLauf* lauf);
