// Values of the German national annexes (DIN EN 1990/NA:2010-12, DIN EN 1992-1-1/NA:2013-04,
// DIN EN 1992-2/NA:2013-04, DIN EN 1993-1-1/NA:2018-12, DIN EN 1995-1-1/NA:2013-08,
// DIN EN 1996-1-1/NA:2019-12) where they differ from the recommended values.
// Lengths in cm, factors dimensionless.
#include "standards/nad_deutschland.h"

#include <cstdio>

#include "standards/nad_satz.h"

void Init_Nad_Satz_Deutschland(NadSatz* s) {
  if (s == nullptr) return;
  Init_Nad_Satz_Werte(s);
  s->code = NAD_CODE_DEUTSCHLAND;
  s->user = 0;
  s->basis = NAD_BASIS_DEUTSCHLAND;
  std::snprintf(s->name, sizeof s->name, "%s", NAD_NAME_DEUTSCHLAND);

  // EN 1990: Tables NA.A.1.1 and NA.A.1.2(A) to (C) give the recommended building values
  // (γG 1.35/1.00, γQ 1.50, ψ of Table A1.1): nothing differs.

  // EN 1992-1-1 and EN 1992-2: the German rules (the DIN 1045-1 column of the part's table),
  // Table 4.4DE and the values of DIN EN 1992-2/NA (the German column).
  NadEc2& c = s->ec2;
  Init_Nad_Ec2_Deutschland(&c);
  c.basis = NAD_BASIS_DEUTSCHLAND;
  c.version = NAD_EC2_VERSION;

  // EN 1993-1-1/NA, 6.1(1): γM1 = 1.10
  s->ec3.teil1.gamma_m[1] = 1.1;

  // EN 1995-1-1/NA, Table NA.2: γM of LVL, plywood and OSB 1.3; the German rules of NA.20,
  // NA.21, 6.1 and 8.6 and the torsion shape factor (k_shape ≤ 1.3, factor 0.05)
  NadEc5& h = s->ec5;
  h.m[0] = 1.3;
  h.s1 = h.s2 = h.s3 = h.s4 = 1;
  h.t1 = 0.05;
  h.t2 = 1.3;

  // EN 1996-1-1/NA, NDP 2.4.3: γM of masonry 1.5, accidental situation 1.3
  s->ec6.gamma_m[1] = 1.3;

  // the base code in every part, as after reading a set
  s->ec3.basis = s->ec5.basis = s->ec6.basis = s->ec9.basis = NAD_BASIS_DEUTSCHLAND;
}
