// Design options, force sets and the two formulas of the wall's design bridge: the option
// buffers of the current check point and their hook, the copy of the wall's options into them,
// the second-order eccentricity of a slender member and the value of a skew reinforcement net.
//
// Units: section dimensions cm, lengths of the member m, forces kN and kNm (per metre of wall).
#pragma once

#include "bemop/stb_bemop.h"
#include "standards/option_buffers.h"

// Host product of the wall program (product variant of the bridge).
inline constexpr int STB_PRODUKT_KELLERWAND = 56;

// The options' values of the section design's two layers: `oben` of the upper layer (the
// record's `Achsabstand_1`), `unten` of the lower one (`Achsabstand_2`). The options record
// keeps four values per kind: for a wall 1 the outer vertical, 2 the outer horizontal, 3 the
// inner vertical and 4 the inner horizontal layer; for any other member 1 top, 3 bottom (2, 4
// left and right). The wall's upper layer is its inner face and its lower layer the outer
// face (a positive M of its force sets stretches the earth side), so the upper layer takes
// value 3 and the lower layer value 1; any other member's upper layer takes 1, its lower 3.
struct StbLagenwerte {
  double oben;
  double unten;
};
// Whether the host product is the wall (the options' values then mean the wall's faces).
bool Ist_Stb_Wand();
// The axis distances (cm) and the base reinforcements (cm² per strip) of the two layers.
StbLagenwerte Get_Lagen_Achsabstaende(const StbBemop& o);
StbLagenwerte Get_Lagen_Grundbewehrung(const StbBemop& o);

// One force set of a check point: [0] N (kN, compression negative), [1] V (kN), [2] M (kNm,
// positive with the bottom face in tension); [3]-[5] are not read in mode 0.
struct Schnittgroessensatz {
  double N;
  double V;
  double M;
  double Weitere[3];
};

// The concrete position record of the wall (`StbEingabe` of the wall).
struct KellerwandStbPosition {
  int Position;         // -1 from the wall
  int u;                // section selector: 1 rectangle, 2 T, 3 I, 4 circle, 5 none
  double Dicke;         // wall thickness (cm)
  double Breite;        // strip width (cm), 100.0
  double Abmessungen[4];  // further dimensions (cm), 0 from the wall
  double l0;            // buckling length (m)
  double Hoehe;         // wall height (m)
  double ea;            // imperfection eccentricity 0.0025 l0 (m)
  StbBemop* Optionen;   // the wall's design options (not owned)
  double As_oben;       // reinforcement given to the checks, upper (inner) face, cm²/m
  double As_unten;      // lower (outer) face
  // Mode 1 (a position with a second reinforcement direction): the areas given to the checks
  // of that direction, upper and lower face (cm²/m); 0 from the wall.
  double Weitere[2];
  double Wert_5;        // a fifth given value
};

// Hands out the two parts of the option buffers; always 1. The int argument is not used.
int Get_Bemessungsoptionen_Puffer(int, int** schalter, float** werte);
// Both parts back to 0 (tests).
void Reset_Bemessungsoptionen_Puffer();

// Design code of the reinforced-concrete design from a check code: 0 DIN 1045 (7.88),
// 2 DIN-Fachbericht 102, 4 Eurocode (also with the EN 1992-2 flag), 21 EN 1992-2, 3 ÖNORM,
// 1 DIN 1045-1.
int Get_Bemessungscode(int pruefcode);

