// Shear at construction joints (DIN 1045-1 10.3.6; EN 1992-1-1 6.2.5 with the recommended values
// or DIN EN 1992-1-1/NA; ÖNORM B 4700) and shear between web and flanges of T and I sections
// (DIN 1045-1 10.3.5; EN 1992-1-1 6.2.4). Both run inside the shear design once the web's
// links are known, read the values the design has fixed by then and set bits of its bit set.
//
// Record units as the shear design (cm, kN, kNm, cm²/m); the values handed over are in mm, N
// and N/mm². Results per length: vEdi, vRdi in N/mm; under the Eurocodes the flange resistance
// and vEd are stresses in N/mm².
#pragma once

#include "rcchecks/check_standard.h"
#include "rcchecks/link_steel.h"
#include "rcchecks/schubbemessung.h"
#include "standards/nad_ec2.h"

// What the shear design has fixed before the two checks.
struct SchubFugeWerte {
  NachweisNorm norm{};
  const NadEc2* nad = nullptr;
  bool ausgabe_2001 = false;  // DIN 1045-1, edition 2001
  double VEd = 0;             // N, the resultant of oblique shear
  double z = 0;               // mm
  bool z_ersetzt = false;     // z cut by the cover rule, or no shear reinforcement asked, and no
                              // link formula ran afterwards: 0.9 d is used
  double d = 0;               // mm
  double bw_eff = 0;          // mm
  double cot_theta = 1, cot_max = 2.5;
  bool theta_vorgegeben = false;  // the user gave the strut angle
  double alpha_c = 0, fctd = 0, fcd = 0, fck = 0, eta1 = 1, eta = 1;
  double tauRd = 0;           // ÖNORM B 4700: τRd
  double VRd_max = 0;         // N
  Buegelwinkel w{90, 1, 0, 0};
  double fyd = 0;             // link steel
  double s1 = 1, s2 = 1;      // spacing thresholds (fractions of the strut resistance)
  bool zug = false, druck = false;  // tension member, compressed member
  double x = 0, x_grenze = 0;       // compression zone and its limit, cm
};

// The joint check (joint switch set): Fuge_Ergebnis = {vEdi, vRdi,0, αi (ÖNORM: μ), aswi, vRdi,max,
// zi} and Fuge_Klasse; aswi −1.0 when the joint cannot be designed. The bits it sets.
int Calc_Schubfuge(Schubbemessung* s, const SchubFugeWerte& w);

// The web–flange connection of T and I sections (Δx > 0.001 m and |ΔMEd| > 0.001 kNm): per
// flange the resistance, cot θf and vEd, the transverse reinforcement in asw[1] (top) and
// asw[2] (bottom), −1.0 when the strut is exceeded (bit 0x80). The bits it sets.
int Calc_Gurtanschluss(Schubbemessung* s, const SchubFugeWerte& w);
