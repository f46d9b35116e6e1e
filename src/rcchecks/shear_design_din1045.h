// Shear and torsion design to DIN 1045 (7.88), 17.5 (shear zones 1 to 3 with the shear stress
// limits τ012, τ02, τ03 of Table 13) and 17.5.6 (torsion), on the `Schubbemessung` record. Several
// fields carry a meaning of their own here:
//   in:  Asl the force factor f (VEd and TEd are multiplied by it); Mindestbewehrung the shear
//        coverage mode (0 full coverage; otherwise reduced coverage in zone 1, and with 1 also in
//        zone 2); Unbewehrt_Rho 1: compressed members take their strut from the principal
//        stresses; theta_user for slabs: 0 chooses the thickness factor k1, otherwise k2;
//        tef the wall thickness of torsion (below 0.001: 2 min(d1, d2)).
//   out: VRd_c τ0 of the web, Gurt_Widerstand τ0 of the top and bottom flange, rho_l the design
//        shear stress of the web, cot_theta_f those of the flanges, dFtd σc of a compressed
//        member, VRd_max the limit that applied, Abstandsklasse the shear zone per part, z (also
//        in Asl), asw, the torsion shear stresses τT in VEd_TV (web) and Gurt_vEd (flanges),
//        asw_T, Asl_T and the interaction per part.
// Bits as `Calc_Schubbemessung`; 0x80 here: a flange above τ02.
#pragma once

#include "rcchecks/schubbemessung.h"

int Calc_Schubbemessung_DIN1045(Schubbemessung* s);
