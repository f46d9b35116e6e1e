// The record of one basement wall (`Kellerwand`): geometry, supports, material, soil profile,
// loads, design parameters and print control as the user enters them, plus the computed block
// that every calculation rebuilds. The process holds exactly one instance, `Kellerwand_Data`.
//
// Units: wall height, levels and depths in m (depths measured downwards from the wall head);
// wall and facing thickness in cm; unit weight in kN/m³; rotational springs in MNm (−1 rigid),
// the ring-beam spring in MN/m; restraint degrees in %; loads in kN/m², kN/m and kNm/m.
// Restraint degree ↔ spring: the share of the beam-end stiffness of the wall (wall_end_stiffness.h;
// a member of one thickness k = c·E·I/h with c = 4 for a far end fixed and c = 3 for a far end
// pinned, slope-deflection method).
#pragma once

#include "base/rounding.h"
#include "wall/kellerwand_results.h"
#include "earth/soil_profile.h"
#include "standards/norm_codes.h"

struct StbBemop;
struct MwBemop;
struct KellerwandEingabeorte;

inline constexpr int KW_AUFLAST_MAX = 5;
inline constexpr int KW_AUFLAST_NAME_MAX = 10;   // characters of a surcharge name
inline constexpr int KW_WANDLAST_MAX = 10;
inline constexpr int KW_WANDLAST_NAME_MAX = 15;  // characters of a wall-head load name

// Codes of `Material`.
inline constexpr int KW_STAHLBETON = 0;
inline constexpr int KW_MAUERWERK = 1;
// Codes of `Norm`: `KellerwandNorm` (standards/norm_codes.h).

// One wall-head load.
struct Wandlast {
  char name[KW_WANDLAST_NAME_MAX + 1];
  double H;   // horizontal load, kN/m
  double V;   // vertical load, kN/m
  double M;   // moment, kNm/m
  int art;    // 0 design, 1 separator, 2 "ständig", 3 "veränderlich", 4 "Sonderlast", 5 "Erdbeben"
  int kategorie;  // 0 "A/B", 1 "C/D", 2 "E", 3 separator, 4 "S"
};

struct KellerwandLasten {
  int AuflastAnzahl;  // 0..5
  char AuflastName[KW_AUFLAST_MAX][KW_AUFLAST_NAME_MAX + 1];
  int AuflastArt[KW_AUFLAST_MAX];          // 2 "ständig", 3 "veränderlich" (0, 1 design load)
  int AuflastUnbegrenzt[KW_AUFLAST_MAX];   // 1 unbounded away from the wall
  double AuflastTiefe[KW_AUFLAST_MAX];     // depth of the application level, m
  double AuflastAnfang[KW_AUFLAST_MAX];    // near edge from the wall, m
  double AuflastEnde[KW_AUFLAST_MAX];      // far edge from the wall, m; −1 unbounded
  double AuflastWert[KW_AUFLAST_MAX];      // intensity qA, kN/m²
  int WandlastAnzahl;  // 0..10
  ::Wandlast Wandlast[KW_WANDLAST_MAX];
  int OberhalbNN1000;  // "Bauwerk oberhalb NN + 1000 m"
};

struct KellerwandParameter {
  int ErddruckArt;     // earth pressure as 0 design load or 2 permanent load
  int Umlagerung;      // "Erddruck schichtweise" / "umlagern" (DIN 4085, annex B)
  Bodenprofil* Boden;  // the record's own profile
  int Norm;
  StbBemop* Stb;       // owned
  MwBemop* Mw;         // owned
  // In memory only: 1 when the concrete options' α (DIN 1045-1) was given, by the wall's file
  // (which held it) or on the options page; 0 while it is the program's own (the template of a
  // new wall, the default of a file older than the value, a 0 completed by the options check).
  int AlphaGegeben;
};

