// Admissibility of the wall's input before a calculation (see wall_validation.h).
#include "wallcalc/wall_validation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "base/differing_decimals.h"
#include "base/refused_value.h"
#include "base/rounding.h"
#include "bemop/bemop_feldwort.h"
#include "bemop/grade_lists.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "earth/pressure_merge.h"
#include "earth/soil_profile_block.h"
#include "masonry/masonry_checks.h"
#include "qwt/shell.h"
#include "standards/concrete_grades.h"
#include "standards/masonry_material.h"
#include "standards/steel_grades.h"
#include "text/cp850.h"
#include "wall/input_places.h"
#include "wall/kellerwand.h"
#include "wallcalc/load_images.h"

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
bool Mit_Boeschung(const Kellerwand& w) {
  return w.Boeschung == 1 && w.Bodenprofil.n_boeschungen > 0 && w.Bodenprofil.boeschungen != nullptr;
}

bool Boeschung_Mit_Schichten(const Kellerwand& w) { return Mit_Boeschung(w) && Mit_Schichten(w); }

const char* Nicht_Negativ(const Kellerwand&, double v, double*) {
  return v < 0.0 ? "darf nicht negativ sein"_cp : nullptr;
}

const char* Positiv(const Kellerwand&, double v, double*) {
  return v <= 0.0 ? "muss größer als 0 sein"_cp : nullptr;
}

// The wall's back face is vertical: no sheet enters an inclination, the sketch draws none and
// the report prints none, so a value other than 0 from a file would act unseen (DIN 4085 takes
// α into every coefficient). Below half a unit of the printed last decimal it reads as 0.
constexpr double KW_WANDNEIGUNG_NULL = 0.005;
// "Wandneigung α (über der obersten Schicht)" and "Wandneigung α (Schicht %d)" in CP850, α as
// the sheet and report texts' byte (text/cp850.h), which no literal gives.
static_assert(cp850::Alpha_Text == '\xE0');
constexpr const char* WANDNEIGUNG_OBEN = "Wandneigung \xE0 (\x81" "ber der obersten Schicht)";
constexpr const char* WANDNEIGUNG_SCHICHT = "Wandneigung \xE0 (Schicht %d)";

// Where a refused value is mended. A value no sheet shows stands only in the input file: a sheet's
// OK checks it again and cannot mend it (`Nur_In_Der_Datei` names its place in the file). The
// design-parameter sheet "NACHWEISPARAMETER" writes the minimum earth pressure and the wall
// friction of both layers at its OK.
#define KW_MIT_OK_NACHWEISPARAMETER " (wird mit OK im Blatt NACHWEISPARAMETER gesetzt)"
#define KW_MIT_OK_BEIDE_SCHICHTEN " (wird mit OK im Blatt NACHWEISPARAMETER für beide Schichten gesetzt)"

// A value of the soil block that only the input file holds (the profile's or the parameter
// block's field at `feld`): " (nur in der Eingabedatei W1_01.INP zu ändern: Zeile 22, 2. Wert)",
// the place where the input file holds it as the wall was read from it (or, once saved, as the
// save wrote it), its line counted from the file's first and its place in that line, both from 1
// (wall/input_places.h); without a place where the file does not hold the value the record holds
// (a value the reader set or added) or the wall was not read from a file.
std::string Nur_In_Der_Datei(const Kellerwand& w, const void* feld) {
  const EingabeOrt* ort = Eingabe_Ort(w, feld);
  if (ort == nullptr) return " (nur in der Eingabedatei zu ändern)"_cp;
  return " (nur in der Eingabedatei "_cp + w.Eingabeorte->datei + " zu ändern: Zeile "_cp +
         std::to_string(ort->zeile) + ", " + std::to_string(ort->wert_nr) + ". Wert)";
}

const char* Senkrecht(const Kellerwand&, double v, double*) {
  if (std::fabs(v) < KW_WANDNEIGUNG_NULL) return nullptr;
  return "muss 0 sein (senkrechte Wandrückseite)"_cp;
}

