// Masonry checks of a basement wall at one check point, as the wall calculation calls them:
// `Calc_Mauerwerk_Nachweise` prepares the working record, runs the check engine once for the
// common set-up and then once per force set and selected check (exactly one main check switched
// on, exactly one load case loaded), and keeps the governing values of all force sets in the
// result record. It writes no text.
//
// Forces are per metre of wall (kN/m, kNm/m, compression negative); the checks multiply them by
// the wall length l_w of the input, so that the resistances and the design forces of the result
// record are for that length (kN, kNm): a wall strip of 1 m gives values per metre.
#pragma once

#include <cstdint>

#include "masonry/utilisation_rule.h"

struct MwBemop;
struct MauerwerkDaten;

// The masonry material as the options describe it, before `Set_MauerwerkDaten_Texte` derives its
// values: unit kind, type (that of the unit-table row when the options name one), strength class,
// mortar group, bond, creep, and the given strengths when the options give them (free parameters,
// or a unit under a building approval whose strengths the options carry). The checks and the
// wall's material table take their record from here, so that the report prints the values the
// checks use. γM0, η and k0 are left 0 (their defaults) for the caller.
void Set_Mw_Material_Beschreibung(MauerwerkDaten* m, const MwBemop& p);

struct MauerwerkEingabe {
  MwBemop* optionen;       // the wall's masonry design options
  int kragwand;            // 1 = not held at the head (freestanding), 0 = held at head and foot
  int modus;               // reserved mode word, 0
  double dicke;            // wall thickness d at the check point, cm
  double laenge;           // wall length l_w, m (b of the section A = l_w·d)
  double knicklaenge;      // buckling length entered, m; at most 0.001 = determined by the checks
  double hoehe;            // clear wall height h, m
  double e_init;           // initial eccentricity, m
  double bodenwichte;      // unit weight γ_A of the backfill, kN/m³
  double anschuetthoehe;   // height h_A of the backfill, m
  double erddruckbeiwert;  // earth-pressure coefficient k_gh (dimensionless)
};

// One force set, per metre: N (compression negative), V, M, the horizontal action H of the
// bending-tension check (kNm/m), and two values that the checks do not read.
struct MwSchnittgroessen {
  double n, v, m, h, frei1, frei2;
};

// Bits of `MauerwerkErgebnis::status`.
enum : uint32_t {
  MW_ERG_FEHLER = 0x1,                 // a check of this call failed
  MW_ERG_UEBERSCHRITTEN = 0x2,         // eccentricity limit, or limit-load / bending-tension exceeded
  MW_ERG_SCHLANKHEIT = 0x4,            // slenderness above its limit (buckling length entered)
  MW_ERG_FLAECHE = 0x8,                // cross-section area below 0.04 m²
  MW_ERG_DRUCK = 0x10,                 // compression check ran
  MW_ERG_BIEGEZUG = 0x20,              // bending-tension check ran
  MW_ERG_SCHUB = 0x40,                 // shear check ran
  MW_ERG_PHI = 0x100,                  // compression or buckling: Φ ≤ 0
  MW_ERG_GRENZLAST = 0x200,            // basement-wall check ran
  MW_ERG_NICHT_ZULAESSIG = 0x400,      // basement-wall check: preconditions not met
  MW_ERG_NICHTS = 0x800,               // nothing to check
  MW_ERG_KNICKEN = 0x1000,             // buckling check ran
  MW_ERG_EXZENTRIZITAET = 0x2000,      // planned-eccentricity check ran
  MW_ERG_ZUG = 0x4000,                 // compression or buckling: tensile normal force
  MW_ERG_UNTERE_GRENZE = 0x8000,       // basement-wall check: lower limit missed
  MW_ERG_KOMBINIERT = 0x10000,         // combined bending and buckling governed
  MW_ERG_SCHUB_PHI = 0x20000,          // shear: fully cracked section
  MW_ERG_SCHUB_ZUG = 0x40000,          // shear: tensile normal force
  MW_ERG_GRENZLAST_PHI = 0x80000,      // basement-wall check (table run): Φ ≤ 0
  MW_ERG_GRENZLAST_ZUG = 0x100000,     // basement-wall check: tensile normal force
  MW_ERG_HORIZONTALLAST = 0x200000,    // a check against an unintended horizontal load is required
  MW_ERG_MINDESTAUFLAST = 0x400000,    // minimum load of wind-loaded walls not met or not permitted
  MW_ERG_RANDDEHNUNG = 0x800000,       // edge strain exceeded (or eccentricity beyond d/3, tension)
  MW_ERG_ABBRUCH = 0x1000000,          // the checks could not run: geometry, material or options
};

