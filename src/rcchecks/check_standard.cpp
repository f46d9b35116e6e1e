/*
 * Reads the standard family from a material set's flags and maps it to the crack-check variant.
 * Either Eurocode flag overrides ÖNORM. A null set, or a zero newer-standard flag, gives DIN 1045
 * (7.88).
 */
#include "rcchecks/check_standard.h"

NachweisNorm Get_Nachweis_Norm(const StbMaterialSatz* set) {
  NachweisNorm n{};
  if (set == nullptr || set->neu == 0) {
    n.alt = true;
    return n;
  }
  n.en = set->en1992_1 != 0 || set->en1992_2 != 0;
  n.en2 = set->en1992_2 != 0;
  n.oenorm = !n.en && set->oenorm != 0;
  n.din = !n.en && !n.oenorm;
  n.din_fb = n.din && set->din_fb != 0;
  n.na_de = n.en && set->nad != nullptr && set->nad->basis != 0;
  n.en_rec = n.en && !n.na_de;
  return n;
}

int Get_Riss_Variante(const StbMaterialSatz* set) {
  const NachweisNorm n = Get_Nachweis_Norm(set);
  if (n.alt) return 0;
  if (n.en) return 4;
  if (n.oenorm) return 3;
  return 1;
}