// Print control, in the order of the print-control sheet.
struct KellerwandDruck {
  int Druck_Allgemein;              // "allgemeine Informationen"
  int Druck_NDP_Liste;              // "NDP-Liste (nur Eurocode)"
  int Druck_Vorschriften;           // "Vorschriften"
  int Druck_Erddruck;               // "Erddruck"
  int Druck_Erddruck_Grafik;        // "als Grafik (Längsschnitt)"
  int Druck_Erddruck_Tabelle;       // "als Tabelle"
  int Druck_Erddruck_Horizontal;    // "horizontaler Erddruck"
  int Druck_Erddruck_Vertikal;      // "vertikaler Erddruck"
  int Druck_Erddruck_Boden;         // "Boden"
  int Druck_Erddruck_Auflast;       // "Auflast"
  int Druck_Erddruck_Wasser;        // "Wasserdruck"
  int Druck_Erddruck_Ausfuehrlich;  // "ausführlich"
  int Druck_Lasten;                 // "Lastzusammenstellung"
  int Druck_Lasten_Grafik;
  int Druck_Lasten_Tabelle;
  int Druck_Lasten_Horizontal;
  int Druck_Lasten_Vertikal;
  int Druck_Lagergroessen;                // "Lagergrößen"
  int Druck_Situation_Staendig;           // "ständig und vorübergehend"
  int Druck_Situation_Aussergewoehnlich;  // "außergewöhnlich"
  int Druck_Situation_Erdbeben;           // "Erdbeben"
  int Druck_Bemessungsgroessen;           // "Bemessungsgrößen"
  int Druck_Bemessungsgroessen_Grafik;
  int Druck_Bemessungsgroessen_Tabelle;
  int Druck_Nachweise;  // "Nachweise"
  int Druck_Nachweise_Grafik;
  int Druck_Nachweise_Tabelle;
  int Druck_Biegebemessung;      // "Biegebemessung"
  int Druck_Schubbemessung;      // "Schubbemessung"
  int Druck_Rissnachweis;        // "Rissnachweis"
  int Druck_Spannungsnachweis;   // "Spannungsnachweis"
  int Druck_Riss_Zwang;          // "Mindestbewehrung (Zwang)"
  int Druck_Riss_Last;           // "Begrenzung der Rissbreite (Last)"
  int Druck_Spannung_Bewehrung;  // "für die Bewehrung"
  int Druck_Spannung_Beton;      // "für den Beton"
  int Druck_Mw_Druck;            // "Druckbeanspruchung"
  int Druck_Mw_Biegezug;         // masonry flag without a box in the sheet
  int Druck_Mw_Schub;            // "Schubbeanspruchung"
  int Druck_Mw_Knicken;          // "Knicksicherheitsnachweis"
  int Druck_Mw_Grenzlast;        // "Grenzlastnachweis für Kellerwände"
  int Druck_Mw_Exzentrizitaet;   // "Exzentrizitäten"
  int Druck_Wandkopf;            // "am Wandkopf"
  int Druck_Wandfuss;            // "am Wandfuß"
  int Druck_Wandmitte;           // "in Wandmitte"
  int Druck_Bei_Z;               // "bei z = "
  int Druck_Fazit;               // "Zusammenfassung (Fazit)"
  double Druck_Z;                // depth of the extra check point, m below ground level
};

struct Kellerwand {
  // Geometry and supports
  double Wandhoehe;          // m
  double Wanddicke;          // cm
  double Mauerwerksfaktor;   // handed unchanged to the masonry checks
  double Freihoehe;          // height above the backfill, m
  double Knicklaenge;        // m
  double Wasserspiegel;      // water level z_w, m
  double Zwischenschicht;    // depth of a load-bearing intermediate layer, m; 0 none
  double VerblenderHoehe;    // m
  double VerblenderDicke;    // cm
  double Wichte;             // kN/m³; 0 = own weight not applied
  double FederKopf;          // MNm; −1 rigid
  double FederFuss;          // MNm; −1 rigid
  double EinspanngradKopf;   // %
  double EinspanngradFuss;   // %
  double OptimierungWert1;
  double OptimierungWert2;
  double RingbalkenKote;     // m, 0..Wandhoehe; 0 none
  double RingbalkenWert;     // derived by Check_Kellerwand
  double RingbalkenFeder;    // MN/m
  int Lagerungsart;          // 0 springs, 1 restraint degrees
  int Zweiseitig;            // 1 supported at head and foot, 0 cantilever
  int Material;              // KW_STAHLBETON or KW_MAUERWERK
  int EigengewichtArt;       // own weight as 0 design load or 2 permanent load
  // Soil
  ::Bodenprofil Bodenprofil;
  ErddruckParameter ErddruckParam;
  int Grundwasser;
  int Schichtanzahl;         // 0..2
  int Boeschung;
  int TeileinspannungOptimieren;
  // Loads, design parameters, print control, computed block
  KellerwandLasten Lasten;
  KellerwandParameter Parameter;
  KellerwandDruck Druck;
  KellerwandErgebnisse Ergebnisse;
  // Where the soil block's values stand in the input file the wall was read from (owned; null
  // none: a new wall, or one not read from a file), wall/input_places.h.
  KellerwandEingabeorte* Eingabeorte;
};

