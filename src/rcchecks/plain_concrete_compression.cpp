#include "rcchecks/plain_concrete_compression.h"

#include <cmath>

#include "rcdesign/gross_section.h"

int Calc_Druckspannung_Unbewehrt(Schubbemessung* s) {
  if (s == nullptr || s->Materialsatz == nullptr || s->Materialsatz->beton == nullptr) return 9;
  double s1 = 0, s2 = 0, tau = 0, summe = 0;
  if (s->Querschnittsart == SCHUB_KREIS)
    Calc_Querschnittswerte_Bemessung(QS_KREIS, s->hf, 2.0 * s->hf2, s->hf2, 0, 0, 0, s->NEd, s->MEd,
                                     std::fabs(s->VEd), &s1, &s2, &tau, &summe);
  else
    Calc_Querschnittswerte_Bemessung(s->Querschnittsart, s->h, s->bw, s->hf, s->b, s->hf2, s->b2, s->NEd,
                                     s->MEd, std::fabs(s->VEd), &s1, &s2, &tau, &summe);
  const BetonDaten& c = s->Materialsatz->beton[0];
  double sigma = -s2;
  const double grenze = s->Materialsatz->neu != 0 ? c.fcd * c.eta1 * s->Unbewehrt_Faktor : c.fcd / 2.1;
  s->VRd_max = grenze;
  int bits = 0;
  if (sigma > grenze) {
    if (sigma - grenze < 0.01)
      sigma = grenze;
    else
      bits = 9;
  }
  s->dFtd = sigma;
  return bits;
}
