// The design record of a wall strip that the section-design tests and the benchmark share:
// rectangle h = 30 cm, b = 100 cm, d1 = d2 = 5 cm, C25/30 (fcd = 0.85 · 25 / 1.5 = 14.167,
// fctm = 0.3 · 25^(2/3) = 2.565 MN/m²), B500 with a horizontal branch (fyd = ftd = 434.78
// MN/m², εsu = 25 ‰, the steel strain 2.1726 ‰ at ξ = 0.617), EN 1992-1-1 with the
// recommended values, maximum ratio 8 %, links of B500A (steel grade index 3, f_yk 500 MN/m²).
#pragma once

#include "rcdesign/design_record.h"
#include "standards/nad_ec2.h"

// Resets the record and fills it; false when the material set cannot be created.
inline bool Fill_Wandstreifen_C25(StbBemessungsSatz* satz) {
  Init_StbBemessungsSatz(satz);
  if (Create_StbMaterialSatz(&satz->Materialsatz, 1, 2) != 0) return false;
  StbMaterialSatz& m = satz->Materialsatz;
  m.neu = 1;
  m.en1992_1 = 1;
  Init_Nad_Ec2_Norm(4, m.nad);
  m.nad->basis = 0;
  BetonDaten& b = m.beton[0];
  b.guete = 8;
  b.fck = 25.0;
  b.fcd = 0.85 * 25.0 / 1.5;
  b.fctm = 2.565;
  b.eps_c2 = -2.0;
  b.eps_c2u = -3.5;
  b.n = 2.0;
  b.Ecm = 31000.0;
  for (int i = 0; i < 2; ++i) {
    StahlDaten& s = m.stahl[i];
    s.fyk = s.fyk2 = s.ftk = 500.0;
    s.fyd = s.ftd = 500.0 / 1.15;
    s.eps_su = 25.0;
    s.eps_grenz = 3.5 * (1.0 - 0.617) / 0.617;
    s.Es = 200000.0;
  }
  satz->Querschnittstyp = 0;
  satz->Abmessungen[0] = 30.0;
  satz->Abmessungen[3] = 100.0;
  satz->Achsabstand_1 = satz->Achsabstand_2 = 5.0;
  satz->Bruttoflaeche = 0.3;
  satz->Bemessungsart = 1;
  satz->Hoechstbewehrung = 8.0;
  satz->Schub_Index[0] = 3;
  return true;
}
