// Material sets of the check tests, filled with the values of the standards' tables so that
// the hand calculations of the tests can be read off them (MN/m²).
#pragma once

#include <gtest/gtest.h>

#include "standards/material_set.h"
#include "standards/nad_ec2.h"

enum class Norm { EN_Empfehlung, EN_Deutschland, DIN1045_1, Oenorm };

// One concrete (fck, fctm, Ecm; fcd = αcc fck / γc) and one steel B500 (fyd = 500/1.15).
inline void Fill_Materialsatz(StbMaterialSatz& m, Norm norm, double fck, double fctm, double alpha_cc = 0.85,
                              double Ecm = 33000.0) {
  ASSERT_EQ(Create_StbMaterialSatz(&m, 1, 2), 0);
  m.neu = 1;
  m.en1992_1 = norm == Norm::EN_Empfehlung || norm == Norm::EN_Deutschland ? 1 : 0;
  m.oenorm = norm == Norm::Oenorm ? 1 : 0;
  m.gamma_c = 1.5;
  m.gamma_s = 1.15;
  if (norm == Norm::EN_Empfehlung) {
    Init_Nad_Ec2(m.nad);
  } else {
    Init_Nad_Ec2_Norm(1, m.nad);
    if (norm == Norm::EN_Deutschland) m.nad->basis = 1;
  }
  BetonDaten& b = m.beton[0];
  b.guete = 8;
  b.fck = fck;
  b.fctm = fctm;
  b.Ecm = Ecm;
  b.fcd = alpha_cc * fck / 1.5;
  b.eta1 = 1.0;
  for (int j = 0; j < 2; ++j) {
    StahlDaten& s = m.stahl[j];
    s.guete = 4;
    s.fyk = 500.0;
    s.fyd = 500.0 / 1.15;
    s.Es = 200000.0;
  }
}

// The same at serviceability: partial factors 1.0, the parabola-rectangle law with
// fc = 0.85 fck and a steel of fyd = 500, ftd = 525 and εsu = 25 ‰.
inline void Fill_Materialsatz_Gebrauch(StbMaterialSatz& m, Norm norm, double fck = 30, double fctm = 2.9) {
  Fill_Materialsatz(m, norm, fck, fctm);
  m.gamma_c = m.gamma_s = 1.0;
  BetonDaten& b = m.beton[0];
  b.fcd = 0.85 * fck;
  b.eps_c2 = -2.0;
  b.eps_c2u = -3.5;
  b.n = 2.0;
  for (int j = 0; j < 2; ++j) {
    StahlDaten& s = m.stahl[j];
    s.fyd = 500.0;
    s.ftd = 525.0;
    s.eps_su = 25.0;
    s.eps_grenz = 2.5;
  }
}