// The slope behind the wall rises or is none: the earth pressure takes level ground or a rising
// slope. A falling one is refused rather than taken as level ground unseen; level ground is on
// the safe side of it (less soil behind the wall, a surcharge on the slope raised to the wall's
// ground).
const char* Steigend(const Kellerwand&, double h, double*) {
  return h < -KW_BOESCHUNG_HOEHE_NULL
             ? "fallende Böschung: berechnet werden nur steigende Böschungen (ebenes Gelände, h = 0, liegt auf der sicheren Seite)"_cp
             : nullptr;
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

// Backfill height h − a: within 0..h, each within half a unit of the sheets' third decimal (a
// free height typed equal to the wall's height reads as no backfill). The refusal states the
// limit as it is checked.
constexpr double KW_ANSCHUETT_TOLERANZ = 0.0005;
const char* Anschuett_Regel(const Kellerwand& w, double hA, double* g) {
  *g = -KW_ANSCHUETT_TOLERANZ;
  if (hA < -KW_ANSCHUETT_TOLERANZ) return "kleiner als %.4f m (Freihöhe größer als die Wandhöhe)"_cp;
  *g = w.Wandhoehe;
  return hA > w.Wandhoehe + KW_ANSCHUETT_TOLERANZ ? "größer als die Wandhöhe %.2f m"_cp : nullptr;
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

// The minimum earth pressure as the sheet's box "Mindesterddruck" reads it: any negative value
// "automatisch" (K_gh,min of DIN 4085 with φ = 40°; the box stores -1), 0 "ohne". A positive value
// from a file would be taken as K_gh,min itself (0.30: a minimum of 0.30·σ_v) where the sheet
// shows "ohne".
const char* Mindesterddruck_Regel(const Kellerwand&, double v, double*) {
  return v > 0.0 ? "nicht in der Liste (negativ: automatisch, 0: ohne)" KW_MIT_OK_NACHWEISPARAMETER : nullptr;
}

// The wall's inclination above the top layer, which only the input file holds (checked after the
// layers, before the soil sheet's other fields).
constexpr Feldregel WANDNEIGUNG_OBEN_REGEL = {KW_BLATT_BODEN, WANDNEIGUNG_OBEN, "°"_cp,
                                              [](const Kellerwand& w) { return w.Bodenprofil.alpha_oben; },
                                              Mit_Schichten, Senkrecht};

// The fields, each with its sheet, in the order of the main sheet, the load sheet, the soil
// sheet, the design-parameter sheet and the print-control sheet.
constexpr Feldregel REGELN[] = {
    {KW_BLATT_HAUPT, "Wandhöhe h"_cp, "m", [](const Kellerwand& w) { return w.Wandhoehe; }, Immer, Wandhoehe_Regel},
    {KW_BLATT_HAUPT, "Wanddicke d"_cp, "cm", [](const Kellerwand& w) { return w.Wanddicke; }, Immer, Wanddicke_Regel},
    {KW_BLATT_HAUPT, "Anschütthöhe"_cp, "m", [](const Kellerwand& w) { return Kellerwand_Anschuetthoehe(w); }, Immer,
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
    {KW_BLATT_HAUPT, "Böschungslänge lβ"_cp, "m",
     [](const Kellerwand& w) { return w.Bodenprofil.boeschungen[0].breite; }, Mit_Boeschung, Positiv},
    {KW_BLATT_HAUPT, "Böschungshöhe hβ"_cp, "m",
     [](const Kellerwand& w) { return w.Bodenprofil.boeschungen[0].hoehe; }, Mit_Boeschung, Steigend},
    {KW_BLATT_BODEN, "Wasserspiegelkote z_w"_cp, "m", [](const Kellerwand& w) { return w.Wasserspiegel; }, Mit_Grundwasser,
     Wasserspiegel_Regel},
    {KW_BLATT_PARAMETER, "Mindesterddruck", "",
     [](const Kellerwand& w) { return w.Bodenprofil.mindesterddruck; }, Mit_Schichten, Mindesterddruck_Regel},
    {KW_BLATT_PARAMETER, "Anteil des aktiven Erddrucks μ"_cp, "", [](const Kellerwand& w) { return w.Bodenprofil.aktivanteil; },
     Mit_Schichten, Anteil_Regel},
    {KW_BLATT_DRUCK, "Nachweisstelle bei z"_cp, "m", [](const Kellerwand& w) { return w.Druck.Druck_Z; }, Immer, Nicht_Negativ},
};

// A facing entered with both its values (a height that reads as one on the sheet, a thickness d_v
// the record keeps and its top below the wall head) that makes no facing with an upper wall
// (`Verblender_Gegeben`): a facing or an upper wall too short to be a part of the wall, or d_v
// thinner than the beam carries (`Kellerwand_Oberwand_Mindestdicke`); the calculation would
// compute the wall d thick where d_v was entered. Refused with both values, the one at fault
// first. A facing that reaches the head (its top within KW_VERBLENDER_HOEHE_NULL of it, "h_v =
// 0.000 m") leaves no upper wall: the wall is d thick throughout; a value that reads as none is
// none. An upper wall as thick as the wall is admitted: the wall is d thick throughout as entered
// (`Oberwand_Gegeben`).
int Check_Verblender(const Kellerwand& w, std::string* grund) {
  if (w.Material != KW_MAUERWERK) return 0;
  const double h = w.Wandhoehe, d = w.Wanddicke, H = w.VerblenderHoehe, t = w.VerblenderDicke;
  const double oben = Round_To_Decimals(h - H, KW_DATEI_STELLEN);
  const bool eingegeben = H > KW_VERBLENDER_HOEHE_NULL && t >= KW_VERBLENDER_DICKE_NULL && oben > KW_VERBLENDER_HOEHE_NULL;
  if (!eingegeben || Verblender_Gegeben(h, d, H, t)) return 0;
  if (grund == nullptr) return 1;
  const double kuerzeste = Kellerwand_Verblender_Mindestlaenge(h);
  const double duennste = Kellerwand_Oberwand_Mindestdicke(d);
  using Liest = std::function<bool(double)>;
  const auto zahl = [](double v, const Liest& liest_so) { return Refused_Value_Text(v, 'f', 2, liest_so); };
  const Liest hoehe_zu_klein = [=](double v) { return v > KW_VERBLENDER_HOEHE_NULL && v <= kuerzeste; };
  const Liest dicke_zu_klein = [=](double v) {
    return v >= KW_VERBLENDER_DICKE_NULL && !Oberwand_Dick_Genug(d, v);
  };
  const Liest dicke_gegeben = [=](double v) { return Oberwand_Dick_Genug(d, v); };
  // (a facing of its height, its top below the head)
  const Liest hoehe_gegeben = [=](double v) {
    return v > kuerzeste && Round_To_Decimals(h - v, KW_DATEI_STELLEN) > KW_VERBLENDER_HOEHE_NULL;
  };
  char zeile[300];
  if (H <= kuerzeste) {
    std::snprintf(
        zeile, sizeof zeile,
        " Verblenderhöhe = %s m bei Verblenderdicke %s cm: nicht größer als %g m (ohne Verblender 0 eingeben)"_cp,
        zahl(H, hoehe_zu_klein).c_str(),
        zahl(t, Oberwand_Dick_Genug(d, t) ? dicke_gegeben : dicke_zu_klein).c_str(), kuerzeste);
  } else if (!Oberwand_Dick_Genug(d, t)) {
    // The limit: 1 cm, or d/20 of a wall thicker than 20 cm, named with d. Printed up to the
    // hundredth: a d_v entered as printed is admitted.
    const double gedruckt = std::ceil(duennste * 100.0 - 1e-6) / 100.0;
    char grenze[80];
    if (duennste > KW_OBERWAND_MINDESTDICKE)
      std::snprintf(grenze, sizeof grenze, "1/%g der Wanddicke %.1f cm = %.2f cm", KW_OBERWAND_DICKENTEILER,
                    d, gedruckt);
    else
      std::snprintf(grenze, sizeof grenze, "%.2f cm", gedruckt);
    std::snprintf(
        zeile, sizeof zeile,
        " Verblenderdicke = %s cm bei Verblenderhöhe %s m: kleiner als %s (ohne Verblender 0 eingeben)"_cp,
        zahl(t, dicke_zu_klein).c_str(), zahl(H, hoehe_gegeben).c_str(), grenze);
  } else {
    std::snprintf(zeile, sizeof zeile, " Verblenderhöhe = %s m bei Wandhöhe %s m: Wand über dem Verblender nicht höher als %g m (Verblender bis zum Wandkopf: Verblenderhöhe = Wandhöhe)"_cp,
                  zahl(H, [=](double v) {
                    const double o = Round_To_Decimals(h - v, KW_DATEI_STELLEN);
                    return o > KW_VERBLENDER_HOEHE_NULL && o <= kuerzeste;
                  }).c_str(),
                  zahl(h, [](double) { return true; }).c_str(), kuerzeste);
  }
  *grund = zeile;
  return 1;
}

// A code field of the record, the sheet it is edited on and the codes its list holds.
struct Codeliste {
  KwBlatt blatt;
  const char* feld;
  int (*wert)(const Kellerwand& w);
  int kleinster, groesster;
  const char* liste;  // the meanings, as the sheets show them
  // A code within kleinster..groesster that the list does not hold (the separator line of a
  // list of 0 and 2), or none.
  int luecke = -2147483647 - 1;
};

constexpr Codeliste CODES[] = {
    {KW_BLATT_HAUPT, "Material", [](const Kellerwand& w) { return w.Material; }, KW_STAHLBETON, KW_MAUERWERK,
     "0 Stahlbeton, 1 Mauerwerk"},
    {KW_BLATT_HAUPT, "Norm", [](const Kellerwand& w) { return w.Parameter.Norm; }, 0, KW_NORM_EUROCODE,
     "0 DIN (2008), 1 DIN (2001), 2 Eurocode"},
    {KW_BLATT_HAUPT, "Lagerung", [](const Kellerwand& w) { return w.Zweiseitig; }, 0, 1,
     "0 Kragarm, 1 zweiseitig gelagert"},
    {KW_BLATT_HAUPT, "Lagerungsart", [](const Kellerwand& w) { return w.Lagerungsart; }, 0, 1,
     "0 Federsteifigkeit, 1 Einspanngrad"},
    {KW_BLATT_HAUPT, "Böschung"_cp, [](const Kellerwand& w) { return w.Boeschung; }, 0, 1, "0 ohne, 1 mit Böschung"_cp},
    {KW_BLATT_HAUPT, "Wichte Kellerwand wirkt als", [](const Kellerwand& w) { return w.EigengewichtArt; }, 0, 2,
     "0 Designlast, 2 ständige Last"_cp, 1},
    {KW_BLATT_BODEN, "anstehendes Grundwasser", [](const Kellerwand& w) { return w.Grundwasser; }, 0, 1,
     "0 ohne, 1 mit Grundwasser"},
    {KW_BLATT_PARAMETER, "Erddruck wirkt als", [](const Kellerwand& w) { return w.Parameter.ErddruckArt; }, 0, 2,
     "0 Designlast, 2 ständige Last"_cp, 1},
};

// The list of the codes of one field, as " %s = %d: nicht in der Liste (%s)".
std::string Nicht_In_Der_Liste(const char* feld, int wert, const char* liste) {
  char text[300];
  std::snprintf(text, sizeof text, " %s = %d: nicht in der Liste (%s)", feld, wert, liste);
  return text;
}

int Check_Codes(const Kellerwand& w, KwBlatt blatt, std::string* grund) {
  for (const Codeliste& c : CODES) {
    if (c.blatt != blatt) continue;
    const int v = c.wert(w);
    if (v >= c.kleinster && v <= c.groesster && v != c.luecke) continue;
    if (grund) *grund = Nicht_In_Der_Liste(c.feld, v, c.liste);
    return 1;
  }
  return 0;
}

// Whether the rule refuses a value as printed (for the reason its message gives).
using Verweigert = std::function<bool(double)>;

// " feld = wert einheit: grund", the value with two decimals, or with as many more as it takes
// to read as refused itself (`verweigert`): never as its limit or as admissible.
std::string Zeile(const char* feld, double wert, const char* einheit, const char* grund, double grenze,
                  const Verweigert& verweigert) {
  char begruendung[300];
  std::snprintf(begruendung, sizeof begruendung, grund, grenze);
  // A value too large for a plain number (a typing error) is shown in powers of ten.
  const std::string zahl = std::fabs(wert) < 1e9 ? Refused_Value_Text(wert, 'f', 2, verweigert)
                                                 : Refused_Value_Text(wert, 'g', 3, verweigert);
  char text[600];
  std::snprintf(text, sizeof text, " %s = %s%s%s: %s", feld, zahl.c_str(), einheit[0] ? " " : "", einheit,
                begruendung);
  return text;
}

// A value below 0 refused as negative.
bool Negativ(double v) { return v < 0.0; }

// A file may hold "nan" or "inf" where a number belongs: no rule would judge it.
constexpr const char* KEINE_ZAHL = "ist keine endliche Zahl";

int Pruefe(const Feldregel& r, const Kellerwand& w, std::string* grund) {
  if (!r.gilt(w)) return 0;
  const double wert = r.wert(w);
  double grenze = 0.0;
  const char* fehler = std::isfinite(wert) ? r.pruefung(w, wert, &grenze) : KEINE_ZAHL;
  if (fehler == nullptr) return 0;
  if (grund) {
    const auto verweigert = [&](double v) {
      double g = 0.0;
      return r.pruefung(w, v, &g) == fehler;
    };
    *grund = Zeile(r.feld, wert, r.einheit, fehler, grenze, verweigert);
  }
  return 1;
}

// The surcharges and wall-head loads in use (the load sheet): a surcharge intensity is a load
// on the ground, not a suction; the kinds and categories are those of the sheet's lists (the
// load model has an action for each of them).
int Check_Auflasten(const Kellerwand& w, std::string* grund) {
  const KellerwandLasten& l = w.Lasten;
  char feld[80];
  if (l.AuflastAnzahl < 0 || l.AuflastAnzahl > KW_AUFLAST_MAX) {
    if (grund) *grund = Nicht_In_Der_Liste("Anzahl der Bodenlasten", l.AuflastAnzahl, "0 bis 5");
    return 1;
  }
  if (l.WandlastAnzahl < 0 || l.WandlastAnzahl > KW_WANDLAST_MAX) {
    if (grund) *grund = Nicht_In_Der_Liste("Anzahl der Wandkopflasten", l.WandlastAnzahl, "0 bis 10");
    return 1;
  }
  for (int i = 0; i < l.AuflastAnzahl; ++i) {
    const int art = l.AuflastArt[i];
    if (art != 0 && art != 2 && art != 3) {
      std::snprintf(feld, sizeof feld, "Lastart der Bodenlast %d", i + 1);
      if (grund) *grund = Nicht_In_Der_Liste(feld, art, "0 Designlast, 2 ständig, 3 veränderlich"_cp);
      return 1;
    }
    // The sheet's box "unbegrenzt": 0 a strip of the given length, 1 a load to the far side.
    if (l.AuflastUnbegrenzt[i] != 0 && l.AuflastUnbegrenzt[i] != 1) {
      std::snprintf(feld, sizeof feld, "Lastlänge unbegrenzt (%d. Auflast)"_cp, i + 1);
      if (grund) *grund = Nicht_In_Der_Liste(feld, l.AuflastUnbegrenzt[i], "0 begrenzt, 1 unbegrenzt");
      return 1;
    }
    const double q = l.AuflastWert[i];
    if (!(q >= 0.0 && std::isfinite(q))) {
      if (grund) {
        std::snprintf(feld, sizeof feld, "Auflast q_A (%d. Auflast)", i + 1);
        *grund = Zeile(feld, q, "kN/m²"_cp, std::isfinite(q) ? "darf nicht negativ sein"_cp : KEINE_ZAHL, 0.0, Negativ);
      }
      return 1;
    }
    // A bounded load begins behind the wall's back face (the sheet's distance a ≥ 0); a near
    // edge in front of it would be taken as none, the strip reaching from the far edge to the
    // wall. (An unbounded load with a < 0 is the load reaching the wall, as the sheet shows it.)
    if (l.AuflastUnbegrenzt[i] == 0 && !(l.AuflastAnfang[i] >= 0.0)) {
      if (grund) {
        std::snprintf(feld, sizeof feld, "Abstand a (%d. Auflast)", i + 1);
        const double a = l.AuflastAnfang[i];
        *grund = Zeile(feld, a, "m",
                       std::isfinite(a) ? "darf nicht negativ sein (Lastbeginn vor der Wand)"_cp : KEINE_ZAHL,
                       0.0, Negativ);
      }
      return 1;
    }
    // A bounded load ends at its far edge, which lies behind its near edge: the sheet's load
    // length l = end - start.
    const double laenge = l.AuflastEnde[i] - l.AuflastAnfang[i];
    if (l.AuflastUnbegrenzt[i] == 0 && laenge < 0.0) {
      if (grund) {
        std::snprintf(feld, sizeof feld, "Lastlänge l (%d. Auflast)"_cp, i + 1);
        *grund = Zeile(feld, laenge, "m", "darf nicht negativ sein"_cp, 0.0, Negativ);
      }
      return 1;
    }
  }
  for (int k = 0; k < l.WandlastAnzahl; ++k) {
    const ::Wandlast& wl = l.Wandlast[k];
    if (wl.art < 0 || wl.art > 5) {
      std::snprintf(feld, sizeof feld, "Lastart der Wandkopflast %d", k + 1);
      if (grund)
        *grund = Nicht_In_Der_Liste(feld, wl.art, "0 Designlast, 2 ständig, 3 veränderlich, 4 Sonderlast, 5 Erdbeben"_cp);
      return 1;
    }
    // The categories of the sheet (0 "A/B", 1 "C/D", 2 "E", 4 "S") and those of older files
    // (up to 14): each has its action in the load model.
    if (wl.kategorie < 0 || wl.kategorie > 14) {
      std::snprintf(feld, sizeof feld, "Kategorie der Wandkopflast %d", k + 1);
      if (grund) *grund = Nicht_In_Der_Liste(feld, wl.kategorie, "0 A/B, 1 C/D, 2 E, 4 S");
      return 1;
    }
    // A variable load of a category that has no action of the load model (roof, wind,
    // temperature, settlement of older files) cannot be combined: refused here, not by the
    // calculation after the data check.
    if (!Wandlast_Berechenbar(wl.art, wl.kategorie)) {
      std::snprintf(feld, sizeof feld, "Kategorie der veränderlichen Wandkopflast %d"_cp, k + 1);
      if (grund)
        *grund = Nicht_In_Der_Liste(feld, wl.kategorie, "0 A/B, 1 C/D, 2 E, 4 S; aus älteren Dateien 3 und 5 bis 8"_cp);
      return 1;
    }
  }
  return 0;
}

// A value of the soil block as the record holds it: a number or an integer code of the block.
struct Blockwert {
  const double* zahl = nullptr;
  const int32_t* code = nullptr;
  constexpr Blockwert(const double& z) : zahl(&z) {}
  constexpr Blockwert(const int32_t& c) : code(&c) {}
  double Wert() const { return zahl != nullptr ? *zahl : double(*code); }
  const void* Ort() const { return zahl != nullptr ? static_cast<const void*>(zahl) : code; }
  bool Ganzzahl() const { return code != nullptr; }
};

// Settings of the soil profile and of the earth-pressure parameter block that no sheet shows and
// the wall does not set (it sets the DIN 4085 edition and the top depth on reading; the depth
// range, the water level, the compaction depth z_2, the slope's unit weight and the surcharges'
// extents, depths, kinds and loads before each run). The program writes one value for each, a
// new wall's, which its files keep; the earth pressure would take any other as it stands, unseen
// on the sheets and the page (DIN 4085): an overburden adds its weight to σ_v, a cohesion factor
// scales c, a factor on the minimum the minimum earth pressure, a reference length or a load
// value rescales the rows, a second slope segment changes the ground, and a surcharge item's
// length, extra depths, inclination, horizontal force, coefficient method or distribution its
// pressure. Such a value is refused by name, value and the value it must have, and as changed
// only in the input file (no sheet's OK mends it); the record, and the file saved again, keeps it
// as read. The second load value and the shape factors, read only
// with a load value or the distribution of shape 4, are refused with them; the overburden's unit
// weight and passive switch, the sub-layer count and the load-value formulas, read only behind a
// refused setting, and the passive side's settings, which the wall never computes, are left as
// read.
struct Festwert {
  KwBlatt blatt;
  const char* feld;
  const char* einheit;
  Blockwert (*wert)(const Kellerwand& w);
  bool (*gilt)(const Kellerwand& w);
  double soll;       // the program's value
  const char* sinn;  // what the program's value means
};

constexpr Festwert FESTWERTE[] = {
    {KW_BLATT_BODEN, "Überdeckung über der obersten Schicht"_cp, "m",
     [](const Kellerwand& w) { return Blockwert(w.Bodenprofil.ueberdeckung_dicke); }, Mit_Schichten, 0.0,
     "der Boden beginnt an der Geländeoberfläche"_cp},
    {KW_BLATT_BODEN, "Kohäsionsfaktor der Erddruckseite"_cp, "",
     [](const Kellerwand& w) { return Blockwert(w.Bodenprofil.kohaesion_aktiv); }, Mit_Schichten, 1.0,
     "Kohäsion c der Schichten wie eingegeben"_cp},
    {KW_BLATT_BODEN, "Ansatz der Gleitflächenwinkel"_cp, "",
     [](const Kellerwand& w) { return Blockwert(w.Bodenprofil.gleitflaechen_modus); }, Mit_Schichten, 0.0,
     "aus Wandneigung, Geländeneigung und Wandreibung"_cp},
    {KW_BLATT_BODEN, "Anzahl der Böschungsabschnitte"_cp, "",
     [](const Kellerwand& w) { return Blockwert(w.Bodenprofil.n_boeschungen); }, Boeschung_Mit_Schichten, 1.0,
     "die Böschung des Hauptblatts"_cp},
    {KW_BLATT_PARAMETER, "Faktor des Mindesterddrucks", "",
     [](const Kellerwand& w) { return Blockwert(w.Bodenprofil.mindest_faktor); }, Mit_Schichten, 1.0,
     "Mindesterddruck und Verdichtungserddruck wie berechnet"},
    {KW_BLATT_PARAMETER, "Bezugslänge der Erddruckverteilung"_cp, "m",
     [](const Kellerwand& w) { return Blockwert(w.ErddruckParam.bezugslaenge); }, Mit_Schichten, -1.0,
     "Erddruck je m Wand"},
    {KW_BLATT_PARAMETER, "Lastwert p der Erddruckverteilung", "",
     [](const Kellerwand& w) { return Blockwert(w.ErddruckParam.lastwert); }, Mit_Schichten, -1.0,
     "ohne Lastwert"},
    {KW_BLATT_PARAMETER, "zweiter Lastwert der Erddruckverteilung", "",
     [](const Kellerwand& w) { return Blockwert(w.ErddruckParam.lastwert2); }, Mit_Schichten, -1.0,
     "ohne Lastwert"},
};

// The settings of each surcharge item of the profile, by which the earth pressure takes the
// surcharge beside the load block's extents, depth and load.
struct PostenFestwert {
  const char* feld;
  const char* einheit;
  Blockwert (*wert)(const Bodenlast& l);
  double soll;
  const char* sinn;
};

constexpr PostenFestwert POSTEN_FESTWERTE[] = {
    {"Lastlänge parallel zur Wand"_cp, "m", [](const Bodenlast& l) { return Blockwert(l.laenge); }, -1.0,
     "unbegrenzt"},
    {"Zusatztiefe am nahen Rand", "m", [](const Bodenlast& l) { return Blockwert(l.tiefe_nah); }, 0.0,
     "Lastsohle in der Tiefe der Auflast"},
    {"Zusatztiefe am fernen Rand", "m", [](const Bodenlast& l) { return Blockwert(l.tiefe_fern); }, 0.0,
     "Lastsohle in der Tiefe der Auflast"},
    {"Neigung der Lastfläche"_cp, "°"_cp, [](const Bodenlast& l) { return Blockwert(l.neigung); }, 0.0,
     "waagerecht"},
    {"Horizontalkraft", "kN/m", [](const Bodenlast& l) { return Blockwert(l.horizontalkraft); }, 0.0,
     "keine Horizontallast"},
    {"Beiwertverfahren", "", [](const Bodenlast& l) { return Blockwert(l.beiwert_verfahren); }, 0.0,
     "Erddruckbeiwerte nach DIN 4085"},
    {"Verteilungsform", "", [](const Bodenlast& l) { return Blockwert(l.verteilung); }, 0.0,
     "Verteilung nach DIN 4085"},
    {"Verteilung beibehalten", "", [](const Bodenlast& l) { return Blockwert(l.verteilung_behalten); }, 1.0,
     "berechnete Verteilung"},
    {"Formfaktor oben", "", [](const Bodenlast& l) { return Blockwert(l.form_faktor[0]); }, 0.0,
     "keine vorgegebene Verteilung"},
    {"Formfaktor unten", "", [](const Bodenlast& l) { return Blockwert(l.form_faktor[1]); }, 0.0,
     "keine vorgegebene Verteilung"},
};

// " feld = wert einheit: muss soll sein (sinn) (nur in der Eingabedatei zu ändern: ...)", an
// integer code as read, a number with its decimals as Zeile prints a refused value; a number that
// is none, " feld = nan: ist keine endliche Zahl".
std::string Festwert_Zeile(const Kellerwand& w, const char* feld, const Blockwert& b, const char* einheit,
                           double soll, const char* sinn) {
  const double wert = b.Wert();
  char grund[300];  // (the meanings hold no '%': Zeile formats the reason once more)
  std::snprintf(grund, sizeof grund, "muss %g sein (%s)", soll, sinn);
  if (!b.Ganzzahl()) {
    const auto verweigert = [soll](double x) { return x != soll; };
    if (!std::isfinite(wert)) return Zeile(feld, wert, einheit, KEINE_ZAHL, 0.0, verweigert);
    return Zeile(feld, wert, einheit, grund, 0.0, verweigert) + Nur_In_Der_Datei(w, b.Ort());
  }
  char text[600];
  std::snprintf(text, sizeof text, " %s = %d: %s", feld, static_cast<int>(wert), grund);
  return text + Nur_In_Der_Datei(w, b.Ort());
}

int Check_Festwerte(const Kellerwand& w, KwBlatt blatt, std::string* grund) {
  for (const Festwert& f : FESTWERTE) {
    if (f.blatt != blatt || !f.gilt(w)) continue;
    const Blockwert b = f.wert(w);
    if (b.Wert() == f.soll) continue;
    if (grund) *grund = Festwert_Zeile(w, f.feld, b, f.einheit, f.soll, f.sinn);
    return 1;
  }
  return 0;
}

// The profile's two items of each surcharge in use (items 2k and 2k + 1 of surcharge k, as the
// earth pressure takes them, surcharge_items.h), counted from 1 as their lines in the block.
int Check_Bodenlast_Posten(const Kellerwand& w, std::string* grund) {
  const Bodenprofil& p = w.Bodenprofil;
  if (!Mit_Schichten(w) || p.lasten == nullptr) return 0;
  const int n = std::min(w.Lasten.AuflastAnzahl, KW_AUFLAST_MAX);
  for (int k = 0; k < n; ++k)
    for (int j = 2 * k; j <= 2 * k + 1 && j < p.n_lasten; ++j)
      for (const PostenFestwert& f : POSTEN_FESTWERTE) {
        const Blockwert b = f.wert(p.lasten[j]);
        if (b.Wert() == f.soll) continue;
        if (grund) {
          char feld[160];
          std::snprintf(feld, sizeof feld, "%s (%d. Auflast, Posten %d im Bodenprofil)", f.feld, k + 1,
                        j + 1);
          *grund = Festwert_Zeile(w, feld, b, f.einheit, f.soll, f.sinn);
        }
        return 1;
      }
  return 0;
}

// The compressive strength f_k of a unit of the tables with its mortar, as the calculation takes
// it under the wall's standard (DIN 1053-100, Tables 4 and 5; EN 1996-1-1, 3.6.1.2 with the
// rules of the wall's annex set): a unit and mortar for which neither gives f_k cannot be
// designed. The rules in force for the masonry are the wall's while f_k is found, and as they
// were afterwards.
int Check_Mauerwerk_Fk(const Kellerwand& w, const MwBemop& o, std::string* grund) {
  MauerwerkDaten m;
  Set_Mw_Material_Beschreibung(&m, o);
  const bool vorher_ec6 = Get_Mw_Nad() != nullptr;
  const bool ec6 = w.Parameter.Norm == KW_NORM_EUROCODE;
  Set_Mw_Nad(ec6 ? MW_NORM_EC6 : MW_NORM_DIN1053);
  const double fk = Calc_Mw_Druckfestigkeit(m.sfk, m.mg, m.steinsorte, m.steinart, m.stein_code, 0, m.verband,
                                            nullptr, nullptr);
  Set_Mw_Nad(vorher_ec6 ? MW_NORM_EC6 : MW_NORM_DIN1053);
  if (fk > 0.0) return 0;
  if (grund) {
    // The mortar group after the unit class, without the page's name again ("Mauerwerk: ").
    std::string moertel = Get_MwBemop_Feldwort("moertelgruppe");
    if (const std::size_t p = moertel.rfind(": "); p != std::string::npos) moertel.erase(0, p + 2);
    char text[400];
    std::snprintf(text, sizeof text, " %s = %s, %s = %s (%s, %s): keine Druckfestigkeit fk festgelegt (%s)",
                  Get_MwBemop_Feldwort("sfk").c_str(), Get_Mw_Sfk_Text(m.sfk), moertel.c_str(), Get_Mw_Mg_Text(m.mg),
                  Get_Mw_Steinsorte_Text(m.steinsorte), Get_Mw_Steinart_Text(m.steinart),
                  ec6 ? "EN 1996-1-1" : "DIN 1053-100");
    *grund = text;
  }
  return 1;
}

// The masonry as the options describe it: a unit from the tables (strength class, mortar
// group, kind and sort of unit, density class within their lists) or, with free parameters or
// a unit of typed strengths (an approval row of the unit table), the strengths and the modulus
// themselves (each above 0 and below the bounds of wall_validation.h).
int Check_Mauerwerk(const Kellerwand& w, std::string* grund) {
  const MwBemop* o = w.Parameter.Mw;
  if (w.Material != KW_MAUERWERK || o == nullptr) return 0;
  if (!o->freie_parameter) {
    const struct {
      const char* name;
      int wert, kleinster, groesster;
    } codes[] = {
        {"sfk", o->sfk, 0, MW_SFK_ANZAHL - 1},
        {"moertelgruppe", o->moertelgruppe, 0, MW_MG_ANZAHL - 1},
        {"steinsorte", o->steinsorte, 0, MW_STEINSORTEN - 1},
        {"rohdichteklasse", o->rohdichteklasse, -2147483647 - 1, MW_ROHDICHTE_MAX},
    };
    for (const auto& c : codes) {
      if (c.wert >= c.kleinster && c.wert <= c.groesster) continue;
      if (grund) {
        char liste[80];
        if (c.kleinster < 0) std::snprintf(liste, sizeof liste, "höchstens %d"_cp, c.groesster);
        else std::snprintf(liste, sizeof liste, "%d bis %d", c.kleinster, c.groesster);
        *grund = Nicht_In_Der_Liste(Get_MwBemop_Feldwort(c.name).c_str(), c.wert, liste);
      }
      return 1;
    }
    // A unit of the table whose strengths the options carry (the masonry material takes them).
    if (Get_Mauerstein_Wert(o->steinsorte, o->stein_zeile) == 0) return Check_Mauerwerk_Fk(w, *o, grund);
  }
  // The strengths and the modulus above 0; the initial shear strength f_vk0 may be 0 (a unit
  // without bond, DIN 1053-100, 9.9.5 and EN 1996-1-1, 3.6.2) and so may the unit tensile
  // strength f_bz (no shear from it), neither negative.
  const struct {
    const char* name;
    double wert;
    bool null_zulaessig;
    double groesster;
  } werte[] = {{"fk", o->fk, false, KW_MW_HOECHSTE_FK},
               {"e_modul", o->e_modul, false, KW_MW_HOECHSTER_E_MODUL},
               {"fbk", o->fbk, false, KW_MW_HOECHSTE_FBK},
               {"fbz", o->fbz, true, KW_MW_HOECHSTE_FBZ},
               {"fvk0", o->fvk0, true, KW_MW_HOECHSTE_FVK0}};
  // The smallest strength and modulus the material takes (MN/m²), as it checks them
  // (`Set_MauerwerkDaten_Texte`): the refusal states this limit, not "above 0".
  constexpr double KLEINSTER = 0.001;
  for (const auto& v : werte) {
    const auto fehler_bei = [&v](double x, double* grenze) -> const char* {
      if (!std::isfinite(x)) return KEINE_ZAHL;
      *grenze = KLEINSTER;
      if (v.null_zulaessig ? x < 0.0 : x < KLEINSTER)
        return v.null_zulaessig ? "darf nicht negativ sein"_cp : "kleiner als %.3f MN/m²"_cp;
      *grenze = v.groesster;
      return x > v.groesster ? "größer als %.0f MN/m²"_cp : nullptr;
    };
    double grenze = 0.0;
    const char* fehler = fehler_bei(v.wert, &grenze);
    if (fehler == nullptr) continue;
    if (grund)
      *grund = Zeile(Get_MwBemop_Feldwort(v.name).c_str(), v.wert, "MN/m²"_cp, fehler, grenze, [&](double x) {
        double g = 0.0;
        return fehler_bei(x, &g) == fehler;
      });
    return 1;
  }
  return 0;
}

// The names of the positions a list admits, consecutive ones joined: "0 bis 4 B15 bis B55, 6 bis
// 20 C12/15 bis C100/115, 22 bis 32 LC12/13 bis LC60/66, 34 frei". The list's last entry (" frei",
// "wie Längsbew.") and the lightweight grades stand apart.
std::string Zugelassene_Positionen(int letzte, bool (*zugelassen)(int position), std::string (*name)(int position)) {
  std::string text;
  for (int a = 0; a <= letzte; ++a) {
    if (!zugelassen(a)) continue;
    int b = a;
    while (b + 1 < letzte && zugelassen(b + 1) && (name(b + 1).rfind("LC", 0) == 0) == (name(a).rfind("LC", 0) == 0))
      ++b;
    if (!text.empty()) text += ", ";
    text += b == a ? std::to_string(a) + " " + name(a)
                   : std::to_string(a) + " bis " + std::to_string(b) + " " + name(a) + " bis " + name(b);
    a = b;
  }
  return text;
}

// A name of the library without its blanks.
std::string Ohne_Leerzeichen(const char* name) {
  std::string t = name != nullptr ? name : "";
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The wall's lists of concrete and steel (list kind 2, as the calculation takes the grades; the
// wall's lists hold no lattice girder).
constexpr int KW_GUETE_LISTENART = 2;
constexpr int KW_GITTERTRAEGER = 0;

// A concrete of the wall's list: B15 ... B55 (designed under DIN 1045-1 and EN 1992-1-1 with
// the conversion of the old grades), a C or LC grade, or " frei" (the options' own values). A
// negative position, a separator line and any position beyond " frei" name none.
bool Beton_Zugelassen(int position) {
  const int frei = Get_Beton_Frei_Pos(KW_GUETE_LISTENART);
  if (position < 0 || position > frei) return false;
  return position == frei || Get_Beton_Guete_Index(position, KW_GUETE_LISTENART, nullptr) >= 0;
}

std::string Beton_Name(int position) {
  int leicht = 0;
  const int g = Get_Beton_Guete_Index(position, KW_GUETE_LISTENART, &leicht);
  return g < 0 ? std::string() : Ohne_Leerzeichen(Get_Beton_Name(g, leicht));
}

// A steel of the list (up to " frei"); a separator line and any position beyond name none.
bool Stahl_Zugelassen(int position) {
  const int frei = Get_Stahl_Frei_Pos(KW_GUETE_LISTENART, KW_GITTERTRAEGER);
  if (position < 0 || position > frei) return false;
  return position == frei || Get_Stahl_Guete_Index(position, KW_GUETE_LISTENART) >= 0;
}

std::string Stahl_Name(int position) {
  if (position == Get_Stahl_Frei_Pos(KW_GUETE_LISTENART, KW_GITTERTRAEGER)) return "frei";
  const int index = Get_Stahl_Guete_Index(position, KW_GUETE_LISTENART);
  const StahlGuete* g = index >= 0 ? Get_Stahl_Guete(index) : nullptr;
  return g != nullptr ? Ohne_Leerzeichen(g->name) : std::string();
}

// A link steel of the stirrup list: the steels of the steel list up to its last one, then "wie
// Längsbew." (the longitudinal steel); a separator line and any position beyond name none. The
// design takes a position's steel as the steel list's map gives it (the two lists hold the same
// entries before their last).
bool Buegelstahl_Zugelassen(int position) {
  const int letzte = Get_Buegelstahl_Frei_Pos(KW_GUETE_LISTENART, KW_GITTERTRAEGER);
  if (position < 0 || position > letzte) return false;
  return position == letzte || Get_Stahl_Guete_Index(position, KW_GUETE_LISTENART) >= 0;
}

std::string Buegelstahl_Name(int position) {
  return Ohne_Leerzeichen(Get_Buegelstahl_Listentext(position, KW_GUETE_LISTENART, KW_GITTERTRAEGER));
}

// The concrete, steel and link steel of a concrete wall's options, each an entry of its list that
// names a material: a position outside them would be designed with another material (a negative
// position or a separator line as B15 or as the links' default steel, a position beyond the list
// with the options' free values). The link steel counts only where the shear design runs.
int Check_Gueten(const Kellerwand& w, std::string* grund) {
  const StbBemop* o = w.Parameter.Stb;
  if (w.Material != KW_STAHLBETON || o == nullptr) return 0;
  const bool ec = w.Parameter.Norm == KW_NORM_EUROCODE;
  const char* norm = ec ? "EN 1992-1-1" : "DIN 1045-1";
  const std::string pre = ec ? "ec_" : "din_";
  const struct {
    const char* name;
    int position;
    bool gilt;
    bool (*zugelassen)(int);
    std::string (*bezeichnung)(int);
    int letzte;
  } felder[] = {
      {"beton_pos", ec ? o->ec_beton_pos : o->din_beton_pos, true, Beton_Zugelassen, Beton_Name,
       Get_Beton_Frei_Pos(KW_GUETE_LISTENART)},
      {"stahl_pos", ec ? o->ec_stahl_pos : o->din_stahl_pos, true, Stahl_Zugelassen, Stahl_Name,
       Get_Stahl_Frei_Pos(KW_GUETE_LISTENART, KW_GITTERTRAEGER)},
      {"buegel_pos", ec ? o->ec_buegel_pos : o->din_buegel_pos, (ec ? o->ec_schubbemessung : o->din_schubbemessung) != 0,
       Buegelstahl_Zugelassen, Buegelstahl_Name, Get_Buegelstahl_Frei_Pos(KW_GUETE_LISTENART, KW_GITTERTRAEGER)},
  };
  for (const auto& f : felder) {
    if (!f.gilt || f.zugelassen(f.position)) continue;
    if (grund) {
      char text[400];
      std::snprintf(text, sizeof text, " %s = %d: nicht in der Liste der %s (%s)",
                    Get_StbBemop_Feldwort(pre + f.name).c_str(), f.position, norm,
                    Zugelassene_Positionen(f.letzte, f.zugelassen, f.bezeichnung).c_str());
      *grund = text;
    }
    return 1;
  }
  return 0;
}

// The choices of the concrete checks the wall's calculation branches on, each one of its list
// (as the options page stores them): the crack and the stress check on or off; the crack
// check's method (1 limit diameters, 4 crack width computed, 2 and 3 the methods of the
// literature) and its first-crack restraint (1 centric, 2 bending, 3 none); the stress check's
// limits given as factors (1) or as stresses (2). Another value would switch a check off unseen
// or take the other branch.
int Check_Optionslisten(const Kellerwand& w, std::string* grund) {
  const StbBemop* o = w.Parameter.Stb;
  if (w.Material != KW_STAHLBETON || o == nullptr) return 0;
  const bool ec = w.Parameter.Norm == KW_NORM_EUROCODE;
  const int riss = ec ? o->ec_rissnachweis : o->din_rissnachweis;
  const int spannung = ec ? o->ec_spannungsnachweis : o->din_spannungsnachweis;
  const struct {
    const char* name;
    int wert;
    bool gilt;
    std::initializer_list<int> codes;
    const char* liste;
  } felder[] = {
      {"rissnachweis", riss, true, {0, 1}, "0 aus, 1 ein"},
      {"rissverfahren", ec ? o->ec_rissverfahren : o->din_rissverfahren, riss != 0, {1, 2, 3, 4},
       "1 Norm (ohne direkte Berechnung), 4 Norm (Berechnung der Rissbreite), 2 und 3 Literatur"},
      {"erstriss_zwang", ec ? o->ec_erstriss_zwang : o->din_erstriss_zwang, riss != 0, {1, 2, 3},
       "1 zentrischer Zwang, 2 Biegezwang, 3 ohne Mindestbewehrung"},
      {"spannungsnachweis", spannung, true, {0, 1}, "0 aus, 1 ein"},
      {"spannung_vorgabe", ec ? o->ec_spannung_vorgabe : o->din_spannung_vorgabe, spannung != 0, {1, 2},
       "1 Faktor, 2 zul σ"_cp},
  };
  for (const auto& f : felder) {
    if (!f.gilt || std::find(f.codes.begin(), f.codes.end(), f.wert) != f.codes.end()) continue;
    if (grund)
      *grund = Nicht_In_Der_Liste(Get_StbBemop_Feldwort(std::string(ec ? "ec_" : "din_") + f.name).c_str(), f.wert,
                                  f.liste);
    return 1;
  }
  return 0;
}

// The bar diameters of the crack check of a concrete wall, in the set of its standard: a
// reinforcing bar, not a typing error (a diameter in tenths of a millimetre). The strut angle
// of the shear design: 0 (not given: "minimiert" or "vereinfacht") or an angle 0° < θ < 90°; any
// other value has no strut (cot θ ≤ 0) and would be taken as the steepest the standard allows.
int Check_Stahlbeton(const Kellerwand& w, std::string* grund) {
  const StbBemop* o = w.Parameter.Stb;
  if (w.Material != KW_STAHLBETON || o == nullptr) return 0;
  const bool ec = w.Parameter.Norm == KW_NORM_EUROCODE;
  const double theta = ec ? o->ec_strebenwinkel : o->din_strebenwinkel;
  if (!std::isfinite(theta) || theta < 0.0 || theta >= 90.0) {
    if (grund)
      *grund =
          Zeile(Get_StbBemop_Feldwort(ec ? "ec_strebenwinkel" : "din_strebenwinkel").c_str(), theta, "°"_cp,
                !std::isfinite(theta) ? KEINE_ZAHL
                : theta < 0.0         ? "darf nicht negativ sein (0: nicht vorgegeben)"
                                      : "nicht kleiner als 90°"_cp,
                0.0, [theta](double t) { return theta < 0.0 ? t < 0.0 : t >= 90.0; });
    return 1;
  }
  const struct {
    const char* name;
    double wert;
  } durchmesser[] = {{"ds_1", ec ? o->ec_ds_1 : o->din_ds_1},
                     {"ds_2", ec ? o->ec_ds_2 : o->din_ds_2},
                     {"ds_3", ec ? o->ec_ds_3 : o->din_ds_3},
                     {"ds_4", ec ? o->ec_ds_4 : o->din_ds_4}};
  for (const auto& d : durchmesser) {
    if (std::isfinite(d.wert) && d.wert >= KW_KLEINSTER_STABDURCHMESSER &&
        d.wert <= KW_HOECHSTER_STABDURCHMESSER)
      continue;
    // Below the smallest bar the face would lose its restraint minimum (a diameter of 0 gives no
    // minimum reinforcement at all): refused, never raised to the smallest bar.
    const bool klein = std::isfinite(d.wert) && d.wert < KW_KLEINSTER_STABDURCHMESSER;
    if (grund)
      *grund = Zeile(Get_StbBemop_Feldwort(std::string(ec ? "ec_" : "din_") + d.name).c_str(), d.wert, "mm",
                     !std::isfinite(d.wert) ? KEINE_ZAHL
                     : klein                ? "kleiner als %.0f mm"_cp
                                            : "größer als %.0f mm"_cp,
                     klein ? KW_KLEINSTER_STABDURCHMESSER : KW_HOECHSTER_STABDURCHMESSER, [klein](double x) {
                       return klein ? x < KW_KLEINSTER_STABDURCHMESSER : x > KW_HOECHSTER_STABDURCHMESSER;
                     });
    return 1;
  }
  return 0;
}

}  // namespace

int Check_Kgh_Vorgabe(const Kellerwand& w, int i, std::string* grund) {
  const Bodenprofil& p = w.Bodenprofil;
  if (i < 0 || i >= p.n_schichten || p.schichten == nullptr) return 0;
  const Bodenschicht& s = p.schichten[i];
  if (!(s.Kagh_vorgabe >= 0.0)) return 0;  // computed
  const double K_min = Calc_Kgh_Mindest(&p, &s);
  // The smallest value the field can show that still carries the minimum.
  const double kleinster = std::ceil(K_min * 1000.0 - 1e-9) / 1000.0;
  const struct {
    const char* name;
    double wert;
  } werte[] = {{"horiz. Erddruckbeiwert K_gh", s.Kagh_vorgabe},
               {"horiz. Erdruhedruckbeiwert K_0h", s.K0h_vorgabe}};
  for (const auto& k : werte) {
    if (k.wert < 0.0) continue;  // K_0h computed beside a given K_gh
    const auto zu_klein = [kleinster](double x) { return x <= 0.0 || x < kleinster - 0.0005; };
    char text[240];
    if (k.wert <= 0.0 && kleinster <= 0.0) {
      std::snprintf(text, sizeof text, " %s (Schicht %d) = %s: muss größer als 0 sein"_cp, k.name, i + 1,
                    Refused_Value_Text(k.wert, 'f', 3, [](double x) { return x <= 0.0; }).c_str());
    } else if (zu_klein(k.wert)) {
      std::snprintf(text, sizeof text,
                    " %s (Schicht %d) = %s: kleiner als der Beiwert des Mindesterddrucks (φ = 40°), "
                    "kleinster zulässiger Wert %.3f"_cp,
                    k.name, i + 1, Refused_Value_Text(k.wert, 'f', 3, zu_klein).c_str(), kleinster);
    } else {
      continue;
    }
    if (grund) *grund = text;
    return 1;
  }
  return 0;
}

namespace {

// The permissible stresses of the stress check of a concrete wall, in the set of its standard:
// zul σs = k·f_yk with 0 < k ≤ 1.0 (DIN 1045-1 11.1.3: 0.8 under loads, 1.0 under restraint
// alone; EN 1992-1-1 7.2 (5) k3, k4) and zul σc = k·f_ck with 0 < k ≤ 0.60 (DIN 1045-1 11.1.2,
// EN 1992-1-1 7.2 (2) k1), a compression and so negative as the options hold it. The value the
// options give is checked: the factor, or with "zul σ" chosen the stress (the other one is
// derived from it, Apply_Spannungsvorgabe).
int Check_Spannungsgrenzen(const Kellerwand& w, std::string* grund) {
  const StbBemop* o = w.Parameter.Stb;
  if (w.Material != KW_STAHLBETON || o == nullptr) return 0;
  const bool ec = w.Parameter.Norm == KW_NORM_EUROCODE;
  if ((ec ? o->ec_spannungsnachweis : o->din_spannungsnachweis) == 0) return 0;
  const bool als_faktor = (ec ? o->ec_spannung_vorgabe : o->din_spannung_vorgabe) == 1;
  const int art = Get_Bemop_Listenart(CurOb_Application_Number());
  const double fc =
      Get_Beton_Fck_Druck(ec ? o->ec_beton_pos : o->din_beton_pos, ec ? o->ec_fck : o->din_fck, art);
  const double fy =
      Get_Stahl_Fyk_Pos(ec ? o->ec_stahl_pos : o->din_stahl_pos, ec ? o->ec_fyk : o->din_fyk, art);
  const std::string pre = ec ? "ec_" : "din_";
  const struct {
    const char* faktor_name;
    double faktor, k_max;
    const char* zul_name;
    double zul, festigkeit;  // the strength with the stress's sign (f_ck negative)
    const char* f;
  } grenzen[] = {
      {"faktor_sigma_c", ec ? o->ec_faktor_sigma_c : o->din_faktor_sigma_c, KW_HOECHSTER_FAKTOR_SIGMA_C,
       "zul_sigma_c", ec ? o->ec_zul_sigma_c : o->din_zul_sigma_c, fc, "fck"},
      {"faktor_sigma_s", ec ? o->ec_faktor_sigma_s : o->din_faktor_sigma_s, KW_HOECHSTER_FAKTOR_SIGMA_S,
       "zul_sigma_s", ec ? o->ec_zul_sigma_s : o->din_zul_sigma_s, fy, "fyk"},
  };
  for (const auto& g : grenzen) {
    if (als_faktor) {
      if (std::isfinite(g.faktor) && g.faktor > 0.0 && g.faktor <= g.k_max + 1e-9) continue;
      if (grund)
        *grund = Zeile(Get_StbBemop_Feldwort(pre + g.faktor_name).c_str(), g.faktor, "",
                       !std::isfinite(g.faktor) ? KEINE_ZAHL : "außerhalb von 0 (ausschließlich) bis %.2f"_cp,
                       g.k_max, [&g](double k) { return !(k > 0.0 && k <= g.k_max + 1e-9); });
      return 1;
    }
    const double hoechste = g.k_max * std::fabs(g.festigkeit);
    if (std::isfinite(g.zul) && g.zul * g.festigkeit > 0.0 && std::fabs(g.zul) <= hoechste + 0.05) continue;
    char text[200];
    std::snprintf(text, sizeof text, "außerhalb von 0 (ausschließlich) bis %.1f MN/m² (%.2f * %s)"_cp,
                  g.festigkeit < 0.0 ? -hoechste : hoechste, g.k_max, g.f);
    if (grund)
      *grund = Zeile(Get_StbBemop_Feldwort(pre + g.zul_name).c_str(), g.zul, "MN/m²"_cp,
                     std::isfinite(g.zul) ? text : KEINE_ZAHL, 0.0,  // `text` holds no '%'
                     [&g, hoechste](double z) { return !(z * g.festigkeit > 0.0 && std::fabs(z) <= hoechste + 0.05); });
    return 1;
  }
  return 0;
}

// Whether the layer's wall friction angle is given (else computed from δa/φ'), as the earth
// pressure takes it (`Get_Wandreibungswinkel`).
bool Wandreibung_Gegeben(const Bodenschicht& s) { return Round_To_Decimals(s.delta, 2) >= 0.0; }

// " feld = wert einheit: muss wie in Schicht 1 sein (vorne erster nach)" for the second layer's
// wall friction, which differs from the first one's: both values printed with the same decimals,
// at least `stellen` and as many more as it takes for the numbers they read as to differ
// ("0.66666670" against "0.66666667", where two and three decimals read "0.67" against "0.667").
std::string Anders_Als_Schicht_1(const char* feld, double wert, double erster, int stellen,
                                 const char* einheit, const char* vorne, const char* nach) {
  const int n = Differing_Decimals(wert, erster, stellen).b;
  char zahl[80], zahl_1[80];
  std::snprintf(zahl, sizeof zahl, "%.*f", n, wert);
  std::snprintf(zahl_1, sizeof zahl_1, "%.*f", n, erster);
  char text[400];
  std::snprintf(text, sizeof text,
                " %s = %s%s: muss wie in Schicht 1 sein (%s%s%s)"_cp KW_MIT_OK_BEIDE_SCHICHTEN, feld, zahl,
                einheit, vorne, zahl_1, nach);
  return text;
}

// The layers in use: friction angle within 1°..89° (the range of the earth-pressure
// coefficients of DIN 4085), unit weights not negative, given coefficients not below the
// minimum earth pressure's; the second layer's wall friction the first one's, the one the sheet
// "NACHWEISPARAMETER" shows and stores in both layers.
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
    Verweigert verweigert = Negativ;  // the rule of the branch that refuses, for the printed value
    const double* nur_in_der_datei = nullptr;  // the refused value when only the input file holds it
    const double werte[] = {s.phi,   s.delta,     s.delta_a_faktor, s.gamma, s.gamma_unter_wasser,
                            s.dicke, s.kohaesion, s.alpha};
    if (!std::all_of(std::begin(werte), std::end(werte), [](double v) { return std::isfinite(v); })) {
      std::snprintf(feld, sizeof feld, "Bodenkennwert (Schicht %d)", i + 1);
      fehler = KEINE_ZAHL;
      wert = *std::find_if(std::begin(werte), std::end(werte), [](double v) { return !std::isfinite(v); });
    } else if (s.phi < 1.0 || s.phi > 89.0) {
      std::snprintf(feld, sizeof feld, "Bodenreibungswinkel φ' (Schicht %d)"_cp, i + 1);
      fehler = s.phi < 1.0 ? "kleiner als 1°"_cp : "größer als 89°"_cp;
      verweigert = [&s](double x) { return s.phi < 1.0 ? x < 1.0 : x > 89.0; };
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
      verweigert = [&s](double x) { return (x > 0.0) == (s.delta > 0.0) && std::fabs(x) > s.phi + 0.001; };
      einheit = "°"_cp;
    } else if (Round_To_Decimals(s.delta, 2) < 0.0 && std::fabs(s.delta_a_faktor) > 1.0) {
      // With the angle computed, δa = (δa/φ') φ' within -φ' ... +φ'.
      std::snprintf(feld, sizeof feld, "Wandreibung δa/φ' (Schicht %d)"_cp, i + 1);
      fehler = "außerhalb von -1 bis 1"_cp;
      verweigert = [](double x) { return std::fabs(x) > 1.0; };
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
      verweigert = [&s](double x) { return x > s.gamma + 0.001; };
      wert = s.gamma_unter_wasser;
      grenze = s.gamma;
      einheit = "kN/m³"_cp;
    } else if (const double beta = Kellerwand_Boeschungswinkel(&w); beta > s.phi + 0.001) {
      // A slope steeper than the friction angle is not stable (DIN 4085: β ≤ φ'). β is the
      // slope the earth pressure takes, arctan of the slope's rise over its length.
      std::snprintf(feld, sizeof feld, "Böschungswinkel β = arctan(h/l)"_cp);
      fehler = "größer als der Reibungswinkel φ' = %.2f°"_cp;
      verweigert = [&s](double x) { return x > s.phi + 0.001; };
      wert = beta;
      grenze = s.phi;
      einheit = "°"_cp;
    } else if (s.kohaesion < 0.0 || s.kohaesion > KW_HOECHSTE_KOHAESION) {
      std::snprintf(feld, sizeof feld, "Kohäsion c (Schicht %d)"_cp, i + 1);
      fehler = s.kohaesion < 0.0 ? "darf nicht negativ sein"_cp : "größer als %.0f kN/m² (kein Boden)"_cp;
      if (s.kohaesion >= 0.0) verweigert = [](double x) { return x > KW_HOECHSTE_KOHAESION; };
      wert = s.kohaesion;
      grenze = KW_HOECHSTE_KOHAESION;
      einheit = "kN/m²"_cp;
    } else if (s.dicke < 0.0) {
      std::snprintf(feld, sizeof feld, "Schichtdicke (Schicht %d)"_cp, i + 1);
      fehler = "darf nicht negativ sein"_cp;
      wert = s.dicke;
      einheit = "m";
    } else if ((fehler = Senkrecht(w, s.alpha, &grenze)) != nullptr) {
      std::snprintf(feld, sizeof feld, WANDNEIGUNG_SCHICHT, i + 1);
      nur_in_der_datei = &s.alpha;
      verweigert = [&w](double x) {
        double g = 0.0;
        return Senkrecht(w, x, &g) != nullptr;
      };
      wert = s.alpha;
      einheit = "°"_cp;
    } else if (const Bodenschicht& o = p.schichten[0]; i == 1 && !Wandreibung_Gegeben(o) &&
                                                       !Wandreibung_Gegeben(s) &&
                                                       s.delta_a_faktor != o.delta_a_faktor) {
      // Another wall friction in the second layer would act unseen: the sheet shows the first one
      // and its OK stores it in both layers.
      if (grund)
        *grund = Anders_Als_Schicht_1("Wandreibung δa/φ' (Schicht 2)"_cp, s.delta_a_faktor, o.delta_a_faktor,
                                      3, "", "δa/φ' = "_cp, "");
      return 1;
    } else if (i == 1 && Wandreibung_Gegeben(o) && (!Wandreibung_Gegeben(s) || s.delta != o.delta)) {
      if (grund)
        *grund = Anders_Als_Schicht_1("Wandreibungswinkel δa (Schicht 2)"_cp, s.delta, o.delta, 2, " °"_cp,
                                      "", "°"_cp);
      return 1;
    } else if (i == 1 && Wandreibung_Gegeben(s) && !Wandreibung_Gegeben(o)) {
      std::snprintf(feld, sizeof feld, "Wandreibungswinkel δa (Schicht 2)"_cp);
      fehler =
          "muss wie in Schicht 1 aus δa/φ' berechnet werden (-1, δa/φ' = %.3f)"_cp KW_MIT_OK_BEIDE_SCHICHTEN;
      wert = s.delta;
      grenze = o.delta_a_faktor;
      verweigert = [](double x) {
        Bodenschicht t{};
        t.delta = x;
        return Wandreibung_Gegeben(t);
      };
      einheit = "°"_cp;
    }
    if (fehler != nullptr) {
      if (grund) {
        *grund = Zeile(feld, wert, einheit, fehler, grenze, verweigert);
        if (nur_in_der_datei != nullptr) *grund += Nur_In_Der_Datei(w, nur_in_der_datei);
      }
      return 1;
    }
    if (i < 2 && Check_Kgh_Vorgabe(w, i, grund) != 0) return 1;
  }
  return 0;
}

}  // namespace

int Check_Kellerwand_Blatt(const Kellerwand* wall, KwBlatt blatt, std::string* grund) {
  if (wall == nullptr) return 1;
  const Kellerwand& w = *wall;
  // The codes first: the other rules depend on the material and the supports.
  if (Check_Codes(w, blatt, grund) != 0) return 1;
  if (blatt == KW_BLATT_LASTEN && (Check_Auflasten(w, grund) != 0 || Check_Bodenlast_Posten(w, grund) != 0))
    return 1;
  if (blatt == KW_BLATT_PARAMETER && Check_Mauerwerk(w, grund) != 0) return 1;
  if (blatt == KW_BLATT_PARAMETER &&
      (Check_Gueten(w, grund) != 0 || Check_Optionslisten(w, grund) != 0 || Check_Stahlbeton(w, grund) != 0 ||
       Check_Spannungsgrenzen(w, grund) != 0))
    return 1;
  // The layers come before the soil sheet's other fields, the wall's inclination above them first.
  if (blatt == KW_BLATT_BODEN && w.Schichtanzahl > 0 && Check_Schichten(w, grund) != 0) return 1;
  if (blatt == KW_BLATT_BODEN && Pruefe(WANDNEIGUNG_OBEN_REGEL, w, grund) != 0) {
    if (grund && std::isfinite(w.Bodenprofil.alpha_oben))
      *grund += Nur_In_Der_Datei(w, &w.Bodenprofil.alpha_oben);
    return 1;
  }
  for (const Feldregel& r : REGELN)
    if (r.blatt == blatt && Pruefe(r, w, grund) != 0) return 1;
  if (Check_Festwerte(w, blatt, grund) != 0) return 1;
  if (blatt == KW_BLATT_HAUPT && Check_Verblender(w, grund) != 0) return 1;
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
                   0.0, [](double x) { return x <= 0.0; });
  }
  return 1;
}
