// Work record of the shear and torsion design of one load combination (`Schubbemessung`) and its
// reset. The section design fills one record per combination on its stack, resets it with
// `Init_Schubbemessung`, hands it to the shear design of the checks library and copies the
// results. The checks library owns the meaning of the results; the fields stand in the order
// that its shear design reads them.
//
// Units: cm, cm², cm⁴, kN, kNm, MN/m², cm²/m; angles in degrees.
#pragma once

#include "standards/material_set.h"

struct Schubbemessung {
  // Input.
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
  double c_vl;          // cover of the longitudinal reinforcement
  double Gurtanteil[2]; // chord shares of the top and bottom flange
  double alpha;         // inclination of the shear reinforcement (reset 90.0)
  double sigma_s;       // steel stress of the longitudinal reinforcement (reset 300.0)
  double As_rel;        // longitudinal reinforcement relieving the concrete (ÖNORM)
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
  const StbMaterialSatz* Material;
  int Bauteilart;       // 0 beam, 1 slab, 2 slab without the beam minimum
  int Buegelstahl;      // stirrup steel index (reset 2)
  int Mindest_Schalter;
  int Zustand_I_Schalter;
  int Unbewehrt_Schalter;  // < 0 plain concrete
  int x_Grenze_Schalter;
  int vmin_Schalter;       // reset 1
  int Fuge_Schalter;
  int Rauigkeit;           // reset 2
  int Ohne_Verbund;
  int Ohne_Schubbewehrung;
  int Vereinfachter_Winkel;
  double theta_vorgabe;    // below 0.001: automatic
  double Fuge_Winkel;
  double beta;             // reset 1.0
  double nEd_i;
  double b_i;
  double Kreisfaktor;      // reset 1.0
  double Unbewehrt_Faktor; // reset 1.0
  // Results.
  double asw[3];
  double asw_T[3];
  double Asl_T[3];
  double VRd_c;
  double Gurt[2];
  double rho_l;
  double cot_theta_f[2];
  double dFtd;
  double VRd_max;
  double theta;
  double z;
  double asw_min;
  double asw_0;
  double VEd_TV;
  double vEd_Gurt[2];
  double TRd_max;
  double Interaktion[3];
  double t_ef;
  double z_i;
  double fctd;
  double TEd_lim;
  double V_Ed_Test;
  int Abstandsklasse[3];
  double Fuge[6];
  int Fuge_Ergebnis;
};

// Resets the record: α 90.0, σs 300.0, vmin switch 1, stirrup steel 2, β 1.0, circle factor
// 1.0, plain factor 1.0, roughness 2, everything else 0.
void Init_Schubbemessung(Schubbemessung* s);
