/*
 * Runs the crack check of one section in two passes. The first gives the minimum reinforcement for
 * restraint per direction; the second sends each load combination through the crack reinforcement
 * under load and keeps the governing result per slot. The two are then merged into erf. Fuellen
 * rebuilds the Rissnachweis record before each Calc_Rissbewehrung call, so no values carry over
 * between runs. Slots come in pairs per direction: 0 and 1 first, then 2 and 3 for slab kinds 5 …
 * 7. Failures come out as negative codes in erf.
 */
#include "rcchecks/crack_check.h"

#include <algorithm>
#include <cmath>

#include "rcchecks/check_standard.h"
#include "rcchecks/crack_reinforcement.h"

namespace {

// The record of one run for direction r (0, 1).
void Fuellen(const RissEingabe* e, int richtung, Rissnachweis* r) {
  Init_Rissnachweis(r);
  const int art = e->Querschnittsart;
  // Slab kinds 5 … 7 reach the record as a rectangle, with Platte forced to 1 below.
  r->Querschnittsart = art >= 5 && art <= 7 ? 0 : art;
  r->Symmetrisch = e->Symmetrisch;
  for (int k = 0; k < 6; ++k) r->Abmessungen[k] = e->Abmessungen[k];
  r->Materialsatz = e->Materialsatz;
  r->Verfahren = e->Verfahren;
  r->Mindest_Verfahren = e->Verfahren == RISS_BERECHNUNG ? RISS_GRENZDURCHMESSER : e->Verfahren;
  r->k_Modus = e->k_Modus, r->Zwangart = e->Zwangart, r->Umwelt = e->Umwelt, r->Verbund = e->Verbund;
  r->Dauer = e->Dauer;
  if (art >= 5 && art <= 7)
    r->Platte = 1;
  else if (art == 0)
    r->Platte = e->Platte != 0 || e->Abmessungen[0] > 4.0 * e->Abmessungen[1] ? 1 : 0;
  r->Anpassung = e->Anpassung, r->Mindestzugfestigkeit = e->Mindestzugfestigkeit, r->Langsam = e->Langsam;
  r->k_Benutzer = e->k_Benutzer, r->kt_Benutzer = e->kt_Benutzer;
  r->kzt = e->kzt, r->kzt0 = e->kzt0;
  // Cover c = d − ds/2. EN 1992-1-1 (7.11) takes the cover as it is; the other rules cap it at
  // 3 cm where it enters.
  const bool empfehlung = Get_Nachweis_Norm(e->Materialsatz).en_rec;
  for (int i = 0; i < 2; ++i) {
    r->wk[i] = e->wk[i];
    r->d[i] = e->d[richtung][i];
    // d is in cm and ds in mm, so ds/2 in cm is 0.05 ds. With d 4.0 and ds 16, c is 3.2, which is
    // capped to 3.0 unless the recommended EN values apply.
    const double c = e->d[richtung][i] - 0.05 * e->ds[richtung][i];
    r->c[i] = empfehlung ? c : std::min(c, 3.0);
    r->Grenzwert[i] = e->ds[richtung][i];
  }
}

}  // namespace

