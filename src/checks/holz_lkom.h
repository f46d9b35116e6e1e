// Writers of generated load combinations for the timber check types: each combination goes to
// the calculation side as a load collective with a value set holding the material partial
// factor γM and the modification factor kmod of its design situation and load-duration classes.
//
// Text form: "    %d %d %d '%s' 1 /\n" (number, flags, entries, name), the value line, " / #EOF\n",
// then per entry "        %d %f %f /\n" (load case, ψ, γ). The design situation is accidental
// with a special-load action (flag 256), else earthquake (flag 512), else fundamental.
#pragma once

#include <cstdio>

#include "checks/eingabe_nachweis.h"

// Types 121 and 125 (DIN 1052): "    0 2 0 %f %f \n" with γM of the Holz settings line and the
// largest kmod of the entries' load-duration classes.
void Write_Holz_Lkom(FILE* f, const EingabeNachweis* nachweis, const Lkom* lkom, int flags);
// Types 221 and 225 (EN 1995-1-1): "    0 3 0 %f %f %f \n" with γM of solid timber, kmod from the
// national annex's table for the service class, γM of glued laminated timber (accidental: its
// γM twice).
void Write_EC5_Holz_Lkom(FILE* f, const EingabeNachweis* nachweis, const Lkom* lkom, int flags);
// Type 224 (EN 1995-1-2, fire): "    0 3 0 %.2f 1.00 %.2f \n" with γM for fire twice.
void Write_EC5_Brand_Lkom(FILE* f, const EingabeNachweis* nachweis, const Lkom* lkom, int flags);

// The service-class index of the Holz settings line (0, 1, 2 for service classes 1, 2, 3),
// bounded to that range: a project file may carry any number there.
int Get_Holz_Nutzungsklasse_Index();
