// Summary results of a section design in the design record: the envelope of the bending
// reinforcement per layer, the raise to the per-layer minimum areas of the design run, the
// totals with the increments of the checks, the smallest safety factor of a check of a given
// reinforcement, and the rules that turn failed combinations into marker values (−1.0) and the
// result code 1.
//
// Per-layer arrays: four values in cm² (lower and upper layer of the first direction, then of
// the second); only the first n_lagen are written.
#pragma once

#include "rcdesign/design_record.h"

// Direction (0 or 1) of combination i of the plate kinds 5 to 7 (n_kr combinations per group,
// n_lagen / 2 directions; the first n_kr / directions of a group belong to the first); 0 for
// the other kinds.
int Get_Kombination_Richtung(const StbBemessungsSatz* satz, int i, int n_kr, int n_lagen);

// Raises `As_Biegung` of the direction of combination i by its lower and upper area.
void Raise_Lagen_Huelle(StbBemessungsSatz* satz, int i, int n_kr, int n_lagen);

// Plate kinds (four layers): with the record's `Richtungsverhaeltnis` k above 0.001, each layer
// of one direction is raised to k times the layer on the same face of the other direction; the
// second direction is raised first, the first only when the second was not raised. Layers
// marked as failed are left alone.
void Raise_Richtungsverhaeltnis(StbBemessungsSatz* satz, int n_lagen);
// `As_Biegung_Rechnerisch` takes `As_Biegung`; a layer that is not marked is raised to the
// per-layer minimum area of the design run and added to `As_Summe`.
void Raise_Mindestflaechen(StbBemessungsSatz* satz, int n_lagen);

// Adds the increments of one check (its per-layer array) to `As_Summe` (increments above 0).
void Add_Nachweis_Zuwachs(StbBemessungsSatz* satz, const double* zuwachs, int n_lagen);

// Totals per layer: bending plus the four check increments when all are above −0.1, else −1
// for that layer. 1 when a layer was marked, else 0.
int Calc_Gesamtbewehrung(StbBemessungsSatz* satz, int n_lagen);

// Any combination i < n with one of the flags 0x8, 0x40, 0x200, 0x800 marks every summary
// value (bending when 0x40, 0x100, 0x200 or 0x800 are among them; the arrays of the checks that
// are switched on; totals) with −1 and returns 1; else 0.
int Mark_Kombinationsfehler(StbBemessungsSatz* satz, int n, int n_lagen);

// Kinds 5 to 7: the maximum ratio per group of n_kr combinations (flag 0x8 on the group).
void Check_Hoechstbewehrung_Gruppen(StbBemessungsSatz* satz, int n_kr);

// Check of a given reinforcement: the smallest safety factor above 0.001 over the first n
// combinations into `Sicherheit_Min` (1e6 when none); 0 when it is at least 0.999 (stored as
// 1.0 up to 1.0), else 1.
int Set_Sicherheit_Min(StbBemessungsSatz* satz, int n);

// Shear summaries of the first n combinations.
void Set_Schub_Zusammenfassung(StbBemessungsSatz* satz, int n);