// The one wall of the process.
extern Kellerwand& Kellerwand_Data;

// Check set-up of the wall: the design-check codes and, beside them, a copy of the first three
// check-kind switches (the result flags that Check_Kellerwand clears).
struct KellerwandCheckCodes {
  int code[3];
  int aktiv[3];
};
extern KellerwandCheckCodes& Kellerwand_Check_Codes;

// Every field at its default; the option records are created when the pointers are null.
// Returns Check_Kellerwand (0 ok, 1 bad data).
int Init_Kellerwand(Kellerwand* wall);
// 0 the data can be calculated, 1 bad data; derives and corrects values on the way. A backfill
// lower than KW_MINDEST_ANSCHUETTHOEHE is no backfill: the wall is computed without soil.
int Check_Kellerwand(Kellerwand* wall);
// The normalisation of one soil layer's earth-pressure coefficients that Check_Kellerwand applies
// to every layer on the wall (after the tests that refuse a layer; this refuses nothing): a
// negative K_gh makes K_gh, K_0h and K_ch computed (-1, none given); a K_gh above 1 becomes 1 and
// K_0h with it; otherwise a K_0h computed beside a given K_gh takes DIN 4085's coefficient at rest
// of the layer on level ground, a K_0h above 1 becomes 1 and one below K_gh is raised to K_gh; a
// K_ch above 1 becomes 1; a δa/φ' above 1 becomes 1 (|δa| ≤ φ'). A horizontal coefficient above 1
// would press harder than the vertical stress, more than DIN 4085's pressure at rest (K_0 = 1 −
// sin φ', below 1) ever does, and the pressure at rest is never below the active one (the active
// state is reached as the wall yields from the state at rest): K_agh ≤ K_0h ≤ 1. K_ch limited to 1
// takes less relief by cohesion than a larger one, on the safe side.
void Normalise_Schicht_Beiwerte(const Kellerwand* wall, Bodenschicht* schicht);
inline constexpr double KW_MINDEST_ANSCHUETTHOEHE = 0.1;  // m
// A masonry wall's ring beam less than this below the head, or below the thinner upper wall, or
// beside that wall, is no support of the wall: the data check sets its spring to 0. m.
inline constexpr double KW_RING_ABSTAND = 0.1;
// A ring beam is given when its level (m above the foot) and its spring (MN/m) are both above
// this; either at 0 (or below this) is none.
inline constexpr double KW_RING_GEGEBEN = 0.01;
// Whether a ring beam of level `kote` and spring `feder` is given: the one test of "is there a
// ring beam", of the input (the run's switch, the report's reason why the model leaves one out)
// and of the record after its check. A ring beam given is judged further, each rule with a
// threshold of its own for its own reason:
//  - the record's check (`Check_Verblender_Ringbalken`) drops one beside the thinner upper wall
//    or less than KW_RING_ABSTAND below it or below the head (its spring 0): so close to the
//    slab that holds the head it adds no support of its own;
//  - the beam (`Wall_Beam_Holds_Ring`) leaves out one within one element of an end of the lower
//    wall (the foot, the head or the upper wall's foot): the beam sets a support at a node of its
//    own, and one that close would have no element of the wall between it and the end's support;
//  - a concrete wall is computed without a ring beam.
// What is left is in the beam model (`Kellerwand_Ring_Im_Modell`): the run records the rule that
// left a given one out (`KellerwandHerleitung::ring_ausgelassen`).
inline bool Ringbalken_Gegeben(double kote, double feder) { return kote > KW_RING_GEGEBEN && feder > KW_RING_GEGEBEN; }
// The decimals the input file keeps of a length (its " %lf").
inline constexpr int KW_DATEI_STELLEN = 6;
// The backfill height h − a as the soil rule compares it: at the decimals the file keeps of h and
// a, so that a backfill of 0.10 m is 0.10 m however the two lengths fall in binary (3.30 − 3.20
// gives 0.0999999999999996 in doubles, 0.100000 here).
inline double Kellerwand_Anschuetthoehe(const Kellerwand& w) {
  return Round_To_Decimals(w.Wandhoehe - w.Freihoehe, KW_DATEI_STELLEN);
}
// Whether a backfill of the height hc (as `Kellerwand_Anschuetthoehe` gives it) is one: at least
// KW_MINDEST_ANSCHUETTHOEHE.
inline bool Anschuettung_Genuegt(double hc) { return hc >= KW_MINDEST_ANSCHUETTHOEHE; }
// The soil layers enter the calculation: layers given and a backfill (h − a) of at least
// KW_MINDEST_ANSCHUETTHOEHE. The one rule for the record's check, the check-point depths and
// the depth offset of the earth-pressure parameters (so that every depth of the report counts
// from the ground when there is soil, and from the wall head when there is none).
inline bool Boden_In_Rechnung(const Kellerwand& w) {
  return w.Schichtanzahl > 0 && Anschuettung_Genuegt(Kellerwand_Anschuetthoehe(w));
}
// Soil in use in the record as it stands, for the report and the steps of the run after the
// record's check: the run's decision (`KellerwandHerleitung::boden`) once it has made it, else
// the layers entered (a wall not computed, or refused before: shown as entered); a profile with
// its layers in either case. The record's check drops the layers of a wall without soil
// (`Schichtanzahl` 0), but that count is the layers in use, not the decision: read this.
inline bool Kellerwand_Mit_Boden(const Kellerwand& w) {
  const int entschieden = w.Ergebnisse.herleitung.boden;
  const bool boden = entschieden >= 0 ? entschieden != 0 : w.Schichtanzahl > 0;
  return boden && w.Bodenprofil.n_schichten > 0 && w.Bodenprofil.schichten != nullptr;
}

