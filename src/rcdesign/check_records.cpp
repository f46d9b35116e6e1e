// Reset of the shear work record.
#include "rcdesign/check_records.h"

void Init_Schubbemessung(Schubbemessung* s) {
  if (s == nullptr) return;
  *s = Schubbemessung{};
  s->alpha = 90.0;     // vertical links
  s->sigma_s = 300.0;  // MN/m²
  s->vmin_Schalter = 1;
  s->Buegelstahl = 2;  // BSt 500
  s->Rauigkeit = 2;
  s->beta = 1.0;
  s->Kreisfaktor = 1.0;
  s->Unbewehrt_Faktor = 1.0;
}
