// The lower groups of the EN 1992-1-1 options page, below the groups both standards share
// (stb_bemop_gruppen.h): fire design, crack check, fatigue, stresses and the deflection check,
// drawn with the page's ec_* set by the functions both pages share (stb_bemop_untere_gruppen.h).
// Each group draws from the row y that the previous one left and returns the row at which the
// next group starts.
#pragma once

#include "options/stb_bemop_ec2.h"
#include "options/stb_bemop_gruppen.h"

// Fire design (32, 33).
int Draw_EC2_Brandbemessung(const StbSeite& s, int y);
// Crack check, fatigue, stresses, and the deflection or slenderness check (32, 58).
int Draw_EC2_Rissnachweis(const StbSeite& s, int y);
int Draw_EC2_Ermuedung(const StbSeite& s, int y);
int Draw_EC2_Spannungen(const StbSeite& s, int y);
int Draw_EC2_Verformung(const StbSeite& s, int y);
// The groups above from row y, then the page's end: the products that design to DIN 1045-1
// internally (33, 84, 94) carry the Eurocode 2 values over to the DIN set.
void Draw_EC2_Untere_Gruppen(const StbSeite& s, int y);
// Forgets the pending recompute click of the free-grade values (tests).
void Reset_EC2_Neuberechnung();
