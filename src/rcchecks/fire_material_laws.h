// Temperature-dependent properties of concrete and reinforcing steel for the fire design of a
// section, EN 1992-1-2 3.2 (Tables 3.1, 3.2a, 3.3 and 6.1N, thermal strains 3.3.1 and 3.4)
// and, for older inputs, the prestandard ENV 1992-1-2: strength reductions, strains at peak
// stress and failure, steel reductions, thermal strains, and the inverse lookup from a
// concrete reduction back to a temperature.
//
// Temperatures in °C; reductions are plain numbers; strains are returned in per mille.
// Selectors: aggregate 0 siliceous, 1 calcareous, 2 lightweight; high-strength class 0..3
// (0 = normal-strength concrete); law generation 0 EN tables, 1 ENV tables, 2 ENV formulas.
#pragma once

// A table of 13 values at 20, 100, 200, ..., 1200 °C.
inline constexpr int BRAND_TABELLEN_PUNKTE = 13;
using Temperaturtabelle = double[BRAND_TABELLEN_PUNKTE];

// The concrete and steel tables, in the order of the standards' tables.
namespace brand_tabellen {
extern const Temperaturtabelle kc_kiesel_en, kc_kalk_en, kc_hochfest_1, kc_hochfest_2, kc_hochfest_3;
extern const Temperaturtabelle kc_kiesel_env, kc_kalk_env, ec1_en, ec1_env, ecu1;
extern const Temperaturtabelle ks_warm, ks_kalt, ks_x, kp_warm, kp_kalt, kp_x, kE_warm, kE_kalt, kE_x;
}  // namespace brand_tabellen

// Value of a 13-point table: the 20 °C value below 20.001 °C, the 1200 °C value from
// 1200.001 °C, else linear between the two table temperatures around θ.
double Get_Temperaturtabellenwert(const double* tabelle, double temperatur);

// Temperature at which a falling 13-point table reaches the value: 20 °C above the first entry
// − 0.001, 1200 °C below every entry, else linear between the two entries around it.
double Get_Temperatur_Aus_Abminderung(const double* tabelle, double wert);

// Concrete strength reduction kc(θ) = fc,θ/fck used by the evaluation of the section.
double Get_Brand_Betonabminderung(int zuschlag, int hochfest, int gesetz, double temperatur);

// Inverse of Get_Brand_Betonabminderung for normal-strength concrete: the temperature at which
// kc reaches the value (EN tables for generation 0, ENV tables for 1, the formula for 2).
double Get_Brand_Temperatur_Aus_Betonabminderung(int zuschlag, int gesetz, double kc);

// Concrete: kc, kc,t (tensile strength, EN 1992-1-2 3.2.2.2), εc1 and εcu1 (‰) and the
// thermal strain (‰). Every output may be null and is then skipped.
void Get_Beton_Abminderung(double temperatur, int zuschlag, int hochfest, int gesetz, double* kc, double* kct,
                           double* ec1, double* ecu1, double* eth);

// Thermal strain of concrete (‰): 0 below 20 °C.
double Get_Beton_Waermedehnung(int zuschlag, double temperatur);

// Reinforcing steel: ks = fsy,θ/fyk, kp = fsp,θ/fyk, kE = Es,θ/Es and the thermal strain (‰).
// With the low-strain flag (and both ks and kp asked for) ks = kp from the formula of the
// strain below 2 % (EN 1992-1-2 Table 6.1N / ENV 4.2.4.3). Every output may be null.
void Get_Stahl_Abminderung(double temperatur, int kaltverformt, int gesetz, int geringe_dehnung, int klasse_x,
                           double* ks, double* kp, double* kE, double* eth);
