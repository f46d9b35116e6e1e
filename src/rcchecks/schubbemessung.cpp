#include "rcchecks/schubbemessung.h"

void Init_Schubbemessung(Schubbemessung* s) {
  if (s == nullptr) return;
  *s = Schubbemessung{};
  s->alpha = 90.0;
  s->sigma_s = 300.0;
  s->vmin_Ein = 1;
  s->Buegelstahl = 2;
  s->Rauigkeit = 2;
  s->beta = 1.0;
  s->Kreisfaktor = 1.0;
  s->Unbewehrt_Faktor = 1.0;
}
