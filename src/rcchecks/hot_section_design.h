// Hot design of a reinforced-concrete section in the fire situation (EN 1992-1-2 4.2 with the
// reduced section of Annex B): the temperature field of the section under the standard fire
// (fire_design.h), the concrete reduced at its representative temperature and cut back by the
// damaged zone at the exposed faces, every bar reduced at its own temperature, and the
// reinforcement of each fire combination designed on that reduced polygon section through the
// section engine. It is the section design's hook `Brand_Heissbemessung` (stb_check_hooks.h).
//
// Partial factors of the fire situation γc,fi = γs,fi = 1.0 (EN 1992-1-2 2.3(2)P, recommended
// values): the reduced strengths are kc fck and ks fyk.
//
// Units as in the design record: cm, cm², kN, kNm, MN/m², per mille, °C, min.
#pragma once

#include "rcchecks/fire_design_record.h"
#include "rcdesign/design_record.h"
#include "standards/nad_ec2.h"

// The two factors of the fire kind for high-strength concrete: on the moment capacity and, in
// the fire-design record, on the isotherm depth. The isotherm method (`Brandart` 1) takes one
// of the national annex's alternatives of EN 1992-1-2 6.4.2: with the variant switch clear the
// moment capacity times k_m (6.4.2.2(2)) and the depth as it stands, with the switch set the
// capacity as it stands and the depth times k (6.4.2.1(3)); every other kind, or no annex, 1.0
// and 1.0. Both apply to high-strength concrete only (C55/67 and above, EN 1992-1-2 6.1).
struct BrandFaktoren {
  double moment;     // on the moment capacity (high-strength concrete)
  double isotherme;  // on the isotherm depth (high-strength classes 1 to 3)
};
BrandFaktoren Get_Brand_Faktoren(int brandart, int variante, const NadEc2* nad);
// k_m of the moment capacity for a concrete of strength fck (MN/m²): 1.0 below C55/67.
double Get_Brand_Momentenfaktor(int brandart, int variante, const NadEc2* nad, double fck);

// The fire-design record's inputs from the design record: section kind, dimensions, exposed
// faces (T-sections remapped to the faces of their model), duration, zones, method, materials
// and heat transfer. False for a section kind without a temperature field.
bool Fill_Brandbemessung_Satz(const StbBemessungsSatz* satz, Brandbemessung* b);

// The hook: 0 done (`As_Brand`, the fire values of every combination, `As_Gesamt` raised to
// `As_Brand`, the reduced values and the field in the record), 1 failed (marks −1.0), 4 no
// strain state (marks −4.0), 10 the user cancelled the temperature field (marks −10.0).
int Calc_Brand_Heissbemessung(StbBemessungsSatz* satz, int n_lagen);

// Releases the fire-design record of the hot design (the process-wide reset).
void Reset_Brand_Heissbemessung();