// The thinner upper wall above a masonry facing ("Verblender"): the wall is d_v thick from the
// head down to the step, h − facing height below the head, and d thick below. The facing and the
// upper wall are each longer than this (m) at least (`Kellerwand_Verblender_Mindestlaenge`); the
// input check refuses a facing entered that makes no upper wall (`Check_Kellerwand_Eingabe`), so
// that no wall is computed thicker than entered.
inline constexpr double KW_VERBLENDER_GEGEBEN = 0.01;
// The thinnest upper wall the beam of the calculation carries, cm: d_v at least 1 cm and at least
// d/20. Its bending stiffness goes with d_v³ beside the wall's d³, and the beam's equations lose
// their digits with the ratio. Whole runs over the walls the input admits (up to 19.5 m high and
// 200 cm thick, every support, every facing height): at d/20 the support reactions balance the
// loads to 0.003 kN/m; from about d/30 down they no longer do so to the printed hundredths (19.5 m
// high, 150 cm thick, d_v = 4.5 cm: 0.015 kN/m off); thinner still the system turns singular (200
// cm thick, d_v = 1.5 cm; 30 cm thick, d_v = 0.2 cm) and the design values contradict the
// reactions (30 cm thick, d_v = 0.05 cm: the head's largest shear 1.26 kN/m below its reaction's).
inline constexpr double KW_OBERWAND_MINDESTDICKE = 1.0;
inline constexpr double KW_OBERWAND_DICKENTEILER = 20.0;
// The thinnest upper wall of a wall d thick (cm): `KW_OBERWAND_MINDESTDICKE`, or d/20 above it.
inline double Kellerwand_Oberwand_Mindestdicke(double d) {
  const double anteil = d / KW_OBERWAND_DICKENTEILER;
  return anteil > KW_OBERWAND_MINDESTDICKE ? anteil : KW_OBERWAND_MINDESTDICKE;
}
// Whether a thickness d_v (cm) reaches that of a wall d thick, to the rounding of the two values.
inline bool Oberwand_Dick_Genug(double d, double dicke) {
  return dicke >= Kellerwand_Oberwand_Mindestdicke(d) - 1e-9;
}
// Lengths of the facing, m, that read 0.000 at the three decimals of the main sheet and page 1:
// a facing height at or below it is none (the sheet then offers no thickness, the record's check
// drops it); a facing whose top lies within it of the wall head reaches the head ("h_v = 0.000
// m"): the wall has no thinner upper wall.
inline constexpr double KW_VERBLENDER_HOEHE_NULL = 0.0005;
// A thickness d_v below this is none (cm): the record's check drops it.
inline constexpr double KW_VERBLENDER_DICKE_NULL = 0.001;
// The shortest part of a stepped wall of height h, m: the facing below the step and the upper wall
// above it each longer than KW_VERBLENDER_GEGEBEN and than a thousandth of the wall's height, the
// distance within which the beam of the calculation joins two of its nodes into one (a part that
// short would be no element of its own).
inline double Kellerwand_Verblender_Mindestlaenge(double h) { return h * 0.001 > KW_VERBLENDER_GEGEBEN ? h * 0.001 : KW_VERBLENDER_GEGEBEN; }
// Whether a wall of height h and thickness d (cm) has a facing of height `hoehe` (m) with an upper
// wall `dicke` thick (cm) above it, as entered: d_v at least `Kellerwand_Oberwand_Mindestdicke`,
// the facing and the upper wall above it each longer than `Kellerwand_Verblender_Mindestlaenge`
// (the upper wall at the decimals the input file keeps). The input check admits such a facing
// (`Check_Kellerwand_Eingabe`), and page 1 and its sketch show it as entered (through
// `Kellerwand_Verblender`), an upper wall as thick as the wall included.
inline bool Verblender_Gegeben(double h, double d, double hoehe, double dicke) {
  const double kuerzeste = Kellerwand_Verblender_Mindestlaenge(h);
  return Oberwand_Dick_Genug(d, dicke) && hoehe > kuerzeste &&
         Round_To_Decimals(h - hoehe, KW_DATEI_STELLEN) > kuerzeste;
}
// Whether an upper wall `dicke` thick (cm) is thinner than the wall d thick, at the decimals the
// input file keeps of both (a d_v typed as d, or read back from the file as d, is as thick).
inline bool Oberwand_Duenner(double d, double dicke) {
  return Round_To_Decimals(dicke, KW_DATEI_STELLEN) < Round_To_Decimals(d, KW_DATEI_STELLEN);
}
// Whether that wall has a thinner upper wall: a facing given (`Verblender_Gegeben`) with an upper
// wall thinner than the wall (`Oberwand_Duenner`). An upper wall as thick as the wall leaves a
// wall of one thickness: computed, checked and printed in its results as the same wall without a
// facing. The one test of "is there a thinner upper wall": the record's check, the run, the check
// points, the results and the load summary ask it (through `Kellerwand_Oberwand`).
inline bool Oberwand_Gegeben(double h, double d, double hoehe, double dicke) {
  return Verblender_Gegeben(h, d, hoehe, dicke) && Oberwand_Duenner(d, dicke);
}
// A masonry wall with a facing as entered (`Verblender_Gegeben`), as the record holds it: what page
// 1 and its sketch show.
inline bool Kellerwand_Verblender(const Kellerwand& w) {
  return w.Material == KW_MAUERWERK &&
         Verblender_Gegeben(w.Wandhoehe, w.Wanddicke, w.VerblenderHoehe, w.VerblenderDicke);
}
// A masonry wall with a thinner upper wall (`Oberwand_Gegeben`), as the record holds it.
inline bool Kellerwand_Oberwand(const Kellerwand& w) {
  return Kellerwand_Verblender(w) && Oberwand_Duenner(w.Wanddicke, w.VerblenderDicke);
}
// The depth of the facing's step below the wall head, m: the upper wall's length h − facing
// height; 0 for a wall without a thinner upper wall (`Kellerwand_Oberwand`).
inline double Kellerwand_Stufentiefe(const Kellerwand& w) {
  return Kellerwand_Oberwand(w) ? w.Wandhoehe - w.VerblenderHoehe : 0.0;
}
// The same depth of a facing as entered (`Kellerwand_Verblender`), as page 1 and its sketch show
// it; 0 without one.
inline double Kellerwand_Verblender_Stufentiefe(const Kellerwand& w) {
  return Kellerwand_Verblender(w) ? w.Wandhoehe - w.VerblenderHoehe : 0.0;
}
// Whether a surcharge whose level lies `tiefe` m below the ground is a load in the ground, not one
// on it: at least 5 mm deep, the least depth that prints as a depth (0.01 m, halves up,
// `Gedruckte_Tiefe`). The one test the calculation (the surcharge's earth pressure begins at its
// level) and page 1 (the level's line) ask, so that the line stands beside the tables that print it.
inline constexpr double KW_AUFLAST_IM_BODEN = 0.005;
inline bool Auflast_Im_Boden(double tiefe) { return tiefe >= KW_AUFLAST_IM_BODEN; }
// The thickness of the upper wall, cm: d_v, or d for a wall without an upper wall.
inline double Kellerwand_Dicke_Oben(const Kellerwand& w) {
  return Kellerwand_Oberwand(w) ? w.VerblenderDicke : w.Wanddicke;
}

