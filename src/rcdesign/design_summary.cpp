// Summary results of the section design.
#include "rcdesign/design_summary.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/design_run_values.h"

namespace {

// Kinds 5 to 7 are the plate kinds; they alone get two directions and the group checks below.
bool Ist_Platte(int art) { return art >= 5 && art <= 7; }

constexpr double MARKE = -1.0;
// Layers that are slightly negative, for example from rounding, still count as designed, while the
// marker −1.0 falls below this bound and is skipped.
constexpr double UNTERGRENZE = -1.1920928955078125e-7;

}  // namespace

int Get_Kombination_Richtung(const StbBemessungsSatz* satz, int i, int n_kr, int n_lagen) {
  if (!Ist_Platte(satz->Querschnittstyp) || n_kr < 1) return 0;
  const int richtungen = std::max(n_lagen / 2, 1);
  // With n_kr = 6 and n_lagen = 4 there are 2 directions, so i % 6 of 0 to 2 gives direction 0 and
  // 3 to 5 gives 1; with n_lagen = 2 every combination gives 0.
  return (i % n_kr) < n_kr / richtungen ? 0 : 1;
}

void Raise_Lagen_Huelle(StbBemessungsSatz* satz, int i, int n_kr, int n_lagen) {
  const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
  // j is 0 or 2, the lower layer of that direction, and j + 1 is its upper layer.
  const int j = 2 * Get_Kombination_Richtung(satz, i, n_kr, n_lagen);
  satz->As_Biegung[j] = std::max(satz->As_Biegung[j], r.As_unten);
  satz->As_Biegung[j + 1] = std::max(satz->As_Biegung[j + 1], r.As_oben);
}

void Raise_Richtungsverhaeltnis(StbBemessungsSatz* satz, int n_lagen) {
  const double k = satz->Richtungsverhaeltnis;
  if (k <= 0.001 || n_lagen < 4) return;
  // Lower layers against each other ([0] and [2]), upper layers against each other ([1], [3]).
  for (int j = 0; j < 2; ++j) {
    double& a = satz->As_Biegung[j];
    double& b = satz->As_Biegung[j + 2];
    if (a < -0.1 || b < -0.1) continue;  // a layer that failed keeps its mark
    // With k = 0.5, a = 10 and b = 3, b becomes 5; with a = 2 and b = 10, b stays and a becomes 5.
    if (b < k * a)
      b = k * a;  // the second direction first
    else if (a < k * b)
      a = k * b;
  }
}

void Raise_Mindestflaechen(StbBemessungsSatz* satz, int n_lagen) {
  for (int j = 0; j < std::clamp(n_lagen, 0, 4); ++j) {
    // The computed area is saved before the minimum raise, so it shows the design result without
    // the minimum.
    satz->As_Biegung_Rechnerisch[j] = satz->As_Biegung[j];
    if (satz->As_Biegung[j] > UNTERGRENZE) {
      satz->As_Biegung[j] = std::max(satz->As_Biegung[j], Stb_Laufwerte.Mindestflaechen[j]);
      // As_Summe is added to and not reset here, so bending is counted once per call on top of its
      // earlier value.
      satz->As_Summe += satz->As_Biegung[j];
    }
  }
}

void Add_Nachweis_Zuwachs(StbBemessungsSatz* satz, const double* zuwachs, int n_lagen) {
  for (int j = 0; j < std::clamp(n_lagen, 0, 4); ++j)
    if (zuwachs[j] > 0.0) satz->As_Summe += zuwachs[j];
}

int Calc_Gesamtbewehrung(StbBemessungsSatz* satz, int n_lagen) {
  int ergebnis = 0;
  for (int j = 0; j < std::clamp(n_lagen, 0, 4); ++j) {
    const double teile[5] = {satz->As_Biegung[j], satz->As_Riss[j], satz->As_Ermuedung[j],
                             satz->As_Spannung[j], satz->As_Dichtigkeit[j]};
    bool gueltig = true;
    double summe = 0.0;
    for (double t : teile) {
      // A single part at or below −0.1 marks the whole layer; for example 5 + 1.2 + 0 + 0 + 0
      // gives 6.2, but a crack value of −1 gives −1.0.
      gueltig = gueltig && t > -0.1;
      summe += t;
    }
    if (gueltig) {
      satz->As_Gesamt[j] = summe;
    } else {
      satz->As_Gesamt[j] = MARKE;
      ergebnis = 1;
    }
  }
  return ergebnis;
}

