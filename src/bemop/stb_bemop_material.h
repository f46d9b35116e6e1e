// The material-set refresh of the reinforced-concrete design options: Check_StbBemop refreshes
// the material values of its DIN 1045-1 and EN 1992-1-1 sets from their grades through a
// temporary material set (`StbMaterialSatz`, one concrete and two steels). This is the refresh
// the seam (material_refresh_seam.h) runs unless another one is installed.
#pragma once

#include "bemop/material_refresh_seam.h"

// Clears a temporary set, marks it (newer standard, DIN-Fachbericht 102, EN 1992-1-1 flag,
// partial factors 1.0), puts in the grades, density, α, creep and shrinkage of the request,
// refreshes it without the national annex and copies the concrete's and the first steel's
// values out. 0 done; 1 when the temporary set cannot be allocated (the values stay).
int Refresh_StbBemop_Materialsatz(const StbBemopMaterialAnfrage& anfrage, StbBemopMaterialWerte* werte);
