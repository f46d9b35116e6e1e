// Concrete grades of the material library and the properties derived from them.
//
// One grade index space for all standards (indices are saved in input files and design
// options, so it never changes):
//   0-4   DIN 1045 (7.88) grades B15 ... B55
//   5-19  C12/15 ... C100/115 (indices 5-17 print as LC12/13 ... LC80/88 when lightweight)
//   20-29 ÖNORM B 4700 grades Ö-B15 ... Ö-B60
//   30    free definition (" frei"); any index above 30 counts as free as well
// A negative index counts as 0 (B15), like the material set's normalising step does.
//
// Standard mode (as the material set forms it): 0 DIN 1045 (7.88), 1 DIN 1045-1 (and
// DIN-Fachbericht 102), 3 ÖNORM B 4700, 4 EN 1992-1-1 / EN 1992-2; a negative mode counts as 4.
//
// Units: strengths and moduli in MN/m², strains in per mille with compression negative,
// densities in kg/m³. A concrete is lightweight when its density is below 2001; a density
// below 0.001 means "not given" and takes 2200 (normal weight). Material functions never fail.
#pragma once

#include "text/cp850.h"

#include <array>

// One grade of the newer standards (indices 5-29). The fctm, Ecm and strain columns are the
// values of DIN 1045-1:2008, Table 9 (C grades) and of ÖNORM B 4700 (Ö grades); the
// Eurocode forms are computed from EN 1992-1-1, Table 3.1, instead.
struct BetonGuete {
  const char* name;   // printed name with one leading blank
  double fck;         // characteristic cylinder strength
  double fck_cube;    // characteristic cube strength
  double fctm;        // mean axial tensile strength (used as tabulated under ÖNORM)
  double Ecm;         // secant modulus (used as tabulated under ÖNORM)
  double eps_c1;      // strain at peak stress, nonlinear law
  double eps_c1u;     // ultimate strain, nonlinear law
  double eps_c2;      // strain at peak stress, parabola-rectangle law
  double eps_c2u;     // ultimate strain, parabola-rectangle and bilinear law
  double eps_c3;      // strain at peak stress, bilinear law
  double n;           // exponent of the parabola
};

// One DIN 1045 (7.88) grade (indices 0-4).
struct AltBetonGuete {
  const char* name;
  double beta_WN;     // nominal cube strength βWN
  double beta_R;      // design value βR (Rechenwert), DIN 1045 (7.88), Table 12
  double Eb;          // modulus of elasticity, DIN 1045 (7.88), Table 11
  double fck_neu;     // fck taken when the grade is used with a newer standard
};

// One lightweight grade name at the positions of indices 5-17.
struct LeichtBetonGuete {
  const char* name;
  double flck_cube;   // characteristic cube strength of the lightweight grade
};

inline constexpr int BETON_GUETE_ALT_ANZAHL = 5;     // indices 0-4
inline constexpr int BETON_GUETE_ERSTE_NEU = 5;      // first index of the newer grades
inline constexpr int BETON_GUETE_ERSTE_OE = 20;      // first ÖNORM grade
inline constexpr int BETON_GUETE_FREI = 30;          // free definition
inline constexpr int BETON_GUETE_LEICHT_LETZTE = 17; // last index with a lightweight name

// DIN 1045 (7.88) grades: βWN, βR of Table 12, Eb of Table 11, fck for the newer standards.
inline constexpr std::array<AltBetonGuete, 5> Beton_Guete_Alt = {{
    {" B15", 15.0, 10.5, 26000.0, 12.0},
    {" B25", 25.0, 17.5, 30000.0, 20.0},
    {" B35", 35.0, 23.0, 34000.0, 28.0},
    {" B45", 45.0, 27.0, 37000.0, 33.0},
    {" B55", 55.0, 30.0, 39000.0, 36.0},
}};

