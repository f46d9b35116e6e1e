// Minimum reinforcement of a reinforced-concrete wall designed under DIN 1045-1 or under
// EN 1992-1-1 with the German national annex or the recommended values (the design options'
// "Mindestbewehrung für Wände"): per face the larger of
// - the robustness reinforcement against failure without warning at first cracking,
//   As = M_cr / (f_yk · z) with M_cr = f_ctm · W of the gross section and z = 0.9 d
//   (DIN 1045-1, 13.1.1 (1); EN 1992-1-1, 9.2.1.1 (1) with the German annex), on a face that
//   the combination puts in tension, and
// - half the vertical wall reinforcement As,v,min = ρ · Ac on each face, ρ = 0.0015, doubled
//   where |N_Ed| ≥ 0.3 f_cd Ac (DIN 1045-1, 13.7.1 (3); EN 1992-1-1, 9.6.2 (1) with the German
//   annex: its value `as_vmin_wand`).
// Under the recommended values: half of As,v,min = 0.002 Ac on each face (EN 1992-1-1, 9.6.2 (1);
// the set's `as_vmin_wand`, not doubled), and on a stretched face instead of the robustness
// reinforcement As,min = max(0.26 f_ctm/f_yk b d, 0.0013 b d) (9.2.1.1 (1) through 9.3.1.1 (1);
// the set's `as_min_balken`, `as_min_balken_unten`).
//
// Units: the design record's (cm, cm², kN, kNm; f in MN/m²); results in cm² per face.
#pragma once

#include "rcdesign/design_record.h"

// Which rule gives a face's minimum.
inline constexpr int STB_WANDMINDEST_KEINE = 0;       // no wall minimum
inline constexpr int STB_WANDMINDEST_WAND = 1;        // half the vertical wall reinforcement
inline constexpr int STB_WANDMINDEST_ROBUSTHEIT = 2;  // robustness reinforcement
inline constexpr int STB_WANDMINDEST_ZUGZONE = 3;     // EN 1992-1-1 9.2.1.1 (1), recommended values
// The minimum of a compression member that the combination design applies (DIN 1045-1 13.5.2;
// EN 1992-1-1 9.5.2 (2)), where it exceeds the wall's own.
inline constexpr int STB_WANDMINDEST_DRUCKGLIED = 4;

// The minimum of the upper ([0]) and the lower face ([1]) and the rule that gives each.
struct StbWandMindestbewehrung {
  double As[2];
  int Regel[2];
};

// True when the record asks for the wall minimum of this file: a newer standard, the options'
// minimum-reinforcement mode 3 (walls), a rectangle, a reinforced section designed in mode 0,
// and DIN 1045-1 or the Eurocode family with an annex set, German or recommended (not ÖNORM,
// not DIN-Fachbericht 102).
bool Wand_Mindestbewehrung_Gilt(const StbBemessungsSatz* satz);

// The wall minimum over the designed combinations of the record (the design forces
// Faktor · N and Faktor · M of each item). A face is in tension under a combination when the
// stress of the uncracked gross section, N / Ac ± M / W, is tensile there; the robustness
// reinforcement of that face then enters. The largest value per face is kept with its rule (on
// equal values the wall rule). All zero and `STB_WANDMINDEST_KEINE` when the rule does not apply.
StbWandMindestbewehrung Calc_Wand_Mindestbewehrung(const StbBemessungsSatz* satz);
