// The fatigue hook of the section design (see fatigue_adapter.h for the meaning of the record's
// fatigue parameters).
#include "rcbridge/fatigue_adapter.h"

#include <algorithm>
#include <cmath>

#include "standards/creep_shrinkage.h"

namespace {

// αcc of the fatigue strength: the first concrete's own, or with the switch the national
// annex's (EN 1992-1-1 3.1.6(1)P, lightweight concrete 11.3.5(1)); 0.85 for DIN 1045-1 and
// without an annex block, 1.0 under ÖNORM B 4700.
double Alpha_cc(const StbBemessungsSatz* satz) {
  const StbMaterialSatz& m = satz->Materialsatz;
  const BetonDaten& b = m.beton[0];
  if (satz->Schwing_Schalter[2] == 0) {
    if (b.alpha > 0.001) return b.alpha;
    return m.nad != nullptr && m.en1992_1 ? m.nad->alpha_cc : 0.85;
  }
  if (m.oenorm) return 1.0;
  if (m.en1992_1 && m.nad != nullptr) return b.leicht ? m.nad->alpha_lcc : m.nad->alpha_cc;
  if (m.en1992_2 && m.nad != nullptr) return m.nad->alpha_cc_2;
  return 0.85;
}

}  // namespace

void Fill_SchwingEingabe(StbBemessungsSatz* satz, SchwingEingabe* e) {
  *e = SchwingEingabe{};
  StbMaterialSatz& m = satz->Materialsatz;
  e->Querschnittsart = satz->Querschnittstyp;
  const double* A = satz->Abmessungen;
  // The kernel's order: depth (circle: outer radius), web width, flange depth (circle: inner
  // radius), flange width, second flange depth and width.
  e->Abmessungen[0] = A[0];
  e->Abmessungen[1] = A[3];
  e->Abmessungen[2] = A[1];
  e->Abmessungen[3] = A[4];
  e->Abmessungen[4] = A[2];
  e->Abmessungen[5] = A[5];
  // Bottom layer first (circle: the outer bars first).
  e->d[0][0] = satz->Achsabstand_2;
  e->d[0][1] = satz->Achsabstand_1;
  e->d[1][0] = satz->Achsabstand_Richtung2[1];
  e->d[1][1] = satz->Achsabstand_Richtung2[0];
  e->Symmetrisch = satz->Bemessungsart == 3 ? 1 : 0;
  e->Materialsatz = &m;
  e->gamma_s_fat = satz->Schwing_Faktoren[0] < 0.001 ? 1.15 : satz->Schwing_Faktoren[0];
  e->gamma_c_fat = satz->Schwing_Faktoren[1] < 0.001 ? 1.5 : satz->Schwing_Faktoren[1];
  e->dsigma_Rsk_s = satz->Schwing_Spannungsschwingbreite[0] / e->gamma_s_fat;
  e->dsigma_Rsk_w = satz->Schwing_Spannungsschwingbreite[1] / e->gamma_s_fat;
  e->Vereinfacht = satz->Schwing_Verfahren == 1 ? 1 : 0;
  e->gamma_F_fat = m.nad != nullptr && m.nad->gamma_f_fat > 0.001 ? m.nad->gamma_f_fat : 1.0;
  e->Stahl_Ein = 1;
  e->Beton_Ein = satz->Schwing_Schalter[0] != 0 ? 1 : 0;
  e->Modus = std::clamp(satz->Schwing_Option, 0, 2);
  e->Lastmodus = satz->Rechenmodus;
  // fcd,fat (EN 1992-1-1 (6.76)); DIN 1045 (1988) knows no such value: 1.0.
  if (m.neu == 0 || m.beton == nullptr || m.anzahl_beton < 1) {
    e->fcd_fat = 1.0;
  } else {
    const double t0 = satz->Schwing_Faktoren[2] < 1.0 ? 28.0 : satz->Schwing_Faktoren[2];
    const double k1 = m.nad != nullptr && m.nad->k1_ermuedung > 0.001 ? m.nad->k1_ermuedung : 0.85;
    e->fcd_fat = Calc_fcd_fat(m.beton[0].fck, Alpha_cc(satz), e->gamma_c_fat, k1,
                              Calc_Betafestigkeit_Alter(0, t0));
  }
  // Shear part: the links of the record's shear design, the stirrups' steel and angles.
  e->Schub_Ein = satz->Schwing_Schalter[1] != 0 ? 1 : 0;
  e->asw = satz->Schub_Max;
  e->Bauteilart = satz->Bauteilart;
  e->Buegelstahl = satz->Schub_Index[0] >= 0 ? satz->Schub_Index[0] : 2;  // BSt 500 when none is given
  e->alpha = satz->Schub_Winkel;
  e->theta_user = satz->Schub_Strebenwinkel;
  e->Vereinfachter_Winkel = satz->Schub_Vereinfacht;
  e->cv_l = satz->Schwing_Schalter[3] != 0
                ? (satz->Schwing_Faktoren[3] > 0.001 ? satz->Schwing_Faktoren[3] : 3.0)
                : 0.0;
}

int Calc_Schwingnachweis_Bemessung(StbBemessungsSatz* satz, StbNachweisLasten* lasten, double,
                                   double, double*, double*, int n_kr, int n_lagen, double* As,
                                   StbZielkraefte*, double*, void*) {
  if (satz == nullptr || As == nullptr) return 1;
  SchwingEingabe e{};
  Fill_SchwingEingabe(satz, &e);
  int anzahl = 0;
  const StbLastkombination* liste = nullptr;
  if (satz->Schwingnachweis_Ein == 2 && lasten != nullptr) {
    anzahl = lasten->Anzahl;
    liste = lasten->Lastkombinationen;
  } else if (satz->Schwingnachweis_Ein == 1) {
    anzahl = satz->Anzahl_Lastkombinationen;
    liste = satz->Lastkombinationen;
  }
  SchwingErgebnisse out{};
  const int slots = std::clamp(n_lagen, 1, SCHWING_SLOTS);
  const int rc = Calc_Schwingnachweis(&e, liste, anzahl, std::max(n_kr, 1), slots, As, &out);
  // Ranges of the lower and the upper layer (kN/m² → MN/m²), the concrete ratio, fcd,fat.
  satz->Ergebnis_Schwing[0] = 0.001 * (out.sigma_max[0] - out.sigma_min[0]);
  satz->Ergebnis_Schwing[1] = slots > 1 ? 0.001 * (out.sigma_max[1] - out.sigma_min[1]) : 0.0;
  satz->Ergebnis_Schwing[2] = out.Beton[0][0];
  satz->Ergebnis_Schwing[3] = e.fcd_fat;
  return rc;
}
