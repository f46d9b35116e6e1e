// Tabulated fire design of members: the minimum width (thickness) and axis distance per
// fire-resistance class of EN 1992-1-2 (Tables 5.2a, 5.4, 5.8, 5.9) and DIN 4102-4 (Tables 31,
// 35, 36 and slabs), the highest class a section reaches, the largest load level in fire for a
// wanted class, and the closed formula (5.7) of EN 1992-1-2, 5.3.2 for columns.
//
// Lengths in mm unless said; the load level is μfi (Eurocode tables) or α1 (DIN tables).
#pragma once

// Member table codes.
enum BrandTabelle {
  BRAND_STUETZE_DIN = 31,  // variant flag set: DIN 4102-4 Table 31; clear: R classes in l0,fi
  BRAND_WAND_DIN_35 = 35,
  BRAND_WAND_DIN_36 = 36,
  BRAND_STUETZE_FORMEL = 57,
  BRAND_PLATTE_58 = 58,
  BRAND_PLATTE_59 = 59,
  BRAND_STUETZE_521 = 521,
  BRAND_STUETZE_522 = 522,
  BRAND_WAND_541 = 541,
  BRAND_WAND_542 = 542,
  BRAND_PLATTE_DIN = 912,
};

inline constexpr int BRAND_KLASSEN = 6;  // 30, 60, 90, 120, 180, 240 min
inline constexpr double Brand_Dauer[BRAND_KLASSEN] = {30, 60, 90, 120, 180, 240};

// Width and axis distance of a class that is not offered (no section reaches it).
inline constexpr double BRAND_NICHT_ANGEBOTEN = 1000.0;

// The first `anzahl` classes of the table: minimum width b[k] and axis distance a[k] (mm).
// shape: 0 rectangular, 1 circular, 2 without load level and effective length. 0 on success,
// 1 for a code without a table or an input outside the table's range.
int Get_Brand_Mindestabmessungen(int variante, int code, int form, double lastniveau, double l0_fi, double As,
                                 double Ac, int staebe, double* b, double* a, int anzahl);

// Highest class index reached (−1 none) by the actual width b and axis distance a (mm); the
// required width and axis distance of that class (of class 0 when none) rounded to whole mm;
// the class text ("---" when none) into `text` (at least 8 bytes) when given. A section at a
// tabulated width or axis distance reaches that class.
int Get_Feuerwiderstandsklasse(int variante, int code, double lastniveau, int form, double l0_fi, double As,
                               double Ac, int staebe, double b, double a, double* b_erf, double* a_erf, char* text);

// Largest load level at which the wanted class is still reached; −1 when none; 0 for the codes
// 57, 58, 59, 912 and unknown codes.
double Find_Brand_Ausnutzungsgrenze(int variante, int code, int form, double l0_fi, double As, double Ac, int staebe,
                                    double b, double a, int klasse);

// EN 1992-1-2 (5.7): the largest μfi (0.70 down in steps of 0.01) for which the column reaches
// the wanted class; −1 when none. Dimensions and axis distance in cm, As in cm², l0,fi in m,
// strengths in MN/m².
double Calc_Brand_Stuetze_Ausnutzung(int form, double b_cm, double h_cm, double a_cm, double l0_fi, int staebe,
                                     double As, double fyd, double fcd, double alpha_cc, int klasse);