// A masonry wall with a ring beam given (`Ringbalken_Gegeben`), as the record holds it.
inline bool Kellerwand_Ringbalken(const Kellerwand& w) {
  return w.Material == KW_MAUERWERK && Ringbalken_Gegeben(w.RingbalkenKote, w.RingbalkenFeder);
}
// The ring beam of the run's beam model (the support C of the report): given, and left out by
// no rule of the run.
inline bool Kellerwand_Ring_Im_Modell(const Kellerwand& w) {
  return Kellerwand_Ringbalken(w) && w.Ergebnisse.herleitung.ring_ausgelassen == KW_RING_IM_MODELL;
}

// Buckling-length factor β = l0/h of a reinforced-concrete wall from its supports: a
// cantilever (rigid foot, free head) 2.0; a wall held at head and foot from the restraint
// degrees ε (%) of its ends, both pinned 1.0, pinned and clamped 0.7, both clamped 0.5, partial
// restraint by EN 1992-1-1, 5.8.3.2 (3) (braced member):
//   β = 0.5 · √((1 + k1/(0.45 + k1)) · (1 + k2/(0.45 + k2))),
// k = EI/(C·h) the relative flexibility of an end with the rotational spring C of its degree
// (Degree_To_Spring, wall_end_stiffness.h: k = (100 − ε)/(ε · c), c = 4 with the other end rigid,
// else 3).
double Knicklaengenbeiwert_Stahlbeton(int zweiseitig, double grad_kopf, double grad_fuss);
// Effective-height factor ρ = h_ef/h of a masonry wall from its supports, the bound of the
// masonry rule that holds whatever the loads: a freestanding wall 2.0 (the masonry checks' rule
// of DIN 1053-100 for freestanding walls, h_ef = 2h·√((1 + 2·N_o/N_u)/3) ≤ 2h), a wall held at
// head and foot 1.0 (ρ2 = 1.0, EN 1996-1-1,
// 5.5.1.2 (10); the 0.75 of a slab bearing depends on the eccentricity and is the user's to give).
double Knicklaengenbeiwert_Mauerwerk(int zweiseitig);
// The buckling length l0 = β·h that the wall's supports give by its material's rule (mm rounded).
double Kellerwand_Knicklaenge_Der_Lagerung(int material, double hoehe, int zweiseitig, double grad_kopf,
                                            double grad_fuss);
