// The section design's check hooks wired to the checks library (see check_adapters.h).
#include "rcbridge/check_adapters.h"

#include <algorithm>
#include <cmath>

#include "rcbridge/fatigue_adapter.h"
#include "rcchecks/fire_tables.h"
#include "rcchecks/hot_section_design.h"
#include "rcchecks/minimum_shear_reinforcement.h"
#include "rcchecks/shear_design.h"
#include "rcchecks/shear_share.h"
#include "rcdesign/gross_section.h"
#include "rcdesign/stb_check_hooks.h"

namespace {

// The axis distances per direction, bottom layer first (the record keeps the upper first).
void Achsabstaende_Unten_Zuerst(const StbBemessungsSatz* satz, double d[2][2]) {
  d[0][0] = satz->Achsabstand_2;
  d[0][1] = satz->Achsabstand_1;
  d[1][0] = satz->Achsabstand_Richtung2[1];
  d[1][1] = satz->Achsabstand_Richtung2[0];
}

}  // namespace

void Fill_Schubbemessung(const StbSchubDaten* d, Schubbemessung* s) {
  Init_Schubbemessung(s);
  s->Querschnittsart = d->Querschnittsart;
  s->bw = d->bw;
  s->b = d->b;
  s->b2 = d->b2;
  s->h = d->h;
  s->hf = d->hf;
  s->hf2 = d->hf2;
  s->xi = d->xi;
  s->zeta = d->zeta;
  s->z_fest = d->z_fest;
  s->d = d->d;
  s->A = d->A;
  s->I = d->I;
  s->zs = d->zs;
  s->d2 = d->d2;
  s->d1 = d->d1;
  s->alpha = d->alpha;
  s->sigma_s = d->sigma_s;
  s->cv_l = d->cv_l;
  s->NEd = d->NEd;
  s->MEd = d->MEd;
  s->Asl = d->Asl;
  s->VEd = d->VEd;
  s->VEd_s = d->VEd_s;
  s->Materialsatz = d->Materialsatz;
  s->Bauteilart = d->Bauteilart;
  s->Buegelstahl = d->Buegelstahl;
  s->Mindestbewehrung = d->Mindestbewehrung;
  s->Unbewehrt_Rho = d->Unbewehrt_Rho;
  s->Fuge = d->Fuge;
  s->Vereinfachter_Winkel = d->Vereinfachter_Winkel;
  s->theta_user = d->theta_user;
  s->tef = d->tef;
  s->bi = d->bi;
  s->beta = d->beta;
  s->Kreisfaktor = d->Kreisfaktor;
  s->Unbewehrt_Faktor = d->Unbewehrt_Faktor;
}

void Fill_RissEingabe(const StbBemessungsSatz* satz, const StbNachweisLasten* lasten,
                      double breite, double hoehe, RissEingabe* e) {
  *e = RissEingabe{};
  e->Querschnittsart = satz->Querschnittstyp;
  e->Abmessungen[0] = breite;
  e->Abmessungen[1] = hoehe;
  e->Bruttoflaeche = satz->Bruttoflaeche;
  Achsabstaende_Unten_Zuerst(satz, e->d);
  e->ds[0][0] = satz->Riss_Lagenwerte[1][0];
  e->ds[0][1] = satz->Riss_Lagenwerte[0][0];
  e->ds[1][0] = satz->Riss_Lagenwerte[3][0];
  e->ds[1][1] = satz->Riss_Lagenwerte[2][0] > 0.0 && satz->Querschnittstyp >= 5
                    ? satz->Riss_Lagenwerte[2][0]
                    : 0.0;
  e->wk[0] = satz->Riss_wk_Grenze[1];
  e->wk[1] = satz->Riss_wk_Grenze[0];
  e->Symmetrisch = satz->Bemessungsart == 3 ? 3 : 0;
  e->Materialsatz = &satz->Materialsatz;
  e->Schalter = satz->Rissnachweis_Ein;
  e->Gebrauchslasten = satz->Riss_Gebrauchslasten;
  e->k_Modus = satz->Riss_k_Modus;
  e->Verfahren = satz->Riss_Verfahren;
  e->Lastriss = satz->Riss_Parameter[2];
  e->Zwangart = satz->Riss_Mindestbewehrung == 2 ? 2 : std::clamp(satz->Riss_Parameter[1], 0, 2);
  e->Anpassung = satz->Riss_Option;
  // kt of the restraint and its value of the check under load: in the third layer's values of
  // a section with one direction, in the second and third values of the first layer of a plate
  // (whose third layer is the second direction's upper one).
  if (satz->Querschnittstyp < 5) {
    e->kzt = satz->Riss_Lagenwerte[2][0];
    e->kzt0 = satz->Riss_Lagenwerte[2][1];
  } else {
    e->kzt = satz->Riss_Lagenwerte[0][1];
    e->kzt0 = satz->Riss_Lagenwerte[0][2];
  }
  e->Anzahl_Bemessung = satz->Anzahl_Lastkombinationen;
  e->Bemessung = satz->Lastkombinationen;
  if (lasten != nullptr) {
    e->Anzahl_Riss = lasten->Anzahl;
    e->Riss = lasten->Lastkombinationen;
  }
}