// Result of one call; the 28 doubles in the order the wall reads them.
struct MauerwerkErgebnis {
  int status;
  double u;                 // 1: compression or buckling, -1 = failed without a usable value
  double n;                 // 2: N of the governing set (after bending tension: its N_Ed, kN)
  double m;                 // 3: M of the governing set (after bending tension: its M_Ed, kNm)
  double phi;               // 4: Φ of the governing set
  double n_rd;              // 5: -N_Rd, kN
  double flaeche;           // 6: A = l_w·d, cm²
  double schlankheit;       // 7: λ = h_k/d (only with a buckling length entered)
  double frei;              // 8: 0
  double u_exzentrizitaet;  // 9: 3e/d or 3e/l_w
  double e;                 // 10: governing eccentricity, m
  double u_biegezug;        // 11: U_mx of the bending-tension check
  double h;                 // 12: horizontal action H
  double fx1d;              // 13: N/mm²
  double mxrd;              // 14: kNm/m
  double u_schub;           // 15
  double n_schub;           // 16: N of the governing shear set
  double m_schub;           // 17
  double e_schub;           // 18: m
  double v_schub;           // 19: kN/m
  double vrd;               // 20: kN
  double fvd_gamma;         // 21: f_vd·γM', N/mm²
  double ac;                // 22: compressed area, m²
  double u_grenzlast;       // 23: max(N_Ed,sup / N_Rd, N_lim / N_Ed,inf), -1 without either
  double n_ed_inf;          // 24: kN
  double n_ed_sup;          // 25: kN
  double n_lim_tabelle;     // 26: limit normal force of the table run (DIN 1053-100), kN
  double n_lim;             // 27: N_Rd,min or N_1,lim,d, kN
  double n_rd_max;          // 28: N_Rd,max or N_1,Rd, kN
  // The creep the buckling check takes: the final creep coefficient φ∞ and the limit slenderness
  // λ_c of the material up to which creep is left out (the options' values, λ_c of the standard
  // where they give none).
  double kriechzahl;
  double grenzschlankheit;
};

// Utilisation of the simplified basement-wall check over both of its bounds (kN, compression
// positive): U = max(N_Ed,sup / N_Rd, N_lim / N_Ed,inf). The arch model needs N_Ed,inf ≥ N_lim
// (DIN 1053-100, equation (39); EN 1996-3, Annex C (C.2) and the German annex's NCI to it), the
// resistance N_Ed,sup ≤ N_Rd; a wall near its lower bound has no reserve, however far its
// upper one is. A bound of 0 (N_lim = 0: no minimum load asked for; N_Rd = 0: not formed) takes
// no part; N_Ed,inf ≤ 0 against a positive N_lim gives 10 (failed); -1 when neither bound is formed.
// N_Ed,sup / N_Rd is kept by the rule of every check's utilisation (utilisation_rule.h: up to 1.001
// as 1); N_lim / N_Ed,inf by the arch's (Mw_Grenzlast_Bogen_Haelt): 1 where the arch holds within
// its band, as it is where it fails, so that a failed arch gives U > 1.
double Mw_Grenzlast_Ausnutzung(double n_ed_inf, double n_ed_sup, double n_lim, double n_rd);
// Whether the arch model holds: N_Ed,inf reaches N_lim on the full values, equal values within the
// band of their rounding (N_Ed,inf ≥ N_lim·(1 − MW_BOGEN_BAND), utilisation_rule.h); always without
// a minimum load (N_lim = 0), never without compression against one.
bool Mw_Grenzlast_Bogen_Haelt(double n_ed_inf, double n_lim);
// Which quotient that utilisation is: N_Ed,sup / N_Rd (true), or N_lim / N_Ed,inf (false, also
// when neither bound is formed).
bool Mw_Grenzlast_Widerstand_Massgebend(double n_ed_inf, double n_ed_sup, double n_lim, double n_rd);

// Check codes: 31/41 the ultimate limit state (compression, buckling, shear, bending tension),
// 32/42 the basement-wall limit load and the planned eccentricities; 3x DIN 1053-100, 4x EN 1996
// with the national annex. `index` is the design-situation class of γM and η. Clears the result
// and fills it; 0 when the checks ran (failures are in the result), 1 when they could not run
// (no input or options, a height, length or thickness below 0.001, a material that cannot be
// described): the result then carries bits 0x1000001 and utilisations of -1.
int Calc_Mauerwerk_Nachweise(int code, int index, const MauerwerkEingabe* input, int count,
                             const MwSchnittgroessen* forces, MauerwerkErgebnis* result);
