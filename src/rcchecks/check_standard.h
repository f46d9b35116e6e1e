// The standard family of a material set as the reinforced-concrete checks read it from the
// header flags: DIN 1045 (7.88), DIN 1045-1 / DIN-Fachbericht 102, ÖNORM B 4700, EN 1992-1-1 and
// EN 1992-2 with the recommended values or with the German national annex (NA-DE: the base
// code of the set's `NadEc2` part is not 0).
#pragma once

#include "standards/material_set.h"

struct NachweisNorm {
  bool alt;      // DIN 1045 (7.88): newer-standard flag 0
  bool din;      // DIN 1045-1 or DIN-Fachbericht 102: newer, neither ÖNORM nor Eurocode
  bool din_fb;   // DIN-Fachbericht 102
  bool oenorm;   // ÖNORM B 4700 (no Eurocode flag)
  bool en;       // EN 1992-1-1 or EN 1992-2
  bool en2;      // EN 1992-2
  bool na_de;    // Eurocode with the German national annex
  bool en_rec;   // Eurocode with the recommended values
};

// Null set: everything false except `alt`.
NachweisNorm Get_Nachweis_Norm(const StbMaterialSatz* set);

// Standard variant of the crack checks: 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 ÖNORM B 4700,
// 4 EN 1992-1-1 (either Eurocode flag).
int Get_Riss_Variante(const StbMaterialSatz* set);