// The slope of the backfill as the earth pressure takes it, degrees: β = arctan(h/l) of the
// first slope segment (rise h over the horizontal length l; 90° for l = 0 and a rise); 0 when
// the wall has no slope.
double Kellerwand_Boeschungswinkel(const Kellerwand* wall);
// The wall thickness d, typed in cm, as the calculation and the report take it: in m, and in mm
// for the fire tables.
double Kellerwand_Dicke_m(const Kellerwand* wall);
double Kellerwand_Dicke_mm(const Kellerwand* wall);
// I = d³/12 of one metre of wall, m⁴/m.
double Kellerwand_Traegheitsmoment(const Kellerwand* wall);
// Modulus of the wall material from the design options, MN/m²: concrete the EN 1992-1-1 value
// under Eurocode, else the DIN 1045-1 value; masonry the masonry value. 0 without options.
double Kellerwand_E_Modul(const Kellerwand* wall);
// The masonry standard of the wall's standard choice (codes of `MwBemop_Norm`): EN 1996-1-1
// under Eurocode, DIN 1053-100 otherwise.
int Kellerwand_Mw_Norm(const Kellerwand& wall);
// Puts the wall's masonry standard in force (the standard the masonry options follow and the
// rules of the masonry material functions) and adapts the masonry options to it, as reading the
// input file does: after a switch of the standard the record holds the options that the same
// input saved and opened again holds, and the calculation, the report and the save see them.
void Follow_Kellerwand_Norm(Kellerwand* wall);

// Drawing scale of the wall sketch (Calc_Drawing_Scale under the wall module's name).
double Get_Sketch_Scale(double width, double height, double available_width,
                        double available_height, int exact);

// Releases the owned blocks (profile, option records, computed block) and zeroes the record,
// the check set-up with it (tests, end of process).
void Reset_Kellerwand(Kellerwand* wall);
