// Admissibility of the wall's input before a calculation (see wall_validation.h).
#include "wallcalc/wall_validation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wall/kellerwand.h"
#include "text/cp850.h"
#include "base/rounding.h"

namespace {

// The reason a value is refused, or null when it is admissible; `grenze` receives the limit
// the reason names (printed with the field's unit).
using Pruefung = const char* (*)(const Kellerwand& w, double wert, double* grenze);

// One field of the wall record: its name as the sheets show it, its unit, where the value
// is, when the rule applies, and the rule.
struct Feldregel {
  KwBlatt blatt;
  const char* feld;
  const char* einheit;
  double (*wert)(const Kellerwand& w);
  bool (*gilt)(const Kellerwand& w);
  Pruefung pruefung;
};

bool Immer(const Kellerwand&) { return true; }
bool Mauerwerk(const Kellerwand& w) { return w.Material == KW_MAUERWERK; }
bool Einspanngrade(const Kellerwand& w) { return w.Lagerungsart == 1; }
bool Federn(const Kellerwand& w) { return w.Lagerungsart == 0; }
bool Feder_Oben(const Kellerwand& w) { return w.Lagerungsart == 0 && w.Zweiseitig != 0; }
bool Mit_Grundwasser(const Kellerwand& w) { return w.Grundwasser != 0 && w.Schichtanzahl > 0; }
bool Mit_Schichten(const Kellerwand& w) { return w.Schichtanzahl > 0; }

const char* Nicht_Negativ(const Kellerwand&, double v, double*) {
  return v < 0.0 ? "darf nicht negativ sein"_cp : nullptr;
}

const char* Wandhoehe_Regel(const Kellerwand& w, double h, double* g) {
  if (h <= 0.0) return "muss größer als 0 sein"_cp;
  *g = KW_MINDESTHOEHE;
  if (h < KW_MINDESTHOEHE) return "kleiner als die kleinste berechenbare Höhe %.2f m"_cp;
  // The earth-pressure tables of the wall reach 20 m below the wall head.
  *g = 20.0;
  if (h > 20.0) return "größer als %.2f m"_cp;
  *g = 20.0 - w.Freihoehe;
  return h + w.Freihoehe > 20.0 ? "mit der Freihöhe größer als 20 m (höchstens %.2f m)"_cp : nullptr;
}

double Mindestdicke(const Kellerwand& w) {
  return w.Material == KW_MAUERWERK ? KW_MINDESTDICKE_MAUERWERK : KW_MINDESTDICKE_STAHLBETON;
}

const char* Wanddicke_Regel(const Kellerwand& w, double d, double* g) {
  if (d <= 0.0) return "muss größer als 0 sein"_cp;
  *g = Mindestdicke(w);
  if (d < *g - 1e-9) return "kleiner als die Mindestdicke %.1f cm"_cp;
  *g = KW_HOECHSTDICKE;
  return d > *g + 1e-9 ? "größer als die größte Wanddicke %.1f cm"_cp : nullptr;
}

// A rotational spring is 0 or more, or -1 for a rigid support.
const char* Feder_Regel(const Kellerwand&, double v, double*) {
  return v < 0.0 && std::fabs(v + 1.0) > 0.0005 ? "darf nicht negativ sein (-1 = starr)"_cp : nullptr;
}

const char* Anteil_Regel(const Kellerwand&, double v, double* g) {
  *g = 1.0;
  if (v < 0.0) return "darf nicht negativ sein"_cp;
  return v > 1.0 ? "größer als %.0f"_cp : nullptr;
}

// Backfill height h − a: within 0..h.
const char* Anschuett_Regel(const Kellerwand& w, double hA, double* g) {
  if (hA < -0.0005) return "darf nicht negativ sein"_cp;
  *g = w.Wandhoehe;
  return hA > w.Wandhoehe + 0.0005 ? "größer als die Wandhöhe %.2f m"_cp : nullptr;
}

const char* Knicklaenge_Regel(const Kellerwand& w, double v, double* g) { return Nicht_Negativ(w, v, g); }

const char* Grad_Regel(const Kellerwand&, double v, double* g) {
  *g = 100.0;
  if (v < 0.0) return "darf nicht negativ sein"_cp;
  return v > 100.0 ? "größer als %.0f %%"_cp : nullptr;
}

const char* Verblenderhoehe_Regel(const Kellerwand& w, double v, double* g) {
  if (v < 0.0) return "darf nicht negativ sein"_cp;
  *g = w.Wandhoehe;
  return v > w.Wandhoehe + 0.0005 ? "größer als die Wandhöhe %.2f m"_cp : nullptr;
}

const char* Verblenderdicke_Regel(const Kellerwand& w, double v, double* g) {
  if (v < 0.0) return "darf nicht negativ sein"_cp;
  *g = w.Wanddicke;
  return v > w.Wanddicke + 1e-9 ? "größer als die Wanddicke %.1f cm"_cp : nullptr;
}

const char* Ringbalken_Regel(const Kellerwand& w, double v, double* g) {
  if (v < 0.0) return "darf nicht negativ sein"_cp;
  *g = w.Wandhoehe;
  return v > w.Wandhoehe + 0.0005 ? "größer als die Wandhöhe %.2f m"_cp : nullptr;
}

// The water level is given in m below ground level; above the wall head (−a) it is no
// ground water of this wall.
const char* Wasserspiegel_Regel(const Kellerwand& w, double zw, double*) {
  return zw < -w.Freihoehe - 0.0005 ? "Wasserspiegel über dem Wandkopf"_cp : nullptr;
}

// The fields, each with its sheet, in the order of the main sheet, the load sheet, the soil
// sheet, the design-parameter sheet and the print-control sheet.
constexpr Feldregel REGELN[] = {
    {KW_BLATT_HAUPT, "Wandhöhe h"_cp, "m", [](const Kellerwand& w) { return w.Wandhoehe; }, Immer, Wandhoehe_Regel},
    {KW_BLATT_HAUPT, "Wanddicke d"_cp, "cm", [](const Kellerwand& w) { return w.Wanddicke; }, Immer, Wanddicke_Regel},
    {KW_BLATT_HAUPT, "Anschütthöhe"_cp, "m", [](const Kellerwand& w) { return w.Wandhoehe - w.Freihoehe; }, Immer,
     Anschuett_Regel},
    {KW_BLATT_HAUPT, "Knicklänge"_cp, "m", [](const Kellerwand& w) { return w.Knicklaenge; }, Immer, Knicklaenge_Regel},
    {KW_BLATT_HAUPT, "Wichte Kellerwand γ"_cp, "kN/m³"_cp, [](const Kellerwand& w) { return w.Wichte; }, Immer, Nicht_Negativ},
    {KW_BLATT_HAUPT, "Verblenderhöhe"_cp, "m", [](const Kellerwand& w) { return w.VerblenderHoehe; }, Mauerwerk,
     Verblenderhoehe_Regel},
    {KW_BLATT_HAUPT, "Verblenderdicke"_cp, "cm", [](const Kellerwand& w) { return w.VerblenderDicke; }, Mauerwerk,
     Verblenderdicke_Regel},
    {KW_BLATT_HAUPT, "Einspanngrad oben"_cp, "%", [](const Kellerwand& w) { return w.EinspanngradKopf; }, Einspanngrade,
     Grad_Regel},
    {KW_BLATT_HAUPT, "Einspanngrad unten"_cp, "%", [](const Kellerwand& w) { return w.EinspanngradFuss; }, Einspanngrade,
     Grad_Regel},
    {KW_BLATT_HAUPT, "Federsteifigkeit oben"_cp, "MNm", [](const Kellerwand& w) { return w.FederKopf; }, Feder_Oben,
     Feder_Regel},
    {KW_BLATT_HAUPT, "Federsteifigkeit unten"_cp, "MNm", [](const Kellerwand& w) { return w.FederFuss; }, Federn,
     Feder_Regel},
    {KW_BLATT_HAUPT, "Ringbalkenkote"_cp, "m", [](const Kellerwand& w) { return w.RingbalkenKote; }, Mauerwerk, Ringbalken_Regel},
    {KW_BLATT_HAUPT, "Ringbalken-Federsteifigkeit"_cp, "MN/m", [](const Kellerwand& w) { return w.RingbalkenFeder; }, Mauerwerk,
     Nicht_Negativ},
    {KW_BLATT_BODEN, "Wasserspiegelkote z_w"_cp, "m", [](const Kellerwand& w) { return w.Wasserspiegel; }, Mit_Grundwasser,
     Wasserspiegel_Regel},
    {KW_BLATT_PARAMETER, "Anteil des aktiven Erddrucks μ"_cp, "", [](const Kellerwand& w) { return w.Bodenprofil.aktivanteil; },
     Mit_Schichten, Anteil_Regel},
    {KW_BLATT_DRUCK, "Nachweisstelle bei z"_cp, "m", [](const Kellerwand& w) { return w.Druck.Druck_Z; }, Immer, Nicht_Negativ},
};

// A code field of the record and the codes its list holds.
struct Codeliste {
  const char* feld;
  int (*wert)(const Kellerwand& w);
  int kleinster, groesster;
  const char* liste;  // the meanings, as the sheets show them
};

constexpr Codeliste CODES[] = {
    {"Material", [](const Kellerwand& w) { return w.Material; }, KW_STAHLBETON, KW_MAUERWERK,
     "0 Stahlbeton, 1 Mauerwerk"},
    {"Norm", [](const Kellerwand& w) { return w.Parameter.Norm; }, 0, KW_NORM_EUROCODE,
     "0 DIN (2008), 1 DIN (2001), 2 Eurocode"},
    {"Lagerung", [](const Kellerwand& w) { return w.Zweiseitig; }, 0, 1, "0 Kragarm, 1 zweiseitig gelagert"},
    {"Lagerungsart", [](const Kellerwand& w) { return w.Lagerungsart; }, 0, 1,
     "0 Federsteifigkeit, 1 Einspanngrad"},
};

int Check_Codes(const Kellerwand& w, std::string* grund) {
  for (const Codeliste& c : CODES) {
    const int v = c.wert(w);
    if (v >= c.kleinster && v <= c.groesster) continue;
    if (grund) {
      char text[200];
      std::snprintf(text, sizeof text, " %s = %d: nicht in der Liste (%s)", c.feld, v, c.liste);
      *grund = text;
    }
    return 1;
  }
  return 0;
}

std::string Zeile(const char* feld, double wert, const char* einheit, const char* grund, double grenze) {
  char begruendung[160];
  std::snprintf(begruendung, sizeof begruendung, grund, grenze);
  char text[400];
  // A value too large for a plain number (a typing error) is shown in powers of ten.
  const char* form = std::fabs(wert) < 1e9 ? " %s = %.2f%s%s: %s" : " %s = %.3g%s%s: %s";
  std::snprintf(text, sizeof text, form, feld, wert, einheit[0] ? " " : "", einheit, begruendung);
  return text;
}

// A file may hold "nan" or "inf" where a number belongs: no rule would judge it.
constexpr const char* KEINE_ZAHL = "ist keine endliche Zahl";

int Pruefe(const Feldregel& r, const Kellerwand& w, std::string* grund) {
  if (!r.gilt(w)) return 0;
  const double wert = r.wert(w);
  double grenze = 0.0;
  const char* fehler = std::isfinite(wert) ? r.pruefung(w, wert, &grenze) : KEINE_ZAHL;
  if (fehler == nullptr) return 0;
  if (grund) *grund = Zeile(r.feld, wert, r.einheit, fehler, grenze);
  return 1;
}

// The surcharges in use (the load sheet): an intensity is a load on the ground, not a suction.
int Check_Auflasten(const Kellerwand& w, std::string* grund) {
  const int n = std::clamp(w.Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  for (int i = 0; i < n; ++i) {
    const double q = w.Lasten.AuflastWert[i];
    if (q >= 0.0 && std::isfinite(q)) continue;
    if (grund) {
      char feld[80];
      std::snprintf(feld, sizeof feld, "Auflast q_A (%d. Auflast)", i + 1);
      *grund = Zeile(feld, q, "kN/m²"_cp, std::isfinite(q) ? "darf nicht negativ sein"_cp : KEINE_ZAHL, 0.0);
    }
    return 1;
  }
  return 0;
}

// The layers in use: friction angle within 1°..89° (the range of the earth-pressure
// coefficients of DIN 4085), unit weights not negative.
int Check_Schichten(const Kellerwand& w, std::string* grund) {
  const Bodenprofil& p = w.Bodenprofil;
  int n = w.Schichtanzahl;
  if (n > p.n_schichten) n = p.n_schichten;
  if (p.schichten == nullptr) n = 0;
  for (int i = 0; i < n; ++i) {
    const Bodenschicht& s = p.schichten[i];
    char feld[80];
    const char* fehler = nullptr;
    double wert = 0.0, grenze = 0.0;
    const char* einheit = "";
    const double werte[] = {s.phi, s.delta, s.delta_a_faktor, s.gamma, s.gamma_unter_wasser, s.dicke};
    if (!std::all_of(std::begin(werte), std::end(werte), [](double v) { return std::isfinite(v); })) {
      std::snprintf(feld, sizeof feld, "Bodenkennwert (Schicht %d)", i + 1);
      fehler = KEINE_ZAHL;
      wert = *std::find_if(std::begin(werte), std::end(werte), [](double v) { return !std::isfinite(v); });
    } else if (s.phi < 1.0 || s.phi > 89.0) {
      std::snprintf(feld, sizeof feld, "Bodenreibungswinkel φ' (Schicht %d)"_cp, i + 1);
      fehler = s.phi < 1.0 ? "kleiner als 1°"_cp : "größer als 89°"_cp;
      wert = s.phi;
      einheit = "°"_cp;
    } else if (std::fabs(s.delta) > s.phi + 0.001) {
      // DIN 4085: the wall friction angle lies within -φ' ... +φ' (a rough wall: |δ| = φ'). The
      // value -1 that stands for "computed from δa/φ'" lies within, as φ' is at least 1°.
      std::snprintf(feld, sizeof feld, "Wandreibungswinkel δa (Schicht %d)"_cp, i + 1);
      fehler = s.delta > 0.0 ? "größer als der Reibungswinkel φ' = %.2f°"_cp
                             : "kleiner als minus den Reibungswinkel φ' = %.2f°"_cp;
      wert = s.delta;
      grenze = s.phi;
      einheit = "°"_cp;
    } else if (Round_To_Decimals(s.delta, 2) < 0.0 && std::fabs(s.delta_a_faktor) > 1.0) {
      // With the angle computed, δa = (δa/φ') φ' within -φ' ... +φ'.
      std::snprintf(feld, sizeof feld, "Wandreibung δa/φ' (Schicht %d)"_cp, i + 1);
      fehler = "außerhalb von -1 bis 1"_cp;
      wert = s.delta_a_faktor;
      einheit = "";
    } else if (s.gamma < 0.0) {
      std::snprintf(feld, sizeof feld, "Bodenwichte γ (Schicht %d)"_cp, i + 1);
      fehler = "darf nicht negativ sein"_cp;
      wert = s.gamma;
      einheit = "kN/m³"_cp;
    } else if (w.Grundwasser != 0 && s.gamma_unter_wasser < 0.0) {
      std::snprintf(feld, sizeof feld, "Wichte unter Wasser γ' (Schicht %d)"_cp, i + 1);
      fehler = "darf nicht negativ sein"_cp;
      wert = s.gamma_unter_wasser;
      einheit = "kN/m³"_cp;
    } else if (w.Grundwasser != 0 && s.gamma_unter_wasser > s.gamma + 0.001) {
      std::snprintf(feld, sizeof feld, "Wichte unter Wasser γ' (Schicht %d)"_cp, i + 1);
      fehler = "größer als die Bodenwichte γ = %.2f kN/m³"_cp;
      wert = s.gamma_unter_wasser;
      grenze = s.gamma;
      einheit = "kN/m³"_cp;
    } else if (w.Boeschung && p.n_boeschungen > 0 && p.boeschungen != nullptr &&
               p.boeschungen[0].winkel > s.phi + 0.001) {
      // A slope steeper than the friction angle is not stable (DIN 4085: β ≤ φ').
      std::snprintf(feld, sizeof feld, "Böschungswinkel β"_cp);
      fehler = "größer als der Reibungswinkel φ' = %.2f°"_cp;
      wert = p.boeschungen[0].winkel;
      grenze = s.phi;
      einheit = "°"_cp;
    } else if (s.dicke < 0.0) {
      std::snprintf(feld, sizeof feld, "Schichtdicke (Schicht %d)"_cp, i + 1);
      fehler = "darf nicht negativ sein"_cp;
      wert = s.dicke;
      einheit = "m";
    }
    if (fehler != nullptr) {
      if (grund) *grund = Zeile(feld, wert, einheit, fehler, grenze);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int Check_Kellerwand_Blatt(const Kellerwand* wall, KwBlatt blatt, std::string* grund) {
  if (wall == nullptr) return 1;
  const Kellerwand& w = *wall;
  // The codes first: the other rules depend on the material and the supports.
  if (blatt == KW_BLATT_HAUPT && Check_Codes(w, grund) != 0) return 1;
  if (blatt == KW_BLATT_LASTEN && Check_Auflasten(w, grund) != 0) return 1;
  // The layers come before the soil sheet's other fields.
  if (blatt == KW_BLATT_BODEN && w.Schichtanzahl > 0 && Check_Schichten(w, grund) != 0) return 1;
  for (const Feldregel& r : REGELN)
    if (r.blatt == blatt && Pruefe(r, w, grund) != 0) return 1;
  return 0;
}

int Check_Kellerwand_Eingabe(const Kellerwand* wall, std::string* grund) {
  if (wall == nullptr) return 1;
  for (KwBlatt b : {KW_BLATT_HAUPT, KW_BLATT_LASTEN, KW_BLATT_BODEN, KW_BLATT_PARAMETER, KW_BLATT_DRUCK})
    if (Check_Kellerwand_Blatt(wall, b, grund) != 0) return 1;
  return 0;
}

int Check_Kellerwand_E_Modul(const Kellerwand* wall, double E, std::string* grund) {
  if (E > 0.0) return 0;
  if (grund) {
    const bool mw = wall != nullptr && wall->Material == KW_MAUERWERK;
    *grund = Zeile(mw ? "E-Modul des Mauerwerks" : "E-Modul des Betons", E, "MN/m²"_cp,
                   mw ? "muss größer als 0 sein (Steinsorte, Festigkeit und Norm prüfen)"_cp
                      : "muss größer als 0 sein (Betonfestigkeitsklasse prüfen)"_cp,
                   0.0);
  }
  return 1;
}