// Clears both parts and copies the position and its options in (mode 0): 0 ok, 1 when the
// options are missing or the section selector is not 1 to 5, else the member copy's result.
int Copy_Bemessungsoptionen_Wand(int modus, int pruefcode, const KellerwandStbPosition* pos);
// Mode 1 (a position-design record of another member kind): clears both parts, writes the
// position (int 3 its first int, int 10 the section selector, 11 the reinforcement layout,
// 12 the design switch; a rectangular strip: float 0 the depth, 1 the width; a T- or
// I-section or a circle as `Copy_Bemessungsoptionen_Wand` lays them out, from float 41 their
// axis distances and areas; floats 10-13 the four axis distances, 14-17 the four given areas,
// 18 the maximum ratio) and copies the options with `Copy_Bemessungsparameter_Position`; 1 when
// the options are missing or the section selector is not 1 to 5.
int Copy_Bemessungsoptionen_Position(int modus, int pruefcode, const KellerwandStbPosition* pos);
// Slots of the two parts that the copies write and the record fillers read directly.
enum BemessungsoptionPlatz : int {
  // The section (cm) by the section selector: rectangle; a position's rectangular strip;
  // T-section; I-section; circle or ring.
  BEMOPT_RECHTECK_BREITE = 0,
  BEMOPT_RECHTECK_DICKE = 1,
  BEMOPT_STREIFEN_DICKE = 0,
  BEMOPT_STREIFEN_BREITE = 1,
  BEMOPT_T_PLATTENBREITE = 0,
  BEMOPT_T_DICKE = 1,
  BEMOPT_T_STEGBREITE = 2,
  BEMOPT_T_PLATTENDICKE = 3,
  BEMOPT_I_OBERGURT_DICKE = 0,
  BEMOPT_I_OBERGURT_BREITE = 1,
  BEMOPT_I_STEGHOEHE = 2,
  BEMOPT_I_STEGBREITE = 3,
  BEMOPT_I_UNTERGURT_DICKE = 4,
  BEMOPT_I_UNTERGURT_BREITE = 5,
  BEMOPT_KREIS_RADIUS = 0,
  BEMOPT_KREIS_INNENRADIUS = 1,
  // A position (mode 1): the four axis distances (cm; a strip: 1 and 2 of the first direction,
  // then 1 and 2 of the second), the four given areas (cm²) and the maximum ratio (%).
  BEMOPT_POSITION_ACHSABSTAND = 10,
  BEMOPT_POSITION_ACHSABSTAND_RICHTUNG2 = 12,
  BEMOPT_POSITION_GRUNDBEW = 14,
  // A position's given area of the second direction, upper face (the lower face follows), cm²:
  // the options' areas for the design, the position's `Weitere` for its checks.
  BEMOPT_POSITION_AS_RICHTUNG2 = 16,
  BEMOPT_POSITION_MAX_BEWGRAD = 18,
  // The wall (mode 0): the member's switches, the four axis distances (cm) and four given areas
  // (cm²) of the options, the maximum ratio (%).
  BEMOPT_QUERBEWEHRUNG = 15,
  BEMOPT_BEMESSEN = 16,
  BEMOPT_BEW_ANORDNUNG = 24,
  BEMOPT_ACHSABSTAND_1 = 41,
  BEMOPT_ACHSABSTAND_2 = 42,
  BEMOPT_GRUNDBEW_1 = 45,
  BEMOPT_MAX_BEWGRAD = 105,
};
// Slots of the int part: the wall's (mode 0) section selector and position's first int, a
// position's (mode 1) first int, section selector, reinforcement layout and design switch.
enum BemessungsoptionIntPlatz : int {
  BEMOPT_INT_QUERSCHNITT = 5,
  BEMOPT_INT_STELLE = 7,
  BEMOPT_POSITION_INT_STELLE = 3,
  BEMOPT_POSITION_INT_QUERSCHNITT = 10,
  BEMOPT_POSITION_INT_BEW_ANORDNUNG = 11,
  BEMOPT_POSITION_INT_BEMESSEN = 12,
};

// Additional eccentricity e2 (m) of the nominal-curvature method (DIN 1045-1, 8.6.5;
// EN 1992-1-1, 5.8.8): K1 = 1 above λ 35, else λ/10 − 2.5; 1/r = 2 εyd / (0.9 d) = εyd /
// (0.45 d); e2 = K1 l0² / c · 1/r with c = 9.6 (DIN, within K1) or π² (Eurocode); the creep
// factor 1 + β φef with β = 0.35 + fck/200 − λ/150 (EN 1992-1-1, 5.8.8.3 (4)) when positive.
double Calc_Zusatzausmitte(int eurocode, int nad, double lambda, double l0, double fck,
                           double phi_ef, double eps_yd, double d);

// Value across the direction `winkel_3` (degrees) of a skew net whose two directions are
// `winkel_1` and `winkel_2`: b when the section runs along direction 2, a along direction 1,
// else the mean (flag 0) or the smaller of the two projections.
void Calc_Richtungswert_Schiefwinklig(double* ergebnis, int flag, double a, double b,
                                      double winkel_1, double winkel_2, double winkel_3);