void Fill_SpannungEingabe(const StbBemessungsSatz* satz, double hoehe, SpannungEingabe* e) {
  *e = SpannungEingabe{};
  e->Querschnittsart = satz->Querschnittstyp;
  // A circle or ring is checked as itself (its bars spread over rings): the record's outer
  // radius, not the depth of the square of its area that the section design hands the checks.
  e->Abmessungen[0] = satz->Querschnittstyp == QS_KREIS ? satz->Abmessungen[0] : hoehe;
  e->Abmessungen[1] = satz->Abmessungen[3];
  e->Abmessungen[2] = satz->Abmessungen[1];
  e->Abmessungen[3] = satz->Abmessungen[4];
  e->Abmessungen[4] = satz->Abmessungen[2];
  e->Abmessungen[5] = satz->Abmessungen[5];
  Achsabstaende_Unten_Zuerst(satz, e->d);
  e->Symmetrisch = satz->Bemessungsart == 3 ? 3 : 0;
  e->Materialsatz = &satz->Materialsatz;
  e->Erhoehung = satz->Spannung_Option;
  e->sigma_c_zul = satz->Spannung_Grenzwerte[0][1];
  e->sigma_s_zul[0] = e->sigma_s_zul[1] = satz->Spannung_Grenzwerte[1][1];
}

void Fill_DichtEingabe(const StbBemessungsSatz* satz, double hoehe, DichtEingabe* e) {
  *e = DichtEingabe{};
  e->Querschnittsart = satz->Querschnittstyp;
  e->b = satz->Abmessungen[3];
  e->h = hoehe;
  Achsabstaende_Unten_Zuerst(satz, e->d);
  e->Symmetrisch = satz->Bemessungsart == 3 ? 3 : 0;
  e->Materialsatz = &satz->Materialsatz;
  e->Bemessung = 1;
  e->Erhoehung = satz->Dichtigkeit_Option;
  e->Kriterium = e->Risskriterium = satz->Dichtigkeit_Parameter == 1 ? 1 : 0;
  e->x_min = satz->Dichtigkeit_Druckzone;
  e->Abminderung = satz->Dichtigkeit_Faktoren[0];
  e->k = satz->Dichtigkeit_Faktoren[1];
}