int Calc_Rissnachweis(const RissEingabe* e, int erweiterung, int n, double* erf, double* grenz, double* mindest,
                      double* last, double* kraefte, RissErgebnisse* out) {
  // The local arrays hold RISS_SLOTS entries, so a larger n is cut to four.
  n = std::clamp(n, 0, RISS_SLOTS);
  *out = RissErgebnisse{};
  double eingang[RISS_SLOTS] = {};
  for (int k = 0; k < n; ++k) {
    grenz[k] = mindest[k] = last[k] = 0.0;
    out->Kombination[k] = out->Kombination_Werte[k] = -1;
    // eingang keeps the bending reinforcement. Each load run starts from it, and a slot that ends
    // no higher than it reports no governing combination.
    eingang[k] = erf[k];
  }
  if (e == nullptr || e->Materialsatz == nullptr) {
    if (n > 0) erf[0] = -1.0;
    return 1;
  }
  // With two directions, each group of erweiterung entries sends its first half to direction 0 and
  // its second half to direction 1.
  if (erweiterung < 1) erweiterung = 1;
  int anzahl = 0;
  const StbLastkombination* liste = nullptr;
  if (e->Schalter == 2)
    anzahl = e->Anzahl_Riss, liste = e->Riss;
  else if (e->Schalter == 1)
    anzahl = e->Anzahl_Bemessung, liste = e->Bemessung;
  if (liste == nullptr) anzahl = 0;
  const int neu = e->Materialsatz->neu;
  const bool zwei_richtungen = e->Querschnittsart >= 5 && e->Querschnittsart <= 7;
  Rissnachweis r{};
  Fuellen(e, 0, &r);
  const NachweisNorm norm = Get_Nachweis_Norm(e->Materialsatz);
  if (norm.en_rec && !norm.na_de && (e->Verfahren == RISS_GRENZDURCHMESSER || e->Verfahren == RISS_BERECHNUNG))
    out->Tabelle |= RISS_TABELLE_7_2N;

  // Minimum reinforcement.
  const bool mindest_ein = e->Verfahren >= 1 && (e->Zwangart == 0 || e->Zwangart == 1);
  if (mindest_ein) {
    double F = e->Zwangkraft;
    if (e->Zwangart == 1) {
      const BetonDaten& c = e->Materialsatz->beton[0];
      // A kzt near 0 counts as 1.0 here. The 3.0 (2.5 lightweight) floor applies only when kzt is
      // about 1 or more.
      const double kzt = e->kzt < 0.001 ? 1.0 : e->kzt;
      double fct = kzt * c.fctm;
      const NachweisNorm nn = Get_Nachweis_Norm(e->Materialsatz);
      if (!nn.alt && !nn.oenorm && e->Mindestzugfestigkeit != 0 && kzt > 0.999)
        fct = std::max(fct, c.leicht ? 2.5 : 3.0);
      // MN/m² times m² gives MN, and × 1000 gives kN. With fct 2.9 and 0.3 m² this is 870 kN; a
      // given force of 500 kN caps it.
      F = fct * e->Bruttoflaeche * 1000.0;
      if (e->Zwangkraft > 0.001) F = std::min(F, e->Zwangkraft);
    }
    // One run per slot pair. The pair at s 2 uses direction 1 only for slab kinds 5 … 7.
    for (int s = 0; s < n; s += 2) {
      const int richtung = zwei_richtungen && s >= 2 ? 1 : 0;
      Fuellen(e, richtung, &r);
      // Zero forces and areas leave only the minimum reinforcement for the restraint force F.
      r.N = r.M = 0.0;
      r.As[0] = r.As[1] = 0.0;
      r.F = F;
      Calc_Rissbewehrung(neu, &r);
      if (r.Fortgesetzt_Mindest != 0) out->Tabelle |= RISS_TABELLE_FORTGESETZT_MINDEST;
      if (r.fct_eff_min > 0.001) {
        out->fct_eff_min = r.fct_eff_min;
        out->k_min = r.k_min;
        out->F = F;
      }
      for (int i = 0; i < 2 && s + i < n; ++i) {
        const int k = s + i;
        out->Act[k] = r.Act[i], out->kc[k] = r.kc[i], out->Ac_eff_min[k] = r.Ac_eff_min[i];
        out->Mcr[k] = r.Mcr[i], out->sigma_s_min[k] = r.sigma_s_min[i];
        out->phi_stern_min[k] = r.phi_stern_min[i], out->Regel_Mindest[k] = r.Regel_Mindest[i];
        // A code (in the first layer) belongs to the direction's first slot.
        mindest[k] = i == 0 && r.As_min[0] < -0.1 ? r.As_min[0] : (r.As_min[0] < -0.1 ? 0.0 : r.As_min[i]);
      }
    }
  }

  // Load cracks.
  bool gescheitert = false;
  bool fortgesetzt[RISS_SLOTS] = {};
  if (e->Lastriss != 0 && anzahl > 0) {
    for (int j = 0; j < anzahl && !gescheitert; ++j) {
      const StbLastkombination& lk = liste[j];
      double N = lk.N, M = lk.M;
      if (e->Schalter == 1) {
        double dN = 0, dM = 0;
        if (e->Lastmodus == 4 && lk.Weitere[0] > 0.001) dN = lk.Weitere[1], dM = lk.Weitere[2];
        // Design combinations come down to service level by 0.7; service combinations stand.
        const double faktor = e->Gebrauchslasten != 0 ? 1.0 : 0.7;
        N = faktor * (N + dN);
        M = faktor * (M + dM);
      }
      if (e->Querschnittsart == 3) M = std::fabs(M);
      kraefte[0] = N, kraefte[1] = M;
      // With erweiterung 4, combinations j 0 and 1 go to direction 0 and j 2 and 3 to direction 1,
      // repeating every four.
      const int richtung = zwei_richtungen && (j % erweiterung) >= erweiterung / 2 ? 1 : 0;
      const int s0 = 2 * richtung;
      if (s0 >= n) continue;
      Fuellen(e, richtung, &r);
      // Neither layer has a bar diameter, so there is nothing to check in this direction.
      if (e->ds[richtung][0] < 0.001 && e->ds[richtung][1] < 0.001) continue;
      // Every combination starts from the bending reinforcement rather than the previous
      // combination's raised area; the larger value is picked below.
      r.As[0] = eingang[s0];
      r.As[1] = s0 + 1 < n ? eingang[s0 + 1] : 0.0;
      r.F = N;
      r.N = N, r.M = M;
      Calc_Rissbewehrung(neu, &r);
      // The first combination of each direction is taken unconditionally, so the slots hold values
      // for later comparisons.
      const bool erste = j == 0 || (richtung == 1 && j == erweiterung / 2);
      for (int i = 0; i < 2 && s0 + i < n; ++i) {
        const int k = s0 + i;
        // A minimum code below −5.1 passes unchanged, and any other minimum failure becomes −3.
        // Otherwise the load run's own code goes into erf and last. The outer loop then stops.
        if (r.As[i] < -0.1) {
          // a failed combination: slot 0 carries the code
          if (mindest[0] < -5.1)
            erf[0] = mindest[0];
          else if (mindest[0] < -0.1)
            erf[0] = -3.0;
          else
            erf[0] = r.As[i], last[0] = r.As[i];
          out->Kombination[0] = j;
          gescheitert = true;
          break;
        }
        bool nehmen = erste;
        // A later combination replaces the slot only if it raises the area with tensile steel
        // stress. At an equal area (within 0.001) the higher stress wins. A steel stress near 0
        // leaves the slot unchanged.
        if (!erste && std::fabs(r.sigma_s[i]) > 0.001) {
          if (std::fabs(r.As[i] - erf[k]) >= 0.001)
            nehmen = r.sigma_s[i] > 0.001 && r.As[i] > erf[k];
          else
            nehmen = r.sigma_s[i] > out->sigma_s[k];
        }
        if (!nehmen) continue;
        erf[k] = r.As[i];
        grenz[k] = r.Grenzwert[i];
        out->Stababstand[k] = r.Stababstand[i];
        out->wk_cal[k] = r.wk_cal[i];
        out->sigma_s[k] = r.sigma_s[i];
        out->sigma_sr[k] = r.sigma_sr[i];
        out->eps_diff[k] = r.eps_diff[i];
        out->sr_max[k] = r.sr_max[i];
        out->Ac_eff[k] = r.Ac_eff[i];
        fortgesetzt[k] = r.Fortgesetzt_Last[i] != 0;
        out->Kombination[k] = out->Kombination_Werte[k] = j;
        if (r.fct_eff_last > 0.001) out->fct_eff_last = r.fct_eff_last;
      }
    }
  }
  if (!gescheitert) {
    if (e->Lastriss != 0)
      for (int k = 0; k < n; ++k) last[k] = erf[k];
    if (mindest_ein) {
      for (int k = 0; k < n; ++k) {
        // The first slot with a failed minimum writes its code and ends the merge.
        if (mindest[k] < -0.1) {
          erf[k] = mindest[k] < -5.1 ? mindest[k] : -3.0;
          break;
        }
        // Codes already in erf stay. Otherwise the minimum governs when larger, and combination 0
        // marks it.
        if (erf[k] > -0.1 && erf[k] < mindest[k]) {
          erf[k] = mindest[k];
          out->Kombination[k] = 0;
        }
      }
    }
  }
  for (int k = 0; k < n; ++k) {
    if (fortgesetzt[k] && grenz[k] > 0.001) out->Tabelle |= RISS_TABELLE_FORTGESETZT_LAST;
    grenz[k] = std::min(grenz[k], 99.0);
    if (erf[k] < eingang[k] + 0.001) out->Kombination[k] = -1;
    // Indices counted over expanded entries map back to the original combination: j 5 with
    // erweiterung 4 becomes 1.
    if (zwei_richtungen && out->Kombination[k] > 0) out->Kombination[k] /= erweiterung;
    if (zwei_richtungen && out->Kombination_Werte[k] > 0) out->Kombination_Werte[k] /= erweiterung;
  }
  // A failure in any slot fails the check (the minimum reinforcement of slots 1 to 3 too).
  for (int k = 0; k < n; ++k)
    if (erf[k] < -0.1) return 1;
  return 0;
}
