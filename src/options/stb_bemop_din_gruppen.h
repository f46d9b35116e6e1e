// The groups of the DIN 1045-1 options page below shear design: the fire group (the fire
// protection of walls after DIN 4102-4 for the wall, the fire design after DIN 1045-1 with
// EN 1992-1-2 methods for the beam and the column), the crack-width check, fatigue, stresses,
// the deflection or slenderness check, and the page's end. Each group draws from the row y that
// the previous one left and returns the row at which the next group starts.
#pragma once

#include "options/stb_bemop_gruppen.h"

// Fire: the wall (56) its fire protection, the beam and column (32, 33) the fire design; every
// other product nothing.
int Draw_DIN_Brandbemessung(const StbSeite& s, int y);
int Draw_DIN_Rissnachweis(const StbSeite& s, int y);
int Draw_DIN_Ermuedung(const StbSeite& s, int y);
int Draw_DIN_Spannungen(const StbSeite& s, int y);
int Draw_DIN_Verformung(const StbSeite& s, int y);
// The groups above from row y, then the page's end: the deflection switch off for every
// product but 32 and 58, and the products that design to Eurocode 2 internally (33, 84, 94)
// carry the DIN values over to the Eurocode 2 set.
void Draw_DIN_Untere_Gruppen(const StbSeite& s, int y);