namespace {

int Schub(int neu, StbSchubDaten* d) {
  Schubbemessung s{};
  Fill_Schubbemessung(d, &s);
  const int bits = Calc_Schubbemessung(neu, &s);
  d->asw = s.asw[0];
  d->asw_T = s.asw_T[0];
  d->Asl_T = s.Asl_T[0];
  d->VRd_c = s.VRd_c;
  d->VRd_max = s.VRd_max;
  d->theta = s.theta;
  d->z = s.z;
  d->asw_min = s.asw_min;
  d->asw_statisch = (bits & SCHUB_MINDEST) != 0 ? s.asw_0 : s.asw[0];
  d->Anteil = Calc_Schub_Anteil(&s, s.asw[0], 0);
  d->rho_l = s.rho_l;
  return bits;
}

// The combinations a check runs with: its own block (switch 2) or the design's.
const StbLastkombination* Liste(const StbBemessungsSatz* satz, int schalter,
                                const StbNachweisLasten* lasten, int* anzahl) {
  if (schalter == 2 && lasten != nullptr) {
    *anzahl = lasten->Anzahl;
    return lasten->Lastkombinationen;
  }
  *anzahl = satz->Anzahl_Lastkombinationen;
  return satz->Lastkombinationen;
}

// The forces of the combination in work.
void Ergebnis_Uebernehmen(StbZielkraefte* ziel, const double* kraefte) {
  if (ziel != nullptr) {
    ziel->N = kraefte[0];
    ziel->M = kraefte[1];
  }
}

int Riss(StbBemessungsSatz* satz, StbNachweisLasten* lasten, double breite, double hoehe, double,
         double*, double*, int n_kr, int n_lagen, double* As, double* f2, double* f3, double* f4,
         StbZielkraefte* ziel, double*, void*) {
  RissEingabe e{};
  Fill_RissEingabe(satz, lasten, breite, hoehe, &e);
  RissErgebnisse out{};
  double kraefte[2] = {};
  const int rc = Calc_Rissnachweis(&e, n_kr, n_lagen, As, f2, f3, f4, kraefte, &out);
  Ergebnis_Uebernehmen(ziel, kraefte);
  // The governing combination is the one of the largest crack reinforcement under load (of the
  // larger steel stress when no face needs any), whether or not it raised the reinforcement:
  // its N and M are the forces the report gives beside the crack values.
  int massgebend = -1;
  for (int k = 0; k < std::min(n_lagen, RISS_SLOTS); ++k) {
    if (out.Kombination_Werte[k] < 0) continue;
    if (massgebend < 0 || f4[k] > f4[massgebend] + 0.001 ||
        (std::fabs(f4[k] - f4[massgebend]) <= 0.001 && out.sigma_s[k] > out.sigma_s[massgebend]))
      massgebend = k;
  }
  satz->Massgebend_Riss = massgebend < 0 ? -1 : out.Kombination_Werte[massgebend];
  // Crack results of the faces (lower, upper): width, steel stress, spacing; then fct,eff and
  // k of the restraint case.
  satz->Ergebnis_Riss[0] = out.wk_cal[0];
  satz->Ergebnis_Riss[1] = out.wk_cal[1];
  satz->Ergebnis_Riss[2] = out.sigma_s[0];
  satz->Ergebnis_Riss[3] = out.sigma_s[1];
  satz->Ergebnis_Riss[4] = out.sr_max[0];
  satz->Ergebnis_Riss[5] = out.sr_max[1];
  satz->Ergebnis_Riss[6] = out.fct_eff_min;
  satz->Ergebnis_Riss[7] = out.k_min;
  satz->Ergebnis_Riss[8] = out.Mcr[0];
  satz->Ergebnis_Riss[9] = out.Mcr[1];
  // Of the check under load, per face: the permissible value (limit diameter) and the
  // reinforcement it requires.
  satz->Ergebnis_Riss[10] = f2[0];
  satz->Ergebnis_Riss[11] = f2[1];
  satz->Ergebnis_Riss[12] = f4[0];
  satz->Ergebnis_Riss[13] = f4[1];
  satz->Ergebnis_Riss[14] = out.sigma_s_min[0];
  satz->Ergebnis_Riss[15] = out.sigma_s_min[1];
  satz->Ergebnis_Riss_Tabelle = out.Tabelle;
  StbRissMindestWerte& m = satz->Ergebnis_Riss_Mindest;
  for (int k = 0; k < 2; ++k) {
    m.kc[k] = out.kc[k];
    m.Act[k] = out.Act[k];
    m.Ac_eff[k] = out.Ac_eff_min[k];
    m.phi_stern[k] = out.phi_stern_min[k];
    m.regel[k] = out.Regel_Mindest[k];
  }
  return rc;
}

int Spannung(StbBemessungsSatz* satz, StbNachweisLasten* lasten, double hoehe, double, double*,
             double*, int, int n_kr, int n_lagen, double* As, StbZielkraefte* ziel, double*,
             void*) {
  SpannungEingabe e{};
  Fill_SpannungEingabe(satz, hoehe, &e);
  int anzahl = 0;
  const StbLastkombination* liste = Liste(satz, satz->Spannungsnachweis_Ein, lasten, &anzahl);
  SpannungErgebnisse out{};
  double kraefte[2] = {};
  const int rc = Calc_Spannungsnachweis(&e, liste, anzahl, n_kr, n_lagen, As, kraefte, &out);
  Ergebnis_Uebernehmen(ziel, kraefte);
  // The governing combination is the one of the largest steel stress (max σs), whether or not
  // it raised the reinforcement.
  satz->Massgebend_Spannung = out.Kombination_Max_Sigma_s;
  // Steel stresses of the faces (kN/m²): the largest where a combination stretches the face;
  // a face compressed in every combination has the stress of the governing combination, whose
  // forces are reported beside it (the largest of a compressed face would be the least
  // compression of any combination). Then the smallest concrete stress.
  for (int i = 0; i < 2; ++i)
    satz->Ergebnis_Spannung[i] = out.sigma_s_max[i] > 1.0 ? out.sigma_s_max[i] : out.sigma_s_massgebend[i];
  satz->Ergebnis_Spannung[2] = out.sigma_c_min[0];
  // The smallest concrete stress on the reinforcement the check started from (kN/m²).
  satz->Ergebnis_Spannung[3] = out.sigma_c_min_0[0];
  // The governing combination's own stresses (kN/m²): the steel stress of each face and the
  // smallest concrete stress, which the extremes above may take from other combinations.
  satz->Ergebnis_Spannung[4] = out.sigma_s_massgebend[0];
  satz->Ergebnis_Spannung[5] = out.sigma_s_massgebend[1];
  satz->Ergebnis_Spannung[6] = out.sigma_c_massgebend[0];
  return rc;
}

int Stahlspannungen(const StbBemessungsSatz* satz, double hoehe, double N, double M, int richtung,
                    const double* As, double* sigma_s) {
  SpannungEingabe e{};
  Fill_SpannungEingabe(satz, hoehe, &e);
  double c_min = 0.0, c_max = 0.0;
  return Calc_Spannungsnachweis_Teil(&e, N, M, richtung, As, sigma_s, &c_min, &c_max);
}

int Dichtigkeit(StbBemessungsSatz* satz, StbNachweisLasten* lasten, double hoehe, double,
                double*, double*, int n_kr, int n_lagen, double* As, StbZielkraefte*, double*,
                void*) {
  DichtEingabe e{};
  Fill_DichtEingabe(satz, hoehe, &e);
  int anzahl = 0;
  const StbLastkombination* liste = Liste(satz, satz->Dichtigkeitsnachweis_Ein, lasten, &anzahl);
  DichtErgebnisse out{};
  const int rc = Calc_Dichtigkeitsnachweis(&e, liste, anzahl, n_kr, n_lagen, As, &out);
  satz->Ergebnis_Dichtigkeit[0] = out.x_kleinst;
  satz->Ergebnis_Dichtigkeit[1] = out.x_groesst;
  return rc;
}

// The tabulated fire design's two tables: the hooks' arguments in the order of the checks
// library (the table switch is the number of bars, the fire value the effective length in fire).
double Brand_Grenze(int flag, int bauteil, int form, double brandwert, double, double, double As, double Ac,
                    int tabelle, double abmessung_mm, double achsabstand_mm, int klasse) {
  return Find_Brand_Ausnutzungsgrenze(flag, bauteil, form, brandwert, As, Ac, tabelle, abmessung_mm,
                                      achsabstand_mm, klasse);
}

double Brand_Stuetze(int form, double b, double h, double a, double brandwert, int tabelle, double As,
                     double fyd, double fcd, double beton, int klasse) {
  return Calc_Brand_Stuetze_Ausnutzung(form, b, h, a, brandwert, tabelle, As, fyd, fcd, beton, klasse);
}

}  // namespace

void Connect_Stb_Nachweise() {
  StbNachweisHooks h{};
  h.Schubbemessung = Schub;
  h.Mindestschubbewehrung = Calc_Mindestschubbewehrung;
  h.Rissnachweis = Riss;
  h.Schwingnachweis = Calc_Schwingnachweis_Bemessung;
  h.Spannungsnachweis = Spannung;
  h.Dichtigkeitsnachweis = Dichtigkeit;
  h.Brand_Heissbemessung = Calc_Brand_Heissbemessung;
  h.Brand_Stuetze_Ausnutzung = Brand_Stuetze;
  h.Brand_Ausnutzungsgrenze = Brand_Grenze;
  h.Stahlspannungen = Stahlspannungen;
  Set_StbNachweisHooks(&h);
}
