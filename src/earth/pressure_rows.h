// Pressure rows: one row `ErddruckBand` per depth band of an earth- or water-pressure
// distribution, with the band's limits, ordinates at top and bottom (linear between), the
// coefficients and angles that produced them, the depth of its resultant and the citation
// texts of its coefficients. An array of rows is a distribution, ordered by depth.
//
// Depths in m (growing downwards), ordinates in kN/m², angles in degrees, forces in kN/m.
// Pairs [0] = top, [1] = bottom. A row owns its ten citation texts (heap copies, C allocator),
// freed only by Copy_ErddruckBand (target side) and Free_ErddruckBand_Texte.
#pragma once

#include <cstdint>

struct ErddruckBand {
  int32_t schicht;              // index of the soil layer of the band; -1 none
  double bezugslaenge;          // length last rescaled to, m; -1 never
  double z_oben, z_unten;       // depths of top and bottom, m
  double sigma_eff[2];          // pair A: effective vertical stress σ′ or load ordinate q
  double sigma[2];              // pair B: total vertical stress σ or again q
  double horizontal_last[2];    // pair C: ordinate of a horizontal surcharge load
  double c_eff;                 // value D: effective cohesion c′, kN/m²
  double alpha;                 // wall inclination α of the layer
  double delta;                 // inclination δ of the earth pressure to the wall normal
  double delta0;                // inclination δ0 of the at-rest pressure
  double theta;                 // sliding angle ϑ
  double Kgh_cal;               // soil weight, mixed active / at rest
  double Kagh;                  // soil weight of the side; citation text 1
  double K0gh;                  // soil weight at rest; citation text 2
  double Kgh_min;               // minimum earth pressure; -1 none
  double Kch;                   // cohesion; citation text 5
  double Kph_cal;               // vertical surcharge, mixed
  double Kaph;                  // vertical surcharge of the side; citation text 1
  double K0ph;                  // vertical surcharge at rest; citation text 2
  double KHh_cal;               // horizontal load, mixed
  double KaHh, K0Hh;            // horizontal load of the side and at rest; texts 3 and 4
  double f_beta;                // slope factor f_β
  double z_angriff;             // depth of the resultant of e_h, m
  int32_t mindest;              // non-zero: the minimum earth pressure governs
  double e_c[2];                // pair E: cohesion share of e_h
  double e_ph[2], e_pv[2];      // pairs F, G: e_h and e_v of a vertical surcharge
  double e_Hh[2], e_Hv[2];      // pairs H, I: e_h and e_v of a horizontal load
  double e_seite[2];            // pair J: part of e_h from the side's coefficient
  double e_ruhe[2];             // pair K: part of e_h from the at-rest coefficient
  double e_h[2];                // horizontal ordinates: the loads on the wall
  double e_v[2];                // vertical ordinates
  double e_w[2];                // pair M: water pressure, or a horizontal part added by the merge
  double e_L[2];                // pair L: vertical part added by the merge
  double f1[2], f2[2];          // load-value factors at top and bottom
  double wert56, wert57;        // load-value terms of the producers
  double q_bezug;               // surcharge q whose ordinates a trial wedge or a wedge factor made:
                                // the table prints K = e/q at each depth; 0 none
  // A band whose ordinates are not given (a component's empty marker): why it has none, written
  // beside it in a diagram (the report font's bytes, at most 23), or empty.
  char leer_text[24];
  char* zitat_gleichung[5];     // owned equation texts (null = none)
  char* zitat_quelle[5];        // owned source texts, same order
};

// n rows to the new-row values (texts null, not freed); nothing for n < 1.
void Init_ErddruckBand(int n, ErddruckBand* baender);
// Copies every field; the target's texts are freed first and replaced by copies.
void Copy_ErddruckBand(ErddruckBand* ziel, const ErddruckBand* quelle);
void Free_ErddruckBand_Texte(ErddruckBand* band);
// Frees the texts of n rows and the array itself; nulls the pointer.
void Free_ErddruckBaender(int n, ErddruckBand** baender);

// Grows *baender to a + n rows and appends copies of the n source rows; returns a + n.
int Append_ErddruckBaender(int a, ErddruckBand** baender, int n, const ErddruckBand* quelle);
// The same, each appended row scaled by x unless x − 1 rounds to 0 at 3 decimals.
int Append_ErddruckBaender_Skaliert(int a, ErddruckBand** baender, int n,
                                    const ErddruckBand* quelle, double x);
// Multiplies pairs A and B, value D, pairs E to L and the surcharge q of the row by x; returns it.
ErddruckBand* Scale_ErddruckBand(ErddruckBand* band, double x);
// Rescales every row to the reference length L (cap c when it rounds above 0).
void Scale_ErddruckBaender(int n, ErddruckBand* baender, double L, double c);

// Depth of the resultant of the row's e_h trapezoid, m.
double Calc_Angriffspunkt(const ErddruckBand* band);
// Sum of the e_h forces of the rows lying within [a, b], kN/m.
double Calc_Horizontalkraft(int n, const ErddruckBand* baender, double a, double b);
// Forces of a distribution: E_h with its depth, E_v with its lever (horizontal distance from
// the wall foot along the inclined back face, m). Null outputs are skipped.
void Calc_Erddruckkraefte(double* E_h, double* E_v, double* hebel_v, double* z_h, int n,
                          const ErddruckBand* baender);
// Water-pressure force (pair M) and its depth.
void Calc_Wasserdruckkraft(double* E_w, double* z_w, int n, const ErddruckBand* baender);
double Get_Erddruckkraft_Horizontal(int n, const ErddruckBand* baender);
double Get_Erddruckkraft_Vertikal(int n, const ErddruckBand* baender);
