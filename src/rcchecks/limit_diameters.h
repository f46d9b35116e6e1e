// Limit diameters of crack control without direct calculation: the permissible bar diameter of
// a reinforcement layer from its steel stress and the permitted crack width (forward, load
// cracks), and the permissible steel stress of a given bar diameter (inverse, minimum
// reinforcement). Standard variants as `Get_Riss_Variante` (check_standard.h): 0 DIN 1045 (7.88),
// 1 DIN 1045-1, 3 ÖNORM B 4700, 4 EN 1992-1-1 with the recommended values or the German annex.
//
// Units: σs, Es, fct,eff in MN/m²; wk in mm (the tables use w = 100 wk); diameters in mm;
// areas in cm², lengths in cm.
#pragma once

// Code of a value outside the tables (written by the caller into the reinforcement slot).
inline constexpr double RISS_CODE_TABELLE = -6.0;

// EN 1992-1-1, Table 7.2N: φs* (mm) by w = 100 wk (rows 40, 30, 20, 10) and σs (columns 450 …
// 30); 0 = no value.
inline constexpr int GRENZ_EC2_ZEILEN = 4;
inline constexpr int GRENZ_EC2_SPALTEN = 12;
inline constexpr double Grenzdurchmesser_EC2_w[GRENZ_EC2_ZEILEN] = {40, 30, 20, 10};
inline constexpr double Grenzdurchmesser_EC2_sigma[GRENZ_EC2_SPALTEN] = {450, 400, 360, 320, 280, 240,
                                                                        200, 160, 120, 90,  60,  30};