int Mark_Kombinationsfehler(StbBemessungsSatz* satz, int n, int n_lagen) {
  int flags = 0;
  // The flags of all n combinations are joined, so one failing combination marks the whole record.
  for (int i = 0; i < n; ++i) flags |= satz->Kombinationsergebnisse[i].Flags;
  if (!(flags & STB_KOMB_FEHLERBITS)) return 0;
  const int nl = std::clamp(n_lagen, 0, 4);
  auto markieren = [nl](double* feld) {
    for (int j = 0; j < nl; ++j) feld[j] = MARKE;
  };
  // Bending is marked only for these bits; the check arrays below are marked for any error bit,
  // but only where that check is switched on.
  if (flags & (STB_KOMB_FEHLER | 0x100 | STB_KOMB_SICHERHEIT_KLEIN | STB_KOMB_NICHT_KONVERGIERT)) {
    markieren(satz->As_Biegung);
    markieren(satz->As_Biegung_Rechnerisch);
  }
  if (satz->Rissnachweis_Ein) markieren(satz->As_Riss);
  if (satz->Schwingnachweis_Ein) markieren(satz->As_Ermuedung);
  if (satz->Spannungsnachweis_Ein) markieren(satz->As_Spannung);
  if (satz->Dichtigkeitsnachweis_Ein && satz->Dichtigkeitsart == 1) markieren(satz->As_Dichtigkeit);
  if (satz->Brandbemessung_Ein || satz->Brandbemessung_Tabelle_Ein) markieren(satz->As_Brand);
  // The totals and As_Summe are marked for any error bit.
  markieren(satz->As_Gesamt);
  satz->As_Summe = MARKE;
  return 1;
}

void Check_Hoechstbewehrung_Gruppen(StbBemessungsSatz* satz, int n_kr) {
  if (!Ist_Platte(satz->Querschnittstyp) || n_kr < 1 || satz->Bruttoflaeche <= 0.0) return;
  const int n = satz->Anzahl_Lastkombinationen;
  // A last group with fewer than n_kr combinations is not checked.
  for (int g = 0; g + n_kr <= n; g += n_kr) {
    double maxima[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = g; i < g + n_kr; ++i) {
      const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
      // Four layers are taken here whatever the record's layer count, so each group fills all four
      // maxima.
      const int j = 2 * Get_Kombination_Richtung(satz, i, n_kr, 4);
      maxima[j] = std::max(maxima[j], r.As_unten);
      maxima[j + 1] = std::max(maxima[j + 1], r.As_oben);
    }
    // For example, maxima summing to 20 with Bruttoflaeche 0.2 give 1.0, which flags the group
    // when Hoechstbewehrung is at most 1.001.
    const double grad = (maxima[0] + maxima[1] + maxima[2] + maxima[3]) * 0.01 /
                        satz->Bruttoflaeche;
    if (grad > satz->Hoechstbewehrung - 0.001)
      for (int i = g; i < g + n_kr; ++i)
        satz->Kombinationsergebnisse[i].Flags |= STB_KOMB_HOECHSTBEWEHRUNG;
  }
}

int Set_Sicherheit_Min(StbBemessungsSatz* satz, int n) {
  satz->Sicherheit_Min = 1e6;
  bool gefunden = false;
  for (int i = 0; i < n; ++i) {
    const double s = satz->Kombinationsergebnisse[i].Sicherheit;
    // Values at or below 0.001 are left out.
    if (s > 0.001 && s < satz->Sicherheit_Min) {
      satz->Sicherheit_Min = s;
      gefunden = true;
    }
  }
  // For example, 1.3 and 0.9995 give 0.9995, stored as 1.0 with result 0; a minimum of 0.95 gives
  // 1.
  if (!gefunden || satz->Sicherheit_Min < 0.999) return 1;
  if (satz->Sicherheit_Min < 1.0) satz->Sicherheit_Min = 1.0;
  return 0;
}

void Set_Schub_Zusammenfassung(StbBemessungsSatz* satz, int n) {
  // Per combination (shear results as the shear design copies them): [0] required shear
  // reinforcement, [3] torsion links, [4] torsion longitudinal reinforcement, [5] utilisation
  // of the strut, [7] minimum shear reinforcement.
  double groesste = 0.0;
  bool ungueltig = false;
  for (int i = 0; i < n; ++i) {
    const StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
    if (r.Schub[0] < -0.1) ungueltig = true;
    // For example, torsion links 1, required 4 and minimum 2 give 2 × 1 + 4 = 6.
    groesste = std::max(groesste, 2.0 * r.Schub[3] + std::max(r.Schub[0], r.Schub[7]));
    // These maxima start from the values already in the record, which are not reset here.
    satz->Schub_Torsion[0] = std::max(satz->Schub_Torsion[0], 2.0 * r.Schub[3] + r.Schub[4]);
    satz->Schub_Torsion[1] = std::max(satz->Schub_Torsion[1], r.Schub[4]);
    satz->Schub_Weitere[0] = std::max(satz->Schub_Weitere[0], r.Schub[5]);
  }
  satz->Schub_Max = std::max(groesste, satz->Schub_Mindest);
  if (ungueltig) satz->Schub_Max = MARKE;
  // This second pass runs after Schub_Max is set, so a not-designable flag always overrides the
  // computed maxima.
  for (int i = 0; i < n; ++i) {
    const int flags = satz->Kombinationsergebnisse[i].Flags;
    if (flags & STB_KOMB_SCHUB_NICHT_BEMESSBAR) {
      satz->Schub_Max = MARKE;
      satz->Schub_Mindest = MARKE;
    }
    if (flags & STB_KOMB_TORSION_NICHT_BEMESSBAR) {
      satz->Schub_Max = MARKE;
      satz->Schub_Torsion[0] = MARKE;
      satz->Schub_Weitere[0] = MARKE;
    }
  }
}
