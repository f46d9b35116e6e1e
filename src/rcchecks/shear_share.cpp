#include "rcchecks/shear_share.h"

#include <cmath>
#include <numbers>

#include "rcchecks/check_standard.h"
#include "rcchecks/link_steel.h"
#include "standards/norm_codes.h"
#include "standards/standard_codes.h"

double Calc_Schub_Anteil(Schubbemessung* s, double a, int fuge) {
  if (s == nullptr || s->Materialsatz == nullptr) return -1.0;
  const StbMaterialSatz* ms = s->Materialsatz;
  const NachweisNorm n = Get_Nachweis_Norm(ms);
  if (n.alt || n.oenorm) return -1.0;
  if (std::fabs(a) < 0.001) return 0.0;
  const int bs = s->Buegelstahl;
  if (bs < 0 || bs > SCHUB_BUEGEL_WIE_LAENGS) return -1.0;
  double fyd;
  if (bs == SCHUB_BUEGEL_WIE_LAENGS)
    fyd = ms->stahl != nullptr ? ms->stahl[0].fyd : 0.0;
  else
    fyd = (bs == SCHUB_BUEGEL_GFK ? 580.0 : Buegelstahl_fyk[bs]) / ms->gamma_s;
  s->alpha = Normalize_Buegelwinkel(s->alpha);
  const Buegelwinkel w = Get_Buegelwinkel(s->alpha);
  if (fuge == 0) {
    const double cot_t = s->theta > 0.0 ? 1.0 / std::tan(s->theta * std::numbers::pi / 180.0) : 0.0;
    return 0.001 * a * fyd * s->z * (cot_t + w.cot_a) * w.sin_a;
  }
  const int r = s->Rauigkeit >= 0 && s->Rauigkeit < NAD_EC2_FUGEN ? s->Rauigkeit : 2;
  const double mu = ms->nad != nullptr ? ms->nad->fuge_mu[r] : 0.6;
  if (n.en_rec) return a * 0.1 * fyd * (mu * w.sin_a + w.cos_a);
  if (n.din && Get_Norm_Ausgabe() == NORM_AUSGABE_2001) {
    const double ai = s->Fuge_Ergebnis[2];
    const double cot_ai = ai > 0.001 ? 1.0 / std::tan(ai * std::numbers::pi / 180.0) : 0.0;
    return a * 0.1 * fyd * (cot_ai + w.cot_a) * w.sin_a;
  }
  return a * 0.1 * fyd * (1.2 * mu * w.sin_a + w.cos_a);
}
