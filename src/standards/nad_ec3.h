// National-annex part of EN 1993 (`NadEc3`): the partial factors and rules of EN 1993-1-1
// (`NadEc3_1`) and EN 1993-1-8 (`NadEc3_8`), carried through the set files so that the sets stay
// complete for other programs that read the same set files. Factors dimensionless.
#pragma once

#include <cstdio>

inline constexpr int NAD_EC3_VERSION = 4;  // block version of both blocks

struct NadEc3_1 {
  int version;        // block version
  double gamma_m[6];  // γM0, γM1, γM2 persistent/transient, then accidental (6.1(1))
  int chi_lt_f;       // apply f to modify χLT (6.3.2.2(2))
  double gamma_m_fi;  // EN 1993-1-2, 2.3(1)
  double lambda_lt0;  // 6.3.2.3(1), eq. (6.57)
  double beta;
  int f_schalter;     // use the factor f given next (6.3.2.3(2))
  double f;
  int kc_tabelle;     // 1: kc from Table 6.6, else kc given next
  double kc;
};

struct NadEc3_8 {
  int version;
  double gamma_m[6];
  int wert_i;
  double wert_d;
  double werte4[4];
  double letzter;
};

struct NadEc3 {
  int basis;  // base code of the set
  NadEc3_1 teil1;
  NadEc3_8 teil8;
};

// Defaults; returns the part (null stays null).
NadEc3* Init_Nad_Ec3(NadEc3* part);
void Write_Nad_Ec3(FILE* f, const NadEc3* part);
// New form (neu = 1) right after the section keyword, old form (neu = 0) inside an entry of the
// old store (searched up to the next "#NAD"). Returns a `NadLeseStatus`.
int Read_Nad_Ec3(FILE* f, NadEc3* part, int neu);
// 0 equal, 1 different.
int Compare_Nad_Ec3(const NadEc3* a, const NadEc3* b);
