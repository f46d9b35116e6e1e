// The section design's copy of the shear work record of one load combination
// (`StbSchubDaten`): the section, forces, reinforcement and shear parameters that the section
// design fills, and the results it copies back. The shear design itself lives in the checks
// library, which stands on this one and keeps its own record `Schubbemessung`; the two records
// have the same fields in the same order and with the same names, so that the application's
// shear hook (stb_check_hooks.h) copies one into the other field by field.
//
// Units: cm, cm², cm⁴, kN, kNm, MN/m², cm²/m; angles in degrees; compression negative.
#pragma once

#include "standards/material_set.h"

struct StbSchubDaten {
  // Section.
  int Querschnittsart;  // 0 rectangle, 1 T, 2 I, 3 circle or ring, 4 box or trapezoid
  double bw;            // web width (circle/ring: the effective width)
  double b;             // width of the top flange
  double b2;            // width of the bottom flange
  double h;             // overall depth
  double hf;            // top flange thickness; circle/ring: outer radius
  double hf2;           // bottom flange thickness; circle/ring: inner radius
  double xi;            // x/d of the bending design
  double zeta;          // z/d of the bending design
  double d;             // effective depth
  double A;             // gross area (cm²)
  double I;             // second moment of area (cm⁴)
  double zs;            // centroid below the top edge
  double d2;            // axis distance of the top reinforcement
  double d1;            // axis distance of the bottom reinforcement
  double t[4];          // wall thicknesses of a box section
  double cv_l;          // cover of the longitudinal reinforcement
  double Gurtanteil[2]; // chord shares of the top and bottom flange
  double alpha;         // inclination of the shear reinforcement (reset 90.0)
  double sigma_s;       // steel stress of the longitudinal reinforcement (reset 300.0)
  double As_rel;        // longitudinal reinforcement relieving the concrete (ÖNORM)
  // Forces.
  double NEd;
  double MEd;
  double Asl;           // anchored longitudinal tension reinforcement
  double VEd;
  double VEd_y;
  double VEd_s;
  double TEd;
  double dx;            // m, flange connection
  double dMEd;          // kNm, flange connection
  double asw_vorh;      // provided shear reinforcement
  const StbMaterialSatz* Materialsatz;  // not owned
  // Switches.
  int Bauteilart;       // 0 beam, 1 slab, 2 slab without the beam minimum
  int Buegelstahl;      // stirrup steel index (reset 2)
  int Mindestbewehrung;
  int Zustand_I;
  int Unbewehrt_Rho;    // < 0 plain concrete
  int x_Grenze;
  int vmin_Ein;         // reset 1
  int Fuge;
  int Rauigkeit;        // reset 2
  int Ohne_Kohaesion;
  int Ohne_Schubbewehrung;
  int Vereinfachter_Winkel;
  double theta_user;    // below 0.001: automatic
  double Fugenwinkel;
  double beta;          // reset 1.0
  double nEd_i;
  double bi;
  double Kreisfaktor;       // reset 1.0
  double Unbewehrt_Faktor;  // reset 1.0
  // Results.
  double asw[3];
  double asw_T[3];
  double Asl_T[3];
  double VRd_c;
  double Gurt_Widerstand[2];
  double rho_l;
  double cot_theta_f[2];
  double dFtd;
  double VRd_max;
  double theta;
  double z;
  double asw_min;
  double asw_0;
  double VEd_TV;
  double Gurt_vEd[2];
  double TRd_max;
  double Interaktion[3];
  double tef;
  double zi;
  double fctd;
  double TEd_lim;
  double VEd_strich;
  int Abstandsklasse[3];
  double Fuge_Ergebnis[6];
  int Fuge_Klasse;
};

// Resets the record: α 90.0, σs 300.0, vmin switch 1, stirrup steel 2, β 1.0, circle factor
// 1.0, plain factor 1.0, roughness 2, everything else 0.
void Init_StbSchubDaten(StbSchubDaten* s);