// Grades of the newer standards, indices 5-29.
// name, fck, fck_cube, fctm, Ecm, eps_c1, eps_c1u, eps_c2, eps_c2u, eps_c3, n
inline constexpr std::array<BetonGuete, 25> Beton_Guete_Neu = {{
    {" C12/15", 12.0, 15.0, 1.6, 21800.0, -1.8, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C16/20", 16.0, 20.0, 1.9, 23400.0, -1.9, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C20/25", 20.0, 25.0, 2.2, 24900.0, -2.1, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C25/30", 25.0, 30.0, 2.6, 26700.0, -2.2, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C30/37", 30.0, 37.0, 2.9, 28300.0, -2.3, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C35/45", 35.0, 45.0, 3.2, 29900.0, -2.4, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C40/50", 40.0, 50.0, 3.5, 31400.0, -2.5, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C45/55", 45.0, 55.0, 3.8, 32800.0, -2.55, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C50/60", 50.0, 60.0, 4.1, 34300.0, -2.6, -3.5, -2.0, -3.5, -1.35, 2.0},
    {" C55/67", 55.0, 67.0, 4.2, 35700.0, -2.65, -3.4, -2.03, -3.1, -1.35, 2.0},
    {" C60/75", 60.0, 75.0, 4.4, 37000.0, -2.7, -3.3, -2.06, -2.7, -1.4, 1.9},
    {" C70/85", 70.0, 85.0, 4.6, 39700.0, -2.8, -3.2, -2.1, -2.5, -1.5, 1.8},
    {" C80/95", 80.0, 95.0, 4.8, 42300.0, -2.9, -3.1, -2.14, -2.4, -1.6, 1.7},
    {" C90/105", 90.0, 105.0, 5.0, 43800.0, -2.95, -3.0, -2.17, -2.3, -1.65, 1.6},
    {" C100/115", 100.0, 115.0, 5.2, 45200.0, -3.0, -3.0, -2.2, -2.2, -1.7, 1.55},
    {" Ö-B15"_cp, 11.3, 15.0, 1.6, 26000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B20"_cp, 15.0, 20.0, 1.9, 27500.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B25"_cp, 18.8, 25.0, 2.2, 29000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B30"_cp, 22.5, 30.0, 2.6, 30500.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-C30/37"_cp, 27.8, 37.0, 2.9, 32000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B40"_cp, 30.0, 40.0, 3.0, 32500.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-C35/45"_cp, 33.8, 45.0, 3.3, 34000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B50"_cp, 37.5, 50.0, 3.5, 35000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-C45/55"_cp, 41.3, 55.0, 3.8, 36000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
    {" Ö-B60"_cp, 45.0, 60.0, 4.1, 37000.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0},
}};

// Lightweight names of the positions of indices 5-17, with their cube strengths.
inline constexpr std::array<LeichtBetonGuete, 13> Beton_Guete_Leicht = {{
    {" LC12/13", 13.0}, {" LC16/18", 18.0}, {" LC20/22", 22.0}, {" LC25/28", 28.0},
    {" LC30/33", 33.0}, {" LC35/38", 38.0}, {" LC40/44", 44.0}, {" LC45/50", 50.0},
    {" LC50/55", 55.0}, {" LC55/60", 60.0}, {" LC60/66", 66.0}, {" LC70/77", 77.0},
    {" LC80/88", 88.0},
}};

// Design shear-stress values τd of the ÖNORM grades, indices 20-29 (ÖNORM B 4700).
inline constexpr std::array<double, 10> Beton_Tau_d_Oenorm = {
    0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

// The fck search list of a free concrete: fck of indices 5-28 in index order (Ö-B60 is not in it).
inline constexpr int BETON_FCK_SUCHLISTE_ANZAHL = 24;

// Printed name of a grade index (" B25", " C30/37", " Ö-B30", " frei"); with the lightweight
// flag the indices 5-17 give their LC name. CP850 text.
const char* Get_Beton_Name(int grade_index, int leicht);

// Position (0-based in indices 5-28) of the grade whose fck matches a free concrete's fck:
// the first with |fck - entry| < 0.001, else the first in index order with fck < entry + 0.1,
// else -1.
int Find_Beton_Guete_Fck(double fck);

// Mean compressive strength fcm (DIN 1045-1, Table 9; EN 1992-1-1, Table 3.1 and 11.1).
double Calc_Beton_Fcm(int mode, double fck, double density);
// Mean axial tensile strength fctm; `value` is returned under mode 0 for indices 5 and above.
double Calc_Beton_Fctm(int mode, int grade_index, double fck, double density, double value);
// Secant modulus Ecm; `tangent` (may be null) receives the tangent modulus.
double Calc_Beton_Ecm(int mode, int grade_index, double fck, double density, double* tangent);
// Parabola-rectangle strains: returns eps_c2, `eps_c2u` receives the ultimate strain.
double Calc_Beton_Eps_c2(int mode, int grade_index, double fck, double density, double* eps_c2u);
// Bilinear strains: returns eps_c3, `eps_cu3` receives the ultimate strain.
double Calc_Beton_Eps_c3(int mode, int grade_index, double fck, double density, double* eps_cu3);
// Nonlinear-law strains: returns eps_c1, `eps_c1u` receives the ultimate strain.
double Calc_Beton_Eps_c1(int mode, int grade_index, double fck, double density, double* eps_c1u);
// Exponent n of the parabola-rectangle law.
double Calc_Beton_Exponent_n(int mode, int grade_index, double fck);

// fck of a grade: newer flag 1: indices 0-29 (0-4 their newer-standard fck), 0 above;
// newer flag 0: βWN of indices 0-4, 0 otherwise.
double Get_Beton_Fck(int neu, int grade_index);
// Characteristic cube strength of a grade of the newer standards (LC cube strength with the
// lightweight flag for indices 5-17); βWN for 0-4; 0 for a free concrete.
double Get_Beton_Fck_Wuerfel(int grade_index, int leicht);
// τd of the ÖNORM grades (indices 20-29), otherwise 0.09 fck^(1/3).
double Get_Beton_Tabellenwert(int grade_index, double fck);
// Concrete factor of the crack-width checks: 3.0 (2.5 lightweight) under the newer
// standards, 0.25 × 35^(2/3) (tensile strength of B35, DIN 1045 (7.88)) under the old one.
double Get_Riss_Betonfaktor(int neu, int leicht);