inline constexpr double Grenzdurchmesser_EC2[GRENZ_EC2_ZEILEN][GRENZ_EC2_SPALTEN] = {
    {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
    {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
    {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
    {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40},
};

// ÖNORM B 4700 limit diameters (mm) for wk 0.15 and 0.30 mm: rows by the reinforcement parameter
// r (0.25 … 2.5), columns by σs (380 … 180, 0).
inline constexpr int GRENZ_OE_ZEILEN = 6;
inline constexpr int GRENZ_OE_SPALTEN = 8;
inline constexpr double Grenzdurchmesser_Oenorm_r[GRENZ_OE_ZEILEN] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5};
inline constexpr double Grenzdurchmesser_Oenorm_sigma[GRENZ_OE_SPALTEN] = {380, 340, 300, 260, 240, 220, 180, 0};
inline constexpr double Grenzdurchmesser_Oenorm_015[GRENZ_OE_ZEILEN][GRENZ_OE_SPALTEN] = {
    {0, 0, 3, 4, 5, 6, 8, 8},     {0, 0, 3, 5, 7, 9, 14, 14},   {0, 0, 3, 5, 7, 9, 16, 16},
    {0, 0, 3, 6, 8, 11, 18, 18},  {0, 0, 4, 8, 10, 13, 22, 22}, {0, 0, 5, 10, 13, 16, 26, 26},
};
inline constexpr double Grenzdurchmesser_Oenorm_030[GRENZ_OE_ZEILEN][GRENZ_OE_SPALTEN] = {
    {6, 7, 8, 10, 12, 14, 16, 16},     {7, 8, 12, 16, 20, 26, 34, 34},    {10, 12, 16, 20, 24, 28, 42, 42},
    {14, 16, 22, 28, 32, 36, 50, 50},  {18, 22, 28, 36, 40, 48, 64, 64},  {22, 28, 36, 44, 50, 56, 64, 64},
};

// DIN 1045 (7.88), Tables 14 and 15: limit diameter (mm) and permissible bar spacing (cm) by the
// row of the environment class and σs (500 … 160).
inline constexpr int GRENZ_DIN_ZEILEN = 4;
inline constexpr int GRENZ_DIN_SPALTEN = 8;
inline constexpr double Grenzdurchmesser_DIN1045_sigma[GRENZ_DIN_SPALTEN] = {500, 450, 400, 350, 280, 240, 200, 160};
inline constexpr double Grenzdurchmesser_DIN1045[GRENZ_DIN_ZEILEN][GRENZ_DIN_SPALTEN] = {
    {6, 8, 10, 16, 25, 28, 36, 36.01},
    {0, 3, 5, 8, 12, 16, 20, 28},
    {0, 0, 4, 5, 8, 12, 16, 25},
    {0, 0, 0, 3, 5, 8, 12, 16},
};
inline constexpr double Stababstand_DIN1045[GRENZ_DIN_ZEILEN][GRENZ_DIN_SPALTEN] = {
    {0, 0, 0, 15, 20, 25, 25, 25.01},
    {0, 0, 0, 7, 10, 15, 20, 25},
    {0, 0, 0, 0, 5, 10, 15, 20},
    {0, 0, 0, 0, 0, 5, 10, 15},
};

// Table row of DIN 1045 (7.88) of an environment row: 0 → 0; 1 to 3 → 1; 4 → 2; 5 and more → 3.
int Get_DIN1045_Tabellenzeile(int umwelt);

// φs* of EN 1992-1-1 Table 7.2N for w = 100 wk and σs. Returns 0 with *phi; 1 with the raising
// factor *faktor (σs above 450, or a corner of the interpolation without a table value).
// Below the stress σR at which a row reaches its largest diameter φR (the columns below repeat
// it) the row is continued by the relation the table is built on, φs* = φR (σR/σs)² (EN 1992-1-1
// 7.3.4 under the table's assumptions: φs* ∝ wk/σs²); *fortgesetzt (optional) says whether
// that continuation was used.
int Get_Grenzdurchmesser_EC2(double w, double sigma_s, double* phi, double* faktor, bool* fortgesetzt = nullptr);

// The point of Table 7.2N from which the row of w = 100 wk is continued beyond its largest
// diameter: *phi_R at the stress *sigma_R (the row of 0.3 mm: 40 mm at 120 N/mm²). False when w
// lies between two rows: each row is then continued from its own point and the two results are
// interpolated in w.
bool Get_Grenzdurchmesser_EC2_Fortsetzung(double w, double* sigma_R, double* phi_R);

// Inputs of the forward rule for one layer.
struct GrenzdurchmesserLage {
  int variante;     // 0, 1, 3, 4
  int na_de;        // variant 4: German annex
  double sigma_s;   // steel stress in the crack
  double wk;        // permitted crack width, mm
  double As;        // reinforcement of the layer, cm²
  double Ac_eff;    // effective tension area of the layer, cm²
  double d;         // axis distance of the layer from its edge, cm
  double b;         // width at the layer, cm
  double h;         // depth of the section, cm
  double A;         // gross area, cm²
  double Es;
  double fct_eff;
  double kt;        // duration factor 0.4 / 0.6 / user
  double kzt0;      // factor on fctm of the load case
  double fyd;       // variant 0: design strength of the layer's steel
  int umwelt;       // variant 0: environment row
  double ds;        // the layer's bar diameter, mm (variant 0: code −6 below 160 MN/m²)
  // Variant 4, recommended: the modification of EN 1992-1-1 7.3.3 (2).
  int zug;          // 1: the whole section in tension (7.7N), else bending (7.6N)
  double kc;        // 7.3.2 (2), bending 0.4 (pure bending) … 1.0
  double hcr;       // depth of the tension zone just before cracking, cm
  int kreis;        // variant 0: circle or ring (κ from the radius)
  double radius;    // variant 0 circle: radius r, cm
};

// Result of the forward rule: 0 with the permissible diameter *phi (1 … 60 mm; variant 0 also
// the permissible bar spacing *abstand, cm; the limited steel stress in *sigma_s); 1 with a
// factor *faktor ≥ 1.001 by which the layer's reinforcement is to be raised; −6 outside the
// tables. A layer with σs or Ac,eff below 0.001 gets φ = 0 (0, no criterion).
// *fortgesetzt (optional): Table 7.2N was continued beyond its largest diameter (see
// `Get_Grenzdurchmesser_EC2`).
int Calc_Grenzdurchmesser(const GrenzdurchmesserLage* lage, double* phi, double* faktor, double* abstand,
                          double* sigma_s, bool* fortgesetzt = nullptr);

// Inverse rule: the permissible steel stress of the modified diameter φ* (mm; the caller has
// applied the fct,eff and section factors of its variant) for the permitted crack width wk (mm):
// variant 1 √(18 Es wk/φ*) (DIN 1045-1); variant 4 with the German annex √(0.174 Es w/φ*)
// (DIN EN 1992-1-1/NA, Table 7.2DE); variant 4 recommended: Table 7.2N inverted, beyond a row's
// largest diameter φR (at σR) σs = σR √(φR/φ*) (the continuation of `Get_Grenzdurchmesser_EC2`;
// *fortgesetzt, optional, says whether it was used): a stress for every φ*, never above the
// table's stress of its largest diameter; variant 0: Table 14 of DIN 1045 (7.88) in the row of
// the environment row. RISS_CODE_TABELLE outside the tables (variant 0) and for φ* or wk of 0.
double Calc_Grenzspannung(int variante, int na_de, double phi_stern, double wk, double Es, int umwelt,
                          bool* fortgesetzt = nullptr);
